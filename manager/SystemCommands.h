#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKolvexMethodHandler;
class TKStartupSteps;

// The administration commands of the system tree: sending the system configuration to support
// by e-mail, the password that lifts the edit security of the system objects, and the shutdown
// with notice.

// The setting under which the secret store keeps the password of support archives; empty (no
// protection claimed) while none is configured.
inline const QString KolvexSupportArchivePasswordSetting = QStringLiteral("System\\Support\\ArchivePassword");
QString KolvexSupportArchivePassword();

// Sends the system configuration as a zip archive (method CWT_SendSysData, on every node).
class TMethSendSysData : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethSendSysData(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* lbl_help = nullptr;
    QLabel* lbl_Recipient = nullptr;
    QRadioButton* rbt_SendElse = nullptr;
    QRadioButton* rbt_SendKolvex = nullptr;
    QLabel* lbl_Password = nullptr;
    QCheckBox* cbx_Psw = nullptr;
    QLineEdit* tbx_Psw = nullptr;
    QLabel* lbl_Layouts = nullptr;
    QCheckBox* cbx_layouts = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // Hands the mail to the mail program: subject, recipient name and address, the archive and
    // the point the failure message is placed at; the result code of the hand-over (0 handed
    // over). SendMailTo by default; tests record instead.
    using TMailSender = std::function<qint32(const QString& Subject, const QString& RecipientName,
                                             const QString& RecipientAddress, const QString& FileName,
                                             const QPoint& Point)>;
    static TMailSender InstallMailSender(TMailSender Sender);

    void SetControlResources() override;
    bool LoadObjToMethod() override { return true; }

    // Both radio buttons.
    void RadioClick();
    void cbx_PswClick();
    // Packs the configuration and hands it to the mail program; a cancelled packing leaves the
    // dialog open. A handed-over archive stays until the program ends (the mail program reads it
    // later), any other is deleted at once.
    void ButtonOKClick();
    // Sending to support protects the archive with the configured support password.
    bool SupportPasswordUsed() const;

protected:
    void AfterConstruction() override;
};

// The edit-security password (method CWT_SysPass, on the system root only). The password is
// checked against the salted record of "SysPassword" in the main ini file and stored only as
// such a record.
class TSysPass : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TSysPass(QWidget* owner = nullptr);

    QLabel* Image = nullptr;
    QLabel* LB1 = nullptr;
    QLabel* LBPass = nullptr;
    QLabel* LBConf = nullptr;
    QLineEdit* EDPass = nullptr;
    QLineEdit* EDConf = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // Sets a new password (true) or checks the stored one (false).
    bool NewPassword = false;

    void SetControlResources() override;
    // Refuses every node but the system root, then chooses the mode.
    bool LoadObjToMethod() override;
    void ButtonOKClick();

protected:
    void AfterConstruction() override;

private:
    void ClearEdits();
    QString ErrorCaption() const;
};

// Shuts the program down after a notice (method CWT_Shutdown, on every node).
class TFunc_System_Shutdown : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_System_Shutdown(QWidget* owner = nullptr);
    bool LoadObjToMethod() override { return true; }
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Binds the commands of the system tree (these and the configuration editors) on the handler.
void RegisterSystemTreeMethods(TKolvexMethodHandler& Handler);
// The main window's system tree: its root and the branches commands 66 and 70 refresh.
void InstallSystemTree();
void RemoveSystemTree();
// The system tree (installed with the user interface, before the main window builds its trees)
// and its commands.
void RegisterSystemTreeStartupSteps(TKStartupSteps& Steps);
