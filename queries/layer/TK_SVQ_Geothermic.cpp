// STORED FORMAT: the geothermal operations of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Geothermic.h"

#include "core/messages/KolvexMessages.h"
#include "config/TK_InputProperty.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_RangeLegendItems.h"

namespace TK_SVQ_Geothermic_impl {
namespace {

// Sets up the stored properties of one geothermal operation, checks its completeness and supplies
// its help topics and display text. InitProperties creates the two child parts that the accessors
// later fetch by the same ids. The id received on joining a collection is the number shown behind
// the name. The three formulas are only stored and tested for presence here, not calculated.
constexpr quint16 kMsgNotDefined = 3469;
constexpr quint16 kMsgNameMissing = 1643;
constexpr quint16 kMsgNoClassification = 2257;
constexpr quint16 kMsgFormulaMissing = 2260;
constexpr qint32 kHelpGeothermic = 6681;
constexpr qint32 kHelpInputProperties = 6713;
constexpr qint32 kHelpLegend = 6716;

} // namespace
} // namespace TK_SVQ_Geothermic_impl

void TKClass_SVQ_Geothermic::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropGeothermicID);
    InitProperty(ClassOf<TK_PropertyString>(), PropGeothermicName);
    // The default is written only when InitProperty returns true; otherwise the basis already
    // present is left alone.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropGeothermicBasis))
        SetGeothermicBasis(qlc_layer);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropBasisID);
    InitProperty(ClassOf<TK_PropertyString>(), PropExpressionWithoutWater);
    InitProperty(ClassOf<TK_PropertyString>(), PropExpressionWithWater);
    InitKolvexClass(ClassOf<TKClass_InputProperties>(), ObjInputProperties, 1);
    InitKolvexClass(ClassOf<TKClass_RangeLegendItems>(), ObjLegend, 2);
    // The calls follow the ids 1 to 9, so the third formula comes after the parts with ids 7 and 8
    // and not beside the other two.
    InitProperty(ClassOf<TK_PropertyString>(), PropExpressionUnknownWater);
}

void TKClass_SVQ_Geothermic::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Geothermic_impl::kHelpGeothermic;
}

qint32 TKClass_SVQ_Geothermic::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    using namespace TK_SVQ_Geothermic_impl;
    // Without the null test a null reference would match a part that is null too and would receive
    // that part's topic.
    if (referenceObject && referenceObject == InputProperties())
        return kHelpInputProperties;
    if (referenceObject && referenceObject == Legend())
        return kHelpLegend;
    return TK_Kolvex::GetHelpClassID(referenceObject);
}

TKClass_InputProperties* TKClass_SVQ_Geothermic::InputProperties() const
{
    return GetObjectAs<TKClass_InputProperties>(ObjInputProperties);
}

TKClass_RangeLegendItems* TKClass_SVQ_Geothermic::Legend() const
{
    return GetObjectAs<TKClass_RangeLegendItems>(ObjLegend);
}

void TKClass_SVQ_Geothermic::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // The collection hands out the id, so an operation without a parent keeps the one it has.
    if (ParentKolvex)
        SetGeothermicID(quint16(ParentKolvex->NeedUniqueCollectionItemID(PropGeothermicID)));
}

bool TKClass_SVQ_Geothermic::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_SVQ_Geothermic_impl;
    // The first failing test ends the check: an operation with neither name nor basis reports 1643
    // alone.
    if (GeothermicName().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgNameMissing);
    if (BasisID() == 0)
        return SVQ_InvalidClass(validInfo, *this, kMsgNoClassification);
    if (ExpressionWithoutWater().isEmpty() || ExpressionWithWater().isEmpty() || ExpressionUnknownWater().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgFormulaMissing);
    return true;
}

QString TKClass_SVQ_Geothermic::UserClassName() const
{
    if (GeothermicName().isEmpty())
        return GetResMessage(TK_SVQ_Geothermic_impl::kMsgNotDefined);
    // The name "Probe" with id 3 gives "Probe [3]".
    return GeothermicName() + QStringLiteral(" [") + QString::number(GeothermicID()) + QLatin1Char(']');
}
