/*
 * Opens a database on a real PostgreSQL server with a connection string that has a user but no
 * password, so that the installed hooks must bring up the login dialog. The test answers the
 * dialog once with Cancel and once with OK, and compares the outcome of KDO_OpenConnection. Host,
 * port, database, user and password come from environment variables.
 */
#include "db/connection/dialogs/KDO_DialogHooks.h"

#include "core/messages/EKolvexError.h"
#include "db/connection/KDO_Database.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace KDO_DialogHooks_test {
namespace {

class DialogHooksTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages();
        InstallKDODialogHooks();
    }
    // Undoes SetUp in reverse order, so the hooks are gone before the messages stop.
    void TearDown() override
    {
        RemoveKDODialogHooks();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
};

TEST_F(DialogHooksTest, ARefusedServerLoginShowsTheDialogWithTheConnectionsUser)
{
    const QString host = qEnvironmentVariable("KOLVEX_TEST_PG_HOST");
    const QString user = qEnvironmentVariable("KOLVEX_TEST_PG_USER");
    const QString password = qEnvironmentVariable("KOLVEX_TEST_PG_PASSWORD");
    // Without a server the test is skipped on a developer's machine but fails where CI is set, so
    // a missing server cannot pass unnoticed there.
    if (host.isEmpty() || user.isEmpty()) {
        if (!qEnvironmentVariableIsEmpty("CI"))
            FAIL() << "the PostgreSQL test server is missing";
        GTEST_SKIP() << "no PostgreSQL test server (KOLVEX_TEST_PG_HOST ...)";
    }
    const QString conStr = QStringLiteral("Provider=PostgreSQL;Data Source=%1;Port=%2;Initial Catalog=%3;User ID=%4")
                               .arg(host, qEnvironmentVariable("KOLVEX_TEST_PG_PORT"),
                                    qEnvironmentVariable("KOLVEX_TEST_PG_DATABASE"), user);
    // Both passes use a new driver and a new database object, which is why exactly one dialog is
    // expected per pass.
    for (const bool ok : {false, true}) {
        TModalDialogDriver driver;
        QString shownUser;
        QString shownDatabase;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* userEdit = dialog->findChild<QLineEdit*>(QStringLiteral("UserName"));
            auto* passwordEdit = dialog->findChild<QLineEdit*>(QStringLiteral("Password"));
            ASSERT_NE(userEdit, nullptr);
            ASSERT_NE(passwordEdit, nullptr);
            shownUser = userEdit->text();
            // The name stays empty if no label shows it, and the comparison after the call then
            // fails.
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->text() == u"MyDB")
                    shownDatabase = label->text();
            QTest::keyClicks(passwordEdit, password);
            TModalDialogDriver::ClickButton(dialog, ok ? QStringLiteral("OK") : QStringLiteral("Cancel"));
        });
        TKDODatabase db(ADO_DataBase, QStringLiteral("MyDB"));  // user and password a single blank
        if (ok) {
            db.KDO_OpenConnection(conStr, QString(), false);
            EXPECT_TRUE(db.IsOpen());
        } else {
            try {
                db.KDO_OpenConnection(conStr, QString(), false);
                ADD_FAILURE();
            } catch (const EKolvexError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Login to the database MyDB cancelled."));
            }
            EXPECT_FALSE(db.IsOpen());
        }
        // The database object has no user name of its own, so the name shown can only stem from
        // the connection string.
        EXPECT_EQ(shownUser, user);
        EXPECT_EQ(shownDatabase, QStringLiteral("MyDB"));
        EXPECT_EQ(driver.Records().size(), 1u);
    }
}

} // namespace
} // namespace KDO_DialogHooks_test
