// The tables and fields of a single query as the editors' tree: template queries in order, model
// queries only inside an object query (last first for locations), measurement tables by their
// data type, the options that filter tables and fields and prefix the field names.
#include "queries/object/TK_KQSingleQuery.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexTree.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KQSingleQuery_Tables_test {
namespace {

// The database's object-type tables BHHEAD "General data" (DEPTH number, NAME text) and BHLAYER
// "Layers" (ZBEG and ZEND numbers, TEXT), and the data type ABC "Small" with the parameters VAL1
// (number) and NOTE (text).
class KQTablesTest : public ProjectFixture {
protected:
    // The object-type services go in before the base fixture sets up and come out after it has
    // been torn down, so they are in place for the fixture's whole life. Keep that nesting when
    // adding steps.
    void SetUp() override
    {
        InstallObjectTypeServices();
        ProjectFixture::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, not this one.
        // Without this check the lines below would go on to use Db() after a set-up that did not
        // finish.
        if (IsSkipped() || HasFatalFailure())
            return;
        AddStructure(u"BHHEAD"_s, u"General data"_s, {{"DEPTH", "N", "Final depth"}, {"NAME", "C", "Name"}});
        AddStructure(u"BHLAYER"_s, u"Layers"_s, {{"ZBEG", "N", "From"}, {"ZEND", "N", "To"}, {"TEXT", "C", "Text"}});
        // The group P1 has to exist first, since its parameter definitions receive the fields.
        // SetField_Grp then ties every parameter to P1 by the same text. The fifth argument of
        // AddField is a running number, 1 and 2 here, as in AddStructure.
        TKClass_FieldDefs* params = Db().DatabaseINV()
                                        .GetDataTypes()
                                        ->AddDataType(u"ABC"_s, u"Small"_s, 0)
                                        ->GetMeasurementParameterGroups()
                                        ->AddGroup(u"P1"_s, u"Values"_s, 0)
                                        ->GetParamDefs();
        params->AddField(u"VAL1"_s, u"N"_s, 8, 2, 1, 0, u"Value"_s)->SetField_Grp(u"P1"_s);
        params->AddField(u"NOTE"_s, u"C"_s, 20, 0, 2, 0, u"Note"_s)->SetField_Grp(u"P1"_s);
    }
    // Plain char pointers keep the brace lists in SetUp short; AddStructure converts them with
    // fromLatin1, so the texts must stay within Latin-1. Type is "N" for a number and "C" for
    // text.
    struct TField {
        const char* Name;
        const char* Type;
        const char* Long;
    };
    // Descriptor is the short name that table names resolve to, so KOLVEX_LOC_BHHEAD finds BHHEAD,
    // while Name becomes the caption of the table node. The expected trees begin these tables with
    // PRJ_ID, which no caller passes here; a new structure should not list it.
    void AddStructure(const QString& Descriptor, const QString& Name, std::initializer_list<TField> Fields)
    {
        auto* structure = ObjectAs<TKClass_TableStructure>(
            Db().DatabaseOTD().GetTableStructures()->AddClassToCollection(ClassOf<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(Descriptor);
        structure->Description()->SetTab_Name(Name);
        // Raised before use, so the first field gets number 1. For BHLAYER that makes ZBEG 1, ZEND
        // 2 and TEXT 3.
        quint16 count = 0;
        for (const TField& field : Fields)
            structure->FieldDefs()->AddField(QString::fromLatin1(field.Name), QString::fromLatin1(field.Type), 8, 0,
                                             ++count, 0, QString::fromLatin1(field.Long));
    }
    // GoogleTest calls TearDown even when SetUp failed or skipped, so both calls here also run
    // after the early return in SetUp.
    void TearDown() override
    {
        ProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    // Each table node as "caption   [descriptor] image", its field nodes indented; a field
    // node's image other than 110 is appended.
    QStringList Tree(TKClass_KQSingleQuery& Query, quint32 Options)
    {
        // A new tree for every call, so the lines show what this one build added and nothing from
        // an earlier call. If BuildTableParameters throws, the owner still releases the tree and
        // the exception reaches the test.
        const TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        Query.BuildTableParameters(tree.get(), Db(), Options);
        QStringList lines;
        // Two levels are walked: tables at the top, fields below them. Nodes any deeper would not
        // appear in the lines. Table lines start without a space and field lines with two, which
        // is how Tables() and FieldsOf() tell them apart.
        for (const TKClass_KolvexTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNextSibling()) {
            lines << node->Text() + u' ' + QString::number(node->ClassImageIndex());
            for (const TKClass_KolvexTreeNode* field = node->GetFirstChild(); field; field = field->GetNextSibling())
                lines << u"  "_s + field->Text()
                             + (field->ClassImageIndex() == 110 ? QString()
                                                                : u' ' + QString::number(field->ClassImageIndex()));
        }
        return lines;
    }
    // A missing structure gives "-1" instead of a null access, so the test fails on a readable
    // comparison.
    static QString Image(const TKClass_TableStructure* Structure)
    {
        return QString::number(Structure ? Structure->ClassImageIndex() : -1);
    }
    // The tables keep the order of the list. An empty list is useful too: GetQueryTableStructure
    // gets the table name as an argument, and the tests below resolve names on a query that has no
    // tables.
    TKOwned<TKClass_KQSingleQuery> Template(const QStringList& Tables)
    {
        TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
        query->SetQueryType(kqsqt_UserTemplate);
        for (const QString& table : Tables)
            query->GetTables()->AddTable(table);
        return query;
    }
};

// The captions of the table nodes.
QStringList Tables(const QStringList& Lines)
{
    QStringList tables;
    for (const QString& line : Lines) {
        // The caption ends at the three spaces before the bracket, so "Layers
        // [KOLVEX_LOC_BHLAYER] ..." becomes "Layers". A line without that separator is kept whole,
        // as left() returns the full string for -1.
        if (!line.startsWith(u' '))
            tables << line.left(line.indexOf(u"   ["_s));
    }
    return tables;
}

// The field lines below the table node of that caption.
QStringList FieldsOf(const QStringList& Lines, const QString& Table)
{
    QStringList fields;
    // Switched by every table line, so the fields after the next table are left out again. The
    // comparison includes the separator, which keeps a caption from matching a longer one that
    // begins with it. A caption that is not in the tree gives an empty list, as the filter rows
    // expect.
    bool inside = false;
    for (const QString& line : Lines) {
        if (!line.startsWith(u' '))
            inside = line.startsWith(Table + u"   ["_s);
        else if (inside)
            fields << line.trimmed();
    }
    return fields;
}

TEST_P(KQTablesTest, TemplateQueryListsItsResolvedTablesInOrder)
{
    Prepare();
    // A fatal failure inside Prepare returns only from Prepare, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    // An unknown table and an unknown data type give no node; names keep the query's spelling.
    TKOwned<TKClass_KQSingleQuery> query = Template(
        {u"KOLVEX_LOC_BHLAYER"_s, u"UNKNOWN"_s, u"kolvex_loc_bhhead"_s, u"KOLVEX_MES_XYZTAB01"_s, u"KOLVEX_MES_abctab01"_s});
    // One image serves the three expected table nodes: the measurement table shows the same image
    // as the object-type tables, not one of its own.
    const QString image = Image(Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(u"BHHEAD"_s));
    // Five names give three nodes. The lower-case names still find BHHEAD and ABC, so matching
    // ignores case, while the bracket repeats what the query holds. The whole list is compared,
    // which also fixes the field order: PRJ_ID before a location table's own fields, and six
    // sample columns before VAL1 and NOTE.
    EXPECT_EQ(Tree(*query, 0),
              (QStringList{u"Layers   [KOLVEX_LOC_BHLAYER] "_s + image,
                           u"  Kolvex Project ID   [PRJ_ID]"_s,
                           u"  From   [ZBEG]"_s,
                           u"  To   [ZEND]"_s,
                           u"  Text   [TEXT]"_s,
                           u"General data   [kolvex_loc_bhhead] "_s + image,
                           u"  Kolvex Project ID   [PRJ_ID]"_s,
                           u"  Final depth   [DEPTH]"_s,
                           u"  Name   [NAME]"_s,
                           // A measurement table is named after its data type; its fields are those of
                           // a data-type table in the database, then the parameters.
                           u"Small   [KOLVEX_MES_abctab01] "_s + image,
                           u"  Monitoring point ID   [INVID]"_s,
                           u"  Investigation type   [INVTYPE]"_s,
                           u"  Sample number   [SMPID]"_s,
                           u"  Sample name   [SMPNAME]"_s,
                           u"  Sample date   [SMPDATE]"_s,
                           u"  Sample time   [SMPTIME]"_s,
                           u"  Value   [VAL1]"_s,
                           u"  Note   [NOTE]"_s}));
    // Without a tree nothing happens.
    query->BuildTableParameters(nullptr, Db(), 0);
}

TEST_P(KQTablesTest, OptionsFilterTablesAndFieldsAndPrefixTheFieldNames)
{
    // The measurement table stands between the two location tables, so the rows that keep or drop
    // it also show that the remaining tables stay in query order.
    TKOwned<TKClass_KQSingleQuery> query =
        Template({u"KOLVEX_LOC_BHLAYER"_s, u"KOLVEX_MES_ABCTAB01"_s, u"KOLVEX_LOC_BHHEAD"_s});
    // The table option puts the query's table name before the field, as in "KOLVEX_LOC_BHLAYER:
    // ZBEG". The data-type option uses the code instead, but only for measurement tables: with
    // both set VAL1 reads "ABC: VAL1" and ZBEG keeps its table name; with the data-type option
    // alone ZBEG has no prefix. In the number row SMPID is directly followed by VAL1, so sample
    // date and time do not count as numbers.
    const struct {
        const char* Name;
        quint32 Options;
        QStringList Tables;
        QStringList LayerFields;
        QStringList SmallFields;   // the last two
    } rows[] = {
        {"table descriptions",
         lbtvo_AppendTabDesc,
         {u"Layers"_s, u"Small"_s, u"General data"_s},
         {u"Kolvex Project ID   [KOLVEX_LOC_BHLAYER: PRJ_ID]"_s, u"From   [KOLVEX_LOC_BHLAYER: ZBEG]"_s,
          u"To   [KOLVEX_LOC_BHLAYER: ZEND]"_s, u"Text   [KOLVEX_LOC_BHLAYER: TEXT]"_s},
         {u"Value   [KOLVEX_MES_ABCTAB01: VAL1]"_s, u"Note   [KOLVEX_MES_ABCTAB01: NOTE]"_s}},
        {"data-type descriptions over table descriptions",
         lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc,
         {u"Layers"_s, u"Small"_s, u"General data"_s},
         {u"Kolvex Project ID   [KOLVEX_LOC_BHLAYER: PRJ_ID]"_s, u"From   [KOLVEX_LOC_BHLAYER: ZBEG]"_s,
          u"To   [KOLVEX_LOC_BHLAYER: ZEND]"_s, u"Text   [KOLVEX_LOC_BHLAYER: TEXT]"_s},
         {u"Value   [ABC: VAL1]"_s, u"Note   [ABC: NOTE]"_s}},
        {"data-type descriptions alone",
         lbtvo_AppendDatTypeDesc,
         {u"Layers"_s, u"Small"_s, u"General data"_s},
         {u"Kolvex Project ID   [PRJ_ID]"_s, u"From   [ZBEG]"_s, u"To   [ZEND]"_s, u"Text   [TEXT]"_s},
         {u"Value   [ABC: VAL1]"_s, u"Note   [ABC: NOTE]"_s}},
        {"number fields only",
         lbtvo_NumberFieldsOnly,
         {u"Layers"_s, u"Small"_s, u"General data"_s},
         {u"From   [ZBEG]"_s, u"To   [ZEND]"_s},
         {u"Sample number   [SMPID]"_s, u"Value   [VAL1]"_s}},
        {"measurement tables only", lbtvo_DatTypeTabsOnly, {u"Small"_s}, {}, {u"Value   [VAL1]"_s, u"Note   [NOTE]"_s}},
        {"measurement tables left out", lbtvo_DatTypeTabsExcluse, {u"Layers"_s, u"General data"_s},
         {u"Kolvex Project ID   [PRJ_ID]"_s, u"From   [ZBEG]"_s, u"To   [ZEND]"_s, u"Text   [TEXT]"_s}, {}},
    };
    // One query object serves all rows, so a prefix or filter that stuck to it after one build
    // would show up as a wrong result in the next row.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QStringList lines = Tree(*query, row.Options);
        EXPECT_EQ(Tables(lines), row.Tables);
        EXPECT_EQ(FieldsOf(lines, u"Layers"_s), row.LayerFields);
        // Unfiltered, "Small" has eight fields, so mid(6) leaves VAL1 and NOTE. When the table is
        // filtered out the size is 0, and qMax turns the start of -2 into 0, giving the empty list
        // the last row expects.
        EXPECT_EQ(FieldsOf(lines, u"Small"_s).mid(qMax<qsizetype>(0, FieldsOf(lines, u"Small"_s).size() - 2)),
                  row.SmallFields);
    }
}

TEST_P(KQTablesTest, ModelQueriesListTheirTablesOnlyInsideAnObjectQuery)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    // The owner keeps the single query that AddSingleQuery returns, hence the plain pointer; it
    // must not be used once the owner is gone.
    TKOwned<TKClass_KQQuery> owner = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* model = owner->AddSingleQuery();
    model->SetQueryType(kqsqt_DefaultJoin);
    // Model queries name the tables without the table-set prefix; layer-query tables resolve too.
    for (const QString& table : {u"LOCREG"_s, u"BHHEAD"_s, u"BHLAYER"_s, u"LAYER"_s, u"KOLVEX_LOC_BHHEAD"_s})
        model->GetTables()->AddTable(table);
    // The captions are read from the system structures, so the test does not depend on their
    // wording. LAYER is the query's name for the structure KLQLAYER. Of the five names added,
    // KOLVEX_LOC_BHHEAD gets no node because it carries the prefix, which is why the lists below
    // have four entries.
    const QString locreg = GetSystemStructure(u"LOCREG"_s)->Description()->Tab_Name();
    const QString layer = GetSystemStructure(u"KLQLAYER"_s)->Description()->Tab_Name();

    // Only the owner's result type changes between the two checks. The order is therefore decided
    // while the tree is built, not when the tables are added: LOCREG, BHHEAD, BHLAYER, LAYER comes
    // out reversed for locations.
    owner->SetQueryResultType(kqqrt_loc);
    EXPECT_EQ(Tables(Tree(*model, 0)), (QStringList{layer, u"Layers"_s, u"General data"_s, locreg}))
        << "locations: last table first";
    owner->SetQueryResultType(kqqrt_mes);
    EXPECT_EQ(Tables(Tree(*model, 0)), (QStringList{locreg, u"General data"_s, u"Layers"_s, layer}))
        << "measuring points: in order";
    model->SetQueryType(kqsqt_UserJoin);
    EXPECT_EQ(Tables(Tree(*model, 0)).size(), 4);

    // A model query of its own (a copy held by a graphic) lists nothing.
    TKOwned<TK_Kolvex> copy = model->CreateCopy();
    // With a null parent there is no object query whose result type could be asked. The expected
    // outcome is an empty tree, not an error.
    copy->ParentKolvex = nullptr;
    EXPECT_TRUE(Tree(*ObjectAs<TKClass_KQSingleQuery>(copy.get()), 0).isEmpty());
    // An alternative SQL lists the columns of its result; one that is no SELECT says so.
    model->SetQueryType(kqsqt_UserSQL);
    // No SQL text has been set on this query, so there is no SELECT to read columns from, and the
    // exception passes through BuildTableParameters to the caller.
    EXPECT_THROW(Tree(*model, 0), EKolvexError);
    // A template query outside an object query lists its tables.
    model->SetQueryType(kqsqt_UserTemplate);
    // The same five names with the opposite outcome: a template query wants the prefixed name, so
    // KOLVEX_LOC_BHHEAD resolves and the four plain names are dropped.
    EXPECT_EQ(Tables(Tree(*model, 0)), QStringList{u"General data"_s});
}

TEST_P(KQTablesTest, TableNamesResolveByQueryTypeAndPool)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    // A plain table of the database whose name looks like a measurement table of an unknown
    // data type.
    Run(u"CREATE TABLE %1 (XKEY INTEGER, XNOTE VARCHAR(20))"_s.arg(T(u"MES_XYZTAB01"_s)));
    // Code is the data type's own spelling, so "abcTAB01" gives "ABC". A TAB table of a known type
    // also gets its name "Small", its VAL table only the code. For the unknown type XYZ the code
    // stays empty and the table name serves as display name. An empty FirstFields means that the
    // row makes no check on the fields.
    const struct {
        const char* Name;
        TKQ_SingleQueryType Type;
        const char* Table;
        bool Found;
        const char* Code;
        const char* DisplayName;
        const char* FirstFields;   // the first field names, joined by ","
    } rows[] = {
        {"model register table", kqsqt_DefaultJoin, "locreg", true, "", "", "PRJ_ID,LOCID"},
        {"model object-type table", kqsqt_UserJoin, "BHHEAD", true, "", "", "PRJ_ID,DEPTH"},
        {"model physical name is no logical name", kqsqt_DefaultJoin, "KOLVEX_LOC_NOSUCH", false, "", "", ""},
        {"template LOC pool", kqsqt_UserTemplate, "kolvex_loc_bhlayer", true, "", "", "PRJ_ID,ZBEG"},
        {"template data-type table", kqsqt_UserTemplate, "KOLVEX_MES_abcTAB01", true, "ABC", "Small", "INVID,INVTYPE"},
        {"template data-type value table", kqsqt_UserTemplate, "KOLVEX_MES_ABCVAL01", true, "ABC", "", ""},
        {"template measurement register", kqsqt_UserTemplate, "KOLVEX_MES_MESREG", true, "", "", ""},
        {"unknown data type read from the database", kqsqt_UserTemplate, "KOLVEX_MES_XYZTAB01", true, "",
         "KOLVEX_MES_XYZTAB01", "XKEY,XNOTE"},
        {"alternative SQL names tables the same way", kqsqt_UserSQL, "KOLVEX_MES_XYZTAB01", true, "",
         "KOLVEX_MES_XYZTAB01", "XKEY,XNOTE"},
        {"a name the database does not list", kqsqt_UserTemplate, "NOSUCH", false, "", "", ""},
        {"text that is no table name", kqsqt_UserTemplate, "X WHERE 1=1; DROP TABLE Y", false, "", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
        query->SetQueryType(row.Type);
        TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        // Both outputs start with a text that no row expects. A lookup that leaves them untouched,
        // for instance on its way out with false, fails the comparison with the empty string.
        QString code = u"stale"_s;
        QString displayName = u"stale"_s;
        RestartTrace();
        EXPECT_EQ(query->GetQueryTableStructure(QString::fromUtf8(row.Table), &Db(), *structure, code, displayName),
                  row.Found);
        EXPECT_EQ(code, QString::fromUtf8(row.Code));
        EXPECT_EQ(displayName, QString::fromUtf8(row.DisplayName));
        QStringList names;
        // Two names are enough to tell the structures apart. The Count() bound also covers
        // structures with fewer fields, such as those of the names that are not found.
        for (qsizetype i = 0; i < structure->FieldDefs()->Count() && names.size() < 2; ++i)
            names << structure->FieldDefs()->GetFieldDef(i)->Field_Name();
        if (*row.FirstFields)
            EXPECT_EQ(names.join(u','), QString::fromUtf8(row.FirstFields));
        // The two search texts cover the rows that are not found: NOSUCH is in two of the names
        // and DROP in the third. The trace was restarted just before the lookup, so a hit could
        // only come from this name having reached a statement.
        if (!row.Found)
            EXPECT_EQ(TraceCount(u"DROP"_s) + TraceCount(u"NOSUCH"_s), 0) << "nothing is sent for an unknown name";
    }
    // The value tables stand for the system structures of the long-term measurement values.
    TKOwned<TKClass_KQSingleQuery> query = Template({});
    TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    QString code;
    // Asserted, because comparing the dumps means nothing unless the lookup filled the structure.
    // The display name is left out here; that argument is optional.
    ASSERT_TRUE(query->GetQueryTableStructure(u"KOLVEX_MES_ABCVAL01"_s, &Db(), *structure, code));
    EXPECT_EQ(Dump(*structure), Dump(*GetSystemStructure(u"LDMVAL"_s)));
    // Without a database nothing resolves.
    EXPECT_FALSE(query->GetQueryTableStructure(u"KOLVEX_LOC_BHHEAD"_s, nullptr, *structure, code));
}

TEST_P(KQTablesTest, EachExternalStructureIsBuiltOncePerQuery)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    Run(u"CREATE TABLE %1 (XKEY INTEGER)"_s.arg(T(u"MES_XYZTAB01"_s)));
    TKOwned<TKClass_KQSingleQuery> query = Template({u"KOLVEX_MES_XYZTAB01"_s, u"KOLVEX_MES_ABCTAB01"_s});
    RestartTrace();
    // Four lookups name two tables, each in two spellings. The second spelling has to find the
    // structure built for the first, so the stored names are compared without regard to case.
    for (const QString& name : {u"KOLVEX_MES_XYZTAB01"_s, u"kolvex_mes_xyztab01"_s, u"KOLVEX_MES_ABCTAB01"_s,
                                u"KOLVEX_MES_abctab01"_s}) {
        TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        QString code;
        EXPECT_TRUE(query->GetQueryTableStructure(name, &Db(), *structure, code)) << name.toStdString();
    }
    EXPECT_EQ(TraceCount(u"FROM "_s + T(u"MES_XYZTAB01"_s)), 1) << "the database table is read once";
    // Asserted because the next lines index into the list. Entries stand in the order of their
    // first lookup. They carry the full table name, not the caption "Small", and the measurement
    // table of a known data type is kept in the list as well.
    ASSERT_EQ(query->ExternalTableStrucs().size(), 2u);
    EXPECT_EQ(query->ExternalTableStrucs()[0]->Description()->Tab_Name(), u"KOLVEX_MES_XYZTAB01"_s);
    EXPECT_EQ(query->ExternalTableStrucs()[1]->Description()->Tab_Name(), u"KOLVEX_MES_ABCTAB01"_s);
    // Another query builds its own.
    TKOwned<TKClass_KQSingleQuery> other = Template({});
    TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    QString code;
    EXPECT_TRUE(other->GetQueryTableStructure(u"KOLVEX_MES_XYZTAB01"_s, &Db(), *structure, code));
    // The trace has been running since before the first query's lookups, so 2 is that query's one
    // read plus one for this query.
    EXPECT_EQ(TraceCount(u"FROM "_s + T(u"MES_XYZTAB01"_s)), 2);
}

TEST_P(KQTablesTest, FieldLookUpsStripFunctionsAndFallBackToText)
{
    TKOwned<TKClass_KQQuery> owner = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* model = owner->AddSingleQuery();
    model->SetQueryType(kqsqt_DefaultJoin);
    model->GetTables()->AddTable(u"LOCREG"_s);
    model->GetTables()->AddTable(u"BHHEAD"_s);
    // A function around a field is cut down to its first argument, so "round(bhhead.DEPTH, 2)"
    // gives "bhhead.DEPTH"; COUNT(*) names no field and stays whole, though it still counts as a
    // function. The type is 'N' only for a bare number field that is found. MAX(LOCREG.XCOORD) is
    // found yet gives 'C', and so does any name that is not found.
    const struct {
        const char* Field;
        const char* Stripped;
        bool Function;
        bool Found;
        char Type;
        const char* Long;
    } rows[] = {
        {"MAX(LOCREG.ZCOORD)", "LOCREG.ZCOORD", true, false, 'C', ""},
        {"MAX(LOCREG.XCOORD)", "LOCREG.XCOORD", true, true, 'C', ""},
        {"LOCREG.XCOORD", "LOCREG.XCOORD", false, true, 'N', ""},
        {"round(bhhead.DEPTH, 2)", "bhhead.DEPTH", true, true, 'C', "Final depth"},
        {"BHHEAD.DEPTH", "BHHEAD.DEPTH", false, true, 'N', "Final depth"},
        {"BHHEAD.NAME", "BHHEAD.NAME", false, true, 'C', "Name"},
        {"COUNT(*)", "COUNT(*)", true, false, 'C', ""},
        {"BHHEAD.NOSUCH", "BHHEAD.NOSUCH", false, false, 'C', ""},
        {"NOTABLE.DEPTH", "NOTABLE.DEPTH", false, false, 'C', ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Field);
        // Starts as the opposite of the expected value, so a call that does not set it fails the
        // check two lines down.
        bool function = !row.Function;
        EXPECT_EQ(model->CheckFieldFunction(QString::fromUtf8(row.Field), function), QString::fromUtf8(row.Stripped));
        EXPECT_EQ(function, row.Function);
        TKOwned<TKClass_FieldDef> field = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
        // Gets the text as written, with its function, and not the stripped one:
        // MAX(LOCREG.XCOORD) is expected to be found, so the lookup strips it itself.
        EXPECT_EQ(model->Field_Needed(QString::fromUtf8(row.Field), &Db(), *field), row.Found);
        // Rows with an empty Long, such as the coordinates, leave the long name unchecked.
        if (row.Found && *row.Long)
            EXPECT_EQ(field->Field_Long(), QString::fromUtf8(row.Long));
        EXPECT_EQ(model->Field_TypeNeeded(QString::fromUtf8(row.Field), &Db()), QChar(row.Type));
    }
}

TEST_P(KQTablesTest, AnAlternativeSQLShowsTheColumnsOfItsResult)
{
    Prepare();
    ASSERT_FALSE(HasFatalFailure());
    Run(u"CREATE TABLE %1 (XKEY INTEGER, XNOTE VARCHAR(20))"_s.arg(T(u"MES_XYZTAB01"_s)));
    TKOwned<TKClass_KQQuery> owner = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* alternative = owner->AddSingleQuery();
    alternative->SetQueryType(kqsqt_UserSQL);
    alternative->SetQueryName(u"Own text"_s);
    // $LOCID$ stands where a location's key would go. To learn the columns the query puts 0 there,
    // so the statement sent ends in "XKEY = 0". The table has just been created and holds no rows,
    // so the columns must be found without any data.
    alternative->GetUserSQL()->SetSQL(u"SELECT XKEY, XNOTE FROM %1 WHERE XKEY = $LOCID$"_s.arg(T(u"MES_XYZTAB01"_s)));
    RestartTrace();
    // An alternative SQL forms a single table node, with the query name as both caption and
    // descriptor and an image of its own, 163. The columns carry the same text twice because the
    // result supplies nothing but their names.
    EXPECT_EQ(Tree(*alternative, 0), (QStringList{u"Own text   [Own text] 163"_s, u"  XKEY   [XKEY]"_s,
                                                  u"  XNOTE   [XNOTE]"_s}));
    // The second build is there for the trace count below: it must give the same three lines from
    // the structure kept by the first build, without another read.
    EXPECT_EQ(Tree(*alternative, 0).size(), 3);
    EXPECT_EQ(TraceCount(u"XKEY = 0"_s), 1) << "read once, $LOCID$ as 0";
    // A text of two statements is refused by the read-only frame.
    TKClass_KQSingleQuery* refused = owner->AddSingleQuery();
    refused->SetQueryType(kqsqt_UserSQL);
    refused->GetUserSQL()->SetSQL(u"SELECT 1; DELETE FROM X"_s);
    TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    // Called directly rather than through the tree, so the exception is shown to come from reading
    // the structure. The check after it makes sure that the failed text leaves no entry that a
    // later call could take for a finished structure.
    EXPECT_THROW(refused->GetUserSQLStructure(&Db(), *structure), EKolvexError);
    EXPECT_TRUE(refused->ExternalTableStrucs().empty());
}

// Every TEST_P above runs once for each backend listed here, at present SQLite alone. Another
// backend is added to Values, and KDOTestBackendName gives its runs their name suffix.
INSTANTIATE_TEST_SUITE_P(Backends, KQTablesTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_KQSingleQuery_Tables_test
