#pragma once

#include "ui/forms/UiContext.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QAction;
class QStatusBar;

// Program-wide interface resources: cursors, busy cursor, display scaling factor, transition
// effects, shared image lists, the method placeholder, menu captions and the input hint.
// The main window creates them while it is created and frees them when it is destroyed; all
// of them live in the UiContext.

// Screen cursor numbers: resource "CUR_n" becomes cursor 3400 + n.
constexpr int KolvexCursorBase = 3400;
constexpr int KolvexCursorCount = 39;
constexpr int crKolvexBusy = 3426;

// Images of the glyph image list (36 x 18, the enabled and disabled glyph side by side).
enum CPR_GlyphsImages1 : int {
    GlyphI_Plus = 0,
    GlyphI_Delete = 1,
    GlyphI_EditAsDialog = 3,
    GlyphI_OK = 5,
    GlyphI_MoveUp = 10,
    GlyphI_MoveDown = 11,
    GlyphI_Duplicate = 18,
    GlyphI_Insert = 33,
    GlyphI_Minus = 151,
    GlyphI_AddAll = 161,
    GlyphI_Undo = 162,
    GlyphI_ResetView = 167,
    GlyphI_SaveView = 168,
    GlyphI_DeleteView = 169,
};

// Images of the 16-pixel property image list (the images of model classes and tree nodes).
enum CPR_PropertiesImages : int {
    PropI_ProcessTime = 139,
};

// The method image of the action window (48-pixel method images).
constexpr int MethodI_Action = 81;

// Registers cursors 3401 to 3439 from the resources CUR_1 to CUR_39 (with their hot spots).
void LoadProgramCursors();

// Sets the busy cursor 3426 over every window unless it is already set; the result tells
// whether it changed the cursor and goes to EndBusyCursor, which restores the default cursor
// only then.
bool BeginBusyCursor();
void EndBusyCursor(bool changed);

// The busy cursor for the lifetime of the guard.
class TKBusyCursor {
public:
    TKBusyCursor() : FChanged(BeginBusyCursor()) {}
    ~TKBusyCursor() { EndBusyCursor(FChanged); }
    TKBusyCursor(const TKBusyCursor&) = delete;
    TKBusyCursor& operator=(const TKBusyCursor&) = delete;

private:
    bool FChanged;
};

// The display scaling factor of the UiContext (1.0 when there is none).
double DPIFactor();
// When the factor is not 1, each of the four coordinates (left, top, right, bottom) becomes
// round(coordinate x factor), halves rounded to even.
void ScaleRectByDPI(QRect& rect);
// Bounds given by position and size: when the factor is not 1, each of left, top, width and
// height becomes round(value x factor), halves rounded to even (a height of 283 at 1.25 gives
// 354, where ScaleRectByDPI's inclusive bottom gives 353).
QRect ScaleBoundsByFactor(int left, int top, int width, int height, double factor);
// The same with DPIFactor().
QRect ScaleBoundsByDPI(int left, int top, int width, int height);
// The main window sets the factor from its screen: logical dots per inch over 96. Qt scales
// for the device pixel ratio itself, so the factor covers only the user's font scaling.
void SetDPIFactorFromWidget(const QWidget* widget);

void CreateTransitionEffects();
void FreeTransitionEffects();
const TKolvexTransitionEffect* TransitionEffect(TKolvexTransition kind);

// The icon theme of the program. Before the application object is made, Qt's fallback theme
// becomes "breeze"; once it exists, the icon folders of the XDG data folders join the theme
// search paths (platforms without a desktop theme give none) and, when the platform names no
// theme or only "hicolor", "breeze" becomes the theme itself.
extern const QString KolvexIconTheme;
void SetProgramIconThemeFallback();
void ChooseProgramIconTheme();

// One row of the table of theme icons (images/ImageIcons.tsv): the list ("method", "property",
// "glyph", "smallglyph", "images32", "module"), the index, the icon name of the freedesktop
// naming scheme, the meaning and its users.
struct TKolvexImageIconRow {
    QString List;
    int Index = -1;
    QString IconName;
    QString Meaning;
    QString UsedBy;
};
// The rows, read once.
const QList<TKolvexImageIconRow>& ImageIconRows();
// The table's list of an image list; empty for the state images, which keep their cells.
QString ImageIconListName(TKolvexImageListKind kind);

// Builds the image lists from their atlases; an index with a row whose icon the theme knows
// shows that icon (the glyph lists: the enabled list the normal mode, the disabled list the
// disabled mode; the 18-pixel glyph list the two modes at 2g and 2g + 1), every other index
// its cell.
void LoadGlobalImageLists();
void FreeGlobalImageLists();
// The list; null when the lists are not loaded.
TKolvexImageList* GlobalImageList(TKolvexImageListKind kind);

// The small button bitmaps of the edit controls: "BTNDICT", "BTN3DOTS", "BTNCALC",
// "BTNSPINUP", "BTNSPINDOWN", "BTNDOWN". A null pixmap for an unknown name.
QPixmap ProgramBitmap(const QString& name);

// The empty window of the form container, shown whenever no method window is active. A node
// of the object manager dragged from the program's tree view and dropped here starts the
// node's default method (command 2).
class TMethodPlaceHolder : public QWidget {
    Q_OBJECT
public:
    explicit TMethodPlaceHolder(QWidget* parent = nullptr);

    QStatusBar* MethodStatusBar() const { return FMethodStatusBar; }

    // Whether a drag from the source is accepted: only from a TKolvexTreeView whose selected
    // node is an object-manager node with a default method.
    bool CanAcceptDragFrom(const QObject* source) const;
    // The drop: posts command 2 with the default method of the dragged node. False (and
    // nothing posted) when the drag is not accepted.
    bool DropFrom(const QObject* source);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TMethodIdent DraggedDefaultMethod(const QObject* source) const;

    QStatusBar* FMethodStatusBar = nullptr;
};

// Menu captions: nothing for an empty text; "Caption|sShortcut" sets the caption before "|s"
// and the shortcut read from the text after it (for example Ctrl+S); otherwise the whole text
// is the caption and the item has no shortcut.
void SetMenuItemCaption(QAction* menuItem, const QString& text);
void SetMenuItemCaptionRes(QAction* menuItem, quint16 messageId);
// The text-only form for windows that handle their keys themselves (key preview): the key of
// "Caption|sShortcut" shows after a tab ("Caption\tShortcut", as a text that already carries
// "\t" shows it) and the item never gets a shortcut, which would fire before the preview.
void SetMenuItemCaptionText(QAction* menuItem, const QString& text);
void SetMenuItemCaptionTextRes(QAction* menuItem, quint16 messageId);

// Message 1636 and, with the long-help key, a blank and message 2788 with its first "F1"
// replaced by the name of the configured key; otherwise a full stop.
QString GetNotInListHint(bool withLongHelpKey);

// The name of a key given by its virtual-key code ("F1" for 112 ... "F24" for 135, "A",
// "Insert" ...); empty for a code without a name.
QString VirtualKeyName(quint16 virtualKey);
// The Qt key of a virtual-key code (F1 for 112); Qt::Key_unknown for a code without one.
Qt::Key QtKeyOfVirtualKey(quint16 virtualKey);
// The Qt key of the configured long-help key (LongHelpShortCut).
Qt::Key LongHelpQtKey();
