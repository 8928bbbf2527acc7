// Placing a cross section on paper and its life cycle: paper positions, ground-level line and
// distance ruler, scene edits, the recalculation with its notifications, the page projection,
// start and stop, break-off, deleting and duplicating.
#include "tests/graphics/sections/SectionBuild_fixture.h"

#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/depthscale/TK_DrawDepthScale.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/sections/TK_SectionObjectInfo.h"
#include "graphics/document/KolvexReportElement.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <gtest/gtest.h>

namespace TK_Section_LifeCycle_test {
namespace {

using namespace Qt::StringLiterals;
using SectionBuild_fixture::kProject;

// The parameters of a report scene's template and of its element.
class TKClass_TestReportParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestReportParams, TK_Kolvex)
protected:
    TKClass_TestReportParams() = default;
};

// A report element whose drawn lines end PictEnd below its top.
class TKClass_TestReport : public TKClass_TestElement, public IKolvexReportElement {
    TK_DECLARE_CLASS(TKClass_TestReport, TKClass_TestElement)
public:
    static constexpr qint32 PictEnd = 777;
    // The empty overrides satisfy the report interface; the section tests depend on GetPagePictEnd
    // alone.
    void DATA_DefineCols(const TStringList&) override {}
    void SetReportDataSourceDescriptor(const QString&) override {}
    QList<QStringList> ReportContentRows() override { return {}; }
    void IntExportToAGS(TStringList&, qint32&, bool) override {}
    void IntExportToExcel(TEXO_Excel&, qint32, qint32&) override {}
    // Ignores the page argument and measures from the element's current top, so a report at y 400
    // ends at 1177.
    qint32 GetPagePictEnd(qint32) override { return Basic()->YPos() + PictEnd; }
    void AfterInitProperties() override
    {
        TKClass_TestElement::AfterInitProperties();
        // Set after the base has initialised itself, so the element ends up with the table kind
        // under which the recalculation test adds its report scene.
        Basic()->SetIdent(KLOT_ELTable);
    }

protected:
    TKClass_TestReport() = default;
    void InitProperties() override
    {
        TKClass_TestElement::InitProperties();
        InitKolvexClass(ClassOf<TKClass_TestReportParams>(), 3, 3);
    }
};

// Gives the tests two objects on a line and ways to reach what the section generates for them. A
// test usually calls TwoObjectsOnALine, lets SectionObjectsChanged or SectionStartStop build
// frames and elements, then reads them back through ElementOf. Window messages land in Sink.
class SectionLifeCycleTest : public SectionBuild_fixture::SectionBuildFixture {
protected:
    void RegisterClasses() override
    {
        SectionBuildFixture::RegisterClasses();
        RegisterModelClass<TKClass_TestReport>(250);
        RegisterModelClass<TKClass_TestReportParams>(251);
    }
    void SetUp() override
    {
        SectionBuildFixture::SetUp();
        // A failed ASSERT in the base set-up leaves just that function, so without this check the
        // next line could use a graphic that was not created.
        if (HasFatalFailure())
            return;
        Graphic->SetMsgWinHandle(&Sink);
    }
    // Two direct objects on a straight line: 7 at x 0, 8 at x 100 (world units).
    void TwoObjectsOnALine()
    {
        // Placed without a horizontal position; the recalculation works out that 7 is the left and
        // 8 the right object.
        Left = Place(7, sohp_none);
        Right = Place(8, sohp_none);
        Section->SetSectionObjectParams(*Left, 0, 0, 100, 10);
        Section->SetSectionObjectParams(*Right, 100, 0, 102, 10);
        // The vertices are added in the order of the objects, so Point(1) belongs to Right. The
        // ruler test relies on this when it moves both.
        Section->SectionPoints()->AddPoint(0, 0, 7, kProject, 0, 0);
        Section->SectionPoints()->AddPoint(0, 0, 8, kProject, 0, 100);
    }
    TKClass_GraphicElementar* ElementOf(const TKClass_SectionObject& Object, quint8 Kind,
                                        TSectionSceneObjectsType Objects = ssot_user) const
    {
        // Null means that either the scene or the object's element for it is missing. A test that
        // expects null should therefore also find the same scene's element in another object.
        const TKClass_SectionScene* scene = SceneOfKind(Kind, Objects);
        return scene ? Section->SceneElement(Object, *scene) : nullptr;
    }
    // Counts layers that still carry the section mark. A broken-off layer drops out of the count
    // although it remains in the graphic.
    qsizetype SectionLayers() const
    {
        const TKClass_Layers* layers = Graphic->GetGraphicLayers()->Layers();
        qsizetype count = 0;
        for (qsizetype i = 0; i < layers->Count(); ++i)
            if (layers->Layer(i)->SectionObject())
                ++count;
        return count;
    }

