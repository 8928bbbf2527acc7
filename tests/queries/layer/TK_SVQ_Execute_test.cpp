/*
 * Tests the execute part of a layer query, with its classifications, generalisations, profile
 * types, calculations and geothermal operations. The tests without a layer query start from
 * FilledExecute and then stream the part, list its items, add new ones or change a value and read
 * the validation message. Where the answer depends on the surrounding query, a
 * TKClass_TestLayerQuery holds the part: its preset fields determine the answers, and Asked
 * records the questions, so a test can also show that something was not asked.
 */
#include "queries/layer/TK_SVQ_Execute.h"

#include "config/TK_InputProperty.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/TK_RangeLegendItem.h"
#include "queries/layer/TK_RangeLegendItems.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>


#include <functional>
#include <string>
#include <vector>

namespace TK_SVQ_Execute_test {
namespace {

class ExecuteTest : public QueriesLayerFixture {
protected:
    // An execute part with every stored value set away from its default.
    static TKOwned<TKClass_SVQ_Execute> FilledExecute()
    {
        TKOwned<TKClass_SVQ_Execute> execute = TK_Kolvex::CreateRoot<TKClass_SVQ_Execute>();
        TKClass_SVQ_Operation* sand = execute->Classifications()->AddOperation();
        sand->SetOperationName(QStringLiteral("Sande und Kiese"));
        sand->IDs()->SetSeparatedIDs(QStringLiteral("1,2"), u',', false, false);
        // The second classification has id 0 as its only member, which stands for all layer
        // definitions, and no name. Other tests rely on the missing name for the substitute
        // caption and for the list entry that consists of the id alone.
        execute->Classifications()->AddOperation()->IDs()->AddID(0);
        TKClass_SVQ_Operation* packets = execute->Generalisations()->AddOperation();
        packets->SetOperationName(QStringLiteral("Quart\u00E4r"));
        packets->IDs()->AddID(3);
        TKClass_SVQ_Operation* profile = execute->ProfileTypes()->AddOperation();
        profile->SetOperationName(QStringLiteral("Terrassen"));
        profile->IDs()->SetSeparatedIDs(QStringLiteral("1,4"), u',', false, false);

        TKClass_SVQ_Calculation* sum = execute->Calculations()->AddCalculation();
        sum->SetCalculationName(QStringLiteral("M\u00E4chtigkeit"));
        sum->SetCalculationBasis(qlc_paket);
        // For a packet calculation this id names the packet and GeneralID the generalisation. Both
        // must be other than 0, or validation refuses the calculation.
        sum->SetBasisID(3);
        sum->SetGeneralID(1);
        sum->SetExpression(QStringLiteral("$%MAECHT@SUM$"));
        TKClass_SVQ_Calculation* multi = execute->Calculations()->AddCalculation();
        multi->SetCalculationName(QStringLiteral("Mehrfach"));
        multi->SetCalculationBasis(qlc_MultiClassification);
        // This kind works on a list of ids. It is valid without the formula and the basis id that
        // the packet calculation needs.
        multi->MultiClassification()->SetSeparatedIDs(QStringLiteral("1,2"), u',', false, false);

        TKClass_SVQ_Geothermic* geothermic = execute->Geothermics()->AddGeothermic();
        geothermic->SetGeothermicName(QStringLiteral("Entzug"));
        geothermic->SetGeothermicBasis(qlc_paket);
        geothermic->SetBasisID(1);
        // The three formulas cover layers above water, below water and with unknown water.
        // Validation wants all of them and gives the same message whichever is missing.
        geothermic->SetExpressionWithoutWater(QStringLiteral("$Lf$ * 0.1 + $Par1$"));
        geothermic->SetExpressionWithWater(QStringLiteral("$Lf$ * 0.2 + $Par1$"));
        geothermic->SetExpressionUnknownWater(QStringLiteral("$Lf$ * 0.15 + $Par1$"));
        TKClass_RangeLegendItem* low = geothermic->Legend()->AddLegendItem();
        // There is no lower bound, so the caption is built from the upper one alone and becomes "<
        // 20.5".
        low->SetMinState(trltc_no);
        low->SetMaxValue(20.5);
        low->Sign()->SetVectorSign(QStringLiteral("SEP3"), 4, 0x0000FF, 0xFFFFFF, 0);
        TKClass_RangeLegendItem* high = geothermic->Legend()->AddLegendItem();
        // This item has both bounds, so the validation rows can drop one and still have a valid
        // range, or drop both and have none.
        high->SetMinState(trltc_notEqual);
        high->SetMinValue(20.5);
        high->SetMaxState(trltc_Equal);
        high->SetMaxValue(1e6);
        return execute;
    }
};

// The bytes are compared as well as the objects: saving the loaded part must give the same stream
// again, which would also show a difference that the class comparison passes over.
TEST_F(ExecuteTest, ExecutePartLoadsAndSavesUnchanged)
{
    TKOwned<TKClass_SVQ_Execute> execute = FilledExecute();
    const QByteArray written = StreamBytes(*execute);
    TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*execute);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(execute.get()));
    EXPECT_EQ(StreamBytes(*loaded), written);

