// The general-data head record of the project object: one record per general-data table (table
// type 1), fields addressed by name across all of them.

#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_InputMaskRegistration.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_GenData_impl {
namespace {

constexpr quint16 kMsgInvalidDate = 1645;
constexpr quint16 kTypeGeneralData = 1;

// Compares with both names regardless of case, since one kind of class data is known under two
// descriptors.
bool isKolvexClassType(const QString& descriptor, const char16_t* first, const char16_t* second)
{
    return descriptor.compare(QStringView(first), Qt::CaseInsensitive) == 0
           || descriptor.compare(QStringView(second), Qt::CaseInsensitive) == 0;
}

// Only letters, digits and "_": the object type's master table is part of a table name.
bool isPlainTableName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        // isLetterOrNumber also accepts letters beyond ASCII, so the limit of 128 is needed to
        // refuse an umlaut, for example.
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            return false;
    }
    return true;
}

// Doubles each apostrophe so that it stays part of the text and does not end the literal: D'1
// becomes 'D''1', outer quotes included.
QString quotedSQL(const QString& text)
{
    QString inner = text;
    inner.replace(u'\'', u"''"_s);
    return u'\'' + inner + u'\'';
}

} // namespace
} // namespace TK_KolvexObject_GenData_impl

using namespace TK_KolvexObject_GenData_impl;

// Collects the structures anew on each call, in the order of the definitions. That order matters:
// the first entry is the main table, and reading a field asks the tables in this sequence. The
// pointers are borrowed from the definitions; the list is empty when there are none.
QList<TKClass_TableStructure*> TKClass_KolvexObject::GenDataStructures() const
{
    QList<TKClass_TableStructure*> result;
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (structure && structure->ObjectTypeStructureOK(kTypeGeneralData))
            result.append(structure);
    }
    return result;
}

// Returns the descriptor of the first general-data table and also stores it in the definitions. An
// empty descriptor is stored too when no such table exists.
QString TKClass_KolvexObject::GENDATA_MainTableDescriptor() const
{
    const QList<TKClass_TableStructure*> structures = GenDataStructures();
    QString descriptor;
    if (!structures.isEmpty())
        descriptor = structures.first()->Description()->Tab_Desc();
    if (const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions())
        definitions->SetTableMainStructureDesc(kTypeGeneralData, descriptor);
    return descriptor;
}

void TKClass_KolvexObject::GENDATA_BuildTableStructure(TKClass_TableStructure* Structure) const
{
    if (Structure)
        GetObjectTypeDefinitions()->GeneralDataBuildTableStructure(GetObjectDescriptor(), Structure);
}

// Fills a record laid out like Table from the head records. Values are matched by field name, so
// the positions may differ from those in the head tables; a name that no head table has gives an
// empty value. As a side effect of reading, missing head records are created.
void TKClass_KolvexObject::GENDATA_BuildRecord(const TKClass_Table* Table, TKClass_Record* GenDataRecord) const
{
    const TKClass_FieldDefs* defs = Table ? Table->GetFieldDefs() : nullptr;
    if (!defs || !GenDataRecord)
        return;
    for (qsizetype i = 0; i < defs->Count(); ++i) {
        if (const TKClass_FieldDef* def = defs->GetFieldDef(i))
            GenDataRecord->SetValue(qint32(i), GENDATA_GetFieldContent(def->Field_Name()));
    }
}

// The way back from GENDATA_BuildRecord: the listed fields of the first record in Table go to the
// head records by name.
void TKClass_KolvexObject::GENDATA_UpdateRecord(const TKClass_Table* Table, const TKClass_IDList* Fields)
{
    const TKClass_FieldDefs* defs = Table ? Table->GetFieldDefs() : nullptr;
    if (!defs || !Fields || Table->GetRecordCount() == 0)
        return;
    const TKClass_Record* record = Table->GetRecord(0);
    for (qsizetype i = 0; i < Fields->Count(); ++i) {
        // The IDs in Fields are field positions in Table, valid for both the definition and the
        // record.
        const qint32 index = qint32(Fields->GetID(i));
        if (const TKClass_FieldDef* def = defs->GetFieldDef(index))
            GENDATA_SetFieldContent(def->Field_Name(), record->GetValue(index), true, false);
    }
}

