#include "foundation/frames/TKFRM_PendraO_ModelNorms.h"

#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/frames/TKFRM_PendraO_ModelNorm.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_ModelNorms_impl {
constexpr int kModelNormsFirstTop = 5;
constexpr int kModelNormsWidth = 420;
} // namespace TKFRM_PendraO_ModelNorms_impl

using namespace TKFRM_PendraO_ModelNorms_impl;

TKFRM_PendraO_ModelNorms::TKFRM_PendraO_ModelNorms(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetAutoClassValid(true);
    SetDesignSize(kModelNormsWidth, kModelNormsFirstTop);
}

void TKFRM_PendraO_ModelNorms::Clear()
{
    for (TKFRM_PendraO_ModelNorm* frame : SubFrames)
        delete frame;
    SubFrames.clear();
    SetIPVLabelLength(0);
}

void TKFRM_PendraO_ModelNorms::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    Clear();
    const auto* modelNorms = PropertyObjectAs<TKClass_PendraO_ModelNorms>();
    for (qsizetype i = 0; modelNorms && i < modelNorms->Count(); ++i) {
        auto* frame = static_cast<TKFRM_PendraO_ModelNorm*>(MakeSubPropertyFrameOf(
            FrameClassOf<TKFRM_PendraO_ModelNorm>(), FramePanel(), this, u"ModelNorm"_s + QString::number(i), 0, 0));
        frame->ModelChangeNotify = [this](TK3PropertyFrame*) {
            if (FModelsChangeNotify)
                FModelsChangeNotify(this);
        };
        frame->SetPropertyClassObject(modelNorms->ModelNorm(i), AParentFrameHandler);
        SetIPVLabelLength(std::max(IPVLabelLength(), frame->IPVLabelLength()));
        SetIPVInputStartLeft(std::max(IPVInputStartLeft(), frame->IPVInputStartLeft()));
        SubFrames.append(frame);
    }
    Stack();
}

void TKFRM_PendraO_ModelNorms::SetupEdits()
{
    TKFrameSetup setup(this);
    for (TKFRM_PendraO_ModelNorm* frame : SubFrames)
        frame->SetupEdits();
    Stack();
}

void TKFRM_PendraO_ModelNorms::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    for (TKFRM_PendraO_ModelNorm* frame : SubFrames)
        frame->SetFrameEditMode(EditMode);
}

qint32 TKFRM_PendraO_ModelNorms::HorAlignInputPropertyValue(qint32 MaxLength)
{
    qint32 width = 0;
    for (TKFRM_PendraO_ModelNorm* frame : SubFrames) {
        width = std::max(width, frame->HorAlignInputPropertyValue(MaxLength));
        SetIPVInputStartLeft(std::max(IPVInputStartLeft(), frame->IPVInputStartLeft()));
    }
    return width;
}

void TKFRM_PendraO_ModelNorms::Stack()
{
    int top = kModelNormsFirstTop;
    for (TKFRM_PendraO_ModelNorm* frame : SubFrames) {
        frame->move(0, top);
        top += frame->height();
    }
    SetDesignSize(kModelNormsWidth, top);
}
