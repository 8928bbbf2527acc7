// The scenes of a cross section: the scene-type table, the default scenes, scene ids and the
// objects' scene ids, the clipboard, the tree, the previous version's scene lists and round
// trips.
#include "graphics/sections/TK_SectionScene.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_Sections.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexKept.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/depthscale/GraphicsDepthScaleStart.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/sections/TK_SectionParams.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/sections/Sections_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_SectionScene_test {
namespace {

// Fixture for the scene tests: it adds the template classes the scenes need and two helpers that
// turn object ids and tree nodes into strings, so that a whole list or tree can be compared in one
// expectation.
class SectionSceneTest : public SectionsFixture {
protected:
    // Runs the base registration first, then adds the template classes. A scene whose template
    // class is not registered gets no scene object and reports type 0, so leaving out one of these
    // calls would make the tests of that scene type fail.
    void RegisterClasses() override
    {
        SectionsFixture::RegisterClasses();
        // The templates of the logs (with the layer queries they use), charts and depth scale.
        RegisterQueriesLayerClasses();
        RegisterGraphicsLogsClasses();
        RegisterGraphicsChartsClasses();
        RegisterGraphicsDepthScaleClasses();
    }
    TKClass_SectionScenes* Scenes() const { return Section->Scenes(); }
    // Joins the ids in the order the object stores them, not sorted. A reused id therefore shows
    // at the end, as in "1,3,4,2".
    static QString Ids(const TKClass_SectionObject& Object)
    {
        return Object.SceneIDs()->GetSeparatedIDs(QLatin1Char(','));
    }
    // The node and its children as RecordingTreeViewHandler::Shape writes them, without the
    // children's own children.
    static QString Tree(TK_Kolvex& Object)
    {
        // Filters the full shape by bracket depth. "S(A(B) C)" becomes "S(A C)": the inner bracket
        // raises the depth to 2, where nothing is copied, and copying resumes once it has closed.
        QString top;
        qint32 depth = 0;
        for (const QChar c : FullTree(Object)) {
            // An opening bracket is counted before the copy test and a closing one after it. The
            // node's own pair is thus copied at depth 1, while both brackets of a deeper pair are
            // seen at depth 2 and dropped.
            if (c == u'(')
                ++depth;
            if (depth <= 1)
                top.append(c);
            if (c == u')')
                --depth;
        }
        return top;
    }
    // Builds the root node first and then its children into a recording handler. The handler is a
    // local, so the shape is read and the connection cleared before it goes out of scope;
    // otherwise the object would keep a pointer to a dead handler.
    static QString FullTree(TK_Kolvex& Object)
    {
        RecordingTreeViewHandler handler;
        Object.SetTreeViewUI_Handler(&handler);
        Object.TreeViewUI_AddRootClassNode();
        Object.TreeViewUI_CreateChildNodes();
        const QString shape = handler.Shape();
        Object.TreeViewUI_ClearConnection();
        return shape;
    }
};

TEST_F(SectionSceneTest, TheTypeTableDrivesTemplatesImagesAndNames)
{
    // Pins the size of the table, because the names below are matched to its rows by position. A
    // new row needs a name at the same place in the list.
    EXPECT_EQ(std::size(SectionSceneTypes), 13u);
    const QStringList names = {u"Borehole log"_s, u"Variable text"_s, u"Depth scale"_s, u"Data sequence"_s,
                               u"Special symbol"_s, u"Samples"_s, u"Groundwater"_s, u"Well design"_s,
                               u"Report"_s, u"Measurement value graphic"_s, u"Symbol"_s, u"Ground level"_s,
                               u"Distance ruler"_s};
    qsizetype row = 0;
    for (const TKSectionSceneType& type : SectionSceneTypes) {
        const TKOwned<TKClass_SectionScene> scene = TK_Kolvex::CreateRoot<TKClass_SectionScene>();
        scene->PrepareScene(type.Type);
        // The report has no template class here yet.
        const bool registered = type.TemplateClassID != 251;
        // Without a registered template class the scene falls back to no object, type 0 and image
        // index 1, instead of keeping the values of its table row.
        EXPECT_EQ(scene->GetSceneObject() != nullptr, registered) << int(type.Type);
        EXPECT_EQ(scene->SceneObjectType(), registered ? type.Type : 0) << int(type.Type);
        EXPECT_EQ(scene->ClassImageIndex(), registered ? type.ImageIndex : 1) << int(type.Type);
        // The name comes from the table row and not from the scene, so it is checked for the
        // unregistered row as well. The increment must run on each pass to keep names and rows in
        // step.
        EXPECT_EQ(MessageText(type.NameMessage), names[row++]);
    }
    const TKOwned<TKClass_SectionScene> none = TK_Kolvex::CreateRoot<TKClass_SectionScene>();
    // A type for which no template is made leaves the scene empty, so the values that follow are
    // the plain defaults of a scene.
    none->PrepareScene(KLOT_EText);
    EXPECT_EQ(none->GetSceneObject(), nullptr);
    EXPECT_EQ(none->UserWide(), -1);
    EXPECT_EQ(none->UserHeight(), 400);
    EXPECT_TRUE(none->Visible());
    EXPECT_EQ(none->SectionSceneYPosition(), ssyp_bottom);
    EXPECT_EQ(none->SceneObjectsType(), ssot_user);
}

TEST_F(SectionSceneTest, PrepareSceneSetsTheDefaultsOfItsRow)
{
    // Returns the owning pointer. The template pointers taken from a scene below point into it, so
    // each scene is held in a local for as long as its template is examined.
    const auto prepared = [](quint8 type) {
        TKOwned<TKClass_SectionScene> scene = TK_Kolvex::CreateRoot<TKClass_SectionScene>();
        scene->PrepareScene(type);
        return scene;
    };
    const TKOwned<TKClass_SectionScene> log = prepared(KLOT_EDinCol);
    const auto* logTemplate = ObjectAs<TKClass_Log>(log->GetSceneObject());
    EXPECT_FALSE(logTemplate->LogText()->LogTextOptions()->DrawDepth());
    EXPECT_FALSE(logTemplate->LogText()->LogTextOptions()->DrawData());
    EXPECT_FALSE(logTemplate->LogGraphic()->LogSpecialElements()->LogPlasticity()->DrawPlasticity());
    const TKOwned<TKClass_SectionScene> text = prepared(KLOT_ESCText);
    const auto* textTemplate = ObjectAs<TKClass_TextOut>(text->GetSceneObject());
    EXPECT_EQ(textTemplate->TextParams()->Text(), u"$LONGNAME$"_s);
    EXPECT_EQ(textTemplate->Font()->TextAlign(), 6);
    EXPECT_EQ(text->OffsetY(), -50);
    const TKOwned<TKClass_SectionScene> scale = prepared(KLOT_EMSkala);
    const auto* scaleTemplate = ObjectAs<TKClass_DepthScale>(scale->GetSceneObject());
    EXPECT_EQ(scaleTemplate->Graphic()->DrawType(), dsdt_rectangles);
    EXPECT_EQ(scaleTemplate->Axis()->Direction(), dsc_absolute);
    // This is the offset PrepareScene alone gives. The two default depth scales of a new section
    // have their own offsets, -400 and 200, in place of it.
    EXPECT_EQ(scale->OffsetX(), -300);
    const TKOwned<TKClass_SectionScene> chart = prepared(KLOT_EKGL);
    EXPECT_EQ(chart->UserWide(), 600);
    EXPECT_EQ(chart->UserHeight(), 500);
    const TKOwned<TKClass_SectionScene> symbol = prepared(KLOT_Symbol);
    EXPECT_EQ(ObjectAs<TKClass_SectionSymbol>(symbol->GetSceneObject())->SymbolDefinition()->SymbolDefs()->Index(), 69);
    EXPECT_EQ(symbol->UserWide(), 20);
    EXPECT_EQ(symbol->UserHeight(), 20);
    EXPECT_EQ(symbol->OffsetY(), -10);
    // The temporary scene lives until the end of the full expression, which is long enough here
    // because only a value is read from it.
    EXPECT_EQ(prepared(KLOT_PolyLine)->SceneObjectsType(), ssot_right);
    const TKOwned<TKClass_SectionScene> well = prepared(KLOT_EAusbau);
    EXPECT_EQ(well->OffsetX(), 0);
    EXPECT_EQ(well->UserWide(), -1);
    EXPECT_FALSE(text->RequiresObjectLink());
    EXPECT_TRUE(chart->RequiresObjectLink());
    // For a data sequence the answer depends on the parameter names of its series. The same series
    // is renamed between the checks, so the result has to follow the current name and must not be
    // remembered from an earlier call.
    const TKOwned<TKClass_SectionScene> sequence = prepared(KLOT_ESondi);
    EXPECT_FALSE(sequence->RequiresObjectLink()) << "a data sequence without a measurement series";
    TKClass_DataSeqSeries* series = ObjectAs<TKClass_DataSeq>(sequence->GetSceneObject())->Serien();
    auto* serie = ObjectAs<TKClass_DataSeqSerie>(series->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>()));
    serie->ParamDef()->SetParamName(u"SOLLWERT"_s);
    EXPECT_FALSE(sequence->RequiresObjectLink()) << "a data-sequence table of the object";
    // Only the name differs from the check before: "SOLLWERT" needs no object link, while this one
    // does.
    serie->ParamDef()->SetParamName(u"-:  PH"_s);
    EXPECT_TRUE(sequence->RequiresObjectLink()) << "measurements of the measuring point";
}

