// An OpenDocument text template whose content.xml holds 10,000 table rows, each with a text
// and a macro placeholder, filled (mark styles, input values, macros replaced) and saved as a
// report, against libzip writing the same filled content.xml, styles.xml, manifest and the
// media type (stored first) directly; both timed in the same iteration (thread processor time).
// Counter "vs_libzip", target at most 3. The smoke run takes 100 rows.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "config/TK_InputPropertiesValues.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "projects/KolvexObjectStart.h"
#include "reports/output/ReportsOutputStart.h"
#include "reports/output/TK_KolvexOpenDocumentText.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <zip.h>

namespace ODTReport_bench {
namespace {

// A template archive is written once to a temporary folder and opened as a report. One fill before
// the loop yields the finished texts, which become the input of the baseline. Each iteration then
// fills, saves and resets the report, and afterwards packs the prepared texts directly with
// libzip. The report must be reset after each fill, since the next pass starts from the
// placeholders again. The baseline does no replacing, so the ratio contains the cost of filling as
// well as that of packing.
const int kRows = BenchSize(10000, 100);

// The registrations act on the whole process. The static initialiser runs them on the first call
// only, so the benchmark function may be entered repeatedly.
void start()
{
    static const bool started = [] {
        InitStreamClassRegistry();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        InitKolvexClassRegistry();
        RegisterStreamClasses();
        RegisterKolvexObjectClasses();
        RegisterReportsOutputClasses();
        LoadStringResources();
        return true;
    }();
    (void)started;
}

const QByteArray kManifest =
    R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2"><manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/><manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/></manifest:manifest>)";
const QByteArray kMimeType = "application/vnd.oasis.opendocument.text";

// Builds one table with three cells per row: a numbered text, an input value placeholder and a
// macro. Row 7 starts with Layer 7, while the two placeholders are the same in all rows, so the
// number of replacements grows linearly with kRows.
QByteArray Content()
{
    QByteArray text =
        R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.2"><office:automatic-styles><style:style style:name="P1" style:family="paragraph"/></office:automatic-styles><office:body><office:text><table:table table:name="Layers">)";
    for (int row = 0; row < kRows; ++row) {
        text += "<table:table-row><table:table-cell><text:p>Layer " + QByteArray::number(row)
            + "</text:p></table:table-cell><table:table-cell><text:p>TextParam?Client|</text:p></table:table-cell>"
              "<table:table-cell><text:p>#Kolvex:getmakro$%SYSDATE$#</text:p></table:table-cell></table:table-row>";
    }
    text += "</table:table></office:text></office:body></office:document-content>";
    return text;
}

const QByteArray kStyles =
    R"(<?xml version="1.0" encoding="UTF-8"?><office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" office:version="1.2"><office:styles/></office:document-styles>)";

// libzip neither copies nor frees the buffer (last argument 0) and reads it only in zip_close. The
// bytes must therefore stay alive and unchanged until the archive is closed, which rules out
// passing a temporary.
void AddBuffer(zip_t* archive, const char* name, const QByteArray& bytes, bool store)
{
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    // The entry is addressed by the index that zip_file_add returned. Stored entries take level 0,
    // the others are deflated at level 6.
    zip_set_file_compression(archive, zip_uint64_t(index), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : 6);
}

void BM_FillAndSaveTemplate(benchmark::State& state)
{
    start();
    QTemporaryDir dir;
    const QString templateFile = dir.filePath(QStringLiteral("template.odt"));
    {
        // The inner block ends the writer's life before the report opens the file.
        TKolvexZipWriter writer;
        writer.Open(templateFile);
        // The media type goes in first, because OpenDocument expects it as the first entry of the
        // package.
        writer.AddEntry(QStringLiteral("mimetype"), kMimeType);
        writer.AddEntry(QStringLiteral("content.xml"), Content());
        writer.AddEntry(QStringLiteral("styles.xml"), kStyles);
        writer.AddEntry(QStringLiteral("META-INF/manifest.xml"), kManifest);
        writer.Close();
    }
    TKOwned<TKCLASS_KolvexOpenDocumentText> report = TK_Kolvex::CreateRoot<TKCLASS_KolvexOpenDocumentText>();
    report->OpenDocument(templateFile);
    // The ampersand may not stand bare in XML text, so this value also covers escaping. It is set
    // once, after the template is opened, and is not set again in the loop.
    report->InputPropertiesValues()->Value(0)->SetInputValue(QStringLiteral("Town & Country"));
    const QString ours = dir.filePath(QStringLiteral("ours.odt"));
    const QByteArray direct = QFile::encodeName(dir.filePath(QStringLiteral("direct.odt")));
    // The baseline's texts: the filled ones, as the report writes them.
    report->PrepareDocument();
    report->ProducePropertiesValues();
    report->ProduceMakros(true);
    // The UTF-8 byte order mark, put in front of both texts so that their size matches the
    // report's entries.
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray filledContent = bom + report->Document().toUtf8();
    const QByteArray filledStyles = bom + report->Styles().toUtf8();
    // Both filled texts have been copied out by now. The reset brings the report back to its
    // unfilled state for the first iteration.
    report->ResetDocument();
    double engine = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        report->PrepareDocument();
        report->ProducePropertiesValues();
        report->ProduceMakros(true);
        report->SaveToFile(ours);
        // Resetting counts towards the report's time, because each further fill needs it.
        report->ResetDocument();
        const auto t1 = TBenchThreadClock::now();
        {
            int error = 0;
            // ZIP_TRUNCATE discards the archive of the previous iteration. Without it the entries
            // would be added to an existing file, where the names are already taken.
            zip_t* archive = zip_open(direct.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
            AddBuffer(archive, "mimetype", kMimeType, true);
            AddBuffer(archive, "content.xml", filledContent, false);
            AddBuffer(archive, "styles.xml", filledStyles, false);
            AddBuffer(archive, "META-INF/manifest.xml", kManifest, false);
            // Compression and writing happen here, not in the AddBuffer calls, so closing has to
            // lie before t2.
            zip_close(archive);
        }
        const auto t2 = TBenchThreadClock::now();
        engine += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
    }
    // A missing file also reports size 0, so this covers both no output and empty output.
    if (QFileInfo(ours).size() == 0)
        state.SkipWithError("no report written");
    state.counters["vs_libzip"] = baseline > 0 ? engine / baseline : 0;
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_FillAndSaveTemplate)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

} // namespace
} // namespace ODTReport_bench
