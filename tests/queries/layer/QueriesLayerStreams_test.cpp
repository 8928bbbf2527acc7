/*
 * Pins down the persistent side of the layer-query classes: property idents with their types and
 * defaults, the child objects each class creates, the bytes written to a stream, display data and
 * class ids. The round-trip tests fill an object, write and reload it, and compare both the
 * objects and selected values. filledDefinitions supplies a freshly built tree to two of the
 * tests, so changes made in one do not reach the other. The last test works on process-wide state
 * instead: it rebuilds the class registry and checks what the startup steps provide while started
 * and after they stop.
 */
#include "config/ClassIDRegistry.h"
#include "config/TK_InputProperty.h"
#include "config/KolvexStartupSteps.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/QueriesLayerClassIDs.h"
#include "projects/KolvexObjectCalcServices.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_LogLayerQueryGeothermic.h"
#include "queries/layer/TK_RangeLegendItem.h"
#include "queries/layer/TK_RangeLegendItems.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_FolgeDepth.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>


#include <vector>

namespace QueriesLayerStreams_test {
namespace {

// Adds nothing to its base; a type of its own gives these tests their own suite name.
class QueriesLayerStreamsTest : public QueriesLayerFixture {};

// Property idents with their types and defaults: part of the stored format.
TEST_F(QueriesLayerStreamsTest, NewObjectsHoldTheStoredDefaults)
{
    // One stored property of a class. Default carries both the expected value and, through its
    // QVariant type, the expected storage type.
    struct TRow {
        TK_KolvexClass Class;
        quint8 Ident;
        QVariant Default;
    };
    // A null QString compares equal to an empty one, so these rows accept either, but the type
    // must still be a string.
    const QString empty;
    // The explicit quint8 matters: a QVariant built directly from a byte would hold an int, and
    // the type check below would fail.
    const QVariant byteZero = QVariant::fromValue(quint8(0));
    // Idents skipped in these rows can be child objects, checked in the second table.
    // ClauselTransition, for example, has the values 1, 2, 3 and 5 here and the objects 4 and 6
    // there. Changing a row means changing what stored data is read as, so a new property should
    // get a new ident.
    const std::vector<TRow> rows = {
        {TK_KolvexClass::Of<TKClass_SVQ_SearchDef>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_SearchDef>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_SearchDef>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTreePos>(), 1, QVariant::fromValue(quint8(qcpt_egal))},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 1, QVariant::fromValue(quint8(qcpm_egal))},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 2, byteZero},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 3, byteZero},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 5, QVariant::fromValue(quint8(qcp_only))},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(), 1, QVariant::fromValue(quint8(qcpa_egal))},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(), 3, QVariant::fromValue(quint8(qcp_only))},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 1, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_LayerSearch>(), 1, QVariant::fromValue(quint8(qls_egal))},
        {TK_KolvexClass::Of<TKClass_SVQ_LayerSearch>(), 2, QVariant::fromValue(quint8(qsu_egal))},
        {TK_KolvexClass::Of<TKClass_SVQ_LayerSearch>(), 4, QVariant::fromValue(quint8(qsu_only))},
        {TK_KolvexClass::Of<TKClass_SVQ_GroundWater>(), 1, QVariant::fromValue(quint8(qlw_egal))},
        {TK_KolvexClass::Of<TKClass_SVQ_ResultParams>(), 1, QVariant::fromValue(quint32(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_ResultParams>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_ResultParams>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_Layer>(), 1, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Layer>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_Layer>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_PaketThickness>(), 1, byteZero},
        {TK_KolvexClass::Of<TKClass_SVQ_PaketThickness>(), 2, QVariant::fromValue(quint8(1))},
        {TK_KolvexClass::Of<TKClass_SVQ_PaketThickness>(), 3, QVariant::fromValue(0.0)},
        {TK_KolvexClass::Of<TKClass_SVQ_PaketThickness>(), 4, QVariant::fromValue(0.0)},
        {TK_KolvexClass::Of<TKClass_SVQ_PaketGeneral>(), 1, byteZero},
        {TK_KolvexClass::Of<TKClass_SVQ_PaketGeneral>(), 2, QVariant::fromValue(0.0)},
        {TK_KolvexClass::Of<TKClass_SVQ_PaketGeneral>(), 3, byteZero},
        {TK_KolvexClass::Of<TKClass_SVQ_PaketGeneral>(), 4, QVariant::fromValue(0.0)},
        {TK_KolvexClass::Of<TKClass_SVQ_PaketGeneral>(), 5, byteZero},
        {TK_KolvexClass::Of<TKClass_SVQ_PaketGeneral>(), 6, QVariant::fromValue(qint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Paket>(), 1, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Paket>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_FolgeDepth>(), 1, byteZero},
        {TK_KolvexClass::Of<TKClass_SVQ_FolgeDepth>(), 2, QVariant::fromValue(0.0)},
        {TK_KolvexClass::Of<TKClass_SVQ_FolgeDepth>(), 3, QVariant::fromValue(0.0)},
        {TK_KolvexClass::Of<TKClass_SVQ_FolgeDepth>(), 4, QVariant::fromValue(quint8(qlf_full))},
        {TK_KolvexClass::Of<TKClass_SVQ_Folge>(), 1, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Folge>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_Operation>(), 1, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Operation>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_Calculation>(), 1, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Calculation>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_Calculation>(), 3, QVariant::fromValue(quint8(qlc_layer))},
        {TK_KolvexClass::Of<TKClass_SVQ_Calculation>(), 4, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Calculation>(), 5, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Calculation>(), 6, empty},
        {TK_KolvexClass::Of<TKClass_RangeLegendItem>(), 1, QVariant::fromValue(quint8(trltc_Equal))},
        {TK_KolvexClass::Of<TKClass_RangeLegendItem>(), 2, QVariant::fromValue(0.0)},
        {TK_KolvexClass::Of<TKClass_RangeLegendItem>(), 3, QVariant::fromValue(quint8(trltc_notEqual))},
        {TK_KolvexClass::Of<TKClass_RangeLegendItem>(), 4, QVariant::fromValue(0.0)},
        {TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(), 1, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(), 3, QVariant::fromValue(quint8(qlc_layer))},
        {TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(), 4, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(), 5, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(), 6, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(), 9, empty},
        {TK_KolvexClass::Of<TKClass_LogLayerQueryGeothermic>(), 1, QVariant::fromValue(quint8(lqgtd_Layers))},
        {TK_KolvexClass::Of<TKClass_LogLayerQueryGeothermic>(), 2, QStringLiteral("40,50,60,70,80,90,100,130")},
        {TK_KolvexClass::Of<TKClass_LogLayerQueryGeothermic>(), 3, QVariant::fromValue(130.0)},
        {TK_KolvexClass::Of<TKClass_LogLayerQueryGeothermic>(), 4, QVariant::fromValue(quint8(lqgtv_specific))},
        {TK_KolvexClass::Of<TKClass_LogLayerQueryGeothermic>(), 5, byteZero},
        {TK_KolvexClass::Of<TKClass_SVQ_LayerQuery>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_LayerQuery>(), 2, empty},
    };
    for (const TRow& row : rows) {
        // Names the class and ident in a failure message, since all rows share the same
        // expectations.
        SCOPED_TRACE(std::string(row.Class->ClassNameLatin1()) + " " + std::to_string(row.Ident));
        // Each row gets a new object, so the value read is the one set at construction.
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        const QVariant value = object->GetPropertyValueVariant(row.Ident);
        // The type is compared on its own because QVariant equality converts between numeric
        // types: a quint8 0 equals an int 0, so a widened property would pass the value check
        // alone.
        EXPECT_EQ(value.metaType(), row.Default.metaType());
        EXPECT_EQ(value, row.Default);
    }
    // One child object that a new parent must already hold under an ident. Rows that leave out the
    // last member get SortID 0 from its initialiser.
    struct TChild {
        TK_KolvexClass Class;
        quint8 Ident;
        TK_KolvexClass Child;
        qint32 SortID = 0;   // the order of the editor's tree; 0: no node of its own
    } children[] = {
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 4, TK_KolvexClass::Of<TKClass_SVQ_SearchDef>()},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 6, TK_KolvexClass::Of<TKClass_SVQ_SearchDef>()},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(), 2, TK_KolvexClass::Of<TKClass_SVQ_SearchDef>()},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(), 4, TK_KolvexClass::Of<TKClass_SVQ_SearchDef>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 4, TK_KolvexClass::Of<TKClass_SVQ_SearchDef>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 5, TK_KolvexClass::Of<TKClass_SVQ_ClauselTreePos>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 6, TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 7, TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>()},
        {TK_KolvexClass::Of<TKClass_SVQ_LayerSearch>(), 3, TK_KolvexClass::Of<TKClass_IDList>()},
        {TK_KolvexClass::Of<TKClass_SVQ_LayerSearch>(), 5, TK_KolvexClass::Of<TKClass_IDList>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Layer>(), 4, TK_KolvexClass::Of<TKClass_SVQ_LayerSearch>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Layer>(), 5, TK_KolvexClass::Of<TKClass_SVQ_GroundWater>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Layer>(), 6, TK_KolvexClass::Of<TKClass_GraphicSign>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Layer>(), 7, TK_KolvexClass::Of<TKClass_SVQ_ResultParams>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Stockwerk>(), 1, TK_KolvexClass::Of<TKClass_IDList>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Paket>(), 3, TK_KolvexClass::Of<TKClass_IDList>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Paket>(), 4, TK_KolvexClass::Of<TKClass_SVQ_PaketThickness>(), 1},
        {TK_KolvexClass::Of<TKClass_SVQ_Paket>(), 5, TK_KolvexClass::Of<TKClass_SVQ_PaketGeneral>(), 2},
        {TK_KolvexClass::Of<TKClass_SVQ_Paket>(), 6, TK_KolvexClass::Of<TKClass_SVQ_Stockwerk>(), 3},
        {TK_KolvexClass::Of<TKClass_SVQ_Paket>(), 7, TK_KolvexClass::Of<TKClass_GraphicSign>(), 4},
        {TK_KolvexClass::Of<TKClass_SVQ_Paket>(), 8, TK_KolvexClass::Of<TKClass_SVQ_ResultParams>(), 5},
        {TK_KolvexClass::Of<TKClass_SVQ_Folge>(), 3, TK_KolvexClass::Of<TKClass_IDList>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Folge>(), 4, TK_KolvexClass::Of<TKClass_SVQ_FolgeDepth>(), 1},
        {TK_KolvexClass::Of<TKClass_SVQ_Folge>(), 5, TK_KolvexClass::Of<TKClass_SVQ_GroundWater>(), 2},
        {TK_KolvexClass::Of<TKClass_SVQ_Folge>(), 6, TK_KolvexClass::Of<TKClass_SVQ_Stockwerk>(), 3},
        {TK_KolvexClass::Of<TKClass_SVQ_Folge>(), 7, TK_KolvexClass::Of<TKClass_GraphicSign>(), 4},
        {TK_KolvexClass::Of<TKClass_SVQ_Folge>(), 8, TK_KolvexClass::Of<TKClass_SVQ_ResultParams>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Definitions>(), 1, TK_KolvexClass::Of<TKClass_SVQ_Clausels>(), 1},
        {TK_KolvexClass::Of<TKClass_SVQ_Definitions>(), 2, TK_KolvexClass::Of<TKClass_SVQ_Layers>(), 2},
        {TK_KolvexClass::Of<TKClass_SVQ_Definitions>(), 3, TK_KolvexClass::Of<TKClass_SVQ_Pakete>(), 3},
        {TK_KolvexClass::Of<TKClass_SVQ_Definitions>(), 4, TK_KolvexClass::Of<TKClass_SVQ_Folgen>(), 4},
        {TK_KolvexClass::Of<TKClass_SVQ_Operation>(), 3, TK_KolvexClass::Of<TKClass_IDList>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Calculation>(), 7, TK_KolvexClass::Of<TKClass_IDList>()},
        {TK_KolvexClass::Of<TKClass_RangeLegendItem>(), 5, TK_KolvexClass::Of<TKClass_GraphicSign>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(), 7, TK_KolvexClass::Of<TKClass_InputProperties>(), 1},
        {TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(), 8, TK_KolvexClass::Of<TKClass_RangeLegendItems>(), 2},
        {TK_KolvexClass::Of<TKClass_SVQ_Execute>(), 1, TK_KolvexClass::Of<TKClass_SVQ_Classifications>(), 1},
        {TK_KolvexClass::Of<TKClass_SVQ_Execute>(), 2, TK_KolvexClass::Of<TKClass_SVQ_Generalisations>(), 2},
        {TK_KolvexClass::Of<TKClass_SVQ_Execute>(), 3, TK_KolvexClass::Of<TKClass_SVQ_ProfileTypes>(), 3},
        {TK_KolvexClass::Of<TKClass_SVQ_Execute>(), 4, TK_KolvexClass::Of<TKClass_SVQ_Calculations>(), 4},
        {TK_KolvexClass::Of<TKClass_SVQ_Execute>(), 5, TK_KolvexClass::Of<TKClass_SVQ_Geothermics>(), 5},
        {TK_KolvexClass::Of<TKClass_SVQ_LayerQuery>(), 4, TK_KolvexClass::Of<TKClass_SVQ_Definitions>(), 1},
        {TK_KolvexClass::Of<TKClass_SVQ_LayerQuery>(), 5, TK_KolvexClass::Of<TKClass_SVQ_Execute>(), 2},
    };
    for (const TChild& c : children) {
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(c.Class);
        const TK_Object* child = object->GetObject(c.Ident);
        // Stops the whole test, not just this row, because the checks below dereference the child.
        ASSERT_NE(child, nullptr) << c.Class->ClassNameLatin1() << " " << int(c.Ident);
        // Compares class descriptors, so the child must be of exactly the listed class; the class
        // and ident are printed because this loop sets no trace.
        EXPECT_EQ(child->ClassType(), c.Child.Descriptor()) << c.Class->ClassNameLatin1() << " " << int(c.Ident);
        // SortID belongs to TK_Kolvex, while GetObject returns the more general TK_Object. The
        // cast is unchecked and relies on the listed child classes deriving from TK_Kolvex.
        EXPECT_EQ(static_cast<const TK_Kolvex*>(child)->SortID, c.SortID)
            << c.Class->ClassNameLatin1() << " " << int(c.Ident);
    }
}

