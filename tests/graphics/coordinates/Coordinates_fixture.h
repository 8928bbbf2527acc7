#pragma once

#include "tests/support/MessagesFixture.h"

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <memory>

// Message texts and the configuration classes; UseConfigFolder makes a program configuration in
// a temporary folder and returns its configuration folder (created, with a trailing "/"), where
// a test writes its "*.PRJ" files. The configuration is freed after the test.
class CoordinatesFixture : public MessagesFixture {
protected:
    void TearDown() override;
    void RegisterClasses() override;

    QString UseConfigFolder();
    // Writes the bytes to a file of the configuration folder (sub-folders are created).
    void WriteConfigFile(const QString& Name, const QByteArray& Content);

private:
    std::unique_ptr<QTemporaryDir> FRoot;
    QString FConfigFolder;
};

// The WKT (version 1) of a catalogue system with its EPSG identifier replaced by Code, and the
// name part "Gauss-Kruger" replaced by Name when given; made with PROJ.
QByteArray WKTWithCode(qint32 CatalogueCode, qint32 Code, const QByteArray& Name = QByteArray());
