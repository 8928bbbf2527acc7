// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_DictSimpleEntrys.h"

#include "layers/convert/TK_DictSimpleEntry.h"

void TKClass_DictSimpleEntrys::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictSimpleEntry>());
}

QString TKClass_DictSimpleEntrys::UserClassName() const
{
    return QStringLiteral("Entries");
}
