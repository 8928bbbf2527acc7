/*
 * Checks a symbol element that is placed by its centre: its extent, snapping, drag outlines,
 * drawing, export and stored form. The fixture registers a small symbol library built from text
 * lines and hands out elements that are already placed, measured and pointed at it, so the
 * geometry and drawing tests start from a known box. Drawing is judged by rendering into an image
 * and comparing the bounds of the ink, export by listing what a group contains. The registry is
 * created only once a library file is on disk and is freed before the base fixture is torn down.
 * The stream test works on free-standing elements instead and compares each with its reloaded
 * copy.
 */
#include "graphics/document/TK_DrawSymbol.h"

#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/DrawElements_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The symbol element: its class, its extent about the centre, snapping, the drag outlines, the
// drawing through the symbol library onto a device and into an export block; and the stream
// form of the symbol and the three shapes.
namespace TK_DrawSymbol_test {
namespace {

using namespace DrawImage_fixture;

// Element colours keep red in the lowest byte, while the image pixels are compared as QRgb, where
// the same 0x0000FF would be blue. The two kinds of constant must not be mixed.
constexpr qint32 kKolvexRed = 0x0000FF;

// Snapping within a distance the test sets.
class TSnapOptions : public IKolvexDXFExportOptions {
public:
    qint32 SnapDistance() const override { return Distance; }
    // SnapDistance reads this field at each call, so a test sets it before it asks the element to
    // snap.
    qint32 Distance = 20;
};

// Gives each test its own folder and registry. Folder is a member, so it is removed when the
// fixture is destroyed, which is after TearDown has freed the registry that was created on its
// path.
class DrawSymbolTest : public DrawElementsFixture {
protected:
    void SetUp() override
    {
        DrawElementsFixture::SetUp();
        // A fatal failure here leaves SetUp at once and keeps the test body from running, so no
        // registry is created on an unusable path.
        ASSERT_TRUE(Folder.isValid());
        // The registry needs a library file in its folder; the test library replaces "TEST".
        Library(QStringLiteral("ZOZAVAD"), {"[#1]", "Line=0,0,1,1"})
            ->SaveKolvexClassToFile(Folder.filePath(QStringLiteral("ZOZAVAD.SYM")));
        CreateSymbolRegistry(Folder.path());
        // Replaces the library in memory only; nothing named TEST is written to the folder. The
        // square covers 0 to 100 in both directions, so a drawn symbol fills its box and the ink
        // bounds can be compared with the extent.
        SymbolRegistry()->RefreshSymbolLib(QStringLiteral("TEST"),
                                           Library(QStringLiteral("TEST"), {"[#1]", "FullRectangle=0,0,100,100"}));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the registry was created after the base fixture was set
        // up, so it goes first.
        FreeSymbolRegistry();
        DrawElementsFixture::TearDown();
    }
    // Parses the lines from index 0 and sets the descriptor to the name, so the library is known
    // by the same text that Symbol and the registry calls use. The caller owns the result.
    static TKOwned<TKClass_SymbolLib> Library(const QString& Name, const QStringList& Lines)
    {
        TKOwned<TKClass_SymbolLib> library = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        qint32 line = 0;
        library->CreateFromASCII(Lines, Name, line);
        library->SetDescriptor(Name);
        return library;
    }
    // A red square symbol of the library at the centre (X, Y) with the size.
    TKClass_DrawSymbol* Symbol(qint32 X, qint32 Y, qint32 Width, qint32 Height)
    {
        auto* symbol = AddToDocument<TKClass_DrawSymbol>();
        symbol->Basic()->SetElementPosition(X, Y, Width, Height);
        // The extent is derived from the position, so this must follow SetElementPosition. Without
        // it the tests would read an ExtR that does not belong to the new placement.
        symbol->SetExtention();
        symbol->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("TEST"));
        // Matches the section [#1], the only one in the test library.
        symbol->Symbol()->SymbolDefs()->SetIndex(1);
        symbol->Symbol()->SignOutLine()->SetBrushSign(1, kKolvexRed);
        symbol->Symbol()->SignOutLine()->Sign()->Colors()->SetTransparent(true);
        return symbol;
    }

