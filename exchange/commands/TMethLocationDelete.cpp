/*
 * Deletes one object after a Yes/No question, and supplies the deletability check and the state
 * line that the neighbouring commands reuse. On the command path, LoadObjToMethod turns the chosen
 * node into a project and a number, AssignLocation checks and displays them, and ExecuteModalOK
 * deletes through the query node above. DeleteLocationWithConfirm drives the same form without a
 * node and deletes through the project itself. Since events can remove nodes while the command
 * runs, the node is kept as a trail and looked up again before use.
 */
#include "exchange/commands/TMethLocationDelete.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TMethLocationDelete_impl {
namespace {

// Message numbers resolved by GetResMessage. The caption number also titles the refusal box and
// the progress action, so changing it affects all three.
constexpr quint16 kDeleteMsgCaption = 2331;
constexpr quint16 kDeleteMsgQuestion = 2333;
constexpr quint16 kDeleteMsgUndo = 2334;
constexpr quint16 kDeleteMsgSubObjects = 2982;
constexpr quint16 kDeleteMsgYes = 1729;
constexpr quint16 kDeleteMsgNo = 1730;
constexpr quint16 kDeleteMsgProtected = 2618;
constexpr quint16 kDeleteMsgRemove = 2028;
constexpr qint32 kDeleteHelpTopic = 184;
constexpr qint32 kDeleteMethodImage = 9;

} // namespace
} // namespace TMethLocationDelete_impl

bool LocationCanBeDeleted(TKClass_DatabaseProject& Project, qint16 LocID)
{
    // This read has to come first: LOCRegInfo() returns a reference to the project's register
    // info, which must be that of LocID when it is tested below.
    Project.LOCREG_ReadInfo(LocID, lrlLOC, tuc_original);
    const TPJO_LOCRegInfo& info = Project.LOCRegInfo();
    const auto* types = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&Project.DatabaseOTD());
    // If the definitions are not of the expected class, types is null and the lock in the register
    // entry decides alone. Otherwise both conditions must allow the deletion.
    return info.CanDeleteLoc() && !(types && types->ObjectTypeHasNoDeleteRecordFlags(info.LocType));
}

TMethLocationDelete::TMethLocationDelete(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"MethLocationDelete"_s);
    MethodIcon = NewMethodIcon(*this);
    LBQuestion = new QLabel(this);
    LBName = NewBoldLabel(*this, "LBName");
    LBSubObjects = new QLabel(this);
    LBMeasurements = new QLabel(this);
    LBMeasurements->setObjectName(u"LBMeasurements"_s);
    LBDocuments = new QLabel(this);
    LBDocuments->setObjectName(u"LBDocuments"_s);
    LBUndo = new QLabel(this);
    ButtonYes = NewFormButton(*this, "ButtonYes");
    ButtonNo = NewFormButton(*this, "ButtonNo", true);
    LayOutCommandForm(*this, MethodIcon, {LBQuestion, LBName, LBSubObjects, LBMeasurements, LBDocuments, LBUndo}, {},
                      {ButtonYes, ButtonNo});
    setMinimumWidth(420);

    connect(ButtonYes, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonNo, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TMethLocationDelete::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TMethLocationDelete_impl::kDeleteMethodImage);
}

// Sets the fixed texts only. The object's name and the two state lines depend on the object and
// are filled by AssignLocation.
void TMethLocationDelete::SetControlResources()
{
    using namespace TMethLocationDelete_impl;
    setWindowTitle(GetResMessage(kDeleteMsgCaption));
    LBQuestion->setText(GetResMessage(kDeleteMsgQuestion));
    LBSubObjects->setText(GetResMessageColon(kDeleteMsgSubObjects));
    LBUndo->setText(GetResMessage(kDeleteMsgUndo));
    ButtonYes->setText(GetResMessage(kDeleteMsgYes));
    ButtonNo->setText(GetResMessage(kDeleteMsgNo));
}

void TMethLocationDelete::CallHelp()
{
    ShowHelpTopic(TMethLocationDelete_impl::kDeleteHelpTopic);
}

void ShowObjectDataLine(QLabel& Label, quint16 Kind, quint16 State, bool Present)
{
    using namespace Qt::StringLiterals;
    // The text has the form "kind (state)". Present controls both the bold font and the enabled
    // look, so a call for another object fully resets the label.
    Label.setText(GetResMessage(Kind) + u" ("_s + GetResMessage(State) + u')');
    QFont font = Label.font();
    font.setBold(Present);
    Label.setFont(font);
    Label.setEnabled(Present);
}

