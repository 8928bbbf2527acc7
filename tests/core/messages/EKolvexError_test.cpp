/*
 * Checks how errors are built from an id and text, gain further lines while they are passed on,
 * and come back as plain text. The fixture registers three fallback texts before each test and
 * clears them afterwards, so expected strings depend only on what is registered here. An error
 * keeps its lines oldest first; the id and Message() stay those of the first cause, while wrapping
 * appends lines. The readers and the error log turn that list into text, in an order that the
 * tests pin down.
 */
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class EKolvexErrorTest : public ::testing::Test {
protected:
    // 1686 and 3208 hold a %s, so they show whether arguments were filled in; 1626 has none and
    // must come out unchanged.
    void SetUp() override
    {
        RegisterFallbackMessageText(1626, QStringLiteral("The file does not exist."));
        RegisterFallbackMessageText(1686, QStringLiteral("Unable to open file %s."));
        RegisterFallbackMessageText(3208, QStringLiteral("Class %s not found."));
    }
    void TearDown() override
    {
        // Both the texts and the error log are global state, so they are dropped here; otherwise a
        // log opened by one test would still collect lines in the next.
        ClearFallbackMessageTexts();
        FreeErrorGlobals();
    }
};

TEST_F(EKolvexErrorTest, ConstructorsSetIdTextFirstLineAndHelpId)
{
    struct Case {
        const char* name;
        EKolvexError error;
        quint16 id;
        QString text;
        qint32 help;
    };
    // A constructor called without a help id must report -1, and one called without a message id
    // reports 0. CreateStrFmt shows plain formatting: "%d from %d" with 3 and 7 gives "3 from 7".
    const Case cases[] = {
        {"Create", EKolvexError::Create(7, QStringLiteral("x"), 12), 7, QStringLiteral("x"), 12},
        {"CreateStr empty", EKolvexError::CreateStr(QString()), 0, QString(), -1},
        {"CreateStrFmt", EKolvexError::CreateStrFmt(5, QStringLiteral("%d from %d"), {3, 7}), 5, QStringLiteral("3 from 7"), -1},
        {"CreateRes", EKolvexError::CreateRes(1626), 1626, QStringLiteral("The file does not exist."), -1},
        {"CreateRes help", EKolvexError::CreateRes(1626, 44), 1626, QStringLiteral("The file does not exist."), 44},
        {"CreateResFmt", EKolvexError::CreateResFmt(3208, {QStringLiteral("TKClass_Table")}), 3208,
         QStringLiteral("Class TKClass_Table not found."), -1},
        {"CreateResFmt help", EKolvexError::CreateResFmt(3208, 9, {QStringLiteral("A")}), 3208,
         QStringLiteral("Class A not found."), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.error.KDError(), c.id);
        EXPECT_EQ(c.error.Message(), c.text);
        EXPECT_EQ(c.error.ErrorHelpClassID(), c.help);
        // Even the empty text of CreateStr counts as one line, so first() is valid for every row.
        // The assertion is fatal because first() must not run on an empty list.
        ASSERT_EQ(c.error.Errors().size(), 1);
        EXPECT_EQ(c.error.Errors().first(), c.text);
        EXPECT_EQ(QString::fromUtf8(c.error.what()), c.text);
    }
}

