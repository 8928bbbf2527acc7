#pragma once

#include "measurements/data/TK_KMesImport.h"
#include "tables/TK_Table.h"   // the definition owns its import table
#include "ui/forms/KolvexBaseForms.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

// Which parts of a loaded import configuration are taken over: data source, measurement-point
// assignment, parameter links and execution options, all checked at first.
class TDLG_KMesImport_LoadConfig : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_KMesImport_LoadConfig(QWidget* owner = nullptr);

    TKMesImportLoadConfig Parts() const;
    void CallHelp() override;

    QGroupBox* GBParts = nullptr;
    QCheckBox* CBDataSource = nullptr;
    QCheckBox* CBMesPointLinks = nullptr;
    QCheckBox* CBParameterLinks = nullptr;
    QCheckBox* CBOptions = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
};

// Shows the dialog centred over the owner; false when cancelled, else the chosen parts.
bool ShowKMesImportLoadConfig(QWidget* Owner, TKMesImportLoadConfig& Parts);
