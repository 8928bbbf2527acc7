/*
 * Checks the tree of XML nodes that turns an object's tables into XML. Most tests build a small
 * template under a root, run TransformStructure and then TransformSelf over it, and compare the
 * written bytes. The document links the parts: it points to the object the values come from,
 * gathers the errors and keeps the nodes that the walk removes. The first fixture provides the
 * objects and the walk; the second builds on it for the generators, which take their rows from
 * layers, rock descriptions, piezometers and description versions. The cap on node copies is set
 * outside the fixture and has to be put back after a test.
 */
#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TKXMLNode.h"
#include "core/util/TKolvex_FormelTree.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"
#include "tests/exchange/xml/ExchangeXML_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_XML_Node_test {
namespace {

using TBuild = std::function<void(TKClass_XML_Node& Root)>;

// A sub-node with a fixed text (kind none) or a macro value.
TKClass_XML_Node* fixed(TKClass_XML_Node& Parent, const QString& Tag, const QString& Text = QString())
{
    TKClass_XML_Node* node = Parent.XML_Nodes()->AddNode(Tag);
    node->SetNodeText(Text);
    return node;
}

// The condition is optional. One that can't be evaluated stops the node from being filled, as the
// tests with 1/0 = 1 show.
TKClass_XML_Node* macro(TKClass_XML_Node& Parent, const QString& Tag, const QString& Macro,
                        const QString& Condition = QString())
{
    TKClass_XML_Node* node = Parent.XML_Nodes()->AddNode(Tag, Transform_Macro);
    node->TransformItem()->XML_TransformItem_Macro()->SetMacroText(Macro);
    node->TransformItem()->XML_TransformItem_Macro()->SetMacroCondition(Condition);
    return node;
}

// Turns an existing node into a table node. It is separate from table() because a root is created
// by the document and can only be changed afterwards.
void makeTable(TKClass_XML_Node& Node, const QString& Source, TGeneratorType Type, const QString& Condition)
{
    Node.TransformItem()->SetTransformType(Transform_Table);
    TKClass_XML_TransformItem_Table* table = Node.TransformItem()->XML_TransformItem_Table();
    table->SetSourceTable(Source);
    table->SetGeneratorType(Type);
    table->SetGeneratorCondition(Condition);
}

TKClass_XML_Node* table(TKClass_XML_Node& Parent, const QString& Tag, const QString& Source, TGeneratorType Type,
                        const QString& Condition = QString())
{
    TKClass_XML_Node* node = Parent.XML_Nodes()->AddNode(Tag);
    makeTable(*node, Source, Type, Condition);
    return node;
}

// The source table is kept in the table item even for kinds other than Transform_Table. It stays
// empty for kinds that take their data from the surrounding node, such as rocks, sub-layers and
// casings.
TKClass_XML_Node* generator(TKClass_XML_Node& Parent, const QString& Tag, TTransformItemType Kind,
                            const QString& Source = QString())
{
    TKClass_XML_Node* node = Parent.XML_Nodes()->AddNode(Tag, Kind);
    node->TransformItem()->XML_TransformItem_Table()->SetSourceTable(Source);
    return node;
}

// Content is the template's own text. It remains when the macro gives nothing, and if it is empty
// too, the attribute is not written.
void macroAttribute(TKClass_XML_Node& Node, const QString& Name, const QString& Content, const QString& Macro)
{
    TKClass_XML_Attribute* attribute = Node.Attributes()->AddAttribute(Name, Content);
    attribute->TransformItem()->SetTransformType(Transform_Macro);
    attribute->TransformItem()->XML_TransformItem_Macro()->SetMacroText(Macro);
}

// The message of the error the call raises.
QString raisedMessage(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const std::exception& e) {
        return ExceptionMessage(e);
    }
    // ADD_FAILURE marks the test as failed but goes on, so it can be used in a function that
    // returns a value; FAIL would need a void function.
    ADD_FAILURE() << "nothing was raised";
    return QString();
}

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

class NodeTest : public ExchangeXMLFixture {
protected:
    void SetUp() override
    {
        ExchangeXMLFixture::SetUp();
        TKClass_ObjectTypeDefinitions& definitions = *ObjectTypeDefinitions();
        // The option is a bit number, so it is shifted into a mask before it is handed over with
        // the table.
        const quint32 depthNumbered = 1u << TKClass_TableDescription::OptDepthNumb;
        BuildCustomerType(definitions, u"ABDBSEP3"_s, {u"NAME"_s},
                          {{u"SEP3LAYERS"_s, 2, {u"PETRO@9"_s, u"GENESE@10"_s, u"COLOR@11"_s}, depthNumbered}});
        // The kind field PET1B4 and eleven rock fields. Their order here is the order in which the
        // Tarbeck rocks are expected later.
        QStringList tarbeck{u"PET1B4"_s};
        for (const char* name : {"PET5", "PET6", "PET7", "PET16", "PET17", "PET8", "PET18", "PET19", "PET9", "PET20",
                                 "PET21"})
            tarbeck.append(QString::fromLatin1(name));
        BuildCustomerType(definitions, u"WRUISAG"_s, {u"NAME"_s}, {{u"TBLAYERS"_s, 2, tarbeck, depthNumbered}});
        Object = NewObject();
        SetGeneral(*Object, u"NAME"_s, u"B7"_s);
        Document = TK_Kolvex::CreateRoot<TKClass_TestXMLDocument>();
        Document->Object = Object.get();
        Root = Document->AddRootNode(u"Bore"_s);
    }
    void TearDown() override
    {
        // The cap is not part of the fixture and would carry over into later tests. TearDown also
        // runs after a failed assertion, so the value is restored in that case too.
        XML_SetNodeCopyLimit(1000000);
        // The document goes before both objects, because it holds a plain pointer to one of them.
        Document.reset();
        Object.reset();
        Other.reset();
        ExchangeXMLFixture::TearDown();
    }

    // Three main layers 1 to 3 with the notes a, b and c.
    void ThreeLayers()
    {
        // The second number is 0 for a main layer and counts from 1 for sub-layers. The depths
        // join up: 0 to 2, 2 to 5 and 5 to 6.
        TKClass_Table& layers = LayerTable(*Object);
        AddLayer(layers, 1, 0, u"0"_s, u"2"_s, u"S"_s, {}, u"a"_s);
        AddLayer(layers, 2, 0, u"2"_s, u"5"_s, u"G"_s, {}, u"b"_s);
        AddLayer(layers, 3, 0, u"5"_s, u"6"_s, u"U"_s, {}, u"c"_s);
    }

    // An object of another type for the document; its layer table is returned.
    TKClass_Table& UseObject(const QString& Type, const QString& Table)
    {
        // Replaces the object of an earlier call, which is destroyed with its tables, so a table
        // reference from that call must not be used any more. The document is pointed at the new
        // object before the function returns.
        Other = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Other->RUNTIME_Initialisation(u"AB1234"_s, 8, *ObjectTypeDefinitions(), Type);
        Other->GENDATA_PrepareAllHeadRecords();
        Document->Object = Other.get();
        // The type must contain the table, since the result is dereferenced at once.
        return *Other->TABLES_TableNeeded(Table);
    }

