// The splitter of coded field texts with its main-rock and short-form corrections, and the
// statistic of a conversion run.
#include "layers/sep3/SV_LayerDescriptionSplitter.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace SV_LayerDescriptionSplitter_test {
namespace {

class SplitterTest : public MessagesFixture {
protected:
    static QStringList TextsOf(const TStringList& list)
    {
        QStringList texts;
        for (qsizetype i = 0; i < list.Count(); ++i)
            texts.append(list.Strings(i));
        return texts;
    }
};

TEST_F(SplitterTest, TextsSplitIntoCodesAndDelimitersAndJoinBack)
{
    const struct {
        QString Text;
        bool Brackets;
        QStringList Codes;
        QStringList Delimiters;
        int Semikolon;
        QString Joined;
    } cases[] = {
        {"", true, {}, {}, -1, ""},
        {"(a)", true, {"", "a", ""}, {"(", ")"}, -1, "(a)"},
        {"U,fs-ms;G(t)", true, {"U", "fs", "ms", "G", "t", ""}, {",", "-", ";", "(", ")"}, 2, "U,fs-ms;G(t)"},
        {"a;b;c", true, {"a", "b", "c"}, {";", ";"}, 1, "a;b;c"},
        {"a,", true, {"a", ""}, {","}, -1, "a,"},
        {"q(h),q(w)", false, {"q(h)", "q(w)"}, {","}, -1, "q(h),q(w)"},
        {",,", true, {"", "", ""}, {",", ","}, -1, ",,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TLayerDescriptionSplitter splitter;
        splitter.SetText(QStringLiteral("stale;text"));
        splitter.SetUseBrackets(c.Brackets);
        splitter.SetText(c.Text);
        EXPECT_EQ(splitter.Codes(), c.Codes);
        EXPECT_EQ(splitter.Delimiters(), c.Delimiters);
        if (!c.Text.isEmpty()) {
            EXPECT_EQ(splitter.Semikolon(), c.Semikolon);
        }
        EXPECT_EQ(splitter.GetText(), c.Joined);
    }
}

TEST_F(SplitterTest, MainAndSecondaryRocksAreCorrectedAroundTheLastSemicolon)
{
    const struct {
        QString Text;
        QString Result;
        QStringList Messages;
    } cases[] = {
        {"U,fs;S,g", "U,fs;s,g", {"Der Schlüssel 'S' wurde zum Nebengestein 's' deklariert."}},
        {"s,g;S,G,u", "S,G;s,g,u",
         {"Der Schlüssel 's' wurde zum Hauptgestein 'S' deklariert.",
          "Der Schlüssel 'g' wurde zum Hauptgestein 'G' deklariert.",
          "Der Schlüssel 'S' wurde zum Nebengestein 's' deklariert.",
          "Der Schlüssel 'G' wurde zum Nebengestein 'g' deklariert."}},
        // Without ";" at most the first code changes.
        {"s,g", "S,g", {"Der Schlüssel 's' wurde zum Hauptgestein 'S' deklariert."}},
        {"U,s", "U,s", {}},
        // Letter case decides; a code after the semicolon that is no main rock ends the check.
        {"U;u,S", "U;u,S", {}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TLayerDescriptionSplitter splitter;
        splitter.Uppers().AddStrings(QStringList{"S", "G", "U"});
        splitter.Lowers().AddStrings(QStringList{"s", "g", "u"});
        splitter.SetText(c.Text);
        TStringList messages;
        EXPECT_EQ(splitter.CheckMainRock(messages), !c.Messages.isEmpty());
        EXPECT_EQ(splitter.GetText(), c.Result);
        EXPECT_EQ(TextsOf(messages), c.Messages);
    }
    // Without pair lists nothing changes.
    TLayerDescriptionSplitter empty;
    empty.SetText(QStringLiteral("s;S"));
    TStringList messages;
    EXPECT_FALSE(empty.CheckMainRock(messages));
    EXPECT_EQ(empty.GetText(), QStringLiteral("s;S"));
}

TEST_F(SplitterTest, ShortFormsOfTransitionsAndEntriesAreExpanded)
{
    const struct {
        QString Text;
        QString Result;
    } cases[] = {
        {"U2-3", "U2-U3"},
        {"fS1-5", "fS1-fS5"},
        {"3-4", "3-4"},             // no code before the first
        {"U2,3", "U2,3"},           // only after a transition
        {"Z:l:xy", "du(xy)"},
        {"Z:l:-xy", "duh(xy)"},
        {"Z:l:ab-cd", "du(ab-cd)"},
        {"Z:FL:ab", "Z:FL(ab)"},
        {"Z:FL:ab-cd", "Z:FL(ab-cd)"},
        {"Z:Fl:ab", "Z:Fl(ab)"},
        {"G:xy-ab", "G:xy-G:ab"},
        {"G:xy-F:ab", "G:xy-F:ab"}, // the next code has a prefix of its own
        {"G:xy,ab", "G:xy,ab"},
        {"S,G", "S,G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TLayerDescriptionSplitter splitter;
        splitter.SetText(c.Text);
        TStringList messages;
        EXPECT_EQ(splitter.CheckUebergang(messages), c.Result != c.Text);
        EXPECT_EQ(splitter.GetText(), c.Result);
        EXPECT_EQ(messages.Count(), 0);
    }
}

TEST_F(SplitterTest, ThePreviousCodeOfAnEnumerationSkipsVoe)
{
    const struct {
        QString Text;
        QString Code;
        QString Previous;
    } cases[] = {
        {"a,voe,b", "b", "a"}, {"a-b", "b", ""}, {"a,b", "a", ""}, {"a,b", "c", ""},
        {"voe,b", "b", ""},    {"a,b,b", "b", "a"}, {"a;b", "b", ""}, {"x-a,voe,b", "b", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.Text + u' ' + c.Code).toStdString());
        TLayerDescriptionSplitter splitter;
        splitter.SetText(c.Text);
        EXPECT_EQ(splitter.FindPreviousInAufz(c.Code), c.Previous);
    }
}

TEST_F(SplitterTest, CodesAreChangedAndDeletedWithTheirDelimiters)
{
    TLayerDescriptionSplitter splitter;
    splitter.SetText(QStringLiteral("a,b,a"));
    splitter.ChangeCode(QStringLiteral("a"), QStringLiteral("x"));
    EXPECT_EQ(splitter.GetText(), QStringLiteral("x,b,x"));

    const struct {
        QString Text;
        QString First;
        QString Second;
        QString Result;
    } cases[] = {
        {"a,b,c", "b", "ldsDelOnlyOne", "a,c"},
        {"a,b,c", "c", "ldsDelOnlyOne", "a,b"},
        {"a,b,c", "a", "ldsDelOnlyOne", "b,c"},
        {"a,b,c,d", "b", "d", "a,d"},
        {"a,b,c,d", "b", "none", "a"},
        {"a(b),c", "b", "ldsDelOnlyOne", "a,c"},
        {"a,(b),c", "b", "ldsDelOnlyOne", "a,c"},
        {"a(b,c)", "b", "ldsDelOnlyOne", "a(c)"},
        {"a(b,c)", "c", "ldsDelOnlyOne", "a(b)"},
        {"a,b", "z", "ldsDelOnlyOne", "a,b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.Text + u' ' + c.First + u' ' + c.Second).toStdString());
        splitter.SetText(c.Text);
        splitter.DeleteRange(c.First, c.Second);
        EXPECT_EQ(splitter.GetText(), c.Result);
        EXPECT_EQ(splitter.GetText().count(u'('), splitter.GetText().count(u')'));
    }
}

TEST(LayerStatisticTest, StartsAtZeroAndReportsAMainLayerError)
{
    TLayerStatistic statistic;
    EXPECT_FALSE(statistic.HasHauptError());
    EXPECT_EQ(statistic.m_LayerCnt + statistic.m_SubLayerCnt + statistic.m_succLayerCnt + statistic.m_ErrLayerCnt
                  + statistic.m_succSubLayerCnt + statistic.m_ErrSubLayerCnt + statistic.m_PethHCount,
              0);
    EXPECT_TRUE(statistic.m_MainRock.isEmpty());
    statistic.m_HSErrCode = 1857;
    EXPECT_TRUE(statistic.HasHauptError());
    // The petrography codes compare with case.
    statistic.m_PetCodes.Add(QStringLiteral("S"));
    EXPECT_LT(statistic.m_PetCodes.IndexOf(QStringLiteral("s")), 0);
}

} // namespace
} // namespace SV_LayerDescriptionSplitter_test
