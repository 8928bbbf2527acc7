// Printing on the paint surface: the printer's preparation with the paper check and the
// overlap dialog, and the print job with its progress window and the page shown restored.

#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/Grform_Print.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/TK_QVLayoutPrint.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <memory>

namespace Grform_Print_impl {
namespace {

// These numbers are looked up through MessageText each time a text is needed, so no translated
// string is kept here. kMsgOverlapArea serves twice in the dialog, as the window title and as the
// caption beside the field.
constexpr quint16 kMsgPaperSmaller = 1484;
constexpr quint16 kMsgTilingOverlap = 1485;
constexpr quint16 kMsgNoTiling = 1486;
constexpr quint16 kMsgOverlapArea = 1487;
constexpr quint16 kMsgOK = 1559;
constexpr quint16 kMsgCancel = 1560;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgPrinting = 1682;
constexpr quint16 kMsgPrintFileFilter = 3524;
constexpr qint32 kHelpTopic = 3413;
const QString kPrintToFileKey = QStringLiteral("PrintToFile");
const QString kJobTitle = QStringLiteral("Kolvex-System");

// The print-file filter with PDF in place of the plotter files: "Printfile (*.pdf)|*.PDF".
QString pdfFileFilter()
{
    // QString::replace is case-sensitive by default, so the description's "plt" and the pattern's
    // "PLT" each need their own call. A filter text with neither spelling comes back unchanged.
    QString filter = MessageText(kMsgPrintFileFilter);
    filter.replace(QStringLiteral("plt"), QStringLiteral("pdf"));
    filter.replace(QStringLiteral("PLT"), QStringLiteral("PDF"));
    return filter;
}

} // namespace
} // namespace Grform_Print_impl

// ---------------------------------------------------------------------------------------------
// TDlgOverlap

TDlgOverlap::TDlgOverlap(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    // Only the child widgets are created here. Limits, layout and connections follow in
    // AfterConstruction, and the captions in SetControlResources, except the fixed unit "mm".
    setObjectName(QStringLiteral("DlgOverlap"));
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        return l;
    };
    LBInfo1 = label("LBInfo1");
    LBInfo2 = label("LBInfo2");
    LBInfo3 = label("LBInfo3");
    LBOver = label("LBOver");
    // This caption shares its row with the field and the unit, so it stays on one line, unlike the
    // three information texts.
    LBOver->setWordWrap(false);
    REOver = new TKolvexSpinEdit(this);
    REOver->setObjectName(QStringLiteral("REOver"));
    LBUnit = new QLabel(QStringLiteral("mm"), this);
    LBUnit->setObjectName(QStringLiteral("LBUnit"));
    const auto button = [this](const char* name) {
        auto* b = new TKolvexButton(this);
        b->setObjectName(QString::fromLatin1(name));
        // An auto-default button in a Qt dialog takes over the Enter key when it gets the focus.
        // With this off, Enter stays with ButtonOK, which AfterConstruction makes the default.
        b->setAutoDefault(false);
        return b;
    };
    ButtonOK = button("ButtonOK");
    ButtonCancel = button("ButtonCancel");
    ButtonHelp = button("ButtonHelp");
}

void TDlgOverlap::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    // An overlap is never negative; it stays below any paper.
    REOver->SetMinValue(0);
    // The largest value and the length go together: 999 is the largest number of three digits.
    // ShowOverlapDialog multiplies by ten, so the stored overlap can reach 9990.
    REOver->SetMaxValue(999);
    REOver->SetMaxLength(3);
    // Three columns: the information texts and the button row span all of them, and row 3 holds
    // caption, field and unit.
    auto* grid = new QGridLayout(this);
    grid->addWidget(LBInfo1, 0, 0, 1, 3);
    grid->addWidget(LBInfo2, 1, 0, 1, 3);
    grid->addWidget(LBInfo3, 2, 0, 1, 3);
    grid->addWidget(LBOver, 3, 0);
    grid->addWidget(REOver, 3, 1);
    grid->addWidget(LBUnit, 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    grid->addLayout(buttons, 4, 0, 1, 3);
    ButtonOK->setDefault(true);
    // OK and Cancel only set the modal result, which ShowOverlapDialog compares with mrOk. Help
    // sets none, so asking for it does not decide the dialog.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    SetControlResources();
}

