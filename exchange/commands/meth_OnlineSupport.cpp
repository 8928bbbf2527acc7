/*
 * Starts a support program that is already installed and whose path is stored in the registry.
 * RemoteSupportProgram reads the path; SetControlResources and ExecuteClick each test it, the
 * first to set the text and the button, the second right before the start. After the start the
 * first panel gives way to the second. ShowOnlineSupportWindow creates the window, fills it, shows
 * it modally and frees it.
 */
#include "exchange/commands/meth_OnlineSupport.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexProcessUtils.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace meth_OnlineSupport_impl {
namespace {

constexpr qint32 kHelpTopic = 6785;
constexpr quint16 kMsgNoProgram = 17203;

bool programReady(const QString& Program)
{
    const QFileInfo info(Program);
    // A folder can pass isExecutable too, so isFile is needed to exclude it.
    return !Program.isEmpty() && info.isFile() && info.isExecutable();
}

} // namespace
} // namespace meth_OnlineSupport_impl

QString RemoteSupportProgram()
{
    // A missing value reads as empty and a value of blanks is trimmed to empty; programReady
    // rejects both.
    return ReadSystemRegistryString(u"UserSettings\\"_s, u"Support"_s, u"RemoteSupportProgram"_s, QString()).trimmed();
}

TMethOnlineSupport::TMethOnlineSupport(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"MethOnlineSupport"_s);
    resize(480, 300);
    TracingLabel = NamedChild<QLabel>(this, "TracingLabel");
    LBHelp = NamedChild<QLabel>(this, "LBHelp");
    LBHelp->setWordWrap(true);
    Panel_Step1 = NamedChild<QWidget>(this, "Panel_Step1");
    LB_CheckBoxHelp = NamedChild<QLabel>(Panel_Step1, "LB_CheckBoxHelp");
    LB_CheckBoxHelp->setWordWrap(true);
    CB_Download = NamedChild<QCheckBox>(Panel_Step1, "CB_Download");
    // The window downloads nothing: only an installed program is started.
    CB_Download->hide();
    auto* step1 = new QVBoxLayout(Panel_Step1);
    step1->addWidget(LB_CheckBoxHelp);
    step1->addWidget(CB_Download);
    Panel_Step2 = NamedChild<QWidget>(this, "Panel_Step2");
    LB_ContactSupportTeam = NamedChild<QLabel>(Panel_Step2, "LB_ContactSupportTeam");
    LB_ContactSupportTeam->setWordWrap(true);
    auto* step2 = new QVBoxLayout(Panel_Step2);
    step2->addWidget(LB_ContactSupportTeam);
    // Hidden widgets take no room in the layout, so the two panels share one place in the window
    // and ExecuteClick swaps them.
    Panel_Step2->hide();
    ButtonExecute = NamedButton(this, "ButtonExecute", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonHelp = NamedButton(this, "ButtonHelp");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TracingLabel);
    layout->addWidget(LBHelp);
    layout->addWidget(Panel_Step1, 1);
    layout->addWidget(Panel_Step2, 1);
    layout->addLayout(ButtonRow({ButtonExecute, ButtonCancel, ButtonHelp}));
    // Exceptions are caught inside the lambda because Qt does not support them leaving a slot.
    connect(ButtonExecute, &QPushButton::clicked, this, [this] {
        try {
            ExecuteClick();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethOnlineSupport::SetControlResources()
{
    using namespace meth_OnlineSupport_impl;
    setWindowTitle(GetResMessage(4962));
    TracingLabel->setText(GetResMessage(4963));
    LBHelp->setText(GetResMessage(4964));
    ButtonExecute->setText(GetResMessage(6436));
    ButtonCancel->setText(GetResMessage(1659));
    ButtonHelp->setText(GetResMessage(2684));
    CB_Download->setText(GetResMessage(4966));
    LB_ContactSupportTeam->setText(GetResMessage(4969));
    // Example: with an empty registry value ready is false, message 17203 is shown and
    // ButtonExecute is disabled.
    const bool ready = programReady(RemoteSupportProgram());
    LB_CheckBoxHelp->setText(ready ? GetResMessage(4969) : GetResMessage(kMsgNoProgram));
    ButtonExecute->setEnabled(ready);
}

void TMethOnlineSupport::CallHelp()
{
    ShowHelpTopic(meth_OnlineSupport_impl::kHelpTopic);
}

void TMethOnlineSupport::ExecuteClick()
{
    const QString program = RemoteSupportProgram();
    // The registry value or the file may have changed while the window was open, so the path is
    // read and tested anew.
    if (!meth_OnlineSupport_impl::programReady(program))
        return;
    // An exception here skips the lines below: the first panel stays and the button can be pressed
    // again.
    RunCommandLine(program, {}, 1, false);
    Panel_Step1->hide();
    Panel_Step2->show();
    ButtonExecute->setEnabled(false);
}

void ShowOnlineSupportWindow()
{
    auto* window = TKolvexSubForm::Create<TMethOnlineSupport>(GetDialogParentForm());
    window->SetControlResources();
    try {
        window->MoveToParentCenter();
        window->ShowModal();
    } catch (...) {
        // The window is freed on both ways out; rethrowing hands the error to the caller.
        window->Free();
        throw;
    }
    window->Free();
}