    TKClass_SectionObject* Left = nullptr;
    TKClass_SectionObject* Right = nullptr;
};

TEST_F(SectionLifeCycleTest, PaperPositionsFollowDistanceElevationAndScales)
{
    TKClass_SectionObject* object = Place(7, sohp_left);
    // The elements are built first; the distances and heights set below are then applied by the
    // position check alone, which makes the expected numbers easy to work out.
    Build();
    TKClass_SectionParams* params = Section->SectionParams();
    params->SetHorizontalScale(2000);
    params->SetXPosition(500);
    params->SetYPosition(500);
    params->GetScaleParams()->SetScale(100);
    struct Row {
        const char* Name;
        bool GroundLevelScale;
        qint32 PapY;
    };
    // A paper unit is a tenth of a millimetre. The object lies 102 - 100 = 2 m below the top: 200
    // units at scale 100, or 100 at scale 200, added to the y position 500.
    for (const Row& row : {Row{"vertical scale", false, 700}, Row{"ground-level scale 200", true, 600}}) {
        SCOPED_TRACE(row.Name);
        params->SetUseGroundLevelScale(row.GroundLevelScale);
        params->SetGroundLevelScale(200);
        object->Abstand = 100;
        object->NNHoehe = 100;
        object->MaxYWide = 3;
        Section->MaxNN = 102;
        Section->CheckSceneGraphicObjectsPositions(*object);
        // 100 m at scale 2000 are 500 units, added to the x position 500.
        EXPECT_EQ(object->PapX, 1000);
        EXPECT_EQ(object->PapY, row.PapY);
        // The depth of 3 m gives 300 units at scale 100, and the expected value holds 50 more. It
        // is the same in both rows because the ground-level scale moves the top but does not
        // stretch the depth.
        EXPECT_EQ(object->PapYWide, 350);
        // The frame starts at the page origin and grows around its elements.
        EXPECT_EQ(object->ObjectFrame->ElementRectangle().topLeft(), QPoint(0, 0));
        EXPECT_GE(object->ObjectFrame->ElementRectangle().height(), 2 * Graphic->GetPageSizeY());
        // The left depth scale stands at its scene offset from the object.
        const TKClass_SectionScene* scale = SceneOfKind(KLOT_EMSkala, ssot_left);
        EXPECT_EQ(ElementOf(*object, KLOT_EMSkala, ssot_left)->Basic()->XPos(), 1000 + scale->OffsetX());
    }
}

TEST_F(SectionLifeCycleTest, TextsTakeTheirOwnOffsetsAndABottomTextLiesBelowTheDeepestElement)
{
    TKClass_SectionObject* object = Place(7, sohp_left);
    TKClass_SectionScene* name = SceneOfKind(KLOT_ESCText);
    // The scene's own offsets are set to zero, so any shift of the text comes from the object's
    // offsets.
    name->SetOffsetX(0);
    name->SetOffsetY(0);
    Build();
    auto* text = ObjectAs<TKClass_DrawVarText>(ElementOf(*object, KLOT_ESCText));
    ASSERT_NE(text, nullptr);
    text->Font()->SetTextAlign(0);
    object->Abstand = 0;
    object->NNHoehe = 100;
    object->MaxYWide = 3;
    Section->MaxNN = 100;
    Section->SectionParams()->SetXPosition(500);
    Section->SectionParams()->SetYPosition(500);
    Section->SectionParams()->GetScaleParams()->SetScale(100);

    // Top-aligned without angle: at the object's top plus its own offsets.
    object->ScenePositions()->PositionNeed(name->ID())->SetOffsetX(30);
    object->ScenePositions()->PositionNeed(name->ID())->SetOffsetY(-20);
    Section->CheckSceneGraphicObjectsPositions(*object);
    // 500 + 30 across and 500 - 20 down; elevation and MaxNN are both 100, so the object's top
    // lies exactly at the y position.
    EXPECT_EQ(text->Basic()->XPos(), 530);
    EXPECT_EQ(text->Basic()->YPos(), 480);

    // Without this the object's offset of -20 would still shift the text and hide the effect of
    // the alignment.
    object->ScenePositions()->DeletePosition(name->ID());
    // The bit is added to the present alignment, so the other bits stay. It moves the text from
    // the object's top at 500 to 850.
    text->Font()->SetTextAlign(quint16(text->Font()->TextAlign() | 8));
    Section->CheckSceneGraphicObjectsPositions(*object);
    EXPECT_EQ(object->PapYWide, 350);
    EXPECT_EQ(text->Basic()->YPos(), 500 + 350);
}

