// Packing 200 files of 1 MiB with ZipFileList and unpacking them with UnzipFileToFolder (with
// its entry checks and staged files), each against direct libzip code doing the same work in
// the same run: every entry deflated at zlib's default level, every file written in full.
#include "bench/support/BenchSmoke.h"
#include "core/collections/TStringList.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdlib>

namespace KolvexZipUtils_bench {
namespace {

// The fixture writes this many files of kFileSize bytes each. All four benchmarks report the
// product per iteration, 209,715,200 bytes for 200 files, so their rates refer to unpacked data.
const int kFiles = BenchSize(200, 5);
constexpr qsizetype kFileSize = 1024 * 1024;

// Text-like content that deflate has to work on: words drawn at random from a small set of
// measured values and layer descriptions.
QByteArray MakeContent(quint32 seed)
{
    static const char* const words[] = {"Schluff", "Sand", "Kies", "Ton", "feinsandig", "kiesig", "0.25",
                                        "12.70", "-3.4", "B17", "grau", "braun", "steif", "weich", "\r\n"};
    // Seeded with the file's index by the fixture, so each file has its own content and gets the
    // same one in every run.
    QRandomGenerator random(seed);
    QByteArray content;
    // The last pass can start one byte short of the limit and add the longest word, 10 bytes, and
    // a space, which overshoots by 10. The extra 16 bytes cover that without a new allocation.
    content.reserve(kFileSize + 16);
    while (content.size() < kFileSize) {
        content += words[random.bounded(int(std::size(words)))];
        content += ' ';
    }
    // Cut to the exact size, because the fixture compares the number of bytes written with
    // kFileSize.
    content.truncate(kFileSize);
    return content;
}

// Holds the input of all four benchmarks: the files to pack, the base folder their entry names are
// relative to, and one finished archive to unpack. The temporary folder also takes the output of
// the benchmarks.
struct TFixture {
    QTemporaryDir Dir;
    QString Base;
    TStringList Files;
    QString Archive;

    TFixture()
    {
        // The trailing slash matters: DirectPack cuts base.size() characters off each path, which
        // leaves entry names without a leading slash.
        Base = Dir.path() + QStringLiteral("/data/");
        for (int i = 0; i < kFiles; ++i) {
            // File 17 becomes "folder7/file017.txt" below the base: ten folders, and numbers
            // padded to three digits.
            const QString path = Base + QStringLiteral("folder%1/file%2.txt").arg(i % 10).arg(i, 3, 10, QLatin1Char('0'));
            // QFile creates no folders, so the parent has to exist before the file is opened.
            QDir().mkpath(path.left(path.lastIndexOf(u'/')));
            QFile file(path);
            // A failed setup stops the program, as no figure would mean anything without the full
            // data. The file closes at the end of each pass, so its content is written out before
            // the archive is packed.
            if (!file.open(QIODevice::WriteOnly) || file.write(MakeContent(quint32(i))) != kFileSize)
                std::abort();
            Files.Add(path);
        }
        Archive = Dir.path() + QStringLiteral("/unpack.zip");
        // Packed once, so both unpack benchmarks read the same archive.
        if (!ZipFileList(Files, Base, Archive, 0))
            std::abort();
    }
};

TFixture& Fixture()
{
    static TFixture fixture;
    return fixture;
}

// The calls in the loop only register the files. Reading, deflating and writing happen in
// zip_close, which therefore has to be part of the measured function.
void DirectPack(const TStringList& files, const QString& base, const QString& zipFileName)
{
    int error = 0;
    // ZIP_TRUNCATE drops the content left by the previous iteration; without it the new entries
    // would be added to an existing archive.
    zip_t* archive = zip_open(QFile::encodeName(zipFileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        std::abort();
    for (qsizetype i = 0; i < files.Count(); ++i) {
        // Start 0 and length -1 stand for the whole file. Once zip_file_add succeeds, the archive
        // owns the source, so it is not freed here.
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(files[i]).constData(), 0, -1);
        const QByteArray name = files[i].mid(base.size()).toUtf8();
        // A source that could not be created gives -1 too, so one test catches both failures.
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0)
            std::abort();
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(archive) != 0)
        std::abort();
}

void DirectUnpack(const QString& zipFileName, const QString& target)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipFileName).constData(), ZIP_RDONLY, &error);
    if (!archive)
        std::abort();
    // One buffer serves all entries; a file of 1 MiB takes at least four reads of 256 KiB.
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString path = target + u'/' + QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
        zip_file_t* in = zip_fopen_index(archive, zip_uint64_t(i), 0);
        QFile out(path);
        if (!in || !out.open(QIODevice::WriteOnly))
            std::abort();
        // A read can return less than the buffer holds, so only the got bytes are written. The
        // loop ends when nothing more comes.
        for (zip_int64_t got; (got = zip_fread(in, buffer.data(), zip_uint64_t(buffer.size()))) > 0;)
            out.write(buffer.constData(), got);
        zip_fclose(in);
    }
    // Nothing was changed, so the archive is released without the writing step of zip_close.
    zip_discard(archive);
}

void BM_ZipFileList(benchmark::State& state)
{
    TFixture& fixture = Fixture();
    const QString zip = fixture.Dir.path() + QStringLiteral("/ours.zip");
    for (auto _ : state)
        benchmark::DoNotOptimize(ZipFileList(fixture.Files, fixture.Base, zip, 0));
    state.SetBytesProcessed(state.iterations() * kFiles * kFileSize);
}

void BM_DirectLibzipPack(benchmark::State& state)
{
    TFixture& fixture = Fixture();
    const QString zip = fixture.Dir.path() + QStringLiteral("/direct.zip");
    for (auto _ : state)
        DirectPack(fixture.Files, fixture.Base, zip);
    state.SetBytesProcessed(state.iterations() * kFiles * kFileSize);
}

// Shared frame of the two unpack benchmarks; unpack is called with the archive and the target
// folder. The target is removed before each pass, outside the timing, so every pass has to create
// all folders and files anew.
template <class F>
void Unpack(benchmark::State& state, F&& unpack)
{
    TFixture& fixture = Fixture();
    const QString target = fixture.Dir.path() + QStringLiteral("/target");
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
        unpack(fixture.Archive, target);
    }
    state.SetBytesProcessed(state.iterations() * kFiles * kFileSize);
    // The loop clears only before a pass, so the output of the last one is removed here.
    QDir(target).removeRecursively();
}

void BM_UnzipFileToFolder(benchmark::State& state)
{
    // The lambda supplies the third argument and takes up the result, which gives the call the
    // two-argument form Unpack expects. DirectUnpack has that form already.
    Unpack(state, [](const QString& zip, const QString& target) {
        benchmark::DoNotOptimize(UnzipFileToFolder(zip, target, 0));
    });
}

void BM_DirectLibzipUnpack(benchmark::State& state)
{
    Unpack(state, DirectUnpack);
}

// Real time also counts waiting for the disk, which CPU time would leave out. The two sides of
// each comparison run the same number of iterations.
BENCHMARK(BM_ZipFileList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(3));
BENCHMARK(BM_DirectLibzipPack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(3));
BENCHMARK(BM_UnzipFileToFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(5));
BENCHMARK(BM_DirectLibzipUnpack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(5));

} // namespace
} // namespace KolvexZipUtils_bench
