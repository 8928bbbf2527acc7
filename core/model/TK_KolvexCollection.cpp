#include "core/model/TK_KolvexCollection.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexKept.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextLists.h"

#include <QtCore/QSet>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace TK_KolvexCollection_impl {
namespace {

constexpr quint16 kClassIDListViewOwner = 213;
constexpr quint16 kClassIDListViewOwnerAlternative = 214;

[[noreturn]] void raiseSortTypeUndefined()
{
    throw EKolvexError::CreateStr(QStringLiteral("TK_OBJ: Variant Sort VarType undefined"));
}

enum class SortKind { Signed, Unsigned, Real, Text, Undefined };

SortKind sortKindOf(const QVariant& value)
{
    if (IsDateVariant(value))
        return SortKind::Real;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return SortKind::Signed;
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return SortKind::Unsigned;
    case QMetaType::Float:
    case QMetaType::Double:
        return SortKind::Real;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return SortKind::Text;
    default:
        return SortKind::Undefined;
    }
}

template <class T>
int threeWay(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Both integers, compared exactly whatever their signs.
int compareIntegers(const QVariant& a, SortKind kindA, const QVariant& b, SortKind kindB)
{
    if (kindA == SortKind::Unsigned && kindB == SortKind::Unsigned)
        return threeWay(a.toULongLong(), b.toULongLong());
    if (kindA == SortKind::Signed && kindB == SortKind::Signed)
        return threeWay(VarToInt64(a), VarToInt64(b));
    if (kindA == SortKind::Unsigned) {
        const qint64 s = VarToInt64(b);
        return s < 0 ? 1 : threeWay(a.toULongLong(), static_cast<quint64>(s));
    }
    const qint64 s = VarToInt64(a);
    return s < 0 ? -1 : threeWay(static_cast<quint64>(s), b.toULongLong());
}

char16_t upperAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

bool sameTextAscii(const QString& a, const QString& b, bool ignoreCase)
{
    return a.size() == b.size() && CompareTextAsciiCase(a, b, ignoreCase) == 0;
}

bool sameText(const QString& a, const QString& b, bool ignoreCase)
{
    return QString::compare(a, b, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

bool containsText(const QStringList& texts, const QString& text)
{
    return std::any_of(texts.cbegin(), texts.cend(),
                       [&](const QString& used) { return sameText(used, text, true); });
}

// An id of an id list as text: an integer as the platform converts it (negative values and
// "$" hexadecimal keep their 32 bits), or an unsigned decimal number up to 4294967295, the form
// GetSeparatedIDs writes.
bool tryTextToID(const QString& text, quint32& id)
{
    qint32 value = 0;
    if (TryTextToInt32(text, value)) {
        id = static_cast<quint32>(value);
        return true;
    }
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    if (i < text.size() && text.at(i) == u'+')
        ++i;
    if (i >= text.size())
        return false;
    quint64 number = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        number = number * 10 + (c - u'0');
        if (number > std::numeric_limits<quint32>::max())
            return false;
    }
    id = static_cast<quint32>(number);
    return true;
}

} // namespace
} // namespace TK_KolvexCollection_impl

// ---------------------------------------------------------------------------------------------
// Sort values and the sort helpers

