/*
 * Checks what a table structure derives from its description and field definitions: depth and
 * layer positions, images, word classes, formatted values and SQL commands. Most tests set the
 * table type and option bits first and then add fields, because many answers depend on the type
 * together with the field position. Dictionary lookups go to fakes that return a fixed answer and
 * record how they were called. Further tests compare saving and loading with copying, which treat
 * the run-time members differently, and follow a structure through the list that holds the
 * database structures.
 */
#include "tables/TK_TableStructure.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexClassStream.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tables/TK_TableStructures.h"
#include "tests/tables/Tables_fixture.h"

#include <QtCore/QBuffer>

#include <functional>

namespace TK_TableStructure_test {
namespace {

class TableStructureTest : public TablesFixture {
protected:
    TKOwned<TKClass_TableStructure> Structure;

    void SetUp() override
    {
        TablesFixture::SetUp();
        Structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    }
    void TearDown() override
    {
        Structure.reset();
        TablesFixture::TearDown();
    }
    // D and F return references into Structure, so they are usable only between SetUp and
    // TearDown.
    TKClass_TableDescription& D() const { return *Structure->Description(); }
    TKClass_FieldDefs& F() const { return *Structure->FieldDefs(); }
    // Both option bits are written on every call, so a table row in a loop does not inherit them
    // from the row before. Other option bits stay as they are.
    void SetType(quint16 type, bool depthNumbered, bool sep1 = false)
    {
        D().SetTab_Type(type);
        D().SetOptionBit(TKClass_TableDescription::OptDepthNumb, depthNumbered);
        D().SetOptionBit(TKClass_TableDescription::OptSEP1Compatible, sep1);
    }
};

TEST_F(TableStructureTest, FieldPositionsByTableType)
{
    // In the field columns, -1 means that the table type has no such field; 0 is a real position,
    // as for InvID of type 1.
    struct Row {
        quint16 Type;
        bool DepthNumb;
        qint32 From, To, LayerID, LayerCnt, InvID;
        TMesPointRegType RegKind;
        qint32 Image;
    };
    // Depth numbering puts two layer fields in front of the depths. Type 2 has only a lower depth,
    // at 2; when numbered, the layer fields take 2 and 3 and the depths follow at 4 and 5. Type 19
    // does the same one position later. Types such as 7 stay at 3 and 4 even with the bit set.
    const Row rows[] = {
        {1, false, -1, -1, -1, -1, 0, mprt_LocReg, 34},   {2, false, -1, 2, -1, -1, -1, mprt_Unknown, 23},
        {2, true, 4, 5, 2, 3, -1, mprt_Unknown, 23},       {3, true, -1, -1, -1, -1, -1, mprt_Unknown, 83},
        {4, false, 2, 3, -1, -1, -1, mprt_Unknown, 83},    {15, false, 2, 3, -1, -1, -1, mprt_Unknown, 83},
        {5, false, 3, 4, -1, -1, -1, mprt_Unknown, 83},    {7, true, 3, 4, -1, -1, -1, mprt_Unknown, 83},
        {6, false, 5, 6, -1, -1, 2, mprt_Unknown, 83},     {8, false, 3, 4, -1, -1, 2, mprt_FilReg, 41},
        {9, false, 3, 4, -1, -1, 2, mprt_PrbReg, 77},      {11, false, -1, 3, -1, -1, -1, mprt_Unknown, 9},
        {16, false, -1, -1, -1, -1, -1, mprt_Unknown, 34}, {19, false, -1, 3, -1, -1, -1, mprt_Unknown, 23},
        {19, true, 5, 6, 3, 4, -1, mprt_Unknown, 23},      {34, false, -1, -1, -1, -1, -1, mprt_Unknown, 132},
        {10, false, -1, -1, -1, -1, -1, mprt_Unknown, 8},  {12, false, -1, -1, -1, -1, -1, mprt_Unknown, 112},
        {22, false, -1, -1, -1, -1, -1, mprt_Unknown, 43}, {33, false, -1, -1, -1, -1, -1, mprt_Unknown, 157},
    };
    for (const Row& row : rows) {
        SetType(row.Type, row.DepthNumb);
        // Names the current row in a failure message, since the checks below share their lines
        // across all rows.
        SCOPED_TRACE(testing::Message() << "type " << row.Type << (row.DepthNumb ? " depth-numbered" : ""));
        EXPECT_EQ(Structure->GetDepthFromFldNr(), row.From);
        EXPECT_EQ(Structure->GetDepthToFldNr(), row.To);
        EXPECT_EQ(Structure->GetDepthLayerIDFld(), row.LayerID);
        EXPECT_EQ(Structure->GetDepthLayerCntFld(), row.LayerCnt);
        EXPECT_EQ(Structure->ShouldCreateINVID(), row.InvID);
        EXPECT_EQ(D().GetInvTypeRegType(), row.RegKind);
        EXPECT_EQ(Structure->ClassImageIndex(), row.Image);
    }
    SetType(16, false);
    // Type 16 has no depth field of its own, as the table above shows. This descriptor, here in
    // lower case, brings in one at position 3.
    D().SetTab_Desc(QStringLiteral("ongrundw"));
    EXPECT_EQ(Structure->GetDepthToFldNr(), 3);
    SetType(34, false);
    EXPECT_TRUE(D().IsEGISClassData());
    EXPECT_TRUE(D().HasClassData());
}

TEST_F(TableStructureTest, ClassImageByDescriptorForOtherTypes)
{
    // No table type is set in this test, so the descriptor alone selects the image. The mixed
    // spellings show that case does not matter.
    const struct {
        const char* Desc;
        qint32 Image;
    } rows[] = {{"locreg", 34}, {"PRBREG", 34}, {"KLQEXEC", 23}, {"AdcLink", 157}, {"MESREG", 132}};
    for (const auto& row : rows) {
        D().SetTab_Desc(QString::fromLatin1(row.Desc));
        EXPECT_EQ(Structure->ClassImageIndex(), row.Image) << row.Desc;
    }
}

TEST_F(TableStructureTest, SEPWordClassesAndCompatibility)
{
    struct Row {
        quint16 Type;
        bool DepthNumb;
        qint32 Field;
        qint32 WordClass;
        bool SEP;   // with flag bit 1
    };
    // The word class depends on the distance from the first described field. Type 2 starts at 3
    // with class 1 and reaches class 5 at field 7; field 8 is class 2, and 9 to 12 lead from 6 to
    // 9. Numbered type 19 is the same pattern moved by five, so 8 gives 1 and 17 gives 9. Class 2
    // is also the answer for positions outside the pattern, so it does not tell whether a field is
    // SEP compatible.
    const Row rows[] = {
        {2, false, 3, 1, true},    {2, false, 5, 3, true},   {2, false, 7, 5, true},    {2, false, 8, 2, true},
        {2, false, 9, 6, true},    {2, false, 12, 9, true},  {2, false, 13, 2, false},  {2, false, -1, 2, true},
        {19, true, 8, 1, true},    {19, true, 12, 5, true},  {19, true, 13, 2, true},   {19, true, 14, 6, true},
        {19, true, 17, 9, true},   {19, true, 18, 2, false}, {19, false, 4, 1, true},   {19, false, 8, 5, true},
        {19, false, 10, 6, true},  {19, false, 13, 9, true}, {19, false, 14, 2, true},  {9, false, 5, 2, false},
        {9, false, -1, 2, false},
    };
    for (const Row& row : rows) {
        SetType(row.Type, row.DepthNumb, true);
        SCOPED_TRACE(testing::Message() << "type " << row.Type << " field " << row.Field);
        EXPECT_EQ(Structure->GetSEPDefWB(row.Field), row.WordClass);
        EXPECT_EQ(Structure->IsSEPCombat(row.Field), row.SEP);
        // The same row without the flag: the position alone must never make a field compatible.
        SetType(row.Type, row.DepthNumb, false);
        EXPECT_FALSE(Structure->IsSEPCombat(row.Field));
    }
}

TEST_F(TableStructureTest, ReadOnlyOptionForGroundwaterTableAndInvestigationType)
{
    // No option bit is set here; the answer comes from the descriptor, in either case of letters.
    // It is worked out at each call, so the next descriptor takes it away again.
    D().SetTab_Desc(QStringLiteral("k1grwaer"));
    EXPECT_TRUE(Structure->HasTableOption(TKClass_TableDescription::OptReadOnly));
    D().SetTab_Desc(QStringLiteral("LOCREG"));
    EXPECT_FALSE(Structure->HasTableOption(TKClass_TableDescription::OptReadOnly));

    D().SetTab_InvestigationType(QStringLiteral("AB"));
    EXPECT_EQ(D().GetInvTypeDesc(), QStringLiteral("???"));
    D().CorrectInvType();
    EXPECT_EQ(D().Tab_InvestigationType(), QStringLiteral("AB?"));
    EXPECT_EQ(D().GetInvTypeDesc(), QStringLiteral("AB?"));
    D().SetTab_InvestigationType(QStringLiteral("ABCD"));
    D().CorrectInvType();
    EXPECT_EQ(D().GetInvTypeDesc(), QStringLiteral("ABC"));

    // The setters say "allow" while the stored bits say "no", so false sets a bit and true clears
    // it. Bit 6 blocks deleting, bit 7 inserting.
    D().SetAllowDeleteRecord(false);
    EXPECT_TRUE(D().GetOptionBit(TKClass_TableDescription::OptNoDeleteRecord));
    D().SetAllowInsertRecord(false);
    // Comparing the whole value also shows that the read-only answer above left no bit behind.
    EXPECT_EQ(D().Tab_Opt(), (1u << 6) | (1u << 7));
    D().SetAllowDeleteRecord(true);
    EXPECT_EQ(D().Tab_Opt(), 1u << 7);
}

TEST_F(TableStructureTest, FormatFieldDataByTypeAndFormat)
{
    FakeDictionaryRegistration dictionaries;
    // The reference points to the fake held by the registration, which has to stay alive for as
    // long as fields are formatted.
    FakeDictionary& soil = dictionaries.Add(QStringLiteral("BODEN"));
    soil.Answer = QStringLiteral("Sand (fine), gravel; K-");
    // Type 2 and the SEP flag go with the field order below: SOIL has to be field 3 to get word
    // class 1 and be reported as compatible.
    SetType(2, false, true);
    F().AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0);
    F().AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0);
    F().AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2);
    // The fake is registered as "BODEN", so the lookup has to ignore case.
    F().AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 40, 0)->SetField_Dic(QStringLiteral("boden"));
    F().AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 40, 0);
    F().AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 10, 3);
    F().AddField(QStringLiteral("DAY"), QStringLiteral("D"), 10, 0);
    F().AddField(QStringLiteral("BLOB"), QStringLiteral("B"), 0, 0);

    // Fixes the arguments that do not vary. The 7 is the language, which the fake reports back in
    // LastLanguage.
    const auto format = [&](const char* field, const QString& data, const char* fmt, TSVO_TransOpts opts = {}) {
        return Structure->FormatFieldData(QString::fromLatin1(field), data, opts, 100.0, 7, QString::fromLatin1(fmt));
    };
    EXPECT_EQ(format("SOIL", QStringLiteral("S,G"), ""), soil.Answer);
    EXPECT_EQ(soil.LastKind, TTranslateTextKind::Klartext);
    EXPECT_EQ(soil.LastOptions, TTranslateOptions(tlo_AppendBlanks));
    EXPECT_EQ(soil.LastLanguage, 7);
    EXPECT_EQ(soil.LastWordClass, 1) << "field 3 of a type-2 table";
    EXPECT_TRUE(soil.LastSEPCompatible);
    // Format K adds an option to the lookup but takes nothing out of the text, although the answer
    // contains a "K".
    EXPECT_EQ(format("SOIL", QStringLiteral("S,G"), "K"), QStringLiteral("Sand (fine), gravel; K-"))
        << "letters of the format are not removed";
    EXPECT_EQ(soil.LastOptions, TTranslateOptions(tlo_AppendBlanks | tlo_OnlyKlarTexte));
    // The r selects the DIN kind. The characters of the format that are not letters are removed
    // from the answer, here both brackets and the comma; the semicolon is not listed and stays.
    EXPECT_EQ(format("SOIL", QStringLiteral("S,G"), "r(,)"), QStringLiteral("Sand fine gravel; K-"));
    EXPECT_EQ(soil.LastKind, TTranslateTextKind::DIN);
    const int calls = soil.Calls;
    EXPECT_EQ(format("SOIL", QStringLiteral("S,G;U"), "C"), QStringLiteral("S, G; U"));
    EXPECT_EQ(soil.Calls, calls) << "format C only spaces the codes";
    // The apostrophes go around the finished text, whether it comes from the dictionary or, as for
    // NOTE, is the data itself.
    EXPECT_EQ(format("SOIL", QStringLiteral("S"), "", to_StringInApostroph), u'\'' + soil.Answer + u'\'');
    EXPECT_EQ(format("NOTE", QStringLiteral("text"), "", to_StringInApostroph), QStringLiteral("'text'"));
    // An unknown field returns its data unchanged, and empty data stays empty instead of being
    // sent through the dictionary.
    EXPECT_EQ(format("NOSUCH", QStringLiteral("x"), "K"), QStringLiteral("x"));
    EXPECT_EQ(format("SOIL", QString(), "K"), QString());

    // The field has three decimals, so the text is padded to 1.500. to_WithOutReformat keeps it as
    // entered, and CUTDEC strips the trailing zeros.
    EXPECT_EQ(format("VALUE", QStringLiteral("1.5"), ""), QStringLiteral("1.500"));
    EXPECT_EQ(format("VALUE", QStringLiteral("1.5"), "", to_WithOutReformat), QStringLiteral("1.5"));
    EXPECT_EQ(format("VALUE", QStringLiteral("1.5000"), "CUTDEC"), QStringLiteral("1.5"));
    // A minus or a "<" marks a value below a limit. B replaces it by the limit times the factor:
    // 0.4 * 0.5 = 0.2, shown with three decimals. Without a readable number, as in "<x", the text
    // stays.
    EXPECT_EQ(format("VALUE", QStringLiteral("-0.4"), "B(0.5)"), QStringLiteral("0.200"));
    EXPECT_EQ(format("VALUE", QStringLiteral("<0.4"), "B(0.5)"), QStringLiteral("0.200"));
    EXPECT_EQ(format("VALUE", QStringLiteral("<x"), "B(0.5)"), QStringLiteral("<x"));
    // Once negative values are allowed, the minus is part of the measurement, so B no longer
    // applies and only the decimals are filled up.
    F().FindFieldDef(QStringLiteral("VALUE"))->SetMesParamNegativeAllowed(true);
    EXPECT_EQ(format("VALUE", QStringLiteral("-0.4"), "B(0.5)"), QStringLiteral("-0.400"));
    // The date becomes a day number counted from 30.12.1899, which makes 05.03.2024 day 45356.
    EXPECT_EQ(format("DAY", QStringLiteral("05.03.2024"), "", to_DateToFloat), QStringLiteral("45356"));
    EXPECT_EQ(format("DAY", QStringLiteral("05.03.2024"), "", to_WithOutReformat), QStringLiteral("05.03.2024"));
    EXPECT_EQ(format("BLOB", QStringLiteral("xyz"), "K"), QStringLiteral("xyz"));
}

