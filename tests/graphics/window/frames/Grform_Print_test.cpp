/*
 * Prints documents from the paint surface into PDF files and measures the results with the poppler
 * tools pdfinfo and pdftoppm. The fixture swaps the program's printer list and print dialog for
 * scripted ones, so no real printer or system dialog is needed; other modal dialogs are answered
 * by a driver that has to be prepared before the call that opens them. Lengths in the document are
 * tenths of a millimetre, while sheet sizes and marks are checked in whole millimetres. Tests that
 * depend on reading a PDF are skipped when pdfinfo is not installed. The last tests go through the
 * main window's button, its shortcut and its automation call to the same printing.
 */
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/frames/DLG_GRF_ExportBild.h"
#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/Grform_Print.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace Grform_Print_test {
namespace {

// A printer list of one device without a system queue: the printer writes PDF.
class TPdfPrinterList : public IKolvexPrinterList {
public:
    // The name has to match the one the tests give to SetDeviceName and use in the device alias.
    QStringList PrinterNames() const override { return {u"Test PDF"_s}; }
};

// The print dialog answered by the test: A4 portrait paper, the range and copies given, and
// print-to-file when asked.
class TScriptedPrintDialog : public IKolvexPrintDialog {
public:
    // Counts the call and keeps the options as offered before it writes its answers. When it
    // refuses, it leaves the printer and the options as they came.
    bool Execute(QPrinter& Printer, TKolvexPrintDialogOptions& Options) override
    {
        ++Calls;
        Shown = Options;
        if (!Accept)
            return false;
        // Always A4 without margins, whatever the document's size. A larger sheet in a result
        // therefore comes from the program's own paper choice after the dialog.
        Printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // A FromPage of 0 stands for the whole document, so the range counts as chosen from page 1
        // upwards.
        Options.PagesChosen = FromPage > 0;
        Options.FromPage = FromPage;
        Options.ToPage = ToPage;
        Options.Copies = 1;
        Options.PrintToFile = ToFile;
        return true;
    }
    // False plays a user who cancels.
    bool Accept = true;
    bool ToFile = false;
    qint32 FromPage = 0;
    qint32 ToPage = 0;
    int Calls = 0;
    // The options of the latest call as the program filled them in, without the answers.
    TKolvexPrintDialogOptions Shown;
};

// What pdfinfo tells of a file: the page count, the first and last page size in millimetres
// and the title; Pages -1 without the tool or the file.
struct TPdfInfo {
    int Pages = -1;
    QSize FirstPage;
    // Equal to FirstPage for a file of one page.
    QSize LastPage;
    QString Title;
};

TPdfInfo ReadPdfInfo(const QString& Path)
{
    TPdfInfo info;
    // The tool is searched in the PATH. Without it the default result with -1 pages is returned.
    const QString tool = QStandardPaths::findExecutable(u"pdfinfo"_s);
    if (tool.isEmpty() || !QFile::exists(Path))
        return info;
    QProcess process;
    // With a page range pdfinfo writes a line "Page n size:" for each page, which the last
    // expression needs; without one it writes a single line with no number. The upper bound of
    // 1000 just has to exceed the sheets printed here.
    process.start(tool, {u"-f"_s, u"1"_s, u"-l"_s, u"1000"_s, Path});
    // A tool that cannot start, takes over 30 seconds or reports an error gives the same result as
    // a missing one.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return info;
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The multiline option lets ^ match at the start of each output line and not just at the start
    // of the text.
    const QRegularExpressionMatch pages = QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption).match(text);
    info.Pages = pages.hasMatch() ? pages.captured(1).toInt() : -1;
    const QRegularExpressionMatch title = QRegularExpression(u"^Title:\\s+(.*)$"_s, QRegularExpression::MultilineOption).match(text);
    info.Title = title.hasMatch() ? title.captured(1).trimmed() : QString();
    // pdfinfo reports points of 1/72 inch. Rounding hides the fractions: 595 points are 209.9 and
    // become 210 mm, 842 points are 297.04 and become 297 mm.
    const auto mm = [](const QString& pts) { return int(std::lround(pts.toDouble() / 72.0 * 25.4)); };
    QRegularExpressionMatchIterator sizes =
        QRegularExpression(u"^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"_s, QRegularExpression::MultilineOption).globalMatch(text);
    bool first = true;
    while (sizes.hasNext()) {
        const QRegularExpressionMatch m = sizes.next();
        const QSize size(mm(m.captured(1)), mm(m.captured(2)));
        if (first)
            info.FirstPage = size;
        // Overwritten for each page, so the value of the last one remains.
        info.LastPage = size;
        first = false;
    }
    return info;
}

