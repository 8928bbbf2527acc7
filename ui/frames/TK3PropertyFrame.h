#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexMessageChannel.h"

#include <QtCore/QMargins>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <type_traits>

class QAbstractButton;
class QComboBox;
class TKolvexBtnEdit;
class TKolvexCustomEdit;
class TKolvexFrameHandler;
class TKolvexImage;
class TKolvexListView;
class TKolvexMemo;
class TKolvexPanel;
class TKolvexSpin;
class TK3PropertyFrame;
class TStringList;

// Property frames: the editors of the model objects. A frame is bound to one model object,
// fills its controls from it and writes every edit straight back into it, reporting each edit
// with a change code to the window that owns its frame handler (TKolvexFrameHandler.h).
//
// Writing a frame. The frame in tests/ui/frames/TK3PropertyFrame_fixture.cpp (TKFRM_FrameSample)
// is the model to copy:
//
//     class TKFRM_Sample : public TK3PropertyFrame {
//         TK_DECLARE_FRAME(TKFRM_Sample, TK3PropertyFrame)
//     public:
//         explicit TKFRM_Sample(QWidget* owner)
//             : TK3PropertyFrame(owner)
//         {
//             SetDesignSize(320, 64);                       // the frame panel's size
//             EDName = new TKolvexEdit(FramePanel());       // controls go on the frame panel
//             EDName->setGeometry(100, 8, 200, 21);
//             BindString(EDName, TKClass_Sample::PropName, 208, kbn_VisibleName);
//         }
//         void SetupEdits() override
//         {
//             TKFrameSetup setup(this);                     // edits made now write nothing
//             EDName->SetText(PropertyObjectAs<TKClass_Sample>()->Name());
//         }
//     private:
//         TKolvexEdit* EDName = nullptr;
//     };
//
// and registers it: FrameClassRegistry()->RegisterClass(ClassOf<TKClass_Sample>(),
// FrameClassOf<TKFRM_Sample>()). The bind functions follow the edit pattern: nothing while
// FInSetup is set; otherwise the value goes into the bound object through the typed setter,
// the tree node's text is refreshed when the property is the visible name, and
// PropertyChange(code) reports the edit. A control bound to a property carries the property's
// ident as Tag (HighlightProperties finds it by that).
//
// Components "owned" by a frame are its QObject descendants. Plain containers (panels, group
// boxes, scroll boxes, tab pages, plain widgets) are transparent to the walks over them
// (HighlightProperties, SetFrameEditMode, EditFieldActive, FindPanel): the walks descend into
// them whatever their Tag. A frame's "owned property frames" are the nearest frames below it;
// each handles its own sub-frames.

// ---------------------------------------------------------------------------------------------
// Frame class references: one static descriptor per frame class (its name, the parent class's
// descriptor and a function that creates an instance for an owner widget).

struct TK3PropertyFrameDescriptor;
using TK3PropertyFrameClass = const TK3PropertyFrameDescriptor*;

struct TK3PropertyFrameDescriptor {
    using TCreate = TK3PropertyFrame* (*)(QWidget* owner);

    const char* Name;
    TK3PropertyFrameClass Parent;
    TCreate CreateFrame;   // null for abstract frame classes

    QString ClassName() const { return QString::fromLatin1(Name); }
    bool InheritsFrom(TK3PropertyFrameClass ancestor) const noexcept
    {
        for (TK3PropertyFrameClass c = this; c; c = c->Parent) {
            if (c == ancestor)
                return true;
        }
        return false;
    }
    // A new frame owned by (and a child of) the owner; null for an abstract class.
    TK3PropertyFrame* Create(QWidget* owner) const { return CreateFrame ? CreateFrame(owner) : nullptr; }
};

