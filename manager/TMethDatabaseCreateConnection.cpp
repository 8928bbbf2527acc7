#include "manager/TMethDatabaseCreateConnection.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Database.h"
#include "db/connection/KDO_UDLFile.h"
#include "db/connection/dialogs/KDO_ConnectionEditor.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Database.h"
#include "db/project/TK_Databases.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace TMethDatabaseCreateConnection_impl {
namespace {

const QString kDatabaseKey = QStringLiteral("Database");
const QString kConnectionValue = QStringLiteral("ADOConnection");
const QString kConfigFileValue = QStringLiteral("DBConfigFile");
const QString kModeName = QStringLiteral("MODE");
const QString kReadOnlyMode = QStringLiteral("Share Deny Write");
const QString kRecentFolderKey = QStringLiteral("DBConnection");

// Messages of the program's table for the SQLite project databases of this platform.
constexpr quint16 kMsgSQLiteProjectDatabase = 7690;
constexpr quint16 kMsgSQLiteProjectFilter = 7691;

QPixmap methodPixmap(qint32 index)
{
    const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked);
    return images ? images->Pixmap(index) : QPixmap();
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* result = new QLabel(parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

QPushButton* button(QWidget* parent, const char* name)
{
    auto* result = new QPushButton(parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

QRadioButton* radio(QWidget* parent, const char* name)
{
    auto* result = new QRadioButton(parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

void showFile(QLabel* Label, const QString& Text)
{
    Label->setText(Text);
    Label->setToolTip(Text);
}

QString labelFile(const QLabel* Label, const QString& Placeholder)
{
    const QString text = Label->text();
    return text == Placeholder ? QString() : text;
}

QString withReadOnlyMode(const QString& Connection, bool ReadOnly)
{
    if (!ReadOnly)
        return Connection;
    TKDOConnectionParts parts = KDO_ParseConnectionString(Connection);
    parts.SetValue(kModeName, kReadOnlyMode);
    return KDO_BuildConnectionString(parts);
}

// The file dialogs compare patterns with the case of the file system: a filter entry matches its
// extensions in lower and in upper case.
QString bothCases(const QString& Entry)
{
    const qsizetype bar = Entry.indexOf(u'|');
    if (bar < 0)
        return Entry;
    QStringList patterns;
    for (const QString& pattern : Entry.mid(bar + 1).split(u';', Qt::SkipEmptyParts)) {
        for (const QString& form : {pattern.toLower(), pattern.toUpper()}) {
            if (!patterns.contains(form))
                patterns.append(form);
        }
    }
    return Entry.left(bar + 1) + patterns.join(u';');
}

TKOMDB_Databases* treeRoot(TK_Kolvex* Node)
{
    for (TK_Kolvex* node = Node; node; node = node->ParentKolvex) {
        if (auto* root = ObjectAs<TKOMDB_Databases>(node))
            return root;
    }
    return nullptr;
}

} // namespace
} // namespace TMethDatabaseCreateConnection_impl

namespace ccimpl = TMethDatabaseCreateConnection_impl;

QString KOMDB_StoredConnectionName(const QString& DatabaseName, bool DuplicateName)
{
    if (!DuplicateName)
        return DatabaseName;
    const qsizetype bracket = DatabaseName.lastIndexOf(u'[');
    if (bracket < 0)
        return DatabaseName;
    QString name = DatabaseName.left(bracket);
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    return name;
}

// ---------------------------------------------------------------------------------------------
// Creating and editing a connection

TMethDatabaseCreateConnection::TMethDatabaseCreateConnection(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethDatabaseCreateConnection"));
    resize(520, 470);
    MethodImage = ccimpl::label(this, "MethodImage");
    MethodImage->setFixedSize(48, 48);
    LabTitle = ccimpl::label(this, "LabTitle");
    LBHelp = ccimpl::label(this, "LBHelp");
    LBHelp->setWordWrap(true);

    GBx_Database = new QGroupBox(this);
    GBx_Database->setObjectName(QStringLiteral("GBx_Database"));
    RdB_AccessDB = ccimpl::radio(GBx_Database, "RdB_AccessDB");
    RdB_ADOConnection = ccimpl::radio(GBx_Database, "RdB_ADOConnection");
    auto* kinds = new QHBoxLayout(GBx_Database);
    kinds->addWidget(RdB_AccessDB);
    kinds->addWidget(RdB_ADOConnection);

    Pan_AccessDB = new QWidget(this);
    Pan_AccessDB->setObjectName(QStringLiteral("Pan_AccessDB"));
    LabDBName = ccimpl::label(Pan_AccessDB, "LabDBName");
    P1_EdtDBName = new QLineEdit(Pan_AccessDB);
    P1_EdtDBName->setObjectName(QStringLiteral("P1_EdtDBName"));
    RdB_DBSelect = ccimpl::radio(Pan_AccessDB, "RdB_DBSelect");
    Btn_DBSelect = ccimpl::button(Pan_AccessDB, "Btn_DBSelect");
    Btn_DBSelect->setText(QStringLiteral("..."));
    Lab_DBSelect = ccimpl::label(Pan_AccessDB, "Lab_DBSelect");
    RdB_DBCreate = ccimpl::radio(Pan_AccessDB, "RdB_DBCreate");
    Btn_DBCreate = ccimpl::button(Pan_AccessDB, "Btn_DBCreate");
    Btn_DBCreate->setText(QStringLiteral("..."));
    Lab_DBCreate = ccimpl::label(Pan_AccessDB, "Lab_DBCreate");
    RdB_CreateSQLite = ccimpl::radio(Pan_AccessDB, "RdB_CreateSQLite");
    // Each choice is a group of its own.
    auto* fileChoice = new QButtonGroup(Pan_AccessDB);
    fileChoice->addButton(RdB_DBSelect);
    fileChoice->addButton(RdB_DBCreate);
    auto* formatChoice = new QButtonGroup(Pan_AccessDB);
    formatChoice->addButton(RdB_CreateSQLite);
    CBReadOnly = new QCheckBox(Pan_AccessDB);
    CBReadOnly->setObjectName(QStringLiteral("CBReadOnly"));
    P1_BtnIniFile = ccimpl::button(Pan_AccessDB, "P1_BtnIniFile");
    P1_BtnIniFile->setText(QStringLiteral("..."));
    P1_LabIniFile = ccimpl::label(Pan_AccessDB, "P1_LabIniFile");
    LabConfigHint = ccimpl::label(Pan_AccessDB, "LabConfigHint");
    LabConfigHint->setWordWrap(true);
    auto* access = new QGridLayout(Pan_AccessDB);
    access->addWidget(LabDBName, 0, 0);
    access->addWidget(P1_EdtDBName, 0, 1, 1, 2);
    access->addWidget(RdB_DBSelect, 1, 0, 1, 3);
    access->addWidget(Btn_DBSelect, 2, 0);
    access->addWidget(Lab_DBSelect, 2, 1, 1, 2);
    access->addWidget(RdB_DBCreate, 3, 0, 1, 3);
    access->addWidget(Btn_DBCreate, 4, 0);
    access->addWidget(Lab_DBCreate, 4, 1, 1, 2);
    access->addWidget(RdB_CreateSQLite, 5, 1, 1, 2);
    access->addWidget(CBReadOnly, 6, 0, 1, 3);
    access->addWidget(P1_BtnIniFile, 7, 0);
    access->addWidget(P1_LabIniFile, 7, 1, 1, 2);
    access->addWidget(LabConfigHint, 8, 0, 1, 3);

    Pan_ADOConnection = new QWidget(this);
    Pan_ADOConnection->setObjectName(QStringLiteral("Pan_ADOConnection"));
    P2_LabDBName = ccimpl::label(Pan_ADOConnection, "P2_LabDBName");
    P2_EdtDBName = new QLineEdit(Pan_ADOConnection);
    P2_EdtDBName->setObjectName(QStringLiteral("P2_EdtDBName"));
    P2_LabConnectionsString = ccimpl::label(Pan_ADOConnection, "P2_LabConnectionsString");
    P2_EdtConnectionString = new QLineEdit(Pan_ADOConnection);
    P2_EdtConnectionString->setObjectName(QStringLiteral("P2_EdtConnectionString"));
    P2_BtnConnectionString = ccimpl::button(Pan_ADOConnection, "P2_BtnConnectionString");
    P2_BtnUdl = ccimpl::button(Pan_ADOConnection, "P2_BtnUdl");
    P2_BtnTest = ccimpl::button(Pan_ADOConnection, "P2_BtnTest");
    P2_BtnIniFile = ccimpl::button(Pan_ADOConnection, "P2_BtnIniFile");
    P2_BtnIniFile->setText(QStringLiteral("..."));
    P2_LabIniFile = ccimpl::label(Pan_ADOConnection, "P2_LabIniFile");
    LabConfigHint2 = ccimpl::label(Pan_ADOConnection, "LabConfigHint2");
    LabConfigHint2->setWordWrap(true);
    auto* connection = new QGridLayout(Pan_ADOConnection);
    connection->addWidget(P2_LabDBName, 0, 0);
    connection->addWidget(P2_EdtDBName, 0, 1, 1, 2);
    connection->addWidget(P2_LabConnectionsString, 1, 0, 1, 3);
    connection->addWidget(P2_EdtConnectionString, 2, 0, 1, 3);
    connection->addWidget(P2_BtnConnectionString, 3, 0);
    connection->addWidget(P2_BtnUdl, 3, 1);
    connection->addWidget(P2_BtnTest, 3, 2);
    connection->addWidget(P2_BtnIniFile, 4, 0);
    connection->addWidget(P2_LabIniFile, 4, 1, 1, 2);
    connection->addWidget(LabConfigHint2, 5, 0, 1, 3);

    BtnOK = ccimpl::button(this, "BtnOK");
    BtnOK->setDefault(true);
    BtnCancel = ccimpl::button(this, "BtnCancel");
    ButtonHelp = ccimpl::button(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(MethodImage, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(LabTitle);
    texts->addWidget(LBHelp);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    layout->addWidget(GBx_Database);
    layout->addWidget(Pan_AccessDB);
    layout->addWidget(Pan_ADOConnection);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    connect(RdB_AccessDB, &QRadioButton::clicked, this, [this] { SetPanels(); });
    connect(RdB_ADOConnection, &QRadioButton::clicked, this, [this] { SetPanels(); });
    connect(RdB_DBSelect, &QRadioButton::clicked, this, [this] { SetControls(); });
    connect(RdB_DBCreate, &QRadioButton::clicked, this, [this] { SetControls(); });
    connect(Btn_DBSelect, &QPushButton::clicked, this, [this] { Btn_DBSelectClick(); });
    connect(Btn_DBCreate, &QPushButton::clicked, this, [this] { Btn_DBCreateClick(); });
    connect(P2_BtnConnectionString, &QPushButton::clicked, this, [this] { P2_BtnConnectionStringClick(); });
    connect(P2_BtnUdl, &QPushButton::clicked, this, [this] { P2_BtnUdlClick(); });
    connect(P2_BtnTest, &QPushButton::clicked, this, [this] { P2_BtnTestClick(); });
    connect(P1_BtnIniFile, &QPushButton::clicked, this, [this] { P1_BtnIniFileClick(); });
    connect(P2_BtnIniFile, &QPushButton::clicked, this, [this] { P2_BtnIniFileClick(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

QString TMethDatabaseCreateConnection::NotSelectedText()
{
    return u'<' + GetResMessage(2454) + u'>';
}

QString TMethDatabaseCreateConnection::NoConfigFileText()
{
    return u'<' + GetResMessage(7671) + u'>';
}

void TMethDatabaseCreateConnection::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    DBNode = nullptr;
    RdB_AccessDB->setChecked(true);
    RdB_DBSelect->setChecked(true);
    RdB_CreateSQLite->setChecked(true);
    GBx_Database->setVisible(true);
    RdB_CreateSQLite->setVisible(true);
    ccimpl::showFile(Lab_DBSelect, NotSelectedText());
    ccimpl::showFile(Lab_DBCreate, NotSelectedText());
    ccimpl::showFile(P1_LabIniFile, NoConfigFileText());
    ccimpl::showFile(P2_LabIniFile, NoConfigFileText());
    SetPanels();
    SetControls();
}

void TMethDatabaseCreateConnection::SetControlResources()
{
    RdB_AccessDB->setText(GetResMessage(7665));
    RdB_ADOConnection->setText(GetResMessage(7666));
    LabDBName->setText(GetResMessageColon(7667));
    P2_LabDBName->setText(GetResMessageColon(7667));
    RdB_DBSelect->setText(GetResMessage(7651));
    RdB_DBCreate->setText(GetResMessage(7652));
    RdB_CreateSQLite->setText(GetResMessage(ccimpl::kMsgSQLiteProjectDatabase));
    CBReadOnly->setText(GetResMessage(1537));
    LabConfigHint->setText(GetResMessage(3069));
    LabConfigHint2->setText(GetResMessage(3069));
    P2_LabConnectionsString->setText(GetResMessageColon(7669));
    P2_BtnConnectionString->setText(GetResMessage(7670));
    P2_BtnUdl->setText(GetResMessage(3072));
    P2_BtnTest->setText(GetResMessage(3073));
    BtnOK->setText(GetResMessage(1651));
    BtnCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
}

void TMethDatabaseCreateConnection::SetPanels()
{
    const bool access = RdB_AccessDB->isChecked();
    Pan_AccessDB->setVisible(access);
    Pan_ADOConnection->setVisible(!access);
}

void TMethDatabaseCreateConnection::SetControls()
{
    const bool create = RdB_DBCreate->isChecked();
    Btn_DBSelect->setEnabled(!create);
    Btn_DBCreate->setEnabled(create);
    RdB_CreateSQLite->setEnabled(create);
}

void TMethDatabaseCreateConnection::ShowCreateLook()
{
    MethodImage->setPixmap(ccimpl::methodPixmap(97));
    setWindowTitle(GetResMessage(7672));
    LabTitle->setText(GetResMessage(7672));
    LBHelp->setText(GetResMessage(7673));
}

void TMethDatabaseCreateConnection::ShowChangeLook()
{
    MethodImage->setPixmap(ccimpl::methodPixmap(98));
    setWindowTitle(GetResMessage(7679));
    LabTitle->setText(GetResMessage(7679));
    LBHelp->setText(GetResMessage(7688));
}

bool TMethDatabaseCreateConnection::LoadObjToMethod()
{
    TK_Kolvex* node = KOMClass();
    if (auto* root = ObjectAs<TKOMDB_Databases>(node)) {
        FModus = Modus_Create;
        ShowCreateLook();
        if (TKClass_KolvexConfig* config = ProgramConfig()) {
            if (TKClass_KolvexConfigDatabase* databases = config->GetConfigDatabase())
                databases->SetIgnoreDefaultDatabase(true);
        }
        root->TreeViewUI_ExpandNode(false);
        DBTree = root;
        return true;
    }
    auto* databaseNode = ObjectAs<TKOMDB_Database>(node);
    TPJO_Database* database = databaseNode ? databaseNode->GetPPJO_Database() : nullptr;
    if (!database)
        return false;
    FModus = Modus_Change;
    ShowChangeLook();
    EditedDatabase = database;
    DBBefore = database->DatabaseName();
    OriName = KOMDB_StoredConnectionName(DBBefore, database->DuplicateName);
    P1_EdtDBName->setText(DBBefore);
    P2_EdtDBName->setText(DBBefore);
    const QString connection = ReadSystemRegistryString(ccimpl::kDatabaseKey, OriName, ccimpl::kConnectionValue, QString());
    const QString configFile = ReadSystemRegistryString(ccimpl::kDatabaseKey, OriName, ccimpl::kConfigFileValue, QString());
    if (KDO_IsFileBasedConnectionString(connection)) {
        RdB_AccessDB->setChecked(true);
        RdB_DBSelect->setChecked(true);
        ccimpl::showFile(Lab_DBSelect, KDO_ConnectionStringValue(connection, TKDOConnectionParts::DataSourceName));
        CBReadOnly->setChecked(KDO_ConnectionStringValue(connection, ccimpl::kModeName).toUpper() == ccimpl::kReadOnlyMode.toUpper());
        if (!configFile.isEmpty())
            ccimpl::showFile(P1_LabIniFile, configFile);
    } else {
        RdB_ADOConnection->setChecked(true);
        P2_EdtConnectionString->setText(connection);
        if (!configFile.isEmpty())
            ccimpl::showFile(P2_LabIniFile, configFile);
    }
    SetPanels();
    SetControls();
    return true;
}

QString TMethDatabaseCreateConnection::BoxCaption() const
{
    return GetResMessage(FModus == Modus_Change ? 7679 : 7672);
}

bool TMethDatabaseCreateConnection::CheckName(QLineEdit* Edit)
{
    DBName = Edit->text().trimmed();
    const auto refuse = [&](const QString& Text, TMsgDlgType Type) {
        MsgBoxOK(Text, BoxCaption(), Type);
        Edit->setFocus();
        return false;
    };
    if (DBName.isEmpty())
        return refuse(GetResMessage(7668), mtError);
    // The name becomes one key of the per-user settings.
    if (DBName.contains(u'\\') || DBName.contains(u':'))
        return refuse(GetResMessageFmt(3071, {QStringLiteral("\\:")}), mtInformation);
    const bool changed = FModus == Modus_Create || DBName != DBBefore;
    TKClass_Databases* databases = GetDatabases();
    if (changed && databases && databases->FindDataBaseItem(DBName))
        return refuse(GetResMessage(7682), mtError);
    if (FModus == Modus_Change && !changed && EditedDatabase && EditedDatabase->DuplicateName)
        return refuse(GetResMessage(3012), mtError);
    return true;
}

bool TMethDatabaseCreateConnection::FormCheck()
{
    if (RdB_AccessDB->isChecked()) {
        if (!CheckName(P1_EdtDBName))
            return false;
        if (RdB_DBSelect->isChecked() && ccimpl::labelFile(Lab_DBSelect, NotSelectedText()).isEmpty()) {
            MsgBoxOK(GetResMessage(7659), BoxCaption(), mtError);
            return false;
        }
        if (RdB_DBCreate->isChecked() && ccimpl::labelFile(Lab_DBCreate, NotSelectedText()).isEmpty()) {
            MsgBoxOK(GetResMessage(7660), BoxCaption(), mtError);
            return false;
        }
        return true;
    }
    if (!CheckName(P2_EdtDBName))
        return false;
    ConnectionString = P2_EdtConnectionString->text().trimmed();
    if (ConnectionString.isEmpty()) {
        MsgBoxOK(GetResMessage(3068), BoxCaption(), mtError);
        return false;
    }
    return true;
}

void TMethDatabaseCreateConnection::Btn_DBSelectClick()
{
    TStringList filters;
    filters.Add(ccimpl::bothCases(GetResMessage(ccimpl::kMsgSQLiteProjectFilter)));
    filters.Add(ccimpl::bothCases(GetResMessage(8197)));
    filters.Add(ccimpl::bothCases(GetResMessage(4920)));
    QString fileName = ccimpl::labelFile(Lab_DBSelect, NotSelectedText());
    if (EFO_OpenFileDialogList(filters, fileName, ccimpl::kRecentFolderKey))
        ccimpl::showFile(Lab_DBSelect, fileName);
}

void TMethDatabaseCreateConnection::Btn_DBCreateClick()
{
    QString fileName;
    if (!EFO_SaveFileDialog(ccimpl::bothCases(GetResMessage(ccimpl::kMsgSQLiteProjectFilter)), fileName, ccimpl::kRecentFolderKey, false)) {
        ccimpl::showFile(Lab_DBCreate, NotSelectedText());
        return;
    }
    // A new project database never replaces an existing file; it is made when OK stores the
    // connection.
    if (QFileInfo::exists(fileName)) {
        ccimpl::showFile(Lab_DBCreate, NotSelectedText());
        MsgBoxOK(GetResMessageFmt(3566, {QDir::toNativeSeparators(fileName)}), BoxCaption(), mtError);
        return;
    }
    ccimpl::showFile(Lab_DBCreate, fileName);
}

void TMethDatabaseCreateConnection::P2_BtnConnectionStringClick()
{
    P2_EdtConnectionString->setText(KDO_EditConnectionString(this, P2_EdtConnectionString->text().trimmed()));
}

void TMethDatabaseCreateConnection::P2_BtnUdlClick()
{
    const QString current = P2_EdtConnectionString->text();
    QString currentFile;
    const qsizetype at = current.indexOf(QStringLiteral("FILE NAME="), 0, Qt::CaseInsensitive);
    if (at >= 0)
        currentFile = current.mid(at + 10, 1024).trimmed();
    const QString chosen = KDO_ChooseUDLFile(this, currentFile);
    if (chosen.isEmpty() || chosen == currentFile)
        return;
    // The connection layer opens connection strings only: the data-link file's string is taken.
    QString connection;
    if (!KDO_ReadUDLFile(chosen, connection))
        throw EKolvexError::CreateResFmt(1044, {QDir::toNativeSeparators(chosen)});
    P2_EdtConnectionString->setText(connection);
}

void TMethDatabaseCreateConnection::P2_BtnTestClick()
{
    if (!FormCheck())
        return;
    {
        TKDODatabase database(ADO_DataBase, DBName);
        database.KDO_OpenConnection(ConnectionString, QString(), true);
        database.KDO_CloseDataBase();
    }
    MsgBoxOK(GetResMessage(3074), GetResMessage(3073), mtInformation);
}

void TMethDatabaseCreateConnection::ChooseIniFile(QLabel* Label)
{
    QString fileName = ccimpl::labelFile(Label, NoConfigFileText());
    if (EFO_OpenFileDialog(ccimpl::bothCases(GetResMessage(7671) + QStringLiteral("|*.ini")), fileName, ccimpl::kRecentFolderKey))
        ccimpl::showFile(Label, fileName);
    else
        ccimpl::showFile(Label, NoConfigFileText());
}

void TMethDatabaseCreateConnection::P1_BtnIniFileClick()
{
    ChooseIniFile(P1_LabIniFile);
}

void TMethDatabaseCreateConnection::P2_BtnIniFileClick()
{
    ChooseIniFile(P2_LabIniFile);
}

QString TMethDatabaseCreateConnection::ChosenFile() const
{
    return RdB_DBCreate->isChecked() ? ccimpl::labelFile(Lab_DBCreate, NotSelectedText())
                                     : ccimpl::labelFile(Lab_DBSelect, NotSelectedText());
}

void TMethDatabaseCreateConnection::WriteRegistry()
{
    QString connection;
    QString configFile;
    if (RdB_AccessDB->isChecked()) {
        connection = ccimpl::withReadOnlyMode(KDO_ConnectionStringForFile(ChosenFile(), QString()), CBReadOnly->isChecked());
        configFile = ccimpl::labelFile(P1_LabIniFile, NoConfigFileText());
    } else {
        connection = ConnectionString;
        configFile = ccimpl::labelFile(P2_LabIniFile, NoConfigFileText());
    }
    if (FModus == Modus_Change && DBName != DBBefore) {
        TStringList values;
        ReadSystemRegistrySection(ccimpl::kDatabaseKey, OriName, values);
        EraseSystemRegistrySection(ccimpl::kDatabaseKey, OriName);
        WriteSystemRegistrySection(ccimpl::kDatabaseKey, DBName, values);
        if (EditedDatabase)
            EditedDatabase->DuplicateName = false;
    }
    WriteSystemRegistryString(ccimpl::kDatabaseKey, DBName, ccimpl::kConnectionValue, connection);
    WriteSystemRegistryString(ccimpl::kDatabaseKey, DBName, ccimpl::kConfigFileValue, configFile);
}

void TMethDatabaseCreateConnection::BtnOKClick()
{
    if (!FormCheck())
        return;
    // A new project database is made only now, and never over an existing file.
    if (RdB_AccessDB->isChecked() && RdB_DBCreate->isChecked()) {
        const QString fileName = ChosenFile();
        if (QFileInfo::exists(fileName)) {
            MsgBoxOK(GetResMessageFmt(3566, {QDir::toNativeSeparators(fileName)}), BoxCaption(), mtError);
            return;
        }
        PrepareProjectDatabaseFile(fileName);
    }
    TKClass_Databases* databases = GetDatabases();
    if (FModus == Modus_Change) {
        WriteRegistry();
        TKClass_Database* entry = databases ? databases->FindDataBaseItem(DBBefore) : nullptr;
        if (entry && entry->KDODatabase()) {
            TPJO_Database* database = entry->KDODatabase();
            if (DBName != DBBefore) {
                database->SetDatabaseName(DBName);
                entry->SetDatabaseName(DBName);
                if (TK_Kolvex* node = KOMClass())
                    node->TreeViewUI_RefreshNodeName();
            }
            database->SetUserName(QStringLiteral(" "));
            database->SetPassword(QStringLiteral(" "));
        }
        MsgBoxOK(GetResMessageFmt(3075, {DBName}), GetResMessage(7679), mtInformation);
    } else {
        WriteRegistry();
        if (databases) {
            const qsizetype index = databases->AddAnDB(ADO_DataBase, DBName, QString(), true);
            if (DBTree)
                DBNode = DBTree->AddNewDB(index);
        }
        MsgBoxOK(GetResMessageFmt(3070, {DBName}), GetResMessage(7672), mtInformation);
    }
    SetModalResult(mrOk);
}

void TMethDatabaseCreateConnection::ExecuteModalOK(bool& TreeFocus)
{
    if (DBNode)
        DBNode->TreeViewUI_SelectNode();
    TreeFocus = true;
}

void TMethDatabaseCreateConnection::CallHelp()
{
    if (FModus == Modus_Change)
        ShowHelpTopic(575);
    else
        ShowHelpTopic(RdB_AccessDB->isChecked() ? 1072 : 1062);
}

void TMethDatabaseCreateConnection::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    GBx_Database->setVisible(true);
    P1_EdtDBName->setText(QStringLiteral("Kolvex-Database 1"));
    P2_EdtDBName->setText(QStringLiteral("Kolvex-Database 1"));
    P2_EdtConnectionString->setText(QStringLiteral("Provider=MSDAORA.1;Data Source=Kolvex"));
    if (HelpCtrlClassMode == 1 || HelpCtrlClassMode == 2) {
        FModus = Modus_Create;
        ShowCreateLook();
        if (HelpCtrlClassMode == 2)
            RdB_ADOConnection->setChecked(true);
        else
            RdB_AccessDB->setChecked(true);
    } else {
        FModus = Modus_Change;
        ShowChangeLook();
    }
    SetPanels();
    SetControls();
}

// ---------------------------------------------------------------------------------------------
// Deleting a connection

TMethDatabaseDeleteConnection::TMethDatabaseDeleteConnection(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethDatabaseDeleteConnection"));
    resize(470, 330);
    MethodImage = ccimpl::label(this, "MethodImage");
    MethodImage->setFixedSize(48, 48);
    LabTitle = ccimpl::label(this, "LabTitle");
    LBHelp = ccimpl::label(this, "LBHelp");
    LBHelp->setWordWrap(true);
    LabDeleteConnection1 = ccimpl::label(this, "LabDeleteConnection1");
    LabDBName = ccimpl::label(this, "LabDBName");
    LabDeleteConnection2 = ccimpl::label(this, "LabDeleteConnection2");
    LabDeleteConnection2->setWordWrap(true);
    LabDeleteFile = ccimpl::label(this, "LabDeleteFile");
    CBxDeleteFile = new QCheckBox(this);
    CBxDeleteFile->setObjectName(QStringLiteral("CBxDeleteFile"));
    LabFilename = ccimpl::label(this, "LabFilename");
    BtnOK = ccimpl::button(this, "BtnOK");
    BtnOK->setAutoDefault(false);
    BtnCancel = ccimpl::button(this, "BtnCancel");
    BtnCancel->setDefault(true);
    ButtonHelp = ccimpl::button(this, "ButtonHelp");
    ButtonHelp->setAutoDefault(false);
    CBxDeleteFile->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(BtnCancel);

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(MethodImage, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(LabTitle);
    texts->addWidget(LBHelp);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    layout->addWidget(LabDeleteConnection1);
    layout->addWidget(LabDBName);
    layout->addWidget(LabDeleteConnection2);
    layout->addWidget(LabDeleteFile);
    layout->addWidget(CBxDeleteFile);
    layout->addWidget(LabFilename);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethDatabaseDeleteConnection::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    MethodImage->setPixmap(ccimpl::methodPixmap(99));
}

void TMethDatabaseDeleteConnection::SetControlResources()
{
    setWindowTitle(GetResMessage(7677));
    LabTitle->setText(GetResMessage(7677));
    LBHelp->setText(GetResMessage(7678));
    LabDeleteConnection1->setText(GetResMessage(7680));
    LabDeleteConnection2->setText(GetResMessage(7689));
    LabDeleteFile->setText(GetResMessage(7683));
    CBxDeleteFile->setText(GetResMessage(7684));
    BtnOK->setText(GetResMessage(1651));
    BtnCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
}

void TMethDatabaseDeleteConnection::ShowFileOption(bool Show)
{
    // The hidden rows take no room in the layout, so the buttons move up and the window gets
    // shorter by their height.
    LabDeleteFile->setVisible(Show);
    CBxDeleteFile->setVisible(Show);
    LabFilename->setVisible(Show);
    if (!Show)
        resize(width(), minimumSizeHint().height());
}

bool TMethDatabaseDeleteConnection::LoadObjToMethod()
{
    DBNode = ObjectAs<TKOMDB_Database>(KOMClass());
    TPJO_Database* database = DBNode ? DBNode->GetPPJO_Database() : nullptr;
    if (!database)
        return false;
    DBName = database->DatabaseName();
    OriName = KOMDB_StoredConnectionName(DBName, database->DuplicateName);
    LabDBName->setText(DBName);
    const QString connection = ReadSystemRegistryString(ccimpl::kDatabaseKey, OriName, ccimpl::kConnectionValue, QString());
    DBFile.clear();
    // Only a file-based connection names a file; a server's data source is a host.
    if (KDO_IsFileBasedConnectionString(connection)) {
        const QFileInfo file(KDO_ConnectionStringValue(connection, TKDOConnectionParts::DataSourceName));
        if (!file.filePath().isEmpty() && file.isFile())
            DBFile = file.absoluteFilePath();
    }
    LabFilename->setText(QDir::toNativeSeparators(DBFile));
    ShowFileOption(!DBFile.isEmpty());
    return true;
}

void TMethDatabaseDeleteConnection::BtnOKClick()
{
    const bool deleteFile = !DBFile.isEmpty() && CBxDeleteFile->isChecked();
    if (deleteFile) {
        const QString question = GetResMessageFmt(4630, {QDir::toNativeSeparators(DBFile)}) +
                                 QStringLiteral("\n\n") + GetResMessage(2102);
        if (MsgBoxAsk(question, GetResMessage(7683), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            return;
    }
    if (DBNode) {
        if (auto* root = ccimpl::treeRoot(DBNode)) {
            root->TreeViewUI_SelectNode();
            TKOMDB_Database* node = DBNode;
            DBNode = nullptr;
            root->TreeViewUI_RemoveChildNode(node);
        }
    }
    if (TKClass_Databases* databases = GetDatabases())
        databases->DeleteDataBase(DBName);
    EraseSystemRegistrySection(ccimpl::kDatabaseKey, OriName);
    if (deleteFile)
        DeleteDBFile();
    SetModalResult(mrOk);
}

void TMethDatabaseDeleteConnection::DeleteDBFile()
{
    if (!QFileInfo::exists(DBFile)) {
        MsgBoxOK(GetResMessage(7685), GetResMessage(7677), mtError);
        return;
    }
    if (QFile::remove(DBFile))
        MsgBoxOK(GetResMessage(7687), GetResMessage(7677), mtInformation);
    else
        MsgBoxOK(GetResMessage(7686), GetResMessage(7677), mtError);
}

void TMethDatabaseDeleteConnection::CallHelp()
{
    ShowHelpTopic(576);
}

void TMethDatabaseDeleteConnection::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    DBName = QStringLiteral("Kolvex-Database 1");
    LabDBName->setText(DBName);
    LabFilename->setText(QStringLiteral("C:\\DATA\\KOLVEX.MDB"));
    ShowFileOption(true);
}
