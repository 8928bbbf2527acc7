/*
 * Runs a field definition list through its public calls and compares the resulting names, counts,
 * lengths, error numbers and SQL texts. The list under test lives in the shared member Fields,
 * which is built after the base fixture is set up and dropped before it is torn down. Where a call
 * needs a second list, as reference, source or target, the test makes a local root object and
 * passes its raw pointer. Table-driven tests loop over a local array, so a new case is one more
 * row. Other tests change the same list step by step, and their later expectations build on the
 * earlier calls.
 */
#include "tables/TK_FieldDefs.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tests/tables/Tables_fixture.h"

namespace TK_FieldDefs_test {
namespace {

class FieldDefsTest : public TablesFixture {
protected:
    // Owned by the fixture. GoogleTest builds a new fixture object for each test, so a test starts
    // with an empty list and may fill it freely.
    TKOwned<TKClass_FieldDefs> Fields;

    void SetUp() override
    {
        TablesFixture::SetUp();
        Fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    }
    void TearDown() override
    {
        // Dropped before the base tears down, so the list is destroyed while the base fixture's
        // state is still in place.
        Fields.reset();
        TablesFixture::TearDown();
    }
};

// One field is asked for in several formats. The prefix and its dot appear together or not at all:
// with "LOC" the short name reads "LOC.DEPTH", with an empty prefix plain "DEPTH" without a
// leading dot. The long format ignores the prefix.
TEST_F(FieldDefsTest, FieldNameFormats)
{
    Fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 6, 2, QStringLiteral("Depth"));
    struct Row {
        TFieldListFormat Format;
        const char* Prefix;
        const char* Expected;
    };
    const Row rows[] = {
        {eflf_short, "LOC", "LOC.DEPTH"},
        {eflf_shortlong, "LOC", "LOC.DEPTH [Depth]"},
        {eflf_longshort, "LOC", "Depth [LOC.DEPTH]"},
        {eflf_long, "LOC", "Depth"},
        {eflf_shortDollar, "", "$DEPTH$"},
        {eflf_shortlong, "", "DEPTH [Depth]"},
    };
    for (const Row& row : rows) {
        TStringList list;
        Fields->GetFieldNames(list, row.Format, QString::fromLatin1(row.Prefix), u' ', u'.', -1, -1);
        // Must be an ASSERT, because the next checks read entry 0 of the list.
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.Strings(0), QString::fromLatin1(row.Expected)) << int(row.Format) << row.Prefix;
        // The entry carries the very definition held by Fields as its object, not a copy, so
        // callers can get from a displayed name back to the field.
        EXPECT_EQ(list.Objects(0), Fields->GetFieldDef(0));
    }
}

// The length is summed from the named part onwards: MEMO1 gives 254 + 254 = 508, while MEMO2 has
// no part after it and gives its own 254. The ID field in front does not count.
TEST_F(FieldDefsTest, JoinedMemoLengthCountsTheFollowingParts)
{
    Fields->AddField(QStringLiteral("ID"), QStringLiteral("N"), 10, 0);
    Fields->AddField(QStringLiteral("MEMO1"), QStringLiteral("C"), 254, 0);
    Fields->AddField(QStringLiteral("MEMO2"), QStringLiteral("C"), 254, 0);
    EXPECT_EQ(Fields->JoinedMemoLength(QStringLiteral("MEMO1")), 508);
    EXPECT_EQ(Fields->JoinedMemoLength(QStringLiteral("MEMO2")), 254);
}

TEST_F(FieldDefsTest, CompareFieldDefsAcceptsLongerTextAndRejectsOtherIndexBit)
{
    // The list passed as argument is the required structure; the list the method is called on is
    // the one being judged.
    auto required = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    required->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0, 1, 0, QStringLiteral("Name"));
    Fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 60, 0, 1, 0, QStringLiteral("Name"));
    // A text of 60 characters satisfies a required 40, so this must pass before the option is
    // altered.
    EXPECT_NO_THROW(Fields->CompareFieldDefs(required.get(), -1));
    // Changes nothing but the option, so name, type and length still match and the option check is
    // what has to raise the error.
    Fields->GetFieldDef(0)->SetField_Opt(2);
    try {
        Fields->CompareFieldDefs(required.get(), -1);
        // Without this line a comparison that raises nothing would let the test pass.
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1918);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The optional parameter of the NAME field must be")))
            << e.Message().toStdString();
    }
}

