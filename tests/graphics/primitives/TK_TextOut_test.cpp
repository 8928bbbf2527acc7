/*
 * Checks a text output with its text parameters, font and frame: defaults, streaming, translation
 * options, plain and RTF text, clipboard and conversion from an older record. A fixture supplies a
 * text output without an owner, and a helper builds one inside a chosen owner, because frame
 * class, caption and paste behaviour depend on that owner. The clipboard tests run on an in-memory
 * backend installed for the length of a test. Stream text mode is ambient state set through
 * guards, so a guard has to be alive while the reading or initialising call runs.
 */
#include "graphics/primitives/TK_TextOut.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"
#include "core/model/TK_Stream.h"
#include "core/model/TK_StreamClipboard.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/KolvexRTF.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/primitives/Text_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <memory>

namespace TK_TextOut_test {
namespace {

class TextOutTest : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        TextOut = TK_Kolvex::CreateRoot<TKClass_TextOut>();
    }
    void TearDown() override
    {
        // The text output is released while the base fixture is still set up.
        TextOut.reset();
        TextFixture::TearDown();
    }

    // A text output inside a new owner of the class id (none: a plain model object).
    static TKClass_TextOut* TextOutIn(TKOwned<TK_Kolvex>& root, quint16 ownerID)
    {
        // The caller's root owns the whole tree. The returned pointer is only borrowed and dangles
        // once root is reset or leaves scope.
        root = TK_Kolvex::CreateRoot(ownerID ? TextOwnerStandIn(ownerID) : TK_KolvexClass::Of<TK_Kolvex>());
        if (auto* element = dynamic_cast<TKStandIn_TextElement*>(root.get()))
            return element->TextOut();
        return static_cast<TKClass_TextOut*>(root->AddClassToCollection(ClassOf<TKClass_TextOut>()));
    }

    TKOwned<TKClass_TextOut> TextOut;
};

TEST_F(TextOutTest, DefaultsAndSubObjects)
{
    TKClass_TextParams* params = TextOut->TextParams();
    ASSERT_NE(params, nullptr);
    ASSERT_NE(TextOut->Font(), nullptr);
    ASSERT_NE(TextOut->TextFrame(), nullptr);
    // The idents 1, 2 and 3 tell the three sub-objects apart within the text output.
    EXPECT_EQ(params->Ident, 1);
    EXPECT_EQ(TextOut->Font()->Ident, 2);
    EXPECT_EQ(TextOut->TextFrame()->Ident, 3);
    EXPECT_EQ(params->Text(), QStringLiteral("Text"));
    EXPECT_EQ(params->WordBreakBy(), 500);
    EXPECT_EQ(params->Translation(), 0);
    EXPECT_FALSE(params->WordBreak() || params->AsRTF() || params->IgnoreDBBackSlash() || params->ReplaceDBBackSlash()
                 || params->AllowQuickConfig() || params->IgnoreUnknownFields());
    // Without an owner, RTFText and Text give the same string, and setting the first changes the
    // second even though AsRTF is off.
    EXPECT_EQ(params->RTFText(), params->Text());
    params->SetRTFText(QStringLiteral("{\\rtf1 x}"));
    EXPECT_EQ(params->Text(), QStringLiteral("{\\rtf1 x}")) << "the root's RTF text is the text";

    TKClass_TextFrame* frame = TextOut->TextFrame();
    EXPECT_EQ(frame->TextLine()->Style(), 0);
    EXPECT_EQ(frame->TextBorder()->Style(), 0);
    // The order is left, top, right, bottom. Four different values make a swapped pair visible,
    // and the property checks below tie left and bottom to their numbers.
    frame->SetMargins(1, 2, 3, 4);
    EXPECT_EQ(frame->LeftMargin(), 1);
    EXPECT_EQ(frame->TopMargin(), 2);
    EXPECT_EQ(frame->RightMargin(), 3);
    EXPECT_EQ(frame->BottomMargin(), 4);
    EXPECT_EQ(frame->GetPVWord16(5), 1) << "left is property 5";
    EXPECT_EQ(frame->GetPVWord16(4), 4) << "bottom is property 4";

    const struct {
        const TK_Kolvex* Object;
        const char* Name;
        qint32 Image;
        quint16 Change;
    } presentation[] = {{TextOut.get(), "Properties", 33, 203},
                        {params, "Text", 34, 202},
                        {frame, "Outline", 31, 201}};
    for (const auto& p : presentation) {
        EXPECT_EQ(p.Object->UserClassName(), QString::fromLatin1(p.Name));
        EXPECT_EQ(p.Object->ClassImageIndex(), p.Image) << p.Name;
        EXPECT_EQ(p.Object->ClassChangeMsg(), p.Change) << p.Name;
    }
    const struct {
        quint16 ID;
        const char* Name;
    } ids[] = {{165, "TKClass_TextParams"}, {727, "TKClass_TextFrame"}, {191, "TKClass_TextOut"}};
    // Looks the classes up by number, so a changed class id or a missing registration shows up
    // here.
    for (const auto& id : ids)
        EXPECT_EQ(GetKolvexClass(id.ID).Descriptor()->ClassName(), QString::fromLatin1(id.Name));
}