// The page rasterised at 25.4 dpi (a pixel a millimetre); a null image without the tool.
QImage PdfPage(const QString& Path, int Page)
{
    const QString tool = QStandardPaths::findExecutable(u"pdftoppm"_s);
    if (tool.isEmpty())
        return {};
    // The folder and the picture in it are deleted when the function returns; by then the image
    // has been loaded into memory.
    QTemporaryDir folder;
    QProcess process;
    const QString page = QString::number(Page);
    // With -singlefile the tool adds no page number to the name, so the result is page.png
    // whatever page was asked for.
    process.start(tool, {u"-r"_s, u"25.4"_s, u"-f"_s, page, u"-l"_s, page, u"-png"_s, u"-singlefile"_s, Path,
                         folder.filePath(u"page"_s)});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    // A file that cannot be read gives a null image, and converting it leaves it null. RGB32 gives
    // the callers one fixed pixel format.
    return QImage(folder.filePath(u"page.png"_s)).convertToFormat(QImage::Format_RGB32);
}

// The page rasterised at the resolution; a null image without the tool.
QImage PdfPageAt(const QString& Path, int Dpi)
{
    const QString tool = QStandardPaths::findExecutable(u"pdftoppm"_s);
    if (tool.isEmpty())
        return {};
    QTemporaryDir folder;
    QProcess process;
    // Limited to page 1, unlike PdfPage, because the measurement at high resolution needs just
    // that one.
    process.start(tool, {u"-r"_s, QString::number(Dpi), u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, u"-singlefile"_s,
                         Path, folder.filePath(u"page"_s)});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(folder.filePath(u"page.png"_s)).convertToFormat(QImage::Format_RGB32);
}

// The mean distance in pixels between the starts of the dark runs of the row from Left to
// Right; 0 with fewer than two runs.
double DarkRunPeriod(const QImage& Image, int Row, int Left, int Right)
{
    QList<int> starts;
    bool dark = false;
    // The range is cut to the image's width, so a caller may pass limits beyond it. Right itself
    // is not read.
    for (int x = std::max(0, Left); x < std::min(Image.width(), Right); ++x) {
        const bool now = qGray(Image.pixel(x, Row)) < 128;
        // A run is counted where light turns dark, so its width does not matter.
        if (now && !dark)
            starts.append(x);
        dark = now;
    }
    // The sum of the distances is last minus first: starts at 10, 22 and 34 give 24 / 2 = 12.
    return starts.size() < 2 ? 0.0 : double(starts.last() - starts.first()) / (starts.size() - 1);
}

bool HasPdfInfo()
{
    // Tells of pdfinfo alone. The functions that need pdftoppm look for it themselves and return a
    // null image without it.
    return !QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty();
}

