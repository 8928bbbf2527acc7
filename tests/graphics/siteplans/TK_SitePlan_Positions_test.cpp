// A site plan's generated elements in place: labels that find no room and get it back, map
// frames below the object elements, moving and duplicating the plan, the legend items of a
// linked legend, the layout overview's answers and the tool map.
#include "graphics/siteplans/TK_SitePlan.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawGraphicLegend.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicLegend.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"
#include "core/util/KolvexInteraction.h"
#include "core/messages/MessageText.h"
#include "core/collections/TK_Coll.h"
#include "graphics/siteplans/TK_Siteplans.h"
#include "projects/KolvexObjectStart.h"
#include "tables/TK_SystemStructures.h"
#include "tests/graphics/siteplans/SitePlans_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace TK_SitePlan_Positions_test {
namespace {

using Qt::StringLiterals::operator""_s;

// Works on a site plan whose objects are put in directly and not read from a database, and checks
// where its generated elements lie and when they are removed, moved or rebuilt. AddObject enters a
// borehole with its test object, StartPlan sets limits and paper position and starts the plan, and
// the tests then change parameters and call the matching check or drawing method. Results are read
// from the graphic's element list, its changed mark and the calls recorded by Sink. World
// coordinates are in metres, paper positions in tenths of a millimetre. A last test without a plan
// covers the mapping of interface checks to change flags.
class SitePlanPositionsTest : public SitePlansFixture {
protected:
    void SetUp() override
    {
        SitePlansFixture::SetUp();
        // The class may already be registered when SetUp runs, for example by an earlier test in
        // the same process.
        if (!KolvexClassRegistered(u"TKClass_KolvexObject"_s))
            RegisterKolvexObjectClasses();
        RegisterTestClassDataClasses();
        // Structures, palettes and sign registry are created before the graphic, and TearDown
        // frees them in reverse order after it.
        CreateSystemStructures();
        CreateGraphicsPalettes();
        try {
            InitSignRegistry(QString());
        } catch (const std::exception&) {
            // No system folder: the registry keeps its built-in library.
        }
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Graphic->SetMsgWinHandle(&Sink);
        Plan = ObjectAs<TKClass_SitePlan>(Graphic->GetMasterSitePlan());
        ASSERT_NE(Plan, nullptr);
        Params = Plan->SitePlanParams();
        // Without rounding and automatic layout the limits and paper positions stay as the tests
        // set them, so the expected numbers can be worked out by hand.
        Params->SetRoundCorners(false);
        Params->SetAutoPageLayout(false);
    }
    void TearDown() override
    {
        // Graphic is released while the registry, palettes and structures still exist. Plan and
        // Params are not valid after this.
        Graphic.reset();
        FreeSignRegistry();
        FreeGraphicsPalettes();
        FreeSystemStructures();
        SitePlansFixture::TearDown();
    }
    // HandleObjectsChange at the end sorts the plan by descending x, so an index may stand for
    // another object after the next call: with x 1000 added first and x 2000 second, the first one
    // moves to index 1. The returned pointer still names the same object.
    TKClass_SitePlanObject* AddObject(qint16 LocationID, double X, double Y)
    {
        TKClass_SitePlanObjects* objects = Plan->SitePlanObjects();
        auto* object =
            ObjectAs<TKClass_SitePlanObject>(objects->AddClassToCollection(ClassOf<TKClass_SitePlanObject>()));
        object->SetProjectID(u"AB1234"_s);
        object->SetLocationID(LocationID);
        object->SetWorldX(X);
        object->SetWorldY(Y);
        // World and plan coordinates are set alike, so tests can compute paper positions from the
        // values they pass in.
        object->SetPlanX(X);
        object->SetPlanY(Y);
        object->SetLongName(u"Borehole %1"_s.arg(LocationID));
        // The object counts as loaded from the start, so the plan does not need a database to
        // label it.
        object->KolvexObject = NewTestObject();
        object->KolvexObject->GetParams()->SetLOCID(LocationID);
        object->KolvexObject->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole %1"_s.arg(LocationID), true, false);
        objects->HandleObjectsChange();
        return object;
    }
    // Two objects 1 km apart at 1:25000 on a plan of 2 x 2 km, started.
    void StartPlan()
    {
        AddObject(1, 1000.0, 1000.0);
        AddObject(2, 2000.0, 2000.0);
        // A frame of 2000 m each way. The scale is not set here; the expected positions rest on
        // the plan's own 1:25000.
        Params->SetLimits(500.0, 2500.0, 500.0, 2500.0);
        Params->SetPaperX(100);
        Params->SetPaperY(100);
        Plan->SitePlanStartStop();
        // This ASSERT ends only the helper, not the calling test. A test that must not go on has
        // to ask HasFatalFailure.
        ASSERT_TRUE(Plan->WorkStarted);
    }
    TKClass_GraphicObjects* Elements() const { return Graphic->GetGraphicObjects(); }
    // Scene 0 draws the map frame and scene 1 the symbols; the layer of scene 3 is empty when a
    // label finds no room.
    TKClass_SitePlanScene* Scene(qsizetype Index) const { return Plan->SitePlanScenes()->Scene(Index); }
    // The indexes come in ascending order, so last() is the topmost position of the layer in the
    // element list. They go stale as soon as elements are added or removed.
    QList<qsizetype> IndexesOnLayer(qint32 Layer) const
    {
        QList<qsizetype> list;
        for (qsizetype i = 0; i < Elements()->Count(); ++i)
            if (Elements()->Element(i)->Basic()->Layer() == Layer)
                list << i;
        return list;
    }
    // "symbols texts lines" of the object's elements.
    static QString Kinds(const TKClass_SitePlanObject& Object)
    {
        // Each element counts for the class ObjectAs finds it to be: "1 0 0" is a symbol alone, "1
        // 1 1" a symbol with label and tag line. Elements of other classes are not counted.
        int symbols = 0, texts = 0, lines = 0;
        for (TK_Kolvex* item : Object.GraphicObjects) {
            symbols += ObjectAs<TKClass_DrawSymbol>(item) ? 1 : 0;
            texts += ObjectAs<TKClass_DrawText>(item) ? 1 : 0;
            lines += ObjectAs<TKClass_DrawLine>(item) ? 1 : 0;
        }
        return u"%1 %2 %3"_s.arg(symbols).arg(texts).arg(lines);
    }

