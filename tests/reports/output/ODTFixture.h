#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <utility>

// OpenDocument templates for the tests: a text package with its media type, a manifest and the
// given content.xml and styles.xml (and further entries), packed by Python's zipfile, so that
// also entries the program's packers refuse ("..", absolute names, links) can be written.
struct TODTEntry {
    QString Name;
    QByteArray Content;
    bool Link = false;   // a symbolic-link entry whose target is Content
};

// The content.xml of a text document whose automatic styles hold one paragraph style (or none)
// and whose body holds the paragraphs (raw XML inside <text:p>).
QByteArray ODTContent(const QStringList& Paragraphs, bool WithStyle = true);
QByteArray ODTStyles(const QString& Inner = QString());
// Writes the package; false with a test failure when Python failed.
bool WriteODT(const QString& Path, const QByteArray& Content, const QByteArray& Styles,
              const QList<TODTEntry>& Extra = {});
// Writes an archive of exactly the entries.
bool WriteZip(const QString& Path, const QList<TODTEntry>& Entries);

// The package as Python's zipfile and xml.etree read it: "entries" [{name, stored, extra}],
// "content" and "styles" (text, a byte-order mark dropped), "wellFormed" (both parse strictly),
// "text" (every text node of the body joined), "spans" [{style, text}] of the body.
QJsonObject ReadODT(const QString& Path);
