// The groundwater column: its parameter tree and the previous version's record, and the element
// beside a calculated borehole log: the calculation after the master, the label push-down and
// ticks, the positions per standard and the partner marks, drawn through a recording canvas.
#include "graphics/logs/TK_DrawGWater.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsClassIDs.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "tests/graphics/logs/ColumnCanvas_fixture.h"
#include "tests/graphics/logs/DrawLog_fixture.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <QtGui/QBrush>
#include <QtGui/QImage>
#include <QtGui/QPen>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawGWater_test {
namespace {

// Builds one groundwater level. The drawing tests expect 100 units per unit of Depth below the
// base line, so 2.1 lands at y0 + 210. Two levels with the same Series number are what
// PartnerMarksJoinLevelsOfASeries expects to see joined.
TSVO_GWaterPic Level(double Depth, quint8 Kind, const QString& Text = QString(), qint32 Series = -1)
{
    TSVO_GWaterPic level;
    level.LG = Depth;
    level.GWType = Kind;
    level.Txt = Text;
    level.SNumb = Series;
    return level;
}

class GWaterModelTest : public GraphicsLogsFixture {};

// Three steps: the ids 275 to 279 resolve to their classes, a fresh tree holds its defaults, and
// changed values come back from a round trip. The font paste at the end works on the original
// tree, after the copy has been compared.
TEST_F(GWaterModelTest, TreeHoldsItsDefaultsAndSurvivesTheStream)
{
    const struct {
        quint16 Id;
        TK_KolvexClass Class;
    } ids[] = {
        {275, ClassOf<TKClass_GWaterGraphicOptions>()}, {276, ClassOf<TKClass_GWaterTextOptions>()},
        {277, ClassOf<TKClass_GWaterSource>()},         {278, ClassOf<TKClass_GWater>()},
        {279, ClassOf<TKClass_DrawGWater>()},
    };
    for (const auto& c : ids)
        EXPECT_EQ(GetKolvexClass(c.Id).Descriptor(), c.Class.Descriptor()) << c.Id;

    TKOwned<TKClass_GWater> water = TK_Kolvex::CreateRoot<TKClass_GWater>();
    const TKClass_GWaterSource* source = water->GWaterDataSource();
    const TKClass_GWaterTextOptions* text = water->TextOptions();
    const TKClass_GWaterGraphicOptions* graphic = water->GraphicOptions();
    ASSERT_TRUE(source && text && graphic);
    EXPECT_EQ(source->DataSource(), QString());
    EXPECT_EQ(source->MFrameObjIndex(), 1);
    EXPECT_TRUE(text->DrawDepth());
    EXPECT_FALSE(text->AbsoluteDepth());
    EXPECT_EQ(text->Decimals(), 2);
    EXPECT_TRUE(text->DrawData());
    EXPECT_FALSE(text->DrawDataExt());
    EXPECT_NE(text->Schriftart(), nullptr);
    EXPECT_FALSE(text->UseObjectAngle());
    EXPECT_TRUE(graphic->DrawTicks());
    EXPECT_TRUE(graphic->AutoXWide());
    EXPECT_TRUE(graphic->DrawSymbol());
    EXPECT_TRUE(graphic->DrawToLeft());
    EXPECT_FALSE(graphic->SymbolColorFromDictionary());
    EXPECT_FALSE(graphic->TickColorFromDictionary());
    EXPECT_FALSE(graphic->TextColorFromDictionary());
    EXPECT_NE(graphic->Symbols(), nullptr);
    EXPECT_NE(graphic->Ticks(), nullptr);

    // The values checked on the copy differ from the defaults, so a tree that was merely created
    // anew would fail: one decimal instead of 2, WATER instead of an empty source, DrawToLeft
    // false instead of true.
    water->GWaterDataSource()->SetDataSource(u"WATER"_s);
    water->GWaterDataSource()->SetMFrameObjIndex(2);
    water->TextOptions()->SetDecimals(1);
    water->TextOptions()->SetDrawDataExt(true);
    water->GraphicOptions()->SetDrawToLeft(false);
    water->GraphicOptions()->SetTextColorFromDictionary(true);
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*water);
    const auto* copy = ObjectAs<TKClass_GWater>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(water.get()));
    EXPECT_EQ(copy->GWaterDataSource()->DataSource(), u"WATER"_s);
    EXPECT_EQ(copy->TextOptions()->Decimals(), 1);
    EXPECT_FALSE(copy->GraphicOptions()->DrawToLeft());

    // A font pasted into the text options becomes the label font with its simple parameters
    // reset.
    TTK_ClipboardInfo info;
    water->TextOptions()->GetClipboardInfo(ClassOf<TKClass_Font>(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, u"Font"_s);
    TKOwned<TKClass_Font> font = TK_Kolvex::CreateRoot<TKClass_Font>();
    font->SetFontSize(17);
    // Alignment 6 gives the paste something to reset: afterwards the size is still 17 while the
    // alignment is back at 0.
    font->SetTextAlign(6);
    water->TextOptions()->ExecutePasteFromClipboard(font.get(), tclpo_PasteClass);
    EXPECT_EQ(water->TextOptions()->Schriftart()->FontSize(), 17);
    EXPECT_EQ(water->TextOptions()->Schriftart()->TextAlign(), 0);
}

