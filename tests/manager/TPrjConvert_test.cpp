// The project-conversion forms of the help pictures: what each step shows and enables, and the
// question shown when a project cannot be converted.

#include "config/KolvexStartupSteps.h"
#include "core/messages/MessageText.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/TPrjConvert.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexDlgFormClasses.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace TPrjConvert_test {
namespace {

class PrjConvertTest : public KOMNodeTest {
protected:
    // Creates the form on first use and keeps it for the test. SetControlResources comes before
    // show(), so the texts are in place when the form appears.
    TPrjConvert* Form()
    {
        if (!FForm) {
            FForm = TKolvexSubForm::Create<TPrjConvert>(nullptr);
            FForm->SetControlResources();
            FForm->show();
        }
        return FForm;
    }
    void TearDown() override
    {
        // Form() may never have been called, as in the startup test. The form is freed before the
        // main window goes in the base TearDown.
        if (FForm)
            FForm->Free();
        KOMNodeTest::TearDown();
    }

private:
    TPrjConvert* FForm = nullptr;
};

// No command starts the converter; the manager's start makes it known to the help by its name.
TEST_F(PrjConvertTest, TheManagerStartNamesTheFormForTheHelp)
{
    TKStartupSteps steps;
    RegisterManagerStartupSteps(steps);
    const TKStartupStep* help = nullptr;
    // The step is found by its name, so renaming it in the startup code ends the test at the
    // assertion below.
    for (const TKStartupStep* step : steps.Steps()) {
        if (step->Name == u"forms the help documents"_s)
            help = step;
    }
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Position, kstp_UserInterface);
    // The name must be unknown before Start and again after Stop. Otherwise the check after Start
    // would prove nothing, and the registration would outlive this test.
    EXPECT_FALSE(FindMethodFormClassByName(u"TPrjConvert"_s));
    help->Start();
    EXPECT_EQ(FindMethodFormClassByName(u"TPrjConvert"_s), MethodClassOf<TPrjConvert>());
    help->Stop();
    EXPECT_FALSE(FindMethodFormClassByName(u"TPrjConvert"_s));
}

TEST_F(PrjConvertTest, EachStepShowsItsPanelAndButtons)
{
    TPrjConvert* form = Form();
    EXPECT_EQ(form->m_Step, 1);
    EXPECT_EQ(form->windowTitle(), MessageText(7798));
    // The text in angle brackets stands for "no folder chosen". The source step goes on for an
    // unregistered project only when a path has replaced it.
    EXPECT_EQ(form->Lab_DirSelect->text(), u'<' + MessageText(2454) + u'>');
    EXPECT_FALSE(form->ButtonHelp->isVisible());
    struct Row {
        quint8 Step;
        quint16 OKText;
        bool Back;
        bool OK;
    };
    // Nothing chosen yet: steps 1 and 2 cannot go on.
    const Row rows[] = {{1, 7958, false, false}, {2, 7958, true, false}, {3, 7958, true, true}, {4, 6353, true, true}};
    for (const Row& row : rows) {
        // The cast prints the step as a number; a quint8 would be printed as a character.
        SCOPED_TRACE(int(row.Step));
        form->SetHelpCtrlClassMode(row.Step);
        QWidget* const panels[] = {form->Pan_Step1, form->Pan_Step2, form->Pan_Step3, form->Pan_Step4};
        // Panels count from 0 and steps from 1: for step 2 only i = 1 gives i + 1 == 2, so the
        // second panel is visible and the other three are hidden.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(panels[i]->isVisible(), i + 1 == row.Step) << i;
        EXPECT_EQ(form->Btn_OK->text(), MessageText(row.OKText));
        EXPECT_EQ(form->Btn_Back->isEnabled(), row.Back);
        EXPECT_EQ(form->Btn_OK->isEnabled(), row.OK);
        EXPECT_TRUE(form->CBx_Databases->isEnabled());
        EXPECT_FALSE(form->Btn_DBCreate->isEnabled());
        EXPECT_FALSE(form->Lab_DBCreate->isEnabled());
    }
    // isVisibleTo asks whether the control would show if the form were shown, so the result does
    // not depend on the form being on the screen.
    EXPECT_FALSE(form->Lab_ConvertContinue->isVisibleTo(form));
    EXPECT_FALSE(form->CBx_ConvertContinue->isVisibleTo(form));
}

