/*
 * Builds the controls for value-axis parameters and carries values both ways between them and the
 * parameter object. A frame calls the group builders it needs and then FinishDesign; once an
 * object is set, FillEdits loads the controls from it. User input returns through the signal
 * handlers, which write the parameter and name a change code. The range takes another path: its
 * edits are read-only, and OpenRangeDialog or UserRangeClick changes the stored limits, after
 * which the display and the step bounds are read back from the parameters.
 */
#include "graphics/charts/frames/TKValueAxisFrame.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/frames/ChartAxisStepBounds.h"
#include "graphics/charts/frames/FRMDLG_SondUserRange.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>

#include <cmath>

namespace TKValueAxisFrame_impl {
namespace {

// The help ticks post 201, the number format posts 202, and the division, range, logarithmic and
// mirrored settings post 213.
constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 202;
constexpr quint16 kChangeScale = 213;
constexpr qint32 kFrameWidth = 320;

TKolvexSpinEdit* MakeSpin(QWidget* parent, const char* name, int left, int top, int width, double minValue,
                          double maxValue)
{
    auto* spin = new TKolvexSpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(left, top, width, 21);
    spin->SetMinValue(minValue);
    spin->SetMaxValue(maxValue);
    return spin;
}

// An edit that shows a range value; the value is changed through the range dialog.
TKolvexSpinEdit* MakeRangeShow(QWidget* parent, const char* name, int left, int top, int width)
{
    TKolvexSpinEdit* spin = MakeFrameFloatSpinEdit(parent, name, left, top, width, 8);
    spin->SetEditGeneral(true);
    spin->SetReadOnly(true);
    return spin;
}

// Rounds halves away from zero, so 2.5 becomes 3. The cast keeps only the low eight bits (256
// would become 0), so the value must lie in 0 to 255; the spins that feed it have upper limits of
// 50 and 8.
quint8 WholeByte(double value)
{
    return quint8(std::lround(value));
}

} // namespace
} // namespace TKValueAxisFrame_impl

TKValueAxisFrame::TKValueAxisFrame(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
}

// Null when no matching object is set, which the callers test before they use it.
TKClass_ValueAxisParams* TKValueAxisFrame::Params() const
{
    return PropertyObjectAs<TKClass_ValueAxisParams>();
}

// The result is the lower edge of EdHelp, the last control: its top at Top + 75 plus the spin
// height of 21 gives Top + 96.
qint32 TKValueAxisFrame::MakeDivisionControls(qint32 Top)
{
    using namespace TKValueAxisFrame_impl;
    QWidget* panel = FramePanel();
    RBMain = MakeFrameRadioButton(panel, "RBMain", GetResMessageColon(1220), 8, Top, 190);
    REEdit = MakeFrameFloatSpinEdit(panel, "REEdit", 200, Top - 1, 100, 6);
    // A provisional limit; ResetStepBounds replaces it as soon as parameters are loaded.
    REEdit->SetMaxValue(1000000);
    LBOder = MakeFrameLabel(panel, "LBOder", MessageText(3190), 24, Top + 24);
    RBAnzahl = MakeFrameRadioButton(panel, "RBAnzahl", GetResMessageColon(3191), 8, Top + 44, 190);
    EdAnzahlMain = MakeSpin(panel, "EdAnzahlMain", 200, Top + 43, 60, 1, 50);
    LBHelp = MakeFrameLabel(panel, "LBHelp", MessageText(1227), 8, Top + 78);
    EdHelp = MakeSpin(panel, "EdHelp", 200, Top + 75, 60, 0, 50);
    MakeFrameButtonGroup(this, {RBMain, RBAnzahl});
    // Both buttons carry the same property because they are the two states of one flag.
    SetPropertyTag(RBMain, TKClass_ValueAxisParams::PropUseAnzahlHaupt);
    SetPropertyTag(RBAnzahl, TKClass_ValueAxisParams::PropUseAnzahlHaupt);
    SetPropertyTag(REEdit, TKClass_ValueAxisParams::PropStep);
    SetPropertyTag(EdAnzahlMain, TKClass_ValueAxisParams::PropAnzahlHaupt);
    SetPropertyTag(EdHelp, TKClass_ValueAxisParams::PropAnzahlTeil);
    // A change of choice toggles both buttons, one off and one on. Reacting only to the one
    // switched on gives a single DivisionClick per change.
    connect(RBMain, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            DivisionClick(false);
    });
    connect(RBAnzahl, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            DivisionClick(true);
    });
    // While the text yields no value, for instance halfway through typing, the stored step stays
    // as it is.
    connect(REEdit, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(REEdit))
            Edit<TKClass_ValueAxisParams>(kChangeScale, [&](TKClass_ValueAxisParams& p) { p.SetStep(*value); });
    });
    connect(EdAnzahlMain, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EdAnzahlMain))
            Edit<TKClass_ValueAxisParams>(kChangeScale,
                                          [&](TKClass_ValueAxisParams& p) { p.SetAnzahlHaupt(WholeByte(*value)); });
    });
    connect(EdHelp, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EdHelp))
            Edit<TKClass_ValueAxisParams>(kChangeRedraw,
                                          [&](TKClass_ValueAxisParams& p) { p.SetAnzahlTeil(WholeByte(*value)); });
    });
    return Top + 96;
}

