/*
 * Edits the extent, rounding and scale of a map layout in three modes: automatic, user-defined and
 * centred on a point. FillEdits loads the controls from the property object, and the handlers
 * wired in the constructor write changes back through Edit. Changes of mode, limits or rounding
 * can then go through Rescale, which applies the scale in FShownScale again while the scale is to
 * be kept. ShowScale sets that field, so a scale must have been shown first. TKFrameSetup brackets
 * the places where handlers fill controls themselves, except that ChooseMacro lets its text count
 * as typed.
 */
#include "graphics/siteplans/frames/FRM_EGIS_MapLayoutExtent.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "documents/TADC_EGISMapInfo.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/siteplans/TK_EGIS_MapLayout.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace FRM_EGIS_MapLayoutExtent_impl {
namespace {

constexpr quint16 kMsgScale = 1120;
constexpr quint16 kMsgKeepScale = 4122;
constexpr quint16 kMsgMapLimits = 1450;
constexpr quint16 kMsgAutomatic = 1954;
constexpr quint16 kMsgUserDefined = 1280;
constexpr quint16 kMsgUserCentred = 4202;
constexpr quint16 kMsgMin = 5934;
constexpr quint16 kMsgMax = 4082;
constexpr quint16 kMsgMapCenter = 8174;
constexpr quint16 kMsgSetToMaximum = 1451;
constexpr quint16 kMsgRoundCorners = 1452;
constexpr quint16 kMsgReadFrom = 2560;
constexpr quint16 kMsgTooLarge = 4083;
constexpr quint16 kChangeMarkOnly = 293;
constexpr quint16 kChangeRecalculate = 202;
constexpr quint16 kChangeMarkRepaint = 291;
// The limits of the scale dialog, as the number behind "1 :".
constexpr double kMinScale = 100.0;
constexpr double kMaxScale = 10000000.0;

using E = TKClass_EGIS_MapLayoutExtent;

// Range and step are set while the edit is being made, before the constructor connects any handler
// to it.
TKolvexSpinEdit* Spin(QWidget* Parent, const char* Name, int Left, int Top, double Min, double Max, double Step,
                      int Decimals)
{
    TKolvexSpinEdit* edit = MakeFrameFloatSpinEdit(Parent, Name, Left, Top, 130, Decimals);
    edit->SetMinValue(Min);
    edit->SetMaxValue(Max);
    edit->SetIncrement(Step);
    return edit;
}

} // namespace
} // namespace FRM_EGIS_MapLayoutExtent_impl


// Gives the spin step for the extent fields, coarser for smaller map scales. 1:50 gives 0.1 and
// 1:5000 gives 1. 1:25000 gives s = 250, three digits and a unit of 100, and 2.5 rounds up to a
// step of 300.
double MapLayoutExtentSpinStep(double Scale)
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    const double s = Scale / 100.0;
    // Written as a negated comparison so that NaN is caught as well. Zero, negative and infinite
    // values must not reach the logarithm and the conversion to int below.
    if (!(s >= 1.0) || !std::isfinite(s))
        return 0.1;
    // Counts the digits before the decimal point: 99.9 is cut to 99 and has two, so its step is
    // still 1, while 100 has three and gives 100.
    const int digits = int(std::floor(std::log10(std::trunc(s)))) + 1;
    if (digits < 3)
        return 1.0;
    const double unit = std::pow(10.0, digits - 1);
    return std::round(s / unit) * unit;
}

