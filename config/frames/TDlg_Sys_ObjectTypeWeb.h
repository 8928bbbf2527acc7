#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class IKolvexObjectTypeDefinitions;
class QLabel;
class QPushButton;

// The dialog that offers to download and install an object type a database needs but the
// system lacks. Without the right to edit the system configuration it only explains and closes.
class TDlg_Sys_ObjectTypeWeb : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Sys_ObjectTypeWeb(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LB1 = nullptr;
    QLabel* LTName = nullptr;
    QLabel* LB2 = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonOK = nullptr;
    // The descriptor to install.
    QString NeededObjectType;

    // Caption, icon and texts by the user's right to edit the system configuration.
    void FormCreate();
    // Installs the type from the server; closes with OK when it was installed. Errors go to the
    // error dialog with the dialog left open.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
};

// The object-type installer behind ObjectTypeNeeded: in silent mode false without a dialog;
// otherwise the dialog, true when it ended with OK. Installed by StartConfigFrames.
bool ShowObjectTypeNeededDialog(const QString& descriptor, const IKolvexObjectTypeDefinitions* definitions);
