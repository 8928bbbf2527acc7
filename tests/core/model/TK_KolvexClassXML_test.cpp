/*
 * Tests how model object trees are turned into class XML and read back, and how classes write
 * generic XML of their own. Small schema classes declare the properties, sub-objects and
 * collections; the fixture registers them under numeric ids and can build one object with a value
 * of every kind. The writing tests parse the produced text with libxml2 and inspect elements and
 * attributes, while the reading tests load text and check the object. Where a loaded tree is
 * compared as a whole, the yardstick is another object, in two tests one that went through the
 * binary class stream. Value texts are also tested directly on single properties, without a
 * document.
 */
#include "core/model/TK_KolvexClassXML.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/KolvexXml.h"
#include "core/util/NumberParsing.h"
#include "tests/core/model/TK_Kolvex_fixture.h"
#include "tests/core/util/TextTest_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace TK_KolvexClassXML_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Schemas

class TKClass_XChild : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XChild, TK_Kolvex)
public:
    // Ident 1 is the label and ident 2 a plain number. Tests that set "P01ST" on an XChild element
    // expect to see it here.
    QString Label() const { return GetPVString(1); }
    void SetLabel(const QString& value) { SetPVString(1, value); }

protected:
    TKClass_XChild() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The default is assigned only when InitProperty returns true. The same pattern guards the
        // defaults of XAll and XWide, so a false result leaves the value that is there untouched.
        if (InitProperty(ClassOf<TK_PropertyString>(), 1))
            SetPVString(1, QStringLiteral("new child"));
        InitProperty(ClassOf<TK_PropertyInt32>(), 2);
        // The collection takes children of the class itself, so XChild trees can be nested to any
        // depth. The grandchild in Filled() and the deep nesting case rely on this.
        LoadClassCollection(ClassOf<TKClass_XChild>());
    }
};

// Goes into slot 21 of XAll, whose schema names no class for that slot. A reader can therefore
// create the right object only from the element name.
class TKClass_XVariant : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XVariant, TK_Kolvex)
protected:
    TKClass_XVariant() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyReal>(), 1);
    }
};

// A class without the usual prefix.
class TKXT_Plain : public TK_Kolvex {
    TK_DECLARE_CLASS(TKXT_Plain, TK_Kolvex)
protected:
    TKXT_Plain() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
    }
};

// A collection item found by its name.
class TKClass_XItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XItem, TK_Kolvex)
public:
    QString Name() const { return GetPVString(1); }
    void SetName(const QString& value) { SetPVString(1, value); }
    // The name doubles as the identifier written under the object path option.
    QString ObjectPathCollectionItemIdentifier() const override { return Name(); }
    // Makes the answer depend on the data, so one list holds both kinds: of the items "b", "a" and
    // "C" only "C" is case sensitive.
    bool ObjectPathCaseSensitiveIdentifier() const override { return Name().startsWith(u'C'); }

protected:
    TKClass_XItem() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
    }
};

// Every property code, a sub-object, a variant sub-object, a property collection, a class
// without prefix and collection items.
class TKClass_XAll : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XAll, TK_Kolvex)
public:
    // Reads slot 20, which InitProperties sets up below. The slot numbers 20 to 23 reappear as ID
    // attributes in the expected element lists, for example "XChild#20".
    TKClass_XChild* Child() const { return GetObjectAs<TKClass_XChild>(20); }
    TKClass_IDList* IDs() const { return GetObjectAs<TKClass_IDList>(22); }

protected:
    TKClass_XAll() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // Unlike most idents here, 1 and 4 get a default that differs from empty or zero. A test
        // can thus tell "default restored" (99) from "never set" (0).
        if (InitProperty(ClassOf<TK_PropertyString>(), 1))
            SetPVString(1, QStringLiteral("default"));
        InitProperty(ClassOf<TK_PropertyByte>(), 2);
        InitProperty(ClassOf<TK_PropertyInt16>(), 3);
        if (InitProperty(ClassOf<TK_PropertyInt32>(), 4))
            SetPVInt32(4, 99);
        InitProperty(ClassOf<TK_PropertyWord16>(), 5);
        InitProperty(ClassOf<TK_PropertyWord32>(), 6);
        InitProperty(ClassOf<TK_PropertyReal>(), 7);
        InitProperty(ClassOf<TK_PropertyDateTime>(), 8);
        InitProperty(ClassOf<TK_PropertyTime>(), 9);
        InitProperty(ClassOf<TK_PropertyMemo>(), 10);
        InitProperty(ClassOf<TK_PropertyStream>(), 11);
        InitKolvexClass(ClassOf<TKClass_XChild>(), 20);
        // No class is given for this slot. In a fresh object it holds a plain TK_Kolvex, which the
        // writer leaves out.
        InitVariantKolvexClass(21);
        InitKolvexClass(ClassOf<TKClass_IDList>(), 22);
        InitKolvexClass(ClassOf<TKXT_Plain>(), 23);
        // Items have ident 0 and carry no ID attribute. They are expected in front of the
        // sub-objects, which are sorted by their idents 20 to 23.
        LoadClassCollection(ClassOf<TKClass_XItem>());
    }
};

// Idents 1, 7 and 10.
class TKClass_XSeven : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XSeven, TK_Kolvex)
protected:
    TKClass_XSeven() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The gaps between 1, 7 and 10 show that attribute names follow the ident and not the
        // position: the second property is "P07ST", not "P02ST".
        InitProperty(ClassOf<TK_PropertyInt32>(), 1);
        InitProperty(ClassOf<TK_PropertyString>(), 7);
        InitProperty(ClassOf<TK_PropertyReal>(), 10);
    }
};

// Idents of one, two and three digits.
class TKClass_XWide : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XWide, TK_Kolvex)
public:
    // Covers the borders of the attribute name: 5 is padded to "P05ST", 99 is the last ident with
    // two digits, 100 the first with three, and 255 the largest a quint8 holds.
    static constexpr quint8 Idents[] = {5, 99, 100, 120, 255};

protected:
    TKClass_XWide() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        for (const quint8 ident : Idents)
            if (InitProperty(ClassOf<TK_PropertyString>(), ident))
                SetPVString(ident, QStringLiteral("default"));
        // Not part of Idents, because the loops over that array read and write strings and this
        // property is a number.
        InitProperty(ClassOf<TK_PropertyInt32>(), 101);
    }
};

// Sub-objects declared out of ident order.
class TKClass_XOrder : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XOrder, TK_Kolvex)
protected:
    TKClass_XOrder() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // Ident 5 is declared before 2, so declaration order and ident order differ and a writer
        // that skipped sorting would give "XChild#5" first.
        InitKolvexClass(ClassOf<TKClass_XChild>(), 5);
        InitKolvexClass(ClassOf<TKClass_XChild>(), 2);
        InitProperty(ClassOf<TK_PropertyString>(), 9);
    }
};

