/*
 * Binds check boxes, spin edits, a slider and radio buttons to one TKClass_LogBoreholeDocuments
 * object. Values flow from the object to the controls in FillEdits and FillCut, and back through
 * the toggled, textChanged and valueChanged handlers, which write the object and then post a
 * change code. UpdateEnabled reads the stored values, not the controls, so a handler has to write
 * before calling it. The cut is shown twice, as a slider and as a number; each side updates the
 * other inside a TKFrameSetup scope so that the echo is not taken for a new input.
 */
#include "graphics/logs/frames/TKFRM_LogBoreholeDocuments.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Log.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QSlider>

#include <cmath>

namespace TKFRM_LogBoreholeDocuments_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 202;
constexpr qint32 kRefreshCut = 7;
// Upper limit of the two position edits. The cut edit has no fixed limit; FillCut takes its
// maximum from the object.
constexpr double kMaxPixels = 999999;

} // namespace
} // namespace TKFRM_LogBoreholeDocuments_impl

TKFRM_LogBoreholeDocuments::TKFRM_LogBoreholeDocuments(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogBoreholeDocuments_impl;
    cbx_MaxWidthScale = MakeFrameCheckBox(FramePanel(), "cbx_MaxWidthScale", MessageText(5334), 8, 8, 300);
    cbx_AlignFull = MakeFrameCheckBox(FramePanel(), "cbx_AlignFull", MessageText(5669), 8, 29, 300);
    cbx_DisplayStatic = MakeFrameCheckBox(FramePanel(), "cbx_DisplayStatic", MessageText(5342), 8, 50, 300);
    lbl_PosLeft = MakeFrameLabel(FramePanel(), "lbl_PosLeft", MessageText(5343), 24, 77);
    tbx_PosLeft = MakeSpin("tbx_PosLeft", 200, 74, 90, 0, kMaxPixels);
    tbx_PosLeft->SetIncrement(10);
    lbl_PosRight = MakeFrameLabel(FramePanel(), "lbl_PosRight", MessageText(5344), 24, 102);
    tbx_PosRight = MakeSpin("tbx_PosRight", 200, 99, 90, 0, kMaxPixels);
    tbx_PosRight->SetIncrement(10);
    lbl_CutLeft = MakeFrameLabel(FramePanel(), "lbl_CutLeft", GetResMessageColon(5370), 8, 130);
    TrackCutLeft = new QSlider(Qt::Horizontal, FramePanel());
    TrackCutLeft->setObjectName(QStringLiteral("TrackCutLeft"));
    TrackCutLeft->setGeometry(8, 148, 300, 24);
    TrackCutLeft->setTickPosition(QSlider::TicksBelow);
    lbl_CutLeft2 = MakeFrameLabel(FramePanel(), "lbl_CutLeft2", MessageText(5486), 24, 181);
    // The range stays 0 to 0 until FillCut sets the maximum, because the largest cut is not known
    // while the frame is being built.
    tbx_CutLeft = MakeSpin("tbx_CutLeft", 200, 178, 90, 0, 0);
    tbx_CutLeft->SetIncrement(10);
    pan_Align = new TKolvexPanel(FramePanel());
    pan_Align->setObjectName(QStringLiteral("pan_Align"));
    pan_Align->setGeometry(8, 206, 300, 48);
    MakeFrameLabel(pan_Align, "lbl_Align", MessageText(5483), 0, 0);
    rbt_AlignLeft = MakeFrameRadioButton(pan_Align, "rbt_AlignLeft", MessageText(1017), 16, 20, 80);
    rbt_AlignCenter = MakeFrameRadioButton(pan_Align, "rbt_AlignCenter", MessageText(1018), 100, 20, 80);
    rbt_AlignRight = MakeFrameRadioButton(pan_Align, "rbt_AlignRight", MessageText(1019), 184, 20, 80);
    FAlignGroup = MakeFrameButtonGroup(this, {rbt_AlignLeft, rbt_AlignCenter, rbt_AlignRight});
    SetPropertyTag(cbx_MaxWidthScale, TKClass_LogBoreholeDocuments::PropMaxWidthScale);
    SetPropertyTag(cbx_AlignFull, TKClass_LogBoreholeDocuments::PropAlignFull);
    SetPropertyTag(cbx_DisplayStatic, TKClass_LogBoreholeDocuments::PropDisplayStatic);
    SetPropertyTag(tbx_PosLeft, TKClass_LogBoreholeDocuments::PropPosLeft);
    SetPropertyTag(tbx_PosRight, TKClass_LogBoreholeDocuments::PropPosRight);
    // Edit and slider carry the same tag because both change the one CutLeft value; the three
    // alignment buttons share PropAlign for the same reason.
    SetPropertyTag(tbx_CutLeft, TKClass_LogBoreholeDocuments::PropCutLeft);
    SetPropertyTag(TrackCutLeft, TKClass_LogBoreholeDocuments::PropCutLeft);
    for (TKolvexRadioButton* button : {rbt_AlignLeft, rbt_AlignCenter, rbt_AlignRight})
        SetPropertyTag(button, TKClass_LogBoreholeDocuments::PropAlign);
    // Edit gets 0 as its code and PropertyChange follows by hand, so that the dependent controls
    // are already switched when the change is posted.
    connect(cbx_MaxWidthScale, &QAbstractButton::toggled, this, [this](bool on) {
        if (Edit<TKClass_LogBoreholeDocuments>(0, [&](TKClass_LogBoreholeDocuments& d) { d.SetMaxWidthScale(on); })) {
            UpdateEnabled();
            PropertyChange(kChangeRecalc);
        }
    });
    // Full alignment implies scaling to the maximum width, so switching it on stores both flags in
    // one edit. Switching it off leaves MaxWidthScale as it is. SetupEdits then reloads the
    // controls, since the second flag was changed in the object and not through its check box.
    connect(cbx_AlignFull, &QAbstractButton::toggled, this, [this](bool on) {
        const bool written = Edit<TKClass_LogBoreholeDocuments>(0, [&](TKClass_LogBoreholeDocuments& d) {
            d.SetAlignFull(on);
            if (on)
                d.SetMaxWidthScale(true);
        });
        if (!written)
            return;
        SetupEdits();
        PropertyChange(kChangeRecalc);
    });
    connect(cbx_DisplayStatic, &QAbstractButton::toggled, this, [this](bool on) {
        if (Edit<TKClass_LogBoreholeDocuments>(0, [&](TKClass_LogBoreholeDocuments& d) { d.SetDisplayStatic(on); })) {
            UpdateEnabled();
            PropertyChange(kChangeRecalc);
        }
    });
    connect(tbx_PosLeft, &QLineEdit::textChanged, this, &TKFRM_LogBoreholeDocuments::PosChange);
    connect(tbx_PosRight, &QLineEdit::textChanged, this, &TKFRM_LogBoreholeDocuments::PosChange);
    connect(tbx_CutLeft, &QLineEdit::textChanged, this, &TKFRM_LogBoreholeDocuments::CutEditChange);
    connect(TrackCutLeft, &QSlider::valueChanged, this, &TKFRM_LogBoreholeDocuments::TrackChange);
    // A change of the alignment toggles two buttons, one off and one on. Only the one going on
    // writes, so a click from left to center stores Center and posts the code once. The fit is
    // captured by value because the parameter is gone when the signal arrives.
    const auto align = [this](TKolvexRadioButton* button, FitType fit) {
        connect(button, &QAbstractButton::toggled, this, [this, fit](bool on) {
            if (on)
                Edit<TKClass_LogBoreholeDocuments>(kChangeRecalc,
                                                   [&](TKClass_LogBoreholeDocuments& d) { d.SetAlign(fit); });
        });
    };
    align(rbt_AlignLeft, FitType::LeftLower);
    align(rbt_AlignCenter, FitType::Center);
    align(rbt_AlignRight, FitType::RightUpper);
    SetExecAsDialogMsg(kChangeRecalc);
    SetDesignSize(320, 262);
}

