// The layer XML that the description style sheets read.

#include "core/model/TKXMLNode.h"
#include "core/util/TextConversions.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeGrammar.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "layers/UGL_Model.h"
#include "projects/TK_KolvexObject.h"
#include "tests/layers/UGL_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace UGL_XML_test {
namespace {

// The element and its children as one line: attributes in the order written.
QString canonical(const TKXMLNode& node)
{
    QString text;
    // A document node adds no tag of its own, so its children are simply joined; an element writes
    // its tag and attributes around them. Values go in unescaped, so expected strings hold the raw
    // text.
    if (!node.IsDocument()) {
        text = u'<' + node.NodeName();
        for (const auto& attribute : node.Attributes())
            text += u' ' + attribute.first + u"=\""_s + attribute.second + u'"';
        // An element without children takes the short form, which is why an empty property is
        // expected as <PROPERTY ID="14" Name="Colour"/> and not as an opening and closing pair.
        if (node.ChildCount() == 0)
            return text + u"/>"_s;
        text += u'>';
    }
    for (qsizetype i = 0; i < node.ChildCount(); ++i)
        text += canonical(*node.Child(i));
    return node.IsDocument() ? text : text + u"</"_s + node.NodeName() + u'>';
}

// Runs UGLXML of a borehole layer, sublayer, ground type or description against a fresh document.
// The reference is not const, and writing leaves traces: a run can set LastFoundedGrammatik on the
// main layer, which later runs then use. TranslateTRC 0 writes the texts of the base language.
template <class T>
QString xmlOf(T& layer, quint8 TranslateTRC = 0)
{
    const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    layer.UGLXML(document.get(), TranslateTRC);
    return canonical(*document);
}

// Writes one property alone, with the grammar in force passed in as current. The grammar that
// UGLXML returns is handed out through found, which may be null when a test does not need it.
QString propertyXml(const TKClass_UGL_Property& property, quint8 TranslateTRC, TCWB_GrammatikType current,
                    TCWB_GrammatikType* found = nullptr)
{
    const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    // A property writes into a parent element, so a throwaway P stands in for the GROUNDTYPE
    // element.
    TKXMLNode* parent = document->AddChild(u"P"_s);
    const TCWB_GrammatikType result = property.UGLXML(parent, TranslateTRC, current);
    if (found)
        *found = result;
    // The cut relies on the property having written an element: <P> is three characters and </P>
    // is four, whereas a childless parent would come out as <P/>.
    return canonical(*parent).mid(3).chopped(4);   // without <P> and </P>
}

// Expected output for property 14 while it has no value: the element stays, without any CONTENT.
const QString kEmptyColour = u"<PROPERTY ID=\"14\" Name=\"Colour\"/>"_s;

// Shares one borehole with two layers, clay down to 1.5 and sand from there to 3.0. The raw
// pointers refer to objects inside Borehole and are valid only as long as it lives.
class UGLXMLTest : public UGLFixture {
protected:
    void SetUp() override
    {
        // The base class must run first, because it installs the configuration in which standard 3
        // and ground types 1 and 2 are defined.
        UGLFixture::SetUp();
        Borehole = NewBorehole();
        // This upper layer gives Main its start: a layer stores only its bottom, so From="1.50" is
        // taken from the layer before it.
        AddLayer(*Borehole, 1.5, 2);
        Main = AddLayer(*Borehole, 3.0, 1);
        Sand = Main->GetUGL_Description()->MainGroundType();
        // SetValue finds the property because AddLayer has already created the entries linked to
        // ground type 1. The value holds two codes, S and u, separated by a comma.
        SetValue(*Sand, 12, u"S,u"_s);
        SetValue(*Sand, 13, u"moist"_s);
    }
    TKClass_UGL_Property* Grain() const { return Sand->GetUGL_Properties()->FindByPropertyId(12); }