    static TKClass_Record* AddRecord(TKClass_Table& Table, const QList<QPair<QString, QString>>& Values)
    {
        // Records are numbered from 1 by the present count: the first gets 1, the next 2. Fields
        // left out of Values stay unset, which some tests rely on.
        TKClass_Record* record = Table.GetTableData()->AppendRecord(qint32(Table.GetRecordCount() + 1), false);
        for (const auto& [field, value] : Values)
            record->SetValue(Table.GetFieldDefs()->FindFieldIndex(field), value);
        return record;
    }

    // Both passes of the walk from the root, as the document's run starts them.
    void Walk(TKClass_XML_Node& Node)
    {
        // The start parameters are empty: no record, no variables. The structure pass must run
        // first, because it creates the copies that the second pass fills.
        const TCallParam start;
        Node.TransformStructure(start);
        Node.TransformSelf(start);
    }

    // The written document without its declaration; empty when the root writes nothing.
    QByteArray Written(TKClass_XML_Node& Node)
    {
        const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
        if (!Node.TKStoreXML(document.get()))
            return {};
        QByteArray bytes = document->SaveToBytes();
        // Checks the declaration before cutting off its length; with another declaration the cut
        // would fall in the wrong place.
        EXPECT_TRUE(bytes.startsWith(kDeclaration)) << bytes.constData();
        return bytes.mid(kDeclaration.size());
    }