// The flags checked here are set against the defaults of a fresh tree, so a field that CONV3TO5
// skipped would show: GWTiefe false turns off DrawDepth, which starts as true, and TXKomma 3
// replaces the 2 decimals. The colours differ from each other, so a swap of ticks (GWASColor) and
// symbols (GWDRColor) is noticed.
TEST_F(GWaterModelTest, PreviousVersionRecordConverts)
{
    TKLPG_EGrundwDP base;
    base.ActTabDesc = u"GWTAB"_s;
    base.GWTrc = 9;
    base.TXFontC = 0x00FF00;
    base.GWTiefe = false;
    base.GWNN = true;
    base.GWText = false;
    base.TXKomma = 3;
    base.GWAnstriche = false;
    base.GWASColor = 0x112233;
    base.GWDRColor = 0x445566;
    base.GWCorrBreite = false;
    base.GWText2 = true;
    // ActTabDesc stays GWTAB in both rows, so the second one shows that the automatic flag wins:
    // the data source ends up empty although the record names a table. Opaque arrives the other
    // way round, as Transparent.
    const struct {
        const char* Name;
        bool Automatic, Opaque;
        QString Source;
    } rows[] = {
        {"a chosen table, transparent font", false, false, u"GWTAB"_s},
        {"an automatic table, opaque font", true, true, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKLPG_EGrundwDP record = base;
        record.ActTabAuto = row.Automatic;
        record.TXFontOpaque = row.Opaque;
        TKOwned<TKClass_GWater> water = TK_Kolvex::CreateRoot<TKClass_GWater>();
        water->CONV3TO5(record);
        EXPECT_EQ(water->GWaterDataSource()->DataSource(), row.Source);
        EXPECT_EQ(water->TextOptions()->Schriftart()->Transparent(), !row.Opaque);
        EXPECT_EQ(water->TextOptions()->Schriftart()->FontColor(), 0x00FF00);
        EXPECT_FALSE(water->TextOptions()->DrawDepth());
        EXPECT_TRUE(water->TextOptions()->AbsoluteDepth());
        EXPECT_EQ(water->TextOptions()->Decimals(), 3);
        EXPECT_FALSE(water->TextOptions()->DrawData());
        EXPECT_TRUE(water->TextOptions()->DrawDataExt());
        EXPECT_FALSE(water->GraphicOptions()->DrawTicks());
        EXPECT_FALSE(water->GraphicOptions()->AutoXWide());
        EXPECT_EQ(water->GraphicOptions()->Symbols()->Color(), 0x445566);
        EXPECT_EQ(water->GraphicOptions()->Ticks()->Color(), 0x112233);
        EXPECT_TRUE(water->GraphicOptions()->DrawToLeft()) << "not in the old record";
        EXPECT_EQ(water->GWaterDataSource()->MFrameObjIndex(), 1);
    }
}

// Positions is static and needs no frame or canvas, hence the plain TEST. The offsets count from
// the X passed in: with 1000, standard 4 and Left true, the sign and the partner mark share 1060
// and the label is at 1090. With Left false the tested standards 0, 2 and 4 agree on 45, 90 and
// 110, which is the left layout of standard 0 moved 30 to the right.
TEST(GWaterPositions, SignPartnerAndLabelXByStandard)
{
    const struct {
        quint8 TRC;
        bool Left;
        qint32 SX, PX, TX;
    } rows[] = {
        {0, true, 15, 60, 80},   {1, true, 15, 60, 80},   {22, true, 15, 60, 80}, {2, true, 30, 60, 110},
        {4, true, 60, 60, 90},   {0, false, 45, 90, 110}, {2, false, 45, 90, 110}, {4, false, 45, 90, 110},
    };
    for (const auto& r : rows) {
        const TKClass_DrawGWater::TPositions at = TKClass_DrawGWater::Positions(1000, r.TRC, r.Left);
        EXPECT_EQ(at.SX, 1000 + r.SX) << int(r.TRC) << r.Left;
        EXPECT_EQ(at.PX, 1000 + r.PX) << int(r.TRC) << r.Left;
        EXPECT_EQ(at.TX, 1000 + r.TX) << int(r.TRC) << r.Left;
    }
}

// The borehole log fixture with a groundwater column at (1100, 200), 200 wide and 2500 high.
class DrawGWaterTest : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        // The column is created in the frame's collection. Water only points at it and is cleared
        // in TearDown before the base fixture is taken down.
        Water = ObjectAs<TKClass_DrawGWater>(Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawGWater>()));
        Water->Basic()->SetLayer(1);
        // The tests take the right edge as left plus width, 1300; QRect::right() would give 1299.
        Water->SetElementRectangle(QRect(1100, 200, 200, 2500));
        Water->CalculateScreenRefreshRectangle();
        Water->GWaterParams()->GraphicOptions()->SetAutoXWide(false);
        Water->GWaterParams()->TextOptions()->Schriftart()->SetFontSize(10);
    }
    void TearDown() override
    {
        Water = nullptr;
        DrawLogFixture::TearDown();
    }
    // The log over 0 to 20 m calculated as the frame's master, the column at the master's top.
    void CalculateMaster()
    {
        SetFrameObject(u"ABDBVOSK"_s, {5, 10, 20});
        Calculate();
        ASSERT_TRUE(Element->CalcOK) << int(Element->CalcError);
        ASSERT_TRUE(Element->IsMaster);
        Water->Basic()->SetYPos(Element->Basic()->BeginPY());
    }
    void SetLevels(const QList<TSVO_GWaterPic>& Levels)
    {
        // A fresh list replaces the old one on each call. To change a level afterwards, go through
        // GWPics->Item(i), as the later tests do; editing the TSVO_GWaterPic passed in here would
        // not be the documented way.
        Water->GWPics = std::make_unique<TSVO_GWaterPics>();
        for (const TSVO_GWaterPic& level : Levels)
            Water->GWPics->Insert(level);
    }
    QStringList Draw()
    {
        // A new recorder each time, so the calls returned stem from this draw alone. The check
        // below is an EXPECT because ASSERT does not compile in a function that returns a value.
        Canvas = TRecordingColumnCanvas();
        Canvas.Height = 0;
        EXPECT_TRUE(Water->DrawPasses(Canvas, 1));
        return Canvas.Calls;
    }
    // The expected depth texts come from the element's own formatter, so the drawing tests pin
    // down where a label stands and what follows the depth, not how the depth itself is written.
    QString Depth(double Value) { return Water->GetAngleTiefenText(2, 0, 0, Value); }

    TKClass_DrawGWater* Water = nullptr;
    TRecordingColumnCanvas Canvas;
};

