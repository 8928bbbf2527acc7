#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

// Plain pickers of the dictionary frames until the graphics primitives give theirs: a list of
// the pattern numbers of a sign table, and a colour button. They answer through the sign
// registry (KolvexTranslationTypes.h) and keep the operation names of the graphics pickers.
// Colours are 32-bit colour values with red in the low byte.

// The pattern picker of one sign table: one entry per pattern, showing its number.
class TDictionarySignBox : public QListWidget {
    Q_OBJECT
public:
    explicit TDictionarySignBox(QWidget* parent = nullptr);

    // Fills the list with the patterns of the table (none for an unknown table).
    void SetSignTable(const QString& descriptor);
    QString SignTable() const { return FTable; }
    // Selects the pattern of the number (no selection for an unknown number), without
    // reporting a change.
    void SelectNumber(qint32 number);
    // The number of the selected pattern; 0 when none is selected.
    qint32 SelectedNumber() const;

Q_SIGNALS:
    // The user chose a pattern.
    void SignChanged(qint32 number);

private:
    QString FTable;
};

// The colour box: a button showing the colour; a click opens the colour dialog.
class TDictionaryColorBox : public QPushButton {
    Q_OBJECT
public:
    explicit TDictionaryColorBox(QWidget* parent = nullptr);

    // The colour table offered (the sign table's colours); kept for the colour dialog.
    void SetColTab(const QString& descriptor) { FColorTable = descriptor; }
    QString ColTab() const { return FColorTable; }
    // Shows the colour without reporting a change.
    void SetGDIColor(quint32 color);
    quint32 GetGDIColor() const { return FColor; }
    // Sets the colour as the user would, reporting the change.
    void ChooseColor(quint32 color);

Q_SIGNALS:
    void ColorChanged(quint32 color);

private:
    void PickColor();

    QString FColorTable;
    quint32 FColor = 0xFFFFFF;
};

struct TEdSign;
class QPainter;

// The brush-style picker: one entry per style of the brush-style palette of the graphics
// (StandardBrushStyles, graphics/primitives/TK_BrushStylePalette.h), each with a sample; no
// entries before the palette exists.
class TDictionaryBrushBox : public QListWidget {
    Q_OBJECT
public:
    explicit TDictionaryBrushBox(QWidget* parent = nullptr);

    // Selects the style without reporting a change (no selection outside the palette).
    void SelectIndex(int index);
    // The selected style; -1 when none is selected.
    int SelectedIndex() const;

Q_SIGNALS:
    // The user chose a style.
    void StyleChanged(int index);
};

// The colour dialog of the graphics (ExecuteColorDialog) over the program's custom colours: true
// when the user chose a colour, which then replaces the colour.
bool ExecuteDictionaryColorDialog(quint32& color, QWidget* parent);

// The background-fill preview: a rectangle 8 pixels inside the box, drawn with a black pen one
// pixel wide and filled with the brush style of the palette position (CreateStyleBrush: the sign
// colour on the background colour), on white. The painter's state is restored afterwards.
void PaintDictionaryStyleBrush(QPainter& painter, const QRect& box, int styleIndex, quint32 signColor,
                               quint32 backColor);
// The fill preview of one or two signs of a sign table: white, then the sign registry's preview
// at size 200 (ShowEdSign); white only without a registry.
void PaintDictionaryEdSign(QPainter& painter, const QRect& box, const TEdSign& sign);