struct TKFrameClassAccess {
    template <class T>
    static TK3PropertyFrame* Create(QWidget* owner)
    {
        return new T(owner);
    }
    template <class T>
    static constexpr TK3PropertyFrameDescriptor::TCreate Creator()
    {
        if constexpr (std::is_abstract_v<T>)
            return nullptr;
        else
            return &Create<T>;
    }
};

// Declares the descriptor of a frame class; first in the class body (after Q_OBJECT, when the
// class has one), naming the class and its direct parent. Leaves the access at private.
#define TK_DECLARE_FRAME(ThisClass, ParentClass)                                                       \
public:                                                                                                \
    static TK3PropertyFrameClass StaticFrameClass() noexcept                                           \
    {                                                                                                  \
        static const TK3PropertyFrameDescriptor descriptor{#ThisClass, ParentClass::StaticFrameClass(), \
                                                           TKFrameClassAccess::Creator<ThisClass>()};  \
        return &descriptor;                                                                            \
    }                                                                                                  \
    TK3PropertyFrameClass FrameClassType() const noexcept override { return StaticFrameClass(); }     \
                                                                                                       \
private:                                                                                               \
    friend struct ::TKFrameClassAccess;

template <class T>
inline TK3PropertyFrameClass FrameClassOf() noexcept
{
    return T::StaticFrameClass();
}

// ---------------------------------------------------------------------------------------------

// The common root of the program's frames (the dialog centre point finds frames by it).
class TBasicKolvexFrame : public QWidget {
    Q_OBJECT
public:
    explicit TBasicKolvexFrame(QWidget* owner = nullptr);
};

// Keeps the three form-only design values a frame design may carry; nothing reads them.
class TK3BasicFrame : public TBasicKolvexFrame {
    Q_OBJECT
public:
    explicit TK3BasicFrame(QWidget* owner = nullptr);

    bool DummyOldCreateOrder = false;
    qint32 DummyPixelsPerInch = 0;
    qint32 DummyTextHeight = 0;
};

// How a bound text edit is related to the tree: kbn_VisibleName refreshes the node's text.
enum TKBindNameOption : quint8 { kbn_Plain, kbn_VisibleName };

class TK3PropertyFrame : public TK3BasicFrame, public IKolvexMessageReceiver {
    Q_OBJECT
public:
    // Runs the frame's own construction: FInSetup true, nothing bound, PostPropertyChange true,
    // and the "FramePanel" on which the frame's controls are placed.
    explicit TK3PropertyFrame(QWidget* owner = nullptr);
    ~TK3PropertyFrame() override;

    static TK3PropertyFrameClass StaticFrameClass() noexcept;
    virtual TK3PropertyFrameClass FrameClassType() const noexcept { return StaticFrameClass(); }

    // --- Properties.
    bool AutoClassValid() const { return FAutoClassValid; }
    void SetAutoClassValid(bool value) { FAutoClassValid = value; }
    bool AlignClient() const { return FAlignClient; }
    void SetAlignClient(bool value) { FAlignClient = value; }
    bool PostPropertyChange() const { return FPostPropertyChange; }
    void SetPostPropertyChange(bool value) { FPostPropertyChange = value; }
    qint32 IPVLabelLength() const { return FIPVLabelLength; }
    void SetIPVLabelLength(qint32 value) { FIPVLabelLength = value; }
    qint32 IPVInputStartLeft() const { return FIPVInputStartLeft; }
    void SetIPVInputStartLeft(qint32 value) { FIPVInputStartLeft = value; }
    qint32 ExecAsDialogMsg() const { return FExecAsDialogMsg; }
    void SetExecAsDialogMsg(qint32 value) { FExecAsDialogMsg = value; }
    bool InDialog() const { return FInDialog; }
    void SetInDialog(bool value) { FInDialog = value; }
    TKolvexFrameHandler* ParentFrameHandler() const { return FParentFrameHandler; }
    TK3PropertyFrame* ParentPropertyFrame() const { return FParentPropertyFrame; }
    void SetParentPropertyFrame(TK3PropertyFrame* frame) { FParentPropertyFrame = frame; }
    // A model object is bound and carries comparison information.
    bool ShowCompareFrame() const;
    bool InSetup() const { return FInSetup; }

