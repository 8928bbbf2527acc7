// The paint surface's exports read back: picture files of every type, the ungenerate polyline
// file, the report's workbook and its printing, and the projection model command.
#include "graphics/window/frames/Grform.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_StreamClipboard.h"
#include "core/messages/MessageText.h"
#include "core/util/TextFiles.h"
#include "graphics/document/KolvexReportElement.h"
#include "graphics/document/TEXO_Excel.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/frames/DLG_GRF_ExportBild.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace Grform_Export_test {
namespace {

// A report element that writes two rows into the workbook.
class TKClass_ExportReport : public TKClass_PaintProbe, public IKolvexReportElement {
    // Registered under ExportReportClassID in SetUp and reached by the tests through
    // AddClassToCollection, since its constructor is protected. Apart from the Excel export, its
    // report methods are stubs that return nothing or zero.
    TK_DECLARE_CLASS(TKClass_ExportReport, TKClass_PaintProbe)
public:
    void DATA_DefineCols(const TStringList&) override {}
    void SetReportDataSourceDescriptor(const QString&) override {}
    QList<QStringList> ReportContentRows() override { return {}; }
    void IntExportToAGS(TStringList&, qint32&, bool) override {}
    qint32 GetPagePictEnd(qint32) override { return 0; }
    // LineIndex is in and out: each cell takes the current row and moves it on, so a report
    // entered at row 0 fills rows 0 and 1 and returns with 2, where the next writer can go on.
    void IntExportToExcel(TEXO_Excel& Workbook, qint32 SheetIndex, qint32& LineIndex) override
    {
        Workbook.SetCell(SheetIndex, LineIndex++, 0, u"Borehole"_s);
        Workbook.SetCell(SheetIndex, LineIndex++, 0, u"B 1"_s);
    }

protected:
    TKClass_ExportReport() = default;
};
// SetUp asks the class registry for this id first, so it must stay unique among the registered
// model classes; an id already taken would leave the report class unregistered.
constexpr quint16 ExportReportClassID = 64195;

// Supplies one printer name, which the printing test then sets as the surface's device name.
class TPdfPrinterList : public IKolvexPrinterList {
public:
    QStringList PrinterNames() const override { return {u"Test PDF"_s}; }
};

// Runs inside a driver callback while the save dialog is open. A failed ASSERT leaves this helper
// alone, so the dialog then stays unanswered and the test body goes on.
void ChooseFile(QWidget* dialog, const QString& path)
{
    // The cast gives null for a dialog of another class, and the message then names the class that
    // did open.
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr) << dialog->metaObject()->className();
    const QFileInfo info(path);
    fileDialog->setDirectory(info.path());
    fileDialog->selectFile(path);
    // This is the object name of the name field in Qt's own file dialog. A native platform dialog
    // has no such child, so the helper needs the Qt one.
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    // The field gets the bare file name, because the folder was already set through setDirectory;
    // Return then accepts the dialog as a user would.
    edit->setText(info.fileName());
    QTest::keyClick(edit, Qt::Key_Return);
}

