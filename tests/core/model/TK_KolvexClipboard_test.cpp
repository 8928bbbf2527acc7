/*
 * Exercises clipboard transfer of model objects from small model classes through raw record bytes
 * to pasted copies. Test classes describe properties, collection limits and user-add hooks; the
 * fixture registers them under fixed ids and routes clipboard access to an in-memory backend. The
 * tests then follow an object through copying, class detection, pasting, the operations offered
 * for a target and the execution of a chosen operation. The hooks write to a shared name list and
 * a release counter, which must be reset before each test because both outlive the objects. The
 * last test swaps in the Qt application clipboard.
 */
#include "core/model/TK_KolvexClipboard.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_StreamClipboard.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TK_KolvexClipboard_test {
namespace {

// Spelled out here instead of asked from the format registry, so a change of the registered MIME
// type makes the tests fail.
const QString kModelMime = QStringLiteral("application/x-kolvex-class");

// Shared by both item classes, so entries appear in the order in which the hooks ran. The list
// lives until the program ends; whoever checks it must clear it first.
QStringList& announced()
{
    static QStringList names;
    return names;
}

// An item with a name and a value; AfterUserAddCollectionItem records the name.
class TKClass_ClipItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ClipItem, TK_Kolvex)
public:
    // These numbers are written into the serialized record, so the hand-made byte arrays further
    // down depend on them: the second byte of a name property is 0x01.
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropValue = 2;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    qint32 Value() const { return GetPVInt32(PropValue); }
    void SetValue(qint32 value) { SetPVInt32(PropValue, value); }

    QString UserClassName() const override { return QStringLiteral("Clip item"); }
    quint16 ClassChangeMsg() const override { return 321; }
    // Called for items a user operation adds. Plain AddClassToCollection is expected not to reach
    // it, which is why lists can be filled without leaving entries behind.
    void AfterUserAddCollectionItem() override { announced().append(Name()); }

    // A schema that fails for the loaded name "boom"; counts the releases.
    inline static int Releases = 0;

protected:
    TKClass_ClipItem() = default;
    void InitProperties() override
    {
        // The base class sets up its own properties first; the two of this class follow.
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), PropName);
        InitProperty(ClassOf<TK_PropertyInt32>(), PropValue);
    }
    void AfterInitProperties() override
    {
        TK_Kolvex::AfterInitProperties();
        // On a new root object the name is still empty at this point, so creation succeeds and
        // "boom" can be set afterwards. When the object is read from the clipboard, the name is
        // already loaded here and the exception strikes in the middle of building it.
        if (Name() == QStringLiteral("boom"))
            throw EKolvexError::CreateStr(QStringLiteral("schema failure"));
    }
    void FreeRuntimeFields() override
    {
        // Counts one release per object, which lets a test see that an object abandoned by an
        // exception was still cleaned up.
        ++Releases;
        TK_Kolvex::FreeRuntimeFields();
    }
};

// Another item class.
class TKClass_ClipOther : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ClipOther, TK_Kolvex)
public:
    quint16 ClassChangeMsg() const override { return 654; }
    QString UserClassName() const override { return QStringLiteral("Other"); }
    void AfterUserAddCollectionItem() override { announced().append(QStringLiteral("other")); }

protected:
    TKClass_ClipOther() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyByte>(), 1);
    }
};

// A class without properties.
class TKClass_ClipEmpty : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ClipEmpty, TK_Kolvex)
protected:
    TKClass_ClipEmpty() = default;
};

// A collection of TKClass_ClipItem whose limits, properties message and consent to additions
// are runtime fields of the test.
class TKClass_ClipList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ClipList, TK_Kolvex)
public:
    // The limits are read each time GetCollectionClassInfo runs, so a test can change them on a
    // filled list. A maximum of 0 means no limit.
    quint16 MinItems = 0;
    quint16 MaxItems = 0;
    bool AllowAdd = true;
    int AddRequests = 0;

    QString UserClassName() const override { return QStringLiteral("Clip list"); }
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        // The base fills the options first; in the other order it could overwrite the values set
        // below.
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = ClassOf<TKClass_ClipItem>();
        // This number comes back as ItemsChangeMsg when element operations are offered for the
        // list or for an item of a shown list.
        options.PropsMsg = 4711;
        options.MinItemCount = MinItems;
        options.MaxItemCount = MaxItems;
    }
    bool BeforeUserAddCollectionItem() override
    {
        // Counted even when the answer is no, so a refused paste can be told from one that never
        // asked.
        ++AddRequests;
        return AllowAdd;
    }
    TKClass_ClipItem* Add(const QString& name, qint32 value)
    {
        // The cast relies on the class passed to AddClassToCollection being exactly
        // TKClass_ClipItem.
        auto* item = static_cast<TKClass_ClipItem*>(AddClassToCollection(ClassOf<TKClass_ClipItem>()));
        item->SetName(name);
        item->SetValue(value);
        return item;
    }

