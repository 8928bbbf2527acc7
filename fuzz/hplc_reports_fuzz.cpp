// The HPLC report reader over arbitrary bytes. Input: the content of a report file. Reading
// never raises; every panel is within 1 to 16 and feeds a field within 0 to 16; the import
// lines built from every enabled box have as many columns in the header as in the data line.

#include "core/util/TextFiles.h"
#include "lab/TK_HPLCReport.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = DecodeTextFileBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const THPLCReport report = THPLCReport::FromText(text);
    if (!report.HasResultBlock && !report.Rows.isEmpty())
        std::abort();
    const THPLCTabLayout layout =
        HPLCLayoutReport(report, impFST, false, [](qint32 field) { return field % 2 ? QStringLiteral("0.01") : QString(); });
    QList<THPLCTickedValue> ticked;
    for (const THPLCValueBox& box : layout.Boxes) {
        if (box.Panel < 1 || box.Panel > HPLCPanelCount || box.Field < 0 || box.Field > HPLCPanelCount)
            std::abort();
        if (box.Enabled)
            ticked.append({box.Field, box.Caption().mid(3)});
    }
    const THPLCImport import = HPLCBuildImport(impFST, false, ticked, QStringLiteral("1"), [](qint32) { return 2; });
    const QStringList lines = import.Text.split(QLatin1Char('\n'));
    if (lines.size() != 2 || lines.at(0).count(QLatin1Char(',')) != lines.at(1).count(QLatin1Char(',')))
        std::abort();
    return 0;
}
