#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

// Archives made with libzip directly, as fixtures of the archive tests and the fuzz corpus.
struct TZipFixtureEntry {
    QString Name;
    QByteArray Content;
    bool Symlink = false;   // a symbolic-link entry; Content is the link target
};

// Writes the archive (entries stored deflated, in order); fails the test when libzip refuses.
void MakeArchive(const QString& path, const QList<TZipFixtureEntry>& entries);
QByteArray MakeArchiveBytes(const QList<TZipFixtureEntry>& entries);

struct TZipEntryInfo {
    QString Name;
    int Method = -1;
    QByteArray Content;
};
// The entries of an archive as libzip reads them.
QList<TZipEntryInfo> ReadArchive(const QString& path);
