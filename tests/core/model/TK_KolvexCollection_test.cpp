/*
 * Tests how a TK_Kolvex behaves as a collection of child items, from adding, moving and naming
 * them to lookups, sorting and storage, and then the id list, whose children are plain number
 * properties. ListOf builds a list from names, while Names, SortIds and Texts flatten a result so
 * that one comparison checks content and order together. Several tests run a table of rows, and
 * most expected numbers rest on ListOf giving ids from 1 and on SortID counting positions from 1.
 * Static members of the test classes record calls, and the fixture's SetUp resets them before each
 * test.
 */
#include "core/model/TK_KolvexCollection.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/NumberParsing.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

#include <QtCore/QBuffer>

#include <functional>

namespace TK_KolvexCollection_test {
namespace {

// An item with a name (1, also its unique name), an id (2, Word32), a small number (3, Int16),
// a date (4), a flag byte (5), a real (6), an Int32 value (7) and option bits (8, Int32).
class TKClass_CLItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CLItem, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropID = 2;
    static constexpr quint8 PropSmall = 3;
    static constexpr quint8 PropDate = 4;
    static constexpr quint8 PropFlag = 5;
    static constexpr quint8 PropReal = 6;
    static constexpr quint8 PropValue = 7;
    static constexpr quint8 PropOptions = 8;

    QString Name() const { return GetPVString(PropName); }
    // Names() reads this text and the lookups by name compare it, so a test can follow an item
    // through moves and sorts by its name alone.
    QString UserClassName() const override { return Name(); }
    QString UniqueCollectionItemName() const override { return Name(); }
    // Writes the same property that UserClassName reads, so a rename by
    // NeedUniqueCollectionItemNames shows up in Names().
    void SetUniqueCollectionItemName(const QString& value) override { SetPVString(PropName, value); }
    // Counts calls only. This lets a test tell an item that was added or inserted from one that
    // came out of a stream.
    void AfterAddCollectionItem() override { ++AddedCalls; }

    // One counter for all items, those of the derived probe class included, since that class does
    // not override AfterAddCollectionItem.
    inline static int AddedCalls = 0;

protected:
    TKClass_CLItem() = default;
    // The property types matter to the tests: PropID is unsigned and takes 4000000000, while
    // PropValue is signed and takes -1.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), PropName);
        InitProperty(ClassOf<TK_PropertyWord32>(), PropID);
        InitProperty(ClassOf<TK_PropertyInt16>(), PropSmall);
        InitProperty(ClassOf<TK_PropertyDateTime>(), PropDate);
        InitProperty(ClassOf<TK_PropertyByte>(), PropFlag);
        InitProperty(ClassOf<TK_PropertyReal>(), PropReal);
        InitProperty(ClassOf<TK_PropertyInt32>(), PropValue);
        InitProperty(ClassOf<TK_PropertyInt32>(), PropOptions);
    }
};

// An item whose sort value is set directly (any variant).
class TKClass_CLSortProbe : public TKClass_CLItem {
    TK_DECLARE_CLASS(TKClass_CLSortProbe, TKClass_CLItem)
public:
    // Stays an invalid variant until a test sets it. Comparing such a value during a sort raises
    // an error, which the test of unsortable values needs.
    QVariant SortValue;
    // Replaces the default sort value, which is the SortID, so that SortUp can be fed booleans,
    // mixed integer types or no value at all.
    QVariant GetSortValue() const override { return SortValue; }

protected:
    TKClass_CLSortProbe() = default;
};

// The list used by nearly every test. Its item class decides what a load keeps, but it does not
// limit what may be added: probes and plain TK_Kolvex objects go in as well.
class TKClass_CLList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CLList, TK_Kolvex)
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        // The base fills the options first and the two lines below then replace its answers. In
        // the opposite order the base could overwrite them.
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = ClassOf<TKClass_CLItem>();
        // Differs on purpose from a plain TK_Kolvex, which reports that order is important, so the
        // description test can see that the override is used.
        options.OrderImportant = false;
    }

protected:
    TKClass_CLList() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The item class is named both here and in GetCollectionClassInfo, so a change to one has
        // to be made in the other.
        LoadClassCollection(ClassOf<TKClass_CLItem>());
    }
};

// The owners an id list hands its list-view request to (class ids 213 and 214).
class TKClass_CLListOwnerBase : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CLListOwnerBase, TK_Kolvex)
public:
    // Records the request instead of showing anything. The text joins class name and ids, as in
    // "TKClass_CLOwner214:3", so one string proves both which ancestor was asked and which ids it
    // was given.
    void ListViewUI_AddClassesByIDs(TColl* target, TKClass_IDList* ids) override
    {
        Requests.append(ClassName() + QStringLiteral(":") + ids->GetSeparatedIDs(u','));
        Target = target;
    }
    // Shared by both owner classes through the common base, so the test finds the request here
    // whichever ancestor answered.
    inline static QStringList Requests;
    // Not owned. It points at a collection local to a test, so it must not be used once that test
    // has ended.
    inline static TColl* Target = nullptr;

protected:
    TKClass_CLListOwnerBase() = default;
};

// Adds no behaviour, but has to be a type of its own: the owner is found by its registered class
// id, and the recorded request starts with its class name.
class TKClass_CLOwner213 : public TKClass_CLListOwnerBase {
    TK_DECLARE_CLASS(TKClass_CLOwner213, TKClass_CLListOwnerBase)
protected:
    TKClass_CLOwner213() = default;
};

// The second choice as owner, used when no ancestor of class 213 exists.
class TKClass_CLOwner214 : public TKClass_CLListOwnerBase {
    TK_DECLARE_CLASS(TKClass_CLOwner214, TKClass_CLListOwnerBase)
protected:
    TKClass_CLOwner214() = default;
};

// Registers the classes that the tests share. The two owner classes are left out, as only the
// list-view test needs them and registers them itself.
class CollectionTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        RegisterModelClass<TKClass_CLItem>(500);
        RegisterModelClass<TKClass_CLList>(501);
        RegisterModelClass<TKClass_CLSortProbe>(502);
        RegisterModelClass<TKClass_IDList>(207);
        // Static members outlive a test, so without these resets the expected counts and requests
        // would depend on which tests ran before.
        TKClass_CLItem::AddedCalls = 0;
        TKClass_CLListOwnerBase::Requests.clear();
        TKClass_CLListOwnerBase::Target = nullptr;
    }
};

// A list with items of the given names; their ids are 1, 2, 3 ...
TKOwned<TK_Kolvex> ListOf(const QStringList& names)
{
    // With no names the result is an empty list, which the tests use as ListOf({}) for their edge
    // cases.
    TKOwned<TK_Kolvex> list = TK_Kolvex::CreateRoot<TKClass_CLList>();
    quint32 id = 0;
    for (const QString& name : names) {
        // Goes through the collection's own add method, so the SortID follows the position and
        // AddedCalls rises by one for each name.
        TK_Kolvex* item = list->AddClassToCollection(ClassOf<TKClass_CLItem>());
        item->SetPVString(TKClass_CLItem::PropName, name);
        // Incremented before use, so the first id is 1. An id of 0 would look the same as a
        // missing property, which compares as 0.
        item->SetPVWord32(TKClass_CLItem::PropID, ++id);
    }
    return list;
}

