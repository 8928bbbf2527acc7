// STORED FORMAT: the calculations of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Calculation.h"

#include "core/model/TK_KolvexCollection.h"
#include "queries/layer/KolvexLayerQueryServices.h"

namespace TK_SVQ_Calculation_impl {
namespace {

constexpr quint16 kMsgNotDefined = 3469;
constexpr quint16 kMsgNameMissing = 1643;
constexpr quint16 kMsgNoGeneralisation = 4565;
constexpr quint16 kMsgNoClassifications = 8383;
constexpr quint16 kMsgNoLayerDefinition = 4564;
constexpr quint16 kMsgNoPacket = 4540;
constexpr quint16 kMsgNoFormula = 4541;

} // namespace
} // namespace TK_SVQ_Calculation_impl

void TKClass_SVQ_Calculation::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropCalculationID);
    InitProperty(ClassOf<TK_PropertyString>(), PropCalculationName);
    // A new calculation works on a layer definition until another basis is chosen, and
    // ClassIsValid then asks for a BasisID that is not 0.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCalculationBasis))
        SetCalculationBasis(qlc_layer);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropBasisID);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropGeneralID);
    InitProperty(ClassOf<TK_PropertyString>(), PropExpression);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjMultiClassification);
}

TKClass_IDList* TKClass_SVQ_Calculation::MultiClassification() const
{
    return GetObjectAs<TKClass_IDList>(ObjMultiClassification);
}

void TKClass_SVQ_Calculation::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // The id is unique only within the parent collection, so without a parent there is nothing to
    // compare with and the id stays as it is. With a parent, the returned id is always written to
    // the item, as a 16-bit value.
    if (ParentKolvex)
        SetCalculationID(quint16(ParentKolvex->NeedUniqueCollectionItemID(PropCalculationID)));
}

// Reports the first problem found, so the order of the tests decides which message appears. For
// example, a named packet calculation with GeneralID 0 and BasisID 0 gives 4565; once GeneralID is
// set it gives 4540, and with BasisID set but no expression 4541.
bool TKClass_SVQ_Calculation::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_SVQ_Calculation_impl;
    const TSVQ_CalcBasis basis = CalculationBasis();
    if (CalculationName().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgNameMissing);
    if (basis == qlc_paket && GeneralID() == 0)
        return SVQ_InvalidClass(validInfo, *this, kMsgNoGeneralisation);
    // This branch returns in both cases, because BasisID and Expression play no part for this
    // basis and the tests below would reject a complete item.
    if (basis == qlc_MultiClassification) {
        if (MultiClassification()->Count() == 0)
            return SVQ_InvalidClass(validInfo, *this, kMsgNoClassifications);
        return true;
    }
    // An id of 0 stands for no reference. Only the layer basis has its own message here; the
    // remaining bases share the packet message.
    if (BasisID() == 0)
        return SVQ_InvalidClass(validInfo, *this, basis == qlc_layer ? kMsgNoLayerDefinition : kMsgNoPacket);
    if (Expression().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgNoFormula);
    return true;
}

QString TKClass_SVQ_Calculation::UserClassName() const
{
    return TextOrMessage(CalculationName(), TK_SVQ_Calculation_impl::kMsgNotDefined);
}
