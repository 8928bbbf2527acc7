/*
 * Keeps a typed list: InitProperties registers the item class with the base collection, and the
 * getter and the add method cast the base's untyped items to that same class.
 */
#include "reports/grid/TK_KReportColumnDefaults.h"

#include "reports/grid/TK_KReportColumnDefault.h"

void TKClass_KReportColumnDefaults::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KReportColumnDefault>());
}

TKClass_KReportColumnDefault* TKClass_KReportColumnDefaults::ColumnDefault(qsizetype index) const
{
    return ObjectAs<TKClass_KReportColumnDefault>(CollectionItemClass(index));
}

TKClass_KReportColumnDefault* TKClass_KReportColumnDefaults::AddColumnDefault()
{
    return ObjectAs<TKClass_KReportColumnDefault>(AddClassToCollection(ClassOf<TKClass_KReportColumnDefault>()));
}
