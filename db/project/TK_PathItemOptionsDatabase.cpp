#include "db/project/TK_PathItemOptionsDatabase.h"

#include "core/model/TK_Property.h"

void TKClass_PathItemOptionsDatabase::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropUsername);
    InitProperty(ClassOf<TK_PropertyString>(), PropPassword);
}
