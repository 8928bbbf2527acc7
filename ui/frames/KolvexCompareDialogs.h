#pragma once

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexCompareResult.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <memory>

class QGroupBox;
class TKE_DevExTreeViewHandler;
class TKolvexBevel;
class TKolvexButton;
class TKolvexCxTreeList;
class TKolvexCxTreeListNode;
class TKolvexFrameHandler;
class TKolvexLabel;
class TKolvexListView;
class TKolvexPanel;
class TKolvexSpeedButton;
class TKolvexToolBarButton;
class TKolvexTransparentPanel;
class TStringList;

// The comparison of two trees of model objects of one kind, and the synchronisation of the
// target with the source (the comparison itself is Compare_CompareClasses of TK_Kolvex).

// A set of compare states.
using TClassCompareStates = QList<TClassCompareState>;

// The font and text colour a row shows an element in, by its compare state (the font's other
// attributes stay; ccmpst_Unknown leaves both unchanged).
void CompareStateFont(TClassCompareState State, QFont& Font, QColor& Color);
// Whether a row in the state passes the display filter.
bool ComparePassesDisplay(TClassCompareDisplay Display, TClassCompareState State);
// The image of the state in the details column (property image list).
qint32 CompareStateImage(TClassCompareState State);

// The class comparison dialog: the whole comparison as a tree list, one row per element of the
// target with the source's version beside it, coloured by state; view filters, synchronise and
// delete, expand and collapse, and the details of one element. The target is changed by every
// action at once; CompareClassesDialog restores it from a backup unless the dialog ends with
// OK.
class TDlg_CompareClasses : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_CompareClasses(QWidget* owner = nullptr);
    ~TDlg_CompareClasses() override;

    TKolvexPanel* PNMain = nullptr;
    TKolvexPanel* PNView = nullptr;
    TKolvexPanel* PNBottom = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;
    QGroupBox* GBTools = nullptr;
    TKolvexSpeedButton* BTView_All = nullptr;
    TKolvexSpeedButton* BTView_AllDiffs = nullptr;
    TKolvexSpeedButton* BTView_Diffs = nullptr;
    TKolvexSpeedButton* BTView_New = nullptr;
    TKolvexSpeedButton* BTAction_SyncSelected = nullptr;
    TKolvexSpeedButton* BTAction_SyncAll = nullptr;
    TKolvexSpeedButton* BTAction_DeleteSelected = nullptr;
    TKolvexSpeedButton* BTAction_DeleteAll = nullptr;
    TKolvexSpeedButton* BTAction_Expand = nullptr;
    TKolvexSpeedButton* BTAction_Collapse = nullptr;
    TKolvexLabel* LB_SyncSelected = nullptr;
    TKolvexLabel* LB_SyncAll = nullptr;
    TKolvexLabel* LB_DeleteSelected = nullptr;
    TKolvexLabel* LB_DeleteAll = nullptr;
    TKolvexLabel* LB_Expand = nullptr;
    TKolvexLabel* LB_Collapse = nullptr;
    TKolvexLabel* LBMainTitle = nullptr;
    TKolvexLabel* LBHintTitle = nullptr;
    TKolvexLabel* LBOptions = nullptr;
    TKolvexLabel* LBActions = nullptr;
    TKolvexLabel* LBDetails = nullptr;
    TKolvexBevel* BVLine1 = nullptr;
    TKolvexBevel* BVLine2 = nullptr;

    bool FIsHelp = false;
    TKolvexCxTreeList* CompareView = nullptr;
    std::unique_ptr<TKE_DevExTreeViewHandler> CompareHandler;
    TKOwned<TKClass_KolvexCompareResult> LeftResult;
    TKOwned<TKClass_KolvexCompareResult> RightResult;
    TClassCompareDisplay ClassCompareDisplay = ccmpstd_All;
    TK_Kolvex* LeftClass = nullptr;    // the target; the caller's
    TK_Kolvex* RightClass = nullptr;   // the source; the caller's
    bool UserAction = false;
    qint32 HelpClassID = -1;

    void RunComparison();
    void ApplyDisplayFilter();
    // The elements of the rows shown now (expanded and not filtered out), top to bottom, that
    // have comparison data, are selected (when asked), are in one of the states and lie below
    // no element taken before. The list does not own them.
    QList<TK_Kolvex*> CollectElements(bool OnlySelected, const TClassCompareStates& States) const;
    void UpdateActionButtons();
    void SynchronizeElements(const QList<TK_Kolvex*>& Elements);
    bool ConfirmDeletion(qsizetype Count);
    void SyncSelectedClick();
    void SyncAllClick();
    void DeleteSelectedClick();
    void DeleteAllClick();
    void ExpandClick();
    void CollapseClick();
    void ViewButtonClick(TClassCompareDisplay Display);
    bool SelectedHasDetails() const;
    void ShowDifferenceDetails();
    void CallHelp() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The element (result node) a row shows, or none.
    static TK_Kolvex* NodeElement(const TKolvexCxTreeListNode* Node);
    // The row of the element, or none.
    TKolvexCxTreeListNode* ElementNode(const TK_Kolvex* Element) const;
    // Whether the row is shown now: not filtered out and every row above it expanded.
    bool NodeShown(const TKolvexCxTreeListNode* Node) const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FirstShow();
    void ArrangeControls();
    bool FShown = false;
    TKOwned<TK_Kolvex> FHelpLeft;    // the samples of the help illustration
    TKOwned<TK_Kolvex> FHelpRight;
};

