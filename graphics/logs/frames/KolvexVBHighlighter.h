#pragma once

#include <QtGui/QSyntaxHighlighter>
#include <QtGui/QTextCharFormat>

class TKolvexScriptEdit;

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

// The script editor made ready for Visual Basic: "Courier New" of 13 pixels (through the
// program's face table) in the window-text colour, and the colouring above; the highlighter,
// owned by the editor's document.
TKolvexVBHighlighter* PrepareVBScriptEdit(TKolvexScriptEdit* Edit);
