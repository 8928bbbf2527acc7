// The template tree of the query builder for object and measurement queries, the join texts
// and descriptions of its templates, and the hint a single query gives of itself.
#include "queries/object/TK_KQTemplates.h"

#include "config/TK_ObjectType.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/collections/TStringList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementInvType.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSystemQueries.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KQTemplates_test {
namespace {

// A database with the object types BOHRUNG ("Borehole": general data BHHEAD with measuring
// points BRG, layers BHLAYER, class data BHCLASS), SONDE ("Sounding 'deep'": BHHEAD and the
// readings SDHIST), WELL ("Well": well data WLHEAD and the filters WLFILT, a register of
// measuring points FIL), SITE (general tables only), PLAN (a graphic attribute) and EMPTY (a
// drawing table only). The points BRG offer the data types WAT and LDMX (long data) and one
// the description lacks; FIL offers WAT.
class KQTemplatesTest : public ProjectFixture {
protected:
    // Adds to the base definitions what the template tree has to tell apart: a table with its own
    // measuring points, a drawing table, and object types that get no node. The definitions are
    // filled first, and the database then takes the types over by name.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
        if (HasFatalFailure())
            return;
        TKolvexObjectTypeDefinitionsPtr definitions = MakeDefinitions();
        AddStructure(*definitions, u"WLHEAD"_s, u"Well data"_s, 1, QString());
        // The last argument ties the table to the measuring points FIL, so its tree node gets the
        // data types of FIL and not those of BRG.
        AddStructure(*definitions, u"WLFILT"_s, u"Filters"_s, 8, u"FIL"_s);
        AddStructure(*definitions, u"WLDRAW"_s, u"Drawings"_s, 33, QString());
        definitions->AppendObjectType({u"WELL"_s, u"Well"_s, 0, {u"WLHEAD"_s, u"WLFILT"_s}});
        definitions->AppendObjectType({u"SITE"_s, u"Site"_s, 0, {u"BHHEAD"_s, u"BHCLASS"_s}});
        // PLAN has the general table BHHEAD, yet the graphic attribute keeps it out of the tree.
        // The hints still list it.
        definitions->AppendObjectType(
            {u"PLAN"_s, u"Plan"_s, 1u << TKClass_ObjectType::OptGraphicAttribute, {u"BHHEAD"_s, u"WLDRAW"_s}});
        // The drawing table is the single table of EMPTY, so the tree has nothing to offer for
        // this type and leaves it out.
        definitions->AppendObjectType({u"EMPTY"_s, u"Empty"_s, 0, {u"WLDRAW"_s}});
        // The order of this list is the order of the object types in the tree and in the hints.
        for (const QString& type : {u"BOHRUNG"_s, u"SONDE"_s, u"WELL"_s, u"SITE"_s, u"PLAN"_s, u"EMPTY"_s})
            Db().DatabaseOTD().AddObjectType(*definitions, type, false);
        TKClass_MeasurementDescription& description = Db().DatabaseINV();
        description.GetDataTypes()->AddDataType(u"WAT"_s, u"Water"_s, 0);
        description.GetDataTypes()->AddDataType(u"LDMX"_s, u"Long data"_s, 1u << TKClass_MeasurementDataType::OptLDM);
        description.AddInvType(u"BRG"_s, u"Borehole points"_s, 1);
        description.AddInvType(u"FIL"_s, u"Filter points"_s, 2);
        // NONE was not added to the data types. The tree must pass over it, so a BRG table shows
        // Water and Long data and nothing else.
        description.GetInvTypes()->FindInvType(u"BRG"_s)->SetDataTypes({u"WAT"_s, u"NONE"_s, u"LDMX"_s});
        description.GetInvTypes()->FindInvType(u"FIL"_s)->SetDataTypes({u"WAT"_s});
    }
    // The list of system queries belongs to the whole program. If it stayed, its templates would
    // turn up in the trees of later tests, and the measurement test expects the system node to be
    // last and empty.
    void TearDown() override
    {
        FreeKolvexKQSystemQueries();
        ProjectFixture::TearDown();
    }
    // Creates a structure with one key field. That is enough here, since the tests look at tables,
    // joins and captions.
    static void AddStructure(IKolvexObjectTypeDefinitions& Definitions, const QString& Descriptor, const QString& Name,
                             quint16 Type, const QString& InvType)
    {
        // The collection creates the item from the class passed in and returns it as the base
        // class, so the cast fits that class. The collection keeps the item.
        auto* structure = static_cast<TKClass_TableStructure*>(
            Definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(Descriptor);
        structure->Description()->SetTab_Name(Name);
        structure->Description()->SetTab_Type(Type);
        structure->Description()->SetTab_InvestigationType(InvType);
        structure->FieldDefs()->AddField(u"LOCID"_s, u"N"_s, 4, 0, 1, 1, u"Object"_s);
    }
    // The tree as lines: two blanks per level, the caption, the image and "*" for a node that
    // carries a template.
    static QStringList Dump(const TKClass_KolvexTree& Tree)
    {
        QStringList lines;
        // The loop has no upper bound. It ends when GetIndexNode returns null for the first index
        // past the last node.
        for (qsizetype i = 0;; ++i) {
            const TKClass_KolvexTreeNode* node = Tree.GetNodes()->GetIndexNode(i);
            if (!node)
                break;
            QString indent;
            // The depth is found by walking up to the root. Water under General data has three
            // nodes above it and is indented by six blanks.
            for (const TKClass_KolvexTreeNode* parent = node->ParentNode(); parent; parent = parent->ParentNode())
                indent += u"  "_s;
            lines.append(indent + node->Text() + u' ' + QString::number(node->ClassImageIndex()) +
                         (node->Data() ? u" *"_s : QString()));
        }
        return lines;
    }
    // The template of the node reached by the captions, each among the children of the one before.
    static TKClass_KQSingleQuery* TemplateAt(const TKClass_KolvexTree& Tree, const QStringList& Path)
    {
        // Null stands for the level above the roots, so the first caption is looked for among the
        // root nodes.
        const TKClass_KolvexTreeNode* node = nullptr;
        for (const QString& caption : Path) {
            const TKClass_KolvexTreeNode* child = nullptr;
            for (qsizetype i = 0;; ++i) {
                const TKClass_KolvexTreeNode* candidate = Tree.GetNodes()->GetIndexNode(i);
                if (!candidate)
                    break;
                // Captions such as "Water" and "General data" occur several times. The test on the
                // parent makes the path unambiguous, and among equal siblings the first one wins.
                if (candidate->ParentNode() == node && candidate->Text() == caption) {
                    child = candidate;
                    break;
                }
            }
            // A caption that is not found ends the search with null. The tests assert on the
            // pointer before they use it.
            if (!child)
                return nullptr;
            node = child;
        }
        // Data() is untyped, so the cast relies on the nodes of this tree carrying single queries.
        // A group node such as "Borehole" carries nothing and gives null, as does an empty path.
        return node ? static_cast<TKClass_KQSingleQuery*>(node->Data()) : nullptr;
    }
    static QStringList Tables(const TKClass_KQSingleQuery& Single)
    {
        // The names come in the order in which the tables were added, and the expected lists
        // depend on that order.
        TStringList names;
        Single.GetTables()->GetTableNames(names);
        QStringList tables;
        for (qsizetype i = 0; i < names.Count(); ++i)
            tables.append(names.Strings(i));
        return tables;
    }
    static QStringList Dest(const TKClass_KQSingleQuery& Single)
    {
        // The order is project, object, point, the two coordinates and the object id. Tests that
        // check the object id alone take position 5.
        const TKClass_KQTemplateDestFields& d = *Single.GetTemplateDef()->GetTemplateDestFields();
        return {d.DestPRJIDField(), d.DestLOCIDField(), d.DestINVIDField(), d.DestXCOORDField(), d.DestYCOORDField(),
                d.DestOIDField()};
    }
    static QStringList Visuals(const TKClass_KQSingleQuery& Single)
    {
        QStringList visuals;
        for (qsizetype i = 0; i < Single.GetVisuals()->Count(); ++i) {
            const auto* visual = static_cast<const TKClass_KQVisual*>(Single.GetVisuals()->CollectionItemClass(i));
            // Each entry is the field, a bar and the text that follows the field in the display. A
            // field without such a text ends with the bar.
            visuals.append(visual->FieldName() + u'|' + visual->ExtendText());
        }
        return visuals;
    }
    static QString JoinOf(const TKClass_KQSingleQuery& Single)
    {
        return Single.GetTemplateDef()->GetTemplateJoin()->From();
    }
    // Fills a new tree with the templates of the query. They belong to the query and not to the
    // tree, so the query must live as long as the nodes are used. This overload would hide the
    // Prepare() of the base class that SetUp calls, hence the using declaration after it.
    TKOwned<TKClass_KolvexTree> Prepare(TKClass_KQQuery& Query, bool ShowKLQTabs)
    {
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        Query.PrepareAllTemplates(Db(), ShowKLQTabs, *tree);
        return tree;
    }
    using ProjectFixture::Prepare;
    // The register joined with the general tables of the borehole type.
    QString BoreholeGeneralJoin() const
    {
        // The second general table is joined to the first general table and not to the register.
        // LEFT JOINs keep an object that has no row in these tables.
        return u"((" + L + u" LEFT JOIN " + H + u" ON (" + L + u".PRJ_ID = " + H + u".PRJ_ID) AND (" + L +
               u".LOCID = " + H + u".LOCID)) LEFT JOIN " + C + u" ON (" + H + u".PRJ_ID = " + C +
               u".PRJ_ID) AND (" + H + u".LOCID = " + C + u".LOCID))";
    }

    // These are the full table names as the join texts show them, with the prefix of the table
    // set. Hints use the bare descriptors instead, such as LOCREG.
    const QString L = u"KOLVEX_LOC_LOCREG"_s;
    const QString H = u"KOLVEX_LOC_BHHEAD"_s;
    const QString C = u"KOLVEX_LOC_BHCLASS"_s;
    const QString Y = u"KOLVEX_LOC_BHLAYER"_s;
    const QString WH = u"KOLVEX_LOC_WLHEAD"_s;
    const QString WF = u"KOLVEX_LOC_WLFILT"_s;
    const QString WAT = u"KOLVEX_MES_WATTAB01"_s;
    const QString VAL = u"KOLVEX_MES_LDMXVAL01"_s;
    const QString STRS = u"KOLVEX_SYS_MESSTRS"_s;
};

// KQJoinText builds the text from the inside out, one bracket per join. Main tables follow each
// other with LEFT JOIN, and the lower levels are added with INNER JOIN. Each level names the table
// it hangs on by that table's key fields.
TEST_P(KQTemplatesTest, TheJoinTextFollowsTheLevelsOfTheRelations)
{
    // After name and level come the project, object and link fields. For M and S the first field
    // is the one joined to the level above. M leads on to S through its third field, D, which
    // gives M.D = S.K.
    const TTableRelations relations{
        {u"A"_s, TJoinLevel::Main, u"P"_s, u"L"_s, u"I"_s, QString()},
        {u"B"_s, TJoinLevel::Main, u"P"_s, u"L"_s, QString(), QString()},
        {u"T"_s, TJoinLevel::Level1, u"P"_s, u"L"_s, u"I"_s, QString()},
        {u"M"_s, TJoinLevel::Level2, u"I"_s, QString(), u"D"_s, QString()},
        {u"S"_s, TJoinLevel::Level3, u"K"_s, QString(), QString(), QString()},
    };
    // T is joined to A, the first main table, although B stands between them. Both keys are
    // compared, P and L.
    const QString mainAndLevel1 =
        u"((A LEFT JOIN B ON (A.P = B.P) AND (A.L = B.L)) INNER JOIN T ON (A.P = T.P) AND (A.L = T.L))"_s;
    // Without redirection M hangs on the table of level 1, so the condition is T.I = M.I.
    EXPECT_EQ(KQJoinText(relations, false),
              u"((" + mainAndLevel1 + u" INNER JOIN M ON T.I = M.I) INNER JOIN S ON M.D = S.K)"_s);
    // Redirected, the measurements hang on the first table; the level below stays on M.
    EXPECT_EQ(KQJoinText(relations, true),
              u"((" + mainAndLevel1 + u" INNER JOIN M ON A.I = M.I) INNER JOIN S ON M.D = S.K)"_s);
    // A single table needs no join and gets no brackets.
    EXPECT_EQ(KQJoinText(relations.mid(0, 1), false), u"A"_s);
    EXPECT_EQ(KQJoinText({}, false), QString());
    EXPECT_TRUE(relations[0].HasFKField());
    EXPECT_FALSE(relations[1].HasFKField());
}

// The whole tree is compared first, and then single templates are followed through join, tables,
// target fields and description. The second half prepares the tree again and copies the query, to
// show how long the templates live.
TEST_P(KQTemplatesTest, AnObjectQueryTreeHoldsStandardObjectTypeAndSystemTemplates)
{
    // The system configuration: a template query of objects with two single queries, one of
    // measuring points, one whose requirements fail and one executed at nodes.
    TKClass_KQSystemQueries& system = CreateKolvexKQSystemQueries();
    // Adds one system query with a single query for each name. The names become the captions of
    // the template nodes.
    auto addSystem = [&](TKQ_QueryType Type, TKQ_QueryResultType Result, const QStringList& Names,
                         const QString& Requirement = QString()) {
        TKClass_KQQuery* query = system.AddSystemQuery()->Query();
        query->SetQueryType(Type);
        query->SetQueryResultType(Result);
        for (const QString& name : Names)
            query->AddSingleQuery()->SetQueryName(name);
        if (!Requirement.isEmpty())
            query->GetQueryConfig()->QueryConditions()->AddString(Requirement);
    };
    // Only this query adds nodes. The next three each miss one condition: the result type, a
    // requirement, and the kind of a template query.
    addSystem(kqkqt_SysTemplate, kqqrt_loc, {u"Deep boreholes"_s, u"Old wells"_s});
    addSystem(kqkqt_SysTemplate, kqqrt_mes, {u"Points only"_s});
    addSystem(kqkqt_SysTemplate, kqqrt_loc, {u"Elsewhere"_s}, u"LOCTYPE=NOSUCH"_s);
    addSystem(kqkqt_SysExecute, kqqrt_loc, {u"Executed"_s});

    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryResultType(kqqrt_loc);
    // There are no templates before the first preparation, not even an empty list.
    EXPECT_EQ(query->AllTemplates(), nullptr);
    TKOwned<TKClass_KolvexTree> tree = Prepare(*query, false);
    const QStringList dump = Dump(*tree);
    const QString head = dump.value(3).section(u' ', -2, -2);
    const QString layer = dump.value(6).section(u' ', -2, -2);
    const QString filters = dump.value(15).section(u' ', -2, -2);
    // Data types hang on the first general table and on tables with measuring points of their own,
    // not on Class data or Layers. PLAN and EMPTY are missing. Of the system queries, the two
    // single queries of the first one appear.
    EXPECT_EQ(dump, (QStringList{u"Standard templates 95"_s,
                                 u"  All objects 126 *"_s,
                                 u"  Borehole 171"_s,
                                 u"    General data " + head + u" *",
                                 u"      Water 111 *"_s,
                                 u"      Long data 111 *"_s,
                                 u"    Layers " + layer + u" *",
                                 u"    Class data " + head + u" *",
                                 u"  Sounding 'deep' 171"_s,
                                 u"    General data " + head + u" *",
                                 u"      Water 111 *"_s,
                                 u"      Long data 111 *"_s,
                                 u"    Readings " + layer + u" *",
                                 u"  Well 171"_s,
                                 u"    Well data " + head + u" *",
                                 u"    Filters " + filters + u" *",
                                 u"      Water 111 *"_s,
                                 u"  Site 171"_s,
                                 u"    General data " + head + u" *",
                                 u"      Water 111 *"_s,
                                 u"      Long data 111 *"_s,
                                 u"    Class data " + head + u" *",
                                 u"  User-defined table links 125 *"_s,
                                 u"  Alternative SQL-Command 163 *"_s,
                                 u"Templates of the system configuration 95"_s,
                                 u"  Deep boreholes 235 *"_s,
                                 u"  Old wells 235 *"_s}))
        << dump.join(u'\n').toStdString();
    // The image of a table node is its structure's.
    const TKClass_TableStructures* structures = Db().DatabaseOTD().GetTableStructures();
    // Without this check the image numbers would be compared with themselves, since they were
    // taken from the dump.
    EXPECT_EQ(head, QString::number(structures->TableStructureByDescriptor(u"BHHEAD"_s)->ClassImageIndex()));
    EXPECT_EQ(filters, QString::number(structures->TableStructureByDescriptor(u"WLFILT"_s)->ClassImageIndex()));

    // Every template belongs to the query, none is among its single queries.
    ASSERT_NE(query->AllTemplates(), nullptr);
    // Each node with a template ends in " *", so the filtered lines count the templates: 21 of the
    // 27 lines. The other six are the two headings and the four object types.
    EXPECT_EQ(query->AllTemplates()->Count(), dump.filter(u" *"_s).size());
    // A template becomes a single query of the query only when it is added, so preparing the tree
    // leaves this list empty.
    EXPECT_EQ(query->GetQueries()->GetSingleQueries()->Count(), 0);

    // "All objects" is the register template.
    const TKClass_KQSingleQuery* all = TemplateAt(*tree, {u"Standard templates"_s, u"All objects"_s});
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->GetOwnerQuery(), query.get());
    EXPECT_EQ(all->TempTemplateName, u"All objects"_s);
    EXPECT_EQ(all->GetQueryType(), kqsqt_UserTemplate);
    EXPECT_EQ(JoinOf(*all), L);
    EXPECT_EQ(Visuals(*all), QStringList{L + u".LONGNAME|"_s});

