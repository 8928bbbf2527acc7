#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Chooses the target database of an export (an SQLite database file, existing or created empty)
// and, with its table group, the name of the target table.
class TFrmSelectAccessDB : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TFrmSelectAccessDB(QWidget* owner = nullptr);

    void FormCreate();
    void RdB_DBSelectClick();
    void RdB_DBCreateClick();
    void Btn_DBSelectClick();
    void Btn_DBCreateClick();
    void BtnOKClick();
    void SetControls();
    // Whether the entries allow closing with OK; otherwise an error box says why.
    bool FormCheck();
    // Shows or hides the table group (the form shrinks without it).
    void SetTableShown(bool Shown);
    // The file of the chosen mode; empty while only the placeholder is shown.
    QString ChosenFile() const;

    quint16 ResCaption = 7648;
    QString ResultName;

    QGroupBox* GBDatabase = nullptr;
    QRadioButton* RdB_DBSelect = nullptr;
    QRadioButton* RdB_DBCreate = nullptr;
    QPushButton* Btn_DBSelect = nullptr;
    QPushButton* Btn_DBCreate = nullptr;
    QLabel* Lab_DBSelect = nullptr;
    QLabel* Lab_DBCreate = nullptr;
    QGroupBox* PNTable = nullptr;
    QLineEdit* Edt_Table = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    void Refuse(const QString& Message, bool FocusTable);
    static QString Placeholder();
};

// Database and table: on OK Result is the file, "|" and the table name.
bool SelectAccessTableDialog(QString& Result);
// Database only, the dialog captioned with the message: on OK Result is the file.
bool SelectAccessDatabaseDialog(quint16 Caption, QString& Result);
