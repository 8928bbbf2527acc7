/*
 * Checks the editor's helper records one by one: undo steps, flexible pages, the section tool, the
 * link history, portal requests, recent files and unit conversion. The tests share one fixture,
 * which installs an options object by pointer, so a test changes the behaviour of the code under
 * test just by setting a field of Options. Most tests run a table of rows through the same calls
 * and name the failing row with a trace. The fixture also empties the registry store around each
 * test, because the layout list name is read from there.
 */
#include "graphics/document/KL_OBJ.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace KL_OBJ_test {
namespace {

// Editor options with settable undo limits and section-tool options.
struct TTestOptions : IKolvexDXFExportOptions {
    // Count is a number of steps, but MemoryKB is in units of 1024 bytes while the streams are
    // measured in bytes: a limit of 1 admits two streams of 512 bytes.
    qint32 Count = 5;
    qint32 MemoryKB = 5000;
    quint8 Border = 1;
    bool Connect2 = false;
    bool FillSign = false;
    qint32 UndoStepCount() const override { return Count; }
    qint32 UndoStepMemory() const override { return MemoryKB; }
    quint8 ConnectionBorder() const override { return Border; }
    bool AutoConnect2() const override { return Connect2; }
    bool AutoFillSign() const override { return FillSign; }
};

using Points = std::vector<std::pair<qint32, qint32>>;

// Options is a member of the fixture, so each test starts again with the values above whatever the
// test before it has set.
class EditorRecordsTest : public GraphicsDocumentFixture {
protected:
    // The base fixture is set up first and the registry emptied after it, so that a layout list
    // stored by an earlier or aborted run can't be read by a test that expects none.
    void SetUp() override
    {
        GraphicsDocumentFixture::SetUp();
        QFile::remove(RegistryStoreFileName());
        ClearActiveRegistryKey();
        InstallDXFExportOptions(&Options);
    }
    void TearDown() override
    {
        // The global options pointer must be taken back before the fixture ends, since it points
        // to a member that is destroyed with it.
        InstallDXFExportOptions(nullptr);
        QFile::remove(RegistryStoreFileName());
        ClearActiveRegistryKey();
        GraphicsDocumentFixture::TearDown();
    }
    // Only the size matters to the undo limits, so the stream is sized and its content never
    // looked at.
    static std::unique_ptr<TKolvexStream> Stream(qint64 bytes)
    {
        auto stream = std::make_unique<TKolvexStream>();
        stream->SetSize(bytes);
        return stream;
    }
    // Creates a layer and puts it into the tool's list. The rectangle is set before Insert because
    // the list orders by the left edge; pattern and table play no part in that order, so callers
    // fill them in afterwards through the returned pointer.
    static TKO_SectionToolItem* Pick(TKO_SectionTool& tool, qint32 left, qint32 top, qint32 right, qint32 bottom,
                                     TK_Kolvex* element = nullptr)
    {
        auto* item = new TKO_SectionToolItem();
        item->RightInfo.RightRect = TKRect{left, top, right, bottom};
        item->GraphicElement = element;
        tool.SectionToolItems().Insert(item);
        return item;
    }
    // Turns the list into plain pairs, so that one comparison covers the number of points, their
    // values and their order.
    static Points PagePoints(const TKClass_PolyPoints& list)
    {
        Points points;
        for (qsizetype i = 0; i < list.Count(); ++i)
            points.emplace_back(list.PointAt(i)->X(), list.PointAt(i)->Y());
        return points;
    }
    // One main sign of the table's library.
    static TDIN_Sign Sign(qint16 number, quint32 back = 0xFFFFFF)
    {
        // Items count from 1, not from 0. The background is a parameter because two patterns that
        // differ in nothing else must still count as different.
        TDIN_Sign sign;
        InitDINSign(sign);
        sign.SignCount = 1;
        sign.Item(1).SIdx = number;
        sign.Item(1).SQu = 1;
        sign.Item(1).BackC = back;
        sign.Item(1).Proz = 100;
        return sign;
    }

