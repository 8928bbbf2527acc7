// The editor frames of the XML template classes, reached as the configuration editor shows them:
// the template tree of the template settings, the node of the edited object selected, the frame
// the registration table binds to its class. Each control is set as a user does; the property is
// read back and the change codes the owner window receives are compared exactly.

#include "exchange/xml/frames/ExchangeXMLFrames.h"
#include "exchange/xml/frames/FRM_XML_Attribute.h"
#include "exchange/xml/frames/FRM_XML_Document.h"
#include "exchange/xml/frames/FRM_XML_KeyListConfig.h"
#include "exchange/xml/frames/FRM_XML_Node.h"
#include "exchange/xml/frames/FRM_XML_TransformItem.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_ColorSEP3.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_Coord.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_Macro.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_Simple.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_SingleLayerQuery.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_Table.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_TreeMatch.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_WKTCoords.h"
#include "exchange/xml/frames/FRM_XML_TransformNode.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_Services.h"
#include "dictionaries/DictionaryClasses.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/TK_XML_TransformNode.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ExchangeXMLFrames_test {
namespace {

// Passed by address to the GraphicsFramesFixture constructor, so the fixture decides when it runs.
// The template classes are registered last, after the stream, dictionary, graphics and layer-query
// classes.
void RegisterXMLFrameTestClasses()
{
    RegisterStreamClasses();
    RegisterDictionaryClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterQueriesLayerClasses();
    RegisterExchangeXMLClasses();
}

// The template settings with one template "Bohrung" for the object type given to MakeTemplate:
//   root node "Borehole", its attribute "id", a sub-node "Layer" of the table kind over
//   "LAYERS" and below it a node "Petro" of the layer-query kind with one condition.
class XMLFramesTest : public GraphicsFramesFixture {
protected:
    XMLFramesTest() : GraphicsFramesFixture(&RegisterXMLFrameTestClasses) {}
    // Collects the startup steps of the XML frames in a local list and starts them in list order.
    // These steps register the frames, so the class-to-frame binding under test comes from the
    // registration code and not from the test itself.
    void StartFrames() override
    {
        TKStartupSteps steps;
        RegisterExchangeXMLFramesStartupSteps(steps);
        for (const TKStartupStep* step : steps.Steps())
            step->Start();
    }
    // The base class sets up first, then the object-type definitions with two types, then the
    // template. A test body therefore starts with every template pointer filled and both object
    // types known.
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        CreateObjectTypeDefinitions();
        // Display name and descriptor are both visible to the tests: the document frame lists the
        // pair as "Bohrung [ABDBSEP3]". The descriptor also steers the choice of kinds, where
        // ABDBSEP3 adds three SEP3 kinds and WRUISAG adds Transform_LithoTarbeck.
        for (const auto& [name, descriptor] : {std::pair{u"Bohrung"_s, u"ABDBSEP3"_s}, std::pair{u"Brunnen"_s, u"WRUISAG"_s}}) {
            auto* type = static_cast<TKClass_ObjectType*>(ObjectTypeDefinitions()->GetObjectTypes()->AddClassToCollection(
                TK_KolvexClass::Of<TKClass_ObjectType>()));
            type->SetDisplayName(name);
            type->SetDescriptor(descriptor);
        }
        MakeTemplate(u"ABDBSEP3"_s);
    }
    // Runs in the reverse order of SetUp: the fixture is torn down while the object-type
    // definitions still exist, and only then are they freed.
    void TearDown() override
    {
        GraphicsFramesFixture::TearDown();
        FreeObjectTypeDefinitions();
    }
    // Can be called again within a test, as the kind-choice test does for each case. It builds a
    // new template and overwrites all the pointers below, so an object fetched from the members
    // before the call belongs to the earlier template.
    void MakeTemplate(const QString& ObjectType)
    {
        Config = static_cast<TKClass_XML_TemplateConfig*>(Keep(TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>()));
        Document = Config->XML_Documents()->AddDocument(u"Bohrung"_s);
        Document->SetOTDescriptor(ObjectType);
        Root = Document->RootNode();
        Root->SetTagName(u"Borehole"_s);
        Attribute = Root->Attributes()->AddAttribute(u"id"_s, u"1"_s);
        // The kind is given when the node is created, because the next statement writes to the
        // sub-item belonging to that kind. The same holds for the layer-query node below.
        Layer = Root->XML_Nodes()->AddNode(u"Layer"_s, Transform_Table);
        Layer->TransformItem()->XML_TransformItem_Table()->SetSourceTable(u"LAYERS"_s);
        Petro = Layer->XML_Nodes()->AddNode(u"Petro"_s, Transform_SingleLayerQuery);
        Petro->TransformItem()->XML_TransformItem_SLQ()->SetSourceField(u"PETRO"_s);
        // The first argument is the condition text, which the condition frame shows in
        // ED_Conditions. The condition stores neither field nor table here: its frame reports
        // "PETRO" from the Petro node's query and "LAYERS" from the Layer node above.
        Condition = Petro->TransformItem()->XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()
                        ->AddSingleLayerQuery(u"S"_s, u"Sand"_s);
    }
    // The frame of the object as the user reaches it: the template tree shown and unfolded, the
    // object's node selected.
    TK3PropertyFrame* FrameOf(TK_Kolvex* Object)
    {
        // Going through null makes the next call a real change of object even when Config is
        // already shown. Tests often alter the model directly, for example with SetTransformType,
        // and then expect the tree to show the new sub-items.
        Handler->SetPropertyObject(nullptr);
        Handler->SetPropertyObject(Config);
        Tree->expandAll();
        Handler->DoTVSelectNodeByObject(Object);
        // Lets events pending after the selection run before the frames are searched.
        ProcessEvents();
        // The search covers nested frames too and compares the edited object, not the frame class.
        // A wrong frame bound to the right object is thus still returned, and the caller's cast
        // exposes it.
        for (TK3PropertyFrame* frame : Box->findChildren<TK3PropertyFrame*>())
            if (frame->GetPropertyClassObject() == Object)
                return frame;
        return nullptr;
    }
    template <class T>
    T* Open(TK_Kolvex* Object)
    {
        // A missing frame and a frame of another class both end as null here, since the cast of
        // null is null. The check is an EXPECT because a gtest ASSERT cannot be used in a function
        // that returns a value; callers follow up with ASSERT_NE before they use the frame.
        T* frame = dynamic_cast<T*>(FrameOf(Object));
        EXPECT_NE(frame, nullptr) << "no frame for " << Object->ClassName().toStdString();
        // TakeCodes also empties the record, so a later count covers only the edits made after
        // opening. Codes of an earlier edit have to be taken before the next Open, otherwise they
        // are reported here as if opening had caused them.
        EXPECT_EQ(TakeCodes(), QList<qintptr>{}) << "opening the frame reported a change";
        return frame;
    }
    // The tree node showing the object; none when the tree does not show it.
    TKolvexTreeNode* NodeOf(const TK_Kolvex* Object) const
    {
        // A node is matched in two ways. The first compares the raw data pointer; the second casts
        // the node's object to TK_Kolvex, so that the comparison also works when that object is
        // held through another base class with a different address.
        for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
            auto* node = dynamic_cast<TKolvexTreeNode*>(*it);
            if (node && node->Data() == static_cast<const void*>(Object))
                return node;
            if (node && node->Object() && dynamic_cast<const TK_Kolvex*>(node->Object()) == Object)
                return node;
        }
        return nullptr;
    }
    QString NodeText(const TK_Kolvex* Object) const
    {
        const TKolvexTreeNode* node = NodeOf(Object);
        return node ? node->Text() : u"<none>"_s;
    }
    static QStringList Items(const QComboBox* Box)
    {
        QStringList items;
        for (int i = 0; i < Box->count(); ++i)
            items.append(Box->itemText(i));
        return items;
    }
    // A click on the button's indicator.
    static void Click(QAbstractButton* Button)
    {
        // Qt reacts to a click on a radio button or check box only over its indicator and text.
        // The default click position is the widget's centre, which can lie beyond a short caption
        // in a wide control, so the point is fixed 6 pixels from the left edge at half height.
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
    }
    // Takes the name from the kind table and the message texts, so the expected list entries
    // follow the message catalogue instead of literals in the tests.
    static QString KindName(TTransformItemType Kind) { return MessageText(TransformItemKindOf(Kind).NameMsg); }

    // These are plain pointers into the newest template. Only the root goes through Keep; the
    // others are reached from it, so no test deletes any of them.
    TKClass_XML_TemplateConfig* Config = nullptr;
    TKClass_XML_Document* Document = nullptr;
    TKClass_XML_Node* Root = nullptr;
    TKClass_XML_Attribute* Attribute = nullptr;
    TKClass_XML_Node* Layer = nullptr;
    TKClass_XML_Node* Petro = nullptr;
    TKClass_XML_TransformItem_SingleLayerQuery* Condition = nullptr;
};

