/*
 * Maintains the table that links target fields of a measurement import to source columns, with a
 * unit and a factor text per row. The link table is a child object, while the target fields and
 * source names are runtime lists that must be filled before AutoLink, IsValidLink or DeleteInvalid
 * can give useful results. Rows come from AutoLink, ImportLinks, PrepareDataTypeLinks or a direct
 * AddLink, and all of these end in AppendRow. CheckLinks completes rows that were entered without
 * a known field, and GetLinkItems hands the rows over as plain texts.
 */
#include "measurements/data/TK_KMesImportParameterLink.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "measurements/TK_MeasurementDataType.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace TK_KMesImportParameterLink_impl {
namespace {

struct TColumn {
    QString Name;
    quint8 Length;
};
// The order must match ColLong to ColFactor (0 to 4), because rows are read and written by those
// indices and not by these names.
const TColumn kColumns[] = {{u"$%PARAMETERLINKLONG"_s, 250},
                            {u"$%PARAMETERLINKSHORT"_s, 50},
                            {u"$%PARAMETERLINKSOURCE"_s, 250},
                            {u"$%PARAMETERLINKUNIT"_s, 50},
                            {u"$%PARAMETERLINKFACTOR"_s, 50}};

QString rightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// A factor text: digits with at most one "," or "." between them, optionally signed; stored
// with ".".
bool factorText(const QString& text, QString& factor)
{
    // Accepts "2", "+2,5", "2." and ",5". Rejects "1.000,5" (two separators), "1e3" and a lone
    // ",". The \A and \z anchors make the whole text count, not just a part of it.
    static const QRegularExpression number(u"\\A[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)\\z"_s);
    const QString trimmed = text.trimmed();
    // On a mismatch factor keeps its former content, so the caller has to clear it.
    if (!number.match(trimmed).hasMatch())
        return false;
    factor = QString(trimmed).replace(u',', u'.');
    return true;
}

} // namespace
} // namespace TK_KMesImportParameterLink_impl

void TKClass_KMesImportParameterLink::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDataType);
    InitKolvexClass(ClassOf<TKClass_Table>(), ObjLinkTable);
}

void TKClass_KMesImportParameterLink::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The target list is an object of its own held by this member, not a numbered child like the
    // link table.
    FTargetFields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    FSourceItems.clear();
}

void TKClass_KMesImportParameterLink::FreeRuntimeFields()
{
    // Released before the base class frees its fields, the reverse of the setup order.
    FTargetFields.reset();
    TK_Kolvex::FreeRuntimeFields();
}

// The columns are added here and not in InitProperties because the link table must exist first.
// Checking for each name keeps a table that already has the columns from getting them twice.
void TKClass_KMesImportParameterLink::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    TKClass_FieldDefs* fields = LinkTable()->GetFieldDefs();
    for (const auto& column : TK_KMesImportParameterLink_impl::kColumns)
        if (fields->FindFieldIndex(column.Name) < 0)
            fields->AddField(column.Name, u"C"_s, column.Length, 0);
}

TKClass_Table* TKClass_KMesImportParameterLink::LinkTable() const
{
    return GetObjectAs<TKClass_Table>(ObjLinkTable);
}

// Emptying the list also drops the "#" fields of the sample table, so AddSampleTableFields has to
// be called after this method. Without a data type, property 1 keeps its former value.
void TKClass_KMesImportParameterLink::SetupDataTypeFields(const TKClass_MeasurementDataType* dataType, bool ListLayout)
{
    FTargetFields->FreeAll();
    if (!dataType)
        return;
    SetDataType(dataType->Code());
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*FTargetFields, dtfltp_UserParameters);
    if (!ListLayout)
        return;
    static const QStringList excluded{u"INVID"_s,    u"SMPID"_s,    u"PARAM_DESC"_s,
                                      u"MESVALUE"_s, u"PARSMPID"_s, u"KOLVEXGUID"_s};
    TKOwned<TKClass_FieldDefs> valueFields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_val, *valueFields);
    for (qsizetype i = 0; i < valueFields->Count(); ++i) {
        const TKClass_FieldDef* field = valueFields->GetFieldDef(i);
        // The value table can name a field that the first step has already entered; the HasField
        // test keeps a target from appearing twice.
        if (excluded.contains(field->Field_Name(), Qt::CaseInsensitive) || FTargetFields->HasField(field->Field_Name()))
            continue;
        TKClass_FieldDef* copy = FTargetFields->AddField(field->Field_Name(), field->Field_Type(), 0, 0);
        copy->AssignProperties(field);
    }
}

