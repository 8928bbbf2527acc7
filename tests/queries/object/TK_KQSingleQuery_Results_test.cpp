// Map-layer and frame results of a single query over a small project database: locations with
// co-ordinates and the data type ABC with records of two measuring points.
#include "queries/object/TK_KQSingleQuery.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace TK_KQSingleQuery_Results_test {
namespace {

// The first ten characters match the start of the id of location B1, and those of kPointB the
// start of B2's id.
const QString kPointA = u"P00001000100A001"_s;
const QString kPointB = u"P00001000200A001"_s;

class KQResultsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        // Installed before the base fixture sets up the project, and removed after the base has
        // torn it down.
        InstallObjectTypeServices();
        ProjectFixture::SetUp();
        // A skip or fatal failure in the base method merely returns from that method, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        TKClass_FieldDefs* params = Db().DatabaseINV()
                                        .GetDataTypes()
                                        ->AddDataType(u"ABC"_s, u"Small"_s, 0)
                                        ->GetMeasurementParameterGroups()
                                        ->AddGroup(u"P1"_s, u"Values"_s, 0)
                                        ->GetParamDefs();
        // VAL1 and NOTE are the fields the data type knows. The table created below also has
        // VAL1_X, which has no definition here; the column tests use that difference.
        params->AddField(u"VAL1"_s, u"N"_s, 8, 2, 1, 0, u"Value"_s)->SetField_Grp(u"P1"_s);
        params->AddField(u"NOTE"_s, u"C"_s, 20, 0, 2, 0, u"Note"_s)->SetField_Grp(u"P1"_s);
        Prepare();
        if (HasFatalFailure())
            return;
        // The two locations differ in number and co-ordinates, so a wrong row shows up in the
        // compared values.
        AddObject(u"P00001"_s, 1, u"BOHRUNG"_s, u"P000010001XXXXXX"_s, u"B1"_s, 0, 100.5, 200.25);
        AddObject(u"P00001"_s, 2, u"BOHRUNG"_s, u"P000010002XXXXXX"_s, u"B2"_s, 0, 110, 210);
        Run(u"CREATE TABLE %1 (INVID VARCHAR(16), VAL1 NUMERIC(8,2), NOTE VARCHAR(20), VAL1_X NUMERIC(8,2))"_s.arg(
            T(u"MES_ABCTAB01"_s)));
        // The values for point A are stored as 1, 5, 3, out of order on purpose of the comparison:
        // a result sorted by VAL1 differs from one in stored order. With the row of point B the
        // table holds four.
        for (const auto& [id, value, note] : {std::tuple{kPointA, 1, "low"}, std::tuple{kPointA, 5, "high"},
                                              std::tuple{kPointA, 3, "mid"}, std::tuple{kPointB, 7, "other"}})
            Run(u"INSERT INTO %1 (INVID, VAL1, NOTE) VALUES ('%2', %3, '%4')"_s.arg(T(u"MES_ABCTAB01"_s), id)
                    .arg(value)
                    .arg(QString::fromLatin1(note)));
    }
    void TearDown() override
    {
        ProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    // A frame query of a graphic (no object query) over the measurement table.
    TKOwned<TKClass_KQSingleQuery> MesFrameQuery()
    {
        // Created as a root, so it has no object query above it, and the caller owns it.
        TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
        query->SetQueryType(kqsqt_UserTemplate);
        query->GetTables()->AddTable(Plain(u"MES_ABCTAB01"_s));
        query->GetTemplateDef()->GetTemplateJoin()->SetFrom(Plain(u"MES_ABCTAB01"_s));
        // This field is what an object's id is compared with when the frame statement gets its
        // WHERE term.
        query->GetTemplateDef()->GetTemplateDestFields()->SetDestINVIDField(Plain(u"MES_ABCTAB01"_s) + u".INVID"_s);
        return query;
    }
    // A frame query over the location register, bound by project id and number.
    TKOwned<TKClass_KQSingleQuery> LocFrameQuery()
    {
        TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
        query->SetQueryType(kqsqt_UserTemplate);
        const QString reg = Plain(u"LOC_LOCREG"_s);
        query->GetTables()->AddTable(reg);
        query->GetTemplateDef()->GetTemplateJoin()->SetFrom(reg);
        TKClass_KQTemplateDestFields* dest = query->GetTemplateDef()->GetTemplateDestFields();
        // With both the project id and the number field set, a location is found by these two; the
        // INVID field serves measuring points, and locations once the number field is emptied.
        dest->SetDestPRJIDField(reg + u".PRJ_ID"_s);
        dest->SetDestLOCIDField(reg + u".LOCID"_s);
        dest->SetDestINVIDField(reg + u".INVID"_s);
        return query;
    }
    static QStringList Names(const TKClass_Table& Table)
    {
        QStringList names;
        for (qsizetype i = 0; i < Table.GetFieldDefs()->Count(); ++i)
            names << Table.GetFieldDefs()->GetFieldDef(i)->Field_Name();
        return names;
    }
    // Returns one column as text, addressed by position, so the position must follow the field
    // order of the statement.
    static QStringList Column(const TKClass_Table& Table, qint32 Field)
    {
        QStringList values;
        for (qsizetype r = 0; r < Table.GetRecordCount(); ++r)
            values << Table.GetRecordFieldData(r, Field);
        return values;
    }
    // The statements read since the trace was restarted.
    int Reads() const { return TraceCount(u"BEGIN:READCMDSET"_s); }
};