TEST_F(XMLFramesTest, EveryTemplateClassIsShownInItsFrameAtStart)
{
    // Despite its name this is the root's transform item itself. It remains the same object while
    // the loop below switches it through five other kinds.
    auto* simple = Root->TransformItem();
    simple->SetTransformType(Transform_Simple);
    EXPECT_NE(Open<TKFRM_XML_Document>(Document), nullptr);
    EXPECT_NE(Open<TKFRM_XML_KeyListConfig>(Document->KeyListConfig()), nullptr);
    EXPECT_NE(Open<TKFRM_XML_Node>(Root), nullptr);
    EXPECT_NE(Open<TKFRM_XML_Attribute>(Attribute), nullptr);
    EXPECT_NE(Open<TKFRM_XML_TransformItem>(simple), nullptr);
    EXPECT_NE(Open<TKFRM_XML_TransformItem_Simple>(simple->XML_TransformItem_Simple()), nullptr);
    EXPECT_NE(Open<TKFRM_XML_TransformItem_Table>(Layer->TransformItem()->XML_TransformItem_Table()), nullptr);
    EXPECT_NE(Open<TKFRM_XML_TransformItem_SingleLayerQuery>(Condition), nullptr);
    // Open needs its frame class at compile time, so a loop over kinds cannot use it. Each kind is
    // paired with a function that tries the cast to its frame class; the resulting pointer
    // converts to bool and is false for null.
    for (const auto& [kind, check] :
         std::initializer_list<std::pair<TTransformItemType, std::function<bool(TK3PropertyFrame*)>>>{
             {Transform_Macro, [](TK3PropertyFrame* f) { return dynamic_cast<TKFRM_XML_TransformItem_Macro*>(f); }},
             {Transform_Coord, [](TK3PropertyFrame* f) { return dynamic_cast<TKFRM_XML_TransformItem_Coord*>(f); }},
             {Transform_WKTCoords,
              [](TK3PropertyFrame* f) { return dynamic_cast<TKFRM_XML_TransformItem_WKTCoords*>(f); }},
             {Transform_TreeMatch,
              [](TK3PropertyFrame* f) { return dynamic_cast<TKFRM_XML_TransformItem_TreeMatch*>(f); }},
             {Transform_ColorSEP3,
              [](TK3PropertyFrame* f) { return dynamic_cast<TKFRM_XML_TransformItem_ColorSEP3*>(f); }}}) {
        // The kind is set before FrameOf shows the tree again, so the sub-item of the new kind can
        // be selected.
        simple->SetTransformType(kind);
        // The accessors return unrelated pointer types, and the casts give the conditional
        // expression one common type. The last branch takes every kind not named before it, so a
        // kind added to the list above also needs its own branch here.
        TK_Kolvex* sub = kind == Transform_Macro       ? static_cast<TK_Kolvex*>(simple->XML_TransformItem_Macro())
                         : kind == Transform_Coord     ? static_cast<TK_Kolvex*>(simple->XML_TransformItem_Coord())
                         : kind == Transform_WKTCoords ? static_cast<TK_Kolvex*>(simple->XML_TransformItem_WKTCoords())
                         : kind == Transform_TreeMatch ? static_cast<TK_Kolvex*>(simple->XML_TransformItem_TreeMatch())
                                                       : static_cast<TK_Kolvex*>(simple->XML_TransformItem_ColorSEP3());
        // FrameOf is called directly, so this loop checks the frame class but not the change
        // codes.
        EXPECT_TRUE(check(FrameOf(sub))) << int(kind);
    }
}

