/*
 * Edits which layers a search covers and what it demands of their sub-layers. SetupEdits loads
 * three radio choices and two id lists from the TKClass_SVQ_LayerSearch object and lists the
 * query's layers below them. The radio handlers write the chosen enum value back; those of Search
 * and Sub also call UpdateEnabled, since the other controls depend on these two choices. Disabling
 * a control leaves its stored value alone, so an earlier setting is there again when the choice is
 * switched back.
 */
#include "queries/frames/FRM_SVQ_LayerSearch.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

TKFRM_SVQ_LayerSearch::TKFRM_SVQ_LayerSearch(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 520);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    GBSearch = MakeSVQGroupBox(FramePanel(), "GBSearch", MessageText(4366), 8, 8, 344, 94);
    RBEgal = MakeFrameRadioButton(GBSearch, "RBEgal", MessageText(4408), 8, 20, 328);
    RBMainOnly = MakeFrameRadioButton(GBSearch, "RBMainOnly", MessageText(4369), 8, 44, 328);
    RBSubOnly = MakeFrameRadioButton(GBSearch, "RBSubOnly", MessageText(4368), 8, 68, 328);
    // The buttons stand for their named values: the order on screen is not that of the ordinals.
    Search = MakeSVQChoice(this, TKClass_SVQ_LayerSearch::PropLayerSearch,
                           {{RBEgal, qls_egal}, {RBMainOnly, qls_mainonly}, {RBSubOnly, qls_subonly}},
                           [this](int value) {
                               auto* search = PropertyObjectAs<TKClass_SVQ_LayerSearch>();
                               if (FInSetup || !search)
                                   return;
                               search->SetLayerSearch(TSVQ_LayerSearch(value));
                               UpdateEnabled();
                           });

    GBSub = MakeSVQGroupBox(FramePanel(), "GBSub", MessageText(4370), 8, 108, 344, 270);
    RBSubEgal = MakeFrameRadioButton(GBSub, "RBSubEgal", MessageText(4371), 8, 20, 328);
    RBSubOhne = MakeFrameRadioButton(GBSub, "RBSubOhne", MessageText(4372), 8, 44, 328);
    RBSubCan = MakeFrameRadioButton(GBSub, "RBSubCan", MessageText(4373), 8, 68, 328);
    RBSubMust = MakeFrameRadioButton(GBSub, "RBSubMust", MessageText(4374), 8, 92, 328);
    Sub = MakeSVQChoice(this, TKClass_SVQ_LayerSearch::PropLayerSub,
                        {{RBSubEgal, qsu_egal}, {RBSubOhne, qsu_ohne}, {RBSubCan, qsu_can}, {RBSubMust, qsu_must}},
                        [this](int value) {
                            auto* search = PropertyObjectAs<TKClass_SVQ_LayerSearch>();
                            if (FInSetup || !search)
                                return;
                            search->SetLayerSub(TSVQ_LayerSub(value));
                            UpdateEnabled();
                        });
    GBSubMust = MakeSVQGroupBox(GBSub, "GBSubMust", MessageText(4367), 8, 118, 328, 50);
    // The edit gets a function instead of a list because the frame's object is not fixed when the
    // constructor runs. Each call looks up the current object and gives null if there is none.
    EDSubMust = MakeSVQIDEdit(this, GBSubMust, "EDSubMust", 8, 20, 312, [this]() -> TKClass_IDList* {
        auto* search = PropertyObjectAs<TKClass_SVQ_LayerSearch>();
        return search ? search->LayerSubMust() : nullptr;
    });
    SetPropertyTag(EDSubMust, TKClass_SVQ_LayerSearch::ObjLayerSubMust);
    GBSubOE = MakeSVQGroupBox(GBSub, "GBSubOE", MessageText(4375), 8, 174, 328, 90);
    RBOnly = MakeFrameRadioButton(GBSubOE, "RBOnly", MessageText(4376), 8, 20, 312);
    RBExcl = MakeFrameRadioButton(GBSubOE, "RBExcl", MessageText(4377), 8, 42, 312);
    // This choice does not affect which controls are enabled, so its handler only stores the value
    // and needs no UpdateEnabled.
    OnlyExcl = MakeSVQChoice(this, TKClass_SVQ_LayerSearch::PropLayerSubOE,
                             {{RBOnly, qsu_only}, {RBExcl, qsu_excl}}, [this](int value) {
        auto* search = PropertyObjectAs<TKClass_SVQ_LayerSearch>();
        if (FInSetup || !search)
            return;
        search->SetLayerSubOE(TSVQ_LayerSubOnlyExcl(value));
    });
    EDSubOEDef = MakeSVQIDEdit(this, GBSubOE, "EDSubOEDef", 8, 64, 312, [this]() -> TKClass_IDList* {
        auto* search = PropertyObjectAs<TKClass_SVQ_LayerSearch>();
        return search ? search->LayerSubOEDef() : nullptr;
    });
    SetPropertyTag(EDSubOEDef, TKClass_SVQ_LayerSearch::ObjLayerSubOEDef);
    LVLayers = MakeSVQDefinitionList(FramePanel(), "LVLayers", MessageText(4089), 8, 384, 344, 128);
}

// Derives the enabled state from the checked buttons alone, so the buttons must be set before the
// call. It can be repeated at will, as it changes no stored value.
void TKFRM_SVQ_LayerSearch::UpdateEnabled()
{
    // Qt disables child widgets along with their parent, so this line also covers the two inner
    // boxes. With qls_subonly and qsu_must, ids is true below, yet both boxes stay disabled; once
    // Search changes to qls_egal they become usable again.
    GBSub->setEnabled(Search->checkedId() != qls_subonly);
    const int sub = Sub->checkedId();
    // The id lists count only for qsu_can and qsu_must. With the other two values, or with no
    // button checked (id -1), both inner boxes are disabled.
    const bool ids = sub == qsu_can || sub == qsu_must;
    GBSubMust->setEnabled(ids);
    GBSubOE->setEnabled(ids);
}

void TKFRM_SVQ_LayerSearch::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* search = PropertyObjectAs<TKClass_SVQ_LayerSearch>();
    if (!search)
        return;
    SetSVQChoice(Search, search->LayerSearch());
    SetSVQChoice(Sub, search->LayerSub());
    // The id lists are shown as text, and the edits fetch the lists themselves through the
    // functions given to them in the constructor.
    EDSubMust->SetText(SVQIDListText(search->LayerSubMust()));
    SetSVQChoice(OnlyExcl, search->LayerSubOE());
    EDSubOEDef->SetText(SVQIDListText(search->LayerSubOEDef()));
    TKClass_SVQ_LayerQuery* query = OwningLayerQuery(search);
    FillSVQDefinitionList(LVLayers, query ? query->Definitions()->Layers() : nullptr, TKClass_SVQ_Layer::PropLayerID);
    // The radio handlers return early during setup and so do not update the panels; this call does
    // it once all choices are loaded.
    UpdateEnabled();
}

void TKFRM_SVQ_LayerSearch::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // These two choices are enough for the help display: qsu_egal disables both inner boxes, so
    // the only/excluded choice and the id edits are left as they are.
    SetSVQChoice(Search, qls_egal);
    SetSVQChoice(Sub, qsu_egal);
    UpdateEnabled();
}