    // Declared before Graphic and so destroyed after it, because Graphic is given its address.
    RecordingGraphicSink Sink;
    TKOwned<TKClass_Graphic> Graphic;
    // Plan and Params are borrowed from Graphic and not freed here.
    TKClass_SitePlan* Plan = nullptr;
    TKClass_SitePlanParams* Params = nullptr;
};

TEST_F(SitePlanPositionsTest, StartedPlanPlacesLabelsAndTagLines)
{
    StartPlan();
    // Sorted by descending x: index 0 is location 2 at x 2000, index 1 is location 1 at x 1000.
    const TKClass_SitePlanObjects* objects = Plan->SitePlanObjects();
    // 2000 m at 1:25000 is 800 tenths of a millimetre.
    EXPECT_EQ(Plan->PlanLCMM, 800);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_SitePlanObject* object = objects->Object(i);
        SCOPED_TRACE(object->LocationID());
        EXPECT_EQ(Kinds(*object), u"1 1 1"_s);
        EXPECT_TRUE(object->TextPosCalculated);
        for (TK_Kolvex* item : object->GraphicObjects) {
            const TKClass_GraphicBasic* basic = ObjectAs<TKClass_GraphicElementar>(item)->Basic();
            if (ObjectAs<TKClass_DrawSymbol>(item)) {
                auto* symbol = ObjectAs<TKClass_DrawSymbol>(item);
                // The symbol's position includes an offset of its scene, while FinalPapX is the
                // bare point of the object, so the two differ by that offset.
                EXPECT_EQ(basic->XPos(), symbol->SitePlanSceneOffsetX + object->FinalPapX);
                // The real position kept in the element is the plan coordinate times 100: 1000 m
                // gives 100000.
                EXPECT_EQ(basic->RXPos(), object->PlanX() * 100.0);
            }
            if (ObjectAs<TKClass_DrawLine>(item)) {
                // The tag line ends at the symbol's centre (the default).
                EXPECT_EQ(basic->XPos() + basic->XWide(), object->FinalPapX);
                EXPECT_EQ(basic->YPos() + basic->YWide(), object->FinalPapY);
            }
        }
    }
    // The object at x 1000 lies 500 m right of the frame's edge: 200 on paper from x 100.
    EXPECT_EQ(objects->Object(1)->FinalPapX, 300);
    // A start does not mark the graphic changed; it is redrawn.
    EXPECT_FALSE(Graphic->IsBadGraph);
    // Tells that the redraw was requested, which the changed mark does not show.
    EXPECT_TRUE(Sink.Calls.contains(u"post 16 1"_s));
}

