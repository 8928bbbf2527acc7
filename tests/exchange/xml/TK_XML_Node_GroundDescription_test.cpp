// The layer generator over a configurable ground description: the layers kept in the class data
// of "K1GROUND" become one node copy each, with their depths, texts and the layer values.
#include "tests/layers/UGL_fixture.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "core/model/TKXMLNode.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Layer.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tests/exchange/xml/ExchangeXML_fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TK_XML_Node_GroundDescription_test {
namespace {

// The layers come from the class data of K1GROUND, and the template consists of one layer node
// with four macro sub-nodes. A test fills the description first and then walks the tree.
class GroundDescriptionXMLTest : public UGLFixture {
protected:
    void RegisterClasses() override
    {
        // Adds to the base fixture's classes those this test needs: graphics primitives, layer
        // queries and the XML exchange.
        UGLFixture::RegisterClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterQueriesLayerClasses();
        RegisterExchangeXMLClasses();
    }
    void SetUp() override
    {
        UGLFixture::SetUp();
        Object = NewObject();
        Document = TK_Kolvex::CreateRoot<TKClass_TestXMLDocument>();
        // The document holds a plain pointer to the object, so TearDown releases the document
        // first.
        Document->Object = Object.get();
        Root = Document->AddRootNode(u"Bore"_s);
        // A layer node over the description, writing the depths, the text and the unit.
        Layer = Root->XML_Nodes()->AddNode(u"Layer"_s, Transform_LayerGenerator);
        Layer->TransformItem()->XML_TransformItem_Table()->SetSourceTable(u"K1GROUND"_s);
        // The suffix @1.2 gives two decimals: a depth of 2.5 is written as 2.50.
        for (const auto& [tag, text] : {std::pair{u"from"_s, u"$DEPTHFROM@1.2$"_s}, std::pair{u"to"_s, u"$DEPTHTO@1.2$"_s},
                                        std::pair{u"text"_s, u"$GEOLDESC$"_s}, std::pair{u"unit"_s, u"$GROUNDUNIT$"_s}})
            Layer->XML_Nodes()->AddNode(tag, Transform_Macro)->TransformItem()->XML_TransformItem_Macro()->SetMacroText(text);
    }
    void TearDown() override
    {
        Document.reset();
        Object.reset();
        UGLFixture::TearDown();
    }

    QByteArray WalkAndWrite(TLTO_CalculatedLocTypeVars* Variables = nullptr)
    {
        // Variables travels in the second member of the start parameters and may be null, in which
        // case no layer values are collected. Both passes get the same parameters.
        const TCallParam start{nullptr, Variables, nullptr};
        Root->TransformStructure(start);
        Root->TransformSelf(start);
        const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
        if (!Root->TKStoreXML(document.get()))
            return {};
        const QByteArray bytes = document->SaveToBytes();
        // Cuts the XML declaration off behind its line end, so expected texts start at the root
        // element. A root that writes nothing has already returned an empty array.
        return bytes.mid(bytes.indexOf("?>\n") + 3);
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TKClass_TestXMLDocument> Document;
    TKClass_XML_Node* Root = nullptr;
    TKClass_XML_Node* Layer = nullptr;
};

TEST_F(GroundDescriptionXMLTest, EachLayerOfTheDescriptionIsACopyWithItsDepthsAndTexts)
{
    TKClass_UGL_Borehole* borehole = BoreholeOf(*Object);
    ASSERT_NE(borehole, nullptr);
    // AddLayer is given the lower depth only. The upper one follows from the layer before, so 2.5
    // and 6.0 give the ranges 0.00 to 2.50 and 2.50 to 6.00 expected below.
    TKClass_UGL_Layer* sand = AddLayer(*borehole, 2.5, 1);
    sand->SetDescriptionText(u"Sand, kiesig"_s);
    sand->SetGroundUnit(u"Q"_s);
    TKClass_UGL_Layer* clay = AddLayer(*borehole, 6.0, 2);
    clay->SetDescriptionText(u"Ton"_s);
    clay->SetGroundUnit(u"T"_s);

    TLTO_CalculatedLocTypeVars variables;
    EXPECT_EQ(WalkAndWrite(&variables),
              "<Bore>\n"
              "  <Layer>\n    <from>0.00</from>\n    <to>2.50</to>\n    <text>Sand, kiesig</text>\n"
              "    <unit>Q</unit>\n  </Layer>\n"
              "  <Layer>\n    <from>2.50</from>\n    <to>6.00</to>\n    <text>Ton</text>\n"
              "    <unit>T</unit>\n  </Layer>\n"
              "</Bore>\n");
    // The layer values of the last layer.
    EXPECT_EQ(variables.LTLayerVon().Value, u"2.50"_s);
    // The variables are overwritten layer by layer, so the second layer remains: 6.00 less 2.50
    // gives the thickness 3.50.
    EXPECT_EQ(variables.LTLayerBis().Value, u"6.00"_s);
    EXPECT_EQ(variables.LTLayerMaecht().Value, u"3.50"_s);
}

TEST_F(GroundDescriptionXMLTest, ADescriptionWithoutLayersOrWithoutClassDataWritesNoLayer)
{
    // With no layers the template node itself is removed, which is why the count is 0 and not 1.
    WalkAndWrite();
    EXPECT_EQ(Root->XML_Nodes()->Count(), 0) << "no layer in the description";

    // Without its class data the table is an empty layer table.
    Object->TABLES_FindTable(u"K1GROUND"_s)->SetTableClassData(nullptr);
    // The first walk has used up the template under the old root, so the second case needs a root
    // and a layer node of its own. No class data is a normal state here and must not record an
    // error.
    Root = Document->AddRootNode(u"Bore"_s);
    TKClass_XML_Node* layer = Root->XML_Nodes()->AddNode(u"Layer"_s, Transform_LayerGenerator);
    layer->TransformItem()->XML_TransformItem_Table()->SetSourceTable(u"K1GROUND"_s);
    WalkAndWrite();
    EXPECT_EQ(Root->XML_Nodes()->Count(), 0);
    EXPECT_TRUE(Document->Errors.isEmpty()) << Document->Errors.join(u'\n').toStdString();
}

} // namespace
} // namespace TK_XML_Node_GroundDescription_test
