// Printing the layouts of the layout overview per object: one job on the printer, or one PDF
// file per object written through a temporary file in the chosen folder.

#include "graphics/window/TK_QVLayoutPrint.h"

#include "graphics/window/TK_QVLayouts.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/EXT_PRN.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <filesystem>
#include <memory>
#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace TK_QVLayoutPrint_impl {
namespace {

constexpr quint16 kQVPMsgPrintGraphic = 2422;
constexpr quint16 kQVPMsgObjectsToPrint = 8804;
constexpr quint16 kQVPMsgConfirmation = 1732;
constexpr quint16 kQVPMsgCannotWrite = 1709;
const QString kQVPJobTitle = QStringLiteral("Kolvex-System");

// The printer of one run. A job still running when the run ends (also by an error) is ended,
// or aborted when the user cancelled; the output file is only kept through Finish.
class TPrintRun {
public:
    TPrintRun() = default;
    ~TPrintRun()
    {
        if (!Running())
            return;
        if (KolvexInteraction().ActionCancelled())
            Printer.AbortDoc();
        else
            Printer.EndDoc();
    }
    TPrintRun(const TPrintRun&) = delete;
    TPrintRun& operator=(const TPrintRun&) = delete;

    bool Running() const { return Printer.Painter() && Printer.Painter()->isActive(); }
    // The file of the next job (empty: the printer).
    void SetTarget(const QString& FileName)
    {
        Pdf.reset();
        if (FileName.isEmpty()) {
            Printer.SetFileName(QString());
            return;
        }
        Pdf = std::make_unique<TKPdfTargetFile>(FileName);
        Printer.Printer().setOutputFormat(QPrinter::PdfFormat);
        Printer.SetFileName(Pdf->Temporary());
    }
    // Ends a running job; a cancelled one is aborted. True when a job was completed.
    bool Finish()
    {
        if (!Running())
            return false;
        if (KolvexInteraction().ActionCancelled()) {
            Printer.AbortDoc();
            return false;
        }
        Printer.EndDoc();
        if (Pdf) {
            Pdf->Commit();
            Pdf.reset();
        }
        return true;
    }

    TKolvexPrinter Printer;
    std::unique_ptr<TKPdfTargetFile> Pdf;
};

// Progress updates from inside the drawing are muted while a page prints.
using TSuppressed = TKActionSuppressedGuard;

// Without dialogs (or with a PDF folder) the printer's own parameters and one copy; with
// dialogs the system print dialog, with a page range up to PageRange pages (0: none). False
// when the dialog was cancelled.
bool preparePrinter(TKolvexPrinter& Printer, bool PrintDialog, qint32 PageRange)
{
    if (!PrintDialog) {
        Printer.GetExtentedPrnParams();
        Printer.Printer().setCopyCount(1);
        Printer.DlgBegPage = 0;
        Printer.DlgEndPage = 0;
        Printer.DlgPageCopies = 1;
        Printer.DlgPrintToFile = false;
        return true;
    }
    return PageRange > 0 ? Printer.GetPrinterDialogParams(PageRange, PageRange) : Printer.GetPrinterDialogParams(1, -1);
}

// The file of a whole job: the given one, else (after print to file was ticked) the save dialog.
// False when that dialog was cancelled.
bool jobFile(const TKolvexPrinter& Printer, const TKClass_Graphic& Graphic, const QString& Given, QString& File)
{
    File = Given;
    if (!File.isEmpty() || !Printer.DlgPrintToFile)
        return true;
    const QString name = Graphic.GetPrintFileName();
    TKPrintToFileArguments arguments(name.isEmpty() ? QString() : name + QStringLiteral(".PDF"));
    if (ShowKolvexDialog(kdlg_PrintToFile, arguments) != mrOk || arguments.FileName.isEmpty())
        return false;
    File = arguments.FileName;
    return true;
}

TKClass_KQResultObjects* hitsOf(const TKClass_QVLayout& Layout)
{
    TKClass_KQResult* result = Layout.KOMObjects();
    return result ? result->GetObjects() : nullptr;
}

const TPageInformation* pageInfo(const TKClass_Graphic& Graphic)
{
    const TKClass_GraphicPage* page = Graphic.GetGraphicPage();
    return page ? &page->PageInformation : nullptr;
}

QString identifierName(const TKClass_KQResultObject& Object)
{
    QString location;
    try {
        location = QString::number(Object.GetLocationID());
    } catch (const std::exception&) {
        // An identifier without a number: the identifier as it stands.
        return Object.ObjectIdent();
    }
    return Object.GetPRJID() + QLatin1Char('_') + location;
}

} // namespace
} // namespace TK_QVLayoutPrint_impl

