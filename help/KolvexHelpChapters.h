#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Where the chapters of the help come from. Without a source, or while the source has no help
// zip open, a topic reads its chapter from the language folder of the local help folder; the
// help manager installs itself as the source for the help zip of the user language.
class IKolvexHelpChapterSource {
public:
    virtual ~IKolvexHelpChapterSource() = default;
    // The full path of the open help zip; empty when none is open.
    virtual QString HelpZipName() const = 0;
    // The entry of the open zip by its name ("ENGLISH/H0000000056.RTF"); false when the zip has
    // no such entry or it cannot be read (damaged, beyond the entry limits).
    virtual bool ReadHelpZipEntry(const QString& EntryName, QByteArray& Content) = 0;
};

// The installed source (not owned); none to uninstall.
void SetKolvexHelpChapterSource(IKolvexHelpChapterSource* Source);
IKolvexHelpChapterSource* KolvexHelpChapterSource();

// The largest chapter file read from the language folder.
constexpr qint64 KolvexHelpMaxChapterBytes = qint64(32) * 1024 * 1024;