// A text output survives a class stream with every sub-object and value.
TEST_F(TextOutTest, StoredAndReadAgain)
{
    // The text, translation, RTF flag and border style differ from the defaults checked above, so
    // a value lost on the way cannot pass by matching a fresh object.
    TextOut->TextParams()->SetText(QStringLiteral("Bohrung [Name]"));
    TextOut->TextParams()->SetAsRTF(true);
    TextOut->TextParams()->SetTranslation(7);
    TextOut->Font()->SetFontName(QStringLiteral("Courier New"));
    TextOut->Font()->SetTextAlign(10);
    TextOut->TextFrame()->SetMargins(5, 6, 7, 8);
    TextOut->TextFrame()->TextBorder()->SetStyle(1);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    TextOut->SaveKolvexClassToStream(&out);
    const auto read = TK_Kolvex::CreateRoot<TKClass_TextOut>();
    QBuffer in;
    // The data must be set before the buffer is opened, since QBuffer ignores setData while it is
    // open.
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    read->LoadKolvexClassFromStream(&in);
    const TKClass_TextOut* copy = read.get();
    // The comparison covers the object as a whole. The single checks after it also catch a value
    // the comparison might not look at.
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(TextOut.get()));
    EXPECT_EQ(copy->TextParams()->Text(), QStringLiteral("Bohrung [Name]"));
    EXPECT_TRUE(copy->TextParams()->AsRTF());
    EXPECT_EQ(copy->TextParams()->Translation(), 7);
    EXPECT_EQ(copy->Font()->FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(copy->Font()->TextAlign(), 10);
    EXPECT_EQ(copy->TextFrame()->TopMargin(), 6);
    EXPECT_EQ(copy->TextFrame()->BottomMargin(), 8);
    EXPECT_EQ(copy->TextFrame()->TextBorder()->Style(), 1);
    // The line style was left alone while the border style became 1, so a mix-up of the two pens
    // would show here.
    EXPECT_EQ(copy->TextFrame()->TextLine()->Style(), 0);
}

TEST_F(TextOutTest, TranslationParameters)
{
    TKClass_TextParams* params = TextOut->TextParams();
    // A translation of 0 means that the caller's default of 3 is used; another value, such as 9,
    // wins over it. Each flag adds one option to to_UseChar13, which is present in all rows, and
    // the last row shows that the flags combine.
    const struct {
        quint8 Translation;
        bool IgnoreDB, ReplaceDB, IgnoreUnknown;
        quint8 ResultTRC;
        TSVO_TransOpts Options;
    } cases[] = {
        {0, false, false, false, 3, to_UseChar13},
        {9, false, false, false, 9, to_UseChar13},
        {0, true, false, false, 3, to_UseChar13 | to_DBFieldChar182},
        {0, false, true, false, 3, to_UseChar13 | to_DBFieldCharSpace},
        {0, false, false, true, 3, to_UseChar13 | to_IgnoreUnknownFields},
        {4, true, true, true, 4, to_UseChar13 | to_DBFieldChar182 | to_DBFieldCharSpace | to_IgnoreUnknownFields},
    };
    for (const auto& c : cases) {
        // One parameter object serves all rows, so each pass sets all four values and leaves
        // nothing over from the row before.
        params->SetTranslation(c.Translation);
        params->SetIgnoreDBBackSlash(c.IgnoreDB);
        params->SetReplaceDBBackSlash(c.ReplaceDB);
        params->SetIgnoreUnknownFields(c.IgnoreUnknown);
        quint8 trc = 0;
        // The first row expects to_UseChar13 alone, which fails if the two options preset here
        // survive the call.
        TSVO_TransOpts options = to_DBFieldChar182 | to_IgnoreUnknownFields;   // replaced, not added to
        params->PrepareTranslationParams(3, trc, options);
        EXPECT_EQ(trc, c.ResultTRC);
        EXPECT_EQ(options, c.Options) << int(c.Translation) << c.IgnoreDB << c.ReplaceDB << c.IgnoreUnknown;
    }
}

