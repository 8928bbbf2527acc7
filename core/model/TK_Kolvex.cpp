#include "core/model/TK_Kolvex.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/CodePages.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace TK_Kolvex_impl {
namespace {

constexpr quint16 kMsgNew = 1084;
constexpr quint16 kMsgDividerOnce = 1855;
constexpr quint16 kMsgFieldTooLong = 8894;

} // namespace
} // namespace TK_Kolvex_impl

// ---------------------------------------------------------------------------------------------
// TTK_ValidInfo, TK_KolvexEnumerator

void TTK_ValidInfo::Clear()
{
    const bool warning = IsWarning;
    *this = TTK_ValidInfo();
    IsWarning = warning;
}

TK_Kolvex* TTK_ValidInfo::FindVisibleInvalidClass() const
{
    for (TK_Kolvex* object = InvalidClass; object; object = object->ParentKolvex) {
        if (object->TreeViewUI_HasConnection())
            return object;
    }
    return nullptr;
}

QString TTK_ValidInfo::ValidMessageByErrorNumber() const
{
    if (ErrorNumber < 0 || ErrorNumber > 0xFFFF)
        return {};
    const auto id = static_cast<quint16>(ErrorNumber);
    const QString text = MessageText(id);
    if (id == TK_Kolvex_impl::kMsgDividerOnce)
        return FormatMessagePattern(text, {QString(ErrorChar)});
    if (id == TK_Kolvex_impl::kMsgFieldTooLong)
        return FormatMessagePattern(text, {MaxFieldLen});
    return text;
}

bool TK_KolvexEnumerator::MoveNext()
{
    if (FIndex + 1 >= FList->Count())
        return false;
    ++FIndex;
    return true;
}

TK_Object* TK_KolvexEnumerator::Current() const
{
    return FList->At(FIndex);
}

// ---------------------------------------------------------------------------------------------
// Creation and release

TK_Kolvex::~TK_Kolvex() = default;

TKOwned<TK_Kolvex> TK_Kolvex::Allocate(TK_KolvexClass cls)
{
    if (!cls)
        throw std::invalid_argument("TK_Kolvex: no class to create");
    TKOwned<TK_Kolvex> object(cls.AllocateInstance());
    if (!object)
        throw std::invalid_argument(std::string("TK_Kolvex: class ") + cls->ClassNameLatin1() + " cannot be created");
    return object;
}

void TK_Kolvex::ResetRuntimeFields()
{
    // Only fresh objects come here; their child list is empty.
    FreeAll();
    SortID = 0;
    StateIndex = -1;
    FTreeViewHandler = nullptr;
    FTreeNodeUI = nullptr;
    ListItem = nullptr;
    FHelpClassID = -1;
    SetClassFileName(QString());
    FreeAndNil(FKolvexCompare);
}

TKOwned<TK_Kolvex> TK_Kolvex::Create(TK_KolvexClass cls)
{
    TKOwned<TK_Kolvex> object = Allocate(cls);
    object->Ident = 0;
    object->LoadedKolvex = nullptr;
    object->ResetRuntimeFields();
    object->InitProperties();
    object->InitRuntimeFields();
    object->AfterInitProperties();
    return object;
}

TKOwned<TK_Kolvex> TK_Kolvex::CreateRoot(TK_KolvexClass cls)
{
    TKOwned<TK_Kolvex> object = Create(cls);
    object->InitHelpClassID();
    return object;
}

TKOwned<TK_Kolvex> TK_Kolvex::CreateChild(TK_KolvexClass cls, TK_Kolvex* parent)
{
    TKOwned<TK_Kolvex> object = Allocate(cls);
    object->ParentKolvex = parent;
    object->Ident = 0;
    object->LoadedKolvex = nullptr;
    object->ResetRuntimeFields();
    object->InitProperties();
    object->InitRuntimeFields();
    object->AfterInitProperties();
    object->InitHelpClassID();
    return object;
}

TKOwned<TK_Kolvex> TK_Kolvex::CreateShell(TK_KolvexClass cls, TK_Kolvex* parent)
{
    TKOwned<TK_Kolvex> object = Allocate(cls);
    object->Ident = 0;
    object->LoadedKolvex = nullptr;
    object->ParentKolvex = parent;
    object->ResetRuntimeFields();
    return object;
}

