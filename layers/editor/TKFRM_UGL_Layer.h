/*
 * Declares the property frame that serves main layers and sub-layers with one set of controls. The
 * public pointers are created by the constructor as children of the frame's panels, so Qt's parent
 * ownership frees them. The private accessors resolve the current object anew on each call, and
 * the handlers work through them without caching the layer.
 */
#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_UGL_Description;
class TKClass_UGL_Layer;
class TKClass_UGL_LayerData;
class TKClass_UGL_SubLayer;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexDictEdit;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The editor of a main layer or a sub-layer of a configurable layer description: depths,
// interbedding, the description text and, for sub-layers, the graphic options.
class TKFRM_UGL_Layer : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UGL_Layer, TK3PropertyFrame)
public:
    explicit TKFRM_UGL_Layer(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    // The description needs a valid interbedding code (5864).
    bool FrameIsValid(bool ShowErrorMessage) override;

    // Shown for sub-layers only; a main layer has no choice between a single depth and a range.
    TKolvexPanel* PNDepthKind = nullptr;
    TKolvexRadioButton* RBAt = nullptr;
    TKolvexRadioButton* RBFromTo = nullptr;
    TKolvexPanel* PNTop = nullptr;
    TKolvexLabel* LBFrom = nullptr;
    TKolvexSpinEdit* EDOK = nullptr;
    TKolvexLabel* LBm1 = nullptr;
    TKolvexPanel* PNBottom = nullptr;
    TKolvexLabel* LBTo = nullptr;
    TKolvexSpinEdit* EDUK = nullptr;
    TKolvexLabel* LBm2 = nullptr;
    TKolvexPanel* PNGroundUnit = nullptr;
    TKolvexLabel* LBGUnit = nullptr;
    TKolvexEdit* EDGroundUnit = nullptr;
    TKolvexLabel* LB3 = nullptr;
    // Commits on editingFinished or after a dictionary choice, not on every keystroke like the
    // depth edits.
    TKolvexDictEdit* EDInter = nullptr;
    TKolvexPanel* PNSubOptions = nullptr;
    TKolvexCheckBox* CBPlotToGraphic = nullptr;
    TKolvexCheckBox* CBTransparentGraphic = nullptr;
    TKolvexLabel* LBAuto = nullptr;
    TKolvexButton* BTDesc = nullptr;
    TKolvexButton* BTUser = nullptr;
    TKolvexButton* BTXML = nullptr;
    TKolvexMemo* MDescription = nullptr;

    // Set again with each property object and null when that is neither a layer nor a sub-layer;
    // SetupEdits and EDUKChange then do nothing.
    TKClass_UGL_LayerData* ParentLayerData = nullptr;   // not owned
    // Follows the type of the object and steers LayoutDepthPanels, so it must be updated before
    // that call.
    bool IsMainLayer = false;

private:
    TKClass_UGL_Layer* Layer() const;
    TKClass_UGL_SubLayer* SubLayer() const;
    TKClass_UGL_Description* Description() const;
    bool IsSampleLayer() const;
    bool MustCalcDescription() const;
    // Does nothing when no layer or sub-layer is set.
    void SetMustCalcDescription(bool value);
    QString DescriptionText() const;
    void LayoutDepthPanels();
    void RefreshStatus();
    void Recalculate();

    void DepthKindClick();
    void EDOKChange();
    void EDUKChange();
    void EDInterCommit();
    bool EDInterQueryDict();
    void MDescriptionChange();
    void BTDescClick();
    void BTUserClick();
    void BTXMLClick();
};