// Gives an empty array both for a file that cannot be opened and for one without content, so a
// caller who must tell them apart has to check that the file exists.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives each test a fresh surface with its own document, a temporary folder for the output and a
// sink that records the messages the surface posts.
class SurfaceExportTest : public GraphicsWindowTest {
protected:
    void SetUp() override
    {
        GraphicsWindowTest::SetUp();
        // SetUp runs before each test, but the class needs registering once; the lookup keeps a
        // later test from registering the same id again.
        if (!GetKolvexClass(ExportReportClassID))
            RegisterModelClass<TKClass_ExportReport>(ExportReportClassID);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test writes
        // to a folder that could not be created.
        ASSERT_TRUE(Folder.isValid());
        Surface = std::make_unique<TKGPaintForm>();
        Surface->resize(400, 300);
        Surface->SetMsgWinHandle(&Sink);
    }
    void TearDown() override
    {
        // The surface goes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        Surface.reset();
        GraphicsWindowTest::TearDown();
    }
    // Asks the surface anew at each call and dereferences the result unchecked, so it may be used
    // only while the surface holds a graphic.
    TKClass_Graphic& Document() { return *Surface->GGraphic(); }
    // A page of 2100 × 1000 with its left half black.
    void HalfBlackPage()
    {
        // Page sizes are in tenths of a millimetre: 2100 is 210 mm, which is why the dialog test
        // expects 2480 pixels at 300 dpi (210 / 25.4 × 300).
        Document().GetGraphicPage()->PageParams()->SetPageSizeX(2100);
        Document().GetGraphicPage()->PageParams()->SetPageSizeY(1000);
        // The probe paints its rectangle black; 1050 of 2100 units puts the edge exactly in the
        // middle, so a test can sample a pixel on either side at any output size.
        AddProbe(Document(), QRect(0, 0, 1050, 1000));
    }
    // Polylines read from an ungenerate line file into the document.
    void AddPolylines(const QByteArray& Lines)
    {
        // Each call overwrites the same source file; the document keeps the polylines it has read,
        // not the file.
        const QString path = Folder.filePath(u"source.lin"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Lines);
        // Closing flushes the buffered bytes to disk before the import opens the same path.
        file.close();
        TKL_ELM_UngResult result;
        Document().GetGraphicObjects()->LoadUngenerateLin(path, Document().GetGraphicObjects(), Document().ActLayer(), result);
        // Black outlines, as the surface's import gives them.
        for (TKClass_DrawPolyLine* line : Polylines(*Document().GetGraphicObjects()))
            if (TKClass_Line* outline = line->OutLine())
                outline->SetColor(0);
        // The drawing data has to be recalculated after objects were added and recoloured outside
        // the surface's own import command.
        Document().CalcAllDraw();
    }
    QList<TKClass_DrawPolyLine*> Polylines(TKClass_GraphicObjects& Objects)
    {
        QList<TKClass_DrawPolyLine*> result;
        for (TKClass_GraphicElementar* element : Objects.AllElements())
            if (auto* line = ObjectAs<TKClass_DrawPolyLine>(element))
                result.append(line);
        return result;
    }
    QString Path(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir Folder;
    TRecordingGraphicSink Sink;
    std::unique_ptr<TKGPaintForm> Surface;
};

// Every picture type from the same page: raster types at the size asked with their depth,
// metafiles that the picture reader plays, DXF text with the page's polyline.
TEST_F(SurfaceExportTest, EveryPictureTypeIsWrittenAndReadsBack)
{
    HalfBlackPage();
    // The probe already serves the pixel checks; the polyline is there for the DXF part, which
    // looks for an LWPOLYLINE.
    AddPolylines("1\n1 2\n3 4\n5 2\nEND\nEND\n");
    struct TCase {
        const char* Name;
        quint8 Type;
        quint8 ColRes;
        qint32 Bits;   // BMP header bits; 0 otherwise
    };
    // For BMP the colour choices 0 to 5 stand for 1, 4, 8, 16, 24 and 32 bits. For JPEG, 2 gives a
    // grey picture and 4 a coloured one. The rows with 0 bits skip the header check.
    const TCase raster[] = {{"p1.bmp", kleft_BMP, 0, 1},  {"p4.bmp", kleft_BMP, 1, 4},  {"p8.bmp", kleft_BMP, 2, 8},
                            {"p16.bmp", kleft_BMP, 3, 16}, {"p24.bmp", kleft_BMP, 4, 24}, {"p32.bmp", kleft_BMP, 5, 32},
                            {"page.png", kleft_PNG, 0, 0}, {"grey.jpg", kleft_JPG, 2, 0},  {"colour.jpg", kleft_JPG, 4, 0}};
    for (const TCase& c : raster) {
        SCOPED_TRACE(c.Name);
        TKL_ExportParams params;
        params.FileType = c.Type;
        params.ColRes = c.ColRes;
        // MaxRes is the length of the longer side; the other follows the page's proportions: 420 ×
        // 1000 / 2100 = 200, hence the size 420 × 200 expected below.
        params.MaxRes = 420;
        params.DPI = 200;
        params.JPGCom = 90;
        ASSERT_TRUE(Surface->ExportImageToFile(Path(c.Name), params));
        const QByteArray bytes = FileBytes(Path(c.Name));
        if (c.Bits) {
            // The bit count stands at byte 28 of a BMP file, 14 bytes of file header and 14 into
            // the info header, little-endian on every platform. It is read from the raw bytes
            // because QImage may load a picture at another depth.
            EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), c.Bits);
        }
        const QImage image(Path(c.Name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(420, 200));
        // The black edge lies at pixel 210 of 420, so columns 50 and 350 are far from it; the
        // limits 40 and 215 leave room for JPEG loss.
        EXPECT_LT(qGray(image.pixel(50, 100)), 40) << "the black half";
        EXPECT_GT(qGray(image.pixel(350, 100)), 215) << "the white half";
        if (c.Type == kleft_JPG) {
            // Compares two conditions, so it fails for a coloured file where grey was asked and
            // also for a grey file where colour was asked.
            EXPECT_EQ(image.format() == QImage::Format_Grayscale8, c.ColRes == 2);
        }
        if (c.Type == kleft_BMP) {
            // 200 dpi is 200 / 0.0254 = 7874.02 dots per metre. The header holds whole numbers,
            // hence the tolerance of one.
            EXPECT_NEAR(image.dotsPerMeterX(), 7874, 1) << "200 dpi";
        }
    }

