// The layer-sign, layer-query and sub-layer classes: their table of names, change codes, help
// topics and defaults, new and loaded line defaults, the standard of an object type and its pick
// list, the tree children each switch allows, and the geothermal parameters of an operation.
#include "graphics/logs/TK_LogLayerSigns.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyValue.h"
#include "config/TK_InputPropertiesValues.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/connection/KDO_SystemConfig.h"
#include "db/project/PJ_Services.h"
#include "graphics/logs/GraphicsLogsClassIDs.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QVariant>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_LogLayerSigns_test {
namespace {

// The two fixtures further down derive from this one and call its SetUp and TearDown, so anything
// set up here reaches the pick list and operation tests as well.
class LayerSignsTest : public GraphicsLogsFixture {};

// One expected row of the class table. The rows without a caption also expect change code 0, while
// their help topic is still a real one. A help value of -1 is an expected result like the others
// and is compared as it stands.
struct ClassRow {
    quint16 id;
    QString name;   // empty: none of its own
    quint16 change;
    qint32 help;
};

TEST_F(LayerSignsTest, ClassTableOfNamesChangeCodesAndHelpTopics)
{
    // These two captions are read from the message table at run time because several classes share
    // them: five area classes use the first and two symbol classes the second.
    const QString areas = MessageText(3194);
    const QString symbols = MessageText(3193);
    const ClassRow rows[] = {
        {LayerSignClassID, u"Fill pattern mixer"_s, 203, 3120},
        {LayerSignLevelClassID, u"Fill calculation"_s, 203, 3122},
        {LayerBordersClassID, u"Outline"_s, 201, 3126},
        {MainLayersClassID, u"Main layers"_s, 201, 3049},
        {LogDataSourceClassID, u"Data source"_s, 203, 3036},
        {LogLayerQueryClassID, u"Layer query"_s, 203, 3142},
        {LogLayerQueryOperationClassID, u"Layer query file"_s, 203, 3143},
        {LogLayerSingleQueryClassID, u"Single condition"_s, 203, 3145},
        {SubLayersClassID, MessageText(5866) + u" / "_s + MessageText(3150), 203, 3051},
        {SubLayersVOSKClassID, {}, 0, 3051},
        {SubLayersVOSKLayersClassID, areas, 203, 3129},
        {SubLayersVOSKSymbolsClassID, symbols, 201, 3128},
        {SubLayersBISWENClassID, u"Configuration"_s, 203, 4173},
        {SubLayersBISWENParamsClassID, u"Configuration"_s, 203, -1},
        {SubLayersBISWENLinesClassID, u"Line types"_s, 201, 4175},
        {SubLayersK1ClassID, {}, 0, 3051},
        {SubLayersK1LayersClassID, areas, 203, 3129},
        {SubLayersK1InterbeddingClassID, u"Interbedding"_s, 203, 5422},
        {SubLayersK1InterbeddingParamsClassID, u"Interbedding"_s, 203, -1},
        {SubLayersK1InterbeddingLinesClassID, u"Line types"_s, 201, 5424},
        {SubLayersK3ClassID, {}, 0, 3051},
        {SubLayersK3LayersClassID, areas, 203, 3129},
        {SubLayersR1ClassID, {}, 0, 3051},
        {SubLayersR1LayersClassID, areas, 203, 3129},
        {SubLayersZ1ClassID, {}, 0, 3051},
        {SubLayersZ1LayersClassID, areas, 203, 3129},
        {SubLayersZ1SymbolsClassID, symbols, 201, 3128},
    };
    for (const ClassRow& row : rows) {
        // The loop body is the same for each row, so a failure is told apart only by the class id
        // printed by this trace.
        SCOPED_TRACE(row.id);
        const TKOwned<TK_Kolvex> object = CreateClassByID(row.id);
        // An empty name skips the caption check only. The change code and help topic of such a row
        // are still compared, so SubLayersVOSKClassID must give 0 and 3051.
        if (!row.name.isEmpty()) {
            EXPECT_EQ(object->UserClassName(), row.name);
        }
        EXPECT_EQ(object->ClassChangeMsg(), row.change);
        EXPECT_EQ(object->HelpClassID(), row.help);
    }
}

// The topics owners give their children differ from the children's own.
TEST_F(LayerSignsTest, OwnersGiveTheirChildrenHelpTopics)
{
    const struct {
        quint16 owner;
        // Steps from the owner downwards, each number choosing a child of the object reached so
        // far. {3, 3} is child 3 of the owner's child 3, and {3, 3, 3} goes one level deeper.
        QList<quint8> path;
        qint32 help;
    } rows[] = {
        {LogDataSourceClassID, {3}, 3142},
        {LogDataSourceClassID, {3, 2}, 3143},
        {LogDataSourceClassID, {3, 3}, 3145},
        {LogDataSourceClassID, {3, 3, 3}, 3147},
        {MainLayersClassID, {5}, 3120},
        {MainLayersClassID, {6}, 3122},
        {MainLayersClassID, {7}, 3126},
        {SubLayersVOSKLayersClassID, {2}, 3136},
        {SubLayersK3LayersClassID, {3}, 3138},
        {SubLayersZ1SymbolsClassID, {2}, 3130},
        {SubLayersBISWENClassID, {2}, 4175},
        {SubLayersK1InterbeddingClassID, {2}, 5424},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.owner * 100 + row.path.last());
        const TKOwned<TK_Kolvex> owner = CreateClassByID(row.owner);
        // The child belongs to the owner's tree, so the owner has to stay alive while the child is
        // used.
        const TK_Kolvex* child = owner->FindChildClassPath(row.path);
        // An assertion rather than an expectation, since the next line dereferences the child. A
        // path that leads nowhere ends the whole test here.
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->HelpClassID(), row.help);
    }
    // Loaded trees get the same topics.
    const TKOwned<TK_Kolvex> source = CreateClassByID(SubLayersClassID);
    // The topic must survive storing and loading. 4175 is the value the table above expects for
    // child 2 of SubLayersBISWENClassID, found here one level further down from the
    // SubLayersClassID root.
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*source);
    EXPECT_EQ(loaded->FindChildClassPath({4, 2})->HelpClassID(), 4175);
}