// Adds to the list without emptying it or looking for names already there, so call it once after
// each SetupDataTypeFields. The "#" keeps a sample field apart from a data type field of the same
// name, as in "#SMPNAME" and "SMPNAME".
void TKClass_KMesImportParameterLink::AddSampleTableFields(const TKClass_FieldDefs* sampleFields)
{
    if (!sampleFields)
        return;
    static const QStringList excluded{u"INVID"_s, u"PRJ_ID"_s, u"LOCID"_s, u"RECID"_s};
    for (qsizetype i = 0; i < sampleFields->Count(); ++i) {
        const TKClass_FieldDef* field = sampleFields->GetFieldDef(i);
        if (excluded.contains(field->Field_Name(), Qt::CaseInsensitive))
            continue;
        const QString name = u"#"_s + field->Field_Name();
        TKClass_FieldDef* copy = FTargetFields->AddField(name, field->Field_Type(), 0, 0);
        copy->AssignProperties(field);
        // Set again after AssignProperties so that the "#" name holds whatever the copied
        // properties bring along.
        copy->SetField_Name(name);
    }
}

// Replaces names given through SetSourceItems. The field order of the table becomes the order in
// which AutoLink tries the columns.
void TKClass_KMesImportParameterLink::SetupDataSourceItems(const TKClass_Table* sourceTable)
{
    FSourceItems.clear();
    if (!sourceTable)
        return;
    const TKClass_FieldDefs* fields = sourceTable->GetFieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i)
        FSourceItems.append(fields->GetFieldDef(i)->Field_Name());
}

// Does not look for an existing row of the same field. AutoLink and PrepareDataTypeLinks check
// that beforehand, while ImportLinks enters its lines as they come.
void TKClass_KMesImportParameterLink::AppendRow(const QString& longName, const QString& fieldName,
                                                const QString& sourceColumn, const QString& unit,
                                                const QString& factor)
{
    TKClass_Record* record = LinkTable()->AppendRecord();
    record->SetValue(ColLong, longName);
    record->SetValue(ColShort, fieldName);
    record->SetValue(ColSource, sourceColumn);
    record->SetValue(ColUnit, unit);
    record->SetValue(ColFactor, factor);
}

void TKClass_KMesImportParameterLink::AddLink(const TKClass_FieldDef* field, const QString& sourceColumn,
                                              const QString& factor)
{
    if (!field)
        return;
    // A numeric field given "" gets "1" and one given "0.001" keeps it; for a text field even a
    // given factor is dropped.
    const QString linkFactor = field->IsNumeric() ? (factor.isEmpty() ? u"1"_s : factor) : QString();
    AppendRow(field->Field_Long(), field->Field_Name(), sourceColumn, field->Field_Unit(), linkFactor);
}

const TKClass_FieldDef* TKClass_KMesImportParameterLink::FindTarget(const QString& fieldName) const
{
    return FTargetFields->FindFieldDef(fieldName);
}

