#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;
class TKClass_ODTChangeProtocols;

// The change protocol of an OpenDocument report before it is saved: one row per entry, errors
// first, the three counts, and the protocol saved as CSV. Execute closes it with OK; it is
// disabled when the run was cancelled.
class TDlg_ShowODTChangeProtocol : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_ShowODTChangeProtocol(QWidget* owner = nullptr);

    // The row pictures of the property image list: success, warning, error.
    static qint32 MessageImage(quint8 MessageType);

    // Sorts the protocol (errors, warnings, successes; one type in its order) and fills rows and
    // counters.
    void SetProtocol(TKClass_ODTChangeProtocols* Protocol, bool Cancelled);
    // The CSV lines, one per entry in the shown order: the message text (its line breaks
    // stored back as blanks), the list separator, the placeholder; fields quoted as CSV needs.
    QStringList SaveLines() const;
    // Written in the system code page, lines ended by CR LF, through a temporary file.
    void SaveToFile(const QString& FileName) const;

    TKClass_ODTChangeProtocols* ODTChangeProtocols = nullptr;   // not owned
    qsizetype CSuccess = 0;
    qsizetype CWarnings = 0;
    qsizetype CError = 0;

    QLabel* LabHelp = nullptr;
    QTreeWidget* LV = nullptr;
    QLabel* I1 = nullptr;
    QLabel* L1 = nullptr;
    QLabel* I2 = nullptr;
    QLabel* L2 = nullptr;
    QLabel* I3 = nullptr;
    QLabel* L3 = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;

    void ButtonSaveClick();

private:
    void SetCounterTexts();
};

// Shows the protocol centred over its parent; true when the user pressed Execute.
bool ShowODTChangeProtocol(TKClass_ODTChangeProtocols* Protocol, bool Cancelled);
