#pragma once

#include "graphics/primitives/EXT_PRN.h"

// The system print dialog of the printer (QPrintDialog), owned by the active window: collation
// on, print-to-file offered, a page range when asked for and none otherwise.
class TKolvexPrintDialog : public IKolvexPrintDialog {
public:
    bool Execute(QPrinter& Printer, TKolvexPrintDialogOptions& Options) override;
};
