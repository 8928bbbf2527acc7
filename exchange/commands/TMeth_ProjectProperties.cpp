/*
 * Keeps two settings per project: whether all its objects are shown in one system of units, and
 * which system that is. Both are integers in the system registry, filed under the project's
 * identifier. Two static functions read them, for this form and for the object properties form,
 * and OK writes them. Loading sets two pairs of radio buttons from the values; the pair for the
 * system can be used only while the project-wide choice is selected.
 */
#include "exchange/commands/TMeth_ProjectProperties.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "manager/nodes/TKOMDB_Project.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace TMeth_ProjectProperties_impl {
namespace {

// Reading and writing share these names. Changing one would cut projects off from the settings
// already stored, and the default 0 would apply to them.
const QString kKey = QStringLiteral("Projects");
const QString kUnitsType = QStringLiteral("ObjectUnitsType");
const QString kUnits = QStringLiteral("ObjectUnits");

} // namespace
} // namespace TMeth_ProjectProperties_impl

namespace ppimpl = TMeth_ProjectProperties_impl;

TMeth_ProjectProperties::TMeth_ProjectProperties(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Meth_ProjectProperties"));
    resize(420, 300);
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    LBProject = NamedChild<QLabel>(this, "LBProject");
    LBProjectName = NamedChild<QLabel>(this, "LBProjectName");
    LBShown = NamedChild<QLabel>(this, "LBShown");
    RBObject = NamedChild<QRadioButton>(this, "RBObject");
    RBProject = NamedChild<QRadioButton>(this, "RBProject");
    RBMetric = NamedChild<QRadioButton>(this, "RBMetric");
    RBEnglish = NamedChild<QRadioButton>(this, "RBEnglish");
    LBUnitsHint = NamedChild<QLabel>(this, "LBUnitsHint");
    LBUnitsHint->setWordWrap(true);
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonHelp = NamedButton(this, "ButtonHelp");
    // Two choices side by side on one form: each pair is a group of its own.
    auto* scope = new QButtonGroup(this);
    scope->addButton(RBObject);
    scope->addButton(RBProject);
    auto* units = new QButtonGroup(this);
    units->addButton(RBMetric);
    units->addButton(RBEnglish);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabTitle);
    auto* project = new QHBoxLayout;
    project->addWidget(LBProject);
    project->addWidget(LBProjectName, 1);
    layout->addLayout(project);
    layout->addWidget(LBShown);
    layout->addWidget(RBObject);
    layout->addWidget(RBProject);
    auto* unitButtons = new QVBoxLayout;
    // The left margin of 24 sets the unit buttons below RBProject, on which they depend.
    unitButtons->setContentsMargins(24, 0, 0, 0);
    unitButtons->addWidget(RBMetric);
    unitButtons->addWidget(RBEnglish);
    layout->addLayout(unitButtons);
    layout->addWidget(LBUnitsHint);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel, ButtonHelp}));

    // The clicked signal comes from user action, not from setChecked, so LoadObjToMethod has to
    // call SetControlStatus itself.
    connect(RBObject, &QRadioButton::clicked, this, [this] { SetControlStatus(); });
    connect(RBProject, &QRadioButton::clicked, this, [this] { SetControlStatus(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// A project without an entry reads as 0, so its objects keep their own units; each value other
// than 0 means one system for all.
bool TMeth_ProjectProperties::ProjectUnitsForAllObjects(const QString& PrjID)
{
    return ReadSystemRegistryInteger(ppimpl::kKey, PrjID, ppimpl::kUnitsType, 0) != 0;
}

// Gives metric for a project without an entry. The value may be set even while objects choose for
// themselves, so callers ask ProjectUnitsForAllObjects first to learn whether it applies.
bool TMeth_ProjectProperties::ProjectUnitsImperial(const QString& PrjID)
{
    return ReadSystemRegistryInteger(ppimpl::kKey, PrjID, ppimpl::kUnits, 0) != 0;
}

void TMeth_ProjectProperties::SetControlResources()
{
    setWindowTitle(GetResMessage(2417));
    LabTitle->setText(GetResMessage(2417));
    LBProject->setText(GetResMessage(2830));
    LBShown->setText(GetResMessage(2831));
    RBObject->setText(GetResMessage(2832));
    RBProject->setText(GetResMessage(2833));
    RBMetric->setText(GetResMessage(2822));
    RBEnglish->setText(GetResMessage(2823));
    LBUnitsHint->setText(GetResMessage(2824));
    SetButtonCaptions(ButtonOK, ButtonCancel, ButtonHelp);
}

// Fails if the node is no project; PrjNode is then null and ButtonOKClick does nothing.
bool TMeth_ProjectProperties::LoadObjToMethod()
{
    PrjNode = ObjectAs<TKOMDB_Project>(KOMClass());
    if (!PrjNode)
        return false;
    const TKClass_ProjectParams& params = PrjNode->ProjectParams();
    // Copied because ButtonOKClick files both settings under this identifier.
    PrjID = params.PrjID();
    LBProjectName->setText(params.PrjName());
    const bool forAll = ProjectUnitsForAllObjects(PrjID);
    // Each pair is exclusive, so the call passing true does the switching and unchecks its
    // partner. With a stored 0, RBObject is checked by the second call.
    RBProject->setChecked(forAll);
    RBObject->setChecked(!forAll);
    const bool imperial = ProjectUnitsImperial(PrjID);
    RBEnglish->setChecked(imperial);
    RBMetric->setChecked(!imperial);
    // Must follow the setting of RBProject, whose state it reads.
    SetControlStatus();
    return true;
}

// Disabling does not alter which unit is checked, so the selection is still there when the user
// returns to the project-wide choice.
void TMeth_ProjectProperties::SetControlStatus()
{
    RBMetric->setEnabled(RBProject->isChecked());
    RBEnglish->setEnabled(RBProject->isChecked());
}

// Writes both values without comparing them to the stored ones. Project-wide with US units gives 1
// and 1.
void TMeth_ProjectProperties::ButtonOKClick()
{
    if (!PrjNode)
        return;
    WriteSystemRegistryInteger(ppimpl::kKey, PrjID, ppimpl::kUnitsType, RBObject->isChecked() ? 0 : 1);
    // The unit is stored even if objects choose for themselves: RBObject with US units selected
    // gives 0 and 1, and the next load shows that unit again, disabled.
    WriteSystemRegistryInteger(ppimpl::kKey, PrjID, ppimpl::kUnits, RBMetric->isChecked() ? 0 : 1);
    SetModalResult(mrOk);
}

void TMeth_ProjectProperties::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
}