protected:
    TKClass_ClipList() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(ClassOf<TKClass_ClipItem>());
    }
};

// The set as words, for readable failures.
std::string OptionsText(TClipInsertOptions options)
{
    // Indexed by the numeric value of the option, so the words must stay in the order of the
    // enumeration. The loop ends at tclpo_DeleteElement; an option placed after it would not show
    // up in the text.
    static const char* const names[] = {"Copy", "Paste", "Replace", "AddItems", "AddNew", "Insert", "Delete"};
    QStringList parts;
    for (int i = 0; i <= tclpo_DeleteElement; ++i) {
        if (options.Contains(static_cast<TClipInsertOption>(i)))
            parts.append(QString::fromLatin1(names[i]));
    }
    return parts.join(u' ').toStdString();
}

// Gives "name#SortID" in list order, for example "b#2" for the second item, so one comparison
// checks content, order and numbering together. Children of other classes are skipped.
QStringList ItemNames(const TK_Kolvex& list)
{
    QStringList names;
    for (TK_Object* child : list) {
        if (auto* item = ObjectAs<TKClass_ClipItem>(child))
            names.append(item->Name() + u'#' + QString::number(item->SortID));
    }
    return names;
}

// Values count up from 1 in the order of the names: for {"x", "y", "z"} the item "z" gets 3. An
// empty list of names gives an empty collection.
TKOwned<TKClass_ClipList> MakeList(std::initializer_list<const char*> names)
{
    TKOwned<TKClass_ClipList> list = TK_Kolvex::CreateRoot<TKClass_ClipList>();
    qint32 value = 1;
    for (const char* name : names)
        list->Add(QString::fromLatin1(name), value++);
    return list;
}

// Places hand-made bytes under the model format, bypassing CopyToClipboard, so that records the
// writer would not produce can reach the reader. The new QMimeData is handed to the backend and
// not deleted here.
void PutOnClipboard(const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(kModelMime, bytes);
    ClipboardBackend()->SetMimeData(data);
}

const QMimeData* ClipboardData()
{
    return ClipboardBackend()->MimeData();
}

// The model classes of these tests, the clipboard formats registered and an in-memory clipboard.
class ClipboardTest : public ModelFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first. Registration must come before any object is copied or
        // pasted, since the class id in a record is turned back into a class through the registry.
        ModelFixture::SetUp();
        RegisterModelClass<TKClass_ClipItem>(9101);
        RegisterModelClass<TKClass_ClipList>(9102);
        RegisterModelClass<TKClass_ClipOther>(9103);
        // The id shows up in the bytes the copy test expects: 1234 is 0x04D2, stored low byte
        // first as D2 04.
        RegisterModelClass<TKClass_ClipEmpty>(1234);
        RegisterModelClass<TKClass_IDList>(207);
        RegisterModelClipboardFormats();
        announced().clear();
        TKClass_ClipItem::Releases = 0;
    }
    void TearDown() override
    {
        announced().clear();
        ModelFixture::TearDown();
    }

    // Must stay declared before FScope. Members are destroyed in reverse order, so the scope ends
    // while the clipboard it points to still exists.
    TKMemoryClipboard FClipboard;
    TKClipboardBackendScope FScope{&FClipboard};
};

// --- Copy and paste ---------------------------------------------------------------------------

TEST_F(ClipboardTest, RegistrationGivesTheClassFormatUnderItsMimeType)
{
    EXPECT_EQ(ModelClipboardFormat(), RegisterClipboardFormat(QStringLiteral("CFKolvexClass")));
    EXPECT_EQ(ClipboardFormatMimeType(ModelClipboardFormat()), kModelMime);
    EXPECT_EQ(ClipboardFormatMimeType(RegisterClipboardFormat(QStringLiteral("CFKolvexGraph"))),
              QStringLiteral("application/x-kolvex-graph"));
    // Registering a second time must keep the number; SetUp does it for every test, and formats
    // handed out earlier would otherwise stop matching.
    const quint16 before = ModelClipboardFormat();
    RegisterModelClipboardFormats();
    EXPECT_EQ(ModelClipboardFormat(), before);
}

