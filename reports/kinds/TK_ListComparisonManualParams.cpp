// STORED FORMAT: list-comparison settings. A change needs a round-trip test.
#include "reports/kinds/TK_ListComparisonManualParams.h"

#include "core/messages/KolvexMessages.h"
#include "reports/kinds/ReportsKindsTypes.h"
#include "reports/kinds/TK_ListComparisonParam.h"

// Holds comparison parameters as a typed collection: the items are loaded with the object,
// AddParam creates new ones, and Param casts an item back to its class.
void TKClass_ListComparisonManualParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ListComparisonParam>());
}

TKClass_ListComparisonParam* TKClass_ListComparisonManualParams::Param(qsizetype index) const
{
    return ObjectAs<TKClass_ListComparisonParam>(CollectionItemClass(index));
}

TKClass_ListComparisonParam* TKClass_ListComparisonManualParams::AddParam()
{
    // The new parameter has no name yet; the caller sets it, as InitParameterSet of the automatic
    // parameters does.
    return ObjectAs<TKClass_ListComparisonParam>(AddClassToCollection(ClassOf<TKClass_ListComparisonParam>()));
}

QString TKClass_ListComparisonManualParams::UserClassName() const
{
    return GetResMessage(3700);
}

void TKClass_ListComparisonManualParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The inherited options are filled in first, so that the list options for this item class are
    // applied on top.
    TK_Kolvex::GetCollectionClassInfo(options);
    ReportKindsListOptions(options, ClassOf<TKClass_ListComparisonParam>());
}
