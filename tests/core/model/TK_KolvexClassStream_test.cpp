/*
 * Tests how objects built on TK_Kolvex are written to streams and files and read back. Small
 * schema classes are registered under fixed class ids. Their saved bytes are compared with
 * spelled-out hex layouts, then loaded into fresh objects, either of a schema class or as a
 * generic TK_KolvexLoaded tree. Loading first reads the records and then rebuilds the object from
 * its schema, which is why the tests look at both adopted values and defaults. Damaged input,
 * failing writes and file errors are checked by error number, by detail lines and by what the
 * object or file holds afterwards. The class registry, the text mode and a few static recorders
 * are shared state, so registration has to come before any save or load.
 */
#include "core/model/TK_KolvexClassStream.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexKept.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <functional>

namespace TK_KolvexClassStream_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Schemas

// No properties, no children, no identifier.
class TKClass_CSEmpty : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CSEmpty, TK_Kolvex)
protected:
    TKClass_CSEmpty() = default;
};

// One property of every type, idents 1 to 11 in type-code order.
class TKClass_CSAllTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CSAllTypes, TK_Kolvex)
protected:
    TKClass_CSAllTypes() = default;
    // The type code written to a stream is the ident plus 1 here, from 2 for the string to 12 for
    // the time. EveryTypeCodeWritesItsLayoutAndReadsBack relies on this order when it derives the
    // property class from the index, so a new type belongs at the end with the next ident.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyByte>(), 2);
        InitProperty(ClassOf<TK_PropertyInt16>(), 3);
        InitProperty(ClassOf<TK_PropertyInt32>(), 4);
        InitProperty(ClassOf<TK_PropertyWord16>(), 5);
        InitProperty(ClassOf<TK_PropertyWord32>(), 6);
        InitProperty(ClassOf<TK_PropertyReal>(), 7);
        InitProperty(ClassOf<TK_PropertyDateTime>(), 8);
        InitProperty(ClassOf<TK_PropertyStream>(), 9);
        InitProperty(ClassOf<TK_PropertyMemo>(), 10);
        InitProperty(ClassOf<TK_PropertyTime>(), 11);
    }
};

// A file format of its own: the identified header, then the record.
class TKClass_CSDocument : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_CSDocument, TK_Kolvex)
public:
    static constexpr quint8 PropTitle = 1;
    // The header written from this identifier ends in the bytes 02 01, read as version 2.1. The
    // class TKClass_CSOldFormat, the hand-made headers and the 2.1 in the expected message for a
    // newer file all depend on these numbers.
    inline static const TSTMIdf Identifier{QByteArray("Kolvex-Test"), 2, 2, 1, 1};

    // Supplies what goes in front of the root record. The old id 4242 is 0x1092 and therefore
    // appears as the bytes 92 10 at the start of a saved document.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override
    {
        oldStreamClassId = 4242;
        identifier = Identifier;
    }
    QString ClassFileName() const override { return FFileName; }
    void SetClassFileName(const QString& value) override { FFileName = value; }

protected:
    TKClass_CSDocument() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The default is set only when InitProperty returns true. Setting it unconditionally would
        // replace a value that had just been taken over from a stream, and the load tests expect
        // such values to survive.
        if (InitProperty(ClassOf<TK_PropertyString>(), PropTitle))
            SetPVString(PropTitle, QStringLiteral("untitled"));
    }

private:
    QString FFileName;
};

// Checks its header itself and reads files before version 2 with 8-bit texts.
class TKClass_CSOldFormat : public TKClass_CSDocument {
    TK_DECLARE_CLASS(TKClass_CSOldFormat, TKClass_CSDocument)
public:
    // Holds the text mode seen by the latest load, with -1 until one has got past the header
    // check. It is static, so it keeps its value from one object and test to the next.
    inline static int ModeDuringLoad = -1;

    // Checks the header before choosing how texts are read, because the record's strings can only
    // be decoded once the version is known. The caller has to pass a TKolvexStream, since
    // CheckStream is called on the result of the cast. A file of version 1.0 has VHi 1 and takes
    // the first branch; one of version 2.1 takes the second.
    void LoadKolvexClassFromStream(QIODevice* stream) override
    {
        auto* memory = dynamic_cast<TKolvexStream*>(stream);
        const TSTMVersion version = memory->CheckStream(Identifier);
        if (version.VHi < 2) {
            // The guard lives only in this block, so the previous text mode comes back when the
            // block is left, also when the load throws. The load has to stay inside the block, or
            // it would run in the normal mode.
            const TStreamTextModeGuard mode(0);
            ModeDuringLoad = StreamTextMode();
            TKClass_CSDocument::LoadKolvexClassFromStream(stream);
        } else {
            ModeDuringLoad = StreamTextMode();
            TKClass_CSDocument::LoadKolvexClassFromStream(stream);
        }
    }

protected:
    TKClass_CSOldFormat() = default;
};

// Two layouts of one class: B changed ident 1 from Int16 to Int32, dropped ident 3 and added
// ident 4.
class TKClass_CSSchemaA : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CSSchemaA, TK_Kolvex)
protected:
    TKClass_CSSchemaA() = default;
    // All three defaults differ from those in TKClass_CSSchemaB, and ident 3 is declared only
    // here. A value found after a load therefore tells whether it came from the stream or from the
    // schema of the loading class.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        if (InitProperty(ClassOf<TK_PropertyInt16>(), 1))
            SetPVInt16(1, 5);
        if (InitProperty(ClassOf<TK_PropertyString>(), 2))
            SetPVString(2, QStringLiteral("from A"));
        if (InitProperty(ClassOf<TK_PropertyInt32>(), 3))
            SetPVInt32(3, 33);
    }
};

class TKClass_CSSchemaB : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CSSchemaB, TK_Kolvex)
protected:
    TKClass_CSSchemaB() = default;
    // Ident 1 keeps its number but has another type than in TKClass_CSSchemaA, so a stored Int16
    // must not end up here. Ident 2 agrees in number and type and is the one value that can pass
    // between the two classes.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        if (InitProperty(ClassOf<TK_PropertyInt32>(), 1))
            SetPVInt32(1, 77);
        if (InitProperty(ClassOf<TK_PropertyString>(), 2))
            SetPVString(2, QStringLiteral("default B"));
        if (InitProperty(ClassOf<TK_PropertyReal>(), 4))
            SetPVReal(4, 2.5);
    }
};

