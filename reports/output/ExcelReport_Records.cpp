// The measured-value sheets of the workbook writer (RecordsToSheet of ExcelReport.h).
#include "reports/output/ExcelReport.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "graphics/document/TEXO_Excel.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/data/TK_MesdataDataType.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QDate>
#include <QtCore/QRegularExpression>

#include <vector>

using namespace Qt::StringLiterals;

namespace ExcelReport_Records_impl {
namespace {

constexpr quint16 kMsgPreparing = 7488;
constexpr quint16 kMsgWriting = 7481;
constexpr quint16 kMsgTooManyColumns = 7486;
constexpr quint16 kMsgCaption = 7489;
constexpr quint16 kMsgAllParameters = 6568;
constexpr qint32 kMaxColumns = 256;
// Fixed positions in the record: name, date and time are read by these indexes, while the measured
// fields are looked up by name.
constexpr qint32 kNameField = 3;
constexpr qint32 kDateField = 4;
constexpr qint32 kTimeField = 5;

// One object ready to be written.
struct TPrepared {
    // Holds what the writing pass needs, so that this pass does not look up projects or load data
    // again. Data owns the loaded table and has to live until the object is written.
    QString Name;
    TKOwned<TKClass_MesdataDataType> Data;
    TKClass_MeasurementDataType* DataType = nullptr;   // not owned
    TUnitType UnitType = tuc_metric;
    std::vector<qint32> FieldIndexes;                   // per chosen field; -1 when the table lacks it
};

// The stored date as the user reads it: a valid day.month.year date in the short date format,
// anything else in the program's date format.
QString DateText(const QString& Stored)
{
    static const QRegularExpression dmy(u"^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"_s);
    const QRegularExpressionMatch match = dmy.match(Stored);
    if (match.hasMatch()) {
        // The pattern checks the shape alone. "31.02.2024" matches it but is no valid date, and so
        // goes on to KDO_NormalizeDateText below.
        const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
        if (date.isValid()) {
            // The formatter takes a day count from 30 December 1899: "01.01.2024" becomes 45292.
            const double value = double(QDate(1899, 12, 30).daysTo(date));
            return FormatDateTimeText(FormatSettings().ShortDateFormat, value, FormatSettings());
        }
    }
    // Blank input gives an empty cell text and never reaches the normalising call.
    return Stored.trimmed().isEmpty() ? QString() : KDO_NormalizeDateText(Stored);
}

// A field with unit conversion loses the bracketed part of its name, so "Depth [m]" becomes
// "Depth". Its unit depends on the project and stands in the row below, where FieldUnit supplies
// it. Other fields keep their name whole.
QString FieldTitle(const TKClass_FieldDef& Field, bool Short)
{
    QString title = Short ? Field.Field_Name() : Field.Field_Long();
    if (Field.UnitConversion()) {
        const qsizetype bracket = title.indexOf(u'[');
        if (bracket >= 0)
            title = title.left(bracket).trimmed();
    }
    return title;
}

// The converted unit name is asked for just when the field has a unit at all; a convertible field
// without one keeps its empty text.
QString FieldUnit(const TKClass_FieldDef& Field, TUnitType UnitType)
{
    if (Field.UnitConversion() && !Field.Field_Unit().isEmpty())
        return Field.GetUnitName(UnitType);
    return Field.Field_Unit();
}

} // namespace
} // namespace ExcelReport_Records_impl

