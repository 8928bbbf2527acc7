/*
 * Serves help requests with a single window that is created on first use and then reused.
 * ShowHelpTopic checks that help is available and holds a request back during a full-text search;
 * ShowNow refreshes the window and shows the topic. The soil mapping guide bypasses the window and
 * opens as a document. The install functions own the one service object and publish it in the
 * UiContext.
 */
#include "help/frames/KolvexHelpRequests.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "documents/ADCDocumentOpener.h"
#include "help/TK_KolvexHelper.h"
#include "help/frames/TDlg_KolvexHelp.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <memory>

namespace KolvexHelpRequests_impl {
namespace {

// "Help"; not installed, how to install, where to read about updates; "The file %s could not be
// opened."
constexpr quint16 kMsgHelp = 3005;
constexpr quint16 kMsgNotInstalled = 3003;
constexpr quint16 kMsgHowToInstall = 3658;
constexpr quint16 kMsgWebSite = 3659;
constexpr quint16 kMsgFileNotOpened = 1044;

std::unique_ptr<TKolvexHelpRequests>& installed()
{
    static std::unique_ptr<TKolvexHelpRequests> requests;
    return requests;
}

} // namespace
} // namespace KolvexHelpRequests_impl

TKolvexHelpRequests::~TKolvexHelpRequests()
{
    FreeWindow();
}

TDlg_KolvexHelp* TKolvexHelpRequests::Window() const
{
    return FWindow;
}

void TKolvexHelpRequests::FreeWindow()
{
    TDlg_KolvexHelp* window = FWindow;
    // Cleared first, so Window() gives null while the window is being destroyed.
    FWindow = nullptr;
    if (!window)
        return;
    // A busy window may still have calls of its own on the stack, so its deletion is left to the
    // event loop.
    if (window->Busy())
        window->deleteLater();
    else
        delete window;
}

void TKolvexHelpRequests::ShowHelpTopic(qint32 HelpClassID)
{
    using namespace KolvexHelpRequests_impl;
    TK_KolvexHelper* helper = KolvexHelper();
    if (!helper)
        return;
    const TKClass_KolvexConfig* config = ProgramConfig();
    // Both a missing configuration and an empty folder count as help not being installed, and the
    // user is told so; a missing manager above ends the request silently.
    if (!config || config->LocalRTFFolder.isEmpty()) {
        KolvexInteraction().Inform(GetResMessage(kMsgNotInstalled) + QStringLiteral("\r\n\r\n") +
                                       GetResMessage(kMsgHowToInstall) + QStringLiteral("\r\n\r\n") +
                                       GetResMessage(kMsgWebSite),
                                   GetResMessage(kMsgHelp), mtInformation);
        return;
    }
    // A request reached while the window's full-text search lets events through is shown once
    // the search has ended: the tree and the lists stay as the search found them.
    if (FWindow && FWindow->InFullTextSearch) {
        // Only one request is held, and a newer one replaces it: after requests for 5 and 9 during
        // a search, only 9 is shown.
        FPending = HelpClassID;
        FWindow->SearchEnded = [this] {
            // Taken and cleared before showing, so a request that arrives meanwhile is not wiped
            // out. Zero means nothing is waiting, which fits topic ids that start at 1.
            const qint32 pending = FPending;
            FPending = 0;
            if (pending != 0)
                ShowNow(pending);
        };
        return;
    }
    ShowNow(HelpClassID);
}

void TKolvexHelpRequests::ShowNow(qint32 HelpClassID)
{
    // Fetched again because a held-back request can arrive here after the manager has been freed.
    TK_KolvexHelper* helper = KolvexHelper();
    if (!helper)
        return;
    // A request for the root reopens the topic shown last: after topic 12 it leads to 12 again.
    // LastHelpClass is -1 until a topic has been recorded.
    if (HelpClassID == KolvexRootHelpTopic && helper->HelpHistory()->LastHelpClass != -1)
        HelpClassID = helper->HelpHistory()->LastHelpClass;
    if (!FWindow)
        FWindow = TKolvexSubForm::Create<TDlg_KolvexHelp>();
    // The window is reused: its tree, texts and language are made anew; the title-search text
    // stays.
    FWindow->SetControlResources();
    FWindow->RebuildTree();
    // While a modal window runs, the help is shown modal itself so that it can be used.
    const bool modal = QApplication::activeModalWidget() && QApplication::activeModalWidget() != FWindow;
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    // Qt applies a changed modality only when a window is shown anew, so a visible window has to
    // be hidden first.
    if (FWindow->windowModality() != modality) {
        FWindow->hide();
        FWindow->setWindowModality(modality);
    }
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
    FWindow->ShowHelp(HelpClassID);
}

void TKolvexHelpRequests::ToggleHelpWindow()
{
    if (FWindow && FWindow->isVisible()) {
        FWindow->TB_CloseClick();
        return;
    }
    // Asking for the root means that the window comes back with the topic shown last.
    ShowHelpTopic(KolvexRootHelpTopic);
}

bool TKolvexHelpRequests::ShowSoilMappingGuidePage(qint32 Page)
{
    using namespace KolvexHelpRequests_impl;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    const QString folder =
        system ? EFO_IncludeTrailingDelimiter(system->GetProgramDataFolder()) + QStringLiteral("HELP/KABODEN/") : QString();
    // Only pages 0 and 1 exist; another number leaves the name empty and ends in the message
    // below, which then names just the folder.
    const QString name = Page == 0 ? QStringLiteral("KA_Boden_Profile.htm")
                                   : Page == 1 ? QStringLiteral("KA_Boden_Horizonte.htm") : QString();
    const QString path = folder + name;
    if (!name.isEmpty() && QFileInfo(path).isFile()) {
        // The URL form escapes blanks and special characters in the path. True means that the file
        // exists and was handed to the opener.
        ADC_OpenDocumentTarget(QUrl::fromLocalFile(path).toString());
        return true;
    }
    KolvexInteraction().Inform(GetResMessageFmt(kMsgFileNotOpened, {path}) + QStringLiteral("\r\n\r\n") +
                                   GetResMessage(kMsgNotInstalled),
                               GetResMessage(kMsgHelp), mtError);
    return false;
}

TKolvexHelpRequests* KolvexHelpRequests()
{
    return KolvexHelpRequests_impl::installed().get();
}

void InstallKolvexHelpRequests()
{
    auto& requests = KolvexHelpRequests_impl::installed();
    // A repeated call keeps the existing object and its window but publishes it again, which
    // matters when the UiContext did not exist the first time.
    if (!requests)
        requests = std::make_unique<TKolvexHelpRequests>();
    if (UiContext::Exists())
        UiContext::Get().SetHelpService(requests.get());
}

void UninstallKolvexHelpRequests()
{
    auto& requests = KolvexHelpRequests_impl::installed();
    // Withdrawn only if it is still the published service, and before the reset, so that the
    // UiContext keeps no pointer to a freed object.
    if (UiContext::Exists() && UiContext::Get().HelpService() == requests.get())
        UiContext::Get().SetHelpService(nullptr);
    // The destructor also frees the help window.
    requests.reset();
}
