// Feeds arbitrary bytes to the class-XML loader: as text (LoadFromClassXMLString) and as the
// byte array of automation clients (LoadFromClassXMLVariant) into a schema with properties of
// every code, a sub-object, a variant sub-object, an id list and a collection of nested items;
// then as an object path that the application object reads and inserts through. Success,
// EKolvexError and the conversion error of value texts are the only allowed outcomes; a
// successful load must save and load again to the same text.
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/util/NumberParsing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace TK_KolvexClassXML_fuzz {
namespace {

class TKClass_FuzzXMLItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FuzzXMLItem, TK_Kolvex)
public:
    QString ObjectPathCollectionItemIdentifier() const override { return GetPVString(1); }

protected:
    TKClass_FuzzXMLItem() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        if (InitProperty(ClassOf<TK_PropertyString>(), 1))
            SetPVString(1, QStringLiteral("item"));
        InitProperty(ClassOf<TK_PropertyInt32>(), 2);
        LoadClassCollection(ClassOf<TKClass_FuzzXMLItem>());
    }
};

class TKClass_FuzzXMLSchema : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FuzzXMLSchema, TK_Kolvex)
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = TK_KolvexClass::Of<TKClass_FuzzXMLItem>();
    }

protected:
    TKClass_FuzzXMLSchema() = default;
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
        InitKolvexClass(ClassOf<TKClass_FuzzXMLItem>(), 20);
        InitVariantKolvexClass(21);
        InitKolvexClass(ClassOf<TKClass_IDList>(), 22);
        LoadClassCollection(ClassOf<TKClass_FuzzXMLItem>());
    }
};

// Documents nest one level more than the object they hold; the reader keeps libxml2's depth
// limit, so deeper trees are not saved again.
constexpr int kMaxRoundTripDepth = 200;

int depthOf(const TK_Kolvex& object)
{
    int deepest = 0;
    for (TK_Object* child : object) {
        if (auto* kolvex = dynamic_cast<TK_Kolvex*>(child))
            deepest = std::max(deepest, depthOf(*kolvex));
    }
    return deepest + 1;
}

template <class Load>
bool loaded(TK_Kolvex& object, Load load)
{
    try {
        load();
    } catch (const EKolvexError&) {
        return false;
    } catch (const EConvertError&) {
        return false;
    }
    if (object.LoadedKolvex)
        std::abort();   // the loaded tree must be detached on every path
    return true;
}

void checkRoundTrip(TK_Kolvex& object)
{
    object.SetSortIDsByOrder();
    object.FindClass(ClassOf<TKClass_FuzzXMLItem>());
    if (depthOf(object) > kMaxRoundTripDepth)
        return;
    const QString first = object.SaveToClassXMLString(tkxmlco_AddObjectPathInfo);
    TKOwned<TK_Kolvex> again = TK_Kolvex::CreateRoot(object.ClassType());
    again->LoadFromClassXMLString(first);
    if (again->SaveToClassXMLString(tkxmlco_AddObjectPathInfo) != first)
        std::abort();
}

void loadSchema(const QByteArray& bytes)
{
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_FuzzXMLSchema>();
    if (loaded(*object, [&] { object->LoadFromClassXMLString(QString::fromUtf8(bytes)); }))
        checkRoundTrip(*object);
    TKOwned<TK_Kolvex> fromBytes = TK_Kolvex::CreateRoot<TKClass_FuzzXMLSchema>();
    if (loaded(*fromBytes, [&] { fromBytes->LoadFromClassXMLVariant(QVariant(bytes)); }))
        checkRoundTrip(*fromBytes);
}

void servePath(const QByteArray& bytes)
{
    TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    if (!loaded(*path, [&] { path->LoadFromClassXMLVariant(QVariant(bytes)); }))
        return;
    checkRoundTrip(*path);
    TKOwned<TKClass_KolvexApplication> application = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
    const qsizetype steps = path->PathItemCount();
    application->API_ReadObject(path.get());
    application->API_InsertObject(path.get(), QVariant(bytes));
    // Checks may add one step; no step is ever lost.
    if (path->PathItemCount() < steps || path->PathItemCount() > steps + 2)
        std::abort();
    QString message;
    path->HasStateMessage(message);
}

} // namespace
} // namespace TK_KolvexClassXML_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterFallbackMessageText(1631, QStringLiteral("The file has an internal error (bad block)."));
    RegisterFallbackMessageText(3208, QStringLiteral("Class %s not found."));
    RegisterFallbackMessageText(4697, QStringLiteral("The specified class name '%s' is invalid."));
    RegisterFallbackMessageText(4698, QStringLiteral("The specified class '%s' is not a subclass of the parent class '%s'."));
    RegisterFallbackMessageText(4699, QStringLiteral("The specified object ID '%s' is invalid."));
    RegisterFallbackMessageText(
        4700, QStringLiteral("Adding a class '%s' with the function InsertObject is not supported by the parent class '%s'."));
    InitKolvexClassRegistry();
    RegisterModelClass<TKClass_IDList>(207);
    RegisterModelClass<TKClass_KolvexObjectPathItem>(1061);
    RegisterModelClass<TKClass_KolvexObjectPathItems>(1062);
    RegisterModelClass<TKClass_KolvexObjectPath>(1063);
    RegisterModelClass<TKClass_KolvexApplication>(1065);
    RegisterModelClass<TK_KolvexClassXML_fuzz::TKClass_FuzzXMLSchema>(710);
    RegisterModelClass<TK_KolvexClassXML_fuzz::TKClass_FuzzXMLItem>(711);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TK_KolvexClassXML_fuzz::loadSchema(bytes);
    TK_KolvexClassXML_fuzz::servePath(bytes);
    return 0;
}
