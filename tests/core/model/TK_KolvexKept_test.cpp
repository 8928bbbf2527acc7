/*
 * Builds class-stream records byte by byte, loads them into a holder class and checks what becomes
 * of records whose class id nobody has registered. They turn into TK_KolvexKept objects, which
 * save back to the same bytes, travel along in copies and stay out of class XML. RecordBuilder
 * supplies input and expected output, while Loaded and Saved carry the bytes in and out. The
 * fixture registers just the holder and the part; two tests register the future class themselves,
 * and the moment they do so decides whether a record is kept or becomes a real object.
 */
#include "core/model/TK_KolvexKept.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexClassXML.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

#include <QtCore/QBuffer>

#include <string>

namespace TK_KolvexKept_test {
namespace {

constexpr quint16 kHolderID = 340;
constexpr quint16 kPartID = 341;
// Ids no class of the test registers at first.
constexpr quint16 kFutureID = 9001;
constexpr quint16 kNestedID = 9002;

// A part with a name (1) and a depth (2).
class TKClass_KeptPart : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KeptPart, TK_Kolvex)
public:
    QString UserClassName() const override { return GetPVString(1); }

protected:
    TKClass_KeptPart() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The default goes in only when InitProperty reports a new property; a name that came from
        // a stream is already there and must not be overwritten.
        if (InitProperty(ClassOf<TK_PropertyString>(), 1))
            SetPVString(1, QStringLiteral("part"));
        InitProperty(ClassOf<TK_PropertyReal>(), 2);
    }
};

// The class that is registered under kFutureID later: a title (1) and a part (3).
class TKClass_KeptFuture : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KeptFuture, TK_Kolvex)
protected:
    TKClass_KeptFuture() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitKolvexClass(ClassOf<TKClass_KeptPart>(), 3);
    }
};

// Items of any class (0), a sub-object of any class (5), a sub-object declared by the future
// class's id (6) and a title (1).
class TKClass_KeptHolder : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KeptHolder, TK_Kolvex)
public:
    // Shared by all holders and overwritten whenever one runs InitProperties, so it has to be read
    // straight after the creation or load in question.
    inline static bool LastByIDCreated = false;

protected:
    TKClass_KeptHolder() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitVariantKolvexClass(5);
        // The last argument ends up as SortID. The stream has no field for it, so after a load
        // object 6 gets its 4 from this call, whether it is a kept record or a real object.
        LastByIDCreated = InitKolvexClassByID(kFutureID, 6, 4);
        LoadClassCollection(ClassOf<TK_Kolvex>());
    }
};

class KeptTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        RegisterModelClass<TKClass_KeptHolder>(kHolderID);
        RegisterModelClass<TKClass_KeptPart>(kPartID);
    }
};

