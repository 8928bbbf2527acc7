/*
 * Checks that TKClass_Mask can still load streams of major version 4. OldMaskBytes writes the
 * single values, OldMask puts them together into a whole mask from a list of OldEntry, and
 * MaskLegacyTest::Load reads the bytes into a new mask whose page and items the tests then
 * inspect. The order of writes in OldMask is the layout the loader has to accept, so a field moved
 * there shifts all that follow it. Two pieces of global state matter: the installed language
 * provider, which decides how page names are decoded, and the stream text mode, which is expected
 * to be 3 again after a load, failed or not.
 */
#include "config/ClassIDRegistry.h"
#include "config/TK_Mask.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_Masks.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_Stream.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Font.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QBuffer>

#include <functional>

namespace TK_Mask_legacy_test {
namespace {

// Little-endian bytes of a mask file of the previous major version.
class OldMaskBytes {
public:
    // Keeps only the low eight bits, so callers can pass a shifted, wider value without masking
    // it. The writers return *this, which lets OldMask spell out the layout as chains of calls.
    OldMaskBytes& U8(int value)
    {
        Data.append(char(value & 0xFF));
        return *this;
    }
    OldMaskBytes& Bool(bool value) { return U8(value ? 1 : 0); }
    // Low byte first: 2022 is 0x07E6 and becomes E6 07.
    OldMaskBytes& I16(int value) { return U8(value).U8(value >> 8); }
    // Takes 64 bits so that a negative range limit and an unsigned 32-bit colour both fit. -5
    // becomes FB FF FF FF, and 70000 (0x11170) becomes 70 11 01 00.
    OldMaskBytes& I32(qint64 value)
    {
        for (int i = 0; i < 4; ++i)
            U8(int((value >> (8 * i)) & 0xFF));
        return *this;
    }
    // A 16-bit byte count goes in front and no terminator follows, so an empty string still takes
    // two bytes, 00 00.
    OldMaskBytes& Raw(const QByteArray& bytes)
    {
        I16(int(bytes.size()));
        Data.append(bytes);
        return *this;
    }
    OldMaskBytes& Text(const QString& text) { return Raw(text.toLatin1()); }
    // A fixed field of nine bytes without a length: "MASK1" is followed by four zero bytes and
    // longer text is cut, so the fields behind it keep their place.
    OldMaskBytes& Desc9(const QString& text)
    {
        QByteArray bytes = text.toLatin1().left(9);
        Data.append(bytes + QByteArray(9 - bytes.size(), '\0'));
        return *this;
    }
    // Writes the value 50 and a 32-bit count, then calls item with 0 to count - 1 in order. The
    // callback has to write exactly one element into this same buffer; with count 0 it is not
    // called and only the six header bytes remain.
    OldMaskBytes& Coll(int count, const std::function<void(int)>& item)
    {
        I16(50).I32(count);
        for (int i = 0; i < count; ++i)
            item(i);
        return *this;
    }
    QByteArray Data;
};

// One item as a test describes it; members left out keep the defaults given here. Designated
// initializers must name members in declaration order, so reordering members breaks the entry
// lists of the tests.
struct OldEntry {
    int Kind = 0;
    QString Text;
    QString Field;
    int VType = 0;
    // Writes the validation record that comes straight after the VType byte; left empty, nothing
    // is written there.
    std::function<void(OldMaskBytes&)> Validation;
    bool Required = false;
    bool Disabled = false;
    int CharCase = 0;
    bool AsMemo = false;
    bool JoinFields = false;
    int Align = 0;
    // The meaning of this byte depends on the kind: the border of a label, but the id of a radio
    // item or a button.
    int Border = 0;
    quint32 Color = 0;
    int Left = 0;
};

// A version-4 mask "MASK1" of one page (name as raw 8-bit bytes) holding the entries, each at
// (Left, 20) sized 35 x 21.
QByteArray OldMask(const QByteArray& pageName, const QList<OldEntry>& entries)
{
    OldMaskBytes b;
    // 2022 is the old id that GetStmIdf of the mask reports. The two bytes after the identifier
    // are major version 4 and minor version 0, where a current stream has 5 and 5.
    b.I16(2022).Text(QStringLiteral("Kolvex20-MASK")).U8(4).U8(0);
    b.Desc9(QStringLiteral("MASK1")).Text(QStringLiteral("Maske eins")).I32(9);
    b.I32(600).I32(400).Bool(true);
    b.Text(QStringLiteral("LOC_GENERAL"));
    b.Coll(1, [&](int) {
        // The page name goes in as raw bytes because Text converts to Latin-1, which has no
        // Cyrillic letters.
        b.I16(2021).Raw(pageName).I16(0);
        b.Coll(int(entries.size()), [&](int i) {
            const OldEntry& e = entries[i];
            b.I16(2020).I16(e.Left).I16(20).I16(35).I16(21).U8(e.Kind).Text(e.Text).Text(e.Field).U8(e.VType);
            // Calling an empty std::function would throw, so items without a validation record
            // have to be skipped here.
            if (e.Validation)
                e.Validation(b);
            b.Text(QStringLiteral("short")).Text(QStringLiteral("long")).Bool(e.Required).Bool(e.Disabled);
            b.U8(e.CharCase).Bool(e.AsMemo).Bool(e.JoinFields);
            b.U8(e.Align).U8(e.Border).I32(e.Color);
        });
    });
    return b.Data;
}

class Languages final : public IKolvexMaskLanguages {
public:
    // Case is ignored, so "rusmask" gets 22 while a descriptor such as MASK1 gets 7.
    int FindMaskLanguage(const QString& descriptor) const override
    {
        return descriptor.compare(QLatin1String("RUSMASK"), Qt::CaseInsensitive) == 0 ? 22 : 7;
    }
};

class MaskLegacyTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterCollStreamClasses();
        RegisterOldValidationClasses();
        RegisterOldMaskClasses();
    }
    void TearDown() override
    {
        // The installed provider is a local object of a test body, so the global pointer must be
        // dropped before another test loads a mask.
        InstallKolvexMaskLanguages(nullptr);
        MessagesFixture::TearDown();
    }
    static TKOwned<TKClass_Mask> Load(const QByteArray& bytes, const QString& descriptor = QString())
    {
        TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        // Has to come before loading, because the language is looked up by this descriptor. The
        // one in the stream then replaces it: a mask loaded with an empty descriptor ends up as
        // MASK1.
        mask->SetDescriptor(descriptor);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        mask->LoadKolvexClassFromStream(&buffer);
        return mask;
    }
    static TKClass_MaskItem_Basic* Item(const TKClass_Mask& mask, qsizetype index)
    {
        return mask.GetMaskPages()->Page(0)->GetMaskItems()->Item(index);
    }
};

