// STORED FORMAT: the series of a data sequence. A change needs a round-trip test.
#include "graphics/charts/TK_DataSeqSeries.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/KolvexChartTexts.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "queries/object/TK_PreSelection.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QList>

#include <algorithm>
#include <utility>

namespace TK_DataSeqSeries_impl {
namespace {

// Message numbers: two are resolved through MessageText in the UserClassName methods below, and
// kMsgSerieHint is handed out as the collection's HintRes. They have to agree with the message
// table.
constexpr quint16 kMsgPresentationOptions = 3167;
constexpr quint16 kMsgSeries = 1746;
constexpr quint16 kMsgSerieHint = 3101;

// Start value for the minimum searches and, negated, for the maximum searches, so that the first
// ordinary value replaces both. CalculateMinMaxDepth also hands it to its caller when nothing was
// found.
constexpr double kHuge = 1.7e38;

// The series of the collection, in order, without gaps.
template <class F>
void forEachSerie(const TKClass_DataSeqSeries& series, F&& f)
{
    for (qsizetype i = 0; i < series.Count(); ++i) {
        if (TKClass_DataSeqSerie* serie = series.Serie(i))
            f(*serie);
    }
}

// Stops at the first series for which f is true, so f must not have effects that every series
// needs. Without series the answer is false, which is why the negated use in AllSeriesAsTabelle
// gives true.
template <class F>
bool anySerie(const TKClass_DataSeqSeries& series, F&& f)
{
    for (qsizetype i = 0; i < series.Count(); ++i) {
        if (const TKClass_DataSeqSerie* serie = series.Serie(i); serie && f(*serie))
            return true;
    }
    return false;
}

// Null when the series has no parameter definition; both selector methods below check for that.
TKClass_PreSelection* preSelectionOf(const TKClass_DataSeqSerie& serie)
{
    const TKClass_DataSeqParam* param = serie.ParamDef();
    return param ? ObjectAs<TKClass_PreSelection>(param->PreSelection()) : nullptr;
}

} // namespace
} // namespace TK_DataSeqSeries_impl

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqSeries

void TKClass_DataSeqSeries::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DataSeqSerie>());
}

void TKClass_DataSeqSeries::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The range is a plain field and not a property, so it starts at 0 here and means something
    // only after CalcMinMaxValues has run.
    MinSonValue = 0.0;
    MaxSonValue = 0.0;
}

void TKClass_DataSeqSeries::InitHelpClassID()
{
    FHelpClassID = 1422;
}

void TKClass_DataSeqSeries::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // The replacement series has to be added before the numbering, otherwise it would be left
    // without a sort number. This keeps the same minimum of one item that GetCollectionClassInfo
    // declares.
    if (Count() == 0)
        AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
    SetSortIDsByOrder();
}

TKClass_DataSeqSerie* TKClass_DataSeqSeries::Serie(qsizetype index) const
{
    return ObjectAs<TKClass_DataSeqSerie>(CollectionItemClass(index));
}

void TKClass_DataSeqSeries::ParamAxisChange(const TKClass_ValueAxisParams* MasterParams)
{
    if (!MasterParams)
        return;
    // A series without an axis of its own is passed over; nothing is created for it.
    TK_DataSeqSeries_impl::forEachSerie(*this, [&](TKClass_DataSeqSerie& serie) {
        if (serie.ParamAxisSerie())
            serie.ParamAxisSerie()->AssignClass(MasterParams);
    });
}