TEST_F(SectionSceneTest, TheView3DLayerOfATextSceneLabelsFromItsTextField)
{
    // One case: the scene type to prepare, and whether its layer is expected to carry the label
    // field.
    struct Row {
        quint8 Type;
        bool Labelled;
    };
    // A log, a depth scale and a scene without a template (type 0) get a plain layer.
    for (const Row row : {Row{KLOT_ESCText, true}, Row{KLOT_EDinCol, false}, Row{KLOT_EMSkala, false}, Row{0, false}}) {
        SCOPED_TRACE(row.Type);
        TKOwned<TKClass_SectionScene> scene = TK_Kolvex::CreateRoot<TKClass_SectionScene>();
        scene->PrepareScene(row.Type);
        EXPECT_EQ(scene->GISLayerPointer, nullptr) << "none before it is prepared";
        scene->PrepareView3DLayer();
        // The scene holds the layer through its interface. The cast reaches the in-memory class,
        // whose fields, label and marker can be inspected, and also proves that this class was
        // created.
        const auto* layer = dynamic_cast<const TKolvexMemoryVectorLayer3D*>(scene->GISLayerPointer.get());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->ShapeCount(), 0);
        // A text scene gets exactly one field, LabelText with width 250, and names it as the label
        // field. The other types get neither field nor label, and their marker size stays 0.
        if (row.Labelled) {
            ASSERT_EQ(layer->Fields().size(), 1u);
            EXPECT_EQ(layer->Fields()[0], (TKolvexMemoryVectorLayer3D::TField{u"LabelText"_s, 250}));
            EXPECT_EQ(layer->LabelField(), u"LabelText"_s);
            EXPECT_EQ(layer->MarkerSize(), 1);
            EXPECT_EQ(layer->MarkerColor(), QColor(Qt::white));
        } else {
            EXPECT_TRUE(layer->Fields().empty());
            EXPECT_TRUE(layer->LabelField().isEmpty());
            EXPECT_EQ(layer->MarkerSize(), 0);
        }
    }

    // Preparing again gives a new empty layer; a copy of the scene and the stored record hold none.
    Scenes()->Scene(1)->PrepareView3DLayer();
    // Used only before the second preparation below, which puts another layer into the scene's
    // pointer.
    IKolvexVectorLayer3D* first = Scenes()->Scene(1)->GISLayerPointer.get();
    // Gives the first layer a shape, so that the count of 0 further down proves a new layer and
    // not the old one handed back.
    first->CreatePointShape3D();
    // Written while the scene holds a layer with one shape. The record compared with it later is
    // written with an empty layer, so equal bytes show that the layer's content does not reach the
    // stored form.
    const QByteArray written = Record(*Section);
    Scenes()->Scene(1)->PrepareView3DLayer();
    const auto* second = dynamic_cast<const TKolvexMemoryVectorLayer3D*>(Scenes()->Scene(1)->GISLayerPointer.get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ShapeCount(), 0);
    EXPECT_EQ(second->FindField(u"LabelText"_s)->Width, 250);
    const TKOwned<TK_Kolvex> copy = Scenes()->Scene(1)->CreateCopy();
    EXPECT_EQ(ObjectAs<TKClass_SectionScene>(copy.get())->GISLayerPointer, nullptr);
    EXPECT_EQ(Hex(Record(*Section)), Hex(written));
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*Section);
    EXPECT_EQ(ObjectAs<TKClass_Section>(loaded.get())->Scenes()->Scene(1)->GISLayerPointer, nullptr);
}