// One column is led through its states in order, each block building on the one before: a log
// without layers (error 10), a master that is not calculated (error 1), a calculated master, and
// no levels (problem 1239). Reordering the blocks changes what they test.
TEST_F(DrawGWaterTest, CalculatedOnlyAfterACalculatedMaster)
{
    EXPECT_EQ(Water->Basic()->Ident(), KLOT_EGrundW);
    EXPECT_EQ(Water->UserClassName(), u"Groundwater"_s);
    EXPECT_EQ(Water->ClassImageIndex(), 78);
    EXPECT_EQ(Water->HelpClassID(), 28);
    // The start values differ from the expected results, so the checks prove that all three
    // outputs are written even though the call returns false.
    qint32 width = 0;
    double top = -1;
    double bottom = -1;
    EXPECT_FALSE(Water->GetMinElWide(-1, width, top, bottom));
    EXPECT_EQ(width, 200);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(bottom, 0.0);
    Water->GetMinElWide(10, width, top, bottom);
    EXPECT_EQ(width, 50);

    // Levels but no master: the log has no layers.
    SetLevels({Level(2, 1)});
    Water->CalcDrawDC();
    EXPECT_FALSE(Water->CalcOK);
    EXPECT_EQ(Water->CalcError, 10);
    TRecordingColumnCanvas canvas;
    EXPECT_FALSE(Water->DrawPasses(canvas, 1)) << "only the empty-data mark";
    EXPECT_TRUE(canvas.Calls.isEmpty());

    // A master that is not calculated.
    CalculateMaster();
    SetLevels({Level(2, 1)});
    Element->CalcOK = false;
    Water->CalcDrawDC();
    EXPECT_EQ(Water->CalcError, 1);
    EXPECT_FALSE(Water->DrawPasses(canvas, 1));
    quint32 color = 0;
    ASSERT_TRUE(Water->ErrorFrameColor(color));
    EXPECT_EQ(color, 0x0000FFu) << "red: levels but no calculation";

    // Calculated with its master; the label is at least the sign height + 10 high.
    Element->CalcOK = true;
    Water->CalcDrawDC();
    EXPECT_TRUE(Water->CalcOK);
    EXPECT_GE(Water->LabelHeight, 40);

    // No levels in the table chosen: problem 1239 and the magenta mark.
    Water->GWPics.reset();
    Water->CalcDrawDC();
    TKL_ProblemInfo problem;
    Water->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1239);
    ASSERT_TRUE(Water->ErrorFrameColor(color));
    EXPECT_EQ(color, 0xFF00FFu);
}

