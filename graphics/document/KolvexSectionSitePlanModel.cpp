/*
 * Reads site plan names and scales from the records of a graphic by ident and property number, and
 * holds the replaceable model for operations on sections and site plans. SectionSitePlanModel()
 * hands out the installed model or, with none installed, a base object. In the base object the
 * name and scale queries work on the records, while the other operations do nothing or give a
 * neutral result. An installed model replaces the base object as a whole, so it inherits or
 * overrides each of these answers.
 */
#include "graphics/document/KolvexSectionSitePlanModel.h"

#include "core/collections/TStringList.h"
#include "graphics/document/TK_Graphic.h"

#include <QtCore/QVariant>

#include <initializer_list>

namespace KolvexSectionSitePlanModel_impl {
namespace {

// Two sorts of number stand here: the Params values are idents of sub-objects, used as path steps,
// while the name and scale values are property numbers read at the end of a path.
constexpr quint8 kSitePlanName = 5;
constexpr quint8 kSitePlanParams = 3;
constexpr quint8 kSitePlanScale = 1;
constexpr quint8 kSectionParams = 3;
constexpr quint8 kSectionHorizontalScale = 2;
constexpr quint8 kSectionScaleParams = 1;
constexpr quint8 kScale = 1;

// Null until a model is installed. The model is not owned and must stay alive for as long as it is
// installed.
const IKolvexSectionSitePlanModel* Installed = nullptr;

QString SitePlanName(const TK_Kolvex* sitePlan)
{
    // A missing plan counts as unnamed, so callers can pass the result of a lookup without testing
    // it.
    if (!sitePlan)
        return {};
    const QVariant name = sitePlan->GetPropertyValueVariant(kSitePlanName);
    return name.isValid() ? name.toString() : QString();
}

// The real value of the property of the sub-object path; false when a step is missing.
bool RealOf(const TK_Kolvex* object, std::initializer_list<quint8> path, quint8 property, double& value)
{
    // Goes down one sub-object per ident and tests for null before each step; the test after the
    // loop covers the last step and an empty path.
    for (quint8 ident : path) {
        if (!object)
            return false;
        object = object->GetObjectAs<TK_Kolvex>(ident);
    }
    if (!object)
        return false;
    const QVariant v = object->GetPropertyValueVariant(property);
    bool ok = false;
    // ok starts as false, so an invalid variant fails in the same way as a value that does not
    // convert to a number.
    const double d = v.isValid() ? v.toDouble(&ok) : 0.0;
    // The caller's value changes only on success, so a default put there beforehand survives a
    // failed read.
    if (ok)
        value = d;
    return ok;
}

} // namespace
} // namespace KolvexSectionSitePlanModel_impl

void IKolvexSectionSitePlanModel::AddSitePlanNames(const TKClass_Graphic& Graphic, TStringList& Names) const
{
    using namespace KolvexSectionSitePlanModel_impl;
    // The master's name comes first, then the sub-plans in collection order. Unnamed plans are
    // skipped; equal names are not filtered here.
    if (const QString name = SitePlanName(Graphic.GetMasterSitePlan()); !name.isEmpty())
        Names.Add(name);
    if (const TK_Kolvex* subPlans = Graphic.GetSubSiteplans()) {
        for (qsizetype i = 0; i < subPlans->Count(); ++i) {
            if (const QString name = SitePlanName(subPlans->CollectionItemClass(i)); !name.isEmpty())
                Names.Add(name);
        }
    }
}

TK_Kolvex* IKolvexSectionSitePlanModel::FindSitePlan(const TKClass_Graphic& Graphic, const QString& Name) const
{
    using namespace KolvexSectionSitePlanModel_impl;
    // Must come before the comparisons: an unnamed plan has an empty name too and would otherwise
    // match.
    if (Name.isEmpty())
        return nullptr;
    TK_Kolvex* master = Graphic.GetMasterSitePlan();
    // The master wins over a sub-plan of the same name, and among the sub-plans the first match
    // counts. Case is ignored, so "PLAN A" finds "Plan a".
    if (SitePlanName(master).compare(Name, Qt::CaseInsensitive) == 0)
        return master;
    if (const TK_Kolvex* subPlans = Graphic.GetSubSiteplans()) {
        for (qsizetype i = 0; i < subPlans->Count(); ++i) {
            TK_Kolvex* plan = subPlans->CollectionItemClass(i);
            if (plan && SitePlanName(plan).compare(Name, Qt::CaseInsensitive) == 0)
                return plan;
        }
    }
    return nullptr;
}