    const auto* back = ObjectAs<TKClass_SVQ_Execute>(loaded.get());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Classifications()->Count(), 2);
    EXPECT_EQ(back->Classifications()->Operation(1)->OperationID(), 2);
    EXPECT_TRUE(back->Classifications()->Operation(1)->OperationID0());
    EXPECT_FALSE(back->Classifications()->Operation(0)->OperationID0());
    // The kind comes from the collection the loaded operation lies in.
    EXPECT_EQ(back->Classifications()->Operation(0)->GetOperationType(), 0);
    // 0, 1 and 2 stand for classification, generalisation and profile type. The items share one
    // class, TKClass_SVQ_Operation, so the collection around them has to tell them apart.
    EXPECT_EQ(back->Generalisations()->Operation(0)->GetOperationType(), 1);
    EXPECT_EQ(back->ProfileTypes()->Operation(0)->GetOperationType(), 2);
    EXPECT_EQ(back->ProfileTypes()->Operation(0)->IDs()->GetSeparatedIDs(u','), QStringLiteral("1,4"));
    const TKClass_SVQ_Calculation* sum = back->Calculations()->Calculation(0);
    EXPECT_EQ(sum->CalculationBasis(), qlc_paket);
    EXPECT_EQ(sum->GeneralID(), 1);
    EXPECT_EQ(sum->Expression(), QStringLiteral("$%MAECHT@SUM$"));
    EXPECT_EQ(back->Calculations()->Calculation(1)->MultiClassification()->GetSeparatedIDs(u','),
              QStringLiteral("1,2"));
    const TKClass_SVQ_Geothermic* geothermic = back->Geothermics()->Geothermic(0);
    EXPECT_EQ(geothermic->ExpressionUnknownWater(), QStringLiteral("$Lf$ * 0.15 + $Par1$"));
    ASSERT_EQ(geothermic->Legend()->Count(), 2);
    EXPECT_EQ(geothermic->Legend()->LegendItem(0)->MinState(), trltc_no);
    EXPECT_EQ(geothermic->Legend()->LegendItem(0)->Sign()->MainSignIndex(), 4);
    EXPECT_DOUBLE_EQ(geothermic->Legend()->LegendItem(1)->MaxValue(), 1e6);
    EXPECT_EQ(geothermic->Legend()->SortID, 2);

    // The input parameters come back (their own comparison is the configuration's: a new
    // parameter's dictionary keeps the descriptor of its first GUID until it is loaded).
    TKOwned<TKClass_SVQ_Geothermic> withParameter = TK_Kolvex::CreateRoot<TKClass_SVQ_Geothermic>();
    withParameter->InputProperties()->AddInputProperty()->SetMacroName(QStringLiteral("Par1"));
    TKOwned<TK_Kolvex> parameterBack = StreamRoundTrip(*withParameter);
    const auto* parameters = ObjectAs<TKClass_SVQ_Geothermic>(parameterBack.get())->InputProperties();
    ASSERT_EQ(parameters->Count(), 1);
    EXPECT_EQ(parameters->InputProperty(0)->MacroName(), QStringLiteral("Par1"));
    // The GUID must be the stored one; a parameter that was given a new GUID on loading would fail
    // here although its name is right.
    EXPECT_EQ(parameters->InputProperty(0)->PropertyGUID(),
              withParameter->InputProperties()->InputProperty(0)->PropertyGUID());

    // Every class alone, filled and with its defaults.
    std::vector<TK_Kolvex*> objects = {back->Classifications(), back->Generalisations(), back->Calculations(),
                                       back->Geothermics(), geothermic->Legend()};
    // Owns the default objects, while the list above keeps plain pointers to them. When this
    // vector grows, the owners move but the objects stay where they are, so the collected pointers
    // remain valid.
    std::vector<TKOwned<TK_Kolvex>> defaults;
    for (const TK_KolvexClass cls :
         {TK_KolvexClass::Of<TKClass_SVQ_Operation>(), TK_KolvexClass::Of<TKClass_SVQ_Classifications>(),
          TK_KolvexClass::Of<TKClass_SVQ_Generalisations>(), TK_KolvexClass::Of<TKClass_SVQ_ProfileTypes>(),
          TK_KolvexClass::Of<TKClass_SVQ_Calculation>(), TK_KolvexClass::Of<TKClass_SVQ_Calculations>(),
          TK_KolvexClass::Of<TKClass_RangeLegendItem>(), TK_KolvexClass::Of<TKClass_RangeLegendItems>(),
          TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(), TK_KolvexClass::Of<TKClass_SVQ_Geothermics>(),
          TK_KolvexClass::Of<TKClass_SVQ_Execute>()}) {
        defaults.push_back(TK_Kolvex::CreateRoot(cls));
        objects.push_back(defaults.back().get());
    }
    // Streams the objects outside their execute part, so a class that could be loaded only within
    // its usual parent would fail.
    for (TK_Kolvex* object : objects) {
        // Names the class in a failure message, since the passes share the same expectations.
        SCOPED_TRACE(object->ClassType()->ClassNameLatin1());
        TKOwned<TK_Kolvex> alone = StreamRoundTrip(*object);
        EXPECT_EQ(alone->ClassType(), object->ClassType());
        EXPECT_TRUE(alone->Compare_ClassIdenticalWith(object));
    }
}