TEST_F(EKolvexErrorTest, CopiesKeepLinesButNotHelpIdAndStayIndependent)
{
    EKolvexError original = EKolvexError::CreateRes(1626, 17);
    // The copy takes over id 1626 but not help id 17, which falls back to -1. A line added to the
    // original afterwards must not show up in the copy.
    const EKolvexError copy = EKolvexError::CreateE(original);
    EXPECT_EQ(copy.KDError(), 1626);
    EXPECT_EQ(copy.ErrorHelpClassID(), -1);
    original.AddErrorLine(QStringLiteral("later"));
    EXPECT_EQ(copy.Errors().size(), 1);

    const EKolvexError res = EKolvexError::CreateEResFmt(copy, 1686, {QStringLiteral("a.kgf")});
    EXPECT_EQ(res.Errors(), QStringList({QStringLiteral("The file does not exist."), QStringLiteral("Unable to open file a.kgf.")}));
    // Without arguments the pattern is appended as it stands, so %s stays visible instead of
    // raising an error.
    const EKolvexError plain = EKolvexError::CreateERes(copy, 1686);
    EXPECT_EQ(plain.Errors().last(), QStringLiteral("Unable to open file %s."));

    // A list error has lines but neither id nor message: Message() is empty although Errors()
    // holds two entries.
    const EKolvexError list = EKolvexError::CreateList({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(list.KDError(), 0);
    EXPECT_TRUE(list.Message().isEmpty());
    EXPECT_EQ(list.Errors(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(EKolvexErrorTest, WrappingChainKeepsCauseAndAddsLines)
{
    try {
        try {
            throw EKolvexError::CreateRes(1626);
        } catch (const std::exception& e) {
            // The cause arrives as a plain std::exception reference, yet id 1626 and its line
            // survive, so the function has to recognise the EKolvexError behind it.
            ReraiseWithMessage(e, 2, 1686, {QStringLiteral("x.klo")});
        }
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1626);
        EXPECT_EQ(e.Message(), QStringLiteral("The file does not exist."));
        EXPECT_EQ(e.Errors(), QStringList({QStringLiteral("The file does not exist."), QStringLiteral("Unable to open file x.klo.")}));
        // With true the newest line comes first, and every line, the last included, ends in CR LF.
        EXPECT_EQ(GetErrorText(e, true), QStringLiteral("Unable to open file x.klo.\r\nThe file does not exist.\r\n"));
        return;
    }
    // Reached only if nothing was thrown, since the handler above returns.
    FAIL() << "no error raised";
}

TEST_F(EKolvexErrorTest, ForeignExceptionBecomesId2000WithFullStop)
{
    try {
        ReraiseWithText(std::runtime_error("Access denied"), QStringLiteral("while saving"), 33);
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 2000);
        EXPECT_EQ(e.Errors(), QStringList({QStringLiteral("Access denied."), QStringLiteral("while saving")}));
        EXPECT_EQ(e.ErrorHelpClassID(), 33);
    }
    try {
        // Message id 0 adds no line, so the text "ignored" is dropped and only the converted cause
        // "x." remains.
        ReraiseWrapped(std::runtime_error("x"), 0, QStringLiteral("ignored"));
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Errors(), QStringList({QStringLiteral("x.")}));
        EXPECT_EQ(e.ErrorHelpClassID(), -1);
    }
    try {
        ReraiseWithMessageHelp(EKolvexError::CreateStr(QStringLiteral("inner")), 1626, 5);
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Errors(), QStringList({QStringLiteral("inner"), QStringLiteral("The file does not exist.")}));
        EXPECT_EQ(e.ErrorHelpClassID(), 5);
    }
}

TEST_F(EKolvexErrorTest, LineReadersAndOneLineText)
{
    const EKolvexError e = EKolvexError::CreateList({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(GetErrorTextOneLine(e), QStringLiteral("B A "));
    EXPECT_EQ(GetErrorText(e, false), QStringLiteral("A\r\nB\r\n"));
    // Lines are appended to whatever the list already holds. A foreign exception keeps its text as
    // it is here, without the full stop that rethrowing adds.
    QStringList lines{QStringLiteral("kept")};
    GetErrorLines(std::runtime_error("foreign"), lines);
    EXPECT_EQ(lines, QStringList({QStringLiteral("kept"), QStringLiteral("foreign")}));
}

TEST_F(EKolvexErrorTest, HasADOErrorMatchesOnlyLeadingNumberWithColon)
{
    // Only the third line starts with its number directly followed by a colon. In the first, 3022
    // comes after a word, and in the second the colon is absent, so 3022 is not found.
    const EKolvexError e = EKolvexError::CreateList(
        {QStringLiteral("error 3022: later"), QStringLiteral("3022 without colon"), QStringLiteral("3023: other")});
    EXPECT_FALSE(e.HasADOError(QStringLiteral("3022")));
    EXPECT_TRUE(e.HasADOError(QStringLiteral("3023")));
    EXPECT_TRUE(EKolvexError::CreateStr(QStringLiteral("3022: duplicate")).HasADOError(QStringLiteral("3022")));
}

TEST_F(EKolvexErrorTest, ErrorLogCollectsOnlyWhileActive)
{
    const EKolvexError e = EKolvexError::CreateList({QStringLiteral("A"), QStringLiteral("B")});
    // Logged before InitErrorLog, so this call leaves nothing behind and does not start the log
    // either.
    LogErrorLines(e);
    EXPECT_FALSE(ErrorLogActive());
    InitErrorLog();
    LogErrorLines(e);
    // The log takes the lines newest first and closes each error with an empty entry: A, B becomes
    // B, A, "".
    EXPECT_EQ(ErrorLogLines(), QStringList({QStringLiteral("B"), QStringLiteral("A"), QString()}));
    InitErrorLog();
    EXPECT_TRUE(ErrorLogLines().isEmpty());
    FreeErrorGlobals();
    EXPECT_FALSE(ErrorLogActive());
}

TEST_F(EKolvexErrorTest, InterimFormatterRefusesMissingArguments)
{
    // Three placeholders with one argument must throw rather than leave gaps. %% uses up no
    // argument and yields a single percent sign.
    EXPECT_THROW(FormatMessagePattern(QStringLiteral("%s%s%d"), {QStringLiteral("a")}), EKolvexError);
    EXPECT_EQ(FormatMessagePattern(QStringLiteral("100%% of %s"), {QStringLiteral("x")}), QStringLiteral("100% of x"));
}

} // namespace