    for (const char* name : {"page.emf", "page.wmf"}) {
        SCOPED_TRACE(name);
        TKL_ExportParams params;
        // The type comes from the name's ending, so that name and content cannot disagree within a
        // row.
        params.FileType = QByteArray(name).endsWith("emf") ? kleft_EMF : kleft_WMF;
        ASSERT_TRUE(Surface->ExportImageToFile(Path(name), params));
        auto metafile = TSMetafile::Create();
        metafile->LoadFromFile(Path(name));
        EXPECT_EQ(metafile->IsEMF(), params.FileType == kleft_EMF);
        qint32 width = 0;
        qint32 height = 0;
        // Called for both kinds and fills in the picture's extent. A page of 2100 tenths of a
        // millimetre is 21000 hundredths; the tolerance of 60 is 0.6 mm.
        ASSERT_TRUE(metafile->GetEMFHandle(width, height));
        EXPECT_NEAR(width, 21000, 60) << "the page in hundredths of a millimetre";
        EXPECT_NEAR(height, 10000, 60);
        // One pixel for each millimetre of the page, so the black edge falls at column 105,
        // between the samples at 20 and 180. The white fill makes unpainted pixels count as white.
        QImage played(210, 100, QImage::Format_RGB32);
        played.fill(Qt::white);
        {
            // The inner block ends the device context, and with it the painting on the image,
            // before the pixels are read.
            TKolvexDC dc(&played);
            TKRect rect{0, 0, 210, 100};
            ASSERT_TRUE(metafile->StrBlt(dc, rect, false));
        }
        EXPECT_LT(qGray(played.pixel(20, 50)), 40);
        EXPECT_GT(qGray(played.pixel(180, 50)), 215);
    }

    TKL_ExportParams dxf;
    dxf.FileType = kleft_DXF;
    ASSERT_TRUE(Surface->ExportImageToFile(Path("page.dxf"), dxf));
    const QString text = LoadTextFile(Path("page.dxf"));
    // DXF is text in pairs of lines, a group code and its value; the checks hold the first pair,
    // the entities section and the closing EOF pair, with CRLF line ends.
    EXPECT_TRUE(text.startsWith(u"0\r\nSECTION\r\n"_s));
    EXPECT_TRUE(text.contains(u"\r\nENTITIES\r\n"_s));
    EXPECT_TRUE(text.contains(u"LWPOLYLINE"_s));
    EXPECT_TRUE(text.endsWith(u"0\r\nEOF\r\n"_s));
}

