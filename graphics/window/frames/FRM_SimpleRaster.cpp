/*
 * Offers bitmap patterns in a grid and uses the chosen position directly as the number of main
 * sign 1, with no registry translating between them.
 */
#include "graphics/window/frames/FRM_SimpleRaster.h"

#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/frames/SignBox.h"

#include <algorithm>

TKFRM_SimpleRaster::TKFRM_SimpleRaster(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    TheSignBox = new TSignBox(FramePanel());
    TheSignBox->setObjectName(QStringLiteral("TheSignBox"));
    TheSignBox->setGeometry(8, 0, 304, 150);
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetShowNames(true);
    TheSignBox->SetSgnStyle(sbsBitMap);
    SetDesignSize(320, 152);
    connect(TheSignBox, &TSignBox::SgnChange, this, [this] {
        Edit<TKClass_MergedSign>(201, [&](TKClass_MergedSign& sign) {
            // Negative positions are raised to 0 before the cast, which would otherwise turn -1
            // into 65535.
            sign.MainSign(1)->SetNumber(quint16(std::max(0, TheSignBox->SgnIndex())));
        });
    });
}

void TKFRM_SimpleRaster::FillEdits()
{
    const auto* sign = PropertyObjectAs<TKClass_MergedSign>();
    // Without a sign the box shows position 0.
    TheSignBox->SetSgnIndex(sign ? sign->MainSign(1)->Number() : 0);
}

void TKFRM_SimpleRaster::FillHelpValues()
{
    TheSignBox->SetSgnIndex(0);
}
