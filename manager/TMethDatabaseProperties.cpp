/*
 * Edits the per-user view settings of one database in a modal dialog. LoadObjToMethod takes the
 * database from the node, fills the controls and keeps the values it read in the Old fields.
 * ButtonOKClick compares the controls with those fields and stores the differences; a stored
 * change sets MustRefresh, which ExecuteModalOK reads to refresh the node. The two combo boxes
 * work with list positions while the Old fields and the registry hold column numbers, so both
 * directions go through the static conversion methods.
 */
#include "manager/TMethDatabaseProperties.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace TMethDatabaseProperties_impl {
namespace {

const QString kSection = QStringLiteral("Database");

QCheckBox* checkBox(QWidget* parent, const char* name)
{
    auto* result = new QCheckBox(parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

QComboBox* comboBox(QWidget* parent, const char* name)
{
    auto* result = new QComboBox(parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* result = new QLabel(parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

// Booleans are integers 1 and 0; anything else, or a failed read, gives the default.
bool readBool(const QString& Database, const QString& Name)
{
    try {
        return ReadSystemRegistryBool(kSection, Database, Name, true);
    } catch (const std::exception&) {
        return true;
    }
}

// Refills a column list in the current language without losing the selection. The index is read
// first because clear() resets it; a box that had no selection (-1) gets position 1, the Name
// column.
void fillColumns(QComboBox* Box)
{
    const int current = Box->currentIndex();
    Box->clear();
    // The order of these items is what the two position conversions rely on: moving or adding an
    // entry means changing both switch statements as well.
    for (const quint16 id : {quint16(2050), quint16(2051), quint16(2052), quint16(2053), quint16(2810)})
        Box->addItem(GetResMessage(id));
    Box->setCurrentIndex(current < 0 ? 1 : current);
}

} // namespace
} // namespace TMethDatabaseProperties_impl

namespace dpimpl = TMethDatabaseProperties_impl;

// Stored 6 and every number without a case of its own land on position 3, so the result is a valid
// list index for any input. Example: stored 5 gives position 4, and ListPositionToStoredValue
// turns 4 back into 5.
qint32 TMethDatabaseProperties::StoredValueToListPosition(qint32 Value)
{
    switch (Value) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 5:
        return 4;
    default:
        return 3;
    }
}

// Inverse of StoredValueToListPosition for positions 0 to 4. The default covers position 1 and
// also -1, the index of a combo box without a selection, so column 1 is stored in that case.
qint32 TMethDatabaseProperties::ListPositionToStoredValue(qint32 Position)
{
    switch (Position) {
    case 0:
        return 0;
    case 2:
        return 2;
    case 3:
        return 6;
    case 4:
        return 5;
    default:
        return 1;
    }
}

TMethDatabaseProperties::TMethDatabaseProperties(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethDatabaseProperties"));
    resize(480, 470);
    LabTitle = dpimpl::label(this, "LabTitle");
    LBHelp = dpimpl::label(this, "LBHelp");
    LBHelp->setWordWrap(true);
    LB_Sort = dpimpl::label(this, "LB_Sort");
    CBSort = dpimpl::comboBox(this, "CBSort");
    LB_Vis = dpimpl::label(this, "LB_Vis");
    CBVis = dpimpl::comboBox(this, "CBVis");
    LB_Where = dpimpl::label(this, "LB_Where");
    EDWhere = new QLineEdit(this);
    EDWhere->setObjectName(QStringLiteral("EDWhere"));
    // QLineEdit applies this limit to text set from code as well as to typed text.
    EDWhere->setMaxLength(255);
    LBVisS = dpimpl::label(this, "LBVisS");
    LBVisS->setWordWrap(true);
    EDVis = new QLineEdit(this);
    EDVis->setObjectName(QStringLiteral("EDVis"));
    LBQueries = dpimpl::label(this, "LBQueries");
    CB_ShowProjects = dpimpl::checkBox(this, "CB_ShowProjects");
    CB_LocTypes = dpimpl::checkBox(this, "CB_LocTypes");
    CB_InvTypes = dpimpl::checkBox(this, "CB_InvTypes");
    CB_DBAdmin = dpimpl::checkBox(this, "CB_DBAdmin");
    CB_ADCTree = dpimpl::checkBox(this, "CB_ADCTree");
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->addWidget(LabTitle);
    texts->addWidget(LBHelp);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    layout->addWidget(CB_ShowProjects);
    auto* lists = new QGridLayout;
    lists->addWidget(LB_Sort, 0, 0);
    lists->addWidget(CBSort, 0, 1);
    lists->addWidget(LB_Vis, 1, 0);
    lists->addWidget(CBVis, 1, 1);
    layout->addLayout(lists);
    layout->addWidget(LBVisS);
    layout->addWidget(EDVis);
    layout->addWidget(LB_Where);
    layout->addWidget(EDWhere);
    layout->addWidget(LBQueries);
    layout->addWidget(CB_LocTypes);
    layout->addWidget(CB_InvTypes);
    layout->addWidget(CB_DBAdmin);
    layout->addWidget(CB_ADCTree);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    // QCheckBox emits clicked for user actions but not for setChecked, so filling the box in
    // LoadObjToMethod does not bring up the message.
    connect(CB_DBAdmin, &QCheckBox::clicked, this, [this] { CB_DBAdminClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethDatabaseProperties::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    InHandleON = false;
    MustRefresh = false;
}

void TMethDatabaseProperties::SetControlResources()
{
    setWindowTitle(GetResMessage(2418));
    LabTitle->setText(GetResMessage(2417));
    LBHelp->setText(GetResMessage(2419));
    LB_Sort->setText(GetResMessageColon(2042));
    LB_Vis->setText(GetResMessage(2127));
    LB_Where->setText(GetResMessage(2807));
    LBVisS->setText(GetResMessage(2809));
    LBQueries->setText(GetResMessageColon(2991));
    CB_LocTypes->setText(GetResMessage(1982));
    CB_InvTypes->setText(GetResMessage(2992));
    CB_DBAdmin->setText(GetResMessage(2993));
    CB_ADCTree->setText(GetResMessage(3054));
    CB_ShowProjects->setText(GetResMessage(2128));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
    // The lists have to be filled before LoadObjToMethod selects in them: an empty combo box
    // cannot take an index, and the later fill would then select position 1 instead of the stored
    // column.
    dpimpl::fillColumns(CBSort);
    dpimpl::fillColumns(CBVis);
}

// Fails when the object is not a database node or the node has no database; DbObj is then null,
// and ButtonOKClick does nothing. The Old fields take the values as read, before any conversion or
// masking for display, because they are the baseline for detecting changes.
bool TMethDatabaseProperties::LoadObjToMethod()
{
    DbNode = ObjectAs<TKOMDB_Database>(KOMClass());
    DbObj = DbNode ? DbNode->GetPPJO_Database() : nullptr;
    if (!DbObj)
        return false;
    const QString name = DbObj->DatabaseName();
    OldOrder = DbObj->RegGetPrjOrder();
    OldVis = DbObj->RegGetPrjVis();
    CBSort->setCurrentIndex(StoredValueToListPosition(OldOrder));
    CBVis->setCurrentIndex(StoredValueToListPosition(OldVis));
    OldWhere = DbObj->RegGetPrjWhere();
    OldVisDef = DbObj->RegGetPrjVisDef();
    EDWhere->setText(OldWhere);
    EDVis->setText(OldVisDef);
    InHandleON = true;
    OldShowPrj = dpimpl::readBool(name, QStringLiteral("ShowProjectList"));
    CB_ShowProjects->setChecked(OldShowPrj);
    OldQ_LocTypes = dpimpl::readBool(name, QStringLiteral("QShowLocationTypes"));
    // The box shows the user's setting masked by the database's own. Example: the user's value is
    // true and the database hides location types, so the box is unchecked and disabled while
    // OldQ_LocTypes stays true. ButtonOKClick skips the disabled box; otherwise it would store
    // false over the user's true.
    CB_LocTypes->setChecked(OldQ_LocTypes && !DbObj->HideLocationTypes());
    CB_LocTypes->setEnabled(!DbObj->HideLocationTypes());
    OldQ_InvTypes = dpimpl::readBool(name, QStringLiteral("QShowMesPointTypes"));
    CB_InvTypes->setChecked(OldQ_InvTypes && !DbObj->HideMesPointTypes());
    CB_InvTypes->setEnabled(!DbObj->HideMesPointTypes());
    OldQ_DBAdmin = dpimpl::readBool(name, QStringLiteral("QShowDBConfig"));
    CB_DBAdmin->setChecked(OldQ_DBAdmin);
    // This value comes from the database object rather than from readBool, though ButtonOKClick
    // stores it next to the others.
    OldQ_AdcTree = DbObj->DetailsInObjectManager();
    CB_ADCTree->setChecked(OldQ_AdcTree);
    InHandleON = false;
    setWindowTitle(GetResMessage(2418) + u' ' + name);
    return true;
}

// Tells the user something about the setting just clicked and changes nothing itself; InHandleON
// keeps it quiet while LoadObjToMethod fills the controls.
void TMethDatabaseProperties::CB_DBAdminClick()
{
    if (!InHandleON)
        MsgBoxOK(GetResMessage(2515), GetResMessage(2418), mtInformation);
}

// Writes setting by setting, without a rollback: if one write throws, the earlier ones stay stored
// and the dialog is not closed by SetModalResult.
void TMethDatabaseProperties::ButtonOKClick()
{
    if (!DbObj)
        return;
    const QString name = DbObj->DatabaseName();
    const auto writeInteger = [&](const char* Value, qint32 Old, qint32 New) {
        if (New == Old)
            return;
        WriteSystemRegistryInteger(dpimpl::kSection, name, QString::fromLatin1(Value), New);
        MustRefresh = true;
    };
    const auto writeText = [&](const char* Value, const QString& Old, const QString& New) {
        if (New == Old)
            return;
        WriteSystemRegistryString(dpimpl::kSection, name, QString::fromLatin1(Value), New);
        MustRefresh = true;
    };
    const auto writeBool = [&](const char* Value, bool Old, const QCheckBox* Box) {
        // A disabled box shows the database's setting, not the user's.
        if (!Box->isEnabled() || Box->isChecked() == Old)
            return;
        WriteSystemRegistryBool(dpimpl::kSection, name, QString::fromLatin1(Value), Box->isChecked());
        MustRefresh = true;
    };
    // Positions are converted back before the comparison, since OldOrder holds a column number.
    // Example: with Date selected the position is 3, which becomes 6; if OldOrder is 6 too,
    // nothing is written.
    writeInteger("ProjectListOrder", OldOrder, ListPositionToStoredValue(CBSort->currentIndex()));
    writeInteger("ProjectListVisual", OldVis, ListPositionToStoredValue(CBVis->currentIndex()));
    writeText("ProjectListWhere", OldWhere, EDWhere->text());
    writeText("VisualDefinition", OldVisDef, EDVis->text());
    writeBool("ShowProjectList", OldShowPrj, CB_ShowProjects);
    writeBool("QShowLocationTypes", OldQ_LocTypes, CB_LocTypes);
    writeBool("QShowMesPointTypes", OldQ_InvTypes, CB_InvTypes);
    writeBool("QShowDBConfig", OldQ_DBAdmin, CB_DBAdmin);
    writeBool("DetailsInObjectManager", OldQ_AdcTree, CB_ADCTree);
    // A database that is not open gets no refresh. The settings are stored all the same, so this
    // must follow the writes, which set the flag.
    if (!DbObj->IsOpen())
        MustRefresh = false;
    SetModalResult(mrOk);
}

// Relies on ButtonOKClick having settled MustRefresh. The focus goes to the tree whether or not
// anything changed.
void TMethDatabaseProperties::ExecuteModalOK(bool& TreeFocus)
{
    if (MustRefresh && DbNode)
        DbNode->Refresh(false, false);
    TreeFocus = true;
}

void TMethDatabaseProperties::CallHelp()
{
    ShowHelpTopic(1085);
}

// Puts both lists on position 1, whatever mode is passed.
void TMethDatabaseProperties::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    CBSort->setCurrentIndex(1);
    CBVis->setCurrentIndex(1);
}
