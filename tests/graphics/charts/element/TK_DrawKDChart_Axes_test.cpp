// The plans of value axes (ticks, labels, grid lines and titles), the option words of the XY axes
// and of the time-line axes, and the time-line frame.
#include "graphics/charts/element/TK_DrawKDChart_Axes.h"

#include "core/util/FormatSettings.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Axes_test {
namespace {

// Labels in the user's form of a German locale: "," decimals, "." thousands.
class ValueAxisPlanTest : public GraphicsChartsFixture {
protected:
    // The base fixture is set up first. The current format settings are then copied and only the
    // two separators changed, so the other settings stay as they were.
    void SetUp() override
    {
        GraphicsChartsFixture::SetUp();
        TFormatSettings settings = FormatSettings();
        settings.DecimalSeparator = u',';
        settings.ThousandSeparator = u'.';
        InstallFormatSettings(settings);
    }
    void TearDown() override
    {
        // The changed separators are undone before the base fixture ends, the reverse of SetUp, so
        // that they do not reach the next test.
        ResetFormatSettings();
        GraphicsChartsFixture::TearDown();
    }

    // An axis with a user range; the other settings as the case sets them.
    static TKOwned<TKClass_ValueAxisParams> Axis(double From, double To,
                                                 const std::function<void(TKClass_ValueAxisParams&)>& Setup)
    {
        TKOwned<TKClass_ValueAxisParams> axis = TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>();
        axis->SetUserRange(true);
        axis->SetUserVon(From);
        axis->SetUserBis(To);
        // The base case is an axis that takes its ticks from the step, with no auxiliary ticks and
        // no decimals. A case that wants intervals has to switch SetUseAnzahlHaupt on as well as
        // give the number.
        axis->SetUseAnzahlHaupt(false);
        axis->SetAnzahlTeil(0);
        axis->SetDecimals(0);
        // Setup runs last and can therefore override every setting above. An empty function is
        // allowed and leaves the base case, as the category row does.
        if (Setup)
            Setup(*axis);
        return axis;
    }

    // The coordinate along the axis: y on the vertical axes, else x.
    static double Along(const TKDChartAnchor& At, Tvap_DrawOptions Options)
    {
        // Options without one of the two Y flags count as horizontal, so kBottom and
        // vapdo_AsTopXAxis both give x.
        const bool vertical = Options & (vapdo_AsLeftYAxis | vapdo_AsRightYAxis);
        return vertical ? At.Y : At.X;
    }

    // "text@position" of every label.
    static QStringList Labels(const TKDChartDrawing& Drawing, Tvap_DrawOptions Options)
    {
        QStringList labels;
        for (const TKDChartText& text : Drawing.Texts())
            if (text.Font == kdct_Labels)
                labels << text.Text + u'@' + QString::number(Along(text.At, Options));
        return labels;
    }

    // Gives the start of each segment of one line kind, in plan order. The tests compare whole
    // vectors, so a change in the drawing order fails them just as a moved line does.
    static std::vector<double> Positions(const TKDChartDrawing& Drawing, TKDChartLineKind Line,
                                         Tvap_DrawOptions Options)
    {
        std::vector<double> positions;
        for (const TKDChartSegment& segment : Drawing.Segments())
            if (segment.Line == Line)
                positions.push_back(Along(segment.From, Options));
        return positions;
    }