TKOwned<TK_Kolvex> TK_Kolvex::CreateLoaded(TK_KolvexClass cls, TK_KolvexLoaded* loaded, TK_Kolvex* parent)
{
    TKOwned<TK_Kolvex> object = Allocate(cls);
    {
        // Detached before a failure frees the half-built object.
        TKLoadedKolvexAttachment attachment(*object, loaded);
        object->ResetRuntimeFields();
        object->ParentKolvex = parent;
        if (loaded)
            object->FItems.reserve(loaded->Count());
        object->InitProperties();
        object->InitRuntimeFields();
        object->AfterInitProperties();
        object->InitHelpClassID();
    }
    return object;
}

TKOwned<TK_Kolvex> TK_Kolvex::CreateCopy() const
{
    TKOwned<TK_Kolvex> copy = CreateShell(ClassType(), ParentKolvex);
    copy->InitRuntimeFields();
    copy->AssignClass(this);
    return copy;
}

void TK_Kolvex::BeforeDestruction()
{
    FreeAll();
    FreeAndNil(FKolvexCompare);
    FreeRuntimeFields();
    TK_Object::BeforeDestruction();
}

// ---------------------------------------------------------------------------------------------
// Virtual operations with the root class's behaviour

void TK_Kolvex::LoadItem(TSReader&)
{
}

QString TK_Kolvex::GetXMLTagName() const
{
    return QStringLiteral("C_") + ClassNameWithoutPrefix(ClassType(), QLatin1StringView("TKClass_"));
}

void TK_Kolvex::InitProperties() {}
void TK_Kolvex::InitRuntimeFields() {}
void TK_Kolvex::FreeRuntimeFields() {}
void TK_Kolvex::AfterInitProperties() {}
void TK_Kolvex::AssignRuntime(const TK_Kolvex*) {}
void TK_Kolvex::InitHelpClassID() {}
void TK_Kolvex::BeforeTKStore() {}
void TK_Kolvex::AfterTKStore() {}

QString TK_Kolvex::UserClassName() const { return {}; }
void TK_Kolvex::SetUserClassName(const QString&) {}
quint16 TK_Kolvex::ClassChangeMsg() const { return 0; }
QString TK_Kolvex::ClassFileName() const { return {}; }
void TK_Kolvex::SetClassFileName(const QString&) {}
qint32 TK_Kolvex::ClassImageIndex() const { return -1; }
bool TK_Kolvex::NodeHasChildren() const { return false; }
QString TK_Kolvex::UniqueCollectionItemName() const { return {}; }
void TK_Kolvex::SetUniqueCollectionItemName(const QString&) {}
QString TK_Kolvex::FrameMainCaption() const { return UserClassName(); }
QString TK_Kolvex::FrameMainHint() const { return {}; }
QString TK_Kolvex::CollectionItemListBoxText() const { return UserClassName(); }
QString TK_Kolvex::RTFText() const { return {}; }
void TK_Kolvex::SetRTFText(const QString&) {}
QString TK_Kolvex::ObjectPathCollectionItemIdentifier() const { return {}; }
bool TK_Kolvex::ObjectPathCaseSensitiveIdentifier() const { return false; }
bool TK_Kolvex::Compare_ForceDifferenceDetails() const { return false; }

void TK_Kolvex::ConvertFromObject(TKBaseObject*) {}
TKOwned<TK_Kolvex> TK_Kolvex::ImportKolvexClass() { return nullptr; }
bool TK_Kolvex::ExportKolvexClass() { return false; }
void TK_Kolvex::BeforeExportKolvexClass() {}
void TK_Kolvex::AfterExportKolvexClass() {}
QString TK_Kolvex::GetDocumentType() const { return {}; }
TKXMLNode* TK_Kolvex::TKStoreXML(TKXMLNode*) { return nullptr; }

// CopyToClipboard, GetClipboardInfo and ExecutePasteFromClipboard: TK_KolvexClipboard.cpp.

QVariant TK_Kolvex::GetSortValue() const { return QVariant::fromValue<qint32>(SortID); }
bool TK_Kolvex::ImportCollectionClass() { return false; }

