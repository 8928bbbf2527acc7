/*
 * Writes zip archives through libzip from lists of entries and reads archives back into lists of
 * plain values, so that a test can compare both ends. The byte version goes through the file
 * version and a temporary directory, and the name list is taken from what the reader returned.
 * Problems are reported as gtest failures: a fatal one ends the writing function, but its caller
 * runs on and sees an incomplete or absent file.
 */
#include "tests/ui/forms/files/Zip_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

// Returns void because the ASSERT macros leave the function with a plain return.
void MakeArchive(const QString& path, const QList<TZipFixtureEntry>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE drops the entries of an existing file, so the archive holds just the given
    // ones.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const TZipFixtureEntry& entry : entries) {
        const QByteArray name = entry.Name.toUtf8();
        zip_int64_t index = -1;
        // An entry "docs/" becomes a directory and its Content is ignored. A symlink takes the
        // other branch whatever its name, because its target has to be stored as data.
        if (entry.Name.endsWith(u'/') && !entry.Symlink) {
            index = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip keeps the pointer until the archive is closed: a copy that lives as long.
            void* data = std::malloc(size_t(entry.Content.size()) + 1);
            // The extra byte in the allocation keeps the request above zero for empty content; the
            // size given to libzip stays the real one.
            std::memcpy(data, entry.Content.constData(), size_t(entry.Content.size()));
            // The last argument hands the buffer to libzip, which releases it with free(); memory
            // from new would not do here.
            zip_source_t* source = zip_source_buffer(archive, data, zip_uint64_t(entry.Content.size()), 1);
            ASSERT_NE(source, nullptr);
            index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
            ASSERT_GE(index, 0) << zip_strerror(archive);
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
        }
        ASSERT_GE(index, 0) << zip_strerror(archive);
        // The Unix mode sits in the upper 16 bits of the attributes: S_IFLNK | 0777 is 0xA1FF,
        // shifted 0xA1FF0000.
        if (entry.Symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // Only closing reads the sources and writes the file, so errors in the data can first show up
    // here.
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

QByteArray MakeArchiveBytes(const QList<TZipFixtureEntry>& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    MakeArchive(path, entries);
    QFile file(path);
    // Reached with no file when MakeArchive has failed; the result is then empty.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QList<TZipEntryInfo> ReadArchive(const QString& path, const char* password)
{
    QList<TZipEntryInfo> result;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return result;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_index(archive, zip_uint64_t(i), 0, &st);
        TZipEntryInfo info;
        info.Name = QString::fromUtf8(st.name);
        info.Method = st.comp_method;
        info.AES = st.encryption_method == ZIP_EM_AES_256;
        // An encrypted entry without a password gives null here. It is still listed, with its name
        // and method, but stays unreadable and empty.
        zip_file_t* file = password ? zip_fopen_index_encrypted(archive, zip_uint64_t(i), 0, password)
                                    : zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (file) {
            QByteArray content(qsizetype(st.size), Qt::Uninitialized);
            const zip_int64_t got = zip_fread(file, content.data(), st.size);
            // A short read counts as unreadable, though the bytes that did arrive are kept: 10 of
            // 12 leave Readable false and 10 bytes in Content.
            info.Readable = got >= 0 && zip_uint64_t(got) == st.size;
            // An error is reported as -1, which must not reach resize() as a size.
            content.resize(qsizetype(qMax<zip_int64_t>(got, 0)));
            info.Content = content;
            zip_fclose(file);
        }
        result.append(info);
    }
    // Ends the reading without writing anything back.
    zip_discard(archive);
    return result;
}

QStringList ArchiveEntryNames(const QList<TZipEntryInfo>& entries)
{
    QStringList names;
    for (const TZipEntryInfo& entry : entries)
        names.append(entry.Name);
    // Sorting makes comparisons independent of the order in the archive; duplicate names stay.
    names.sort();
    return names;
}