// The expected value carries its type along with its content, because both are compared.
struct DefaultRow {
    quint16 id;
    quint8 ident;
    QVariant value;
};

TEST_F(LayerSignsTest, NewObjectsHoldTheDefaultsInTheirStoredTypes)
{
    using B = quint8;
    // The values are built with fromValue and an explicit type. A plain QVariant(1) would hold an
    // int, and the type comparison below would fail for a property kept as quint8 or quint16.
    const DefaultRow rows[] = {
        {LayerSignClassID, 1, QVariant::fromValue<B>(dlogst_auto)},
        {LayerSignLevelClassID, 1, QVariant::fromValue<B>(dlogsl_unique)},
        {LayerSignLevelClassID, 2, QVariant::fromValue<B>(0)},
        {LayerSignLevelClassID, 3, QVariant::fromValue<B>(0)},
        {LayerSignLevelClassID, 4, QVariant::fromValue<B>(0)},
        {MainLayersClassID, 1, QVariant::fromValue<B>(1)},
        {MainLayersClassID, 2, QVariant::fromValue<B>(1)},
        {MainLayersClassID, 3, QVariant::fromValue<B>(0)},
        {MainLayersClassID, 4, QVariant::fromValue<B>(0)},
        {LogDataSourceClassID, 1, QVariant(QString())},
        {LogDataSourceClassID, 2, QVariant::fromValue<B>(dlogsst_data)},
        {LogDataSourceClassID, 4, QVariant::fromValue<quint16>(1)},
        {LogDataSourceClassID, 5, QVariant(QString())},
        {LogLayerQueryClassID, 1, QVariant::fromValue<B>(dloglqt_operation)},
        {LogLayerQueryOperationClassID, 1, QVariant::fromValue<B>(dloglct_classification)},
        {LogLayerQueryOperationClassID, 2, QVariant(QString())},
        {LogLayerQueryOperationClassID, 3, QVariant::fromValue<qint16>(0)},
        {LogLayerSingleQueryClassID, 1, QVariant(QString())},
        {LogLayerSingleQueryClassID, 2, QVariant(QString())},
        {SubLayersClassID, 1, QVariant::fromValue<B>(0)},
        {SubLayersClassID, 2, QVariant::fromValue<B>(slcft_empty)},
        {SubLayersVOSKLayersClassID, 1, QVariant::fromValue<B>(1)},
        {SubLayersVOSKLayersClassID, 4, QVariant::fromValue<qint16>(0)},
        {SubLayersVOSKSymbolsClassID, 1, QVariant::fromValue<B>(1)},
        {SubLayersVOSKSymbolsClassID, 3, QVariant::fromValue<qint16>(40)},
        {SubLayersVOSKSymbolsClassID, 4, QVariant::fromValue<qint16>(40)},
        {SubLayersVOSKSymbolsClassID, 5, QVariant::fromValue<qint16>(80)},
        {SubLayersZ1SymbolsClassID, 5, QVariant::fromValue<qint16>(0)},
        {SubLayersBISWENParamsClassID, 1, QVariant::fromValue<B>(3)},
        {SubLayersBISWENParamsClassID, 2, QVariant::fromValue<B>(10)},
        {SubLayersBISWENParamsClassID, 3, QVariant::fromValue<quint16>(200)},
        {SubLayersK1InterbeddingParamsClassID, 1, QVariant::fromValue<B>(3)},
        {SubLayersK1InterbeddingParamsClassID, 2, QVariant::fromValue<quint16>(200)},
        {SubLayersK1LayersClassID, 1, QVariant::fromValue<B>(1)},
        {SubLayersK3LayersClassID, 4, QVariant::fromValue<qint16>(0)},
        {SubLayersR1LayersClassID, 1, QVariant::fromValue<B>(1)},
        {SubLayersZ1LayersClassID, 1, QVariant::fromValue<B>(1)},
    };
    for (const DefaultRow& row : rows) {
        SCOPED_TRACE(row.id * 100 + row.ident);
        const TKOwned<TK_Kolvex> object = CreateClassByID(row.id);
        const QVariant value = object->GetPropertyValueVariant(row.ident);
        // The type needs a check of its own, because QVariant converts between numeric types when
        // comparing: a quint8 of 1 equals a quint16 of 1. Without this line a property stored in
        // the wrong width would pass.
        EXPECT_EQ(value.metaType(), row.value.metaType());
        EXPECT_EQ(value, row.value);
    }
}

