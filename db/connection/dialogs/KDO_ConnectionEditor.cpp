#include "db/connection/dialogs/KDO_ConnectionEditor.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/SecretStore.h"
#include "core/util/TextUtils.h"
#include "db/connection/KDO_ConnectionTest.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QFileInfo>
#include <QtGui/QIntValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace KDO_ConnectionEditor_impl {
namespace {

constexpr quint16 kMsgType = 1071;
constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgPort = 5952;
constexpr quint16 kMsgDatabase = 2324;
constexpr quint16 kMsgFile = 2523;
constexpr quint16 kMsgUserName = 3001;
constexpr quint16 kMsgPassword = 2503;
constexpr quint16 kMsgTest = 3073;
constexpr quint16 kMsgTestOK = 3074;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgTitle = 7679;
constexpr quint16 kMsgConnection = 7666;

const QString kSQLiteProvider = QStringLiteral("OLESQLite.SQLiteSource.1");
const QString kPostgresProvider = QStringLiteral("PGNP.1");
const QString kODBCProvider = QStringLiteral("MSDASQL.1");
// The names of new pairs, as connection strings usually write them.
const QString kProvider = QStringLiteral("Provider");
const QString kDataSource = QStringLiteral("Data Source");
const QString kUserID = QStringLiteral("User ID");

int kindOfProvider(const QString& provider)
{
    if (provider.isEmpty() || provider.startsWith(u"OLESQLite.SQLiteSource", Qt::CaseInsensitive))
        return TKDOConnectionEditDlg::kindSQLite;
    if (provider.startsWith(u"PGNP", Qt::CaseInsensitive) || provider.startsWith(u"PostgreSQL", Qt::CaseInsensitive))
        return TKDOConnectionEditDlg::kindPostgreSQL;
    if (provider.startsWith(u"MSDASQL", Qt::CaseInsensitive))
        return TKDOConnectionEditDlg::kindODBC;
    return TKDOConnectionEditDlg::kindOther;
}

// Frees the form on every exit.
struct TFormGuard {
    TKolvexSubForm* Form;
    ~TFormGuard() { Form->Free(); }
};

} // namespace
} // namespace KDO_ConnectionEditor_impl

