// A calculated data-sequence element over a project object with data sequences, drawn as a user
// sees it: into the DXF export group (tracks side by side, the moved null base, one group per
// series with its curve) and onto a 96-dpi image.
#include "graphics/charts/TK_DrawDataSequence.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QRect>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DrawDataSequence_Page_test {

// A frame with scale parameters (3), a page split and the frame object.
class TKClass_DataSeqPageTestFrame : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKClass_DataSeqPageTestFrame, TKClass_GraphicGroup)
public:
    // The index 3 must match the one InitProperties registers, since the scale parameters are
    // found by that index and not through a member.
    TKClass_ScaleParams* ScaleParams() const { return GetObjectAs<TKClass_ScaleParams>(3); }
    TKClass_ScaleParams* GetGroupScaleProperties() override { return ScaleParams(); }
    // Hands out the raw pointer that SetUp stores after loading the object, and null until then.
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override { return FrameObject; }
    // The split stays a member of the frame, so the returned address is valid only as long as the
    // frame lives.
    TFlexPages* GetGroupFlexPages() override { return &FlexPages; }

    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned
    TFlexPages FlexPages;

protected:
    TKClass_DataSeqPageTestFrame() = default;
    void InitProperties() override
    {
        // The base class sets up its own properties first, then the frame adds its scale
        // parameters at index 3.
        TKClass_GraphicGroup::InitProperties();
        InitKolvexClass(ClassOf<TKClass_ScaleParams>(), 3, 3);
    }
};
// Differs from 64270, the id of the test frame in the drawing tests, so the two frame classes
// never register under the same number.
constexpr quint16 DataSeqPageTestFrameClassID = 64271;

namespace {

// An object of type TESTDRW with general data WGD and the data-sequence tables SNDREG and SNDVAL.
TKOwned<TKClass_KolvexObject> NewSequenceObject()
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
    // The three table definitions are added before the object type that lists them by name, and
    // the names must agree with that list.
    AddFixtureTable(definitions, u"WGD"_s, 1, u"BOR"_s)->FieldDefs()->AddField(u"SHORTNAME"_s, u"C"_s, 20, 0);
    AddFixtureTable(definitions, u"SNDREG"_s, 10);
    AddFixtureTable(definitions, u"SNDVAL"_s, 11);
    definitions.AppendObjectType({u"TESTDRW"_s, u"Test drawing"_s, 0, {u"WGD"_s, u"SNDREG"_s, u"SNDVAL"_s}});
    // Runs after both the tables and the type are known, and before the object gets its project id
    // and location number.
    definitions.CheckObjectTypeStructures();
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(7);
    return object;
}

// Creates one named sequence and appends a record per (depth, value) pair in list order. The
// function returns void because ASSERT_NE needs that. A failed assertion leaves only this
// function, so SetUp would carry on without the sequence and the test would be reported as failed.
void AddSequence(TKClass_KolvexObject& Object, const QString& Name, const QList<QPair<double, double>>& Values)
{
    TKClass_Table* table = Object.DATASEQ_CreateNew(Name);
    ASSERT_NE(table, nullptr) << Name.toStdString();
    for (const auto& [depth, value] : Values) {
        TKClass_Record* record = table->GetTableData()->AppendRecord();
        // Field 3 takes the depth and field 4 the value, both as text. QString::number writes a
        // decimal point whatever the locale is.
        record->SetValue(3, QString::number(depth));
        record->SetValue(4, QString::number(value));
    }
}

struct TLine {
    QPoint P1;
    QPoint P2;
    // Equality compares the end points in order, so a line drawn from right to left does not match
    // the same line from left to right. The expected lines in the tests therefore follow the
    // drawing direction: ticks run towards the track.
    bool operator==(const TLine&) const = default;
};

// The straight lines and the polylines of the group and its nested groups, and the names of the
// nested groups.
struct TExported {
    std::vector<TLine> Lines;
    std::vector<std::vector<QPoint>> Polylines;
    QStringList Groups;
    QStringList Texts;
};

