/*
 * Checks, reads and inserts along object paths from the application object, and keeps the pointer
 * to the application root. Reading and inserting both begin with the check of step 0; reading then
 * resolves from step 1, or makes a fresh root for a path of one step. Inserting takes the last
 * step off, reads the shortened path to find the parent, checks the rights, puts the step back and
 * hands the data to the parent. A standard exception on the way is recorded on the last step
 * instead of being thrown.
 */
#include "core/model/TK_KolvexApplication.h"

#include "core/model/TK_ClassRegistry.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/model/TK_KolvexObjectPathRights.h"

#include <utility>

namespace TK_KolvexApplication_impl {
namespace {

constexpr QLatin1StringView kApplicationStep("KolvexApplication");

// Takes the last step off the path for the time of its life and appends it again on every
// exit.
class DetachedLastStep {
public:
    // Needs a collection with at least one step, since the index is Count() - 1. The item pointer
    // has to be fetched before the body takes the step out of the collection.
    explicit DetachedLastStep(TKClass_KolvexObjectPathItems& items)
        : FItems(items)
        , FItem(static_cast<TKClass_KolvexObjectPathItem*>(items.CollectionItemClass(items.Count() - 1)))
    {
        FItems.AtDelete(FItems.Count() - 1);
    }
    ~DetachedLastStep() { Restore(); }
    DetachedLastStep(const DetachedLastStep&) = delete;
    DetachedLastStep& operator=(const DetachedLastStep&) = delete;

    TKClass_KolvexObjectPathItem* Item() const { return FItem; }
    void Restore()
    {
        // The flag lets Restore run early and again from the destructor without inserting the step
        // twice. It is set before Insert, so an Insert that throws is not repeated.
        if (!FRestored) {
            FRestored = true;
            FItems.Insert(FItem);
        }
    }

private:
    TKClass_KolvexObjectPathItems& FItems;
    TKClass_KolvexObjectPathItem* FItem;   // owned while detached
    bool FRestored = false;
};

qint64 objectDataSize(const QVariant& objectData)
{
    if (objectData.typeId() == QMetaType::QByteArray)
        return objectData.toByteArray().size();
    if (objectData.typeId() == QMetaType::QString)
        return objectData.toString().size();
    return 0;
}

} // namespace
} // namespace TK_KolvexApplication_impl

bool TKClass_KolvexApplication::API_CheckApplicationPath(TKClass_KolvexObjectPath* kolvexObjectPath)
{
    using namespace TK_KolvexApplication_impl;
    if (!kolvexObjectPath)
        return false;
    if (kolvexObjectPath->PathItemCount() == 0) {
        kolvexObjectPath->AddPathItem(QString())->SetStateInvalidClassName();
        return false;
    }
    TKClass_KolvexObjectPathItem* first = kolvexObjectPath->PathItem(0);
    if (!first)
        return false;
    if (QString::compare(first->KolvexClassName(), kApplicationStep, Qt::CaseInsensitive) != 0) {
        first->SetStateInvalidClassName();
        return false;
    }
    first->SetState(cpts_Successful, QString());
    return true;
}

TK_Kolvex* TKClass_KolvexApplication::API_ReadObject(TKClass_KolvexObjectPath* kolvexObjectPath)
{
    if (!API_CheckApplicationPath(kolvexObjectPath))
        return nullptr;
    if (kolvexObjectPath->PathItemCount() == 1)
        return ObjectPathLastItem(kolvexObjectPath->PathItem(0));
    return ObjectPathResolve(kolvexObjectPath, 1);
}

void TKClass_KolvexApplication::API_InsertObject(TKClass_KolvexObjectPath* kolvexObjectPath, const QVariant& objectData)
{
    using namespace TK_KolvexApplication_impl;
    if (!API_CheckApplicationPath(kolvexObjectPath))
        return;
    TKClass_KolvexObjectPathItems* items = kolvexObjectPath->PathItems();
    if (kolvexObjectPath->PathItemCount() < 2 || !kolvexObjectPath->PathItem(items->Count() - 1)) {
        kolvexObjectPath->AddPathItem(QString())->SetStateInvalidClassName();
        return;
    }
    // With three steps the path is cut to steps 0 and 1, which API_ReadObject resolves to the
    // parent. With two steps only step 0 is left, so the parent is the fresh root held by that
    // step. The early returns below rely on the destructor to put the step back.
    DetachedLastStep last(*items);
    TKClass_KolvexObjectPathItem* step = last.Item();
    quint16 classId = 0;
    if (!FindObjectPathClassID(step->KolvexClassName(), classId)) {
        step->SetStateInvalidClassName();
        return;
    }
    try {
        if (objectDataSize(objectData) > KolvexObjectPathMaxObjectData)
            throw EKolvexError::CreateStr(
                QStringLiteral("The object data is larger than %1 bytes.").arg(KolvexObjectPathMaxObjectData));
        TK_Kolvex* parent = API_ReadObject(kolvexObjectPath);
        if (!parent)
            return;   // the failed step of the parent's path says why
        ObjectPathRights().CheckInsertObject(*kolvexObjectPath, *parent, classId, *step);
        // The rights check above gets the parent's path and the new step separately; from here on
        // the path is complete again, so the parent's insert runs with the step in its place.
        last.Restore();
        parent->ObjectPathInsertObject(classId, step, objectData);
    } catch (const std::exception& e) {
        last.Restore();
        step->SetState(cpts_Exception, GetErrorText(e, true));
    }
}

TK_Kolvex* TKClass_KolvexApplication::ObjectPathLastItem(TKClass_KolvexObjectPathItem* pathItem)
{
    if (!pathItem)
        return this;
    // Made from ClassType(), so the new root has the class of this object. The raw pointer is
    // taken before the move empties the owner, and stays usable only as long as the step holds the
    // instance.
    TKOwned<TK_Kolvex> root = CreateRoot(ClassType());
    TK_Kolvex* result = root.get();
    pathItem->SetKolvexClassInstance(std::move(root));
    return result;
}

void TKClass_KolvexApplication::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (const TK_KolvexClass databases = GetKolvexClass(DatabasesClassID))
        InitKolvexClass(databases, ObjDatabases);
    if (const TK_KolvexClass configuration = GetKolvexClass(SystemConfigurationClassID))
        InitKolvexClass(configuration, ObjSystemConfiguration);
}

namespace {

TKClass_KolvexApplication* gApplicationRoot = nullptr;

} // namespace

TKClass_KolvexApplication* SetKolvexApplicationRoot(TKClass_KolvexApplication* Root)
{
    // The previous root is not freed here. A caller can put it back with a second call, and
    // nullptr clears the root.
    TKClass_KolvexApplication* previous = gApplicationRoot;
    gApplicationRoot = Root;
    return previous;
}

TKClass_KolvexApplication* KolvexApplicationRoot()
{
    return gApplicationRoot;
}