TEST_F(MaskLegacyTest, ConvertsTheMaskAndEveryOldItemKind)
{
    // Left differs from entry to entry, which ties a converted item back to its source although
    // some entries are dropped. Counting from 0, entry 1 becomes item 0, entry 5 (the edit)
    // becomes item 4 and entry 7 becomes item 6.
    QList<OldEntry> entries;
    entries.append({.Kind = 0, .Text = QStringLiteral("plain text"), .Left = 1});
    entries.append({.Kind = 1, .Text = QStringLiteral("Label"), .Align = 1, .Border = 3, .Color = 0xABCDEF, .Left = 2});
    entries.append({.Kind = 4, .Text = QStringLiteral("$%Macro"), .Align = 0, .Left = 3});
    entries.append({.Kind = 1, .Text = QStringLiteral("Right"), .Align = 5, .Left = 4});
    entries.append({.Kind = 2, .Text = QStringLiteral("Frame"), .Left = 5});
    // The values after 1555 are, in order, the minimum and maximum digits before the point, the
    // minimum and maximum decimals, and the sign flag.
    entries.append({.Kind = 3, .Field = QStringLiteral("DEPTH"), .VType = VRealV,
                    .Validation = [](OldMaskBytes& b) { b.I16(1555).U8(1).U8(5).U8(0).U8(2).Bool(true); },
                    .Required = true, .Disabled = true, .CharCase = 2, .AsMemo = true, .JoinFields = false, .Left = 100});
    entries.append({.Kind = 5, .Text = QStringLiteral("Radio"), .Align = 1, .Border = 7, .Color = 0x123, .Left = 7});
    entries.append({.Kind = 6, .Text = QStringLiteral("OK"), .Border = 9, .Color = 0x456, .Left = 8});
    entries.append({.Kind = 9, .Text = QStringLiteral("unknown"), .Left = 9});

    TKOwned<TKClass_Mask> mask = Load(OldMask("Seite 1", entries));
    EXPECT_EQ(StreamTextMode(), 3);
    EXPECT_EQ(mask->Descriptor(), QStringLiteral("MASK1"));
    EXPECT_EQ(mask->Name(), QStringLiteral("Maske eins"));
    EXPECT_EQ(mask->Flags(), 9u);
    EXPECT_EQ(mask->TableDescriptor(), QStringLiteral("LOC_GENERAL"));
    EXPECT_EQ(mask->Width(), 600);
    EXPECT_EQ(mask->Height(), 400);
    ASSERT_EQ(mask->GetMaskPages()->Count(), 1);
    EXPECT_EQ(mask->GetMaskPages()->Page(0)->Name(), QStringLiteral("Seite 1"));
    // Kinds 0 and 9 give no item.
    ASSERT_EQ(mask->GetMaskPages()->Page(0)->GetMaskItems()->Count(), 7);

    const auto* label = ObjectAs<TKClass_MaskItem_Label>(Item(*mask, 0));
    // ObjectAs gives null for an item of another class, and ASSERT leaves the test before the
    // pointer is used.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), QStringLiteral("Label"));
    // Alignments are renumbered on their way into the font: old 1 becomes 6, old 5 becomes 2 and
    // old 0 stays 0.
    EXPECT_EQ(ObjectAs<TKClass_Font>(label->Font())->TextAlign(), 6);
    EXPECT_EQ(ObjectAs<TKClass_Font>(label->Font())->FontColor(), 0xABCDEF);
    EXPECT_EQ(label->Border(), 3);
    EXPECT_FALSE(label->IsMacro());
    EXPECT_EQ(label->Left(), 2);
    EXPECT_EQ(label->Top(), 20);
    EXPECT_EQ(label->Width(), 35);
    EXPECT_EQ(label->Height(), 21);

    const auto* macro = ObjectAs<TKClass_MaskItem_Label>(Item(*mask, 1));
    ASSERT_NE(macro, nullptr);
    EXPECT_TRUE(macro->IsMacro());
    EXPECT_EQ(ObjectAs<TKClass_Font>(macro->Font())->TextAlign(), 0);
    const auto* right = ObjectAs<TKClass_MaskItem_Label>(Item(*mask, 2));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(ObjectAs<TKClass_Font>(right->Font())->TextAlign(), 2);

    const TKClass_MaskItem_Basic* bevel = Item(*mask, 3);
    EXPECT_NE(ObjectAs<TKClass_MaskItem_Bevel>(const_cast<TKClass_MaskItem_Basic*>(bevel)), nullptr);
    EXPECT_EQ(bevel->Left(), 5);

    const auto* edit = ObjectAs<TKClass_MaskItem_Edit>(Item(*mask, 4));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->FieldName(), QStringLiteral("DEPTH"));
    EXPECT_FALSE(edit->Enabled()) << "the old read-only flag";
    EXPECT_TRUE(edit->Required());
    EXPECT_TRUE(edit->Multiline());
    EXPECT_FALSE(edit->JoinFields());
    EXPECT_EQ(edit->CharCase(), miechc_Uppercase);
    EXPECT_EQ(edit->ShortHelp(), QStringLiteral("short"));
    EXPECT_EQ(edit->LongHelp(), QStringLiteral("long"));
    EXPECT_EQ(edit->ValidationType(), VRealV);
    EXPECT_EQ(edit->EditValidFloat()->MinPreDecimals(), 1);
    EXPECT_EQ(edit->EditValidFloat()->MaxPreDecimals(), 5);
    EXPECT_EQ(edit->EditValidFloat()->MinDecimals(), 0);
    EXPECT_EQ(edit->EditValidFloat()->MaxDecimals(), 2);
    EXPECT_TRUE(edit->EditValidFloat()->Signed());
    EXPECT_EQ(edit->Left(), 100);

    const auto* radio = ObjectAs<TKClass_MaskItem_Radio>(Item(*mask, 5));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->Text(), QStringLiteral("Radio"));
    EXPECT_EQ(radio->RadioID(), 7);
    // For a radio item the old Align byte, 1 here, comes out as the checked state.
    EXPECT_TRUE(radio->Checked());
    EXPECT_EQ(ObjectAs<TKClass_Font>(radio->Font())->FontColor(), 0x123);
    EXPECT_EQ(mask->FindItem_Radio(7), radio);

    const auto* button = ObjectAs<TKClass_MaskItem_Button>(Item(*mask, 6));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Text(), QStringLiteral("OK"));
    EXPECT_EQ(button->ButtonID(), 9);
    EXPECT_EQ(ObjectAs<TKClass_Font>(button->Font())->FontColor(), 0x456);
}

