#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class IKolvexFoundationAnalysis;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKClass_DatabaseProject;

// The template of a new foundation action: a predefined action of a foundation type, chosen in
// the tree of the shown foundation classes of the foundation-analysis configuration, with the
// project's existing actions added under their foundation types.
class TDlgSelectPendraTemplate : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectPendraTemplate(QWidget* owner = nullptr);

    // The descriptor of the new object's type; the tree is built only for the foundation-action
    // type K1GRACTN.
    QString ObjectTypeDesc;
    TKClass_DatabaseProject* Project = nullptr;         // not owned
    IKolvexFoundationAnalysis* Analysis = nullptr;      // not owned

    QTreeWidget* TVTemplates = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // Once, under the progress "New object": the copy of the foundation classes, the project's
    // foundation actions added to it as predefined actions, and the tree of the shown classes
    // with their types and actions, expanded. Errors of reading the project pass on.
    void BuildTemplateTree();
    // The foundation action of the tree item; none for other items.
    TK_Kolvex* ItemAction(const QTreeWidgetItem* Item) const;
    // OK is enabled only while a foundation action is selected (always for other types).
    void SetControlStatus();
    // The selected action becomes the configuration's action template; for other types OK
    // just closes.
    void ButtonOKClick();

protected:
    void BeforeDestruction() override;

private:
    bool IsFoundationActionType() const;
    void AddNodes(QTreeWidgetItem* Parent, TK_Kolvex& Object);

    TKOwned<TK_Kolvex> FClasses;
    bool FBuilt = false;
};

// The template dialog for a new object of the type in the project. For the foundation-action
// type, without an installed foundation-analysis link a message says so and the answer is
// false. True on OK.
bool SelectPendraTemplate(const QString& ObjectTypeDesc, TKClass_DatabaseProject& Project);
