#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <memory>

class QTreeWidgetItem;
class TKE_CustomTreeViewHandler;
class TKOMDB_Databases;
class TKolvexCaptionPanel;
class TKolvexComponentBorder;
class TKolvexPanel;
class TKolvexPopupMenu;
class TKolvexScrollBox;
class TKolvexSpeedButton;
class TKolvexTreeNode;
class TKolvexTreeView;
class TKolvexBevel;
enum TClipInsertOption : quint8;

// ---------------------------------------------------------------------------------------------
// Frame-class registry: which frame class edits which model class.

// One entry: the model class (the key) and its frame class.
struct TKolvexFrameClass {
    TK_KolvexClass TheType;
    TK3PropertyFrameClass TheFrame = nullptr;
};

// The entries in registration order.
class TKolvexFrameClasses {
public:
    void RegisterClass(TK_KolvexClass TheType, TK3PropertyFrameClass TheFrame);
    // The frame class for the object: the key is ForType's GetFrameClass(ReferenzType); the first
    // entry whose model class is exactly the key wins (no inheritance walk). None without a match.
    TK3PropertyFrameClass FindClass(const TK_Kolvex* ForType, TK_Kolvex* ReferenzType) const;
    qsizetype Count() const { return FItems.size(); }
    const TKolvexFrameClass& At(qsizetype index) const { return FItems.at(index); }

private:
    QList<TKolvexFrameClass> FItems;
};

class TKolvexFrameHandler;

// The registry and the frame handler of the graphics window (the registration table and its
// name index are in KolvexFrameRegistration.h; both empty it). InitFrameClassRegistry frees
// existing instances and creates both anew; FreeFrameClassRegistry frees both. Null before
// InitFrameClassRegistry and after FreeFrameClassRegistry.
void InitFrameClassRegistry();
void FreeFrameClassRegistry();
TKolvexFrameClasses* FrameClassRegistry();
TKolvexFrameHandler* GraphicFrameHandler();

// ---------------------------------------------------------------------------------------------
// The frame handler: the class tree of an object beside a scrolling box of caption panels,
// one per active frame.
//
// The owner links a tree (InitTreeViewLink), sets MsgHandler, MsgIdent and options, then
// assigns PropertyObject; assigning none clears frames and tree; DoneTreeViewLink before the
// tree goes. Notifications reach the owner as posted messages (MsgIdent, first, second):
// (100, change code) a property of PropertyChangeSender changed, (101, 0) the selected node
// changed or a tree refresh was asked for, (102, 0) the tree was double-clicked.
class TKolvexFrameHandler : public QObject {
    Q_OBJECT
public:
    TKolvexFrameHandler();
    ~TKolvexFrameHandler() override;

    // Fields an owner and the frames read and write.
    TKOMDB_Databases* KOMDB_Databases = nullptr;   // carried for the frames; not owned
    bool InBuildingTree = false;
    TK_Kolvex* GoToThisNode = nullptr;             // not owned
    TK_KolvexClass LastDisconnectClassType;
    TK_Kolvex* PropertyChangeSender = nullptr;     // not owned
    qint32 MaxDesignWidth = 0;

    // --- Properties.
    bool AutoExpand() const { return FAutoExpand; }
    void SetAutoExpand(bool value);
    bool ShowDisabled() const { return FShowDisabled; }
    void SetShowDisabled(bool value) { FShowDisabled = value; }
    bool ChangingValidate() const { return FChangingValidate; }
    void SetChangingValidate(bool value) { FChangingValidate = value; }
    bool SelectDefaultClass() const { return FSelectDefaultClass; }
    void SetSelectDefaultClass(bool value) { FSelectDefaultClass = value; }
    TKolvexTreeView* PropertyTreeView() const { return FPropertyTreeView; }
    TKolvexScrollBox* PropertyBox() const { return FPropertyBox; }
    QWidget* ClassEditPreview() const { return FClassEditPreview; }
    void SetClassEditPreview(QWidget* preview) { FClassEditPreview = preview; }
    TK_Kolvex* PropertyObject() const { return FPropertyObject; }
    void SetPropertyObject(TK_Kolvex* value);
    // The owner's receiver (an IKolvexMessageReceiver) and the message number posted to it.
    QObject* MsgHandler() const { return FMsgHandler; }
    void SetMsgHandler(QObject* receiver) { FMsgHandler = receiver; }
    quint16 MsgIdent() const { return FMsgIdent; }
    void SetMsgIdent(quint16 ident) { FMsgIdent = ident; }
    // The sum of the heights of the active caption panels.
    qint32 InputFramesHeight() const;

