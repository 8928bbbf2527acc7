#include "foundation/frames/TKFRM_PendraO_ModelNorm.h"

#include "config/TK_InputPropertyValue.h"
#include "foundation/TK_PendraO_ModelNorm.h"

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_ModelNorm_impl {
constexpr int kModelNormInputTop = 10;
constexpr int kModelNormWidth = 420;
} // namespace TKFRM_PendraO_ModelNorm_impl

using namespace TKFRM_PendraO_ModelNorm_impl;

TKFRM_PendraO_ModelNorm::TKFRM_PendraO_ModelNorm(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kModelNormWidth, 40);
}

void TKFRM_PendraO_ModelNorm::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* modelNorm = PropertyObjectAs<TKClass_PendraO_ModelNorm>();
    if (!InputFrame) {
        InputFrame = static_cast<TKFRM_InputPropertyValue*>(MakeSubPropertyFrameOf(
            FrameClassOf<TKFRM_InputPropertyValue>(), FramePanel(), this, u"InputFrame"_s, 0, kModelNormInputTop));
        InputFrame->FValueChangeNotify = [this](TK3PropertyFrame*) {
            if (ModelChangeNotify)
                ModelChangeNotify(this);
        };
    }
    if (modelNorm)
        modelNorm->PrepareInputModelNorm();
    InputFrame->SetPropertyClassObject(modelNorm ? modelNorm->InputModelNorm() : nullptr, AParentFrameHandler);
    SetIPVLabelLength(InputFrame->IPVLabelLength());
    SetIPVInputStartLeft(InputFrame->IPVInputStartLeft());
    FitToInput();
}

void TKFRM_PendraO_ModelNorm::SetupEdits()
{
    TKFrameSetup setup(this);
    if (InputFrame) {
        InputFrame->SetupEdits();
        FitToInput();
    }
}

bool TKFRM_PendraO_ModelNorm::FrameIsValid(bool ShowErrorMessage)
{
    return !InputFrame || InputFrame->FrameIsValid(ShowErrorMessage);
}

void TKFRM_PendraO_ModelNorm::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    if (InputFrame)
        InputFrame->SetFrameEditMode(EditMode);
}

qint32 TKFRM_PendraO_ModelNorm::HorAlignInputPropertyValue(qint32 MaxLength)
{
    if (!InputFrame)
        return 0;
    const qint32 width = InputFrame->HorAlignInputPropertyValue(MaxLength);
    SetIPVLabelLength(InputFrame->IPVLabelLength());
    SetIPVInputStartLeft(InputFrame->IPVInputStartLeft());
    return width;
}

void TKFRM_PendraO_ModelNorm::FitToInput()
{
    SetDesignSize(kModelNormWidth, kModelNormInputTop + InputFrame->height());
}