// The target receives four history fields and then copies of the two source fields, 4 + 2 = 6. The
// copies get new counters and lose the unique index, while the source list has to stay as it was.
TEST_F(FieldDefsTest, PrepareForHistoryPutsTheHistoryFieldsFirst)
{
    auto source = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    source->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0, 1, 1, QStringLiteral("Project"));
    source->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0, 2, 3, QStringLiteral("Object"));
    Fields->PrepareForHistory(source.get());
    ASSERT_EQ(Fields->Count(), 6);
    const char* names[] = {"HISID", "HISDATE", "HISTIME", "DB_USER", "PRJ_ID", "LOCID"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Fields->GetFieldName(i), QString::fromLatin1(names[i]));
        // Counters run from 1 without gaps over the joined list, so PRJ_ID moves from 1 to 5 and
        // LOCID from 2 to 6.
        EXPECT_EQ(Fields->GetFieldDef(i)->Field_Cnt(), i + 1);
    }
    const TKClass_FieldDef* hisid = Fields->GetFieldDef(0);
    EXPECT_EQ(hisid->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(hisid->Field_Len(), 10);
    EXPECT_EQ(hisid->Field_Opt(), 3u);
    EXPECT_EQ(hisid->Field_Long(), QStringLiteral("History: ID"));
    // LOCID had option 3 in the source; with bit 2 cleared, 1 remains. HISID itself carries 3, so
    // the bit is cleared in the copied fields and not in the whole list.
    EXPECT_EQ(Fields->GetFieldDef(5)->Field_Opt(), 1u) << "the unique index is gone";
    EXPECT_EQ(source->GetFieldDef(1)->Field_Opt(), 3u) << "the source is unchanged";
}

// The physical definition overrides the declared one: the field starts with length 40, the table
// reports 255, and 254 is what the list ends up with. The data type is taken over unchanged.
TEST_F(FieldDefsTest, PhysicalTypesShortenText255To254)
{
    Fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0);
    TKOwned<TKDO_DF_TabDef> tabDef(new TKDO_DF_TabDef());
    // The entry is handed to the definition with a bare new, and the test keeps no pointer to it.
    tabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("NAME"), u'C', 255, 0, 0, ftString, 3));
    Fields->GetPhysDataTypesFromDFTabDef(*tabDef);
    EXPECT_EQ(Fields->GetFieldDef(0)->Field_Len(), 254);
    EXPECT_EQ(Fields->GetFieldDef(0)->PhysicalDataType, ftString);
}

TEST_F(FieldDefsTest, RemoveFieldPrjIDOnlyRemovesPrjID)
{
    Fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    // The first field is LOCID here, so the call has to leave the list alone and must not simply
    // drop index 0.
    Fields->RemoveFieldPrjID();
    EXPECT_EQ(Fields->Count(), 1);
    Fields->AddFieldPrjID();
    // AddFieldPrjID puts its field at the front, ahead of the LOCID that was already there.
    EXPECT_EQ(Fields->GetFieldName(0), QStringLiteral("PRJ_ID"));
    // Lower case shows that the removal compares the name without regard to case.
    Fields->GetFieldDef(0)->SetField_Name(QStringLiteral("prj_id"));
    Fields->RemoveFieldPrjID();
    ASSERT_EQ(Fields->Count(), 1);
    EXPECT_EQ(Fields->GetFieldName(0), QStringLiteral("LOCID"));
}