bool IKolvexSectionSitePlanModel::MasterSectionHorizontalScale(const TKClass_Graphic& Graphic, double& Scale) const
{
    using namespace KolvexSectionSitePlanModel_impl;
    // Path {3}, then property 2 of the object found there. Without a master section the result is
    // false and Scale keeps its value.
    return RealOf(Graphic.GetMasterCross(), {kSectionParams}, kSectionHorizontalScale, Scale);
}

bool IKolvexSectionSitePlanModel::MasterSectionVerticalScale(const TKClass_Graphic& Graphic, double& Scale) const
{
    using namespace KolvexSectionSitePlanModel_impl;
    // One step deeper than the horizontal scale: path {3, 1}, then property 1.
    return RealOf(Graphic.GetMasterCross(), {kSectionParams, kSectionScaleParams}, kScale, Scale);
}

bool IKolvexSectionSitePlanModel::MasterSitePlanScale(const TKClass_Graphic& Graphic, double& Scale) const
{
    using namespace KolvexSectionSitePlanModel_impl;
    return RealOf(Graphic.GetMasterSitePlan(), {kSitePlanParams}, kSitePlanScale, Scale);
}

const IKolvexSectionSitePlanModel& SectionSitePlanModel()
{
    // Created on the first call and kept until the program ends, so a reference to it stays valid.
    static const IKolvexSectionSitePlanModel keptRecords{};
    const IKolvexSectionSitePlanModel* installed = KolvexSectionSitePlanModel_impl::Installed;
    // Decided anew on each call; a reference that a caller keeps does not follow a later
    // installation.
    return installed ? *installed : keptRecords;
}

void InstallSectionSitePlanModel(const IKolvexSectionSitePlanModel* Model)
{
    // Null brings the base answers back. The model installed before is not deleted.
    KolvexSectionSitePlanModel_impl::Installed = Model;
}

TK_Kolvex* IKolvexSectionSitePlanModel::SitePlanQVClassHandler(const TKClass_Graphic&, TK_Kolvex*) const
{
    return nullptr;
}

bool IKolvexSectionSitePlanModel::SitePlanQVPrepareConfigClass(const TKClass_Graphic&, TK_Kolvex*) const
{
    return false;
}

void IKolvexSectionSitePlanModel::SitePlanQVDoPropChange(const TKClass_Graphic&, TK_Kolvex*, quint16) const {}

void IKolvexSectionSitePlanModel::SitePlansObjectsFromLayoutOverview(TKClass_Graphic&, TKClass_KQResult*) const {}

void IKolvexSectionSitePlanModel::SitePlansClearLayoutOverviewObjects(TKClass_Graphic&) const {}

void IKolvexSectionSitePlanModel::CheckExchangeDataBaseLinks(TKClass_Graphic&, const QString&, bool) const {}

void IKolvexSectionSitePlanModel::ExchangeGraphicLinks(TKClass_Graphic&, const TKClass_ProjectParams&,
                                                       const TKClass_ProjectParams&, qint32, qint32) const
{
}

TK_Kolvex* IKolvexSectionSitePlanModel::SectionOf(const TKClass_Graphic&, const TK_Kolvex*) const
{
    return nullptr;
}

TK_Kolvex* IKolvexSectionSitePlanModel::SitePlanOf(const TKClass_Graphic&, const TK_Kolvex*) const
{
    return nullptr;
}

// The base does nothing for this and the other empty commands and reports, so a caller can issue
// them without asking whether a model is installed.
void IKolvexSectionSitePlanModel::SelectSectionNode(TK_Kolvex*, qint32) const {}

void IKolvexSectionSitePlanModel::SelectSitePlanNode(TK_Kolvex*, qint32) const {}

void IKolvexSectionSitePlanModel::SectionObjectsChanged(TK_Kolvex*, qint32) const {}

void IKolvexSectionSitePlanModel::SectionDimensionChanged(TK_Kolvex*) const {}

void IKolvexSectionSitePlanModel::RefreshSectionObjects(TK_Kolvex*) const {}

// The rectangle stays as the caller passed it; the base adds no area to it.
void IKolvexSectionSitePlanModel::SectionPropChange(TK_Kolvex*, TK_Kolvex*, quint16, TKRect&) const {}

void IKolvexSectionSitePlanModel::CheckSitePlanObjects(TK_Kolvex*, qint32) const {}

