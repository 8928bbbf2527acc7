// Calculated summary tables, FUMI layer flags and the regional-stratigraphy text, the SEP layer
// table, the interpretation classes and group of a layer version, the depths of a layer's
// sub-records.
#include "projects/TK_KolvexObject.h"

#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_Dictionary.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_LayerInfo_test {
namespace {

// Gives each test a fresh object and two helpers that work on it. A test may put another object
// into Object, and Table and Rows then follow it.
class LayerInfoTest : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        Object = NewLayerObject();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the object was made after the base set-up, so it goes before the
        // base tear-down.
        Object.reset();
        LayersFixture::TearDown();
    }
    // The result is dereferenced at once, so the descriptor must name a table the object can
    // supply.
    TKClass_Table& Table(const QString& descriptor) { return *Object->TABLES_TableNeeded(descriptor); }
    // The records of a table, each as its values of the fields joined by "|".
    QStringList Rows(const QString& descriptor, qint32 from, qint32 to)
    {
        QStringList rows;
        const TKClass_Table& table = Table(descriptor);
        for (qsizetype r = 0; r < table.GetRecordCount(); ++r) {
            QStringList values;
            // Both ends are included: fields 2 to 7 give six values and five bars, and an empty
            // value still leaves its bar.
            for (qint32 f = from; f <= to; ++f)
                values.append(table.GetRecord(r)->GetValue(f));
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    TKOwned<TKClass_KolvexObject> Object;
};

// SUMM: DEPTH, THICKNESS, THPERCENT, then SOIL (from PLAIN), COLOR (from PLAIN2) and EXTRA (no
// layer table has it).
TEST_F(LayerInfoTest, SummaryLayersWithThicknessAndShare)
{
    // Only bottoms are given; each top is the bottom before it. Bottoms 2, 3 and 5 make
    // thicknesses 2, 1 and 2 of a total of 5, hence 40, 20 and 40 percent.
    AddDepth(Table(u"PLAIN"_s), u"2"_s, {{3, u"a"_s}});
    AddDepth(Table(u"PLAIN"_s), u"3"_s, {{3, u"b"_s}});
    AddDepth(Table(u"PLAIN"_s), u"5"_s, {{3, u"c"_s}});
    // A leftover row that must vanish, because the calculation rebuilds the table and does not
    // append to it.
    AddDepth(Table(u"SUMM"_s), u"99"_s, {{5, u"old"_s}});
    EXPECT_TRUE(Object->LAYERS_CalculateSummaryTable(u"SUMM"_s));
    EXPECT_EQ(Rows(u"SUMM"_s, 2, 7), (QStringList{u"2.00|2.00|40.0000|a||"_s, u"3.00|1.00|20.0000|b||"_s,
                                                  u"5.00|2.00|40.0000|c||"_s}));
    // The calculation also marks its result as changed, on the table data and on the record.
    EXPECT_TRUE(Table(u"SUMM"_s).GetTableData()->WasUpdateC);
    EXPECT_EQ(Table(u"SUMM"_s).GetRecord(0)->RecordState(), trst_update);

    // A second value field from another table splits the layers where its own bottoms lie.
    AddDepth(Table(u"PLAIN2"_s), u"4"_s, {{3, u"red"_s}});
    // The bottoms of both tables are now united to 2, 3, 4 and 5. The c layer from 3 to 5 is cut
    // at 4 into two parts of 1, each 20 percent of 5. The red layer ends at 4, so the last row has
    // no colour.
    EXPECT_TRUE(Object->LAYERS_CalculateSummaryTable(u"SUMM"_s));
    EXPECT_EQ(Rows(u"SUMM"_s, 2, 7),
              (QStringList{u"2.00|2.00|40.0000|a|red|"_s, u"3.00|1.00|20.0000|b|red|"_s,
                           u"4.00|1.00|20.0000|c|red|"_s, u"5.00|1.00|20.0000|c||"_s}));

    // Without THPERCENT the values follow THICKNESS.
    EXPECT_TRUE(Object->LAYERS_CalculateSummaryTable(u"SUMM2"_s));
    // The bottom at 4 from PLAIN2 leaves no cut here: the c layer stays one row of thickness 2.
    EXPECT_EQ(Rows(u"SUMM2"_s, 2, 4), (QStringList{u"2.00|2.00|a"_s, u"3.00|1.00|b"_s, u"5.00|2.00|c"_s}));
}

TEST_F(LayerInfoTest, ASummaryOfNoLayersIsEmptyAndEveryCalculatedTableIsFilled)
{
    // With no source layers the old row is still removed and the call succeeds; false is kept for
    // a table that does not exist.
    AddDepth(Table(u"SUMM"_s), u"9"_s);
    EXPECT_TRUE(Object->LAYERS_CalculateSummaryTable(u"SUMM"_s));
    EXPECT_EQ(Table(u"SUMM"_s).GetRecordCount(), 0);
    EXPECT_TRUE(Table(u"SUMM"_s).GetTableData()->WasUpdateC);
    EXPECT_FALSE(Object->LAYERS_CalculateSummaryTable(u"NOSUCH"_s));

    AddDepth(Table(u"PLAIN"_s), u"1.5"_s, {{3, u"a"_s}});
    // One call fills both SUMM and SUMM2. A single layer is the whole profile, so its share is 100
    // percent.
    EXPECT_TRUE(Object->LAYERS_CalculateSummaryTables());
    EXPECT_EQ(Rows(u"SUMM"_s, 2, 5), QStringList{u"1.50|1.50|100.0000|a"_s});
    EXPECT_EQ(Rows(u"SUMM2"_s, 2, 4), QStringList{u"1.50|1.50|a"_s});

    // This object has no table to calculate, which the call reports as false.
    TKOwned<TKClass_KolvexObject> plain = NewCustomerObject(u"NOSUM"_s, {}, {{u"L"_s, 2, {u"SOIL"_s}}});
    EXPECT_FALSE(plain->LAYERS_CalculateSummaryTables());
}

// The kind of a FUMI layer record from the code types of its HBS1 code (1: W, 2: K) and from
// whether ABFOLGE and REG are filled.
TEST_F(LayerInfoTest, FUMILayerFlags)
{
    // The three named fields get the numbers 3, 4 and 5, which the records and the dictionary
    // assignment below rely on.
    TKOwned<TKClass_KolvexObject> fumi = NewCustomerObject(
        u"FUMIGEOA"_s, {}, {{u"FUMISCHV"_s, 2, {u"HBS1"_s, u"ABFOLGE"_s, u"REG"_s}}});
    TKClass_TableStructure* structure = fumi->TABLES_FindStructure(u"FUMISCHV"_s);
    structure->FieldDefs()->GetFieldDef(3)->SetField_Dic(u"FUMIDIC"_s);
    TKClass_Dictionary* dictionary =
        AddDictionary(u"FUMIDIC"_s, {u"W1\tWater"_s, u"K1\tClay"_s, u"WK\tBoth"_s, u"X\tPlain"_s});
    ASSERT_NE(dictionary, nullptr);
    dictionary->TYPES_GetCodeTypes(u"W1"_s)->AddID(1);
    dictionary->TYPES_GetCodeTypes(u"K1"_s)->AddID(2);
    // WK gets its types in the opposite order, 2 before 1, and must still set both flags. Type 7
    // of code X sets neither.
    dictionary->TYPES_GetCodeTypes(u"WK"_s)->AddID(2);
    dictionary->TYPES_GetCodeTypes(u"WK"_s)->AddID(1);
    dictionary->TYPES_GetCodeTypes(u"X"_s)->AddID(7);
    TKClass_Table* table = fumi->TABLES_TableNeeded(u"FUMISCHV"_s);
    struct Case {
        QString Code;
        QString Sequence;
        QString Region;
        bool W, K, ABF, Reg;
    };
    const Case cases[] = {
        {u"W1"_s, {}, {}, true, false, false, false},   {u"K1"_s, {}, u"qh"_s, false, true, false, true},
        {u"WK"_s, u"x"_s, {}, true, true, true, false}, {u"X"_s, {}, {}, false, false, false, false},
        {{}, u"x"_s, u"qh"_s, false, false, true, true}, {u"NONE"_s, {}, {}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code.toStdString());
        table->GetTableData()->ClearRecords();
        const TKClass_Record* record = AddDepth(*table, u"1"_s, {{3, c.Code}, {4, c.Sequence}, {5, c.Region}});
        // Each flag starts as the opposite of its expected value, so a flag the call leaves
        // untouched fails the test.
        bool w = !c.W, k = !c.K, abf = !c.ABF, reg = !c.Reg;
        fumi->LAYERS_GetFUMISchichtInfo(record, structure, w, k, abf, reg);
        EXPECT_EQ(w, c.W);
        EXPECT_EQ(k, c.K);
        EXPECT_EQ(abf, c.ABF);
        EXPECT_EQ(reg, c.Reg);
    }
    // A dictionary that is not loaded gives no code types; no record, no flags.
    const TKClass_Record* record = AddDepth(*table, u"1"_s, {{3, u"W1"_s}});
    // W1 would set the W flag through FUMIDIC; with this dictionary name the code has no types.
    // ABFOLGE and REG are empty in this record, so all four flags must be cleared.
    structure->FieldDefs()->GetFieldDef(3)->SetField_Dic(u"UNLOADED"_s);
    bool w = true, k = true, abf = true, reg = true;
    fumi->LAYERS_GetFUMISchichtInfo(record, structure, w, k, abf, reg);
    EXPECT_FALSE(w || k || abf || reg);
    w = k = abf = reg = true;
    fumi->LAYERS_GetFUMISchichtInfo(nullptr, structure, w, k, abf, reg);
    EXPECT_FALSE(w || k || abf || reg);
}

// The text is split at hyphens, and each part is trimmed and counted unless it is empty: "-qh--"
// counts 1. The result is S and a tab, then code, comma, flag and tab for each listed part. The
// flag is 1 for quality 3, and 0 for quality 1 or none. In the three-part case the count is 3
// although only qh and qp are listed.
TEST_F(LayerInfoTest, RegionalStratigraphyClassData)
{
    struct Case {
        QString Strat;
        QString Quality;
        QString Text;
        qint32 Count;
    };
    const Case cases[] = {
        {QString(), u"3"_s, QString(), 0},
        {u"qh-qp"_s, u"3"_s, u"S\tqh,1\tqp,1\t"_s, 2},
        {u" qh - qp - t "_s, u"1"_s, u"S\tqh,0\tqp,0\t"_s, 3},
        {u"-qh--"_s, QString(), u"S\tqh,0\t"_s, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Strat.toStdString());
        // The quality is not an argument of the call under test; it is read from the object and
        // must be set before it.
        Object->GENDATA_SetFieldContent(u"QUALITAET"_s, c.Quality, true, false);
        qint32 count = -1;
        bool ageOK = false;
        EXPECT_EQ(Object->LAYERS_GetFUMIRegStratClassData(c.Strat, u"CHRONO"_s, count, ageOK), c.Text);
        EXPECT_EQ(count, c.Count);
        EXPECT_TRUE(ageOK);
    }
}

TEST_F(LayerInfoTest, TheSEPLayerTableIsTheFirstWithSEPCodes)
{
    EXPECT_EQ(Object->LAYERS_GetSEPTabDesc(), QString());
    // Without the option bit on any table the name is empty. Here two tables get the bit, and NUMB
    // is the one returned.
    for (const QString& table : {u"NULLB"_s, u"NUMB"_s})
        Object->TABLES_FindStructure(table)->Description()->SetOptionBit(TKClass_TableDescription::OptSEP1Compatible,
                                                                         true);
    EXPECT_EQ(Object->LAYERS_GetSEPTabDesc(), u"NUMB"_s);
}

TEST_F(LayerInfoTest, InterpretationClassesAndGroupOfAVersion)
{
    // Replaces the object made in SetUp, which is released by this assignment.
    Object = NewSEP3Object();
    AddTitle(*Object, 1);
    AddTitle(*Object, 2);
    AddVersionLayer(*Object, 1, u"0"_s, u"0"_s, u"2"_s);
    // The only layer with a class in field 19, and it is a sub-layer. One such record is enough to
    // make version 1 answer true.
    AddVersionLayer(*Object, 1, u"1"_s, u"0"_s, u"4"_s, {{19, u"K3"_s}});
    AddVersionLayer(*Object, 2, u"0"_s, u"0"_s, u"3"_s);
    Object->RUNTIME_PrepareTempTables();
    EXPECT_TRUE(Object->LAYERS_TableHasIntKlassen(1));
    EXPECT_FALSE(Object->LAYERS_TableHasIntKlassen(2));
    // There is no version 3; the query answers false.
    EXPECT_FALSE(Object->LAYERS_TableHasIntKlassen(3));

    // Writes field 18 in each record of version 1, main layer and sub-layer alike, and marks them
    // as updated. Version 2 must stay empty.
    Object->LAYERS_SetIntGruppe(1, u"0815"_s);
    const TKClass_Table* version = Object->TABLES_FindTable(u"SV_V0001"_s);
    for (qsizetype i = 0; i < version->GetRecordCount(); ++i) {
        EXPECT_EQ(version->GetRecord(i)->GetValue(18), u"0815"_s);
        EXPECT_EQ(version->GetRecord(i)->RecordState(), trst_update);
    }
    EXPECT_TRUE(Object->TABLES_FindTable(u"SV_V0002"_s)->GetRecord(0)->GetValueEmpty(18));
}

TEST_F(LayerInfoTest, TheDepthsOfTheSubRecordsOfALayer)
{
    TKClass_Table& numb = Table(u"NUMB"_s);
    AddNumbered(numb, u"3"_s, u"0"_s, u"0"_s, u"9"_s);   // the main layer does not count
    // A decimal comma is accepted: "1,5" is read as 1.5 and becomes the minimum.
    AddNumbered(numb, u"3"_s, u"1"_s, u"1,5"_s, u"2"_s);
    // The empty top must be passed over; read as 0 it would become the minimum instead of 1.5. The
    // bottom 4.5 is the maximum.
    AddNumbered(numb, u"3"_s, u"2"_s, QString(), u"4.5"_s);
    AddNumbered(numb, u"4"_s, u"1"_s, u"-7"_s, u"20"_s);
    AddNumbered(numb, QString(), u"1"_s, u"-9"_s, u"30"_s);   // no layer id: layer 0 is not meant
    double minimum = 0, maximum = 0;
    EXPECT_TRUE(Object->LAYERS_GetSubMinMax(u"NUMB"_s, 3, minimum, maximum));
    EXPECT_EQ(minimum, 1.5);
    EXPECT_EQ(maximum, 4.5);
    // With no matching sub-record the outputs keep their start values, a huge minimum and its
    // negative as maximum. A caller must therefore look at the return value before using them.
    EXPECT_FALSE(Object->LAYERS_GetSubMinMax(u"NUMB"_s, 0, minimum, maximum));
    EXPECT_EQ(minimum, 1.7E38);
    EXPECT_EQ(maximum, -1.7E38);
    EXPECT_FALSE(Object->LAYERS_GetSubMinMax(u"NOSUCH"_s, 3, minimum, maximum));
}

} // namespace
} // namespace TK_KolvexObject_LayerInfo_test
