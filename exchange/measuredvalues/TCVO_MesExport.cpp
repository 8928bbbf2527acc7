/*
 * Turns measurement records and an object's register values into an export table, which is written
 * as CSV lines, GMS rows or a database table; UBA lines are built straight from the measurement
 * table. SetObjects comes first, because it fixes the structure: register fields, then the data
 * type's fields. PrepareExportTab then fills rows of that layout for one object. The text forms
 * share FTextFile, which stays open from object to object until CloseText puts the result in
 * place. The CSV and GMS forms empty the export table after each object, while rows prepared for a
 * database stay for ExportTable to insert.
 */
#include "exchange/measuredvalues/TCVO_MesExport.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "db/bas/KDO_BASE.h"
#include "db/connection/KDO_ADOConnection.h"
#include "measurements/TK_MeasurementDataType.h"
#include "queries/object/TK_KQQueryJobs.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

using namespace Qt::StringLiterals;

namespace TCVO_MesExport_impl {
namespace {

constexpr quint16 kMsgUBAConversion = 6402;       // "UBA conversion"
constexpr quint16 kMsgBoreholeName = 1360;        // "Borehole name"
constexpr quint16 kMsgInvalidTableName = 10973;
constexpr quint16 kMsgCannotWrite = 1709;
// Positions in a measurement table, where the parameters start at index 8. They do not hold in the
// export table, where register fields come first.
constexpr qint32 kSampleDateField = 4;
constexpr qint32 kSampleNameField = 3;
constexpr qint32 kSystemFields = 8;
const QString kShortNameLine = u"LOCREG.SHORTNAME"_s;
// Values that stand for a code, not for a measurement: never written as UBA lines.
constexpr double kCodedValues[] = {-99, -88, -66, -77, -999};

// Exact comparison is enough because the codes are whole numbers that a double holds exactly:
// "-99" and "-99,0" match, -99.5 does not.
bool IsCodedValue(double value)
{
    for (const double code : kCodedValues)
        if (value == code)
            return true;
    return false;
}

// Explicit ranges instead of QChar::isLetterOrNumber, which would also accept letters such as "é"
// that have to become "_" in a field name.
bool IsLongNameChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
           QStringView(u"ÄÖÜßäöü").contains(c);
}

// Text that is empty or does not parse counts as 0, so a caller that must tell a missing value
// from a measured zero has to test for empty text first, as WriteUBA does.
double NumberOf(const QString& text)
{
    double value = 0;
    return TryTextToFloatDotOrComma(QStringView(text).trimmed(), value) ? value : 0;
}

} // namespace
} // namespace TCVO_MesExport_impl

// ---- The text file ----

TCVO_TextFile::TCVO_TextFile(const QString& FileName)
    : FFileName(FileName)
    , FFile(std::make_unique<QSaveFile>(FileName))
{
    // Opened without the Text flag, so the CR LF added by WriteLine reaches the file unchanged on
    // every platform.
    if (!FFile->open(QIODevice::WriteOnly))
        throw EKolvexError::CreateResFmt(TCVO_MesExport_impl::kMsgCannotWrite, {FileName});
}

// Defined here because the header only forward-declares QSaveFile, and unique_ptr needs the
// complete type to delete it. Destroying an uncommitted QSaveFile discards its temporary file.
TCVO_TextFile::~TCVO_TextFile() = default;

// The result of a single write is not tested here: QSaveFile remembers a write error, and the
// commit in Close then fails and raises.
void TCVO_TextFile::WriteLine(const QString& Line)
{
    FFile->write((Line + u"\r\n"_s).toUtf8());
}

void TCVO_TextFile::Close()
{
    if (!FFile->commit())
        throw EKolvexError::CreateResFmt(TCVO_MesExport_impl::kMsgCannotWrite, {FFileName});
}

// ---- The export table ----

TCVO_MesExport::TCVO_MesExport() = default;

TCVO_MesExport::~TCVO_MesExport() = default;

