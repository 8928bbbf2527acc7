/*
 * Lets UI tests run with loaded message texts and their own folder on disk, which is removed
 * together with the fixture object.
 */
#pragma once

#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/forms/KolvexMainWindowStub.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

// The UI fixture with the program's real message texts and a temporary folder.
class TKolvexUiMessagesTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // Messages start before the base fixture and stop after it, so its set-up and tear-down
        // both run with the texts present.
        StartTestMessages();
        TKolvexUiTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
    }
    void TearDown() override
    {
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }

    QString Path(const QString& relative) const { return Dir.path() + u'/' + relative; }
    QString Write(const QString& relative, const QByteArray& content)
    {
        const QString path = Path(relative);
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // The marker text makes a missing file fail a comparison visibly and keeps it apart from
        // an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir Dir;
};
