#pragma once

// Choosing a layout of a layout list: the list as the root of a tree of its reports, groups and
// all layouts, with a preview of the chosen layout or the thumbnails of a folder's content.
// The dialog owns a private layout overview and its settings; they remember the last layout
// chosen for a single layout list.

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

#include <memory>

class QLabel;
class TKClass_LayoutList;
class TKClass_QVLayout;
class TKClass_QVLayoutFolder;
class TKClass_QVLayouts;
class TKClass_QVLayoutsConfig;
class TKE_ComCtrlTreeViewHandler;
class TKL_GraphicPaintBox;
class TKolvexButton;
class TKolvexPanel;
class TKolvexTreeNode;
class TKolvexTreeView;
class TQV_ThumbView;

class TDlg_Grf_SelectLayoutFromLayoutList : public TKolvexDlgForm {
    Q_OBJECT
public:
    static constexpr int ThumbSize = 240;

    explicit TDlg_Grf_SelectLayoutFromLayoutList(QWidget* owner = nullptr);
    ~TDlg_Grf_SelectLayoutFromLayoutList() override;

    QLabel* LBLayoutList = nullptr;
    TKolvexTreeView* LLTV = nullptr;
    TKolvexPanel* RightPanel = nullptr;
    TQV_ThumbView* ThumbView = nullptr;
    TKL_GraphicPaintBox* PreviewBox = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;

    // The list shown; not owned. Set before the dialog shows.
    TKClass_LayoutList* LayoutList = nullptr;
    // The result of OK.
    qint32 LListID = -1;
    qint32 ReportIdx = -1;

    TKClass_QVLayouts* QVLayouts() const { return FQVLayouts.get(); }
    TKClass_QVLayoutsConfig* QVLayoutsConfig() const;
    TKClass_QVLayoutFolder* RootFolder() const { return FRoot; }
    // The layout of the selected tree node; none when another node or none is selected.
    TKClass_QVLayout* SelectedLayout() const;

    // The first activation: the list's name, the settings of a single layout list restored,
    // the list as the tree's root, expanded, with the last chosen layout selected, else the
    // folder.
    void Activate();
    // The tree node shows the object (none: no node).
    void NodeSelected(TK_Kolvex* Object);
    // Confirms the selected quick-view layout; nothing without one.
    void ConfirmSelection();
    // A double click on the thumbnail of the object: its tree node selected, and confirmed when
    // it is a quick-view layout.
    void ThumbDoubleClicked(TK_Kolvex* Object);

    void SetControlResources() override;
    void CallHelp() override;

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;

private:
    TKolvexTreeNode* NodeOf(const TK_Kolvex* Object) const;

    TKOwned<TKClass_QVLayouts> FQVLayouts;
    std::unique_ptr<TKE_ComCtrlTreeViewHandler> FTreeHandler;
    TKClass_QVLayoutFolder* FRoot = nullptr;
    // The list's "All layouts" folder of the program's overview, given back when the dialog
    // ends.
    TK_Kolvex* FListAllFolder = nullptr;
    bool FActivated = false;
};

// The dialog with its top left corner at Pos; true on OK with LListID the chosen layout's id
// and ReportIdx the index of the report whose folder holds it (-1 outside a report folder).
bool ShowLayoutSelectionDialog(TKClass_LayoutList* LayoutList, qint32& LListID, qint32& ReportIdx, const QPoint& Pos);