void TK_Kolvex::GetCollectionClassInfo(TCollectionOptions& options) const
{
    options.CollectionFrameOption = {};
    options.CollectionClass = nullptr;
    options.PropsMsg = 0;
    options.HintRes = 0;
    options.MinItemCount = 0;
    options.MaxItemCount = 0;
}

TK_Kolvex* TK_Kolvex::NamedCollectionItems() const { return GetObjectAs<TK_Kolvex>(2); }
void TK_Kolvex::CollectionItemToRecord(TKClass_Record*) {}
void TK_Kolvex::CollectionItemFromRecord(TKClass_Record*) {}
bool TK_Kolvex::CollectionCompareItemID(QString&) const { return false; }
bool TK_Kolvex::BeforeUserAddCollectionItem() { return true; }
void TK_Kolvex::AfterAddCollectionItem() {}
void TK_Kolvex::AfterUserAddCollectionItem() {}
void TK_Kolvex::AfterUserDuplicateCollectionItem() {}
bool TK_Kolvex::BeforeUserDeleteCollectionItem(TK_Kolvex*) { return true; }
void TK_Kolvex::AfterUserDeleteCollectionItem() {}
bool TK_Kolvex::DoUserDlgNewCollectionItems(const QPoint&) { return false; }

void TK_Kolvex::TreeViewUI_AddChildsOnExpand() {}
void TK_Kolvex::TreeViewUI_ToggleNodeState(TK_Kolvex*, qint32) {}
TK_Kolvex* TK_Kolvex::TreeViewUI_DefaultClass() { return nullptr; }
void TK_Kolvex::TreeViewUI_HandleOnDblClick() {}
void TK_Kolvex::TreeViewUI_HandleExpandingEvent(bool& allowExpansion) { allowExpansion = true; }
void TK_Kolvex::ListViewUI_AddClassesByIDs(TColl*, TKClass_IDList*) {}
bool TK_Kolvex::ListViewUI_AddFirst() const { return false; }
QString TK_Kolvex::ListViewUI_SelectNewClass(TColl*) { return MessageText(TK_Kolvex_impl::kMsgNew); }
qint32 TK_Kolvex::GetStateIndex() const { return StateIndex; }

qint32 TK_Kolvex::GetHelpClassID(TK_Kolvex*) const { return FHelpClassID; }
TK_KolvexClass TK_Kolvex::GetFrameClass(TK_Kolvex*) const { return ClassType(); }
void TK_Kolvex::BeforeConnectFrame() {}
void TK_Kolvex::BeforeLeaveNode() {}
TK_Kolvex* TK_Kolvex::GetFrameInfoHandler() { return this; }
QString TK_Kolvex::TabList_GetInfoHint(qint32) const { return {}; }
void TK_Kolvex::TabList_AddListItems(TK_Kolvex*, qint32, TStringList&) {}

bool TK_Kolvex::BuildParameterTree(TK_Kolvex*, qint32, TKClass_KolvexTree*, QString& infoHint)
{
    infoHint.clear();
    return false;
}

bool TK_Kolvex::ParameterTreeWithCAS() const { return false; }
bool TK_Kolvex::ClassIsValid(TTK_ValidInfo&) { return true; }
bool TK_Kolvex::CheckClassWarning() { return true; }
bool TK_Kolvex::HasClassEditPreview() const { return false; }
void TK_Kolvex::DrawClassEditPreview(QPainter*, const QRect&, TTK_ClassPreviewOptions) {}
void TK_Kolvex::PrepareDrawKolvexClass(TKBaseObject*) {}
bool TK_Kolvex::DrawKolvexClass(QPainter*, qint32, const QRect&, const QRect&, TKBaseObject*) { return false; }
QString TK_Kolvex::ClassBaseEditTitle() const { return {}; }

TK_Kolvex* TK_Kolvex::ObjectPathLastItem(TKClass_KolvexObjectPathItem*) { return this; }
// ObjectPathFindItem and ObjectPathInsertObject: TK_KolvexObjectPath.cpp.

// ---------------------------------------------------------------------------------------------
// Child list