// The kinds offered by owner and object type, in the order of the kind table.
TEST_F(XMLFramesTest, KindChoiceFitsOwnerAndObjectType)
{
    // An attribute is offered these four kinds whatever the object type; the attribute cases below
    // therefore add no extra kinds.
    const QList<TTransformItemType> attributeKinds = {Transform_Simple, Transform_Nothing, Transform_Macro,
                                                      Transform_Coord};
    // Built from the kind table by leaving out the four kinds tied to an object type. A general
    // kind added to the table is thus expected for nodes without a change here.
    QList<TTransformItemType> nodeKinds;
    for (const TTransformItemKind& row : TransformItemKinds())
        if (row.Kind != Transform_LithoSEP3 && row.Kind != Transform_ColorSEP3 && row.Kind != Transform_GeneseSEP3 &&
            row.Kind != Transform_LithoTarbeck)
            nodeKinds.append(row.Kind);
    // Walks the table and keeps the rows found in the given list, so the order in which a case
    // names its kinds does not matter. A kind without a table row drops out.
    const auto inTableOrder = [](QList<TTransformItemType> kinds) {
        QList<TTransformItemType> ordered;
        for (const TTransformItemKind& row : TransformItemKinds())
            if (kinds.contains(row.Kind))
                ordered.append(row.Kind);
        return ordered;
    };
    struct Case {
        QString ObjectType;
        bool OfAttribute;
        QList<TTransformItemType> Extra;
    };
    // The lower-case "abdbsep3" expects no extra kinds, which fixes that the descriptor is
    // compared with regard to case. A template without an object type gets the general kinds only.
    const Case cases[] = {
        {u"ABDBSEP3"_s, false, {Transform_LithoSEP3, Transform_ColorSEP3, Transform_GeneseSEP3}},
        {u"abdbsep3"_s, false, {}},
        {u"WRUISAG"_s, false, {Transform_LithoTarbeck}},
        {QString(), false, {}},
        {u"ABDBSEP3"_s, true, {}},
        {u"abdbsep3"_s, true, {}},
        {u"WRUISAG"_s, true, {}},
        {QString(), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.ObjectType + (c.OfAttribute ? u" attribute"_s : u" node"_s)).toStdString());
        MakeTemplate(c.ObjectType);
        // Read after MakeTemplate, since that call has just replaced Root and Attribute.
        TKClass_XML_TransformItem* item = c.OfAttribute ? Attribute->TransformItem() : Root->TransformItem();
        auto* frame = Open<TKFRM_XML_TransformItem>(item);
        ASSERT_NE(frame, nullptr);
        QStringList expected;
        // For a node under ABDBSEP3 the sum is the general kinds plus the three SEP3 kinds, which
        // is every table row except Transform_LithoTarbeck. Sorting then puts them where the table
        // has them, not at the end.
        for (TTransformItemType kind : inTableOrder((c.OfAttribute ? attributeKinds : nodeKinds) + c.Extra))
            expected.append(KindName(kind));
        EXPECT_EQ(Items(frame->Cbx_TransformType), expected);
    }
    // Outside a template the object-type kinds are never offered.
    auto loose = TK_Kolvex::CreateRoot<TKClass_XML_Node>();
    // This node is its own root and has no document above it to give a descriptor, so the result
    // equals that of a node in a template with an empty object type.
    QList<TTransformItemType> offered = TKFRM_XML_TransformItem::OfferedKinds(loose->TransformItem());
    EXPECT_EQ(offered, inTableOrder(nodeKinds));
}

