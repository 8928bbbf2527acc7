// The single-object frame's calculation and its binding: the first calculation with the stored
// connection, clearing and refreshing, re-binding from the editor, the object manager and query
// results, and the link changes of copied graphics.
#include "graphics/document/TK_SObjectFrame.h"

#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "graphics/document/KolvexGraphicDataNode.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQParts.h"

namespace TK_SObjectFrame_Binding_impl {
namespace {

// The identifier of a measurement point: project id (1-6), location number (7-10), the rest.
constexpr qsizetype kProjectIDLength = 6;
// Location digits occupy indices 6 to 9, so this is also the index at which the rest of the
// identifier starts.
constexpr qsizetype kLocationEnd = 10;
constexpr int kLocationDigits = 4;

} // namespace
} // namespace TK_SObjectFrame_Binding_impl

// ---- Calculation ----

void TKClass_SObjectFrame::CalcDraw(TKolvexDC& CalcDC)
{
    // Only the primary calculation resolves the stored connection; other passes draw with what
    // LoadedSVs already holds. It has to come before the group's calculation, which draws children
    // that read the object.
    if (InPrimaryCalc())
        FirstCalculation();
    TKClass_GraphicGroup::CalcDraw(CalcDC);
}

// Standard exceptions from reading or loading an object are put on the graphic's exception list
// here, so a frame whose object fails still gets its element parameters and is still drawn.
void TKClass_SObjectFrame::FirstCalculation()
{
    TKClass_SObjectFrameProperties* properties = FrameProperties();
    TKClass_SObjectFrameParams* params = FrameParams();
    if (!properties || !params)
        return;
    // The kept error is rethrown only to get back an exception object for AddGraphException. It is
    // not dropped here, because HasUnreadObjectCopy is asked again below and when the document is
    // stored.
    if (const std::exception_ptr unread = properties->UnreadObjectCopyError()) {
        try {
            std::rethrow_exception(unread);
        } catch (const std::exception& error) {
            AddGraphException(error);
        }
    }
    // This must precede the switch: a frame stored as a link then takes the KLSCon_Empty case in a
    // layout and never opens a database.
    if (IsInLayout())
        params->SetConnectionType(KLSCon_Empty);
    switch (params->ConnectionType()) {
    case KLSCon_Data:
        // The object copy is expected in LoadedSVs already, so nothing is read from BorholeData
        // here; only the dictionaries of its object type are added.
        if (TKClass_LoadedKolvexObject* loaded = GetFirstFrameObject(); loaded && loaded->LoadedObject()) {
            try {
                if (TKClass_ObjectTypeDefinitions* definitions = loaded->ObjectTypeDefinitions())
                    definitions->LoadObjectTypeDictionaries(INFO_GetDatabase(), loaded->ObjectDescriptor(), false);
            } catch (const std::exception& error) {
                AddGraphException(error);
            }
        } else if (!properties->HasUnreadObjectCopy()) {
            // A data frame without an object becomes empty, but not if its copy was unreadable.
            // That frame keeps KLSCon_Data so that the original bytes are written back on the next
            // store.
            params->SetConnectionType(KLSCon_Empty);
        }
        break;
    case KLSCon_Link:
        // Freeing before the load means that a failed or refused project leaves no earlier object
        // behind.
        LoadedSVs()->FreeAll();
        try {
            // This is the one call that allows choosing another database; the re-binding methods
            // below pass false.
            if (TKClass_DatabaseProject* project = FrameProjectNeeded(true))
                LoadLocation(*project, params->LocationID());
        } catch (const std::exception& error) {
            AddGraphException(error);
        }
        break;
    case KLSCon_Project:
    case KLSCon_Database:
        // These two connections have no single object, so the list is emptied and only the data
        // connection is opened.
        LoadedSVs()->FreeAll();
        if (TKClass_ProjectParams* project = params->ProjectParams())
            DATA_TryOpenDataConnection(*project);
        break;
    case KLSCon_Empty:
        break;
    }
    // Runs for each connection type, also after a caught load error, because the group calculation
    // that follows relies on the element parameters.
    SetElementParams();
}

