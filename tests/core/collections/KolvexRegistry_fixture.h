#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <gtest/gtest.h>

// An empty per-user settings store and the fixed key as the active key for every test; both
// are cleared again afterwards.
class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The bytes of the store file (empty when there is none).
    static QByteArray StoreBytes();
};

// Clears the store and the active key (for fixtures that derive from elsewhere).
void ResetRegistryStore();