class SurfacePrintTest : public GraphicsMainWindowTest {
protected:
    // The doubles are installed before the surface is made, so it cannot meet the real printer
    // list or dialog.
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        // The program gets the addresses of fixture members, which is why TearDown has to withdraw
        // them.
        SetKolvexPrinterList(&Printers);
        SetKolvexPrintDialog(&Dialog);
        // A surface of its own, without a main window; the tests of the window's commands start
        // one themselves.
        Surface = std::make_unique<TKGPaintForm>();
        Surface->resize(400, 300);
        Surface->KolvexPrinter()->SetDeviceName(u"Test PDF"_s);
    }
    void TearDown() override
    {
        // The surface goes first, while the printer list and the dialog it may use are still
        // installed. The base class is taken down last, as it was set up first.
        Surface.reset();
        SetKolvexPrintDialog(nullptr);
        SetKolvexPrinterList(nullptr);
        ResetUserPaperSize();
        GraphicsMainWindowTest::TearDown();
    }
    // The document's page size and a probe over the given number of pages.
    void SetPage(qint32 Width, qint32 Height, qint32 Pages = 1)
    {
        TKClass_Graphic& document = *Surface->GGraphic();
        document.GetGraphicPage()->PageParams()->SetPageSizeX(Width);
        document.GetGraphicPage()->PageParams()->SetPageSizeY(Height);
        // Puts a square of 10 mm near the bottom right corner. On A4 it spans 1900 to 2000 and
        // 2770 to 2870, so its centre is at (195, 282) mm, where the tests look for it.
        AddProbe(document, QRect(Width - 200, Height - 200, 100, 100))->Pages = Pages;
        // Has to follow the probe, because the document's page count comes from the pages of its
        // elements.
        document.SetGRLPagesC();
    }
    // The files of the folder, hidden ones too.
    QStringList FolderFiles() const
    {
        return QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    TPdfPrinterList Printers;
    TScriptedPrintDialog Dialog;
    // Declared last and so destroyed first, before the doubles it may refer to.
    std::unique_ptr<TKGPaintForm> Surface;
};

