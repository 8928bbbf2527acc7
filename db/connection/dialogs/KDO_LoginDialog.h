#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The login dialog of a database: "Login", a framed panel with the database name, a line, the
// user name and the password (each at most 31 characters, the password shown as "*"), OK
// (default) and Cancel; centred on the main window. The password input has the focus, or the
// user name input when no user name is given.
class TKDOLoginDlg : public TKolvexDlgForm {
    Q_OBJECT
public:
    static constexpr int MaxInputLength = 31;

    explicit TKDOLoginDlg(QWidget* owner = nullptr);

    // Fills the inputs; the password input stays empty.
    void SetData(const QString& DatabaseName, const QString& UserName);
    // The inputs, right-trimmed.
    QString UserName() const;
    QString Password() const;

    void SetControlResources() override;

    QFrame* Panel() const { return FPanel; }
    QLabel* DatabaseNameLabel() const { return FDatabaseName; }
    QLineEdit* UserNameEdit() const { return FUserNameEdit; }
    QLineEdit* PasswordEdit() const { return FPasswordEdit; }

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;

private:
    QFrame* FPanel = nullptr;
    QLabel* FDatabaseLabel = nullptr;
    QLabel* FDatabaseName = nullptr;
    QFrame* FLine = nullptr;
    QLabel* FUserNameLabel = nullptr;
    QLineEdit* FUserNameEdit = nullptr;
    QLabel* FPasswordLabel = nullptr;
    QLineEdit* FPasswordEdit = nullptr;
    QPushButton* FOKButton = nullptr;
    QPushButton* FCancelButton = nullptr;
};

// The login dialog modal: OK returns true with both inputs right-trimmed in UserName and
// Password; Cancel returns false and changes nothing.
bool KDO_LoginDialog(const QString& DatabaseName, QString& UserName, QString& Password);
