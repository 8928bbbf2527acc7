/*
 * Checks the printer code without a real printer or dialog: fakes supply the printer names and the
 * user's answers, and the page and job tests work on PDF output. The fixture resets the
 * process-wide state around a test, namely the user paper, the print error code and the list,
 * dialog and configuration that the code under test reaches through globals. Lengths are tenths of
 * a millimetre, so A4 is 2100 x 2970. The tests lead from paper lookups through device selection
 * and page set-up to a whole job, whose file is read back.
 */
#include "graphics/primitives/EXT_PRN.h"

#include "config/TK_KolvexConfig.h"
#include "graphics/primitives/TK_ColorPalette.h"   // completes the configuration's palette member
#include "core/messages/EKolvexError.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPageLayout>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <gtest/gtest.h>

namespace EXT_PRN_test {
namespace {

class TFakePrinterList : public IKolvexPrinterList {
public:
    QStringList PrinterNames() const override { return Names; }
    QStringList Names;
};

class TFakePrintDialog : public IKolvexPrintDialog {
public:
    // Plays the user: false is Cancel and leaves Options as they came, true fills in fixed
    // answers, pages 2 to 3 in 4 copies printed to a file.
    bool Execute(QPrinter&, TKolvexPrintDialogOptions& Options) override
    {
        // Copied before the answers overwrite Options, so Seen holds what the printer proposed and
        // not what was chosen.
        Seen = Options;
        if (!Accept)
            return false;
        // The page numbers are filled in even when ChoosePages is false, which shows that the
        // printer goes by PagesChosen and not by the numbers.
        Options.PagesChosen = ChoosePages;
        Options.FromPage = 2;
        Options.ToPage = 3;
        Options.Copies = 4;
        Options.PrintToFile = true;
        return true;
    }
    bool Accept = true;
    bool ChoosePages = true;
    TKolvexPrintDialogOptions Seen;
};

class PrinterTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // A printable area larger than A0 rewrites paper entry 6 for the whole process, so the
        // reset is needed before and after a test.
        ResetUserPaperSize();
        KolvexPrintErrorCode() = 0;
        List.Names = {QStringLiteral("HPX"), QStringLiteral("HP on LPT1:"), QStringLiteral("Canon Pixma")};
        // The printer code gets the address of a fixture member, so TearDown must set the pointer
        // back to null before List is destroyed.
        SetKolvexPrinterList(&List);
    }
    void TearDown() override
    {
        SetKolvexPrinterList(nullptr);
        SetKolvexPrintDialog(nullptr);
        FreeProgramConfig();
        ResetUserPaperSize();
        MessagesFixture::TearDown();
    }
    // A PDF printer with the margins in millimetres.
    static void Margins(TKolvexPrinter& printer, double left, double top)
    {
        printer.Printer().setOutputFormat(QPrinter::PdfFormat);
        printer.Printer().setPageMargins(QMarginsF(left, top, left, top), QPageLayout::Millimeter);
    }
    // Returns the number of the EKolvexError that the call throws, or 0 when nothing is thrown.
    // Other exception types pass through and fail the test; text is written only when such an
    // error came.
    static quint16 ErrorOf(const std::function<void()>& call, QString* text = nullptr)
    {
        try {
            call();
        } catch (const EKolvexError& e) {
            if (text)
                *text = e.Message();
            return e.KDError();
        }
        return 0;
    }
    TFakePrinterList List;
};