// ---- Frame results

TEST_P(KQResultsTest, FrameResultsAreReadOncePerObjectTypeAndId)
{
    ASSERT_FALSE(HasFatalFailure());
    TKOwned<TKClass_KQSingleQuery> query = MesFrameQuery();
    // Cuts off the statements of the set-up, so that Reads counts from here.
    RestartTrace();
    TLoadedSingleQueryResult* a =
        query->ActFrameResultNeeded(Db(), tmofot_mespoint, kPointA, u"ABC.VAL1, ABC.NOTE, ABC.NOPE, NOTABLE"_s, false);
    ASSERT_NE(a, nullptr);
    const QString table = Plain(u"MES_ABCTAB01"_s);
    // ABC.NOPE and NOTABLE are dropped without an error; the data type code ABC is replaced by its
    // table name.
    EXPECT_EQ(query->LastFrameSQL, u"SELECT %1.VAL1,%1.NOTE FROM %1 WHERE (%1.INVID = '%2')"_s.arg(table, kPointA));
    // The columns carry the data type's definitions under "<code>:<field>".
    const TKClass_Table& rows = *a->ResultTable;
    EXPECT_EQ(Names(rows), (QStringList{u"ABC:VAL1"_s, u"ABC:NOTE"_s}));
    EXPECT_EQ(rows.GetFieldDefs()->GetFieldDef(0)->Field_Long(), u"Value"_s);
    EXPECT_EQ(Column(rows, 1), (QStringList{u"low"_s, u"high"_s, u"mid"_s}));
    EXPECT_EQ(Reads(), 2) << "the structure, then the rows";
    // The structure is read with a condition that is never true, so that statement brings column
    // definitions and no rows.
    EXPECT_EQ(TraceCount(u"WHERE 1=2"_s), 1);

    // The same object again: the cache, nothing read.
    EXPECT_EQ(query->ActFrameResultNeeded(Db(), tmofot_mespoint, kPointA, u"ABC.VAL1"_s, false), a);
    // The second call even asked for fewer fields and still got the same entry: the field list is
    // not part of the cache key.
    EXPECT_EQ(Reads(), 2);
    // The same id as a location is another entry.
    TLoadedSingleQueryResult* asLocation = query->ActFrameResultNeeded(Db(), tmofot_location, kPointA, {}, false);
    ASSERT_NE(asLocation, nullptr);
    EXPECT_NE(asLocation, a);
    EXPECT_EQ(query->LoadedResults.Count(), 2);
    // A lower-case id must not find the entry, although names of tables and data types are matched
    // without case elsewhere in these tests.
    EXPECT_EQ(query->LoadedResults.FindResult(tmofot_mespoint, kPointA.toLower()), nullptr) << "ids compared exactly";

    // An object without id reads everything; ClearEmptyINVIDResults drops it only.
    TLoadedSingleQueryResult* all = query->ActFrameResultNeeded(Db(), tmofot_mespoint, QString(), u"ABC.NOTE"_s, true);
    ASSERT_NE(all, nullptr);
    // Four rows, from both points: an empty id adds no restriction on INVID.
    EXPECT_EQ(all->ResultTable->GetRecordCount(), 4);
    // The last argument, true in this call, asks for DISTINCT.
    EXPECT_TRUE(query->LastFrameSQL.startsWith(u"SELECT DISTINCT "_s));
    query->LoadedResults.ClearEmptyINVIDResults();
    EXPECT_EQ(query->LoadedResults.Count(), 2);
    EXPECT_EQ(query->LoadedResults.FindResult(tmofot_mespoint, QString()), nullptr);
    // From here on a and asLocation must not be used, since their entries have left the cache.
    query->ClearLoadedResults();
    EXPECT_EQ(query->LoadedResults.Count(), 0);
    query->ActFrameResultNeeded(Db(), tmofot_mespoint, kPointA, u"ABC.VAL1"_s, false);
    // Four loads of two reads each: point A, the same id as a location, the empty id, and point A
    // again after clearing, 4 * 2 = 8.
    EXPECT_EQ(Reads(), 8) << "read again after the cache was cleared";

    // Model queries give no frame result.
    query->SetQueryType(kqsqt_DefaultJoin);
    // kPointB has not been loaded before, so the null pointer does not come from the cache but
    // from the query type.
    EXPECT_EQ(query->ActFrameResultNeeded(Db(), tmofot_mespoint, kPointB, {}, false), nullptr);
}

