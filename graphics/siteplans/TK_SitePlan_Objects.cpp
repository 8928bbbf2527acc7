// The objects of a site plan: where they come from and how they are loaded.
#include "graphics/siteplans/TK_SitePlan.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QStringList>

namespace TK_SitePlan_Objects_impl {
namespace {

constexpr quint16 kMsgLoadingObjects = 2110;
const QString kProjectField = QStringLiteral("PRJ_ID");
const QString kLocationField = QStringLiteral("LOCID");

// Throws instead of returning null, so the caller can use the project without a test. A project of
// a different class counts as a failure too.
TKClass_DatabaseProject* OpenProject(TKClass_ProjectParams& Params)
{
    TKClass_Databases* databases = GetDatabases();
    if (!databases)
        throw std::logic_error("TKClass_SitePlan: no database list");
    auto* project = ObjectAs<TKClass_DatabaseProject>(databases->ProjectNeeded(Params));
    if (!project)
        throw std::logic_error("TKClass_SitePlan: the project is of no known class");
    return project;
}

// Restores the graphic's changed mark when the scope ends.
class TKBadGraphGuard {
public:
    // The mark is read on construction, so the guard has to be created before the first step that
    // could change it. It holds a reference, and the graphic must outlive it.
    explicit TKBadGraphGuard(TKClass_Graphic& Graphic) : FGraphic(Graphic), FWasBad(Graphic.IsBadGraph) {}
    ~TKBadGraphGuard() { FGraphic.IsBadGraph = FWasBad; }
    TKBadGraphGuard(const TKBadGraphGuard&) = delete;
    TKBadGraphGuard& operator=(const TKBadGraphGuard&) = delete;

private:
    TKClass_Graphic& FGraphic;
    bool FWasBad;
};

} // namespace
} // namespace TK_SitePlan_Objects_impl

using namespace TK_SitePlan_Objects_impl;

// Returns null if the plan lacks a needed part or the location has no coordinates, while a project
// that cannot be opened raises an exception. The returned object belongs to the plan's list; the
// caller must not free it.
TKClass_SitePlanObject* TKClass_SitePlan::AddSitePlanObject(TKClass_ProjectParams& ProjectParams, qint16 LocationID)
{
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    TKClass_ProjectList* projects = ProjectList();
    const TKClass_SitePlanParams* params = SitePlanParams();
    if (!objects || !projects || !params)
        return nullptr;
    TKClass_DatabaseProject* project = OpenProject(ProjectParams);
    // The location's data has to be read before HasCoordinates is tested. An object without
    // coordinates has no place on the plan and is left out before the project list is touched.
    project->LOCREG_ReadInfo(LocationID, lrlLOC, tuc_metric);
    if (!project->LOCRegInfo().HasCoordinates)
        return nullptr;
    // The project must be in the list, since RefreshSitePlanObjects later finds an object's
    // database through it.
    projects->CheckAddProjectParams(ProjectParams);

    // The item is appended only once its object is loaded: a failure leaves nothing behind.
    TKOwned<TKClass_SitePlanObject> item = TK_Kolvex::CreateChild<TKClass_SitePlanObject>(objects);
    item->SetProjectID(ProjectParams.PrjID());
    item->SetLocationID(LocationID);
    TKOwned<TKClass_KolvexObject> loaded = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    project->OBJECT_LoadByID(*loaded, LocationID, TLTO_TabSet(), TLTO_TabSet());
    // The loaded object is handed over before the location data is refreshed;
    // RefreshSitePlanObjects keeps the same order.
    item->KolvexObject = std::move(loaded);
    item->RefreshDataFromLocation(params->XField(), params->YField(), params->Meridian());
    // Numbers continue from the current count: with four objects in the list the new one gets 5.
    item->SortID = qint32(objects->Count() + 1);
    // Ownership leaves the smart pointer here and passes to the list with the insert.
    TKClass_SitePlanObject* added = item.release();
    objects->Insert(added);
    return added;
}

// Replaces the plan's objects by those named in the table's rows. The clearing comes first, so a
// table without the two needed columns leaves the plan empty.
void TKClass_SitePlan::ObjectsFromTable(const QString& DatabaseName, const TKClass_Table& Table)
{
    ClearSitePlanObjects();
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    const TKClass_FieldDefs* fields = Table.GetFieldDefs();
    if (!objects || !fields)
        return;
    const qint32 projectField = fields->FindFieldIndex(kProjectField);
    const qint32 locationField = fields->FindFieldIndex(kLocationField);
    if (projectField < 0 || locationField < 0)
        return;
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
        const TKClass_Record* record = Table.GetRecord(i);
        if (!record)
            continue;
        const QString projectID = record->GetValue(projectField);
        const qint16 locationID = qint16(record->GetValueInt(locationField));
        // Rows P1/5, P1/5 and P2/5 give two objects: the repeated pair is skipped, while the same
        // location in another project counts as a new one.
        if (objects->ReturnBrg(projectID, locationID))
            continue;
        TKOwned<TKClass_ProjectParams> projectParams = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        projectParams->SetPrjID(projectID);
        projectParams->SetPrjDatabaseName(DatabaseName);
        // The result is not needed: a row whose location has no coordinates simply adds nothing,
        // and the next row follows.
        AddSitePlanObject(*projectParams, locationID);
    }
    // One notice after the loop covers all added objects.
    objects->HandleObjectsChange();
}