TEST_F(LayerSignsTest, VariantLinesGetTheirDefaultsOnlyWhenNew)
{
    // Style 0 none, 1 solid, 3 dot: (class, path of the line) -> style.
    const struct {
        quint16 id;
        // The last step picks the line and the steps before it the object that holds it. The same
        // pair of paths has different defaults by class: {3, 1} and {3, 2} expect 1 and 0 for VOSK
        // and Z1, 0 and 1 for K1, and 0 for both in K3 and R1.
        QList<quint8> path;
        quint8 style;
    } rows[] = {
        {SubLayersVOSKLayersClassID, {3, 2}, 0},  {SubLayersVOSKLayersClassID, {3, 1}, 1},
        {SubLayersK1LayersClassID, {3, 2}, 1},    {SubLayersK1LayersClassID, {3, 1}, 0},
        {SubLayersK3LayersClassID, {3, 2}, 0},    {SubLayersK3LayersClassID, {3, 1}, 0},
        {SubLayersR1LayersClassID, {3, 2}, 0},    {SubLayersR1LayersClassID, {3, 1}, 0},
        {SubLayersZ1LayersClassID, {3, 2}, 0},    {SubLayersZ1LayersClassID, {3, 1}, 1},
        {SubLayersBISWENLinesClassID, {1}, 3},    {SubLayersBISWENLinesClassID, {2}, 0},
        {SubLayersBISWENLinesClassID, {3}, 3},    {SubLayersK1InterbeddingLinesClassID, {1}, 3},
        {MainLayersClassID, {7, 1}, 1},           {MainLayersClassID, {7, 2}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id * 100 + row.path.last());
        const TKOwned<TK_Kolvex> object = CreateClassByID(row.id);
        const auto* line = ObjectAs<TKClass_Line>(object->FindChildClassPath(row.path));
        // Stops before a missing line is dereferenced, here and again when its style is changed
        // below.
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Style(), row.style);

        // A loaded line keeps what was stored, whichever default the class gives.
        ObjectAs<TKClass_Line>(object->FindChildClassPath(row.path))->SetStyle(4);
        // Style 4 is the default of no row in the table, so finding it after loading shows that it
        // came from the stored data. A default applied again on loading would bring back 0, 1 or
        // 3.
        const TKOwned<TK_Kolvex> loaded = RoundTrip(*object);
        EXPECT_EQ(ObjectAs<TKClass_Line>(loaded->FindChildClassPath(row.path))->Style(), 4);
    }

    // The symbol outline is prepared for symbols when new only.
    const TKOwned<TK_Kolvex> symbols = CreateClassByID(SubLayersZ1SymbolsClassID);
    // A separate outline, prepared by the same call, serves as the expected result. Comparing
    // whole objects covers the prepared settings without listing them here.
    const TKOwned<TKClass_SignOutLine> prepared = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    prepared->PrepareSymbolSignOutLine();
    auto* outline = ObjectAs<TKClass_SubLayersSymbolsBase>(symbols.get())->SymbolSignOutLine();
    EXPECT_TRUE(outline->Compare_ClassIdenticalWith(prepared.get()));
    // The change comes after the comparison, which needs the outline as it was created. It then
    // gives the round trip a stored value that preparing the outline again on loading could
    // overwrite.
    outline->OutLine()->SetStyle(5);
    const TKOwned<TK_Kolvex> reloaded = RoundTrip(*symbols);
    EXPECT_EQ(ObjectAs<TKClass_SubLayersSymbolsBase>(reloaded.get())->SymbolSignOutLine()->OutLine()->Style(), 5);
}

