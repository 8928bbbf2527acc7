// The standard layer sheet: the form's data against the layout, the settings, the text rules,
// the page drawn into an image, and the paging of layers over blocks and pages on a PDF printer.
#include "projects/KolvexDIN4022.h"
#include "projects/TK_KolvexObject.h"

#include "core/collections/KolvexRegistry.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/Layers_fixture.h"
#include "tests/projects/Pictures_fixture.h"
#include "tests/support/TestPaintDevice.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtPrintSupport/QPrinter>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_DIN4022_test {
namespace {

using TBlock = TKClass_KolvexObject::TDIN4022Block;

// A page of 2100 x 2970 pixels at 254 dpi (one pixel a world unit) that keeps the texts drawn on
// it with the device point of their origin, and draws nothing.
class TTextRecorder : public TKTestPaintDevice {
public:
    // 254 dots per inch are 10 pixels per millimetre, so 2100 x 2970 pixels are a page of 210 x
    // 297 mm.
    TTextRecorder() : TKTestPaintDevice(2100, 2970, 254) {}
    struct TText {
        QPointF At;
        QString Text;
    };
    // Qt declares this method const but wants a non-const engine, which is why FEngine is mutable.
    QPaintEngine* paintEngine() const override { return &FEngine; }
    const QList<TText>& Texts() const { return FEngine.Texts; }
    // The texts whose origin lies in the box, in drawing order, joined by a blank.
    QString TextIn(qreal x1, qreal y1, qreal x2, qreal y2) const
    {
        // The box includes its left and top edge and excludes the right and bottom one. Callers
        // who want the bottom line included pass it plus 1. The test looks at the origin of a
        // text, so a long text counts for the box where it begins, even if it runs out of it.
        QStringList found;
        for (const TText& t : FEngine.Texts)
            if (t.At.x() >= x1 && t.At.x() < x2 && t.At.y() >= y1 && t.At.y() < y2)
                found << t.Text;
        return found.join(u' ');
    }
    // The world rectangle and the device rectangle hold the same numbers, so positions from the
    // form can be compared with recorded points directly.
    static TWO_System World() { return TWO_System(0, 2970, 2100, 0, 0, 2970, 2100, 0, false, FitType::UnFit); }

private:
    class TEngine : public QPaintEngine {
    public:
        // Claiming all features makes QPainter hand over texts and transformations as they are,
        // instead of emulating what an engine lacks.
        TEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            // The state carries a new transformation only when this flag is set. For other
            // changes, such as pen or font, the stored one remains valid.
            if (state.state() & QPaintEngine::DirtyTransform)
                FTransform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // The point arrives in the painter's logical coordinates. Mapping it through the
            // current transformation gives the device point that TextIn compares, also for text
            // drawn under a shifted or rotated painter.
            Texts.append({FTransform.map(p), item.text()});
        }
        Type type() const override { return QPaintEngine::User; }
        QList<TText> Texts;

    private:
        QTransform FTransform;
    };
    mutable TEngine FEngine;
};

// Block 1 of a main layer from 0 to 1 m in font size 8 with 2 depth decimals, its texts recorded.
std::unique_ptr<TTextRecorder> DrawFirstBlock(TKClass_KolvexObject& object, const TKClass_Record& layer,
                                              const TKClass_Table& layers, quint16 language = 0)
{
    // The recorder lives on the heap because dc refers to it until the end of the function.
    // Returning the pointer moves ownership but not the recorder, so its address is still valid
    // when dc is destroyed.
    auto page = std::make_unique<TTextRecorder>();
    TKolvexDC dc(page.get());
    // Both counters start at 0, which means that no samples and no remark lines were placed by an
    // earlier block. Their values after the call are not used here.
    qint32 bisProb = 0;
    qint32 bisBemerk = 0;
    object.DIN4022_DrawLayer(dc, TTextRecorder::World(), layer, *layers.GetTableStructure(), false, 1.0, 0.0, nullptr,
                             language, 1, 8, 2, bisProb, bisBemerk, false);
    return page;
}

TEST(DIN4022Form, GeometryAsTheFormDefinesIt)
{
    using namespace DIN4022;
    EXPECT_EQ(kFrameRect.X1, 300);
    EXPECT_EQ(kFrameRect.Y1, 150);
    EXPECT_EQ(kFrameRect.X2, 2000);
    EXPECT_EQ(kFrameRect.Y2, 2800);
    // Block separators at 550 + 375·i, i = 1 to 5.
    for (int i = 1; i <= 5; ++i) {
        // The search goes through all lines, so the check does not depend on the order of
        // kFrameLines.
        const bool found = std::any_of(kFrameLines.begin(), kFrameLines.end(), [i](const TLine& l) {
            return l.X1 == 300 && l.X2 == 2000 && l.Y1 == 550 + 375 * i && l.Y2 == l.Y1;
        });
        EXPECT_TRUE(found) << i;
    }
    // Level 3 lies at 831 in the form's heading, and each block adds 375: for block 2 that is 831
    // + 2·375 = 1581, or 281 below the block's top at 1300.
    EXPECT_EQ(LevelY(3, 2), 831 + 750);
    EXPECT_EQ(kFieldLabels[0].X, 435);
    EXPECT_EQ(kFieldLabels[0].Y, 560);
    EXPECT_STREQ(kFieldLabels[8].Text, "i)");
    EXPECT_EQ(kFieldLabels[8].X, 1270);
    EXPECT_EQ(kFieldLabels[8].Y, 841);
    EXPECT_EQ(kPageTexts[0].MessageID, 9017);
    EXPECT_EQ(kPageTexts[0].X, 1175);
    EXPECT_EQ(kPageTexts[0].Y, 190);
    EXPECT_EQ(kPageTexts[0].Style, pts_Title);
    EXPECT_EQ(kPageTexts[1].MessageID, 9018);
    EXPECT_EQ(kPageTexts[1].Y, 270);
    // The messages count the texts from 1 and the array from 0, so text 17 is index 16 and text
    // 18, the first centred one, is index 17.
    EXPECT_EQ(kPageTexts[16].Style, pts_Left) << "texts 3 to 17 left-aligned";
    EXPECT_EQ(kPageTexts[17].Style, pts_Centred) << "texts 18 to 36 centred";
    EXPECT_EQ(kPageTexts[35].MessageID, 9053);
    EXPECT_EQ(kPageTexts[35].Y, 810);
    EXPECT_EQ(kRows[row_I].XFrom, 1305);
    EXPECT_EQ(kRows[row_Remarks].XFrom, 1415);
    EXPECT_EQ(kColumnNumberX[5], 1930);
    // Macros by table kind.
    EXPECT_STREQ(MacrosOfTable(u"SNHYSV1"_s).A, "$PETVERB$");
    EXPECT_STREQ(MacrosOfTable(u"snhysv1"_s).C, "");
    EXPECT_STREQ(MacrosOfTable(u"S3SCHDAT"_s).A, "$SART[ ]$$PETRO$");
    EXPECT_STREQ(MacrosOfTable(u"PMVSCHS3"_s).Remarks, "$INTNOTIZ$");
    EXPECT_STREQ(MacrosOfTable(u"LAYERS"_s).F, "$GENESE@K$");
    EXPECT_STREQ(MacrosOfTable(u"LAYERS"_s).I, "$%KALK@R$");
}

