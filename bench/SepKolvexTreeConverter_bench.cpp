// The SEP3 tree converter as the layer-table conversion drives it: 5,000 source layer records of
// eleven fields through the genesis rule, the Prepare passes, the Modify passes, the note and the
// sub-layers, on the synthetic dictionaries of the converter's tests, against the raw baseline,
// measured in the same iteration, of parsing and checking each non-empty coded field text once;
// counter "converter_vs_check" (target at most 6).

#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Stream.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tests/layers/sep3/Sep3Dictionaries_fixture.h"

#include <benchmark/benchmark.h>

#include <QtCore/QStringList>

#include <array>
#include <memory>
#include <random>
#include <vector>

#include <time.h>

namespace SepKolvexTreeConverter_bench {
namespace {

// Draws random source records from fixed choice lists once, then in each iteration converts every
// record and afterwards parses and checks the original fields, adding up the thread time of both
// parts. Convert works on its own copy of a record, because the Prepare passes write their results
// back into the fields. The stored records therefore stay unchanged for the check and for the next
// iteration. One tree and one statistic serve all records, while a converter is made anew for
// each.
const int kRecords = BenchSize(5000, 100);

// The fields of a source record in the order of TOriginalLayer's texts.
enum TField { fStrat, fPetro, fGenes, fFarb, fZusatz, fErgbem, fBeschBg, fBeschBv, fGruppe, fKalk, fBemerk, fCount };
using TRecord = std::array<QString, fCount>;

// The coded fields the conversion converts, with their dictionaries.
constexpr std::pair<TField, const char*> kCoded[] = {{fBeschBg, "S3BSBG"}, {fZusatz, "S3ZUSAT"}, {fFarb, "S3FARBE"},
                                                     {fGenes, "S3GENES"},  {fPetro, "S3PETRO"},  {fStrat, "S3STRAT"}};

struct TFixture {
    std::unique_ptr<TSep3FixtureDictionaries> Dictionaries;
    std::vector<TRecord> Records;

