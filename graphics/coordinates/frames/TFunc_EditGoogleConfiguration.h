#pragma once

#include "ui/forms/KolvexBaseForms.h"

// Edits the web-map configuration file of the configuration folder in the property dialog and
// saves it on OK (CWT_GoogleConfig, on the system node of the web-map settings).
class TFunc_EditGoogleConfiguration : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditGoogleConfiguration(QWidget* Owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