    // A general table: the register and the general tables, LEFT JOINs only.
    const QString general = BoreholeGeneralJoin();
    // Both general tables of an object type give the same selection, since each template joins all
    // general tables of the type. Site has the same two as Borehole, hence the same text.
    for (const QString& table : {u"General data"_s, u"Class data"_s}) {
        SCOPED_TRACE(table.toStdString());
        const TKClass_KQSingleQuery* single = TemplateAt(*tree, {u"Standard templates"_s, u"Site"_s, table});
        ASSERT_NE(single, nullptr);
        EXPECT_EQ(JoinOf(*single), general);
        // An INNER JOIN here would drop the objects that have no row in one of the general tables.
        EXPECT_FALSE(JoinOf(*single).contains(u"INNER"_s));
        EXPECT_EQ(Tables(*single), (QStringList{L, H, C}));
        EXPECT_EQ(single->GetQueryType(), kqsqt_UserTemplate);
        // All identifiers come from the register in an object query. Without a data type the last
        // one, the object id, is the same INVID as the third.
        EXPECT_EQ(Dest(*single), (QStringList{L + u".PRJ_ID", L + u".LOCID", L + u".INVID", L + u".XCOORD",
                                              L + u".YCOORD", L + u".INVID"}));
        const TKClass_KQTemplateWhereFields& where = *single->GetTemplateDef()->GetTemplateWhereFields();
        EXPECT_EQ(where.WherePRJIDField(), L + u".PRJ_ID");
        EXPECT_EQ(where.WhereINVIDField(), L + u".INVID");
        EXPECT_EQ(Visuals(*single), QStringList{L + u".LONGNAME|"_s});
    }