    // The bottom axis has no side flag of its own: leaving out left, right and top selects it.
    // Outer ticks and inner grid lines are both on.
    static constexpr Tvap_DrawOptions kBottom = Tvap_DrawOptions(vapdo_Outerticks) | vapdo_Innerticks;
};

TEST_F(ValueAxisPlanTest, MainTicksAndLabelsFollowTheScale)
{
    // The last two values surround the rounding limit at the axis end 1: to four decimals 1.00004
    // is 1.0000 and still on the axis, while 1.00006 is 1.0001 and beyond it. So Clay is expected
    // at 1 and Peat nowhere.
    const TCategorieLabels categories = [] {
        TCategorieLabels labels;
        labels.AddLabel(0.25, u"Sand"_s);
        labels.AddLabel(0.5, u""_s);
        labels.AddLabel(1.00004, u"Clay"_s);
        labels.AddLabel(1.00006, u"Peat"_s);
        return labels;
    }();
    // Each row builds one axis and lists its labels as "text@position". A linear position is
    // (value - From) / (To - From): in the first row 20 on 5 to 105 gives 15 / 100 = 0.15.
    // Categories is null where the ticks come from the scale.
    const struct {
        const char* Name;
        double From;
        double To;
        std::function<void(TKClass_ValueAxisParams&)> Setup;
        const TCategorieLabels* Categories;
        QStringList Expected;
    } rows[] = {
        {"a fixed step: the tick below the start and the one above the end are not drawn", 5, 105,
         [](TKClass_ValueAxisParams& a) { a.SetStep(20); },
         nullptr,
         {"20@0.15", "40@0.35", "60@0.55", "80@0.75", "100@0.95"}},
        {"intervals, with decimals and without cutting them", 0, 200,
         [](TKClass_ValueAxisParams& a) {
             // On a linear axis the number counts intervals: 200 / 4 = 50, which makes five labels
             // with both ends.
             a.SetUseAnzahlHaupt(true);
             a.SetAnzahlHaupt(4);
             a.SetDecimals(1);
         },
         nullptr,
         {"0,0@0", "50,0@0.25", "100,0@0.5", "150,0@0.75", "200,0@1"}},
        {"thousands grouped, trailing zeros cut", 0, 2000,
         [](TKClass_ValueAxisParams& a) {
             // The step is 2000 / 4 = 500. Cutting must stop at the decimal separator: "1.000,00"
             // becomes "1.000", and the zeros of the thousands group stay.
             a.SetUseAnzahlHaupt(true);
             a.SetAnzahlHaupt(4);
             a.SetDecimals(2);
             a.SetUseThousandSeparator(true);
             a.SetCutDec(true);
         },
         nullptr,
         {"0@0", "500@0.25", "1.000@0.5", "1.500@0.75", "2.000@1"}},
        {"cut decimals keep a fraction", 0, 1,
         [](TKClass_ValueAxisParams& a) {
             // The middle tick is 0.5, with three decimals "0,500". Only the trailing zeros go,
             // which leaves "0,5", while "1,000" loses its separator too.
             a.SetUseAnzahlHaupt(true);
             a.SetAnzahlHaupt(2);
             a.SetDecimals(3);
             a.SetCutDec(true);
         },
         nullptr,
         {"0@0", "0,5@0.5", "1@1"}},
        {"mirrored: the start value at the far end", 0, 200,
         [](TKClass_ValueAxisParams& a) {
             // Mirroring turns a position p into 1 - p and keeps the order of the ticks: 50 lies
             // at 1 - 0.25 = 0.75, and 0 is still the first label.
             a.SetUseAnzahlHaupt(true);
             a.SetAnzahlHaupt(4);
             a.SetSpiegel(true);
         },
         nullptr,
         {"0@1", "50@0.75", "100@0.5", "150@0.25", "200@0"}},
        {"logarithmic decades", 1, 1000,
         [](TKClass_ValueAxisParams& a) {
             // On a logarithmic axis the number counts the ticks between the ends: 2 gives 10 and
             // 100 besides 1 and 1000. A position is the share of the logarithms, so 10 lies at 1
             // / 3.
             a.SetLogScale(true);
             a.SetUseAnzahlHaupt(true);
             a.SetAnzahlHaupt(2);
         },
         nullptr,
         {"1@0", "10@0.3333", "100@0.6667", "1000@1"}},
        {"mirrored logarithmic decades", 1, 1000,
         [](TKClass_ValueAxisParams& a) {
             // The logarithm is taken first and the result mirrored: 10 lies at 1 - 0.3333 =
             // 0.6667.
             a.SetLogScale(true);
             a.SetUseAnzahlHaupt(true);
             a.SetAnzahlHaupt(2);
             a.SetSpiegel(true);
         },
         nullptr,
         {"1@1", "10@0.6667", "100@0.3333", "1000@0"}},
        {"logarithmic steps: the end value closes the axis", 1, 5,
         [](TKClass_ValueAxisParams& a) {
             // The values advance by the plain step 1, and just their positions are logarithmic: 2
             // lies at log10(2) / log10(5) = 0.3010 / 0.6990 = 0.4307.
             a.SetLogScale(true);
             a.SetStep(1);
         },
         nullptr,
         {"1@0", "2@0.4307", "3@0.6826", "4@0.8614", "5@1"}},
        {"categories at their positions, four decimals decide, empty captions have no label", 0, 1, {},
         &categories,
         {"Sand@0.25", "Clay@1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_ValueAxisParams> axis = Axis(row.From, row.To, row.Setup);
        // The title is empty and the text layout has its default values, so labels are the only
        // texts these plans can hold.
        const TKDChartDrawing plan = PlanValueAxis(*axis, row.Categories, kBottom, {}, {});
        EXPECT_EQ(Labels(plan, kBottom), row.Expected);
        // One main tick and one grid line per label, except for the empty caption (a tick and a
        // grid line without a label).
        const qsizetype extra = row.Categories ? 1 : 0;
        // In the category row the ticks stand at 0.25, 0.5 and 1, so three ticks face the two
        // labels Sand and Clay.
        EXPECT_EQ(qsizetype(Positions(plan, kdcl_MainOuterLine, kBottom).size()), row.Expected.size() + extra);
    }
}

TEST_F(ValueAxisPlanTest, AuxiliaryTicksFollowEveryMainTick)
{
    // Step 10 divided in five: every 2 value units from each main tick, also from the tick 0 just
    // below the start 5 (only 1 and 3 lie inside), none beyond the end.
    TKOwned<TKClass_ValueAxisParams> axis = Axis(5, 105, [](TKClass_ValueAxisParams& a) {
        a.SetStep(10);
        a.SetAnzahlTeil(4);
    });
    const TKDChartDrawing plan = PlanValueAxis(*axis, nullptr, kBottom, {}, {});
    const std::vector<double> help = Positions(plan, kdcl_HelpOuterLine, kBottom);
    // The main ticks run from 10 to 100. Two auxiliary ticks lie before the first, four in each of
    // the nine gaps, and two after the last, 40 in all. The assertion must hold before the
    // iterators below reach six elements in.
    ASSERT_EQ(help.size(), 2u + 9u * 4u + 2u);
    // These are the values 6, 8, 12, 14, 16 and 18 on the axis from 5 to 105: (6 - 5) / 100 =
    // 0.01. The main tick 10 at 0.05 is missing because it has another line kind. The comparison
    // of the doubles is exact.
    EXPECT_EQ(std::vector<double>(help.begin(), help.begin() + 6), (std::vector<double>{0.01, 0.03, 0.07, 0.09, 0.11, 0.13}));
    // After the main tick 100 come 102 and 104; 106 and 108 would lie beyond the end 105.
    EXPECT_EQ(std::vector<double>(help.end() - 2, help.end()), (std::vector<double>{0.97, 0.99}));
    // The auxiliary grid lines stand at the same positions as the outer ticks, and in the same
    // order.
    EXPECT_EQ(Positions(plan, kdcl_HelpDivisions, kBottom), help);
    for (const TKDChartSegment& segment : plan.Segments()) {
        if (segment.Line == kdcl_HelpOuterLine) {
            // An auxiliary tick is half as long as a main tick. DY is an offset from the anchor
            // point, and on the bottom axis a positive one leads away from the plot area.
            EXPECT_EQ(segment.To.DY, 10);
        }
        if (segment.Line == kdcl_MainOuterLine) {
            EXPECT_EQ(segment.To.DY, 20);
        }
    }

    // Without outer ticks only the grid; categories draw no auxiliary ticks at all.
    const Tvap_DrawOptions innerOnly = vapdo_Innerticks;
    const TKDChartDrawing grid = PlanValueAxis(*axis, nullptr, innerOnly, {}, {});
    EXPECT_TRUE(Positions(grid, kdcl_HelpOuterLine, innerOnly).empty());
    EXPECT_EQ(Positions(grid, kdcl_HelpDivisions, innerOnly).size(), help.size());
    TCategorieLabels categories;
    categories.AddLabel(0.5, u"A"_s);
    // The axis still has its step of 10 and four auxiliary ticks. That none is planned shows that
    // the categories replace the scale and do not add to it.
    const TKDChartDrawing byCategory = PlanValueAxis(*axis, &categories, kBottom, {}, {});
    EXPECT_TRUE(Positions(byCategory, kdcl_HelpOuterLine, kBottom).empty());
    EXPECT_TRUE(Positions(byCategory, kdcl_HelpDivisions, kBottom).empty());
}

TEST_F(ValueAxisPlanTest, LogarithmicAuxiliaryTicksStandAtTheLogarithmOfTheirStep)
{
    // One decade per third of the axis; one auxiliary tick per decade at log10(5) / 3 after it.
    TKOwned<TKClass_ValueAxisParams> axis = Axis(1, 1000, [](TKClass_ValueAxisParams& a) {
        // One auxiliary tick halves the step of a decade, 10 / 2 = 5, and so stands at 5, 50 and
        // 500. log10(5) / 3 is 0.2330, and each further decade adds 1 / 3: 0.5663 and 0.8997.
        a.SetLogScale(true);
        a.SetUseAnzahlHaupt(true);
        a.SetAnzahlHaupt(2);
        a.SetAnzahlTeil(1);
    });
    const TKDChartDrawing plan = PlanValueAxis(*axis, nullptr, kBottom, {}, {});
    EXPECT_EQ(Positions(plan, kdcl_HelpOuterLine, kBottom), (std::vector<double>{0.233, 0.5663, 0.8997}));
}

TEST_F(ValueAxisPlanTest, SidesPlaceTicksLabelsAndTitles)
{
    // Line height and title width are odd on purpose of the halving below: half of 41 is expected
    // as 20 and half of 301 as 150, both rounded down. The three title distances differ, so a
    // mix-up of the sides shows.
    TValueAxisTextLayout layout;
    layout.LabelLineHeight = 41;
    layout.TitleWidth = 301;
    layout.XTitleDistance = 70;
    layout.LeftYTitleDistance = 80;
    layout.RightYTitleDistance = 90;
    layout.LabelAngle = 450;
    const struct {
        const char* Name;
        Tvap_DrawOptions Options;
        // 0 leaves the label at the height of its tick, 1 moves it down by half a line (20) and 2
        // by a whole line (41). The bottom row sets 2 and still expects the plain distance of 30.
        quint8 SpecialVerAlign;
        // An anchor is a point in fractions of the plot area followed by an offset from it.
        // Positive offsets lead right and down, while the y fraction grows upwards.
        TKDChartAnchor TickEnd;     // of the main tick at 0.5
        TKDChartAnchor Label;       // of the label at 0.5
        quint16 LabelAlign;
        // The title stands at the middle of its axis and shares the alignment of the labels. On
        // the y axes it has the angle 900 and is shifted by half its width; on the x axes it has
        // no angle.
        TKDChartText Title;
    } rows[] = {
        {"left", vapdo_AsLeftYAxis, 0, {0, 0.5, -20, 0}, {0, 0.5, -30, 0}, 10,
         {kdct_Parameters, u"Depth"_s, {0, 0.5, -80, 150}, 10, 900}},
        {"left, half a line lower", vapdo_AsLeftYAxis, 1, {0, 0.5, -20, 0}, {0, 0.5, -30, 20}, 10,
         {kdct_Parameters, u"Depth"_s, {0, 0.5, -80, 150}, 10, 900}},
        {"right, a line lower", vapdo_AsRightYAxis, 2, {1, 0.5, 20, 0}, {1, 0.5, 30, 41}, 8,
         {kdct_Parameters, u"Depth"_s, {1, 0.5, 90, 150}, 8, 900}},
        {"bottom: no vertical adjustment", {}, 2, {0.5, 0, 0, 20}, {0.5, 0, 0, 30}, 6,
         {kdct_Parameters, u"Depth"_s, {0.5, 0, 0, 70}, 6, std::nullopt}},
        {"top", vapdo_AsTopXAxis, 0, {0.5, 1, 0, -20}, {0.5, 1, 0, -30}, 14,
         {kdct_Parameters, u"Depth"_s, {0.5, 1, 0, -70}, 14, std::nullopt}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The range 0 to 2 with step 1 puts the middle tick at exactly 0.5, a value that a double
        // holds without rounding, so the search below can compare with ==.
        TKOwned<TKClass_ValueAxisParams> axis = Axis(0, 2, [](TKClass_ValueAxisParams& a) { a.SetStep(1); });
        // The layout is shared by all rows, and this is the one field that changes between them. A
        // new row has to set it too.
        layout.LabelSpecialVerAlign = row.SpecialVerAlign;
        const TKDChartDrawing plan = PlanValueAxis(*axis, nullptr, row.Options | vapdo_Outerticks, u"Depth"_s, layout);
        const std::vector<TKDChartText> texts = plan.Texts();
        // The indexes below need this count and this order: labels by rising value, the title
        // last.
        ASSERT_EQ(texts.size(), 4u);   // labels 0, 1, 2 and the title
        EXPECT_EQ(texts[1], (TKDChartText{kdct_Labels, u"1"_s, row.Label, row.LabelAlign, 450}));
        EXPECT_EQ(texts[3], row.Title);
        const std::vector<TKDChartSegment> segments = plan.Segments();
        const auto tick = std::find_if(segments.begin(), segments.end(), [&](const TKDChartSegment& s) {
            return s.Line == kdcl_MainOuterLine && Along(s.From, row.Options) == 0.5;
        });
        ASSERT_NE(tick, segments.end());
        EXPECT_EQ(tick->To, row.TickEnd);
        // A tick starts on the axis itself, at the same fractions as its end but with no offset.
        EXPECT_EQ(tick->From, (TKDChartAnchor{row.TickEnd.X, row.TickEnd.Y, 0, 0}));
    }
}

TEST_F(ValueAxisPlanTest, OptionsDecideLabelsTitleAndTheGridAtZero)
{
    TKOwned<TKClass_ValueAxisParams> axis = Axis(0, 2, [](TKClass_ValueAxisParams& a) { a.SetStep(1); });
    TValueAxisTextLayout layout;
    // Reads the positions as those of a left axis, so it fits the plans of this test but not those
    // of an x axis.
    const auto grid = [&](const TKDChartDrawing& plan) {
        return Positions(plan, kdcl_MainDivisions, vapdo_AsLeftYAxis);
    };

    // Without labels: main ticks of length 0, no labels and no title, but the grid.
    const Tvap_DrawOptions bare = Tvap_DrawOptions(vapdo_AsLeftYAxis) | vapdo_Innerticks | vapdo_WithoutLabels;
    const TKDChartDrawing withoutLabels = PlanValueAxis(*axis, nullptr, bare, u"Title"_s, layout);
    EXPECT_TRUE(withoutLabels.Texts().empty());
    for (const TKDChartSegment& segment : withoutLabels.Segments())
        if (segment.Line == kdcl_MainOuterLine) {
            // The segments stay in the plan with start and end equal; they are not left out.
            EXPECT_EQ(segment.From, segment.To);
        }
    // The title of the axis is passed and the ticks 0, 1 and 2 exist, but the first grid line
    // stands at 0.5: the line at 0 would fall on the edge of the plot area.
    EXPECT_EQ(grid(withoutLabels), (std::vector<double>{0.5, 1}));
    // The grid line at 0 only with vapdo_DrawNullMainInnerTick; it runs across the plot area.
    const TKDChartDrawing nullLine = PlanValueAxis(*axis, nullptr, bare | vapdo_DrawNullMainInnerTick, {}, layout);
    EXPECT_EQ(grid(nullLine), (std::vector<double>{0, 0.5, 1}));
    // The fixed index makes the order part of the test: exactly one segment comes before the grid
    // line at 0.
    EXPECT_EQ(nullLine.Segments()[1], (TKDChartSegment{kdcl_MainDivisions, {0, 0}, {1, 0}}));

    // Labels and title switched off in the template, an empty title.
    layout.DrawLabels = false;
    // Three labels and a title are possible here; the one text left is the title.
    EXPECT_EQ(PlanValueAxis(*axis, nullptr, vapdo_AsLeftYAxis, u"Title"_s, layout).Texts().size(), 1u);
    // DrawLabels is still false from above, so now both kinds of text are off.
    layout.DrawTitle = false;
    EXPECT_TRUE(PlanValueAxis(*axis, nullptr, vapdo_AsLeftYAxis, u"Title"_s, layout).Texts().empty());
    // Back to the defaults, so that the labels return. The three texts expected next are the
    // labels, since an empty title adds none.
    layout = {};
    EXPECT_EQ(PlanValueAxis(*axis, nullptr, vapdo_AsLeftYAxis, {}, layout).Texts().size(), 3u);
}

TEST(XYAxesOptionsTest, OptionWordsAndFrameEdgesFollowTheAxisFlags)
{
    // Bottom and left have a word in each row, even when their axis is switched off, because they
    // also carry the grid. Top and right are optional. Switching off the lower x axis turns the
    // bottom word from 24 into 48 and adds 64 to the left word, 25 + 64 = 89. The left y axis does
    // the same the other way round: 24 + 64 = 88.
    const struct {
        const char* Name;
        bool XLeftBottom, XRightTop, YLeftBottom, YRightTop;
        int Bottom;
        int Top;   // -1: not drawn
        int Left;
        int Right;
    } rows[] = {
        {"all sides", true, true, true, true, 24, 12, 25, 10},
        {"bottom and left only", true, false, true, false, 24, -1, 25, -1},
        {"no x axis below: its labels off, a y grid line at 0", false, false, true, false, 48, -1, 89, -1},
        {"no y axis left: its labels off, an x grid line at 0", true, false, false, true, 88, -1, 49, 10},
        {"neither", false, true, false, false, 112, 12, 113, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Four flags of the same type go in by position, both x flags first. The compiler does not
        // notice a swapped pair, but the rows with unequal flags do.
        const TXYAxesOptions options = XYAxesOptions(row.XLeftBottom, row.XRightTop, row.YLeftBottom, row.YRightTop);
        EXPECT_EQ(int(options.Bottom), row.Bottom);
        EXPECT_EQ(options.Top ? int(*options.Top) : -1, row.Top);
        EXPECT_EQ(int(options.Left), row.Left);
        EXPECT_EQ(options.Right ? int(*options.Right) : -1, row.Right);
        // Each edge of the frame follows its own flag alone, unlike the words above, which also
        // depend on the opposite direction.
        EXPECT_EQ(options.BottomEdge, row.XLeftBottom);
        EXPECT_EQ(options.TopEdge, row.XRightTop);
        EXPECT_EQ(options.LeftEdge, row.YLeftBottom);
        EXPECT_EQ(options.RightEdge, row.YRightTop);
    }
}

TEST(XYAxesOptionsTest, TimeLineDrawsItsGridOnce)
{
    // The right word is 10 beside a left axis and 26 without one. The 16 added is also part of the
    // left word 25, so the grid moves to the right axis when there is no left one. With neither
    // axis there is no word at all.
    const struct {
        bool Left, Right;
        int LeftWord;    // -1: not drawn
        int RightWord;
    } rows[] = {
        {true, true, 25, 10},
        {false, true, -1, 26},
        {true, false, 25, -1},
        {false, false, -1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Left << row.Right);
        const TTimeLineAxesOptions options = TimeLineAxesOptions(row.Left, row.Right);
        EXPECT_EQ(options.Left ? int(*options.Left) : -1, row.LeftWord);
        EXPECT_EQ(options.Right ? int(*options.Right) : -1, row.RightWord);
    }
}

TEST(XYAxesOptionsTest, TimeLineContourHasTheBottomEdgeAndTheDrawnAxes)
{
    // Corners are in fractions of the plot area, (0, 0) being bottom left. The vectors below are
    // compared in order: bottom first, then left, then right.
    const TKDChartSegment bottom{kdcl_Contour, {0, 0}, {1, 0}};
    const TKDChartSegment left{kdcl_Contour, {0, 0}, {0, 1}};
    const TKDChartSegment right{kdcl_Contour, {1, 0}, {1, 1}};
    EXPECT_EQ(PlanTimeLineContour(false, false).Segments(), (std::vector<TKDChartSegment>{bottom}));
    EXPECT_EQ(PlanTimeLineContour(true, true).Segments(), (std::vector<TKDChartSegment>{bottom, left, right}));
    EXPECT_EQ(PlanTimeLineContour(false, true).Segments(), (std::vector<TKDChartSegment>{bottom, right}));
}

} // namespace
} // namespace TK_DrawKDChart_Axes_test