int CompareTextAsciiCase(const QString& text1, const QString& text2, bool ignoreCase)
{
    using TK_KolvexCollection_impl::upperAscii;
    const qsizetype n = std::min(text1.size(), text2.size());
    const char16_t* a = reinterpret_cast<const char16_t*>(text1.utf16());
    const char16_t* b = reinterpret_cast<const char16_t*>(text2.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = ignoreCase ? upperAscii(a[i]) : a[i];
        const char16_t cb = ignoreCase ? upperAscii(b[i]) : b[i];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return TK_KolvexCollection_impl::threeWay(text1.size(), text2.size());
}

int CompareKolvexSortValues(const QVariant& value1, const QVariant& value2, bool ignoreCase)
{
    using namespace TK_KolvexCollection_impl;
    const SortKind kind1 = sortKindOf(value1);
    const SortKind kind2 = sortKindOf(value2);
    switch (kind1) {
    case SortKind::Signed:
    case SortKind::Unsigned:
        if (kind2 == SortKind::Signed || kind2 == SortKind::Unsigned)
            return compareIntegers(value1, kind1, value2, kind2);
        return threeWay(VarToDouble(value1), VarToDouble(value2));
    case SortKind::Real:
        return threeWay(VarToDouble(value1), VarToDouble(value2));
    case SortKind::Text:
        return CompareTextAsciiCase(VarToText(value1), VarToText(value2), ignoreCase);
    case SortKind::Undefined:
        break;
    }
    raiseSortTypeUndefined();
}

bool TK_KolvexSortBase::Insert(TKBaseObject* item)
{
    if (!ObjectAs<TK_Kolvex>(item))
        throw std::invalid_argument("TK_KolvexSort: only model objects can be sorted");
    return TSortedColl::Insert(item);
}

void TK_KolvexSortBase::FreeItem(TKBaseObject*)
{
    // The objects belong to their parents.
}

TSortKey TK_KolvexSortBase::KeyOf(TKBaseObject* item) const
{
    return static_cast<const TK_Kolvex*>(item);
}

int TK_KolvexSort::Compare(TSortKey key1, TSortKey key2) const
{
    return CompareKolvexSortValues(ObjectOfKey(key1).GetSortValue(), ObjectOfKey(key2).GetSortValue(), IgnoreCase);
}

int TK_KolvexSortByValue::Compare(TSortKey key1, TSortKey key2) const
{
    return CompareKolvexSortValues(ObjectOfKey(key1).GetPropertyValueOrZero(PropertyID),
                                   ObjectOfKey(key2).GetPropertyValueOrZero(PropertyID), IgnoreCase);
}

int TK_KolvexSortByID::Compare(TSortKey key1, TSortKey key2) const
{
    return TK_KolvexCollection_impl::threeWay(*static_cast<const qint32*>(key1), *static_cast<const qint32*>(key2));
}

TSortKey TK_KolvexSortByID::KeyOf(TKBaseObject* item) const
{
    return &static_cast<const TK_Kolvex*>(item)->SortID;
}

// ---------------------------------------------------------------------------------------------
// Description of the collection

TK_KolvexClass TK_Kolvex::CollectionClassType() const
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.CollectionClass;
}

bool TK_Kolvex::CollectionOrderImportant() const
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.OrderImportant;
}

TK_PropertyClass TK_Kolvex::CollectionPropertyClass() const
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.PropertyClass;
}

QString TK_Kolvex::CollectionClassUserClassName() const
{
    const TK_KolvexClass itemClass = CollectionClassType();
    if (!itemClass)
        return {};
    const TKOwned<TK_Kolvex> shell = CreateShell(itemClass, const_cast<TK_Kolvex*>(this));
    shell->InitRuntimeFields();
    return shell->UserClassName();
}

// ---------------------------------------------------------------------------------------------
// Items from loaded data