TEST_F(SitePlanPositionsTest, LabelWithoutRoomIsRemovedAndComesBackAfterAScaleChange)
{
    // A plan 20 tenths of a millimetre wide holds no label inside its limits.
    AddObject(1, 1000.0, 1000.0);
    // 20 m at 1:10000 are 2 mm, or 20 tenths, too little for any label.
    Params->SetLimits(990.0, 1010.0, 990.0, 1010.0);
    Params->SetScale(10000.0);
    Plan->CheckSitePlanLayers(nullptr);
    // Runs after the layer check, since the elements are placed on the layers of the scenes.
    Plan->CheckSitePlanObjects(sitecfl_SitePlanStart);
    TKClass_SitePlanObject* object = Plan->SitePlanObjects()->Object(0);
    // The tag line goes together with the label; the symbol stays in any case.
    EXPECT_EQ(Kinds(*object), u"1 0 0"_s);
    // The flag records that elements were left out, and it has to be false again once they are
    // back.
    EXPECT_TRUE(object->HasRemovedGraphicElements);
    EXPECT_TRUE(IndexesOnLayer(Scene(3)->Layer()).isEmpty());

    // A larger scale makes room: label and tag line are back.
    Params->SetScale(200.0);
    // At 1:200 the same 20 m are 100 mm on paper, so the label fits.
    Plan->CheckSitePlanObjects(sitecfl_ScaleChanged);
    EXPECT_EQ(Kinds(*object), u"1 1 1"_s);
    EXPECT_FALSE(object->HasRemovedGraphicElements);
    // Unlike a start, a change of scale marks the graphic as changed.
    EXPECT_TRUE(Graphic->IsBadGraph);

    // Overlapping allowed: the label stays where no room is.
    Params->SetScale(10000.0);
    Params->SetLabelsOverlap(true);
    // Back at the scale that removed the label before; only the overlap setting differs from the
    // first case.
    Plan->CheckSitePlanObjects(sitecfl_ScaleChanged);
    EXPECT_EQ(Kinds(*object), u"1 1 1"_s);
}

