// STORED FORMAT: the named pre-selections. A change needs a round-trip test.
#include "queries/object/TK_PreSelections.h"

#include "core/messages/MessageText.h"
#include "queries/object/TK_PreSelection.h"

void TKClass_PreSelections::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PreSelection>());
}

TKClass_PreSelection* TKClass_PreSelections::PreSelection(qsizetype Index) const
{
    return ObjectAs<TKClass_PreSelection>(CollectionItemClass(Index));
}

TKClass_PreSelection* TKClass_PreSelections::AddPreSelection()
{
    return ObjectAs<TKClass_PreSelection>(AddClassToCollection(ClassOf<TKClass_PreSelection>()));
}

QString TKClass_PreSelections::UserClassName() const
{
    return MessageText(3322);
}

void TKClass_PreSelections::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PreSelection>();
}
