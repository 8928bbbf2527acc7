#pragma once

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexTree.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QLabel;
class QPushButton;
class TKClass_KolvexTree;
class TKolvexTreeView;

// Shows the two creation switches of an object type and what it depends on (method
// CWT_LTProp); a user who may change the system configuration changes the switches.
class TMeth_ObjectTypeProperties : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ObjectTypeProperties(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBName = nullptr;
    QCheckBox* CBCanCreate = nullptr;
    QCheckBox* CBMesPrograms = nullptr;
    TKolvexTreeView* TVDependencies = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    QString ObjectTypeDesc;
    bool SystemEdit = false;

    void SetControlResources() override;
    void CallHelp() override;
    // The node assignment: the type's name and flag bits 2 and 4; without the right to change
    // the system configuration the boxes and OK are disabled.
    bool LoadObjToMethod() override;
    // The type's dependencies as a tree, the first node expanded.
    void InitAfterShow() override;
    // With the right: a changed box sets both bits and saves the definitions to the system
    // library folder.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    TKOwned<TKClass_KolvexTree> FTree;
};
