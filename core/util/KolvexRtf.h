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

// Chapter documents (the help's chapters) are RTF written outside the system. Their reader reads
// what the stored reader reads and, besides, tables (\trowd ... \cell ... \row: one table per run
// of \intbl paragraphs, its columns growing with the cells of a row; nested tables are flattened
// into tabs and line breaks), PNG and JPEG pictures (\pngblip, \jpegblip, hexadecimal or \bin data,
// sized by \picwgoal, \pichgoal and the scale; other picture kinds are dropped) as images of the
// document, and the results of fields, those of HYPERLINK fields as anchors with the field's
// target. Outside input: the limits keep damaged or hostile chapters small. A picture beyond a
// cap is dropped, a table beyond its cells goes on as paragraphs, deeper groups are read as part
// of their parent.
struct TKolvexRtfChapterLimits {
    int MaxGroupDepth = 256;
    qint64 MaxPictureBytes = qint64(16) * 1024 * 1024;   // one picture's data
    qint64 MaxPicturesBytes = qint64(64) * 1024 * 1024;  // all pictures' data together
    int MaxPictureSide = 4096;                            // pixels
    int MaxTableColumns = 64;
    qint64 MaxTableCells = 20000;                         // per table
};
void KolvexRtfChapterToDocument(const QByteArray& rtf, QTextDocument* document,
                                const TKolvexRtfChapterLimits& limits = {});
// The document as RTF.
QByteArray KolvexDocumentToRtf(const QTextDocument* document);

// The RTF text of a model object (an 8-bit text in the system code page, as the model keeps
// it) into a rich-edit document, and out of it.
void SetRichEditRTFString(const QString& Text, QTextDocument* RichEdit);
QString GetRichEditRTFString(const QTextDocument* RichEdit);
