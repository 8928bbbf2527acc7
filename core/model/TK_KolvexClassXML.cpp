// STORED FORMAT: a change here needs a round-trip test.
#include "core/model/TK_KolvexClassXML.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexXml.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"

#include <QtCore/QDir>
#include <QtCore/QIODevice>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>

#include <libxml/xmlstring.h>  // dict.h uses xmlChar without including it
#include <libxml/dict.h>
#include <libxml/tree.h>

#include <bitset>
#include <charconv>
#include <cmath>
#include <deque>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace TK_KolvexClassXML_impl {
namespace {

// Used here for three cases: a document without an element for the object's class, records nested
// too deep, and a date or time that cannot be converted.
constexpr quint16 kMsgBadBlock = 1631;
// readAll compares the total with the input cap after each piece, so what it holds in memory can
// exceed the cap by at most one piece of 64 KiB.
constexpr qint64 kReadChunk = 64 * 1024;
// Cut off the class name when an element name is written and put back in front when an element
// name is looked up, so both directions must use the same text.
constexpr QLatin1StringView kClassPrefix("TKClass_");
constexpr QLatin1StringView kUtf8Declaration(R"(<?xml version="1.0" encoding="UTF-8"?>)");
constexpr QLatin1StringView kPlainDeclaration(R"(<?xml version="1.0"?>)");

const xmlChar* xmlText(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

// The result points into the byte array, which must outlive its use. A temporary passed directly
// in a libxml2 call lasts until that call returns.
const xmlChar* xmlText(const QByteArray& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.constData());
}

QString fromXml(const xmlChar* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// BeforeTKStore now, AfterTKStore when writing the object ends: from Finish after success,
// from the destructor after a failure (whose error then passes on unchanged).
class StoreBracket {
public:
    explicit StoreBracket(TK_Kolvex& object)
        : FObject(object)
    {
        // If BeforeTKStore throws, the bracket was never fully constructed, so its destructor does
        // not run and AfterTKStore is not called.
        object.BeforeTKStore();
    }
    ~StoreBracket()
    {
        if (FOpen) {
            // The destructor can run while another exception is unwinding the stack. An error
            // leaving it then would end the program, so it stops here.
            try {
                FObject.AfterTKStore();
            } catch (...) {
            }
        }
    }
    StoreBracket(const StoreBracket&) = delete;
    StoreBracket& operator=(const StoreBracket&) = delete;
    void Finish()
    {
        // Cleared before the call: if AfterTKStore throws, the error reaches the caller and the
        // destructor does not call AfterTKStore a second time.
        FOpen = false;
        FObject.AfterTKStore();
    }

private:
    TK_Kolvex& FObject;
    bool FOpen = true;
};

// The shortest round-trip text of a finite, non-zero value (see ClassXMLRealText) into the
// buffer, which holds at least kRealTextSize characters; returns the length.
constexpr int kRealTextSize = 48;

// Splits the shortest scientific text into its digits and its exponent, then sets the decimal
// point itself. No terminating zero is written; callers add one or use the returned length. The
// longest plain form is a small negative number: sign, "0.", 17 zeros and 17 digits, 37 characters
// in all, which fits kRealTextSize.
int realText(double value, char* out)
{
    // The shortest digits that read back as the value: "d.ddde[+-]xx".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    // A double needs at most 17 significant digits to read back exactly, so 20 places are enough.
    char digits[20];
    size_t digitCount = 0;
    digits[digitCount++] = text[0];
    for (size_t i = 2; i < e; ++i)
        digits[digitCount++] = text[i];
    // std::from_chars accepts a minus sign but no plus sign, so a leading "+" has to go first.
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    char* p = out;
    if (value < 0)
        *p++ = '-';
    const double magnitude = std::fabs(value);
    // Very small and very large values keep an exponent, without a plus sign or leading zeros:
    // 2.5e-20 becomes "2.5E-20" and 1e21 becomes "1E21".
    if (magnitude < 1e-18 || magnitude >= 1e21) {
        *p++ = digits[0];
        if (digitCount > 1) {
            *p++ = '.';
            for (size_t i = 1; i < digitCount; ++i)
                *p++ = digits[i];
        }
        *p++ = 'E';
        p = std::to_chars(p, out + kRealTextSize, exponent).ptr;
    } else if (exponent >= 0) {
        // The loop runs to the longer of the digits and the integer part, filling up with zeros.
        // 1234.5 has digits "12345" and exponent 3, so the point comes after 4 digits: "1234.5".
        // 1500 has digits "15" and exponent 3, and two zeros are added: "1500".
        const auto integerDigits = static_cast<size_t>(exponent) + 1;
        for (size_t i = 0; i < std::max(digitCount, integerDigits); ++i) {
            if (i == integerDigits)
                *p++ = '.';
            *p++ = i < digitCount ? digits[i] : '0';
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        // The exponent counts the first significant digit too, hence one zero less. 0.00012 has
        // digits "12" and exponent -4: "0.", three zeros, "12".
        for (int i = 0; i < -exponent - 1; ++i)
            *p++ = '0';
        for (size_t i = 0; i < digitCount; ++i)
            *p++ = digits[i];
    }
    return static_cast<int>(p - out);
}

void setAttribute(xmlNode* element, const char* name, const char* value)
{
    // xmlSetProp takes the value as plain text (escaped when saved) and replaces an attribute
    // of the same name, so the element never carries a name twice.
    if (!xmlSetProp(element, xmlText(name), xmlText(value)))
        throw std::bad_alloc();
}

void setAttribute(xmlNode* element, const char* name, const QByteArray& value)
{
    setAttribute(element, name, value.constData());
}

xmlNode* addElement(xmlNode* parent, const char* name)
{
    // The new element belongs to the parent's tree and is released with the document, so callers
    // hold only a borrowed pointer.
    xmlNode* element = xmlNewChild(parent, nullptr, xmlText(name), nullptr);
    if (!element)
        throw std::bad_alloc();
    return element;
}

// Whether the children are in ascending order of their idents already.
bool sortedByIdent(const TK_Kolvex& object)
{
    // Equal neighbours count as sorted. An object whose idents are 1, 3, 3 is therefore written
    // straight from its own list.
    quint8 previous = 0;
    for (const TK_Object* child : object) {
        if (child->Ident < previous)
            return false;
        previous = child->Ident;
    }
    return true;
}

// Writes object elements into one document.
class Writer {
public:
    explicit Writer(TTK_ClassXMLOptions options)
        : FOptions(options)
    {
    }

    void WriteObject(TK_Kolvex& object, xmlNode* parent)
    {
        // Class XML names classes, and a kept object's class has no name here.
        if (object.ClassType() == ClassOf<TK_Kolvex>() || object.ClassType() == ClassOf<TK_KolvexKept>())
            return;
        // Opened before the element is created and before the children are counted, so
        // BeforeTKStore has run by the time the object is read. Child objects open their own
        // bracket inside this one through WriteChild.
        StoreBracket bracket(object);
        xmlNode* element = addElement(parent, ElementName(object.ClassType()).constData());
        // Ident 0 is left out because fillLoaded assumes 0 when there is no ID attribute.
        if (object.Ident != 0) {
            // Room for three digits, as in "255", and the terminating zero, which std::to_chars
            // does not write.
            char id[4];
            *std::to_chars(id, id + 3, unsigned(object.Ident)).ptr = 0;
            setAttribute(element, "ID", id);
        }
        // Extra information for readers of the document. Loading passes over both attributes,
        // since neither name begins with "P" and fillLoaded asks for neither by name.
        if (FOptions.testFlag(tkxmlco_AddObjectPathInfo)) {
            const QString identifier = object.ObjectPathCollectionItemIdentifier();
            if (!identifier.isEmpty())
                setAttribute(element, "KolvexObjectIdentifier", identifier.toUtf8());
            if (object.ObjectPathCaseSensitiveIdentifier())
                setAttribute(element, "CaseSensitiveIdentifier", "1");
        }
        // A collection names its property class once on the element and writes its values as Item
        // elements without idents. Loading gives them ident 0, so only their order is kept.
        // Children that are not properties are left out.
        if (const TK_PropertyClass propertyClass = object.CollectionPropertyClass()) {
            setAttribute(element, "PropertyClass", PropertyClassCode(propertyClass));
            for (TK_Object* child : object) {
                if (const auto* property = dynamic_cast<const TK_Property*>(child))
                    WriteValue(addElement(element, "Item"), "Value", *property, false);
            }
        } else if (object.Count() > 0) {
            // One bit for each possible ident, valid for this element only. It tells WriteChild
            // whether an attribute name could already be present.
            std::bitset<256> written;
            // A first child with ident 0 means the stored order is kept, whatever idents follow:
            // 0, 5, 2 stays as it is. Otherwise children are written by ascending ident: 3, 1, 3
            // becomes 1, 3, 3, with the two 3s in their former order.
            if (object.At(0)->Ident == 0 || sortedByIdent(object)) {
                for (TK_Object* child : object)
                    WriteChild(*child, element, written);
            } else {
                // The sorted list only refers to the children. Its FreeItem does nothing, so they
                // survive when the list is destroyed at the end of this block.
                TKOwned<TK_ObjectSortByFIdent> sorted(new TK_ObjectSortByFIdent);
                for (TK_Object* child : object)
                    sorted->Insert(child);
                for (qsizetype i = 0; i < sorted->Count(); ++i)
                    WriteChild(*sorted->Item(i), element, written);
            }
        }
        // Reached only if the element was written completely. On an exception the bracket's
        // destructor makes the closing call instead.
        bracket.Finish();
    }

private:
    void WriteChild(TK_Object& child, xmlNode* element, std::bitset<256>& written)
    {
        // A property becomes an attribute named "P", its ident with at least two digits, and its
        // type code. With a code XX, ident 7 gives "P07XX" and ident 123 gives "P123XX".
        // fillLoaded takes names apart by the same rule and ignores those with fewer than two
        // digits. A child object becomes an element below this one.
        if (auto* property = ObjectAs<TK_Property>(&child)) {
            char name[16];
            char* p = name;
            *p++ = 'P';
            if (property->Ident < 10)
                *p++ = '0';
            p = std::to_chars(p, name + 4, unsigned(property->Ident)).ptr;
            const QByteArray& code = PropertyCode(*property);
            for (qsizetype i = 0; i < code.size() && i < 2; ++i)
                *p++ = code[i];
            *p = 0;
            // Only a second property of the same ident can repeat a name.
            WriteValue(element, name, *property, written.test(property->Ident));
            written.set(property->Ident);
        } else if (auto* object = ObjectAs<TK_Kolvex>(&child)) {
            WriteObject(*object, element);
        }
    }

    // The value text as attribute; numbers are written without a detour through QString.
    static void WriteValue(xmlNode* element, const char* name, const TK_Property& property, bool mayRepeat)
    {
        char number[kRealTextSize + 1];
        const char* value = number;
        // Declared out here because value may point into it. The bytes must stay alive until the
        // attribute has been created.
        QByteArray text;
        const TKClass cls = property.ClassType();
        // The comparisons are for the exact class. A derived property class falls through to
        // ClassXMLValueText, as do a real value of zero, an infinity and NaN, because realText
        // accepts only finite, non-zero values.
        if (cls == ClassOf<TK_PropertyInt32>()) {
            *std::to_chars(number, number + kRealTextSize, static_cast<const TK_PropertyInt32&>(property).Value).ptr = 0;
        } else if (cls == ClassOf<TK_PropertyReal>() && std::isfinite(static_cast<const TK_PropertyReal&>(property).Value)
                   && static_cast<const TK_PropertyReal&>(property).Value != 0) {
            number[realText(static_cast<const TK_PropertyReal&>(property).Value, number)] = 0;
        } else if (cls == ClassOf<TK_PropertyByte>()) {
            *std::to_chars(number, number + kRealTextSize, unsigned(static_cast<const TK_PropertyByte&>(property).Value)).ptr = 0;
        } else if (cls == ClassOf<TK_PropertyWord32>()) {
            *std::to_chars(number, number + kRealTextSize, static_cast<const TK_PropertyWord32&>(property).Value).ptr = 0;
        } else {
            text = ClassXMLValueText(property).toUtf8();
            value = text.constData();
        }
        // xmlNewProp appends without looking for an existing name, which saves a search through
        // the attributes for each value. It may be used only while the name is known to be new. On
        // a repeated name setAttribute replaces the value, so the last property wins.
        if (mayRepeat) {
            setAttribute(element, name, value);
        } else if (!xmlNewProp(element, xmlText(name), xmlText(value))) {
            throw std::bad_alloc();
        }
    }

    const QByteArray& ElementName(TKClass cls)
    {
        // Shortcut for runs of objects of the same class. FLastClass starts as null, so FLastName
        // is not followed before the first lookup has set it.
        if (cls == FLastClass)
            return *FLastName;
        auto it = FElementNames.find(cls);
        if (it == FElementNames.end())
            it = FElementNames.emplace(cls, ClassXMLElementName(cls).toUtf8()).first;
        FLastClass = cls;
        FLastName = &it->second;
        return it->second;
    }

    // The type code of a property, at most two letters (the reader takes two).
    const QByteArray& PropertyCode(const TK_Property& property)
    {
        const TKClass cls = property.ClassType();
        // A linear search is enough for a short list with one entry per property class. Adding to
        // the end of a std::deque leaves references to its elements valid, so codes returned
        // earlier can still be used.
        for (const auto& [known, code] : FCodes) {
            if (known == cls)
                return code;
        }
        FCodes.emplace_back(cls, property.ClassXMLIdent().toLatin1().left(2));
        return FCodes.back().second;
    }

    QByteArray PropertyClassCode(TK_PropertyClass cls)
    {
        // The code can be asked only of a property object, so a temporary one is created. The
        // returned bytes are a copy and do not depend on it.
        const TKOwned<TK_Property> sample = TK_Property::Create(cls, 0);
        return PropertyCode(*sample);
    }

    TTK_ClassXMLOptions FOptions;
    // Node-based: references stay valid while entries are added.
    std::unordered_map<TKClass, QByteArray> FElementNames;
    TKClass FLastClass = nullptr;
    const QByteArray* FLastName = nullptr;
    std::deque<std::pair<TKClass, QByteArray>> FCodes;
};

// Builds the whole document in memory: a KolvexClass root with a version and the object's element
// below it. An object that WriteObject leaves out yields a document with an empty root.
QByteArray classXMLBytes(TK_Kolvex& object, TTK_ClassXMLOptions options)
{
    TKXmlDocument document(xmlNewDoc(xmlText("1.0")));
    if (!document)
        throw std::bad_alloc();
    // Element and attribute names are shared through the dictionary instead of copied per node.
    document->dict = xmlDictCreate();
    if (!document->dict)
        throw std::bad_alloc();
    xmlNode* root = xmlNewDocNode(document.get(), nullptr, xmlText("KolvexClass"), nullptr);
    if (!root)
        throw std::bad_alloc();
    xmlDocSetRootElement(document.get(), root);
    setAttribute(root, "Version", "1.0");
    Writer(options).WriteObject(object, root);
    return SaveXmlDocumentBytes(document.get());
}

QByteArray genericXMLBytes(TK_Kolvex& object)
{
    const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    object.TKStoreXML(document.get());
    return document->SaveToBytes();
}

void writeToStream(QIODevice* stream, const QByteArray& bytes)
{
    // A partial write counts as a failure too, so success means that the stream accepted every
    // byte.
    if (!stream || stream->write(bytes) != bytes.size())
        throw EStreamWriteError();
}

void writeToFile(const QString& fileName, const QByteArray& bytes)
{
    // Commit comes last. If writing throws, it is not reached.
    TKolvexFileStream file(fileName, TKolvexFileStream::fmCreate);
    writeToStream(file.Device(), bytes);
    file.Commit();
}

// The whole rest of a stream, refused beyond the reader's cap without reading further.
QByteArray readAll(QIODevice* stream)
{
    // A missing stream gives empty bytes, so the caller's parser gets to judge it like an empty
    // input.
    QByteArray bytes;
    if (!stream)
        return bytes;
    for (;;) {
        const QByteArray chunk = stream->read(kReadChunk);
        if (chunk.isEmpty())
            break;
        bytes.append(chunk);
        if (bytes.size() > KolvexXmlMaxInputSize)
            break;  // ParseXmlSafely refuses it
    }
    return bytes;
}

// ---------------------------------------------------------------------------------------------
// Reading

QString attributeValue(const xmlAttr* attribute)
{
    // An attribute with an empty value has no child node. The usual single text node is read
    // directly; a value split into several nodes, for example by entity references, is joined by
    // libxml2 into a buffer that must be freed here.
    const xmlNode* value = attribute->children;
    if (!value)
        return QString();
    if (!value->next && value->type == XML_TEXT_NODE)
        return fromXml(value->content);
    xmlChar* joined = xmlNodeListGetString(attribute->doc, value, 1);
    const QString text = joined ? fromXml(joined) : QString();
    xmlFree(joined);
    return text;
}

const xmlAttr* findAttribute(const xmlNode* element, const char* name)
{
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        if (xmlStrEqual(attribute->name, xmlText(name)))
            return attribute;
    }
    return nullptr;
}

// The first element of the name (ASCII letters in any case), depth-first in document order.
const xmlNode* findElement(const xmlDoc* document, const QByteArray& name)
{
    // The document begins with the same fields as a node and is the parent of the top-level nodes,
    // so its address marks the end of the climb. Walking by pointers instead of recursing keeps
    // the stack use constant.
    const auto* top = reinterpret_cast<const xmlNode*>(document);
    const xmlNode* node = document->children;
    while (node) {
        if (node->type == XML_ELEMENT_NODE) {
            if (xmlStrcasecmp(node->name, xmlText(name)) == 0)
                return node;
            if (node->children) {
                node = node->children;
                continue;
            }
        }
        // After the last sibling the search climbs until an ancestor has a next sibling. Arriving
        // at the document means that every element was visited.
        while (!node->next) {
            node = node->parent;
            if (!node || node == top)
                return nullptr;
        }
        node = node->next;
    }
    return nullptr;
}

void appendProperty(TK_KolvexLoaded& loaded, TK_PropertyClass cls, quint8 ident, const QString& text)
{
    // The property stays owned here until Insert has taken it. If the conversion or Insert throws,
    // it is released; giving up ownership earlier would lose it.
    TKOwned<TK_Property> property = TK_Property::Create(cls, ident);
    try {
        SetClassXMLValueText(*property, text);
    } catch (const EConvertError& e) {
        // An impossible date or time is a fault of the document, reported as the others are.
        if (!dynamic_cast<TK_PropertyDateTime*>(property.get()) && !dynamic_cast<TK_PropertyTime*>(property.get()))
            throw;
        EKolvexError error = EKolvexError::CreateRes(kMsgBadBlock);
        error.AddErrorLine(e.Message());
        throw error;
    }
    loaded.Insert(property.get());
    (void)property.release();
}

// Turns an element into a record: first its ident, then either the items of a collection or the
// properties and child objects. The depth starts at 1 for the object's own element, so 1000 levels
// pass and the next is refused.
void fillLoaded(TK_KolvexLoaded& loaded, const xmlNode* element, int depth)
{
    // libxml2 keeps documents far shallower; the check keeps the recursion bounded anyway.
    if (depth > KolvexStreamMaxNesting)
        throw EKolvexError::CreateRes(kMsgBadBlock);
    loaded.Ident = 0;
    if (const xmlAttr* id = findAttribute(element, "ID")) {
        qint32 value = 0;
        if (TryTextToInt32(attributeValue(id), value))
            loaded.Ident = static_cast<quint8>(value);
    }

    if (const xmlAttr* propertyClass = findAttribute(element, "PropertyClass")) {
        const TK_PropertyClass cls = PropertyClassOfXMLIdent(attributeValue(propertyClass));
        // An unknown code leaves the record without items. Both returns of this branch keep a
        // collection's attributes and child elements from being read as ordinary properties and
        // objects.
        if (!cls)
            return;
        for (const xmlNode* child = element->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            const xmlAttr* value = findAttribute(child, "Value");
            const QString text = value ? attributeValue(value) : QString();
            // An Item without a Value, or with an empty one, adds nothing. Ordinary properties
            // below differ: an empty attribute still creates a property.
            if (!text.isEmpty())
                appendProperty(loaded, cls, 0, text);
        }
        return;
    }

    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        if (attribute->name[0] != 'P')
            continue;
        const QString name = fromXml(attribute->name);
        // The ident is every digit after the "P" (at least two, as written), then the code.
        qsizetype digits = 1;
        while (digits < name.size() && name.at(digits) >= u'0' && name.at(digits) <= u'9')
            ++digits;
        qint32 ident = 0;
        // The variable digits is the index of the first character after the number. "P07XX" gives
        // 3, so the number is "07" and the code starts at 3. "P7XX" gives 2 and is skipped, and
        // "P256XX" fails the range check, which must come before the ident is narrowed to 8 bits.
        if (digits < 3 || !TryTextToInt32(name.mid(1, digits - 1), ident) || ident < 0 || ident > 255)
            continue;
        const TK_PropertyClass cls = PropertyClassOfXMLIdent(name.mid(digits, 2));
        if (!cls)
            continue;
        appendProperty(loaded, cls, static_cast<quint8>(ident), attributeValue(attribute));
    }

    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        quint16 classId = 0;
        // An element whose name matches no registered class is skipped together with everything
        // below it, and the load goes on.
        if (!FindClassXMLElementClassID(fromXml(child->name), classId))
            continue;
        TKOwned<TK_KolvexLoaded> record = TK_Kolvex::CreateShell<TK_KolvexLoaded>(&loaded);
        // Copied from the parent before descending, so the setting made on the top record reaches
        // the whole tree.
        record->TakeOverMoves = loaded.TakeOverMoves;
        record->LoadedKolvexClassID = classId;
        // The record is filled before it is inserted. If something below it fails, its owner here
        // releases the unfinished part.
        fillLoaded(*record, child, depth + 1);
        loaded.Insert(record.get());
        (void)record.release();
    }
}