// Records its store brackets; while it is written its label reads "saving". A child labelled
// "fail" raises in its BeforeTKStore.
class TKClass_XBracket : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XBracket, TK_Kolvex)
public:
    // Shared by all instances, so that the calls of parent and children end up in one sequence. It
    // also outlives a single test and has to be cleared before each use.
    inline static QStringList Calls;
    void BeforeTKStore() override
    {
        // Logged before the check below, so a failing object still leaves its "before fail" entry.
        Calls.append(QStringLiteral("before ") + Label());
        if (Label() == QStringLiteral("fail"))
            throw EKolvexError::CreateStr(QStringLiteral("cannot write"));
        // Reached only when nothing was raised. An object that fails above has neither a saved
        // label nor a changed one, so there is nothing for AfterTKStore to undo.
        FSaved = Label();
        SetPVString(1, QStringLiteral("saving"));
    }
    // Restores the label first and logs second. The entry therefore reads "after root" and not
    // "after saving", which proves that the restore took place.
    void AfterTKStore() override
    {
        SetPVString(1, FSaved);
        Calls.append(QStringLiteral("after ") + Label());
    }
    QString Label() const { return GetPVString(1); }

protected:
    TKClass_XBracket() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        LoadClassCollection(ClassOf<TKClass_XBracket>());
    }

private:
    // Carries the real label from BeforeTKStore to AfterTKStore. It means something only between
    // these two calls.
    QString FSaved;
};

// Writes generic XML of its own: an element "Layer" with its name, a text and its children.
class TKClass_XOwnWriter : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XOwnWriter, TK_Kolvex)
public:
    TKXMLNode* TKStoreXML(TKXMLNode* parentNode) override
    {
        // Adds its element below the node passed in and hands it on as the parent for its own
        // children, so the nesting of the XML follows the nesting of the objects.
        TKXMLNode* node = parentNode->AddChild(QStringLiteral("Layer"));
        node->SetAttribute(QStringLiteral("Name"), GetPVString(1));
        // Contains "<" and "&", which have to be escaped in the output. The text is set before the
        // children are written, and the test finds it as the first child node of the element.
        node->SetText(QStringLiteral("depth < 3 & more"));
        TKStoreXMLCollection(node);
        return node;
    }

protected:
    TKClass_XOwnWriter() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        LoadClassCollection(ClassOf<TKClass_XOwnWriter>());
    }
};

// ---------------------------------------------------------------------------------------------
// Fixture and helpers

class ClassXMLTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The message texts the tests need are supplied here. The reading test compares the one
        // for 1631 word for word.
        RegisterFallbackMessageText(1631, QStringLiteral("The file has an internal error (bad block)."));
        RegisterFallbackMessageText(1686, QStringLiteral("Unable to open file %s."));
        RegisterFallbackMessageText(3208, QStringLiteral("Class %s not found."));
        RegisterModelClass<TKClass_IDList>(207);
        // The test schemas take ids from 800 upwards. 808 is left free here because the generic
        // XML test registers its own class under it.
        RegisterModelClass<TKClass_XAll>(800);
        RegisterModelClass<TKClass_XChild>(801);
        RegisterModelClass<TKClass_XVariant>(802);
        RegisterModelClass<TKXT_Plain>(803);
        RegisterModelClass<TKClass_XItem>(804);
        RegisterModelClass<TKClass_XSeven>(805);
        RegisterModelClass<TKClass_XOrder>(806);
        RegisterModelClass<TKClass_XBracket>(807);
        RegisterModelClass<TKClass_XWide>(809);
        // The list is static, so entries of an earlier test in the same process would otherwise
        // show up in the next one.
        TKClass_XBracket::Calls.clear();
    }

    // An XAll with a value of every kind.
    static TKOwned<TKClass_XAll> Filled()
    {
        TKOwned<TKClass_XAll> all = TK_Kolvex::CreateRoot<TKClass_XAll>();
        // Gives the root an ID attribute; the written element is then listed as "XAll#3".
        all->Ident = 3;
        // Mixes characters outside ASCII with the ones XML must escape in an attribute, so both
        // encoding and escaping are exercised by one value.
        all->SetPVString(1, QStringLiteral("Text \u00e4\u20ac <&> \"quoted\""));
        // The unsigned values lie above the signed range of their size: 200 is over 127, 65000
        // over 32767 and 4000000000 over 2147483647. Any detour through a signed type of the same
        // size would turn them negative.
        all->SetPVByte(2, 200);
        all->SetPVInt16(3, -12345);
        all->SetPVInt32(4, -2000000000);
        all->SetPVWord16(5, 65000);
        all->SetPVWord32(6, 4000000000u);
        all->SetPVReal(7, 1234.5);
        // The whole part counts days and the fraction is the time of day: 45000 is 15.03.2023 and
        // .5 is noon. In the same way 0.75 below stands for 18:00.
        all->SetPVTDateTime(8, 45000.5);
        all->SetPVTTime(9, 0.75);
        all->SetPVString(10, QStringLiteral("line 1\r\nline 2"));
        // The three bytes are there to show that stream content is not carried over: the attribute
        // reads "0" and the loaded property is null.
        auto* stream = new TKolvexStream(QByteArray("abc"));
        all->SetStreamProperty(11, stream);
        all->Child()->SetLabel(QStringLiteral("child"));
        all->Child()->SetPVInt32(2, 42);
        // Makes the child hold three entries, its two properties and this object. The round trip
        // test counts on that number.
        auto* grandchild = static_cast<TKClass_XChild*>(all->Child()->AddClassToCollection(ClassOf<TKClass_XChild>()));
        grandchild->SetLabel(QStringLiteral("grandchild"));
        TKOwned<TK_Kolvex> variant = TK_Kolvex::CreateRoot<TKClass_XVariant>();
        variant->SetPVReal(1, 0.25);
        // Replaces the plain object of the variant slot. release() gives up the ownership of the
        // smart pointer, so the object is not deleted at the end of this function.
        all->SetObject(21, variant.release());
        all->IDs()->AddID(5);
        all->IDs()->AddID(7);
        all->GetObjectAs<TK_Kolvex>(23)->SetPVString(1, QStringLiteral("plain"));
        // Deliberately not in alphabetical order. If anything sorted the items by name, the
        // expected sequence b, a, C would break.
        for (const char* name : {"b", "a", "C"}) {
            auto* item = static_cast<TKClass_XItem*>(all->AddClassToCollection(ClassOf<TKClass_XItem>()));
            item->SetName(QString::fromLatin1(name));
        }
        return all;
    }
};

// The first element of the name below the node (the node itself included), depth-first.
const xmlNode* findElement(const xmlNode* node, const char* name)
{
    // Goes on through the siblings that follow the given node and, for each, looks at the node
    // itself before its children. Passing the first child of an element therefore searches
    // everything inside it, and a null node simply gives null.
    for (; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name)))
            return node;
        if (const xmlNode* found = findElement(node->children, name))
            return found;
    }
    return nullptr;
}

// Starts at the top-level nodes, so the root element itself can be the result.
const xmlNode* findElement(const TKXmlDocument& document, const char* name)
{
    return findElement(document->children, name);
}