TEST_F(QueriesLayerStreamsTest, FilledConditionsSurviveAClassStream)
{
    // The collection owns the conditions and their parts; sand, group and attributes below are
    // borrowed pointers into it and must not outlive it.
    TKOwned<TKClass_SVQ_Clausels> conditions = TK_Kolvex::CreateRoot<TKClass_SVQ_Clausels>();
    TKClass_SVQ_Clausel* sand = conditions->AddClausel();
    // The umlaut makes the text leave ASCII, so an encoding loss in the stream would show.
    sand->SetClauselName(QStringLiteral("Sand \u00FCber Kies"));
    sand->SetClauselField(QStringLiteral("PETRO"));
    // The comma separates two search terms, INTREE(S) and St. The end of the test relies on this
    // when it expects two list entries after Prepare.
    sand->ClauselDef()->SetSingleDef(QStringLiteral("INTREE(S),St"));
    sand->ClauselDef()->SetSingleQuant(QStringLiteral("1,2"));
    sand->ClauselDef()->SetSingleFZ(QStringLiteral("?"));
    sand->ClauselTreePos()->SetClauselTree(qcpt_attr);
    // The part belongs to the first condition, so setting values through this pointer changes what
    // the collection writes.
    TKClass_SVQ_ClauselTransition* group = sand->ClauselTransition();
    group->SetClauselMain(qcpm_must);
    group->SetAllowTransition(true);
    group->SetAllowSequence(true);
    group->ClauselMainMust()->SetSingleDef(QStringLiteral("G"));
    group->SetClauselMainOE(qcp_excl);
    group->ClauselMainOEDef()->SetSingleDef(QStringLiteral("u"));
    TKClass_SVQ_ClauselAttributes* attributes = sand->ClauselAttributes();
    attributes->SetClauselAttr(qcpa_can);
    attributes->ClauselAttrMust()->SetSingleFZ(QStringLiteral("!"));
    attributes->SetClauselAttrOE(qcp_excl);
    attributes->ClauselAttrOEDef()->SetSingleDef(QStringLiteral("t"));
    // Only the name is set on the second condition, which mixes a nearly default item with a
    // filled one in the same stream.
    conditions->AddClausel()->SetClauselName(QStringLiteral("Kies"));

    // Raw pointers that own nothing: the first group belongs to the collection above, the later
    // ones to the defaults vector.
    std::vector<TK_Kolvex*> objects = {conditions.get(), sand, group, attributes, sand->ClauselTreePos(),
                                       sand->ClauselDef()};
    // Keeps the default objects alive for the loop below. When the vector grows it moves the
    // owners and not the objects, so the raw pointers already collected stay valid.
    std::vector<TKOwned<TK_Kolvex>> defaults;
    // The same classes again, untouched, so that streams of unchanged values are covered besides
    // the filled ones.
    for (const TK_KolvexClass cls :
         {TK_KolvexClass::Of<TKClass_SVQ_SearchDef>(), TK_KolvexClass::Of<TKClass_SVQ_ClauselTreePos>(),
          TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(),
          TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), TK_KolvexClass::Of<TKClass_SVQ_Clausels>()}) {
        defaults.push_back(TK_Kolvex::CreateRoot(cls));
        objects.push_back(defaults.back().get());
    }
    for (TK_Kolvex* object : objects) {
        SCOPED_TRACE(object->ClassType()->ClassNameLatin1());
        // Each object is streamed as a root, including parts that normally sit inside a condition,
        // so a failing class shows up by itself and not only through the collection.
        TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*object);
        EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(object));
        // The display name is compared as well, because a named condition may show its own text
        // there.
        EXPECT_EQ(loaded->UserClassName(), object->UserClassName());
    }

    // The loaded conditions keep their ids and evaluate once prepared.
    TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*conditions);
    // Borrowed from loaded, which has to stay in scope for the rest of the test.
    auto* back = ObjectAs<TKClass_SVQ_Clausels>(loaded.get());
    // Guards the index accesses below: with fewer than two conditions the test stops here.
    ASSERT_EQ(back->Count(), 2);
    // The ids were handed out by AddClausel, counting from 1, and have to come back from the
    // stream unchanged.
    EXPECT_EQ(back->Clausel(0)->ClauselID(), 1);
    EXPECT_EQ(back->Clausel(1)->ClauselID(), 2);
    EXPECT_EQ(back->Clausel(0)->ClauselTransition()->ClauselMainOE(), qcp_excl);
    EXPECT_TRUE(back->Clausel(0)->ClauselTransition()->AllowSequence());
    // The list form of the search text is working data, empty after loading; the stream restores
    // the text only. Code that evaluates loaded conditions has to call Prepare first.
    EXPECT_EQ(back->Clausel(0)->ClauselDef()->ListDef().Count(), 0);
    back->Prepare();
    // "INTREE(S),St" has been split into its two entries.
    EXPECT_EQ(back->Clausel(0)->ClauselDef()->ListDef().Count(), 2);
}

