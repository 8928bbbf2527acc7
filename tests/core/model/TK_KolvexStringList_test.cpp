/*
 * Tests the string list class together with the string item and the generic collection that can
 * hold such objects. Helpers build a list from plain strings and turn lists back into string
 * sequences, so expectations compare whole contents in order. An owner class holds one sub-object
 * of each kind and carries all three through the class stream and class XML. The fixture registers
 * the classes before objects are created and clears the shared settings store around each test.
 */
#include "core/model/TK_KolvexStringList.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"
#include "tests/core/collections/KolvexRegistry_fixture.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_KolvexStringList_test {
namespace {

QStringList Entries(const TKClass_StringList& list)
{
    QStringList entries;
    for (qsizetype i = 0; i < list.Count(); ++i)
        entries.append(list.GetString(i));
    return entries;
}

QStringList Lines(const TStringList& list)
{
    QStringList lines;
    for (qsizetype i = 0; i < list.Count(); ++i)
        lines.append(list.Strings(i));
    return lines;
}

// Creates an owned root list and adds the entries one by one in the given order, with no filtering
// of its own.
TKOwned<TKClass_StringList> ListOf(const QStringList& entries)
{
    TKOwned<TKClass_StringList> list = TK_Kolvex::CreateRoot<TKClass_StringList>();
    for (const QString& entry : entries)
        list->AddString(entry);
    return list;
}

// An owner with a string list, a string item and a generic collection as sub-objects.
class TKClass_SLOwner : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SLOwner, TK_Kolvex)
public:
    // Numbers of the sub-object slots. InitProperties fills each slot with a class, and the
    // accessor for that slot must ask for the same class.
    static constexpr quint8 ObjList = 1;
    static constexpr quint8 ObjString = 2;
    static constexpr quint8 ObjCollection = 3;
    TKClass_StringList* List() const { return GetObjectAs<TKClass_StringList>(ObjList); }
    TKClass_String* Text() const { return GetObjectAs<TKClass_String>(ObjString); }
    TKClass_KolvexCollection* Collection() const { return GetObjectAs<TKClass_KolvexCollection>(ObjCollection); }

protected:
    // Protected, so instances come from the factory functions such as CreateRoot, as for the other
    // model classes here.
    TKClass_SLOwner() = default;
    // The base class sets up its properties first; then one sub-object is created per slot, which
    // lets the tests use the accessors without checking for null.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitKolvexClass(ClassOf<TKClass_StringList>(), ObjList);
        InitKolvexClass(ClassOf<TKClass_String>(), ObjString);
        InitKolvexClass(ClassOf<TKClass_KolvexCollection>(), ObjCollection);
    }
};

class StringListTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The registry tests write to a store that outlives a single test, so it is cleared here
        // and again in TearDown.
        ResetRegistryStore();
        RegisterModelClass<TKClass_StringList>(236);
        RegisterModelClass<TKClass_KolvexCollection>(883);
        RegisterModelClass<TKClass_String>(927);
        RegisterModelClass<TKClass_IDList>(207);
        RegisterModelClass<TKClass_SLOwner>(9201);
    }
    void TearDown() override
    {
        ResetRegistryStore();
        ModelFixture::TearDown();
    }
};