class TKClass_CSItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CSItem, TK_Kolvex)
public:
    // Returns the item's string property, which lets the collection test read the names of loaded
    // items without knowing the ident.
    QString UserClassName() const override { return GetPVString(1); }

protected:
    TKClass_CSItem() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
    }
};

// Adds nothing to its base class, so only its class identity can make a collection of
// TKClass_CSItem treat it differently.
class TKClass_CSOtherItem : public TKClass_CSItem {
    TK_DECLARE_CLASS(TKClass_CSOtherItem, TKClass_CSItem)
protected:
    TKClass_CSOtherItem() = default;
};

// A fixed sub-object (ident 1), a variant sub-object (ident 2), an id list (ident 3) and a
// collection of items.
class TKClass_CSHolder : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CSHolder, TK_Kolvex)
protected:
    TKClass_CSHolder() = default;
    // The sub-objects sit under idents 1 to 3, while the items of the collection have ident 0.
    // Tests use that difference to tell the two kinds of children apart.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitKolvexClass(ClassOf<TKClass_CSAllTypes>(), 1);
        InitVariantKolvexClass(2);
        InitKolvexClass(ClassOf<TKClass_IDList>(), 3);
        LoadClassCollection(ClassOf<TKClass_CSItem>());
    }
};

// Takes its empty child out for the time of writing and puts it back afterwards.
class TKClass_CSBracketed : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CSBracketed, TK_Kolvex)
public:
    inline static QStringList Log;

    // Needs a child at index 0. The pointer is kept in FTakenOut because the child is out of the
    // list while the object is written, so the next child moves to index 0 for that time.
    void BeforeTKStore() override
    {
        Log.append(QStringLiteral("before"));
        FTakenOut = ObjectAs<TK_Kolvex>(At(0));
        AtDelete(0);
    }
    // Must follow each BeforeTKStore, also when writing fails. Otherwise the child would stay out
    // of the list with only FTakenOut pointing to it. Inserting at index 0 brings back the
    // original order.
    void AfterTKStore() override
    {
        Log.append(QStringLiteral("after"));
        AtInsert(0, FTakenOut);
        FTakenOut = nullptr;
    }

protected:
    TKClass_CSBracketed() = default;

private:
    TK_Kolvex* FTakenOut = nullptr;  // owned by this object again after writing
};

// Registered nowhere.
class TKClass_CSUnregistered : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CSUnregistered, TK_Kolvex)
protected:
    TKClass_CSUnregistered() = default;
};

// ---------------------------------------------------------------------------------------------
// Helpers

class ClassStreamTest : public ModelFixture {
protected:
    // The fallback text for 3692 is needed by the file tests, which compare the whole message with
    // the path filled in. The log is static and would otherwise still hold the entries of an
    // earlier test.
    void SetUp() override
    {
        ModelFixture::SetUp();
        RegisterFallbackMessageText(3692, QStringLiteral("The file %s does not exist."));
        RegisterClasses();
        TKClass_CSBracketed::Log.clear();
    }
    // These ids are part of the expected bytes: 300 is 0x012C and shows up as 2c01 in the hex of
    // an empty object. Several tests also repeat ids such as 310, 311 or 332 in record headers or
    // after resetting the registry, so a changed id has to be changed there as well.
    static void RegisterClasses(bool withOtherItem = true)
    {
        RegisterModelClass<TKClass_CSEmpty>(300);
        RegisterModelClass<TKClass_CSAllTypes>(310);
        RegisterModelClass<TKClass_CSDocument>(311);
        RegisterModelClass<TKClass_CSOldFormat>(312);
        RegisterModelClass<TKClass_CSSchemaA>(320);
        RegisterModelClass<TKClass_CSSchemaB>(321);
        RegisterModelClass<TKClass_CSItem>(330);
        if (withOtherItem)
            RegisterModelClass<TKClass_CSOtherItem>(331);
        RegisterModelClass<TKClass_CSHolder>(332);
        RegisterModelClass<TKClass_CSBracketed>(333);
        RegisterModelClass<TKClass_IDList>(207);
    }
};

