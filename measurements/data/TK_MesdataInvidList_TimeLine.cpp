#include "measurements/data/TK_MesdataInvidList_TimeLine.h"

#include "core/util/FloatText.h"
#include "db/project/PJ_Services.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexRecordFormula.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_MesdataInvidList_TimeLine_impl {
namespace {

constexpr qint32 kPointTime = 0;
constexpr qint32 kPointValue = 1;
constexpr qint32 kPointLabel = 2;
constexpr qint32 kPointSampleID = 5;

QString pointText(double Value)
{
    return FloatToTextFixed(Value, 8, u'.');
}

bool isNumericType(const QString& Type)
{
    const QString type = Type.trimmed().toUpper();
    return !type.isEmpty() && QStringView(u"NSLFI").contains(type.at(0));
}

// The records of one data type, as the formula sees them.
struct TSource {
    QString Code;
    TKOwned<TKClass_Table> Records;
    qint32 Offset = 0;   // its first field in the joined record
    qint32 SMPID = -1;
    qint32 SMPDATE = -1;
    qint32 SMPTIME = -1;
};

qint32 fieldIndex(const TKClass_Table& Table, const QString& Name)
{
    const TKClass_FieldDefs* defs = Table.GetFieldDefs();
    return defs ? defs->FindFieldIndex(Name) : -1;
}

TKOwned<TKClass_Table> filteredCopy(const TKClass_Table& Loaded, const QString& Code,
                                    const IKolvexPreSelection* PreSelection)
{
    TKOwned<TKClass_Table> records = TK_Kolvex::CreateRoot<TKClass_Table>();
    records->GetTableStructure()->AssignClass(Loaded.GetTableStructure());
    for (qsizetype i = 0; i < Loaded.GetRecordCount(); ++i)
        records->AppendRecord()->AssignValues(Loaded.GetRecord(i));
    if (PreSelection)
        PreSelection->FilterDataTypeTable(records.get(), Code);
    return records;
}

// The record of the source that belongs to the sample: the same SMPID, else the same date and
// time texts.
const TKClass_Record* joinedRecord(const TSource& Source, const TSource& Samples, const TKClass_Record& Sample)
{
    const auto text = [](const TKClass_Record& Record, qint32 Field) {
        return Field >= 0 ? Record.GetValue(Field).trimmed() : QString();
    };
    const QString smpid = text(Sample, Samples.SMPID);
    const QString date = text(Sample, Samples.SMPDATE);
    const QString time = text(Sample, Samples.SMPTIME);
    const TKClass_Record* byMoment = nullptr;
    for (qsizetype i = 0; i < Source.Records->GetRecordCount(); ++i) {
        const TKClass_Record* record = Source.Records->GetRecord(i);
        if (!smpid.isEmpty() && text(*record, Source.SMPID) == smpid)
            return record;
        if (!byMoment && !date.isEmpty() && text(*record, Source.SMPDATE) == date &&
            text(*record, Source.SMPTIME) == time)
            byMoment = record;
    }
    return byMoment;
}

class TTimeLineBuilder {
public:
    TTimeLineBuilder(const TKClass_MesdataInvidList& Data, const TKDataTimeLineRequest& Request)
        : FData(Data)
        , FRequest(Request)
    {
        FJoined = TK_Kolvex::CreateRoot<TKClass_Table>();
    }

    void Build(TKClass_Table& Target)
    {
        if (FRequest.DataSourceType == 0)
            FromQuery(Target);
        else
            FromMeasurements(Target);
        if (FRequest.SortByTime)
            Target.SortByField(kPointTime, u'N');
    }

private:
    // The table's only record, new.
    static TKClass_Record* FreshRecord(TKClass_Table& Table)
    {
        for (qsizetype i = Table.GetRecordCount() - 1; i >= 0; --i)
            Table.DeleteRecord(i);
        return Table.AppendRecord();
    }