    // --- Virtual operations, in slot order.

    // Binds the object and the handler; frames with sub-frames bind those too.
    virtual void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler);
    // Fills the controls from the object (inside a TKFrameSetup). Empty here.
    virtual void SetupEdits();
    virtual void SetDefaultFocus();
    // SetupEdits for 0, nothing otherwise.
    virtual void RefreshPropertyFrameData(qint32 Param);
    // Validates typed-in content; true here.
    virtual bool ValidateContent(TTK_ValidInfo& ValidInfo);
    virtual void ShowInValidateContent(TTK_ValidInfo& ValidInfo);
    // CheckClassValid(ShowErrorMessage) when AutoClassValid, else true.
    virtual bool FrameIsValid(bool ShowErrorMessage);
    // Enables or disables every input of the frame.
    virtual void SetFrameEditMode(bool EditMode);
    // Passes the mode on to the owned property frames.
    virtual void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode);
    // Lays rows of input-parameter values out to the label width; 0 and nothing here.
    virtual qint32 HorAlignInputPropertyValue(qint32 MaxLength);
    // Asks the handler to fit the caption panel holding the frame (and the box) to the frame.
    virtual void AdjustFrameHandlerHeight();

    // --- Operations.

    TK_Kolvex* GetPropertyClassObject() const { return FPropKolvex; }
    // The bound object as T (null when none or of another class).
    template <class T>
    T* PropertyObjectAs() const
    {
        return dynamic_cast<T*>(FPropKolvex);
    }

    // Reports an edit to the handler's owner window: (100, ChangeType), posted.
    void PropertyChange(quint16 ChangeType);
    // Reports that the class tree must be refreshed: (101, 0), posted.
    void PostTVChangeMsg();
    void RefreshClassName();
    void RefreshClassNames();
    void RefreshClassImage();
    void RefreshClassNameImage();
    // Asks the handler, through a message the frame posts to itself, to select the node of the
    // list view's first selected object, or of the object (and to report a double click).
    void SelectTVNode(TKolvexListView* LV, bool WithDblClick);
    void SelectTVNode(TK_Kolvex* AKolvexClass, bool WithDblClick);
    void SetFocusToTreeView();

    // True when shown disabled; else FrameIsValid and that of every owned property frame.
    bool CheckFrameValid(bool ShowErrorMessage);
    // The bound object's ClassIsValid, its message shown at the frame's centre when wanted.
    bool CheckClassValid(bool ShowErrorMessage);
    // Writes the trimmed name into the property and refuses a name a sibling has.
    bool CheckDuplicateName(TKolvexCustomEdit* EDName, quint8 PropertyIdent, bool AllowEmptyName);
    bool EditFieldActive() const;
    bool MouseWheelFieldActive() const;
    void HighlightProperties(const TStringList& Properties);
    void CancelFrameEditMode();

    // Layout.
    void SetNewWidth(qint32 NewWidth);
    qint32 DesignWidth() const;
    qint32 BottomEnd() const { return y() + height(); }
    QPoint GetCenterPos() const;
    TKolvexPanel* FindFramePanel() const;
    TKolvexPanel* FindPanel(const QString& PanelName) const;
    void SetDisplayRect();
    void ClientAlignFramePanel();
    // The margins ClientAlignFramePanel keeps around the frame in its host.
    void SetClientMargins(const QMargins& margins) { FClientMargins = margins; }

    bool ShowDisabled() const;
    bool ShowEnabled() const { return !ShowDisabled(); }

    // Table-list entries: a button edit naming a data table, with a legend image.
    void SetupTableListEntry(const QString& DataSource, qint32 DefaultImageIndex, TKolvexBtnEdit* EDTable,
                             TKolvexImage* Legend, qint32 PropID, TSelectTableOptions SelectTableOptions);
    void SetTableListEntry(const QString& E, TKolvexBtnEdit* EDTable, TKolvexImage* Legend);

    // Edits the bound object in the frame dialog; true after OK.
    bool ExecuteAsDialog(quint16 ChangeMessage);
    void ExecuteAsDialogClick();

    // The handler forgets the frame (it is being freed): nothing reaches the handler any more.
    void DetachFromHandler() { FParentFrameHandler = nullptr; }

    // Posted messages: "Kolvex-MK3" with 37 selects the node the frame asked for.
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override;

    // The frame panel created by the constructor.
    TKolvexPanel* FramePanel() const { return FFramePanel; }

    friend class TKFrameSetup;