QByteArray Saved(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

// Bytes as hexadecimal text, so that a difference shows where it is.
std::string Hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

template <class T>
TKOwned<T> Loaded(const QByteArray& bytes)
{
    TKOwned<T> object = TK_Kolvex::CreateRoot<T>();
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    object->LoadKolvexClassFromStream(&buffer);
    return object;
}

// Byte-by-byte writing of class-stream records.
class RecordBuilder {
public:
    // Writes eight bytes: a 1 where property records have their type code, the ident, the class id
    // and the child count. Object(0, kHolderID, 6) gives 01 00 54 01 06 00 00 00, as 340 is
    // 0x0154. The count covers direct children only, and the caller must append exactly that many;
    // nothing here checks it.
    RecordBuilder& Object(quint8 ident, quint16 classId, qint32 children)
    {
        Byte(1);
        Byte(ident);
        Word(classId);
        Int(children);
        return *this;
    }
    RecordBuilder& Text(quint8 ident, const QString& text)
    {
        Byte(TK_PropertyString::TypeCode);
        Byte(ident);
        // The length counts bytes, two for each UTF-16 unit: "deep" gives 8, then 64 00 65 00 65
        // 00 70 00.
        Int(qint32(text.size() * 2));
        for (const QChar c : text)
            Word(c.unicode());
        return *this;
    }
    RecordBuilder& Int32(quint8 ident, qint32 value)
    {
        Byte(TK_PropertyInt32::TypeCode);
        Byte(ident);
        Int(value);
        return *this;
    }
    // The real 0 (a double).
    RecordBuilder& RealZero(quint8 ident)
    {
        Byte(TK_PropertyReal::TypeCode);
        Byte(ident);
        for (int i = 0; i < 8; ++i)
            Byte(0);
        return *this;
    }
    QByteArray Bytes() const { return FBytes; }

private:
    void Byte(quint8 v) { FBytes.append(char(v)); }
    void Word(quint16 v)
    {
        Byte(quint8(v & 0xFF));
        Byte(quint8(v >> 8));
    }
    void Int(qint32 v)
    {
        // Shifting the unsigned copy gives the two's complement bytes, low byte first: -4 becomes
        // FC FF FF FF.
        const auto u = quint32(v);
        for (int i = 0; i < 4; ++i)
            Byte(quint8(u >> (8 * i)));
    }
    QByteArray FBytes;
};

// A holder whose children are all of unknown classes: a sub-object 5 of class kNestedID with a
// registered part inside it and an unknown grandchild, the future sub-object 6, and two items,
// one registered part between them.
QByteArray ForeignHolder()
{
    // Order and counts must match what a save writes. The known item lists both name and depth,
    // because a real part creates a property it lacks and the saved bytes would then differ. The
    // parts inside unknown records can omit the depth, since they stay records.
    return RecordBuilder()
        .Object(0, kHolderID, 6)
        .Text(1, QStringLiteral("holder"))
        .Object(5, kNestedID, 3)
            .Int32(9, -4)
            .Object(2, kPartID, 1)
                .Text(1, QStringLiteral("inner part"))
            .Object(7, kNestedID, 1)
                .Text(200, QStringLiteral("deep"))
        .Object(6, kFutureID, 2)
            .Text(1, QStringLiteral("future title"))
            .Object(3, kPartID, 1)
                .Text(1, QStringLiteral("future part"))
        .Object(0, kNestedID, 1)
            .Int32(1, 11)
        .Object(0, kPartID, 2)
            .Text(1, QStringLiteral("known item"))
            .RealZero(2)
        .Object(0, kFutureID, 0)
        .Bytes();
}

TEST_F(KeptTest, UnknownRecordsAreKeptAndWrittenBackUnchanged)
{
    const QByteArray bytes = ForeignHolder();
    const TKOwned<TKClass_KeptHolder> holder = Loaded<TKClass_KeptHolder>(bytes);
    EXPECT_EQ(Hex(Saved(*holder)), Hex(bytes));

    auto* variant = holder->GetObjectAs<TK_KolvexKept>(5);
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->KeptClassID(), kNestedID);
    EXPECT_TRUE(variant->IsClassType(kNestedID));
    EXPECT_FALSE(variant->IsClassType(kPartID));
    EXPECT_EQ(variant->UserClassName(), QStringLiteral("unknown"));
    EXPECT_EQ(variant->ClassImageIndex(), -1);
    // A kept record keeps its registered children as records too: nothing of them may change.
    auto* inner = variant->GetObjectAs<TK_KolvexKept>(2);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->KeptClassID(), kPartID);
    EXPECT_EQ(inner->GetPVString(1), QStringLiteral("inner part"));

    auto* byID = holder->GetObjectAs<TK_KolvexKept>(6);
    ASSERT_NE(byID, nullptr);
    // The load ran InitProperties again, and this time object 6 was already there from the stream,
    // so the flag set on creation turned false.
    EXPECT_FALSE(TKClass_KeptHolder::LastByIDCreated);
    EXPECT_EQ(byID->SortID, 4);
    EXPECT_EQ(byID->GetPVString(1), QStringLiteral("future title"));

    // The items in stream order, the unknown ones kept in their places.
    QList<quint16> items;
    for (TK_Object* child : *holder) {
        // Items have ident 0, while the title and the sub-objects have 1, 5 and 6; the test also
        // keeps the cast away from plain properties.
        if (child->Ident == 0)
            items.append(static_cast<TK_Kolvex*>(child)->StreamClassID());
    }
    EXPECT_EQ(items, QList<quint16>({kNestedID, kPartID, kFutureID}));
    // The index counts all children, not just items: title 0, sub-objects 1 and 2, then the items
    // from 3 on, which puts the known part at 4.
    EXPECT_EQ(holder->CollectionItemClass(4)->ClassType(), ClassOf<TKClass_KeptPart>());
}