TEST_F(XMLFramesTest, ChoosingAKindShowsItsSubItemAndRenamesTheNode)
{
    TKClass_XML_TransformItem* item = Root->TransformItem();
    // Starting from Transform_Nothing makes the later choice of the macro kind a real change, and
    // gives the root's image 274 to compare with 427 afterwards.
    item->SetTransformType(Transform_Nothing);
    auto* frame = Open<TKFRM_XML_TransformItem>(item);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Cbx_TransformType->currentText(), KindName(Transform_Nothing));
    EXPECT_EQ(NodeOf(Root)->ImageIndex(), 274);
    frame->Cbx_TransformType->setCurrentText(KindName(Transform_Macro));
    EXPECT_EQ(item->TransformType(), Transform_Macro);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{308});
    // The class name is read after the choice, so the expected text is the one for the new kind.
    // One choice has to update two nodes: the item's own text and image, and the image of the root
    // that owns it.
    EXPECT_EQ(NodeText(item), item->UserClassName());
    EXPECT_EQ(NodeOf(item)->ImageIndex(), TransformItemKindOf(Transform_Macro).ImageIndex);
    EXPECT_EQ(NodeOf(Root)->ImageIndex(), 427);
    EXPECT_NE(NodeOf(item->XML_TransformItem_Macro()), nullptr) << "the new kind's sub-item is not shown";
    EXPECT_EQ(NodeOf(item->XML_TransformItem_Simple()), nullptr);

    // A stored attribute kind the list does not offer keeps its kind and selects nothing.
    Attribute->TransformItem()->SetTransformType(Transform_TreeMatch);
    // Transform_TreeMatch is not among the four attribute kinds. Index -1 shows that the list has
    // no match for it, and the check after that shows that filling the list did not write another
    // kind back to the item.
    auto* attributeFrame = Open<TKFRM_XML_TransformItem>(Attribute->TransformItem());
    ASSERT_NE(attributeFrame, nullptr);
    EXPECT_EQ(attributeFrame->Cbx_TransformType->currentIndex(), -1);
    EXPECT_EQ(Attribute->TransformItem()->TransformType(), Transform_TreeMatch);
    // Qt's isHidden tells whether the control itself was hidden and does not depend on whether its
    // parents are on screen, as isVisible does.
    EXPECT_TRUE(attributeFrame->CB_UseForExport->isHidden());
}

