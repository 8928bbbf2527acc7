#include "config/frames/TKFRM_InputPropertiesValues.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyValue.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <algorithm>

namespace TKFRM_InputPropertiesValues_impl {
namespace {

constexpr quint16 kMsgNoParameters = 2251;
constexpr int kTop = 10;

const TKClass_InputPropertyValue* ValueOf(const TK3PropertyFrame* frame)
{
    return frame ? dynamic_cast<const TKClass_InputPropertyValue*>(frame->GetPropertyClassObject()) : nullptr;
}

bool HiddenByDependence(const TK3PropertyFrame* frame)
{
    const TKClass_InputPropertyValue* value = ValueOf(frame);
    return value && value->DependenceUnvisible;
}

} // namespace
} // namespace TKFRM_InputPropertiesValues_impl

TKFRM_InputPropertiesValues::TKFRM_InputPropertiesValues(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_InputPropertiesValues_impl;
    SetDesignSize(420, 40);
    LBParHint = MakeFrameLabel(FramePanel(), "LBParHint", MessageText(kMsgNoParameters), 8, kTop);
    LBParHint->hide();
}

TKFRM_InputPropertiesValues::~TKFRM_InputPropertiesValues()
{
    Clear();
}

void TKFRM_InputPropertiesValues::Clear()
{
    const QList<TK3PropertyFrame*> frames = FSubFrames;
    FSubFrames.clear();
    for (TK3PropertyFrame* frame : frames) {
        if (auto* valueFrame = qobject_cast<TKFRM_InputPropertyValue*>(frame))
            valueFrame->FValueChangeNotify = {};
        delete frame;
    }
}

void TKFRM_InputPropertiesValues::SetPropertyClassObject(TK_Kolvex* AProperty,
                                                         TKolvexFrameHandler* AParentFrameHandler)
{
    using namespace TKFRM_InputPropertiesValues_impl;
    Clear();
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* set = PropertyObjectAs<TKClass_InputPropertiesValues>();
    if (!set)
        return;
    FIPVLabelLength = 0;
    int top = kTop;
    int bottom = kTop;
    TKolvexFrameClasses* registry = FrameClassRegistry();
    const QList<TKClass_InputPropertyValue*> values = set->Values();
    for (qsizetype index = 0; index < values.size(); ++index) {
        TKClass_InputPropertyValue* value = values[index];
        if (!value || !value->Visible() || value->IsProfileValue() || value->IsParameterGroupValue())
            continue;
        TK3PropertyFrameClass frameClass = registry ? registry->FindClass(value, nullptr) : nullptr;
        if (!frameClass)
            continue;
        TK3PropertyFrame* frame = MakeSubPropertyFrameOf(frameClass, FramePanel(), this,
                                                         QStringLiteral("SubFrame") + QString::number(index), 0, top);
        if (!frame)
            continue;
        frame->SetPropertyClassObject(value, AParentFrameHandler);
        FIPVLabelLength = std::max(FIPVLabelLength, frame->IPVLabelLength());
        FSubFrames.append(frame);
        bottom = std::max(bottom, frame->y() + frame->height());
        top += frame->height();
        if (auto* valueFrame = qobject_cast<TKFRM_InputPropertyValue*>(frame))
            valueFrame->FValueChangeNotify = [this](TK3PropertyFrame* changed) { SubFrameValueChanged(changed); };
    }
    LBParHint->setVisible(FSubFrames.isEmpty());
    if (set->HorizontalInputProperties())
        HorAlignInputPropertyValue(FIPVLabelLength);
    if (!FSubFrames.isEmpty())
        SetDesignSize(std::max(width(), FramePanel()->width()), bottom);
    set->CheckDependencies();
    ArrangeSubFrames();
}

void TKFRM_InputPropertiesValues::SetupEdits()
{
    TKFrameSetup setup(this);
    for (TK3PropertyFrame* frame : FSubFrames)
        frame->SetupEdits();
}

bool TKFRM_InputPropertiesValues::FrameIsValid(bool ShowErrorMessage)
{
    using namespace TKFRM_InputPropertiesValues_impl;
    for (TK3PropertyFrame* frame : FSubFrames) {
        if (HiddenByDependence(frame))
            continue;
        if (!frame->FrameIsValid(ShowErrorMessage))
            return false;
    }
    return true;
}

void TKFRM_InputPropertiesValues::SubFrameValueChanged(TK3PropertyFrame* frame)
{
    if (FValueChangeNotify)
        FValueChangeNotify(frame);
    if (auto* set = PropertyObjectAs<TKClass_InputPropertiesValues>())
        set->CheckDependencies();
    ArrangeSubFrames();
}

void TKFRM_InputPropertiesValues::ArrangeSubFrames()
{
    using namespace TKFRM_InputPropertiesValues_impl;
    int top = kTop;
    for (TK3PropertyFrame* frame : FSubFrames) {
        if (HiddenByDependence(frame)) {
            frame->hide();
            continue;
        }
        frame->move(frame->x(), top);
        frame->show();
        top += frame->height();
    }
    if (!FSubFrames.isEmpty()) {
        const int frameWidth = std::max(width(), FramePanel()->width());
        SetDesignSize(frameWidth, top + 5);
    }
    QWidget* parent = parentWidget();
    if (auto* panel = qobject_cast<TKolvexPanel*>(parent); panel && !qobject_cast<TKolvexCaptionPanel*>(parent))
        panel->resize(panel->width(), height());
    if (TK3PropertyFrame* host = ParentPropertyFrame())
        host->AdjustFrameHandlerHeight();
}

qint32 TKFRM_InputPropertiesValues::HorAlignInputPropertyValue(qint32 MaxLength)
{
    using namespace TKFRM_InputPropertiesValues_impl;
    LBParHint->hide();
    FIPVLabelLength = MaxLength;
    int widest = 0;
    for (TK3PropertyFrame* frame : FSubFrames)
        widest = std::max(widest, frame->HorAlignInputPropertyValue(MaxLength));
    int top = kTop;
    for (TK3PropertyFrame* frame : FSubFrames) {
        if (frame->isHidden() && HiddenByDependence(frame))
            continue;
        frame->move(frame->x(), top);
        top += frame->height();
    }
    SetDesignSize(std::max(widest, 1), top + 5);
    return width();
}
