#include "graphics/primitives/frames/KolvexPrintDialog.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtCore/QEvent>
#include <QtWidgets/QApplication>

namespace KolvexPrintDialog_impl {
namespace {

// The system dialog shows its print range group whatever its options say; without a page range
// the group goes once the dialog is shown, so that no range is offered that printing would not
// keep.
class TRangeHider : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show) {
            if (auto* range = Watched->findChild<QWidget*>(QStringLiteral("gbPrintRange")))
                range->hide();
        }
        return false;
    }
};

} // namespace
} // namespace KolvexPrintDialog_impl

bool TKolvexPrintDialog::Execute(QPrinter& Printer, TKolvexPrintDialogOptions& Options)
{
    QPrintDialog dialog(&Printer, QApplication::activeWindow());
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
    if (Options.PageRange) {
        options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setMinMax(Options.MinPage, Options.MaxPage);
        dialog.setFromTo(Options.FromPage, Options.ToPage);
    }
    dialog.setOptions(options);
    KolvexPrintDialog_impl::TRangeHider hider;
    if (!Options.PageRange) {
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        dialog.installEventFilter(&hider);
    }
    Printer.setCollateCopies(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Options.PagesChosen = Options.PageRange && dialog.printRange() == QAbstractPrintDialog::PageRange;
    Options.FromPage = Printer.fromPage();
    Options.ToPage = Printer.toPage();
    Options.Copies = Printer.copyCount();
    Options.PrintToFile = Printer.outputFormat() == QPrinter::PdfFormat && !Printer.outputFileName().isEmpty();
    return true;
}
