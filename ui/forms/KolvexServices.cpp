#include "ui/forms/KolvexServices.h"

#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QWidget>

IKolvexMainWindow* KolvexMainWindow()
{
    return UiContext::Exists() ? UiContext::Get().MainWindow() : nullptr;
}

QWidget* MainForm()
{
    IKolvexMainWindow* mainWindow = KolvexMainWindow();
    return mainWindow ? mainWindow->MainForm() : nullptr;
}

std::optional<QRect> MainFormGeometry()
{
    const QWidget* form = MainForm();
    if (!form)
        return std::nullopt;
    return form->frameGeometry();
}

void PostMainWindowCommand(int command, qintptr argument)
{
    IKolvexMainWindow* mainWindow = KolvexMainWindow();
    if (!mainWindow)
        return;
    PostKolvexMessage(mainWindow->CommandReceiver(), KolvexMK3Message(), command, argument);
}

void SendMainWindowCommand(int command, qintptr argument)
{
    IKolvexMainWindow* mainWindow = KolvexMainWindow();
    if (!mainWindow)
        return;
    if (auto* receiver = dynamic_cast<IKolvexMessageReceiver*>(mainWindow->CommandReceiver()))
        receiver->HandleKolvexMessage(KolvexMK3Message(), command, argument);
}

void ShowHelpTopic(qint32 topic)
{
    if (!UiContext::Exists())
        return;
    if (IKolvexHelpService* help = UiContext::Get().HelpService())
        help->ShowHelpTopic(topic);
}

void ShowSoilMappingGuidePage(qint32 page)
{
    // "The help is not yet (fully) installed.", captioned "Help".
    constexpr quint16 kMsgHelpNotInstalled = 3003;
    constexpr quint16 kCapHelp = 3005;
    IKolvexHelpService* help = UiContext::Exists() ? UiContext::Get().HelpService() : nullptr;
    if (help && help->ShowSoilMappingGuidePage(page))
        return;
    MsgBoxResOK(kMsgHelpNotInstalled, kCapHelp, mtInformation);
}

void ToggleHelpWindow()
{
    if (!UiContext::Exists())
        return;
    if (IKolvexHelpService* help = UiContext::Get().HelpService())
        help->ToggleHelpWindow();
}

quint16 LongHelpShortCut()
{
    return UiContext::Exists() ? UiContext::Get().LongHelpShortCut() : quint16(112);
}

void DefineErrorDlgPos(const QPoint& center)
{
    if (!UiContext::Exists())
        return;
    const auto& hook = UiContext::Get().ErrorDlgPosHook();
    if (hook)
        hook(center);
}
