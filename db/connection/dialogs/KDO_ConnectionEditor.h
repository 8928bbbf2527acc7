#pragma once

#include "db/connection/KDO_ConnectionString.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The connection editor: the kind of database (SQLite file, PostgreSQL server, ODBC data
// source, or the provider of a given string that this platform cannot edit), the data source
// (host or data source name), the port, the database or file, the user name and the password,
// with a Test button. The connection string it gives back never holds a password; the password
// is handed to the stored secrets.
class TKDOConnectionEditDlg : public TKolvexDlgForm {
    Q_OBJECT
public:
    enum TKind : int { kindSQLite = 0, kindPostgreSQL = 1, kindODBC = 2, kindOther = 3 };

    explicit TKDOConnectionEditDlg(QWidget* owner = nullptr);

    // Fills the inputs from a connection string; the password from the string's "PASSWORD" or
    // the given one.
    void SetConnectionString(const QString& ConnectionString, const QString& Password);
    // The stored form of the inputs, without a password. For the kind of the given string its
    // further pairs are kept.
    QString ConnectionString() const;
    QString Password() const;
    TKind Kind() const;

    void SetControlResources() override;

    QComboBox* KindCombo() const { return FKind; }
    QLineEdit* DataSourceEdit() const { return FDataSource; }
    QLineEdit* PortEdit() const { return FPort; }
    QLineEdit* DatabaseEdit() const { return FDatabase; }
    QLineEdit* UserNameEdit() const { return FUserName; }
    QLineEdit* PasswordEdit() const { return FPassword; }
    QPushButton* TestButton() const { return FTest; }

protected:
    void AfterConstruction() override;

private:
    void KindChanged();
    void BrowseFile();
    void TestConnection();

    TKDOConnectionParts FOriginal;
    int FOriginalKind = kindSQLite;
    QComboBox* FKind = nullptr;
    QLabel* FKindLabel = nullptr;
    QLabel* FDataSourceLabel = nullptr;
    QLineEdit* FDataSource = nullptr;
    QLabel* FPortLabel = nullptr;
    QLineEdit* FPort = nullptr;
    QLabel* FDatabaseLabel = nullptr;
    QLineEdit* FDatabase = nullptr;
    QToolButton* FBrowse = nullptr;
    QLabel* FUserNameLabel = nullptr;
    QLineEdit* FUserName = nullptr;
    QLabel* FPasswordLabel = nullptr;
    QLineEdit* FPassword = nullptr;
    QPushButton* FTest = nullptr;
    QPushButton* FOKButton = nullptr;
    QPushButton* FCancelButton = nullptr;
};

// The secret name under which the password of a user database connection is kept.
QString KDO_ConnectionPasswordSecretName(const QString& DatabaseName);

// Edits a connection string. OK gives the new string without a password; the password entered
// goes to the stored secrets under PasswordSecretName (an empty password removes the secret);
// without a secret name it is not kept. The editor starts with the password of the string, else
// with the stored secret. Cancel gives the string unchanged.
QString KDO_EditConnectionString(QWidget* Parent, const QString& ConnectionString,
                                 const QString& PasswordSecretName = QString());

// A file dialog for data-link files ("*.udl") that starts in the folder of the current file;
// the chosen path, or the current file when nothing is chosen.
QString KDO_ChooseUDLFile(QWidget* Parent, const QString& CurrentFile);