// Returns the head record of a general-data table and creates it with the default values if the
// table is empty. Callers that must leave the tables alone use GENDATA_ExistingRecord. The result
// is null only if the table itself cannot be had.
TKClass_Record* TKClass_KolvexObject::GENDATA_FindRecord(const QString& TableDescriptor)
{
    TKClass_Table* table = TABLES_TableNeeded(TableDescriptor);
    if (!table)
        return nullptr;
    if (table->GetRecordCount() > 0)
        return table->GetRecord(0);
    TKClass_Record* record = table->GetTableData()->AppendRecord(1, true);
    table->SetDefaultValues(record);
    return record;
}

// The counterpart without side effects: null if the table or its record is missing.
const TKClass_Record* TKClass_KolvexObject::GENDATA_ExistingRecord(const QString& TableDescriptor) const
{
    const TKClass_Table* table = TABLES_FindTable(TableDescriptor);
    return table && table->GetRecordCount() > 0 ? table->GetRecord(0) : nullptr;
}

// The returned records are not needed; the call is made for the creation of the missing ones.
void TKClass_KolvexObject::GENDATA_PrepareAllHeadRecords()
{
    for (const TKClass_TableStructure* structure : GenDataStructures())
        GENDATA_FindRecord(structure->Description()->Tab_Desc());
}

// The first structure with that field wins. Structure and the result belong together: both are set
// or both are null.
TKClass_FieldDef* TKClass_KolvexObject::GENDATA_FindField(const QString& FieldName,
                                                          TKClass_TableStructure*& Structure) const
{
    Structure = nullptr;
    for (TKClass_TableStructure* structure : GenDataStructures()) {
        if (TKClass_FieldDef* def = structure->FieldDefs()->FindFieldDef(FieldName)) {
            Structure = structure;
            return def;
        }
    }
    return nullptr;
}

bool TKClass_KolvexObject::GENDATA_HasField(const QString& FieldName) const
{
    TKClass_TableStructure* structure = nullptr;
    return GENDATA_FindField(FieldName, structure) != nullptr;
}

