// The sub-query templates of the query builder for object and measurement queries, and the
// hint a single query gives of itself.
#include "queries/object/TK_KQQuery.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KQQuery_Templates_test {
namespace {

// A database with the object types BOHRUNG ("Borehole", its layers measuring points of type
// BRG) and SONDE ("Sounding 'deep'", its history points of type SDP).
class KQTemplatesTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
        if (HasFatalFailure())
            return;
        TKolvexObjectTypeDefinitionsPtr definitions = MakeDefinitions();
        Db().DatabaseOTD().AddObjectType(*definitions, u"BOHRUNG"_s, false);
        Db().DatabaseOTD().AddObjectType(*definitions, u"SONDE"_s, false);
        Db().DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(u"SDHIST"_s)->Description()
            ->SetTab_InvestigationType(u"SDP"_s);
        Db().DatabaseINV().AddInvType(u"SDP"_s, u"Sounding points"_s, 2);
        Db().DatabaseINV().AddInvType(u"BRG"_s, u"Borehole points"_s, 1);
    }
    // The tree as lines: two blanks per level, the caption, the image and "*" for a node that
    // carries a template.
    static QStringList Dump(const TKClass_KolvexTree& Tree)
    {
        QStringList lines;
        for (qsizetype i = 0;; ++i) {
            const TKClass_KolvexTreeNode* node = Tree.GetNodes()->GetIndexNode(i);
            if (!node)
                break;
            QString indent;
            for (const TKClass_KolvexTreeNode* parent = node->ParentNode(); parent; parent = parent->ParentNode())
                indent += u"  "_s;
            lines.append(indent + node->Text() + u' ' + QString::number(node->ClassImageIndex()) +
                         (node->Data() ? u" *"_s : QString()));
        }
        return lines;
    }
    static TKClass_KQSingleQuery* TemplateOf(const TKClass_KolvexTree& Tree, const QString& Caption)
    {
        for (qsizetype i = 0;; ++i) {
            const TKClass_KolvexTreeNode* node = Tree.GetNodes()->GetIndexNode(i);
            if (!node)
                return nullptr;
            if (node->Text() == Caption)
                return static_cast<TKClass_KQSingleQuery*>(node->Data());
        }
    }
};

TEST_P(KQTemplatesTest, AnObjectQueryOffersAllObjectsAndOneTemplatePerObjectType)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryResultType(kqqrt_loc);
    EXPECT_EQ(query->AllTemplates(), nullptr);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    query->PrepareAllTemplates(Db(), true, *tree);
    EXPECT_EQ(Dump(*tree), (QStringList{u"Standard templates 95"_s, u"  All objects 126 *"_s, u"  Borehole 171 *"_s,
                                        u"  Sounding 'deep' 171 *"_s, u"Templates of the system configuration 95"_s}));
    // The templates belong to the query, and are not among its sub-queries.
    ASSERT_NE(query->AllTemplates(), nullptr);
    EXPECT_EQ(query->AllTemplates()->Count(), 3);
    EXPECT_EQ(query->GetQueries()->GetSingleQueries()->Count(), 0);
    TKClass_KQSingleQuery* borehole = TemplateOf(*tree, u"Borehole"_s);
    ASSERT_NE(borehole, nullptr);
    EXPECT_EQ(borehole->GetOwnerQuery(), query.get());
    EXPECT_EQ(borehole->QueryName(), u"Borehole"_s);
    EXPECT_EQ(borehole->TempTemplateName, u"Borehole"_s);
    EXPECT_EQ(borehole->GetQueryType(), kqsqt_UserTemplate);
    EXPECT_TRUE(borehole->GetWhere()->Count() > 0);
    EXPECT_FALSE(TemplateOf(*tree, u"All objects"_s)->GetWhere()->Count() > 0);
    // A template copied into the sub-queries keeps what it was made of.
    auto* added = static_cast<TKClass_KQSingleQuery*>(
        query->GetQueries()->GetSingleQueries()->AddClassCopyToCollection(borehole));
    EXPECT_TRUE(added->Compare_ClassIdenticalWith(borehole));

    // Prepared again, the templates are made anew.
    TKOwned<TKClass_KolvexTree> again = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    query->PrepareAllTemplates(Db(), false, *again);
    EXPECT_EQ(Dump(*again), Dump(*tree));
    EXPECT_EQ(query->AllTemplates()->Count(), 3);
    // A copy of the query takes no templates.
    TKOwned<TK_Kolvex> copy = query->CreateCopy();
    EXPECT_EQ(static_cast<TKClass_KQQuery*>(copy.get())->AllTemplates(), nullptr);
}