bool hasAttribute(const xmlNode* node, const char* name)
{
    // Tells a missing attribute from an empty one, which a comparison of the text returned by
    // attribute() with an empty string cannot do.
    return xmlHasProp(node, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

QString attribute(const xmlNode* node, const char* name)
{
    // xmlGetProp returns an allocated copy, or null if the attribute is missing. The copy belongs
    // to the caller and is released after its text has been converted.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    const QString text = value ? QString::fromUtf8(reinterpret_cast<const char*>(value)) : QString();
    xmlFree(value);
    return text;
}

QStringList attributeNames(const xmlNode* node)
{
    QStringList names;
    for (const xmlAttr* a = node->properties; a; a = a->next)
        names.append(QString::fromUtf8(reinterpret_cast<const char*>(a->name)));
    // Sorting makes the comparison independent of the order in the document. It is a text sort, so
    // "P100ST" comes before "P99ST".
    names.sort();
    return names;
}

// The names and ID attributes of the child elements.
QStringList childElements(const xmlNode* node)
{
    QStringList names;
    for (const xmlNode* child = node->children; child; child = child->next) {
        // Text nodes, such as line breaks between elements, are children too and would otherwise
        // appear in the list.
        if (child->type != XML_ELEMENT_NODE)
            continue;
        QString entry = QString::fromUtf8(reinterpret_cast<const char*>(child->name));
        // An element with ID 20 is listed as "XChild#20", one without the attribute as "XItem"
        // alone. Expected lists thus check name, ID and order in one comparison.
        if (hasAttribute(child, "ID"))
            entry += u'#' + attribute(child, "ID");
        names.append(entry);
    }
    return names;
}

// Tests keep the result in a local variable as long as they use nodes from it, since libxml2 nodes
// belong to their document.
TKXmlDocument parsed(const QString& text)
{
    return ParseXmlTextSafely(text);
}

QStringList itemNames(const TK_Kolvex& object)
{
    QStringList names;
    for (TK_Object* child : object) {
        // Properties and sub-objects are children of the same list. The cast gives null for them,
        // which leaves the collection items in list order.
        if (auto* item = ObjectAs<TKClass_XItem>(child))
            names.append(item->Name());
    }
    return names;
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST_F(ClassXMLTest, DocumentHasTheRootElementVersionAndUtf8Declaration)
{
    TKOwned<TKClass_XAll> all = Filled();
    const QString text = all->SaveToClassXMLString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << qPrintable(text);
    const TKXmlDocument document = parsed(text);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "KolvexClass");
    EXPECT_EQ(attribute(root, "Version"), QStringLiteral("1.0"));
    // The root element is only a wrapper; the object is its single child.
    EXPECT_EQ(childElements(root), QStringList{QStringLiteral("XAll#3")});

    // The stream form carries the same bytes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    all->SaveToClassXMLStream(&buffer);
    // The stream holds UTF-8 bytes, so decoding them has to give the string form again,
    // declaration included.
    EXPECT_EQ(QString::fromUtf8(buffer.data()), text);
}

TEST_F(ClassXMLTest, ElementsAreNamedAfterTheClassAndIdsWrittenOnlyWhenNotZero)
{
    TKOwned<TKClass_XAll> all = Filled();
    // Filled() sets ident 3. With 0 the attribute has to be absent altogether and not read "0".
    all->Ident = 0;
    const TKXmlDocument document = parsed(all->SaveToClassXMLString());
    const xmlNode* element = findElement(document, "XAll");
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(hasAttribute(element, "ID"));
    // Items (ident 0) first, then the sub-objects by ident; a class without the prefix keeps
    // its full name.
    EXPECT_EQ(childElements(element), (QStringList{"XItem", "XItem", "XItem", "XChild#20", "XVariant#21",
                                                   "IDList#22", "TKXT_Plain#23"}));
    // Identifiers appear only under the option that the object path test passes.
    EXPECT_FALSE(hasAttribute(element, "KolvexObjectIdentifier"));
}

TEST_F(ClassXMLTest, PlainModelObjectsAreNotWritten)
{
    // The variant sub-object of a fresh object is a plain TK_Kolvex.
    TKOwned<TKClass_XAll> fresh = TK_Kolvex::CreateRoot<TKClass_XAll>();
    const TKXmlDocument document = parsed(fresh->SaveToClassXMLString());
    EXPECT_EQ(childElements(findElement(document, "XAll")),
              (QStringList{"XChild#20", "IDList#22", "TKXT_Plain#23"}));

    TKOwned<TK_Kolvex> plain = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // The XChild inside would be written on its own, but its holder is a plain object. Skipping
    // the holder also skips what it contains, so the root element stays empty.
    plain->Insert(TK_Kolvex::CreateRoot<TKClass_XChild>().release());
    const TKXmlDocument empty = parsed(plain->SaveToClassXMLString());
    EXPECT_TRUE(childElements(xmlDocGetRootElement(empty.get())).isEmpty());
}

TEST_F(ClassXMLTest, PropertyAttributesCarryATwoDigitIdentAndTheTypeCode)
{
    TKOwned<TK_Kolvex> seven = TK_Kolvex::CreateRoot<TKClass_XSeven>();
    seven->SetPVInt32(1, -7);
    seven->SetPVString(7, QStringLiteral("seven"));
    // A number many formatters would print as 1E-05; the fixed notation "0.00001" is expected.
    seven->SetPVReal(10, 0.00001);
    const TKXmlDocument document = parsed(seven->SaveToClassXMLString());
    const xmlNode* element = findElement(document, "XSeven");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(attributeNames(element), (QStringList{"P01IL", "P07ST", "P10FL"}));
    EXPECT_EQ(attribute(element, "P01IL"), QStringLiteral("-7"));
    EXPECT_EQ(attribute(element, "P07ST"), QStringLiteral("seven"));
    EXPECT_EQ(attribute(element, "P10FL"), QStringLiteral("0.00001"));

    TKOwned<TK_Kolvex> back = TK_Kolvex::CreateRoot<TKClass_XSeven>();
    back->LoadFromClassXMLString(seven->SaveToClassXMLString());
    // Compares the whole object, which also catches a property that was read into the wrong ident.
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(seven.get()));
}

TEST_F(ClassXMLTest, IdentsOfThreeDigitsReadBackLikeTheBinaryStreamKeepsThem)
{
    TKOwned<TK_Kolvex> wide = TK_Kolvex::CreateRoot<TKClass_XWide>();
    for (const quint8 ident : TKClass_XWide::Idents)
        wide->SetPVString(ident, QStringLiteral("value %1").arg(ident));
    // A number between the string idents 100 and 120, so that three digits are also tested with a
    // type code other than ST.
    wide->SetPVInt32(101, -101);
    const QString text = wide->SaveToClassXMLString();
    const TKXmlDocument document = parsed(text);
    const xmlNode* element = findElement(document, "XWide");
    ASSERT_NE(element, nullptr);
    // Two digits are the minimum width, not a fixed one: 5 becomes "P05ST" and 255 becomes
    // "P255ST".
    EXPECT_EQ(attributeNames(element), (QStringList{"P05ST", "P100ST", "P101IL", "P120ST", "P255ST", "P99ST"}));

    TKOwned<TK_Kolvex> back = TK_Kolvex::CreateRoot<TKClass_XWide>();
    back->LoadFromClassXMLString(text);
    for (const quint8 ident : TKClass_XWide::Idents)
        EXPECT_EQ(back->GetPVString(ident), QStringLiteral("value %1").arg(ident)) << int(ident);
    EXPECT_EQ(back->GetPVInt32(101), -101);
    TKolvexStream binary;
    wide->SaveKolvexClassToStream(&binary);
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    binary.SetPosition(0);
    TKOwned<TK_Kolvex> reference = TK_Kolvex::CreateRoot<TKClass_XWide>();
    reference->LoadKolvexClassFromStream(&binary);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(reference.get()));

    // Idents beyond one byte and names with fewer than two digits are no property of the class.
    back->LoadFromClassXMLString(QStringLiteral(
        "<XWide P65535ST=\"too wide\" P256ST=\"too wide\" P5ST=\"one digit\" P099ST=\"ninety-nine\" P120=\"no code\"/>"));
    // This property held "value 5" from the load before. A load starts from the defaults and does
    // not keep older values for what the document lacks.
    EXPECT_EQ(back->GetPVString(5), QStringLiteral("default"));
    // A leading zero is accepted: "P099ST" is ident 99, although the writer would call it "P99ST".
    EXPECT_EQ(back->GetPVString(99), QStringLiteral("ninety-nine"));
    EXPECT_EQ(back->GetPVString(120), QStringLiteral("default"));
    // Cut down to one byte, 65535 would become 255 and overwrite this property. The default shows
    // that such an ident is dropped and not truncated.
    EXPECT_EQ(back->GetPVString(255), QStringLiteral("default"));
}

