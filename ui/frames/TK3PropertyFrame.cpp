/*
 * Connects a panel of Qt input controls to one model object and reports edits to the handler that
 * hosts the frame. The Bind methods tag a control with a property ident and connect its change
 * signal to ApplyEdit, which writes the value, refreshes the shown name if asked and posts a
 * message through the handler. While a TKFrameSetup exists, ApplyEdit does nothing, so code can
 * fill controls without writing back. SetPropertyClassObject comes first, then SetupEdits fills
 * the controls. Frames can nest, and the helpers that walk the child objects carry edit mode,
 * width, validation and highlighting into sub-frames.
 */
#include "ui/frames/TK3PropertyFrame.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameEditControl.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace TK3PropertyFrame_impl {
namespace {

// Numbers of message texts, resolved through MessageText when CheckClassValid and
// CheckDuplicateName build their boxes.
constexpr quint16 kMsgWarning = 6291;
constexpr quint16 kMsgError = 2787;
constexpr quint16 kMsgNameInUse = 1036;
constexpr quint16 kMsgInputControl = 1635;
// Command value that SelectTVNode posts to its own frame and HandleKolvexMessage compares; both
// ends must use this constant.
constexpr qintptr kCmdSelectNode = 37;

// Containers that only hold controls: the walks over the owned components pass through them.
bool IsPlainContainer(const QObject* object)
{
    // A nested property frame does not count as plain, so HighlightProperties tests its tag before
    // going into it.
    if (!object->isWidgetType() || qobject_cast<const TK3PropertyFrame*>(object))
        return false;
    // The last two tests compare the exact class. A qobject_cast to QWidget or QFrame would also
    // accept derived controls such as a QLabel, which is a QFrame.
    const QMetaObject* meta = object->metaObject();
    return qobject_cast<const TKolvexPanel*>(object) || qobject_cast<const TKolvexTransparentPanel*>(object)
           || qobject_cast<const QGroupBox*>(object) || qobject_cast<const QScrollArea*>(object)
           || qobject_cast<const QTabWidget*>(object) || qobject_cast<const QStackedWidget*>(object)
           || qobject_cast<const QSplitter*>(object) || qobject_cast<const TKolvexTabSheet*>(object)
           || meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject;
}

// Descend goes on into the object's children, Skip leaves them out but continues with the next
// sibling, and Stop ends the whole walk.
enum class TWalk { Descend, Skip, Stop };
using TVisit = std::function<TWalk(QObject*)>;

// Visits the descendants of the root depth-first in child order; false when a visit stopped.
bool WalkOwned(const QObject* root, const TVisit& visit)
{
    // Iterating over a copy of the list keeps the loop valid if a visit adds or removes children.
    // A visit must still not delete a sibling that is yet to come, because the copy holds its
    // pointer.
    const QObjectList children = root->children();
    for (QObject* child : children) {
        switch (visit(child)) {
        case TWalk::Stop:
            return false;
        case TWalk::Skip:
            break;
        case TWalk::Descend:
            // Passes a stop up through all levels of the recursion, so no further sibling of any
            // ancestor is visited.
            if (!WalkOwned(child, visit))
                return false;
            break;
        }
    }
    return true;
}

// The nearest property frames below the root.
QList<TK3PropertyFrame*> OwnedFrames(const QObject* root)
{
    QList<TK3PropertyFrame*> frames;
    WalkOwned(root, [&frames](QObject* object) {
        if (auto* frame = qobject_cast<TK3PropertyFrame*>(object)) {
            frames.append(frame);
            // Frames inside a found frame are left to that frame. If the root holds frame A and a
            // panel with frame B, and A holds frame C, the result is A and B.
            return TWalk::Skip;
        }
        return TWalk::Descend;
    });
    return frames;
}

// The inputs whose enabled state follows the edit mode.
bool IsEditModeInput(const QObject* object)
{
    // Buttons belong to this set as well, so they are disabled together with the fields when edit
    // mode ends.
    return qobject_cast<const TKolvexSpinEdit*>(object) || qobject_cast<const TKolvexEdit*>(object)
           || qobject_cast<const TKolvexPictureEdit*>(object) || qobject_cast<const TKolvexCBDropDown*>(object)
           || qobject_cast<const TKolvexCBDropDownList*>(object) || qobject_cast<const TKolvexMemo*>(object)
           || qobject_cast<const QToolButton*>(object) || qobject_cast<const TKolvexButton*>(object)
           || qobject_cast<const TKolvexCheckBox*>(object) || qobject_cast<const TKolvexRadioButton*>(object)
           || qobject_cast<const QDateTimeEdit*>(object);
}

bool IsMemoControl(const QObject* object)
{
    return qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QTextEdit*>(object);
}

bool IsEditField(const QObject* object)
{
    // TKolvexCBDropDownList is not named here, although it follows the edit mode and can be shown
    // in red.
    return qobject_cast<const TKolvexSpinEdit*>(object) || qobject_cast<const TKolvexEdit*>(object)
           || qobject_cast<const TKolvexPictureEdit*>(object) || qobject_cast<const TKolvexCBDropDown*>(object)
           || qobject_cast<const TKolvexListView*>(object) || IsMemoControl(object);
}

bool IsMouseWheelField(const QObject* object)
{
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const TKolvexListView*>(object)
           || IsMemoControl(object);
}

// Whether the focus lies in the frame on a control the test accepts (or inside one).
bool FocusOn(const QWidget* frame, bool (*accepts)(const QObject*))
{
    QWidget* focus = QApplication::focusWidget();
    // isAncestorOf is false for the widget itself, so focus on the bare frame counts as no field.
    if (!focus || !frame->isAncestorOf(focus))
        return false;
    // Compound controls give the focus to an inner widget, for example the line edit of an
    // editable combo box, so the parents are tested too, up to but not including the frame.
    for (QWidget* w = focus; w && w != frame; w = w->parentWidget()) {
        if (accepts(w))
            return true;
    }
    return false;
}

// The program's controls that show a highlighted property in red.
bool SetRedFont(QObject* object)
{
    // Check boxes and radio buttons take the colour through their own setter; the other supported
    // controls get a changed palette.
    if (auto* check = qobject_cast<TKolvexCheckBox*>(object)) {
        check->SetFontColor(Qt::red);
        return true;
    }
    if (auto* radio = qobject_cast<TKolvexRadioButton*>(object)) {
        radio->SetFontColor(Qt::red);
        return true;
    }
    const bool textControl = qobject_cast<TKolvexSpinEdit*>(object) || qobject_cast<TKolvexPictureEdit*>(object)
                             || qobject_cast<TKolvexEdit*>(object) || qobject_cast<TKolvexLabel*>(object)
                             || qobject_cast<TKolvexCBDropDown*>(object)
                             || qobject_cast<TKolvexCBDropDownList*>(object);
    if (!textControl)
        return false;
    // The static cast is valid because the types tested above are all widgets.
    auto* widget = static_cast<QWidget*>(object);
    QPalette palette = widget->palette();
    // Controls draw their text with different palette roles, a label with WindowText and an edit
    // with Text, so three roles are set and the rest of the palette stays as it was.
    palette.setColor(QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::Text, Qt::red);
    palette.setColor(QPalette::ButtonText, Qt::red);
    widget->setPalette(palette);
    return true;
}

// Runs the action when the scope ends, also when it is left by an exception.
template <class F>
class TScopeExit {
public:
    explicit TScopeExit(F action)
        : FAction(std::move(action))
    {
    }
    // A destructor is noexcept by default, so an action that throws here would terminate the
    // program.
    ~TScopeExit() { FAction(); }
    // A copy would run the action a second time.
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    F FAction;
};

} // namespace
} // namespace TK3PropertyFrame_impl