    // Another table joins the first table on both keys; its description tells the tables.
    const TKClass_KQSingleQuery* layers = TemplateAt(*tree, {u"Standard templates"_s, u"Borehole"_s, u"Layers"_s});
    ASSERT_NE(layers, nullptr);
    // The layer table is joined to the register and not to BHHEAD, so layers are found even for an
    // object without general data.
    EXPECT_EQ(JoinOf(*layers), u"(" + general + u" INNER JOIN " + Y + u" ON (" + L + u".PRJ_ID = " + Y +
                                   u".PRJ_ID) AND (" + L + u".LOCID = " + Y + u".LOCID))");
    EXPECT_EQ(Tables(*layers), (QStringList{L, H, C, Y}));
    // Message 2142 stands for the register in the text. The tables follow one per line, in the
    // order of the join.
    EXPECT_EQ(layers->QueryDescription(),
              u"For this selection the following data are interrelated.\n\n<" + GetResMessage(2142) +
                  u"> and <Layers> of object type <Borehole>.\n\nThe query includes the following tables.:\n\n" +
                  (QStringList{L, H, C, Y}).join(u'\n'));

    // Data types of a general table hang on the register's INVID; long data adds its structure
    // table.
    const TKClass_KQSingleQuery* water =
        TemplateAt(*tree, {u"Standard templates"_s, u"Borehole"_s, u"General data"_s, u"Water"_s});
    ASSERT_NE(water, nullptr);
    // The measurements are joined through the INVID of the register, because BHHEAD is not a table
    // of measuring points with an id of its own. This is the redirected form of the join text.
    EXPECT_EQ(JoinOf(*water), u"(" + general + u" INNER JOIN " + WAT + u" ON " + L + u".INVID = " + WAT + u".INVID)");
    EXPECT_EQ(Tables(*water), (QStringList{L, H, C, WAT}));
    // At the level of a data type the object id is the sample, so it moves from the register's
    // INVID to the SMPID of the measurement table.
    EXPECT_EQ(Dest(*water).value(5), WAT + u".SMPID");
    EXPECT_EQ(water->QueryDescription().split(u'\n').value(2),
              u"<" + GetResMessage(2142) + u">, <General data> and <Water> of the object type <Borehole>.");
    const TKClass_KQSingleQuery* longData =
        TemplateAt(*tree, {u"Standard templates"_s, u"Borehole"_s, u"General data"_s, u"Long data"_s});
    ASSERT_NE(longData, nullptr);
    // Two joins are added for long data: the value table through INVID, and the structure table
    // through the parameter name, PARAM_DESC = TAB_DESC. The second hangs on the value table and
    // not on the register.
    EXPECT_EQ(JoinOf(*longData), u"((" + general + u" INNER JOIN " + VAL + u" ON " + L + u".INVID = " + VAL +
                                     u".INVID) INNER JOIN " + STRS + u" ON " + VAL + u".PARAM_DESC = " + STRS +
                                     u".TAB_DESC)");
    EXPECT_EQ(Tables(*longData), (QStringList{L, H, C, VAL, STRS}));
    EXPECT_EQ(Dest(*longData).value(5), VAL + u".SMPID");
    EXPECT_TRUE(longData->QueryDescription().endsWith(u'\n' + VAL + u'\n' + STRS));

