// STORED FORMAT: statistics parameters. A change needs a round-trip test.
#include "reports/kinds/TK_ReportStatParams.h"

#include "core/messages/KolvexMessages.h"
#include "reports/kinds/ReportsKindsTypes.h"
#include "reports/kinds/TK_ReportStatParam.h"

// Holds a report's statistics parameters as a collection whose items are TKClass_ReportStatParam
// objects. InitProperties ties the collection to that class, so AddParam must create the same
// class for Param to cast back to.
void TKClass_ReportStatParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ReportStatParam>());
}

TKClass_ReportStatParam* TKClass_ReportStatParams::Param(qsizetype index) const
{
    return ObjectAs<TKClass_ReportStatParam>(CollectionItemClass(index));
}

TKClass_ReportStatParam* TKClass_ReportStatParams::AddParam()
{
    return ObjectAs<TKClass_ReportStatParam>(AddClassToCollection(ClassOf<TKClass_ReportStatParam>()));
}

QString TKClass_ReportStatParams::UserClassName() const
{
    return GetResMessage(3700);
}

void TKClass_ReportStatParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first, so that the list options set after it are not
    // overwritten.
    TK_Kolvex::GetCollectionClassInfo(options);
    ReportKindsListOptions(options, ClassOf<TKClass_ReportStatParam>());
}

TK_Kolvex* TKClass_ReportStatParams::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}
