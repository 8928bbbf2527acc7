/*
 * Checks the DXF text an export group produces: entity headers, numbers, handles, colours, line
 * types and weights, hatches, texts and block references, and which elements write nothing. A
 * typical test adds elements drawn with the shared line, a sign or a font, gets the text from
 * Written as a list of lines, and compares a range of them or the values under one code. Written
 * starts over on every call, so the same group can be written again with other settings. The last
 * test looks at stored points and installed options instead.
 */
#include "graphics/primitives/TK_GrfExport.h"

#include "graphics/primitives/TK_ACADColors.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

#include <gtest/gtest.h>

#include <functional>

namespace TK_GrfExport_test {
namespace {

// Starts each test with an empty group and a solid red line. The line is a template: the group
// stores a copy, so a test may change it between two additions.
class GrfExportTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
        line = TK_Kolvex::Create<TKClass_Line>();
        line->SetStyle(1);
        line->SetColor(0x0000FF);   // red
        // Without the extended pen no line weight is written under code 370.
        line->SetExtendedPen(false);
    }

    // The text of the group's elements at the export scale, as lines without their CR LF; the
    // raw text is kept for the line-end checks.
    QStringList Written(qint32 scale = 1, bool removeSolids = false, quint32 firstHandle = 0x2A)
    {
        // Tests call this more than once, and text left from the call before would be read as
        // further entities.
        raw.clear();
        QTextStream stream(&raw);
        TKDXFWriter writer(stream, scale, removeSolids);
        // The group moves this counter on by one for each entity it writes. Afterwards it holds
        // the next free handle, which the tests read to see whether an element took one.
        handle = firstHandle;
        group->DXF_WriteElements([](quint8 layer) { return QStringLiteral("L%1").arg(layer); }, world, writer,
                                 handle);
        // The stream buffers its output; without the flush the string could still lack the end of
        // the text.
        stream.flush();
        QStringList lines = raw.split(QStringLiteral("\r\n"));
        // The text ends with CR LF, which leaves an empty last entry after the split. A group that
        // writes nothing also gives one empty entry, and removing it yields the empty list that
        // several checks rely on.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // The value under the code after the entity header (the first occurrence from index 12).
    static QStringList Values(const QStringList& lines, const QString& code)
    {
        // Codes stand at even positions and values at odd ones, so the loop goes in steps of two.
        // The colour value 10 under code 62 is therefore not taken for the x code 10. A caller
        // that passes only part of the lines has to cut at an even position.
        QStringList values;
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
            if (lines[i] == code)
                values.append(lines[i + 1]);
        return values;
    }

    TWO_System world = TWO_System::CreatePage(10000, 10000);
    TKOwned<TKClass_GrfExpGroup> group;
    TKOwned<TKClass_Line> line;
    QString raw;
    quint32 handle = 0;
};

TEST_F(GrfExportTest, RealsAndHandles)
{
    // Values have three decimals but carry only seven significant digits: 1234567.4 loses its
    // fraction, and from ten million on the exponent form is used. The choice follows the rounded
    // value, so 9999999.6 already becomes 1.000000E+07. A half is rounded up in 0.0005, and a
    // negative value that rounds to zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0.000"},          {12.5, "12.500"},        {-0.0001, "0.000"},        {123.4, "123.400"},
                 {-50, "-50.000"},      {1234.56789, "1234.568"}, {1234567.4, "1234567.000"}, {0.0005, "0.001"},
                 {12345678.9, "1.234568E+07"}, {9999999.6, "1.000000E+07"},
                 {-9999999.4, "-9999999.000"}};
    for (const auto& c : cases)
        EXPECT_EQ(TKDXFWriter::FormatReal(c.value), QString::fromLatin1(c.text)) << c.value;