bool TMethLocationDelete::AssignLocation(TKClass_DatabaseProject& AProject, const QString& Name, const QString& APrjID,
                                         qint16 ALocID)
{
    using namespace TMethLocationDelete_impl;
    // The members and the name are set before the check, so after a refusal they describe the
    // refused object. Callers must go by the result.
    Project = &AProject;
    PrjID = APrjID;
    LocID = ALocID;
    LBName->setText(Name);
    if (!LocationCanBeDeleted(AProject, ALocID)) {
        MsgBoxResOK(kDeleteMsgProtected, kDeleteMsgCaption, mtInformation);
        return false;
    }
    TPJO_Database* database = AProject.Database();
    // Without a database both flags stay false and both lines show the "none" state. Measurements
    // are looked up only for a project that has DatTypes.
    const bool measurements = database && AProject.HasDatTypes() && database->INFO_LocationHasINV(APrjID, ALocID);
    const bool documents = database && database->INFO_LocationHasADC(APrjID, ALocID);
    ShowObjectDataLine(*LBMeasurements, kObjectMsgMeasurements, measurements ? kObjectMsgHasMeasurements
                                                                         : kObjectMsgNoMeasurements, measurements);
    ShowObjectDataLine(*LBDocuments, kObjectMsgDocuments, documents ? kObjectMsgHasDocuments : kObjectMsgNoDocuments,
                       documents);
    return true;
}

bool TMethLocationDelete::LoadObjToMethod()
{
    // Cleared first, so that a failed assignment does not leave the trail of an earlier object for
    // ExecuteModalOK to delete.
    FObjectTrail.reset();
    auto* node = ObjectAs<TKOMDB_Object>(KOMClass());
    auto* project = node ? ObjectAs<TKClass_DatabaseProject>(node->ProjektNeeded()) : nullptr;
    if (!project)
        return false;
    FObjectTrail.emplace(*node);
    return AssignLocation(*project, node->UserClassName(), node->PRJ_ID(), qint16(node->LOC_ID()));
}

void TMethLocationDelete::ExecuteModalOK(bool& TreeFocus)
{
    using namespace TMethLocationDelete_impl;
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    SendMainWindowCommand(kmc_NodeRemoved, 0);
    // The node is searched for again because it may have gone while the form was open. If it or
    // its query node is missing, nothing is deleted.
    auto* node = FObjectTrail ? FObjectTrail->Find<TKOMDB_Object>() : nullptr;
    auto* query = node ? ObjectAs<TKOMDB_ObjectQuery>(node->GetKnotenOfKind(komnk_ObjectQuery)) : nullptr;
    if (!query)
        return;
    // The query node is selected first; the events that follow may remove nodes.
    const TKOMNodeTrail queryTrail(*query);
    query->TreeViewUI_SelectNode();
    KOMLetPendingEventsRun();
    // Both pointers date from before the events ran, so they are replaced by fresh lookups. The
    // deletion needs the query and the object together.
    query = queryTrail.Find<TKOMDB_ObjectQuery>();
    node = FObjectTrail->Find<TKOMDB_Object>();
    if (!query || !node)
        return;
    TKActionScope action(kDeleteMsgCaption, 1);
    KolvexInteraction().SetActionResInc(kDeleteMsgRemove);
    // The query node performs the deletion here, unlike DeleteLocationWithConfirm, which has no
    // node and calls the project directly.
    query->DeleteLocation(node);
}

bool DeleteLocationWithConfirm(TPJO_Database& Database, const QString& LocName, const QString& PrjID, qint16 LocID)
{
    TKClass_Databases* databases = GetDatabases();
    auto* project = databases ? ObjectAs<TKClass_DatabaseProject>(databases->VirtualProjectNeeded(Database, PrjID))
                              : nullptr;
    if (!project)
        return false;
    TMethLocationDelete* form = TKolvexSubForm::Create<TMethLocationDelete>(QApplication::activeWindow());
    // Frees the form on each way out from here on: refusal, the answer No, success or an
    // exception.
    struct TFree {
        TMethLocationDelete* Form;
        ~TFree() { Form->Free(); }
    } free{form};
    if (!form->AssignLocation(*project, LocName, PrjID, LocID))
        return false;
    // The size is adjusted only now that the labels hold their texts, and before centring, which
    // depends on the final size.
    form->adjustSize();
    form->MoveToParentCenter();
    if (form->ShowModal() != mrOk)
        return false;
    project->OBJECT_DeleteObject(LocID, doopt_CheckRemoveObjectFromGroups);
    return true;
}
