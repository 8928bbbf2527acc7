/*
 * Holds formatted text in a QTextDocument and loads, searches, edits, measures and draws it. Text
 * offsets count a paragraph end and a line break as one character each, just as the document's
 * cursors do, so what a search finds can be used directly for editing. PlainText writes both as
 * two characters, and its offsets therefore do not fit the search methods. PerformRender loads its
 * text into the same document and so replaces what was there. The two free functions work on a
 * temporary object.
 */
#include "graphics/primitives/KolvexRTF.h"

#include "core/model/TK_Stream.h"   // TKRect
#include "core/util/NumberUtils.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TKolvexDC.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPicture>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <algorithm>

namespace KolvexRTF_impl {
namespace {

constexpr QChar kLineSeparator = QChar(0x2028);
constexpr int kTwipsPerInch = 1440;
constexpr int kTenthMillimetresPerInch = 254;
// The default font of a text without font table: the system's default face, 12 points (the
// RTF default of 24 half points).
constexpr int kDefaultPoints = 12;

// The underscore belongs to a word, so a whole-word search for "sub" passes over "sub_total".
bool isWordCharacter(QChar ch)
{
    return ch.isLetterOrNumber() || ch == u'_';
}

// The text as positions address it: CR for a paragraph end, VT for a line break.
QString rangeText(const QTextDocument& document)
{
    // Two paragraphs "ab" and "cd" give "ab\rcd", where "d" has offset 4, the same as its position
    // in the document.
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += u'\r';
        QString line = block.text();
        // One character replaces one, so the offsets do not shift.
        line.replace(kLineSeparator, u'\v');
        text += line;
    }
    return text;
}

// The resolution of the device being painted on, or of the reference device when there is no
// context or its painter is not active.
int dotsPerInch(TKolvexDC* dc, bool horizontal)
{
    const QPaintDevice* device = dc && dc->Painter().isActive() ? dc->Painter().device() : KolvexReferenceDevice();
    return horizontal ? device->logicalDpiX() : device->logicalDpiY();
}

} // namespace
} // namespace KolvexRTF_impl

// Sets up an empty document whose measurements depend on the reference device rather than on the
// screen. The margin is 0 so that width and height are those of the text alone.
TKolvexRTF::TKolvexRTF()
    : FRichEdit(std::make_unique<QTextDocument>())
{
    using namespace KolvexRTF_impl;
    InstallKolvexFontSubstitutes();
    QFont font;
    font.setFamilies({KolvexFontFamily(QStringLiteral("Arial"))});
    font.setPointSize(kDefaultPoints);
    FRichEdit->setDefaultFont(font);
    FRichEdit->setDocumentMargin(0);
    // Point sizes become pixels at the reference device's resolution.
    FRichEdit->documentLayout()->setPaintDevice(KolvexReferenceDevice());
}

TKolvexRTF::~TKolvexRTF() = default;

QString TKolvexRTF::RTFString() const
{
    return GetRichEditRTFString(FRichEdit.get());
}

// The old content is cleared first, so an empty string leaves an empty document.
void TKolvexRTF::SetRTFString(const QString& Value)
{
    FRichEdit->clear();
    if (!Value.isEmpty())
        SetRichEditRTFString(Value, FRichEdit.get());
}

// Paragraph ends and line breaks both become CR LF. Two paragraphs "a" and "b" give four
// characters, while TextLength counts three.
QString TKolvexRTF::PlainText() const
{
    QString text;
    for (QTextBlock block = FRichEdit->begin(); block.isValid(); block = block.next()) {
        if (block != FRichEdit->begin())
            text += QStringLiteral("\r\n");
        QString line = block.text();
        line.replace(KolvexRTF_impl::kLineSeparator, QStringLiteral("\r\n"));
        text += line;
    }
    return text;
}

