/*
 * Tests the current mask classes: binding edit items to table fields, preparing a data grid,
 * scaling, finding items and the 5.5 stream format. MaskTest builds a small table structure in
 * Fields and an empty Mask; the tests add pages and edits, call CreateEditInfo,
 * PrepareGeneralDataGrid or SetMaskDimension, and look at what changed in the items and field
 * definitions. Dictionary questions go to a globally installed registration, so a double takes its
 * place during a test and the earlier one is put back afterwards. Stream and Load turn a mask into
 * bytes and back.
 */
#include "config/ClassIDRegistry.h"
#include "config/TK_Mask.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Stream.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QSet>

#include <vector>

namespace TK_Mask_test {
namespace {

// A registration that can use every dictionary but the unusable ones, knows load errors and
// SEP3 dictionaries by name.
class DictionaryRegistrationDouble : public IKolvexDictionaryRegistration {
public:
    // Gives null for every name, so the binding results have to come from the answers by
    // descriptor below.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString&) override { return nullptr; }
    // A dictionary is usable unless listed, so one that no test mentions counts as usable. The set
    // compares names with their case.
    bool CanUseDictionary(const QString& descriptor) override { return !Unusable.contains(descriptor); }
    QString DatabaseLoadError(const QString& descriptor) override
    {
        // The descriptor is part of the text, so a test can tell that the error belongs to the
        // right dictionary: BROKEN gives "cannot load BROKEN".
        return QStringLiteral("cannot load %1").arg(descriptor);
    }
    bool IsSEP3Dictionary(const QString& descriptor) override { return Sep3.contains(descriptor); }

    QSet<QString> Unusable;
    QSet<QString> Sep3;
};

class MaskTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
    }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        Registration.Unusable = {QStringLiteral("BROKEN")};
        Registration.Sep3 = {QStringLiteral("SEP3")};
        // The pointer is global while Registration lives only as long as this fixture, so the
        // earlier one is kept for TearDown.
        Previous = InstallKolvexDictionaryRegistration(&Registration);
        Fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        // LOCID and RECID are the key fields here: an edit that names one of them stays unbound.
        Fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        Fields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        Fields->AddField(QStringLiteral("SHORTNAME"), QStringLiteral("C"), 20, 0);
        Fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2);
        // AddField returns the new definition, which lets the dictionary be set in the same
        // statement. BROKEN is unusable; SEP3, on the next field, is usable and reported as a SEP3
        // dictionary.
        Fields->AddField(QStringLiteral("CODE"), QStringLiteral("C"), 30, 0)->SetField_Dic(QStringLiteral("BROKEN"));
        Fields->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 30, 0)->SetField_Dic(QStringLiteral("SEP3"));
        // This default value makes an edit bound to the field read-only, even when the edit was
        // added as enabled.
        Fields->AddField(QStringLiteral("CREATED"), QStringLiteral("C"), 20, 0)
            ->SetField_Def(QStringLiteral("$%ReadOnlyAfterCreate"));
        Mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    }
    void TearDown() override
    {
        // The mask goes first because its edits point into Fields through EditFieldDef. The
        // registration is exchanged last, when no object of the test is left that could ask it.
        Mask.reset();
        Fields.reset();
        InstallKolvexDictionaryRegistration(Previous);
        MessagesFixture::TearDown();
    }

    TKClass_MaskPage* AddPage(const QString& name)
    {
        TKClass_MaskPage* page = Mask->GetMaskPages()->AddPage();
        page->SetName(name);
        return page;
    }
    // AddItem creates an object of the class passed in, which is what makes the static_cast valid,
    // so both have to name the same class. The edit is not bound yet; that takes a later call with
    // the field definitions.
    static TKClass_MaskItem_Edit* AddEdit(TKClass_MaskPage* page, const QString& fieldName,
                                          TVAL_VType validationType = VNoV, bool enabled = true)
    {
        auto* edit = static_cast<TKClass_MaskItem_Edit*>(
            page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
        edit->SetFieldName(fieldName);
        edit->SetValidationType(validationType);
        edit->SetEnabled(enabled);
        return edit;
    }
    // Saves into memory, so that two masks can be compared byte by byte and a header can be
    // patched.
    static QByteArray Stream(TK_Kolvex& object)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        object.SaveKolvexClassToStream(&buffer);
        return buffer.data();
    }
    // A read error passes through as EKolvexError; the partly read mask is released by its owner
    // on the way out.
    static TKOwned<TKClass_Mask> Load(const QByteArray& bytes)
    {
        TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        mask->LoadKolvexClassFromStream(&buffer);
        return mask;
    }
    // An error can hold several lines. Joining them lets a test search for a message without
    // knowing which line it is on.
    static QString ErrorText(const EKolvexError& e)
    {
        QStringList lines;
        GetErrorLines(e, lines);
        return lines.join(u'\n');
    }

    DictionaryRegistrationDouble Registration;
    IKolvexDictionaryRegistration* Previous = nullptr;
    TKOwned<TKClass_FieldDefs> Fields;
    TKOwned<TKClass_Mask> Mask;
};