TEST_F(TableStructureTest, BreakPercentageOfSignDictionaries)
{
    FakeDictionaryRegistration dictionaries;
    dictionaries.Add(QStringLiteral("A")).BreakProzent = 75;
    dictionaries.Add(QStringLiteral("B")).BreakProzent = 90;
    SetType(2, false);
    F().AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0);
    F().AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0);
    F().AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2);
    TKClass_FieldDef* a = F().AddField(QStringLiteral("S1"), QStringLiteral("C"), 8, 0);
    a->SetField_Dic(QStringLiteral("A"));
    // The sign level is one less than the bit number: bit 2 stands for level 1, bit 4 for level 3.
    a->SetOptionBit(2, true);   // sign level 1
    TKClass_FieldDef* b = F().AddField(QStringLiteral("S2"), QStringLiteral("C"), 8, 0);
    b->SetField_Dic(QStringLiteral("B"));
    b->SetOptionBit(4, true);   // sign level 3
    EXPECT_EQ(Structure->CalcBreakProz(1), 75);
    // No field carries level 2, so the default of 60 is expected.
    EXPECT_EQ(Structure->CalcBreakProz(2), 60);
    EXPECT_EQ(Structure->CalcBreakProz(3), 90);
    // Level 0 gives the larger of the two percentages.
    EXPECT_EQ(Structure->CalcBreakProz(0), 90);
}

