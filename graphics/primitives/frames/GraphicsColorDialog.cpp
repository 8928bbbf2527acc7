#include "graphics/primitives/frames/GraphicsColorDialog.h"

#include "core/util/KolvexColor.h"
#include "graphics/primitives/TK_ColorPalette.h"

#include <QtWidgets/QColorDialog>

bool ExecuteColorDialog(QWidget* Owner, qint32& Color)
{
    TKolvexCustomColors& custom = CustomColors();
    // QColorDialog keeps its custom colours process-wide; the program's own are set each time,
    // so that a cancelled dialog leaves no trace.
    for (int i = 0; i < int(custom.size()) && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, KolvexCxColor(quint32(custom[i])));
    QColorDialog dialog(KolvexCxColor(quint32(Color)), Owner);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Color = qint32(KolvexCxWindowsColor(dialog.selectedColor()));
    for (int i = 0; i < int(custom.size()) && i < QColorDialog::customCount(); ++i)
        custom[i] = qint32(KolvexCxWindowsColor(QColorDialog::customColor(i)));
    return true;
}
