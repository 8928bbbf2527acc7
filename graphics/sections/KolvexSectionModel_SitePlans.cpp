// The site plans' answers of the graphic document's section and site-plan interface.
#include "graphics/sections/KolvexSectionModel.h"

#include "core/collections/TStringList.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"

#include <functional>

namespace KolvexSectionModel_SitePlans_impl {
namespace {

// Takes a const object because the interface hands most plans over that way, and drops the const
// so that one helper serves readers and changers alike. Callers test the result for null, which is
// how a record kept of another class drops out of nearly every member below.
TKClass_SitePlan* PlanAs(const TK_Kolvex* Object)
{
    return ObjectAs<TKClass_SitePlan>(const_cast<TK_Kolvex*>(Object));
}

// Null stands for two cases, an object that is no TKClass_SitePlan and a site plan without
// parameters, so callers need a single test.
TKClass_SitePlanParams* ParamsOf(const TK_Kolvex* Object)
{
    const TKClass_SitePlan* plan = PlanAs(Object);
    return plan ? plan->SitePlanParams() : nullptr;
}

// The master site plan, then every sub-site plan, in order; records kept of another class are
// passed over.
void ForEachSitePlan(const TKClass_Graphic& Graphic, const std::function<void(TKClass_SitePlan&)>& Action)
{
    // Master and collection may each be missing. The loop goes by index and reads Count afresh on
    // every pass, so an Action that adds or removes sub-plans would shift the items under it.
    if (TKClass_SitePlan* master = PlanAs(Graphic.GetMasterSitePlan()))
        Action(*master);
    if (const TK_Kolvex* subPlans = Graphic.GetSubSiteplans())
        for (qsizetype i = 0; i < subPlans->Count(); ++i)
            if (TKClass_SitePlan* plan = PlanAs(subPlans->CollectionItemClass(i)))
                Action(*plan);
}

// Decides whether the names can be answered here at all. One record of another class is enough for
// false, since ForEachSitePlan would silently leave it out of the answer. Null entries do not
// count against the graphic, and a graphic without any plans gives true.
bool AllPlansAreSitePlans(const TKClass_Graphic& Graphic)
{
    if (const TK_Kolvex* master = Graphic.GetMasterSitePlan(); master && !PlanAs(master))
        return false;
    if (const TK_Kolvex* subPlans = Graphic.GetSubSiteplans())
        for (qsizetype i = 0; i < subPlans->Count(); ++i)
            if (const TK_Kolvex* plan = subPlans->CollectionItemClass(i); plan && !PlanAs(plan))
                return false;
    return true;
}

} // namespace
} // namespace KolvexSectionModel_SitePlans_impl

using namespace KolvexSectionModel_SitePlans_impl;

void TKolvexSectionModel::AddSitePlanNames(const TKClass_Graphic& Graphic, TStringList& Names) const
{
    if (!AllPlansAreSitePlans(Graphic)) {
        IKolvexSectionSitePlanModel::AddSitePlanNames(Graphic, Names);
        return;
    }
    // Names is not cleared first, so the plans' names join whatever the caller already holds.
    // Unnamed plans add nothing.
    ForEachSitePlan(Graphic, [&](TKClass_SitePlan& plan) {
        if (!plan.Name().isEmpty())
            Names.Add(plan.Name());
    });
}

TK_Kolvex* TKolvexSectionModel::FindSitePlan(const TKClass_Graphic& Graphic, const QString& Name) const
{
    if (!AllPlansAreSitePlans(Graphic))
        return IKolvexSectionSitePlanModel::FindSitePlan(Graphic, Name);
    // Without this test an empty Name would compare equal to the first unnamed plan.
    if (Name.isEmpty())
        return nullptr;
    TK_Kolvex* found = nullptr;
    ForEachSitePlan(Graphic, [&](TKClass_SitePlan& plan) {
        // ForEachSitePlan cannot be stopped early, so the test of found keeps the first match. The
        // master therefore wins over a sub-plan of the same name, and of two sub-plans "North" and
        // "NORTH" the earlier one is returned.
        if (!found && plan.Name().compare(Name, Qt::CaseInsensitive) == 0)
            found = &plan;
    });
    return found;
}

bool TKolvexSectionModel::MasterSitePlanScale(const TKClass_Graphic& Graphic, double& Scale) const
{
    const TK_Kolvex* master = Graphic.GetMasterSitePlan();
    if (!PlanAs(master))
        return IKolvexSectionSitePlanModel::MasterSitePlanScale(Graphic, Scale);
    const TKClass_SitePlanParams* params = ParamsOf(master);
    // A master site plan without parameters answers false and leaves Scale as the caller set it;
    // the interface's own answer is not asked in this case.
    if (!params)
        return false;
    Scale = params->Scale();
    return true;
}

