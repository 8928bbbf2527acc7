/*
 * Checks that symbols from a symbol library come out right in three forms: as pixels on an image,
 * as elements of an export group and as CGM text. The drawing tests replace the registry library
 * named TEST by a few command lines, set fill, angle and scaling on one shared symbol object and
 * call DrawSymbolToWorld with a device, a group or both. Pixels are judged by bounds and single
 * colours, group elements by a compact text form. The CGM tests bypass the registry and call
 * CreateCGM on libraries they build themselves.
 */
#include "graphics/primitives/TK_GraphicSymbol.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_BasicSymbol.h"
#include "graphics/primitives/TK_BasicSymbols.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace TK_GraphicSymbol_test {
namespace {

using namespace DrawImage_fixture;

constexpr qint32 kRedColorRef = 0x0000FF;   // red as the signs store it (blue in the high byte)

// Holds the temporary folder, the registry made from it and the symbol under test. The symbol
// keeps its angle, scaling, index and colours from one draw to the next within a test, so a test
// must set again whatever an earlier draw has changed.
class GraphicSymbolTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        // A failing ASSERT leaves SetUp at once. gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(Folder.isValid());
        // The library file is written first, so the folder already holds a symbol file when the
        // registry is created on it.
        Library(QStringLiteral("ZOZAVAD"), {"[#1]", "Line=0,0,1,1"})->SaveKolvexClassToFile(Folder.filePath("ZOZAVAD.SYM"));
        CreateSymbolRegistry(Folder.path());
        Symbol = TK_Kolvex::CreateRoot<TKClass_GraphicSymbol>();
        // The symbol refers to its library by name. That lets Use exchange the library behind TEST
        // without touching the symbol.
        Symbol->SymbolDefs()->SetSymbTab(QStringLiteral("TEST"));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the symbol goes before the registry that supplies its library,
        // and the base class comes last.
        Symbol.reset();
        FreeSymbolRegistry();
        GraphicsFixture::TearDown();
    }
    // Builds a library that is not registered anywhere; the caller owns it. A line in brackets
    // opens a symbol and the lines below it are its commands: "[#4]" gives a number, "[Dot]" a
    // name and "[Point#7]" both.
    static TKOwned<TKClass_SymbolLib> Library(const QString& name, const QStringList& lines)
    {
        TKOwned<TKClass_SymbolLib> lib = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        qint32 line = 0;
        lib->CreateFromASCII(lines, name, line);
        // CreateCGM builds its file names from this descriptor.
        lib->SetDescriptor(name);
        return lib;
    }
    // The library "TEST" of the registry becomes the table.
    static void Use(const QStringList& lines)
    {
        // The registry takes over the new library. A second call in the same test replaces the
        // first, because the name stays the same.
        SymbolRegistry()->RefreshSymbolLib(QStringLiteral("TEST"), Library(QStringLiteral("TEST"), lines));
    }
    // Red fill, black outline, opaque unless transparent.
    void Style(bool transparent)
    {
        Symbol->SignOutLine()->SetBrushSign(1, kRedColorRef);
        Symbol->SignOutLine()->Sign()->Colors()->SetTransparent(transparent);
    }
    // The symbol drawn at the angle into the world rectangle of a page system on an image that
    // is red before (background) or white.
    QImage Draw(int size, const QRect& rect, quint16 angle, bool scale, bool redBackground = false)
    {
        // Angles are in tenths of a degree, so 450 is 45 degrees. Angle and scaling are set on
        // each call and cannot leak in from an earlier draw.
        Symbol->SymbolDefs()->SetSymbolAngle(angle);
        Symbol->SymbolDefs()->SetScaleRotatedSymbol(scale);
        // The page has the size of the image, so one world unit falls on one pixel and the tests
        // can give bounds in the coordinates of the rectangle.
        const TWO_System world = TWO_System::CreatePage(size, size);
        return Drawn(size, size, [&](TKolvexDC& dc) {
            if (redBackground)
                dc.Painter().fillRect(QRect(0, 0, size, size), Qt::red);
            // Remembered before the draw and compared after it: DrawSymbolToWorld may select its
            // own pen and brush but has to put the old ones back.
            const QPen pen = dc.Pen();
            const QBrush brush = dc.Brush();
            Symbol->DrawSymbolToWorld(&dc, nullptr, world, 0, rect.x(), rect.y(), rect.width(), rect.height());
            EXPECT_EQ(dc.Pen(), pen) << "pen released";
            EXPECT_EQ(dc.Brush(), brush) << "brush released";
        });
    }
    QTemporaryDir Folder;
    TKOwned<TKClass_GraphicSymbol> Symbol;
};

