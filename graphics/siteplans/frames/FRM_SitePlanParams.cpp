/*
 * Edits how large a site plan is drawn and where it lies on the paper. SetPropertyClassObject
 * binds the parameters and finds the plan they belong to, SetupEdits fills the controls, and the
 * handlers write through EditParams, which then reports a change code. The size is set either by a
 * scale or by a paper size from which the scale is calculated, and the two modes share one area of
 * the frame. Lengths are kept in hundredths of a centimetre and edited in centimetres. FInSetup
 * separates filling from editing, because many of the signals used here also fire when code sets a
 * control.
 */
#include "graphics/siteplans/frames/FRM_SitePlanParams.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QLocale>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

namespace {

constexpr quint16 kParamsChangeScale = 235;
constexpr quint16 kParamsChangeMarked = 293;

// Hundredths of a centimetre (tenths of a millimetre) in centimetres with one decimal.
QString Cm(qint32 hundredths)
{
    // The single decimal is for display and drops the last stored digit: 1800 reads 18.0 and 1234
    // reads 12.3, with the separator of the locale.
    return QLocale().toString(hundredths / 100.0, 'f', 1);
}

// The limits are in centimetres, as typed, so the handlers multiply by 100 before storing and the
// fill code divides by 100.
TKolvexSpinEdit* MakeCmEdit(QWidget* parent, const char* name, int left, int top, double minimum, double maximum)
{
    TKolvexSpinEdit* edit = MakeFrameFloatSpinEdit(parent, name, left, top, 90, 2);
    edit->SetMinValue(minimum);
    edit->SetMaxValue(maximum);
    return edit;
}

} // namespace

TSitePlanPaperText SitePlanPaperText(qint32 PlanLCMM, qint32 PlanHCMM, qint32 PaperX, qint32 PaperY)
{
    TSitePlanPaperText text;
    text.Size = QStringLiteral(" = ") + Cm(PlanLCMM) + QStringLiteral(" x ") + Cm(PlanHCMM) + QStringLiteral(" cm");
    // The first two arguments are the far edges of the plan, so its offset counts towards the
    // paper needed: a plan of 1800 x 2500 at 100, 100 reaches 1900 x 2600.
    text.Format = FittingPaperFormatText(PaperX + PlanLCMM, PaperY + PlanHCMM, PlanLCMM, PlanHCMM);
    return text;
}

