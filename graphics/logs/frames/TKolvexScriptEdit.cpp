/*
 * Provides a script editor with syntax colouring and a line-number gutter. The highlighter works
 * on one text block at a time and carries no state to the next, so a string or comment ends with
 * its line. The gutter is a child widget placed in the left viewport margin; it asks the editor
 * for its width and passes its paint event back to it. Changes of the block count adjust the
 * margin, while scrolling and repainting of the text are mirrored in the gutter.
 */
#include "graphics/logs/frames/TKolvexScriptEdit.h"

#include "graphics/primitives/TK_Font.h"

#include <QtCore/QSet>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtGui/QTextBlock>

namespace TKolvexScriptEdit_impl {
namespace {

const QString kFace = QStringLiteral("Courier New");

const QSet<QString>& Keywords()
{
    // Built once, at the first call, and shared by all highlighters. The words are lower case
    // because IsKeyword lowers its argument before the lookup.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word :
             {"and",      "as",     "boolean", "byref",  "byte",     "byval",   "call",    "case",    "const",
              "currency", "date",   "dim",     "do",     "double",   "each",    "else",    "elseif",  "empty",
              "end",      "enum",   "erase",   "error",  "exit",     "explicit", "false",  "for",     "function",
              "get",      "global", "gosub",   "goto",   "if",       "in",      "integer", "is",      "let",
              "like",     "long",   "loop",    "me",     "mod",      "new",     "next",    "not",     "nothing",
              "null",     "object", "on",      "option", "optional", "or",      "preserve", "private", "property",
              "public",   "redim",  "resume",  "return", "select",   "set",     "single",  "static",  "step",
              "string",   "sub",    "then",    "to",     "true",     "type",    "until",   "variant", "wend",
              "while",    "with",   "xor"})
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

QFont CourierFont(int pixels)
{
    // The substitutes are installed before the family is looked up. If the lookup gives another
    // family, "Courier New" still comes first and the other one serves as fallback.
    InstallKolvexFontSubstitutes();
    QFont font;
    const QString family = KolvexFontFamily(kFace);
    font.setFamilies(family.compare(kFace, Qt::CaseInsensitive) == 0 ? QStringList{family}
                                                                     : QStringList{kFace, family});
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::Monospace);
    return font;
}

// Painting is left to the editor because the block geometry it needs comes from protected members
// of QPlainTextEdit.
class TScriptGutter : public QWidget {
public:
    explicit TScriptGutter(TKolvexScriptEdit* editor)
        : QWidget(editor)
        , FEditor(editor)
    {
        setObjectName(QStringLiteral("Gutter"));
    }
    QSize sizeHint() const override { return {FEditor->GutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { FEditor->PaintGutter(event); }

private:
    TKolvexScriptEdit* FEditor;
};

} // namespace
} // namespace TKolvexScriptEdit_impl

TKolvexVBHighlighter::TKolvexVBHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    KeywordFormat.setForeground(QColor(0x00, 0x00, 0x80));
    KeywordFormat.setFontWeight(QFont::Bold);
    StringFormat.setForeground(QColor(0x80, 0x00, 0x00));
    CommentFormat.setForeground(QColor(0x00, 0x80, 0x00));
    CommentFormat.setFontItalic(true);
}

bool TKolvexVBHighlighter::IsKeyword(const QString& word)
{
    return TKolvexScriptEdit_impl::Keywords().contains(word.toLower());
}

// Scans from left to right and consumes a whole string or word at each step. That is why an
// apostrophe or Rem inside a string starts no comment, and a keyword inside a longer word is not
// coloured.
void TKolvexVBHighlighter::highlightBlock(const QString& text)
{
    using TKolvexScriptEdit_impl::IsWordChar;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'"') {
            qsizetype end = i + 1;
            while (end < n) {
                if (text.at(end) == u'"') {
                    // A doubled quote is skipped as a pair. For "a""b" the scan passes index 2 and
                    // 3 together, closes at index 5 and colours all 6 characters. Without a
                    // closing quote the string runs to the end of the line.
                    if (end + 1 < n && text.at(end + 1) == u'"') {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
            setFormat(int(i), int(end - i), StringFormat);
            i = end;
            continue;
        }
        if (c == u'\'') {
            setFormat(int(i), int(n - i), CommentFormat);
            return;
        }
        if (IsWordChar(c)) {
            qsizetype end = i;
            while (end < n && IsWordChar(text.at(end)))
                ++end;
            const QString word = text.mid(i, end - i);
            // Rem is tested before the keywords because it takes the rest of the line with it.
            // Only a whole word counts, so "remark" stays plain.
            if (word.compare(u"rem", Qt::CaseInsensitive) == 0) {
                setFormat(int(i), int(n - i), CommentFormat);
                return;
            }
            if (IsKeyword(word))
                setFormat(int(i), int(end - i), KeywordFormat);
            i = end;
            continue;
        }
        ++i;
    }
}

TKolvexScriptEdit::TKolvexScriptEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    using namespace TKolvexScriptEdit_impl;
    setFont(CourierFont(13));
    FGutterFont = CourierFont(11);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
    FHighlighter = new TKolvexVBHighlighter(document());
    // The gutter must exist before the signals are connected and the margin is set, since
    // UpdateGutter and resizeEvent use it without a null test.
    FGutter = new TScriptGutter(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
    connect(this, &QPlainTextEdit::updateRequest, this, &TKolvexScriptEdit::UpdateGutter);
    UpdateGutterWidth();
}

int TKolvexScriptEdit::GutterWidth() const
{
    // At least two digits are reserved, so the width does not change between 9 and 10 lines. With
    // digits 7 pixels wide, 50 lines need 8 + 14 = 22 pixels and 1000 lines need 8 + 28 = 36.
    const int digits = int(QString::number(qMax(1, blockCount())).size());
    return 8 + QFontMetrics(FGutterFont).horizontalAdvance(u'9') * qMax(2, digits);
}

void TKolvexScriptEdit::UpdateGutterWidth()
{
    setViewportMargins(GutterWidth(), 0, 0, 0);
}

void TKolvexScriptEdit::UpdateGutter(const QRect& rect, int dy)
{
    // A vertical scroll moves the existing gutter pixels by the same distance; otherwise only the
    // strip beside the changed text is repainted.
    if (dy != 0)
        FGutter->scroll(0, dy);
    else
        FGutter->update(0, rect.y(), FGutter->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        UpdateGutterWidth();
}

void TKolvexScriptEdit::resizeEvent(QResizeEvent* event)
{
    // The gutter lies in the margin outside the viewport, so the base class does not place it and
    // it is fitted to the contents rectangle here.
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    FGutter->setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
}

void TKolvexScriptEdit::PaintGutter(QPaintEvent* event)
{
    QPainter painter(FGutter);
    painter.fillRect(event->rect(), palette().color(QPalette::Button));
    painter.setFont(FGutterFont);
    painter.setPen(palette().color(QPalette::WindowText));
    // Starts at the first visible block and adds up block heights, so the cost depends on the
    // lines shown and not on the length of the script. The content offset converts document
    // positions to viewport positions.
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    while (block.isValid() && top <= event->rect().bottom()) {
        // Blocks above the area to repaint are passed over but still advance the position. Block
        // numbers count from 0, hence the + 1. The row height is taken from the editor's font, not
        // the smaller gutter font, so each number lines up with its text.
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, FGutter->width() - 4, fontMetrics().height(), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
    }
}