void TK_Kolvex::LoadClassCollection(TK_KolvexClass itemClass)
{
    if (!LoadedKolvex)
        return;
    const bool anyClass = itemClass.Descriptor() == ClassOf<TK_Kolvex>();
    const bool release = LoadedKolvex->TakeOverMoves;
    // The loaded children are taken out for the scan and the ones not made into items put back
    // afterwards, also on failure. A tree the load reads for itself releases each record made
    // into an item at once, so that its memory serves the next item.
    struct Restore {
        QList<TK_Object*>& target;
        QList<TK_Object*> pending;
        QList<TK_Object*> kept;
        qsizetype next = 0;
        ~Restore()
        {
            kept.append(pending.mid(next));
            target = std::move(kept);
        }
    } scan{LoadedKolvex->FItems, std::exchange(LoadedKolvex->FItems, {}), {}};
    // Items of one collection are nearly always of one class: remember the last lookup.
    quint16 lastId = 0;
    TK_KolvexClass lastClass;
    bool haveLast = false;
    qint32 made = 0;
    while (scan.next < scan.pending.size()) {
        TK_Object* child = scan.pending.at(scan.next);
        auto* loaded = ObjectAs<TK_KolvexLoaded>(child);
        if (loaded && loaded->Ident == 0 && (!haveLast || loaded->LoadedKolvexClassID != lastId)) {
            lastId = loaded->LoadedKolvexClassID;
            lastClass = GetKolvexClass(lastId);
            haveLast = true;
        }
        // Items carry ident 0; a record under another ident is a sub-object of the schema and
        // never an item as well. Items of any class keep a record of a class not registered.
        const TK_KolvexClass cls = lastClass ? lastClass : (anyClass ? TK_KolvexClass::Of<TK_KolvexKept>() : TK_KolvexClass());
        if (!loaded || loaded->Ident != 0 || !cls
            || (!anyClass && cls.Descriptor() != itemClass.Descriptor())) {
            scan.kept.append(child);
            ++scan.next;
            continue;
        }
        TKOwned<TK_Kolvex> item = CreateLoaded(cls, loaded, this);
        item->Ident = 0;
        item->SortID = ++made;
        AppendOwned(item);
        ++scan.next;
        if (release)
            ::FreeObject(loaded);
        else
            scan.kept.append(child);
    }
}