TEST_F(SectionLifeCycleTest, TheRulerSpansThePlacedObjectsAndTheGroundLineRunsRightToLeft)
{
    TKClass_SectionScene* ruler = Section->Scenes()->AddScene(u"Ruler"_s, KLOT_SectionObjectInfo);
    TKClass_SectionScene* ground = Section->Scenes()->AddScene(u"Ground"_s, KLOT_PolyLine);
    ASSERT_TRUE(ruler && ground);
    auto* options =
        ObjectAs<TKClass_SectionObjectInfo>(ruler->GetSceneObject())->SectionObjectInfoOptions();
    options->SetTextMacro(u"$SHORTNAME$/$%Distance$"_s);
    options->SetTextLineStartOffsetX(-20);
    options->SetTextLineEndOffsetX(30);
    ruler->SetSectionSceneYPosition(ssyp_bottom);
    ruler->SetOffsetY(15);
    TwoObjectsOnALine();
    Section->SectionObjectsChanged(socfl_SectionStart);
    // Both objects must be usable, since the line and the ruler are built from usable objects and
    // the checks below would otherwise compare unset positions.
    ASSERT_TRUE(Left->CanUsedForConstruction() && Right->CanUsedForConstruction());
    EXPECT_EQ(Left->ObjectHorPosition, sohp_left);
    EXPECT_EQ(Right->ObjectHorPosition, sohp_right);
    EXPECT_LT(Left->PapX, Right->PapX);

    // Both default to the right-most object: the line and the ruler live in its frame.
    auto* line = ObjectAs<TKClass_DrawPolyLine>(ElementOf(*Right, KLOT_PolyLine, ssot_right));
    ASSERT_NE(line, nullptr);
    // Tells a missing element from a missing scene, because the same scene has just given Right
    // its line.
    EXPECT_EQ(ElementOf(*Left, KLOT_PolyLine, ssot_right), nullptr);
    const TKClass_PolyPoints* points = line->PolyPoints();
    ASSERT_EQ(points->Count(), 2);
    EXPECT_EQ(points->PointAt(0)->X(), Right->PapX);
    EXPECT_EQ(points->PointAt(0)->Y(), Right->PapY);
    EXPECT_EQ(points->PointAt(1)->X(), Left->PapX);
    EXPECT_EQ(points->PointAt(1)->Y(), Left->PapY);

    auto* element = ObjectAs<TKClass_DrawSectionObjectInfo>(ElementOf(*Right, KLOT_SectionObjectInfo, ssot_right));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Basic()->XPos(), Left->PapX - 20);
    // The two offsets widen the ruler on both sides: its width is the distance between the objects
    // plus 20 + 30.
    EXPECT_EQ(element->Basic()->XPos() + element->Basic()->XWide(), Right->PapX + 30);
    // A scene at the bottom counts its offset from the section's lower edge, so the ruler moves
    // down when the section gets deeper.
    EXPECT_EQ(element->Basic()->YPos(), 15 + Section->SchnittHCMM);
    EXPECT_EQ(element->Basic()->YWide(), ruler->UserHeight());
    const TKClass_SectionObjectTexts* texts = element->SectionObjectInfo()->SectionObjectTexts();
    ASSERT_EQ(texts->Count(), 2);
    EXPECT_EQ(texts->Text(0)->ObjectPosition(), Right->PapX);
    // The texts run from right to left like the ground line. Object 8 shows its distance of 100
    // from its left neighbour.
    EXPECT_EQ(texts->Text(0)->ObjectText(), u"B 8/100"_s);
    EXPECT_EQ(texts->Text(1)->ObjectPosition(), Left->PapX);
    // The left-most object has no neighbour to measure from, so the distance part stays empty.
    EXPECT_EQ(texts->Text(1)->ObjectText(), u"B 7/"_s);

    // Two objects at the same paper x: the ruler is 10 units long.
    Section->SetSectionObjectParams(*Right, 0, 0, 102, 10);
    // The vertex has to move with its object; otherwise the line would still end at 100.
    Section->SectionPoints()->Point(1)->SetXCoord(0);
    Section->SectionObjectsChanged(socfl_DimensionChanged);
    EXPECT_EQ(Left->PapX, Right->PapX);
    // The element pointer from before is used again: a change of dimension moves the existing
    // ruler instead of building a new one.
    EXPECT_EQ(element->Basic()->XPos(), Left->PapX - 20);
    // The minimum length of 10 replaces the zero distance, so the ruler is 20 + 10 + 30 = 60 units
    // wide.
    EXPECT_EQ(element->Basic()->XPos() + element->Basic()->XWide(), Left->PapX + 10 + 30);
}