// The export group's elements: "<kind> <layer>: values".
QStringList elements(const TKClass_GrfExpGroup& group)
{
    // One string per element lets a test compare the whole group with one list, and a mismatch
    // shows the full contents.
    QStringList list;
    const TKClass_GrfExpElements* elements = group.Elements();
    for (qsizetype i = 0; i < elements->Count(); ++i) {
        const auto* element = ObjectAs<TKClass_GrfExpElement>(elements->CollectionItemClass(i));
        if (!element)
            continue;
        // The label for whatever is not an outline, so it fits only groups that hold nothing but
        // outlines and hatches.
        QString kind = QStringLiteral("hatch");
        if (const auto* outline = dynamic_cast<const TKClass_GrfExpOutLine*>(element)) {
            static const char* const kinds[] = {"poly", "ellipse", "circle", "arc"};
            // The type serves as an index and is capped at 3 to stay inside the table: 0 is
            // "poly", 3 and anything above it "arc".
            kind = QLatin1String(kinds[std::min<int>(outline->OutLineType(), 3)]);
            if (outline->Closed)
                kind += QStringLiteral(" closed");
        }
        QString text = kind + QStringLiteral(" %1:").arg(element->GrfExpBaseInfo()->Layer());
        // The values are a flat list whose meaning depends on the kind: x y pairs for polygons,
        // centre and radius for a circle, box, start point and end point for an arc. "circle 3:
        // 200 150 10" is on layer 3 with centre 200,150 and radius 10.
        const TKClass_GrfExpPoints* points = element->GrfExpBaseInfo()->Points();
        for (qsizetype k = 0; k < points->Count(); ++k)
            text += QStringLiteral(" %1").arg(points->Value(k));
        list.append(text);
    }
    return list;
}

// ---- The model ----

TEST_F(GraphicSymbolTest, NewSymbolsAreTransparentBrushFills)
{
    // The fixture has set only the library name so far, so these are the values a symbol is
    // created with.
    const TKClass_SignOutLine* outline = Symbol->SignOutLine();
    EXPECT_EQ(outline->Sign()->SignDefs()->SignType(), FTGL_Brush);
    EXPECT_EQ(outline->Sign()->SignDefs()->MainSign(1)->Number(), 1);
    EXPECT_TRUE(outline->Sign()->Colors()->Transparent());
    EXPECT_EQ(Symbol->UserClassName(), QStringLiteral("Properties"));
    EXPECT_EQ(Symbol->ClassChangeMsg(), 202);

    // A loaded outline keeps what was stored.
    Symbol->SignOutLine()->Sign()->Colors()->SetTransparent(false);
    // Opaque is the opposite of the default. The second symbol starts out transparent and can
    // report false only if loading really set the value.
    TKolvexStream stream;
    Symbol->SaveKolvexClassToStream(&stream);
    auto again = TK_Kolvex::CreateRoot<TKClass_GraphicSymbol>();
    TKolvexStream in(stream.Bytes());
    again->LoadKolvexClassFromStream(&in);
    EXPECT_FALSE(again->SignOutLine()->Sign()->Colors()->Transparent());
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(Symbol.get()));
}

TEST_F(GraphicSymbolTest, PreviousVersionRecord)
{
    // Both modes run on the same symbol. Mode 0 makes it transparent and mode 1 opaque, so the
    // second pass also shows that the conversion overwrites what the first one left.
    for (const quint8 backMode : {quint8(0), quint8(1)}) {
        TKLBT_SymbolParam old;
        SetSymbolDefault(old);
        old.SymbTab = QStringLiteral("GEO");
        old.SymbNr = 17;
        old.SymbDraw.PenColor = 0x00FF00;
        old.SymbDraw.PenWidth = 3;
        old.BackMode = backMode;
        Symbol->CONV3TO5(old);
        EXPECT_EQ(Symbol->SymbolDefs()->SymbTab(), QStringLiteral("GEO"));
        EXPECT_EQ(Symbol->SymbolDefs()->Index(), 17);
        EXPECT_EQ(Symbol->SignOutLine()->OutLine()->Color(), 0x00FF00);
        EXPECT_EQ(Symbol->SignOutLine()->OutLine()->Width(), 3);
        EXPECT_EQ(Symbol->SignOutLine()->Sign()->Colors()->Transparent(), backMode == 0);
    }
}