TEST_F(ClipboardTest, CopyPutsTheBareObjectRecordAsTheOnlyContent)
{
    auto* text = new QMimeData;
    text->setText(QStringLiteral("text of another program"));
    ClipboardBackend()->SetMimeData(text);
    // Read after the foreign text was set, so the difference covers the copy alone.
    const int replacementsBefore = FClipboard.Replacements();

    TKOwned<TKClass_ClipEmpty> empty = TK_Kolvex::CreateRoot<TKClass_ClipEmpty>();
    empty->CopyToClipboard();

    EXPECT_EQ(FClipboard.Replacements(), replacementsBefore + 1) << "one QMimeData set once";
    ASSERT_TRUE(ClipboardData());
    EXPECT_EQ(ClipboardData()->formats(), QStringList{kModelMime});
    // Type code 1, property number 0, class id 1234 as two bytes and a child count of 0 as four
    // bytes, all low byte first. No file header stands in front of the record.
    EXPECT_EQ(ClipboardData()->data(kModelMime), Bytes({0x01, 0x00, 0xD2, 0x04, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(ClipboardHasModelClass().Descriptor(), ClassOf<TKClass_ClipEmpty>());
}

TEST_F(ClipboardTest, OtherContentOrAnUnregisteredClassGivesNone)
{
    TKOwned<TKClass_ClipList> list = MakeList({"a"});
    list->CopyToClipboard();
    EXPECT_EQ(ClipboardHasModelClass().Descriptor(), ClassOf<TKClass_ClipList>());

    auto* text = new QMimeData;
    text->setText(QStringLiteral("plain text"));
    ClipboardBackend()->SetMimeData(text);
    EXPECT_FALSE(ClipboardHasModelClass());
    EXPECT_EQ(PasteModelClassFromClipboard(), nullptr);

    // The head is well formed but its id belongs to no registered class. That counts as "nothing
    // to paste" and gives nullptr, whereas damaged bytes raise an error.
    PutOnClipboard(Bytes({0x01, 0x00, 0x39, 0x30, 0x00, 0x00, 0x00, 0x00}));   // class id 12345
    EXPECT_FALSE(ClipboardHasModelClass());
    EXPECT_EQ(PasteModelClassFromClipboard(), nullptr);

    ClipboardBackend()->SetMimeData(nullptr);
    EXPECT_FALSE(ClipboardHasModelClass());
    EXPECT_EQ(PasteModelClassFromClipboard(), nullptr);
}

TEST_F(ClipboardTest, ObjectsCollectionsAndItemsSurviveTheRoundTrip)
{
    TKOwned<TKClass_ClipList> list = MakeList({"a", "b", "c"});
    TKOwned<TKClass_ClipItem> item = TK_Kolvex::CreateRoot<TKClass_ClipItem>();
    item->SetName(QStringLiteral("single"));
    // A negative number and, below, a byte above 127 check that neither sign nor range is lost on
    // the way.
    item->SetValue(-42);
    TKOwned<TKClass_ClipOther> other = TK_Kolvex::CreateRoot<TKClass_ClipOther>();
    other->SetPVByte(1, 200);

    // Holds plain pointers; the owners above must live until the loop is done. The third entry
    // still has a parent when it is copied.
    const struct {
        const char* Name;
        TK_Kolvex* Object;
    } cases[] = {
        {"object", other.get()},
        {"collection", list.get()},
        {"item of a collection", list->CollectionItemClass(1)},
        {"free item", item.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Object->CopyToClipboard();
        EXPECT_EQ(ClipboardHasModelClass().Descriptor(), c.Object->ClassType());
        TKOwned<TK_Kolvex> pasted = PasteModelClassFromClipboard();
        ASSERT_TRUE(pasted);
        EXPECT_EQ(pasted->ClassType(), c.Object->ClassType());
        // A pasted object stands alone, even if its source was an item of a collection.
        EXPECT_EQ(pasted->ParentKolvex, nullptr);
        EXPECT_TRUE(pasted->Compare_ClassIdenticalWith(c.Object));
    }
    // The items come back with their order numbers.
    list->CopyToClipboard();
    TKOwned<TK_Kolvex> pasted = PasteModelClassFromClipboard();
    EXPECT_EQ(ItemNames(*pasted), (QStringList{"a#1", "b#2", "c#3"}));
}

TEST_F(ClipboardTest, HostileClipboardBytesEndInTheProgramsError)
{
    // A record of TKClass_ClipItem (9101 = 0x238D) with the given children.
    const auto record = [](qint32 count, const QByteArray& children) -> QByteArray {
        QByteArray bytes = Bytes({0x01, 0x00, 0x8D, 0x23});
        // The count is split into four bytes, lowest first: 0x7FFFFFFF becomes FF FF FF 7F. It is
        // written as given and need not agree with the children, which is what several cases rely
        // on.
        bytes += Bytes({count & 0xFF, (count >> 8) & 0xFF, (count >> 16) & 0xFF, (count >> 24) & 0xFF});
        return bytes + children;
    };
    // A text property: type code 2, property number 1, a length of 4 counted in bytes, then "ok"
    // as two UTF-16 units with the low byte first.
    const QByteArray name = Bytes({0x02, 0x01, 0x04, 0x00, 0x00, 0x00, 'o', 0, 'k', 0});
    // BadBlock expects the bad block error itself, with its number and exact message. ReaderError
    // only expects that message among the collected errors, so other entries may stand beside it.
    enum Outcome { Pasted, BadBlock, ReaderError };
    const struct {
        const char* Name;
        QByteArray Bytes;
        // Tells whether the class can be recognised from the head alone. With the class id
        // complete it is true even if the count behind it is cut, as in "count cut"; three bytes
        // are too few, because the id itself is then incomplete.
        bool HasClass;
        Outcome Result;
    } cases[] = {
        {"valid record", record(1, name), true, Pasted},
        {"empty data", QByteArray(), false, BadBlock},
        {"first byte not 1", Bytes({0x02, 0x00, 0x8D, 0x23, 0, 0, 0, 0}), false, BadBlock},
        {"type code 0", Bytes({0x00}), false, BadBlock},
        {"head cut before the class id", Bytes({0x01, 0x00, 0x8D}), false, ReaderError},
        {"count cut", Bytes({0x01, 0x00, 0x8D, 0x23, 0x01}), true, ReaderError},
        {"child missing", record(1, QByteArray()), true, BadBlock},
        {"count beyond the bytes left", record(0x7FFFFFFF, name), true, BadBlock},
        {"text longer than the data", record(1, Bytes({0x02, 0x01, 0xF0, 0xFF, 0xFF, 0x7F, 'x', 0})), true, ReaderError},
        {"unknown type code", record(1, Bytes({0x0D, 0x01, 0x00})), true, BadBlock},
        {"property value cut", record(1, QByteArray("\x05\x07gar", 5)), true, ReaderError},
        {"nested record cut", record(1, Bytes({0x01, 0x05, 0x8D, 0x23, 0x02, 0x00, 0x00, 0x00, 0x03})), true, BadBlock},
    };
    // Detection is checked before pasting and must not throw for any of these inputs; only the
    // paste reports the damage. So a recognised class does not promise that the paste will
    // succeed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PutOnClipboard(c.Bytes);
        EXPECT_EQ(bool(ClipboardHasModelClass()), c.HasClass);
        if (c.Result == Pasted) {
            TKOwned<TK_Kolvex> pasted = PasteModelClassFromClipboard();
            ASSERT_TRUE(pasted);
            // The cast holds because the record carries the id of TKClass_ClipItem.
            EXPECT_EQ(static_cast<TKClass_ClipItem*>(pasted.get())->Name(), QStringLiteral("ok"));
            continue;
        }
        const EKolvexError error = CaughtError([] { (void)PasteModelClassFromClipboard(); });
        if (c.Result == BadBlock) {
            EXPECT_EQ(error.KDError(), 1631);
            EXPECT_EQ(error.Message(), QStringLiteral("The file has an internal error (bad block)."));
        } else {
            // Searches the list instead of comparing the message, since the reader's own error may
            // be reported together with the bad block text.
            EXPECT_TRUE(error.Errors().contains(QStringLiteral("The file has an internal error (bad block).")))
                << error.Errors().join(u'|').toStdString();
        }
    }
}

TEST_F(ClipboardTest, AFailingSchemaFreesTheHalfBuiltObject)
{
    TKOwned<TKClass_ClipItem> item = TK_Kolvex::CreateRoot<TKClass_ClipItem>();
    item->SetPVString(TKClass_ClipItem::PropName, QStringLiteral("boom"));
    item->CopyToClipboard();
    // Taken after the copy, so releases that happened up to then do not count. The source item is
    // still alive at the end, which leaves exactly one release for the object whose building
    // failed.
    const int releases = TKClass_ClipItem::Releases;
    const EKolvexError error = CaughtError([] { (void)PasteModelClassFromClipboard(); });
    EXPECT_EQ(error.Message(), QStringLiteral("schema failure"));
    EXPECT_EQ(TKClass_ClipItem::Releases, releases + 1);
}

// --- The operations offered ----------------------------------------------------------------------

TEST_F(ClipboardTest, OfferedOperationsFollowTheCollectionOptions)
{
    RecordingTreeViewHandler handler;
    const TK_KolvexClass ownList = ClassOf<TKClass_ClipList>();
    const TK_KolvexClass itemClass = ClassOf<TKClass_ClipItem>();
    const TK_KolvexClass otherClass = ClassOf<TKClass_ClipOther>();

    struct TCase {
        const char* Name;
        std::function<TK_Kolvex*(TKClass_ClipList& list)> Select;   // the object asked, in or beside the list
        quint16 MaxItems;
        quint16 MinItems;
        int Items;
        bool Connected;   // the list is shown in a tree view
        // A default-constructed class stands for a clipboard without a model object.
        TK_KolvexClass Clipboard;
        const char* Options;
        quint16 ClassMsg;
        quint16 ItemsMsg;
        const char* ItemName;
    };
    const auto theList = [](TKClass_ClipList& list) -> TK_Kolvex* { return &list; };
    const auto firstItem = [](TKClass_ClipList& list) { return list.CollectionItemClass(0); };
    // For a collection, a reached maximum leaves only Copy; its own class brings Replace and
    // AddItems only without a maximum. With 2 of 3 places used, a copied list gives just AddNew,
    // while a copied item also gives AddItems. For an item, Paste needs its own class on the
    // clipboard, AddNew and Insert need a shown parent with room, and Delete needs a shown parent
    // above its minimum: 2 items with minimum 1 allow it, 1 item does not.
    const TCase cases[] = {
        {"full collection, its own class", theList, 3, 0, 3, false, ownList, "Copy", 0, 0, ""},
        {"full collection, its item class", theList, 3, 0, 3, true, itemClass, "Copy", 0, 0, ""},
        {"over-full collection", theList, 2, 0, 3, false, itemClass, "Copy", 0, 0, ""},
        {"unlimited collection, its own class", theList, 0, 0, 2, false, ownList, "Copy Replace AddItems AddNew", 0, 4711, "Clip item"},
        {"unlimited collection, its item class", theList, 0, 0, 2, false, itemClass, "Copy AddItems AddNew", 0, 4711, "Clip item"},
        {"unlimited collection, another class", theList, 0, 0, 2, false, otherClass, "Copy AddNew", 0, 4711, "Clip item"},
        {"unlimited collection, empty clipboard", theList, 0, 0, 0, false, TK_KolvexClass(), "Copy AddNew", 0, 4711, "Clip item"},
        {"limited collection with room, its own class", theList, 3, 0, 2, false, ownList, "Copy AddNew", 0, 4711, "Clip item"},
        {"limited collection with room, its item class", theList, 3, 0, 2, false, itemClass, "Copy AddItems AddNew", 0, 4711, "Clip item"},
        {"item, its own class, parent not shown", firstItem, 0, 0, 2, false, itemClass, "Copy Paste", 321, 0, "Clip item"},
        {"item, another class, parent not shown", firstItem, 0, 0, 2, false, otherClass, "Copy", 321, 0, "Clip item"},
        {"item of a shown parent, two items, minimum 1", firstItem, 0, 1, 2, true, otherClass, "Copy AddNew Insert Delete", 321, 4711, "Clip item"},
        {"item of a shown parent, one item, minimum 1", firstItem, 0, 1, 1, true, itemClass, "Copy Paste AddNew Insert", 321, 4711, "Clip item"},
        {"item of a shown full parent", firstItem, 2, 0, 2, true, itemClass, "Copy Paste Delete", 321, 4711, "Clip item"},
        {"item of a shown parent with room", firstItem, 3, 2, 2, true, itemClass, "Copy Paste AddNew Insert", 321, 4711, "Clip item"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_ClipList> list = MakeList({});
        for (int i = 0; i < c.Items; ++i)
            list->Add(QStringLiteral("i%1").arg(i), i);
        // The limits are set only once the items are in, which gives the over-full case its 3
        // items against a maximum of 2.
        list->MaxItems = c.MaxItems;
        list->MinItems = c.MinItems;
        if (c.Connected) {
            // One handler serves all cases, so what it recorded for the previous list is dropped
            // first.
            handler.Reset();
            list->SetTreeViewUI_Handler(&handler);
            list->TreeViewUI_AddRootClassNode();
            ASSERT_TRUE(list->TreeViewUI_HasConnection());
        }
        TTK_ClipboardInfo info;
        // Leftover values from an earlier query must not survive. The full collections show it:
        // they expect an empty name and a message of 0.
        info.ItemClassName = QStringLiteral("left over");
        info.ClassChangeMsg = 99;
        c.Select(*list)->GetClipboardInfo(c.Clipboard, info);
        EXPECT_EQ(OptionsText(info.ClipboardInfo), std::string(c.Options));
        EXPECT_EQ(info.ClassChangeMsg, c.ClassMsg);
        EXPECT_EQ(info.ItemsChangeMsg, c.ItemsMsg);
        EXPECT_EQ(info.ItemClassName, QString::fromLatin1(c.ItemName));
        list->TreeViewUI_ClearConnection();
    }
}

TEST_F(ClipboardTest, AnItemOfAnotherClassThanTheParentsItemClassGetsNoElementOperations)
{
    RecordingTreeViewHandler handler;
    TKOwned<TKClass_ClipList> list = MakeList({"a", "b"});
    list->SetTreeViewUI_Handler(&handler);
    list->TreeViewUI_AddRootClassNode();
    // The list is unlimited and shown, so an item of its declared class would get AddNew, Insert
    // and Delete here. The different class alone withholds them, and the name comes from the
    // object itself, not from the collection.
    auto* other = static_cast<TKClass_ClipOther*>(list->AddClassToCollection(ClassOf<TKClass_ClipOther>()));
    TTK_ClipboardInfo info;
    other->GetClipboardInfo(ClassOf<TKClass_ClipOther>(), info);
    EXPECT_EQ(OptionsText(info.ClipboardInfo), "Copy Paste");
    EXPECT_EQ(info.ClassChangeMsg, 654);
    EXPECT_EQ(info.ItemsChangeMsg, 0);
    EXPECT_EQ(info.ItemClassName, QStringLiteral("Other"));
    list->TreeViewUI_ClearConnection();
}

TEST_F(ClipboardTest, AnIdListOffersNothing)
{
    TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
    TTK_ClipboardInfo info;
    // Filled beforehand so that the test proves the call clears the set and the name instead of
    // leaving them untouched.
    info.ClipboardInfo = {tclpo_CopyClass, tclpo_PasteClass};
    info.ItemClassName = QStringLiteral("left over");
    ids->GetClipboardInfo(ClassOf<TKClass_IDList>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    EXPECT_EQ(info.ItemClassName, QString());
}

TEST_F(ClipboardTest, TheCheckHelpersApplyTheCommonRules)
{
    RecordingTreeViewHandler handler;
    TKOwned<TKClass_ClipList> list = MakeList({"a", "b"});
    list->MinItems = 1;
    list->MaxItems = 2;   // full: the basic rule checks no limit
    TK_Kolvex* item = list->CollectionItemClass(0);
    TTK_ClipboardInfo info;

    item->CheckBasicClipboardInfo(ClassOf<TKClass_ClipItem>(), 77, info);
    EXPECT_EQ(OptionsText(info.ClipboardInfo), "Copy Paste");
    EXPECT_EQ(info.ClassChangeMsg, 77);
    EXPECT_EQ(info.ItemsChangeMsg, 0);
    EXPECT_EQ(info.ItemClassName, QStringLiteral("Clip item"));

    list->SetTreeViewUI_Handler(&handler);
    list->TreeViewUI_AddRootClassNode();
    // Same item and same full list, but now shown: AddNew and Insert appear although 2 of 2 places
    // are taken. Paste disappears because the clipboard holds another class, and the reused info
    // must not keep it.
    item->CheckBasicClipboardInfo(ClassOf<TKClass_ClipOther>(), 78, info);
    EXPECT_EQ(OptionsText(info.ClipboardInfo), "Copy AddNew Insert Delete");
    EXPECT_EQ(info.ClassChangeMsg, 78);
    // A collection gets no element operations from the basic rule.
    list->CheckBasicClipboardInfo(ClassOf<TKClass_ClipList>(), 79, info);
    EXPECT_EQ(OptionsText(info.ClipboardInfo), "Copy Paste");

    // Replace follows from the clipboard holding the object's own class; AddItems from that or
    // from the given item class. AddNew depends on the object being a collection, so the plain
    // item in the last case lacks it. Two empty classes do not count as a match. The list is still
    // full at 2 of 2, so this helper does not look at the maximum either.
    const struct {
        const char* Name;
        TK_Kolvex* Object;
        TK_KolvexClass Clipboard;
        TK_KolvexClass ItemClass;
        const char* Options;
    } cases[] = {
        {"collection, own class", list.get(), ClassOf<TKClass_ClipList>(), ClassOf<TKClass_ClipItem>(), "Copy Replace AddItems AddNew"},
        {"collection, given item class", list.get(), ClassOf<TKClass_ClipOther>(), ClassOf<TKClass_ClipOther>(), "Copy AddItems AddNew"},
        {"collection, neither", list.get(), ClassOf<TKClass_ClipOther>(), ClassOf<TKClass_ClipItem>(), "Copy AddNew"},
        {"collection, empty clipboard and no item class", list.get(), TK_KolvexClass(), TK_KolvexClass(), "Copy AddNew"},
        {"no collection", item, ClassOf<TKClass_ClipItem>(), ClassOf<TKClass_ClipOther>(), "Copy Replace AddItems"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set to a value other than 0 so that the reset is visible in every round.
        info.ClassChangeMsg = 5;
        c.Object->CheckCollectionClipboardInfo(c.Clipboard, c.ItemClass, QStringLiteral("Entries"), 80, info);
        EXPECT_EQ(OptionsText(info.ClipboardInfo), std::string(c.Options));
        EXPECT_EQ(info.ClassChangeMsg, 0);
        EXPECT_EQ(info.ItemsChangeMsg, 80);
        EXPECT_EQ(info.ItemClassName, QStringLiteral("Entries"));
    }
    list->TreeViewUI_ClearConnection();
}

// --- Pasting ---------------------------------------------------------------------------------

TEST_F(ClipboardTest, AddingAPastedCollectionNumbersAndAnnouncesEveryNewItem)
{
    TKOwned<TKClass_ClipList> source = MakeList({"x", "y", "z"});
    source->CopyToClipboard();
    TKOwned<TK_Kolvex> pasted = PasteModelClassFromClipboard();
    TKOwned<TKClass_ClipList> target = MakeList({"a", "b"});

    target->ExecutePasteFromClipboard(pasted.get(), tclpo_AddItems);

    // The items that were there keep their numbers and the new ones continue from 3; the numbers 1
    // to 3 they had in the source are not carried over.
    EXPECT_EQ(ItemNames(*target), (QStringList{"a#1", "b#2", "x#3", "y#4", "z#5"}));
    EXPECT_EQ(announced(), (QStringList{"x", "y", "z"}));
    // "z" was the third name given to MakeList, hence the value 3: the properties are copied along
    // with the item.
    EXPECT_EQ(static_cast<TKClass_ClipItem*>(target->CollectionItemClass(4))->Value(), 3);
    EXPECT_EQ(ItemNames(*pasted), (QStringList{"x#1", "y#2", "z#3"})) << "the pasted object stays as it was";
}

TEST_F(ClipboardTest, EveryPasteOptionDoesWhatItSays)
{
    TKOwned<TKClass_ClipList> clipList = MakeList({"x", "y"});
    TKOwned<TKClass_ClipItem> clipItem = TK_Kolvex::CreateRoot<TKClass_ClipItem>();
    clipItem->SetName(QStringLiteral("single"));
    clipItem->SetValue(9);

    struct TCase {
        const char* Name;
        bool OntoItem;   // onto item "b" of the list a, b; else onto the list
        // The same two source objects serve several cases, so a paste that consumed or changed its
        // source would spoil the cases after it.
        TK_Kolvex* Pasted;
        TClipInsertOption Option;
        bool AllowAdd;
        QStringList Items;
        QStringList Announced;
        int AddRequests;
    };
    // Adding asks the list once per paste, not per item: two items, one request. A refusal leaves
    // everything as it was. Replacing the items neither asks nor announces. Pasting onto "b" puts
    // "single" in its place under number 2 and announces it without asking. Copy and the three
    // element options change nothing in this call, and neither does a null object, even with
    // Replace.
    const TCase cases[] = {
        {"replace items", false, clipList.get(), tclpo_ReplaceItems, true, {"x#1", "y#2"}, {}, 0},
        {"add a collection", false, clipList.get(), tclpo_AddItems, true, {"a#1", "b#2", "x#3", "y#4"}, {"x", "y"}, 1},
        {"add a single item", false, clipItem.get(), tclpo_AddItems, true, {"a#1", "b#2", "single#3"}, {"single"}, 1},
        {"adding refused", false, clipList.get(), tclpo_AddItems, false, {"a#1", "b#2"}, {}, 1},
        {"paste onto an item", true, clipItem.get(), tclpo_PasteClass, true, {"a#1", "single#2"}, {"single"}, 0},
        {"copy", false, clipList.get(), tclpo_CopyClass, true, {"a#1", "b#2"}, {}, 0},
        {"add new element", false, clipItem.get(), tclpo_AddNewElement, true, {"a#1", "b#2"}, {}, 0},
        {"insert new element", true, clipItem.get(), tclpo_InsertNewElement, true, {"a#1", "b#2"}, {}, 0},
        {"delete element", true, clipItem.get(), tclpo_DeleteElement, true, {"a#1", "b#2"}, {}, 0},
        {"nothing pasted", false, nullptr, tclpo_ReplaceItems, true, {"a#1", "b#2"}, {}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Cleared per case, since the fixture does so only once per test.
        announced().clear();
        TKOwned<TKClass_ClipList> target = MakeList({"a", "b"});
        target->AllowAdd = c.AllowAdd;
        TK_Kolvex* onto = c.OntoItem ? target->CollectionItemClass(1) : target.get();
        onto->ExecutePasteFromClipboard(c.Pasted, c.Option);
        // The result is read from the list, not through the pointer to the item that was pasted
        // onto.
        EXPECT_EQ(ItemNames(*target), c.Items);
        EXPECT_EQ(announced(), c.Announced);
        EXPECT_EQ(target->AddRequests, c.AddRequests);
    }
}

// --- The desktop clipboard -------------------------------------------------------------------

TEST_F(ClipboardTest, TheApplicationsClipboardCarriesModelObjects)
{
    // A null backend selects the clipboard of the Qt application. This scope lies inside the one
    // of the fixture and ends with the test body, before the fixture's scope does.
    TKClipboardBackendScope system(nullptr);
    QClipboard* board = QGuiApplication::clipboard();
    ASSERT_TRUE(board);
    // Gives the copy something to displace; the check for missing text below would otherwise prove
    // nothing.
    board->setText(QStringLiteral("before"));

    TKOwned<TKClass_ClipList> list = MakeList({"a", "b"});
    list->CopyToClipboard();
    ASSERT_TRUE(board->mimeData());
    EXPECT_TRUE(board->mimeData()->hasFormat(kModelMime));
    EXPECT_FALSE(board->mimeData()->hasText());
    EXPECT_EQ(ClipboardHasModelClass().Descriptor(), ClassOf<TKClass_ClipList>());
    TKOwned<TK_Kolvex> pasted = PasteModelClassFromClipboard();
    ASSERT_TRUE(pasted);
    EXPECT_TRUE(pasted->Compare_ClassIdenticalWith(list.get()));

    board->setText(QStringLiteral("another program"));
    EXPECT_FALSE(ClipboardHasModelClass());
    EXPECT_EQ(PasteModelClassFromClipboard(), nullptr);
    EXPECT_FALSE(FClipboard.MimeData()) << "the in-memory clipboard was not used";
}

} // namespace
} // namespace TK_KolvexClipboard_test