void loadFromDocument(TK_Kolvex& object, const xmlDoc* document)
{
    // The element is searched for by the class name of the object being loaded, at any depth, and
    // the first match is used. The root's name and version are not checked.
    const xmlNode* element = findElement(document, ClassXMLElementName(object.ClassType()).toUtf8());
    if (!element)
        throw EKolvexError::CreateRes(kMsgBadBlock);
    const TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateShell<TK_KolvexLoaded>(nullptr);
    loaded->TakeOverMoves = true;
    // The tree is complete before the object is touched, so a document with a bad value or
    // excessive nesting fails while the object still has its former content.
    fillLoaded(*loaded, element, 1);
    // Detached before the tree is released, on every path.
    const TKLoadedKolvexAttachment attachment(object, loaded.get());
    // Running the schema again with the tree attached is what brings the values into the object,
    // so the attachment must exist before this call.
    object.ResetProperties();
}

} // namespace
} // namespace TK_KolvexClassXML_impl

// ---------------------------------------------------------------------------------------------
// Helpers

int TK_ObjectSortByFIdent::Compare(TSortKey key1, TSortKey key2) const
{
    const quint8 a = *static_cast<const quint8*>(key1);
    const quint8 b = *static_cast<const quint8*>(key2);
    return a < b ? -1 : (a > b ? 1 : 0);
}

