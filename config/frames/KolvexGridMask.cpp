#include "config/frames/KolvexGridMask.h"

#include "config/TK_Mask.h"

TKolvexGridMask::TKolvexGridMask(TKOwned<TKClass_Mask> mask) : FMask(mask.release(), TKFreeDeleter()) {}

TKolvexGridMask::TKolvexGridMask(std::shared_ptr<TKClass_Mask> mask) : FMask(std::move(mask)) {}

TKolvexGridMask::~TKolvexGridMask() = default;

bool TKolvexGridMask::FindItem_Edit(const QString& fieldName, QString& shortHelp, QString& longHelp) const
{
    const TKClass_MaskItem_Edit* edit = FMask ? FMask->FindItem_Edit(fieldName) : nullptr;
    if (!edit)
        return false;
    shortHelp = edit->ShortHelp();
    longHelp = edit->LongHelp();
    return true;
}

std::shared_ptr<IKolvexGridMask> CreateKolvexGridMask(TKOwned<TKClass_Mask> mask)
{
    return std::make_shared<TKolvexGridMask>(std::move(mask));
}

std::shared_ptr<IKolvexGridMask> CreateKolvexGridMask(std::shared_ptr<TKClass_Mask> mask)
{
    return std::make_shared<TKolvexGridMask>(std::move(mask));
}
