#pragma once

// A text compared byte for byte with a committed fixture file under tests/data. A failure names
// the first line that differs. With KOLVEX_FIXTURE_OUT set to a folder, a text that differs is
// also written there under the fixture's file name, to compare it or to record a fixture.

#include "tests/support/TestEnvironment.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QString>

#include <gtest/gtest.h>

// Backslashes, tabs and line breaks written as \\, \t, \r and \n, so that one value is one line.
inline QString EscapedFixtureText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += u"\\\\"; break;
        case u'\t': out += u"\\t"; break;
        case u'\r': out += u"\\r"; break;
        case u'\n': out += u"\\n"; break;
        default: out += c;
        }
    }
    return out;
}

inline void ExpectTextMatchesFixture(const QString& text, const QString& relativePath)
{
    const QByteArray actual = text.toUtf8();
    QFile file(TestDataPath(relativePath));
    QByteArray expected;
    if (file.open(QIODevice::ReadOnly))
        expected = file.readAll();
    else
        ADD_FAILURE() << "no fixture " << relativePath.toStdString();
    if (actual == expected)
        return;
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    qsizetype line = 0;
    while (line < a.size() && line < e.size() && a.at(line) == e.at(line))
        ++line;
    ADD_FAILURE() << relativePath.toStdString() << " differs at line " << line + 1 << "\n  expected: "
                  << (line < e.size() ? e.at(line).toStdString() : std::string("(end)"))
                  << "\n  actual:   " << (line < a.size() ? a.at(line).toStdString() : std::string("(end)"));
    const QByteArray folder = qgetenv("KOLVEX_FIXTURE_OUT");
    if (!folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        QFile out(QString::fromLocal8Bit(folder) + u'/' + QFileInfo(relativePath).fileName());
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(actual);
    }
}
