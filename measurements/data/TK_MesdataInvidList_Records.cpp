/*
 * Builds one flat record per sample from several loaded tables, or from one query result, and
 * fills macro texts for it. A join method comes first: it sets up the sources, and AddSource lays
 * their fields side by side in FJoined. Record then refills FJoined's single record on demand,
 * with the first source giving the sample and JoinedTo finding the partner in each other source.
 * The join methods add to FSources and to FJoined's fields without clearing them, so one object
 * serves one join. The text methods go back to the sample's own record or to the query result, not
 * to the joined record.
 */
#include "measurements/data/TK_MesdataInvidList_Records.h"

#include "db/project/PJ_Services.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

using namespace Qt::StringLiterals;

namespace TK_MesdataInvidList_Records_impl {
namespace {

bool isNumericType(const QString& Type)
{
    // Only the first letter of the type decides, after trimming and upper-casing: " n10" becomes
    // "N10" and counts as numeric, "C" does not. An empty type is not numeric, and testing that
    // first keeps at(0) in range.
    const QString type = Type.trimmed().toUpper();
    return !type.isEmpty() && QStringView(u"NSLFI").contains(type.at(0));
}

qint32 fieldIndex(const TKClass_Table& Table, const QString& Name)
{
    const TKClass_FieldDefs* defs = Table.GetFieldDefs();
    return defs ? defs->FindFieldIndex(Name) : -1;
}

// A copy of the loaded records that the pre-selection keeps: the loaded data stay for the others.
TKOwned<TKClass_Table> filteredCopy(const TKClass_Table& Loaded, const QString& Code,
                                    const IKolvexPreSelection* PreSelection)
{
    // The structure is assigned before the records, so that the copied values meet the same fields
    // in the same order. Without a pre-selection the copy keeps every record.
    TKOwned<TKClass_Table> records = TK_Kolvex::CreateRoot<TKClass_Table>();
    records->GetTableStructure()->AssignClass(Loaded.GetTableStructure());
    for (qsizetype i = 0; i < Loaded.GetRecordCount(); ++i)
        records->AppendRecord()->AssignValues(Loaded.GetRecord(i));
    if (PreSelection)
        PreSelection->FilterDataTypeTable(records.get(), Code);
    return records;
}

QString trimmedValue(const TKClass_Record& Record, qint32 Field)
{
    // A field index of -1 reads as an empty text, so callers can pass the index of a field the
    // table lacks without testing it.
    return Field >= 0 ? Record.GetValue(Field).trimmed() : QString();
}

// The table's only record, new.
TKClass_Record* freshRecord(TKClass_Table& Table)
{
    // Deleting from the end keeps the remaining indexes valid. A record obtained from the same
    // table by an earlier call is gone afterwards.
    for (qsizetype i = Table.GetRecordCount() - 1; i >= 0; --i)
        Table.DeleteRecord(i);
    return Table.AppendRecord();
}

} // namespace
} // namespace TK_MesdataInvidList_Records_impl

// The records of one data type, as the formulas see them.
struct TMesdataJoinedRecords::TSource {
    // Trimmed and upper-case for measurements. Empty marks a query result, whose field names
    // already carry their data type.
    QString Code;
    // Owns the filtered copy for measurements and stays null for a query, where View points to the
    // caller's table.
    TKOwned<TKClass_Table> Records;
    const TKClass_Table* View = nullptr;   // Records, or the query result itself
    qint32 Offset = 0;                     // its first field in the joined record
    qint32 SMPID = -1;
    qint32 SMPDATE = -1;
    qint32 SMPTIME = -1;

    // The record of this source that belongs to the sample: the same SMPID, else the same date
    // and time texts.
    const TKClass_Record* JoinedTo(const TSource& Samples, const TKClass_Record& Sample) const
    {
        using namespace TK_MesdataInvidList_Records_impl;
        // An equal SMPID wins wherever it stands: if record 0 shares only date and time and record
        // 3 shares the SMPID, record 3 is returned. The moment match is therefore only remembered
        // until the scan ends, and the first one found is kept. Empty SMPID or date texts never
        // match, otherwise all records lacking them would join each other; two empty times do
        // match once the dates agree.
        const QString smpid = trimmedValue(Sample, Samples.SMPID);
        const QString date = trimmedValue(Sample, Samples.SMPDATE);
        const QString time = trimmedValue(Sample, Samples.SMPTIME);
        const TKClass_Record* byMoment = nullptr;
        for (qsizetype i = 0; i < View->GetRecordCount(); ++i) {
            const TKClass_Record* record = View->GetRecord(i);
            if (!smpid.isEmpty() && trimmedValue(*record, SMPID) == smpid)
                return record;
            if (!byMoment && !date.isEmpty() && trimmedValue(*record, SMPDATE) == date &&
                trimmedValue(*record, SMPTIME) == time)
                byMoment = record;
        }
        return byMoment;
    }
};

