/*
 * Runs a style sheet over an XML document and returns the serialised text. TransformXmlSafely
 * takes gCallMutex, parses both inputs and then keeps a TCallScope alive while libxslt compiles,
 * runs and serialises. The scope points the process-wide handlers and the document loader at
 * functions that find the call's folder and message list in globals, which is why the mutex must
 * be held throughout. Messages gather in gPending, move line by line to the call's list and end up
 * in the text of the exception.
 */
#include "core/util/KolvexXslt.h"

#include "core/messages/EKolvexError.h"
#include "core/util/KolvexXml.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QStringList>

#include <libxml/parser.h>
#include <libxml/uri.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxslt/documents.h>
#include <libxslt/imports.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

namespace KolvexXslt_impl {
namespace {

// Serialises the calls: the handlers, the loader and the default security settings of libxslt
// are process-wide.
QMutex gCallMutex;

// What the call in progress may read; empty: nothing. Guarded by gCallMutex.
QString gReadableFolder;

// The messages of the call in progress; none outside a call.
QStringList* gMessages = nullptr;
// Held as bytes and decoded in flushPending, because a UTF-8 character may be split between two
// pieces.
QByteArray gPending;

void flushPending()
{
    if (!gMessages)
        return;
    // Everything pending is taken, also a last piece without a line feed; the failure paths need
    // this to report a message that never ended its line.
    const QList<QByteArray> lines = gPending.split('\n');
    for (const QByteArray& line : lines) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty())
            gMessages->append(text);
    }
    gPending.clear();
}

// Messages arrive in pieces; a line is complete at its line feed.
void collectMessage(void*, const char* format, ...)
{
    char buffer[2048];
    va_list args;
    va_start(args, format);
    // vsnprintf always terminates the text inside the buffer, so a longer piece is cut at 2047
    // bytes.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    gPending += buffer;
    if (gPending.contains('\n'))
        flushPending();
}

void collectStructured(void*, const xmlError* error)
{
    if (!error || !error->message)
        return;
    gPending += error->message;
    if (!gPending.endsWith('\n'))
        gPending += '\n';
    flushPending();
}

// The same handler with a non-const error pointer, the form in which TCallScope installs it.
void collectStructuredMutable(void* context, xmlErrorPtr error) { collectStructured(context, error); }

// A local path inside the readable folder of the call, the file existing.
bool pathAllowed(const QString& path)
{
    if (gReadableFolder.isEmpty() || path.isEmpty())
        return false;
    // Canonical paths have links and ".." resolved, so a link inside the folder is judged by the
    // file it leads to. The result is empty for something that does not exist, which refuses the
    // path.
    const QString folder = QFileInfo(gReadableFolder).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty())
        return false;
    return file.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

// The local path a URI names; empty for a URI of another scheme or one that cannot be read.
QString localPathOf(const char* uriText)
{
    if (!uriText)
        return QString();
    const QByteArray text(uriText);
    if (!text.contains("://"))
        return QString::fromUtf8(text);
    std::unique_ptr<xmlURI, void (*)(xmlURIPtr)> uri(xmlParseURI(uriText), xmlFreeURI);
    if (!uri || !uri->scheme || qstrcmp(uri->scheme, "file") != 0 || !uri->path)
        return QString();
    if (uri->server && *uri->server && qstrcmp(uri->server, "localhost") != 0)
        return QString();
    return QString::fromUtf8(uri->path);
}

int checkReadFile(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* value)
{
    // libxslt takes 0 as forbidden. A URI that gives no local path arrives at pathAllowed as an
    // empty text and is refused there.
    return pathAllowed(localPathOf(value)) ? 1 : 0;
}

bool declaresEntities(const xmlDoc* document)
{
    for (const xmlDtd* dtd : {document->intSubset, document->extSubset}) {
        if (dtd && (dtd->entities || dtd->pentities))
            return true;
    }
    return false;
}

// The loader libxslt had before the first call.
xsltDocLoaderFunc gOriginalLoader = nullptr;