TEST_F(MaskLegacyTest, ConvertsTheValidationOfEveryOldKind)
{
    QList<OldEntry> entries;
    entries.append({.Kind = 3, .Field = QStringLiteral("A"), .VType = VPxPV,
                    .Validation = [](OldMaskBytes& b) { b.I16(1554).Text(QStringLiteral("###")); }});
    entries.append({.Kind = 3, .Field = QStringLiteral("B"), .VType = VRangeV,
                    .Validation = [](OldMaskBytes& b) { b.I16(1556).I32(-5).I32(70000); }});
    // The string list inside this record has a header of its own, 69 in place of the 50 that Coll
    // writes, and a zero byte after the last string.
    entries.append({.Kind = 3, .Field = QStringLiteral("C"), .VType = VStrLV, .Validation = [](OldMaskBytes& b) {
                        b.I16(1557).I16(69).I32(2).Text(QStringLiteral("a")).Text(QStringLiteral("b")).U8(0);
                    }});
    entries.append({.Kind = 3, .Field = QStringLiteral("D"), .VType = VDictV,
                    .Validation = [](OldMaskBytes& b) { b.I16(1558).I32(24); }});
    // A combo's options gain bit 1 while loading: 0 becomes 2, input type 7.
    entries.append({.Kind = 3, .Field = QStringLiteral("E"), .VType = VDictComboV,
                    .Validation = [](OldMaskBytes& b) { b.I16(1558).I32(0); }});
    // This type has no validation record, so the help texts follow the type byte directly.
    entries.append({.Kind = 3, .Field = QStringLiteral("F"), .VType = VMemoV, .CharCase = 1});

    TKOwned<TKClass_Mask> mask = Load(OldMask("P", entries));
    ASSERT_EQ(mask->GetMaskPages()->Page(0)->GetMaskItems()->Count(), 6);
    const auto edit = [&](qsizetype i) { return ObjectAs<TKClass_MaskItem_Edit>(Item(*mask, i)); };
    EXPECT_EQ(edit(0)->EditValidFormat()->Format(), QStringLiteral("###"));
    EXPECT_TRUE(edit(0)->Enabled());
    EXPECT_EQ(edit(1)->EditValidRange()->Min(), -5);
    EXPECT_EQ(edit(1)->EditValidRange()->Max(), 70000);
    TStringList lookup;
    edit(2)->EditValidLookup()->Strings()->GetItems(lookup, false);
    ASSERT_EQ(lookup.Count(), 2);
    EXPECT_EQ(lookup.Strings(1), QStringLiteral("b"));
    EXPECT_EQ(edit(3)->EditValidDictionary()->DictionaryInputType(), 4);
    EXPECT_EQ(edit(4)->EditValidDictionary()->DictionaryInputType(), 7);
    EXPECT_EQ(edit(4)->ValidationType(), VDictComboV);
    EXPECT_EQ(edit(5)->ValidationType(), VMemoV);
    EXPECT_EQ(edit(5)->CharCase(), miechc_Lowercase);
}