// A row gives the object, its caption, its image and its help topic. Operations take image and
// topic from their collection, for instance image 327 for a generalisation and 252 for a profile
// type; one outside a collection gets those of a classification. An operation without a name shows
// message 3321. A geothermal operation puts its id behind the name, "Entzug [1]", while a
// calculation shows the name alone.
TEST_F(ExecuteTest, NamesImagesAndHelpTopicsFollowTheCollection)
{
    TKOwned<TKClass_SVQ_Execute> execute = FilledExecute();
    TKOwned<TKClass_SVQ_Operation> unnamed = TK_Kolvex::CreateRoot<TKClass_SVQ_Operation>();
    TKOwned<TKClass_SVQ_Calculation> calculation = TK_Kolvex::CreateRoot<TKClass_SVQ_Calculation>();
    TKOwned<TKClass_SVQ_Geothermic> geothermic = TK_Kolvex::CreateRoot<TKClass_SVQ_Geothermic>();
    ExpectPresentations({
        {execute.get(), GetResMessage(4468), 189, 6565},
        {execute->Classifications(), GetResMessage(4392), 329, 6569},
        {execute->Generalisations(), GetResMessage(4522), 327, 6661},
        {execute->ProfileTypes(), GetResMessage(4550), 252, 6669},
        {execute->Calculations(), GetResMessage(4523), 46, 6691},
        {execute->Geothermics(), GetResMessage(2153), 311, 6677},
        {execute->Classifications()->Operation(0), QStringLiteral("Sande und Kiese"), 329, 6573},
        {execute->Classifications()->Operation(1), GetResMessage(3321), 329, 6573},
        {execute->Generalisations()->Operation(0), QStringLiteral("Quart\u00E4r"), 327, 6665},
        {execute->ProfileTypes()->Operation(0), QStringLiteral("Terrassen"), 252, 6673},
        {unnamed.get(), GetResMessage(3321), 329, 6573},
        {execute->Calculations()->Calculation(0), QStringLiteral("M\u00E4chtigkeit"), 46, -1},
        {calculation.get(), GetResMessage(3469), 46, -1},
        {execute->Geothermics()->Geothermic(0), QStringLiteral("Entzug [1]"), 311, 6681},
        {geothermic.get(), GetResMessage(3469), 311, 6681},
        {execute->Geothermics()->Geothermic(0)->Legend(), GetResMessage(1335), 186, -1},
        {execute->Geothermics()->Geothermic(0)->Legend()->LegendItem(0), QStringLiteral("< 20.5"), 86, 6717},
    });
    TKClass_SVQ_Geothermic* stored = execute->Geothermics()->Geothermic(0);
    // The geothermal operation supplies the topics for its parts. The legend gets 6716 here
    // although it reports -1 when asked itself, and null asks for the topic of the operation.
    EXPECT_EQ(stored->GetHelpClassID(stored->InputProperties()), 6713);
    EXPECT_EQ(stored->GetHelpClassID(stored->Legend()), 6716);
    EXPECT_EQ(stored->GetHelpClassID(nullptr), 6681);

    // The operation collections of the layer-query editor.
    const std::pair<const TK_Kolvex*, TK_KolvexClass> collections[] = {
        {execute->Classifications(), TK_KolvexClass::Of<TKClass_SVQ_Operation>()},
        {execute->Generalisations(), TK_KolvexClass::Of<TKClass_SVQ_Operation>()},
        {execute->ProfileTypes(), TK_KolvexClass::Of<TKClass_SVQ_Operation>()},
        {execute->Calculations(), TK_KolvexClass::Of<TKClass_SVQ_Calculation>()},
        {execute->Geothermics(), TK_KolvexClass::Of<TKClass_SVQ_Geothermic>()},
    };
    for (const auto& [collection, item] : collections) {
        SCOPED_TRACE(collection->ClassType()->ClassNameLatin1());
        // New options for the pass, so a value written by one collection cannot satisfy the check
        // of the next.
        TCollectionOptions options;
        collection->GetCollectionClassInfo(options);
        EXPECT_EQ(options.CollectionClass.Descriptor(), item.Descriptor());
        EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton);
        EXPECT_EQ(options.HintRes, 3256);
        EXPECT_EQ(options.MinItemCount, 0);
    }
    TCollectionOptions legendOptions;
    stored->Legend()->GetCollectionClassInfo(legendOptions);
    EXPECT_EQ(legendOptions.CollectionClass.Descriptor(), TK_KolvexClass::Of<TKClass_RangeLegendItem>().Descriptor());
    EXPECT_TRUE(legendOptions.OrderImportant);
}

