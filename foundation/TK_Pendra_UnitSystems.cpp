/*
 * Keeps the collection of unit systems and turns it into the content of drop-down lists.
 * GetValidUnitSystems filters by purpose and adds the text and the object of each match;
 * SetupSelectionCB calls it on an emptied list and then finds the entry to select by its text. The
 * look-ups by GUID and by name give null when nothing matches.
 */
#include "foundation/TK_Pendra_UnitSystems.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/TK_Pendra_UnitSystem.h"

void TKClass_Pendra_UnitSystems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_UnitSystem>());
}

TKClass_Pendra_UnitSystem* TKClass_Pendra_UnitSystems::UnitSystem(qsizetype index) const
{
    return ObjectAs<TKClass_Pendra_UnitSystem>(CollectionItemClass(index));
}

TKClass_Pendra_UnitSystem* TKClass_Pendra_UnitSystems::AddUnitSystem()
{
    return ObjectAs<TKClass_Pendra_UnitSystem>(AddClassToCollection(ClassOf<TKClass_Pendra_UnitSystem>()));
}

TKClass_Pendra_UnitSystem* TKClass_Pendra_UnitSystems::FindUnitSystem(const QString& unitSystemGUID) const
{
    return ObjectAs<TKClass_Pendra_UnitSystem>(
        CollectionClassItemByStringValue(TKClass_Pendra_UnitSystem::PropGUID, unitSystemGUID, stst_CaseSensitive));
}

TKClass_Pendra_UnitSystem* TKClass_Pendra_UnitSystems::FindUnitSystemByName(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Pendra_UnitSystem* unitSystem = UnitSystem(i);
        // A compare result of 0 means equal, so "SI" also finds "si"; an item that is no unit
        // system is passed over.
        if (unitSystem && unitSystem->Name().compare(name, Qt::CaseInsensitive) == 0)
            return unitSystem;
    }
    return nullptr;
}

void TKClass_Pendra_UnitSystems::GetValidUnitSystems(TStringList& list, qint32 purpose) const
{
    list.BeginUpdate();
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Pendra_UnitSystem* unitSystem = UnitSystem(i);
        if (unitSystem && unitSystem->ValidFor(purpose))
            list.AddObject(unitSystem->UserClassName(), unitSystem);
    }
    list.EndUpdate();
}

qsizetype TKClass_Pendra_UnitSystems::SetupSelectionCB(TStringList& items, const QString& unitSystemGUID,
                                                       qint32 purpose) const
{
    // Cleared here because GetValidUnitSystems only appends; a second call on the same list would
    // otherwise double the entries.
    items.Clear();
    GetValidUnitSystems(items, purpose);
    const TKClass_Pendra_UnitSystem* current = FindUnitSystem(unitSystemGUID);
    // With A and C valid for purpose 2 and B not, the list is A, C: the GUID of C gives 1, the
    // GUID of B gives -1 because B exists but is not listed, and an unknown GUID ends here.
    if (!current)
        return -1;
    const QString name = current->UserClassName();
    for (qsizetype i = 0; i < items.Count(); ++i) {
        if (items[i] == name)
            return i;
    }
    return -1;
}

QString TKClass_Pendra_UnitSystems::UserClassName() const
{
    return MessageText(4587);
}

void TKClass_Pendra_UnitSystems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_UnitSystem>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.MinItemCount = 0;
    options.CheckUniqueProperty = TKClass_Pendra_UnitSystem::PropGUID;
}

void TKClass_Pendra_UnitSystems::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