// Only the last picture of each object is looked at, so the result relies on the pictures being in
// depth order. MasterPics points into the object data of the returned series: the caller does not
// own it and must not keep it once those objects are rebuilt.
TKClass_DataSeqSerie* TKClass_DataSeqSeries::GetMasterSerie(TSVO_DataSeqPics*& MasterPics) const
{
    MasterPics = nullptr;
    TKClass_DataSeqSerie* master = nullptr;
    double deepest = 0.0;
    TK_DataSeqSeries_impl::forEachSerie(*this, [&](TKClass_DataSeqSerie& serie) {
        for (const auto& data : serie.SeriesData()->ObjectData) {
            const TSVO_DataSeqPic* last = data->GetLastPic();
            // The strict comparison against a start of 0 rules out last pictures at 0 or above and
            // lets the first of equal depths win. With last pictures at 12, 30 and 30 the second
            // object is taken and the third does not replace it.
            if (last && last->LG > deepest) {
                deepest = last->LG;
                master = &serie;
                MasterPics = &data->SONPics;
            }
        }
    });
    return master;
}

TKClass_DataSeqSerie* TKClass_DataSeqSeries::GetMasterSerie() const
{
    TSVO_DataSeqPics* pics = nullptr;
    return GetMasterSerie(pics);
}

void TKClass_DataSeqSeries::CalcMinMaxValues()
{
    using TK_DataSeqSeries_impl::kHuge;
    MinSonValue = kHuge;
    MaxSonValue = -kHuge;
    bool found = false;
    TK_DataSeqSeries_impl::forEachSerie(*this, [&](TKClass_DataSeqSerie& serie) {
        // The two fields are passed on from series to series, so each call extends the range left
        // by the one before. Series with 3 to 8 and -2 to 5 together give -2 to 8.
        if (serie.SeriesData()->GetMinMaxData(MinSonValue, MaxSonValue))
            found = true;
    });
    // Without this step the inverted start range, minimum above maximum, would stay in the fields.
    if (!found) {
        MinSonValue = 0.0;
        MaxSonValue = 0.0;
    }
}

double TKClass_DataSeqSeries::FirstSeriesElevation() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_DataSeqSerie* serie = Serie(i);
        // Series without a master object are skipped, so the value may come from a later series. A
        // result of 0 can mean either no object at all or a real elevation of 0.
        if (const TDataSequenceObjectData* first = serie ? serie->SeriesData()->GetMasterObjectData() : nullptr)
            return first->Elevation;
    }
    return 0.0;
}

void TKClass_DataSeqSeries::CalcElevations(double MaxElevation)
{
    TK_DataSeqSeries_impl::forEachSerie(*this, [&](TKClass_DataSeqSerie& serie) {
        // The highest object gets a shift of 0 if MaxElevation is its elevation. With MaxElevation
        // 120, an object at 115 is given 5.
        for (const auto& data : serie.SeriesData()->ObjectData)
            data->SONPics.RecalcElevation(MaxElevation - data->Elevation);
    });
}

