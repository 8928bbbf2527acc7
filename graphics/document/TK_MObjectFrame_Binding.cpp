// The multi-object frame's calculation and binding: loading objects on first use, the frame
// elevation, clearing and refreshing, binding from the object manager, query results and
// databases, the store hooks of layouts, the link changes of copied graphics and the quick-view
// settings of the frame.
#include "graphics/document/TK_MObjectFrame.h"

#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/KolvexGraphicDataNode.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_QVC_FrameSettings.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"

#include <limits>

namespace TK_MObjectFrame_Binding_impl {
namespace {

// The identifier of a hit: project id (1-6), location number (7-10), the rest.
constexpr qsizetype kProjectIDLength = 6;
constexpr qsizetype kLocationEnd = 10;
constexpr int kLocationDigits = 4;

} // namespace
} // namespace TK_MObjectFrame_Binding_impl

// ---- Objects on first use and the frame elevation ----

TKClass_LoadedKolvexObject* TKClass_MObjectFrame::CheckLoadFrameObject(qint32 HitIndex)
{
    const TKClass_KQResultObject* hit = Hit(HitIndex);
    if (!hit)
        return nullptr;
    try {
        if (TKClass_LoadedKolvexObject* loaded = LoadedSVs()->FindLKolvexObject(hit->GetSVObjectID()))
            return loaded;
        // The hit's project as the result lists it; a hit of a project not listed is absent.
        TKClass_KQResult* result = FrameElements();
        TKClass_ProjectList* projects = result ? result->GetProjects() : nullptr;
        TKClass_ProjectParams* params = projects ? projects->FindProjectParams(hit->GetPRJID()) : nullptr;
        TKClass_DatabaseProject* project = params ? ProjectNeededForFrame(*params, true) : nullptr;
        return project ? LoadedSVs()->AddLKolvexObject(*project, qint16(hit->GetLocationID())) : nullptr;
    } catch (const std::exception& error) {
        if (!InPrimaryCalc())
            throw;
        AddGraphException(error);
        return nullptr;
    }
}

bool TKClass_MObjectFrame::HitElevation(qint32 HitIndex, double& Elevation)
{
    const TKClass_LoadedKolvexObject* loaded = CheckLoadFrameObject(HitIndex);
    if (!loaded || !loaded->LoadedObject())
        return false;
    Elevation = loaded->Elevation();
    // An object without a given height carries the marker: it would align every child to it.
    return Elevation != NoElevation;
}

bool TKClass_MObjectFrame::CalcFrameElevation(double& Elevation)
{
    Elevation = 0;
    ElevationFound = false;
    const TKClass_MObjectFrameElevation* options = FrameElevation();
    const qint32 count = GetMFrameObjectCount();
    if (count == 0 || !options || !options->AlignElevation())
        return false;
    TKOwned<TKClass_IDList> used = TK_Kolvex::CreateRoot<TKClass_IDList>();
    for (qsizetype i = 0; GroupObjects() && i < GroupObjects()->Count(); ++i) {
        if (TKClass_GraphicElementar* child = Child(i))
            child->MFrameGetUsedObjects(*used);
    }
    double maximum = -1.7e38;
    const auto compare = [&](qint32 hitIndex) {
        double elevation = 0;
        if (HitElevation(hitIndex, elevation) && elevation > maximum) {
            maximum = elevation;
            ElevationFound = true;
        }
    };
    if (used->HasID(0)) {
        for (qint32 i = 0; i < count; ++i)
            compare(i);
    } else {
        for (qsizetype i = 0; i < used->Count(); ++i)
            compare(HitIndexOfObjectIndex(qint32(used->GetID(i))));
    }
    Elevation = ElevationFound ? maximum : 0;
    return true;
}

bool TKClass_MObjectFrame::MFrameElevation(double& AMaxElevation)
{
    const TKClass_MObjectFrameElevation* options = FrameElevation();
    if (!options || !options->AlignElevation())
        return false;
    if (options->UserStartElevation()) {
        AMaxElevation = options->StartElevation();
        return true;
    }
    AMaxElevation = MaxElevation;
    return ElevationFound;
}

bool TKClass_MObjectFrame::CheckFrameElevationChange()
{
    double elevation = 0;
    if (!CalcFrameElevation(elevation) || elevation == MaxElevation)
        return false;
    ObjectsChanged();
    return true;
}

// ---- Calculation ----

void TKClass_MObjectFrame::CalcDraw(TKolvexDC& CalcDC)
{
    if (InPrimaryCalc())
        FirstCalculation();
    TKClass_GraphicGroup::CalcDraw(CalcDC);
}