TEST_F(FieldDefsTest, CompareFieldDefsReportsEachMismatch)
{
    auto required = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    // This first column is the same in both lists for all rows, so a reported mismatch can come
    // just from the second column.
    required->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0, 1, 1, QStringLiteral("Id"));
    required->AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 8, 2, 2, 0, QStringLiteral("Value"));
    struct Row {
        const char* Name;
        const char* Type;
        int Len, Dec;
        quint32 Opt;
        quint16 Expected;
        const char* Message;
    };
    // The required column is VALUE, N, 8,2 with option 0. A larger dimension such as 20,4 passes,
    // but 7,2 and 8,1 both fail with 1917 because one part is too small. Option 0x10000 is
    // accepted where 1 is not, so the high bit takes no part in the comparison. Expected 0 marks
    // rows that must not raise an error.
    const Row rows[] = {
        {"value", "N", 8, 2, 0, 0, ""},
        {"VALUE", "N", 20, 4, 0x10000, 0, ""},
        {"OTHER", "N", 8, 2, 0, 1888, "Column 2 with the name VALUE not found. (found: OTHER)"},
        {"VALUE", "C", 8, 2, 0, 1916, "The data type for field VALUE is not N."},
        {"VALUE", "N", 7, 2, 0, 1917, "The field dimension VALUE must be 8,2."},
        {"VALUE", "N", 8, 1, 0, 1917, "The field dimension VALUE must be 8,2."},
        {"VALUE", "N", 8, 2, 1, 1918, "The optional parameter of the VALUE field must be 0."},
    };
    for (const Row& row : rows) {
        // The list is shared by the rows; without emptying it the fields of earlier rows would
        // stay in front.
        Fields->FreeAll();
        Fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0, 1, 1, QStringLiteral("Id"));
        Fields->AddField(QString::fromLatin1(row.Name), QString::fromLatin1(row.Type), quint8(row.Len),
                         quint8(row.Dec), 2, row.Opt, QStringLiteral("Value"));
        try {
            Fields->CompareFieldDefs(required.get(), 0);
            // Reached when nothing was raised, so a row that expects an error number fails here.
            EXPECT_EQ(row.Expected, 0) << row.Message;
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), row.Expected) << row.Message;
            EXPECT_EQ(e.Message(), QString::fromLatin1(row.Message));
        }
        // The first row stores "value" in lower case. It matches VALUE, but the comparison must
        // not take over the required spelling.
        EXPECT_EQ(Fields->GetFieldName(1), QString::fromLatin1(row.Name)) << "the lists are not changed";
    }
    // VALUE is left alone at position 1, where LOCID is required. The error is still the one about
    // the number of columns, so the count is checked before the names.
    Fields->RemoveField(QStringLiteral("LOCID"));
    try {
        Fields->CompareFieldDefs(required.get(), -1);
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1887);
        EXPECT_EQ(e.Message(), QStringLiteral("The table contains only 1 of the necessary 2 columns."));
    }
}

// Rows are picked by their structure name without regard to case and loaded in order. The row with
// length 0 stops the load, but it is already in the list by then.
TEST_F(FieldDefsTest, AssignFromReadCommandKeepsTheRejectedRow)
{
    TKOwned<TKDO_DF_ReadCommand> command(new TKDO_DF_ReadCommand());
    // Fills the columns the loader is tested with: 0 structure name, 1 field name, 2 type, 3
    // length and 7 long text. Columns 4 to 6 stay unset.
    const auto addRow = [&](const char* desc, const char* name, const char* type, const char* len) {
        auto* record = command->DataRecords->Add(new TKDO_DF_DataRecord());
        record->SetStringValue(0, QString::fromLatin1(desc));
        record->SetStringValue(1, QString::fromLatin1(name));
        record->SetStringValue(2, QString::fromLatin1(type));
        record->SetStringValue(3, QString::fromLatin1(len));
        record->SetStringValue(7, QStringLiteral("Long"));
    };
    addRow("k1svz", "LOCID", "N", "4");
    addRow("OTHER", "X", "N", "4");
    addRow("K1SVZ", "NAME", "C", "20");
    addRow("K1SVZ", "BAD", "C", "0");
    addRow("K1SVZ", "LATER", "C", "20");
    try {
        Fields->AssignFromReadCommand(*command, QStringLiteral("LOCSTRS"), QStringLiteral("K1SVZ"));
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1899);
        // The exception holds a list of messages; the last one adds the context, naming the
        // structure and the table.
        EXPECT_EQ(e.Errors().last(),
                  QStringLiteral("The structure definition K1SVZ from the table LOCSTRS could not be loaded."));
    }
    // LOCID, NAME and the rejected BAD are there. OTHER belongs to another structure, and LATER
    // was not reached.
    ASSERT_EQ(Fields->Count(), 3);
    EXPECT_EQ(Fields->GetFieldName(0), QStringLiteral("LOCID"));
    EXPECT_EQ(Fields->GetFieldName(1), QStringLiteral("NAME"));
    EXPECT_EQ(Fields->GetFieldName(2), QStringLiteral("BAD"));

    // Record 3 is the BAD row. With a valid length the load runs through to LATER and gives 4
    // fields; added to the old 3 it would have been 7.
    command->DataRecords->Record(3)->SetStringValue(3, QStringLiteral("10"));
    Fields->AssignFromReadCommand(*command, QStringLiteral("LOCSTRS"), QStringLiteral("K1SVZ"));
    EXPECT_EQ(Fields->Count(), 4) << "the list is emptied first";
}

