#include "manager/SystemCommands.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_KolvexStartup.h"
#include "config/TK_Updates.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/SecretStore.h"
#include "core/util/TextScramblers.h"
#include "manager/MainForm.h"
#include "manager/SystemConfigEditors.h"
#include "manager/nodes/TKOMSY_System.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <exception>
#include <memory>

namespace SystemCommands_impl {
namespace {

constexpr qint32 kPasswordLength = 20;

QPixmap methodPixmap(qint32 index)
{
    const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked);
    return images ? images->Pixmap(index) : QPixmap();
}

QLineEdit* passwordEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(kPasswordLength);
    // Typed letters become upper case, so "admin" and "ADMIN" are one password.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
    return edit;
}

TMethSendSysData::TMailSender& mailSender()
{
    static TMethSendSysData::TMailSender sender;
    return sender;
}

QString mainIniFileName()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->KolvexIniFileName() : QString();
}

} // namespace
} // namespace SystemCommands_impl

using namespace SystemCommands_impl;

QString KolvexSupportArchivePassword()
{
    QString secret;
    try {
        if (!KolvexSecretStore().LoadSecret(KolvexSupportArchivePasswordSetting, secret))
            secret.clear();
    } catch (const std::exception&) {
        secret.clear();
    }
    return secret;
}

// ---------------------------------------------------------------------------------------------
// Sending the system configuration

TMethSendSysData::TMethSendSysData(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethSendSysData"));
    resize(447, 314);
    MethodIcon = new QLabel(this);
    MethodIcon->setFixedSize(48, 48);
    lbl_help = new QLabel(this);
    lbl_help->setObjectName(QStringLiteral("lbl_help"));
    lbl_help->setWordWrap(true);
    lbl_Recipient = new QLabel(this);
    rbt_SendElse = new QRadioButton(this);
    rbt_SendElse->setObjectName(QStringLiteral("rbt_SendElse"));
    rbt_SendKolvex = new QRadioButton(this);
    rbt_SendKolvex->setObjectName(QStringLiteral("rbt_SendKolvex"));
    lbl_Password = new QLabel(this);
    cbx_Psw = new QCheckBox(this);
    cbx_Psw->setObjectName(QStringLiteral("cbx_Psw"));
    tbx_Psw = new QLineEdit(this);
    tbx_Psw->setObjectName(QStringLiteral("tbx_Psw"));
    tbx_Psw->setEchoMode(QLineEdit::Password);
    tbx_Psw->setEnabled(false);
    lbl_Layouts = new QLabel(this);
    cbx_layouts = new QCheckBox(this);
    cbx_layouts->setObjectName(QStringLiteral("cbx_layouts"));
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(MethodIcon, 0, Qt::AlignTop);
    top->addWidget(lbl_help, 1);
    layout->addLayout(top);
    layout->addWidget(lbl_Recipient);
    layout->addWidget(rbt_SendElse);
    layout->addWidget(rbt_SendKolvex);
    layout->addWidget(lbl_Password);
    auto* password = new QHBoxLayout;
    password->addWidget(cbx_Psw);
    password->addWidget(tbx_Psw, 1);
    layout->addLayout(password);
    layout->addWidget(lbl_Layouts);
    layout->addWidget(cbx_layouts);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    connect(rbt_SendElse, &QRadioButton::clicked, this, [this] { RadioClick(); });
    connect(rbt_SendKolvex, &QRadioButton::clicked, this, [this] { RadioClick(); });
    connect(cbx_Psw, &QCheckBox::clicked, this, [this] { cbx_PswClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(6769); });
}

TMethSendSysData::TMailSender TMethSendSysData::InstallMailSender(TMailSender Sender)
{
    return std::exchange(mailSender(), std::move(Sender));
}

void TMethSendSysData::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    MethodIcon->setPixmap(methodPixmap(56));
}