TEST_F(LayerSignsTest, ConfigTypeOfTheObjectTypeCode)
{
    // Codes are matched whole and without regard to case: awthxvn and z1borlog are found, while
    // "Z1BORLOG " with its trailing blank is not. VOSK and SEP3 are each reached by two codes.
    // Unknown and empty codes give slcft_empty.
    const struct {
        const char* code;
        TSubLayerConfigType type;
    } rows[] = {
        {"ABDBVOSK", slcft_vosk}, {"awthxvn", slcft_vosk},     {"BOBISWEN", slcft_biswen},
        {"K1BORLOG", slcft_k1},   {"K3BORLOG", slcft_k3},      {"MEBORLOG", slcft_me},
        {"R1BORLOG", slcft_r1},   {"z1borlog", slcft_z1},      {"PELUROBJ", slcft_pelor},
        {"EnIsObOr", slcft_ENISO}, {"OENB4400", slcft_OENB4400}, {"ABDBSEP3", slcft_sep3},
        {"PMVNHA", slcft_sep3},   {"K2BORLOG", slcft_empty},   {"", slcft_empty},
        {"Z1BORLOG ", slcft_empty},
    };
    const TKOwned<TKClass_SubLayers> sub = TK_Kolvex::CreateRoot<TKClass_SubLayers>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        // Each row starts from a known standard other than slcft_empty. An unknown code must
        // therefore set the type back to empty, and leaving the old value in place would be
        // noticed.
        sub->SetConfigType(slcft_r1);
        sub->SetConfigTypeByDesc(QString::fromLatin1(row.code));
        EXPECT_EQ(sub->ConfigType(), row.type);
    }
}

// The pick list depends on object type definitions that are installed globally, so this fixture
// owns its own set and takes it out again after each test.
class ConfigTypeListTest : public LayerSignsTest {
protected:
    void TearDown() override
    {
        // The global pointer is cleared before the definitions are freed. In the opposite order it
        // would point to a destroyed object for a moment, and the base class would still have to
        // tear down after that.
        InstallKolvexObjectTypeDefinitions(nullptr);
        Definitions.reset();
        LayerSignsTest::TearDown();
    }
    void Define(const QString& code, const QString& name)
    {
        // The set is created and installed by the first call only. Until then a test runs with no
        // definitions from this fixture, which the first half of the next test relies on. Later
        // calls append to the set already installed.
        if (!Definitions) {
            Definitions = CreateKolvexObjectTypeDefinitions();
            InstallKolvexObjectTypeDefinitions(Definitions.get());
        }
        Definitions->AppendObjectType({code, name, 0, {}});
    }
    TKolvexObjectTypeDefinitionsPtr Definitions;
};

