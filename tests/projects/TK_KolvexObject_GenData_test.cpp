/*
 * Checks how the general data of an object is read, written, imported and protected when its
 * fields are spread over several tables, here GD_MAIN and GD_EXTRA. Reads go through the tables
 * until a value is found, while writes reach each table that has the field. The tests follow
 * changes by the record states and by LocRegUpdate, so many set these back before the step they
 * want to observe. Most start from a fresh object. The default locale, the mask registration and
 * the dictionary registration are shared by the whole process and have to be put back after use.
 */
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "config/TK_Mask.h"
#include "projects/TK_InputMaskRegistration.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include "tests/projects/KolvexObject_fixture.h"

#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Adds the reset of the default locale to the base fixture, as the import test switches it.
class GenDataTest : public KolvexObjectFixture {
protected:
    void TearDown() override
    {
        // The import test ends with German as the default. Without this line the tests after it in
        // the same process would run under that locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        KolvexObjectFixture::TearDown();
    }
};

// Tests use the result on a fresh object without a null check, so they rely on the head record
// being made on demand.
TKClass_Record* headRecord(TKClass_KolvexObject& object, const QString& table)
{
    return object.GENDATA_FindRecord(table);
}

QString valueIn(TKClass_KolvexObject& object, const QString& table, const QString& field)
{
    const TKClass_Record* record = headRecord(object, table);
    return record ? record->GetValue(field) : u"<none>"_s;
}

TEST_F(GenDataTest, FirstReadCreatesHeadRecordsWithDefaults)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // This has to come before the first read, since that read is what creates the table.
    EXPECT_EQ(object->TABLES_FindTable(u"GD_MAIN"_s), nullptr);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"DEFF"_s), u"DEF"_s);
    const TKClass_Table* table = object->TABLES_FindTable(u"GD_MAIN"_s);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(table->GetRecord(0)->RecordID, 1);
    // The new head record counts as changed, so a mere read is enough to make GENDATA_WasChanged
    // true.
    EXPECT_EQ(table->GetRecord(0)->RecordState(), trst_update);
    EXPECT_TRUE(object->GENDATA_WasChanged());
    // An unknown field reads as empty, just like an empty one; only GENDATA_HasField tells the two
    // apart.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"NOSUCHFIELD"_s), QString());
    EXPECT_FALSE(object->GENDATA_HasField(u"NOSUCHFIELD"_s));
    EXPECT_TRUE(object->GENDATA_HasField(u"EXTRA"_s));
    object->GENDATA_PrepareAllHeadRecords();
    EXPECT_EQ(object->TABLES_GetRecordCount(u"GD_EXTRA"_s), 1);
}

TEST_F(GenDataTest, ReadTakesFirstNonEmptyValueAndWriteChangesEveryTable)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // Only the second table gets the value. The field in GD_MAIN stays empty, so the read has to
    // pass over it to find "Second".
    headRecord(*object, u"GD_EXTRA"_s)->SetValueByFieldName(u"LONGNAME"_s, u"Second"_s);
    EXPECT_EQ(object->GENDATA_GetLongName(), u"Second"_s);
    object->GENDATA_SetLongName(u"Both"_s);
    EXPECT_EQ(valueIn(*object, u"GD_MAIN"_s, u"LONGNAME"_s), u"Both"_s);
    EXPECT_EQ(valueIn(*object, u"GD_EXTRA"_s, u"LONGNAME"_s), u"Both"_s);
    // The structure is handed back through the second argument. With the field in both tables, the
    // search stops at GD_MAIN.
    TKClass_TableStructure* structure = nullptr;
    ASSERT_NE(object->GENDATA_FindField(u"LONGNAME"_s, structure), nullptr);
    EXPECT_EQ(structure->Description()->Tab_Desc(), u"GD_MAIN"_s);
}

