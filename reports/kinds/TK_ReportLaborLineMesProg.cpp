// STORED FORMAT: laboratory-control lines. A change needs a round-trip test.
#include "reports/kinds/TK_ReportLaborLineMesProg.h"

#include "core/messages/KolvexMessages.h"

// Names a measurement program by data type and program name and holds the rounding settings for
// its values.
void TKClass_ReportLaborLineMesProg::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDatType);
    InitProperty(ClassOf<TK_PropertyString>(), PropMesProgName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseSignifikant);
    // The default 2 is written only when InitProperty returns true, so other calls leave the digit
    // count alone.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSignifikantAnzahl))
        SetSignifikantAnzahl(2);
}

QString TKClass_ReportLaborLineMesProg::UserClassName() const
{
    // Without a data type, a program name that is set does not show.
    if (DatType().isEmpty())
        return GetResMessage(3331);
    return DatType() + u':' + (MesProgName().isEmpty() ? GetResMessage(6367) : MesProgName());
}

TK_Kolvex* TKClass_ReportLaborLineMesProg::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}