TKFRM_SitePlanParams::TKFRM_SitePlanParams(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using P = TKClass_SitePlanParams;
    TKolvexGroupBox* size = MakeFrameGroupBox(FramePanel(), "GBSize", MessageText(3045), QRect(8, 8, 320, 50));
    RBSizeScale = MakeFrameRadioButton(size, "RBSizeScale", MessageText(4702), 8, 22, 150);
    RBSizePaper = MakeFrameRadioButton(size, "RBSizePaper", MessageText(4703), 160, 22, 155);
    GBScale = MakeFrameGroupBox(FramePanel(), "GBScale", MessageText(1120), QRect(8, 64, 320, 104));
    PNScale = new TKolvexPanel(GBScale);
    PNScale->setObjectName(QStringLiteral("PNScale"));
    PNScale->setGeometry(4, 18, 312, 30);
    MakeFrameLabel(PNScale, "LBScale", MessageText(1120), 4, 7);
    MakeFrameLabel(PNScale, "LBScaleOne", QStringLiteral("1:"), 120, 7);
    EdMapScale = new TKolvexSpinEdit(PNScale);
    EdMapScale->setObjectName(QStringLiteral("EdMapScale"));
    EdMapScale->setGeometry(140, 4, 120, 21);
    EdMapScale->SetMinValue(1);
    EdMapScale->SetMaxValue(100000000);
    EdMapScale->SetIncrement(100);
    EdMapScale->SetUseAutoSpinIncrement(true);
    // This panel starts at the same place as PNScale, so only one of them may be visible at a
    // time; ShowSizeKind sees to that.
    PNSize = new TKolvexPanel(GBScale);
    PNSize->setObjectName(QStringLiteral("PNSize"));
    PNSize->setGeometry(4, 18, 312, 82);
    MakeFrameLabel(PNSize, "LBWidth", MessageText(1050), 4, 7);
    EDWidth = MakeCmEdit(PNSize, "EDWidth", 70, 4, 1, 100000);
    MakeFrameLabel(PNSize, "LBHeight", MessageText(1051), 165, 7);
    EDHeight = MakeCmEdit(PNSize, "EDHeight", 215, 4, 1, 100000);
    MakeFrameLabel(PNSize, "LBSteps", MessageText(4705), 4, 33);
    EDSConstrains = MakeFrameEdit(PNSize, "EDSConstrains", 120, 30, 185);
    MakeFrameLabel(PNSize, "LBScaleOfSize", MessageText(1120), 4, 59);
    LBSizeScale = MakeFrameLabel(PNSize, "LBSizeScale", QString(), 120, 59);
    TKolvexGroupBox* position = MakeFrameGroupBox(FramePanel(), "GBPosition", MessageText(1256), QRect(8, 174, 320, 50));
    MakeFrameLabel(position, "LBPosX", QStringLiteral("X"), 8, 23);
    ST4REPosX = MakeCmEdit(position, "ST4REPosX", 24, 20, -100000, 100000);
    MakeFrameLabel(position, "LBPosY", QStringLiteral("Y"), 160, 23);
    ST4REPosY = MakeCmEdit(position, "ST4REPosY", 176, 20, -100000, 100000);
    TKolvexGroupBox* paper = MakeFrameGroupBox(FramePanel(), "GBPaper", MessageText(1047), QRect(8, 230, 320, 90));
    CBKPage = MakeFrameCheckBox(paper, "CBKPage", MessageText(1368), 8, 20, 300);
    LBPaperSize = MakeFrameLabel(paper, "LBPaperSize", QString(), 8, 44);
    MakeFrameLabel(paper, "LBMin", MessageText(1364), 8, 66);
    ST4LBMinT = MakeFrameLabel(paper, "ST4LBMinT", QString(), 50, 66);

    SetPropertyTag(RBSizePaper, P::PropSizeOnPaper);
    // toggled fires for switching off as well as on, and also when code sets the button. The
    // handler acts on switching on alone, outside filling, and needs the plan because the starting
    // size comes from it.
    connect(RBSizePaper, &QAbstractButton::toggled, this, [this](bool on) {
        if (!on || FInSetup || !FSitePlan)
            return;
        EditParams(kParamsChangeScale, [this](P& params) {
            // The plan's present size is taken over as the paper size, so the switch starts from
            // what is already drawn. The sizes must be stored before CalculateAutoScale runs, and
            // the label is refreshed after it.
            params.SetSizeOnPaper(true);
            params.SetPaperWidth(FSitePlan->PlanLCMM);
            params.SetPaperHeight(FSitePlan->PlanHCMM);
            {
                // The inner scope limits the setup state to filling the two edits. Without it,
                // their textChanged handlers would enter EditParams again while this edit is still
                // in progress.
                TKFrameSetup setup(this);
                EDWidth->SetValue(params.PaperWidth() / 100.0);
                EDHeight->SetValue(params.PaperHeight() / 100.0);
                ShowSizeKind(true);
            }
            params.CalculateAutoScale();
            RefreshScaleLabel();
            RefreshPaperText();
        });
    });
    // No plan is needed for this direction, since the scale is already in the parameters. Filling
    // is caught by EditParams, which then skips the whole function passed to it, including the
    // refreshes.
    connect(RBSizeScale, &QAbstractButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        EditParams(kParamsChangeScale, [this](P& params) {
            params.SetSizeOnPaper(false);
            {
                TKFrameSetup setup(this);
                // A calculated scale can have a fraction, but the edit shows a whole number. As
                // this happens during setup, the rounded number is not written back: 1234.6 is
                // shown as 1235 and stays 1234.6 in the parameters.
                EdMapScale->SetIntValue(RoundHalfEven(params.Scale()));
                ShowSizeKind(false);
            }
            RefreshPaperText();
        });
    });
    SetPropertyTag(EdMapScale, P::PropScale);
    EdMapScale->OnScaleValueChanged = [this](QObject*) {
        const double scale = EdMapScale->CheckedValue();
        EditParams(kParamsChangeScale, [scale](P& params) { params.SetScale(scale); });
    };
    // Connects one size edit to its setter, so that width and height share the same steps. An
    // entry of 18.25 cm is stored as 1825, then the scale is recalculated and shown. The inner
    // handler captures edit and set by value because they are parameters of this helper and are
    // gone when the signal fires.
    const auto paperSize = [this](TKolvexSpinEdit* edit, quint8 ident, void (P::*set)(qint32)) {
        SetPropertyTag(edit, ident);
        connect(edit, &QLineEdit::textChanged, this, [this, edit, set] {
            const auto hundredths = static_cast<qint32>(RoundHalfEven(edit->CheckedValue() * 100.0));
            EditParams(kParamsChangeScale, [this, hundredths, set](P& params) {
                (params.*set)(hundredths);
                params.CalculateAutoScale();
                RefreshScaleLabel();
            });
        });
    };
    paperSize(EDWidth, P::PropPaperWidth, &P::SetPaperWidth);
    paperSize(EDHeight, P::PropPaperHeight, &P::SetPaperHeight);
    SetPropertyTag(EDSConstrains, P::PropScaleSteps);
    // The steps feed the scale calculation, so a change to the text recalculates at once and not
    // only when the size changes.
    connect(EDSConstrains, &QLineEdit::textChanged, this, [this] {
        const QString steps = EDSConstrains->Text().trimmed();
        EditParams(kParamsChangeScale, [this, steps](P& params) {
            params.SetScaleSteps(steps);
            params.CalculateAutoScale();
            RefreshScaleLabel();
        });
    });
    // With a plan, the position goes through the plan, which takes both coordinates, so the one
    // not being edited is read from the parameters: 2.5 typed in X passes 250 and the present
    // PaperY. Without a plan, just the edited coordinate is stored in the parameters.
    const auto bindPosition = [this](TKolvexSpinEdit* edit, quint8 ident, bool horizontal) {
        SetPropertyTag(edit, ident);
        connect(edit, &QLineEdit::textChanged, this, [this, edit, horizontal] {
            const auto value = static_cast<qint32>(RoundHalfEven(edit->CheckedValue() * 100.0));
            EditParams(kParamsChangeMarked, [this, value, horizontal](P& params) {
                if (FSitePlan)
                    FSitePlan->SetSitePlanPosition(horizontal ? value : params.PaperX(),
                                                   horizontal ? params.PaperY() : value);
                else if (horizontal)
                    params.SetPaperX(value);
                else
                    params.SetPaperY(value);
            });
        });
    };
    bindPosition(ST4REPosX, P::PropPaperX, true);
    bindPosition(ST4REPosY, P::PropPaperY, false);
    SetPropertyTag(CBKPage, P::PropAutoPageLayout);
    // Switching the automatic layout on reports the same code as a scale change, while switching
    // it off reports the code used for a position change.
    connect(CBKPage, &QAbstractButton::toggled, this, [this](bool on) {
        EditParams(on ? kParamsChangeScale : kParamsChangeMarked, [on](P& params) { params.SetAutoPageLayout(on); });
    });
    SetDesignSize(336, 328);
}

