/*
 * Drives the help window with requests, clicks and keys, then reads back the selected topic, the
 * displayed text, the history and the recorded notices. HelpWindowTest builds what the window
 * needs on disk and in memory: an ini file, a few chapters, the manager and the request object
 * that owns the way to the window. Small frame and form classes write what the picture making does
 * with them into LastMode and FormRecord. Both are shared by the whole file, so a test resets them
 * before it relies on them. The picture tests first call the picture functions directly, then name
 * the same classes in a topic and look at the window.
 */
#include "help/frames/TDlg_KolvexHelp.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "help/TK_KolvexHelper.h"
#include "help/frames/KolvexHelpPictures.h"
#include "help/frames/KolvexHelpRequests.h"
#include "help/frames/TK_KolvexHelpViews.h"
#include "tests/help/Help_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexDlgFormClasses.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/UiContext.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace TDlg_KolvexHelp_test {
namespace {

// Editor frames of a given size whose help mode is recorded.
int LastMode = -1;

// Higher than wide, 40 by 80, which makes the help window put the picture panel on the left. The
// mode is recorded before the base class handles it, so LastMode shows that the call arrived.
class TKFRM_HelpTall : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_HelpTall, TK3PropertyFrame)
public:
    explicit TKFRM_HelpTall(QWidget* owner) : TK3PropertyFrame(owner) { FramePanel()->resize(40, 80); }
    void SetHelpCtrlClassMode(quint8 Mode) override
    {
        LastMode = Mode;
        TK3PropertyFrame::SetHelpCtrlClassMode(Mode);
    }
};

// Wider than high, 100 by 30, which sends the picture panel to the top.
class TKFRM_HelpWide : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_HelpWide, TK3PropertyFrame)
public:
    explicit TKFRM_HelpWide(QWidget* owner) : TK3PropertyFrame(owner)
    {
        FramePanel()->resize(100, 30);
        auto* inner = new TKolvexPanel(FramePanel());
        // The picture functions choose a part by this object name. A result of 20 by 10 instead of
        // 100 by 30 shows that the inner panel was taken.
        inner->setObjectName(QStringLiteral("InnerPanel"));
        inner->setGeometry(0, 0, 20, 10);
    }
};


// A command form and a dialog that record what the picture making does with them.
struct TFormRecord {
    // Stays -1 as long as no form has been given a help mode.
    int Mode = -1;
    // Constructions minus destructions of both form classes together; 0 after a picture means that
    // its form is gone.
    int Alive = 0;
    // Set on each show of the command form, so false can also mean that it was never shown.
    bool ShownWithoutNodeOrDatabases = false;
    // Names of the overrides that belong to running a command. Making a picture must leave this
    // list empty.
    QStringList Calls;
};
TFormRecord FormRecord;

// A command form of 120 by 70 whose lowest 20 pixels are the ButtonPanel, so the two possible
// pictures differ in height. The overrides that load, start or execute do no work beyond noting
// their name.
class TMethHelpPicture : public TKolvexMethodForm {
public:
    explicit TMethHelpPicture(QWidget* owner) : TKolvexMethodForm(owner)
    {
        ++FormRecord.Alive;
        resize(120, 70);
        auto* panel = new TKolvexPanel(this);
        panel->setObjectName(QStringLiteral("ButtonPanel"));
        panel->setGeometry(0, 50, 120, 20);
    }
    ~TMethHelpPicture() override { --FormRecord.Alive; }
    void SetHelpCtrlClassMode(quint8 Mode) override { FormRecord.Mode = Mode; }
    // The comma operator records the call and then yields true, so a caller would take the object
    // as loaded and carry on.
    bool LoadObjToMethod() override { return Record("LoadObjToMethod"), true; }
    void InitAfterShow() override { Record("InitAfterShow"); }
    void ExecuteModalOK(bool&) override { Record("ExecuteModalOK"); }
    void AssignStartParams(TKBaseObject*) override { Record("AssignStartParams"); }

protected:
    void showEvent(QShowEvent* event) override
    {
        // Read before the base class handles the event, so it is the state the form had when it
        // came up: no node and neither of the two database pointers set.
        FormRecord.ShownWithoutNodeOrDatabases = !KOMClass() && !KOMDB_Databases && !KOMSY_System;
        TKolvexMethodForm::showEvent(event);
    }

private:
    static void Record(const char* call) { FormRecord.Calls.append(QString::fromLatin1(call)); }
};

// The height depends on the mode: 3 gives 90 by 60, other values give 90 by 140. The picture size
// therefore tells whether the mode was applied before the picture was taken.
class TDlgHelpPicture : public TKolvexDlgForm {
public:
    explicit TDlgHelpPicture(QWidget* owner) : TKolvexDlgForm(owner)
    {
        ++FormRecord.Alive;
        resize(90, 140);
    }
    ~TDlgHelpPicture() override { --FormRecord.Alive; }
    void SetHelpCtrlClassMode(quint8 Mode) override
    {
        FormRecord.Mode = Mode;
        resize(90, Mode == 3 ? 60 : 140);
    }
};

TK3MethodClass HelpPictureMethodClass()
{
    // A class is identified by the address of its info record. Being static, the record gives the
    // same pointer on every call, so registering and unregistering name the same class.
    static const TKolvexMethodClassInfo info{"TMethHelpPicture",
                                             [](QWidget* owner) -> TKolvexMethodForm* { return new TMethHelpPicture(owner); }};
    return &info;
}