bool TKClass_KMesImportParameterLink::HasDataTypeParameter(const QString& fieldName) const
{
    const TKClass_Table* table = LinkTable();
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
        if (table->GetRecord(i)->GetValue(ColShort).compare(fieldName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TKClass_KMesImportParameterLink::HasParameterDataSource(const QString& sourceColumn) const
{
    const TKClass_Table* table = LinkTable();
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
        if (table->GetRecord(i)->GetValue(ColSource).compare(sourceColumn, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Both Has... checks read the link table, so rows added earlier in the same run count as well and
// a column is given to one target at most. With the targets "PH" and "#PH" and one unlinked column
// "pH", the first target takes it and the second stays unlinked.
bool TKClass_KMesImportParameterLink::AutoLink()
{
    bool linked = false;
    for (qsizetype t = 0; t < FTargetFields->Count(); ++t) {
        const TKClass_FieldDef* field = FTargetFields->GetFieldDef(t);
        const QString name = field->Field_Name();
        if (HasDataTypeParameter(name))
            continue;
        // Empty for a name without "#"; the isEmpty test below then keeps a column with an empty
        // name from matching.
        const QString bare = name.startsWith(u'#') ? name.mid(1) : QString();
        for (const QString& source : FSourceItems) {
            if (HasParameterDataSource(source))
                continue;
            // The three names are tested column by column, so the column order outranks the kind
            // of match: an earlier column equal to the long name wins over a later one equal to
            // the field name.
            if (source.compare(name, Qt::CaseInsensitive) == 0 ||
                (!bare.isEmpty() && source.compare(bare, Qt::CaseInsensitive) == 0) ||
                (!field->Field_Long().isEmpty() && source.compare(field->Field_Long(), Qt::CaseInsensitive) == 0)) {
                AddLink(field, source, u"1"_s);
                linked = true;
                break;
            }
        }
    }
    return linked;
}

// Completes rows such as those ImportLinks enters for unknown fields. A row whose field the data
// type does not know stays as it is, and source column and factor are not touched.
void TKClass_KMesImportParameterLink::CheckLinks(const TKClass_MeasurementDataType* dataType)
{
    if (!dataType)
        return;
    TKClass_Table* table = LinkTable();
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        TKClass_Record* record = table->GetRecord(i);
        if (!record->GetValue(ColLong).isEmpty())
            continue;
        if (const TKClass_FieldDef* field = dataType->FIELDDEFS_DATTYPE_FindFieldDef(record->GetValue(ColShort))) {
            record->SetValue(ColLong, field->Field_Long());
            record->SetValue(ColUnit, field->Field_Unit());
        }
    }
}

bool TKClass_KMesImportParameterLink::IsValidLink(qsizetype row) const
{
    const TKClass_Record* record = LinkTable()->FindRecord(row);
    return record && FindTarget(record->GetValue(ColShort)) &&
           FSourceItems.contains(record->GetValue(ColSource), Qt::CaseInsensitive);
}

// Judges rows by the runtime lists, so with an empty target or source list it deletes every row.
// Fill both lists first.
bool TKClass_KMesImportParameterLink::DeleteInvalid()
{
    bool deleted = false;
    // Runs from the last row to the first so that a deletion does not shift the rows still to be
    // checked.
    for (qsizetype row = LinkTable()->GetRecordCount() - 1; row >= 0; --row) {
        if (!IsValidLink(row)) {
            LinkTable()->DeleteRecord(row);
            deleted = true;
        }
    }
    return deleted;
}

void TKClass_KMesImportParameterLink::ImportLinks(const TKClass_MeasurementDataType* dataType, const QStringList& lines)
{
    using namespace TK_KMesImportParameterLink_impl;
    TKClass_Table* table = LinkTable();
    // The old rows go before any line is read, so an empty list of lines leaves an empty table.
    while (table->GetRecordCount() > 0)
        table->DeleteRecord(table->GetRecordCount() - 1);
    for (const QString& line : lines) {
        // The first "=" splits the line, so a column name may itself contain "=". Lines without
        // "=" or without a field name are skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString fieldName = line.left(equals).trimmed();
        if (fieldName.isEmpty())
            continue;
        const QString right = line.mid(equals + 1);
        const qsizetype star = right.indexOf(u'*');
        QString factor;
        QString column = rightTrimmed(right).trimmed();
        // "PH=0,5*Col A" gives the factor "0.5" and the column "Col A". In "PH=a*b" the part
        // before the star is no number, so the factor stays empty and the column is "b"; AddLink
        // then enters "1" if the field is numeric.
        if (star >= 0) {
            if (!factorText(right.left(star), factor))
                factor.clear();
            column = right.mid(star + 1).trimmed();
        }
        // The data type is asked first; the target list then also finds fields outside it, such as
        // "#" sample fields.
        const TKClass_FieldDef* field = dataType ? dataType->FIELDDEFS_DATTYPE_FindFieldDef(fieldName) : nullptr;
        if (!field)
            field = FindTarget(fieldName);
        if (field)
            AddLink(field, column, factor);
        else
            AppendRow(QString(), fieldName, column, QString(), factor);
    }
}

// Does not compare the names with the source items, so a row can name a column the source lacks
// until DeleteInvalid removes it. Parameters that already have a row keep their link.
void TKClass_KMesImportParameterLink::PrepareDataTypeLinks(const TKClass_MeasurementDataType* dataType)
{
    if (!dataType)
        return;
    for (const TKClass_FieldDef* parameter : dataType->Parameters())
        if (parameter && !HasDataTypeParameter(parameter->Field_Name()))
            AddLink(parameter, parameter->Field_Name(), QString());
}

// Copies the rows in table order without checking their validity; the factor stays a text and is
// empty for non-numeric fields linked through AddLink.
QList<TKMesImportParameterLinkItem> TKClass_KMesImportParameterLink::GetLinkItems() const
{
    QList<TKMesImportParameterLinkItem> items;
    const TKClass_Table* table = LinkTable();
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        items.append({record->GetValue(ColShort), record->GetValue(ColSource), record->GetValue(ColFactor)});
    }
    return items;
}

void RegisterKMesImportParameterLinkClasses()
{
    RegisterModelClass<TKClass_KMesImportParameterLink>(KMesImportParameterLinkClassID);
}
