/*
 * Checks how the layer search part of a layer definition is validated and which other definitions
 * it links to. The test layer query holds prepared answers and logs the questions put to it, so
 * both the reported fault and the order of questions can be compared. Validation asks about the
 * ids of both lists, then about main-only definitions in them, then whether the layer itself is
 * used to confine another, and ends at the first fault. A layer outside a query has nothing to ask
 * and passes.
 */
#include "queries/layer/TK_SVQ_LayerSearch.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace TK_SVQ_LayerSearch_test {
namespace {

class LayerSearchTest : public QueriesLayerFixture {};

// One case: the rules and id lists to set, the answers prepared in the query, and the outcome. An
// entry such as "2,3" in InvalidIDs marks that whole list text as unknown, not two separate ids.
// MainOnly maps a list text to the layer text expected in message 4410, and an empty Confining
// means that no use was found.
struct TLayerSearchRow {
    const char* Name;
    TSVQ_LayerSearch Search;
    TSVQ_LayerSub Sub;
    const char* Must;         // LayerSubMust
    const char* OnlyExcl;     // LayerSubOEDef
    QStringList InvalidIDs;   // id texts the query does not know
    QHash<QString, QString> MainOnly;
    const char* Confining;
    QString Expected;         // empty: valid
    QStringList Asked;
};

TEST_F(LayerSearchTest, RulesOnOtherDefinitionsAreAskedOfTheLayerQuery)
{
    const QString kies = QStringLiteral("ID: 3 - Kies");
    const QString ton = QStringLiteral("ID: 5 - Ton");
    // The ids of both lists are asked about before the first main-only question. In
    // UnknownIdBeforeMainOnly the list 2,3 contains a main-only layer and 4 is unknown, so message
    // 4395 is expected and not 4410.
    const QStringList idChecks = {QStringLiteral("ids 2,3"), QStringLiteral("ids 4")};
    const QStringList allChecks = idChecks + QStringList{QStringLiteral("main-only 2,3"), QStringLiteral("main-only 4")};
    const std::vector<TLayerSearchRow> rows = {
        {"NoSubLayerRule", qls_egal, qsu_egal, "2,3", "4", {"2,3"}, {}, "", QString(), {}},
        {"NoSubLayersAllowed", qls_egal, qsu_ohne, "2,3", "4", {"2,3"}, {}, "", QString(), {}},
        {"SubLayersOnlyAreNotChecked", qls_subonly, qsu_must, "2,3", "4", {"2,3"}, {{"2,3", kies}}, "ton", QString(),
         {}},
        {"RestrictedSubLayersValid", qls_egal, qsu_can, "2,3", "4", {}, {}, "", QString(), allChecks},
        {"UnknownIdInMustList", qls_egal, qsu_can, "2,3", "4", {"2,3"}, {}, "", GetResMessage(4395), {"ids 2,3"}},
        {"UnknownIdInOnlyList", qls_mainonly, qsu_must, "2,3", "4", {"4"}, {}, "", GetResMessage(4395), idChecks},
        {"UnknownIdBeforeMainOnly", qls_egal, qsu_must, "2,3", "4", {"4"}, {{"2,3", kies}}, "", GetResMessage(4395),
         idChecks},
        {"ConfinedByMainOnlyDefinition", qls_egal, qsu_must, "2,3", "4", {}, {{"2,3", kies}}, "",
         GetResMessageFmt(4410, {kies}), idChecks + QStringList{QStringLiteral("main-only 2,3")}},
        {"OnlyListConfinedByMainOnly", qls_egal, qsu_can, "2,3", "4", {}, {{"4", kies}}, "",
         GetResMessageFmt(4410, {kies}), allChecks},
        {"MainOnlyUsedToConfine", qls_mainonly, qsu_egal, "", "", {}, {}, "ID: 5 - Ton", GetResMessageFmt(4409, {ton}),
         {"confines 1"}},
        {"MainOnlyNotUsedToConfine", qls_mainonly, qsu_egal, "", "", {}, {}, "", QString(), {"confines 1"}},
        {"MainOnlyWithRulesAndUsed", qls_mainonly, qsu_can, "2,3", "4", {}, {}, "ID: 5 - Ton",
         GetResMessageFmt(4409, {ton}), allChecks + QStringList{QStringLiteral("confines 1")}},
    };
    for (const TLayerSearchRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new query per row keeps questions of earlier rows out of Asked. The search pointer
        // belongs to a layer inside this query and must not be used after it.
        TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
        TKClass_SVQ_LayerSearch* search = query->Layers()->AddLayer()->LayerSearch();
        query->InvalidIDLists = row.InvalidIDs;
        query->MainOnlyLayers = row.MainOnly;
        query->ConfiningLayer = QString::fromUtf8(row.Confining);
        search->SetLayerSearch(row.Search);
        search->SetLayerSub(row.Sub);
        search->LayerSubMust()->SetSeparatedIDs(QString::fromUtf8(row.Must), u',', false, false);
        search->LayerSubOEDef()->SetSeparatedIDs(QString::fromUtf8(row.OnlyExcl), u',', false, false);
        TTK_ValidInfo info;
        EXPECT_EQ(search->ClassIsValid(info), row.Expected.isEmpty());
        EXPECT_EQ(info.ErrorMessage, row.Expected);
        // The fault is pinned on the layer search part, not on its layer or on the query.
        EXPECT_EQ(info.InvalidClass, row.Expected.isEmpty() ? nullptr : search);
        // The comparison covers order and number, so one question too many fails as well. An empty
        // list shows that the rules were settled without the query.
        EXPECT_EQ(query->Asked, row.Asked);

        // The same part without a layer query passes.
        TKOwned<TKClass_SVQ_Layer> alone = TK_Kolvex::CreateRoot<TKClass_SVQ_Layer>();
        // Takes over the rules of the row, also those that have just failed, into a layer that has
        // no query.
        alone->LayerSearch()->AssignClass(search);
        TTK_ValidInfo aloneInfo;
        EXPECT_TRUE(alone->LayerSearch()->ClassIsValid(aloneInfo));
        EXPECT_TRUE(aloneInfo.IsValid);
    }
}

TEST_F(LayerSearchTest, WholeDefinitionValidationReachesTheLayerSearch)
{
    TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
    TKClass_SVQ_Layer* layer = query->Layers()->AddLayer();
    // An empty name or formula is a fault of its own, so both are filled to leave the unknown id
    // as the only one.
    layer->SetLayerName(QStringLiteral("Sand"));
    layer->SetLayerDef(QStringLiteral("$1:"));
    layer->LayerSearch()->SetLayerSub(qsu_must);
    layer->LayerSearch()->LayerSubMust()->AddID(9);
    query->InvalidIDLists = {QStringLiteral("9")};
    TTK_ValidInfo info;
    EXPECT_FALSE(layer->CheckClassValid(info, true));
    EXPECT_EQ(info.InvalidClass, layer->LayerSearch());
    EXPECT_EQ(info.ErrorMessage, GetResMessage(4395));
}

TEST_F(LayerSearchTest, LinksAreTheIdsOfEitherList)
{
    TKOwned<TKClass_SVQ_Layer> layer = TK_Kolvex::CreateRoot<TKClass_SVQ_Layer>();
    layer->LayerSearch()->LayerSubMust()->SetSeparatedIDs(QStringLiteral("2,5"), u',', false, false);
    layer->LayerSearch()->LayerSubOEDef()->SetSeparatedIDs(QStringLiteral("7"), u',', false, false);
    // The lists count whatever the rules say.
    layer->LayerSearch()->SetLayerSub(qsu_egal);
    // The 6 tested below lies between 5 and 7, which shows that ids are matched singly and not as
    // a range.
    for (quint16 id : {2, 5, 7})
        EXPECT_TRUE(layer->HasLinkToThisLayerID(id)) << id;
    for (quint16 id : {0, 1, 3, 6, 8})
        EXPECT_FALSE(layer->HasLinkToThisLayerID(id)) << id;
}

} // namespace
} // namespace TK_SVQ_LayerSearch_test