TKolvexDlgFormClass HelpPictureDlgClass()
{
    static const TKolvexDlgFormClassInfo info{"TDlgHelpPicture", [](QWidget* owner) -> TKolvexDlgForm* {
                                                  return TKolvexSubForm::Create<TDlgHelpPicture>(owner);
                                              }};
    return &info;
}

// The real topic tree and messages, a local help folder with a few chapters, the help manager
// and the help requests installed as the program's start step installs them; notices and
// questions are recorded.
class HelpWindowTest : public TKolvexUiTest {
protected:
    // The messages come first, then the configuration with its help folder, the chapters, the
    // manager and the requests. TearDown takes them down in the reverse order.
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages(&RegisterStreamClasses);
        ASSERT_TRUE(Dir.isValid());
        QDir().mkpath(Local());
        Configure(true);
        Chapter(56, "The root chapter.");
        Chapter(67, "Projects hold objects.");
        // In a link the text between the marker and > is what the reader sees, and the text
        // between > and # is the target. The first link shows "Create object" and leads to 143;
        // the second shows "nowhere" and has the target abc, which is no topic number. That abc
        // also makes this chapter a hit of the full text search.
        Chapter(69, "Create a project here. Then #KolvexHelpLink: Create object>143# or "
                    "#KolvexHelpLink: nowhere>abc#.");
        Chapter(143, "Create object: abc in the text.");
        Chapter(141, "Objects: abc again.");
        CreateGlobalHelper();
        InstallKolvexHelpRequests();
        FGuard = std::make_unique<TKInteractionGuard>(Interaction);
    }
    void TearDown() override
    {
        // The guard goes first, while the Interaction it was given still exists and before
        // anything else is taken down.
        FGuard.reset();
        UninstallKolvexHelpRequests();
        FreeGlobalHelper();
        FreeProgramConfig();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    // Ends with a slash, since folder and file names are appended to it directly.
    QString Local() const { return Dir.path() + QStringLiteral("/help/"); }
    // The program configuration over a main ini file naming the local help folder, with or
    // without the right to change the system configuration.
    void Configure(bool systemEdit)
    {
        // Frees the old configuration first, so a test can call this again to switch the edit
        // right while the window is open.
        FreeProgramConfig();
        QFile ini(Dir.path() + QStringLiteral("/KOLVEX.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[System]\r\nSysObjChange=" + QByteArray(systemEdit ? "1" : "0") + "\r\n[Help]\r\nLocalRTF=" +
                  Local().toUtf8() + "\r\n");
        // The ini text must be on disk before the configuration is created from that folder.
        ini.close();
        CreateProgramConfig(Dir.path());
    }
    void Chapter(qint32 id, const QByteArray& text)
    {
        QDir().mkpath(Local() + QStringLiteral("ENGLISH"));
        // The id is padded with zeros to ten digits: 143 becomes H0000000143.RTF. Writing an id a
        // second time replaces its text, but a window already showing the topic has to leave it
        // and come back to display the new one.
        QFile file(Local() + QStringLiteral("ENGLISH/H%1.RTF").arg(id, 10, 10, QLatin1Char('0')));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ChapterOf(text));
    }
    // Null until a request has opened the window, so a test checks it before the first use.
    TDlg_KolvexHelp* Window() { return KolvexHelpRequests()->Window(); }
    // The help id of the selected tree node.
    qint32 Shown()
    {
        // Goes by the tree selection and not by the text, and gives -1 if the node has no topic.
        const TK_KolvexHelp* topic = HelpOfNode(Window()->HelpTV->Selected());
        return topic ? topic->HelpClassID : -1;
    }
    // Needs a living manager, as the pointer is followed unchecked.
    TK_KolvexHelpHistory& History() { return *KolvexHelper()->HelpHistory(); }
    // The recorded topics from oldest to newest, for example 67, 69, 143 after visiting them in
    // that order.
    std::vector<qint32> Linear()
    {
        std::vector<qint32> ids;
        for (int i = 0; i < History().LinearCount(); ++i)
            ids.push_back(History().LinearAt(i).HelpID);
        return ids;
    }
    QStringList MenuItems()
    {
        // The menu is filled by its popup handler, so that runs before the actions are read. Each
        // entry becomes object name, topic id and text, as in "Hist0=69=Create project".
        Window()->MenuThemeHistPopup();
        QStringList items;
        for (QAction* action : Window()->MenuThemeHist->actions())
            items.append(action->objectName() + u'=' + QString::number(action->data().toInt()) + u'=' + action->text());
        return items;
    }

    QTemporaryDir Dir;
    TKRecordingInteraction Interaction;

private:
    // Held by pointer because the guard has to begin in SetUp and end in TearDown, not with the
    // fixture object.
    std::unique_ptr<TKInteractionGuard> FGuard;
};

