#pragma once

#include "ui/forms/KolvexBaseForms.h"

// Opens the object data editor for the objects of an object query (method CWT_BASEditorQuery,
// a function without controls of its own).
class TFunc_BaseEditQuery : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_BaseEditQuery(QWidget* owner = nullptr);

    // Object-query nodes only.
    bool LoadObjToMethod() override { return AcceptNode(); }
    bool AcceptNode();
    // Starts the editor with the parameter "BaseEditQuery" centred on this window's centre.
    void ExecuteModalOK(bool& TreeFocus) override;
};
