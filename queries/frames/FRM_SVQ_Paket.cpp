#include "queries/frames/FRM_SVQ_Paket.h"

#include "core/messages/MessageText.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_SVQ_Paket::TKFRM_SVQ_Paket(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 300);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeSVQNameEdit(this, FramePanel(), TKClass_SVQ_Paket::PropPaketName, 100, 8, 252);
    GBLayers = MakeSVQGroupBox(FramePanel(), "GBLayers", MessageText(4462), 8, 36, 344, 52);
    EDLayers = MakeSVQIDEdit(this, GBLayers, "EDLayers", 8, 22, 328, [this]() -> TKClass_IDList* {
        auto* paket = PropertyObjectAs<TKClass_SVQ_Paket>();
        return paket ? paket->LayerList() : nullptr;
    });
    SetPropertyTag(EDLayers, TKClass_SVQ_Paket::ObjLayerList);
    LVLayers = MakeSVQDefinitionList(FramePanel(), "LVLayers", MessageText(4089), 8, 96, 344, 196);
}

void TKFRM_SVQ_Paket::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* paket = PropertyObjectAs<TKClass_SVQ_Paket>();
    if (!paket)
        return;
    EDName->SetText(paket->PaketName());
    EDLayers->SetText(SVQIDListText(paket->LayerList()));
    TKClass_SVQ_LayerQuery* query = OwningLayerQuery(paket);
    FillSVQDefinitionList(LVLayers, query ? query->Definitions()->Layers() : nullptr, TKClass_SVQ_Layer::PropLayerID);
}

void TKFRM_SVQ_Paket::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(MessageText(4546) + QStringLiteral(" 1"));
    EDLayers->SetText(QStringLiteral("2,3"));
}
