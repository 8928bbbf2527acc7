// The element base: the element attributes of lines and polylines as the attribute frame reads
// them, and the attributes object kept out of the stream while it is empty.
#include "graphics/document/TK_GraphicElementar.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "tables/TK_Record.h"

#include <algorithm>

namespace TK_GraphicElementar_impl {
namespace {

// The definitions hang on the parent graphic, not on the element, so elements of one graphic share
// them. Outside a graphic the result is null, which the callers below turn into false, null or an
// empty string.
const TKClass_GraphicAttributes* DefinitionsOf(const TKClass_GraphicElementar& element)
{
    const TKClass_Graphic* graphic = element.GetParentGraphic();
    return graphic ? graphic->GetGraphicAttributes() : nullptr;
}

} // namespace
} // namespace TK_GraphicElementar_impl

bool TKClass_GraphicElementar::ATTRIBUTES_Defined() const
{
    const TKClass_GraphicAttributes* definitions = TK_GraphicElementar_impl::DefinitionsOf(*this);
    return definitions && definitions->Defined();
}

TK_Kolvex* TKClass_GraphicElementar::ATTRIBUTES_GraphicAttributes() const
{
    // The const is cast away from the definitions, so a change made through this pointer also
    // reaches the graphic's other elements.
    return const_cast<TKClass_GraphicAttributes*>(TK_GraphicElementar_impl::DefinitionsOf(*this));
}

void TKClass_GraphicElementar::ATTRIBUTES_CheckType()
{
    TKClass_GraphicElementAttributes* attributes = Attributes();
    if (!attributes)
        return;
    const qint32 type = ATTRIBUTES_GetType();
    if (attributes->AttributeType == type)
        return;
    // A changed type empties the record, so values entered for the old type are not read under the
    // new one. A repeated call with the same type has returned above and keeps the values.
    if (TKClass_Record* record = attributes->AttributeRecord())
        record->Clear();
    attributes->AttributeType = type;
}

qint32 TKClass_GraphicElementar::ATTRIBUTES_Type() const
{
    // The type is a question the element class answers; asking it changes nothing.
    return const_cast<TKClass_GraphicElementar*>(this)->ATTRIBUTES_GetType();
}

QString TKClass_GraphicElementar::GetObjectTypeDescription() const
{
    const TKClass_GraphicAttributes* definitions = TK_GraphicElementar_impl::DefinitionsOf(*this);
    return definitions ? definitions->ObjectTypeDescription()->Descriptor() : QString();
}

TKClass_TableStructure* TKClass_GraphicElementar::GetLineAttributes() const
{
    const TKClass_GraphicAttributes* definitions = TK_GraphicElementar_impl::DefinitionsOf(*this);
    return definitions ? definitions->LineAttributes() : nullptr;
}

TKClass_TableStructure* TKClass_GraphicElementar::GetPolylineAttributes() const
{
    const TKClass_GraphicAttributes* definitions = TK_GraphicElementar_impl::DefinitionsOf(*this);
    return definitions ? definitions->PolylineAttributes() : nullptr;
}

TKClass_Record* TKClass_GraphicElementar::GetAttributeRecord() const
{
    const TKClass_GraphicElementAttributes* attributes = Attributes();
    return attributes ? attributes->AttributeRecord() : nullptr;
}

void TKClass_GraphicElementar::ATTRIBUTES_Clear()
{
    if (TKClass_Record* record = GetAttributeRecord())
        record->Clear();
}

void TKClass_GraphicElementar::ATTRIBUTES_TakeOutEmpty(quint8 Ident, TSavedAttributes& Saved)
{
    auto* attributes = GetObjectAs<TKClass_GraphicElementAttributes>(Ident);
    // An occupied Saved.Object ends the call, because the reset below would destroy the object it
    // already holds.
    if (!attributes || !attributes->IsEmpty() || Saved.Object)
        return;
    // The index must be read before AtDelete, while the object still has a place in the list.
    // Afterwards Saved.Object owns it until ATTRIBUTES_PutBack.
    Saved.Index = IndexOf(attributes);
    AtDelete(Saved.Index);
    Saved.Object.reset(attributes);
}

void TKClass_GraphicElementar::ATTRIBUTES_PutBack(TSavedAttributes& Saved)
{
    if (!Saved.Object)
        return;
    // The list may have shrunk meanwhile: with Saved.Index 5 and 3 objects left, the object goes
    // in at 3, the end. A negative index appends too. After release the list owns the object
    // again, and the emptied Saved.Object makes a second call do nothing.
    const qsizetype index = std::min(Saved.Index, Count());
    AtInsert(index < 0 ? Count() : index, Saved.Object.release());
    Saved.Index = -1;
}
