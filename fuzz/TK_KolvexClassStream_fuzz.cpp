// Feeds arbitrary bytes to the class-stream reader two ways: LoadKolvexClassFromStream into a
// schema with properties of every type, a sub-object, a variant sub-object, an id list and a
// collection, and LoadAbstractKolvexClassFromStream into a TK_KolvexLoaded. The first byte
// chooses the text mode (and the header form of the second load). Success, EKolvexError and the
// stream read error are the only allowed outcomes; a successful load must save and load again
// to the same bytes.
#include "config/ClassIDRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/TablesModelClasses.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace TK_KolvexClassStream_fuzz {
namespace {

class TKClass_FuzzItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FuzzItem, TK_Kolvex)
protected:
    TKClass_FuzzItem() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        if (InitProperty(ClassOf<TK_PropertyString>(), 1))
            SetPVString(1, QStringLiteral("item"));
        InitProperty(ClassOf<TK_PropertyInt32>(), 2);
        LoadClassCollection(ClassOf<TK_Kolvex>());
    }
};

class TKClass_FuzzSchema : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FuzzSchema, TK_Kolvex)
protected:
    TKClass_FuzzSchema() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        if (InitProperty(ClassOf<TK_PropertyString>(), 1))
            SetPVString(1, QStringLiteral("default"));
        InitProperty(ClassOf<TK_PropertyByte>(), 2);
        InitProperty(ClassOf<TK_PropertyInt16>(), 3);
        InitProperty(ClassOf<TK_PropertyInt32>(), 4);
        InitProperty(ClassOf<TK_PropertyWord16>(), 5);
        InitProperty(ClassOf<TK_PropertyWord32>(), 6);
        InitProperty(ClassOf<TK_PropertyReal>(), 7);
        InitProperty(ClassOf<TK_PropertyDateTime>(), 8);
        InitProperty(ClassOf<TK_PropertyStream>(), 9);
        InitProperty(ClassOf<TK_PropertyMemo>(), 10);
        InitProperty(ClassOf<TK_PropertyTime>(), 11);
        InitKolvexClass(ClassOf<TKClass_FuzzItem>(), 20);
        InitVariantKolvexClass(21);
        InitKolvexClass(ClassOf<TKClass_IDList>(), 22);
        LoadClassCollection(ClassOf<TKClass_FuzzItem>());
    }
};

QByteArray saved(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

int depthOf(const TK_Kolvex& object)
{
    int deepest = 0;
    for (TK_Object* child : object) {
        if (auto* kolvex = dynamic_cast<TK_Kolvex*>(child))
            deepest = std::max(deepest, depthOf(*kolvex));
    }
    return deepest + 1;
}

void exercise(TK_Kolvex& object)
{
    object.SetSortIDsByOrder();
    object.NeedUniqueCollectionItemID(2);
    object.CollectionItemCountByName(QStringLiteral("item"), true);
    object.FindClass(ClassOf<TKClass_FuzzItem>());
    if (auto* ids = object.GetObjectAs<TKClass_IDList>(22))
        ids->GetSeparatedIDs(u',');
}

void loadIntoSchema(const QByteArray& content, quint8 mode)
{
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_FuzzSchema>();
    try {
        const TStreamTextModeGuard textMode(mode);
        TKolvexStream stream(content);
        object->LoadKolvexClassFromStream(&stream);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    exercise(*object);
    // What was loaded is stored and read back unchanged, unless the defaults of the schema
    // nest it deeper than a stream may be.
    if (depthOf(*object) > KolvexStreamMaxNesting)
        return;
    const QByteArray first = saved(*object);
    TKOwned<TK_Kolvex> again = TK_Kolvex::CreateRoot<TKClass_FuzzSchema>();
    TKolvexStream stream(first);
    again->LoadKolvexClassFromStream(&stream);
    if (saved(*again) != first)
        std::abort();
}

void loadAbstract(const QByteArray& content, quint8 selector)
{
    TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
    try {
        const TStreamTextModeGuard textMode(selector % 4);
        TKolvexStream stream(content);
        if (selector & 4)
            loaded->LoadAbstractKolvexClassFromStream(&stream, 4242, 1, 0);
        else
            loaded->LoadAbstractKolvexClassFromStream(&stream, 0, 0, 0);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    // The loaded tree can be made into a schema object.
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateLoaded(ClassOf<TKClass_FuzzSchema>(), loaded.get(), nullptr);
    exercise(*object);
}

} // namespace
} // namespace TK_KolvexClassStream_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterFallbackMessageText(1631, QStringLiteral("The file has an internal error (bad block)."));
    RegisterFallbackMessageText(3208, QStringLiteral("Class %s not found."));
    InitKolvexClassRegistry();
    RegisterModelClass<TKClass_IDList>(207);
    RegisterModelClass<TK_KolvexClassStream_fuzz::TKClass_FuzzSchema>(700);
    RegisterModelClass<TK_KolvexClassStream_fuzz::TKClass_FuzzItem>(701);
    // The classes of the table layer under their stored ids, so that the variant child can hold
    // field definitions, field lists and structures.
    for (const TK_KolvexClass& cls : TablesModelClasses())
        RegisterModelClass(cls, KolvexClassIDOf(cls->ClassName()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto selector = static_cast<quint8>(data[0]);
    const QByteArray content(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    TK_KolvexClassStream_fuzz::loadIntoSchema(content, selector % 4);
    TK_KolvexClassStream_fuzz::loadAbstract(content, selector);
    if (StreamTextMode() != 3)
        std::abort();   // the text mode must be restored on every path
    return 0;
}