TEST_F(XMLFramesTest, TemplateNameRenamesAtOnceOtherInputsReportNothing)
{
    auto* frame = Open<TKFRM_XML_Document>(Document);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Items(frame->Cbx_LTDesc), (QStringList{u"Bohrung [ABDBSEP3]"_s, u"Brunnen [WRUISAG]"_s}));
    EXPECT_EQ(frame->Cbx_LTDesc->currentText(), u"Bohrung [ABDBSEP3]"_s);
    EXPECT_TRUE(frame->Btn_ExportDocumentation->isHidden());
    TypeInto(frame->Edit_DisplayName, u"Brunnen"_s);
    EXPECT_EQ(Document->DisplayName(), u"Brunnen"_s);
    EXPECT_EQ(NodeText(Document), u"Brunnen"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>(8, 208));   // one per key: clearing, then seven letters
    // Index 1 is "Brunnen [WRUISAG]". The object type is stored by its descriptor, independently
    // of the template name, which happens to be "Brunnen" as well by now.
    frame->Cbx_LTDesc->setCurrentIndex(1);
    EXPECT_EQ(Document->OTDescriptor(), u"WRUISAG"_s);
    // The test creates no such file: the property takes the typed path without it.
    TypeInto(frame->BtnEdit_XSLTFile, u"/tmp/in.xslt"_s);
    EXPECT_EQ(Document->ImportXSLT(), u"/tmp/in.xslt"_s);
    frame->Memo1->setFocus();
    QTest::keyClicks(frame->Memo1, u"Bohrungen"_s);
    EXPECT_EQ(Document->Description(), u"Bohrungen"_s);
    // One check covers the three edits since the name was typed: object type, XSLT file and
    // description are stored but report no code.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});
}

TEST_F(XMLFramesTest, NodeAttributeAndTranslationPairEdits)
{
    auto* node = Open<TKFRM_XML_Node>(Root);
    ASSERT_NE(node, nullptr);
    // The node frame contains a second property frame for the collection of sub-nodes. Its object
    // is the collection and not Root, so FrameOf can tell the two apart.
    EXPECT_EQ(node->CollectionFrame->GetPropertyClassObject(), Root->XML_Nodes());
    TypeInto(node->Edit_XMLTag, u"Bh"_s);
    EXPECT_EQ(Root->TagName(), u"Bh"_s);
    EXPECT_EQ(NodeText(Root), u"Bh"_s);
    // Clearing "Borehole" gives one code and the two letters of "Bh" one each.
    EXPECT_EQ(TakeCodes(), QList<qintptr>(3, 308));

    auto* attribute = Open<TKFRM_XML_Attribute>(Attribute);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->Edit_AttributeContent->Text(), u"1"_s);
    TypeInto(attribute->Edit_AttributeName, u"gml"_s);
    TypeInto(attribute->Edit_AttributeContent, u"x"_s);
    EXPECT_EQ(Attribute->Name(), u"gml"_s);
    EXPECT_EQ(Attribute->Content(), u"x"_s);
    EXPECT_EQ(NodeText(Attribute), u"gml"_s);
    // The name gives four codes, one for clearing "id" and three for "gml"; the content gives two,
    // one for clearing "1" and one for "x".
    EXPECT_EQ(TakeCodes(), QList<qintptr>(6, 308));

    TKClass_XML_TransformItem* item = Root->TransformItem();
    item->SetTransformType(Transform_Simple);
    // The pair is added before the frame is opened, because FrameOf can only select an object that
    // the tree shows.
    auto* pair = item->XML_TransformItem_Simple()->InternalTransformNodes()->AddClassToCollection(
        TK_KolvexClass::Of<TKClass_XML_TransformNode>());
    auto* pairFrame = Open<TKFRM_XML_TransformNode>(pair);
    ASSERT_NE(pairFrame, nullptr);
    TypeInto(pairFrame->Edit_SourceKey, u"S"_s);
    TypeInto(pairFrame->Edit_DestKey, u"Sand"_s);
    auto* translation = static_cast<TKClass_XML_TransformNode*>(pair);
    EXPECT_EQ(translation->SourceKey(), u"S"_s);
    EXPECT_EQ(translation->DestKey(), u"Sand"_s);
    // The node text is composed of both keys, so an edit of either one has to refresh it.
    EXPECT_EQ(NodeText(pair), u"S --> Sand"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>(5, 308));   // one per letter typed into the empty edits
}