    QByteArray WalkAndWrite(TKClass_XML_Node& Node)
    {
        Walk(Node);
        return Written(Node);
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TKClass_KolvexObject> Other;
    TKOwned<TKClass_TestXMLDocument> Document;
    TKClass_XML_Node* Root = nullptr;
};

// The walk over small templates against the object with three layers, written byte for byte.
TEST_F(NodeTest, WalkExpandsFillsAndWritesTemplates)
{
    struct TRow {
        const char* Name;
        TBuild Build;
        QByteArray Expected;
    };
    const std::vector<TRow> rows = {
        {"a table node multiplying itself stands as copies at its place, in record order",
         [](TKClass_XML_Node& root) {
             // The three copies take the place of the template, so they stand between Before and
             // After. Attribute and sub-node of a copy use the same record.
             fixed(root, u"Before"_s, u"x"_s);
             TKClass_XML_Node* layer = table(root, u"Layer"_s, u"LAYERS"_s, gt_multiplyMyself);
             macroAttribute(*layer, u"id"_s, {}, u"$LAYERID$"_s);
             macro(*layer, u"Note"_s, u"$NOTE$"_s);
             fixed(root, u"After"_s, u"y"_s);
         },
         "<Bore>\n  <Before>x</Before>\n  <Layer id=\"1\">\n    <Note>a</Note>\n  </Layer>\n"
         "  <Layer id=\"2\">\n    <Note>b</Note>\n  </Layer>\n  <Layer id=\"3\">\n    <Note>c</Note>\n  </Layer>\n"
         "  <After>y</After>\n</Bore>\n"},
        {"a table node multiplying its sub-nodes repeats each one-to-many sub-node in turn",
         [](TKClass_XML_Node& root) {
             // Here the table node itself stays single and its sub-nodes are repeated. A is
             // finished for all records before B begins, hence A1 A2 A3 Ba Bb Bc and not A1 Ba A2
             // Bb.
             TKClass_XML_Node* layers = table(root, u"Layers"_s, u"LAYERS"_s, gt_multiplySubnodes);
             macro(*layers, u"A"_s, u"A$LAYERID$"_s);
             macro(*layers, u"B"_s, u"B$NOTE$"_s);
         },
         "<Bore>\n  <Layers>\n    <A>A1</A>\n    <A>A2</A>\n    <A>A3</A>\n    <B>Ba</B>\n    <B>Bb</B>\n"
         "    <B>Bc</B>\n  </Layers>\n</Bore>\n"},
        {"a generator condition selects the records",
         [](TKClass_XML_Node& root) {
             // The percent sign stands for any rest, so only b of the notes a, b and c is chosen.
             TKClass_XML_Node* layer = table(root, u"Layer"_s, u"LAYERS"_s, gt_multiplyMyself, u"$NOTE$ LIKE 'b%'"_s);
             macro(*layer, u"Note"_s, u"$NOTE$"_s);
         },
         "<Bore>\n  <Layer>\n    <Note>b</Note>\n  </Layer>\n</Bore>\n"},
        {"a condition selecting no record leaves the template node as it is",
         [](TKClass_XML_Node& root) {
             // With no record chosen the node isn't removed. Its attribute keeps the text
             // template, and the macro sub-node has no content and drops out, which leaves a
             // single empty element.
             TKClass_XML_Node* layer = table(root, u"Layer"_s, u"LAYERS"_s, gt_multiplyMyself, u"$LAYERID$ = 9"_s);
             macroAttribute(*layer, u"id"_s, u"template"_s, u"$LAYERID$"_s);
             macro(*layer, u"Note"_s, u"$NOTE$"_s);
         },
         "<Bore>\n  <Layer id=\"template\"/>\n</Bore>\n"},
        {"a root table node over one record hands it to its sub-nodes and keeps its attributes",
         [](TKClass_XML_Node& root) {
             // A root can't be multiplied, but it can pass one record down. The record reaches the
             // sub-nodes only, so the root's own attribute keeps its template text. A macro in a
             // sub-node still finds fields of the general data too: $NAME$/$LAYERID$ gives B7/3.
             makeTable(root, u"LAYERS"_s, gt_multiplySubnodes, u"$LAYERID$ = 3"_s);
             macroAttribute(root, u"kind"_s, u"template"_s, u"$NOTE$"_s);
             macro(root, u"Note"_s, u"$NOTE$"_s);
             macro(root, u"Name"_s, u"$NAME$/$LAYERID$"_s);
         },
         "<Bore kind=\"template\">\n  <Note>c</Note>\n  <Name>B7/3</Name>\n</Bore>\n"},
        {"a table the object lacks expands nothing; a node whose sub-nodes write nothing is empty",
         [](TKClass_XML_Node& root) {
             // A missing table is not an error, and the error list must stay empty. The macro
             // below the node is not filled, although $NAME$ would have a value.
             TKClass_XML_Node* layer = table(root, u"Layer"_s, u"NOPE"_s, gt_multiplyMyself);
             macro(*layer, u"Name"_s, u"$NAME$"_s);
             fixed(root, u"Name"_s, u"fixed"_s);
         },
         "<Bore>\n  <Layer/>\n  <Name>fixed</Name>\n</Bore>\n"},
        {"nodes and attributes without content are left out",
         [](TKClass_XML_Node& root) {
             // A node with neither text nor sub-nodes is dropped. Holder has a sub-node, so it is
             // written as an empty element even though Inner itself drops out.
             fixed(root, u"Empty"_s);
             fixed(*fixed(root, u"Holder"_s), u"Inner"_s);
             TKClass_XML_Node* tagged = fixed(root, u"Tagged"_s, u"t"_s);
             // $VALUE$ is empty for this object: a has no text of its own and is left out, while b
             // falls back on keep. c is filled from the object and d is fixed.
             macroAttribute(*tagged, u"a"_s, {}, u"$VALUE$"_s);
             macroAttribute(*tagged, u"b"_s, u"keep"_s, u"$VALUE$"_s);
             macroAttribute(*tagged, u"c"_s, {}, u"$NAME$"_s);
             tagged->Attributes()->AddAttribute(u"d"_s, u"fixed"_s);
             macro(root, u"Value"_s, u"$VALUE$"_s);
         },
         "<Bore>\n  <Holder/>\n  <Tagged b=\"keep\" c=\"B7\" d=\"fixed\">t</Tagged>\n</Bore>\n"},
        {"two table nodes under one parent each expand once",
         [](TKClass_XML_Node& root) {
             TKClass_XML_Node* first = table(root, u"First"_s, u"LAYERS"_s, gt_multiplySubnodes);
             macro(*first, u"A"_s, u"$LAYERID$"_s);
             // The condition chooses layers 1 and 2, but the two copies have neither text nor
             // sub-nodes, so no Layer appears in the expected text. Mark chooses layers 2 and 3
             // and has a sub-node with text, so it appears twice.
             table(root, u"Layer"_s, u"LAYERS"_s, gt_multiplyMyself, u"$LAYERID$ < 3"_s);
             TKClass_XML_Node* second = table(root, u"Second"_s, u"LAYERS"_s, gt_multiplySubnodes);
             macro(*second, u"B"_s, u"$NOTE$"_s);
             fixed(*table(root, u"Mark"_s, u"LAYERS"_s, gt_multiplyMyself, u"$LAYERID$ > 1"_s), u"M"_s, u"m"_s);
         },
         "<Bore>\n  <First>\n    <A>1</A>\n    <A>2</A>\n    <A>3</A>\n  </First>\n  <Second>\n    <B>a</B>\n"
         "    <B>b</B>\n    <B>c</B>\n  </Second>\n  <Mark>\n    <M>m</M>\n  </Mark>\n  <Mark>\n    <M>m</M>\n"
         "  </Mark>\n</Bore>\n"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each row needs a new object, because ThreeLayers adds to the table; with the old one the
        // second row would see six layers.
        Object = NewObject();
        SetGeneral(*Object, u"NAME"_s, u"B7"_s);
        Document->Object = Object.get();
        ThreeLayers();
        TKClass_XML_Node* root = Document->AddRootNode(u"Bore"_s);
        row.Build(*root);
        EXPECT_EQ(WalkAndWrite(*root), row.Expected);
        EXPECT_TRUE(Document->Errors.isEmpty()) << Document->Errors.join(u'\n').toStdString();
    }
}

// Removed nodes go to the document, marked; the run-time flags are not taken over by copies.
TEST_F(NodeTest, RemovedNodesStayValidInTheDocument)
{
    ThreeLayers();
    TKClass_XML_Node* layer = table(*Root, u"Layer"_s, u"LAYERS"_s, gt_multiplyMyself);
    macro(*layer, u"Note"_s, u"$NOTE$"_s);
    Walk(*Root);
    // The removed template is handed to the document and not destroyed, so the pointer layer may
    // still be read after the walk.
    ASSERT_EQ(Document->FreedNodes.size(), 1);
    EXPECT_EQ(Document->FreedNodes.front(), layer);
    EXPECT_TRUE(layer->Deleted());
    EXPECT_EQ(Root->XML_Nodes()->IndexOf(layer), -1);
    ASSERT_EQ(Root->XML_Nodes()->Count(), 3);
    const TKClass_XML_Node* written = Root->XML_Nodes()->Node(0);
    EXPECT_TRUE(written->Transformed());
    // A finished copy no longer has the table kind, so it can't be expanded a second time.
    EXPECT_EQ(written->TransformKind(), Transform_Nothing);
    const TKOwned<TK_Kolvex> copy = written->CreateCopy();
    const auto* copied = ObjectAs<TKClass_XML_Node>(copy.get());
    // A copy of a written node starts as unprocessed, with its flags cleared, but keeps the
    // contents filled in so far, here the note a.
    EXPECT_FALSE(copied->Transformed());
    EXPECT_FALSE(copied->AttributesFinished());
    EXPECT_FALSE(copied->Deleted());
    EXPECT_EQ(copied->XML_Nodes()->Node(0)->NodeText(), u"a"_s);
}

// Errors land in the node texts, only when they are still empty, and the walk goes on.
TEST_F(NodeTest, ErrorsBecomeNodeTexts)
{
    ThreeLayers();
    // The texts are obtained by raising the same errors directly, so the expected output does not
    // depend on their wording.
    const QString formulaError = raisedMessage([] { (void)EvaluateFormulaCondition(u"1/0 = 1"_s); });
    const QString selectionError = raisedMessage([this] {
        // The failing selection runs on a copy and leaves the object's own table as it is for the
        // walk below.
        const TKOwned<TK_Kolvex> copy = LayerTable(*Object).CreateCopy();
        ObjectAs<TKClass_Table>(copy.get())->MakeSelection(u"$NOPE$ = 1"_s, u'%', u'_');
    });
    TKClass_XML_Node* bad = macro(*Root, u"Bad"_s, u"x"_s, u"1/0 = 1"_s);
    // Has the same failing condition as bad but a text of its own, which the error must not
    // replace.
    TKClass_XML_Node* kept = macro(*Root, u"Kept"_s, u"x"_s, u"1/0 = 1"_s);
    kept->SetNodeText(u"template text"_s);
    TKClass_XML_Node* expansion = table(*Root, u"Layer"_s, u"LAYERS"_s, gt_multiplyMyself, u"$NOPE$ = 1"_s);
    macro(*Root, u"Name"_s, u"$NAME$"_s);
    // The error text contains carriage returns. XML readers turn a bare one into a line feed, so
    // it has to be written as the character reference &#13;. The node text in memory, checked
    // further down, keeps the plain character.
    const QByteArray expected = "<Bore>\n  <Bad>invalid inputdata: (" + formulaError.toUtf8() +
                                ") </Bad>\n  <Kept>template text</Kept>\n"
                                "  <Layer>Error while transforming xml structure. (" +
                                selectionError.toUtf8().replace("\r", "&#13;") + ")</Layer>\n  <Name>B7</Name>\n</Bore>\n";
    EXPECT_EQ(WalkAndWrite(*Root).toStdString(), expected.toStdString());
    // Failed nodes are not marked as transformed, and a failed expansion leaves its template in
    // the tree. The root is marked all the same, so an error stays with the node it belongs to.
    EXPECT_FALSE(bad->Transformed());
    EXPECT_FALSE(kept->Transformed());
    EXPECT_FALSE(expansion->Deleted());
    EXPECT_EQ(expansion->NodeText(), u"Error while transforming xml structure. ("_s + selectionError + u')');
    EXPECT_TRUE(Root->Transformed());
}

// An expansion over more records than the cap allows empties the parent and records 8436.
TEST_F(NodeTest, CopyCapEmptiesTheParentAndRecordsTheLackOfMemory)
{
    ThreeLayers();
    struct TRow {
        const char* Name;
        TGeneratorType Type;
        qsizetype Limit;
        QString Error;
    };
    // Three records exceed both limits, 2 and 1. The name in the recorded error is that of the
    // emptied node: the parent Holder when the table node multiplies itself, the table node Layer
    // when it multiplies its sub-nodes.
    const std::vector<TRow> rows = {
        {"itself", gt_multiplyMyself, 2, u"3|Holder|There was not enough memory to create 0 of 3 sub-nodes."_s},
        {"sub-nodes", gt_multiplySubnodes, 1, u"3|Layer|There was not enough memory to create 2 of 3 sub-nodes."_s},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // The document is shared by the rows, so errors of the row before would spoil the
        // comparison.
        Document->Errors.clear();
        TKClass_XML_Node* root = Document->AddRootNode(u"Bore"_s);
        TKClass_XML_Node* holder = fixed(*root, u"Holder"_s);
        fixed(*holder, u"Sibling"_s, u"s"_s);
        TKClass_XML_Node* layer = table(*holder, u"Layer"_s, u"LAYERS"_s, row.Type);
        macro(*layer, u"Note"_s, u"$NOTE$"_s);
        XML_SetNodeCopyLimit(row.Limit);
        Walk(*root);
        EXPECT_EQ(Document->Errors, QStringList{row.Error});
        // For the first row Holder loses its unrelated node Sibling as well, since the whole list
        // of the parent is emptied and not just the copies.
        const TKClass_XML_Node* emptied = row.Type == gt_multiplyMyself ? holder : layer;
        EXPECT_EQ(emptied->XML_Nodes()->Count(), 0);
    }
}

// Names with prefixes and namespace declarations are written exactly as the template has them.
TEST_F(NodeTest, PrefixedNamesAreWrittenAsTheyStand)
{
    Root->SetTagName(u"bml:BoreholeList"_s);
    // Namespace declarations are added like ordinary attributes and are written in the order in
    // which they were added.
    Root->Attributes()->AddAttribute(u"xmlns:bml"_s, u"http://www.example.org/bml"_s);
    Root->Attributes()->AddAttribute(u"xmlns:gml"_s, u"http://www.example.org/gml"_s);
    TKClass_XML_Node* hole = fixed(*Root, u"bml:Borehole"_s);
    hole->Attributes()->AddAttribute(u"gml:id"_s, u"b7"_s);
    macro(*hole, u"bml:name"_s, u"$NAME$"_s);
    EXPECT_EQ(WalkAndWrite(*Root),
              "<bml:BoreholeList xmlns:bml=\"http://www.example.org/bml\" xmlns:gml=\"http://www.example.org/gml\">\n"
              "  <bml:Borehole gml:id=\"b7\">\n    <bml:name>B7</bml:name>\n  </bml:Borehole>\n"
              "</bml:BoreholeList>\n");
}

TEST_F(NodeTest, AttributeContentIsSetOrAppendedAndTheTreeIsPresented)
{
    Root->Attributes()->AddAttribute(u"a"_s, u"1"_s);
    Root->Attributes()->AddAttribute(u"b"_s, u"2"_s);
    // Names are compared with case: b exists and gets the new content 3, while B is not found and
    // is appended as a third attribute with 4.
    Root->SetAttributContent(u"b"_s, u"3"_s);
    Root->SetAttributContent(u"B"_s, u"4"_s);
    ASSERT_EQ(Root->Attributes()->Count(), 3);
    EXPECT_EQ(Root->Attributes()->Attribute(1)->Content(), u"3"_s);
    EXPECT_EQ(Root->Attributes()->Attribute(2)->Name(), u"B"_s);
    EXPECT_EQ(Root->Attributes()->Attribute(2)->Content(), u"4"_s);

    TKClass_XML_Node* text = fixed(*Root, u"Text"_s, u"x"_s);
    TKClass_XML_Node* value = macro(*Root, u"Value"_s, u"$NAME$"_s);
    TKClass_XML_Node* layers = table(*Root, u"Layers"_s, u"LAYERS"_s, gt_multiplySubnodes);
    TKClass_XML_Node* sub = fixed(*layers, u"Sub"_s);
    TKClass_XML_Node* litho = generator(*Root, u"Litho"_s, Transform_LithoSEP3);
    // The tree shows a fixed text in brackets behind the tag. A node without text shows its tag
    // alone, even if a macro will fill it later.
    EXPECT_EQ(text->UserClassName(), u"Text (x)"_s);
    EXPECT_EQ(value->UserClassName(), u"Value"_s);
    EXPECT_EQ(text->ClassImageIndex(), 274);
    EXPECT_EQ(value->ClassImageIndex(), 427);
    // A table node that multiplies its sub-nodes occurs once itself, and it is the sub-node that
    // repeats. The image follows this: 427 for the single node, 428 for the repeated one, and the
    // rock generator shows 428 too.
    EXPECT_EQ(layers->RelationType(), OneToOne);
    EXPECT_EQ(layers->ClassImageIndex(), 427);
    EXPECT_EQ(sub->RelationType(), OneToMany);
    EXPECT_EQ(sub->ClassImageIndex(), 428);
    EXPECT_EQ(litho->ClassImageIndex(), 428);
    EXPECT_EQ(Root->Attributes()->UserClassName(), u"Attribute"_s);

    TTK_ValidInfo info;
    EXPECT_TRUE(text->ClassIsValid(info));
    // Clearing the tag name is the only change between the two checks, so the error number must
    // stem from it.
    text->SetTagName({});
    EXPECT_FALSE(text->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 5726);
    EXPECT_EQ(info.ErrorMessage, u"This XML node has no tag name. Pleas enter a tag name."_s);
}

// The field names offered to a layer query: those of the nearest table node, or the rock row's.
TEST_F(NodeTest, LayerQueryOffersTheFieldsOfTheNearestTableOrRockNode)
{
    TKClass_XML_Node* layers = table(*Root, u"Layers"_s, u"LAYERS"_s, gt_multiplySubnodes);
    // The node asked lies two levels below the table node, so the search has to climb past the
    // plain node Layer.
    TKClass_XML_Node* query = fixed(*fixed(*layers, u"Layer"_s), u"Kind"_s);
    TStringList names;
    names.Add(u"untouched"_s);
    TKClass_XML_Node* outside = fixed(*Root, u"Outside"_s);
    // Above this node there is no table node. The list is then left as it was, whereas a
    // successful search replaces it, as the next call shows by removing the old entry.
    outside->TransformItem()->XML_TransformItem_SLQ()->GetPossibleFieldNames(names);
    EXPECT_EQ(names.ToQStringList(), QStringList{u"untouched"_s});
    query->TransformItem()->XML_TransformItem_SLQ()->GetPossibleFieldNames(names);
    EXPECT_TRUE(names.ToQStringList().contains(u"petro [PETRO]"_s)) << names.ToQStringList().join(u',').toStdString();
    EXPECT_FALSE(names.ToQStringList().contains(u"untouched"_s));
    // The rock node is nearer than Layers, so its three row fields win over the fields of the
    // table. An attribute is looked up through the node that owns it.
    TKClass_XML_Node* rock = generator(*query, u"Rock"_s, Transform_LithoTarbeck);
    TKClass_XML_Node* attributeOwner = fixed(*rock, u"Name"_s);
    TKClass_XML_Attribute* attribute = attributeOwner->Attributes()->AddAttribute(u"code"_s);
    attribute->TransformItem()->XML_TransformItem_SLQ()->GetPossibleFieldNames(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"[ROCKNAME]"_s, u"[PERCENTAGE]"_s, u"[ROCKCOLOR]"_s}));
}