    void AddSource(TSource& Source)
    {
        Source.Offset = qint32(FJoined->GetFieldDefs()->Count());
        const TKClass_FieldDefs* defs = Source.Records->GetFieldDefs();
        for (qsizetype i = 0; defs && i < defs->Count(); ++i) {
            const TKClass_FieldDef* def = defs->GetFieldDef(i);
            QString name = def->Field_Name();
            if (!Source.Code.isEmpty())
                name = Source.Code + u':' + name;
            else if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
                name[dot] = u':';
            FJoined->GetFieldDefs()->AddField(name, def->Field_Type(), def->Field_Len(), def->Field_Dec());
        }
    }

    // The record's values (none: empty ones) into the source's fields of the joined record.
    void CopyValues(TKClass_Record& Joined, const TSource& Source, const TKClass_Record* Record) const
    {
        const TKClass_FieldDefs* defs = Source.Records->GetFieldDefs();
        for (qsizetype i = 0; defs && i < defs->Count(); ++i) {
            QString value = Record ? Record->GetValue(qint32(i)) : QString();
            if (FRequest.NULLNumericToZero && value.trimmed().isEmpty() &&
                isNumericType(defs->GetFieldDef(i)->Field_Type()))
                value = u"0"_s;
            Joined.SetValue(Source.Offset + qint32(i), value);
        }
    }

    // The point of the joined record of a sample; false when it gives none.
    bool AppendPoint(TKClass_Table& Target, const TKClass_Record& Sample, const TSource& Samples,
                     const TKClass_Record& Joined, const QString& Label)
    {
        if (Samples.SMPDATE < 0)
            return false;
        const double date = Sample.GetValueDate(Samples.SMPDATE);
        if (date == 0)
            return false;
        const double moment = Samples.SMPTIME >= 0 ? Sample.GetValueDateTime(Samples.SMPDATE, Samples.SMPTIME) : date;
        if (FRequest.UseSerieRange && (moment < FRequest.SerieStart || moment > FRequest.SerieEnd))
            return false;
        bool ok = false;
        const double value = CalculateFormulaForRecord(FRequest.Formula, Joined, *FJoined->GetFieldDefs(), 0, ok);
        if (!ok || !std::isfinite(value))
            return false;
        TKClass_Record* point = Target.AppendRecord();
        point->SetValue(kPointTime, pointText(moment));
        point->SetValue(kPointValue, pointText(value));
        point->SetValue(kPointLabel, Label);
        if (FRequest.UseSMPIds && Samples.SMPID >= 0)
            point->SetValue(kPointSampleID, Sample.GetValue(Samples.SMPID).trimmed());
        return true;
    }

    void FromMeasurements(TKClass_Table& Target)
    {
        const QString invid = FRequest.ObjectID;
        const TKClass_Tables* tables = FData.FindInvid(invid);
        std::vector<TSource> sources;
        for (const QString& code : FRequest.DataTypes) {
            const QString upper = code.trimmed().toUpper();
            const TKClass_Table* loaded = tables ? tables->FindTableByDescriptor(upper) : nullptr;
            if (!loaded) {
                if (sources.empty())
                    break;   // no samples
                continue;
            }
            TSource source;
            source.Code = upper;
            source.Records = filteredCopy(*loaded, upper, FRequest.PreSelection);
            source.SMPID = fieldIndex(*source.Records, u"SMPID"_s);
            source.SMPDATE = fieldIndex(*source.Records, u"SMPDATE"_s);
            source.SMPTIME = fieldIndex(*source.Records, u"SMPTIME"_s);
            AddSource(source);
            sources.push_back(std::move(source));
        }
        ResolveMacros([&](QString Text) { return MeasurementText(Text, invid, nullptr); });
        if (sources.empty())
            return;
        const TSource& samples = sources.front();
        // One sample at a time, as the label macros read the sample table's first record.
        TKOwned<TKClass_Table> single = TK_Kolvex::CreateRoot<TKClass_Table>();
        single->GetTableStructure()->AssignClass(samples.Records->GetTableStructure());
        for (qsizetype i = 0; i < samples.Records->GetRecordCount(); ++i) {
            const TKClass_Record* sample = samples.Records->GetRecord(i);
            TKClass_Record* joined = FreshRecord(*FJoined);
            CopyValues(*joined, samples, sample);
            for (size_t s = 1; s < sources.size(); ++s)
                CopyValues(*joined, sources[s], joinedRecord(sources[s], samples, *sample));
            QString label;
            if (!FRequest.TextMacro.isEmpty() && FRequest.Object) {
                FreshRecord(*single)->AssignValues(sample);
                label = MeasurementText(FRequest.TextMacro, invid, single.get());
            }
            AppendPoint(Target, *sample, samples, *joined, label);
        }
    }

