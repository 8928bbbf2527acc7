/*
 * Checks the program-wide date settings: their initial values, and how BuildDateEditMask derives
 * field order and edit masks from the installed ShortDateFormat. DateFieldOrder names the field at
 * each position, with 0 for the day, 1 for the month and 2 for the year, and the masks follow that
 * order. The fixture resets this shared state before and after a test, and the code resets it
 * again wherever a case must not inherit from the one before.
 */
#include "core/collections/KolvexConstants.h"
#include "core/util/DateSettings.h"
#include "tests/core/util/DateTest_fixture.h"

#include <gtest/gtest.h>

namespace DateSettings_test {
namespace {

using DateSettings = DateSettingsFixture;

TEST_F(DateSettings, StartWithTheDateMasksOfTheConstantsModule)
{
    const TKolvexDateSettings& settings = KolvexDateSettings();
    EXPECT_EQ(settings.DateFieldOrder, (std::array<quint8, 3>{0, 1, 2}));
    EXPECT_EQ(settings.DateOrderFormat, QStringLiteral("DD/MM/YYYY"));
    EXPECT_EQ(settings.DMYDateFormat, QStringLiteral("DD.MM.YYYY"));
    EXPECT_EQ(settings.DateEditMask, QStringLiteral("00/00/0000;1; "));
    EXPECT_EQ(settings.DateTimeEditMask, QStringLiteral("00/00/0000 00:00;1; "));
    EXPECT_EQ(settings.TimeEditMask, QStringLiteral("00:00;1; "));
    EXPECT_EQ(settings.DateOrderFormat, DefaultDateMasks()[0]);
}

TEST_F(DateSettings, BuildDateEditMaskFollowsTheShortDateFormat)
{
    const struct {
        const char16_t* shortDateFormat;
        std::array<quint8, 3> order;
        const char16_t* orderFormat;
        const char16_t* editMask;
        const char16_t* dateTimeMask;
    } cases[] = {
        {u"M/d/yyyy", {1, 0, 2}, u"MM/DD/YYYY", u"00/00/0000;1; ", u"00/00/0000 00:00;1; "},
        {u"yyyy-MM-dd", {2, 1, 0}, u"YYYY/MM/DD", u"0000/00/00;1; ", u"0000/00/00 00:00;1; "},
        {u"dd.MM.yy", {0, 1, 2}, u"DD/MM/YYYY", u"00/00/0000;1; ", u"00/00/0000 00:00;1; "},
        {u"yy/M/d", {2, 1, 0}, u"YYYY/MM/DD", u"0000/00/00;1; ", u"0000/00/00 00:00;1; "},
        {u"d-MMM-yyyy", {0, 1, 2}, u"DD/MM/YYYY", u"00/00/0000;1; ", u"00/00/0000 00:00;1; "},
        // Only two fields: the third position keeps its value (year from the start).
        {u"MM/dd", {1, 0, 2}, u"MM/DD/YYYY", u"00/00/0000;1; ", u"00/00/0000 00:00;1; "},
    };
    for (const auto& c : cases) {
        // A rebuild leaves positions it doesn't fill as they were, so the result of a case would
        // otherwise depend on the order of the table.
        ResetKolvexDateSettings();
        TFormatSettings format = EnglishFormatSettings();
        format.ShortDateFormat = QString::fromUtf16(c.shortDateFormat);
        // BuildDateEditMask takes no argument and reads the installed settings, so this has to
        // come first.
        ScopedFormatSettings installed(format);
        BuildDateEditMask();
        const TKolvexDateSettings& s = KolvexDateSettings();
        const std::string name = format.ShortDateFormat.toStdString();
        EXPECT_EQ(s.DateFieldOrder, c.order) << name;
        EXPECT_EQ(s.DateOrderFormat, QString::fromUtf16(c.orderFormat)) << name;
        EXPECT_EQ(s.DateEditMask, QString::fromUtf16(c.editMask)) << name;
        EXPECT_EQ(s.DateTimeEditMask, QString::fromUtf16(c.dateTimeMask)) << name;
        EXPECT_EQ(s.DMYDateFormat, QStringLiteral("DD.MM.YYYY")) << "the storage pattern stays";
    }

    // Positions that no field fills keep their earlier value, not the initial one.
    ResetKolvexDateSettings();
    KolvexDateSettings().DateFieldOrder = {2, 0, 1};
    TFormatSettings format = EnglishFormatSettings();
    format.ShortDateFormat = QStringLiteral("M");
    ScopedFormatSettings installed(format);
    BuildDateEditMask();
    // The lone M fills only position 0 with 1, and the remaining 0 and 1 come from {2, 0, 1}, so
    // the month shows up twice. Starting from the initial order the result would be {1, 1, 2}.
    EXPECT_EQ(KolvexDateSettings().DateFieldOrder, (std::array<quint8, 3>{1, 0, 1}));
    EXPECT_EQ(KolvexDateSettings().DateOrderFormat, QStringLiteral("MM/DD/MM"));

    ResetKolvexDateSettings();
    EXPECT_EQ(KolvexDateSettings().DateOrderFormat, QStringLiteral("DD/MM/YYYY"));
}

} // namespace
} // namespace DateSettings_test
