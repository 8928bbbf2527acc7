#pragma once

#include "ui/controls/KolvexSignScripts.h"
#include "ui/forms/KolvexBaseForms.h"

class QLabel;
class QPushButton;

// Writes every symbol of a symbol node's library as a CGM file into the configuration's CGM
// library folder (method CWT_ExportCGMSymbols).
class TMeth_ExportCGMSymbols : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ExportCGMSymbols(QWidget* owner = nullptr);

    // The symbol node (not owned).
    IKolvexSignScriptNode* TheSym = nullptr;

    QLabel* Image1 = nullptr;
    QLabel* LBCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    // Symbol nodes only.
    bool LoadObjToMethod() override;
    // Exports, reports the folder and closes with OK; nothing when the library is not found.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
};
