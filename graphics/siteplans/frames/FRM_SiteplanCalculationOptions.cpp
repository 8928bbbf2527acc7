#include "graphics/siteplans/frames/FRM_SiteplanCalculationOptions.h"

#include "core/messages/MessageText.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

namespace {

constexpr quint16 kChangeLabelOptions = 243;

} // namespace

TKFRM_SiteplanCalculationOptions::TKFRM_SiteplanCalculationOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using P = TKClass_SitePlanParams;
    CBIgnoreLimits = MakeFrameCheckBox(FramePanel(), "CBIgnoreLimits", MessageText(1470), 8, 8, 300);
    CBIgnoreOverlapping = MakeFrameCheckBox(FramePanel(), "CBIgnoreOverlapping", MessageText(1471), 8, 29, 300);
    CBTextAlignToTick = MakeFrameCheckBox(FramePanel(), "CBTextAlignToTick", MessageText(3290), 8, 50, 300);
    TKolvexGroupBox* tag = MakeFrameGroupBox(FramePanel(), "GBTag", MessageText(1472), QRect(8, 75, 300, 72));
    CBTickToSymbolCenter = MakeFrameCheckBox(tag, "CBTickToSymbolCenter", MessageText(1474), 8, 20, 280);
    MakeFrameLabel(tag, "LBML", MessageText(1473), 8, 46);
    EDML = new TKolvexSpinEdit(tag);
    EDML->setObjectName(QStringLiteral("EDML"));
    EDML->setGeometry(150, 43, 80, 21);
    EDML->SetMinValue(1);
    EDML->SetMaxValue(50);
    const auto check = [this](TKolvexCheckBox* box, quint8 ident, void (P::*set)(bool)) {
        SetPropertyTag(box, ident);
        connect(box, &QAbstractButton::toggled, this,
                [this, set](bool on) { EditParams([&](P& params) { (params.*set)(on); }); });
    };
    check(CBIgnoreLimits, P::PropLabelsOutside, &P::SetLabelsOutside);
    check(CBIgnoreOverlapping, P::PropLabelsOverlap, &P::SetLabelsOverlap);
    check(CBTickToSymbolCenter, P::PropTagToCentre, &P::SetTagToCentre);
    check(CBTextAlignToTick, P::PropLabelsToTagLine, &P::SetLabelsToTagLine);
    SetPropertyTag(EDML, P::PropMaxTagLength);
    connect(EDML, &QLineEdit::textChanged, this, [this] {
        const auto length = static_cast<quint16>(EDML->CheckedIntValue());
        EditParams([length](P& params) { params.SetMaxTagLength(length); });
    });
    SetDesignSize(320, 155);
}

TKClass_SitePlanParams* TKFRM_SiteplanCalculationOptions::Params() const
{
    const auto* options = PropertyObjectAs<TKClass_SiteplanCalculationOptions>();
    return options ? options->Params() : nullptr;
}

void TKFRM_SiteplanCalculationOptions::EditParams(const std::function<void(TKClass_SitePlanParams&)>& write)
{
    if (FInSetup)
        return;
    TKClass_SitePlanParams* params = Params();
    if (!params)
        return;
    write(*params);
    PropertyChange(kChangeLabelOptions);
}

void TKFRM_SiteplanCalculationOptions::SetupEdits()
{
    TKFrameSetup setup(this);
    const TKClass_SitePlanParams* params = Params();
    if (!params)
        return;
    CBIgnoreLimits->setChecked(params->LabelsOutside());
    CBIgnoreOverlapping->setChecked(params->LabelsOverlap());
    CBTickToSymbolCenter->setChecked(params->TagToCentre());
    CBTextAlignToTick->setChecked(params->LabelsToTagLine());
    EDML->SetIntValue(params->MaxTagLength());
}

void TKFRM_SiteplanCalculationOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    CBTickToSymbolCenter->setChecked(true);
    EDML->SetIntValue(10);
}
