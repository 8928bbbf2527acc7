#include "graphics/logs/frames/TKFRM_LogSubLayersBISWENParams.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_LogSubLayersBISWENParams_impl {
namespace {

constexpr quint16 kChangePicture = 203;

} // namespace
} // namespace TKFRM_LogSubLayersBISWENParams_impl

TKFRM_LogSubLayersBISWENParams::TKFRM_LogSubLayersBISWENParams(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogSubLayersBISWENParams_impl;
    using TParams = TKClass_SubLayersBISWENParams;
    LBRestriction = MakeFrameLabel(FramePanel(), "LBRestriction", GetResMessageColon(3215), 8, 8);
    LBAnzahl = MakeFrameLabel(FramePanel(), "LBAnzahl", GetResMessageColon(3212), 16, 33);
    EDAnzahl = MakeSpin("EDAnzahl", 230, 30, 60, 2, 20);
    LBMenge = MakeFrameLabel(FramePanel(), "LBMenge", GetResMessageColon(3213), 16, 58);
    EDMenge = MakeSpin("EDMenge", 230, 55, 60, 1, 100);
    MakeFrameLabel(FramePanel(), "LBPercent", QStringLiteral("%"), 296, 58);
    LBHeight = MakeFrameLabel(FramePanel(), "LBHeight", GetResMessageColon(3214), 16, 83);
    EDHeight = MakeSpin("EDHeight", 230, 80, 60, 5, 100);
    MakeFrameLabel(FramePanel(), "LBMM", QStringLiteral("mm"), 296, 83);
    SetPropertyTag(EDAnzahl, TParams::PropMaxAnzahl);
    SetPropertyTag(EDMenge, TParams::PropMinProzent);
    SetPropertyTag(EDHeight, TParams::PropMinBlockHeight);
    connect(EDAnzahl, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EDAnzahl))
            Edit<TParams>(kChangePicture, [&](TParams& params) { params.SetMaxAnzahl(quint8(*value)); });
    });
    connect(EDMenge, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EDMenge))
            Edit<TParams>(kChangePicture, [&](TParams& params) { params.SetMinProzent(quint8(*value)); });
    });
    connect(EDHeight, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EDHeight))
            Edit<TParams>(kChangePicture, [&](TParams& params) {
                params.SetMinBlockHeight(quint16(kFrameUnitTenthsMM.Stored(*value)));
            });
    });
    SetDesignSize(330, 109);
}

void TKFRM_LogSubLayersBISWENParams::FillEdits()
{
    const auto* params = PropertyObjectAs<TKClass_SubLayersBISWENParams>();
    if (!params)
        return;
    EDAnzahl->SetValue(params->MaxAnzahl());
    EDMenge->SetValue(params->MinProzent());
    EDHeight->SetValue(double(kFrameUnitTenthsMM.ShownWhole(params->MinBlockHeight())));
}

void TKFRM_LogSubLayersBISWENParams::FillHelpValues()
{
    EDAnzahl->SetValue(3);
    EDMenge->SetValue(10);
    EDHeight->SetValue(20);
}
