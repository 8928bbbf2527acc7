// The sample column: its parameter tree and the previous version's record, and the element in
// the borehole log's frame with pictures set directly or made from a sample table: widths,
// the automatic scale, problems, the label placement and the drawing through a recording canvas.
#include "graphics/logs/TK_DrawSamples.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsClassIDs.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_DrawSamples_Kinds.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/TK_TableSelection.h"
#include "tables/TK_Table.h"
#include "tests/graphics/logs/ColumnCanvas_fixture.h"
#include "tests/graphics/logs/DrawLog_fixture.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <QtGui/QBrush>
#include <QtGui/QImage>
#include <QtGui/QPen>

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawSamples_test {
namespace {

// Builds one picture with its depths in metres and an empty fill sign. The default kind 3 draws
// just a box and a centre line, so each symbol gives a single box call, and SymbolBottoms() relies
// on that to find one bottom per sample.
TSVO_SamplePic Sample(double Top, double Bottom, quint8 Kind = 3, const QString& Text = QString())
{
    return TSVO_SamplePic::Create(Top, Bottom, TDrawSign(), Kind, 1, Text, 0);
}

// The selection of the sample data source comes from the object queries, which the program
// registers at start.
void RegisterTableSelection()
{
    // Both fixtures call this whenever they register their classes. The check on the id makes a
    // repeated call harmless, because a class that is already known under this id is not
    // registered a second time.
    if (!GetKolvexClass(TableSelectionClassID))
        RegisterModelClass<TKClass_TableSelection>(TableSelectionClassID);
}

// Tests of the parameter tree alone, without a page or frame. The selection class must be
// registered as well, since the source options create a Selection child, which is checked below
// for not being null.
class SamplesModelTest : public GraphicsLogsFixture {
protected:
    void RegisterClasses() override
    {
        GraphicsLogsFixture::RegisterClasses();
        RegisterTableSelection();
    }
};

TEST_F(SamplesModelTest, TreeHoldsItsDefaultsAndSurvivesTheStream)
{
    // Pins each class id to its class by comparing descriptors. An id that moved to another class,
    // or a class that was not registered, fails here with the id in the message.
    const struct {
        quint16 Id;
        TK_KolvexClass Class;
    } ids[] = {
        {253, ClassOf<TKClass_SampleTextOptions>()}, {254, ClassOf<TKClass_SampleTextMacro>()},
        {255, ClassOf<TKClass_SampleText>()},        {256, ClassOf<TKClass_SampleTable>()},
        {257, ClassOf<TKClass_SampleGraphic>()},     {258, ClassOf<TKClass_SampleGraphicOptions>()},
        {259, ClassOf<TKClass_SampleDrawType>()},    {260, ClassOf<TKClass_SampleSourceOptions>()},
        {261, ClassOf<TKClass_Samples>()},           {262, ClassOf<TKClass_DrawSamples>()},
    };
    for (const auto& c : ids)
        EXPECT_EQ(GetKolvexClass(c.Id).Descriptor(), c.Class.Descriptor()) << c.Id;

    TKOwned<TKClass_Samples> samples = TK_Kolvex::CreateRoot<TKClass_Samples>();
    EXPECT_EQ(samples->GetObject(1), nullptr) << "index 1 is not declared";
    EXPECT_FALSE(samples->GetPropertyValueVariant(1).isValid());
    // From here to the font the values are those of an untouched tree. The conversion test below
    // leans on them too: a value missing from the old record must still read as it does here, for
    // example INVZBEG as begin field and 1 as frame object index.
    const TKClass_SampleSourceOptions* source = samples->SampleSourceOptions();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Probenarten(), QString());
    EXPECT_FALSE(source->ProbenartenExl());
    EXPECT_NE(source->Selection(), nullptr);
    EXPECT_EQ(source->MFrameObjIndex(), 1);
    EXPECT_EQ(source->SampleBeginField(), u"INVZBEG"_s);
    EXPECT_EQ(source->SampleEndField(), u"INVZEND"_s);
    EXPECT_EQ(samples->SampleDrawType()->DrawType(), dsmpdt_graphic);
    EXPECT_FALSE(samples->SampleDrawType()->AutoXWide());
    const TKClass_SampleGraphic* graphic = samples->Graphic();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->SampleTRC(), 0);
    EXPECT_TRUE(graphic->DrawColors());
    EXPECT_TRUE(graphic->DrawTicks());
    EXPECT_FALSE(graphic->DrawIntervall());
    EXPECT_EQ(graphic->RectangleWidth(), 20);
    EXPECT_EQ(graphic->RectangleHeight(), 25);
    EXPECT_FALSE(graphic->UseIntervallHeight());
    EXPECT_EQ(graphic->SymbolPosition(), dsmpsp_center);
    EXPECT_EQ(samples->TextOptions()->TextTRC(), 0);
    EXPECT_TRUE(samples->TextOptions()->DrawData());
    EXPECT_EQ(samples->TextOptions()->TextAlignTRC(), 3);
    EXPECT_FALSE(samples->TextOptions()->AllowOverlapping());
    EXPECT_EQ(samples->TextMacro()->TextType(), dstmt_default);
    EXPECT_NE(samples->Table()->Boundaries(), nullptr);
    EXPECT_NE(samples->Font(), nullptr);
    EXPECT_EQ(samples->SampleSourceOptions()->Selection()->UserClassName(), u"Selection"_s);

    // Every value changed survives a class stream.
    samples->SampleSourceOptions()->SetProbenarten(u"SP,KP"_s);
    samples->SampleSourceOptions()->SetProbenartenExl(true);
    samples->SampleSourceOptions()->Selection()->SetExpressionMacro(u"$KIND$ = 'A'"_s);
    samples->SampleSourceOptions()->SetMFrameObjIndex(3);
    samples->SampleDrawType()->SetDrawType(dsmpdt_table);
    // Zero differs from the default width of 20, so a stream that dropped zero values would bring
    // back 20 and be caught by the check on the copy.
    samples->Graphic()->SetRectangleWidth(0);
    samples->Graphic()->SetSymbolPosition(dsmpsp_bottom);
    samples->TextOptions()->SetTextAlignTRC(1);
    samples->TextMacro()->SetTextType(dstmt_user);
    samples->TextMacro()->SetTextMacro(u"$NAME$"_s);
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*samples);
    // A typed view into the object that loaded owns, so it is valid just as long as loaded lives.
    const auto* copy = ObjectAs<TKClass_Samples>(loaded.get());
    ASSERT_NE(copy, nullptr);
    // The comparison covers the whole tree, including values that are not read back one by one
    // below, such as the sample kinds SP,KP, their exclusion flag and the text alignment 1.
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(samples.get()));
    EXPECT_EQ(copy->SampleSourceOptions()->Selection()->ExpressionMacro(), u"$KIND$ = 'A'"_s);
    EXPECT_EQ(copy->SampleSourceOptions()->MFrameObjIndex(), 3);
    EXPECT_EQ(copy->SampleDrawType()->DrawType(), dsmpdt_table);
    EXPECT_EQ(copy->Graphic()->RectangleWidth(), 0);
    EXPECT_EQ(copy->Graphic()->SymbolPosition(), dsmpsp_bottom);
    EXPECT_EQ(copy->TextMacro()->TextType(), dstmt_user);
    EXPECT_EQ(copy->TextMacro()->TextMacro(), u"$NAME$"_s);

    // The tree shows the options of the current form.
    EXPECT_EQ(TreeShape(*copy->SampleDrawType()), u"Drawing type(tabular(Boundaries Sides Tags))"_s);
    // The copy is const, so the graphic form is shown on the source tree. Switching the type alone
    // must swap the children from the three table lines to symbol, bottom tag line and depth tag.
    samples->SampleDrawType()->SetDrawType(dsmpdt_graphic);
    EXPECT_EQ(TreeShape(*samples->SampleDrawType()),
              u"Drawing type(graphically(Sample symbol Bottom tag line Depth tag))"_s);
}

