/*
 * Shows two creation options of an object type with a tree of its dependencies, and saves changed
 * options to the type definitions. Loading remembers the type's descriptor, not a pointer; the
 * dependency display and OK fetch the definitions again and work from that descriptor. The right
 * to edit the system configuration is read at load to enable the controls and asked once more at
 * OK. The tree is filled after the form is shown, so the load must have set the descriptor by
 * then.
 */
#include "exchange/commands/TMeth_ObjectTypeProperties.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMSY_System.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TMeth_ObjectTypeProperties_impl {
namespace {

// The caption, then the texts placed before and after the type's name in LBName.
constexpr quint16 kLTPropMsgCaption = 2494;
constexpr quint16 kLTPropMsgBefore = 2039;
constexpr quint16 kLTPropMsgAfter = 2496;
constexpr quint16 kLTPropMsgCanCreate = 2038;
constexpr quint16 kLTPropMsgMesPrograms = 2690;
constexpr quint16 kLTPropMsgDependencies = 4129;
constexpr qint32 kLTPropHelpTopic = 2199;
constexpr qint32 kLTPropMethodImage = 39;

} // namespace
} // namespace TMeth_ObjectTypeProperties_impl

// Texts and the icon image are not set here: SetControlResources supplies the former,
// AfterConstruction the latter. Cancel needs no undo, since the check boxes are read nowhere but
// in ButtonOKClick.
TMeth_ObjectTypeProperties::TMeth_ObjectTypeProperties(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Meth_ObjectTypeProperties"_s);
    MethodIcon = NewMethodIcon(*this);
    LBName = new QLabel(this);
    LBName->setObjectName(u"LBName"_s);
    LBName->setWordWrap(true);
    CBCanCreate = new QCheckBox(this);
    CBCanCreate->setObjectName(u"CBCanCreate"_s);
    CBMesPrograms = new QCheckBox(this);
    CBMesPrograms->setObjectName(u"CBMesPrograms"_s);
    TVDependencies = new TKolvexTreeView(this);
    TVDependencies->setObjectName(u"TVDependencies"_s);
    TVDependencies->setColumnCount(1);
    TVDependencies->setMinimumHeight(200);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, MethodIcon, {LBName, CBCanCreate, CBMesPrograms}, {TVDependencies},
                      {ButtonOK, ButtonCancel}, ButtonHelp, 1);
    resize(460, 420);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMeth_ObjectTypeProperties::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TMeth_ObjectTypeProperties_impl::kLTPropMethodImage);
}

void TMeth_ObjectTypeProperties::BeforeDestruction()
{
    // The view was filled from FTree, so its items are removed first and none outlives the tree it
    // came from.
    TVDependencies->clear();
    FTree.reset();
    TKolvexMethodForm::BeforeDestruction();
}

void TMeth_ObjectTypeProperties::SetControlResources()
{
    using namespace TMeth_ObjectTypeProperties_impl;
    setWindowTitle(GetResMessage(kLTPropMsgCaption));
    CBCanCreate->setText(GetResMessage(kLTPropMsgCanCreate));
    CBMesPrograms->setText(GetResMessage(kLTPropMsgMesPrograms));
    TVDependencies->setHeaderLabels({GetResMessage(kLTPropMsgDependencies)});
    SetOKCancelHelpTexts(ButtonOK, ButtonCancel, ButtonHelp);
}

void TMeth_ObjectTypeProperties::CallHelp()
{
    ShowHelpTopic(TMeth_ObjectTypeProperties_impl::kLTPropHelpTopic);
}

// Fails without a type node, without loaded definitions, or when the descriptor is not found among
// them; the form's members are then left as they were.
bool TMeth_ObjectTypeProperties::LoadObjToMethod()
{
    using namespace TMeth_ObjectTypeProperties_impl;
    const auto* node = ObjectAs<TKOMSY_ObjectType>(KOMClass());
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    // The lookup runs only if both pointers are set, so a type that was found also proves node
    // non-null for the lines below.
    const TKClass_ObjectType* type = node && types ? types->FindObjectType(node->ObjectTypeDesc) : nullptr;
    if (!type)
        return false;
    ObjectTypeDesc = node->ObjectTypeDesc;
    LBName->setText(GetResMessage(kLTPropMsgBefore) + node->ObjectTypeName + GetResMessage(kLTPropMsgAfter));
    CBCanCreate->setChecked(type->CanCreate());
    CBMesPrograms->setChecked(type->CanCreateMesProgramms());
    // Kept for ButtonOKClick. Without the right the boxes still show the type's current options,
    // but cannot be changed.
    SystemEdit = KOMSY_SystemEdit();
    CBCanCreate->setEnabled(SystemEdit);
    CBMesPrograms->setEnabled(SystemEdit);
    ButtonOK->setEnabled(SystemEdit);
    return true;
}

// Builds a fresh tree on each call. The view is cleared before the assignment frees an earlier
// tree. Without definitions the new tree stays empty.
void TMeth_ObjectTypeProperties::InitAfterShow()
{
    TVDependencies->clear();
    FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    if (const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions())
        types->DisplayDependencies(ObjectTypeDesc, FTree.get());
    FTree->ItemsToTreeView(TVDependencies, false);
    // TopNode may return null, as for a tree without entries; then there is nothing to expand.
    if (TKolvexTreeNode* first = TVDependencies->TopNode(0))
        first->setExpanded(true);
}

// Saves only if the right still exists, the type and configuration are found and at least one box
// differs. In each other case the form closes with mrOk and nothing is written.
void TMeth_ObjectTypeProperties::ButtonOKClick()
{
    TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    TKClass_ObjectType* type = types ? types->FindObjectType(ObjectTypeDesc) : nullptr;
    const TKClass_KolvexConfig* config = ProgramConfig();
    // The order of the tests matters: type and config are checked before the comparisons and the
    // save dereference them.
    if (SystemEdit && KOMSY_SystemEdit() && type && config && config->ConfigSystem() &&
        (CBCanCreate->isChecked() != type->CanCreate() ||
         CBMesPrograms->isChecked() != type->CanCreateMesProgramms())) {
        // Both options are set whichever box changed; the unchanged one just gets its present
        // value again. Clearing CBCanCreate alone thus passes false here and the old value below.
        // The bits must be set before SaveUpdates stores the definitions.
        type->SetOptionBit(TKClass_ObjectType::OptCanCreate, CBCanCreate->isChecked());
        type->SetOptionBit(TKClass_ObjectType::OptCanCreateMesProgramms, CBMesPrograms->isChecked());
        try {
            types->SaveUpdates(config->ConfigSystem()->SyslibFolder());
        } catch (...) {
            // Handled here because an exception must not leave a slot and pass through Qt's event
            // loop. The return keeps mrOk below from replacing mrCancel.
            HandleCurrentException(this);
            SetModalResult(mrCancel);
            return;
        }
    }
    SetModalResult(mrOk);
}