// A definitions part with every stored value set away from its default.
TKOwned<TKClass_SVQ_Definitions> filledDefinitions()
{
    TKOwned<TKClass_SVQ_Definitions> definitions = TK_Kolvex::CreateRoot<TKClass_SVQ_Definitions>();
    // The only condition in the tree. It gets id 1, which the layer formula below refers to.
    TKClass_SVQ_Clausel* condition = definitions->Clausels()->AddClausel();
    condition->SetClauselName(QStringLiteral("Sand"));
    condition->SetClauselField(QStringLiteral("PETRO"));
    condition->ClauselDef()->SetSingleDef(QStringLiteral("S"));

    TKClass_SVQ_Layer* layer = definitions->Layers()->AddLayer();
    layer->SetLayerName(QStringLiteral("Sand \u00FCber Kies"));
    // Refers to a condition 2 that this tree does not contain. The tests using the tree store and
    // reload the formula as text and do not evaluate it.
    layer->SetLayerDef(QStringLiteral("$1: AND NOT $2:"));
    TKClass_SVQ_LayerSearch* search = layer->LayerSearch();
    search->SetLayerSearch(qls_mainonly);
    search->SetLayerSub(qsu_must);
    // Two separate id lists are filled with different content, 2 here and 2,5 below, so a mix-up
    // between their idents would change the result.
    search->LayerSubMust()->AddID(2);
    search->SetLayerSubOE(qsu_excl);
    search->LayerSubOEDef()->SetSeparatedIDs(QStringLiteral("2,5"), u',', false, false);
    layer->LayerGroundWater()->SetLayerWasser(qlw_unten);
    layer->LayerSign()->SetVectorSign(QStringLiteral("SEP3"), 17, 0x0000FF, 0x00FFFF, 3);
    // Above 2147483647, the largest signed 32-bit value, but within the unsigned range. Read back
    // as signed it would be -294967296.
    layer->LayerResult()->SetResultGUID(4000000000u);
    layer->LayerResult()->SetResultExpression(QStringLiteral("$%MAECHT$ * 0.1234"));
    // Holds a decimal comma and a CR LF pair, which must both return unchanged; a text-mode
    // conversion of line ends would break the comparison.
    layer->LayerResult()->SetResultParams(QStringLiteral("Lf=1,23\r\nK=2"));
    // A second, nearly empty layer shows that the collection keeps item order and gives out id 2.
    definitions->Layers()->AddLayer()->SetLayerName(QStringLiteral("Kies"));

    TKClass_SVQ_Paket* packet = definitions->Pakete()->AddPaket();
    packet->SetPaketName(QStringLiteral("Quart\u00E4r"));
    packet->LayerList()->SetSeparatedIDs(QStringLiteral("1,2"), u',', false, false);
    TKClass_SVQ_PaketThickness* thickness = packet->PaketThickness();
    thickness->SetLegeMaechtFest(true);
    // False is the value away from the default here: the second property of this class starts at
    // 1, unlike the other flags set in this function.
    thickness->SetMaechtIncZw(false);
    thickness->SetMinMaecht(0.5);
    thickness->SetMaxMaecht(3.25);
    TKClass_SVQ_PaketGeneral* general = packet->PaketGeneral();
    general->SetUseMaechtEinzel(true);
    // 0.2 has no exact binary form, unlike 0.5, 3.25 and 0.75, so a detour through a 32-bit float
    // would change it.
    general->SetMaechtEinzel(0.2);
    general->SetUseMaechtSumme(true);
    general->SetMaechtSumme(0.75);
    general->SetUseAnzahlEinzel(true);
    // Negative on purpose for the format: the property is a qint16, and reading the same bits as
    // unsigned would give 65533.
    general->SetAnzahlEinzel(-3);
    packet->PaketStockwerk()->StockNrList()->AddID(2);
    packet->PaketSign()->SetVectorSign(QStringLiteral("SEP3"), 4, 0x808080, 0xFFFFFF, 0);
    packet->PaketResult()->SetResultGUID(12);
    packet->PaketResult()->SetResultExpression(QStringLiteral("$lf$*2"));
    packet->PaketResult()->SetResultParams(QStringLiteral("Lf=1,5"));

    TKClass_SVQ_Folge* sequence = definitions->Folgen()->AddFolge();
    sequence->SetFolgeName(QStringLiteral("Terrasse"));
    // Unsorted and with a 0 in the middle. The list must come back in exactly this order, so
    // sorting it or dropping the zero would be noticed. The ids need not exist: this tree has just
    // packet 1.
    sequence->PaketList()->SetSeparatedIDs(QStringLiteral("3,0,5"), u',', false, false);
    TKClass_SVQ_FolgeDepth* depth = sequence->FolgeDepth();
    depth->SetTiefenCheck(true);
    depth->SetTiefeMin(1.0);
    depth->SetTiefeMax(20.5);
    depth->SetTiefenBereich(qlf_end);
    // Differs from the layer's qlw_unten. Both parts are of the same class, so equal values would
    // hide a swap.
    sequence->FolgeGroundWater()->SetLayerWasser(qlw_zwischen);
    sequence->FolgeStockwerk()->StockNrList()->SetSeparatedIDs(QStringLiteral("1,3"), u',', false, false);
    sequence->FolgeSign()->SetVectorSign(QStringLiteral("SEP3"), 9, 0x00FF00, 0x000000, 0);
    sequence->FolgeResult()->SetResultGUID(77);
    return definitions;
}

