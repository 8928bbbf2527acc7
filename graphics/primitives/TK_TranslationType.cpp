/*
 * Registers the stored properties of one drawing standard, reads its borehole layout back as a
 * checked enumeration value, and shows the standard under its own name.
 */
#include "graphics/primitives/TK_TranslationType.h"

#include <QtCore/QVariant>

void TKClass_TranslationType::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropTranslationID);
    InitProperty(ClassOf<TK_PropertyString>(), PropTranslationName);
    InitProperty(ClassOf<TK_PropertyString>(), PropTranslationSignTable);
    InitProperty(ClassOf<TK_PropertyString>(), PropTranslationSymbTable);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawBoreholeOption);
}

TDrawBoreholeOption TKClass_TranslationType::DrawBoreholeOption() const
{
    // Any stored value other than tdbopt_Nen reads as tdbopt_Din, so a 7 gives tdbopt_Din and
    // callers only meet the two known layouts.
    return GetPropertyValueEnum(PropDrawBoreholeOption).toUInt() == tdbopt_Nen ? tdbopt_Nen : tdbopt_Din;
}

void TKClass_TranslationType::SetDrawBoreholeOption(TDrawBoreholeOption value)
{
    SetPropertyValueEnum(PropDrawBoreholeOption, QVariant::fromValue(quint8(value)));
}

QString TKClass_TranslationType::UserClassName() const
{
    return TranslationName();
}
