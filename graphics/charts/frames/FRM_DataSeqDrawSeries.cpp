/*
 * Edits how the series of a data sequence are drawn: stacked or not, superimposed or each for
 * itself, and with which width and spacing. The values lie in the options object of the bound
 * series, so each handler goes through EditOptions, which refuses to write during a setup or
 * without options. Simple edits let it report the change as well. The two arrangement handlers
 * hold the report back, bring the tree and the common axis into line first and then report
 * themselves. UpdateEnabled derives the locked controls from the checked ones.
 */
#include "graphics/charts/frames/FRM_DataSeqDrawSeries.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_DataSeqDrawSeries_impl {
namespace {

constexpr quint16 kChangeRecalcElement = 202;
constexpr quint16 kChangeRecalc = 203;

// The group belongs to its Qt parent, which also deletes it. Left edge and width are the same for
// all groups, so callers give only the top and the height.
TKolvexGroupBox* makeGroup(QWidget* parent, const char* name, const QString& title, int top, int height)
{
    auto* group = new TKolvexGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setTitle(title);
    group->setGeometry(8, top, 302, height);
    return group;
}

} // namespace
} // namespace FRM_DataSeqDrawSeries_impl

TKFRM_DataSeqDrawSeries::TKFRM_DataSeqDrawSeries(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqDrawSeries_impl;
    using O = TKClass_DataSeqSeriesOptions;
    GBDiagramType = makeGroup(FramePanel(), "GBDiagramType", GetResMessageColon(3179), 4, 90);
    RBOriginal = MakeFrameRadioButton(GBDiagramType, "RBOriginal", MessageText(3180), 8, 20, 286);
    RBStack = MakeFrameRadioButton(GBDiagramType, "RBStack", MessageText(3181), 8, 42, 286);
    CBStapel100 = MakeFrameCheckBox(GBDiagramType, "CBStapel100", MessageText(3182), 24, 64, 270);
    MakeFrameButtonGroup(this, {RBOriginal, RBStack});
    GBOrder = makeGroup(FramePanel(), "GBOrder", GetResMessageColon(3183), 100, 90);
    RBSuperimpose = MakeFrameRadioButton(GBOrder, "RBSuperimpose", MessageText(3176), 8, 20, 286);
    CBAxisEachSerie = MakeFrameCheckBox(GBOrder, "CBAxisEachSerie", MessageText(4663), 24, 42, 270);
    RBEachSerie = MakeFrameRadioButton(GBOrder, "RBEachSerie", MessageText(3177), 8, 64, 286);
    MakeFrameButtonGroup(this, {RBSuperimpose, RBEachSerie});
    GBOrderOptions = makeGroup(FramePanel(), "GBOrderOptions", GetResMessageColon(3205), 196, 100);
    CBDrawEmptySeries = MakeFrameCheckBox(GBOrderOptions, "CBDrawEmptySeries", MessageText(3184), 8, 20, 286);
    CBSerieWidth = MakeFrameCheckBox(GBOrderOptions, "CBSerieWidth", GetResMessageColon(3204), 8, 46, 186);
    EDSerieWidth = MakeChartFrameSpin(GBOrderOptions, "EDSerieWidth", 200, 44, 70, 1, 200, 1, 1);
    CBSerieSpacing = MakeFrameCheckBox(GBOrderOptions, "CBSerieSpacing", GetResMessageColon(3206), 8, 72, 186);
    // Unlike the width, the spacing may be negative: -20 mm is stored as -200 tenths.
    EDSerieSpacing = MakeChartFrameSpin(GBOrderOptions, "EDSerieSpacing", 200, 70, 70, -20, 200, 1, 1);
    MakeFrameLabel(GBOrderOptions, "LBWidthUnit", QStringLiteral("mm"), 274, 47);
    MakeFrameLabel(GBOrderOptions, "LBSpacingUnit", QStringLiteral("mm"), 274, 73);

    // The test of the signal stands first, so the button that goes off writes nothing. Otherwise
    // changing from RBOriginal to RBStack would also write the false of the former, and the order
    // of the signals would decide the result.
    const auto stack = [this](TKolvexRadioButton* button, bool stacked) {
        SetPropertyTag(button, O::PropDrawStapel);
        connect(button, &QAbstractButton::toggled, this, [this, stacked](bool on) {
            if (on && EditOptions(kChangeRecalc, [&](O& options) { options.SetDrawStapel(stacked); }))
                UpdateEnabled();
        });
    };
    stack(RBOriginal, false);
    stack(RBStack, true);
    SetPropertyTag(CBStapel100, O::PropStapel100);
    connect(CBStapel100, &QAbstractButton::toggled, this,
            [this](bool on) { EditOptions(kChangeRecalc, [&](O& options) { options.SetStapel100(on); }); });
    // Both buttons carry the tag of the same property, since together they show one boolean.
    SetPropertyTag(RBSuperimpose, O::PropArangeHorizontal);
    SetPropertyTag(RBEachSerie, O::PropArangeHorizontal);
    connect(RBSuperimpose, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            ArrangeClick(false);
    });
    connect(RBEachSerie, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            ArrangeClick(true);
    });
    SetPropertyTag(CBAxisEachSerie, O::PropParameterAxisEachSerie);
    connect(CBAxisEachSerie, &QAbstractButton::toggled, this, &TKFRM_DataSeqDrawSeries::AxisEachSerieClick);
    SetPropertyTag(CBDrawEmptySeries, O::PropDrawEmptySeries);
    connect(CBDrawEmptySeries, &QAbstractButton::toggled, this,
            [this](bool on) { EditOptions(kChangeRecalcElement, [&](O& options) { options.SetDrawEmptySeries(on); }); });
    // The boxes are checked for the user's own width and spacing.
    SetPropertyTag(CBSerieWidth, O::PropAutoHorizontalWide);
    connect(CBSerieWidth, &QAbstractButton::toggled, this, [this](bool on) {
        // A checked box stores false for the automatic width, and EDSerieWidth is then opened for
        // typing.
        if (EditOptions(kChangeRecalcElement, [&](O& options) { options.SetAutoHorizontalWide(!on); }))
            UpdateEnabled();
    });
    SetPropertyTag(CBSerieSpacing, O::PropAutoHorizontalDistance);
    connect(CBSerieSpacing, &QAbstractButton::toggled, this, [this](bool on) {
        if (EditOptions(kChangeRecalcElement, [&](O& options) { options.SetAutoHorizontalDistance(!on); }))
            UpdateEnabled();
    });
    SetPropertyTag(EDSerieWidth, O::PropUserHorizontalWide);
    OnSpinValue(this, EDSerieWidth, [this](double value) {
        // 40 mm are stored as 400; the upper limit of 200 mm gives 2000, which fits the qint16.
        EditOptions(kChangeRecalcElement,
                    [&](O& options) { options.SetUserHorizontalWide(qint16(kFrameUnitTenthsMM.Stored(value))); });
    });
    SetPropertyTag(EDSerieSpacing, O::PropUserHorizontalDistance);
    OnSpinValue(this, EDSerieSpacing, [this](double value) {
        EditOptions(kChangeRecalcElement,
                    [&](O& options) { options.SetUserHorizontalDistance(qint16(kFrameUnitTenthsMM.Stored(value))); });
    });
    SetDesignSize(320, 304);
}