// Walks the group depth first and flattens everything into one result, keeping the drawing order
// within each list. Out is only appended to, so a caller passes a fresh TExported for each
// drawing.
void Collect(const TKClass_GrfExpGroup& Group, TExported& Out)
{
    for (qsizetype i = 0; i < Group.Elements()->Count(); ++i) {
        TK_Kolvex* item = Group.Elements()->CollectionItemClass(i);
        if (const auto* group = ObjectAs<TKClass_GrfExpGroup>(item)) {
            // The name is noted before the descent, so an outer group stands before its nested
            // groups. Which line belongs to which group is not kept.
            Out.Groups << group->GrfExpBaseInfo()->Name();
            Collect(*group, Out);
            continue;
        }
        if (const auto* text = ObjectAs<TKClass_GrfExpText>(item)) {
            Out.Texts << text->Text();
            continue;
        }
        const auto* line = ObjectAs<TKClass_GrfExpOutLine>(item);
        if (!line || line->OutLineType() != exolt_linepoly)
            continue;
        std::vector<QPoint> points;
        // The coordinates alternate x, y in one flat list: point p has its x at index 2p and its y
        // at 2p + 1, so point 2 is read from 4 and 5.
        for (qsizetype p = 0; p < line->GrfExpBaseInfo()->XYPointsCount(); ++p)
            points.emplace_back(line->PointValue(2 * p), line->PointValue(2 * p + 1));
        // Only an open outline of exactly two points counts as a straight line. A closed one, or
        // one with any other number of points, goes to the polylines, which is why a curve through
        // three values is looked for there.
        if (points.size() == 2 && !line->Closed)
            Out.Lines.push_back({points[0], points[1]});
        else
            Out.Polylines.push_back(points);
    }
}

// Gives an axis a visible line and main ticks of the given length. Help ticks get length 0, so the
// ticks the tests look for come from the main step alone.
void Solid(TKClass_Axis* Axis, quint8 MainTick)
{
    Axis->GetAxisLine()->SetStyle(1);
    Axis->GetMainTick()->SetTickLength(MainTick);
    Axis->GetMainTick()->Line()->SetStyle(1);
    Axis->GetHelpTick()->SetTickLength(0);
}

} // namespace

class DrawDataSequencePageTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        // The base registrations come first, then the chart modules, then the test frame, which
        // SetUp adds to the document's collection by its class.
        KolvexObjectFixture::RegisterClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsChartsClasses();
        RegisterModelClass<TKClass_DataSeqPageTestFrame>(DataSeqPageTestFrameClassID);
    }

    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        // The loaded objects and the document are separate roots: the frame in the document only
        // points to an object held by the loaded collection.
        Loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObjects>();
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Frame = ObjectAs<TKClass_DataSeqPageTestFrame>(
            Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DataSeqPageTestFrame>()));
        // A single-object frame, in which the series show the one object that GetFirstFrameObject
        // returns.
        Frame->Basic()->SetIdent(KLOT_SObjectFrame);
        Frame->Basic()->SetLayer(1);
        Frame->SetElementRectangle(QRect(100, 100, 1800, 2700));
        TKClass_ScaleParams* scale = Frame->ScaleParams();
        // A fixed scale without automatic scaling or page fitting keeps the conversion simple: a
        // depth d stands d / GraphicOutScale() units below the top of the value area.
        scale->SetScale(100);
        scale->SetAutoScale(false);
        scale->SetFitToPage(false);
        // The automatic range is the default here; tests that need a certain page range switch it
        // off before they set the limits.
        scale->SetAutoRange(true);
        Element = ObjectAs<TKClass_DrawDataSequence>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawDataSequence>()));
        Element->Basic()->SetLayer(1);
        Element->SetElementRectangle(QRect(200, 200, 900, 2500));

        TKOwned<TKClass_KolvexObject> object = NewSequenceObject();
        // Each pair is depth, value. The largest depth of all three sequences is 5, which the
        // empty-page test relies on, and the values stay inside the axis range 0 .. 10.
        AddSequence(*object, u"Cone"_s, {{1, 2}, {3, 6}, {5, 4}});
        AddSequence(*object, u"Friction"_s, {{1, 1}, {5, 3}});
        AddSequence(*object, u"Pressure"_s, {{2, 5}, {4, 7}});
        // The object is moved into the loaded collection, so it has to be filled before this line.
        // The frame keeps the returned pointer without owning it.
        Frame->FrameObject = Loaded->AddLoadedKolvexObject(std::move(object), false);

        // Removes whatever series the new element already has, so that the series count and order
        // depend only on the AddSerie calls of a test.
        Element->Series()->FreeAll();
        TKClass_DataSeq* params = Element->SOParams();
        // The lengths 20 and 15 return in the expected lines: depth ticks run from left - 20 to
        // left, value ticks from top - 15 to top. The opposite sides get length 0.
        Solid(params->TiefenAchse()->Darstellung()->GetTopLeft(), 20);
        Solid(params->TiefenAchse()->Darstellung()->GetBottomRight(), 0);
        Solid(params->ParameterAchse()->Darstellung()->GetTopLeft(), 15);
        Solid(params->ParameterAchse()->Darstellung()->GetBottomRight(), 0);
        params->TiefenAchse()->Skala()->SetStep(1);
        params->TiefenAchse()->Skala()->SetUseAnzahlHaupt(false);
        params->TiefenAchse()->Skala()->SetAnzahlTeil(0);
        params->ParameterAchse()->SetUseMasterSkala(false);
        TKClass_ValueAxisParams* common = params->ParameterAchse()->Skala();
        // The common axis has a fixed range of 0 .. 10 with step 5, so it does not depend on the
        // data and has its ticks at 0, 5 and 10.
        common->SetUserRange(true);
        common->SetUserVon(0);
        common->SetUserBis(10);
        common->SetLogScale(false);
        common->SetUseAnzahlHaupt(false);
        common->SetStep(5);
        // Captions are off by default; the caption test switches them on again.
        params->Layout()->SeqCaption()->SetDrawCaption(false);
    }

    void TearDown() override
    {
        // The document goes before the loaded objects because its frame holds a plain pointer into
        // them. Both go before the fixture's own teardown. Frame and Element dangle from here on.
        Document.reset();
        Loaded.reset();
        KolvexObjectFixture::TearDown();
    }

    TKClass_DataSeqSerie* AddSerie(const QString& Name)
    {
        auto* serie = ObjectAs<TKClass_DataSeqSerie>(
            Element->Series()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>()));
        // The name links the series to its data, so it should be one of the sequences created in
        // SetUp: Cone, Friction or Pressure.
        serie->ParamDef()->SetParamName(Name);
        serie->Graphic()->SetDrawType(dsqdt_Curve);
        serie->Graphic()->Curve()->SignOutLine()->OutLine()->SetStyle(1);
        // In 0x00FF00 only the middle byte is set, so it is green whether red or blue comes first.
        // The image test looks for this colour.
        serie->Graphic()->Curve()->SignOutLine()->OutLine()->SetColor(0x00FF00);
        TKClass_ValueAxisParams* axis = serie->ParamAxisSerie();
        // The series has its own range, equal to the common one. A value v thus stands at v / 10
        // of the track width, for example 6 at 300 units of a 500 unit track.
        axis->SetUserRange(true);
        axis->SetUserVon(0);
        axis->SetUserBis(10);
        axis->SetLogScale(false);
        axis->SetUseAnzahlHaupt(false);
        axis->SetStep(5);
        return serie;
    }

    // Recalculates the element, draws it into a new export group and returns the flattened
    // content. Tests change settings before the call and read the element's positions after it,
    // since those belong to the calculated layout.
    TExported DrawExported()
    {
        Element->PropertyChangeCalcDrawPictDC();
        // EXPECT_TRUE and not ASSERT_TRUE, because a function that returns a value cannot use the
        // asserting form. After a failure the drawing still runs.
        EXPECT_TRUE(Element->CalcOK);
        // A new group for each call, so a second drawing in the same test does not contain the
        // lines of the first.
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        // Without a device the output goes to the export group only; the image test passes a
        // device and no group instead.
        Element->DrawToDevice(nullptr, root.get(), options, Element->CalculationPageWorld());
        TExported out;
        Collect(*root, out);
        return out;
    }

    // nearbyint rounds halves to the even neighbour in the default rounding mode, as
    // DataSeqValueToX does: 102.5 becomes 102, where lround would give 103 and miss the expected
    // point by one unit.
    qint32 Round(double V) const { return qint32(std::nearbyint(V)); }

    // Declared before Document and therefore destroyed after it, which keeps the same order as
    // TearDown.
    TKOwned<TKClass_LoadedKolvexObjects> Loaded;
    TKOwned<TKClass_Graphic> Document;
    TKClass_DataSeqPageTestFrame* Frame = nullptr;
    TKClass_DrawDataSequence* Element = nullptr;
};

