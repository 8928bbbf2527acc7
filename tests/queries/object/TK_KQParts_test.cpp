/*
 * Builds the lists and definitions that make up a query and compares the texts, class references
 * and numbers they return with literal expectations. Objects come from CreateRoot or from the Add
 * methods of a list, are filled through setters and are then asked for select lists, ORDER BY
 * texts, captions or tree shapes. Some classes answer differently inside an object query, so two
 * tests attach a copy to one and ask again. The database and the fixed class registration come
 * from the fixture, and a test that changes either does so on its own instance or at its end.
 */
#include "queries/object/TK_KQParts.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/queries/object/QueriesObject_fixture.h"

#include <gtest/gtest.h>

namespace TK_KQParts_test {
namespace {

class KQPartsTest : public QueriesObjectFixture {
protected:
    // Lets a call pass a braced list of names where a TStringList is expected.
    static TStringList List(const QStringList& Lines) { return TStringList(Lines); }
};

TEST_F(KQPartsTest, TablesListTestAndSelectAll)
{
    TKOwned<TKClass_KQTables> tables = TK_Kolvex::CreateRoot<TKClass_KQTables>();
    // An empty list gives an empty text, not a lone star. With entries, each name gets its own
    // ".*" and the parts are joined by a comma without a space.
    EXPECT_EQ(tables->TablesSelectAll(), QString());
    tables->AddTable(QStringLiteral("LOCREG"));
    tables->AddTables(List({QStringLiteral("FILREG")}));
    EXPECT_EQ(tables->TablesSelectAll(), QStringLiteral("LOCREG.*,FILREG.*"));
    // The lookup ignores case but compares the whole name, so "FIL" does not find FILREG.
    EXPECT_TRUE(tables->HasTable(QStringLiteral("filreg")));
    EXPECT_FALSE(tables->HasTable(QStringLiteral("FIL")));
    TStringList names;
    // The entry put in beforehand must survive: GetTableNames appends to the caller's list and
    // does not clear it.
    names.Add(QStringLiteral("first"));
    tables->GetTableNames(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{QStringLiteral("first"), QStringLiteral("LOCREG"), QStringLiteral("FILREG")}));
    // Editing the caption renames the table.
    tables->Table(1)->SetUserClassName(QStringLiteral("PRBREG"));
    EXPECT_EQ(tables->Table(1)->TableName(), QStringLiteral("PRBREG"));
}

TEST_F(KQPartsTest, MeasurementTableOfADataType)
{
    // The lookup reads the prefix from the database passed in, so it has to agree with the PX
    // names added below. The end of the test changes it again and the same tables no longer match.
    FDatabase.DatabaseDefs().FOneTableSetPrefix = QStringLiteral("PX");
    TKOwned<TKClass_KQTables> tables = TK_Kolvex::CreateRoot<TKClass_KQTables>();
    // The order of the names matters to the check. For GWS the expected table is PX_MES_GWSVAL01,
    // which stands before PX_MES_gwstab01, while the two names ahead of it fail on the ending or
    // on the case of the prefix. PX_MES_BOHtxt01 shows that the ending itself may be in lower
    // case.
    for (const char* name : {"LOCREG", "PX_MES_GWSTAB02", "px_MES_GWSVAL01", "PX_MES_GWSVAL01", "PX_MES_gwstab01",
                             "PX_MES_BOHtxt01", "PX_MES_DATDAT01", "PX_MES_WAT", "PX_MES_SGWSVAL01"})
        tables->AddTable(QString::fromLatin1(name));
    struct TCase {
        const char* Code;
        const char* Expected;
    } cases[] = {
        {"GWS", "PX_MES_GWSVAL01"},   // the prefix is case-sensitive, TAB02 is no ending
        {"gws", "PX_MES_GWSVAL01"},
        {"BOH", "PX_MES_BOHtxt01"},
        {"DAT", "PX_MES_DATDAT01"},
        {"WAT", ""},
        {"SGW", ""},
        {"", ""},
    };
    // The code has to fill the whole space between "PX_MES_" and the ending. SGW finds nothing
    // because "SVAL01" follows it in PX_MES_SGWSVAL01, and WAT finds nothing because its table has
    // no ending at all. An empty code gives an empty result.
    for (const TCase& c : cases)
        EXPECT_EQ(tables->GetFullMESTableName(FDatabase, QString::fromLatin1(c.Code)), QString::fromLatin1(c.Expected))
            << c.Code;
    // With the database's own prefix nothing matches.
    FDatabase.DatabaseDefs().FOneTableSetPrefix = QStringLiteral("KOLVEX");
    EXPECT_EQ(tables->GetFullMESTableName(FDatabase, QStringLiteral("GWS")), QString());
}

TEST_F(KQPartsTest, DisplayedFieldsSelectListAndOrderBy)
{
    TKOwned<TKClass_KQVisuals> visuals = TK_Kolvex::CreateRoot<TKClass_KQVisuals>();
    visuals->AddVisual(QStringLiteral("LOCREG.LONGNAME"));
    // A visual without a field name must leave no gap or double comma in the texts below.
    visuals->AddVisual();
    visuals->AddVisual(QStringLiteral("GEN.DEPTH"), QStringLiteral(" m"), kqvs_DescSort);
    visuals->AddVisual(QStringLiteral("GEN.NOTE"), QString(), kqvs_NoSort);
    visuals->AddVisual(QStringLiteral("locreg.longname"), QStringLiteral("!"));
    // The field list keeps repeated fields, here LOCREG.LONGNAME in two spellings, and shows
    // neither the extension text nor the sorting.
    EXPECT_EQ(visuals->GetFieldList(), QStringLiteral("LOCREG.LONGNAME, GEN.DEPTH, GEN.NOTE, locreg.longname"));
    // Ascending is what a visual gets when no sort type is passed, and it adds no keyword.
    // GEN.NOTE is missing because it is set to kqvs_NoSort.
    EXPECT_EQ(visuals->GetOrderBy(), QStringLiteral("LOCREG.LONGNAME, GEN.DEPTH DESC, locreg.longname"));
    // The list passed in is a filter that ignores case. It does not force a field in: GEN.NOTE is
    // named but still unsorted, so only GEN.DEPTH remains.
    EXPECT_EQ(visuals->GetOrderBy(List({QStringLiteral("gen.depth"), QStringLiteral("GEN.NOTE")})),
              QStringLiteral("GEN.DEPTH DESC"));
    TStringList select(QStringList{QStringLiteral("LOCREG.LOCID")});
    // Unlike GetFieldList, this adds a field only if the target does not hold it yet, ignoring
    // case. The second LONGNAME is therefore dropped, and LOCREG.LOCID stays in front.
    visuals->AddToSelectList(select);
    EXPECT_EQ(select.ToQStringList(), (QStringList{QStringLiteral("LOCREG.LOCID"), QStringLiteral("LOCREG.LONGNAME"),
                                                   QStringLiteral("GEN.DEPTH"), QStringLiteral("GEN.NOTE")}));
    EXPECT_TRUE(visuals->HasTable(QStringLiteral("gen")));
    // HasTable compares the part before the dot, so a full field name is not a table.
    EXPECT_FALSE(visuals->HasTable(QStringLiteral("GEN.DEPTH")));
}

TEST_F(KQPartsTest, OrderByForTheObjectManagerAndForListings)
{
    TKOwned<TKClass_KQOrders> orders = TK_Kolvex::CreateRoot<TKClass_KQOrders>();
    orders->AddOrder(QStringLiteral("LOCREG.LONGNAME"));
    orders->AddOrder(QStringLiteral("GEN.DEPTH"))->SetSortType(kqvo_DescSort);
    // The two flags are independent. This order is left out when GetOrderBy gets true, and the
    // next one, with SetUseDB(false), is left out when it gets false.
    orders->AddOrder(QStringLiteral("GEN.DATE"))->SetUseKOM(false);
    orders->AddOrder(QStringLiteral("GEN.CODE"))->SetUseDB(false);
    orders->AddOrder();
    EXPECT_EQ(orders->GetOrderBy(true), QStringLiteral("LOCREG.LONGNAME, GEN.DEPTH DESC, GEN.CODE"));
    EXPECT_EQ(orders->GetOrderBy(false), QStringLiteral("LOCREG.LONGNAME, GEN.DEPTH DESC, GEN.DATE"));
    // The flag and the filter both apply. GEN.DATE is in the list but switched off for the true
    // case, which leaves GEN.CODE alone.
    EXPECT_EQ(orders->GetOrderBy(true, List({QStringLiteral("GEN.DATE"), QStringLiteral("gen.code")})),
              QStringLiteral("GEN.CODE"));
    // An empty filter list lets nothing through, whereas leaving the argument out applies no
    // filter.
    EXPECT_EQ(orders->GetOrderBy(false, List({})), QString());
    TStringList select(QStringList{QStringLiteral("locreg.longname")});
    // The select list takes bare field names, so GEN.DEPTH comes without DESC. LOCREG.LONGNAME is
    // already there in lower case and is not added again.
    orders->AddToSelectList(true, select);
    EXPECT_EQ(select.ToQStringList(),
              (QStringList{QStringLiteral("locreg.longname"), QStringLiteral("GEN.DEPTH"), QStringLiteral("GEN.CODE")}));
    TStringList listing;
    orders->AddToSelectList(false, listing);
    EXPECT_EQ(listing.ToQStringList(), (QStringList{QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("GEN.DEPTH"),
                                                    QStringLiteral("GEN.DATE")}));
    EXPECT_TRUE(orders->HasTable(QStringLiteral("Gen")));
    EXPECT_FALSE(orders->HasTable(QStringLiteral("FILREG")));
}

TEST_F(KQPartsTest, ResultFieldsSelectList)
{
    TKOwned<TKClass_KQResultFields> fields = TK_Kolvex::CreateRoot<TKClass_KQResultFields>();
    fields->AddResultField(QStringLiteral("GEN.AREA"));
    fields->AddResultField(QString());
    fields->AddResultField(QStringLiteral("LOCREG.LONGNAME"));
    TStringList select(QStringList{QStringLiteral("LOCREG.LONGNAME")});
    // The nameless field is skipped and the one already selected is not repeated, so of three
    // result fields only GEN.AREA is appended.
    fields->AddToSelectList(select);
    EXPECT_EQ(select.ToQStringList(), (QStringList{QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("GEN.AREA")}));
    EXPECT_TRUE(fields->HasTable(QStringLiteral("GEN")));
    EXPECT_FALSE(fields->HasTable(QStringLiteral("FILREG")));
}

TEST_F(KQPartsTest, TemplateDefinitionFieldsAndPlace)
{
    TKOwned<TKClass_KQTemplateDef> templateDef = TK_Kolvex::CreateRoot<TKClass_KQTemplateDef>();
    TKClass_KQTemplateDestFields& dest = *templateDef->GetTemplateDestFields();
    EXPECT_FALSE(templateDef->Dest_PRJIDLOCID_Defined());
    EXPECT_TRUE(templateDef->Dest_Fields_Defined());   // INVID by default
    // With the default cleared, the destination counts as defined only once both the PRJID and the
    // LOCID field are set. One of them alone is not enough, as the steps below show.
    dest.SetDestINVIDField(QString());
    EXPECT_FALSE(templateDef->Dest_Fields_Defined());
    dest.SetDestPRJIDField(QStringLiteral("T.PRJ_ID"));
    EXPECT_FALSE(templateDef->Dest_Fields_Defined());
    dest.SetDestLOCIDField(QStringLiteral("T.LOCID"));
    EXPECT_TRUE(templateDef->Dest_PRJIDLOCID_Defined());
    EXPECT_TRUE(templateDef->Dest_Fields_Defined());

    // Outside an object query the template belongs to a graphic.
    RecordingTreeViewHandler handler;
    EXPECT_TRUE(templateDef->IsInGraphic());
    EXPECT_EQ(templateDef->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_KQTemplateDefGraphic>());
    EXPECT_EQ(dest.GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_GISQueryTemplateDestFields>());
    EXPECT_EQ(templateDef->GetTemplateWhereFields()->GetFrameClass(nullptr),
              TK_KolvexClass::Of<TKClass_KQTemplateWhereFields>());
    templateDef->SetTreeViewUI_Handler(&handler);
    templateDef->TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), QStringLiteral("Configuration(Link (FROM) Result fields)"));
    templateDef->TreeViewUI_RemoveClass();

    // Inside an object query it shows its restricting fields too.
    TKOwned<TK_Kolvex> query = CreateObjectQuery();
    // The copy is released from its owning pointer before it is placed in the query, and inQuery
    // is a plain pointer used only while query exists. The original stays a root of its own.
    auto* inQuery = ObjectAs<TKClass_KQTemplateDef>(templateDef->CreateCopy().release());
    query->SetObject(20, inQuery);
    EXPECT_FALSE(inQuery->IsInGraphic());
    EXPECT_EQ(inQuery->GetFrameClass(nullptr), TK_KolvexClass::Of<TKClass_KQTemplateDef>());
    EXPECT_EQ(inQuery->GetTemplateDestFields()->GetFrameClass(nullptr),
              TK_KolvexClass::Of<TKClass_KQTemplateDestFields>());
    // The same handler recorded the first tree, so it is reset before it records the second.
    handler.Reset();
    inQuery->SetTreeViewUI_Handler(&handler);
    inQuery->TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), QStringLiteral("Configuration(Link (FROM) Result fields Restricting fields)"));
    inQuery->TreeViewUI_RemoveClass();
}

