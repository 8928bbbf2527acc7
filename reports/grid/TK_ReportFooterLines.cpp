/*
 * Keeps the lines of a report header or footer as a typed list on top of the general collection.
 * Loading, adding and the collection options name the same item class, and access by index casts
 * the general items to it, so these places have to change together.
 */
#include "reports/grid/TK_ReportFooterLines.h"

#include "core/messages/KolvexMessages.h"
#include "reports/grid/TK_ReportFooterLine.h"

void TKClass_ReportFooterLines::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ReportFooterLine>());
}

TKClass_ReportFooterLine* TKClass_ReportFooterLines::Line(qsizetype index) const
{
    return ObjectAs<TKClass_ReportFooterLine>(CollectionItemClass(index));
}

TKClass_ReportFooterLine* TKClass_ReportFooterLines::AddLine()
{
    return ObjectAs<TKClass_ReportFooterLine>(AddClassToCollection(ClassOf<TKClass_ReportFooterLine>()));
}

bool TKClass_ReportFooterLines::HasStatisticLines() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ReportFooterLine* line = Line(i);
        // An item that is no footer line is skipped, and the first statistic line ends the search.
        // An empty list gives false.
        if (line && line->FooterLineType() != trfoolt_text)
            return true;
    }
    return false;
}

QString TKClass_ReportFooterLines::UserClassName() const
{
    return GetResMessage(3684);
}

void TKClass_ReportFooterLines::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_ReportFooterLine>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.HintRes = 3256;
    options.PropsMsg = 203;
    options.MinItemCount = 0;
}