TEST_F(StringListTest, TextAccessEditsTheEntriesInOrder)
{
    TKOwned<TKClass_StringList> list = ListOf({QStringLiteral("b"), QStringLiteral("d")});
    list->AtInsertString(0, QStringLiteral("a"));
    list->AtInsertString(2, QStringLiteral("c"));
    // The index -1 appends. Starting from b, d the list becomes a, b, d, then a, b, c, d, and
    // finally a, b, c, d, e.
    list->AtInsertString(-1, QStringLiteral("e"));
    EXPECT_EQ(Entries(*list), QStringList({"a", "b", "c", "d", "e"}));
    // With 5 entries, index 9 is refused for inserting and index 5, one past the last entry, for
    // reading.
    EXPECT_THROW(list->AtInsertString(9, QStringLiteral("x")), EListError);
    EXPECT_THROW(list->GetString(5), EListError);

    list->SetString(1, QStringLiteral("B"));
    EXPECT_EQ(list->Items(1), QStringLiteral("B"));
    EXPECT_EQ(list->IndexOfString(QStringLiteral("B")), 1);
    EXPECT_EQ(list->IndexOfString(QStringLiteral("b")), -1) << "IndexOfString is exact";
    // The second argument asks to ignore case: b finds the entry B when it is true and not when it
    // is false.
    EXPECT_TRUE(list->HasString(QStringLiteral("b"), true));
    EXPECT_FALSE(list->HasString(QStringLiteral("b"), false));

    list->DeleteString(QStringLiteral("C"), false);
    EXPECT_EQ(list->Count(), 5) << "a case-sensitive delete of a missing text changes nothing";
    // Ignoring case, C matches the entry c, which is removed, and the later entries move up.
    list->DeleteString(QStringLiteral("C"), true);
    EXPECT_EQ(Entries(*list), QStringList({"a", "B", "d", "e"}));
}

