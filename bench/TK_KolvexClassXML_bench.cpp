// Loading and saving a class XML document of 5,000 objects with three properties each, against
// libxml2 parsing the same bytes into a document and freeing it, and libxml2 serialising that
// parsed document (the same elements and attributes, prepared beforehand).
#include "core/model/TKXMLNode.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/util/KolvexXml.h"

#include <QtCore/QBuffer>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace TK_KolvexClassXML_bench {
namespace {

// Sets the size of the document and is also the count that a complete load must reach.
constexpr int kObjects = 5000;

// A name, a number and a depth.
class TKClass_XBenchLeaf : public TK_Kolvex {
    // The properties are addressed by the bare numbers 1 to 3, which documentBytes repeats when it
    // fills them. No defaults are assigned here.
    TK_DECLARE_CLASS(TKClass_XBenchLeaf, TK_Kolvex)
protected:
    TKClass_XBenchLeaf() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyInt32>(), 2);
        InitProperty(ClassOf<TK_PropertyReal>(), 3);
    }
};

// A flat tree: the root holds all the leaves directly, with no level in between.
class TKClass_XBenchRoot : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XBenchRoot, TK_Kolvex)
protected:
    TKClass_XBenchRoot() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(ClassOf<TKClass_XBenchLeaf>());
    }
};

void registerClasses()
{
    // Registers the classes only once, although documentBytes and BM_SaveToClassXML both call this
    // function.
    static bool done = false;
    if (done)
        return;
    InitKolvexClassRegistry();
    RegisterModelClass<TKClass_XBenchLeaf>(310);
    RegisterModelClass<TKClass_XBenchRoot>(311);
    done = true;
}

// The document is written by the class XML writer on the first call and then kept. All four
// benchmarks use these bytes, so they work on identical input.
const QByteArray& documentBytes()
{
    static const QByteArray bytes = [] {
        registerClasses();
        TKOwned<TK_Kolvex> root = TK_Kolvex::CreateRoot<TKClass_XBenchRoot>();
        for (int n = 0; n < kObjects; ++n) {
            TK_Kolvex* leaf = root->AddClassToCollection(ClassOf<TKClass_XBenchLeaf>());
            // Object 42 gets the name "Borehole 00042 layer", the number 42 and the depth 42 *
            // 0.37 = 15.54.
            leaf->SetPVString(1, QStringLiteral("Borehole %1 layer").arg(n, 5, 10, QLatin1Char('0')));
            leaf->SetPVInt32(2, n);
            leaf->SetPVReal(3, n * 0.37);
        }
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        root->SaveToClassXMLStream(&buffer);
        return out;
    }();
    return bytes;
}

void BM_LoadFromClassXML(benchmark::State& state)
{
    const QByteArray& bytes = documentBytes();
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration needs an empty root, because loading into a filled one would not measure
        // the same work. Creating it is not timed.
        TKOwned<TK_Kolvex> root = TK_Kolvex::CreateRoot<TKClass_XBenchRoot>();
        state.ResumeTiming();
        // The variant shares the byte array's data, so wrapping it does not copy the document.
        root->LoadFromClassXMLVariant(QVariant(bytes));
        benchmark::DoNotOptimize(root->Count());
        state.PauseTiming();
        // Checked in every iteration while the timer is stopped; a partial load would otherwise
        // look like a fast one.
        if (root->Count() != kObjects)
            state.SkipWithError("the document did not load");
        root.reset();
        // Returns freed heap memory to the system, so that each load starts from a similar
        // allocator state.
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LoadBaselineLibxml2Parse(benchmark::State& state)
{
    const QByteArray& bytes = documentBytes();
    for (auto _ : state) {
        // The parser gets neither a base URL nor an encoding, so it works out the encoding from
        // the document. The options forbid network access and silence messages.
        xmlDoc* document = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        benchmark::DoNotOptimize(document);
        // Freeing is part of the measured time here, whereas the class load above leaves it out.
        xmlFreeDoc(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_SaveToClassXML(benchmark::State& state)
{
    // The classes have to be registered before the root is created, which happens before
    // documentBytes is called.
    registerClasses();
    TKOwned<TK_Kolvex> root = TK_Kolvex::CreateRoot<TKClass_XBenchRoot>();
    root->LoadFromClassXMLVariant(QVariant(documentBytes()));
    QByteArray out;
    for (auto _ : state) {
        // Keeps the memory already allocated, so after the first iteration the array should hardly
        // need to grow.
        out.resize(0);
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        root->SaveToClassXMLStream(&buffer);
        benchmark::DoNotOptimize(out.data());
    }
    // The output must match the source document byte by byte, which checks loading and saving in
    // one comparison.
    if (out != documentBytes())
        state.SkipWithError("the saved document differs from the loaded one");
    state.SetBytesProcessed(state.iterations() * out.size());
}

void BM_SaveBaselineLibxml2Serialise(benchmark::State& state)
{
    const QByteArray& bytes = documentBytes();
    // Parsed once before the loop, so only the serialising is measured.
    const TKXmlDocument document = ParseXmlSafely(bytes);
    QByteArray out;
    for (auto _ : state) {
        out = SaveXmlDocumentBytes(document.get());
        benchmark::DoNotOptimize(out.data());
    }
    // libxml2 has to produce exactly the bytes of the class XML writer. This makes sure that both
    // save benchmarks write the same output, including its layout.
    if (out != bytes)
        state.SkipWithError("the serialised document differs");
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

BENCHMARK(BM_LoadFromClassXML)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBaselineLibxml2Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToClassXML)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBaselineLibxml2Serialise)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KolvexClassXML_bench