// One track for the series: its group named after the series, the curve through the values at
// their depths, and the depth axis ticks from the top of the value area.
TEST_F(DrawDataSequencePageTest, OneTrackWithTheCurveOfTheSeries)
{
    TKClass_DataSeqSerie* serie = AddSerie(u"Cone"_s);
    const TExported e = DrawExported();
    const TKClass_GraphicBasic* basic = Element->Basic();
    const double S = Frame->ScaleParams()->GraphicOutScale();
    // The left edge of the track, where value 0 stands. It lies WertWide to the right of the
    // element's base position.
    const qint32 left = basic->XPos() + basic->BasePX() + Element->WertWide;
    const qint32 right = basic->XPos() + Element->InnerRight;
    const qint32 top = basic->YPos() + basic->BasePY();
    // Value units per layout unit, so dividing by it gives a distance: on a track 500 units wide H
    // is 0.02 and the value 6 lies 300 units from the left edge.
    const double H = 10.0 / (right - left);
    EXPECT_TRUE(e.Groups.contains(serie->UserClassName()));
    std::vector<QPoint> curve;
    for (const auto& [depth, value] : QList<QPair<double, double>>{{1, 2}, {3, 6}, {5, 4}})
        curve.emplace_back(left + Round(value / H), top + Round(depth / S));
    const bool found = std::any_of(e.Polylines.begin(), e.Polylines.end(), [&](const std::vector<QPoint>& p) {
        // The three points only have to follow each other somewhere inside a polyline, so
        // additional points at the page begin or end do no harm.
        return std::search(p.begin(), p.end(), curve.begin(), curve.end()) != p.end();
    });
    EXPECT_TRUE(found) << "the curve through its three values";
    // The depth ticks of metres 1 and 5 left of the track, the left axis line at its edge.
    for (double depth : {1.0, 5.0})
        EXPECT_NE(std::find(e.Lines.begin(), e.Lines.end(),
                            TLine{{left - 20, top + Round(depth / S)}, {left, top + Round(depth / S)}}),
                  e.Lines.end())
            << depth;
    // Value ticks at 0, 5 and 10 above the top edge.
    for (qint32 d : {0, Round(5 / H), Round(10 / H)})
        EXPECT_NE(std::find(e.Lines.begin(), e.Lines.end(), TLine{{left + d, top - 15}, {left + d, top}}),
                  e.Lines.end())
            << d;
}

// Three series side by side with automatic widths: each slot a third of the width, each track
// ending MinRightPlace before its slot's right edge.
TEST_F(DrawDataSequencePageTest, ThreeSeriesSideBySide)
{
    AddSerie(u"Cone"_s);
    AddSerie(u"Friction"_s);
    AddSerie(u"Pressure"_s);
    TKClass_DataSeqSeriesOptions* options = Element->SOParams()->SeriesOptions();
    // The side-by-side arrangement with automatic widths and distances makes the slots equal,
    // which the expected edges below assume.
    options->SetArangeHorizontal(true);
    options->SetDrawEmptySeries(true);
    options->SetAutoHorizontalWide(true);
    options->SetAutoHorizontalDistance(true);
    const TExported e = DrawExported();
    const TKClass_GraphicBasic* basic = Element->Basic();
    // The slot width and the loops below count on three series, so the test stops here if the
    // element arranged another number.
    ASSERT_EQ(Element->UsedArangedSeriesCount, 3);
    // Integer division, as for whole layout units: a width of 900 gives slots of 300, with right
    // edges at 300, 600 and 900 less MinRightPlace.
    const qint32 w = basic->XWide() / 3;
    const qint32 top = basic->YPos() + basic->BasePY();
    // Collects the x of vertical lines that start at the top of the value area and run down. Value
    // ticks start above the top and drop out. Left edges may be in the list as well, so the loop
    // asks for contained edges and not for an exact list.
    QList<qint32> rightEdges;
    for (const TLine& line : e.Lines)
        if (line.P1.x() == line.P2.x() && line.P1.y() == top && line.P2.y() > top && line.P1.x() > basic->XPos())
            rightEdges << line.P1.x();
    for (qint32 slot = 0; slot < 3; ++slot) {
        const qint32 right = basic->XPos() + w * (slot + 1) - Element->MinRightPlace;
        EXPECT_TRUE(rightEdges.contains(right)) << slot << " " << right;
    }
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_TRUE(e.Groups.contains(Element->Series()->Serie(i)->UserClassName())) << "a group per series";
}

