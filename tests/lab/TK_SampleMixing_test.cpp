// Mixed samples without a window: their numbering, names, sample identifier, sample texts and
// the rows the member choice offers.

#include "lab/TK_SampleMixing.h"

#include <gtest/gtest.h>

namespace TK_SampleMixing_test {
namespace {

using namespace Qt::StringLiterals;

TEST(SampleMixingTest, NumbersFollowTheLargestShortName)
{
    struct Case {
        QStringList ShortNames;
        qint32 Next;
    };
    // Next is one above the largest number that follows the third character, compared as a number
    // and not as text: MIP10 beats MIP9 and gives 11, and the order of the list makes no
    // difference.
    const Case cases[] = {
        {{}, 1},
        {{u"MIP2"_s, u"MIP7"_s}, 8},
        {{u"MIP7"_s, u"MIP2"_s}, 8},
        {{u"MIPX"_s, u"MI"_s, u""_s}, 1},   // no number after the third character counts 0
        {{u"MIP10"_s, u"MIP9"_s}, 11},
        {{u"ABC3"_s}, 4},                    // only the position counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextMixedSampleNumber(c.ShortNames), c.Next) << c.ShortNames.join(u',').toStdString();
    EXPECT_EQ(MixedSampleShortName(1), u"MIP1"_s);
    EXPECT_EQ(MixedSampleLongName(8), u"MP 8"_s);
}

TEST(SampleMixingTest, TheSampleIdentifierCarriesTheLocationInFourDigits)
{
    // The location stands after the six-character first part and is filled with zeros to four
    // digits, so 12 becomes 0012 and 1234 fills the width.
    EXPECT_EQ(MixedSampleINVID(u"ABCDEF"_s, 12), u"ABCDEF0012PRB001"_s);
    EXPECT_EQ(MixedSampleINVID(u"ABCDEF"_s, 1234), u"ABCDEF1234PRB001"_s);
    EXPECT_EQ(LocIDOfINVID(u"ABCDEF0012PRB001"_s), 12);
    // A text too short to hold a location gives 0 instead of failing.
    EXPECT_EQ(LocIDOfINVID(u"short"_s), 0);
}

TEST(SampleMixingTest, SampleTextsNameTheirObject)
{
    const QList<TMixedSampleObject> objects{{3, u"Well 3"_s, u"W3"_s}, {12, u"Pit 12"_s, u"P12"_s}};
    EXPECT_EQ(MixedSampleText({u"ABCDEF0012PRB002"_s, u"P2"_s, {}, {}, 12, u"1.5"_s, u"2"_s}, objects),
              u"Pit 12: P2 (1.5-2)"_s);
    // Location 99 has no entry in objects, so the name before the colon stays empty and the rest
    // of the text is still built.
    EXPECT_EQ(MixedSampleText({u"ABCDEF0099PRB001"_s, u"P1"_s, {}, {}, 99, u"0"_s, u"1"_s}, objects), u": P1 (0-1)"_s);
}

TEST(SampleMixingTest, ChoicesLeaveOutMixedSamplesMembersAndOldSamples)
{
    const QList<TMixedSampleRow> rows{
        {u"A00001000PRB001"_s, u"new"_s, QString(), u"NEU"_s, 1, u"0"_s, u"1"_s},
        {u"A00001000PRB002"_s, u"done"_s, QString(), u"ALT"_s, 1, u"1"_s, u"2"_s},
        {u"A00001000PRB003"_s, u"member"_s, QString(), u"neu"_s, 1, u"2"_s, u"3"_s},
        {u"A00001000PRB004"_s, u"mixed"_s, u"MIP"_s, u"NEU"_s, 2, u"0"_s, u"0"_s},
    };
    const auto names = [](const QList<TMixedSampleRow>& list) {
        QStringList result;
        for (const TMixedSampleRow& row : list)
            result.append(row.INVNAME);
        return result;
    };
    const QStringList excluded{u"A00001000PRB003"_s};
    // Case is ignored twice here: "mip" matches the stored MIP, and in the last check the row
    // marked "neu" counts as new beside NEU.
    EXPECT_EQ(names(MixedSampleChoices(rows, excluded, u"PART"_s, u"mip"_s, true)), QStringList{u"new"_s});
    EXPECT_EQ(names(MixedSampleChoices(rows, excluded, u"PART"_s, u"mip"_s, false)),
              (QStringList{u"new"_s, u"done"_s}));
    EXPECT_EQ(names(MixedSampleChoices(rows, {}, u"PART"_s, u"mip"_s, true)), (QStringList{u"new"_s, u"member"_s}));
    // With both texts empty no row counts as mixed, and with false old rows stay, so the four rows
    // come back.
    EXPECT_EQ(names(MixedSampleChoices(rows, {}, QString(), QString(), false)).size(), 4);
}

} // namespace
} // namespace TK_SampleMixing_test
