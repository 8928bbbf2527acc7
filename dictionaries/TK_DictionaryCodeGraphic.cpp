// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryCodeGraphic.h"

// Adds five stored properties, two of word size and three of byte size, to the inherited ones.
// None gets a starting value here, so a default would need its own step.
void TKClass_DictionaryCodeGraphic::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropGraphicType);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropSymbolNumber);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLineStyle);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawOrder);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTextAlign);
}

qint32 TKClass_DictionaryCodeGraphic::ClassImageIndex() const
{
    return 30;
}