TEST_F(SectionLifeCycleTest, TheRecalculationNotifiesTheWindowAndAStartDoesNotMarkTheGraphicChanged)
{
    // A report counts for the plan size with the end of its pictures.
    TKClass_SectionScene* report = Section->Scenes()->AddScene(u"Report"_s, KLOT_ELTable);
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->GetSceneObject(), nullptr);
    TwoObjectsOnALine();
    // Reset after the objects are placed, since the preparation may already have marked the
    // graphic.
    Graphic->IsChangedGraph = false;
    Sink.Calls.clear();
    Section->SectionObjectsChanged(socfl_SectionStart);
    EXPECT_FALSE(Graphic->IsChangedGraph);
    EXPECT_EQ(Sink.Calls.last(), u"post 16 1"_s);
    // One redraw is posted for the whole start, not one for each object, and it comes last so the
    // window draws finished positions.
    EXPECT_EQ(Sink.Calls.count(u"post 16 1"_s), 1);
    EXPECT_EQ(SectionLayers(), 2);
    TKClass_GraphicElementar* rightReport = ElementOf(*Right, KLOT_ELTable);
    ASSERT_NE(rightReport, nullptr);
    // The right edge of the plan is that of the right-most report.
    EXPECT_EQ(Section->SchnittLCMM, rightReport->Basic()->XPos() + rightReport->Basic()->XWide());
    // The lower report decides. With tops at 500 and 520 the plan would end at 520 + 777 = 1297.
    EXPECT_EQ(Section->SchnittHCMM, std::max(ElementOf(*Left, KLOT_ELTable)->Basic()->YPos(),
                                             rightReport->Basic()->YPos()) + TKClass_TestReport::PictEnd);

    Sink.Calls.clear();
    Section->SectionDimensionChanged(socfl_DimensionChanged);
    // An ordinary change of dimension marks the graphic, in contrast to the start above.
    EXPECT_TRUE(Graphic->IsChangedGraph);
    EXPECT_EQ(Sink.Calls, QStringList{u"post 16 1"_s});

    // A page fitted to the section is announced before the redraw.
    Section->SectionParams()->SetKonfigurePage(true);
    // Moves the section far to the right, so that its right edge becomes a real demand on the page
    // width.
    Section->SectionParams()->SetXPosition(3000);
    Sink.Calls.clear();
    Section->SectionDimensionChanged(socfl_DimensionChanged);
    // (The page's own notifications come first.)
    ASSERT_GE(Sink.Calls.size(), 2);
    // Just the last two messages are compared, because the number of page messages before them
    // does not matter here; their order does.
    EXPECT_EQ(Sink.Calls.mid(Sink.Calls.size() - 2), (QStringList{u"post 34 0"_s, u"post 16 1"_s}));
    EXPECT_EQ(Sink.Calls.count(u"post 34 0"_s), 1);
    EXPECT_GE(Graphic->GetPageSizeX(), Section->SchnittLCMM);

    // Nothing outside a graphic.
    TKOwned<TKClass_Section> loose = TK_Kolvex::CreateRoot<TKClass_Section>();
    // There is nothing to compare afterwards: the two calls pass if they return without needing a
    // graphic.
    loose->SectionObjectsChanged(socfl_RecalcAllObjects);
    loose->SectionDimensionChanged(socfl_DimensionChanged);
}