TEST_F(TableStructureTest, StreamRoundTripKeepsEveryPropertyButNoRuntimeMember)
{
    D().SetTab_Desc(QStringLiteral("K1SVZ"));
    D().SetTab_Name(QStringLiteral("Schichten \u00E4\u00F6\u00FC"));
    // The highest bit is set here and in the field options below, so storing them as signed or
    // shortened numbers would be noticed.
    D().SetTab_Opt(0x80001103u);
    D().SetTab_Type(2);
    D().SetTab_LanguageID(3);
    D().SetTab_InvestigationType(QStringLiteral("BOH"));
    TKClass_FieldDef* field = F().AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2, 3, 0xFE000201u,
                                           QStringLiteral("Depth $%du$"), QStringLiteral("DIC"), QStringLiteral("G1"),
                                           QStringLiteral("m@.2_ft@.1"), QStringLiteral("3.2"), QStringLiteral("1.5"),
                                           ftFloat);
    field->SetParam_ID(77);
    field->SetField_Dtl(QStringLiteral("0.1"));
    field->SetField_Met(QStringLiteral("M"));
    field->SetField_Lab(QStringLiteral("L1"));
    field->SetField_Com(QStringLiteral("c"));
    // The line break inside the value has to survive the stream unchanged.
    field->SetField_Prp(QStringLiteral("a=1\r\nb=2"));
    // These members and the ftFloat above get values other than their defaults. Otherwise the
    // checks at the end would also pass if the stream did store them.
    field->PhysicalIndex = 4;
    Structure->StructurePhysicalChecked = true;
    Structure->HistoryLastID = 9;

    QByteArray bytes;
    {
        // The buffer writes into bytes, which therefore lives outside the block; leaving the block
        // closes the buffer before the bytes are read again.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Structure->SaveKolvexClassToStream(&buffer);
    }
    // A new object starts with default values, so whatever matches later must have come from the
    // stream.
    auto loaded = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        loaded->LoadKolvexClassFromStream(&buffer);
    }
    // Collects what differs, so that a failed comparison can name it.
    TStringList different;
    EXPECT_FALSE(loaded->Description()->Compare_ClassPropertiesDifferent(Structure->Description(), different))
        << different.Text().toStdString();
    ASSERT_EQ(loaded->FieldDefs()->Count(), 1);
    EXPECT_FALSE(loaded->FieldDefs()->GetFieldDef(0)->Compare_ClassPropertiesDifferent(field, different))
        << different.Text().toStdString();
    EXPECT_EQ(loaded->FieldDefs()->GetFieldDef(0)->Field_Prp(), QStringLiteral("a=1\r\nb=2"));
    EXPECT_EQ(loaded->FieldDefs()->GetFieldDef(0)->PhysicalDataType, ftUnknown) << "run-time members are not stored";
    EXPECT_EQ(loaded->FieldDefs()->GetFieldDef(0)->PhysicalIndex, -1);
    EXPECT_FALSE(loaded->StructurePhysicalChecked);
    EXPECT_EQ(loaded->HistoryLastID, 0u);
}

