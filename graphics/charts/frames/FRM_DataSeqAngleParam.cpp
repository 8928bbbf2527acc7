/*
 * Edits the source of an angle, its formula, its zero position and its turning direction. Typed
 * titles, the zero position and the direction are written as soon as their control changes,
 * whereas the formula and a picked parameter come from dialogs. The two dialog handlers share one
 * order: take a local copy, ask, write the object, refill the field inside a TKFrameSetup scope
 * and only then report the change. FillEdits loads the same controls from the bound object.
 */
#include "graphics/charts/frames/FRM_DataSeqAngleParam.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QAbstractButton>

#include <cmath>

namespace FRM_DataSeqAngleParam_impl {
namespace {

constexpr quint16 kChangeRecalcElement = 202;
constexpr quint16 kChangeRecalc = 203;
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgAvailableFields = 1143;

} // namespace
} // namespace FRM_DataSeqAngleParam_impl

TKfrm_DataSeqAngleParam::TKfrm_DataSeqAngleParam(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqAngleParam_impl;
    using A = TKClass_AngleParam;
    MakeFrameLabel(FramePanel(), "LBParameter", GetResMessageColon(kMsgParameter), 8, 11);
    EDParameter = MakeChartFrameBtnEdit(FramePanel(), "EDParameter", 120, 8, 190);
    EDParameter->setToolTip(MessageText(8207));
    MakeFrameLabel(FramePanel(), "LBFormula", GetResMessageColon(4616), 8, 40);
    EDFormula = MakeChartFrameBtnEdit(FramePanel(), "EDFormula", 120, 37, 190);
    // Typing is blocked, so a new formula comes in through FormulaEnter.
    EDFormula->SetReadOnly(true);
    LBSample = MakeFrameLabel(FramePanel(), "LBSample", OptionalFormulaSample(), 120, 61);
    MakeFrameLabel(FramePanel(), "LBZeroPosition", MessageText(4911), 8, 86);
    // The range ends at 359, since 360 would name the same direction as 0.
    EDZeroPosition = MakeChartFrameSpin(FramePanel(), "EDZeroPosition", 200, 83, 60, 0, 359);
    GBDirection = new TKolvexGroupBox(FramePanel());
    GBDirection->setObjectName(QStringLiteral("GBDirection"));
    GBDirection->setTitle(MessageText(5041));
    GBDirection->setGeometry(8, 110, 302, 48);
    RBClockwise = MakeFrameRadioButton(GBDirection, "RBClockwise", MessageText(8160), 8, 20, 140);
    RBCounterclockwise = MakeFrameRadioButton(GBDirection, "RBCounterclockwise", MessageText(8209), 150, 20, 146);
    MakeFrameButtonGroup(this, {RBClockwise, RBCounterclockwise});

    BindString(EDParameter, A::PropTitle, kChangeRecalcElement);
    // The button leads to the parameter choice, while typed text takes the binding above.
    EDParameter->OnBtnClick = [this](QObject*) { ParameterClick(); };
    SetPropertyTag(EDFormula, A::PropFormula);
    OnEnterOrButton(EDFormula, [this] { FormulaEnter(); });
    SetPropertyTag(EDZeroPosition, A::PropZeroPosition);
    OnSpinValue(this, EDZeroPosition, [this](double value) {
        // Rounded before it is narrowed, so that a fraction is not simply cut off; 0 to 359 fits
        // the quint16.
        Edit<A>(kChangeRecalc, [&](A& angle) { angle.SetZeroPosition(quint16(std::lround(value))); });
    });
    // Changing the direction toggles both buttons, one off and one on. Only the one that comes on
    // writes, so a click gives one edit and not two with opposite values.
    const auto direction = [this](TKolvexRadioButton* button, TRotationDir value) {
        SetPropertyTag(button, A::PropDirection);
        connect(button, &QAbstractButton::toggled, this, [this, value](bool on) {
            if (on)
                Edit<A>(kChangeRecalc, [&](A& angle) { angle.SetDirection(value); });
        });
    };
    direction(RBClockwise, rot_positiv);
    direction(RBCounterclockwise, rot_negativ);
    SetDesignSize(320, 166);
}

// A direction other than rot_negativ is shown as clockwise. Without a bound angle the controls
// keep what they show.
void TKfrm_DataSeqAngleParam::FillEdits()
{
    const auto* angle = PropertyObjectAs<TKClass_AngleParam>();
    if (!angle)
        return;
    EDParameter->SetText(angle->Title());
    EDFormula->SetText(angle->Formula());
    EDZeroPosition->SetIntValue(angle->ZeroPosition());
    (angle->GetDirection() == rot_negativ ? RBCounterclockwise : RBClockwise)->setChecked(true);
}

void TKfrm_DataSeqAngleParam::FillHelpValues()
{
    EDParameter->SetText(QStringLiteral("$DIRECTION$"));
    EDFormula->SetText(QString());
    EDZeroPosition->SetIntValue(90);
    RBClockwise->setChecked(true);
}

// The dialog works with the name that GetParameterTVName gives for the title, and
// GetTVParameterName turns the choice back before it is stored. Without an enclosing element both
// conversions fall away and the title is used as it stands.
void TKfrm_DataSeqAngleParam::ParameterClick()
{
    using namespace FRM_DataSeqAngleParam_impl;
    using A = TKClass_AngleParam;
    auto* angle = PropertyObjectAs<A>();
    if (FInSetup || !angle)
        return;
    TKClass_GraphicElementar* element = EnclosingGraphicElement(angle);
    QString choice = element ? element->GetParameterTVName(angle->Title()) : angle->Title();
    const QString caption = GetResMessageColon(kMsgParameter) + u' ' + angle->UserClassName();
    if (EditMakroDialogCaption(angle, A::PropTitle, caption, GetCenterPos(), choice, tedmt_sndparam,
                               GetResMessageColon(kMsgAvailableFields))) {
        const QString title = element ? element->GetTVParameterName(choice) : choice;
        angle->SetTitle(title);
        {
            // The field is also bound for typing, so it is refilled within a setup scope. The
            // scope closes before the change is reported.
            TKFrameSetup setup(this);
            EDParameter->SetText(title);
        }
        PropertyChange(kChangeRecalc);
    }
    SetFocusToTreeView();
}

void TKfrm_DataSeqAngleParam::FormulaEnter()
{
    using namespace FRM_DataSeqAngleParam_impl;
    using A = TKClass_AngleParam;
    auto* angle = PropertyObjectAs<A>();
    if (FInSetup || !angle)
        return;
    // A local copy goes into the question, and the angle is written only after a true result. The
    // focus returns to the tree either way.
    QString formula = angle->Formula();
    if (AskOptionalFormula(EDFormula, formula)) {
        angle->SetFormula(formula);
        {
            TKFrameSetup setup(this);
            EDFormula->SetText(formula);
        }
        PropertyChange(kChangeRecalc);
    }
    SetFocusToTreeView();
}