    QTemporaryDir Folder;
};

TEST_F(DrawSymbolTest, TheSymbolClass)
{
    TKOwned<TKClass_DrawSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_DrawSymbol>();
    EXPECT_EQ(symbol->Basic()->Ident(), KLOT_Symbol);
    EXPECT_EQ(symbol->ClassImageIndex(), 19);
    EXPECT_EQ(symbol->UserClassName(), QStringLiteral("Symbol"));
    EXPECT_EQ(symbol->GetObjName(), QStringLiteral("Symbol"));
    // A given name replaces the user class name but leaves the object name alone, which is why
    // both are checked again.
    symbol->Basic()->SetElementName(QStringLiteral("Well"));
    EXPECT_EQ(symbol->UserClassName(), QStringLiteral("Well"));
    EXPECT_EQ(symbol->GetObjName(), QStringLiteral("Symbol"));

    TKClass_GraphicSymbol* graphicSymbol = symbol->Symbol();
    ASSERT_NE(graphicSymbol, nullptr);
    // The symbol is object 2 of the element. The checks compare pointers, so they show that the
    // accessors hand out the one inner object and not equal copies of it.
    EXPECT_EQ(symbol->GetObjectAs<TKClass_GraphicSymbol>(2), graphicSymbol);
    EXPECT_EQ(symbol->SignOutLine(), graphicSymbol->SignOutLine());
    EXPECT_EQ(symbol->OutLine(), graphicSymbol->SignOutLine()->OutLine());
    EXPECT_EQ(symbol->TreeViewUI_DefaultClass(), graphicSymbol->SymbolDefs());
    // Comparing the five ids as one list shows them together when one differs.
    EXPECT_EQ((QList<qint32>{symbol->HelpClassID(), symbol->Basic()->HelpClassID(), graphicSymbol->HelpClassID(),
                             graphicSymbol->SymbolDefs()->HelpClassID(), graphicSymbol->SignOutLine()->HelpClassID()}),
              (QList<qint32>{1050, 1052, 1054, 1056, 2271}));
    EXPECT_EQ(symbol->SitePlanSceneOffsetX, 0);
    EXPECT_EQ(symbol->SitePlanSceneOffsetY, 0);

    qint32 width = 0;
    // The start values differ from the expected results, so the checks pass only if the call
    // writes all three outputs.
    double top = 1;
    double bottom = 1;
    EXPECT_TRUE(symbol->GetMinElWide(500, width, top, bottom));
    EXPECT_EQ(width, 20);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(bottom, 0.0);
}

TEST_F(DrawSymbolTest, ExtentAndSnapping)
{
    TKClass_DrawSymbol* symbol = Symbol(500, 500, 100, 60);
    // The position is the centre: half the width is 50 and half the height is 30, giving 500 - 50
    // = 450 to 550 across and 500 - 30 = 470 to 530 down.
    EXPECT_EQ(symbol->ExtR, (TKRect{450, 470, 550, 530}));
    EXPECT_EQ(symbol->ScreenRefreshRectangle, symbol->ExtR) << "the refresh rectangle follows";

    struct Case {
        QPoint mouse;
        bool snaps;
    };
    // The distance here is 20, inclusive, and is measured on each axis separately. (480, 520) is
    // 20 away both ways and snaps, although the straight distance is about 28; (521, 500) is 21
    // away on one axis and does not.
    const Case cases[] = {{{500, 500}, true},  {{520, 500}, true},  {{480, 520}, true},  {{520, 480}, true},
                          {{521, 500}, false}, {{500, 479}, false}, {{479, 521}, false}, {{560, 530}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mouse.x() << ", " << c.mouse.y());
        // The marker shows that a refused snap leaves the output point untouched, while a
        // successful one writes the centre and not the mouse position.
        QPoint snapped(-1, -1);
        EXPECT_EQ(symbol->SnapPoint(Document->Page(), c.mouse, snapped), c.snaps);
        EXPECT_EQ(snapped, c.snaps ? QPoint(500, 500) : QPoint(-1, -1));
    }

    // The editor's snap distance.
    TSnapOptions options;
    options.Distance = 50;
    InstallDXFExportOptions(&options);
    QPoint snapped;
    EXPECT_TRUE(symbol->SnapPoint(Document->Page(), QPoint(550, 450), snapped));
    // One axis is enough to refuse: x is 51 away while y is exactly at the limit of 50.
    EXPECT_FALSE(symbol->SnapPoint(Document->Page(), QPoint(551, 450), snapped));
}

TEST_F(DrawSymbolTest, CentrePlacedGeometry)
{
    TKClass_DrawSymbol* symbol = Symbol(500, 500, 100, 60);
    symbol->Basic()->SetStyle(TKClass_GraphicBasic::gsb_MoveH | TKClass_GraphicBasic::gsb_MoveV |
                              TKClass_GraphicBasic::gsb_ScaleH | TKClass_GraphicBasic::gsb_ScaleV);
    // The ellipse rules of the base: the same answers as a test ellipse of the same placement.
    TKClass_TestEllipseElement* reference = AddEllipse(*Document->Objects(), 0, 0, 0, 0);
    reference->Basic()->SetElementPosition(500, 500, 100, 60);
    reference->Basic()->SetStyle(symbol->Basic()->Style());
    reference->SetExtention();
    // CheckByXByY changes x and y in place, so both elements start from the same pair, 30 and -20,
    // at each corner, and the pairs are compared afterwards.
    for (const qint32 corner : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(corner);
        qint32 x = 30;
        qint32 y = -20;
        qint32 refX = 30;
        qint32 refY = -20;
        symbol->CheckByXByY(corner, false, x, y, 10, false);
        reference->CheckByXByY(corner, false, refX, refY, 10, false);
        EXPECT_EQ(QPoint(x, y), QPoint(refX, refY));
    }

    TKolvexReferenceDC context;
    symbol->CornerMove(context.DC(), 2, 10, 140, 80, false);
    EXPECT_EQ(symbol->Basic()->XWide(), 140);
    EXPECT_EQ(symbol->Basic()->YWide(), 80);
    // The centre stays at 500, 500 and the new size spreads around it: 140 / 2 = 70 gives 430 to
    // 570, and 80 / 2 = 40 gives 460 to 540.
    EXPECT_EQ(symbol->ExtR, (TKRect{430, 460, 570, 540}));

    TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
    symbol->SetPosPoint(1, 0, 0, 0);
    // This has to be a copy. record refers to the single position record of the page, which the
    // reference element overwrites below, so from then on expected holds the symbol's answer and
    // record the ellipse's.
    TKL_ObjPKoord expected = record;
    reference->Basic()->SetElementPosition(500, 500, 140, 80);
    reference->SetPosPoint(1, 0, 0, 0);
    EXPECT_EQ(record.ObjPointX1, expected.ObjPointX1);
    EXPECT_EQ(record.ObjPointY1, expected.ObjPointY1);
    EXPECT_EQ(record.ObjPointX2, expected.ObjPointX2);
    EXPECT_EQ(record.ObjPointType, expected.ObjPointType);

    // In a group scaled to half its size.
    TKClass_TestGroup* group = AddGroup(*Document->Objects(), 0, 0, 1000, 1000);
    auto* inGroup = AddToGroup<TKClass_DrawSymbol>(*group);
    inGroup->Basic()->SetElementPosition(500, 500, 100, 60);
    inGroup->SetExtention();
    inGroup->ScaleToNewGroupSize(TKRect{0, 0, 500, 500});
    // The group shrinks from 1000 to 500, so centre and size are both halved: centre 250, 250 and
    // size 50 by 30, hence 250 - 25 = 225 and 250 - 15 = 235 for the upper left corner.
    EXPECT_EQ(inGroup->ExtR, (TKRect{225, 235, 275, 265}));
}

TEST_F(DrawSymbolTest, DragOutlines)
{
    TKClass_DrawSymbol* symbol = Symbol(60, 60, 40, 20);
    EXPECT_EQ(symbol->ExtR, (TKRect{40, 50, 80, 70}));
    // Draws with a thin black pen and no brush on an empty image, so the ink bounds are the
    // outline itself. If two outlines are drawn, the bounds enclose both.
    const auto outline = [](const std::function<void(TKolvexDC&, const TWO_System&)>& draw) {
        return InkBounds(DrawImage_fixture::Drawn(150, 150, [&](TKolvexDC& dc) {
            dc.SelectPen(QPen(Qt::black, 0));
            dc.SelectBrush(QBrush(Qt::NoBrush));
            draw(dc, TWO_System::CreatePage(150, 150));
        }));
    };
    // Mode 3 reads the two numbers as a new size: 21 / 2 = 10 gives 50 to 70 around x = 60, and 11
    // / 2 = 5 gives 55 to 65 around y = 60.
    EXPECT_EQ(outline([&](TKolvexDC& dc, const TWO_System& w) { symbol->DrawFaks(dc, 0, 21, 11, 3, w); }),
              QRect(QPoint(50, 55), QPoint(70, 65)))
        << "resizing: the new size about the centre, halves truncated";
    // Mode 0 reads the same two numbers as an offset, so the extent 40, 50, 80, 70 moves by 5 and
    // -5. Mode 7 below draws nothing.
    EXPECT_EQ(outline([&](TKolvexDC& dc, const TWO_System& w) { symbol->DrawFaks(dc, 0, 5, -5, 0, w); }),
              QRect(QPoint(45, 45), QPoint(85, 65)))
        << "moving";
    EXPECT_TRUE(outline([&](TKolvexDC& dc, const TWO_System& w) { symbol->DrawFaks(dc, 0, 5, 5, 7, w); }).isEmpty());

    TKL_ObjPKoord& record = Document->Page()->ObjPosPoint;
    record.OldNewPointX1 = 30;
    record.OldNewPointY1 = 30;
    record.OldNewPointX2 = 20;
    record.OldNewPointY2 = 10;
    record.NewPointX1 = 100;
    record.NewPointY1 = 100;
    record.NewPointX2 = 40;
    record.NewPointY2 = 30;
    // Status 0 draws the new box, 2 the old one and 1 both. The points are centres: the old box is
    // 30, 30 with size 20 by 10, so 20 to 40 and 25 to 35; the new one is 100, 100 with 40 by 30,
    // so 80 to 120 and 85 to 115.
    const struct {
        qint32 status;
        QRect box;
    } statuses[] = {{0, QRect(QPoint(80, 85), QPoint(120, 115))},
                    {1, QRect(QPoint(20, 25), QPoint(120, 115))},
                    {2, QRect(QPoint(20, 25), QPoint(40, 35))}};
    for (const auto& s : statuses) {
        SCOPED_TRACE(s.status);
        record.ChangeStatus = s.status;
        EXPECT_EQ(outline([&](TKolvexDC& dc, const TWO_System& w) { symbol->DrawPositionFaks(dc, w); }), s.box);
    }
}

TEST_F(DrawSymbolTest, DrawnIntoItsBox)
{
    TKClass_DrawSymbol* symbol = Symbol(60, 60, 40, 20);
    const QImage image = DrawImage_fixture::Drawn(120, 120, [&](TKolvexDC& dc) {
        symbol->DrawToDevice(&dc, nullptr, Options(), TWO_System::CreatePage(120, 120));
    });
    EXPECT_EQ(image.pixel(60, 60), kRed);
    const QRect ink = InkBounds(image);
    EXPECT_EQ(ink.topLeft(), QPoint(40, 50));
    // The right and bottom edges may be off by one pixel, since a filled shape need not cover its
    // last column and row. The upper left corner must match exactly.
    EXPECT_NEAR(ink.right(), 80, 1);
    EXPECT_NEAR(ink.bottom(), 70, 1);

    // Into an export group: a block of the element with the extent and the layer.
    symbol->Basic()->SetLayer(2);
    TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    symbol->DrawToDevice(nullptr, root.get(), Options(KLDT_DXF), TWO_System::CreatePage(120, 120));
    const QStringList contents = ExportContents(*root);
    // Fatal, because the next lines index into the list and would read past its end.
    ASSERT_GE(contents.size(), 2);
    EXPECT_EQ(contents[0], QStringLiteral("group Symbol"));
    EXPECT_TRUE(contents[1].startsWith(QStringLiteral("  "))) << "the symbol inside it";
    const auto* block = ObjectAs<TKClass_GrfExpGroup>(root->Elements()->CollectionItemClass(0));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GrfExpBaseInfo()->Layer(), 2);
    // The symbol's own output sits inside the block, so the root holds this one element.
    EXPECT_EQ(root->Elements()->Count(), 1);