// Returns null when the frame has no parameters or no project parameters, so callers test the
// result before loading.
TKClass_DatabaseProject* TKClass_SObjectFrame::FrameProjectNeeded(bool AllowChoose)
{
    TKClass_SObjectFrameParams* params = FrameParams();
    TKClass_ProjectParams* project = params ? params->ProjectParams() : nullptr;
    return project ? ProjectNeededForFrame(*project, AllowChoose) : nullptr;
}

TKClass_LoadedKolvexObject* TKClass_SObjectFrame::LoadLocation(TKClass_DatabaseProject& Project, qint32 LocationID)
{
    // The number is narrowed to qint16, the width of the stored PropLocationID, so location
    // numbers have to fit into 16 signed bits.
    return LoadedSVs()->AddLKolvexObject(Project, qint16(LocationID));
}

void TKClass_SObjectFrame::CalcOnContext(TKolvexDC* CalcDC)
{
    // A null context means that the caller calculates later itself, as the binding methods do
    // after ClearData(nullptr, ...).
    if (CalcDC)
        CalcDraw(*CalcDC);
}

void TKClass_SObjectFrame::SetSourceQuery(TK_Kolvex* SourceQuery)
{
    // The frame owns its copy, so the query passed in may be destroyed after the binding. An
    // earlier copy is released by the assignment.
    FSQuery = CopyFrameSourceQuery(SourceQuery);
}

// ---- Parameters, clearing, refreshing ----

void TKClass_SObjectFrame::SetElementParams()
{
    // The maximum is zeroed first and recomputed last, so no value of the previously bound object
    // survives a re-binding.
    MaxBasePY = 0;
    ResetStartOnDataSequence();
    CheckScaleField();
    CheckAdHocDOSVGeothermic();
    SetGroupElementParams();
    CalcMaxBasePY();
}

void TKClass_SObjectFrame::CheckAdHocDOSVGeothermic()
{
    // SetElementParams calls this for every frame, so the test keeps the search away from other
    // connections. A caller binding to a database must therefore set the type before
    // SetElementParams.
    if (ConnectionType() == KLSCon_Database)
        SFrame_DOSVGeothermic();
}

// Removes the binding, the loaded data and the source query, then recalculates the element
// parameters for the empty frame. The location number and the link options are left as they are,
// so the frame accepts the same kinds of node afterwards.
void TKClass_SObjectFrame::ClearData(TKolvexDC* CalcDC, bool ClearFrameQueryParams)
{
    if (TKClass_SObjectFrameParams* params = FrameParams()) {
        if (TKClass_ProjectParams* project = params->ProjectParams())
            project->ClearProperties();
        params->SetConnectionType(KLSCon_Empty);
        params->SetINVID(QString());
    }
    // From here on the unreadable copy no longer counts as the frame's content, so it must not be
    // written back for a later binding.
    if (TKClass_SObjectFrameProperties* properties = FrameProperties())
        properties->DropUnreadObjectCopy();
    LoadedSVs()->FreeAll();
    if (FMessData)
        FMessData->UnloadData();
    FSQuery.reset();
    if (TKClass_KQSingleQueries* queries = GetFrameQueries()) {
        // Results always go, since they belong to the old data; the parameters go only on request,
        // so that entered values can serve the next object.
        queries->ClearLoadedResults();
        if (ClearFrameQueryParams)
            queries->ClearParams();
    }
    SetElementParams();
    CalcOnContext(CalcDC);
}

// Unlike ClearData this keeps the connection, the loaded object and the source query. Only
// measurement data and query results are discarded.
void TKClass_SObjectFrame::RefreshData(bool ClearFrameQueryParams)
{
    if (FMessData)
        FMessData->UnloadData();
    if (TKClass_KQSingleQueries* queries = GetFrameQueries()) {
        queries->ClearLoadedResults();
        if (ClearFrameQueryParams)
            queries->ClearParams();
    }
    SetElementParams();
    CalcDrawDC();
}