TEST_F(QueriesLayerStreamsTest, DefinitionsPartLoadsAndSavesUnchanged)
{
    TKOwned<TKClass_SVQ_Definitions> definitions = filledDefinitions();
    // Taken before the reload, as the reference for the bytes that the loaded object writes.
    const QByteArray written = StreamBytes(*definitions);
    TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*definitions);
    // The two checks complement each other: the first compares the objects, the second finds
    // differences in what is written, such as a changed order or a property left out.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(definitions.get()));
    EXPECT_EQ(StreamBytes(*loaded), written);

    // The spot checks below read values through the accessors, so they do not depend on the class
    // comparison being complete.
    const auto* back = ObjectAs<TKClass_SVQ_Definitions>(loaded.get());
    // Stops the test when a layer is missing, since the next lines index into the collection.
    ASSERT_EQ(back->Layers()->Count(), 2);
    const TKClass_SVQ_Layer* layer = back->Layers()->Layer(0);
    EXPECT_EQ(layer->LayerID(), 1);
    EXPECT_EQ(back->Layers()->Layer(1)->LayerID(), 2);
    EXPECT_EQ(layer->LayerName(), QStringLiteral("Sand \u00FCber Kies"));
    EXPECT_EQ(layer->LayerSearch()->LayerSearch(), qls_mainonly);
    EXPECT_EQ(layer->LayerSearch()->LayerSub(), qsu_must);
    EXPECT_EQ(layer->LayerSearch()->LayerSubOE(), qsu_excl);
    EXPECT_EQ(layer->LayerSearch()->LayerSubOEDef()->GetSeparatedIDs(u','), QStringLiteral("2,5"));
    EXPECT_EQ(layer->LayerGroundWater()->LayerWasser(), qlw_unten);
    EXPECT_EQ(layer->LayerSign()->MainSignIndex(), 17);
    // The full unsigned value has to return, which needs all 32 bits.
    EXPECT_EQ(layer->LayerResult()->ResultGUID(), 4000000000u);
    EXPECT_EQ(layer->LayerResult()->ResultParams(), QStringLiteral("Lf=1,23\r\nK=2"));

    ASSERT_EQ(back->Pakete()->Count(), 1);
    const TKClass_SVQ_Paket* packet = back->Pakete()->Paket(0);
    EXPECT_EQ(packet->PaketID(), 1);
    EXPECT_EQ(packet->LayerList()->GetSeparatedIDs(u','), QStringLiteral("1,2"));
    // A new object holds true here, so a reader that skipped this property would fail the check.
    EXPECT_FALSE(packet->PaketThickness()->MaechtIncZw());
    EXPECT_DOUBLE_EQ(packet->PaketThickness()->MaxMaecht(), 3.25);
    // The sign has survived; see the unsigned reading 65533 mentioned where the value is set.
    EXPECT_EQ(packet->PaketGeneral()->AnzahlEinzel(), -3);
    EXPECT_DOUBLE_EQ(packet->PaketGeneral()->MaechtSumme(), 0.75);
    EXPECT_EQ(packet->PaketStockwerk()->StockNrList()->GetSeparatedIDs(u','), QStringLiteral("2"));

    ASSERT_EQ(back->Folgen()->Count(), 1);
    const TKClass_SVQ_Folge* sequence = back->Folgen()->Folge(0);
    EXPECT_EQ(sequence->FolgeID(), 1);
    // Order and zero are both kept, not just the set of ids.
    EXPECT_EQ(sequence->PaketList()->GetSeparatedIDs(u','), QStringLiteral("3,0,5"));
    EXPECT_EQ(sequence->FolgeDepth()->TiefenBereich(), qlf_end);
    EXPECT_DOUBLE_EQ(sequence->FolgeDepth()->TiefeMax(), 20.5);
    EXPECT_EQ(sequence->FolgeGroundWater()->LayerWasser(), qlw_zwischen);
    EXPECT_EQ(sequence->FolgeResult()->ResultGUID(), 77u);

    // The loaded parts keep their place in the editor's tree, the sign parts none.
    EXPECT_EQ(back->Folgen()->SortID, 4);
    // A loaded packet's sign has the same place as in a new one: the child table above lists 4 for
    // ident 7 of the packet.
    EXPECT_EQ(packet->PaketSign()->SortID, 4);
    EXPECT_EQ(packet->PaketSign()->SignDefs()->SortID, 0);
    EXPECT_EQ(sequence->FolgeSign()->Colors()->SortID, 0);
    // The result part of a sequence has no tree place, while the result part of a packet has 5.
    // The child table holds the same difference, so the two must be changed together.
    EXPECT_EQ(sequence->FolgeResult()->SortID, 0);

    // Every part alone, filled and with its defaults.
    std::vector<TK_Kolvex*> objects = {layer->LayerSearch(), layer->LayerGroundWater(), layer->LayerResult(),
                                       packet->PaketThickness(), packet->PaketGeneral(), packet->PaketStockwerk(),
                                       sequence->FolgeDepth()};
    // Owns the default objects for as long as the loop below uses their raw pointers.
    std::vector<TKOwned<TK_Kolvex>> defaults;
    for (const TK_KolvexClass cls :
         {TK_KolvexClass::Of<TKClass_SVQ_Layer>(), TK_KolvexClass::Of<TKClass_SVQ_LayerSearch>(),
          TK_KolvexClass::Of<TKClass_SVQ_GroundWater>(), TK_KolvexClass::Of<TKClass_SVQ_ResultParams>(),
          TK_KolvexClass::Of<TKClass_SVQ_Layers>(), TK_KolvexClass::Of<TKClass_SVQ_Definitions>(),
          TK_KolvexClass::Of<TKClass_SVQ_Paket>(), TK_KolvexClass::Of<TKClass_SVQ_PaketThickness>(),
          TK_KolvexClass::Of<TKClass_SVQ_PaketGeneral>(), TK_KolvexClass::Of<TKClass_SVQ_Stockwerk>(),
          TK_KolvexClass::Of<TKClass_SVQ_Pakete>(), TK_KolvexClass::Of<TKClass_SVQ_FolgeDepth>(),
          TK_KolvexClass::Of<TKClass_SVQ_Folge>(), TK_KolvexClass::Of<TKClass_SVQ_Folgen>()}) {
        defaults.push_back(TK_Kolvex::CreateRoot(cls));
        objects.push_back(defaults.back().get());
    }
    for (TK_Kolvex* object : objects) {
        SCOPED_TRACE(object->ClassType()->ClassNameLatin1());
        // Parts taken from the filled tree are written as roots of their own here, without their
        // layer, packet or sequence.
        TKOwned<TK_Kolvex> alone = StreamRoundTrip(*object);
        EXPECT_TRUE(alone->Compare_ClassIdenticalWith(object));
        // A part writes its ident, which the loaded root does not have.
        if (object->Ident == 0) {
            // The byte check therefore covers the default roots. A filled part such as the layer
            // search, stored under ident 4 of its layer, is covered by the class comparison alone.
            EXPECT_EQ(StreamBytes(*alone), StreamBytes(*object));
        }
    }
}