TEST_F(TableStructureTest, CopiesCarryTheRuntimeMembers)
{
    // Unlike the stream, a copy within the program takes over the run-time members, so each one is
    // set to something other than its default.
    F().AddField(QStringLiteral("A"), QStringLiteral("C"), 10, 0)->PhysicalIndex = 5;
    Structure->ObjectTypeStructureChecked = true;
    Structure->HistoryTableChecked = true;
    Structure->HistoryLastID = 42;
    auto history = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    history->AddField(QStringLiteral("HISID"), QStringLiteral("N"), 10, 0);
    // Ownership passes to the structure; history is not to be used after this line.
    Structure->SetHistoryTableFieldDefs(std::move(history));
    TKOwned<TK_Kolvex> copy = Structure->CreateCopy();
    // CreateCopy returns the base type. The pointer is borrowed, and copy remains the owner.
    auto* structure = static_cast<TKClass_TableStructure*>(copy.get());
    EXPECT_TRUE(structure->ObjectTypeStructureChecked);
    EXPECT_TRUE(structure->HistoryTableChecked);
    EXPECT_EQ(structure->HistoryLastID, 42u);
    ASSERT_NE(structure->HistoryTableFieldDefs(), nullptr);
    // A shared pointer would leave two owners of one list.
    EXPECT_NE(structure->HistoryTableFieldDefs(), Structure->HistoryTableFieldDefs()) << "a copy of its own";
    EXPECT_EQ(structure->HistoryTableFieldDefs()->GetFieldName(0), QStringLiteral("HISID"));
    // No class table fields were set, so the copy has to keep the null pointer instead of creating
    // an empty list.
    EXPECT_EQ(structure->ClassTableFieldDefs(), nullptr);
    EXPECT_EQ(structure->FieldDefs()->GetFieldDef(0)->PhysicalIndex, 5);
    EXPECT_TRUE(structure->ObjectTypeStructureOK(0));
    // The copied flag alone is not enough: the answer also depends on the argument.
    EXPECT_FALSE(structure->ObjectTypeStructureOK(2));
}