TEST_F(StringListTest, TextEndsEveryEntryWithCrLfAndSplitsLines)
{
    TKOwned<TKClass_StringList> list = ListOf({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    EXPECT_EQ(list->Text(), QStringLiteral("one\r\ntwo\r\nthree\r\n"));
    // Both a CR LF pair and a single LF end a line, and the last line counts even without a line
    // end.
    list->SetText(QStringLiteral("x\r\ny\nz"));
    EXPECT_EQ(Entries(*list), QStringList({"x", "y", "z"}));
    // Empty text gives no entries at all, not one blank entry.
    list->SetText(QString());
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->Text(), QString());
}

TEST_F(StringListTest, NameValueAccessIgnoresCase)
{
    TKOwned<TKClass_StringList> list = TK_Kolvex::CreateRoot<TKClass_StringList>();
    list->SetValue(QStringLiteral("Color"), QStringLiteral("Red"));
    EXPECT_EQ(Entries(*list), QStringList({"Color=Red"}));
    EXPECT_EQ(list->GetValue(QStringLiteral("color")), QStringLiteral("Red"));
    EXPECT_EQ(list->Values(QStringLiteral("COLOR")), QStringLiteral("Red"));
    // The existing entry is found without regard to case and takes over the new spelling of the
    // name. Only the first equals sign separates name and value, so the value may contain another
    // one.
    list->SetValue(QStringLiteral("COLOR"), QStringLiteral("Blue=dark"));
    EXPECT_EQ(Entries(*list), QStringList({"COLOR=Blue=dark"})) << "the entry is replaced in place";
    EXPECT_EQ(list->GetValue(QStringLiteral("Color")), QStringLiteral("Blue=dark"));
    // Setting an empty value deletes the entry, and for a name that does not exist it adds
    // nothing.
    list->SetValue(QStringLiteral("Color"), QString());
    EXPECT_EQ(list->Count(), 0);
    list->SetValue(QStringLiteral("Missing"), QString());
    EXPECT_EQ(list->Count(), 0);

    // Entries without "=" have no name; "=x" has the empty name.
    TKOwned<TKClass_StringList> mixed = ListOf({QStringLiteral("Size"), QStringLiteral("=x"), QStringLiteral("size=3")});
    // Index 0 holds Size without an equals sign and is passed over, so the search ends at size=3
    // with index 2.
    EXPECT_EQ(mixed->IndexOfName(QStringLiteral("size")), 2);
    EXPECT_EQ(mixed->IndexOfName(QString()), 1);
    EXPECT_EQ(mixed->GetValue(QString()), QStringLiteral("x"));
    // An unknown name gives an empty value, so a caller cannot tell it from an entry with nothing
    // after the equals sign.
    EXPECT_EQ(mixed->GetValue(QStringLiteral("depth")), QString());
}

TEST_F(StringListTest, ConditionsSelectEntriesByTypeIgnoringCase)
{
    TKOwned<TKClass_StringList> list =
        ListOf({QStringLiteral("IF1=a"), QStringLiteral("if2=b"), QStringLiteral("X=c"), QStringLiteral("IF")});
    TStringList values;
    values.Add(QStringLiteral("kept"));
    // Values are appended and the result is the size of the target list: one text already there
    // plus three matches. An entry matches when its name starts with IF in any case, and the bare
    // IF contributes an empty value.
    EXPECT_EQ(list->GetConditionList(QStringLiteral("IF"), values), 4);
    EXPECT_EQ(Lines(values), QStringList({"kept", "a", "b", ""}));

    // With no entry of the requested type the condition holds for any value. Once there is one,
    // some entry of that type must have the value, ignoring case. The last row has z under X,
    // which is another type, so the result is false.
    const struct {
        QStringList Entries;
        const char* Value;
        bool Expected;
    } cases[] = {
        {{}, "z", true},
        {{"X=c", "Y=d"}, "z", true},
        {{"IF1=a", "if2=b"}, "z", false},
        {{"IF1=a", "if2=b"}, "B", true},
        {{"IF1=a", "X=z"}, "z", false},
    };
    for (const auto& c : cases) {
        TKOwned<TKClass_StringList> conditions = ListOf(c.Entries);
        EXPECT_EQ(conditions->ConditionOK(QStringLiteral("IF"), QString::fromLatin1(c.Value)), c.Expected)
            << c.Entries.join(u',').toStdString() << " / " << c.Value;
    }
}

TEST_F(StringListTest, ParamListAndItemsCopyTheEntries)
{
    TKOwned<TKClass_StringList> list = ListOf(
        {QStringLiteral("Depth  =1"), QStringLiteral("plain"), QStringLiteral(" =2"), QStringLiteral("Top=0"), QStringLiteral("depth=4")});
    TStringList params;
    list->GetParamList(params);
    // Names are copied without their trailing blanks. Entries without an equals sign or with a
    // blank name are left out, and Depth and depth both stay because duplicates are not merged
    // here.
    EXPECT_EQ(Lines(params), QStringList({"Depth", "Top", "depth"}));
    // A count of zero shows that any update started on the target list was ended again; otherwise
    // it would remain in its updating state.
    EXPECT_EQ(params.UpdateCount(), 0);

    TKOwned<TKClass_StringList> duplicates = ListOf({QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("c")});
    TStringList all;
    duplicates->GetItems(all, false);
    EXPECT_EQ(Lines(all), QStringList({"a", "B", "A", "c"}));
    TStringList unique;
    unique.Add(QStringLiteral("c"));
    // The target already holds c. From a, B, A, c it therefore takes a and B, since A equals a and
    // c is present.
    duplicates->GetItems(unique, true);
    EXPECT_EQ(Lines(unique), QStringList({"c", "a", "B"})) << "the list's case-insensitive rule decides";
    TStringList exact;
    // The target list's own setting decides what a duplicate is: now A and a differ, and all four
    // entries are taken.
    exact.SetCaseSensitive(true);
    duplicates->GetItems(exact, true);
    EXPECT_EQ(Lines(exact), QStringList({"a", "B", "A", "c"}));

    // SetItems replaces the previous four entries, while AddItems appends to what is there.
    duplicates->SetItems(TStringList(QStringList({"x", "y"})));
    duplicates->AddItems(TStringList(QStringList({"z"})));
    EXPECT_EQ(Entries(*duplicates), QStringList({"x", "y", "z"}));
}

TEST_F(StringListTest, RegistryRoundTripKeepsEveryNonEmptyEntry)
{
    const QString path = QStringLiteral("Lists");
    TKOwned<TKClass_StringList> list = ListOf({QStringLiteral("one"), QString(), QStringLiteral("three"), QStringLiteral("four")});
    list->REGWriteStrings(path, QStringLiteral("Recent"));
    // The entry old must be gone after reading, which shows that the stored strings replace the
    // content instead of joining it.
    TKOwned<TKClass_StringList> read = ListOf({QStringLiteral("old")});
    read->REGReadStrings(path, QStringLiteral("Recent"));
    // The blank entry is lost, but it must not act as a gap that ends the reading, so three and
    // four still arrive.
    EXPECT_EQ(Entries(*read), QStringList({"one", "three", "four"}));

    // Writing erases the section first.
    ListOf({QStringLiteral("only")})->REGWriteStrings(path, QStringLiteral("Recent"));
    // Three strings were stored here before. Without the erasure the later ones would still be
    // found after the new first value.
    read->REGReadStrings(path, QStringLiteral("Recent"));
    EXPECT_EQ(Entries(*read), QStringList({"only"}));

    // Reading stops at the first missing value.
    for (const char* name : {"E0", "E1", "E3"})
        WriteSystemRegistryString(path, QStringLiteral("Gap"), QString::fromLatin1(name), QString::fromLatin1(name).toLower());
    // E0 and E1 are read, E2 is missing, and so E3 is never reached.
    read->REGReadStrings(path, QStringLiteral("Gap"));
    EXPECT_EQ(Entries(*read), QStringList({"e0", "e1"}));

    // At most 100 values.
    TKOwned<TKClass_StringList> many = TK_Kolvex::CreateRoot<TKClass_StringList>();
    for (int i = 0; i < 120; ++i)
        many->AddString(QString::number(i));
    many->REGWriteStrings(path, QStringLiteral("Many"));
    read->REGReadStrings(path, QStringLiteral("Many"));
    // Of the 120 entries the first hundred survive the round trip, with the numbers 0 to 99.
    ASSERT_EQ(read->Count(), 100);
    EXPECT_EQ(read->GetString(99), QStringLiteral("99"));
}

TEST_F(StringListTest, ListViewListsEveryEntry)
{
    TKOwned<TKClass_StringList> list = ListOf({QStringLiteral("a"), QStringLiteral("b")});
    TObjPointerColl shown;
    list->ListViewUI_AddClasses(&shown);
    ASSERT_EQ(shown.Count(), 2);
    // Each entry is shown as a TK_PropertyString, which is what makes the static cast valid.
    EXPECT_EQ(static_cast<TK_PropertyString*>(shown.At(1))->Value, QStringLiteral("b"));
}

TEST_F(StringListTest, StringAndGenericCollection)
{
    TKOwned<TKClass_KolvexCollection> collection = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    // Blank strings become items too, and SortID counts from 1: the second item has an empty name
    // but still takes number 2.
    collection->BuildStringCollection(TStringList(QStringList({"north", "", "south"})));
    ASSERT_EQ(collection->Count(), 3);
    QStringList names;
    for (TK_Object* child : *collection) {
        auto* item = ObjectAs<TKClass_String>(child);
        ASSERT_NE(item, nullptr);
        names.append(item->UserClassName() + u'#' + QString::number(item->SortID));
    }
    EXPECT_EQ(names, QStringList({"north#1", "#2", "south#3"}));

    TCollectionOptions options;
    collection->GetCollectionClassInfo(options);
    // The item class is the general model base, which fits a collection that accepts objects of
    // any class, as the nested list in the round-trip test shows.
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TK_Kolvex>());
    EXPECT_EQ(options.CollectionFrameOption, tcfb_allbuttons | tcfb_hideworkbutton);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.PropsMsg, 0);
    EXPECT_EQ(options.MinItemCount, 0);
    EXPECT_EQ(collection->ClassImageIndex(), 58);
    EXPECT_EQ(collection->UserClassName(), QString());

    // No clipboard operation, whatever is on the clipboard.
    TTK_ClipboardInfo info;
    // Filled with stale values beforehand, so the test fails if the call merely leaves the
    // structure alone instead of clearing it.
    info.ClipboardInfo = {tclpo_CopyClass};
    info.ItemClassName = QStringLiteral("stale");
    collection->GetClipboardInfo(TK_KolvexClass::Of<TKClass_KolvexCollection>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    EXPECT_EQ(info.ItemClassName, QString());

    TCollectionOptions listOptions;
    TK_Kolvex::CreateRoot<TKClass_StringList>()->GetCollectionClassInfo(listOptions);
    // A string list holds properties rather than objects, so it names a property class and leaves
    // the collection class unset.
    EXPECT_EQ(listOptions.PropertyClass, TK_PropertyClass::Of<TK_PropertyString>());
    EXPECT_FALSE(listOptions.CollectionClass);
}