// The level pictures of the object through the data source, here a general-data field: the
// depth as read, with the inclination and the depth factor one after the other; an empty field
// gives no list, so the column shows the magenta mark.
TEST_F(DrawGWaterTest, LevelPicturesFollowTheInclinationAndTheDepthFactor)
{
    TKOwned<TKClass_KolvexObject> owned = NewCustomerObject(u"ABDBVOSK"_s, {u"SHORTNAME"_s, u"GWT:N"_s});
    Frame->FrameObject = LoadedObjects->AddLoadedKolvexObject(std::move(owned), false);
    TKClass_KolvexObject* object = Frame->FrameObject->LoadedObject();
    object->GENDATA_SetFieldContent(u"GWT"_s, u"4"_s, true, false);
    Water->GWaterParams()->GWaterDataSource()->SetDataSource(u"$GWT$"_s);

    TKClass_ScaleParams& scale = *Frame->ScaleParams();
    scale.AngleFactor = 0.5;
    // Both factors multiply the field's 4: 4 * 0.5 = 2 with the inclination, 4 * 2 = 8 with the
    // depth factor, and 4 * 0.5 * 2 = 4 with both. In the first row AngleFactor is still 0.5 but
    // switched off, so it must have no effect.
    const struct {
        bool Angle;
        double Factor, Depth;
    } cases[] = {{false, 1, 4}, {true, 1, 2}, {false, 2, 8}, {true, 2, 4}};
    for (const auto& c : cases) {
        scale.SetUseAngleInGraphic(c.Angle);
        scale.SetFactor(c.Factor);
        // Each round rebuilds the list from the field: it still holds one level, and the factors
        // do not pile up from row to row.
        Water->CreateElementPictures();
        ASSERT_NE(Water->GWPics, nullptr);
        ASSERT_EQ(Water->GWPics->Count(), 1);
        EXPECT_DOUBLE_EQ(Water->GWPics->Item(0).LG, c.Depth) << c.Angle << " " << c.Factor;
    }

    object->GENDATA_SetFieldContent(u"GWT"_s, QString(), true, false);
    Water->CreateElementPictures();
    EXPECT_EQ(Water->GWPics, nullptr);
    quint32 color = 0;
    ASSERT_TRUE(Water->ErrorFrameColor(color));
    EXPECT_EQ(color, 0xFF00FFu);
}