void TMethSendSysData::SetControlResources()
{
    setWindowTitle(GetResMessage(5472));
    lbl_help->setText(GetResMessageFmt(5462, {GetResMessage(5471)}));
    lbl_Recipient->setText(QStringLiteral("1) ") + GetResMessageColon(2483));
    rbt_SendElse->setText(GetResMessage(5410));
    rbt_SendKolvex->setText(GetResMessage(5358));
    lbl_Password->setText(QStringLiteral("2) ") + GetResMessageColon(2484));
    cbx_Psw->setText(GetResMessage(5357));
    lbl_Layouts->setText(QStringLiteral("3) ") + GetResMessageColon(2713));
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString layoutFolder = config ? config->GetConfigSystem()->LayoutFolder() : QString();
    cbx_layouts->setText(GetResMessageFmt(5473, {layoutFolder}));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
    ButtonHelp->setVisible(true);
    rbt_SendKolvex->setChecked(true);
    RadioClick();
}

bool TMethSendSysData::SupportPasswordUsed() const
{
    return rbt_SendKolvex->isChecked() && !KolvexSupportArchivePassword().isEmpty();
}

void TMethSendSysData::RadioClick()
{
    if (SupportPasswordUsed()) {
        // The configured password protects the archive; it is never shown.
        cbx_Psw->setChecked(true);
        cbx_Psw->setEnabled(false);
        tbx_Psw->clear();
        tbx_Psw->setEnabled(false);
    } else {
        cbx_Psw->setEnabled(true);
        tbx_Psw->setEnabled(cbx_Psw->isChecked());
    }
}

void TMethSendSysData::cbx_PswClick()
{
    if (cbx_Psw->isChecked()) {
        tbx_Psw->setEnabled(!SupportPasswordUsed());
    } else {
        tbx_Psw->setEnabled(false);
        tbx_Psw->clear();
    }
}

void TMethSendSysData::ButtonOKClick()
{
    const bool toSupport = rbt_SendKolvex->isChecked();
    QString password;
    if (SupportPasswordUsed())
        password = KolvexSupportArchivePassword();
    else if (cbx_Psw->isChecked())
        password = tbx_Psw->text();
    QString zipFileName;
    if (!ExportConfigurationToZip(password, cbx_layouts->isChecked(), zipFileName))
        return;
    QString recipientName;
    QString recipientAddress;
    if (toSupport) {
        recipientName = ReadRegistryString(QStringLiteral("System"), QStringLiteral("Support"),
                                           QStringLiteral("MailName"), QString());
        recipientAddress = KolvexSupportMailAddress();
    }
    const QString subject =
        GetResMessageFmt(5360, {QStringLiteral("0")}) + QStringLiteral("; Kolvex-Build: ") + KolvexOwnBuildNr();
    const QPoint center = GetCenterPos();
    qint32 result = 0;
    try {
        if (mailSender())
            result = mailSender()(subject, recipientName, recipientAddress, zipFileName, center);
        else
            result = SendMailTo(subject, QString(), QString(), QString(), recipientName, recipientAddress,
                                zipFileName, center);
    } catch (...) {
        DeleteConfigurationZip(zipFileName);
        throw;
    }
    // The mail program reads a handed-over attachment later: it is deleted at program end.
    if (result != 0 || !AddTempFile(zipFileName))
        DeleteConfigurationZip(zipFileName);
    SetModalResult(mrOk);
}

// ---------------------------------------------------------------------------------------------
// The edit-security password

TSysPass::TSysPass(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("SysPass"));
    resize(507, 137);
    Image = new QLabel(this);
    Image->setFixedSize(48, 48);
    LB1 = new QLabel(this);
    LB1->setObjectName(QStringLiteral("LB1"));
    LB1->setWordWrap(true);
    LBPass = new QLabel(this);
    LBConf = new QLabel(this);
    LBConf->setObjectName(QStringLiteral("LBConf"));
    EDPass = passwordEdit(this, "EDPass");
    EDConf = passwordEdit(this, "EDConf");
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Image, 0, Qt::AlignTop);
    auto* fields = new QGridLayout;
    fields->addWidget(LB1, 0, 0, 1, 2);
    fields->addWidget(LBPass, 1, 0);
    fields->addWidget(EDPass, 1, 1);
    fields->addWidget(LBConf, 2, 0);
    fields->addWidget(EDConf, 2, 1);
    layout->addLayout(fields, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(2178); });
}

void TSysPass::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    NewPassword = false;
    Image->setPixmap(methodPixmap(41));
}

void TSysPass::SetControlResources()
{
    setWindowTitle(GetResMessage(2501));
    LBPass->setText(GetResMessageColon(2503));
    LBConf->setText(GetResMessage(2504));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
}