TEST_F(SitePlanPositionsTest, TheSitePlansCollectionListsTheMasterFirstAndAsksBeforeDeletingAPlanWithObjects)
{
    auto* plans = ObjectAs<TKClass_Siteplans>(Graphic->GetSubSiteplans());
    ASSERT_NE(plans, nullptr);
    auto* second = ObjectAs<TKClass_SitePlan>(plans->AddClassToCollection(ClassOf<TKClass_SitePlan>()));
    auto* third = ObjectAs<TKClass_SitePlan>(plans->AddClassToCollection(ClassOf<TKClass_SitePlan>()));
    TKOwned<TColl> listed(new TColl);
    // The master plan is not an entry of this collection. The listing puts it in front, so two
    // added plans give three entries.
    plans->ListViewUI_AddClasses(listed.get());
    ASSERT_EQ(listed->Count(), 3);
    EXPECT_EQ(listed->At(0), Plan);
    EXPECT_EQ(listed->At(1), second);
    EXPECT_EQ(listed->At(2), third);
    // The listing also numbers the plans, from 1 in the order shown.
    EXPECT_EQ(Plan->SortID, 1);
    EXPECT_EQ(second->SortID, 2);
    EXPECT_EQ(third->SortID, 3);
    // The plans are used again further down, so the list must let go of them without freeing them.
    listed->DeleteAll();
    // This collection holds a plan too, but belongs to no graphic and therefore lists nothing.
    TKOwned<TKClass_Siteplans> loose = TK_Kolvex::CreateRoot<TKClass_Siteplans>();
    loose->AddClassToCollection(ClassOf<TKClass_SitePlan>());
    loose->ListViewUI_AddClasses(listed.get());
    EXPECT_EQ(listed->Count(), 0) << "outside a graphic";

    TKRecordingInteraction interaction;
    // The guard has to be a named object: it keeps the recording interaction in place to the end
    // of the scope, and a temporary would end at once.
    const TKInteractionGuard guard(interaction);
    // A plan without objects goes without asking.
    EXPECT_TRUE(plans->BeforeUserDeleteCollectionItem(third));
    EXPECT_TRUE(interaction.Questions.isEmpty());
    // The started master plan asks, No by default, and keeps its elements on No.
    StartPlan();
    // A failed ASSERT in StartPlan returns only from there, and the checks below need a started
    // plan.
    if (HasFatalFailure())
        return;
    const qsizetype elements = Elements()->Count();
    ASSERT_GT(elements, 0);
    // No answer is queued, so the refusal comes from the default button, which is checked below.
    EXPECT_FALSE(plans->BeforeUserDeleteCollectionItem(Plan));
    ASSERT_EQ(interaction.Questions.size(), 1);
    const auto& question = interaction.Questions[0];
    EXPECT_EQ(question.Caption, MessageText(1732));
    EXPECT_EQ(question.Msg, MessageText(4572) + u"\n"_s + MessageText(4573) + u"\n\n"_s + MessageText(4574));
    EXPECT_EQ(question.DefaultButton, mbNo);
    EXPECT_EQ(Elements()->Count(), elements);
    // Queued for the next question, so the same call now gets a Yes.
    interaction.QueueAnswer(mrYes);
    EXPECT_TRUE(plans->BeforeUserDeleteCollectionItem(Plan));
    // Only a decrease is asked for, since elements that the plan did not generate may stay.
    EXPECT_LT(Elements()->Count(), elements) << "the generated elements are removed";
}

TEST_F(SitePlanPositionsTest, MapFramesAreRebuiltBelowTheObjectElements)
{
    StartPlan();
    const qint32 frameLayer = Scene(0)->Layer();
    // The state to compare with: the rebuild has to give the same number of frame elements,
    // neither doubled nor with foreign ones left.
    const QList<qsizetype> frame = IndexesOnLayer(frameLayer);
    ASSERT_FALSE(frame.isEmpty());
    // An element the user put on the frame layer goes with the rebuild.
    Elements()->AddLine(0, 0, 10, 10, quint8(frameLayer), nullptr);
    // The rebuild clears the whole frame layer, whoever put the elements there, and draws the
    // frame anew.
    Plan->DrawRahmenScenes();
    EXPECT_EQ(IndexesOnLayer(frameLayer).size(), frame.size());
    // Fetched again after the rebuild, because the old indexes no longer hold. Each object element
    // has to come later in the list than the last frame element, or the frame would be drawn over
    // it.
    const qsizetype lastFrame = IndexesOnLayer(frameLayer).last();
    for (qsizetype i = 1; i < 4; ++i)
        for (const qsizetype index : IndexesOnLayer(Scene(i)->Layer()))
            EXPECT_GT(index, lastFrame);
    // A hidden frame scene draws nothing.
    Scene(0)->SetVisible(false);
    // The old frame is removed even though nothing is drawn in its place.
    Plan->DrawRahmenScenes();
    EXPECT_TRUE(IndexesOnLayer(frameLayer).isEmpty());
}

