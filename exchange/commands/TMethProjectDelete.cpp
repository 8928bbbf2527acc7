/*
 * Asks for confirmation and deletes a project from its database. LoadObjToMethod checks that
 * deleting is allowed and keeps the nodes and the project id. InitAfterShow then looks once for
 * ADC data and warns about it. ButtonDeleteClick deletes the stored project and informs its users,
 * while the tree node itself stays until ExecuteModalOK removes it. HasADCData links the steps: it
 * decides both the warning and whether the running methods are told.
 */
#include "exchange/commands/TMethProjectDelete.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace TMethProjectDelete_impl {
namespace {

// Used as window title, as the action's message during the ADC check and as caption of the final
// question.
constexpr quint16 kMsgDeleteProject = 2321;
constexpr qint32 kHelpTopic = 87;
constexpr qint32 kMethodImage = 4;

} // namespace
} // namespace TMethProjectDelete_impl

namespace pdimpl = TMethProjectDelete_impl;

TMethProjectDelete::TMethProjectDelete(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethProjectDelete"));
    resize(460, 320);
    Image = NamedChild<QLabel>(this, "Image");
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    LBAsk = NamedChild<QLabel>(this, "LBAsk");
    LBProject = NamedChild<QLabel>(this, "LBProject");
    LBAsk2 = NamedChild<QLabel>(this, "LBAsk2");
    LBNote = NamedChild<QLabel>(this, "LBNote");
    LBNote->setWordWrap(true);
    LBNoUndo = NamedChild<QLabel>(this, "LBNoUndo");
    LBADCWarning = NamedChild<QLabel>(this, "LBADCWarning");
    LBADCWarning->setWordWrap(true);
    // Stays hidden until InitAfterShow has found ADC data.
    LBADCWarning->setVisible(false);
    ButtonDelete = NamedButton(this, "ButtonDelete");
    ButtonCancel = NamedButton(this, "ButtonCancel", true);
    ButtonHelp = NamedButton(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(HeadRow(Image, {LabTitle}));
    for (QLabel* label : {LBAsk, LBProject, LBAsk2, LBNote, LBNoUndo, LBADCWarning})
        layout->addWidget(label);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({ButtonDelete, ButtonCancel, ButtonHelp}));

    connect(ButtonDelete, &QPushButton::clicked, this, [this] { ButtonDeleteClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethProjectDelete::SetControlResources()
{
    setWindowTitle(GetResMessage(pdimpl::kMsgDeleteProject));
    LabTitle->setText(GetResMessage(2322));
    LBAsk->setText(GetResMessage(2056));
    LBAsk2->setText(GetResMessage(2057));
    LBNote->setText(GetResMessage(2122));
    LBNoUndo->setText(GetResMessage(2102));
    ButtonDelete->setText(GetResMessage(2064));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
    SetMethodPicture(Image, pdimpl::kMethodImage);
}

// Refuses with false when the node is no project, has no database behind it, or may not be
// deleted.
bool TMethProjectDelete::LoadObjToMethod()
{
    PrjNode = ObjectAs<TKOMDB_Project>(KOMClass());
    // Each step passes a null on to the next, so the single test of database below also proves
    // that PrjNode and DBNode are set.
    DBNode = PrjNode ? ObjectAs<TKOMDB_Database>(PrjNode->GetDataBaseKnoten()) : nullptr;
    TPJO_Database* database = DBNode ? DBNode->GetPPJO_Database() : nullptr;
    if (!database)
        return false;
    // What the node offers, checked again for a start by command.
    const TKClass_DatabaseProject* project = PrjNode->GetProjekt();
    // The project object's own state decides when there is one; otherwise the parameters held by
    // the node do.
    const bool readOnly = project ? project->IsReadOnly() : PrjNode->ProjectParams().IsReadOnly();
    if (!database->AllowPrjDelete() || readOnly)
        return false;
    // Kept in the form because the steps after the deletion still need the id.
    PrjID = PrjNode->ProjectParams().PrjID();
    LBProject->setText(PrjNode->ProjectParams().PrjName());
    // Arms the ADC check in InitAfterShow for this project. Until that has run, HasADCData is
    // false.
    FirstActivate = true;
    HasADCData = false;
    return true;
}

void TMethProjectDelete::InitAfterShow()
{
    if (!FirstActivate || !DBNode)
        return;
    // Cleared before the query, so that a further call does not repeat it, even if the query
    // throws.
    FirstActivate = false;
    TPJO_Database* database = DBNode->GetPPJO_Database();
    // Without ADC tables there is nothing to query, and HasADCData keeps the false from
    // LoadObjToMethod.
    if (!database || !database->HasADCTabs)
        return;
    {
        // The block limits the action to the query; it has ended before the warning is shown.
        TKActionScope action(pdimpl::kMsgDeleteProject, 1);
        KolvexInteraction().SetActionResInc(2124);
        HasADCData = database->INFO_ProjektHasADC(PrjID);
    }
    if (HasADCData) {
        LBADCWarning->setText(GetResMessageFmt(2950, {GetResMessage(2843)}));
        LBADCWarning->setVisible(true);
    }
}

void TMethProjectDelete::ButtonDeleteClick()
{
    if (!PrjNode || !DBNode)
        return;
    TPJO_Database* database = DBNode->GetPPJO_Database();
    if (!database)
        return;
    // 1. Asked once more.
    const QString question = GetResMessage(2323) + QStringLiteral("\n\n") + PrjNode->ProjectParams().PrjName() +
                             QStringLiteral("\n\n") + GetResMessage(2122) + u'\n' + GetResMessage(2102);
    // Any answer but Yes returns without a modal result, so the dialog stays open and nothing has
    // been touched.
    if (MsgBoxAsk(question, GetResMessage(pdimpl::kMsgDeleteProject), {mbYes, mbNo}, mbNo, mtWarning) != mrYes)
        return;
    // 2. The project closed, then its rows deleted; a failure raises 2032 and leaves the
    // documents and the group memberships.
    PrjNode->Close();
    database->PROJECT_Delete(PrjNode->ProjectParams());
    // 3. Only now: the document windows let go of the project's documents, its objects leave
    // the object groups and the database node forgets them.
    if (HasADCData) {
        // Without running methods there is no one to tell, and the step is skipped.
        if (TKolvexMethods* methods = KOMRunningMethods())
            methods->ADCProjectDelete(DBNode, PrjID);
    }
    database->PRJDEF_DeleteObjectsInGroups(PrjID, -1);
    DBNode->ObjectWasDeleted(PrjID, -1);
    // PrjNode is still in the tree here. It is removed only in ExecuteModalOK, which relies on
    // both node pointers being unchanged.
    SetModalResult(mrOk);
}

// Takes the node of the deleted project out of the tree. PrjNode must not be used after this call.
void TMethProjectDelete::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (DBNode && PrjNode)
        DBNode->DeleteProjektNode(PrjNode);
}

void TMethProjectDelete::CallHelp()
{
    ShowHelpTopic(pdimpl::kHelpTopic);
}

// Shows the dialog's title text in place of a project name, so no node has to be loaded; the
// argument is not used.
void TMethProjectDelete::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    LBProject->setText(GetResMessage(2321));
}