TEST_F(MaskTest, ClassesHaveTheirIdsAndTheMaskItsStreamIdentifier)
{
    const struct {
        quint16 Id;
        TK_KolvexClass Class;
    } cases[] = {
        {642, TK_KolvexClass::Of<TKClass_MaskItems>()},
        {643, TK_KolvexClass::Of<TKClass_MaskPage>()},
        {644, TK_KolvexClass::Of<TKClass_MaskPages>()},
        {645, TK_KolvexClass::Of<TKClass_Mask>()},
    };
    // A class registered under the wrong id shows up as a different descriptor, and the id is
    // printed with the failure.
    for (const auto& c : cases)
        EXPECT_EQ(GetKolvexClass(c.Id).Descriptor(), c.Class.Descriptor()) << c.Id;

    quint16 oldId = 0;
    TSTMIdf identifier;
    Mask->GetStmIdf(oldId, identifier);
    // 2022 is also the first 16-bit value of a version 4 mask stream, so a change here would part
    // the class from its old files.
    EXPECT_EQ(oldId, 2022);
    EXPECT_EQ(identifier.STM_ID, QByteArray("Kolvex20-MASK"));
    // The two version bytes follow the identifier directly in the stream, which is why the stream
    // tests search for the name with 05 05 behind it.
    EXPECT_EQ(identifier.STM_SVHi, 5);
    EXPECT_EQ(identifier.STM_SVLo, 5);
}

TEST_F(MaskTest, CreateEditInfoBindsItemsByTheirFieldsAndDictionaries)
{
    // Each row is one edit and what binding makes of it. Key fields and names without a field stay
    // unbound; case does not matter. An unusable dictionary has two outcomes: with VDictV the edit
    // stays enabled and carries the load error, with VDictComboV or VStrLV it is disabled and
    // carries none. SOIL has a usable dictionary, so only the SEP3 mark is set. CREATED is bound,
    // but its default value disables it.
    const struct {
        const char* Field;
        TVAL_VType Type;
        bool Bound;
        bool Enabled;
        const char* DictionaryError;
        bool Sep;
    } cases[] = {
        {"LOCID", VNoV, false, true, "", false},
        {"recid", VNoV, false, true, "", false},
        {"MISSING", VNoV, false, true, "", false},
        {"shortname", VNoV, true, true, "", false},
        {"CODE", VDictV, true, true, "cannot load BROKEN", false},
        {"CODE", VDictComboV, true, false, "", false},
        {"CODE", VStrLV, true, false, "", false},
        {"SOIL", VDictV, true, true, "", true},
        {"CREATED", VNoV, true, false, "", false},
    };
    TKClass_MaskPage* page = AddPage(QStringLiteral("General"));
    for (const auto& c : cases)
        AddEdit(page, QString::fromLatin1(c.Field), c.Type);
    // A label between the edits is passed over.
    page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Label>());
    page->CreateEditInfo(Fields.get());

    // The nine edits were added first and in table order, so item i belongs to case i.
    const TKClass_MaskItems* items = page->GetMaskItems();
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::string(c.Field) + " type " + std::to_string(c.Type));
        const auto* edit = ObjectAs<TKClass_MaskItem_Edit>(items->Item(i));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->EditFieldDef != nullptr, c.Bound);
        // Compares pointers: the edit has to refer to the definition inside Fields, not to an
        // equal copy.
        if (c.Bound)
            EXPECT_EQ(edit->EditFieldDef, Fields->FindFieldDef(QString::fromLatin1(c.Field)));
        EXPECT_EQ(edit->Enabled(), c.Enabled);
        EXPECT_EQ(edit->DictionaryError, QString::fromLatin1(c.DictionaryError));
        EXPECT_EQ(edit->SEPDictionary, c.Sep);
    }
    EXPECT_TRUE(page->MaskPageAvail);
}