// With the label, all that follows moves down by 20 and the box is indented to 24. From Top 100
// the group ends at 214 with the label and at 194 without it.
qint32 TKValueAxisFrame::MakeRangeControls(qint32 Top, bool WithLabel)
{
    using namespace TKValueAxisFrame_impl;
    QWidget* panel = FramePanel();
    qint32 top = Top;
    if (WithLabel) {
        LBRange = MakeFrameLabel(panel, "LBRange", GetResMessageColon(1148), 8, top);
        top += 20;
    }
    CBUserRange = MakeFrameCheckBox(panel, "CBUserRange", MessageText(1280), WithLabel ? 24 : 8, top, 260);
    LBUserXV = MakeFrameLabel(panel, "LBUserXV", GetResMessageColon(1149), 24, top + 27);
    REUserXV = MakeRangeShow(panel, "REUserXV", 70, top + 24, 90);
    LBUserXB = MakeFrameLabel(panel, "LBUserXB", GetResMessageColon(1150), 170, top + 27);
    REUserXB = MakeRangeShow(panel, "REUserXB", 200, top + 24, 100);
    CBLog = MakeFrameCheckBox(panel, "CBLog", MessageText(1282), 8, top + 52, 280);
    CBSpiegel = MakeFrameCheckBox(panel, "CBSpiegel", MessageText(1305), 8, top + 75, 280);
    SetPropertyTag(CBUserRange, TKClass_ValueAxisParams::PropUserRange);
    SetPropertyTag(REUserXV, TKClass_ValueAxisParams::PropUserVon);
    SetPropertyTag(REUserXB, TKClass_ValueAxisParams::PropUserBis);
    SetPropertyTag(CBLog, TKClass_ValueAxisParams::PropLogScale);
    SetPropertyTag(CBSpiegel, TKClass_ValueAxisParams::PropSpiegel);
    connect(CBUserRange, &QAbstractButton::toggled, this, &TKValueAxisFrame::UserRangeClick);
    // The dialog opens once the edit has the focus, not inside its focus event.
    const auto opensDialog = [this](TKolvexSpinEdit* edit, quint8 field) {
        // The timer is bound to this frame, so a pending call is dropped if the frame is destroyed
        // first. Focus that arrives during setup opens nothing.
        edit->OnEnter = [this, field](QObject*) {
            if (!FInSetup)
                QTimer::singleShot(0, this, [this, field] { OpenRangeDialog(field); });
        };
    };
    // Field 0 stands for the lower limit and field 1 for the upper one; the number reaches the
    // dialog as its default field.
    opensDialog(REUserXV, 0);
    opensDialog(REUserXB, 1);
    connect(CBLog, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ValueAxisParams>(kChangeScale, [&](TKClass_ValueAxisParams& p) {
            p.SetLogScale(on);
            // Must follow SetLogScale, since the bounds are computed from the stored flag and
            // would otherwise belong to the previous scale.
            ResetStepBounds();
        });
    });
    connect(CBSpiegel, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ValueAxisParams>(kChangeScale, [&](TKClass_ValueAxisParams& p) { p.SetSpiegel(on); });
    });
    return top + 94;
}

