#pragma once

#include "documents/TADCObjectTypeDefs.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Which levels below a link target, and which of their members, the document manager adds to
// its tree: projects, objects and measuring points; only those with documents or all.
class TDlg_ADCSubParams : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_ADCSubParams(QWidget* owner = nullptr);

    // The link level of the tree whose enclosed objects are chosen.
    TADC_TreeEntryType InitialType = AdcTet_Project;

    QLabel* LBLevels = nullptr;
    QCheckBox* CBProjects = nullptr;
    QCheckBox* CBObjects = nullptr;
    QCheckBox* CBMesPoints = nullptr;
    QLabel* LBWhich = nullptr;
    QRadioButton* RBWithDocuments = nullptr;
    QRadioButton* RBAll = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    // The boxes by InitialType: only deeper levels can be switched off.
    void SetLevelBoxes();

protected:
    void showEvent(QShowEvent* event) override;
};

// Opens the dialog centred on the screen point for a tree of the level; true when closed with
// OK. The four values are set from the dialog in every case: the projects, objects and
// measuring-points boxes, and whether all enclosed objects are chosen.
bool ADCSubParamsDialog(TADC_TreeEntryType InitialType, bool& Sub1, bool& Sub2, bool& Sub3, bool& AllObj,
                        const QPoint& Pos);
