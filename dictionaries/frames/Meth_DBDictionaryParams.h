#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKClass_DictionaryRegistrationItem;

// The table and field names of a database dictionary (method CWT_ExtDicProp): shown, and in
// system-edit mode changed and saved into the registration.
class TExtDicProp : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TExtDicProp(QWidget* owner = nullptr);

    QLabel* TracingCaption = nullptr;
    QLabel* Image1 = nullptr;
    QGroupBox* GBDefault = nullptr;
    QLabel* L1 = nullptr;
    QLabel* L2 = nullptr;
    QLabel* L3 = nullptr;
    QLabel* L4 = nullptr;
    QLineEdit* ED1 = nullptr;
    QLineEdit* ED2 = nullptr;
    QLineEdit* ED3 = nullptr;
    QLineEdit* ED4 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The node's registration entry (not owned).
    TKClass_DictionaryRegistrationItem* DicRegItem = nullptr;

    void SetControlResources() override;
    bool LoadObjToMethod() override;
    // Writes the names into the entry and the registration, saves it and tells to restart.
    void ExecuteModalOK(bool& TreeFocus) override;
    // Table and code/text fields must be plain identifiers, the symbol field one or empty; an
    // input-control message and the focus on the first bad edit keep the window open.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
};
