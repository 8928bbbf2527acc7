// The depth-scale element beside a test column of a frame at 1:100 (one metre is 100 paper
// units): its answers, the divisions and labels per direction, the calculation with its errors
// and width, the drawing into export groups and onto a 96-dpi image, the placeholders, and the
// insert tool.
#include "graphics/depthscale/TK_DrawDepthScale.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/depthscale/GraphicsDepthScaleStart.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"
#include "tests/core/util/TextTest_fixture.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/ExportLines_fixture.h"

#include <QtGui/QBrush>
#include <QtGui/QImage>
#include <QtGui/QPen>
#include <QtGui/QRegion>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DrawDepthScale_test {
namespace {

// Public: the rows of the tables change the fixture through it.
class DrawDepthScaleTest : public GraphicGroupFixture {
public:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterGraphicsDepthScaleClasses();
    }
    // Also called by the tests that run through tables, after a TearDown, to give each row a fresh
    // document.
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Frame = AddFrame(*Document->Objects(), KLOT_SObjectFrame, 0, 0, 1500, 1200);
        Frame->ScaleParams()->SetScale(100);
        Frame->FrameObject = Loaded(NewFrameObject(u"100"_s, u"0"_s));
        // The column starts at y 100 and is 1000 high for 10 m, so depth d lies at y 100 + 100 d:
        // 0 m at 100 and 10 m at 1100. The positions expected in the tests come from this.
        Master = AddColumn(*Frame, KLOT_EDinCol, 400, 100, 400, 1000, 10);
        // The column's results are written in directly instead of being calculated. The scale
        // relies on them: without IsMaster or CalcOK its own calculation ends with an error.
        Master->Pict = true;
        Master->PageBegins = {0};
        Master->PageEnds = {10};
        Master->CalcOK = true;
        Master->IsMaster = true;
        Scale = ObjectAs<TKClass_DrawDepthScale>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawDepthScale>()));
        Scale->Basic()->SetLayer(1);
        // From y 0 to 1200 the element covers the depths -1 m to 11 m, more than the column does.
        // User ranges are cut off at these two depths.
        Scale->SetElementRectangle(QRect(100, 0, 200, 1200));
    }

    // These three go through Scale at the time of the call, so they reach the new element after a
    // row has rebuilt the fixture.
    TKClass_DepthScaleAxis& Axis() const { return *Scale->DrawParam()->Axis(); }
    TKClass_DepthScaleText& Text() const { return *Scale->DrawParam()->Text(); }
    TKClass_DepthScaleGraphic& Graphic() const { return *Scale->DrawParam()->Graphic(); }
    void SetElevation(const QString& Elevation)
    {
        // The elevation is a text field of the frame's object, and the scale reads it during its
        // calculation; set it before Calculate.
        Frame->FrameObject->LoadedObject()->GENDATA_SetFieldContent(u"ZCOORDB"_s, Elevation, true, false);
    }
    // The master's data begin at the depth (above the top when negative).
    void DataFrom(double Depth)
    {
        // Both the column's minimum and the start of its first page have to move. The end stays at
        // 10 m, so data from -2 m make the drawn range 12 m long and end it at y 1300.
        Master->MinDepth = Depth;
        Master->PageBegins = {Depth};
    }
    // The width of a label of so many characters "8" in the label font.
    qint32 LabelWidth(qint32 Characters) const
    {
        // Measured with the font the scale has at the moment, so a test that changes the font gets
        // the matching width. The height is required by the call and not used.
        qint32 width = 0;
        qint32 height = 0;
        Text().Schriftart()->GetTextExtend(TWO_System::CreatePage(2100, 2970), QString(Characters, u'8'), width,
                                           height);
        return width;
    }
    void Calculate()
    {
        // Text can only be measured with a device context; this one serves the calculation and is
        // gone afterwards. What the scale needs for drawing is kept in the element itself.
        TKolvexReferenceDC context;
        Scale->CalcDraw(context.DC());
    }
    static TKL_DrawOptions Options(TKL_DestType Destination)
    {
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        options.OutDest = Destination;
        return options;
    }
    // What the calculated scale writes into an export group.
    QStringList Exported()
    {
        // With no device context the drawing goes into the export group, and the result can be
        // compared as lines of text: G a group, O an outline, H a filled area and T a label.
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Scale->DrawToDevice(nullptr, root.get(), Options(KLDT_DXF), TWO_System::CreatePage(2100, 2970));
        return ExportLines(*root);
    }
    // The label texts among the exported lines.
    QStringList Labels()
    {
        QStringList labels;
        for (const QString& line : Exported()) {
            // A label line reads "T text x y", indented below its group. The text is the second
            // word, which works because the labels contain no blanks.
            if (line.trimmed().startsWith(u"T "_s))
                labels << line.trimmed().section(u' ', 1, 1);
        }
        return labels;
    }

    // Plain pointers into the document made by SetUp. They are set anew whenever a test rebuilds
    // the fixture, so copies taken before that must not be used afterwards.
    TKClass_TestFrame* Frame = nullptr;
    TKClass_KindColumn* Master = nullptr;
    TKClass_DrawDepthScale* Scale = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Answers

