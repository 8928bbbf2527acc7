// The depth ranges of layer records in ordinary, null-based and depth-numbered tables, the
// record at a depth, the drawers' table walk, the layer records and components of a layer.
#include "projects/TK_KolvexObject.h"

#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_LayerDepths_test {
namespace {

using TRange = std::pair<double, double>;

class LayerDepthsTest : public KolvexObjectFixture {
protected:
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Object = NewLayerObject();
    }
    void TearDown() override
    {
        Object.reset();
        KolvexObjectFixture::TearDown();
    }
    TKClass_Table& Table(const QString& descriptor) { return *Object->TABLES_TableNeeded(descriptor); }
    TRange Range(const QString& descriptor, qsizetype index)
    {
        double from = -99;
        double to = -99;
        Object->LAYERS_GetLayerBegEnd(descriptor, Table(descriptor).GetRecord(index), from, to);
        return {from, to};
    }
    // The index of the record found at the depth, -1 for none.
    qsizetype IndexAt(const QString& descriptor, double depth)
    {
        const TKClass_Record* found = Object->LAYERS_GetRecordByDepth(descriptor, depth);
        return found ? Table(descriptor).GetTableData()->IndexOf(found) : -1;
    }

    TKOwned<TKClass_KolvexObject> Object;
};

// Ordinary tables: the top is the previous bottom, never below 0; above the reference level the
// layer runs down to the next bottom, at most 0. Null-based tables: the depth is the top, the
// next depth the bottom, the last record an empty range. A depth on a boundary belongs to the
// upper layer, depth 0 to the first layer from 0, and of overlapping ranges the first wins.
TEST_F(LayerDepthsTest, RangesAndLookupsPerLayout)
{
    struct Case {
        const char* Name;
        QString Table;
        QStringList Depths;
        QList<TRange> Ranges;
        QList<std::pair<double, qsizetype>> Lookups;
    };
    const Case cases[] = {
        {"bottoms",
         u"PLAIN"_s,
         {u"2.0"_s, u"5.0"_s, u"9.0"_s},
         {{0, 2}, {2, 5}, {5, 9}},
         {{0, 0}, {1, 0}, {2, 0}, {2.001, 1}, {5, 1}, {9, 2}, {9.5, -1}, {-1, -1}}},
        {"above the reference level",
         u"PLAIN"_s,
         {u"-1.5"_s, u"-0.5"_s, u"3.0"_s},
         {{-1.5, -0.5}, {-0.5, 0}, {0, 3}},
         {{-1.5, -1}, {-1, 0}, {-0.5, 0}, {-0.2, 1}, {0, 2}, {3, 2}}},
        {"comma decimals and no number",
         u"PLAIN"_s,
         {u"1,5"_s, u"x"_s, u"4"_s},
         {{0, 1.5}, {1.5, 0}, {0, 4}},
         {{1, 0}, {1.7, 2}}},
        {"overlap: the first record wins",
         u"PLAIN"_s,
         {u"5"_s, u"3"_s, u"8"_s},
         {{0, 5}, {5, 3}, {3, 8}},
         {{4, 0}, {6, 2}}},
        {"null-based",
         u"NULLB"_s,
         {u"0"_s, u"1.2"_s, u"3.4"_s},
         {{0, 1.2}, {1.2, 3.4}, {3.4, 3.4}},
         {{0, 0}, {1.0, 0}, {1.2, 0}, {3.4, 1}, {3.5, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Table(c.Table).GetTableData()->ClearRecords();
        for (const QString& depth : c.Depths)
            AddDepth(Table(c.Table), depth);
        for (qsizetype i = 0; i < c.Ranges.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Range(c.Table, i), c.Ranges.at(i));
            double from = 0, to = 0;
            bool top = true, bottom = true;
            Object->LAYERS_GetLayerBegEnd(&Table(c.Table), Table(c.Table).GetRecord(i), from, to, top, bottom);
            EXPECT_FALSE(top || bottom);
        }
        for (const auto& [depth, index] : c.Lookups)
            EXPECT_EQ(IndexAt(c.Table, depth), index) << depth;
    }
}

// A main layer runs from the bottom of the main layer before the first main record of its layer
// id; a sub-record takes its main layer's range where its own depth texts are empty and says so.
TEST_F(LayerDepthsTest, DepthNumberedRecordsTakeTheirMainLayer)
{
    TKClass_Table& numb = Table(u"NUMB"_s);
    AddNumbered(numb, u"1"_s, u"0"_s, QString(), u"2.0"_s);   // 0
    AddNumbered(numb, u"1"_s, u"1"_s, QString(), QString());   // 1: both texts empty
    AddNumbered(numb, u"1"_s, u"2"_s, u"0,5"_s, u"4,5"_s);    // 2: own texts, comma decimals
    AddNumbered(numb, u"2"_s, u"0"_s, QString(), u"5"_s);      // 3
    AddNumbered(numb, u"2"_s, u"1"_s, QString(), u"3"_s);      // 4: own bottom only
    AddNumbered(numb, u"3"_s, u"0"_s, QString(), u"9"_s);      // 5
    AddNumbered(numb, u"7"_s, u"1"_s, QString(), QString());   // 6: no main layer
    AddNumbered(numb, u"2"_s, u"0"_s, QString(), u"12"_s);     // 7: a second main record of layer 2
    struct Case {
        qsizetype Index;
        TRange Range;
        bool TopCalculated;
        bool BottomCalculated;
    };
    const Case cases[] = {
        {0, {0, 2}, false, false},   {1, {0, 2}, true, true},     {2, {0.5, 4.5}, false, false},
        {3, {2, 5}, false, false},   {4, {2, 3}, true, false},    {5, {5, 9}, false, false},
        {6, {0, 0}, true, true},     {7, {2, 12}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        double from = -99, to = -99;
        bool top = false, bottom = false;
        Object->LAYERS_GetLayerBegEnd(&numb, numb.GetRecord(c.Index), from, to, top, bottom);
        EXPECT_EQ(TRange(from, to), c.Range);
        EXPECT_EQ(top, c.TopCalculated);
        EXPECT_EQ(bottom, c.BottomCalculated);
    }
    // Only main records are found; the duplicate main layer keeps its range.
    const std::pair<double, qsizetype> lookups[] = {{0, 0}, {0.6, 0}, {2, 0}, {2.5, 3}, {9, 5}, {10, 7}, {12.5, -1}};
    for (const auto& [depth, index] : lookups)
        EXPECT_EQ(IndexAt(u"NUMB"_s, depth), index) << depth;
}

// Ranges asked for many records are answered from what the table was when it was last read;
// every change in between counts: of a value, of the order, of the records, of the layout.
TEST_F(LayerDepthsTest, RangesFollowEveryChangeOfTheTable)
{
    struct Case {
        const char* Name;
        QString Table;
        std::function<void(TKClass_Table&, TKClass_Table& other)> Change;
        bool WritesValues;
        QList<TRange> Ranges;   // in table order after the change
    };
    const Case cases[] = {
        {"a sub-record becomes a main layer", u"NUMB"_s,
         [](TKClass_Table& t, TKClass_Table&) { t.GetRecord(1)->SetValue(3, u"0"_s); }, true,
         {{0, 2}, {0, 0}, {0, 5}, {0, 5}}},
        {"two main layers change places", u"NUMB"_s,
         [](TKClass_Table& t, TKClass_Table&) { t.GetTableData()->Exchange(0, 2); }, false,
         {{0, 5}, {5, 2}, {5, 2}, {0, 5}}},
        {"a record moves in for one that leaves", u"NUMB"_s,
         [](TKClass_Table& t, TKClass_Table& other) {
             TK_Object* leaving = t.GetTableData()->At(3);
             t.GetTableData()->AtDelete(3);
             TK_Object* moving = other.GetTableData()->At(0);
             other.GetTableData()->AtDelete(0);
             t.GetTableData()->Insert(moving);
             other.GetTableData()->Insert(leaving);
         },
         false, {{0, 2}, {0, 2}, {2, 5}, {5, 9}}},
        {"the table is no longer depth-numbered", u"NUMB"_s,
         [](TKClass_Table& t, TKClass_Table&) {
             t.GetTableStructure()->Description()->SetOptionBit(TKClass_TableDescription::OptDepthNumb, false);
         },
         false, {{0, 1}, {1, 1}, {1, 2}, {2, 2}}},
        {"ordinary layers change places", u"PLAIN"_s,
         [](TKClass_Table& t, TKClass_Table&) { t.GetTableData()->Exchange(0, 1); }, false,
         {{0, 4}, {4, 2}, {2, 6}, {6, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Object = NewLayerObject();
        TKClass_Table& table = Table(c.Table);
        if (c.Table == u"NUMB"_s) {
            // Layer 1 from 0 to 2 and layer 2 from 2 to 5, each with a sub-record of empty
            // depths; without the depth-numbered layout the layer ids are read as depths.
            AddNumbered(table, u"1"_s, u"0"_s, {}, u"2"_s);
            AddNumbered(table, u"1"_s, u"1"_s, {}, {});
            AddNumbered(table, u"2"_s, u"0"_s, {}, u"5"_s);
            AddNumbered(table, u"2"_s, u"2"_s, {}, {});
        } else {
            for (const QString& depth : {u"2"_s, u"4"_s, u"6"_s, u"8"_s})
                AddDepth(table, depth);
        }
        TKClass_Table& other = *Object->TABLES_CreateObjectTable(u"NUMB"_s);
        AddNumbered(other, u"3"_s, u"0"_s, {}, u"9"_s);
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
            Range(c.Table, i);
        const quint64 writes = RecordValueWrites();
        c.Change(table, other);
        EXPECT_EQ(RecordValueWrites() != writes, c.WritesValues);
        ASSERT_EQ(table.GetRecordCount(), c.Ranges.size());
        for (qsizetype i = 0; i < c.Ranges.size(); ++i)
            EXPECT_EQ(Range(c.Table, i), c.Ranges.at(i)) << i;
    }
}

TEST_F(LayerDepthsTest, MissingTablesAndRecordsGiveNoRange)
{
    double from = -1, to = -1;
    Object->LAYERS_GetLayerBegEnd(u"NOSUCH"_s, nullptr, from, to);
    EXPECT_EQ(TRange(from, to), TRange(0, 0));
    from = to = -1;
    Object->LAYERS_GetLayerBegEnd(&Table(u"PLAIN"_s), nullptr, from, to);
    EXPECT_EQ(TRange(from, to), TRange(0, 0));
    EXPECT_EQ(Object->LAYERS_GetRecordByDepth(u"PLAIN"_s, 1), nullptr);   // no records
    EXPECT_EQ(Object->LAYERS_GetRecordByDepth(u"NOSUCH"_s, 1), nullptr);
}

// The drawers' walk: HG and LG carried from record to record, HG := LG after each step.
TEST_F(LayerDepthsTest, TheTableWalkGivesEachDrawnRange)
{
    struct Step {
        TRange Range;
        bool Drawn;
    };
    struct Case {
        const char* Name;
        QString Table;
        QList<std::pair<QString, QString>> Depths;   // depth-from, depth-to
        QList<Step> Steps;
    };
    const Case cases[] = {
        {"null-based", u"NULLB"_s, {{{}, u"0"_s}, {{}, u"1.2"_s}, {{}, u"3.4"_s}},
         {{{0, 1.2}, true}, {{1.2, 3.4}, true}, {{1.2, 3.4}, false}}},
        {"bottoms", u"PLAIN"_s, {{{}, u"2"_s}, {{}, u"5"_s}}, {{{0, 2}, true}, {{2, 5}, true}}},
        {"above the reference level", u"PLAIN"_s, {{{}, u"-1.5"_s}, {{}, u"-0.5"_s}, {{}, u"3"_s}},
         {{{-1.5, -0.5}, true}, {{-0.5, 0}, true}, {{0, 3}, true}}},
        {"depth-numbered with a negative top", u"NUMB"_s, {{u"-2"_s, u"1"_s}, {{}, u"3"_s}},
         {{{-2, 1}, true}, {{1, 3}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKClass_Table& table = Table(c.Table);
        table.GetTableData()->ClearRecords();
        const TKClass_TableStructure* structure = table.GetTableStructure();
        for (const auto& [from, to] : c.Depths) {
            TKClass_Record* record = AddDepth(table, to);
            if (structure->GetDepthFromFldNr() >= 0)
                record->SetValue(structure->GetDepthFromFldNr(), from);
        }
        const bool nullBased = c.Table == u"NULLB"_s;
        const bool numbered = c.Table == u"NUMB"_s;
        double hg = 0, lg = 0;
        for (qsizetype i = 0; i < c.Steps.size(); ++i) {
            SCOPED_TRACE(i);
            const bool drawn = Object->LAYERS_CheckRecordRange(&table, table.GetRecord(i), i, nullBased, numbered,
                                                               structure->GetDepthFromFldNr(),
                                                               structure->GetDepthToFldNr(), hg, lg);
            EXPECT_EQ(drawn, c.Steps.at(i).Drawn);
            if (drawn) {
                EXPECT_EQ(TRange(hg, lg), c.Steps.at(i).Range);
            }
            hg = lg;
        }
    }
}

TEST_F(LayerDepthsTest, LayerRecordsInLayerOrderAndTheComponentsOfALayer)
{
    TKClass_Table& numb = Table(u"NUMB"_s);
    TKClass_Record* main1 = AddNumbered(numb, u"1"_s, u"0"_s, {}, u"2"_s);
    TKClass_Record* main2 = AddNumbered(numb, u"2"_s, u"0"_s, {}, u"4"_s);
    TKClass_Record* sub1 = AddNumbered(numb, u"1"_s, u"1"_s, {}, u"1"_s);   // after the next main layer
    TKClass_Record* sub2a = AddNumbered(numb, u"2"_s, u"1"_s, {}, {});
    TKClass_Record* main3 = AddNumbered(numb, QString(), u"0"_s, {}, u"6"_s);   // no layer id: no subs
    AddNumbered(numb, QString(), u"1"_s, {}, {});   // a sub-record without layer id belongs to none
    TKClass_Record* sub2b = AddNumbered(numb, u" 2"_s, u"2"_s, {}, {});   // read as 2

    QList<TKClass_Record*> records;
    EXPECT_EQ(Object->LAYERS_GetLayerRecordPointers(u"NUMB"_s, false, records), 3);
    EXPECT_EQ(records, (QList<TKClass_Record*>{main1, main2, main3}));
    records.clear();
    EXPECT_EQ(Object->LAYERS_GetLayerRecordPointers(u"NUMB"_s, true, records), 6);
    const QList<TKClass_Record*> layerOrder{main1, sub1, main2, sub2a, sub2b, main3};
    EXPECT_EQ(records, layerOrder);
    // The list is not emptied first.
    EXPECT_EQ(Object->LAYERS_GetLayerRecordPointers(u"NUMB"_s, true, records), 12);
    EXPECT_EQ(records, layerOrder + layerOrder);

    TKClass_Table& plain = Table(u"PLAIN"_s);
    TKClass_Record* first = AddDepth(plain, u"1"_s);
    TKClass_Record* second = AddDepth(plain, u"2"_s);
    records.clear();
    EXPECT_EQ(Object->LAYERS_GetLayerRecordPointers(u"PLAIN"_s, true, records), 2);
    EXPECT_EQ(records, (QList<TKClass_Record*>{first, second}));
    EXPECT_EQ(Object->LAYERS_GetLayerRecordPointers(u"NOSUCH"_s, true, records), 0);
    EXPECT_EQ(records.size(), 2);

    QList<TKClass_Record*> components{first};
    EXPECT_EQ(Object->LAYERS_GetLayerComponents(&numb, 2, 2, 3, components), 2);
    EXPECT_EQ(components, (QList<TKClass_Record*>{sub2a, sub2b}));
    EXPECT_EQ(Object->LAYERS_GetLayerComponents(&numb, 2, 3, 3, components), 0);
    EXPECT_TRUE(components.isEmpty());
}

TEST_F(LayerDepthsTest, TheMainLayerOfALayerID)
{
    TKClass_Table& numb = Table(u"NUMB"_s);
    AddNumbered(numb, u"4"_s, u"0"_s, {}, u"2"_s, {{6, u"Clay"_s}});
    AddNumbered(numb, u"4"_s, u"1"_s, {}, u"1"_s, {{6, u"Silt"_s}});
    AddNumbered(numb, u"9"_s, u"0"_s, {}, u"5.5"_s, {{6, u"Sand"_s}});
    struct Case {
        qint32 LayerID;
        QString Field;
        TRange Range;
        QString Value;
    };
    const Case cases[] = {
        {9, u"PETRO"_s, {2, 5.5}, u"Sand"_s},
        {4, u"petro"_s, {0, 2}, u"Clay"_s},
        {4, QString(), {0, 2}, QString()},
        {5, u"PETRO"_s, {0, 0}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LayerID);
        double from = -1, to = -1;
        EXPECT_EQ(Object->LAYERS_GetMainFromTo(u"NUMB"_s, c.LayerID, c.Field, from, to), c.Value);
        EXPECT_EQ(TRange(from, to), c.Range);
    }
    double from = -1, to = -1;
    EXPECT_EQ(Object->LAYERS_GetMainFromTo(u"NOSUCH"_s, 9, u"PETRO"_s, from, to), QString());
    EXPECT_EQ(TRange(from, to), TRange(0, 0));
}

} // namespace
} // namespace TK_KolvexObject_LayerDepths_test