// Works in three passes: find the master and the other series with pictures, stack the values at
// each master depth into StapelPics, then let every series take over its StapelPics. The pictures
// in SONPics are changed in place on the way, so a second run without rebuilding them would start
// from values already stacked.
void TKClass_DataSeqSeries::CalcStapel(bool Stapel100)
{
    // A single series has nothing to be stacked on and keeps its pictures untouched.
    if (Count() < 2)
        return;
    QList<TKClass_DataSeqSerie*> series;
    TK_DataSeqSeries_impl::forEachSerie(*this, [&](TKClass_DataSeqSerie& serie) {
        // Results of an earlier run must go first, or they would mix with the depths inserted
        // below.
        serie.SeriesData()->StapelPics.Clear();
        series.append(&serie);
    });
    TKClass_DataSeqSerie* master = nullptr;
    // The other series that have pictures, with their pictures.
    QList<std::pair<TKClass_DataSeqSerie*, TSVO_DataSeqPics*>> others;
    for (TKClass_DataSeqSerie* serie : std::as_const(series)) {
        TSVO_DataSeqPics* pics = serie->SeriesData()->GetMasterSONPics();
        // A series without pictures takes no part, so it does not make every depth count as
        // incomplete.
        if (!pics)
            continue;
        if (!master)
            master = serie;
        else
            others.append({serie, pics});
    }
    // Returning here also skips StapelToSONPics, so the cleared lists are not taken over.
    if (!master)
        return;
    TSVO_DataSeqPics& masterPics = *master->SeriesData()->GetMasterSONPics();
    // The share of the master and the running sum, kept from depth to depth.
    double a = 100.0;
    double s = 0.0;
    // Only depths of the master are visited; a depth that exists solely in another series never
    // reaches StapelPics.
    for (qsizetype i = 0; i < masterPics.Count(); ++i) {
        TSVO_DataSeqPic& p = masterPics.Item(i);
        bool valid = false;
        double total = p.GetCalulationValue(valid);
        // Runs parallel to others: atDepth[k] is the picture of others[k] at this depth. The total
        // is summed up completely before any picture is changed, because the shares are computed
        // from the unstacked values.
        QList<TSVO_DataSeqPic*> atDepth;
        bool complete = true;
        for (const auto& other : std::as_const(others)) {
            TSVO_DataSeqPic* q = other.second->GetByLG(p.LG);
            if (!q) {
                complete = false;
                break;
            }
            bool ok = false;
            total += q->GetCalulationValue(ok);
            atDepth.append(q);
        }
        // After the break atDepth is shorter than others, so going on would index past its end.
        // Nothing has been changed at this depth yet.
        if (!complete)
            continue;
        if (p.WertOK) {
            // Guards the divisions below. This also covers values that cancel out: 5 and -5 are
            // both set to 0.
            if (total == 0.0) {
                p.SetNewValue(0.0);
            } else {
                a = Stapel100 ? 100.0 : total;
                // Must come before SetNewValue, since it needs the master's own value. For values
                // 10, 30 and 40 the total is 80, so a is 80 and s is 10; with Stapel100 a is 100
                // and s is 12.5.
                s = a * p.Wert / total;
                p.SetNewValue(a);
            }
        }
        master->SeriesData()->StapelPics.Insert(p);
        for (qsizetype k = 0; k < others.size(); ++k) {
            TSVO_DataSeqPic& q = *atDepth[k];
            if (q.WertOK) {
                if (total == 0.0) {
                    q.SetNewValue(0.0);
                } else {
                    // Kept because the share added to s needs the value from before the stacking.
                    const double old = q.Wert;
                    // Each series gets what is left after the series before it, so s may grow only
                    // afterwards. Continuing with 10, 30 and 40, the master shows 80, the next
                    // series 80 - 10 = 70 and the last 80 - 40 = 40. Drawn from 0 over each other,
                    // the visible bands are 10, 30 and 40. With Stapel100 the values are 100, 87.5
                    // and 50.
                    q.SetNewValue(a - s);
                    s += a * old / total;
                }
            }
            others[k].first->SeriesData()->StapelPics.Insert(q);
        }
    }
    // Runs only after all depths are done, because the loop above still reads the SONPics of the
    // master and the others.
    for (TKClass_DataSeqSerie* serie : std::as_const(series))
        serie->SeriesData()->StapelToSONPics();
}

bool TKClass_DataSeqSeries::IsLinkedTo(const QString& ALinkToName) const
{
    return TK_DataSeqSeries_impl::anySerie(*this, [&](const TKClass_DataSeqSerie& serie) {
        // A legend name held by a series that does not use the chart legend does not count as a
        // link.
        if (!serie.UseChartLegend())
            return false;
        const TKClass_DataSeqCurveLegend* legend = serie.Graphic()->Curve()->CurveLegend();
        return legend->ChartName().compare(ALinkToName, Qt::CaseInsensitive) == 0;
    });
}

void TKClass_DataSeqSeries::ClearSeriesPictures()
{
    TK_DataSeqSeries_impl::forEachSerie(*this, [](TKClass_DataSeqSerie& serie) { serie.ClearPictures(); });
}

