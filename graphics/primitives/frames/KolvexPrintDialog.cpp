#include "graphics/primitives/frames/KolvexPrintDialog.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>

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
