/*
 * Runs a confirmation dialog whose deletion happens in two stages. LoadObjToMethod finds the node
 * and its definition, ButtonYesClick deletes the definition and detaches it from the node, and
 * ExecuteModalOK then takes the node out of the tree. FNode and FDeleted carry the state between
 * these stages, so a cancelled dialog leaves both database and tree as they were.
 */
#include "queries/frames/TMethDeleteObjectQuery.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "queries/frames/QueryCommandWidgets.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace qcw = QueryCommandWidgets;

TMethDeleteObjectQuery::TMethDeleteObjectQuery(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethDeleteObjectQuery"));
    resize(440, 260);
    Image = qcw::Named<QLabel>(this, "Image");
    LBHelp = qcw::Named<QLabel>(this, "LBHelp");
    QueryName = qcw::Named<QLabel>(this, "QueryName");
    LB2 = qcw::Named<QLabel>(this, "LB2");
    LB3 = qcw::Named<QLabel>(this, "LB3");
    LB3->setWordWrap(true);
    ButtonYes = qcw::Button(this, "ButtonYes");
    ButtonNo = qcw::Button(this, "ButtonNo", true);
    ButtonHelp = qcw::Button(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(Image);
    auto* texts = new QVBoxLayout;
    for (QLabel* label : {LBHelp, QueryName, LB2, LB3})
        texts->addWidget(label);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    layout->addStretch(1);
    layout->addLayout(qcw::ButtonRow({ButtonYes, ButtonNo, ButtonHelp}));

    connect(ButtonYes, &QPushButton::clicked, this, [this] { ButtonYesClick(); });
    connect(ButtonNo, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Caption, question and picture come from virtual methods, so a derived form shows its own. The
// constructor could not do this, because overrides of a derived class are not reached while the
// base is being constructed.
void TMethDeleteObjectQuery::SetControlResources()
{
    setWindowTitle(GetResMessage(CaptionMessage()));
    LBHelp->setText(GetResMessage(QuestionMessage()));
    LB2->setText(GetResMessage(2334));
    LB3->setText(GetResMessage(2673));
    ButtonYes->setText(GetResMessage(1729));
    ButtonNo->setText(GetResMessage(1730));
    ButtonHelp->setText(GetResMessage(2684));
    qcw::SetMethodPicture(Image, MethodImage());
}

void TMethDeleteObjectQuery::SetHelpCtrlClassMode(quint8)
{
    // Fills the same label that LoadObjToMethod sets to the node's name, so the later of the two
    // calls decides what is shown.
    QueryName->setText(GetResMessage(SampleMessage()));
}

void TMethDeleteObjectQuery::CallHelp()
{
    ShowHelpTopic(HelpTopic());
}

bool TMethDeleteObjectQuery::LoadObjToMethod()
{
    // Reset on loading, so that an earlier deletion cannot make ExecuteModalOK remove the newly
    // loaded node.
    FDeleted = false;
    FNode = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!FNode || !(FNode->IsKOMNodeKind(komnk_ObjectQuery) || FNode->IsKOMNodeKind(komnk_MesQuery)))
        return false;
    if (!FNode->GetObjectPrjDefInfo(TheDatabase, PrjDef, PrjDefs, PrjDefsPool) || !TheDatabase || !PrjDef)
        return false;
    QueryName->setText(FNode->UserClassName());
    return true;
}

void TMethDeleteObjectQuery::ButtonYesClick()
{
    if (!FNode || !TheDatabase || !PrjDef)
        return;
    // Sent while the node and its definition are still intact; the steps below take the definition
    // away.
    SendMainWindowCommand(kmc_NodeRemoved, 0);
    // The definition row goes; the objects of the query or group stay.
    TPJO_PrjDefObj* definition = PrjDef;
    TheDatabase->PRJDEF_HandleData(3, PrjDefsPool, definition, PrjDefs);
    // With PrjDef null, a second click returns at the check above instead of deleting again.
    PrjDef = nullptr;
    // The node forgets the freed definition before it leaves the tree.
    if (auto* query = ObjectAs<TKOMDB_ObjectQuery>(FNode)) {
        query->ThePrjDefObj = nullptr;
    } else if (auto* mesQuery = ObjectAs<TKOMDB_MesQuery>(FNode)) {
        mesQuery->ThePrjDefObj = nullptr;
        // This node type also keeps an ownership flag, which must not stay set once the pointer is
        // null.
        mesQuery->OwnsPrjDefObj = false;
    }
    // Set only after the deletion, as ExecuteModalOK takes it as leave to remove the node.
    FDeleted = true;
    SetModalResult(mrOk);
}

void TMethDeleteObjectQuery::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!FDeleted || !FNode)
        return;
    TKOM_Elementar* node = FNode;
    // Cleared before the removal, so the form keeps no pointer to a node that has left the tree
    // and a repeated call does nothing.
    FNode = nullptr;
    if (TKOM_Elementar* parent = node->ParentKnoten()) {
        // The selection moves to the parent first, so it does not rest on the node being removed.
        parent->TreeViewUI_SelectNode();
        parent->TreeViewUI_RemoveChildNode(node);
    }
}