TEST_F(MaskTest, KeyFieldsAreNeverEnumerated)
{
    TKClass_MaskPage* page = AddPage(QStringLiteral("Keys"));
    // Of these four edits only DEPTH gets bound. LOCID and RecId name key fields, the second in
    // mixed case, and MISSING has no definition.
    AddEdit(page, QStringLiteral("LOCID"));
    AddEdit(page, QStringLiteral("MISSING"));
    AddEdit(page, QStringLiteral("DEPTH"));
    AddEdit(page, QStringLiteral("RecId"));
    page->CreateEditInfo(Fields.get());

    QStringList seen;
    // The enumerator starts before the first item, so MoveNext has to return true before
    // GetCurrent can be used. It steps over unbound edits by itself.
    TMaskItem_Edit_Enumerator items = page->GetEnumerator();
    EXPECT_EQ(items.GetCurrent(), nullptr) << "before the first item";
    while (items.MoveNext())
        seen << items.GetCurrent()->FieldName();
    EXPECT_EQ(seen, QStringList{QStringLiteral("DEPTH")});
    // Another step past the end is allowed and returns false again.
    EXPECT_FALSE(items.MoveNext());
    EXPECT_EQ(items.GetCurrent(), nullptr);

    // The page does hold an edit named LOCID, yet the answer is false, because the question is
    // about bound edits and not about names.
    EXPECT_FALSE(page->HasEditField(QStringLiteral("locid")));
    EXPECT_FALSE(page->HasEditField(QStringLiteral("missing")));
    EXPECT_TRUE(page->HasEditField(QStringLiteral("depth")));

    // Binding again to no structure unbinds everything.
    page->CreateEditInfo(nullptr);
    // Binding starts afresh on each call. A binding left over from the previous call could point
    // into a structure that its owner has since released.
    EXPECT_FALSE(page->HasEditField(QStringLiteral("DEPTH")));
    EXPECT_FALSE(page->MaskPageAvail);
}

TEST_F(MaskTest, PageIsAvailableOnlyWithAnEditableBoundItem)
{
    TKClass_MaskPage* readOnly = AddPage(QStringLiteral("Read only"));
    // CREATED gets bound but disabled, and the other two are not bound, so nothing on this page
    // can be edited.
    AddEdit(readOnly, QStringLiteral("CREATED"));
    AddEdit(readOnly, QStringLiteral("LOCID"));
    AddEdit(readOnly, QStringLiteral("MISSING"));
    readOnly->CreateEditInfo(Fields.get());
    EXPECT_FALSE(readOnly->MaskPageAvail);

    TKClass_MaskPage* disabled = AddPage(QStringLiteral("Disabled"));
    // Here the edit itself is switched off. Availability needs a binding and the enabled state,
    // HasEditField only the binding.
    AddEdit(disabled, QStringLiteral("DEPTH"), VNoV, false);
    disabled->CreateEditInfo(Fields.get());
    EXPECT_FALSE(disabled->MaskPageAvail);
    EXPECT_TRUE(disabled->HasEditField(QStringLiteral("DEPTH"))) << "bound though not editable";

    TKClass_MaskPage* editable = AddPage(QStringLiteral("Editable"));
    AddEdit(editable, QStringLiteral("CREATED"));
    // One editable item is enough; the read-only CREATED beside it does not count against the
    // page.
    AddEdit(editable, QStringLiteral("DEPTH"));
    editable->CreateEditInfo(Fields.get());
    EXPECT_TRUE(editable->MaskPageAvail);
}