protected:
    // Sizes the frame and its frame panel to the design size.
    void SetDesignSize(int width, int height);

    // The edit pattern in one line per control; each also marks the control with the ident.
    void BindString(TKolvexCustomEdit* edit, quint8 ident, quint16 changeCode, TKBindNameOption name = kbn_Plain);
    void BindString(TKolvexMemo* memo, quint8 ident, quint16 changeCode);
    void BindBoolean(QAbstractButton* button, quint8 ident, quint16 changeCode);
    void BindInt32(TKolvexSpin* spin, quint8 ident, quint16 changeCode);
    void BindReal(TKolvexSpin* spin, quint8 ident, quint16 changeCode);
    // The property whose ident a control stands for (its Tag).
    static void SetPropertyTag(QObject* control, quint8 ident);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Fields, in the original order.
    bool FInSetup = true;
    TK_Kolvex* FPropKolvex = nullptr;                       // not owned
    TKolvexFrameHandler* FParentFrameHandler = nullptr;     // not owned
    bool FAutoClassValid = false;
    bool FAlignClient = false;
    bool FPostPropertyChange = true;
    qint32 FIPVLabelLength = 0;
    qint32 FIPVInputStartLeft = 0;
    qint32 FExecAsDialogMsg = 0;
    bool FInDialog = false;
    TK3PropertyFrame* FParentPropertyFrame = nullptr;       // not owned

private:
    enum TFramePanelAlign : quint8 { fpa_None, fpa_Top, fpa_Client };
    // The edit pattern: nothing while filling or unbound; the write, the name refresh and the
    // report otherwise.
    void ApplyEdit(quint16 changeCode, bool visibleName, const std::function<void(TK_Kolvex&)>& write);
    void ArrangeFramePanel();

    TKolvexPanel* FFramePanel = nullptr;
    TFramePanelAlign FFramePanelAlign = fpa_None;
    QMargins FClientMargins;
    int FSetupDepth = 0;
};

// FInSetup for the lifetime of the guard, cleared on every exit; nested guards clear it when
// the outermost one ends.
class TKFrameSetup {
public:
    explicit TKFrameSetup(TK3PropertyFrame* frame);
    ~TKFrameSetup();
    TKFrameSetup(const TKFrameSetup&) = delete;
    TKFrameSetup& operator=(const TKFrameSetup&) = delete;

private:
    TK3PropertyFrame* FFrame;
};

// A new frame of the class in the parent control (owner and parent), named and placed at
// (ALeft, ATop), as wide as the parent's frame panel when the parent is a property frame with
// one (else as the parent), and sized to its frame panel. Null for an abstract class.
TK3PropertyFrame* MakeSubPropertyFrame(TK3PropertyFrameClass FrameClass, QWidget* AParent, const QString& AName,
                                       qint32 ALeft, qint32 ATop);
// The same, the new frame's parent property frame being the host.
TK3PropertyFrame* MakeSubPropertyFrameOf(TK3PropertyFrameClass FrameClass, QWidget* AParent,
                                         TK3PropertyFrame* HostFrame, const QString& AName, qint32 ALeft,
                                         qint32 ATop);
