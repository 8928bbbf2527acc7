#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexClipboard.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolvex"));
    QApplication::setOrganizationName(QStringLiteral("Kolvex-System"));
    // The main window takes this over once it exists.
    RegisterModelClipboardFormats();

    // The main window comes with the object manager; until then the program only shows that
    // its foundation starts.
    QMessageBox::information(nullptr, QStringLiteral("Kolvex"),
                             QStringLiteral("Kolvex %1: the object model is in place; the main window is not built yet.")
                                 .arg(QStringLiteral(KOLVEX_VERSION)));
    return 0;
}