// Works in two passes: the first loads all objects into prepared, the second writes them. Because
// no cell is set before the first pass is complete, a cancel or a failed load there leaves the
// workbook untouched.
void RecordsToSheet(TEXO_Excel& Excel, const QString& ADatTypDesc, const IKolvexPreSelection* ASelectors,
                    const TStringList& AInvidList, const TStringList& AInvNames)
{
    namespace impl = ExcelReport_Records_impl;
    const TEXO_Options& options = Excel.Options;
    std::vector<impl::TPrepared> prepared;
    QStringList fields;
    // The field list and the two column switches are taken once, from the first object whose data
    // type is found, and hold for all later ones. This keeps the columns the same across objects.
    bool fieldsChosen = false;
    bool withName = true;
    bool withDateTime = true;
    TKClass_Databases* databases = GetDatabases();
    {
        // The inner block ends this progress action before the writing pass starts its own.
        TKActionScope action(impl::kMsgPreparing, qint32(AInvidList.Count()), kdaOpt_AllowCancel);
        for (qsizetype i = 0; i < AInvidList.Count(); ++i) {
            const QString invid = AInvidList.Strings(i);
            // The list of names may be shorter than the list of ids; the id then stands in for the
            // name.
            KolvexInteraction().SetActionTxtInc(i < AInvNames.Count() ? AInvNames.Strings(i) : invid);
            if (KolvexInteraction().ActionCancelled())
                return;
            // Each step passes a null on to the next, so a missing project, database or data type
            // ends in the one test on dataType, which skips the object.
            auto* project =
                databases ? ObjectAs<TKClass_DatabaseProject>(databases->FindProjectDBIndepend(invid.left(6))) : nullptr;
            TPJO_Database* database = project ? project->Database() : nullptr;
            TKClass_MeasurementDataType* dataType =
                database ? database->DatabaseINV().DATATYPE_ROOT_FindDataType(ADatTypDesc) : nullptr;
            if (!dataType)
                continue;
            if (!fieldsChosen) {
                fieldsChosen = true;
                withName = dataType->Option_WithName();
                withDateTime = dataType->Option_WithDateTime();
                // The option holds a display text, so "all fields" is recognised by comparing it
                // with the message in the current language. If it names no known program, fields
                // stays empty and just the name, date and time columns can appear.
                if (options.MesProg == GetResMessage(impl::kMsgAllParameters)) {
                    TStringList names;
                    dataType->FIELDDEFS_GetFieldNames(names, eflf_short, false);
                    fields = names.ToQStringList();
                } else if (const TKClass_MesProgram* program = dataType->MESPROGRAM_Get(options.MesProg)) {
                    fields = program->Fields();
                }
            }
            impl::TPrepared entry;
            entry.Name = i < AInvNames.Count() ? AInvNames.Strings(i) : invid;
            entry.DataType = dataType;
            // The same unit type picks the conversion of the loaded values and later the unit
            // names in the second row. The two must agree, or values would stand under the wrong
            // unit.
            entry.UnitType = project->GetLoadUnitType(tuc_locreg);
            const qint32 conversion =
                entry.UnitType == tuc_imperial ? qint32(ucv_Metric2Imperial) : qint32(uvc_NoConversion);
            entry.Data = TK_Kolvex::CreateRoot<TKClass_MesdataDataType>();
            entry.Data->InitializeDataType(dataType);
            // The first ten characters are the project id and the object number. A failed load
            // ends the whole run and does not merely skip the object.
            if (!entry.Data->LoadDataType(*database, *dataType, conversion, ASelectors, {}, invid.left(10))
                || KolvexInteraction().ActionCancelled())
                return;
            const TKClass_FieldDefs* defs = entry.Data->DatTypTable()->GetFieldDefs();
            // Positions are looked up per object, since each has its own table. The entries stay
            // parallel to fields, including those not found, so an index into one is valid for the
            // other.
            for (const QString& field : std::as_const(fields))
                entry.FieldIndexes.push_back(defs->FindFieldIndex(field));
            // entry is moved from here and must not be used afterwards.
            prepared.push_back(std::move(entry));
        }
    }
    if (prepared.empty() || options.RepTyp != 0)
        return;
    // The number of columns before the first field: 3 with name, date and time, 2 without the
    // name, 1 without date and time, 0 without all of them.
    const qint32 fixed = 3 - (withName ? 0 : 1) - (withDateTime ? 0 : 2);
    qsizetype fieldColumns = fields.size();
    // The limit counts the field columns alone; the fixed ones come on top. With 300 fields, the
    // first 256 are written and the warning appears once, before the writing starts.
    if (fieldColumns > impl::kMaxColumns) {
        KolvexInteraction().Inform(
            GetResMessageFmt(impl::kMsgTooManyColumns, {impl::kMaxColumns, qint64(fieldColumns)}),
            GetResMessage(impl::kMsgCaption), mtWarning);
        fieldColumns = impl::kMaxColumns;
    }
    TKActionScope action(impl::kMsgWriting, qint32(prepared.size()), kdaOpt_AllowCancel);
    // Declared outside the loop so that on a shared sheet the next object carries on below the
    // last record of the one before.
    qint32 row = 0;
    for (size_t k = 0; k < prepared.size(); ++k) {
        const impl::TPrepared& entry = prepared[k];
        KolvexInteraction().SetActionTxtInc(entry.Name);
        // Sheets count from 1: with splitting, the object at k = 0 goes to sheet 1 and the next to
        // sheet 2.
        const qint32 sheet = options.SplitWorkSheet ? qint32(k) + 1 : 1;
        Excel.UseSheet(sheet);
        if (options.SplitWorkSheet && options.NameWorksheet)
            Excel.SetSheetName(sheet, entry.Name);
        const TKClass_Table* table = entry.Data->DatTypTable();
        const TKClass_FieldDefs* defs = table->GetFieldDefs();
        // Each split sheet needs its own heading rows; a shared sheet gets them with the first
        // object, and resetting row later would overwrite its records.
        if (options.SplitWorkSheet || k == 0) {
            row = 0;
            qint32 column = 0;
            if (withName)
                Excel.SetCell(sheet, 0, column++, GetResMessage(1943));
            if (withDateTime) {
                Excel.SetCell(sheet, 0, column++, GetResMessage(1944));
                Excel.SetCell(sheet, 0, column++, GetResMessage(1945));
            }
            for (qsizetype f = 0; f < fieldColumns; ++f) {
                const qint32 index = entry.FieldIndexes[size_t(f)];
                const TKClass_FieldDef* def = index >= 0 ? defs->GetFieldDef(index) : nullptr;
                const qint32 target = fixed + qint32(f);
                // A field that the table lacks still gets its column, headed by the plain name
                // from the list and without a unit.
                Excel.SetCell(sheet, 0, target, def ? impl::FieldTitle(*def, options.FieldShort) : fields.at(f));
                if (def)
                    Excel.SetCell(sheet, 1, target, impl::FieldUnit(*def, entry.UnitType));
            }
            // Row 0 holds the titles and row 1 the units, so records start at row 2.
            row = 2;
        }
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r, ++row) {
            const TKClass_Record* record = table->GetRecord(r);
            qint32 column = 0;
            if (withName)
                Excel.SetCell(sheet, row, column++, record->GetValue(impl::kNameField));
            if (withDateTime) {
                Excel.SetCell(sheet, row, column++, impl::DateText(record->GetValue(impl::kDateField)));
                Excel.SetCell(sheet, row, column++, record->GetValue(impl::kTimeField));
            }
            for (qsizetype f = 0; f < fieldColumns; ++f) {
                const qint32 index = entry.FieldIndexes[size_t(f)];
                // The cell stays empty but the column is kept: target is computed from f and not
                // counted up, so the fields after it do not shift.
                if (index < 0)
                    continue;
                const TKClass_FieldDef* def = defs->GetFieldDef(index);
                const QString value = record->GetValue(index);
                const qint32 target = fixed + qint32(f);
                // Numeric fields are written as real numbers. Blank text is tested first, so a
                // missing measurement leaves an empty cell and no number.
                if (def && def->Field_TypeC() == u'N') {
                    if (!value.trimmed().isEmpty())
                        Excel.SetCell(sheet, row, target, record->GetValueReal(index));
                } else {
                    Excel.SetCell(sheet, row, target, value);
                }
            }
        }
        // Asked after the records of an object are complete, so a cancel never leaves an object
        // half written; what is already in the workbook stays there.
        if (KolvexInteraction().ActionCancelled())
            break;
    }
}