bool TKClass_DataSeqSeries::AllSeriesAsTabelle() const
{
    return !TK_DataSeqSeries_impl::anySerie(*this, [](const TKClass_DataSeqSerie& serie) {
        // A series without a graphic counts as not being a table, so a single one makes the result
        // false.
        return !serie.Graphic() || serie.Graphic()->DrawType() != dsqdt_table;
    });
}

bool TKClass_DataSeqSeries::HasGraphWithTab() const
{
    return TK_DataSeqSeries_impl::anySerie(
        *this, [](const TKClass_DataSeqSerie& serie) { return serie.Graphic() && serie.Graphic()->DrawMiniTable(); });
}

// The two maxima are independent and may come from different series: widths of 40 and 10 in one
// and 25 and 30 in another give 40 and 30. Both are 0 without series.
void TKClass_DataSeqSeries::GetMaxTxtLen(const TWO_System& World, qint32& Einzelwerte, qint32& Ausreisser) const
{
    Einzelwerte = 0;
    Ausreisser = 0;
    TK_DataSeqSeries_impl::forEachSerie(*this, [&](TKClass_DataSeqSerie& serie) {
        qint32 values = 0;
        qint32 peaks = 0;
        serie.GetMaxTxtLen(World, values, peaks);
        Einzelwerte = std::max(Einzelwerte, values);
        Ausreisser = std::max(Ausreisser, peaks);
    });
}

bool TKClass_DataSeqSeries::HasQVSelectors(TStringList* List) const
{
    bool found = false;
    // A loop of its own instead of anySerie, because with a List every series has to be asked so
    // that it can add its selectors. Without one the first hit is enough.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_DataSeqSerie* serie = Serie(i);
        const TKClass_PreSelection* selection = serie ? TK_DataSeqSeries_impl::preSelectionOf(*serie) : nullptr;
        if (selection && selection->HasQVSelectors(List)) {
            found = true;
            if (!List)
                return true;
        }
    }
    return found;
}

bool TKClass_DataSeqSeries::HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam)
{
    bool changed = false;
    TK_DataSeqSeries_impl::forEachSerie(*this, [&](TKClass_DataSeqSerie& serie) {
        if (TKClass_PreSelection* selection = TK_DataSeqSeries_impl::preSelectionOf(serie))
            changed = selection->HasChangedQVSelectors(SelectorName, SelectorParam) || changed;
    });
    return changed;
}

// Reads the depth texts of the value table directly and needs no pictures. Unlike CalcMinMaxValues
// it leaves the inverted range in place when nothing was found, so a caller can recognise that
// case by MinDepth being greater than MaxDepth.
void TKClass_DataSeqSeries::CalculateMinMaxDepth(double& MinDepth, double& MaxDepth) const
{
    using TK_DataSeqSeries_impl::kHuge;
    MinDepth = kHuge;
    MaxDepth = -kHuge;
    TK_DataSeqSeries_impl::forEachSerie(*this, [&](TKClass_DataSeqSerie& serie) {
        const TKClass_Table* table = serie.SeriesData()->GetParamValueTab(0);
        // The table may be null, in which case the loop does not run at all.
        for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
            double depth = 0.0;
            // Records whose depth text cannot be converted are left out, instead of counting as
            // depth 0 and pulling the minimum down.
            if (StrToRealChecked(table->GetRecord(i)->GetValue(TDataSequenceObjectData::FieldDepth), depth)) {
                MinDepth = std::min(MinDepth, depth);
                MaxDepth = std::max(MaxDepth, depth);
            }
        }
    });
}

bool TKClass_DataSeqSeries::HasMeasurementSerie() const
{
    return TK_DataSeqSeries_impl::anySerie(
        *this, [](const TKClass_DataSeqSerie& serie) { return serie.ParamDef() && serie.ParamDef()->ParamFromMeasurement(); });
}