void TKFRM_SitePlanParams::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The plan is looked up again on each binding, so the frame does not keep the plan of an
    // earlier object. It becomes null when nothing is bound.
    FSitePlan = AProperty ? ObjectAs<TKClass_SitePlan>(AProperty->ParentKolvex) : nullptr;
}

TKClass_SitePlanParams* TKFRM_SitePlanParams::Params() const
{
    return PropertyObjectAs<TKClass_SitePlanParams>();
}

// The values are written before the code is reported, so whoever reacts to it reads the new state.
// During filling or without parameters neither step happens, which lets callers put their
// follow-up work inside write.
void TKFRM_SitePlanParams::EditParams(quint16 ChangeCode, const std::function<void(TKClass_SitePlanParams&)>& write)
{
    if (FInSetup)
        return;
    TKClass_SitePlanParams* params = Params();
    if (!params)
        return;
    write(*params);
    PropertyChange(ChangeCode);
}

// The title follows the mode too, using the same messages as the two radio buttons.
void TKFRM_SitePlanParams::ShowSizeKind(bool SizeOnPaper)
{
    GBScale->setTitle(MessageText(SizeOnPaper ? 4703 : 4702));
    PNScale->setVisible(!SizeOnPaper);
    PNSize->setVisible(SizeOnPaper);
}