void TKFRM_LogBoreholeDocuments::FillEdits()
{
    const auto* documents = PropertyObjectAs<TKClass_LogBoreholeDocuments>();
    if (!documents)
        return;
    cbx_MaxWidthScale->setChecked(documents->MaxWidthScale());
    cbx_AlignFull->setChecked(documents->AlignFull());
    cbx_DisplayStatic->setChecked(documents->DisplayStatic());
    tbx_PosLeft->SetValue(documents->PosLeft());
    tbx_PosRight->SetValue(documents->PosRight());
    // The button group keeps one button checked: a stored UnFit shows none.
    const FitType align = documents->Align();
    // A null pointer matches none of the buttons, so the loop below then clears all three.
    TKolvexRadioButton* checked = align == FitType::LeftLower ? rbt_AlignLeft
                                  : align == FitType::Center  ? rbt_AlignCenter
                                  : align == FitType::RightUpper ? rbt_AlignRight
                                                                 : nullptr;
    // An exclusive group refuses to uncheck its checked button, hence the switch off before the
    // loop. It must be switched on again afterwards, or a later click would leave two buttons
    // checked.
    FAlignGroup->setExclusive(false);
    for (TKolvexRadioButton* button : {rbt_AlignLeft, rbt_AlignCenter, rbt_AlignRight})
        button->setChecked(button == checked);
    FAlignGroup->setExclusive(true);
    FillCut();
    UpdateEnabled();
}