TEST_F(ClassXMLTest, EveryPropertyCodeWritesItsValueText)
{
    TKOwned<TKClass_XAll> all = Filled();
    const TKXmlDocument document = parsed(all->SaveToClassXMLString());
    const xmlNode* element = findElement(document, "XAll");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(attribute(element, "P01ST"), QStringLiteral("Text \u00e4\u20ac <&> \"quoted\""));
    EXPECT_EQ(attribute(element, "P02BY"), QStringLiteral("200"));
    EXPECT_EQ(attribute(element, "P03IS"), QStringLiteral("-12345"));
    EXPECT_EQ(attribute(element, "P04IL"), QStringLiteral("-2000000000"));
    EXPECT_EQ(attribute(element, "P05WS"), QStringLiteral("65000"));
    EXPECT_EQ(attribute(element, "P06WL"), QStringLiteral("4000000000"));
    EXPECT_EQ(attribute(element, "P07FL"), QStringLiteral("1234.5"));
    // Day 45000 plus half a day. The milliseconds follow after a colon, not a dot.
    EXPECT_EQ(attribute(element, "P08DT"), QStringLiteral("15.03.2023 12:00:00:000"));
    EXPECT_EQ(attribute(element, "P09TI"), QStringLiteral("18:00:00:000"));
    // An XML parser turns raw line breaks in an attribute into spaces. That CR and LF come back
    // shows that they were written as character references.
    EXPECT_EQ(attribute(element, "P10ME"), QStringLiteral("line 1\r\nline 2"));
    // The property holds three bytes, yet neither they nor their length appear.
    EXPECT_EQ(attribute(element, "P11BS"), QStringLiteral("0"));
}

TEST_F(ClassXMLTest, IdListIsWrittenAsPropertyClassWithItemsAndReadsBack)
{
    TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
    ids->AddID(5);
    ids->AddID(7);
    const QString text = ids->SaveToClassXMLString();
    const TKXmlDocument document = parsed(text);
    const xmlNode* element = findElement(document, "IDList");
    ASSERT_NE(element, nullptr);
    // A property collection names the type of its items once in PropertyClass. The items
    // themselves carry just a Value, without a "P01WL" style name.
    EXPECT_EQ(attributeNames(element), QStringList{"PropertyClass"});
    EXPECT_EQ(attribute(element, "PropertyClass"), QStringLiteral("WL"));
    EXPECT_EQ(childElements(element), (QStringList{"Item", "Item"}));
    QStringList values;
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            values.append(attribute(child, "Value"));
    }
    EXPECT_EQ(values, (QStringList{"5", "7"}));

    TKOwned<TKClass_IDList> back = TK_Kolvex::CreateRoot<TKClass_IDList>();
    // This entry has to vanish, because loading replaces the content of the list and does not add
    // to it.
    back->AddID(99);
    back->LoadFromClassXMLString(text);
    EXPECT_EQ(back->GetSeparatedIDs(u','), QStringLiteral("5,7"));
}

TEST_F(ClassXMLTest, ObjectPathOptionAddsIdentifiers)
{
    TKOwned<TKClass_XAll> all = Filled();
    const TKXmlDocument without = parsed(all->SaveToClassXMLString());
    EXPECT_FALSE(hasAttribute(findElement(without, "XItem"), "KolvexObjectIdentifier"));

    const TKXmlDocument with = parsed(all->SaveToClassXMLString(tkxmlco_AddObjectPathInfo));
    QStringList seen;
    // Starts at the first item and walks its siblings. The sub-objects that follow in the same
    // list are filtered out by name.
    for (const xmlNode* n = findElement(with, "XItem"); n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || !xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>("XItem")))
            continue;
        // The "-" marks a missing attribute, so that it cannot be confused with an empty value. An
        // item that is not case sensitive gets no attribute at all, not "0".
        seen.append(attribute(n, "KolvexObjectIdentifier") + u'/'
                    + (hasAttribute(n, "CaseSensitiveIdentifier") ? attribute(n, "CaseSensitiveIdentifier") : "-"));
    }
    EXPECT_EQ(seen, (QStringList{"b/-", "a/-", "C/1"}));
    // Objects without an identifier get neither attribute.
    EXPECT_FALSE(hasAttribute(findElement(with, "XChild"), "KolvexObjectIdentifier"));
    EXPECT_FALSE(hasAttribute(findElement(with, "XChild"), "CaseSensitiveIdentifier"));
}

