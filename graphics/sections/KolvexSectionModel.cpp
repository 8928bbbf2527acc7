/*
 * Answers the graphic document's questions about sections by converting generic TK_Kolvex nodes to
 * TKClass_Section and passing the call on. A node that yields no section mostly gets a neutral
 * answer: false, zero or no action. The methods are const because the model itself is not changed,
 * yet several of them change the section they are given. The two exchange methods instead take a
 * whole graphic and handle its sections first, then its site plans.
 */
#include "graphics/sections/KolvexSectionModel.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_Sections.h"
#include "graphics/primitives/TK_SignOutLine.h"

#include <iterator>

namespace KolvexSectionModel_impl {
namespace {

// ObjectAs is called with a non-const pointer, so const is cast away here and restored by the
// return type. CalculatePaperX and LoadTin cast it away once more to call their section.
const TKClass_Section* SectionAs(const TK_Kolvex* Object)
{
    return ObjectAs<TKClass_Section>(const_cast<TK_Kolvex*>(Object));
}

} // namespace
} // namespace KolvexSectionModel_impl

bool TKolvexSectionModel::MasterSectionHorizontalScale(const TKClass_Graphic& Graphic, double& Scale) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Graphic.GetMasterCross());
    // Two cases differ here. Without a master section of this class the base interface answers; a
    // section without parameters gives false and leaves Scale as the caller set it.
    if (!section)
        return IKolvexSectionSitePlanModel::MasterSectionHorizontalScale(Graphic, Scale);
    const TKClass_SectionParams* params = section->SectionParams();
    if (!params)
        return false;
    Scale = params->HorizontalScale();
    return true;
}

bool TKolvexSectionModel::MasterSectionVerticalScale(const TKClass_Graphic& Graphic, double& Scale) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Graphic.GetMasterCross());
    if (!section)
        return IKolvexSectionSitePlanModel::MasterSectionVerticalScale(Graphic, Scale);
    const TKClass_SectionParams* params = section->SectionParams();
    // The vertical scale sits one level deeper than the horizontal one, in the scale parameters,
    // so either missing link ends in false with Scale untouched.
    const TKClass_ScaleParams* scale = params ? params->GetScaleParams() : nullptr;
    if (!scale)
        return false;
    Scale = scale->Scale();
    return true;
}

TK_Kolvex* TKolvexSectionModel::SectionOf(const TKClass_Graphic&, const TK_Kolvex* Object) const
{
    return Object ? Object->GetParentClassSelf(ClassOf<TKClass_Section>()) : nullptr;
}

bool TKolvexSectionModel::SectionWorkStarted(const TK_Kolvex* Section) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Section);
    return section && section->WorkStarted;
}

qint32 TKolvexSectionModel::CalculatePaperX(const TK_Kolvex* Section, double X, double Y, bool& Ok) const
{
    auto* section = const_cast<TKClass_Section*>(KolvexSectionModel_impl::SectionAs(Section));
    if (!section) {
        // Ok tells this 0 apart from a real paper position of 0.
        Ok = false;
        return 0;
    }
    return section->CalculatePaperX(X, Y, Ok);
}

bool TKolvexSectionModel::SectionHasPoints(const TK_Kolvex* Section) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Section);
    // The pointer is resolved step by step, so a missing section and a section without a points
    // node both count as having no points.
    const TKClass_SectionPoints* points = section ? section->SectionPoints() : nullptr;
    return points && points->Count() > 0;
}

bool TKolvexSectionModel::LoadTin(const TK_Kolvex* Section, const TKClass_ProjectionParams* Projection,
                                  const QList<TRealPoint3D>& Points, TKClass_PolyPoints& PolyPoints) const
{
    auto* section = const_cast<TKClass_Section*>(KolvexSectionModel_impl::SectionAs(Section));
    // The order of the tests matters: Projection is dereferenced only after it is known to be set.
    // If either is missing, PolyPoints stays as passed.
    return section && Projection && section->LoadTin(*Projection, Points, PolyPoints);
}

bool TKolvexSectionModel::SectionHasPlacedObjects(const TK_Kolvex* Section) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Section);
    const TKClass_SectionObjects* objects = section ? section->SectionObjects() : nullptr;
    return objects && objects->SchnittBrgC() > 0;
}

bool TKolvexSectionModel::FindSectionSceneName(const TK_Kolvex* Section, quint8 Layer, qint32 SceneID,
                                               QString& Name) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Section);
    if (!section) {
        // The name is emptied as well, so a caller that ignores the result does not go on with an
        // old one.
        Name.clear();
        return false;
    }
    return section->FindSectionSceneName(Layer, SceneID, Name);
}

bool TKolvexSectionModel::SectionKonfigurePage(const TK_Kolvex* Section) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Section);
    const TKClass_SectionParams* params = section ? section->SectionParams() : nullptr;
    return params && params->KonfigurePage();
}

void TKolvexSectionModel::SectionDrawnSize(const TK_Kolvex* Section, qint32& Width, qint32& Height) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Section);
    // Both outputs are written on either path; a node that is no section reports a size of 0 x 0.
    Width = section ? section->SchnittLCMM : 0;
    Height = section ? section->SchnittHCMM : 0;
}

void TKolvexSectionModel::SectionObjectsChanged(TK_Kolvex* Section, qint32 Kind) const
{
    auto* section = ObjectAs<TKClass_Section>(Section);
    if (!section)
        return;
    // Kind is a position in this table, so the order is part of the contract with the callers: 0
    // is ScenesChanged, 1 ScenesLoaded and 2 SceneObjectsChanged. Values such as -1 or 3 are
    // ignored.
    static constexpr TSectionObjectsChangeFlag flags[] = {socfl_ScenesChanged, socfl_ScenesLoaded,
                                                          socfl_SceneObjectsChanged};
    if (Kind >= 0 && Kind < qint32(std::size(flags)))
        section->SectionObjectsChanged(flags[Kind]);
}