TEST_F(XMLFramesTest, TableItemEdits)
{
    TKClass_XML_TransformItem_Table* table = Layer->TransformItem()->XML_TransformItem_Table();
    // Set before the frame opens, so that the button for multiplySubnodes is checked at first and
    // the later click on RB_multiplySelf changes the value.
    table->SetGeneratorType(gt_multiplySubnodes);
    auto* frame = Open<TKFRM_XML_TransformItem_Table>(table);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RB_multiplySubnodes->isChecked());
    EXPECT_TRUE(frame->RB_KolvexTable->isChecked());
    TypeInto(frame->Edit_SourceTable, u"GW"_s);
    EXPECT_EQ(table->SourceTable(), u"GW"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>(3, 308));
    // The image of the owning node follows the generator type: 427 while the sub-nodes are
    // multiplied, 428 once the node multiplies itself.
    EXPECT_EQ(NodeOf(Layer)->ImageIndex(), 427);
    Click(frame->RB_multiplySelf);
    EXPECT_EQ(frame->RB_multiplySelf->text(), MessageText(8225));
    EXPECT_EQ(table->GeneratorType(), gt_multiplyMyself);
    EXPECT_EQ(NodeOf(Layer)->ImageIndex(), 428);   // replicated itself: one to many
    Click(frame->RB_ExternalTable);
    EXPECT_EQ(frame->RB_ExternalTable->text(), MessageText(8504));
    EXPECT_EQ(table->SourceTableType(), stt_ExternalTable);
    // Two clicks give exactly two codes. The button that loses its check mark in the same click
    // must not report a second one.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{308, 308}));
}

TEST_F(XMLFramesTest, SubItemTextsAreStoredCleaned)
{
    TKClass_XML_TransformItem* item = Root->TransformItem();
    item->SetTransformType(Transform_TreeMatch);
    auto* tree = Open<TKFRM_XML_TransformItem_TreeMatch>(item->XML_TransformItem_TreeMatch());
    ASSERT_NE(tree, nullptr);
    TypeInto(tree->Edit_Separator, u" "_s);
    // A lone blank is cleaned away, so the stored separator is empty although the edit contains a
    // character.
    EXPECT_EQ(item->XML_TransformItem_TreeMatch()->Separator(), QString());
    tree->Memo1->setPlainText(u" $A$\r\n$B$ \n"_s);
    // The tree-match text is joined into one line: the outer blanks and all line breaks go, and "
    // $A$\r\n$B$ \n" becomes "$A$$B$".
    EXPECT_EQ(item->XML_TransformItem_TreeMatch()->MacroText(), u"$A$$B$"_s);
    // Clearing the separator present at the start, typing the blank and setting the memo text give
    // one code each. The blank reports a change even though it is stored as empty.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{308, 308, 308}));

    item->SetTransformType(Transform_Macro);
    auto* macro = Open<TKFRM_XML_TransformItem_Macro>(item->XML_TransformItem_Macro());
    ASSERT_NE(macro, nullptr);
    macro->Memo1->setPlainText(u" $A$\r\n$B$ \n"_s);
    // The same input as for the tree match, but a macro keeps its inner line break, reduced from
    // "\r\n" to "\n"; only the outer blanks and the final break are removed.
    EXPECT_EQ(item->XML_TransformItem_Macro()->MacroText(), u"$A$\n$B$"_s);
    TypeInto(macro->Edit_Condition, u" x "_s);
    EXPECT_EQ(item->XML_TransformItem_Macro()->MacroCondition(), u"x"_s);
    // One code for the memo and three for the keys of " x ", including the blanks that are trimmed
    // from the stored condition.
    EXPECT_EQ(TakeCodes(), QList<qintptr>(4, 308));

    item->SetTransformType(Transform_Coord);
    auto* coord = Open<TKFRM_XML_TransformItem_Coord>(item->XML_TransformItem_Coord());
    ASSERT_NE(coord, nullptr);
    EXPECT_EQ(coord->Label1->text(), MessageText(5084) + u" ("_s + MessageText(8469) + u')');
    EXPECT_EQ(coord->Label3->text(), MessageText(5896) + u' ' + MessageText(3849) + u':');
    TypeInto(coord->Edit_XCoordMacro, u"$X$"_s);
    Click(coord->RB_Use2D);
    EXPECT_EQ(item->XML_TransformItem_Coord()->Macro_SourceCoordX(), u"$X$"_s);
    EXPECT_EQ(item->XML_TransformItem_Coord()->ZCoordOption(), zco_use2D);
    // Three keys of "$X$" in an empty edit and one click on RB_Use2D.
    EXPECT_EQ(TakeCodes(), QList<qintptr>(4, 308));
}

