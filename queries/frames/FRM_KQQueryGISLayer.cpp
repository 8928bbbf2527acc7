/*
 * Offers the choice of the result type for a query and stores it directly in the query object.
 * SetupEdits checks the button that matches the object, and the toggled handlers write a new
 * choice back unless FInSetup is set or no query is shown. Unlike the larger query frame, the
 * handler ends after the setter without calling PropertyChange.
 */
#include "queries/frames/FRM_KQQueryGISLayer.h"

#include "core/messages/MessageText.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <utility>

TKFRM_KQQueryGISLayer::TKFRM_KQQueryGISLayer(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 78);
    GBResultType = new TKolvexGroupBox(FramePanel());
    GBResultType->setObjectName(QStringLiteral("GBResultType"));
    GBResultType->setTitle(MessageText(3476));
    GBResultType->setGeometry(8, 8, 344, 62);
    SetPropertyTag(GBResultType, TKClass_KQQuery::PropQueryResultType);
    RBObjects = MakeFrameRadioButton(GBResultType, "RBObjects", MessageText(2330), 8, 18, 320);
    RBMesPoints = MakeFrameRadioButton(GBResultType, "RBMesPoints", MessageText(6593), 8, 38, 320);
    MakeFrameButtonGroup(this, {RBObjects, RBMesPoints});
    for (const auto& [button, type] : {std::pair{RBObjects, kqqrt_loc}, std::pair{RBMesPoints, kqqrt_mes}}) {
        const TKQ_QueryResultType value = type;
        connect(button, &QAbstractButton::toggled, this, [this, value](bool checked) {
            auto* query = PropertyObjectAs<TKClass_KQQuery>();
            // The button that goes off also emits toggled; only the one that goes on carries the
            // new value.
            if (FInSetup || !query || !checked)
                return;
            query->SetQueryResultType(value);
        });
    }
}

void TKFRM_KQQueryGISLayer::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* query = PropertyObjectAs<TKClass_KQQuery>();
    if (!query)
        return;
    RBObjects->setChecked(query->GetQueryResultType() == kqqrt_loc);
    RBMesPoints->setChecked(query->GetQueryResultType() == kqqrt_mes);
}