// An entry is the name, a blank and the id in brackets, so an item without a name appears as "
// [2]".
TEST_F(ExecuteTest, OperationListsNameEveryItemWithItsIdInCollectionOrder)
{
    TKOwned<TKClass_SVQ_Execute> execute = FilledExecute();
    execute->Generalisations()->AddOperation();   // unnamed: an empty name part
    execute->Calculations()->AddCalculation()->SetCalculationName(QStringLiteral("Summe"));
    // The entries follow the collection, whatever the ids.
    execute->Classifications()->Operation(0)->SetOperationID(5);
    // Takes a callable because the calculations' GetOperationList is called with a filter that the
    // other collections do not take.
    const auto listOf = [](const std::function<void(TStringList&)>& Fill) {
        TStringList list;
        // An entry present beforehand shows that GetOperationList appends to the list it is given
        // and does not clear it.
        list.Add(QStringLiteral("kept"));
        Fill(list);
        QStringList result;
        for (qsizetype i = 0; i < list.Count(); ++i)
            result.append(list[i]);
        return result;
    };
    const QString kept = QStringLiteral("kept");
    EXPECT_EQ(listOf([&](TStringList& l) { execute->Classifications()->GetOperationList(l); }),
              (QStringList{kept, QStringLiteral("Sande und Kiese [5]"), QStringLiteral(" [2]")}));
    EXPECT_EQ(listOf([&](TStringList& l) { execute->Generalisations()->GetOperationList(l); }),
              (QStringList{kept, QStringLiteral("Quart\u00E4r [1]"), QStringLiteral(" [2]")}));
    EXPECT_EQ(listOf([&](TStringList& l) { execute->ProfileTypes()->GetOperationList(l); }),
              (QStringList{kept, QStringLiteral("Terrassen [1]")}));
    EXPECT_EQ(listOf([&](TStringList& l) { execute->Geothermics()->GetOperationList(l); }),
              (QStringList{kept, QStringLiteral("Entzug [1]")}));
    // The two narrower filters split what qlcb_all lists. Entries keep their own ids and are not
    // renumbered, so qlcb_normal gives 1 and 3 and leaves out the multi-classification calculation
    // with id 2.
    const struct {
        TSVQ_CalculationBasis Filter;
        QStringList Entries;
    } calculations[] = {
        {qlcb_all, {kept, QStringLiteral("M\u00E4chtigkeit [1]"), QStringLiteral("Mehrfach [2]"), QStringLiteral("Summe [3]")}},
        {qlcb_normal, {kept, QStringLiteral("M\u00E4chtigkeit [1]"), QStringLiteral("Summe [3]")}},
        {qlcb_MultiClassifications, {kept, QStringLiteral("Mehrfach [2]")}},
    };
    for (const auto& row : calculations) {
        SCOPED_TRACE(int(row.Filter));
        EXPECT_EQ(listOf([&](TStringList& l) { execute->Calculations()->GetOperationList(l, row.Filter); }),
                  row.Entries);
    }
}

