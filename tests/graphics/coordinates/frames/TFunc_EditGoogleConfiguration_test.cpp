// The web-map settings command of the system tree, started from its node as a user starts it:
// the configuration file opens in the property dialog and is saved on OK only.
#include "graphics/coordinates/frames/TFunc_EditGoogleConfiguration.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/MessageText.h"
#include "graphics/coordinates/GraphicsCoordinatesStart.h"
#include "graphics/coordinates/TK_GoogleConfiguration.h"
#include "graphics/coordinates/frames/GraphicsCoordinatesFramesStart.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

namespace TFunc_EditGoogleConfiguration_test {
namespace {

using Qt::StringLiterals::operator""_s;

class GoogleConfigCommandTest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override
    {
        RegisterGraphicsCoordinatesStartupSteps(Steps);
        RegisterGraphicsCoordinatesFramesStartupSteps(Steps);
    }

    TKOMSY_GoogleConfiguration* SettingsNode()
    {
        Window->MainPageControl->setCurrentIndex(1);
        ProcessEvents();
        auto* root = ObjectAs<TKOMSY_System>(Window->KOMSY_System());
        if (!root)
            return nullptr;
        if (root->Count() == 0) {
            KOMExpandNode(*root);
            ProcessEvents();
        }
        return root->GetSystemClass<TKOMSY_GoogleConfiguration>();
    }
};

TEST_F(GoogleConfigCommandTest, TheSettingsOpenInThePropertyDialogAndAreSavedOnOKOnly)
{
    const QString file = GoogleConfigurationFileName();
    ASSERT_FALSE(file.isEmpty());
    const TKOwned<TKClass_GoogleConfiguration> stored = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    stored->SetDefaultZoom(9);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    stored->SaveKolvexClassToFile(file);
    TKOMSY_GoogleConfiguration* node = SettingsNode();
    ASSERT_NE(node, nullptr);
    Select(*node);
    ASSERT_TRUE(OfferedCommands().contains(MessageText(4906)));
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        TModalDialogDriver driver;
        QString title;
        QSize size;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            ASSERT_NE(properties, nullptr) << record.ClassName.toStdString();
            title = record.Title;
            size = properties->size();
            auto* config = dynamic_cast<TKClass_GoogleConfiguration*>(properties->WorkParams);
            ASSERT_NE(config, nullptr);
            EXPECT_EQ(config->DefaultZoom(), 9) << "loaded from the file";
            config->SetMaxCount(42);
            if (confirm)
                QTest::mouseClick(properties->ButtonOK, Qt::LeftButton);
            else
                QTimer::singleShot(0, properties, [properties] { properties->reject(); });
        });
        if (!confirm)   // the change is to be discarded: the dialog asks
            driver.ExpectClick(u"&Yes"_s);
        ASSERT_TRUE(StartOffered(MessageText(4906)));
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), confirm ? 1 : 2) << "cancelling a change asks first";
        EXPECT_EQ(size, QSize(600, 650));
        const QString expected = ProgramConfig()->ConfigSystem()->SystemEdit() ? MessageText(4912)
                                                                               : MessageText(4913) + u':';
        EXPECT_EQ(title, expected);
        const TKOwned<TKClass_GoogleConfiguration> saved = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
        saved->LoadKolvexClassFromFile(file, true);
        EXPECT_EQ(saved->MaxCount(), confirm ? 42 : 100);
    }
}

} // namespace
} // namespace TFunc_EditGoogleConfiguration_test
