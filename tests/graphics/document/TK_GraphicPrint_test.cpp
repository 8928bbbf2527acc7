// The document's printing: the tiles of a page as a table (with the tile count mended so that
// the last strip of a wide page is printed), copies and page ranges with their progress on a
// recording printer, cancelling, the line print factor and the clip of each tile, the
// layer-description placeholder, and one PDF of two pages printed through the program's printer
// and rasterised with pdftoppm.
#include "graphics/document/TK_Graphic.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/KolvexGraphicOutput.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/TK_Line.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/graphics/document/DocumentOutput_fixture.h"
#include "tests/graphics/document/ElementCalculation_fixture.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_GraphicPrint_test {
namespace {

using namespace DrawImage_fixture;

TEPR_PrinterParams Printer(qint32 HS, qint32 VS, qint32 HF, qint32 VF, qint32 HR, qint32 VR, qint32 VX, qint32 VY)
{
    TEPR_PrinterParams params;
    params.PrinterHS = HS;
    params.PrinterVS = VS;
    params.PrinterHF = HF;
    params.PrinterVF = VF;
    params.PrinterHR = HR;
    params.PrinterVR = VR;
    params.PrinterVX = VX;
    params.PrinterVY = VY;
    return params;
}

// A4 paper with its printable area 2000 × 2900 at one pixel per 1/10 mm, or at half a pixel.
TEPR_PrinterParams A4(qint32 PixelsWide = 2000, qint32 PixelsHigh = 2900)
{
    return Printer(2000, 2900, 2100, 2970, PixelsWide, PixelsHigh, 50, 35);
}

// ---------------------------------------------------------------------------------------------
// Tiles

TEST(GraphicPrintTilesTest, PagesLargerThanThePaperAreCutIntoOverlappingTiles)
{
    // A4 portrait paper, its printable area 2000 × 2900 at one pixel per unit, 50 unprintable.
    const TEPR_PrinterParams a4 = Printer(2000, 2900, 2100, 2970, 2000, 2900, 50, 35);
    const struct {
        const char* Name;
        qint32 Width;
        qint32 Height;
        TEPR_PrinterParams Params;
        qint32 Overlap;
        qint32 Columns;
        qint32 Rows;
        // The page x ranges of the columns (from, to) and the device x range of each.
        QList<std::pair<qint32, qint32>> PageX;
        std::pair<qint32, qint32> DeviceX;
        QList<std::pair<qint32, qint32>> PageY;
        std::pair<qint32, qint32> DeviceY;
    } rows[] = {
        {"wide page: 8410 div 2100 = 4, 4 x 100 div 2000 = 0, so 5 across", 8410, 2970, a4, 100, 5, 1,
         {{0, 2000}, {1900, 3900}, {3800, 5800}, {5700, 7700}, {7600, 9600}}, {0, 2000},
         {{0, 2970}}, {-35, 2935}},
        // Counted with the paper width the old way this gave 2 columns, covering 0 to 3900 only.
        {"mended: the last strip of a page a little wider than two tiles", 4100, 2970, a4, 100, 3, 1,
         {{0, 2000}, {1900, 3900}, {3800, 5800}}, {0, 2000}, {{0, 2970}}, {-35, 2935}},
        {"mended: a page just wider than the paper", 2101, 1000, a4, 0, 2, 1, {{0, 2000}, {2000, 4000}}, {0, 2000},
         {{0, 1000}}, {985 - 35, 1985 - 35}},
        {"an overlap of the tile width or more is one unit short of it", 210, 100,
         Printer(200, 290, 205, 297, 200, 290, 0, 0), 500, 11, 1,
         {{0, 200}, {1, 201}, {2, 202}, {3, 203}, {4, 204}, {5, 205}, {6, 206}, {7, 207}, {8, 208}, {9, 209}, {10, 210}},
         {0, 200}, {{0, 100}}, {98, 198}},
        {"both ways, column by column", 4200, 6000, Printer(2000, 2900, 2100, 2970, 1000, 1450, 50, 35), 100, 3, 3,
         {{0, 2000}, {1900, 3900}, {3800, 5800}}, {0, 1000}, {{0, 2900}, {2800, 5700}, {5600, 8500}}, {0, 1450}},
        // Not tiled: centred on the paper, -bx = round(a x ((HF - W) div 2 - VX)).
        {"a small page is centred on the paper", 1000, 1000, a4, 100, 1, 1, {{0, 1000}}, {500, 1500}, {{0, 1000}},
         {950, 1950}},
        {"a page as wide as the paper is not tiled", 2100, 2970, a4, 100, 1, 1, {{0, 2100}}, {-50, 2050}, {{0, 2970}},
         {-35, 2935}},
        // Half a pixel goes to the even neighbour: (2100 - 1001) div 2 = 549, 0.5 x (50 - 549) = -249.5.
        {"half pixels at two units a pixel", 1001, 2970, Printer(2000, 2900, 2100, 2970, 1000, 1450, 50, 35), 100, 1, 1,
         {{0, 1001}}, {250, 750}, {{0, 2970}}, {-18, 1467}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TKGraphicPrintTiling tiling = GraphicPrintTiles(row.Width, row.Height, row.Params, row.Overlap);
        ASSERT_EQ(tiling.Columns, row.Columns);
        ASSERT_EQ(tiling.Rows, row.Rows);
        ASSERT_EQ(tiling.Tiles.size(), row.Columns * row.Rows);
        EXPECT_EQ(tiling.Clipped(), row.Columns > 1 || row.Rows > 1);
        for (qint32 column = 0; column < row.Columns; ++column) {
            for (qint32 r = 0; r < row.Rows; ++r) {
                SCOPED_TRACE(testing::Message() << "column " << column << " row " << r);
                const TKGraphicPrintTile& tile = tiling.Tiles[column * row.Rows + r];
                EXPECT_EQ(tile.PageRect, (TKRect{row.PageX[column].first, row.PageY[r].first, row.PageX[column].second,
                                                 row.PageY[r].second}));
                EXPECT_EQ(tile.DeviceRect,
                          (TKRect{row.DeviceX.first, row.DeviceY.first, row.DeviceX.second, row.DeviceY.second}));
            }
        }
        // Every part of the page lies on a tile.
        EXPECT_GE(tiling.Tiles.last().PageRect.Right, row.Width);
        EXPECT_GE(tiling.Tiles.last().PageRect.Bottom, row.Height);
    }
}

// ---------------------------------------------------------------------------------------------
// Print jobs on the recording printer

// Editor options with the tile overlap and the line print factor of the test.
class TPrintOptions : public TFrameIconOptions {
public:
    qint32 LinePrintFaktor() const override { return Factor; }
    qint32 PrintOverlap() const override { return Overlap; }
    qint32 Factor = 3;
    qint32 Overlap = 100;
};

class GraphicPrintTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterModelClass<TKClass_PaintedElement>(PaintedElementClassID);
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        InstallDXFExportOptions(&PrintOptions);
        InstallKolvexInteraction(&Interaction);
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // An A4 page on A4 paper, one pixel per 1/10 mm.
        Target.Params = A4();
    }
    void TearDown() override
    {
        Graphic.reset();
        InstallKolvexInteraction(nullptr);
        GraphicGroupFixture::TearDown();
    }