TSortKey TK_ObjectSortByFIdent::KeyOf(TKBaseObject* item) const
{
    // The key is the address of the child's own ident, not a copy. Idents must not change while
    // the list is in use.
    return &static_cast<TK_Object*>(item)->Ident;
}

bool TK_ObjectSortByFIdent::Insert(TKBaseObject* item)
{
    const TSortKey key = KeyOf(item);
    qsizetype index = 0;
    Search(key, index);
    // Search may stop at any entry with an equal key. Stepping past all of them puts the new item
    // last among its equals, which keeps their original order: A with 2, B with 1, C with 2 gives
    // B, A, C. Duplicates are accepted, so the result is always true.
    while (index < Count() && Compare(KeyOf(At(index)), key) == 0)
        ++index;
    AtInsert(index, item);
    return true;
}

void TK_ObjectSortByFIdent::FreeItem(TKBaseObject*)
{
    // The children belong to their object.
}

QString ClassXMLElementName(TKClass cls)
{
    const QString name = cls->ClassName();
    const qsizetype prefix = TK_KolvexClassXML_impl::kClassPrefix.size();
    // "TKClass_Sample" becomes "Sample". A name consisting of the prefix alone stays whole, since
    // the element name would otherwise be empty.
    if (name.size() > prefix && name.startsWith(TK_KolvexClassXML_impl::kClassPrefix, Qt::CaseInsensitive))
        return name.mid(prefix);
    return name;
}

