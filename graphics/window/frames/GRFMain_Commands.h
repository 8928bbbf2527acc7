#pragma once

// The commands of the graphics window as data: every tool button with its bar, tag, hint and
// tool group, the drawing tool of each tool tag, and the command status as one function over a
// small record of the active page's state, so that both are read without widgets.

#include "core/legacy/KL3_ElementKinds.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

enum TGRFToolBarKind : quint8 { grftb_File, grftb_Menu, grftb_Page, grftb_Layout, grftb_Obj1, grftb_Obj2 };

// Tool groups: every bar's buttons of a group are one radio group that may be all up.
enum TGRFToolGroup : quint8 { grftg_None = 0, grftg_Drawing = 1, grftg_Element = 2, grftg_Zoom = 3 };

struct TGRFToolButtonDef {
    const char* Name;
    TGRFToolBarKind Bar;
    qint32 Tag;
    quint16 Hint;
    quint16 Hint2;   // joined to the first by "/", 0 for none
    TGRFToolGroup Group;
    const char* Icon;   // theme icon name; the hint's text shows without one
};

// The buttons in their order on the bars.
const QList<TGRFToolButtonDef>& GRFToolButtons();
// The group of the tag (the section tool 231 counts to the drawing group's bar, not its group).
TGRFToolGroup GRFToolGroupOfTag(qint32 Tag);
// The drawing tool of a tool tag; none for other tags.
std::optional<TKL_OType> GRFToolKindOfTag(qint32 Tag);
QString GRFToolBarName(TGRFToolBarKind Bar);
// The button's hint text.
QString GRFToolButtonHint(const TGRFToolButtonDef& Button);

// What the command status reads of the active page.
struct TGRFCommandState {
    bool HasPage = false;
    bool Editable = false;           // the document may be edited
    bool LayoutListPage = false;
    bool StandardLayoutList = false; // the page shows the standard layout list
    bool SystemLayoutList = false;
    bool PolygonSelected = false;    // the selected element is a polygon
    bool FrameSelected = false;      // the selected element is an object frame
    bool HasElements = false;
    bool CanZoomIn = false;
    bool CanZoomOut = false;
    bool CanPageDown = false;
    bool CanPageUp = false;
    bool CanViewPrev = false;
    bool CanViewNext = false;
};

// The tags whose commands this window runs; the others answer false until their work exists.
bool GRFCommandAvailable(qint32 Tag);
// The status of the tag; false without a page and for tags not listed or not available.
bool GRFControlStatus(qint32 Tag, const TGRFCommandState& State);

// File menu item captions of the history: "n - " and the file name without folder.
QString GRFHistoryCaption(qint32 Number, const QString& FileName);
