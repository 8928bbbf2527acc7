#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKClass_DictionaryRegistrationItem;

// The dictionary properties of the editor: display name, separators and the five option bits
// 5 to 9 of a registration entry.
class TDlgSelDicSettings : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelDicSettings(QWidget* owner = nullptr);

    // Not owned; written only when OK succeeds.
    TKClass_DictionaryRegistrationItem* DicRegItem = nullptr;
    // Working copy of the entry's Options.
    quint32 FDicOpt = 0;
    bool FInSetup = false;

    QLabel* LName = nullptr;
    QLineEdit* EDName = nullptr;
    QLabel* LBCutChars = nullptr;
    QLineEdit* EdCutChars = nullptr;
    QCheckBox* Cbx_NumbAsQuantity = nullptr;
    QCheckBox* Cbx_KeyCombine = nullptr;
    QCheckBox* Cbx_DecodeOnInput = nullptr;
    QCheckBox* Cbx_FirstSeparator = nullptr;
    QCheckBox* Cbx_KlartextNotAllowed = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    // Fills the controls from the entry; the name is editable only when enabled.
    void SetupEdits(TKClass_DictionaryRegistrationItem* item, bool nameEditable);
    // Checks the name (when editable) and writes name, options and separators into the entry.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;

private:
    void OptionClick();
    QCheckBox* FOptionBoxes[5] = {};
};

// Shows the dialog with its top-left corner at the point; the name is editable only when no
// object type uses the dictionary. True when closed with OK (the entry then holds the input).
bool DictionarySettingsDialog(TKClass_DictionaryRegistrationItem* item, const QPoint& point,
                              QWidget* parent = nullptr);