TEST_F(QueriesLayerStreamsTest, DisplayNamesImagesAndHelpTopicsOfThePackets)
{
    // A tree of its own, because this test removes and adds items at the end.
    TKOwned<TKClass_SVQ_Definitions> definitions = filledDefinitions();
    const TKClass_SVQ_Paket* packet = definitions->Pakete()->Paket(0);
    const TKClass_SVQ_Folge* sequence = definitions->Folgen()->Folge(0);
    // Each row gives an object, the name it must show, and two numbers for its image and help
    // topic. The packet and the sequence answer with their stored names, the collections and parts
    // with a message text.
    ExpectPresentations({
        {definitions.get(), GetResMessage(2100), 45, 6361},
        {definitions->Pakete(), GetResMessage(4458), 327, 6580},
        {definitions->Folgen(), GetResMessage(4466), 252, 6615},
        {packet, QStringLiteral("Quart\u00E4r"), 327, 6584},
        {packet->PaketThickness(), GetResMessage(2792), 251, 6588},
        {packet->PaketGeneral(), GetResMessage(4524), 328, 6592},
        {packet->PaketStockwerk(), GetResMessage(2103), 58, 6596},
        {packet->PaketResult(), GetResMessage(4523), 46, 6604},
        {sequence, QStringLiteral("Terrasse"), 252, 6619},
        {sequence->FolgeDepth(), GetResMessage(2104), 251, 6623},
        {sequence->FolgeGroundWater(), GetResMessage(1068), 79, 6642},
        {sequence->FolgeStockwerk(), GetResMessage(2103), 58, 6627},
        {sequence->FolgeResult(), GetResMessage(4523), 46, 6635},
    });
    // The help topic of a sign is asked of its owner. Packets and sequences use the same sign
    // class but expect different numbers, 6600 and 6631, so the sign alone could not supply them.
    EXPECT_EQ(packet->GetHelpClassID(packet->PaketSign()), 6600);
    EXPECT_EQ(sequence->GetHelpClassID(sequence->FolgeSign()), 6631);
    EXPECT_EQ(packet->PaketSign()->UserClassName(), GetResMessage(1561));
    // Without a name a packet or sequence falls back to message 3469, whereas the named ones in
    // the rows above show their own text.
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_SVQ_Paket>()->UserClassName(), GetResMessage(3469));
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_SVQ_Folge>()->UserClassName(), GetResMessage(3469));

    // New packets and sequences take the first free id; the collections take them as items.
    TKClass_SVQ_Pakete* packets = definitions->Pakete();
    // Id 1 is taken by the filled packet, so the next free one is 2.
    EXPECT_EQ(packets->AddPaket()->PaketID(), 2);
    // Removes the packet with id 1. The pointer packet from the top of the test refers to it and
    // must not be used from here on.
    packets->FreeCollectionItem(packets->Paket(0));
    // The gap is filled: with only id 2 left, the new packet gets 1. Taking the highest id plus
    // one would give 3.
    EXPECT_EQ(packets->AddPaket()->PaketID(), 1);
    // Sequences count separately from packets, so the filled sequence 1 is followed by 2 whatever
    // happened to the packets.
    EXPECT_EQ(definitions->Folgen()->AddFolge()->FolgeID(), 2);
    // The casts give both pointers one common type, which the braced list needs for its element
    // type.
    for (const TK_Kolvex* collection : {static_cast<const TK_Kolvex*>(definitions->Pakete()),
                                        static_cast<const TK_Kolvex*>(definitions->Folgen())}) {
        // Declared inside the loop so that values set by the first collection cannot satisfy the
        // checks for the second.
        TCollectionOptions options;
        collection->GetCollectionClassInfo(options);
        EXPECT_EQ(options.HintRes, 3256);
        // The value is an exact set of flags: an additional flag fails the check just as a missing
        // one does.
        EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton);
    }
    TCollectionOptions options;
    definitions->Folgen()->GetCollectionClassInfo(options);
    // The collection reports the class of its items, here the sequence class, and not its own.
    EXPECT_EQ(options.CollectionClass.Descriptor(), TK_KolvexClass::Of<TKClass_SVQ_Folge>().Descriptor());
}