void TK_Kolvex::LoadPropertyCollection(TK_PropertyClass propertyClass)
{
    if (!LoadedKolvex)
        return;
    QList<TK_Object*>& loadedItems = LoadedKolvex->FItems;
    if (LoadedKolvex->TakeOverMoves) {
        QList<TK_Object*> kept;
        for (TK_Object* child : std::as_const(loadedItems)) {
            if (child->ClassType() == propertyClass.Descriptor()) {
                FItems.append(child);
            } else {
                kept.append(child);
            }
        }
        loadedItems = kept;
        return;
    }
    for (TK_Object* child : std::as_const(loadedItems)) {
        if (child->ClassType() == propertyClass.Descriptor()) {
            TKOwned<TK_Property> copy = TK_Property::CreateFrom(*static_cast<TK_Property*>(child));
            AppendOwned(copy);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Adding, copying, moving and removing

TK_Kolvex* TK_Kolvex::AddClassToCollection(TK_KolvexClass cls)
{
    InitKolvexClass(cls, 0, static_cast<qint32>(FItems.size() + 1));
    auto* item = static_cast<TK_Kolvex*>(FItems.last());
    item->AfterAddCollectionItem();
    return item;
}

TK_Kolvex* TK_Kolvex::AddClassCopyToCollection(const TK_Kolvex* source)
{
    if (!source)
        return nullptr;
    TK_Kolvex* item = AddClassToCollection(source->ClassType());
    item->AssignClass(source);
    return item;
}

TK_Kolvex* TK_Kolvex::InsertClassToCollection(qsizetype index, TK_KolvexClass cls)
{
    if (index < 0 || index > FItems.size())
        RaiseListIndexError(index);
    TK_Kolvex* item = AddClassToCollection(cls);
    MoveItem(FItems.size() - 1, index);
    SetSortIDsByOrder();
    return item;
}

TK_Kolvex* TK_Kolvex::InsertClassCopyToCollection(qsizetype index, const TK_Kolvex* source)
{
    if (!source)
        return nullptr;
    if (index < 0 || index > FItems.size())
        RaiseListIndexError(index);
    TK_Kolvex* item = AddClassCopyToCollection(source);
    MoveItem(FItems.size() - 1, index);
    SetSortIDsByOrder();
    return item;
}

TKOwned<TK_Kolvex> TK_Kolvex::AddImportClassToCollection()
{
    return ImportKolvexClass();
}

void TK_Kolvex::AddCollectionClassItems(const TK_Kolvex* other)
{
    if (!other)
        return;
    // Counted first: the other may be this collection.
    const qsizetype count = other->FItems.size();
    for (qsizetype i = 0; i < count; ++i) {
        TK_Object* child = other->FItems.at(i);
        if (auto* object = ObjectAs<TK_Kolvex>(child)) {
            AddClassCopyToCollection(object);
        } else if (auto* property = ObjectAs<TK_Property>(child)) {
            TKOwned<TK_Property> copy = TK_Property::CreateFrom(*property);
            AppendOwned(copy);
        }
    }
}

void TK_Kolvex::AddCollectionClassItemsNoDuplicateByProperty(const TK_Kolvex* other, quint8 ident)
{
    if (!other || other == this)
        return;
    for (TK_Object* child : std::as_const(other->FItems)) {
        auto* object = ObjectAs<TK_Kolvex>(child);
        if (object && CollectionClassItemIndexByValue(ident, object->GetPropertyValueOrZero(ident)) < 0)
            AddClassCopyToCollection(object);
    }
}

void TK_Kolvex::RemoveFromCollection()
{
    TK_Kolvex* parent = ParentKolvex;
    if (!parent)
        return;
    parent->FreeI(this);
    parent->SetSortIDsByOrder();
}

void TK_Kolvex::FreeCollectionItem(TK_Kolvex* item)
{
    FreeI(item);
    SetSortIDsByOrder();
}

void TK_Kolvex::MoveCollectionItems(TK_Kolvex* source)
{
    if (!source || source == this)
        return;
    FreeAll();
    FItems = std::exchange(source->FItems, {});
    for (TK_Object* child : std::as_const(FItems)) {
        if (auto* object = ObjectAs<TK_Kolvex>(child))
            object->ParentKolvex = this;
    }
}

void TK_Kolvex::MoveCollectionItemFrom(TK_Kolvex* source, TK_Object* item)
{
    if (!source)
        return;
    MoveCollectionItemFrom(source, source->IndexOf(item));
}

void TK_Kolvex::MoveCollectionItemFrom(TK_Kolvex* source, qsizetype index)
{
    if (!source || index < 0 || index >= source->FItems.size())
        return;
    TK_Object* child = source->FItems.takeAt(index);
    Insert(child);
}

void TK_Kolvex::SetSortIDsByOrder()
{
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (auto* object = ObjectAs<TK_Kolvex>(FItems.at(i)))
            object->SortID = static_cast<qint32>(i + 1);
    }
}

qsizetype TK_Kolvex::CountChildClasses(TK_KolvexClass cls) const
{
    return std::count_if(FItems.cbegin(), FItems.cend(),
                         [&](const TK_Object* child) { return child->InheritsFrom(cls.Descriptor()); });
}

// ---------------------------------------------------------------------------------------------
// Access and names

TK_Kolvex* TK_Kolvex::CollectionItemClass(qsizetype index) const
{
    if (index < 0 || index >= FItems.size())
        return nullptr;
    return ObjectAs<TK_Kolvex>(FItems.at(index));
}

TK_Kolvex* TK_Kolvex::GetLastCollectionItem() const
{
    return FItems.isEmpty() ? nullptr : ObjectAs<TK_Kolvex>(FItems.last());
}

QString TK_Kolvex::CollectionItemName(qsizetype index) const
{
    const TK_Kolvex* item = CollectionItemClass(index);
    return item ? item->UserClassName() : QString();
}

qsizetype TK_Kolvex::CollectionIndex() const
{
    return ParentKolvex ? ParentKolvex->IndexOf(this) : -1;
}

bool TK_Kolvex::IsLastCollectionItem() const
{
    return ParentKolvex && !ParentKolvex->FItems.isEmpty() && ParentKolvex->FItems.last() == this;
}

TK_Kolvex* TK_Kolvex::NextElement() const
{
    const qsizetype index = CollectionIndex();
    return index < 0 ? nullptr : ParentKolvex->CollectionItemClass(index + 1);
}

void TK_Kolvex::GetCollectionItemNames(TStringList& list) const
{
    for (TK_Object* child : FItems) {
        if (auto* object = ObjectAs<TK_Kolvex>(child))
            list.AddObject(object->UserClassName(), object);
    }
}

void TK_Kolvex::GetCollectionItemNamesAndObjects(TStringList& list, qint32 descIdent, qint32 checkIdent,
                                                 qint32 checkBit) const
{
    for (TK_Object* child : FItems) {
        auto* object = ObjectAs<TK_Kolvex>(child);
        if (!object)
            continue;
        if (checkIdent >= 0 && !object->GetItemOption(static_cast<quint8>(checkIdent), checkBit))
            continue;
        list.AddObject(descIdent >= 0 ? object->UserClassNameWithDesc(static_cast<quint8>(descIdent))
                                      : object->UserClassName(),
                       object);
    }
}

void TK_Kolvex::GetCollectionPropertyNames(quint8 ident, TStringList& list, bool withObjects) const
{
    for (TK_Object* child : FItems) {
        if (auto* object = ObjectAs<TK_Kolvex>(child))
            list.AddObject(object->GetPVString(ident), withObjects ? object : nullptr);
    }
}

void TK_Kolvex::GetCollectionItemIDList(quint8 ident, TStringList& list) const
{
    for (TK_Object* child : FItems) {
        if (auto* object = ObjectAs<TK_Kolvex>(child))
            list.Add(object->UserClassName() + QStringLiteral(" [") + QString::number(object->GetPVWord32(ident))
                     + QStringLiteral("]"));
    }
}

qsizetype TK_Kolvex::CollectionItemCountByName(const QString& name, bool ignoreCase) const
{
    qsizetype count = 0;
    for (TK_Object* child : FItems) {
        auto* object = ObjectAs<TK_Kolvex>(child);
        if (object && TK_KolvexCollection_impl::sameTextAscii(object->UserClassName(), name, ignoreCase))
            ++count;
    }
    return count;
}

qsizetype TK_Kolvex::CollectionItemIndexByName(const QString& name, bool ignoreCase) const
{
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        auto* object = ObjectAs<TK_Kolvex>(FItems.at(i));
        if (object && TK_KolvexCollection_impl::sameTextAscii(object->UserClassName(), name, ignoreCase))
            return i;
    }
    return -1;
}

TK_Kolvex* TK_Kolvex::CollectionClassItemByName(const QString& name, bool ignoreCase) const
{
    return CollectionItemClass(CollectionItemIndexByName(name, ignoreCase));
}

// ---------------------------------------------------------------------------------------------
// Uniqueness

bool TK_Kolvex::CollectionItemNameDuplicate(quint8 ident, bool ignoreCase, QString& duplicateName) const
{
    if (!ParentKolvex)
        return false;
    const QString name = GetPVString(ident);
    for (TK_Object* child : std::as_const(ParentKolvex->FItems)) {
        auto* sibling = ObjectAs<TK_Kolvex>(child);
        if (!sibling || sibling == this)
            continue;
        const QString other = sibling->GetPVString(ident);
        if (TK_KolvexCollection_impl::sameText(other, name, ignoreCase)) {
            duplicateName = other;
            return true;
        }
    }
    return false;
}

bool TK_Kolvex::CollectionItemNameDuplicate(quint8 ident, bool ignoreCase) const
{
    QString duplicateName;
    return CollectionItemNameDuplicate(ident, ignoreCase, duplicateName);
}

bool TK_Kolvex::CollectionItemsHasDuplicateName(quint8 ident, bool ignoreCase, QString& duplicateName) const
{
    QStringList seen;
    for (TK_Object* child : FItems) {
        auto* object = ObjectAs<TK_Kolvex>(child);
        if (!object)
            continue;
        const QString name = object->GetPVString(ident);
        const bool repeated = std::any_of(seen.cbegin(), seen.cend(), [&](const QString& earlier) {
            return TK_KolvexCollection_impl::sameText(earlier, name, ignoreCase);
        });
        if (repeated) {
            duplicateName = name;
            return true;
        }
        seen.append(name);
    }
    return false;
}

void TK_Kolvex::NeedUniqueCollectionItemNames()
{
    QStringList used;
    for (TK_Object* child : std::as_const(FItems)) {
        auto* object = ObjectAs<TK_Kolvex>(child);
        if (!object)
            continue;
        const QString name = object->UniqueCollectionItemName();
        QString unique = name;
        for (int n = 1; TK_KolvexCollection_impl::containsText(used, unique); ++n)
            unique = name + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")");
        if (unique != name)
            object->SetUniqueCollectionItemName(unique);
        used.append(unique);
    }
}