void IKolvexSectionSitePlanModel::CheckSitePlanPositions(TK_Kolvex*) const {}

void IKolvexSectionSitePlanModel::SitePlanStartStop(TK_Kolvex*) const {}

void IKolvexSectionSitePlanModel::SitePlansElementDeleted(TKClass_Graphic&, const TK_Kolvex*) const {}

bool IKolvexSectionSitePlanModel::SitePlanWorkStarted(const TK_Kolvex*) const
{
    return false;
}

void IKolvexSectionSitePlanModel::MoveLayerElements(TKClass_Graphic&, TK_Kolvex*, qint32, bool, TKRect&) const {}

bool IKolvexSectionSitePlanModel::SectionKonfigurePage(const TK_Kolvex*) const
{
    return false;
}

bool IKolvexSectionSitePlanModel::SitePlanKonfigurePage(const TK_Kolvex*) const
{
    return false;
}

void IKolvexSectionSitePlanModel::SectionDrawnSize(const TK_Kolvex*, qint32& Width, qint32& Height) const
{
    // Both outputs are written, so a caller's uninitialised variables get a defined size of 0 by
    // 0.
    Width = 0;
    Height = 0;
}

void IKolvexSectionSitePlanModel::SitePlanDrawnSize(const TK_Kolvex*, qint32& Width, qint32& Height) const
{
    Width = 0;
    Height = 0;
}

void IKolvexSectionSitePlanModel::SitePlanPosition(const TK_Kolvex*, qint32& X, qint32& Y) const
{
    X = 0;
    Y = 0;
}

bool IKolvexSectionSitePlanModel::SectionWorkStarted(const TK_Kolvex*) const
{
    return false;
}

void IKolvexSectionSitePlanModel::SectionStartStop(TK_Kolvex*) const {}

bool IKolvexSectionSitePlanModel::SectionMustShowFinishDialog(const TK_Kolvex*) const
{
    return false;
}

bool IKolvexSectionSitePlanModel::FinishSection(TK_Kolvex*) const
{
    // True, unlike the other yes-or-no defaults: the base has no work that could fail, so a caller
    // that goes on only after success is not held up.
    return true;
}

bool IKolvexSectionSitePlanModel::FindSectionSceneName(const TK_Kolvex*, quint8, qint32, QString&) const
{
    // The name argument is not written, so its content means something only after a result of
    // true.
    return false;
}

qint32 IKolvexSectionSitePlanModel::CalculatePaperX(const TK_Kolvex*, double, double, bool& Ok) const
{
    // 0 can be a real paper position, so Ok has to tell that no x was calculated.
    Ok = false;
    return 0;
}

bool IKolvexSectionSitePlanModel::SectionHasPoints(const TK_Kolvex*) const
{
    return false;
}

bool IKolvexSectionSitePlanModel::LoadTin(const TK_Kolvex*, const TKClass_ProjectionParams*,
                                          const QList<TRealPoint3D>&, TKClass_PolyPoints&) const
{
    // The point list is left as it was passed; false means that nothing was loaded into it.
    return false;
}

bool IKolvexSectionSitePlanModel::SectionHasPlacedObjects(const TK_Kolvex*) const
{
    return false;
}

bool IKolvexSectionSitePlanModel::SitePlanHasObjects(const TK_Kolvex*) const
{
    return false;
}

bool IKolvexSectionSitePlanModel::SectionLayerInfo(const TK_Kolvex*, qsizetype, QString&, TKClass_SignOutLine&) const
{
    // Neither the name nor the outline is filled, so a caller must test the result before using
    // them.
    return false;
}

void IKolvexSectionSitePlanModel::SetSitePlanCoordFieldNames(TK_Kolvex*, const QString&, const QString&) const {}

void IKolvexSectionSitePlanModel::SitePlanObjectsFromTable(TK_Kolvex*, const QString&, const TKClass_Table&) const {}

void IKolvexSectionSitePlanModel::SetSitePlanRange(TK_Kolvex*, double, double, double, double) const {}

void IKolvexSectionSitePlanModel::SitePlanFrameChanged(TK_Kolvex*) const {}

// The base leaves the target object unchanged and reports nothing back, so a caller cannot tell
// from the call whether a conversion took place.
void IKolvexSectionSitePlanModel::ConvertOldSection(TK_Kolvex*, const TKLO_Schnitt&) const {}

void IKolvexSectionSitePlanModel::ConvertOldSitePlan(TK_Kolvex*, const TKLO_Plan&) const {}