    void FromQuery(TKClass_Table& Target)
    {
        const TKClass_Table* result = FRequest.QueryResult;
        const TKClass_TableStructure* structure = result ? result->GetTableStructure() : nullptr;
        const auto fill = [&](const QString& Text, const TKClass_Record* Record) {
            if (Text.isEmpty() || !FRequest.Object || !structure || !Record)
                return Text;
            return KolvexTranslateRecordData(*FRequest.Object, Text, *Record, *structure);
        };
        const TKClass_Record* first = result && result->GetRecordCount() > 0 ? result->GetRecord(0) : nullptr;
        ResolveMacros([&](const QString& Text) { return fill(Text, first); });
        if (!result || FRequest.DataTypes.isEmpty())
            return;
        const QString code = FRequest.DataTypes.first().trimmed().toUpper();
        TSource samples;
        samples.Records = TK_Kolvex::CreateRoot<TKClass_Table>();
        samples.Records->GetTableStructure()->AssignClass(structure);
        AddSource(samples);
        const TKClass_FieldDefs& defs = *FJoined->GetFieldDefs();
        samples.SMPID = defs.FindFieldIndex(code + u":SMPID"_s);
        samples.SMPDATE = defs.FindFieldIndex(code + u":SMPDATE"_s);
        samples.SMPTIME = defs.FindFieldIndex(code + u":SMPTIME"_s);
        for (qsizetype i = 0; i < result->GetRecordCount(); ++i) {
            const TKClass_Record* record = result->GetRecord(i);
            TKClass_Record* joined = FreshRecord(*FJoined);
            CopyValues(*joined, samples, record);
            const QString label = FRequest.TextMacro.isEmpty() ? QString() : fill(FRequest.TextMacro, record);
            AppendPoint(Target, *joined, samples, *joined, label);
        }
    }

    // The measurement macros of the point's loaded data (of the sample in SampleTable), then the
    // object's general data.
    QString MeasurementText(QString Text, const QString& INVID, const TKClass_Table* SampleTable) const
    {
        FData.MakeGrfText(FRequest.Description, FRequest.Object, Text, false, INVID, SampleTable);
        if (FRequest.Object && Text.contains(u'$'))
            Text = FRequest.Object->TRANSLATE_GeneralData(Text, {}, 0);
        return Text;
    }

    template <typename Resolve>
    void ResolveMacros(Resolve&& Texts) const
    {
        const auto resolve = [&](const QStringList& Macros, QStringList* Resolved) {
            if (!Resolved)
                return;
            Resolved->clear();
            for (const QString& macro : Macros)
                Resolved->append(Texts(macro));
        };
        resolve(FRequest.LegendMacros, FRequest.LegendTexts);
        resolve(FRequest.SpecialMacros, FRequest.SpecialTexts);
    }

    const TKClass_MesdataInvidList& FData;
    const TKDataTimeLineRequest& FRequest;
    // The joined record of the current sample, its fields "CODE:FIELD".
    TKOwned<TKClass_Table> FJoined;
};

} // namespace
} // namespace TK_MesdataInvidList_TimeLine_impl

void MESDATA_BuildDataTimeLine(const TKClass_MesdataInvidList& Data, const TKDataTimeLineRequest& Request,
                               TKClass_Table& Target)
{
    TK_MesdataInvidList_TimeLine_impl::TTimeLineBuilder(Data, Request).Build(Target);
}
