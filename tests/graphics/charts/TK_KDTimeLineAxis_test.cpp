/*
 * Checks the time axis of a time-line chart together with the range, scale and text objects it
 * hands out through its accessors. One test reads the values a freshly created axis starts with,
 * one fills the parts with other values and compares the axis with its reloaded counterpart, and
 * one compares names, image indexes and change codes. The parts are reached through raw pointers
 * and are not released here, so the axis has to outlive each use of them.
 */
#include "graphics/charts/TK_KDTimeLineAxis.h"

#include "core/util/DateTimeText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/primitives/TK_Font.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

namespace TK_KDTimeLineAxis_test {
namespace {

using KDTimeLineAxisTest = GraphicsChartsFixture;

// The expected years come from the clock and not from constants, so the test holds in any year.
// Start and end are stored as numbers and must be decoded before their parts can be compared; a
// failed decode ends the test.
TEST_F(KDTimeLineAxisTest, NewAxisSpansTheCurrentYear)
{
    const TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    const TKClass_KDTimeAxisRange* range = axis->AxisRange();
    ASSERT_NE(range, nullptr);
    TDateTimeParts now;
    ASSERT_TRUE(TryDecodeDateTime(CurrentDateTimeValue(), now));
    TDateTimeParts start;
    TDateTimeParts end;
    ASSERT_TRUE(TryDecodeDateTime(range->StartAbsolute(), start));
    ASSERT_TRUE(TryDecodeDateTime(range->EndAbsolute(), end));
    EXPECT_EQ(start.Year, now.Year);
    // The end lies in the following year: a start of 1 January 2030 would need an end somewhere in
    // 2031.
    EXPECT_EQ(end.Year, now.Year + 1);
    EXPECT_EQ(start.Month, 1);
    EXPECT_EQ(start.Day, 1);
    EXPECT_EQ(range->StartType(), tiaxt_auto);
    EXPECT_EQ(range->StartRelative(), 3);
    EXPECT_EQ(axis->AxisScale()->AnzahlHaupt(), 10);
    EXPECT_EQ(axis->AxisText()->DateTimeFormat(), QStringLiteral("DD.MM.YYYY"));
    EXPECT_EQ(axis->AxisText()->Font()->FontAngle(), 3150);
    EXPECT_NE(axis->ConditionLinks(), nullptr);
}

TEST_F(KDTimeLineAxisTest, PopulatedAxisRoundTrips)
{
    TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    axis->SetTitle(QStringLiteral("Grundwasserst\u00E4nde"));
    axis->SetDrawUpperAxis(true);
    TKClass_KDTimeAxisRange* range = axis->AxisRange();
    range->SetStartType(tiaxt_absolut);
    // The fraction .25 has an exact binary form, so the reloaded value can be compared with
    // EXPECT_EQ and needs no tolerance.
    range->SetStartAbsolute(45292.25);
    range->SetEndType(tiaxt_now);
    range->SetEndRelativeType(tiaxrt_years);
    range->SetEndRelativeRound(true);
    axis->AxisScale()->SetSpiegel(true);
    axis->AxisText()->SetTextMode(tatm_relative);
    axis->AxisText()->SetDecimals(2);
    axis->ConditionLinks()->AddClassToCollection(ClassOf<TKClass_KLConditionLink>());

    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*axis);
    // Compares the whole object first; the single checks below then name the value that was lost,
    // and would also notice a difference that the comparison does not look at.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(axis.get()));
    const auto* read = ObjectAs<TKClass_KDTimeLineAxis>(loaded.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->AxisRange()->StartAbsolute(), 45292.25);
    EXPECT_EQ(read->AxisRange()->EndType(), tiaxt_now);
    EXPECT_EQ(read->ConditionLinks()->Count(), 1);
    EXPECT_TRUE(read->IsClassType(TimeLineAxisClassID));
}

TEST_F(KDTimeLineAxisTest, NamesImagesAndChangeCodes)
{
    const TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    const struct {
        const TK_Kolvex* Object;
        const char* Name;
        qint32 Image;
        // The range is the odd one out: it reports 203 where the axis, scale and text report 202.
        // Its name is null, which makes the loop skip the caption check for that row.
        quint16 Change;
    } rows[] = {
        {axis.get(), "Time axis", 124, 202},
        {axis->AxisScale(), "Axis range", 55, 202},
        {axis->AxisText(), "Text", 21, 202},
        {axis->AxisRange(), nullptr, 139, 203},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Object->ClassType()->ClassNameLatin1());
        if (row.Name) {
            EXPECT_EQ(row.Object->UserClassName(), QString::fromUtf8(row.Name));
        }
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
    }
}

} // namespace
} // namespace TK_KDTimeLineAxis_test
