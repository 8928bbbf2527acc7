/*
 * Checks the layer data of a borehole from the outside: finding a layer by depth, clipping it to a
 * drawing range, converting units, building the layer table and collecting the layers of a ground
 * unit. The fixture builds a fresh borehole for each test, so a test may change or free its layers
 * without touching the next one. Layers are added with a bottom alone; the top follows from the
 * layer above, and many expected numbers rest on that. The table tests read records back as text.
 */
#include "layers/TK_UGL_LayerData.h"

#include "dictionaries/UGL_REG.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SampleData.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/UGL_fixture.h"
#include "tests/tables/TableText_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_UGL_LayerData_test {
namespace {

// The layers span 0 to 1.0, 1.0 to 2.5 and 2.5 to 4.0, each with ground type 1. Expected depths in
// the tests are worked out from these bottoms, so a change here has to be carried into them.
class UGLLayerDataTest : public UGLFixture {
protected:
    void SetUp() override
    {
        UGLFixture::SetUp();
        Borehole = NewBorehole();
        for (const double bottom : {1.0, 2.5, 4.0})
            AddLayer(*Borehole, bottom, 1);
        Data = Borehole->GetLayerData();
    }
    TKClass_UGL_Layer* Layer(qsizetype index) const { return Data->GetUGL_Layers()->Layer(index); }

