/*
 * Holds one parameter name of the exchange files with its display text as two string properties,
 * and lists itself under the XML name.
 */
#include "foundation/TK_Pendra_ParameterTranslation.h"

void TKClass_Pendra_ParameterTranslation::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropXMLName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDisplayName);
}

QString TKClass_Pendra_ParameterTranslation::UserClassName() const
{
    return TextOrMessage(XMLName(), 1042);
}