// Prints page sizes from A4 to A0 and finds the probe square on the last sheet, which shows both
// the number of tiles and where each tile starts.
TEST_F(SurfacePrintTest, PagesPrintOnOneSheetOrInTilesWithTheOverlapAsked)
{
    if (!HasPdfInfo())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct TCase {
        const char* Name;
        qint32 Width;
        qint32 Height;
        bool AutoPaper;
        // Whether the program is expected to ask for the overlap because the page does not fit on
        // one sheet.
        bool OverlapAsked;
        int Sheets;
        QSize Sheet;   // mm
        // The square's centre minus the start of the last tile. For A3 on A4 that is (2820, 4050)
        // - (2000, 2870) = (820, 1180), or (82, 118) mm. For A0 it is (8260, 11740) - (8000,
        // 11480) = (260, 260), or (26, 26) mm.
        QPoint Mark;   // where the page's bottom right square lies on the last sheet, mm
    };
    // A4 paper (2100 × 2970) that the PDF printer prints whole; the overlap 100.
    const QList<TCase> cases{
        {"A4 fits", 2100, 2970, true, false, 1, {210, 297}, {195, 282}},
        {"A3 selects its paper", 2970, 4200, true, false, 1, {297, 420}, {282, 405}},
        // Columns from 0 and 2000, rows from 0 and 2870.
        {"A3 without paper choice", 2970, 4200, false, true, 4, {210, 297}, {82, 118}},
        // 1 + ceil((4200 - 2100) / 2000) columns: the last strip of the page is printed too.
        {"4200 wide", 4200, 2970, false, true, 3, {210, 297}, {5, 282}},
        {"4100 wide", 4100, 2970, false, true, 2, {210, 297}, {195, 282}},
        // 5 columns and 1 + ceil((11890 - 2970) / 2870) = 5 rows.
        {"A0 is checked against the paper", 8410, 11890, true, true, 25, {210, 297}, {26, 26}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a new surface, so its document holds no probe and its printer no paper
        // from the case before. The device name has to be set again.
        Surface = std::make_unique<TKGPaintForm>();
        Surface->KolvexPrinter()->SetDeviceName(u"Test PDF"_s);
        GraphicOptions().AutoPaperSelect = c.AutoPaper;
        SetPage(c.Width, c.Height);
        const QString file = Folder.filePath(QString::fromLatin1(c.Name) + u".pdf"_s);
        TModalDialogDriver driver;
        // Prepared before printing starts, because ExecutePrint does not return until the modal
        // dialog has been answered.
        if (c.OverlapAsked)
            driver.ExpectClick(MessageText(1559));
        // The arguments ask for the print dialog, name no device alias and give the file, so no
        // file dialog is needed.
        EXPECT_TRUE(Surface->ExecutePrint(true, QString(), file));
        EXPECT_EQ(driver.Records().size(), c.OverlapAsked ? 1 : 0);
        if (c.OverlapAsked && !driver.Records().isEmpty()) {
            EXPECT_EQ(driver.Records()[0].ObjectName, u"DlgOverlap"_s);
        }
        // A dialog that was not announced would show up here.
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        const TPdfInfo info = ReadPdfInfo(file);
        EXPECT_EQ(info.Pages, c.Sheets);
        EXPECT_EQ(info.FirstPage, c.Sheet);
        EXPECT_EQ(info.Title, u"Kolvex-System"_s);
        const QImage last = PdfPage(file, c.Sheets);
        // Without pdftoppm the sheet count and size are still checked and just the look at the
        // pixels is left out.
        if (!last.isNull()) {
            EXPECT_EQ(qGray(last.pixel(c.Mark)), 0) << "the page's last square is printed";
            // The square reaches 5 mm from its centre, so 15 mm away must be white paper. That is
            // above the mark where there is room, for A0 at 26 - 15 = 11, and below it otherwise.
            EXPECT_EQ(qGray(last.pixel(c.Mark.x(), c.Mark.y() - 15 >= 0 ? c.Mark.y() - 15 : c.Mark.y() + 15)), 255);
        }
    }
    // The dialog double outlives the surfaces, so its counter covers all the cases, one call for
    // each.
    EXPECT_EQ(Dialog.Calls, int(cases.size()));
    EXPECT_EQ(Dialog.Shown.MaxPage, 1) << "the dialog offers the document's pages";
    EXPECT_TRUE(Dialog.Shown.PageRange);
    EXPECT_EQ(FolderFiles().filter(u".kolvex-print"_s), QStringList()) << "no temporary file is left";
}

// Prints the same wide page twice, once confirming a new overlap and once cancelling. The second
// dialog has to start with the value confirmed in the first.
TEST_F(SurfacePrintTest, TheOverlapDialogKeepsItsValueForTheRunAndCancelPrintsNothing)
{
    // A width of 4200 does not fit on A4, and with the paper choice off the program has to tile
    // the page and ask for the overlap.
    SetPage(4200, 2970);
    GraphicOptions().AutoPaperSelect = false;
    const QString file = Folder.filePath(u"wide.pdf"_s);
    {
        TModalDialogDriver driver;
        // Runs while the dialog is open. It has to close the dialog by a button, or ExecutePrint
        // would not return.
        driver.Expect([](QWidget* d, const TModalDialogRecord&) {
            auto* overlap = d->findChild<TKolvexSpinEdit*>(u"REOver"_s);
            ASSERT_NE(overlap, nullptr);
            // The dialog shows millimetres: 10 stands for the 100 units the option holds.
            EXPECT_EQ(overlap->text(), u"10"_s) << "the overlap in whole millimetres";
            // Selected first, so that the typed digits replace the old value and are not added to
            // it.
            overlap->selectAll();
            QTest::keyClicks(overlap, u"25"_s);
            TModalDialogDriver::ClickButton(d, MessageText(1559));
        });
        EXPECT_TRUE(Surface->ExecutePrint(true, QString(), file));
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1487));
        EXPECT_EQ(driver.Records()[0].Buttons, (QStringList{MessageText(1559), MessageText(1560), MessageText(2684)}));
    }
    // The typed 25 mm are stored as 250 units.
    EXPECT_EQ(GraphicOptions().PrintOverlap(), 250);
    if (HasPdfInfo()) {
        // Columns advance by 2100 - 250: 1 + ceil(2100 / 1850) = 3.
        EXPECT_EQ(ReadPdfInfo(file).Pages, 3);
    }

    // Removed so that the check after the cancelled run cannot find the file of the first one.
    QFile::remove(file);
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* d, const TModalDialogRecord&) {
            auto* overlap = d->findChild<TKolvexSpinEdit*>(u"REOver"_s);
            EXPECT_EQ(overlap->text(), u"25"_s) << "the value confirmed before";
            overlap->selectAll();
            QTest::keyClicks(overlap, u"40"_s);
            // This button cancels, so the 40 typed just before must be dropped.
            TModalDialogDriver::ClickButton(d, MessageText(1560));
        });
        EXPECT_FALSE(Surface->ExecutePrint(true, QString(), file));
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(GraphicOptions().PrintOverlap(), 250) << "cancel keeps the overlap";
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(FolderFiles().filter(u".pdf"_s).isEmpty());
}