void TKClass_SitePlan::ObjectsFromLayoutOverview(TKClass_KQResult* Result)
{
    // Both flags are reset before the tests below, so this happens even if the plan takes no
    // objects from the overview.
    if (TKClass_SitePlanParams* params = SitePlanParams()) {
        params->QVScaleSetting = false;
        params->QVStartSetting = false;
    }
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    if (!UseInLayoutOverview() || !graphic || !objects)
        return;
    // Clearing, loading and generating below may touch the changed mark; on leaving, the graphic
    // has the value it had at this point.
    const TKBadGraphGuard keepChangedMark(*graphic);
    ClearSitePlanObjects();
    // Without a result there are no hits, and the plan is simply emptied and brought up to date.
    const TKClass_KQResultObjects* hits = Result ? Result->GetObjects() : nullptr;
    const TKClass_ProjectList* resultProjects = Result ? Result->GetProjects() : nullptr;
    IKolvexInteraction& interaction = KolvexInteraction();
    for (qsizetype i = 0; hits && i < hits->Count(); ++i) {
        // Cancelling ends the loading only. The objects added so far stay and go through the
        // closing steps.
        if (interaction.Flags().ActionCancelled)
            break;
        const auto* hit = ObjectAs<TKClass_KQResultObject>(hits->CollectionItemClass(i));
        if (!hit)
            continue;
        interaction.SetActionTxt(hit->VisName());
        const QString projectID = hit->GetPRJID();
        const qint16 locationID = qint16(hit->GetLocationID());
        if (objects->ReturnBrg(projectID, locationID))
            continue;
        TKClass_ProjectParams* projectParams =
            resultProjects ? resultProjects->FindProjectParams(projectID) : nullptr;
        // A hit whose project is not among the result's projects cannot be opened and is passed
        // over.
        if (projectParams)
            AddSitePlanObject(*projectParams, locationID);
    }
    objects->HandleObjectsChange();
    // The frame is fitted to the new objects before the check, because the check starts from the
    // frame to decide which objects are inside.
    SetFrameToObjectMax();
    CheckSitePlanObjects(sitecfl_AddObjects);
}

// Loads the objects that have no KolvexObject yet. Failures are gathered object by object and
// raised together at the end, so one bad object does not keep the rest from loading.
void TKClass_SitePlan::RefreshSitePlanObjects()
{
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    const TKClass_ProjectList* projects = ProjectList();
    const TKClass_SitePlanParams* params = SitePlanParams();
    TKClass_Databases* databases = GetDatabases();
    if (!objects || !projects || !params)
        return;
    QStringList messages;
    {
        IKolvexInteraction& interaction = KolvexInteraction();
        const TKActionScope progress(kMsgLoadingObjects, qint32(objects->Count() + 1));
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            if (interaction.Flags().ActionCancelled)
                break;
            TKClass_SitePlanObject* object = objects->Object(i);
            if (!object)
                continue;
            interaction.SetActionTxt(object->LongName());
            // The progress moves before the tests below, so objects already loaded count as steps
            // as well.
            interaction.IncProgressPosition();
            if (object->KolvexObject)
                continue;
            try {
                TKClass_ProjectParams* projectParams = projects->FindProjectParams(object->ProjectID());
                if (!projectParams)
                    continue;
                // Tested here and not at the start, so a plan whose objects are all loaded gets by
                // without a database list.
                if (!databases)
                    throw std::logic_error("TKClass_SitePlan: no database list");
                bool databaseChanged = false;
                auto* project = ObjectAs<TKClass_DatabaseProject>(
                    databases->ProjectNeededAllowChooseDB(*projectParams, databaseChanged));
                // The call may settle on another database for the project, which changes the
                // plan's data. The graphic is marked before the project is tested, so the mark is
                // set even if the test then throws.
                if (databaseChanged)
                    if (TKClass_Graphic* graphic = ParentGraphic())
                        graphic->IsBadGraph = true;
                if (!project)
                    throw std::logic_error("TKClass_SitePlan: the project is of no known class");
                TKOwned<TKClass_KolvexObject> loaded = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                project->OBJECT_LoadByID(*loaded, object->LocationID(), TLTO_TabSet(), TLTO_TabSet());
                // The object receives its data only after loading has succeeded. After a failed
                // load it still has none and is tried again in the next run.
                object->KolvexObject = std::move(loaded);
                object->RefreshDataFromLocation(params->XField(), params->YField(), params->Meridian());
            } catch (const std::exception& failure) {
                GetErrorLines(failure, messages);
            }
        }
    }
    // The exception is thrown outside the block, after the progress scope has closed, and carries
    // the lines of all failures.
    if (!messages.isEmpty())
        throw EKolvexError::CreateList(messages);
}
