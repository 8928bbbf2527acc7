/*
 * Edits one source of a regression and adapts its size and enabled controls to the kind of source
 * and fit. SetPropertyClassObject hands the object to the base class and then lays the frame out
 * for a master or an influencing source. FillEdits copies the source into the controls, and their
 * signals write single properties back through Edit. Some edits pass the recalculation code
 * straight to Edit, while the series and the fit kind first update the frame or the tree and then
 * report it with PropertyChange. UpdateEnabled derives the enabled state from the radio buttons
 * and the fit list, so it has to run after these are set.
 */
#include "graphics/charts/frames/FRM_RegressionSource.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/frames/ChartTimeUnitList.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

#include <array>
#include <cmath>

namespace FRM_RegressionSource_impl {
namespace {

constexpr quint16 kChangeRecalc = 203;
constexpr int kWidth = 320;
constexpr int kMasterGap = 5;
// The fitting group ends at 66 + 150 = 216, which leaves 8 pixels below it. A change to the
// group's place or height has to be carried over here.
constexpr int kFullHeight = 224;

// The fit kinds the list offers, entry i standing for kind i.
constexpr std::array<quint16, 5> kFitMessages{1221, 8547, 8548, 8549, 1282};

} // namespace
} // namespace FRM_RegressionSource_impl

TKFRM_RegressionSource::TKFRM_RegressionSource(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_RegressionSource_impl;
    using S = TKClass_RegressionSource;
    LBSeries = MakeFrameLabel(FramePanel(), "LBSeries", GetResMessageColon(1746), 8, 11);
    CBSeries = MakeChartFrameList(FramePanel(), "CBSeries", 120, 8, 190);
    LBTimeShift = MakeFrameLabel(FramePanel(), "LBTimeShift", GetResMessageColon(8541), 8, 40);
    EDTimeShift = MakeChartFrameSpin(FramePanel(), "EDTimeShift", 120, 37, 70, 0, 0);
    CBTimeUnit = MakeChartFrameList(FramePanel(), "CBTimeUnit", 196, 37, 114);
    FillTimeUnitList(CBTimeUnit);
    GBFitting = new TKolvexGroupBox(FramePanel());
    GBFitting->setObjectName(QStringLiteral("GBFitting"));
    GBFitting->setTitle(GetResMessageColon(8546));
    GBFitting->setGeometry(8, 66, 302, 150);
    RBAutomatic = MakeFrameRadioButton(GBFitting, "RBAutomatic", MessageText(1038), 8, 20, 280);
    LBMaxDegree = MakeFrameLabel(GBFitting, "LBMaxDegree", GetResMessageColon(8551), 26, 45);
    EDMaxDegree = MakeChartFrameSpin(GBFitting, "EDMaxDegree", 230, 42, 60, 3, 5);
    RBCustom = MakeFrameRadioButton(GBFitting, "RBCustom", MessageText(4721), 8, 70, 280);
    CBFitType = MakeChartFrameList(GBFitting, "CBFitType", 26, 93, 264);
    // The position in this list is the stored kind: FitTypeChange casts it to TRegressionFitting
    // and FillEdits selects by it. Reordering the entries would change what a choice stores.
    for (const quint16 id : kFitMessages)
        CBFitType->addItem(MessageText(id));
    LBDegree = MakeFrameLabel(GBFitting, "LBDegree", GetResMessageColon(8550), 26, 123);
    EDDegree = MakeChartFrameSpin(GBFitting, "EDDegree", 230, 120, 60, 3, 5);
    MakeFrameButtonGroup(this, {RBAutomatic, RBCustom});

    SetPropertyTag(CBSeries, S::PropSourceSeriesName);
    SetPropertyTag(EDTimeShift, S::PropTimeShift);
    SetPropertyTag(CBTimeUnit, S::PropTimeShiftType);
    SetPropertyTag(RBAutomatic, S::PropAutoCurveFit);
    SetPropertyTag(RBCustom, S::PropAutoCurveFit);
    SetPropertyTag(CBFitType, S::PropCurveFitType);
    SetPropertyTag(EDDegree, S::PropPolynomGrad);
    SetPropertyTag(EDMaxDegree, S::PropMaxPolynomGrad);

    connect(CBSeries, &QComboBox::currentIndexChanged, this, &TKFRM_RegressionSource::SeriesChange);
    OnSpinValue(this, EDTimeShift, [this](double value) {
        // The spin edit reports a double. std::lround rounds halves away from zero, so 2.5 becomes
        // 3 and -2.5 becomes -3, where a plain cast would cut them to 2 and -2.
        Edit<S>(kChangeRecalc, [&](S& source) { source.SetTimeShift(qint32(std::lround(value))); });
    });
    connect(CBTimeUnit, &QComboBox::currentIndexChanged, this, [this] {
        Edit<S>(kChangeRecalc, [&](S& source) { source.SetTimeShiftType(SelectedTimeUnit(CBTimeUnit)); });
    });
    connect(RBAutomatic, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            AutomaticClick(true);
    });
    connect(RBCustom, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            AutomaticClick(false);
    });
    connect(CBFitType, &QComboBox::currentIndexChanged, this, &TKFRM_RegressionSource::FitTypeChange);
    OnSpinValue(this, EDDegree, [this](double value) {
        // The rounded degree is narrowed to quint8, so if the limits 3 and 5 of the two degree
        // edits are ever widened, they have to stay within 0 to 255.
        Edit<S>(kChangeRecalc, [&](S& source) { source.SetPolynomGrad(quint8(std::lround(value))); });
    });
    OnSpinValue(this, EDMaxDegree, [this](double value) {
        Edit<S>(kChangeRecalc, [&](S& source) { source.SetMaxPolynomGrad(quint8(std::lround(value))); });
    });
    SetDesignSize(kWidth, kFullHeight);
}

