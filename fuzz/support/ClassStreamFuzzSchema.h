#pragma once

// The schema the class-stream fuzz targets load arbitrary records into: properties of every
// type, a sub-object, a variant sub-object, an id list and a collection of items that hold any
// model class. Shared by the class-stream and the clipboard targets.

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberParsing.h"

#include <QtCore/QBuffer>

#include <algorithm>

namespace ClassStreamFuzzSchema {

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
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = ClassOf<TKClass_FuzzItem>();
    }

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

// The class ids of the schema.
constexpr quint16 kSchemaClassId = 700;
constexpr quint16 kItemClassId = 701;

// Message texts and a class registry with the schema classes and the id list.
inline void StartFuzzSchema()
{
    RegisterFallbackMessageText(1631, QStringLiteral("The file has an internal error (bad block)."));
    RegisterFallbackMessageText(3208, QStringLiteral("Class %s not found."));
    InitKolvexClassRegistry();
    RegisterModelClass<TKClass_IDList>(207);
    RegisterModelClass<TKClass_FuzzSchema>(kSchemaClassId);
    RegisterModelClass<TKClass_FuzzItem>(kItemClassId);
}

inline QByteArray SavedStream(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

inline int DepthOf(const TK_Kolvex& object)
{
    int deepest = 0;
    for (TK_Object* child : object) {
        if (auto* kolvex = dynamic_cast<TK_Kolvex*>(child))
            deepest = std::max(deepest, DepthOf(*kolvex));
    }
    return deepest + 1;
}

// Walks what was loaded through the collection and look-up operations. A child of another
// class may hold a text under ident 2 that is no number: reading it as a number raises the
// conversion error, which is a failure the caller reports, not a fault.
inline void Exercise(TK_Kolvex& object)
{
    object.SetSortIDsByOrder();
    try {
        object.NeedUniqueCollectionItemID(2);
    } catch (const EConvertError&) {
    }
    object.CollectionItemCountByName(QStringLiteral("item"), true);
    object.FindClass(ClassOf<TKClass_FuzzItem>());
    if (auto* ids = object.GetObjectAs<TKClass_IDList>(22))
        ids->GetSeparatedIDs(u',');
}

} // namespace ClassStreamFuzzSchema