// A picture shows the page as printed: an empty object frame leaves neither its icon nor its
// corner marks, which only the screen shows.
TEST_F(SurfaceExportTest, PicturesLeaveOutTheFramesScreenMarks)
{
    // With the option off the screen would show no icons either, and the test would pass without
    // proving that the export leaves them out.
    ASSERT_TRUE(GraphicOptions().ShowFrameIcons());
    Document().GetGraphicPage()->PageParams()->SetPageSizeX(2100);
    Document().GetGraphicPage()->PageParams()->SetPageSizeY(1000);
    // The frame is the one object on the page and stays empty, so any pixel that is not white must
    // come from its own marks.
    auto* frame = ObjectAs<TKClass_SObjectFrame>(
        Document().GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    ASSERT_NE(frame, nullptr);
    frame->Basic()->SetLayer(Document().ActLayer());
    frame->SetElementRectangle(QRect(200, 100, 1200, 700));
    Document().CalcAllDraw();
    const struct {
        const char* Name;
        quint8 Type;
        int Tolerance;   // JPEG's loss around nothing
    } rows[] = {{"frame.png", kleft_PNG, 0}, {"frame.jpg", kleft_JPG, 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKL_ExportParams params;
        params.FileType = row.Type;
        params.ColRes = 4;
        params.JPGCom = 95;
        // Half a pixel for each page unit: 2100 × 1000 gives 1050 × 500.
        params.MaxRes = 1050;
        ASSERT_TRUE(Surface->ExportImageToFile(Path(row.Name), params));
        // One common format lets the PNG and the JPEG be compared pixel by pixel in the same way.
        const QImage picture = QImage(Path(row.Name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), QSize(1050, 500));
        int marked = 0;
        // Looks at every pixel because thin corner marks could slip between samples. A pixel
        // counts as marked below grey 255 in the PNG and below 251 in the JPEG.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                marked += qGray(picture.pixel(x, y)) < 255 - row.Tolerance ? 1 : 0;
        EXPECT_EQ(marked, 0) << "pixels of the frame's marks";
    }
}

// The quality decides how close the picture comes to the page drawn without loss.
TEST_F(SurfaceExportTest, JPEGQualityShowsInTheDecodedPicture)
{
    HalfBlackPage();
    // A narrow bar adds sharp edges, where low quality loses most: 37 units at 800 pixels over
    // 2100 are about 14 pixels.
    AddProbe(Document(), QRect(1300, 100, 37, 700));
    TKL_ExportParams params;
    params.FileType = kleft_PNG;
    // The same params object serves the JPEGs later, so they keep this size and can be compared
    // with the PNG pixel for pixel.
    params.MaxRes = 800;
    ASSERT_TRUE(Surface->ExportImageToFile(Path("exact.png"), params));
    const QImage exact = QImage(Path("exact.png")).convertToFormat(QImage::Format_RGB32);
    // Mean absolute grey difference per pixel, index 0 for quality 5 and index 1 for quality 95.
    double error[2] = {0, 0};
    const qint32 qualities[2] = {5, 95};
    for (int i = 0; i < 2; ++i) {
        params.FileType = kleft_JPG;
        params.ColRes = 4;
        params.JPGCom = qualities[i];
        const QString path = Folder.filePath(u"q%1.jpg"_s.arg(qualities[i]));
        ASSERT_TRUE(Surface->ExportImageToFile(path, params));
        const QImage decoded = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(decoded.size(), exact.size());
        for (int y = 0; y < exact.height(); ++y)
            for (int x = 0; x < exact.width(); ++x)
                error[i] += std::abs(qGray(decoded.pixel(x, y)) - qGray(exact.pixel(x, y)));
        // Converting the width first makes the product a double, so the pixel count cannot
        // overflow an int.
        error[i] /= double(exact.width()) * exact.height();
    }
    // The strict comparison also fails when both errors are zero, which would mean that the
    // pictures show no effect of the quality.
    EXPECT_GT(error[0], 2 * error[1]) << error[0] << " against " << error[1];
}

// Failure has two forms: a page without extent makes the export return false, while a path that
// cannot be written or a picture that is too large raises EKolvexError.
TEST_F(SurfaceExportTest, AnEmptyPageOrAnUnwritableFileExportsNothing)
{
    TKL_ExportParams params;
    params.FileType = kleft_PNG;
    params.MaxRes = 100;
    // One side of zero is enough to make the page empty; the height keeps its value.
    Document().GetGraphicPage()->PageParams()->SetPageSizeX(0);
    EXPECT_FALSE(Surface->ExportImageToFile(Path("empty.png"), params));
    EXPECT_FALSE(QFile::exists(Path("empty.png")));
    // Gives the page its size back, so the errors that follow come from the path and the pixel
    // count and not from the empty page.
    HalfBlackPage();
    // The subfolder is never created, so the file cannot be opened there.
    EXPECT_THROW(Surface->ExportImageToFile(Path("missing/page.png"), params), EKolvexError);
    params.MaxRes = 100000;   // far beyond the pixels a picture may have
    EXPECT_THROW(Surface->ExportImageToFile(Path("huge.png"), params), EKolvexError);
    EXPECT_FALSE(QFile::exists(Path("huge.png")));
}

// The command: the export dialog with the page's longer side, then the save dialog.
TEST_F(SurfaceExportTest, ThePictureCommandAsksTheDialogThenTheFile)
{
    HalfBlackPage();
    const QString path = Path("command.png");
    // The expectations are answered in the order they are added and must stand before ExportImage,
    // which does not return until both dialogs are closed.
    TModalDialogDriver driver;
    QString shownPixels;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        dialog->findChild<TKolvexRadioButton*>(u"RBPNG"_s)->click();
        // Read before the dpi value is changed, so it shows the pixels the dialog offers on
        // opening. It is checked after the command has returned.
        shownPixels = dialog->findChild<TKolvexSpinEdit*>(u"EDResolution"_s)->Text();
        auto* dpi = dialog->findChild<TKolvexSpinEdit*>(u"EDDPI"_s);
        dpi->setFocus();
        // Selecting the old number makes the typed digits replace it rather than join it.
        dpi->selectAll();
        QTest::keyClicks(dpi, u"127"_s);
        ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, u"OK"_s));
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseFile(dialog, path); });
    EXPECT_TRUE(Surface->ExportImage());
    EXPECT_EQ(shownPixels, u"2480"_s) << "300 dpi over 2100";
    // 127 dpi is exactly 5 pixels per millimetre, so the page of 210 × 100 mm gives whole numbers
    // without rounding.
    EXPECT_EQ(QImage(path).size(), QSize(1050, 500)) << "127 dpi over 2100 gives 1050 pixels";
    EXPECT_TRUE(driver.Unexpected().isEmpty());

    TModalDialogDriver cancel;
    // One expectation suffices here: cancelling the export dialog ends the command before a save
    // dialog is due.
    cancel.ExpectClick(u"Cancel"_s);
    EXPECT_FALSE(Surface->ExportImage());
}