// Returns exactly the bytes that a save produces, including the identified header if the class has
// one. The buffer is a plain QBuffer, so saving is exercised on an ordinary QIODevice. An
// exception from the save passes through to the caller, which the failure tests use.
QByteArray Saved(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

// Loads from the start of the given bytes through a TKolvexStream, the stream type that
// TKClass_CSOldFormat requires.
void LoadFrom(TK_Kolvex& object, const QByteArray& bytes)
{
    TKolvexStream stream(bytes);
    object.LoadKolvexClassFromStream(&stream);
}

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// An object record header: type code 1, ident, class id, count.
QByteArray RecordHeader(quint8 ident, quint16 classId, qint32 count)
{
    // Builds the eight bytes low byte first. RecordHeader(0, 310, 11) gives 01 00 36 01 0b 00 00
    // 00, because 310 is 0x0136.
    QByteArray bytes;
    bytes.append(char(1));
    bytes.append(char(ident));
    bytes.append(char(classId & 0xFF));
    bytes.append(char(classId >> 8));
    // The count is made unsigned before shifting, so negative counts give their two's complement
    // bytes: -5 becomes fb ff ff ff. Tests use this to write counts that a normal save would not
    // produce.
    for (int i = 0; i < 4; ++i)
        bytes.append(char((quint32(count) >> (8 * i)) & 0xFF));
    return bytes;
}

// Object records nested `depth` deep (the root counts as 1), each holding the next.
QByteArray Nested(int depth)
{
    // Nested(3) gives three headers with the counts 1, 1 and 0, 24 bytes in all. Class id 1 is not
    // registered by these tests, so the nesting limit is checked without any schema being
    // involved.
    QByteArray bytes;
    for (int level = 1; level <= depth; ++level)
        bytes += RecordHeader(0, 1, level < depth ? 1 : 0);
    return bytes;
}

// Asserts the error number 1631 together with its full text. A plain read error therefore does not
// pass, which separates input recognised as damaged from input that merely ended too early.
void ExpectBadBlock(const std::function<void()>& action)
{
    const EKolvexError error = CaughtError(action);
    EXPECT_EQ(error.KDError(), 1631);
    EXPECT_EQ(error.Message(), QStringLiteral("The file has an internal error (bad block)."));
}

// The values are chosen so that a wrong width, sign or byte order shows in the bytes. For example
// -100000 is 0xFFFE7960 and is stored as 60 79 fe ff, and 4000000000 does not fit into a signed
// 32-bit number.
TKOwned<TK_Kolvex> AllTypesSample()
{
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_CSAllTypes>();
    object->SetPVString(1, QStringLiteral("Ab"));
    object->SetPVByte(2, 200);
    object->SetPVInt16(3, -2);
    object->SetPVInt32(4, -100000);
    object->SetPVWord16(5, 65535);
    object->SetPVWord32(6, 4000000000u);
    object->SetPVReal(7, 1.5);
    object->SetPVTDateTime(8, 45000.25);
    // The stream property is prepared before it is fetched and written to; the three bytes xyz
    // then come back with a length of 3 in front of them.
    object->PrepareStreamProperty(9);
    object->GetStreamProperty(9)->write("xyz");
    object->SetPVString(10, QStringLiteral("L1\r\nL2"));
    object->SetPVTTime(11, 0.75);
    return object;
}

// ---------------------------------------------------------------------------------------------
// Byte layouts

TEST_F(ClassStreamTest, EmptyObjectWritesEightBytes)
{
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_CSEmpty>();
    // In order: type code 1, ident 0, class id 300 as 2c 01, and a child count of zero in four
    // bytes.
    EXPECT_EQ(Saved(*object), Hex("01002c0100000000"));
}

TEST_F(ClassStreamTest, ClassIdsFollowTheCurrentRegistry)
{
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_CSEmpty>();
    EXPECT_EQ(Saved(*object), Hex("01002c0100000000"));
    // A new registry with another id for the class, then one without the class.
    InitKolvexClassRegistry();
    // The same object is saved under several registrations, so its id has to be looked up at each
    // save. Caching the id in the object would still give 2c01 here instead of 2d01 for 301.
    RegisterModelClass<TKClass_CSEmpty>(301);
    EXPECT_EQ(Saved(*object), Hex("01002d0100000000"));
    InitKolvexClassRegistry();
    // With the class missing from the registry the save ends in error 3208. The object stays
    // usable, as the next save under id 302 shows.
    EXPECT_EQ(CaughtError([&] { Saved(*object); }).KDError(), 3208);
    RegisterModelClass<TKClass_CSEmpty>(302);
    EXPECT_EQ(Saved(*object), Hex("01002e0100000000"));
}

TEST_F(ClassStreamTest, EveryTypeCodeWritesItsLayoutAndReadsBack)
{
    // Each record is spelled out as type code and ident, then a length where the type has one,
    // then the value. The length of texts counts bytes, not characters: "Ab" is stored with 4, and
    // the six characters of the memo with 12.
    struct Row {
        const char* name;
        quint8 ident;
        const char* record;
    };
    const Row rows[] = {
        {"string", 1, "0201" "04000000" "41006200"},
        {"byte", 2, "0302" "c8"},
        {"int16", 3, "0403" "feff"},
        {"int32", 4, "0504" "6079feff"},
        {"word16", 5, "0605" "ffff"},
        {"word32", 6, "0706" "00286bee"},
        {"real", 7, "0807" "000000000000f83f"},
        {"date-time", 8, "0908" "0000000008f9e540"},
        {"stream", 9, "0a09" "03000000" "78797a"},
        {"memo", 10, "0b0a" "0c000000" "4c0031000d000a004c003200"},
        {"time", 11, "0c0b" "000000000000e83f"},
    };
    TKOwned<TK_Kolvex> object = AllTypesSample();
    // The root header announces 11 children, and their records must follow in the order in which
    // the schema declares them.
    QByteArray expected = RecordHeader(0, 310, 11);
    for (const Row& row : rows)
        expected += Hex(row.record);
    const QByteArray bytes = Saved(*object);
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    // The loaded tree holds one property per record, of the class of its type code.
    TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
    TKolvexStream stream(bytes);
    loaded->LoadAbstractKolvexClassFromStream(&stream, 0, 0, 0);
    EXPECT_EQ(loaded->LoadedKolvexClassID, 310);
    ASSERT_EQ(loaded->Count(), 11);
    for (qsizetype i = 0; i < loaded->Count(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(loaded->At(i)->Ident, rows[i].ident);
        // Index 0 is the string with type code 2, hence i + 2; the last index, 10, gives 12 for
        // the time.
        EXPECT_EQ(loaded->At(i)->ClassType(), PropertyClassOfTypeCode(static_cast<quint8>(i + 2)).Descriptor());
    }

    TKOwned<TK_Kolvex> copy = TK_Kolvex::CreateRoot<TKClass_CSAllTypes>();
    LoadFrom(*copy, bytes);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(object.get()));
    EXPECT_EQ(copy->GetPVString(1), QStringLiteral("Ab"));
    EXPECT_EQ(copy->GetPVWord32(6), 4000000000u);
    EXPECT_EQ(copy->GetPVTTime(11), 0.75);
    EXPECT_EQ(copy->GetStreamProperty(9)->Bytes(), QByteArrayLiteral("xyz"));
    EXPECT_EQ(copy->GetPVString(10), QStringLiteral("L1\r\nL2"));
    // The intermediate tree must not stay attached to the object once its values have been taken
    // over.
    EXPECT_EQ(copy->LoadedKolvex, nullptr);
}

TEST_F(ClassStreamTest, IdentifiedHeaderPrecedesTheRootRecord)
{
    TKOwned<TK_Kolvex> document = TK_Kolvex::CreateRoot<TKClass_CSDocument>();
    document->Ident = 9;
    document->SetPVString(TKClass_CSDocument::PropTitle, QStringLiteral("T"));
    // The header takes 17 bytes: two for the old id, two for the text length 0b 00, eleven for the
    // text and two for the version. Other tests skip it with mid(17), so they depend on this
    // length too.
    const QByteArray expected = Hex("9210" "0b00") + QByteArray("Kolvex-Test") + Hex("0201")
                                + RecordHeader(9, 311, 1) + Hex("0201" "02000000" "5400");
    const QByteArray bytes = Saved(*document);
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    TKOwned<TK_Kolvex> loaded = TK_Kolvex::CreateRoot<TKClass_CSDocument>();
    LoadFrom(*loaded, bytes);
    EXPECT_EQ(loaded->GetPVString(TKClass_CSDocument::PropTitle), QStringLiteral("T"));
    EXPECT_EQ(loaded->Ident, 0);  // the record's ident is not applied

    // An object without identifier writes no header, even as the same class's data.
    TKOwned<TK_Kolvex> plain = TK_Kolvex::CreateRoot<TKClass_CSEmpty>();
    EXPECT_EQ(Saved(*plain).at(0), char(1));
    // Both output values start out filled, so the checks below show that GetKolvexStmIdf resets
    // them when it returns false, rather than leaving them untouched.
    quint16 oldId = 1;
    TSTMIdf identifier = TKClass_CSDocument::Identifier;
    EXPECT_FALSE(GetKolvexStmIdf(*plain, oldId, identifier));
    EXPECT_EQ(oldId, 0);
    EXPECT_EQ(identifier, EmptyStreamIdentifier);
}

TEST_F(ClassStreamTest, SaveStartsAtTheStreamPositionAndLoadLeavesItAfterTheRecord)
{
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_CSSchemaA>();
    TKolvexStream stream;
    // The three bytes in front and the four behind must be neither overwritten nor read. The load
    // starts at position 3 and has to stop exactly where the save stopped, so that records can be
    // stored one after the other in a stream.
    stream.write("pre");
    object->SaveKolvexClassToStream(&stream);
    const qint64 end = stream.Position();
    stream.write("post");
    stream.SetPosition(3);
    TKOwned<TK_Kolvex> loaded = TK_Kolvex::CreateRoot<TKClass_CSSchemaA>();
    // Set to 0 so that the 5 found after loading cannot be a value the object already had.
    loaded->SetPVInt16(1, 0);
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_EQ(loaded->GetPVInt16(1), 5);
    EXPECT_EQ(stream.Position(), end);
}

// ---------------------------------------------------------------------------------------------
// Layout evolution

TEST_F(ClassStreamTest, OlderAndNewerLayoutsLoadByIdentAndType)
{
    TKOwned<TK_Kolvex> a = TK_Kolvex::CreateRoot<TKClass_CSSchemaA>();
    a->SetPVInt16(1, 9);
    a->SetPVString(2, QStringLiteral("kept"));
    a->SetPVInt32(3, 1234);

    TKOwned<TK_Kolvex> b = TK_Kolvex::CreateRoot<TKClass_CSSchemaB>();
    // 99 is in neither the stream nor the schema. Finding 2.5 afterwards shows that loading
    // rebuilds the object and does not just lay the stored values over the current ones.
    b->SetPVReal(4, 99.0);
    LoadFrom(*b, Saved(*a));
    EXPECT_EQ(b->GetPVString(2), QStringLiteral("kept"));                // same ident and type
    EXPECT_EQ(b->GetObject(1)->ClassType(), ClassOf<TK_PropertyInt32>());
    EXPECT_EQ(b->GetPVInt32(1), 77);                                       // type changed: default
    EXPECT_EQ(b->GetObject(3), nullptr);                                   // no longer declared
    EXPECT_EQ(b->GetPVReal(4), 2.5);                                       // new: default, not 99
    // The three children are idents 1, 2 and 4; the stored ident 3 must not be kept as an extra
    // child.
    EXPECT_EQ(b->Count(), 3);

    // And back: B's file loads into A.
    TKOwned<TK_Kolvex> a2 = TK_Kolvex::CreateRoot<TKClass_CSSchemaA>();
    LoadFrom(*a2, Saved(*b));
    // The stored ident 1 is now an Int32 with 77, so the Int16 falls back to 5. Ident 3 was lost
    // on the way through the other class and gets its default 33, not the earlier 1234.
    EXPECT_EQ(a2->GetPVInt16(1), 5);
    EXPECT_EQ(a2->GetPVString(2), QStringLiteral("kept"));
    EXPECT_EQ(a2->GetPVInt32(3), 33);
}

TEST_F(ClassStreamTest, SubObjectsVariantsCollectionsAndIdLists)
{
    TKOwned<TK_Kolvex> holder = TK_Kolvex::CreateRoot<TKClass_CSHolder>();
    holder->GetObjectAs<TK_Kolvex>(1)->SetPVInt32(4, 44);
    // The variant slot takes over the released object, which is why the owning pointer has to let
    // go of it first. Its class is known only from the object itself, so loading has to find it
    // through the class id in the record.
    holder->SetObject(2, TK_Kolvex::CreateRoot<TKClass_CSItem>().release());
    holder->GetObjectAs<TK_Kolvex>(2)->SetPVString(1, QStringLiteral("variant"));
    auto* ids = holder->GetObjectAs<TKClass_IDList>(3);
    ids->AddID(5);
    // Larger than the biggest signed 32-bit number, so an id list that handled its ids as signed
    // would not give back this text.
    ids->AddID(4000000000u);
    for (const char* name : {"first", "other", "second"}) {
        // qstrcmp returns 0 for equal texts, so only the middle item gets the derived class.
        TK_Kolvex* item = holder->AddClassToCollection(qstrcmp(name, "other") == 0 ? ClassOf<TKClass_CSOtherItem>()
                                                                                 : ClassOf<TKClass_CSItem>());
        item->SetPVString(1, QString::fromLatin1(name));
    }
    const QByteArray bytes = Saved(*holder);

    TKOwned<TK_Kolvex> loaded = TK_Kolvex::CreateRoot<TKClass_CSHolder>();
    LoadFrom(*loaded, bytes);
    EXPECT_EQ(loaded->GetObjectAs<TK_Kolvex>(1)->GetPVInt32(4), 44);
    auto* variant = loaded->GetObjectAs<TK_Kolvex>(2);
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->ClassType(), ClassOf<TKClass_CSItem>());
    EXPECT_EQ(variant->GetPVString(1), QStringLiteral("variant"));
    EXPECT_EQ(loaded->GetObjectAs<TKClass_IDList>(3)->GetSeparatedIDs(u','), QStringLiteral("5,4000000000"));
    // Items of exactly the item class, numbered anew; the item of a derived class is dropped.
    QStringList names;
    QList<qint32> sortIds;
    for (TK_Object* child : *loaded) {
        // Ident 0 leaves out the three sub-objects. InheritsFrom would also accept a derived item,
        // so if that item were still present its name would appear in the list and fail the test.
        if (child->Ident == 0 && child->InheritsFrom(ClassOf<TKClass_CSItem>())) {
            names.append(static_cast<TK_Kolvex*>(child)->UserClassName());
            sortIds.append(static_cast<TK_Kolvex*>(child)->SortID);
        }
    }
    EXPECT_EQ(names, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    // The item named second was added third, but it has the SortID 2 after the load, because the
    // dropped item leaves no gap in the numbering.
    EXPECT_EQ(sortIds, QList<qint32>({1, 2}));

    // Without the registrations of the item classes: the variant is kept as it was read, the
    // items of their fixed class are gone, the rest loads.
    InitKolvexClassRegistry();
    RegisterModelClass<TKClass_CSAllTypes>(310);
    RegisterModelClass<TKClass_CSHolder>(332);
    RegisterModelClass<TKClass_IDList>(207);
    TKOwned<TK_Kolvex> reduced = TK_Kolvex::CreateRoot<TKClass_CSHolder>();
    LoadFrom(*reduced, bytes);
    // The fixed sub-object under ident 1 can be rebuilt from the schema, but a variant has nothing
    // except its record. Keeping that record as TK_KolvexKept avoids losing data of a class that
    // is not registered at the moment.
    EXPECT_EQ(reduced->GetObject(2)->ClassType(), ClassOf<TK_KolvexKept>());
    EXPECT_EQ(reduced->GetObjectAs<TK_Kolvex>(1)->GetPVInt32(4), 44);
    // Only the sub-objects with idents 1 to 3 remain.
    EXPECT_EQ(reduced->Count(), 3);
}

TEST_F(ClassStreamTest, RecordOfAnotherClassFillsWhatMatchesTheSchema)
{
    // Ident 1 is a string in the document's schema and in the item's.
    TKOwned<TK_Kolvex> item = TK_Kolvex::CreateRoot<TKClass_CSItem>();
    item->SetPVString(1, QStringLiteral("from an item"));
    TKOwned<TK_Kolvex> document = TK_Kolvex::CreateRoot<TKClass_CSSchemaB>();
    document->SetPVString(2, QStringLiteral("changed"));
    // The class id in the root record does not have to match the loading class; idents and types
    // alone decide what is taken over.
    LoadFrom(*document, Saved(*item));
    EXPECT_EQ(document->GetPVString(2), QStringLiteral("default B"));  // rebuilt from the schema
    EXPECT_EQ(document->GetPVInt32(1), 77);                            // string under ident 1: default

    TKOwned<TK_Kolvex> other = TK_Kolvex::CreateRoot<TKClass_CSItem>();
    // An item has no identifier and expects its record at once, so the 17 header bytes of the
    // document are cut off: 4 for old id and text length, 11 for the text, 2 for the version.
    LoadFrom(*other, Saved(*TK_Kolvex::CreateRoot<TKClass_CSDocument>()).mid(4 + 11 + 2));
    EXPECT_EQ(other->GetPVString(1), QStringLiteral("untitled"));
}

TEST_F(ClassStreamTest, NegativeChildCountMeansNoChildren)
{
    TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
    TKolvexStream stream(RecordHeader(3, 320, -5));
    loaded->LoadAbstractKolvexClassFromStream(&stream, 0, 0, 0);
    EXPECT_EQ(loaded->Count(), 0);
    // The generic tree takes over the ident of its record, unlike an object loaded through its own
    // schema, which keeps its own.
    EXPECT_EQ(loaded->Ident, 3);
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_CSSchemaA>();
    // A root record without children is valid input and leaves the object with the defaults of its
    // schema.
    LoadFrom(*object, RecordHeader(0, 320, -1));
    EXPECT_EQ(object->GetPVInt16(1), 5);
}

TEST_F(ClassStreamTest, OldFilesLoadWithEightBitTextsAndTheModeIsRestored)
{
    // Version 1.0 of the format: the string as u16 length and 8-bit bytes.
    const QByteArray oldFile = Hex("9210" "0b00") + QByteArray("Kolvex-Test") + Hex("0100") + RecordHeader(0, 312, 1)
                               + Hex("0201" "0300") + QByteArray("M\xfc" "h");
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_CSOldFormat>();
    LoadFrom(*object, oldFile);
    EXPECT_EQ(TKClass_CSOldFormat::ModeDuringLoad, 0);
    EXPECT_EQ(object->GetPVString(TKClass_CSDocument::PropTitle), QStringLiteral("M\u00fch"));
    EXPECT_EQ(StreamTextMode(), 3);

    // A failing old load restores the mode too; a current file loads in mode 3.
    ExpectBadBlock([&] { LoadFrom(*object, oldFile.left(oldFile.size() - 7) + Hex("0d")); });
    EXPECT_EQ(StreamTextMode(), 3);
    TKOwned<TK_Kolvex> current = TK_Kolvex::CreateRoot<TKClass_CSOldFormat>();
    current->SetPVString(TKClass_CSDocument::PropTitle, QStringLiteral("M\u00fch"));
    // The object that just failed to load is used again, so a failed load must not prevent a later
    // one.
    LoadFrom(*object, Saved(*current));
    EXPECT_EQ(TKClass_CSOldFormat::ModeDuringLoad, 3);
    EXPECT_EQ(object->GetPVString(TKClass_CSDocument::PropTitle), QStringLiteral("M\u00fch"));
}

// ---------------------------------------------------------------------------------------------
// Damaged and hostile streams

TEST_F(ClassStreamTest, EveryTruncationFailsCleanly)
{
    TKOwned<TK_Kolvex> holder = TK_Kolvex::CreateRoot<TKClass_CSHolder>();
    holder->GetObjectAs<TKClass_IDList>(3)->AddID(7);
    holder->AddClassToCollection(ClassOf<TKClass_CSItem>())->SetPVString(1, QStringLiteral("item"));
    holder->GetObjectAs<TK_Kolvex>(1)->SetPVString(1, QStringLiteral("text"));
    const QByteArray bytes = Saved(*holder);
    // Tries each proper prefix, from no bytes at all up to one byte less than the full record. The
    // sample contains nested objects, an id list, texts and a collection, so the cuts fall into
    // many kinds of field.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_CSHolder>();
        const qsizetype before = object->Count();
        bool failed = false;
        // Two endings are accepted: the stream runs out while a value is being read, or the
        // remaining bytes show that the record cannot be complete, which is reported as 1631. An
        // exception of another type would end the test.
        try {
            LoadFrom(*object, bytes.left(length));
        } catch (const EStreamReadError&) {
            failed = true;
        } catch (const EKolvexError& e) {
            failed = true;
            EXPECT_EQ(e.KDError(), 1631);
        }
        EXPECT_TRUE(failed);
        // Reading fails before the object is rebuilt: it keeps what it had.
        EXPECT_EQ(object->Count(), before);
        // A tree that was read only in part must not stay attached to the object after the
        // failure.
        EXPECT_EQ(object->LoadedKolvex, nullptr);
    }
}

