#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/grid/KolvexCxGridServices.h"

#include <memory>

class TKClass_Mask;

// The grid's view of a table's input mask: the help texts of the mask's edit items.
class TKolvexGridMask final : public IKolvexGridMask {
public:
    // Takes the mask over; none answers false for every field.
    explicit TKolvexGridMask(TKOwned<TKClass_Mask> mask);
    // Shares a mask that the input-mask registry keeps loaded.
    explicit TKolvexGridMask(std::shared_ptr<TKClass_Mask> mask);
    ~TKolvexGridMask() override;

    // The short (property 7) and long help (property 8) of the mask's first edit item of the
    // field name, ignoring case; false, the texts untouched, when there is none.
    bool FindItem_Edit(const QString& fieldName, QString& shortHelp, QString& longHelp) const override;
    TKClass_Mask* Mask() const { return FMask.get(); }

private:
    std::shared_ptr<TKClass_Mask> FMask;
};

// The grid mask over a loaded mask, for the input-mask registration's TryLoadGridMask.
std::shared_ptr<IKolvexGridMask> CreateKolvexGridMask(TKOwned<TKClass_Mask> mask);
std::shared_ptr<IKolvexGridMask> CreateKolvexGridMask(std::shared_ptr<TKClass_Mask> mask);