TEST_F(SitePlanPositionsTest, MovingThePlanMovesItsElements)
{
    StartPlan();
    // Positions are kept in the order of the object's elements; the second loop relies on the move
    // leaving that order alone.
    QList<QPoint> before;
    const TKClass_SitePlanObjects* objects = Plan->SitePlanObjects();
    for (TK_Kolvex* item : objects->Object(0)->GraphicObjects) {
        const TKClass_GraphicBasic* basic = ObjectAs<TKClass_GraphicElementar>(item)->Basic();
        before << QPoint(basic->XPos(), basic->YPos());
    }
    // Cleared so that the redraw found below belongs to the move and not to the start.
    Sink.Calls.clear();
    // From the 100, 100 of StartPlan to 300, 150: every element of the object has to shift by 200
    // and 50.
    Plan->SetSitePlanPosition(300, 150);
    EXPECT_EQ(Params->PaperX(), 300);
    EXPECT_EQ(Params->PaperY(), 150);
    qsizetype i = 0;
    for (TK_Kolvex* item : objects->Object(0)->GraphicObjects) {
        const TKClass_GraphicBasic* basic = ObjectAs<TKClass_GraphicElementar>(item)->Basic();
        EXPECT_EQ(QPoint(basic->XPos(), basic->YPos()), before[i++] + QPoint(200, 50));
    }
    EXPECT_TRUE(Graphic->IsBadGraph);
    ASSERT_FALSE(Sink.Calls.isEmpty());
    EXPECT_EQ(Sink.Calls.last(), u"post 16 1"_s);
}

TEST_F(SitePlanPositionsTest, DuplicateLiesOneCentimetreRightAndDownAndIsStarted)
{
    Params->SetPaperX(100);
    Params->SetPaperY(100);
    // Called on the plan itself as if it were the new copy. One centimetre is 100 tenths, so 100
    // becomes 200 in both directions.
    Plan->AfterUserDuplicateCollectionItem();
    EXPECT_EQ(Params->PaperX(), 200);
    EXPECT_EQ(Params->PaperY(), 200);
    EXPECT_TRUE(Plan->WorkStarted);
    // The start has given the scene a layer; 0 would mean that it has none.
    EXPECT_NE(Scene(1)->Layer(), 0);
}

TEST_F(SitePlanPositionsTest, LinkedLegendGetsOneItemPerSymbol)
{
    // The legend below asks for "north" in lower case, so the match has to ignore case.
    Plan->SetName(u"North"_s);
    auto* legend = ObjectAs<TKClass_DrawGraphicLegend>(
        Elements()->AddClassToCollection(ClassOf<TKClass_DrawGraphicLegend>()));
    ASSERT_NE(legend, nullptr);
    legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(u"north"_s);
    const auto* symbol = ObjectAs<TKClass_SitePlanSymbol>(Scene(1)->SceneObject());
    ASSERT_NE(symbol, nullptr);
    // Descriptions and orders are both looked up by the symbol number written as text.
    const QString key = QString::number(symbol->SymbolType()->SymbolNumber());
    Scene(1)->SymbolLegendDescriptions.SetValues(key, u"Borehole"_s);
    Scene(1)->SymbolLegendOrders.SetValues(key, u"3"_s);
    // Comes after the legend and its texts are in place, because the start already builds the
    // legend items.
    StartPlan();
    const TKClass_LegendItems* items = Plan->LegendItems();
    ASSERT_EQ(items->Count(), 1);   // both objects share the fixed symbol
    EXPECT_EQ(items->Item(0)->Text(), u"Borehole"_s);
    EXPECT_EQ(items->Item(0)->DrawOrder, 3);
    // The legend element found them through the plan's name.
    ASSERT_NE(legend->RuntimeLegendItems(), nullptr);
    // The legend refers to the same single item, although two objects use the symbol.
    EXPECT_EQ(legend->RuntimeLegendItems()->Count(), 1);

    // No linked legend, no items.
    legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(u"south"_s);
    // Changing the option does not rebuild the items by itself. The call empties the existing
    // collection, so the pointer taken above still serves.
    Plan->BuildLegendItems();
    EXPECT_EQ(items->Count(), 0);
}

