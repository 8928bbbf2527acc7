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

// Coordinates plus GIS files made with GDAL in a temporary folder.
class GISFilesFixture : public CoordinatesFixture {
protected:
    void SetUp() override;

    QString Temp(const QString& Name) const { return FTemp.filePath(Name); }
    void WriteFile(const QString& Name, const QByteArray& Content);
    // A GeoPackage in EPSG:31467 with two squares of 1 km and their sheet numbers: "3927A" from
    // (3500000, 5800000), "3928B" east of it.
    QString MakeSheets();
    // A GeoTIFF in EPSG:31467: 2 x 2 cells of 100 m from (3500000, 5800200) down; band 1 holds
    // 1.5, 2, 3, 4 row by row, band 2 ten times that; the last cell of band 1 (4) is also its
    // "no data" value when NoDataFour.
    QString MakeTerrain(bool NoDataFour = false);

private:
    QTemporaryDir FTemp;
};
