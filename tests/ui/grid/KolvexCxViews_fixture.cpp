/*
 * Gives each test its own settings folder, a cleared active key and registered message and view
 * classes, then undoes this around the base fixture's own set-up and tear-down.
 */
#include "tests/ui/grid/KolvexCxViews_fixture.h"

#include "core/collections/KolvexRegistry.h"
#include "ui/grid/KolvexCxViewClasses.h"

#include <QtCore/QFile>

#include <cstdlib>

void TKolvexCxViewsTest::SetUp()
{
    ASSERT_TRUE(Dir.isValid());
    FPreviousConfigHome = qgetenv("XDG_CONFIG_HOME");
    setenv("XDG_CONFIG_HOME", qPrintable(Dir.path()), 1);
    // The active key outlives a test, and some tests extend it, so it is cleared on both sides.
    ClearActiveRegistryKey();
    StartTestMessages([] {
        RegisterMessageClasses();
        RegisterKolvexCxViewClasses();
    });
    TKolvexUiTest::SetUp();
}

void TKolvexCxViewsTest::TearDown()
{
    TKolvexUiTest::TearDown();
    StopTestMessages();
    ClearActiveRegistryKey();
    setenv("XDG_CONFIG_HOME", FPreviousConfigHome.constData(), 1);
}

QByteArray TKolvexCxViewsTest::StoreBytes()
{
    QFile file(RegistryStoreFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
