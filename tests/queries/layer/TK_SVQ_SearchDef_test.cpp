/*
 * Checks a search definition, which holds three comma-separated texts for codes, grades and
 * markers and tests the codes gathered from a layer against them. Prepare splits the texts into
 * lists, and the tests for presence, exclusiveness and exclusion work on those lists, so Prepare
 * has to follow every change of a text. The codes to test come from a real code tree built by the
 * fixture class. The last test covers taking the texts over from the older definition type.
 */
#include "queries/layer/TK_SVQ_SearchDef.h"

#include "core/model/TK_KolvexTree.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

namespace TK_SVQ_SearchDef_test {
namespace {

class SearchDefTest : public QueriesLayerFixture {
protected:
    // Copies the list into a type that can be compared as a whole and is printed entry by entry
    // when a check fails.
    static QStringList Entries(const TStringList& List)
    {
        QStringList entries;
        for (qsizetype i = 0; i < List.Count(); ++i)
            entries << List[i];
        return entries;
    }

    // The code information of every code of the value, in tree order.
    TSVQ_CodeInfoList Codes(const QString& Value)
    {
        // The tree is a member and so outlives the call that returns its codes. The next call
        // replaces it.
        FTree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
        FTree->CreateTreeSEP3(Sep3Dictionaries::Petro, Value, 0.0, 0.0, false);
        TSVQ_CodeInfoList codes;
        // A value that yields no root gives an empty list instead of an error.
        if (FTree->Sep3Root())
            FTree->GetSubCodeList(FTree->Sep3Root(), nullptr, codes);
        return codes;
    }

private:
    TKOwned<TKolvexTreeSEP3> FTree;
};

TEST_F(SearchDefTest, PrepareSplitsTheTexts)
{
    struct TRow {
        const char* SingleDef;
        QStringList ListDef;
    };
    // Blanks around entries and empty entries are dropped. Commas inside the brackets of INTREE do
    // not split the entry: "intree( S , fS )" becomes one entry per code, INTREES and INTREEfS,
    // and these go in front of the plain codes.
    const TRow rows[] = {
        {"", {}},
        {"S", {"S"}},
        {" S , G ,, mS ", {"S", "G", "mS"}},
        {"INTREE(S)", {"INTREES"}},
        {"G, intree( S , fS ), u", {"INTREES", "INTREEfS", "G", "u"}},
        {"INTREE(S),INTREE(G),%", {"INTREES", "INTREEG", "%"}},
        {",", {}},
    };
    TKOwned<TKClass_SVQ_SearchDef> definition = TK_Kolvex::CreateRoot<TKClass_SVQ_SearchDef>();
    for (const TRow& row : rows) {
        definition->SetSingleDef(QString::fromUtf8(row.SingleDef));
        definition->SetSingleQuant(QStringLiteral(" 1, ,2 "));
        definition->SetSingleFZ(QStringLiteral("!,?"));
        definition->Prepare();
        EXPECT_EQ(Entries(definition->ListDef()), row.ListDef) << row.SingleDef;
        EXPECT_EQ(Entries(definition->ListQuant()), QStringList({"1", "2"}));
        EXPECT_EQ(Entries(definition->ListFZ()), QStringList({"!", "?"}));
        // Emptiness is judged by the text and not by the list. The row "," produces no entries,
        // yet its definition does not count as empty.
        EXPECT_EQ(definition->DefIsEmpty(), QByteArray(row.SingleDef).isEmpty()) << row.SingleDef;
    }
    // The lists follow the texts only as of the last Prepare.
    definition->SetSingleDef(QStringLiteral("G"));
    definition->SetSingleQuant(QString());
    // The last row "," left this list empty, and setting the text to G has not changed that. The
    // two grades likewise remain, although their text is already empty.
    EXPECT_EQ(Entries(definition->ListDef()), QStringList());
    EXPECT_EQ(definition->ListQuant().Count(), 2);
    definition->Prepare();
    EXPECT_EQ(Entries(definition->ListDef()), QStringList{"G"});
    EXPECT_EQ(definition->ListQuant().Count(), 0);
}

TEST_F(SearchDefTest, GatheredCodeTests)
{
    TKOwned<TKClass_SVQ_SearchDef> definition = TK_Kolvex::CreateRoot<TKClass_SVQ_SearchDef>();
    const TSVQ_CodeInfoList none;
    const TSVQ_CodeInfoList group = Codes(QStringLiteral("G,mS2,u"));
    ASSERT_EQ(group.size(), 3u);

    // Without entries every test passes.
    definition->Prepare();
    EXPECT_TRUE(definition->AllPresent(none, Petro));
    EXPECT_TRUE(definition->OnlyOrExcluded(qcp_only, group, Petro));

    // G is wanted as such, S with everything below it in the dictionary. In the group "G,mS2,u"
    // the code mS satisfies the tree term.
    definition->SetSingleDef(QStringLiteral("G,INTREE(S)"));
    definition->Prepare();
    EXPECT_FALSE(definition->AllPresent(none, Petro));   // an empty group has none of the codes
    EXPECT_TRUE(definition->AllPresent(group, Petro));
    // An empty group contains nothing that could violate either rule, so both pass, unlike the
    // test for presence above.
    EXPECT_TRUE(definition->OnlyOrExcluded(qcp_only, none, Petro));
    EXPECT_TRUE(definition->OnlyOrExcluded(qcp_excl, none, Petro));
    EXPECT_FALSE(definition->OnlyOrExcluded(qcp_only, group, Petro));   // u is neither
    // One code of the definition in the group is enough to break the exclusion; here G and mS both
    // do.
    EXPECT_FALSE(definition->OnlyOrExcluded(qcp_excl, group, Petro));
    EXPECT_TRUE(definition->OnlyOrExcluded(qcp_only, Codes(QStringLiteral("fS,G")), Petro));
    EXPECT_TRUE(definition->OnlyOrExcluded(qcp_excl, Codes(QStringLiteral("u,t")), Petro));
    EXPECT_FALSE(definition->AllPresent(Codes(QStringLiteral("G,u")), Petro));
    // Tree terms need the dictionary.
    EXPECT_FALSE(definition->AllPresent(Codes(QStringLiteral("G,mS")), nullptr));

    // Grades and markers of the definition apply to the gathered codes.
    definition->SetSingleDef(QStringLiteral("mS"));
    definition->SetSingleQuant(QStringLiteral("1"));
    // The new code and grade take effect only now. Without this call the tests would still use G
    // and the tree term.
    definition->Prepare();
    // mS stands in the group with grade 2. The definition asks for grade 1 and fails, then passes
    // once it asks for 2.
    EXPECT_FALSE(definition->AllPresent(group, Petro));
    definition->SetSingleQuant(QStringLiteral("2"));
    definition->Prepare();
    EXPECT_TRUE(definition->AllPresent(group, Petro));
}

TEST_F(SearchDefTest, ConversionTakesThePreviousVersionTexts)
{
    TKOwned<TSVQ_SearchDef> previous(new TSVQ_SearchDef());
    previous->SingleDef = QStringLiteral("INTREE(S),G");
    previous->SingleQuant = QStringLiteral("1,2");
    previous->SingleFZ = QStringLiteral("?");
    TKOwned<TKClass_SVQ_SearchDef> definition = TK_Kolvex::CreateRoot<TKClass_SVQ_SearchDef>();
    // A marker set beforehand shows that the conversion overwrites existing texts and does not add
    // to them.
    definition->SetSingleFZ(QStringLiteral("!"));
    definition->CONV3TO5(*previous);
    EXPECT_EQ(definition->SingleDef(), QStringLiteral("INTREE(S),G"));
    EXPECT_EQ(definition->SingleQuant(), QStringLiteral("1,2"));
    EXPECT_EQ(definition->SingleFZ(), QStringLiteral("?"));
    TKOwned<TSVQ_SearchDef> empty(new TSVQ_SearchDef());
    // Empty source texts are taken over too, so a second conversion leaves nothing of the first.
    definition->CONV3TO5(*empty);
    EXPECT_TRUE(definition->DefIsEmpty());
    EXPECT_TRUE(definition->SingleFZ().isEmpty());
}

} // namespace
} // namespace TK_SVQ_SearchDef_test
