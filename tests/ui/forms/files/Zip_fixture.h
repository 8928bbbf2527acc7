#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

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
    bool AES = false;        // encrypted with AES-256
    bool Readable = false;   // every byte of the entry could be read (with the password given)
};
// The entries of an archive as libzip reads them, encrypted ones with the password (none: as
// they stand).
QList<TZipEntryInfo> ReadArchive(const QString& path, const char* password = nullptr);
// Their names, sorted.
QStringList ArchiveEntryNames(const QList<TZipEntryInfo>& entries);