quint32 TK_Kolvex::NeedUniqueCollectionItemID(quint8 ident) const
{
    QSet<quint32> values;
    for (TK_Object* child : FItems) {
        if (auto* object = ObjectAs<TK_Kolvex>(child))
            values.insert(object->GetPVWord32(ident));
    }
    quint32 id = 1;
    while (values.contains(id) && id < std::numeric_limits<quint32>::max())
        ++id;
    return id;
}

qint32 TK_Kolvex::NeedNextFreeCollectionItemID(quint8 ident) const
{
    qint32 largest = 0;
    bool any = false;
    for (TK_Object* child : FItems) {
        if (auto* object = ObjectAs<TK_Kolvex>(child)) {
            largest = std::max<qint32>(largest, object->GetPVWord16(ident));
            any = true;
        }
    }
    return any ? largest + 1 : 1;
}

bool TK_Kolvex::CheckCollectionItemIDs(quint8 ident, const QString& ids) const
{
    TStringList entries;
    SplitToStrings(ids, u',', entries, true, true);
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        qint32 id = 0;
        if (!TryTextToInt32(entries.Strings(i), id))
            id = -1;
        const bool present = std::any_of(FItems.cbegin(), FItems.cend(), [&](TK_Object* child) {
            auto* object = ObjectAs<TK_Kolvex>(child);
            return object && object->GetPVInt32(ident) == id;
        });
        if (!present)
            return false;
    }
    return true;
}