// FRegisterNames keeps the full names ("LOCREG.SHORTNAME") for the value lines, while the export
// table gets the part after the first "." ("SHORTNAME"). Without additional fields the list stays
// empty and the structure is the data type's alone.
void TCVO_MesExport::SetObjects(const TKClass_MeasurementDataType* DataType, const TKClass_FieldDefs* AddFields)
{
    SetDatTypObj(DataType);
    FRegisterNames.clear();
    if (!AddFields || AddFields->Count() == 0)
        return;
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_FieldDefs* fields = table->GetFieldDefs();
    // The first field of a name wins, so a register field takes precedence over a data type field
    // of the same name. The name is set again after AssignProperties so that the shortened one
    // holds whatever the properties bring along.
    const auto add = [&](const TKClass_FieldDef* field, const QString& name) {
        if (fields->FindFieldIndex(name) >= 0)
            return;
        TKClass_FieldDef* copy = fields->AddField(name, field->Field_Type(), 0, 0);
        copy->AssignProperties(field);
        copy->SetField_Name(name);
    };
    for (qsizetype i = 0; i < AddFields->Count(); ++i) {
        const TKClass_FieldDef* field = AddFields->GetFieldDef(i);
        FRegisterNames.append(field->Field_Name());
        const QString name = field->Field_Name().contains(u'.') ? field->Field_Name().section(u'.', 1)
                                                                : field->Field_Name();
        add(field, name);
    }
    // The data type's fields are still read from the old export table here, so it may be replaced
    // only after this loop.
    const TKClass_FieldDefs* own = FMesConvertTable->GetFieldDefs();
    for (qsizetype i = 0; i < own->Count(); ++i)
        add(own->GetFieldDef(i), own->GetFieldDef(i)->Field_Name());
    FMesConvertTable = std::move(table);
}

void TCVO_MesExport::SetExportTab(const TKClass_Table& Table)
{
    // CreateCopy hands back the base type; ownership passes from one holder to the other through
    // release, so the copy is freed exactly once.
    TKOwned<TK_Kolvex> copy = Table.CreateCopy();
    FMesConvertTable.reset(static_cast<TKClass_Table*>(copy.release()));
}

// Values are taken over by position, so the records must already have the field order of the
// export table.
void TCVO_MesExport::AddExportTabData(const TKClass_Table& Table)
{
    for (qsizetype r = 0; r < Table.GetRecordCount(); ++r)
        FMesConvertTable->AppendRecord()->AssignValues(Table.GetRecord(r));
}

// Expects records that hold only the values after the register fields. The shift makes room for
// one value per line, and each line then fills its own place. A line whose field is not in the
// export table is skipped, but its place in the shift remains.
void TCVO_MesExport::SetAddListToExportTab(TKClass_Table& Table, const TStringList& ValueList)
{
    const qint32 lines = qint32(ValueList.Count());
    for (qsizetype r = 0; r < Table.GetRecordCount(); ++r) {
        TKClass_Record* record = Table.GetRecord(r);
        if (lines > 0)
            record->ValuesOffsetFieldIndex(lines);
        for (qsizetype i = 0; i < ValueList.Count(); ++i) {
            const QString& line = ValueList.Strings(i);
            const qsizetype dot = line.indexOf(u'.');
            // The search for "=" starts after the dot and takes the first one, so a value may
            // itself contain "=". For "LOCREG.SHORTNAME=B1" the dot is at 6 and "=" at 16, which
            // gives the field "SHORTNAME" and the value "B1".
            const qsizetype equals = line.indexOf(u'=', dot + 1);
            if (equals < 0)
                continue;
            const qint32 field = FMesConvertTable->GetFieldDefs()->FindFieldIndex(line.mid(dot + 1, equals - dot - 1));
            if (field >= 0)
                record->SetValue(field, line.mid(equals + 1));
        }
    }
}

