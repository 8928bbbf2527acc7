// STORED FORMAT: laboratory-control lines. A change needs a round-trip test.
#include "reports/kinds/TK_ReportLaborDynamicCaptions.h"

#include "core/messages/KolvexMessages.h"
#include "reports/kinds/ReportsKindsTypes.h"
#include "reports/kinds/TK_ReportLaborLineText.h"

// Keeps an ordered collection of text objects, so each caption carries its own wording, font and
// background. InitProperties, AddCaption and GetCollectionClassInfo must all name the same element
// class. If one of them changed alone, the cast in Caption would no longer fit what the collection
// holds.
void TKClass_ReportLaborDynamicCaptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ReportLaborLineText>());
}

TKClass_ReportLaborLineText* TKClass_ReportLaborDynamicCaptions::Caption(qsizetype index) const
{
    // The position is the caption's only key, so reordering entries moves captions to other report
    // columns.
    return ObjectAs<TKClass_ReportLaborLineText>(CollectionItemClass(index));
}

TKClass_ReportLaborLineText* TKClass_ReportLaborDynamicCaptions::AddCaption()
{
    return ObjectAs<TKClass_ReportLaborLineText>(AddClassToCollection(ClassOf<TKClass_ReportLaborLineText>()));
}

QString TKClass_ReportLaborDynamicCaptions::UserClassName() const
{
    return GetResMessage(4067);
}

void TKClass_ReportLaborDynamicCaptions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    ReportKindsListOptions(options, ClassOf<TKClass_ReportLaborLineText>());
}
