/*
 * Binds the controls to one paper format and converts units only at the edges: ShowSizes turns the
 * model's centimetres into the shown unit, and SizeChange turns typed values back. FInches is the
 * state both depend on, so it has to be updated before the edits are refilled. Switching the unit
 * changes the limits, decimals and numbers on screen but leaves the stored format alone.
 */
#include "graphics/window/frames/FRM_PaperSize.h"

#include "config/TK_PaperSizes.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

namespace FRM_PaperSize_impl {
namespace {

constexpr quint16 kMsgName = 1087;
constexpr quint16 kMsgUnit = 1262;
constexpr quint16 kMsgCm = 4333;
constexpr quint16 kMsgInch = 8857;
constexpr quint16 kMsgHeight = 1051;
constexpr quint16 kMsgWidth = 1242;
constexpr quint16 kChangeName = 208;
constexpr double kCmPerInch = 2.54;
constexpr double kMinCm = 5;
constexpr double kMaxCm = 1000;

TKolvexSpinEdit* MakeSizeEdit(QWidget* parent, const char* name, int top)
{
    auto* edit = new TKolvexSpinEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(8, top, 100, 21);
    edit->SetSpinValueType(vtFloat);
    edit->SetValueType(vtFloat);
    edit->SetIncrement(1);
    return edit;
}

} // namespace
} // namespace FRM_PaperSize_impl

TKFRM_PaperSize::TKFRM_PaperSize(QWidget* owner) : TKElementPropertyFrame(owner)
{
    using namespace FRM_PaperSize_impl;
    MakeFrameLabel(FramePanel(), "LBName", MessageText(kMsgName), 8, 8);
    tbx_Name = MakeFrameEdit(FramePanel(), "tbx_Name", 8, 26, 220);
    MakeFrameLabel(FramePanel(), "LBUnit", MessageText(kMsgUnit) + u':', 8, 56);
    rbt_Metric = MakeFrameRadioButton(FramePanel(), "rbt_Metric", MessageText(kMsgCm), 80, 55, 60);
    rbt_Us = MakeFrameRadioButton(FramePanel(), "rbt_Us", MessageText(kMsgInch), 150, 55, 70);
    MakeFrameButtonGroup(this, {rbt_Metric, rbt_Us});
    LBHeight = MakeFrameLabel(FramePanel(), "LBHeight", MessageText(kMsgHeight) + u':', 8, 82);
    tbx_Height = MakeSizeEdit(FramePanel(), "tbx_Height", 100);
    LBWidth = MakeFrameLabel(FramePanel(), "LBWidth", MessageText(kMsgWidth) + u':', 8, 128);
    tbx_Width = MakeSizeEdit(FramePanel(), "tbx_Width", 146);
    SetPropertyTag(tbx_Name, TKClass_PaperSize::PropName);
    SetPropertyTag(tbx_Width, TKClass_PaperSize::PropWidth);
    SetPropertyTag(tbx_Height, TKClass_PaperSize::PropHeight);
    SetDesignSize(240, 176);
    connect(tbx_Name, &QLineEdit::textChanged, this, &TKFRM_PaperSize::NameChange);
    connect(tbx_Height, &QLineEdit::textChanged, this, [this] { SizeChange(true); });
    connect(tbx_Width, &QLineEdit::textChanged, this, [this] { SizeChange(false); });
    // One connection covers both directions, because toggled fires when the inch button is checked
    // and again when it is unchecked.
    connect(rbt_Us, &QAbstractButton::toggled, this, &TKFRM_PaperSize::UnitChange);
}

// Both arguments are centimetres, width first, whatever unit is shown.
void TKFRM_PaperSize::ShowSizes(double WidthCm, double HeightCm)
{
    using namespace FRM_PaperSize_impl;
    // With inches shown the factor is 1 / 2.54, so a height of 29.7 cm appears as 11.69, and the
    // limits of 5 and 1000 cm become about 1.97 and 393.7.
    const double factor = FInches ? 1 / kCmPerInch : 1;
    for (TKolvexSpinEdit* edit : {tbx_Height, tbx_Width}) {
        edit->SetMinValue(kMinCm * factor);
        edit->SetMaxValue(kMaxCm * factor);
        edit->SetFloatDecimals(FInches ? 2 : 1);
        edit->SetDecimal(FInches ? 2 : 1);
    }
    tbx_Height->SetValue(HeightCm * factor);
    tbx_Width->SetValue(WidthCm * factor);
}

void TKFRM_PaperSize::FillEdits()
{
    const auto* size = PropertyObjectAs<TKClass_PaperSize>();
    if (!size)
        return;
    tbx_Name->setText(size->Name());
    rbt_Metric->setChecked(!FInches);
    rbt_Us->setChecked(FInches);
    ShowSizes(size->Width(), size->Height());
}

void TKFRM_PaperSize::FillHelpValues()
{
    tbx_Name->setText(QStringLiteral("A4"));
    rbt_Metric->setChecked(true);
    ShowSizes(21, 29.7);
}

void TKFRM_PaperSize::NameChange()
{
    using namespace FRM_PaperSize_impl;
    // The name travels with code 208, whereas SizeChange passes 0. RefreshClassName comes after
    // SetName so that it runs with the new name in place.
    Edit<TKClass_PaperSize>(kChangeName, [&](TKClass_PaperSize& size) {
        size.SetName(tbx_Name->text());
        RefreshClassName();
    });
}

void TKFRM_PaperSize::SizeChange(bool Height)
{
    using namespace FRM_PaperSize_impl;
    // An empty result leaves the model at its last size.
    const std::optional<double> value = TypedValue(Height ? tbx_Height : tbx_Width);
    if (!value)
        return;
    // Typing 8.5 while inches are shown stores 21.59 cm.
    const double cm = FInches ? *value * kCmPerInch : *value;
    Edit<TKClass_PaperSize>(0, [&](TKClass_PaperSize& size) {
        if (Height)
            size.SetHeight(cm);
        else
            size.SetWidth(cm);
    });
}

void TKFRM_PaperSize::UnitChange()
{
    // A toggle that matches FInches already has nothing to convert.
    if (FInSetup || FInches == rbt_Us->isChecked())
        return;
    FInches = rbt_Us->isChecked();
    // The sizes are read again from the model instead of being converted from the edit text, so
    // switching back and forth adds no rounding error: 21 cm shows as 8.27 inches, which would
    // convert back to 21.0058 cm.
    const auto* size = PropertyObjectAs<TKClass_PaperSize>();
    TKFrameSetup setup(this);
    if (size)
        ShowSizes(size->Width(), size->Height());
}

bool TKFRM_PaperSize::FrameIsValid(bool ShowErrorMessage)
{
    Q_UNUSED(ShowErrorMessage);
    return true;
}
