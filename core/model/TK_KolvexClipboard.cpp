#include "core/model/TK_KolvexClipboard.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_StreamClipboard.h"

namespace TK_KolvexClipboard_impl {
namespace {

constexpr quint16 kMsgBadBlock = 1631;
constexpr quint8 kObjectRecord = 1;
constexpr qsizetype kBufferSize = 4096;
// Type code, ident and class id: what must be there to name the class.
constexpr qsizetype kRecordHead = 4;

quint16& modelClipboardFormat()
{
    static quint16 format = 0;
    return format;
}

// The clipboard's data of the model format; false when it holds none.
bool readClipboardRecord(QByteArray& bytes)
{
    const quint16 format = modelClipboardFormat();
    if (!ClipboardHasFormat(format))
        return false;
    TKolvexStream stream;
    stream.PasteFromClipboardFormat(format);
    bytes = stream.Bytes();
    return true;
}

quint16 recordClassId(const QByteArray& bytes)
{
    return static_cast<quint16>(static_cast<quint8>(bytes.at(2)) | (static_cast<quint8>(bytes.at(3)) << 8));
}

bool reachedLimit(const TCollectionOptions& options, qsizetype count)
{
    return options.MaxItemCount != 0 && count >= options.MaxItemCount;
}

// The element operations of an object whose parent is shown in a tree view and takes exactly
// its class as item class; whether the parent does.
bool addElementOperations(const TK_Kolvex& object, bool checkLimit, TTK_ClipboardInfo& info)
{
    const TK_Kolvex* parent = object.ParentKolvex;
    if (!parent || !parent->TreeViewUI_HasConnection())
        return false;
    TCollectionOptions options;
    parent->GetCollectionClassInfo(options);
    if (options.CollectionClass != object.ClassType())
        return false;
    if (!checkLimit || !reachedLimit(options, parent->Count())) {
        info.ClipboardInfo.Include(tclpo_AddNewElement);
        info.ClipboardInfo.Include(tclpo_InsertNewElement);
    }
    if (options.MinItemCount < parent->Count())
        info.ClipboardInfo.Include(tclpo_DeleteElement);
    info.ItemsChangeMsg = options.PropsMsg;
    return true;
}

} // namespace
} // namespace TK_KolvexClipboard_impl

void RegisterModelClipboardFormats()
{
    RegisterClipboardFormat(QStringLiteral("CFKolvexGraph"));
    TK_KolvexClipboard_impl::modelClipboardFormat() = RegisterClipboardFormat(QStringLiteral("CFKolvexClass"));
}

quint16 ModelClipboardFormat()
{
    return TK_KolvexClipboard_impl::modelClipboardFormat();
}

TK_KolvexClass ClipboardHasModelClass()
{
    using namespace TK_KolvexClipboard_impl;
    try {
        QByteArray bytes;
        if (!readClipboardRecord(bytes) || bytes.size() < kRecordHead || static_cast<quint8>(bytes.at(0)) != kObjectRecord)
            return {};
        return GetKolvexClass(recordClassId(bytes));
    } catch (...) {
        return {};
    }
}

TKOwned<TK_Kolvex> PasteModelClassFromClipboard()
{
    using namespace TK_KolvexClipboard_impl;
    QByteArray bytes;
    if (!readClipboardRecord(bytes))
        return nullptr;
    if (bytes.isEmpty() || static_cast<quint8>(bytes.at(0)) != kObjectRecord)
        throw EKolvexError::CreateRes(kMsgBadBlock);
    try {
        // A truncated head cannot name a class: the reader below raises for it.
        if (bytes.size() >= kRecordHead && !GetKolvexClass(recordClassId(bytes)))
            return nullptr;
        TKolvexStream stream(bytes);
        TSReader reader(&stream, kBufferSize);
        reader.ReadByte();
        const TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateShell<TK_KolvexLoaded>(nullptr);
        loaded->TakeOverMoves = true;
        loaded->LoadItem(reader);
        // The root object of the registered class, its schema run over the loaded record. A
        // failing schema frees the half-built object before the error passes on.
        return TK_Kolvex::CreateLoaded(GetKolvexClass(loaded->LoadedKolvexClassID), loaded.get(), nullptr);
    } catch (const EKolvexError&) {
        throw;
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 1, kMsgBadBlock);
    }
}