// The duplicate test looks at the source name before the prefix is added. "A" matches the existing
// "a" and is skipped. "B" has no match, so it is appended as "P_B" although a field of that name
// exists.
TEST_F(FieldDefsTest, AppendFieldsSkipsOnlyUnprefixedDuplicates)
{
    auto source = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    source->AddField(QStringLiteral("A"), QStringLiteral("N"), 4, 0);
    source->AddField(QStringLiteral("B"), QStringLiteral("N"), 4, 0);
    Fields->AddField(QStringLiteral("a"), QStringLiteral("N"), 4, 0);
    Fields->AddField(QStringLiteral("P_B"), QStringLiteral("N"), 4, 0);
    Fields->AppendFields(source.get(), appfo_WithoutDuplicates | appfo_SetAllowNegative, QStringLiteral("P_"));
    TStringList names;
    Fields->GetDescriptorList(names);
    EXPECT_EQ(names.CommaText(), QStringLiteral("a,P_B,P_B"));
    // The flag reaches the appended field at index 2, while the field at index 1 with the same
    // name keeps its setting.
    EXPECT_TRUE(Fields->GetFieldDef(2)->MesParamNegativeAllowed());
    EXPECT_FALSE(Fields->GetFieldDef(1)->MesParamNegativeAllowed());
}

TEST_F(FieldDefsTest, CountersAndStructureGroups)
{
    // Numbering restarts whenever the group differs from that of the field before it. "g1" after
    // "G1" counts as another group, and the later empty group starts at 1 again instead of going
    // on from the first run.
    const char* groups[] = {"", "", "G1", "G1", "g1", "", "G2"};
    for (const char* group : groups)
        Fields->AddField(QStringLiteral("F") + QString::fromLatin1(group), QStringLiteral("N"), 4, 0)
            ->SetField_Grp(QString::fromLatin1(group));
    EXPECT_FALSE(Fields->FldCntOK());
    Fields->RenumberFldCntStructureGroups();
    QList<int> counters;
    for (qsizetype i = 0; i < Fields->Count(); ++i)
        counters.append(Fields->GetFieldDef(i)->Field_Cnt());
    EXPECT_EQ(counters, (QList<int>{1, 2, 1, 2, 1, 1, 1}));
    EXPECT_EQ(Fields->GetHighestFieldCnt(), 2);
    Fields->RenumberFieldCnt();
    EXPECT_TRUE(Fields->FldCntOK());
    EXPECT_EQ(Fields->GetHighestFieldCnt(), 7);

    Fields->GetFieldDef(1)->SetParam_ID(5);
    // Used as a running number: it enters PARAMID_Actualize as the highest number in use, 5, and
    // comes back as the last one given out. Six fields without a number receive 6 to 11, and the
    // field that already had 5 keeps it.
    quint32 next = Fields->PARAMID_GetHighest();
    Fields->PARAMID_Actualize(next);
    EXPECT_EQ(next, 11u);
    EXPECT_EQ(Fields->GetFieldDef(0)->Param_ID(), 6u);
    EXPECT_EQ(Fields->GetFieldDef(2)->Param_ID(), 7u);
    EXPECT_EQ(Fields->FindFieldDefByParamId(5), Fields->GetFieldDef(1));
}

TEST_F(FieldDefsTest, SQLFieldListsAndIndexErrors)
{
    for (const char* name : {"A", "B", "C"})
        Fields->AddField(QString::fromLatin1(name), QStringLiteral("N"), 4, 0);
    // Both indexes are inclusive, so 0 to 2 covers three fields. A start behind the end gives an
    // empty text, not an error.
    EXPECT_EQ(Fields->GetSQLFieldList(0, 2, QStringLiteral("T")), QStringLiteral("T.A, T.B, T.C"));
    EXPECT_EQ(Fields->GetSQLFieldList(2, 1, QString()), QString());
    // Parameters are numbered from 0 by position. The first flag decides whether the "name=" part
    // is written before the parameter.
    EXPECT_EQ(Fields->SQL_FieldList(true, true), QStringLiteral("A=:P0,\r\nB=:P1,\r\nC=:P2"));
    EXPECT_EQ(Fields->SQL_FieldList(false, true), QStringLiteral(":P0,\r\n:P1,\r\n:P2"));
    TStringList sql;
    Fields->GetSQLFieldList(1, 2, sql);
    // The list holds four lines: "(", "B,", "C" and ")". CommaText puts the second in quotes
    // because it contains a comma.
    EXPECT_EQ(sql.CommaText(), QStringLiteral("(,\"B,\",C,)"));
    TStringList more;
    // Index 3 lies behind the last field, 2. This call raises an error, whereas GetFieldName,
    // CheckMaxField and GetDisplayUnits below answer with a fallback.
    EXPECT_ANY_THROW(Fields->GetSQLFieldList(1, 3, more));
    auto empty = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    EXPECT_ANY_THROW(empty->RemoveFieldPrjID());
    EXPECT_EQ(Fields->GetFieldName(7), QString());
    EXPECT_EQ(Fields->CheckMaxField(7), 2);
    // Start values that the call cannot leave standing unnoticed: both must be written even for an
    // index outside the list.
    qint32 vor = -1, nach = -1;
    Fields->GetDisplayUnits(9, vor, nach);
    EXPECT_EQ(vor, 0);
    EXPECT_EQ(nach, 2);
}