// Only the alignment gets a sample choice; the other controls keep the state they have.
void TKFRM_LogBoreholeDocuments::FillHelpValues() { rbt_AlignLeft->setChecked(true); }

// The base class sees each refresh first. Beyond that only the cut kind is handled, and just the
// cut controls are reloaded, so text being typed in the position edits is left alone.
void TKFRM_LogBoreholeDocuments::RefreshPropertyFrameData(qint32 Param)
{
    using namespace TKFRM_LogBoreholeDocuments_impl;
    TKLogPropertyFrame::RefreshPropertyFrameData(Param);
    if (Param != kRefreshCut || !PropertyObjectAs<TKClass_LogBoreholeDocuments>())
        return;
    // Must enclose FillCut, whose setters fire the change signals. With a stored cut of 300 and a
    // new maximum of 100, setRange moves the slider to 100 and emits valueChanged(100); outside a
    // setup TrackChange would store that 100 over the 300.
    TKFrameSetup setup(this);
    FillCut();
    UpdateEnabled();
}

void TKFRM_LogBoreholeDocuments::FillCut()
{
    const auto* documents = PropertyObjectAs<TKClass_LogBoreholeDocuments>();
    if (!documents)
        return;
    // A negative maximum counts as 0. The step is a tenth of the range but at least 1: a maximum
    // of 250 gives 25, a maximum of 5 gives 5 / 10 = 0 and so 1.
    const qint32 maxCut = std::max(documents->MaxCutLeft, 0);
    const qint32 step = std::max(maxCut / 10, 1);
    // The range has to come before the value, because a slider clamps its value to the current
    // range: with the initial range still ending below the stored cut, setValue would stop short
    // of it.
    TrackCutLeft->setRange(0, maxCut);
    TrackCutLeft->setTickInterval(step);
    TrackCutLeft->setPageStep(step);
    TrackCutLeft->setValue(documents->CutLeft());
    tbx_CutLeft->SetMinValue(0);
    tbx_CutLeft->SetMaxValue(maxCut);
    tbx_CutLeft->setText(QString::number(documents->CutLeft()));
}