TKPdfTargetFile::TKPdfTargetFile(const QString& Target) : FTarget(QFileInfo(Target).absoluteFilePath())
{
    // Made as any new file of the user (mode 0666 less the creation mask), not as a private
    // temporary file: renamed, it is the file the user's colleagues open.
    const QString folder = QFileInfo(FTarget).absolutePath();
    for (int attempt = 0; attempt < 100 && FTemporary.isEmpty(); ++attempt) {
        const QString name = folder + QStringLiteral("/.kolvex-print-%1.pdf")
                                          .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int handle = ::open(QFile::encodeName(name).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (handle >= 0) {
            ::close(handle);
            FTemporary = name;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (FTemporary.isEmpty())
        throw EKolvexError::CreateResFmt(TK_QVLayoutPrint_impl::kQVPMsgCannotWrite, {FTarget});
    // A replaced file keeps its permissions.
    if (const QFileInfo existing(FTarget); existing.exists() && existing.isFile())
        QFile::setPermissions(FTemporary, existing.permissions());
}

TKPdfTargetFile::~TKPdfTargetFile()
{
    if (!FTemporary.isEmpty())
        QFile::remove(FTemporary);
}

void TKPdfTargetFile::Commit()
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(FTemporary).toStdString(), QFile::encodeName(FTarget).toStdString(),
                            error);
    if (error)
        throw EKolvexError::CreateResFmt(TK_QVLayoutPrint_impl::kQVPMsgCannotWrite, {FTarget});
    FTemporary.clear();
}

using namespace TK_QVLayoutPrint_impl;

// ---- Dialogs ----

bool ShowPrintPerObjectDialog(qint32 ObjectCount, QString& Folder, bool& ByIdentifier)
{
    TKPrintPerObjectArguments arguments(ObjectCount);
    Folder.clear();
    ByIdentifier = false;
    if (ShowKolvexDialog(kdlg_PrintPerObject, arguments) != mrOk)
        return false;
    Folder = arguments.Folder;
    ByIdentifier = !Folder.isEmpty() && arguments.ByIdentifier;
    return true;
}

bool ShowPrintReportDialog(TKClass_QVLayoutFolder* Report, QList<TKClass_QVLayout*>& List, bool& HasMulti,
                           bool& HasSingle)
{
    TKPrintReportArguments arguments(Report);
    if (ShowKolvexDialog(kdlg_PrintReport, arguments) != mrOk)
        return false;
    for (TKClass_QVLayout* layout : std::as_const(arguments.Layouts)) {
        if (!layout)
            continue;
        List.append(layout);
        if (layout->HasMFrame())
            HasMulti = true;
        else
            HasSingle = true;
    }
    return !List.isEmpty();
}

// ---- File names ----

QString QVPrintObjectFileName(const TKClass_KQResultObject& Object, bool ByIdentifier)
{
    QString name = EFO_ValidFileName(ByIdentifier ? identifierName(Object) : Object.VisName(), true);
    if (name.isEmpty() && !ByIdentifier)
        name = EFO_ValidFileName(identifierName(Object), true);
    return name;
}

TQVPrintFileNames::TQVPrintFileNames(const QString& Folder)
    : FFolder(QDir(Folder).absolutePath())
{
}

QString TQVPrintFileNames::FileFor(const TKClass_KQResultObject& Object, bool ByIdentifier)
{
    QString name = QVPrintObjectFileName(Object, ByIdentifier);
    if (name.isEmpty())
        name = QStringLiteral("_");
    if (FUsed.contains(name.toCaseFolded())) {
        const QString base = name + QLatin1Char('_') + EFO_ValidFileName(Object.ObjectIdent(), true);
        name = base;
        for (qint32 n = 2; FUsed.contains(name.toCaseFolded()); ++n)
            name = base + QLatin1Char('_') + QString::number(n);
        FRenamed.append(name + QStringLiteral(".PDF"));
    }
    FUsed.insert(name.toCaseFolded());
    const QString path = QDir(FFolder).filePath(name + QStringLiteral(".PDF"));
    if (QFileInfo(path).absoluteDir().absolutePath() != FFolder)
        throw EKolvexError::CreateResFmt(kQVPMsgCannotWrite, {path});
    return path;
}

// ---- Printing ----

TKClass_QVLayoutFolder* TKClass_QVLayout::ParentFolder() const
{
    TK_Kolvex* objects = ParentKolvex;
    return objects ? ObjectAs<TKClass_QVLayoutFolder>(objects->ParentKolvex) : nullptr;
}

bool TKClass_QVLayout::Print(bool ShowDialogs, const QString& PrintDevice, const QString& PrintFileName)
{
    TKClass_QVLayoutFolder* folder = ParentFolder();
    if (!folder || PrintDestination != qvlprd_printer)
        return false;
    if (folder->LayoutFolderType == qvlft_report)
        return PrintReport(ShowDialogs, PrintDevice, PrintFileName);
    return PrintLayout(ShowDialogs, PrintDevice, PrintFileName);
}

bool TKClass_QVLayout::PrintLayout(bool ShowDialogs, const QString& PrintDevice, const QString& PrintFileName)
{
    if (!GGraphic || InGraphicLoader)
        return false;
    TKClass_Graphic& graphic = *GGraphic;
    TKClass_KQResultObjects* hits = hitsOf(*this);
    const qint32 count = hits ? qint32(hits->Count()) : 0;
    const bool multi = HasMFrame();
    QString folder;
    bool byIdentifier = false;
    if (ShowDialogs && !multi && !ShowPrintPerObjectDialog(count, folder, byIdentifier))
        return false;

    TPrintRun run;
    TKolvexPrinter& printer = run.Printer;
    if (!PrintDevice.isEmpty())
        printer.CheckDeviceName(PrintDevice);
    const TPageInformation* info = pageInfo(graphic);
    const qint32 pages = info ? std::max(1, info->PageCount) : 1;
    if (!preparePrinter(printer, ShowDialogs && folder.isEmpty(), multi ? pages : 0))
        return false;
    printer.SetTitle(kQVPJobTitle);
    if (folder.isEmpty()) {
        QString file;
        if (!jobFile(printer, graphic, PrintFileName, file))
            return false;
        run.SetTarget(file);
    } else {
        printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    }

    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kQVPMsgPrintGraphic, count + 1, kdaOpt_AllowCancel);
    struct TResetCounter {
        TKClass_Graphic& Graphic;
        ~TResetCounter() { Graphic.K4_ActPrnPage = 1; }
    } resetCounter{graphic};
    graphic.K4_ActPrnPage = 1;
    printer.SetPageParams(graphic.GetPageSizeX(), graphic.GetPageSizeY());

    if (multi) {
        printer.BeginDoc();
        {
            TSuppressed suppressed;
            graphic.PrintGraph(printer);
        }
        return run.Finish();
    }

    bool completed = false;
    TQVPrintFileNames names(folder);
    qint32 start = 0;
    while (start < count && !interaction.ActionCancelled()) {
        QString text;
        AssignKOMObjects(start, false, text);
        interaction.SetActionTxt(text);
        interaction.SetPosition(start);
        info = pageInfo(graphic);
        if (!info)
            break;
        // Every round uses up at least one object, so that the loop ends.
        start += std::max(1, info->QVPrint_CheckedKOMObjects);
        if (info->QVPrint_ValidKOMObjects == 0)
            continue;
        if (!folder.isEmpty()) {
            const TKClass_KQResultObject* first = hits->Object(info->QVPrint_FirstValidKOMObject);
            if (!first)
                continue;
            run.SetTarget(names.FileFor(*first, byIdentifier));
        }
        TSuppressed suppressed;
        if (run.Running() && folder.isEmpty())
            printer.NewPage();
        else if (!run.Running())
            printer.BeginDoc();
        graphic.PrintGraph(printer);
        if (!folder.isEmpty()) {
            completed = run.Finish() || completed;
            graphic.K4_ActPrnPage = 1;
        }
    }
    graphic.K4_ActPrnPage = 1;
    if (run.Running())
        completed = run.Finish() || completed;
    if (!names.Renamed().isEmpty())
        interaction.SetActionTxt(names.Renamed().join(QStringLiteral(", ")));
    return completed;
}

