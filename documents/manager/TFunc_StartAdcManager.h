#pragma once

#include "ui/forms/KolvexBaseForms.h"

class TKOM_Elementar;

// Opens the document manager on the owner of a documents or document-element node, with the
// element's entry (the root folder for the documents node) selected.
class TFunc_StartAdcManager : public TKolvexMethodForm {
    Q_OBJECT
public:
    using TKolvexMethodForm::TKolvexMethodForm;
    TKOM_Elementar* DocumentsOwnerNode = nullptr;   // not owned
    qint32 EntryID = 1;
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
