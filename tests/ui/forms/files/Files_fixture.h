#pragma once

#include "tests/support/MessagesFixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

// The real message texts and a fresh temporary folder per test.
class FilesTest : public MessagesFixture {
protected:
    void SetUp() override;

    // The path below the test folder.
    QString Path(const QString& relative) const;
    // Writes the file (with its folders) below the test folder; returns its path.
    QString Write(const QString& relative, const QByteArray& content);
    static QByteArray Read(const QString& path);
    static void SetTime(const QString& path, const QDateTime& time);
    // Every file and folder below the folder, relative, folders with a trailing "/", sorted.
    static QStringList Tree(const QString& folder);

    QTemporaryDir Dir;
};

// The message of an EKolvexError raised by the call; empty (and a failure) when none is raised.
template <class F>
QString RaisedMessage(F&& call);

#include "core/messages/EKolvexError.h"

template <class F>
QString RaisedMessage(F&& call)
{
    try {
        call();
    } catch (const EKolvexError& e) {
        return e.Message();
    }
    ADD_FAILURE() << "no EKolvexError raised";
    return QString();
}