TEST_F(SamplesModelTest, PreviousVersionRecordConverts)
{
    // The record that the rows below start from. Several values differ from the defaults of a new
    // tree, such as width 30 against 20, height 40 against 25 and alignment 2 against 3, so a
    // value that is not carried over shows up.
    TKLPG_EProbenDP base;
    base.PrbDrawType = 1;
    base.TrcDrvPB = 4;
    base.TrcDrvPBWide = 30;
    base.TrcDrvPBHigh = 40;
    base.PBColDraw = true;
    base.PBDrawInt = true;
    base.PBArten = u"SP"_s;
    base.TrcDrvTxArt = 5;
    base.TrcDrvTxAlign = 2;
    base.TXText = true;
    base.TXFormel = u"$NR$ $KIND$"_s;
    base.TXAnstrich = true;
    base.TXFontC = 0x0000FF;
    // Each of the three pens has its own colour because two of them go to two places: LNGrenze to
    // the bottom tick and the table boundaries, LNAnstrich to the depth tick and the table ticks.
    // LNRand reaches just the table sides. A mix-up would show as a wrong colour.
    base.LNGrenze.PenInd = 1;
    base.LNGrenze.PenColor = 0x00FF00;
    base.LNAnstrich.PenInd = 1;
    base.LNAnstrich.PenColor = 0xFF0000;
    base.LNRand.PenInd = 1;
    base.LNRand.PenColor = 0x123456;
    // These three flags end up in different groups of the tree: the automatic width in the drawing
    // type, the permission to overlap in the text options, and the exclusion of the listed kinds
    // in the source options.
    base.PBCorrBreite = true;
    base.PBIgnoreLapp = true;
    base.PBArtenAsExcl = true;

    // One conversion case: Change edits a copy of the base record and Check looks at the tree made
    // from it. Both are plain function pointers, so the lambdas must not capture anything.
    struct TRow {
        const char* Name;
        void (*Change)(TKLPG_EProbenDP&);
        void (*Check)(const TKClass_Samples&);
    } rows[] = {
        {"as stored", [](TKLPG_EProbenDP&) {},
         [](const TKClass_Samples& s) {
             EXPECT_EQ(s.SampleSourceOptions()->Probenarten(), u"SP"_s);
             EXPECT_TRUE(s.SampleSourceOptions()->ProbenartenExl());
             EXPECT_EQ(s.SampleDrawType()->DrawType(), dsmpdt_graphic);
             EXPECT_TRUE(s.SampleDrawType()->AutoXWide());
             EXPECT_EQ(s.Graphic()->SampleTRC(), 4);
             EXPECT_TRUE(s.Graphic()->DrawColors());
             EXPECT_TRUE(s.Graphic()->DrawTicks());
             EXPECT_TRUE(s.Graphic()->DrawIntervall());
             EXPECT_EQ(s.Graphic()->RectangleWidth(), 30);
             EXPECT_EQ(s.Graphic()->RectangleHeight(), 40);
             EXPECT_FALSE(s.Graphic()->UseIntervallHeight());
             EXPECT_EQ(s.GraphicOptions()->BottomTick()->Color(), 0x00FF00);
             EXPECT_EQ(s.Table()->Boundaries()->Color(), 0x00FF00);
             EXPECT_EQ(s.GraphicOptions()->DepthTick()->Color(), 0xFF0000);
             EXPECT_EQ(s.Table()->Ticks()->Color(), 0xFF0000);
             EXPECT_EQ(s.Table()->Sides()->Color(), 0x123456);
             EXPECT_NE(s.Table()->Sides()->Style(), 0);
             EXPECT_EQ(s.TextOptions()->TextTRC(), 5);
             EXPECT_TRUE(s.TextOptions()->DrawData());
             EXPECT_EQ(s.TextOptions()->TextAlignTRC(), 2);
             EXPECT_TRUE(s.TextOptions()->AllowOverlapping());
             EXPECT_EQ(s.TextMacro()->TextMacro(), u"$NR$ $KIND$"_s);
             EXPECT_EQ(s.TextMacro()->TextType(), dstmt_user);
             EXPECT_EQ(s.Font()->FontColor(), 0x0000FF);
             // Not in the old record.
             EXPECT_EQ(s.SampleSourceOptions()->SampleBeginField(), u"INVZBEG"_s);
             EXPECT_EQ(s.SampleSourceOptions()->MFrameObjIndex(), 1);
         }},
        {"table form", [](TKLPG_EProbenDP& r) { r.PrbDrawType = 0; },
         [](const TKClass_Samples& s) { EXPECT_EQ(s.SampleDrawType()->DrawType(), dsmpdt_table); }},
        {"symbol height 0 follows the interval", [](TKLPG_EProbenDP& r) { r.TrcDrvPBHigh = 0; },
         [](const TKClass_Samples& s) {
             // A height of 0 is not copied as a height. It turns on the use of the interval
             // height, and the stored height keeps its default of 25, not the 40 of the base
             // record.
             EXPECT_TRUE(s.Graphic()->UseIntervallHeight());
             EXPECT_EQ(s.Graphic()->RectangleHeight(), 25) << "the default stays";
         }},
        {"no ticks: no table lines", [](TKLPG_EProbenDP& r) { r.TXAnstrich = false; },
         [](const TKClass_Samples& s) {
             // TXAnstrich drives more than the tick flag: when it is off, all three table lines
             // get style 0 although their pens are set in the record. The pens of the graphic form
             // are converted regardless.
             EXPECT_FALSE(s.Graphic()->DrawTicks());
             EXPECT_EQ(s.Table()->Boundaries()->Style(), 0);
             EXPECT_EQ(s.Table()->Sides()->Style(), 0);
             EXPECT_EQ(s.Table()->Ticks()->Style(), 0);
             EXPECT_NE(s.GraphicOptions()->BottomTick()->Style(), 0) << "the graphic ticks keep their line";
         }},
        {"an empty formula is still the user's", [](TKLPG_EProbenDP& r) { r.TXFormel.clear(); },
         [](const TKClass_Samples& s) {
             EXPECT_EQ(s.TextMacro()->TextMacro(), QString());
             // The text type does not depend on the formula being filled. Were it left at the
             // default type, the empty text would be replaced by the object's default macro when
             // the pictures are made.
             EXPECT_EQ(s.TextMacro()->TextType(), dstmt_user);
         }},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // Copied for each row, so that one row's change does not leak into the next.
        TKLPG_EProbenDP record = base;
        row.Change(record);
        // A new tree for each row: values that the record does not hold keep their defaults, and
        // nothing remains from an earlier conversion.
        TKOwned<TKClass_Samples> samples = TK_Kolvex::CreateRoot<TKClass_Samples>();
        samples->CONV3TO5(record);
        row.Check(*samples);
    }
}