    // A table of measuring points carries its own data types.
    const QString wellGeneral = u"(" + L + u" LEFT JOIN " + WH + u" ON (" + L + u".PRJ_ID = " + WH +
                                u".PRJ_ID) AND (" + L + u".LOCID = " + WH + u".LOCID))";
    // Filters is joined to the register on both keys, like Layers. The data type is then added
    // around this text.
    const QString withFilters = u"(" + wellGeneral + u" INNER JOIN " + WF + u" ON (" + L + u".PRJ_ID = " + WF +
                                u".PRJ_ID) AND (" + L + u".LOCID = " + WF + u".LOCID))";
    const TKClass_KQSingleQuery* filterWater =
        TemplateAt(*tree, {u"Standard templates"_s, u"Well"_s, u"Filters"_s, u"Water"_s});
    ASSERT_NE(filterWater, nullptr);
    // The measurements hang on the INVID of the filter table here and not on that of the register,
    // since the filters are measuring points themselves.
    EXPECT_EQ(JoinOf(*filterWater), u"(" + withFilters + u" INNER JOIN " + WAT + u" ON " + WF + u".INVID = " + WAT +
                                        u".INVID)");

    // The user-defined links: the registers and the tables of the accepted types; the
    // alternative SQL is a copy without tables.
    const QStringList registers{L, u"KOLVEX_LOC_FILREG"_s, u"KOLVEX_LOC_PRBREG"_s};
    // Each table is listed once, in the order in which the object types bring it in. BHHEAD is
    // used by three of the accepted types and stands first, and the drawing table is missing.
    const QStringList tables{H, Y, C, u"KOLVEX_LOC_SDHIST"_s, WH, WF};
    const TKClass_KQSingleQuery* links = TemplateAt(*tree, {u"Standard templates"_s, u"User-defined table links"_s});
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->GetQueryType(), kqsqt_UserJoin);
    EXPECT_EQ(Tables(*links), registers + tables);
    const TKClass_KQSingleQuery* sql = TemplateAt(*tree, {u"Standard templates"_s, u"Alternative SQL-Command"_s});
    ASSERT_NE(sql, nullptr);
    EXPECT_EQ(sql->GetQueryType(), kqsqt_UserSQL);
    // The user writes the SQL here, so the template offers no tables to choose from.
    EXPECT_EQ(sql->GetTables()->Count(), 0);
    // With the layer-query tables asked for, KLQLAYER joins the links.
    TKOwned<TKClass_KolvexTree> withLayerQueries = Prepare(*query, true);
    // The flag affects the user-defined links alone. The table is put at the end, and the tree
    // itself looks the same as before.
    EXPECT_EQ(Tables(*TemplateAt(*withLayerQueries, {u"Standard templates"_s, u"User-defined table links"_s})),
              registers + tables + QStringList{u"KLQLAYER"_s});
    // Prepared again, the templates are made anew.
    EXPECT_EQ(Dump(*withLayerQueries), dump);
    // The count is the same as after the first preparation. Templates that were added to the old
    // ones would have doubled it.
    EXPECT_EQ(query->AllTemplates()->Count(), dump.filter(u" *"_s).size());

    // A system template is a copy of the system query's single query.
    const TKClass_KQSingleQuery* deep = TemplateAt(
        *withLayerQueries, {u"Templates of the system configuration"_s, u"Deep boreholes"_s});
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->GetOwnerQuery(), query.get());
    EXPECT_EQ(deep->TempTemplateName, u"Deep boreholes"_s);
    // The comparison holds although the template has another owner and a template name, so neither
    // of them belongs to the compared content.
    EXPECT_TRUE(deep->Compare_ClassIdenticalWith(system.SystemQuery(0)->Query()->FirstSingleQuery()));
    // A copy of the query takes no templates.
    TKOwned<TK_Kolvex> copy = query->CreateCopy();
    // The templates are working data of one query and its tree. The copy starts as if no tree had
    // been prepared.
    EXPECT_EQ(static_cast<TKClass_KQQuery*>(copy.get())->AllTemplates(), nullptr);
}