void TDlgOverlap::SetControlResources()
{
    using namespace Grform_Print_impl;
    setWindowTitle(MessageText(kMsgOverlapArea));
    LBInfo1->setText(MessageText(kMsgPaperSmaller));
    LBInfo2->setText(MessageText(kMsgTilingOverlap));
    LBInfo3->setText(MessageText(kMsgNoTiling));
    LBOver->setText(MessageText(kMsgOverlapArea));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelp));
}

void TDlgOverlap::CallHelp()
{
    ShowHelpTopic(Grform_Print_impl::kHelpTopic);
}

bool ShowOverlapDialog(qint32& Overlap, QWidget* Parent)
{
    // The form is released through its own Free instead of delete, on OK, on Cancel and when
    // something throws.
    std::unique_ptr<TDlgOverlap, void (*)(TDlgOverlap*)> dialog(TKolvexSubForm::Create<TDlgOverlap>(),
                                                                [](TDlgOverlap* form) { form->Free(); });
    // The integer division drops the tenths: an overlap of 127 is shown as 12, and OK then stores
    // 120, while Cancel keeps 127.
    dialog->REOver->SetIntValue(Overlap / 10);
    // The size must be final before the dialog is centred, otherwise the centre would be taken
    // from the old size.
    dialog->adjustSize();
    QWidget* parent = Parent ? Parent : MainForm();
    if (parent)
        dialog->MoveToPosition(parent->mapToGlobal(parent->rect().center()), ewpt_Center);
    if (dialog->ShowModal() != mrOk)
        return false;
    Overlap = qint32(dialog->REOver->CheckedIntValue()) * 10;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The surface's printing

bool TKGPaintForm::Graphic_CanPrint() const
{
    return FGraphic != nullptr;
}

// Gives false when there is no document or when the user leaves the printer dialog or the overlap
// dialog without confirming. DoCheckPageFormat matters only together with the printer dialog,
// because the silent route returns before the check.
bool TKGPaintForm::PreparePrint(bool DoShowPrinterDialog, bool DoCheckPageFormat)
{
    if (!Graphic_CanPrint())
        return false;
    TKolvexPrinter& printer = *FPrinter;
    const qint32 width = FGraphic->GetPageSizeX();
    const qint32 height = FGraphic->GetPageSizeY();
    if (!DoShowPrinterDialog) {
        printer.GetExtentedPrnParams();
        printer.SetPageParams(width, height);
        // Without the dialog nothing fills these fields, so they are reset by hand. Otherwise the
        // page range, the copies or the print-to-file choice of an earlier job would carry over.
        printer.Printer().setCopyCount(1);
        printer.DlgBegPage = 0;
        printer.DlgEndPage = 0;
        printer.DlgPageCopies = 1;
        printer.DlgPrintToFile = false;
        return true;
    }
    printer.SetFileName(QString());
    const qint32 pages = PageCount();
    if (!printer.GetPrinterDialogParams(pages, pages))
        return false;
    if (!DoCheckPageFormat)
        return true;
    // The search starts from the user paper, and only an index up to 3 is tried on the printer.
    // The orientation found is not used, since SetPageParams gets width and height as they are.
    if (GraphicOptions().AutoPaperSelect) {
        qint32 index = kUserPaperIndex;
        bool turned = false;
        FindPaperSizeIndex(width, height, index, turned);
        if (index <= 3) {
            try {
                printer.SetPageParams(width, height);
                return true;
            } catch (const EKolvexError&) {
                // The printer refuses the paper: the check against its own paper decides.
                printer.GetExtentedPrnParams();
            }
        }
    }
    // Width is compared with width and height with height, without turning the sheet. A page of
    // 2970 × 2100 on paper of 2100 × 2970 therefore leads to the overlap dialog, while equal sizes
    // pass.
    const TEPR_PrinterParams& params = printer.Params();
    if (params.PrinterHF >= width && params.PrinterVF >= height)
        return true;
    // The option itself is passed by reference, so OK also changes the overlap kept in the
    // options, and Cancel stops the job.
    return ShowOverlapDialog(GraphicOptions().PrintOverlapValue, this);
}

bool TKGPaintForm::ExecutePrint(bool DoShowPrinterDialog, const QString& PrintDevice, const QString& PrintFileName)
{
    using namespace Grform_Print_impl;
    if (!Graphic_CanPrint())
        return false;
    TKolvexPrinter& printer = *FPrinter;
    // The device comes before PreparePrint, because the preparation already reads and sets the
    // printer's parameters.
    if (!PrintDevice.isEmpty())
        printer.CheckDeviceName(PrintDevice);
    if (!PreparePrint(DoShowPrinterDialog, true))
        return false;

    IKolvexInteraction& interaction = KolvexInteraction();
    // The action starts only after PreparePrint, so the printer and overlap dialogs come before
    // it. It may be cancelled, and the answer is read once PrintGraph has returned.
    TKActionScope action(kMsgPrinting, 1, kdaOpt_AllowCancel);
    const qint32 shownPage = ActivePage();
    // The page shown, the page list and the counter come back on every path; the printer
    // forgets the file.
    struct TRestore {
        TKGPaintForm* Surface;
        qint32 Page;
        TKolvexPrinter& Printer;
        // Stays false until a file target is fixed, so a job on paper leaves the printer's file
        // settings alone.
        bool ToFile = false;
        ~TRestore()
        {
            if (ToFile) {
                Printer.SetFileName(QString());
                Printer.Printer().setOutputFileName(QString());
            }
            if (TKClass_Graphic* graphic = Surface->GGraphic())
                graphic->K4_ActPrnPage = 1;
            Surface->SetActivePage(Page);
        }
    } restore{this, shownPage, printer};

    printer.SetTitle(kJobTitle);
    QString target = PrintFileName;
    // A file name passed by the caller wins. The save dialog appears only when none was passed and
    // the user chose printing to a file in the printer dialog. A proposal "Plan" becomes
    // "Plan.PDF", while an empty one stays empty instead of turning into a bare extension.
    if (target.isEmpty() && DoShowPrinterDialog && printer.DlgPrintToFile) {
        QString file = FGraphic->GetPrintFileName();
        if (!file.isEmpty())
            file += QStringLiteral(".PDF");
        if (!EFO_SaveFileDialog(pdfFileFilter(), file, kPrintToFileKey, false))
            return false;
        target = file;
    }
    std::unique_ptr<TKPdfTargetFile> pdf;
    if (!target.isEmpty()) {
        // The job writes to the temporary name. Commit is reached only after EndDoc, so a
        // cancelled or failed job never gets to it.
        pdf = std::make_unique<TKPdfTargetFile>(target);
        restore.ToFile = true;
        printer.SetFileName(pdf->Temporary());
    }

    FGraphic->K4_ActPrnPage = 1;
    printer.BeginDoc();
    try {
        FGraphic->PrintGraph(printer);
    } catch (...) {
        // The document begun is aborted before the error goes on to the caller, so it does not
        // stay open on the printer.
        printer.AbortDoc();
        throw;
    }
    if (interaction.ActionCancelled()) {
        printer.AbortDoc();
        return false;
    }
    printer.EndDoc();
    // Commit must wait for EndDoc, since the file is not complete before the job has ended.
    if (pdf)
        pdf->Commit();
    return true;
}