TEST_F(ConfigTypeListTest, WithoutAnyOfTheTypesOnlyTheEmptyEntry)
{
    const TKOwned<TKClass_SubLayers> sub = TK_Kolvex::CreateRoot<TKClass_SubLayers>();
    sub->SetConfigType(slcft_k1);
    QStringList list;
    // The return value is the index of the entry to select. With no matching type the list still
    // gets one empty entry, and index 0 selects it although the standard is K1.
    EXPECT_EQ(sub->GetConfigTypeList(list), 0);
    EXPECT_EQ(list, QStringList{QString()});

    // Definitions are now installed, but their only code belongs to no standard. The result must
    // be the same as with none installed.
    Define(u"OTHERTYP"_s, u"Other"_s);
    list.clear();
    EXPECT_EQ(sub->GetConfigTypeList(list), 0);
    EXPECT_EQ(list, QStringList{QString()});
}

TEST_F(ConfigTypeListTest, DefinedTypesInListOrderAndTheLastOfTheCurrentStandard)
{
    // Defined in lower case and first of all, yet expected in third place of the new entries and
    // in brackets as PMVNHA. Neither the order of definition nor the spelling used here decides
    // what the list shows.
    Define(u"pmvnha"_s, u"Shaft"_s);
    Define(u"K1BORLOG"_s, u"Boring K1"_s);
    Define(u"ABDBSEP3"_s, u"Boring SEP3"_s);
    const TKOwned<TKClass_SubLayers> sub = TK_Kolvex::CreateRoot<TKClass_SubLayers>();
    sub->SetConfigType(slcft_sep3);
    QStringList list{u"kept"_s};   // not cleared
    // The index counts the entries that were there before: kept is 0, the empty entry 1, K1 2,
    // Shaft 3 and Boring SEP3 4. Both of the last two belong to SEP3, and the later one is
    // returned.
    EXPECT_EQ(sub->GetConfigTypeList(list), 4);
    EXPECT_EQ(list, (QStringList{u"kept"_s, QString(), u"Boring K1 [K1BORLOG]"_s, u"Shaft [PMVNHA]"_s,
                                 u"Boring SEP3 [ABDBSEP3]"_s}));

    sub->SetConfigType(slcft_k1);
    list.clear();
    // After clearing, the empty entry is 0 and K1 is 1, so the same entry now has a smaller index
    // than in the list that began with kept.
    EXPECT_EQ(sub->GetConfigTypeList(list), 1);
    // No VOSK type is defined in this test, so the selection falls back to the empty entry at
    // index 0, although the list holds other types.
    sub->SetConfigType(slcft_vosk);
    list.clear();
    EXPECT_EQ(sub->GetConfigTypeList(list), 0);
}

// The caption of a node and, in brackets, those of its children.
QString Node(const TK_Kolvex* object, const QString& children = {})
{
    // Builds the text that TreeShape is compared with. Callers join several children with single
    // blanks, giving for example A(B C), and a node without children gets no brackets at all.
    return children.isEmpty() ? object->UserClassName() : object->UserClassName() + u'(' + children + u')';
}

// The lines of an outline or a line set are edited in its own frame: no nodes of their own.
QString Areas(const TKClass_SubLayersLayersBase* layers)
{
    // The fill calculation comes before the outline. The order counts, because the trees are
    // compared as text.
    return Node(layers, Node(layers->LayerSignLevel()) + u' ' + Node(layers->LayerBorders()));
}

QString Symbols(const TKClass_SubLayersSymbolsBase* symbols)
{
    return Node(symbols);   // the outline has no sort id of its own
}

