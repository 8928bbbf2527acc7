/*
 * Copies one query into the projects picked in a list, with a definition and an adapted query copy
 * for each project that can be reached. LoadObjToMethod resolves the node to its query, project
 * and database and fills the list. ExecuteModalOK reads the chosen lines back, and the project id
 * travels only inside the line text. Both share the fields set while loading, so a successful load
 * has to come first. A project that fails is skipped and the others are still served.
 */
#include "queries/frames/TMethDuplicateObjectQuery.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/frames/QueryCommandWidgets.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace qcw = QueryCommandWidgets;

TMethDuplicateObjectQuery::TMethDuplicateObjectQuery(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethDuplicateObjectQuery"));
    resize(460, 420);
    Image = qcw::Named<QLabel>(this, "Image");
    TracingCaption = qcw::Named<QLabel>(this, "TracingCaption");
    LBHelp1 = qcw::Named<QLabel>(this, "LBHelp1");
    LBHelp1->setWordWrap(true);
    LBP = qcw::Named<QLabel>(this, "LBP");
    LBPrj = qcw::Named<QListWidget>(this, "LBPrj");
    // In this mode a click toggles one line and leaves the others alone, so the preselected
    // current project stays chosen until it is clicked off.
    LBPrj->setSelectionMode(QAbstractItemView::MultiSelection);
    ButtonAlle = qcw::Button(this, "ButtonAlle");
    ButtonOK = qcw::Button(this, "ButtonOK", true);
    ButtonCancel = qcw::Button(this, "ButtonCancel");
    ButtonHelp = qcw::Button(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(Image);
    auto* texts = new QVBoxLayout;
    texts->addWidget(TracingCaption);
    texts->addWidget(LBHelp1);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    layout->addWidget(LBP);
    layout->addWidget(LBPrj, 1);
    auto* all = new QHBoxLayout;
    all->addWidget(ButtonAlle);
    all->addStretch(1);
    layout->addLayout(all);
    layout->addLayout(qcw::ButtonRow({ButtonOK, ButtonCancel, ButtonHelp}));

    connect(ButtonAlle, &QPushButton::clicked, this, [this] { LBPrj->selectAll(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        // Only with a project to copy into.
        if (!LBPrj->selectedItems().isEmpty())
            SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethDuplicateObjectQuery::SetControlResources()
{
    setWindowTitle(GetResMessage(2537));
    TracingCaption->setText(GetResMessage(2994));
    LBHelp1->setText(GetResMessage(2590));
    LBP->setText(GetResMessageColon(2591));
    ButtonAlle->setText(GetResMessage(1733));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
    qcw::SetMethodPicture(Image, 44);
}

// Replaces the list with four numbered sample lines; LoadObjToMethod clears them again before it
// adds real projects.
void TMethDuplicateObjectQuery::SetHelpCtrlClassMode(quint8)
{
    LBPrj->clear();
    for (int i = 1; i <= 4; ++i)
        LBPrj->addItem(GetResMessage(2084) + u' ' + QString::number(i));
}

void TMethDuplicateObjectQuery::CallHelp()
{
    ShowHelpTopic(2984);
}

// Searches from the end, so brackets in the project name do no harm: in "Plan [alt]", a tab and
// "[P7]", the last "]" is at 14 and the "[" before it at 11, which gives "P7". A line without such
// a pair gives an empty string, which ExecuteModalOK skips.
QString TMethDuplicateObjectQuery::ProjectIDOfLine(const QString& Line)
{
    const qsizetype close = Line.lastIndexOf(u']');
    // The test on close matters because a start index of -1 would make lastIndexOf search from the
    // end of the line, and "a[b" would then seem to have an id.
    const qsizetype open = close > 0 ? Line.lastIndexOf(u'[', close) : -1;
    return open >= 0 ? Line.mid(open + 1, close - open - 1) : QString();
}

bool TMethDuplicateObjectQuery::LoadObjToMethod()
{
    FNode = ObjectAs<TKOM_Elementar>(KOMClass());
    ALocQuery = ObjectAs<TKOMDB_ObjectQuery>(FNode);
    AMesQuery = ObjectAs<TKOMDB_MesQuery>(FNode);
    // One of the two casts must succeed. Whether AMesQuery is set later decides which branch of
    // the tree receives the new nodes.
    if (!ALocQuery && !AMesQuery)
        return false;
    TheQuery = dynamic_cast<TKClass_KQQuery*>(FNode->ObjectQueryNeeded());
    if (!TheQuery || !FNode->IsInProjektOfOneTableSetDB())
        return false;
    TheProjekt = FNode->GetProjekt();
    TheDBNode = ObjectAs<TKOMDB_Database>(FNode->GetDataBaseKnoten());
    TheDatabase = FNode->GetDatabase();
    if (!TheProjekt || !TheDBNode || !TheDatabase)
        return false;
    const QString current = TheProjekt->ProjectParams()->PrjID();
    // The list lives only until this method returns, so the lines take name and id as text and
    // keep no pointer to the parameters.
    TKOwned<TKClass_ProjectList> projects = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    TheDatabase->PRJMAN_ReadProjectList(*projects, false, false);
    LBPrj->clear();
    for (qsizetype i = 0; i < projects->Count(); ++i) {
        const TKClass_ProjectParams* params = projects->ProjectParams(i);
        if (!params)
            continue;
        // The id must stay the last bracketed part of the line, as ProjectIDOfLine depends on it.
        // Passing LBPrj inserts the item at once, and setSelected has an effect only on an item
        // that is already in a list.
        auto* item = new QListWidgetItem(params->PrjName() + u'\t' + u'[' + params->PrjID() + u']', LBPrj);
        item->setSelected(params->PrjID() == current);
    }
    return true;
}

void TMethDuplicateObjectQuery::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!TheQuery || !TheDBNode || !TheDatabase || !TheProjekt)
        return;
    const QList<QListWidgetItem*> selected = LBPrj->selectedItems();
    if (selected.isEmpty())
        return;
    const QString sourcePrjID = TheProjekt->ProjectParams()->PrjID();
    const bool mesQuery = AMesQuery != nullptr;
    // True only when the source project is the sole target: with source P7, choosing P7 gives
    // true, while P8 alone or P7 with P8 gives false. The tree selection then moves to the new
    // node instead of staying on the source.
    const bool selectNew =
        selected.size() == 1 && ProjectIDOfLine(selected.first()->text()) == sourcePrjID;
    TKActionScope action(2537, qint32(selected.size()) + 1);
    for (QListWidgetItem* item : selected) {
        const QString prjID = ProjectIDOfLine(item->text());
        if (prjID.isEmpty())
            continue;
        TKOMDB_Project* prjNode = nullptr;
        // An exception here costs only this project: the node stays null, target becomes null and
        // the loop goes on with the next line.
        try {
            prjNode = TheDBNode->ProjektNeeded(prjID);
        } catch (const std::exception&) {
            prjNode = nullptr;
        }
        TKClass_DatabaseProject* target = prjNode ? prjNode->GetProjekt() : nullptr;
        // Called before the check on target, so the progress also advances for a project that
        // could not be opened, with an empty text.
        KolvexInteraction().SetActionTxtInc(target ? target->ProjectParams()->PrjName() : QString());
        if (!target)
            continue;
        // The new definition belongs to the target project and starts with the source's types and
        // name; its query data is attached below.
        TPJO_PrjDefObj* definition =
            target->QUERREL_AddProjectQuery(TheQuery->GetQueryExecuteType(), TheQuery->GetQueryResultType(),
                                            TheQuery->QueryName());
        if (!definition)
            continue;
        // Each target gets its own copy, because the project id inside it is changed and TheQuery
        // must keep pointing to the source project.
        TKOwned<TK_Kolvex> copy = TheQuery->CreateCopy();
        if (auto* query = dynamic_cast<TKClass_KQQuery*>(copy.get())) {
            query->SetQueryName(TheQuery->QueryName());
            query->SetQueryType(kqkqt_User);
            // Moves references from the source project to the target, for example from P7 to P8.
            // When copying within one project both ids are equal.
            query->ChangeQueryPrjID(sourcePrjID, prjID);
        }
        definition->Obj_Name = TheQuery->QueryName();
        // Ownership passes to the definition and copy is empty afterwards, so all changes to the
        // query have to be made above.
        definition->Obj_TKData = std::move(copy);
        // Comes after name and data are set, so that the database receives the complete
        // definition.
        TheDatabase->PRJDEF_HandleData(2, prjID, definition, &target->PrjDEF());
        // A node only where the children are loaded already.
        TKOM_Elementar* parent = prjNode->FindChildOfKind(mesQuery ? komnk_MesPoints : komnk_Objects);
        // Only the tree node is left out here; the definition has already been handed to the
        // database.
        if (!parent || parent->Count() == 0)
            continue;
        if (mesQuery) {
            TKOM_Elementar* node = parent->AddMesQueryKnoten(definition, -1);
            if (node && selectNew)
                node->TreeViewUI_SelectNode();
        } else {
            parent->AddNewQueryNode(definition, kqqrt_loc);
        }
    }
    // A new location-query node comes selected; it stays so only for the one current project.
    if (!selectNew && !mesQuery && FNode)
        FNode->TreeViewUI_SelectNode();
}