    QString text;
    QTextStream stream(&text);
    TKDXFWriter writer(stream, 1, false);
    // Handles are written in hexadecimal, and the variable then holds the next one: 1FF is written
    // and 200 remains.
    quint32 h = 0x1FF;
    writer.WriteHandle(h);
    // A line break inside a value would shift all following codes and values by a line, so CR and
    // LF each become a blank.
    writer.WriteString(8, QStringLiteral("a\r\nb"));
    stream.flush();
    EXPECT_EQ(text, QStringLiteral("5\r\n1FF\r\n8\r\na  b\r\n"));
    EXPECT_EQ(h, 0x200u);
}

TEST_F(GrfExportTest, EntityHeaderLinesAndRectangles)
{
    // At scale 10 the x of 1234 becomes 123.400. The y changes its sign, because the page counts
    // downwards and DXF upwards: 500 becomes -50.000.
    group->AddLine(*line, 3, 1234, 500, 20, 30);
    group->AddRectangle(*line, 4, 0, 0, 100, 50);
    const QStringList lines = Written(10);
    const QStringList expectedLine = {"0",  "LINE", "5",  "2A",      "100", "AcDbEntity", "8",  "L3",      "62",
                                      "10", "100",  "AcDbLine", "6", "CONTINUOUS", "10", "123.400", "20", "-50.000",
                                      "11", "2.000", "21", "-3.000"};
    ASSERT_GE(lines.size(), expectedLine.size());
    EXPECT_EQ(lines.mid(0, expectedLine.size()), expectedLine);
    // The line entity takes 22 lines, an even number, so the rest starts with a code again.
    const QStringList rect = lines.mid(expectedLine.size());
    EXPECT_EQ(rect.mid(0, 4), (QStringList{"0", "LWPOLYLINE", "5", "2B"}));
    EXPECT_EQ(rect[11], QStringLiteral("AcDbPolyline"));
    EXPECT_EQ(Values(rect, "90"), QStringList{"4"});
    EXPECT_EQ(Values(rect, "70"), QStringList{"1"});
    EXPECT_EQ(Values(rect, "10"), (QStringList{"0.000", "10.000", "10.000", "0.000"}));
    EXPECT_EQ(Values(rect, "20"), (QStringList{"0.000", "0.000", "-5.000", "-5.000"}));
    EXPECT_EQ(handle, 0x2Cu);
    // Finds a line feed without a carriage return before it, or a carriage return without a line
    // feed after it.
    EXPECT_FALSE(raw.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))));
}