// Builds the controls, then assigns property tags, then connects the signals, so that nothing done
// while building reaches a handler.
TKFRM_EGIS_MapLayoutExtent::TKFRM_EGIS_MapLayoutExtent(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    QWidget* panel = FramePanel();
    MakeFrameLabel(panel, "LBScale", MessageText(kMsgScale) + u':', 8, 11);
    REScale = MakeFrameEdit(panel, "REScale", 120, 8, 130);
    // The scale is not typed in place: the event filter opens ChooseScale when the field is
    // entered.
    REScale->setReadOnly(true);
    REScale->installEventFilter(this);
    CBKeep = MakeFrameCheckBox(panel, "CBKeep", MessageText(kMsgKeepScale), 8, 36, 300);
    MakeFrameLabel(panel, "LBLimits", MessageText(kMsgMapLimits) + u':', 8, 62);
    RBAuto = MakeFrameRadioButton(panel, "RBAuto", MessageText(kMsgAutomatic), 8, 82, 100);
    RBUser = MakeFrameRadioButton(panel, "RBUser", MessageText(kMsgUserDefined), 110, 82, 100);
    RBCenter = MakeFrameRadioButton(panel, "RBCenter", MessageText(kMsgUserCentred), 212, 82, 100);
    MakeFrameButtonGroup(this, {RBAuto, RBUser, RBCenter});
    // The three mode panels share one rectangle; ShowPanels keeps one of them visible, following
    // the radio buttons.
    const auto newPanel = [panel](const char* Name) {
        auto* box = new TKolvexPanel(panel);
        box->setObjectName(QString::fromLatin1(Name));
        box->setGeometry(0, 104, 320, 150);
        return box;
    };
    // This order, X and Y minimum, then X and Y maximum, is shared by the label and edit arrays
    // below and by the value arrays in FillEdits and FillHelpValues. They must change together.
    const QString captions[] = {MessageText(kMsgMin) + QStringLiteral(" X:"), MessageText(kMsgMin) + QStringLiteral(" Y:"),
                                MessageText(kMsgMax) + QStringLiteral(" X:"), MessageText(kMsgMax) + QStringLiteral(" Y:")};
    // The automatic extent: the map's full extent.
    PNAutoExtend = newPanel("PNAutoExtend");
    const char* fullNames[] = {"LBFullX1", "LBFullY1", "LBFullX2", "LBFullY2"};
    for (int i = 0; i < 4; ++i) {
        MakeFrameLabel(PNAutoExtend, "LBFullCaption", captions[i], 8, 8 + i * 24);
        LBFull[i] = MakeFrameLabel(PNAutoExtend, fullNames[i], QString(), 120, 8 + i * 24);
    }
    // The user extent.
    PNUserExtend = newPanel("PNUserExtend");
    // Holds the addresses of the members, so the loop stores each new edit in its own field.
    TKolvexSpinEdit** extent[] = {&REX1, &REY1, &REX2, &REY2};
    const char* extentNames[] = {"REX1", "REY1", "REX2", "REY2"};
    for (int i = 0; i < 4; ++i) {
        MakeFrameLabel(PNUserExtend, "LBExtent", captions[i], 8, 11 + i * 24);
        *extent[i] = Spin(PNUserExtend, extentNames[i], 120, 8 + i * 24, 0, 0, 100, 3);
    }
    BTSetMax = new QPushButton(MessageText(kMsgSetToMaximum), PNUserExtend);
    BTSetMax->setObjectName(QStringLiteral("BTSetMax"));
    BTSetMax->setGeometry(8, 104, 150, 23);
    CBRound = MakeFrameCheckBox(PNUserExtend, "CBRound", MessageText(kMsgRoundCorners), 8, 130, 180);
    EDR = Spin(PNUserExtend, "EDR", 190, 128, 0, 100000000, 10, 2);
    // The centred extent.
    PNUserCenter = newPanel("PNUserCenter");
    MakeFrameLabel(PNUserCenter, "LBCenter", MessageText(kMsgMapCenter) + u':', 8, 11);
    MakeFrameLabel(PNUserCenter, "LBCenterX", QStringLiteral("X:"), 8, 35);
    REXC = Spin(PNUserCenter, "REXC", 30, 32, 0, 0, 100, 3);
    MakeFrameLabel(PNUserCenter, "LBCenterY", QStringLiteral("Y:"), 170, 35);
    REYC = Spin(PNUserCenter, "REYC", 190, 32, 0, 0, 100, 3);
    MakeFrameLabel(PNUserCenter, "LBMacro", MessageText(kMsgReadFrom) + u':', 8, 62);
    EDXMacro = MakeFrameEdit(PNUserCenter, "EDXMacro", 30, 80, 250);
    BTXMacro = new QPushButton(QStringLiteral("..."), PNUserCenter);
    BTXMacro->setObjectName(QStringLiteral("BTXMacro"));
    BTXMacro->setGeometry(284, 80, 28, 21);
    EDYMacro = MakeFrameEdit(PNUserCenter, "EDYMacro", 30, 104, 250);
    BTYMacro = new QPushButton(QStringLiteral("..."), PNUserCenter);
    BTYMacro->setObjectName(QStringLiteral("BTYMacro"));
    BTYMacro->setGeometry(284, 104, 28, 21);
    CBRound1 = MakeFrameCheckBox(PNUserCenter, "CBRound1", MessageText(kMsgRoundCorners), 8, 130, 180);
    EDR1 = Spin(PNUserCenter, "EDR1", 190, 128, 0, 100000000, 10, 2);

    SetPropertyTag(CBKeep, E::PropKeepScale);
    SetPropertyTag(RBUser, E::PropUserExtent);
    SetPropertyTag(RBCenter, E::PropUserCenter);
    SetPropertyTag(REX1, E::PropUserXMin);
    SetPropertyTag(REY1, E::PropUserYMin);
    SetPropertyTag(REX2, E::PropUserXMax);
    SetPropertyTag(REY2, E::PropUserYMax);
    // Rounding appears on two panels but is one property, so both controls carry the same tag.
    // RoundingChanged and StepEdited keep the pairs equal.
    SetPropertyTag(CBRound, E::PropRoundLimits);
    SetPropertyTag(CBRound1, E::PropRoundLimits);
    SetPropertyTag(EDR, E::PropRoundStep);
    SetPropertyTag(EDR1, E::PropRoundStep);
    SetPropertyTag(EDXMacro, E::PropCenterXMacro);
    SetPropertyTag(EDYMacro, E::PropCenterYMacro);
    SetDesignSize(320, 258);

    // Bound straight to the property: ticking the box does not call Rescale, it decides whether
    // later edits do.
    BindBoolean(CBKeep, E::PropKeepScale, kChangeMarkOnly);
    // Uses clicked, which Qt does not emit for setChecked, so filling the frame does not count as
    // choosing a mode.
    for (TKolvexRadioButton* radio : {RBAuto, RBUser, RBCenter})
        connect(radio, &QAbstractButton::clicked, this, &TKFRM_EGIS_MapLayoutExtent::ModeChosen);
    // Unlike clicked, textChanged is also emitted when the code sets the text, hence the
    // TKFrameSetup wherever a handler fills such a field.
    connect(REX1, &QLineEdit::textChanged, this, [this] { ExtentEdited(REX1, E::PropUserXMin); });
    connect(REY1, &QLineEdit::textChanged, this, [this] { ExtentEdited(REY1, E::PropUserYMin); });
    connect(REX2, &QLineEdit::textChanged, this, [this] { ExtentEdited(REX2, E::PropUserXMax); });
    connect(REY2, &QLineEdit::textChanged, this, [this] { ExtentEdited(REY2, E::PropUserYMax); });
    connect(BTSetMax, &QPushButton::clicked, this, [this] {
        const TADC_EGISMapInfo* info = MapInfo();
        // Without a map there is no maximum to take over, and the user's extent stays as it is.
        if (!info)
            return;
        Edit<E>(kChangeRecalculate, [&](E& e) {
                e.SetUserXMin(info->MapExtentXMin);
                e.SetUserYMin(info->MapExtentYMin);
                e.SetUserXMax(info->MapExtentXMax);
                e.SetUserYMax(info->MapExtentYMax);
                {
                    // Its scope covers the four SetValue calls, which would otherwise lead back to
                    // ExtentEdited one field at a time. It ends before Rescale.
                    TKFrameSetup setup(this);
                    REX1->SetValue(info->MapExtentXMin);
                    REY1->SetValue(info->MapExtentYMin);
                    REX2->SetValue(info->MapExtentXMax);
                    REY2->SetValue(info->MapExtentYMax);
                }
                Rescale();
            });
    });
    connect(CBRound, &QAbstractButton::clicked, this, &TKFRM_EGIS_MapLayoutExtent::RoundingChanged);
    connect(CBRound1, &QAbstractButton::clicked, this, &TKFRM_EGIS_MapLayoutExtent::RoundingChanged);
    connect(EDR, &QLineEdit::textChanged, this, [this] { StepEdited(EDR); });
    connect(EDR1, &QLineEdit::textChanged, this, [this] { StepEdited(EDR1); });
    // The centre fields and their macros just store the value; they do not call Rescale as
    // ExtentEdited does.
    connect(REXC, &QLineEdit::textChanged, this,
            [this] { Edit<E>(kChangeRecalculate, [&](E& e) { e.SetCenterX(REXC->CheckedValue()); }); });
    connect(REYC, &QLineEdit::textChanged, this,
            [this] { Edit<E>(kChangeRecalculate, [&](E& e) { e.SetCenterY(REYC->CheckedValue()); }); });
    connect(EDXMacro, &QLineEdit::textChanged, this, [this] {
        // Blanks at either end are dropped from the stored macro, while the edit still shows them.
        Edit<E>(kChangeRecalculate, [&](E& e) { e.SetCenterXMacro(EDXMacro->Text().trimmed()); });
    });
    connect(EDYMacro, &QLineEdit::textChanged, this, [this] {
        Edit<E>(kChangeRecalculate, [&](E& e) { e.SetCenterYMacro(EDYMacro->Text().trimmed()); });
    });
    connect(BTXMacro, &QPushButton::clicked, this, [this] { ChooseMacro(true); });
    connect(BTYMacro, &QPushButton::clicked, this, [this] { ChooseMacro(false); });
    // Return and Enter in a macro edit open the same dialog as the button beside it.
    for (TKolvexEdit* macro : {EDXMacro, EDYMacro})
        macro->OnKeyDown = [this, macro](QObject*, int& Key, Qt::KeyboardModifiers) {
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
                ChooseMacro(macro == EDXMacro);
        };
}

