#include "graphics/window/frames/FRM_MultiSelection.h"

#include "graphics/window/frames/FRM_OtherLayer.h"
#include "graphics/window/frames/FRM_ZReihenfolge.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_MultiSelection::TKFRM_MultiSelection(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    constexpr int kWidth = 360;
    SetDesignSize(kWidth, 10);
    SubFrameLayer = static_cast<TKFRM_OtherLayer*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_OtherLayer>(), FramePanel(), this, QStringLiteral("SubFrameLayer"), 0, 0));
    const int bevelTop = SubFrameLayer->height() + 2;
    Separator = new TKolvexBevel(FramePanel());
    Separator->setObjectName(QStringLiteral("Separator"));
    Separator->PlaceComponent(FramePanel(), 8, bevelTop, kWidth - 16, 2, TKolvexBevel::bsTopLine,
                              TKolvexBevel::bsLowered, false);
    SubFrameZReihe = static_cast<TKFRM_ZReihenfolge*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_ZReihenfolge>(), FramePanel(), this, QStringLiteral("SubFrameZReihe"), 0, bevelTop + 4));
    SetDesignSize(kWidth, SubFrameZReihe->y() + SubFrameZReihe->height());
}

void TKFRM_MultiSelection::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameLayer->SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameZReihe->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_MultiSelection::SetupEdits()
{
    TKFrameSetup setup(this);
    SubFrameLayer->SetupEdits();
    SubFrameZReihe->SetupEdits();
}
