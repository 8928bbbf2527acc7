// STORED FORMAT: site plans. A change needs a round-trip test.
#include "graphics/siteplans/TK_SitePlan.h"

#include "core/model/TK_KolvexClipboard.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <cmath>

namespace TK_SitePlan_impl {
namespace {

constexpr quint16 kMsgSitePlan = 2397;
// The command that zooms the graphics window to the page.
constexpr quint16 kNotifyZoomToPage = 34;
// A copy lies this far right of and below its original, 1/10 mm.
constexpr qint32 kDuplicateOffset = 100;
// The limits of a plan without objects.
constexpr double kEmptyLimitMin = 0.0;
// Used for both directions, so an empty plan still gets a square frame with a real extent instead
// of one of zero width and height.
constexpr double kEmptyLimitMax = 1000.0;

} // namespace
} // namespace TK_SitePlan_impl

// Flag is written only when the result is true. For any other kind the caller's value stays as it
// was, so the result must be tested before Flag is used.
bool SitePlanChangeFlagOfCheck(qint32 Check, TSitePlanChangeFlag& Flag)
{
    switch (Check) {
    case kspc_SceneProperties:
        Flag = sitecfl_SceneProperties;
        return true;
    case kspc_Scale:
        Flag = sitecfl_ScaleChanged;
        return true;
    case kspc_Scenes:
        Flag = sitecfl_SceneAddDelete;
        return true;
    case kspc_OffsetObjects:
        Flag = sitecfl_OffsetObjects;
        return true;
    case kspc_SceneVisibility:
        Flag = sitecfl_SceneVisibleFlag;
        return true;
    case kspc_CalculationOptions:
        Flag = sitecfl_CalculationOptions;
        return true;
    case kspc_AddObjects:
        Flag = sitecfl_AddObjects;
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Schema

void TKClass_SitePlan::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SitePlanObjects>(), ObjSitePlanObjects);
    InitKolvexClass(ClassOf<TKClass_ProjectList>(), ObjProjectList);
    InitKolvexClass(ClassOf<TKClass_SitePlanParams>(), ObjSitePlanParams);
    InitKolvexClass(ClassOf<TKClass_SitePlanScenes>(), ObjSitePlanScenes);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    // Held as a byte property but read and written as a boolean through UseInLayoutOverview and
    // SetUseInLayoutOverview.
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseInLayoutOverview);
    InitKolvexClass(ClassOf<TKClass_LegendItems>(), ObjLegendItems);
}

void TKClass_SitePlan::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    SaveSitePlanObjects.reset();
    SaveProjectList.reset();
    PrevShowGitt = false;
    PrevShowNames = true;
    PlanLR = PlanHR = 0.0;
    PlanLCMM = PlanHCMM = 0;
    MapScreenScale = 1.0;
    MapScaleFactor = 1;
    MapScrollX = MapScrollY = 0;
    WorkStarted = false;
    ToolScreenRect = QRect();
}

void TKClass_SitePlan::FreeRuntimeFields()
{
    // The objects and projects held aside are released before the base class tears down its own
    // run-time state, the reverse of the order in InitRuntimeFields.
    SaveSitePlanObjects.reset();
    SaveProjectList.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_SitePlanObjects* TKClass_SitePlan::SitePlanObjects() const
{
    return GetObjectAs<TKClass_SitePlanObjects>(ObjSitePlanObjects);
}

TKClass_ProjectList* TKClass_SitePlan::ProjectList() const
{
    return GetObjectAs<TKClass_ProjectList>(ObjProjectList);
}

TKClass_SitePlanParams* TKClass_SitePlan::SitePlanParams() const
{
    return GetObjectAs<TKClass_SitePlanParams>(ObjSitePlanParams);
}

TKClass_SitePlanScenes* TKClass_SitePlan::SitePlanScenes() const
{
    return GetObjectAs<TKClass_SitePlanScenes>(ObjSitePlanScenes);
}

TKClass_LegendItems* TKClass_SitePlan::LegendItems() const
{
    return GetObjectAs<TKClass_LegendItems>(ObjLegendItems);
}

QString TKClass_SitePlan::UserClassName() const
{
    return TextOrMessage(Name(), TK_SitePlan_impl::kMsgSitePlan);
}

void TKClass_SitePlan::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // The whole record is replaced by a default one, so nothing the caller had filled in before
    // survives.
    info = TTK_ClipboardInfo();
}

