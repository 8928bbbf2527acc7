// Reading and writing 10 MB of mixed typed values through TSWriter/TSReader, against a plain
// memcpy of the same number of bytes.
#include "bench/support/BenchSmoke.h"
#include "core/model/TK_Stream.h"

#include <QtCore/QBuffer>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace TK_Stream_bench {
namespace {

// Upper bound for the bytes of one pass; recordCount rounds down to whole records.
const qsizetype kTarget = BenchSize<qsizetype>(10 * 1024 * 1024, 256 * 1024);

// One record of the mix: the fixed-width integers and doubles of a class stream, optionally a
// 48-bit real and a short Unicode text.
struct Mix {
    bool real;
    bool text;
};

// Order and widths must match readRecord, and the sizes must match recordCount. The narrow fields
// keep only the low bits of i: record 300 writes the byte 44.
void writeRecord(TSWriter& w, int i, Mix mix, const QString& text)
{
    w.WriteByte(static_cast<quint8>(i));
    w.WriteInt16(static_cast<qint16>(i));
    w.WriteInt32(i);
    w.WriteWord32(static_cast<quint32>(i) * 3u);
    w.WriteDouble(i * 0.25);
    if (mix.real)
        w.WriteReal(i * 0.5);
    if (mix.text)
        w.WriteString(text);
}

qint64 readRecord(TSReader& r, Mix mix)
{
    // Each value goes into the sum, so no read can be dropped as unused. Doubles are truncated:
    // record 7 holds 1.75 and adds 1.
    qint64 sum = r.ReadByte();
    sum += r.ReadInt16();
    sum += r.ReadInt32();
    sum += r.ReadWord32();
    sum += static_cast<qint64>(r.ReadDouble());
    if (mix.real)
        sum += static_cast<qint64>(r.ReadReal());
    if (mix.text)
        sum += r.ReadString().size();
    return sum;
}

int recordCount(Mix mix, const QString& text)
{
    // The fixed fields take 19 bytes, a real 6, and the 12-character text 4 + 24 = 28. At the full
    // 10 MB that gives 551,882 plain records, or 197,844 records of 53 bytes with both extras.
    const qsizetype size = 1 + 2 + 4 + 4 + 8 + (mix.real ? 6 : 0) + (mix.text ? 4 + 2 * text.size() : 0);
    return static_cast<int>(kTarget / size);
}

QByteArray makeStream(Mix mix, const QString& text)
{
    QByteArray bytes;
    bytes.reserve(kTarget);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TSWriter w(&buffer);
    const int n = recordCount(mix, text);
    for (int i = 0; i < n; ++i)
        writeRecord(w, i, mix, text);
    // Flushed before the array is handed on, so the stream is complete.
    w.Flush();
    return bytes;
}

Mix mixOf(const benchmark::State& state)
{
    return Mix{state.range(0) != 0, state.range(1) != 0};
}

const QString kText = QStringLiteral("Bohrung B 17");

void BM_TSWriterMixed(benchmark::State& state)
{
    const Mix mix = mixOf(state);
    const int n = recordCount(mix, kText);
    QByteArray bytes;
    bytes.reserve(kTarget + 4096);
    qint64 written = 0;
    for (auto _ : state) {
        // resize(0) keeps the reserved memory, which clear() would release, so later iterations
        // need not allocate it again.
        bytes.resize(0);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TSWriter w(&buffer);
        for (int i = 0; i < n; ++i)
            writeRecord(w, i, mix, kText);
        w.Flush();
        written = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * written);
}

void BM_TSReaderMixed(benchmark::State& state)
{
    const Mix mix = mixOf(state);
    QByteArray bytes = makeStream(mix, kText);
    // Must use the same mix and text as makeStream, so that the loop reads exactly the records
    // written.
    const int n = recordCount(mix, kText);
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TSReader r(&buffer);
        qint64 sum = 0;
        for (int i = 0; i < n; ++i)
            sum += readRecord(r, mix);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_Memcpy(benchmark::State& state)
{
    // Both vectors are filled on construction, so their memory has been touched before the first
    // timed copy.
    std::vector<char> source(static_cast<size_t>(kTarget), 'x');
    std::vector<char> target(static_cast<size_t>(kTarget));
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        // Together with DoNotOptimize this forces the copy to be carried out, although nobody
        // reads the target.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kTarget);
}

// Args: {48-bit reals in the mix, texts in the mix}.
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
// Three mixes run: plain, with texts, and with texts and reals. Reals without texts are not
// measured.
BENCHMARK(BM_TSWriterMixed)->Args({0, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TSReaderMixed)->Args({0, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_Stream_bench