// The window pointer is compared after the requests to show that one window serves them all. Topic
// 56 is the root: the first request for it shows it, while later ones lead back to the topic
// recorded last, such as 69.
TEST_F(HelpWindowTest, RequestsOpenTheWindowOnTheTopicAndReuseIt)
{
    ShowHelpTopic(56);
    TDlg_KolvexHelp* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kolvex Help"));
    EXPECT_EQ(Shown(), 56);
    EXPECT_TRUE(window->LMDRE->toPlainText().contains(QStringLiteral("The root chapter.")));
    // The frame geometry includes the title bar and borders, so the whole window has to fit beside
    // task bars and the like. The streamed numbers are printed on failure.
    EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " " << window->frameGeometry().width()
        << "x" << window->frameGeometry().height() << " in " << QApplication::primaryScreen()->availableGeometry().width()
        << "x" << QApplication::primaryScreen()->availableGeometry().height();
    EXPECT_GE(window->minimumWidth(), 300);
    EXPECT_GE(window->minimumHeight(), 300);
    for (QWidget* button : {static_cast<QWidget*>(window->TB_Prev), static_cast<QWidget*>(window->TB_Next),
                            static_cast<QWidget*>(window->BTThemeHist), static_cast<QWidget*>(window->TB_Print),
                            static_cast<QWidget*>(window->TB_Update), static_cast<QWidget*>(window->TB_Close)})
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();

    ShowHelpTopic(69);
    EXPECT_EQ(Window(), window);
    EXPECT_EQ(Shown(), 69);
    EXPECT_TRUE(window->LMDRE->toPlainText().startsWith(QStringLiteral("Create a project here.")));
    // The title search keeps its text through the next request; 56 shows the last topic.
    QTest::keyClicks(window->EDSearchIndex, QStringLiteral("proj"));
    ASSERT_GT(window->LVIndex->Count(), 0);
    ShowHelpTopic(56);
    EXPECT_EQ(Window(), window);
    EXPECT_EQ(Shown(), 69);
    EXPECT_EQ(window->EDSearchIndex->text(), QStringLiteral("proj"));
    // Each entry still matches "proj", so the request left the filtered list alone as well as the
    // text.
    for (int i = 0; i < window->LVIndex->Count(); ++i)
        EXPECT_TRUE(window->LVIndex->Item(i)->Caption().contains(QStringLiteral("proj"), Qt::CaseInsensitive));

    // Back to 67 is not recorded: the next request still shows 69.
    ShowHelpTopic(67);
    ShowHelpTopic(69);
    // The history ends in 67, 69. Back selects 67 but leaves 69 as the last entry, which is why
    // the request for 56 then gives 69.
    QTest::mouseClick(window->TB_Prev, Qt::LeftButton);
    EXPECT_EQ(Shown(), 67);
    ShowHelpTopic(56);
    EXPECT_EQ(Shown(), 69);
    // An id that names no topic shows the root; a hidden topic selects nothing.
    ShowHelpTopic(99999);
    EXPECT_EQ(Shown(), 56);
    ShowHelpTopic(5928);
    EXPECT_EQ(window->LMDRE->toPlainText(), QString());
    // Neither the unknown id nor the hidden topic is reported to the user.
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

// The toggle, Escape, the close button and close() all just hide the window. The same object stays
// behind the requests, and with it the topic: 67 is still selected after hiding and showing.
TEST_F(HelpWindowTest, ToggleAndEscapeHideWithoutFreeing)
{
    ToggleHelpWindow();
    TDlg_KolvexHelp* window = Window();
    ASSERT_NE(window, nullptr);
    ShowHelpTopic(67);
    ToggleHelpWindow();
    EXPECT_FALSE(window->isVisible());
    ToggleHelpWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Shown(), 67);
    QTest::keyClick(window->HelpTV, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Window(), window);
    ShowHelpTopic(56);
    window->TB_Close->click();
    EXPECT_FALSE(window->isVisible());
    // Closing a window that is already hidden must not free it either.
    window->close();
    EXPECT_EQ(Window(), window);
}

// F1 in a form opens the help, Alt+F1 goes through the main window to the toggle; F1 in the
// help window itself rebuilds it in place from inside its own key handling.
TEST_F(HelpWindowTest, F1AndAltF1FromAForm)
{
    MainWindow();
    TKolvexDlgForm* form = TKolvexSubForm::Create<TKolvexDlgForm>();
    form->show();
    QTest::keyClick(form, Qt::Key_F1);
    TDlg_KolvexHelp* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // No topic has been shown yet, so F1 opens the root.
    EXPECT_EQ(Shown(), 56);
    window->TryGoToHelpID(67, true);
    // Had the window been replaced here, the key handler would return into a freed object. The
    // same pointer and the same topic afterwards show that it was kept.
    QTest::keyClick(window->HelpTV, Qt::Key_F1);
    EXPECT_EQ(Window(), window);
    EXPECT_EQ(Shown(), 67);
    QTest::keyClick(form, Qt::Key_F1, Qt::AltModifier);
    // The toggle is checked after the pending events have run, since the key goes through the main
    // window first.
    ProcessEvents();
    EXPECT_FALSE(window->isVisible());
    QTest::keyClick(form, Qt::Key_F1, Qt::AltModifier);
    ProcessEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Shown(), 67);
    form->Free();
    ProcessEvents();
}