bool TKClass_DataSeqSeries::HasAllMFrameSeries() const
{
    return TK_DataSeqSeries_impl::anySerie(*this,
                                           [](const TKClass_DataSeqSerie& serie) { return serie.MFrameObjIndex() == 0; });
}

QString TKClass_DataSeqSeries::UserClassName() const
{
    return KolvexChartText(kct_SeriesDefinitions);
}

void TKClass_DataSeqSeries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills in its settings first; the lines after it replace some of them, so the
    // order matters.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_DataSeqSerie>();
    options.PropsMsg = 203;
    options.HintRes = TK_DataSeqSeries_impl::kMsgSerieHint;
    options.MinItemCount = 1;
}

bool TKClass_DataSeqSeries::ListViewUI_AddFirst() const
{
    const TKClass_DataSeq* dataSeq = DataSeqOf(this);
    const TKClass_DataSeqSeriesOptions* options = dataSeq ? dataSeq->SeriesOptions() : nullptr;
    // False as well when the series are not part of a data sequence or it has no series options.
    return options && options->DrawStapel();
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqSeriesOptions

void TKClass_DataSeqSeriesOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The property numbers are part of the stored format, so they must not be renumbered or
    // reused. A default is set only where InitProperty returns true; properties without a setter
    // call get none here.
    InitProperty(ClassOf<TK_PropertyByte>(), PropArangeHorizontal);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawEmptySeries))
        SetDrawEmptySeries(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawStapel);
    InitProperty(ClassOf<TK_PropertyByte>(), PropStapel100);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoHorizontalWide))
        SetAutoHorizontalWide(true);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropUserHorizontalWide))
        SetUserHorizontalWide(400);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoHorizontalDistance))
        SetAutoHorizontalDistance(true);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropUserHorizontalDistance))
        SetUserHorizontalDistance(100);
    InitProperty(ClassOf<TK_PropertyByte>(), PropParameterAxisEachSerie);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqSeriesExtOptions

void TKClass_DataSeqSeriesExtOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropCutCurve);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropCutCurveDistance))
        SetCutCurveDistance(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropOriginalDrawOrder);
}

void TKClass_DataSeqSeriesExtOptions::InitHelpClassID()
{
    FHelpClassID = 1607;
}

QString TKClass_DataSeqSeriesExtOptions::UserClassName() const
{
    return MessageText(TK_DataSeqSeries_impl::kMsgPresentationOptions);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DataSeqDrawSeries

void TKClass_DataSeqDrawSeries::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The class given for each object number must be the one its getter below asks for with
    // GetObjectAs; change both together. The object numbers belong to the stored format too.
    InitKolvexClass(ClassOf<TKClass_DataSeqSeries>(), ObjSeries, 1);
    InitKolvexClass(ClassOf<TKClass_DataSeqSeriesOptions>(), ObjSeriesOptions, 0);
    InitKolvexClass(ClassOf<TKClass_DataSeqSeriesExtOptions>(), ObjSeriesExtOptions, 2);
}

void TKClass_DataSeqDrawSeries::InitHelpClassID()
{
    FHelpClassID = 1654;
}

TKClass_DataSeqSeries* TKClass_DataSeqDrawSeries::Series() const
{
    return GetObjectAs<TKClass_DataSeqSeries>(ObjSeries);
}

TKClass_DataSeqSeriesOptions* TKClass_DataSeqDrawSeries::SeriesOptions() const
{
    return GetObjectAs<TKClass_DataSeqSeriesOptions>(ObjSeriesOptions);
}

TKClass_DataSeqSeriesExtOptions* TKClass_DataSeqDrawSeries::SeriesExtOptions() const
{
    return GetObjectAs<TKClass_DataSeqSeriesExtOptions>(ObjSeriesExtOptions);
}

QString TKClass_DataSeqDrawSeries::UserClassName() const
{
    return MessageText(TK_DataSeqSeries_impl::kMsgSeries);
}
