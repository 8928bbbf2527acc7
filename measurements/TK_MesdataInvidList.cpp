/*
 * Keeps measurement tables in memory per interval id, loads them on demand, fills text macros from
 * them and hands them to chart and report builders. LoadDataGraphic asks a loader for the point
 * and data type pairs not yet noted in FLoaded, and AddDataTable spreads the returned rows over
 * FData, which FindInvid, the macros and the grain-size lookup then read. FData and FLoaded
 * describe the same content, so they are filled and cleared together. The Make and Calc methods
 * compute nothing themselves: they forward the request to the loader passed in, so data they are
 * to find in the list must be loaded beforehand.
 */
#include "measurements/TK_MesdataInvidList.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassXML.h"
#include "core/util/KolvexXml.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QXmlStreamReader>

// Every failure this function handles ends in an empty result: blank text, refused XML, an unknown
// class name or an EKolvexError during loading. Callers therefore have to test the result before
// using it.
TKOwned<TK_Kolvex> KolvexClassFromXMLText(const QString& Text)
{
    if (Text.trimmed().isEmpty())
        return {};
    // The call is made for its check alone, its result is not kept. It has to come before the
    // QXmlStreamReader below, which goes through the same text again.
    try {
        // The hardened reader refuses what must not be read before anything looks inside.
        ParseXmlTextSafely(Text);
    } catch (const EKolvexError&) {
        return {};
    }
    QXmlStreamReader reader(Text);
    QString element;
    int depth = 0;
    // Depth counts start elements and is never lowered, so the name taken is that of the second
    // start element, the root's first child. For <a><b/></a> that is "b"; for <a/> the loop runs
    // to the end, element stays empty and nothing is created.
    while (!reader.atEnd() && element.isEmpty()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && ++depth == 2)
            element = reader.name().toString();
    }
    quint16 id = 0;
    if (element.isEmpty() || !FindClassXMLElementClassID(element, id))
        return {};
    // Creation and loading share one try block, so an object whose loading throws is given up
    // instead of being returned half filled.
    try {
        TKOwned<TK_Kolvex> result = CreateClassByID(id);
        result->LoadFromClassXMLString(Text);
        return result;
    } catch (const EKolvexError&) {
        return {};
    }
}

void TKClass_MesdataInvidList::FreeRuntimeFields()
{
    FData.clear();
    FLoaded.clear();
    TK_Kolvex::FreeRuntimeFields();
}

// Rows are appended without a check for duplicates, so passing the same table twice doubles its
// records; LoadDataGraphic prevents this through FLoaded. Rows with the ids A, B, A leave two
// records in A's table and one in B's, in their original order.
void TKClass_MesdataInvidList::AddDataTable(const TKClass_Table& Table)
{
    const QString descriptor = Table.GetDescriptor();
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
        const TKClass_Record* record = Table.GetRecord(i);
        const QString invid = record->GetValue(0);
        if (invid.isEmpty())
            continue;
        // The index operator inserts an empty slot for a new id, which the next step fills at
        // once. Only TKClass_Tables objects are ever put into FData, and the static casts here and
        // in FindInvid depend on that.
        TKOwned<TK_Kolvex>& slot = FData[invid];
        if (!slot)
            slot = TK_Kolvex::CreateRoot<TKClass_Tables>();
        auto* tables = static_cast<TKClass_Tables*>(slot.get());
        TKClass_Table* target = tables->FindTableByDescriptor(descriptor);
        // The structure is copied only when the interval gets its first table for this descriptor.
        // Later rows are appended to that table and rely on its field order matching theirs.
        if (!target) {
            target = static_cast<TKClass_Table*>(tables->AddClassToCollection(TK_KolvexClass::Of<TKClass_Table>()));
            target->GetTableStructure()->AssignClass(Table.GetTableStructure());
        }
        TKClass_Record* copy = target->AppendRecord();
        copy->AssignValues(record);
        // Set separately so that the copy keeps the record id of its source row.
        copy->RecordID = record->RecordID;
    }
}

// The id must match the stored key exactly, including case. The returned object still belongs to
// the list and is gone after ClearData, UnloadData or FreeRuntimeFields.
TKClass_Tables* TKClass_MesdataInvidList::FindInvid(const QString& INVID) const
{
    const auto it = FData.find(INVID);
    return it == FData.end() ? nullptr : static_cast<TKClass_Tables*>(it->second.get());
}

// The ascending order comes from the std::map that holds the data, no sorting is done here.
QStringList TKClass_MesdataInvidList::Invids() const
{
    QStringList result;
    for (const auto& [invid, tables] : FData)
        result.append(invid);
    return result;
}