// Returns the first value that is not empty among the tables that have the field. If the first
// table holds an empty text and the second 12.5, the result is 12.5. An empty result therefore
// does not tell an unknown field from an empty one.
QString TKClass_KolvexObject::GenDataFieldContent(const QString& FieldName, bool CompleteHeadRecords) const
{
    // Creating a missing record changes the object, although reading is const for the callers; the
    // cast is used only with CompleteHeadRecords.
    auto* self = const_cast<TKClass_KolvexObject*>(this);
    for (const TKClass_TableStructure* structure : GenDataStructures()) {
        const qint32 index = structure->FieldDefs()->FindFieldIndex(FieldName);
        if (index < 0)
            continue;
        const QString descriptor = structure->Description()->Tab_Desc();
        const TKClass_Record* record =
            CompleteHeadRecords ? self->GENDATA_FindRecord(descriptor) : GENDATA_ExistingRecord(descriptor);
        if (!record)
            continue;
        const QString value = record->GetValue(index);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

QString TKClass_KolvexObject::GENDATA_GetFieldContent(const QString& FieldName) const
{
    // Reading completes the head records: a missing one is created with its defaults.
    return GenDataFieldContent(FieldName, true);
}

// For questions that must not create head records; defaults of a record not yet created do not
// show up here.
QString TKClass_KolvexObject::GENDATA_ExistingFieldContent(const QString& FieldName) const
{
    return GenDataFieldContent(FieldName, false);
}

qint32 TKClass_KolvexObject::GENDATA_GetFieldContentInteger(const QString& FieldName) const
{
    return StrToIntDef0(GENDATA_GetFieldContent(FieldName));
}

double TKClass_KolvexObject::GENDATA_GetFieldContentReal(const QString& FieldName) const
{
    return StrToRealDef0(GENDATA_GetFieldContent(FieldName));
}

// Returns 0.0 for an empty field as well as for a text that is no date; the exception of the
// conversion does not reach the caller.
double TKClass_KolvexObject::GENDATA_GetFieldContentDateTime(const QString& FieldName) const
{
    const QString text = GENDATA_GetFieldContent(FieldName).trimmed();
    if (text.isEmpty())
        return 0.0;
    try {
        return StrDMYToDateTime(text);
    } catch (const std::exception&) {
        return 0.0;
    }
}

// Compares exactly, including case. An empty Content also matches a field that no table has.
bool TKClass_KolvexObject::GENDATA_HasFieldContent(const QString& FieldName, const QString& Content) const
{
    return GENDATA_GetFieldContent(FieldName) == Content;
}

// The same question as GENDATA_HasFieldContent, with case ignored.
bool TKClass_KolvexObject::GENDATA_HasSameFieldContent(const QString& FieldName, const QString& Content) const
{
    return GENDATA_GetFieldContent(FieldName).compare(Content, Qt::CaseInsensitive) == 0;
}

// All setters end here. While reading stops at the first filled table, writing goes to every
// general-data table that has the field, so that the copies stay equal where the two flags permit
// it. TextOf is asked once per table because the same field may be formatted differently there.
void TKClass_KolvexObject::GENDATA_SetFieldText(const QString& FieldName,
                                                const std::function<QString(const TKClass_FieldDef&)>& TextOf,
                                                bool DoOverride, bool OnlyInChangedRecords)
{
    bool changed = false;
    for (const TKClass_TableStructure* structure : GenDataStructures()) {
        qint32 index = -1;
        const TKClass_FieldDef* def = structure->FieldDefs()->FindFieldDef(FieldName, index);
        if (!def || index < 0)
            continue;
        // The record is created here if missing, even if one of the checks below then leaves it
        // unwritten.
        TKClass_Record* record = GENDATA_FindRecord(structure->Description()->Tab_Desc());
        if (!record)
            continue;
        // Limits the write to records already marked as changed, so no further record becomes one
        // to be saved.
        if (OnlyInChangedRecords && record->RecordState() != trst_update)
            continue;
        const QString text = TextOf(*def);
        const QString current = record->GetValue(index);
        // An equal text ends the work for this table before the state is set; otherwise writing
        // the same value again would make GENDATA_WasChanged report a change.
        if (current == text)
            continue;
        // Without DoOverride only empty fields are filled; a value already there, a default
        // included, stays.
        if (!DoOverride && !current.isEmpty())
            continue;
        record->SetValue(index, text);
        // This mark is what GENDATA_WasChanged looks for.
        record->SetRecordState(trst_update);
        changed = true;
    }
    // Called once after the loop and not per table, and only if some record really took a new
    // text.
    if (changed)
        TABLES_CheckSetLocRegUpdate(FieldName);
}

// Writes the same text to all tables, whatever their field definitions say.
void TKClass_KolvexObject::GENDATA_SetFieldContent(const QString& FieldName, const QString& NewContent,
                                                   bool DoOverride, bool OnlyInChangedRecords)
{
    GENDATA_SetFieldText(FieldName, [&NewContent](const TKClass_FieldDef&) { return NewContent; }, DoOverride,
                         OnlyInChangedRecords);
}

// The date is turned into text by the field definition of each table, so two tables may hold the
// same date in different forms.
void TKClass_KolvexObject::GENDATA_SetFieldContentDateTime(const QString& FieldName, double NewContent,
                                                           bool DoOverride, bool OnlyInChangedRecords)
{
    GENDATA_SetFieldText(
        FieldName, [NewContent](const TKClass_FieldDef& def) { return def.GetDateTimeAsString(NewContent); },
        DoOverride, OnlyInChangedRecords);
}

// The number is stored as text. The check for an unchanged value therefore compares texts, and
// another spelling of the same number counts as a change.
void TKClass_KolvexObject::GENDATA_SetFieldContentReal(const QString& FieldName, double NewContent, bool DoOverride)
{
    GENDATA_SetFieldContent(FieldName, FloatToStrShort(NewContent), DoOverride, false);
}

void TKClass_KolvexObject::GENDATA_SetFieldContentInteger(const QString& FieldName, qint64 NewContent,
                                                          bool DoOverride)
{
    GENDATA_SetFieldContent(FieldName, QString::number(NewContent), DoOverride, false);
}

double TKClass_KolvexObject::GENDATA_GetElevation() const
{
    return GENDATA_GetFieldContentReal(u"ZCOORDB"_s);
}

double TKClass_KolvexObject::GENDATA_GetEndDepth() const
{
    return GENDATA_GetFieldContentReal(u"ZCOORDE"_s);
}

double TKClass_KolvexObject::GENDATA_GetX() const
{
    return GENDATA_GetFieldContentReal(u"XCOORD"_s);
}

double TKClass_KolvexObject::GENDATA_GetY() const
{
    return GENDATA_GetFieldContentReal(u"YCOORD"_s);
}

QString TKClass_KolvexObject::GENDATA_GetShortName() const
{
    return GENDATA_GetFieldContent(u"SHORTNAME"_s);
}

QString TKClass_KolvexObject::GENDATA_GetLongName() const
{
    return GENDATA_GetFieldContent(u"LONGNAME"_s);
}

// Writes the name to the head records and, for the four descriptors below, also into the class
// data, which keeps a copy of its own. Without the second step the two names would drift apart.
void TKClass_KolvexObject::GENDATA_SetLongName(const QString& NewName)
{
    GENDATA_SetFieldContent(u"LONGNAME"_s, NewName, true, false);
    const QString descriptor = GetObjectDescriptor();
    // 0 means that this object type has no copy of the name in its class data; 1 and 3 are the
    // places of the name there.
    quint8 ident = 0;
    if (isKolvexClassType(descriptor, u"K1GRACTN", u"K1GRGRM"))
        ident = 1;
    else if (isKolvexClassType(descriptor, u"K1GRANLY", u"K1GRPANL"))
        ident = 3;
    if (ident == 0)
        return;
    // The table is null while no class data is present; then only the head records carry the new
    // name.
    if (const TKClass_Table* table = GENDATA_GetKolvexClassTable())
        table->GetTableClassData()->SetPVString(ident, NewName);
}

// The point 0/0 stands for no coordinates. One value other than 0 is enough, so X = 0 with Y = 5
// counts as a position.
bool TKClass_KolvexObject::GENDATA_HasCoordinates() const
{
    return GENDATA_GetX() != 0.0 || GENDATA_GetY() != 0.0;
}

bool TKClass_KolvexObject::GENDATA_WasChanged() const
{
    // A question only: a missing head record is no change and is not created here.
    for (const TKClass_TableStructure* structure : GenDataStructures()) {
        const TKClass_Table* table = TABLES_FindTable(structure->Description()->Tab_Desc());
        const TKClass_Record* record = table && table->GetRecordCount() > 0 ? table->GetRecord(0) : nullptr;
        if (record && record->RecordState() == trst_update)
            return true;
    }
    return false;
}

// Asks from the inside out: the object's own flag, the project, then its database. An object
// without a project is held back only by its own flag.
bool TKClass_KolvexObject::GENDATA_ObjectReadOnly() const
{
    if (GetObjectReadOnly())
        return true;
    if (!ParentProject)
        return false;
    if (ParentProject->IsReadOnly())
        return true;
    const TPJO_Database* database = ParentProject->Database();
    return database && database->LocDataReadOnly();
}

// Adds the setting of the general-data table to the state of the object. Without such a structure
// the object's state alone decides.
bool TKClass_KolvexObject::GENDATA_ReadOnly() const
{
    if (GENDATA_ObjectReadOnly())
        return true;
    const TKClass_TableStructure* structure = TABLES_FindGenDataStructure();
    return structure && !structure->Description()->AllowEdit();
}

bool TKClass_KolvexObject::GENDATA_MainTableAllowInsertRecord() const
{
    const TKClass_TableStructure* structure = TABLES_FindGenDataStructure();
    // Without a general-data structure nothing forbids inserting, so the answer is true.
    return !structure || structure->Description()->AllowInsertRecord();
}

bool TKClass_KolvexObject::GENDATA_HasUnvisibleTable() const
{
    for (const TKClass_TableStructure* structure : GenDataStructures()) {
        if (structure->Description()->UnVisible())
            return true;
    }
    return false;
}

// TableDesc is set whenever a general-data structure exists, also when the result is false;
// callers have to go by the result and not by a filled descriptor.
bool TKClass_KolvexObject::GENDATA_IsKolvexClass(QString& TableDesc) const
{
    TableDesc.clear();
    const TKClass_TableStructure* structure = TABLES_FindGenDataStructure();
    if (!structure)
        return false;
    TableDesc = structure->Description()->Tab_Desc();
    return structure->Description()->IsClassData();
}

bool TKClass_KolvexObject::GENDATA_IsKolvexClass() const
{
    QString descriptor;
    return GENDATA_IsKolvexClass(descriptor);
}

// Returns the table only if it can be worked with: the object holds class data, the table is
// present and its class data is there and not marked as empty. Callers can use GetTableClassData()
// on the result without another check.
TKClass_Table* TKClass_KolvexObject::GENDATA_GetKolvexClassTable() const
{
    QString descriptor;
    if (!GENDATA_IsKolvexClass(descriptor))
        return nullptr;
    TKClass_Table* table = TABLES_FindTable(descriptor);
    if (!table || !table->GetTableClassData() || table->GetEmptyTableClassData())
        return nullptr;
    return table;
}

// Does nothing for objects without usable class data.
void TKClass_KolvexObject::GENDATA_SetKolvexClassTableUpdated()
{
    if (TKClass_Table* table = GENDATA_GetKolvexClassTable())
        table->GetTableData()->WasUpdateC = true;
}

// Takes one import record over into the head records, column by column. A column that is empty,
// has no matching field or cannot be converted is skipped, and the others are still imported.
// Protokoll may be null.
void TKClass_KolvexObject::GENDATA_ImportData(const TKClass_Record& ImportRecord, const TImportCols& ImportCols,
                                              const QString& ImportDateFormat, TStringList* Protokoll)
{
    for (const TImportCol& column : ImportCols) {
        QString value = ImportRecord.GetValue(column.ImportIdx);
        // An empty import value does not clear what is stored.
        if (value.isEmpty())
            continue;
        TKClass_TableStructure* structure = nullptr;
        const TKClass_FieldDef* def = GENDATA_FindField(column.DestName, structure);
        if (!def)
            continue;
        // The first letter of the field type decides: D for dates, N for numbers. Other types take
        // the text as it is, and so does a date field when no import format is given.
        const QString type = def->Field_Type().left(1).toUpper();
        if (type == u"D"_s && !ImportDateFormat.isEmpty()) {
            double date = 0.0;
            try {
                // The text is first brought from the import format into day, month, year order and
                // then parsed; the date is written back below in the form used for storing, so the
                // import format does not reach the record.
                date = StrDMYToDate(ParseDateToDMY(value, ImportDateFormat, DateSeparatorOfPattern(ImportDateFormat)));
            } catch (const std::exception&) {
                date = 0.0;
            }
            // 0.0 marks a failed conversion, whether by an exception or by the result itself. The
            // field keeps its old value and the protocol names the column and the text.
            if (date == 0.0) {
                if (Protokoll)
                    Protokoll->Add(column.DestName + u" : "_s
                                   + GetResMessageFmt(kMsgInvalidDate, QVariantList{QVariant(u'\'' + value + u'\'')}));
                continue;
            }
            value = DateToStrDMY(date);
        } else if (type == u"N"_s) {
            double number = 0.0;
            // A text that is no number leaves the field as it was.
            if (!StrToRealChecked(value.trimmed(), number))
                continue;
            // The decimals come from the definition in the first table that has the field; the
            // resulting text then goes to all tables with it.
            value = FloatToStrFixedDot(number, def->Field_Dec());
        }
        GENDATA_SetFieldContent(column.DestName, value, true, false);
        if (Protokoll)
            Protokoll->Add(column.DestName + u" = "_s + value);
    }
}

// Applies the defaults of another set of definitions to the head records. Only tables that the
// object's type lists in Source and that are general-data tables here are touched.
void TKClass_KolvexObject::GENDATA_SetDefaults(const TKClass_ObjectTypeDefinitions* Source)
{
    if (!Source)
        return;
    const TKClass_ObjectType* type = Source->FindObjectType(GetObjectDescriptor());
    const TKClass_StringList* names = type ? type->GetTableNames() : nullptr;
    if (!names)
        return;
    for (qsizetype i = 0; i < names->Count(); ++i) {
        const QString descriptor = names->GetString(i);
        TKClass_Table* table = TABLES_FindTable(descriptor);
        // The type's list may also name tables of other kinds, which must not get a head record.
        if (!table || table->GetTableType() != kTypeGeneralData)
            continue;
        TKClass_Record* record = GENDATA_FindRecord(descriptor);
        if (!record)
            continue;
        // Must come before SetDefaultValues, which would otherwise fill the record from the old
        // defaults. The new defaults stay in the table's field definitions afterwards.
        if (const TKClass_TableStructure* source = Source->TableStructureByDescriptor(descriptor))
            table->GetFieldDefs()->AssignDefaultValues(source->FieldDefs());
        // LocRegUpdate is set only if SetDefaultValues returns true, while the record is marked as
        // changed in either case.
        if (table->SetDefaultValues(record))
            LocRegUpdate = true;
        record->SetRecordState(trst_update);
    }
}

// Finds the site plan symbol for the content of a field; 0 means none. The value is itself the
// symbol number if the field has no dictionary, otherwise it is a code whose default definition
// holds the graphic.
qint32 TKClass_KolvexObject::GENDATA_GetSitePlanSymbol(const QString& FieldName, QString& SymbolDescription,
                                                       qint32& SymbolOrder)
{
    // Reset first, because several of the exits below return without setting them.
    SymbolDescription.clear();
    SymbolOrder = 0;
    TKClass_TableStructure* structure = nullptr;
    const TKClass_FieldDef* def = GENDATA_FindField(FieldName, structure);
    if (!def)
        return 0;
    const QString value = GENDATA_GetFieldContent(FieldName);
    if (value.isEmpty())
        return 0;
    if (def->Field_Dic().isEmpty())
        return StrToIntDef0(value);
    // The field's dictionary through the dictionary registration.
    const auto* dictionary = dynamic_cast<const TKClass_Dictionary*>(structure->GetFieldDictionary(FieldName));
    const TKClass_DictionaryCode* code = dictionary ? dictionary->GetCodes()->SEARCH_SearchCode(value, false) : nullptr;
    if (!code)
        return 0;
    // Set before the graphic is looked for, so a code without a graphic gives symbol 0 together
    // with a description.
    SymbolDescription = code->DefaultLong();
    const TKClass_DictionaryCodeDefs* definitions = code->GetCodeDefs();
    const TKClass_DictionaryCodeDef* definition = definitions ? definitions->DefaultCodeDef() : nullptr;
    const TKClass_DictionaryCodeGraphic* graphic = definition ? definition->GetGraphic() : nullptr;
    if (!graphic)
        return 0;
    SymbolOrder = graphic->DrawOrder();
    return graphic->SymbolNumber();
}

// True means that the archive number is not yet in use, or that nothing can be checked: no
// project, no number, no database or an unusable table name.
bool TKClass_KolvexObject::GENDATA_CHECK_VOSKARNUM(const QString& STMTabName, bool ExcludeLOCID) const
{
    if (!ParentProject)
        return true;
    const QString archiveNumber = GENDATA_GetFieldContent(u"ARNUM"_s);
    if (archiveNumber.isEmpty())
        return true;
    TPJO_Database* database = ParentProject->Database();
    // The name becomes part of a table name in the query, where quoting as for a value does not
    // help, so it has to pass the character check.
    if (!database || !isPlainTableName(STMTabName))
        return true;
    QString where = ParentProject->ProjectIDClausel() + u" AND (ARNUM = "_s + quotedSQL(archiveNumber) + u')';
    // The object's own stored row carries the same number and would otherwise be counted as a
    // duplicate.
    if (ExcludeLOCID)
        where += u" AND (LOCID <> "_s + QString::number(GetObjectID()) + u')';
    // One distinct ARNUM among the matching rows is enough to make the result false, however many
    // rows share it.
    return database->GetDistinctRecordCount(u"LOC_"_s + STMTabName, u"ARNUM"_s, where) == 0;
}

// Looks for a number in three windows of four characters, starting at positions 0, 1 and 2, and
// takes the first that is not 0. For AB4711 the windows are AB47, B471 and 4711. Digits from the
// seventh character on are not looked at.
qint32 TKClass_KolvexObject::GENDATA_CHECK_GETTK25PRJID(const QString& APRJID)
{
    for (qsizetype position = 0; position < 3; ++position) {
        const qint32 number = StrToIntDef0(APRJID.mid(position, 4));
        if (number != 0)
            return number;
    }
    return 0;
}

bool TKClass_KolvexObject::GENDATA_CHECK_TK25PRJID(const QString& APRJID) const
{
    const qint32 number = GENDATA_CHECK_GETTK25PRJID(APRJID);
    // An ID without such a number cannot contradict the TK25 field, so it passes.
    if (number == 0)
        return true;
    // Compared as text without leading zeros: the number 512 matches a field content of 512 but
    // not 0512.
    return QString::number(number) == GENDATA_GetFieldContent(u"TK25"_s);
}

// ---------------------------------------------------------------------------------------------
// The input mask from object variables

bool TKClass_KolvexObject::GENDATA_SetMaskFromLocVars()
{
    // A variable of this type is a rule for choosing the mask: if the field named in LongName has
    // exactly the content Value, the mask in Descriptor is used.
    constexpr qint32 kVarTypeMaskByField = 17;
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    const TKClass_ObjectTypeVars* vars = definitions ? definitions->FindObjectTypeVars(GetObjectDescriptor()) : nullptr;
    TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    if (!vars || !registration)
        return false;
    // The first matching variable decides, since the loop ends with its return; the order of the
    // variables is thus their priority.
    for (qsizetype i = 0; i < vars->Count(); ++i) {
        const TKClass_ObjectTypeVar* var = vars->ObjectTypeVar(i);
        if (!var || var->VarType() != kVarTypeMaskByField || GENDATA_GetFieldContent(var->LongName()) != var->Value())
            continue;
        const QString mask = var->Descriptor();
        QString& lastUsed = registration->LastUsedMasks[kmaskt_GeneralData];
        // Has to be worked out before the next line, because lastUsed is a reference to the
        // registered entry and is overwritten there.
        const bool changed = mask.compare(lastUsed, Qt::CaseInsensitive) != 0;
        lastUsed = mask;
        // If the mask cannot be loaded, the primary mask of the object type takes its place, so
        // the error does not reach the caller.
        try {
            registration->TryLoadKolvexMask(kmaskt_GeneralData, mask);
        } catch (const std::exception&) {
            registration->PreparePrimaryMask(GetObjectDescriptor(), kmaskt_GeneralData);
            // The chosen descriptor stays the last used one.
            registration->LastUsedMasks[kmaskt_GeneralData] = mask;
        }
        // Tells whether another mask than last time was chosen, not whether loading it succeeded.
        return changed;
    }
    return false;
}

// Adds a ground water mark for each field of the head records that is flagged for one of the kinds
// 1 to 3 and holds a readable number. Marks already in GWPics stay, as this method only inserts.
void TKClass_KolvexObject::GENDATA_AddGroundWaterMarks(TSVO_GWaterPics& GWPics) const
{
    // GENDATA_FindRecord may create a missing head record, which a const object does not allow.
    auto* self = const_cast<TKClass_KolvexObject*>(this);
    for (const TKClass_TableStructure* structure : GenDataStructures()) {
        const TKClass_FieldDefs* fields = structure->FieldDefs();
        const TKClass_Record* record = self->GENDATA_FindRecord(structure->Description()->Tab_Desc());
        if (!record)
            continue;
        // The first two fields of a table, 0 and 1, are not considered.
        for (qint32 f = 2; f < qint32(fields->Count()); ++f) {
            const TKClass_FieldDef* def = fields->GetFieldDef(f);
            if (!def)
                continue;
            // The kinds are tested one by one, so a field flagged for two of them gives two marks
            // at the same level.
            for (quint8 kind = 1; kind <= 3; ++kind) {
                if (!def->UseForSign(kind))
                    continue;
                bool ok = false;
                const double level = record->GetValueReal(f, ok);
                // Decided by ok and not by the value, so a level of 0.0 that was read properly
                // still gives a mark.
                if (!ok)
                    continue;
                TSVO_GWaterPic pic;
                pic.LG = level;
                pic.GWType = kind;
                GWPics.Insert(std::move(pic));
            }
        }
    }
}