// ---------------------------------------------------------------------------------------------

TBasicKolvexFrame::TBasicKolvexFrame(QWidget* owner)
    : QWidget(owner)
{
}

TK3BasicFrame::TK3BasicFrame(QWidget* owner)
    : TBasicKolvexFrame(owner)
{
}

// ---------------------------------------------------------------------------------------------
// TK3PropertyFrame

TK3PropertyFrame::TK3PropertyFrame(QWidget* owner)
    : TK3BasicFrame(owner)
{
    // The panel is a child of the frame, so Qt deletes it with the frame. FindFramePanel looks it
    // up by this object name; under another name the layout methods would find no panel and do
    // nothing.
    FFramePanel = new TKolvexPanel(this);
    FFramePanel->setObjectName(QStringLiteral("FramePanel"));
}

TK3PropertyFrame::~TK3PropertyFrame() = default;

TK3PropertyFrameClass TK3PropertyFrame::StaticFrameClass() noexcept
{
    // Created once on the first call and kept until the program ends, so the returned pointer
    // stays valid and is the same on each call.
    static const TK3PropertyFrameDescriptor descriptor{"TK3PropertyFrame", nullptr,
                                                       TKFrameClassAccess::Creator<TK3PropertyFrame>()};
    return &descriptor;
}

bool TK3PropertyFrame::ShowCompareFrame() const
{
    return FPropKolvex && FPropKolvex->Compare_HasCompareInfo();
}

