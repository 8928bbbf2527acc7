// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_Properties.h"

#include "layers/TK_UGL_Property.h"

// Holds the property values of a ground type as a collection of one item class, with access by
// position and a search by property id.
void TKClass_UGL_Properties::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UGL_Property>());
}

TKClass_UGL_Property* TKClass_UGL_Properties::Property(qsizetype index) const
{
    return ObjectAs<TKClass_UGL_Property>(CollectionItemClass(index));
}

TKClass_UGL_Property* TKClass_UGL_Properties::AddProperty()
{
    return ObjectAs<TKClass_UGL_Property>(AddClassToCollection(ClassOf<TKClass_UGL_Property>()));
}

TKClass_UGL_Property* TKClass_UGL_Properties::FindByPropertyId(quint16 PropertyId) const
{
    // Searches from the front, so of two entries with the same id the earlier one wins. Nothing in
    // AddProperty prevents such duplicates.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_UGL_Property* property = Property(i); property && property->PropertyId() == PropertyId)
            return property;
    }
    return nullptr;
}