TEST_F(PrinterTest, PaperTable)
{
    // An area gets the smallest paper that holds it, equality included: 2100 x 2970 gives index 1,
    // and one tenth more width moves it to index 2. Orient 2 means wider than high. 8411 x 11890
    // no longer fits entry 5 and falls to the user entry 6.
    const struct {
        qint32 w;
        qint32 h;
        qint32 index;
        qint32 orient;
    } areas[] = {
        {2030, 2870, 1, 1}, {2870, 2030, 1, 2}, {2100, 2970, 1, 1}, {2101, 2970, 2, 1}, {1000, 1000, 0, 1},
        {1480, 2100, 0, 1}, {4200, 5940, 3, 1}, {8410, 11890, 5, 1}, {8411, 11890, 6, 1}, {11890, 8410, 5, 2},
    };
    for (const auto& a : areas) {
        qint32 index = -1;
        qint32 orient = -1;
        FindPaperForPrintArea(a.w, a.h, index, orient);
        EXPECT_EQ(index, a.index) << a.w << " x " << a.h;
        EXPECT_EQ(orient, a.orient) << a.w << " x " << a.h;
    }
    // The exact lookup accepts a size in both directions and reports the sideways one as turned. A
    // size without a match, such as 2000 x 2970, ends at index 6 and not at the next larger paper.
    const struct {
        qint32 w;
        qint32 h;
        qint32 index;
        bool turned;
    } exact[] = {{2970, 2100, 1, true}, {2100, 2970, 1, false}, {1480, 2100, 0, false}, {2000, 2970, 6, false}};
    for (const auto& e : exact) {
        qint32 index = -1;
        bool turned = true;
        FindPaperSizeIndex(e.w, e.h, index, turned);
        EXPECT_EQ(index, e.index) << e.w;
        EXPECT_EQ(turned, e.turned) << e.w;
    }
    // Here a paper of equal size is not enough: 2100 x 2970 goes on to index 2, while 2099 x 2969
    // stays at index 1. 2000 x 1400 fits the 1480 x 2100 paper once that is turned to 2100 x 1480.
    const struct {
        qint32 w;
        qint32 h;
        qint32 index;
        bool turned;
    } fitting[] = {{2100, 2970, 2, false}, {0, 5000, 0, false}, {2000, 1400, 0, true},
                   {2099, 2969, 1, false}, {90000, 90000, 6, false}, {200000, 10, 7, false}};
    for (const auto& f : fitting) {
        qint32 index = -1;
        bool turned = true;
        FindFittingPaperSize(f.w, f.h, index, turned);
        EXPECT_EQ(index, f.index) << f.w << " x " << f.h;
        EXPECT_EQ(turned, f.turned) << f.w << " x " << f.h;
    }
    qint32 w = 0;
    qint32 h = 0;
    EXPECT_FALSE(GetPaperSizeByIndex(6, false, w, h));
    ASSERT_TRUE(GetPaperSizeByIndex(2, true, w, h));
    EXPECT_EQ(w, 4200);
    EXPECT_EQ(h, 2970);
    EXPECT_EQ(PaperSizeEntry(3).PaperCode, 66);
    EXPECT_STREQ(PaperSizeEntry(6).Name, "USER");
}

TEST_F(PrinterTest, PrintableAreaGivesThePaper)
{
    TKolvexPrinter printer;
    Margins(printer, 3.5, 5);
    printer.GetExtentedPrnParams();
    const TEPR_PrinterParams& p = printer.Params();
    // Both margins come off the A4 page: 2100 - 2 * 35 = 2030 and 2970 - 2 * 50 = 2870. The paper
    // is then found from this area.
    EXPECT_EQ(p.PrinterHS, 2030);
    EXPECT_EQ(p.PrinterVS, 2870);
    EXPECT_EQ(p.PageFIndex, 1);
    EXPECT_EQ(p.PageFOrient, 1);
    EXPECT_EQ(p.PrinterHF, 2100);
    EXPECT_EQ(p.PrinterVF, 2970);
    EXPECT_EQ(p.PrinterVX, 35);
    EXPECT_EQ(p.PrinterVY, 50);
    EXPECT_EQ(p.PrinterHR, printer.Printer().width());
    EXPECT_NEAR(p.PrinterHR, 203.0 / 25.4 * printer.Printer().resolution(), 10);

    printer.Printer().setPageOrientation(QPageLayout::Landscape);
    Margins(printer, 5, 3.5);
    printer.GetExtentedPrnParams();
    EXPECT_EQ(printer.Params().PrinterHS, 2870);
    EXPECT_EQ(printer.Params().PageFIndex, 1);
    EXPECT_EQ(printer.Params().PageFOrient, 2);
    EXPECT_EQ(printer.Params().PrinterHF, 2970);
    EXPECT_EQ(printer.Params().PrinterVF, 2100);

    // Larger than A0: the user paper takes the printable size.
    printer.Printer().setPageOrientation(QPageLayout::Portrait);
    printer.Printer().setPageSize(QPageSize(QSizeF(900, 1300), QPageSize::Millimeter));
    printer.Printer().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.GetExtentedPrnParams();
    EXPECT_EQ(printer.Params().PageFIndex, 6);
    EXPECT_EQ(printer.Params().PrinterHF, 9000);
    EXPECT_EQ(printer.Params().PrinterVF, 13000);
    EXPECT_EQ(PaperSizeEntry(6).Width, 9000);
    EXPECT_EQ(PaperSizeEntry(6).Height, 13000);
    // No fixed entry holds 8500 x 12000, so index 6 can only come from the 9000 x 13000 that the
    // previous call stored in the shared table.
    qint32 index = 0;
    bool turned = false;
    FindFittingPaperSize(8500, 12000, index, turned);
    EXPECT_EQ(index, 6) << "later lookups see the printable size";
}

