/*
 * Pins how bytes of the code pages 1252, 1251, 850 and 437 become Unicode text and go back. The
 * system code page is state shared by the whole program, so the last test puts it back to 1252
 * before it ends.
 */
#include "core/util/CodePages.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePages, UndefinedBytesOf1252DecodeAsWindowsDoes)
{
    // Windows has no character for these five bytes of 1252 and maps them to the control codes of
    // the same number, which lets them survive a round trip.
    const QByteArray bytes("\x81\x8D\x8F\x90\x9D", 5);
    EXPECT_EQ(DecodeCodePage(bytes, 1252), QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(EncodeCodePage(DecodeCodePage(bytes, 1252), 1252), bytes);
}

TEST(CodePages, RoundTripsOfEveryByte)
{
    for (int cp : {1252, 1251, 850, 437}) {
        SCOPED_TRACE(cp);
        QByteArray all;
        // Zero is left out; the other 255 bytes must each give one UTF-16 unit and map back to
        // themselves.
        for (int b = 1; b < 256; ++b)
            all.append(static_cast<char>(b));
        const QString text = DecodeCodePage(all, cp);
        ASSERT_EQ(text.size(), all.size());
        EXPECT_EQ(EncodeCodePage(text, cp), all);
    }
}

TEST(CodePages, KnownCharacters)
{
    EXPECT_EQ(DecodeCodePage(QByteArray("\x80\xC4\xDF", 3), 1252), QString::fromUtf16(u"\u20AC\u00C4\u00DF"));
    EXPECT_EQ(DecodeCodePage(QByteArray("\xC0\xFF\xA8", 3), 1251), QString::fromUtf16(u"\u0410\u044F\u0401"));
    EXPECT_EQ(DecodeCodePage(QByteArray("\x84\x94\x81", 3), 850), QString::fromUtf16(u"\u00E4\u00F6\u00FC"));
}

TEST(CodePages, MissingCharactersEncodeAsQuestionMark)
{
    EXPECT_EQ(EncodeCodePage(QString::fromUtf16(u"a\u0410b"), 1252), QByteArray("a?b"));
    EXPECT_EQ(EncodeCodePage(QString::fromUtf16(u"\u00C4"), 1251), QByteArray("?"));
    EXPECT_EQ(EncodeCodePage(QString::fromUtf16(u"x\u4E00"), 850), QByteArray("x?"));
}

TEST(CodePages, SystemCodePageIsSettable)
{
    EXPECT_EQ(SystemCodePage(), 1252);
    SetSystemCodePage(1251);
    EXPECT_EQ(DecodeSystemCodePage(QByteArray("\xC0", 1)), QString::fromUtf16(u"\u0410"));
    // 0 selects the default page, 1252.
    SetSystemCodePage(0);
    EXPECT_EQ(SystemCodePage(), 1252);
    EXPECT_EQ(EncodeSystemCodePage(QString::fromUtf16(u"\u00FC")), QByteArray("\xFC", 1));
}

} // namespace