// The four levels lie 200, 210, 212 and 214 below the base line, closer together than a label is
// high. The sign and label of the second therefore move down to 200 + h, which would be 240 for a
// label height of 40, while its tick still ends at the true 210.
TEST_F(DrawGWaterTest, CloseLevelsArePushedDownAndTickedBack)
{
    CalculateMaster();
    SetLevels({Level(2.0, 1, u"first"_s), Level(2.1, 1, u"second"_s), Level(2.12, 8, u"eight"_s),
               Level(2.14, 9, u"nine"_s)});
    Water->CalcDrawDC();
    ASSERT_TRUE(Water->CalcOK);
    const qint32 y0 = Water->GetNullBaseLine();
    const qint32 h = Water->LabelHeight;
    ASSERT_GT(h, 10);
    Draw();
    const qint32 x0 = 1100;
    const qint32 xr = 1300;
    const qint32 pushed = y0 + 200 + h;
    const auto P = [](qint32 x, qint32 y) { return u"%1,%2"_s.arg(x).arg(y); };
    // A tick has four points: it runs at label height from the left edge to 20 before the right
    // edge, slants over the next 10, and ends at the true depth. For a level that is not pushed
    // both heights are equal and the line is straight.
    EXPECT_EQ(Canvas.Starting(u"Ticks"_s),
              (QStringList{
                  u"Ticks %1 %2 %3 %4 c0"_s.arg(P(x0, y0 + 200), P(xr - 20, y0 + 200), P(xr - 10, y0 + 200),
                                                 P(xr, y0 + 200)),
                  // The second level one label height below the first's label, slanting back.
                  u"Ticks %1 %2 %3 %4 c0"_s.arg(P(x0, pushed), P(xr - 20, pushed), P(xr - 10, y0 + 210),
                                                 P(xr, y0 + 210)),
                  // Kind 8 has no tick; kind 9 is never pushed.
                  u"Ticks %1 %2 %3 %4 c0"_s.arg(P(x0, y0 + 214), P(xr - 20, y0 + 214), P(xr - 10, y0 + 214),
                                                 P(xr, y0 + 214)),
              }));
    EXPECT_EQ(Canvas.Starting(u"Water"_s),
              (QStringList{u"Water t0 k1 %1 0"_s.arg(P(x0 + 15, y0 + 200)), u"Water t0 k1 %1 0"_s.arg(P(x0 + 15, pushed))}))
        << "kinds 8 and 9 have no sign";
    EXPECT_EQ(Canvas.Starting(u"Text"_s),
              (QStringList{u"Text %1 a8 -1 %2 first"_s.arg(P(x0 + 80, y0 + 200), Depth(2.0)),
                           u"Text %1 a8 -1 %2 second"_s.arg(P(x0 + 80, pushed), Depth(2.1)),
                           u"Text %1 a8 -1 %2 eight"_s.arg(P(x0 + 80, y0 + 212), Depth(2.12))}))
        << "kind 8 is not pushed, kind 9 has no label";

    // The true-depth mark on the left edge.
    Water->GWaterParams()->GraphicOptions()->SetDrawToLeft(false);
    // The test does not call CalcDrawDC again: the pushed position stays and the tick is mirrored.
    // The true depth now covers the first 10 units on the left, the slant ends at 20, and the rest
    // runs at label height. The first sign moves from 15 to 45, as in the table of positions.
    Draw();
    EXPECT_EQ(Canvas.Starting(u"Ticks"_s).at(1),
              u"Ticks %1 %2 %3 %4 c0"_s.arg(P(x0, y0 + 210), P(x0 + 10, y0 + 210), P(x0 + 20, pushed), P(xr, pushed)));
    EXPECT_EQ(Canvas.Starting(u"Water"_s).first(), u"Water t0 k1 %1 0"_s.arg(P(x0 + 45, y0 + 200)));
}