// The two flags at the end of GENDATA_SetFieldContent are tested here. The first allows a filled
// field to be overwritten, the second limits the write to records already marked as changed.
TEST_F(GenDataTest, WritesHonourOverrideEqualValuesAndChangedRecordsOnly)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKClass_Record* main = headRecord(*object, u"GD_MAIN"_s);
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B1"_s, true, false);
    // Setting the state back lets the checks below see whether a later write touched the record.
    main->SetRecordState(trst_read);

    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B2"_s, false, false);
    EXPECT_EQ(object->GENDATA_GetShortName(), u"B1"_s);   // a filled field stays
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B1"_s, true, false);
    EXPECT_EQ(main->RecordState(), trst_read);   // an equal value changes nothing
    EXPECT_FALSE(object->GENDATA_WasChanged() && main->RecordState() == trst_update);

    object->GENDATA_SetFieldContent(u"KIND"_s, u"K"_s, false, false);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"KIND"_s), u"K"_s);   // an empty field is filled
    EXPECT_EQ(main->RecordState(), trst_update);

    // Both head records have to be set back, because one changed record would take the write below
    // and would also make GENDATA_WasChanged true.
    main->SetRecordState(trst_read);
    headRecord(*object, u"GD_EXTRA"_s)->SetRecordState(trst_read);
    // Overwriting is allowed here, so only the second flag can hold the write back.
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B3"_s, true, true);
    EXPECT_EQ(object->GENDATA_GetShortName(), u"B1"_s);   // only records marked changed
    EXPECT_FALSE(object->GENDATA_WasChanged());
}

TEST_F(GenDataTest, RegisterFieldWriteMarksTheRegisterRow)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // NUMF is no field of the register row, so a write to it leaves the flag alone. Without this
    // step the check after XCOORD could not tell a register field from others.
    object->GENDATA_SetFieldContent(u"NUMF"_s, u"1"_s, true, false);
    EXPECT_FALSE(object->LocRegUpdate);
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"1"_s, true, false);
    EXPECT_TRUE(object->LocRegUpdate);
}

TEST_F(GenDataTest, ComparisonsAndTypedValues)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"Bore"_s, true, false);
    // The first comparison ignores case, the second does not. An empty text also counts as the
    // same content as a field without a value.
    EXPECT_TRUE(object->GENDATA_HasSameFieldContent(u"SHORTNAME"_s, u"BORE"_s));
    EXPECT_FALSE(object->GENDATA_HasFieldContent(u"SHORTNAME"_s, u"BORE"_s));
    EXPECT_TRUE(object->GENDATA_HasFieldContent(u"SHORTNAME"_s, u"Bore"_s));
    EXPECT_TRUE(object->GENDATA_HasSameFieldContent(u"KIND"_s, QString()));

    // The stored text has blanks around it and a decimal comma. Reading it as a number copes with
    // both and gives 3.5.
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u" 3,5 "_s, true, false);
    EXPECT_DOUBLE_EQ(object->GENDATA_GetX(), 3.5);
    // YCOORD has not been written yet at this point, so the X value is enough for the object to
    // count as having coordinates.
    EXPECT_TRUE(object->GENDATA_HasCoordinates());
    // The sum is 0.30000000000000004 as a double. The expected "0.3" shows that such noise is
    // rounded away before the text is stored.
    object->GENDATA_SetFieldContentReal(u"YCOORD"_s, 0.1 + 0.2, true);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"YCOORD"_s), u"0.3"_s);
    // A general format with six digits would turn this into 1.25e+06; the value has to be stored
    // in plain digits.
    object->GENDATA_SetFieldContentReal(u"ZCOORDB"_s, 1250000.0, true);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"ZCOORDB"_s), u"1250000"_s);
    object->GENDATA_SetFieldContentInteger(u"NUMF"_s, -42, true);
    EXPECT_EQ(object->GENDATA_GetFieldContentInteger(u"NUMF"_s), -42);
    // Text that is no number reads as zero without an error, so a caller cannot tell it from a
    // stored 0.
    object->GENDATA_SetFieldContent(u"KIND"_s, u"abc"_s, true, false);
    EXPECT_EQ(object->GENDATA_GetFieldContentInteger(u"KIND"_s), 0);
    EXPECT_DOUBLE_EQ(object->GENDATA_GetFieldContentReal(u"KIND"_s), 0.0);

    const double date = StrDMYToDate(u"24.12.2020"_s);
    object->GENDATA_SetFieldContentDateTime(u"DATEF"_s, date, true, false);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"DATEF"_s), u"24.12.2020"_s);
    EXPECT_DOUBLE_EQ(object->GENDATA_GetFieldContentDateTime(u"DATEF"_s), date);
    object->GENDATA_SetFieldContent(u"DATEF"_s, u"24.12.2020 13:45"_s, true, false);
    EXPECT_DOUBLE_EQ(object->GENDATA_GetFieldContentDateTime(u"DATEF"_s), StrDMYToDateTime(u"24.12.2020 13:45"_s));
    // A date that does not exist reads as 0.0, and so does the "abc" still standing in KIND. The
    // stored text itself is not checked when it is written.
    object->GENDATA_SetFieldContent(u"DATEF"_s, u"99.99.2020"_s, true, false);
    EXPECT_DOUBLE_EQ(object->GENDATA_GetFieldContentDateTime(u"DATEF"_s), 0.0);
    EXPECT_DOUBLE_EQ(object->GENDATA_GetFieldContentDateTime(u"KIND"_s), 0.0);
}