TEST_F(DrawDepthScaleTest, ElementAnswersAndMinimumWidth)
{
    EXPECT_EQ(Scale->Basic()->Ident(), KLOT_EMSkala);
    EXPECT_EQ(Scale->UserClassName(), u"Depth scale"_s);
    EXPECT_EQ(Scale->GetObjName(), u"Depth scale"_s);
    // A name given to the element takes the place of the class name in the answer.
    Scale->Basic()->SetElementName(u"Left scale"_s);
    EXPECT_EQ(Scale->UserClassName(), u"Left scale"_s);
    EXPECT_EQ(Scale->ClassImageIndex(), 51);
    EXPECT_EQ(Scale->TreeViewUI_DefaultClass(), &Axis());
    EXPECT_EQ(Scale->HelpClassID(), 39);
    EXPECT_EQ(Scale->Basic()->HelpClassID(), 61);
    EXPECT_EQ(Scale->DrawParam()->HelpClassID(), 2037);
    TTK_ClipboardInfo info;
    Scale->GetClipboardInfo(ClassOf<TKClass_DrawDepthScale>(), info);
    // The scale is asked about an object of its own class and offers no paste.
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());

    Scale->Basic()->SetStyle(0xFF);
    Scale->CheckStyle();
    EXPECT_EQ(Scale->Basic()->Style(), 0xFF & ~(4 | 16)) << "no vertical move or scaling";

    const struct {
        qint32 Requested;
        qint32 Width;
    } widths[] = {{-1, 200}, {30, 50}, {50, 50}, {120, 120}};
    // A request of -1 asks for the present width, 200. Other requests are raised to at least 50,
    // so 30 becomes 50 and 120 stays.
    for (const auto& row : widths) {
        qint32 width = 0;
        // Preset to 1, so that the zeros expected below must have been written by the call.
        double top = 1;
        double bottom = 1;
        EXPECT_TRUE(Scale->GetMinElWide(row.Requested, width, top, bottom));
        EXPECT_EQ(width, row.Width) << row.Requested;
        EXPECT_EQ(top, 0);
        EXPECT_EQ(bottom, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Divisions and labels

// The labels drawn on the page and where: the first and the last label's reference y (the label
// at the top of the range stands one text height lower), and the scale line's top and bottom.
TEST_F(DrawDepthScaleTest, LabelsAndPositionsPerDirection)
{
    struct Row {
        const char* Name;
        std::function<void(DrawDepthScaleTest&)> Set;
        QStringList Labels;
        qint32 FirstY;   // -1: moved down by the text height from the top
        qint32 LastY;
        qint32 LineTop;
        qint32 LineBottom;
    };
    // The sign of an upward scale is part of the format, which is why its first label is "-0.0".
    // The small addition to the end keeps the last value when the summed steps land a hair above
    // it.
    const auto labels = [](double from, double to, double step, const char* format) {
        QStringList list;
        for (double v = from; v <= to + 1e-9; v += step)
            list << QString::asprintf(format, v);
        return list;
    };
    const Row rows[] = {
        {"downward", [](DrawDepthScaleTest&) {}, labels(0, 10, 1, "%.1f"), -1, 1100, 100, 1100},
        {"upward", [](DrawDepthScaleTest& t) { t.Axis().SetDirection(dsc_up); }, labels(0, 10, 1, "-%.1f"), -1,
         1100, 100, 1100},
        {"two decimals", [](DrawDepthScaleTest& t) { t.Text().SetAnzKomma(2); }, labels(0, 10, 1, "%.2f"), -1, 1100,
         100, 1100},
        {"step 2.5", [](DrawDepthScaleTest& t) { t.Axis().SetStep(2.5); }, labels(0, 10, 2.5, "%.1f"), -1, 1100,
         100, 1100},
        {"step 0 becomes 1", [](DrawDepthScaleTest& t) { t.Axis().SetStep(0); }, labels(0, 10, 1, "%.1f"), -1, 1100,
         100, 1100},
        {"five divisions by count", [](DrawDepthScaleTest& t) {
             // The count replaces the step: 10 m in 5 divisions give a step of 2.
             t.Axis().SetUseAnzahlHaupt(true);
             t.Axis().SetAnzahlHaupt(5);
         }, labels(0, 10, 2, "%.1f"), -1, 1100, 100, 1100},
        // A step of 0.5: the values are rounded to the tenth.
        {"twenty divisions by count", [](DrawDepthScaleTest& t) {
             t.Axis().SetUseAnzahlHaupt(true);
             t.Axis().SetAnzahlHaupt(20);
         }, labels(0, 10, 0.5, "%.1f"), -1, 1100, 100, 1100},
        {"factor 2", [](DrawDepthScaleTest& t) { t.Axis().SetFactor(2); }, labels(0, 20, 1, "%.1f"), -1, 1100, 100,
         1100},
        {"factor 0 becomes 1", [](DrawDepthScaleTest& t) { t.Axis().SetFactor(0); }, labels(0, 10, 1, "%.1f"), -1,
         1100, 100, 1100},
        // The inclination of the object: the frame's angle factor, unless the graphic draws it.
        {"object angle", [](DrawDepthScaleTest& t) {
             // The factor applies to the labelled values, not to the paper: 10 m times 0.5 are
             // labelled 0 to 5 along the same line, so a step of 1 takes 200 units instead of 100.
             t.Axis().SetUseObjectAngle(true);
             t.Frame->ScaleParams()->AngleFactor = 0.5;
         }, labels(0, 5, 1, "%.1f"), -1, 1100, 100, 1100},
        {"object angle drawn by the graphic", [](DrawDepthScaleTest& t) {
             // Neither the factor of 3 nor the angle factor of 0.5 takes effect once the graphic
             // itself draws the inclination; the labels run to 10 as without them.
             t.Axis().SetUseObjectAngle(true);
             t.Axis().SetFactor(3);
             t.Frame->ScaleParams()->AngleFactor = 0.5;
             t.Frame->ScaleParams()->SetUseAngleInGraphic(true);
         }, labels(0, 10, 1, "%.1f"), -1, 1100, 100, 1100},
        // Elevation 123.4: division 0 is 123, at depth 0.4.
        {"absolute", [](DrawDepthScaleTest& t) {
             // Depth 0.4 lies at y 140. The last whole number within the column is 114 at depth
             // 9.4, y 1040, since the column ends at elevation 113.4. The line still spans the
             // full 100 to 1100.
             t.Axis().SetDirection(dsc_absolute);
             t.SetElevation(u"123.4"_s);
         }, {u"123.0"_s, u"122.0"_s, u"121.0"_s, u"120.0"_s, u"119.0"_s, u"118.0"_s, u"117.0"_s, u"116.0"_s,
             u"115.0"_s, u"114.0"_s}, 140, 1040, 100, 1100},
        // Data from 2 m above the top: drawn from there, or from 0 when the scale starts at 0.
        {"data above the top", [](DrawDepthScaleTest& t) { t.DataFrom(-2); }, labels(-2, 10, 1, "%.1f"), -1, 1300,
         100, 1300},
        {"data above the top, start at 0", [](DrawDepthScaleTest& t) {
             // With the data beginning at -2 m, depth 0 lies at y 300. The line starts there, not
             // at the top of the column.
             t.DataFrom(-2);
             t.Axis().SetStartByNull(true);
         }, labels(0, 10, 1, "%.1f"), -1, 1300, 300, 1300},
        {"user range inside", [](DrawDepthScaleTest& t) {
             // Depths 2 and 5 lie at y 300 and 600; line and labels are both limited to them.
             t.Axis().SetUserRange(true);
             t.Axis().SetRangeFrom(2);
             t.Axis().SetRangeTo(5);
         }, labels(2, 5, 1, "%.1f"), -1, 600, 300, 600},
        // The element reaches 11 m: its bottom ends the range.
        {"user range over the bottom", [](DrawDepthScaleTest& t) {
             t.Axis().SetUserRange(true);
             t.Axis().SetRangeFrom(8);
             t.Axis().SetRangeTo(15);
         }, labels(8, 11, 1, "%.1f"), -1, 1200, 900, 1200},
        {"user range over the top", [](DrawDepthScaleTest& t) {
             // The element's top edge, y 0, is depth -1, so the range from -3 begins at -1.
             t.Axis().SetUserRange(true);
             t.Axis().SetRangeFrom(-3);
             t.Axis().SetRangeTo(1);
         }, labels(-1, 1, 1, "%.1f"), -1, 200, 0, 200},
        {"user range outside", [](DrawDepthScaleTest& t) {
             // The range starts below the 11 m the element reaches. This is no calculation error,
             // but nothing is drawn, so the positions in the row are unused.
             t.Axis().SetUserRange(true);
             t.Axis().SetRangeFrom(20);
             t.Axis().SetRangeTo(30);
         }, {}, 0, 0, 0, 0},
        {"user range upward", [](DrawDepthScaleTest& t) {
             // On an upward scale the limits are heights and thus negative below the top: -2 and
             // -5 are the depths 2 and 5.
             t.Axis().SetDirection(dsc_up);
             t.Axis().SetUserRange(true);
             t.Axis().SetRangeFrom(-2);
             t.Axis().SetRangeTo(-5);
         }, labels(2, 5, 1, "-%.1f"), -1, 600, 300, 600},
        // The section's span 112 to 110 on an object at 112.5: depths 0.5 to 2.5.
        {"user range of a section's elevations", [](DrawDepthScaleTest& t) {
             // No elevation is set here, so the one of the fixture's object applies: 112 lies 0.5
             // m deep at y 150 and 110 lies 2.5 m deep at y 350.
             t.Axis().SetDirection(dsc_absolute);
             t.Axis().CheckCrossSectionHeight(110, 112);
         }, {u"112.0"_s, u"111.0"_s, u"110.0"_s}, -1, 350, 150, 350},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // The settings of a row stay in the document, so it is rebuilt. The first TearDown undoes
        // the framework's SetUp, and the last SetUp is undone by the framework's TearDown, so the
        // pairs match.
        TearDown();
        SetUp();
        row.Set(*this);
        Calculate();
        ASSERT_TRUE(Scale->CalcOK);
        const QStringList lines = Exported();
        QStringList shown;
        QList<qint32> ys;
        QString axisLine;
        for (const QString& entry : lines) {
            const QStringList parts = entry.trimmed().split(u' ');
            if (parts.value(0) == u"T"_s) {
                shown << parts.value(1);
                // The fourth word is the y of the label's reference point.
                ys << parts.value(3).toInt();
            } else if (parts.value(0) == u"O"_s && axisLine.isEmpty()) {
                // The scale line is the first outline exported; the ticks follow it, so later
                // outlines are passed over.
                axisLine = entry.trimmed();
            }
        }
        EXPECT_EQ(shown, row.Labels);
        // For the range outside the element even the group line is missing. The row ends here
        // because there is no first or last label to read.
        if (row.Labels.isEmpty()) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
            continue;
        }
        ASSERT_FALSE(ys.isEmpty());
        // The text height depends on the font in use and is known only after the calculation, so
        // the rows carry -1 instead of a number.
        EXPECT_EQ(ys.first(), row.FirstY == -1 ? row.LineTop + Scale->ATextHigh : row.FirstY);
        EXPECT_EQ(ys.last(), row.LastY);
        // The line stands at x 100, the element's left edge, because the labels are to the right
        // of it by default.
        EXPECT_EQ(axisLine, u"O L 100 %1 100 %2"_s.arg(row.LineTop).arg(row.LineBottom));
    }
}

TEST_F(DrawDepthScaleTest, LabelsTakeTheUsersDecimalSeparatorAndTheAbsoluteStart)
{
    {
        // In a block of its own, so that the former separators are back before the labels with a
        // point are expected below.
        ScopedFormatSettings german(GermanFormatSettings());
        Calculate();
        const QStringList shown = Labels();
        ASSERT_EQ(shown.size(), 11);
        EXPECT_EQ(shown.first(), u"0,0"_s);
        EXPECT_EQ(shown[5], u"5,0"_s);
        EXPECT_EQ(shown.last(), u"10,0"_s);
    }
    Axis().SetDirection(dsc_absolute);
    SetElevation(u"123.4"_s);
    Calculate();
    // The whole number at or below the elevation 123.4. Division 0 carries it, and the divisions
    // count downward from there.
    EXPECT_EQ(Scale->StartNN, 123);
    EXPECT_EQ(Scale->DivisionText(0), u"123.0"_s);
    EXPECT_EQ(Scale->DivisionY(0, 100, 0), 140) << "division 0 at depth 0.4";
    // Above the top of an upward scale the height is positive, written without a sign.
    Axis().SetDirection(dsc_up);
    // The direction takes effect with a new calculation.
    Calculate();
    EXPECT_EQ(Scale->DivisionText(0), u"-0.0"_s);
    EXPECT_EQ(Scale->DivisionText(3), u"-3.0"_s);
    EXPECT_EQ(Scale->DivisionText(-2), u"2.0"_s);
}

// The second page of a master of two pages takes its depth range from the group.
TEST_F(DrawDepthScaleTest, LaterPagesFollowTheMastersPages)
{
    // The page lists have one entry per page and must fit the count: page 1 runs from 0 to 10 m,
    // page 2 from 10 to 18 m.
    Master->PageCount = 2;
    Master->PageBegins = {0, 10};
    Master->PageEnds = {10, 18};
    Master->MaxDepth = 18;
    Calculate();
    // Set after the calculation and without another one: the calculation covers both pages, and
    // the page to draw is looked up when drawing.
    Document->Page()->ActiveGraphPage = 2;
    const QStringList lines = Exported();
    QStringList shown;
    for (const QString& entry : lines) {
        if (entry.trimmed().startsWith(u"T "_s))
            shown << entry.trimmed().section(u' ', 1, 1);
    }
    EXPECT_EQ(shown.first(), u"10.0"_s);
    EXPECT_EQ(shown.last(), u"18.0"_s);
    // The page ends at the master's maximum depth: the closing tick, without a label.
    EXPECT_EQ(lines.last().trimmed(), u"O L 100 900 187 900"_s);
    // A page the master does not have draws nothing but the placeholder.
    Document->Page()->ActiveGraphPage = 3;
    EXPECT_TRUE(Exported().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Calculation

TEST_F(DrawDepthScaleTest, CalculationErrorsLeaveOnlyThePlaceholder)
{
    // Opaque pixels in the order alpha, red, green, blue, as the image returns them.
    const quint32 magenta = 0xFFFF00FF;
    const quint32 blue = 0xFF0000FF;
    const struct {
        const char* Name;
        std::function<void(DrawDepthScaleTest&)> Set;
        quint8 Error;
        quint32 Colour;   // 0: nothing drawn
    } rows[] = {
        {"no master", [](DrawDepthScaleTest& t) { t.Master->IsMaster = false; }, 10, magenta},
        {"master not calculated", [](DrawDepthScaleTest& t) { t.Master->CalcOK = false; }, 1, magenta},
        {"absolute without elevation", [](DrawDepthScaleTest& t) {
             t.Axis().SetDirection(dsc_absolute);
             t.SetElevation(u"9999"_s);
         }, 11, magenta},
        {"in a section layer", [](DrawDepthScaleTest& t) {
             // In this layer the error is set as usual, but the placeholder is not drawn either.
             t.Master->IsMaster = false;
             t.Scale->Basic()->SetLayer(4);
         }, 10, 0},
        {"without a frame object", [](DrawDepthScaleTest& t) {
             // The missing frame object changes the colour of the placeholder; the error still
             // comes from the missing master.
             t.Master->IsMaster = false;
             t.Frame->FrameObject = nullptr;
         }, 10, blue},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TearDown();
        SetUp();
        row.Set(*this);
        Calculate();
        EXPECT_FALSE(Scale->CalcOK);
        EXPECT_EQ(Scale->CalcError, row.Error);
        // A calculation that fails leaves the width set by the fixture.
        EXPECT_EQ(Scale->Basic()->XWide(), 200) << "not sized";
        EXPECT_TRUE(Exported().isEmpty());
        // The placeholder appears only when the options ask for it, so every row is also drawn
        // without the request and must then leave the image empty.
        for (const bool asked : {true, false}) {
            TKL_DrawOptions options = Options(KLDT_Screen);
            options.NoDataScreen = asked;
            const QImage image = DrawImage_fixture::Drawn(400, 1300, [&](TKolvexDC& dc) {
                Scale->DrawToDevice(&dc, nullptr, options, TWO_System::CreatePage(400, 1300));
            });
            const QRect ink = DrawImage_fixture::InkBounds(image);
            if (!asked || row.Colour == 0) {
                EXPECT_TRUE(ink.isEmpty()) << asked;
                continue;
            }
            // One more than the element's size in both directions: the frame is drawn on both
            // edges, from x 100 to 300 and from y 0 to 1200.
            EXPECT_EQ(ink, QRect(100, 0, 201, 1201));
            EXPECT_GT(DrawImage_fixture::CountPixels(image, row.Colour), 0);
            // Makes sure the placeholder has a single one of the two colours, so that the causes
            // stay distinguishable on the screen.
            EXPECT_EQ(DrawImage_fixture::CountPixels(image, row.Colour == blue ? magenta : blue), 0);
        }
    }
}

// The width holds the longest label of all pages beside the rectangle column; labels of one or
// two characters are sized as four, more than 30 as 30.
TEST_F(DrawDepthScaleTest, WidthFollowsTheLongestLabel)
{
    const struct {
        const char* Name;
        std::function<void(DrawDepthScaleTest&)> Set;
        qint32 Characters;
        qint32 Column;
    } rows[] = {
        {"10.0 on one page", [](DrawDepthScaleTest&) {}, 4, 0},
        // Page 2 visits divisions up to 122: "122.0".
        {"the longest of two pages", [](DrawDepthScaleTest& t) {
             t.Master->PageCount = 2;
             t.Master->PageBegins = {0, 10};
             t.Master->PageEnds = {10, 120};
         }, 5, 0},
        {"with rectangles", [](DrawDepthScaleTest& t) { t.Graphic().SetDrawType(dsdt_rectangles); }, 4, 10},
        {"two characters sized as four", [](DrawDepthScaleTest& t) {
             t.Text().SetAnzKomma(0);
             t.Master->PageEnds = {5};
         }, 4, 0},
        // "-200000000000000.000000000000000000" and others of 34 and 35 characters.
        {"at most 30", [](DrawDepthScaleTest& t) {
             t.Axis().SetStep(1e14);
             t.Text().SetAnzKomma(18);
         }, 30, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TearDown();
        SetUp();
        row.Set(*this);
        Calculate();
        ASSERT_TRUE(Scale->CalcOK);
        // The 20 is the distance from the line, or from the column beside it, to the labels: with
        // a line at x 100 and a column of 10 they are exported at x 130. Rectangles therefore add
        // exactly their column's width.
        EXPECT_EQ(Scale->Basic()->XWide(), LabelWidth(row.Characters) + row.Column + 20);
        EXPECT_EQ(Scale->Basic()->XPos(), 100);
        EXPECT_GT(Scale->ATextHigh, 0);
        // The automatic main tick spans the element beside the column, as far as a byte holds;
        // help ticks are 1.5 mm.
        EXPECT_EQ(Graphic().MainTick()->TickLength(), std::min(Scale->Basic()->XWide() - row.Column, 255));
        EXPECT_EQ(Graphic().HelpTick()->TickLength(), 15);
    }
}

TEST_F(DrawDepthScaleTest, LabelsLeftOfTheLineKeepTheRightEdge)
{
    // The line is now at the right edge, 100 + 200 = 300, and that edge must hold while the width
    // changes. The default font makes the element narrower than 200 and the size 24 makes it
    // wider, so both directions are covered.
    Text().SetTickOrientation(dsto_left);
    Calculate();
    const TKClass_GraphicBasic& basic = *Scale->Basic();
    EXPECT_LT(basic.XWide(), 200);
    EXPECT_EQ(basic.XPos() + basic.XWide(), 300);
    Text().Schriftart()->SetFontSize(24);
    Calculate();
    EXPECT_GT(basic.XWide(), 200);
    EXPECT_EQ(basic.XPos() + basic.XWide(), 300);
    // The labels stand right-aligned before the line at the right edge.
    const QStringList lines = Exported();
    ASSERT_GE(lines.size(), 3);
    // Entry 0 is the group, 1 the scale line, 2 the first tick and 3 its label.
    EXPECT_EQ(lines[1].trimmed(), u"O L 300 100 300 1100"_s);
    // The words after the label's text are x and y: 20 before the line at 300, and one text height
    // below the top of the range.
    EXPECT_EQ(lines[3].trimmed().section(u' ', 2), u"280 %1"_s.arg(100 + Scale->ATextHigh));
}

TEST_F(DrawDepthScaleTest, TickLengthsAreBoundByTheByteAndWidenTheElement)
{
    // Wide labels: the automatic main tick would be longer than a byte holds.
    Text().Schriftart()->SetFontSize(30);
    Text().SetAnzKomma(10);
    Calculate();
    // The limit is tested only if the element is really wider than 255, hence the stop here if the
    // font turns out smaller.
    ASSERT_GT(Scale->Basic()->XWide(), 255);
    EXPECT_EQ(Graphic().MainTick()->TickLength(), 255);
    EXPECT_EQ(Graphic().MainTick()->DefaultLength, 255);

    // A fixed tick longer than the element widens it.
    TearDown();
    SetUp();
    Graphic().SetDrawType(dsdt_rectangles);
    // A fixed length is kept by the calculation, where an automatic one would be replaced.
    Graphic().HelpTick()->SetAutoLength(false);
    Graphic().HelpTick()->SetTickLength(150);
    Calculate();
    // The tick begins at the column's inner edge, so the element needs 10 + 150 = 160.
    EXPECT_EQ(Scale->Basic()->XWide(), 160);
    EXPECT_EQ(Graphic().MainTick()->TickLength(), LabelWidth(4) + 20) << "its default was taken before the widening";
}

// ---------------------------------------------------------------------------------------------
// Drawing

TEST_F(DrawDepthScaleTest, LineTicksRectanglesAndLabelsAreExported)
{
    Graphic().SetDrawType(dsdt_rectangles);
    // Four ticks inside a division cut it into five parts: 1 m is 100 units, so they stand 20
    // units apart.
    Axis().SetAnzahlTeil(4);
    Master->PageEnds = {2};
    // The closing tick is drawn where the page ends at the master's maximum depth, so this must
    // follow the shortened page.
    Master->MaxDepth = 2;
    Calculate();
    const qint32 width = Scale->Basic()->XWide();
    // The main tick starts at the line, and its automatic length leaves out the column of 10. Both
    // ends have the same y, so one argument fills both places.
    const QString tick = u"O L 100 %1 "_s + QString::number(100 + width - 10) + u" %1"_s;
    const QStringList expected{
        u"G Depth scale 100 0 %1 1200"_s.arg(100 + width),
        u"  O L 100 100 100 300"_s,
        u"  "_s + tick.arg(100),
        u"  T 0.0 130 %1"_s.arg(100 + Scale->ATextHigh),
        // Division 1 is filled; the help ticks every 0.2 m from the column's inner edge.
        u"  H 100 100 110 100 110 200 100 200"_s,
        u"  O L 100 100 110 100 110 200 100 200"_s,
        u"  O L 110 120 125 120"_s,
        u"  O L 110 140 125 140"_s,
        u"  O L 110 160 125 160"_s,
        u"  O L 110 180 125 180"_s,
        u"  "_s + tick.arg(200),
        u"  T 1.0 130 200"_s,
        // Division 2 is open: only its inner edge.
        u"  O L 110 200 110 300"_s,
        u"  O L 110 220 125 220"_s,
        u"  O L 110 240 125 240"_s,
        u"  O L 110 260 125 260"_s,
        u"  O L 110 280 125 280"_s,
        u"  "_s + tick.arg(300),
        u"  T 2.0 130 300"_s,
        // The closing tick at the master's maximum depth.
        u"  "_s + tick.arg(300),
    };
    // The order counts too: the tick and label of division 0 come first, then for each division
    // its rectangle, its help ticks, its main tick and its label.
    EXPECT_EQ(Exported(), expected);
}

// A small scale drawn on the screen: line, ticks and rectangles (the labels in white).
TEST_F(DrawDepthScaleTest, ControlImage)
{
    // At 1:1000 a metre is 10 units, and a unit is one pixel of the image, so the 3 m of the
    // column take 30 pixels.
    Frame->ScaleParams()->SetScale(1000);
    Master->SetElementRectangle(QRect(400, 2, 400, 30));
    Master->PageEnds = {3};
    Master->MaxDepth = 3;
    Scale->SetElementRectangle(QRect(2, 0, 40, 36));
    Graphic().SetDrawType(dsdt_rectangles);
    Graphic().SetRectangleWidth(4);
    // Fixed lengths make the picture independent of the font, as an automatic main tick would
    // follow the width of the labels.
    Graphic().MainTick()->SetAutoLength(false);
    Graphic().MainTick()->SetTickLength(8);
    Graphic().HelpTick()->SetAutoLength(false);
    Graphic().HelpTick()->SetTickLength(3);
    Axis().SetAnzahlTeil(1);
    // White on the white image, so that the pixels compared do not depend on how a font is drawn.
    Text().Schriftart()->SetFontColor(0xFFFFFF);
    Calculate();
    const QImage image = DrawImage_fixture::Drawn(14, 36, [&](TKolvexDC& dc) {
        Scale->DrawToDevice(&dc, nullptr, Options(KLDT_Screen), TWO_System::CreatePage(14, 36));
    });
    // The line at x 2 from 0 to 3 m (y 2 to 32), main ticks 8 long, the column 4 wide with
    // divisions 1 and 3 filled, help ticks 3 long from its inner edge at 0.5, 1.5 and 2.5 m.
    const QStringList expected{
        u".............."_s, u".............."_s, u"..########...."_s, u"..#####......."_s,
        u"..#####......."_s, u"..#####......."_s, u"..#####......."_s, u"..#######....."_s,
        u"..#####......."_s, u"..#####......."_s, u"..#####......."_s, u"..#####......."_s,
        u"..########...."_s, u"..#...#......."_s, u"..#...#......."_s, u"..#...#......."_s,
        u"..#...#......."_s, u"..#...###....."_s, u"..#...#......."_s, u"..#...#......."_s,
        u"..#...#......."_s, u"..#...#......."_s, u"..########...."_s, u"..#####......."_s,
        u"..#####......."_s, u"..#####......."_s, u"..#####......."_s, u"..#######....."_s,
        u"..#####......."_s, u"..#####......."_s, u"..#####......."_s, u"..#####......."_s,
        u"..########...."_s, u".............."_s, u".............."_s, u".............."_s,
    };
    EXPECT_EQ(DrawImage_fixture::PixelRows(image).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}


TEST_F(DrawDepthScaleTest, DragOutlineShowsTheLeftEdgeAndThreeCrossLines)
{
    // Six wide and eight high: the crossing lines lie at the top, at half the height and at the
    // bottom, four units apart.
    Scale->SetElementRectangle(QRect(2, 2, 6, 8));
    const auto drawn = [this](qint32 Corner) {
        return DrawImage_fixture::PixelRows(DrawImage_fixture::Drawn(12, 12, [&](TKolvexDC& dc) {
            // The outline is drawn with the pen and brush already selected, so the caller sets
            // them.
            dc.SelectPen(QPen(Qt::black, 0));
            dc.SelectBrush(QBrush(Qt::NoBrush));
            Scale->DrawFaks(dc, 0, 1, 1, Corner, TWO_System::CreatePage(12, 12));
        }));
    };
    // Moved by (1, 1): the left edge x 3 from y 3 to 11, lines across at 3, 7 and 11.
    const QStringList moved{
        u"............"_s, u"............"_s, u"............"_s, u"...######..."_s,
        u"...#........"_s, u"...#........"_s, u"...#........"_s, u"...######..."_s,
        u"...#........"_s, u"...#........"_s, u"...#........"_s, u"...######..."_s,
    };
    EXPECT_EQ(drawn(0).join(u'\n').toStdString(), moved.join(u'\n').toStdString());
    // The two numbers select what is dragged: 0 moves the element as a whole, 4 pulls a corner.
    EXPECT_NE(drawn(4), moved) << "a corner drag draws the base's rubber band";
}

// ---------------------------------------------------------------------------------------------
// The insert tool

TEST_F(DrawDepthScaleTest, InsertToolPlacesAScaleBesideTheLogOfTheFrame)
{
    // The tool and the element it creates have different numbers: KLOT_MSkala is the tool in use,
    // KLOT_EMSkala the type of the inserted element.
    EXPECT_EQ(TKClass_Graphic::ToolElementClass(KLOT_MSkala).Descriptor(), TK_KolvexClass::Of<TKClass_DrawDepthScale>().Descriptor());
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    graphic->GetGraphicLayers()->SetActLayer(1);
    RecordingGraphicSink sink;
    graphic->SetMsgWinHandle(&sink);
    graphic->InitialisizeBackSteps();
    TKClass_TestFrame* frame = AddFrame(*graphic->GetGraphicObjects(), KLOT_SObjectFrame, 100, 200, 600, 500);
    // The log takes x 100 to 400 of a frame reaching to 700, which leaves room for a click at 450
    // beside it.
    TKClass_KindColumn* log = AddColumn(*frame, KLOT_EDinCol, 100, 200, 300, 500, 10);
    // As in the fixture, the log is marked as a calculated master by hand, so the calculation of
    // the new scale can succeed.
    log->Pict = true;
    log->PageEnds = {10};
    log->CalcOK = true;
    log->IsMaster = true;
    QImage overlay(1000, 800, QImage::Format_RGB32);
    overlay.fill(Qt::white);
    TKolvexDC dc(&overlay);
    const TWO_System world = TWO_System::CreatePage(1000, 800);
    // The frame has to be selected before the click; the new element then goes into its group.
    graphic->SetSelectionToThis(nullptr, world, frame);
    QRegion region;
    // Pressed and released at the same point, so this is a click without a dragged size.
    graphic->K4_LButtonDown(dc, world, false, false, false, QPoint(450, 400), KLOT_MSkala);
    graphic->K4_LButtonUp(dc, world, region, false, false, false, QPoint(450, 400), KLOT_MSkala);
    // The log added above and the new scale behind it.
    ASSERT_EQ(frame->GroupObjects()->Count(), 2);
    auto* scale = ObjectAs<TKClass_DrawDepthScale>(frame->GroupObjects()->Element(1));
    ASSERT_NE(scale, nullptr);
    // Beside the log at the click, over the frame's height, calculated after its master and only
    // movable and sizable sideways.
    const TKClass_GraphicBasic* basic = scale->Basic();
    EXPECT_EQ(basic->Ident(), KLOT_EMSkala);
    // Of the click at (450, 400) only the x is used; top and height are those of the frame.
    EXPECT_EQ(basic->XPos(), 450);
    EXPECT_EQ(basic->YPos(), 200);
    EXPECT_EQ(basic->YWide(), 500);
    EXPECT_EQ(basic->MinXWide(), 50);
    EXPECT_EQ(basic->Style() & (4 | 8 | 16), 0);
    EXPECT_TRUE(scale->CalcOK);
    // The fixture's own scale provides the font for the measurement. It is unchanged here and has
    // the same defaults as the inserted one, so the widths agree.
    EXPECT_EQ(basic->XWide(), LabelWidth(4) + 20);
    EXPECT_EQ(graphic->K4_SelectedElement, scale);
}

} // namespace
} // namespace TK_DrawDepthScale_test