// Relies on the export table beginning with one field per value line, as the search for
// measurement fields starts behind them. Rows are built in a temporary table, and the export table
// only receives finished ones. Existing export records are kept; the form with plain register
// values clears them first.
void TCVO_MesExport::PrepareExportTab(const TStringList& ValueList, const TKClass_Table& Table)
{
    // The measurement table's fields need not stand in the export table's order (a field list
    // orders them): each value goes to the export field of its name after the register fields,
    // then the register values to theirs.
    const TKClass_FieldDefs* source = Table.GetFieldDefs();
    const TKClass_FieldDefs* target = FMesConvertTable->GetFieldDefs();
    const qint32 registerCount = qint32(ValueList.Count());
    QList<qint32> positions;
    for (qsizetype f = 0; f < source->Count(); ++f) {
        const QString name = source->GetFieldDef(f)->Field_Name();
        // Stays -1 for a measurement field that the export table does not have; its values are
        // left out below.
        qint32 position = -1;
        for (qint32 t = registerCount; t < target->Count() && position < 0; ++t)
            if (target->GetFieldDef(t)->Field_Name().compare(name, Qt::CaseInsensitive) == 0)
                position = t;
        positions.append(position);
    }
    TKOwned<TKClass_Table> rows = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (qsizetype r = 0; r < Table.GetRecordCount(); ++r) {
        const TKClass_Record* record = Table.GetRecord(r);
        TKClass_Record* row = rows->AppendRecord();
        // Values are stored registerCount places too far left because SetAddListToExportTab shifts
        // them back. With 2 value lines, a field at export position 3 is written to 1 and ends at
        // 3.
        for (qsizetype f = 0; f < positions.size(); ++f)
            if (positions.at(f) >= 0 && !record->GetValueEmpty(qint32(f)))
                row->SetValue(positions.at(f) - registerCount, record->GetValue(qint32(f)));
    }
    SetAddListToExportTab(*rows, ValueList);
    AddExportTabData(*rows);
}

// Removes the records but keeps the field structure, which the next object needs again. Deleting
// from the end leaves the remaining indexes valid.
void TCVO_MesExport::ClearExportRecords()
{
    while (FMesConvertTable->GetRecordCount() > 0)
        FMesConvertTable->DeleteRecord(FMesConvertTable->GetRecordCount() - 1);
}

// ---- Target tables ----

QString TCVO_MesExport::TargetTableName(const QString& TableName)
{
    // A name without a dot passes unchanged, so applying this to an already reduced name does no
    // harm: "C:/data/wells.mdb" gives "wells", and "wells" stays "wells".
    if (!TableName.contains(u'.'))
        return TableName;
    return QFileInfo(TableName).completeBaseName();
}

// "Chlorid (mg/l)" first becomes "Chlorid__mg_l_", then "Chlorid_mg_l_", and without the trailing
// "_" "Chlorid_mg_l". A name made up only of replaced characters ends up empty, and
// ExportTabPrepareDest then keeps the short field name.
QString TCVO_MesExport::LongNameAsFieldName(const QString& LongName)
{
    using TCVO_MesExport_impl::IsLongNameChar;
    QString name = LongName;
    for (QChar& c : name)
        if (!IsLongNameChar(c))
            c = u'_';
    // One pass from left to right: each "__" found becomes "_".
    QString reduced;
    for (qsizetype i = 0; i < name.size(); ++i) {
        reduced += name.at(i);
        // Skips the second "_" of a pair, so the pair is not looked at again: "___" becomes "__",
        // not "_".
        if (name.at(i) == u'_' && i + 1 < name.size() && name.at(i + 1) == u'_')
            ++i;
    }
    while (reduced.endsWith(u'_'))
        reduced.chop(1);
    return reduced;
}

namespace TCVO_MesExport_impl {
namespace {

// The table name of the target, refused unless it is a plain identifier.
QString CheckedTableName(const QString& TableName)
{
    const QString name = TCVO_MesExport::TargetTableName(TableName);
    if (!KQIsPlainIdentifier(name))
        throw EKolvexError::CreateResFmt(kMsgInvalidTableName, {name});
    return name;
}

} // namespace
} // namespace TCVO_MesExport_impl

// The name is checked before the database is looked at, so an invalid one raises even when no
// database is open; a valid one then gives false.
bool TCVO_MesExport::ExportTabExists(const QString& TableName)
{
    const QString name = TCVO_MesExport_impl::CheckedTableName(TableName);
    return FDBObj && FDBObj->TableInDBExists(name);
}