TEST_F(ClassXMLTest, ChildrenAreSortedByIdentAndEqualIdentsKeepTheirOrder)
{
    TKOwned<TK_Kolvex> order = TK_Kolvex::CreateRoot<TKClass_XOrder>();
    const TKXmlDocument document = parsed(order->SaveToClassXMLString());
    EXPECT_EQ(childElements(findElement(document, "XOrder")), (QStringList{"XChild#2", "XChild#5"}));

    // Collection items of a class whose first child has an ident other than 0: the same order
    // after every round trip.
    TKOwned<TKClass_XAll> all = Filled();
    // The second round writes the tree the first one loaded. An order that shifted a little with
    // each pass would show up there.
    for (int round = 0; round < 2; ++round) {
        TKOwned<TKClass_XAll> back = TK_Kolvex::CreateRoot<TKClass_XAll>();
        back->LoadFromClassXMLString(all->SaveToClassXMLString());
        EXPECT_EQ(itemNames(*back), (QStringList{"b", "a", "C"})) << "round " << round;
        all = std::move(back);
    }

    // A collection whose first child has ident 0 is written in list order.
    TKOwned<TKClass_XChild> list = TK_Kolvex::CreateRoot<TKClass_XChild>();
    // Removes the properties created with the object. Otherwise property 1 would be the first
    // child, and the case of a list that starts with ident 0 would not arise.
    list->FreeAll();
    for (const char* label : {"z", "y"}) {
        TKOwned<TKClass_XChild> item = TK_Kolvex::CreateRoot<TKClass_XChild>();
        item->SetLabel(QString::fromLatin1(label));
        list->Insert(item.release());
    }
    const TKXmlDocument listed = parsed(list->SaveToClassXMLString());
    // The search begins below the outer XChild, since starting at that element would find the
    // element itself.
    const xmlNode* first = findElement(findElement(listed, "XChild")->children, "XChild");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(attribute(first, "P01ST"), QStringLiteral("z"));
}