QString TK_Kolvex::CheckUniqueStringProperty(quint8 ident) const
{
    QString lines;
    QStringList used;
    for (TK_Object* child : FItems) {
        auto* object = ObjectAs<TK_Kolvex>(child);
        if (!object)
            continue;
        const QString text = object->GetPVString(ident);
        if (TK_KolvexCollection_impl::containsText(used, text))
            lines += object->UserClassName() + QStringLiteral(": ") + text + QStringLiteral("\r\n");
        else
            used.append(text);
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Lookups by value

qsizetype TK_Kolvex::CollectionClassItemIndexByValue(quint8 ident, const QVariant& value) const
{
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        auto* object = ObjectAs<TK_Kolvex>(FItems.at(i));
        if (object && VarSameValue(object->GetPropertyValueOrZero(ident), value))
            return i;
    }
    return -1;
}

TK_Kolvex* TK_Kolvex::CollectionClassItemByValue(quint8 ident, const QVariant& value) const
{
    return CollectionItemClass(CollectionClassItemIndexByValue(ident, value));
}

QString TK_Kolvex::CollectionClassItemUserClassnameByValue(quint8 ident, const QVariant& value) const
{
    const TK_Kolvex* item = CollectionClassItemByValue(ident, value);
    return item ? item->UserClassName() : QString();
}

void TK_Kolvex::RemoveCollectionClassItemByValue(quint8 ident, const QVariant& value)
{
    for (qsizetype i = FItems.size() - 1; i >= 0; --i) {
        auto* object = ObjectAs<TK_Kolvex>(FItems.at(i));
        if (object && VarSameValue(object->GetPropertyValueOrZero(ident), value))
            AtFree(i);
    }
}

void TK_Kolvex::CollectionGetCollectionByValue(quint8 ident, const QVariant& value, TColl& result) const
{
    result.DeleteAll();
    for (TK_Object* child : FItems) {
        auto* object = ObjectAs<TK_Kolvex>(child);
        if (object && VarSameValue(object->GetPropertyValueOrZero(ident), value))
            result.Insert(object);
    }
}

void TK_Kolvex::CollectionGetCollectionByValue(quint8 ident, const QVariant& value, TK_Kolvex& result) const
{
    if (&result == this) {
        // Releasing the target would release the sources: copy from a detached copy.
        const TKOwned<TK_Kolvex> copy = CreateCopy();
        copy->CollectionGetCollectionByValue(ident, value, result);
        return;
    }
    result.FreeAll();
    for (TK_Object* child : FItems) {
        auto* object = ObjectAs<TK_Kolvex>(child);
        if (object && VarSameValue(object->GetPropertyValueOrZero(ident), value))
            result.AddClassCopyToCollection(object);
    }
}

qsizetype TK_Kolvex::CollectionClassItemIndexByStringValue(quint8 ident, const QString& text,
                                                         TStringSearchType searchType) const
{
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        auto* object = ObjectAs<TK_Kolvex>(FItems.at(i));
        if (object
            && TK_KolvexCollection_impl::sameTextAscii(object->GetPVString(ident), text, searchType == stst_IgnoreCase))
            return i;
    }
    return -1;
}

