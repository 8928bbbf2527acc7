#pragma once

// The commands of the graphics window as data: every tool button with its bar, tag, hint and
// tool group, the drawing tool of each tool tag, and the command status as one function over a
// small record of the active page's state, so that both are read without widgets.

#include "core/legacy/KL3_ElementKinds.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/qnamespace.h>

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

// What the command status and the menus read of the active page.
struct TGRFCommandState {
    bool HasPage = false;
    bool Editable = false;           // the document may be edited
    bool LayoutListPage = false;
    bool StandardLayoutList = false; // the page shows the standard layout list
    bool SystemLayoutList = false;
    bool PolygonSelected = false;    // the selected element is a polygon
    bool FrameSelected = false;      // the selected element is a single- or multi-object frame
    bool HasElements = false;
    bool HasReports = false;         // the document has report elements
    bool HasSectionLine = false;     // the document has a cross-section line
    bool SignGraphic = false;        // a fill-pattern definition graphic
    bool CanZoomIn = false;
    bool CanZoomOut = false;
    bool CanPageDown = false;
    bool CanPageUp = false;
    bool CanViewPrev = false;
    bool CanViewNext = false;
    bool PrevReportLayout = false;   // the active report has a layout before the shown one
    bool NextReportLayout = false;
    bool ActiveReport = false;
    bool QuickLayoutHasObjects = false;
    // Editing.
    bool CanUndo = false;
    bool CanRedo = false;
    bool CanCutDelete = false;
    bool CanCopy = false;            // objects or a picture can be copied
    bool CanDuplicate = false;
    bool CopyImageOnly = false;
    bool CanEditAll = false;
    bool CanPaste = false;
    bool PasteImageOnly = false;
    bool CanSelectEqual = false;
    bool PropsShown = false;
    // Arranging.
    bool CanCreateGroup = false;
    bool CanDestroyGroup = false;
    bool CanJoinGroups = false;
    bool FuncForSel = false;         // the selection may be arranged and fixed
    bool CanArangeNN = false;
};

// The status of the tag; false without a page and for tags not listed.
bool GRFControlStatus(qint32 Tag, const TGRFCommandState& State);

// ---- Menus ----

enum TGRFMenuKind : quint8 { grfm_File, grfm_Edit, grfm_View, grfm_Arange, grfm_Options, grfm_Extras };

// When a menu item is enabled (or, for the view's fill-pattern item, shown).
enum TGRFMenuRule : quint8 {
    grfr_Always,
    grfr_Status,          // the command status of the item's tag
    grfr_Editable,
    grfr_NotSystemKLL,
    grfr_HasElements,
    grfr_HasReports,
    grfr_HasSectionLine,
    grfr_LayoutListPage,
    grfr_CanUndo,
    grfr_CanRedo,
    grfr_CutDelete,
    grfr_Copy,
    grfr_Duplicate,
    grfr_EditAll,
    grfr_Paste,
    grfr_SelectEqual,
    grfr_PropsHidden,
    grfr_PageDown,
    grfr_PageUp,
    grfr_SignGraphic,
    grfr_CreateGroup,
    grfr_DestroyGroup,
    grfr_JoinGroups,
    grfr_FuncForSel,
    grfr_ArangeNN,
};

enum TGRFMenuItemFlag : quint8 {
    grff_None = 0,
    grff_HiddenFromTab = 1,  // hidden while the File menu is opened from a tab
    grff_Checkable = 2,
    grff_Dots = 4,           // three dots appended to the text
    grff_ShownByRule = 8,    // the rule shows or hides the item instead of enabling it
    grff_SubMenu = 16,       // the item opens the sub-menu of the items naming it their parent
    grff_Separator = 32,
};

struct TGRFMenuItemDef {
    const char* Name;        // empty for a separator
    qint32 Tag;              // 0 for sub-menus without a command
    quint16 Text;
    TGRFMenuRule Rule;
    quint8 Flags;
    const char* Parent;      // the sub-menu item this item belongs to; null in the menu itself
    const char* KeyText;     // appended after a tab to the text; null for none
};

struct TGRFMenuDef {
    TGRFMenuKind Kind;
    const char* PopupName;   // PUFilePopup ...
    const char* ButtonName;  // TB_CmdFile ...
    quint16 Text;
};

const QList<TGRFMenuDef>& GRFMenus();
// The items of the menu in their order, separators included.
const QList<TGRFMenuItemDef>& GRFMenuItems(TGRFMenuKind Menu);
// The item of that name in any menu; null when none.
const TGRFMenuItemDef* GRFFindMenuItem(const QString& Name);
// Whether the rule holds for the item's tag on the page; false without a page.
bool GRFMenuRuleHolds(TGRFMenuRule Rule, qint32 Tag, const TGRFCommandState& State);
// The item's text: the message, the dots and the key text.
QString GRFMenuItemText(const TGRFMenuItemDef& Item);
// The Undo item's text: the surface's step name while undo is possible, else its message.
QString GRFUndoItemText(bool CanUndo, const QString& StepName);

// ---- Keys ----

// What a key press does in the window.
enum TGRFKeyActionKind : quint8 {
    grfk_None,          // not handled here: the key goes on to the focused control
    grfk_Command,       // the command of Tag
    grfk_CommandIfEnabled, // the command of Tag when its tool button is enabled
    grfk_MoveSelection, // the selection moves by (DX, DY)
    grfk_ChangePage,    // Ctrl+Tab: next page, with Back the previous
    grfk_DeleteKey,     // Delete: the polygon point being edited or the command of Tag
    grfk_SwitchOverview,
    grfk_Properties,    // F11: the properties panel shown or hidden outside the overview
};

struct TGRFKeyAction {
    TGRFKeyActionKind Kind = grfk_None;
    qint32 Tag = 0;
    qint32 DX = 0;
    qint32 DY = 0;
    bool Back = false;
};

struct TGRFKeyState {
    bool FieldActive = false;  // the properties panel shows an active input field
    bool Overview = false;     // the layout overview is shown
    bool German = false;       // the message-table language is German
    bool SelectionMovable = false; // AllowFuncForSel
};

TGRFKeyAction GRFKeyAction(int Key, Qt::KeyboardModifiers Modifiers, const TGRFKeyState& State);

// File menu item captions of the history: "n - " and the file name without folder.
QString GRFHistoryCaption(qint32 Number, const QString& FileName);