// Only stores the two pointers. The controls are filled in a separate step, as ExecuteAsDialog
// does by calling SetupEdits afterwards.
void TK3PropertyFrame::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    FPropKolvex = AProperty;
    FParentFrameHandler = AParentFrameHandler;
}

// Does nothing at this level, since the plain frame has no inputs to fill.
// RefreshPropertyFrameData(0) and ExecuteAsDialog call it.
void TK3PropertyFrame::SetupEdits() {}

void TK3PropertyFrame::SetDefaultFocus() {}

void TK3PropertyFrame::RefreshPropertyFrameData(qint32 Param)
{
    // Any other parameter value is ignored here.
    if (Param == 0)
        SetupEdits();
}

bool TK3PropertyFrame::ValidateContent(TTK_ValidInfo&)
{
    return true;
}

void TK3PropertyFrame::ShowInValidateContent(TTK_ValidInfo&) {}

bool TK3PropertyFrame::FrameIsValid(bool ShowErrorMessage)
{
    // With FAutoClassValid off the frame counts as valid and the object is not asked.
    return FAutoClassValid ? CheckClassValid(ShowErrorMessage) : true;
}

void TK3PropertyFrame::SetFrameEditMode(bool EditMode)
{
    using namespace TK3PropertyFrame_impl;
    WalkOwned(this, [EditMode](QObject* object) {
        // A sub-frame gets the call as a whole, so that it applies the mode to its own controls.
        if (auto* frame = qobject_cast<TK3PropertyFrame*>(object)) {
            frame->SetFrameEditMode(EditMode);
            return TWalk::Skip;
        }
        // Tested before the interface below, so an input of this set that also implements
        // IKolvexFrameEditControl is just enabled or disabled.
        if (IsEditModeInput(object)) {
            static_cast<QWidget*>(object)->setEnabled(EditMode);
            return TWalk::Skip;
        }
        if (auto* treeList = qobject_cast<TKolvexCxTreeList*>(object)) {
            treeList->SetFrameEditMode(EditMode);
            return TWalk::Skip;
        }
        if (auto* control = dynamic_cast<IKolvexFrameEditControl*>(object)) {
            control->SetFrameEditMode(EditMode);
            return TWalk::Skip;
        }
        return TWalk::Descend;
    });
}

void TK3PropertyFrame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    for (TK3PropertyFrame* frame : TK3PropertyFrame_impl::OwnedFrames(this))
        frame->SetHelpCtrlClassMode(HelpCtrlClassMode);
}

qint32 TK3PropertyFrame::HorAlignInputPropertyValue(qint32)
{
    return 0;
}

void TK3PropertyFrame::AdjustFrameHandlerHeight()
{
    // Applies only when the frame sits directly in a caption panel; with another parent the
    // handler's layout is left alone.
    auto* panel = qobject_cast<TKolvexCaptionPanel*>(parentWidget());
    if (panel && FParentFrameHandler)
        FParentFrameHandler->AdjustScrollBoxHeight(panel, BottomEnd());
}

void TK3PropertyFrame::PropertyChange(quint16 ChangeType)
{
    // With FPostPropertyChange off neither the message nor the preview repaint happens, though
    // ApplyEdit has already written the value.
    if (!FPostPropertyChange || !FParentFrameHandler)
        return;
    // The message carries just numbers, 100 and the change type, so the changed object is handed
    // over through this field and must be set before posting.
    FParentFrameHandler->PropertyChangeSender = FPropKolvex;
    PostKolvexMessage(FParentFrameHandler->MsgHandler(), FParentFrameHandler->MsgIdent(), 100, ChangeType);
    if (QWidget* preview = FParentFrameHandler->ClassEditPreview())
        preview->update();
}

