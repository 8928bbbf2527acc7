// The grain-size settings: the defaults of new settings and the names of the sieve and presieve
// settings by their place in the report definition.
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"

#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_ReportGrainConfig_test {
namespace {

// Checks grain-size settings at two moments: freshly made, when widths, captions and decimals
// carry their defaults, and after a round trip through storage, when zero and empty values must
// survive. The class adds nothing to the base fixture, whose Make and RoundTrip do the work.
class ReportGrainConfigTest : public ReportsKindsFixture {};

TEST_F(ReportGrainConfigTest, DefaultsOfNewSettings)
{
    const auto* sieve = Make<TKClass_ReportGrainConfigF>();
    EXPECT_EQ(sieve->BasicCellWide(), 190);
    EXPECT_EQ(sieve->DrawHeader(), 1);
    EXPECT_EQ((QStringList{sieve->Row1(), sieve->Row2(), sieve->Row3(), sieve->Row4(), sieve->Row5()}),
              (QStringList{u"Particle sizes (mm)"_s, u"Residue (g)"_s, u"Residue (%)"_s, u"Passing (%)"_s,
                           u"Share of total sample"_s}));

    const auto* hydrometer = Make<TKClass_ReportGrainConfigA>();
    EXPECT_EQ(hydrometer->Decimals(), 2);
    EXPECT_EQ(hydrometer->BasicCellWide(), 193);
    EXPECT_EQ(hydrometer->DrawHeader(), 1);
    QStringList captions;
    // Rows count from 1. The loop goes one step beyond each end on purpose: with eight captions it
    // asks for rows 0 to 9, and rows 0 and 9 must give an empty text.
    for (int row = 0; row <= TKClass_ReportGrainConfigA::RowCount + 1; ++row)
        captions << hydrometer->RowCaption(row);
    EXPECT_EQ(captions, (QStringList{QString(), u"Elapsed time"_s, u"Help term (g)"_s, u"Optimized help term (g)"_s,
                                     u"Particle sizes (mm)"_s, u"Temperature"_s, u"Correction term (g)"_s,
                                     u"Corrected metering (g)"_s, u"Passing (%)"_s, QString()}));

    const auto* parameters = Make<TKClass_ReportGrainConfigMain>();
    EXPECT_EQ(parameters->Wide(), 350u);
    EXPECT_EQ(parameters->Params(), QString());
}

// Stored values stay: a stored width of 0 is not replaced by the default.
TEST_F(ReportGrainConfigTest, StoredValuesAreKept)
{
    auto* sieve = Make<TKClass_ReportGrainConfigF>();
    // Zero and an empty text differ from the defaults 190 and "Particle sizes (mm)", so a reader
    // that took them for missing values and filled in defaults would be noticed.
    sieve->SetBasicCellWide(0);
    sieve->SetRow1(QString());
    // Owns the object read back, so it has to live as long as the pointers ObjectAs returns are
    // used.
    const TKOwned<TK_Kolvex> read = RoundTrip(*sieve);
    EXPECT_EQ(ObjectAs<TKClass_ReportGrainConfigF>(read.get())->BasicCellWide(), 0);
    EXPECT_EQ(ObjectAs<TKClass_ReportGrainConfigF>(read.get())->Row1(), QString());
}

} // namespace
} // namespace TK_ReportGrainConfig_test
