#pragma once

#include "tests/support/TestEnvironment.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>

#include <gtest/gtest.h>

// A workbook as the independent reader (openpyxl) sees it: the sheet names, per sheet the rows
// of cells ({"t": "text"|"number"|"date", "v": ..., "f": number format, "a": alignment}) and the
// set column widths.
inline QJsonObject ReadWorkbook(const QString& Path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {TestDataPath(QStringLiteral("reports/read_workbook.py")), Path});
    EXPECT_TRUE(python.waitForFinished(120000));
    const QByteArray errors = python.readAllStandardError();
    EXPECT_EQ(python.exitCode(), 0) << errors.constData();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The cell (0-based) of the named sheet; null when outside.
inline QJsonValue WorkbookCell(const QJsonObject& Book, const QString& Sheet, qsizetype Row, qsizetype Column)
{
    const QJsonArray rows = Book.value(QStringLiteral("cells")).toObject().value(Sheet).toArray();
    if (Row >= rows.size())
        return QJsonValue();
    const QJsonArray cells = rows.at(Row).toArray();
    return Column < cells.size() ? cells.at(Column) : QJsonValue();
}