// ---- The symbol kinds ----

TEST(SampleSymbolKinds, EachKindDrawsItsFigureIntoTheRectangle)
{
    TKOwned<TKClass_Line> line = TK_Kolvex::CreateRoot<TKClass_Line>();
    // A colour that occurs nowhere else in the table, so the expected calls show which parts of a
    // figure take the line's colour and which are drawn with the fixed ffffff.
    line->SetColor(0x123456);
    // L 100, T 200, R 120, B 225: w 20, h 25, m 110, r1 10.
    const TKRect r{100, 200, 120, 225};
    const QString box = u"Rect 100,200,120,225 ffffff f0"_s;
    const QString centre = u"Line 110,200-110,225"_s;
    // The whole list of calls is compared, so order counts as well as content: where a figure has
    // a box, the box comes first and the rest is drawn over it. Integer division applies: kind 9
    // has the radius 20 / 2 + 20 / 6 = 13 and kind 4 meets the right edge at 200 + 25 / 2 = 212.
    // Kinds 22 and 200 must draw nothing at all.
    const struct {
        quint8 Kind;
        QStringList Calls;
    } rows[] = {
        {1, {box, u"Line 100,200-120,225"_s, u"Line 120,200-100,225"_s}},
        {2, {box, centre, u"Line 100,200-120,200"_s, u"Line 100,200-110,225"_s, u"Line 120,200-110,225"_s}},
        {3, {box, centre}},
        {4, {box, u"Line 100,187-120,212"_s, u"Line 100,237-120,212"_s}},
        {5, {box, centre, u"Tri 110,225 10 20 o1 123456 f1"_s}},
        {6, {box, centre, u"Poly 110,225 100,215 110,205 120,215 123456 f1"_s}},
        {7, {box, centre, u"Circle 110,215 10 123456 f1"_s}},
        {8, {u"Symbol 9 100,200,120,225"_s}},
        {9, {u"Circle 113,212 13 ffffff f1"_s}},
        {10, {u"Tri 110,195 10 30 o3 ffffff f0"_s}},
        {11, {box, centre, u"Rect 100,205,120,225 123456 f0"_s}},
        {12, {box, centre, u"Rect 100,215,120,225 123456 f0"_s}},
        {13, {box, u"Circle 110,215 10 ffffff f1"_s, u"Line 110,200-110,205"_s}},
        {14, {box, u"Poly 100,211 105,209 115,209 120,211 120,213 115,215 105,215 100,213 ffffff f1"_s}},
        {16,
         {box, u"Circle 110,213 1 123456 f1"_s, u"Arc 100,208,120,216 100,212 120,212"_s,
          u"Arc 103,209,117,215 100,213 120,213"_s, u"Line 110,211-110,208"_s, u"Line 106,208-114,208"_s}},
        {17, {box, u"Arc 100,210,110,214 120,212 100,212"_s, u"Arc 110,210,120,214 100,212 120,212"_s}},
        {18, {box, u"Line 100,200-120,225"_s}},
        {19, {box, u"Line 120,200-100,225"_s}},
        {20, {box, u"Circle 110,212 10 ffffff f1"_s}},
        {21, {box, u"Circle 110,212 10 123456 f1"_s}},
        {22, {}},
        {200, {}},
    };
    for (const auto& row : rows) {
        TSVO_SamplePic pic = Sample(1, 2, row.Kind);
        // Set for every row but visible just in kind 8, whose call carries the number; the other
        // expected calls have no place for it.
        pic.SymbolNr = 9;
        TRecordingColumnCanvas canvas;
        DrawSampleSymbol(canvas, TSampleSymbolContext{r, &pic, line.get()});
        EXPECT_EQ(canvas.Calls, row.Calls) << int(row.Kind);
    }

    // Kind 0: the fill pattern, whose first component takes the line colour: as pattern colour
    // when it has a pattern, as background when it is a plain black-on-white fill.
    const struct {
        // The third row is the counterpart of the second: also without a pattern, but its sign
        // colour is green instead of black. It therefore does not count as a plain black-on-white
        // fill, and both of its colours stay unchanged.
        qint16 Pattern;
        quint32 SignColor, Back;
        QString Call;
    } fills[] = {
        {5, 0x00FF00, 0xFFFFFF, u"Pattern 100,200,120,225 5 123456 ffffff"_s},
        {0, 0x000000, 0xFFFFFF, u"Pattern 100,200,120,225 0 0 123456"_s},
        {0, 0x00FF00, 0xFFFFFF, u"Pattern 100,200,120,225 0 ff00 ffffff"_s},
    };
    for (const auto& f : fills) {
        TSVO_SamplePic pic = Sample(1, 2, 0);
        // Entry 0 is the component that takes the line's colour, so the pattern under test has to
        // be put there.
        pic.FillSign.MainSign[0].SIdx = f.Pattern;
        pic.FillSign.MainSignC = 1;
        pic.FillSign.SignColor = f.SignColor;
        pic.FillSign.BackColor = f.Back;
        TRecordingColumnCanvas canvas;
        DrawSampleSymbol(canvas, TSampleSymbolContext{r, &pic, line.get()});
        EXPECT_EQ(canvas.Calls, QStringList{f.Call});
    }
}

// ---- The element ----