    TKOwned<TKClass_UGL_Borehole> Borehole;
    TKClass_UGL_Layer* Main = nullptr;
    TKClass_UGL_GroundType* Sand = nullptr;
};

TEST_F(UGLXMLTest, MainLayerWithDescriptionAndSubLayers)
{
    TKClass_UGL_SubLayer* lens = AddSubLayer(*Main);
    // Only the top and its flag are set here, and AtDepth keeps its initial value; the result is a
    // single At attribute.
    lens->SetTop(2.25);
    lens->SetHasTop(true);
    // Ground type 2 links its properties in the order 13, 12, so Remark comes before Grain in the
    // lens, the reverse of the sand above it.
    SetGroundType(*lens->GetUGL_Description()->MainGroundType(), 2);
    SetValue(*lens->GetUGL_Description()->MainGroundType(), 12, u"G"_s);
    TKClass_UGL_SubLayer* band = AddSubLayer(*Main);
    // With AtDepth off the sublayer is described by its bottom, so 2.8 appears as To="2.80" and
    // there is no At.
    band->SetAtDepth(false);
    band->SetBottom(2.8);
    band->SetHasBottom(true);
    TKClass_UGL_SubLayer* loose = AddSubLayer(*Main);
    // Both depths are given but neither HasTop nor HasBottom is set. The flags decide, so this
    // sublayer is written without depths and without a unit.
    loose->SetAtDepth(false);
    loose->SetTop(2.0);
    loose->SetBottom(2.5);

    // Free text and codes differ in form: "moist" becomes a content of Type "Property" with an
    // empty Code, while S carries the type name Hauptart from the dictionary and u, which has no
    // code type, carries no Type.
    EXPECT_EQ(xmlOf(*Main),
              u"<MAINLAYER From=\"1.50\" To=\"3.00\" Unit=\"m\">"
              "<INTERBEDDING Code=\"no\" Value=\"einheitlich\">"
              "<GROUNDTYPE ID=\"1\" Code=\"S\" Name=\"Sand\">"
              "<PROPERTY ID=\"12\" Name=\"Grain\"><CONTENT Type=\"Hauptart\" Code=\"S\" Value=\"Sand\"/>"
              "<CONTENT Code=\"u\" Value=\"schluffig\"/></PROPERTY>"
              "<PROPERTY ID=\"13\" Name=\"Remark\"><CONTENT Type=\"Property\" Code=\"\" Value=\"moist\"/></PROPERTY>"
              "<PROPERTY ID=\"14\" Name=\"Colour\"/>"
              "</GROUNDTYPE></INTERBEDDING>"
              "<SUBLAYER At=\"2.25\" Unit=\"m\"><INTERBEDDING Code=\"no\" Value=\"einheitlich\">"
              "<GROUNDTYPE ID=\"2\" Code=\"T\" Name=\"Clay\"><PROPERTY ID=\"13\" Name=\"Remark\"/>"
              "<PROPERTY ID=\"12\" Name=\"Grain\"><CONTENT Type=\"Hauptart\" Code=\"G\" Value=\"Kies\"/></PROPERTY>"
              "</GROUNDTYPE></INTERBEDDING></SUBLAYER>"
              "<SUBLAYER To=\"2.80\" Unit=\"m\"><INTERBEDDING Code=\"no\" Value=\"einheitlich\"/></SUBLAYER>"
              "<SUBLAYER><INTERBEDDING Code=\"no\" Value=\"einheitlich\"/></SUBLAYER>"
              "</MAINLAYER>"_s);
    // A sublayer can also be the root of a document, and its element is then the same as inside
    // the main layer.
    EXPECT_EQ(xmlOf(*band), u"<SUBLAYER To=\"2.80\" Unit=\"m\"><INTERBEDDING Code=\"no\" Value=\"einheitlich\"/></SUBLAYER>"_s);
}

TEST_F(UGLXMLTest, SampleLayerAddsOffsetsInCentimetres)
{
    // Layer bottoms in a sample count from the sample's top. The second layer runs from 0.25 to
    // 0.6, so its depths are 1.0 + 0.25 = 1.25 and 1.0 + 0.6 = 1.60, and its offsets are 25 and 60
    // cm.
    TKClass_UGL_Sample* sample = AddSample(*Borehole, u"AB12340007PRB001"_s, 1.0, 1.6);
    AddSampleLayer(*sample, 0.25);
    TKClass_UGL_Layer* layer = AddSampleLayer(*sample, 0.6);
    EXPECT_EQ(xmlOf(*layer), u"<MAINLAYER From=\"1.25\" To=\"1.60\" Unit=\"m\" Offset_From=\"25\" Offset_To=\"60\" "
                             "Offset_Unit=\"cm\"><INTERBEDDING Code=\"no\" Value=\"einheitlich\"/></MAINLAYER>"_s);
    // Language 22 writes its own unit names.
    EXPECT_EQ(xmlOf(*layer, 22), u"<MAINLAYER From=\"1.25\" To=\"1.60\" Unit=\""_s + LocalizeLengthUnit(u"m"_s, 22) +
                                     u"\" Offset_From=\"25\" Offset_To=\"60\" Offset_Unit=\""_s +
                                     LocalizeLengthUnit(u"cm"_s, 22) +
                                     u"\"><INTERBEDDING Code=\"no\" Value=\"no\"/></MAINLAYER>"_s);
}

TEST_F(UGLXMLTest, ImperialObjectWritesFeet)
{
    TKOwned<TKClass_KolvexObject> object = NewObject();
    // The unit setting belongs to the object, so the borehole has to come from the object's own
    // ground table and not from NewBorehole.
    object->ShowImperialUnit = true;
    TKClass_UGL_Borehole* borehole = BoreholeOf(*object);
    ASSERT_NE(borehole, nullptr);
    TKClass_UGL_Layer* layer = AddLayer(*borehole, 5.0);
    TKClass_UGL_Sample* sample = AddSample(*borehole, u"AB12340007PRB001"_s, 2.0, 4.0);
    TKClass_UGL_Layer* sampleLayer = AddSampleLayer(*sample, 1.5);
    // Only the unit name changes: a bottom of 5.0 is written as 5.00 ft, with no conversion of the
    // number.
    EXPECT_EQ(xmlOf(*layer), u"<MAINLAYER From=\"0.00\" To=\"5.00\" Unit=\"ft\"><INTERBEDDING Code=\"no\" "
                             "Value=\"einheitlich\"/></MAINLAYER>"_s);
    // In feet the offsets keep the unit and the two decimals of the depths, so 1.5 stays 1.50 and
    // is not multiplied by 100 as with centimetres. To is 2.0 + 1.5 = 3.50.
    EXPECT_EQ(xmlOf(*sampleLayer), u"<MAINLAYER From=\"2.00\" To=\"3.50\" Unit=\"ft\" Offset_From=\"0.00\" "
                                   "Offset_To=\"1.50\" Offset_Unit=\"ft\"><INTERBEDDING Code=\"no\" "
                                   "Value=\"einheitlich\"/></MAINLAYER>"_s);
}

TEST_F(UGLXMLTest, MissingConfigurationPartsAreLeftOut)
{
    // A ground type without configured ground type, a value without configured property.
    TKClass_UGL_GroundType* unknown = Main->GetUGL_Description()->MainGroundType();
    // unknown and Sand point to the same ground type, so the id changes further down affect both.
    Grain()->SetPropertyValue(u"S"_s);
    // No configured property has the id 77. The ground type now holds four properties, but only
    // 12, 13 and 14 are written.
    Sand->GetUGL_Properties()->AddProperty()->SetPropertyId(77);
    EXPECT_EQ(xmlOf(*Sand).count(u"<PROPERTY "_s), 3);
    // Id 9 is not configured either, and here the whole GROUNDTYPE element is dropped, so the
    // document stays empty.
    unknown->SetGroundTypeId(9);
    EXPECT_EQ(xmlOf(*unknown), QString());
    // A layer outside any layer data writes its element only.
    TKOwned<TKClass_UGL_Layer> alone = TK_Kolvex::CreateRoot<TKClass_UGL_Layer>();
    EXPECT_EQ(xmlOf(*alone), u"<MAINLAYER/>"_s);
    // Interbedded: the code in plain text and every ground type in order.
    TKClass_UGL_Description* description = Main->GetUGL_Description();
    // The code has to be set before CheckGroundTypeCount, which brings the number of ground types
    // in line with it; only then can the second one be fetched by index 1.
    description->SetInterbeddingCode(u"w"_s);
    description->CheckGroundTypeCount();
    // Goes back from id 9 to a configured id, as the first ground type would otherwise be missing
    // from the output.
    unknown->SetGroundTypeId(1);
    SetGroundType(*description->GetUGL_GroundTypes()->GroundType(1), 2);
    const QString xml = xmlOf(*description);
    EXPECT_TRUE(xml.startsWith(u"<INTERBEDDING Code=\"w\" Value=\"wechsellagernd\"><GROUNDTYPE ID=\"1\""_s)) << qPrintable(xml);
    EXPECT_TRUE(xml.contains(u"</GROUNDTYPE><GROUNDTYPE ID=\"2\" Code=\"T\" Name=\"Clay\">"_s)) << qPrintable(xml);
}

TEST_F(UGLXMLTest, CodedValuesBecomeContentsTransitionsAndAttributes)
{
    struct Case {
        const char* Name;
        QString Value;
        QString Xml;
    };
    const QString head = u"<PROPERTY ID=\"12\" Name=\"Grain\">"_s;
    // Left open at the end, so that a case can close it with "/>" or go on with ">" and an
    // ATTRIBUTES child. The gravel and silty strings are already complete.
    const QString sand = u"<CONTENT Type=\"Hauptart\" Code=\"S\" Value=\"Sand\""_s;
    const QString gravel = u"<CONTENT Type=\"Hauptart\" Code=\"G\" Value=\"Kies\"/>"_s;
    const QString silty = u"<CONTENT Code=\"u\" Value=\"schluffig\"/>"_s;
    // A comma puts contents side by side, "-" and "+" wrap both neighbours in a TRANSITION with
    // the text of $TRMINUS or $TRPLUS, and brackets nest their codes in ATTRIBUTES of the content
    // before them. An unknown code serves as its own value, and empty brackets leave an UNKNOWN
    // element.
    const Case cases[] = {
        {"empty value", QString(), u"<PROPERTY ID=\"12\" Name=\"Grain\"/>"_s},
        {"one code", u"S"_s, head + sand + u"/></PROPERTY>"_s},
        {"enumeration", u"S,u"_s, head + sand + u"/>"_s + silty + u"</PROPERTY>"_s},
        {"transition", u"S-G"_s,
         head + u"<TRANSITION Code=\"-\" Value=\"bis\">"_s + sand + u"/>"_s + gravel + u"</TRANSITION></PROPERTY>"_s},
        {"plus", u"S+G"_s,
         head + u"<TRANSITION Code=\"+\" Value=\"und\">"_s + sand + u"/>"_s + gravel + u"</TRANSITION></PROPERTY>"_s},
        {"attributes", u"S(u)"_s,
         head + sand + u"><ATTRIBUTES>"_s + silty + u"</ATTRIBUTES></CONTENT></PROPERTY>"_s},
        {"unknown code", u"Q"_s, head + u"<CONTENT Code=\"Q\" Value=\"Q\"/></PROPERTY>"_s},
        {"empty brackets", u"S()"_s, head + sand + u"><ATTRIBUTES><UNKNOWN/></ATTRIBUTES></CONTENT></PROPERTY>"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Grain()->SetPropertyValue(c.Value);
        EXPECT_EQ(propertyXml(*Grain(), 0, gcgrat_unknown), c.Xml);
    }
    // The colour's dictionary is not registered: one plain content.
    TKClass_UGL_Property* colour = Sand->GetUGL_Properties()->FindByPropertyId(14);
    EXPECT_EQ(propertyXml(*colour, 0, gcgrat_unknown), kEmptyColour);
    // The comma does not split the value here: without a dictionary "S,u" is free text and stays
    // in one piece.
    colour->SetPropertyValue(u"S,u"_s);
    EXPECT_EQ(propertyXml(*colour, 0, gcgrat_unknown),
              u"<PROPERTY ID=\"14\" Name=\"Colour\"><CONTENT Type=\"Property\" Code=\"\" Value=\"S,u\"/></PROPERTY>"_s);
}

TEST_F(UGLXMLTest, PlainTextsFollowTheGrammarOfTheGroundType)
{
    // Current is the grammar the ground type already has, Text the adapted wording, and Found the
    // grammar handed back by the property.
    struct Case {
        const char* Name;
        QString Value;
        quint8 Language;
        TCWB_GrammatikType Current;
        QString Text;
        TCWB_GrammatikType Found;
    };
    // Found is the code's own grammar, not the one adapted to. For "gr" in language 22 with
    // gcgrat_frau, the stored masculine "серый" is written as "серая", yet gcgrat_man comes back.
    // Language 1 has no grammar set for the code, so the text stays and gcgrat_unknown is
    // returned.
    const Case cases[] = {
        {"22 masculine code, feminine ground type", u"gr"_s, 22, gcgrat_frau, u"серая"_s, gcgrat_man},
        {"22 neuter", u"gr"_s, 22, gcgrat_es, u"серое"_s, gcgrat_man},
        {"22 plural", u"gr"_s, 22, gcgrat_mehrzahl, u"серые"_s, gcgrat_man},
        {"22 same grammar", u"gr"_s, 22, gcgrat_man, u"серый"_s, gcgrat_man},
        {"22 unknown takes the code's", u"gr"_s, 22, gcgrat_unknown, u"серый"_s, gcgrat_man},
        {"22 feminine code, masculine ground type", u"hl"_s, 22, gcgrat_man, u"светлый"_s, gcgrat_frau},
        {"8 masculine code, feminine ground type", u"gr"_s, 8, gcgrat_frau, u"grigia"_s, gcgrat_man},
        {"8 feminine code, masculine ground type", u"hl"_s, 8, gcgrat_man, u"chiaro"_s, gcgrat_frau},
        {"8 same grammar", u"hl"_s, 8, gcgrat_frau, u"chiara"_s, gcgrat_frau},
        {"other languages are not adapted", u"gr"_s, 1, gcgrat_frau, u"grau"_s, gcgrat_unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Grain()->SetPropertyValue(c.Value);
        TCWB_GrammatikType found = gcgrat_unknown;
        const QString xml = propertyXml(*Grain(), c.Language, c.Current, &found);
        // The codes gr and hl have no code type, so their contents are expected without a Type
        // attribute.
        EXPECT_EQ(xml, u"<PROPERTY ID=\"12\" Name=\"Grain\"><CONTENT Code=\""_s + c.Value + u"\" Value=\""_s + c.Text +
                           u"\"/></PROPERTY>"_s);
        EXPECT_EQ(found, c.Found);
    }
    // A code whose adaptation is off is written as it is.
    Grain()->SetPropertyValue(u"gr"_s);
    {
        // The change is made in the loaded dictionary, which the XML writer reads too. It lasts
        // for the rest of this test; the steps after it use hl and S+G, which it does not touch.
        TKClass_Dictionary* grain = Registration->FindLoadedDictionary(u"UGLGRAIN"_s);
        ASSERT_NE(grain, nullptr);
        QChar fz = u' ';
        grain->SEARCH_CodeDef(u"gr"_s, 22, fz)->GetGrammar()->SetUseGrammar(false);
    }
    EXPECT_TRUE(propertyXml(*Grain(), 22, gcgrat_frau).contains(u"Value=\"серый\""_s));

    // The first property decides for the rest of the ground type; later properties follow it. The
    // plus text of language 22 follows the ground type too.
    Grain()->SetPropertyValue(u"hl"_s);
    TKClass_UGL_Property* second = Sand->GetUGL_Properties()->FindByPropertyId(13);
    // Clears the remark from SetUp, so that the grain alone supplies content and grammar.
    second->SetPropertyValue(QString());
    EXPECT_TRUE(xmlOf(*Sand, 22).contains(u"Value=\"светлая\""_s));
    // The grammar is kept on the layer and outlives the call, although only the ground type was
    // written.
    EXPECT_EQ(Main->LastFoundedGrammatik, gcgrat_frau);
    Grain()->SetPropertyValue(u"S+G"_s);
    // The dictionary stores the masculine "и прочий" for language 22; a feminine ground type turns
    // it into "и прочая".
    EXPECT_TRUE(propertyXml(*Grain(), 22, gcgrat_frau).contains(u"Code=\"+\" Value=\"и прочая\""_s));
    EXPECT_TRUE(propertyXml(*Grain(), 22, gcgrat_man).contains(u"Code=\"+\" Value=\"и прочий\""_s));
}

TEST_F(UGLXMLTest, SubLayerWithoutGrammarTakesTheMainLayers)
{
    // "gr" is masculine, so writing the main layer leaves gcgrat_man for its sublayers.
    Grain()->SetPropertyValue(u"gr"_s);
    TKClass_UGL_SubLayer* lens = AddSubLayer(*Main);
    lens->SetTop(2.0);
    lens->SetHasTop(true);
    TKClass_UGL_GroundType* clay = lens->GetUGL_Description()->MainGroundType();
    // Clay's first link is the free-text remark, which finds no grammar.
    SetGroundType(*clay, 2);
    // "hl" is feminine by itself, so a masculine form in the output can only come from the main
    // layer.
    SetValue(*clay, 12, u"hl"_s);
    // The whole main layer is written here, because its own description comes before the sublayers
    // and has set the grammar by the time the lens is reached.
    const QString xml = xmlOf(*Main, 22);
    EXPECT_EQ(Main->LastFoundedGrammatik, gcgrat_man);
    EXPECT_TRUE(xml.contains(u"Code=\"hl\" Value=\"светлый\""_s)) << qPrintable(xml);
    // Without the main layer's grammar the code keeps its own.
    Main->LastFoundedGrammatik = gcgrat_unknown;
    // Writing the lens alone does not work out the main layer's grammar again, so the reset value
    // holds and "светлая" keeps its stored form.
    EXPECT_TRUE(xmlOf(*lens, 22).contains(u"Code=\"hl\" Value=\"светлая\""_s));
}

} // namespace
} // namespace UGL_XML_test