bool FindClassXMLElementClassID(const QString& elementName, quint16& id)
{
    const TK_ClassRegistry* registry = KolvexClassRegistry();
    if (!registry)
        return false;
    const TK_ClassRegistryByName& byName = registry->RegistryByName();
    qsizetype index = 0;
    // The prefixed name is tried first, so it wins if both forms are registered. The second search
    // runs only when the first fails, and index belongs to the one that succeeded. Without a
    // match, or without a registry, id keeps its value.
    if (byName.Search(TK_KolvexClassXML_impl::kClassPrefix + elementName, index)
        || byName.Search(elementName, index)) {
        id = byName.Entry(index)->KolvexClassGUID;
        return true;
    }
    return false;
}

QString ClassXMLRealText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Negative zero compares equal to zero and is written as "0" as well.
    if (value == 0)
        return QStringLiteral("0");
    char text[TK_KolvexClassXML_impl::kRealTextSize];
    return QString::fromLatin1(text, TK_KolvexClassXML_impl::realText(value, text));
}

// The kinds with a text form of their own are tested before the general conversion through a
// variant. SetClassXMLValueText has to read back the same forms, so a change to one needs the
// matching change in the other.
QString ClassXMLValueText(const TK_Property& property)
{
    if (const auto* real = dynamic_cast<const TK_PropertyReal*>(&property))
        return ClassXMLRealText(real->Value);
    if (const auto* dateTime = dynamic_cast<const TK_PropertyDateTime*>(&property))
        return DateTimeToStrDMYHMS(dateTime->Value);
    if (const auto* time = dynamic_cast<const TK_PropertyTime*>(&property))
        return TimeToStrHMSZ(time->Value);
    if (const auto* text = dynamic_cast<const TK_PropertyString*>(&property))
        return text->Value;
    if (const auto* memo = dynamic_cast<const TK_PropertyMemo*>(&property))
        return memo->Value;
    return VarToText(property.VariantValue());
}