// An import table with the columns NUMF, DATEF, SHORTNAME, UNKNOWN.
struct ImportFixture {
    TKOwned<TKClass_Table> Table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // Takes its record from Table, so it has to stay declared after it: members are initialised in
    // the order of their declaration.
    TKClass_Record* Record = Table->GetTableData()->AppendRecord();
    // Pairs the index of a column in the import record with the name of the field it goes to.
    TImportCols Columns;
    ImportFixture(const QString& number, const QString& date)
    {
        Record->SetValue(0, number);
        Record->SetValue(1, date);
        Record->SetValue(2, u"IMPORTED"_s);
        Record->SetValue(3, u"x"_s);
        Columns.append({0, u"NUMF"_s});
        Columns.append({1, u"DATEF"_s});
        Columns.append({2, u"SHORTNAME"_s});
        // No field of the object has this name. The column is passed over without a line in the
        // protocol, where SHORTNAME stays the last entry.
        Columns.append({3, u"UNKNOWN"_s});
    }
};

// Every case runs under an English and a German default locale and must store the same text, so
// neither the decimal sign nor the date order may come from the locale.
TEST_F(GenDataTest, ImportConvertsNumbersAndDatesUnderEveryLocale)
{
    // StoredNumber and StoredDate are what the object holds after the import. ProtocolFirst is the
    // first protocol line, which shows whether the number was taken or skipped.
    struct Case {
        const char* Name;
        QString Number;
        QString Date;
        QString Format;
        QString StoredNumber;
        QString StoredDate;
        QString ProtocolFirst;
    };
    // Numbers are stored with two decimals, so 3,14159 becomes 3.14. The second case uses 2.675001
    // because 2.675 as a double lies slightly below its decimal value and could round to 2.67. The
    // 31st of February is refused and leaves the old date in place.
    const Case cases[] = {
        {"comma", u"3,14159"_s, u"24/12/2020"_s, u"DD/MM/YYYY"_s, u"3.14"_s, u"24.12.2020"_s, u"NUMF = 3.14"_s},
        {"dot, rounded up", u"2.675001"_s, u"2020-12-24"_s, u"YYYY-MM-DD"_s, u"2.68"_s, u"24.12.2020"_s, u"NUMF = 2.68"_s},
        {"invalid number skipped silently", u"abc"_s, u"24/12/2020"_s, u"DD/MM/YYYY"_s, u"old"_s, u"24.12.2020"_s,
         u"DATEF = 24.12.2020"_s},
        {"invalid date reported", u"1"_s, u"31/02/2020"_s, u"DD/MM/YYYY"_s, u"1.00"_s, u"01.01.1999"_s, u"NUMF = 1.00"_s},
        {"no format: date as it stands", u"1"_s, u"01.02.2003"_s, QString(), u"1.00"_s, u"01.02.2003"_s,
         u"NUMF = 1.00"_s},
    };
    for (const QLocale::Language language : {QLocale::English, QLocale::German}) {
        QLocale::setDefault(QLocale(language));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (language == QLocale::German ? " (German)" : " (English)"));
            TKOwned<TKClass_KolvexObject> object = NewTestObject();
            // These start values make a skipped column visible: they are still there when the
            // imported value was refused.
            object->GENDATA_SetFieldContent(u"NUMF"_s, u"old"_s, true, false);
            object->GENDATA_SetFieldContent(u"DATEF"_s, u"01.01.1999"_s, true, false);
            ImportFixture import(c.Number, c.Date);
            TStringList protocol;
            object->GENDATA_ImportData(*import.Record, import.Columns, c.Format, &protocol);
            EXPECT_EQ(object->GENDATA_GetFieldContent(u"NUMF"_s), c.StoredNumber);
            EXPECT_EQ(object->GENDATA_GetFieldContent(u"DATEF"_s), c.StoredDate);
            EXPECT_EQ(object->GENDATA_GetShortName(), u"IMPORTED"_s);   // the other columns still come
            // The lines are read by index below. Even the case with the invalid number yields two
            // of them, for DATEF and SHORTNAME.
            ASSERT_GE(protocol.Count(), 2);
            EXPECT_EQ(protocol.Strings(0), c.ProtocolFirst);
            EXPECT_EQ(protocol.Strings(protocol.Count() - 1), u"SHORTNAME = IMPORTED"_s);
        }
    }
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    ImportFixture import(u"1"_s, u"31/02/2020"_s);
    TStringList protocol;
    object->GENDATA_ImportData(*import.Record, import.Columns, u"DD/MM/YYYY"_s, &protocol);
    EXPECT_EQ(protocol.Strings(1), u"DATEF : The date '31/02/2020' is invalid!"_s);
    // The protocol is optional; the import has to work with a null pointer too.
    object->GENDATA_ImportData(*import.Record, import.Columns, u"DD/MM/YYYY"_s, nullptr);   // no protocol
}