    TKOwned<TKClass_UGL_Borehole> Borehole;
    TKClass_UGL_LayerData* Data = nullptr;
};

// Every line break of a description, also the lone LF a Qt editor stores, becomes a blank.
TEST_F(UGLLayerDataTest, DescriptionsWithoutLineBreaks)
{
    TKClass_UGL_SubLayer* sub = AddSubLayer(*Layer(0));
    // A CR followed by LF counts as one break, a lone CR or LF as one each. In the fourth text the
    // two LFs give two blanks, CR LF CR gives two as well and the closing LF leaves one at the
    // end, so blanks are neither merged nor trimmed.
    const struct {
        const char16_t* Text;
        const char16_t* Expected;
    } cases[] = {
        {u"Sand\r\nkiesig", u"Sand kiesig"},
        {u"Sand\rkiesig", u"Sand kiesig"},
        {u"Sand\nkiesig", u"Sand kiesig"},
        {u"Sand,\n\nfein\r\n\rgrau\n", u"Sand,  fein  grau "},
        {u"Sand", u"Sand"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        Layer(0)->SetDescriptionText(text);
        sub->SetDescriptionText(text);
        EXPECT_EQ(Layer(0)->GetDescriptionWithoutLF(), QString::fromUtf16(c.Expected)) << text.toStdString();
        EXPECT_EQ(sub->GetDescriptionWithoutLF(), QString::fromUtf16(c.Expected)) << text.toStdString();
    }
}

TEST_F(UGLLayerDataTest, MainLayerByDepth)
{
    struct Case {
        double Depth;
        qsizetype Layer;   // -1: none
    };
    // The depth 1.0 + 1e-13 would fall into layer 1 if compared exactly, for it is greater than
    // the bottom 1.0. With 1.0001 the difference counts and layer 1 is the answer.
    const Case cases[] = {
        {0.0, 0},           // depth 0 is the first layer's
        {0.5, 0},
        {1.0, 0},           // a bottom belongs to its layer
        {1.0 + 1e-13, 0},   // compared tolerantly
        {1.0001, 1},        // just below a top: the layer below
        {2.5, 1},
        {4.0, 2},
        {4.01, -1},
        {-1.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Depth);
        EXPECT_EQ(Data->FindMainLayerByDepth(c.Depth), c.Layer < 0 ? nullptr : Layer(c.Layer));
    }
    EXPECT_DOUBLE_EQ(Layer(1)->GetTop(), 1.0);
    EXPECT_DOUBLE_EQ(Data->LastLayerBottom(), 4.0);
    // With the list empty even depth 0.0, which otherwise goes to the first layer, finds nothing,
    // and the last bottom falls back to 0.0. This comes last because Layer() has nothing to return
    // from here on.
    Data->GetUGL_Layers()->FreeAll();
    EXPECT_EQ(Data->FindMainLayerByDepth(0.0), nullptr);
    EXPECT_DOUBLE_EQ(Data->LastLayerBottom(), 0.0);
}

// The drawn part is the overlap of layer and range: the greater of the two tops down to the lesser
// of the two bottoms. For the range 1.5 to 3.0 that is 1.5 to 2.5. An overlap without length is
// not drawn, so ranges that merely touch the layer at 1.0 or 2.5 give false. With Auto set the
// range is ignored.
TEST_F(UGLLayerDataTest, DrawingRangeOfALayer)
{
    struct Case {
        const char* Name;
        bool Auto;
        double RangeTop;
        double RangeBottom;
        bool Drawn;
        double Top;
        double Bottom;
    };
    // The layer lies from 1.0 to 2.5.
    const Case cases[] = {
        {"auto", true, 7.0, 8.0, true, 1.0, 2.5},
        {"empty range", false, 1.5, 1.5, false, 0.0, 0.0},
        {"inside", false, 0.0, 10.0, true, 1.0, 2.5},
        {"top in range", false, 0.5, 2.0, true, 1.0, 2.0},
        {"bottom in range", false, 1.5, 3.0, true, 1.5, 2.5},
        {"covers the range", false, 1.2, 2.0, true, 1.2, 2.0},
        {"range ends at the top", false, 0.0, 1.0, false, 0.0, 0.0},
        {"range starts at the bottom", false, 2.5, 3.0, false, 0.0, 0.0},
        {"above", false, 0.0, 0.5, false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        double top = 0.0;
        double bottom = 0.0;
        EXPECT_EQ(Layer(1)->CheckInsertToGraphic(c.Auto, c.RangeTop, c.RangeBottom, top, bottom), c.Drawn);
        if (c.Drawn) {
            EXPECT_DOUBLE_EQ(top, c.Top);
            EXPECT_DOUBLE_EQ(bottom, c.Bottom);
        }
    }
}

// Converted depths are rounded to two decimals: 1.2 m is about 3.937 ft and becomes 3.94, 0.3 m is
// about 0.984 ft and becomes 0.98.
TEST_F(UGLLayerDataTest, UnitConversionOfLayersSubLayersAndSamples)
{
    TKClass_UGL_SubLayer* sub = AddSubLayer(*Layer(1));
    sub->SetTop(1.2);
    sub->SetBottom(0.0);   // 0 is not converted
    TKClass_UGL_Sample* sample = AddSample(*Borehole, u"AB12340007PRB001"_s, 1.0, 2.0);
    // The sample has layer data of its own, so the conversion started at the borehole has to reach
    // down into it.
    AddSampleLayer(*sample, 0.3);
    Borehole->UnitConversion(ucv_Metric2Imperial);
    EXPECT_DOUBLE_EQ(Layer(0)->Bottom(), 3.28);
    EXPECT_DOUBLE_EQ(Layer(1)->Bottom(), 8.2);
    EXPECT_DOUBLE_EQ(sub->Top(), 3.94);
    EXPECT_DOUBLE_EQ(sub->Bottom(), 0.0);
    EXPECT_DOUBLE_EQ(sample->GetLayerData()->GetUGL_Layers()->Layer(0)->Bottom(), 0.98);
    // The way back starts from the rounded feet: 8.2 ft is about 2.499 m, which rounding brings
    // back to 2.5.
    Borehole->UnitConversion(ucv_Imperial2Metric);
    EXPECT_DOUBLE_EQ(Layer(0)->Bottom(), 1.0);
    EXPECT_DOUBLE_EQ(Layer(1)->Bottom(), 2.5);
    Borehole->UnitConversion(uvc_NoConversion);
    EXPECT_DOUBLE_EQ(Layer(1)->Bottom(), 2.5);
}

// The table holds a row for each layer, with counter 0, followed by rows for its sub-layers,
// counted from 1. Three layers and two sub-layers under layer 1 make five rows.
TEST_F(UGLLayerDataTest, LayerTableForQueries)
{
    SetValue(*Layer(0)->GetUGL_Description()->MainGroundType(), 12, u"S,u"_s);
    SetValue(*Layer(0)->GetUGL_Description()->MainGroundType(), 13, u"moist"_s);
    // Values of ids without a field of the standard are left out.
    for (const quint16 id : {quint16(5), quint16(40)}) {
        TKClass_UGL_Property* stray = Layer(0)->GetUGL_Description()->MainGroundType()->GetUGL_Properties()->AddProperty();
        stray->SetPropertyId(id);
        stray->SetPropertyValue(u"stray"_s);
    }
    // An interbedded layer writes no values, its sub-layers do.
    TKClass_UGL_Description* interbedded = Layer(1)->GetUGL_Description();
    interbedded->SetInterbeddingCode(u"w"_s);
    // Runs after the interbedding code is set and before GroundType(1) is used, as the next line
    // relies on a second ground type being in the list.
    interbedded->CheckGroundTypeCount();
    SetGroundType(*interbedded->GetUGL_GroundTypes()->GroundType(1), 2);
    SetValue(*interbedded->MainGroundType(), 12, u"G"_s);
    // The lens gets only a top and the band only a bottom, so each of their rows shows one depth
    // and leaves the other empty.
    TKClass_UGL_SubLayer* lens = AddSubLayer(*Layer(1));
    lens->SetTop(1.5);
    lens->SetHasTop(true);
    SetGroundType(*lens->GetUGL_Description()->MainGroundType(), 2);
    SetValue(*lens->GetUGL_Description()->MainGroundType(), 12, u"u"_s);
    TKClass_UGL_SubLayer* band = AddSubLayer(*Layer(1));
    band->SetAtDepth(false);
    band->SetBottom(2.0);
    band->SetHasBottom(true);

    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    Data->CreateKolvexLayerTable(*table);
    const TKClass_FieldDefs* fields = table->GetFieldDefs();
    EXPECT_EQ(table->GetTableStructure()->Description()->Tab_Desc(), u"K1GROUND"_s);
    const qint32 grain = fields->FindFieldIndex(u"UGL_0003_0012"_s);
    const qint32 remark = fields->FindFieldIndex(u"UGL_0003_0013"_s);
    ASSERT_GE(grain, 0);
    ASSERT_GE(remark, 0);
    EXPECT_GE(fields->FindFieldIndex(u"GEOLDESC"_s), 0);

    // Rows: layer id, counter, from, to, grain, remark, tag.
    struct Row {
        QString LayerId;
        QString Counter;
        QString From;
        QString To;
        QString Grain;
        QString Remark;
        const TK_Kolvex* Tag;
    };
    // Main layers leave the from text empty, even layer 1, whose top is 1.0; their bottom stands
    // in the to text.
    const Row rows[] = {
        {u"0"_s, u"0"_s, QString(), u"1.00"_s, u"S,u"_s, u"moist"_s, Layer(0)->GetUGL_Description()},
        {u"1"_s, u"0"_s, QString(), u"2.50"_s, QString(), QString(), interbedded},
        {u"1"_s, u"1"_s, u"1.50"_s, QString(), u"u"_s, QString(), lens->GetUGL_Description()},
        {u"1"_s, u"2"_s, QString(), u"2.00"_s, QString(), QString(), band->GetUGL_Description()},
        {u"2"_s, u"0"_s, QString(), u"4.00"_s, QString(), QString(), Layer(2)->GetUGL_Description()},
    };
    ASSERT_EQ(table->GetRecordCount(), qsizetype(std::size(rows)));
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        SCOPED_TRACE(i);
        const TKClass_Record* record = table->GetRecord(i);
        const Row& row = rows[i];
        EXPECT_EQ(record->GetValue(2), row.LayerId);
        EXPECT_EQ(record->GetValue(3), row.Counter);
        EXPECT_EQ(record->GetValue(4), row.From);
        EXPECT_EQ(record->GetValue(5), row.To);
        EXPECT_EQ(record->GetValue(grain), row.Grain);
        EXPECT_EQ(record->GetValue(remark), row.Remark);
        EXPECT_EQ(record->KolvexTag, row.Tag);
        for (qint32 f = 0; f < fields->Count(); ++f)
            EXPECT_NE(record->GetValue(f), u"stray"_s) << fields->GetFieldDef(f)->Field_Name().toStdString();
    }

    // Another standard's fields stay empty; without a configuration nothing happens.
    Borehole->SetStandardId(5);
    TKOwned<TKClass_Table> other = TK_Kolvex::CreateRoot<TKClass_Table>();
    Data->CreateKolvexLayerTable(*other);
    ASSERT_EQ(other->GetRecordCount(), 5);
    EXPECT_TRUE(other->GetRecord(0)->GetValue(grain).isEmpty());
    // Cleared last, since the checks above need the configuration. Without it not even field
    // definitions are added to the table.
    Configs->Clear();
    TKOwned<TKClass_Table> none = TK_Kolvex::CreateRoot<TKClass_Table>();
    Data->CreateKolvexLayerTable(*none);
    EXPECT_EQ(none->GetRecordCount(), 0);
    EXPECT_EQ(none->GetFieldDefs()->Count(), 0);
}

// The records of a layer table as the program has always written them: depths of one to five
// decimals (halves among them) with two decimals, sub-layers with and without top and bottom, and
// the property values of main and sub-layers.
TEST_F(UGLLayerDataTest, LayerTableKeepsItsTexts)
{
    TKOwned<TKClass_UGL_Borehole> borehole = NewBorehole();
    // 100.125 is an exact half in binary, while 1.005 and 2.675 are stored slightly below their
    // halves, so the texts show how the rounding treats both.
    const double bottoms[] = {0.35, 1.005, 2.675, 3.14159, 10.0 / 3.0, 12.5, 12.515, 20.0, 33.3333, 100.125};
    int n = 0;
    for (const double bottom : bottoms) {
        TKClass_UGL_Layer* layer = AddLayer(*borehole, bottom, 1);
        SetValue(*layer->GetUGL_Description()->MainGroundType(), 12, n % 2 ? u"S"_s : u"G"_s);
        SetValue(*layer->GetUGL_Description()->MainGroundType(), 13, u"remark %1"_s.arg(n));
        for (int k = 0; k < n % 4; ++k) {
            TKClass_UGL_SubLayer* sub = AddSubLayer(*layer);
            // The offsets put the depths close to a rounding border. For bottom 20.0 and k = 2 the
            // top is 19.6951, which rounds to 19.70, and the bottom 19.8051, which rounds to
            // 19.81.
            sub->SetTop(bottom - 0.1 * (k + 1) - 0.0049);
            // The flags give three forms: k = 0 has only a top, k = 1 only a bottom, k = 2 both.
            sub->SetHasTop(k != 1);
            sub->SetBottom(bottom - 0.1 * k + 0.0051);
            sub->SetHasBottom(k != 0);
            SetGroundType(*sub->GetUGL_Description()->MainGroundType(), 2);
            SetValue(*sub->GetUGL_Description()->MainGroundType(), 13, u"lens %1.%2"_s.arg(n).arg(k));
        }
        ++n;
    }
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    borehole->GetLayerData()->CreateKolvexLayerTable(*table);
    ExpectTextMatchesFixture(TableValuesText(*table), u"layers/layer_table_records.txt"_s);
}

TEST_F(UGLLayerDataTest, LayersOfAGroundUnitAndTheDefaultMacro)
{
    Layer(0)->SetGroundUnit(u"Q"_s);
    Layer(2)->SetGroundUnit(u"Q"_s);
    // The lower-case q must not match: the search for Q is case-sensitive and finds layers 0 and
    // 2.
    Layer(1)->SetGroundUnit(u"q"_s);
    TKOwned<TKClass_Table> depths = TK_Kolvex::CreateRoot<TKClass_Table>();
    EXPECT_TRUE(Data->FindAllLayerByGroundUnitName(u"Q"_s, *depths));
    ASSERT_EQ(depths->GetRecordCount(), 2);
    // The second record is layer 2. Here the top is written too, 2.50 from the bottom of layer 1,
    // unlike in the layer table, where main layers leave it empty.
    EXPECT_EQ(depths->GetRecord(1)->GetValue(0), u"2.50"_s);
    EXPECT_EQ(depths->GetRecord(1)->GetValue(1), u"4.00"_s);
    EXPECT_EQ(depths->GetRecord(1)->GetValue(2), u"Q"_s);
    // A search without a hit returns false and leaves the two earlier records in the table.
    EXPECT_FALSE(Data->FindAllLayerByGroundUnitName(u"T"_s, *depths));
    EXPECT_EQ(depths->GetRecordCount(), 2);

    for (const TWB_WhatText kind : {TWB_WhatText::DIN, TWB_WhatText::SEP, TWB_WhatText::Klartext, TWB_WhatText::UserDef})
        EXPECT_EQ(Data->GetDefaultMacro(kind), u"$GEOLDESC$\\§\\$GEOLDESC$§"_s);
}

} // namespace
} // namespace TK_UGL_LayerData_test