// ---- Drawing onto a device ----

TEST_F(GraphicSymbolTest, LibraryAndNumberFallbacks)
{
    // The two boxes differ in size, so the ink tells which symbol was drawn: number 4 reaches to
    // 100, number 5 only to 50.
    Use({"[#4]", "FullRectangle=0,0,100,100", "[#5]", "FullRectangle=0,0,50,50"});
    Style(true);
    Symbol->SymbolDefs()->SetIndex(5);
    // Library coordinates run from 0 to 100 across the target rectangle. The image is one pixel
    // larger than the rectangle, so an edge at 100 still lies on it.
    EXPECT_EQ(InkBounds(Draw(101, QRect(0, 0, 100, 100), 0, true)), QRect(QPoint(0, 0), QPoint(50, 50)));
    // A number the library lacks draws its first symbol.
    Symbol->SymbolDefs()->SetIndex(77);
    EXPECT_EQ(InkBounds(Draw(101, QRect(0, 0, 100, 100), 0, true)), QRect(QPoint(0, 0), QPoint(100, 100)));
    // A library that is not loaded draws nothing, without a message.
    Symbol->SymbolDefs()->SetSymbTab(QStringLiteral("ABSENT"));
    EXPECT_TRUE(InkPixels(Draw(101, QRect(0, 0, 100, 100), 0, true)).isEmpty());
    // Nor a library without symbols.
    SymbolRegistry()->RefreshSymbolLib(QStringLiteral("EMPTY"), TK_Kolvex::CreateRoot<TKClass_SymbolLib>());
    // This library is known to the registry but has no first symbol to fall back to.
    Symbol->SymbolDefs()->SetSymbTab(QStringLiteral("EMPTY"));
    EXPECT_TRUE(InkPixels(Draw(101, QRect(0, 0, 100, 100), 0, true, false)).isEmpty());
}

TEST_F(GraphicSymbolTest, BackgroundWhiteUnlessTransparent)
{
    Use({"[#1]", "FullRectangle=40,40,60,60"});
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        Style(transparent);
        // The red ground is needed to see a white background at all; on a white image it would not
        // show. The image is 120 wide and the rectangle 100, so the pixel at 110,110 lies outside
        // and must stay red in both modes.
        const QImage image = Draw(120, QRect(0, 0, 100, 100), 0, true, true);
        EXPECT_EQ(image.pixel(50, 50), kRed) << "the fill";
        EXPECT_EQ(image.pixel(10, 10), transparent ? kRed : kWhite) << "inside the rectangle";
        EXPECT_EQ(image.pixel(110, 110), kRed) << "outside the rectangle";
    }
}

TEST_F(GraphicSymbolTest, FillAndEmptyCommands)
{
    // An empty rectangle over a filled one: the outline in black with a hollow brush.
    Use({"[#1]", "FullRectangle=20,20,80,80", "Rectangle=40,40,60,60"});
    Style(true);
    const QImage image = Draw(101, QRect(0, 0, 100, 100), 0, true);
    // The four pixels lie between the two rectangles, inside the inner one, on its left edge and
    // outside both.
    EXPECT_EQ(image.pixel(30, 30), kRed);
    EXPECT_EQ(image.pixel(50, 50), kRed) << "the empty command's brush is hollow";
    EXPECT_EQ(image.pixel(40, 50), kBlack);
    EXPECT_EQ(image.pixel(10, 10), kWhite);
}