TEST_F(SectionLifeCycleTest, TheAbsoluteCutLimitsTheLowestElevationAndThePageProjectionFollowsTheSection)
{
    TwoObjectsOnALine();
    TKClass_SectionParams* params = Section->SectionParams();
    params->SetHorizontalScale(500);
    params->SetXPosition(300);
    params->SetYPosition(400);
    params->GetScaleParams()->SetScale(200);
    params->SetKonfigureProjection(true);
    Section->SectionObjectsChanged(socfl_SectionStart);
    const double maxNN = Section->MaxNN;
    // Makes sure a real elevation was found. With an empty start value the rows below would
    // compare meaningless numbers.
    ASSERT_GT(maxNN, -1e26);

    struct Row {
        const char* Name;
        bool Cut;
        double Value;
        double MinNN;
    };
    const double lowest = Section->MinNN;
    // A cut below the top is taken as it is. One at or above the top is held 0.1 below it, so the
    // section keeps some height: with the top at 102, cuts at 102 and 107 both give 101.9.
    for (const Row& row : {Row{"no cut", false, 0, lowest}, Row{"cut below the top", true, maxNN - 2, maxNN - 2},
                           Row{"cut at the top", true, maxNN, maxNN - 0.1},
                           Row{"cut above the top", true, maxNN + 5, maxNN - 0.1}}) {
        SCOPED_TRACE(row.Name);
        params->SetCutAbsolute(row.Cut);
        params->SetCutAbsoluteValue(row.Value);
        Section->CheckSectionObjectsPositions();
        EXPECT_DOUBLE_EQ(Section->MinNN, row.MinNN);
    }

    const TKClass_ProjectionParams* projection = Graphic->GetGraphicPage()->ProjectionParams();
    EXPECT_EQ(projection->PaperPosX(), 300);
    EXPECT_EQ(projection->PaperPosY(), 400);
    EXPECT_DOUBLE_EQ(projection->WorldPosX(), 0);
    // The paper point (300, 400) stands for distance 0 at the highest elevation, and the elevation
    // is passed on multiplied by 100.
    EXPECT_DOUBLE_EQ(projection->WorldPosY(), Section->MaxNN * 100);
    // The projection holds the scale divided by 100: 500 becomes 5 and the vertical 200 becomes 2.
    EXPECT_DOUBLE_EQ(projection->ScaleX(), 5);
    EXPECT_DOUBLE_EQ(projection->ScaleY(), 2);
    EXPECT_TRUE(projection->XDirectionRight());
    EXPECT_FALSE(projection->YDirectionDown());
    EXPECT_TRUE(projection->UseProjection());
    params->SetUseGroundLevelScale(true);
    params->SetGroundLevelScale(1000);
    Section->CheckSectionObjectsPositions();
    // The ground-level scale takes the place of the vertical one: 1000 / 100 = 10, although the
    // vertical scale is still 200.
    EXPECT_DOUBLE_EQ(projection->ScaleY(), 10);
}

TEST_F(SectionLifeCycleTest, SceneEditsReachTheElementsByTheirCode)
{
    TwoObjectsOnALine();
    Section->SectionObjectsChanged(socfl_SectionStart);
    TKClass_SectionScene* log = SceneOfKind(KLOT_EDinCol);
    auto* logTemplate = ObjectAs<TKClass_Log>(log->GetSceneObject());
    ASSERT_NE(logTemplate, nullptr);
    // Reads the width from the object's own drawn log, not from the template, so it shows whether
    // an edit was really copied.
    const auto widthOf = [&](const TKClass_SectionObject& Object) {
        return ObjectAs<TKClass_DrawLog>(ElementOf(Object, KLOT_EDinCol))->LogParams()->LogLayers()->LogWidth();
    };
    // Applied means that the template's width reaches both objects; Changed means that the graphic
    // is marked as changed and due for redrawing. Code 293 does the second without the first.
    struct Row {
        quint16 Code;
        bool Applied;
        bool Changed;
    };
    const Row rows[] = {{201, true, true},  {202, true, true},   {203, true, true},  {204, true, true},
                        {209, true, true},  {210, true, true},   {211, true, true},  {212, true, true},
                        {213, true, true},  {233, true, true},   {293, false, true}, {205, false, false},
                        {208, false, false}, {214, false, false}};
    qint32 width = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Code);
        // A new width for each row, so an earlier copy cannot match by chance. After code 233 the
        // logs stand at 200 while the template goes on to 210 and beyond.
        logTemplate->LogLayers()->SetLogWidth(qint16(width += 10));
        Graphic->IsChangedGraph = false;
        Graphic->IsBadGraph = false;
        // The sender is a part of the template's log, not the scene, so the section has to find
        // the scene that owns it.
        Section->SectionPropChange(logTemplate->LogGraphic(), row.Code);
        EXPECT_EQ(widthOf(*Left) == width, row.Applied);
        EXPECT_EQ(widthOf(*Right) == width, row.Applied);
        EXPECT_EQ(Graphic->IsChangedGraph, row.Changed);
        EXPECT_EQ(Graphic->IsBadGraph, row.Changed);
    }
    // Without a sender nothing happens.
    Graphic->IsChangedGraph = false;
    Section->SectionPropChange(nullptr, 201);
    EXPECT_FALSE(Graphic->IsChangedGraph);
}

