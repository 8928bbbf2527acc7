/*
 * Tests the frame that imports and exports a collection of rules through file dialogs. A small INI
 * file decides whether the user may edit the system configuration, and the buttons depend on that
 * right. The rules object merely notes the file names it is given, so a test can follow a click
 * through the modal dialog to the model call. The configuration has to exist before the frame is
 * shown.
 */
#include "graphics/primitives/frames/FRM_Plausibilities.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_FrameModelAccess.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

// The measurement subsystem's collection of rules: what the frame asked it to do.
class TKStandIn_Plausibilities : public TK_Kolvex, public IKolvexPlausibilitiesAccess {
    TK_DECLARE_CLASS(TKStandIn_Plausibilities, TK_Kolvex)
public:
    void ImportPlausis(const QString& FileName) override { Imported.append(FileName); }
    // Const in the interface, which is why the list it appends to is mutable.
    void ExportPlausis(const QString& FileName) const override { Exported.append(FileName); }
    QStringList Imported;
    mutable QStringList Exported;

protected:
    TKStandIn_Plausibilities() = default;
};

namespace FRM_Plausibilities_test {
namespace {

// Operates an open file dialog as a user would: folder, typed name, accept button. A failed ASSERT
// leaves just this helper, so the caller goes on and notices the missing result by its own checks.
void ChooseFile(QWidget* dialog, const QString& folder, const QString& typed)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    // Set before the name is typed, since a bare file name is resolved against the dialog's
    // current folder.
    fileDialog->setDirectory(folder);
    // These object names belong to the widgets of Qt's own file dialog. A native platform dialog
    // has no such children, and the lookup would return null.
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(typed);
    auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    // The accept button has a different role in the two modes: Save when exporting, Open when
    // importing.
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

class PlausibilitiesFrameTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages([] {
            RegisterMessageClasses();
            RegisterGraphicsPrimitivesClasses();
            RegisterModelClass<TKStandIn_Plausibilities>(64031);
        });
        // Without a temporary folder there is no place for the INI file; a fatal failure in SetUp
        // skips the test body.
        ASSERT_TRUE(Dir.isValid());
        Handler = std::make_unique<TKolvexFrameHandler>();
        Rules = TK_Kolvex::CreateRoot<TKStandIn_Plausibilities>();
    }
    void TearDown() override
    {
        ProcessEvents();
        Handler.reset();
        Rules.reset();
        // Counterpart of CreateProgramConfig in Config(), so the next test starts with its own
        // setting.
        FreeProgramConfig();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    void Config(bool systemEdit)
    {
        QFile ini(Dir.filePath(QStringLiteral("KOLVEX.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Without the key the right is granted; SysObjChange=0 withdraws it.
        ini.write(systemEdit ? "[System]\r\n" : "[System]\r\nSysObjChange=0\r\n");
        // Closing flushes the text to disk before the configuration is read.
        ini.close();
        // QTemporaryDir::path() has no trailing slash, so one is added to make it a folder prefix.
        CreateProgramConfig(Dir.path() + u'/');
    }
    std::unique_ptr<TKFRM_Plausibilities> Shown()
    {
        auto frame = std::make_unique<TKFRM_Plausibilities>(nullptr);
        frame->SetPropertyClassObject(Rules.get(), Handler.get());
        frame->SetupEdits();
        frame->show();
        ProcessEvents();
        return frame;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TKolvexFrameHandler> Handler;
    TKOwned<TKStandIn_Plausibilities> Rules;
};

TEST_F(PlausibilitiesFrameTest, ButtonsNeedTheRightToEditTheSystemConfiguration)
{
    Config(false);
    auto frame = Shown();
    EXPECT_EQ(frame->btn_Import->text(), QStringLiteral("Import"));
    EXPECT_FALSE(frame->btn_Import->isEnabled());
    EXPECT_FALSE(frame->btn_Export->isEnabled());
    ASSERT_TRUE(frame->CollectionFrame);
    EXPECT_EQ(frame->CollectionFrame->objectName(), QStringLiteral("CollectionFrame"));
    // The embedded frame has to work on the same rules object as the outer one.
    EXPECT_EQ(frame->CollectionFrame->GetPropertyClassObject(), Rules.get());
    // Called directly because a disabled button ignores mouse clicks. This shows that the handler
    // checks the right itself and does not rely on the button state.
    frame->ImportClick();
    EXPECT_TRUE(Rules->Imported.isEmpty()) << "refused without the right";
}

TEST_F(PlausibilitiesFrameTest, ImportAndExportThroughTheFileDialogs)
{
    Config(true);
    auto frame = Shown();
    ASSERT_TRUE(frame->btn_Import->isEnabled());
    ASSERT_TRUE(frame->btn_Export->isEnabled());
    const QString rules = Dir.filePath(QStringLiteral("rules.txt"));
    // Creates an empty file, so the import dialog has something that exists to open.
    QFile file(rules);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    {
        TModalDialogDriver driver;
        // Registered before the click, as the modal dialog runs its own event loop and the click
        // does not return until it closes.
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { ChooseFile(d, Dir.path(), QStringLiteral("rules.txt")); });
        QTest::mouseClick(frame->btn_Import, Qt::LeftButton);
        // Zero means the dialog really appeared and the action ran; otherwise the test could pass
        // without one.
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    EXPECT_EQ(Rules->Imported, QStringList{rules});
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* d, const TModalDialogRecord&) { qobject_cast<QDialog*>(d)->reject(); });
        QTest::mouseClick(frame->btn_Import, Qt::LeftButton);
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    // Still the one entry from the first import, so a rejected dialog passes no file name on.
    EXPECT_EQ(Rules->Imported.size(), 1) << "cancelled";
    EXPECT_TRUE(frame->btn_Import->isEnabled()) << "set up again";
    {
        TModalDialogDriver driver;
        // Unlike rules.txt, this file does not exist yet, as is usual for a save dialog.
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { ChooseFile(d, Dir.path(), QStringLiteral("out.txt")); });
        QTest::mouseClick(frame->btn_Export, Qt::LeftButton);
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    // Fatal, because first() on an empty list is not allowed.
    ASSERT_EQ(Rules->Exported.size(), 1);
    EXPECT_TRUE(Rules->Exported.first().endsWith(QStringLiteral("out.txt")));
}

} // namespace
} // namespace FRM_Plausibilities_test