TEST_F(TableStructureTest, LocationCommands)
{
    for (const char* name : {"LOCID", "RECID", "DEPTH", "NAME"})
        F().AddField(QString::fromLatin1(name), QStringLiteral("C"), 10, 0);
    // 99 lies beyond the last field index, which simply means that the remaining fields are
    // included.
    TKOwned<TKDO_DF_ExecuteCommand> update =
        Structure->LOCATION_CreateUpdateCmd(QStringLiteral("K1SVZ"), QStringLiteral("LOCID = 3"), 99);
    // Parameters are numbered by field index: RECID is P1, DEPTH P2, NAME P3. The key fields are
    // not in the SET list; RECID moves into the condition next to the one passed in.
    EXPECT_EQ(update->SQLCmd->SQLCmd,
              QStringLiteral("UPDATE K1SVZ SET \r\nDEPTH = :P2,\r\nNAME = :P3\r\n WHERE LOCID = 3 AND (RECID = :P1)"));
    EXPECT_EQ(update->TabDef->Count(), 4);
    TKOwned<TKDO_DF_ExecuteCommand> insert =
        Structure->LOCATION_CreateInsertCmd(QStringLiteral("K1SVZ"), QStringLiteral("P'1"), 2, 17, true);
    // The project id and location id are written as literals, with the apostrophe in P'1 doubled
    // so that it does not end the string. RECID and DEPTH remain parameters under their field
    // index. The last field is 2, which leaves out NAME.
    EXPECT_EQ(insert->SQLCmd->SQLCmd, QStringLiteral("INSERT INTO K1SVZ (\r\nPRJ_ID,\r\nLOCID,\r\nRECID,\r\nDEPTH)\r\n"
                                                     " VALUES (\r\n'P''1',\r\n17,\r\n:P1,\r\n:P2)"));
}