// The properties comparison dialog: one element and its partner side by side in their frames
// (read only) with the differing properties marked, or as item lists when only the order of a
// collection's items differs; its action button offers what fits the element's state.
class TDlg_CompareProperties : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_CompareProperties(QWidget* owner = nullptr);
    ~TDlg_CompareProperties() override;

    TKolvexPanel* TopPanel = nullptr;
    TKolvexLabel* LBDest = nullptr;
    TKolvexLabel* LBSource = nullptr;
    TKolvexBevel* BVSplit = nullptr;
    TKolvexBevel* BVTopPN = nullptr;
    TKolvexPanel* PNAction = nullptr;
    TKolvexLabel* LBComment = nullptr;
    TKolvexPanel* PNProperties = nullptr;
    TKolvexPanel* PNClasses = nullptr;
    TKolvexPanel* PNLeft = nullptr;
    TKolvexPanel* PNLeftProps = nullptr;
    TKolvexPanel* PNLeftEmpty = nullptr;
    TKolvexListView* LeftCollView = nullptr;
    TKolvexPanel* PNRight = nullptr;
    TKolvexPanel* PNRightProps = nullptr;
    TKolvexPanel* PNRightEmpty = nullptr;
    TKolvexListView* RightCollView = nullptr;
    TKolvexPanel* BottomPanel = nullptr;
    TKolvexToolBarButton* BT_Action = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;

    std::unique_ptr<TKolvexFrameHandler> LeftFrameHandler;
    std::unique_ptr<TKolvexFrameHandler> RightFrameHandler;
    TKolvexTransparentPanel* TransparentPanel = nullptr;
    std::unique_ptr<TStringList> DifferentProperties;
    TK_Kolvex* LeftCompareWork = nullptr;    // not owned
    TK_Kolvex* RightCompareWork = nullptr;   // not owned
    QString ClassDescription;

    void Prepare(TK_Kolvex* AElement, TK_Kolvex* APartner, const QString& ADescription);
    void ActionClick();
    void CallHelp() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Build();
    bool FBuilt = false;
};

// Compares the target with the source and lets the user bring the target in line: dialog
// caption, main title, hint title, the titles of the target's and the source's columns and the
// help topic. True when the dialog ended with OK; otherwise a target changed by an action is
// restored from the backup taken at the start.
bool CompareClassesDialog(TK_Kolvex* ATarget, TK_Kolvex* ASource, const QString& ACaption, const QString& AMainTitle,
                          const QString& AHintTitle, const QString& ATargetTitle, const QString& ASourceTitle,
                          qint32 AHelpID);
// Shows the element (a row of the comparison) and its partner; true when the user took the
// offered action.
bool ComparePropertiesDialog(TK_Kolvex* AElement, TK_Kolvex* APartner, const QString& ADescription);
