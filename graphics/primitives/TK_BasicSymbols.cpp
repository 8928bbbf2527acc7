// STORED FORMAT: the symbol collection of symbol libraries. A change needs a round-trip test.
#include "graphics/primitives/TK_BasicSymbols.h"

#include "graphics/primitives/TK_BasicSymbol.h"

// Holds the symbols of a library as a typed collection: loading, appending and the collection
// options all name the same item class, so an item fetched by position or just added can be handed
// out as that class.
void TKClass_BasicSymbols::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_BasicSymbol>());
}

TKClass_BasicSymbol* TKClass_BasicSymbols::Symbol(qsizetype Index) const
{
    return ObjectAs<TKClass_BasicSymbol>(CollectionItemClass(Index));
}

TKClass_BasicSymbol* TKClass_BasicSymbols::AddSymbol()
{
    return ObjectAs<TKClass_BasicSymbol>(AddClassToCollection(ClassOf<TKClass_BasicSymbol>()));
}

void TKClass_BasicSymbols::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_BasicSymbol>();
}
