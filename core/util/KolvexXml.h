#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

// The one reader of outside XML (exchange files, automation requests, result files of other
// programs). It never substitutes entities, never loads a DTD, never touches the network and
// keeps libxml2's depth and size limits; documents that declare entities are refused, and so
// is input above a size cap. Every XML reader of the system parses through it.

struct _xmlDoc;

struct TKXmlDocumentDeleter {
    void operator()(_xmlDoc* document) const;
};
using TKXmlDocument = std::unique_ptr<_xmlDoc, TKXmlDocumentDeleter>;

// 256 MiB: far above any document the system reads or writes.
constexpr qint64 KolvexXmlMaxInputSize = qint64(256) * 1024 * 1024;

// Parses the bytes; raises EKolvexError with the parser's message (and the source name when
// given) for malformed or refused input. Never returns null.
TKXmlDocument ParseXmlSafely(const QByteArray& bytes, const QString& sourceName = {},
                             qint64 maxSize = KolvexXmlMaxInputSize);

// Parses XML held as text: its UTF-8 form, whatever encoding its declaration names (the text is
// decoded already). Raises as ParseXmlSafely.
TKXmlDocument ParseXmlTextSafely(const QString& text, const QString& sourceName = {},
                                 qint64 maxSize = KolvexXmlMaxInputSize);

// Reads and parses a file; a file that cannot be read raises EKolvexError 1686
// "Unable to open file %s." with the file name.
TKXmlDocument ParseXmlFileSafely(const QString& fileName, qint64 maxSize = KolvexXmlMaxInputSize);