TEST_F(MaskTest, GeneralDataGridTakesTheMaskFieldOrderOnce)
{
    TKClass_MaskPage* first = AddPage(QStringLiteral("First"));
    AddEdit(first, QStringLiteral("DEPTH"));
    // SHORTNAME appears twice, disabled here and enabled on the second page. The first occurrence
    // settles both its place in the list and its read-only flag.
    AddEdit(first, QStringLiteral("SHORTNAME"), VNoV, false);
    AddEdit(first, QStringLiteral("LOCID"));
    TKClass_MaskPage* second = AddPage(QStringLiteral("Second"));
    AddEdit(second, QStringLiteral("shortname"));
    AddEdit(second, QStringLiteral("MISSING"));
    AddEdit(second, QStringLiteral("CREATED"));
    // Set beforehand so that clearing it can be seen; a field that starts out writable would pass
    // without being touched.
    Fields->FindFieldDef(QStringLiteral("DEPTH"))->SetIsReadOnly(true);

    TKOwned<TKClass_IDList> indexes = TK_Kolvex::CreateRoot<TKClass_IDList>();
    // The list receives positions in Fields, in the order of the mask: DEPTH comes before
    // SHORTNAME although it was added to Fields after it. LOCID, MISSING and the second shortname
    // add nothing. No CreateEditInfo call is needed before this one.
    Mask->PrepareGeneralDataGrid(Fields.get(), tuc_imperial, indexes.get());

    ASSERT_EQ(indexes->Count(), 3);
    EXPECT_EQ(indexes->GetID(0), quint32(Fields->FindFieldIndex(QStringLiteral("DEPTH"))));
    EXPECT_EQ(indexes->GetID(1), quint32(Fields->FindFieldIndex(QStringLiteral("SHORTNAME"))));
    EXPECT_EQ(indexes->GetID(2), quint32(Fields->FindFieldIndex(QStringLiteral("CREATED"))));

    const TKClass_FieldDef* depth = Fields->FindFieldDef(QStringLiteral("DEPTH"));
    const TKClass_FieldDef* shortName = Fields->FindFieldDef(QStringLiteral("SHORTNAME"));
    const TKClass_FieldDef* created = Fields->FindFieldDef(QStringLiteral("CREATED"));
    EXPECT_FALSE(depth->IsReadOnly()) << "editable item clears the flag";
    EXPECT_TRUE(shortName->IsReadOnly()) << "the first page's item decides";
    EXPECT_TRUE(created->IsReadOnly());
    // Listed fields also take the unit system from the call and get validation options; LOCID,
    // which is left out of the list, gets none.
    for (const TKClass_FieldDef* field : {depth, shortName, created}) {
        EXPECT_EQ(field->CurrentInputUnitSystem, tuc_imperial);
        EXPECT_NE(field->ValidateOptions(), nullptr);
    }
    EXPECT_EQ(Fields->FindFieldDef(QStringLiteral("LOCID"))->ValidateOptions(), nullptr);

    // Indexes already listed stay as they are and are not added again.
    TKOwned<TKClass_IDList> preset = TK_Kolvex::CreateRoot<TKClass_IDList>();
    preset->AddID(quint32(Fields->FindFieldIndex(QStringLiteral("CREATED"))));
    Mask->PrepareGeneralDataGrid(Fields.get(), tuc_metric, preset.get());
    // CREATED keeps its place in front because it was there before the call. DEPTH and SHORTNAME
    // follow in mask order, and CREATED does not appear a second time.
    EXPECT_EQ(preset->GetSeparatedIDs(u','),
              QStringLiteral("%1,%2,%3")
                  .arg(Fields->FindFieldIndex(QStringLiteral("CREATED")))
                  .arg(Fields->FindFieldIndex(QStringLiteral("DEPTH")))
                  .arg(Fields->FindFieldIndex(QStringLiteral("SHORTNAME"))));
}

