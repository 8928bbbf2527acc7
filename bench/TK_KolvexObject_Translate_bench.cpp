// A layer label template of ten field macros (prefixes, suffixes, one format part, two fields
// with a dictionary whose codes become their long texts) filled by
// TRANSLATE_RecordDataExtended over 10,000 layer records, against a raw baseline in the same
// iteration that concatenates the same prefixes and suffixes with the values FormatFieldData
// gives for those fields. Counter "translate_vs_raw" (target at most 3); the texts are
// checked against the baseline.
#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace TK_KolvexObject_Translate_bench {
namespace {

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

// Fills one label template for every record through the translator and builds the same labels by
// hand, comparing both the texts and the times. The list from parts() feeds both sides: it is
// turned into a single macro string for the translator and walked part by part in the baseline.
// newObject() supplies a table with deliberate gaps and two dictionary fields. The baseline has to
// follow the translator's rules for empty fields and commas exactly, since one differing label
// stops the run.
const int Records = BenchSize(10000, 300);

// One field of the label. Prefix and Suffix appear only when the field has a value; an empty
// Format or Suffix is left out of the macro altogether.
struct TPart {
    QString Field;
    QString Prefix;
    QString Suffix;
    QString Format;
};

const QList<TPart>& parts()
{
    // DEPTH must stay first, because the baseline recognises it by position 0 and not by name.
    static const QList<TPart> list{
        {u"DEPTH"_s, u"to "_s, u" m"_s, u".2"_s}, {u"F1"_s, u" "_s, {}, {}},     {u"F2"_s, u", "_s, {}, {}},
        {u"F3"_s, u", "_s, {}, {}},               {u"F4"_s, u", "_s, {}, {}},    {u"F5"_s, u" ("_s, u")"_s, {}},
        {u"F6"_s, u", "_s, {}, {}},               {u"F7"_s, u"; "_s, {}, {}},    {u"F8"_s, u", "_s, {}, {}},
        {u"F9"_s, u" - "_s, {}, {}},
    };
    return list;
}

TKOwned<TKClass_KolvexObject> newObject()
{
    static const bool registered = [] {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
        RegisterProjectDatabaseClasses();
        RegisterProjectsClasses();
        RegisterKolvexObjectClasses();
        RegisterDictionaryClasses();
        CreateSystemStructures();
        CreateSystemDictionaryRegistration();
        // Each entry is a code, a tab and the long text that replaces the code in the label.
        const QStringList codes{u"S\tSand"_s, u"G\tGravel"_s, u"U\tSilt"_s, u"T\tClay"_s, u"X\tStones"_s};
        // Needs the registration created two statements earlier. Being inside the static
        // initialiser, the dictionary is created once per process.
        SystemDictionaryRegistration()->CreateInMemDic(u"BENCHDIC"_s, u"benchdic"_s, &codes, 1);
        return true;
    }();
    (void)registered;
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions* definitions = object->GetObjectTypeDefinitions();
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(u"LAYERS"_s);
    structure->Description()->SetTab_Name(u"Layers"_s);
    structure->Description()->SetTab_Type(2);
    if (const TKClass_TableStructure* system = GetSystemStructure(TableTypePrototype(2, false)))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    for (int i = 1; i <= 9; ++i)
        structure->FieldDefs()->AddField(u"F"_s + QString::number(i), u"C"_s, 60, 0);
    // F1 and F2 hold codes of the dictionary.
    for (const QString& coded : {u"F1"_s, u"F2"_s})
        structure->FieldDefs()->FindFieldDef(coded)->SetField_Dic(u"BENCHDIC"_s);
    definitions->AppendObjectType({u"BENCHLAY"_s, u"Bench layers"_s, 0, {u"LAYERS"_s}});
    definitions->CheckObjectTypeStructures();

    TKClass_TableData* data = object->TABLES_CreateObjectTable(u"LAYERS"_s)->GetTableData();
    const TKClass_FieldDefs* fields = structure->FieldDefs();
    for (int r = 0; r < Records; ++r) {
        TKClass_Record* record = data->AppendRecord(r + 1, false);
        // Depths rise by a quarter from 0.50, so record 6 holds "2.00".
        record->SetValue(fields->FindFieldIndex(u"DEPTH"_s), QString::number(0.5 + r * 0.25, 'f', 2));
        static const QString kCodes[] = {u"S"_s, u"G"_s, u"U"_s, u"T"_s, u"X"_s};
        // A field stays empty where r + i is divisible by 7: F7 in record 0, F1 and F8 in record
        // 6. F1 and F2 get codes, the others plain text such as "value 3/1" for F3 in record 14.
        // Record 0 gets "G" in F1, and the check for "Gravel" in the first label depends on that.
        for (int i = 1; i <= 9; ++i)
            if ((r + i) % 7 != 0)
                record->SetValue(fields->FindFieldIndex(u"F"_s + QString::number(i)),
                                 i <= 2 ? kCodes[(r + i) % 5]
                                        : u"value "_s + QString::number(i) + u'/' + QString::number(r % 13));
    }
    return object;
}

void BM_TranslateLayerLabels(benchmark::State& state)
{
    TKOwned<TKClass_KolvexObject> object = newObject();
    const TKClass_Table* table = object->TABLES_FindTable(u"LAYERS"_s);
    const TKClass_TableStructure* structure = table->GetTableStructure();
    const TKClass_TableData* data = table->GetTableData();
    QString macro;
    QList<qint32> indexes;
    // DEPTH becomes "$[to ]DEPTH@.2[ m]$", F1 becomes "$[ ]F1$" and F5 becomes "$[ (]F5[)]$". The
    // field indexes are gathered in the same order, so indexes.at(p) belongs to parts().at(p).
    for (const TPart& part : parts()) {
        macro += u"$["_s + part.Prefix + u']' + part.Field + (part.Format.isEmpty() ? QString() : u'@' + part.Format)
                 + (part.Suffix.isEmpty() ? QString() : u'[' + part.Suffix + u']') + u'$';
        indexes.append(structure->FieldDefs()->FindFieldIndex(part.Field));
    }
    // Language and elevation are read once, outside the timing, and passed to the baseline's
    // formatting.
    const quint16 language = object->TRC_GetMainDrvNumb();
    const double elevation = object->GENDATA_GetElevation();
    const TKClass_KolvexObject::TTranslateValueList values;
    double translate = 0, raw = 0;
    for (auto _ : state) {
        QStringList filled, expected;
        // Space for both lists is reserved before the clock starts, so neither side pays for
        // growing its list.
        filled.reserve(data->Count());
        expected.reserve(data->Count());
        const auto t0 = Clock::now();
        for (qsizetype i = 0; i < data->Count(); ++i)
            filled.append(object->TRANSLATE_RecordDataExtended(macro, data->Record(i), structure, &values, {}, 0));
        const auto t1 = Clock::now();
        for (qsizetype i = 0; i < data->Count(); ++i) {
            const TKClass_Record* record = data->Record(i);
            QString text;
            bool afterDepth = false;
            for (qsizetype p = 0; p < parts().size(); ++p) {
                const TPart& part = parts().at(p);
                // Whether a part appears is decided on the stored text, before any formatting.
                const QString value = record->GetValue(indexes.at(p));
                if (!value.isEmpty()) {
                    // The prefix used right after DEPTH loses its comma.
                    const bool cut = afterDepth && part.Prefix.startsWith(u',');
                    // Only a part that is written clears the flag; an empty one passes it on. In
                    // record 6 F1 is empty, so F2 is the first text after DEPTH and its prefix ",
                    // " shrinks to " ".
                    afterDepth = false;
                    text += QStringView(part.Prefix).mid(cut ? 1 : 0)
                            + structure->FormatFieldData(part.Field, value, {}, elevation, language, part.Format)
                            + part.Suffix;
                }
                // Set after DEPTH whether or not it had a value, and kept until the next part that
                // is written.
                afterDepth = afterDepth || p == 0;
            }
            expected.append(text);
        }
        const auto t2 = Clock::now();
        // Both sides format through the table structure, so they could agree on untranslated
        // codes; the second check catches that case.
        if (filled != expected)
            state.SkipWithError("the filled texts differ from the baseline");
        else if (!filled.first().contains(u"Gravel"_s))
            state.SkipWithError("the dictionary fields were not translated");
        translate += std::chrono::duration<double>(t1 - t0).count();
        raw += std::chrono::duration<double>(t2 - t1).count();
    }
    // The baseline includes the cost of FormatFieldData, so the ratio shows what handling the
    // template adds to formatting the values.
    state.counters["translate_vs_raw"] = translate / raw;
}
BENCHMARK(BM_TranslateLayerLabels)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KolvexObject_Translate_bench
