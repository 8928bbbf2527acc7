// STORED FORMAT: buffered section lines. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_BufferedSectionPoints.h"

#include "graphics/sections/TK_SectionObjects.h"

void TKClass_EGIS_BufferedSectionPoints::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SectionPoints>());
}

TKClass_SectionPoints* TKClass_EGIS_BufferedSectionPoints::Line(qsizetype Index) const
{
    return ObjectAs<TKClass_SectionPoints>(CollectionItemClass(Index));
}

TKClass_SectionPoints* TKClass_EGIS_BufferedSectionPoints::AddCopy(const TKClass_SectionPoints& Line)
{
    auto* copy = ObjectAs<TKClass_SectionPoints>(AddClassToCollection(ClassOf<TKClass_SectionPoints>()));
    if (copy)
        copy->AssignClass(&Line);
    return copy;
}

void TKClass_EGIS_BufferedSectionPoints::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_SectionPoints>();
    options.MinItemCount = 0;
}