// ---- Binding ----

void TKClass_SObjectFrame::SetNewSV(TKL_SFrameConType NewJoinTyp, TKClass_DatabaseProject* PrjObj, qint32 LocationID,
                                    TKOwned<TKClass_KolvexObject> PreLoadedLocation, TK_Kolvex* SourceQuery,
                                    const QString& NewINVID, bool ClearFrameQueryParams, bool PrepareObjectForGraphic)
{
    // Clearing comes first, so the arguments must not belong to this frame: its own FSQuery would
    // already be destroyed and its own project parameters emptied when they are copied below. The
    // null context avoids drawing the empty state in between.
    ClearData(nullptr, ClearFrameQueryParams);
    TKClass_SObjectFrameParams* params = FrameParams();
    // Any other type, or a missing project, leaves the frame cleared. DATA_DataFromKQResult uses
    // this for a result without hits.
    if (params && PrjObj && (NewJoinTyp == KLSCon_Data || NewJoinTyp == KLSCon_Link)) {
        params->SetConnectionType(NewJoinTyp);
        if (const TKClass_ProjectParams* source = PrjObj->ProjectParams())
            params->ProjectParams()->AssignClass(source);
        params->SetLocationID(qint16(LocationID));
        params->SetINVID(NewINVID);
        if (PreLoadedLocation) {
            // The object's own number wins over the LocationID argument. It has to be read before
            // the next line moves the object into LoadedSVs.
            params->SetLocationID(qint16(PreLoadedLocation->GetObjectID()));
            LoadedSVs()->AddLoadedKolvexObject(std::move(PreLoadedLocation), PrepareObjectForGraphic);
        } else {
            LoadLocation(*PrjObj, LocationID);
        }
        SetSourceQuery(SourceQuery);
    }
    SetElementParams();
    CalcDrawDC();
}

