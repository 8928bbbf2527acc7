// STORED FORMAT: the message tables. A change needs a round-trip test.
#include "core/messages/TK_StringResources.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QPair>

#include <limits>

namespace TK_StringResources_impl {
namespace {

constexpr quint16 kMsgUnableToOpen = 1686;   // "Unable to open file %s."

// Handler is a single slot that each SetLanguageChangedHandler call overwrites, while Handlers
// collects entries that are taken out one at a time by key.
struct LanguageState {
    quint8 Index = 0;
    TLanguageChangedHandler Handler;
    // The further handlers with their keys, in the order they were added.
    QList<QPair<qint32, TLanguageChangedHandler>> Handlers;
    // Counting starts at 1 and goes on after a removal, so the key of a removed handler is not
    // given to the next one.
    qint32 NextKey = 1;
};

LanguageState& language()
{
    // Built at the first call, so a handler can be added while static objects of other files are
    // still being constructed.
    static LanguageState state;
    return state;
}

TKOwned<TKClass_StringResources>& globalResources()
{
    static TKOwned<TKClass_StringResources> resources;
    return resources;
}

} // namespace
} // namespace TK_StringResources_impl

// ---------------------------------------------------------------------------------------------
// Language

quint8 UserLanguageIndex()
{
    return TK_StringResources_impl::language().Index;
}

// Any value is stored without a range check. For one that has no text ident, such as 6,
// GetResourceString falls back to English.
void SetUserLanguageIndex(quint8 index)
{
    auto& state = TK_StringResources_impl::language();
    // Choosing the current language again runs no handler. As the index starts at 0, setting
    // German first does not run them either.
    if (state.Index == index)
        return;
    // Stored before the handlers run, because texts they fetch through GetResourceString depend on
    // the new index.
    state.Index = index;
    // A copy: a handler may add or remove handlers.
    const auto handlers = state.Handlers;
    // A handler added during this pass first runs at the next change. One removed during it is
    // still called here, so what it captured must stay valid until the pass ends.
    for (const auto& entry : handlers)
        entry.second();
    // Read from the live state after the loop, so a replacement installed by one of the handlers
    // above is the one that runs.
    if (state.Handler)
        state.Handler();
}

void SetLanguageChangedHandler(TLanguageChangedHandler handler)
{
    TK_StringResources_impl::language().Handler = std::move(handler);
}

qint32 AddLanguageChangedHandler(TLanguageChangedHandler handler)
{
    auto& state = TK_StringResources_impl::language();
    const qint32 key = state.NextKey++;
    // An empty function uses up a key but is not stored, since calling it in SetUserLanguageIndex
    // would throw std::bad_function_call.
    if (handler)
        state.Handlers.append({key, std::move(handler)});
    return key;
}

// An unknown or already removed key matches no entry and changes nothing.
void RemoveLanguageChangedHandler(qint32 key)
{
    auto& handlers = TK_StringResources_impl::language().Handlers;
    handlers.removeIf([key](const auto& entry) { return entry.first == key; });
}

// Only the language of the locale counts, so German for Austria and for Germany both give 7. The
// result is not a language index: French gives 12, which SetUserLanguage turns into index 3.
quint16 PrimaryLanguageID(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::German:
        return 7;
    case QLocale::English:
        return 9;
    case QLocale::Spanish:
        return 10;
    case QLocale::French:
        return 12;
    case QLocale::Italian:
        return 16;
    case QLocale::Dutch:
        return 19;
    case QLocale::Russian:
        return 25;
    case QLocale::Turkish:
        return 31;
    default:
        return 0;
    }
}

// Italian, Turkish and Spanish also report "ENGLISH", although they have message texts of their
// own.
QString GetUILanguageName()
{
    switch (UserLanguageIndex()) {
    case 0:
        return QStringLiteral("GERMAN");
    case 3:
        return QStringLiteral("FRENCH");
    case 4:
        return QStringLiteral("RUSSIAN");
    default:
        return QStringLiteral("ENGLISH");
    }
}

// ---------------------------------------------------------------------------------------------
// TKClass_StringResourceEntry

quint8 TKClass_StringResourceEntry::LanguageIdent(quint8 languageIndex)
{
    // No fixed offset leads from index to ident. Up to index 5 the ident is the index plus 2 (4
    // gives 6), but as index 6 has no text, 7 gives 8 and 8 gives 9.
    switch (languageIndex) {
    case 0:
        return PropResourceStringDEU;
    case 1:
        return PropResourceStringENG;
    case 2:
        return PropResourceStringHOL;
    case 3:
        return PropResourceStringFRA;
    case 4:
        return PropResourceStringRUS;
    case 5:
        return PropResourceStringITA;
    case 7:
        return PropResourceStringTUR;
    case 8:
        return PropResourceStringSPA;
    default:
        return 0;
    }
}

void TKClass_StringResourceEntry::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord32>(), PropResourceID);
    // Relies on the string idents being contiguous, 2 to 9. An ident added after the Spanish one
    // needs a new upper bound here.
    for (quint8 ident = PropResourceStringDEU; ident <= PropResourceStringSPA; ++ident)
        InitProperty(ClassOf<TK_PropertyString>(), ident);
}

QString TKClass_StringResourceEntry::GetResourceString() const
{
    const quint8 ident = LanguageIdent(UserLanguageIndex());
    // Ident 0 stands for no text, so it must not reach GetPVString. Turkish shows the fallback:
    // index 7 reads ident 8, and if that is empty the English text is taken.
    QString text = ident == 0 ? QString() : GetPVString(ident);
    if (text.isEmpty())
        text = ResourceStringENG();
    if (text.isEmpty())
        text = ResourceStringDEU();
    return text;
}

