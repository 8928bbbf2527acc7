// The link-type dialog of a finished cross section, registered at start and driven as a user
// would: its texts, the disabled static choice, Enter and Escape.
#include "graphics/sections/frames/TDlg_CrossSection_ObjectLinkType.h"

#include "config/KolvexStartupSteps.h"
#include "core/messages/MessageText.h"
#include "graphics/sections/TK_SectionLink.h"
#include "graphics/sections/frames/GraphicsSectionsFrames.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace TDlg_CrossSection_ObjectLinkType_test {
namespace {

using namespace Qt::StringLiterals;

// Brings the dialog up the way the program does, through the startup steps, so the tests reach it
// by its id and never construct it. Steps is a member, so each test gets its own registration.
// TearDown undoes SetUp in reverse: the steps stop while the base fixture is still set up.
class LinkTypeDialogTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // Registering only adds the steps to the list; Start then runs them up to the user
        // interface stage, so this order matters.
        RegisterGraphicsSectionsFramesStartupSteps(Steps);
        Steps.Start(kstp_UserInterface);
    }
    void TearDown() override
    {
        Steps.Stop();
        MessagesFixture::TearDown();
    }
    TKStartupSteps Steps;
};

// Builds the expected label text: the messages of an inner list are joined by a space, the inner
// lists by an empty line. {{2183, 2186}, {2192, 2193, 2194}} gives two paragraphs, the first of
// two messages and the second of three.
QString Joined(std::initializer_list<std::initializer_list<quint16>> Paragraphs)
{
    QStringList texts;
    for (const auto& paragraph : Paragraphs) {
        QStringList parts;
        for (quint16 id : paragraph)
            parts << MessageText(id);
        texts << parts.join(u' ');
    }
    return texts.join(u"\n\n"_s);
}

TEST_F(LinkTypeDialogTest, ARequiredLinkIsPreselectedWithTheStaticChoiceDisabled)
{
    ASSERT_TRUE(HasKolvexDialog(kdlg_SectionObjectLinkType)) << "registered at start";
    TModalDialogDriver driver;
    // Queued before the dialog is shown, because ShowKolvexDialog returns only once the dialog has
    // closed; the checks have to run while it is open.
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDlg_CrossSection_ObjectLinkType*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Title, MessageText(2253));
        EXPECT_EQ(dialog->RBEmb->text(), MessageText(2154));
        EXPECT_EQ(dialog->RBLink->text(), MessageText(2172));
        EXPECT_EQ(dialog->LBEmb->text(), Joined({{2179, 2184}, {2180, 2181}, {2182}}));
        EXPECT_EQ(dialog->LBLink->text(), Joined({{2183, 2186}, {2192, 2193, 2194}}));
        EXPECT_EQ(record.Buttons, (QStringList{MessageText(1651), MessageText(1652)}));
        EXPECT_EQ(record.DefaultButton, MessageText(1651));
        EXPECT_TRUE(dialog->RBLink->isChecked());
        EXPECT_FALSE(dialog->RBEmb->isEnabled());
        if (const QScreen* screen = dialog->screen())
            EXPECT_TRUE(screen->availableGeometry().contains(record.Geometry))
                << "inside the screen";
        // Ends the modal call below, which then returns mrOk.
        dialog->ButtonOK->click();
    });
    // With (true, false) the dialog opens on RBLink and RBEmb is disabled; the next test passes
    // (false, true) and finds RBEmb checked and enabled.
    TKSectionObjectLinkTypeArguments arguments(true, false);
    EXPECT_EQ(ShowKolvexDialog(kdlg_SectionObjectLinkType, arguments), mrOk);
    EXPECT_TRUE(arguments.Dynamic);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(LinkTypeDialogTest, EnterConfirmsTheChoiceAndEscapeCancels)
{
    {
        // The static choice, switched to the link and confirmed with Enter.
        TModalDialogDriver driver;
        driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TDlg_CrossSection_ObjectLinkType*>(widget);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->RBEmb->isChecked());
            EXPECT_TRUE(dialog->RBEmb->isEnabled());
            dialog->RBLink->setChecked(true);
            // The key goes to the dialog itself, not to a button, so Return has to reach OK as the
            // default button.
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        TKSectionObjectLinkTypeArguments arguments(false, true);
        EXPECT_EQ(ShowKolvexDialog(kdlg_SectionObjectLinkType, arguments), mrOk);
        EXPECT_TRUE(arguments.Dynamic);
    }
    {
        TModalDialogDriver driver;
        driver.ExpectKey(Qt::Key_Escape);
        TKSectionObjectLinkTypeArguments arguments(false, true);
        EXPECT_EQ(ShowKolvexDialog(kdlg_SectionObjectLinkType, arguments), mrCancel);
        // Dynamic went in as false and must come back unchanged from a cancelled dialog.
        EXPECT_FALSE(arguments.Dynamic);
    }
    Steps.Stop();
    EXPECT_FALSE(HasKolvexDialog(kdlg_SectionObjectLinkType)) << "removed at the stop";
    // Started again so that the Stop in TearDown meets the same state as after any other test.
    Steps.Start(kstp_UserInterface);
}

} // namespace
} // namespace TDlg_CrossSection_ObjectLinkType_test