TEST_F(GraphicSymbolTest, RotationAndFitFactor)
{
    // A line over the left half of the box turns about the centre; the device leaves out the
    // line's last pixel, the centre, so the bounds also show which end is which.
    Use({"[#1]", "Line=10,50,50,50"});
    Style(true);
    // The turn is clockwise on the screen: at 900 the end at 10,50, 40 left of the centre, moves
    // to 50,10, 40 above it. At 1800 the pixels run from 51 to 90, since the centre is left out.
    // The line stays 40 pixels long although scaling is on, so right angles shrink nothing.
    const struct {
        quint16 Angle;
        QRect Bounds;
    } lines[] = {
        {0, QRect(QPoint(10, 50), QPoint(49, 50))},
        {900, QRect(QPoint(50, 10), QPoint(50, 49))},
        {1800, QRect(QPoint(51, 50), QPoint(90, 50))},
        {2700, QRect(QPoint(50, 51), QPoint(50, 90))},
    };
    for (const auto& c : lines)
        EXPECT_EQ(InkBounds(Draw(101, QRect(0, 0, 100, 100), c.Angle, true)), c.Bounds) << c.Angle;

    // The whole box filled: turned by 45 or 135 degrees it stays inside the rectangle only when
    // it is shrunk; at 90 degrees it fills the rectangle either way.
    Use({"[#1]", "FullRectangle=0,0,100,100"});
    // The box has a half side of 50 around 100,100. Turned by 45 degrees it reaches 50 * 1.414 =
    // 70.7 from the centre, about 29 to 171: past the limits 40 and 160, yet still on the image.
    // Shrunk by 0.707 it reaches 50 to 150 again, and the limits 49 and 151 leave one pixel for
    // rounding.
    const QRect rect(50, 50, 100, 100);
    for (const quint16 angle : {quint16(0), quint16(450), quint16(900), quint16(1350)}) {
        for (const bool scale : {true, false}) {
            SCOPED_TRACE(testing::Message() << angle << (scale ? " scaled" : " not scaled"));
            const QImage image = Draw(200, rect, angle, scale);
            const QRect ink = InkBounds(image);
            const bool diagonal = angle == 450 || angle == 1350;
            if (diagonal && !scale) {
                EXPECT_LT(ink.left(), 40);
                EXPECT_GT(ink.right(), 160);
            } else {
                EXPECT_GE(ink.left(), 49);
                EXPECT_LE(ink.right(), 151);
                EXPECT_GE(ink.top(), 49);
                EXPECT_LE(ink.bottom(), 151);
            }
            EXPECT_EQ(image.pixel(100, 100), kRed);
            // The corners of the rectangle are empty exactly for the diagonal angles.
            EXPECT_EQ(image.pixel(53, 53), diagonal ? kWhite : kRed);
        }
    }
}

TEST_F(GraphicSymbolTest, RotatedEllipsesBecomePolygons)
{
    Use({"[#1]", "Ellipse=0,0,100,100"});
    Style(true);
    TKOwned<TKClass_GrfExpGroup> group = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    const TWO_System world = TWO_System::CreatePage(10000, 10000);
    // Points includes the closing point, and 0 marks the case that must stay a real ellipse. The
    // polygon gets finer with the size: 20 steps at a width of 50, 40 at 200 and 500 at 5000.
    const struct {
        qint32 Wide;
        quint16 Angle;
        qsizetype Points;
    } cases[] = {{50, 300, 21}, {200, 300, 41}, {5000, 300, 501}, {50, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Wide << " at " << c.Angle);
        // One group serves all the cases, so it has to be emptied before the next draw.
        group->Elements()->FreeAll();
        Symbol->SymbolDefs()->SetSymbolAngle(c.Angle);
        // A group alone is enough; no device is needed to collect elements.
        Symbol->DrawSymbolToWorld(nullptr, group.get(), world, 1, 0, 0, c.Wide, c.Wide);
        ASSERT_EQ(group->Elements()->Count(), 1);
        const auto* outline = ObjectAs<TKClass_GrfExpOutLine>(group->Elements()->CollectionItemClass(0));
        ASSERT_TRUE(outline);
        if (c.Points == 0) {
            EXPECT_EQ(outline->OutLineType(), exolt_ellipse);
            continue;
        }
        EXPECT_EQ(outline->OutLineType(), exolt_linepoly);
        EXPECT_FALSE(outline->Closed) << "an empty command draws an open polygon";
        const TKClass_GrfExpPoints* points = outline->GrfExpBaseInfo()->Points();
        // x and y are stored as separate values, so 21 points make 42 values. The last pair, at 40
        // and 41, must repeat the first: the curve returns to its start although the polygon is
        // not marked as closed.
        ASSERT_EQ(points->Count(), 2 * c.Points);
        EXPECT_EQ(points->Value(0), points->Value(2 * c.Points - 2));
        EXPECT_EQ(points->Value(1), points->Value(2 * c.Points - 1));
    }
}