// FindResource builds its search key as the same quint32 variant. Change both together, or the
// search compares unlike values.
QVariant TKClass_StringResourceEntry::GetSortValue() const
{
    return QVariant::fromValue<quint32>(ResourceID());
}

// ---------------------------------------------------------------------------------------------
// TKClass_StringResources

void TKClass_StringResources::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(TK_KolvexClass::Of<TKClass_StringResourceEntry>());
}

void TKClass_StringResources::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Establishes the order that the binary search in FindResource depends on.
    SortUp(false);
}

void TKClass_StringResources::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first, so the item class set below is the one that remains.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_StringResourceEntry>();
}

TKClass_StringResourceEntry* TKClass_StringResources::FindResource(quint32 id) const
{
    qsizetype index = 0;
    if (!Search(QVariant::fromValue<quint32>(id), false, index))
        return nullptr;
    return ObjectAs<TKClass_StringResourceEntry>(At(index));
}

// An empty result means either an unknown id or an entry without usable text. Use FindResource to
// tell them apart.
QString TKClass_StringResources::GetResource(quint32 id) const
{
    const TKClass_StringResourceEntry* entry = FindResource(id);
    return entry ? entry->GetResourceString() : QString();
}

// Each branch goes through SetUserLanguageIndex, so the handlers run if the index really changes.
void TKClass_StringResources::SetUserLanguage(quint16 languageId)
{
    switch (languageId) {
    case 7:
        SetUserLanguageIndex(0);
        break;
    case 10:
        SetUserLanguageIndex(8);
        break;
    case 12:
        SetUserLanguageIndex(3);
        break;
    case 16:
        SetUserLanguageIndex(5);
        break;
    case 25:
        SetUserLanguageIndex(4);
        break;
    case 31:
        SetUserLanguageIndex(7);
        break;
    // Takes in 0 from PrimaryLanguageID and also 19, so a Dutch locale ends at index 1. Index 2 is
    // reached only by calling SetUserLanguageIndex directly.
    default:   // 9 and every language without tables
        SetUserLanguageIndex(1);
        break;
    }
}

void TKClass_StringResources::SetUserLanguageFromRegistry()
{
    // Lies outside the 16-bit id range, so a stored 0 is not mistaken for an absent value.
    constexpr qint32 missing = std::numeric_limits<qint32>::min();
    const qint32 stored = ReadSystemRegistryInteger(QStringLiteral("System\\"), QString(), QStringLiteral("UserLId"),
                                                    missing);
    // A stored number is clamped before it is narrowed. Otherwise 65543 would wrap to 7 and select
    // German; clamped to 65535 it selects English.
    if (stored == missing)
        SetUserLanguage(PrimaryLanguageID(QLocale()));
    else
        SetUserLanguage(quint16(qBound(0, stored, 0xFFFF)));
}

// GetResource itself picks the text by the current index, so with index 3 message 4317 comes back
// in French.
QString TKClass_StringResources::CurrentLanguage() const
{
    switch (UserLanguageIndex()) {
    case 0:
        return GetResource(4315);
    case 1:
        return GetResource(4316);
    case 3:
        return GetResource(4317);
    case 4:
        return GetResource(4318);
    case 5:
        return GetResource(4575);
    case 7:
        return GetResource(5589);
    case 8:
        return GetResource(5590);
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------------------------
// The program's messages

QString MessageTableResourcePath(const char* name)
{
    return QStringLiteral(":/messages/") + QString::fromLatin1(name);
}

void LoadStringResources()
{
    auto& global = TK_StringResources_impl::globalResources();
    // Replaces an earlier set, so a pointer obtained from StringResources() before this call must
    // be fetched again.
    global = TK_Kolvex::CreateRoot<TKClass_StringResources>();
    for (const TKMessageTable& table : KolvexMessageTables) {
        const QString path = MessageTableResourcePath(table.Name);
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly)) {
            // Dropping the set before the throw makes StringResources() return null after a failed
            // load, not a partly filled collection.
            global.reset();
            throw EKolvexError::CreateResFmt(TK_StringResources_impl::kMsgUnableToOpen, {path});
        }
        TKolvexStream stream(resource.readAll());
        try {
            TKOwned<TKClass_StringResources> part = TK_Kolvex::CreateRoot<TKClass_StringResources>();
            part->LoadKolvexClassFromStream(&stream);
            // The items are moved rather than copied: the temporary table is released anyway.
            part->MoveStructureTo(global.get());
        } catch (const std::exception& e) {
            // Discards the tables already moved in, as for a resource that does not open.
            global.reset();
            ReraiseWithMessage(e, 2, TK_StringResources_impl::kMsgUnableToOpen, {path});
        }
    }
    // Sorted once after all tables are in, since ids can only be searched in the combined order.
    global->SortUp(false);
    // Applies the locale, so a stored choice takes effect only if SetUserLanguageFromRegistry is
    // called after loading.
    TKClass_StringResources::SetUserLanguage(PrimaryLanguageID(QLocale()));
    SetMessageTextGetter([](quint16 id) { return GetResMessage(id); });
}

void FreeStringResources()
{
    // The getter goes first, so that no message lookup through it can meet a released table.
    SetMessageTextGetter({});
    TK_StringResources_impl::globalResources().reset();
}

TKClass_StringResources* StringResources()
{
    return TK_StringResources_impl::globalResources().get();
}