// A table shows by its caption; a table without one shows by its descriptor, in the tree and in
// its template's description.
TEST_P(KQTemplatesTest, ATableWithoutCaptionShowsByItsDescriptor)
{
    // The object type is added on top of those from SetUp. It has one table with a caption and one
    // without, so both ways of naming stand side by side under the same node.
    TKolvexObjectTypeDefinitionsPtr definitions = MakeDefinitions();
    AddStructure(*definitions, u"NCHEAD"_s, u"Site data"_s, 1, QString());
    // An empty caption would give a node without text if the descriptor NCLAYER did not take its
    // place.
    AddStructure(*definitions, u"NCLAYER"_s, QString(), 2, QString());
    definitions->AppendObjectType({u"NOCAP"_s, u"Uncaptioned"_s, 0, {u"NCHEAD"_s, u"NCLAYER"_s}});
    Db().DatabaseOTD().AddObjectType(*definitions, u"NOCAP"_s, false);
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryResultType(kqqrt_loc);
    TKOwned<TKClass_KolvexTree> tree = Prepare(*query, false);
    // The caption of the root is taken from the first line by dropping the last word, the image
    // number: "Standard templates 95" becomes "Standard templates".
    const QString root = Dump(*tree).value(0).section(u' ', 0, -2);
    // The captioned neighbour is checked first. If it is missing too, the fault lies in the tree
    // and not in the missing caption, and the dump in the message shows which.
    ASSERT_NE(TemplateAt(*tree, {root, u"Uncaptioned"_s, u"Site data"_s}), nullptr) << Dump(*tree).join(u'\n').toStdString();
    const TKClass_KQSingleQuery* layers = TemplateAt(*tree, {root, u"Uncaptioned"_s, u"NCLAYER"_s});
    ASSERT_NE(layers, nullptr) << Dump(*tree).join(u'\n').toStdString();
    EXPECT_TRUE(layers->QueryDescription().contains(u"<NCLAYER>"_s)) << layers->QueryDescription().toStdString();
}

