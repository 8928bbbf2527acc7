#pragma once

#include "ui/forms/KolvexBaseForms.h"

class TKOM_Elementar;

// The function "Configure SEP3 conversion" (173) of the object-types node: edits the standard
// SEP3 conversion configuration in the property dialog and saves it on OK. A missing
// configuration file is offered for download (the box ticked), the archive unpacked into the
// configuration folder through the checked unpacker.
class TFunc_EditSep3ConvertConfig : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditSep3ConvertConfig(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKOM_Elementar* FNode = nullptr;   // not owned
};