TEST_F(PrinterTest, DeviceSelectionByName)
{
    TKolvexPrinter printer;
    // The name must match a list entry up to its end or up to a blank: HP finds "HP on LPT1:" and
    // takes the port from it, but does not match HPX. Letter case is ignored.
    printer.SetDeviceName(QStringLiteral("HP"));
    EXPECT_EQ(printer.DeviceName(), QStringLiteral("HP")) << "not HPX";
    EXPECT_EQ(printer.Port(), QStringLiteral("LPT1:"));
    EXPECT_EQ(printer.JobID(), 0u);
    EXPECT_GT(printer.Params().PrinterHS, 0) << "the parameters are read";
    printer.SetDeviceName(QStringLiteral("hpx"));
    EXPECT_EQ(printer.DeviceName(), QStringLiteral("HPX"));
    printer.SetDeviceName(QStringLiteral("Canon"));
    EXPECT_EQ(printer.DeviceName(), QStringLiteral("Canon"));
    List.Names = {QStringLiteral("HPX")};
    QString text;
    EXPECT_EQ(ErrorOf([&] { printer.SetDeviceName(QStringLiteral("HP")); }, &text), 2798);
    EXPECT_EQ(text, QStringLiteral("The printer 'HP' could not be found."));
    EXPECT_EQ(ErrorOf([&] { printer.SetDeviceName(QStringLiteral("H")); }), 2798);
    EXPECT_EQ(ErrorOf([&] { printer.SetDeviceName(QString()); }), 2798);
}

TEST_F(PrinterTest, DeviceSelectionByAliasSetsTheErrorCodes)
{
    QTemporaryDir dir;
    CreateProgramConfig(dir.path());
    ASSERT_TRUE(ProgramConfig());
    // Three kinds of alias: Plotter leads to a listed printer, Gone to one that is not in the
    // list, and Empty has no device. The last counts as undefined, like a missing alias, with
    // error code 9; Gone gives code 10.
    ProgramConfig()->PrintDevices.SetText(QStringLiteral("Plotter=HP\nGone=Brother\nEmpty="));
    TKolvexPrinter printer;
    EXPECT_EQ(printer.CheckDeviceName(QStringLiteral("Plotter")), QStringLiteral("HP"));
    EXPECT_EQ(KolvexPrintErrorCode(), 0);
    QString text;
    for (const char* alias : {"Missing", "Empty"}) {
        KolvexPrintErrorCode() = 0;
        EXPECT_EQ(ErrorOf([&] { printer.CheckDeviceName(QString::fromLatin1(alias)); }, &text), 2815) << alias;
        EXPECT_EQ(text, QStringLiteral("The output device '%1' is not defined.").arg(QString::fromLatin1(alias)));
        EXPECT_EQ(KolvexPrintErrorCode(), 9);
    }
    KolvexPrintErrorCode() = 0;
    EXPECT_EQ(ErrorOf([&] { printer.CheckDeviceName(QStringLiteral("Gone")); }), 2798);
    EXPECT_EQ(KolvexPrintErrorCode(), 10);
}