bool TKClass_QVLayout::PrintReport(bool ShowDialogs, const QString& PrintDevice, const QString& PrintFileName)
{
    TKClass_QVLayoutFolder* report = ParentFolder();
    if (!report || report->LayoutFolderType != qvlft_report)
        return false;
    QList<TKClass_QVLayout*> collected;
    bool hasMulti = false;
    bool hasSingle = false;
    if (ShowDialogs) {
        if (!ShowPrintReportDialog(report, collected, hasMulti, hasSingle))
            return false;
    } else {
        report->FolderObjects()->AddLayoutsToList(collected, hasMulti, hasSingle);
    }
    // Only layouts with a working copy print.
    QList<TKClass_QVLayout*> layouts;
    hasMulti = false;
    for (TKClass_QVLayout* layout : std::as_const(collected)) {
        if (layout && layout->GGraphic && !layout->InGraphicLoader) {
            layouts.append(layout);
            hasMulti = hasMulti || layout->HasMFrame();
        }
    }
    if (layouts.isEmpty())
        return false;
    TKClass_KQResultObjects* hits = hitsOf(*this);
    const qint32 count = hits ? qint32(hits->Count()) : 0;
    QString folder;
    bool byIdentifier = false;
    IKolvexInteraction& interaction = KolvexInteraction();
    if (ShowDialogs) {
        if (hasMulti) {
            const QString question = FormatMessagePattern(MessageText(kQVPMsgObjectsToPrint), {count});
            if (interaction.Ask(question, MessageText(kQVPMsgConfirmation), {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
                return false;
        } else if (!ShowPrintPerObjectDialog(count, folder, byIdentifier)) {
            return false;
        }
    }

    TPrintRun run;
    TKolvexPrinter& printer = run.Printer;
    if (!PrintDevice.isEmpty())
        printer.CheckDeviceName(PrintDevice);
    if (!preparePrinter(printer, ShowDialogs && folder.isEmpty(), 0))
        return false;
    printer.SetTitle(kQVPJobTitle);
    if (folder.isEmpty()) {
        QString file;
        if (!jobFile(printer, *layouts.first()->GGraphic, PrintFileName, file))
            return false;
        run.SetTarget(file);
    } else {
        printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    }

    qint32 currentX = 0;
    qint32 currentY = 0;
    qint32 pageNumber = 1;
    const auto firstLayoutSetup = [&] {
        const TKClass_Graphic& first = *layouts.first()->GGraphic;
        currentX = first.GetPageSizeX();
        currentY = first.GetPageSizeY();
        printer.SetPageParams(currentX, currentY);
        pageNumber = 1;
    };
    // Before every printed page: the page size of the layout, a new sheet in a running job.
    const auto pageStart = [&](const TKClass_Graphic& Graphic) {
        const qint32 x = Graphic.GetPageSizeX();
        const qint32 y = Graphic.GetPageSizeY();
        if (!run.Running()) {
            if (x != currentX || y != currentY) {
                currentX = x;
                currentY = y;
                printer.SetPageParams(x, y);
            }
            printer.BeginDoc();
            return;
        }
        // Another size: the printer begins the new sheet on the new paper (or, when the device
        // refuses the change inside the job, a new job on it).
        if (!printer.CheckPageParamsChange(currentX, currentY, x, y))
            printer.NewPage();
    };
    const auto printGraphic = [&](TKClass_Graphic& Graphic) {
        pageStart(Graphic);
        Graphic.PrintGraphPrintPage(printer, pageNumber);
    };
    const auto printObject = [&](qint32 Index) {
        const TKClass_KQResultObject* hit = hits ? hits->Object(Index) : nullptr;
        interaction.SetActionTxt(hit ? hit->VisName() : QString());
        interaction.SetPosition(Index);
        TSuppressed suppressed;
        for (TKClass_QVLayout* layout : std::as_const(layouts)) {
            if (interaction.ActionCancelled())
                break;
            QString text;
            layout->AssignKOMObjects(Index, true, text);
            const TPageInformation* info = pageInfo(*layout->GGraphic);
            if (info && info->QVPrint_ValidKOMObjects > 0)
                printGraphic(*layout->GGraphic);
        }
    };

    firstLayoutSetup();
    bool completed = false;
    if (hasMulti) {
        TKActionScope action(kQVPMsgPrintGraphic, qint32(layouts.size()) + 1, kdaOpt_AllowCancel);
        for (TKClass_QVLayout* layout : std::as_const(layouts)) {
            if (interaction.ActionCancelled())
                break;
            interaction.SetActionTxt(layout->UserClassName());
            TSuppressed suppressed;
            QString text;
            if (layout->HasMFrame()) {
                layout->AssignKOMObjects(0, false, text);
                printGraphic(*layout->GGraphic);
                continue;
            }
            for (qint32 i = 0; i < count && !interaction.ActionCancelled(); ++i) {
                layout->AssignKOMObjects(i, true, text);
                const TPageInformation* info = pageInfo(*layout->GGraphic);
                if (info && info->QVPrint_ValidKOMObjects > 0)
                    printGraphic(*layout->GGraphic);
            }
        }
        completed = run.Finish();
    } else if (!folder.isEmpty()) {
        TKActionScope action(kQVPMsgPrintGraphic, count + 1, kdaOpt_AllowCancel);
        TQVPrintFileNames names(folder);
        for (qint32 i = 0; i < count && !interaction.ActionCancelled(); ++i) {
            const TKClass_KQResultObject* hit = hits->Object(i);
            if (!hit)
                continue;
            run.SetTarget(names.FileFor(*hit, byIdentifier));
            firstLayoutSetup();
            printObject(i);
            completed = run.Finish() || completed;
        }
        if (!names.Renamed().isEmpty())
            interaction.SetActionTxt(names.Renamed().join(QStringLiteral(", ")));
    } else {
        TKActionScope action(kQVPMsgPrintGraphic, count + 1, kdaOpt_AllowCancel);
        for (qint32 i = 0; i < count && !interaction.ActionCancelled(); ++i)
            printObject(i);
        completed = run.Finish();
    }
    return completed;
}