TEST_F(GenDataTest, ReadOnlyTests)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    EXPECT_FALSE(object->GENDATA_ObjectReadOnly());
    EXPECT_FALSE(object->GENDATA_ReadOnly());
    EXPECT_TRUE(object->GENDATA_MainTableAllowInsertRecord());
    EXPECT_FALSE(object->GENDATA_HasUnvisibleTable());
    // The options are set in the object's own structure after the first checks, which have seen
    // the same object without them.
    TKClass_TableDescription* main = object->TABLES_FindGenDataStructure()->Description();
    main->SetOptionBit(TKClass_TableDescription::OptReadOnly, true);
    main->SetOptionBit(TKClass_TableDescription::OptNoInsertRecord, true);
    // The option belongs to the main table, so the object as a whole is still writable, while the
    // general data no longer is. Converted units, tested below, block both.
    EXPECT_FALSE(object->GENDATA_ObjectReadOnly());
    EXPECT_TRUE(object->GENDATA_ReadOnly());
    EXPECT_FALSE(object->GENDATA_MainTableAllowInsertRecord());
    object->TABLES_FindStructure(u"GD_EXTRA"_s)->Description()->SetOptionBit(TKClass_TableDescription::OptUnVisible, true);
    EXPECT_TRUE(object->GENDATA_HasUnvisibleTable());

    TKOwned<TKClass_KolvexObject> converted = NewTestObject();
    converted->UnitsConverted = true;
    EXPECT_TRUE(converted->GENDATA_ObjectReadOnly());
    EXPECT_TRUE(converted->GENDATA_ReadOnly());

    // An object without a type has no main table. Inserting then counts as allowed, and the
    // descriptor comes back empty.
    TKOwned<TKClass_KolvexObject> bare = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    EXPECT_TRUE(bare->GENDATA_MainTableAllowInsertRecord());
    EXPECT_EQ(bare->GENDATA_MainTableDescriptor(), QString());
    // The start value shows that the argument is cleared even when the answer is false.
    QString descriptor = u"x"_s;
    EXPECT_FALSE(bare->GENDATA_IsKolvexClass(descriptor));
    EXPECT_EQ(descriptor, QString());
}

