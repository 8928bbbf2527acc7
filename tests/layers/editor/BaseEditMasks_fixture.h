#pragma once

#include "config/TK_InputMaskRegistrationItems.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "projects/TK_InputMaskRegistration.h"

#include <QtCore/QString>

// Registers a one-page mask with an edit item for the field in the registry's mask folder,
// lists it for the search descriptor and loads it as the last used mask of its kind.
inline void AddTestMask(TKClass_InputMaskRegistration& registry, const QString& descriptor, TKolvexMaskType type,
                        const QString& searchDesc, const QString& field)
{
    auto* item = ObjectAs<TKClass_InputMaskRegistrationItem>(
        registry.GetRegistrationItems()->AddClassToCollection(ClassOf<TKClass_InputMaskRegistrationItem>()));
    item->SetMaskDescriptor(descriptor);
    item->SetMaskName(descriptor);
    item->SetMaskType(type);
    registry.AddToMaskLists(searchDesc, descriptor);
    TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    mask->SetDescriptor(descriptor);
    mask->SetName(descriptor);
    mask->SetWidth(400);
    mask->SetHeight(200);
    TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
    auto* edit = static_cast<TKClass_MaskItem_Edit*>(page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
    edit->SetBounds(8, 8, 150, 21);
    edit->SetFieldName(field);
    edit->SetValidationType(VNoV);
    mask->SaveKolvexClassToFile(registry.MaskFolder + descriptor + QStringLiteral(".KBM"));
    registry.LoadKolvexMask(descriptor);
    registry.LastUsedMasks[type] = descriptor;
}
