// STORED FORMAT: the calculations of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Calculations.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Calculation.h"

namespace TK_SVQ_Calculations_impl {
namespace {

constexpr quint16 kMsgCalculations = 4523;
constexpr qint32 kHelpCalculations = 6691;

// Sorts by a single question, whether the calculation covers several classifications, so layer,
// packet and geothermal calculations all count as normal.
bool listed(const TKClass_SVQ_Calculation& Calculation, TSVQ_CalculationBasis Filter)
{
    const bool multi = Calculation.CalculationBasis() == qlc_MultiClassification;
    switch (Filter) {
    case qlcb_normal:
        return !multi;
    case qlcb_MultiClassifications:
        return multi;
    // Any other filter value lists everything, which is how qlcb_all works. A new filter kind
    // would also land here until it gets its own case.
    default:
        return true;
    }
}

} // namespace
} // namespace TK_SVQ_Calculations_impl

void TKClass_SVQ_Calculations::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SVQ_Calculation>());
}

void TKClass_SVQ_Calculations::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Calculations_impl::kHelpCalculations;
}

TKClass_SVQ_Calculation* TKClass_SVQ_Calculations::Calculation(qsizetype Index) const
{
    return ObjectAs<TKClass_SVQ_Calculation>(CollectionItemClass(Index));
}

TKClass_SVQ_Calculation* TKClass_SVQ_Calculations::AddCalculation()
{
    // Adding through the collection also gives the item its id, in
    // TKClass_SVQ_Calculation::AfterAddCollectionItem.
    return ObjectAs<TKClass_SVQ_Calculation>(AddClassToCollection(ClassOf<TKClass_SVQ_Calculation>()));
}

void TKClass_SVQ_Calculations::GetOperationList(TStringList& List, TSVQ_CalculationBasis CalculationBasis) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SVQ_Calculation* calculation = Calculation(i);
        // The id goes into the entry beside the name because names are not checked for uniqueness
        // in ClassIsValid. Entries are appended and the list is not cleared, so a caller can
        // combine several sources but has to empty a reused list itself.
        if (calculation && TK_SVQ_Calculations_impl::listed(*calculation, CalculationBasis))
            SVQ_AppendOperationEntry(List, calculation->CalculationName(), calculation->CalculationID());
    }
}

void TKClass_SVQ_Calculations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // The base class fills the options first and the shared layer-query settings follow, so the
    // latter win where both set the same option.
    SVQ_CollectionOptions(options, TK_KolvexClass::Of<TKClass_SVQ_Calculation>());
}

QString TKClass_SVQ_Calculations::UserClassName() const
{
    return GetResMessage(TK_SVQ_Calculations_impl::kMsgCalculations);
}
