/*
 * Checks a single layer definition: its formula calculation, the rules that accept or refuse a
 * layer, its validation, and what the editor shows of it. Most cases use a named definition with a
 * formula, either standing alone or inside a test layer query, because the query adds the syntax
 * check and the object type that the definition depends on. Tables of rows drive the rule tests,
 * and each row builds its own definition so that no setting carries over.
 */
#include "queries/layer/TK_SVQ_Layer.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyValue.h"
#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/core/util/TextTest_fixture.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace TK_SVQ_Layer_test {
namespace {

// Supplies the two settings the tests compare, a definition without a query and one inside a
// query. Both get a name and a formula, since validation refuses a definition that lacks either.
class LayerTest : public QueriesLayerFixture {
protected:
    // A named layer definition with a formula, outside a layer query.
    static TKOwned<TKClass_SVQ_Layer> NewLayer(const QString& Params = QString())
    {
        TKOwned<TKClass_SVQ_Layer> layer = TK_Kolvex::CreateRoot<TKClass_SVQ_Layer>();
        layer->SetLayerName(QStringLiteral("Sand"));
        layer->SetLayerDef(QStringLiteral("$1:"));
        // The parameters are one text with a Name=Value pair per line, which CalculateFormel reads
        // when it replaces $Name$ references.
        layer->LayerResult()->SetResultParams(Params);
        return layer;
    }
    // A layer query with one layer definition, named and with a formula.
    static TKOwned<TKClass_TestLayerQuery> QueryWithLayer(TKClass_SVQ_Layer*& Layer)
    {
        // The caller gets the query as owner and the layer through the reference. The layer lives
        // inside the query, so the returned query has to be kept for as long as the pointer is
        // used.
        TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
        Layer = query->Layers()->AddLayer();
        Layer->SetLayerName(QStringLiteral("Sand"));
        Layer->SetLayerDef(QStringLiteral("$1:"));
        return query;
    }
};

// ---- CalculateFormel ----

TEST_F(LayerTest, CalculateFormelReplacesTheParametersThenCalculates)
{
    // Value is also compared when Error is set, where 0.0 is expected. An empty formula gives 0.0
    // without an error, so only the flag tells a failure from a real zero.
    struct TRow {
        const char* Name;
        const char* Params;
        const char* Formula;
        double Value;
        bool Error;
    };
    // Names match regardless of case, and a value may use a decimal comma or point. In
    // SeveralLinesAndReferences the formula becomes 2*3+0.5+2, which is 8.5; the blank line
    // between the parameters is passed over.
    const TRow rows[] = {
        {"DecimalCommaLowerCaseReference", "Lf=1,5", "$lf$*2", 3.0, false},
        {"DecimalPoint", "Lf=1.5", "$LF$*2", 3.0, false},
        {"BlanksBeforeTheEqualsSignAndAfterTheValue", "Lf  =1,5  ", "$Lf$*2", 3.0, false},
        {"SeveralLinesAndReferences", "A=2\r\nb=3\r\n\r\nC=0,5", "$a$*$B$+$c$+$A$", 8.5, false},
        {"LineWithoutEqualsSignIsSkipped", "A\nB=4", "$B$", 4.0, false},
        {"NoParameters", "", "2*(3+1)", 8.0, false},
        {"EmptyFormula", "Lf=1", "", 0.0, false},
        {"UnknownReferenceFails", "Lf=1,5", "$x$*2", 0.0, true},
        {"BrokenExpressionFails", "", "2*(3", 0.0, true},
        {"DivisionByZeroFails", "", "1/0", 0.0, true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_SVQ_Layer> layer = NewLayer(QString::fromUtf8(row.Params));
        // The flag starts with the opposite of the expected result, so the test fails if the
        // calculation leaves it untouched, on success as well as on failure.
        bool error = !row.Error;
        const double value = layer->CalculateFormel(QString::fromUtf8(row.Formula), nullptr, error);
        EXPECT_EQ(error, row.Error);
        EXPECT_DOUBLE_EQ(value, row.Value);
    }
}

TEST_F(LayerTest, CalculateFormelReadsTheParametersTheSameUnderAGermanLocale)
{
    // German uses the comma as decimal sign and the point for grouping, so reading by locale could
    // misread 0.25. Both spellings must keep their value: 1.5*2+0.25 is 3.25.
    const ScopedDefaultLocale german(ScopedDefaultLocale::German());
    TKOwned<TKClass_SVQ_Layer> layer = NewLayer(QStringLiteral("Lf=1,5\nK=0.25"));
    bool error = true;
    EXPECT_DOUBLE_EQ(layer->CalculateFormel(QStringLiteral("$lf$*2+$k$"), nullptr, error), 3.25);
    EXPECT_FALSE(error);
}

TEST_F(LayerTest, CalculateFormelTakesTheInputValuesAfterItsOwnParameters)
{
    TKOwned<TKClass_InputProperties> parameters = TK_Kolvex::CreateRoot<TKClass_InputProperties>();
    TKOwned<TKClass_InputPropertiesValues> values = TK_Kolvex::CreateRoot<TKClass_InputPropertiesValues>();
    // Two numeric inputs are prepared, DEPTH with 2.5 and LF with 7. LF also exists as a parameter
    // line of the definition, which creates the conflict to be decided.
    for (const auto& [macro, input] : {std::pair{"DEPTH", "2.5"}, std::pair{"LF", "7"}}) {
        TKClass_InputProperty* parameter = parameters->AddInputProperty();
        parameter->SetMacroName(QString::fromLatin1(macro));
        parameter->SetPropertyType(iptp_numeric);
        values->AddProperty(parameter, QString(), false)->SetInputValue(QString::fromLatin1(input));
    }
    // The own value 1.5 gives 2.5*1.5, which is 3.75; had the input 7 won, the result would be
    // 17.5.
    TKOwned<TKClass_SVQ_Layer> layer = NewLayer(QStringLiteral("Lf=1,5"));
    bool error = true;
    // $LF$ is a parameter line of the definition, which wins over the input value.
    EXPECT_DOUBLE_EQ(layer->CalculateFormel(QStringLiteral("$depth$*$Lf$"), values.get(), error), 3.75);
    EXPECT_FALSE(error);
    // Without the values the input reference stays and the calculation fails.
    EXPECT_DOUBLE_EQ(layer->CalculateFormel(QStringLiteral("$depth$*$Lf$"), nullptr, error), 0.0);
    // The first calculation left the flag false, so the second one must have set it.
    EXPECT_TRUE(error);
    // The definition is not changed by a calculation.
    EXPECT_EQ(layer->LayerResult()->ResultParams(), QStringLiteral("Lf=1,5"));
}

// ---- Rules of the engine ----

TEST_F(LayerTest, LayerKindsDecideWhichLayersAreTested)
{
    // MainLayer is the expected answer of LayerSearchOK for false, SubLayer the one for true.
    struct TRow {
        TSVQ_LayerSearch Search;
        bool MainLayer;
        bool SubLayer;
    };
    const TRow rows[] = {
        {qls_egal, true, true},
        {qls_subonly, false, true},
        {qls_mainonly, true, false},
    };
    for (const TRow& row : rows) {
        TKOwned<TKClass_SVQ_Layer> layer = NewLayer();
        layer->LayerSearch()->SetLayerSearch(row.Search);
        EXPECT_EQ(layer->LayerSearchOK(false), row.MainLayer) << int(row.Search);
        EXPECT_EQ(layer->LayerSearchOK(true), row.SubLayer) << int(row.Search);
    }
}

TEST_F(LayerTest, GroundWaterRuleComparesTheHighestLevel)
{
    // The first list holds measured levels, the second static ones. Levels are depths, so the
    // highest level is the smallest number, and static levels count only if nothing was measured.
    const TSVQ_GroundWaterLevels measured{{6.0, 4.0, 9.0}, {1.0}};   // 4 m counts
    const TSVQ_GroundWaterLevels staticOnly{{}, {7.0, 5.0}};         // 5 m counts
    const TSVQ_GroundWaterLevels none;
    // Top and Bottom are depths of the layer, with Top the smaller number. Levels points to one of
    // the three sets above.
    struct TRow {
        const char* Name;
        TSVQ_GrundWasser Rule;
        double Top;
        double Bottom;
        const TSVQ_GroundWaterLevels* Levels;
        bool Result;
    };
    // qlw_oben needs Bottom at or above the level: with the level at 4, a bottom of 4.0 passes and
    // 4.5 fails. qlw_unten needs Top at or below it, so 4.0 passes and 3.5 fails. qlw_zwischen
    // gives the same answers as qlw_unten, so a layer from 3 to 8 that crosses the level is
    // refused. Without any level only qlw_egal passes.
    const TRow rows[] = {
        {"AnyWithoutLevel", qlw_egal, 0.0, 3.0, &none, true},
        {"AnyBelowLevel", qlw_egal, 8.0, 9.0, &measured, true},
        {"AboveWithoutLevel", qlw_oben, 0.0, 1.0, &none, false},
        {"AboveBottomAtLevel", qlw_oben, 1.0, 4.0, &measured, true},
        {"AboveBottomBelowLevel", qlw_oben, 1.0, 4.5, &measured, false},
        {"AboveTheMeasuredNotTheStaticLevel", qlw_oben, 0.0, 2.0, &measured, true},
        {"AboveStaticLevel", qlw_oben, 0.0, 5.0, &staticOnly, true},
        {"AboveStaticLevelCrossed", qlw_oben, 0.0, 6.0, &staticOnly, false},
        {"BelowWithoutLevel", qlw_unten, 20.0, 30.0, &none, false},
        {"BelowTopAtLevel", qlw_unten, 4.0, 8.0, &measured, true},
        {"BelowTopAboveLevel", qlw_unten, 3.5, 8.0, &measured, false},
        {"BelowStaticLevel", qlw_unten, 5.0, 6.0, &staticOnly, true},
        {"BelowStaticLevelCrossed", qlw_unten, 4.9, 6.0, &staticOnly, false},
        {"SpanningTestsLikeBelow", qlw_zwischen, 4.0, 8.0, &measured, true},
        {"SpanningLayerAcrossLevel", qlw_zwischen, 3.0, 8.0, &measured, false},
        {"SpanningWithoutLevel", qlw_zwischen, 3.0, 8.0, &none, false},
    };
    for (const TRow& row : rows) {
        TKOwned<TKClass_SVQ_Layer> layer = NewLayer();
        layer->LayerGroundWater()->SetLayerWasser(row.Rule);
        EXPECT_EQ(layer->GroundWaterOK(*row.Levels, row.Top, row.Bottom), row.Result) << row.Name;
    }
}

TEST_F(LayerTest, HighestLevelIsTheShallowestMeasuredElseStatic)
{
    double level = -1.0;
    // With both lists empty there is no level, and the return value is what tells the caller so.
    EXPECT_FALSE(TSVQ_GroundWaterLevels{}.HighestLevel(level));
    // The extra parentheses are needed because the preprocessor would split the macro argument at
    // the commas inside the braces.
    EXPECT_TRUE((TSVQ_GroundWaterLevels{{3.2, 2.1}, {0.5}}.HighestLevel(level)));
    EXPECT_DOUBLE_EQ(level, 2.1);
    EXPECT_TRUE((TSVQ_GroundWaterLevels{{}, {7.0, 0.5}}.HighestLevel(level)));
    EXPECT_DOUBLE_EQ(level, 0.5);
}

// ---- Validation ----

TEST_F(LayerTest, ValidationNamesTheFirstFault)
{
    // InQuery selects which of the two definitions is validated. SyntaxMessage is the answer the
    // query gives to the syntax check, with empty standing for a correct formula.
    struct TRow {
        const char* Name;
        const char* LayerName;
        const char* Formula;
        bool InQuery;
        const char* SyntaxMessage;
        QString Expected;   // empty: valid
    };
    const QString syntax = QStringLiteral("The ID of the single condition does not exist");
    // The name is checked before the formula, and the syntax only after both are present. The
    // formula $99: fails inside the query but passes alone, because the syntax check is a question
    // to the query.
    const std::vector<TRow> rows = {
        {"CompleteOutsideAQuery", "Sand", "$1:", false, "", QString()},
        {"CompleteInAQuery", "Sand", "$1:", true, "", QString()},
        {"EmptyName", "", "$1:", true, "", GetResMessage(1643)},
        {"EmptyFormula", "Sand", "", true, "", GetResMessage(4109)},
        {"NameBeforeFormula", "", "", false, "", GetResMessage(1643)},
        {"SyntaxErrorOfTheQuery", "Sand", "$99:", true, "The ID of the single condition does not exist", syntax},
        {"NoSyntaxCheckWithoutQuery", "Sand", "$99:", false, "", QString()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_SVQ_Layer* inQuery = nullptr;
        TKOwned<TKClass_TestLayerQuery> query = QueryWithLayer(inQuery);
        query->SyntaxMessage = QString::fromUtf8(row.SyntaxMessage);
        TKOwned<TKClass_SVQ_Layer> alone = NewLayer();
        // Both definitions are built for every row and only one is used, so the assertions below
        // serve both settings.
        TKClass_SVQ_Layer* layer = row.InQuery ? inQuery : alone.get();
        layer->SetLayerName(QString::fromUtf8(row.LayerName));
        layer->SetLayerDef(QString::fromUtf8(row.Formula));
        TTK_ValidInfo info;
        EXPECT_EQ(layer->ClassIsValid(info), row.Expected.isEmpty());
        EXPECT_EQ(info.IsValid, row.Expected.isEmpty());
        EXPECT_EQ(info.ErrorMessage, row.Expected);
        // The layer itself is reported as the faulty object, also when the message came from the
        // query.
        EXPECT_EQ(info.InvalidClass, row.Expected.isEmpty() ? nullptr : layer);
    }
    // The query checks the formula it is given.
    TKClass_SVQ_Layer* layer = nullptr;
    // The log must hold just this one entry: the formula arrives unchanged, and a layer search
    // left at its defaults asks the query nothing.
    TKOwned<TKClass_TestLayerQuery> query = QueryWithLayer(layer);
    layer->SetLayerDef(QStringLiteral("$2: AND $3:"));
    TTK_ValidInfo info;
    EXPECT_TRUE(layer->ClassIsValid(info));
    EXPECT_EQ(query->Asked, QStringList{QStringLiteral("syntax $2: AND $3:")});
}

// ---- Editor ----

TEST_F(LayerTest, TreeShowsTheLayerSearchButForTwoObjectTypes)
{
    // A Shape of "all" expects the tree with the layer types node; any other text expects the tree
    // without it.
    struct TRow {
        const char* ObjectType;
        bool InQuery;
        const char* Shape;
    };
    const QString all = QStringLiteral("Sand(Layer types Groundwater Fill Calculations)");
    const QString withoutSearch = QStringLiteral("Sand(Groundwater Fill Calculations)");
    // WRUISAG appears twice to show that the object type comes from the query: the same type hides
    // the node inside the query and has no effect on a definition standing alone.
    const TRow rows[] = {
        {"ABDBSEP3", true, "all"}, {"K1BORLOG", true, "all"},  {"ABDBVOSK", true, "all"},
        {"WRUISAG", true, "-"},    {"pradstv2", true, "-"},     {"WRUISAG", false, "all"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(std::string(row.ObjectType) + (row.InQuery ? " in query" : " alone"));
        // Declared before the query and the layers, so it is destroyed after them and the pointer
        // they were given stays valid.
        RecordingTreeViewHandler handler;
        TKClass_SVQ_Layer* inQuery = nullptr;
        TKOwned<TKClass_TestLayerQuery> query = QueryWithLayer(inQuery);
        query->ObjectType = QString::fromLatin1(row.ObjectType);
        TKOwned<TKClass_SVQ_Layer> alone = NewLayer();
        TKClass_SVQ_Layer* shown = row.InQuery ? inQuery : alone.get();
        // The handler has to be set before the tree is built, as it records the nodes that Shape
        // turns into text.
        shown->SetTreeViewUI_Handler(&handler);
        shown->TreeViewUI_AddRootClassTree();
        EXPECT_EQ(handler.Shape(), QString::fromLatin1(row.Shape) == u"all" ? all : withoutSearch);
        shown->TreeViewUI_RemoveClass();
    }
}

TEST_F(LayerTest, TheSignPartsAreNoTreeNodesAlsoAfterLoadAndCopy)
{
    TKOwned<TKClass_SVQ_Layer> layer = NewLayer();
    // The sign index 12 is looked up again below, which shows that the loaded and the copied sign
    // carry their content and are not just new empty signs.
    layer->LayerSign()->SetVectorSign(QStringLiteral("SEP3"), 12, 0x00FF00, 0xFFFFFF, 0);
    TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*layer);
    TKOwned<TK_Kolvex> copy = layer->CreateCopy();
    // The cast gives all three pointers the same type, without which the compiler can't deduce the
    // element type of the braced list.
    for (TK_Kolvex* object : {static_cast<TK_Kolvex*>(layer.get()), loaded.get(), copy.get()}) {
        const TKClass_GraphicSign* sign = ObjectAs<TKClass_SVQ_Layer>(object)->LayerSign();
        // A SortID of 0 keeps a part out of the tree. It has to hold for the loaded and the copied
        // layer too, or the sign would show extra nodes there.
        EXPECT_EQ(sign->SignDefs()->SortID, 0);
        EXPECT_EQ(sign->Colors()->SortID, 0);
        EXPECT_EQ(sign->MainSignIndex(), 12);
    }
    // A sign alone keeps its parts as nodes.
    TKOwned<TKClass_GraphicSign> plain = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    EXPECT_EQ(plain->SignDefs()->SortID, 1);
    EXPECT_EQ(plain->Colors()->SortID, 2);
}

TEST_F(LayerTest, NamesImagesAndHelpTopics)
{
    TKClass_SVQ_Layer* layer = nullptr;
    TKOwned<TKClass_TestLayerQuery> query = QueryWithLayer(layer);
    EXPECT_EQ(layer->UserClassName(), QStringLiteral("Sand"));
    // Without a name the layer shows a general text from the messages, so its node is not left
    // blank.
    layer->SetLayerName(QString());
    EXPECT_EQ(layer->UserClassName(), GetResMessage(3469));
    EXPECT_EQ(layer->ClassImageIndex(), 329);
    EXPECT_EQ(layer->LayerSearch()->ClassImageIndex(), 43);
    EXPECT_EQ(layer->LayerGroundWater()->ClassImageIndex(), 79);
    EXPECT_EQ(layer->LayerResult()->ClassImageIndex(), 46);
    EXPECT_EQ(layer->LayerSign()->UserClassName(), GetResMessage(1561));
    EXPECT_EQ(query->Layers()->UserClassName(), GetResMessage(4089));
    EXPECT_EQ(query->Layers()->ClassImageIndex(), 329);

    EXPECT_EQ(layer->HelpClassID(), 6391);
    EXPECT_EQ(layer->LayerSearch()->HelpClassID(), 6395);
    EXPECT_EQ(layer->LayerGroundWater()->HelpClassID(), 6399);
    EXPECT_EQ(layer->LayerResult()->HelpClassID(), 6407);
    // The topic of the sign is asked of the layer, which answers for its part with 6403. Given
    // null, it answers with its own topic, 6391.
    EXPECT_EQ(layer->GetHelpClassID(layer->LayerSign()), 6403);
    EXPECT_EQ(layer->GetHelpClassID(nullptr), 6391);
    EXPECT_EQ(query->Layers()->HelpClassID(), 6387);

    // The engine's run-time members start false and go along with a copy.
    EXPECT_FALSE(layer->ExprHasDepthF);
    EXPECT_FALSE(layer->ExprHasDepthT);
    // Only one of the two flags is set, so the copy also shows that they are not mixed up:
    // ExprHasDepthT arrives as true and ExprHasDepthF stays false.
    layer->ExprHasDepthT = true;
    TKOwned<TK_Kolvex> copy = layer->CreateCopy();
    EXPECT_TRUE(ObjectAs<TKClass_SVQ_Layer>(copy.get())->ExprHasDepthT);
    EXPECT_FALSE(ObjectAs<TKClass_SVQ_Layer>(copy.get())->ExprHasDepthF);
}

} // namespace
} // namespace TK_SVQ_Layer_test