// Gives null when no series is bound, and otherwise whatever the series returns, so callers test
// the result.
TKClass_DataSeqSeriesOptions* TKFRM_DataSeqDrawSeries::Options() const
{
    const auto* series = PropertyObjectAs<TKClass_DataSeqDrawSeries>();
    return series ? series->SeriesOptions() : nullptr;
}

// Runs Write on the options and reports ChangeCode. The result tells the caller whether anything
// was written, and with it whether follow-up steps are due. The template is defined in this source
// file, so its calls belong here as well.
template <class F>
bool TKFRM_DataSeqDrawSeries::EditOptions(quint16 ChangeCode, F&& Write)
{
    TKClass_DataSeqSeriesOptions* options = Options();
    // Filling the controls raises the same toggled signals as a click; this test keeps them from
    // writing back.
    if (FInSetup || !options)
        return false;
    Write(*options);
    // Code 0 leaves the report to the caller, who has more to do before it.
    if (ChangeCode != 0)
        PropertyChange(ChangeCode);
    return true;
}

void TKFRM_DataSeqDrawSeries::FillEdits()
{
    const TKClass_DataSeqSeriesOptions* options = Options();
    if (!options)
        return;
    (options->DrawStapel() ? RBStack : RBOriginal)->setChecked(true);
    CBStapel100->setChecked(options->Stapel100());
    (options->ArangeHorizontal() ? RBEachSerie : RBSuperimpose)->setChecked(true);
    CBAxisEachSerie->setChecked(options->ParameterAxisEachSerie());
    CBDrawEmptySeries->setChecked(options->DrawEmptySeries());
    // The options hold the automatic setting and the box its opposite, here as well as for the
    // spacing below.
    CBSerieWidth->setChecked(!options->AutoHorizontalWide());
    EDSerieWidth->SetValue(kFrameUnitTenthsMM.Shown(options->UserHorizontalWide()));
    CBSerieSpacing->setChecked(!options->AutoHorizontalDistance());
    EDSerieSpacing->SetValue(kFrameUnitTenthsMM.Shown(options->UserHorizontalDistance()));
    // During a setup EditOptions returns false and the handlers skip this call, so it is made
    // here, after the last control is set.
    UpdateEnabled();
}