TEST_F(KQPartsTest, GroupsShowTheirConditionsInTheTree)
{
    TKOwned<TKClass_KQSingleQuery> single = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    TKClass_KQOr* group = single->GetWhere()->AddOr();
    group->AddAnd(QStringLiteral("A.X"), QStringLiteral("= 1"));
    group->AddAnd(QStringLiteral("A.Y"), QStringLiteral("= 2"));
    // A group without conditions still appears in the tree, as a bare "Or" with no children.
    single->GetWhere()->AddOr();
    RecordingTreeViewHandler handler;
    single->GetWhere()->SetTreeViewUI_Handler(&handler);
    single->GetWhere()->TreeViewUI_AddRootClassTree();
    // The caption of a group quotes its first condition and adds "..." when more follow. The first
    // group starts with "If" and the next with "Or"; inside a group the second condition starts
    // with "And".
    EXPECT_EQ(handler.Shape(), QStringLiteral("Condition(If  A.X = 1  ...(A.X = 1 And A.Y = 2) Or)"));
    single->GetWhere()->TreeViewUI_RemoveClass();
}

TEST_F(KQPartsTest, SingleQueriesFindAndDataSources)
{
    TKOwned<TKClass_KQQueries> queries = TK_Kolvex::CreateRoot<TKClass_KQQueries>();
    TKClass_KQSingleQueries& list = *queries->GetSingleQueries();
    for (const char* name : {"Boreholes", "Wells"}) {
        auto* single = ObjectAs<TKClass_KQSingleQuery>(list.AddSingleQuery());
        // The cast may yield null, and the next line dereferences the result, so the test has to
        // stop here rather than go on.
        ASSERT_NE(single, nullptr);
        single->SetQueryName(QString::fromLatin1(name));
    }
    EXPECT_EQ(list.FindQuery(QStringLiteral("wells")), list.SingleQuery(1));
    EXPECT_EQ(list.FindQuery(QStringLiteral("Well")), nullptr);
    // A graphic's data source name is "-> " followed by the query name. The name ignores case, but
    // the arrow and its space are required.
    EXPECT_EQ(list.FindByGraphicDataSourceName(QStringLiteral("-> BOREHOLES")), list.SingleQuery(0));
    EXPECT_EQ(list.FindByGraphicDataSourceName(QStringLiteral("->Boreholes")), nullptr);
    EXPECT_EQ(list.FindByGraphicDataSourceName(QStringLiteral("Boreholes")), nullptr);
    TStringList sources;
    list.GetFrameQueryDataSources(sources);
    // The bracketed part of each entry has the very form that FindByGraphicDataSourceName accepts.
    EXPECT_EQ(sources.ToQStringList(), (QStringList{QStringLiteral("90\tObject frame query [-> Boreholes]"),
                                                    QStringLiteral("90\tObject frame query [-> Wells]")}));

    // Parameters of every single query's condition tree.
    EXPECT_FALSE(list.HasParams());
    auto* wells = ObjectAs<TKClass_KQSingleQuery>(list.SingleQuery(1));
    // The ":?" in the condition makes it a parameter. The first query has no conditions, so one
    // parameter in any query of the list is enough for HasParams.
    TKClass_KQAnd* param = wells->GetWhere()->AddOr()->AddAnd(QStringLiteral("A.N"), QStringLiteral("= :?"));
    EXPECT_TRUE(list.HasParams());
    param->AssignDefaultValue(QStringLiteral("3"), u'N', FDatabase);
    // Clearing from the list reaches down to the single condition and empties both the runtime
    // value and the finished condition text.
    list.ClearParams();
    EXPECT_TRUE(param->RuntimeParam.isEmpty());
    EXPECT_TRUE(param->FinalCondition.isEmpty());

    // Without a single-query class the list holds none.
    FreeKolvexClassRegistry();
    // The registry is started again without registering classes, so the list cannot create its
    // item. It must return null and keep its count of two instead of storing an empty entry.
    // Nothing after this point in the test may rely on registered classes.
    InitKolvexClassRegistry();
    EXPECT_EQ(list.AddSingleQuery(), nullptr);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(KQPartsTest, CaptionsImagesHelpAndChangeMessages)
{
    TKOwned<TKClass_KQTemplateDef> templateDef = TK_Kolvex::CreateRoot<TKClass_KQTemplateDef>();
    TKOwned<TKClass_KQTable> table = TK_Kolvex::CreateRoot<TKClass_KQTable>();
    TKOwned<TKClass_KQVisual> visual = TK_Kolvex::CreateRoot<TKClass_KQVisual>();
    TKOwned<TKClass_KQOrder> order = TK_Kolvex::CreateRoot<TKClass_KQOrder>();
    TKOwned<TKClass_KQResultField> field = TK_Kolvex::CreateRoot<TKClass_KQResultField>();
    TKOwned<TKClass_KQQueries> queries = TK_Kolvex::CreateRoot<TKClass_KQQueries>();
    struct TRow {
        const char* Name;
        TK_Kolvex* Object;
        const char* Caption;
        qint32 Image;
        qint32 Help;
        quint16 Change;
    };
    // Owns the objects whose plain pointers stand in the rows below, so it has to outlive them.
    // Growing the vector moves the owners, not the objects, and the pointers handed out earlier
    // stay valid.
    std::vector<TKOwned<TK_Kolvex>> lists;
    auto made = [&lists](TK_KolvexClass cls) {
        lists.push_back(TK_Kolvex::CreateRoot(cls));
        return lists.back().get();
    };
    const TRow rows[] = {
        {"table", table.get(), "not defined", 109, 6894, 304},
        {"tables", made(TK_KolvexClass::Of<TKClass_KQTables>()), "Tables", 146, 6894, 304},
        {"visual", visual.get(), "not defined", 254, 6934, 304},
        {"visuals", made(TK_KolvexClass::Of<TKClass_KQVisuals>()), "View fields", 153, 6934, 304},
        {"order", order.get(), "not defined", 254, 6951, 304},
        {"orders", made(TK_KolvexClass::Of<TKClass_KQOrders>()), "Sorting fields", 184, 6951, 304},
        {"join", templateDef->GetTemplateJoin(), "Link (FROM)", 125, 6976, 304},
        {"destination", templateDef->GetTemplateDestFields(), "Result fields", 132, 6977, 304},
        {"restriction", templateDef->GetTemplateWhereFields(), "Restricting fields", 132, 6978, 304},
        {"template", templateDef.get(), "Configuration", 70, 6898, 304},
        {"user SQL", made(TK_KolvexClass::Of<TKClass_KQUserSQL>()), "Alternative SQL-Command", 163,
         7835, 304},
        {"result field", field.get(), "not defined", 110, 6958, 304},
        {"result fields", made(TK_KolvexClass::Of<TKClass_KQResultFields>()),
         "Result fields (ArcGIS / Export)", 109, 6958, 304},
        {"single queries", queries->GetSingleQueries(), "Sub-query", 58, -1, 303},
        {"queries", queries.get(), nullptr, -1, 7810, 303},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // A null caption means that the row does not check it; converting it would compare against
        // an empty text instead.
        if (row.Caption) {
            EXPECT_EQ(row.Object->UserClassName(), QString::fromUtf8(row.Caption));
        }
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->HelpClassID(), row.Help);
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
    }

    // The named captions are tested only after the loop, because the rows expect "not defined"
    // from these same objects while they have no name.
    table->SetTableName(QStringLiteral("LOCREG"));
    EXPECT_EQ(table->UserClassName(), QStringLiteral("LOCREG"));
    field->SetFieldName(QStringLiteral("GEN.AREA"));
    EXPECT_EQ(field->UserClassName(), QStringLiteral("GEN.AREA"));
    visual->SetFieldName(QStringLiteral("GEN.DEPTH"));
    visual->SetExtendText(QStringLiteral(" m"));
    // Field name and extension are joined without a separator; the space comes from " m" itself.
    EXPECT_EQ(visual->UserClassName(), QStringLiteral("GEN.DEPTH m"));
    // Image 254 stands for ascending, which is also what the untouched visual showed in the table
    // above.
    const std::pair<TKQ_VisualSort, qint32> visualImages[] = {{kqvs_NoSort, 155}, {kqvs_AscSort, 254}, {kqvs_DescSort, 255}};
    for (const auto& [sort, image] : visualImages) {
        visual->SetSortType(sort);
        EXPECT_EQ(visual->ClassImageIndex(), image) << int(sort);
    }
    order->SetFieldName(QStringLiteral("GEN.DATE"));
    order->SetSortType(kqvo_DescSort);
    EXPECT_EQ(order->UserClassName(), QStringLiteral("GEN.DATE"));
    EXPECT_EQ(order->ClassImageIndex(), 255);

    // The list of single queries inside an object query: "Templates", except for a system
    // execution query.
    TKOwned<TK_Kolvex> query = CreateObjectQuery();
    auto* inQuery = ObjectAs<TKClass_KQQueries>(queries->CreateCopy().release());
    query->SetObject(6, inQuery);
    // The type is set after the list has been attached, and changed once more below. The caption
    // follows it both times, so it is worked out from the surrounding query at each call and not
    // stored.
    ObjectQueryOf(query.get())->SetQueryType(kqkqt_User);
    EXPECT_EQ(inQuery->GetSingleQueries()->UserClassName(), QStringLiteral("Templates"));
    EXPECT_EQ(inQuery->GetSequenceQueries()->UserClassName(), QStringLiteral("Templates"));
    ObjectQueryOf(query.get())->SetQueryType(kqkqt_SysExecute);
    EXPECT_EQ(inQuery->GetSingleQueries()->UserClassName(), QStringLiteral("Sub-query"));
}