TEST_F(PrinterTest, PageParamsOnThePdfPrinter)
{
    TKolvexPrinter printer;
    printer.SetDeviceName(QStringLiteral("Canon"));
    ASSERT_EQ(printer.Printer().outputFormat(), QPrinter::PdfFormat);
    printer.SetPageParams(2970, 2100);
    EXPECT_EQ(printer.Printer().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.Params().PageFIndex, 1);
    EXPECT_EQ(printer.Params().PageFOrient, 2);
    EXPECT_EQ(printer.Params().PrinterHS, 2970);

    printer.SetPageParams(2000, 2000);
    EXPECT_EQ(printer.Printer().pageLayout().pageSize().id(), QPageSize::Custom);
    EXPECT_EQ(printer.Params().PrinterHS, 2000);
    EXPECT_EQ(printer.Params().PrinterVS, 2000);

    // A printable area smaller than the paper is refused with both sizes.
    printer.Printer().setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    // The 5 mm margins come off both sides: 200 - 10 = 190 and 100 - 10 = 90, the second pair of
    // sizes in the message.
    QString text;
    EXPECT_EQ(ErrorOf([&] { printer.SetPageParams(2000, 1000); }, &text), 2799);
    EXPECT_EQ(text, QStringLiteral("The paper dimensions 200mm x 100mm are not supported by this printer: 'Canon' ."
                                   "\n\n(Printer page size: 190mm x 90mm )"));
}

// The sizes of the pages written into the PDF, in points.
QList<QSize> PdfPageSizes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    QList<QSize> sizes;
    // Works on the raw bytes of the file, so it finds boxes that start at 0 0 and stand
    // uncompressed in the page dictionaries, in file order.
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes.append(QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())));
    }
    return sizes;
}

TEST_F(PrinterTest, PaperChangeInsideAJob)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    TKolvexPrinter printer;
    printer.SetDeviceName(QStringLiteral("Canon"));
    printer.SetPageParams(2100, 2970);
    printer.SetFileName(path);
    printer.BeginDoc();
    ASSERT_TRUE(printer.Painter());
    EXPECT_TRUE(printer.HasOwnDC());
    EXPECT_NE(printer.JobID(), 0u);
    printer.Painter()->drawLine(0, 0, 100, 100);
    qint32 x = 2100;
    qint32 y = 2970;
    // An unchanged size must not start a page. With a new size the call returns true, begins page
    // 2 and writes the size back into x and y, ready for the next comparison.
    EXPECT_FALSE(printer.CheckPageParamsChange(x, y, 2100, 2970));
    EXPECT_EQ(printer.PageCount(), 1);
    EXPECT_TRUE(printer.CheckPageParamsChange(x, y, 4200, 2970));
    EXPECT_EQ(x, 4200);
    EXPECT_EQ(printer.PageCount(), 2);
    printer.Painter()->drawLine(0, 0, 100, 100);
    printer.TrySetNewPageParams(1500, 1000);
    printer.Painter()->drawLine(0, 0, 100, 100);
    EXPECT_EQ(printer.Params().PrinterHS, 1500);
    printer.EndDoc();
    EXPECT_FALSE(printer.Painter());
    // Tenths of a millimetre become points by / 254 * 72: 2100 gives 595, 4200 gives 1191 and 1500
    // gives 425. The file is complete only after EndDoc.
    EXPECT_EQ(PdfPageSizes(path), (QList<QSize>{QSize(595, 842), QSize(1191, 842), QSize(425, 283)}));
}

TEST_F(PrinterTest, PrintDialogParameters)
{
    TKolvexPrinter printer;
    EXPECT_FALSE(printer.GetPrinterDialogParams(3, 10)) << "no dialog counts as cancelled";
    TFakePrintDialog dialog;
    SetKolvexPrintDialog(&dialog);
    ASSERT_TRUE(printer.GetPrinterDialogParams(3, 10));
    EXPECT_TRUE(dialog.Seen.PageRange);
    EXPECT_EQ(dialog.Seen.ToPage, 3);
    EXPECT_EQ(dialog.Seen.MaxPage, 10);
    EXPECT_TRUE(printer.Printer().collateCopies());
    EXPECT_EQ(printer.DlgBegPage, 2);
    EXPECT_EQ(printer.DlgEndPage, 3);
    EXPECT_EQ(printer.DlgPageCopies, 4);
    EXPECT_TRUE(printer.DlgPrintToFile);
    // The fake still answers pages 2 to 3, but with PagesChosen false the printer must store 0 and
    // 0.
    dialog.ChoosePages = false;
    ASSERT_TRUE(printer.GetPrinterDialogParams(1, -1));
    EXPECT_FALSE(dialog.Seen.PageRange);
    EXPECT_EQ(printer.DlgBegPage, 0);
    EXPECT_EQ(printer.DlgEndPage, 0);
    dialog.Accept = false;
    EXPECT_FALSE(printer.GetPrinterDialogParams(1, 1));
}

} // namespace
} // namespace EXT_PRN_test