TEST_F(SectionSceneTest, ANewSectionHasTheFourDefaultScenesOnce)
{
    ASSERT_NE(Scenes(), nullptr);
    ASSERT_EQ(Scenes()->Count(), 4);
    // Expected values of one default scene. The order of the rows is the order in the list, and
    // other tests rely on it when they take scene 0 as the log and scene 1 as the name.
    const struct {
        const char* Name;
        quint8 Type;
        qint16 OffsetX, OffsetY;
        TSectionSceneObjectsType Objects;
    } rows[] = {
        {"Borehole log", KLOT_EDinCol, 0, 0, ssot_user},
        {"Borehole name", KLOT_ESCText, 0, -50, ssot_user},
        {"Depth scale left", KLOT_EMSkala, -400, 0, ssot_left},
        {"Depth scale right", KLOT_EMSkala, 200, 0, ssot_right},
    };
    for (qsizetype i = 0; i < 4; ++i) {
        const TKClass_SectionScene* scene = Scenes()->Scene(i);
        EXPECT_EQ(scene->SceneName(), QString::fromLatin1(rows[i].Name)) << i;
        // Ids count from 1 while the list counts from 0, so in an untouched section scene i has
        // the id i + 1. The id written as text is also the scene's element name.
        EXPECT_EQ(scene->ID(), i + 1) << i;
        EXPECT_EQ(scene->SceneObjectType(), rows[i].Type) << i;
        EXPECT_EQ(scene->OffsetX(), rows[i].OffsetX) << i;
        EXPECT_EQ(scene->OffsetY(), rows[i].OffsetY) << i;
        EXPECT_EQ(scene->SceneObjectsType(), rows[i].Objects) << i;
        EXPECT_EQ(scene->SceneElementNameIdent(), QString::number(i + 1));
    }
    // Both depth scales have the same scene type. They differ in the side their ticks point to and
    // in the objects they apply to.
    for (qsizetype i : {2, 3}) {
        const auto* scale = ObjectAs<TKClass_DepthScale>(Scenes()->Scene(i)->GetSceneObject());
        EXPECT_EQ(scale->Text()->TickOrientation(), i == 2 ? dsto_left : dsto_right);
        EXPECT_TRUE(scale->Axis()->CrossSectionHeight());
        EXPECT_TRUE(scale->Axis()->UserRange());
    }
    // On a list that is already filled the check must add nothing, so calling it repeatedly is
    // harmless.
    Scenes()->CheckDefaultScenes();
    EXPECT_EQ(Scenes()->Count(), 4);
    // Leaves three scenes before the round trip. If loading ran the default check, the missing log
    // scene would come back and the count would be 4.
    Scenes()->FreeCollectionItem(Scenes()->Scene(0));
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*Section);
    EXPECT_EQ(ObjectAs<TKClass_Section>(loaded.get())->Scenes()->Count(), 3) << "a loaded list is not filled up";
    // The 3D variant does not merely add what is missing: a list of three scenes becomes one of
    // two, with the borehole name second.
    Scenes()->CheckDefaultScenesView3D();
    ASSERT_EQ(Scenes()->Count(), 2);
    EXPECT_EQ(Scenes()->Scene(1)->SceneName(), u"Borehole name"_s);
}