// Both containers have to go together: with FLoaded left standing, LoadDataGraphic would take the
// dropped points for loaded and never read them again.
void TKClass_MesdataInvidList::ClearData()
{
    FData.clear();
    FLoaded.clear();
}

void TKClass_MesdataInvidList::UnloadData()
{
    ClearData();
}

namespace TK_MesdataInvidList_impl {
namespace {

// The record a measurement macro of the data type reads: of the given table (when it is the
// data type's) the first row of the interval, else its first row; else the first loaded record.
const TKClass_Record* MacroRecord(const TKClass_Tables* Loaded, const TKClass_Table* DataTable,
                                  const QString& Code, const QString& INVID)
{
    // A table of the right data type but without rows does not end the search; the loaded data is
    // tried next.
    if (DataTable && DataTable->GetDescriptor().compare(Code, Qt::CaseInsensitive) == 0 &&
        DataTable->GetRecordCount() > 0) {
        for (qsizetype i = 0; i < DataTable->GetRecordCount(); ++i) {
            const TKClass_Record* record = DataTable->GetRecord(i);
            if (record && record->GetValue(0).compare(INVID, Qt::CaseInsensitive) == 0)
                return record;
        }
        return DataTable->GetRecord(0);
    }
    const TKClass_Table* table = Loaded ? Loaded->FindTableByDescriptor(Code.toUpper()) : nullptr;
    return table && table->GetRecordCount() > 0 ? table->GetRecord(0) : nullptr;
}

// The order of the replacements matters. Backslashes are doubled first, since the later steps
// insert backslashes of their own: "{" becomes "\{", which a later doubling would turn into "\\{".
// The pair "\r\n" goes before the single "\n", otherwise a stray "\r" would stay in front of the
// paragraph mark.
QString EscapedForRTF(QString Text)
{
    Text.replace(u'\\', QStringLiteral("\\\\"));
    Text.replace(u'{', QStringLiteral("\\{"));
    Text.replace(u'}', QStringLiteral("\\}"));
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\\par "));
    Text.replace(u'\n', QStringLiteral("\\par "));
    return Text;
}

} // namespace
} // namespace TK_MesdataInvidList_impl

void TKClass_MesdataInvidList::MakeGrfText(const TKClass_MeasurementDescription* Description,
                                           const TKClass_KolvexObject*, QString& Text, bool AsRTF,
                                           const QString& INVID, const TKClass_Table* DataTable) const
{
    using namespace TK_MesdataInvidList_impl;
    // A macro needs a dollar sign, so texts without one skip the lookup and the regular
    // expression.
    if (!Text.contains(u'$'))
        return;
    static const QRegularExpression macro(QStringLiteral("\\$([A-Za-z0-9_]+):([A-Za-z0-9_]+)\\$"));
    const TKClass_Tables* loaded = FindInvid(INVID);
    QString result;
    result.reserve(Text.size());
    // Marks the end of the last replaced macro in Text. A macro that is passed over leaves it
    // unchanged, so its characters are copied later with the plain text around it. In "Q $K78:A$
    // m" the macro covers positions 2 to 8: "Q " is copied, the value follows, last becomes 9 and
    // " m" is added at the end.
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = macro.globalMatch(Text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString code = match.captured(1);
        const QString field = match.captured(2);
        const bool ownTable = DataTable && DataTable->GetDescriptor().compare(code, Qt::CaseInsensitive) == 0;
        const bool known = ownTable || (loaded && loaded->FindTableByDescriptor(code.toUpper())) ||
                           (Description && Description->DATATYPE_COMPLEX_FindDataType(code.toUpper()));
        if (!known)
            continue;   // not a measurement macro: left for the other macros of the text
        const TKClass_Record* record = MacroRecord(loaded, DataTable, code, INVID);
        // Stays empty when the data type is known but has no record, so the macro is then replaced
        // by nothing.
        QString value;
        if (record) {
            const qint32 index = record->FindFieldIndex(field);
            if (index < 0)
                continue;   // no field of the data type: the macro stays
            const TKClass_FieldDef* def = record->FindFieldDef(field);
            // Only the types N and D go through a display conversion; other types, and fields
            // without a definition, give the raw value.
            const QString type = def ? def->Field_Type().trimmed().toUpper() : QString();
            if (type == u"N")
                value = record->GetValueRealDisplay(index);
            else if (type == u"D")
                value = record->GetValueDateDisplay(index);
            else
                value = record->GetValue(index);
        }
        result += QStringView(Text).mid(last, match.capturedStart() - last);
        result += AsRTF ? EscapedForRTF(value) : value;
        last = match.capturedEnd();
    }
    // A replaced macro ends beyond position 0, so zero means nothing was replaced and Text can
    // stay as it is.
    if (last == 0)
        return;
    result += QStringView(Text).mid(last);
    Text = result;
}