// The group has a panel of its own, so that one call can hide it and its positions count from the
// panel's top. It has to be the lowest group, because ShowNumberFormat cuts the frame off at the
// panel's upper edge.
qint32 TKValueAxisFrame::MakeNumberFormatPanel(qint32 Top)
{
    using namespace TKValueAxisFrame_impl;
    PNKomma = new TKolvexPanel(FramePanel());
    PNKomma->setObjectName(QStringLiteral("PNKomma"));
    PNKomma->setGeometry(0, Top, kFrameWidth, 74);
    LBKomma = MakeFrameLabel(PNKomma, "LBKomma", GetResMessageColon(1226), 8, 7);
    EdKomma = MakeSpin(PNKomma, "EdKomma", 200, 4, 60, 0, 8);
    CBCutDec = MakeFrameCheckBox(PNKomma, "CBCutDec", MessageText(1193), 8, 30, 300);
    CBExp = MakeFrameCheckBox(PNKomma, "CBExp", MessageText(1790), 8, 52, 300);
    SetPropertyTag(EdKomma, TKClass_ValueAxisParams::PropDecimals);
    SetPropertyTag(CBCutDec, TKClass_ValueAxisParams::PropCutDec);
    SetPropertyTag(CBExp, TKClass_ValueAxisParams::PropUseExponent);
    connect(EdKomma, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EdKomma))
            Edit<TKClass_ValueAxisParams>(kChangeRecalc,
                                          [&](TKClass_ValueAxisParams& p) { p.SetDecimals(WholeByte(*value)); });
    });
    connect(CBCutDec, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ValueAxisParams>(kChangeRecalc, [&](TKClass_ValueAxisParams& p) { p.SetCutDec(on); });
    });
    connect(CBExp, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ValueAxisParams>(kChangeRecalc, [&](TKClass_ValueAxisParams& p) { p.SetUseExponent(on); });
    });
    return PNKomma->y() + PNKomma->height();
}

// Keeps the full height so that ShowNumberFormat can restore it. Example: division from 8 ends at
// 104, an unlabelled range at 198, the number format at 272, which gives 276; with the format
// hidden the height is 198.
void TKValueAxisFrame::FinishDesign(qint32 Bottom)
{
    FFullHeight = Bottom + 4;
    SetDesignSize(TKValueAxisFrame_impl::kFrameWidth, FFullHeight);
}

// The base call comes first, so that Params already refers to the new object. Without parameters
// the number format is hidden.
void TKValueAxisFrame::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TKClass_ValueAxisParams* params = Params();
    ShowNumberFormat(params && params->IsOnDataSequenceSerie());
}

// Needs FinishDesign to have run: until then FFullHeight is 0 and showing the panel would shrink
// the frame to nothing. Frames without the group keep their size.
void TKValueAxisFrame::ShowNumberFormat(bool Visible)
{
    if (!PNKomma)
        return;
    PNKomma->setVisible(Visible);
    const qint32 height = Visible ? FFullHeight : PNKomma->y();
    FramePanel()->resize(FramePanel()->width(), height);
    resize(width(), height);
}

QPoint TKValueAxisFrame::RangeDialogPoint() const
{
    // Without a label there is nothing to anchor the dialog to, so the frame's centre position
    // serves instead.
    if (!LBRange)
        return GetCenterPos();
    return LBRange->mapToGlobal(QPoint(0, LBRange->height() + 5));
}

void TKValueAxisFrame::FillEdits()
{
    TKClass_ValueAxisParams* params = Params();
    if (!params)
        return;
    // Comes before everything else because ResetStepBounds and ShowRange both read UserVon and
    // UserBis; later, they would work with limits from earlier data. A user-defined range is left
    // untouched.
    if (CBUserRange && !params->UserRange()) {
        double from = 0;
        double to = 0;
        ValueAxisAutomaticRange(params, from, to);
        params->SetUserVon(from);
        params->SetUserBis(to);
    }
    // The limits are renewed before the step is shown, so that the new step does not meet the
    // bounds of the previous range.
    ResetStepBounds();
    if (RBMain) {
        (params->UseAnzahlHaupt() ? RBAnzahl : RBMain)->setChecked(true);
        REEdit->SetValue(params->Step());
        EdAnzahlMain->SetValue(params->AnzahlHaupt());
        EdHelp->SetValue(params->AnzahlTeil());
        // Called explicitly because checking a button that is already checked emits no toggled
        // signal, and DivisionClick would then not run.
        UpdateDivisionEnabling();
    }
    if (CBUserRange) {
        ShowRange();
        CBLog->setChecked(params->LogScale());
        CBSpiegel->setChecked(params->Spiegel());
    }
    if (PNKomma) {
        ShowNumberFormat(params->IsOnDataSequenceSerie());
        EdKomma->SetValue(params->Decimals());
        CBCutDec->setChecked(params->CutDec());
        CBExp->setChecked(params->UseExponent());
    }
}

