#pragma once

#include "manager/nodes/TKOMNodeTrail.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TKClass_DatabaseProject;

// Copies an object into its own project under the next free number (method
// CWT_DuplicateLocDlg), optionally with its measured values and document data; the copy opens
// in the object data editor.
class TMethLocationDuplicate : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethLocationDuplicate(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBName = nullptr;
    QGroupBox* GBOptions = nullptr;
    QCheckBox* CBMeasurements = nullptr;
    QLabel* LBMeasurements = nullptr;
    QCheckBox* CBDocuments = nullptr;
    QLabel* LBDocuments = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The object: its project (not owned) and number; what it holds.
    TKClass_DatabaseProject* Project = nullptr;
    qint16 LocID = 0;
    bool HasMeasurements = false;
    bool HasDocuments = false;
    // The number of the copy (-1: none yet).
    qint16 NewLocID = -1;

    void SetControlResources() override;
    void CallHelp() override;
    // The node assignment: the object node, its project and what it holds; each box is enabled
    // only when its data exist.
    bool LoadObjToMethod() override;
    // Refused with message 2621 when the project may not add objects; otherwise the copy is
    // made, selected in its query and opened in the editor (command 41).
    void ExecuteModalOK(bool& TreeFocus) override;

protected:
    void AfterConstruction() override;

private:
    std::optional<TKOMNodeTrail> FObjectTrail;
};