// In a query of measuring points each template has to say where the identifiers come from. A
// general table gives project and object, with the point taken from the register. A table of
// measuring points gives all three itself. Coordinates come from the register in both cases.
TEST_P(KQTemplatesTest, AMeasurementQueryTreeTakesTheIdentifiersFromRegisterOrTable)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryResultType(kqqrt_mes);
    TKOwned<TKClass_KolvexTree> tree = Prepare(*query, true);
    const QStringList dump = Dump(*tree);
    EXPECT_EQ(dump.first(), u"Standard templates 95"_s);
    EXPECT_EQ(dump.value(1), u"  Borehole 171"_s);
    // A selection of all objects is offered for object queries only, so the first entry below the
    // heading is an object type.
    EXPECT_FALSE(dump.contains(u"  All objects 126 *"_s));
    // The heading for system templates is there even without a system query, because this test
    // creates no such list.
    EXPECT_EQ(dump.mid(dump.size() - 3),
              (QStringList{u"  User-defined table links 125 *"_s, u"  Alternative SQL-Command 163 *"_s,
                           u"Templates of the system configuration 95"_s}));

    // A general table: the register's identifiers, the table's keys.
    const TKClass_KQSingleQuery* head = TemplateAt(*tree, {u"Standard templates"_s, u"Well"_s, u"Well data"_s});
    ASSERT_NE(head, nullptr);
    // Here project and object come from the well table, where an object query takes them from the
    // register. WLHEAD has no points of its own, so INVID remains that of the register.
    EXPECT_EQ(Dest(*head), (QStringList{WH + u".PRJ_ID", WH + u".LOCID", L + u".INVID", L + u".XCOORD",
                                        L + u".YCOORD", L + u".INVID"}));
    EXPECT_EQ(Visuals(*head), QStringList{L + u".LONGNAME|"_s});
    // A register of measuring points: the table's identifiers and the point's name and depths.
    const TKClass_KQSingleQuery* filters = TemplateAt(*tree, {u"Standard templates"_s, u"Well"_s, u"Filters"_s});
    ASSERT_NE(filters, nullptr);
    // The texts after the bar join the fields to one name. With short name B1, point F1 and depths
    // 2 and 4 the display reads "B1 : F1 (2 - 4m)".
    const QStringList pointName{L + u".SHORTNAME| : ", WF + u".INVNAME| (", WF + u".INVZBEG| - ",
                                WF + u".INVZEND|m)"};
    // The point is the filter itself, so INVID and the object id both come from the filter table.
    EXPECT_EQ(Dest(*filters), (QStringList{WF + u".PRJ_ID", WF + u".LOCID", WF + u".INVID", L + u".XCOORD",
                                           L + u".YCOORD", WF + u".INVID"}));
    EXPECT_EQ(Visuals(*filters), pointName);
    // At data-type level the sample id is the object id.
    const TKClass_KQSingleQuery* filterWater =
        TemplateAt(*tree, {u"Standard templates"_s, u"Well"_s, u"Filters"_s, u"Water"_s});
    ASSERT_NE(filterWater, nullptr);
    // Compared with the filter template only the last field differs: the sample of the measurement
    // table replaces the point.
    EXPECT_EQ(Dest(*filterWater), (QStringList{WF + u".PRJ_ID", WF + u".LOCID", WF + u".INVID", L + u".XCOORD",
                                               L + u".YCOORD", WAT + u".SMPID"}));
    EXPECT_EQ(Visuals(*filterWater), pointName);
    const TKClass_KQSingleQuery* headWater =
        TemplateAt(*tree, {u"Standard templates"_s, u"Borehole"_s, u"General data"_s, u"Water"_s});
    ASSERT_NE(headWater, nullptr);
    // Three tables share the work: the keys come from BHHEAD, the point and the coordinates from
    // the register, and the sample from the measurement table.
    EXPECT_EQ(Dest(*headWater), (QStringList{H + u".PRJ_ID", H + u".LOCID", L + u".INVID", L + u".XCOORD",
                                             L + u".YCOORD", WAT + u".SMPID"}));

    // The links take every table but drawings, and never the layer-query table.
    const TKClass_KQSingleQuery* links = TemplateAt(*tree, {u"Standard templates"_s, u"User-defined table links"_s});
    ASSERT_NE(links, nullptr);
    // The tree was prepared with the layer-query tables switched on, and KLQLAYER is still
    // missing. The switch works for object queries only.
    EXPECT_EQ(Tables(*links), (QStringList{L, u"KOLVEX_LOC_FILREG"_s, u"KOLVEX_LOC_PRBREG"_s, H, Y, C,
                                           u"KOLVEX_LOC_SDHIST"_s, WH, WF}));
}