// Ids are counted within one collection. The classifications hold 1 and 2; after the first is
// freed, the next two get 1 and 3. The generalisations hold only 1, so their next is 2, whatever
// the neighbouring collections contain.
TEST_F(ExecuteTest, NewItemsTakeTheFirstFreeIdOfTheirCollection)
{
    TKOwned<TKClass_SVQ_Execute> execute = FilledExecute();
    TKClass_SVQ_Classifications* classifications = execute->Classifications();
    classifications->FreeCollectionItem(classifications->Operation(0));
    EXPECT_EQ(classifications->AddOperation()->OperationID(), 1);
    EXPECT_EQ(classifications->AddOperation()->OperationID(), 3);
    EXPECT_EQ(execute->Generalisations()->AddOperation()->OperationID(), 2);
    EXPECT_EQ(execute->ProfileTypes()->AddOperation()->OperationID(), 2);
    TKClass_SVQ_Calculations* calculations = execute->Calculations();
    calculations->FreeCollectionItem(calculations->Calculation(0));
    EXPECT_EQ(calculations->AddCalculation()->CalculationID(), 1);
    EXPECT_EQ(calculations->AddCalculation()->CalculationID(), 3);
    EXPECT_EQ(execute->Geothermics()->AddGeothermic()->GeothermicID(), 2);
    // No collection is there to give an id, so it stays 0.
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_SVQ_Geothermic>()->GeothermicID(), 0);
}

