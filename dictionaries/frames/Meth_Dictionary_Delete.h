#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

class QLabel;
class QPushButton;
class TKClass_DictionaryRegistrationItem;

// Deletes a dictionary that no registered object type or measurement data type uses (method
// CWT_DeleteDictionary): its registration entry and its file in the system folder.
class TMeth_Dictionary_Delete : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMeth_Dictionary_Delete(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LTName = nullptr;
    QLabel* LB2 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The node's registration entry (not owned).
    TKClass_DictionaryRegistrationItem* DicRegItem = nullptr;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    bool LoadObjToMethod() override;
    // Removes the entry, saves the registration, refreshes the system nodes and deletes the
    // file (only a plain descriptor's file inside the system folder).
    void ExecuteModalOK(bool& TreeFocus) override;

protected:
    void AfterConstruction() override;
};