TEST_F(GenDataTest, MainTableAndStoredClass)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    EXPECT_EQ(object->GENDATA_MainTableDescriptor(), u"GD_MAIN"_s);
    EXPECT_FALSE(object->GENDATA_IsKolvexClass());
    EXPECT_EQ(object->GENDATA_GetKolvexClassTable(), nullptr);

    // A foundation-analysis action: its general data is the stored class of "K1GRACTN".
    TKOwned<TKClass_KolvexObject> action = NewTestObject();
    auto* structures = action->GetObjectTypeDefinitions()->GetTableStructures();
    // Both ordinary tables have to go, so that the renamed K1GRDYDA can take their place as the
    // general data.
    structures->DeleteTableStructure(u"GD_MAIN"_s);
    structures->DeleteTableStructure(u"GD_EXTRA"_s);
    TKClass_TableStructure* classData = action->TABLES_FindStructure(u"K1GRDYDA"_s);
    RenameTable(*action, u"K1GRDYDA"_s, u"K1GRACTN"_s);
    classData->Description()->SetTab_Type(1);
    // The type gets the same descriptor as the renamed table; the test expects this name back from
    // GENDATA_IsKolvexClass.
    action->GetObjectType()->SetDescriptor(u"K1GRACTN"_s);
    QString descriptor;
    ASSERT_TRUE(action->GENDATA_IsKolvexClass(descriptor));
    EXPECT_EQ(descriptor, u"K1GRACTN"_s);
    // The structure alone is enough to recognise the stored class, but the lookup does not create
    // the table. It returns null until the next line has made one.
    EXPECT_EQ(action->GENDATA_GetKolvexClassTable(), nullptr);   // no table yet
    TKClass_Table* table = action->TABLES_CreateObjectTable(u"K1GRACTN"_s);
    ASSERT_EQ(action->GENDATA_GetKolvexClassTable(), table);
    // There is no record field to write to here: the long name goes into the class data and is
    // read back as its string value 1.
    action->GENDATA_SetLongName(u"Action A"_s);
    EXPECT_EQ(table->GetTableClassData()->GetPVString(1), u"Action A"_s);
    // Setting the long name may already have left marks. They are cleared, so the flag checked
    // below can only come from the next call.
    action->TABLES_ResetUpdateFlags();
    action->GENDATA_SetKolvexClassTableUpdated();
    EXPECT_TRUE(table->GetTableData()->WasUpdateC);
}

TEST_F(GenDataTest, DefaultsComeFromTheSourceDefinitions)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->TABLES_CreateObjectTable(u"GD_MAIN"_s);
    object->TABLES_CreateObjectTable(u"GD_EXTRA"_s);
    object->GENDATA_PrepareAllHeadRecords();
    // DEFF was filled with "DEF" when the record was made. It is emptied so that the new default
    // has a field to fill, and the state is set back so that the later check for trst_update shows
    // the work of GENDATA_SetDefaults.
    headRecord(*object, u"GD_MAIN"_s)->SetValueByFieldName(u"DEFF"_s, QString());
    headRecord(*object, u"GD_MAIN"_s)->SetRecordState(trst_read);
    TKOwned<TKClass_ObjectTypeDefinitions> source = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    // The source is built like the type of the object and then gets other defaults. The values X,
    // NEW and SN can therefore only come from it and not from the object's own definitions.
    BuildTestObjectType(*source);
    source->TableStructureByDescriptor(u"GD_EXTRA"_s)->FieldDefs()->FindFieldDef(u"EXTRA"_s)->SetField_Def(u"X"_s);
    source->TableStructureByDescriptor(u"GD_MAIN"_s)->FieldDefs()->FindFieldDef(u"DEFF"_s)->SetField_Def(u"NEW"_s);
    // A default of a register field changes the register row.
    source->TableStructureByDescriptor(u"GD_MAIN"_s)->FieldDefs()->FindFieldDef(u"SHORTNAME"_s)->SetField_Def(u"SN"_s);
    object->LocRegUpdate = false;
    object->GENDATA_SetDefaults(source.get());
    EXPECT_EQ(valueIn(*object, u"GD_EXTRA"_s, u"EXTRA"_s), u"X"_s);
    EXPECT_EQ(valueIn(*object, u"GD_MAIN"_s, u"DEFF"_s), u"NEW"_s);
    EXPECT_EQ(valueIn(*object, u"GD_MAIN"_s, u"SHORTNAME"_s), u"SN"_s);
    EXPECT_EQ(headRecord(*object, u"GD_MAIN"_s)->RecordState(), trst_update);
    EXPECT_TRUE(object->LocRegUpdate);

    // These definitions are empty, so the type of the object cannot be found in them; the call has
    // to return without doing harm.
    TKOwned<TKClass_ObjectTypeDefinitions> other = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    object->GENDATA_SetDefaults(other.get());   // the type is not there: nothing
}