// Each polyline one feature in world coordinates (the projection is on), read back by the
// import; a document without polylines writes nothing.
TEST_F(SurfaceExportTest, PolylinesExportAsAnUngenerateFileTheImportReadsBack)
{
    const QString path = Path("out.lin");
    // The return value is the number of polylines written; for zero the file is not even created.
    EXPECT_EQ(Surface->ExportPolyToFile(path), 0);
    EXPECT_FALSE(QFile::exists(path));

    Document().GetGraphicPage()->ProjectionParams()->SetUseProjection(true);
    // Two features of three and two points. END closes each feature and a further END closes the
    // file; the fractions and the negative value test the number format.
    AddPolylines("1\n100.5 200.25\n300 400\n500 200\nEND\n2\n-7 8\n9 10\nEND\nEND\n");
    EXPECT_EQ(Surface->ExportPolyToFile(path), 2);
    const QByteArray bytes = FileBytes(path);
    // The export writes five decimals and CRLF whatever the source looked like: 100.5 with a bare
    // line feed comes back as 100.50000 with CRLF.
    EXPECT_TRUE(bytes.startsWith("1\r\n100.50000 200.25000\r\n300.00000 400.00000\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.endsWith("END\r\nEND\r\n"));

    // A separate document receives the import, so the two lines counted below cannot be the ones
    // the surface already holds.
    TKOwned<TKClass_Graphic> other = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKL_ELM_UngResult result;
    other->GetGraphicObjects()->LoadUngenerateLin(path, other->GetGraphicObjects(), 0, result);
    EXPECT_EQ(result.PolyC, 2);
    const QList<TKClass_DrawPolyLine*> lines = Polylines(*other->GetGraphicObjects());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1]->PolyPoints()->Count(), 2);
    EXPECT_DOUBLE_EQ(lines[0]->PolyPoints()->PointAt(0)->RX(), 100.5);
    EXPECT_DOUBLE_EQ(lines[0]->PolyPoints()->PointAt(0)->RY(), 200.25);
    EXPECT_DOUBLE_EQ(lines[1]->PolyPoints()->PointAt(0)->RX(), -7);
}