TEST_F(ClassStreamTest, BadTypeCodesOversizedCountsAndDeepNestingEndWithBadBlock)
{
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    // In the row with more children than bytes, the header announces 4 while the nine bytes that
    // follow hold just three byte properties of three bytes each. Bad block is expected there and
    // not a read error. The row with the oversized count below puts the false count into a child,
    // so the root's count alone cannot reveal it.
    const Row rows[] = {
        {"record type code 2", Hex("02") + RecordHeader(0, 1, 0).mid(1)},
        {"record type code 0", Hex("00")},
        {"child type code 13", RecordHeader(0, 1, 1) + Hex("0d01ff")},
        {"child type code 0", RecordHeader(0, 1, 1) + Hex("0001ff")},
        {"child type code 255", RecordHeader(0, 1, 1) + Hex("ff01ff")},
        {"two thousand million children", RecordHeader(0, 1, 2000000000) + QByteArray(10, '\3')},
        {"more children than bytes", RecordHeader(0, 1, 4) + Hex("030100" "030200" "030300")},
        {"oversized count below", RecordHeader(0, 1, 1) + RecordHeader(2, 1, 0x7fffffff) + Hex("0301")},
        {"nested deeper than the limit", Nested(KolvexStreamMaxNesting + 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_CSSchemaA>();
        ExpectBadBlock([&] { LoadFrom(*object, row.bytes); });
        TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
        // The same bytes go through the generic loader as well, since both ways of loading must
        // refuse them with the same error.
        ExpectBadBlock([&] {
            TKolvexStream stream(row.bytes);
            loaded->LoadAbstractKolvexClassFromStream(&stream, 0, 0, 0);
        });
    }
    // The limit itself is allowed.
    TKOwned<TK_KolvexLoaded> deepest = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
    TKolvexStream stream(Nested(KolvexStreamMaxNesting));
    deepest->LoadAbstractKolvexClassFromStream(&stream, 0, 0, 0);
    // Counting starts at 1 for the root and goes down while a level has its single child. The cast
    // holds because Nested writes nothing but object records.
    int depth = 1;
    for (TK_Kolvex* level = deepest.get(); level->Count() == 1; level = static_cast<TK_Kolvex*>(level->At(0)))
        ++depth;
    EXPECT_EQ(depth, KolvexStreamMaxNesting);
}

TEST_F(ClassStreamTest, AbstractLoadChecksTheHeaderByNumber)
{
    TKOwned<TK_Kolvex> document = TK_Kolvex::CreateRoot<TKClass_CSDocument>();
    document->SetPVString(TKClass_CSDocument::PropTitle, QStringLiteral("abstract"));
    const QByteArray bytes = Saved(*document);  // old id 4242, version 2.1
    struct Row {
        const char* name;
        quint16 id;
        quint8 major;
        quint8 minor;
        bool loads;
    };
    // The numbers are minimums, compared one by one with the stored 2.1. The last row asks for 1.2
    // and fails because minor 1 is below 2, although 2.1 as a whole is the later version. The row
    // for another id has minimums of 0, so nothing but the id can make it fail.
    const Row rows[] = {
        {"matching", 4242, 2, 1, true},
        {"lower minimums", 4242, 1, 0, true},
        {"other id", 4243, 0, 0, false},
        {"major too high", 4242, 3, 0, false},
        {"minor too high", 4242, 1, 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
        TKolvexStream stream(bytes);
        if (row.loads) {
            loaded->LoadAbstractKolvexClassFromStream(&stream, row.id, row.major, row.minor);
            EXPECT_EQ(loaded->LoadedKolvexClassID, 311);
            EXPECT_EQ(loaded->GetPVString(TKClass_CSDocument::PropTitle), QStringLiteral("abstract"));
        } else {
            ExpectBadBlock([&] { loaded->LoadAbstractKolvexClassFromStream(&stream, row.id, row.major, row.minor); });
        }
    }
    // Without an id no header is expected.
    TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
    TKolvexStream stream(bytes);
    // The first byte of the file is then taken for the type code of a record. It is 0x92, the low
    // byte of 4242, and not 1.
    ExpectBadBlock([&] { loaded->LoadAbstractKolvexClassFromStream(&stream, 0, 0, 0); });
}

// ---------------------------------------------------------------------------------------------
// Writing failures

TEST_F(ClassStreamTest, UnregisteredChildRaisesClassNotFoundAndRestoresTheChildList)
{
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_CSBracketed>();
    object->Insert(TK_Kolvex::CreateRoot<TKClass_CSEmpty>().release());   // taken out for writing
    object->Insert(TK_Kolvex::CreateRoot<TKClass_CSUnregistered>().release());
    // Remembers the child pointers in their order. Comparing them later shows that the very same
    // objects are back in their old places, not merely as many of them.
    const QList<TK_Object*> before(object->begin(), object->end());

    // By the time the children are written the empty one has been taken out, so the unregistered
    // class is the one left to be looked up and named in the message.
    const EKolvexError error = CaughtError([&] { Saved(*object); });
    EXPECT_EQ(error.KDError(), 3208);
    EXPECT_EQ(error.Message(), QStringLiteral("Class TKClass_CSUnregistered not found."));
    EXPECT_EQ(TKClass_CSBracketed::Log, QStringList({QStringLiteral("before"), QStringLiteral("after")}));
    EXPECT_EQ(QList<TK_Object*>(object->begin(), object->end()), before);

    // Its own class unregistered: AfterTKStore runs too.
    InitKolvexClassRegistry();
    TKClass_CSBracketed::Log.clear();
    // The lookup now fails for the object itself. The log and the child list must look the same as
    // after a failing child, so both callbacks have to run for this failure too.
    EXPECT_EQ(CaughtError([&] { Saved(*object); }).KDError(), 3208);
    EXPECT_EQ(TKClass_CSBracketed::Log, QStringList({QStringLiteral("before"), QStringLiteral("after")}));
    EXPECT_EQ(QList<TK_Object*>(object->begin(), object->end()), before);
}

// ---------------------------------------------------------------------------------------------
// Files

class ClassStreamFileTest : public ClassStreamTest {
protected:
    QString Path(const QString& name) const { return FDir.filePath(name); }
    // ASSERT_TRUE can only be used in a function returning void. A failure leaves this function
    // but not the calling test, which goes on and then fails at its own checks.
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Gives an empty array for a file that cannot be opened as well as for an empty one, so a
    // caller has to rule out emptiness where the difference matters.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Each test gets its own directory, which is removed together with its files when the fixture
    // is destroyed.
    QTemporaryDir FDir;
};

TEST_F(ClassStreamFileTest, SaveAndLoadAFile)
{
    TKOwned<TK_Kolvex> document = TK_Kolvex::CreateRoot<TKClass_CSDocument>();
    document->SetPVString(TKClass_CSDocument::PropTitle, QStringLiteral("on disk"));
    const QString path = Path(QStringLiteral("doc.kts"));
    document->SaveKolvexClassToFile(path);
    // Saving to a file must add nothing to the bytes of a stream save; the header comes from the
    // class, not from the file.
    EXPECT_EQ(ReadFile(path), Saved(*document));

    TKOwned<TK_Kolvex> loaded = TK_Kolvex::CreateRoot<TKClass_CSDocument>();
    loaded->LoadKolvexClassFromFile(path, true);
    EXPECT_EQ(loaded->GetPVString(TKClass_CSDocument::PropTitle), QStringLiteral("on disk"));
    EXPECT_EQ(loaded->ClassFileName(), path);

    TKOwned<TK_KolvexLoaded> abstract = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
    // The file has version 2.1, so the minimum 2.0 is met in both parts.
    abstract->LoadAbstractKolvexClassFromFile(path, 4242, 2, 0);
    EXPECT_EQ(abstract->LoadedKolvexClassID, 311);
}

TEST_F(ClassStreamFileTest, FileLoaderFailuresCarryTheirDetailLines)
{
    const QString missing = Path(QStringLiteral("missing.kts"));
    TKOwned<TK_Kolvex> document = TK_Kolvex::CreateRoot<TKClass_CSDocument>();
    const QByteArray good = Saved(*document);
    // Both variants swap the 17 header bytes and keep the valid record behind them, so only the
    // header can cause the failure. The changed text in the second one still has 11 characters and
    // fits its length field.
    const QByteArray newer = Hex("9210" "0b00") + QByteArray("Kolvex-Test") + Hex("0202") + good.mid(17);
    const QByteArray otherType = Hex("9210" "0b00") + QByteArray("Kolvex-Tesx") + Hex("0201") + good.mid(17);
    QByteArray truncated = good;
    // Cuts into the text of the last property. The header is still intact, so the file gets
    // through the check and fails later, while its record is read.
    truncated.chop(1);
    const QString newerPath = Path(QStringLiteral("newer.kts"));
    const QString otherPath = Path(QStringLiteral("other.kts"));
    const QString truncatedPath = Path(QStringLiteral("truncated.kts"));
    const QString oldNewerPath = Path(QStringLiteral("old-newer.kts"));
    WriteFile(newerPath, newer);
    WriteFile(otherPath, otherType);
    WriteFile(truncatedPath, truncated);
    WriteFile(oldNewerPath, newer);

    const QString cannotOpen = QStringLiteral("Unable to open file %1.");
    const QString checkFailed = QStringLiteral("Upon checking the file %1 an error was found.");
    // The message names 2.1, the version known to the class, and not the 2.2 found in the file.
    const QString newerText = MessageText(1627).replace(QStringLiteral("%d.%d"), QStringLiteral("2.1"));
    struct Row {
        const char* name;
        QString path;
        std::function<void(TK_Kolvex&, const QString&)> load;
        quint16 headline;
        QStringList lines;
    };
    const auto checked = [](TK_Kolvex& object, const QString& path) { object.LoadKolvexClassFromFile(path, true); };
    const auto unchecked = [](TK_Kolvex& object, const QString& path) { object.LoadKolvexClassFromFile(path, false); };
    // The lines run from the cause to the general statement that the file could not be opened, and
    // the headline is the number of the first one. The line about checking appears only where the
    // header was refused. The truncated file passes that check and gets the bad block text as its
    // second line instead.
    const Row rows[] = {
        {"missing", missing, checked, 3692,
         {QStringLiteral("The file %1 does not exist.").arg(missing), cannotOpen.arg(missing)}},
        {"newer version", newerPath, checked, 1627, {newerText, checkFailed.arg(newerPath), cannotOpen.arg(newerPath)}},
        {"other type", otherPath, checked, 1633,
         {QStringLiteral("The object type is not Kolvex-Test."), checkFailed.arg(otherPath), cannotOpen.arg(otherPath)}},
        {"truncated", truncatedPath, checked, 2000,
         {QStringLiteral("Stream read error."), MessageText(1631), cannotOpen.arg(truncatedPath)}},
        {"missing without check", missing, unchecked, 3692,
         {QStringLiteral("The file %1 does not exist.").arg(missing), cannotOpen.arg(missing)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_CSDocument>();
        const EKolvexError error = CaughtError([&] { row.load(*object, row.path); });
        EXPECT_EQ(error.KDError(), row.headline);
        EXPECT_EQ(error.Errors(), row.lines);
        // The file name is set even if the load fails, also for a file that does not exist.
        EXPECT_EQ(object->ClassFileName(), row.path);
    }

    // 1627 raised by a class's own load passes on unchanged, without the line 1631.
    TKOwned<TK_Kolvex> old = TK_Kolvex::CreateRoot<TKClass_CSOldFormat>();
    // Called without the loader's check, so the version is refused by CheckStream inside the
    // class's own load. That is why the line about checking is absent from the expected list.
    const EKolvexError error = CaughtError([&] { old->LoadKolvexClassFromFile(oldNewerPath, false); });
    EXPECT_EQ(error.KDError(), 1627);
    EXPECT_EQ(error.Errors(), QStringList({newerText, cannotOpen.arg(oldNewerPath)}));
}

TEST_F(ClassStreamFileTest, FailingSaveKeepsThePreviousFile)
{
    const QString path = Path(QStringLiteral("keep.kts"));
    TKOwned<TK_Kolvex> document = TK_Kolvex::CreateRoot<TKClass_CSDocument>();
    document->SaveKolvexClassToFile(path);
    const QByteArray previous = ReadFile(path);
    // ReadFile also returns nothing when the file cannot be opened. Without this check the later
    // comparison could succeed with two empty results.
    ASSERT_FALSE(previous.isEmpty());

    // The document's own class is still registered, so the save fails only when it reaches this
    // child, after the write has started.
    document->Insert(TK_Kolvex::CreateRoot<TKClass_CSUnregistered>().release());
    EXPECT_EQ(CaughtError([&] { document->SaveKolvexClassToFile(path); }).KDError(), 3208);
    EXPECT_EQ(ReadFile(path), previous);
    // The listing must show the one earlier file, so a failed save may not leave a temporary file
    // behind either.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({QStringLiteral("keep.kts")}));

    // A new file that fails is not created at all.
    const QString fresh = Path(QStringLiteral("fresh.kts"));
    EXPECT_EQ(CaughtError([&] { document->SaveKolvexClassToFile(fresh); }).KDError(), 3208);
    EXPECT_FALSE(QFile::exists(fresh));
}

// ---------------------------------------------------------------------------------------------
// Stream identifiers

TEST(KolvexStreamFormatsTest, CatalogueOfTheSystemsFormats)
{
    const QList<TKolvexStreamFormat>& formats = KolvexStreamFormats();
    ASSERT_EQ(formats.size(), 47);
    QSet<QByteArray> texts;
    for (const TKolvexStreamFormat& format : formats) {
        SCOPED_TRACE(format.Identifier->STM_ID.constData());
        EXPECT_FALSE(format.Identifier->STM_ID.isEmpty());
        // The two major and the two minor numbers of an identifier have to agree in each
        // catalogued format; a version raised in just one of them is caught here.
        EXPECT_EQ(format.Identifier->STM_SVHi, format.Identifier->STM_LVHi);
        EXPECT_EQ(format.Identifier->STM_SVLo, format.Identifier->STM_LVLo);
        EXPECT_NE(QByteArray(format.Kind), QByteArray());
        texts.insert(format.Identifier->STM_ID);
    }
    // A set drops duplicates, so 47 entries mean that no two formats share an identifier text.
    // Adding a format requires changing this number and the size above.
    EXPECT_EQ(texts.size(), 47);
    struct Row {
        // Held by reference, so the rows read the global identifiers themselves rather than
        // copies.
        const TSTMIdf& identifier;
        const char* text;
        quint8 major;
        quint8 minor;
    };
    const Row rows[] = {
        {STMIdf_ProjectObject, "Kolvex20-LOCOBJ", 1, 1},
        {STMIdf_SolutionDesign, "Kolvex-SolutionDesign", 2, 0},
        {STMIdf_GraphicDocument, "Kolvex20-CADGRF", 0, 17},
        {STMIdf_PreviousLayerDataImportFilters, "Kolvex20-IXFLTS", 0, 1},
        {STMIdf_LayerQuery, "Kolvex-KLQOBJECT", 9, 0},
        {STMIdf_PreviousSelection, "Kolvex30-Selection", 1, 0},
        {STMIdf_InputMaskRegistration, "Kolvex20-MSKREG", 2, 2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.identifier.STM_ID, QByteArray(row.text));
        EXPECT_EQ(row.identifier.STM_SVHi, row.major);
        EXPECT_EQ(row.identifier.STM_SVLo, row.minor);
    }
    EXPECT_EQ(formats.first().OldStreamClassID, 2000);
    // Compares addresses: the catalogue has to point to the global identifier, and an equal copy
    // would not do. Positions are checked as well, so inserting a format before index 16 or 37
    // breaks these lines.
    EXPECT_EQ(formats.at(16).Identifier, &STMIdf_SolutionDesign);
    EXPECT_EQ(formats.at(16).OldStreamClassID, 0);
    EXPECT_EQ(formats.at(37).OldStreamClassID, 3000);   // the graphic layout shares the document's
}

} // namespace
} // namespace TK_KolvexClassStream_test