QString NormalizeClassXMLLineBreaks(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // A pair counts as one line break, so text that already uses CR LF comes out
            // unchanged. "a\rb\nc" becomes "a\r\nb\r\nc".
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out.append(QLatin1StringView("\r\n"));
        } else if (c == u'\n') {
            out.append(QLatin1StringView("\r\n"));
        } else {
            out.append(c);
        }
    }
    return out;
}

void SetClassXMLValueText(TK_Property& property, const QString& text)
{
    // Strings get uniform line breaks while memos are taken exactly as read. A stream property is
    // left as it was created, because it is excluded from the general conversion at the end.
    // Conversion errors pass to appendProperty, which decides how they are reported.
    if (auto* real = dynamic_cast<TK_PropertyReal*>(&property))
        real->Value = StrToRealDef0(text);
    else if (auto* dateTime = dynamic_cast<TK_PropertyDateTime*>(&property))
        dateTime->Value = StrDMYToDateTime(text);
    else if (auto* time = dynamic_cast<TK_PropertyTime*>(&property))
        time->Value = StrHMSToTime(text);
    else if (auto* string = dynamic_cast<TK_PropertyString*>(&property))
        string->Value = NormalizeClassXMLLineBreaks(text);
    else if (auto* memo = dynamic_cast<TK_PropertyMemo*>(&property))
        memo->Value = text;
    else if (!dynamic_cast<TK_PropertyStream*>(&property))
        property.SetVariantValue(QVariant(text));
}