TEST_F(MaskTest, EnlargedDimensionScalesOnce)
{
    TKClass_MaskPage* page = AddPage(QStringLiteral("P"));
    TKClass_MaskItem_Edit* edit = AddEdit(page, QStringLiteral("DEPTH"));
    edit->SetBounds(100, 10, 35, 21);
    TKClass_MaskPage* other = AddPage(QStringLiteral("Q"));
    TKClass_MaskItem_Basic* bevel = other->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Bevel>());
    // An item of another class on a second page shows that scaling reaches beyond edits and beyond
    // the first page.
    bevel->SetBounds(3, 5, 7, 1);
    Mask->SetWidth(506);
    Mask->SetHeight(281);

    // The argument 2 selects the normal size, so positions, mask size and font size stay as they
    // are.
    Mask->SetMaskDimension(2);
    EXPECT_EQ(Mask->Dimension, TKClass_Mask::DimensionNormal);
    EXPECT_EQ(edit->Left(), 100);
    EXPECT_EQ(Mask->Width(), 506);
    EXPECT_EQ(Mask->GetMaskFontSize(), 8);

    // Enlarging multiplies by 1.25 and rounds: a width of 35 gives 43.75 and so 44. The second
    // pass repeats the call on a mask that is already enlarged, and Left has to stay 125 instead
    // of growing to 156.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        Mask->SetMaskDimension(1);
        EXPECT_EQ(Mask->Dimension, TKClass_Mask::DimensionEnlarged);
        EXPECT_EQ(edit->Left(), 125);
        // Halves are rounded up here and for the mask width; rounding to even would give 12 and
        // 632.
        EXPECT_EQ(edit->Top(), 13);  // 12.5
        EXPECT_EQ(edit->Width(), 44);
        EXPECT_EQ(edit->Height(), 26);  // 26.25
        EXPECT_EQ(bevel->Left(), 4);
        EXPECT_EQ(bevel->Top(), 6);
        EXPECT_EQ(bevel->Width(), 9);
        EXPECT_EQ(bevel->Height(), 1);
        EXPECT_EQ(Mask->Width(), 633);  // 632.5
        EXPECT_EQ(Mask->Height(), 351);
        EXPECT_EQ(Mask->GetMaskFontSize(), 10);
    }

    TKOwned<TKClass_Mask> copy = TK_Kolvex::CreateRoot<TKClass_Mask>();
    // Dimension tells whether a mask is already enlarged, so a runtime copy has to take it over.
    copy->AssignRuntime(Mask.get());
    EXPECT_EQ(copy->Dimension, TKClass_Mask::DimensionEnlarged);
}

TEST_F(MaskTest, EnlargedCoordinatesStayWithinSixteenBits)
{
    TKClass_MaskPage* page = AddPage(QStringLiteral("P"));
    // Results are rounded first and then held within -32768 to 32767. 30000 gives 37500 and stops
    // at 32767. 26213 gives 32766.25 and just fits, while 26214 gives 32767.5, which would round
    // to 32768 and is held at 32767. -26214 gives -32767.5 and rounds away from zero to -32768,
    // the lowest value allowed.
    const struct {
        qint16 Value;
        qint16 Enlarged;
    } cases[] = {
        {30000, 32767}, {-30000, -32768}, {26213, 32766}, {26214, 32767}, {-26214, -32768}, {32767, 32767},
    };
    std::vector<TKClass_MaskItem_Edit*> edits;
    for (const auto& c : cases) {
        // The names run from F0 to F5 and match no field; scaling does not depend on a binding.
        TKClass_MaskItem_Edit* edit = AddEdit(page, QStringLiteral("F%1").arg(edits.size()));
        edit->SetBounds(c.Value, c.Value, 10, 10);
        edits.push_back(edit);
    }
    Mask->SetWidth(30000);
    Mask->SetMaskDimension(1);
    for (size_t i = 0; i < edits.size(); ++i) {
        EXPECT_EQ(edits[i]->Left(), cases[i].Enlarged) << cases[i].Value;
        EXPECT_EQ(edits[i]->Top(), cases[i].Enlarged) << cases[i].Value;
    }
    EXPECT_EQ(Mask->Width(), 32767);
}