TEST_F(SurfaceExportTest, TheReportGoesToAWorkbook)
{
    // Before a report is added the export returns false and leaves no file behind.
    EXPECT_FALSE(Surface->ExportExcelToFile(Path("none.xlsx")));
    EXPECT_FALSE(QFile::exists(Path("none.xlsx")));
    auto* frame = ObjectAs<TKClass_MObjectFrame>(
        Document().GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
    // The report goes into the frame's own group of objects, not straight into the document, and
    // GraphicHasReports has to find it there.
    auto* report = ObjectAs<TKClass_ExportReport>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_ExportReport>()));
    report->Basic()->SetIdent(KLOT_ELTable);
    ASSERT_TRUE(Surface->GraphicHasReports());
    ASSERT_TRUE(Surface->ExportExcelToFile(Path("report.xlsx")));
    const QByteArray bytes = FileBytes(Path("report.xlsx"));
    // An xlsx file is a ZIP archive, and those begin with the letters PK.
    EXPECT_TRUE(bytes.startsWith("PK")) << "an OpenXML package";
    const QString unzip = QStandardPaths::findExecutable(u"unzip"_s);
    // The cell texts are checked only where the unzip tool is installed; elsewhere the test rests
    // on the signature.
    if (!unzip.isEmpty()) {
        QProcess process;
        // The option -p sends the archive member to standard output, so nothing is unpacked into
        // the folder. The shared strings part holds the texts of the cells.
        process.start(unzip, {u"-p"_s, Path("report.xlsx"), u"xl/sharedStrings.xml"_s});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QByteArray strings = process.readAllStandardOutput();
        EXPECT_TRUE(strings.contains("Borehole") && strings.contains("B 1")) << strings.constData();
    }
}