TEST_F(FieldDefsTest, ReservedWordsAndDictionaries)
{
    Fields->AddField(QStringLiteral("date"), QStringLiteral("D"), 8, 0);
    Fields->AddField(QStringLiteral("SMPID"), QStringLiteral("N"), 10, 0);
    Fields->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 8, 0)->SetField_Dic(QStringLiteral("BODEN"));
    Fields->AddField(QStringLiteral("SOIL2"), QStringLiteral("C"), 8, 0)->SetField_Dic(QStringLiteral("BODEN"));
    auto reserved = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    Fields->GetFieldsWithReservedName(reserved.get());
    ASSERT_EQ(reserved->Count(), 1) << "system field names are not reserved words";
    EXPECT_EQ(reserved->GetFieldName(0), QStringLiteral("date"));
    TStringList dictionaries;
    // The return value counts the fields that use a dictionary, here two, while the list receives
    // the shared name once.
    EXPECT_EQ(Fields->GetDictionaryList(&dictionaries), 2);
    EXPECT_EQ(dictionaries.CommaText(), QStringLiteral("BODEN"));
    EXPECT_TRUE(Fields->HasDictionaryDesc(QStringLiteral("boden")));
}

TEST_F(FieldDefsTest, FieldNameFormatsFilterNumbersAndDictionaries)
{
    Fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 6, 2, QStringLiteral("Depth"));
    Fields->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 8, 0, QStringLiteral("Soil"))
        ->SetField_Dic(QStringLiteral("BODEN"));
    TKClass_FieldDef* level = Fields->AddField(QStringLiteral("LEVEL"), QStringLiteral("N"), 8, 2,
                                               QStringLiteral("Level [m]"));
    // Marks LEVEL as the field whose unit may vary. The lookup by "Level [ft]" then finds the long
    // name "Level [m]", while "Depth [ft]" finds nothing.
    level->SetUnitConversion(true);
    struct Row {
        TFieldListFormat Format;
        const char* Expected;
    };
    // The number formats keep DEPTH and LEVEL, the dictionary format keeps SOIL. The unit in the
    // long name is cut, so "Level [m]" comes out as "Level". Quotes come from CommaText, because
    // these entries contain blanks.
    const Row rows[] = {
        {eflf_short, "DEPTH,SOIL,LEVEL"},
        {eflf_shortNumber, "DEPTH,LEVEL"},
        {eflf_long, "Depth,Soil,Level"},
        {eflf_longNumber, "Depth,Level"},
        {eflf_longshortDict, "\"Soil [SOIL]\""},
        {eflf_longshortNumber, "\"Depth [DEPTH]\",\"Level [LEVEL]\""},
    };
    for (const Row& row : rows) {
        TStringList list;
        Fields->GetFieldNames(list, row.Format);
        EXPECT_EQ(list.CommaText(), QString::fromLatin1(row.Expected)) << int(row.Format);
    }
    TStringList part;
    Fields->GetFieldNames(part, eflf_short, 1);
    EXPECT_EQ(part.CommaText(), QStringLiteral("SOIL,LEVEL"));
    EXPECT_EQ(Fields->FindFieldLongDynUnits(QStringLiteral("Level [ft]")), level);
    EXPECT_EQ(Fields->FindFieldLongDynUnits(QStringLiteral("Depth [ft]")), nullptr);
}