// The borehole log fixture with a sample column at (1100, 200), 200 wide and 2500 high, in the
// same frame. The log has no layers, so the column is the frame's master unless a test gives
// the log layers.
class DrawSamplesTest : public DrawLogFixture {
protected:
    void RegisterClasses() override
    {
        DrawLogFixture::RegisterClasses();
        RegisterTableSelection();
    }
    void SetUp() override
    {
        // The base comes first because it provides the frame, whose collection the column is added
        // to next.
        DrawLogFixture::SetUp();
        // The collection creates and keeps the element; Samples is a plain pointer into it and
        // must not be deleted here.
        Samples = ObjectAs<TKClass_DrawSamples>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawSamples>()));
        Samples->Basic()->SetLayer(1);
        // The right edge lies at 1300. At 1:100, where 1 m takes 100 units, the height of 2500
        // holds 25 m, which decides in later tests whether a sample still fits.
        Samples->SetElementRectangle(QRect(1100, 200, 200, 2500));
        Samples->CalculateScreenRefreshRectangle();
        // A set font size gives the labels a known basis when their height and width are measured.
        Params().SampleText()->Schriftart()->SetFontSize(10);
    }
    void TearDown() override
    {
        // Cleared before the base takes down what the pointer refers to, so it does not dangle in
        // between.
        Samples = nullptr;
        DrawLogFixture::TearDown();
    }
    TKClass_Samples& Params() const { return *Samples->SampleParams(); }
    // The pictures set and the column calculated as the frame's master.
    void Calculate(const QList<TSVO_SamplePic>& Pictures)
    {
        // Puts the pictures in place directly, without CreateElementPictures(), so neither an
        // object nor a sample table is needed. They must be there before CalcDrawDC(), which
        // places them, and the master must be chosen before that because a follower takes its
        // pages from another element.
        Samples->PRBPics = std::make_unique<TSVO_SamplePics>();
        for (const TSVO_SamplePic& picture : Pictures)
            Samples->PRBPics->Insert(picture);
        Samples->SetMasterElementInGroup();
        Samples->CalcDrawDC();
    }
    // The active page through a recording canvas.
    QStringList Draw(TKL_DestType Destination = KLDT_Printer)
    {
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        options.OutDest = Destination;
        // Starts from an empty canvas, so the returned calls belong to this drawing alone. Nothing
        // is recalculated here: after a change that affects the calculated layout a test has to
        // call CalcDrawDC() itself.
        Canvas = TRecordingColumnCanvas();
        Samples->DrawActivePage(Canvas, nullptr, options, Samples->CalculationPageWorld());
        return Canvas.Calls;
    }
    // The bottom of each symbol box drawn (kind 3: its box).
    QList<qint32> SymbolBottoms() const
    {
        // Reads the coordinates out of the recorded text. From "Rect 100,200,120,225 ffffff f0"
        // the second word is taken, and its fourth number, 225, is the bottom. The ending keeps
        // out other rectangles, such as the interval bars, which end in "0 f1".
        QList<qint32> bottoms;
        for (const QString& call : Canvas.Starting(u"Rect "_s)) {
            if (call.endsWith(u"ffffff f0"_s))
                bottoms.append(call.section(u' ', 1, 1).section(u',', 3, 3).toInt());
        }
        return bottoms;
    }
    // A project object with a sample table (type 9) as the frame object.
    TKClass_KolvexObject* SampleObject()
    {
        TKOwned<TKClass_KolvexObject> object =
            NewCustomerObject(u"ABDBVOSK"_s, {u"SHORTNAME"_s}, {{u"SAMPLES"_s, 9, {u"KIND"_s}, 0}});
        // Asks for the sample table while the object is still owned here; the next statement moves
        // the object into the list of loaded objects.
        object->TABLES_TableNeeded(u"SAMPLES"_s);
        TKClass_LoadedKolvexObject* loaded = LoadedObjects->AddLoadedKolvexObject(std::move(object), false);
        Frame->FrameObject = loaded;
        // The returned pointer is not an owner. The object belongs to the entry in LoadedObjects,
        // to which the frame now refers as well.
        return loaded->LoadedObject();
    }

    TKClass_DrawSamples* Samples = nullptr;
    TRecordingColumnCanvas Canvas;
};

TEST_F(DrawSamplesTest, EveryKindDrawsOnADeviceAndIntoAnExportGroup)
{
    TKOwned<TKClass_Line> line = TK_Kolvex::CreateRoot<TKClass_Line>();
    line->SetColor(0x0000FF);
    // A box of 60 by 75, larger than the 20 by 25 of the recording test, so the figures leave
    // enough pixels to measure on the 300 by 300 image.
    const TKRect r{100, 100, 160, 175};
    const TWO_System world = TWO_System::CreatePage(300, 300);
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    for (quint8 kind = 0; kind < SampleSymbolKindCount; ++kind) {
        // Kind 0 fills the plain pattern; kind 8 needs a symbol library, which the test lacks.
        if (kind == 0 || kind == 8)
            continue;
        TSVO_SamplePic pic = Sample(1, 2, kind);
        const TSampleSymbolContext context{r, &pic, line.get()};
        const QImage image = DrawImage_fixture::Drawn(300, 300, [&](TKolvexDC& dc) {
            // The canvas gets a device context and no export group here, and the reverse for the
            // export below. The same DrawSampleSymbol() call must work with either target.
            TKolvexColumnOutputCanvas canvas(&dc, nullptr, world, 1, u"SAMPLES"_s, u"TST"_s, QString(), true, true,
                                             false);
            canvas.PrepareTexts(Samples, Params().Font(), options);
            DrawSampleSymbol(canvas, context);
        });
        const QRect ink = DrawImage_fixture::InkBounds(image);
        EXPECT_FALSE(ink.isEmpty()) << int(kind);
        // Kind 9's circle (radius w / 2 + w / 6) and kind 10's triangle (apex at B - w - w / 2) leave the box by
        // design.
        if (kind != 9 && kind != 10)
            EXPECT_TRUE(QRect(95, 95, 70, 85).contains(ink))
                << int(kind) << " " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();

        TKOwned<TKClass_GrfExpGroup> group = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        TKolvexColumnOutputCanvas exported(nullptr, group.get(), world, 1, u"SAMPLES"_s, u"TST"_s, QString(), true,
                                           false, false);
        DrawSampleSymbol(exported, context);
        // One element is enough as proof that the kind reaches the export; the exact shape of each
        // figure is checked with the recording canvas above.
        EXPECT_GT(group->Elements()->Count(), 0) << int(kind);
    }
}