// The active report's layouts in one job, each on a sheet of its own size; nothing without
// a report.
TEST_F(SurfaceExportTest, ReportPrintingPrintsEveryLayoutOfTheReport)
{
    TPdfPrinterList printers;
    // The global list keeps a pointer to this local object, so it is set back to null at the end,
    // while the object still lives.
    SetKolvexPrinterList(&printers);
    Surface->KolvexPrinter()->SetDeviceName(u"Test PDF"_s);
    const QString key = u"ChildWindows\\GRFMAIN"_s;
    // Blanks the stored list and report names, so that a value left by another test cannot make a
    // report active before the first print attempt.
    for (const char* name : {"Default", "Report"})
        WriteSystemRegistryString(key, u"LayoutList"_s, QString::fromLatin1(name), QString());
    const QString listFile = Path("Field.KLL");
    {
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        // Layout 1 stays outside the report, so a job of two pages shows that the report and not
        // the whole list was printed.
        for (quint16 id : {1, 2, 4}) {
            TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            layout->SetDescription(QString::number(id));
            layout->SetLListID(id);
            AddProbe(*layout, QRect(100, 100, 500, 500));
            if (id == 4) {
                // 2970 × 4200 tenths of a millimetre is A3 upright, unlike the size of layout 2,
                // which is left at its default.
                layout->GetGraphicPage()->PageParams()->SetPageSizeX(2970);
                layout->GetGraphicPage()->PageParams()->SetPageSizeY(4200);
            }
            // The list takes ownership, so the moved-from layout must not be used afterwards.
            list->AtInsertLayout(list->LayoutCount(), std::move(layout));
        }
        TKClass_LayoutReport* report = list->Reports()->AddReport(u"R"_s);
        report->LayoutIDs()->AddID(2);
        report->LayoutIDs()->AddID(4);
        list->SaveToFileExt(listFile);
    }
    // Opens on layout 1, which belongs to no report; the null stream means that the list is read
    // from the file.
    Surface->InitLayoutListPage(listFile, nullptr, 1, &Sink);
    const QString pdf = Path("report.pdf");
    EXPECT_FALSE(Surface->DoPrintReport(false, pdf)) << "no active report";
    EXPECT_FALSE(QFile::exists(pdf));

    // Makes the report active by its name, which is what CanPrintReport and DoPrintReport go by.
    Surface->TrySetLayoutByName(u"REPORT:R"_s);
    ASSERT_TRUE(Surface->CanPrintReport());
    EXPECT_TRUE(Surface->DoPrintReport(false, pdf));
    EXPECT_TRUE(FileBytes(pdf).startsWith("%PDF"));
    // Names that start with a dot are hidden on Unix, so the Hidden filter is needed for the count
    // of leftover work files to mean anything.
    EXPECT_EQ(QDir(Folder.path()).entryList({u".kolvex-print-*"_s}, QDir::Files | QDir::Hidden).size(), 0);
    const QString tool = QStandardPaths::findExecutable(u"pdfinfo"_s);
    if (!tool.isEmpty()) {
        QProcess process;
        // With a page range pdfinfo lists the size of each page; without one it would give a
        // single size, and the check on page 2 could not match.
        process.start(tool, {u"-f"_s, u"1"_s, u"-l"_s, u"10"_s, pdf});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString info = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+2\\b"_s))) << info.toStdString();
        // Page 2 is layout 4. PDF sizes are in points: 297 mm / 25.4 × 72 = 841.9 and 420 mm /
        // 25.4 × 72 = 1190.6.
        EXPECT_TRUE(info.contains(QRegularExpression(u"Page\\s+2 size:\\s+842 x 1191"_s))) << "A3 for the second layout";
    }
    SetKolvexPrinterList(nullptr);
}

// Cancel leaves the page as it was; OK copies the edited copy back with an undo step.
TEST_F(SurfaceExportTest, TheProjectionModelEditsACopyOfThePage)
{
    AddPolylines("1\n1 2\n3 4\nEND\nEND\n");
    // Undo recording has to be on before the command runs, or there would be no step whose name
    // the menu could show.
    Surface->EnableBackSteps();
    // Both runs make the same edits and differ in the button alone, so any difference in the page
    // comes from Cancel or OK. The result is that of ChangePrjSysParams.
    const auto run = [&](const QString& button) {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* world = dialog->findChild<TRealEdit*>(u"EDWorldPosX"_s);
            world->setFocus();
            world->selectAll();
            QTest::keyClicks(world, u"1000"_s);
            dialog->findChild<TKolvexCheckBox*>(u"CBUseProjection"_s)->setChecked(true);
            ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, button));
        });
        return Surface->ChangePrjSysParams();
    };
    const TKClass_ProjectionParams* projection = Document().GetGraphicPage()->ProjectionParams();
    // Cancel has to come first: its checks need the page still in its initial state, which the OK
    // run changes.
    EXPECT_FALSE(run(u"Cancel"_s));
    EXPECT_EQ(projection->WorldPosX(), 0);
    EXPECT_FALSE(projection->UseProjection());
    EXPECT_FALSE(Document().IsChangedGraph);

    // value(0) gives null for an empty list where indexing would be out of range, so the assertion
    // below can report it.
    TKClass_DrawPolyLine* line = Polylines(*Document().GetGraphicObjects()).value(0);
    ASSERT_NE(line, nullptr);
    const double before = line->PolyPoints()->PointAt(0)->RX();
    EXPECT_TRUE(run(u"OK"_s));
    // Fetched again after OK, so that the checks do not depend on the old parameter object having
    // outlived the copy back.
    projection = Document().GetGraphicPage()->ProjectionParams();
    EXPECT_EQ(projection->WorldPosX(), 1000);
    EXPECT_TRUE(projection->UseProjection());
    EXPECT_TRUE(Document().IsChangedGraph);
    const TKClass_PolyPoint* point = line->PolyPoints()->PointAt(0);
    // The origin moved by 1000, so the point's world X must grow by about that much; 990 leaves
    // room for the rest of the conversion.
    EXPECT_GT(point->RX() - before, 990) << "world coordinates recalculated";
    // The stored world value must equal the one computed from the page position with the new
    // parameters, which shows that the points themselves were updated.
    EXPECT_DOUBLE_EQ(point->RX(), Document().GetGraphicPage()->GetWX(point->X()));
    EXPECT_EQ(Surface->GetBackStepMenuName(), u"&Undo: Change projection parameters\tCtrl+Z"_s);
    EXPECT_TRUE(Sink.PostedCodes().contains(27));
}

