#pragma once

#include "core/model/TK_Kolvex.h"
#include "lab/TK_SampleMixing.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>

class QLabel;
class QListWidget;
class QPushButton;
class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TKOMDB_Project;
class TPJO_Database;

// The mixed samples of a project (CWT_SampleMixer, on a project node): creates and deletes
// them and keeps their member samples.
class TSampleMixer : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TSampleMixer(QWidget* Owner = nullptr);
    ~TSampleMixer() override;

    QLabel* LblHeading = nullptr;
    QLabel* LblHelp = nullptr;
    QListWidget* LBx_MixedSamples = nullptr;
    QListWidget* LBx_Samples = nullptr;
    QPushButton* Btn_AddMixedSample = nullptr;
    QPushButton* Btn_DeleteMixedSample = nullptr;
    QPushButton* Btn_AddSample = nullptr;
    QPushButton* Btn_DeleteSample = nullptr;
    QPushButton* ButtonClose = nullptr;

    void SetControlResources() override;
    // A project node: the object type registered in the project, the registers read, the
    // mixed samples listed and the first shown.
    bool LoadObjToMethod() override;

    void AddMixedSample();
    void DeleteMixedSample();
    void AddSamples();
    void DeleteSample();
    // Loads the selected mixed sample and lists its members.
    void ShowMixedSample();

    const QList<TMixedSampleObject>& MixedSamples() const { return m_LocRegMix; }
    TKClass_KolvexObject* ShownObject() const { return m_LocObj.get(); }

private:
    void ReadRegisters();
    void ListMixedSamples(int Select);
    void SetButtonStates();

    TKOMDB_Project* m_PrjKnoten = nullptr;     // not owned
    TKClass_DatabaseProject* m_Prj = nullptr;  // the node's
    TPJO_Database* m_DBObj = nullptr;
    TKOwned<TKClass_KolvexObject> m_LocObj;
    QList<TMixedSampleObject> m_LocReg;
    QList<TMixedSampleObject> m_LocRegMix;
    QList<TMixedSampleRow> m_PrbReg;
};
