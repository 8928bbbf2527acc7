#include "queries/frames/FRM_SVQ_Stockwerk.h"

#include "core/messages/MessageText.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/layer/QueriesLayerClassIDs.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_SVQ_Stockwerk_impl {
namespace {

QString panelText(quint16 First, quint16 Second, quint16 Third)
{
    return MessageText(First) + QStringLiteral("\n\n") + MessageText(Second) + QStringLiteral("\n\n") +
           MessageText(Third);
}

} // namespace
} // namespace FRM_SVQ_Stockwerk_impl

TKFRM_SVQ_Stockwerk::TKFRM_SVQ_Stockwerk(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 168);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    GBStock = MakeSVQGroupBox(FramePanel(), "GBStock", QString(), 8, 8, 344, 154);
    LBStock = MakeFrameLabel(GBStock, "LBStock", FRM_SVQ_Stockwerk_impl::panelText(4485, 4519, 4486), 8, 12);
    LBStock->setWordWrap(true);
    LBStock->setGeometry(8, 12, 328, 104);
    EDStock = MakeSVQIDEdit(this, GBStock, "EDStock", 8, 124, 328, [this]() -> TKClass_IDList* {
        auto* stock = PropertyObjectAs<TKClass_SVQ_Stockwerk>();
        return stock ? stock->StockNrList() : nullptr;
    });
    SetPropertyTag(EDStock, TKClass_SVQ_Stockwerk::ObjStockNrList);
}

void TKFRM_SVQ_Stockwerk::SetupEdits()
{
    using namespace FRM_SVQ_Stockwerk_impl;
    TKFrameSetup setup(this);
    const auto* stock = PropertyObjectAs<TKClass_SVQ_Stockwerk>();
    if (!stock)
        return;
    const bool sequence = stock->GetParentClass(SVQFolgeClassID) != nullptr;
    LBStock->setText(sequence ? panelText(4553, 4554, 4555) : panelText(4485, 4519, 4486));
    EDStock->SetText(SVQIDListText(stock->StockNrList()));
}
