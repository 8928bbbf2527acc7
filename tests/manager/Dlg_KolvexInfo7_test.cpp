// The splash window of the start and the about window.

#include "config/KolvexStartupSteps.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/util/KolvexBuildInfo.h"
#include "manager/Dlg_KolvexInfo7.h"
#include "manager/MainForm.h"
#include "projects/KolvexObjectCalcServices.h"
#include "tests/manager/Manager_fixture.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace Dlg_KolvexInfo7_test {
namespace {

// Drives the program start and the splash form through the manager fixture and checks what the
// splash shows and how long it stays. The fixture swaps in a tick source whose zero-interval timer
// calls SplTimerTimer as soon as the system files are loaded, and each tick adds to Record, which
// the tests read after the start. Two tests cover a visible start and the starts that show no
// splash. The third creates the form directly, checks it as splash, then switches the same form to
// the about window. The tick source, the solution and the analysis link are set through free
// functions, so TearDown puts them back.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Ticks as fast as the event loop runs, recording what the splash and the window showed.
struct TTickRecord {
    // Counts the calls of the installed tick source, so it stays 0 when a start brings up no
    // splash.
    int Sources = 0;
    int Ticks = 0;
    int TicksWhileShown = 0;
    int TicksWhileWindowDisabled = 0;
    // Both flags start with the opposite of what the splash test expects, so that test fails if
    // the tick source never runs.
    bool LoadingShown = false;
    bool OKShown = true;
};

class SplashTest : public KolvexManagerTest {
protected:
    void SetUp() override
    {
        KolvexManagerTest::SetUp();
        WriteSampleObjectTypes(AppFolder);
        FPrevious = InstallKolvexSplashTickSource([this](TSplashForm& splash) {
            ++Record.Sources;
            // isHidden tells whether the label itself was hidden, whatever the state of its
            // parent, so the answer does not depend on the splash already being on the screen.
            Record.LoadingShown = !splash.LBLoading->isHidden();
            Record.OKShown = !splash.BtOK->isHidden();
            // Ticks only once the system files are loaded, so that every tick is one the window
            // waits for.
            auto* timer = new QTimer(&splash);
            // With the splash as context object and as parent of the timer, connection and timer
            // end with it, and the captured reference is not used after its destruction.
            QObject::connect(timer, &QTimer::timeout, &splash, [this, &splash] {
                if (!KolvexStartupSteps().Started(kstp_SystemFiles))
                    return;
                splash.SplTimerTimer();
                ++Record.Ticks;
                // Read after the tick, so the expected 7 includes the tick that ends the splash:
                // the form must still exist and be visible when that call of SplTimerTimer
                // returns.
                if (splash.isVisible())
                    ++Record.TicksWhileShown;
                // The expected 7 also proves that Window was already set at each tick, since a
                // tick without a window is not counted.
                if (Window && !Window->isEnabled())
                    ++Record.TicksWhileWindowDisabled;
            });
            timer->start(0);
        });
    }
    void TearDown() override
    {
        // The installed source captures this fixture, so it has to be replaced before the fixture
        // object goes away.
        InstallKolvexSplashTickSource(std::move(FPrevious));
        FreeSolutionDesign();
        InstallKolvexFoundationAnalysis(nullptr);
        KolvexManagerTest::TearDown();
    }

