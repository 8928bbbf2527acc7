/*
 * Checks how a Kolvex object builds, lists, rewrites and selects the inventory identifiers of
 * itself and its table records. An identifier such as AB12340007FIL001 is made of the project
 * AB1234, the four-digit object number 0007, the type FIL and the running number 001. Each test
 * starts with a new object holding three filter and three sample records and calls INVID or TRC
 * methods on it. Results are read from returned strings, from filled lists or from field 2 of the
 * records, where the identifier is stored.
 */
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/KolvexObject_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// Holds the object under test and plain pointers to its two tables, which are not to be used once
// TearDown has reset Object.
class ObjectInvidTest : public KolvexObjectFixture {
protected:
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Object = NewTestObject();
        Object->GENDATA_SetLongName(u"Borehole 7"_s);
        Filters = Object->TABLES_CreateObjectTable(u"FILTERS"_s);
        AddInterval(*Filters, u"AB12340007FIL001"_s, u"3.5"_s, u"6"_s, u"F1"_s);
        AddInterval(*Filters, u"AB12340007FIL005"_s, u"7"_s, u"9.25"_s, u"F5"_s);
        // A record without identifier: selections leave it out, and a move must not invent an
        // identifier for it.
        AddInterval(*Filters, QString(), u"10"_s, u"11"_s, u"no id"_s);
        Samples = Object->TABLES_CreateObjectTable(u"SAMPLES"_s);
        AddInterval(*Samples, u"AB12340007PRB001"_s, u"1"_s, u"2"_s, u"S1"_s, u"A"_s);
        AddInterval(*Samples, u"AB12340007PRB002"_s, u"2"_s, u"3"_s, u"S2"_s, u"B"_s);
        // No kind is given here, so this sample shows that an exclusion list also leaves out
        // records without a kind.
        AddInterval(*Samples, u"AB12340007PRB003"_s, u"3"_s, u"4"_s, u"S3"_s);
    }
    void TearDown() override
    {
        Object.reset();
        KolvexObjectFixture::TearDown();
    }
    TKOwned<TKClass_KolvexObject> Object;
    TKClass_Table* Filters = nullptr;
    TKClass_Table* Samples = nullptr;
};

// Copies the texts into a QStringList so that one EXPECT_EQ checks number, order and content; the
// attached objects are not compared.
QStringList entries(const TStringList& list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.Count(); ++i)
        result.append(list.Strings(i));
    return result;
}

TEST_F(ObjectInvidTest, ObjectIdentifierFromProjectNumberAndInventoryType)
{
    EXPECT_EQ(Object->INVID_GetLocationInvType(), u"BOR"_s);
    EXPECT_EQ(Object->INVID_GetBasicInvID(), u"0007BOR000"_s);
    EXPECT_EQ(Object->INVID_GetLocationINVID(), u"AB12340007BOR000"_s);
    EXPECT_EQ(Object->INVID_GetTableInvType(8), u"FIL"_s);
    EXPECT_EQ(Object->INVID_GetTableInvType(6), QString());
    TKOwned<TKClass_KolvexObject> bare = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    EXPECT_EQ(bare->INVID_GetLocationInvType(), u"???"_s);
}