TEST_F(TextOutTest, PlainTextOfPlainAndRichTexts)
{
    TKClass_TextParams* params = TextOut->TextParams();
    // AsRTF is still off, so braces and control words count as ordinary characters.
    params->SetText(QStringLiteral("Ton\r\n{\\b Kies}"));
    EXPECT_EQ(params->PlainText(), QStringLiteral("Ton\r\n{\\b Kies}")) << "a plain text as it is";
    // The flag decides, not the content: a string that begins like RTF is stored unchanged while
    // AsRTF is off.
    params->SetPlainText(QStringLiteral("{\\rtf1 not read}"));
    EXPECT_EQ(params->Text(), QStringLiteral("{\\rtf1 not read}"));

    params->SetAsRTF(true);
    // Each \par becomes a CR LF pair. The font table and the bold group leave no trace, and the
    // blank after a control word is its delimiter, not text.
    params->SetText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Ton\\par {\\b Kies}\\par Sand}"));
    EXPECT_EQ(params->PlainText(), QStringLiteral("Ton\r\nKies\r\nSand")) << "line breaks kept";
    // With AsRTF on, the setter wraps the plain string in an RTF document, and reading it as plain
    // text gives the same string back.
    params->SetPlainText(QStringLiteral("Schluff"));
    EXPECT_TRUE(params->Text().startsWith(QStringLiteral("{\\rtf1"))) << params->Text().toStdString();
    EXPECT_EQ(params->PlainText(), QStringLiteral("Schluff"));
    EXPECT_EQ(RTFToPlainText(params->Text(), false), QStringLiteral("Schluff"));
}

