// STORED FORMAT: the named pre-selections. A change needs a round-trip test.
#include "queries/object/TK_PreSelections.h"

#include "core/legacy/KL3_Selections.h"
#include "core/messages/MessageText.h"
#include "queries/object/TK_PreSelection.h"

// Registers TKClass_PreSelection as the item class of the collection after the base properties are
// set up. PreSelection and AddPreSelection cast the items to this same class.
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

void TKClass_PreSelections::CONV3TO5(const TIVO_Selections* Selections,
                                     const TKClass_MeasurementDescription* Description)
{
    // A null Selections ends the loop before Count is read. Items already in the collection stay,
    // and converted ones are appended after them.
    for (qsizetype i = 0; Selections && i < Selections->Count(); ++i) {
        // An empty slot adds nothing, so positions can shift: with slot 1 of three empty, old
        // selection 2 becomes item 1 of a new collection.
        if (const TIVO_DatSelection* old = Selections->Item(i))
            AddPreSelection()->CONV3TO5(old, Description);
    }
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