void TKFRM_RegressionSource::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // The base call comes first because the lines below read the property object it sets. Without
    // a source of the expected class the frame takes the full layout.
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* source = PropertyObjectAs<TKClass_RegressionSource>();
    ArrangeForSource(source && source->IsMasterSource());
}

void TKFRM_RegressionSource::ArrangeForSource(bool Master)
{
    using namespace FRM_RegressionSource_impl;
    LBTimeShift->setVisible(!Master);
    EDTimeShift->setVisible(!Master);
    CBTimeUnit->setVisible(!Master);
    GBFitting->setVisible(!Master);
    // The master height follows the real height of the list: with a list 21 pixels high it is 8 +
    // 21 + 5 = 34. The other branch restores the full height, so one frame can switch between both
    // kinds of source.
    const int height = Master ? CBSeries->y() + CBSeries->height() + kMasterGap : kFullHeight;
    FramePanel()->resize(FramePanel()->width(), height);
    resize(width(), height);
}

void TKFRM_RegressionSource::FillEdits()
{
    const auto* source = PropertyObjectAs<TKClass_RegressionSource>();
    if (!source)
        return;
    TStringList names;
    source->GetAllPossibleSourceSeriesNames(names);
    CBSeries->clear();
    CBSeries->addItems(names.ToQStringList());
    // Filling an empty combo box selects its first entry, so the stored name is selected
    // explicitly. MatchFixedString ignores case unless MatchCaseSensitive is added. A name that is
    // not in the list gives -1, which SeriesChange ignores.
    CBSeries->setCurrentIndex(CBSeries->findText(source->SourceSeriesName(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    EDTimeShift->SetIntValue(source->TimeShift());
    SelectTimeUnit(CBTimeUnit, source->TimeShiftType());
    (source->AutoCurveFit() ? RBAutomatic : RBCustom)->setChecked(true);
    const int kind = int(source->CurveFitType());
    // A kind beyond the five entries, such as 5, shows no selection instead of a wrong one.
    CBFitType->setCurrentIndex(kind < CBFitType->count() ? kind : -1);
    EDDegree->SetIntValue(source->PolynomGrad());
    EDMaxDegree->SetIntValue(source->MaxPolynomGrad());
    // Called directly because a radio button that is already checked fires no toggled signal, so
    // the handlers alone could leave an old enabled state.
    UpdateEnabled();
}

void TKFRM_RegressionSource::FillHelpValues()
{
    CBSeries->clear();
    CBSeries->addItem(MessageText(1746) + QStringLiteral(" 1"));
    CBSeries->setCurrentIndex(0);
    EDTimeShift->SetIntValue(2);
    SelectTimeUnit(CBTimeUnit, tiaxrt_days);
    RBCustom->setChecked(true);
    CBFitType->setCurrentIndex(int(rf_PolyFit));
    EDDegree->SetIntValue(3);
    EDMaxDegree->SetIntValue(5);
    UpdateEnabled();
}

// Just one of the two degree edits can apply: the fixed degree needs the custom fit with
// rf_PolyFit selected, the maximum degree needs the automatic fit. With a custom fit of another
// kind both are disabled.
void TKFRM_RegressionSource::UpdateEnabled()
{
    const bool custom = RBCustom->isChecked();
    CBFitType->setEnabled(custom);
    const bool degree = custom && CBFitType->currentIndex() == int(rf_PolyFit);
    LBDegree->setEnabled(degree);
    EDDegree->setEnabled(degree);
    const bool automatic = RBAutomatic->isChecked();
    LBMaxDegree->setEnabled(automatic);
    EDMaxDegree->setEnabled(automatic);
}

void TKFRM_RegressionSource::SeriesChange()
{
    using namespace FRM_RegressionSource_impl;
    using S = TKClass_RegressionSource;
    // Clearing the list fires this with -1, which must not store an empty series name.
    if (CBSeries->currentIndex() < 0)
        return;
    if (!Edit<S>(0, [&](S& source) { source.SetSourceSeriesName(CBSeries->currentText()); }))
        return;
    RefreshClassName();
    // Only a choice among several influencing sources recalculates at once; the master
    // source's series takes effect with the next calculation.
    const auto* sources = ObjectAs<TKClass_RegressionSources>(FPropKolvex->ParentKolvex);
    // With one source the new series is stored without code 203; with two or more it is reported.
    // A parent that is not a source collection counts as no reason to report.
    if (sources && sources->Count() > 1)
        PropertyChange(kChangeRecalc);
}

void TKFRM_RegressionSource::AutomaticClick(bool Automatic)
{
    using S = TKClass_RegressionSource;
    // The enabled state follows the switch only when Edit has accepted it.
    if (Edit<S>(0, [&](S& source) { source.SetAutoCurveFit(Automatic); }))
        UpdateEnabled();
}

void TKFRM_RegressionSource::FitTypeChange()
{
    using namespace FRM_RegressionSource_impl;
    using S = TKClass_RegressionSource;
    const int kind = CBFitType->currentIndex();
    if (kind < 0)
        return;
    // The kind is written with code 0 and code 203 is reported last, so the degree edit already
    // matches the new kind when the change goes out.
    if (Edit<S>(0, [&](S& source) { source.SetCurveFitType(TRegressionFitting(kind)); })) {
        UpdateEnabled();
        PropertyChange(kChangeRecalc);
    }
}