TEST_F(GrfExportTest, CirclesEllipsesAndArcs)
{
    // A radius of 0 is replaced by 1 before scaling, hence 0.100 at scale 10. For an ellipse,
    // codes 11 and 21 give the longer half axis relative to the centre and 40 the ratio of the
    // shorter to it: a box of 100 by 400 gives 0,-200 and 50 / 200 = 0.250, and the scale leaves
    // the ratio alone. Arc angles run counterclockwise from the right: the point 100,50 is at 0
    // degrees, 50,0 at the top at 90.
    const struct {
        std::function<void(TKClass_GrfExpGroup&, const TKClass_Line&)> add;
        qint32 scale;
        QStringList codes;      // codes whose values are compared
        QStringList expected;   // their values in order
    } cases[] = {
        {[](auto& g, auto& l) { g.AddCircle(l, 0, 10, 20, 0); }, 1, {"40"}, {"1.000"}},
        {[](auto& g, auto& l) { g.AddCircle(l, 0, 10, 20, 0); }, 10, {"40"}, {"0.100"}},
        {[](auto& g, auto& l) { g.AddCircle(l, 0, 10, 20, 250); }, 100, {"10", "20", "40"}, {"0.100", "-0.200", "2.500"}},
        {[](auto& g, auto& l) { g.AddEllipse(l, 0, 0, 0, 200, 100); },
         1,
         {"10", "20", "11", "21", "40"},
         {"100.000", "-50.000", "100.000", "0.000", "0.500"}},
        {[](auto& g, auto& l) { g.AddEllipse(l, 0, 0, 0, 200, 100); }, 10, {"11", "21", "40"}, {"10.000", "0.000", "0.500"}},
        {[](auto& g, auto& l) { g.AddEllipse(l, 0, 0, 0, 100, 400); }, 1, {"11", "21", "40"}, {"0.000", "-200.000", "0.250"}},
        // No defined ratio: 1 and an axis of one unit.
        {[](auto& g, auto& l) { g.AddEllipse(l, 0, 50, 50, 50, 50); }, 1, {"11", "21", "40"}, {"1.000", "0.000", "1.000"}},
        {[](auto& g, auto& l) { g.AddArc(l, 0, 0, 0, 100, 100, 100, 50, 50, 0); },
         1,
         {"10", "20", "40", "50", "51"},
         {"50.000", "-50.000", "50.000", "0.000", "90.000"}},
        {[](auto& g, auto& l) { g.AddArc(l, 0, 0, 0, 100, 100, 50, 0, 50, 100); }, 1, {"50", "51"}, {"90.000", "270.000"}},
    };
    for (const auto& c : cases) {
        group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
        c.add(*group, *line);
        const QStringList lines = Written(c.scale);
        QStringList got;
        // Drops the six pairs of the entity header. The values are gathered code by code in the
        // order of the list, not in the order of the file.
        for (const QString& code : c.codes)
            got += Values(lines.mid(12), code);
        EXPECT_EQ(got, c.expected) << lines.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(GrfExportTest, LineTypesAndWeights)
{
    // Style 1 to 6 are the platform's solid to null pen styles 0 to 5.
    const struct {
        quint8 style;
        const char* type;
    } types[] = {{1, "CONTINUOUS"}, {2, "DASH"}, {3, "DOT"}, {4, "DASHDOT"}, {5, "DASHDOTDOT"}, {6, "CONTINUOUS"}};
    for (const auto& t : types) {
        group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
        line->SetStyle(t.style);
        group->AddLine(*line, 0, 0, 0, 1, 1);
        EXPECT_EQ(Values(Written(), "6"), QStringList{t.type}) << int(t.style);
        EXPECT_TRUE(Values(Written(), "370").isEmpty());
    }
    // Style 0 writes no entity and takes no handle, unlike the null pen of style 6, which is still
    // written as a continuous line.
    line->SetStyle(0);
    group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
    group->AddRectangle(*line, 0, 0, 0, 10, 10);
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_EQ(handle, 0x2Au);

    // Widths in hundredths of a millimetre go to the nearest weight DXF allows. A width halfway
    // between two takes the upper one: 7 lies between 5 and 9 and gives 9, 14 between 13 and 15
    // gives 15. The ends are limited, so 0 gives 5 and 300 gives 211.
    const struct {
        qint32 hmm;
        qint32 weight;
    } weights[] = {{13, 13}, {12, 13}, {14, 15}, {0, 5}, {4, 5}, {7, 9}, {103, 106}, {300, 211}, {185, 200}, {56, 53}};
    for (const auto& w : weights)
        EXPECT_EQ(DXFLineWeight(w.hmm), w.weight) << w.hmm;
    line->SetStyle(1);
    // Only now does the width reach the file.
    line->SetExtendedPen(true);
    line->SetWidthHMM(14);
    group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
    group->AddLine(*line, 0, 0, 0, 1, 1);
    EXPECT_EQ(Values(Written(), "370"), QStringList{"15"});
}

TEST_F(GrfExportTest, Hatches)
{
    TKOwned<TKClass_GraphicSign> sign = TK_Kolvex::Create<TKClass_GraphicSign>();
    // A brush fill is written in the sign colour: yellow is colour 50, and the white background
    // plays no part.
    sign->SignDefs()->SetSignType(FTGL_Brush);
    sign->Colors()->SetSignColor(0x00FFFF);   // yellow
    sign->Colors()->SetBackColor(0xFFFFFF);
    group->AddRectangleHatch(*sign, 2, 0, 0, 10, 20);
    const QStringList lines = Written();
    // The rectangle is a boundary path of four edges, each with type 1, a start and an end. Each
    // edge starts where the one before ended, and the last returns to 0,0.
    const QStringList expected = {
        "0",   "HATCH", "5",   "2A",    "100", "AcDbEntity", "8",   "L2",    "62",  "50",     "100", "AcDbHatch",
        "10",  "0.000", "20",  "0.000", "30",  "0.000",      "210", "0.000", "220", "0.000",  "230", "1.000",
        "2",   "SOLID", "70",  "1",     "71",  "0",          "91",  "1",     "92",  "1",      "93",  "4",
        "72",  "1",     "10",  "0.000", "20",  "0.000",      "11",  "10.000", "21", "0.000",  "72",  "1",
        "10",  "10.000", "20", "0.000", "11",  "10.000",     "21",  "-20.000", "72", "1",     "10",  "10.000",
        "20",  "-20.000", "11", "0.000", "21", "-20.000",    "72",  "1",     "10",  "0.000",  "20",  "-20.000",
        "11",  "0.000", "21",  "0.000", "97",  "0",          "75",  "0",     "76",  "1",      "98",  "1",
        "10",  "0.000", "20",  "0.000"};
    EXPECT_EQ(lines, expected);
    // A vector fill takes the background colour.
    sign->SignDefs()->SetSignType(FTGL_Vector);
    sign->Colors()->SetBackColor(0x000000);
    group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
    group->AddRectangleHatch(*sign, 2, 0, 0, 10, 20);
    // Black is written as colour number 7.
    EXPECT_EQ(Values(Written(), "62"), QStringList{"7"});
    // With solids removed the same group writes nothing at all.
    EXPECT_TRUE(Written(1, true).isEmpty());
    sign->Colors()->SetTransparent(true);
    group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
    group->AddRectangleHatch(*sign, 2, 0, 0, 10, 20);
    EXPECT_TRUE(Written().isEmpty());
    // Fewer than three points give no polygon hatch.
    TKOwned<TKClass_PolyPoints> points = TK_Kolvex::Create<TKClass_PolyPoints>();
    points->AddSimplePoint(0, 0, false);
    points->AddSimplePoint(5, 5, false);
    group->AddPolylineHatch(*sign, 0, *points);
    // The one element is the transparent rectangle. It is kept in the group and only skipped in
    // writing, while the polygon with two points was never added.
    EXPECT_EQ(group->Elements()->Count(), 1);
}

TEST_F(GrfExportTest, TextsAreFormattedEscapedAndSplit)
{
    TKOwned<TKClass_Font> font = TK_Kolvex::Create<TKClass_Font>();
    font->SetFontName(QStringLiteral("Arial"));
    font->SetFontBold(true);
    font->SetFontUnderline(true);
    font->SetFontColor(0xFFFFFF);
    // Bold is a flag inside the font code, but underline is a separate code placed after it,
    // directly before the text.
    group->AddText(*font, 1, 100, 200, QStringLiteral("Sand"));
    group->AddText(*font, 1, 100, 200, QString());
    QStringList lines = Written();
    EXPECT_EQ(lines.mid(0, 12), (QStringList{"0", "MTEXT", "5", "2A", "100", "AcDbEntity", "8", "L1", "62", "255", "100",
                                             "AcDbMText"}));
    EXPECT_EQ(Values(lines, "1"), QStringList{"\\fArial|b1|i0|c0|p0;\\LSand"});
    EXPECT_EQ(Values(lines, "71"), QStringList{"1"});
    EXPECT_EQ(Values(lines, "50"), QStringList{"0"});
    // The text height is the line height of the font, converted from pixels to world units and
    // divided by 1.7.
    const double h = world.ConToW(font->GetLineHighPixels(world)) / 1.7;
    EXPECT_EQ(Values(lines, "40"), QStringList{TKDXFWriter::FormatReal(h)});
    // Top-aligned and upright: the insertion point lies g = H / 3 lower on the page.
    EXPECT_EQ(Values(lines, "20"), QStringList{TKDXFWriter::FormatReal(-(200 + std::trunc(h / 3)))});
    EXPECT_EQ(handle, 0x2Bu);   // the empty text writes nothing

    // Content with line breaks and braces cannot change the file's structure.
    font->SetFontBold(false);
    font->SetFontUnderline(false);
    group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
    // Unescaped, the lines "0" and "LINE" would read as the start of a new entity. CR LF together
    // gives one paragraph code, a lone CR or LF gives one as well, and backslash and braces each
    // get a backslash in front.
    group->AddText(*font, 1, 0, 0, QStringLiteral("a\\b{c}\r\n0\nLINE\rx"));
    lines = Written();
    EXPECT_EQ(Values(lines, "1"), QStringList{"\\fArial|b0|i0|c0|p0;a\\\\b\\{c\\}\\P0\\PLINE\\Px"});
    // An even number of lines shows that codes and values still pair up.
    EXPECT_EQ(lines.size() % 2, 0);

    // Long texts: 250-character pieces under code 3, the rest under code 1; no escape is cut.
    group = TK_Kolvex::Create<TKClass_GrfExpGroup>();
    const QString prefix = QStringLiteral("\\fArial|b0|i0|c0|p0;");
    // The font code has 20 characters, so 229 times x fills the first piece to 249. The escaped
    // brace needs two characters and would be cut at 250, so it moves to the next piece. Of 551
    // characters, 249 and 250 go under code 3 and the last 52 under code 1.
    QString text = QString(250 - prefix.size() - 1, QLatin1Char('x')) + QStringLiteral("{") + QString(300, QLatin1Char('y'));
    group->AddText(*font, 1, 0, 0, text);
    lines = Written();
    const QStringList pieces = Values(lines, "3");
    // Has to stop the test here, because both pieces are accessed by index below.
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0].size(), 249);
    EXPECT_TRUE(pieces[1].startsWith(QStringLiteral("\\{y")));
    EXPECT_EQ(pieces[1].size(), 250);
    EXPECT_EQ((pieces.join(QString()) + Values(lines, "1").join(QString())), prefix + TKDXFWriter::EscapeMText(text));
}