TEST_F(LayerSignsTest, SubLayerTreeChildrenBySwitchAndStandard)
{
    const TKOwned<TKClass_SubLayers> sub = TK_Kolvex::CreateRoot<TKClass_SubLayers>();
    // The expected texts are put together from the captions of the same object that is tested, so
    // they do not depend on the wording of the messages. Symbols come before areas, here and for
    // Z1.
    const QString vosk = Symbols(sub->SubLayersVOSK()->SubLayersVOSKSymbols()) + u' '
                         + Areas(sub->SubLayersVOSK()->SubLayersVOSKLayers());
    const TKClass_SubLayersBISWEN* biswen = sub->SubLayersBISWEN();
    const QString biswenNode = Node(biswen, Node(biswen->SubLayersBISWENLines()));
    const TKClass_SubLayersK1Interbedding* inter = sub->SubLayersK1()->SubLayersK1Interbedding();
    const QString interNode = Node(inter, Node(inter->SubLayersK1InterbeddingLines()));
    const QString k1 = Areas(sub->SubLayersK1()->SubLayersK1Layers());
    const QString k3 = Areas(sub->SubLayersK3()->SubLayersK3Layers());
    const QString r1 = Areas(sub->SubLayersR1()->SubLayersR1Layers());
    const QString z1 = Symbols(sub->SubLayersZ1()->SubLayersZ1Symbols()) + u' '
                       + Areas(sub->SubLayersZ1()->SubLayersZ1Layers());
    // Switching drawing off removes the children of a standard, except for K1, which keeps its
    // interbedding node and loses only the areas. The empty standard has no children even with
    // drawing on. ME shares the K3 tree, and PELOR, ENISO, SEP3 and OENB4400 share that of Z1.
    const struct {
        TSubLayerConfigType type;
        bool draw;
        QString children;
    } rows[] = {
        {slcft_empty, true, {}},
        {slcft_vosk, false, {}},
        {slcft_vosk, true, vosk},
        {slcft_biswen, false, {}},
        {slcft_biswen, true, biswenNode},
        {slcft_k1, false, interNode},
        {slcft_k1, true, interNode + u' ' + k1},
        {slcft_k3, true, k3},
        {slcft_me, true, k3},
        {slcft_me, false, {}},
        {slcft_r1, true, r1},
        {slcft_r1, false, {}},
        {slcft_z1, true, z1},
        {slcft_pelor, true, z1},
        {slcft_ENISO, true, z1},
        {slcft_sep3, true, z1},
        {slcft_OENB4400, true, z1},
        {slcft_OENB4400, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.type) * 10 + row.draw);
        // One object runs through all the rows, so both switches are set each time. What a row
        // shows must not depend on the standard that was set before it.
        sub->SetConfigType(row.type);
        sub->SetDrawSubLayers(row.draw);
        EXPECT_EQ(TreeShape(*sub), Node(sub.get(), row.children));
    }
}

TEST_F(LayerSignsTest, MainLayersDataSourceAndQueryTrees)
{
    const TKOwned<TKClass_MainLayers> main = TK_Kolvex::CreateRoot<TKClass_MainLayers>();
    const TKClass_LayerBorders* borders = main->LayerBorders();
    // Nothing has been switched yet, so this is also the check that new main layers are drawn and
    // show all three children.
    EXPECT_EQ(TreeShape(*main),
              Node(main.get(), Node(main->LayerSign()) + u' ' + Node(main->LayerSignLevel()) + u' ' + Node(borders)));
    main->SetDrawMainLayers(false);
    EXPECT_EQ(TreeShape(*main), Node(main.get()));

    const TKOwned<TKClass_LogDataSource> source = TK_Kolvex::CreateRoot<TKClass_LogDataSource>();
    const TKClass_LogLayerQuery* query = source->LayerQuery();
    // A new source takes its signs from the data, so its query gets no node. The query object
    // exists all the same, and its pointer is used for the expected texts below.
    EXPECT_EQ(TreeShape(*source), Node(source.get()));
    source->SetSignSourceType(dlogsst_query);
    // The query type was not set, so the operation shown here is the default of a new query.
    // Setting another type below replaces this node by the single query.
    EXPECT_EQ(TreeShape(*source), Node(source.get(), Node(query, Node(query->LayerQueryOperation()))));
    source->LayerQuery()->SetLayerQueryType(dloglqt_singlequery);
    // The text compared below opens three brackets and closes none, which leaves room for anything
    // that follows the caption of the sign.
    const TKClass_LogLayerSingleQuery* single = query->LayerSingleQuery();
    // The sign shows below the single query (with whatever nodes of its own).
    EXPECT_TRUE(TreeShape(*source).startsWith(Node(source.get()) + u'(' + Node(query) + u'(' + Node(single) + u'('
                                              + Node(single->QuerySign())));
}