// Replaces the whole text but keeps the look of its beginning: the first paragraph's format and
// the first character's font apply to everything inserted.
void TKolvexRTF::SetPlainText(const QString& Value)
{
    QTextCursor first(FRichEdit.get());
    const QTextBlockFormat blockFormat = first.blockFormat();
    QTextCharFormat charFormat = first.blockCharFormat();
    if (!FRichEdit->firstBlock().text().isEmpty()) {
        // A cursor reports the format of the character before it, so position 1 gives that of the
        // first character. An empty first paragraph has none, and its block character format is
        // used.
        first.setPosition(1);
        charFormat = first.charFormat();
    }
    // Clearing drops the formats, which is why they were read beforehand.
    FRichEdit->clear();
    QTextCursor cursor(FRichEdit.get());
    cursor.setBlockFormat(blockFormat);
    cursor.setBlockCharFormat(charFormat);
    // Line ends (CR LF, CR or LF) become paragraph ends.
    cursor.insertText(Value, charFormat);
}

qint32 TKolvexRTF::TextLength() const
{
    return qint32(KolvexRTF_impl::rangeText(*FRichEdit).size());
}

// Returns the offset of the first match lying wholly within the range, or -1. A negative Length
// searches to the end. In "one two", "two" from 4 is found with Length 3 but not with 2.
qint32 TKolvexRTF::FindText(const QString& SearchStr, qint32 StartPos, qint32 Length, TKolvexSearchTypes Options) const
{
    using namespace KolvexRTF_impl;
    if (SearchStr.isEmpty())
        return -1;
    const QString text = rangeText(*FRichEdit);
    const qint64 start = std::max<qint64>(StartPos, 0);
    // The sum is formed in 64 bits, so a large Length cannot overflow before it is cut to the
    // text's end.
    const qint64 end = Length < 0 ? text.size() : std::min<qint64>(text.size(), qint64(StartPos) + Length);
    const Qt::CaseSensitivity sensitivity = Options.testFlag(kst_MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qint64 from = start; from + SearchStr.size() <= end;) {
        const qsizetype found = text.indexOf(SearchStr, from, sensitivity);
        if (found < 0 || found + SearchStr.size() > end)
            return -1;
        const qsizetype after = found + SearchStr.size();
        // The neighbours are looked up in the whole text, so a word cut off by the range's edge
        // does not count as whole.
        const bool whole = (found == 0 || !isWordCharacter(text.at(found - 1)))
                        && (after >= text.size() || !isWordCharacter(text.at(after)));
        if (!Options.testFlag(kst_WholeWord) || whole)
            return qint32(found);
        // Reached only when a match was not a whole word. Going on by one character also tries
        // matches that overlap it.
        from = found + 1;
    }
    return -1;
}

// The text length may reach past the end when counted from StartPos; the other overload limits it.
qint32 TKolvexRTF::FindText(const QString& SearchStr, qint32 StartPos, TKolvexSearchTypes Options) const
{
    return FindText(SearchStr, StartPos, TextLength(), Options);
}

// Replaces the first match and returns its offset, or -1 with the document unchanged.
qint32 TKolvexRTF::ReplaceText(const QString& SearchStr, const QString& ReplaceStr, qint32 StartPos, qint32 Length,
                               TKolvexSearchTypes Options)
{
    const qint32 found = FindText(SearchStr, StartPos, Length, Options);
    if (found < 0)
        return -1;
    // The format of the match's first character.
    QTextCursor probe(FRichEdit.get());
    // The position after the first character makes the cursor report that character's format.
    probe.setPosition(found + 1);
    const QTextCharFormat format = probe.charFormat();
    QTextCursor cursor(FRichEdit.get());
    cursor.setPosition(found);
    // Keeping the anchor selects the match, and the insertion then replaces the selection.
    cursor.setPosition(found + qint32(SearchStr.size()), QTextCursor::KeepAnchor);
    cursor.insertText(ReplaceStr, format);
    return found;
}

// Replaces all matches regardless of case and of word limits.
void TKolvexRTF::ReplaceAll(const QString& SearchStr, const QString& ReplaceStr)
{
    if (SearchStr.isEmpty())
        return;
    qint32 from = 0;
    for (;;) {
        const qint32 found = FindText(SearchStr, from, TextLength() - from, {});
        if (found < 0)
            return;
        const qint32 lengthBefore = TextLength();
        ReplaceText(SearchStr, ReplaceStr, found, qint32(SearchStr.size()), {});
        // Go on after the inserted text (a line end in it is one character).
        from = found + qint32(SearchStr.size()) + (TextLength() - lengthBefore);
    }
}

