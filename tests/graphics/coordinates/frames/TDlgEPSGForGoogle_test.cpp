// The choice of a map page's coordinate system, driven headless as a user would: the search
// mode with its filter, the kinds of the detail mode, a code only a "*.PRJ" file knows, and
// the choice through the registered dialog with the registry values it keeps (stored on OK
// only).
#include "graphics/coordinates/frames/TDlgEPSGForGoogle.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "graphics/coordinates/TGoogleHelper.h"
#include "tests/graphics/coordinates/Coordinates_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace TDlgEPSGForGoogle_test {
namespace {

using Qt::StringLiterals::operator""_s;

// Drives the coordinate system dialog against a program configuration set up in temporary
// directories, with one projection file written there beforehand. Two tests create the dialog
// themselves, click its controls, read the code back and free it. The third goes through the
// registered dialog function instead, where a driver has to be given its answer before the call
// because the window is modal. That test also runs as a sequence: each step relies on the registry
// values left by the one before.
const QString kGaussKrueger3 = u"DHDN / 3-degree Gauss-Kruger zone 3"_s;

class EPSGForGoogleTest : public TKolvexUiTest {
protected:
    // The environment variable is changed before the program configuration is created, so whatever
    // reads it from then on sees the temporary directory. A failed ASSERT here skips the test
    // body, but TearDown still runs.
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages([] { RegisterStreamClasses(); });
        FPreviousHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", FHome.path().toLocal8Bit());
        CreateProgramConfig(FRoot.path());
        const QString folder = ProgramConfig()->ConfigSystem()->ConfigFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
        // The file name is appended without a separator, so the folder must already end with one.
        // The file is closed when the local object goes out of scope, so its content is complete
        // before a test creates a dialog.
        QFile file(folder + u"Own.prj"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Based on the system 31467 but carrying the code 990001, which the detail mode test
        // expects to find again in the user list.
        file.write(WKTWithCode(31467, 990001, "Own zone"));
    }
    // Undoes SetUp in reverse: the configuration goes first, while the variable still points to
    // the temporary directory.
    void TearDown() override
    {
        FreeProgramConfig();
        qputenv("XDG_CONFIG_HOME", FPreviousHome);
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    static QStringList Items(const QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

private:
    // Both directories are deleted with the fixture object, thus after TearDown has freed the
    // configuration that uses them.
    QTemporaryDir FHome;
    QTemporaryDir FRoot;
    QByteArray FPreviousHome;
};

TEST_F(EPSGForGoogleTest, TheSearchModeFindsSystemsByName)
{
    // The second argument picks the starting mode: true shows the search panel, false the detail
    // panel.
    auto* dialog = TKolvexSubForm::Create<TDlgEPSGForGoogle>(31467, true);
    EXPECT_EQ(dialog->windowTitle(), u"Please choose a coordinate system..."_s);
    EXPECT_TRUE(dialog->RBtn_EasyMode->isChecked());
    // isHidden reads the panel's own state; isVisible would also depend on the dialog being on
    // screen.
    EXPECT_FALSE(dialog->Panel_Search->isHidden());
    EXPECT_TRUE(dialog->Panel_Detail->isHidden());
    ASSERT_NE(dialog->ListView_AllSystems->currentItem(), nullptr);
    EXPECT_EQ(dialog->ListView_AllSystems->currentItem()->text(), kGaussKrueger3);
    EXPECT_TRUE(dialog->ButtonOK->isEnabled());
    const qsizetype all = dialog->ListView_AllSystems->count();
    EXPECT_GT(all, 1000);
    // Despite its name the list is not sorted here: a set drops duplicates, so equal sizes prove
    // that no name occurs twice.
    QStringList sorted = Items(dialog->ListView_AllSystems);
    EXPECT_EQ(sorted.size(), QSet<QString>(sorted.begin(), sorted.end()).size()) << "each name once";

    // Typed in lower case while the names are compared without regard to case, so "Gauss-Kruger"
    // has to survive the filter.
    QTest::keyClicks(dialog->Edit_Search, u"gauss"_s);
    const QStringList found = Items(dialog->ListView_AllSystems);
    ASSERT_FALSE(found.isEmpty());
    EXPECT_LT(found.size(), all);
    for (const QString& name : found)
        EXPECT_TRUE(name.contains(u"GAUSS"_s, Qt::CaseInsensitive)) << name.toStdString();
    EXPECT_FALSE(dialog->ButtonOK->isEnabled()) << "nothing selected after the filter";
    // The key goes to the search field, not to the list, yet it must select an entry there and so
    // enable OK again.
    QTest::keyClick(dialog->Edit_Search, Qt::Key_Down);
    EXPECT_TRUE(dialog->ButtonOK->isEnabled());
    const QList<QListWidgetItem*> gk = dialog->ListView_AllSystems->findItems(kGaussKrueger3, Qt::MatchExactly);
    ASSERT_EQ(gk.size(), 1);
    dialog->ListView_AllSystems->setCurrentItem(gk.first());
    QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    EXPECT_EQ(dialog->Code(), 31467);
    dialog->Free();
}

TEST_F(EPSGForGoogleTest, TheDetailModeOffersTheKinds)
{
    auto* dialog = TKolvexSubForm::Create<TDlgEPSGForGoogle>(4326, false);
    EXPECT_TRUE(dialog->Panel_Search->isHidden());
    EXPECT_TRUE(dialog->RBtn_GeoCS->isChecked());
    EXPECT_EQ(dialog->Cbx_GeoCS->currentText(), u"WGS 84"_s);
    EXPECT_TRUE(dialog->Cbx_GeoCS->isEnabled());
    EXPECT_FALSE(dialog->Cbx_ProjCS->isEnabled());
    EXPECT_TRUE(dialog->ButtonOK->isEnabled());
    dialog->RBtn_ProjCS->click();
    EXPECT_TRUE(dialog->Cbx_ProjCS->isEnabled());
    EXPECT_FALSE(dialog->Cbx_GeoCS->isEnabled());
    // The unknown system yields code 0, although the dialog was opened with 4326.
    dialog->RBtn_UnknownCS->click();
    QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(dialog->Code(), 0);
    // Switching the mode switches the panels.
    dialog->RBtn_EasyMode->click();
    EXPECT_FALSE(dialog->Panel_Search->isHidden());
    EXPECT_TRUE(dialog->Panel_Detail->isHidden());
    dialog->Free();

    // A code only a "*.PRJ" file knows.
    auto* own = TKolvexSubForm::Create<TDlgEPSGForGoogle>(990001, false);
    EXPECT_TRUE(own->RBtn_UserCS->isChecked());
    EXPECT_TRUE(own->Cbx_UserCS->isEnabled());
    EXPECT_EQ(own->Cbx_UserCS->currentData().toInt(), 990001);
    QTest::mouseClick(own->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(own->Code(), 990001);
    own->Free();
}

TEST_F(EPSGForGoogleTest, TheChoiceIsStoredOnOKOnly)
{
    RegisterEPSGForMapDialog();
    const QString key = GoogleMapsRegistryKey;
    {
        // Cancel with "Don't show again" ticked keeps asking and keeps the code.
        TModalDialogDriver driver;
        // Queued before the call that opens the window, since that call returns only after the
        // dialog is closed. An ASSERT in here leaves just this handler, not the test.
        driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
            auto* dialog = qobject_cast<TDlgEPSGForGoogle*>(widget);
            ASSERT_NE(dialog, nullptr) << record.ClassName.toStdString();
            EXPECT_TRUE(record.Geometry.intersects(widget->screen()->availableGeometry()));
            dialog->Check_DoNotShowAgain->setChecked(true);
            QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
        });
        EXPECT_EQ(ChooseEPSGForMap(), 0);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(ReadSystemRegistryBool(key, QString(), u"ShowCSDialog"_s, true));
        // The fallback -1 shows that no code was written, as a stored unknown system would read 0.
        EXPECT_EQ(ReadSystemRegistryInteger(key, QString(), u"EPSGCode"_s, -1), -1);
    }
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TDlgEPSGForGoogle*>(widget);
            ASSERT_NE(dialog, nullptr);
            dialog->RBtn_DetailMode->click();
            dialog->RBtn_UnknownCS->click();
            dialog->Check_DoNotShowAgain->setChecked(true);
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
        });
        // The result is 0 as after Cancel, so only the registry tells the two apart: the code now
        // reads 0 instead of -1.
        EXPECT_EQ(ChooseEPSGForMap(), 0);
        ASSERT_EQ(driver.Records().size(), 1);
        // The fallback is the opposite of the expected value, so a missing entry would fail the
        // check.
        EXPECT_FALSE(ReadSystemRegistryBool(key, QString(), u"ShowCSDialog"_s, true));
        EXPECT_EQ(ReadSystemRegistryInteger(key, QString(), u"EPSGCode"_s, -1), 0);
        EXPECT_FALSE(ReadSystemRegistryBool(key, QString(), u"EasyMode"_s, true));
    }
    // From now on no window.
    TModalDialogDriver none;
    EXPECT_EQ(ChooseEPSGForMap(), 0);
    EXPECT_TRUE(none.Records().isEmpty());
    RemoveEPSGForMapDialog();
}

} // namespace
} // namespace TDlgEPSGForGoogle_test
