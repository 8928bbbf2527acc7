/*
 * Checks that mask items (bevel, label, button, radio and edit) keep their properties through the
 * binary class stream, and that edit items pass their validation settings on to field definitions.
 * Stream tests compare bytes as well as getters, using either items built in code or records
 * written by hand. Validation tests follow a fixed order: add an edit item, bind the collection to
 * a set of field definitions by name, then call PrepareValidationOptions and read the settings
 * object held by the bound definition. The result therefore lives in the field definition, not in
 * the item, and a definition shared by several items carries its state from one call to the next.
 */
#include "config/ClassIDRegistry.h"
#include "config/TK_MaskItems.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Font.h"
#include "tables/TK_FieldValidate.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QBuffer>

#include <functional>

namespace TK_MaskItems_test {
namespace {

// Looks in the label's font slot whatever kind the item is. Tests call it on button and radio
// items as well, so those classes must keep their font at the same slot index as the label.
TKClass_Font* FontOf(const TK_Kolvex* item)
{
    return item ? ObjectAs<TKClass_Font>(item->GetObject(TKClass_MaskItem_Label::ObjFont)) : nullptr;
}

// Little-endian records of the class stream, written by hand.
class TStreamBytes {
public:
    // Masking to eight bits keeps the low byte, so negative input comes out in two's complement:
    // U16(-5) gives FB FF.
    TStreamBytes& U8(int value)
    {
        Data.append(char(value & 0xFF));
        return *this;
    }
    // The low byte goes first and the shifted rest second, so 300 (0x012C) becomes 2C 01. I32
    // builds on this with the low 16-bit half first.
    TStreamBytes& U16(int value) { return U8(value).U8(value >> 8); }
    TStreamBytes& I32(qint64 value) { return U16(int(value & 0xFFFF)).U16(int((value >> 16) & 0xFFFF)); }
    // An object record is tag 1, the ident within its parent, the 16-bit class id and the 32-bit
    // number of records nested in it. Object(0, 642, 3) gives 01 00 82 02 03 00 00 00. The count
    // is not worked out here, so the caller must write exactly that many direct children
    // afterwards.
    TStreamBytes& Object(int ident, int classId, int children) { return U8(1).U8(ident).U16(classId).I32(children); }
    TStreamBytes& Byte(int ident, int value) { return U8(3).U8(ident).U8(value); }
    // Int16 and Word16 have the same payload and differ in the tag alone, 4 against 6. The choice
    // still matters, because the saved stream is compared with these bytes one for one.
    TStreamBytes& Int16(int ident, int value) { return U8(4).U8(ident).U16(value); }
    TStreamBytes& Int32(int ident, qint64 value) { return U8(5).U8(ident).I32(value); }
    TStreamBytes& Word16(int ident, int value) { return U8(6).U8(ident).U16(value); }
    // The length is counted in bytes, not characters, and no terminator follows. String(5, "OK")
    // gives 02 05 04 00 00 00 4F 00 4B 00.
    TStreamBytes& String(int ident, const QString& text)
    {
        U8(2).U8(ident).I32(text.size() * 2);
        for (QChar ch : text)
            U16(ch.unicode());
        return *this;
    }
    QByteArray Data;
};

// Every test gets fresh field definitions and a fresh item collection, so what one test writes
// into a definition cannot reach the next.
class MaskItemsTest : public MessagesFixture {
protected:
    // The graphics classes are needed for the font tests: with the stream classes alone, a label's
    // font is a plain TK_Kolvex and not a TKClass_Font.
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
    }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // The types are chosen for the cases below: text, number, date, time stamp and memo each
        // react differently to the same item kind.
        Fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        Fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
        Fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2);
        Fields->AddField(QStringLiteral("DDATE"), QStringLiteral("D"), 10, 0);
        Fields->AddField(QStringLiteral("STAMP"), QStringLiteral("S"), 19, 0);
        Fields->AddField(QStringLiteral("NOTE"), QStringLiteral("M"), 250, 0);
        // LEVEL is the field that turns unit conversion on. Its unit text must give different
        // decimals for metric and imperial, which the unit test checks explicitly.
        TKClass_FieldDef* level = Fields->AddField(QStringLiteral("LEVEL"), QStringLiteral("N"), 10, 3);
        level->SetField_Unit(QStringLiteral("m@6.2_ft@7.4"));
        level->SetUnitConversion(true);
        TKClass_FieldDef* code = Fields->AddField(QStringLiteral("CODE"), QStringLiteral("C"), 30, 0);
        code->SetField_Dic(QStringLiteral("BODEN"));
        Items = TK_Kolvex::CreateRoot<TKClass_MaskItems>();
    }
    void TearDown() override
    {
        // Items go before Fields because bound edit items point at definitions that Fields holds.
        // Both go before the base class shuts down, in reverse order of SetUp.
        Items.reset();
        Fields.reset();
        MessagesFixture::TearDown();
    }

    // Adds an edit item that is ready to be bound. It is enabled here because a disabled item
    // leaves the field's settings alone. The collection keeps the item, so the pointer must not be
    // used after FreeAll.
    TKClass_MaskItem_Edit* AddEdit(const QString& fieldName, TVAL_VType validationType)
    {
        auto* edit = static_cast<TKClass_MaskItem_Edit*>(Items->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
        edit->SetFieldName(fieldName);
        edit->SetValidationType(validationType);
        edit->SetEnabled(true);
        return edit;
    }
    // The definition hands out its settings as a general object, which is null until a
    // PrepareValidationOptions call has created it. The pointer refers to the live settings, not
    // to a snapshot.
    static TKClass_FieldValidate* Options(const TKClass_FieldDef* field)
    {
        return ObjectAs<TKClass_FieldValidate>(field->ValidateOptions());
    }
    static QByteArray Stream(TK_Kolvex& object)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        object.SaveKolvexClassToStream(&buffer);
        return buffer.data();
    }

    TKOwned<TKClass_FieldDefs> Fields;
    TKOwned<TKClass_MaskItems> Items;
};