// Two refusals that differ: without a manager a request is silently dropped, while with a manager
// but no help folder the user gets one information notice. Neither creates a window.
TEST_F(HelpWindowTest, NothingWithoutTheManagerAndANoticeWithoutTheHelpFolder)
{
    FreeGlobalHelper();
    ShowHelpTopic(69);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Interaction.Notices.isEmpty());
    CreateGlobalHelper();
    // Cleared in the live configuration, after the manager was created, so the folder has to be
    // looked at when the request comes.
    ProgramConfig()->LocalRTFFolder.clear();
    ShowHelpTopic(69);
    EXPECT_EQ(Window(), nullptr);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Caption, QStringLiteral("Help"));
    EXPECT_EQ(Interaction.Notices[0].DlgType, mtInformation);
    // One notice holds three messages separated by blank lines.
    EXPECT_EQ(Interaction.Notices[0].Msg,
              GetResMessage(3003) + QStringLiteral("\r\n\r\n") + GetResMessage(3658) + QStringLiteral("\r\n\r\n") +
                  GetResMessage(3659));
}

TEST_F(HelpWindowTest, BackForwardHintsAndTheHistoryMenu)
{
    ShowHelpTopic(67);
    TDlg_KolvexHelp* window = Window();
    // With a single topic recorded there is nowhere to go, so the button is off and both hints
    // lack a title. After 67, 69 and 143 the Back hint names 69, "Create project".
    EXPECT_FALSE(window->TB_Prev->isEnabled());
    EXPECT_EQ(window->TB_Prev->toolTip(), QStringLiteral("Previous them"));
    EXPECT_EQ(window->TB_Next->toolTip(), QStringLiteral("Next theme"));
    EXPECT_FALSE(window->BTThemeHist->isEnabled());
    window->TryGoToHelpID(69, true);
    window->TryGoToHelpID(143, true);
    EXPECT_TRUE(window->TB_Prev->isEnabled());
    EXPECT_EQ(window->TB_Prev->toolTip(), QStringLiteral("Previous them: Create project"));
    EXPECT_TRUE(window->BTThemeHist->isEnabled());
    // The newest entry comes first, and the topic recorded last is left out: with 67, 69, 143 the
    // menu offers 69 and 67. It depends on the record and not on the selection, so going back to
    // 69 does not change it.
    EXPECT_EQ(MenuItems(), (QStringList{QStringLiteral("Hist0=69=Create project"), QStringLiteral("Hist1=67=Projects")}));

    // Back and Forward add no menu entry.
    QTest::mouseClick(window->TB_Prev, Qt::LeftButton);
    EXPECT_EQ(Shown(), 69);
    EXPECT_EQ(window->TB_Next->toolTip(), QStringLiteral("Next theme: Create object"));
    QTest::mouseClick(window->TB_Prev, Qt::LeftButton);
    EXPECT_EQ(Shown(), 67);
    EXPECT_FALSE(window->TB_Prev->isEnabled());
    QTest::mouseClick(window->TB_Next, Qt::LeftButton);
    EXPECT_EQ(Shown(), 69);
    EXPECT_EQ(Linear(), (std::vector<qint32>{67, 69, 143}));
    EXPECT_EQ(MenuItems(), (QStringList{QStringLiteral("Hist0=69=Create project"), QStringLiteral("Hist1=67=Projects")}));

    // A menu item goes to its topic unrecorded; a click in the index list records.
    window->MenuThemeHistPopup();
    // Position 1 is the entry Hist1, which carries 67.
    window->MenuThemeHist->actions().at(1)->trigger();
    EXPECT_EQ(Shown(), 67);
    EXPECT_EQ(Linear(), (std::vector<qint32>{67, 69, 143}));
    window->EDSearchIndex->setText(QStringLiteral("Objects"));
    TKolvexListItem* objects = window->LVIndex->FindItemByCaption(QStringLiteral("Objects"), false);
    ASSERT_NE(objects, nullptr);
    const QRect rect = window->LVIndex->visualItemRect(objects);
    // Clicked by position in the viewport, because that is the widget of an item view that
    // receives the mouse.
    QTest::mouseClick(window->LVIndex->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(Shown(), 141);
    // Topic 67 was selected before the click, yet 141 is added after 143. Recording appends at the
    // end and does not cut off what lies after the current position. The menu then starts with
    // 143, as 141 is now the last entry.
    EXPECT_EQ(Linear(), (std::vector<qint32>{67, 69, 143, 141}));
    EXPECT_EQ(MenuItems().value(0), QStringLiteral("Hist0=143=Create object"));
}

// Clicks the link of that text in the chapter as a user does.
void ClickLink(TDlg_KolvexHelp& window, const QString& text)
{
    QTextBrowser* browser = window.LMDRE;
    // Takes the first place where the text occurs, so the link text must not appear earlier in the
    // chapter.
    const int at = int(browser->toPlainText().indexOf(text));
    ASSERT_GE(at, 0) << text.toStdString();
    QTextCursor cursor(browser->document());
    // One character into the link, so the click lands inside it and not on its edge.
    cursor.setPosition(at + 1);
    browser->setTextCursor(cursor);
    const QPoint point = browser->cursorRect(cursor).center();
    // A text browser gets its mouse events through the viewport, and the cursor rectangle is in
    // viewport coordinates too.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
}

TEST_F(HelpWindowTest, HelpLinksLeadToTheirTopicAndABadLinkSaysSo)
{
    ShowHelpTopic(69);
    TDlg_KolvexHelp& window = *Window();
    // The markers and targets are gone from the displayed text; just the link texts remain.
    EXPECT_EQ(window.LMDRE->toPlainText(), QStringLiteral("Create a project here. Then Create object or nowhere."));
    ClickLink(window, QStringLiteral("Create object"));
    // The click reaches the window through a queued call.
    EXPECT_EQ(Shown(), 69);
    // Delivers the queued call. Without it the selection would still be 69, as just checked.
    ProcessEvents();
    EXPECT_EQ(Shown(), 143);
    EXPECT_EQ(Linear(), (std::vector<qint32>{69, 143}));
    EXPECT_TRUE(window.LMDRE->toPlainText().startsWith(QStringLiteral("Create object: abc")));

    window.TryGoToHelpID(69, true);
    ClickLink(window, QStringLiteral("nowhere"));
    ProcessEvents();
    EXPECT_EQ(Shown(), 69);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    // The notice quotes the target and not the link text, and the topic stays where it was.
    EXPECT_EQ(Interaction.Notices[0].Msg, QStringLiteral("Bad link: abc"));
}

TEST_F(HelpWindowTest, TheFullTextSearchFindsStopsAndSaysWhenThereIsNothing)
{
    ShowHelpTopic(56);
    TDlg_KolvexHelp& window = *Window();
    window.PageControl->setCurrentWidget(window.PageSearchRTF);
    // The button is usable once there is something to search for.
    EXPECT_FALSE(window.BTSearchRTFStart->isEnabled());
    QTest::keyClicks(window.EdSearchRTF, QStringLiteral("zzz"));
    EXPECT_TRUE(window.BTSearchRTFStart->isEnabled());
    QTest::mouseClick(window.BTSearchRTFStart, Qt::LeftButton);
    // With no hit the message takes the place of the chapter, and the button is back to Start.
    EXPECT_EQ(window.LMDRE->toPlainText(), QStringLiteral("\nNo results for the item 'zzz' could be found."));
    EXPECT_EQ(window.LVRTF->Count(), 0);
    EXPECT_EQ(window.BTSearchRTFStart->text(), QStringLiteral("Start"));

    window.EdSearchRTF->setText(QStringLiteral("abc"));
    QTest::mouseClick(window.BTSearchRTFStart, Qt::LeftButton);
    // The chapters are searched as they are stored: the marker of a help link counts too.
    ASSERT_EQ(window.LVRTF->Count(), 3);
    // The list is ordered by title and not by when a topic was found: 69 is found first, as the
    // stopped search below shows, yet 143 stands at the top.
    EXPECT_EQ(window.LVRTF->Item(0)->Caption(), QStringLiteral("Create object"));
    EXPECT_EQ(window.LVRTF->Item(1)->Caption(), QStringLiteral("Create project"));
    EXPECT_EQ(window.LVRTF->Item(2)->Caption(), QStringLiteral("Objects"));
    // The first result is shown with its hits marked, and recorded.
    EXPECT_EQ(Shown(), 143);
    EXPECT_EQ(Linear().back(), 143);
    const int hit = int(window.LMDRE->toPlainText().indexOf(QStringLiteral("abc")));
    QTextCursor cursor(window.LMDRE->document());
    // A cursor reports the format of the character before it, so it has to stand one behind the
    // start of the hit to read the colour of its first letter.
    cursor.setPosition(hit + 1);
    EXPECT_EQ(cursor.charFormat().background().color(), QColor(Qt::yellow));
    // The progress bar is back at its start once the search has ended.
    EXPECT_EQ(window.FullTextProg->value(), 0);

    // Stop pressed while the search runs, as soon as it found a topic, ends it after that
    // topic with what was found; a help request meanwhile waits for the end of the search.
    bool pressed = false;
    const QMetaObject::Connection connection =
        QObject::connect(window.LVRTF->model(), &QAbstractItemModel::rowsInserted, [&] {
            if (pressed)
                return;
            // Set before the clicks, so a further row would neither repeat the request nor press
            // the button a second time.
            pressed = true;
            EXPECT_EQ(window.BTSearchRTFStart->text(), QStringLiteral("Stop"));
            ShowHelpTopic(67);
            QTest::mouseClick(window.BTSearchRTFStart, Qt::LeftButton);
        });
    window.EdSearchRTF->setText(QStringLiteral("abc"));
    QTest::mouseClick(window.BTSearchRTFStart, Qt::LeftButton);
    // The lambda refers to local variables of this test, while the window lives on until TearDown.
    // Left connected, a later row would reach variables that no longer exist.
    QObject::disconnect(connection);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(window.FullTextCancelled());
    // Projects (67, with 69) come before Objects (141, with 143) in the tree.
    ASSERT_EQ(window.LVRTF->Count(), 1);
    EXPECT_EQ(window.LVRTF->Item(0)->Caption(), QStringLiteral("Create project"));
    EXPECT_FALSE(window.InFullTextSearch);
    // The request for 67 made during the search is carried out here, which replaces the result the
    // search had shown.
    ProcessEvents();
    EXPECT_EQ(Shown(), 67);
    // The Stop of the help is its own: the program-wide cancel flag stays as it was.
    EXPECT_FALSE(KolvexInteraction().ActionCancelled());
}

// FormatToPrint rewrites the text in the window itself, so the plain chapter is kept first to
// compare with. PrintTopic is called while the formatted text is still in place and must end with
// the chapter as it was.
TEST_F(HelpWindowTest, PrintingFormatsTheChapterWithMarginsInMillimetres)
{
    ShowHelpTopic(69);
    TDlg_KolvexHelp& window = *Window();
    const QString chapter = window.LMDRE->toPlainText();
    window.FormatToPrint(true, true);
    const QString formatted = window.LMDRE->toPlainText();
    // Two headings are accepted: the title with its parent topic in brackets, or the title alone.
    EXPECT_TRUE(formatted.startsWith(QStringLiteral("Kolvex - Help\nCreate project (Projects)\n\n\n") + chapter) ||
                formatted.startsWith(QStringLiteral("Kolvex - Help\nCreate project\n\n\n") + chapter))
        << formatted.toStdString();
    EXPECT_TRUE(formatted.endsWith(QStringLiteral("\n\n\n\n") + KolvexHelpMakerWebAddress()));
    QTextBlock first = window.LMDRE->document()->begin();
    // Masked because the alignment may also carry vertical flags, which would spoil the
    // comparison.
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat caption = first.begin().fragment().charFormat();
    EXPECT_EQ(caption.fontFamilies().toStringList(), QStringList{QStringLiteral("Verdana")});
    EXPECT_EQ(caption.fontPointSize(), 9.0);
    EXPECT_EQ(caption.foreground().color(), QColor(101, 132, 224));

    // Taken before printing, to show that formatting and showing the topic again add no history
    // entry.
    const std::vector<qint32> before = Linear();
    QTemporaryDir out;
    QPrinter printer(QPrinter::HighResolution);
    // Writing a PDF file makes the test independent of an installed printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.path() + QStringLiteral("/help.pdf"));
    ASSERT_TRUE(window.PrintTopic(printer));
    // Asked for in millimetres whatever unit the layout holds, hence the small tolerance for
    // rounding.
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(margins.left(), 25.0, 0.01);
    EXPECT_NEAR(margins.top(), 25.0, 0.01);
    EXPECT_NEAR(margins.right(), 20.0, 0.01);
    EXPECT_NEAR(margins.bottom(), 20.0, 0.01);
    EXPECT_GT(QFileInfo(out.path() + QStringLiteral("/help.pdf")).size(), 0);
    // Shown again as it was, unrecorded.
    EXPECT_EQ(window.LMDRE->toPlainText(), chapter);
    EXPECT_TRUE(window.LMDRE->isVisible());
    EXPECT_EQ(Linear(), before);
}

TEST_F(HelpWindowTest, TheUpdateButtonNeedsTheSystemEditRight)
{
    ShowHelpTopic(69);
    TDlg_KolvexHelp& window = *Window();
    // The right is taken away while the window is already open, so it has to be read at the click
    // and not when the window was made.
    Configure(false);
    ASSERT_FALSE(ProgramConfig()->ConfigSystem()->SystemEdit());
    QTest::mouseClick(window.TB_Update, Qt::LeftButton);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Caption, QStringLiteral("Online update"));
    EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessage(2423) + QStringLiteral("\r\n\r\n") + GetResMessage(2443));
    // The refusal comes before the question: without the right the user is not asked at all.
    EXPECT_TRUE(Interaction.Questions.isEmpty());

    // With the right the user is asked first; No leaves everything as it was.
    Configure(true);
    // Queued before the click, because the question is put and answered while the click is being
    // handled.
    Interaction.QueueAnswer(mrNo);
    QTest::mouseClick(window.TB_Update, Qt::LeftButton);
    ASSERT_EQ(Interaction.Questions.size(), 1);
    EXPECT_EQ(Interaction.Questions[0].Caption, QStringLiteral("Online update"));
    EXPECT_EQ(Interaction.Questions[0].Msg, GetResMessage(2420));
    // Yes is the default button, so the No has to come from the queued answer.
    EXPECT_EQ(Interaction.Questions[0].DefaultButton, mbYes);
    EXPECT_EQ(Shown(), 69);
}

