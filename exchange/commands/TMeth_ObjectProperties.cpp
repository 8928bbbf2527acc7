/*
 * Switches the system of units in which one object is shown. Loading resolves the node and its
 * project, reads the object's register entry, copies its values into members and puts the form
 * into one of three states: units fixed by the type, units ruled by the project, or a free choice.
 * OK works from those members: it loads the object's general data, sets the new unit option on it
 * and has the project rewrite the register row. A load that ends without a project leaves OK
 * without effect.
 */
#include "exchange/commands/TMeth_ObjectProperties.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "exchange/commands/TMeth_ProjectProperties.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/KolvexMethods.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace TMeth_ObjectProperties_impl {
namespace {

// These two texts label the radio buttons and are also inserted into the notes as the name of a
// unit system, so a note and its button use the same words.
constexpr quint16 kMsgSI = 2822;
constexpr quint16 kMsgUS = 2823;
// The general data: the one table the register row is written from.
constexpr std::size_t kGeneralDataType = 1;

} // namespace
} // namespace TMeth_ObjectProperties_impl

namespace opimpl = TMeth_ObjectProperties_impl;

// The two radio buttons get no button group: as siblings on one form, Qt's auto-exclusive
// behaviour makes them a pair. A second pair on this form would need groups of its own.
TMeth_ObjectProperties::TMeth_ObjectProperties(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Meth_ObjectProperties"));
    resize(420, 300);
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    LBObject = NamedChild<QLabel>(this, "LBObject");
    LBObjectName = NamedChild<QLabel>(this, "LBObjectName");
    LBCreated = NamedChild<QLabel>(this, "LBCreated");
    RBMetric = NamedChild<QRadioButton>(this, "RBMetric");
    RBEnglish = NamedChild<QRadioButton>(this, "RBEnglish");
    LBNote = NamedChild<QLabel>(this, "LBNote");
    LBNote->setWordWrap(true);
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonHelp = NamedButton(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabTitle);
    auto* object = new QHBoxLayout;
    object->addWidget(LBObject);
    object->addWidget(LBObjectName, 1);
    layout->addLayout(object);
    layout->addWidget(LBCreated);
    layout->addWidget(RBMetric);
    layout->addWidget(RBEnglish);
    layout->addWidget(LBNote);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel, ButtonHelp}));

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMeth_ObjectProperties::SetControlResources()
{
    setWindowTitle(GetResMessage(2417));
    LabTitle->setText(GetResMessage(2417));
    LBObject->setText(GetResMessage(2825));
    RBMetric->setText(GetResMessage(opimpl::kMsgSI));
    RBEnglish->setText(GetResMessage(opimpl::kMsgUS));
    SetButtonCaptions(ButtonOK, ButtonCancel, ButtonHelp);
}

// Returns false if the node is no object, if a running method refuses to leave its node, or if the
// node has no database project.
bool TMeth_ObjectProperties::LoadObjToMethod()
{
    using namespace TMeth_ObjectProperties_impl;
    LocNode = ObjectAs<TKOMDB_Object>(KOMClass());
    // Reset before the first exit, so a failed reload cannot leave the previous project paired
    // with the new node; ButtonOKClick tests both pointers.
    PrjObj = nullptr;
    if (!LocNode)
        return false;
    TKolvexMethods* methods = KOMRunningMethods();
    TMethodIdent refusing = CWT_Unknown;
    if (methods && !methods->CanChangeNode(true, refusing))
        return false;
    PrjObj = ObjectAs<TKClass_DatabaseProject>(LocNode->ProjektNeeded());
    if (!PrjObj)
        return false;
    LocID = LocNode->LOC_ID();
    PrjObj->LOCREG_ReadInfo(qint16(LocID), lrlLOC, tuc_original);
    // The info belongs to the project, and ButtonOKClick clears it after saving, so what OK needs
    // later is copied into members here.
    const TPJO_LOCRegInfo& info = PrjObj->LOCRegInfo();
    LocType = info.LocType;
    PhysFile = info.PhysFile;
    LocRegOpt = info.OptParam;
    StoredImperial = info.ImperialUnit();
    ShownImperial = info.ShowImperialUnit();
    LBObjectName->setText(LocNode->UserClassName());
    LBCreated->setText(GetResMessageFmt(2828, {GetResMessage(StoredImperial ? kMsgUS : kMsgSI)}));
    const auto* types = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&PrjObj->DatabaseOTD());
    const QString prjID = PrjObj->ProjectID();
    // Definitions of another class make the cast yield null and are treated like a type with fixed
    // units: OK stays disabled and nothing can be written.
    if (!types || !types->ObjectTypeHasDynamicUnits(LocType)) {
        RBMetric->setChecked(true);
        RBMetric->setEnabled(false);
        RBEnglish->setEnabled(false);
        ButtonOK->setEnabled(false);
        LBNote->setText(GetResMessage(2826));
    } else if (TMeth_ProjectProperties::ProjectUnitsForAllObjects(prjID)) {
        RBMetric->setVisible(false);
        RBEnglish->setVisible(false);
        ButtonOK->setEnabled(false);
        // If the project's unit setting is imperial, message 2823 is inserted into 2834; otherwise
        // it is 2822. Message 2835 follows after an empty line.
        const quint16 unit = TMeth_ProjectProperties::ProjectUnitsImperial(prjID) ? kMsgUS : kMsgSI;
        LBNote->setText(GetResMessageFmt(2834, {GetResMessage(unit)}) + QStringLiteral("\n\n") +
                        GetResMessage(2835));
    } else {
        LBNote->setText(GetResMessage(2827));
        ButtonOK->setEnabled(true);
        RBMetric->setEnabled(true);
        RBEnglish->setEnabled(true);
        // Both calls are needed: in an exclusive pair, unchecking the checked button has no
        // effect, so the switch comes from whichever call passes true.
        RBEnglish->setChecked(ShownImperial);
        RBMetric->setChecked(!ShownImperial);
    }
    return true;
}

// Writes only a real change. With US units shown and still selected, the comparison is true ==
// true and the form ends as cancelled, leaving the register untouched.
void TMeth_ObjectProperties::ButtonOKClick()
{
    if (!LocNode || !PrjObj)
        return;
    const bool imperial = RBEnglish->isChecked();
    if (imperial == ShownImperial) {
        SetModalResult(mrCancel);
        return;
    }
    // The open methods store and let go of their objects first.
    TKolvexMethods* methods = KOMRunningMethods();
    // A refusal leaves the form open with the user's choice intact, because no modal result has
    // been set.
    if (methods && !methods->CheckAllowChange(true, true))
        return;
    // A temporary object serves as carrier for the register row; its table set has just bit 1 set,
    // and the second table set is passed empty.
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TLTO_TabSet generalData;
    generalData.set(opimpl::kGeneralDataType);
    PrjObj->OBJECT_Load(*object, qint16(LocID), LocType, PhysFile, LocRegOpt, tuc_original, generalData,
                        TLTO_TabSet(), lim_NoCheck);
    // This has to come before LOCREG_InsertUpdate, which receives the object and would otherwise
    // get the old unit option.
    object->UNITS_SetLocRegOptShowUnit(imperial ? tuc_imperial : tuc_metric);
    PrjObj->LOCREG_InsertUpdate(2, *object);
    // The project's register info was read before the change, so it is emptied before the tree
    // view is told about the node.
    PrjObj->LOCRegInfo().Clear();
    if (methods)
        methods->TreeViewChange(LocNode);
    SetModalResult(mrOk);
}

void TMeth_ObjectProperties::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
}