TEST_F(TextOutTest, TextParametersByTheirOwners)
{
    const TK_KolvexClass own = ClassOf<TKClass_TextParams>();
    // Owner 0 stands for a plain model object. There and in a log text the parameters are edited
    // with their own class as the frame; the other owners choose a special frame. Only the macro
    // text also changes caption and image.
    const struct {
        const char* Name;
        quint16 Owner;
        TK_KolvexClass Frame;
        const char* Caption;
        qint32 Image;
    } cases[] = {
        {"free", 0, own, "Text", 34},
        {"site-plan scene", SitePlanSceneClassID, ClassOf<TKFrame_VarTextMacro>(), "Text", 34},
        {"macro text", DrawVarTextClassID, ClassOf<TKFrame_RTFVarTextMacro>(), "Text macro", 50},
        {"section scene", SectionSceneClassID, ClassOf<TKFrame_RTFVarTextMacro>(), "Text", 34},
        {"plain text", DrawTextClassID, ClassOf<TKFrame_RTFSimpleText>(), "Text", 34},
        {"log text", LogTextClassID, own, "Text", 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Declared inside the loop, so each owner tree lives until the end of its pass and params
        // stays valid for the checks.
        TKOwned<TK_Kolvex> root;
        TKClass_TextParams* params = TextOutIn(root, c.Owner)->TextParams();
        EXPECT_EQ(params->GetFrameClass(nullptr), c.Frame);
        EXPECT_EQ(params->UserClassName(), QString::fromLatin1(c.Caption));
        EXPECT_EQ(params->ClassImageIndex(), c.Image);
    }
    // The frame information comes from the graphic element, else from the site plan.
    TKOwned<TK_Kolvex> plan = TK_Kolvex::CreateRoot(TextOwnerStandIn(SitePlanClassID));
    TK_Kolvex* element = plan->AddClassToCollection(TextOwnerStandIn(GraphicElementarClassID));
    auto* inElement = static_cast<TKClass_TextOut*>(element->AddClassToCollection(ClassOf<TKClass_TextOut>()));
    auto* inPlan = static_cast<TKClass_TextOut*>(plan->AddClassToCollection(ClassOf<TKClass_TextOut>()));
    // Both the element and the plan are above this text output, and the nearer graphic element is
    // chosen. The text output directly in the plan has no such element and gets the plan.
    EXPECT_EQ(inElement->TextParams()->GetFrameInfoHandler(), element);
    EXPECT_EQ(inPlan->TextParams()->GetFrameInfoHandler(), plan.get());
}

class TextOutClipboardTest : public TextOutTest {
protected:
    void SetUp() override
    {
        TextOutTest::SetUp();
        RegisterModelClipboardFormats();
        // The backend scope is given a pointer to the Clipboard member and does not own it.
        Scope = std::make_unique<TKClipboardBackendScope>(&Clipboard);
    }
    void TearDown() override
    {
        // The scope ends before the base fixture is torn down, so the in-memory clipboard is in
        // place only during the test itself.
        Scope.reset();
        TextOutTest::TearDown();
    }
    // Declared before Scope, and so destroyed after it: the scope's pointer stays valid for its
    // whole life.
    TKMemoryClipboard Clipboard;
    std::unique_ptr<TKClipboardBackendScope> Scope;
};

TEST_F(TextOutClipboardTest, OperationsAreThoseOfTheTextElement)
{
    TKOwned<TK_Kolvex> sourceRoot;
    TKClass_TextOut* source = TextOutIn(sourceRoot, DrawTextClassID);
    // The name belongs to the element, not to its text output. Finding it in the target later
    // proves that the whole element was pasted.
    static_cast<TKStandIn_TextElement*>(sourceRoot.get())->SetName(QStringLiteral("Legend"));
    source->TextParams()->SetText(QStringLiteral("Sand"));
    // Copying is called on the text output but acts on the element that owns it, so the clipboard
    // then holds the element's class.
    source->CopyToClipboard();
    EXPECT_EQ(ClipboardHasModelClass(), sourceRoot->ClassType()) << "the element is copied";

    TKOwned<TK_Kolvex> targetRoot;
    TKClass_TextOut* target = TextOutIn(targetRoot, DrawTextClassID);
    EXPECT_EQ(target->GetClipboardClass(), targetRoot.get());
    TTK_ClipboardInfo info;
    target->GetClipboardInfo(ClipboardHasModelClass(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(tclpo_PasteClass));
    // Starts from an empty info, otherwise the paste option found by the previous call could still
    // be in the set.
    info = TTK_ClipboardInfo();
    target->GetClipboardInfo(ClassOf<TKClass_TextOut>(), info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(tclpo_PasteClass)) << "only the element's own class";

    // The pasted object is a separate one owned by the test. It is passed on as a plain pointer
    // and used for several attempts, so pasting must not take it over.
    TKOwned<TK_Kolvex> pasted = PasteModelClassFromClipboard();
    ASSERT_NE(pasted, nullptr);
    // Every other option, and an object of another class, change nothing.
    target->ExecutePasteFromClipboard(pasted.get(), tclpo_AddItems);
    EXPECT_EQ(target->TextParams()->Text(), QStringLiteral("Text"));
    // The option is right this time, but the object is a bare text output and not a text element,
    // so the target keeps its default text.
    target->ExecutePasteFromClipboard(TextOut.get(), tclpo_PasteClass);
    EXPECT_EQ(target->TextParams()->Text(), QStringLiteral("Text"));
    target->ExecutePasteFromClipboard(pasted.get(), tclpo_PasteClass);
    EXPECT_EQ(static_cast<TKStandIn_TextElement*>(targetRoot.get())->Name(), QStringLiteral("Legend"));
    // The text output is fetched again through the element instead of using target, so the check
    // does not depend on the paste keeping the old sub-object.
    EXPECT_EQ(static_cast<TKStandIn_TextElement*>(targetRoot.get())->TextOut()->TextParams()->Text(),
              QStringLiteral("Sand"));

    // A macro text offers its own class only.
    TKOwned<TK_Kolvex> macroRoot;
    TKClass_TextOut* macro = TextOutIn(macroRoot, DrawVarTextClassID);
    EXPECT_EQ(macro->GetClipboardClass(), macroRoot.get());
    info = TTK_ClipboardInfo();
    macro->GetClipboardInfo(ClipboardHasModelClass(), info);
    // The clipboard still holds the plain text element, whose class differs from the macro
    // element's, so no paste is offered and the attempt below leaves the default text.
    EXPECT_FALSE(info.ClipboardInfo.Contains(tclpo_PasteClass));
    macro->ExecutePasteFromClipboard(pasted.get(), tclpo_PasteClass);
    EXPECT_EQ(macro->TextParams()->Text(), QStringLiteral("Text"));

    // Outside a text element nothing is pasted.
    EXPECT_EQ(TextOut->GetClipboardClass(), nullptr);
    info = TTK_ClipboardInfo();
    TextOut->GetClipboardInfo(ClassOf<TKClass_TextOut>(), info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(tclpo_PasteClass));
}

TEST_F(TextOutTest, PreviousVersionTextRecord)
{
    TOldBytes bytes;
    TOldGraphicWriter writer(bytes, 15);
    writer.TextParam(QStringLiteral("Bohrung"));
    TKLBT_TextParam record;
    {
        // QBuffer only refers to the byte array, so a named array has to outlive it.
        QByteArray data = bytes.Data();
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        // The text mode must be set before the record is read. The enclosing block ends it again,
        // so the conversion below runs outside it.
        TStreamTextModeGuard mode(0);
        TSReader reader(&buffer);
        ReadTextParam(reader, record);
    }
    // The conversion checks rest on these record values, so the test stops here if the reading
    // went wrong.
    ASSERT_EQ(record.TheText, QStringLiteral("Bohrung"));
    ASSERT_EQ(record.BackMode, 1);
    // A value other than the default 500 shows that the conversion switches word break on but
    // leaves the width alone.
    TextOut->TextParams()->SetWordBreakBy(321);
    TextOut->CONV3TO5(record);
    TKClass_TextParams* params = TextOut->TextParams();
    TKClass_Font* font = TextOut->Font();
    EXPECT_EQ(params->Text(), QStringLiteral("Bohrung"));
    EXPECT_EQ(params->Translation(), 22);
    EXPECT_TRUE(params->IgnoreDBBackSlash());
    EXPECT_FALSE(params->ReplaceDBBackSlash());
    EXPECT_TRUE(params->WordBreak());
    EXPECT_EQ(params->WordBreakBy(), 321);
    EXPECT_EQ(font->FontColor(), 0x000080);
    EXPECT_EQ(font->TextAlign(), 5);
    EXPECT_FALSE(font->Transparent()) << "back mode 1 is not 0";
    EXPECT_EQ(font->BackColor(), 0xFFFFFF);
    EXPECT_EQ(TextOut->TextFrame()->TextLine()->Style(), 0) << "the frame line is not taken over";

    // An oblique font loses its alignment; a transparent record stays transparent.
    record.TheFont.lfEscapement = 450;
    record.BackMode = 0;
    // The same text output is converted again, so the conversion has to overwrite what the earlier
    // call left in the font.
    TextOut->CONV3TO5(record);
    // The angle is in tenths of a degree: 450 is 45 degrees, which is oblique, and the alignment
    // drops from 5 to 0.
    EXPECT_EQ(font->FontAngle(), 450);
    EXPECT_EQ(font->TextAlign(), 0);
    EXPECT_TRUE(font->Transparent());
    // 900 is 90 degrees. The alignment returns to 5 because it is taken from the record afresh,
    // not from the 0 left in the font.
    record.TheFont.lfEscapement = 900;
    TextOut->CONV3TO5(record);
    EXPECT_EQ(font->TextAlign(), 5) << "vertical is not oblique";
}

// The 8-bit value of the text is read again as Cyrillic only while an 8-bit stream is read and
// the font is Cyrillic.
TEST_F(TextOutTest, CyrillicTextsOfEightBitStreams)
{
    // The same byte reads differently by code page: 0xC3 is "Г" in 1251 but "Ã" in Latin-1.
    const QByteArray bytes("\xC3\xEB\xE8\xED\xE0");   // "Глина" in code page 1251
    const struct {
        quint8 Mode;
        quint8 CharSet;
        bool Cyrillic;
    } cases[] = {{0, 204, true}, {0, 0, false}, {0, 1, false}, {3, 204, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Mode) << " " << int(c.CharSet));
        TKClass_TextParams* params = TextOut->TextParams();
        // Puts the Latin-1 reading back in each pass, since the first one leaves Cyrillic text
        // behind.
        params->SetText(QString::fromLatin1(bytes));
        // No stream is read here, so the raw bytes are planted by hand. This comes after SetText,
        // so the setter cannot disturb them.
        params->GetObjectAs<TK_PropertyString>(TKClass_TextParams::PropText)->FAnsiValue = bytes;
        TextOut->Font()->SetFontCharSet(c.CharSet);
        TStreamTextModeGuard mode(c.Mode);
        // The decision is made in this call, so the raw bytes, the character set and the text mode
        // must all be in place before it.
        TextOut->AfterInitProperties();
        EXPECT_EQ(params->Text(), c.Cyrillic ? QStringLiteral("Глина") : QString::fromLatin1(bytes));
    }
}

} // namespace
} // namespace TK_TextOut_test