void TK_Kolvex::CheckIndex(qsizetype index) const
{
    if (index < 0 || index >= FItems.size())
        RaiseListIndexError(index);
}

TK_Object* TK_Kolvex::At(qsizetype index) const
{
    CheckIndex(index);
    return FItems.at(index);
}

qsizetype TK_Kolvex::IndexOf(const TK_Object* child) const
{
    return FItems.indexOf(const_cast<TK_Object*>(child));
}

void TK_Kolvex::Insert(TK_Object* child)
{
    FItems.append(child);
    if (auto* object = ObjectAs<TK_Kolvex>(child))
        object->ParentKolvex = this;
}

void TK_Kolvex::AtInsert(qsizetype index, TK_Object* child)
{
    if (index < 0 || index > FItems.size())
        RaiseListIndexError(index);
    FItems.insert(index, child);
    if (auto* object = ObjectAs<TK_Kolvex>(child))
        object->ParentKolvex = this;
}

void TK_Kolvex::AtDelete(qsizetype index)
{
    CheckIndex(index);
    FItems.removeAt(index);
}

void TK_Kolvex::Delete(TK_Object* child)
{
    const qsizetype index = FItems.indexOf(child);
    if (index >= 0)
        FItems.removeAt(index);
}

void TK_Kolvex::DeleteAll()
{
    FItems.clear();
}

void TK_Kolvex::AtFree(qsizetype index)
{
    CheckIndex(index);
    TK_Object* child = FItems.takeAt(index);
    ::FreeObject(child);
}

void TK_Kolvex::FreeI(TK_Object* child)
{
    const qsizetype index = FItems.indexOf(child);
    if (index >= 0)
        AtFree(index);
}

void TK_Kolvex::FreeItem(TK_Object* child)
{
    if (!child)
        return;
    Delete(child);
    ::FreeObject(child);
}

void TK_Kolvex::FreeAll()
{
    // The list is emptied first, so that no child sees released siblings.
    const QList<TK_Object*> children = std::exchange(FItems, {});
    for (TK_Object* child : children)
        ::FreeObject(child);
}

void TK_Kolvex::FreeMySelf()
{
    if (ParentKolvex)
        ParentKolvex->FreeI(this);
}

void TK_Kolvex::Exchange(qsizetype index1, qsizetype index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    FItems.swapItemsAt(index1, index2);
}

void TK_Kolvex::MoveItem(qsizetype fromIndex, qsizetype toIndex)
{
    CheckIndex(fromIndex);
    CheckIndex(toIndex);
    FItems.move(fromIndex, toIndex);
}

bool TK_Kolvex::ExchangeList(qsizetype destIndex, const TColl& moveList, qsizetype& movedIndex)
{
    // The block move of the collections, over a non-owning view of the children.
    TKOwned<TObjPointerColl> order(new TObjPointerColl);
    for (TK_Object* child : std::as_const(FItems))
        order->Insert(child);
    if (!order->ExchangeList(destIndex, moveList, movedIndex))
        return false;
    for (qsizetype i = 0; i < FItems.size(); ++i)
        FItems[i] = static_cast<TK_Object*>(order->At(i));
    return true;
}

TK_Object* TK_Kolvex::GetObject(quint8 ident) const
{
    for (TK_Object* child : FItems) {
        if (child->Ident == ident)
            return child;
    }
    return nullptr;
}

void TK_Kolvex::FreeObject(quint8 ident)
{
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (FItems.at(i)->Ident == ident) {
            AtFree(i);
            return;
        }
    }
}

void TK_Kolvex::SetObject(quint8 ident, TK_Kolvex* newObject)
{
    TKOwned<TK_Kolvex> owned(newObject);
    Delete(newObject);  // a child given again is moved, not released
    FreeObject(ident);
    if (!owned)
        return;
    owned->ParentKolvex = this;
    owned->Ident = ident;
    TK_Kolvex* object = owned.get();
    AppendOwned(owned);
    object->InitHelpClassID();
}

void TK_Kolvex::ResetKolvexClass(TK_KolvexClass cls, quint8 ident)
{
    SetObject(ident, Create(cls).release());
}

void TK_Kolvex::ResetProperties()
{
    FreeAll();
    InitProperties();
    AfterInitProperties();
    InitHelpClassID();
}