TKDOConnectionEditDlg::TKDOConnectionEditDlg(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("KDOConnectionEditDlg"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* grid = new QGridLayout();
    auto addRow = [&](int row, QLabel*& label, QWidget* input) {
        label = new QLabel(this);
        label->setBuddy(input);
        grid->addWidget(label, row, 0);
        grid->addWidget(input, row, 1);
    };
    FKind = new QComboBox(this);
    FKind->setObjectName(QStringLiteral("Kind"));
    FKind->addItem(QStringLiteral("SQLite"));
    FKind->addItem(QStringLiteral("PostgreSQL"));
    FKind->addItem(QStringLiteral("ODBC"));
    addRow(0, FKindLabel, FKind);
    FDataSource = new QLineEdit(this);
    FDataSource->setObjectName(QStringLiteral("DataSource"));
    addRow(1, FDataSourceLabel, FDataSource);
    FPort = new QLineEdit(this);
    FPort->setObjectName(QStringLiteral("Port"));
    FPort->setValidator(new QIntValidator(1, 65535, FPort));
    addRow(2, FPortLabel, FPort);
    FDatabase = new QLineEdit(this);
    FDatabase->setObjectName(QStringLiteral("Database"));
    FBrowse = new QToolButton(this);
    FBrowse->setObjectName(QStringLiteral("Browse"));
    FBrowse->setText(QStringLiteral("..."));
    auto* fileRow = new QWidget(this);
    auto* fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    FDatabase->setParent(fileRow);
    FBrowse->setParent(fileRow);
    fileLayout->addWidget(FDatabase);
    fileLayout->addWidget(FBrowse);
    addRow(3, FDatabaseLabel, fileRow);
    FDatabaseLabel->setBuddy(FDatabase);
    FUserName = new QLineEdit(this);
    FUserName->setObjectName(QStringLiteral("UserName"));
    addRow(4, FUserNameLabel, FUserName);
    FPassword = new QLineEdit(this);
    FPassword->setObjectName(QStringLiteral("Password"));
    FPassword->setEchoMode(QLineEdit::Password);
    FPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    addRow(5, FPasswordLabel, FPassword);

    FTest = new QPushButton(this);
    FTest->setObjectName(QStringLiteral("Test"));
    FOKButton = new QPushButton(this);
    FOKButton->setObjectName(QStringLiteral("OK"));
    FOKButton->setDefault(true);
    FCancelButton = new QPushButton(this);
    FCancelButton->setObjectName(QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(FTest);
    buttons->addStretch(1);
    buttons->addWidget(FOKButton);
    buttons->addWidget(FCancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(440);

    connect(FKind, &QComboBox::currentIndexChanged, this, [this]() { KindChanged(); });
    connect(FBrowse, &QToolButton::clicked, this, [this]() { BrowseFile(); });
    connect(FTest, &QPushButton::clicked, this, [this]() { TestConnection(); });
    connect(FOKButton, &QPushButton::clicked, this, [this]() { SetModalResult(mrOk); });
    connect(FCancelButton, &QPushButton::clicked, this, [this]() { SetModalResult(mrCancel); });
}

void TKDOConnectionEditDlg::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
    KindChanged();
}

void TKDOConnectionEditDlg::SetControlResources()
{
    using namespace KDO_ConnectionEditor_impl;
    setWindowTitle(GetResMessage(kMsgTitle));
    FKindLabel->setText(GetResMessageColon(kMsgType));
    FDataSourceLabel->setText(GetResMessageColon(kMsgDataSource));
    FPortLabel->setText(GetResMessageColon(kMsgPort));
    FDatabaseLabel->setText(GetResMessageColon(Kind() == kindSQLite || Kind() == kindOther ? kMsgFile : kMsgDatabase));
    FUserNameLabel->setText(GetResMessageColon(kMsgUserName));
    FPasswordLabel->setText(GetResMessageColon(kMsgPassword));
    FTest->setText(GetResMessage(kMsgTest));
    FOKButton->setText(GetResMessage(kMsgOK));
    FCancelButton->setText(GetResMessage(kMsgCancel));
}

TKDOConnectionEditDlg::TKind TKDOConnectionEditDlg::Kind() const
{
    return TKind(FKind->currentIndex() < 0 ? int(kindSQLite) : FKind->currentIndex());
}

void TKDOConnectionEditDlg::KindChanged()
{
    const TKind kind = Kind();
    FDataSource->setEnabled(kind == kindPostgreSQL || kind == kindODBC);
    FPort->setEnabled(kind == kindPostgreSQL);
    FDatabase->setEnabled(kind != kindODBC);
    FBrowse->setEnabled(kind == kindSQLite);
    SetControlResources();
}

void TKDOConnectionEditDlg::SetConnectionString(const QString& ConnectionString, const QString& Password)
{
    FOriginal = KDO_ParseConnectionString(ConnectionString);
    const QString provider = FOriginal.Provider();
    FOriginalKind = KDO_ConnectionEditor_impl::kindOfProvider(provider);
    while (FKind->count() > kindOther)
        FKind->removeItem(kindOther);
    if (FOriginalKind == kindOther)
        FKind->addItem(provider);
    FKind->setCurrentIndex(FOriginalKind);
    FDataSource->clear();
    FPort->clear();
    FDatabase->clear();
    switch (FOriginalKind) {
    case kindSQLite:
    case kindOther:
        FDatabase->setText(FOriginal.DataSource());
        break;
    case kindPostgreSQL:
        FDataSource->setText(FOriginal.DataSource());
        FPort->setText(FOriginal.ServerPort());
        FDatabase->setText(FOriginal.ServerDatabase());
        break;
    case kindODBC:
        FDataSource->setText(FOriginal.DataSource());
        break;
    }
    FUserName->setText(TrimRightText(FOriginal.UserID()));
    const QString stringPassword = FOriginal.Password();
    FPassword->setText(FOriginal.HasName(TKDOConnectionParts::PasswordName) ? stringPassword : Password);
    KindChanged();
}

QString TKDOConnectionEditDlg::ConnectionString() const
{
    using namespace KDO_ConnectionEditor_impl;
    const TKind kind = Kind();
    TKDOConnectionParts parts;
    if (kind == FOriginalKind)
        parts = FOriginal;
    parts.Remove(TKDOConnectionParts::PasswordName);
    auto setOrRemove = [&parts](const QString& name, const QString& value) {
        if (value.isEmpty())
            parts.Remove(name);
        else
            parts.SetValue(name, value);
    };
    switch (kind) {
    case kindSQLite:
        parts.SetValue(kProvider, kSQLiteProvider);
        parts.SetValue(kDataSource, TrimText(FDatabase->text()));
        break;
    case kindPostgreSQL:
        if (kind != FOriginalKind)
            parts.SetValue(kProvider, kPostgresProvider);
        parts.SetValue(kDataSource, TrimText(FDataSource->text()));
        parts.Remove(QStringLiteral("LOCATION"));
        setOrRemove(QStringLiteral("Initial Catalog"), TrimText(FDatabase->text()));
        setOrRemove(QStringLiteral("Port"), TrimText(FPort->text()));
        break;
    case kindODBC:
        if (kind != FOriginalKind)
            parts.SetValue(kProvider, kODBCProvider);
        parts.SetValue(kDataSource, TrimText(FDataSource->text()));
        break;
    case kindOther:
        parts.SetValue(kDataSource, TrimText(FDatabase->text()));
        break;
    }
    setOrRemove(kUserID, TrimRightText(FUserName->text()));
    return KDO_BuildConnectionString(parts);
}

QString TKDOConnectionEditDlg::Password() const
{
    return FPassword->text();
}

void TKDOConnectionEditDlg::BrowseFile()
{
    const QFileInfo current(FDatabase->text());
    const QString file = QFileDialog::getOpenFileName(this, windowTitle(), current.absolutePath(),
                                                      QStringLiteral("*.sqlite *.sqlite3 *.db;;*"));
    if (!file.isEmpty())
        FDatabase->setText(file);
}

void TKDOConnectionEditDlg::TestConnection()
{
    using namespace KDO_ConnectionEditor_impl;
    QString error;
    if (KDO_TestConnection(ConnectionString(), Password(), error))
        MsgBoxOK(GetResMessage(kMsgTestOK), GetResMessage(kMsgTest), mtInformation);
    else
        MsgBoxOK(error, GetResMessage(kMsgTest), mtError);
}

QString KDO_ConnectionPasswordSecretName(const QString& DatabaseName)
{
    return u"Database\\" + DatabaseName + u"\\Password";
}

QString KDO_EditConnectionString(QWidget* Parent, const QString& ConnectionString, const QString& PasswordSecretName)
{
    QString storedPassword;
    if (!PasswordSecretName.isEmpty())
        KolvexSecretStore().LoadSecret(PasswordSecretName, storedPassword);
    auto* dialog = TKolvexSubForm::Create<TKDOConnectionEditDlg>(Parent);
    const KDO_ConnectionEditor_impl::TFormGuard guard{dialog};
    dialog->SetConnectionString(ConnectionString, storedPassword);
    if (dialog->ShowModal() != mrOk)
        return ConnectionString;
    if (!PasswordSecretName.isEmpty()) {
        if (dialog->Password().isEmpty())
            KolvexSecretStore().DeleteSecret(PasswordSecretName);
        else
            KolvexSecretStore().StoreSecret(PasswordSecretName, dialog->Password());
    }
    return dialog->ConnectionString();
}

QString KDO_ChooseUDLFile(QWidget* Parent, const QString& CurrentFile)
{
    using namespace KDO_ConnectionEditor_impl;
    QFileDialog dialog(Parent, GetResMessage(kMsgConnection));
    dialog.setObjectName(QStringLiteral("KDOChooseUDLFile"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("*.udl"));
    if (!CurrentFile.isEmpty())
        dialog.setDirectory(QFileInfo(CurrentFile).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return CurrentFile;
    return dialog.selectedFiles().constFirst();
}
