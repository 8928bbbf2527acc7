/*
 * Edits the source series, the statistic and the choice of values of an aggregated series. The
 * list and the radio buttons write through Edit, whereas the series numbers are entered in a
 * dialog opened by EditSeries and read back from the object afterwards. Both the list and the
 * dialog can end in RebuildSerie, which asks for a new tree node of the enclosing series. List
 * entries are added in the order of kStatistics, so a list index is also an index into that table.
 */
#include "graphics/charts/frames/FRM_KDTimeLineAggregation.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <array>

namespace FRM_KDTimeLineAggregation_impl {
namespace {

constexpr quint16 kMsgSeriesHint = 3428;
constexpr quint16 kMsgSeries = 3051;
constexpr quint16 kMsgCalculationType = 3410;
constexpr quint16 kMsgValues = 3417;
constexpr quint16 kMsgEqualTime = 3429;
constexpr quint16 kMsgAllValues = 3430;
constexpr quint16 kCodeRecalculate = 203;

// Pairs the message number of a list entry with the statistic it stores. Adding or moving a row
// changes list and lookup together, as both go through the table.
struct TStatisticEntry {
    quint16 Message;
    TStatisticMethod Method;
};
// Mean value first: the entry a stored statistic the list cannot show selects.
constexpr std::array<TStatisticEntry, 6> kStatistics{{{3411, tsm_Mean},
                                                      {3412, tsm_Sum},
                                                      {3432, tsm_Diff},
                                                      {3501, tsm_Min},
                                                      {3502, tsm_Max},
                                                      {5746, tsm_Stack}}};

// Turns a stored statistic into its list index: tsm_Diff gives 2, tsm_Stack gives 5. A method that
// is not in the table gives 0.
int StatisticIndex(TStatisticMethod Method)
{
    for (int i = 0; i < int(kStatistics.size()); ++i) {
        if (kStatistics[size_t(i)].Method == Method)
            return i;
    }
    return 0;
}

// The series numbers as the edit shows them, joined by commas; an aggregation without a series
// list gives an empty text.
QString SeriesText(const TKClass_KDTimeLineAggregation& Aggregation)
{
    const TKClass_IDList* series = Aggregation.SourceSeries();
    return series ? series->GetSeparatedIDs(u',') : QString();
}

} // namespace
} // namespace FRM_KDTimeLineAggregation_impl

TKFRM_KDTimeLineAggregation::TKFRM_KDTimeLineAggregation(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineAggregation_impl;
    using TAggregation = TKClass_KDTimeLineAggregation;
    QWidget* panel = FramePanel();
    LBSeries = MakeFrameLabel(panel, "LBSeries", MessageText(kMsgSeriesHint), 8, 6);
    // Auto size is switched off before the fixed geometry is set, so the hint wraps within 302 by
    // 44 pixels. It ends at y 50, just above the edit at 52.
    LBSeries->SetAutoSize(false);
    LBSeries->setWordWrap(true);
    LBSeries->setGeometry(8, 6, 302, 44);
    EDSeries = MakeChartDialogEdit(panel, "EDSeries", 8, 52, 302);
    LBStatistic = MakeFrameLabel(panel, "LBStatistic", GetResMessageColon(kMsgCalculationType), 8, 85);
    DRStatistic = MakeChartFrameList(panel, "DRStatistic", 170, 82, 140);
    for (const TStatisticEntry& entry : kStatistics)
        DRStatistic->addItem(MessageText(entry.Message));
    LBValues = MakeFrameLabel(panel, "LBValues", GetResMessageColon(kMsgValues), 8, 112);
    RBEqualTime = MakeFrameRadioButton(panel, "RBEqualTime", MessageText(kMsgEqualTime), 16, 130, 294);
    RBAllValues = MakeFrameRadioButton(panel, "RBAllValues", MessageText(kMsgAllValues), 16, 150, 294);
    MakeFrameButtonGroup(this, {RBEqualTime, RBAllValues});
    SetPropertyTag(EDSeries, TAggregation::ObjSourceSeries);
    SetPropertyTag(DRStatistic, TAggregation::PropStatisticType);
    SetPropertyTag(RBEqualTime, TAggregation::PropAggregationType);
    SetPropertyTag(RBAllValues, TAggregation::PropAggregationType);
    SetDesignSize(320, 176);

    // Entering the edit opens the dialog just as its button does, so the numbers are not typed in
    // the edit itself.
    EDSeries->OnEnter = [this](QObject*) { EditSeries(); };
    EDSeries->OnBtnClick = [this](QObject*) { EditSeries(); };
    connect(DRStatistic, &QComboBox::activated, this, &TKFRM_KDTimeLineAggregation::StatisticChange);
    // Listening to one button of the pair is enough: false means that RBEqualTime has been chosen.
    connect(RBAllValues, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TAggregation>(kCodeRecalculate, [on](TAggregation& aggregation) {
            aggregation.SetAggregationType(on ? tlago_AllValues : tlago_EqualTimeStamp);
        });
    });
}

