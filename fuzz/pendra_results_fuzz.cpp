// Feeds arbitrary bytes to the readers of the analysis program's files. The first byte chooses
// the reader: 0 the message file, 1 a result file of a basic run, 2 one of a post-processing
// run. A refused or malformed file may only raise EKolvexError; what is read stays within the
// readers' limits.
#include "core/messages/EKolvexError.h"
#include "foundation/PendraExchangeFiles.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace pendra_results_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkResult(const TPendraResultFile& file)
{
    check(file.DataSet.size() <= PendraMaxSeries);
    for (const TPendraResultSeries& series : file.DataSet)
        check(series.Values.size() <= PendraMaxSeriesValues);
    check(file.DataPointContainers.size() <= PendraMaxContainers);
    qsizetype points = 0;
    for (const TPendraDataPointContainer& container : file.DataPointContainers)
        points += container.Points.size();
    check(points <= PendraMaxDataPoints);
    check(file.Analysis.Parameters.size() + file.GroundMass.Parameters.size() + file.Action.Parameters.size() <=
          PendraMaxEntries);
    check(file.Analysis.Found || file.Analysis.Name.isEmpty() || !file.AnalysisTypeGUID.isEmpty());
    check(file.AnalysisTypeGUID.isEmpty() || file.AnalysisTypeGUID.startsWith(u'{'));
}

} // namespace
} // namespace pendra_results_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace pendra_results_fuzz;
    if (size == 0)
        return 0;
    const quint8 mode = data[0] % 3;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    // The configured analyses of the run: GUIDs in braces.
    const auto configured = [](const QString& guid) { return guid.startsWith(u'{') && guid.endsWith(u'}'); };
    try {
        if (mode == 0) {
            const TPendraMessageFile file = ReadPendraMessageBytes(bytes, QStringLiteral("messages.xml"));
            check(file.Errors.size() + file.Warnings.size() + file.Messages.size() <= PendraMaxEntries);
        } else {
            checkResult(ReadPendraResultBytes(bytes, QStringLiteral("messages_1.xml"),
                                              mode == 1 ? panltp_basic : panltp_postprocessing, configured));
        }
    } catch (const EKolvexError&) {
        return 0;
    }
    return 0;
}