// Rows with none as their change show that the filled objects are valid to begin with, so the
// message in another row is due to its change.
TEST_F(ExecuteTest, ValidationNamesTheFirstMissingPart)
{
    struct TRow {
        const char* Name;
        std::function<void(TKClass_SVQ_Execute&)> Change;
        // Picks the object to validate from the row's own execute part; a pointer fixed in the
        // table could not work, as the part is built only when the row runs.
        std::function<TK_Kolvex*(TKClass_SVQ_Execute&)> Object;
        quint16 Message;   // 0: valid
    };
    const auto classification = [](TKClass_SVQ_Execute& E) { return E.Classifications()->Operation(0); };
    const auto generalisation = [](TKClass_SVQ_Execute& E) { return E.Generalisations()->Operation(0); };
    const auto profileType = [](TKClass_SVQ_Execute& E) { return E.ProfileTypes()->Operation(0); };
    const auto calculation = [](TKClass_SVQ_Execute& E) { return E.Calculations()->Calculation(0); };
    const auto multi = [](TKClass_SVQ_Execute& E) { return E.Calculations()->Calculation(1); };
    const auto geothermic = [](TKClass_SVQ_Execute& E) { return E.Geothermics()->Geothermic(0); };
    const auto legendItem = [](TKClass_SVQ_Execute& E) { return E.Geothermics()->Geothermic(0)->Legend()->LegendItem(1); };
    const auto none = [](TKClass_SVQ_Execute&) {};
    const std::vector<TRow> rows = {
        {"classification", none, classification, 0},
        {"classification of all", none, [](TKClass_SVQ_Execute& E) {
             // FilledExecute leaves this classification without a name. Given one, it is valid
             // with id 0 as its only member.
             E.Classifications()->Operation(1)->SetOperationName(QStringLiteral("Alle"));
             return E.Classifications()->Operation(1);
         }, 0},
        {"classification without name", [](TKClass_SVQ_Execute& E) { E.Classifications()->Operation(0)->SetOperationName(QString()); },
         classification, 1643},
        {"classification without members", [](TKClass_SVQ_Execute& E) { E.Classifications()->Operation(0)->IDs()->FreeAll(); },
         classification, 4397},
        {"generalisation without members", [](TKClass_SVQ_Execute& E) { E.Generalisations()->Operation(0)->IDs()->FreeAll(); },
         generalisation, 4474},
        {"profile type without name", [](TKClass_SVQ_Execute& E) { E.ProfileTypes()->Operation(0)->SetOperationName(QString()); },
         profileType, 1643},
        {"profile type without members", [](TKClass_SVQ_Execute& E) { E.ProfileTypes()->Operation(0)->IDs()->FreeAll(); },
         profileType, 4510},
        {"packet calculation", none, calculation, 0},
        {"calculation without name", [](TKClass_SVQ_Execute& E) { E.Calculations()->Calculation(0)->SetCalculationName(QString()); },
         calculation, 1643},
        {"packet calculation without generalisation",
         [](TKClass_SVQ_Execute& E) { E.Calculations()->Calculation(0)->SetGeneralID(0); }, calculation, 4565},
        {"packet calculation without packet", [](TKClass_SVQ_Execute& E) { E.Calculations()->Calculation(0)->SetBasisID(0); },
         calculation, 4540},
        {"layer calculation without layer definition",
         [](TKClass_SVQ_Execute& E) {
             // The basis decides the message for a missing basis id: 4564 for a layer calculation,
             // 4540 for a packet or geothermal one.
             E.Calculations()->Calculation(0)->SetCalculationBasis(qlc_layer);
             E.Calculations()->Calculation(0)->SetBasisID(0);
         },
         calculation, 4564},
        {"layer calculation without generalisation",
         [](TKClass_SVQ_Execute& E) {
             // A layer basis needs no generalisation, so the GeneralID of 0 that fails a packet
             // calculation with 4565 passes here.
             E.Calculations()->Calculation(0)->SetCalculationBasis(qlc_layer);
             E.Calculations()->Calculation(0)->SetGeneralID(0);
         },
         calculation, 0},
        {"geothermal calculation without operation",
         [](TKClass_SVQ_Execute& E) {
             E.Calculations()->Calculation(0)->SetCalculationBasis(qlc_geothermic);
             E.Calculations()->Calculation(0)->SetBasisID(0);
         },
         calculation, 4540},
        {"calculation without formula", [](TKClass_SVQ_Execute& E) { E.Calculations()->Calculation(0)->SetExpression(QString()); },
         calculation, 4541},
        {"multi-classification calculation without formula", none, multi, 0},
        {"multi-classification calculation without list",
         [](TKClass_SVQ_Execute& E) { E.Calculations()->Calculation(1)->MultiClassification()->FreeAll(); }, multi, 8383},
        {"geothermal operation", none, geothermic, 0},
        {"geothermal operation without name",
         [](TKClass_SVQ_Execute& E) { E.Geothermics()->Geothermic(0)->SetGeothermicName(QString()); }, geothermic, 1643},
        {"geothermal operation without basis", [](TKClass_SVQ_Execute& E) { E.Geothermics()->Geothermic(0)->SetBasisID(0); },
         geothermic, 2257},
        {"geothermal operation without formula above water",
         [](TKClass_SVQ_Execute& E) { E.Geothermics()->Geothermic(0)->SetExpressionWithoutWater(QString()); }, geothermic,
         2260},
        {"geothermal operation without formula below water",
         [](TKClass_SVQ_Execute& E) { E.Geothermics()->Geothermic(0)->SetExpressionWithWater(QString()); }, geothermic, 2260},
        {"geothermal operation without formula for unknown water",
         [](TKClass_SVQ_Execute& E) { E.Geothermics()->Geothermic(0)->SetExpressionUnknownWater(QString()); }, geothermic,
         2260},
        {"range item", none, legendItem, 0},
        {"range item with one bound",
         [](TKClass_SVQ_Execute& E) { E.Geothermics()->Geothermic(0)->Legend()->LegendItem(1)->SetMaxState(trltc_no); },
         legendItem, 0},
        {"range item without bounds",
         [](TKClass_SVQ_Execute& E) {
             // Both states must be off for message 2281. With only the upper one off, as in the
             // row before, the range is open on one side and valid.
             E.Geothermics()->Geothermic(0)->Legend()->LegendItem(1)->SetMinState(trltc_no);
             E.Geothermics()->Geothermic(0)->Legend()->LegendItem(1)->SetMaxState(trltc_no);
         },
         legendItem, 2281},
        {"range item with equal bounds",
         [](TKClass_SVQ_Execute& E) { E.Geothermics()->Geothermic(0)->Legend()->LegendItem(1)->SetMaxValue(20.5 + 1e-12); },
         legendItem, 2281},
        {"range item with one bound at the other's value",
         [](TKClass_SVQ_Execute& E) {
             // Equal bounds count only while both are in force. The row before sets the maximum to
             // 20.5 + 1e-12 against a minimum of 20.5 and is refused, so the comparison works with
             // a tolerance. Here the maximum is exactly 20.5, but its state trltc_no takes it out
             // of the check.
             TKClass_RangeLegendItem* item = E.Geothermics()->Geothermic(0)->Legend()->LegendItem(1);
             item->SetMaxState(trltc_no);
             item->SetMaxValue(20.5);
         },
         legendItem, 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // Built anew for the row, because Change alters the part and the alterations would
        // otherwise add up.
        TKOwned<TKClass_SVQ_Execute> execute = FilledExecute();
        row.Change(*execute);
        // Invalid returns an empty text for a valid object, so message number 0 is turned into an
        // empty string.
        EXPECT_EQ(Invalid(*row.Object(*execute)), row.Message ? GetResMessage(row.Message) : QString());
    }
}

// Inside a layer query the operations' ids are checked against it, unless the member list is
// the single id 0; a generalisation's packets may share no layer definition.
TEST_F(ExecuteTest, InsideALayerQueryTheMemberIdsMustExist)
{
    struct TRow {
        const char* Name;
        // Also the index into the collections array below, whose order must match these numbers.
        qint32 Kind;          // 0 classification, 1 generalisation, 2 profile type
        QString IDs;
        bool Unknown;         // the layer query knows no item of an id
        QString SharingPaket; // the packet sharing layer definitions
        // The questions put to the layer query, in order; an empty list means the check was
        // settled without asking.
        QStringList Asked;
        quint16 Message;
    };
    // Classifications and profile types ask one question, about the ids. Generalisations ask about
    // the packet ids and then about shared layer definitions; with "3,9" the first answer already
    // fails and the second question is not put. The single id 0 drops the id question but not the
    // one about sharing, so a generalisation of all packets can still fail with 4495. "0,1" is
    // checked like any other list, because 0 is not alone in it.
    const std::vector<TRow> rows = {
        {"known layer definitions", 0, QStringLiteral("1,2"), false, {}, {QStringLiteral("ids 1,2")}, 0},
        {"unknown layer definition", 0, QStringLiteral("1,7"), true, {}, {QStringLiteral("ids 1,7")}, 4395},
        {"all layer definitions", 0, QStringLiteral("0"), true, {}, {}, 0},
        {"known packets", 1, QStringLiteral("3"), false, {},
         {QStringLiteral("packet ids 3"), QStringLiteral("shared 3")}, 0},
        {"unknown packet", 1, QStringLiteral("3,9"), true, {}, {QStringLiteral("packet ids 3,9")}, 4475},
        {"packets sharing layer definitions", 1, QStringLiteral("3,4"), false, QStringLiteral("Holozän"),
         {QStringLiteral("packet ids 3,4"), QStringLiteral("shared 3,4")}, 4495},
        {"all packets, sharing", 1, QStringLiteral("0"), true, QStringLiteral("Holozän"),
         {QStringLiteral("shared 0")}, 4495},
        {"known sequences", 2, QStringLiteral("1,4"), false, {}, {QStringLiteral("sequence ids 1,4")}, 0},
        {"unknown sequence", 2, QStringLiteral("1,4"), true, {}, {QStringLiteral("sequence ids 1,4")}, 4518},
        {"several ids with 0", 2, QStringLiteral("0,1"), true, {}, {QStringLiteral("sequence ids 0,1")}, 4518},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
        TKClass_SVQ_Execute* execute = query->Execute();
        // One array can hold the three because the collections of generalisations and profile
        // types derive from TKClass_SVQ_Classifications, so adding the operation is the same call
        // for each kind.
        TKClass_SVQ_Classifications* collections[] = {execute->Classifications(), execute->Generalisations(),
                                                      execute->ProfileTypes()};
        TKClass_SVQ_Operation* operation = collections[row.Kind]->AddOperation();
        operation->SetOperationName(QStringLiteral("Operation"));
        operation->IDs()->SetSeparatedIDs(row.IDs, u',', false, false);
        if (row.Unknown)
            query->InvalidIDLists.append(row.IDs);
        // Stays empty in most rows, which means that no packet shares layer definitions; a name
        // makes the query report that packet.
        query->SharingPaket = row.SharingPaket;
        // Message 4495 names the sharing packet and has to be formatted with it, while the other
        // messages are taken as they are.
        const QString expected = row.Message == 4495 ? GetResMessageFmt(4495, {row.SharingPaket})
                                 : row.Message      ? GetResMessage(row.Message)
                                                    : QString();
        EXPECT_EQ(Invalid(*operation), expected);
        // Checked beside the message, because a right answer could also come about with a question
        // too many.
        EXPECT_EQ(query->Asked, row.Asked);

        // Without a layer query the same operation passes.
        TKOwned<TK_Kolvex> alone = TK_Kolvex::CreateRoot(collections[row.Kind]->ClassType());
        // The copy goes into a collection of the same class and so keeps its kind. Ids that were
        // refused above pass here, since there is no query to ask about them.
        TK_Kolvex* copy = alone->AddClassCopyToCollection(operation);
        EXPECT_EQ(Invalid(*copy), QString());
    }
    // The member list is checked before the ids: an empty one asks nothing.
    TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
    TKClass_SVQ_Operation* empty = query->Execute()->Generalisations()->AddOperation();
    empty->SetOperationName(QStringLiteral("Leer"));
    // The expected message is the one for missing members, the same as outside a layer query.
    EXPECT_EQ(Invalid(*empty), GetResMessage(4474));
    EXPECT_TRUE(query->Asked.isEmpty());
}

// A classification of all layer definitions is valid although the layer query has none.
TEST_F(ExecuteTest, ClassificationOfAllIsValidWithoutLayerDefinitions)
{
    TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
    ASSERT_EQ(query->Layers()->Count(), 0);
    // Declares the list "0" unknown to the query, so a validation that did ask about it would be
    // refused.
    query->InvalidIDLists.append(QStringLiteral("0"));
    TKClass_SVQ_Operation* all = query->Execute()->Classifications()->AddOperation();
    all->SetOperationName(QStringLiteral("Alle"));
    all->IDs()->SetSeparatedIDs(QStringLiteral("0"), u',', false, false);
    EXPECT_TRUE(all->OperationID0());
    TTK_ValidInfo info;
    EXPECT_TRUE(all->CheckClassValid(info, true));
    EXPECT_TRUE(query->Asked.isEmpty());
}

// The query answers the deletion question with a reason: 0 allows it, while 1 and 2 both refuse it
// and lead to the same message 4566.
TEST_F(ExecuteTest, DeletingAGeneralisationACalculationUsesIsRefused)
{
    struct TRow {
        qint32 Reason;
        bool Deleted;
    };
    const TRow rows[] = {{0, true}, {1, false}, {2, false}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Reason);
        // The notices belong to the fixture and outlast a row; without this, the row for reason 2
        // would still count the notice of reason 1.
        Interaction.Notices.clear();
        TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
        query->GeneralDeleteReason = row.Reason;
        TKClass_SVQ_Generalisations* generalisations = query->Execute()->Generalisations();
        for (const char* name : {"A", "B", "C"})
            generalisations->AddOperation()->SetOperationName(QString::fromLatin1(name));
        FakeListView list;
        generalisations->ListViewUI_Build(&list);
        // Position 1 is B, which has id 2 because ids start at 1; that is the id expected in the
        // recorded question.
        list.SelectIndexes({1});
        generalisations->ListViewUI_DeleteItems(&list);

        EXPECT_EQ(query->Asked, QStringList{QStringLiteral("delete generalisation 2")});
        EXPECT_EQ(generalisations->Count(), row.Deleted ? 2 : 3);
        if (row.Deleted) {
            EXPECT_TRUE(Interaction.Notices.isEmpty());
            // The checks below read the first notice, which does not exist after a permitted
            // deletion.
            continue;
        }
        ASSERT_EQ(Interaction.Notices.size(), 1);
        EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessage(4566));
        EXPECT_EQ(Interaction.Notices[0].Caption, GetResMessage(1086));
        EXPECT_EQ(Interaction.Notices[0].DlgType, mtWarning);
    }

    // Classifications are not asked, nor is a generalisation without layer query.
    Interaction.Notices.clear();
    TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
    // This reason would refuse a generalisation. The classification can still be deleted, and the
    // empty Asked at the end shows that the query was not consulted.
    query->GeneralDeleteReason = 1;
    TKClass_SVQ_Classifications* classifications = query->Execute()->Classifications();
    EXPECT_TRUE(classifications->BeforeUserDeleteCollectionItem(classifications->AddOperation()));
    TKOwned<TKClass_SVQ_Generalisations> alone = TK_Kolvex::CreateRoot<TKClass_SVQ_Generalisations>();
    EXPECT_TRUE(alone->BeforeUserDeleteCollectionItem(alone->AddOperation()));
    EXPECT_TRUE(query->Asked.isEmpty());
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

} // namespace
} // namespace TK_SVQ_Execute_test
