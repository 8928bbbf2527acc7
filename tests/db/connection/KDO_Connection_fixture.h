#pragma once

#include "tests/support/MessagesFixture.h"

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <memory>

// The real message texts, a temporary folder for ini files, and afterwards no installed system
// configuration, driver catalog or document-type factory.
class ConnectionFixture : public MessagesFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a UTF-8 text file into the temporary folder; returns its full name.
    QString WriteFile(const QString& name, const QString& text);
    QString TempPath(const QString& name) const;

    std::unique_ptr<QTemporaryDir> FTemp;
};