// A load that breaks off must not leave a half-filled entry behind, or the next call for the same
// object would take it from the cache as a valid result.
TEST_P(KQResultsTest, AFailedReadLeavesNoEntryAndPassesTheErrorOn)
{
    ASSERT_FALSE(HasFatalFailure());
    TKOwned<TKClass_KQSingleQuery> query = MesFrameQuery();
    // The query still lists the real table, so its fields can be resolved; the missing name in
    // FROM makes the read itself fail.
    query->GetTemplateDef()->GetTemplateJoin()->SetFrom(u"NOSUCHTABLE"_s);
    EXPECT_ANY_THROW(query->ActFrameResultNeeded(Db(), tmofot_mespoint, kPointA, u"ABC.VAL1"_s, false));
    EXPECT_EQ(query->LoadedResults.Count(), 0);
    // An alternative SQL that is no SELECT fails the same way.
    query->SetQueryType(kqsqt_UserSQL);
    query->GetUserSQL()->SetSQL(u"DELETE FROM "_s + Plain(u"MES_ABCTAB01"_s));
    // Here the error type is fixed, while the failed read above accepts any exception.
    EXPECT_THROW(query->ActFrameResultNeeded(Db(), tmofot_mespoint, kPointA, {}, false), EKolvexError);
    EXPECT_EQ(query->LoadedResults.Count(), 0);
    // The row count shows that the DELETE was refused before it reached the database.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + T(u"MES_ABCTAB01"_s)).toInt(), 4);
}

TEST_P(KQResultsTest, AlternativeSQLTakesTheFrameObjectAndRenamesDottedColumns)
{
    ASSERT_FALSE(HasFatalFailure());
    TKOwned<TKClass_KQSingleQuery> query = MesFrameQuery();
    query->SetQueryType(kqsqt_UserSQL);
    // $INVID$ is replaced by the id of the frame object inside the quotes already written in the
    // statement. The alias "A.B" provides the dotted column name.
    query->GetUserSQL()->SetSQL(u"SELECT VAL1 AS \"A.B\", NOTE FROM %1 WHERE INVID = '$INVID$' ORDER BY VAL1"_s.arg(
        Plain(u"MES_ABCTAB01"_s)));
    TLoadedSingleQueryResult* result = query->ActFrameResultNeeded(Db(), tmofot_mespoint, kPointA, {}, false);
    ASSERT_NE(result, nullptr);
    // The dot separates table and field in column names, so it may not survive inside one. The
    // test fixes its absence, not what takes its place.
    EXPECT_EQ(Names(*result->ResultTable).value(0).contains(u'.'), false);
    // The ORDER BY of the statement is kept: values 1, 3, 5 give low, mid, high.
    EXPECT_EQ(Column(*result->ResultTable, 1), (QStringList{u"low"_s, u"mid"_s, u"high"_s}));
    // A quote in the id stays inside the literal.
    TLoadedSingleQueryResult* quoted = query->ActFrameResultNeeded(Db(), tmofot_mespoint, u"P0' OR 'a'='a"_s, {}, false);
    ASSERT_NE(quoted, nullptr);
    // Taken unquoted, this id would make the condition true for all four rows; with its quotes
    // doubled it is an id nobody has.
    EXPECT_EQ(quoted->ResultTable->GetRecordCount(), 0);
}

TEST_P(KQResultsTest, ObjectIdsEnterTheFrameTermQuoted)
{
    ASSERT_FALSE(HasFatalFailure());
    const QString reg = Plain(u"LOC_LOCREG"_s);
    const struct {
        const char* Name;
        TKQResultObjectType Type;
        // A location id is split by position: six characters of project id, then four of number.
        // "P000010002XXXXXX" gives P00001 and 0002, hence LOCID = 2. When the number part is
        // missing or not numeric, the term becomes (1=2) and no row is found.
        const char* ID;
        const char* Term;   // the WHERE text
        int Rows;
    } rows[] = {
        {"location by project id and number", tmofot_location, "P000010002XXXXXX",
         "(%1.PRJ_ID = 'P00001') AND (%1.LOCID = 2)", 1},
        {"number with letters selects nothing", tmofot_location, "P00001AB12XXXXXX", "(1=2)", 0},
        {"short id selects nothing", tmofot_location, "P00001", "(1=2)", 0},
        {"quote in a project id", tmofot_location, "P0'01'0001", "(%1.PRJ_ID = 'P0''01''') AND (%1.LOCID = 1)", 0},
        {"measuring point by its id", tmofot_mespoint, "P000010001XXXXXX", "(%1.INVID = 'P000010001XXXXXX')", 1},
        {"quote in a measuring-point id", tmofot_mespoint, "x' OR '1'='1", "(%1.INVID = 'x'' OR ''1''=''1')", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new query for each row keeps LastFrameSQL and the cache free of the rows before.
        TKOwned<TKClass_KQSingleQuery> query = LocFrameQuery();
        TLoadedSingleQueryResult* result =
            query->ActFrameResultNeeded(Db(), row.Type, QString::fromUtf8(row.ID), reg + u".XCOORD"_s, false);
        ASSERT_NE(result, nullptr);
        // The whole statement is compared, so an extra condition or a missing quote fails the row
        // even if the number of records happens to agree.
        EXPECT_EQ(query->LastFrameSQL,
                  u"SELECT %1.XCOORD FROM %1 WHERE "_s.arg(reg) + QString::fromUtf8(row.Term).arg(reg));
        EXPECT_EQ(result->ResultTable->GetRecordCount(), row.Rows);
        EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + T(u"LOC_LOCREG"_s)).toInt(), 2);
    }
    // Without project-id and number fields a location goes by its id too.
    TKOwned<TKClass_KQSingleQuery> query = LocFrameQuery();
    // Emptying one of the two fields is enough to switch a location to the comparison by INVID.
    query->GetTemplateDef()->GetTemplateDestFields()->SetDestLOCIDField(QString());
    query->ActFrameResultNeeded(Db(), tmofot_location, u"P000010001XXXXXX"_s, reg + u".XCOORD"_s, false);
    EXPECT_TRUE(query->LastFrameSQL.endsWith(u"WHERE (%1.INVID = 'P000010001XXXXXX')"_s.arg(reg)));
}