void TKClass_MObjectFrame::FirstCalculation()
{
    try {
        if (IsInLayout())
            ClearObjects(true);
        const TKL_MFrameConType connection = ConnectionType();
        TKClass_MObjectFrameParams* params = FrameParams();
        if (params && params->ProjectParams() && (connection == KLMCon_Project || connection == KLMCon_Database))
            DATA_TryOpenDataConnection(*params->ProjectParams());
        SetElementParams();
    } catch (const std::exception& error) {
        AddGraphException(error);
    }
}

void TKClass_MObjectFrame::SetElementParams()
{
    if (GetMFrameObjectCount() > 0) {
        CheckLoadFrameObject(0);
        double elevation = 0;
        CalcFrameElevation(elevation);
        MaxElevation = elevation;
    } else {
        ElevationFound = false;
        MaxElevation = 0;
    }
    MaxBasePY = 0;
    ResetStartOnDataSequence();
    CheckScaleField();
    SetGroupElementParams();
    CalcMaxBasePY();
}

// ---- Clearing and refreshing ----

void TKClass_MObjectFrame::ClearFrameQueryResults(bool ClearFrameQueryParams)
{
    if (TKClass_KQSingleQueries* queries = GetFrameQueries()) {
        queries->ClearLoadedResults();
        if (ClearFrameQueryParams)
            queries->ClearParams();
    }
}

void TKClass_MObjectFrame::ClearObjects(bool ClearFrameQueryParams)
{
    if (FMessData)
        FMessData->UnloadData();
    LoadedSVs()->FreeAll();
    if (TKClass_MObjectFrameParams* params = FrameParams()) {
        if (TKClass_KQResult* result = params->FrameElements())
            result->Clear();
        params->CurrentSelectedObjectINVID.clear();
        params->SetConnectionType(KLMCon_ResultObjects);
    }
    FSQuery.reset();
    ClearFrameQueryResults(ClearFrameQueryParams);
}

void TKClass_MObjectFrame::ClearData(TKolvexDC* CalcDC, bool ClearFrameQueryParams)
{
    ClearObjects(ClearFrameQueryParams);
    SetElementParams();
    if (CalcDC)
        CalcDraw(*CalcDC);
}

void TKClass_MObjectFrame::RefreshData(bool ClearFrameQueryParams)
{
    if (FMessData)
        FMessData->UnloadData();
    LoadedSVs()->FreeAll();
    ClearFrameQueryResults(ClearFrameQueryParams);
    ObjectsChanged();
}

void TKClass_MObjectFrame::ObjectsChanged()
{
    if (TKClass_KQResult* result = FrameElements())
        result->DeleteUnUsedProjects();
    SetElementParams();
    CalcDrawDC();
}

void TKClass_MObjectFrame::SetSourceQuery(TK_Kolvex* SourceQuery)
{
    FSQuery = CopyFrameSourceQuery(SourceQuery);
}

// ---- Binding ----

bool TKClass_MObjectFrame::CheckAssignKOMDB(IKolvexGraphicDataNode* KOMClass)
{
    TKClass_MObjectFrameParams* params = FrameParams();
    const TKClass_ObjectFrameLinkOptions* options = params ? params->ObjectFrameLinkOptions() : nullptr;
    if (!params)
        return false;
    const TKGraphicDataNodeKind kind = KOMClass ? KOMClass->GraphicDataNodeKind() : kgdnk_Other;
    const bool database = options && kind == kgdnk_Database && options->LinkDatabase();
    const bool project = options && kind == kgdnk_Project && options->LinkProject();
    if (!database && !project) {
        params->SetConnectionType(KLMCon_ResultObjects);
        return false;
    }
    TPJO_Database* nodeDatabase = KOMClass->GraphicDataNodeDatabase();
    if (!nodeDatabase)
        return true;
    TKClass_ProjectParams* frameProject = params->ProjectParams();
    frameProject->SetPrjDatabaseName(nodeDatabase->DatabaseName());
    if (project) {
        params->SetConnectionType(KLMCon_Project);
        if (const TKClass_ProjectParams* nodeProject = KOMClass->GraphicDataNodeProjectParams()) {
            frameProject->AssignClass(nodeProject);
            if (frameProject->PrjDatabaseName().isEmpty())
                frameProject->SetPrjDatabaseName(nodeDatabase->DatabaseName());
        }
        if (TKClass_Databases* databases = GetDatabases())
            databases->ProjectNeeded(*frameProject);
    } else if (nodeDatabase->IsOpen()) {
        params->SetConnectionType(KLMCon_Database);
    }
    return true;
}