// Documents and imported sheets: only files of the readable folder, parsed without entity
// substitution, DTD loading or network access, and refused when they declare entities.
xmlDocPtr safeLoader(const xmlChar* uri, xmlDictPtr dict, int options, void* context, xsltLoadType type)
{
    const char* text = reinterpret_cast<const char*>(uri);
    // A refused document fails the transformation (a refused import fails the compilation).
    auto refuse = [context, type](const char* format, const char* name) -> xmlDocPtr {
        // Only for XSLT_LOAD_DOCUMENT is the context a transform context; for an imported sheet it
        // is a style sheet, and the cast would be wrong. xsltTransformError also sets the error
        // state that TransformXmlSafely tests after the run.
        if (type == XSLT_LOAD_DOCUMENT && context)
            xsltTransformError(static_cast<xsltTransformContextPtr>(context), nullptr, nullptr, format, name);
        else
            collectMessage(nullptr, format, name);
        return nullptr;
    };
    if (!pathAllowed(localPathOf(text)))
        return refuse("Reading %s is not allowed.\n", text ? text : "");
    // The options come from libxslt, whose defaults for style sheets include entity substitution
    // and DTD loading, so they are removed here for each document.
    options &= ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID | XML_PARSE_XINCLUDE |
                 XML_PARSE_HUGE);
    options |= XML_PARSE_NONET;
    xmlDocPtr document = gOriginalLoader(uri, dict, options, context, type);
    if (document && declaresEntities(document)) {
        // The caller gets null and cannot free the tree, so it is freed here.
        xmlFreeDoc(document);
        return refuse("%s declares entities and is not accepted.\n", text);
    }
    return document;
}

// The security settings of every call; made once, never freed.
xsltSecurityPrefsPtr securityPrefs()
{
    static xsltSecurityPrefsPtr prefs = [] {
        xsltSecurityPrefsPtr p = xsltNewSecurityPrefs();
        // Reading is decided file by file in checkReadFile; the other four kinds of access are
        // refused whatever the name.
        xsltSetSecurityPrefs(p, XSLT_SECPREF_READ_FILE, &checkReadFile);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_FILE, &xsltSecurityForbid);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_CREATE_DIRECTORY, &xsltSecurityForbid);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_READ_NETWORK, &xsltSecurityForbid);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_NETWORK, &xsltSecurityForbid);
        return p;
    }();
    return prefs;
}

// Installs the call's handlers, loader and security settings and restores the process-wide
// defaults on every exit.
class TCallScope {
public:
    TCallScope(QStringList& messages, const QString& readableFolder)
    {
        xmlInitParser();
        xsltInit();
        // Must be read before xsltSetLoaderFunc below changes the current loader. Read afterwards
        // it would be safeLoader, which would then call itself without end.
        if (!gOriginalLoader)
            gOriginalLoader = xsltDocDefaultLoader;
        gMessages = &messages;
        gPending.clear();
        gReadableFolder = readableFolder;
        xmlSetGenericErrorFunc(nullptr, &collectMessage);
        xmlSetStructuredErrorFunc(nullptr, &collectStructuredMutable);
        xsltSetGenericErrorFunc(nullptr, &collectMessage);
        xsltSetLoaderFunc(&safeLoader);
        xsltSetDefaultSecurityPrefs(securityPrefs());
    }
    ~TCallScope()
    {
        // Needs gMessages, so it comes before the pointer is reset.
        flushPending();
        xsltSetDefaultSecurityPrefs(nullptr);
        xsltSetLoaderFunc(nullptr);
        xsltSetGenericErrorFunc(nullptr, nullptr);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlSetGenericErrorFunc(nullptr, nullptr);
        gReadableFolder.clear();
        gMessages = nullptr;
    }
    TCallScope(const TCallScope&) = delete;
    TCallScope& operator=(const TCallScope&) = delete;
};

struct TStylesheetDeleter {
    void operator()(xsltStylesheetPtr style) const { xsltFreeStylesheet(style); }
};
struct TContextDeleter {
    void operator()(xsltTransformContextPtr context) const { xsltFreeTransformContext(context); }
};

// The serialised result, refused past the cap.
struct TResultSink {
    QByteArray Bytes;
    qint64 Cap = 0;
    bool Overflow = false;
};

// Tests the cap before appending, so Bytes never grows past it: with a cap of 10 and 8 bytes held,
// 2 more are accepted and 3 are refused. The -1 makes libxml2 report a write error, and Overflow
// records the reason for it.
int writeResult(void* context, const char* buffer, int length)
{
    auto* sink = static_cast<TResultSink*>(context);
    if (sink->Bytes.size() + qint64(length) > sink->Cap) {
        sink->Overflow = true;
        return -1;
    }
    sink->Bytes.append(buffer, length);
    return length;
}

// The sink belongs to TransformXmlSafely, so there is nothing to release.
int closeResult(void*) { return 0; }

[[noreturn]] void raiseFailure(const QString& headline, const QStringList& messages)
{
    QStringList lines{headline};
    lines += messages;
    throw EKolvexError::CreateStr(lines.join(u"\r\n"));
}

