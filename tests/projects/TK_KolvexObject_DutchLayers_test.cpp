// Classification of the records of the Dutch layer table.
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_DutchLayers_test {
namespace {

// Fields the classification reads. The names have to match the table fields exactly, since both
// the test table and the records are built from them by name.
const QStringList kInputs = {u"P002"_s,      u"P063"_s,       u"P2"_s,         u"P63"_s,        u"P200"_s,
                             u"PERCZAND"_s,  u"PERCGRIND"_s,  u"PORGSTOF"_s,   u"D50"_s,        u"VZK"_s,
                             u"VPZK"_s,      u"VVERWERING"_s, u"VVASTHEID"_s,  u"KLEI_LEEML"_s, u"COMPACTHEI"_s,
                             u"GRADATIE"_s,  u"K_WAARDE"_s,   u"LMPK"_s,       u"PBHSY"_s,      u"VERWGRAAD"_s};
// The order here fixes the columns of the expected strings, since the outputs are joined in list
// order. Moving an entry means rewriting every expected value below.
const QStringList kOutputs = {u"GRSOORT"_s,    u"TOEVOEG"_s,    u"BIJMENG"_s,    u"GROEP"_s,     u"KODE"_s,
                              u"TOEVMEDIAA"_s, u"TOEVGRADAT"_s, u"TOEVCOMPAC"_s, u"TOEVHUMUS"_s, u"TOEVVERWER"_s,
                              u"TOEVKLEILA"_s, u"TOEVVERH"_s,   u"TOEVKWAAR"_s,  u"TOEVLMPK"_s,  u"TOEVGRIND"_s};

class DutchLayersTest : public KolvexObjectFixture {
protected:
    // The type NLGBOR: general data NLGGD and the layers NLGCLAAG with every input and output
    // field except those left out.
    static TKOwned<TKClass_KolvexObject> newObject(const QStringList& leftOut = {})
    {
        // The type is put together in code so that a test can leave out fields. The definitions
        // are completed and checked before the object is handed out, because the tables are
        // created from them later.
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
        AddFixtureTable(definitions, u"NLGGD"_s, 1, u"BOR"_s);
        TKClass_FieldDefs* fields = AddFixtureTable(definitions, u"NLGCLAAG"_s, 2)->FieldDefs();
        for (const QString& name : kInputs + kOutputs) {
            // Field numbers run on from the current count, so a field left out moves the later
            // ones up. The tests therefore find fields by name and not by position.
            if (!leftOut.contains(name))
                fields->AddField(name, u"C"_s, 40, 0, quint16(fields->Count() + 1), 0, name.toLower());
        }
        definitions.AppendObjectType({u"NLGBOR"_s, u"Dutch borehole"_s, 0, {u"NLGGD"_s, u"NLGCLAAG"_s}});
        definitions.CheckObjectTypeStructures();
        return object;
    }
    // A record from "FIELD=value" entries separated by blanks.
    static TKClass_Record* addRecord(TKClass_Table& table, const QString& values)
    {
        TKClass_Record* record = table.GetTableData()->AppendRecord(qint32(table.GetRecordCount() + 1), false);
        for (const QString& entry : values.split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype equals = entry.indexOf(u'=');
            record->SetValue(table.GetFieldDefs()->FindFieldIndex(entry.left(equals)),
                             entry.mid(equals + 1).replace(u'_', u' '));
        }
        return record;
    }
    // The output fields, in their order, joined by "|".
    static QString outputs(const TKClass_Table& table, const TKClass_Record& record)
    {
        QStringList values;
        for (const QString& name : kOutputs) {
            const qint32 index = table.GetFieldDefs()->FindFieldIndex(name);
            values.append(index < 0 ? u"-"_s : record.GetValue(index));
        }
        return values.join(u'|');
    }
};

// Inputs: P002 A, P063 B, P2 D, P63 E, P200 F, PERCZAND S; "_" stands for a blank. Outputs:
// GRSOORT|TOEVOEG|BIJMENG|GROEP|KODE|MEDIAA|GRADAT|COMPAC|HUMUS|VERWER|KLEILA|VERH|KWAAR|LMPK|GRIND.
TEST_F(DutchLayersTest, EveryRecordIsClassifiedByTheRulesInTheirOrder)
{
    struct Case {
        const char* Name;
        const char* Inputs;
        const char* Outputs;
    };
    // The cases that differ by little guard the order of the rules and the edges of the ranges.
    // P002=25 is clay even with PERCZAND=80, while P002=8 is still sand. Values such as D50=215 or
    // K_WAARDE=0.495 fall between two classes and must leave their column empty instead of taking
    // the nearest one.
    const std::vector<Case> cases = {
        {"sand, second class", "P002=3 P063=12", "Z|s2||40|Zs2||||||||||"},
        {"clay: the earlier rule wins", "P002=25 PERCZAND=80", "K|s3||60|Ks3||||||||||"},
        {"loam with gravel becomes gravel", "P063=40 P2=10 PERCZAND=20", "G|s||30|Gs||||||||||"},
        {"fraction F alone: group without code", "P200=70", "|||10|||||||||||"},
        {"sand without code, median joined", "P002=7 P063=3 D50=250", "Zmg|||40||mg|||||||||"},
        {"peat letter made upper-case", "VVERWERING=v3_ VZK=k VPZK=1", "V|k1||70|Vk1|||||III|||||"},
        {"sand with every addition",
         "P002=2 P063=5 D50=500 GRADATIE=PU COMPACTHEI=20 PORGSTOF=5 VERWGRAAD=3 KLEI_LEEML=2 PBHSY=s_ K_WAARDE=0.3 "
         "LMPK=pk PERCGRIND=10",
         "Zug|s1,h2,g2|sch|40|Zs1|ug|Pu|MD|h2|III|2|S|K1|Pk|g2"},
        {"sand, last rule", "P002=7 P063=10", "Z|k||40|Zk||||||||||"},
        {"eight is still sand", "P002=8 P063=40", "Z|s4||40|Zs4||||||||||"},
        {"sand in the median gap, other additions",
         "P002=3 P063=12 D50=215 GRADATIE=PG COMPACTHEI=3 PORGSTOF=12", "Z|s2,h3||40|Zs2||Pg|VL|h3||||||"},
        {"clay with firmness and humus",
         "P002=60 VVASTHEID=msl_ PORGSTOF=20 LMPK=L PERCGRIND=3 PBHSY=Y", "K|s1,h3,g1|ij|60|Ks1|||MSL|h3|||Y||B|g1"},
        {"clay, sandy", "P002=15 PERCZAND=60", "K|z2||60|Kz2||||||||||"},
        {"loam", "P063=90 PORGSTOF=4 VVASTHEID=V KLEI_LEEML=1", "L|z1,h2||50|Lz1|||V|h2||1||||"},
        {"loam, third class", "P063=60", "L|z3||50|Lz3||||||||||"},
        {"loam without code", "P063=10", "|||50|||||||||||"},
        {"gravel",
         "P2=30 PERCZAND=40 D50=20000 COMPACTHEI=60 GRADATIE=W KLEI_LEEML=2 PBHSY=H K_WAARDE=30 PORGSTOF=5 LMPK=M "
         "PERCGRIND=10",
         "Gzg|z3|ho|30|Gz3|zg|W|ZD|||2|H|K5||"},
        {"gravel out of range", "P2=80", "G|||30|||||||||||"},
        {"stone, permeability in the gap", "P63=20 P200=50 VERWGRAAD=5 K_WAARDE=0.495 PBHSY=B",
         "St||bs|20|C|||||V||B|||"},
        {"rock", "P200=95 VERWGRAAD=2 K_WAARDE=10 PBHSY=P", "R||pu|80|R|||||||P|K4||"},
        {"peat, other weathering", "VVERWERING=V9 VZK=Z VPZK=3 VVASTHEID=H PORGSTOF=10", "V|z3||70|Vz3|||H||I|||||"},
        {"peat without letter", "VVERWERING=X", "V|m||70|Vm|||||I|||||"},
        {"nothing to classify", "", "||||||||||||||"},
    };
    TKOwned<TKClass_KolvexObject> object = newObject();
    TKClass_Table* table = object->TABLES_TableNeeded(u"NLGCLAAG"_s);
    // All cases become records of one table and are classified in a single call, so a result
    // carried over from one record to the next would show. Record i belongs to case i.
    for (const Case& c : cases)
        addRecord(*table, QString::fromLatin1(c.Inputs));
    // Cleared after the records are filled, so that the flag checked at the end can only come from
    // the calculation.
    table->GetTableData()->WasUpdateC = false;

    object->LAYERS_CalcQBX();
    // Guards the loop below, which fetches a record for each case by its index.
    ASSERT_EQ(table->GetRecordCount(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_EQ(outputs(*table, *table->GetRecord(qsizetype(i))), QString::fromLatin1(cases[i].Outputs));
        // Holds for every case, also for the record with nothing to classify: the calculation
        // marks each record it has gone through.
        EXPECT_EQ(table->GetRecord(qsizetype(i))->RecordState(), trst_update);
    }
    EXPECT_TRUE(table->GetTableData()->WasUpdateC);
}

// The lists start empty and every addition field is written anew; the group only when there is
// one, so an unclassified record keeps the group it had.
TEST_F(DutchLayersTest, ACalculationReplacesThePreviousOutputs)
{
    TKOwned<TKClass_KolvexObject> object = newObject();
    TKClass_Table* table = object->TABLES_TableNeeded(u"NLGCLAAG"_s);
    TKClass_Record* record = addRecord(*table, u"P002=3 P063=12 PBHSY=B"_s);
    object->LAYERS_CalcQBX();
    object->LAYERS_CalcQBX();
    EXPECT_EQ(outputs(*table, *record), u"Z|s2|bs|40|Zs2|||||||B|||"_s) << "calculated twice, added once";

    // A zero and an empty text both count as no share, so the record no longer falls into a class.
    // PBHSY still holds B, yet BIJMENG and TOEVVERH come out empty, because additions are written
    // only for a classified record. The group 40 from the run before remains.
    record->SetValue(table->GetFieldDefs()->FindFieldIndex(u"P002"_s), u"0"_s);
    record->SetValue(table->GetFieldDefs()->FindFieldIndex(u"P063"_s), QString());
    object->LAYERS_CalcQBX();
    EXPECT_EQ(outputs(*table, *record), u"|||40|||||||||||"_s);
}

// Missing input fields read as 0 or empty, missing output fields are skipped; without the table
// or its records nothing happens.
TEST_F(DutchLayersTest, FieldsTheTableLacksAreSkipped)
{
    // One input and three outputs are missing. With P063 read as 0, P002=3 still gives sand, and
    // PORGSTOF=4 would lead to a humus addition whose target fields do not exist here.
    TKOwned<TKClass_KolvexObject> object = newObject({u"P063"_s, u"TOEVOEG"_s, u"GROEP"_s, u"TOEVHUMUS"_s});
    TKClass_Table* table = object->TABLES_TableNeeded(u"NLGCLAAG"_s);
    // Runs before any record is added, so it shows that an empty table is not marked as changed.
    object->LAYERS_CalcQBX();
    EXPECT_FALSE(table->GetTableData()->WasUpdateC) << "no records";
    TKClass_Record* record = addRecord(*table, u"P002=3 PORGSTOF=4"_s);
    object->LAYERS_CalcQBX();
    EXPECT_EQ(outputs(*table, *record), u"Z|-||-|||||-||||||"_s);

    // This object has no layer table, and the calculation must not create one just to find it
    // empty.
    TKOwned<TKClass_KolvexObject> other = NewTestObject();
    other->LAYERS_CalcQBX();
    EXPECT_EQ(other->TABLES_FindTable(u"NLGCLAAG"_s), nullptr);
}

} // namespace
} // namespace TK_KolvexObject_DutchLayers_test
