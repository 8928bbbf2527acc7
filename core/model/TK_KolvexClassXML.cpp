// STORED FORMAT: a change here needs a round-trip test.
#include "core/model/TK_KolvexClassXML.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexXml.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QIODevice>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>

#include <libxml/tree.h>

#include <charconv>
#include <cstdio>
#include <cmath>
#include <new>
#include <string>
#include <string_view>

namespace TK_KolvexClassXML_impl {
namespace {

constexpr quint16 kMsgBadBlock = 1631;
constexpr qint64 kReadChunk = 64 * 1024;
constexpr QLatin1StringView kClassPrefix("TKClass_");
constexpr QLatin1StringView kUtf8Declaration(R"(<?xml version="1.0" encoding="UTF-8"?>)");
constexpr QLatin1StringView kPlainDeclaration(R"(<?xml version="1.0"?>)");

const xmlChar* xmlText(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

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
        object.BeforeTKStore();
    }
    ~StoreBracket()
    {
        if (FOpen) {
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
        FOpen = false;
        FObject.AfterTKStore();
    }

private:
    TK_Kolvex& FObject;
    bool FOpen = true;
};

void setAttribute(xmlNode* element, const char* name, const QByteArray& value)
{
    // xmlSetProp takes the value as plain text (escaped when saved) and replaces an attribute
    // of the same name, so the element never carries a name twice.
    if (!xmlSetProp(element, xmlText(name), xmlText(value)))
        throw std::bad_alloc();
}

xmlNode* addElement(xmlNode* parent, const QByteArray& name)
{
    xmlNode* element = xmlNewChild(parent, nullptr, xmlText(name), nullptr);
    if (!element)
        throw std::bad_alloc();
    return element;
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
        if (object.ClassType() == ClassOf<TK_Kolvex>())
            return;
        StoreBracket bracket(object);
        xmlNode* element = addElement(parent, ElementName(object.ClassType()));
        if (object.Ident != 0)
            setAttribute(element, "ID", QByteArray::number(object.Ident));
        if (FOptions.testFlag(tkxmlco_AddObjectPathInfo)) {
            const QString identifier = object.ObjectPathCollectionItemIdentifier();
            if (!identifier.isEmpty())
                setAttribute(element, "KolvexObjectIdentifier", identifier.toUtf8());
            if (object.ObjectPathCaseSensitiveIdentifier())
                setAttribute(element, "CaseSensitiveIdentifier", QByteArrayLiteral("1"));
        }
        if (const TK_PropertyClass propertyClass = object.CollectionPropertyClass()) {
            setAttribute(element, "PropertyClass", PropertyClassCode(propertyClass));
            for (TK_Object* child : object) {
                if (const auto* property = dynamic_cast<const TK_Property*>(child))
                    setAttribute(addElement(element, QByteArrayLiteral("Item")), "Value",
                                 ClassXMLValueText(*property).toUtf8());
            }
        } else if (object.Count() > 0) {
            if (object.At(0)->Ident == 0) {
                for (TK_Object* child : object)
                    WriteChild(*child, element);
            } else {
                TKOwned<TK_ObjectSortByFIdent> sorted(new TK_ObjectSortByFIdent);
                for (TK_Object* child : object)
                    sorted->Insert(child);
                for (qsizetype i = 0; i < sorted->Count(); ++i)
                    WriteChild(*sorted->Item(i), element);
            }
        }
        bracket.Finish();
    }

private:
    void WriteChild(TK_Object& child, xmlNode* element)
    {
        if (auto* property = dynamic_cast<TK_Property*>(&child)) {
            char name[16];
            const QByteArray& code = PropertyCode(*property);
            std::snprintf(name, sizeof name, "P%02u%s", unsigned(property->Ident), code.constData());
            setAttribute(element, name, ClassXMLValueText(*property).toUtf8());
        } else if (auto* object = dynamic_cast<TK_Kolvex*>(&child)) {
            WriteObject(*object, element);
        }
    }

    const QByteArray& ElementName(TKClass cls)
    {
        auto it = FElementNames.find(cls);
        if (it == FElementNames.end())
            it = FElementNames.insert(cls, ClassXMLElementName(cls).toUtf8());
        return *it;
    }

    // The type code of a property, at most two letters (the reader takes two).
    const QByteArray& PropertyCode(const TK_Property& property)
    {
        auto it = FCodes.find(property.ClassType());
        if (it == FCodes.end())
            it = FCodes.insert(property.ClassType(), property.ClassXMLIdent().toLatin1().left(2));
        return *it;
    }

    QByteArray PropertyClassCode(TK_PropertyClass cls)
    {
        const TKOwned<TK_Property> sample = TK_Property::Create(cls, 0);
        return PropertyCode(*sample);
    }

