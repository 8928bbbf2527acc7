/*
 * Extends Qt's plain-text editor with a line-number gutter, a marked cursor line and line access
 * counted from 1. The gutter is a child widget that does no work itself: it hands its paint event
 * back to the editor, which knows where the text blocks lie. Three editor signals keep it current:
 * a changed line count renews the margin, an update request scrolls or repaints the numbers, and a
 * cursor move shifts the mark.
 */
#include "dictionaries/frames/KolvexScriptEdit.h"

#include <QtGui/QPainter>
#include <QtGui/QTextBlock>

// A thin shell around the editor's private PaintGutter, which it reaches as a friend. FEditor is
// also its parent, so the pointer stays valid for the gutter's lifetime.
class TKolvexScriptGutter : public QWidget {
public:
    explicit TKolvexScriptGutter(TKolvexScriptEdit* editor) : QWidget(editor), FEditor(editor) {}
    QSize sizeHint() const override { return {FEditor->GutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { FEditor->PaintGutter(event); }

private:
    TKolvexScriptEdit* FEditor;
};

TKolvexScriptEdit::TKolvexScriptEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);
    // Must exist before the calls below, since UpdateGutterWidth uses it unchecked.
    FGutter = new TKolvexScriptGutter(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) { UpdateGutter(rect, dy); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { MarkCurrentLine(); });
    // No signal has come yet for the empty document, so margin and mark are set by hand once.
    UpdateGutterWidth();
    MarkCurrentLine();
}

QStringList TKolvexScriptEdit::Lines() const
{
    QStringList lines;
    // One string for each text block. An empty document still has one block and gives a list with
    // one empty string.
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

void TKolvexScriptEdit::GotoLine(int line)
{
    // Blocks count from 0, lines from 1. In a text of 10 lines, 0 and 1 both lead to block 0, and
    // 50 leads to block 9.
    const int index = qBound(0, line - 1, document()->blockCount() - 1);
    QTextCursor cursor(document()->findBlockByNumber(index));
    setTextCursor(cursor);
    centerCursor();
}

int TKolvexScriptEdit::CurrentLine() const
{
    return textCursor().blockNumber() + 1;
}

QString TKolvexScriptEdit::LineLabel(int line) const
{
    const int digits = int(QString::number(qMax(1, document()->blockCount())).size());
    return QStringLiteral("%1").arg(line, digits, 10, QLatin1Char('0'));
}

int TKolvexScriptEdit::GutterWidth() const
{
    return 8 + fontMetrics().horizontalAdvance(LineLabel(1));
}

void TKolvexScriptEdit::UpdateGutterWidth()
{
    setViewportMargins(GutterWidth(), 0, 0, 0);
    FGutter->update();
}

void TKolvexScriptEdit::UpdateGutter(const QRect& rect, int dy)
{
    // When the text has scrolled, the pixels already drawn are moved along; otherwise only the
    // strip beside the changed area is repainted.
    if (dy != 0)
        FGutter->scroll(0, dy);
    else
        FGutter->update(0, rect.y(), FGutter->width(), rect.height());
}

void TKolvexScriptEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    // The gutter lies in the left margin that UpdateGutterWidth keeps free of text, so both must
    // use the same GutterWidth.
    FGutter->setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
}

void TKolvexScriptEdit::PaintGutter(QPaintEvent* event)
{
    QPainter painter(FGutter);
    painter.fillRect(event->rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    QTextBlock block = firstVisibleBlock();
    // Block geometry is in document coordinates; the content offset turns it into the visible
    // position.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    // Starts at the first visible block and stops below the area to be painted, so the cost
    // doesn't grow with the length of the script.
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, FGutter->width() - 4, fontMetrics().height(), Qt::AlignRight,
                             LineLabel(block.blockNumber() + 1));
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
    }
}

void TKolvexScriptEdit::MarkCurrentLine()
{
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(palette().color(QPalette::Button));
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.cursor = textCursor();
    // Without this, a selected range would take the mark's colour instead of the cursor's line
    // alone.
    selection.cursor.clearSelection();
    // Replaces the former list, which also removes the mark from the line left behind.
    setExtraSelections({selection});
}
