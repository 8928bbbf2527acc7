/*
 * Edits the width of a line in one of two units, with a radio button choosing the unit and a spin
 * edit for each. Filling goes from the line through the unit converters into the controls; the
 * change handlers take the reverse way and write through Edit with code 201. The radio buttons
 * must be set before UpdateEnabling, which reads them to decide which edit is enabled.
 */
#include "graphics/window/frames/FRM_BasicLineWide.h"

#include "core/messages/MessageText.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/primitives/TK_Line.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_BasicLineWide_impl {
namespace {

constexpr quint16 kMsgPixel = 2639;
constexpr quint16 kChangeRedraw = 201;

} // namespace
} // namespace FRM_BasicLineWide_impl

TKFRM_BasicLineWide::TKFRM_BasicLineWide(QWidget* owner)
    : TKFRM_BasicLineWide(owner, 8)
{
}

TKFRM_BasicLineWide::TKFRM_BasicLineWide(QWidget* owner, qint32 Left)
    : TKElementPropertyFrame(owner)
{
    BuildWidthRow(Left);
    // With the default Left of 8 the frame is 240 wide; the line frame passes 216 and gets 448.
    SetDesignSize(Left + 232, 50);
}

void TKFRM_BasicLineWide::BuildWidthRow(qint32 Left)
{
    using namespace FRM_BasicLineWide_impl;
    RBMM = MakeFrameRadioButton(FramePanel(), "RBMM", QStringLiteral("mm"), Left, 4, 60);
    RBPixel = MakeFrameRadioButton(FramePanel(), "RBPixel", MessageText(kMsgPixel), Left, 27, 60);
    EdWidthHMM = new TKolvexSpinEdit(FramePanel());
    EdWidthHMM->setObjectName(QStringLiteral("EdWidthHMM"));
    EdWidthHMM->setGeometry(Left + 70, 3, 70, 21);
    EdWidthHMM->SetSpinValueType(vtFloat);
    EdWidthHMM->SetValueType(vtFloat);
    EdWidthHMM->SetFloatDecimals(2);
    EdWidthHMM->SetDecimal(2);
    // The smallest entry, 0.01 mm, is one stored step of 1/100 mm. The largest, 50 mm, is stored
    // as 5000, which fits the quint16 in WidthHMMChange.
    EdWidthHMM->SetMinValue(0.01);
    EdWidthHMM->SetMaxValue(50);
    EdWidthHMM->SetIncrement(0.1);
    EdWidthPixel = new TKolvexSpinEdit(FramePanel());
    EdWidthPixel->setObjectName(QStringLiteral("EdWidthPixel"));
    EdWidthPixel->setGeometry(Left + 70, 26, 70, 21);
    EdWidthPixel->SetMinValue(1);
    EdWidthPixel->SetMaxValue(50);
    EdWidthPixel->SetIncrement(1);
    // Both radio buttons carry the same tag because they are the two states of one property.
    SetPropertyTag(RBMM, TKClass_Line::PropExtendedPen);
    SetPropertyTag(RBPixel, TKClass_Line::PropExtendedPen);
    SetPropertyTag(EdWidthHMM, TKClass_Line::PropWidthHMM);
    SetPropertyTag(EdWidthPixel, TKClass_Line::PropWidth);
    // A switch toggles both buttons, one off and one on. Handling only the checked one gives one
    // ModeClick per switch.
    connect(RBMM, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            ModeClick(true);
    });
    connect(RBPixel, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            ModeClick(false);
    });
    connect(EdWidthHMM, &QLineEdit::textChanged, this, &TKFRM_BasicLineWide::WidthHMMChange);
    connect(EdWidthPixel, &QLineEdit::textChanged, this, &TKFRM_BasicLineWide::WidthPixelChange);
}

void TKFRM_BasicLineWide::FillEdits()
{
    const auto* line = PropertyObjectAs<TKClass_Line>();
    if (!line)
        return;
    (line->ExtendedPen() ? RBMM : RBPixel)->setChecked(true);
    EdWidthHMM->SetValue(kFrameUnitLineWidthMM.Shown(line->WidthHMM()));
    EdWidthPixel->SetValue(kFrameUnitLinePixels.Shown(line->Width()));
    UpdateEnabling();
}

void TKFRM_BasicLineWide::FillHelpValues()
{
    RBMM->setChecked(true);
    EdWidthHMM->SetValue(0.1);
    EdWidthPixel->SetValue(1);
    UpdateEnabling();
}

void TKFRM_BasicLineWide::UpdateEnabling()
{
    EdWidthHMM->setEnabled(RBMM->isChecked());
    EdWidthPixel->setEnabled(RBPixel->isChecked());
}

void TKFRM_BasicLineWide::ModeClick(bool millimetres)
{
    using namespace FRM_BasicLineWide_impl;
    Edit<TKClass_Line>(kChangeRedraw, [&](TKClass_Line& line) {
        line.SetExtendedPen(millimetres);
        UpdateEnabling();
    });
}

void TKFRM_BasicLineWide::WidthHMMChange()
{
    using namespace FRM_BasicLineWide_impl;
    // textChanged also comes while the user is still typing. Text that gives no value leaves the
    // line's width as it was.
    const std::optional<double> value = TypedValue(EdWidthHMM);
    if (!value)
        return;
    Edit<TKClass_Line>(kChangeRedraw, [&](TKClass_Line& line) {
        line.SetWidthHMM(quint16(kFrameUnitLineWidthMM.Stored(*value)));
    });
}

void TKFRM_BasicLineWide::WidthPixelChange()
{
    using namespace FRM_BasicLineWide_impl;
    const std::optional<double> value = TypedValue(EdWidthPixel);
    if (!value)
        return;
    Edit<TKClass_Line>(kChangeRedraw, [&](TKClass_Line& line) {
        // The stored pixel width is one less than the shown one: 1 to 50 becomes 0 to 49, within
        // quint8.
        line.SetWidth(quint8(kFrameUnitLinePixels.Stored(*value)));
    });
}