void TK3PropertyFrame::PostTVChangeMsg()
{
    // Unlike PropertyChange, this does not look at FPostPropertyChange.
    if (!FParentFrameHandler)
        return;
    FParentFrameHandler->PropertyChangeSender = FPropKolvex;
    PostKolvexMessage(FParentFrameHandler->MsgHandler(), FParentFrameHandler->MsgIdent(), 101, 0);
}

void TK3PropertyFrame::RefreshClassName()
{
    if (FPropKolvex)
        FPropKolvex->TreeViewUI_RefreshNodeName();
    if (FParentFrameHandler)
        FParentFrameHandler->RefreshCaptions();
}

void TK3PropertyFrame::RefreshClassNames()
{
    // Without a handler nothing is refreshed, whereas RefreshClassName still updates the node name
    // in that case.
    if (!FParentFrameHandler)
        return;
    if (FPropKolvex)
        FPropKolvex->TreeViewUI_RefreshNodeNames();
    FParentFrameHandler->RefreshCaptions();
}

void TK3PropertyFrame::RefreshClassImage()
{
    if (FPropKolvex)
        FPropKolvex->TreeViewUI_RefreshImage();
}

void TK3PropertyFrame::RefreshClassNameImage()
{
    RefreshClassName();
    RefreshClassImage();
}

void TK3PropertyFrame::SelectTVNode(TKolvexListView* LV, bool WithDblClick)
{
    if (!FParentFrameHandler || !LV)
        return;
    // With several rows selected, only the first one decides the target.
    TKolvexListItem* item = LV->GetFirstSelected();
    if (!item)
        return;
    if (auto* object = ObjectAs<TK_Kolvex>(item->Object()))
        SelectTVNode(object, WithDblClick);
}

void TK3PropertyFrame::SelectTVNode(TK_Kolvex* AKolvexClass, bool WithDblClick)
{
    if (!FParentFrameHandler || !AKolvexClass)
        return;
    // The target travels in the handler and not in the message, which holds only the command and
    // the double-click flag: 37 and 1 with a double click, 37 and 0 without.
    FParentFrameHandler->GoToThisNode = AKolvexClass;
    PostKolvexMessage(this, KolvexMK3Message(), TK3PropertyFrame_impl::kCmdSelectNode, WithDblClick ? 1 : 0);
}

void TK3PropertyFrame::HandleKolvexMessage(quint16 ident, qintptr first, qintptr second)
{
    if (ident != KolvexMK3Message() || first != TK3PropertyFrame_impl::kCmdSelectNode || !FParentFrameHandler)
        return;
    // Selecting the node frees this frame's caption panel (later): only the local copy of the
    // handler is used after it.
    TKolvexFrameHandler* handler = FParentFrameHandler;
    handler->DoTVSelectNode();
    if (second == 1)
        handler->DoTVDblClick();
}

void TK3PropertyFrame::SetFocusToTreeView()
{
    if (!FParentFrameHandler)
        return;
    TKolvexTreeView* tree = FParentFrameHandler->PropertyTreeView();
    if (tree && tree->isVisible())
        tree->setFocus();
}

bool TK3PropertyFrame::CheckFrameValid(bool ShowErrorMessage)
{
    // A display shown as disabled counts as valid without any check.
    if (ShowDisabled())
        return true;
    // The frame's own object is checked before its sub-frames, and the first failure ends the
    // check, so the user does not get a row of messages for one attempt.
    if (!FrameIsValid(ShowErrorMessage))
        return false;
    // The list holds the nearest sub-frames, and each is asked through FrameIsValid. A deeper
    // frame is reached only if its host's FrameIsValid asks it.
    for (TK3PropertyFrame* frame : TK3PropertyFrame_impl::OwnedFrames(this)) {
        if (!frame->FrameIsValid(ShowErrorMessage))
            return false;
    }
    return true;
}