TEST_F(SectionLifeCycleTest, StartingDropsStaleSceneIDsStoppingKeepsTheElements)
{
    TwoObjectsOnALine();
    // No scene has the ID 40, so both this entry and the position below are left-overs that the
    // start must drop.
    Left->SceneIDs()->AddNotExistingID(40);
    Left->ScenePositions()->PositionNeed(40)->SetOffsetX(7);
    ASSERT_FALSE(Section->WorkStarted);
    Section->SectionStartStop();
    EXPECT_TRUE(Section->WorkStarted);
    EXPECT_FALSE(Left->SceneIDs()->HasID(40));
    EXPECT_EQ(Left->ScenePositions()->FindPosition(40), nullptr);
    EXPECT_EQ(SectionLayers(), 2);
    ASSERT_NE(Left->ObjectFrame, nullptr);

    // The same call starts and stops, depending on WorkStarted, so the order of the calls matters
    // in these tests.
    Section->SectionStartStop();
    EXPECT_FALSE(Section->WorkStarted);
    EXPECT_EQ(SectionLayers(), 2);
    // Exactly one frame: stopping neither removes the built elements nor builds them again.
    EXPECT_EQ(FramesOnLayer(Left->GraphicLayerID()), 1);
}

TEST_F(SectionLifeCycleTest, BreakingOffLeavesOrdinaryElementsAndAnEmptySection)
{
    TwoObjectsOnALine();
    EXPECT_TRUE(Section->CanBreakoff());
    Section->SectionStartStop();
    EXPECT_FALSE(Section->CanBreakoff()) << "running";
    Section->SectionStartStop();
    ASSERT_TRUE(Section->CanBreakoff());
    // Layer number and frame are read now because the section gives up its objects in the
    // break-off; Left is not used after it.
    const qint16 layer = Left->GraphicLayerID();
    TKClass_SObjectFrame* frame = Left->ObjectFrame;
    // Elements that were drawn stay; the depth scale loses its link to the section heights.
    for (qsizetype i = 0; i < frame->GroupObjects()->Count(); ++i)
        frame->GroupObjects()->Element(i)->CalcOK = true;
    // Must also be fetched beforehand, as the lookup goes through the object.
    auto* depthScale = ObjectAs<TKClass_DrawDepthScale>(ElementOf(*Left, KLOT_EMSkala, ssot_left));
    ASSERT_NE(depthScale, nullptr);

    Section->ExecuteBreakOff();
    EXPECT_EQ(Section->SectionObjects()->Count(), 0);
    EXPECT_EQ(Section->ProjectList()->Count(), 0);
    EXPECT_EQ(Section->SectionPoints()->Count(), 0);
    EXPECT_FALSE(Section->WorkStarted);
    // No layer is marked as a section layer any more, yet the next lines still find the left
    // object's layer by its number.
    EXPECT_EQ(SectionLayers(), 0);
    const TKClass_Layer* ordinary = Graphic->GetGraphicLayers()->Layers()->ByNumber(layer);
    ASSERT_NE(ordinary, nullptr);
    EXPECT_EQ(frame->Basic()->ElementName(), ordinary->Name());
    EXPECT_EQ(frame->Basic()->Layer(), layer);
    QStringList names;
    for (qsizetype i = 0; i < frame->GroupObjects()->Count(); ++i)
        names << frame->GroupObjects()->Element(i)->Basic()->ElementName();
    // Inside the frame the elements follow the order log, text, depth scale and are named after
    // their scenes. The left scale is there because this object is the left one.
    EXPECT_EQ(names, (QStringList{SceneOfKind(KLOT_EDinCol)->SceneName(), SceneOfKind(KLOT_ESCText)->SceneName(),
                                  SceneOfKind(KLOT_EMSkala, ssot_left)->SceneName()}));
    EXPECT_FALSE(depthScale->DrawParam()->Axis()->CrossSectionHeight());
    // The section is stopped, so this time it is the lack of objects that rules out a break-off.
    EXPECT_FALSE(Section->CanBreakoff());
}