// ---- Into an export group ----

TEST_F(GraphicSymbolTest, CircleRadiusIntoAnExportGroup)
{
    Use({"[#1]", "Circle=50,50,10"});
    Style(true);
    const TWO_System world = TWO_System::CreatePage(1000, 1000);
    // The rectangle at 100,100 is 200 wide and 100 high, which puts the centre at 200,150. The
    // radius of 10 percent follows the height and gives 10, not 20. At 45 degrees it shrinks to
    // 7.07, rounded to 7, whether or not rotated symbols are scaled; at 90 degrees it stays 10.
    const struct {
        quint16 Angle;
        bool Scale;
        QString Element;
    } cases[] = {
        {0, true, QStringLiteral("circle 3: 200 150 10")},
        {450, true, QStringLiteral("circle 3: 200 150 7")},
        {450, false, QStringLiteral("circle 3: 200 150 7")},
        {900, true, QStringLiteral("circle 3: 200 150 10")},
    };
    // The image is there as a witness: the draw gets a device and a group together, and then the
    // output must go to the group alone.
    QImage image = WhiteImage(20, 20);
    QPainter painter(&image);
    {
    // The inner block ends the device context before the painter it was built on is ended.
    TKolvexDC dc(painter);
    const QPen pen = dc.Pen();
    const QBrush brush = dc.Brush();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Angle << (c.Scale ? " scaled" : " not scaled"));
        TKOwned<TKClass_GrfExpGroup> group = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Symbol->SymbolDefs()->SetSymbolAngle(c.Angle);
        Symbol->SymbolDefs()->SetScaleRotatedSymbol(c.Scale);
        Symbol->DrawSymbolToWorld(&dc, group.get(), world, 3, 100, 100, 200, 100);
        EXPECT_EQ(elements(*group), QStringList{c.Element});
    }
    EXPECT_EQ(dc.Pen(), pen);
    EXPECT_EQ(dc.Brush(), brush);
    }
    // Painting has to be finished before the image is examined.
    painter.end();
    EXPECT_TRUE(InkPixels(image).isEmpty()) << "the device is not touched";
}

TEST_F(GraphicSymbolTest, RotatedArcsKeepTheirBoxShrunk)
{
    // The box of an arc always shrinks by the fit factor; its start and end points only with
    // the scaling of rotated symbols.
    Use({"[#1]", "Arc=0,0,100,100,100,50,0,50"});
    Style(true);
    const TWO_System world = TWO_System::CreatePage(1000, 1000);
    // Worked for 45 degrees: half the box is 50 * 0.707 = 35.4, so its sides go to 14.6 and 85.4,
    // rounded to 15 and 85. The start point 100,50 turns to 85.4,85.4. With scaling its distance
    // from the centre also drops from 50 to 35.4, and it lands on 75,75.
    const struct {
        quint16 Angle;
        bool Scale;
        QString Element;
    } cases[] = {
        {0, true, QStringLiteral("arc 0: 0 0 100 100 100 50 0 50")},
        {900, true, QStringLiteral("arc 0: 0 0 100 100 50 100 50 0")},
        {450, true, QStringLiteral("arc 0: 15 15 85 85 75 75 25 25")},
        {450, false, QStringLiteral("arc 0: 15 15 85 85 85 85 15 15")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Angle << (c.Scale ? " scaled" : " not scaled"));
        TKOwned<TKClass_GrfExpGroup> group = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Symbol->SymbolDefs()->SetSymbolAngle(c.Angle);
        Symbol->SymbolDefs()->SetScaleRotatedSymbol(c.Scale);
        Symbol->DrawSymbolToWorld(nullptr, group.get(), world, 0, 0, 0, 100, 100);
        EXPECT_EQ(elements(*group), QStringList{c.Element});
    }
}