TEST_F(SitePlanPositionsTest, LayoutOverviewSetsScaleAndStartAndKeepsTheChangedMark)
{
    StartPlan();
    TKOwned<TKClass_QVC_SiteplanScale> setting = TK_Kolvex::CreateRoot<TKClass_QVC_SiteplanScale>();
    EXPECT_EQ(Plan->QView_IAmQVClassHandler(setting.get()), nullptr);   // no overview option
    Plan->SetUseInLayoutOverview(true);
    // With the option set the plan names itself as the handler of a scale setting; the next line
    // shows that it still declines objects of another class.
    EXPECT_EQ(Plan->QView_IAmQVClassHandler(setting.get()), Plan);
    EXPECT_EQ(Plan->QView_IAmQVClassHandler(Params), nullptr);

    // Fills the setting from the plan: its scale and the lower left corner of the final frame.
    ASSERT_TRUE(Plan->QView_PrepareConfigClass(setting.get()));
    EXPECT_EQ(setting->Scale(), 25000.0);
    EXPECT_EQ(setting->MinX(), Params->FinalMinR);
    EXPECT_EQ(setting->MinY(), Params->FinalMinH);

    // Both are reset, so that what follows shows the effect of the property change alone.
    Graphic->IsBadGraph = false;
    Sink.Calls.clear();
    // Code 246 takes over the start of the frame and sets the start mark.
    Plan->QView_DoPropChange(setting.get(), 246);
    EXPECT_TRUE(Params->QVStartSetting);
    // The plan was placed again (without the grid fit the limits give the frame once more).
    EXPECT_TRUE(Sink.Calls.contains(u"post 16 1"_s));
    // A change made through the overview places the plan again but must not mark the graphic as
    // changed.
    EXPECT_FALSE(Graphic->IsBadGraph);

    setting->SetScale(10000.0);
    // With code 0 the scale of the setting is taken over, and the scale mark shows that it comes
    // from the overview.
    Plan->QView_DoPropChange(setting.get(), 0);
    EXPECT_EQ(Params->Scale(), 10000.0);
    EXPECT_TRUE(Params->QVScaleSetting);
    EXPECT_FALSE(Graphic->IsBadGraph);
    // A scale of 0 is refused and changes nothing.
    setting->SetScale(0.0);
    Plan->QView_DoPropChange(setting.get(), 0);
    EXPECT_EQ(Params->Scale(), 10000.0);

    // Code 245 takes both overview marks back, and the frame starts at 500, the lower limit set in
    // StartPlan.
    Plan->QView_DoPropChange(setting.get(), 245);
    EXPECT_FALSE(Params->QVScaleSetting);
    EXPECT_FALSE(Params->QVStartSetting);
    EXPECT_EQ(Params->FinalMinR, 500.0);
    EXPECT_FALSE(Graphic->IsBadGraph);
}

