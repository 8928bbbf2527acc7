#include "core/model/TK_KolvexStringList.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"

namespace TK_KolvexStringList_impl {
namespace {

const QString kRegistryPrefix = QStringLiteral("E");
constexpr quint8 kRegistryMaxCount = 100;
constexpr qint32 kCollectionImageIndex = 58;
constexpr quint16 kMsgCollectionHint = 3256;

// The name of a name=value entry; false for an entry without "=".
bool entryName(const QString& entry, QString& name)
{
    const qsizetype equals = entry.indexOf(u'=');
    if (equals < 0)
        return false;
    name = entry.left(equals);
    return true;
}

bool sameText(const QString& a, const QString& b, bool ignoreCase)
{
    return QString::compare(a, b, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

} // namespace
} // namespace TK_KolvexStringList_impl

// ---------------------------------------------------------------------------------------------
// TKClass_StringList

void TKClass_StringList::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadPropertyCollection(ClassOf<TK_PropertyString>());
}

TK_PropertyString* TKClass_StringList::Entry(qsizetype index) const
{
    return ObjectAs<TK_PropertyString>(At(index));
}

QString TKClass_StringList::GetString(qsizetype index) const
{
    const TK_PropertyString* entry = Entry(index);
    return entry ? entry->Value : QString();
}

void TKClass_StringList::SetString(qsizetype index, const QString& value)
{
    if (TK_PropertyString* entry = Entry(index))
        entry->Value = value;
}

void TKClass_StringList::AddString(const QString& value)
{
    AtInsertString(-1, value);
}

void TKClass_StringList::AtInsertString(qsizetype index, const QString& value)
{
    TKOwned<TK_PropertyString> entry = TK_Property::Create<TK_PropertyString>(0);
    entry->Value = value;
    if (index == -1)
        Insert(entry.get());
    else
        AtInsert(index, entry.get());
    (void)entry.release();
}

void TKClass_StringList::DeleteString(const QString& value, bool ignoreCase)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TK_PropertyString* entry = Entry(i); entry && TK_KolvexStringList_impl::sameText(entry->Value, value, ignoreCase)) {
            AtFree(i);
            return;
        }
    }
}

qsizetype TKClass_StringList::IndexOfString(const QString& value) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TK_PropertyString* entry = Entry(i); entry && entry->Value == value)
            return i;
    }
    return -1;
}

bool TKClass_StringList::HasString(const QString& value, bool ignoreCase) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TK_PropertyString* entry = Entry(i); entry && TK_KolvexStringList_impl::sameText(entry->Value, value, ignoreCase))
            return true;
    }
    return false;
}

QString TKClass_StringList::Text() const
{
    QString text;
    for (qsizetype i = 0; i < Count(); ++i)
        text += GetString(i) % QStringLiteral("\r\n");
    return text;
}

void TKClass_StringList::SetText(const QString& text)
{
    TStringList lines;
    lines.SetText(text);
    SetItems(lines);
}

void TKClass_StringList::GetItems(TStringList& items, bool ignoreDuplicates) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString entry = GetString(i);
        if (!ignoreDuplicates || items.IndexOf(entry) < 0)
            items.Add(entry);
    }
}

void TKClass_StringList::SetItems(const TStringList& items)
{
    FreeAll();
    AddItems(items);
}

void TKClass_StringList::AddItems(const TStringList& items)
{
    for (qsizetype i = 0; i < items.Count(); ++i)
        AddString(items.Strings(i));
}

qsizetype TKClass_StringList::IndexOfName(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        QString entryName;
        if (TK_KolvexStringList_impl::entryName(GetString(i), entryName)
            && TK_KolvexStringList_impl::sameText(entryName, name, true))
            return i;
    }
    return -1;
}

QString TKClass_StringList::GetValue(const QString& name) const
{
    const qsizetype index = IndexOfName(name);
    if (index < 0)
        return {};
    const QString entry = GetString(index);
    return entry.mid(entry.indexOf(u'=') + 1);
}

void TKClass_StringList::SetValue(const QString& name, const QString& value)
{
    const qsizetype index = IndexOfName(name);
    if (value.isEmpty()) {
        if (index >= 0)
            AtFree(index);
        return;
    }
    const QString entry = name % u'=' % value;
    if (index >= 0)
        SetString(index, entry);
    else
        AddString(entry);
}

qsizetype TKClass_StringList::GetConditionList(const QString& conditionType, TStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString entry = GetString(i);
        if (!entry.startsWith(conditionType, Qt::CaseInsensitive))
            continue;
        const qsizetype equals = entry.indexOf(u'=');
        list.Add(equals < 0 ? QString() : entry.mid(equals + 1));
    }
    return list.Count();
}

bool TKClass_StringList::ConditionOK(const QString& conditionType, const QString& value) const
{
    TStringList values;
    values.SetCaseSensitive(false);
    if (Count() == 0 || GetConditionList(conditionType, values) == 0)
        return true;
    return values.IndexOf(value) >= 0;
}

void TKClass_StringList::GetParamList(TStringList& list) const
{
    list.BeginUpdate();
    for (qsizetype i = 0; i < Count(); ++i) {
        QString name;
        if (!TK_KolvexStringList_impl::entryName(GetString(i), name))
            continue;
        qsizetype end = name.size();
        while (end > 0 && name.at(end - 1) == u' ')
            --end;
        name.truncate(end);
        if (!name.isEmpty())
            list.Add(name);
    }
    list.EndUpdate();
}

void TKClass_StringList::REGWriteStrings(const QString& path, const QString& section) const
{
    TStringList entries;
    GetItems(entries, false);
    WriteSystemRegistryList(path, section, TK_KolvexStringList_impl::kRegistryPrefix, entries);
}

void TKClass_StringList::REGReadStrings(const QString& path, const QString& section)
{
    TStringList entries;
    ReadSystemRegistryList(path, section, TK_KolvexStringList_impl::kRegistryPrefix,
                           TK_KolvexStringList_impl::kRegistryMaxCount, entries);
    SetItems(entries);
}

void TKClass_StringList::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.PropertyClass = ClassOf<TK_PropertyString>();
}

void TKClass_StringList::ListViewUI_AddClasses(TColl* listViewClasses)
{
    if (!listViewClasses)
        return;
    for (TK_Object* child : *this) {
        if (dynamic_cast<TK_PropertyString*>(child))
            listViewClasses->Insert(child);
    }
}

// ---------------------------------------------------------------------------------------------
// TKClass_String

void TKClass_String::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropValue);
}

QString TKClass_String::UserClassName() const
{
    return Value();
}

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexCollection

void TKClass_KolvexCollection::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TK_Kolvex>());
}

void TKClass_KolvexCollection::BuildStringCollection(const TStringList& items)
{
    for (qsizetype i = 0; i < items.Count(); ++i) {
        auto* item = static_cast<TKClass_String*>(AddClassToCollection(ClassOf<TKClass_String>()));
        item->SetValue(items.Strings(i));
    }
}

QString TKClass_KolvexCollection::UserClassName() const
{
    return {};
}

qint32 TKClass_KolvexCollection::ClassImageIndex() const
{
    return TK_KolvexStringList_impl::kCollectionImageIndex;
}

void TKClass_KolvexCollection::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_KolvexCollection::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons | tcfb_hideworkbutton;
    options.CollectionClass = ClassOf<TK_Kolvex>();
    options.PropsMsg = 0;
    options.HintRes = TK_KolvexStringList_impl::kMsgCollectionHint;
    options.MinItemCount = 0;
}
