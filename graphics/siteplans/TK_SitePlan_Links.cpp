// A site plan's links to projects and databases, the conversion of the previous version's plan,
// and the parameter tree of its text scenes.
#include "graphics/siteplans/TK_SitePlan.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/legacy/KL3_Sections.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDefs.h"

// Moves the plan from one project to another. The project entries and the objects' project IDs
// must change together, because RefreshSitePlanObjects looks up an object's project by that ID.
void TKClass_SitePlan::ExchangeGraphicLinks(const TKClass_ProjectParams& SProjectParams,
                                            const TKClass_ProjectParams& DProjectParams)
{
    // The ID is copied before anything is changed. If the source parameters are themselves an
    // entry of the list, AssignClass overwrites them, and the object loop still needs the old ID.
    const QString source = SProjectParams.PrjID();
    if (TKClass_ProjectList* projects = ProjectList()) {
        for (qsizetype i = 0; i < projects->Count(); ++i) {
            TKClass_ProjectParams* project = projects->ProjectParams(i);
            if (project && project->PrjID() == source)
                project->AssignClass(&DProjectParams);
        }
    }
    if (TKClass_SitePlanObjects* objects = SitePlanObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            TKClass_SitePlanObject* object = objects->Object(i);
            // With source "P1" and target "P2", objects of "P1" become objects of "P2" and those
            // of "P3" stay as they are.
            if (object && object->ProjectID() == source)
                object->SetProjectID(DProjectParams.PrjID());
        }
    }
}

void TKClass_SitePlan::CheckExchangeDataBaseLinks(const QString& ADCDataBaseName, bool ForceChangeDBName)
{
    TKClass_ProjectList* projects = ProjectList();
    const TKClass_Databases* databases = GetDatabases();
    for (qsizetype i = 0; projects && i < projects->Count(); ++i) {
        TKClass_ProjectParams* project = projects->ProjectParams(i);
        if (!project)
            continue;
        // A project keeps its database name only if the change is not forced and the name is found
        // in the database list. Without a list no name can be confirmed, so the given one is set.
        if (ForceChangeDBName || !databases || !databases->FindDataBase(project->PrjDatabaseName()))
            project->SetPrjDatabaseName(ADCDataBaseName);
    }
}

// Fills this plan from the older record in four independent parts: objects, projects, parameters
// and scenes. A part whose target is missing is skipped and the others still run.
void TKClass_SitePlan::CONV3TO5(const TKLO_Plan& V3Plan)
{
    if (TKClass_SitePlanObjects* objects = SitePlanObjects()) {
        // The list is emptied even if the old plan has no objects, so the result holds converted
        // ones only.
        objects->FreeAll();
        if (const TKLO_LPBrgL* old = V3Plan.BrgList.get()) {
            for (qsizetype i = 0; i < old->Count(); ++i)
                if (const TKLO_LPBrg* oldObject = old->Item(i))
                    if (auto* object = ObjectAs<TKClass_SitePlanObject>(
                            objects->AddClassToCollection(ClassOf<TKClass_SitePlanObject>())))
                        object->CONV3TO5(*oldObject);
        }
        // The list is told of the change once, after the last object has been added, and then
        // numbered in its final order.
        objects->HandleObjectsChange();
        objects->SetSortIDsByOrder();
    }
    if (TKClass_ProjectList* projects = ProjectList()) {
        projects->FreeAll();
        if (const TColl* old = V3Plan.PrjList.get()) {
            for (qsizetype i = 0; i < old->Count(); ++i) {
                // The cast gives null for an empty slot as well as for an entry of another class,
                // and both are skipped.
                const auto* record = dynamic_cast<const TPJO_BasicPrjParam*>(old->At(i));
                if (!record)
                    continue;
                auto* project =
                    ObjectAs<TKClass_ProjectParams>(projects->AddClassToCollection(ClassOf<TKClass_ProjectParams>()));
                if (!project)
                    continue;
                // The old list may mix two kinds of record. A full one is assigned directly; a
                // basic one is first carried over into a temporary full record, so that both end
                // in AssignFromPrjID.
                if (const auto* full = dynamic_cast<const TPJO_PrjID*>(record)) {
                    project->AssignFromPrjID(*full);
                } else {
                    const TKOwned<TPJO_PrjID> converted = TPJO_PrjID::Create();
                    converted->FillFromV2PrjParams(*record);
                    project->AssignFromPrjID(*converted);
                }
            }
        }
    }
    if (TKClass_SitePlanParams* params = SitePlanParams()) {
        params->SetScale(V3Plan.MapScale);
        params->SetMeridian(V3Plan.Meridian);
        params->SetRoundCorners(V3Plan.RoundEcken);
        params->SetRoundStep(V3Plan.StepWide);
        params->SetSouthernHemisphere(V3Plan.Sueden);
        params->SetLabelsOutside(V3Plan.DPBZIgnLimit);
        params->SetLabelsOverlap(V3Plan.DPBZOver);
        params->SetMaxTagLength(quint16(V3Plan.DPBZAnWide));
        params->SetTagToCentre(V3Plan.DPBZCenter);
        params->SetPaperX(V3Plan.PosX);
        params->SetPaperY(V3Plan.PosY);
        params->SetAutoPageLayout(V3Plan.KonfPage);
        // This value has no setter of its own here and is kept as a general boolean property.
        params->SetPVBoolean(TKClass_SitePlanParams::PropOldFlag, V3Plan.KonfPrj);
    }
    if (TKClass_SitePlanScenes* scenes = SitePlanScenes(); scenes && V3Plan.Scenen)
        scenes->CONV3TO5(*V3Plan.Scenen);
}

// The tree is built from the first project in the list only. The result is true in all cases, also
// when nothing was added, so it does not tell the caller whether the tree has content.
bool TKClass_SitePlan::BuildParameterTree(TK_Kolvex*, qint32, TKClass_KolvexTree* tree, QString&)
{
    TKClass_ProjectList* projects = ProjectList();
    TKClass_Databases* databases = GetDatabases();
    if (!tree || !projects || projects->Count() == 0 || !databases)
        return true;
    TKClass_ProjectParams* first = projects->ProjectParams(0);
    auto* project = first ? ObjectAs<TKClass_DatabaseProject>(databases->ProjectNeeded(*first)) : nullptr;
    // Definitions of another class give null, and the tree is then left as it came in.
    const auto* definitions =
        project ? dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&project->DatabaseOTD()) : nullptr;
    if (definitions)
        definitions->BuildParameters(tree, nullptr, QString(), lbtvo_addallheadtables, -1, -1, QString(), QString());
    return true;
}