TK_Kolvex* TK_Kolvex::CollectionClassItemByStringValue(quint8 ident, const QString& text,
                                                       TStringSearchType searchType) const
{
    return CollectionItemClass(CollectionClassItemIndexByStringValue(ident, text, searchType));
}

TK_Kolvex* TK_Kolvex::CollectionClassItemByClassType(TK_KolvexClass cls) const
{
    for (TK_Object* child : FItems) {
        if (child->InheritsFrom(cls.Descriptor()))
            return static_cast<TK_Kolvex*>(child);
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Sorting and searching

void TK_Kolvex::ReorderBySortedColl(TSortedColl& sorted, bool descending)
{
    for (TK_Object* child : std::as_const(FItems)) {
        if (!ObjectAs<TK_Kolvex>(child))
            throw std::invalid_argument("SortUp/SortDown: every child must be a model object");
    }
    // Any failure of a comparison leaves the children as they were.
    for (TK_Object* child : std::as_const(FItems))
        sorted.Insert(child);
    const qsizetype count = sorted.Count();
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype rank = descending ? count - 1 - i : i;
        auto* object = static_cast<TK_Kolvex*>(sorted.At(rank));
        FItems[i] = object;
        object->SortID = static_cast<qint32>(rank + 1);
    }
    sorted.DeleteAll();
}

void TK_Kolvex::SortUp(bool ignoreCase)
{
    const TKOwned<TK_KolvexSort> sorted(new TK_KolvexSort(ignoreCase));
    ReorderBySortedColl(*sorted, false);
}

void TK_Kolvex::SortDown(bool ignoreCase)
{
    const TKOwned<TK_KolvexSort> sorted(new TK_KolvexSort(ignoreCase));
    ReorderBySortedColl(*sorted, true);
}

void TK_Kolvex::SortUpByValue(quint8 ident, bool ignoreCase)
{
    const TKOwned<TK_KolvexSortByValue> sorted(new TK_KolvexSortByValue(ident, ignoreCase));
    ReorderBySortedColl(*sorted, false);
}

void TK_Kolvex::SortDownByValue(quint8 ident, bool ignoreCase)
{
    const TKOwned<TK_KolvexSortByValue> sorted(new TK_KolvexSortByValue(ident, ignoreCase));
    ReorderBySortedColl(*sorted, true);
}

bool TK_Kolvex::Search(const QVariant& key, bool ignoreCase, qsizetype& index) const
{
    qsizetype low = 0;
    qsizetype high = FItems.size() - 1;
    while (low <= high) {
        const qsizetype middle = low + (high - low) / 2;
        auto* object = ObjectAs<TK_Kolvex>(FItems.at(middle));
        if (!object)
            throw std::invalid_argument("Search: every child must be a model object");
        const int c = CompareKolvexSortValues(object->GetSortValue(), key, ignoreCase);
        if (c < 0) {
            low = middle + 1;
        } else if (c > 0) {
            high = middle - 1;
        } else {
            index = middle;
            return true;
        }
    }
    index = low;
    return false;
}

// ---------------------------------------------------------------------------------------------
// TKClass_IDList

void TKClass_IDList::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadPropertyCollection(ClassOf<TK_PropertyWord32>());
}

