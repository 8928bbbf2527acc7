/*
 * Copies an object within its own project, on request with its documents and measurements, and
 * opens the copy for editing. LoadObjToMethod finds out what the object holds and sets the check
 * boxes; after OK, ExecuteModalOK loads the object, renames it, imports it as a new one and then
 * copies the attached data from the old number to the new one. The import must come before those
 * copies because it supplies the new number. The query node is remembered as a trail, so that the
 * copy can be shown in it at the end.
 */
#include "exchange/commands/TMethLocationDuplicate.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "exchange/commands/TMethLocationDelete.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TMethLocationDuplicate_impl {
namespace {

constexpr quint16 kDuplicateMsgCaption = 2447;
constexpr quint16 kDuplicateMsgHelp = 2981;
constexpr quint16 kDuplicateMsgCopyMeasurements = 7374;
constexpr quint16 kDuplicateMsgCopyDocuments = 2968;
constexpr quint16 kDuplicateMsgOptions = 6611;
constexpr quint16 kDuplicateMsgNotAllowed = 2621;
constexpr quint16 kDuplicateMsgCopyOf = 2362;
constexpr qint32 kDuplicateHelpTopic = 185;
constexpr qint32 kDuplicateMethodImage = 31;
// The import of the copy: new automatic ids, the original data kept.
constexpr TPJO_ImportLOCOptions kDuplicateImportOptions = ilo_CalculateNewAutoIDs | ilo_KeepOriginalData;

} // namespace
} // namespace TMethLocationDuplicate_impl

TMethLocationDuplicate::TMethLocationDuplicate(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"MethLocationDuplicate"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBName = NewBoldLabel(*this, "LBName");
    // The boxes and their state labels have the group box as parent, so Qt deletes them with it
    // and disabling the group would disable them all.
    GBOptions = new QGroupBox(this);
    CBMeasurements = new QCheckBox(GBOptions);
    CBMeasurements->setObjectName(u"CBMeasurements"_s);
    LBMeasurements = new QLabel(GBOptions);
    LBMeasurements->setObjectName(u"LBMeasurements"_s);
    CBDocuments = new QCheckBox(GBOptions);
    CBDocuments->setObjectName(u"CBDocuments"_s);
    LBDocuments = new QLabel(GBOptions);
    LBDocuments->setObjectName(u"LBDocuments"_s);
    auto* options = new QGridLayout(GBOptions);
    options->addWidget(CBMeasurements, 0, 0);
    options->addWidget(LBMeasurements, 0, 1);
    options->addWidget(CBDocuments, 1, 0);
    options->addWidget(LBDocuments, 1, 1);
    // The true argument is given to OK here, while both delete forms give it to their No button.
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, MethodIcon, {LBHelp, LBName}, {GBOptions}, {ButtonOK, ButtonCancel}, ButtonHelp);
    setMinimumWidth(440);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethLocationDuplicate::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TMethLocationDuplicate_impl::kDuplicateMethodImage);
}

void TMethLocationDuplicate::SetControlResources()
{
    using namespace TMethLocationDuplicate_impl;
    setWindowTitle(GetResMessage(kDuplicateMsgCaption));
    LBHelp->setText(GetResMessage(kDuplicateMsgHelp));
    GBOptions->setTitle(GetResMessage(kDuplicateMsgOptions));
    CBMeasurements->setText(GetResMessage(kDuplicateMsgCopyMeasurements));
    CBDocuments->setText(GetResMessage(kDuplicateMsgCopyDocuments));
    SetOKCancelHelpTexts(ButtonOK, ButtonCancel, ButtonHelp);
}

void TMethLocationDuplicate::CallHelp()
{
    ShowHelpTopic(TMethLocationDuplicate_impl::kDuplicateHelpTopic);
}