TEST(DIN4022Form, TextRules)
{
    using namespace DIN4022;
    const QString message = u"Während der Konvertierung nach SEP3 wurden die folgenden Meldungen erstellt"_s;
    // The line of equals signs is exactly as long as the message. A line like it ends the remark,
    // while the five signs inside "short ===== row" leave that text untouched.
    const QString rule(message.size(), u'=');
    // The message is found although its case differs, and the text is cut from there on, "Fehler"
    // included. What stands before it stays, with its line break, and "#" becomes "Ø".
    EXPECT_EQ(CleanRemark(u"Rohr # 50 mm\nWÄHREND der konvertierung nach sep3 wurden die folgenden meldungen erstellt\n"
                          u"Fehler"_s,
                          message),
              u"Rohr Ø 50 mm\n"_s);
    EXPECT_EQ(CleanRemark(u"Bohrung\n"_s + rule + u"\nrest"_s, message), u"Bohrung\n"_s);
    EXPECT_EQ(CleanRemark(u"short ===== row"_s, message), u"short ===== row"_s);
    // The argument is the number of depth decimals and ends up in both "@.2" formats. The
    // backslashes stand for line breaks, which SubLayerColumnAndPageTexts follows through to the
    // finished text.
    EXPECT_EQ(SubLayerMacro(2), u"Unter-\\schicht\\$[\\von\\]DEPTHFROM@.2$$[\\bis\\]DEPTHTO@.2$"_s);
    // A row has a fixed height, so the number of lines depends on the font: three at size 6, two
    // at size 8.
    EXPECT_EQ(RowLineLimit(6), 3);
    EXPECT_EQ(RowLineLimit(8), 2);
    EXPECT_EQ(SEP3GroundWaterText(1), u"Grundwasser angetroffen bei "_s);
    EXPECT_EQ(SEP3GroundWaterText(7), u"versickert bei "_s);
    // An event number without a text gives an empty string.
    EXPECT_TRUE(SEP3GroundWaterText(5).isEmpty());
    // Block 5 is the last of a page, so the next one is block 1 of the following page. Otherwise
    // the page stays and the block number goes up by one.
    EXPECT_EQ(NextBlock({1, 5}).Page, 2);
    EXPECT_EQ(NextBlock({1, 5}).Block, 1);
    EXPECT_EQ(NextBlock({2, 3}).Block, 4);
}

// Sets up an object with a layer and a sample table and a printer that writes a PDF into a
// temporary folder. Settings, printer list, cancel flag and number format are global, so SetUp and
// TearDown have to bring them back to a known state.
class DIN4022Test : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        // The settings are stored outside the test object and would survive it. Erasing the
        // section before and after each test makes every test start from the defaults.
        EraseSystemRegistrySection(QString(), u"DIN4022"_s);
        Object = NewTestObject();
        TKClass_TableStructure* structure = Object->TABLES_FindStructure(u"LAYERS"_s);
        // Without this option the table does not count as a standard sheet and nothing is printed,
        // see TablesThatAreNoStandardSheetPrintNothing.
        structure->Description()->SetOptionBit(TKClass_TableDescription::OptPrintDIN4022, true);
        Layers = Object->TABLES_TableNeeded(u"LAYERS"_s);
        Samples = Object->TABLES_TableNeeded(u"SAMPLES"_s);
        Printer.SetDeviceName(QStringLiteral("PDF"));
        Printer.SetPageParams(2100, 2970);
        Printer.SetFileName(Dir.filePath(u"sheet.pdf"_s));
    }
    void TearDown() override
    {
        KolvexInteraction().SetActionCancelled(false);
        // The list is a member of this fixture. Taking it out here keeps the global pointer from
        // outliving it.
        SetKolvexPrinterList(nullptr);
        EraseSystemRegistrySection(QString(), u"DIN4022"_s);
        ResetFormatSettings();
        // The object is released before the base class takes its own setup down. Layers and
        // Samples are plain pointers into it and must not be used after this.
        Object.reset();
        LayersFixture::TearDown();
    }
    class TList : public IKolvexPrinterList {
    public:
        QStringList PrinterNames() const override { return {u"PDF"_s}; }
    };
    // Layers of the depths, each with Samples[i] samples.
    void AddLayers(const QList<int>& samples)
    {
        int n = 0;
        // Layer i ends at depth i + 1 and thus reaches from i to i + 1. Sample k lies at i +
        // 0.01·(k + 1): the 25 samples of the first layer run from 0.01 to 0.25. Up to 99 samples
        // stay above the layer's bottom.
        for (qsizetype i = 0; i < samples.size(); ++i) {
            AddDepth(*Layers, QString::number(i + 1));
            for (int k = 0; k < samples[i]; ++k) {
                const QString depth = QString::number(i + 0.01 * (k + 1), 'f', 2);
                ++n;
                // n runs on over all layers, so every sample gets a number of its own, padded to
                // three digits: PRB001, PRB002 and so on.
                AddInterval(*Samples, u"AB1234000701PRB%1"_s.arg(n, 3, 10, QChar(u'0')), depth, depth,
                            u"P%1"_s.arg(n), u"G"_s);
            }
        }
    }
    // Prints the layer table as one document. A value of 0 for the last page means no upper limit.
    // The result lists the blocks in layout order, and Pages is read while the document is still
    // open.
    QList<TBlock> Print(qint32 from, qint32 to, qint32 copies = 1)
    {
        QList<TBlock> blocks;
        Printer.BeginDoc();
        Object->DIN4022_Print(u"LAYERS"_s, Printer, from, to, copies, &blocks);
        Pages = Printer.PageCount();
        Printer.EndDoc();
        return blocks;
    }
    // With a page range the list also holds blocks that were laid out but lie before the first
    // page. This keeps those that reached the paper.
    static QList<TBlock> Printed(const QList<TBlock>& blocks)
    {
        QList<TBlock> result;
        for (const TBlock& b : blocks)
            if (b.Printed)
                result.append(b);
        return result;
    }

    TList List{};
    // Members are initialised in the order of their declaration, so the list is installed before
    // Printer is constructed. Moving this member below Printer would change that.
    bool ListInstalled = [this] {
        SetKolvexPrinterList(&List);
        return true;
    }();
    // Declared before Printer and therefore destroyed after it: the folder is removed once the
    // printer that writes into it is gone.
    QTemporaryDir Dir;
    TKolvexPrinter Printer;
    TKOwned<TKClass_KolvexObject> Object;
    TKClass_Table* Layers = nullptr;
    TKClass_Table* Samples = nullptr;
    qint32 Pages = 0;
};