// ---------------------------------------------------------------------------------------------
// Schema operations

bool TK_Kolvex::InitProperty(TK_PropertyClass cls, quint8 ident)
{
    if (LoadedKolvex) {
        QList<TK_Object*>& loadedItems = LoadedKolvex->FItems;
        for (qsizetype i = 0; i < loadedItems.size(); ++i) {
            TK_Object* candidate = loadedItems.at(i);
            if (candidate->Ident != ident)
                continue;
            if (candidate->ClassType() != cls.Descriptor())
                break;  // the first child with the ident is of another class
            // Exactly of a property class, so a property.
            auto* loaded = static_cast<TK_Property*>(candidate);
            if (LoadedKolvex->TakeOverMoves) {
                FItems.reserve(FItems.size() + 1);
                loadedItems.removeAt(i);
                FItems.append(loaded);
            } else {
                TKOwned<TK_Property> copy = TK_Property::CreateFrom(*loaded);
                AppendOwned(copy);
            }
            return false;
        }
    }
    TKOwned<TK_Property> property = TK_Property::Create(cls, ident);
    AppendOwned(property);
    return true;
}

bool TK_Kolvex::InitKolvexClass(TK_KolvexClass cls, quint8 ident, qint32 sortId)
{
    TKOwned<TK_Kolvex> child;
    if (LoadedKolvex) {
        if (auto* loaded = ObjectAs<TK_KolvexLoaded>(LoadedKolvex->GetObject(ident)))
            child = CreateLoaded(cls, loaded, this);
    }
    const bool created = !child;
    if (created)
        child = CreateChild(cls, this);
    child->Ident = ident;
    if (sortId != -1)
        child->SortID = sortId;
    AppendOwned(child);
    return created;
}

TK_Kolvex* TK_Kolvex::InitVariantKolvexClass(quint8 ident)
{
    TKOwned<TK_Kolvex> child;
    if (LoadedKolvex) {
        for (TK_Object* candidate : std::as_const(LoadedKolvex->FItems)) {
            auto* loaded = ObjectAs<TK_KolvexLoaded>(candidate);
            if (!loaded || loaded->Ident != ident)
                continue;
            if (const TK_KolvexClass cls = GetKolvexClass(loaded->LoadedKolvexClassID))
                child = CreateLoaded(cls, loaded, this);
            else
                child = CreateLoaded(ClassOf<TK_KolvexKept>(), loaded, this);
            break;
        }
    }
    if (!child)
        child = CreateChild(TK_KolvexClass::Of<TK_Kolvex>(), this);
    child->Ident = ident;
    TK_Kolvex* result = child.get();
    AppendOwned(child);
    return result;
}

bool TK_Kolvex::InitKolvexClassByID(quint16 classId, quint8 ident, qint32 sortId)
{
    if (const TK_KolvexClass cls = GetKolvexClass(classId))
        return InitKolvexClass(cls, ident, sortId);
    TKOwned<TK_Kolvex> child;
    if (LoadedKolvex) {
        if (auto* loaded = ObjectAs<TK_KolvexLoaded>(LoadedKolvex->GetObject(ident)))
            child = CreateLoaded(ClassOf<TK_KolvexKept>(), loaded, this);
    }
    const bool created = !child;
    if (created)
        child = TK_KolvexKept::CreateKept(classId, this);
    child->Ident = ident;
    if (sortId != -1)
        child->SortID = sortId;
    AppendOwned(child);
    return created;
}

bool TK_Kolvex::LoaderHasClass(quint8 ident) const
{
    return LoadedKolvex && LoadedKolvex->GetObject(ident);
}

// ---------------------------------------------------------------------------------------------
// Property access by ident

TK_Property* TK_Kolvex::PropertyOf(quint8 ident) const
{
    return ObjectAs<TK_Property>(GetObject(ident));
}

QVariant TK_Kolvex::GetPropertyValueVariant(quint8 ident) const
{
    const TK_Property* property = PropertyOf(ident);
    return property ? property->VariantValue() : QVariant();
}

QVariant TK_Kolvex::GetPropertyValueOrZero(quint8 ident) const
{
    const TK_Property* property = PropertyOf(ident);
    return property ? property->VariantValue() : QVariant::fromValue<quint8>(0);
}