    // --- Linking.
    void InitTreeViewLink(TKolvexTreeView* TV, TKE_CustomTreeViewHandler* TVHandler, TKolvexComponentBorder* CB,
                          TKolvexScrollBox* SB);
    void DoneTreeViewLink();

    // --- Queries.
    TK_Kolvex* GetSelectedKolvexClass() const;
    TK_Kolvex* GetSelectedObjectClassByType(TK_KolvexClass AObjectClass) const;
    TK_Kolvex* GetParentClassOfSelected(TK_KolvexClass KolvexClass) const;
    TK_Kolvex* GetFirstNodeKolvexClass() const;
    static TK_Kolvex* GetNodeKolvexClass(const QTreeWidgetItem* ANode);
    // The caption panels of the active frames, in creation order, and their frames.
    const QList<TKolvexCaptionPanel*>& ActivePropertyFrames() const { return FActivePropertyFrames; }
    QList<TK3PropertyFrame*> ActiveFrames() const;

    // --- Broadcasts to the active frames.
    void RefreshPropertyFrameData(qint32 Param);
    void RefreshPropertyClassObject(TK_Kolvex* AKolvexClass);
    void RefreshFrameData(TK_Kolvex* AKolvexClass);
    void SetFrameDefaultFocus();
    bool ValidateContent(TTK_ValidInfo& ValidInfo);
    void ShowInValidateContent(TTK_ValidInfo& ValidInfo);
    bool EditFieldActive() const;
    bool MouseWheelFieldActive() const;
    void CancelFrameEditMode();
    void HighlightProperties(const TStringList& Properties);
    // Every active frame's AutoClassValid off (leaving a frame then validates nothing).
    void ClearAutoClassValid();

    // --- Frames.
    void ReCreatePropertyFrame();
    void MakePropertyFrame(QWidget* AParent, TK_Kolvex* ForKolvexClass, TK_Kolvex* ReferenzType, qint32& SumHeight);
    void ClearFrames();
    void AdjustScrollBoxHeight(TKolvexCaptionPanel* CaptionPanel, qint32 NewHeight);
    void AdjustPropsBox();
    // The object refreshes its node and child nodes; the active frames are bound to it again
    // and refreshed.
    void RefreshClassAndFrames(TK_Kolvex* AKolvexClass);

    // --- Validity.
    bool CheckFramesValid(bool ShowErrorMessage);
    bool CheckValid();
    void ShowValidMsg(bool JumpToNode);

    // --- Tree.
    void DoTVSelectNode();
    TKolvexTreeNode* DoTVSelectNodeByObject(TK_Kolvex* AnObject);
    void DoTVDblClick();
    void RefreshCaptions();
    // Whether the selection may leave the selected node now (validating the frames).
    bool TVChanging();
    // While the selection moves and the frames are checked: the object of the node it moves
    // to (none when that node holds none); none outside a move, as when an editor saves.
    TK_Kolvex* EnteringKolvexClass() const { return FEnteringKolvexClass; }

    void SetFrameEditMode(bool EditMode);
    void SetExecuteAsDialogButton(bool SetVisible);

    void CallHelp();
    void CopyToClipboard();
    void PasteFromClipboard(TClipInsertOption InsertOption);
    // Element commands of the pop-up menu: tclpo_AddNewElement, tclpo_InsertNewElement or
    // tclpo_DeleteElement on the selected object.
    void ExecuteElementCommand(TClipInsertOption Command);
    void LanguageChanged();