// The page number is turned into a file name. With no such file the call returns false and gives
// one error notice, which names the path and ends with message 3003. No help window has to be open
// for this.
TEST_F(HelpWindowTest, TheSoilMappingGuideNamesAMissingPage)
{
    EXPECT_FALSE(KolvexHelpRequests()->ShowSoilMappingGuidePage(1));
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Caption, QStringLiteral("Help"));
    EXPECT_EQ(Interaction.Notices[0].DlgType, mtError);
    EXPECT_TRUE(Interaction.Notices[0].Msg.contains(QStringLiteral("HELP/KABODEN/KA_Boden_Horizonte.htm")))
        << Interaction.Notices[0].Msg.toStdString();
    EXPECT_TRUE(Interaction.Notices[0].Msg.endsWith(GetResMessage(3003)));
}

} // namespace
} // namespace TDlg_KolvexHelp_test

namespace TDlg_KolvexHelp_test {
namespace {

QList<QWidget*> VisibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A widget with this attribute counts as visible for Qt although nothing appears on the
        // screen. Leaving it out keeps the list to the windows a user could see.
        if (widget->isVisible() && !widget->testAttribute(Qt::WA_DontShowOnScreen))
            windows.append(widget);
    }
    return windows;
}

TEST_F(HelpWindowTest, PicturesOfDocumentedFramesAndWhereThePanelGoes)
{
    // Registered by name, because a topic holds the class of its picture as text.
    RegisterFrameClassName(FrameClassOf<TKFRM_HelpTall>());
    RegisterFrameClassName(FrameClassOf<TKFRM_HelpWide>());
    const QList<QWidget*> before = VisibleWindows();
    LastMode = -1;
    const QImage tall = GetFrameBitMap(FrameClassOf<TKFRM_HelpTall>(), 2, QString());
    EXPECT_EQ(tall.size(), QSize(40, 80));
    EXPECT_EQ(LastMode, 2);
    EXPECT_EQ(GetFrameBitMap(FrameClassOf<TKFRM_HelpWide>(), 0, QString()).size(), QSize(100, 30));
    EXPECT_EQ(GetFrameBitMap(FrameClassOf<TKFRM_HelpWide>(), 0, QStringLiteral("InnerPanel")).size(), QSize(20, 10));
    // A frame without the named panel gives a null image, unlike a form, which then gives the
    // whole of itself.
    EXPECT_TRUE(GetFrameBitMap(FrameClassOf<TKFRM_HelpWide>(), 0, QStringLiteral("Missing")).isNull());
    EXPECT_TRUE(GetFrameBitMap(nullptr, 0, QString()).isNull());
    // The picture making leaves no window on the screen.
    EXPECT_EQ(VisibleWindows(), before);

    // A topic of a tall frame gets the panel on the left, a wide one on top; the picture sits in
    // a frame of the highlight colour.
    TK_KolvexHelp* topic = KolvexHelper()->HelpRoot()->FindHelpClassByID(143);
    topic->HelpCtrlClass = QStringLiteral("TKFRM_HelpTall");
    ShowHelpTopic(143);
    TDlg_KolvexHelp& window = *Window();
    EXPECT_TRUE(window.HasFormImage);
    EXPECT_TRUE(window.CtlClassPanel->isVisible());
    // The panel is 16 pixels wider than the picture. The picture's own frame takes 8 of them.
    EXPECT_EQ(window.CtlClassPanel->width(), 40 + 16);
    EXPECT_EQ(window.CtlClassPanel->geometry().left(), 0);
    EXPECT_LT(window.CtlClassPanel->geometry().right(), window.REPanel->geometry().left());
    const QImage framed = window.FramedImage();
    // The frame is 4 pixels wide on each side: 40 by 80 becomes 48 by 88. Pixel (1, 1) therefore
    // lies in the coloured border, and pixel (10, 10) is pixel (6, 6) of the picture itself.
    EXPECT_EQ(framed.size(), QSize(48, 88));
    EXPECT_EQ(framed.pixelColor(1, 1), window.palette().color(QPalette::Highlight));
    EXPECT_EQ(framed.pixelColor(10, 10), tall.pixelColor(6, 6));

    topic->HelpCtrlClass = QStringLiteral("TKFRM_HelpWide");
    // The class name was changed in the topic without the window being told. Leaving for 141 and
    // coming back makes it show 143 anew, with the new picture.
    window.TryGoToHelpID(141, true);
    window.TryGoToHelpID(143, true);
    EXPECT_EQ(window.CtlClassPanel->height(), 30 + 16);
    EXPECT_LT(window.CtlClassPanel->geometry().bottom(), window.REPanel->geometry().top());

    // Printing puts the picture only into a chapter of more than three lines.
    const auto images = [&window] {
        int count = 0;
        for (QTextBlock block = window.LMDRE->document()->begin(); block.isValid(); block = block.next()) {
            // An image in a text document is a fragment with an image format, so the fragments of
            // every block are counted; the bool adds 0 or 1.
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
                count += it.fragment().charFormat().isImageFormat();
        }
        return count;
    };
    window.FormatToPrint(false, false);
    // The chapter of 143 is a single line at this point, so it is formatted without its picture.
    EXPECT_EQ(images(), 0);
    Chapter(143, "One\\par Two\\par Three\\par Four");
    window.TryGoToHelpID(141, true);
    window.TryGoToHelpID(143, true);
    ASSERT_EQ(window.LMDRE->document()->blockCount(), 4);
    window.FormatToPrint(false, false);
    EXPECT_EQ(images(), 1);
    // The four blocks become six, and block 3, the one after "Three", holds nothing but the
    // picture. Blocks are numbered from 0.
    EXPECT_EQ(window.LMDRE->document()->blockCount(), 6);
    EXPECT_EQ(window.LMDRE->document()->findBlockByNumber(3).text(), QString(QChar::ObjectReplacementCharacter));

    // A class this run does not know gives none.
    topic->HelpCtrlClass = QStringLiteral("TKFRM_NotRegistered");
    window.TryGoToHelpID(141, true);
    window.TryGoToHelpID(143, true);
    EXPECT_FALSE(window.HasFormImage);
    EXPECT_FALSE(window.CtlClassPanel->isVisible());
    // The frame index outlives the test, so the two names registered above are cleared from it.
    ResetFrameNameIndex();
}


