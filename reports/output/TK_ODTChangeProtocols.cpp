/*
 * Manages a collection of protocol entries: InitProperties prepares it for one item class,
 * AddEntry appends an item and fills its four properties, and Entry and CountOf read the items
 * back. InitProperties, GetCollectionClassInfo and AddEntry each name the item class and have to
 * agree, because Entry casts whatever the collection holds to that type.
 */
#include "reports/output/TK_ODTChangeProtocols.h"

#include "core/model/TK_ClassRegistry.h"

void TKClass_ODTChangeProtocols::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ODTChangeProtocol>());
}

void TKClass_ODTChangeProtocols::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_ODTChangeProtocol>();
    options.HintRes = 6634;
    options.MinItemCount = 0;
}

TKClass_ODTChangeProtocol* TKClass_ODTChangeProtocols::Entry(qsizetype Index) const
{
    return ObjectAs<TKClass_ODTChangeProtocol>(CollectionItemClass(Index));
}

TKClass_ODTChangeProtocol* TKClass_ODTChangeProtocols::AddEntry(const QString& MakroText, const QString& ProtocolText,
                                                                TODTMakroType MakroType, TODTMessageType MessageType)
{
    auto* entry = ObjectAs<TKClass_ODTChangeProtocol>(AddClassToCollection(ClassOf<TKClass_ODTChangeProtocol>()));
    entry->SetMakroText(MakroText);
    entry->SetProtocolText(ProtocolText);
    entry->SetMakroType(MakroType);
    entry->SetMessageType(MessageType);
    return entry;
}

qsizetype TKClass_ODTChangeProtocols::CountOf(TODTMessageType MessageType) const
{
    // Counted afresh on each call, so entries whose type was changed after AddEntry are counted
    // under their present type.
    qsizetype count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ODTChangeProtocol* entry = Entry(i);
        if (entry && entry->MessageType() == MessageType)
            ++count;
    }
    return count;
}