// The join text of a template is put into the SELECT unchanged. The two templates cover a join on
// two keys and a join on INVID.
TEST_P(KQTemplatesTest, TheSQLOfTableAndDataTypeTemplatesUsesTheirJoinText)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryResultType(kqqrt_loc);
    TKOwned<TKClass_KolvexTree> tree = Prepare(*query, false);
    TKClass_KQSingleQuery* layers = TemplateAt(*tree, {u"Standard templates"_s, u"Borehole"_s, u"Layers"_s});
    TKClass_KQSingleQuery* water =
        TemplateAt(*tree, {u"Standard templates"_s, u"Borehole"_s, u"General data"_s, u"Water"_s});
    ASSERT_NE(layers, nullptr);
    ASSERT_NE(water, nullptr);
    const QString general = BoreholeGeneralJoin();
    // The two keys come first and the display field last. The same field is used for sorting.
    const QString select = u"SELECT " + L + u".PRJ_ID, " + L + u".LOCID, " + L + u".LONGNAME FROM ";
    // The two blanks before ORDER BY belong to the expected text, since the whole statement is
    // compared character by character.
    const QString order = u"  ORDER BY " + L + u".LONGNAME";
    EXPECT_EQ(layers->GetUserTemplateSQL(Db(), kqqnl_database, false, true, false, nullptr),
              select + u"(" + general + u" INNER JOIN " + Y + u" ON (" + L + u".PRJ_ID = " + Y + u".PRJ_ID) AND (" +
                  L + u".LOCID = " + Y + u".LOCID))" + order);
    // The measurement table narrows the selection through its INNER JOIN, but none of its fields
    // is selected. An object query returns the keys of the register.
    EXPECT_EQ(water->GetUserTemplateSQL(Db(), kqqnl_database, false, true, false, nullptr),
              select + u"(" + general + u" INNER JOIN " + WAT + u" ON " + L + u".INVID = " + WAT + u".INVID)" + order);
}

// The fields of the structure as the hint lists them.
QStringList HintFields(const TKClass_TableStructure* Structure)
{
    // The names are read with the same call form for every table, so the expected lines follow the
    // structure and need no change when a field is added.
    QStringList lines;
    TStringList fields;
    Structure->FieldDefs()->GetFieldNames(fields, eflf_longshort);
    for (qsizetype i = 0; i < fields.Count(); ++i)
        lines << u" - "_s + fields[i];
    return lines;
}