TEST_F(SectionSceneTest, ScenesTakeTheFirstFreeIdAndTheObjectsFollow)
{
    TKClass_SectionObject* a = AddObject(u"P"_s, 1, 0, 0);
    TKClass_SectionObject* b = AddObject(u"P"_s, 2, 0, 0);
    // Gives the objects the ids of all scenes the section has at this moment, here 1 to 4.
    Section->SetFullSceneUsing();
    EXPECT_EQ(Ids(*a), u"1,2,3,4"_s);
    // PositionNeed creates the entry for scene 2 if there is none, so that deleting the scene has
    // a stored position to remove.
    b->ScenePositions()->PositionNeed(2)->SetOffsetX(9);
    TKClass_SectionScene* second = Scenes()->FindSceneByID(2);
    // Follows the path of a user's delete: first the permission, then the freeing. After both, the
    // id and the position of the scene are gone from the objects, and the pointer to the scene
    // must not be used any more.
    EXPECT_TRUE(Scenes()->BeforeUserDeleteCollectionItem(second));
    Scenes()->FreeCollectionItem(second);
    EXPECT_EQ(Ids(*b), u"1,3,4"_s);
    EXPECT_EQ(b->ScenePositions()->FindPosition(2), nullptr);
    // The lowest gap is taken, not the highest id plus one: with 1, 3 and 4 in use the answer is
    // 2.
    EXPECT_EQ(Scenes()->GetFreeSceneID(), 2);
    TKClass_SectionScene* added = Scenes()->AddScene(u"Samples"_s, KLOT_EProben);
    EXPECT_EQ(added->ID(), 2);
    // The new id is appended to the objects' lists, so 2 now follows 4. The order in the list is
    // the order of adding.
    EXPECT_EQ(Ids(*a), u"1,3,4,2"_s);
    EXPECT_EQ(Ids(*b), u"1,3,4,2"_s);
    EXPECT_EQ(Scenes()->GetFreeSceneID(), 5);

    // Outside a section a scene keeps its id.
    const TKOwned<TKClass_SectionScenes> loose = TK_Kolvex::CreateRoot<TKClass_SectionScenes>();
    // The first-free rule needs the owning section. In a list on its own the new scene stays at id
    // 0.
    EXPECT_EQ(loose->AddScene(u"x"_s, KLOT_EProben)->ID(), 0);

    // Ids of deleted scenes are dropped with their positions; the section's own remain.
    a->SceneIDs()->AddID(40);
    // Asks for the same unknown id again. However often it was entered, none may be left after the
    // cleanup.
    a->SceneIDs()->AddID(40);
    a->ScenePositions()->PositionNeed(40);
    // The counterpart to position 40: scene 3 still exists, so its position has to survive the
    // cleanup.
    a->ScenePositions()->PositionNeed(3);
    Section->RemoveUselessSceneIDs();
    EXPECT_EQ(Ids(*a), u"1,3,4,2"_s);
    EXPECT_EQ(a->ScenePositions()->FindPosition(40), nullptr);
    EXPECT_NE(a->ScenePositions()->FindPosition(3), nullptr);
}