TK_PropertyWord32* TKClass_IDList::IDItem(qsizetype index) const
{
    return ObjectAs<TK_PropertyWord32>(At(index));
}

void TKClass_IDList::AddID(quint32 id)
{
    AtInsertID(-1, id);
}

void TKClass_IDList::AtInsertID(qsizetype index, quint32 id)
{
    TKOwned<TK_PropertyWord32> item = TK_Property::Create<TK_PropertyWord32>(0);
    item->Value = id;
    if (index == -1)
        Insert(item.get());
    else
        AtInsert(index, item.get());
    (void)item.release();
}

bool TKClass_IDList::AddNotExistingID(quint32 id)
{
    if (HasID(id))
        return false;
    AddID(id);
    return true;
}

bool TKClass_IDList::DeleteID(quint32 id)
{
    const qsizetype index = IndexOfID(id);
    if (index < 0)
        return false;
    AtFree(index);
    return true;
}

bool TKClass_IDList::HasID(quint32 id) const
{
    return IndexOfID(id) >= 0;
}

qsizetype TKClass_IDList::IndexOfID(quint32 id) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TK_PropertyWord32* item = IDItem(i);
        if (item && item->Value == id)
            return i;
    }
    return -1;
}

quint32 TKClass_IDList::GetID(qsizetype index) const
{
    const TK_PropertyWord32* item = IDItem(index);
    return item ? item->Value : 0;
}

bool TKClass_IDList::SetIDValueAt(qsizetype index, quint32 id)
{
    if (index < 0 || index >= Count())
        return false;
    if (TK_PropertyWord32* item = IDItem(index))
        item->Value = id;
    return true;
}

QString TKClass_IDList::GetSeparatedIDs(QChar separator) const
{
    QString text;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (i > 0)
            text += separator;
        text += QString::number(GetID(i));
    }
    return text;
}

void TKClass_IDList::SetSeparatedIDs(const QString& text, QChar separator, bool skipInvalid, bool sorted)
{
    TStringList entries;
    SplitToStrings(text, separator, entries, true, true);
    // Every entry is converted before the list changes, so a refused text leaves it as it was.
    std::vector<quint32> ids;
    ids.reserve(static_cast<size_t>(entries.Count()));
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        quint32 id = 0;
        if (TK_KolvexCollection_impl::tryTextToID(entries.Strings(i), id))
            ids.push_back(id);
        else if (!skipInvalid)
            RaiseInvalidInteger(entries.Strings(i));
    }
    FreeAll();
    for (const quint32 id : ids)
        AddID(id);
    if (sorted) {
        std::stable_sort(FItems.begin(), FItems.end(), [](const TK_Object* a, const TK_Object* b) {
            return static_cast<const TK_PropertyWord32*>(a)->Value < static_cast<const TK_PropertyWord32*>(b)->Value;
        });
    }
}

void TKClass_IDList::SetIDsFromList(const TStringList& list)
{
    FreeAll();
    for (qsizetype i = 0; i < list.Count(); ++i) {
        quint32 id = 0;
        if (TK_KolvexCollection_impl::tryTextToID(list.Strings(i), id))
            AddID(id);
    }
}

void TKClass_IDList::GetIDsToList(TStringList& list) const
{
    list.Clear();
    for (qsizetype i = 0; i < Count(); ++i)
        list.Add(QString::number(GetID(i)));
}

void TKClass_IDList::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.PropertyClass = ClassOf<TK_PropertyWord32>();
}

void TKClass_IDList::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_IDList::ListViewUI_AddClasses(TColl* listViewClasses)
{
    using namespace TK_KolvexCollection_impl;
    TK_Kolvex* owner = GetParentClass(kClassIDListViewOwner);
    if (!owner)
        owner = GetParentClass(kClassIDListViewOwnerAlternative);
    if (owner)
        owner->ListViewUI_AddClassesByIDs(listViewClasses, this);
}