TEST_F(DIN4022Test, SettingsDefaultsAndLimits)
{
    DIN4022::TSettings settings = DIN4022::ReadSettings();
    EXPECT_EQ(settings.FontSize, 8);
    EXPECT_EQ(settings.DepthDecimals, 2);
    EXPECT_TRUE(settings.DrawComments);
    EXPECT_FALSE(settings.DrawLevelText);
    EXPECT_EQ(settings.ProjectText, u"Projekt: $Projekt$"_s);
    EXPECT_EQ(settings.LocationText, u"Bohrung: $Longname$"_s);
    // The next values lie outside what the settings accept. They read back as 8 and 2, so a bad
    // entry cannot bring an odd font size or number of decimals onto the sheet; 6 is accepted
    // further down.
    WriteSystemRegistryInteger(QString(), u"DIN4022"_s, u"FontSize"_s, 9);
    WriteSystemRegistryInteger(QString(), u"DIN4022"_s, u"DepthDecimals"_s, 7);
    WriteSystemRegistryInteger(QString(), u"DIN4022"_s, u"DrawComments"_s, 5);
    WriteSystemRegistryInteger(QString(), u"DIN4022"_s, u"DrawLevelText"_s, 1);
    settings = DIN4022::ReadSettings();
    EXPECT_EQ(settings.FontSize, 8);
    EXPECT_EQ(settings.DepthDecimals, 2);
    EXPECT_TRUE(settings.DrawComments) << "anything but 0 and 1 reads as the default";
    EXPECT_TRUE(settings.DrawLevelText);
    WriteSystemRegistryInteger(QString(), u"DIN4022"_s, u"FontSize"_s, 6);
    EXPECT_EQ(DIN4022::ReadSettings().FontSize, 6);
}

TEST_F(DIN4022Test, PageFrameDrawnThroughTheWorldSystem)
{
    // A quarter-scale page: 0.25 pixels per world unit.
    QImage image(525, 743, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The inner scope ends the drawing before the pixels are read. The image must not be
        // examined while dc may still be painting on it.
        TKolvexDC dc(&image);
        const TWO_System world(0, 2970, 2100, 0, 0, 742, 525, 0, false, FitType::UnFit);
        Object->DIN4022_DrawPage(dc, world, 1, nullptr);
    }
    // The limit of 128 leaves room for smoothed edges, so a line counts as dark even if it is not
    // pure black.
    const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    // The frame: left edge at x 300 (75), top at y 150 (37.5), block separators at 925 .. 2425.
    EXPECT_TRUE(dark(75, 400));
    EXPECT_TRUE(dark(500, 400));   // right edge x 2000
    EXPECT_FALSE(dark(60, 400));
    for (int y : {925, 1300, 1675, 2050, 2425}) {
        // 925 / 4 is 231.25 and rounds to pixel row 231. Since the drawing may round the other
        // way, the rows next to it count too. The row 6 pixels lower, 24 world units, must be
        // white, which tells a line from a filled area.
        const int py = int(y / 4.0 + 0.5);
        EXPECT_TRUE(dark(90, py) || dark(90, py - 1) || dark(90, py + 1)) << y;
        EXPECT_FALSE(dark(90, py + 6)) << y;
    }
    // x 420 from 500 down; x 650 only in the header.
    EXPECT_TRUE(dark(105, 600) || dark(104, 600));
    // 650 / 4 is 162.5, hence the two candidate columns. Row 600 is world y 2400 among the blocks,
    // row 60 is y 240 in the header.
    EXPECT_FALSE(dark(162, 600) || dark(163, 600));
    EXPECT_TRUE(dark(162, 60) || dark(163, 60));
    // The empty blocks 1 to 5 carry no inner lines until a layer or the end draws them.
    EXPECT_FALSE(dark(200, int((644 + 375) / 4.0)));
}

TEST_F(DIN4022Test, EmptyTablePrintsOneFormPage)
{
    // With no layers the loop over records has nothing to place, yet the page is still completed:
    // all five blocks are drawn with layer -1, the mark for a block without a layer.
    const QList<TBlock> blocks = Print(1, 0);
    EXPECT_EQ(Pages, 1);
    ASSERT_EQ(blocks.size(), 5);
    for (int b = 0; b < 5; ++b) {
        EXPECT_EQ(blocks[b].Layer, -1);
        EXPECT_EQ(blocks[b].Block, b + 1);
        EXPECT_TRUE(blocks[b].Printed);
    }
}

TEST_F(DIN4022Test, LayersOverflowBySamplesAndPages)
{
    // 25 samples: 10, 10 and 5 in three blocks; then 3 layers, the sixth block on a new page.
    AddLayers({25, 0, 0, 0});
    const QList<TBlock> blocks = Print(1, 0);
    // Each entry gives the layer counted from 0, the page, the block and whether it was printed.
    // The fourth layer opens page 2, and blocks 2 to 5 of that page are filled up with -1.
    const QList<TBlock> expected = {
        {0, 1, 1, true}, {0, 1, 2, true}, {0, 1, 3, true}, {1, 1, 4, true},
        {2, 1, 5, true}, {3, 2, 1, true}, {-1, 2, 2, true}, {-1, 2, 3, true},
        {-1, 2, 4, true}, {-1, 2, 5, true},
    };
    EXPECT_EQ(blocks, expected);
    EXPECT_EQ(Pages, 2);
}

