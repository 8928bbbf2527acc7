#include "config/KolvexPageParams.h"

#include "config/TK_PaperSizes.h"

QString IKolvexPageParams::PaperSizeIdent(const TKClass_PaperSize* paperSize) const
{
    return paperSize ? paperSize->Name() : QString();
}

IKolvexPageParams* FindOwningPageParams(const TK_Kolvex* object)
{
    for (TK_Kolvex* owner = object ? object->ParentKolvex : nullptr; owner; owner = owner->ParentKolvex) {
        if (auto* params = dynamic_cast<IKolvexPageParams*>(owner))
            return params;
    }
    return nullptr;
}