// A name that is no plain name never reaches the statement text: the field named "X=0 /*" would
// comment out the condition and rewrite every row of the table.
TEST_F(TableStructureTest, LocationCommandsRefuseNamesThatAreNoPlainNames)
{
    for (const char* name : {"LOCID", "RECID", "DEPTH", "X=0 /*"})
        F().AddField(QString::fromLatin1(name), QStringLiteral("C"), 10, 0);
    // Turns the error into text that can be compared. If nothing is thrown, "no error" comes back
    // and the comparison fails; exceptions of other types are passed on to the test framework.
    const auto errorOf = [](const std::function<void()>& build) {
        try {
            build();
        } catch (const EKolvexError& e) {
            return e.Errors().join(u'\n');
        }
        return QStringLiteral("no error");
    };
    const QString refused = QStringLiteral("80040E14: X=0 /*");
    // With -1 there is no last field, so the builder reaches the refused name at index 3.
    EXPECT_EQ(errorOf([&] { Structure->LOCATION_CreateUpdateCmd(QStringLiteral("K1SVZ"), QStringLiteral("LOCID = 3"), -1); }),
              refused);
    EXPECT_EQ(errorOf([&] { Structure->LOCATION_CreateInsertCmd(QStringLiteral("K1SVZ"), QStringLiteral("P1"), -1, 17, true); }),
              refused);
    // Up to the last plain field the commands are built; the table name is checked too.
    EXPECT_NO_THROW(Structure->LOCATION_CreateUpdateCmd(QStringLiteral("GEO.K1SVZ"), QStringLiteral("LOCID = 3"), 2));
    // Ending at field 2 keeps the bad field out, so the error can only come from the table name. A
    // dotted name passes, as above, but blanks and "=" do not.
    EXPECT_EQ(errorOf([&] {
                  Structure->LOCATION_CreateUpdateCmd(QStringLiteral("K1SVZ SET DEPTH = 0 --"), QStringLiteral("LOCID = 3"), 2);
              }),
              QStringLiteral("80040E14: K1SVZ SET DEPTH = 0 --"));
}

