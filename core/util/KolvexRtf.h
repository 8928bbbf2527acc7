#pragma once

// STORED FORMAT: the formatted texts of the model objects are stored as this RTF. A change
// needs a round-trip test.

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QTextDocument;

// The rich text the system stores, as RTF over a QTextDocument. The subset written and read:
// font (name) and size, bold, italic, underline, text colour, background colour, subscript and
// superscript; per paragraph the alignment (left, centre, right, justified), the left, right and
// first-line indents and bullets or arabic numbering (in the \pn form of the platform's
// rich-edit control). Indents are stored in twips and kept in the document in points
// (twips / 20). Line breaks inside a paragraph (\line) are U+2028, tabs "\t".
//
// The reader takes any RTF: unknown control words are ignored and unknown destinations
// skipped (font and colour tables, \pn and \u with its fallback are understood; style sheets,
// pictures, objects, fields' instructions, headers and footers are dropped); bytes are decoded
// with the document's \ansicpg, else the system code page. It never raises: damaged input
// gives what could be read. A final paragraph mark ends the last paragraph, as in the
// platform's control, so "a\par}" is one paragraph.
//
// The writer gives 7-bit text: characters outside ASCII as \'hh of the system code page where
// it has them, else \uN with "?" as fallback.

// The first number of a numbered list (\pnstart) is kept on the list's format under this
// property (QTextFormat::UserProperty + 1); the display numbers from 1.
constexpr int KolvexRtfListStartProperty = 0x100000 + 1;

// Replaces the document's content by the RTF. Bytes that do not start with "{\rtf" are taken as
// plain text in the system code page.
void KolvexRtfToDocument(const QByteArray& rtf, QTextDocument* document);
// The document as RTF.
QByteArray KolvexDocumentToRtf(const QTextDocument* document);

// The RTF text of a model object (an 8-bit text in the system code page, as the model keeps
// it) into a rich-edit document, and out of it.
void SetRichEditRTFString(const QString& Text, QTextDocument* RichEdit);
QString GetRichEditRTFString(const QTextDocument* RichEdit);