void TKClass_SitePlan::TreeViewUI_CreateChildNodes()
{
    if (!WorkStarted)
        return;
    // The casts give the braced list a single element type, which the loop needs to compile. A
    // missing sub-object is passed over.
    for (TK_Kolvex* child : {static_cast<TK_Kolvex*>(SitePlanObjects()), static_cast<TK_Kolvex*>(SitePlanParams()),
                             static_cast<TK_Kolvex*>(SitePlanScenes())})
        if (child)
            TreeViewUI_AddChildClass(child);
}

bool TKClass_SitePlan::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    // The parent is compared as well as the type, so a scene that lies in another plan's
    // collection does not lose its layer and elements here.
    if (auto* scene = ObjectAs<TKClass_SitePlanScene>(item); scene && scene->ParentKolvex == SitePlanScenes())
        BeforeSceneDelete(scene);
    return true;
}

void TKClass_SitePlan::AfterUserDuplicateCollectionItem()
{
    using namespace TK_SitePlan_impl;
    // The new position is set before the start, because SitePlanStartStop generates the elements
    // and they should be built at the shifted place. A paper position of 250, 400 becomes 350,
    // 500, which is 1 cm further each way.
    if (TKClass_SitePlanParams* params = SitePlanParams()) {
        params->SetPaperX(params->PaperX() + kDuplicateOffset);
        params->SetPaperY(params->PaperY() + kDuplicateOffset);
    }
    SitePlanStartStop();
}

bool TKClass_SitePlan::IsObjectScene(qint32 SceneType)
{
    return SceneType == TKClass_SitePlanScene::SceneText || SceneType == TKClass_SitePlanScene::SceneTagLine
           || SceneType == TKClass_SitePlanScene::SceneSymbol;
}

// ---------------------------------------------------------------------------------------------
// Master plan and page

bool TKClass_SitePlan::IsMasterSiteplan() const
{
    // By class id, so that a collection kept as read counts as well.
    for (const TK_Kolvex* ancestor = ParentKolvex; ancestor; ancestor = ancestor->ParentKolvex)
        if (ancestor->IsClassType(SiteplansClassID))
            return false;
    // Also reached by a plan without a parent, which therefore counts as a master. The walk goes
    // up to the root, so a collection of site plans above the direct parent is found too.
    return true;
}

TKClass_Graphic* TKClass_SitePlan::ParentGraphic() const
{
    return ObjectAs<TKClass_Graphic>(GetParentClass(ClassOf<TKClass_Graphic>()));
}

bool TKClass_SitePlan::InLayout() const
{
    const TKClass_Graphic* graphic = ParentGraphic();
    // A plan outside a graphic is not in a layout.
    return graphic && graphic->IsLayout();
}

bool TKClass_SitePlan::AllowPreparePage() const
{
    if (!IsMasterSiteplan())
        return false;
    // Only an existing graphic can refuse here. A master plan outside a graphic gets true, which
    // is why CheckPrepareGraphicPage tests the graphic itself.
    const TKClass_Graphic* graphic = ParentGraphic();
    return !(graphic && graphic->HasUseFullSubSiteplans());
}

void TKClass_SitePlan::CheckPrepareGraphicPage()
{
    TKClass_Graphic* graphic = ParentGraphic();
    // The order of the tests matters: PrepareSitePlanPage does the resizing as well as reporting
    // it, so it must run only after the plan is known to be allowed to change the page. The zoom
    // follows only when the page really changed.
    if (graphic && AllowPreparePage() && graphic->PrepareSitePlanPage())
        graphic->PostNotification(TK_SitePlan_impl::kNotifyZoomToPage, 0);
}

bool TKClass_SitePlan::SitePlanHasObjects() const
{
    const TKClass_SitePlanObjects* objects = SitePlanObjects();
    return objects && objects->Count() > 0;
}

// ---------------------------------------------------------------------------------------------
// Coordinates and size