// With ids 1 to 50 used a 51st scene is refused with a message; nothing changes.
TEST_F(SectionSceneTest, AFiftyFirstSceneIsRefused)
{
    // Added when the four default scenes already exist and without SetFullSceneUsing, so the
    // object collects only the ids of scenes added later: 50 - 4 = 46.
    TKClass_SectionObject* object = AddObject(u"P"_s, 1, 0, 0);
    TKRecordingInteraction interaction;
    // Sends messages to the recorder for the rest of the test, so that the notices can be counted.
    const TKInteractionGuard guard(interaction);
    // The assertion ends the test as soon as an add fails. A check that carries on would leave the
    // count below 50 and the loop would never end.
    while (Scenes()->Count() < 50)
        ASSERT_NE(Scenes()->AddScene(u"s"_s, KLOT_EProben), nullptr);
    // -1 means that no id is free. Asking for the id is silent; a notice appears only when an add
    // is refused, which is why the list of notices is still empty on the next line.
    EXPECT_EQ(Scenes()->GetFreeSceneID(), -1);
    EXPECT_TRUE(interaction.Notices.isEmpty());
    const QString before = Ids(*object);
    EXPECT_EQ(object->SceneIDs()->Count(), 46) << "ids 5 to 50";
    // AddScene refuses with a null pointer and the check made before a user's add refuses with
    // false. Together they leave two notices, while the scene count and the object's ids stay as
    // they were.
    EXPECT_EQ(Scenes()->AddScene(u"one more"_s, KLOT_EProben), nullptr);
    EXPECT_FALSE(Scenes()->BeforeUserAddCollectionItem());
    EXPECT_EQ(Scenes()->Count(), 50);
    EXPECT_EQ(Ids(*object), before);
    ASSERT_EQ(interaction.Notices.size(), 2);
    EXPECT_EQ(interaction.Notices[0].Msg, u"A cross section holds at most 50 scenes. Delete a scene before you add another one."_s);
    EXPECT_EQ(interaction.Notices[0].Caption, u"Cross-section scenarios"_s);
}