TEST_P(KQResultsTest, FieldListFallsBackToTheFirstFieldOrEverything)
{
    ASSERT_FALSE(HasFatalFailure());
    const QString reg = Plain(u"LOC_LOCREG"_s);
    TKOwned<TKClass_KQSingleQuery> query = LocFrameQuery();
    QString fields;
    QString order;
    // Unknown fields, a table not in the query, a name without table: the first field.
    query->PrepareActFrameFieldListAndOrder(Db(), u"LOCREG.XCOORD, %1.NOPE, XCOORD"_s.arg(reg), fields, order);
    // The structure is fetched to learn the register's first field, so the test does not fix that
    // field's name.
    TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    QString code;
    ASSERT_TRUE(query->GetQueryTableStructure(reg, &Db(), *structure, code));
    EXPECT_EQ(fields, reg + u'.' + structure->FieldDefs()->GetFieldDef(0)->Field_Name());
    // The query has no order fields, so the order text stays empty.
    EXPECT_EQ(order, QString());
    // An unresolvable first table: everything.
    TKOwned<TKClass_KQSingleQuery> unknown = LocFrameQuery();
    unknown->GetTables()->AddTable(u"NOSUCH"_s);
    // AddTable appends, so the unknown table is moved to the front; the fallback looks at the
    // first table, not at the first one it can resolve.
    unknown->GetTables()->Exchange(0, 1);
    unknown->PrepareActFrameFieldListAndOrder(Db(), u"NOSUCH.A"_s, fields, order);
    EXPECT_EQ(fields, u"*"_s);
    // A measurement data type by its code; the ORDER BY fields join in.
    TKOwned<TKClass_KQSingleQuery> mes = MesFrameQuery();
    // VAL1 is ordered by but not asked for below, and is expected in the field list after NOTE.
    mes->GetOrders()->AddOrder(Plain(u"MES_ABCTAB01"_s) + u".VAL1"_s);
    // The data type code is written in lower case here and is still found.
    mes->PrepareActFrameFieldListAndOrder(Db(), u"abc.NOTE"_s, fields, order);
    EXPECT_EQ(fields, u"%1.NOTE,%1.VAL1"_s.arg(Plain(u"MES_ABCTAB01"_s)));
    EXPECT_TRUE(order.contains(u"VAL1"_s)) << order.toStdString();
    // An alternative SQL has neither.
    mes->SetQueryType(kqsqt_UserSQL);
    mes->PrepareActFrameFieldListAndOrder(Db(), u"abc.NOTE"_s, fields, order);
    // Both variables still held text from the call before, so this also shows that they are
    // emptied and not left as they were.
    EXPECT_TRUE(fields.isEmpty() && order.isEmpty());
}

