/*
 * Gives typed access to an ordered collection of ground units and sets the rules for editing it.
 * The number of variations is recomputed from the units on every call, so no count has to be kept
 * in step. The enclosing ground mass decides whether editing buttons appear. Deletion adjusts the
 * unit below while the chain is still complete.
 */
#include "foundation/TK_PendraO_GroundUnits.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyValue.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/PendraAnalysesOwner.h"
#include "foundation/TK_PendraO_GroundUnit.h"

void TKClass_PendraO_GroundUnits::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PendraO_GroundUnit>());
}

TKClass_PendraO_GroundUnit* TKClass_PendraO_GroundUnits::GroundUnit(qsizetype index) const
{
    return ObjectAs<TKClass_PendraO_GroundUnit>(CollectionItemClass(index));
}

qint32 TKClass_PendraO_GroundUnits::VariationCount() const
{
    qint32 count = 1;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_PendraO_GroundUnit* unit = GroundUnit(i);
        if (!unit)
            continue;
        const TKClass_InputPropertiesValues* values = unit->InputPropertiesValues();
        const TKClass_InputPropertyValue* bottom = unit->BottomVariant();
        // A missing part counts as 1 and leaves the product unchanged: units with 4 * 1 and 3 * 2
        // variations give 24.
        count *= (values ? values->VariationCount() : 1) * (bottom ? bottom->VariationCount() : 1);
    }
    return count;
}

QString TKClass_PendraO_GroundUnits::UserClassName() const
{
    return MessageText(4986);
}

void TKClass_PendraO_GroundUnits::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PendraO_GroundUnit>();
    TK_Kolvex* groundMass = PendraEnclosingGroundMass(*this);
    // A collection outside any ground mass gets the editing buttons too.
    if (!groundMass || PendraOwnerIsGenerator(groundMass)) {
        options.CollectionFrameOption = TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_DisableMultiSelect;
        options.CollectionFrameButton =
            TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete;
    } else {
        options.CollectionFrameOption = TCollectionFrameOptions(tcfb_hidebuttons) | tcfb_DisableMultiSelect;
    }
    options.PropsMsg = 296;
    options.MinItemCount = 0;
    options.MaxItemCount = 99;
    options.NeedFullRefresh = true;
}

void TKClass_PendraO_GroundUnits::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    TK_Kolvex::GetClipboardInfo(clipboardClass, info);
    const bool addNew = info.ClipboardInfo.Contains(tclpo_AddNewElement);
    info.ClipboardInfo = TClipInsertOptions();
    if (addNew)
        info.ClipboardInfo.Include(tclpo_AddNewElement);
}

bool TKClass_PendraO_GroundUnits::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    const auto* unit = ObjectAs<TKClass_PendraO_GroundUnit>(item);
    if (!unit)
        return true;
    const qsizetype index = unit->CollectionIndex();
    // Needs the item still in place, because Top and index + 1 depend on it. With top 2, bottom 5
    // and next bottom 9, the next unit gets 9 - (5 - 2) = 6 and keeps its thickness of 4. Without
    // the index test, -1 + 1 would address the first unit.
    if (TKClass_PendraO_GroundUnit* next = index >= 0 ? GroundUnit(index + 1) : nullptr)
        next->SetBottom(next->Bottom() - (unit->Bottom() - unit->Top()));
    return true;
}