TEST_F(ClassXMLTest, StoreBracketsEveryObjectAndClosesThemOnFailure)
{
    TKOwned<TKClass_XBracket> root = TK_Kolvex::CreateRoot<TKClass_XBracket>();
    root->SetPVString(1, QStringLiteral("root"));
    auto* child = static_cast<TKClass_XBracket*>(root->AddClassToCollection(ClassOf<TKClass_XBracket>()));
    child->SetPVString(1, QStringLiteral("child"));
    const TKXmlDocument document = parsed(root->SaveToClassXMLString());
    // BeforeTKStore ran before the object was written, AfterTKStore restored it.
    EXPECT_EQ(attribute(findElement(document, "XBracket"), "P01ST"), QStringLiteral("saving"));
    EXPECT_EQ(root->Label(), QStringLiteral("root"));
    // The calls are nested: the parent stays open while its children are written and is closed
    // last.
    EXPECT_EQ(TKClass_XBracket::Calls, (QStringList{"before root", "before child", "after child", "after root"}));

    // A failing child: its parent and the earlier sibling are closed, the error passes on, and
    // the file saved before stays byte-identical.
    QTemporaryDir folder;
    const QString fileName = QDir(folder.path()).filePath(QStringLiteral("bracket.xml"));
    root->SaveToClassXMLFile(fileName);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // A QFile that is still open cannot be opened again, and the same object is used to read the
    // file after the failed save.
    file.close();
    // Added after the first child, so one sibling is already finished when the error is raised.
    auto* failing = static_cast<TKClass_XBracket*>(root->AddClassToCollection(ClassOf<TKClass_XBracket>()));
    failing->SetPVString(1, QStringLiteral("fail"));
    TKClass_XBracket::Calls.clear();
    EXPECT_THROW(root->SaveToClassXMLFile(fileName), EKolvexError);
    // There is no "after fail", because a BeforeTKStore that raised did not open anything. The
    // root did open, so it is closed even though the error passes through it.
    EXPECT_EQ(TKClass_XBracket::Calls,
              (QStringList{"before root", "before child", "after child", "before fail", "after root"}));
    EXPECT_EQ(root->Label(), QStringLiteral("root"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The failed save leaves no temporary or partial file beside the target.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"bracket.xml"});
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST_F(ClassXMLTest, EveryCodeAndChildKindRoundTripsThroughEveryForm)
{
    QTemporaryDir folder;
    const QString fileName = QDir(folder.path()).filePath(QStringLiteral("all.xml"));
    struct Form {
        const char* name;
        // Takes both objects by reference, so one set of checks below serves all four ways of
        // saving and loading.
        std::function<void(TK_Kolvex& from, TK_Kolvex& to)> roundTrip;
    };
    const Form forms[] = {
        {"string", [](TK_Kolvex& from, TK_Kolvex& to) { to.LoadFromClassXMLString(from.SaveToClassXMLString()); }},
        {"stream",
         [](TK_Kolvex& from, TK_Kolvex& to) {
             TKolvexStream stream;
             from.SaveToClassXMLStream(&stream);
             // Without the rewind the load would begin behind the last byte written.
             stream.SetPosition(0);
             to.LoadFromClassXMLStream(&stream);
         }},
        {"file",
         [&](TK_Kolvex& from, TK_Kolvex& to) {
             from.SaveToClassXMLFile(fileName);
             to.LoadFromClassXMLFile(fileName);
         }},
        {"variant",
         [](TK_Kolvex& from, TK_Kolvex& to) {
             QBuffer buffer;
             buffer.open(QIODevice::WriteOnly);
             from.SaveToClassXMLStream(&buffer);
             // The variant holds the UTF-8 bytes as a QByteArray, which is the content the variant
             // form expects.
             to.LoadFromClassXMLVariant(QVariant(buffer.data()));
         }},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        TKOwned<TKClass_XAll> all = Filled();
        TKOwned<TKClass_XAll> back = TK_Kolvex::CreateRoot<TKClass_XAll>();
        form.roundTrip(*all, *back);
        // The same object as the binary class stream gives (both rebuild in schema order).
        TKolvexStream binary;
        all->SaveKolvexClassToStream(&binary);
        binary.SetPosition(0);
        TKOwned<TKClass_XAll> reference = TK_Kolvex::CreateRoot<TKClass_XAll>();
        reference->LoadKolvexClassFromStream(&binary);
        // The result is compared with a tree loaded from the binary stream and not with the
        // original, whose children may stand in a different order than a rebuilt one.
        EXPECT_TRUE(back->Compare_ClassIdenticalWith(reference.get()));
        EXPECT_EQ(back->GetPVString(1), all->GetPVString(1));
        EXPECT_EQ(back->Child()->Label(), QStringLiteral("child"));
        // Two properties and the grandchild. A lost grandchild would give 2.
        EXPECT_EQ(back->Child()->Count(), 3);
        // A fresh object has a plain TK_Kolvex in this slot, so finding an XVariant means that the
        // class was taken from the element.
        EXPECT_TRUE(back->GetObjectAs<TKClass_XVariant>(21));
        EXPECT_EQ(back->IDs()->GetSeparatedIDs(u','), QStringLiteral("5,7"));
        EXPECT_EQ(back->GetObjectAs<TK_Kolvex>(23)->GetPVString(1), QStringLiteral("plain"));
        EXPECT_EQ(itemNames(*back), (QStringList{"b", "a", "C"}));
        // Stream properties carry no data.
        EXPECT_EQ(back->GetStreamProperty(11), nullptr);
        // The loaded tree was detached.
        EXPECT_EQ(back->LoadedKolvex, nullptr);
    }
}

TEST_F(ClassXMLTest, ObjectIsFoundNestedAnywhereAndInDocumentsOfItsParent)
{
    TKOwned<TKClass_XAll> all = TK_Kolvex::CreateRoot<TKClass_XAll>();
    all->LoadFromClassXMLString(QStringLiteral("<Export><Meta/><Wrapper><x/><xall P01ST=\"deep\" P04IL=\"5\"/>"
                                               "</Wrapper><XAll P01ST=\"later\"/></Export>"));
    // Two things are checked at once: "xall" matches despite its lower case, and the first match
    // in document order wins. The later XAll sits higher in the tree, so a search level by level
    // would have returned "later".
    EXPECT_EQ(all->GetPVString(1), QStringLiteral("deep"));
    EXPECT_EQ(all->GetPVInt32(4), 5);
    // Properties the document lacks get their defaults.
    EXPECT_EQ(all->Child()->Label(), QStringLiteral("new child"));

    // A child loads from the document written for its parent.
    TKOwned<TKClass_XChild> child = TK_Kolvex::CreateRoot<TKClass_XChild>();
    // The first XChild in document order is the sub-object of slot 20, not the grandchild inside
    // it, hence the label "child". The temporary from Filled() lives until the end of the
    // statement.
    child->LoadFromClassXMLString(Filled()->SaveToClassXMLString());
    EXPECT_EQ(child->Label(), QStringLiteral("child"));
    EXPECT_EQ(child->GetPVInt32(2), 42);
}

TEST_F(ClassXMLTest, UnknownChildrenAttributesAndCodesAreSkipped)
{
    TKOwned<TKClass_XAll> all = TK_Kolvex::CreateRoot<TKClass_XAll>();
    all->LoadFromClassXMLString(QStringLiteral(
        "<KolvexClass Version=\"1.0\"><XAll P01ST=\"ok\" PxxIL=\"1\" P04QQ=\"7\" Q04IL=\"8\" P4IL=\"9\" P03ST=\"text\""
        " ID=\"abc\"><Nonsense ID=\"20\" P01ST=\"ghost\"/><XChild ID=\"20\" P01ST=\"kid\">"
        "<Unknown><XChild P01ST=\"lost\"/></Unknown></XChild><TKClass_XChild ID=\"20\" P01ST=\"second\"/></XAll>"
        "</KolvexClass>"));
    // An ID that is no number leaves the ident at 0 and does not stop the load.
    EXPECT_EQ(all->Ident, 0);
    EXPECT_EQ(all->GetPVString(1), QStringLiteral("ok"));
    // The three attempts fail for different reasons: QQ is no known code, Q is the wrong first
    // letter, and "P4IL" has one digit too few.
    EXPECT_EQ(all->GetPVInt32(4), 99);   // every attribute for ident 4 was skipped
    EXPECT_EQ(all->GetPVInt16(3), 0);    // a text for the Int16 ident: not taken over
    // Neither the unknown element with the same ID nor the second one for slot 20 takes the place
    // of the first valid child.
    EXPECT_EQ(all->Child()->Label(), QStringLiteral("kid"));
    // Just the two properties. The XChild inside the unknown element would have matched the
    // collection, but it is not lifted to this level.
    EXPECT_EQ(all->Child()->Count(), 2);  // the unknown element and what it holds are skipped
}

TEST_F(ClassXMLTest, PropertyCollectionsTakeEveryChildWithAValue)
{
    TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
    ids->LoadFromClassXMLString(QStringLiteral("<IDList PropertyClass=\"WL\" P01ST=\"ignored\"><Item Value=\"5\"/>"
                                               "<Item Value=\"\"/><Item/><Other Value=\"9\"/><Item Value=\"7\"/>"
                                               "</IDList>"));
    // Five of the six elements named or unnamed as "Item" play no special role: what counts is a
    // Value that is not empty. "Other" therefore adds 9, while the empty and the missing value add
    // nothing.
    EXPECT_EQ(ids->GetSeparatedIDs(u','), QStringLiteral("5,9,7"));

    ids->LoadFromClassXMLString(QStringLiteral("<IDList PropertyClass=\"QQ\"><Item Value=\"5\"/></IDList>"));
    // An unknown type code gives an empty list. The entries 5, 9 and 7 of the load before are gone
    // as well.
    EXPECT_EQ(ids->Count(), 0);
}

TEST_F(ClassXMLTest, RefusedDocumentsLeaveTheObjectUsable)
{
    struct Case {
        const char* name;
        QString text;
        quint16 id;   // the expected message id; 0 for the reader's own errors
    };
    // Builds 300 nested elements, each properly closed. XChild may contain XChild, so the depth is
    // the one thing wrong with this document.
    QString deep;
    for (int i = 0; i < 300; ++i)
        deep += QStringLiteral("<XChild>");
    for (int i = 0; i < 300; ++i)
        deep += QStringLiteral("</XChild>");
    // The first case is well-formed and parses, but contains no XAll; this is the load error 1631.
    // The others are stopped while the text is being parsed, where only some message is required.
    const Case cases[] = {
        {"missing element", QStringLiteral("<KolvexClass Version=\"1.0\"><XChild/></KolvexClass>"), 1631},
        {"malformed", QStringLiteral("<XAll P01ST=\"x\"><XChild></XAll>"), 0},
        {"empty", QString(), 0},
        {"entities", QStringLiteral("<!DOCTYPE XAll [<!ENTITY a \"boom\">]><XAll P01ST=\"&a;\"/>"), 0},
        {"deep nesting", QStringLiteral("<XAll>") + deep + QStringLiteral("</XAll>"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKOwned<TKClass_XAll> all = Filled();
        // The written text serves as a snapshot of the whole object, so any change by a refused
        // load is noticed.
        const QString before = all->SaveToClassXMLString();
        const EKolvexError error = CaughtError([&] { all->LoadFromClassXMLString(c.text); });
        if (c.id != 0) {
            EXPECT_EQ(error.KDError(), c.id);
            EXPECT_EQ(error.Message(), QStringLiteral("The file has an internal error (bad block)."));
        } else {
            EXPECT_FALSE(error.Message().isEmpty());
        }
        // The loaded tree has to be detached on the failure path too, not just after a successful
        // load.
        EXPECT_EQ(all->LoadedKolvex, nullptr);
        EXPECT_EQ(all->SaveToClassXMLString(), before);
    }

    // A number text that does not convert ends the load with the conversion error.
    TKOwned<TKClass_XAll> all = Filled();
    const QString before = all->SaveToClassXMLString();
    // This error reaches the caller as it is, in contrast to the date errors below, which arrive
    // as load error 1631.
    EXPECT_THROW(all->LoadFromClassXMLString(QStringLiteral("<XAll P04IL=\"abc\"/>")), EConvertError);
    // An impossible date or time is the document's fault: the load error with the value.
    for (const char* value : {"P08DT=\"31.02.2023\"", "P08DT=\"15.03.2023 25:00\"", "P09TI=\"25:00\""}) {
        SCOPED_TRACE(value);
        // The valid P01ST stands before the bad value. If attributes were applied one by one, the
        // object would already hold "changed" when the error is raised.
        const QString document = QStringLiteral("<XAll P01ST=\"changed\" %1/>").arg(QString::fromLatin1(value));
        const EKolvexError error = CaughtError([&] { all->LoadFromClassXMLString(document); });
        EXPECT_EQ(error.KDError(), 1631);
        // Takes the part between the first and the second quote: P08DT="31.02.2023" gives
        // 31.02.2023.
        const QString date = QString::fromLatin1(value).section(u'"', 1, 1);
        EXPECT_TRUE(GetErrorText(error, false).contains(date)) << GetErrorText(error, false).toStdString();
        EXPECT_EQ(all->SaveToClassXMLString(), before);
    }
    // Still the value from Filled(), after one failed number and three failed dates.
    EXPECT_EQ(all->GetPVInt32(4), -2000000000);
    EXPECT_EQ(all->LoadedKolvex, nullptr);

    // A file that does not exist.
    const EKolvexError missing = CaughtError([&] { all->LoadFromClassXMLFile(QStringLiteral("/nonexistent/x.xml")); });
    EXPECT_EQ(missing.KDError(), 1686);
    // A variant that holds no byte array gives no document.
    EXPECT_THROW(all->LoadFromClassXMLVariant(QVariant(42)), EKolvexError);
}

TEST_F(ClassXMLTest, TextsIgnoreTheEncodingTheirDeclarationNames)
{
    TKOwned<TKClass_XAll> all = TK_Kolvex::CreateRoot<TKClass_XAll>();
    all->LoadFromClassXMLString(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><XAll P01ST=\"\u00e4\u00df\u20ac\"/>"));
    // The text is already a QString, so the declared encoding no longer describes it. The euro
    // sign does not exist in ISO-8859-1 and would not survive if the declaration were obeyed.
    EXPECT_EQ(all->GetPVString(1), QStringLiteral("\u00e4\u00df\u20ac"));
}

// ---------------------------------------------------------------------------------------------
// Value texts

TEST_F(ClassXMLTest, RealTextsAreShortestRoundTripInFixedNotation)
{
    struct Case {
        double value;
        const char* text;
    };
    // The rows mark where the notation changes: 1e-18 and 1e20 are still written in full, 1.5e-19
    // and 1e21 with an exponent. One third needs 16 digits to read back exactly and 0.1 + 0.2
    // needs 17. Negative zero loses its sign.
    const Case cases[] = {
        {0.00001, "0.00001"},
        {1234.5, "1234.5"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.5, "-0.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {1e-18, "0.000000000000000001"},
        {1.5e-19, "1.5E-19"},
        {1e-20, "1E-20"},
        {-2.5e-300, "-2.5E-300"},
        {1e20, "100000000000000000000"},
        {1e21, "1E21"},
        {1e300, "1E300"},
        {123456789012.345, "123456789012.345"},
        {5e-324, "5E-324"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ClassXMLRealText(c.value), QString::fromLatin1(c.text));
        TKOwned<TK_PropertyReal> property = TK_Property::Create<TK_PropertyReal>(1);
        SetClassXMLValueText(*property, QString::fromLatin1(c.text));
        // Compared exactly and without a tolerance, since a shortest round trip text must give the
        // same double. The row for -0.0 passes because it compares equal to 0.0.
        EXPECT_EQ(property->Value, c.value);
        EXPECT_EQ(ClassXMLValueText(*property), QString::fromLatin1(c.text));
    }
}

TEST_F(ClassXMLTest, RealTextsReadCommasAndGiveZeroForNonsense)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"2,5", 2.5}, {"abc", 0.0}, {"", 0.0}, {" 7.25 ", 7.25}, {"-1,5E3", -1500.0}, {"1e-20", 1e-20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TKOwned<TK_PropertyReal> property = TK_Property::Create<TK_PropertyReal>(1);
        // Starts from a value that no row expects. A zero then has to come from the conversion and
        // cannot be left over from creation.
        property->Value = 99;
        SetClassXMLValueText(*property, QString::fromLatin1(c.text));
        EXPECT_EQ(property->Value, c.value);
    }
}

TEST_F(ClassXMLTest, DateAndTimeTextsUseFixedPositions)
{
    const double msec = 1.0 / 86400000.0;
    // 12:30:15 is 45015 seconds, or about 0.521 of a day; a quarter of a second is added as 250
    // milliseconds.
    const double noonish = 45000 + (12 * 3600 + 30 * 60 + 15) / 86400.0 + 250 * msec;
    TKOwned<TK_PropertyDateTime> dateTime = TK_Property::Create<TK_PropertyDateTime>(1);
    dateTime->Value = noonish;
    EXPECT_EQ(ClassXMLValueText(*dateTime), QStringLiteral("15.03.2023 12:30:15:250"));
    TKOwned<TK_PropertyTime> time = TK_Property::Create<TK_PropertyTime>(1);
    // A quarter of a day is 06:00. The 7 shows that milliseconds are padded to three digits.
    time->Value = 0.25 + 7 * msec;
    EXPECT_EQ(ClassXMLValueText(*time), QStringLiteral("06:00:00:007"));

    struct Case {
        const char* text;
        double value;
        bool raises;
    };
    // Parts of the time that are no digits count as zero, so "ab:30:xx" leaves 30 minutes, 30 of
    // the 1440 in a day. The date part is strict: a day that does not exist or cannot be read
    // raises. An empty text gives 0.
    const Case dateCases[] = {
        {"15.03.2023 12:30:15:250", noonish, false},
        {"15.03.2023", 45000, false},
        {"", 0, false},
        {"15.03.2023 ab:30:xx", 45000 + 30 / 1440.0, false},
        {"31.02.2023", 0, true},
        {"xx.03.2023 12:00", 0, true},
    };
    for (const Case& c : dateCases) {
        SCOPED_TRACE(c.text);
        TKOwned<TK_PropertyDateTime> property = TK_Property::Create<TK_PropertyDateTime>(1);
        if (c.raises) {
            EXPECT_THROW(SetClassXMLValueText(*property, QString::fromLatin1(c.text)), EConvertError);
            continue;
        }
        SetClassXMLValueText(*property, QString::fromLatin1(c.text));
        // Sums of day fractions are not exact in a double. A tenth of a millisecond allows for
        // that and still notices a value that is off by one millisecond.
        EXPECT_NEAR(property->Value, c.value, msec / 10);
    }
    // The same rules without a date: missing parts are zero, unreadable ones too, but an hour of
    // 25 raises.
    const Case timeCases[] = {
        {"12:30:15:250", noonish - 45000, false},
        {"06:00", 0.25, false},
        {"", 0, false},
        {"xx:30", 30 / 1440.0, false},
        {"25:00", 0, true},
    };
    for (const Case& c : timeCases) {
        SCOPED_TRACE(c.text);
        TKOwned<TK_PropertyTime> property = TK_Property::Create<TK_PropertyTime>(1);
        if (c.raises) {
            EXPECT_THROW(SetClassXMLValueText(*property, QString::fromLatin1(c.text)), EConvertError);
            continue;
        }
        SetClassXMLValueText(*property, QString::fromLatin1(c.text));
        EXPECT_NEAR(property->Value, c.value, msec / 10);
    }
}

TEST_F(ClassXMLTest, StringLineBreaksBecomeOneCrLfEachAndStayStable)
{
    struct Case {
        const char* text;
        const char* read;
    };
    // CR LF counts as one break, and a CR or LF standing alone as one each. "a\n\rb" has them the
    // wrong way round, so it holds two breaks and gets two pairs.
    const Case cases[] = {
        {"a\r\nb", "a\r\nb"}, {"a\rb", "a\r\nb"}, {"a\nb", "a\r\nb"},
        {"a\n\rb", "a\r\n\r\nb"}, {"\r\n\r\n", "\r\n\r\n"}, {"plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TKOwned<TK_PropertyString> property = TK_Property::Create<TK_PropertyString>(1);
        SetClassXMLValueText(*property, QString::fromLatin1(c.text));
        EXPECT_EQ(property->Value, QString::fromLatin1(c.read));
    }

    // Twice through a document: the line break stays one CR LF; memos keep theirs as they are.
    TKOwned<TKClass_XAll> all = TK_Kolvex::CreateRoot<TKClass_XAll>();
    // The same break goes into a string (1) and a memo (10), because only strings are normalised
    // while being read.
    all->SetPVString(1, QStringLiteral("a\r\nb"));
    all->SetPVString(10, QStringLiteral("m\r\nn"));
    for (int round = 0; round < 2; ++round) {
        TKOwned<TKClass_XAll> back = TK_Kolvex::CreateRoot<TKClass_XAll>();
        back->LoadFromClassXMLString(all->SaveToClassXMLString());
        EXPECT_EQ(back->GetPVString(1), QStringLiteral("a\r\nb")) << "round " << round;
        EXPECT_EQ(back->GetPVString(10), QStringLiteral("m\r\nn")) << "round " << round;
        // The next round writes what was just loaded. A break that grew with each pass, such as CR
        // LF turning into two pairs, would fail there.
        all = std::move(back);
    }
}

TEST_F(ClassXMLTest, ValueTextsIgnoreAGermanLocale)
{
    // Kept in a named variable so that it lasts for the whole test. German uses a decimal comma,
    // so 1234.5 would be written as "1234,5" if the locale had a say.
    const ScopedDefaultLocale german(ScopedDefaultLocale::German());
    TKOwned<TKClass_XAll> all = TK_Kolvex::CreateRoot<TKClass_XAll>();
    all->SetPVReal(7, 1234.5);
    all->SetPVTDateTime(8, 45000.5);
    const QString text = all->SaveToClassXMLString();
    const TKXmlDocument document = parsed(text);
    EXPECT_EQ(attribute(findElement(document, "XAll"), "P07FL"), QStringLiteral("1234.5"));
    EXPECT_EQ(attribute(findElement(document, "XAll"), "P08DT"), QStringLiteral("15.03.2023 12:00:00:000"));
    TKOwned<TKClass_XAll> back = TK_Kolvex::CreateRoot<TKClass_XAll>();
    back->LoadFromClassXMLString(text);
    EXPECT_EQ(back->GetPVReal(7), 1234.5);
    back->LoadFromClassXMLString(QStringLiteral("<XAll P07FL=\"0,125\"/>"));
    // Reading is more tolerant than writing: the comma is accepted as well, here for one eighth.
    EXPECT_EQ(back->GetPVReal(7), 0.125);
}

// ---------------------------------------------------------------------------------------------
// Generic XML

TEST_F(ClassXMLTest, GenericXmlIsWrittenByTheClassesOwnNodes)
{
    RegisterModelClass<TKClass_XOwnWriter>(808);
    TKOwned<TK_Kolvex> root = TK_Kolvex::CreateRoot<TKClass_XOwnWriter>();
    root->SetPVString(1, QStringLiteral("root"));
    for (const char* name : {"first", "second"})
        root->AddClassToCollection(ClassOf<TKClass_XOwnWriter>())->SetPVString(1, QString::fromLatin1(name));

    const QString text = root->SaveToXMLString();
    // The string form names no encoding unless the caller asks for one.
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\n"))) << qPrintable(text);
    const TKXmlDocument document = parsed(text);
    const xmlNode* layer = xmlDocGetRootElement(document.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(attribute(layer, "Name"), QStringLiteral("root"));
    EXPECT_EQ(childElements(layer), (QStringList{"Layer", "Layer"}));
    // The first child node is the text, as the writer sets it before it adds its children. The
    // returned string is a copy that has to be freed.
    xmlChar* content = xmlNodeGetContent(layer->children);
    EXPECT_STREQ(reinterpret_cast<const char*>(content), "depth < 3 & more");
    xmlFree(content);
    EXPECT_TRUE(text.contains(QStringLiteral("depth &lt; 3 &amp; more")));

    const QString latin = root->SaveToXMLString(QStringLiteral("ISO-8859-1"));
    EXPECT_TRUE(latin.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n")));
    // Compares from the first line break on, which leaves out the declaration. The requested
    // encoding changes that line and nothing after it.
    EXPECT_EQ(latin.mid(latin.indexOf(u'\n')), text.mid(text.indexOf(u'\n')));

    QTemporaryDir folder;
    const QString fileName = QDir(folder.path()).filePath(QStringLiteral("layers.xml"));
    root->SaveToXMLFile(fileName);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // A byte position is used here for a decoded string. This works because the declaration in
    // front of it is pure ASCII, where bytes and characters have the same index.
    EXPECT_EQ(QString::fromUtf8(bytes).mid(bytes.indexOf('\n')), text.mid(text.indexOf(u'\n')));

    // The root class writes nothing of its own.
    TKOwned<TK_Kolvex> plain = TK_Kolvex::CreateRoot<TKClass_XChild>();
    // XChild does not override TKStoreXML, so the declaration stands alone, without a root
    // element.
    EXPECT_EQ(plain->SaveToXMLString().trimmed(), QStringLiteral("<?xml version=\"1.0\"?>"));
}

#ifndef NDEBUG
TEST_F(ClassXMLTest, DebugXmlWritesANewFileInTheCacheFolder)
{
    TKOwned<TKClass_XAll> all = Filled();
    const QString first = all->DebugXML();
    const QString second = all->DebugXML();
    // Each call has to pick a new name, otherwise the second dump would overwrite the first.
    EXPECT_NE(first, second);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    EXPECT_TRUE(first.startsWith(cache + u'/')) << qPrintable(first);
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(QStringLiteral("TKClass_XAll-")));
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The dump contains model data, so other users may neither read nor write it and the group may
    // not read it.
    EXPECT_FALSE(QFile::permissions(first).testAnyFlags(QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup));
    TKOwned<TKClass_XAll> back = TK_Kolvex::CreateRoot<TKClass_XAll>();
    // The dump is ordinary class XML and loads like any other document.
    back->LoadFromClassXMLVariant(QVariant(file.readAll()));
    EXPECT_EQ(back->GetPVString(1), all->GetPVString(1));
    // The files lie in the real cache folder and not in a temporary one, so the test has to remove
    // both itself.
    QFile::remove(first);
    QFile::remove(second);
}
#endif

} // namespace
} // namespace TK_KolvexClassXML_test