    TKClass_PaintedElement* AddPainted(qint32 X, qint32 Y, qint32 Width, qint32 Height)
    {
        auto* element = ObjectAs<TKClass_PaintedElement>(
            Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_PaintedElement>()));
        element->Basic()->SetLayer(1);
        element->SetElementRectangle(QRect(X, Y, Width, Height));
        return element;
    }
    // A document of the pages: a column of that page count beside the painted element.
    TKClass_PaintedElement* PagedDocument(qint32 Pages)
    {
        AddColumn(*AddPlainGroup(*Graphic->GetGraphicObjects(), 1500, 100, 400, 400), KLOT_EDinCol, 1550, 150, 300,
                  300)
            ->PageCount = Pages;
        TKClass_PaintedElement* element = AddPainted(100, 100, 500, 500);
        Graphic->SetGRLPagesC();
        return element;
    }
    static QList<qint32> Pages(const TKClass_PaintedElement& Element)
    {
        QList<qint32> pages;
        for (const auto& drawing : Element.Drawings)
            pages << drawing.Page;
        return pages;
    }
    QString Copy(qint32 C, qint32 Cs, qint32 P, qint32 Ps) const
    {
        return u"Copy %1 from %2 / Page %3 from %4."_s.arg(C).arg(Cs).arg(P).arg(Ps);
    }

    TPrintOptions PrintOptions;
    TKRecordingInteraction Interaction;
    TRecordingPrintTarget Target;
    TKOwned<TKClass_Graphic> Graphic;
};

