#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtGui/QFont>

class QTableWidget;
class TKolvexButton;

// A small character picker for the rich-text editor: the special characters of the font
// (accented letters, Greek, punctuation, super- and subscripts, currency, arrows, mathematical
// operators and symbols) in a grid; a double click or OK takes the character.
class TKolvexCharacterPicker : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TKolvexCharacterPicker(QWidget* owner = nullptr);

    // Fills the grid with the characters the font has.
    void SetPickerFont(const QFont& font);
    // The character of the current cell; empty when none.
    QString CurrentCharacter() const;

    QTableWidget* Grid = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    static constexpr int Columns = 16;
};

// Shows the picker at the screen point; true with the chosen character.
bool ExecuteCharacterPicker(const QFont& AFont, const QPoint& APoint, QString& ACharacter);
