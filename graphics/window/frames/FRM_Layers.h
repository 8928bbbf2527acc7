#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>

class TKClass_Graphic;
class TKClass_GraphicLayers;
class TKClass_Layer;
class TKClass_Layers;
class TKolvexCheckBox;
class TKolvexCxTreeList;
class TKolvexCxTreeListNode;
class TKolvexImage;
class TKolvexLabel;
class TKolvexSpeedButton;

// The drawing layers of a document (TKClass_GraphicLayers) as a check list: ordinary layers,
// then cross-section layers, then site-plan layers, each sorted by name. Add (270), edit (272),
// delete with their elements (271), set current and switch visibility (271), toggle printer,
// screen and quick-setting output (272), bring a layer's elements to the front (258) or back
// (259), access all layers (273). Cross-section and site-plan layers cannot be deleted, edited
// or made current here.
class TKFRM_Layers : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Layers, TK3PropertyFrame)
public:
    // The list's columns.
    enum TColumn { colName, colPrinter, colScreen, colQuickSetting, colObjects };

    explicit TKFRM_Layers(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKClass_GraphicLayers* Settings() const;
    TKClass_Layers* Layers() const;
    // The layers of the selected nodes in list order.
    QList<TKClass_Layer*> SelectedLayers() const;
    TKolvexCxTreeListNode* NodeOf(const TKClass_Layer* Layer) const;
    // The parent graphic's element list rebuilds its child nodes in the property tree.
    void RefreshObjectsTree();

    void FillList();
    void SetButtonStates();
    void AddLayer();
    void EditLayer();
    void DeleteLayers();
    void SetCurrentLayer();
    void ToggleFlag(TKClass_Layer* Layer, TColumn Column);
    void SetAdvanced(bool Advanced);
    bool IsAdvanced() const { return FIsAdvanced; }

    TKolvexCxTreeList* TreeLayers = nullptr;
    TKolvexSpeedButton* SB_Add = nullptr;
    TKolvexSpeedButton* SB_Delete = nullptr;
    TKolvexSpeedButton* SB_ActLayer = nullptr;
    TKolvexSpeedButton* SB_Rename = nullptr;
    TKolvexSpeedButton* SB_Forward = nullptr;
    TKolvexSpeedButton* SB_Backward = nullptr;
    TKolvexSpeedButton* SB_Advanced = nullptr;
    TKolvexSpeedButton* SB_NotAdvanced = nullptr;
    QList<TKolvexImage*> LegendImages;
    QList<TKolvexLabel*> LegendLabels;
    TKolvexCheckBox* CBAllLayers = nullptr;
    // The parent graphic document; none for loose layer settings.
    TKClass_Graphic* TheGraphic = nullptr;

private:
    void FillNode(TKolvexCxTreeListNode* Node, const TKClass_Layer* Layer);
    void UpdateNodeImages();
    void VisibilityChanged(TKolvexCxTreeListNode* Node);
    void Arrange(quint16 Code);
    void SelectLayer(const TKClass_Layer* Layer);
    QPoint PopupPosOf(const QWidget* Button) const;

    bool FIsAdvanced = false;
};
