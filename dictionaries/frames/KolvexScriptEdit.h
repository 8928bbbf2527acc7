#pragma once

#include <QtWidgets/QPlainTextEdit>

// A plain-text editor for scripts: line numbers with leading zeros in a gutter, no line wrap,
// and the line with the cursor marked in the button-face colour.
class TKolvexScriptEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TKolvexScriptEdit(QWidget* parent = nullptr);

    // The editor's lines.
    QStringList Lines() const;
    // The cursor to the start of the line (from 1; clamped to the text).
    void GotoLine(int line);
    // The line of the cursor, from 1.
    int CurrentLine() const;
    // The gutter's text of a line: the number with leading zeros to the width of the last one.
    QString LineLabel(int line) const;
    int GutterWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TKolvexScriptGutter;
    void PaintGutter(QPaintEvent* event);
    void UpdateGutterWidth();
    void UpdateGutter(const QRect& rect, int dy);
    void MarkCurrentLine();

    QWidget* FGutter = nullptr;
};