bool TSysPass::LoadObjToMethod()
{
    if (!ObjectAs<TKOMSY_System>(KOMClass()))
        return false;
    const QString iniFileName = mainIniFileName();
    bool stored = false;
    if (!iniFileName.isEmpty()) {
        TExtIniFile ini(iniFileName);
        stored = HasSystemPassword(ini);
    }
    if (KOMSY_SystemPasswordOK()) {
        setWindowTitle(GetResMessage(2507));
        LB1->setText(GetResMessage(2509));
        NewPassword = true;
    } else if (stored) {
        LB1->setText(GetResMessage(2506));
        NewPassword = false;
    } else {
        LB1->setText(GetResMessage(2502));
        NewPassword = true;
    }
    LBConf->setVisible(NewPassword);
    EDConf->setVisible(NewPassword);
    return true;
}

QString TSysPass::ErrorCaption() const
{
    return GetResMessage(KOMSY_SystemPasswordOK() ? 2507 : 2501);
}

void TSysPass::ClearEdits()
{
    EDPass->clear();
    EDConf->clear();
    EDPass->setFocus();
}

void TSysPass::ButtonOKClick()
{
    const QString iniFileName = mainIniFileName();
    TKClass_KolvexConfig* config = ProgramConfig();
    if (iniFileName.isEmpty() || !config)
        return;
    TExtIniFile ini(iniFileName);
    const QString password = EDPass->text();
    if (NewPassword) {
        const QString confirmation = EDConf->text();
        quint16 problem = 0;
        if (!IsScrambleAlphabetText(password) || !IsScrambleAlphabetText(confirmation))
            problem = 2510;
        else if (password != confirmation)
            problem = 2505;
        if (problem) {
            MsgBoxOK(GetResMessage(problem), ErrorCaption(), mtError);
            ClearEdits();
            return;
        }
        WriteSystemPassword(ini, password);
    } else if (!CheckSystemPassword(ini, password)) {
        MsgBoxOK(GetResMessage(2508), GetResMessage(2501), mtError);
        ClearEdits();
        return;
    }
    config->GetConfigSystem()->FreeLookSysObjects();
    SetModalResult(mrOk);
}

// ---------------------------------------------------------------------------------------------
// Shutdown

TFunc_System_Shutdown::TFunc_System_Shutdown(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_System_Shutdown"));
}

void TFunc_System_Shutdown::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    MsgBoxResOK(3093, 3078, mtInformation);
    PostMainWindowCommand(19, 0);
    TreeFocus = false;
}

// ---------------------------------------------------------------------------------------------
// Registration

void RegisterSystemTreeMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_SendSysData, {MethodClassOf<TMethSendSysData>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_SysPass, {MethodClassOf<TSysPass>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_Shutdown, {MethodClassOf<TFunc_System_Shutdown>(), CWS_Function, MPS_None});
    RegisterSystemConfigEditors(Handler);
}

void InstallSystemTree()
{
    TKOMSY_SystemTree& tree = KOMSYSystemTree();
    tree.CreateRoot = [] { return TKOwned<TKOM_Elementar>(TK_Kolvex::CreateRoot<TKOMSY_System>().release()); };
    tree.FindBranch = [](TKOM_Elementar& Root, TKOMSY_Branch Branch) -> TKOM_Elementar* {
        auto* root = ObjectAs<TKOMSY_System>(&Root);
        if (!root)
            return nullptr;
        switch (Branch) {
        case ksyb_Dictionaries:
            return root->GetSystemClass<TKOMSY_Dictionaries>();
        case ksyb_DataTypes:
            return root->GetSystemClass<TKOMSY_DataTypes>();
        case ksyb_ObjectTypes:
            return root->GetSystemClass<TKOMSY_ObjectTypes>();
        }
        return nullptr;
    };
    tree.RefreshBranchSet = [](TKOM_Elementar& Root) {
        if (auto* root = ObjectAs<TKOMSY_System>(&Root))
            root->RefreshBranchSet();
    };
}

void RemoveSystemTree()
{
    KOMSYSystemTree() = TKOMSY_SystemTree();
}

void RegisterSystemTreeStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("system tree"), &InstallSystemTree, &RemoveSystemTree);
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("system tree methods"),
                   [key] { *key = AddMethodClassRegistration(&RegisterSystemTreeMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
