#include "graphics/sections/KolvexSectionModel.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"

namespace KolvexSectionModel_impl {
namespace {

const TKClass_Section* SectionAs(const TK_Kolvex* Object)
{
    return ObjectAs<TKClass_Section>(const_cast<TK_Kolvex*>(Object));
}

} // namespace
} // namespace KolvexSectionModel_impl

bool TKolvexSectionModel::MasterSectionHorizontalScale(const TKClass_Graphic& Graphic, double& Scale) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Graphic.GetMasterCross());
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
        Ok = false;
        return 0;
    }
    return section->CalculatePaperX(X, Y, Ok);
}

bool TKolvexSectionModel::SectionHasPoints(const TK_Kolvex* Section) const
{
    const TKClass_Section* section = KolvexSectionModel_impl::SectionAs(Section);
    const TKClass_SectionPoints* points = section ? section->SectionPoints() : nullptr;
    return points && points->Count() > 0;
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
        Name.clear();
        return false;
    }
    return section->FindSectionSceneName(Layer, SceneID, Name);
}

const TKolvexSectionModel& KolvexSectionModel()
{
    static const TKolvexSectionModel model{};
    return model;
}