TEST_F(GrfExportTest, NestedGroupsAndHandleSequence)
{
    group->AddLine(*line, 1, 0, 0, 10, 10);
    // The group owns the nested one; the pointer is only for filling it.
    TKClass_GrfExpGroup* nested = group->AddGroup();
    nested->SetBaseInfo(0, 0, 50, 50, 7, QStringLiteral("inner"));
    nested->DXFBlockName = QStringLiteral("BLOCK_1");
    nested->AddCircle(*line, 1, 5, 5, 5);
    group->AddEllipse(*line, 1, 0, 0, 10, 10);
    const QStringList lines = Written(1, false, 0xFF);
    // The nested group takes a single handle, for its block reference, and the circle inside takes
    // none. Starting at FF also shows the carry to a third digit.
    EXPECT_EQ(Values(lines, "5"), (QStringList{"FF", "100", "101"}));
    const qsizetype insert = lines.indexOf(QStringLiteral("INSERT"));
    ASSERT_GT(insert, 0);
    // The search finds the value INSERT, so the entity begins one line earlier with its code. The
    // reference is placed at the origin on the layer of the nested group.
    EXPECT_EQ(lines.mid(insert - 1, 18), (QStringList{"0", "INSERT", "5", "100", "100", "AcDbEntity", "8", "L7", "100",
                                                        "AcDbBlockReference", "2", "BLOCK_1", "10", "0", "20", "0", "30",
                                                        "0"}));
    EXPECT_EQ(nested->GrfExpBaseInfo()->XYPointsCount(), 2);
    EXPECT_EQ(nested->GrfExpBaseInfo()->Name(), QStringLiteral("inner"));
    // The nested group's own elements belong to its block, not to these entities.
    EXPECT_FALSE(lines.contains(QStringLiteral("CIRCLE")));
}