TEST_F(DIN4022Test, PageRangeLaysOutFromTheFirstLayer)
{
    // One block per layer: page 2 starts with the sixth layer.
    AddLayers({0, 0, 0, 0, 0, 0, 0});
    QList<TBlock> printed = Printed(Print(2, 2));
    ASSERT_FALSE(printed.isEmpty());
    // Layers 0 to 4 fill page 1, so layer 5 is the first on page 2. Layers 5 and 6 and three empty
    // blocks make the five printed ones.
    EXPECT_EQ(printed.first(), (TBlock{5, 2, 1, true}));
    EXPECT_EQ(printed.size(), 5);
    EXPECT_EQ(Pages, 1);

    // The first layer takes two blocks: page 2 begins with the fifth layer, numbered 2.
    for (TKClass_Table* table : {Layers, Samples})
        while (table->GetRecordCount() > 0)
            table->DeleteRecord(0);
    // 12 samples need two blocks at 10 per block, so the first layer takes blocks 1 and 2 and
    // layers 1 to 3 take the rest of page 1. A start page can therefore not be computed from the
    // layer number; the earlier layers have to be laid out.
    AddLayers({12, 0, 0, 0, 0, 0, 0});
    printed = Printed(Print(2, 2));
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.first(), (TBlock{4, 2, 1, true}));
    EXPECT_EQ(printed.last().Page, 2);
    EXPECT_EQ(Pages, 1);
    // Without an end the rest follows.
    printed = Printed(Print(1, 0));
    // The first layer takes two blocks and the other six one each, which makes 8; two empty blocks
    // complete the second page.
    EXPECT_EQ(printed.size(), 10);
    EXPECT_EQ(Pages, 2);
}

TEST_F(DIN4022Test, CopiesAndCancel)
{
    AddLayers({0, 0, 0, 0, 0, 0});
    QList<TBlock> blocks = Print(1, 0, 2);
    // Six layers need two pages, and two copies make four. Empty blocks are part of every copy, so
    // 4 pages of 5 blocks give 20 entries.
    EXPECT_EQ(Pages, 4);
    EXPECT_EQ(Printed(blocks).size(), 20);
    // The flag is global and stays set until TearDown clears it. Printing looks at it before the
    // first page, so not even an empty form comes out.
    KolvexInteraction().SetActionCancelled(true);
    blocks = Print(1, 0);
    EXPECT_TRUE(blocks.isEmpty()) << "no page after the cancel";
}

TEST_F(DIN4022Test, TablesThatAreNoStandardSheetPrintNothing)
{
    Object->TABLES_FindStructure(u"LAYERS"_s)->Description()->SetOptionBit(TKClass_TableDescription::OptPrintDIN4022,
                                                                             false);
    AddLayers({0});
    EXPECT_TRUE(Print(1, 0).isEmpty());
}