void TCVO_MesExport::ExportTabDrop(const QString& TableName)
{
    const QString name = TCVO_MesExport_impl::CheckedTableName(TableName);
    if (FDBObj)
        FDBObj->DropTableInDB(name);
}

// Records the checked name in FDBTabName even without a database. The target gets its fields in
// the order of the export table, and ExportTable depends on that order.
void TCVO_MesExport::ExportTabPrepareDest(const QString& TableName)
{
    FDBTabName = TCVO_MesExport_impl::CheckedTableName(TableName);
    if (!FDBObj)
        return;
    // The long names name the target's fields only: the export table keeps its field names, by
    // which the register values of each object are stored.
    TKOwned<TKClass_Table> target = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_FieldDefs* fields = target->GetFieldDefs();
    const TKClass_FieldDefs* own = FMesConvertTable->GetFieldDefs();
    for (qsizetype i = 0; i < own->Count(); ++i) {
        const TKClass_FieldDef* field = own->GetFieldDef(i);
        QString name = field->Field_Name();
        if (FUseLongNames) {
            const QString longName = LongNameAsFieldName(field->Field_Long());
            if (!longName.isEmpty())
                name = longName;
        }
        TKClass_FieldDef* copy = fields->AddField(name, field->Field_Type(), 0, 0);
        copy->AssignProperties(field);
        copy->SetField_Name(name);
    }
    FDBObj->CreateTableInDB(*fields, FDBTabName);
}

// An empty export table leaves the target untouched. The target must already exist with the
// structure made by ExportTabPrepareDest for the current export table.
void TCVO_MesExport::ExportTable(const QString& TableName)
{
    const QString name = TCVO_MesExport_impl::CheckedTableName(TableName);
    if (!FDBObj || FMesConvertTable->GetRecordCount() == 0)
        return;
    // Inserted by position: the target's fields are those of the export table in their order.
    FDBObj->InsertTableData(name, *FMesConvertTable, false);
}

// The name is checked before the transaction starts, so a refused name needs no rollback. The
// called methods check it again, which leaves a plain identifier as it is.
void TCVO_MesExport::ExportTabReplace(const QString& TableName, bool DropExisting)
{
    const QString name = TCVO_MesExport_impl::CheckedTableName(TableName);
    if (!FDBObj)
        return;
    TKDO_ADOConnection* connection = FDBObj->ADOConnection();
    // Drop, create and insert have to lie inside the same transaction, otherwise a failed insert
    // would leave the old table already gone. Without a connection object the steps run with no
    // transaction around them.
    if (connection)
        connection->BeginTransaction(true);
    try {
        if (DropExisting)
            ExportTabDrop(name);
        ExportTabPrepareDest(name);
        ExportTable(name);
        if (connection)
            connection->Commit();
    } catch (...) {
        // Catches everything so that no kind of exception leaves the transaction open, and passes
        // the error on to the caller after the rollback.
        if (connection)
            connection->Rollback();
        throw;
    }
}

// ---- General CSV ----