TEST_F(ObjectInvidTest, DisplayNamesAndDataSourcePositions)
{
    struct Case {
        qint32 Type;
        qint32 Position;
        QString Invid;
        QString LongName;
    };
    // Positions count from 1 in tables, so {8, 1} is Filters->GetRecord(0), while the object
    // itself is type 1 at position 0. Position 0 of a table, position 4 of three records and type
    // 2 give empty strings.
    const Case cases[] = {
        {1, 0, u"AB12340007BOR000"_s, u"Borehole 7"_s},
        {8, 1, u"AB12340007FIL001"_s, u"F1 (3.5 - 6)"_s},
        {8, 2, u"AB12340007FIL005"_s, u"F5 (7 - 9.25)"_s},
        {8, 0, QString(), QString()},
        {8, 4, QString(), QString()},
        {9, 3, u"AB12340007PRB003"_s, u"S3 (3 - 4)"_s},
        {2, 1, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type * 100 + c.Position);
        EXPECT_EQ(Object->INVID_GetINVIDByDataSourcePos(c.Type, c.Position), c.Invid);
        EXPECT_EQ(Object->INVID_GetLongNameByDataSourcePos(c.Type, c.Position), c.LongName);
    }
    // An identifier that matches no record here falls back to the long name of the object.
    EXPECT_EQ(Object->INVID_GetLongName(u"AB12340007XXX999"_s), u"Borehole 7"_s);

    TStringList list;
    Object->INVID_GetInvIDList(1, list);
    EXPECT_EQ(entries(list), QStringList{u"Borehole 7\t[AB12340007BOR000]"_s});
    list.Clear();
    // This method numbers its lists differently: 3 asks for the samples, which are type 9 in the
    // calls above. An entry is the long name, a tab and the identifier in brackets.
    Object->INVID_GetInvIDList(3, list);
    EXPECT_EQ(entries(list), (QStringList{u"S1 (1 - 2)\t[AB12340007PRB001]"_s, u"S2 (2 - 3)\t[AB12340007PRB002]"_s,
                                          u"S3 (3 - 4)\t[AB12340007PRB003]"_s}));
    list.Clear();
    Object->INVID_GetInvIDList(7, list);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ObjectInvidTest, MovingTheObjectRebasesItsIntervals)
{
    // Clears the marks left by the filling, so that trst_update further down comes from the move.
    Object->TABLES_ResetUpdateFlags();
    // The first ten characters are exchanged and the rest is kept: AB12340007FIL005 becomes
    // CD56780012FIL005.
    Object->INVID_ChangeINVID(u"CD5678"_s, 12);
    EXPECT_EQ(Object->GetProjectID(), u"CD5678"_s);
    EXPECT_EQ(Object->GetObjectID(), 12u);
    EXPECT_EQ(Object->GetParams()->INVID(), u"CD56780012BOR000"_s);
    EXPECT_EQ(Filters->GetRecord(0)->GetValue(2), u"CD56780012FIL001"_s);
    EXPECT_EQ(Filters->GetRecord(1)->GetValue(2), u"CD56780012FIL005"_s);
    EXPECT_EQ(Filters->GetRecord(1)->RecordState(), trst_update);
    EXPECT_EQ(Filters->GetRecord(2)->GetValue(2), QString());   // empty stays empty
    EXPECT_EQ(Filters->GetRecord(2)->RecordState(), trst_read);
    EXPECT_EQ(Samples->GetRecord(2)->GetValue(2), u"CD56780012PRB003"_s);

    Object->INVID_ChangeINVID(u"EF9012"_s, -1);   // keeps the number
    EXPECT_EQ(Object->GetObjectID(), 12u);
    EXPECT_EQ(Filters->GetRecord(0)->GetValue(2), u"EF90120012FIL001"_s);

    // Changes a single record, counted from 1, and replaces the type as well: position 2 is
    // GetRecord(1), whose EF90120012FIL005 becomes GH34560003XYZ005.
    Object->INVID_ChangeTableINVID(8, 2, u"GH3456"_s, u"XYZ"_s, 3);
    EXPECT_EQ(Filters->GetRecord(1)->GetValue(2), u"GH34560003XYZ005"_s);
}

TEST_F(ObjectInvidTest, LinksAndSingleIdentifiers)
{
    TKClass_Table* links = Object->TABLES_CreateObjectTable(u"LINKS"_s);
    TKClass_Record* link = links->GetTableData()->AppendRecord(1, false);
    link->SetValue(2, u"AB12340007LNK001"_s);
    link->SetValue(3, u"ZZ99990042BOR000"_s);
    links->GetTableData()->AppendRecord(2, false);
    // The two fields are treated differently: field 2 takes the new project and number, field 3
    // takes the project but keeps its number 0042. The record state stays trst_read, unlike after
    // INVID_ChangeINVID.
    Object->INVID_ChangeLinks(u"CD5678"_s, 12);
    EXPECT_EQ(link->GetValue(2), u"CD56780012LNK001"_s);
    EXPECT_EQ(link->GetValue(3), u"CD56780042BOR000"_s);
    EXPECT_EQ(link->RecordState(), trst_read);
    EXPECT_EQ(links->GetRecord(1)->GetValue(2), QString());

    EXPECT_EQ(Object->INVID_ChangeObject(u"ZZ99990001FIL003"_s, u"CD5678"_s, 12), u"CD56780012FIL003"_s);
    // Without project and number the object's own are used, which also shows that
    // INVID_ChangeLinks left the object at AB1234 and 7.
    EXPECT_EQ(Object->INVID_ChangeObject(u"ZZ99990001FIL003"_s), u"AB12340007FIL003"_s);
    TStringList list;
    list.Add(u"ZZ99990001FIL003"_s);
    list.Add(u"ZZ99990001PRB010"_s);
    Object->INVID_ListChangeObject(list, u"CD5678"_s, 3);
    EXPECT_EQ(entries(list), (QStringList{u"CD56780003FIL003"_s, u"CD56780003PRB010"_s}));
}