TK_Kolvex* TKolvexSectionModel::SitePlanOf(const TKClass_Graphic&, const TK_Kolvex* Object) const
{
    return Object ? Object->GetParentClassSelf(ClassOf<TKClass_SitePlan>()) : nullptr;
}

void TKolvexSectionModel::SitePlansObjectsFromLayoutOverview(TKClass_Graphic& Graphic, TKClass_KQResult* Result) const
{
    // Every plan receives the same Result. UseInLayoutOverview is not tested here, unlike in the
    // clearing below.
    ForEachSitePlan(Graphic, [&](TKClass_SitePlan& plan) { plan.ObjectsFromLayoutOverview(Result); });
}

void TKolvexSectionModel::SitePlansClearLayoutOverviewObjects(TKClass_Graphic& Graphic) const
{
    ForEachSitePlan(Graphic, [](TKClass_SitePlan& plan) {
        // Plans not used in the layout overview keep their objects.
        if (plan.UseInLayoutOverview())
            plan.ClearSitePlanObjects();
    });
}

void TKolvexSectionModel::SitePlansCheckExchangeDataBaseLinks(TKClass_Graphic& Graphic, const QString& ADCDatabaseName,
                                                              bool Force) const
{
    ForEachSitePlan(Graphic, [&](TKClass_SitePlan& plan) { plan.CheckExchangeDataBaseLinks(ADCDatabaseName, Force); });
}

// The old and new location IDs of the public member are not part of this share; the plans see only
// the source and destination projects.
void TKolvexSectionModel::SitePlansExchangeGraphicLinks(TKClass_Graphic& Graphic, const TKClass_ProjectParams& Source,
                                                        const TKClass_ProjectParams& Destination) const
{
    ForEachSitePlan(Graphic, [&](TKClass_SitePlan& plan) { plan.ExchangeGraphicLinks(Source, Destination); });
}

void TKolvexSectionModel::CheckSitePlanObjects(TK_Kolvex* SitePlan, qint32 Check) const
{
    TKClass_SitePlan* plan = PlanAs(SitePlan);
    if (!plan)
        return;
    // The start value only initialises the variable; the flag is used solely after
    // SitePlanChangeFlagOfCheck has accepted the check. kspc_Properties is looked at when no flag
    // belongs to the check, and any other number does nothing.
    TSitePlanChangeFlag flag = sitecfl_SitePlanStart;
    if (SitePlanChangeFlagOfCheck(Check, flag))
        plan->CheckSitePlanObjects(flag);
    else if (Check == kspc_Properties)
        plan->CheckSitePlanObjectsProperties();
}

void TKolvexSectionModel::CheckSitePlanPositions(TK_Kolvex* SitePlan) const
{
    if (TKClass_SitePlan* plan = PlanAs(SitePlan))
        plan->CheckSitePlanPositions(sitecfl_OffsetFrame);
}

void TKolvexSectionModel::SelectSitePlanNode(TK_Kolvex* SitePlan, qint32 Node) const
{
    const TKClass_SitePlan* plan = PlanAs(SitePlan);
    // Stays null for an unknown node number, a plan of another class or a missing child, and the
    // tree's selection is then left alone.
    TK_Kolvex* node = nullptr;
    if (plan && Node == 0)
        node = plan->SitePlanObjects();
    else if (plan && Node == 1)
        node = plan->SitePlanParams();
    else if (plan && Node == 2)
        node = plan->SitePlanScenes();
    if (node)
        node->TreeViewUI_SelectNode();
}

// Only the master is asked; the sub-site plans never handle the setting. Null means that nobody
// here claims it.
TK_Kolvex* TKolvexSectionModel::SitePlanQVClassHandler(const TKClass_Graphic& Graphic, TK_Kolvex* Setting) const
{
    TKClass_SitePlan* master = PlanAs(Graphic.GetMasterSitePlan());
    return master ? master->QView_IAmQVClassHandler(Setting) : nullptr;
}

bool TKolvexSectionModel::SitePlanQVPrepareConfigClass(const TKClass_Graphic& Graphic, TK_Kolvex* Setting) const
{
    TKClass_SitePlan* master = PlanAs(Graphic.GetMasterSitePlan());
    // The master must claim the setting before it prepares it, so a setting that belongs elsewhere
    // is not touched.
    return master && master->QView_IAmQVClassHandler(Setting) && master->QView_PrepareConfigClass(Setting);
}

void TKolvexSectionModel::SitePlanQVDoPropChange(const TKClass_Graphic& Graphic, TK_Kolvex* Setting,
                                                 quint16 ActionCode) const
{
    TKClass_SitePlan* master = PlanAs(Graphic.GetMasterSitePlan());
    if (master && master->QView_IAmQVClassHandler(Setting))
        master->QView_DoPropChange(Setting, ActionCode);
}