// All three classes through the class stream and class XML.
TEST_F(StringListTest, ClassStreamAndClassXMLRoundTrips)
{
    TKOwned<TKClass_SLOwner> owner = TK_Kolvex::CreateRoot<TKClass_SLOwner>();
    // The text has a blank line and the characters that XML must escape, so both formats are
    // tested on the awkward cases.
    owner->List()->SetText(QStringLiteral("Color=Red\r\n\r\nline <3> & more"));
    owner->Text()->SetValue(QStringLiteral("Borehole B1"));
    owner->Collection()->BuildStringCollection(TStringList(QStringList({"x", "y"})));
    owner->Collection()->AddClassToCollection(ClassOf<TKClass_StringList>());
    // The collection already held two string items, so the list just added is at index 2 and the
    // cast is valid.
    static_cast<TKClass_StringList*>(owner->Collection()->At(2))->AddString(QStringLiteral("nested"));

    // Shared by both formats; the expected entries are passed in because they differ. An ASSERT
    // here leaves just the lambda, so the test itself continues.
    const auto check = [](const TKClass_SLOwner& loaded, const QStringList& entries, const char* how) {
        EXPECT_EQ(Entries(*loaded.List()), entries) << how;
        EXPECT_EQ(loaded.Text()->UserClassName(), QStringLiteral("Borehole B1")) << how;
        ASSERT_EQ(loaded.Collection()->Count(), 3) << how;
        EXPECT_EQ(ObjectAs<TKClass_String>(loaded.Collection()->At(1))->Value(), QStringLiteral("y")) << how;
        auto* nested = ObjectAs<TKClass_StringList>(loaded.Collection()->At(2));
        ASSERT_NE(nested, nullptr) << how << ": any class is kept as an item";
        EXPECT_EQ(Entries(*nested), QStringList({"nested"})) << how;
    };

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    owner->SaveKolvexClassToStream(&buffer);
    // Saving leaves the buffer positioned behind the data, so it has to go back to the start
    // before loading.
    buffer.seek(0);
    TKOwned<TKClass_SLOwner> fromStream = TK_Kolvex::CreateRoot<TKClass_SLOwner>();
    fromStream->LoadKolvexClassFromStream(&buffer);
    check(*fromStream, {"Color=Red", "", "line <3> & more"}, "class stream");
    // The stream keeps everything, including the blank entry, so the loaded owner must equal the
    // original. No such comparison is made for XML, where that entry is dropped.
    EXPECT_TRUE(fromStream->Compare_ClassIdenticalWith(owner.get()));

    TKOwned<TKClass_SLOwner> fromXML = TK_Kolvex::CreateRoot<TKClass_SLOwner>();
    fromXML->LoadFromClassXMLString(owner->SaveToClassXMLString());
    // Class XML reads no empty items of a property collection.
    check(*fromXML, {"Color=Red", "line <3> & more"}, "class XML");
}

} // namespace
} // namespace TK_KolvexStringList_test