TEST_F(GenDataTest, InputMaskFromObjectVariables)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CreateSystemInputMaskRegistration();
    TKClass_InputMaskRegistration* registry = SystemInputMaskRegistration();
    // The closing slash is needed, as the file names below are made by appending the descriptor
    // directly to the folder.
    registry->MaskFolder = folder.path() + u'/';
    for (const QString& descriptor : {u"MSKA"_s, u"MSKP"_s, u"MSKBAD"_s}) {
        auto* item = ObjectAs<TKClass_InputMaskRegistrationItem>(
            registry->GetRegistrationItems()->AddClassToCollection(ClassOf<TKClass_InputMaskRegistrationItem>()));
        item->SetMaskDescriptor(descriptor);
        item->SetSecondaryMask(descriptor == u"MSKP"_s);
        registry->AddToMaskLists(u"TESTBOR"_s, descriptor);
        // MSKBAD is registered but gets no file, so that loading it fails later on.
        if (descriptor == u"MSKBAD"_s)
            continue;
        TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        mask->SetDescriptor(descriptor);
        mask->SaveKolvexClassToFile(registry->MaskFolder + descriptor + u".KBM"_s);
    }
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    EXPECT_FALSE(object->GENDATA_SetMaskFromLocVars());   // no variable of type 17
    TKClass_ObjectTypeVars* vars = object->GetObjectTypeDefinitions()->FindObjectTypeVars(object->GetObjectDescriptor());
    ASSERT_NE(vars, nullptr);
    // The long name of such a variable names the field to look at, the value is what the field
    // must contain, and the descriptor is the mask to take then.
    const auto addVar = [&](const QString& mask, const QString& value) {
        auto* var = ObjectAs<TKClass_ObjectTypeVar>(vars->AddClassToCollection(ClassOf<TKClass_ObjectTypeVar>()));
        var->SetVarType(17);
        var->SetDescriptor(mask);
        var->SetLongName(u"KIND"_s);
        var->SetValue(value);
    };
    addVar(u"MSKA"_s, u"A"_s);
    addVar(u"MSKBAD"_s, u"B"_s);
    struct Case {
        const char* Value;
        bool Changed;
        const char* LastUsed;
        const char* Loaded;
    };
    // The order matters, as the cases share one object and one registry. The second "A" brings no
    // change only because the first one already chose MSKA, and "a" finds no match and leaves that
    // choice standing.
    const Case cases[] = {
        {"A", true, "MSKA", "MSKA"},
        {"A", false, "MSKA", "MSKA"},
        {"a", false, "MSKA", ""},            // values compare case-sensitively: no match
        {"B", true, "MSKBAD", "MSKP"},       // fails to load: the type's primary mask instead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        object->GENDATA_SetFieldContent(u"KIND"_s, QString::fromLatin1(c.Value), true, false);
        EXPECT_EQ(object->GENDATA_SetMaskFromLocVars(), c.Changed);
        // The chosen mask is remembered even if it cannot be loaded: after "B" the last used mask
        // is MSKBAD, while MSKP is the one that was loaded.
        EXPECT_EQ(registry->LastUsedMasks[kmaskt_GeneralData], QString::fromLatin1(c.LastUsed));
        // An empty name means that there is nothing to look for in this case.
        if (*c.Loaded) {
            EXPECT_TRUE(registry->FindLoadKolvexMask(QString::fromLatin1(c.Loaded)));
        }
    }
    // The registration is global, so it is freed here. The next line also shows that without it
    // the call returns false and does not fail.
    FreeSystemInputMaskRegistration();
    EXPECT_FALSE(object->GENDATA_SetMaskFromLocVars());
}