// Puts sample values into the groups that exist without reading any parameters, so it also works
// when no object is set.
void TKValueAxisFrame::FillHelpValues()
{
    if (RBMain) {
        RBMain->setChecked(true);
        REEdit->SetValue(10);
        EdAnzahlMain->SetValue(5);
        EdHelp->SetValue(1);
        UpdateDivisionEnabling();
    }
    if (CBUserRange) {
        CBUserRange->setChecked(false);
        REUserXV->SetValue(0);
        REUserXB->SetValue(100);
        CBLog->setChecked(false);
        CBSpiegel->setChecked(false);
    }
    if (PNKomma) {
        EdKomma->SetValue(2);
        CBCutDec->setChecked(false);
        CBExp->setChecked(false);
    }
}

// Reads the stored range and scale, not the controls, so callers store their change first and call
// this afterwards.
void TKValueAxisFrame::ResetStepBounds()
{
    const TKClass_ValueAxisParams* params = Params();
    if (!REEdit || !params)
        return;
    const TChartAxisStepBounds bounds =
        ChartAxisStepBounds(params->LogScale(), params->UserRange(), params->UserVon(), params->UserBis());
    REEdit->SetMinValue(bounds.Minimum);
    REEdit->SetMaxValue(bounds.Maximum);
}

// Goes by the buttons rather than the parameters, so it serves sample values too. The division
// group must exist.
void TKValueAxisFrame::UpdateDivisionEnabling()
{
    REEdit->setEnabled(RBMain->isChecked());
    EdAnzahlMain->setEnabled(RBAnzahl->isChecked());
}

// Expects the range group to exist: FillEdits checks for it, and the other callers are reached
// from its controls.
void TKValueAxisFrame::ShowRange()
{
    const TKClass_ValueAxisParams* params = Params();
    if (!params)
        return;
    // Marks the setters below as setup, so that UserRangeClick does not take the changed check box
    // for a click and open the dialog.
    TKFrameSetup setup(this);
    CBUserRange->setChecked(params->UserRange());
    REUserXV->SetValue(params->UserVon());
    REUserXB->SetValue(params->UserBis());
}

void TKValueAxisFrame::DivisionClick(bool ByNumber)
{
    using namespace TKValueAxisFrame_impl;
    UpdateDivisionEnabling();
    Edit<TKClass_ValueAxisParams>(kChangeScale, [&](TKClass_ValueAxisParams& p) { p.SetUseAnzahlHaupt(ByNumber); });
}

// Checking the box does not set the flag here; that is left to the dialog, and the box is
// afterwards set from the stored flag. Unchecking stores the automatic range first, then clears
// the flag, and only then refreshes the display and the bounds and posts the change.
void TKValueAxisFrame::UserRangeClick(bool On)
{
    using namespace TKValueAxisFrame_impl;
    TKClass_ValueAxisParams* params = Params();
    if (FInSetup || !params)
        return;
    if (On) {
        OpenRangeDialog(0);
        return;
    }
    double from = 0;
    double to = 0;
    ValueAxisAutomaticRange(params, from, to);
    params->SetUserVon(from);
    params->SetUserBis(to);
    params->SetUserRange(false);
    ShowRange();
    ResetStepBounds();
    PropertyChange(kChangeScale);
}

void TKValueAxisFrame::OpenRangeDialog(quint8 DefField)
{
    using namespace TKValueAxisFrame_impl;
    TKClass_ValueAxisParams* params = Params();
    if (FInSetup || FInRangeDialog || !params)
        return;
    // The dialog can run events that delete this frame. The guard shows whether it still exists,
    // and no member, FInRangeDialog included, may be touched before that test.
    const QPointer<TKValueAxisFrame> self(this);
    // Keeps a second focus event or a queued timer call from opening another dialog while this one
    // is up.
    FInRangeDialog = true;
    EditValueAxisUserRange(*params, RangeDialogPoint(), DefField);
    if (!self)
        return;
    FInRangeDialog = false;
    // After Cancel as well: a box checked to open the dialog shows the stored flag again.
    ShowRange();
    ResetStepBounds();
    // Moves the focus off the range edit, so that clicking the edit again counts as entering it
    // and reopens the dialog.
    SetFocusToTreeView();
    PropertyChange(kChangeScale);
}