// Called after each write that changes one of the flags read here, and after the cut range has
// been refilled.
void TKFRM_LogBoreholeDocuments::UpdateEnabled()
{
    const auto* documents = PropertyObjectAs<TKClass_LogBoreholeDocuments>();
    if (!documents)
        return;
    for (QWidget* control : {static_cast<QWidget*>(lbl_PosLeft), static_cast<QWidget*>(tbx_PosLeft),
                             static_cast<QWidget*>(lbl_PosRight), static_cast<QWidget*>(tbx_PosRight)})
        control->setEnabled(documents->DisplayStatic());
    // Without a positive maximum there is nothing to choose from, so both cut controls and their
    // labels are disabled.
    const bool cut = documents->MaxCutLeft > 0;
    for (QWidget* control : {static_cast<QWidget*>(lbl_CutLeft), static_cast<QWidget*>(TrackCutLeft),
                             static_cast<QWidget*>(lbl_CutLeft2), static_cast<QWidget*>(tbx_CutLeft)})
        control->setEnabled(cut);
    // The two flags lock each other: AlignFull can be chosen only while MaxWidthScale is set, and
    // MaxWidthScale cannot be cleared while AlignFull is set. To leave this state the user clears
    // AlignFull first. The alignment buttons are disabled with it as well.
    cbx_AlignFull->setEnabled(documents->MaxWidthScale());
    const bool free = !documents->AlignFull();
    cbx_MaxWidthScale->setEnabled(free);
    for (TKolvexRadioButton* button : {rbt_AlignLeft, rbt_AlignCenter, rbt_AlignRight})
        button->setEnabled(free);
}

// Takes a cut typed as a number. While the edit yields no value the stored cut stays as it was.
void TKFRM_LogBoreholeDocuments::CutEditChange()
{
    using namespace TKFRM_LogBoreholeDocuments_impl;
    const std::optional<double> value = TypedValue(tbx_CutLeft);
    if (!value)
        return;
    // Rounds to the nearest whole number, halves away from zero: 12.5 becomes 13.
    const auto cut = qint32(std::lround(*value));
    if (Edit<TKClass_LogBoreholeDocuments>(0, [&](TKClass_LogBoreholeDocuments& d) { d.SetCutLeft(cut); })) {
        {
            // The inner block ends the setup before PropertyChange is called, so the change is
            // posted as a normal one.
            TKFrameSetup setup(this);
            TrackCutLeft->setValue(cut);
        }
        PropertyChange(kChangeRedraw);
    }
}

void TKFRM_LogBoreholeDocuments::TrackChange(int Position)
{
    using namespace TKFRM_LogBoreholeDocuments_impl;
    auto* documents = PropertyObjectAs<TKClass_LogBoreholeDocuments>();
    // This handler writes the object directly instead of through Edit, so it has to test the setup
    // state and the object itself. The comparison drops a position that is already stored, which
    // spares a needless redraw.
    if (FInSetup || !documents || documents->CutLeft() == Position)
        return;
    documents->SetCutLeft(Position);
    {
        TKFrameSetup setup(this);
        tbx_CutLeft->setText(QString::number(Position));
    }
    PropertyChange(kChangeRedraw);
}

// Serves both position edits. Either one changing writes the pair, so both must hold a value: with
// 100 on the left and no value on the right, neither is stored until the right one is filled.
void TKFRM_LogBoreholeDocuments::PosChange()
{
    using namespace TKFRM_LogBoreholeDocuments_impl;
    const std::optional<double> left = TypedValue(tbx_PosLeft);
    const std::optional<double> right = TypedValue(tbx_PosRight);
    if (!left || !right)
        return;
    Edit<TKClass_LogBoreholeDocuments>(kChangeRecalc, [&](TKClass_LogBoreholeDocuments& d) {
        d.SetPosLeft(qint32(std::lround(*left)));
        d.SetPosRight(qint32(std::lround(*right)));
    });
}
