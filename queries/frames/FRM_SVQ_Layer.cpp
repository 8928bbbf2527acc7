/*
 * Edits a layer definition's name and formula and shows what the formula can refer to. SetupEdits
 * loads both texts from the layer, then fills the condition list and the field tree from the
 * owning layer query. Typing stores the trimmed formula in the layer at once, and CheckFormula
 * passes that stored text to the query, which knows the syntax. Without an owning query the name
 * and formula can still be edited, but the lists have no source and the check is disabled.
 */
#include "queries/frames/FRM_SVQ_Layer.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_SVQ_Layer_impl {
namespace {

constexpr int kGlyphCheck = 40;

} // namespace
} // namespace FRM_SVQ_Layer_impl

TKFRM_SVQ_Layer::TKFRM_SVQ_Layer(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 420);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(1087), 8, 12);
    EDName = MakeSVQNameEdit(this, FramePanel(), TKClass_SVQ_Layer::PropLayerName, 100, 8, 252);
    LBFormula = MakeFrameLabel(FramePanel(), "LBFormula", MessageText(4088), 8, 38);
    MEFormula = new TKolvexMemo(FramePanel());
    MEFormula->setObjectName(QStringLiteral("MEFormula"));
    MEFormula->setGeometry(8, 56, 318, 60);
    SetPropertyTag(MEFormula, TKClass_SVQ_Layer::PropLayerDef);
    // Each text change is stored at once, which CheckFormula relies on: it reads the formula from
    // the layer and not from the memo.
    connect(MEFormula, &QPlainTextEdit::textChanged, this, [this] {
        auto* layer = PropertyObjectAs<TKClass_SVQ_Layer>();
        if (FInSetup || !layer)
            return;
        layer->SetLayerDef(TrimText(MEFormula->toPlainText()));
    });
    MakeFrameSpeedButtons(FramePanel(), 330, 56, {{&SBCheck, "SBCheck", 1635, FRM_SVQ_Layer_impl::kGlyphCheck}});
    connect(SBCheck, &QToolButton::clicked, this, &TKFRM_SVQ_Layer::CheckFormula);
    LVClausels = MakeSVQDefinitionList(FramePanel(), "LVClausels", MessageText(4085), 8, 124, 344, 120);
    LBFields = MakeFrameLabel(FramePanel(), "LBFields", MessageText(1947), 8, 252);
    TVFields = new TKolvexTreeView(FramePanel());
    TVFields->setObjectName(QStringLiteral("TVFields"));
    TVFields->setHeaderHidden(true);
    TVFields->setGeometry(8, 270, 344, 142);
    // The parameter goes into the memo, not the layer; the memo's textChanged handler then stores
    // the changed formula like typed text.
    connect(TVFields, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!FInSetup && PropertyObjectAs<TKClass_SVQ_Layer>())
            TVFields->AddSelectedMacroParameter(MEFormula);
    });
}

void TKFRM_SVQ_Layer::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* layer = PropertyObjectAs<TKClass_SVQ_Layer>();
    if (!layer)
        return;
    EDName->SetText(layer->LayerName());
    MEFormula->setPlainText(layer->LayerDef());
    TKClass_SVQ_LayerQuery* query = OwningLayerQuery(layer);
    FillSVQDefinitionList(LVClausels, query ? query->Definitions()->Clausels() : nullptr,
                          TKClass_SVQ_Clausel::PropClauselID);
    // Clearing comes before the test for a query, so the fields of an earlier object do not remain
    // when this layer has none.
    TVFields->clear();
    if (query) {
        // The query fills a temporary tree model, which is then transferred to the widget. The
        // model belongs to this block and is not needed after the transfer.
        TKOwned<TKClass_KolvexTree> fields = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        query->FillFieldTreeView(*fields);
        fields->ItemsToTreeView(TVFields, false);
    }
    SBCheck->setEnabled(query != nullptr);
}

void TKFRM_SVQ_Layer::CheckFormula()
{
    auto* layer = PropertyObjectAs<TKClass_SVQ_Layer>();
    TKClass_SVQ_LayerQuery* query = OwningLayerQuery(layer);
    if (!layer || !query)
        return;
    // An empty message means that the formula is valid; any other text is the query's description
    // of the error and is shown as a warning.
    const QString message = query->GetLayerDefSyntaxMsg(layer->LayerDef());
    if (message.isEmpty())
        KolvexInteraction().Inform(MessageText(1642), MessageText(1635), mtInformation);
    else
        KolvexInteraction().Inform(message, MessageText(1635), mtWarning);
}
