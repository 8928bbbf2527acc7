/*
 * Checks how parameter values are written to XML elements and read back from them. The fixture
 * keeps one document whose root collects the elements a test writes; reading back goes through the
 * saved bytes and a fresh value, so encoding and defaults take part. Dictionary parameters need
 * their dictionary registered first, because the XML carries codes while the value holds the long
 * texts. The last test writes a whole set and shows which of its values are left out.
 */
#include "tests/config/InputPropertyValue_fixture.h"

#include "config/TK_InputPropertiesValues.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexXml.h"

#include <libxml/tree.h>

#include <functional>

namespace TK_InputPropertyValue_XML_test {
namespace {

// Adds a document and a two-entry dictionary to the common fixture. Elements pile up under Root
// during a test, so the expectations depend on the order in which values are written.
class ValueXmlTest : public InputPropertyValueTest {
protected:
    void SetUp() override
    {
        InputPropertyValueTest::SetUp();
        // Each pair is the code that stands in the XML and the long text the value holds: G for
        // Gravel, S for Sand.
        Dictionary.Codes = {{QStringLiteral("G"), QStringLiteral("Gravel")}, {QStringLiteral("S"), QStringLiteral("Sand")}};
        Document = TKXMLNode::CreateDocument();
        Root = Document->AddChild(QStringLiteral("input"));
    }
    void TearDown() override
    {
        // Root points into the tree that Document owns, so it is cleared before the tree goes
        // away. The tear-down runs in the reverse order of SetUp().
        Root = nullptr;
        Document.reset();
        InputPropertyValueTest::TearDown();
    }
    // A text parameter of the dictionary kind whose dictionary is loaded.
    TKClass_InputProperty* AddDictionaryText(const QString& macroName)
    {
        TKClass_InputProperty* soil = AddText(macroName, tipt_Dict, QString());
        // The dictionary is filed under the GUID in upper case, and the registration holds the
        // address of the fixture's member rather than a copy.
        Registration.Dictionaries.insert(soil->PropertyGUID().toUpper(), &Dictionary);
        InstallKolvexDictionaryRegistration(&Registration);
        return soil;
    }
    // The attributes of an element as "name=value", in order, with the GUID written as "G".
    static QStringList AttributeLines(const TKXMLNode* element, const QString& guid)
    {
        QStringList lines;
        // The GUID is replaced only if it is the expected one. A wrong GUID stays in the line and
        // makes the comparison fail, so the shortened form hides nothing.
        for (const auto& [name, value] : element->Attributes())
            lines.append(name + u'=' + (name == QLatin1String("guid") && value == guid ? QStringLiteral("G") : value));
        return lines;
    }
    // The state of a value as "variant|InputValue|InputValueList|start|end|step".
    static QString State(const TKClass_InputPropertyValue& value)
    {
        // The variant prints as its number, as in the expected states: 0 constant, 1 list, 2
        // range, 4 no value, 5 automatic. The numbers use the default format of arg(), so a step
        // of 0.50 appears as 0.5.
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(value.VariationType())
            .arg(value.InputValue(), value.InputValueList())
            .arg(value.IncrementStart())
            .arg(value.IncrementEnd())
            .arg(value.Increment());
    }
    // A fresh value of the definition read from the saved and parsed document's last
    // "parameter" element.
    TKClass_InputPropertyValue* ReadBack(const TKClass_InputProperty* definition)
    {
        // Goes through the real bytes instead of the tree in memory, which brings escaping and
        // encoding into the test. The parsed tree belongs to this local variable, so the node
        // found below is valid only until the function returns.
        const TKXmlDocument parsed = ParseXmlSafely(Document->SaveToBytes());
        const xmlNode* last = nullptr;
        // Skips text nodes between the elements. New elements are appended under the root, so the
        // last one is the one written most recently; call this before anything else is written.
        for (const xmlNode* node = xmlDocGetRootElement(parsed.get())->children; node; node = node->next) {
            if (node->type == XML_ELEMENT_NODE)
                last = node;
        }
        TKClass_InputPropertyValue* value = LooseValue(definition);
        value->ContentFromXMLValue(last);
        return value;
    }