    TTestOptions Options;
};

TEST_F(EditorRecordsTest, TheSectionToolOptionsAndTheirStoredValues)
{
    const IKolvexDXFExportOptions defaults;
    EXPECT_EQ(defaults.ConnectionBorder(), 1);
    EXPECT_FALSE(defaults.AutoConnect2());
    EXPECT_FALSE(defaults.AutoFillSign());
    // Stored values 1 to 4 are taken as they are and anything else becomes 1. So -3, 0, 5 and 255
    // all fall back to the same mode.
    const std::pair<qint32, quint8> rows[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {255, 1}};
    for (const auto& [stored, mode] : rows)
        EXPECT_EQ(SectionToolConnectionBorder(stored), mode) << stored;
}

TEST_F(EditorRecordsTest, FreezeKeepsTheUndoStepsWithinCountAndMemory)
{
    // Freeze drops steps from the oldest end until both limits hold, and moves ActStep down with
    // them, though not below 1. With a limit of 1 KB the sizes 800, 300 and 200 add up to 1300;
    // dropping 800 leaves 500, so two steps remain and ActStep goes from 3 to 2. If the newest
    // step alone is too large, it goes as well and nothing is left.
    const struct {
        const char* Name;
        qint32 Count;       // UndoStepCount
        qint32 MemoryKB;
        std::vector<qint64> Sizes;   // oldest first
        qint32 ActStep;
        // False leaves the newest step out of the reckoning: six steps then count as five and stay
        // within a limit of five.
        bool WithLast;
        qsizetype Steps;    // afterwards
        qint32 Act;
        qint64 FirstSize;   // of the oldest remaining step, -1 for none
    } rows[] = {
        {"within the limits", 5, 5000, {10, 20, 30}, 3, true, 3, 3, 10},
        {"count reached", 5, 5000, {1, 2, 3, 4, 5, 6}, 6, true, 5, 5, 2},
        {"count reached, without the newest", 5, 5000, {1, 2, 3, 4, 5, 6}, 6, false, 6, 6, 1},
        {"count 0 keeps nothing", 0, 5000, {1, 2}, 2, true, 0, 1, -1},
        {"memory exceeded by the oldest", 5, 1, {800, 300, 200}, 3, true, 2, 2, 300},
        {"the newest alone exceeds the memory", 5, 100, {10, 200 * 1024}, 2, true, 0, 1, -1},
        {"exactly the memory", 5, 1, {512, 512}, 2, true, 2, 2, 512},
        {"the current step goes first", 2, 5000, {1, 2, 3, 4}, 1, true, 2, 1, 3},
        {"empty", 5, 5000, {}, 0, true, 0, 1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The steps stored under limits that keep them all, then frozen under the row's.
        Options.Count = 1000;
        // StoreStep applies the limits itself, so without these high values the rows would lose
        // steps before Freeze is called.
        Options.MemoryKB = 2000000;
        TKLO_BackSteps steps;
        for (qint64 size : row.Sizes)
            steps.StoreStep(QStringLiteral("s"), Stream(size));
        Options.Count = row.Count;
        Options.MemoryKB = row.MemoryKB;
        ASSERT_EQ(steps.Count(), qsizetype(row.Sizes.size()));
        steps.ActStep = row.ActStep;
        steps.Freeze(row.WithLast);
        EXPECT_EQ(steps.Count(), row.Steps);
        EXPECT_EQ(steps.ActStep, row.Act);
        EXPECT_EQ(steps.Count() > 0 ? steps.Step(0)->TheStream()->Size() : -1, row.FirstSize);
    }
}

TEST_F(EditorRecordsTest, StoringStepsWithTheDefaultLimitsAndAfterUndo)
{
    // Without installed options the limits are 6 steps and 5000 KB, not the values of the
    // fixture's Options.
    InstallDXFExportOptions(nullptr);
    EXPECT_EQ(TKLO_BackSteps::MaxStepCount(), 6);
    EXPECT_EQ(TKLO_BackSteps::MaxMemory(), 5000 * 1024);
    TKLO_BackSteps steps;
    for (int i = 1; i <= 7; ++i)
        steps.StoreStep(QStringLiteral("Step %1").arg(i), Stream(i));
    EXPECT_EQ(steps.Count(), 6);
    EXPECT_EQ(steps.ActStep, 6);
    EXPECT_EQ(steps.Step(0)->StepName, QStringLiteral("Step 2"));
    // Step i holds i bytes, so the sums show which steps are left: 2 to 7 make 27, and 20 without
    // the newest. A sum of 28 would mean that the first step was still there.
    EXPECT_EQ(steps.Memory(true), 2 + 3 + 4 + 5 + 6 + 7);
    EXPECT_EQ(steps.Memory(false), 2 + 3 + 4 + 5 + 6);
    // After two undos a new step replaces the redo branch.
    steps.ActStep = 4;
    // ActStep counts the steps in effect, while Step() counts from 0. With ActStep 4, Step(0) to
    // Step(3) stay, the two after them go, and the new step becomes Step(4).
    steps.StoreStep(QStringLiteral("New"), Stream(100));
    EXPECT_EQ(steps.Count(), 5);
    EXPECT_EQ(steps.ActStep, 5);
    EXPECT_EQ(steps.Step(3)->StepName, QStringLiteral("Step 5"));
    EXPECT_EQ(steps.Step(4)->StepName, QStringLiteral("New"));
    // An index past the end gives null rather than a failure, so callers can probe for a redo
    // step.
    EXPECT_EQ(steps.Step(5), nullptr);
    // A step without a stream gets an empty one.
    steps.StoreStep(QStringLiteral("Empty"), nullptr);
    // The stream is therefore there to be dereferenced even for a step stored with null.
    EXPECT_EQ(steps.Step(5)->TheStream()->Size(), 0);
    steps.Clear();
    EXPECT_EQ(steps.Count(), 0);
    // Clear leaves ActStep at 0, unlike Freeze, which leaves 1 when no step remains.
    EXPECT_EQ(steps.ActStep, 0);
}

TEST_F(EditorRecordsTest, FlexiblePagesAnswerInsideTheirLists)
{
    TFlexPages pages;
    EXPECT_EQ(pages.PageCount, 1);
    pages.PagePictures = {{0, 4}, {5, 9}};
    // One depth entry for two pages, on purpose: a lookup has to check the length of the list it
    // reads and can't rely on PageCount.
    pages.PageDepths = {{0.0, 12.5}};
    pages.PageCount = 2;
    // Pages count from 1, so page 1 reads the first entry of the list.
    EXPECT_EQ(pages.BeginPic(1), 0);
    EXPECT_EQ(pages.EndPic(1), 4);
    EXPECT_EQ(pages.BeginPic(2), 5);
    EXPECT_EQ(pages.EndPic(2), 9);
    // Page numbers below 1 or past the last entry answer 0, which is also the genuine start of
    // page 1; the result alone doesn't tell the two apart.
    EXPECT_EQ(pages.BeginPic(0), 0);
    EXPECT_EQ(pages.EndPic(3), 0);
    EXPECT_EQ(pages.BeginPic(-1), 0);
    EXPECT_EQ(pages.EndDepth(1), 12.5);
    EXPECT_EQ(pages.BeginDepth(2), 0.0);
    // Page 2 is within PageCount but has no depth entry, so it answers 0 as well.
    EXPECT_EQ(pages.EndDepth(2), 0.0);
    pages.Clear();
    EXPECT_EQ(pages.PageCount, 1);
    EXPECT_EQ(pages.EndPic(2), 0);
    EXPECT_TRUE(pages.PageDepths.isEmpty());
}

TEST_F(EditorRecordsTest, TheConnectionPolygonInEveryModeForOneTwoAndThreeLayers)
{
    // The layers picked right to left, in the middle one last: the tool sorts them.
    const TKRect a{100, 200, 300, 400};
    const TKRect b{500, 220, 700, 420};
    const TKRect c{1000, 250, 1200, 450};
    // The outline runs left to right along the upper edges, back right to left along the lower
    // edges, and ends with its first point again. A single layer gives only the upper points and
    // isn't closed. For two layers in mode 1 that is (300,200), (1000,250), (1000,450), (300,400)
    // and again (300,200).
    const struct {
        const char* Name;
        // Mode 1 joins the edges that face each other, mode 2 the centres, mode 3 the outermost
        // edges, and mode 4 takes both edges of every layer. A layer in the middle gives both
        // edges in modes 1 and 4 and its centre in modes 2 and 3.
        quint8 Border;
        std::vector<TKRect> Picked;
        Points Expected;
    } rows[] = {
        {"inner, one", 1, {a}, {{300, 200}}},
        {"centre, one", 2, {a}, {{200, 200}}},
        {"outer, one", 3, {a}, {{100, 200}}},
        {"contour, one", 4, {a}, {{100, 200}, {300, 200}}},
        {"inner, two", 1, {c, a}, {{300, 200}, {1000, 250}, {1000, 450}, {300, 400}, {300, 200}}},
        {"centre, two", 2, {c, a}, {{200, 200}, {1100, 250}, {1100, 450}, {200, 400}, {200, 200}}},
        {"outer, two", 3, {c, a}, {{100, 200}, {1200, 250}, {1200, 450}, {100, 400}, {100, 200}}},
        {"contour, two",
         4,
         {c, a},
         {{100, 200}, {300, 200}, {1000, 250}, {1200, 250}, {1200, 450}, {1000, 450}, {300, 400}, {100, 400},
          {100, 200}}},
        {"inner, three",
         1,
         {c, a, b},
         {{300, 200}, {500, 220}, {700, 220}, {1000, 250}, {1000, 450}, {700, 420}, {500, 420}, {300, 400},
          {300, 200}}},
        {"centre, three",
         2,
         {c, a, b},
         {{200, 200}, {600, 220}, {1100, 250}, {1100, 450}, {600, 420}, {200, 400}, {200, 200}}},
        {"outer, three",
         3,
         {c, a, b},
         {{100, 200}, {600, 220}, {1200, 250}, {1200, 450}, {600, 420}, {100, 400}, {100, 200}}},
        {"contour, three",
         4,
         {c, a, b},
         {{100, 200}, {300, 200}, {500, 220}, {700, 220}, {1000, 250}, {1200, 250}, {1200, 450}, {1000, 450},
          {700, 420}, {500, 420}, {300, 400}, {100, 400}, {100, 200}}},
        // The mode as the options give it: values outside 1 to 3 draw the contour.
        {"0 as contour", 0, {a}, {{100, 200}, {300, 200}}},
        {"5 as contour", 5, {c, a}, {{100, 200}, {300, 200}, {1000, 250}, {1200, 250}, {1200, 450}, {1000, 450},
                                      {300, 400}, {100, 400}, {100, 200}}},
        // Centres are halved toward zero.
        {"centre left of zero", 2, {{-301, 0, -100, 10}}, {{-201, 0}}},
        {"no layers", 4, {}, {}},
    };
    auto page = TK_Kolvex::CreateRoot<TKClass_GraphicPage>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Options.Border = row.Border;
        TKO_SectionTool tool;
        for (const TKRect& r : row.Picked)
            Pick(tool, r.Left, r.Top, r.Right, r.Bottom);
        // Each row gets a fresh list, so no points of the row before can mix with the expected
        // ones. The page is only needed for the world positions and is shared.
        auto points = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
        tool.FillPolyPoints(*page, *points);
        // In the row left of zero the expected -201 is the left edge -301 plus half the width, 201
        // / 2 = 100. Halving the sum of the edges, -401, toward zero would give -200 instead.
        EXPECT_EQ(PagePoints(*points), row.Expected);
    }
    // Every point carries its world position.
    Options.Border = 1;
    // Shifts the origin and turns the Y direction, so that a point that ignored either setting
    // would show a wrong value below.
    page->ProjectionParams()->SetWorldPosX(1000.0);
    page->ProjectionParams()->SetYDirectionDown(false);
    TKO_SectionTool tool;
    Pick(tool, 100, 200, 300, 400);
    auto points = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    tool.FillPolyPoints(*page, *points);
    ASSERT_EQ(points->Count(), 1);
    // A page unit is 0.01 in world terms here: x 300 gives 1000 + 3 = 1003, and y 200 gives -2,
    // because Y doesn't run downwards.
    EXPECT_EQ(points->PointAt(0)->RX(), 1003.0);
    EXPECT_EQ(points->PointAt(0)->RY(), -2.0);
}

TEST_F(EditorRecordsTest, PickedLayersRunLeftToRightAndFollowTheirElements)
{
    auto first = TK_Kolvex::CreateRoot<TKClass_GraphicPage>();    // two stand-in elements
    auto second = TK_Kolvex::CreateRoot<TKClass_GraphicPage>();
    // The pages serve only as addresses to compare with; two of the three layers refer to the same
    // one.
    TKO_SectionTool tool;
    tool.ToolStarted = true;
    TKO_SectionToolItem* right = Pick(tool, 900, 0, 1000, 10, first.get());
    TKO_SectionToolItem* older = Pick(tool, 100, 0, 200, 10, second.get());
    TKO_SectionToolItem* newer = Pick(tool, 100, 50, 200, 60, first.get());
    ASSERT_EQ(tool.SectionToolItems().Count(), 3);
    // A new item goes before items of the same left edge.
    EXPECT_EQ(tool.SectionToolItems().Item(0), newer);
    EXPECT_EQ(tool.SectionToolItems().Item(1), older);
    EXPECT_EQ(tool.SectionToolItems().Item(2), right);
    EXPECT_FALSE(tool.CheckAutoConnect2());
    // One deleted element takes all its layers with it, here two of three. The pointers right and
    // newer aren't used from here on.
    tool.ElementDeleted(first.get());
    ASSERT_EQ(tool.SectionToolItems().Count(), 1);
    EXPECT_EQ(tool.SectionToolItems().Item(0), older);
    // Losing layers doesn't stop the tool, while replacing the document below does.
    EXPECT_TRUE(tool.ToolStarted);
    Pick(tool, 5, 0, 10, 10);
    // Two layers are picked but the option is off. The connection is automatic only with the
    // option on and exactly two layers, so the third layer below turns it off again.
    EXPECT_FALSE(tool.CheckAutoConnect2());
    Options.Connect2 = true;
    EXPECT_TRUE(tool.CheckAutoConnect2());
    Pick(tool, 6, 0, 10, 10);
    EXPECT_FALSE(tool.CheckAutoConnect2());
    tool.DocumentReplaced();
    EXPECT_EQ(tool.SectionToolItems().Count(), 0);
    EXPECT_FALSE(tool.ToolStarted);
}

TEST_F(EditorRecordsTest, PrepareConnectionMergesOrCopiesThePatterns)
{
    // Only the leftmost and the rightmost layer decide. Equal patterns are taken over once, and
    // filled automatically if the option allows it. Different patterns of the same table with one
    // sign each are merged, both with quality 3. In the other cases here the first layer's pattern
    // is copied. Table names are compared without regard to letter case.
    const struct {
        const char* Name;
        const char* FirstTab;
        TDIN_Sign FirstSign;
        const char* LastTab;
        TDIN_Sign LastSign;
        bool AutoFillSign;
        // True only where the patterns are equal and the option is on; a merged or merely copied
        // pattern doesn't set it.
        bool AutoFillOK;
        std::vector<quint16> Numbers;    // main signs 1 to 4 afterwards
        std::vector<quint8> Qualities;
    } rows[] = {
        {"same pattern, automatic fill on", "ZOZAVAD", Sign(12), "zozavad", Sign(12), true, true, {12, 0, 0, 0}, {1, 1, 1, 1}},
        {"same pattern, automatic fill off", "ZOZAVAD", Sign(12), "ZOZAVAD", Sign(12), false, false, {12, 0, 0, 0},
         {1, 1, 1, 1}},
        {"other background is another pattern", "ZOZAVAD", Sign(12), "ZOZAVAD", Sign(12, 0x00FF00), true, false,
         {12, 12, 0, 0}, {3, 3, 1, 1}},
        {"one sign each: merged", "ZOZAVAD", Sign(12), "Zozavad", Sign(40), true, false, {12, 40, 0, 0}, {3, 3, 1, 1}},
        {"other table: the first pattern", "ZOZAVAD", Sign(12), "OTHER", Sign(40), true, false, {12, 0, 0, 0},
         {1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Options.FillSign = row.AutoFillSign;
        TKO_SectionTool tool;
        TKO_SectionToolItem* first = Pick(tool, 0, 0, 10, 10);
        first->SignTab = QString::fromLatin1(row.FirstTab);
        first->DINSign = row.FirstSign;
        TKO_SectionToolItem* middle = Pick(tool, 50, 0, 60, 10);
        // Sign 99 appears in no expected row, which shows that a layer in between has no influence
        // on the pattern.
        middle->DINSign = Sign(99);
        TKO_SectionToolItem* last = Pick(tool, 100, 0, 110, 10);
        last->SignTab = QString::fromLatin1(row.LastTab);
        last->DINSign = row.LastSign;
        auto fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
        // Something left over in place 3: it must be gone afterwards, with number 0 and quality 1
        // as in the unused places.
        fill->Sign()->SignDefs()->MainSign(3)->SetSign(7, 2);
        // Starts with the opposite of the expected value, so the check also fails if
        // PrepareConnection leaves the flag alone.
        tool.AutoFillOK = !row.AutoFillOK;
        EXPECT_TRUE(tool.PrepareConnection(*fill));
        EXPECT_EQ(tool.AutoFillOK, row.AutoFillOK);
        const TKClass_MergedSign* defs = fill->Sign()->SignDefs();
        EXPECT_EQ(defs->SignType(), FTGL_Vector);
        // The spelling of the table name comes from the first layer, even where the last one
        // writes it differently.
        EXPECT_EQ(defs->SignTab(), QString::fromLatin1(row.FirstTab));
        for (int place = 1; place <= 4; ++place) {
            // Places count from 1 and the expected vectors from 0, hence the shift by one.
            EXPECT_EQ(defs->MainSign(place)->Number(), row.Numbers[size_t(place - 1)]) << place;
            EXPECT_EQ(defs->MainSign(place)->Quality(), row.Qualities[size_t(place - 1)]) << place;
        }
    }
    // Two main signs in one pattern: no merge.
    TKO_SectionTool tool;
    TDIN_Sign two = Sign(12);
    two.SignCount = 2;
    two.Item(2).SIdx = 13;
    two.Item(2).SQu = 2;
    Pick(tool, 0, 0, 10, 10)->DINSign = two;
    Pick(tool, 100, 0, 110, 10)->DINSign = Sign(40);
    auto fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    EXPECT_TRUE(tool.PrepareConnection(*fill));
    // Place 2 holds 13, the second sign of the first pattern, with its own quality 2. A merge
    // would have put 40 there with quality 3.
    EXPECT_EQ(fill->Sign()->SignDefs()->MainSign(2)->Number(), 13);
    EXPECT_EQ(fill->Sign()->SignDefs()->MainSign(2)->Quality(), 2);
    // Fewer than two layers: nothing prepared.
    TKO_SectionTool single;
    Pick(single, 0, 0, 10, 10)->DINSign = Sign(12);
    // The flag is set beforehand because PrepareConnection has to reset it even when it returns
    // false; a value from an earlier connection must not survive.
    single.AutoFillOK = true;
    auto untouched = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    untouched->Sign()->SignDefs()->SetSignTab(QStringLiteral("KEEP"));
    EXPECT_FALSE(single.PrepareConnection(*untouched));
    EXPECT_FALSE(single.AutoFillOK);
    EXPECT_EQ(untouched->Sign()->SignDefs()->SignTab(), QStringLiteral("KEEP"));
}

TEST_F(EditorRecordsTest, LinkJumpHistory)
{
    TKO_LinkJumpHistory history;
    // The hint is an output and is cleared when there is nowhere to go, so a caller can't show the
    // text of an earlier jump.
    QString hint = QStringLiteral("stale");
    // ActJump is an index from 0, and -1 stands for an empty history. GoPrev and GoNext then
    // return null.
    EXPECT_EQ(history.ActJump, -1);
    EXPECT_FALSE(history.CanGoPrev(hint));
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_FALSE(history.CanGoNext(hint));
    EXPECT_EQ(history.GoPrev(), nullptr);
    EXPECT_EQ(history.GoNext(), nullptr);
    TKO_LinkJumpItem item;
    // One item is reused for all four jumps, which works only because AddJump stores a copy.
    for (const char* name : {"A", "B", "C", "D"}) {
        item.LinkType = klinkt_GetPortalPage;
        item.URL = QStringLiteral("https://portal.example/") + QLatin1String(name);
        item.Hint = QLatin1String(name);
        item.RequestParams = TStringList(QStringList{QStringLiteral("Object=") + QLatin1String(name)});
        history.AddJump(item);
    }
    item.Hint = QStringLiteral("changed");   // the history keeps its copy
    EXPECT_EQ(history.Count(), 4);
    EXPECT_EQ(history.ActJump, 3);
    EXPECT_TRUE(history.CanGoPrev(hint));
    EXPECT_EQ(hint, QStringLiteral("C"));
    EXPECT_FALSE(history.CanGoNext(hint));
    // CanGoPrev only looked ahead and named the target; ActJump moves first here, from 3 to 2.
    EXPECT_EQ(history.GoPrev()->Hint, QStringLiteral("C"));
    TKO_LinkJumpItem* b = history.GoPrev();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->URL, QStringLiteral("https://portal.example/B"));
    EXPECT_EQ(b->RequestParams.Strings(0), QStringLiteral("Object=B"));
    EXPECT_TRUE(history.CanGoNext(hint));
    EXPECT_EQ(hint, QStringLiteral("C"));
    // Adding after going back twice drops the two newer jumps.
    item.Hint = QStringLiteral("E");
    item.LinkType = klinkt_GoToURL;
    history.AddJump(item);
    // The position was B at index 1, so C and D are removed and E is appended at index 2.
    EXPECT_EQ(history.Count(), 3);
    EXPECT_EQ(history.ActJump, 2);
    EXPECT_EQ(history.Jump(2)->Hint, QStringLiteral("E"));
    EXPECT_EQ(history.Jump(2)->LinkType, klinkt_GoToURL);
    EXPECT_EQ(history.GoPrev()->Hint, QStringLiteral("B"));
    EXPECT_EQ(history.GoPrev()->Hint, QStringLiteral("A"));
    EXPECT_FALSE(history.CanGoPrev(hint));
    // At the first jump GoPrev returns null and stays where it is. That is why the following
    // GoNext leads to B and not to A.
    EXPECT_EQ(history.GoPrev(), nullptr);
    EXPECT_EQ(history.ActJump, 0);
    EXPECT_EQ(history.GoNext()->Hint, QStringLiteral("B"));
    history.Clear();
    EXPECT_EQ(history.Count(), 0);
    EXPECT_EQ(history.ActJump, -1);
}

TEST_F(EditorRecordsTest, PortalRequestTexts)
{
    // A request is INI text, and its sections fill the fields of the record. Numbered keys are
    // recognised by how they begin, in any letter case, so objectid2 counts while Other is
    // ignored. Missing sections leave empty texts, empty lists and scale 0.
    const struct {
        const char* Name;
        const char* Request;
        const char* Database;
        const char* Password;
        QStringList Objects;
        // A query is split at plus signs, its parts are trimmed and empty parts are dropped; the
        // first part left is the name. "A++ +B+" becomes A(B), and " + " has no part left and
        // gives no query.
        QStringList Queries;   // "name(param,param)"
        // Unlike a query, this value is kept whole, plus signs included.
        QStringList QLConfigs;
        const char* Version;
        // Text that isn't a number, such as "big", gives 0.
        qint32 Scale;
        const char* Document;
    } rows[] = {
        {"everything",
         "[Database]\nName=Projects\nUsername=web\nPassword=s3cret\n[Objects]\nObjectID1=P1000001\nobjectid2=P1000002\n"
         "Other=x\n[QueryParams]\nQuery1=WELLS + 2010 + B \nquery2= + \nQuery3=ALL\n[QLConfigs]\nQLConfig1=Coordinates+Param1=1\n"
         "[Params]\nVersionName=V2\nScale=500\n[DOCUMENT]\nName=Report.pdf\n",
         "Projects", "s3cret", {"P1000001", "P1000002"}, {"WELLS(2010,B)", "ALL()"}, {"Coordinates+Param1=1"}, "V2",
         500, "Report.pdf"},
        {"missing sections", "[Objects]\nObjectID=SelectedKOMObject\n", "", "", {"SelectedKOMObject"}, {}, {}, "", 0, ""},
        {"empty parts", "[QueryParams]\nQuery=A++ +B+\nQueryX=\n[Params]\nScale=big\n", "", "", {}, {"A(B)"}, {}, "", 0, ""},
        {"empty text", "", "", "", {}, {}, {}, "", 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKO_PortalData data;
        data.InitFromRequestString(QString::fromUtf8(row.Request));
        EXPECT_EQ(data.DataBase, QString::fromUtf8(row.Database));
        EXPECT_EQ(data.Password, QString::fromUtf8(row.Password));
        EXPECT_EQ(data.ObjectIDs.ToQStringList(), row.Objects);
        QStringList queries;
        // Writes each query as one text, so that names, parameters and their order can be compared
        // together.
        for (qsizetype i = 0; i < data.QueryCount(); ++i) {
            const TKO_PortalQuery* query = data.PortalQuery(i);
            queries << query->QueryName + u'(' + query->QueryParams.ToQStringList().join(u',') + u')';
        }
        EXPECT_EQ(queries, row.Queries);
        EXPECT_EQ(data.QLConfigs.ToQStringList(), row.QLConfigs);
        EXPECT_EQ(data.VersionName, QString::fromUtf8(row.Version));
        EXPECT_EQ(data.Scale, row.Scale);
        EXPECT_EQ(data.DocumentName, QString::fromUtf8(row.Document));
        // The request text has no influence on these two; they keep their initial values.
        EXPECT_FALSE(data.ClientCall);
        EXPECT_EQ(data.KOMNode, nullptr);
    }

    TKO_PortalData data;
    // Only the first object counts, in any letter case. The same name in second place gives false,
    // and so does a text without objects.
    EXPECT_TRUE(data.ObjectIsSelectedKOMObject(QStringLiteral("[Objects]\nObjectID1=selectedkomobject\nObjectID2=X\n")));
    EXPECT_FALSE(data.ObjectIsSelectedKOMObject(QStringLiteral("[Objects]\nObjectID1=P1\nObjectID2=SelectedKOMObject\n")));
    EXPECT_FALSE(data.ObjectIsSelectedKOMObject(QString()));
    // A second request replaces the lists of the first.
    data.InitFromRequestString(QStringLiteral("[Objects]\nObjectID=A\n[QueryParams]\nQuery=Q1\n"));
    data.InitFromRequestString(QStringLiteral("[Objects]\nObjectID=B\n[QueryParams]\nQuery=Q2+1\n"));
    EXPECT_EQ(data.ObjectIDs.ToQStringList(), QStringList{"B"});
    ASSERT_EQ(data.QueryCount(), 1);
    EXPECT_EQ(data.PortalQuery(0)->QueryName, QStringLiteral("Q2"));
}

TEST_F(EditorRecordsTest, AssignPortalDataCopiesReplacesAndAppends)
{
    TKO_PortalData source;
    source.InitFromRequestString(QStringLiteral(
        "[Database]\nName=DB\nUsername=U\nPassword=P\n[Objects]\nObjectID=O2\n[QueryParams]\nQuery=S+1+2\n"
        "[QLConfigs]\nQLConfig=C2\n[Params]\nVersionName=V\nScale=250\n[DOCUMENT]\nName=D\n"));
    source.ReportName = QStringLiteral("R");
    TKO_PortalData target;
    // The target already has an object, a configuration and a query, so that appending can be told
    // from replacing.
    target.ObjectIDs.Add(QStringLiteral("O1"));
    target.QLConfigs.Add(QStringLiteral("C1"));
    target.AddPortalQuery(QStringLiteral("Old"));
    target.AssignPortalData(source);
    EXPECT_EQ(target.DataBase, QStringLiteral("DB"));
    EXPECT_EQ(target.UserName, QStringLiteral("U"));
    EXPECT_EQ(target.Password, QStringLiteral("P"));
    EXPECT_EQ(target.VersionName, QStringLiteral("V"));
    EXPECT_EQ(target.Scale, 250);
    // The document and report names are not copied although the source has both.
    EXPECT_TRUE(target.DocumentName.isEmpty());
    EXPECT_TRUE(target.ReportName.isEmpty());
    // The old query is gone: queries are replaced, while objects and configurations are appended
    // to those already there.
    ASSERT_EQ(target.QueryCount(), 1);
    EXPECT_EQ(target.PortalQuery(0)->QueryName, QStringLiteral("S"));
    // The queries are copied as objects of their own, so neither record depends on the lifetime of
    // the other.
    EXPECT_NE(target.PortalQuery(0), source.PortalQuery(0));
    EXPECT_EQ(target.PortalQuery(0)->QueryParams.ToQStringList(), (QStringList{"1", "2"}));
    EXPECT_EQ(target.ObjectIDs.ToQStringList(), (QStringList{"O1", "O2"}));
    EXPECT_EQ(target.QLConfigs.ToQStringList(), (QStringList{"C1", "C2"}));
}

TEST_F(EditorRecordsTest, RecentFilesAndTheDefaultLayoutList)
{
    TStringList recent;
    for (int i = 1; i <= 11; ++i)
        AddToRecentFiles(recent, QStringLiteral("/data/g%1.KGF").arg(i));
    // The list holds ten paths, newest first. Eleven were added, so g1 has dropped off the end.
    ASSERT_EQ(recent.Count(), 10);
    EXPECT_EQ(recent.Strings(0), QStringLiteral("/data/g11.KGF"));
    EXPECT_EQ(recent.Strings(9), QStringLiteral("/data/g2.KGF"));
    // Reopening the fifth moves it to the top.
    AddToRecentFiles(recent, QStringLiteral("/data/g7.KGF"));
    EXPECT_EQ(recent.Count(), 10);
    EXPECT_EQ(recent.Strings(0), QStringLiteral("/data/g7.KGF"));
    EXPECT_EQ(recent.Strings(1), QStringLiteral("/data/g11.KGF"));
    // The four paths that stood above g7 each move down one place, and those below it keep theirs.
    // Nothing drops out, since no path is new.
    EXPECT_EQ(recent.Strings(4), QStringLiteral("/data/g8.KGF"));
    EXPECT_EQ(recent.Strings(5), QStringLiteral("/data/g6.KGF"));
    // Paths are documents of their own when their letter case differs.
    AddToRecentFiles(recent, QStringLiteral("/data/G7.kgf"));
    EXPECT_EQ(recent.Strings(0), QStringLiteral("/data/G7.kgf"));
    EXPECT_EQ(recent.Strings(1), QStringLiteral("/data/g7.KGF"));
    // The new spelling is an entry of its own, so the last path is pushed out to keep the limit.
    EXPECT_EQ(recent.Count(), 10);
    // Without a program configuration nothing happens.
    AddToRecentFiles(QStringLiteral("/data/x.KGF"));

    EXPECT_EQ(GetDefaultLayoutListName(), QString());
    // No list is stored yet, and an empty path still isn't taken for the default one.
    EXPECT_FALSE(IsDefaultLayoutList(QString()));
    WriteSystemRegistryString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("LayoutList"),
                              QStringLiteral("Default"), QStringLiteral("/opt/kolvex/SYSLIB/ZOZAVAD.KLL"));
    EXPECT_EQ(GetDefaultLayoutListName(), QStringLiteral("/opt/kolvex/SYSLIB/ZOZAVAD.KLL"));
    // One file by its path, whatever the spelling of the path; another letter case is another file.
    EXPECT_TRUE(IsDefaultLayoutList(QStringLiteral("/opt/kolvex/SYSLIB/../SYSLIB/ZOZAVAD.KLL")));
    EXPECT_FALSE(IsDefaultLayoutList(QStringLiteral("/opt/kolvex/syslib/zozavad.kll")));
    EXPECT_FALSE(IsDefaultLayoutList(QStringLiteral("/opt/kolvex/SYSLIB/OTHER.KLL")));
}

TEST_F(EditorRecordsTest, PixelsAndTenthsOfAMillimetre)
{
    // Pixels become value × 254 / resolution tenths of a millimetre, and the way back is value ×
    // resolution / 254. Both round to the nearest, halves away from zero. A result beyond 32 bits
    // is held at the largest value: 600 times the maximum no longer fits, so the pixel result
    // stays at the maximum.
    const struct {
        qint32 Resolution;
        qint32 Value;
        // Resolution 0 can't be divided by and gives -1, while the other direction simply
        // multiplies to 0. A negative resolution turns the sign.
        qint32 ToMM10;
        qint32 ToPixels;
    } rows[] = {
        {96, 96, 254, 36},       // 96 × 96 / 254 = 36.28
        {0, 500, -1, 0},
        {4, 1, 64, 0},           // 63.5 rounds away from zero; 0.016
        {4, -1, -64, 0},
        {1, 127, 32258, 1},      // 127 / 254 = 0.5 rounds away from zero
        {1, -127, -32258, -1},
        {-4, 1, -64, 0},
        {300, 2100, 1778, 2480},
        {600, std::numeric_limits<qint32>::max(), 909101411, std::numeric_limits<qint32>::max()},
        {1, std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::max(), 8454660},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Resolution << " " << row.Value);
        EXPECT_EQ(PixelsToMM10(row.Resolution, row.Value), row.ToMM10);
        EXPECT_EQ(MM10ToPixels(row.Resolution, row.Value), row.ToPixels);
    }
}

} // namespace
} // namespace KL_OBJ_test
