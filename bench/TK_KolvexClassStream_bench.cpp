// Loading and saving a class stream of about 20 MB (200,000 objects) from and to memory, each
// against reading or writing the same bytes in 4,096-byte chunks through the same kind of
// stream with zlib's crc32 over them.
#include "bench/support/BenchSmoke.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexClassStream.h"

#include <QtCore/QBuffer>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <zlib.h>

namespace TK_KolvexClassStream_bench {
namespace {

// The number of leaves is the product of these two constants: 1000 * 200 = 200,000, or 20 * 200 =
// 4,000 for the small size.
const int kCollections = BenchSize(1000, 20);
constexpr int kLeavesPerCollection = 200;
// Both baselines work in pieces of this size. It also serves as spare room when the output buffers
// are reserved.
constexpr qsizetype kChunk = 4096;

// About 100 bytes in the stream: a 30-character text, an Int32, a Real, a Byte, a DateTime.
class TKClass_BenchLeaf : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BenchLeaf, TK_Kolvex)
public:
    // These numbers identify the properties within a leaf. InitProperties, makeTree and the build
    // without a stream all use them, so they must stay distinct.
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropNumber = 2;
    static constexpr quint8 PropDepth = 3;
    static constexpr quint8 PropKind = 4;
    static constexpr quint8 PropDate = 5;

protected:
    TKClass_BenchLeaf() = default;
    // The inherited properties are set up first. Each default is then written only if InitProperty
    // returns true for that property.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        if (InitProperty(ClassOf<TK_PropertyString>(), PropName))
            SetPVString(PropName, QString());
        if (InitProperty(ClassOf<TK_PropertyInt32>(), PropNumber))
            SetPVInt32(PropNumber, 0);
        if (InitProperty(ClassOf<TK_PropertyReal>(), PropDepth))
            SetPVReal(PropDepth, 0.0);
        if (InitProperty(ClassOf<TK_PropertyByte>(), PropKind))
            SetPVByte(PropKind, 0);
        if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropDate))
            SetPVTDateTime(PropDate, 0.0);
    }
};

// The middle level of the tree: the root holds collections, and each collection holds leaves. Each
// level names the class of its children in InitProperties.
class TKClass_BenchCollection : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BenchCollection, TK_Kolvex)
protected:
    TKClass_BenchCollection() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(ClassOf<TKClass_BenchLeaf>());
    }
};

class TKClass_BenchRoot : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BenchRoot, TK_Kolvex)
protected:
    TKClass_BenchRoot() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(ClassOf<TKClass_BenchCollection>());
    }
};

// The flag keeps the classes from being registered twice, since makeTree and
// BM_BuildTreeWithoutStream both call this.
void registerClasses()
{
    static bool done = false;
    if (done)
        return;
    InitKolvexClassRegistry();
    RegisterModelClass<TKClass_BenchLeaf>(300);
    RegisterModelClass<TKClass_BenchCollection>(301);
    RegisterModelClass<TKClass_BenchRoot>(302);
    done = true;
}

// Builds the tree through the model's own calls. Objects returned by AddClassToCollection are used
// through plain pointers; only the root is owned here and passed to the caller.
TKOwned<TK_Kolvex> makeTree()
{
    registerClasses();
    TKOwned<TK_Kolvex> root = TK_Kolvex::CreateRoot<TKClass_BenchRoot>();
    for (int c = 0; c < kCollections; ++c) {
        TK_Kolvex* collection = root->AddClassToCollection(ClassOf<TKClass_BenchCollection>());
        for (int i = 0; i < kLeavesPerCollection; ++i) {
            TK_Kolvex* leaf = collection->AddClassToCollection(ClassOf<TKClass_BenchLeaf>());
            // Numbers the leaves across the whole tree, so that no two have the same content. Leaf
            // 7 of collection 3 gets 3 * 200 + 7 = 607.
            const int n = c * kLeavesPerCollection + i;
            // The full text has 33 characters and is cut to 30, so leaf 607 is named "Borehole
            // 000607 layer descript". The six-digit padding keeps all names equally long.
            leaf->SetPVString(TKClass_BenchLeaf::PropName, QStringLiteral("Borehole %1 layer description").arg(n, 6, 10, QLatin1Char('0')).left(30));
            leaf->SetPVInt32(TKClass_BenchLeaf::PropNumber, n);
            leaf->SetPVReal(TKClass_BenchLeaf::PropDepth, n * 0.25);
            // The cast keeps the lowest eight bits, so the kind repeats after 256 leaves; 607
            // becomes 95.
            leaf->SetPVByte(TKClass_BenchLeaf::PropKind, static_cast<quint8>(n));
            leaf->SetPVTDateTime(TKClass_BenchLeaf::PropDate, 45000.5 + n);
        }
    }
    return root;
}

// The tree is built and saved on the first call only, and later calls return the same bytes. Every
// caller asks for them before its loop, so this work is not timed.
const QByteArray& streamBytes()
{
    static const QByteArray bytes = [] {
        TKOwned<TK_Kolvex> root = makeTree();
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        root->SaveKolvexClassToStream(&buffer);
        return out;
    }();
    return bytes;
}