// Copying offers the selection as the metafile of the clipboard option too.
TEST_F(SurfaceExportTest, CopyOffersTheMetafileOfTheClipboardOption)
{
    TKMemoryClipboard clipboard;
    // Directs the clipboard calls to the memory object for the length of the test. Declared after
    // it, the scope ends first, so the backend never outlives its use.
    TKClipboardBackendScope scope(&clipboard);
    // The probes cover X 100 to 500 and 900 to 1300, which leaves a gap as wide as either of them.
    TKClass_PaintProbe* left = AddProbe(Document(), QRect(100, 100, 400, 300));
    TKClass_PaintProbe* right = AddProbe(Document(), QRect(900, 100, 400, 300));
    Document().CalcAllDraw();
    const struct {
        bool Windows;
        const char* Type;
        const char* Other;
    } cases[] = {{true, "image/x-wmf", "image/x-emf"}, {false, "image/x-emf", "image/x-wmf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        GraphicOptions().WMFToClipBoard = c.Windows;
        // Clearing first gives both rounds the same selection, whatever the previous copy left
        // selected.
        Document().SetAllSelectionFlag(false);
        left->SetSelectionFlag(true);
        right->SetSelectionFlag(true);
        // The flags were set on the objects directly, so the surface has to be told of the new
        // selection before it copies.
        Surface->SelectionChangedSelectUnknown();
        Surface->DoCopyToClipboard(true, true, false);
        const QMimeData* copied = clipboard.MimeData();
        ASSERT_NE(copied, nullptr);
        // The option chooses one format; the other must be absent, not merely second.
        EXPECT_FALSE(copied->hasFormat(QString::fromLatin1(c.Other)));
        auto metafile = TSMetafile::Create();
        // Takes the bytes of either kind despite its name; IsEMF then tells which one was offered.
        metafile->AssignFromEMFHandle(copied->data(QString::fromLatin1(c.Type)));
        EXPECT_EQ(metafile->IsEMF(), !c.Windows);
        // The extent of both, 1300 × 300: the left probe black, the gap between them empty.
        QImage played(260, 60, QImage::Format_RGB32);
        played.fill(Qt::white);
        {
            TKolvexDC dc(&played);
            TKRect rect{0, 0, 260, 60};
            ASSERT_TRUE(metafile->StrBlt(dc, rect, false));
        }
        // About 1200 units on 260 pixels put the gap roughly at columns 87 to 173, so 40 and 220
        // fall into the probes and 130 between them.
        EXPECT_LT(qGray(played.pixel(40, 30)), 40);
        EXPECT_GT(qGray(played.pixel(130, 30)), 215);
        EXPECT_LT(qGray(played.pixel(220, 30)), 40);
    }
}

} // namespace
} // namespace Grform_Export_test