QString TCVO_MesExport::CSVEntry(const QString& Text)
{
    bool quote = false;
    // Blanks, control characters (line breaks among them), DEL, commas and quotes force quoting.
    for (const QChar c : Text)
        quote = quote || c == u' ' || c < u' ' || c == QChar(0x7f) || c == u',' || c == u'"';
    if (!quote)
        return Text;
    QString quoted = Text;
    // Inner quotes are doubled before the outer ones are added, so 5" pipe is written as "5""
    // pipe".
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

void TCVO_MesExport::PrepareCSV(TCVO_TextFile& TextFile)
{
    const TKClass_FieldDefs* fields = FMesConvertTable->GetFieldDefs();
    QStringList names;
    for (qsizetype i = 0; i < fields->Count(); ++i)
        names.append(CSVEntry(fields->GetFieldDef(i)->Field_Name()));
    TextFile.WriteLine(names.join(u','));
}

void TCVO_MesExport::ExportCSV(TCVO_TextFile& TextFile)
{
    // The field count comes from the structure, not from the record, so each line has as many
    // entries as the head line.
    const qint32 count = qint32(FMesConvertTable->GetFieldDefs()->Count());
    for (qsizetype r = 0; r < FMesConvertTable->GetRecordCount(); ++r) {
        const TKClass_Record* record = FMesConvertTable->GetRecord(r);
        QStringList entries;
        for (qint32 f = 0; f < count; ++f)
            entries.append(CSVEntry(record->GetValue(f)));
        TextFile.WriteLine(entries.join(u','));
    }
}

// ---- GMS ----

void TCVO_MesExport::GMSExportCSV(TKClass_Table& GMSTable, const QStringList& FieldList)
{
    using namespace TCVO_MesExport_impl;
    // The columns are created only while the table has none, so further objects add rows to the
    // same table. Each call must pass the same FieldList in the same order, as parameter p is
    // stored in column 4 + p.
    TKClass_FieldDefs* gms = GMSTable.GetFieldDefs();
    if (gms->Count() == 0) {
        gms->AddField(GetResMessage(kMsgBoreholeName), u"C"_s, 255, 0);
        for (const QString& name : {u"X"_s, u"Y"_s, u"Z"_s})
            gms->AddField(name, u"N"_s, 15, 5);
        for (const QString& name : FieldList)
            gms->AddField(name, u"N"_s, 15, 5);
    }
    // Fields that do not make a record a measured one, however they are filled.
    static const QStringList noValues{u"INVZBEG"_s, u"INVZEND"_s, u"ZCOORDB"_s, u"INVID"_s, u"SMPDATE"_s,
                                      u"SMPTIME"_s, u"SMPNAME"_s, u"INVTYPE"_s, u"SMPID"_s};
    const TKClass_FieldDefs* fields = FMesConvertTable->GetFieldDefs();
    // A field that is missing from the export table counts as 0, just like text that is no number.
    const auto number = [&](const TKClass_Record& record, const QString& name) {
        const qint32 index = fields->FindFieldIndex(name);
        return index < 0 ? 0.0 : NumberOf(record.GetValue(index));
    };
    const auto row = [&](const QString& name, double x, double y, double z) {
        TKClass_Record* added = GMSTable.AppendRecord();
        added->SetValue(0, name);
        added->SetValue(1, FloatToStrDot(x));
        added->SetValue(2, FloatToStrDot(y));
        added->SetValue(3, FloatToStrDot(z));
        return added;
    };
    for (qsizetype r = 0; r < FMesConvertTable->GetRecordCount(); ++r) {
        const TKClass_Record& record = *FMesConvertTable->GetRecord(r);
        // A record yields rows only if at least one field from index 5 on is filled and its name
        // is not in noValues.
        bool measured = false;
        for (qint32 f = 5; f < fields->Count() && !measured; ++f)
            measured = !record.GetValueEmpty(f) &&
                       !noValues.contains(fields->GetFieldDef(f)->Field_Name(), Qt::CaseInsensitive);
        if (!measured)
            continue;
        const qint32 longName = fields->FindFieldIndex(u"LONGNAME"_s);
        const QString borehole = EFO_ValidFileName(longName < 0 ? QString() : record.GetValue(longName), true);
        // Looks through the caller's table, so a borehole from an earlier call is found too and
        // gets its top row only once. Two measured records of a new borehole give 5 rows: one top
        // row and a begin and end row for each record.
        bool known = false;
        for (qsizetype g = 0; g < GMSTable.GetRecordCount() && !known; ++g)
            known = GMSTable.GetRecord(g)->GetValue(0) == borehole;
        if (!known) {
            TKClass_Record* top = row(borehole, number(record, u"XCOORD"_s), number(record, u"YCOORD"_s),
                                      number(record, u"ZCOORDB"_s));
            for (qsizetype p = 0; p < FieldList.size(); ++p)
                top->SetValue(qint32(4 + p), u"0"_s);
        }
        TKClass_Record* begin = row(borehole, number(record, u"XCOORD"_s), number(record, u"YCOORD"_s),
                                    number(record, u"INVZBEG"_s));
        TKClass_Record* end = row(borehole, number(record, u"XCOORD"_s), number(record, u"YCOORD"_s),
                                  number(record, u"INVZEND"_s));
        // The value stands at the upper row of the interval and 0 at the lower one.
        for (qsizetype p = 0; p < FieldList.size(); ++p) {
            begin->SetValue(qint32(4 + p), FloatToStrDot(number(record, FieldList.at(p))));
            end->SetValue(qint32(4 + p), u"0"_s);
        }
    }
}

// ---- UBA ----

void TCVO_MesExport::WriteUBA(const TKClass_Table& Table, TCVO_TextFile& TextFile, const TStringList& ValueList,
                              const QStringList& FieldSelection, const TStringList& OptionList)
{
    using namespace TCVO_MesExport_impl;
    IKolvexInteraction& interaction = KolvexInteraction();
    interaction.SetActionTxt(GetResMessage(kMsgUBAConversion));
    interaction.SetPosition(0);
    interaction.SetMax(qint32(Table.GetRecordCount()));
    QString shortName;
    // The "=" belongs to the comparison, so a longer field name with the same beginning does not
    // match.
    for (qsizetype i = 0; i < ValueList.Count(); ++i)
        if (ValueList.Strings(i).startsWith(kShortNameLine + u'='))
            shortName = ValueList.Strings(i).mid(kShortNameLine.size() + 1);
    const QChar separator = LocaleDecimalSeparator();
    for (qsizetype r = 0; r < Table.GetRecordCount(); ++r) {
        const TKClass_Record* record = Table.GetRecord(r);
        interaction.IncProgressPosition();
        interaction.SetActionTxt(record->GetValue(kSampleNameField));
        const QString date = record->GetValue(kSampleDateField);
        const qint32 count = qint32(Table.GetFieldDefs()->Count());
        // Parameters start after the system fields. A parameter without a UBA option line is left
        // out, and an empty FieldSelection admits every parameter that has one.
        for (qint32 f = kSystemFields; f < count; ++f) {
            const QString parameter = FDatTypObj ? FDatTypObj->FIELD_GetShortByNumber(f) : QString();
            QString code1;
            QString code3;
            QString unitCode;
            QString limit;
            if (!GetUBAFieldOptions(OptionList, parameter, code1, code3, unitCode, limit))
                continue;
            if (!FieldSelection.isEmpty() && !FieldSelection.contains(parameter, Qt::CaseInsensitive))
                continue;
            const QString text = record->GetValue(f).trimmed();
            // No value, or a code for a missing or not-detectable one: no line.
            if (text.isEmpty())
                continue;
            // The codes are compared before the unit factor is applied; with a factor of 1000, -99
            // would become -99000 and pass as a measurement.
            const double raw = NumberOf(text);
            if (IsCodedValue(raw))
                continue;
            const QString unit = FDatTypObj ? FDatTypObj->FIELD_GetUnit(parameter) : QString();
            // Without a configured unit code the code follows from the parameter's own unit, so
            // nothing is converted and the factor stays 1. With one, the value is converted into
            // the unit of that code.
            double factor = 1;
            if (unitCode.isEmpty())
                unitCode = GetUBAUnit(unit);
            else
                factor = GetToUBAUnitFactor(unitCode, unit);
            // A sensitivity stored with the value itself replaces the limit from the options,
            // unless it is 0. It is converted by the same factor as the value: 0.02 with factor
            // 1000 gives the limit 20.
            if (const TMEMClass_MesValueExtension* extension = record->GetValueExtRead(f);
                extension && !extension->MesSensib().isEmpty()) {
                QString sensitivity = extension->MesSensib();
                sensitivity.replace(u'.', separator);
                const double value = TextToFloat(sensitivity);
                if (value != 0)
                    limit = FloatToStrLocal(value * factor);
            }
            const double value = raw * factor;
            QString valueText = FloatToStrLocal(value);
            if (const qsizetype dot = valueText.indexOf(u'.'); dot >= 0)
                valueText[dot] = u',';
            // The date is cut by position and must have the form dd.mm.yyyy: "05.11.2020" gives
            // "05;11;2020".
            const QString head = shortName + u';' + code1 + u';' + code3 + u';' + unitCode + u';' + date.mid(0, 2) +
                                 u';' + date.mid(3, 2) + u';' + date.mid(6, 4) + u';';
            // A negative value loses its sign, and its amount is written both as limit and as
            // value, followed by "-": -0.5 ends in "0,5;0,5;-;". A value of 0 or more keeps its
            // limit and leaves the sign field empty, as in "0,1;0,5;;".
            const QString line = value >= 0 ? head + limit + u';' + valueText + u";;"_s
                                            : head + valueText.mid(1) + u';' + valueText.mid(1) + u";-;"_s;
            // A line with neither short name nor first code begins with ";;" and is dropped.
            if (!line.startsWith(u";;"_s))
                TextFile.WriteLine(line);
        }
    }
}

// ---- The measured-value writer ----

TStringList TCVO_MesExport::ValueLines(const QStringList& RegisterValues) const
{
    // Names and values are paired by position. QStringList::value gives an empty string past the
    // end, so a short value list yields empty values, and surplus values are ignored.
    TStringList lines;
    for (qsizetype i = 0; i < FRegisterNames.size(); ++i)
        lines.Add(FRegisterNames.at(i) + u'=' + RegisterValues.value(i));
    return lines;
}

// The same name keeps the open file, so the lines of several objects collect in it. Another name
// drops an unclosed file together with its lines, so CloseText has to come first if they are to be
// kept.
void TCVO_MesExport::OpenText(const QString& FileName)
{
    if (FTextFile && FTextFile->FileName() == FileName)
        return;
    FTextFile.reset();
    FTextFile = std::make_unique<TCVO_TextFile>(FileName);
}

void TCVO_MesExport::SetObjects(const TKClass_MeasurementDataType& DataType, const TKClass_FieldDefs& RegisterFields)
{
    // A run that stopped before its text was closed leaves the previous file as it was.
    FTextFile.reset();
    SetObjects(&DataType, &RegisterFields);
}

void TCVO_MesExport::PrepareCSV(const QString& FileName)
{
    // Without this reset OpenText would keep a file already open under that name, and a second
    // head line would follow the old records.
    FTextFile.reset();
    OpenText(FileName);
    PrepareCSV(*FTextFile);
}

// Does nothing until PrepareCSV has opened the file. Clearing at the end keeps this object's rows
// from being written again with the next one.
void TCVO_MesExport::ExportCSV(const QStringList& RegisterValues, const TKClass_Table& DataTable)
{
    if (!FTextFile)
        return;
    PrepareExportTab(ValueLines(RegisterValues), DataTable);
    ExportCSV(*FTextFile);
    ClearExportRecords();
}

void TCVO_MesExport::GMSExportCSV(TKClass_Table& GMSTable, const QStringList& RegisterValues,
                                  const TKClass_Table& DataTable, const QStringList& FieldList)
{
    PrepareExportTab(ValueLines(RegisterValues), DataTable);
    GMSExportCSV(GMSTable, FieldList);
    ClearExportRecords();
}

void TCVO_MesExport::WriteUBA(const TKClass_Table& DataTable, const QString& FileName,
                              const QStringList& RegisterValues, const QStringList& FieldList)
{
    OpenText(FileName);
    TStringList options;
    if (FDatTypObj)
        FDatTypObj->MESPARAM_DATTYPE_GetByProperty(options, u"UBA"_s);
    WriteUBA(DataTable, *FTextFile, ValueLines(RegisterValues), FieldList, options);
}

// The prepared rows stay in the export table after this call, ready for ExportTable; the next call
// replaces them.
void TCVO_MesExport::PrepareExportTab(const QStringList& RegisterValues, const TKClass_Table& DataTable)
{
    ClearExportRecords();
    PrepareExportTab(ValueLines(RegisterValues), DataTable);
}

void TCVO_MesExport::CloseText()
{
    // The file leaves the member before it is closed, so even if Close raises, no half-closed file
    // remains and a second call does nothing.
    std::unique_ptr<TCVO_TextFile> file = std::move(FTextFile);
    if (file)
        file->Close();
}