// A node and its tree come back from the class stream identical, with the stored defaults.
TEST_F(NodeTest, TreeRoundTripsThroughTheClassStream)
{
    const TKOwned<TKClass_XML_Node> fresh = TK_Kolvex::CreateRoot<TKClass_XML_Node>();
    EXPECT_EQ(fresh->TagName(), u"untitled"_s);
    EXPECT_EQ(fresh->TransformKind(), Transform_Nothing);
    TKClass_XML_Node* layer = table(*Root, u"bml:Layer"_s, u"LAYERS"_s, gt_multiplyMyself, u"$LAYERID$ > 1"_s);
    macroAttribute(*layer, u"id"_s, u"x"_s, u"$LAYERID$"_s);
    fixed(*layer, u"Text"_s, u"fixed"_s);
    const TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*Root);
    // The comparison covers the whole tree. The checks after it read single values back, so the
    // test does not rest on the comparison alone.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Root));
    const auto* back = ObjectAs<TKClass_XML_Node>(loaded.get());
    ASSERT_NE(back, nullptr);
    const TKClass_XML_Node* backLayer = back->XML_Nodes()->FindNode(u"bml:Layer"_s);
    ASSERT_NE(backLayer, nullptr);
    EXPECT_EQ(backLayer->TransformItem()->XML_TransformItem_Table()->GeneratorCondition(), u"$LAYERID$ > 1"_s);
    EXPECT_EQ(backLayer->Attributes()->Attribute(0)->TransformItem()->TransformType(), Transform_Macro);
}