// Climbs from the property object through its parents to the nearest picture. The result is
// nullptr if there is none, or if the frame has no property object.
TKClass_DrawVarPicture* TKFRM_EGIS_MapLayoutExtent::Picture() const
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    for (TK_Kolvex* node = FPropKolvex; node; node = node->ParentKolvex)
        if (auto* picture = ObjectAs<TKClass_DrawVarPicture>(node))
            return picture;
    return nullptr;
}

// Null without a picture or without map information, so callers have to test the result.
TADC_EGISMapInfo* TKFRM_EGIS_MapLayoutExtent::MapInfo() const
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    TKClass_DrawVarPicture* picture = Picture();
    return picture ? picture->EGIS_GetMapInfo() : nullptr;
}

// Keeps the exact scale in FShownScale and shows it without decimals. Rescale and ChooseScale use
// the field, so 2499.6 is not lost by being displayed as a whole number.
void TKFRM_EGIS_MapLayoutExtent::ShowScale(double Scale)
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    TKFrameSetup setup(this);
    FShownScale = Scale;
    REScale->SetText(QStringLiteral("1 : ") + FloatToStrFixedLocal(Scale, 0));
}

void TKFRM_EGIS_MapLayoutExtent::ShowPanels()
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    PNAutoExtend->setVisible(RBAuto->isChecked());
    PNUserExtend->setVisible(RBUser->isChecked());
    PNUserCenter->setVisible(RBCenter->isChecked());
    // The centred mode stores a scale of its own through SetCenterScale, so keeping the scale is
    // not offered there.
    CBKeep->setEnabled(!RBCenter->isChecked());
}