TEST_F(DrawSamplesTest, KindNamesAndWidths)
{
    EXPECT_EQ(Samples->Basic()->Ident(), KLOT_EProben);
    EXPECT_EQ(Samples->UserClassName(), u"Samples"_s);
    EXPECT_EQ(Samples->ClassImageIndex(), 77);
    EXPECT_EQ(Samples->HelpClassID(), 1155);
    EXPECT_EQ(Samples->TreeViewUI_DefaultClass(), Frame->ScaleParams());

    TKClass_ScaleParams& scale = *Frame->ScaleParams();
    const struct {
        qint32 User, Width;
    } widths[] = {{-1, 200}, {0, 100}, {99, 100}, {100, 100}, {350, 350}};
    // The width is returned even though the call fails for lack of pictures. -1 asks for the
    // element's own width of 200, smaller wishes such as 0 and 99 are raised to 100, and 350 is
    // taken as it is.
    for (const auto& c : widths) {
        qint32 width = 0;
        double top = -1;
        double bottom = -1;
        EXPECT_FALSE(Samples->GetMinElWide(c.User, width, top, bottom)) << "no pictures";
        EXPECT_EQ(width, c.Width) << c.User;
    }
    Samples->PRBPics = std::make_unique<TSVO_SamplePics>();
    Samples->PRBPics->Insert(Sample(2, 4));
    Samples->PRBPics->Insert(Sample(5, 7.5));
    scale.SetRangeFrom(1);
    scale.SetRangeTo(9);
    const struct {
        bool Auto;
        double Top, Bottom;
    } ranges[] = {{true, 0, 7.5}, {false, 1, 9}};
    // With the automatic range the top is 0, not the first sample's 2 m, and the bottom is the
    // last sample's 7.5 m. With a fixed range the samples play no part and 1 to 9 m comes back.
    for (const auto& c : ranges) {
        scale.SetAutoRange(c.Auto);
        qint32 width = 0;
        // Preset to -1, a depth that no case expects, so an output that is not written is noticed.
        double top = -1;
        double bottom = -1;
        EXPECT_TRUE(Samples->GetMinElWide(-1, width, top, bottom));
        EXPECT_EQ(width, 200);
        EXPECT_EQ(top, c.Top) << c.Auto;
        EXPECT_EQ(bottom, c.Bottom) << c.Auto;
    }

    Calculate({Sample(1, 2)});
    ASSERT_TRUE(Samples->CalcOK) << int(Samples->CalcError);
    EXPECT_TRUE(Samples->IsMaster);
    EXPECT_EQ(Samples->GetObjName(), u"Samples (Master)"_s);
    EXPECT_TRUE(Samples->KeepInSectionBreakOff());
}

TEST_F(DrawSamplesTest, FirstSampleIsMeasuredFromTheBeginOfPageOne)
{
    // A first sample at 100 to 101 m is 1 m thick on a page that begins at 100 m, and needs the
    // page from 0 down to 101 m when the page begins at 0.
    TKClass_ScaleParams& scale = *Frame->ScaleParams();
    // Far below the samples, so the end of the range does not interfere and just its begin makes
    // the difference.
    scale.SetRangeTo(200);
    const struct {
        bool Auto;
        double From, Thickness;
    } cases[] = {{false, 100, 1}, {false, 0, 101}, {true, 100, 101}};
    // The sum runs from the first top to the last bottom and ignores the page, hence 1 m in every
    // case. The largest thickness is measured from the page's begin: 101 - 100 = 1, or 101 - 0 =
    // 101. In the third case the automatic range disregards the 100 that is set and starts at 0.
    for (const auto& c : cases) {
        scale.SetAutoRange(c.Auto);
        scale.SetRangeFrom(c.From);
        Samples->PRBPics = std::make_unique<TSVO_SamplePics>();
        Samples->PRBPics->Insert(Sample(100, 101));
        double sum = 0;
        double largest = 0;
        Samples->GetSumAndMae(sum, largest);
        EXPECT_DOUBLE_EQ(sum, 1.0);
        EXPECT_DOUBLE_EQ(largest, c.Thickness) << c.Auto << " " << c.From;
    }
    // From the second sample on the previous one's top counts.
    scale.SetAutoRange(false);
    scale.SetRangeFrom(100);
    Samples->PRBPics->Insert(Sample(103, 104));
    double sum = 0;
    double largest = 0;
    Samples->GetSumAndMae(sum, largest);
    // The sum is 104 - 100 = 4 m, with the gap between the samples included. The second sample
    // counts from the top of the first, which also gives 104 - 100 = 4 as the largest thickness.
    EXPECT_DOUBLE_EQ(sum, 4.0);
    EXPECT_DOUBLE_EQ(largest, 4.0);

    // Calculated on that page, the 1:100 column holds the sample: no scale failure.
    scale.SetScale(100);
    Samples->PRBPics.reset();
    // The column holds 25 m at this scale. The 1 m measured from the page's begin at 100 m fits,
    // whereas 101 m measured from 0 would not.
    Calculate({Sample(100, 101)});
    EXPECT_TRUE(Samples->CalcOK) << int(Samples->CalcError);
}

// Beside a log with layers down to 30 m the column follows the log's pages: the same page
// bounds, each sample drawn on the page of its depth from that page's begin.
TEST_F(DrawSamplesTest, FollowerTakesThePagesOfItsMaster)
{
    // The layers make the log the master. It has to be calculated before the samples, because the
    // column reads its page bounds from it.
    SetFrameObject(u"ABDBVOSK"_s, {10.0, 20.0, 30.0});
    Element->PropertyChangeCalcDrawPictDC();
    ASSERT_TRUE(Element->CalcOK) << int(Element->CalcError);
    ASSERT_TRUE(Element->IsMaster);
    ASSERT_GE(Frame->FlexPages.PageCount, 2);
    const double end1 = Element->GetPageEnd(1);
    // Conditions for the two samples below: the one at 1 to 2 m must lie wholly on page 1, and the
    // one from end1 + 1 to end1 + 2 must end above the log's bottom at 30 m.
    ASSERT_GT(end1, 2.0);
    ASSERT_LT(end1, 28.0);

    Params().TextOptions()->SetDrawData(false);
    // Set by hand and not through Calculate(), so the master settled by the log's own calculation
    // is left alone.
    Samples->PRBPics = std::make_unique<TSVO_SamplePics>();
    Samples->PRBPics->Insert(Sample(1, 2));
    Samples->PRBPics->Insert(Sample(end1 + 1, end1 + 2));
    Samples->CalcDrawDC();
    ASSERT_TRUE(Samples->CalcOK) << int(Samples->CalcError);
    EXPECT_FALSE(Samples->IsMaster);
    EXPECT_EQ(Samples->GetObjName(), u"Samples"_s);
    for (qint32 page = 1; page <= Frame->FlexPages.PageCount; ++page) {
        EXPECT_DOUBLE_EQ(Samples->GetPageBeg(page), Element->GetPageBeg(page)) << page;
        EXPECT_DOUBLE_EQ(Samples->GetPageEnd(page), Element->GetPageEnd(page)) << page;
    }

    // 1:100: 1 m is 100 device units below the column's top (200) on each page.
    const qint32 y0 = Samples->GetNullBaseLine();
    // Changing the active page is enough to draw another part of the column; the calculation above
    // covers all pages.
    Document->Page()->ActiveGraphPage = 1;
    Draw();
    EXPECT_EQ(SymbolBottoms(), QList<qint32>{y0 + 200});
    Document->Page()->ActiveGraphPage = 2;
    Draw();
    // The depth counts from the begin of page 2. If that page begins exactly at end1, the bottom
    // is y0 + 200 again, as on page 1. The rounding absorbs the fraction that end1 may have.
    const qint32 bottom2 = y0 + qint32(std::lround((end1 + 2 - Element->GetPageBeg(2)) * 100));
    EXPECT_EQ(SymbolBottoms(), QList<qint32>{bottom2});
}