// Cancels at two depths, first in the print dialog and then in the file dialog after it. In both
// cases printing answers false and the surface shows the page it showed before.
TEST_F(SurfacePrintTest, ACancelledPrintDialogOrFileDialogPrintsNothingAndKeepsThePage)
{
    SetPage(2100, 2970, 3);
    // A page other than the first, so a return to page 1 after the cancel would be noticed.
    Surface->GotoPage(2);
    ASSERT_EQ(Surface->ActivePage(), 2);

    Dialog.Accept = false;
    EXPECT_FALSE(Surface->ExecutePrint(true, QString(), QString()));
    EXPECT_EQ(Surface->ActivePage(), 2);

    Dialog.Accept = true;
    // With print-to-file chosen and no file name passed, the program has to ask for the name
    // itself.
    Dialog.ToFile = true;
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* d, const TModalDialogRecord&) { static_cast<QDialog*>(d)->reject(); });
        EXPECT_FALSE(Surface->ExecutePrint(true, QString(), QString()));
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].ClassName, u"QFileDialog"_s);
    }
    EXPECT_EQ(Surface->ActivePage(), 2) << "the page shown before";
    // The page for printing is kept apart from the page shown: it is 1 while page 2 is on the
    // surface.
    EXPECT_EQ(Surface->GGraphic()->K4_ActPrnPage, 1);
    // Upper and lower case both count, since the save dialog adds the extension as .PDF.
    EXPECT_TRUE(FolderFiles().filter(u".pdf"_s, Qt::CaseInsensitive).isEmpty());
}

TEST_F(SurfacePrintTest, PrintToFileWritesEveryPageOfTheRangeIntoTheChosenPdf)
{
    if (!HasPdfInfo())
        GTEST_SKIP() << "poppler-utils are not installed";
    // Three pages, with the last one on the surface while printing.
    SetPage(2100, 2970, 3);
    Surface->GotoPage(3);
    Dialog.ToFile = true;
    const struct {
        qint32 From;
        qint32 To;
        int Sheets;
    } ranges[] = {{0, 0, 3}, {2, 3, 2}, {2, 2, 1}};
    // No range gives all 3 pages, 2 to 3 gives 2 sheets and 2 to 2 gives 1. The number of sheets
    // is to - from + 1 as both ends are printed.
    for (const auto& range : ranges) {
        // Both ends in one number for the failure message: the range 2 to 3 shows as 23.
        SCOPED_TRACE(range.From * 10 + range.To);
        Dialog.FromPage = range.From;
        Dialog.ToPage = range.To;
        TModalDialogDriver driver;
        // The name is the same in each round, so each file has to replace the one before it; an
        // old one would show its own page count.
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndSave(d, Folder.path(), u"range"_s); });
        EXPECT_TRUE(Surface->ExecutePrint(true, QString(), QString()));
        EXPECT_EQ(driver.Records().size(), 1);
        // The save dialog adds the extension of its PDF filter.
        const TPdfInfo info = ReadPdfInfo(Folder.filePath(u"range.PDF"_s));
        EXPECT_EQ(info.Pages, range.Sheets);
        // Printing walks through other pages, even when page 3 is not in the range, and has to
        // come back.
        EXPECT_EQ(Surface->ActivePage(), 3);
    }
    EXPECT_EQ(FolderFiles().filter(u".kolvex-print"_s), QStringList());
}