// Loads the controls from the property object and does nothing without one. If both mode flags
// were set, the user extent would win, as it is asked first; with neither set the mode is
// automatic.
void TKFRM_EGIS_MapLayoutExtent::FillEdits()
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    const auto* extent = PropertyObjectAs<E>();
    if (!extent)
        return;
    CBKeep->setChecked(extent->KeepScale());
    (extent->UserExtent() ? RBUser : extent->UserCenter() ? RBCenter : RBAuto)->setChecked(true);
    // Without map information the scale, the full extent and the spin steps keep what they had,
    // but the fields below are still filled.
    if (const TADC_EGISMapInfo* info = MapInfo()) {
        ShowScale(info->MapScale());
        const double full[] = {info->MapExtentXMin, info->MapExtentYMin, info->MapExtentXMax, info->MapExtentYMax};
        for (int i = 0; i < 4; ++i)
            LBFull[i]->SetCaption(FloatToStrFixedLocal(full[i], 3));
        // The step follows the map's scale, so one click moves the limits by an amount that fits
        // the map's size.
        const double step = MapLayoutExtentSpinStep(info->MapScale());
        for (TKolvexSpinEdit* edit : {REX1, REY1, REX2, REY2})
            edit->SetIncrement(step);
    }
    REX1->SetValue(extent->UserXMin());
    REY1->SetValue(extent->UserYMin());
    REX2->SetValue(extent->UserXMax());
    REY2->SetValue(extent->UserYMax());
    CBRound->setChecked(extent->RoundLimits());
    CBRound1->setChecked(extent->RoundLimits());
    EDR->SetValue(extent->RoundStep());
    EDR1->SetValue(extent->RoundStep());
    // The cast serves just CenterX and CenterY; the other getters here work through the const
    // pointer.
    auto* own = const_cast<E*>(extent);
    REXC->SetValue(own->CenterX());
    REYC->SetValue(own->CenterY());
    EDXMacro->SetText(extent->CenterXMacro());
    EDYMacro->SetText(extent->CenterYMacro());
    // Must follow the choice of the radio button, from which it reads the mode.
    ShowPanels();
}

