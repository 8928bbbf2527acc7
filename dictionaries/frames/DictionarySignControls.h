#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>

// What the dictionary frames share around their pickers (TSignBox and TKolvexGDIComboBox of the
// graphics primitives): the sign box works on positions in a sign table, the frames store sign
// numbers. Colours are 32-bit colour values with red in the low byte.

struct TEdSign;
class QPainter;
class QWidget;

// The position of the sign number in the loaded sign table (the sign registry's); 0 when the
// number or the table is unknown.
qint32 DictionarySignIndex(const QString& signTable, qint32 number);
// The number of the sign at the position of the loaded sign table; 0 outside it.
qint32 DictionarySignNumber(const QString& signTable, qint32 index);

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