TMesdataJoinedRecords::TMesdataJoinedRecords(const TKClass_MesdataInvidList& Data,
                                             const TKClass_MeasurementDescription* Description,
                                             const TKClass_KolvexObject* Object, bool NULLNumericToZero)
    : FData(Data)
    , FDescription(Description)
    , FObject(Object)
    , FNULLNumericToZero(NULLNumericToZero)
{
    FJoined = TK_Kolvex::CreateRoot<TKClass_Table>();
    FSingle = TK_Kolvex::CreateRoot<TKClass_Table>();
}

// Defined here because FSources holds TSource, which the header only declares; the vector needs
// the complete type to destroy its elements.
TMesdataJoinedRecords::~TMesdataJoinedRecords() = default;

void TMesdataJoinedRecords::AddSource(TSource& Source)
{
    // Must be read before the loop adds fields: if the first source has 5 fields, it gets offset 0
    // and the second gets offset 5. CopyValues relies on these blocks lying in the order of the
    // sources.
    Source.Offset = qint32(FJoined->GetFieldDefs()->Count());
    const TKClass_FieldDefs* defs = Source.View->GetFieldDefs();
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

void TMesdataJoinedRecords::JoinMeasurements(const QString& INVID, const QStringList& DataTypes,
                                             const IKolvexPreSelection* PreSelection)
{
    using namespace TK_MesdataInvidList_Records_impl;
    FFromQuery = false;
    FINVID = INVID;
    const TKClass_Tables* tables = FData.FindInvid(INVID);
    for (const QString& code : DataTypes) {
        const QString upper = code.trimmed().toUpper();
        const TKClass_Table* loaded = tables ? tables->FindTableByDescriptor(upper) : nullptr;
        // A missing first data type ends the join, otherwise the second one's records would become
        // the samples. A missing later type is just left out, and its fields do not appear in the
        // joined record.
        if (!loaded) {
            if (FSources.empty())
                break;   // no samples
            continue;
        }
        TSource source;
        source.Code = upper;
        source.Records = filteredCopy(*loaded, upper, PreSelection);
        // View points to the table and not to its owner, so it stays valid when the source is
        // moved into the vector below.
        source.View = source.Records.get();
        source.SMPID = fieldIndex(*source.View, u"SMPID"_s);
        source.SMPDATE = fieldIndex(*source.View, u"SMPDATE"_s);
        source.SMPTIME = fieldIndex(*source.View, u"SMPTIME"_s);
        AddSource(source);
        FSources.push_back(std::move(source));
    }
    if (FSources.empty())
        return;
    // These index the first source's own records. They hold for the joined record too, because the
    // first source has offset 0.
    FSMPID = FSources.front().SMPID;
    FSMPDATE = FSources.front().SMPDATE;
    FSMPTIME = FSources.front().SMPTIME;
    // FSingle needs the sample's fields before RecordText can assign a sample to it.
    FSingle->GetTableStructure()->AssignClass(FSources.front().View->GetTableStructure());
}

void TMesdataJoinedRecords::JoinQuery(const TKClass_Table* Result, const QString& FirstCode)
{
    // Set even for a null result, so that PointText takes the query path and returns the macro
    // unchanged.
    FFromQuery = true;
    FQueryResult = Result;
    if (!Result)
        return;
    TSource source;
    // The result is not copied, so it has to outlive this object.
    source.View = Result;
    AddSource(source);
    FSources.push_back(std::move(source));
    const QString code = FirstCode.trimmed().toUpper();
    if (code.isEmpty())
        return;
    // The lookup uses the joined names because AddSource has turned "CODE.SMPID" into
    // "CODE:SMPID". Without a first code the identity fields stay -1, and SampleID and
    // SampleMoment report nothing.
    const TKClass_FieldDefs& defs = *FJoined->GetFieldDefs();
    FSMPID = defs.FindFieldIndex(code + u":SMPID"_s);
    FSMPDATE = defs.FindFieldIndex(code + u":SMPDATE"_s);
    FSMPTIME = defs.FindFieldIndex(code + u":SMPTIME"_s);
}

qsizetype TMesdataJoinedRecords::Count() const
{
    // Further sources only add values to a sample and never samples of their own. The count is
    // also 0 when the pre-selection has removed every record of the first data type.
    return FSources.empty() ? 0 : FSources.front().View->GetRecordCount();
}

const TKClass_Record& TMesdataJoinedRecords::SampleRecord(qsizetype Index) const
{
    // Index must lie between 0 and Count() - 1, which also ensures that there is a first source.
    return *FSources.front().View->GetRecord(Index);
}

void TMesdataJoinedRecords::CopyValues(TKClass_Record& Joined, const TSource& Source,
                                       const TKClass_Record* Record) const
{
    using namespace TK_MesdataInvidList_Records_impl;
    const TKClass_FieldDefs* defs = Source.View->GetFieldDefs();
    for (qsizetype i = 0; defs && i < defs->Count(); ++i) {
        // Without a partner record every field of the source is written empty, or as "0" where the
        // numeric rule below applies. A formula then sees 0 for a sample that has no record in
        // this source.
        QString value = Record ? Record->GetValue(qint32(i)) : QString();
        if (FNULLNumericToZero && value.trimmed().isEmpty() && isNumericType(defs->GetFieldDef(i)->Field_Type()))
            value = u"0"_s;
        // With offset 5, field 2 of the source lands in joined field 7.
        Joined.SetValue(Source.Offset + qint32(i), value);
    }
}

const TKClass_Record& TMesdataJoinedRecords::Record(qsizetype Index)
{
    using namespace TK_MesdataInvidList_Records_impl;
    const TKClass_Record& sample = SampleRecord(Index);
    // The previous joined record is deleted here, so a reference from an earlier call must not be
    // used after this one.
    TKClass_Record* joined = freshRecord(*FJoined);
    CopyValues(*joined, FSources.front(), &sample);
    for (size_t s = 1; s < FSources.size(); ++s)
        CopyValues(*joined, FSources[s], FSources[s].JoinedTo(FSources.front(), sample));
    return *joined;
}

const TKClass_FieldDefs& TMesdataJoinedRecords::FieldDefs() const
{
    return *FJoined->GetFieldDefs();
}

bool TMesdataJoinedRecords::SampleMoment(qsizetype Index, double& Moment) const
{
    if (FSMPDATE < 0)
        return false;
    // A query's joined record holds the result's fields in their order, so the identity fields
    // index the result record as well.
    const TKClass_Record& record = SampleRecord(Index);
    const double date = record.GetValueDate(FSMPDATE);
    // A date value of 0 stands for no usable date; Moment is then left untouched, so callers must
    // test the result first.
    if (date == 0)
        return false;
    Moment = FSMPTIME >= 0 ? record.GetValueDateTime(FSMPDATE, FSMPTIME) : date;
    return true;
}

QString TMesdataJoinedRecords::SampleID(qsizetype Index) const
{
    using namespace TK_MesdataInvidList_Records_impl;
    if (FSMPID < 0)
        return QString();
    return trimmedValue(SampleRecord(Index), FSMPID);
}

QString TMesdataJoinedRecords::MeasurementText(QString Text, const TKClass_Table* SampleTable) const
{
    // Text is a by-value copy that MakeGrfText rewrites in place. The object's general data get
    // only what is left, and only if a "$" is still in the text.
    FData.MakeGrfText(FDescription, FObject, Text, false, FINVID, SampleTable);
    if (FObject && Text.contains(u'$'))
        Text = FObject->TRANSLATE_GeneralData(Text, {}, 0);
    return Text;
}

QString TMesdataJoinedRecords::RecordText(const QString& Macro, qsizetype Index)
{
    using namespace TK_MesdataInvidList_Records_impl;
    if (Macro.isEmpty())
        return QString();
    const TKClass_Record& sample = SampleRecord(Index);
    if (FFromQuery) {
        // FQueryResult cannot be null here: a sample exists only when JoinQuery was given a
        // result. The macro is translated with the result's own structure, so it names fields as
        // the query does and not in the joined form.
        const TKClass_TableStructure* structure = FQueryResult->GetTableStructure();
        if (!FObject || !structure)
            return Macro;
        return KolvexTranslateRecordData(*FObject, Macro, sample, *structure);
    }
    freshRecord(*FSingle)->AssignValues(&sample);
    return MeasurementText(Macro, FSingle.get());
}

QString TMesdataJoinedRecords::PointText(const QString& Macro) const
{
    if (!FFromQuery)
        return MeasurementText(Macro, nullptr);
    const TKClass_TableStructure* structure = FQueryResult ? FQueryResult->GetTableStructure() : nullptr;
    // The record count is tested because the first record is read below; for an empty result the
    // macro comes back as written.
    if (Macro.isEmpty() || !FObject || !structure || FQueryResult->GetRecordCount() == 0)
        return Macro;
    return KolvexTranslateRecordData(*FObject, Macro, *FQueryResult->GetRecord(0), *structure);
}

void TMesdataJoinedRecords::ResolveMacros(const QStringList& Macros, QStringList* Resolved) const
{
    if (!Resolved)
        return;
    // Each macro gives one text, even an empty one, so Resolved matches Macros index by index.
    Resolved->clear();
    for (const QString& macro : Macros)
        Resolved->append(PointText(macro));
}