TEST_F(SectionSceneTest, OnlyATemplateOfTheSameClassIsPasted)
{
    TKClass_SectionScene* log = Scenes()->Scene(0);
    TKClass_SectionScene* text = Scenes()->Scene(1);
    TTK_ClipboardInfo info;
    // The text scene is asked about a log in the clipboard. The classes differ, so it offers no
    // clipboard action.
    text->GetClipboardInfo(ClassOf<TKClass_Log>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    log->GetClipboardInfo(ClassOf<TKClass_Log>(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(tclpo_PasteClass));
    EXPECT_EQ(info.ClassChangeMsg, 203);
    EXPECT_EQ(info.ItemClassName, u"Cross section scene"_s);
    const TKOwned<TKClass_Log> pasted = TK_Kolvex::CreateRoot<TKClass_Log>();
    // A prepared log scene does not draw the depth, so this option makes the pasted template
    // distinguishable from the one already there.
    pasted->LogText()->LogTextOptions()->SetDrawDepth(true);
    // The paste is run although it was not offered. The scene has to check the class itself and
    // keep its text template.
    text->ExecutePasteFromClipboard(pasted.get(), tclpo_PasteClass);
    EXPECT_EQ(text->SceneObjectType(), KLOT_ESCText);
    log->ExecutePasteFromClipboard(pasted.get(), tclpo_PasteClass);
    EXPECT_TRUE(ObjectAs<TKClass_Log>(log->GetSceneObject())->LogText()->LogTextOptions()->DrawDepth());
    // The info still holds the paste option from the log scene, so an empty result also shows that
    // the call clears what it is given.
    Scenes()->GetClipboardInfo(ClassOf<TKClass_SectionScenes>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
}

TEST_F(SectionSceneTest, TheTreeShowsTheTemplateAndTheObjectsNode)
{
    // The objects type is set after adding, because preparing a scene sets its own default, such
    // as ssot_right for the ground level.
    const auto scene = [this](quint8 type, TSectionSceneObjectsType objects) {
        TKClass_SectionScene* added = Scenes()->AddScene(u"S"_s, type);
        added->SetSceneObjectsType(objects);
        return added;
    };
    TKClass_SectionScene* text = scene(KLOT_ESCText, ssot_user);
    const auto* textTemplate = ObjectAs<TKClass_TextOut>(text->GetSceneObject());
    // The template gets no node of its own: its parts hang directly below the scene. The objects
    // node follows them here because this scene uses ssot_user; the scenes for the left or right
    // object below have none.
    EXPECT_EQ(Tree(*text), u"S(%1 %2 %3 Objects to display)"_s.arg(textTemplate->TextParams()->UserClassName(),
                                                                      textTemplate->Font()->UserClassName(),
                                                                      textTemplate->TextFrame()->UserClassName()));
    EXPECT_EQ(textTemplate->TextParams()->HelpClassID(), 2267);
    EXPECT_EQ(textTemplate->Font()->HelpClassID(), 2268);
    TKClass_SectionScene* level = scene(KLOT_PolyLine, ssot_right);
    const auto* levelTemplate = ObjectAs<TKClass_SectionGroundLevel>(level->GetSceneObject());
    EXPECT_EQ(Tree(*level), u"S(%1 %2)"_s.arg(levelTemplate->GetLineStyle()->UserClassName(),
                                               levelTemplate->GroundLevelCurve()->UserClassName()));
    // Which chart kinds show a node for their series. The kind decides this, not whether the
    // template holds a series object.
    const struct {
        TCTO_DiagrammTyp Kind;
        bool Series;
    } charts[] = {{kdtRose, false}, {kdtXY, true}, {kdtTimeLine, true}, {kdtSingleCharts, false}};
    for (const auto& row : charts) {
        TKClass_SectionScene* chart = scene(KLOT_EKGL, ssot_left);
        auto* chartTemplate = ObjectAs<TKClass_KDChartParams>(chart->GetSceneObject());
        chartTemplate->KDChart()->SetPVByte(TKClass_KDChart::PropChartType, row.Kind);
        // The time line keeps its series in a different member from the other kinds, so the
        // expected node has to be picked by kind.
        const TK_Kolvex* series = row.Kind == kdtTimeLine
                                      ? static_cast<TK_Kolvex*>(chartTemplate->GetObjectAs<TK_Kolvex>(TKClass_KDChartParams::ObjTimeLineDrawSeries))
                                      : chartTemplate->GetObjectAs<TK_Kolvex>(TKClass_KDChartParams::ObjDrawSeries);
        const QString shape = Tree(*chart);
        const QString expected =
            row.Series ? u"S(%1 %2 %3)"_s.arg(chartTemplate->KDChart()->UserClassName(), series->UserClassName(),
                                              chartTemplate->GetObjectAs<TK_Kolvex>(TKClass_KDChartParams::ObjChartDesign)->UserClassName())
                       : u"S(%1 %2)"_s.arg(chartTemplate->KDChart()->UserClassName(),
                                            chartTemplate->GetObjectAs<TK_Kolvex>(TKClass_KDChartParams::ObjChartDesign)->UserClassName());
        EXPECT_EQ(shape, expected) << int(row.Kind);
    }
    // Without a template there is nothing below the scene, not even the objects node, and the
    // shape is the bare name.
    const TKOwned<TKClass_SectionScene> empty = TK_Kolvex::CreateRoot<TKClass_SectionScene>();
    empty->SetSceneName(u"E"_s);
    EXPECT_EQ(Tree(*empty), u"E"_s);
}

TEST_F(SectionSceneTest, OldSceneListsConvertTheirKnownKinds)
{
    TKLO_SScenen old;
    old.SceneList = TKOwned<TColl>(new TColl());
    // The types 99 and 14 have no counterpart and are skipped without an error. They stand between
    // and after the known ones, so a skipped record must not stop the conversion of those that
    // follow.
    const struct {
        quint8 OldType;
        const char* Name;
    } records[] = {{29, "Log"}, {99, "unknown"}, {34, "Name"}, {36, "Sequence"}, {31, "Scale"}, {14, "new kind"}};
    for (const auto& record : records) {
        auto* scene = new TKLO_SScene();
        scene->ScType = TKL_OType(record.OldType);
        scene->ScName = QString::fromLatin1(record.Name);
        // These values differ from what preparing a scene sets, for example the -50 of a text
        // scene, so they show that the old record's values win over the defaults.
        scene->UsrWide = 250;
        scene->OffX = -12;
        scene->OffY = 34;
        old.SceneList->Insert(scene);
    }
    // Replaces the default scenes rather than adding to them. The count is 4 before and after, so
    // it is the names that prove the exchange.
    Scenes()->CONV3TO5(old);
    const struct {
        const char* Name;
        quint8 Type;
    } expected[] = {{"Log", KLOT_EDinCol}, {"Name", KLOT_ESCText}, {"Sequence", KLOT_ESondi}, {"Scale", KLOT_EMSkala}};
    ASSERT_EQ(Scenes()->Count(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        const TKClass_SectionScene* scene = Scenes()->Scene(i);
        EXPECT_EQ(scene->SceneName(), QString::fromLatin1(expected[i].Name)) << i;
        EXPECT_EQ(scene->SceneObjectType(), expected[i].Type) << i;
        // Ids are given to the converted scenes only, so the skipped records leave no gaps.
        EXPECT_EQ(scene->ID(), i + 1) << i;
        EXPECT_EQ(scene->UserWide(), 250) << i;
        EXPECT_EQ(scene->OffsetX(), -12) << i;
        EXPECT_EQ(scene->OffsetY(), 34) << i;
    }
}

TEST_F(SectionSceneTest, SceneNamesOfElementsComeFromThePlacedObjectsLayer)
{
    TKClass_SectionObject* object = AddObject(u"P"_s, 1, 0, 0, spt_direct);
    // The lookup goes from the layer to the object and from there to the scene id. This object is
    // placed directly; the next one gets a layer but no placement.
    object->SetGraphicLayerID(6);
    AddObject(u"P"_s, 2, 0, 0)->SetGraphicLayerID(7);
    QString name = u"old"_s;
    EXPECT_TRUE(Section->FindSectionSceneName(6, 3, name));
    EXPECT_EQ(name, u"Depth scale left"_s);
    // The site plan model has to give the same answer for the same section, here for scene 2.
    EXPECT_TRUE(SectionSitePlanModel().FindSectionSceneName(Section, 6, 2, name));
    EXPECT_EQ(name, u"Borehole name"_s);
    EXPECT_FALSE(Section->FindSectionSceneName(7, 3, name)) << "the object on layer 7 is not placed";
    // A failed lookup clears the output instead of leaving the name found before, so callers
    // cannot take an old name for a result.
    EXPECT_TRUE(name.isEmpty());
    // The layer is right but the section has no scene 9. In the next check it is the other way
    // round: scene 1 exists, but no object lies on layer 5.
    EXPECT_FALSE(Section->FindSectionSceneName(6, 9, name));
    EXPECT_FALSE(Section->FindSectionSceneName(5, 1, name));
}

TEST_F(SectionSceneTest, ScenesRoundTripAndKeptListsLoadIntoThem)
{
    // Changes one property in each of several scenes, so that a value lost or mixed up between
    // scenes shows after loading.
    Scenes()->Scene(1)->SetVisible(false);
    Scenes()->Scene(2)->SetUserHeight(123);
    Scenes()->AddScene(u"Symbol"_s, KLOT_Symbol)->SetSectionSceneYPosition(ssyp_top);
    Scenes()->AddScene(u"Level"_s, KLOT_PolyLine);
    // Inside the section, as a graphic stores them (a list on its own is a scenario file).
    const QByteArray written = Record(*Section);
    const TKOwned<TK_Kolvex> copy = RoundTrip(*Section);
    auto* scenes = ObjectAs<TKClass_Section>(copy.get())->Scenes();
    ASSERT_EQ(scenes->Count(), 6);
    EXPECT_FALSE(scenes->Scene(1)->Visible());
    EXPECT_EQ(scenes->Scene(2)->UserHeight(), 123);
    EXPECT_EQ(scenes->Scene(4)->SectionSceneYPosition(), ssyp_top);
    EXPECT_EQ(scenes->Scene(4)->SceneObjectType(), KLOT_Symbol);
    EXPECT_EQ(scenes->Scene(5)->ID(), 6);
    EXPECT_NE(scenes->Scene(0)->SectionSceneObjects, nullptr);
    // The first two bytes are left out of this comparison, while the record that went through the
    // kept form is compared in full below.
    EXPECT_EQ(Hex(Record(*copy).mid(2)), Hex(written.mid(2)));
    // With the last argument true the record loads as a kept object instead of a section. Writing
    // that object and loading it with false must give back the real section, byte for byte the
    // same when written again.
    const TKOwned<TK_Kolvex> kept = FromRecord(written, nullptr, true);
    ASSERT_NE(ObjectAs<TK_KolvexKept>(kept.get()), nullptr);
    const TKOwned<TK_Kolvex> real = FromRecord(Record(*kept), nullptr, false);
    EXPECT_EQ(ObjectAs<TKClass_Section>(real.get())->Scenes()->Count(), 6);
    EXPECT_EQ(Hex(Record(*real)), Hex(written));
}

} // namespace
} // namespace TK_SectionScene_test