    TTickRecord Record;

private:
    TKolvexSplashTickSource FPrevious;
};

TEST_F(SplashTest, TheSplashStaysForSevenTicksWhileTheWindowWaits)
{
    StartWindow();
    Window->show();
    ProcessEvents();
    EXPECT_TRUE(KolvexStartupFinished());
    EXPECT_EQ(Record.Sources, 1);
    EXPECT_EQ(Record.Ticks, 7) << "freed at the seventh tick";
    EXPECT_EQ(Record.TicksWhileShown, 7);
    EXPECT_EQ(Record.TicksWhileWindowDisabled, 7);
    EXPECT_TRUE(Record.LoadingShown);
    EXPECT_FALSE(Record.OKShown);
    EXPECT_EQ(Window->Splash(), nullptr);
    EXPECT_TRUE(Window->isEnabled());
}

TEST_F(SplashTest, HiddenStartsShowNoSplash)
{
    StartWindow({Q("-ti")});
    EXPECT_TRUE(KolvexStartupFinished());
    FreeWindow();
    SetKolvexStartedByAutomation(true);
    StartWindow();
    EXPECT_TRUE(KolvexStartupFinished());
    ProcessEvents();
    // Record adds up over both starts, the one with the argument and the one by automation, so
    // this one zero covers the two.
    EXPECT_EQ(Record.Sources, 0);
}

// A foundation-analysis link that knows its configuration's version.
class TFakeFoundationAnalysis : public IKolvexFoundationAnalysis {
public:
    // ConfigVersion reads this field at each call, so the test can change the version after the
    // link is installed.
    QString Version;
    QString ConfigVersion() const override { return Version; }
    QString DefaultUnitSystemGUID() const override { return {}; }
    const TK_Kolvex* ActionTemplate() const override { return nullptr; }
    void PrepareProperties(TK_Kolvex&) override {}
    void PrepareRuntimeGeneralData(TK_Kolvex&) override {}
};

TEST_F(SplashTest, TheAboutWindowShowsTheBuildSolutionAndAnalysisVersion)
{
    StartWindow();
    TFakeFoundationAnalysis analysis;
    // The flag drives the solution and the analysis link together: the first pass has neither, the
    // second has both. FreeSolutionDesign at the top makes sure that the first pass starts without
    // a solution.
    for (const bool solution : {false, true}) {
        SCOPED_TRACE(solution ? "with a solution" : "without a solution");
        FreeSolutionDesign();
        if (solution) {
            CreateSolutionDesign();
            TKClass_SolutionResources* resources = SolutionDesign()->Resources();
            resources->SetRightsNotice(Q("Rights"));
            resources->SetEdition(Q("Edition 2"));
            resources->SetSolutionMakers(Q("Acme Ltd"));
            resources->SetWebSite(Q("https://acme.example"));
        }
        InstallKolvexFoundationAnalysis(solution ? &analysis : nullptr);
        analysis.Version = Q("3.1");
        TSplashForm* form = TKolvexSubForm::Create<TSplashForm>(nullptr);
        // The splash role first.
        EXPECT_EQ(form->LBLoading->text(), Q("is loading..."));
        EXPECT_EQ(form->lbl_Kolvex->text(), Q("Kolvex 8.0"));
        EXPECT_EQ(form->lbl_Authors->text(), Q("The Kolvex Team:"));
        EXPECT_EQ(form->lbl_Authors2->text(), Q("Special thanks to:"));
        EXPECT_EQ(form->size(), QSize(800, 480));
        EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(form->BtOK->isHidden());
        EXPECT_TRUE(form->LBBuild->isHidden());
        EXPECT_EQ(!form->PNSolutionCP->isHidden(), solution);
        if (solution) {
            EXPECT_EQ(form->LBSolutionAdd->text(), Q("Rights"));
            EXPECT_EQ(form->LBSolutionEd->text(), Q("Edition 2"));
            EXPECT_EQ(form->LBSolutionAut->text(), Q("Acme Ltd"));
            EXPECT_EQ(form->LBSolutionWebSite->text(), Q("https://acme.example"));
        } else {
            EXPECT_EQ(form->PNSolutionCP->maximumHeight(), 0) << "no empty solution area";
        }
        // The about role.
        form->IsInfo(true);
        // From here on the same form object is checked again, so the widgets must change over from
        // their splash state, not merely be created in the right one.
        EXPECT_TRUE(form->AsInfo());
        EXPECT_FALSE(form->BtOK->isHidden());
        EXPECT_EQ(form->BtOK->text(), Q("OK"));
        EXPECT_TRUE(form->LBLoading->isHidden());
        EXPECT_FALSE(form->JumpI->isHidden());
        EXPECT_FALSE(form->LBBuild->isHidden());
        // The build time is parsed and formatted anew because the window shows another format. It
        // carries no seconds, so 14:07 appears as 2:07:00 PM.
        const QDateTime built = QDateTime::fromString(KolvexBuildTime(), Q("dd.MM.yyyy HH:mm"));
        ASSERT_TRUE(built.isValid());
        // The user's date-time format of the tests' English locale.
        EXPECT_EQ(form->LBBuild->text(),
                  Q("Build number: ") + KolvexBuildId() + Q(" from: ") + built.toString(Q("M/d/yyyy h:mm:ss AP")));
        EXPECT_EQ(!form->lbl_PendraVersion->isHidden(), solution);
        if (solution) {
            EXPECT_EQ(form->lbl_PendraVersion->text(), Q("Pendra configuration file: 3.1"));
        }
        form->Free();
    }
    // An analysis configuration without a version names none.
    analysis.Version.clear();
    // The link is installed this time, which sets this case apart from the first pass, where the
    // label was hidden because there was no link at all.
    InstallKolvexFoundationAnalysis(&analysis);
    TSplashForm* form = TKolvexSubForm::Create<TSplashForm>(nullptr);
    form->IsInfo(true);
    EXPECT_TRUE(form->lbl_PendraVersion->isHidden());
    form->Free();
}

} // namespace
} // namespace Dlg_KolvexInfo7_test