TEST_F(XMLFramesTest, SingleConditionEditsAndDestKeyRename)
{
    auto* frame = Open<TKFRM_XML_TransformItem_SingleLayerQuery>(Condition);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->SourceField(), u"PETRO"_s);
    EXPECT_EQ(frame->SourceTable(), u"LAYERS"_s);
    EXPECT_EQ(frame->ED_Conditions->Text(), u"S"_s);
    TypeInto(frame->ED_Conditions, u"G"_s);
    EXPECT_EQ(Condition->SingleCondition(), u"G"_s);
    // Changing the condition from "S" to "G" is stored without any code, whereas the destination
    // key below reports every key because the tree shows it as the node's name.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});
    TypeInto(frame->Edit_DestKey, u"Kies"_s);
    EXPECT_EQ(Condition->DestKey(), u"Kies"_s);
    EXPECT_EQ(NodeText(Condition), u"Kies"_s);
    // One code for clearing the old key and four for the letters of "Kies".
    EXPECT_EQ(TakeCodes(), QList<qintptr>(5, 208));
}

// Replaces the query service during a test. The lookups find nothing, and a request for the result
// list opens no dialog but is recorded as "dictionary|pattern", so one string comparison checks
// both parts.
class TRecordingSystemQueries : public IKolvexSystemQueries {
public:
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }
    void ShowDlgQueryCode(const QString& DictionaryDesc, const QString& Pattern) override
    {
        Previews << DictionaryDesc + u'|' + Pattern;
    }
    QStringList Previews;
};

// The result list shows the codes of the field's dictionary that the condition finds; the
// dictionary comes from the layer table of the node above that the object-type definitions
// describe, and a field without dictionary opens nothing.
TEST_F(XMLFramesTest, ResultListUsesTheDictionaryOfTheSourceField)
{
    auto* structure = ObjectAs<TKClass_TableStructure>(
        ObjectTypeDefinitions()->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    // This name has to equal the source table of the Layer node, because the dictionary is looked
    // up through the structure of that table. The field PETRO is given a dictionary and NOTE is
    // left without one.
    structure->Description()->SetTab_Desc(u"LAYERS"_s);
    structure->FieldDefs()->AddField(u"PETRO"_s, u"C"_s, 80, 0, u"Petrography"_s)->SetField_Dic(u"PETRO"_s);
    structure->FieldDefs()->AddField(u"NOTE"_s, u"C"_s, 80, 0, u"Note"_s);
    TRecordingSystemQueries queries;
    // The call returns the service installed before, which the last statement of the test puts
    // back.
    IKolvexSystemQueries* previous = InstallKolvexSystemQueries(&queries);
    auto* frame = Open<TKFRM_XML_TransformItem_SingleLayerQuery>(Condition);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->S_P2_DictSearch->toolTip(), MessageText(1747));
    EXPECT_EQ(frame->S_P2_DictWild->toolTip(), MessageText(5932));
    TypeInto(frame->ED_Conditions, u"S*"_s);
    QTest::mouseClick(frame->S_P2_DictWild, Qt::LeftButton);
    // The pattern is the text just typed, "S*", and not the condition "S" that the template
    // started with.
    EXPECT_EQ(queries.Previews, QStringList{u"PETRO|S*"_s});
    Petro->TransformItem()->XML_TransformItem_SLQ()->SetSourceField(u"NOTE"_s);
    // Opened again after the model changed, so that the frame works with the source field NOTE.
    // Typing the condition reported nothing, so the check in Open still finds an empty record.
    frame = Open<TKFRM_XML_TransformItem_SingleLayerQuery>(Condition);
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame->S_P2_DictWild, Qt::LeftButton);
    // The count is still 1: the click for NOTE added no request, since that field has no
    // dictionary.
    EXPECT_EQ(queries.Previews.size(), 1);
    InstallKolvexSystemQueries(previous);
}

