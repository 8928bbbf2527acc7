// STORED FORMAT: the address-search behaviour. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_BehaviorQelAdress.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"

void TKClass_EGIS_BehaviorQelAdress::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropCrossColor))
        SetCrossColor(qint32(DXFExportOptions().FixedSelectionColor()));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStayOnClose))
        SetStayOnClose(true);
}

QString TKClass_EGIS_BehaviorQelAdress::UserClassName() const
{
    return MessageText(5016);
}