TEST_F(LayerSignsTest, BuildFromDocumentsOnlyWhenTheSourceStartsWithTheMark)
{
    // The mark must be the very first characters and in capitals, so a leading blank or lower case
    // is enough to fail. Whatever follows it does not matter: >DOCPHOTO counts like >DOC.
    const struct {
        const char* source;
        bool documents;
    } rows[] = {{">DOC", true}, {">DOCPHOTO", true}, {"X>DOC", false}, {" >DOC", false}, {">doc", false},
                {"", false},    {"ONSCHI", false}};
    const TKOwned<TKClass_LogDataSource> source = TK_Kolvex::CreateRoot<TKClass_LogDataSource>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source);
        source->SetDataSource(QString::fromLatin1(row.source));
        EXPECT_EQ(source->BuildFromDocuments(), row.documents);
    }
}

// ---- Geothermal parameters of an operation.

class FakeSystemQueries final : public IKolvexSystemQueries {
public:
    // These three always answer that nothing was found. The tests work through LoadLayerQuery and
    // FindGeothermic below.
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQuery(const QString& FileName) override
    {
        // The name is noted before a failure is raised, so failed attempts count too. The tests
        // use the length of this list to tell whether a file was asked for at all.
        Loaded.append(FileName);
        if (Fail)
            throw EKolvexError::CreateRes(4402);
        return TK_Kolvex::CreateRoot<TKClass_SVQ_Geothermic>();
    }
    // The loaded query stands for itself: its id is the one found.
    TK_Kolvex* FindGeothermic(TK_Kolvex& LayerQuery, qint32 ID) override
    {
        auto* geothermic = ObjectAs<TKClass_SVQ_Geothermic>(&LayerQuery);
        // Only id 7 in a geothermic query is found. Any other id gives null, which stands for a
        // file that loads but does not contain the operation.
        if (ID != 7 || !geothermic)
            return nullptr;
        // The parameter is added when the operation is found, not on loading. Each load creates a
        // new query, so one successful call yields exactly one parameter, LAMBDA. The returned
        // pointer refers to the query passed in.
        TKClass_InputProperty* parameter = geothermic->InputProperties()->AddInputProperty();
        parameter->SetMacroName(u"LAMBDA"_s);
        parameter->SetPropertyType(iptp_text);
        return geothermic;
    }

    QStringList Loaded;
    bool Fail = false;
};

class OperationParamsTest : public LayerSignsTest {
protected:
    void SetUp() override
    {
        LayerSignsTest::SetUp();
        // The previous service is kept and put back in TearDown, so that later tests do not reach
        // into this fixture after it is gone.
        Previous = InstallKolvexSystemQueries(&Queries);
        Operation = TK_Kolvex::CreateRoot<TKClass_LogLayerQueryOperation>();
        Operation->SetOperationFile(u"/nowhere/Thermal.KLQ"_s);
        // A value left over from before, with a GUID but no parameter set for it. If it is still
        // there after a call, the values were left alone; if it is gone, they were rebuilt or
        // dropped.
        auto* stale = ObjectAs<TKClass_InputPropertyValue>(
            Operation->OperationParams()->AddClassToCollection(ClassOf<TKClass_InputPropertyValue>()));
        stale->SetPropertyGUID(u"{STALE}"_s);
    }
    void TearDown() override
    {
        // The operation goes first, while the fake service is still installed, and the base class
        // is torn down last.
        Operation.reset();
        InstallKolvexSystemQueries(Previous);
        LayerSignsTest::TearDown();
    }
    QStringList Values() const
    {
        QStringList names;
        // A value tied to a parameter is listed by its macro name, one without by its GUID.
        // Rebuilt values therefore read LAMBDA and the leftover one {STALE}, and a single list
        // comparison tells which are present.
        for (const TKClass_InputPropertyValue* value : Operation->OperationParams()->Values())
            names.append(value->PropertyDefinitions() ? value->PropertyDefinitions()->MacroName()
                                                      : value->PropertyGUID());
        return names;
    }