void TKClass_SObjectFrame::ReadANewLoc(TKolvexDC& CalcDC)
{
    LoadedSVs()->FreeAll();
    // The error is held back until the frame has been calculated, so the display matches the
    // emptied object list before the caller sees the failure.
    std::exception_ptr failure;
    try {
        const TKClass_SObjectFrameParams* params = FrameParams();
        // Location number 0 stands for no location, and nothing is loaded for it.
        if (params && params->LocationID() != 0) {
            if (TKClass_DatabaseProject* project = FrameProjectNeeded(false))
                LoadLocation(*project, params->LocationID());
            SetElementParams();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Covers location 0 and a load that threw before reaching SetElementParams, so the parameters
    // never stay those of the freed object.
    if (!GetFirstFrameObject())
        SetElementParams();
    CalcDraw(CalcDC);
    if (failure)
        std::rethrow_exception(failure);
}

bool TKClass_SObjectFrame::CheckAssignKOMDB(IKolvexGraphicDataNode* KOMObject)
{
    TKClass_SObjectFrameParams* params = FrameParams();
    const TKClass_ObjectFrameLinkOptions* options = params ? params->ObjectFrameLinkOptions() : nullptr;
    if (!KOMObject || !options)
        return false;
    const TKGraphicDataNodeKind kind = KOMObject->GraphicDataNodeKind();
    const bool database = kind == kgdnk_Database && options->LinkDatabase();
    const bool project = kind == kgdnk_Project && options->LinkProject();
    if (!database && !project)
        return false;
    // Clearing starts only after the node has been accepted, so a refused node leaves the frame
    // unchanged.
    ClearData(nullptr, true);
    if (TPJO_Database* nodeDatabase = KOMObject->GraphicDataNodeDatabase()) {
        TKClass_ProjectParams* frameProject = params->ProjectParams();
        frameProject->SetPrjDatabaseName(nodeDatabase->DatabaseName());
        if (project) {
            if (const TKClass_ProjectParams* nodeProject = KOMObject->GraphicDataNodeProjectParams()) {
                frameProject->AssignClass(nodeProject);
                // AssignClass has just overwritten the name set above. If the node's parameters
                // carry no database name, it is put back, because the project is looked up through
                // it.
                if (frameProject->PrjDatabaseName().isEmpty())
                    frameProject->SetPrjDatabaseName(nodeDatabase->DatabaseName());
            }
            // Called for its effect alone: KLSCon_Project is set whether or not a project comes
            // back, and no object is loaded.
            FrameProjectNeeded(false);
            params->SetConnectionType(KLSCon_Project);
        } else if (nodeDatabase->IsOpen()) {
            params->SetConnectionType(KLSCon_Database);
        }
    }
    SetElementParams();
    CalcDrawDC();
    return true;
}

void TKClass_SObjectFrame::DATA_DataFromKOM(TKolvexDC& CalcDC, IKolvexGraphicDataNode* KOMClass, bool)
{
    // The frame is cleared before the node is examined, so a null or unsuitable node ends with an
    // empty frame. JoinedObjectFromKOM, in contrast, keeps the old binding in that case.
    ClearData(nullptr, true);
    if (KOMClass && !CheckAssignKOMDB(KOMClass)) {
        const TKGraphicDataNodeKind kind = KOMClass->GraphicDataNodeKind();
        const TKClass_ProjectParams* nodeProject = KOMClass->GraphicDataNodeProjectParams();
        TKClass_SObjectFrameParams* params = FrameParams();
        if (params && nodeProject && (kind == kgdnk_Object || kind == kgdnk_MesPoint)) {
            params->ProjectParams()->AssignClass(nodeProject);
            // If no project is returned, the link and location are still stored below, so a later
            // first calculation can try them again.
            if (TKClass_DatabaseProject* project = FrameProjectNeeded(false))
                LoadLocation(*project, KOMClass->GraphicDataNodeLocationID());
            params->SetConnectionType(KLSCon_Link);
            params->SetLocationID(qint16(KOMClass->GraphicDataNodeLocationID()));
            // An object node needs no assignment, since ClearData has already emptied the
            // identifier.
            if (kind == kgdnk_MesPoint)
                params->SetINVID(KOMClass->GraphicDataNodeINVID());
        }
        SetSourceQuery(KOMClass->GraphicDataNodeParentSingleQuery());
    }
    SetElementParams();
    CalcDraw(CalcDC);
}

void TKClass_SObjectFrame::JoinedObjectFromKOM(IKolvexGraphicDataNode* KOMObject)
{
    // When CheckAssignKOMDB returns true it has bound and calculated the frame itself, so nothing
    // is left to do.
    if (!KOMObject || CheckAssignKOMDB(KOMObject))
        return;
    const TKGraphicDataNodeKind kind = KOMObject->GraphicDataNodeKind();
    if (kind != kgdnk_Object && kind != kgdnk_MesPoint)
        return;
    const QString invid = kind == kgdnk_MesPoint ? KOMObject->GraphicDataNodeINVID() : QString();
    TKClass_DatabaseProject* project = KOMObject->GraphicDataNodeProject();
    if (!project)
        return;
    SetNewSV(KLSCon_Link, project, KOMObject->GraphicDataNodeLocationID(), nullptr,
             KOMObject->GraphicDataNodeParentSingleQuery(), invid, true, true);
}

void TKClass_SObjectFrame::DATA_DataFromKQResult(TKClass_KQResult* SourceKQResult)
{
    const TKClass_KQResultObjects* hits = SourceKQResult ? SourceKQResult->GetObjects() : nullptr;
    // A frame shows one object, so only the first hit is used.
    const TKClass_KQResultObject* hit = hits && hits->Count() > 0 ? hits->Object(0) : nullptr;
    if (!hit) {
        SetNewSV(KLSCon_Empty, nullptr, 0, nullptr, nullptr, QString(), false, true);
        return;
    }
    const QString invid = hit->IsMesPoint() ? hit->GetINVID() : QString();
    auto* project = ObjectAs<TKClass_DatabaseProject>(SourceKQResult->ProjektNeeded(*hit));
    // A null project makes SetNewSV clear the frame. The first false keeps the frame-query
    // parameters.
    SetNewSV(KLSCon_Link, project, hit->GetLocationID(), nullptr, nullptr, invid, false, true);
}

void TKClass_SObjectFrame::DATA_SetDatabaseConnection(TPJO_Database* DataBase)
{
    TKClass_SObjectFrameParams* params = FrameParams();
    if (!DataBase || !params)
        return;
    params->ProjectParams()->SetPrjDatabaseName(DataBase->DatabaseName());
    // For a closed database only the name changes; connection type and drawing stay as they were.
    if (!DataBase->IsOpen())
        return;
    params->SetConnectionType(KLSCon_Database);
    SetElementParams();
    CalcDrawDC();
}

void TKClass_SObjectFrame::DATA_AllowAllLinkTypes()
{
    if (TKClass_SObjectFrameParams* params = FrameParams(); params && params->ObjectFrameLinkOptions())
        params->ObjectFrameLinkOptions()->AllowAllLinkTypes();
}

// ---- Copies of the graphic to other data ----

void TKClass_SObjectFrame::ExchangeGraphicLinks(const TKClass_ProjectParams& SProjectParams,
                                                const TKClass_ProjectParams& DProjectParams, qint32 OLDLOCID,
                                                qint32 NEWLOCID)
{
    using namespace TK_SObjectFrame_Binding_impl;
    TKClass_SObjectFrameParams* params = FrameParams();
    // The project must be compared before AssignClass replaces the frame's project id with that of
    // the destination.
    if (!params || params->ConnectionType() != KLSCon_Link || params->ProjectParams()->PrjID() != SProjectParams.PrjID())
        return;
    params->ProjectParams()->AssignClass(&DProjectParams);
    bool renumbered = false;
    // An OLDLOCID of -1 means that no location is renumbered and only the project changes.
    if (OLDLOCID != -1 && OLDLOCID == params->LocationID()) {
        params->SetLocationID(qint16(NEWLOCID));
        renumbered = true;
    }
    QString invid = params->INVID();
    if (invid.isEmpty())
        return;
    invid = DProjectParams.PrjID() + invid.mid(kProjectIDLength);
    // With destination project XYZ999 and location 7 becoming 12, ABC1230007P1 is first
    // XYZ9990007P1 and then XYZ9990012P1. The number is zero-padded to four digits, and the cut
    // relies on a project id of exactly six characters.
    if (renumbered)
        invid = invid.left(kProjectIDLength) + QStringLiteral("%1").arg(NEWLOCID, kLocationDigits, 10, QChar(u'0'))
                + invid.mid(kLocationEnd);
    params->SetINVID(invid);
}

void TKClass_SObjectFrame::CheckExchangeDataBaseLinks(const QString& ADCDataBaseName, bool ForceChangeDBName)
{
    TKClass_SObjectFrameParams* params = FrameParams();
    if (!params || params->ConnectionType() != KLSCon_Link)
        return;
    TKClass_ProjectParams* project = params->ProjectParams();
    if (ForceChangeDBName) {
        project->SetPrjDatabaseName(ADCDataBaseName);
        return;
    }
    TKClass_Databases* databases = GetDatabases();
    // The configured list has to be initialised before the lookup. A name found in it is kept; an
    // unknown name, or a missing list, leads to the replacement.
    if (databases)
        databases->InitConfigDataBases();
    if (!databases || !databases->FindDataBaseItem(project->PrjDatabaseName()))
        project->SetPrjDatabaseName(ADCDataBaseName);
}
