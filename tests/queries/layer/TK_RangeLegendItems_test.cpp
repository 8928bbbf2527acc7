/*
 * Pins down which item of a range legend answers for a given number and how an item spells out its
 * bounds as a caption. The fixture fixes the number format to US English before each test and
 * resets it afterwards, because captions depend on that shared setting. Both tests build their
 * legends through one helper, which turns rows of bounds into items with distinct sign indexes.
 * The lookup test then asks for the same value as an item, as a sign and as a sort id, and the
 * three answers have to agree.
 */
#include "queries/layer/TK_RangeLegendItems.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/FormatSettings.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/TK_RangeLegendItem.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include <vector>

namespace TK_RangeLegendItems_test {
namespace {

class RangeLegendTest : public QueriesLayerFixture {
protected:
    void SetUp() override
    {
        QueriesLayerFixture::SetUp();
        // The English captions expected below, such as "< 10.5", hold under these settings;
        // without them the decimal separator would be whatever happened to be in force.
        InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    }
    void TearDown() override
    {
        // The settings are shared state, so they are reset here to keep a test's locale from
        // reaching the next one.
        ResetFormatSettings();
        QueriesLayerFixture::TearDown();
    }

    // A state decides how its value counts: trltc_Equal includes the bound, trltc_notEqual
    // excludes it, and trltc_no leaves that side open whatever number stands beside it. So
    // {trltc_no, 3, trltc_Equal, 0.1} means "<= 0.1" and the 3 has no effect.
    struct TBounds {
        TRangeLegendItemComp MinState;
        double MinValue;
        TRangeLegendItemComp MaxState;
        double MaxValue;
    };
    // A legend of the items, each with a sign index of its own (10, 11, ...).
    static TKOwned<TKClass_RangeLegendItems> Legend(const std::vector<TBounds>& Items)
    {
        TKOwned<TKClass_RangeLegendItems> legend = TK_Kolvex::CreateRoot<TKClass_RangeLegendItems>();
        // Item n, counted from 1, gets the sign index 9 + n, which the lookup test relies on to
        // recognise a sign.
        qint32 sign = 10;
        for (const TBounds& bounds : Items) {
            TKClass_RangeLegendItem* item = legend->AddLegendItem();
            item->SetMinState(bounds.MinState);
            item->SetMinValue(bounds.MinValue);
            item->SetMaxState(bounds.MaxState);
            item->SetMaxValue(bounds.MaxValue);
            item->Sign()->SetVectorSign(QStringLiteral("SEP3"), sign++, 0x000000, 0xFFFFFF, 0);
        }
        return legend;
    }
};

TEST_F(RangeLegendTest, TheFirstItemWhoseBoundsAdmitTheValueIsFound)
{
    // Default items: from the lower bound included to the upper bound excluded.
    const TKOwned<TKClass_RangeLegendItems> defaults =
        Legend({{trltc_Equal, 0, trltc_notEqual, 10}, {trltc_Equal, 10, trltc_notEqual, 20}});
    // Strict and inclusive bounds, one-sided items, and an item that admits everything last.
    const TKOwned<TKClass_RangeLegendItems> mixed = Legend({{trltc_notEqual, -5, trltc_Equal, 0},
                                                            {trltc_no, 0, trltc_notEqual, -5},
                                                            {trltc_notEqual, 1000, trltc_no, 0},
                                                            {trltc_no, 0, trltc_no, 0}});
    const TKOwned<TKClass_RangeLegendItems> empty = Legend({});
    struct TRow {
        // Borrowed from the owned legends above, which have to outlive the rows.
        const TKClass_RangeLegendItems* Legend;
        double Value;
        qint32 Item;   // 1-based; 0: none
    };
    // Several rows bracket the tolerance. 10 - 1e-12 counts as equal to 10, so it fails the strict
    // upper bound of item 1 and meets the inclusive lower bound of item 2, while 10 - 1e-9 is
    // plainly below 10 and stays in item 1. Order matters in the mixed legend: its last item
    // admits any value, so it answers just where the three before it refuse, as for 500.
    const TRow rows[] = {
        {defaults.get(), 0, 1},
        {defaults.get(), 5, 1},
        {defaults.get(), 10, 2},             // the upper bound is excluded, the next item takes it
        {defaults.get(), 10 - 1e-12, 2},     // equal within the tolerance
        {defaults.get(), 10 - 1e-9, 1},
        {defaults.get(), -1e-13, 1},         // about 0: at the lower bound
        {defaults.get(), -1e-9, 0},
        {defaults.get(), 20, 0},
        {defaults.get(), 19.999999, 2},
        {mixed.get(), 0, 1},                 // inclusive upper bound
        {mixed.get(), -5, 4},                // neither strict bound admits -5
        {mixed.get(), -5.5, 2},
        {mixed.get(), -4.9, 1},
        {mixed.get(), 1000, 4},
        {mixed.get(), 1000 * (1 + 1e-13), 4},   // relative tolerance of large values
        {mixed.get(), 1000.001, 3},
        {mixed.get(), 500, 4},
        {empty.get(), 1, 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Value << " in a legend of " << row.Legend->Count());
        const TKClass_RangeLegendItem* item = row.Legend->FindLegendItem(row.Value);
        // The item itself is expected, not an equal one: the comparison below is between pointers.
        // The 1-based number becomes a 0-based index, and 0 stands for no match.
        const TKClass_RangeLegendItem* expected = row.Item ? row.Legend->LegendItem(row.Item - 1) : nullptr;
        EXPECT_EQ(item, expected);
        const TKClass_GraphicSign* sign = row.Legend->FindLegendSign(row.Value);
        EXPECT_EQ(sign, expected ? expected->Sign() : nullptr);
        if (sign) {
            EXPECT_EQ(sign->MainSignIndex(), 9 + row.Item);
        }
        // The geothermal assessments get the item's sort id.
        const IKolvexGeothermicLegend& legend = *row.Legend;
        // The odd start value shows that a failed lookup leaves the argument untouched; a
        // successful one replaces it with the item's 1-based position.
        qint32 sortID = -7;
        EXPECT_EQ(legend.FindLegendItem(row.Value, sortID), row.Item != 0);
        EXPECT_EQ(sortID, row.Item ? row.Item : -7);
    }
}

TEST_F(RangeLegendTest, CaptionsShowTheSetBoundsInTheLocaleForm)
{
    struct TRow {
        TBounds Bounds;
        QString English;
        QString German;
    };
    const QString andText = QStringLiteral("  ") + GetResMessage(2402) + QStringLiteral("  ");
    // Numbers are rounded to 15 significant digits, so 123456.789012345678 ends in ...012346. An
    // open side drops out together with the joining word, and an item open on both sides has an
    // empty caption.
    const std::vector<TRow> rows = {
        {{trltc_Equal, 0, trltc_notEqual, 10.5}, QStringLiteral(">= 0") + andText + QStringLiteral("< 10.5"),
         QStringLiteral(">= 0") + andText + QStringLiteral("< 10,5")},
        {{trltc_notEqual, -2.25, trltc_Equal, 1e20}, QStringLiteral("> -2.25") + andText + QStringLiteral("<= 1E20"),
         QStringLiteral("> -2,25") + andText + QStringLiteral("<= 1E20")},
        {{trltc_no, 3, trltc_Equal, 0.1}, QStringLiteral("<= 0.1"), QStringLiteral("<= 0,1")},
        {{trltc_notEqual, 123456.789012345678, trltc_no, 0}, QStringLiteral("> 123456.789012346"),
         QStringLiteral("> 123456,789012346")},
        {{trltc_no, 1, trltc_no, 2}, QString(), QString()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.English.toStdString());
        const TKOwned<TKClass_RangeLegendItems> legend = Legend({row.Bounds});
        EXPECT_EQ(legend->LegendItem(0)->UserClassName(), row.English);
        // The legend is not rebuilt after the switch, so the German text proves that a caption is
        // formed when it is asked for.
        InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany)));
        EXPECT_EQ(legend->LegendItem(0)->UserClassName(), row.German);
        // The next row reads its English caption first and needs these settings back.
        InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    }
}

} // namespace
} // namespace TK_RangeLegendItems_test