TEST_F(GraphicSymbolTest, OpaqueSymbolIntoAnExportGroup)
{
    Use({"[#1]", "FullPolyLine=0,0,100,0,100,100", "Line=0,50,100,50"});
    Style(false);
    const TWO_System world = TWO_System::CreatePage(1000, 1000);
    TKOwned<TKClass_GrfExpGroup> group = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    // The rectangle starts at 10,20 and is 100 wide and 50 high, so a library y of 100 becomes 70
    // and the line at y 50 lies at 45.
    Symbol->DrawSymbolToWorld(nullptr, group.get(), world, 2, 10, 20, 100, 50);
    // A filled shape gives two elements with the same points, a hatch and a closed outline. An
    // empty command gives only an open outline.
    const QStringList expected = {
        // The white background over the whole rectangle, then the fill, then the empty command.
        QStringLiteral("hatch 2: 10 20 110 20 110 70 10 70"),
        QStringLiteral("poly closed 2: 10 20 110 20 110 70 10 70"),
        QStringLiteral("hatch 2: 10 20 110 20 110 70"),
        QStringLiteral("poly closed 2: 10 20 110 20 110 70"),
        QStringLiteral("poly 2: 10 45 110 45"),
    };
    EXPECT_EQ(elements(*group), expected);
}

// ---- Metafiles ----

class SymbolCGMTest : public GraphicSymbolTest {};