// The text is split at the line break and trimmed, the depth stands before the first line, and
// Txt2 is appended to the last one. That gives "line two extra" as a separate call for the first
// level and "single more" on the only line of the second.
TEST_F(DrawGWaterTest, SecondLineAndAdditionalTextMoveTheNextLabel)
{
    CalculateMaster();
    TSVO_GWaterPic first = Level(2.0, 1, u" line one \nline two"_s);
    first.Txt2 = u"extra"_s;
    SetLevels({first, Level(3.0, 14, u"single"_s)});
    Water->GWPics->Item(1).Txt2 = u"more"_s;
    Water->GWaterParams()->TextOptions()->SetDrawDataExt(true);
    Water->CalcDrawDC();
    ASSERT_TRUE(Water->CalcOK);
    const qint32 y0 = Water->GetNullBaseLine();
    // Draw() would set the canvas height to 0; this test works with 30, so it prepares the
    // recorder itself.
    Canvas = TRecordingColumnCanvas();
    Canvas.Height = 30;
    ASSERT_TRUE(Water->DrawPasses(Canvas, 1));
    EXPECT_EQ(Canvas.Starting(u"Text"_s),
              (QStringList{u"Text 1180,%1 a8 -1 %2 line one"_s.arg(y0 + 200).arg(Depth(2.0)),
                           u"Text 1180,%1 a0 -1 line two extra"_s.arg(y0 + 210),
                           // Kind 14 is drawn 30 further right.
                           u"Text 1210,%1 a8 -1 %2 single more"_s.arg(y0 + 300).arg(Depth(3.0))}));
    EXPECT_EQ(Canvas.Starting(u"Water"_s).at(1), u"Water t0 k14 1145,%1 0"_s.arg(y0 + 300));
}

// The drag preview of a move: the top and bottom lines and a downward chevron from the line at
// a third of the height to the middle at two thirds; only horizontal moves and sizes.
TEST_F(DrawGWaterTest, DragPreviewShowsALevelSignAndMovesOnlySideways)
{
    Water->SetElementRectangle(QRect(20, 20, 100, 150));
    Water->CalculateScreenRefreshRectangle();
    const TKRect r = Water->ExtR;
    const QImage moved = DrawImage_fixture::Drawn(200, 200, [&](TKolvexDC& dc) {
        dc.SelectPen(QPen(Qt::black, 0));
        dc.SelectBrush(QBrush(Qt::NoBrush));
        Water->DrawFaks(dc, 0, 10, 5, 0, TWO_System::CreatePage(200, 200));
    });
    const qint32 left = r.Left + 10;
    const qint32 right = r.Right + 10;
    const qint32 top = r.Top + 5;
    const qint32 third = 150 / 3;
    EXPECT_EQ(DrawImage_fixture::InkBounds(moved), QRect(QPoint(left, top), QPoint(right, r.Bottom + 5)));
    // The row half way between the top line and the line at one third is blank: the preview has no
    // vertical sides.
    EXPECT_TRUE(DrawImage_fixture::InkColumns(moved, top + third / 2).isEmpty());
    EXPECT_EQ(DrawImage_fixture::InkColumns(moved, top + third).size(), right - left + 1);
    // Half way down the chevron its arms are half way to the middle.
    const QList<int> arms = DrawImage_fixture::InkColumns(moved, top + third + third / 2);
    ASSERT_GE(arms.size(), 2);
    // Each arm crosses half the width within one third of the height, so half way down it has
    // covered a quarter: for a width of 100, about 25 from either edge.
    const qint32 quarter = (right - left) / 4;
    EXPECT_NEAR(arms.first(), left + quarter, 2);
    EXPECT_NEAR(arms.last(), right - quarter, 2);
    // The arms meet in the middle (a line leaves out its last point, as on the screen).
    const QList<int> tip = DrawImage_fixture::InkColumns(moved, top + 2 * third - 1);
    ASSERT_FALSE(tip.isEmpty());
    EXPECT_NEAR(tip.first(), left + (right - left) / 2, 2);
    EXPECT_NEAR(tip.last(), left + (right - left) / 2, 2);
    EXPECT_TRUE(DrawImage_fixture::InkColumns(moved, top + 2 * third + 1).isEmpty());

    // The column follows its master vertically: it moves and sizes only horizontally.
    Water->Basic()->SetStyle(0xFFFF & ~TKClass_GraphicBasic::gsb_Fixed);
    Water->CheckStyle();
    const quint16 style = Water->Basic()->Style();
    EXPECT_EQ(style & (TKClass_GraphicBasic::gsb_MoveV | TKClass_GraphicBasic::gsb_ScaleV), 0);
    EXPECT_NE(style & TKClass_GraphicBasic::gsb_MoveH, 0);
    EXPECT_NE(style & TKClass_GraphicBasic::gsb_ScaleH, 0);
}