// ---------------------------------------------------------------------------------------------
// Class XML

void TK_Kolvex::SaveToClassXMLStream(QIODevice* stream, TTK_ClassXMLOptions options)
{
    using namespace TK_KolvexClassXML_impl;
    // The bytes are built before writeToStream starts, so an error while storing the object leaves
    // the stream unwritten.
    writeToStream(stream, classXMLBytes(*this, options));
}

void TK_Kolvex::SaveToClassXMLFile(const QString& fileName, TTK_ClassXMLOptions options)
{
    using namespace TK_KolvexClassXML_impl;
    // The document is complete before the file is touched.
    writeToFile(fileName, classXMLBytes(*this, options));
}

QString TK_Kolvex::SaveToClassXMLString(TTK_ClassXMLOptions options)
{
    return QString::fromUtf8(TK_KolvexClassXML_impl::classXMLBytes(*this, options));
}

#ifndef NDEBUG
QString TK_Kolvex::DebugXML()
{
    using namespace TK_KolvexClassXML_impl;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    // Created new with owner-only access; never an existing file.
    QTemporaryFile file(QDir(folder).filePath(ClassName() + QStringLiteral("-XXXXXX.XML")));
    // The file removes itself until it is complete. Only after a successful flush is this switched
    // off, so a failed attempt leaves no partial file behind.
    file.setAutoRemove(true);
    if (!file.open())
        throw EStreamFileError(file.fileTemplate(), file.errorString());
    writeToStream(&file, classXMLBytes(*this, {}));
    // Part of the data may still be buffered. Flushing here brings a late write error to light
    // while the file can still be removed.
    if (!file.flush())
        throw EStreamFileError(file.fileName(), file.errorString());
    file.setAutoRemove(false);
    qInfo("DebugXML wrote %s", qUtf8Printable(file.fileName()));
    return file.fileName();
}
#endif

