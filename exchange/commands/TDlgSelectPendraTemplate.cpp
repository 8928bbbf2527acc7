#include "exchange/commands/TDlgSelectPendraTemplate.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/KolvexInteraction.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgSelectPendraTemplate_impl {
namespace {

constexpr quint16 kTemplateMsgCaption = 4078;
constexpr quint16 kTemplateMsgNewObject = 2318;
constexpr quint16 kTemplateMsgNotInstalled = 10731;
constexpr quint16 kTemplateMsgOK = 1651;
constexpr quint16 kTemplateMsgCancel = 1652;
// The foundation class is shown (boolean property 4); the action's foundation type (its GUID,
// string property 5).
constexpr quint8 kTemplatePropClassShown = 4;
constexpr quint8 kTemplatePropActionTypeGUID = 5;
const QString kTemplateFoundationActionType = u"K1GRACTN"_s;
constexpr int kTemplateObjectRole = Qt::UserRole + 1;

} // namespace
} // namespace TDlgSelectPendraTemplate_impl

TDlgSelectPendraTemplate::TDlgSelectPendraTemplate(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TDlgSelectPendraTemplate_impl;
    setObjectName(u"DlgSelectPendraTemplate"_s);
    resize(420, 460);
    setWindowTitle(GetResMessageColon(kTemplateMsgCaption));
    TVTemplates = new QTreeWidget(this);
    TVTemplates->setObjectName(u"TVTemplates"_s);
    TVTemplates->setHeaderHidden(true);
    ButtonOK = new QPushButton(GetResMessage(kTemplateMsgOK), this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(GetResMessage(kTemplateMsgCancel), this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TVTemplates, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(TVTemplates, &QTreeWidget::currentItemChanged, this, [this] { SetControlStatus(); });
    connect(TVTemplates, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (ButtonOK->isEnabled())
            ButtonOKClick();
    });
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgSelectPendraTemplate::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgSelectPendraTemplate::BeforeDestruction()
{
    TVTemplates->clear();
    FClasses.reset();
    TKolvexDlgForm::BeforeDestruction();
}

bool TDlgSelectPendraTemplate::IsFoundationActionType() const
{
    using namespace TDlgSelectPendraTemplate_impl;
    return ObjectTypeDesc.compare(kTemplateFoundationActionType, Qt::CaseInsensitive) == 0;
}

void TDlgSelectPendraTemplate::BuildTemplateTree()
{
    using namespace TDlgSelectPendraTemplate_impl;
    if (FBuilt)
        return;
    FBuilt = true;
    if (!IsFoundationActionType() || !Analysis)
        return;
    TKActionScope action(kTemplateMsgNewObject, 2);
    FClasses = Analysis->CopyFoundationClasses();
    if (!FClasses)
        return;
    // The project's actions, under the foundation types they were made of.
    if (Project) {
        TKOwned<TKClass_KolvexCollection> actions = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
        Project->PENDRA_ReadObjects(kTemplateFoundationActionType, *actions, 0, QString(), false);
        for (qsizetype i = 0; i < actions->Count(); ++i) {
            const TK_Kolvex* projectAction = actions->CollectionItemClass(i);
            if (!projectAction)
                continue;
            const QString typeGUID = projectAction->GetPVString(kTemplatePropActionTypeGUID);
            if (TK_Kolvex* type = Analysis->FoundFoundationType(*FClasses, typeGUID))
                Analysis->AddPredefinedAction(*type, projectAction->CreateCopy(), true);
        }
    }
    KolvexInteraction().IncProgressPosition();
    for (TK_Kolvex* foundationClass : Analysis->FoundationClassList(*FClasses)) {
        if (foundationClass && foundationClass->GetPVBoolean(kTemplatePropClassShown))
            AddNodes(nullptr, *foundationClass);
    }
    TVTemplates->expandAll();
    SetControlStatus();
}

void TDlgSelectPendraTemplate::AddNodes(QTreeWidgetItem* Parent, TK_Kolvex& Object)
{
    using namespace TDlgSelectPendraTemplate_impl;
    auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(TVTemplates);
    item->setText(0, Object.UserClassName());
    item->setData(0, kTemplateObjectRole, QVariant::fromValue(quintptr(&Object)));
    QList<TK_Kolvex*> children;
    if (Analysis->IsFoundationAction(Object))
        return;
    if (!Parent)
        children = Analysis->FoundationTypeList(Object);
    else
        children = Analysis->PredefinedActionList(Object);
    for (TK_Kolvex* child : children) {
        if (child)
            AddNodes(item, *child);
    }
}

TK_Kolvex* TDlgSelectPendraTemplate::ItemAction(const QTreeWidgetItem* Item) const
{
    using namespace TDlgSelectPendraTemplate_impl;
    if (!Item || !Analysis)
        return nullptr;
    auto* object = reinterpret_cast<TK_Kolvex*>(Item->data(0, kTemplateObjectRole).value<quintptr>());
    return object && Analysis->IsFoundationAction(*object) ? object : nullptr;
}

void TDlgSelectPendraTemplate::SetControlStatus()
{
    ButtonOK->setEnabled(!IsFoundationActionType() || ItemAction(TVTemplates->currentItem()) != nullptr);
}

void TDlgSelectPendraTemplate::ButtonOKClick()
{
    if (!IsFoundationActionType()) {
        SetModalResult(mrOk);
        return;
    }
    const TK_Kolvex* selected = ItemAction(TVTemplates->currentItem());
    if (!selected || !Analysis)
        return;
    Analysis->SetActionTemplate(*selected);
    SetModalResult(mrOk);
}

bool SelectPendraTemplate(const QString& ObjectTypeDesc, TKClass_DatabaseProject& Project)
{
    using namespace TDlgSelectPendraTemplate_impl;
    IKolvexFoundationAnalysis* analysis = KolvexFoundationAnalysis();
    if (!analysis && ObjectTypeDesc.compare(kTemplateFoundationActionType, Qt::CaseInsensitive) == 0) {
        MsgBoxResOK(kTemplateMsgNotInstalled, kTemplateMsgNewObject, mtError);
        return false;
    }
    TDlgSelectPendraTemplate* dialog = TKolvexSubForm::Create<TDlgSelectPendraTemplate>(QApplication::activeWindow());
    struct TFree {
        TDlgSelectPendraTemplate* Dialog;
        ~TFree() { Dialog->Free(); }
    } free{dialog};
    dialog->ObjectTypeDesc = ObjectTypeDesc;
    dialog->Project = &Project;
    dialog->Analysis = analysis;
    dialog->BuildTemplateTree();
    dialog->MoveToParentCenter();
    return dialog->ShowModal() == mrOk;
}