// The second argument of ExecutePrint is an alias that has to be found in the configuration. The
// error must come before the print dialog or the file is touched.
TEST_F(SurfacePrintTest, AnUnknownDeviceAliasRaises2815BeforeAnyOutput)
{
    SetPage(2100, 2970);
    const QString file = Folder.filePath(u"none.pdf"_s);
    try {
        Surface->ExecutePrint(false, u"NoSuchAlias"_s, file);
        // Reached when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 2815);
        // The message has to name the alias, so the user can find it in the configuration.
        EXPECT_TRUE(error.Message().contains(u"NoSuchAlias"_s));
    }
    EXPECT_EQ(Dialog.Calls, 0);
    EXPECT_FALSE(QFile::exists(file));
}

// Prints with the dialogs switched off. The device comes from an alias, and the paper follows the
// document's page, here A3, as no dialog chooses another.
TEST_F(SurfacePrintTest, WithoutDialogsThePrinterTakesThePageSizeAndOneCopy)
{
    if (!HasPdfInfo())
        GTEST_SKIP() << "poppler-utils are not installed";
    // Maps the alias on the left to the name that the test's printer list offers.
    ProgramConfig()->PrintDevices.Add(u"Plotter=Test PDF"_s);
    SetPage(2970, 4200, 2);
    const QString file = Folder.filePath(u"silent.pdf"_s);
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Not a PDF, so pdfinfo would fail on it and report -1 pages if the file were left as it is.
    old.write("an older file");
    old.close();
    TModalDialogDriver driver;
    EXPECT_TRUE(Surface->ExecutePrint(false, u"Plotter"_s, file));
    // No dialog may appear at all, not even a question about the existing file.
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_EQ(Dialog.Calls, 0);
    const TPdfInfo info = ReadPdfInfo(file);
    EXPECT_EQ(info.Pages, 2) << "the older file is replaced";
    EXPECT_EQ(info.FirstPage, QSize(297, 420));
}

// ---- The window's command ----