void TK_Kolvex::LoadFromClassXMLStream(QIODevice* stream)
{
    using namespace TK_KolvexClassXML_impl;
    const TKXmlDocument document = ParseXmlSafely(readAll(stream));
    loadFromDocument(*this, document.get());
}

void TK_Kolvex::LoadFromClassXMLFile(const QString& fileName)
{
    const TKXmlDocument document = ParseXmlFileSafely(fileName);
    TK_KolvexClassXML_impl::loadFromDocument(*this, document.get());
}

void TK_Kolvex::LoadFromClassXMLString(const QString& text)
{
    const TKXmlDocument document = ParseXmlTextSafely(text);
    TK_KolvexClassXML_impl::loadFromDocument(*this, document.get());
}

void TK_Kolvex::LoadFromClassXMLVariant(const QVariant& byteArray)
{
    // A variant of another type is not converted. It counts as empty input and meets the same
    // checks as an empty stream.
    const QByteArray bytes = byteArray.typeId() == QMetaType::QByteArray ? byteArray.toByteArray() : QByteArray();
    TKolvexStream stream(bytes);
    LoadFromClassXMLStream(&stream);
}

// ---------------------------------------------------------------------------------------------
// Generic XML

void TK_Kolvex::SaveToXMLFile(const QString& fileName)
{
    using namespace TK_KolvexClassXML_impl;
    writeToFile(fileName, genericXMLBytes(*this));
}

