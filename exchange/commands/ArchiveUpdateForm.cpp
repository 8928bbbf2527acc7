/*
 * Updates archive copies from the objects behind a tree node, with the archive database picked by
 * the user. TakeCustomerNode sets SelectedNode and fills the list, DBListClick turns the choice
 * into DestDB, and ButtonOKClick does nothing until both are set. The run then loads one source
 * object at a time and hands it to the derived command's UpdateObject. That step can chain
 * FindArchiveObjects, LoadArchiveObject and SaveArchiveObject: the hit names the project and
 * object to load, and the load returns the project to save into.
 */
#include "exchange/commands/ArchiveUpdateForm.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_SQLNames.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ArchiveUpdateForm_impl {
namespace {

constexpr quint16 kMsgCaption = 9114;
constexpr quint16 kMsgArchive = 9116;
constexpr qint32 kImage = 95;

} // namespace
} // namespace ArchiveUpdateForm_impl

TKolvexArchiveUpdateForm::TKolvexArchiveUpdateForm(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBDatabase = new QLabel(this);
    DBList = new QListWidget(this);
    DBList->setObjectName(u"DBList"_s);
    LBDatabase->setBuddy(DBList);
    // The options get a container of their own, so a derived command can fill OptionsLayout
    // without touching the form's outer layout.
    auto* options = new QWidget(this);
    OptionsLayout = new QVBoxLayout(options);
    OptionsLayout->setContentsMargins(0, 0, 0, 0);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {LBDatabase, DBList, options}, {ButtonOK, ButtonCancel}, nullptr,
                      1);
    setMinimumSize(460, 420);
    connect(DBList, &QListWidget::itemClicked, this, [this] { DBListClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TKolvexArchiveUpdateForm::AfterConstruction()
{
    TKolvexCustomerMethod::AfterConstruction();
    SetMethodIcon(*MethodIcon, ArchiveUpdateForm_impl::kImage);
    // DestDB is still null here, so OK stays off until DBListClick has found a database.
    ButtonOK->setEnabled(false);
}

void TKolvexArchiveUpdateForm::SetControlResources()
{
    using namespace ArchiveUpdateForm_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBDatabase->setText(GetResMessage(kMsgArchive) + u':');
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1659));
}

bool TKolvexArchiveUpdateForm::TakeCustomerNode()
{
    // SelectedNode is set before the checks below, so it can be non-null even when the method
    // returns false.
    SelectedNode = ObjectAs<TKOM_Elementar>(KOMClass());
    // && binds tighter than ||, so this rejects a missing node or one that is neither an object
    // nor an object query.
    if (!SelectedNode || !SelectedNode->IsKOMNodeKind(komnk_Object) && !SelectedNode->IsKOMNodeKind(komnk_ObjectQuery))
        return false;
    auto* databaseNode = ObjectAs<TKOMDB_Database>(SelectedNode->GetDataBaseKnoten());
    if (!databaseNode || !databaseNode->GetPPJO_Database())
        return false;
    // The name of the node's own database tells the list which entry to leave out.
    FillOtherDatabases(DBList, databaseNode->GetPPJO_Database()->DatabaseName());
    return true;
}

void TKolvexArchiveUpdateForm::DBListClick()
{
    // A selection that yields no database clears DestDB again and switches OK off.
    DestDB = CurrentListDatabase(DBList, KOMDB_Databases);
    ButtonOK->setEnabled(DestDB != nullptr);
}

void TKolvexArchiveUpdateForm::Write(const QString& Line)
{
    Protocol().Add(Line);
    Protocol().AddUnderEmptyLine(u'_');
}

TArchiveKeyHits TKolvexArchiveUpdateForm::FindArchiveObjects(const QString& MasterTable, const QString& KeyField,
                                                            const QString& Key, bool Numeric) const
{
    TArchiveKeyHits hits;
    TPJO_Database* archive = DestDB ? DestDB->GetPPJO_Database() : nullptr;
    if (!archive)
        return hits;
    // Table and field names cannot be bound as parameters and are joined into the statement, so
    // both must pass the name check first. Only the key travels as a bound value.
    const QString table = archive->KDO_GetPrjTabName(MasterTable);
    KDO_CheckQualifiedSQLName(table);
    KDO_CheckQualifiedSQLName(KeyField);
    bool isNumber = false;
    // A numeric key that does not parse cannot match, so the database is not asked: " 4711 " is
    // searched as 4711, while "47a" or an empty key gives Count 0. A text key is bound untrimmed.
    const qint64 number = Key.trimmed().toLongLong(&isNumber);
    if (Numeric && !isNumber)
        return hits;
    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->SQLCmd =
        u"SELECT PRJ_ID, LOCID FROM "_s + table + u" WHERE "_s + KeyField + u" = :P2 ORDER BY PRJ_ID, LOCID"_s;
    command->SingleStatement = true;
    // Entries 0 and 1 are the columns read, in the order of the SELECT; entry 2 describes the
    // parameter :P2. ReadColumns = 2 keeps the parameter out of the result, and SetIntValue and
    // SetValue below must use the same index 2.
    command->TabDef->Add(new TKDO_DF_FldEntry(u"PRJ_ID"_s, u'C', 20, 0, 0, 0, 0));
    command->TabDef->Add(new TKDO_DF_FldEntry(u"LOCID"_s, u'N', 10, 0, 0, 0, 1));
    command->TabDef->Add(new TKDO_DF_FldEntry(KeyField, Numeric ? u'N' : u'C', Numeric ? 18 : 254, 0, 0, 0, 2));
    command->ReadColumns = 2;
    command->RecIDField = -1;
    auto* parameters = command->DataRecords->Add(new TKDO_DF_DataRecord());
    if (Numeric)
        parameters->SetIntValue(2, number);
    else
        parameters->SetValue(2, Key);
    archive->KDO_ReadCommandSet(set);
    const TKDO_DF_DataRecords& rows = *command->DataRecords;
    // Count covers all rows, but the IDs come from the first one only. With three rows, Count is 3
    // and the IDs belong to the lowest PRJ_ID, then the lowest LOCID, so a caller can tell a
    // unique hit from an ambiguous one.
    hits.Count = qint32(rows.Count());
    if (hits.Count > 0) {
        hits.ProjectID = rows.Record(0)->GetStringValue(0).trimmed();
        hits.LocID = rows.Record(0)->GetStringValue(1).trimmed().toInt();
    }
    return hits;
}