TEST_P(KQResultsTest, ElementCopiesApplyPreSelectionAndTableSelection)
{
    ASSERT_FALSE(HasFatalFailure());
    TKOwned<TKClass_KQSingleQuery> query = MesFrameQuery();
    // Fills the cache entry for the empty id. GetActFrameResult reads nothing itself, so the
    // copies below depend on this call.
    ASSERT_NE(query->ActFrameResultNeeded(Db(), tmofot_mespoint, QString(), u"ABC.VAL1,ABC.NOTE"_s, false), nullptr);
    TKOwned<TKClass_PreSelection> selection = TK_Kolvex::CreateRoot<TKClass_PreSelection>();
    // Macros name a column by its "<code>:<field>" title between dollar signs. Both selectors must
    // hold: VAL1 > 2 keeps high, mid and other, and NOTE LIKE '%i%' then drops other.
    selection->Selectors()->AddSelector()->SetExpressionMacro(u"$ABC:VAL1$ > 2"_s);
    selection->Selectors()->AddSelector()->SetExpressionMacro(u"$ABC:NOTE$ LIKE '%i%'"_s);
    TKOwned<TKClass_Table> copy = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The foreign column and record check that a copy replaces what the target table held. The
    // loop reuses the same table, so the check repeats with each row.
    copy->GetFieldDefs()->AddField(u"STALE"_s, u"C"_s, 10, 0);
    copy->AppendRecord();
    const struct {
        const char* Name;
        bool WithSelection;
        // Applied on top of the selectors: of high (5) and mid (3), "< 4" leaves mid. A text that
        // cannot be evaluated counts as no selection, so the selectors' result stays.
        const char* TableSelection;
        QStringList Notes;
    } rows[] = {
        {"no selection", false, "", {u"low"_s, u"high"_s, u"mid"_s, u"other"_s}},
        {"two selectors", true, "", {u"high"_s, u"mid"_s}},
        {"selectors and a table selection", true, "$ABC:VAL1$ < 4", {u"mid"_s}},
        {"a failing table selection is passed over", true, "$NOFIELD$ ((", {u"high"_s, u"mid"_s}},
        {"a single-character joker", false, "$ABC:NOTE$ LIKE 'l_w'", {u"low"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        query->GetActFrameResult(tmofot_mespoint, QString(), row.WithSelection ? selection.get() : nullptr,
                                 QString::fromUtf8(row.TableSelection), {}, *copy);
        EXPECT_EQ(Names(*copy), (QStringList{u"ABC:VAL1"_s, u"ABC:NOTE"_s}));
        EXPECT_EQ(Column(*copy, 1), row.Notes);
    }
    // The cache keeps every row.
    EXPECT_EQ(query->LoadedResults.FindResult(tmofot_mespoint, QString())->ResultTable->GetRecordCount(), 4);
    // Without a cached result the copy is empty.
    query->GetActFrameResult(tmofot_mespoint, kPointB, nullptr, QString(), {}, *copy);
    // Point B has not been loaded, so even the columns are gone, not only the records.
    EXPECT_EQ(copy->GetFieldDefs()->Count(), 0);
    EXPECT_EQ(copy->GetRecordCount(), 0);
    // Interpretation writes a measured value below the detection limit as "<".
    Run(u"INSERT INTO %1 (INVID, VAL1, NOTE) VALUES ('%2', -2, 'limit')"_s.arg(T(u"MES_ABCTAB01"_s), kPointB));
    // First load of point B, made after the insert. Had the point been loaded earlier, the cache
    // would return the result without the new row.
    ASSERT_NE(query->ActFrameResultNeeded(Db(), tmofot_mespoint, kPointB, u"ABC.VAL1,ABC.NOTE"_s, false), nullptr);
    // Point B also has the row "other", so the selection singles out the new one.
    query->GetActFrameResult(tmofot_mespoint, kPointB, nullptr, u"$ABC:NOTE$ = 'limit'"_s, {}, *copy);
    ASSERT_EQ(copy->GetRecordCount(), 1);
    EXPECT_EQ(copy->GetRecordFieldData(0, 0).toDouble(), -2.0);
    // Same cached row, different option: -2 is the stored form and becomes "<2" in the copy only
    // when interpretation is asked for.
    query->GetActFrameResult(tmofot_mespoint, kPointB, nullptr, u"$ABC:NOTE$ = 'limit'"_s, tsvo_DoInterpret, *copy);
    ASSERT_EQ(copy->GetRecordCount(), 1);
    EXPECT_EQ(copy->GetRecordFieldData(0, 0), u"<2"_s);
    // The structure only, appended.
    TKOwned<TKClass_Table> structure = TK_Kolvex::CreateRoot<TKClass_Table>();
    structure->GetFieldDefs()->AddField(u"OWN"_s, u"C"_s, 10, 0);
    // Unlike the copies above, this call keeps the column already in the target and adds its own
    // behind it, without records.
    query->AddActResultStructure(tmofot_mespoint, QString(), *structure);
    EXPECT_EQ(Names(*structure), (QStringList{u"OWN"_s, u"ABC:VAL1"_s, u"ABC:NOTE"_s}));
    EXPECT_EQ(structure->GetRecordCount(), 0);
}

// ---- Column definitions

TEST_P(KQResultsTest, ColumnsFindTheirDefinitions)
{
    ASSERT_FALSE(HasFatalFailure());
    const QString mes = Plain(u"MES_ABCTAB01"_s);
    const QString reg = Plain(u"LOC_LOCREG"_s);
    // In Select and FieldList %1 is the location register and %2 the measurement table. With an
    // empty FieldList the call gets no field names from the caller.
    const struct {
        const char* Name;
        QStringList Tables;
        const char* Select;
        const char* FieldList;
        // Put between prefix and field name. The prefix is the code for a measurement table (ABC)
        // and the table name for the register.
        QChar Separator;
        // VAL1_3 counts as a repeat of VAL1 and takes its definition, whereas VAL1_X exists in the
        // table under that name and so keeps it, without a prefix.
        QStringList Expected;
    } rows[] = {
        {"dotted names, the table's own", {reg, mes}, "%2.VAL1, %1.XCOORD", "%2.VAL1,%1.XCOORD", u'.',
         {u"ABC.VAL1"_s, reg + u".XCOORD"_s}},
        {"a dotted name of another table is passed over", {reg}, "%1.XCOORD", "OTHER.XCOORD", u'.',
         {u"OTHER.XCOORD"_s}},
        {"positions from the auxiliary list", {mes}, "INVID, VAL1, NOTE", "", u':',
         {u"ABC:INVID"_s, u"ABC:VAL1"_s, u"ABC:NOTE"_s}},
        {"a repeated column", {mes}, "VAL1, VAL1 AS VAL1_3", "", u':', {u"ABC:VAL1"_s, u"ABC:VAL1"_s}},
        {"a real column wins over the repeat rule", {mes}, "VAL1_X", "VAL1_X", u':', {u"VAL1_X"_s}},
        {"unknown columns keep their names", {u"NOSUCH"_s, mes}, "VAL1 AS NEWNAME", "", u':', {u"NEWNAME"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
        query->SetQueryType(kqsqt_UserTemplate);
        for (const QString& table : row.Tables)
            query->GetTables()->AddTable(table);
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        // Built from the two existing tables only. NOSUCH is in the query's table list but must
        // stay out of FROM, or the statement itself would fail. Joining without a condition does
        // no harm, as no rows are read.
        const QString from = row.Tables.contains(mes) && row.Tables.contains(reg)
                                 ? reg + u", "_s + mes
                                 : (row.Tables.contains(reg) ? reg : mes);
        // Restarted for each row, so that exactly one structure statement is counted per call.
        RestartTrace();
        query->ReadGoodTableStructure(Db(), *table,
                                      u"SELECT "_s + QString::fromUtf8(row.Select).arg(reg, mes) + u" FROM "_s + from,
                                      QString::fromUtf8(row.FieldList).arg(reg, mes), row.Separator);
        EXPECT_EQ(Names(*table), row.Expected);
        EXPECT_EQ(table->GetRecordCount(), 0);
        EXPECT_EQ(TraceCount(u" WHERE 1=2"_s), 1);
    }
}

TEST_P(KQResultsTest, ColumnTakesTypeOptionsAndNegativeValues)
{
    ASSERT_FALSE(HasFatalFailure());
    // A structure of the database whose date field is a timestamp.
    Run(u"CREATE TABLE %1 (STAMP DATE, AMOUNT NUMERIC(8,2))"_s.arg(T(u"MES_XYZTAB01"_s)));
    TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    query->SetQueryType(kqsqt_UserTemplate);
    // Order matters further down: this table is resolved first, and its structure is then taken
    // from the front of the kept ones.
    query->GetTables()->AddTable(Plain(u"MES_XYZTAB01"_s));
    query->GetTables()->AddTable(Plain(u"MES_ABCTAB01"_s));
    TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    QString code;
    ASSERT_TRUE(query->GetQueryTableStructure(Plain(u"MES_XYZTAB01"_s), &Db(), *structure, code));
    // The second request uses a new, empty object, so its content has to be supplied again by the
    // query.
    structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    ASSERT_TRUE(query->GetQueryTableStructure(Plain(u"MES_XYZTAB01"_s), &Db(), *structure, code));
    // The kept structure is the one the columns take.
    TKClass_TableStructure* kept = query->ExternalTableStrucs().front().get();
    TKClass_FieldDef* stamp = kept->FieldDefs()->FindFieldDef(u"STAMP"_s);
    ASSERT_NE(stamp, nullptr);
    // The kept structure is changed in place to values the database table does not have. If they
    // turn up in the column, the definition came from the kept structure and not from a new read.
    stamp->SetField_Type(u"S"_s);
    stamp->SetField_Long(u"Taken"_s);
    stamp->SetField_Opt(1u << TKClass_FieldDef::OptIsRequired);

    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The columns start with plain names and other types, as a result table has them before its
    // definitions are assigned.
    table->GetFieldDefs()->AddField(u"STAMP"_s, u"D"_s, 8, 0);
    table->GetFieldDefs()->AddField(u"VAL1"_s, u"N"_s, 8, 2);
    query->MakeGoodTableStructure(Db(), *table, QString(), u'.');
    // MES_XYZTAB01 belongs to no data type and appears with its table name, while the fields of
    // ABC appear with the code.
    ASSERT_EQ(Names(*table), (QStringList{Plain(u"MES_XYZTAB01"_s) + u".STAMP"_s, u"ABC.VAL1"_s}));
    const TKClass_FieldDef* first = table->GetFieldDefs()->GetFieldDef(0);
    EXPECT_EQ(first->Field_Type(), u"S"_s);
    // Length 20 and 10 decimals replace the 8 and 0 given above, following the change of type from
    // D to S.
    EXPECT_EQ(first->Field_Len(), 20);
    EXPECT_EQ(first->Field_Dec(), 10);
    EXPECT_EQ(first->Field_Long(), u"Taken"_s);
    EXPECT_TRUE(first->Field_Opt() & (1u << TKClass_FieldDef::OptIsRequired));
    EXPECT_TRUE(first->Field_Opt() & (1u << TKClass_FieldDef::OptMesParamNegativeAllowed))
        << "a table of the database allows negative values";
    const TKClass_FieldDef* second = table->GetFieldDefs()->GetFieldDef(1);
    EXPECT_FALSE(second->Field_Opt() & (1u << TKClass_FieldDef::OptMesParamNegativeAllowed))
        << "a measurement parameter keeps its own setting";
    EXPECT_EQ(second->Field_Long(), u"Value"_s);
}

// ---- Map layer

class KQMapLayerTest : public KQResultsTest {
protected:
    void SetUp() override
    {
        KQResultsTest::SetUp();
        // Checked again, because the early return in the base method does not end this one.
        if (IsSkipped() || HasFatalFailure())
            return;
        FOwner = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        // The object query owns the single query, so FQuery is usable as long as FOwner is.
        FQuery = FOwner->AddSingleQuery();
    }
    void MakeTemplate()
    {
        const QString reg = Plain(u"LOC_LOCREG"_s);
        FQuery->SetQueryType(kqsqt_UserTemplate);
        FQuery->GetTables()->AddTable(reg);
        FQuery->GetTemplateDef()->GetTemplateJoin()->SetFrom(reg);
        TKClass_KQTemplateDestFields* dest = FQuery->GetTemplateDef()->GetTemplateDestFields();
        // The object id and the INVID share one register field. The layer then selects that field
        // once, which is why three columns and not four are expected.
        dest->SetDestOIDField(reg + u".INVID"_s);
        dest->SetDestINVIDField(reg + u".INVID"_s);
        dest->SetDestXCOORDField(reg + u".XCOORD"_s);
        dest->SetDestYCOORDField(reg + u".YCOORD"_s);
    }
    TKOwned<TKClass_KQQuery> FOwner;
    TKClass_KQSingleQuery* FQuery = nullptr;
};

TEST_P(KQMapLayerTest, OnlyQueriesWithCoordinatesFeedAMapLayer)
{
    ASSERT_FALSE(HasFatalFailure());
    FQuery->SetQueryType(kqsqt_DefaultJoin);
    // A model query passes without any table in it, whereas a template has to bring the location
    // register itself.
    EXPECT_NO_THROW(FQuery->CheckUsingForARCGIS(Db()));
    FQuery->SetQueryType(kqsqt_UserSQL);
    EXPECT_EQ(ErrorLines([&] { FQuery->CheckUsingForARCGIS(Db()); }),
              (QStringList{GetResMessage(8460)}));
    FQuery->SetQueryType(kqsqt_UserTemplate);
    FQuery->GetTables()->AddTable(Plain(u"MES_ABCTAB01"_s));
    // The measurement table alone has no co-ordinates to offer, so the template is refused with
    // message 3844.
    EXPECT_EQ(ErrorLines([&] { FQuery->CheckUsingForARCGIS(Db()); }), (QStringList{GetResMessage(3844)}));
    // Added in lower case to show that the register is recognised without regard to case.
    FQuery->GetTables()->AddTable(Plain(u"loc_locreg"_s).toLower());
    EXPECT_NO_THROW(FQuery->CheckUsingForARCGIS(Db()));
    TSQLGisParams parts;
    FQuery->SetQueryType(kqsqt_UserSQL);
    // The parts cannot be built for an alternative SQL; here the answer is false rather than an
    // error.
    EXPECT_FALSE(FQuery->GetGISParamsDatabase(Db(), parts, nullptr, true, false));
}

TEST_P(KQMapLayerTest, ModelQueryPartsLeadWithTheLocationRegister)
{
    ASSERT_FALSE(HasFatalFailure());
    FQuery->SetQueryType(kqsqt_DefaultJoin);
    FQuery->GetTables()->AddTable(u"BHHEAD"_s);
    FQuery->GetResultFields()->AddResultField(u"BHHEAD.DEPTH"_s);
    // XCOORD is also one of the three leading fields. It must appear once in the SELECT, with
    // DEPTH following the leading fields.
    FQuery->GetResultFields()->AddResultField(u"LOCREG.XCOORD"_s);
    const struct {
        const char* Name;
        bool UseDistinct;
        const char* Select;
    } rows[] = {
        {"plain", false, "LOCREG.INVID, LOCREG.XCOORD, LOCREG.YCOORD, BHHEAD.DEPTH"},
        {"distinct", true, "DISTINCT LOCREG.INVID, LOCREG.XCOORD, LOCREG.YCOORD, BHHEAD.DEPTH"},
    };
    // Both rows run on the same query, so the first call must not leave the leading fields behind
    // in its result fields.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TSQLGisParams parts;
        TStringList list;
        ASSERT_TRUE(FQuery->GetGISParamsDatabase(Db(), parts, &list, true, row.UseDistinct));
        EXPECT_EQ(parts.Select, QString::fromUtf8(row.Select));
        EXPECT_EQ(parts.XField, u"LOCREG.XCOORD"_s);
        EXPECT_EQ(parts.YField, u"LOCREG.YCOORD"_s);
        EXPECT_EQ(parts.INVIDField, u"LOCREG.INVID"_s);
        // The real table name is expected at the start of FROM, although the fields are written
        // with the short name LOCREG.
        EXPECT_TRUE(parts.From.startsWith(T(u"LOC_LOCREG"_s))) << parts.From.toStdString();
        EXPECT_TRUE(parts.From.contains(u"BHHEAD"_s)) << parts.From.toStdString();
        EXPECT_EQ(list.Count(), 0) << "the caller's list is not filled";
    }
}

TEST_P(KQMapLayerTest, TemplateLayerReadsRowsWithNamedColumns)
{
    ASSERT_FALSE(HasFatalFailure());
    MakeTemplate();
    const QString reg = Plain(u"LOC_LOCREG"_s);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The second argument is the project, null here. With the fifth argument true the query runs
    // against the database and needs none; with false the call returns false.
    ASSERT_TRUE(FQuery->GetGISResultTable(Db(), nullptr, *table, nullptr, true, false));
    EXPECT_EQ(Names(*table), (QStringList{reg + u".INVID"_s, reg + u".XCOORD"_s, reg + u".YCOORD"_s}));
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(Column(*table, 0).value(0), u"P000010001XXXXXX"_s);
    EXPECT_DOUBLE_EQ(Column(*table, 1).value(0).toDouble(), 100.5);
    // The further queries of a sequence select the id only.
    TKOwned<TKClass_Table> ids = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The last argument marks a further query of a sequence. Co-ordinates are left out, but both
    // locations are still found.
    ASSERT_TRUE(FQuery->GetGISResultTable(Db(), nullptr, *ids, nullptr, true, true));
    EXPECT_EQ(Names(*ids), (QStringList{reg + u".INVID"_s}));
    EXPECT_EQ(ids->GetRecordCount(), 2);
    // A project query without project gives nothing.
    EXPECT_FALSE(FQuery->GetGISResultTable(Db(), nullptr, *ids, nullptr, false, false));
    // A parameter with a condition restricts the rows.
    FQuery->GetWhere()->AddOr()->AddAnd(reg + u".LOCID"_s, u"= 2"_s);
    TKOwned<TKClass_Table> restricted = TK_Kolvex::CreateRoot<TKClass_Table>();
    ASSERT_TRUE(FQuery->GetGISResultTable(Db(), nullptr, *restricted, nullptr, true, false));
    // Number 2 is location B2; the same query gave both rows before the condition was added.
    EXPECT_EQ(Column(*restricted, 0), (QStringList{u"P000010002XXXXXX"_s}));
}

// The copy must carry all it needs: parameter values are settled before the thread starts, so the
// worker asks nothing and does not touch the original.
TEST_P(KQMapLayerTest, LoaderThreadWorksOnAPreparedCopy)
{
    ASSERT_FALSE(HasFatalFailure());
    MakeTemplate();
    const QString reg = Plain(u"LOC_LOCREG"_s);
    TKClass_KQAnd* parameter = FQuery->GetWhere()->AddOr()->AddAnd(reg + u".LOCID"_s, u"= :?"_s);
    parameter->SetDefaultValue(u"1"_s);
    // Names location 2 while the parameter's default is 1. The worker is expected to return
    // location 1, so the parameter decides the rows and this id does not restrict them.
    FQuery->ParentTemplateObjID = u"P000010002XXXXXX"_s;
    TKClass_KQSingleQuery* copy = nullptr;
    // The returned object owns the copied tree, and copy points to the single query inside it. It
    // has to live until the worker has been joined.
    TKOwned<TK_Kolvex> prepared = FQuery->PrepareGISCopy(Db(), copy);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, FQuery);
    EXPECT_TRUE(copy->GISPrepared);
    EXPECT_FALSE(FQuery->GISPrepared);
    // The default value was entered in the copy's parameter, not in this one.
    EXPECT_EQ(parameter->FinalCondition, QString()) << "the original keeps its parameters";

    // The worker opens its own connection and reads through the copy only.
    QStringList ids;
    // Carries an error out of the worker, because an exception leaving a thread function ends the
    // program. The worker writes failure and ids, and this thread reads them after join, so no
    // lock is needed.
    std::string failure;
    std::thread worker([&] {
        try {
            // The worker opens and closes its connection within its own function and leaves the
            // one behind Db() to this thread.
            TPJO_Database own(ADO_DataBase, u"MyDB"_s);
            own.SetPassword(FPassword);
            own.KolvexOpen(true);
            TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
            if (copy->GetGISResultTable(own, nullptr, *table, nullptr, true, false))
                ids = Column(*table, 0);
            own.KDO_CloseDataBase();
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    // Meanwhile the user-interface thread runs the original.
    TLoadedSingleQueryResult* frame = nullptr;
    // The query run here is a separate frame query on the fixture's connection; FQuery is not
    // looked at again until the worker has ended.
    TKOwned<TKClass_KQSingleQuery> local = LocFrameQuery();
    frame = local->ActFrameResultNeeded(Db(), tmofot_location, u"P000010002XXXXXX"_s, reg + u".XCOORD"_s, false);
    // Comes before the assertions: a failing ASSERT returns from the test, and destroying a thread
    // not yet joined ends the program.
    worker.join();
    EXPECT_EQ(failure, std::string());
    EXPECT_EQ(ids, (QStringList{u"P000010001XXXXXX"_s}));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ResultTable->GetRecordCount(), 1);
    // The layer settings are made on the copy, so the original must show its former state in all
    // four values compared from here on.
    EXPECT_FALSE(FQuery->UseForArcGIS);
    EXPECT_EQ(FQuery->ParentTemplateObjID, u"P000010002XXXXXX"_s);
    EXPECT_EQ(FQuery->ParentNodeType, kqqn_Database);
    EXPECT_EQ(parameter->FinalCondition, QString());
}

INSTANTIATE_TEST_SUITE_P(Backends, KQResultsTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);
// The derived fixture forms a suite of its own and needs its own instantiation; it does not run
// the tests of KQResultsTest again.
INSTANTIATE_TEST_SUITE_P(Backends, KQMapLayerTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_KQSingleQuery_Results_test