// One list goes through a chain of edits. Indexes stay stable until DeleteByMissingProperty, so
// index 0 is the A field and index 1 the B field up to there.
TEST_F(FieldDefsTest, EditingOperations)
{
    for (const char* name : {"A.X", "B", "C", "INVZEND"})
        Fields->AddField(QString::fromLatin1(name), QStringLiteral("N"), 4, 0);
    Fields->GetFieldDef(1)->SetField_Type(QStringLiteral("D"));
    Fields->GetFieldDef(2)->SetField_Prp(QStringLiteral("key=1"));
    // The search also matches the part behind the dot: "x" finds "A.X".
    EXPECT_EQ(Fields->FindAnyFieldIndex(QStringLiteral("x")), 0);
    EXPECT_EQ(Fields->SAMPLES_GetBestZEndField(true), 3);

    TStringList selected;
    selected.Add(QStringLiteral("b"));
    auto rest = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    rest->AddField(QStringLiteral("OLD"), QStringLiteral("C"), 4, 0);
    // The fields not named in the selection are copied to rest, which is emptied first, so OLD is
    // gone. Fields keeps its four entries, which the steps below rely on.
    Fields->Split(selected, rest.get());
    TStringList names;
    rest->GetDescriptorList(names);
    EXPECT_EQ(names.CommaText(), QStringLiteral("A.X,C,INVZEND"));
    EXPECT_FALSE(Fields->HasSameFields(rest.get()));

    Fields->SetDateFieldDefToString();
    EXPECT_EQ(Fields->GetFieldDef(1)->Field_Type(), QStringLiteral("C"));
    // The type changes from D to C, but the length of 4 given at creation is kept.
    EXPECT_EQ(Fields->GetFieldDef(1)->Field_Len(), 4);

    Fields->RenameDotFieldNames();
    EXPECT_EQ(Fields->GetFieldName(0), QStringLiteral("A:X"));
    EXPECT_EQ(Fields->FindTableFieldIndex(QStringLiteral("X")), 0);
    Fields->DATTYP_AddDescriptor(QStringLiteral("WAS"));
    EXPECT_EQ(Fields->GetFieldName(1), QStringLiteral("WAS:B"));
    // The descriptor is matched without regard to case. "A:X" has another one in front and must
    // not lose it.
    Fields->DATTYP_CutDescriptor(QStringLiteral("was"));
    EXPECT_EQ(Fields->GetFieldName(1), QStringLiteral("B"));
    EXPECT_EQ(Fields->GetFieldName(0), QStringLiteral("A:X"));

    // C is the one field that was given the "key" property above, so the others are deleted.
    Fields->DeleteByMissingProperty(QStringLiteral("key"));
    names.Clear();
    Fields->GetDescriptorList(names);
    EXPECT_EQ(names.CommaText(), QStringLiteral("C"));

    TImportCols columns;
    TStringList lines;
    // This line alone yields a column. An entry without a key, one that names an unknown field and
    // one without "=" are dropped by Setup.
    lines.Add(QStringLiteral("LONGNAME=c"));
    lines.Add(QStringLiteral("=C"));
    lines.Add(QStringLiteral("NAME=NOSUCH"));
    lines.Add(QStringLiteral("C"));
    columns.Setup(lines, Fields.get());
    ASSERT_EQ(columns.size(), 1);
    EXPECT_EQ(columns.HasLONGNAME(), 0);
}

TEST_F(FieldDefsTest, StringFieldsAndProjectListExtension)
{
    Fields->AddStringFields();
    ASSERT_EQ(Fields->Count(), 255);
    // Field names count from 1 while indexes count from 0, hence FLD255 at index 254.
    EXPECT_EQ(Fields->GetFieldName(254), QStringLiteral("FLD255"));
    EXPECT_EQ(Fields->GetFieldDef(254)->Field_Len(), 254);
    EXPECT_EQ(Fields->GetFieldDef(254)->Field_Cnt(), 0);
    Fields->FreeAll();
    EXPECT_FALSE(Fields->HasExtendPrMgr_QuarnE());
    Fields->ExtendPrMgr_QuarnE();
    EXPECT_TRUE(Fields->HasExtendPrMgr_QuarnE());
    // The counter is 12 at index 3, so the counters of these fields do not follow their position.
    EXPECT_EQ(Fields->GetFieldDef(3)->Field_Cnt(), 12);
    EXPECT_EQ(Fields->GetFieldDef(1)->Field_Len(), 80);
}

} // namespace
} // namespace TK_FieldDefs_test
