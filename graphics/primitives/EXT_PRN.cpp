/*
 * Turns a requested paper size in tenths of a millimetre into a QPrinter page layout, then judges
 * the outcome by reading the printable area back from the device. A job normally goes through
 * device selection, SetPageParams, BeginDoc, drawing with Painter(), NewPage and EndDoc.
 * GetExtentedPrnParams runs after a change of device or paper, so FParams describes the current
 * layout. The paper table, printer list, dialog, error code and job counter are shared by the
 * whole process: a user size stored through one TKolvexPrinter is seen by the others.
 */
#include "graphics/primitives/EXT_PRN.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"

#include <QtCore/QLocale>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>

#include <array>

using namespace Qt::StringLiterals;

namespace EXT_PRN_impl {
namespace {

constexpr quint16 kMsgPrinterNotFound = 2798;
constexpr quint16 kMsgPaperNotSupported = 2799;
constexpr quint16 kMsgNoDeviceContext = 2800;
constexpr quint16 kMsgDeviceNotDefined = 2815;

// Entries must stay sorted from small to large, because the searches return the first paper that
// is big enough. Entries without a paper code (-1) have no named page size in pageSizeOfCode and
// are set up as user paper.
constexpr std::array<TEPR_PaperSize, kPaperSizeCount> kStandardPapers = {{
    {"A5", 1480, 2100, 11},
    {"A4", 2100, 2970, 9},
    {"A3", 2970, 4200, 8},
    {"A2", 4200, 5940, 66},
    {"A1", 5940, 8410, -1},
    {"A0", 8410, 11890, -1},
    {"USER", 100000, 100000, -1},
}};

std::array<TEPR_PaperSize, kPaperSizeCount>& paperTable()
{
    // A writable copy, so that kStandardPapers keeps the initial values ResetUserPaperSize
    // restores.
    static std::array<TEPR_PaperSize, kPaperSizeCount> table = kStandardPapers;
    return table;
}

const IKolvexPrinterList* gPrinterList = nullptr;
IKolvexPrintDialog* gPrintDialog = nullptr;
// Incremented before use, so the first job gets 1 and 0 stays free for "no job begun".
quint32 gJobCounter = 0;

QStringList printerNames()
{
    return gPrinterList ? gPrinterList->PrinterNames() : QPrinterInfo::availablePrinterNames();
}

QPageSize::PageSizeId pageSizeOfCode(qint32 code)
{
    switch (code) {
    case 11:
        return QPageSize::A5;
    case 9:
        return QPageSize::A4;
    case 8:
        return QPageSize::A3;
    case 66:
        return QPageSize::A2;
    default:
        return QPageSize::Custom;
    }
}

QPageLayout::Orientation orientationOf(qint32 orient)
{
    return orient == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A PDF printer draws the whole paper.
void setPdfMargins(QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Whether the size is the standard paper of the index in the orientation exactly.
bool isExactStandard(qint32 x, qint32 y, qint32 index, qint32 orient)
{
    // A1 and A0 (4 and 5) are refused although the table lists them: 5940 x 8410 finds index 4,
    // gives false here and is then set as a user size. Index 6 means no standard paper was found.
    if (index < 0 || index >= 4)
        return false;
    qint32 w = 0;
    qint32 h = 0;
    GetPaperSizeByIndex(index, orient == 2, w, h);
    return w == x && h == y;
}

} // namespace
} // namespace EXT_PRN_impl

// ---- Paper table ----

TEPR_PaperSize& PaperSizeEntry(qint32 Index) { return EXT_PRN_impl::paperTable()[size_t(qBound(0, Index, 6))]; }

void ResetUserPaperSize() { EXT_PRN_impl::paperTable()[kUserPaperIndex] = EXT_PRN_impl::kStandardPapers[kUserPaperIndex]; }

// Remembers the last paper that is too small and returns the one after it, which relies on the
// ascending table. An equal size counts as fitting. For 2000 x 2900 the orientation is 1, A5 fails
// (1480 < 2000) and everything from A4 up holds it, so last is 0 and Index is 1. If A0 fails too,
// last is 5 and Index becomes 6. A square area counts as portrait.
void FindPaperForPrintArea(qint32 W, qint32 H, qint32& Index, qint32& Orient)
{
    Orient = H < W ? 2 : 1;
    qint32 last = -1;
    for (qint32 i = 0; i <= 5; ++i) {
        const TEPR_PaperSize& paper = PaperSizeEntry(i);
        const qint32 width = Orient == 2 ? paper.Height : paper.Width;
        const qint32 height = Orient == 2 ? paper.Width : paper.Height;
        if (width < W || height < H)
            last = i;
    }
    Index = last + 1;
}

void FindPaperSizeIndex(qint32 W, qint32 H, qint32& Index, bool& Turned)
{
    for (qint32 i = 0; i <= 5; ++i) {
        const TEPR_PaperSize& paper = PaperSizeEntry(i);
        if (paper.Width == W && paper.Height == H) {
            Index = i;
            Turned = false;
            return;
        }
        if (paper.Width == H && paper.Height == W) {
            Index = i;
            Turned = true;
            return;
        }
    }
    Index = kUserPaperIndex;
    Turned = false;
}

// Unlike FindPaperForPrintArea, an equal size does not fit: 2100 x 2970 skips A4 and yields A3
// (index 2). Upright is tried before turned on each paper, so 2900 x 2000 gives A4 with Turned
// true. The loop includes the user entry, so the result for large areas depends on the size last
// stored there.
void FindFittingPaperSize(qint32 W, qint32 H, qint32& Index, bool& Turned)
{
    Turned = false;
    if (W == 0) {
        Index = 0;
        return;
    }
    for (qint32 i = 0; i < kPaperSizeCount; ++i) {
        const TEPR_PaperSize& paper = PaperSizeEntry(i);
        if (W < paper.Width && H < paper.Height) {
            Index = i;
            return;
        }
        if (W < paper.Height && H < paper.Width) {
            Index = i;
            Turned = true;
            return;
        }
    }
    Index = kPaperSizeCount;
}

bool GetPaperSizeByIndex(qint32 Index, bool Turned, qint32& W, qint32& H)
{
    // The user entry is excluded, and W and H are left untouched on failure, so callers handle
    // index 6 themselves.
    if (Index < 0 || Index > 5)
        return false;
    const TEPR_PaperSize& paper = PaperSizeEntry(Index);
    W = Turned ? paper.Height : paper.Width;
    H = Turned ? paper.Width : paper.Height;
    return true;
}

QString FittingPaperFormatText(qint32 FitW, qint32 FitH, qint32 ShownW, qint32 ShownH)
{
    // 100 tenths of a millimetre make a centimetre, so 2100 becomes 21.0, with the decimal
    // separator of the default locale.
    const auto cm = [](qint32 tenthsOfMM) { return QLocale().toString(tenthsOfMM / 100.0, 'f', 1); };
    qint32 index = 0;
    bool turned = false;
    FindFittingPaperSize(FitW, FitH, index, turned);
    qint32 width = 0;
    qint32 height = 0;
    // Fails for index 6 (user paper) and 7 (nothing fits), which the two returns below tell apart.
    if (GetPaperSizeByIndex(index, turned, width, height))
        return QString::fromLatin1(PaperSizeEntry(index).Name) + QLatin1Char(' ') + MessageText(turned ? 1373 : 1372) +
               QStringLiteral(" ( ") + cm(width) + QStringLiteral(" x ") + cm(height) + QStringLiteral(" cm )");
    if (index == kUserPaperIndex)
        return QStringLiteral(">A0 ( ") + cm(ShownW) + QStringLiteral(" x ") + cm(ShownH) + QStringLiteral(" cm )");
    return MessageText(1371);
}

qint32& KolvexPrintErrorCode()
{
    static qint32 code = 0;
    return code;
}

void SetKolvexPrinterList(const IKolvexPrinterList* List) { EXT_PRN_impl::gPrinterList = List; }
void SetKolvexPrintDialog(IKolvexPrintDialog* Dialog) { EXT_PRN_impl::gPrintDialog = Dialog; }

// ---- TKolvexPrinter ----

TKolvexPrinter::TKolvexPrinter()
    : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // FParams stays at its defaults here; it is first filled when a device, a paper size or the
    // dialog is set.
    EXT_PRN_impl::setPdfMargins(*FPrinter);
}

TKolvexPrinter::~TKolvexPrinter()
{
    // The painter must end while its printer still exists. FPainter is declared after FPrinter and
    // is therefore also destroyed first.
    if (FPainter && FPainter->isActive())
        FPainter->end();
}

QString TKolvexPrinter::DeviceName() const { return FDevice.isEmpty() ? FPrinter->printerName() : FDevice; }

// Call it between jobs: the QPrinter that a running painter draws on is replaced here, and page
// layout, output format and file name set on the old one go with it.
void TKolvexPrinter::SetDeviceName(const QString& Value)
{
    using namespace EXT_PRN_impl;
    QString found;
    for (const QString& entry : printerNames()) {
        if (!entry.startsWith(Value, Qt::CaseInsensitive))
            continue;
        // The name must end at the entry's end or at a space: "Plot" matches "Plot on P1" but not
        // "Plotter on P2". Testing the size first keeps at() inside the string.
        if (entry.size() == Value.size() || entry.at(Value.size()) == u' ') {
            found = entry;
            break;
        }
    }
    // Thrown before any member changes, so a failed selection keeps the previous device.
    if (found.isEmpty() || Value.isEmpty())
        throw EKolvexError::CreateResFmt(kMsgPrinterNotFound, {Value});
    // Taken from the list entry, not from Value, so the name gets the list's letter case. For
    // "Plot on P1" the device is "Plot" and the port, four characters after the start of " on ",
    // is "P1".
    FDevice = found.left(Value.size());
    const qsizetype on = found.indexOf(u" on "_s, Value.size(), Qt::CaseInsensitive);
    FPort = on >= 0 ? found.mid(on + 4) : QString();
    // A fresh device mode: the driver's defaults.
    const QPrinterInfo info = QPrinterInfo::printerInfo(FDevice);
    if (!info.isNull()) {
        FPrinter = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        FDriver = info.makeAndModel();
    } else {
        // A device of the list without a system queue prints as PDF.
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
        FDriver.clear();
    }
    // A new QPrinter knows neither margins nor title, so both are applied again before the
    // parameters are read.
    setPdfMargins(*FPrinter);
    FPrinter->setDocName(FTitle);
    FJobID = 0;
    GetExtentedPrnParams();
}

QPaintDevice* TKolvexPrinter::Handle() const { return FPrinter.get(); }

void TKolvexPrinter::SetTitle(const QString& Value)
{
    FTitle = Value;
    FPrinter->setDocName(Value);
}

qint32 TKolvexPrinter::Copies() const { return FPrinter->copyCount(); }

QString TKolvexPrinter::CheckDeviceName(const QString& DeviceAlias)
{
    using namespace EXT_PRN_impl;
    const TKClass_KolvexConfig* config = ProgramConfig();
    // A missing configuration is handled like an unknown alias: both give an empty device and
    // error code 9.
    const QString device = config ? config->PrintDevices.Values(DeviceAlias) : QString();
    if (device.isEmpty()) {
        KolvexPrintErrorCode() = 9;
        throw EKolvexError::CreateResFmt(kMsgDeviceNotDefined, {DeviceAlias});
    }
    try {
        SetDeviceName(device);
    } catch (...) {
        // Only the code is recorded; the original exception travels on to the caller.
        KolvexPrintErrorCode() = 10;
        throw;
    }
    return DeviceName();
}

void TKolvexPrinter::GetExtentedPrnParams()
{
    const QPaintDevice& device = *FPrinter;
    // widthMM() and heightMM() return whole millimetres, so these sizes are multiples of ten.
    FParams.PrinterHS = device.widthMM() * 10;
    FParams.PrinterVS = device.heightMM() * 10;
    FParams.PrinterHR = device.width();
    FParams.PrinterVR = device.height();
    FindPaperForPrintArea(FParams.PrinterHS, FParams.PrinterVS, FParams.PageFIndex, FParams.PageFOrient);
    // No standard paper holds the area, so the area itself becomes the user paper and the offsets
    // below come out as 0. The entry keeps this size until it is overwritten or reset.
    if (FParams.PageFIndex >= kUserPaperIndex) {
        TEPR_PaperSize& user = PaperSizeEntry(kUserPaperIndex);
        user.Width = FParams.PrinterHS;
        user.Height = FParams.PrinterVS;
        FParams.PrinterHF = FParams.PrinterHS;
        FParams.PrinterVF = FParams.PrinterVS;
    } else {
        GetPaperSizeByIndex(FParams.PageFIndex, FParams.PageFOrient == 2, FParams.PrinterHF, FParams.PrinterVF);
    }
    // Assumes the printable area is centred on the paper: 2000 x 2870 is found to be A4 (2100 x
    // 2970), giving offsets of 50 and 50.
    FParams.PrinterVX = (FParams.PrinterHF - FParams.PrinterHS) / 2;
    FParams.PrinterVY = (FParams.PrinterVF - FParams.PrinterVS) / 2;
}

bool TKolvexPrinter::SetStandardPaper(qint32 Index, qint32 Orient)
{
    using namespace EXT_PRN_impl;
    const QPageSize::PageSizeId id = pageSizeOfCode(PaperSizeEntry(Index).PaperCode);
    QPageLayout layout = FPrinter->pageLayout();
    if (layout.pageSize().id() != id)
        layout.setPageSize(QPageSize(id), layout.margins());
    if (layout.orientation() != orientationOf(Orient))
        layout.setOrientation(orientationOf(Orient));
    if (!FPrinter->setPageLayout(layout))
        return false;
    GetExtentedPrnParams();
    // Compares the paper found from the printable area, not the sizes, so A4 with a printable area
    // of 2000 x 2870 is still accepted as A4.
    return FParams.PageFIndex == Index && FParams.PageFOrient == Orient;
}

void TKolvexPrinter::SetUserPaper(qint32 PaperSizeX, qint32 PaperSizeY)
{
    QPageLayout layout = FPrinter->pageLayout();
    const QPageSize user(QSizeF(PaperSizeX / 10.0, PaperSizeY / 10.0), QPageSize::Millimeter, u"USER"_s,
                         QPageSize::ExactMatch);
    // Portrait makes the size apply as given, even when it is wider than high; landscape would
    // exchange width and height. ExactMatch keeps a size close to a standard one from being
    // replaced by it.
    layout.setOrientation(QPageLayout::Portrait);
    layout.setPageSize(user, layout.margins());
    FPrinter->setPageLayout(layout);
}

void TKolvexPrinter::CheckPrintableArea(qint32 PaperSizeX, qint32 PaperSizeY) const
{
    using namespace EXT_PRN_impl;
    // Needs the whole requested size to be printable. As the printable sizes are multiples of ten,
    // a request of 3005 passes only from 3010 upwards.
    if (FParams.PrinterHS < PaperSizeX || FParams.PrinterVS < PaperSizeY) {
        const QString text = GetResMessageFmt(kMsgPaperNotSupported, {PaperSizeX / 10, PaperSizeY / 10, DeviceName()})
                             + u"\n\n"_s
                             + QString::asprintf("(Printer page size: %dmm x %dmm )", FParams.PrinterHS / 10,
                                                 FParams.PrinterVS / 10);
        throw EKolvexError(kMsgPaperNotSupported, text);
    }
}

void TKolvexPrinter::SetPageParams(qint32 PaperSizeX, qint32 PaperSizeY)
{
    using namespace EXT_PRN_impl;
    qint32 index = 0;
    qint32 orient = 1;
    FindPaperForPrintArea(PaperSizeX, PaperSizeY, index, orient);
    // When the device does not come back with the requested paper, the same size is tried again as
    // user paper, and only that path is checked against the printable area.
    if (isExactStandard(PaperSizeX, PaperSizeY, index, orient) && SetStandardPaper(index, orient))
        return;
    SetUserPaper(PaperSizeX, PaperSizeY);
    GetExtentedPrnParams();
    CheckPrintableArea(PaperSizeX, PaperSizeY);
}

// Stricter than SetPageParams: standard paper must also pass CheckPrintableArea, so an A4 request
// on a device printing 2000 x 2870 throws here. TrySetNewPageParams answers that by starting a new
// job.
void TKolvexPrinter::ChangePaperInJob(qint32 PaperSizeX, qint32 PaperSizeY)
{
    using namespace EXT_PRN_impl;
    qint32 index = 0;
    qint32 orient = 1;
    FindPaperForPrintArea(PaperSizeX, PaperSizeY, index, orient);
    bool changed = false;
    if (isExactStandard(PaperSizeX, PaperSizeY, index, orient)) {
        QPageLayout layout = FPrinter->pageLayout();
        layout.setPageSize(QPageSize(pageSizeOfCode(PaperSizeEntry(index).PaperCode)), layout.margins());
        layout.setOrientation(orientationOf(orient));
        changed = FPrinter->setPageLayout(layout);
    }
    if (!changed) {
        QPageLayout layout = FPrinter->pageLayout();
        layout.setOrientation(QPageLayout::Portrait);
        layout.setPageSize(QPageSize(QSizeF(PaperSizeX / 10.0, PaperSizeY / 10.0), QPageSize::Millimeter, u"USER"_s,
                                     QPageSize::ExactMatch),
                           layout.margins());
        changed = FPrinter->setPageLayout(layout);
    }
    GetExtentedPrnParams();
    if (!changed)
        throw EKolvexError(kMsgPaperNotSupported, GetResMessageFmt(kMsgPaperNotSupported,
                                                                   {PaperSizeX / 10, PaperSizeY / 10, DeviceName()}));
    CheckPrintableArea(PaperSizeX, PaperSizeY);
    // The new layout applies from the next page, so the page break comes last, after all checks
    // have passed.
    NewPage();
}

// Callers must fetch Painter() again afterwards: when the job is restarted, the old painter is
// destroyed and JobID and PageCount start anew.
void TKolvexPrinter::TrySetNewPageParams(qint32 PaperSizeX, qint32 PaperSizeY)
{
    if (FPainter && FPainter->isActive()) {
        try {
            ChangePaperInJob(PaperSizeX, PaperSizeY);
            return;
        } catch (...) {
            // The device refuses the change inside the job: a new job with the new paper.
        }
        // The pages drawn so far are finished as a job of their own. If SetPageParams then throws,
        // no job is open.
        EndDoc();
        SetPageParams(PaperSizeX, PaperSizeY);
        BeginDoc();
        return;
    }
    SetPageParams(PaperSizeX, PaperSizeY);
}

bool TKolvexPrinter::CheckPageParamsChange(qint32& CurrentPaperSizeX, qint32& CurrentPaperSizeY,
                                           qint32 NewPaperSizeX, qint32 NewPaperSizeY)
{
    if (CurrentPaperSizeX == NewPaperSizeX && CurrentPaperSizeY == NewPaperSizeY)
        return false;
    // Stored before the switch, so the caller's values hold the new size even when
    // TrySetNewPageParams throws.
    CurrentPaperSizeX = NewPaperSizeX;
    CurrentPaperSizeY = NewPaperSizeY;
    TrySetNewPageParams(NewPaperSizeX, NewPaperSizeY);
    return true;
}

bool TKolvexPrinter::GetPrinterDialogParams(qint32 InitToPage, qint32 InitMaxPage)
{
    TKolvexPrintDialogOptions options;
    // An InitMaxPage of -1 means the number of pages is not given, so no range is offered.
    options.PageRange = InitMaxPage != -1;
    options.FromPage = 1;
    options.ToPage = InitToPage;
    options.MinPage = 1;
    options.MaxPage = InitMaxPage;
    options.Copies = FPrinter->copyCount();
    FPrinter->setCollateCopies(true);
    // Without a dialog or after a cancel, the Dlg fields keep their earlier values.
    if (!EXT_PRN_impl::gPrintDialog || !EXT_PRN_impl::gPrintDialog->Execute(*FPrinter, options))
        return false;
    // 0 and 0 stand for no chosen range; choosing pages 3 to 7 gives 3 and 7.
    DlgBegPage = options.PagesChosen ? options.FromPage : 0;
    DlgEndPage = options.PagesChosen ? options.ToPage : 0;
    DlgPageCopies = options.Copies;
    DlgPrintToFile = options.PrintToFile;
    // The dialog receives the printer itself and can change its paper, so the parameters are read
    // again.
    GetExtentedPrnParams();
    return true;
}

void TKolvexPrinter::BeginJob()
{
    FPrinter->setDocName(FTitle.isEmpty() ? u"Kolvex"_s : FTitle);
    FPainter = std::make_unique<QPainter>();
    // On failure the painter is dropped so that Painter() is null, and the job ID keeps the 0 set
    // by BeginDoc or BeginDCDoc.
    if (!FPainter->begin(FPrinter.get())) {
        FPainter.reset();
        FOwnDC = false;
        throw EKolvexError::CreateResFmt(EXT_PRN_impl::kMsgNoDeviceContext, {DeviceName()});
    }
    FJobID = ++EXT_PRN_impl::gJobCounter;
    // Beginning the painter already opens the first page; two calls of NewPage then make 3.
    FPageCount = 1;
}

void TKolvexPrinter::BeginOwnJob()
{
    // An unfinished job is ended first, because QPrinter does not accept a new output format or
    // file name while it is printing. For the same reason both are set before BeginJob.
    if (FPainter && FPainter->isActive())
        FPainter->end();
    FPainter.reset();
    FOwnDC = true;
    if (!FFileName.isEmpty()) {
        // Printing into a file writes PDF.
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
        FPrinter->setOutputFileName(FFileName);
    }
    BeginJob();
}

void TKolvexPrinter::BeginDoc()
{
    FJobID = 0;
    if (!FFileName.isEmpty()) {
        BeginOwnJob();
        return;
    }
    FOwnDC = false;
    BeginJob();
}

void TKolvexPrinter::BeginDCDoc()
{
    FJobID = 0;
    BeginOwnJob();
}

// Can be called without a running job. JobID and PageCount keep the values of the finished job.
void TKolvexPrinter::EndDoc()
{
    if (FPainter && FPainter->isActive())
        FPainter->end();
    FPainter.reset();
    FOwnDC = false;
}

void TKolvexPrinter::AbortDoc()
{
    if (FPainter && FPainter->isActive()) {
        // Aborting must come before end(), which would complete the job and leave nothing to
        // cancel.
        FPrinter->abort();
        FPainter->end();
    }
    FPainter.reset();
    FOwnDC = false;
}

void TKolvexPrinter::NewPage()
{
    if (!FPainter || !FPainter->isActive())
        return;
    FPrinter->newPage();
    ++FPageCount;
}