bool TMethLocationDuplicate::LoadObjToMethod()
{
    FObjectTrail.reset();
    // Stays -1 until the import has supplied a number, so a command that ends early leaves -1.
    NewLocID = -1;
    auto* node = ObjectAs<TKOMDB_Object>(KOMClass());
    // Project is null after a failed assignment, which ExecuteModalOK tests first. The node is
    // dereferenced below only when a database was found, which implies a node.
    Project = node ? ObjectAs<TKClass_DatabaseProject>(node->ProjektNeeded()) : nullptr;
    TPJO_Database* database = Project ? Project->Database() : nullptr;
    if (!database)
        return false;
    FObjectTrail.emplace(*node);
    LocID = qint16(node->LOC_ID());
    LBName->setText(node->UserClassName());
    HasMeasurements = Project->HasDatTypes() && database->INFO_LocationHasINV(node->PRJ_ID(), LocID);
    HasDocuments = database->INFO_LocationHasADC(node->PRJ_ID(), LocID);
    // A box is offered only for data the object holds, and then ticked.
    CBMeasurements->setEnabled(HasMeasurements);
    // The tick has to be set along with the enabled state: a disabled Qt check box keeps its tick,
    // so one from an earlier object could otherwise remain.
    CBMeasurements->setChecked(HasMeasurements);
    CBDocuments->setEnabled(HasDocuments);
    CBDocuments->setChecked(HasDocuments);
    ShowObjectDataLine(*LBMeasurements, kObjectMsgMeasurements,
                       HasMeasurements ? kObjectMsgHasMeasurements : kObjectMsgNoMeasurements, HasMeasurements);
    ShowObjectDataLine(*LBDocuments, kObjectMsgDocuments, HasDocuments ? kObjectMsgHasDocuments : kObjectMsgNoDocuments,
                       HasDocuments);
    return true;
}

void TMethLocationDuplicate::ExecuteModalOK(bool& TreeFocus)
{
    using namespace TMethLocationDuplicate_impl;
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    if (!Project)
        return;
    // 1. The project must allow new objects.
    if (!Project->CanAddLocation()) {
        MsgBoxResOK(kDuplicateMsgNotAllowed, kDuplicateMsgCaption, mtInformation);
        // Set only on this refusal; the other early returns leave the value as the base class call
        // set it.
        TreeFocus = true;
        return;
    }
    // 2. The object's query node is selected; pending events run.
    auto* node = FObjectTrail ? FObjectTrail->Find<TKOMDB_Object>() : nullptr;
    auto* query = node ? ObjectAs<TKOMDB_ObjectQuery>(node->GetKnotenOfKind(komnk_ObjectQuery)) : nullptr;
    if (!query)
        return;
    // Taken before the selection below, because the old query pointer must not be relied on once
    // events have run.
    const TKOMNodeTrail queryTrail(*query);
    if (!node->TrySelectQueryNode())
        return;
    // 3. The copy.
    const QString prjID = Project->ProjectID();
    {
        // Two steps: one after loading, one after the import and the copying of attached data. At
        // the end of the block the copy is released first, then the action ends.
        TKActionScope action(kDuplicateMsgCaption, 2);
        TKOwned<TKClass_KolvexObject> copy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project->OBJECT_LoadByID(*copy, LocID, TLTO_TabSet(), TLTO_TabSet());
        KolvexInteraction().IncProgressPosition();
        // Read from the loaded object and used further down, where the measurements are copied by
        // object type.
        const QString objectType = copy->GetObjectDescriptor();
        // The prefix is put before the existing long name with one space, so duplicating a
        // duplicate adds the prefix a second time.
        const QString longName = GetResMessage(kDuplicateMsgCopyOf) + u' ' + copy->GENDATA_GetLongName();
        copy->GENDATA_SetLongName(longName);
        // Must precede the import, since it prepares the update flags of the tables that are about
        // to be imported.
        copy->TABLES_SetUpdateFlagsBeforeImport();
        // The import gets -1 in place of an existing number. The number assigned is read back from
        // the copy afterwards, while LocID still names the original.
        Project->OBJECT_Import(-1, *copy, copy->LocRegOptions(), kDuplicateImportOptions,
                               longName);
        NewLocID = qint16(copy->GetLocID());
        TPJO_Database& database = *Project->Database();
        // Source and target are the same database and project, so the same parameters are passed
        // twice and only the object numbers differ.
        if (CBDocuments->isChecked() && HasDocuments)
            database.DOCUMENTS_CopyADCs(database, Project->ProjectParams(), Project->ProjectParams(), LocID, NewLocID, 0);
        // The box can be ticked only if the object had measurements when it was assigned, so
        // HasMeasurements is not tested again here.
        if (CBMeasurements->isChecked() && Project->HasDatTypes())
            database.MEASUREMENTS_CopyObject(database, objectType, prjID, prjID, LocID, NewLocID);
        KolvexInteraction().IncProgressPosition();
    }
    // 4. The copy in its query, for the object data editor.
    query = queryTrail.Find<TKOMDB_ObjectQuery>();
    // The editor command acts on the current selection, so it is posted only if the query still
    // exists and the copy could be shown in it. Otherwise the copy exists but no editor opens.
    if (query && TKOMDB_ObjectQuery::ShowLocationInQuery(*query, prjID, NewLocID, false))
        PostMainWindowCommand(kmc_LayerTextEditorEdit, 0);
}