TEST_F(SitePlanPositionsTest, ToolMapZoomStopsAt128AndAt1)
{
    struct Row {
        TSitePlanMapToolType Tool;
        qint32 From;
        qint32 To;
    };
    // ZoomIn doubles the factor up to 128. The other tools listed halve it in whole numbers, so 3
    // becomes 1, and it never falls below 1.
    const Row rows[] = {
        {TSitePlanMapToolType::ZoomIn, 64, 128},  {TSitePlanMapToolType::ZoomIn, 128, 128},
        {TSitePlanMapToolType::ZoomIn, 1, 2},     {TSitePlanMapToolType::ZoomOut, 1, 1},
        {TSitePlanMapToolType::Zeiger, 3, 1},     {TSitePlanMapToolType::Pan, 8, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.From);
        Plan->MapScaleFactor = row.From;
        // The first number is the scroll position, the second its upper limit. 32000 is wide
        // enough to stay out of the way here.
        TKSitePlanMapScroll vertical{0, 32000};
        TKSitePlanMapScroll horizontal{0, 32000};
        Plan->MapZoom(row.Tool, QPoint(10, 10), vertical, horizontal);
        EXPECT_EQ(Plan->MapScaleFactor, row.To);
    }
    // The clicked point stays under the mouse, within the scroll range.
    Plan->MapScaleFactor = 2;
    TKSitePlanMapScroll vertical{50, 32000};
    // The limit of 120 lies below the computed 130 on purpose, to show the clamping.
    TKSitePlanMapScroll horizontal{100, 120};
    // The click is divided by the old factor 2 and multiplied by the new factor 4. Its y goes to
    // the vertical scroll and its x to the horizontal one.
    Plan->MapZoom(TSitePlanMapToolType::ZoomIn, QPoint(30, 20), vertical, horizontal);
    EXPECT_EQ(vertical.Position, 70);     // 4 * (20 / 2) + 50 - 20
    EXPECT_EQ(horizontal.Position, 120);  // 4 * 15 + 100 - 30 = 130, clamped
}

TEST_F(SitePlanPositionsTest, ToolMapDrawsExtentFrameAndObjects)
{
    AddObject(1, 1000.0, 1000.0);
    AddObject(2, 2000.0, 3000.0);
    Params->SetLimits(0.0, 4000.0, 0.0, 4000.0);
    // Works out the final frame from the new limits before anything is drawn.
    Params->FrameChanged();
    // The image starts blue, so a white background can come only from ClearMap. The frame is drawn
    // before the objects and sets the map scale.
    const auto draw = [&](QImage& image, qsizetype focused) {
        image.fill(Qt::blue);
        QPainter painter(&image);
        // Without smoothing, lines have their pure colour and single pixels can be compared
        // exactly.
        painter.setRenderHint(QPainter::Antialiasing, false);
        Plan->ClearMap(painter);
        Plan->DrawMapFrame(0, 0, painter);
        Plan->DrawMapObjects(0, 0, painter, focused);
    };
    // Names are switched off so that no text covers the pixels examined below.
    Plan->PrevShowNames = false;
    QImage image(240, 240, QImage::Format_RGB32);
    draw(image, 1);
    // Margin 200 on each side: 4400 m over 200 pixels.
    EXPECT_DOUBLE_EQ(Plan->MapScreenScale, 22.0);
    // Index 0 is the object at x 2000, y 3000, and index 1 the one at x 1000, y 1000, because the
    // objects are sorted by descending x.
    const TKClass_SitePlanObjects* objects = Plan->SitePlanObjects();
    // North up: the object at y 3000 lies higher on the map.
    EXPECT_EQ(objects->Object(0)->MapPapX, 100);   // (2000 + 200) / 22
    EXPECT_EQ(objects->Object(0)->MapPapY, 55);    // (4200 - 3000) / 22 = 54.55
    EXPECT_LT(objects->Object(0)->MapPapY, objects->Object(1)->MapPapY);
    // The final frame red, the objects' extent black, the focused object (index 1) red.
    const QPoint frameCorner(qRound(200.0 / 22.0), qRound(200.0 / 22.0));
    EXPECT_EQ(image.pixelColor(frameCorner.x(), 120), QColor(Qt::red));
    // The left edge of the objects' extent runs through the object at x 1000, (1000 + 200) / 22 =
    // 54.5, from about y 55 down to 145, so row 120 meets it between the two objects.
    EXPECT_EQ(image.pixelColor(objects->Object(1)->MapPapX, 120), QColor(Qt::black));
    const QPoint focused(objects->Object(1)->MapPapX, objects->Object(1)->MapPapY);
    // Three pixels beside the centre still belong to the drawn mark of the object.
    EXPECT_EQ(image.pixelColor(focused + QPoint(3, 0)), QColor(Qt::red));
    const QPoint other(objects->Object(0)->MapPapX, objects->Object(0)->MapPapY);
    EXPECT_EQ(image.pixelColor(other + QPoint(3, 0)), QColor(Qt::black));
    // A point right of the frame, whose right edge is at 4200 / 22, about 191.
    EXPECT_EQ(image.pixelColor(230, 5), QColor(Qt::white));

    // Southern hemisphere: the map is flipped.
    Params->SetSouthernHemisphere(true);
    // The index -1 focuses no object.
    draw(image, -1);
    EXPECT_GT(objects->Object(0)->MapPapY, objects->Object(1)->MapPapY);

    // A map of 40 pixels or less draws nothing and keeps its scale.
    Plan->MapScreenScale = 5.0;
    // One side at the limit is enough: the image is 40 pixels wide but 200 high.
    QImage tiny(40, 200, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&tiny);
        Plan->DrawMapFrame(0, 0, painter);
    }
    EXPECT_EQ(Plan->MapScreenScale, 5.0);
    for (int y = 0; y < tiny.height(); ++y)
        for (int x = 0; x < tiny.width(); ++x)
            ASSERT_EQ(tiny.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST_F(SitePlanPositionsTest, ToolMapDrawsTheRoundingGridOnlyWhenAsked)
{
    AddObject(1, 1000.0, 1000.0);
    Params->SetLimits(0.0, 4000.0, 0.0, 4000.0);
    Params->SetRoundStep(1000.0);
    Params->FrameChanged();
    QImage image(240, 240, QImage::Format_RGB32);
    // Counts the pixels that have exactly the grid's gray, which is why smoothing is off. The
    // painter is ended before the image is read.
    const auto gridPixels = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        Plan->DrawMapFrame(0, 0, painter);
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(Qt::gray) ? 1 : 0;
        return count;
    };
    // The same frame is drawn without and with the grid, so gray pixels in the second count can
    // come only from the grid.
    Plan->PrevShowGitt = false;
    EXPECT_EQ(gridPixels(), 0);
    Plan->PrevShowGitt = true;
    EXPECT_GT(gridPixels(), 0);
}

} // namespace
} // namespace TK_SitePlan_Positions_test

