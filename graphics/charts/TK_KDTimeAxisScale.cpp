// STORED FORMAT: the scale of a time axis. A change needs a round-trip test.
#include "graphics/charts/TK_KDTimeAxisScale.h"

#include "core/messages/MessageText.h"

void TKClass_KDTimeAxisScale::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlHaupt))
        SetAnzahlHaupt(10);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlTeil))
        SetAnzahlTeil(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLogScale);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSpiegel);
}

QString TKClass_KDTimeAxisScale::UserClassName() const
{
    return MessageText(1281);
}
