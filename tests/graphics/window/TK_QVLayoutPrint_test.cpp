// Printing the overview's layouts per object: layouts built in the test over the objects of a
// small project database, the dialogs answered by the test, the written PDF files read back
// with pdfinfo.

#include "graphics/window/TK_QVLayoutPrint.h"

#include "core/messages/EKolvexError.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/window/TK_QVLayouts.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>

#include <cmath>

#include <sys/stat.h>

namespace TK_QVLayoutPrint_test {
namespace {

using namespace Qt::StringLiterals;
using namespace FrameDatabase_fixture;

// A device list with one fixed name, so the print code never depends on the printers of the
// machine running the test. SetUp lends it by pointer and TearDown withdraws it again while the
// member still exists.
class TPdfPrinterList : public IKolvexPrinterList {
public:
    QStringList PrinterNames() const override { return {u"Test PDF"_s}; }
};

// The page sizes (millimetres, rounded) of a PDF in page order; empty without pdfinfo or file.
QList<QSize> PdfPageSizes(const QString& Path)
{
    // Stays empty on every failure path, so a missing or unreadable PDF shows up as a size
    // mismatch in the calling test rather than as an error here.
    QList<QSize> sizes;
    const QString tool = QStandardPaths::findExecutable(u"pdfinfo"_s);
    if (tool.isEmpty() || !QFile::exists(Path))
        return sizes;
    QProcess process;
    // The page range makes pdfinfo print a numbered size line for each page; without it there is
    // just one unnumbered size line, which the pattern below would not match. Pages after the
    // 1000th are not reported.
    process.start(tool, {u"-f"_s, u"1"_s, u"-l"_s, u"1000"_s, Path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return sizes;
    // PDF sizes are in points of 1/72 inch. A page 595 points wide gives 595 / 72 * 25.4 = 209.9,
    // rounded to 210 mm; the rounding absorbs the fraction lost when a millimetre size is written
    // in points.
    const auto mm = [](const QString& pts) { return int(std::lround(pts.toDouble() / 72.0 * 25.4)); };
    // MultilineOption lets ^ match at the start of each output line; without it just the start of
    // the whole text could match and no page would be found.
    QRegularExpressionMatchIterator it =
        QRegularExpression(u"^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"_s, QRegularExpression::MultilineOption)
            .globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        sizes.append(QSize(mm(m.captured(1)), mm(m.captured(2))));
    }
    return sizes;
}

// Whole millimetres, as PdfPageSizes returns them. AddLayout takes tenths instead, so its default
// 2100 × 2970 is this size and 2970 × 4200 is kA3.
const QSize kA4(210, 297);
const QSize kA3(297, 420);

class QVLayoutPrintTest : public FrameDatabaseFixture {
protected:
    // Replaces the fixture's object list in the constructor, so it is in place before SetUp runs.
    // The names B 1 to B 7 are the same ones SetSevenObjects gives its hits.
    QVLayoutPrintTest()
    {
        FixtureObjects.clear();
        for (qint32 id = 1; id <= 7; ++id)
            FixtureObjects.append({id, u"B %1"_s.arg(id), QString()});
    }
    void RegisterClasses() override
    {
        FrameDatabaseFixture::RegisterClasses();
        RegisterQVLayoutsClasses();
    }
    void SetUp() override
    {
        // A fatal failure in the base SetUp leaves only that function; the wrapper makes this one
        // stop too instead of going on without a database.
        ASSERT_NO_FATAL_FAILURE(FrameDatabaseFixture::SetUp());
        // Without the tool PdfPageSizes returns an empty list and the page checks would fail for
        // the wrong reason. TearDown still runs after a skip, with Overview null, which its reset
        // accepts.
        if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
            GTEST_SKIP() << "pdfinfo is missing";
        SetKolvexPrinterList(&Printers);
        Overview = TK_Kolvex::CreateRoot<TKClass_QVLayouts>();
        // Makes the fixture's project known to the overview. SetObjects relies on this: hits of
        // kProject can be shown, those of XX9999 cannot.
        Overview->KOMObjects()->CheckAddProject(*Params());
        // The two folders differ in their type. Printing a layout of the report folder covers the
        // report's other layouts as well and, when dialogs are allowed, asks which of them to
        // print.
        Folder = Overview->LayoutFolders()->AddFolder();
        Folder->LayoutFolderType = qvlft_folder;
        Report = Overview->LayoutFolders()->AddFolder();
        Report->LayoutFolderType = qvlft_report;
        ASSERT_TRUE(Output.isValid());
    }
    void TearDown() override
    {
        // The overview goes first, while the printer list and the base fixture it was built on
        // still exist.
        Overview.reset();
        SetKolvexPrinterList(nullptr);
        FrameDatabaseFixture::TearDown();
    }

    // A layout of the folder with Frames single-object frames on a page of Width × Height
    // (tenths of a millimetre).
    TKClass_QVLayout* AddLayout(TKClass_QVLayoutFolder* Parent, qint32 Frames, qint32 Width = 2100,
                                qint32 Height = 2970)
    {
        // The layout belongs to the folder, so the returned pointer is borrowed. The number of
        // frames sets how many objects fit on a page: three frames and seven objects need three
        // pages.
        TKClass_QVLayout* layout = Parent->FolderObjects()->AddLayout();
        TKOwned<TKClass_Graphic> graphic = NewGraphic(true);
        graphic->GetGraphicPage()->PageParams()->SetPageSizeX(Width);
        graphic->GetGraphicPage()->PageParams()->SetPageSizeY(Height);
        for (qint32 i = 0; i < Frames; ++i)
            AddSFrame(*graphic);
        // The graphic is complete with page size and frames before it is handed over, and it must
        // be in place before PrepareGraphicForQV, which takes no argument and works on the
        // layout's own graphic.
        layout->GGraphic = std::move(graphic);
        layout->PrepareGraphicForQV();
        return layout;
    }
    // The overview's objects: location numbers of the project with their names; 0 adds an
    // object of a project the result does not list (no layout can show it).
    void SetObjects(const QList<QPair<qint32, QString>>& Objects)
    {
        // Replaces the earlier hits. The order of the pairs matters, because objects are put on
        // frames in this order and the first object of a page names its PDF.
        TKClass_KQResultObjects* hits = Overview->KOMObjects()->GetObjects();
        hits->Clear();
        for (const auto& [id, name] : Objects) {
            if (id == 0)
                hits->AddLocationObject(u"XX9999"_s, 1, name);
            else
                hits->AddLocationObject(kProject, id, name);
        }
    }
    void SetSevenObjects()
    {
        QList<QPair<qint32, QString>> objects;
        for (qint32 id = 1; id <= 7; ++id)
            objects.append({id, u"B %1"_s.arg(id)});
        SetObjects(objects);
    }
    // Answers the per-object dialog with the output folder (by name or identifier); a
    // cancelled dialog with Cancel.
    TKDialogHandler PerObject(bool Pdf, bool ByIdentifier = false, bool Accept = true)
    {
        // The handler keeps this, so it must not outlive the test. The cast to a reference throws
        // if another dialog's arguments arrive, instead of answering the wrong dialog.
        return [this, Pdf, ByIdentifier, Accept](TKDialogArguments& Arguments) {
            auto& arguments = dynamic_cast<TKPrintPerObjectArguments&>(Arguments);
            // Stored before the cancel branch, so the count is also known for a cancelled dialog.
            AskedCount = arguments.ObjectCount;
            if (!Accept)
                return mrCancel;
            // The folder is what tells the two outputs apart: a path ending in a slash asks for
            // PDF files, an empty one for the printer.
            arguments.Folder = Pdf ? Output.path() + u'/' : QString();
            arguments.ByIdentifier = ByIdentifier;
            return mrOk;
        };
    }
    QStringList OutputFiles() const
    {
        // Hidden files are listed too, so a temporary file left under a dot name breaks the exact
        // comparisons in the tests. Sorting by name gives them a fixed order.
        return QDir(Output.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QString OutputFile(const QString& Name) const { return QDir(Output.path()).filePath(Name); }

    TPdfPrinterList Printers;
    TKOwned<TKClass_QVLayouts> Overview;
    TKClass_QVLayoutFolder* Folder = nullptr;
    TKClass_QVLayoutFolder* Report = nullptr;
    QTemporaryDir Output;
    // Starts at -1, a value no object count can have, so a dialog that was never asked differs
    // from one asked about no objects.
    qint32 AskedCount = -1;
};

// ---- File names ----

TEST_F(QVLayoutPrintTest, ObjectFileNamesComeFromTheVisibleNameOrTheIdentifier)
{
    struct Case {
        QString Name;
        bool ByIdentifier;
        QString Expected;
    };
    // Every character unfit for a file name becomes one underscore, the dot included, so "B
    // 12/3.a" gives "B 12_3_a". Spaces and Cyrillic letters stay. An empty name falls back to
    // project and location number, the same text that ByIdentifier asks for.
    const QList<Case> cases{
        {u"B 12/3.a"_s, false, u"B 12_3_a"_s},
        {u"Скв. 1"_s, false, u"Скв_ 1"_s},
        {u"a\"b*c:d?e|f<g>h;i,j'k\\l"_s, false, u"a_b_c_d_e_f_g_h_i_j_k_l"_s},
        {QString(), false, u"PRJ001_7"_s},
        {u"B 7"_s, true, u"PRJ001_7"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        TKClass_KQResultObjects* hits = Overview->KOMObjects()->GetObjects();
        hits->Clear();
        TKClass_KQResultObject* hit = hits->AddLocationObject(kProject, 7, c.Name);
        EXPECT_EQ(QVPrintObjectFileName(*hit, c.ByIdentifier), c.Expected);
    }
}

TEST_F(QVLayoutPrintTest, ASecondFileOfTheSameNameGetsTheIdentifier)
{
    SetObjects({{1, u"Well"_s}, {2, u"well"_s}, {3, u"Well"_s}});
    TKClass_KQResultObjects* hits = Overview->KOMObjects()->GetObjects();
    // Remembers the names it has handed out, so the order of the FileFor calls decides who keeps
    // the plain one. No file is written in this test: the clash is found from the names alone.
    TQVPrintFileNames names(Output.path());
    EXPECT_EQ(names.FileFor(*hits->Object(0), false), OutputFile(u"Well.PDF"_s));
    // Names are compared without regard to case, since "well" and "Well" are one file on some file
    // systems, but the object's own spelling is kept. The suffix is a longer identifier than the
    // PRJ001_2 that naming by identifier gives.
    EXPECT_EQ(names.FileFor(*hits->Object(1), false), OutputFile(u"well_PRJ0010002___000.PDF"_s));
    EXPECT_EQ(names.FileFor(*hits->Object(2), false), OutputFile(u"Well_PRJ0010003___000.PDF"_s));
    EXPECT_EQ(names.Renamed(), (QStringList{u"well_PRJ0010002___000.PDF"_s, u"Well_PRJ0010003___000.PDF"_s}));
}

// ---- Single-object layouts ----

TEST_F(QVLayoutPrintTest, SevenObjectsOnThreeFramesPrintThreePagesInOneJob)
{
    // Seven objects on three frames fill the pages with 3, 3 and 1 objects; the last page is
    // printed although two of its frames have no object.
    TKClass_QVLayout* layout = AddLayout(Folder, 3);
    SetSevenObjects();
    const QString file = OutputFile(u"all.pdf"_s);
    EXPECT_TRUE(layout->Print(false, QString(), file));
    EXPECT_EQ(PdfPageSizes(file), (QList<QSize>{kA4, kA4, kA4}));
    EXPECT_EQ(OutputFiles(), QStringList{u"all.pdf"_s}) << "no temporary file stays";
    // Printing moves the page counter on while it runs; afterwards the layout has to be back on
    // page 1 and the suppression of actions lifted.
    EXPECT_EQ(layout->GGraphic->K4_ActPrnPage, 1);
    EXPECT_FALSE(KolvexInteraction().ActionSuppressed());
}

TEST_F(QVLayoutPrintTest, PdfOutputWritesOneFilePerPageNamedAfterItsFirstObject)
{
    TKClass_QVLayout* layout = AddLayout(Folder, 3);
    SetSevenObjects();
    // The guard answers this dialog until it goes out of scope. Pages begin with objects 1, 4 and
    // 7, which gives the three file names below.
    TKDialogGuard dialog(kdlg_PrintPerObject, PerObject(true));
    EXPECT_TRUE(layout->Print(true, QString(), QString()));
    EXPECT_EQ(AskedCount, 7);
    EXPECT_EQ(OutputFiles(), (QStringList{u"B 1.PDF"_s, u"B 4.PDF"_s, u"B 7.PDF"_s}));
    for (const QString& name : OutputFiles())
        EXPECT_EQ(PdfPageSizes(OutputFile(name)), QList<QSize>{kA4}) << name.toStdString();
}

// A printed PDF has the permissions a new file of the user gets, whatever the temporary file
// it was written to; a replaced file keeps its own.
TEST_F(QVLayoutPrintTest, PrintedPdfsGetTheUsersPermissionsForNewFiles)
{
    using P = QFileDevice;
    // For a file owned by the running user Qt reports the owner bits twice, as Owner and as User
    // flags, so the expected sets need both.
    const QFileDevice::Permissions readWrite = P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser;
    // A new file gets 0666 without the bits of the mask: 022 leaves 0644, 002 leaves 0664 and 077
    // leaves 0600.
    const struct {
        mode_t Mask;
        QFileDevice::Permissions Expected;
    } rows[] = {
        {022, readWrite | P::ReadGroup | P::ReadOther},
        {002, readWrite | P::ReadGroup | P::WriteGroup | P::ReadOther},
        {077, readWrite},
    };
    TKClass_QVLayout* layout = AddLayout(Folder, 3);
    SetSevenObjects();
    const mode_t saved = ::umask(022);
    // The mask belongs to the whole process, and a failing ASSERT returns from the test at once;
    // the destructor restores it on that path too, so later tests are not affected.
    struct TMask {
        mode_t Saved;
        ~TMask() { ::umask(Saved); }
    } restore{saved};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Mask);
        ::umask(row.Mask);
        // The mask is written in octal with three digits, so 022 gives mask022.pdf.
        const QString file = OutputFile(u"mask%1.pdf"_s.arg(row.Mask, 3, 8, QLatin1Char('0')));
        ASSERT_TRUE(layout->Print(false, QString(), file));
        EXPECT_EQ(QFile::permissions(file), row.Expected);
        // One PDF per object: each file the same.
        for (const QString& name : OutputFiles())
            QFile::remove(OutputFile(name));
        // The loop above has removed the PDFs of the previous row as well. Had they stayed, this
        // print would replace them and they would keep the permissions of the previous mask.
        TKDialogGuard dialog(kdlg_PrintPerObject, PerObject(true));
        ASSERT_TRUE(layout->Print(true, QString(), QString()));
        ASSERT_FALSE(OutputFiles().isEmpty());
        for (const QString& name : OutputFiles())
            EXPECT_EQ(QFile::permissions(OutputFile(name)), row.Expected) << name.toStdString();
    }
    ::umask(022);
    const QString kept = OutputFile(u"kept.pdf"_s);
    ASSERT_TRUE(layout->Print(false, QString(), kept));
    // Takes away the read right of others that mask 022 grants. If the second print created a new
    // file with default rights, ReadOther would be back and the comparison below would fail.
    ASSERT_TRUE(QFile::setPermissions(kept, P::ReadOwner | P::WriteOwner | P::ReadGroup));
    ASSERT_TRUE(layout->Print(false, QString(), kept));
    EXPECT_EQ(QFile::permissions(kept), P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser | P::ReadGroup)
        << "a replaced file keeps its permissions";
    EXPECT_TRUE(OutputFiles().filter(u".kolvex-print"_s).isEmpty()) << "no temporary file stays";
}

TEST_F(QVLayoutPrintTest, PdfByIdentifierAndDuplicateNamesKeepEveryFile)
{
    TKClass_QVLayout* layout = AddLayout(Folder, 1);
    SetObjects({{1, u"Same"_s}, {2, u"Same"_s}});
    {
        // The guard has its own block so that this answer ends before the second dialog is
        // answered by identifier.
        TKDialogGuard dialog(kdlg_PrintPerObject, PerObject(true));
        EXPECT_TRUE(layout->Print(true, QString(), QString()));
    }
    EXPECT_EQ(OutputFiles(), (QStringList{u"Same.PDF"_s, u"Same_PRJ0010002___000.PDF"_s}));
    EXPECT_TRUE(Interaction.Texts.contains(u"Same_PRJ0010002___000.PDF"_s)) << "the renamed file is listed";
    {
        TKDialogGuard dialog(kdlg_PrintPerObject, PerObject(true, true));
        EXPECT_TRUE(layout->Print(true, QString(), QString()));
    }
    // The files of the first print are still in the folder, hence the test for presence instead of
    // an exact list.
    EXPECT_TRUE(OutputFiles().contains(u"PRJ001_1.PDF"_s));
    EXPECT_TRUE(OutputFiles().contains(u"PRJ001_2.PDF"_s));
}

TEST_F(QVLayoutPrintTest, ObjectsTheLayoutCannotShowUseUpTheirPlaceButPrintNothing)
{
    TKClass_QVLayout* layout = AddLayout(Folder, 1);
    // With one frame the three objects take three pages; the page of the foreign one is left out,
    // which leaves two.
    SetObjects({{1, u"B 1"_s}, {0, u"Foreign"_s}, {2, u"B 2"_s}});
    const QString file = OutputFile(u"valid.pdf"_s);
    EXPECT_TRUE(layout->Print(false, QString(), file));
    EXPECT_EQ(PdfPageSizes(file).size(), 2);

    // Only objects of another project: nothing is printed and no job completes.
    SetObjects({{0, u"Foreign"_s}, {0, u"Other"_s}});
    const QString none = OutputFile(u"none.pdf"_s);
    // A print without any printable page reports false and does not leave an empty file behind.
    EXPECT_FALSE(layout->PrintLayout(false, QString(), none));
    EXPECT_FALSE(QFile::exists(none));
}

TEST_F(QVLayoutPrintTest, CancelAndUnknownDevicesPrintNothing)
{
    TKClass_QVLayout* layout = AddLayout(Folder, 3);
    SetSevenObjects();
    {
        // The last argument makes the handler return mrCancel, so the folder is never filled in.
        TKDialogGuard dialog(kdlg_PrintPerObject, PerObject(true, false, false));
        EXPECT_FALSE(layout->Print(true, QString(), QString()));
    }
    // The printer chosen, the system print dialog not answered (none installed): cancelled.
    {
        TKDialogGuard dialog(kdlg_PrintPerObject, PerObject(false));
        EXPECT_FALSE(layout->Print(true, QString(), QString()));
    }
    EXPECT_TRUE(OutputFiles().isEmpty());
    EXPECT_TRUE(Interaction.Notices.isEmpty()) << "cancel shows no message";

    // An unknown device raises an error instead of returning false, and does so before any output
    // file exists.
    try {
        layout->Print(false, u"Nowhere"_s, OutputFile(u"x.pdf"_s));
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.Message(), u"The output device 'Nowhere' is not defined."_s);
    }
    EXPECT_TRUE(OutputFiles().isEmpty());
}

TEST_F(QVLayoutPrintTest, OnlyThePrinterDestinationOfALayoutInAFolderPrints)
{
    TKClass_QVLayout* layout = AddLayout(Folder, 1);
    SetObjects({{1, u"B 1"_s}});
    // Any other destination makes Print return false without an error or a file. The same holds
    // for the layout below, created as a root and so without a folder.
    layout->PrintDestination = qvlprd_png;
    EXPECT_FALSE(layout->Print(false, QString(), OutputFile(u"png.pdf"_s)));
    TKOwned<TKClass_QVLayout> loose = TK_Kolvex::CreateRoot<TKClass_QVLayout>();
    EXPECT_FALSE(loose->Print(false, QString(), OutputFile(u"loose.pdf"_s)));
    EXPECT_TRUE(OutputFiles().isEmpty());
}

// ---- Reports ----

TEST_F(QVLayoutPrintTest, AReportOfTwoPageSizesPrintsOneJobWithAPaperChange)
{
    TKClass_QVLayout* first = AddLayout(Report, 1);
    AddLayout(Report, 1, 2970, 4200);
    SetObjects({{1, u"B 1"_s}, {2, u"B 2"_s}});
    const QString file = OutputFile(u"report.pdf"_s);
    EXPECT_TRUE(first->Print(false, QString(), file));
    // The objects are the outer loop and the report's layouts the inner one: both sizes for B 1,
    // then both for B 2, all in one file.
    EXPECT_EQ(PdfPageSizes(file), (QList<QSize>{kA4, kA3, kA4, kA3}));
}

TEST_F(QVLayoutPrintTest, AReportWithPdfOutputWritesOneFilePerObjectAndTicksChoose)
{
    TKClass_QVLayout* first = AddLayout(Report, 1);
    TKClass_QVLayout* second = AddLayout(Report, 1, 2970, 4200);
    SetObjects({{1, u"B 1"_s}, {2, u"B 2"_s}, {0, u"Foreign"_s}});
    QList<TKClass_QVLayout*> offered;
    // Answers the report's dialog by keeping the second layout alone; the per-object dialog is
    // answered separately by the guard below, and this print needs both.
    TKDialogGuard report(kdlg_PrintReport, [&](TKDialogArguments& Arguments) {
        auto& arguments = dynamic_cast<TKPrintReportArguments&>(Arguments);
        EXPECT_EQ(arguments.Report, Report);
        arguments.Layouts = {second};
        return mrOk;
    });
    TKDialogGuard perObject(kdlg_PrintPerObject, PerObject(true));
    EXPECT_TRUE(first->Print(true, QString(), QString()));
    // The dialog counts the foreign object too, although it yields no file.
    EXPECT_EQ(AskedCount, 3);
    EXPECT_EQ(OutputFiles(), (QStringList{u"B 1.PDF"_s, u"B 2.PDF"_s})) << "the foreign object writes no file";
    EXPECT_EQ(PdfPageSizes(OutputFile(u"B 1.PDF"_s)), QList<QSize>{kA3}) << "only the ticked layout";

    // Nothing ticked: nothing printed.
    TKDialogGuard none(kdlg_PrintReport, [](TKDialogArguments&) { return mrOk; });
    // The newer guard answers in place of the earlier one for the same dialog, which is still
    // alive here.
    EXPECT_FALSE(first->Print(true, QString(), QString()));
}

} // namespace
} // namespace TK_QVLayoutPrint_test