void TK_Kolvex::SaveToXMLStream(QIODevice* stream)
{
    using namespace TK_KolvexClassXML_impl;
    writeToStream(stream, genericXMLBytes(*this));
}

QString TK_Kolvex::SaveToXMLString()
{
    using namespace TK_KolvexClassXML_impl;
    QString text = QString::fromUtf8(genericXMLBytes(*this));
    // A QString has no byte encoding, so the declaration must not claim UTF-8. The overload with
    // an encoding name relies on the plain form put in here.
    if (text.startsWith(kUtf8Declaration))
        text.replace(0, kUtf8Declaration.size(), kPlainDeclaration);
    return text;
}

QString TK_Kolvex::SaveToXMLString(const QString& encodingName)
{
    using namespace TK_KolvexClassXML_impl;
    QString text = SaveToXMLString();
    // Only the declaration changes; the characters stay as they are. The caller must encode the
    // text to match the name. Without a plain declaration the text is returned unchanged.
    const qsizetype at = text.indexOf(kPlainDeclaration, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, kPlainDeclaration.size(),
                     QStringLiteral("<?xml version=\"1.0\" encoding=\"") + encodingName + QStringLiteral("\"?>"));
    return text;
}

void TK_Kolvex::TKStoreXMLCollection(TKXMLNode* parentNode)
{
    // The child objects write themselves directly below parentNode, with no element around them.
    // Children that are properties are passed over.
    for (TK_Object* child : std::as_const(FItems)) {
        if (auto* object = ObjectAs<TK_Kolvex>(child))
            object->TKStoreXML(parentNode);
    }
}
