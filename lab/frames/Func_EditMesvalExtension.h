#pragma once

#include "ui/forms/KolvexBaseForms.h"

// Edits the additional measurement specifications (the system's measurement-value extensions)
// in the property dialog and saves them as standard (CWT_MesvalExtension).
class TFunc_EditMesvalExtension : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditMesvalExtension(QWidget* Owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