TEST_F(SymbolCGMTest, OneSymbolPerCommandKind)
{
    // Half a circle as centre, start, end and radius. Arc, chord and pie share it and differ in
    // the lines added: none, one from start to end, or one from each end to the centre.
    const QString arc = QStringLiteral("ARCCTR 0 0 10000 0 -10000 0 10000;");
    // The picture runs from -10000 to 10000 with y pointing up. A library x becomes (x - 50) * 200
    // and a y becomes (50 - y) * 200, so 10,20 turns into -8000 6000, and a radius of 10 into
    // 2000. An ellipse is written as its centre and one end of each half axis. A polyline becomes
    // one LINE per segment, and a filled one with only two points also falls back to a LINE.
    const struct {
        const char* Command;
        QStringList Body;
    } cases[] = {
        {"Ellipse=10,20,30,40", {"ELLIPSE -6000 4000 -8000 4000 -6000 6000;"}},
        {"Rectangle=10,20,30,40", {"RECT -8000 6000 -4000 2000;"}},
        {"Line=30,40,10,20", {"LINE -8000 6000 -4000 2000;"}},
        {"PolyLine=10,10,90,10,90,90", {"LINE -8000 8000 8000 8000;", "LINE 8000 8000 8000 -8000;"}},
        {"FullPolyLine=10,10,90,10,90,90", {"INTSTYLE SOLID;", "POLYGON -8000 8000 8000 8000 8000 -8000;"}},
        {"FullPolyLine=10,10,90,10", {"INTSTYLE SOLID;", "LINE -8000 8000 8000 8000;"}},
        {"Arc=0,0,100,100,100,50,0,50", {arc}},
        {"Chord=0,0,100,100,100,50,0,50", {arc, "LINE 10000 0 -10000 0;"}},
        {"FullPie=0,0,100,100,100,50,0,50", {"INTSTYLE SOLID;", arc, "LINE 10000 0 0 0;", "LINE -10000 0 0 0;"}},
        {"Circle=50,50,10", {"CIRCLE 0 0 2000;"}},
        {"FullCircle=50,50,10", {"INTSTYLE SOLID;", "CIRCLE 0 0 2000;"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        // The symbol belongs to the library, so the library has to live until the text is made.
        // The name in brackets becomes the picture name.
        const TKOwned<TKClass_SymbolLib> lib = Library(QStringLiteral("T"), {"[Dot]", c.Command});
        QStringList lines;
        lib->Symbols()->Symbol(0)->CreateCGM(lines);
        const QStringList expected = QStringList{"BEGMF;", "BEGPIC \"Dot\";", "vdcext -10000 -10000 10000 10000;",
                                                 "BEGPICBODY;", "linewidth 2;"}
                                     + c.Body + QStringList{"ENDPIC;", "ENDMF;"};
        EXPECT_EQ(lines, expected);
    }

    // Empty commands first, then the fill commands after the style line.
    const TKOwned<TKClass_SymbolLib> lib =
        Library(QStringLiteral("T"), {"[Both]", "FullCircle=50,50,10", "Line=0,0,100,100"});
    QStringList lines;
    lib->Symbols()->Symbol(0)->CreateCGM(lines);
    // Five header lines come first. An interior style in CGM stays in force for what follows, so
    // the empty shapes have to stand before it, although the library lists the filled circle
    // first.
    EXPECT_EQ(lines.mid(5, 3),
              (QStringList{"LINE -10000 10000 10000 -10000;", "INTSTYLE SOLID;", "CIRCLE 0 0 2000;"}));
}

TEST_F(SymbolCGMTest, FilesAndProgress)
{
    // Declared before the guard, so it is destroyed after it and outlives its installation.
    TKRecordingInteraction interaction;
    const TKInteractionGuard guard(interaction);
    const TKOwned<TKClass_SymbolLib> lib = Library(
        QStringLiteral("ZOZAVAD"), {"[Point#7]", "FullCircle=50,50,10", "[Ring#12345]", "Circle=50,50,40"});
    // Neither of the two folder levels exists yet; the export has to create both.
    const QString root = Folder.filePath(QStringLiteral("cgm/sub/"));
    lib->CreateCGM(root);
    // The number is padded to five digits: 7 becomes 00007, while 12345 fits exactly.
    EXPECT_EQ(QDir(root).entryList(QDir::Files), (QStringList{"ZOZAVAD_00007.cgm", "ZOZAVAD_12345.cgm"}));
    QFile file(root + QStringLiteral("ZOZAVAD_00007.cgm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("BEGMF;\r\nBEGPIC \"Point\";\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nINTSTYLE SOLID;\r\nCIRCLE 0 0 2000;\r\nENDPIC;\r\nENDMF;\r\n"));
    EXPECT_EQ(interaction.Captions, QStringList{"Export symbols to CGM-files"});
    // The maximum is one more than the number of symbols, while each symbol makes one step.
    EXPECT_EQ(interaction.Max(), 3);
    EXPECT_EQ(interaction.Texts, (QStringList{"Point", "Ring"}));
    EXPECT_EQ(interaction.Steps, 2);
    // A count of zero shows that the progress display was closed again.
    EXPECT_EQ(interaction.UsageCnt, 0);
    EXPECT_FALSE(interaction.Flags().ActionRunning);

    // A descriptor that names a path stays a name inside the folder.
    lib->SetDescriptor(QStringLiteral("../up/x y"));
    // Each dot, slash and blank becomes an underscore, so "../up/x y" turns into "___up_x_y" and
    // the file stays in the folder it was meant for.
    lib->CreateCGM(root);
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("___up_x_y_00007.cgm")));
    EXPECT_EQ(QDir(Folder.filePath(QStringLiteral("cgm"))).entryList(QDir::Files), QStringList());
}

TEST_F(SymbolCGMTest, AFailingWriteLeavesNoPartialFile)
{
    TKRecordingInteraction interaction;
    const TKInteractionGuard guard(interaction);
    const TKOwned<TKClass_SymbolLib> lib = Library(
        QStringLiteral("ZOZAVAD"), {"[#7]", "FullCircle=50,50,10", "[#8]", "Circle=50,50,40", "[#9]", "Circle=50,50,4"});
    // No slash at the end here, unlike in the test above; both forms are accepted.
    const QString root = Folder.filePath(QStringLiteral("out"));
    // The failing symbol is the middle one of three: 7 has been written before it, and 9 must not
    // be reached after it.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/ZOZAVAD_00008.cgm")));   // a folder where the file goes
    EXPECT_ANY_THROW(lib->CreateCGM(root));
    // Hidden files are listed too, so that a leftover temporary file would be noticed. The
    // blocking folder does not appear, since only files are asked for.
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList{"ZOZAVAD_00007.cgm"});
    // The progress has to be ended once even when the export leaves by an exception.
    EXPECT_EQ(interaction.UsageCnt, 0);
    EXPECT_EQ(interaction.Stops, 1);
}

} // namespace
} // namespace TK_GraphicSymbol_test