TEST_F(QueriesLayerStreamsTest, StartRegistersTheClassesUnderTheirTableIds)
{
    // The registry is process-wide. It is freed and set up anew so that the lookups below depend
    // on the steps started here and not on an earlier registration.
    FreeKolvexClassRegistry();
    InitKolvexClassRegistry();
    TKStartupSteps steps;
    RegisterQueriesLayerStartupSteps(steps);
    // Checked before Start: registering lists the steps by name and order, and Start then runs
    // them.
    EXPECT_EQ(steps.StepNames(),
              (QStringList{QStringLiteral("layer-query classes"), QStringLiteral("geothermal display options")}));
    steps.Start();
    // The classes that must be registered once the steps have run. A new class with a stored form
    // belongs in this list, or its registration goes unchecked.
    const TK_KolvexClass classes[] = {
        TK_KolvexClass::Of<TKClass_SVQ_SearchDef>(),         TK_KolvexClass::Of<TKClass_SVQ_Clausel>(),
        TK_KolvexClass::Of<TKClass_SVQ_ClauselTreePos>(),    TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(),
        TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(), TK_KolvexClass::Of<TKClass_SVQ_Clausels>(),
        TK_KolvexClass::Of<TKClass_SVQ_Layer>(),             TK_KolvexClass::Of<TKClass_SVQ_LayerSearch>(),
        TK_KolvexClass::Of<TKClass_SVQ_GroundWater>(),       TK_KolvexClass::Of<TKClass_SVQ_ResultParams>(),
        TK_KolvexClass::Of<TKClass_SVQ_Layers>(),            TK_KolvexClass::Of<TKClass_SVQ_Definitions>(),
        TK_KolvexClass::Of<TKClass_SVQ_Paket>(),             TK_KolvexClass::Of<TKClass_SVQ_PaketThickness>(),
        TK_KolvexClass::Of<TKClass_SVQ_PaketGeneral>(),      TK_KolvexClass::Of<TKClass_SVQ_Stockwerk>(),
        TK_KolvexClass::Of<TKClass_SVQ_Pakete>(),            TK_KolvexClass::Of<TKClass_SVQ_FolgeDepth>(),
        TK_KolvexClass::Of<TKClass_SVQ_Folge>(),             TK_KolvexClass::Of<TKClass_SVQ_Folgen>(),
        TK_KolvexClass::Of<TKClass_SVQ_Calculation>(),       TK_KolvexClass::Of<TKClass_SVQ_Calculations>(),
        TK_KolvexClass::Of<TKClass_SVQ_Operation>(),         TK_KolvexClass::Of<TKClass_SVQ_Classifications>(),
        TK_KolvexClass::Of<TKClass_SVQ_Execute>(),           TK_KolvexClass::Of<TKClass_SVQ_Generalisations>(),
        TK_KolvexClass::Of<TKClass_SVQ_ProfileTypes>(),      TK_KolvexClass::Of<TKClass_SVQ_Geothermic>(),
        TK_KolvexClass::Of<TKClass_SVQ_Geothermics>(),       TK_KolvexClass::Of<TKClass_LogLayerQueryGeothermic>(),
        TK_KolvexClass::Of<TKClass_RangeLegendItem>(),       TK_KolvexClass::Of<TKClass_RangeLegendItems>(),
        TK_KolvexClass::Of<TKClass_SVQ_LayerQuery>(),
    };
    for (const TK_KolvexClass cls : classes) {
        SCOPED_TRACE(cls->ClassNameLatin1());
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        // Id 0 counts as no id. The test stops here because the lookups below would have nothing
        // to work with.
        ASSERT_NE(id, 0);
        // Leads from the id back to the class, which is the direction a reader needs to create an
        // object from a stored id.
        EXPECT_EQ(GetKolvexClass(id), cls);
        // The registry must report the same number that the id table gives for the name, so the
        // two sources cannot drift apart.
        EXPECT_EQ(GetKolvexClassGUID(cls->ClassName()), id);
    }
    // The loop only proves that the lookups agree with each other and would still pass if ids were
    // renumbered together. The fixed numbers from here on catch such a shift.
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_SVQ_Clausel")), SVQClauselClassID);
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TKClass_SVQ_Layer")), 757);
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TKClass_SVQ_Folgen")), 769);
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TKClass_SVQ_Definitions")), 855);
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TKClass_SVQ_Execute")), 856);
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TKClass_SVQ_LayerQuery")), 857);
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TKClass_LogLayerQueryGeothermic")), 869);
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TKClass_RangeLegendItems")), 871);
    // The services step makes the display options the geothermal operation, until it stops.
    TKGeothermicOperationOwned operation = CreateGeothermicOperation();
    // The cast yields null both for a missing operation and for one of another class, so this
    // single check covers both cases.
    EXPECT_NE(dynamic_cast<TKClass_LogLayerQueryGeothermic*>(operation.get()), nullptr);
    // ... and the layer-query registry the location-variable macros and the geothermal legends.
    EXPECT_NE(KolvexLayerQueryMacros(), nullptr);
    EXPECT_NE(KolvexGeothermicLegends(), nullptr);
    // Releases the operation created while the steps were active before they are stopped.
    operation.reset();
    steps.Stop();
    operation = CreateGeothermicOperation();
    // Passes when there is no operation as well as when one of another class is returned; what
    // matters is that the display options no longer supply it.
    EXPECT_EQ(dynamic_cast<TKClass_LogLayerQueryGeothermic*>(operation.get()), nullptr);
    // Stop must also withdraw both services, so callers have to expect null outside the started
    // phase.
    EXPECT_EQ(KolvexLayerQueryMacros(), nullptr);
    EXPECT_EQ(KolvexGeothermicLegends(), nullptr);
}

} // namespace
} // namespace QueriesLayerStreams_test