// MoveNullBase on the first page: the depth ticks begin the group's largest BasePY lower, the
// value axis stays at the element's own top.
TEST_F(DrawDataSequencePageTest, MovedNullBaseOnTheFirstPage)
{
    AddSerie(u"Cone"_s);
    // The range is given by hand as 0 .. 6, so the page starts at depth 0 and is a first page.
    Frame->ScaleParams()->SetAutoRange(false);
    Frame->ScaleParams()->SetRangeFrom(0);
    Frame->ScaleParams()->SetRangeTo(6);
    Frame->ScaleParams()->SetMoveNullBase(true);
    // Set directly on the frame as the group's largest base offset. The assertion after the
    // drawing checks that the value is still 60, as the expected shift depends on it.
    Frame->MaxBasePY = 60;
    const TExported e = DrawExported();
    const TKClass_GraphicBasic* basic = Element->Basic();
    ASSERT_GT(basic->BasePY(), 0);
    // The element's own top, where the value axis stays; the depth scale starts 60 units further
    // down at moved.
    const qint32 own = basic->YPos() + basic->BasePY();
    ASSERT_EQ(Element->GetGroupMaxBasePY(), 60);
    const qint32 moved = own + 60;
    const qint32 left = basic->XPos() + basic->BasePX() + Element->WertWide;
    const auto has = [&](TLine l) { return std::find(e.Lines.begin(), e.Lines.end(), l) != e.Lines.end(); };
    EXPECT_TRUE(has({{left - 20, moved}, {left, moved}})) << "depth 0 tick";
    // The negative checks matter as much as the positive ones: they fail if the ticks were drawn
    // at both heights, or if the value axis moved along with the depth scale.
    EXPECT_FALSE(has({{left - 20, own}, {left, own}}));
    EXPECT_TRUE(has({{left, own - 15}, {left, own}})) << "value tick at the element's top";
    EXPECT_FALSE(has({{left, moved - 15}, {left, moved}}));
}

// A page whose end equals its begin draws nothing: the range 5 .. 9 ends at the largest depth 5.
TEST_F(DrawDataSequencePageTest, PageEndingAtItsBeginDrawsNothing)
{
    AddSerie(u"Cone"_s);
    TKClass_ScaleParams* scale = Frame->ScaleParams();
    // Without this the automatic range would stay in force and the limits set next would not
    // decide the page.
    scale->SetAutoRange(false);
    scale->SetRangeFrom(5);
    scale->SetRangeTo(9);
    Element->SOParams()->Layout()->Gitter()->SetBisEndtiefe(false);
    const TExported none = DrawExported();
    EXPECT_TRUE(none.Lines.empty());
    EXPECT_TRUE(none.Polylines.empty());
    // The same range from 4 has a metre to draw.
    scale->SetRangeFrom(4);
    // Only the start changes, the upper limit stays 9. The page now covers 4 .. 5, so the empty
    // result above came from the range and not from a missing curve or axis.
    EXPECT_FALSE(DrawExported().Lines.empty());
}