void TKolvexSectionModel::SitePlansElementDeleted(TKClass_Graphic& Graphic, const TK_Kolvex* Element) const
{
    ForEachSitePlan(Graphic, [Element](TKClass_SitePlan& plan) {
        // A plan without an object collection has nothing to forget and is passed over.
        if (TKClass_SitePlanObjects* objects = plan.SitePlanObjects())
            objects->ElementDeleted(Element);
    });
}

void TKolvexSectionModel::SitePlanStartStop(TK_Kolvex* SitePlan) const
{
    if (TKClass_SitePlan* plan = PlanAs(SitePlan))
        plan->SitePlanStartStop();
}

bool TKolvexSectionModel::SitePlanWorkStarted(const TK_Kolvex* SitePlan) const
{
    const TKClass_SitePlan* plan = PlanAs(SitePlan);
    return plan && plan->WorkStarted;
}

void TKolvexSectionModel::MoveLayerElements(TKClass_Graphic& Graphic, TK_Kolvex*, qint32 LayerKind, bool Forward,
                                            TKRect& Repaint) const
{
    // The kind is narrowed to quint8 below. Without this test 259 would wrap to 3 and move the
    // section layers. The owner is ignored, as the graphic arranges its elements by layer kind
    // alone.
    if (LayerKind < 0 || LayerKind > 255)
        return;
    if (Forward)
        Graphic.ArangeLayerElementsForward(quint8(LayerKind), Repaint);
    else
        Graphic.ArangeLayerElementsBackward(quint8(LayerKind), Repaint);
}

bool TKolvexSectionModel::SitePlanKonfigurePage(const TK_Kolvex* SitePlan) const
{
    const TKClass_SitePlanParams* params = ParamsOf(SitePlan);
    return params && params->AutoPageLayout();
}

void TKolvexSectionModel::SitePlanDrawnSize(const TK_Kolvex* SitePlan, qint32& Width, qint32& Height) const
{
    const TKClass_SitePlan* plan = PlanAs(SitePlan);
    // Both sizes are written in every case, 0 by 0 for an object that is no site plan.
    Width = plan ? plan->PlanLCMM : 0;
    Height = plan ? plan->PlanHCMM : 0;
}

void TKolvexSectionModel::SitePlanPosition(const TK_Kolvex* SitePlan, qint32& X, qint32& Y) const
{
    const TKClass_SitePlanParams* params = ParamsOf(SitePlan);
    // A plan without parameters reports 0, 0, which a caller cannot tell from a plan placed at the
    // origin.
    X = params ? params->PaperX() : 0;
    Y = params ? params->PaperY() : 0;
}

bool TKolvexSectionModel::SitePlanHasObjects(const TK_Kolvex* SitePlan) const
{
    const TKClass_SitePlan* plan = PlanAs(SitePlan);
    return plan && plan->SitePlanHasObjects();
}

void TKolvexSectionModel::SetSitePlanCoordFieldNames(TK_Kolvex* SitePlan, const QString& XCoordFieldName,
                                                     const QString& YCoordFieldName) const
{
    // Both field names are replaced together, and an empty name is passed on like any other.
    if (TKClass_SitePlanParams* params = ParamsOf(SitePlan)) {
        params->SetXField(XCoordFieldName);
        params->SetYField(YCoordFieldName);
    }
}

void TKolvexSectionModel::SitePlanObjectsFromTable(TK_Kolvex* SitePlan, const QString& DatabaseName,
                                                   const TKClass_Table& Table) const
{
    if (TKClass_SitePlan* plan = PlanAs(SitePlan))
        plan->ObjectsFromTable(DatabaseName, Table);
}

void TKolvexSectionModel::SetSitePlanRange(TK_Kolvex* SitePlan, double MinRP, double MaxRP, double MinHP,
                                           double MaxHP) const
{
    // The limits go on in the order given, the RP pair before the HP pair; they are not compared
    // here.
    if (TKClass_SitePlanParams* params = ParamsOf(SitePlan))
        params->SetLimits(MinRP, MaxRP, MinHP, MaxHP);
}

void TKolvexSectionModel::SitePlanFrameChanged(TK_Kolvex* SitePlan) const
{
    if (TKClass_SitePlanParams* params = ParamsOf(SitePlan))
        params->FrameChanged();
}

void TKolvexSectionModel::ConvertOldSitePlan(TK_Kolvex* SitePlan, const TKLO_Plan& Old) const
{
    // Old is only read, and a target of another class stays as it is.
    if (TKClass_SitePlan* plan = PlanAs(SitePlan))
        plan->CONV3TO5(Old);
}