TEST_F(MaskTest, FindsEditAndRadioItemsAcrossPages)
{
    TKClass_MaskPage* first = AddPage(QStringLiteral("First"));
    AddEdit(first, QStringLiteral("DEPTH"));
    TKClass_MaskPage* second = AddPage(QStringLiteral("Second"));
    // The search has to return this item and not the one added next, which has the same name in
    // other case: the first match wins.
    TKClass_MaskItem_Edit* shortName = AddEdit(second, QStringLiteral("ShortName"));
    AddEdit(second, QStringLiteral("SHORTNAME"));
    auto* radio = static_cast<TKClass_MaskItem_Radio*>(second->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Radio>()));
    radio->SetRadioID(4);
    auto* label = static_cast<TKClass_MaskItem_Label*>(first->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Label>()));
    // Uses the same number as the radio id, on an earlier page. A search that compared numbers
    // without checking the item class would stop at this label.
    label->SetBorder(4);

    EXPECT_EQ(Mask->FindItem_Edit(QStringLiteral("shortname")), shortName);
    EXPECT_EQ(Mask->FindItem_Edit(QStringLiteral("nothing")), nullptr);
    EXPECT_EQ(Mask->FindItem_Radio(4), radio) << "a label's byte is no radio id";
    EXPECT_EQ(Mask->FindItem_Radio(5), nullptr);
}

TEST_F(MaskTest, ClassStreamRoundTripKeepsPagesItemsAndPositions)
{
    Mask->SetDescriptor(QStringLiteral("BH_GENERAL"));
    Mask->SetName(QStringLiteral("Bohrung allgemein"));
    // All four bytes of the value differ, so a lost or swapped byte would show after loading.
    Mask->SetFlags(0x12345678u);
    Mask->SetTableDescriptor(QStringLiteral("LOC_GENERAL"));
    Mask->SetWidth(506);
    Mask->SetHeight(281);
    // The umlaut lies outside ASCII, so the page name also tests how text is encoded.
    TKClass_MaskPage* first = AddPage(QStringLiteral("Allgemein \u00C4"));
    TKClass_MaskItem_Edit* edit = AddEdit(first, QStringLiteral("DEPTH"), VRealV);
    edit->SetBounds(100, 20, 35, 21);
    edit->SetShortHelp(QStringLiteral("short"));
    auto* label = static_cast<TKClass_MaskItem_Label*>(first->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Label>()));
    label->SetText(QStringLiteral("Depth:"));
    label->SetBounds(5, 20, 90, 21);
    TKClass_MaskPage* second = AddPage(QStringLiteral("Second"));
    second->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Bevel>())->SetBounds(1, 2, 3, 4);

    const QByteArray bytes = Stream(*Mask);
    // Length 15 is the 13 characters of the identifier plus the two version bytes.
    ASSERT_TRUE(bytes.contains(QByteArray("Kolvex20-MASK\x05\x05", 15)));
    TKOwned<TKClass_Mask> loaded = Load(bytes);
    // Saving the loaded mask again also covers values not named below. A value that neither saving
    // nor loading handled would slip through this comparison, so the main ones are checked singly
    // as well.
    EXPECT_EQ(Stream(*loaded), bytes);
    EXPECT_EQ(loaded->Descriptor(), QStringLiteral("BH_GENERAL"));
    EXPECT_EQ(loaded->Flags(), 0x12345678u);
    EXPECT_EQ(loaded->TableDescriptor(), QStringLiteral("LOC_GENERAL"));
    ASSERT_EQ(loaded->GetMaskPages()->Count(), 2);
    const TKClass_MaskPage* page = loaded->GetMaskPages()->Page(0);
    EXPECT_EQ(page->Name(), QStringLiteral("Allgemein \u00C4"));
    ASSERT_EQ(page->GetMaskItems()->Count(), 2);
    const auto* loadedEdit = ObjectAs<TKClass_MaskItem_Edit>(page->GetMaskItems()->Item(0));
    ASSERT_NE(loadedEdit, nullptr);
    EXPECT_EQ(loadedEdit->FieldName(), QStringLiteral("DEPTH"));
    EXPECT_EQ(loadedEdit->ValidationType(), VRealV);
    EXPECT_EQ(loadedEdit->Left(), 100);
    EXPECT_EQ(loadedEdit->Width(), 35);
    EXPECT_EQ(loadedEdit->ShortHelp(), QStringLiteral("short"));
    const auto* loadedLabel = ObjectAs<TKClass_MaskItem_Label>(page->GetMaskItems()->Item(1));
    ASSERT_NE(loadedLabel, nullptr);
    EXPECT_EQ(loadedLabel->Text(), QStringLiteral("Depth:"));
    const TKClass_MaskItem_Basic* bevel = loaded->GetMaskPages()->Page(1)->GetMaskItems()->Item(0);
    ASSERT_NE(ObjectAs<TKClass_MaskItem_Bevel>(const_cast<TKClass_MaskItem_Basic*>(bevel)), nullptr);
    EXPECT_EQ(bevel->Height(), 4);
}