void TKClass_MObjectFrame::CheckExecuteMasterFrameQuery()
{
    const TKL_MFrameConType connection = ConnectionType();
    const TKClass_KQSingleQueries* queries = GetFrameQueries();
    if ((connection != KLMCon_Project && connection != KLMCon_Database) || !queries || queries->Count() == 0)
        return;
    if (TPJO_Database* database = INFO_GetDatabase())
        DATA_ExecuteMasterFrameQuery(database, nullptr);
}

bool TKClass_MObjectFrame::HandleDataFromNode(IKolvexGraphicDataNode* KOMClass, bool AppendData)
{
    if (!AppendData) {
        ClearObjects(true);
        CheckAssignKOMDB(KOMClass);
    }
    const bool added = KOMClass && KOMClass->GraphicDataNodeAddObjectsToQueryResult(FrameElements(), AppendData);
    if (!AppendData && KOMClass)
        SetSourceQuery(KOMClass->GraphicDataNodeParentSingleQuery());
    CheckExecuteMasterFrameQuery();
    return added;
}

void TKClass_MObjectFrame::DATA_DataFromKOM(TKolvexDC& CalcDC, IKolvexGraphicDataNode* KOMClass, bool AppendData)
{
    HandleDataFromNode(KOMClass, AppendData);
    SetElementParams();
    CalcDraw(CalcDC);
}

void TKClass_MObjectFrame::DATA_DataFromKQResult(TKClass_KQResult* SourceKQResult, TKClass_KQSingleQuery* SourceQuery,
                                                 IKolvexGraphicDataNode* SourceNode, bool AppendData,
                                                 bool ClearFrameQueryParams)
{
    TKClass_KQResult* result = FrameElements();
    if (!result)
        return;
    if (!AppendData) {
        ClearObjects(ClearFrameQueryParams);
        SetSourceQuery(SourceQuery);
        CheckAssignKOMDB(SourceNode);
    }
    if (SourceKQResult && !AppendData) {
        result->AssignClass(SourceKQResult);
    } else if (SourceKQResult) {
        // Appended: each hit once, with its project.
        const TKClass_KQResultObjects* hits = SourceKQResult->GetObjects();
        const TKClass_ProjectList* projects = SourceKQResult->GetProjects();
        for (qsizetype i = 0; hits && i < hits->Count(); ++i) {
            const TKClass_KQResultObject* hit = hits->Object(i);
            if (!hit || result->GetObjects()->FindObject(hit->ObjectType(), hit->ObjectIdent()))
                continue;
            if (const TKClass_ProjectParams* project = projects ? projects->FindProjectParams(hit->GetPRJID()) : nullptr)
                result->CheckAddProject(*project);
            if (TK_Kolvex* copy = result->GetObjects()->AddClassToCollection(ClassOf<TKClass_KQResultObject>()))
                copy->AssignClass(hit);
        }
    }
    SetElementParams();
    CalcDrawDC();
}

void TKClass_MObjectFrame::DATA_DataFromKQResult(TKClass_KQResult* SourceKQResult)
{
    DATA_DataFromKQResult(SourceKQResult, nullptr, nullptr, false, false);
}

void TKClass_MObjectFrame::DATA_SetDatabaseConnection(TPJO_Database* DataBase)
{
    TKClass_MObjectFrameParams* params = FrameParams();
    if (!DataBase || !params)
        return;
    params->ProjectParams()->SetPrjDatabaseName(DataBase->DatabaseName());
    if (!DataBase->IsOpen())
        return;
    params->SetConnectionType(KLMCon_Database);
    SetElementParams();
    CalcDrawDC();
}

void TKClass_MObjectFrame::DATA_AllowAllLinkTypes()
{
    if (TKClass_MObjectFrameParams* params = FrameParams(); params && params->ObjectFrameLinkOptions())
        params->ObjectFrameLinkOptions()->AllowAllLinkTypes();
}

// ---- Storing ----

void TKClass_MObjectFrame::BeforeTKStore()
{
    TKClass_GraphicGroup::BeforeTKStore();
    FOriginalFrameParams.reset();
    TKClass_MObjectFrameParams* params = FrameParams();
    if (!params || !IsInLayout())
        return;
    FOriginalFrameParams = params->CreateCopy();
    // AfterTKStore does not run when this raises: the parameters are restored here then.
    try {
        if (TKClass_KQResult* result = params->FrameElements())
            result->Clear();
        if (TKClass_ProjectParams* project = params->ProjectParams())
            project->ClearProperties();
        params->SetConnectionType(KLMCon_ResultObjects);
    } catch (...) {
        params->AssignClass(FOriginalFrameParams.get());
        FOriginalFrameParams.reset();
        throw;
    }
}