bool TK3PropertyFrame::CheckClassValid(bool ShowErrorMessage)
{
    using namespace TK3PropertyFrame_impl;
    if (!FPropKolvex)
        return true;
    TTK_ValidInfo info;
    info.WithShowMessage = ShowErrorMessage;
    if (FPropKolvex->ClassIsValid(info))
        return true;
    if (ShowErrorMessage) {
        // A warning changes just the caption and the icon of the box; the result is false as for
        // an error.
        if (info.IsWarning)
            MsgBoxPosOK(info.ErrorMessage, MessageText(kMsgWarning), mtWarning, GetCenterPos());
        else
            MsgBoxPosOK(info.ErrorMessage, MessageText(kMsgError), mtError, GetCenterPos());
    }
    return false;
}

bool TK3PropertyFrame::CheckDuplicateName(TKolvexCustomEdit* EDName, quint8 PropertyIdent, bool AllowEmptyName)
{
    using namespace TK3PropertyFrame_impl;
    if (!FPropKolvex || !EDName)
        return true;
    const QString oldName = FPropKolvex->GetPVString(PropertyIdent);
    const QString newName = TrimText(EDName->Text());
    // The new name goes into the object first, because the duplicate test gets only the ident and
    // so judges the stored name. With "Pump" stored and " Valve " typed, "Valve" is stored and
    // tested; if it is taken, "Pump" goes back into the object and the edit.
    FPropKolvex->SetPVString(PropertyIdent, newName);
    // An allowed empty name skips the duplicate test, so several items may have no name.
    if (AllowEmptyName && newName.isEmpty())
        return true;
    if (!FPropKolvex->CollectionItemNameDuplicate(PropertyIdent, true))
        return true;
    MsgBoxPosOK(FormatMessagePattern(MessageText(kMsgNameInUse), {newName}), MessageText(kMsgInputControl), mtError,
                GetCenterPos());
    // Restoring the edit's text fires textChanged; the setup guard keeps a bound edit from
    // treating that as user input.
    TKFrameSetup setup(this);
    FPropKolvex->SetPVString(PropertyIdent, oldName);
    EDName->SetText(oldName);
    return false;
}

bool TK3PropertyFrame::EditFieldActive() const
{
    return TK3PropertyFrame_impl::FocusOn(this, &TK3PropertyFrame_impl::IsEditField);
}

bool TK3PropertyFrame::MouseWheelFieldActive() const
{
    return TK3PropertyFrame_impl::FocusOn(this, &TK3PropertyFrame_impl::IsMouseWheelField);
}

void TK3PropertyFrame::HighlightProperties(const TStringList& Properties)
{
    using namespace TK3PropertyFrame_impl;
    if (Properties.Count() == 0)
        return;
    WalkOwned(this, [&Properties](QObject* object) {
        // Containers are passed through whatever their tag is, so the tagged controls inside them
        // are still found.
        if (IsPlainContainer(object))
            return TWalk::Descend;
        const int tag = GetTag(object);
        // Tags are compared as decimal text: a control bound to ident 12 matches the entry "12".
        // An untagged object is skipped together with its children.
        if (tag == 0 || Properties.IndexOf(QString::number(tag)) < 0)
            return TWalk::Skip;
        if (auto* frame = qobject_cast<TK3PropertyFrame*>(object)) {
            // The sub-frame needs a listed tag of its own to get here; it then matches the same
            // list against its own controls.
            frame->HighlightProperties(Properties);
            return TWalk::Skip;
        }
        // A tagged control that cannot turn red is searched further, and its children are again
        // judged by their own tags.
        return SetRedFont(object) ? TWalk::Skip : TWalk::Descend;
    });
}

void TK3PropertyFrame::CancelFrameEditMode()
{
    using namespace TK3PropertyFrame_impl;
    WalkOwned(this, [](QObject* object) {
        if (auto* control = dynamic_cast<IKolvexFrameEditControl*>(object))
            control->CancelDataEdit();
        // The walk goes on below every object, also into sub-frames, so they need no call of their
        // own.
        return TWalk::Descend;
    });
}