TEST_F(HelpWindowTest, PicturesOfCommandFormsAndDialogsWithoutStartingAnything)
{
    // The command form is bound on the main window's method handler as the start-up binds the
    // commands; the dialog is in the name index of dialogs.
    TKolvexMainWindowStub& main = *MainWindow();
    // Binds the form to command 250. A topic naming the class can then be resolved through the
    // method handler, with no entry in the name index of forms.
    main.MethodHandler().RegisterMethod(TMethodIdent(250), {HelpPictureMethodClass(), CWS_NoModal, MPS_None});
    RegisterDlgFormClassName(HelpPictureDlgClass());
    ProcessEvents();
    // Pending events are run and the recorded commands dropped before the state is noted, so a
    // command found at the end can come only from the picture making.
    main.ClearCommands();
    const QList<QWidget*> before = VisibleWindows();
    const int running = main.Methods().ActiveMethodCount();

    // The record is shared with other tests and starts afresh here.
    FormRecord = {};
    const QImage form = GetFormBitMap(HelpPictureMethodClass(), 4, QString());
    EXPECT_EQ(form.size(), QSize(120, 70));
    EXPECT_EQ(FormRecord.Mode, 4);
    EXPECT_TRUE(FormRecord.ShownWithoutNodeOrDatabases);
    EXPECT_EQ(GetFormBitMap(HelpPictureMethodClass(), 0, QStringLiteral("ButtonPanel")).size(), QSize(120, 20));
    // A form without the named panel gives the whole form.
    EXPECT_EQ(GetFormBitMap(HelpPictureMethodClass(), 0, QStringLiteral("Missing")).size(), QSize(120, 70));
    EXPECT_EQ(GetFormBitMap(HelpPictureDlgClass(), 0, QString()).size(), QSize(90, 140));
    EXPECT_EQ(GetFormBitMap(HelpPictureDlgClass(), 3, QString()).size(), QSize(90, 60));
    // The function exists for both kinds of class, so a bare nullptr would be ambiguous; the cast
    // selects the overload.
    EXPECT_TRUE(GetFormBitMap(static_cast<TK3MethodClass>(nullptr), 0, QString()).isNull());
    EXPECT_TRUE(GetFormBitMap(static_cast<TKolvexDlgFormClass>(nullptr), 0, QString()).isNull());
    // Checked before any events are processed: the forms are destroyed within the picture calls
    // and not by a delayed deletion.
    EXPECT_EQ(FormRecord.Alive, 0);

    // The topics of both show their picture in the help window.
    TK_KolvexHelp* topic = KolvexHelper()->HelpRoot()->FindHelpClassByID(143);
    topic->HelpCtrlClass = QStringLiteral("TMethHelpPicture");
    topic->HelpCtrlClassMode = 2;
    ShowHelpTopic(143);
    TDlg_KolvexHelp& window = *Window();
    EXPECT_TRUE(window.HasFormImage);
    EXPECT_TRUE(window.CtlClassPanel->isVisible());
    // The 4 pixel frame again adds 8 to both sides of the picture.
    EXPECT_EQ(window.FramedImage().size(), QSize(120 + 8, 70 + 8));
    EXPECT_EQ(FormRecord.Mode, 2);
    topic->HelpCtrlClass = QStringLiteral("TDlgHelpPicture");
    topic->HelpCtrlClassMode = 3;
    window.TryGoToHelpID(141, true);
    window.TryGoToHelpID(143, true);
    EXPECT_TRUE(window.HasFormImage);
    // The height of 60 shows that the mode 3 of the topic reached the dialog; otherwise it would
    // be 140.
    EXPECT_EQ(window.FramedImage().size(), QSize(90 + 8, 60 + 8));

    // Nothing of the command ran: no node, no start parameters, no execution, no command to the
    // main window, no running method, no window on the screen but the help, every form freed.
    ProcessEvents();
    EXPECT_TRUE(FormRecord.Calls.isEmpty()) << FormRecord.Calls.join(u',').toStdString();
    EXPECT_TRUE(main.Commands().isEmpty()) << main.Commands().size();
    EXPECT_EQ(main.Methods().ActiveMethodCount(), running);
    EXPECT_EQ(FormRecord.Alive, 0);
    QList<QWidget*> visible = VisibleWindows();
    // The help window is open by now and was not in the earlier list, so it is taken out before
    // comparing.
    visible.removeAll(&window);
    EXPECT_EQ(visible, before);

    // A dialog taken out of the index and an unbound command form give none.
    UnregisterDlgFormClassName(HelpPictureDlgClass());
    window.TryGoToHelpID(141, true);
    window.TryGoToHelpID(143, true);
    EXPECT_FALSE(window.HasFormImage);
    // Ends the binding made above. The class is not in the name index of forms either, so the
    // topic finds no picture.
    main.MethodHandler().UnRegisterMethodClasses();
    topic->HelpCtrlClass = QStringLiteral("TMethHelpPicture");
    window.TryGoToHelpID(141, true);
    window.TryGoToHelpID(143, true);
    EXPECT_FALSE(window.HasFormImage);
    // A command form that no command binds is found in the name index of forms.
    RegisterMethodFormClassName(HelpPictureMethodClass());
    window.TryGoToHelpID(141, true);
    window.TryGoToHelpID(143, true);
    EXPECT_TRUE(window.HasFormImage);
    // Taken out of the index again, since the registration would otherwise last beyond this test.
    UnregisterMethodFormClassName(HelpPictureMethodClass());
    EXPECT_EQ(FormRecord.Alive, 0);
    topic->HelpCtrlClass.clear();
    topic->HelpCtrlClassMode = 0;
}

} // namespace
} // namespace TDlg_KolvexHelp_test