TEST_F(MaskTest, ClassStreamVersionsFromFiveLoadAndNewerOnesAreRefused)
{
    AddEdit(AddPage(QStringLiteral("P")), QStringLiteral("DEPTH"));
    const QByteArray current = Stream(*Mask);
    const QByteArray header("Kolvex20-MASK\x05\x05", 15);
    ASSERT_TRUE(current.contains(header));

    for (const char minor : {'\x00', '\x03'}) {
        SCOPED_TRACE(int(minor));
        QByteArray older = current;
        // Only the minor version changes while the body keeps the 5.5 layout, so 5.0 and 5.3 have
        // to be read in the same way. The lengths are explicit because a minor version of 0 would
        // end a C string early.
        older.replace(header, QByteArray(QByteArray("Kolvex20-MASK\x05", 14) + QByteArray(1, minor)));
        TKOwned<TKClass_Mask> loaded = Load(older);
        ASSERT_EQ(loaded->GetMaskPages()->Count(), 1);
        EXPECT_EQ(loaded->FindItem_Edit(QStringLiteral("DEPTH"))->FieldName(), QStringLiteral("DEPTH"));
    }

    // 5.6 and 6.0 both lie above 5.5 and give error 1627, so a single newer minor version is
    // already refused. A different identifier with the right version gives 1633.
    const struct {
        QByteArray To;
        quint16 Error;
    } refused[] = {{QByteArray("Kolvex20-MASK\x05\x06", 15), 1627},
                   {QByteArray("Kolvex20-MASK\x06\x00", 15), 1627},
                   {QByteArray("Kolvex20-MASQ\x05\x05", 15), 1633}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Error);
        QByteArray bytes = current;
        bytes.replace(header, c.To);
        // Only EKolvexError is accepted; another exception would leave the test body and fail it.
        // ADD_FAILURE does not stop the test, so the remaining headers are still tried.
        try {
            Load(bytes);
            ADD_FAILURE() << "loaded";
        } catch (const EKolvexError& e) {
            // Only the first 20 characters of the message are compared, so differences further on
            // have no effect.
            EXPECT_TRUE(ErrorText(e).contains(GetResMessage(c.Error).left(20))) << ErrorText(e).toStdString();
        }
        EXPECT_EQ(StreamTextMode(), 3);
    }
}

} // namespace
} // namespace TK_Mask_test