namespace TK_SitePlan_Positions_test {
namespace {

// The frames' change codes reach the plan as these kinds of change (through the window's table
// of code to check kind).
TEST(SitePlanChangeFlagTest, ChecksOfTheInterfaceStandForTheirKindsOfChange)
{
    // Known is the expected return value, Flag the expected content of the output argument after
    // the call.
    struct Row {
        qint32 Check;
        bool Known;
        TSitePlanChangeFlag Flag;
    };
    const Row rows[] = {
        {kspc_Properties, false, sitecfl_SitePlanStart},          // 201, 209: properties again
        {kspc_SceneProperties, true, sitecfl_SceneProperties},    // 202, 203
        {kspc_Scale, true, sitecfl_ScaleChanged},                 // 235
        {kspc_Scenes, true, sitecfl_SceneAddDelete},              // 238
        {kspc_OffsetObjects, true, sitecfl_OffsetObjects},        // 240
        {kspc_SceneVisibility, true, sitecfl_SceneVisibleFlag},   // 241
        {kspc_CalculationOptions, true, sitecfl_CalculationOptions},   // 243
        {kspc_AddObjects, true, sitecfl_AddObjects},
        {99, false, sitecfl_SitePlanStart},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Check);
        // Preset before each call. An unknown check has to leave the value alone, which is why the
        // rows with Known false expect sitecfl_SitePlanStart.
        TSitePlanChangeFlag flag = sitecfl_SitePlanStart;
        EXPECT_EQ(SitePlanChangeFlagOfCheck(row.Check, flag), row.Known);
        EXPECT_EQ(flag, row.Flag);
    }
}

} // namespace
} // namespace TK_SitePlan_Positions_test