// The partner marks centre on 1100 + 60 = 1160 and their arms reach 1145 and 1175. The down
// chevron has its tip on the deeper level y1 with the arms starting 30 above; the up chevron has
// its tip on y2 with the arms 30 below. The two marks thus lie between the levels, and the joining
// line runs from tip to tip.
TEST_F(DrawGWaterTest, PartnerMarksJoinLevelsOfASeries)
{
    CalculateMaster();
    SetLevels({Level(2.0, 1, QString(), 5), Level(3.0, 11, QString(), 5)});
    Water->CalcDrawDC();
    ASSERT_TRUE(Water->CalcOK);
    const qint32 y0 = Water->GetNullBaseLine();
    const qint32 y1 = y0 + 300;
    const qint32 y2 = y0 + 200;
    Draw();
    // Lines after the first pass: a down chevron at the kind-11 level, an up chevron at its
    // partner and the line between, at PX = X0 + 60 with half width 15 and height 30.
    EXPECT_EQ(Canvas.Starting(u"Line"_s),
              (QStringList{u"Line 1145,%1-1160,%2"_s.arg(y1 - 30).arg(y1), u"Line 1160,%1-1175,%2"_s.arg(y1).arg(y1 - 30),
                           u"Line 1145,%1-1160,%2"_s.arg(y2 + 30).arg(y2), u"Line 1160,%1-1175,%2"_s.arg(y2).arg(y2 + 30),
                           u"Line 1160,%1-1160,%2"_s.arg(y1).arg(y2)}));

    // Kind 12 dashes the line; the standard 2 draws no partner marks at all.
    Water->GWPics->Item(1).GWType = 12;
    Draw();
    EXPECT_EQ(Canvas.Starting(u"Line3"_s), QStringList{u"Line3 1160,%1-1160,%2"_s.arg(y1).arg(y2)});
    Water->DrawTRC = 2;
    Draw();
    EXPECT_TRUE(Canvas.Starting(u"Line"_s).isEmpty());

    // The standard 4: smaller chevrons (10 by 15) and the bars below the sign of kind 13.
    Water->DrawTRC = 4;
    // The roles turn round here: kind 13 sits on the shallower level at 2.0 and its partner lies
    // at 3.0, so the line runs downwards and ends at y0 + 300 - 30 = y0 + 270, short of the
    // partner's depth.
    SetLevels({Level(2.0, 13, QString(), 6), Level(3.0, 1, QString(), 6)});
    Water->GWaterParams()->GraphicOptions()->Symbols()->SetColor(0x0000FF);
    Draw();
    const QStringList lines = Canvas.Starting(u"Line"_s);
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.first(), u"Line 1110,%1-1140,%1"_s.arg(y2 + 8));
    EXPECT_EQ(Canvas.Starting(u"Small"_s), QStringList{u"Small 1144,%1 BW ff"_s.arg(y2 + 10)});
    // Kind 13's partner lies deeper: the line from its level to 30 above the partner.
    EXPECT_EQ(lines.last(), u"Line 1160,%1-1160,%2"_s.arg(y2).arg(y0 + 300 - 30));
}

} // namespace
} // namespace TK_DrawGWater_test