void TKClass_SitePlan::TransGauss()
{
    TKClass_SitePlanObjects* objects = SitePlanObjects();
    const TKClass_SitePlanParams* params = SitePlanParams();
    if (!objects || !params)
        return;
    // A meridian of 0 means no zone conversion. Both branches start from the world coordinates and
    // never from the previous plan coordinates, so repeated calls or a changed meridian do not add
    // up conversion errors.
    const double meridian = params->Meridian();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_SitePlanObject* object = objects->Object(i);
        if (!object)
            continue;
        if (meridian != 0.0) {
            const TGKCoordinates plan = GK_ChangeZone(object->WorldX(), object->WorldY(), meridian);
            object->SetPlanX(plan.Easting);
            object->SetPlanY(plan.Northing);
        } else {
            object->SetPlanX(object->WorldX());
            object->SetPlanY(object->WorldY());
        }
    }
}

void TKClass_SitePlan::SetFrameToObjectMax()
{
    using namespace TK_SitePlan_impl;
    TKClass_SitePlanParams* params = SitePlanParams();
    if (!params)
        return;
    // The extent is read from the object collection and not worked out here, so it must be current
    // before the call. Without objects those fields are ignored and the fixed limits are used.
    // SetLimits takes minimum and maximum in pairs, first R, then H.
    const TKClass_SitePlanObjects* objects = SitePlanObjects();
    if (!objects || objects->Count() == 0)
        params->SetLimits(kEmptyLimitMin, kEmptyLimitMax, kEmptyLimitMin, kEmptyLimitMax);
    else
        params->SetLimits(objects->ObjectsMinR, objects->ObjectsMaxR, objects->ObjectsMinH, objects->ObjectsMaxH);
    // Must come after SetLimits, so that the change is handled with the new limits.
    params->FrameChanged();
}

void TKClass_SitePlan::CalcMapDimension()
{
    const TKClass_SitePlanParams* params = SitePlanParams();
    const double scale = params ? params->Scale() : 0.0;
    // Guards the division below. Missing parameters also read as scale 0, so params is not null
    // past this branch.
    if (scale == 0.0) {
        PlanLR = PlanHR = 0.0;
        PlanLCMM = PlanHCMM = 0;
        return;
    }
    // The Final limits are taken as they stand, so they have to be up to date before the call.
    const double factor = params->CoordFactor();
    const double width = factor * (params->FinalMaxR - params->FinalMinR);
    const double height = factor * (params->FinalMaxH - params->FinalMinH);
    PlanLR = width;
    PlanHR = height;
    // Metres in the world for each 1/10 mm on paper. At scale 1000 the unit is 0.1, so a width of
    // 500 m gives 5000, which is 50 cm on paper.
    const double unit = scale / 10000.0;
    // nearbyint follows the current rounding mode, by default halves to even, so 2.5 becomes 2 and
    // 3.5 becomes 4.
    PlanLCMM = qint32(std::nearbyint(width / unit));
    PlanHCMM = qint32(std::nearbyint(height / unit));
}

bool TKClass_SitePlan::AllowRoundCorners() const
{
    const TKClass_SitePlanParams* params = SitePlanParams();
    const TKClass_SitePlanScenes* scenes = SitePlanScenes();
    if (!params)
        return true;
    // The grid fit needs every one of these conditions; if one fails, corner values may be
    // rounded. With automatic limits and a paper size of 2000 by 0, for instance, the height test
    // fails and the result is true.
    const bool gridFit = params->AutoLimits() && params->SizeOnPaper() && params->PaperWidth() > 0
                         && params->PaperHeight() > 0 && scenes && scenes->MinGridStepCount() > 0;
    return !gridFit;
}

// ---------------------------------------------------------------------------------------------
// Names

QString TKClass_SitePlan::GetSingleObjectName(const TKClass_SitePlanObject& AnBrg)
{
    // An object not loaded yet has no identifier, so the name is empty and not a lone "$". The
    // generated elements carry this same text as their link name, so a change of its form would
    // part them from their objects.
    if (!AnBrg.KolvexObject)
        return {};
    return QStringLiteral("$") + AnBrg.KolvexObject->INVID_GetLocationINVID();
}

void TKClass_SitePlan::GetGenDataFieldNames(TStringList& List) const
{
    if (const TKClass_ProjectList* projects = ProjectList())
        projects->GetGenDataFieldNames(List, eflf_longshort);
    else
        List.Clear();
}
