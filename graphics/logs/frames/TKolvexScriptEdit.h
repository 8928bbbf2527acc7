#pragma once

#include <QtGui/QSyntaxHighlighter>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QPlainTextEdit>

class QPaintEvent;
class QResizeEvent;

// Visual Basic script colouring: keywords (case-insensitive whole words), strings in double
// quotes (a doubled quote inside stays in the string) and comments from an apostrophe or a Rem
// outside a string to the end of the line.
class TKolvexVBHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit TKolvexVBHighlighter(QTextDocument* document);

    QTextCharFormat KeywordFormat;
    QTextCharFormat StringFormat;
    QTextCharFormat CommentFormat;

    static bool IsKeyword(const QString& word);

protected:
    void highlightBlock(const QString& text) override;
};

// The script editor: plain text in "Courier New" (13 pixels, through the program's face table)
// in the window-text colour, coloured as Visual Basic, with a gutter of line numbers in
// "Courier New" of 11 pixels.
class TKolvexScriptEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TKolvexScriptEdit(QWidget* parent = nullptr);

    TKolvexVBHighlighter* Highlighter() const { return FHighlighter; }
    QWidget* Gutter() const { return FGutter; }
    int GutterWidth() const;
    // Paints the line numbers of the visible lines (the gutter's paint event).
    void PaintGutter(QPaintEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateGutterWidth();
    void UpdateGutter(const QRect& rect, int dy);

    TKolvexVBHighlighter* FHighlighter = nullptr;
    QWidget* FGutter = nullptr;
    QFont FGutterFont;
};