TEST_F(GenDataTest, MapSheetChecks)
{
    // The sheet number is a run of four digits that may start at the first or the second
    // character. Two digits, as in AB12CD, are not enough and give 0.
    EXPECT_EQ(TKClass_KolvexObject::GENDATA_CHECK_GETTK25PRJID(u"A5814X"_s), 5814);
    EXPECT_EQ(TKClass_KolvexObject::GENDATA_CHECK_GETTK25PRJID(u"5814AB"_s), 5814);
    EXPECT_EQ(TKClass_KolvexObject::GENDATA_CHECK_GETTK25PRJID(u"ABCDEF"_s), 0);
    EXPECT_EQ(TKClass_KolvexObject::GENDATA_CHECK_GETTK25PRJID(u"AB12CD"_s), 0);
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->GENDATA_SetFieldContent(u"TK25"_s, u"1234"_s, true, false);
    // An identifier without a sheet number passes whatever the field holds. With one, the numbers
    // must agree: 5814 does not fit the stored 1234.
    EXPECT_TRUE(object->GENDATA_CHECK_TK25PRJID(u"ABCDEF"_s));
    EXPECT_FALSE(object->GENDATA_CHECK_TK25PRJID(u"A5814X"_s));
    object->GENDATA_SetFieldContent(u"TK25"_s, u"5814"_s, true, false);
    EXPECT_TRUE(object->GENDATA_CHECK_TK25PRJID(u"A5814X"_s));
    // Outside a project the archive number is never taken.
    object->GENDATA_SetFieldContent(u"ARNUM"_s, u"A-1"_s, true, false);
    EXPECT_TRUE(object->GENDATA_CHECK_VOSKARNUM(u"TESTBOR"_s, true));
}

TEST_F(GenDataTest, SitePlanSymbolOfAFieldWithoutDictionary)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // The start values show that both output arguments are reset even when no symbol is found.
    QString description = u"old"_s;
    qint32 order = 5;
    EXPECT_EQ(object->GENDATA_GetSitePlanSymbol(u"KIND"_s, description, order), 0);
    EXPECT_EQ(description, QString());
    EXPECT_EQ(order, 0);
    // Without a dictionary the content of the field is itself taken as the symbol number.
    object->GENDATA_SetFieldContent(u"KIND"_s, u"17"_s, true, false);
    EXPECT_EQ(object->GENDATA_GetSitePlanSymbol(u"KIND"_s, description, order), 17);
    EXPECT_EQ(object->GENDATA_GetSitePlanSymbol(u"NOSUCH"_s, description, order), 0);
}

// One loaded dictionary "SYMBOLS" with the code "W" ("Well", symbol 42 drawn at order 3).
class TSymbolRegistration : public IKolvexDictionaryRegistration {
public:
    // Dictionary is declared further down, but its initialiser has run before this body starts, so
    // it can be filled here.
    TSymbolRegistration()
    {
        Dictionary->Description()->SetDescriptor(u"SYMBOLS"_s);
        auto* code = ObjectAs<TKClass_DictionaryCode>(
            Dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
        code->SetCode(u"W"_s);
        code->SetDefaultLong(u"Well"_s);
        // A new code may come without a default definition; then one for the language of the
        // dictionary is made, so that the graphic has a place to be stored.
        TKClass_DictionaryCodeDef* definition = code->GetCodeDefs()->DefaultCodeDef();
        if (!definition)
            definition = code->GetCodeDefs()->LanguageCodeDefNeeded(Dictionary->Description()->LanguageID());
        definition->GetGraphic()->SetSymbolNumber(42);
        definition->GetGraphic()->SetDrawOrder(3);
    }
    // The registration keeps ownership of the dictionary it returns. Any other name gives null,
    // which the test with "OTHER" uses as a dictionary that is not loaded.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor.compare(u"SYMBOLS"_s, Qt::CaseInsensitive) == 0 ? Dictionary.get() : nullptr;
    }
    TKOwned<TKClass_Dictionary> Dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
};

