/*
 * Asks for confirmation, deletes a customer project from its database and then takes its node out
 * of the tree. TakeCustomerNode has to succeed first, because it fills the node, database and
 * project number that the later steps use. ButtonDeleteClick gathers the deletions in one command
 * set, executes it and closes the form with mrOk. ExecuteModalOK then works on the tree alone, so
 * the database is already changed when the node disappears.
 */
#include "exchange/commands/TMethProjectDeleteMIRT.h"

#include "core/messages/KolvexMessages.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "exchange/commands/TMethProjectBuildMIRT.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

TMethProjectDeleteMIRT::TMethProjectDeleteMIRT(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    setObjectName(u"MethProjectDeleteMIRT"_s);
    resize(420, 260);
    Image = NamedChild<QLabel>(this, "Image");
    LBAsk = NamedChild<QLabel>(this, "LBAsk");
    LBProject = NamedChild<QLabel>(this, "LBProject");
    LBAsk2 = NamedChild<QLabel>(this, "LBAsk2");
    LBAsk2->setWordWrap(true);
    ButtonDelete = NamedButton(this, "ButtonDelete");
    ButtonCancel = NamedButton(this, "ButtonCancel", true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(HeadRow(Image, {LBAsk, LBProject, LBAsk2}));
    layout->addStretch(1);
    layout->addLayout(ButtonRow({ButtonDelete, ButtonCancel}));
    // An exception must not leave a Qt slot, so it goes to the error dialog. ButtonDeleteClick
    // sets mrOk as its last step, so the form stays open after a failure.
    connect(ButtonDelete, &QPushButton::clicked, this, [this] {
        try {
            ButtonDeleteClick();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TMethProjectDeleteMIRT::SetControlResources()
{
    setWindowTitle(GetResMessage(2321));
    LBAsk->setText(GetResMessage(2056));
    LBAsk2->setText(u"löschen ? "_s + GetResMessage(2102));
    ButtonDelete->setText(GetResMessage(2064));
    ButtonCancel->setText(GetResMessage(1652));
    SetMethodPicture(Image, 4);
}

bool TMethProjectDeleteMIRT::TakeCustomerNode()
{
    QueryNode = ObjectAs<TKOM_Elementar>(KOMClass());
    auto* queryNode = ObjectAs<TKOMDB_ObjectQuery>(QueryNode);
    DBNode = QueryNode ? ObjectAs<TKOMDB_Database>(QueryNode->GetDataBaseKnoten()) : nullptr;
    if (!queryNode || !queryNode->ThePrjDefObj || !DBNode || !DBNode->GetPPJO_Database())
        return false;
    // The description has to be a whole number: "0012" gives 12, while "A12" or an empty text
    // refuses the node before anything can be deleted with a wrong number.
    bool numeric = false;
    ProjectNumber = queryNode->ThePrjDefObj->Obj_Desc.toInt(&numeric);
    if (!numeric)
        return false;
    LBProject->setText(QueryNode->UserClassName());
    return true;
}

void TMethProjectDeleteMIRT::ButtonDeleteClick()
{
    TPJO_Database* database = DBNode ? DBNode->GetPPJO_Database() : nullptr;
    if (!database)
        return;
    TKDO_DF_ExecuteCommandSet set;
    // The commands are queued in the order in which they are to run: the project's dependent rows
    // before its row in PROJEKTE.
    TMethProjectBuildMIRT::AddDeleteProjectObjects(*database, set, ProjectNumber);
    TKOwned<TKClass_Table> key = TK_Kolvex::CreateRoot<TKClass_Table>();
    // A table of one field and one row that carries the key value for the delete command on
    // PROJEKTE.
    key->GetFieldDefs()->AddField(u"PNR"_s, u"N"_s, 5, 0);
    TKClass_Record* row = key->AppendRecord();
    row->SetValue(0, QString::number(ProjectNumber));
    database->IDCMD_RecordActionCommand(tecmd_delete, row, set, u"PROJEKTE"_s, u"PNR"_s, *key->GetFieldDefs(), -1,
                                        false);
    database->KDO_ExecuteCommandSet(set);
    SetModalResult(mrOk);
}

void TMethProjectDeleteMIRT::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!DBNode || !QueryNode)
        return;
    // The parent is selected first, so that the selection does not rest on the node being removed.
    DBNode->TreeViewUI_SelectNode();
    DBNode->TreeViewUI_RemoveChildNode(QueryNode);
    // The node has left the tree, so the pointer must not be used again.
    QueryNode = nullptr;
}
