// The frames of the update list: a major version, a build and a file copy.

#include "config/frames/TKFRM_BuildUpdate.h"
#include "config/frames/TKFRM_Update.h"
#include "config/frames/TKFRM_UpdateAction.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_Updates.h"
#include "core/messages/MessageText.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtTest/QTest>

#include <optional>

namespace TKFRM_Updates_test {
namespace {

// Adds a Ui scope and a recorder of frame reports to the message fixture, both created anew for
// each test.
class UpdateFramesTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // The base fixture is set up first, then the Ui scope, then the recorder; TearDown goes
        // the opposite way.
        Ui.emplace();
        Recorded.emplace();
    }
    void TearDown() override
    {
        Recorded.reset();
        Ui.reset();
        MessagesFixture::TearDown();
    }
    // Valid only between SetUp and TearDown, because it dereferences the optional without a check.
    TRecordedFrameHandler& Handler() { return *Recorded; }
    std::optional<TUiContextScope> Ui;
    std::optional<TRecordedFrameHandler> Recorded;
};

TEST_F(UpdateFramesTest, TheMajorVersionIsStoredAsAWholeNumberAndNamesTheNode)
{
    auto update = TK_Kolvex::CreateRoot<TKClass_Update>();
    update->SetMajorVersion(8);
    TKFRM_Update frame(nullptr);
    AttachFrame(&frame, update.get(), Handler().Handler());
    EXPECT_EQ(frame.VersionEdit()->IntValue(), 8);
    EXPECT_EQ(frame.findChild<TKolvexLabel*>(QStringLiteral("lbl_Version"))->text(), MessageText(9203));
    EXPECT_TRUE(Handler().TakeCodes().isEmpty());

    // Setting the text is enough here: the value reaches the model at once, without a call to
    // FrameIsValid.
    frame.VersionEdit()->SetText(QStringLiteral("9"));
    EXPECT_EQ(update->MajorVersion(), 9);
    // The object is named by its version, which is why the change has to be reported with code
    // 208.
    EXPECT_EQ(update->UserClassName(), QStringLiteral("9"));
    EXPECT_EQ(Handler().TakeCodes(), QList<qintptr>{208});
}

TEST_F(UpdateFramesTest, TheBuildFrameReportsTheBuildNumberOnly)
{
    auto build = TK_Kolvex::CreateRoot<TKClass_BuildUpdate>();
    build->SetVersion(QStringLiteral("8.1"));
    build->SetBuildNr(QStringLiteral("K100"));
    build->SetBuildTime(41681.5);
    TKFRM_BuildUpdate frame(nullptr);
    AttachFrame(&frame, build.get(), Handler().Handler());
    EXPECT_EQ(frame.VersionEdit()->Text(), QStringLiteral("8.1"));
    EXPECT_EQ(frame.BuildNrEdit()->Text(), QStringLiteral("K100"));
    // The formatted text itself is left open; it just must not be empty.
    EXPECT_FALSE(frame.TimeFormatLabel()->text().isEmpty());
    EXPECT_TRUE(Handler().TakeCodes().isEmpty());

    frame.VersionEdit()->SetText(QStringLiteral("8.2"));
    EXPECT_EQ(build->Version(), QStringLiteral("8.2"));
    // The version does not trigger a report. Checking this before the build number is changed
    // makes clear which edit caused the 208 below.
    EXPECT_TRUE(Handler().TakeCodes().isEmpty());
    frame.BuildNrEdit()->SetText(QStringLiteral("K101"));
    EXPECT_EQ(build->BuildNr(), QStringLiteral("K101"));
    EXPECT_EQ(Handler().TakeCodes(), QList<qintptr>{208});

    // The old text serves as reference, so the check needs no knowledge of the time format.
    const QString before = frame.TimeFormatLabel()->text();
    frame.TimeEdit()->SetValue(41682.25);
    EXPECT_DOUBLE_EQ(build->BuildTime(), 41682.25);
    EXPECT_NE(frame.TimeFormatLabel()->text(), before);
    EXPECT_TRUE(Handler().TakeCodes().isEmpty());
}

TEST_F(UpdateFramesTest, TheActionFrameStoresCaptionsFileAndOverwriteMode)
{
    auto action = TK_Kolvex::CreateRoot<TKClass_UpdateAction>();
    action->SetFileName(QStringLiteral("syslib/a.sys"));
    action->SetUpdatemode(TKClass_UpdateAction::ModeOnlyNew);
    TKFRM_UpdateAction frame(nullptr);
    AttachFrame(&frame, action.get(), Handler().Handler());
    ASSERT_EQ(frame.OverwriteList()->count(), 4);
    // The message numbers do not rise in list order: 5657 stands last, at index 3.
    const QStringList modes{MessageText(5656), MessageText(7950), MessageText(5658), MessageText(5657)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frame.OverwriteList()->itemText(i), modes[i]);
    // ModeOnlyNew is shown at index 1, the second entry.
    EXPECT_EQ(frame.OverwriteList()->currentIndex(), 1);
    EXPECT_EQ(frame.FileNameEdit()->Text(), QStringLiteral("syslib/a.sys"));

    // Chosen by text, so the check does not presume the position. Changing the index is enough for
    // the frame to store the mode.
    frame.OverwriteList()->setCurrentIndex(frame.OverwriteList()->findText(MessageText(5657)));
    EXPECT_EQ(action->Updatemode(), TKClass_UpdateAction::ModeNever);
    // The literal pins the number behind ModeNever, so renumbering the constant fails here.
    EXPECT_EQ(action->Updatemode(), 3);
    frame.NameEnglishEdit()->SetText(QStringLiteral("Symbols"));
    EXPECT_EQ(action->NameEnglish(), QStringLiteral("Symbols"));
    // Neither the mode nor the English caption is reported. The codes are taken before the German
    // caption changes, so the 208 below can come from that alone.
    EXPECT_TRUE(Handler().TakeCodes().isEmpty());
    frame.NameGermanEdit()->SetText(QStringLiteral("Symbole"));
    EXPECT_EQ(action->NameGerman(), QStringLiteral("Symbole"));
    // The German caption names the object here, which explains why it is the one to be reported.
    EXPECT_EQ(action->UserClassName(), QStringLiteral("Symbole"));
    EXPECT_EQ(Handler().TakeCodes(), QList<qintptr>{208});
    frame.FileNameEdit()->SetText(QStringLiteral("syslib/b.sys"));
    EXPECT_EQ(action->FileName(), QStringLiteral("syslib/b.sys"));
}

} // namespace
} // namespace TKFRM_Updates_test
