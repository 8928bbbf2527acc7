#pragma once

// The RTF texts of the graphic elements: plain text, find and replace, text ranges and the
// layout and rendering of a formatted text for a column width. The codec is the one of
// core/util/KolvexRtf.h (SetRichEditRTFString and GetRichEditRTFString, which move RTF between
// model texts and rich-text editors, are declared there); RTF source stays 8-bit in the system
// code page, with \uN escapes for other characters.

#include "core/util/KolvexRtf.h"

#include <QtCore/QFlags>
#include <QtCore/QString>

#include <memory>

class QPicture;
class QTextDocument;
class TKolvexDC;
struct TKRect;

// Options of the search.
enum TKolvexSearchType : quint8 {
    kst_WholeWord = 0x1,
    kst_MatchCase = 0x2,
};
Q_DECLARE_FLAGS(TKolvexSearchTypes, TKolvexSearchType)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKolvexSearchTypes)

// One RTF text held in a document of its own (no window). Positions count characters from 0,
// a paragraph end as one character; the range text shows a paragraph end as CR and a line break
// inside a paragraph as VT, the plain text both as CR LF.
class TKolvexRTF {
public:
    TKolvexRTF();
    ~TKolvexRTF();
    TKolvexRTF(const TKolvexRTF&) = delete;
    TKolvexRTF& operator=(const TKolvexRTF&) = delete;

    // The content as RTF; writing clears it and, for a text that is not empty, reads the RTF.
    QString RTFString() const;
    void SetRTFString(const QString& Value);
    // The text without formatting; writing replaces the whole content by the plain text, in the
    // format of the first character.
    QString PlainText() const;
    void SetPlainText(const QString& Value);

    // The position of the first match starting at StartPos and ending within StartPos + Length,
    // or -1. Without kst_MatchCase letters match in either case.
    qint32 FindText(const QString& SearchStr, qint32 StartPos, qint32 Length, TKolvexSearchTypes Options) const;
    qint32 FindText(const QString& SearchStr, qint32 StartPos, TKolvexSearchTypes Options) const;
    // Replaces the first match in the range (in the format of its first character); its
    // position, or -1 when there was none.
    qint32 ReplaceText(const QString& SearchStr, const QString& ReplaceStr, qint32 StartPos, qint32 Length,
                       TKolvexSearchTypes Options);
    // Replaces every match, each search going on after the text just inserted.
    void ReplaceAll(const QString& SearchStr, const QString& ReplaceStr);
    // The characters StartPos up to EndPos (excluded); (0, -1) the whole text; empty for a
    // StartPos below 0 or not below EndPos.
    QString GetTextRange(qint32 StartPos, qint32 EndPos) const;
    // The number of characters that positions address (paragraph ends included).
    qint32 TextLength() const;

    // Lays ARTFString out in a column ExtRect.Right tenths of a millimetre wide on the reference
    // device: ExtRect.Bottom returns the height it takes (an empty text: ExtRect all 0). With a
    // RenderTarget the text is recorded into it at DC's resolution (the reference device's
    // without DC), its bounding rectangle the column and the height in DC's pixels; the caller
    // draws the picture into the element's rectangle. The background stays unpainted, so
    // RenderTransparent changes nothing.
    void PerformRender(TKolvexDC* DC, const QString& ARTFString, bool RenderTransparent, QPicture* RenderTarget,
                       TKRect& ExtRect);

    // The document that holds the text.
    QTextDocument* Document() const { return FRichEdit.get(); }

private:
    std::unique_ptr<QTextDocument> FRichEdit;
};

// The plain text of the RTF (through a temporary TKolvexRTF), its paragraphs joined by CR LF;
// RemoveLineFeeds removes every LF.
QString RTFToPlainText(const QString& RTF, bool RemoveLineFeeds);
// The RTF whose whole content is the text (in the format of the RTF's first character).
QString RTFReplacePlainText(const QString& RTF, const QString& Text);
