#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class TKClass_Dictionary;
class TKClass_DictionaryCodeTypes;
class TKClass_IDList;

// The types, transitions and attributes of a code or type parameter: three lists of type ids of
// the dictionary, each with a plus and a minus button.
class TDLG_DicEdit_CodeTypes : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_DicEdit_CodeTypes(QWidget* owner = nullptr);

    // Not owned.
    TKClass_Dictionary* Dic = nullptr;
    TKClass_DictionaryCodeTypes* CTypes = nullptr;
    // A list was changed.
    bool CTypesChange = false;

    QTabWidget* ThePageCtl = nullptr;
    QWidget* Typen = nullptr;
    QLabel* LTypTyp = nullptr;
    QLabel* LTypUeb = nullptr;
    QLabel* LTypAtt = nullptr;
    QListWidget* LBTypTyp = nullptr;
    QListWidget* LBUebTyp = nullptr;
    QListWidget* LBAttTyp = nullptr;
    QToolButton* BtTypPlus = nullptr;
    QToolButton* BtUebPlus = nullptr;
    QToolButton* BtAttPlus = nullptr;
    QToolButton* BtTypMin = nullptr;
    QToolButton* BtUebMin = nullptr;
    QToolButton* BtAttMin = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    // Fills the three lists from CTypes; without code changes the buttons are disabled.
    void SetupEdits();
    // List 0 types, 1 transitions, 2 attributes.
    // Offers the dictionary's type parameters; an id the list holds is refused with 2812.
    void PlusClick(int list);
    // Removes the id of the selected line.
    void MinusClick(int list);

private:
    TKClass_IDList* IdList(int list) const;
    QListWidget* ListBox(int list) const;
    void FillList(int list);
};

// Edits the code types in place under the caption "Types : " and the name; true when closed with
// OK after a change. The caller passes a copy and takes it over only on true.
bool CodeTypesDialog(TKClass_Dictionary* dictionary, const QString& name, TKClass_DictionaryCodeTypes* codeTypes,
                     QWidget* parent = nullptr);