void TKFRM_DataSeqDrawSeries::FillHelpValues()
{
    RBStack->setChecked(true);
    CBStapel100->setChecked(true);
    RBEachSerie->setChecked(true);
    CBAxisEachSerie->setChecked(false);
    CBDrawEmptySeries->setChecked(true);
    CBSerieWidth->setChecked(true);
    // Millimetres as shown in the field; in the options the same width would be 400.
    EDSerieWidth->SetValue(40);
    // Left unchecked beside the checked width, so that the sample shows one open and one locked
    // field.
    CBSerieSpacing->setChecked(false);
    EDSerieSpacing->SetValue(10);
    UpdateEnabled();
}

// The percentage box depends on stacking and the axis box on superimposing, so each is locked
// while the other button of its pair is checked.
void TKFRM_DataSeqDrawSeries::UpdateEnabled()
{
    CBStapel100->setEnabled(RBStack->isChecked());
    CBAxisEachSerie->setEnabled(RBSuperimpose->isChecked());
    // A disabled group disables its children in Qt. Within an open group each field still needs
    // its own box: with only CBSerieWidth checked, the width can be typed and the spacing cannot.
    const bool each = RBEachSerie->isChecked();
    GBOrderOptions->setEnabled(each);
    EDSerieWidth->setEnabled(each && CBSerieWidth->isChecked());
    EDSerieSpacing->setEnabled(each && CBSerieSpacing->isChecked());
}

void TKFRM_DataSeqDrawSeries::ArrangeClick(bool EachSerie)
{
    using namespace FRM_DataSeqDrawSeries_impl;
    using O = TKClass_DataSeqSeriesOptions;
    // Nothing is reported yet, because the tree has to be refreshed first. A true result also
    // means that a series is bound, which the use of FPropKolvex below relies on.
    if (!EditOptions(0, [&](O& options) { options.SetArangeHorizontal(EachSerie); }))
        return;
    // Which value axes the tree shows depends on the arrangement.
    if (auto* sequence = ObjectAs<TKClass_DataSeq>(FPropKolvex->GetParentClass(ClassOf<TKClass_DataSeq>()))) {
        // The axis and the series are refreshed separately, and either may be missing.
        if (TKClass_ValueAxis* axis = sequence->ParameterAchse())
            axis->TreeViewUI_RefreshChildNodes(true);
        if (TKClass_DataSeqSeries* series = sequence->Serien())
            series->TreeViewUI_RefreshChildNodes(true);
    }
    UpdateEnabled();
    // Reported last, when options, tree and enabling already agree with each other.
    PropertyChange(kChangeRecalcElement);
}

void TKFRM_DataSeqDrawSeries::AxisEachSerieClick(bool On)
{
    using namespace FRM_DataSeqDrawSeries_impl;
    using O = TKClass_DataSeqSeriesOptions;
    // Written without a report, since the common axis may have to change as well before the one
    // report at the end.
    if (!EditOptions(0, [&](O& options) { options.SetParameterAxisEachSerie(On); }))
        return;
    if (On) {
        // Each series draws its own axis: the common one no longer stands for all.
        auto* sequence = ObjectAs<TKClass_DataSeq>(FPropKolvex->GetParentClass(ClassOf<TKClass_DataSeq>()));
        // Without an enclosing sequence or a common axis only the option changes. Switching the
        // box off does not come here, so the axis then keeps its flag as it is.
        if (TKClass_ValueAxis* axis = sequence ? sequence->ParameterAchse() : nullptr) {
            axis->SetUseMasterSkala(false);
            axis->TreeViewUI_RefreshChildNodes(true);
        }
    }
    // One report covers both the option and the axis, in either direction of the switch.
    PropertyChange(kChangeRecalcElement);
}