bool outputMethodIsXML(xsltStylesheetPtr style, xmlDocPtr result)
{
    const xmlChar* method = nullptr;
    // Looks through the sheet and its imports for the first output method set. When there is none,
    // the type of the result tree decides, an HTML document counting as not XML.
    XSLT_GET_IMPORT_PTR(method, style, method)
    if (!method)
        return result->type != XML_HTML_DOCUMENT_NODE;
    return xmlStrEqual(method, BAD_CAST "xml");
}

QString withoutXmlDeclaration(const QString& text)
{
    if (!text.startsWith(u"<?xml"))
        return text;
    const qsizetype end = text.indexOf(u"?>");
    if (end < 0)
        return text;
    // Removes the declaration and at most one line break after it, CR LF or LF; further blank
    // lines belong to the output and stay.
    qsizetype from = end + 2;
    if (text.mid(from, 2) == u"\r\n")
        from += 2;
    else if (from < text.size() && text.at(from) == u'\n')
        ++from;
    return text.mid(from);
}

} // namespace
} // namespace KolvexXslt_impl

QString TransformXmlSafely(const QByteArray& Document, const QString& StyleSheet, const TKXsltOptions& Options)
{
    using namespace KolvexXslt_impl;
    const QMutexLocker lock(&gCallMutex);
    // Both inputs are parsed before the scope exists, so their errors come from the XML reader,
    // marked XML or XSL, and not through the message list.
    TKXmlDocument input = ParseXmlSafely(Document, QStringLiteral("XML"));
    TKXmlDocument sheetDocument = ParseXmlTextSafely(StyleSheet, QStringLiteral("XSL"));

    QStringList messages;
    // Declared after the lock and the messages and so destroyed before them: the destructor still
    // appends to the list, and the mutex is still held while the defaults are restored.
    const TCallScope scope(messages, Options.ReadableFolder);
    std::unique_ptr<xsltStylesheet, TStylesheetDeleter> style(xsltParseStylesheetDoc(sheetDocument.get()));
    if (!style) {
        // The exception text is built before the scope's destructor runs, so an unfinished line
        // must be flushed now to appear in it.
        flushPending();
        raiseFailure(QStringLiteral("The style sheet cannot be compiled."), messages);
    }
    // The compiled sheet owns its document from now on.
    (void)sheetDocument.release();

    // The order of declaration matters: the result is destroyed before the context, and the
    // context before the style sheet and input it points to.
    std::unique_ptr<xsltTransformContext, TContextDeleter> context(xsltNewTransformContext(style.get(), input.get()));
    if (!context)
        raiseFailure(QStringLiteral("The transformation cannot be started."), messages);
    // The defaults set by the scope cover imports and includes during compilation; the running
    // transformation checks the settings of its own context.
    xsltSetCtxtSecurityPrefs(securityPrefs(), context.get());
    xsltSetTransformErrorFunc(context.get(), nullptr, &collectMessage);
    // Replaces the options libxslt would use for document(), which include entity substitution and
    // DTD loading.
    xsltSetCtxtParseOptions(context.get(), XML_PARSE_NONET);
    TKXmlDocument result(xsltApplyStylesheetUser(style.get(), input.get(), nullptr, nullptr, nullptr, context.get()));
    // A failed run, or one ended by a terminating xsl:message, can still give a tree, so the
    // pointer alone does not show success.
    const bool failed = context->state == XSLT_STATE_ERROR || context->state == XSLT_STATE_STOPPED;
    if (!result || failed) {
        flushPending();
        raiseFailure(QStringLiteral("The style sheet has failed."), messages);
    }

    TResultSink sink;
    sink.Cap = Options.MaxResultSize;
    xmlOutputBufferPtr buffer = xmlOutputBufferCreateIO(&writeResult, &closeResult, &sink, nullptr);
    if (!buffer)
        raiseFailure(QStringLiteral("The result cannot be written."), messages);
    const int written = xsltSaveResultTo(buffer, result.get(), style.get());
    // Closing writes out what is still buffered and can itself hit the cap, so the sink is
    // examined only afterwards. It also frees the buffer, and so must happen when saving failed
    // too.
    const int closed = xmlOutputBufferClose(buffer);
    // Tested first, because an overflow also makes the results below negative and would be
    // reported with the general message.
    if (sink.Overflow)
        raiseFailure(QStringLiteral("The result of the style sheet is larger than %1 bytes.").arg(Options.MaxResultSize),
                     messages);
    if (written < 0 || closed < 0) {
        flushPending();
        raiseFailure(QStringLiteral("The result cannot be written."), messages);
    }
    const QString text = QString::fromUtf8(sink.Bytes);
    return outputMethodIsXML(style.get(), result.get()) ? withoutXmlDeclaration(text) : text;
}