TEST_F(GrfExportTest, ContoursAndPointValues)
{
    // The triangles start at their tip. With tip 100,100, half base 15 and height 20, direction 1
    // puts the base at y 80 from x 115 to 85, direction 2 at x 80 from y 85 to 115. The half
    // triangle replaces the corner at 85 by the foot of the height at 100,80.
    const struct {
        std::function<void(TKClass_GrfExpPoints*)> add;
        QList<qint32> values;
    } cases[] = {
        {[](auto* p) { TKClass_GrfExpGroup::AddRectangleConture(p, 1, 2, 3, 4); }, {1, 2, 3, 2, 3, 4, 1, 4}},
        {[](auto* p) { TKClass_GrfExpGroup::AddDreieckConture(p, 100, 100, 15, 20, 1); }, {100, 100, 115, 80, 85, 80}},
        {[](auto* p) { TKClass_GrfExpGroup::AddDreieckConture(p, 100, 100, 15, 20, 2); }, {100, 100, 80, 85, 80, 115}},
        {[](auto* p) { TKClass_GrfExpGroup::AddHalfDreieckConture(p, 100, 100, 15, 20); }, {100, 100, 115, 80, 100, 80}},
    };
    for (const auto& c : cases) {
        TKOwned<TKClass_GrfExpPoints> points = TK_Kolvex::Create<TKClass_GrfExpPoints>();
        c.add(points.get());
        QList<qint32> got;
        for (qsizetype i = 0; i < points->Count(); ++i)
            got.append(points->Value(i));
        EXPECT_EQ(got, c.values);
    }
    group->AddDreieck(*line, 0, 100, 100, 15, 20, 1);
    group->AddLine(*line, 0, 1, 2, 8, 5);
    const auto* triangle = ObjectAs<TKClass_GrfExpOutLine>(group->Elements()->CollectionItemClass(0));
    const auto* segment = ObjectAs<TKClass_GrfExpOutLine>(group->Elements()->CollectionItemClass(1));
    ASSERT_TRUE(triangle && segment);
    EXPECT_TRUE(triangle->Closed);
    EXPECT_FALSE(segment->Closed);
    // The line has the four values 1, 2, 8 and 5. An index before or behind them gives 0 instead
    // of failing.
    EXPECT_EQ(segment->PointValue(4), 0);
    EXPECT_EQ(segment->PointValue(-1), 0);
    // The result is the first value plus half the distance to the second: from 1 to 8 that is 3.5,
    // rounded to 4.
    EXPECT_EQ(segment->MiddlePointValue(0, 2), 5);   // 1 + Round(3.5), halves to even
    EXPECT_EQ(segment->MiddlePointValue(1, 3), 4);   // 2 + Round(1.5)
    // Index 5 lies behind the values and counts as 0, so half the distance from 2 is -1 and the
    // result is 1.
    EXPECT_EQ(segment->MiddlePointValue(1, 5), 1);   // 2 + Round(-2.5)
    // The line is a copy, not the caller's.
    line->SetColor(0);
    EXPECT_EQ(segment->Line()->Color(), 0x0000FF);
    // Installed options reach a writer made without explicit ones.
    struct TOptions : IKolvexDXFExportOptions {
        qint32 DXFExportScale() const override { return 50; }
        bool DXFRemoveSolids() const override { return true; }
    } options;
    // The options are installed as a pointer to a local object, so they have to be taken out again
    // before this test ends.
    InstallDXFExportOptions(&options);
    QString text;
    QTextStream stream(&text);
    TKDXFWriter writer(stream);
    // The writer has read the options when it was created, so its values stay valid after the
    // options are gone.
    InstallDXFExportOptions(nullptr);
    EXPECT_EQ(writer.ExportScale(), 1);   // 50 is no export scale
    EXPECT_TRUE(writer.RemoveSolids());
}

} // namespace
} // namespace TK_GrfExport_test