    // Nothing without a device and an export group.
    symbol->DrawToDevice(nullptr, nullptr, Options(), TWO_System::CreatePage(120, 120));
}

// ---- Stream form ----

TEST_F(DrawSymbolTest, RoundTrips)
{
    // SetExtention is not called in this test, so a correct ExtR on a loaded element has to come
    // from the round trip.
    TKOwned<TKClass_DrawSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_DrawSymbol>();
    symbol->Basic()->SetElementPosition(500, 500, 100, 60);
    symbol->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("TEST"));
    // The test library has no symbol 3, so equality here rests on the stored index and not on
    // finding a symbol.
    symbol->Symbol()->SymbolDefs()->SetIndex(3);
    TKOwned<TK_Kolvex> loadedSymbol = RoundTrip(*symbol);
    ASSERT_NE(ObjectAs<TKClass_DrawSymbol>(loadedSymbol.get()), nullptr);
    EXPECT_TRUE(loadedSymbol->Compare_ClassIdenticalWith(symbol.get()));
    EXPECT_EQ(ObjectAs<TKClass_DrawSymbol>(loadedSymbol.get())->ExtR, (TKRect{450, 470, 550, 530}));

    TKOwned<TKClass_DrawRectangle> rectangle = TK_Kolvex::CreateRoot<TKClass_DrawRectangle>();
    rectangle->Basic()->SetElementPosition(10, 20, 300, 100);
    rectangle->SignOutLine()->SetBrushSign(1, kKolvexRed);
    rectangle->Rounded = true;
    TKOwned<TK_Kolvex> loadedRectangle = RoundTrip(*rectangle);
    ASSERT_NE(ObjectAs<TKClass_DrawRectangle>(loadedRectangle.get()), nullptr);
    // The two objects count as identical although Rounded is true in one and false in the other,
    // so the comparison does not take this field into account.
    EXPECT_TRUE(loadedRectangle->Compare_ClassIdenticalWith(rectangle.get()));
    EXPECT_FALSE(ObjectAs<TKClass_DrawRectangle>(loadedRectangle.get())->Rounded) << "not stored";

    TKOwned<TKClass_DrawCircle> circle = TK_Kolvex::CreateRoot<TKClass_DrawCircle>();
    // For a circle the width is the radius, not the diameter: 500 - 120 = 380 to 620 and 400 - 120
    // = 280 to 520. The height of 0 plays no part in the extent.
    circle->Basic()->SetElementPosition(500, 400, 120, 0);
    circle->SetMinRadius(50);
    TKOwned<TK_Kolvex> loadedCircle = RoundTrip(*circle);
    ASSERT_NE(ObjectAs<TKClass_DrawCircle>(loadedCircle.get()), nullptr);
    EXPECT_TRUE(loadedCircle->Compare_ClassIdenticalWith(circle.get()));
    EXPECT_EQ(ObjectAs<TKClass_DrawCircle>(loadedCircle.get())->ExtR, (TKRect{380, 280, 620, 520}));
    EXPECT_EQ(ObjectAs<TKClass_DrawCircle>(loadedCircle.get())->MinRadius(), 50);

    TKOwned<TKClass_DrawEllipse> ellipse = TK_Kolvex::CreateRoot<TKClass_DrawEllipse>();
    // The odd height shows the truncation: 101 / 2 = 50, so the extent runs from 350 to 450 and is
    // 100 high.
    ellipse->Basic()->SetElementPosition(500, 400, 200, 101);
    TKOwned<TK_Kolvex> loadedEllipse = RoundTrip(*ellipse);
    ASSERT_NE(ObjectAs<TKClass_DrawEllipse>(loadedEllipse.get()), nullptr);
    EXPECT_TRUE(loadedEllipse->Compare_ClassIdenticalWith(ellipse.get()));
    EXPECT_EQ(ObjectAs<TKClass_DrawEllipse>(loadedEllipse.get())->ExtR, (TKRect{400, 350, 600, 450}));
}

} // namespace
} // namespace TK_DrawSymbol_test