// The drag preview of a move: the top and bottom lines and a rectangle over the middle third;
// a corner drag shows the base's rubber band, whose sides run the whole height.
TEST_F(DrawSamplesTest, DragPreviewShowsTopBottomAndTheMiddleThird)
{
    // Small enough that the preview, moved by 10 and 5, still lies within the 200 by 200 image.
    Samples->SetElementRectangle(QRect(20, 20, 100, 150));
    Samples->CalculateScreenRefreshRectangle();
    const TKRect r = Samples->ExtR;
    const auto preview = [&](qint32 Corner) {
        return DrawImage_fixture::Drawn(200, 200, [&](TKolvexDC& dc) {
            // A pen of width 0 is one pixel wide in Qt, and without a brush the inside stays
            // empty. The exact bounds and columns of ink below depend on both.
            dc.SelectPen(QPen(Qt::black, 0));
            dc.SelectBrush(QBrush(Qt::NoBrush));
            Samples->DrawFaks(dc, 0, 10, 5, Corner, TWO_System::CreatePage(200, 200));
        });
    };
    const QImage moved = preview(0);
    const qint32 third = 150 / 3;
    // The bounds are those of the element moved by (10, 5), given as two inclusive corner points.
    EXPECT_EQ(DrawImage_fixture::InkBounds(moved), QRect(QPoint(r.Left + 10, r.Top + 5), QPoint(r.Right + 10, r.Bottom + 5)));
    // Looks at the pixel row 25 below the moved top, in the middle of the upper third of 50. The
    // next check looks at row 75, in the middle third, where exactly the two sides may leave ink.
    EXPECT_TRUE(DrawImage_fixture::InkColumns(moved, r.Top + 5 + third / 2).isEmpty()) << "no sides in the upper third";
    EXPECT_EQ(DrawImage_fixture::InkColumns(moved, r.Top + 5 + third + third / 2),
              (QList<int>{r.Left + 10, r.Right + 10}))
        << "the sides of the middle rectangle";
    EXPECT_FALSE(DrawImage_fixture::InkColumns(preview(2), r.Top + third / 2).isEmpty());
}

TEST_F(DrawSamplesTest, ProblemsNameTheFailure)
{
    SetFrameObject(u"ABDBVOSK"_s, {});
    const struct {
        qint32 Result;
        bool Pictures;
        quint8 Error;
        quint16 Problem, Solution;
    } cases[] = {{-2, false, 0, 6227, 6228}, {-1, false, 0, 1238, 0}, {0, true, 2, 1237, 1188}};
    // A negative CalcRes names a failure in making the pictures: -2 when no sample was selected,
    // -1 when none lies in the range. With CalcRes 0 the error of the calculation decides, here 2.
    // A solution of 0 means that none is offered.
    for (const auto& c : cases) {
        Samples->CalcRes = c.Result;
        Samples->PRBPics.reset();
        if (c.Pictures)
            Samples->PRBPics = std::make_unique<TSVO_SamplePics>();
        Samples->CalcOK = false;
        Samples->CalcError = c.Error;
        TKL_ProblemInfo problem;
        Samples->GetProblemInfo(problem);
        EXPECT_EQ(problem.TheProblem, c.Problem) << c.Result;
        EXPECT_EQ(problem.TheLoesung, c.Solution) << c.Result;
    }

    // A sample thicker than the column at the fixed scale: the calculation reports it.
    Samples->CalcRes = 0;
    // 30 m need 3000 units at 1:100, but the column is just 2500 high.
    Calculate({Sample(0, 30)});
    EXPECT_FALSE(Samples->CalcOK);
    EXPECT_EQ(Samples->CalcError, 2);
    TKL_ProblemInfo problem;
    Samples->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1237);
    EXPECT_EQ(problem.TheLoesung, 1188);
}

TEST_F(DrawSamplesTest, EmptyDataMarksTellTheCause)
{
    const auto placeholder = [this] {
        return DrawImage_fixture::Drawn(300, 400, [&](TKolvexDC& dc) {
            TKL_DrawOptions options;
            InitDrawOptions(1, options);
            options.OutDest = KLDT_Screen;
            Samples->SetElementRectangle(QRect(100, 100, 100, 200));
            Samples->DrawToDevice(&dc, nullptr, options, TWO_System::CreatePage(300, 400));
        });
    };
    // The three causes are passed through in turn: no object, an object without pictures, pictures
    // whose calculation failed. Each step removes the previous cause, and the frame's colour must
    // follow.
    quint32 color = 0;
    ASSERT_TRUE(Samples->ErrorFrameColor(color));
    EXPECT_EQ(color, 0xFF0000u) << "no object";
    // ErrorFrameColor() gives 0xBBGGRR, while the image's pixels are 0xAARRGGBB. Red and blue
    // therefore change places: FF0000 appears as the pixel FF0000FF, and the 0000FF of the last
    // case as FFFF0000.
    EXPECT_GT(DrawImage_fixture::CountPixels(placeholder(), 0xFF0000FF), 0) << "blue, 0xBBGGRR FF0000";

    SetFrameObject(u"ABDBVOSK"_s, {});
    Samples->CreateElementPictures();
    EXPECT_EQ(Samples->PRBPics, nullptr) << "the object has no sample table";
    ASSERT_TRUE(Samples->ErrorFrameColor(color));
    EXPECT_EQ(color, 0xFF00FFu) << "no pictures";
    EXPECT_GT(DrawImage_fixture::CountPixels(placeholder(), 0xFFFF00FF), 0) << "magenta";

    Samples->PRBPics = std::make_unique<TSVO_SamplePics>();
    Samples->PRBPics->Insert(Sample(1, 2));
    // Set by hand to reach the third cause without having to provoke a real failure.
    Samples->CalcOK = false;
    ASSERT_TRUE(Samples->ErrorFrameColor(color));
    EXPECT_EQ(color, 0x0000FFu) << "calculation failed";
    EXPECT_GT(DrawImage_fixture::CountPixels(placeholder(), 0xFFFF0000), 0) << "red";
}

// Samples at 1.0-1.1, 1.1-1.2, 1.2-1.3 and 3.0-3.5 m lie at y 300-310, 310-320, 320-330 and
// 500-550 (the column's top 200, 1:100). Without labels each slot is RectangleHeight + 5 = 30
// high and aligned to its bottom: slots end at 310, 340, 370 and 550.
const QList<TSVO_SamplePic> kClose = {Sample(1.0, 1.1), Sample(1.1, 1.2), Sample(1.2, 1.3), Sample(3.0, 3.5)};