// Shows fixed sample values without reading a property object or a map. ShowScale also puts 25000
// into FShownScale.
void TKFRM_EGIS_MapLayoutExtent::FillHelpValues()
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    RBAuto->setChecked(true);
    ShowScale(25000);
    const double full[] = {0, 0, 2000, 5000};
    for (int i = 0; i < 4; ++i)
        LBFull[i]->SetCaption(FloatToStrFixedLocal(full[i], 3));
    CBRound->setChecked(true);
    CBRound1->setChecked(true);
    EDR->SetValue(100);
    EDR1->SetValue(100);
    ShowPanels();
}

// Restores the shown scale after an edit of the extent. It does nothing without a picture, a
// property object or a map, when the scale need not be kept, or when no positive scale has been
// shown.
void TKFRM_EGIS_MapLayoutExtent::Rescale()
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    TKClass_DrawVarPicture* picture = Picture();
    const auto* extent = PropertyObjectAs<E>();
    if (!picture || !extent || !MapInfo() || !extent->KeepScale() || FShownScale <= 0.0)
        return;
    // The map information is refreshed before scaling, so that the changed extent is taken into
    // account. FShownScale itself stays unchanged, so repeated edits keep aiming at the same
    // scale.
    picture->RefreshEGISMapInfo();
    picture->ScaleEGISMap(FShownScale);
}

// Writes both flags each time, so the automatic mode is stored as both false and no earlier mode
// remains set.
void TKFRM_EGIS_MapLayoutExtent::ModeChosen()
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    Edit<E>(kChangeRecalculate, [&](E& e) {
        e.SetUserExtent(RBUser->isChecked());
        e.SetUserCenter(RBCenter->isChecked());
        if (RBCenter->isChecked()) {
            // The centre is adjusted before it is read into the fields, which then show the
            // adjusted values. Rescale is left to the other two modes.
            e.AdjustUserCenter();
            TKFrameSetup setup(this);
            REXC->SetValue(e.CenterX());
            REYC->SetValue(e.CenterY());
        } else {
            Rescale();
        }
        ShowPanels();
    });
}

// One handler for the four limits: Ident is the property number that SetPVReal writes. It runs at
// each change of the text, not just when the field is left.
void TKFRM_EGIS_MapLayoutExtent::ExtentEdited(TKolvexSpinEdit* Edit, quint8 Ident)
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    const double value = Edit->CheckedValue();
    // The parameter Edit hides the member function of that name, so the call needs this->.
    this->Edit<E>(kChangeRecalculate, [&](E& e) {
        e.SetPVReal(Ident, value);
        Rescale();
    });
}

// Serves the check boxes of both panels and sets both to the new state, so the other panel is
// right when the mode changes.
void TKFRM_EGIS_MapLayoutExtent::RoundingChanged(bool Checked)
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    Edit<E>(kChangeRecalculate, [&](E& e) {
        e.SetRoundLimits(Checked);
        {
            TKFrameSetup setup(this);
            CBRound->setChecked(Checked);
            CBRound1->setChecked(Checked);
        }
        ShowPanels();
        Rescale();
    });
}

// Copies the step to the twin field and leaves the edited one alone, so the text being typed is
// not replaced. Typing 50 in EDR puts 50 into EDR1.
void TKFRM_EGIS_MapLayoutExtent::StepEdited(TKolvexSpinEdit* Edited)
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    const double value = Edited->CheckedValue();
    Edit<E>(kChangeRecalculate, [&](E& e) {
        e.SetRoundStep(value);
        {
            TKFrameSetup setup(this);
            (Edited == EDR ? EDR1 : EDR)->SetValue(value);
        }
        ShowPanels();
        Rescale();
    });
}

