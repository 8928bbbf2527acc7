#pragma once

#include "tables/TK_FieldValidate.h"
#include "ui/grid/KolvexGridTextEdit.h"

#include <QtWidgets/QComboBox>

#include <functional>

class QAction;

// The in-place button edit of dictionary, link, user-button, memo and date columns: a text
// editor with one button at its right end. The button runs OnButtonClick.
class TKolvexCxButtonEdit : public TKolvexGridTextEdit {
    Q_OBJECT
public:
    explicit TKolvexCxButtonEdit(QWidget* parent = nullptr);

    // The button's glyph resource name ("BTNDICT", "BTNDOWN", ...).
    QString GlyphName() const { return FGlyphName; }
    void SetGlyphName(const QString& name);
    QAction* Button() const { return FButton; }
    bool HasButtonHandler() const { return bool(OnButtonClick); }
    // Clicks the button as the user would.
    void ClickButton();
    std::function<void(TKolvexCxButtonEdit* edit)> OnButtonClick;

private:
    QAction* FButton = nullptr;
    QString FGlyphName;
};

// The in-place drop-down list of dictionary-combo columns (edit-list style: the text is one
// of the items).
class TKolvexCxComboEdit : public QComboBox {
    Q_OBJECT
public:
    explicit TKolvexCxComboEdit(QWidget* parent = nullptr);
    // Off: the mouse wheel does not change the value.
    void SetMouseWheel(bool enabled) { FMouseWheel = enabled; }
    bool MouseWheel() const { return FMouseWheel; }
    QString Text() const { return currentText(); }
    // Selects the item with the text (the empty first item for an unknown text).
    void SetText(const QString& text);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    bool FMouseWheel = true;
};

// The day number (days since 30 Dec 1899, with the time as fraction) of a date, date-time
// (VPxDate, VPxDateTime) or time (VPxTime) editor text in the user's or the program's forms.
// Date and date-time texts may also be date words (KolvexCxDateWordValue of
// KolvexCxGridTexts.h), which are tried first; a date text keeps only the day of the word.
bool KolvexCxParseCellDate(const QString& text, TVAL_VType type, double& value);