// Reads the scale from the parameters, so a pending recalculation has to come first.
void TKFRM_SitePlanParams::RefreshScaleLabel()
{
    if (const TKClass_SitePlanParams* params = Params())
        LBSizeScale->SetCaption(QStringLiteral("1: ") + QString::number(RoundHalfEven(params->Scale())));
}

// The size comes from the plan and the position from the parameters. If either is missing, the
// labels keep their previous text.
void TKFRM_SitePlanParams::RefreshPaperText()
{
    const TKClass_SitePlanParams* params = Params();
    if (!params || !FSitePlan)
        return;
    const TSitePlanPaperText text =
        SitePlanPaperText(FSitePlan->PlanLCMM, FSitePlan->PlanHCMM, params->PaperX(), params->PaperY());
    LBPaperSize->SetCaption(MessageText(1047) + text.Size);
    ST4LBMinT->SetCaption(text.Format);
}

void TKFRM_SitePlanParams::SetupEdits()
{
    // Must stand before the first setter: the calls below fire toggled and textChanged, whose
    // handlers would otherwise write half-filled values back.
    TKFrameSetup setup(this);
    const TKClass_SitePlanParams* params = Params();
    if (!params)
        return;
    const bool onPaper = params->SizeOnPaper();
    RBSizePaper->setChecked(onPaper);
    RBSizeScale->setChecked(!onPaper);
    EdMapScale->SetIntValue(RoundHalfEven(params->Scale()));
    ST4REPosX->SetValue(params->PaperX() / 100.0);
    ST4REPosY->SetValue(params->PaperY() / 100.0);
    EDWidth->SetValue(params->PaperWidth() / 100.0);
    EDHeight->SetValue(params->PaperHeight() / 100.0);
    EDSConstrains->SetText(params->ScaleSteps());
    CBKPage->setChecked(params->AutoPageLayout());
    RefreshScaleLabel();
    RefreshPaperText();
    // The radio handlers do not switch the panels during setup, so it is done here explicitly.
    ShowSizeKind(onPaper);
    // Without a plan, or when the plan does not allow page preparation, the page controls are
    // filled but disabled.
    const bool page = FSitePlan && FSitePlan->AllowPreparePage();
    CBKPage->setEnabled(page);
    LBPaperSize->setEnabled(page);
    ST4LBMinT->setEnabled(page);
}

void TKFRM_SitePlanParams::RefreshPropertyFrameData(qint32 Param)
{
    TK3PropertyFrame::RefreshPropertyFrameData(Param);
    // Other values of Param are left to the base class.
    if (Param == 9)
        RefreshPaperText();
}

void TKFRM_SitePlanParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    RBSizeScale->setChecked(true);
    EdMapScale->SetIntValue(1000);
    ST4REPosX->SetValue(1);
    ST4REPosY->SetValue(1);
    // The labels are written directly because the refresh methods need bound parameters. The
    // sample position of 100 hundredths below matches the 1 cm shown in both position edits.
    LBSizeScale->SetCaption(QStringLiteral("1: 1000"));
    const TSitePlanPaperText text = SitePlanPaperText(1800, 2500, 100, 100);
    LBPaperSize->SetCaption(MessageText(1047) + text.Size);
    ST4LBMinT->SetCaption(text.Format);
    ShowSizeKind(false);
}
