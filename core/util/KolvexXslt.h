#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The one XSLT processor of the system. Style sheets come with configuration packages (also
// downloaded ones), so they never run unchecked:
//   - the sheet text and the transformed document are parsed by the hardened XML reader
//     (KolvexXml.h): no entities, no DTD, no network;
//   - while a sheet runs it may not write files or create folders (xsl:document and the output
//     extensions), reach the network, or read files outside ReadableFolder (document(),
//     xsl:import, xsl:include; no file at all when the folder is empty); documents it may read
//     are parsed without entity substitution or DTD loading and refused when they declare
//     entities;
//   - the errors of the call are collected for the call only (the process-wide handlers of
//     libxml2 and libxslt are restored afterwards), and the result is capped.
// Calls are serialised: the settings of libxslt are process-wide.

struct TKXsltOptions {
    // The folder whose files a style sheet may read; empty: none.
    QString ReadableFolder;
    // The largest result in bytes of UTF-8.
    qint64 MaxResultSize = qint64(16) * 1024 * 1024;
};

// Transforms the XML document (bytes) with the style sheet (text) and gives the text output of
// the transformation: UTF-8 decoded, without a leading XML declaration when the sheet's output
// method is XML. Raises EKolvexError with the collected messages when a text is no acceptable
// XML, the sheet does not compile, the transformation fails or is refused (a forbidden file or
// network access), or the result exceeds the cap; nothing is written anywhere in any case.
QString TransformXmlSafely(const QByteArray& Document, const QString& StyleSheet, const TKXsltOptions& Options = {});