TEST_F(DrawSamplesTest, SlotsStackDownAndTicksLeadBackToTheTrueDepth)
{
    Params().TextOptions()->SetDrawData(false);
    Calculate(kClose);
    ASSERT_TRUE(Samples->CalcOK) << int(Samples->CalcError);
    ASSERT_EQ(Samples->GetNullBaseLine(), 200);
    Draw();
    // The second slot cannot start above 310, where the first ends, so its bottom moves from 320
    // to 310 + 30 = 340, and the third follows at 370. The fourth slot, 520 to 550, is clear of
    // them and stays at its true depth.
    EXPECT_EQ(SymbolBottoms(), (QList<qint32>{310, 340, 370, 550}));
    EXPECT_TRUE(Canvas.Starting(u"Block"_s).isEmpty()) << "no labels";
    // XR = 1300; InnerRight is the symbol width 20.
    const QStringList ticks = Canvas.Starting(u"Ticks"_s);
    // Two calls for each sample, the bottom tick at the even index and the leader at the odd one.
    // Indexes 2 and 3 thus belong to the second sample, and 7 is the leader of the fourth, which
    // stays level because that slot was not moved.
    ASSERT_EQ(ticks.size(), 8);
    EXPECT_EQ(ticks.at(2), u"Ticks 1120,340 1280,340 c0"_s) << "bottom tick at the slot bottom";
    EXPECT_EQ(ticks.at(3), u"Ticks 1280,340 1290,320 1300,320 c0"_s) << "leader back to 1.2 m";
    EXPECT_EQ(ticks.at(7), u"Ticks 1280,550 1290,550 1300,550 c0"_s);
    // The symbol is 25 high and stands on the slot's bottom: 310 - 25 = 285. The remaining 5 units
    // of the slot are the gap above it.
    EXPECT_TRUE(Canvas.Calls.first().startsWith(u"Rect 1100,285,1120,310"_s)) << Canvas.Calls.first().toStdString();

    // Overlapping allowed: every symbol sits on its sample's bottom.
    Params().TextOptions()->SetAllowOverlapping(true);
    Draw();
    EXPECT_EQ(SymbolBottoms(), (QList<qint32>{310, 320, 330, 550}));

    // Width 0: no symbols, but bars, ticks and labels.
    Params().TextOptions()->SetAllowOverlapping(false);
    Params().TextOptions()->SetDrawData(true);
    Params().Graphic()->SetRectangleWidth(0);
    Params().Graphic()->SetDrawIntervall(true);
    // The other three samples keep empty texts, which must not produce a block; that is why a
    // single one is expected below.
    Samples->PRBPics->Item(0).TheText = u"A"_s;
    Samples->CalcDrawDC();
    Draw();
    EXPECT_TRUE(SymbolBottoms().isEmpty());
    // The bar is 4 wide, ends at the inner edge 1280 and covers the sample's true interval of 300
    // to 310, not its slot.
    EXPECT_EQ(Canvas.Starting(u"Rect 1276,300,1280,310 0 f1"_s).size(), 1) << "the interval bar";
    EXPECT_EQ(Canvas.Starting(u"Block"_s).size(), 1);
    EXPECT_EQ(Canvas.Starting(u"Ticks"_s).size(), 16) << "two bar ticks and two leader ticks each";
}

TEST_F(DrawSamplesTest, LabelsOfCloseSamplesDoNotOverlap)
{
    // A copy, since kClose is shared by several tests and const.
    QList<TSVO_SamplePic> pictures = kClose;
    for (qsizetype i = 0; i < pictures.size(); ++i)
        pictures[i].TheText = u"Sample %1"_s.arg(i + 1);
    Calculate(pictures);
    ASSERT_TRUE(Samples->CalcOK) << int(Samples->CalcError);
    Draw();
    const QStringList blocks = Canvas.Starting(u"Block"_s);
    ASSERT_EQ(blocks.size(), 4);
    const QList<qint32> bottoms = SymbolBottoms();
    ASSERT_EQ(bottoms.size(), 4);
    qint32 previousBottom = 0;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        // The rectangle is the second word of the call. The spaces in the label do no harm because
        // they come after it.
        const QStringList rect = blocks.at(i).section(u' ', 1, 1).split(u',');
        const qint32 top = rect.at(1).toInt();
        const qint32 bottom = rect.at(3).toInt();
        EXPECT_EQ(rect.at(0).toInt(), 1100 + 20 + 20) << "right of the symbols";
        // Each label has to start at or below the end of the one before. The samples are 10 units
        // apart, so labels placed at the true depths would run into each other.
        EXPECT_GE(top, previousBottom) << i;
        EXPECT_GT(bottom, top);
        // Aligned to the bottom of the slot, on which the symbol sits.
        EXPECT_EQ(bottom, bottoms.at(i)) << i;
        previousBottom = bottom;
    }
    EXPECT_TRUE(blocks.first().endsWith(u"Sample 1"_s));
}

TEST_F(DrawSamplesTest, ScreenSkipsSlotsBelowTheElementAndPrintingDrawsThem)
{
    Params().TextOptions()->SetDrawData(false);
    Calculate(kClose);
    ASSERT_TRUE(Samples->CalcOK);
    // The element now ends at 345: the third slot (to 370) and the fourth lie below it.
    Samples->Basic()->SetYWide(145);
    Draw(KLDT_Screen);
    EXPECT_EQ(SymbolBottoms(), (QList<qint32>{310, 340}));
    Draw(KLDT_Printer);
    EXPECT_EQ(SymbolBottoms(), (QList<qint32>{310, 340, 370, 550}));
}

TEST_F(DrawSamplesTest, TableFormRulesEachRow)
{
    Params().SampleDrawType()->SetDrawType(dsmpdt_table);
    Params().TextOptions()->SetDrawData(false);
    Calculate({Sample(1.0, 1.1), Sample(1.1, 1.2)});
    ASSERT_TRUE(Samples->CalcOK);
    // In the table form the inner edge follows from the column's width, 200 - 20 = 180, and not
    // from the symbol's width as in the graphic form. The text loses another 20 on the left, which
    // leaves 160.
    EXPECT_EQ(Samples->InnerRight, 180) << "W - 20";
    EXPECT_EQ(Samples->WideForText(), 160);
    Draw();
    // Second row: slot 310 to 340 (net height 30), the sample's bottom at 320.
    const QStringList expected{
        u"Line 1120,340-1280,340"_s, u"Line 1100,340-1300,340"_s, u"Line 1100,340-1100,320"_s,
        u"Line 1300,340-1300,320"_s, u"Ticks 1100,320 1110,320 1120,340 c0"_s,
        u"Ticks 1280,340 1290,320 1300,320 c0"_s,
    };
    // Six calls for each of the two rows, so the second row starts at index 6. Its sides run from
    // the slot's bottom at 340 to the true depth at 320, and the ticks on both edges join these
    // two heights.
    ASSERT_EQ(Canvas.Calls.size(), 12);
    EXPECT_EQ(Canvas.Calls.mid(6), expected);
    EXPECT_TRUE(SymbolBottoms().isEmpty()) << "no symbols in a table";
}

