#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TKOMDB_Database;
class TKOMDB_Databases;
class TPJO_Database;

// The user's own database connections, kept per user below "Database\" + the connection name:
// the connection string (ADOConnection) and an optional database configuration file
// (DBConfigFile).

// The name under which the settings of a connection are stored: for a connection listed with a
// duplicate-name suffix ("X [1]") the text before the last "[", right-trimmed; else the name.
QString KOMDB_StoredConnectionName(const QString& DatabaseName, bool DuplicateName);

// Creates a connection (on the database list node) or edits one (on a database node): to an
// existing project database file, to a new SQLite project database made on OK, or by
// connection string.
class TMethDatabaseCreateConnection : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethDatabaseCreateConnection(QWidget* owner = nullptr);

    enum TModus { Modus_Create = 0, Modus_Change = 1 };

    TModus FModus = Modus_Create;
    TKOMDB_Databases* DBTree = nullptr;     // not owned (create mode)
    TKOMDB_Database* DBNode = nullptr;      // not owned: the node made by a creation
    TPJO_Database* EditedDatabase = nullptr;   // not owned (change mode)
    QString DBBefore;
    QString OriName;
    QString DBName;
    QString ConnectionString;

    QLabel* MethodImage = nullptr;
    QLabel* LabTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QGroupBox* GBx_Database = nullptr;
    QRadioButton* RdB_AccessDB = nullptr;
    QRadioButton* RdB_ADOConnection = nullptr;
    QWidget* Pan_AccessDB = nullptr;
    QLabel* LabDBName = nullptr;
    QLineEdit* P1_EdtDBName = nullptr;
    QRadioButton* RdB_DBSelect = nullptr;
    QPushButton* Btn_DBSelect = nullptr;
    QLabel* Lab_DBSelect = nullptr;
    QRadioButton* RdB_DBCreate = nullptr;
    QPushButton* Btn_DBCreate = nullptr;
    QLabel* Lab_DBCreate = nullptr;
    // The one format of new database files here: an SQLite project database.
    QRadioButton* RdB_CreateSQLite = nullptr;
    QCheckBox* CBReadOnly = nullptr;
    QPushButton* P1_BtnIniFile = nullptr;
    QLabel* P1_LabIniFile = nullptr;
    QLabel* LabConfigHint = nullptr;
    QWidget* Pan_ADOConnection = nullptr;
    QLabel* P2_LabDBName = nullptr;
    QLineEdit* P2_EdtDBName = nullptr;
    QLabel* P2_LabConnectionsString = nullptr;
    QLineEdit* P2_EdtConnectionString = nullptr;
    QPushButton* P2_BtnConnectionString = nullptr;
    QPushButton* P2_BtnUdl = nullptr;
    QPushButton* P2_BtnTest = nullptr;
    QPushButton* P2_BtnIniFile = nullptr;
    QLabel* P2_LabIniFile = nullptr;
    QLabel* LabConfigHint2 = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The placeholder texts of an unchosen database file and configuration file.
    static QString NotSelectedText();
    static QString NoConfigFileText();

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    bool FormCheck();
    void WriteRegistry();
    void SetControls();
    void SetPanels();

    void BtnOKClick();
    void Btn_DBCreateClick();
    void Btn_DBSelectClick();
    void P2_BtnConnectionStringClick();
    void P2_BtnUdlClick();
    void P2_BtnTestClick();
    void P1_BtnIniFileClick();
    void P2_BtnIniFileClick();

protected:
    void AfterConstruction() override;

private:
    bool CheckName(QLineEdit* Edit);
    QString BoxCaption() const;
    // The file of the Access panel by the chosen option; empty while it shows its placeholder.
    QString ChosenFile() const;
    void ChooseIniFile(QLabel* Label);
    void ShowCreateLook();
    void ShowChangeLook();
};

// Removes a user connection and, for a connection to an existing database file, the file on
// request.
class TMethDatabaseDeleteConnection : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethDatabaseDeleteConnection(QWidget* owner = nullptr);

    TKOMDB_Database* DBNode = nullptr;   // not owned
    QString DBName;
    QString OriName;
    // The absolute path of the connection's database file; empty unless the connection string
    // is file-based and names an existing regular file.
    QString DBFile;

    QLabel* MethodImage = nullptr;
    QLabel* LabTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LabDeleteConnection1 = nullptr;
    QLabel* LabDBName = nullptr;
    QLabel* LabDeleteConnection2 = nullptr;
    QLabel* LabDeleteFile = nullptr;
    QCheckBox* CBxDeleteFile = nullptr;
    QLabel* LabFilename = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    bool LoadObjToMethod() override;

    void BtnOKClick();
    void DeleteDBFile();

protected:
    void AfterConstruction() override;

private:
    void ShowFileOption(bool Show);
};