// One query and a few single queries are taken through the forms of the hint. The form depends on
// the result type, the kind of the single query, the number of tables and whether LOCREG comes
// first. Texts are compared by message id, so a changed wording does not break the test.
TEST_P(KQTemplatesTest, TheHintExplainsTheTablesOfTheSingleQuery)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryResultType(kqqrt_loc);
    const IKolvexObjectTypeDefinitions* types = &Db().DatabaseOTD();
    // An empty entry in the expected list stands for an empty line, because the hint is split at
    // each line break.
    const QString blank;
    const auto message = [](quint16 Id) { return GetResMessage(Id); };
    const TKClass_TableStructure* bhhead = types->GetTableStructures()->TableStructureByDescriptor(u"BHHEAD"_s);
    const QStringList locregFields = HintFields(GetSystemStructure(u"LOCREG"_s));
    // With no fields the comparisons below would pass without checking the field part of the hint.
    ASSERT_FALSE(locregFields.isEmpty());

    // Outside an object query there is nothing to tell; an alternative SQL and a template tell
    // their kind and description.
    TKOwned<TKClass_KQSingleQuery> alone = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    // A single query made as a root has no owning query, and so no result type to explain.
    EXPECT_EQ(alone->GetHint(types), QString());
    TKClass_KQSingleQuery* alternative = query->AddSingleQuery();
    alternative->SetQueryType(kqsqt_UserSQL);
    EXPECT_EQ(alternative->GetHint(types), message(3490));
    TKClass_KQSingleQuery* structured = query->AddSingleQuery();
    query->InitLocRegQuery(*structured, Db().OneTableSetPrefix());
    // A template without a description gives an empty hint. The tables are not explained in its
    // place.
    EXPECT_EQ(structured->GetHint(types), QString());
    structured->SetQueryDescription(u"Objects of the register"_s);
    EXPECT_EQ(structured->GetHint(types), u"Objects of the register"_s);

    // Locations, one table: every object type, LOCREG and its fields.
    TKClass_KQSingleQuery* join = query->AddSingleQuery();
    join->SetQueryType(kqsqt_DefaultJoin);
    join->GetTables()->AddTable(u"LOCREG"_s);
    // With the register alone every object type is named, including Plan and Empty, which the
    // template tree leaves out.
    EXPECT_EQ(join->GetHint(types).split(u'\n'),
              (QStringList{message(1961), message(1962), blank, u" - Borehole"_s, u" - Sounding 'deep'"_s,
                           u" - Well"_s, u" - Site"_s, u" - Plan"_s, u" - Empty"_s, blank, message(1967), blank,
                           u"LOCREG"_s, blank, message(1968), blank}
               + locregFields));
    // Default join of two tables: the object types that hold the second.
    join->GetTables()->AddTable(u"BHHEAD"_s);
    // Well and Empty drop out because they do not hold BHHEAD. LOCREG is not asked for, since it
    // is no table of an object type. The fields of both tables follow in the order of the tables,
    // without a line between them.
    EXPECT_EQ(join->GetHint(types).split(u'\n'),
              (QStringList{message(1963), blank, u" - General data"_s, blank, message(1964), message(1966), blank,
                           u" - Borehole"_s, u" - Sounding 'deep'"_s, u" - Site"_s, u" - Plan"_s, blank,
                           message(1969), blank, u" - LOCREG"_s, u" - BHHEAD"_s, blank, message(1968), blank}
               + locregFields + HintFields(bhhead)));
    // Three tables: the general-data line, the types that hold both.
    join->GetTables()->AddTable(u"BHCLASS"_s);
    const QStringList three = join->GetHint(types).split(u'\n');
    // From the third table on the opening message changes and both tables after the register are
    // listed.
    EXPECT_EQ(three.mid(0, 4), (QStringList{message(1965), blank, u" - General data"_s, u" - Class data"_s}));
    EXPECT_EQ(three.mid(8, 3), (QStringList{u" - Borehole"_s, u" - Site"_s, blank}));
    // User join: the tables.
    join->SetQueryType(kqsqt_UserJoin);
    // A user join has no fixed relation to explain. The hint lists captions and not descriptors,
    // with the caption of LOCREG taken from the system structures.
    EXPECT_EQ(join->GetHint(types).split(u'\n'),
              (QStringList{message(2413), blank, u" - "_s + GetSystemStructure(u"LOCREG"_s)->Description()->Tab_Name(),
                           u" - General data"_s, u" - Class data"_s}));

    // Measuring points: a register table alone, another table alone, and a join.
    query->SetQueryResultType(kqqrt_mes);
    // The query now returns measuring points, so the hints below follow other rules although the
    // owner is the same.
    TKClass_KQSingleQuery* points = query->AddSingleQuery();
    points->SetQueryType(kqsqt_DefaultJoin);
    // The name is given in lower case and appears as FILREG in the hint, so the structure is found
    // without regard to case.
    points->GetTables()->AddTable(u"filreg"_s);
    // This form has no empty lines between its parts, unlike the hint for locations.
    EXPECT_EQ(points->GetHint(types).split(u'\n'),
              (QStringList{message(1971), message(1967), u"FILREG"_s, message(1968)}
               + HintFields(GetSystemStructure(u"FILREG"_s))));
    points->GetTables()->Clear();
    points->GetTables()->AddTable(u"BHHEAD"_s);
    // A single table that is not a register of measuring points has no explanation of its own.
    EXPECT_EQ(points->GetHint(types), QString());
    points->GetTables()->AddTable(u"BHLAYER"_s);
    // Not led by LOCREG: the types that hold any of the tables.
    const QStringList any = points->GetHint(types).split(u'\n');
    // The test for the object types is weaker here than in a join led by LOCREG: one of the tables
    // is enough.
    EXPECT_EQ(any.mid(0, 9), (QStringList{message(1965), blank, u" - General data"_s, u" - Layers"_s, blank,
                                          message(1974), message(1975), blank, u" - Borehole"_s}));
    // Sounding, Site and Plan hold BHHEAD but no BHLAYER and are still named. Well holds neither
    // table and is missing.
    EXPECT_EQ(any.mid(9, 4), (QStringList{u" - Sounding 'deep'"_s, u" - Site"_s, u" - Plan"_s, blank}));
    points->SetQueryType(kqsqt_UserJoin);
    // The first table, BHHEAD, is not named in this form. In the user join for locations above,
    // the first table was listed too.
    EXPECT_EQ(points->GetHint(types).split(u'\n'), (QStringList{message(2413), blank, u" - Layers"_s}));
}

INSTANTIATE_TEST_SUITE_P(Backends, KQTemplatesTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_KQTemplates_test