// A fill pattern is sized on the page: the screen, the printed PDF and a 300 dpi picture show
// the hatch "Diagonal right 1" with the same line spacing in millimetres.
TEST_F(SurfacePrintTest, AHatchPrintsAndExportsWithTheLineSpacingTheScreenShows)
{
    if (!HasPdfInfo())
        GTEST_SKIP() << "poppler-utils are not installed";
    // The palette is shared by the program and may exist already. It is made here when missing,
    // and then also freed here.
    const bool paletteMade = !StandardBrushStyles();
    if (paletteMade)
        InitStandardBrushStyles();
    struct TPalette {
        bool Made;
        // A destructor frees the palette even when one of the fatal assertions below leaves the
        // test early.
        ~TPalette()
        {
            if (Made)
                FreeStandardBrushStyles();
        }
    } palette{paletteMade};
    TKClass_BrushStylePalette* styles = StandardBrushStyles();
    // Looked up by the name from the message table, so the test does not depend on the style's
    // place in the palette.
    const qint32 diagonal = styles->GetBrushStyleIndexByName(MessageText(4270));
    ASSERT_GE(diagonal, 2) << "Diagonal right 1";

    TKClass_Graphic& document = *Surface->GGraphic();
    auto* rectangle = ObjectAs<TKClass_DrawRectangle>(
        document.GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
    ASSERT_NE(rectangle, nullptr);
    rectangle->Basic()->SetLayer(document.ActLayer());
    // Covers 20 to 190 mm across and 20 to 270 mm down, so the row at 145 mm and the columns from
    // 30 to 180 mm measured below lie inside the hatch.
    rectangle->SetElementRectangle(QRect(200, 200, 1700, 2500));
    TKClass_GraphicSign* sign = rectangle->SignOutLine()->Sign();
    sign->SignDefs()->SetSignType(FTGL_Brush);
    sign->SignDefs()->MainSign(1)->SetNumber(quint16(diagonal));
    // Black lines on an opaque white ground give DarkRunPeriod a clear step around its grey limit
    // of 128.
    sign->Colors()->SetSignColor(0);
    sign->Colors()->SetBackColor(0xFFFFFF);
    sign->Colors()->SetTransparent(false);
    rectangle->SignOutLine()->OutLine()->SetStyle(0);
    document.CalcAllDraw();

    // The screen, zoomed in so that a pixel is less than a tenth of a millimetre.
    Surface->resize(600, 400);
    // Centred on y = 1450, the height at which the screen, the PDF and the picture are all
    // measured.
    Surface->ZoomToXY(1050, 1450, 20.0);
    Surface->RenderPage();
    const TWO_System world = Surface->CreateScreenWorld();
    // Converting a long length keeps the rounding small: one pixel more or less in 10000 units
    // changes the scale by 0.0001.
    const double pixelsPerUnit = world.ConWS(10000) / 10000.0;
    ASSERT_GT(pixelsPerUnit, 1.0);
    const QImage& screen = Surface->BufferImage();
    const int row = world.ConWY(1450);
    // Pixels divided by the scale are tenths of a millimetre, and another 10 gives millimetres. A
    // row crosses the diagonal lines level, so this is their horizontal spacing and not the
    // shorter one at right angles.
    const double onScreen = DarkRunPeriod(screen, row, 0, screen.width()) / pixelsPerUnit / 10.0;
    // Eight pixels at 96 dpi are 8 / 96 * 25.4, about 2.1 mm.
    EXPECT_NEAR(onScreen, StyleBrushCellLength / 10.0, 0.1) << "8 pixels of a 96 dpi screen";

    // Printed into a PDF, rasterised at 300 dpi.
    const QString pdf = Folder.filePath(u"hatch.pdf"_s);
    ASSERT_TRUE(Surface->ExecutePrint(true, QString(), pdf));
    const QImage printed = PdfPageAt(pdf, 300);
    // Needed because pdftoppm may be missing even though pdfinfo was found.
    ASSERT_FALSE(printed.isNull());
    // Turns a position on the page into a pixel at 300 dpi: 145 mm gives 1712.6, rounded to 1713.
    const auto pixel = [](double Millimetres) { return int(std::lround(Millimetres / 25.4 * 300)); };
    const double inPdf = DarkRunPeriod(printed, pixel(145), pixel(30), pixel(180)) * 25.4 / 300;
    // The tolerance of 0.1 mm is a little more than one pixel at 300 dpi, which is 25.4 / 300 =
    // 0.085 mm.
    EXPECT_NEAR(inPdf, onScreen, 0.1) << "printed " << inPdf << " mm, on screen " << onScreen << " mm";

    // Exported as a picture of 300 dpi.
    TKL_ExportParams params;
    params.FileType = kleft_PNG;
    params.DPI = 300;
    // The longer side of A4 at 300 dpi: 297 mm are 3508 pixels. With it the picture keeps the full
    // resolution, so the same conversion to millimetres applies.
    params.MaxRes = pixel(297);
    const QString png = Folder.filePath(u"hatch.png"_s);
    ASSERT_TRUE(Surface->ExportImageToFile(png, params));
    const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.height(), pixel(297));
    const double inPicture = DarkRunPeriod(picture, pixel(145), pixel(30), pixel(180)) * 25.4 / 300;
    EXPECT_NEAR(inPicture, onScreen, 0.1) << "exported " << inPicture << " mm, on screen " << onScreen << " mm";
}

