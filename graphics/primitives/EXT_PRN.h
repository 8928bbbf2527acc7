#pragma once

// The printer of all printing (graphic documents, layer sheets, help chapters) and the table of
// standard paper sizes. The printer wraps a QPrinter: printers by alias (the configuration's
// print devices) or by name from a printer list (the system's, or one installed by tests),
// standard and user paper, the printable area read back in tenths of a millimetre and pixels,
// the print dialog through a provider of the user-interface layer, jobs into a printer or a PDF
// file and paper changes inside a job.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QPainter;
class QPaintDevice;
class QPrinter;

// ---- Standard paper sizes (tenths of a millimetre) ----
struct TEPR_PaperSize {
    const char* Name;
    qint32 Width;
    qint32 Height;
    qint32 PaperCode;   // the platform's paper code, −1 for none
};

constexpr qint32 kPaperSizeCount = 7;
constexpr qint32 kUserPaperIndex = 6;
constexpr qint32 kUserPaperCode = 256;

// Entry Index (0 to 6) of the process-wide table; entry 6 is the user paper, overwritten with
// the printable size when that fits no standard paper.
TEPR_PaperSize& PaperSizeEntry(qint32 Index);
// Sets entry 6 back to 100000 × 100000.
void ResetUserPaperSize();

// Landscape (2) when H < W, else portrait (1); the index of the first standard paper holding
// the area in that orientation, 6 when A0 is too small.
void FindPaperForPrintArea(qint32 W, qint32 H, qint32& Index, qint32& Orient);
// The entry 0..5 of exactly W × H (Turned false) or H × W (Turned true); 6 and false when none.
void FindPaperSizeIndex(qint32 W, qint32 H, qint32& Index, bool& Turned);
// 0 and false for W 0; else the first entry 0..6 strictly larger in both dimensions, upright
// or turned; 7 when none.
void FindFittingPaperSize(qint32 W, qint32 H, qint32& Index, bool& Turned);
// False for an index above 5; else the entry's size, exchanged when Turned.
bool GetPaperSizeByIndex(qint32 Index, bool Turned, qint32& W, qint32& H);
// The paper a drawing of FitW × FitH fits on, for a page's parameters (sizes in tenths of a
// millimetre, shown in centimetres with one decimal): "A4 portrait ( 21,0 x 29,7 cm )" (1372,
// 1373); ">A0 ( W x H cm )" with the shown size when only the user paper holds it; message 1371
// when nothing does.
QString FittingPaperFormatText(qint32 FitW, qint32 FitH, qint32 ShownW, qint32 ShownH);

// The process-wide printing error code (9: output device not defined, 10: printer not found),
// for automated runs.
qint32& KolvexPrintErrorCode();

// ---- Printer list and print dialog ----
// The printers the device selection searches.
class IKolvexPrinterList {
public:
    virtual ~IKolvexPrinterList() = default;
    virtual QStringList PrinterNames() const = 0;
};
// Installs the list (not owned); null for the system's printers.
void SetKolvexPrinterList(const IKolvexPrinterList* List);

struct TKolvexPrintDialogOptions {
    bool PageRange = false;   // offer a page range
    qint32 FromPage = 1;
    qint32 ToPage = 1;
    qint32 MinPage = 1;
    qint32 MaxPage = 1;
    // Results
    bool PagesChosen = false;
    qint32 Copies = 1;
    bool PrintToFile = false;
};
// The system print dialog, implemented by the user-interface layer.
class IKolvexPrintDialog {
public:
    virtual ~IKolvexPrintDialog() = default;
    // Shows the dialog for the printer; false when cancelled.
    virtual bool Execute(QPrinter& Printer, TKolvexPrintDialogOptions& Options) = 0;
};
// Installs the dialog (not owned); null for none (the dialog then counts as cancelled).
void SetKolvexPrintDialog(IKolvexPrintDialog* Dialog);

// ---- The printer ----
struct TEPR_PrinterParams {
    qint32 PrinterHS = 0;   // printable width and height, tenths of a millimetre
    qint32 PrinterVS = 0;
    qint32 PrinterHF = 0;   // the paper found for that area, in its orientation
    qint32 PrinterVF = 0;
    qint32 PrinterHR = 0;   // printable width and height, device pixels
    qint32 PrinterVR = 0;
    qint32 PrinterVX = 0;   // offset of the printable area on that paper
    qint32 PrinterVY = 0;
    qint32 PageFIndex = 0;
    qint32 PageFOrient = 1;
};

class TKolvexPrinter {
public:
    TKolvexPrinter();
    ~TKolvexPrinter();
    TKolvexPrinter(const TKolvexPrinter&) = delete;
    TKolvexPrinter& operator=(const TKolvexPrinter&) = delete;

    // The selected device's name.
    QString DeviceName() const;
    void SetDeviceName(const QString& Value);
    // The device drawn on (the printer).
    QPaintDevice* Handle() const;
    // The painter of the running job; null outside a job.
    QPainter* Painter() const { return FPainter.get(); }
    QPrinter& Printer() const { return *FPrinter; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value);
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    qint32 Copies() const;
    const TEPR_PrinterParams& Params() const { return FParams; }
    quint32 JobID() const { return FJobID; }
    const QString& Port() const { return FPort; }
    const QString& Driver() const { return FDriver; }

    // Selects the device of the alias of the configured print devices and returns its name.
    QString CheckDeviceName(const QString& DeviceAlias);
    void GetExtentedPrnParams();
    void SetPageParams(qint32 PaperSizeX, qint32 PaperSizeY);
    void TrySetNewPageParams(qint32 PaperSizeX, qint32 PaperSizeY);
    bool CheckPageParamsChange(qint32& CurrentPaperSizeX, qint32& CurrentPaperSizeY, qint32 NewPaperSizeX,
                               qint32 NewPaperSizeY);
    bool GetPrinterDialogParams(qint32 InitToPage, qint32 InitMaxPage);
    // The named PDF driver's option has no counterpart here: does nothing.
    void CheckWin2PDFServerPrintOptions() {}

    void BeginDoc();
    void BeginDCDoc();
    void EndDoc();
    void AbortDoc();
    void NewPage();
    // Whether a job runs on a context of its own (a file or BeginDCDoc).
    bool HasOwnDC() const { return FOwnDC; }
    // Pages begun in the running job.
    qint32 PageCount() const { return FPageCount; }

    qint32 DlgBegPage = 0;
    qint32 DlgEndPage = 0;
    qint32 DlgPageCopies = 0;
    bool DlgPrintToFile = false;

private:
    void BeginOwnJob();
    void BeginJob();
    void ChangePaperInJob(qint32 PaperSizeX, qint32 PaperSizeY);
    void CheckPrintableArea(qint32 PaperSizeX, qint32 PaperSizeY) const;
    bool SetStandardPaper(qint32 Index, qint32 Orient);
    void SetUserPaper(qint32 PaperSizeX, qint32 PaperSizeY);

    QString FDevice;
    QString FDriver;
    QString FPort;
    std::unique_ptr<QPrinter> FPrinter;
    std::unique_ptr<QPainter> FPainter;
    bool FOwnDC = false;
    QString FTitle;
    QString FFileName;
    TEPR_PrinterParams FParams;
    quint32 FJobID = 0;
    qint32 FPageCount = 0;
};
