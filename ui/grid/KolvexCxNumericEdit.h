#pragma once

#include "ui/grid/KolvexGridTextEdit.h"

// The in-place editor of the grid's integer and real columns: a text editor whose properties
// know the number of decimals and whether a sign and an exponent may be typed, and which
// refuses other characters as they are typed. The values stay texts; range and format are
// checked by the table model when the cell is validated.
//
// The decimal separator accepted is the one of the user's locale at the time of the key
// (core/util/UserLocale.h), not the program's format settings.
class TKolvexCxNumericEditProperties : public TKolvexGridTextEditProperties {
public:
    TKolvexCxNumericEditProperties() = default;

    // Above 0 the decimal separator may be typed once.
    qint32 Decimals() const { return FDecimals; }
    void SetDecimals(qint32 decimals);
    // "+" and "-" may be typed.
    bool Signed() const { return FSigned; }
    void SetSigned(bool value);
    // Exponent input ("E" or "e").
    bool EditExponent() const { return FEditExponent; }
    void SetEditExponent(bool value);
    // General number input, filtered like exponent input.
    bool EditGeneral() const { return FEditGeneral; }
    void SetEditGeneral(bool value);

    // From numeric properties the text editor's properties and the four fields, reported as one
    // change; from any other properties only the text editor's.
    void Assign(const TKolvexGridTextEditProperties& Source) override;
    TKolvexGridTextEdit* CreateContainer(QWidget* parent) const override;

    // Whether the key filter lets the character through, with the editor text as it stands and
    // the decimal separator given. Control characters (codes up to 31) always pass.
    bool IsAllowedChar(QChar Key, const QString& EditText, QChar DecimalSeparator) const;

private:
    qint32 FDecimals = 2;
    bool FSigned = true;
    bool FEditExponent = false;
    bool FEditGeneral = false;
};

class TKolvexCxNumericEdit : public TKolvexGridTextEdit {
    Q_OBJECT
public:
    explicit TKolvexCxNumericEdit(QWidget* parent = nullptr);

    TKolvexCxNumericEditProperties& Properties() const;
    TKolvexCxNumericEditProperties& ActiveProperties() const { return Properties(); }
    std::unique_ptr<TKolvexGridTextEditProperties> CreateProperties() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Inserts the text at the editor's cursor, puts the cursor CursorOffset characters behind the
// old cursor position with no selection and marks the editor modified after entering, so that
// the grid posts the value ("()" with offset 1 leaves the cursor between the parentheses).
void CxEditInsertText(TKolvexGridTextEdit* Edit, const QString& Text, int CursorOffset);