TEST_F(ObjectInvidTest, SelectionByKindFrameAndCondition)
{
    struct Case {
        const char* Name;
        quint16 Type;
        QString Frame;
        QString Kinds;
        QString KindField;
        bool Exclude;
        QString Selection;
        QStringList Expected;
    };
    // The samples have the kinds A, B and none. Names in a kind list are trimmed, so " A , C"
    // finds A. Kind list and condition must both hold: list A with a condition for B finds
    // nothing.
    const Case cases[] = {
        {"all samples", 9, {}, {}, {}, false, {}, {u"AB12340007PRB001"_s, u"AB12340007PRB002"_s, u"AB12340007PRB003"_s}},
        {"inclusion list", 9, {}, u" A , C"_s, {}, false, {}, {u"AB12340007PRB001"_s}},
        {"exclusion list leaves out the kind and samples without kind", 9, {}, u"A"_s, {}, true, {},
         {u"AB12340007PRB002"_s}},
        {"named kind field", 9, {}, u"B"_s, u"KIND"_s, false, {}, {u"AB12340007PRB002"_s}},
        {"frame", 9, u"AB12340007PRB003"_s, {}, {}, false, {}, {u"AB12340007PRB003"_s}},
        {"condition", 9, {}, {}, {}, false, u"$KIND$ = 'B' or $KIND$ = 'A'"_s,
         {u"AB12340007PRB001"_s, u"AB12340007PRB002"_s}},
        {"condition with a kind list", 9, {}, u"A"_s, {}, false, u"$KIND$ = 'B'"_s, {}},
        {"last record", 9, {}, {}, {}, false, u"%LAST"_s, {u"AB12340007PRB003"_s}},
        {"filters without id are left out", 8, {}, {}, {}, false, {}, {u"AB12340007FIL001"_s, u"AB12340007FIL005"_s}},
        {"object", 1, {}, {}, {}, false, {}, {}},
        {"other types", 2, {}, {}, {}, false, {}, {}},
    };
    Object->GENDATA_PrepareAllHeadRecords();
    // A look-up: a condition neither drops records nor moves the selection marks.
    Samples->GetRecord(1)->RecordSelected = true;
    // Reads the marks anew at each call. As just the middle record is marked, a lost mark and a
    // newly set one both show: a mark moved by %LAST would read false, false, true.
    const auto marks = [&] {
        QList<bool> result;
        for (qsizetype i = 0; i < Samples->GetRecordCount(); ++i)
            result.append(Samples->GetRecord(i)->RecordSelected);
        return result;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList list;
        Object->INVID_PrepareINVIDs(c.Type, c.Frame, c.Kinds, c.KindField, c.Exclude, c.Selection, list);
        QStringList expected = c.Expected;
        // The table leaves this expectation empty for the object; its identifier is filled in
        // here.
        if (c.Type == 1)
            expected = {u"AB12340007BOR000"_s};
        EXPECT_EQ(entries(list), expected);
        EXPECT_EQ(marks(), (QList<bool>{false, true, false}));
    }
    TStringList failed;
    // An unknown field in the condition throws, and the marks must be unchanged on that way out
    // too.
    EXPECT_THROW(Object->INVID_PrepareINVIDs(9, QString(), QString(), QString(), false, u"$NOPE$ = 1"_s, failed),
                 EKolvexError);
    EXPECT_EQ(marks(), (QList<bool>{false, true, false}));
    TStringList list;
    Object->INVID_PrepareINVIDs(9, list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Objects(1), Samples->GetRecord(1));

    // The object by the kind in its general data.
    Object->GENDATA_SetFieldContent(u"KIND"_s, u"BH"_s, true, false);
    list.Clear();
    // With Exclude set the object is dropped because its kind BH is in the list; the same list
    // without Exclude keeps it.
    Object->INVID_PrepareINVIDs(1, QString(), u"BH,XX"_s, u"KIND"_s, true, QString(), list);
    EXPECT_EQ(list.Count(), 0);
    Object->INVID_PrepareINVIDs(1, QString(), u"BH,XX"_s, u"KIND"_s, false, QString(), list);
    EXPECT_EQ(entries(list), QStringList{u"AB12340007BOR000"_s});
    list.Clear();
    Object->INVID_PrepareINVIDs(1, u"AB12340007BOR001"_s, QString(), QString(), false, QString(), list);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ObjectInvidTest, TranslationNumbersOfTables)
{
    // The fixture gives each table its table type as language number.
    EXPECT_EQ(Object->TRC_GetMainDrvNumb(), 1);
    EXPECT_EQ(Object->TRC_GetPRBDrvNumb(), 9);
    EXPECT_EQ(Object->TRC_GetDrvNumb(u"LINKS"_s), 12);
    // An unknown table name falls back to the main number 1.
    EXPECT_EQ(Object->TRC_GetDrvNumb(u"NOSUCH"_s), 1);
    EXPECT_EQ(Object->TRC_GetASBDrvNumb(), 1);   // no well design table: the main number
}

} // namespace