TEST_F(GraphicPrintTest, CopiesAndRangesPrintTheChosenPages)
{
    const struct {
        const char* Name;
        qint32 Beg;
        qint32 End;
        qint32 Copies;
        qint32 DriverCopies;
        QList<qint32> Printed;
        QString LastText;
        qint32 Actions;
    } rows[] = {
        {"0 to 0 is every page", 0, 0, 1, 0, {1, 2, 3}, u"Copy 1 from 1 / Page 3 from 3."_s, 1},
        {"one page", 2, 2, 1, 0, {2}, u"Copy 1 from 1 / Page 2 from 2."_s, 1},
        {"from a page to the end", 2, 0, 1, 0, {2, 3}, u"Copy 1 from 1 / Page 3 from 3."_s, 1},
        {"beyond the page count is the last page", 5, 9, 1, 0, {3}, u"Copy 1 from 1 / Page 3 from 3."_s, 1},
        {"an end before the start is the start", 3, 1, 1, 0, {3}, u"Copy 1 from 1 / Page 3 from 3."_s, 1},
        {"two copies", 0, 0, 2, 0, {1, 2, 3, 1, 2, 3}, u"Copy 2 from 2 / Page 3 from 3."_s, 2},
        {"the driver makes the copies", 0, 0, 2, 2, {1, 2, 3}, u"Copy 1 from 1 / Page 3 from 3."_s, 1},
        {"the driver makes other copies", 1, 1, 2, 3, {1, 1}, u"Copy 2 from 2 / Page 1 from 1."_s, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        TKClass_PaintedElement* element = PagedDocument(3);
        Interaction.Texts.clear();
        Interaction.Captions.clear();
        TRecordingPrintTarget target;
        target.Params = A4();
        target.BegPage = row.Beg;
        target.EndPage = row.End;
        target.Copies = row.Copies;
        target.DriverCopies = row.DriverCopies;
        const qint32 before = Graphic->K4_ActPrnPage;
        Graphic->PrintGraph(target);
        EXPECT_EQ(Pages(*element), row.Printed);
        EXPECT_EQ(Interaction.Texts.last(), row.LastText);
        EXPECT_EQ(Interaction.Captions, QStringList(row.Actions, u"Printing..."_s));
        // One sheet a page, none after the last.
        EXPECT_EQ(target.Calls, QStringList(row.Printed.size() - 1, u"sheet"_s));
        EXPECT_EQ(target.Sheets().size(), row.Printed.size());
        // The running page number counts the pages of the first copy.
        const qint32 perCopy = row.Printed.size() / row.Actions;
        EXPECT_EQ(Graphic->K4_ActPrnPage - before, perCopy);
        EXPECT_EQ(Graphic->GetActiveGraphPage(), row.Printed.last());
        for (const auto& drawing : element->Drawings) {
            EXPECT_EQ(drawing.OutDest, KLDT_Printer);
            EXPECT_TRUE(drawing.DrawEmptyFrames);
            EXPECT_FALSE(drawing.DrawGroup);
        }
    }
}

TEST_F(GraphicPrintTest, TwoCopiesOfThreePagesAdvanceTheRunningPageNumberByThree)
{
    PagedDocument(3);
    Target.Copies = 2;
    Graphic->K4_ActPrnPage = 4;
    Graphic->PrintGraph(Target);
    EXPECT_EQ(Graphic->K4_ActPrnPage, 7);
    EXPECT_EQ(Interaction.Texts,
              (QStringList{Copy(1, 2, 1, 3), Copy(1, 2, 2, 3), Copy(1, 2, 3, 3), Copy(2, 2, 1, 3), Copy(2, 2, 2, 3),
                           Copy(2, 2, 3, 3)}));
    EXPECT_EQ(Interaction.Steps, 6);
}

TEST_F(GraphicPrintTest, PrintGraphPrintPageStartsTheCounterAndResetsIt)
{
    TKClass_PaintedElement* element = PagedDocument(2);
    TKolvexPrinter printer;
    printer.SetPageParams(2100, 2970);
    QTemporaryDir folder;
    printer.SetFileName(folder.filePath(u"counter.pdf"_s));
    printer.BeginDoc();
    qint32 page = 10;
    Graphic->PrintGraphPrintPage(printer, page);
    printer.EndDoc();
    EXPECT_EQ(page, 12);
    EXPECT_EQ(Graphic->K4_ActPrnPage, 1);
    EXPECT_EQ(element->Drawings.size(), 2);

    // Also when printing fails.
    element->Fail = true;
    printer.BeginDoc();
    page = 5;
    EXPECT_THROW(Graphic->PrintGraphPrintPage(printer, page), std::runtime_error);
    printer.EndDoc();
    EXPECT_EQ(Graphic->K4_ActPrnPage, 1);
}

TEST_F(GraphicPrintTest, CancellingStopsBeforeTheNextPageAndCopy)
{
    TKClass_PaintedElement* element = PagedDocument(3);
    Target.Copies = 2;
    Interaction.CancelAtStep = 2;
    Graphic->PrintGraph(Target);
    EXPECT_EQ(Pages(*element), (QList<qint32>{1, 2}));
    EXPECT_EQ(Target.Calls, QStringList{u"sheet"_s});
    EXPECT_EQ(Interaction.Captions.size(), 1) << "no second copy";
    EXPECT_EQ(Graphic->K4_ActPrnPage, 3);
}

TEST_F(GraphicPrintTest, EachTileIsClippedAndDrawnWithTheLinePrintFactor)
{
    // A page of 4100 × 2970: three columns on A4 at half a pixel per unit.
    Graphic->GetGraphicPage()->PageParams()->SetPageSizeX(4100);
    Graphic->GetGraphicPage()->PageParams()->SetPageSizeY(2970);
    Target.Params = A4(1000, 1450);
    PrintOptions.Overlap = 100;
    PrintOptions.Factor = 4;
    // Across the whole page, so that every tile draws it.
    TKClass_PaintedElement* element = AddPainted(0, 1000, 4100, 200);
    Graphic->SetGRLPagesC();
    ASSERT_EQ(PrintPenFactor(), 1);
    Graphic->PrintGraph(Target);
    ASSERT_EQ(element->Drawings.size(), 3);
    for (const auto& drawing : element->Drawings) {
        EXPECT_EQ(drawing.PenFactor, 4);
        EXPECT_TRUE(drawing.Clip.Active);
        // The tile's device rectangle: the columns fill the printable width, the untiled height
        // runs from -round(0.5 x 35) to round(0.5 x 2970) - 18.
        EXPECT_EQ(drawing.Clip.Region, QRegion(0, -18, 1000, 1485));
    }
    EXPECT_EQ(PrintPenFactor(), 1);
    EXPECT_EQ(Target.Calls, (QStringList{u"sheet"_s, u"sheet"_s}));
    // Each sheet shows its strip of the band: the page y 1000 to 1200 at y 482 to 582.
    const QList<QImage> sheets = Target.Sheets();
    ASSERT_EQ(sheets.size(), 3);
    for (const QImage& sheet : sheets) {
        const QRect ink = InkBounds(sheet);
        EXPECT_LE(std::abs(ink.top() - 482), 1);
        EXPECT_LE(std::abs(ink.bottom() - 582), 1);
    }
    // The last strip from 3800 to 4100 fills 150 of its 1000 pixels.
    EXPECT_LE(std::abs(InkBounds(sheets[2]).right() - 150), 1);
    EXPECT_EQ(InkBounds(sheets[0]).width(), 1000);

    // An untiled page draws unclipped; the factor goes back to 1 also when drawing fails.
    Graphic->GetGraphicPage()->PageParams()->SetPageSizeX(2100);
    element->Drawings.clear();
    element->Fail = true;
    TRecordingPrintTarget failing;
    failing.Params = A4(1000, 1450);
    EXPECT_THROW(Graphic->PrintGraph(failing), std::runtime_error);
    ASSERT_EQ(element->Drawings.size(), 1);
    EXPECT_FALSE(element->Drawings[0].Clip.Active);
    EXPECT_EQ(element->Drawings[0].PenFactor, 4);
    EXPECT_EQ(PrintPenFactor(), 1);

    // A tiled page that fails leaves no clip of its tile on the device context.
    Graphic->GetGraphicPage()->PageParams()->SetPageSizeX(4100);
    element->Drawings.clear();
    TRecordingPrintTarget tiled;
    tiled.Params = A4(1000, 1450);
    EXPECT_THROW(Graphic->PrintGraph(tiled), std::runtime_error);
    ASSERT_EQ(element->Drawings.size(), 1);
    EXPECT_TRUE(element->Drawings[0].Clip.Active);
    EXPECT_FALSE(tiled.DC()->ClipRegion().Active);
    EXPECT_EQ(PrintPenFactor(), 1);
}

TEST_F(GraphicPrintTest, QuickLayoutsLeaveEmptyFramesUndrawn)
{
    TKClass_PaintedElement* element = PagedDocument(1);
    Graphic->SetIsQuickLayout(true);
    Graphic->PrintGraph(Target);
    ASSERT_EQ(element->Drawings.size(), 1);
    EXPECT_FALSE(element->Drawings[0].DrawEmptyFrames);
}

// ---------------------------------------------------------------------------------------------
// The layer-description placeholder

TEST(GraphicPrintPlaceHolderTest, DescriptionNamesTheFormAndItsTable)
{
    const struct {
        const char* Description;
        bool PlaceHolder;
        const char* Table;
    } rows[] = {
        {"System Print DIN4022:K1SEP", true, "K1SEP"},
        {"system print din4022", true, ""},
        {"SYSTEM PRINT DIN4022  : K1SEP  ", true, " K1SEP"},
        {"system print DIN4022:", true, ""},
        {"system print DIN4022 extra", false, ""},
        {"Borehole log", false, ""},
        {"", false, ""},
        {"Log: system print DIN4022", false, " system print DIN4022"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Description);
        TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        graphic->SetDescription(QString::fromLatin1(row.Description));
        QString table = u"stale"_s;
        EXPECT_EQ(graphic->INFO_IsDIN4022PlaceHolder(table), row.PlaceHolder);
        EXPECT_EQ(table, QString::fromLatin1(row.Table));
    }
}

TEST_F(GraphicPrintTest, PlaceHolderPrintsTheFormOfTheFirstFramesObjectInsteadOfItsPages)
{
    TKClass_PaintedElement* element = PagedDocument(3);
    const auto addFrame = [&] {
        return ObjectAs<TKClass_SObjectFrame>(
            Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    };
    TKClass_SObjectFrame* first = addFrame();
    TKClass_SObjectFrame* second = addFrame();
    // An object whose type prints its layers as the form.
    const auto formObject = [] {
        TKOwned<TKClass_KolvexObject> object = NewFrameObject(u"200"_s, QString());
        TKClass_TableStructure* layers =
            object->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(u"LAYERS"_s);
        EXPECT_NE(layers, nullptr);
        if (layers)
            layers->Description()->SetOptionBit(TKClass_TableDescription::OptPrintDIN4022, true);
        return object;
    };
    second->LoadedSVs()->AddLoadedKolvexObject(formObject(), false);

    const struct {
        const char* Name;
        const char* Description;
        qint32 Copies;
        bool ObjectInFirstFrame;
        QStringList Calls;
    } rows[] = {
        {"named table", "System Print DIN4022:K1SEP", 1, true, {u"form 7 K1SEP"_s}},
        {"the type's form table", "system print din4022", 1, true, {u"form 7 LAYERS"_s}},
        {"a sheet of its own per copy", "system print DIN4022", 2, true,
         {u"form 7 LAYERS"_s, u"sheet"_s, u"form 7 LAYERS"_s}},
        // Only the first frame is asked: without its object nothing is printed, not the pages either.
        {"first frame empty", "System Print DIN4022:K1SEP", 1, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        first->LoadedSVs()->FreeAll();
        if (row.ObjectInFirstFrame)
            first->LoadedSVs()->AddLoadedKolvexObject(formObject(), false);
        TRecordingPrintTarget target;
        target.Params = A4();
        target.Copies = row.Copies;
        Interaction.Captions.clear();
        Graphic->SetDescription(QString::fromLatin1(row.Description));
        const qint32 before = Graphic->K4_ActPrnPage;
        Graphic->PrintGraph(target);
        EXPECT_EQ(target.Calls, row.Calls);
        EXPECT_EQ(Interaction.Captions, QStringList(row.Copies, u"Printing..."_s));
        EXPECT_TRUE(element->Drawings.isEmpty());
        EXPECT_EQ(Graphic->K4_ActPrnPage, before);
    }
}

// ---------------------------------------------------------------------------------------------
// PDF

// The number of pages pdfinfo reports; -1 without the tool.
int PdfPageCount(const QString& Path)
{
    const QString tool = QStandardPaths::findExecutable(u"pdfinfo"_s);
    if (tool.isEmpty())
        return -1;
    QProcess process;
    process.start(tool, {Path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch match =
        QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(QString::fromLatin1(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The first page rasterised at 25.4 dpi (a pixel a millimetre); a null image without the tool.
QImage PdfFirstPage(const QString& Path)
{
    const QString tool = QStandardPaths::findExecutable(u"pdftoppm"_s);
    if (tool.isEmpty())
        return {};
    QTemporaryDir folder;
    QProcess process;
    process.start(tool, {u"-r"_s, u"25.4"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s,
                         u"-singlefile"_s, Path, folder.filePath(u"page"_s)});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(folder.filePath(u"page.png"_s)).convertToFormat(QImage::Format_RGB32);
}

TEST_F(GraphicPrintTest, TwoSmallPagesPrintIntoAPdfThroughTheProgramsPrinter)
{
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty() || QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    // A5 pages (1480 × 2100) of two pages; the black square covers the left half of the top half.
    Graphic->GetGraphicPage()->PageParams()->SetPageSizeX(1480);
    Graphic->GetGraphicPage()->PageParams()->SetPageSizeY(2100);
    AddColumn(*AddPlainGroup(*Graphic->GetGraphicObjects(), 1000, 1500, 300, 300), KLOT_EDinCol, 1050, 1550, 100, 100)
        ->PageCount = 2;
    TKClass_PaintedElement* element = AddPainted(0, 0, 740, 1050);
    Graphic->SetGRLPagesC();

    QTemporaryDir folder;
    const QString path = folder.filePath(u"log.pdf"_s);
    TKolvexPrinter printer;
    printer.SetPageParams(1480, 2100);
    printer.SetFileName(path);
    printer.BeginDoc();
    ASSERT_EQ(printer.Printer().outputFormat(), QPrinter::PdfFormat);
    Graphic->PrintGraph(printer);
    printer.EndDoc();
    EXPECT_EQ(element->Drawings.size(), 2);
    EXPECT_EQ(PdfPageCount(path), 2);

    // At 25.4 dpi a pixel is a millimetre: the square covers about 74 × 105 of 148 × 210.
    const QImage page = PdfFirstPage(path);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 148, 1);
    EXPECT_NEAR(page.height(), 210, 1);
    const QRect ink = InkBounds(page);
    EXPECT_NEAR(ink.left(), 0, 2);
    EXPECT_NEAR(ink.top(), 0, 2);
    EXPECT_NEAR(ink.width(), 74, 2);
    EXPECT_NEAR(ink.height(), 105, 2);
}

} // namespace
} // namespace TK_GraphicPrint_test