// Each missing link, be it the interval, the table, a record or the field, gives an empty result.
// The object is built anew from the stored text on every call and belongs to the caller.
TKOwned<TK_Kolvex> TKClass_MesdataInvidList::GetGrainMain(const QString& INVID) const
{
    const TKClass_Tables* tables = FindInvid(INVID);
    const TKClass_Table* table = tables ? tables->FindTableByDescriptor(QStringLiteral("K78")) : nullptr;
    if (!table || table->GetRecordCount() == 0)
        return {};
    const qint32 field = table->GetFieldDefs()->FindFieldIndex(QStringLiteral("GRZRESULT"));
    if (field < 0)
        return {};
    return KolvexClassFromXMLText(table->GetRecord(0)->GetValue(field));
}

bool TKClass_MesdataInvidList::LoadDataGraphic(IKolvexMeasurementDataLoader& Loader, const TStringList& INVIDs,
                                               const TStringList& DataTypes, TKInvidListLoadOptions Options,
                                               const IKolvexPreSelection* PreSelection)
{
    TKClass_MeasurementDescription& description = Loader.MeasurementDescription();
    for (qsizetype i = 0; i < DataTypes.Count(); ++i) {
        TKClass_MeasurementDataType* root = description.DATATYPE_COMPLEX_FindDataType(DataTypes[i].trimmed());
        if (!root)
            continue;
        // Without the sub type option the list holds just the type itself, so one loop serves both
        // cases.
        const QList<TKClass_MeasurementDataType*> types = (Options & ivllo_LoadComplexSubDatTypes)
                                                               ? root->COMPLEX_GetPointer()
                                                               : QList<TKClass_MeasurementDataType*>{root};
        for (TKClass_MeasurementDataType* dataType : types) {
            const QString code = dataType->Code().toUpper();
            QStringList missing;
            for (qsizetype j = 0; j < INVIDs.Count(); ++j) {
                const QString invid = INVIDs[j];
                // Ids are compared with FLoaded in upper case but passed to the loader as given.
                // With A already loaded for this code, a request for A, B, B leaves only B to
                // read, once. The pre-selection is not part of the key, so a pair read under one
                // selection counts as loaded for any other until the list is cleared.
                if (!invid.isEmpty() && !FLoaded.count({invid.toUpper(), code}) && !missing.contains(invid))
                    missing.append(invid);
            }
            // Also reached when two requested types share a sub type: the second pass finds its
            // points loaded already.
            if (missing.isEmpty())
                continue;
            TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
            // A cancelled read is dropped whole: it is read again when asked next, and its
            // points would otherwise get their records twice.
            if (!Loader.LoadMeasurementDataType(missing, *dataType, *table, PreSelection))
                return false;
            AddDataTable(*table);
            // Noted only after the rows are in the list, and for every point asked, including
            // those that returned no rows, so that empty points are not queried again.
            for (const QString& invid : missing)
                FLoaded.insert({invid.toUpper(), code});
        }
    }
    return true;
}

// The list passes itself as a const source, so the builder can look up loaded tables but not load
// more into this list through it. With a loader that does not override the builder, the target
// stays unchanged; the same holds for the forwarding methods below.
void TKClass_MesdataInvidList::MakeMesSondi(IKolvexMeasurementDataLoader& Loader, const TKMesSondiRequest& Request,
                                            TKClass_Table& Target) const
{
    Loader.BuildMesSondi(*this, Request, Target);
}

// Static because the rows come from the request's query result, so no loaded list is involved.
void TKClass_MesdataInvidList::MakeQuerySondi(IKolvexMeasurementDataLoader& Loader,
                                              const TKQuerySondiRequest& Request, TKClass_Table& Target)
{
    Loader.BuildQuerySondi(Request, Target);
}

void TKClass_MesdataInvidList::CalcDataTimeLine(IKolvexMeasurementDataLoader& Loader,
                                                const TKDataTimeLineRequest& Request, TKClass_Table& Target) const
{
    Loader.BuildDataTimeLine(*this, Request, Target);
}

void TKClass_MesdataInvidList::MakeTriangleSerie(IKolvexMeasurementDataLoader& Loader,
                                                 const TKTriangleSerieRequest& Request, TKClass_Table& Target) const
{
    Loader.BuildTriangleSerie(*this, Request, Target);
}