void TK3PropertyFrame::SetNewWidth(qint32 NewWidth)
{
    // When growing, the frame is widened before its sub-frames; when shrinking, they go first and
    // the frame follows below. From 300 to 400 this line resizes, from 400 to 300 it does not. So
    // a sub-frame does not become wider than its host on the way.
    if (width() < NewWidth)
        resize(NewWidth, height());
    for (TK3PropertyFrame* frame : TK3PropertyFrame_impl::OwnedFrames(this))
        frame->SetNewWidth(NewWidth);
    resize(NewWidth, height());
    // Qt holds back the resize event of a hidden widget until it is shown, so the panel is
    // arranged here directly.
    ArrangeFramePanel();
}

qint32 TK3PropertyFrame::DesignWidth() const
{
    const TKolvexPanel* panel = FindFramePanel();
    return panel ? panel->width() : 0;
}

QPoint TK3PropertyFrame::GetCenterPos() const
{
    // Global coordinates, as the message boxes are placed on the screen. Halves are rounded down:
    // a frame of 401 by 200 gives the local point 200, 100.
    return mapToGlobal(QPoint(width() / 2, height() / 2));
}

TKolvexPanel* TK3PropertyFrame::FindFramePanel() const
{
    // Searching direct children only keeps the equally named panel of a nested frame from being
    // returned.
    return findChild<TKolvexPanel*>(QStringLiteral("FramePanel"), Qt::FindDirectChildrenOnly);
}

TKolvexPanel* TK3PropertyFrame::FindPanel(const QString& PanelName) const
{
    return FindKolvexPanel(this, PanelName);
}

void TK3PropertyFrame::SetDisplayRect()
{
    TKolvexPanel* panel = FindFramePanel();
    if (!panel)
        return;
    // The panel keeps its own height and takes the frame's width; the frame then takes the panel's
    // height. The resize arranges the panel again without changing that height, so the two settle
    // at once.
    FFramePanelAlign = fpa_Top;
    ArrangeFramePanel();
    resize(width(), panel->height());
}

void TK3PropertyFrame::ClientAlignFramePanel()
{
    // The margins concern the place within a parent, so a frame without one only lets its panel
    // fill it.
    if (parentWidget())
        SetAlignMargins(this, alClient, FClientMargins.left(), FClientMargins.top(), FClientMargins.right(),
                        FClientMargins.bottom());
    if (FindFramePanel()) {
        FFramePanelAlign = fpa_Client;
        ArrangeFramePanel();
    }
}

void TK3PropertyFrame::ArrangeFramePanel()
{
    TKolvexPanel* panel = FindFramePanel();
    if (!panel)
        return;
    // Only the width follows the frame here. An alignment other than these two leaves the panel
    // where it is.
    if (FFramePanelAlign == fpa_Top)
        panel->setGeometry(0, 0, width(), panel->height());
    else if (FFramePanelAlign == fpa_Client)
        panel->setGeometry(rect());
}

void TK3PropertyFrame::resizeEvent(QResizeEvent* event)
{
    TK3BasicFrame::resizeEvent(event);
    ArrangeFramePanel();
}

bool TK3PropertyFrame::ShowDisabled() const
{
    return FParentFrameHandler && FParentFrameHandler->ShowDisabled();
}

void TK3PropertyFrame::SetupTableListEntry(const QString& DataSource, qint32 DefaultImageIndex,
                                           TKolvexBtnEdit* EDTable, TKolvexImage* Legend, qint32 PropID,
                                           TSelectTableOptions SelectTableOptions)
{
    // Without an object or an info handler the entry stays empty, and the controls are still set
    // from it rather than left with the previous table.
    QString entry;
    if (FPropKolvex) {
        if (TK_Kolvex* infoHandler = FPropKolvex->GetFrameInfoHandler())
            infoHandler->TabList_BuildList(FPropKolvex, PropID, DefaultImageIndex, SelectTableOptions, nullptr,
                                           DataSource, entry);
    }
    SetTableListEntry(entry, EDTable, Legend);
}

void TK3PropertyFrame::SetTableListEntry(const QString& E, TKolvexBtnEdit* EDTable, TKolvexImage* Legend)
{
    // Stays -1 unless SplitTabNumber finds an index. Either control may be null and is then passed
    // over.
    int imageIndex = -1;
    const QString text = SplitTabNumber(E, imageIndex);
    if (EDTable) {
        EDTable->SetText(text);
        EDTable->setToolTip(text);
    }
    if (!Legend)
        return;
    Legend->clear();
    const TKolvexImageList* images = GlobalImageList(kil_PropertyImages);
    QPixmap picture = images ? images->Pixmap(imageIndex) : QPixmap();
    // An index without a picture falls back to image 0; without an image list the legend gets an
    // empty pixmap.
    if (picture.isNull() && images)
        picture = images->Pixmap(0);
    Legend->setPixmap(picture);
    Legend->update();
}