void TKolvexSectionModel::SectionDimensionChanged(TK_Kolvex* Section) const
{
    if (auto* section = ObjectAs<TKClass_Section>(Section))
        section->SectionDimensionChanged(socfl_DimensionChanged);
}

void TKolvexSectionModel::SectionPropChange(TK_Kolvex* Section, TK_Kolvex* Sender, quint16 Code, TKRect&) const
{
    // The rectangle parameter is unnamed and not written, so the caller gets it back unchanged.
    if (auto* section = ObjectAs<TKClass_Section>(Section))
        section->SectionPropChange(Sender, Code);
}

void TKolvexSectionModel::SelectSectionNode(TK_Kolvex* Section, qint32 Node) const
{
    auto* section = ObjectAs<TKClass_Section>(Section);
    if (!section)
        return;
    // Stays null for a number outside 1 to 4 and when the section lacks the requested node; in
    // both cases nothing is selected.
    TK_Kolvex* node = nullptr;
    switch (Node) {
    case 1:
        node = section->SectionObjects();
        break;
    case 2:
        node = section->SectionPoints();
        break;
    case 3:
        node = section->SectionParams();
        break;
    case 4:
        node = section->SectionScenes();
        break;
    default:
        break;
    }
    if (node)
        node->TreeViewUI_SelectNode();
}

void TKolvexSectionModel::SectionStartStop(TK_Kolvex* Section) const
{
    if (auto* section = ObjectAs<TKClass_Section>(Section))
        section->SectionStartStop();
}

void TKolvexSectionModel::ConvertOldSection(TK_Kolvex* Section, const TKLO_Schnitt& Old) const
{
    if (auto* section = ObjectAs<TKClass_Section>(Section))
        section->CONV3TO5(Old);
}

bool TKolvexSectionModel::SectionMustShowFinishDialog(const TK_Kolvex* Section) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Section);
    return section && section->MustShowFinishSectionDialog();
}

bool TKolvexSectionModel::FinishSection(TK_Kolvex* Section) const
{
    auto* section = ObjectAs<TKClass_Section>(Section);
    // Here a node that is no section gives true, unlike the false of the other yes-or-no answers:
    // there is nothing left to finish, so the caller can go on.
    return !section || section->FinishSection(false);
}

void TKolvexSectionModel::RefreshSectionObjects(TK_Kolvex* Section) const
{
    if (auto* section = ObjectAs<TKClass_Section>(Section))
        section->RefreshSectionObjects();
}

bool TKolvexSectionModel::SectionLayerInfo(const TK_Kolvex* LayerInfos, qsizetype Index, QString& Name,
                                           TKClass_SignOutLine& SignOutLine) const
{
    // The node expected here is the collection of layer infos, not a section.
    const auto* infos = ObjectAs<TKClass_SectionLayerInfos>(const_cast<TK_Kolvex*>(LayerInfos));
    const TKClass_SectionLayerInfo* info = infos ? infos->LayerInfo(Index) : nullptr;
    if (!info)
        return false;
    Name = info->SectionLayername();
    // The sign outline is optional. An entry without one still returns true with its name, and the
    // caller's SignOutLine keeps its previous content.
    if (info->SignOutLine())
        SignOutLine.AssignClass(info->SignOutLine());
    return true;
}

namespace KolvexSectionModel_impl {
namespace {

// The master section, then the sub-sections in collection order.
template <class F>
void ForEachSection(const TKClass_Graphic& Graphic, F&& Action)
{
    // Action takes a reference, so it runs only for nodes that convert. A missing master or a list
    // item of another class is skipped without ending the walk.
    if (auto* master = ObjectAs<TKClass_Section>(Graphic.GetMasterCross()))
        Action(*master);
    // The list itself may be null. Count is read again on each pass, so the loop follows a list
    // whose length changes during Action.
    if (const TK_Kolvex* list = Graphic.GetSubSections())
        for (qsizetype i = 0; i < list->Count(); ++i)
            if (auto* section = ObjectAs<TKClass_Section>(list->CollectionItemClass(i)))
                Action(*section);
}

} // namespace
} // namespace KolvexSectionModel_impl

void TKolvexSectionModel::CheckExchangeDataBaseLinks(TKClass_Graphic& Graphic, const QString& ADCDatabaseName,
                                                     bool Force) const
{
    KolvexSectionModel_impl::ForEachSection(
        Graphic, [&](TKClass_Section& section) { section.CheckExchangeDataBaseLinks(ADCDatabaseName, Force); });
    // The site plans are not reached by ForEachSection, so they need this separate call with the
    // same arguments.
    SitePlansCheckExchangeDataBaseLinks(Graphic, ADCDatabaseName, Force);
}

void TKolvexSectionModel::ExchangeGraphicLinks(TKClass_Graphic& Graphic, const TKClass_ProjectParams& Source,
                                               const TKClass_ProjectParams& Destination, qint32, qint32) const
{
    // The two trailing qint32 arguments are unnamed and reach neither the sections nor the site
    // plans.
    KolvexSectionModel_impl::ForEachSection(
        Graphic, [&](TKClass_Section& section) { section.ExchangeGraphicLinks(Source, Destination); });
    SitePlansExchangeGraphicLinks(Graphic, Source, Destination);
}

const TKolvexSectionModel& KolvexSectionModel()
{
    // Built at the first call and shared by all callers. InstallGraphicsSectionsServices passes
    // its address on, so it has to remain one lasting object rather than a copy.
    static const TKolvexSectionModel model{};
    return model;
}
