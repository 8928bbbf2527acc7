#include "graphics/siteplans/frames/FRM_SitePlanSymbolParams.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

TKFRM_SitePlanSymbolParams::TKFRM_SitePlanSymbolParams(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using P = TKClass_SitePlanSymbolParams;
    CBColFromS = MakeFrameCheckBox(FramePanel(), "CBColFromS", MessageText(1463), 8, 8, 300);
    SetPropertyTag(CBColFromS, P::PropOutlineFillColor);
    SubFrameLine = AddSubFrame(FrameClassOf<TKFRM_BasicLineHorz>(), QStringLiteral("SubFrameLine"), 0,
                               CBColFromS->y() + CBColFromS->height() + 6, [](TK_Kolvex* o) -> TK_Kolvex* {
                                   auto* params = dynamic_cast<P*>(o);
                                   return params ? params->Line() : nullptr;
                               });
    SetDesignSize(std::max(320, SubFrameLine ? SubFrameLine->width() : 0),
                  SubFrameLine ? SubFrameLine->BottomEnd() + 4 : 40);
    connect(CBColFromS, &QAbstractButton::clicked, this,
            [this](bool checked) { Edit<P>(201, [&](P& p) { p.SetOutlineFillColor(checked); }); });
}

void TKFRM_SitePlanSymbolParams::FillEdits()
{
    if (const auto* params = PropertyObjectAs<TKClass_SitePlanSymbolParams>())
        CBColFromS->setChecked(params->OutlineFillColor());
}
