// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_DictSimpleEntry.h"

void TKClass_DictSimpleEntry::InitProperties()
{
    TK_Kolvex::InitProperties();
    for (const quint8 ident : {PropText1, PropText2, PropText3})
        InitProperty(ClassOf<TK_PropertyString>(), ident);
}
