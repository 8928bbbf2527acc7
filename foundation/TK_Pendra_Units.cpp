/*
 * Keeps the collection of measurement units, with typed access by index and by GUID. The casts,
 * the collection set-up and the collection options name the same item class, so a change of that
 * class has to reach each of them.
 */
#include "foundation/TK_Pendra_Units.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/TK_Pendra_Unit.h"

void TKClass_Pendra_Units::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_Unit>());
}

TKClass_Pendra_Unit* TKClass_Pendra_Units::Unit(qsizetype index) const
{
    return ObjectAs<TKClass_Pendra_Unit>(CollectionItemClass(index));
}

TKClass_Pendra_Unit* TKClass_Pendra_Units::AddUnit()
{
    return ObjectAs<TKClass_Pendra_Unit>(AddClassToCollection(ClassOf<TKClass_Pendra_Unit>()));
}

TKClass_Pendra_Unit* TKClass_Pendra_Units::FindUnit(const QString& unitGUID) const
{
    // The GUID has to match in letter case too; the same text in another case gives null.
    return ObjectAs<TKClass_Pendra_Unit>(
        CollectionClassItemByStringValue(TKClass_Pendra_Unit::PropGUID, unitGUID, stst_CaseSensitive));
}

QString TKClass_Pendra_Units::UserClassName() const
{
    return MessageText(4583);
}

void TKClass_Pendra_Units::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_Unit>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.MinItemCount = 0;
    // The unique key is the same property that FindUnit searches.
    options.CheckUniqueProperty = TKClass_Pendra_Unit::PropGUID;
}

void TKClass_Pendra_Units::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