    // The pop-up menu the handler built for the tree (null when the tree had its own).
    TKolvexPopupMenu* PopupMenu() const;
    void PopupMenuPopup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPopupMenu();
    TKolvexCaptionPanel* AddPropertyFrame(QWidget* AParent, TK_Kolvex* AObject, TK3PropertyFrameClass FrameClass);
    void TVChange(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    bool TVMouseDown(QMouseEvent* event);
    void PropertyBoxResize();
    void ArrangePanels();
    void PostToOwner(qintptr first, qintptr second);
    QWidget* BoxContent();
    // The screen point at which messages about the selected node are shown.
    QPoint SelectedNodeMethodPosition() const;
    void ShowInvalid(TTK_ValidInfo& info, bool JumpToNode);

    QList<TKolvexCaptionPanel*> FActivePropertyFrames;   // owned
    TKolvexTreeView* FPropertyTreeView = nullptr;         // not owned
    TKE_CustomTreeViewHandler* FTreeViewHandler = nullptr; // not owned
    TKolvexComponentBorder* FPropertyBorder = nullptr;    // not owned
    TKolvexScrollBox* FPropertyBox = nullptr;              // not owned
    QPointer<QWidget> FClassEditPreview;                   // not owned
    TK_Kolvex* FPropertyObject = nullptr;                  // not owned
    QPointer<QObject> FMsgHandler;                         // not owned
    quint16 FMsgIdent = 0;
    bool FAutoExpand = true;
    bool FShowDisabled = false;
    bool FChangingValidate = true;
    bool FSelectDefaultClass = true;

    QPointer<TKolvexPopupMenu> FPopupMenu;   // a child of the tree
    QList<QAction*> FPopupItems;
    // A refused node change puts the old node back; the change that does so is no change.
    bool FRevertingSelection = false;
    bool FClearingTree = false;
    int FNodeChanges = 0;
    TK_Kolvex* FEnteringKolvexClass = nullptr;   // not owned
};

// The handler's InBuildingTree for the lifetime of the guard (restored on every exit).
class TKFrameHandlerBuilding {
public:
    explicit TKFrameHandlerBuilding(TKolvexFrameHandler* handler)
        : FHandler(handler)
        , FPrevious(handler->InBuildingTree)
    {
        handler->InBuildingTree = true;
    }
    ~TKFrameHandlerBuilding() { FHandler->InBuildingTree = FPrevious; }
    TKFrameHandlerBuilding(const TKFrameHandlerBuilding&) = delete;
    TKFrameHandlerBuilding& operator=(const TKFrameHandlerBuilding&) = delete;

private:
    TKolvexFrameHandler* FHandler;
    bool FPrevious;
};

// ---------------------------------------------------------------------------------------------
// The frame dialog: one frame on a copy of an object, in a small modal window.

enum TPropertyDlgEditOption : quint8 {
    pdeop_DlgWindow = 1 << 0,
    pdeop_CheckValid = 1 << 1,
    pdeop_ShowHint = 1 << 2,
};
Q_DECLARE_FLAGS(TPropertyDlgEditOptions, TPropertyDlgEditOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPropertyDlgEditOptions)

class TFRM_DLG_Frame : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TFRM_DLG_Frame(QWidget* owner = nullptr);

    TKolvexPanel* BorderPanel = nullptr;
    TKolvexPanel* PNButtons = nullptr;
    TKolvexSpeedButton* BtCancel = nullptr;
    TKolvexSpeedButton* BtOK = nullptr;
    TKolvexBevel* BV1 = nullptr;
    TKolvexCaptionPanel* PNHint = nullptr;

    TKOwned<TK_Kolvex> EditClass;         // the copy being edited
    TK3PropertyFrame* DlgFrame = nullptr; // owned by BorderPanel
    TPropertyDlgEditOptions EditOptions;

    void BtOKClick();
    void BtCancelClick();

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool FBound = false;
};

// Edits a copy of the object in the frame dialog at the screen point; true when the user
// confirmed and the object took over the edited copy. False, with no window, when the object
// has no frame class.
bool EditPropertyFrameDialog(TK_Kolvex* AObject, const QPoint& APoint, qint32 AWidth, TPropertyDlgEditOptions AOptions,
                             const QString& ACaption);
