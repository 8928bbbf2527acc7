/*
 * Edits a well's horizontal scale, either as a scale number or as a constant width, together with
 * the borehole percentage. FillEdits first records the stored values in the model's Old fields and
 * then loads the controls; after that each handler rounds the typed number, stores it through Edit
 * and posts the same change code. The constant-width box also decides whether the scale edit can
 * be used, so UpdateEnabled has to follow every change of that box, whether it comes from a fill
 * or from the user.
 */
#include "graphics/logs/frames/TKFRM_WellHorScale.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Well.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

#include <cmath>

namespace TKFRM_WellHorScale_impl {
namespace {

constexpr quint16 kChangeHorScale = 212;

} // namespace
} // namespace TKFRM_WellHorScale_impl

TKFRM_WellHorScale::TKFRM_WellHorScale(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_WellHorScale_impl;
    LBScale = MakeFrameLabel(FramePanel(), "LBScale", MessageText(1120), 8, 11);
    REScale = MakeSpin("REScale", 160, 8, 80, 1, 1000);
    CBConst = MakeFrameCheckBox(FramePanel(), "CBConst", GetResMessageColon(1426), 8, 37, 150);
    REConstWide = MakeSpin("REConstWide", 160, 36, 80, 1, 250);
    // Typed fractions are accepted and rounded; the edit shows whole millimetres.
    REConstWide->SetValueType(vtFloat);
    REConstWide->SetDecimal(1);
    MakeFrameLabel(FramePanel(), "LBMM", QStringLiteral("mm"), 246, 39);
    LBPer = MakeFrameLabel(FramePanel(), "LBPer", GetResMessageColon(3245), 8, 66);
    EdPerc = MakeSpin("EdPerc", 8, 84, 80, -500, 500);
    MakeFrameLabel(FramePanel(), "LBPercent", QStringLiteral("%"), 94, 87);
    SetPropertyTag(REScale, TKClass_WellHorScale::PropScale);
    SetPropertyTag(CBConst, TKClass_WellHorScale::PropUseConstantWide);
    SetPropertyTag(REConstWide, TKClass_WellHorScale::PropConstantWide);
    SetPropertyTag(EdPerc, TKClass_WellHorScale::PropBoreHolePercent);
    connect(REScale, &QLineEdit::textChanged, this, [this] {
        // No number from TypedValue means no write, so the last stored scale stays in force while
        // the text is incomplete. std::lround rounds halves away from zero: 10.5 is stored as 11.
        if (const std::optional<double> value = TypedValue(REScale))
            Edit<TKClass_WellHorScale>(kChangeHorScale,
                                       [&](TKClass_WellHorScale& scale) { scale.SetScale(quint16(std::lround(*value))); });
    });
    connect(CBConst, &QAbstractButton::toggled, this, [this](bool on) {
        // Edit gets code 0 here, and the real code is posted by hand once the scale controls have
        // been switched. If Edit returns false, neither step follows.
        if (Edit<TKClass_WellHorScale>(0, [&](TKClass_WellHorScale& scale) { scale.SetUseConstantWide(on); })) {
            UpdateEnabled(on);
            PropertyChange(kChangeHorScale);
        }
    });
    connect(REConstWide, &QLineEdit::textChanged, this, [this] {
        // Whole millimetres, stored in tenths.
        if (const std::optional<double> value = TypedValue(REConstWide))
            Edit<TKClass_WellHorScale>(kChangeHorScale, [&](TKClass_WellHorScale& scale) {
                // Rounding comes before the factor ten, so a stored width is a multiple of 10:
                // 12.6 becomes 13 and is stored as 130. The upper spin limit of 250 gives 2500.
                scale.SetConstantWide(quint16(std::lround(*value) * 10));
            });
    });
    connect(EdPerc, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EdPerc))
            Edit<TKClass_WellHorScale>(kChangeHorScale, [&](TKClass_WellHorScale& scale) {
                // A signed type is needed, since the percentage runs from -500 to 500.
                scale.SetBoreHolePercent(qint16(std::lround(*value)));
            });
    });
    SetDesignSize(320, 112);
}

void TKFRM_WellHorScale::FillEdits()
{
    auto* scale = PropertyObjectAs<TKClass_WellHorScale>();
    if (!scale)
        return;
    // The Old fields are taken from the model and not from the controls, which may show rounded
    // values.
    scale->OldScale = scale->Scale();
    scale->OldUseConstantWide = scale->UseConstantWide();
    scale->OldConstantWide = scale->ConstantWide();
    scale->OldBoreHolePercent = scale->BoreHolePercent();
    REScale->SetValue(scale->Scale());
    CBConst->setChecked(scale->UseConstantWide());
    REConstWide->setText(QString::number(kFrameUnitTenthsMM.ShownWhole(scale->ConstantWide())));
    EdPerc->SetValue(scale->BoreHolePercent());
    // Called explicitly because toggled is not emitted when setChecked leaves the state unchanged.
    UpdateEnabled(scale->UseConstantWide());
}

void TKFRM_WellHorScale::FillHelpValues()
{
    REScale->SetValue(10);
    CBConst->setChecked(false);
    REConstWide->setText(QStringLiteral("20"));
    EdPerc->SetValue(0);
    UpdateEnabled(false);
}

void TKFRM_WellHorScale::UpdateEnabled(bool ConstantWide)
{
    // Only the scale is locked by a constant width; the width edit itself stays usable in both
    // modes, so a width can be entered before the box is ticked.
    LBScale->setEnabled(!ConstantWide);
    REScale->setEnabled(!ConstantWide);
}
