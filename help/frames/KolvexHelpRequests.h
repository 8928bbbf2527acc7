#pragma once

#include "ui/forms/KolvexServices.h"

#include <QtCore/QString>

class TDlg_KolvexHelp;

// The help requests of the whole program (the help service of the UiContext): F1 of every
// form, the help buttons and Alt+F1 reach the one help window through them.
class TKolvexHelpRequests : public IKolvexHelpService {
public:
    ~TKolvexHelpRequests() override;

    // Nothing before the help manager exists. Without a local help folder the not-installed
    // notice and no window. Else 56 stands for the last recorded topic; the window (made on
    // the first request, rebuilt in place on the later ones: tree, texts and language anew,
    // the title-search text kept) is shown on the topic. A request while the window's full-text
    // search runs waits until the search has ended.
    void ShowHelpTopic(qint32 HelpClassID) override;
    // Hides a visible window, else ShowHelpTopic(56).
    void ToggleHelpWindow() override;
    // Opens page 0 ("KA_Boden_Profile.htm") or 1 ("KA_Boden_Horizonte.htm") of the soil
    // mapping guide in HELP/KABODEN/ of the program data folder; the error box when missing.
    bool ShowSoilMappingGuidePage(qint32 Page) override;

    // The window; none before the first request.
    TDlg_KolvexHelp* Window() const;
    // Frees the window (at the end of the run).
    void FreeWindow();

private:
    void ShowNow(qint32 HelpClassID);

    TDlg_KolvexHelp* FWindow = nullptr;
    qint32 FPending = 0;
};

// The installed requests; none outside the start step.
TKolvexHelpRequests* KolvexHelpRequests();
// The start step's halves: the service into the UiContext, and out again with the window freed.
void InstallKolvexHelpRequests();
void UninstallKolvexHelpRequests();