void TK_Kolvex::SetPropertyValue(quint8 ident, const QVariant& value)
{
    TK_Property* property = PropertyOf(ident);
    if (!property)
        return;
    if (value.typeId() == QMetaType::Bool)
        property->SetVariantValue(QVariant::fromValue<quint8>(value.toBool() ? 1 : 0));
    else
        property->SetVariantValue(value);
}

namespace TK_Kolvex_PropertyValues {
namespace {

// The value of an integer property read straight from its field, as the variant would give it;
// false for a property of any other class (read through its variant).
bool integerValue(const TK_Property* property, qint64& value)
{
    if (!property)
        return false;
    const TKClassDescriptor* cls = property->ClassType();
    if (cls == &TK_PropertyInt32::StaticClass())
        value = static_cast<const TK_PropertyInt32*>(property)->Value;
    else if (cls == &TK_PropertyWord32::StaticClass())
        value = static_cast<const TK_PropertyWord32*>(property)->Value;
    else if (cls == &TK_PropertyByte::StaticClass())
        value = static_cast<const TK_PropertyByte*>(property)->Value;
    else if (cls == &TK_PropertyWord16::StaticClass())
        value = static_cast<const TK_PropertyWord16*>(property)->Value;
    else if (cls == &TK_PropertyInt16::StaticClass())
        value = static_cast<const TK_PropertyInt16*>(property)->Value;
    else
        return false;
    return true;
}

// The value of a property (0 for none) as an integer.
qint64 integerOf(const TK_Property* property)
{
    qint64 value = 0;
    if (integerValue(property, value))
        return value;
    return VarToInt64(property ? property->VariantValue() : QVariant::fromValue<quint8>(0));
}

} // namespace
} // namespace TK_Kolvex_PropertyValues

QString TK_Kolvex::GetPVString(quint8 ident) const
{
    const TK_Property* property = PropertyOf(ident);
    if (property) {
        const TKClassDescriptor* cls = property->ClassType();
        if (cls == &TK_PropertyString::StaticClass())
            return static_cast<const TK_PropertyString*>(property)->Value;
        if (cls == &TK_PropertyMemo::StaticClass())
            return static_cast<const TK_PropertyMemo*>(property)->Value;
    }
    return VarToText(property ? property->VariantValue() : QVariant::fromValue<quint8>(0));
}
quint8 TK_Kolvex::GetPVByte(quint8 ident) const
{
    return static_cast<quint8>(TK_Kolvex_PropertyValues::integerOf(PropertyOf(ident)));
}
bool TK_Kolvex::GetPVBoolean(quint8 ident) const { return VarToBoolean(GetPropertyValueOrZero(ident)); }
quint16 TK_Kolvex::GetPVWord16(quint8 ident) const
{
    return static_cast<quint16>(TK_Kolvex_PropertyValues::integerOf(PropertyOf(ident)));
}
quint32 TK_Kolvex::GetPVWord32(quint8 ident) const
{
    return static_cast<quint32>(TK_Kolvex_PropertyValues::integerOf(PropertyOf(ident)));
}
qint16 TK_Kolvex::GetPVInt16(quint8 ident) const
{
    return static_cast<qint16>(TK_Kolvex_PropertyValues::integerOf(PropertyOf(ident)));
}
qint32 TK_Kolvex::GetPVInt32(quint8 ident) const
{
    return static_cast<qint32>(TK_Kolvex_PropertyValues::integerOf(PropertyOf(ident)));
}
double TK_Kolvex::GetPVReal(quint8 ident) const { return VarToDouble(GetPropertyValueOrZero(ident)); }
double TK_Kolvex::GetPVTDateTime(quint8 ident) const { return VarToDouble(GetPropertyValueOrZero(ident)); }
double TK_Kolvex::GetPVTTime(quint8 ident) const { return VarToDouble(GetPropertyValueOrZero(ident)); }
QVariant TK_Kolvex::GetPropertyValueEnum(quint8 ident) const { return GetPropertyValueOrZero(ident); }