TEST_F(XMLFramesTest, SimpleItemListChoiceEnablesTheListName)
{
    TKClass_XML_TransformItem* item = Root->TransformItem();
    item->SetTransformType(Transform_Simple);
    auto* frame = Open<TKFRM_XML_TransformItem_Simple>(item->XML_TransformItem_Simple());
    ASSERT_NE(frame, nullptr);
    // The new item starts with the internal list, which needs no list name; only the choice of the
    // database table enables that edit.
    EXPECT_TRUE(frame->RB_Internal->isChecked());
    EXPECT_FALSE(frame->Edit_ListName->isEnabled());
    Click(frame->RB_DBTable);
    EXPECT_EQ(item->XML_TransformItem_Simple()->ItemListType(), ilt_LinkedDBTable);
    EXPECT_TRUE(frame->Edit_ListName->isEnabled());
    TypeInto(frame->Edit_SourceTable, u"GD"_s);
    EXPECT_EQ(item->XML_TransformItem_Simple()->SourceTable(), u"GD"_s);
    frame->Memo1->setPlainText(u"$A$\r\n"_s);
    EXPECT_EQ(item->XML_TransformItem_Simple()->MacroText(), u"$A$"_s);
    // One code for the click, two for "GD" typed into an empty edit and one for the memo, whose
    // trailing line break is not stored.
    EXPECT_EQ(TakeCodes(), QList<qintptr>(4, 308));
}

class XMLKeyListFrameTest : public XMLFramesTest {
protected:
    // Creates an SQLite file in the temporary directory with the given tables, all with the same
    // three text columns, and returns its full path.
    QString WriteDatabase(const QString& Name, const QStringList& Tables)
    {
        const QString fileName = Dir.filePath(Name);
        {
            // The inner block ends the life of the connection object and its queries before
            // removeDatabase is called; Qt warns that a connection is still in use otherwise.
            // Removing it frees the name "xmlframes" for the next call.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"xmlframes"_s);
            db.setDatabaseName(fileName);
            EXPECT_TRUE(db.open());
            for (const QString& table : Tables)
                EXPECT_TRUE(QSqlQuery(db).exec(u"CREATE TABLE "_s + table + u" (SRC TEXT, DST TEXT, LISTNAME TEXT)"_s));
            db.close();
        }
        QSqlDatabase::removeDatabase(u"xmlframes"_s);
        return fileName;
    }
    // Deletes the directory and the database files in it when the test object is destroyed.
    QTemporaryDir Dir;
};

TEST_F(XMLKeyListFrameTest, DatabaseFileReadsTablesAndKeepsAStoredTable)
{
    const QString first = WriteDatabase(u"first.db"_s, {u"CODES"_s});
    const QString second = WriteDatabase(u"second.db"_s, {u"LISTS"_s, u"PAIRS"_s});
    TKClass_XML_KeyListConfig* config = Document->KeyListConfig();
    config->SetDBFileName(first);
    // No table of the file has this name. The frame must still offer it after the file's own
    // tables and select it, so that merely opening the frame does not lose the stored choice.
    config->SetKeyTableName(u"GONE"_s);
    auto* frame = Open<TKFRM_XML_KeyListConfig>(config);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Items(frame->Cbx_TableNames), (QStringList{u"CODES"_s, u"GONE"_s}));
    EXPECT_EQ(frame->Cbx_TableNames->currentText(), u"GONE"_s);

    // A file that does not exist changes nothing.
    frame->BtnEdit_FileName->SetText(Dir.filePath(u"missing.db"_s));
    EXPECT_EQ(config->DBFileName(), first);
    EXPECT_EQ(Items(frame->Cbx_TableNames), (QStringList{u"CODES"_s, u"GONE"_s}));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});

    frame->BtnEdit_FileName->SetText(second);
    EXPECT_EQ(config->DBFileName(), second);
    // The tables of the first file are gone from the list, but "GONE" stays at the end because it
    // is still the stored table name.
    EXPECT_EQ(Items(frame->Cbx_TableNames), (QStringList{u"LISTS"_s, u"PAIRS"_s, u"GONE"_s}));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{308});
    frame->Cbx_TableNames->setCurrentIndex(1);
    EXPECT_EQ(config->KeyTableName(), u"PAIRS"_s);
    TypeInto(frame->Edit_FldSourceKey, u"SRC"_s);
    EXPECT_EQ(config->Fld_SourceKey(), u"SRC"_s);
    // One code for choosing "PAIRS" and three for the letters of "SRC" typed into an empty edit.
    EXPECT_EQ(TakeCodes(), QList<qintptr>(4, 308));
}

} // namespace
} // namespace ExchangeXMLFrames_test