TEST_F(KQPartsTest, CollectionOptionsOfTheLists)
{
    struct TRow {
        TK_KolvexClass List;
        TK_KolvexClass Item;
        quint16 Change;
        // True for the three lists of fields and false for tables and single queries.
        bool OrderImportant;
    } rows[] = {
        {TK_KolvexClass::Of<TKClass_KQTables>(), TK_KolvexClass::Of<TKClass_KQTable>(), 304, false},
        {TK_KolvexClass::Of<TKClass_KQVisuals>(), TK_KolvexClass::Of<TKClass_KQVisual>(), 304, true},
        {TK_KolvexClass::Of<TKClass_KQOrders>(), TK_KolvexClass::Of<TKClass_KQOrder>(), 304, true},
        {TK_KolvexClass::Of<TKClass_KQResultFields>(), TK_KolvexClass::Of<TKClass_KQResultField>(), 304, true},
        {TK_KolvexClass::Of<TKClass_KQSingleQueries>(), TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 303, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.List->ClassName().toStdString());
        TKOwned<TK_Kolvex> list = TK_Kolvex::CreateRoot(row.List);
        // Fresh options for each row, so that a value filled in for an earlier list cannot satisfy
        // a later check.
        TCollectionOptions options;
        list->GetCollectionClassInfo(options);
        EXPECT_EQ(options.CollectionClass, row.Item);
        EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
        EXPECT_EQ(options.PropsMsg, row.Change);
        EXPECT_EQ(options.HintRes, 3256);
        // All five lists may be empty.
        EXPECT_EQ(options.MinItemCount, 0);
        EXPECT_EQ(options.OrderImportant, row.OrderImportant);
    }
}

} // namespace
} // namespace TK_KQParts_test