void TKFRM_KDTimeLineAggregation::FillEdits()
{
    using namespace FRM_KDTimeLineAggregation_impl;
    const auto* aggregation = PropertyObjectAs<TKClass_KDTimeLineAggregation>();
    if (!aggregation)
        return;
    EDSeries->SetText(SeriesText(*aggregation));
    DRStatistic->setCurrentIndex(StatisticIndex(aggregation->StatisticType()));
    (aggregation->AggregationType() == tlago_AllValues ? RBAllValues : RBEqualTime)->setChecked(true);
}

void TKFRM_KDTimeLineAggregation::FillHelpValues()
{
    EDSeries->SetText(QStringLiteral("1,2"));
    DRStatistic->setCurrentIndex(0);
    RBEqualTime->setChecked(true);
}

// Lets the user change the series numbers in a dialog, stores them, shows the stored list and
// posts the change. When the dialog is cancelled, the object and the edit stay as they were and
// only the focus moves.
void TKFRM_KDTimeLineAggregation::EditSeries()
{
    using namespace FRM_KDTimeLineAggregation_impl;
    auto* aggregation = PropertyObjectAs<TKClass_KDTimeLineAggregation>();
    // SourceSeries is tested as well, because the list is written through that pointer further
    // down.
    if (FInSetup || !aggregation || !aggregation->SourceSeries())
        return;
    QString text = EDSeries->Text();
    if (InputStringDialog(text, MessageText(kMsgSeries), false, EDSeries->mapToGlobal(QPoint(0, 0)), -1)) {
        // Entries that are no series numbers are left out; the edit shows what was stored.
        aggregation->SourceSeries()->SetSeparatedIDs(text, u',', true, false);
        {
            // The setup object lives only in this block, so it is gone before PropertyChange and
            // the rebuild run.
            const TKFrameSetup setup(this);
            EDSeries->SetText(SeriesText(*aggregation));
        }
        PropertyChange(kCodeRecalculate);
        // The focus goes to the tree on both ways out. If it returned to the edit, OnEnter would
        // open the dialog again.
        SetFocusToTreeView();
        // For the other statistics new numbers change the result but not the children of the node,
        // so the tree is left alone.
        if (aggregation->StatisticType() == tsm_Stack)
            RebuildSerie();
        return;
    }
    SetFocusToTreeView();
}

void TKFRM_KDTimeLineAggregation::StatisticChange(int Index)
{
    using namespace FRM_KDTimeLineAggregation_impl;
    // An index outside the table falls back to the mean value: 5 stays 5 and selects the stack,
    // while -1 or 6 becomes 0.
    const int entry = Index >= 0 && Index < int(kStatistics.size()) ? Index : 0;
    // The rebuild depends on the result of Edit, so an edit that was not carried out leaves the
    // tree untouched. It is not limited to the stack, because leaving the stack changes the
    // children too.
    if (Edit<TKClass_KDTimeLineAggregation>(kCodeRecalculate, [entry](TKClass_KDTimeLineAggregation& aggregation) {
            aggregation.SetStatisticType(kStatistics[size_t(entry)].Method);
        }))
        RebuildSerie();
}

// Looks up the series that contains the aggregation and passes both on, the series as the node to
// rebuild. Without a property object both are null; an aggregation outside a series gives a null
// series only.
void TKFRM_KDTimeLineAggregation::RebuildSerie()
{
    TK_Kolvex* aggregation = GetPropertyClassObject();
    TK_Kolvex* serie = aggregation ? aggregation->GetParentClass(ClassOf<TKClass_KDTimeLineSerie>()) : nullptr;
    RebuildTreeNodeLater(this, serie, aggregation);
}