    TestValueDictionary Dictionary;
    TestValueDictionaryRegistration Registration;
    std::unique_ptr<TKXMLNode> Document;
    TKXMLNode* Root = nullptr;
};

// Reading starts from a fresh value bound to the definition, so fields the element does not carry
// hold the definition's defaults (the length parameter: 1.50 and the list 1.5,3).
struct WriteCase {
    const char* name;
    // A function rather than a ready value, so that each value is created inside its own pass of
    // the loop, under the trace with the case's name.
    std::function<TKClass_InputPropertyValue*()> make;
    QStringList attributes;
    const char* readBack;   // State after reading; none: the element does not carry the value back
};

TEST_F(ValueXmlTest, EachKindAndVariantWritesItsAttributesInOrder)
{
    TKClass_InputProperty* depth = AddLength(QStringLiteral("DEPTH"));
    depth->SetXMLName(QStringLiteral("depth"));
    TKClass_InputProperty* count = AddNumeric(QStringLiteral("N"), 0, 3);
    count->SetXMLName(QStringLiteral("count"));
    TKClass_InputProperty* plain = AddText(QStringLiteral("NOTE"), tipt_Simple, QString());
    plain->SetXMLName(QStringLiteral("note"));
    TKClass_InputProperty* choice = AddText(QStringLiteral("MODE"), tipt_Enum, QStringLiteral("fast\r\nslow"));
    choice->SetXMLName(QStringLiteral("mode"));
    TKClass_InputProperty* soil = AddDictionaryText(QStringLiteral("SOIL"));
    soil->SetXMLName(QStringLiteral("soil"));
    TKClass_InputProperty* file = AddParameter(QStringLiteral("FILE"), iptp_filename);
    file->SetXMLName(QStringLiteral("file"));
    TKClass_InputProperty* day = AddParameter(QStringLiteral("DAY"), iptp_date);
    day->SetXMLName(QStringLiteral("day"));

    // Input and list are both set explicitly, an empty text included, which removes the defaults
    // that binding filled in. If 1.5,3 shows up after reading, it therefore comes from the fresh
    // value and not from the XML.
    auto numeric = [&](TInputPropertyVariationType variant, const char* input, const char* list) {
        TKClass_InputPropertyValue* value = AddValue(depth, kMetric);
        value->SetVariationType(variant);
        value->SetInputValue(QString::fromLatin1(input));
        value->SetInputValueList(QString::fromLatin1(list));
        return value;
    };
    // Decodes the literals as UTF-8, since the file name case contains an umlaut.
    auto text = [&](TKClass_InputProperty* definition, TInputPropertyVariationType variant, const char* input,
                    const char* list) {
        TKClass_InputPropertyValue* value = AddValue(definition);
        value->SetVariationType(variant);
        value->SetInputValue(QString::fromUtf8(input));
        value->SetInputValueList(QString::fromUtf8(list));
        return value;
    };
    const QStringList head = {"guid=G", "name=depth", "auto=false"};
    // A list with a single entry is written as a plain value and comes back as a constant: the
    // list 2.5 turns into variant 0 with input 2.5. Dictionary texts are written as codes, Sand as
    // S, and a text without a code, such as Loam, is written as it is. An empty file name is
    // written as noValue and returns as that variant. The statistic and date cases have a null
    // state, because their elements carry no value at all.
    const QList<WriteCase> cases = {
        {"numeric constant", [&] { return numeric(ipnt_constant, "2.25", ""); },
         head + QStringList{"value=2.25", "type=float", "unit=m"}, "0|2.25|1.5,3|0|0|0"},
        {"numeric list of one", [&] { return numeric(ipnt_list, "", "2.5"); },
         head + QStringList{"value=2.5", "type=float", "unit=m"}, "0|2.5|1.5,3|0|0|0"},
        {"numeric list", [&] { return numeric(ipnt_list, "", "2,4"); },
         head + QStringList{"variation=values", "values=2,4", "type=float", "unit=m"}, "1|1.50|2,4|0|0|0"},
        {"numeric range",
         [&] {
             // The three numbers are written with the definition's two decimals, 1.00, 3.00 and
             // 0.50, and read back as 1, 3 and 0.5.
             TKClass_InputPropertyValue* value = numeric(ipnt_increment, "", "");
             value->SetIncrementStart(1);
             value->SetIncrementEnd(3);
             value->SetIncrement(0.5);
             return value;
         },
         head + QStringList{"variation=range", "min-value=1.00", "max-value=3.00", "inc-value=0.50", "type=float", "unit=m"},
         "2|1.50|1.5,3|1|3|0.5"},
        {"numeric no value", [&] { return numeric(ipnt_novalue, "", ""); },
         head + QStringList{"variation=noValue", "type=float", "unit=m"}, "4|1.50|1.5,3|0|0|0"},
        {"numeric automatic",
         [&] {
             // The flag and the variant are separate attributes: this flag gives auto=true, while
             // the variant gives variation=auto. The enumeration case further down has the variant
             // without the flag and writes auto=false. The attribute use-in-object-ids appears
             // just when its switch is on.
             TKClass_InputPropertyValue* value = numeric(ipnt_auto, "", "");
             value->SetAutomaticValue(true);
             value->SetUseInAnalysisName(true);
             return value;
         },
         {"guid=G", "name=depth", "use-in-object-ids=yes", "auto=true", "variation=auto", "type=float", "unit=m"},
         "5|1.50|1.5,3|0|0|0"},
        {"numeric statistic", [&] { return numeric(ipnt_statistic, "", ""); },
         head + QStringList{"type=float", "unit=m"}, nullptr},
        {"numeric without unit",
         [&] {
             // A numeric parameter without a unit still writes the unit attribute, with an empty
             // text.
             TKClass_InputPropertyValue* value = AddValue(count);
             value->SetInputValue(QStringLiteral("4"));
             return value;
         },
         {"guid=G", "name=count", "auto=false", "value=4", "type=float", "unit="}, "0|4||0|0|0"},
        {"text", [&] { return text(plain, ipnt_constant, "a, b", ""); },
         {"guid=G", "name=note", "auto=false", "type=string", "value=a, b"}, "0|a, b||0|0|0"},
        {"enumeration list", [&] { return text(choice, ipnt_list, "", "fast,slow"); },
         {"guid=G", "name=mode", "auto=false", "type=enum", "variation=values", "values=fast,slow"}, "1||fast,slow|0|0|0"},
        {"enumeration list of one", [&] { return text(choice, ipnt_list, "", "slow"); },
         {"guid=G", "name=mode", "auto=false", "type=enum", "value=slow"}, "0|slow||0|0|0"},
        {"enumeration no value", [&] { return text(choice, ipnt_novalue, "", ""); },
         {"guid=G", "name=mode", "auto=false", "type=enum", "variation=noValue"}, "4|||0|0|0"},
        {"enumeration automatic", [&] { return text(choice, ipnt_auto, "", ""); },
         {"guid=G", "name=mode", "auto=false", "type=enum", "variation=auto"}, "5|||0|0|0"},
        {"dictionary constant", [&] { return text(soil, ipnt_constant, "Sand", ""); },
         {"guid=G", "name=soil", "auto=false", "type=enum", "value=S"}, "0|Sand||0|0|0"},
        {"dictionary text without code", [&] { return text(soil, ipnt_constant, "Loam", ""); },
         {"guid=G", "name=soil", "auto=false", "type=enum", "value=Loam"}, "0|Loam||0|0|0"},
        {"dictionary list", [&] { return text(soil, ipnt_list, "", "Gravel,Sand"); },
         {"guid=G", "name=soil", "auto=false", "type=enum", "variation=values", "values=G,S"}, "1||Gravel,Sand|0|0|0"},
        {"file name", [&] { return text(file, ipnt_constant, "C:/data/ä b.txt", ""); },
         {"guid=G", "name=file", "auto=false", "type=string", "value=C:/data/ä b.txt"}, "0|C:/data/ä b.txt||0|0|0"},
        {"file name without a file", [&] { return text(file, ipnt_constant, "", ""); },
         {"guid=G", "name=file", "auto=false", "variation=noValue"}, "4|||0|0|0"},
        {"date", [&] { return text(day, ipnt_constant, "01.02.2024", ""); },
         {"guid=G", "name=day", "auto=false"}, nullptr},
    };
    for (const WriteCase& test : cases) {
        SCOPED_TRACE(test.name);
        TKClass_InputPropertyValue* value = test.make();
        const TKXMLNode* element = value->PendraXML(Root);
        // Has to stop the test on null, because the next lines dereference the element.
        ASSERT_TRUE(element);
        EXPECT_EQ(element->NodeName(), QStringLiteral("parameter"));
        EXPECT_EQ(AttributeLines(element, value->PropertyGUID()), test.attributes);
        if (!test.readBack)
            continue;
        // The fresh value is bound to the definition held by the written value, so both sides
        // share the same decimals, units and dictionary GUID.
        EXPECT_EQ(State(*ReadBack(value->PropertyDefinitions())), QString::fromUtf8(test.readBack));
    }
}

TEST_F(ValueXmlTest, ReadingComparesVariationWithoutCaseAndFallsBackBetweenValueAndValues)
{
    TKClass_InputProperty* depth = AddNumeric(QStringLiteral("DEPTH"), 2, 0);
    TKClass_InputProperty* soil = AddDictionaryText(QStringLiteral("SOIL"));
    struct ReadCase {
        const char* name;
        const TKClass_InputProperty* definition;
        QStringList attributes;
        const char* state;
    };
    // With variation=values the entries may come from either attribute, and a constant may come
    // from values as well. A single entry such as 7 makes the value a constant and fills both the
    // input and the list. In a range, 1,5 is read as 1.5 and the bad number x as 0. Without any
    // attribute the input is emptied, while the list keeps its old text.
    const QList<ReadCase> cases = {
        {"NOVALUE in capitals", depth, {"variation=NOVALUE", "value=4"}, "4|old|old|0|0|0"},
        {"Auto", depth, {"variation=Auto"}, "5|old|old|0|0|0"},
        {"values read from value", depth, {"variation=values", "value=1,2"}, "1|old|1,2|0|0|0"},
        {"values of one entry", depth, {"variation=VALUES", "values=7"}, "0|7|7|0|0|0"},
        {"range with a comma and a bad number", depth,
         {"variation=range", "min-value=1,5", "max-value=x", "inc-value=0.25"}, "2|old|old|1.5|0|0.25"},
        {"constant from values", depth, {"values=3"}, "0|3|old|0|0|0"},
        {"nothing", depth, {}, "0||old|0|0|0"},
        {"dictionary code", soil, {"value=G"}, "0|Gravel|old|0|0|0"},
        {"unknown code stays", soil, {"value=X"}, "0|X|old|0|0|0"},
        {"dictionary list turns back to long texts", soil, {"variation=values", "values=S,X,G"}, "1|old|Sand,X,Gravel|0|0|0"},
    };
    for (const ReadCase& test : cases) {
        SCOPED_TRACE(test.name);
        TKClass_InputPropertyValue* value = LooseValue(test.definition);
        // The marker text shows which fields reading leaves alone. With NOVALUE, for instance,
        // both markers survive although the element also has value=4.
        value->SetInputValue(QStringLiteral("old"));
        value->SetInputValueList(QStringLiteral("old"));
        TStringList attributes;
        for (const QString& line : test.attributes)
            attributes.Add(line);
        value->ContentFromXMLValue(attributes);
        EXPECT_EQ(State(*value), QString::fromLatin1(test.state));
    }

    // The node of the program's XML tree carries the same lines.
    TKOwned<TKClass_KolvexTreeNode> node = TK_Kolvex::CreateRoot<TKClass_KolvexTreeNode>();
    // The third way to pass attributes, besides an XML node and a plain list of lines. The
    // capitals show that this path ignores case too.
    node->AttributesNeeded()->Add(QStringLiteral("variation=NOVALUE"));
    TKClass_InputPropertyValue* value = LooseValue(depth);
    value->ContentFromXMLValue(node.get());
    EXPECT_EQ(value->VariationType(), ipnt_novalue);
}

TEST_F(ValueXmlTest, ADictionaryListSurvivesWritingAndReadingTwice)
{
    TKClass_InputProperty* soil = AddDictionaryText(QStringLiteral("SOIL"));
    TKClass_InputPropertyValue* value = AddValue(soil);
    value->SetVariationType(ipnt_list);
    value->SetInputValueList(QStringLiteral("Gravel,Sand"));
    value->PendraXML(Root);
    TKClass_InputPropertyValue* first = ReadBack(soil);
    EXPECT_EQ(first->InputValueList(), QStringLiteral("Gravel,Sand"));
    // The list must hold long texts again after reading. Codes left in place would write correctly
    // the next time but would not match the dictionary's texts here.
    EXPECT_EQ(first->StringValueListOK(), StringValueList_Valid);
    first->PendraXML(Root);
    // Child 0 comes from the original value and child 1 from the one that was read, so this checks
    // the second generation of the codes.
    EXPECT_EQ(Root->Child(1)->Attribute(QStringLiteral("values")), QStringLiteral("G,S"));
    EXPECT_EQ(ReadBack(soil)->InputValueList(), QStringLiteral("Gravel,Sand"));
}

TEST_F(ValueXmlTest, ASetWritesOnlyVisibleValuesNoDependenceHides)
{
    TKClass_InputProperty* depth = AddNumeric(QStringLiteral("DEPTH"), 1, 0);
    depth->SetXMLName(QStringLiteral("depth"));
    TKClass_InputProperty* water = AddNumeric(QStringLiteral("WATER"), 1, 0);
    water->SetXMLName(QStringLiteral("water"));
    TKClass_InputProperty* soil = AddText(QStringLiteral("SOIL"), tipt_Simple, QString());
    soil->SetXMLName(QStringLiteral("soil"));
    auto* dependence = ObjectAs<TKClass_InputPropertyDependence>(
        water->Dependencies()->AddClassToCollection(ClassOf<TKClass_InputPropertyDependence>()));
    // The condition hides the water parameter while it is true. The default depth is 0, so 0 > 2
    // is false and water is written the first time.
    dependence->SetExpression(QStringLiteral("$%DEPTH$ > 2"));
    // The owning pointer is kept in the fixture's member, so the set outlives the raw pointer
    // taken from it on the next line.
    Set = CreateClassByID(InputPropertiesValuesClassID);
    auto* set = ObjectAs<TKClass_InputPropertiesValues>(Set.get());
    set->PrepareFromConfig(ObjectAs<TKClass_InputProperties>(Parameters.get()), nullptr, QString(), {});
    // This value is hidden by its own switch, independent of any condition, so it is missing from
    // both writes.
    set->GetPropertyValueByGUID(soil->PropertyGUID())->SetVisible(false);
    // Lists every element under the root, including those of earlier writes. The second
    // expectation therefore begins with the two names of the first write and adds just one more
    // depth.
    auto names = [this] {
        QStringList list;
        for (qsizetype i = 0; i < Root->ChildCount(); ++i)
            list.append(Root->Child(i)->Attribute(QStringLiteral("name")));
        return list;
    };
    set->PendraXML(Root);
    EXPECT_EQ(names(), (QStringList{"depth", "water"}));
    set->GetPropertyValueByGUID(depth->PropertyGUID())->SetInputValue(QStringLiteral("3"));
    // The changed input takes effect on other values through this check: with depth 3 the
    // condition 3 > 2 holds and water drops out of the next write.
    set->CheckDependencies();
    set->PendraXML(Root);
    EXPECT_EQ(names(), (QStringList{"depth", "water", "depth"}));
}

} // namespace
} // namespace TK_InputPropertyValue_XML_test