TEST_F(PrjConvertTest, TheSourceStepGoesOnOnlyWithAChosenSource)
{
    TPrjConvert* form = Form();
    struct Row {
        const char* Name;
        QRadioButton* Kind;
        std::function<void()> Choose;
        bool OK;
    };
    // The rows share one form and build on each other, so their order matters. The folder set in
    // the third row is still there in the fourth, yet the step stays blocked: only the source of
    // the checked radio button counts, and a dBase source needs a listed project besides its path.
    const Row rows[] = {
        {"drive", form->RdB_StandardProject, [form] { form->CmB_Sources->addItem(QStringLiteral("/media/a")); }, true},
        {"no folder", form->RdB_UnregisteredProject, [] {}, false},
        {"folder", form->RdB_UnregisteredProject, [form] { form->Lab_DirSelect->setText(QStringLiteral("/old/")); }, true},
        {"dBase without projects", form->RdB_DbaseProject,
         [form] { form->Lab_DBSelect->setText(QStringLiteral("/dbf/")); }, false},
        {"dBase with projects", form->RdB_DbaseProject, [form] { form->LVw_Projekte->addItem(QStringLiteral("P1")); },
         true},
    };
    for (const Row& row : rows) {
        row.Kind->setChecked(true);
        row.Choose();
        // The controls were changed directly, so the step is set again to work out the buttons
        // from their present state.
        form->SetHelpCtrlClassMode(1);
        EXPECT_EQ(form->Btn_OK->isEnabled(), row.OK) << row.Name;
    }
    // The projects step needs one checked project.
    form->SetHelpCtrlClassMode(2);
    // The list holds P1 from the last row. It was added as plain text without a check mark, so
    // nothing is chosen yet.
    EXPECT_FALSE(form->Btn_OK->isEnabled());
    form->LVw_Projekte->item(0)->setCheckState(Qt::Checked);
    form->SetHelpCtrlClassMode(2);
    EXPECT_TRUE(form->Btn_OK->isEnabled());
}

TEST_F(PrjConvertTest, TheContinueQuestionShowsTheSampleProject)
{
    auto* dialog = TKolvexSubForm::Create<TDlgPrjConvertContinue>(nullptr);
    dialog->SetHelpCtrlClassMode(1);
    dialog->show();
    // Puts the sample project into the message in place of both placeholders at once: "%s - %s"
    // becomes "AAAAAA - Project". Label and memo must show the same result.
    const QString failed = MessageText(1995).replace(QStringLiteral("%s - %s"), QStringLiteral("AAAAAA - Project"));
    EXPECT_EQ(dialog->Lab_ErrorPrj->text(), failed);
    EXPECT_EQ(dialog->AMemo->toPlainText(), failed);
    EXPECT_TRUE(dialog->AMemo->isReadOnly());
    EXPECT_EQ(dialog->windowTitle(), MessageText(7798));
    EXPECT_EQ(dialog->Lab_ErrorMessage->text(), MessageText(8002));
    EXPECT_TRUE(dialog->Lab_ConvertContinue->isVisible());
    EXPECT_FALSE(dialog->CBx_DeletePrj->isVisible());
    // The text is set although the box is hidden in this mode.
    EXPECT_EQ(dialog->CBx_DeletePrj->text(), MessageText(8004));
    EXPECT_EQ(dialog->Btn_OK->text(), MessageText(8005));
    EXPECT_EQ(dialog->Btn_Cancel->text(), MessageText(1560));
    dialog->Free();
}

} // namespace
} // namespace TPrjConvert_test