    TTK_ClassXMLOptions FOptions;
    QHash<TKClass, QByteArray> FElementNames;
    QHash<TKClass, QByteArray> FCodes;
};

QByteArray classXMLBytes(TK_Kolvex& object, TTK_ClassXMLOptions options)
{
    TKXmlDocument document(xmlNewDoc(xmlText("1.0")));
    if (!document)
        throw std::bad_alloc();
    xmlNode* root = xmlNewDocNode(document.get(), nullptr, xmlText("KolvexClass"), nullptr);
    if (!root)
        throw std::bad_alloc();
    xmlDocSetRootElement(document.get(), root);
    setAttribute(root, "Version", QByteArrayLiteral("1.0"));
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
    if (!stream || stream->write(bytes) != bytes.size())
        throw EStreamWriteError();
}

void writeToFile(const QString& fileName, const QByteArray& bytes)
{
    TKolvexFileStream file(fileName, TKolvexFileStream::fmCreate);
    writeToStream(file.Device(), bytes);
    file.Commit();
}

// The whole rest of a stream, refused beyond the reader's cap without reading further.
QByteArray readAll(QIODevice* stream)
{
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
    TKOwned<TK_Property> property = TK_Property::Create(cls, ident);
    SetClassXMLValueText(*property, text);
    loaded.Insert(property.get());
    (void)property.release();
}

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
        if (!cls)
            return;
        for (const xmlNode* child = element->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            const xmlAttr* value = findAttribute(child, "Value");
            const QString text = value ? attributeValue(value) : QString();
            if (!text.isEmpty())
                appendProperty(loaded, cls, 0, text);
        }
        return;
    }

    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        if (attribute->name[0] != 'P')
            continue;
        const QString name = fromXml(attribute->name);
        qint32 ident = 0;
        if (!TryTextToInt32(name.mid(1, 2), ident) || ident < 0 || ident > 255)
            continue;
        const TK_PropertyClass cls = PropertyClassOfXMLIdent(name.mid(3, 2));
        if (!cls)
            continue;
        appendProperty(loaded, cls, static_cast<quint8>(ident), attributeValue(attribute));
    }

    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        quint16 classId = 0;
        if (!FindClassXMLElementClassID(fromXml(child->name), classId))
            continue;
        TKOwned<TK_KolvexLoaded> record = TK_Kolvex::CreateShell<TK_KolvexLoaded>(&loaded);
        record->TakeOverMoves = loaded.TakeOverMoves;
        record->LoadedKolvexClassID = classId;
        fillLoaded(*record, child, depth + 1);
        loaded.Insert(record.get());
        (void)record.release();
    }
}

void loadFromDocument(TK_Kolvex& object, const xmlDoc* document)
{
    const xmlNode* element = findElement(document, ClassXMLElementName(object.ClassType()).toUtf8());
    if (!element)
        throw EKolvexError::CreateRes(kMsgBadBlock);
    const TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateShell<TK_KolvexLoaded>(nullptr);
    loaded->TakeOverMoves = true;
    fillLoaded(*loaded, element, 1);
    // Detached before the tree is released, on every path.
    const TKLoadedKolvexAttachment attachment(object, loaded.get());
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
    return &static_cast<TK_Object*>(item)->Ident;
}

bool TK_ObjectSortByFIdent::Insert(TKBaseObject* item)
{
    const TSortKey key = KeyOf(item);
    qsizetype index = 0;
    Search(key, index);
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
    if (value == 0)
        return QStringLiteral("0");
    // The shortest digits that read back as the value: "d.ddde[+-]xx".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits(1, text[0]);
    if (e > 2)
        digits.append(text.substr(2, e - 2));
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string out;
    if (value < 0)
        out += '-';
    const double magnitude = std::fabs(value);
    if (magnitude < 1e-18 || magnitude >= 1e21) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            out += digits;
            out.append(integerDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, integerDigits);
            out += '.';
            out.append(digits, integerDigits);
        }
    } else {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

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
    file.setAutoRemove(true);
    if (!file.open())
        throw EStreamFileError(file.fileTemplate(), file.errorString());
    writeToStream(&file, classXMLBytes(*this, {}));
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
    if (text.startsWith(kUtf8Declaration))
        text.replace(0, kUtf8Declaration.size(), kPlainDeclaration);
    return text;
}

QString TK_Kolvex::SaveToXMLString(const QString& encodingName)
{
    using namespace TK_KolvexClassXML_impl;
    QString text = SaveToXMLString();
    const qsizetype at = text.indexOf(kPlainDeclaration, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, kPlainDeclaration.size(),
                     QStringLiteral("<?xml version=\"1.0\" encoding=\"") + encodingName + QStringLiteral("\"?>"));
    return text;
}

void TK_Kolvex::TKStoreXMLCollection(TKXMLNode* parentNode)
{
    for (TK_Object* child : std::as_const(FItems)) {
        if (auto* object = dynamic_cast<TK_Kolvex*>(child))
            object->TKStoreXML(parentNode);
    }
}