// Prints through the button and then through the shortcut, including the file dialog with its
// proposed name. The window has a surface of its own, separate from the fixture's.
TEST_F(SurfacePrintTest, ThePrintButtonOfTheWindowPrintsTheActivePageIntoAPdf)
{
    if (!HasPdfInfo())
        GTEST_SKIP() << "poppler-utils are not installed";
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->show();
    TKGPaintForm* surface = window->ActiveSurface();
    ASSERT_NE(surface, nullptr);
    // The printer belongs to the surface, so the device set on the fixture's surface does not
    // count here.
    surface->KolvexPrinter()->SetDeviceName(u"Test PDF"_s);
    TKClass_Graphic& document = *surface->GGraphic();
    // The description is the source of the file name that the save dialog proposes.
    document.SetDescription(u"Site B 12"_s);
    AddProbe(document, QRect(500, 500, 400, 400))->Pages = 2;
    document.SetGRLPagesC();
    Dialog.ToFile = true;

    QToolButton* button = window->ToolButton(u"TB_PrintFile"_s);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QString proposed;
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
            // The name Qt gives to the input line of its own file dialog. The proposal has to be
            // read before TypeAndSave replaces it.
            auto* edit = d->findChild<QLineEdit*>(u"fileNameEdit"_s);
            proposed = edit ? edit->text() : QString();
            TypeAndSave(d, Folder.path(), u"button.pdf"_s);
        });
        // The click returns after the print run with its dialogs has ended, so the records can be
        // read right away.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(proposed, u"Site B 12.PDF"_s) << "the document's print file name";
    EXPECT_EQ(ReadPdfInfo(Folder.filePath(u"button.pdf"_s)).Pages, 2);

    // Ctrl+P prints the same way.
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndSave(d, Folder.path(), u"key.pdf"_s); });
        // Sent to the surface, which has the focus while a user draws.
        QTest::keyClick(surface, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(ReadPdfInfo(Folder.filePath(u"key.pdf"_s)).Pages, 2);
    // One print dialog for the button and one for the shortcut.
    EXPECT_EQ(Dialog.Calls, 2);
}

} // namespace
} // namespace Grform_Print_test

namespace Grform_Print_test {
namespace {

// Passes the options as the text of an INI section. The answer is 1 for a finished job and 0 for a
// cancelled one, while an unknown device comes out as an exception.
TEST_F(SurfacePrintTest, AnAutomationClientsPrintAnswersWhetherAJobWasCompleted)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TKGPaintForm* surface = window->ActiveSurface();
    ASSERT_NE(surface, nullptr);
    surface->KolvexPrinter()->SetDeviceName(u"Test PDF"_s);
    AddProbe(*surface->GGraphic(), QRect(500, 500, 400, 400));
    // Cleared after the probe was added, so a set flag further down could come just from printing.
    surface->SetGraphic_BadGraph(false);
    const QString file = Folder.filePath(u"client.pdf"_s);
    // The file name is given in the options, because without a dialog nobody could be asked for
    // it.
    const QString params = u"[PrintOptions]\nShowPrintDialog=false\nPrintFileName="_s + file + u"\n"_s;
    EXPECT_EQ(window->Print_COMPrint(params), 1);
    EXPECT_FALSE(surface->Graphic_BadGraph()) << "printing changes nothing";
    EXPECT_EQ(Dialog.Calls, 0) << "no dialog for the client";
    EXPECT_TRUE(QFile::exists(file));
    if (HasPdfInfo()) {
        EXPECT_EQ(ReadPdfInfo(file).Pages, 1);
    }

    // A cancelled dialog is no success.
    Dialog.Accept = false;
    // Written in capitals here and in small letters above; the value is accepted in both.
    EXPECT_EQ(window->Print_COMPrint(u"[PrintOptions]\nShowPrintDialog=TRUE\n"_s), 0);
    EXPECT_EQ(Dialog.Calls, 1);
    // An unknown device raises the printer's error.
    try {
        // PrintDevice takes an alias like the one passed to ExecutePrint, and an unknown one gives
        // the same error number.
        window->Print_COMPrint(u"[PrintOptions]\nPrintDevice=Nowhere\nPrintFileName="_s + Folder.filePath(u"x.pdf"_s));
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 2815);
    }
    // The failed call must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(Folder.filePath(u"x.pdf"_s)));
}

} // namespace
} // namespace Grform_Print_test
