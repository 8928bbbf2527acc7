/*
 * Gives a symbol reference its default values and derives its class name, image index and
 * normalised angle; a default is set only where InitProperty returns true.
 */
#include "graphics/primitives/TK_SingleSymbol.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/GraphicsClassIDs.h"

void TKClass_SingleSymbol::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropIndex))
        SetIndex(1);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropSymbTab))
        SetSymbTab(kDefaultSymbolLibrary);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropSymbolAngle);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropScaleRotatedSymbol))
        SetScaleRotatedSymbol(true);
}

quint16 TKClass_SingleSymbol::ConvertAngleToWord(qint32 AAngle)
{
    // The C++ remainder takes the sign of the dividend, so -900 stays -900 and becomes 2700 below,
    // while 3700 becomes 100.
    qint32 angle = AAngle % 3600;
    if (angle < 0)
        angle += 3600;
    return quint16(angle);
}

QString TKClass_SingleSymbol::UserClassName() const
{
    return MessageText(1061);
}

qint32 TKClass_SingleSymbol::ClassImageIndex() const
{
    return HasAsParent(UserSymbolClassID) ? 173 : 32;
}