TEST_F(MaskLegacyTest, OldTextsFollowTheRegisteredLanguageAndTextModeIsRestored)
{
    // "Маска" in code page 1251.
    const QByteArray cyrillic("\xCC\xE0\xF1\xEA\xE0");
    const QByteArray bytes = OldMask(cyrillic, {});
    Languages languages;
    InstallKolvexMaskLanguages(&languages);

    // Both loads read the same bytes, which hold MASK1 as their descriptor. Only the descriptor
    // set beforehand differs, so it alone accounts for the different page names.
    TKOwned<TKClass_Mask> russian = Load(bytes, QStringLiteral("rusmask"));
    EXPECT_EQ(russian->GetMaskPages()->Page(0)->Name(), QStringLiteral("\u041C\u0430\u0441\u043A\u0430"));
    EXPECT_EQ(StreamTextMode(), 3);

    TKOwned<TKClass_Mask> other = Load(bytes, QStringLiteral("MASK1"));
    EXPECT_NE(other->GetMaskPages()->Page(0)->Name(), QStringLiteral("\u041C\u0430\u0441\u043A\u0430"));
    // Read in the other language, each byte still gives one character, so the name is wrong but
    // has the same length.
    EXPECT_EQ(other->GetMaskPages()->Page(0)->Name().size(), 5);
    EXPECT_EQ(StreamTextMode(), 3);

    // A damaged file fails with the stream's error and still leaves text mode 3.
    for (const qsizetype cut : {qsizetype(30), bytes.size() / 2, bytes.size() - 1}) {
        // The whole stream has 89 bytes. A cut at 30 ends right after the length of the mask name,
        // 44 ends between the flags and the width, and 88 removes only the last byte of the item
        // count.
        SCOPED_TRACE(cut);
        EXPECT_THROW(Load(bytes.left(cut), QStringLiteral("rusmask")), EKolvexError);
        EXPECT_EQ(StreamTextMode(), 3);
    }
}

} // namespace
} // namespace TK_Mask_legacy_test