    TFixture()
    {
        // The registries are set up before classes are registered, and the dictionaries are
        // created last, when the classes and the string resources are in place.
        InitStreamClassRegistry();
        InitKolvexClassRegistry();
        RegisterStreamClasses();
        RegisterDictionaryClasses();
        RegisterCollStreamClasses();
        LoadStringResources();
        Dictionaries = std::make_unique<TSep3FixtureDictionaries>();
        Dictionaries->Install();
        // There is one list per field, in the order of TField, because the same index selects the
        // list and the slot in the record. A new field needs its list at the matching position.
        const std::vector<std::vector<const char*>> choices = {
            {"q", "qh", "q,qh", ""},
            {"S,u", "G:fl,S,u", "S,lag,U,u", "S,2.5-2.7,U,t", "S(u),t", "fS,u,h", "Ss;fs,,'hart'", "KA", "S-G,u",
             "S,k0,ra", "ft,S,u", "u(S)", "S,xy", "U,zwi,S(u),E:x"},
            {"fl", "fl,ma", "ma,Sst", "bo", "fl,S", ""},
            {"gr", "dkbr", "gr(h)", "hel,gr", ""},
            {"zz", "zz,et", ""},
            {"alt", ""},
            {"fe", "fe,5", ""},
            {"ra", ""},
            {""},
            {"k0", ""},
            {"Bemerkung", ""},
        };
        // The fixed seed makes repeated runs of one build draw the same records. The smoke run
        // gets the first records of the same sequence.
        std::mt19937 random(4711);
        for (int i = 0; i < kRecords; ++i) {
            TRecord record;
            for (int f = 0; f < fCount; ++f) {
                // Both bounds are inclusive, hence the size minus 1: fourteen choices give the
                // indexes 0 to 13. A list without entries would wrap this bound around, so each
                // needs at least one.
                std::uniform_int_distribution<size_t> pick(0, choices[size_t(f)].size() - 1);
                record[size_t(f)] = QString::fromLatin1(choices[size_t(f)][pick(random)]);
            }
            Records.push_back(record);
        }
    }
    ~TFixture()
    {
        // Members are destroyed only after the destructor body, so without this explicit reset the
        // dictionaries would outlive the string resources freed in the next step.
        Dictionaries.reset();
        FreeStringResources();
    }
};

// The processor time of this thread, so that a busy machine changes both measurements alike.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// One record through the calling order of the layer-table conversion.
qint64 Convert(TRecord record, TKolvexTreeSEP3& tree, TLayerStatistic& statistic, TKClass_SvzCodeTransformer* transformer)
{
    // Petro, genesis, colour and additions appear twice: the first round leads up to S3STRAT, the
    // second goes back from S3PETRO to S3ZUSAT. The second pass over a field reads the text its
    // first pass left, so the order affects the result.
    constexpr std::pair<TField, const char*> prepare[] = {
        {fBeschBg, "S3BSBG"}, {fZusatz, "S3ZUSAT"}, {fFarb, "S3FARBE"}, {fGenes, "S3GENES"}, {fPetro, "S3PETRO"},
        {fStrat, "S3STRAT"},  {fPetro, "S3PETRO"},  {fGenes, "S3GENES"}, {fFarb, "S3FARBE"}, {fZusatz, "S3ZUSAT"}};
    constexpr std::pair<TField, const char*> modify[] = {
        {fPetro, "S3PETRO"}, {fGenes, "S3GENES"}, {fStrat, "S3STRAT"}, {fFarb, "S3FARBE"}, {fZusatz, "S3ZUSAT"}};
    const double top = 2.0;
    const double bottom = 4.0;
    // The statistic is shared by all records. The petro codes are cleared so that none carry over
    // from the record before, while m_SubLayerCnt is left to add up for the counter.
    statistic.m_PetCodes.Clear();
    TSEP3TreeConverter converter(&tree, &statistic, nullptr, transformer, false);
    // This sees the source texts, before a Prepare pass has replaced them.
    converter.ExtractPetroFromGenese(record[fPetro], record[fGenes]);
    for (const auto& [field, descriptor] : prepare) {
        // Tested at every pass and not once per record, since an earlier pass may have changed the
        // field.
        if (record[field].isEmpty())
            continue;
        converter.CreateTreeSEP1SEP3Prepare(QLatin1StringView(descriptor), record[field], top, bottom);
        // Only the field of this pass is replaced. Later Prepare passes and the Modify passes
        // start from this text.
        record[field] = converter.Hauptschicht()->Schicht();
    }
    // The lengths of the results are added up so that the caller has a value that depends on the
    // conversion.
    qint64 written = 0;
    for (const auto& [field, descriptor] : modify) {
        if (record[field].isEmpty())
            continue;
        converter.CreateTreeSEP1SEP3Modify(QLatin1StringView(descriptor), record[field], top, bottom);
        written += converter.Hauptschicht()->Schicht().size();
    }
    written += converter.GetMessageText(QString()).size();
    if (converter.SubLayerCount() > 0) {
        // The texts are read only after this call, which is left out when the record produced no
        // sub-layers.
        converter.MakeSublayers(top, bottom);
        for (qsizetype i = 0; i < converter.SubLayerCount(); ++i)
            written += converter.GetSubLayer(i)->Schicht().size();
    }
    return written;
}

void BM_ConvertLayerTable(benchmark::State& state)
{
    // Made at the first call, before the timed loop, and kept until the program ends. It has to
    // precede the tree, because its constructor registers the classes.
    static TFixture fixture;
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    TLayerStatistic statistic;
    double converted = 0;
    double checked = 0;
    for (auto _ : state) {
        double start = ThreadSeconds();
        qint64 written = 0;
        for (const TRecord& record : fixture.Records)
            written += Convert(record, *tree, statistic, fixture.Dictionaries->Transformer.get());
        converted += ThreadSeconds() - start;
        benchmark::DoNotOptimize(written);
        start = ThreadSeconds();
        qint64 errors = 0;
        for (const TRecord& record : fixture.Records) {
            // A record with all six coded fields filled costs six checks here, against ten Prepare
            // and five Modify passes above, if no pass empties a field.
            for (const auto& [field, descriptor] : kCoded) {
                if (record[field].isEmpty())
                    continue;
                // The parse fills the shared tree that CheckSyntaxSEP3 examines next, so the two
                // calls belong together for each field.
                tree->CreateTreeSEP3(QLatin1StringView(descriptor), record[field], 2.0, 4.0, false);
                // A new info for each field keeps an earlier error from being counted again.
                TTK_ValidInfo info;
                tree->CheckSyntaxSEP3(info, cop_NoTrennzeichen);
                errors += info.ErrorNumber != 0 ? 1 : 0;
            }
        }
        checked += ThreadSeconds() - start;
        benchmark::DoNotOptimize(errors);
    }
    state.counters["converter_vs_check"] = converted / checked;
    state.counters["check_ms"] = 1000.0 * checked / double(state.iterations());
    // The count has grown over all iterations, so it is divided by them to give the sub-layers of
    // one pass over the records.
    state.counters["sub_layers"] = double(statistic.m_SubLayerCnt) / double(state.iterations());
}
BENCHMARK(BM_ConvertLayerTable)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace SepKolvexTreeConverter_bench