// ---------------------------------------------------------------------------------------------
// The operations of the objects

void TK_Kolvex::CopyToClipboard()
{
    TKolvexStream stream;
    {
        TSWriter writer(&stream, TK_KolvexClipboard_impl::kBufferSize);
        StoreItem(writer);
        writer.Flush();
    }
    stream.CopyToClipboardFormat(ModelClipboardFormat(), true);
}

void TK_Kolvex::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    using namespace TK_KolvexClipboard_impl;
    info = TTK_ClipboardInfo();
    info.ClipboardInfo = {tclpo_CopyClass};
    const bool sameClass = clipboardClass && clipboardClass == ClassType();
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    if (options.CollectionClass) {
        if (options.MaxItemCount == 0 && sameClass)
            info.ClipboardInfo = {tclpo_CopyClass, tclpo_ReplaceItems, tclpo_AddItems};
        if (reachedLimit(options, Count()))
            return;
        if (clipboardClass && clipboardClass == options.CollectionClass)
            info.ClipboardInfo.Include(tclpo_AddItems);
        info.ClipboardInfo.Include(tclpo_AddNewElement);
        info.ItemsChangeMsg = options.PropsMsg;
        info.ItemClassName = CollectionClassUserClassName();
        return;
    }
    if (sameClass)
        info.ClipboardInfo = {tclpo_CopyClass, tclpo_PasteClass};
    info.ClassChangeMsg = ClassChangeMsg();
    addElementOperations(*this, true, info);
    info.ItemClassName = UserClassName();
}

void TK_Kolvex::CheckBasicClipboardInfo(TK_KolvexClass clipboardClass, quint16 pasteMsg, TTK_ClipboardInfo& info) const
{
    info.ClipboardInfo = {tclpo_CopyClass};
    if (clipboardClass && clipboardClass == ClassType())
        info.ClipboardInfo.Include(tclpo_PasteClass);
    info.ClassChangeMsg = pasteMsg;
    info.ItemsChangeMsg = 0;
    info.ItemClassName = UserClassName();
    if (!CollectionClassType())
        TK_KolvexClipboard_impl::addElementOperations(*this, false, info);
}

void TK_Kolvex::CheckCollectionClipboardInfo(TK_KolvexClass clipboardClass, TK_KolvexClass itemClass,
                                             const QString& itemClassName, quint16 itemsMsg,
                                             TTK_ClipboardInfo& info) const
{
    info.ClipboardInfo = {tclpo_CopyClass};
    if (clipboardClass && clipboardClass == ClassType())
        info.ClipboardInfo = {tclpo_CopyClass, tclpo_ReplaceItems, tclpo_AddItems};
    if (clipboardClass && clipboardClass == itemClass)
        info.ClipboardInfo.Include(tclpo_AddItems);
    if (CollectionClassType())
        info.ClipboardInfo.Include(tclpo_AddNewElement);
    info.ClassChangeMsg = 0;
    info.ItemsChangeMsg = itemsMsg;
    info.ItemClassName = itemClassName;
}

void TK_Kolvex::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    if (!clipboardObject)
        return;
    switch (option) {
    case tclpo_PasteClass:
        AssignClass(clipboardObject);
        AfterNewUserCollectionItem();
        break;
    case tclpo_ReplaceItems:
        AssignClass(clipboardObject);
        break;
    case tclpo_AddItems: {
        const TK_KolvexClass itemClass = CollectionClassType();
        if (!itemClass || !BeforeUserAddCollectionItem())
            return;
        // Collected first, so that the new items are never among them.
        QList<const TK_Kolvex*> sources;
        if (clipboardObject->ClassType() == ClassType()) {
            for (TK_Object* child : *clipboardObject) {
                if (auto* object = ObjectAs<TK_Kolvex>(child))
                    sources.append(object);
            }
        } else {
            sources.append(clipboardObject);
        }
        for (const TK_Kolvex* source : std::as_const(sources)) {
            TK_Kolvex* item = AddClassToCollection(itemClass);
            item->AssignClass(source);
            item->AfterNewUserCollectionItem();
        }
        break;
    }
    default:
        break;
    }
}
