#pragma once

#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>

// The UI fixture for the stored grid views: the real message texts, the view classes registered
// under their ids, and a settings store of its own (XDG_CONFIG_HOME points at the test's
// temporary folder, the active key is the fixed one).
class TKolvexCxViewsTest : public TKolvexUiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The whole settings file, empty when there is none.
    static QByteArray StoreBytes();

    QTemporaryDir Dir;

private:
    QByteArray FPreviousConfigHome;
};