void TKClass_MObjectFrame::AfterTKStore()
{
    if (FOriginalFrameParams) {
        const TKOwned<TK_Kolvex> original = std::move(FOriginalFrameParams);
        if (TKClass_MObjectFrameParams* params = FrameParams())
            params->AssignClass(original.get());
    }
    TKClass_GraphicGroup::AfterTKStore();
}

// ---- Copies of the graphic to other data ----

void TKClass_MObjectFrame::ExchangeGraphicLinks(const TKClass_ProjectParams& SProjectParams,
                                                const TKClass_ProjectParams& DProjectParams, qint32 OLDLOCID,
                                                qint32 NEWLOCID)
{
    using namespace TK_MObjectFrame_Binding_impl;
    TKClass_KQResult* result = FrameElements();
    TKClass_ProjectList* projects = result ? result->GetProjects() : nullptr;
    TKClass_KQResultObjects* hits = result ? result->GetObjects() : nullptr;
    if (!projects || !hits)
        return;
    bool exchanged = false;
    for (qsizetype i = 0; i < projects->Count(); ++i) {
        TKClass_ProjectParams* project = projects->ProjectParams(i);
        if (project && project->PrjID() == SProjectParams.PrjID()) {
            project->AssignClass(&DProjectParams);
            exchanged = true;
        }
    }
    if (!exchanged)
        return;
    for (qsizetype i = 0; i < hits->Count(); ++i) {
        TKClass_KQResultObject* hit = hits->Object(i);
        const QString ident = hit ? hit->ObjectIdent() : QString();
        if (ident.left(kProjectIDLength) != SProjectParams.PrjID())
            continue;
        QString renewed = DProjectParams.PrjID() + ident.mid(kProjectIDLength);
        // The object itself was copied under another number: the hit follows it.
        bool ok = false;
        const qint32 location = ident.mid(kProjectIDLength, kLocationEnd - kProjectIDLength).toInt(&ok);
        if (OLDLOCID != -1 && ok && location == OLDLOCID)
            renewed = renewed.left(kProjectIDLength)
                      + QStringLiteral("%1").arg(NEWLOCID, kLocationDigits, 10, QChar(u'0')) + renewed.mid(kLocationEnd);
        hit->SetObjectIdent(renewed);
    }
}

void TKClass_MObjectFrame::CheckExchangeDataBaseLinks(const QString& ADCDataBaseName, bool ForceChangeDBName)
{
    TKClass_KQResult* result = FrameElements();
    TKClass_ProjectList* projects = result ? result->GetProjects() : nullptr;
    if (!projects)
        return;
    TKClass_Databases* databases = ForceChangeDBName ? nullptr : GetDatabases();
    if (databases)
        databases->InitConfigDataBases();
    for (qsizetype i = 0; i < projects->Count(); ++i) {
        TKClass_ProjectParams* project = projects->ProjectParams(i);
        if (project && (ForceChangeDBName || !databases || !databases->FindDataBaseItem(project->PrjDatabaseName())))
            project->SetPrjDatabaseName(ADCDataBaseName);
    }
}

// ---- Quick-view settings ----

TKClass_GraphicElementar* TKClass_MObjectFrame::QView_IAmQVClassHandler(TK_Kolvex* QVSetting)
{
    if (TKClass_GraphicElementar* handler = TKClass_GraphicGroup::QView_IAmQVClassHandler(QVSetting))
        return handler;
    const TKClass_MObjectFrameElevation* options = FrameElevation();
    if (ObjectAs<TKClass_QVC_MFrameStartElevation>(QVSetting) && options && options->CanSetStartElevation())
        return this;
    return nullptr;
}

bool TKClass_MObjectFrame::QView_PrepareConfigClass(TK_Kolvex* QVSetting)
{
    if (TKClass_GraphicGroup::QView_PrepareConfigClass(QVSetting))
        return true;
    auto* setting = ObjectAs<TKClass_QVC_MFrameStartElevation>(QVSetting);
    const TKClass_MObjectFrameElevation* options = FrameElevation();
    if (!setting || !options || !options->CanSetStartElevation())
        return false;
    setting->SetStartElevation(options->StartElevation());
    return true;
}

void TKClass_MObjectFrame::QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode)
{
    TKClass_GraphicGroup::QView_DoPropChange(QVSetting, ChangeCode);
    const auto* setting = ObjectAs<TKClass_QVC_MFrameStartElevation>(QVSetting);
    TKClass_MObjectFrameElevation* options = FrameElevation();
    if (!setting || !options || !options->CanSetStartElevation())
        return;
    options->SetStartElevation(setting->StartElevation());
    ObjectsChanged();
}