TEST_F(GenDataTest, SitePlanSymbolFromTheFieldsDictionary)
{
    TSymbolRegistration registration;
    // The registration lives on the stack of this test while the installed pointer is global. The
    // previous one is kept and put back at the end, or later lookups would reach a destroyed
    // object.
    IKolvexDictionaryRegistration* previous = InstallKolvexDictionaryRegistration(&registration);
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->TABLES_FindGenDataStructure()->FieldDefs()->FindFieldDef(u"KIND"_s)->SetField_Dic(u"SYMBOLS"_s);
    object->GENDATA_SetFieldContent(u"KIND"_s, u"W"_s, true, false);
    QString description;
    qint32 order = 0;
    EXPECT_EQ(object->GENDATA_GetSitePlanSymbol(u"KIND"_s, description, order), 42);
    EXPECT_EQ(description, u"Well"_s);
    EXPECT_EQ(order, 3);
    // With a dictionary set, an unknown code gives 0; the content is then not read as a number.
    object->GENDATA_SetFieldContent(u"KIND"_s, u"X"_s, true, false);   // no such code
    EXPECT_EQ(object->GENDATA_GetSitePlanSymbol(u"KIND"_s, description, order), 0);
    object->TABLES_FindGenDataStructure()->FieldDefs()->FindFieldDef(u"KIND"_s)->SetField_Dic(u"OTHER"_s);
    EXPECT_EQ(object->GENDATA_GetSitePlanSymbol(u"KIND"_s, description, order), 0);   // not loaded
    InstallKolvexDictionaryRegistration(previous);
}

TEST_F(GenDataTest, BuildAndUpdateRecordByFieldName)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"S"_s, true, false);
    object->GENDATA_SetFieldContent(u"EXTRA"_s, u"E"_s, true, false);
    TKOwned<TKClass_Table> combined = TK_Kolvex::CreateRoot<TKClass_Table>();
    // Collects the fields of all general data tables in one structure outside the object, so
    // SHORTNAME from GD_MAIN and EXTRA from GD_EXTRA stand in a single record.
    object->GENDATA_BuildTableStructure(combined->GetTableStructure());
    ASSERT_GE(combined->GetFieldDefs()->FindFieldIndex(u"EXTRA"_s), 0);
    TKClass_Record* record = combined->GetTableData()->AppendRecord();
    object->GENDATA_BuildRecord(combined.get(), record);
    EXPECT_EQ(record->GetValue(u"SHORTNAME"_s), u"S"_s);
    EXPECT_EQ(record->GetValue(u"EXTRA"_s), u"E"_s);
    // Both values are changed in the combined record, but only EXTRA is listed for the way back.
    // SHORTNAME keeping its "S" shows that the list is respected.
    record->SetValue(combined->GetFieldDefs()->FindFieldIndex(u"EXTRA"_s), u"E2"_s);
    record->SetValue(combined->GetFieldDefs()->FindFieldIndex(u"SHORTNAME"_s), u"S2"_s);
    TKOwned<TKClass_IDList> fields = TK_Kolvex::CreateRoot<TKClass_IDList>();
    // The index counts in the combined table, not in the table of the object that the field comes
    // from.
    fields->AddID(quint32(combined->GetFieldDefs()->FindFieldIndex(u"EXTRA"_s)));
    object->GENDATA_UpdateRecord(combined.get(), fields.get());
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"EXTRA"_s), u"E2"_s);
    EXPECT_EQ(object->GENDATA_GetShortName(), u"S"_s);   // not listed
}

} // namespace