TEST_F(DrawSamplesTest, RightClickFindsTheSampleBand)
{
    Params().TextOptions()->SetDrawData(false);
    Calculate(kClose);
    ASSERT_TRUE(Samples->CalcOK);
    const struct {
        QPoint At;
        // Numbers start at 1, and -1 means no hit. The point at 400 lies in the gap between 330
        // and 500, and the last one has a matching height but lies left of the column.
        qint32 Number;
    } cases[] = {{{1150, 305}, 1}, {{1150, 315}, 2}, {{1150, 520}, 4}, {{1150, 400}, -1}, {{1000, 305}, -1}};
    for (const auto& c : cases) {
        TKL_RightInfo info;
        Samples->GetRightInfo(Document->Page(), c.At, info);
        EXPECT_EQ(info.RightIParam, c.Number) << c.At.y();
        if (c.Number == 4) {
            // The band comes from the sample's true depths, 3.0 to 3.5 m. The slot in which the
            // symbol is drawn would begin at 520.
            EXPECT_EQ(info.RightRect.Top, 500);
            EXPECT_EQ(info.RightRect.Bottom, 550);
            EXPECT_EQ(info.RightRect.Left, 1100);
            EXPECT_EQ(info.RightRect.Right, 1300);
        }
    }
}

TEST_F(DrawSamplesTest, DefaultMacroFollowsTheObjectAndUserMacroStays)
{
    TKClass_KolvexObject* object = SampleObject();
    const QString expected = object->SAMPLES_CreateDefaultTranslation();
    ASSERT_FALSE(expected.isEmpty());
    // The default has the form of a placeholder between dollar signs, so it is resolved for each
    // sample and not printed literally.
    EXPECT_TRUE(expected.startsWith(u'$') && expected.endsWith(u'$')) << expected.toStdString();
    EXPECT_EQ(Samples->GetDefaultTextMacro(), expected);

    QString hint;
    EXPECT_TRUE(Samples->BuildParameterTree(Params().TextMacro(), 2, nullptr, hint));
    EXPECT_EQ(hint, u"This list contains no values, when the current graphic element is not linked to an object."_s);

    TKClass_SampleTextMacro& macro = *Params().TextMacro();
    macro.SetTextMacro(u"$OLD$"_s);
    Samples->CreateElementPictures();
    // The default text is renewed even when no picture results: the object's table has no rows
    // here, and the call ends with -2.
    EXPECT_EQ(macro.TextMacro(), expected) << "replaced at every calculation";
    EXPECT_EQ(Samples->CalcRes, -2) << "no sample selected";

    macro.SetTextType(dstmt_user);
    macro.SetTextMacro(u"$OLD$ m"_s);
    Samples->CreateElementPictures();
    EXPECT_EQ(macro.TextMacro(), u"$OLD$ m"_s);
}

// The pictures from the object's samples at 1-2 m and 4-6 m: (automatic range, range, angle
// factor in use, depth factor) -> the depths of the pictures, and the labels by the macro.
TEST_F(DrawSamplesTest, PicturesFollowTheRangeTheInclinationAndTheDepthFactor)
{
    TKClass_KolvexObject* object = SampleObject();
    TKClass_Table* table = object->TABLES_TableNeeded(u"SAMPLES"_s);
    // The same field names as the defaults of the source options, so the pictures find the depths
    // without further settings.
    const qint32 top = table->GetFieldDefs()->FindFieldIndex(u"INVZBEG"_s);
    const qint32 bottom = table->GetFieldDefs()->FindFieldIndex(u"INVZEND"_s);
    ASSERT_GE(top, 0);
    ASSERT_GE(bottom, 0);
    AddValues(*table, {{top, u"1"_s}, {bottom, u"2"_s}});
    AddValues(*table, {{top, u"4"_s}, {bottom, u"6"_s}});
    object->SAMPLES_CheckInvIds(u"SAMPLES"_s);
    Params().TextMacro()->SetTextType(dstmt_user);
    Params().TextMacro()->SetTextMacro(u"P"_s);

    TKClass_ScaleParams& scale = *Frame->ScaleParams();
    // Set once for all cases; it takes effect just where UseAngleInGraphic is on, so the cases
    // without it must show unscaled depths.
    scale.AngleFactor = 0.5;
    const struct {
        bool Auto;
        double From, To;
        bool Angle;
        double Factor;
        // In the second case 1 to 2 m is cut to 1.5 to 2 and 4 to 6 m to 4 to 5. In the last one
        // each depth is multiplied by 0.5 and by 2, which gives the table's values again: 6 * 0.5
        // * 2 = 6.
        QList<double> Depths; // top and bottom of each picture
    } cases[] = {
        {true, 0, 0, false, 1, {1, 2, 4, 6}},
        {false, 1.5, 5, false, 1, {1.5, 2, 4, 5}}, // cut to the range
        {false, 3, 10, false, 1, {4, 6}},          // the first lies above the range
        {true, 0, 0, true, 1, {0.5, 1, 2, 3}},
        {true, 0, 0, false, 2, {2, 4, 8, 12}},
        {true, 0, 0, true, 2, {1, 2, 4, 6}}, // both corrections, one after the other
    };
    for (const auto& c : cases) {
        scale.SetAutoRange(c.Auto);
        scale.SetRangeFrom(c.From);
        scale.SetRangeTo(c.To);
        scale.SetUseAngleInGraphic(c.Angle);
        scale.SetFactor(c.Factor);
        Samples->CreateElementPictures();
        ASSERT_EQ(Samples->CalcRes, 0) << c.Auto << " " << c.From;
        QList<double> depths;
        for (qint32 i = 0; i < Samples->PictCount(); ++i)
            depths << Samples->PRBPics->Item(i).HG << Samples->PictLG(i);
        EXPECT_EQ(depths, c.Depths) << c.Auto << " " << c.From << " " << c.Angle << " " << c.Factor;
        // The user's macro has no placeholder, so the label is the text itself whatever the range
        // and the factors are.
        EXPECT_EQ(Samples->GetPRBTxt(0), u"P"_s);
    }

    // A range without samples gives no picture.
    scale.SetAutoRange(false);
    scale.SetRangeFrom(7);
    scale.SetRangeTo(9);
    // The last case left the angle and the factor 2 switched on. Both are reset so that 7 to 9 m
    // is compared with the plain depths, of which the deepest is 6.
    scale.SetUseAngleInGraphic(false);
    scale.SetFactor(1);
    Samples->CreateElementPictures();
    EXPECT_EQ(Samples->CalcRes, -1);
    // The pictures of the last case must be gone as well, or the column would go on showing
    // samples outside the range.
    EXPECT_EQ(Samples->PRBPics, nullptr);
}

TEST_F(DrawSamplesTest, AutomaticWidthGrowsForALongLabelAndNeverShrinks)
{
    Params().SampleDrawType()->SetAutoXWide(true);
    Calculate({Sample(1, 2, 3, u"A rather long label of a sample"_s)});
    ASSERT_TRUE(Samples->CalcOK);
    // The width is changed in the element itself during the calculation, starting from 200. It is
    // kept here for the comparison after the label has been shortened.
    const qint32 grown = Samples->Basic()->XWide();
    EXPECT_GT(grown, 200);
    Samples->PRBPics->Item(0).TheText = u"A"_s;
    Samples->CalcDrawDC();
    EXPECT_EQ(Samples->Basic()->XWide(), grown);
}

} // namespace
} // namespace TK_DrawSamples_test
