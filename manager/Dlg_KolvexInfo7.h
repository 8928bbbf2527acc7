#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class QTimer;

// The splash and about window: names the program and its version, shows the build and the
// customer solution, and opens the web addresses of its labels. As splash it shows the loading
// text while the main window loads the system; as about window (IsInfo) it shows the build line
// and the OK button.
class TSplashForm : public TKolvexSubForm {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* owner = nullptr);

    // The maker's web address shown by JumpI.
    static QString MakerWebAddress();

    // Switches to the about role.
    void IsInfo(bool Value);
    bool AsInfo() const { return FAsInfo; }
    // Timer ticks since creation.
    qint32 GetTimeCnt() const { return FTimeCnt; }
    void SplTimerTimer() { ++FTimeCnt; }

    void JumpIClick();
    void LBSolutionWebSiteClick();

    // Controls (names as in the form's design).
    QLabel* LBLoading = nullptr;
    QLabel* lbl_Kolvex = nullptr;
    QLabel* lbl_DataManagement = nullptr;
    QLabel* LBKolvexAdd = nullptr;
    QLabel* LBBuild = nullptr;
    QPushButton* BtOK = nullptr;
    QLabel* JumpI = nullptr;
    QLabel* lbl_Authors = nullptr;
    QLabel* lbl_AuthorsList = nullptr;
    QLabel* lbl_Authors2 = nullptr;
    QLabel* lbl_Authors2List = nullptr;
    QLabel* lbl_PendraVersion = nullptr;
    QWidget* PNSolutionCP = nullptr;
    QLabel* PNSol = nullptr;
    QLabel* LBSolutionAdd = nullptr;
    QLabel* LBSolutionAut = nullptr;
    QLabel* LBSolutionEd = nullptr;
    QLabel* LBSolutionWebSite = nullptr;
    QLabel* SplPict = nullptr;
    // The default tick source; null when another source drives the ticks.
    QTimer* SplTimer = nullptr;

protected:
    void AfterConstruction() override;

private:
    void FormCreate();
    void ShowSolution();

    qint32 FTimeCnt = 0;
    bool FAsInfo = false;
};

// The build line of the about window: message 5632 with the build identifier and the build's
// date and time in the user's date-time format.
QString KolvexBuildLine();
