// The classification run of a layer query over a project of 1,000 boreholes of 20 coded layers
// each (3 conditions on the petrography, 5 layer definitions, one with a result formula):
// SVQ_INT_CalcClassificationSchichten for every borehole, against a raw baseline in the same
// iteration that parses each layer's coded value with the SEP3 parser and evaluates the five
// layer-definition formulas, their parameters already substituted, with the formula evaluator.
// Counter "run_vs_raw" (target at most 2); the fulfilled definitions of the run are checked
// against the baseline's.
//
// The layer pictures of a generalisation (three packets of the five definitions, one with a
// result formula) for every borehole, against the classification run alone in the same
// iteration: counter "pictures_vs_classification", what the packets, their values, signs and
// parameter records add to the run they start with.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/TKolvex_FormelTree.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "queries/layer/TK_SVQ_WorkRecords.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "projects/SV_GraphicPics.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

namespace TK_SVQ_LayerQueryEngine_bench {
namespace {

using namespace Qt::StringLiterals;

// The full size gives 1,000 * 20 = 20,000 layers, which both the run and the baseline work through
// in each iteration.
const int kBoreholes = BenchSize(1000, 20);
constexpr int kLayers = 20;
// Besides sizing kFormulas, this is the id of the last definition, the one with the result
// formula. BM_ClassificationRun finds that definition by comparing LayerID with it, so a formula
// appended to the list takes over the result.
constexpr int kDefinitions = 5;

const QString kType = u"BENCHSEP"_s;
const QString kLayerTable = u"LAYERS"_s;
const QString kPetro = u"S3PETRO"_s;

// Answers dictionary look-ups for the PETRO field. The descriptor is compared without regard to
// case, and any other descriptor gets a null pointer.
class TBenchRegistration : public IKolvexDictionaryRegistration {
public:
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor.compare(kPetro, Qt::CaseInsensitive) == 0 ? Petro : nullptr;
    }
    // Borrowed: the dictionary belongs to TFixture.Dictionary. Null until fixture() sets it, which
    // happens before the registration is installed.
    TKClass_Dictionary* Petro = nullptr;
};

// The coded values of the layers with the outcome of the conditions S (1), G (2) and u (3).
struct TValue {
    QString Petro;
    // Index 0 stands for $1:, index 1 for $2:, index 2 for $3:. These outcomes are written by hand
    // and not computed, so a new value needs its own flags; a wrong flag makes
    // BM_ClassificationRun stop with an error.
    std::array<bool, 3> Holds;
};
// A condition matches the exact code: "fS" and "mS" do not count as "S", so "fS" fulfils none of
// the three and "mS,G(u)" fulfils 2 and 3. A code in brackets or with a number behind it still
// counts, as "S(u)" and "G,u2" show for condition 3.
const std::array<TValue, 8> kValues = {{
    {u"S"_s, {true, false, false}},
    {u"G"_s, {false, true, false}},
    {u"S,u"_s, {true, false, true}},
    {u"G,S"_s, {true, true, false}},
    {u"S(u)"_s, {true, false, true}},
    {u"fS"_s, {false, false, false}},
    {u"G,u2"_s, {false, true, true}},
    {u"mS,G(u)"_s, {false, true, true}},
}};

// The layer definitions; the fifth has the result formula.
const std::array<QString, kDefinitions> kFormulas = {
    u"$1:"_s, u"$2: AND $ZBEG$ > 2"_s, u"$1: OR $3:"_s, u"$2: AND $3:"_s, u"$1: AND $%MAECHT$ >= 1"_s,
};
// With MAECHT 1.5 and ZBEG 4 this gives 1.5 * 2 + 4 = 7.
const QString kResult = u"$%MAECHT$ * 2 + $ZBEG$"_s;

// What the baseline needs to know of one layer. The texts are prepared once in fixture(), so the
// timed part contains parsing and evaluation but no substitution.
struct TLayer {
    QString Petro;
    QStringList Substituted;   // the five formulas with the layer's values
    QList<quint16> Fulfilled;  // the definitions the baseline found
};

// Everything both benchmarks share. Layers is one flat list over all boreholes: layer l of
// borehole b is at b * kLayers + l, and the comparison in BM_ClassificationRun walks it in that
// order.
struct TFixture {
    TKOwned<TKClass_Dictionary> Dictionary;
    TBenchRegistration Registration;
    TKOwned<TKClass_SVQ_LayerQuery> Query;
    std::vector<TKOwned<TKClass_KolvexObject>> Boreholes;
    std::vector<TLayer> Layers;  // every borehole's layers in order
};

// Gives a condition's outcome as a comparison the evaluator can work out, so a substituted formula
// keeps the AND and OR of its original.
QString condition(bool Holds) { return Holds ? u"(1=1)"_s : u"(1=0)"_s; }

// Defines the object type of the boreholes: a main table and a depth-numbered layer table, then
// the layer variable MAECHT. The order matters: the table structures are added first, the type
// then names them by descriptor, and its variables can be looked up only once the type is there.
void buildType()
{
    CreateSystemStructures();
    CreateObjectTypeDefinitions();
    TKClass_ObjectTypeDefinitions& definitions = *ObjectTypeDefinitions();
    // Adds a table structure, starts it with the fields of the matching system structure if there
    // is one, and returns its field list so that the caller can append its own fields.
    const auto table = [&](const QString& Descriptor, qint32 Type, quint32 Flags) {
        auto* structure = static_cast<TKClass_TableStructure*>(
            definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(Descriptor);
        structure->Description()->SetTab_Name(Descriptor.toLower());
        structure->Description()->SetTab_Type(Type);
        structure->Description()->SetTab_Opt(Flags);
        // The prototype depends on the table type and on whether the depth-number flag is set. An
        // empty name skips the look-up, and the table then starts without fields.
        const QString prototype = TableTypePrototype(Type, (Flags & (1u << TKClass_TableDescription::OptDepthNumb)) != 0);
        if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
            structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
        return structure->FieldDefs();
    };
    TKClass_FieldDefs* general = table(u"GD_"_s + kType, 1, 1u << TKClass_TableDescription::OptMainTab);
    // Count() + 1 numbers the new field directly after those taken from the prototype.
    general->AddField(u"NAME"_s, u"C"_s, 60, 0, quint16(general->Count() + 1), 0, u"name"_s);
    general->AddField(u"ZCOORDB"_s, u"N"_s, 12, 2, quint16(general->Count() + 1), 0, u"zcoordb"_s);
    TKClass_FieldDefs* layers = table(kLayerTable, 2, 1u << TKClass_TableDescription::OptDepthNumb);
    // Pads the layer table to six fields, so PETRO and ZBEG come at index 6 or later. The current
    // count is part of the name, which keeps the names distinct: starting from four fields, FILL4
    // and FILL5 are added.
    while (layers->Count() < 6)
        layers->AddField(u"FILL"_s + QString::number(layers->Count()), u"C"_s, 20, 0, quint16(layers->Count() + 1), 0,
                         QString());
    layers->AddField(u"PETRO"_s, u"C"_s, 60, 0, quint16(layers->Count() + 1), 0, u"petro"_s);
    layers->AddField(u"ZBEG"_s, u"N"_s, 12, 2, quint16(layers->Count() + 1), 0, u"zbeg"_s);
    // Ties PETRO to the descriptor that TBenchRegistration answers to; both use kPetro.
    layers->FindFieldDef(u"PETRO"_s)->SetField_Dic(kPetro);
    definitions.AppendObjectType({kType, kType.toLower(), 0, {u"GD_"_s + kType, kLayerTable}});
    definitions.CheckObjectTypeStructures();
    auto* thickness = static_cast<TKClass_ObjectTypeVar*>(
        definitions.FindObjectTypeVars(kType)->AddClassToCollection(TK_KolvexClass::Of<TKClass_ObjectTypeVar>()));
    // The formulas address this variable as $%MAECHT$, so the descriptor has to stay in step with
    // kFormulas, kResult and the packet's expression.
    thickness->SetDescriptor(u"MAECHT"_s);
    thickness->SetLongName(u"maecht"_s);
    thickness->SetVarType(TKClass_ObjectTypeVar::TypeLayerValue);
    thickness->SetValue(u"2"_s);
}

// Builds the one query both benchmarks run: three conditions, five definitions over them, and an
// operation each for classification and generalisation. Both operations have id 1, the number the
// benchmarks pass in their calls.
TKOwned<TKClass_SVQ_LayerQuery> buildQuery()
{
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(kType);
    query->SetSignDesc(u"SEP3"_s);
    // The order decides the numbering: S becomes $1:, G $2: and u $3:. The formulas and
    // TValue.Holds depend on it.
    for (const char16_t* code : {u"S", u"G", u"u"}) {
        TKClass_SVQ_Clausel* item = query->Definitions()->Clausels()->AddClausel();
        item->SetClauselName(QString::fromUtf16(code));
        item->SetClauselField(u"PETRO"_s);
        item->ClauselDef()->SetSingleDef(QString::fromUtf16(code));
    }
    for (int i = 0; i < kDefinitions; ++i) {
        TKClass_SVQ_Layer* layer = query->Definitions()->Layers()->AddLayer();
        // Ids run from 1 to 5 in the order of kFormulas. The baseline numbers its formulas the
        // same way, which is what makes the two lists of fulfilled definitions comparable.
        layer->SetLayerID(quint16(i + 1));
        layer->SetLayerName(u"Definition "_s + QString::number(i + 1));
        layer->SetLayerDef(kFormulas.at(size_t(i)));
        if (i == kDefinitions - 1)
            layer->LayerResult()->SetResultExpression(kResult);
    }
    TKClass_SVQ_Operation* all = query->Execute()->Classifications()->AddOperation();
    all->SetOperationID(1);
    all->SetOperationName(u"All"_s);
    all->IDs()->SetSeparatedIDs(u"0"_s, u',', false, false);
    // Each definition belongs to exactly one packet: 1 to the first, 2 and 4 to the second, 3 and
    // 5 to the third. A layer can still fulfil definitions of several packets.
    for (const auto& [id, members] : {std::pair{1, u"1"}, std::pair{2, u"2,4"}, std::pair{3, u"3,5"}}) {
        TKClass_SVQ_Paket* packet = query->Definitions()->Pakete()->AddPaket();
        packet->SetPaketID(quint16(id));
        packet->SetPaketName(u"Packet "_s + QString::number(id));
        packet->LayerList()->SetSeparatedIDs(QString::fromUtf16(members), u',', false, false);
        // The sign numbers 11, 12 and 13 differ, so no two packets share a sign.
        packet->PaketSign()->SetVectorSign(u"SEP3"_s, quint16(10 + id), 0, 0xFFFFFF, 0);
        if (id == 1)
            packet->PaketResult()->SetResultExpression(u"$%MAECHT@SUM$ * 2"_s);
    }
    TKClass_SVQ_Operation* packets = query->Execute()->Generalisations()->AddOperation();
    packets->SetOperationID(1);
    packets->SetOperationName(u"Packets"_s);
    packets->IDs()->SetSeparatedIDs(u"0"_s, u',', false, false);
    return query;
}

// Builds the shared data on the first call and returns the same object afterwards. Both benchmarks
// call it before their timing loop, so neither measures the set-up. What a benchmark changes in
// it, such as TLayer.Fulfilled, is still there for the next iteration and the next benchmark.
TFixture& fixture()
{
    static TFixture data = [] {
        // The registry and the classes come first because the steps below create objects by class:
        // dictionary codes, table structures, the query and the boreholes.
        InitKolvexClassRegistry();
        RegisterStreamClasses();
        RegisterCollStreamClasses();
        RegisterDictionaryClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterMeasurementsModelClasses();
        RegisterProjectDatabaseClasses();
        RegisterProjectsClasses();
        RegisterOldLocTypeClasses();
        RegisterKolvexObjectClasses();
        RegisterQueriesLayerClasses();
        TFixture f;
        f.Dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        f.Dictionary->PrepareEmptyDictionary(kPetro, u"Petrographie"_s, u",()-+"_s,
                                             DictionaryOptions::SEP3 | DictionaryOptions::ExtIntCodes, 1);
        // Covers every code that occurs in kValues. A value with a further code needs that code
        // added here as well.
        for (const char16_t* code : {u"S", u"fS", u"mS", u"G", u"u"}) {
            auto* item = ObjectAs<TKClass_DictionaryCode>(
                f.Dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            item->SetCode(QString::fromUtf16(code));
            item->SetDefaultLong(QString::fromUtf16(code) + u" lang"_s);
            item->SetTranslateNumberType(dctnu_Anteil1);
        }
        // Called once, after the last code has been added.
        f.Dictionary->REFRESH_CodesRuntimes();
        f.Registration.Petro = f.Dictionary.get();
        InstallKolvexDictionaryRegistration(&f.Registration);
        // The type has to exist before the boreholes, which are initialised with kType and take
        // their LAYERS table from it.
        buildType();
        f.Query = buildQuery();

        for (int b = 0; b < kBoreholes; ++b) {
            TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            object->RUNTIME_Initialisation(u"BENCH1"_s, b + 1, *ObjectTypeDefinitions(), kType);
            object->GENDATA_PrepareAllHeadRecords();
            TKClass_Table* table = object->TABLES_TableNeeded(kLayerTable);
            // Positions are looked up by name, since the prototype's fields and the padding decide
            // where a field ends up.
            const TKClass_FieldDefs* fields = table->GetFieldDefs();
            const qint32 layerID = fields->FindFieldIndex(u"LAYERID"_s);
            const qint32 counter = fields->FindFieldIndex(u"LAYERCNTR"_s);
            const qint32 depthTo = fields->FindFieldIndex(u"DEPTHTO"_s);
            const qint32 petro = fields->FindFieldIndex(u"PETRO"_s);
            const qint32 zbeg = fields->FindFieldIndex(u"ZBEG"_s);
            double bottom = 0.0;
            for (int l = 0; l < kLayers; ++l) {
                // The step of 3 shares no factor with the eight values, so any eight consecutive
                // layers of a borehole take each value once; b only shifts the start. Borehole 0,
                // layer 1 gets index 3, "G,S".
                const TValue& value = kValues.at(size_t((b * 7 + l * 3) % int(kValues.size())));
                // Thicknesses cycle through 0.5, 1.0, 1.5 and 2.0. The 0.5 layers fail the
                // "$%MAECHT$ >= 1" of the fifth definition, so both outcomes occur.
                const double thickness = 0.5 * double(1 + (b + l) % 4);
                // DEPTHTO holds the running bottom, not the thickness: borehole 0 starts with
                // 0.50, 1.50, 3.00, 5.00. Two decimals lose nothing, as every bottom is a multiple
                // of 0.5.
                bottom += thickness;
                // Values from 0 to 5, so the "$ZBEG$ > 2" of the second definition holds for 3, 4
                // and 5 and fails for the rest.
                const int zbegValue = (b + l * 5) % 6;
                TKClass_Record* record = table->GetTableData()->AppendRecord(l + 1, false);
                record->SetValue(layerID, QString::number(l + 1));
                record->SetValue(counter, u"0"_s);
                record->SetValue(depthTo, QString::number(bottom, 'f', 2));
                record->SetValue(petro, value.Petro);
                record->SetValue(zbeg, QString::number(zbegValue));

                TLayer layer;
                layer.Petro = value.Petro;
                const QString s = condition(value.Holds[0]);
                const QString g = condition(value.Holds[1]);
                const QString u = condition(value.Holds[2]);
                // Same order as kFormulas; a formula changed there has to be changed here too.
                // Borehole 0, layer 1 ("G,S", thickness 1.0, ZBEG 5) gives (1=1), (1=1) AND 5 > 2,
                // (1=1) OR (1=0), (1=1) AND (1=0), and (1=1) AND 1.0000 >= 1, so definitions 1, 2,
                // 3 and 5 are fulfilled.
                layer.Substituted = {s, g + u" AND "_s + QString::number(zbegValue) + u" > 2"_s, s + u" OR "_s + u,
                                     g + u" AND "_s + u,
                                     s + u" AND "_s + QString::number(thickness, 'f', 4) + u" >= 1"_s};
                f.Layers.push_back(std::move(layer));
            }
            f.Boreholes.push_back(std::move(object));
        }
        return f;
    }();
    return data;
}

// The raw path: each layer's value parsed, its five substituted formulas evaluated.
void runBaseline(TFixture& f, TKolvexTreeSEP3& Tree)
{
    for (TLayer& layer : f.Layers) {
        // One tree object serves all layers, so the baseline pays for parsing but not for creating
        // a tree per layer.
        Tree.CreateTree(kPetro, false, layer.Petro, 0.0, 0.0, false, 0);
        // The formulas do not use the parsed tree, because the outcomes are already substituted.
        // This keeps the compiler from treating the parse result as unused.
        benchmark::DoNotOptimize(Tree.Items());
        // The layers outlive the iteration; without clearing, the ids of earlier iterations would
        // pile up and the comparison would fail.
        layer.Fulfilled.clear();
        for (qsizetype i = 0; i < layer.Substituted.size(); ++i) {
            if (EvaluateFormulaCondition(layer.Substituted.at(i)))
                layer.Fulfilled.append(quint16(i + 1));
        }
    }
}

// Times the run over all boreholes, then the baseline over all layers, and compares their results
// outside both timed sections. The tree is created once, before the loop.
void BM_ClassificationRun(benchmark::State& state)
{
    TFixture& f = fixture();
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    double run = 0;
    double raw = 0;
    qint64 results = 0;
    for (auto _ : state) {
        // One empty result list per borehole, allocated before the clock starts; filling the lists
        // is part of the measured run.
        std::vector<TSVO_QSchichten> lists(f.Boreholes.size());
        bool succeeded = true;
        const auto t0 = TBenchThreadClock::now();
        for (size_t b = 0; b < f.Boreholes.size(); ++b) {
            TKClass_KolvexObject& object = *f.Boreholes.at(b);
            const TKClass_Table& table = *object.TABLES_FindTable(kLayerTable);
            // The call stands to the left of &&, so every borehole is still calculated after a
            // failure and the measured work stays the same.
            succeeded = f.Query->SVQ_INT_CalcClassificationSchichten(object, 1, table, nullptr, false, 0.0, 0.0, true,
                                                                     lists.at(b)) == klqce_OK &&
                        succeeded;
        }
        run += BenchSecondsSince(t0);
        const auto t1 = TBenchThreadClock::now();
        // Has to run before the comparison, which reads the Fulfilled lists written here.
        runBaseline(f, *tree);
        raw += BenchSecondsSince(t1);

        // The run fulfils what the baseline found, and gives the fifth definition its value.
        bool same = succeeded;
        // Position in the flat layer list. It moves on by one per compared layer across borehole
        // borders, which works because each list was first checked to hold kLayers entries.
        size_t next = 0;
        for (size_t b = 0; same && b < lists.size(); ++b) {
            same = lists.at(b).Count() == kLayers;
            for (qsizetype l = 0; same && l < lists.at(b).Count(); ++l) {
                const TSVO_QSSchicht& record = *lists.at(b).Item(l)->MSchicht;
                // Collects the fulfilled ids in the order the run lists them. The comparison
                // respects order, so the run has to deliver them ascending, as the baseline does.
                QList<quint16> fulfilled;
                for (const TSVQ_CalculatedSingleLayer& entry : record.CalcLay.CalculatedLayers) {
                    if (!entry.LayerTrue)
                        continue;
                    fulfilled.append(entry.LayerID);
                    // A fulfilled fifth definition must also have had its result formula
                    // calculated without an error; a correct match alone is not enough.
                    if (entry.LayerID == kDefinitions) {
                        same = same && !entry.ExprErr;
                        ++results;
                    }
                }
                same = same && fulfilled == f.Layers.at(next++).Fulfilled;
            }
        }
        if (!same) {
            state.SkipWithError("the run's fulfilled definitions differ from the baseline's");
            break;
        }
    }
    // Both sums cover the same iterations, so their quotient needs no averaging. The check for
    // zero covers a loop that never reached the baseline.
    state.counters["run_vs_raw"] = raw > 0 ? run / raw : 0.0;
    // Average number of result values per iteration. The lower bound of 1 avoids dividing by zero
    // when no iteration was counted.
    state.counters["results"] = double(results) / double(std::max<qint64>(1, state.iterations()));
    state.counters["layers"] = double(f.Layers.size());
}
BENCHMARK(BM_ClassificationRun)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

// Times the pictures of operation 1 for all boreholes, then the classification alone for the same
// boreholes. The classification lists also serve the check afterwards, as the source of each
// borehole's lowest depth.
void BM_GeneralisationPictures(benchmark::State& state)
{
    TFixture& f = fixture();
    double pictures = 0;
    double classification = 0;
    qint64 count = 0;
    for (auto _ : state) {
        std::vector<TSVO_LayerPics> lists(f.Boreholes.size());
        bool succeeded = true;
        const auto t0 = TBenchThreadClock::now();
        for (size_t b = 0; b < f.Boreholes.size(); ++b) {
            TKClass_KolvexObject& object = *f.Boreholes.at(b);
            const TKClass_Table& table = *object.TABLES_FindTable(kLayerTable);
            succeeded = f.Query->SVQ_CalcClassificationSign(object, klqo_general, table, 0.0, 0.0, true, 1, nullptr,
                                                            nullptr, lists.at(b)) == klqce_OK &&
                        succeeded;
        }
        pictures += BenchSecondsSince(t0);
        // Created before t1, so allocating the outer vector does not count towards the
        // classification.
        std::vector<TSVO_QSchichten> records(f.Boreholes.size());
        const auto t1 = TBenchThreadClock::now();
        for (size_t b = 0; b < f.Boreholes.size(); ++b) {
            TKClass_KolvexObject& object = *f.Boreholes.at(b);
            const TKClass_Table& table = *object.TABLES_FindTable(kLayerTable);
            succeeded = f.Query->SVQ_INT_CalcClassificationSchichten(object, 1, table, nullptr, true, 0.0, 0.0, true,
                                                                     records.at(b)) == klqce_OK &&
                        succeeded;
        }
        classification += BenchSecondsSince(t1);

        // Every borehole has packet pictures spanning its layers, each with its parameter record.
        qint64 made = 0;
        for (size_t b = 0; succeeded && b < lists.size(); ++b) {
            const TSVO_LayerPics& list = lists.at(b);
            // Layers can be joined into one picture, so between 1 and 20 pictures are accepted.
            // The first has to start at depth 0 and the last has to end at the LG of the last
            // layer. IsEmpty() comes first because Item(0) needs an entry.
            succeeded = !list.IsEmpty() && list.Count() <= kLayers && list.Item(0).HG == 0.0 &&
                        list.Item(list.Count() - 1).LG == records.at(b).Item(kLayers - 1)->MSchicht->LG;
            for (qsizetype i = 0; succeeded && i < list.Count(); ++i)
                succeeded = list.Item(i).KLQParams != nullptr;
            made += list.Count();
        }
        if (!succeeded) {
            state.SkipWithError("the generalisation's pictures do not cover the layers");
            break;
        }
        // Reached only when the check passed, so pictures of a failed iteration are not counted.
        count += made;
    }
    // The pictures' time includes the classification they start with: 1.0 would mean that the
    // packets add nothing, 1.5 that they add half of the classification's time.
    state.counters["pictures_vs_classification"] = classification > 0 ? pictures / classification : 0.0;
    state.counters["pictures"] = double(count) / double(std::max<qint64>(1, state.iterations()));
}
BENCHMARK(BM_GeneralisationPictures)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_SVQ_LayerQueryEngine_bench