bool TK3PropertyFrame::ExecuteAsDialog(quint16 ChangeMessage)
{
    using namespace TK3PropertyFrame_impl;
    // Declared first, so it runs last: the focus returns to the tree after confirming, after
    // cancelling and when an exception leaves the method.
    TScopeExit focusTree([this] { SetFocusToTreeView(); });
    // The dialog opens 3 to the right of and 5 below the frame's corner and is 8 narrower, so a
    // frame 300 wide gives a dialog of 292.
    const QPoint at = mapToGlobal(QPoint(3, 5));
    const bool confirmed = EditPropertyFrameDialog(FPropKolvex, at, width() - 8, pdeop_ShowHint, QString());
    if (confirmed) {
        FPropKolvex->TreeViewUI_RefreshChildNodes(true);
        // The object took over the edited copy with new sub-objects: sub-frames bind again.
        SetPropertyClassObject(FPropKolvex, FParentFrameHandler);
        // Runs after the binding, so the controls read the current sub-objects, and before the
        // change is reported.
        SetupEdits();
        PropertyChange(ChangeMessage);
    }
    return confirmed;
}

void TK3PropertyFrame::ExecuteAsDialogClick()
{
    using namespace TK3PropertyFrame_impl;
    // Zero means that the frame has no dialog of its own to run.
    if (FExecAsDialogMsg == 0)
        return;
    // The guard below uses this copy, so the button is shown again on the same handler that hid
    // it, even if the frame is bound anew during the dialog.
    TKolvexFrameHandler* handler = FParentFrameHandler;
    if (handler)
        handler->SetExecuteAsDialogButton(false);
    TScopeExit showButtons([handler] {
        if (handler)
            handler->SetExecuteAsDialogButton(true);
    });
    ExecuteAsDialog(static_cast<quint16>(FExecAsDialogMsg));
}

bool TK3PropertyFrame::event(QEvent* event)
{
    // QWidget::event moves the focus on Tab, so the key must be taken before the inherited call.
    // This applies only while the frame itself has the focus; its child controls keep their normal
    // Tab order.
    if (event->type() == QEvent::KeyPress && hasFocus()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            key->accept();
            return true;
        }
    }
    return TK3BasicFrame::event(event);
}

void TK3PropertyFrame::SetDesignSize(int width, int height)
{
    // Both get the same size. DesignWidth later reads the width from the panel, not from the
    // frame.
    FFramePanel->resize(width, height);
    resize(width, height);
}

void TK3PropertyFrame::ApplyEdit(quint16 changeCode, bool visibleName, const std::function<void(TK_Kolvex&)>& write)
{
    // Change signals also fire when code sets a control. Without this test, loading an object
    // would write its values back and report them as edits.
    if (FInSetup || !FPropKolvex)
        return;
    // The write comes first because the name refresh and the receivers of the message read the
    // object's new state.
    write(*FPropKolvex);
    if (visibleName)
        RefreshClassName();
    PropertyChange(changeCode);
}

void TK3PropertyFrame::BindString(TKolvexCustomEdit* edit, quint8 ident, quint16 changeCode, TKBindNameOption name)
{
    SetPropertyTag(edit, ident);
    // Naming the frame as context makes Qt drop the connection when either the edit or the frame
    // is destroyed, so the captured pointers are not used after that.
    connect(edit, &QLineEdit::textChanged, this, [this, edit, ident, changeCode, name] {
        ApplyEdit(changeCode, name == kbn_VisibleName,
                  [edit, ident](TK_Kolvex& object) { object.SetPVString(ident, edit->Text()); });
    });
}

void TK3PropertyFrame::BindString(TKolvexMemo* memo, quint8 ident, quint16 changeCode)
{
    SetPropertyTag(memo, ident);
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, ident, changeCode] {
        ApplyEdit(changeCode, false,
                  [memo, ident](TK_Kolvex& object) { object.SetPVString(ident, memo->toPlainText()); });
    });
}

