/*
 * Checks a chart text object: its initial font and flags, its help topics, its place in the tree
 * view, and the conversion of name and text from 8-bit streams. The conversion depends on two
 * things at once, the current stream text mode and the character set of the text's own font, so
 * the test varies both and looks at a copy as well as at the source.
 */
#include "graphics/charts/TK_UserText.h"

#include "core/model/TK_Property.h"
#include "core/model/TK_Stream.h"
#include "graphics/primitives/TK_Font.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

namespace TK_UserText_test {
namespace {

using UserTextTest = GraphicsChartsFixture;

TEST_F(UserTextTest, NewTextHasItsFontAndHelpTopics)
{
    const TKOwned<TKClass_UserText> text = TK_Kolvex::CreateRoot<TKClass_UserText>();
    TKClass_Font* font = text->Font();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Ident, TKClass_UserText::ObjFont);
    EXPECT_EQ(font->SortID, 1);
    EXPECT_FALSE(text->AbsoluteCoords());
    EXPECT_FALSE(text->ClipText());
    EXPECT_EQ(text->GetHelpClassID(nullptr), 1682);
    EXPECT_EQ(text->GetHelpClassID(text.get()), 1682);
    EXPECT_EQ(text->GetHelpClassID(font), 4143);

    // The expected shape writes the node's own name first and its children in brackets, here the
    // font as the single child.
    text->SetName(QStringLiteral("Kopf"));
    RecordingTreeViewHandler handler;
    text->SetTreeViewUI_Handler(&handler);
    text->TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), QStringLiteral("Kopf(") + font->UserClassName() + u')');
    // The handler is declared after the text and so is destroyed first; the connection is cleared
    // while both still exist, or the text would keep a dangling pointer.
    text->TreeViewUI_ClearConnection();
}

// Name and text hold 8-bit values of an old stream: they are read again as Cyrillic only while
// such a stream is read and the font is Cyrillic; a copy made meanwhile is converted as well.
TEST_F(UserTextTest, CyrillicNameAndTextOfEightBitStreams)
{
    const QByteArray bytes("\xC3\xEB\xE8\xED\xE0");   // "Глина" in code page 1251
    // Only mode 0 with character set 204 converts. The second row changes just the character set
    // and the third just the mode, so each condition is shown to be necessary by itself.
    const struct {
        quint8 Mode;
        quint8 CharSet;
        bool Cyrillic;
    } cases[] = {{0, 204, true}, {0, 0, false}, {3, 204, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Mode) << " " << int(c.CharSet));
        TKOwned<TKClass_UserText> text = TK_Kolvex::CreateRoot<TKClass_UserText>();
        for (const quint8 ident : {TKClass_UserText::PropName, TKClass_UserText::PropText}) {
            text->SetPVString(ident, QString::fromLatin1(bytes));
            // The property string holds the five bytes as five Latin-1 characters; the raw bytes
            // are put beside it directly, because setting the string goes through a different
            // call.
            text->GetObjectAs<TK_PropertyString>(ident)->FAnsiValue = bytes;
        }
        text->Font()->SetFontCharSet(c.CharSet);
        const QString expected = c.Cyrillic ? QStringLiteral("Глина") : QString::fromLatin1(bytes);
        TStreamTextModeGuard mode(c.Mode);
        // The copy is taken while the source is still unconverted. Calling AfterInitProperties on
        // the source first would hand the copy finished Cyrillic text and prove nothing about
        // copying.
        const TKOwned<TK_Kolvex> copy = text->CreateCopy();
        const auto* copied = ObjectAs<TKClass_UserText>(copy.get());
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->Name(), expected);
        EXPECT_EQ(copied->Text(), expected);
        text->AfterInitProperties();
        EXPECT_EQ(text->Name(), expected);
        EXPECT_EQ(text->Text(), expected);
    }
}

} // namespace
} // namespace TK_UserText_test