// EndPos is exclusive and may lie past the end. The pair 0 and -1 means the whole text; other
// empty or reversed ranges give an empty string.
QString TKolvexRTF::GetTextRange(qint32 StartPos, qint32 EndPos) const
{
    const QString text = KolvexRTF_impl::rangeText(*FRichEdit);
    if (StartPos == 0 && EndPos == -1)
        return text;
    if (StartPos < 0 || StartPos >= EndPos)
        return {};
    return text.mid(StartPos, qsizetype(EndPos) - StartPos);
}

// ExtRect.Right is the column width going in and ExtRect.Bottom the height coming out, both in
// tenths of a millimetre. Without a RenderTarget the text is only measured. An empty text resets
// ExtRect and leaves the target as it is.
void TKolvexRTF::PerformRender(TKolvexDC* DC, const QString& ARTFString, bool RenderTransparent,
                               QPicture* RenderTarget, TKRect& ExtRect)
{
    using namespace KolvexRTF_impl;
    (void)RenderTransparent;
    // 1.
    if (ARTFString.isEmpty()) {
        ExtRect = TKRect{};
        return;
    }
    // 2.
    SetRTFString(ARTFString);
    // 3. The column on the reference device.
    const double referenceDpi = KolvexReferenceDevice()->logicalDpiX();
    // A width of 1270 is 5 inches, so 7200 twips, or 480 pixels at 96 dpi.
    const qint32 widthTwips = MulDiv(ExtRect.Right, kTwipsPerInch, kTenthMillimetresPerInch);
    const double width = double(widthTwips) * referenceDpi / kTwipsPerInch;
    // Qt takes a negative text width as no wrapping, so the width is held at 0 or more.
    FRichEdit->setTextWidth(std::max(width, 0.0));
    // 4.
    const double height = FRichEdit->size().height();
    // A layout 48 pixels high at 96 dpi gives 720 twips and a Bottom of 127.
    const qint32 heightTwips = qint32(std::clamp<qint64>(
        RoundHalfEven(height * kTwipsPerInch / KolvexReferenceDevice()->logicalDpiY()), 0, 0x7FFFFFFF));
    ExtRect.Bottom = MulDiv(heightTwips, kTenthMillimetresPerInch, kTwipsPerInch);
    // 5.
    if (!RenderTarget)
        return;
    const int dpiX = dotsPerInch(DC, true);
    const int dpiY = dotsPerInch(DC, false);
    const qint32 w = MulDiv(widthTwips, dpiX, kTwipsPerInch);
    const qint32 h = MulDiv(heightTwips, dpiY, kTwipsPerInch);
    *RenderTarget = QPicture();
    {
        QPainter painter(RenderTarget);
        // The layout is in reference pixels, so it is scaled to the target's resolution instead of
        // being laid out anew; the line breaks stay those that were measured.
        painter.scale(double(dpiX) / referenceDpi, double(dpiY) / KolvexReferenceDevice()->logicalDpiY());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        context.clip = QRectF(0, 0, width, height);
        FRichEdit->documentLayout()->draw(&painter, context);
    }
    // The painter's scope has ended by now, which finishes the recording, so these bounds in
    // target pixels are the ones that remain.
    RenderTarget->setBoundingRect(QRect(0, 0, w, h));
}

// Removing the line feeds leaves the CR of each CR LF, so lines stay separated by one character.
QString RTFToPlainText(const QString& RTF, bool RemoveLineFeeds)
{
    TKolvexRTF rtf;
    rtf.SetRTFString(RTF);
    QString text = rtf.PlainText();
    if (RemoveLineFeeds)
        text.remove(u'\n');
    return text;
}

// The RTF is loaded first, because SetPlainText takes its formats from the text it replaces.
QString RTFReplacePlainText(const QString& RTF, const QString& Text)
{
    TKolvexRTF rtf;
    rtf.SetRTFString(RTF);
    rtf.SetPlainText(Text);
    return rtf.RTFString();
}