// Asks for a scale and applies it according to the mode. It is called through the event queue, so
// the setup state and the property object are tested when it runs.
void TKFRM_EGIS_MapLayoutExtent::ChooseScale()
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    auto* extent = PropertyObjectAs<E>();
    if (FInSetup || !extent)
        return;
    // The dialog starts with the shown scale, or with 1:1000 if there is no positive one.
    double scale = FShownScale > 0.0 ? FShownScale : 1000.0;
    if (!InputRealDialog(scale, MessageText(kMsgScale), QStringLiteral("1 :"), kMinScale, kMaxScale, 0, 1,
                         REScale->mapToGlobal(QPoint(0, REScale->height()))))
        return;
    // In the centred mode the scale belongs to the extent and is stored there, so neither a map
    // nor a picture is needed and the size test below does not apply.
    if (RBCenter->isChecked()) {
        Edit<E>(kChangeRecalculate, [&](E& e) {
            e.SetCenterScale(scale);
            ShowScale(scale);
        });
        return;
    }
    const TADC_EGISMapInfo* info = MapInfo();
    TKClass_DrawVarPicture* picture = Picture();
    if (!info || !picture)
        return;
    qint32 width = 0;
    qint32 height = 0;
    // The size the drawing would have is worked out before anything is changed, so a scale that is
    // too large leaves map and property as they were.
    info->CalculateScaleSize(scale, width, height);
    if (width > MaxDrawingSize || height > MaxDrawingSize) {
        // The sizes are in 1/10 mm, so 10000 make a metre. The division drops the remainder:
        // 125000 is reported as 12m.
        const QString size = QString::number(width / 10000) + QStringLiteral("m : ") + QString::number(height / 10000)
                             + QLatin1Char('m');
        KolvexInteraction().Inform(FormatMessagePattern(MessageText(kMsgTooLarge), {size, QStringLiteral("10m")}),
                                   MessageText(kMsgScale), mtWarning);
        return;
    }
    Edit<E>(kChangeMarkRepaint, [&](E& e) {
        // ScaleEGISMap returns the scale it used, and that one is shown instead of the number
        // entered.
        const double used = picture->ScaleEGISMap(scale);
        ShowScale(used);
        // Choosing a scale also switches on keeping it, so Rescale holds it at later changes of
        // the extent.
        e.SetKeepScale(true);
        TKFrameSetup setup(this);
        CBKeep->setChecked(true);
    });
}

// The dialog works on a copy of the text, so cancelling leaves the edit untouched.
void TKFRM_EGIS_MapLayoutExtent::ChooseMacro(bool X)
{
    using namespace FRM_EGIS_MapLayoutExtent_impl;
    auto* extent = PropertyObjectAs<E>();
    if (FInSetup || !extent)
        return;
    TKolvexEdit* edit = X ? EDXMacro : EDYMacro;
    QString macro = edit->Text();
    if (!EditMakroDialogCaption(extent, X ? E::PropCenterXMacro : E::PropCenterYMacro,
                                X ? QStringLiteral("X ") : QStringLiteral("Y "), mapToGlobal(rect().center()), macro,
                                tedmt_makro, MessageText(kMsgReadFrom)))
        return;
    // No TKFrameSetup here: the textChanged this causes is what stores the macro in the property
    // object.
    edit->SetText(macro);
}

bool TKFRM_EGIS_MapLayoutExtent::eventFilter(QObject* Watched, QEvent* Event)
{
    // Entering the scale edit opens the scale dialog: from the keyboard, or by a click (also
    // into the edit that has the focus already).
    if (Watched == REScale && !FInSetup) {
        // Just Tab and Shift+Tab count as entering by keyboard. A click also brings focus, but
        // with another reason, so it does not ask for the dialog twice; nor does focus that
        // returns when the window becomes active again.
        const bool tabbed = Event->type() == QEvent::FocusIn
                            && (static_cast<QFocusEvent*>(Event)->reason() == Qt::TabFocusReason
                                || static_cast<QFocusEvent*>(Event)->reason() == Qt::BacktabFocusReason);
        const bool clicked = Event->type() == QEvent::MouseButtonRelease
                             && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton;
        // Queued, so the focus or mouse event is finished before the dialog opens. The event
        // itself is passed on to the base class in either case.
        if (tabbed || clicked)
            QMetaObject::invokeMethod(this, &TKFRM_EGIS_MapLayoutExtent::ChooseScale, Qt::QueuedConnection);
    }
    return TKElementPropertyFrame::eventFilter(Watched, Event);
}