TKClass_DatabaseProject* TKolvexArchiveUpdateForm::LoadArchiveObject(const TArchiveKeyHits& Hits,
                                                                     TKClass_KolvexObject& Object) const
{
    // Both null returns come before the load, so Object is then untouched.
    TKOMDB_Project* node = DestDB ? DestDB->SearchProjektKnoten(Hits.ProjectID) : nullptr;
    if (!node)
        return nullptr;
    // The node is expanded before its project is asked for.
    ExpandNodeFromCode(*node);
    TKClass_DatabaseProject* project = node->GetProjekt();
    if (!project)
        return nullptr;
    project->OBJECT_LoadByID(Object, qint16(Hits.LocID), tuc_original, {}, {}, lim_NoCheck);
    return project;
}

void TKolvexArchiveUpdateForm::SaveArchiveObject(TKClass_DatabaseProject& Project, TKClass_KolvexObject& Object) const
{
    // The register row goes with the data, in the save's transaction.
    Project.OBJECT_Save(Object, {});
    // Runs only after a successful save; if OBJECT_Save throws, the tree node is not told of a
    // change.
    if (DestDB)
        DestDB->ObjectNameHasChanged(Project.ProjectID(), Object.GetLocID(), &Object);
}

void TKolvexArchiveUpdateForm::ButtonOKClick()
{
    using namespace ArchiveUpdateForm_impl;
    if (!DestDB || !SelectedNode)
        return;
    TPJO_Database* archive = DestDB->GetPPJO_Database();
    try {
        // 1. and 2.
        ExpandNodeFromCode(*DestDB);
        // RunStarts comes before HeaderLines, so the header can already show the options read
        // there.
        RunStarts();
        StartProtocol(HeaderLines(archive ? archive->DatabaseName() : QString()));
        // 3.
        TKActionScope action(kMsgCaption, 100, kdaOpt_AllowCancel);
        IKolvexInteraction& interaction = KolvexInteraction();
        // Asked once per run, so every source object is loaded with the same table set.
        const TLTO_TabSet tables = SourceTables();
        // Shared by the single object and the query loop. A hit whose project cannot be had is
        // skipped without a protocol line. The object is freed when the lambda returns, so
        // UpdateObject must not keep a reference to it.
        const auto loadAndUpdate = [&](IKolvexObjectQuery& Query, const TKClass_KQResultObject& Hit) {
            auto* project = ObjectAs<TKClass_DatabaseProject>(Query.ProjektNeeded(Hit));
            if (!project)
                return;
            TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            project->OBJECT_LoadByID(*object, qint16(Hit.GetLocationID()), tuc_original, tables, {}, lim_NoCheck);
            UpdateObject(*project, *object, Hit.VisName());
        };
        if (auto* objectNode = ObjectAs<TKOMDB_Object>(SelectedNode)) {
            // 5.
            interaction.SetActionTxtInc(objectNode->UserClassName());
            // If the node lacks its query or its object, nothing is updated and the protocol shows
            // just the header.
            if (objectNode->PKQ_TKQuery && objectNode->PKQ_TKObject)
                loadAndUpdate(*objectNode->PKQ_TKQuery, *objectNode->PKQ_TKObject);
        } else {
            // 4.
            IKolvexObjectQuery* query = SelectedNode->ExecutedObjectQueryNeeded();
            if (query && query->IsExecuted() && !interaction.ActionCancelled()) {
                interaction.SetMax(query->ObjectCount() + 1);
                // Cancelling is tested between objects, so an object already begun is finished
                // first.
                for (qint32 i = 0; i < query->ObjectCount() && !interaction.ActionCancelled(); ++i) {
                    const TKClass_KQResultObject* hit = query->ObjectAt(i);
                    interaction.SetActionTxtInc(hit->VisName());
                    loadAndUpdate(*query, *hit);
                    // Lets waiting events in between two objects, such as a click on cancel, which
                    // the loop condition then sees.
                    if (ProcessEventsPerObject())
                        QCoreApplication::processEvents();
                }
            }
        }
        // Skipped when an exception occurs; the scope object is then destroyed on leaving the try
        // block, still before the protocol is shown.
        action.Stop();
    } catch (const std::exception& e) {
        // 6.
        AddExceptionToProtocol(e);
    }
    // 7.
    ShowProtocol(GetResMessage(kMsgCaption));
    // Also reached after a cancelled or failed run, so mrOk says that the run ended, not that it
    // succeeded; the protocol holds the outcome.
    SetModalResult(mrOk);
}
