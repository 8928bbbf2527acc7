#include "dictionaries/TDictionaryParseHelper.h"

#include "dictionaries/TK_DictionaryDescription.h"
#include "tests/dictionaries/CodeStrings_fixture.h"

#include <gtest/gtest.h>

namespace {

// Drives the cutter as every caller does and writes each cut as
// "CutCode|CutTeil|CutChar|FZ|Zahl|ActCutPos|SEPWB" (no delimiter and a blank quantifier empty).
QStringList Cuts(const QString& descriptor, const QString& content, bool useTheSEP, int sepDefWB)
{
    TDictionaryParseHelper cutter(content);
    QStringList cuts;
    do {
        cutter.NextCut(descriptor, useTheSEP, sepDefWB);
        cuts.append(QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                        .arg(cutter.CutCode)
                        .arg(cutter.CutTeil, cutter.CutChar.isNull() ? QString() : QString(cutter.CutChar),
                             cutter.FZ == u' ' ? QString() : QString(cutter.FZ))
                        .arg(cutter.Zahl)
                        .arg(cutter.ActCutPos)
                        .arg(cutter.SEPWB));
    } while (cutter.CutCode > 1 && cuts.size() < 20);
    return cuts;
}

} // namespace

class CutterTest : public CodeStringsFixture {};

