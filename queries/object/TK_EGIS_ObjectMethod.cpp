// STORED FORMAT: the object commands of map layers. A change needs a round-trip test.
#include "queries/object/TK_EGIS_ObjectMethod.h"

#include "core/messages/MessageText.h"

namespace TK_EGIS_ObjectMethod_impl {
namespace {

// One entry of the command table.
struct TObjectMethodEntry {
    // The key a stored command keeps. Icon, tag, cursor and name are looked up from it at each
    // call, so changing an id here cuts existing commands off from their row.
    quint8 MethodID;
    quint16 DisplayMessage;
    qint32 SmallIcon;
    qint32 Tag;
    qint32 CursorID;
    bool InQueryLayer;
    bool InCrossSectionLayer;
};

// Row order matters twice: the first row supplies the default command id (18), and PrepareMethodes
// adds commands from top to bottom. Sorting by id would turn the default into 1.
constexpr TObjectMethodEntry kMethods[] = {
    {18, 5818, 269, 1095, 3431, true, false},
    {1, 2314, 97, 1089, 3432, true, false},
    {2, 2315, 59, 1090, 3434, true, true},
    {3, 6210, 98, 1091, 3433, true, false},
    {8, 2843, 157, 1127, 3438, true, false},
};

// Null for an id without a row, which the getters turn into -1 or an empty name.
const TObjectMethodEntry* entryOf(quint8 MethodID)
{
    for (const TObjectMethodEntry& entry : kMethods) {
        if (entry.MethodID == MethodID)
            return &entry;
    }
    return nullptr;
}

// Whether an ancestor is of the class of that name (the map-layer classes register later).
bool liesInside(const TK_Kolvex& Object, const char* ClassName)
{
    // The search starts at the parent and compares exact class names, so the object itself is not
    // tested and a subclass under another name does not match.
    for (const TK_Kolvex* parent = Object.ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (parent->ClassName() == QLatin1String(ClassName))
            return true;
    }
    return false;
}

} // namespace
} // namespace TK_EGIS_ObjectMethod_impl

QList<TEGISObjectMethodInfo> EGISObjectMethodTable()
{
    QList<TEGISObjectMethodInfo> table;
    for (const auto& entry : TK_EGIS_ObjectMethod_impl::kMethods)
        table.append({entry.MethodID, entry.DisplayMessage});
    return table;
}

// ---- TKClass_EGIS_ObjectMethod ----

void TKClass_EGIS_ObjectMethod::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMethodID))
        SetMethodID(TK_EGIS_ObjectMethod_impl::kMethods[0].MethodID);
}

void TKClass_EGIS_ObjectMethod::InitHelpClassID()
{
    FHelpClassID = 7826;
}

qint32 TKClass_EGIS_ObjectMethod::SmallMethodIcon() const
{
    const auto* entry = TK_EGIS_ObjectMethod_impl::entryOf(MethodID());
    return entry ? entry->SmallIcon : -1;
}

qint32 TKClass_EGIS_ObjectMethod::Tag() const
{
    const auto* entry = TK_EGIS_ObjectMethod_impl::entryOf(MethodID());
    return entry ? entry->Tag : -1;
}

qint32 TKClass_EGIS_ObjectMethod::CursorID() const
{
    const auto* entry = TK_EGIS_ObjectMethod_impl::entryOf(MethodID());
    return entry ? entry->CursorID : -1;
}

QString TKClass_EGIS_ObjectMethod::UserClassName() const
{
    const auto* entry = TK_EGIS_ObjectMethod_impl::entryOf(MethodID());
    return entry ? MessageText(entry->DisplayMessage) : QString();
}

// ---- TKClass_EGIS_SingleObjectMethods ----

void TKClass_EGIS_SingleObjectMethods::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_EGIS_ObjectMethod>());
}

void TKClass_EGIS_SingleObjectMethods::InitHelpClassID()
{
    FHelpClassID = 7826;
}

TKClass_EGIS_ObjectMethod* TKClass_EGIS_SingleObjectMethods::Method(qsizetype Index) const
{
    return ObjectAs<TKClass_EGIS_ObjectMethod>(CollectionItemClass(Index));
}

// Appends without looking for a command of the same id and without checking the id against the
// table; null when the collection yields no object of the class.
TKClass_EGIS_ObjectMethod* TKClass_EGIS_SingleObjectMethods::AddMethod(quint8 MethodID)
{
    auto* method = ObjectAs<TKClass_EGIS_ObjectMethod>(AddClassToCollection(ClassOf<TKClass_EGIS_ObjectMethod>()));
    if (method)
        method->SetMethodID(MethodID);
    return method;
}

QString TKClass_EGIS_SingleObjectMethods::UserClassName() const
{
    return MessageText(2472);
}

// The base goes first so that the settings made here have the last word; a minimum of 0 permits an
// empty list.
void TKClass_EGIS_SingleObjectMethods::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_EGIS_ObjectMethod>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.MinItemCount = 0;
}

// The list must already hang in its tree, because its ancestors decide which commands it gets.
// Under a TKClass_EGIS_LayerCrossSection only id 2 passes; under a TKClass_EGIS_LayerQuery, or
// with neither above it, all five rows do. Nothing is cleared first, so a second call would add
// the commands again.
void PrepareMethodes(TKClass_EGIS_SingleObjectMethods& List)
{
    using namespace TK_EGIS_ObjectMethod_impl;
    const bool inQueryLayer = liesInside(List, "TKClass_EGIS_LayerQuery");
    const bool inCrossSectionLayer = liesInside(List, "TKClass_EGIS_LayerCrossSection");
    for (const TObjectMethodEntry& entry : kMethods) {
        if ((inQueryLayer && !entry.InQueryLayer) || (inCrossSectionLayer && !entry.InCrossSectionLayer))
            continue;
        List.AddMethod(entry.MethodID);
    }
}