TEST_F(TableStructureTest, StructureListFindsAddsAndDeletes)
{
    auto list = TK_Kolvex::CreateRoot<TKClass_TableStructures>();
    D().SetTab_Desc(QStringLiteral("LOCREG"));
    D().SetTab_Name(QStringLiteral("Registration"));
    F().AddFieldPrjID();
    F().AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0);
    // The columns as the database reports them: two known to the source structure, plus EXTRA,
    // which only the database has.
    TKOwned<TKDO_DF_TabDef> tabDef(new TKDO_DF_TabDef());
    tabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("PRJ_ID"), u'C', 6, 0, 1, ftString, 0));
    tabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("LOCID"), u'N', 4, 0, 1, ftInteger, 1));
    tabDef->Add(new TKDO_DF_FldEntry(QStringLiteral("EXTRA"), u'C', 20, 0, 0, ftString, 2));
    TKClass_TableStructure* added = list->AddDatabaseStructure(Structure.get(), *tabDef, true);
    ASSERT_NE(added, nullptr);
    // The project id is dropped, LOCID keeps its definition and receives the physical type, and
    // EXTRA is added from the database column.
    ASSERT_EQ(added->FieldDefs()->Count(), 2);
    EXPECT_EQ(added->FieldDefs()->GetFieldName(0), QStringLiteral("LOCID"));
    EXPECT_EQ(added->FieldDefs()->GetFieldName(1), QStringLiteral("EXTRA"));
    EXPECT_EQ(added->FieldDefs()->GetFieldDef(0)->PhysicalDataType, ftInteger);
    EXPECT_EQ(F().Count(), 2) << "the source stays as it was";
    // With false the second call adds nothing and returns the same object, so the count stays at
    // 1.
    EXPECT_EQ(list->AddDatabaseStructure(Structure.get(), *tabDef, false), added) << "an existing one is kept";
    EXPECT_EQ(list->Count(), 1);
    // This search uses the table name, while the flag and delete calls below use the descriptor.
    // Case matters in neither.
    EXPECT_EQ(list->TableStructureByName(QStringLiteral("registration")), added);
    EXPECT_FALSE(list->StructureChecked(QStringLiteral("locreg")));
    EXPECT_TRUE(list->SetStructureFlag(QStringLiteral("locreg")));
    EXPECT_TRUE(list->StructureChecked(QStringLiteral("LOCREG")));
    // The result tells whether a structure was found; an unknown descriptor gives false and does
    // not create an entry.
    EXPECT_FALSE(list->SetStructureFlag(QStringLiteral("NOSUCH")));
    // The pointer added belongs to the entry removed here, so it must not be used past this line.
    list->DeleteTableStructure(QStringLiteral("Locreg"));
    EXPECT_EQ(list->Count(), 0);
}

} // namespace
} // namespace TK_TableStructure_test
