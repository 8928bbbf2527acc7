/*
 * Turns bytes, decoded text or a file into a libxml2 tree, or raises EKolvexError. The public
 * functions all end in one parse routine, which applies the size limit, the fixed parser options,
 * the well-formedness test and the refusal of entity declarations in that order. The text and file
 * variants also compare sizes beforehand, so an oversized input is refused before it is converted
 * or read.
 */
#include "core/util/KolvexXml.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QFile>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>

void TKXmlDocumentDeleter::operator()(_xmlDoc* document) const
{
    if (document)
        xmlFreeDoc(document);
}

namespace KolvexXml_impl {
namespace {

// No NOENT (no substitution), no DTDLOAD/DTDATTR/DTDVALID, no XINCLUDE, no HUGE.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

QString withSource(const QString& text, const QString& sourceName)
{
    return sourceName.isEmpty() ? text : sourceName + QStringLiteral(": ") + text;
}

[[noreturn]] void raiseXml(const QString& text, const QString& sourceName)
{
    throw EKolvexError::CreateStr(withSource(text, sourceName));
}

bool declaresEntities(const xmlDoc* document)
{
    // Either subset can be null, as in a document without a DOCTYPE. Parameter entities have a
    // table of their own, so both tables must be looked at.
    for (const xmlDtd* dtd : {document->intSubset, document->extSubset}) {
        if (dtd && (dtd->entities || dtd->pentities))
            return true;
    }
    return false;
}

TKXmlDocument parse(const QByteArray& bytes, const QString& sourceName, qint64 maxSize, const char* encoding,
                    int extraOptions)
{
    // The INT_MAX test protects the cast to int below, whatever maxSize a caller passes. A
    // document of exactly maxSize bytes is accepted.
    if (bytes.size() > maxSize || bytes.size() > INT_MAX)
        raiseXml(QStringLiteral("The XML document is larger than %1 bytes.").arg(maxSize), sourceName);
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!context)
        raiseXml(QStringLiteral("The XML parser could not be created."), sourceName);
    TKXmlDocument document(xmlCtxtReadMemory(context.get(), bytes.constData(), static_cast<int>(bytes.size()),
                                             nullptr, encoding, kParseOptions | extraOptions));
    if (!document || !context->wellFormed) {
        // The error belongs to the parser context, so its text is copied into a QString before the
        // throw frees the context.
        const xmlError* error = xmlCtxtGetLastError(context.get());
        QString message = error && error->message ? QString::fromUtf8(error->message).trimmed()
                                                  : QStringLiteral("The XML document is not well-formed.");
        if (error && error->line > 0)
            message = QStringLiteral("XML error in line %1: %2").arg(error->line).arg(message);
        raiseXml(message, sourceName);
    }
    // Without substitution the declarations stay in the tree, where they can be found after
    // parsing. The throw frees the tree through its deleter.
    if (declaresEntities(document.get()))
        raiseXml(QStringLiteral("XML documents that declare entities are not accepted."), sourceName);
    return document;
}

} // namespace
} // namespace KolvexXml_impl

TKXmlDocument ParseXmlSafely(const QByteArray& bytes, const QString& sourceName, qint64 maxSize)
{
    return KolvexXml_impl::parse(bytes, sourceName, maxSize, nullptr, 0);
}

TKXmlDocument ParseXmlTextSafely(const QString& text, const QString& sourceName, qint64 maxSize)
{
    // The UTF-8 form has at least as many bytes as the text has UTF-16 units: a text above the
    // cap is refused before it is converted.
    if (text.size() > maxSize)
        KolvexXml_impl::raiseXml(QStringLiteral("The XML document is larger than %1 bytes.").arg(maxSize), sourceName);
    // The bytes come from toUtf8, so an encoding named in the text's own declaration, such as
    // ISO-8859-1, no longer describes them.
    return KolvexXml_impl::parse(text.toUtf8(), sourceName, maxSize, "UTF-8", XML_PARSE_IGNORE_ENC);
}

TKXmlDocument ParseXmlFileSafely(const QString& fileName, qint64 maxSize)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(1686, {fileName});
    // parse applies the same limit again to the bytes really read, which may differ from the size
    // reported here.
    if (file.size() > maxSize)
        KolvexXml_impl::raiseXml(QStringLiteral("The XML document is larger than %1 bytes.").arg(maxSize), fileName);
    return ParseXmlSafely(file.readAll(), fileName, maxSize);
}