// Captions and a separate value axis for the second series: its ticks YDrawOffset above the top,
// its caption beside the first series' one.
TEST_F(DrawDataSequencePageTest, CaptionsAndSeparateAxes)
{
    AddSerie(u"Cone"_s)->SetUserCaption(u"Cone resistance"_s);
    TKClass_DataSeqSerie* second = AddSerie(u"Friction"_s);
    second->SetUserCaption(u"Sleeve friction"_s);
    second->ParamAxisSerie()->SetDrawAxis(true);
    // A negative offset moves the axis up: its line lies at top - 40 and its 15 unit ticks run
    // from top - 55 to top - 40.
    second->ParamAxisSerie()->SetYDrawOffset(-40);
    // Twice the range of the first axis, so that equal values stand at different x positions and
    // the ticks of the two axes can be told apart.
    second->ParamAxisSerie()->SetUserBis(20);
    Element->SOParams()->SeriesOptions()->SetParameterAxisEachSerie(true);
    Element->SOParams()->Layout()->SeqCaption()->SetDrawCaption(true);
    const TExported e = DrawExported();
    const TKClass_GraphicBasic* basic = Element->Basic();
    const qint32 left = basic->XPos() + basic->BasePX() + Element->WertWide;
    const qint32 right = basic->XPos() + Element->InnerRight;
    const qint32 top = basic->YPos() + basic->BasePY();
    const auto has = [&](TLine l) { return std::find(e.Lines.begin(), e.Lines.end(), l) != e.Lines.end(); };
    EXPECT_TRUE(e.Texts.contains(u"Cone resistance"_s));
    EXPECT_TRUE(e.Texts.contains(u"Sleeve friction"_s));
    // The first axis 0 .. 10 and the second 0 .. 20, both with ticks every 5 across the width.
    const double w = right - left;
    EXPECT_TRUE(has({{left + Round(5 * w / 10), top - 15}, {left + Round(5 * w / 10), top}}));
    // On a track 500 units wide the value 5 stands at 250 on the first axis and at 125 on the
    // second.
    EXPECT_TRUE(has({{left + Round(5 * w / 20), top - 55}, {left + Round(5 * w / 20), top - 40}}));
    // The axis line starts WertWide left of the track and runs to the track's right edge.
    EXPECT_TRUE(has({{left - Element->WertWide, top - 40}, {right, top - 40}})) << "its axis line";
    // The first axis has ticks at 0, half and full width only. A tick at a quarter of the width on
    // the top edge could come only from the second axis drawn without its offset.
    EXPECT_FALSE(has({{left + Round(5 * w / 20), top - 15}, {left + Round(5 * w / 20), top}}));
}

// On a 96-dpi image: the curve in its colour inside the track, the track's axis line at its left
// edge.
TEST_F(DrawDataSequencePageTest, DrawnOnAnImage)
{
    using namespace DrawImage_fixture;
    AddSerie(u"Cone"_s);
    Element->PropertyChangeCalcDrawPictDC();
    // The positions and the page world used below need a successful calculation, so the test stops
    // here without one.
    ASSERT_TRUE(Element->CalcOK);
    Element->CalculateScreenRefreshRectangle();
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    // The same world is used for drawing and for turning layout units into pixels, so the probed
    // pixels match the drawing.
    const TWO_System world = Element->CalculationPageWorld();
    const QImage image =
        Drawn(800, 1130, [&](TKolvexDC& DC) { Element->DrawToDevice(&DC, nullptr, options, world); });
    // The colour found within one pixel of a point that matches.
    const auto near = [&](QPoint p, const std::function<bool(QRgb)>& match) {
        // Searches the 3 by 3 pixels around the point, which allows for rounding and line width.
        // The point must lie at least one pixel inside the image.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (match(image.pixel(p + QPoint(dx, dy))))
                    return true;
        return false;
    };
    // Green has to exceed red and blue by more than 60, so white and grey fail while a partly
    // blended (100, 255, 100) still passes.
    const auto greenish = [](QRgb c) { return qGreen(c) > 150 && qRed(c) < qGreen(c) - 60 && qBlue(c) < qGreen(c) - 60; };
    // All three channels must be in the lower half, so the green curve never counts as dark.
    const auto dark = [](QRgb c) { return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128; };
    const TKClass_GraphicBasic* basic = Element->Basic();
    const double S = Frame->ScaleParams()->GraphicOutScale();
    const qint32 left = basic->XPos() + basic->BasePX() + Element->WertWide;
    const qint32 right = basic->XPos() + Element->InnerRight;
    const qint32 top = basic->YPos() + basic->BasePY();
    const double H = 10.0 / (right - left);
    // The curve point at depth 3, value 6.
    const QPoint point(world.ConWX(left + Round(6 / H)), world.ConWY(top + Round(3 / S)));
    EXPECT_TRUE(near(point, greenish)) << "the curve";
    // The same row at value 8, beyond the largest value 6 of the sequence, shows that the colour
    // check does not succeed everywhere.
    EXPECT_FALSE(near(QPoint(world.ConWX(left + Round(8 / H)), point.y()), greenish)) << "no curve at value 8";
    // The left axis line in black at mid depth.
    EXPECT_TRUE(near(QPoint(world.ConWX(left), world.ConWY(top + Round(2.5 / S))), dark)) << "the track edge";
    // Nothing beyond the element's right edge.
    EXPECT_EQ(image.pixel(world.ConWX(basic->XPos() + basic->XWide()) + 5, point.y()), 0xFFFFFFFFu);
}

} // namespace TK_DrawDataSequence_Page_test
