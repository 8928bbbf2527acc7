/*
 * Edits two limits, a count and a height, each in a spin field whose textChanged slot writes to
 * the parameter object. A slot writes only when TypedValue yields a number. The count is stored as
 * shown, while the height is converted by kFrameUnitTenthsMM in both directions, with Stored on
 * writing and ShownWhole on filling.
 */
#include "graphics/logs/frames/TKFRM_SubLayersK1InterbeddingParams.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_SubLayersK1InterbeddingParams_impl {
namespace {

constexpr quint16 kChangePicture = 203;

} // namespace
} // namespace TKFRM_SubLayersK1InterbeddingParams_impl

TKFRM_SubLayersK1InterbeddingParams::TKFRM_SubLayersK1InterbeddingParams(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_SubLayersK1InterbeddingParams_impl;
    using TParams = TKClass_SubLayersK1InterbeddingParams;
    LBRestriction = MakeFrameLabel(FramePanel(), "LBRestriction", GetResMessageColon(3215), 8, 8);
    LBAnzahl = MakeFrameLabel(FramePanel(), "LBAnzahl", GetResMessageColon(3212), 16, 33);
    EDAnzahl = MakeSpin("EDAnzahl", 230, 30, 60, 2, 20);
    LBHeight = MakeFrameLabel(FramePanel(), "LBHeight", GetResMessageColon(3214), 16, 58);
    EDHeight = MakeSpin("EDHeight", 230, 55, 60, 5, 100);
    MakeFrameLabel(FramePanel(), "LBMM", QStringLiteral("mm"), 296, 58);
    SetPropertyTag(EDAnzahl, TParams::PropMaxAnzahl);
    SetPropertyTag(EDHeight, TParams::PropMinBlockHeight);
    connect(EDAnzahl, &QLineEdit::textChanged, this, [this] {
        // The cast drops a fraction, so 2.7 would be stored as 2, and quint8 ends at 255; an upper
        // limit for this field has to stay below that.
        if (const std::optional<double> value = TypedValue(EDAnzahl))
            Edit<TParams>(kChangePicture, [&](TParams& params) { params.SetMaxAnzahl(quint8(*value)); });
    });
    connect(EDHeight, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EDHeight))
            Edit<TParams>(kChangePicture, [&](TParams& params) {
                // Converted first and narrowed afterwards, so the quint16 limit of 65535 applies
                // to the stored unit and not to the millimetres shown.
                params.SetMinBlockHeight(quint16(kFrameUnitTenthsMM.Stored(*value)));
            });
    });
    SetDesignSize(330, 84);
}

void TKFRM_SubLayersK1InterbeddingParams::FillEdits()
{
    const auto* params = PropertyObjectAs<TKClass_SubLayersK1InterbeddingParams>();
    if (!params)
        return;
    EDAnzahl->SetValue(params->MaxAnzahl());
    // The field works in whole millimetres, so a stored height between two of them is not shown
    // exactly.
    EDHeight->SetValue(double(kFrameUnitTenthsMM.ShownWhole(params->MinBlockHeight())));
}

void TKFRM_SubLayersK1InterbeddingParams::FillHelpValues()
{
    // Sample values in the units shown, hence no conversion for the height.
    EDAnzahl->SetValue(3);
    EDHeight->SetValue(20);
}
