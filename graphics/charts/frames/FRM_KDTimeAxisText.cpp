/*
 * Edits how a time axis is labelled: the constructor ties the controls to the setters of the text
 * object, and FillEdits loads them from it. The radio pair decides which group of controls
 * applies, so UpdateEnabling has to run after a load as well as after a change of mode. It also
 * asks the object whether the axis is logarithmic, a state this frame reads but does not set.
 */
#include "graphics/charts/frames/FRM_KDTimeAxisText.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/frames/ChartTimeUnitList.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace FRM_KDTimeAxisText_impl {
namespace {

constexpr quint16 kMsgDoDraw = 1276;
constexpr quint16 kMsgAbsolute = 3402;
constexpr quint16 kMsgRelative = 3403;
constexpr quint16 kMsgFormat = 3376;
constexpr quint16 kMsgStartEnd = 3377;
constexpr quint16 kMsgCount = 3404;
constexpr quint16 kMsgDecimals = 1226;
constexpr quint16 kCodeCalcDraw = 202;

} // namespace
} // namespace FRM_KDTimeAxisText_impl

TKFRM_KDTimeAxisText::TKFRM_KDTimeAxisText(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeAxisText_impl;
    using TText = TKClass_KDTimeAxisText;
    QWidget* panel = FramePanel();
    CBDoDraw = MakeFrameCheckBox(panel, "CBDoDraw", MessageText(kMsgDoDraw), 8, 8, 302);
    RBAbsolute = MakeFrameRadioButton(panel, "RBAbsolute", MessageText(kMsgAbsolute), 8, 34, 302);
    LBFormat = MakeFrameLabel(panel, "LBFormat", GetResMessageColon(kMsgFormat), 26, 59);
    EDFormat = MakeFrameEdit(panel, "EDFormat", 130, 56, 180);
    CBStartEnd = MakeFrameCheckBox(panel, "CBStartEnd", MessageText(kMsgStartEnd), 26, 82, 284);
    RBRelative = MakeFrameRadioButton(panel, "RBRelative", MessageText(kMsgRelative), 8, 108, 302);
    LBCount = MakeFrameLabel(panel, "LBCount", GetResMessageColon(kMsgCount), 26, 133);
    DRRelativeMode = MakeChartFrameList(panel, "DRRelativeMode", 130, 130, 120);
    FillTimeUnitList(DRRelativeMode);
    LBDecimals = MakeFrameLabel(panel, "LBDecimals", GetResMessageColon(kMsgDecimals), 26, 160);
    EDDecimals = MakeChartFrameSpin(panel, "EDDecimals", 130, 157, 60, 0, 5);
    MakeFrameButtonGroup(this, {RBAbsolute, RBRelative});
    SetPropertyTag(RBAbsolute, TText::PropTextMode);
    SetPropertyTag(RBRelative, TText::PropTextMode);
    SetPropertyTag(EDFormat, TText::PropDateTimeFormat);
    SetPropertyTag(DRRelativeMode, TText::PropRelativeMode);
    SetPropertyTag(EDDecimals, TText::PropDecimals);
    BindBoolean(CBDoDraw, TText::PropDoDraw, kCodeCalcDraw);
    BindBoolean(CBStartEnd, TText::PropDoDrawStartEnd, kCodeCalcDraw);
    SetDesignSize(320, 186);

    // Only RBRelative is connected. A change of choice within the pair toggles both buttons, so
    // the one signal covers both modes, with false meaning absolute, and the object is edited once
    // instead of twice.
    connect(RBRelative, &QAbstractButton::toggled, this, [this](bool on) {
        if (Edit<TText>(kCodeCalcDraw, [on](TText& text) { text.SetTextMode(on ? tatm_relative : tatm_absolute); }))
            UpdateEnabling();
    });
    // Runs on each change of the text, so the format is stored while it is being typed. Trailing
    // blanks are cut from the stored value only; the edit keeps them, and the user can type on
    // after a blank.
    connect(EDFormat, &QLineEdit::textChanged, this, [this] {
        Edit<TText>(kCodeCalcDraw, [this](TText& text) { text.SetDateTimeFormat(TrimRightText(EDFormat->Text())); });
    });
    // activated is emitted for a choice by the user, not for an index set from code, so
    // SelectTimeUnit in FillEdits does not come back through this handler.
    connect(DRRelativeMode, &QComboBox::activated, this, [this] {
        Edit<TText>(kCodeCalcDraw, [this](TText& text) { text.SetRelativeMode(SelectedTimeUnit(DRRelativeMode)); });
    });
    connect(EDDecimals, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(EDDecimals))
            Edit<TText>(kCodeCalcDraw, [&](TText& text) { text.SetDecimals(quint8(std::lround(*value))); });
    });
}

void TKFRM_KDTimeAxisText::FillEdits()
{
    if (const auto* text = PropertyObjectAs<TKClass_KDTimeAxisText>()) {
        CBDoDraw->setChecked(text->DoDraw());
        (text->TextMode() == tatm_relative ? RBRelative : RBAbsolute)->setChecked(true);
        EDFormat->SetText(text->DateTimeFormat());
        CBStartEnd->setChecked(text->DoDrawStartEnd());
        SelectTimeUnit(DRRelativeMode, TTimeRange(text->RelativeMode()));
        EDDecimals->SetValue(text->Decimals());
    }
    // Called even without a text object, and needed after a load because checking a button that is
    // already checked emits no toggled signal.
    UpdateEnabling();
}

void TKFRM_KDTimeAxisText::FillHelpValues()
{
    CBDoDraw->setChecked(true);
    RBAbsolute->setChecked(true);
    EDFormat->SetText(QStringLiteral("DD.MM.YYYY"));
    CBStartEnd->setChecked(true);
    SelectTimeUnit(DRRelativeMode, tiaxrt_days);
    EDDecimals->SetValue(0);
    UpdateEnabling();
}

// Derives the enabled state from the checked button and the scale alone, so it can be called at
// any time after the constructor has made the controls. Example: on a logarithmic axis with
// relative labels, RBAbsolute, the format and CBStartEnd are disabled, while the unit list is
// enabled.
void TKFRM_KDTimeAxisText::UpdateEnabling()
{
    const auto* text = PropertyObjectAs<TKClass_KDTimeAxisText>();
    // Without a text object the axis counts as not logarithmic, so both modes stay selectable.
    const bool logarithmic = text && text->IsLogScale();
    const bool absolute = RBAbsolute->isChecked();
    RBAbsolute->setEnabled(!logarithmic);
    LBFormat->setEnabled(absolute);
    EDFormat->setEnabled(absolute);
    // Needs both conditions: if absolute is still checked on a logarithmic axis, the format stays
    // enabled but this box does not.
    CBStartEnd->setEnabled(absolute && !logarithmic);
    LBCount->setEnabled(!absolute);
    DRRelativeMode->setEnabled(!absolute);
}