    FakeSystemQueries Queries;
    IKolvexSystemQueries* Previous = nullptr;
    TKOwned<TKClass_LogLayerQueryOperation> Operation;
};

TEST_F(OperationParamsTest, GeothermicOperationRebuildsItsValuesFromTheFoundOperation)
{
    // Both the type and the id have to be set: a new operation is a classification with id 0, and
    // neither would lead to the parameter.
    Operation->SetOperationType(dloglct_geothermic);
    Operation->SetOperationID(7);
    Operation->PrepareOperationParams();
    EXPECT_EQ(Queries.Loaded, QStringList{u"/nowhere/Thermal.KLQ"_s});
    // The list holds LAMBDA alone, so rebuilding replaces the old values and does not add to them.
    EXPECT_EQ(Values(), QStringList{u"LAMBDA"_s});
}

TEST_F(OperationParamsTest, UnknownOperationFailingLoadAndOtherTypesLeaveTheValues)
{
    Operation->SetOperationType(dloglct_geothermic);
    // The file loads, but the fake does not find id 8 in it. The old values may therefore be
    // cleared only once the operation has been found.
    Operation->SetOperationID(8);
    Operation->PrepareOperationParams();
    EXPECT_EQ(Values(), QStringList{u"{STALE}"_s});

    Queries.Fail = true;
    Operation->SetOperationID(7);
    // The id is valid again, so the failing load is the only reason for the values to stay. The
    // error must not reach the caller.
    EXPECT_NO_THROW(Operation->PrepareOperationParams());
    EXPECT_EQ(Values(), QStringList{u"{STALE}"_s});
    // One load for id 8 and one for the failed attempt.
    EXPECT_EQ(Queries.Loaded.size(), 2);

    // Loading works again and the id is still 7, so only the type can keep the values unchanged
    // now. The count staying at 2 shows that the other types do not even load the file.
    Queries.Fail = false;
    for (TLayerQueryOperationType type : {dloglct_classification, dloglct_generalisation, dloglct_profiletype}) {
        Operation->SetOperationType(type);
        Operation->PrepareOperationParams();
    }
    EXPECT_EQ(Queries.Loaded.size(), 2);
    EXPECT_EQ(Values(), QStringList{u"{STALE}"_s});
}

TEST_F(OperationParamsTest, StoringOtherOperationsDropsTheirValues)
{
    Operation->SetOperationType(dloglct_geothermic);
    // This round trip has to come first, because the second one empties the values of the
    // operation itself.
    const TKOwned<TK_Kolvex> geothermic = RoundTrip(*Operation);
    EXPECT_EQ(ObjectAs<TKClass_LogLayerQueryOperation>(geothermic.get())->OperationParams()->Values().size(), 1);

    Operation->SetOperationType(dloglct_classification);
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*Operation);
    EXPECT_TRUE(ObjectAs<TKClass_LogLayerQueryOperation>(loaded.get())->OperationParams()->Values().isEmpty());
    // Storing changes the object being stored, not just the copy that is loaded. Setting the type
    // alone does not do this, as the test before shows: there the value outlives three changes of
    // type.
    EXPECT_TRUE(Values().isEmpty());
}

TEST_F(OperationParamsTest, OperationFileNameExpandsTheRootMacro)
{
    // The configuration is a local object installed globally, so it must be replaced by the
    // previous one before this function ends. The check in between is an expectation, not an
    // assertion, so a failure still reaches that last line.
    TKDOFolderSystemConfig config(u"/opt/kolvex/data"_s, QString());
    IKDOSystemConfig* previous = InstallKDOSystemConfig(&config);
    Operation->SetOperationFile(u"$%KOLVEXROOT$/Queries/Thermal.KLQ"_s);
    // The macro with its delimiters gives way to the first folder of the configuration, and the
    // rest of the path follows unchanged.
    EXPECT_EQ(Operation->OperationFileName(), u"/opt/kolvex/data/Queries/Thermal.KLQ"_s);
    InstallKDOSystemConfig(previous);
}

} // namespace
} // namespace TK_LogLayerSigns_test