TEST_F(SectionLifeCycleTest, DeletingRemovesEveryGeneratedLayerAndElement)
{
    TwoObjectsOnALine();
    Section->SectionStartStop();
    ASSERT_EQ(SectionLayers(), 2);
    const qsizetype before = Graphic->GetGraphicObjects()->Count();
    ASSERT_GE(before, 2);
    Section->BeforeDelete();
    EXPECT_EQ(SectionLayers(), 0);
    // Two frames disappear from the top-level collection. What they contained is held in their
    // groups and was not counted there.
    EXPECT_EQ(Graphic->GetGraphicObjects()->Count(), before - 2);
    EXPECT_EQ(Section->SectionPoints()->Count(), 0);
    // The objects themselves outlive BeforeDelete, cleared of frame and layer, so they can still
    // be read here.
    EXPECT_EQ(Left->ObjectFrame, nullptr);
    EXPECT_EQ(Left->GraphicLayerID(), 0);
}

TEST_F(SectionLifeCycleTest, ADuplicateMovesAndBuildsItsOwnLayersAndTogglesTheConstruction)
{
    TwoObjectsOnALine();
    Section->SectionStartStop();
    Section->SectionStartStop();
    const qint16 leftLayer = Left->GraphicLayerID();
    Section->SectionParams()->SetXPosition(500);
    Section->SectionParams()->SetYPosition(600);
    // The section plays its own copy: like a fresh duplicate, its objects still carry the layer
    // numbers of the original.
    Section->AfterUserDuplicateCollectionItem();
    // The copy is shifted by 100 units in both directions, so it does not cover the original.
    EXPECT_EQ(Section->SectionParams()->XPosition(), 600);
    EXPECT_EQ(Section->SectionParams()->YPosition(), 700);
    EXPECT_NE(Left->GraphicLayerID(), leftLayer);
    EXPECT_NE(Left->GraphicLayerID(), 0);
    EXPECT_EQ(FramesOnLayer(Left->GraphicLayerID()), 1);
    EXPECT_EQ(FramesOnLayer(leftLayer), 1) << "the original's layer stays";
    // The original's two layers plus two new ones; sharing a number would make both sections
    // change the same elements.
    EXPECT_EQ(SectionLayers(), 4);
    // The section was stopped before the call, so the toggle leaves it running.
    EXPECT_TRUE(Section->WorkStarted);
}


TEST_F(SectionLifeCycleTest, TheInstalledModelRunsTheRecalculationsOfTheEditorsChangeCodes)
{
    TwoObjectsOnALine();
    Section->SectionStartStop();
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    // The name serves as a marker: it survives as long as the frame is kept and is empty on a
    // newly built one.
    Left->ObjectFrame->Basic()->SetElementName(u"kept frame"_s);
    // Scenes changed: the frames stay.
    model.SectionObjectsChanged(Section, 0);
    EXPECT_EQ(Left->ObjectFrame->Basic()->ElementName(), u"kept frame"_s);
    // Scenes loaded: every layer is built anew.
    model.SectionObjectsChanged(Section, 1);
    ASSERT_NE(Left->ObjectFrame, nullptr);
    EXPECT_EQ(Left->ObjectFrame->Basic()->ElementName(), QString());
    // Still two, so the old layers were removed before the new ones were made.
    EXPECT_EQ(SectionLayers(), 2);

    Graphic->IsChangedGraph = false;
    Sink.Calls.clear();
    model.SectionDimensionChanged(Section);
    EXPECT_TRUE(Graphic->IsChangedGraph);
    EXPECT_EQ(Sink.Calls, QStringList{u"post 16 1"_s});
    // An unknown kind changes nothing.
    Sink.Calls.clear();
    model.SectionObjectsChanged(Section, 3);
    EXPECT_TRUE(Sink.Calls.isEmpty());

    model.SectionStartStop(Section);
    // The section has been running since the start of the test, so the toggle through the model
    // stops it.
    EXPECT_FALSE(Section->WorkStarted);
}

} // namespace
} // namespace TK_Section_LifeCycle_test