TEST_F(DIN4022Test, SubLayerColumnAndPageTexts)
{
    TKOwned<TKClass_KolvexObject> layered = NewLayerObject();
    TKClass_Table* numbered = layered->TABLES_TableNeeded(u"NUMB"_s);
    AddNumbered(*numbered, u"1"_s, u"0"_s, u"0"_s, u"1.50"_s);
    const TKClass_Record* sub = AddNumbered(*numbered, u"1"_s, u"1"_s, u"1.20"_s, u"1.50"_s);
    // The option turns the macro's line breaks into character 13, at which the check below splits
    // the text.
    const QString column = layered->TRANSLATE_RecordData(DIN4022::SubLayerMacro(2), sub,
                                                         numbered->GetTableStructure(),
                                                         TSVO_TransOpts(to_UseChar13), 0);
    // The empty entry comes from two breaks in a row: one ends "schicht", the other opens the
    // bracket before "von". Both depths keep two decimals.
    EXPECT_EQ(column.split(QChar(13)),
              (QStringList{u"Unter-"_s, u"schicht"_s, QString(), u"von"_s, u"1.20"_s, u"bis"_s, u"1.50"_s}))
        << column.toStdString();

    // The title and the page number are drawn where the form puts them.
    QImage image(525, 743, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        TKolvexDC dc(&image);
        const TWO_System world(0, 2970, 2100, 0, 0, 742, 525, 0, false, FitType::UnFit);
        Object->DIN4022_DrawPage(dc, world, 3, nullptr);
    }
    // Counts dark pixels in a box given in world units; dividing by 4 leads to the quarter-scale
    // image. Letter shapes depend on the installed fonts, so the checks ask for some ink or none
    // and not for an exact picture.
    const auto inkIn = [&image](int x1, int y1, int x2, int y2) {
        int ink = 0;
        for (int y = y1 / 4; y <= y2 / 4; ++y)
            for (int x = x1 / 4; x <= x2 / 4; ++x)
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    EXPECT_GT(inkIn(900, 190, 1450, 250), 20) << "title centred at (1175, 190)";
    EXPECT_EQ(inkIn(660, 160, 880, 250), 0) << "nothing left of the title";
    EXPECT_GT(inkIn(1720, 290, 1900, 330), 5) << "Seite: 3";
    EXPECT_GT(inkIn(425, 560, 460, 590), 0) << "label a)";
}


TEST_F(DIN4022Test, LongRemarkContinuesInTheNextBlock)
{
    // A fresh object whose layer table has the remark field from the start.
    Object = NewTestObject();
    // This is a new object, so the option from SetUp is missing on it and has to be set again.
    TKClass_TableStructure* structure = Object->TABLES_FindStructure(u"LAYERS"_s);
    structure->Description()->SetOptionBit(TKClass_TableDescription::OptPrintDIN4022, true);
    structure->FieldDefs()->AddField(u"BEMERK"_s, u"C"_s, 250, 0, quint16(structure->FieldDefs()->Count() + 1), 0,
                                     u"bemerk"_s);
    // The pointers from SetUp belong to the object just replaced, and AddDepth and Print need the
    // new tables. Fetching them after AddField gives the table its remark field from the start.
    Layers = Object->TABLES_TableNeeded(u"LAYERS"_s);
    Samples = Object->TABLES_TableNeeded(u"SAMPLES"_s);
    const qint32 remarkField = structure->FieldDefs()->FindFieldIndex(u"BEMERK"_s);
    ASSERT_GE(remarkField, 0);
    QStringList lines;
    for (int i = 1; i <= 15; ++i)
        lines << u"Zeile %1"_s.arg(i);
    AddDepth(*Layers, u"1"_s, {{remarkField, lines.join(u'\\')}});
    AddDepth(*Layers, u"2"_s, {{remarkField, u"kurz"_s}});
    const QList<TBlock> blocks = Print(1, 0);
    const QList<TBlock> expected = {{0, 1, 1, true}, {0, 1, 2, true}, {1, 1, 3, true}, {-1, 1, 4, true},
                                    {-1, 1, 5, true}};
    // The 15 lines of the first layer need two blocks, so the short second layer moves to block 3.
    // With remarks switched off below, it moves up to block 2.
    EXPECT_EQ(blocks, expected) << "10 lines, then the other 5";
    // Without remarks from the record each layer takes one block.
    WriteSystemRegistryInteger(QString(), u"DIN4022"_s, u"DrawComments"_s, 0);
    EXPECT_EQ(Print(1, 0).size(), 5);
    EXPECT_EQ(Print(1, 0).first(), (TBlock{0, 1, 1, true}));
    EXPECT_EQ(Print(1, 0)[1], (TBlock{1, 1, 2, true}));
}


// The drilling time in the header: both dates, the start only, else the date of editing.
TEST_F(DIN4022Test, DrillingTimeVariantsOfTheHeader)
{
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(
        u"TESTDIN"_s, {u"BOHRZ_VON"_s, u"BOHRZ_BIS"_s, u"BEARB_DAT"_s}, {{u"SCHICHT"_s, 2, {u"SOIL"_s}}});
    // Draws the whole page again on each call, because the fields of the object change between the
    // checks.
    const auto inkOf = [&object](int x1, int y1, int x2, int y2) {
        QImage image(525, 743, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            TKolvexDC dc(&image);
            const TWO_System world(0, 2970, 2100, 0, 0, 742, 525, 0, false, FitType::UnFit);
            object->DIN4022_DrawPage(dc, world, 1, nullptr);
        }
        int ink = 0;
        for (int y = y1 / 4; y <= y2 / 4; ++y)
            for (int x = x1 / 4; x <= x2 / 4; ++x)
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    const auto set = [&object](const QString& field, const QString& value) {
        object->GENDATA_SetFieldContent(field, value, true, false);
    };
    // Neither date: no date line.
    EXPECT_EQ(inkOf(1720, 370, 1990, 390), 0);
    EXPECT_EQ(inkOf(1720, 410, 1990, 470), 0);
    set(u"BEARB_DAT"_s, u"01.02.2020"_s);
    EXPECT_GT(inkOf(1720, 370, 1990, 390), 0) << "Datum: and the date of editing";
    set(u"BOHRZ_VON"_s, u"03.04.2021"_s);
    EXPECT_GT(inkOf(1720, 370, 1990, 390), 0);
    EXPECT_EQ(inkOf(1720, 410, 1990, 470), 0) << "the start alone: one line";
    set(u"BOHRZ_BIS"_s, u"05.04.2021"_s);
    // With both dates the time takes two more lines below the first, at about y 410 and y 450,
    // with the labels at x 1720 and the dates from x 1800.
    EXPECT_GT(inkOf(1720, 410, 1790, 430), 0) << "von:";
    EXPECT_GT(inkOf(1720, 450, 1790, 470), 0) << "bis:";
    EXPECT_GT(inkOf(1800, 410, 1990, 430), 0) << "the start at x 1800";
}


// A field the object type lacks has no value: its macro never shows as a date.
TEST_F(DIN4022Test, DrillingTimeFieldsTheTypeLacksGiveNoDate)
{
    // Each case builds an object type with different fields, as what matters is whether the field
    // exists at all and not just whether it is empty. An end date alone prints nothing, while a
    // start alone is shown after "Datum:".
    const struct {
        const char* Name;
        QStringList Fields;
        QList<QPair<QString, QString>> Values;
        QString Shown;
    } cases[] = {
        {"none of the fields", {u"PROJEKT"_s}, {}, QString()},
        {"only the date of editing", {u"BEARB_DAT"_s}, {{u"BEARB_DAT"_s, u"01.02.2020"_s}}, u"Datum: 01.02.2020"_s},
        {"only the start", {u"BOHRZ_VON"_s}, {{u"BOHRZ_VON"_s, u"03.04.2021"_s}}, u"Datum: 03.04.2021"_s},
        {"only the end", {u"BOHRZ_BIS"_s}, {{u"BOHRZ_BIS"_s, u"05.04.2021"_s}}, QString()},
    };
    for (const auto& c : cases) {
        TKOwned<TKClass_KolvexObject> object =
            NewCustomerObject(u"TESTDIN"_s, c.Fields, {{u"SCHICHT"_s, 2, {u"SOIL"_s}}});
        for (const auto& [field, value] : c.Values)
            object->GENDATA_SetFieldContent(field, value, true, false);
        TTextRecorder page;
        {
            TKolvexDC dc(&page);
            object->DIN4022_DrawPage(dc, TTextRecorder::World(), 1, nullptr);
        }
        EXPECT_EQ(page.TextIn(1720, 365, 2000, 500), c.Shown) << c.Name;
    }
}

// Each row takes the macro of its table kind: kind 1 for most tables, kind 2 "SNHYSV1", kind 3
// the SEP3 tables; every table holds all the fields, so a wrong macro shows.
TEST_F(DIN4022Test, RowMacrosByTableKind)
{
    const QStringList fields{u"PETRO"_s,  u"PETVERB"_s, u"SART"_s,    u"ERGBEM"_s,  u"BESCHBG"_s,
                             u"BESCHBV"_s, u"FARBE"_s,  u"FARBVERB"_s, u"GENESE"_s, u"GENESE1"_s,
                             u"STRAT"_s,  u"GRUPPE"_s,  u"BEMERK"_s,  u"INTNOTIZ"_s};
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(
        u"TESTDIN"_s, {}, {{u"SCHICHT"_s, 2, fields}, {u"SNHYSV1"_s, 2, fields}, {u"S3SCHDAT"_s, 2, fields}});
    // Every field holds a different word, so a text found in a row tells which field its macro
    // read. ERGBEM is left out here because each call of rowsOf sets it.
    const QList<QPair<QString, QString>> values{
        {u"PETRO"_s, u"Sand"_s},      {u"PETVERB"_s, u"Kies"_s},     {u"SART"_s, u"Kern"_s},
        {u"BESCHBG"_s, u"feucht"_s},  {u"BESCHBV"_s, u"leicht"_s},   {u"FARBE"_s, u"braun"_s},
        {u"FARBVERB"_s, u"grau"_s},   {u"GENESE"_s, u"fluviatil"_s}, {u"GENESE1"_s, u"marin"_s},
        {u"STRAT"_s, u"Holozän"_s},   {u"GRUPPE"_s, u"SE"_s},
        {u"BEMERK"_s, u"Notiz"_s},    {u"INTNOTIZ"_s, u"intern"_s}};
    // Row i) names an object variable; without one its macro stands as written.
    using namespace DIN4022;
    const auto rows = [](const QStringList& list) { return list.join(u" | "_s).toStdString(); };
    // The texts of each row of block 1 (row_Depth holds column 1).
    const auto rowsOf = [&object, &values](const QString& table, const QString& ergbem) {
        TKClass_Table* layers = object->TABLES_TableNeeded(table);
        const TKClass_FieldDefs* defs = layers->GetFieldDefs();
        QList<QPair<qint32, QString>> indexed;
        for (const auto& [name, value] : values)
            indexed.append({defs->FindFieldIndex(name), value});
        indexed.append({defs->FindFieldIndex(u"ERGBEM"_s), ergbem});
        // The tables keep their records between calls, and SCHICHT is filled twice. That does no
        // harm, as the new record is handed to DrawFirstBlock directly.
        const TKClass_Record* layer = AddDepth(*layers, u"1"_s, indexed);
        const std::unique_ptr<TTextRecorder> drawn = DrawFirstBlock(*object, *layer, *layers);
        const TTextRecorder& page = *drawn;
        QStringList rows;
        // The loop variable has to be a reference: the comparisons below go by address, and a copy
        // would match no element of kRows.
        for (const TRow& row : kRows) {
            const qint32 top = LevelY(row.Level, 1);
            // The remarks run down to the top of the next block, while the other rows end at their
            // own bottom line. The depth stands above its level, so its box reaches from the
            // block's top down to that level.
            const qint32 bottom = &row == &kRows[row_Remarks] ? LevelY(0, 2) : top + kRowBottom;
            if (&row == &kRows[row_Depth])
                rows << page.TextIn(250, LevelY(0, 1), row.XTo, top + 1);   // bottom-aligned at level 2
            else
                rows << page.TextIn(row.XFrom, top, row.XTo, bottom + 1);
        }
        return rows.join(u" | "_s).toStdString();
    };
    //                 depth   a)             b)         c)        d)        e)       f)           g)        h)    i)    remarks
    EXPECT_EQ(rowsOf(u"SCHICHT"_s, QString()),
              rows(QStringList{u"1.00"_s, u"Sand"_s, QString(), u"feucht"_s, u"leicht"_s, u"braun"_s, u"fluviatil"_s,
                           u"Holozän"_s, u"SE"_s, u"$%KALK@R$"_s, u"Notiz"_s}));
    // Kind 2 reads the fields PETVERB, FARBVERB and GENESE1 for rows a), e) and f) and leaves c),
    // d), h), i) and the remarks blank, although the table has values for them.
    EXPECT_EQ(rowsOf(u"SNHYSV1"_s, QString()),
              rows(QStringList{u"1.00"_s, u"Kies"_s, QString(), QString(), QString(), u"grau"_s, u"marin"_s,
                           u"Holozän"_s, QString(), QString(), QString()}));
    // Row a) joins two fields here: the blank in "$SART[ ]$" separates "Kern" from "Sand". Row f)
    // stays empty and the remark comes from INTNOTIZ.
    EXPECT_EQ(rowsOf(u"S3SCHDAT"_s, QString()),
              rows(QStringList{u"1.00"_s, u"Kern Sand"_s, QString(), u"feucht"_s, u"leicht"_s, u"braun"_s, QString(),
                           u"Holozän"_s, u"SE"_s, u"$%KALK@R$"_s, u"intern"_s}));
    // "ERGBEM" fills row b), every "\" a line break.
    EXPECT_EQ(rowsOf(u"SCHICHT"_s, u"mit Steinen\\locker"_s),
              rows(QStringList{u"1.00"_s, u"Sand"_s, u"mit Steinen locker"_s, u"feucht"_s, u"leicht"_s, u"braun"_s,
                               u"fluviatil"_s, u"Holozän"_s, u"SE"_s, u"$%KALK@R$"_s, u"Notiz"_s}));
}

// A row a) too long for its two lines goes on in row b) while "ERGBEM" is empty.
TEST_F(DIN4022Test, RowAContinuesInRowB)
{
    TKOwned<TKClass_KolvexObject> object =
        NewCustomerObject(u"TESTDIN"_s, {}, {{u"SCHICHT"_s, 2, {u"PETRO"_s, u"ERGBEM"_s}}});
    TKClass_Table* layers = object->TABLES_TableNeeded(u"SCHICHT"_s);
    QStringList words;
    for (int i = 1; i <= 40; ++i)
        words << u"Wort%1"_s.arg(i);
    const qint32 petro = layers->GetFieldDefs()->FindFieldIndex(u"PETRO"_s);
    // The 40 words and their blanks come to 270 characters and are cut to 250, which is still more
    // than the two lines of row a) can take.
    const QString petroText = words.join(u' ').left(250);
    const TKClass_Record* layer = AddDepth(*layers, u"1"_s, {{petro, petroText}});
    const std::unique_ptr<TTextRecorder> drawn = DrawFirstBlock(*object, *layer, *layers);
    const TTextRecorder& page = *drawn;
    using namespace DIN4022;
    const QString rowA = page.TextIn(470, LevelY(0, 1), 1400, LevelY(0, 1) + kRowBottom + 1);
    const QString rowB = page.TextIn(470, LevelY(1, 1), 1400, LevelY(1, 1) + kRowBottom + 1);
    ASSERT_FALSE(rowB.isEmpty()) << rowA.toStdString();
    // The two rows joined by a blank must match the start of the text, so the break falls between
    // words and no word is lost or doubled. The comparison covers the start alone because the text
    // may go on beyond row b).
    EXPECT_TRUE(petroText.startsWith(rowA + u' ' + rowB)) << rowA.toStdString() << " | " << rowB.toStdString();
    EXPECT_FALSE(rowA.isEmpty());
}

// The header: project and borehole lines, the page text with "Anlage:" (two lines at most), the
// dates, and the level text with the user's decimal separator and its thin line at x 1400.
TEST_F(DIN4022Test, HeaderVariants)
{
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(
        u"TESTDIN"_s, {u"PROJEKT"_s, u"LONGNAME"_s, u"BOHRZ_VON"_s, u"BOHRZ_BIS"_s, u"ZCOORDB:N"_s},
        {{u"SCHICHT"_s, 2, {u"PETRO"_s}}});
    object->GENDATA_SetFieldContent(u"PROJEKT"_s, u"Deich Nord"_s, true, false);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B 7"_s, true, false);
    object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"12.5"_s, true, false);
    // Each call draws a new page, and the settings written in between take effect on the next one.
    // That is why the test can change the registry without building a new object.
    const auto header = [&object] {
        auto page = std::make_unique<TTextRecorder>();
        TKolvexDC dc(page.get());
        object->DIN4022_DrawPage(dc, TTextRecorder::World(), 4, nullptr);
        return page;
    };
    {
        const auto page = header();
        EXPECT_EQ(page->TextIn(320, 365, 1400, 420), u"Projekt: Deich Nord"_s);
        EXPECT_EQ(page->TextIn(320, 430, 1400, 500), u"Bohrung: B 7"_s);
        EXPECT_EQ(page->TextIn(1720, 290, 2000, 340), u"Seite: 4"_s);
        EXPECT_TRUE(page->TextIn(1720, 150, 2000, 290).isEmpty()) << "no page text by default";
        EXPECT_TRUE(page->TextIn(1400, 420, 1700, 500).isEmpty()) << "no level text by default";
    }
    WriteSystemRegistryInteger(QString(), u"DIN4022"_s, u"DrawPageText"_s, 1);
    WriteSystemRegistryString(QString(), u"DIN4022"_s, u"PageText"_s, u"Anlage 3\\Blatt 1\\Blatt 2"_s);
    WriteSystemRegistryInteger(QString(), u"DIN4022"_s, u"DrawLevelText"_s, 1);
    WriteSystemRegistryString(QString(), u"DIN4022"_s, u"LevelText"_s, u"Ansatzpunkt"_s);
    // Two macros in one line, written in mixed case, find the fields PROJEKT and LONGNAME.
    WriteSystemRegistryString(QString(), u"DIN4022"_s, u"ProjectText"_s, u"$Projekt$ ($Longname$)"_s);
    TFormatSettings german = FormatSettings();
    german.DecimalSeparator = u',';
    InstallFormatSettings(german);
    object->GENDATA_SetFieldContent(u"BOHRZ_VON"_s, u"03.04.2021"_s, true, false);
    object->GENDATA_SetFieldContent(u"BOHRZ_BIS"_s, u"05.04.2021"_s, true, false);
    const auto page = header();
    EXPECT_EQ(page->TextIn(1720, 170, 2000, 210), u"Anlage:"_s);
    EXPECT_EQ(page->TextIn(1720, 210, 2000, 290), u"Anlage 3 Blatt 1"_s) << "two lines at most";
    EXPECT_EQ(page->TextIn(320, 365, 1400, 420), u"Deich Nord (B 7)"_s);
    // The stored "12.5" is shown with two decimals, the user's comma and the unit: "12,50m".
    EXPECT_EQ(page->TextIn(1400, 435, 1700, 500), u"Ansatzpunkt 12,50m"_s);
    EXPECT_EQ(page->TextIn(1720, 365, 1800, 500), u"Bohrzeit: von: bis:"_s);
    EXPECT_EQ(page->TextIn(1800, 405, 2000, 500), u"03.04.2021 05.04.2021"_s);

    // The thin line at x 1400 between y 410 and 500 comes with the level text.
    const auto lineAt1400 = [this] {
        QImage image(525, 743, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            TKolvexDC dc(&image);
            const TWO_System world(0, 2970, 2100, 0, 0, 742, 525, 0, false, FitType::UnFit);
            Object->DIN4022_DrawPage(dc, world, 1, nullptr);
        }
        // 1400 / 4 is column 350, with 349 allowed for rounding, and row 115 is world y 460, about
        // the middle of the line.
        return qGray(image.pixel(350, 115)) < 128 || qGray(image.pixel(349, 115)) < 128;
    };
    EXPECT_TRUE(lineAt1400());
    WriteSystemRegistryInteger(QString(), u"DIN4022"_s, u"DrawLevelText"_s, 0);
    EXPECT_FALSE(lineAt1400());
}

// The ground water in the remarks: SEP3 events struck or at rest in the layer, each followed by
// the other entries of its observation; other tables their ground-water pictures.
class DIN4022GroundWaterTest : public PicturesFixture {
protected:
    // The tests of this class install a decimal comma for the whole program, which has to be
    // undone even if a check fails.
    void TearDown() override
    {
        ResetFormatSettings();
        PicturesFixture::TearDown();
    }
    static void Add(TKClass_KolvexObject& object, const QString& table, const QList<QPair<QString, QString>>& values)
    {
        TKClass_Table* t = object.TABLES_TableNeeded(table);
        // The new record gets the current count plus 1 as its number, so the records of a table
        // are numbered from 1 in the order of the calls.
        TKClass_Record* record = t->GetTableData()->AppendRecord(qint32(t->GetRecordCount() + 1), false);
        for (const auto& [name, value] : values)
            record->SetValue(t->GetFieldDefs()->FindFieldIndex(name), value);
    }
};

TEST_F(DIN4022GroundWaterTest, SEP3EventsAndTheirFollowUps)
{
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(
        u"ABDBSEP3"_s, {{u"S3GRUNDW"_s, 16, {u"GW:N"_s, u"GWF:N"_s, u"GWS:N"_s, u"GWV:N"_s, u"GWR:N"_s}}});
    // Observation 0: struck at 2.5, fallen to 3.2; observation 1: struck at 1.8, risen to 1.5,
    // seeped away at 0.5; observation 2: rest level at 4.
    Add(*object, u"S3GRUNDW"_s, {{u"GW"_s, u"2.5"_s}, {u"GWF"_s, u"3.2"_s}});
    Add(*object, u"S3GRUNDW"_s, {{u"GW"_s, u"1.8"_s}, {u"GWS"_s, u"1.5"_s}, {u"GWV"_s, u"0.5"_s}});
    Add(*object, u"S3GRUNDW"_s, {{u"GWR"_s, u"4"_s}});
    TFormatSettings german = FormatSettings();
    german.DecimalSeparator = u',';
    InstallFormatSettings(german);
    // The follow-ups come along wherever they lie: in the layer from 1 to 2, seepage at 0.50 is
    // listed after the strike at 1.80. In the last case the strike at 1.80 stands before the one
    // at 2.50, although it was recorded second. These texts keep the decimal point despite the
    // comma installed above.
    const struct {
        double Top;
        double Bottom;
        QString Remark;
    } cases[] = {
        {0.0, 1.0, QString()},   // only a follow-up lies here
        {1.0, 2.0, u"Grundwasser angetroffen bei 1.80m\nversickert bei 0.50m\ngestiegen bis 1.50m\n"_s},
        {2.0, 2.5, u"Grundwasser angetroffen bei 2.50m\ngefallen bis 3.20m\n"_s},   // the bottom included
        {2.5, 3.5, QString()},   // the top excluded
        {3.5, 5.0, u"Ruhewasserstand bei 4.00m\n"_s},
        {0.0, 5.0, u"Grundwasser angetroffen bei 1.80m\nversickert bei 0.50m\ngestiegen bis 1.50m\n"
                   u"Grundwasser angetroffen bei 2.50m\ngefallen bis 3.20m\nRuhewasserstand bei 4.00m\n"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(object->DIN4022_GroundWaterRemark(u"S3SCHDAT"_s, c.Top, c.Bottom).toStdString(), c.Remark.toStdString())
            << c.Top << " to " << c.Bottom;
}

// Row f) and the remarks show special texts 4 and 5 as plain text, not in their norm form.
TEST_F(DIN4022GroundWaterTest, SpecialTextsFourAndFiveInPlainForm)
{
    // The last value of each code marks its special text: bit 3 stands for text 4 and bit 4 for
    // text 5. So "silty" belongs to row f) and "humose" to the remarks.
    AddCodes(u"SPECIAL"_s, u","_s,
             {{u"u", u"silty", u"u", 3, 21, 0, 0, 0, 0, 100, u"", 1u << 3},
              {u"h", u"humose", u"h", 3, 22, 0, 0, 0, 0, 100, u"", 1u << 4}});
    TKOwned<TKClass_KolvexObject> object =
        NewPictureObject(u"TESTDIN"_s, {{u"SCHICHT"_s, 2, {u"SOIL"_s, u"GENESE"_s, u"BEMERK"_s}}});
    SetSignField(*object, u"SCHICHT"_s, u"SOIL"_s, u"SPECIAL"_s, 0);
    object->TABLES_FindStructure(u"SCHICHT"_s)->Description()->SetTab_LanguageID(1);
    TKClass_Table* layers = object->TABLES_TableNeeded(u"SCHICHT"_s);
    const TKClass_FieldDefs* defs = layers->GetFieldDefs();
    const TKClass_Record* layer =
        AddDepth(*layers, u"1"_s,
                 {{defs->FindFieldIndex(u"SOIL"_s), u"u,h"_s}, {defs->FindFieldIndex(u"GENESE"_s), u"fluviatil"_s},
                  {defs->FindFieldIndex(u"BEMERK"_s), u"Notiz"_s}});
    const std::unique_ptr<TTextRecorder> drawn = DrawFirstBlock(*object, *layer, *layers, 1);
    const TTextRecorder& page = *drawn;
    using namespace DIN4022;
    const TRow& f = kRows[row_F];
    const qint32 fTop = LevelY(f.Level, 1);
    // The special text comes first and the field GENESE follows after a comma. Showing "silty" and
    // not "u" proves the plain form.
    EXPECT_EQ(page.TextIn(f.XFrom, fTop, f.XTo, fTop + kRowBottom + 1), u"silty, fluviatil"_s);
    const TRow& remarks = kRows[row_Remarks];
    // TextIn joins separate texts with a blank, so this holds whether "humose" follows on the same
    // line or on one of its own.
    EXPECT_EQ(page.TextIn(remarks.XFrom, LevelY(remarks.Level, 1), remarks.XTo, LevelY(0, 2) + 1), u"Notiz humose"_s);
}

TEST_F(DIN4022GroundWaterTest, PicturesOfOtherTables)
{
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(u"TESTGW"_s);
    TKClass_Table* lay = object->TABLES_TableNeeded(u"LAY"_s);
    AddDepth(*lay, u"3"_s, {{3, u"G,W(2.5),S"_s}});
    // The depth 0 is entered in the second layer, yet it has to appear for the top layer and not
    // for the range from 3 to 7.
    AddDepth(*lay, u"7"_s, {{3, u"G,V(5.2 sickernd),S,W(0)"_s}});
    TFormatSettings german = FormatSettings();
    german.DecimalSeparator = u',';
    InstallFormatSettings(german);
    // A picture with a depth but no words leaves the text before the number empty, hence the
    // leading blank. Here the depths do use the user's decimal comma, unlike the SEP3 texts.
    EXPECT_EQ(object->DIN4022_GroundWaterRemark(u"LAY"_s, 0.0, 3.0), u" 0,00m\n 2,50m\n"_s)
        << "the top layer takes depths of 0 as well";
    EXPECT_EQ(object->DIN4022_GroundWaterRemark(u"LAY"_s, 3.0, 7.0), u"sickernd 5,20m\n"_s);
    // 2.5 is the upper limit of this range and belongs to the layer above, so a depth on a
    // boundary is reported once.
    EXPECT_EQ(object->DIN4022_GroundWaterRemark(u"LAY"_s, 2.5, 3.0), QString()) << "the top excluded";
}

} // namespace
} // namespace TK_KolvexObject_DIN4022_test