void BM_LoadKolvexClassFromStream(benchmark::State& state)
{
    // QBuffer takes a pointer to a modifiable array, hence the local object. It shares its data
    // with the static bytes, and reading does not detach it.
    QByteArray bytes = streamBytes();
    for (auto _ : state) {
        // Creating the empty root and opening the buffer are left out of the time; only the load
        // itself is measured.
        state.PauseTiming();
        TKOwned<TK_Kolvex> root = TK_Kolvex::CreateRoot<TKClass_BenchRoot>();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        state.ResumeTiming();
        root->LoadKolvexClassFromStream(&buffer);
        benchmark::DoNotOptimize(root->Count());
        state.PauseTiming();
        // The tree is freed while the timer is stopped, so the result shows loading without
        // destruction.
        root.reset();
        // Releasing the tree leaves the allocator's small-block bins full; their consolidation
        // would otherwise be charged to the first large allocation of the next load.
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LoadBaselineCrc32(benchmark::State& state)
{
    QByteArray bytes = streamBytes();
    char chunk[kChunk];
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Called with a null buffer, crc32 returns its start value, from which the chunks are then
        // chained.
        uLong crc = crc32(0L, Z_NULL, 0);
        qint64 got = 0;
        // The loop ends on 0 at the end of the data and on -1 after an error. The last chunk is
        // usually shorter, so the checksum takes the count actually read.
        while ((got = buffer.read(chunk, kChunk)) > 0)
            crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk), static_cast<uInt>(got));
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_SaveKolvexClassToStream(benchmark::State& state)
{
    const qsizetype size = streamBytes().size();
    // The tree to be saved is obtained by loading the stream, which lets the comparison at the end
    // cover loading and saving together.
    TKOwned<TK_Kolvex> root = TK_Kolvex::CreateRoot<TKClass_BenchRoot>();
    {
        QByteArray bytes = streamBytes();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        root->LoadKolvexClassFromStream(&buffer);
    }
    QByteArray out;
    // The room is reserved beforehand, so that growing the array is not charged to the save.
    out.reserve(size + kChunk);
    for (auto _ : state) {
        // Sets the length to zero but keeps the reserved memory, so each iteration writes from the
        // start without a new allocation.
        out.resize(0);
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        root->SaveKolvexClassToStream(&buffer);
        benchmark::DoNotOptimize(out.data());
    }
    // Compares the last saved result byte by byte, outside the timed loop. A property lost in
    // loading or saving would show up here.
    if (out != streamBytes())
        state.SkipWithError("the saved stream differs from the loaded one");
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_SaveBaselineCrc32(benchmark::State& state)
{
    const QByteArray& bytes = streamBytes();
    QByteArray out;
    out.reserve(bytes.size() + kChunk);
    for (auto _ : state) {
        out.resize(0);
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        uLong crc = crc32(0L, Z_NULL, 0);
        for (qsizetype offset = 0; offset < bytes.size(); offset += kChunk) {
            // Shortens the last piece to what is left. For 10,000 bytes the pieces are 4096, 4096
            // and 1808.
            const qsizetype n = std::min(kChunk, bytes.size() - offset);
            crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.constData() + offset), static_cast<uInt>(n));
            buffer.write(bytes.constData() + offset, n);
        }
        benchmark::DoNotOptimize(crc);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// For comparison: building the same tree directly (objects, properties and texts allocated one
// by one, no stream), the allocation work any load of it has to do.
void BM_BuildTreeWithoutStream(benchmark::State& state)
{
    // This benchmark never asks for the stream bytes, so it has to register the classes itself to
    // be able to run alone.
    registerClasses();
    // Has the same 30 characters as the names cut in makeTree, so the texts take as much memory as
    // those in the stream.
    const QString text = QStringLiteral("Borehole 000000 layer descript");
    for (auto _ : state) {
        // The objects are made as shells and filled by hand. Each one is created with its parent
        // and inserted there once its own content is complete.
        TKOwned<TK_Kolvex> root = TK_Kolvex::CreateShell<TKClass_BenchRoot>(nullptr);
        for (int c = 0; c < kCollections; ++c) {
            TKOwned<TK_Kolvex> collection = TK_Kolvex::CreateShell<TKClass_BenchCollection>(root.get());
            for (int i = 0; i < kLeavesPerCollection; ++i) {
                TKOwned<TK_Kolvex> leaf = TK_Kolvex::CreateShell<TKClass_BenchLeaf>(collection.get());
                TKOwned<TK_PropertyString> name = TK_Property::Create<TK_PropertyString>(TKClass_BenchLeaf::PropName);
                // Constructing from pointer and length copies the characters, so each leaf
                // allocates its own text. Assigning the string itself would only share the data.
                name->Value = QString(text.constData(), text.size());
                // Insert receives a raw pointer released from its owner, so from here on the leaf
                // is responsible for the property.
                leaf->Insert(name.release());
                leaf->Insert(TK_Property::Create<TK_PropertyInt32>(TKClass_BenchLeaf::PropNumber).release());
                leaf->Insert(TK_Property::Create<TK_PropertyReal>(TKClass_BenchLeaf::PropDepth).release());
                leaf->Insert(TK_Property::Create<TK_PropertyByte>(TKClass_BenchLeaf::PropKind).release());
                leaf->Insert(TK_Property::Create<TK_PropertyDateTime>(TKClass_BenchLeaf::PropDate).release());
                collection->Insert(leaf.release());
            }
            root->Insert(collection.release());
        }
        benchmark::DoNotOptimize(root->Count());
        // As in the load benchmark, freeing the tree and trimming the heap are not timed, which
        // keeps the two results comparable.
        state.PauseTiming();
        root.reset();
        malloc_trim(0);
        state.ResumeTiming();
    }
}

// Each baseline is registered directly before the benchmark it belongs to, so the two results
// stand next to each other in the output.
BENCHMARK(BM_LoadBaselineCrc32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadKolvexClassFromStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBaselineCrc32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveKolvexClassToStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTreeWithoutStream)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KolvexClassStream_bench