// These ids are the numbers written into the object records of a class stream. If one moved to
// another class, stored masks would load as the wrong type, so existing numbers must stay as they
// are. Descriptors are compared, and a failure prints the id.
TEST_F(MaskItemsTest, ClassesHaveTheirIds)
{
    const struct {
        quint16 Id;
        TK_KolvexClass Class;
    } cases[] = {
        {107, TK_KolvexClass::Of<TKClass_Font>()},
        {570, TK_KolvexClass::Of<TKClass_MaskItem_EditValidDictionary>()},
        {633, TK_KolvexClass::Of<TKClass_MaskItem_Bevel>()},
        {634, TK_KolvexClass::Of<TKClass_MaskItem_Label>()},
        {635, TK_KolvexClass::Of<TKClass_MaskItem_Radio>()},
        {636, TK_KolvexClass::Of<TKClass_MaskItem_Button>()},
        {637, TK_KolvexClass::Of<TKClass_MaskItem_Edit>()},
        {638, TK_KolvexClass::Of<TKClass_MaskItem_EditValidRange>()},
        {639, TK_KolvexClass::Of<TKClass_MaskItem_EditValidFloat>()},
        {640, TK_KolvexClass::Of<TKClass_MaskItem_EditValidFormat>()},
        {641, TK_KolvexClass::Of<TKClass_MaskItem_EditValidLookup>()},
        {642, TK_KolvexClass::Of<TKClass_MaskItems>()},
        {1170, TK_KolvexClass::Of<TKClass_MaskItem_Basic>()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetKolvexClass(c.Id).Descriptor(), c.Class.Descriptor()) << c.Id;
}

// Every item kind keeps its stored properties through a class stream, byte for byte.
TEST_F(MaskItemsTest, ItemsSurviveAClassStreamRoundTrip)
{
    // The order of adding fixes the indexes read back later: bevel 0, label 1, button 2, radio 3,
    // edit 4.
    Items->AddItem(ClassOf<TKClass_MaskItem_Bevel>())->SetBounds(1, 2, 300, 40);
    auto* label = static_cast<TKClass_MaskItem_Label*>(Items->AddItem(ClassOf<TKClass_MaskItem_Label>()));
    label->SetBounds(10, 12, 80, 16);
    // The umlaut shows that text travels as UTF-16 and not as plain ASCII.
    label->SetText(QStringLiteral("Tiefe über GOK"));
    label->SetBorder(2);
    label->SetIsMacro(true);
    FontOf(label)->SetFontName(QStringLiteral("Liberation Sans"));
    FontOf(label)->SetFontSize(11);
    FontOf(label)->SetFontBold(true);
    FontOf(label)->SetFontColor(0x0000FF);
    FontOf(label)->SetFontAngle(900);
    FontOf(label)->SetTextAlign(6);
    FontOf(label)->SetTransparent(false);
    FontOf(label)->SetFontCharSet(204);
    auto* button = static_cast<TKClass_MaskItem_Button*>(Items->AddItem(ClassOf<TKClass_MaskItem_Button>()));
    button->SetText(QStringLiteral("Coordinates"));
    button->SetButtonID(3);
    auto* radio = static_cast<TKClass_MaskItem_Radio*>(Items->AddItem(ClassOf<TKClass_MaskItem_Radio>()));
    radio->SetText(QStringLiteral("dry"));
    radio->SetRadioID(7);
    radio->SetChecked(true);
    TKClass_MaskItem_Edit* edit = AddEdit(QStringLiteral("DEPTH"), VRealV);
    // A negative left edge checks that coordinates are read back with their sign.
    edit->SetBounds(-5, 30, 120, 22);
    edit->SetShortHelp(QStringLiteral("depth"));
    edit->SetLongHelp(QStringLiteral("Depth below ground"));
    edit->SetRequired(true);
    edit->SetMultiline(true);
    edit->SetJoinFields(true);
    edit->SetCharCase(miechc_Uppercase);
    edit->EditValidRange()->SetMin(-10);
    // 200000 does not fit into 16 bits; cut down to them it would come back as 3392 (200000 - 3 *
    // 65536), so the check on Max() further down shows that the full value is stored.
    edit->EditValidRange()->SetMax(200000);
    edit->EditValidFloat()->SetMaxPreDecimals(4);
    edit->EditValidFloat()->SetMaxDecimals(3);
    edit->EditValidFloat()->SetSigned(true);
    edit->EditValidFormat()->SetFormat(QStringLiteral("000-00"));
    edit->EditValidLookup()->Strings()->AddString(QStringLiteral("a"));
    edit->EditValidLookup()->Strings()->AddString(QStringLiteral("b"));
    edit->EditValidDictionary()->SetDictionaryInputType(TVQK_Multi);

    const QByteArray bytes = Stream(*Items);
    const auto loaded = TK_Kolvex::CreateRoot<TKClass_MaskItems>();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    loaded->LoadKolvexClassFromStream(&buffer);

    ASSERT_EQ(loaded->Count(), 5);
    // Writing the loaded copy again must give the same bytes, but that would also hold for a
    // property missing from both streams. The getters below close this gap for selected values.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Items.get()));
    EXPECT_EQ(Stream(*loaded), bytes);
    EXPECT_EQ(loaded->Item(0)->ClassType(), ClassOf<TKClass_MaskItem_Bevel>());
    EXPECT_EQ(loaded->Item(0)->Width(), 300);
    const auto* backLabel = ObjectAs<TKClass_MaskItem_Label>(loaded->Item(1));
    ASSERT_TRUE(backLabel);
    EXPECT_EQ(backLabel->Text(), QStringLiteral("Tiefe über GOK"));
    EXPECT_EQ(FontOf(backLabel)->FontName(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(FontOf(backLabel)->FontCharSet(), 204);
    EXPECT_TRUE(ObjectAs<TKClass_MaskItem_Radio>(loaded->Item(3))->Checked());
    const auto* backEdit = ObjectAs<TKClass_MaskItem_Edit>(loaded->Item(4));
    ASSERT_TRUE(backEdit);
    EXPECT_EQ(backEdit->Left(), -5);
    EXPECT_EQ(backEdit->ValidationType(), VRealV);
    EXPECT_EQ(backEdit->CharCase(), miechc_Uppercase);
    EXPECT_EQ(backEdit->EditValidRange()->Max(), 200000);
    // The joined text ends every entry with CR LF, the last one included.
    EXPECT_EQ(backEdit->EditValidLookup()->Strings()->Text(), QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(backEdit->EditValidDictionary()->DictionaryInputType(), TVQK_Multi);
}

// A page's items as stored by the input masks, with a font of every field set, written by hand
// from the class stream's layout.
QByteArray StoredItemsWithFonts()
{
    // Writes one font as the nested object with ident 6 and 12 values. Face, angle and alignment
    // vary between the items, so a font attached to the wrong item would be noticed. Of the four
    // flags with idents 3 to 6 three are set, which the load test expects as bold, italic and
    // strikeout. The colour 0x00FF8040 is stored as 40 80 FF 00.
    const auto font = [](TStreamBytes& b, const QString& face, int angle, int align) {
        b.Object(6, 107, 12)
            .String(1, face)
            .Word16(2, 10)
            .Byte(3, 1)
            .Byte(4, 1)
            .Byte(5, 0)
            .Byte(6, 1)
            .Int32(7, 0x00FF8040)
            .Word16(8, angle)
            .Word16(9, align)
            .Byte(10, 0)
            .Int32(11, 0x00C0C0C0)
            .Byte(12, 0);
    };
    TStreamBytes b;
    b.Object(0, 642, 3);
    // The eight children are four bounds, the text, the font and two bytes after it. The button
    // below has one byte after its font and so declares seven. Adding or removing a value means
    // changing the count too.
    b.Object(0, 634, 8).Int16(1, 10).Int16(2, 12).Int16(3, 80).Int16(4, 16).String(5, QStringLiteral("Tiefe"));
    font(b, QStringLiteral("Courier New"), 450, 14);
    b.Byte(7, 2).Byte(8, 1);
    b.Object(0, 636, 7).Int16(1, 0).Int16(2, 40).Int16(3, 60).Int16(4, 22).String(5, QStringLiteral("OK"));
    font(b, QStringLiteral("Arial"), 0, 6);
    b.Byte(7, 3);
    b.Object(0, 635, 8).Int16(1, 0).Int16(2, 70).Int16(3, 60).Int16(4, 22).String(5, QStringLiteral("nass"));
    font(b, QStringLiteral("Tahoma"), 900, 2);
    b.Byte(7, 7).Byte(8, 1);
    return b.Data;
}

// The fonts of label, button and radio items are the graphics' font class: a stored mask loads
// into it with every value, and is written again byte for byte.
TEST_F(MaskItemsTest, StoredItemFontsLoadAndSaveByteForByte)
{
    const QByteArray stored = StoredItemsWithFonts();
    const auto loaded = TK_Kolvex::CreateRoot<TKClass_MaskItems>();
    QBuffer buffer;
    buffer.setData(stored);
    buffer.open(QIODevice::ReadOnly);
    loaded->LoadKolvexClassFromStream(&buffer);

    ASSERT_EQ(loaded->Count(), 3);
    const struct {
        const char* Face;
        // The rows repeat the arguments given to the font lambda, in the order of the stored
        // items: label, button, radio.
        int Angle;
        int Align;
    } expected[] = {{"Courier New", 450, 14}, {"Arial", 0, 6}, {"Tahoma", 900, 2}};
    for (int i = 0; i < 3; ++i) {
        const TKClass_Font* font = FontOf(loaded->Item(i));
        ASSERT_NE(font, nullptr) << i;
        EXPECT_EQ(font->FontName(), QString::fromLatin1(expected[i].Face));
        EXPECT_EQ(font->FontSize(), 10);
        EXPECT_EQ(font->FontStyle(), TFontStyles(fsBold | fsItalic | fsStrikeOut));
        EXPECT_EQ(font->FontColor(), 0x00FF8040);
        EXPECT_EQ(font->FontAngle(), expected[i].Angle);
        EXPECT_EQ(font->TextAlign(), expected[i].Align);
        EXPECT_FALSE(font->Transparent());
        EXPECT_EQ(font->BackColor(), 0x00C0C0C0);
        EXPECT_EQ(font->FontCharSet(), 0) << "the Latin faces keep the Western set";
    }
    // Saving what was just loaded must reproduce the handwritten bytes, so idents, tags, order and
    // child counts are all fixed by this line.
    EXPECT_EQ(Stream(*loaded), stored);
}

// Without the graphics' classes the items still load and keep their own values; their font is
// a plain model object then.
TEST(MaskItemsWithoutGraphics, ItemsLoadWithAPlainFont)
{
    StartTestMessages(&RegisterStreamClasses);
    {
        // The inner block releases the loaded items before StopTestMessages runs.
        const auto loaded = TK_Kolvex::CreateRoot<TKClass_MaskItems>();
        QBuffer buffer;
        buffer.setData(StoredItemsWithFonts());
        buffer.open(QIODevice::ReadOnly);
        loaded->LoadKolvexClassFromStream(&buffer);
        ASSERT_EQ(loaded->Count(), 3);
        const auto* label = ObjectAs<TKClass_MaskItem_Label>(loaded->Item(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), QStringLiteral("Tiefe"));
        // The border is stored behind the font, so reading 2 here shows that the loader got past
        // all 12 font values although the plain object has no properties for them.
        EXPECT_EQ(label->Border(), 2);
        ASSERT_NE(label->Font(), nullptr);
        EXPECT_EQ(label->Font()->ClassType(), ClassOf<TK_Kolvex>());
    }
    StopTestMessages();
}

TEST_F(MaskItemsTest, EditItemDefaults)
{
    // The item is added directly and not through AddEdit, which would already have changed the
    // kind, the field name and the enabled state.
    TKClass_MaskItem_Edit* edit =
        static_cast<TKClass_MaskItem_Edit*>(Items->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
    EXPECT_EQ(edit->ValidationType(), VNoV);
    EXPECT_EQ(edit->CharCase(), miechc_Normal);
    EXPECT_EQ(edit->EditValidDictionary()->DictionaryInputType(), TV_NoDict);
    EXPECT_TRUE(edit->EditValidRange() && edit->EditValidFloat() && edit->EditValidFormat() && edit->EditValidLookup());
    EXPECT_TRUE(edit->EditValidLookup()->Strings());
    EXPECT_EQ(edit->EditFieldDef, nullptr);
    EXPECT_TRUE(edit->DictionaryError.isEmpty());
}

// The item's validation kind over the field's own settings, field by field.
TEST_F(MaskItemsTest, EditItemOverridesTheFieldSettings)
{
    using TSetup = std::function<void(TKClass_MaskItem_Edit&)>;
    using TCheck = std::function<void(const TKClass_FieldValidate&, const char* name)>;
    // An explicit empty action is needed because calling an unset std::function throws.
    const TSetup none = [](TKClass_MaskItem_Edit&) {};
    // Each row names a field, the item's kind, extra item settings and the expected result. The
    // field's type can outweigh the kind: a picture is taken over for text, with ";1; " appended,
    // while date and time stamp fields keep their own mask and drop the "99". Without a kind, the
    // memo field still yields the memo type.
    const struct {
        const char* Name;
        const char* Field;
        TVAL_VType Kind;
        TSetup Setup;
        TCheck Check;
    } cases[] = {
        {"no kind: joined memo", "NOTE", VNoV, [](TKClass_MaskItem_Edit& e) { e.SetJoinFields(true); },
         [](const TKClass_FieldValidate& o, const char* n) {
             EXPECT_EQ(o.ValidateType(), VMemoV) << n;
             EXPECT_TRUE(o.ValidateJoinedMemoInput()) << n;
         }},
        {"picture on text", "NAME", VPxPV, [](TKClass_MaskItem_Edit& e) { e.EditValidFormat()->SetFormat(QStringLiteral("LL-000")); },
         [](const TKClass_FieldValidate& o, const char* n) {
             EXPECT_EQ(o.ValidateType(), VPxPV) << n;
             EXPECT_EQ(o.ValidatePicture(), QStringLiteral("LL-000;1; ")) << n;
         }},
        {"picture on date keeps the date mask", "DDATE", VPxPV,
         [](TKClass_MaskItem_Edit& e) { e.EditValidFormat()->SetFormat(QStringLiteral("99")); },
         [](const TKClass_FieldValidate& o, const char* n) {
             EXPECT_EQ(o.ValidateType(), VPxDate) << n;
             EXPECT_EQ(o.ValidatePicture(), QStringLiteral("00/00/0000;1; ")) << n;
         }},
        {"picture on time stamp keeps its mask", "STAMP", VPxPV,
         [](TKClass_MaskItem_Edit& e) { e.EditValidFormat()->SetFormat(QStringLiteral("99")); },
         [](const TKClass_FieldValidate& o, const char* n) {
             EXPECT_EQ(o.ValidateType(), VPxDateTime) << n;
             EXPECT_EQ(o.ValidatePicture(), QStringLiteral("00/00/0000 00:00;1; ")) << n;
         }},
        {"range", "DEPTH", VRangeV,
         [](TKClass_MaskItem_Edit& e) { e.EditValidRange()->SetMin(-3); e.EditValidRange()->SetMax(99); },
         [](const TKClass_FieldValidate& o, const char* n) {
             EXPECT_EQ(o.ValidateType(), VRangeV) << n;
             EXPECT_EQ(o.ValidateRangeMin(), -3) << n;
             EXPECT_EQ(o.ValidateRangeMax(), 99) << n;
         }},
        {"choices", "NAME", VStrLV,
         [](TKClass_MaskItem_Edit& e) {
             e.EditValidLookup()->Strings()->AddString(QStringLiteral("sand"));
             e.EditValidLookup()->Strings()->AddString(QStringLiteral("clay"));
         },
         [](const TKClass_FieldValidate& o, const char* n) {
             EXPECT_EQ(o.ValidateType(), VStrLV) << n;
             EXPECT_EQ(o.LookupItems().Text(), QStringLiteral("sand\r\nclay\r\n")) << n;
         }},
        {"real digits", "DEPTH", VRealV,
         [](TKClass_MaskItem_Edit& e) {
             TKClass_MaskItem_EditValidFloat* f = e.EditValidFloat();
             f->SetMinPreDecimals(1);
             f->SetMaxPreDecimals(4);
             f->SetMinDecimals(0);
             f->SetMaxDecimals(3);
             f->SetSigned(true);
         },
         [](const TKClass_FieldValidate& o, const char* n) {
             EXPECT_EQ(o.ValidateType(), VRealV) << n;
             EXPECT_EQ(o.ValidateFloatMinPre(), 1) << n;
             EXPECT_EQ(o.ValidateFloatMaxPre(), 4) << n;
             EXPECT_EQ(o.ValidateFloatMinDec(), 0) << n;
             EXPECT_EQ(o.ValidateFloatMaxDec(), 3) << n;
             EXPECT_TRUE(o.ValidateFloatSigned()) << n;
         }},
        {"dictionary without error", "NAME", VDictV, none,
         [](const TKClass_FieldValidate& o, const char* n) { EXPECT_FALSE(o.ValidateDictionaryMissing()) << n; }},
        {"dictionary with error", "NAME", VDictV, [](TKClass_MaskItem_Edit& e) { e.DictionaryError = QStringLiteral("BODEN"); },
         [](const TKClass_FieldValidate& o, const char* n) { EXPECT_TRUE(o.ValidateDictionaryMissing()) << n; }},
        {"memo kind adds nothing", "NAME", VMemoV, none,
         [](const TKClass_FieldValidate& o, const char* n) {
             EXPECT_EQ(o.ValidateType(), VNoV) << n;
             EXPECT_EQ(o.ValidateMaxLength(), 20) << n;
         }},
    };
    for (const auto& c : cases) {
        // The items are new for each case but the definitions are not. NAME is prepared by five
        // rows in turn, so the last row expecting VNoV also shows that the picture and choice
        // types of earlier rows do not linger.
        Items->FreeAll();
        TKClass_MaskItem_Edit* edit = AddEdit(QString::fromUtf8(c.Field), c.Kind);
        edit->SetCharCase(miechc_Lowercase);
        c.Setup(*edit);
        // Binding looks up the definition by the item's field name and has to come before
        // preparing, since an unbound item has nothing to write to.
        Items->BindEditFieldDefs(Fields.get());
        ASSERT_TRUE(edit->EditFieldDef) << c.Name;
        edit->PrepareValidationOptions(tuc_metric);
        const TKClass_FieldValidate* options = Options(edit->EditFieldDef);
        ASSERT_TRUE(options) << c.Name;
        c.Check(*options, c.Name);
        // Lowercase is not the default, so finding it in every case shows that the character case
        // is carried over whatever the kind is.
        EXPECT_EQ(options->InputCharCase(), miechc_Lowercase) << c.Name;
    }
}

// With unit conversion the digits come from the unit the value is entered in; the sign stays the
// item's.
TEST_F(MaskItemsTest, RealItemOnAUnitConvertingFieldTakesTheUnitDigits)
{
    TKClass_MaskItem_Edit* edit = AddEdit(QStringLiteral("LEVEL"), VRealV);
    // The item's digits are set to values that should all be replaced: the minimums 2 and 1 become
    // 0, and the maximums 3 and 1 become those of the unit.
    edit->EditValidFloat()->SetMinPreDecimals(2);
    edit->EditValidFloat()->SetMaxPreDecimals(3);
    edit->EditValidFloat()->SetMinDecimals(1);
    edit->EditValidFloat()->SetMaxDecimals(1);
    edit->EditValidFloat()->SetSigned(true);
    Items->BindEditFieldDefs(Fields.get());
    for (const TUnitType unitType : {tuc_metric, tuc_imperial}) {
        qint32 maxVor = 0;
        qint32 maxNach = 0;
        edit->EditFieldDef->GetDynamicDisplayUnits(unitType, maxVor, maxNach);
        // The item asks for one decimal. If the unit also had one, the check below could not tell
        // which of the two was used.
        ASSERT_NE(maxNach, 1) << int(unitType);
        // Both passes use the same item and definition, so the imperial pass must replace the
        // digits left by the metric one.
        edit->PrepareValidationOptions(unitType);
        const TKClass_FieldValidate* options = Options(edit->EditFieldDef);
        EXPECT_EQ(edit->EditFieldDef->CurrentInputUnitSystem, unitType);
        EXPECT_EQ(options->ValidateType(), VRealV);
        EXPECT_EQ(options->ValidateFloatMinPre(), 0) << int(unitType);
        EXPECT_EQ(options->ValidateFloatMaxPre(), maxVor) << int(unitType);
        EXPECT_EQ(options->ValidateFloatMinDec(), 0) << int(unitType);
        EXPECT_EQ(options->ValidateFloatMaxDec(), maxNach) << int(unitType);
        EXPECT_TRUE(options->ValidateFloatSigned());
    }
    qint32 metricVor = 0, metricNach = 0, imperialVor = 0, imperialNach = 0;
    edit->EditFieldDef->GetDynamicDisplayUnits(tuc_metric, metricVor, metricNach);
    edit->EditFieldDef->GetDynamicDisplayUnits(tuc_imperial, imperialVor, imperialNach);
    // Were the decimals equal in both systems, the loop above could pass even if the unit type
    // were ignored.
    EXPECT_NE(metricNach, imperialNach);
}

// The item is given a picture, a required flag and a character case before it is disabled, so that
// anything leaking into the field would show.
TEST_F(MaskItemsTest, DisabledItemOnlySetsTheUnitSystemAndTheSettingsObject)
{
    TKClass_MaskItem_Edit* edit = AddEdit(QStringLiteral("NAME"), VPxPV);
    edit->EditValidFormat()->SetFormat(QStringLiteral("000"));
    edit->SetRequired(true);
    edit->SetCharCase(miechc_Uppercase);
    edit->SetEnabled(false);
    Items->BindEditFieldDefs(Fields.get());
    TKClass_FieldDef* field = edit->EditFieldDef;

    // Without settings the object is created with its defaults.
    ASSERT_EQ(field->ValidateOptions(), nullptr);
    edit->PrepareValidationOptions(tuc_imperial);
    ASSERT_TRUE(Options(field));
    EXPECT_EQ(Options(field)->ValidateType(), VNoV);
    // The length limit is 0 and not the field's 20: the object is merely created, not filled from
    // the field.
    EXPECT_EQ(Options(field)->ValidateMaxLength(), 0);
    EXPECT_EQ(field->CurrentInputUnitSystem, tuc_imperial);

    // Settings the field has are left as they are.
    field->PrepareValidationOptions(tuc_metric);
    Options(field)->SetValidateRangeMax(5);
    const quint32 optionBits = field->Field_Opt();
    // A copy is needed because Options returns the live object; comparing that with itself would
    // prove nothing.
    const auto before = Options(field)->CreateCopy();
    edit->PrepareValidationOptions(tuc_imperial);
    EXPECT_EQ(field->CurrentInputUnitSystem, tuc_imperial);
    EXPECT_TRUE(Options(field)->Compare_ClassIdenticalWith(before.get()));
    EXPECT_EQ(field->Field_Opt(), optionBits);
    EXPECT_FALSE(field->IsRequired());

    // An unbound item does nothing.
    auto* unbound = static_cast<TKClass_MaskItem_Edit*>(Items->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
    unbound->SetFieldName(QStringLiteral("MISSING"));
    Items->BindEditFieldDefs(Fields.get());
    EXPECT_EQ(unbound->EditFieldDef, nullptr);
    // With EditFieldDef null the call must simply return; getting past this line is the check.
    unbound->PrepareValidationOptions(tuc_metric);
    // Binding to null clears bindings made earlier, which detaches the items from a structure.
    Items->BindEditFieldDefs(nullptr);
    EXPECT_EQ(edit->EditFieldDef, nullptr);
}

// The required flag and the dictionary input type go into the bound field definition itself, so
// a caller binds the items to a copy of the structure when the global one must stay as it is.
TEST_F(MaskItemsTest, EnabledItemWritesIntoTheBoundFieldDefinition)
{
    // The lowercase name still has to find CODE, so the lookup ignores case.
    TKClass_MaskItem_Edit* edit = AddEdit(QStringLiteral("code"), VDictComboV);
    edit->SetRequired(true);
    edit->EditValidDictionary()->SetDictionaryInputType(TVKK_EditK);
    const auto copy = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    // The copy gets definitions of its own. The option bits of the original are noted before
    // preparing and must be unchanged afterwards, while those of the copy differ.
    copy->AddCollectionClassItems(Fields.get());
    const quint32 globalBits = Fields->FindFieldDef(QStringLiteral("CODE"))->Field_Opt();

    Items->BindEditFieldDefs(copy.get());
    ASSERT_EQ(edit->EditFieldDef, copy->FindFieldDef(QStringLiteral("CODE")));
    edit->PrepareValidationOptions(tuc_metric);
    EXPECT_TRUE(edit->EditFieldDef->IsRequired());
    EXPECT_EQ(edit->EditFieldDef->DictionaryInputType(), TVKK_EditK);
    EXPECT_NE(edit->EditFieldDef->Field_Opt(), globalBits);
    EXPECT_EQ(Fields->FindFieldDef(QStringLiteral("CODE"))->Field_Opt(), globalBits);

    // Another kind leaves the dictionary input type as it is.
    edit->SetValidationType(VNoV);
    edit->EditValidDictionary()->SetDictionaryInputType(TVQC_Single);
    edit->SetRequired(false);
    edit->PrepareValidationOptions(tuc_metric);
    EXPECT_EQ(edit->EditFieldDef->DictionaryInputType(), TVKK_EditK);
    EXPECT_FALSE(edit->EditFieldDef->IsRequired());
}

} // namespace
} // namespace TK_MaskItems_test