TEST_F(KeptTest, TheRealClassReadsTheKeptRecordOnceRegistered)
{
    const TKOwned<TKClass_KeptHolder> first = Loaded<TKClass_KeptHolder>(ForeignHolder());
    const QByteArray saved = Saved(*first);

    // Has to follow the first load and save; registered earlier, the class would have been created
    // at once and no record kept.
    RegisterModelClass<TKClass_KeptFuture>(kFutureID);
    const TKOwned<TKClass_KeptHolder> second = Loaded<TKClass_KeptHolder>(saved);
    auto* future = second->GetObjectAs<TKClass_KeptFuture>(6);
    ASSERT_NE(future, nullptr);
    EXPECT_EQ(future->GetPVString(1), QStringLiteral("future title"));
    EXPECT_EQ(future->GetObjectAs<TKClass_KeptPart>(3)->UserClassName(), QStringLiteral("future part"));
    EXPECT_EQ(future->SortID, 4);
    EXPECT_EQ(second->CollectionItemClass(5)->ClassType(), ClassOf<TKClass_KeptFuture>());
}

TEST_F(KeptTest, ASubObjectByAnUnknownIdIsAnEmptyRecordOfThatId)
{
    const TKOwned<TKClass_KeptHolder> fresh = TK_Kolvex::CreateRoot<TKClass_KeptHolder>();
    EXPECT_TRUE(TKClass_KeptHolder::LastByIDCreated);
    auto* stand = fresh->GetObjectAs<TK_KolvexKept>(6);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->KeptClassID(), kFutureID);
    EXPECT_EQ(stand->Ident, 6);
    // Without a record the variant sub-object stays a plain object.
    EXPECT_EQ(fresh->GetObject(5)->ClassType(), ClassOf<TK_Kolvex>());

    // An empty title is still written, with length 0, and the plain object 5 goes out under class
    // id 1. That makes three children, as the empty collection adds nothing.
    const QByteArray expected = RecordBuilder()
                                    .Object(0, kHolderID, 3)
                                    .Text(1, QString())
                                    .Object(5, 1, 0)
                                    .Object(6, kFutureID, 0)
                                    .Bytes();
    EXPECT_EQ(Hex(Saved(*fresh)), Hex(expected));

    RegisterModelClass<TKClass_KeptFuture>(kFutureID);
    const TKOwned<TKClass_KeptHolder> registered = TK_Kolvex::CreateRoot<TKClass_KeptHolder>();
    EXPECT_TRUE(TKClass_KeptHolder::LastByIDCreated);
    EXPECT_NE(registered->GetObjectAs<TKClass_KeptFuture>(6), nullptr);
}

TEST_F(KeptTest, CopiesKeepTheRecordAndClassXMLLeavesItOut)
{
    const QByteArray bytes = ForeignHolder();
    const TKOwned<TKClass_KeptHolder> holder = Loaded<TKClass_KeptHolder>(bytes);

    const TKOwned<TK_Kolvex> copy = holder->CreateCopy();
    EXPECT_EQ(Hex(Saved(*copy)), Hex(bytes));
    const TKOwned<TKClass_KeptHolder> assigned = TK_Kolvex::CreateRoot<TKClass_KeptHolder>();
    // The target already has its own title, a plain object 5 and an empty record 6, so the
    // assignment has to replace objects, not just copy values into them.
    assigned->AssignClass(holder.get());
    EXPECT_EQ(Hex(Saved(*assigned)), Hex(bytes));

    const QString xml = holder->SaveToClassXMLString();
    EXPECT_TRUE(xml.contains(QStringLiteral("KeptPart")));
    // The closing quote matters: without it the search would hit KeptPart, which is expected in
    // the text.
    EXPECT_FALSE(xml.contains(QStringLiteral("Kept\"")));
    EXPECT_FALSE(xml.contains(QStringLiteral("TK_KolvexKept")));
}

} // namespace
} // namespace TK_KolvexKept_test