void TK_Kolvex::SetPVString(quint8 ident, const QString& value)
{
    // A text property takes the text as it is, as its variant would give it.
    if (TK_Property* property = PropertyOf(ident)) {
        const TKClassDescriptor* cls = property->ClassType();
        if (cls == &TK_PropertyString::StaticClass()) {
            static_cast<TK_PropertyString*>(property)->Value = value;
            return;
        }
        if (cls == &TK_PropertyMemo::StaticClass()) {
            static_cast<TK_PropertyMemo*>(property)->Value = value;
            return;
        }
    }
    SetPropertyValue(ident, QVariant(value));
}
void TK_Kolvex::SetPVByte(quint8 ident, quint8 value) { SetPropertyValue(ident, QVariant::fromValue<quint8>(value)); }
void TK_Kolvex::SetPVBoolean(quint8 ident, bool value) { SetPropertyValue(ident, QVariant(value)); }
void TK_Kolvex::SetPVWord16(quint8 ident, quint16 value) { SetPropertyValue(ident, QVariant::fromValue<quint16>(value)); }
void TK_Kolvex::SetPVWord32(quint8 ident, quint32 value) { SetPropertyValue(ident, QVariant::fromValue<quint32>(value)); }
void TK_Kolvex::SetPVInt16(quint8 ident, qint16 value) { SetPropertyValue(ident, QVariant::fromValue<qint16>(value)); }
void TK_Kolvex::SetPVInt32(quint8 ident, qint32 value) { SetPropertyValue(ident, QVariant::fromValue<qint32>(value)); }
void TK_Kolvex::SetPVReal(quint8 ident, double value) { SetPropertyValue(ident, QVariant::fromValue<double>(value)); }
void TK_Kolvex::SetPVTDateTime(quint8 ident, double value) { SetPropertyValue(ident, DateVariant(value)); }
void TK_Kolvex::SetPVTTime(quint8 ident, double value) { SetPropertyValue(ident, QVariant::fromValue<double>(value)); }
void TK_Kolvex::SetPropertyValueEnum(quint8 ident, const QVariant& ordinal) { SetPropertyValue(ident, ordinal); }

void TK_Kolvex::PropertyValue2Cyrillic(quint8 ident)
{
    if (auto* property = GetObjectAs<TK_PropertyString>(ident))
        property->Value = DecodeCodePage(property->FAnsiValue, 1251);
}

TKolvexStream* TK_Kolvex::GetStreamProperty(quint8 ident) const
{
    const auto* property = GetObjectAs<TK_PropertyStream>(ident);
    return property ? property->Data() : nullptr;
}

void TK_Kolvex::SetStreamProperty(quint8 ident, TKolvexStream* stream)
{
    if (auto* property = GetObjectAs<TK_PropertyStream>(ident))
        property->AttachData(stream);
}

void TK_Kolvex::PrepareStreamProperty(quint8 ident)
{
    auto* property = GetObjectAs<TK_PropertyStream>(ident);
    if (!property)
        return;
    if (TKolvexStream* stream = property->Data())
        stream->Clear();
    else
        property->AttachData(new TKolvexStream);
}

// ---------------------------------------------------------------------------------------------
// Copying and comparing

bool TK_Kolvex::Contains(const TK_Kolvex* object) const
{
    for (TK_Object* child : FItems) {
        if (child == object)
            return true;
        if (auto* kolvex = ObjectAs<TK_Kolvex>(child); kolvex && kolvex->Contains(object))
            return true;
    }
    return false;
}

void TK_Kolvex::AssignClass(const TK_Kolvex* source)
{
    if (!source || source == this)
        return;
    if (Contains(source)) {
        // Step 1 would release the source: copy from a detached copy instead.
        const TKOwned<TK_Kolvex> copy = source->CreateCopy();
        AssignClass(copy.get());
        return;
    }
    AssignTree(*source);
    SetClassFileName(source->ClassFileName());
}