void TKClass_MesdataInvidList::MakeXYSerie(IKolvexMeasurementDataLoader& Loader, const TKXYSerieRequest& Request,
                                           TKClass_Table& Target) const
{
    Loader.BuildXYSerie(*this, Request, Target);
}

// The request is taken by value, so setting the diagram kind changes only the local copy and
// overrides whatever the caller had put there. The Genese, Piper and Durov methods end in the same
// builder, which can tell them apart by this value alone. DiagParams is a pointer, so the copy
// still refers to the caller's parameter list.
void TKClass_MesdataInvidList::MakeGeneseSerie(IKolvexMeasurementDataLoader& Loader, TKHydroChemSerieRequest Request,
                                               TKClass_Table& Target) const
{
    Request.Diagram = khcd_Genese;
    Loader.BuildHydroChemSerie(*this, Request, Target);
}

void TKClass_MesdataInvidList::MakePiperSerie(IKolvexMeasurementDataLoader& Loader, TKHydroChemSerieRequest Request,
                                              TKClass_Table& Target) const
{
    Request.Diagram = khcd_Piper;
    Loader.BuildHydroChemSerie(*this, Request, Target);
}

void TKClass_MesdataInvidList::MakeDurovSerie(IKolvexMeasurementDataLoader& Loader, TKHydroChemSerieRequest Request,
                                              TKClass_Table& Target) const
{
    Request.Diagram = khcd_Durov;
    Loader.BuildHydroChemSerie(*this, Request, Target);
}

void TKClass_MesdataInvidList::MakeSchoellerSerie(IKolvexMeasurementDataLoader& Loader,
                                                  const TKSchoellerSerieRequest& Request, TKClass_Table& Target) const
{
    Loader.BuildSchoellerSerie(*this, Request, Target);
}

void TKClass_MesdataInvidList::MakeCircleSerie(IKolvexMeasurementDataLoader& Loader,
                                               const TKCircleSerieRequest& Request, TKClass_Table& Target) const
{
    Loader.BuildCircleSerie(*this, Request, Target);
}

void TKClass_MesdataInvidList::MakeGrainSerie(IKolvexMeasurementDataLoader& Loader, const TKGrainSerieRequest& Request,
                                              TKClass_Table& Target) const
{
    Loader.BuildGrainSerie(*this, Request, Target);
}

// There is no target table here: the output goes to the grid column that the request points to.
void TKClass_MesdataInvidList::CalcKReportColumn(IKolvexMeasurementDataLoader& Loader,
                                                 const TKReportColumnRequest& Request) const
{
    Loader.BuildKReportColumn(*this, Request);
}

void TKClass_MesdataInvidList::MakeSummaryTable(IKolvexMeasurementDataLoader& Loader,
                                                const TKSummaryTableRequest& Request, TKClass_Table& Target) const
{
    Loader.BuildSummaryTable(*this, Request, Target);
}

// The request's Params pointer reaches the builder as it is, so the parameter object must outlive
// the call.
void TKClass_MesdataInvidList::CalculateSingleChartsValues(IKolvexMeasurementDataLoader& Loader,
                                                           const TKSingleChartsRequest& Request,
                                                           TKClass_Table& ResultTable) const
{
    Loader.BuildSingleChartsValues(*this, Request, ResultTable);
}

void TKClass_MesdataInvidList::CalcLV(IKolvexMeasurementDataLoader& Loader, const TKReportCalcRequest& Request,
                                  TKClass_Table& Result) const
{
    Loader.BuildCalcLV(*this, Request, Result);
}

void TKClass_MesdataInvidList::CalcStatistic(IKolvexMeasurementDataLoader& Loader, const TKReportCalcRequest& Request,
                                  TKClass_Table& Result) const
{
    Loader.BuildCalcStatistic(*this, Request, Result);
}

void TKClass_MesdataInvidList::CalcStammdatenStatistic(IKolvexMeasurementDataLoader& Loader, const TKReportCalcRequest& Request,
                                  TKClass_Table& Result) const
{
    Loader.BuildCalcStammdatenStatistic(*this, Request, Result);
}

// Unlike the calculators that work on the request's Sources, this one depends on the values held
// in the list, so the points have to be loaded first.
void TKClass_MesdataInvidList::CalcYearStatistic(IKolvexMeasurementDataLoader& Loader, const TKReportCalcRequest& Request,
                                  TKClass_Table& Result) const
{
    Loader.BuildCalcYearStatistic(*this, Request, Result);
}
