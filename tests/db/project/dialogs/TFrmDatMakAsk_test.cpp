/*
 * Runs the confirmation dialog behind AskDataModelChangeDialog without a user. A test hands the
 * modal dialog driver a callback, then makes the call; the callback reads labels and buttons while
 * the dialog is open and clicks one, and the returned bool and the driver's record are checked
 * afterwards. Expected texts are fetched by message number, so the tests pin which message a mode
 * picks and not its wording.
 */
#include "db/project/dialogs/TFrmDatMakAsk.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/dialogs/PJ_DialogHooks.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TFrmDatMakAsk_test {
namespace {

class DatMakAskTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages([] {
            RegisterStreamClasses();
            RegisterMeasurementsModelClasses();
            RegisterProjectDatabaseClasses();
        });
        InstallProjectDialogHooks();
        FTypes = TK_Kolvex::CreateRoot<TKClass_MeasurementDataTypes>();
        FType = FTypes->AddDataType(u"GWS"_s, u"Groundwater"_s, 0);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, so the data types are released while the messages still run.
        // FType is a plain pointer from AddDataType and must not be used after this.
        RemoveProjectDialogHooks();
        FTypes.reset();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    TKOwned<TKClass_MeasurementDataTypes> FTypes;
    TKClass_MeasurementDataType* FType = nullptr;
};

TEST_F(DatMakAskTest, TextsFollowTheModeAndProceedAnswersTrue)
{
    struct Case {
        quint16 Mode;
        QString Text;
        QString Ask;
    };
    // Modes 6293 and 6292 share the text 7554 plus 7557 and differ in the question, 7556 against
    // 7555. Mode 7982 has its own three messages.
    const QList<Case> cases = {
        {6293, GetResMessage(7554) + u"\r\n\r\n"_s + GetResMessage(7557), GetResMessageFmt(7556, {u"Groundwater"_s})},
        {6292, GetResMessage(7554) + u"\r\n\r\n"_s + GetResMessage(7557), GetResMessageFmt(7555, {u"Groundwater"_s})},
        {7982, GetResMessage(7982) + u"\r\n\r\n"_s + GetResMessage(7983), GetResMessageFmt(7984, {u"Groundwater"_s})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        TModalDialogDriver driver;
        QString text;
        QString ask;
        QString name;
        driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TFrmDatMakAsk*>(widget);
            // A failing ASSERT leaves just this lambda: the click below is then skipped, but the
            // test body is not ended by it.
            ASSERT_NE(dialog, nullptr);
            text = dialog->LabText()->text();
            ask = dialog->LabAsk()->text();
            name = dialog->LabDatTyp()->text();
            EXPECT_TRUE(dialog->BtnOk()->isEnabled());
            TModalDialogDriver::ClickButton(dialog, GetResMessage(6353));
        });
        EXPECT_TRUE(AskDataModelChangeDialog(c.Mode, *FType));
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(ask, c.Ask);
        EXPECT_EQ(name, u"Groundwater");
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, GetResMessage(6421));
        EXPECT_EQ(driver.Records()[0].Buttons,
                  (QStringList{GetResMessage(6353), GetResMessage(7058), GetResMessage(2684)}));
    }
}

TEST_F(DatMakAskTest, ReadOnlyDataTypeCannotProceed)
{
    FType->SetOptionBit(TKClass_MeasurementDataType::OptReadOnly, true);
    TModalDialogDriver driver;
    // Starts as true so that the check for false below also fails when the callback never ran.
    bool okEnabled = true;
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TFrmDatMakAsk*>(widget);
        ASSERT_NE(dialog, nullptr);
        okEnabled = dialog->BtnOk()->isEnabled();
        TModalDialogDriver::ClickButton(dialog, GetResMessage(7058));
    });
    EXPECT_FALSE(AskDataModelChangeDialog(6293, *FType));
    EXPECT_FALSE(okEnabled);
    ASSERT_EQ(driver.Records().size(), 1);
    // For a read-only type the title carries message 4947 as a suffix, unlike the plain 6421 of
    // the other test.
    EXPECT_EQ(driver.Records()[0].Title, GetResMessage(6421) + u" - "_s + GetResMessage(4947));
}

} // namespace
} // namespace TFrmDatMakAsk_test