void TK_Kolvex::AssignTree(const TK_Kolvex& source)
{
    FreeAll();
    for (TK_Object* child : source.FItems) {
        if (auto* property = ObjectAs<TK_Property>(child)) {
            TKOwned<TK_Property> copy = TK_Property::Create(property->ClassType(), property->Ident);
            TK_Property* target = copy.get();
            AppendOwned(copy);
            target->AssignValue(*property);
        } else if (auto* object = ObjectAs<TK_Kolvex>(child)) {
            TKOwned<TK_Kolvex> shell = CreateShell(object->ClassType(), this);
            TK_Kolvex* target = shell.get();
            AppendOwned(shell);
            target->InitRuntimeFields();
            target->Ident = object->Ident;
            target->SortID = object->SortID;
            target->SetClassFileName(object->ClassFileName());
            target->AssignTree(*object);
        }
    }
    AssignRuntime(&source);
    AfterInitProperties();
    InitHelpClassID();
}

void TK_Kolvex::AssignProperties(const TK_Kolvex* source)
{
    if (!source || source == this)
        return;
    const qsizetype count = std::min(FItems.size(), source->FItems.size());
    for (qsizetype i = 0; i < count; ++i) {
        TK_Object* from = source->FItems.at(i);
        TK_Object* to = FItems.at(i);
        if (auto* property = ObjectAs<TK_Property>(from)) {
            auto* target = ObjectAs<TK_Property>(to);
            if (target && target->ClassType() == property->ClassType())
                target->AssignValue(*property);
        } else if (auto* object = ObjectAs<TK_Kolvex>(from)) {
            if (auto* target = ObjectAs<TK_Kolvex>(to))
                target->AssignProperties(object);
        }
    }
}

bool TK_Kolvex::IdenticalOneWay(const TK_Kolvex& x, const TK_Kolvex* y)
{
    if (!y || x.FItems.size() != y->FItems.size())
        return false;
    for (qsizetype i = 0; i < x.FItems.size(); ++i) {
        TK_Object* a = x.FItems.at(i);
        TK_Object* b = y->FItems.at(i);
        if (auto* pa = ObjectAs<TK_Property>(a)) {
            auto* pb = ObjectAs<TK_Property>(b);
            if (!pb || !VarSameValue(pa->VariantValue(), pb->VariantValue()))
                return false;
        } else if (auto* oa = ObjectAs<TK_Kolvex>(a)) {
            auto* ob = ObjectAs<TK_Kolvex>(b);
            if (!ob || ob->ClassType() != oa->ClassType() || !IdenticalOneWay(*oa, ob))
                return false;
        }
    }
    return true;
}

bool TK_Kolvex::Compare_ClassIdenticalWith(const TK_Kolvex* other) const
{
    return other && IdenticalOneWay(*this, other) && IdenticalOneWay(*other, this);
}

bool TK_Kolvex::PropertiesEqualOneWay(const TK_Kolvex& x, const TK_Kolvex* y)
{
    for (TK_Object* child : x.FItems) {
        auto* property = ObjectAs<TK_Property>(child);
        if (!property)
            continue;
        const TK_Property* counterpart = y ? y->PropertyOf(property->Ident) : nullptr;
        if (!counterpart || counterpart->ClassType() != property->ClassType()
            || !VarSameValue(property->VariantValue(), counterpart->VariantValue()))
            return false;
    }
    return true;
}

bool TK_Kolvex::Compare_PropertiesIdenticalWith(const TK_Kolvex* other) const
{
    return other && PropertiesEqualOneWay(*this, other) && PropertiesEqualOneWay(*other, this);
}

void TK_Kolvex::ListDifferentProperties(const TK_Kolvex& x, const TK_Kolvex* y, TStringList& list)
{
    for (TK_Object* child : x.FItems) {
        auto* property = ObjectAs<TK_Property>(child);
        if (!property)
            continue;
        const TK_Property* counterpart = y ? y->PropertyOf(property->Ident) : nullptr;
        if (!counterpart || counterpart->ClassType() != property->ClassType()
            || !VarSameValue(property->VariantValue(), counterpart->VariantValue()))
            list.Add(QString::number(property->Ident));
    }
}

bool TK_Kolvex::Compare_ClassPropertiesDifferent(const TK_Kolvex* other, TStringList& list) const
{
    ListDifferentProperties(*this, other, list);
    if (other)
        ListDifferentProperties(*other, this, list);
    return list.Count() > 0;
}

// Compare_LinkCompareResults and the class comparison: TK_KolvexComparison.cpp.