TEST_P(KQTemplatesTest, AMeasurementQueryOffersOneTemplatePerMeasuringPointTypeByName)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryResultType(kqqrt_mes);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    query->PrepareAllTemplates(Db(), false, *tree);
    EXPECT_EQ(Dump(*tree), (QStringList{u"Standard templates 95"_s, u"  Borehole points 171 *"_s,
                                        u"  Sounding points 171 *"_s, u"Templates of the system configuration 95"_s}));
    TKClass_KQSingleQuery* points = TemplateOf(*tree, u"Sounding points"_s);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->GetOwnerQuery(), query.get());
    EXPECT_FALSE(points->GetHint(&Db().DatabaseOTD()).isEmpty());
}

TEST_P(KQTemplatesTest, TheHintTellsTheKindAndTheTablesOfTheSingleQuery)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryResultType(kqqrt_loc);
    const IKolvexObjectTypeDefinitions* types = &Db().DatabaseOTD();
    const QString blank;

    // Outside an object query there is nothing to tell.
    TKOwned<TKClass_KQSingleQuery> alone = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    EXPECT_EQ(alone->GetHint(types), QString());

    TKClass_KQSingleQuery* alternative = query->AddSingleQuery();
    alternative->SetQueryType(kqsqt_UserSQL);
    EXPECT_EQ(alternative->GetHint(types), GetResMessage(3490));

    TKClass_KQSingleQuery* structured = query->AddSingleQuery();
    query->InitLocRegQuery(*structured, Db().OneTableSetPrefix());
    EXPECT_EQ(structured->GetHint(types).split(u'\n'),
              (QStringList{u"Structured template"_s, blank, u"The query uses the following table:"_s, blank,
                           u"Object registration"_s}));
    structured->GetTables()->AddTable(u"BHLAYER"_s);
    EXPECT_EQ(structured->GetHint(types).split(u'\n').value(2), u"The query uses the following linked tables:"_s);
    // A template with a description tells that.
    structured->SetQueryDescription(u"Objects of the register"_s);
    EXPECT_EQ(structured->GetHint(types), u"Objects of the register"_s);

    TKClass_KQSingleQuery* links = query->AddSingleQuery();
    links->SetQueryType(kqsqt_UserJoin);
    links->GetTables()->AddTable(u"BHHEAD"_s);
    links->GetTables()->AddTable(u"BHLAYER"_s);
    const QStringList linked = links->GetHint(types).split(u'\n');
    ASSERT_EQ(linked.size(), 4);
    EXPECT_EQ(linked[0], GetResMessage(2413));
    EXPECT_EQ(linked[1], blank);

    TKClass_KQSingleQuery* join = query->AddSingleQuery();
    join->SetQueryType(kqsqt_DefaultJoin);
    join->GetTables()->AddTable(u"NOSUCH"_s);
    // A table the object types do not know goes by its name.
    EXPECT_EQ(join->GetHint(types).split(u'\n'), (QStringList{u"Query for table:"_s, blank, u"NOSUCH"_s}));
    join->GetTables()->AddTable(u"BHHEAD"_s);
    join->GetTables()->AddTable(u"BHLAYER"_s);
    EXPECT_EQ(join->GetHint(types).split(u'\n').value(0), u"Query for general data table:"_s);
}

INSTANTIATE_TEST_SUITE_P(Backends, KQTemplatesTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_KQQuery_Templates_test