// Before a run each kind prepares its item: table types and external tables are registered with
// the document, code lists read; nothing without a database that has object-type definitions.
TEST_F(NodeTest, PreparationRegistersTablesAndReadsCodeLists)
{
    TKClass_XML_KeyListConfig* config = Document->KeyListConfig();
    // Each of the two lists has one row, which is why a successful read gives a count of 1 for
    // both items below.
    config->SetDBFileName(WriteCodeListDatabase(u"codes.sqlite"_s, {{u"PETRO"_s, u"S"_s, u"sand"_s},
                                                                    {u"EPSG"_s, u"GK3"_s, u"31467"_s}}));
    config->SetKeyTableName(u"CODES"_s);
    config->SetFld_SourceKey(u"SRC"_s);
    config->SetFld_DestKey(u"DST"_s);
    config->SetFld_ListDescriptor(u"LISTNAME"_s);
    TKClass_XML_Node* simple = Root->XML_Nodes()->AddNode(u"Simple"_s, Transform_Simple);
    TKClass_XML_TransformItem_Simple* simpleItem = simple->TransformItem()->XML_TransformItem_Simple();
    simpleItem->SetSourceTable(u"LAYERS"_s);
    simpleItem->SetItemListType(ilt_LinkedDBTable);
    simpleItem->SetKeyListDescriptor(u"PETRO"_s);
    TKClass_XML_Node* external = table(*Root, u"External"_s, u"OUTSIDE TABLE"_s, gt_multiplyMyself);
    external->TransformItem()->XML_TransformItem_Table()->SetSourceTableType(stt_ExternalTable);
    // The object type doesn't know this table, and it is not marked as external, so it must not
    // show up among the external tables.
    table(*external, u"Unknown"_s, u"NOPE"_s, gt_multiplyMyself);
    // Names one table in the text and another in the condition, so both places have to be searched
    // for tables.
    macro(*Root, u"Macro"_s, u"$LAYERS.NOTE$"_s, u"'$GD_XMLBOR.NAME$' = 'B7'"_s);
    generator(*Root, u"Layers"_s, Transform_LayerGenerator, u"LAYERS"_s);
    generator(*Root, u"Piezo"_s, Transform_PiezoGenerator);
    TKClass_XML_Attribute* coordinate = Root->Attributes()->AddAttribute(u"x"_s);
    coordinate->TransformItem()->SetTransformType(Transform_Coord);
    coordinate->TransformItem()->XML_TransformItem_Coord()->SetKeyListDescriptor(u"EPSG"_s);

    // First run without a project database: nothing is registered and no list is read, although
    // the configuration is complete.
    Root->PrepareTransformItems(true);
    EXPECT_TRUE(Document->TableTypes.isEmpty());
    EXPECT_EQ(simpleItem->RuntimeNodeCount(), 0);

    TPJO_Database database(ADO_DataBase, u"XMLPROJECT"_s);
    database.DatabaseOTD().AddObjectType(*ObjectTypeDefinitions(), u"XMLBOR"_s, false);
    // The database is local to the test and is destroyed before TearDown releases the document, so
    // the pointer is set for this one call and then cleared.
    Document->ProjectDatabase = &database;
    Root->PrepareTransformItems(true);
    Document->ProjectDatabase = nullptr;
    // The types stand in the order of registration and are not made unique: 2 occurs three times.
    EXPECT_EQ(Document->TableTypes, (QList<qint32>{2, 2, 1, 19, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Document->ExternalTables, QStringList{u"OUTSIDE TABLE"_s});
    EXPECT_EQ(simpleItem->RuntimeNodeCount(), 1);
    EXPECT_EQ(coordinate->TransformItem()->XML_TransformItem_Coord()->RuntimeNodeCount(), 1);
}

// The attribute items drop what their kind does not use; the nodes' own items stay.
TEST_F(NodeTest, OptimizeMemoryReleasesUnusedSettingsOfAttributes)
{
    TKClass_XML_Node* node = fixed(*Root, u"Node"_s);
    // Gives an item settings for two kinds at once, so whichever kind it has, something unused is
    // there to be dropped.
    const auto fill = [](TKClass_XML_TransformItem& item) {
        item.XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()->AddSingleLayerQuery(u"S"_s, u"sand"_s);
        item.XML_TransformItem_Macro()->SetMacroText(u"$NAME$"_s);
    };
    fill(*node->TransformItem());
    TKClass_XML_Attribute* attribute = node->Attributes()->AddAttribute(u"a"_s, u"x"_s);
    fill(*attribute->TransformItem());
    TKClass_XML_Attribute* query = node->Attributes()->AddAttribute(u"q"_s, u"x"_s);
    fill(*query->TransformItem());
    // This attribute's kind uses the layer query, so its query must survive. The attribute above
    // was given no kind and loses both settings.
    query->TransformItem()->SetTransformType(Transform_SingleLayerQuery);
    Root->OptimizeMemory();
    EXPECT_EQ(attribute->TransformItem()->XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()->Count(), 0);
    EXPECT_EQ(attribute->TransformItem()->XML_TransformItem_Macro()->MacroText(), QString());
    EXPECT_EQ(query->TransformItem()->XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()->Count(), 1);
    // The node was given no kind either and would lose both settings if nodes were treated like
    // attributes.
    EXPECT_EQ(node->TransformItem()->XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()->Count(), 1);
    EXPECT_EQ(node->TransformItem()->XML_TransformItem_Macro()->MacroText(), u"$NAME$"_s);
}

// ---------------------------------------------------------------------------------------------
// Generators

class GeneratorTest : public NodeTest {
protected:
    // A SEP3 object with one layer of the petrography and colour texts; a layer generator over
    // it with a rock node writing name, percentage and colour.
    QByteArray Sep3Rocks(const QString& Petrography, const QString& Colour = u"gr"_s)
    {
        // The function is called once per row of a table of cases, and each case compares its own
        // errors only.
        Document->Errors.clear();
        TKClass_Table& layers = UseObject(u"ABDBSEP3"_s, u"SEP3LAYERS"_s);
        // A LAYERCNTR of 0 makes this a main layer, which the layer generator needs.
        AddRecord(layers, {{u"LAYERID"_s, u"1"_s}, {u"LAYERCNTR"_s, u"0"_s}, {u"DEPTHFROM"_s, u"0"_s},
                           {u"DEPTHTO"_s, u"2"_s}, {u"PETRO"_s, Petrography}, {u"COLOR"_s, Colour}});
        TKClass_XML_Node* root = Document->AddRootNode(u"Bore"_s);
        TKClass_XML_Node* layer = generator(*root, u"Layer"_s, Transform_LayerGenerator, u"SEP3LAYERS"_s);
        // The rock node lies inside the layer node, because it reads the petrography from that
        // layer's record. Its sub-node then sees the fields of one rock row: name, share and
        // colour.
        TKClass_XML_Node* rock = generator(*layer, u"Rock"_s, Transform_LithoSEP3);
        macro(*rock, u"R"_s, u"$ROCKNAME$ $PERCENTAGE$ $ROCKCOLOR$"_s);
        Walk(*root);
        return Written(*root);
    }
};

TEST_F(GeneratorTest, Sep3LithologyGivesTheRockRowsWithTheirShares)
{
    struct TRow {
        QString Petrography;
        QByteArray Rocks;
        QStringList Errors;
    };
    // Builds the whole expected document from the rock lines. It adds gr to each, the default
    // colour of Sep3Rocks.
    const auto rocks = [](std::initializer_list<const char*> rows) -> QByteArray {
        QByteArray xml = "<Bore>\n  <Layer>\n";
        for (const char* row : rows)
            xml += "    <Rock>\n      <R>" + QByteArray(row) + " gr</R>\n    </Rock>\n";
        return xml + "  </Layer>\n</Bore>\n";
    };
    // The shares add up to 100 as soon as a capital code is present: 68.75, 18.75 and 12.5 for
    // S,s,u2. Three equal parts are cut to 33.33. With small codes alone each gets 30, and the
    // rest is not shared out.
    const std::vector<TRow> rows = {
        {u"S,s,u2"_s, rocks({"S 68.75", "s 18.75", "u 12.5"}), {}},
        {u"S,G"_s, rocks({"S 50", "G 50"}), {}},
        {u"S,G,U"_s, rocks({"S 33.33", "G 33.33", "U 33.33"}), {}},
        {u"S"_s, rocks({"S 100"}), {}},
        {u"s,g"_s, rocks({"s 30", "g 30"}), {}},
        {u"S,xx"_s, rocks({"S 100"}),
         {u"1|Rock|Wrong layer description: S,xx\r\n  Error at code xx"_s}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Petrography.toStdString());
        EXPECT_EQ(Sep3Rocks(row.Petrography), row.Rocks);
        EXPECT_EQ(Document->Errors, row.Errors);
    }
}

TEST_F(GeneratorTest, LithologyNeedsItsObjectTypeAndRecord)
{
    // On an object of another type the rock node stays and only writes its sub-nodes' values.
    ThreeLayers();
    // The object has three ordinary layers but is not of the type either rock kind expects.
    TKClass_XML_Node* layer = generator(*Root, u"Layer"_s, Transform_LayerGenerator, u"LAYERS"_s);
    macro(*generator(*layer, u"Rock"_s, Transform_LithoSEP3), u"R"_s, u"$NOTE$"_s);
    macro(*generator(*layer, u"Tarbeck"_s, Transform_LithoTarbeck), u"T"_s, u"$NOTE$"_s);
    const QByteArray written = WalkAndWrite(*Root);
    // Both rock nodes stay once in each layer copy and are written as empty elements. Their
    // sub-nodes get no value, although the layer record has a note, and no error stops the layers
    // from being repeated.
    EXPECT_EQ(written, "<Bore>\n  <Layer>\n    <Rock/>\n    <Tarbeck/>\n  </Layer>\n  <Layer>\n    <Rock/>\n"
                       "    <Tarbeck/>\n  </Layer>\n  <Layer>\n    <Rock/>\n    <Tarbeck/>\n  </Layer>\n</Bore>\n");
}

TEST_F(GeneratorTest, TarbeckLithologyFollowsTheMapping)
{
    struct TRow {
        const char* Name;
        QString Kind;
        QByteArray Rows;
    };
    // A rock is written as name|share|from|to. It has either a share, as in c|20||, or a range, as
    // in a||30|50, and the other fields stay empty. Of the eleven values the one with dots is
    // skipped, which leaves ten, and the cap of nine then drops k from PET21.
    const std::vector<TRow> rows = {
        {"V second: all eleven rows, at most nine, '..' skipped", u"XV"_s,
         "<R>a||30|50</R><R>c|20||</R><R>d|20||</R><R>e|20||</R><R>f|10||</R><R>g|10||</R><R>h|10||</R>"
         "<R>i||1|4</R><R>j||1|4</R>"},
        {"S first: the full mapping", u"SY"_s,
         "<R>a||30|50</R><R>c|20||</R><R>d|20||</R><R>e|20||</R><R>f|10||</R><R>g|10||</R><R>h|10||</R>"
         "<R>i||1|4</R><R>j||1|4</R>"},
        {"otherwise PET5 alone with 100", u"XY"_s, "<R>a|100||</R>"},
        {"one character", u"X"_s, "<R>a|100||</R>"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new object for each row, so that its table holds just the one record of this row.
        TKClass_Table& layers = UseObject(u"WRUISAG"_s, u"TBLAYERS"_s);
        AddRecord(layers, {{u"LAYERID"_s, u"1"_s}, {u"PET1B4"_s, row.Kind}, {u"PET5"_s, u"a"_s}, {u"PET6"_s, u".."_s},
                           {u"PET7"_s, u"c"_s}, {u"PET16"_s, u"d"_s}, {u"PET17"_s, u"e"_s}, {u"PET8"_s, u"f"_s},
                           {u"PET18"_s, u"g"_s}, {u"PET19"_s, u"h"_s}, {u"PET9"_s, u"i"_s}, {u"PET20"_s, u"j"_s},
                           {u"PET21"_s, u"k"_s}});
        TKClass_XML_Node* root = Document->AddRootNode(u"Bore"_s);
        // The table node passes its record down to the rock node, so no layer generator is needed
        // here.
        TKClass_XML_Node* layer = table(*root, u"Layer"_s, u"TBLAYERS"_s, gt_multiplySubnodes);
        TKClass_XML_Node* rock = generator(*layer, u"Rock"_s, Transform_LithoTarbeck);
        macro(*rock, u"R"_s, u"$ROCKNAME$|$PERCENTAGE$|$PERCENTAGEFROM$|$PERCENTAGETO$"_s);
        Walk(*root);
        QByteArray written = Written(*root);
        // Strips the layout and the Rock tags, so the expected rows can be written as one short
        // line.
        written.replace(" ", "").replace("\n", "").replace("<Rock>", "").replace("</Rock>", "");
        EXPECT_EQ(written, "<Bore><Layer>" + row.Rows + "</Layer></Bore>");
    }
    // Without PET1B4 the node stays.
    TKClass_Table& layers = UseObject(u"WRUISAG"_s, u"TBLAYERS"_s);
    // A kind that is not set differs from a short one: the kind X still gives PET5 with 100,
    // whereas here nothing is expanded even though PET5 has a value.
    AddRecord(layers, {{u"LAYERID"_s, u"1"_s}, {u"PET5"_s, u"a"_s}});
    TKClass_XML_Node* root = Document->AddRootNode(u"Bore"_s);
    TKClass_XML_Node* rock = generator(*table(*root, u"Layer"_s, u"TBLAYERS"_s, gt_multiplySubnodes), u"Rock"_s,
                                       Transform_LithoTarbeck);
    Walk(*root);
    EXPECT_FALSE(rock->Deleted());
}

TEST_F(GeneratorTest, LayerCopiesFollowTheSiblingsAndOtherTablesLeaveTheNode)
{
    ThreeLayers();
    // A sub-layer of layer 2 is no main layer.
    AddLayer(LayerTable(*Object), 2, 1, u"3"_s, u"4"_s, u"S"_s, {}, u"b1"_s);
    fixed(*Root, u"Before"_s, u"x"_s);
    // Unlike the copies of a table node, these are put behind all siblings: in the output they
    // follow After and General, though the template stood before them.
    TKClass_XML_Node* layer = generator(*Root, u"Layer"_s, Transform_LayerGenerator, u"LAYERS"_s);
    macro(*layer, u"Note"_s, u"$NOTE$"_s);
    fixed(*Root, u"After"_s, u"y"_s);
    // The general data is not a layer table, so the node remains. Its attribute is filled with B7,
    // but its sub-node is not and drops out.
    TKClass_XML_Node* general = generator(*Root, u"General"_s, Transform_LayerGenerator, u"GD_XMLBOR"_s);
    macroAttribute(*general, u"name"_s, {}, u"$NAME$"_s);
    macro(*general, u"Note"_s, u"$NAME$"_s);
    EXPECT_EQ(WalkAndWrite(*Root),
              "<Bore>\n  <Before>x</Before>\n  <After>y</After>\n  <General name=\"B7\"/>\n"
              "  <Layer>\n    <Note>a</Note>\n  </Layer>\n  <Layer>\n    <Note>b</Note>\n  </Layer>\n"
              "  <Layer>\n    <Note>c</Note>\n  </Layer>\n</Bore>\n");
    EXPECT_TRUE(layer->Deleted());
    EXPECT_FALSE(general->Deleted());
}

TEST_F(GeneratorTest, Sep3ColourGivesTheFirstTranslatedCodeOfTheWantedType)
{
    // The colour dictionary gets the type of the basic colours for gr and br.
    TKClass_Dictionary* colours = Sep3.Registration.Dictionaries.value(u"S3FARBE"_s);
    // A code counts as a basic colour only if it carries this type, so the type is first made
    // known to the dictionary and then given to the two codes.
    auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
        colours->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
    type->SetTypeID(21);
    type->SetTypeName(u"Farbe_G"_s);
    for (qsizetype i = 0; i < colours->Codes()->Count(); ++i) {
        auto* code = ObjectAs<TKClass_DictionaryCode>(colours->Codes()->CollectionItemClass(i));
        if (code->Code() == u"gr"_s || code->Code() == u"br"_s)
            code->GetCodeTypes()->GetTypes()->AddID(21);
    }
    // The codes were changed directly, so what the dictionary derives from them has to be rebuilt
    // before the walk looks them up.
    colours->REFRESH_CodesRuntimes();
    TKClass_XML_KeyListConfig* config = Document->KeyListConfig();
    // Only br has both the wanted type and a translation. gr has the type but no translation, and
    // d has a translation but not the type.
    config->SetDBFileName(WriteCodeListDatabase(u"colours.sqlite"_s, {{u"COL"_s, u"br"_s, u"brown"_s},
                                                                      {u"COL"_s, u"d"_s, u"dark"_s}}));
    config->SetKeyTableName(u"CODES"_s);
    config->SetFld_SourceKey(u"SRC"_s);
    config->SetFld_DestKey(u"DST"_s);
    config->SetFld_ListDescriptor(u"LISTNAME"_s);
    struct TRow {
        QString Colour;
        QString Expected;
        QStringList Errors;
    };
    // For gr,br the first code can't be translated and the search goes on to br, which gives
    // brown. For d,gr neither code meets both needs, so the template text stays. An unknown code
    // is recorded and does not end the search.
    const std::vector<TRow> rows = {
        {u"gr,br"_s, u"brown"_s, {}},
        {u"d,gr"_s, u"template"_s, {}},
        {u"xx,br"_s, u"brown"_s, {u"7|Colour|Wrong layer description: xx,br\r\n  Error at code xx"_s}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Colour.toStdString());
        Document->Errors.clear();
        TKClass_Table& layers = UseObject(u"ABDBSEP3"_s, u"SEP3LAYERS"_s);
        AddRecord(layers, {{u"LAYERID"_s, u"1"_s}, {u"LAYERCNTR"_s, u"0"_s}, {u"PETRO"_s, u"S"_s},
                           {u"COLOR"_s, row.Colour}});
        TKClass_XML_Node* root = Document->AddRootNode(u"Bore"_s);
        TKClass_XML_Node* layer = generator(*root, u"Layer"_s, Transform_LayerGenerator, u"SEP3LAYERS"_s);
        TKClass_XML_Node* rock = generator(*layer, u"Rock"_s, Transform_LithoSEP3);
        TKClass_XML_Node* colour = generator(*rock, u"Colour"_s, Transform_ColorSEP3);
        colour->SetNodeText(u"template"_s);
        colour->TransformItem()->XML_TransformItem_ColorSEP3()->SetKeyListDescriptor(u"COL"_s);
        // The walk alone doesn't read the code list. Since PrepareTransformItems is not called
        // here, the item must load its list before the walk.
        colour->TransformItem()->XML_TransformItem_ColorSEP3()->InitRuntimeTransformNodes(true);
        Walk(*root);
        EXPECT_EQ(Written(*root), "<Bore>\n  <Layer>\n    <Rock>\n      <Colour>" + row.Expected.toUtf8() +
                                      "</Colour>\n    </Rock>\n  </Layer>\n</Bore>\n");
        EXPECT_EQ(Document->Errors, row.Errors);
    }
}

TEST_F(GeneratorTest, LayerValuesAreSetForEachLayerWithTwoDecimals)
{
    ThreeLayers();
    SetGeneral(*Object, u"ZCOORDB"_s, u"100"_s);
    macro(*generator(*Root, u"Layer"_s, Transform_LayerGenerator, u"LAYERS"_s), u"Note"_s, u"$NOTE$"_s);
    TLTO_CalculatedLocTypeVars variables;
    // The variables go in as the second member and are shared by all layers, so after the walk
    // they hold what the last layer left.
    const TCallParam start{nullptr, &variables, nullptr};
    Root->TransformStructure(start);
    Root->TransformSelf(start);
    // The values of the last layer, 5 to 6 below an elevation of 100.
    EXPECT_EQ(variables.LTLayerMaecht().Value, u"1.00"_s);
    EXPECT_EQ(variables.LTLayerVon().Value, u"5.00"_s);
    EXPECT_EQ(variables.LTLayerBis().Value, u"6.00"_s);
    // Levels are the elevation less the depth: 100 less 5 gives 95.00, and 100 less 6 gives 94.00.
    EXPECT_EQ(variables.LTLayerVonNN().Value, u"95.00"_s);
    EXPECT_EQ(variables.LTLayerBisNN().Value, u"94.00"_s);
    EXPECT_EQ(Root->XML_Nodes()->Count(), 3);
}

TEST_F(GeneratorTest, SubLayersRepeatUnderTheirLayer)
{
    ThreeLayers();
    TKClass_Table& layers = LayerTable(*Object);
    // Layer 2 gets two sub-layers and layer 3 one. Layer 1 has none, so its Sub node disappears
    // and only the element with its attribute is left.
    AddLayer(layers, 2, 1, u"2"_s, u"3"_s, u"S"_s, {}, u"b1"_s);
    AddLayer(layers, 2, 2, u"3"_s, u"5"_s, u"U"_s, {}, u"b2"_s);
    AddLayer(layers, 3, 1, u"5"_s, u"6"_s, u"G"_s, {}, u"c1"_s);
    TKClass_XML_Node* layer = generator(*Root, u"Layer"_s, Transform_LayerGenerator, u"LAYERS"_s);
    macroAttribute(*layer, u"id"_s, {}, u"$LAYERID$"_s);
    macro(*generator(*layer, u"Sub"_s, Transform_SubLayer), u"Note"_s, u"$NOTE$"_s);
    // Without master table the node is removed.
    TKClass_XML_Node* orphan = generator(*Root, u"Orphan"_s, Transform_SubLayer);
    // The text would be written if the node stayed, so its absence from the output shows the
    // removal as well.
    orphan->SetNodeText(u"o"_s);
    EXPECT_EQ(WalkAndWrite(*Root),
              "<Bore>\n  <Layer id=\"1\"/>\n  <Layer id=\"2\">\n    <Sub>\n      <Note>b1</Note>\n    </Sub>\n"
              "    <Sub>\n      <Note>b2</Note>\n    </Sub>\n  </Layer>\n  <Layer id=\"3\">\n    <Sub>\n"
              "      <Note>c1</Note>\n    </Sub>\n  </Layer>\n</Bore>\n");
    EXPECT_TRUE(orphan->Deleted());
}

// Piezometers in the order of the run-time tables at the generator's place, the casing repeated
// over each piezometer's table.
TEST_F(GeneratorTest, PiezometersAndTheirCasing)
{
    Object->RTTabs = TK_Kolvex::CreateRoot<TKClass_Tables>();
    // The second table is empty and gives no piezometer, yet it still counts: the third one keeps
    // the number 3, so the ids in the output are 1 and 3.
    const QList<QStringList> tours = {{u"p"_s, u"q"_s}, {}, {u"r"_s}};
    for (const QStringList& notes : tours) {
        auto* tour = static_cast<TKClass_Table*>(Object->RTTabs->AddClassToCollection(ClassOf<TKClass_Table>()));
        // The run-time table takes over the structure of LAYERS; without it there would be no NOTE
        // field to fill.
        tour->GetTableStructure()->AssignClass(Object->TABLES_FindStructure(u"LAYERS"_s));
        for (const QString& note : notes)
            AddRecord(*tour, {{u"NOTE"_s, note}});
    }
    fixed(*Root, u"Before"_s, u"x"_s);
    TKClass_XML_Node* piezo = generator(*Root, u"Piezo"_s, Transform_PiezoGenerator);
    macro(*piezo, u"Id"_s, u"$TOURID$"_s);
    // The casing node repeats over the records of the piezometer it lies in: p and q for the
    // first, r for the third.
    macro(*generator(*piezo, u"Casing"_s, Transform_Piezo), u"Note"_s, u"$NOTE$"_s);
    fixed(*Root, u"After"_s, u"y"_s);
    // A casing node outside a piezometer has no master table: it is removed.
    TKClass_XML_Node* loose = generator(*Root, u"Loose"_s, Transform_Piezo);
    // Text that would show up in the output if the node were kept.
    loose->SetNodeText(u"l"_s);
    EXPECT_EQ(WalkAndWrite(*Root),
              "<Bore>\n  <Before>x</Before>\n  <Piezo>\n    <Id>1</Id>\n    <Casing>\n      <Note>p</Note>\n"
              "    </Casing>\n    <Casing>\n      <Note>q</Note>\n    </Casing>\n  </Piezo>\n  <Piezo>\n"
              "    <Id>3</Id>\n    <Casing>\n      <Note>r</Note>\n    </Casing>\n  </Piezo>\n  <After>y</After>\n"
              "</Bore>\n");
    EXPECT_TRUE(piezo->Deleted());
    EXPECT_TRUE(loose->Deleted());
}

// Over a table of layer-description versions the layers come from the temporary table of the
// version the record names; a version that is no integer counts as version 0, and a version
// without table leaves the node (written empty, its sub-node untouched). The layer copies stand
// at the end and are not multiplied again by the version node.
TEST_F(GeneratorTest, LayerVersionsComeFromTheirTemporaryTables)
{
    const quint32 depthNumbered = 1u << TKClass_TableDescription::OptDepthNumb;
    BuildCustomerType(*ObjectTypeDefinitions(), u"XMLVER"_s, {u"NAME"_s},
                      {{u"VERSIONS"_s, 19, {u"INTV"_s, u"NOTE"_s}, depthNumbered}});
    TKClass_Table& versions = UseObject(u"XMLVER"_s, u"VERSIONS"_s);
    // The three records cover the three cases: 1 has a table, x is read as version 0, which also
    // has one, and 2 has none.
    AddRecord(versions, {{u"INTV"_s, u"1"_s}, {u"NOTE"_s, u"one"_s}});
    AddRecord(versions, {{u"INTV"_s, u"x"_s}, {u"NOTE"_s, u"zero"_s}});
    AddRecord(versions, {{u"INTV"_s, u"2"_s}, {u"NOTE"_s, u"missing"_s}});
    Other->SVTabs = TK_Kolvex::CreateRoot<TKClass_Tables>();
    for (const auto& [version, notes] : QList<QPair<qint32, QStringList>>{{1, {u"1a"_s, u"1b"_s}}, {0, {u"0a"_s}}}) {
        auto* layers = static_cast<TKClass_Table*>(Other->SVTabs->AddClassToCollection(ClassOf<TKClass_Table>()));
        layers->GetTableStructure()->AssignClass(Other->TABLES_FindStructure(u"VERSIONS"_s));
        // The table is recognised by its description, which is formed from the prefix and the
        // version number. It has to be set after the structure is assigned, or the assignment
        // would replace it.
        layers->GetTableStructure()->Description()->SetTab_Desc(TKClass_KolvexObject::TTABS_GetTempTabDesc(u"SV_V"_s, version));
        for (const QString& note : notes)
            AddRecord(*layers, {{u"LAYERCNTR"_s, u"0"_s}, {u"NOTE"_s, note}});
    }
    TKClass_XML_Node* version = table(*Root, u"Version"_s, u"VERSIONS"_s, gt_multiplySubnodes);
    macro(*generator(*version, u"Layer"_s, Transform_LayerGenerator, u"VERSIONS"_s), u"Note"_s, u"$NOTE$"_s);
    // The first, empty Layer is the template left over from version 2. Then come 1a and 1b for
    // version 1 and 0a for version 0. The notes of the version records themselves do not appear,
    // because the copies are filled from the temporary tables.
    EXPECT_EQ(WalkAndWrite(*Root).toStdString(),
              "<Bore>\n  <Version>\n    <Layer/>\n    <Layer>\n      <Note>1a</Note>\n    </Layer>\n    <Layer>\n"
              "      <Note>1b</Note>\n    </Layer>\n    <Layer>\n      <Note>0a</Note>\n    </Layer>\n  </Version>\n"
              "</Bore>\n");
}

} // namespace
} // namespace TK_XML_Node_test