TEST_F(CutterTest, CutsContentsIntoKindsTextsDelimitersAndPositions)
{
    struct TCase {
        const char* Descriptor;
        QString Content;
        bool UseTheSEP;
        int SEPDefWB;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"GEOL", "G", false, 0, {"3|G|||0|0|GEOL", "0||||0|1|GEOL"}},
        {"GEOL", "G,S", false, 0, {"3|G|,||0|0|GEOL", "3|S|||0|2|GEOL", "0||||0|3|GEOL"}},
        // Plain text with and without the closing apostrophe.
        {"GEOL", "'ab c',G", false, 0, {"2|ab c|,||0|0|GEOL", "3|G|||0|7|GEOL", "0||||0|8|GEOL"}},
        // A quoted text keeps its blanks.
        {"GEOL", "' fein ',G", false, 0, {"2| fein |,||0|0|GEOL", "3|G|||0|9|GEOL", "0||||0|10|GEOL"}},
        {"GEOL", "'ab c", false, 0, {"1|'ab c|||0|0|GEOL"}},
        {"GEOL", "'ab'G", false, 0, {"2|ab|||0|0|GEOL", "3|G|||0|4|GEOL", "0||||0|5|GEOL"}},
        // A leading delimiter is a cut of its own.
        {"GEOL", ",G", false, 0, {"13||,||0|0|GEOL", "3|G|||0|1|GEOL", "0||||0|2|GEOL"}},
        // The value after a colon is cut again.
        {"GEOL", "k:1.5,G", false, 0,
         {"3|k|:||0|0|GEOL", "3|1.5|,||0|2|GEOL", "3|G|||0|6|GEOL", "0||||0|7|GEOL"}},
        // Quantifiers and numbers 2 .. 3 ($TRNUMB2, $TRNUMB3) split off.
        {"GEOL", "u2;S!", false, 0, {"3|u|;||2|0|GEOL", "3|S||!|0|3|GEOL", "0||||0|5|GEOL"}},
        {"GEOL", "u3?", false, 0, {"3|u||?|3|0|GEOL", "0||||0|3|GEOL"}},
        // External/internal codes, digits after digits and numbers outside the range stay.
        {"GEOL", "T1,u22,u4", false, 0,
         {"3|T1|,||0|0|GEOL", "3|u22|,||0|3|GEOL", "3|u4|||0|7|GEOL", "0||||0|9|GEOL"}},
        {"GEOL", " G , S", false, 0, {"3|G|,||0|0|GEOL", "3|S|||0|4|GEOL", "0||||0|6|GEOL"}},
        // Without SEP a prefix is a code followed by a colon.
        {"YKSTRAT", "S:Mu", false, 0, {"3|S|:||0|0|YKSTRAT", "3|Mu|||0|2|YKSTRAT", "0||||0|4|YKSTRAT"}},
        // SEP prefixes; the field of "S:" carries over to the code after "-" and only to that.
        {"YKSTRAT", "S:Mu-A,P:S", true, 0,
         {"4|Mu|-||0|0|YKSTRAT", "4|A|,||0|5|YKSTRAT", "5|S|||0|7|YKPETRO", "0||||0|10|YKSTRAT"}},
        {"YKSTRAT", "S:Mu-A-S", true, 2,
         {"4|Mu|-||0|0|YKSTRAT", "4|A|-||0|5|YKSTRAT", "5|S|||0|7|YKPETRO", "0||||0|8|YKSTRAT"}},
        // "S:" with a bracket takes the bracket and the character after it.
        {"YKSTRAT", "S:Mu(1-2),A", true, 0, {"4|Mu(1-2)|,||0|0|YKSTRAT", "3|A|||0|10|YKSTRAT", "0||||0|11|YKSTRAT"}},
        {"YKSTRAT", "S:Mu(1-2", true, 0, {"4|Mu(1-2|||0|0|YKSTRAT", "0||||0|8|YKSTRAT"}},
        // SEP fields split 1 .. 5 unless the code is an external/internal one.
        {"YKSTRAT", "P:u2,P:u6,P:u9", true, 0,
         {"5|u|,||2|0|YKPETRO", "5|u6|,||0|5|YKPETRO", "5|u9|||0|10|YKPETRO", "0||||0|14|YKSTRAT"}},
        // A field dictionary that is not registered falls back to the own one.
        {"YKSTRAT", "G:x", true, 0, {"6|x|||0|0|YKSTRAT", "0||||0|3|YKSTRAT"}},
        // The default field number: 2 is the P field, 0 none.
        {"YKSTRAT", "S", true, 2, {"5|S|||0|0|YKPETRO", "0||||0|1|YKSTRAT"}},
        {"YKSTRAT", "S", true, 0, {"3|S|||0|0|YKSTRAT", "0||||0|1|YKSTRAT"}},
        // An unregistered own dictionary ends at once.
        {"NONE", "G,S", false, 0, {"0||||0|1|"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Cuts(QString::fromLatin1(c.Descriptor), c.Content, c.UseTheSEP, c.SEPDefWB).join(u' ').toStdString(),
                  c.Expected.join(u' ').toStdString())
            << c.Content.toStdString();
}

TEST_F(CutterTest, PrefixLengthAndFieldNumberOnlyForExplicitPrefixes)
{
    TDictionaryParseHelper cutter(QStringLiteral("P:S-A,F:x=G"));
    const QString own = QStringLiteral("YKSTRAT");
    cutter.NextCut(own, true, 0);
    EXPECT_EQ(cutter.SatzCode, 5);
    EXPECT_EQ(cutter.LenKorr, 2);
    EXPECT_TRUE(cutter.FieldZAn);
    cutter.NextCut(own, true, 0);
    EXPECT_EQ(cutter.CutCode, 5);
    EXPECT_EQ(cutter.SatzCode, 0);
    EXPECT_EQ(cutter.LenKorr, 0);
    EXPECT_FALSE(cutter.FieldZAn);
    // "=" carries the colour field over.
    cutter.NextCut(own, true, 0);
    EXPECT_EQ(cutter.CutCode, 7);
    EXPECT_TRUE(cutter.FieldZAn);
    cutter.NextCut(own, true, 0);
    EXPECT_EQ(cutter.CutCode, 7);
    EXPECT_EQ(cutter.CutTeil, QStringLiteral("G"));
}

TEST_F(CutterTest, CodeExtensionsAndAppendedCodes)
{
    TDictionaryParseHelper cutter(QStringLiteral("u2!,G"));
    cutter.NextCut(QStringLiteral("GEOL"), false, 0);
    ASSERT_EQ(cutter.CutTeil, QStringLiteral("u"));
    EXPECT_EQ(cutter.AppendCodeExtensions(QStringLiteral("x")), QStringLiteral("x2!,"));
    const TDictionaryCharSet& delimiters = Geol->Description()->Dic_CutChar;
    EXPECT_EQ(cutter.AppendCode(QStringLiteral("a,"), delimiters, QString()), QStringLiteral("a,u2!,"));
    EXPECT_EQ(cutter.AppendCode(QStringLiteral("a"), delimiters, QString()), QStringLiteral("a,u2!,"));
    EXPECT_EQ(cutter.AppendCode(QString(), delimiters, QStringLiteral("ALT")), QStringLiteral("ALT2!,"));
    cutter.NextCut(QStringLiteral("GEOL"), false, 0);
    EXPECT_EQ(cutter.AppendCodeExtensions(QStringLiteral("G")), QStringLiteral("G"));
}

TEST(CutterTables, SEPFieldDictionariesOfTheRegionalFamilies)
{
    struct TCase {
        const char* Own;
        quint8 Kind;
        const char* Expected;
    };
    const TCase cases[] = {
        {"YKSTRAT", 5, "YKPETRO"}, {"QDX", 4, "QDSTRAT"},   {"S3ABC", 9, "S3BSBG"},   {"XV1", 12, "XVKALK"},
        {"ZN", 8, "ZNZUSA"},       {"yk", 6, "YKGENES"},    {"MEDFOO", 5, "MEDPETR"}, {"MEDFOO", 10, "SGBSBV"},
        {"PMVX", 7, "PMVFARB"},    {"PMVX", 4, "PMVSTRA"},  {"JOWK1", 8, "JOWKZ"},    {"JOWK1", 11, "SGBOGRP"},
        {"GEOL", 6, "SGGENES"},    {"GEOL", 12, "SGKALK"},  {"GEOL", 3, ""},          {"GEOL", 13, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SEPFieldDictionary(QString::fromLatin1(c.Own), c.Kind), QString::fromLatin1(c.Expected))
            << c.Own << " " << int(c.Kind);
    EXPECT_EQ(SEPFieldPrefix(4), QStringLiteral("S:"));
    EXPECT_EQ(SEPFieldPrefix(8), QStringLiteral("Z:"));
    EXPECT_EQ(SEPFieldPrefix(9), QString());
    EXPECT_EQ(SEPFieldPrefix(0), QString());
}

TEST(CutterTables, TrailingNumbersAndCodeNumbers)
{
    struct TCase {
        const char* Code;
        int Min;
        int Max;
        int Expected;
        const char* Rest;
    };
    const TCase cases[] = {
        {"u2", 1, 5, 2, "u"},  {"u", 1, 5, 0, "u"},     {"2", 1, 5, 0, "2"},     {"u22", 1, 5, 0, "u22"},
        {"u.2", 1, 5, 0, "u.2"}, {"u:2", 1, 5, 0, "u:2"}, {"u6", 1, 5, 0, "u6"},  {"u6", 1, 9, 6, "u"},
        {"u1", 2, 3, 0, "u1"},
    };
    for (const TCase& c : cases) {
        QString code = QString::fromLatin1(c.Code);
        EXPECT_EQ(SplitTrailingNumber(code, c.Min, c.Max), c.Expected) << c.Code;
        EXPECT_EQ(code, QString::fromLatin1(c.Rest)) << c.Code;
    }
    double value = 0.0;
    EXPECT_TRUE(IsCodeNumber(u"+1,5", &value));
    EXPECT_DOUBLE_EQ(value, 1.5);
    EXPECT_TRUE(IsCodeNumber(u"-2.25", &value));
    EXPECT_DOUBLE_EQ(value, -2.25);
    for (const char16_t* text : {u"", u"+", u"1.2.3", u"1e5", u"inf", u"1,5m", u" 1"})
        EXPECT_FALSE(IsCodeNumber(text)) << QString::fromUtf16(text).toStdString();
}
