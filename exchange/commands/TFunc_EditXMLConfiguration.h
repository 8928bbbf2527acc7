#pragma once

#include "ui/forms/KolvexBaseForms.h"

// Edits the whole XML template collection of the configuration (method CWT_XMLConfig, a command
// function on the XML configuration node) in the property dialog. A user who may edit the
// system configuration gets "Configure XML" and OK writes the collection; anyone else gets
// "View XML configuration:" in view-only form and the file is never written.
class TFunc_EditXMLConfiguration : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditXMLConfiguration(QWidget* owner = nullptr);

    // True on the XML configuration node.
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