void TK3PropertyFrame::BindBoolean(QAbstractButton* button, quint8 ident, quint16 changeCode)
{
    SetPropertyTag(button, ident);
    // The toggled signal fires for changes made by code as well as by clicks, so filling the
    // button must happen under a TKFrameSetup.
    connect(button, &QAbstractButton::toggled, this, [this, ident, changeCode](bool checked) {
        ApplyEdit(changeCode, false, [ident, checked](TK_Kolvex& object) { object.SetPVBoolean(ident, checked); });
    });
}

void TK3PropertyFrame::BindInt32(TKolvexSpin* spin, quint8 ident, quint16 changeCode)
{
    SetPropertyTag(spin, ident);
    // Bound to the text, so the property is written with each change while the user types, not
    // once at the end.
    connect(spin, &QLineEdit::textChanged, this, [this, spin, ident, changeCode] {
        ApplyEdit(changeCode, false, [spin, ident](TK_Kolvex& object) {
            object.SetPVInt32(ident, static_cast<qint32>(spin->IntValue()));
        });
    });
}

void TK3PropertyFrame::BindReal(TKolvexSpin* spin, quint8 ident, quint16 changeCode)
{
    SetPropertyTag(spin, ident);
    connect(spin, &QLineEdit::textChanged, this, [this, spin, ident, changeCode] {
        ApplyEdit(changeCode, false, [spin, ident](TK_Kolvex& object) { object.SetPVReal(ident, spin->Value()); });
    });
}

void TK3PropertyFrame::SetPropertyTag(QObject* control, quint8 ident)
{
    // Ident 0 would give tag 0, which HighlightProperties takes as untagged, so such a control
    // could not be highlighted.
    SetTag(control, ident);
}

// ---------------------------------------------------------------------------------------------

TKFrameSetup::TKFrameSetup(TK3PropertyFrame* frame)
    : FFrame(frame)
{
    // The depth lets guards nest. If a method with its own guard runs inside another one, the
    // depth goes 1, 2, 1, 0 and FInSetup stays true until the outer guard ends. The guard keeps a
    // plain pointer, so the frame must outlive it.
    ++FFrame->FSetupDepth;
    FFrame->FInSetup = true;
}

TKFrameSetup::~TKFrameSetup()
{
    if (--FFrame->FSetupDepth == 0)
        FFrame->FInSetup = false;
}

TK3PropertyFrame* MakeSubPropertyFrame(TK3PropertyFrameClass FrameClass, QWidget* AParent, const QString& AName,
                                       qint32 ALeft, qint32 ATop)
{
    // A missing class or parent gives null, as does a failed creation, so callers must test the
    // result.
    if (!FrameClass || !AParent)
        return nullptr;
    TK3PropertyFrame* frame = FrameClass->Create(AParent);
    if (!frame)
        return nullptr;
    frame->setObjectName(AName);
    frame->move(ALeft, ATop);
    int width = AParent->width();
    // Inside another property frame the new one takes the width of that frame's panel, which can
    // differ from the width of the frame itself.
    if (auto* host = qobject_cast<TK3PropertyFrame*>(AParent)) {
        if (const TKolvexPanel* panel = host->FindFramePanel())
            width = panel->width();
    }
    // The width must be set before SetDisplayRect, which gives the frame's width to the panel and
    // then takes the height from it.
    frame->resize(width, frame->height());
    frame->SetDisplayRect();
    // A child created after its parent became visible stays hidden in Qt until it is shown
    // explicitly.
    frame->show();
    return frame;
}

TK3PropertyFrame* MakeSubPropertyFrameOf(TK3PropertyFrameClass FrameClass, QWidget* AParent,
                                         TK3PropertyFrame* HostFrame, const QString& AName, qint32 ALeft,
                                         qint32 ATop)
{
    TK3PropertyFrame* frame = MakeSubPropertyFrame(FrameClass, AParent, AName, ALeft, ATop);
    // The widget parent may be a mere panel inside the host, so the host frame is recorded
    // separately.
    if (frame)
        frame->SetParentPropertyFrame(HostFrame);
    return frame;
}