// Shows a child that is no TK_Kolvex, such as a bare property, as "-", so it still takes up its
// place in the result.
QStringList Names(const TK_Kolvex& list)
{
    QStringList names;
    for (TK_Object* child : list) {
        auto* object = ObjectAs<TK_Kolvex>(child);
        names.append(object ? object->UserClassName() : QStringLiteral("-"));
    }
    return names;
}

// Leaves out children that are no TK_Kolvex, so for a mixed list the result is shorter than that
// of Names().
QList<qint32> SortIds(const TK_Kolvex& list)
{
    QList<qint32> ids;
    for (TK_Object* child : list) {
        if (auto* object = ObjectAs<TK_Kolvex>(child))
            ids.append(object->SortID);
    }
    return ids;
}

// Copies the texts only. Tests that care about the attached objects check Objects() separately.
QStringList Texts(const TStringList& list)
{
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.Strings(i));
    return texts;
}

// Empty parts are dropped, so "" gives an empty list. A name that contains a space cannot be
// written this way, which is why tests with "sand " or "layer (1)" spell out a QStringList.
QStringList Split(const char* text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

// ---------------------------------------------------------------------------------------------
// Description and loading

TEST_F(CollectionTest, DescriptionOfTheCollection)
{
    // An empty list is enough here, because the description comes from the list's class and not
    // from its items.
    TKOwned<TK_Kolvex> list = ListOf({});
    EXPECT_EQ(list->CollectionClassType(), ClassOf<TKClass_CLItem>());
    EXPECT_FALSE(list->CollectionOrderImportant());
    // A default TK_PropertyClass means that the children are no bare properties. The id list below
    // is the contrast, with Word32 properties as children.
    EXPECT_EQ(list->CollectionPropertyClass(), TK_PropertyClass());
    // The name of a shell of the item class: its (empty) name property is not even there.
    EXPECT_EQ(list->CollectionClassUserClassName(), QStringLiteral("0"));

    TKOwned<TK_Kolvex> plain = TK_Kolvex::CreateRoot<TK_Kolvex>();
    EXPECT_EQ(plain->CollectionClassType(), TK_KolvexClass());
    EXPECT_TRUE(plain->CollectionOrderImportant());
    EXPECT_EQ(plain->CollectionClassUserClassName(), QString());

    TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
    EXPECT_EQ(ids->CollectionPropertyClass(), ClassOf<TK_PropertyWord32>());
}

TEST_F(CollectionTest, LoadingKeepsItemsOfTheItemClassOnly)
{
    TKOwned<TK_Kolvex> list = ListOf(Split("a b"));
    // The derived item goes between a and b. It inherits the counter of TKClass_CLItem, so this
    // insert brings AddedCalls to 3.
    list->InsertClassToCollection(1, ClassOf<TKClass_CLSortProbe>())->SetPVString(1, QStringLiteral("derived"));
    // release() gives up ownership, so from here on the list has to free the object.
    list->Insert(TK_Kolvex::CreateRoot<TK_Kolvex>().release());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    list->SaveKolvexClassToStream(&buffer);
    // Saving leaves the position at the end of the buffer. Without going back to the start, the
    // load would find no data.
    buffer.seek(0);
    TKOwned<TK_Kolvex> loaded = TK_Kolvex::CreateRoot<TKClass_CLList>();
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_EQ(Names(*loaded), Split("a b"));
    // In the saved list b stood third, after the derived item. The loaded b has number 2, so the
    // dropped items leave no gap in the numbering.
    EXPECT_EQ(SortIds(*loaded), QList<qint32>({1, 2}));
    EXPECT_EQ(TKClass_CLItem::AddedCalls, 3);   // loading adds no item through AddClassToCollection
}

// ---------------------------------------------------------------------------------------------
// Adding, copying, moving and removing

TEST_F(CollectionTest, AddInsertCopyAndRemoveRenumber)
{
    // Each row runs on its own fresh list "a b c", so the changes do not build on each other.
    // Names and sort ids are checked apart because a change can be right in one and wrong in the
    // other.
    struct Row {
        const char* name;
        std::function<void(TK_Kolvex&)> change;
        const char* names;
        QList<qint32> sortIds;
    };
    // Adding a list's own items has to stop after the three that were there at the start, or it
    // would chase its own growing end. The list "x y" is a temporary that dies with its statement,
    // so the added items must not still belong to it. Removal by value leaves the numbers 1 and 3,
    // while the other removals close the gap.
    const Row rows[] = {
        {"add", [](TK_Kolvex& l) { l.AddClassToCollection(ClassOf<TKClass_CLItem>())->SetPVString(1, QStringLiteral("d")); },
         "a b c d", {1, 2, 3, 4}},
        {"insert first", [](TK_Kolvex& l) { l.InsertClassToCollection(0, ClassOf<TKClass_CLItem>())->SetPVString(1, QStringLiteral("n")); },
         "n a b c", {1, 2, 3, 4}},
        {"insert at the end", [](TK_Kolvex& l) { l.InsertClassToCollection(3, ClassOf<TKClass_CLItem>())->SetPVString(1, QStringLiteral("n")); },
         "a b c n", {1, 2, 3, 4}},
        {"add copy", [](TK_Kolvex& l) { l.AddClassCopyToCollection(l.CollectionItemClass(0)); }, "a b c a", {1, 2, 3, 4}},
        {"insert copy", [](TK_Kolvex& l) { l.InsertClassCopyToCollection(1, l.CollectionItemClass(2)); }, "a c b c", {1, 2, 3, 4}},
        {"remove from collection", [](TK_Kolvex& l) { l.CollectionItemClass(1)->RemoveFromCollection(); }, "a c", {1, 2}},
        {"free collection item", [](TK_Kolvex& l) { l.FreeCollectionItem(l.CollectionItemClass(0)); }, "b c", {1, 2}},
        {"free a stranger", [](TK_Kolvex& l) {
             // Not a child of the list and owned by this handle, so the list must not delete it.
             // Otherwise it would be freed twice.
             TKOwned<TK_Kolvex> stranger = TK_Kolvex::CreateRoot<TKClass_CLItem>();
             // Spoils one number on purpose. The expected 1, 2, 3 then shows that the call
             // renumbers the list even when it finds nothing to free.
             l.CollectionItemClass(2)->SortID = 9;
             l.FreeCollectionItem(stranger.get());
         },
         "a b c", {1, 2, 3}},
        {"add items of another", [](TK_Kolvex& l) { l.AddCollectionClassItems(ListOf(Split("x y")).get()); }, "a b c x y", {1, 2, 3, 4, 5}},
        {"add own items", [](TK_Kolvex& l) { l.AddCollectionClassItems(&l); }, "a b c a b c", {1, 2, 3, 4, 5, 6}},
        {"remove by value, no renumbering", [](TK_Kolvex& l) { l.RemoveCollectionClassItemByValue(TKClass_CLItem::PropID, QVariant::fromValue<quint32>(2)); },
         "a c", {1, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TKOwned<TK_Kolvex> list = ListOf(Split("a b c"));
        row.change(*list);
        EXPECT_EQ(Names(*list), Split(row.names));
        EXPECT_EQ(SortIds(*list), row.sortIds);
        // Covers inserted and copied children too: each has to point back to the list that now
        // holds it. The plain cast is valid because these rows put only TK_Kolvex objects into the
        // list.
        for (TK_Object* child : *list)
            EXPECT_EQ(static_cast<TK_Kolvex*>(child)->ParentKolvex, list.get());
    }
}

TEST_F(CollectionTest, AddingCallsAfterAddAndCopiesKeepTheirOwnNumber)
{
    TKOwned<TK_Kolvex> list = ListOf(Split("a b c"));
    EXPECT_EQ(TKClass_CLItem::AddedCalls, 3);
    TK_Kolvex* added = list->AddClassToCollection(ClassOf<TKClass_CLItem>());
    EXPECT_EQ(added->SortID, 4);
    EXPECT_EQ(added->Ident, 0);
    EXPECT_EQ(TKClass_CLItem::AddedCalls, 4);

    // The source is of a derived class and belongs to no list, so the checks below show that a
    // copy takes the class of its source and not the list's item class.
    TKOwned<TK_Kolvex> source = TK_Kolvex::CreateRoot<TKClass_CLSortProbe>();
    source->SetPVString(1, QStringLiteral("copied"));
    // A number that no position in this list could give. The copy gets 5, the next place after
    // four items, so 40 is not carried over.
    source->SortID = 40;
    TK_Kolvex* copy = list->AddClassCopyToCollection(source.get());
    EXPECT_EQ(copy->ClassType(), ClassOf<TKClass_CLSortProbe>());
    EXPECT_EQ(copy->UserClassName(), QStringLiteral("copied"));
    EXPECT_EQ(copy->SortID, 5);
    // A null source gives null back and adds nothing.
    EXPECT_EQ(list->AddClassCopyToCollection(nullptr), nullptr);
    EXPECT_THROW(list->InsertClassToCollection(7, ClassOf<TKClass_CLItem>()), EListError);
    // Three items from ListOf, one added and one copied make 5, so neither the null copy nor the
    // refused index 7 left a child behind.
    EXPECT_EQ(list->Count(), 5);
}

TEST_F(CollectionTest, AddWithoutDuplicatesComparesThePropertyValue)
{
    TKOwned<TK_Kolvex> list = ListOf(Split("a b"));
    TKOwned<TK_Kolvex> other = ListOf(Split("x y z"));       // ids 1, 2, 3
    other->CollectionItemClass(0)->SetPVWord32(TKClass_CLItem::PropID, 7);
    other->CollectionItemClass(1)->SetPVWord32(TKClass_CLItem::PropID, 7);
    // The list starts with ids 1 and 2. x has 7 and is added, y also has 7 and is skipped because
    // x is in the list by then, and z has 3 and is added. Duplicates within the source are thus
    // dropped as well.
    list->AddCollectionClassItemsNoDuplicateByProperty(other.get(), TKClass_CLItem::PropID);
    EXPECT_EQ(Names(*list), Split("a b x z"));
}

TEST_F(CollectionTest, MovingItemsBetweenCollections)
{
    TKOwned<TK_Kolvex> target = ListOf(Split("t"));
    TKOwned<TK_Kolvex> source = ListOf(Split("a b c"));
    target->MoveCollectionItemFrom(source.get(), source->CollectionItemClass(1));
    EXPECT_EQ(Names(*target), Split("t b"));
    EXPECT_EQ(SortIds(*target), QList<qint32>({1, 2}));   // no renumbering: b keeps 2
    EXPECT_EQ(Names(*source), Split("a c"));
    EXPECT_EQ(target->CollectionItemClass(1)->ParentKolvex, target.get());
    // The form that takes an index. After b has gone the source is "a c", so index 1 now means c.
    target->MoveCollectionItemFrom(source.get(), 1);
    EXPECT_EQ(Names(*target), Split("t b c"));
    // An index past the end and, below, an item that is no child of the source are both ignored
    // without an error. The source still holds a afterwards.
    target->MoveCollectionItemFrom(source.get(), 5);
    TKOwned<TK_Kolvex> stranger = TK_Kolvex::CreateRoot<TKClass_CLItem>();
    target->MoveCollectionItemFrom(source.get(), stranger.get());
    EXPECT_EQ(Names(*source), Split("a"));

    // Unlike MoveCollectionItemFrom, which appends, this replaces the content of the target: t, b
    // and c are gone and only a remains.
    target->MoveCollectionItems(source.get());
    EXPECT_EQ(Names(*target), Split("a"));
    EXPECT_EQ(source->Count(), 0);
    EXPECT_EQ(target->CollectionItemClass(0)->ParentKolvex, target.get());
}

// ---------------------------------------------------------------------------------------------
// Access and names

TEST_F(CollectionTest, AccessByIndexAndPosition)
{
    TKOwned<TK_Kolvex> list = ListOf(Split("a b c"));
    // An index out of range on either side gives null instead of an error. Other tests build on
    // this and pass the -1 of a failed lookup straight in.
    EXPECT_EQ(list->CollectionItemClass(-1), nullptr);
    EXPECT_EQ(list->CollectionItemClass(3), nullptr);
    EXPECT_EQ(list->CollectionItemName(2), QStringLiteral("c"));
    EXPECT_EQ(list->CollectionItemName(3), QString());
    EXPECT_EQ(list->GetLastCollectionItem()->UserClassName(), QStringLiteral("c"));
    TK_Kolvex* b = list->CollectionItemClass(1);
    EXPECT_EQ(b->CollectionIndex(), 1);
    EXPECT_FALSE(b->IsLastCollectionItem());
    EXPECT_EQ(b->NextElement()->UserClassName(), QStringLiteral("c"));
    EXPECT_TRUE(list->GetLastCollectionItem()->IsLastCollectionItem());
    EXPECT_EQ(list->GetLastCollectionItem()->NextElement(), nullptr);
    // The list is a root without a parent, so it has no position and is not the last item of
    // anything.
    EXPECT_EQ(list->CollectionIndex(), -1);
    EXPECT_FALSE(list->IsLastCollectionItem());
    EXPECT_EQ(ListOf({})->GetLastCollectionItem(), nullptr);

    list->AddClassToCollection(ClassOf<TKClass_CLSortProbe>());
    // Items of derived classes count too: three plain items and the probe make 4.
    EXPECT_EQ(list->CountChildClasses(ClassOf<TKClass_CLItem>()), 4);
    EXPECT_EQ(list->CountChildClasses(ClassOf<TKClass_CLSortProbe>()), 1);
    EXPECT_EQ(list->CollectionClassItemByClassType(ClassOf<TKClass_CLSortProbe>()), list->CollectionItemClass(3));
    EXPECT_EQ(list->CollectionClassItemByClassType(ClassOf<TKClass_IDList>()), nullptr);
}

TEST_F(CollectionTest, NameListsWithObjectsDescriptionsAndOptionBits)
{
    TKOwned<TK_Kolvex> list = ListOf(Split("Sand Clay Silt"));
    // Sets the option on Sand and Silt only, so that the filtered list below has to leave out
    // Clay, the one in the middle.
    list->CollectionItemClass(0)->SetItemOption(TKClass_CLItem::PropOptions, 2, true);
    list->CollectionItemClass(2)->SetItemOption(TKClass_CLItem::PropOptions, 2, true);

    TStringList names;
    list->GetCollectionItemNames(names);
    EXPECT_EQ(Texts(names), Split("Sand Clay Silt"));
    EXPECT_EQ(names.Objects(1), list->CollectionItemClass(1));

    TStringList checked;
    // The first property supplies the number in brackets, and the other two arguments keep only
    // items whose option is set.
    list->GetCollectionItemNamesAndObjects(checked, TKClass_CLItem::PropID, TKClass_CLItem::PropOptions, 2);
    EXPECT_EQ(Texts(checked), QStringList({QStringLiteral("Sand [1]"), QStringLiteral("Silt [3]")}));
    // Entry 1 of the filtered list is item 2 of the collection. The way back to an item is
    // therefore the attached object, not the position.
    EXPECT_EQ(checked.Objects(1), list->CollectionItemClass(2));
    TStringList all;
    // With -1 for both properties there is neither a number nor a filter, and the plain names of
    // all items come back.
    list->GetCollectionItemNamesAndObjects(all, -1, -1, 0);
    EXPECT_EQ(Texts(all), Split("Sand Clay Silt"));

    TStringList ids;
    // Too large for a signed 32-bit number. If the id passed through one on its way to text, it
    // would come out as -294967296.
    list->CollectionItemClass(1)->SetPVWord32(TKClass_CLItem::PropID, 4000000000u);
    list->GetCollectionItemIDList(TKClass_CLItem::PropID, ids);
    EXPECT_EQ(Texts(ids), QStringList({QStringLiteral("Sand [1]"), QStringLiteral("Clay [4000000000]"),
                                       QStringLiteral("Silt [3]")}));

    TStringList values;
    // The last argument decides whether the items are attached as objects. Here they are not, so
    // Objects(0) is null.
    list->GetCollectionPropertyNames(TKClass_CLItem::PropID, values, false);
    EXPECT_EQ(Texts(values), QStringList({QStringLiteral("1"), QStringLiteral("4000000000"), QStringLiteral("3")}));
    EXPECT_EQ(values.Objects(0), nullptr);
    TStringList withObjects;
    list->GetCollectionPropertyNames(TKClass_CLItem::PropName, withObjects, true);
    EXPECT_EQ(withObjects.Objects(0), list->CollectionItemClass(0));
}

TEST_F(CollectionTest, NameLookupsIgnoreTheCaseOfAsciiLettersOnly)
{
    // The last name ends in a space. No row matches it, which shows that the lookup does not trim:
    // "sand" with case ignored counts 2 and not 3.
    TKOwned<TK_Kolvex> list = ListOf(QStringList({QStringLiteral("Sand"), QStringLiteral("\u00c4sche"),
                                                  QStringLiteral("SAND"), QStringLiteral("sand ")}));
    struct Row {
        QString name;
        bool ignoreCase;
        qsizetype count;
        qsizetype index;
    };
    // The two umlaut rows belong together. The capital umlaut matches itself while the ASCII
    // letters after it are folded, but its small form does not match the capital one.
    const Row rows[] = {
        {QStringLiteral("Sand"), false, 1, 0},
        {QStringLiteral("sand"), true, 2, 0},
        {QStringLiteral("SAND"), false, 1, 2},
        {QStringLiteral("\u00e4sche"), true, 0, -1},   // not an ASCII letter
        {QStringLiteral("\u00c4SCHE"), true, 1, 1},
        {QStringLiteral("san"), true, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(list->CollectionItemCountByName(row.name, row.ignoreCase), row.count);
        EXPECT_EQ(list->CollectionItemIndexByName(row.name, row.ignoreCase), row.index);
        // For a failed lookup the index is -1 and CollectionItemClass(-1) is null, so one
        // comparison covers both outcomes.
        EXPECT_EQ(list->CollectionClassItemByName(row.name, row.ignoreCase), list->CollectionItemClass(row.index));
        // The name is also a string property, so the lookup by property value has to agree with
        // the lookup by name in both case modes.
        EXPECT_EQ(list->CollectionClassItemIndexByStringValue(TKClass_CLItem::PropName, row.name,
                                                              row.ignoreCase ? stst_IgnoreCase : stst_CaseSensitive),
                  row.index);
    }
    EXPECT_EQ(list->CollectionClassItemByStringValue(TKClass_CLItem::PropName, QStringLiteral("sand "), stst_CaseSensitive),
              list->CollectionItemClass(3));
}

// ---------------------------------------------------------------------------------------------
// Uniqueness

TEST_F(CollectionTest, UniqueNamesGetTheSmallestFreeNumber)
{
    struct Row {
        QStringList before;
        QStringList after;
    };
    // The first holder keeps its name. The third "Layer" cannot take (1), because "layer (1)"
    // already blocks it with case ignored, and so it gets (2). In the second row an existing "A
    // (1)" blocks the number in the same way. The umlaut pair clashes too, so this check folds
    // more than the ASCII letters that name lookups fold.
    const Row rows[] = {
        {{QStringLiteral("Layer"), QStringLiteral("layer"), QStringLiteral("Layer")},
         {QStringLiteral("Layer"), QStringLiteral("layer (1)"), QStringLiteral("Layer (2)")}},
        {{QStringLiteral("A"), QStringLiteral("A (1)"), QStringLiteral("a")},
         {QStringLiteral("A"), QStringLiteral("A (1)"), QStringLiteral("a (2)")}},
        {{QStringLiteral("\u00c4"), QStringLiteral("\u00e4")}, {QStringLiteral("\u00c4"), QStringLiteral("\u00e4 (1)")}},
        {{QStringLiteral("x"), QStringLiteral("y")}, {QStringLiteral("x"), QStringLiteral("y")}},
    };
    for (const Row& row : rows) {
        TKOwned<TK_Kolvex> list = ListOf(row.before);
        list->NeedUniqueCollectionItemNames();
        EXPECT_EQ(Names(*list), row.after);
    }
}

TEST_F(CollectionTest, FreeIdsAndIdChecks)
{
    TKOwned<TK_Kolvex> list = ListOf(Split("a b c"));
    list->CollectionItemClass(2)->SetPVWord32(TKClass_CLItem::PropID, 4);    // ids 1, 2, 4
    // The two methods differ on ids 1, 2 and 4: this one fills the gap with 3, the next one goes
    // past the highest id and gives 5.
    EXPECT_EQ(list->NeedUniqueCollectionItemID(TKClass_CLItem::PropID), 3u);
    EXPECT_EQ(list->NeedNextFreeCollectionItemID(TKClass_CLItem::PropID), 5);
    EXPECT_EQ(ListOf({})->NeedUniqueCollectionItemID(TKClass_CLItem::PropID), 1u);
    EXPECT_EQ(ListOf({})->NeedNextFreeCollectionItemID(TKClass_CLItem::PropID), 1);
    list->CollectionItemClass(2)->SetPVWord32(TKClass_CLItem::PropID, 0x10005);  // taken as 16 bits: 5
    EXPECT_EQ(list->NeedNextFreeCollectionItemID(TKClass_CLItem::PropID), 6);

    // Items 0 and 1 hold 1 and 8 throughout. Item 2 changes with each row and holds either 3 or
    // -1.
    list->CollectionItemClass(0)->SetPVInt32(TKClass_CLItem::PropValue, 1);
    list->CollectionItemClass(1)->SetPVInt32(TKClass_CLItem::PropValue, 8);
    struct Row {
        const char* ids;
        bool minusOne;
        bool result;
    };
    // Every entry has to be the value of some item. The entry "x" passes only when an item holds
    // -1, so unreadable text counts as -1. Spaces and empty entries do not matter, and an empty
    // text passes because it asks for nothing. "9" fails even with -1 present.
    const Row rows[] = {
        {"1, x", false, false}, {"1, x", true, true},   {"1", false, true}, {" 8 ,, 1 ", false, true},
        {"1,2", false, false},  {"", false, true},      {"-1", true, true}, {"9", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ids);
        list->CollectionItemClass(2)->SetPVInt32(TKClass_CLItem::PropValue, row.minusOne ? -1 : 3);
        EXPECT_EQ(list->CheckCollectionItemIDs(TKClass_CLItem::PropValue, QString::fromLatin1(row.ids)), row.result);
    }
}

TEST_F(CollectionTest, DuplicateTexts)
{
    // Holds one exact pair, Clay, and one pair that differs in case, so each case mode finds a
    // different first duplicate.
    TKOwned<TK_Kolvex> list = ListOf(Split("Sand Clay sand Clay"));
    QString duplicate;
    EXPECT_TRUE(list->CollectionItemsHasDuplicateName(TKClass_CLItem::PropName, false, duplicate));
    EXPECT_EQ(duplicate, QStringLiteral("Clay"));
    EXPECT_TRUE(list->CollectionItemsHasDuplicateName(TKClass_CLItem::PropName, true, duplicate));
    // The spelling reported is that of the later item, "sand" and not "Sand".
    EXPECT_EQ(duplicate, QStringLiteral("sand"));
    EXPECT_FALSE(ListOf(Split("a b"))->CollectionItemsHasDuplicateName(TKClass_CLItem::PropName, true, duplicate));

    // Here a single item is asked whether one of its siblings has the same text, where the calls
    // above searched the whole list.
    EXPECT_TRUE(list->CollectionItemClass(0)->CollectionItemNameDuplicate(TKClass_CLItem::PropName, true, duplicate));
    EXPECT_EQ(duplicate, QStringLiteral("sand"));
    EXPECT_FALSE(list->CollectionItemClass(0)->CollectionItemNameDuplicate(TKClass_CLItem::PropName, false));
    EXPECT_TRUE(list->CollectionItemClass(1)->CollectionItemNameDuplicate(TKClass_CLItem::PropName, false));
    EXPECT_FALSE(list->CollectionItemNameDuplicate(TKClass_CLItem::PropName, true));   // no parent

    // Compares without regard to case and gives one line for each clash, each ending in CR LF, the
    // last one too. An empty result means that no text occurs twice.
    EXPECT_EQ(list->CheckUniqueStringProperty(TKClass_CLItem::PropName), QStringLiteral("sand: sand\r\nClay: Clay\r\n"));
    EXPECT_EQ(ListOf(Split("a b"))->CheckUniqueStringProperty(TKClass_CLItem::PropName), QString());
}

// ---------------------------------------------------------------------------------------------
// Lookups by value

TEST_F(CollectionTest, LookupsByValue)
{
    TKOwned<TK_Kolvex> list = ListOf(Split("a b c b2"));
    // Gives b2 the same id as b. Lookups for a single item then have to return the first match,
    // index 1, while the collecting calls further down return both.
    list->CollectionItemClass(3)->SetPVWord32(TKClass_CLItem::PropID, 2);
    const QVariant two = QVariant::fromValue<quint32>(2);
    EXPECT_EQ(list->CollectionClassItemIndexByValue(TKClass_CLItem::PropID, two), 1);
    EXPECT_EQ(list->CollectionClassItemIndexByValue(TKClass_CLItem::PropID, QVariant(2)), 1);   // value, not type
    // A text matches as well when it converts to the same number: "3" finds c at index 2.
    EXPECT_EQ(list->CollectionClassItemIndexByValue(TKClass_CLItem::PropID, QStringLiteral("3")), 2);
    EXPECT_EQ(list->CollectionClassItemIndexByValue(TKClass_CLItem::PropID, QVariant(9)), -1);
    EXPECT_EQ(list->CollectionClassItemByValue(TKClass_CLItem::PropID, two), list->CollectionItemClass(1));
    EXPECT_EQ(list->CollectionClassItemUserClassnameByValue(TKClass_CLItem::PropID, two), QStringLiteral("b"));
    EXPECT_EQ(list->CollectionClassItemUserClassnameByValue(TKClass_CLItem::PropID, QVariant(9)), QString());
    // A missing property counts as the byte 0.
    EXPECT_EQ(list->CollectionClassItemIndexByValue(99, QVariant(0)), 0);

    TObjPointerColl references;
    references.Insert(list.get());   // emptied first, never released
    list->CollectionGetCollectionByValue(TKClass_CLItem::PropID, two, references);
    ASSERT_EQ(references.Count(), 2);
    // The result refers to the very items of the list, b and b2, and not to copies of them.
    EXPECT_EQ(references.At(1), list->CollectionItemClass(3));

    TKOwned<TK_Kolvex> copies = ListOf(Split("old"));
    // With a TK_Kolvex as target the same call makes copies. The earlier content "old" is
    // replaced, and the copies are numbered from 1.
    list->CollectionGetCollectionByValue(TKClass_CLItem::PropID, two, *copies);
    EXPECT_EQ(Names(*copies), Split("b b2"));
    EXPECT_NE(copies->CollectionItemClass(0), list->CollectionItemClass(1));
    EXPECT_EQ(SortIds(*copies), QList<qint32>({1, 2}));
    // Source and target are the same list here. The matches have to be gathered before the target
    // is emptied, or nothing would be left to copy.
    list->CollectionGetCollectionByValue(TKClass_CLItem::PropID, two, *list);
    EXPECT_EQ(Names(*list), Split("b b2"));
}

// ---------------------------------------------------------------------------------------------
// Sorting and searching

TEST_F(CollectionTest, SortingKeepsTheTieRule)
{
    struct Row {
        const char* name;
        std::function<void(TK_Kolvex&)> sort;
        const char* names;
    };
    // Values: a 2, b 1, c 2, d 1.
    const Row rows[] = {
        {"up", [](TK_Kolvex& l) { l.SortUpByValue(TKClass_CLItem::PropValue, false); }, "d b c a"},
        {"down", [](TK_Kolvex& l) { l.SortDownByValue(TKClass_CLItem::PropValue, false); }, "a c b d"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TKOwned<TK_Kolvex> list = ListOf(Split("a b c d"));
        const int values[] = {2, 1, 2, 1};
        for (int i = 0; i < 4; ++i)
            list->CollectionItemClass(i)->SetPVInt32(TKClass_CLItem::PropValue, values[i]);
        row.sort(*list);
        EXPECT_EQ(Names(*list), Split(row.names));
        // The new SortID is the rank in upward order wherever the item stands, so after sorting
        // down the numbers run from 4 to 1.
        EXPECT_EQ(SortIds(*list), qstrcmp(row.name, "up") == 0 ? QList<qint32>({1, 2, 3, 4}) : QList<qint32>({4, 3, 2, 1}));
    }

    // By the sort value, SortID here.
    TKOwned<TK_Kolvex> list = ListOf(Split("a b c"));
    list->CollectionItemClass(0)->SortID = 30;
    list->CollectionItemClass(1)->SortID = 10;
    list->CollectionItemClass(2)->SortID = 20;
    // This sort also replaces the numbers 10, 20 and 30 with 1, 2 and 3. The SortDown that follows
    // therefore works on the new numbers, with a at 3.
    list->SortUp(false);
    EXPECT_EQ(Names(*list), Split("b c a"));
    EXPECT_EQ(SortIds(*list), QList<qint32>({1, 2, 3}));
    list->SortDown(false);
    EXPECT_EQ(Names(*list), Split("a c b"));
    EXPECT_EQ(SortIds(*list), QList<qint32>({3, 2, 1}));
}

TEST_F(CollectionTest, EveryIntegerDateAndBooleanSortsNumerically)
{
    struct Row {
        const char* name;
        quint8 ident;
        std::function<void(TK_Kolvex&, int)> set;
    };
    // The values are picked to expose a wrong type: int16 runs from -200 to -198, word32 lies
    // above the signed range, and real falls as v rises.
    const Row rows[] = {
        {"int16", TKClass_CLItem::PropSmall, [](TK_Kolvex& o, int v) { o.SetPVInt16(TKClass_CLItem::PropSmall, qint16(v - 200)); }},
        {"date", TKClass_CLItem::PropDate, [](TK_Kolvex& o, int v) { o.SetPVTDateTime(TKClass_CLItem::PropDate, 45000.5 + v); }},
        {"word32", TKClass_CLItem::PropID, [](TK_Kolvex& o, int v) { o.SetPVWord32(TKClass_CLItem::PropID, 4000000000u + quint32(v)); }},
        {"byte", TKClass_CLItem::PropFlag, [](TK_Kolvex& o, int v) { o.SetPVByte(TKClass_CLItem::PropFlag, quint8(v)); }},
        {"real", TKClass_CLItem::PropReal, [](TK_Kolvex& o, int v) { o.SetPVReal(TKClass_CLItem::PropReal, -0.5 * v); }},
        {"text", TKClass_CLItem::PropName, [](TK_Kolvex& o, int v) { o.SetPVString(TKClass_CLItem::PropName, QString(QChar(u'a' + v))); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TKOwned<TK_Kolvex> list = ListOf(Split("x y z"));
        // Out of order both forwards and backwards, so a sort that did nothing or merely reversed
        // the list would fail.
        const int values[] = {2, 0, 1};
        for (int i = 0; i < 3; ++i)
            row.set(*list->CollectionItemClass(i), values[i]);
        list->SortUpByValue(row.ident, false);
        QList<QVariant> sorted;
        for (TK_Object* child : *list)
            sorted.append(static_cast<TK_Kolvex*>(child)->GetPropertyValueOrZero(row.ident));
        // Compares neighbours with the comparison function itself. The result has to be below 0,
        // so two equal values would fail as well.
        for (int i = 1; i < 3; ++i)
            EXPECT_LT(CompareKolvexSortValues(sorted.at(i - 1), sorted.at(i), false), 0);
    }

    // Booleans and mixed integer types through GetSortValue.
    TKOwned<TK_Kolvex> list = TK_Kolvex::CreateRoot<TKClass_CLList>();
    // False counts as 0 and true as 1, which gives the order -3, 0, 1, 5. The unsigned 5 next to
    // -3 shows that the sign is respected: compared as unsigned, -3 would come last.
    const QVariant values[] = {QVariant(true), QVariant(false), QVariant::fromValue<quint64>(5), QVariant(-3)};
    for (const QVariant& value : values)
        static_cast<TKClass_CLSortProbe*>(list->AddClassToCollection(ClassOf<TKClass_CLSortProbe>()))->SortValue = value;
    list->SortUp(false);
    QList<QVariant> order;
    for (TK_Object* child : *list)
        order.append(static_cast<TKClass_CLSortProbe*>(child)->SortValue);
    EXPECT_EQ(order, QList<QVariant>({QVariant(-3), QVariant(false), QVariant(true), QVariant::fromValue<quint64>(5)}));
}

TEST_F(CollectionTest, TextsSortByCodeUnitsWithAsciiCaseFolding)
{
    TKOwned<TK_Kolvex> list = ListOf(Split("b A a B _"));
    list->SortUpByValue(TKClass_CLItem::PropName, false);
    // Code unit order: A is 65, B is 66, the underscore is 95, a is 97 and b is 98.
    EXPECT_EQ(Names(*list), Split("A B _ a b"));
    TKOwned<TK_Kolvex> folded = ListOf(Split("b A a B _"));
    folded->SortUpByValue(TKClass_CLItem::PropName, true);
    // The underscore comes after the letters, so they are compared in their upper case form. In
    // lower case it would come before them.
    EXPECT_EQ(Names(*folded), Split("a A B b _"));   // equal keys in reverse order

    // Outside ASCII no folding takes place even when case is ignored, so U+00E4 stays greater than
    // U+00C4. A text that is the beginning of another comes first.
    EXPECT_EQ(CompareTextAsciiCase(QStringLiteral("\u00e4"), QStringLiteral("\u00c4"), true), 1);
    EXPECT_EQ(CompareTextAsciiCase(QStringLiteral("ab"), QStringLiteral("AB"), true), 0);
    EXPECT_EQ(CompareTextAsciiCase(QStringLiteral("ab"), QStringLiteral("abc"), true), -1);
}

TEST_F(CollectionTest, UnsortableValuesRaiseAndLeaveTheOrder)
{
    TKOwned<TK_Kolvex> list = TK_Kolvex::CreateRoot<TKClass_CLList>();
    // The invalid value stands between two good ones, so the sort cannot finish without meeting
    // it.
    const QVariant values[] = {QVariant(3), QVariant(), QVariant(1)};
    for (const QVariant& value : values)
        static_cast<TKClass_CLSortProbe*>(list->AddClassToCollection(ClassOf<TKClass_CLSortProbe>()))->SortValue = value;
    // Keeps the pointers and not the values, so the check afterwards proves that the same objects
    // stand in the same places.
    const QList<TK_Object*> before(list->begin(), list->end());
    const EKolvexError error = CaughtError([&] { list->SortUp(false); });
    EXPECT_EQ(error.Message(), QStringLiteral("TK_OBJ: Variant Sort VarType undefined"));
    // A failed sort must not leave the list half sorted or renumbered.
    EXPECT_EQ(QList<TK_Object*>(list->begin(), list->end()), before);
    EXPECT_EQ(SortIds(*list), QList<qint32>({1, 2, 3}));

    // One item: nothing is compared.
    TKOwned<TK_Kolvex> single = TK_Kolvex::CreateRoot<TKClass_CLList>();
    // The probe has no sort value set. With two items the same sort would raise the error shown
    // above.
    single->AddClassToCollection(ClassOf<TKClass_CLSortProbe>());
    EXPECT_NO_THROW(single->SortUp(false));
    // A property child cannot be sorted.
    TKOwned<TK_Kolvex> mixed = ListOf(Split("a b"));
    mixed->Insert(TK_Property::Create<TK_PropertyByte>(9).release());
    // This is a different exception type from the one for a value that cannot be compared, so a
    // caller that handles only EKolvexError does not catch it.
    EXPECT_THROW(mixed->SortUp(false), std::invalid_argument);
    EXPECT_EQ(Names(*mixed), Split("a b -"));
}

TEST_F(CollectionTest, SearchFindsTheKeyOrItsInsertionIndex)
{
    TKOwned<TK_Kolvex> list = ListOf(Split("a b c"));
    const qint32 sortValues[] = {10, 20, 30};
    // The default sort value is the SortID. The numbers rise with the position, because an
    // insertion index means something only in a sorted list.
    for (int i = 0; i < 3; ++i)
        list->CollectionItemClass(i)->SortID = sortValues[i];
    struct Row {
        QVariant key;
        bool found;
        qsizetype index;
    };
    // 15 belongs between 10 and 20, so its index is 1, and 40 gives 3, which equals Count(). The
    // key 10.0 finds the integer 10, so numbers match across types.
    const Row rows[] = {
        {QVariant(15), false, 1}, {QVariant(40), false, 3}, {QVariant(5), false, 0},
        {QVariant(20), true, 1},  {QVariant(30), true, 2},  {QVariant(10.0), true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key.toString().toStdString());
        // A value that no search can return. It shows that the index is written even when the key
        // is not found.
        qsizetype index = -7;
        EXPECT_EQ(list->Search(row.key, false, index), row.found);
        EXPECT_EQ(index, row.index);
    }
    qsizetype index = -7;
    EXPECT_FALSE(ListOf({})->Search(QVariant(1), false, index));
    EXPECT_EQ(index, 0);
}

TEST_F(CollectionTest, SortHelpersNeverOwnTheirObjects)
{
    TKOwned<TK_Kolvex> list = ListOf(Split("a b c"));
    // a and c get the same number, so c is refused as a duplicate key. The helper then holds b
    // with 2 and a with 5.
    list->CollectionItemClass(0)->SortID = 5;
    list->CollectionItemClass(1)->SortID = 2;
    list->CollectionItemClass(2)->SortID = 5;
    {
        TKOwned<TK_KolvexSortByID> byId(new TK_KolvexSortByID);
        for (TK_Object* child : *list)
            byId->Insert(child);
        ASSERT_EQ(byId->Count(), 2);   // c has a held SortID
        EXPECT_EQ(byId->Item(0)->UserClassName(), QStringLiteral("b"));
        EXPECT_EQ(byId->Item(1)->UserClassName(), QStringLiteral("a"));
        TKOwned<TK_KolvexSortByValue> byName(new TK_KolvexSortByValue(TKClass_CLItem::PropName, true));
        for (TK_Object* child : *list)
            byName->Insert(child);
        EXPECT_EQ(byName->Item(2)->UserClassName(), QStringLiteral("c"));
        // The property is passed with get(), not release(), so its temporary handle still frees it
        // after the insert has been refused.
        EXPECT_THROW(byName->Insert(TK_Property::Create<TK_PropertyByte>(1).get()), std::invalid_argument);
    }
    // Both helpers are gone at this point. Had they deleted their entries, this line would read
    // freed items.
    EXPECT_EQ(Names(*list), Split("a b c"));
}

// ---------------------------------------------------------------------------------------------
// The id list

TEST_F(CollectionTest, IdListOperations)
{
    TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
    ids->AddID(5);
    ids->AddID(7);
    EXPECT_EQ(ids->GetSeparatedIDs(u';'), QStringLiteral("5;7"));
    ids->AtInsertID(0, 3);
    // A position of -1 appends, so 3, 5, 7 becomes 3, 5, 7, 9. The position 9 on the next line is
    // past the end and raises an error.
    ids->AtInsertID(-1, 9);
    EXPECT_THROW(ids->AtInsertID(9, 1), EListError);
    EXPECT_EQ(ids->GetSeparatedIDs(u','), QStringLiteral("3,5,7,9"));
    EXPECT_FALSE(ids->AddNotExistingID(5));
    EXPECT_TRUE(ids->AddNotExistingID(4000000000u));
    EXPECT_TRUE(ids->HasID(4000000000u));
    EXPECT_EQ(ids->IndexOfID(7), 2);
    EXPECT_EQ(ids->IndexOfID(8), -1);
    EXPECT_EQ(ids->GetID(4), 4000000000u);
    // Reading past the end raises an error, whereas SetIDValueAt reports a bad position by
    // returning false.
    EXPECT_THROW(ids->GetID(5), EListError);
    EXPECT_TRUE(ids->DeleteID(5));
    EXPECT_FALSE(ids->DeleteID(5));
    // After the deletion the ids are 3, 7, 9 and 4000000000, so 0 is the place of 3, and 4 on the
    // next line is one past the end.
    EXPECT_TRUE(ids->SetIDValueAt(0, 1));
    EXPECT_FALSE(ids->SetIDValueAt(4, 1));
    EXPECT_FALSE(ids->SetIDValueAt(-1, 1));
    EXPECT_EQ(ids->GetSeparatedIDs(u' '), QStringLiteral("1 7 9 4000000000"));
    for (TK_Object* child : *ids) {
        EXPECT_EQ(child->ClassType(), ClassOf<TK_PropertyWord32>());
        EXPECT_EQ(child->Ident, 0);
    }

    TStringList list;
    // An entry left over from earlier use. It has to be gone after GetIDsToList, which empties its
    // target before it fills it.
    list.Add(QStringLiteral("stale"));
    ids->GetIDsToList(list);
    EXPECT_EQ(Texts(list), QStringList({QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("9"),
                                        QStringLiteral("4000000000")}));
    // The list form reads back, ids of 2^31 and more too.
    TKOwned<TKClass_IDList> back = TK_Kolvex::CreateRoot<TKClass_IDList>();
    back->SetIDsFromList(list);
    EXPECT_EQ(back->GetSeparatedIDs(u' '), QStringLiteral("1 7 9 4000000000"));
    TStringList entries;
    // "x" and "4 " add nothing, as a space is accepted before a number but not after it. "-1"
    // wraps around to 4294967295.
    for (const char* entry : {"12", "x", " 4", "-1", "4 "})
        entries.Add(QString::fromLatin1(entry));
    ids->SetIDsFromList(entries);
    EXPECT_EQ(ids->GetSeparatedIDs(u','), QStringLiteral("12,4,4294967295"));
}

TEST_F(CollectionTest, IdListTextForms)
{
    struct Row {
        const char* text;
        bool skipInvalid;
        bool sorted;
        const char* result;
    };
    // Empty entries and spaces around an entry do not matter, and duplicates are kept. "$10" is
    // read as hexadecimal, 16, and -2 wraps to 4294967294. In the last row -4294967295 is refused
    // and does not wrap to 1, or the result would be "1;1".
    const Row rows[] = {
        {"7; 5;;x", true, true, "5;7"},
        {"7; 5;;x", true, false, "7;5"},
        {"3;1;3;2", false, true, "1;2;3;3"},
        {"", false, false, ""},
        {" ; ; ", false, false, ""},
        {"$10;-2", false, false, "16;4294967294"},
        // Ids of 2^31 and more, as GetSeparatedIDs writes them; beyond 32 bits no id.
        {"2147483648;4294967295;+3000000000", false, false, "2147483648;4294967295;3000000000"},
        {"4294967296;1;-4294967295", true, false, "1"},
    };
    TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // All rows share one list, so this leftover id shows that each call replaces the content,
        // even when the new text is empty.
        ids->AddID(99);
        ids->SetSeparatedIDs(QString::fromLatin1(row.text), u';', row.skipInvalid, row.sorted);
        EXPECT_EQ(ids->GetSeparatedIDs(u';'), QString::fromLatin1(row.result));
    }
    EXPECT_THROW(ids->SetSeparatedIDs(QStringLiteral("1;x"), u';', false, false), EConvertError);

    // Every id the list writes reads back.
    ids->SetSeparatedIDs(QString(), u',', false, false);
    // The smallest and largest id and the two on either side of the signed 32-bit limit, where a
    // signed conversion would go wrong.
    for (const quint32 id : {0u, 2147483647u, 2147483648u, 4294967295u})
        ids->AddID(id);
    const QString written = ids->GetSeparatedIDs(u',');
    TKOwned<TKClass_IDList> back = TK_Kolvex::CreateRoot<TKClass_IDList>();
    back->SetSeparatedIDs(written, u',', false, false);
    EXPECT_EQ(back->GetSeparatedIDs(u','), written);

    // A refused text leaves the list as it was, also when the bad entry comes last.
    for (const char* text : {"7;x", "7;4294967296", "x;7"}) {
        SCOPED_TRACE(text);
        ids->SetSeparatedIDs(QStringLiteral("1;2"), u';', false, false);
        // Sorting is requested here as well. All entries have to be read before the list changes,
        // because otherwise the 7 in "7;x" would have replaced 1 and 2 before the x is met.
        EXPECT_THROW(ids->SetSeparatedIDs(QString::fromLatin1(text), u';', false, true), EConvertError);
        EXPECT_EQ(ids->GetSeparatedIDs(u';'), QStringLiteral("1;2"));
    }
}

TEST_F(CollectionTest, IdListRoundTripAndListViewOwner)
{
    TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
    ids->SetSeparatedIDs(QStringLiteral("5,7"), u',', false, false);
    ids->AddID(4000000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    ids->SaveKolvexClassToStream(&buffer);
    // Pins the first eight bytes as stored. A changed header is noticed even when saving and
    // loading still agree with each other.
    EXPECT_EQ(bytes.left(8).toHex(), QByteArray("0100cf0003000000"));
    buffer.seek(0);
    TKOwned<TKClass_IDList> loaded = TK_Kolvex::CreateRoot<TKClass_IDList>();
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_EQ(loaded->GetSeparatedIDs(u','), QStringLiteral("5,7,4000000000"));

    // The list-view request goes to the nearest ancestor of class 213, else of class 214.
    RegisterModelClass<TKClass_CLOwner213>(213);
    RegisterModelClass<TKClass_CLOwner214>(214);
    TObjPointerColl target;
    // This id list is a root, so there is no ancestor to ask and the request is dropped without an
    // error.
    ids->ListViewUI_AddClasses(&target);
    EXPECT_TRUE(TKClass_CLListOwnerBase::Requests.isEmpty());

    TKOwned<TK_Kolvex> only214 = TK_Kolvex::CreateRoot<TKClass_CLOwner214>();
    // The id list sits two levels below the owner, with a plain TK_Kolvex between them, so the
    // search has to go on past the direct parent.
    auto* inner = static_cast<TKClass_IDList*>(
        only214->AddClassToCollection(ClassOf<TK_Kolvex>())->AddClassToCollection(ClassOf<TKClass_IDList>()));
    inner->AddID(3);
    inner->ListViewUI_AddClasses(&target);
    EXPECT_EQ(TKClass_CLListOwnerBase::Requests, QStringList({QStringLiteral("TKClass_CLOwner214:3")}));
    // The target is handed on as it was given, by address.
    EXPECT_EQ(TKClass_CLListOwnerBase::Target, &target);

    TKOwned<TK_Kolvex> outer213 = TK_Kolvex::CreateRoot<TKClass_CLOwner213>();
    // The direct parent is of class 214 and the grandparent of class 213. The grandparent answers,
    // so class 213 wins even when a 214 is closer.
    auto* nested = static_cast<TKClass_IDList*>(
        outer213->AddClassToCollection(ClassOf<TKClass_CLOwner214>())->AddClassToCollection(ClassOf<TKClass_IDList>()));
    nested->AddID(4);
    // The whole list of requests is compared below, so the one from class 214 has to be removed
    // first.
    TKClass_CLListOwnerBase::Requests.clear();
    nested->ListViewUI_AddClasses(&target);
    EXPECT_EQ(TKClass_CLListOwnerBase::Requests, QStringList({QStringLiteral("TKClass_CLOwner213:4")}));
}

} // namespace
} // namespace TK_KolvexCollection_test
