/*
 * Edits the size of a plan symbol, which is either a fixed width and height or is read from a data
 * field. The constructor builds the controls and connects handlers that write to the bound size
 * type through Edit, all with one change code. FillEdits loads the object's values, and
 * SetEnabling then enables the controls of the chosen source and disables the others. A click on a
 * source radio stores the choice before SetEnabling runs.
 */
#include "graphics/siteplans/frames/FRM_SitePlanSizeType.h"

#include "core/messages/MessageText.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"
#include "graphics/siteplans/frames/FRM_SitePlanSymbolType.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>

#include <cmath>

namespace FRM_SitePlanSizeType_impl {

constexpr quint16 kChangeRecalculate = 202;
// In millimetres as typed; at ten units per millimetre the largest stored value is 500.
constexpr double kMaxSizeMM = 50.0;

} // namespace FRM_SitePlanSizeType_impl

TKFRM_SitePlanSizeType::TKFRM_SitePlanSizeType(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using Z = TKClass_SitePlanSizeType;
    QWidget* panel = FramePanel();
    RBNoRead = MakeFrameRadioButton(panel, "RBNoRead", MessageText(1456) + QStringLiteral(" (mm):"), 8, 8, 200);
    LBWidth = MakeFrameLabel(panel, "LBWidth", MessageText(1050), 24, 35);
    EDX = MakeFrameFloatSpinEdit(panel, "EDX", 90, 32, 70, 1);
    LBHeight = MakeFrameLabel(panel, "LBHeight", MessageText(1051), 170, 35);
    EDY = MakeFrameFloatSpinEdit(panel, "EDY", 236, 32, 70, 1);
    // The lower limit of zero matters because the values are stored unsigned, where a negative
    // entry would wrap to a large size.
    for (TKolvexSpinEdit* edit : {EDX, EDY}) {
        edit->SetMinValue(0.0);
        edit->SetMaxValue(FRM_SitePlanSizeType_impl::kMaxSizeMM);
    }
    RBRead = MakeFrameRadioButton(panel, "RBRead", MessageText(1457), 8, 62, 200);
    CBVars = new QComboBox(panel);
    CBVars->setObjectName(QStringLiteral("CBVars"));
    CBVars->setGeometry(24, 84, 288, 22);
    MakeFrameButtonGroup(this, {RBNoRead, RBRead});
    SetPropertyTag(EDX, Z::PropWidth);
    SetPropertyTag(EDY, Z::PropHeight);
    SetPropertyTag(RBRead, Z::PropFromData);
    SetPropertyTag(CBVars, Z::PropDataField);
    SetDesignSize(320, 112);
    // The handler reads RBRead whichever radio was clicked, so choosing the fixed size stores
    // false.
    for (TKolvexRadioButton* radio : {RBNoRead, RBRead})
        connect(radio, &QAbstractButton::clicked, this, [this] {
            Edit<Z>(FRM_SitePlanSizeType_impl::kChangeRecalculate, [&](Z& z) { z.SetFromData(RBRead->isChecked()); });
            SetEnabling();
        });
    // Millimetres are stored as tenths. Rounding comes before the cast because a product such as
    // 12.3 * 10.0 need not be exact in binary, and truncation could lose a tenth.
    connect(EDX, &QLineEdit::textChanged, this, [this] {
        Edit<Z>(FRM_SitePlanSizeType_impl::kChangeRecalculate, [&](Z& z) { z.SetWidth(quint16(std::lround(EDX->CheckedValue() * 10.0))); });
    });
    connect(EDY, &QLineEdit::textChanged, this, [this] {
        Edit<Z>(FRM_SitePlanSizeType_impl::kChangeRecalculate, [&](Z& z) { z.SetHeight(quint16(std::lround(EDY->CheckedValue() * 10.0))); });
    });
    // The entry's text is turned back into a field by SitePlanFieldOfEntry, so the stored value
    // does not depend on the position in the list.
    connect(CBVars, &QComboBox::activated, this, [this] {
        Edit<Z>(FRM_SitePlanSizeType_impl::kChangeRecalculate, [&](Z& z) { z.SetDataField(SitePlanFieldOfEntry(CBVars->currentText())); });
    });
}

void TKFRM_SitePlanSizeType::SetEnabling()
{
    const bool fixed = RBNoRead->isChecked();
    // The element type is spelled out because the list mixes labels and edits, from which the
    // compiler cannot deduce a common pointer type.
    for (QWidget* control : std::initializer_list<QWidget*>{LBWidth, LBHeight, EDX, EDY})
        control->setEnabled(fixed);
    CBVars->setEnabled(RBRead->isChecked());
}

void TKFRM_SitePlanSizeType::FillEdits()
{
    const auto* type = PropertyObjectAs<TKClass_SitePlanSizeType>();
    if (!type)
        return;
    (type->FromData() ? RBRead : RBNoRead)->setChecked(true);
    // Whole millimetres: the stored tenths divided as integers.
    EDX->SetValue(type->Width() / 10);
    EDY->SetValue(type->Height() / 10);
    FillSitePlanFieldChooser(CBVars, type, type->DataField());
    // Comes after the radio has been set, since the enabled state is derived from it and
    // setChecked does not trigger the clicked handler.
    SetEnabling();
}
