// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryRegistration.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_Dictionaries.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/util/KolvexInteraction.h"
#include "db/bas/KDO_BASE.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/DictionaryRegistrationServices.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryRegistrationItems.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#include <utility>

using namespace Qt::StringLiterals;

namespace TK_DictionaryRegistration_impl {
namespace {

constexpr quint16 kMsgDictionaryNotLoaded = 1745;
constexpr quint16 kMsgDictionaryNotSaved = 1868;
constexpr quint16 kMsgNotInDictionary = 1641;
constexpr quint16 kMsgEmptyClass = 2803;
constexpr quint16 kMsgCopyDictionary = 1976;

// Entry option bit 3: the codes of the dictionary may not be changed.
constexpr quint32 kOptionNoCodeChange = 1u << 3;

bool sameDescriptor(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The sets of failed loads compare their entries exactly, so each descriptor needs one spelling:
// "Wtdgk5" and "WTDGK5" both become "WTDGK5". Each insert, remove and lookup on these sets has to
// go through this function.
QString key(const QString& descriptor)
{
    return descriptor.toUpper();
}

// The file of a descriptor in a folder, found without regard to case, and checked to lie in the
// folder; raises 1745 for a descriptor that is no plain file name.
QString dictionaryFile(const QString& folder, const QString& descriptor)
{
    // Tested before a path is built, so a descriptor with a separator or ".." does not reach the
    // file system.
    if (!IsPlainDictionaryDescriptor(descriptor))
        throw EKolvexError::CreateResFmt(kMsgDictionaryNotLoaded, {descriptor});
    // The folder is resolved first and the file name then within the folder found. For "sgzusa"
    // the name looked for is "sgzusa.KSD", in whatever case it exists on disk.
    const QString base = EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(folder));
    const QString path = EFO_FindPathNoCase(base + descriptor + u".KSD"_s);
    const QString parent = QDir::cleanPath(QFileInfo(path).absolutePath());
    // Both sides are made absolute and cleaned, so a trailing separator or a "." segment makes no
    // difference. An empty folder is refused explicitly, because it would otherwise stand for the
    // current directory.
    if (folder.isEmpty() || parent != QDir::cleanPath(QFileInfo(base).absoluteFilePath()))
        throw EKolvexError::CreateResFmt(kMsgDictionaryNotLoaded, {descriptor});
    return path;
}

TKOwned<TKClass_Dictionary> newDictionary()
{
    return TK_Kolvex::CreateRoot<TKClass_Dictionary>();
}

// The SEP3/KA4 syntax check (SEP3 dictionaries) or the field syntax check of the code strings
// decides on several codes.
bool checkCodeString(TKClass_Dictionary& dictionary, const QString& content, TTK_ValidInfo& validInfo)
{
    // The choice follows the loaded description and not the registration entry. Without a
    // description the plain field check is used.
    const TKClass_DictionaryDescription* description = dictionary.Description();
    return description && description->IsSEP3() ? dictionary.SYNTAX_CheckSEP3KA4(content, validInfo)
                                                : dictionary.SYNTAX_CheckField(content, validInfo);
}

// Owning raw pointer: CreateSystemDictionaryRegistration fills it and
// FreeSystemDictionaryRegistration destroys the object. The two installed interfaces point to the
// same object without owning it.
TKClass_DictionaryRegistration* gSystemRegistration = nullptr;

TRussianGrammatik& russianGrammatik()
{
    // Built at the first call and kept until the program ends. Preparing and resetting change this
    // one object in place, so references handed out by RussianGrammatik stay valid and show the
    // new texts.
    static TRussianGrammatik table;
    return table;
}

} // namespace
} // namespace TK_DictionaryRegistration_impl

using namespace TK_DictionaryRegistration_impl;

QString DictionarySystemFolder()
{
    // Without a configuration or its system part the folder is empty. dictionaryFile then raises
    // 1745, and LoadSystemDictionaryRegistration skips reading the file.
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    return system ? system->SyslibFolder() : QString();
}

bool IsPlainDictionaryDescriptor(const QString& descriptor)
{
    // Two dots are refused anywhere, so "A..B" fails while "A.B" passes.
    if (descriptor.isEmpty() || descriptor.contains(u".."))
        return false;
    for (const QChar c : descriptor) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Narrower than IsPlainDictionaryDescriptor: only ASCII letters, digits and the underscore pass.
// "$GEGTYPE" and a name with an umlaut are plain descriptors but no identifiers.
bool IsIdentifierDictionaryDescriptor(const QString& descriptor)
{
    if (descriptor.isEmpty())
        return false;
    for (const QChar c : descriptor) {
        const char16_t u = c.unicode();
        if (!((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_'))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Structure

TKClass_DictionaryRegistration::~TKClass_DictionaryRegistration() = default;

void TKClass_DictionaryRegistration::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DictionaryRegistrationItems>(), ObjRegistrationItems);
}

void TKClass_DictionaryRegistration::FreeRuntimeFields()
{
    // Destroys the loaded dictionaries while the base part of this object is still intact.
    // Pointers obtained from FindLoadedDictionary or the load methods end here.
    FLoadedDictionaries.clear();
    FFailedLoads.clear();
    FReportedFailedLoads.clear();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_DictionaryRegistrationItems* TKClass_DictionaryRegistration::RegistrationItems() const
{
    return GetObjectAs<TKClass_DictionaryRegistrationItems>(ObjRegistrationItems);
}

TKClass_DictionaryRegistrationItem* TKClass_DictionaryRegistration::RegistrationItem(qsizetype index) const
{
    return RegistrationItems()->Item(index);
}

qsizetype TKClass_DictionaryRegistration::RegistrationItemCount() const
{
    const TKClass_DictionaryRegistrationItems* items = RegistrationItems();
    // Gives 0 when there is no collection, so the loops bounded by this count do not call
    // RegistrationItem, which uses the collection directly.
    return items ? items->Count() : 0;
}

QString TKClass_DictionaryRegistration::UserClassName() const
{
    return GetResMessage(5531);
}

qint32 TKClass_DictionaryRegistration::ClassImageIndex() const
{
    return 168;
}

// ---------------------------------------------------------------------------------------------
// Entries

TKClass_DictionaryRegistrationItem* TKClass_DictionaryRegistration::GetRegistrationItemByDescriptor(
    const QString& Descriptor) const
{
    // Linear search in collection order; of two entries with the same descriptor the first is
    // found. The pointer belongs to the collection.
    for (qsizetype i = 0; i < RegistrationItemCount(); ++i) {
        TKClass_DictionaryRegistrationItem* item = RegistrationItem(i);
        if (item && sameDescriptor(item->Descriptor(), Descriptor))
            return item;
    }
    return nullptr;
}

bool TKClass_DictionaryRegistration::HasRegistrationItem(const QString& descriptor) const
{
    return GetRegistrationItemByDescriptor(descriptor);
}

TKClass_DictionaryRegistrationItem* TKClass_DictionaryRegistration::GetRegistrationItemByDisplayName(
    const QString& DisplayName) const
{
    for (qsizetype i = 0; i < RegistrationItemCount(); ++i) {
        TKClass_DictionaryRegistrationItem* item = RegistrationItem(i);
        if (item && item->DisplayName().compare(DisplayName, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

QString TKClass_DictionaryRegistration::GetDictionaryName(const QString& Descriptor) const
{
    // An unknown descriptor gives an empty name, the same answer as for an entry without a display
    // name.
    const TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(Descriptor);
    return item ? item->DisplayName() : QString();
}

bool TKClass_DictionaryRegistration::IsSEP3Dictionary(const QString& descriptor)
{
    // Read from the entry, so the answer is available before the dictionary is loaded.
    const TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    return item && item->IsSEP3();
}

QString TKClass_DictionaryRegistration::DatabaseLoadError(const QString& descriptor)
{
    const TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    // The text of the latest attempt by LoadDatabaseDictionary. It is kept on the entry and
    // therefore outlives the unloading of the dictionary.
    return item ? item->Dic_DatabaseLoadError : QString();
}

void TKClass_DictionaryRegistration::GetDictionaryNameDescList(TStringList& List) const
{
    for (qsizetype i = 0; i < RegistrationItemCount(); ++i) {
        TKClass_DictionaryRegistrationItem* item = RegistrationItem(i);
        // An entry named "Soil" with the descriptor "S3SART" is listed as "Soil [S3SART]". The
        // entry itself is attached as the line's object, so the list must not be used for it after
        // the entry has been removed.
        List.AddObject(item->DisplayName() + u" ["_s + item->Descriptor() + u']', item);
    }
}

TKClass_DictionaryRegistrationItem* TKClass_DictionaryRegistration::AddRegistrationItem(
    const QString& Descriptor, const QString& DisplayName, bool UGLDict, quint16 LanguageID, quint32 Options,
    const QString& Delimiters)
{
    // No search for an existing entry takes place; a caller that wants each descriptor once tests
    // HasRegistrationItem first, as FESK_AddRuntimeDictionaries does.
    auto* item = ObjectAs<TKClass_DictionaryRegistrationItem>(
        RegistrationItems()->AddClassToCollection(ClassOf<TKClass_DictionaryRegistrationItem>()));
    item->SetDescriptor(Descriptor);
    item->SetDisplayName(DisplayName);
    item->SetLanguageID(LanguageID);
    item->SetOptions(Options);
    item->SetDelimiters(Delimiters);
    // Marks a generated entry, which SaveDictionaryRegistration takes out before it writes the
    // file.
    item->Dic_UGLDict = UGLDict;
    return item;
}

void TKClass_DictionaryRegistration::UpdateObjectRegistrationItem(
    const TKClass_DictionaryRegistrationItem* RegistrationItem)
{
    if (!RegistrationItem)
        return;
    // Overwrites the own entry of the same descriptor with the given one. Nothing is added when
    // there is none, and an entry that is already the own one is not assigned to itself.
    if (TKClass_DictionaryRegistrationItem* own = GetRegistrationItemByDescriptor(RegistrationItem->Descriptor());
        own && own != RegistrationItem)
        own->AssignClass(RegistrationItem);
}

void TKClass_DictionaryRegistration::RemoveRegistrationItemByDescriptor(const QString& Descriptor)
{
    // Concerns the entry only: a dictionary already loaded under this descriptor stays loaded
    // until UnLoadDictionary.
    if (TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(Descriptor))
        RegistrationItems()->FreeI(item);
}

// ---------------------------------------------------------------------------------------------
// Loaded dictionaries

TKClass_Dictionary* TKClass_DictionaryRegistration::FindLoadedDictionary(const QString& Descriptor) const
{
    // Goes by the descriptor in each dictionary's description. The methods that add a dictionary
    // therefore set that descriptor beforehand, and changing it later changes the name under which
    // the dictionary is found.
    for (const TKOwned<TKClass_Dictionary>& dictionary : FLoadedDictionaries) {
        if (sameDescriptor(dictionary->Description()->Descriptor(), Descriptor))
            return dictionary.get();
    }
    return nullptr;
}

IKolvexDictionary* TKClass_DictionaryRegistration::GetDictionaryByDescriptor(const QString& descriptor)
{
    return FindLoadedDictionary(descriptor);
}

TKClass_Dictionary* TKClass_DictionaryRegistration::AddLoadedDictionary(TKOwned<TKClass_Dictionary> dictionary)
{
    // The pointer is taken before the move empties the owner. It stays valid while other
    // dictionaries are added, since only the owners move in the list, and ends when this one is
    // unloaded. Duplicates are not looked for here: the callers either search or unload the
    // descriptor first.
    TKClass_Dictionary* added = dictionary.get();
    FLoadedDictionaries.push_back(std::move(dictionary));
    return added;
}

void TKClass_DictionaryRegistration::NoteFailedLoad(const QString& descriptor)
{
    FFailedLoads.insert(key(descriptor));
}

TKClass_Dictionary* TKClass_DictionaryRegistration::LoadDictionary(const QString& Descriptor,
                                                                   TKDOBASDatabase* Database)
{
    // Names beginning with "$" are left out before the search, so the result is null even for a
    // "$GEGTYPE" already in memory; FindLoadedDictionary reaches those.
    if (Descriptor.startsWith(u'$'))
        return nullptr;
    if (TKClass_Dictionary* loaded = FindLoadedDictionary(Descriptor))
        return loaded;
    // The entry decides between database and file. A descriptor without an entry is still tried as
    // a file in the system folder.
    const TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(Descriptor);
    if (item && item->IsDatabaseDictionary())
        return LoadDatabaseDictionary(Descriptor, Database);
    return LoadStreamDictionary(Descriptor, DictionarySystemFolder());
}

void TKClass_DictionaryRegistration::LoadDictionaryList(const QStringList& dictionaries, TKDODatabase* database)
{
    // Another kind of database gives null. Database dictionaries that are not loaded yet are then
    // skipped, while file dictionaries load as usual.
    auto* bas = dynamic_cast<TKDOBASDatabase*>(database);
    // An exception from one load leaves the loop, and the descriptors after it are not tried.
    for (const QString& descriptor : dictionaries)
        LoadDictionary(descriptor, bas);
}

TKClass_Dictionary* TKClass_DictionaryRegistration::LoadStreamDictionary(const QString& Descriptor,
                                                                         const QString& Folder)
{
    // One object per descriptor: when it is already loaded, the given folder is not looked at.
    if (TKClass_Dictionary* loaded = FindLoadedDictionary(Descriptor))
        return loaded;
    // The local owner frees a partly read dictionary when reading throws, so the list of loaded
    // dictionaries receives complete ones only.
    TKOwned<TKClass_Dictionary> dictionary = newDictionary();
    try {
        dictionary->LoadKolvexClassFromFile(dictionaryFile(Folder, Descriptor), true);
    } catch (const std::exception& e) {
        // Noted before the error goes on to the caller, because ValidateDictionary later accepts
        // field contents on the strength of this note.
        NoteFailedLoad(Descriptor);
        ReraiseWithMessage(e, 2, kMsgDictionaryNotLoaded, {Descriptor});
    }
    // A successful load withdraws an earlier failure, so field contents are checked against the
    // dictionary again.
    FFailedLoads.remove(key(Descriptor));
    TKClass_DictionaryDescription* description = dictionary->Description();
    // The requested descriptor replaces the one stored in the file. Without this a file that
    // carries another descriptor would not be found again by FindLoadedDictionary and would be
    // loaded a second time.
    description->SetDescriptor(Descriptor);
    if (const TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(Descriptor)) {
        description->SetDisplayName(item->DisplayName());
        // The entry can add the lock but not lift it. Entry options 0x0A contain 0x08 and lock the
        // codes; 0x02 leaves the setting of the file as it is.
        if (item->Options() & kOptionNoCodeChange)
            description->SetAllowCodeChange(false);
        if (item->Dic_UGLDict) {
            // The delimiter sets follow the entry's delimiters, which the cutter reads.
            description->SetDelimiters(item->Delimiters());
            description->PrepareDelimiters();
        }
    }
    return AddLoadedDictionary(std::move(dictionary));
}

TKClass_Dictionary* TKClass_DictionaryRegistration::LoadDatabaseDictionary(const QString& Descriptor,
                                                                           TKDOBASDatabase* Database)
{
    if (TKClass_Dictionary* loaded = FindLoadedDictionary(Descriptor))
        return loaded;
    TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(Descriptor);
    // These cases return null without noting a failed load, since no attempt was made.
    if (!Database || !item || !item->IsDatabaseDictionary())
        return nullptr;
    TKOwned<TKClass_Dictionary> dictionary = newDictionary();
    TKClass_DictionaryDescription* description = dictionary->Description();
    // The table supplies only the codes, so the description is filled from the entry.
    // PrepareDelimiters comes after the options and the delimiters because it reads both.
    description->SetDescriptor(item->Descriptor());
    description->SetDisplayName(item->DisplayName());
    description->SetOptions(item->Options());
    description->SetLanguageID(item->LanguageID());
    description->SetDelimiters(item->Delimiters());
    description->PrepareDelimiters();
    // Cleared before the attempt, so an exception during loading leaves the entry marked as not
    // loaded. The database name is noted beforehand as well and tells CheckNewDBLocTypeDictionary
    // which database the content belongs to.
    item->Dic_DatabaseSuccLoad = false;
    item->Dic_DatabaseName = Database->DatabaseName();
    QString error;
    item->Dic_DatabaseSuccLoad = dictionary->LoadFromDataBase(Database, item->DatabaseSource(), item->DatabaseFieldCode(),
                                                              item->DatabaseFieldLong(), item->DatabaseFieldNorm(), error);
    item->Dic_DatabaseLoadError = error;
    if (item->Dic_DatabaseSuccLoad)
        FFailedLoads.remove(key(Descriptor));
    else
        NoteFailedLoad(Descriptor);
    // The dictionary is added after a failed load too. Later calls then find it and do not query
    // the database each time, and CanUseDictionary turns it down by the flag on the entry.
    return AddLoadedDictionary(std::move(dictionary));
}

void TKClass_DictionaryRegistration::UnLoadDictionary(const QString& Descriptor)
{
    // Erasing destroys the dictionary and ends pointers to it. The loop returns at once because
    // the iterator is no longer valid after the erase. The entry and the notes on failed loads
    // remain.
    for (auto it = FLoadedDictionaries.begin(); it != FLoadedDictionaries.end(); ++it) {
        if (sameDescriptor((*it)->Description()->Descriptor(), Descriptor)) {
            FLoadedDictionaries.erase(it);
            return;
        }
    }
}

bool TKClass_DictionaryRegistration::CanUseDictionary(const QString& descriptor)
{
    const TKClass_Dictionary* dictionary = FindLoadedDictionary(descriptor);
    if (!dictionary)
        return false;
    // With an entry, a file dictionary is usable as soon as it is loaded, while a database
    // dictionary also needs its last load to have succeeded. Without an entry only the in-memory
    // names count, so a loaded "%IMD1" is usable and a loaded file without an entry is not.
    if (const TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor))
        return !item->IsDatabaseDictionary() || item->Dic_DatabaseSuccLoad;
    return dictionary->Description()->IsInMem();
}

void TKClass_DictionaryRegistration::SaveDictionary(const QString& Descriptor, const QString& Folder)
{
    TKClass_Dictionary* dictionary = FindLoadedDictionary(Descriptor);
    // Saving a dictionary that is not loaded does nothing and raises no error.
    if (!dictionary)
        return;
    try {
        dictionary->SaveKolvexClassToFile(dictionaryFile(Folder, Descriptor));
        // Saving "WTDGK5" also renews "WTDGK5R". The companion is read from the system folder
        // unless already loaded, refilled from the dictionary just saved, and written to the same
        // target folder. It stays loaded afterwards.
        if (dictionary->Description()->FESK_IsDGK5()) {
            const QString companionDescriptor = u"WTDGK5R"_s;
            TKClass_Dictionary* companion = LoadStreamDictionary(companionDescriptor, DictionarySystemFolder());
            companion->FESK_ReplaceDGK5R(dictionary);
            companion->SaveKolvexClassToFile(dictionaryFile(Folder, companionDescriptor));
        }
    } catch (const std::exception& e) {
        // Covers the companion as well: if that part fails, the message names the main dictionary,
        // whose own file has already been written.
        ReraiseWithMessage(e, 2, kMsgDictionaryNotSaved, {dictionary->Description()->DisplayName()});
    }
}

void TKClass_DictionaryRegistration::CheckReLoadDBLocTypeDictionary(const QString& Descriptor,
                                                                    TKDOBASDatabase* Database)
{
    const TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(Descriptor);
    if (!item || !item->IsDatabaseDictionary())
        return;
    // Unloading has to come first, because LoadDatabaseDictionary returns a loaded dictionary
    // without reading. Without a database the old content is gone and nothing replaces it.
    UnLoadDictionary(Descriptor);
    LoadDatabaseDictionary(Descriptor, Database);
}

void TKClass_DictionaryRegistration::CheckNewDBLocTypeDictionary(TKDOBASDatabase* Database)
{
    if (!Database)
        return;
    // The descriptors are collected first, because reloading changes what the loop tests: the
    // loaded dictionaries and the database name on the entry.
    QStringList reload;
    for (qsizetype i = 0; i < RegistrationItemCount(); ++i) {
        const TKClass_DictionaryRegistrationItem* item = RegistrationItem(i);
        // Only dictionaries already loaded from another database are affected. Names differing
        // just in case, such as "Site_A" and "SITE_A", count as the same database.
        if (item->IsDatabaseDictionary() && FindLoadedDictionary(item->Descriptor())
            && item->Dic_DatabaseName.compare(Database->DatabaseName(), Qt::CaseInsensitive) != 0)
            reload.append(item->Descriptor());
    }
    for (const QString& descriptor : reload)
        CheckReLoadDBLocTypeDictionary(descriptor, Database);
}

void TKClass_DictionaryRegistration::CheckDatabaseDictionaries(TKDODatabase* database)
{
    // For another kind of database the cast gives null and the check ends without changes.
    CheckNewDBLocTypeDictionary(dynamic_cast<TKDOBASDatabase*>(database));
}

// ---------------------------------------------------------------------------------------------
// In-memory dictionaries

TKClass_Dictionary* TKClass_DictionaryRegistration::CreateInMemDic(const QString& DicDesc, const QString& DicName,
                                                                   const QStringList* DicItems, quint16 Trc)
{
    // The new dictionary takes the place of one with the same descriptor, whose pointers end here.
    // No registration entry is created.
    UnLoadDictionary(DicDesc);
    TKOwned<TKClass_Dictionary> dictionary = newDictionary();
    TKClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(DicDesc);
    description->SetDisplayName(DicName);
    description->SetLanguageID(Trc);
    dictionary->MaxLongLen = 0;
    // Without a list the result is an empty dictionary, already registered as loaded, which the
    // caller can fill through the returned pointer.
    if (!DicItems)
        return AddLoadedDictionary(std::move(dictionary));
    TKClass_DictionaryCodes* codes = dictionary->Codes();
    QSet<QString> takenCodes;
    QSet<QString> takenLongs;
    for (const QString& line : *DicItems) {
        QStringList parts;
        // A line holds code, long text and an optional norm text, separated by tabs. Empty parts
        // are dropped, so later ones move up: "S", an empty part and "Sand" are read as the code
        // "S" with the long text "Sand".
        for (const QString& part : line.split(u'\t')) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                parts.append(trimmed);
        }
        if (parts.size() < 2)
            continue;
        const QString& code = parts.at(0);
        // The first line of a code wins and later ones are ignored. The comparison is exact, so
        // "s" and "S" are two codes.
        if (takenCodes.contains(code))
            continue;
        takenCodes.insert(code);
        QString longText = parts.at(1);
        // Long texts are kept apart because a field may hold the long text, from which the code is
        // then looked up. After "S" with "Sand", the code "SS" with "Sand" gets "Sand [SS]".
        if (takenLongs.contains(longText))
            longText += u" ["_s + code + u']';
        else
            takenLongs.insert(longText);
        auto* item = ObjectAs<TKClass_DictionaryCode>(codes->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
        item->SetCode(code);
        // Makes sure of the definition in the default language before the default texts are
        // written. That language was set on the description above.
        item->GetCodeDefs()->CheckDefaultItem();
        item->SetDefaultLong(longText);
        if (parts.size() > 2)
            item->SetDefaultNormText(parts.at(2));
        // Measured after the code has been appended, so "Sand [SS]" counts 9 characters.
        dictionary->MaxLongLen = qMax(dictionary->MaxLongLen, qint32(longText.size()));
    }
    // Runs once after the last code, so the runtime data is built from the complete list.
    dictionary->REFRESH_CodesRuntimes();
    return AddLoadedDictionary(std::move(dictionary));
}

TKClass_Dictionary* TKClass_DictionaryRegistration::CreateInMemDBDic(
    const QString& DicDesc, const QString& DicName, TKDOBASDatabase* Database, const QString& Dic_ExtTabNorm,
    const QString& Dic_ExtTabLong, const QString& Dic_ExtTabCode, const QString& Dic_ExtTab, quint16 Trc)
{
    UnLoadDictionary(DicDesc);
    TKOwned<TKClass_Dictionary> dictionary = newDictionary();
    TKClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(DicDesc);
    description->SetDisplayName(DicName);
    description->SetLanguageID(Trc);
    QString ignoredError;
    // The call takes table, code, long text and norm, while this method receives them as norm,
    // long text, code and table. All are strings, so a mix-up would still compile. The result and
    // the error text are not kept, and the dictionary is added in either case.
    dictionary->LoadFromDataBase(Database, Dic_ExtTab, Dic_ExtTabCode, Dic_ExtTabLong, Dic_ExtTabNorm, ignoredError);
    return AddLoadedDictionary(std::move(dictionary));
}

void TKClass_DictionaryRegistration::PENDRA_PrepareDictionaries()
{
    const QString groundType = u"$GEGTYPE"_s;
    const QString groundBehaviour = u"$GEGBEHA"_s;
    // Both are unloaded before the configuration is looked at, so copies of an earlier
    // configuration disappear even when there is none now.
    UnLoadDictionary(groundType);
    UnLoadDictionary(groundBehaviour);
    const IKolvexFoundationAnalysisDictionaries* configuration = KolvexFoundationAnalysisDictionaries();
    if (!configuration)
        return;
    const auto addCopy = [this](const TKClass_Dictionary* source, const QString& descriptor) {
        if (!source)
            return;
        // The registration keeps its own copy; the source stays with the configuration and keeps
        // its descriptor.
        TKOwned<TK_Kolvex> copy = source->CreateCopy();
        auto* dictionary = ObjectAs<TKClass_Dictionary>(copy.get());
        if (!dictionary)
            return;
        // Ownership passes to the typed owner only after the cast has succeeded. Until then the
        // first owner still frees the copy, for example on the early return above.
        copy.release();
        TKOwned<TKClass_Dictionary> owned(dictionary);
        // Set before adding, since the dictionary is found by this name and not by that of its
        // source.
        owned->Description()->SetDescriptor(descriptor);
        AddLoadedDictionary(std::move(owned));
    };
    addCopy(configuration->GroundTypeDictionary(), groundType);
    addCopy(configuration->GroundBehaviourDictionary(), groundBehaviour);
}

// ---------------------------------------------------------------------------------------------
// The registration file

void TKClass_DictionaryRegistration::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_DictionaryRegistration;
    identifier = STMIdf_DictionaryRegistration;
}

void TKClass_DictionaryRegistration::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // Two formats are read: an old stream is built as a TWBO_DicReg and converted, a current
        // one goes to the base class. The base call is qualified because an unqualified one would
        // enter this override again.
        LoadOldOrClassStream(
            memory, osf_DictionaryRegistration, ClassOf<TWBO_DicReg>(), 0,
            [this](TSObject& root) { ConvertFromObject(&root); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}

void TKClass_DictionaryRegistration::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TWBO_DicReg>(source);
    // Tested before the items are cleared, so a source of another class leaves the registration
    // unchanged.
    if (!old)
        return;
    TKClass_DictionaryRegistrationItems* items = RegistrationItems();
    items->FreeAll();
    for (qsizetype i = 0; i < old->DicTypeCount(); ++i) {
        auto* item = ObjectAs<TKClass_DictionaryRegistrationItem>(
            items->AddClassToCollection(ClassOf<TKClass_DictionaryRegistrationItem>()));
        item->ConvertFromObject(old->DicType(i));
    }
}

void TKClass_DictionaryRegistration::LoadDictionaryRegistration(const QString& Folder)
{
    LoadKolvexClassFromFile(EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(Folder) + FileName()), true);
}

void TKClass_DictionaryRegistration::SaveDictionaryRegistration(bool HoldUGLDictionaries,
                                                                bool RefreshUGLDictionariesOnly,
                                                                const QString& DestinationFolder)
{
    TKClass_DictionaryRegistrationItems* items = RegistrationItems();
    std::vector<TKOwned<TK_Kolvex>> kept;
    // The index advances only when the entry stays. After AtDelete the next entry moves to the
    // same index: with a, g1, g2, b the removal of g1 at 1 puts g2 at 1, which would be skipped
    // otherwise.
    for (qsizetype i = 0; i < items->Count();) {
        auto* item = ObjectAs<TKClass_DictionaryRegistrationItem>(items->At(i));
        if (item && item->Dic_UGLDict) {
            items->AtDelete(i);
            // From here on the list owns the entry that was taken out of the collection.
            kept.emplace_back(item);
        } else {
            ++i;
        }
    }
    // The generated entries go back (or anew) on every path, also when the write fails.
    const auto restore = [&] {
        // Holding puts the same objects back, so pointers to them stay usable. Otherwise they are
        // destroyed and the configurations generate new ones; without a configuration service the
        // registration ends up with no generated entries.
        if (HoldUGLDictionaries) {
            for (TKOwned<TK_Kolvex>& item : kept)
                items->Insert(item.release());
            kept.clear();
        } else {
            kept.clear();
            if (IKolvexGroundDescriptionConfigs* configs = KolvexGroundDescriptionConfigs())
                configs->AddGeneratedDictionaryEntries(*this);
        }
    };
    try {
        // With RefreshUGLDictionariesOnly no file is written, and only the exchange of the
        // generated entries takes place.
        if (!RefreshUGLDictionariesOnly)
            SaveKolvexClassToFile(EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(DestinationFolder) + FileName()));
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TKClass_DictionaryRegistration::CopyDictionariesByList(const QStringList& DList,
                                                            const TKClass_DictionaryRegistration* SourceDICREG,
                                                            const QString& DestinationFolder,
                                                            const QString& SourceFolder)
{
    // Without a source registration nothing happens, not even the copying of files.
    if (!SourceDICREG)
        return;
    TKActionScope action(kMsgCopyDictionary, qint32(DList.size() + 1));
    for (const QString& descriptor : DList) {
        KolvexInteraction().SetActionTxtInc(descriptor);
        // 1. The file, when the target is missing or not newer.
        const QString source = dictionaryFile(SourceFolder, descriptor);
        // A missing source file is no error. The entry is still copied, which a dictionary kept in
        // a database needs.
        if (QFileInfo(source).isFile()) {
            const QString target = dictionaryFile(DestinationFolder, descriptor);
            // Prepares the folder of the target before the copy is written into it.
            EFO_ForceFilePath(target);
            EFO_CopyFileIfNewer(source, target, 0);
        }
        // 2. The entry; a target keeps its own table and field names when the source has none.
        const TKClass_DictionaryRegistrationItem* sourceItem = SourceDICREG->GetRegistrationItemByDescriptor(descriptor);
        if (!sourceItem)
            continue;
        TKClass_DictionaryRegistrationItem* own = GetRegistrationItemByDescriptor(descriptor);
        // An entry new to this registration is copied whole, so there are no own names to
        // preserve.
        if (!own) {
            own = ObjectAs<TKClass_DictionaryRegistrationItem>(RegistrationItems()->AddClassCopyToCollection(sourceItem));
            continue;
        }
        // Saved before AssignClass overwrites the entry.
        const QString table = own->DatabaseSource();
        const QString fieldCode = own->DatabaseFieldCode();
        const QString fieldLong = own->DatabaseFieldLong();
        const QString fieldNorm = own->DatabaseFieldNorm();
        own->AssignClass(sourceItem);
        // Tested after the assignment, so the kind is the one taken over from the source. If the
        // source names no table, all four names return together: a target with the table "SOIL"
        // keeps "SOIL" and its three fields, even where the source names fields.
        if (own->IsDatabaseDictionary() && sourceItem->DatabaseSource().isEmpty()) {
            own->SetDatabaseSource(table);
            own->SetDatabaseFieldCode(fieldCode);
            own->SetDatabaseFieldLong(fieldLong);
            own->SetDatabaseFieldNorm(fieldNorm);
        }
    }
    action.Stop();
}

// ---------------------------------------------------------------------------------------------
// Start-up adjustments

void TKClass_DictionaryRegistration::FESK_AddRuntimeDictionaries()
{
    // Added only where missing, so an entry read from the registration file keeps its own
    // settings. The false marks it as not generated, which means it is written when the
    // registration is saved.
    if (!HasRegistrationItem(u"WTDGK5"_s))
        AddRegistrationItem(u"WTDGK5"_s, u"(VUZ W-T) DGK 5"_s, false, 1, 0, QString());
    if (!HasRegistrationItem(u"WTBPKART"_s))
        AddRegistrationItem(u"WTBPKART"_s, u"(VUZ W-T) Bohrpunktkarte"_s, false, 1, 0, QString());
}

// ---------------------------------------------------------------------------------------------
// Code services

TKClass_DictionaryCodeDef* TKClass_DictionaryRegistration::SIGN_CalculateSingleSign(const QString& ACode,
                                                                                    const QString& DictionaryDesc,
                                                                                    bool& TopDepthOnly,
                                                                                    TDrawSign& CreatedSign,
                                                                                    quint16 LanguageID)
{
    // The results are reset first, so each early return leaves an empty sign and false and not
    // values of an earlier call.
    CreatedSign = TDrawSign{};
    TopDepthOnly = false;
    const TKClass_Dictionary* dictionary = FindLoadedDictionary(DictionaryDesc);
    if (ACode.isEmpty() || !dictionary)
        return nullptr;
    const TKClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(ACode, false);
    if (!code)
        return nullptr;
    TopDepthOnly = code->TranslateOptionTopDepthOnly();
    // Language 0 stands for the default language of the dictionary.
    const quint16 language = LanguageID == 0 ? dictionary->Description()->LanguageID() : LanguageID;
    TKClass_DictionaryCodeDef* definition = code->GetCodeDefs()->FindCodeDef(language);
    if (definition && definition->GetSign())
        CreatedSign = definition->GetSign()->DrawSign();
    // May be null when the code has no definition in this language, although TopDepthOnly is then
    // already set from the code. The definition belongs to the dictionary and ends when that is
    // unloaded.
    return definition;
}

QString TKClass_DictionaryRegistration::GetDefaultNormText(const QString& ACode, const QString& DictionaryDesc)
{
    const TKClass_Dictionary* dictionary = FindLoadedDictionary(DictionaryDesc);
    if (ACode.isEmpty() || !dictionary)
        return QString();
    // Reached only for a loaded dictionary; this method does not load one, and an empty code or an
    // unloaded dictionary gives an empty text.
    return dictionary->SEARCH_CODEGetDefaultNormText(ACode);
}

bool TKClass_DictionaryRegistration::CODEIsMeasurementPointCode(const QString& ACode, const QString& DictionaryDesc)
{
    TKClass_Dictionary* dictionary = FindLoadedDictionary(DictionaryDesc);
    return dictionary && dictionary->SEARCH_CODEIsMeasurementPointCode(ACode);
}

bool TKClass_DictionaryRegistration::CODEIsWellDesignPoint(const QString& ACode, const QString& DictionaryDesc)
{
    TKClass_Dictionary* dictionary = FindLoadedDictionary(DictionaryDesc);
    return dictionary && dictionary->SEARCH_CODEIsWellDesignPoint(ACode);
}

void TKClass_DictionaryRegistration::TRANSLATE_Content(const QString& DicDesc, const QString& Content,
                                                       QString& Result, TTranslateOptions Options,
                                                       TTranslateTextKind TXWhat)
{
    TKClass_Dictionary* dictionary = FindLoadedDictionary(DicDesc);
    if (!dictionary) {
        // Without the dictionary the content is passed through untranslated, so the caller still
        // has something to show.
        Result = Content;
        return;
    }
    Result = dictionary->TRANSLATE_Content(Content, 0, 0, false, Options, TXWhat);
}

void TKClass_DictionaryRegistration::GetDefaultLongs(const QString& Dictionary, TStringList& List,
                                                     bool AddEmptyEntry)
{
    TDictionaryBuildListOptions options;
    if (AddEmptyEntry)
        options |= dicblo_AddEmptyEntry;
    // Without the dictionary the empty entry is added here, so a caller that asked for it gets it
    // in both cases.
    if (const TKClass_Dictionary* dictionary = FindLoadedDictionary(Dictionary))
        dictionary->GetDefaultLongs(List, options, QString());
    else if (AddEmptyEntry)
        List.Add(QString());
}

void TKClass_DictionaryRegistration::SEP3_PrepareDicsForConv()
{
    static const struct {
        const char16_t* Code;
        quint16 GraphicType;
    } groundwater[] = {{u"gwa", 11}, {u"gwg", 12}, {u"sik", 13}, {u"gw", 1}, {u"gwf", 2}, {u"gws", 3}, {u"gwr", 4}};
    // Works on the loaded objects, so it has to follow the loading and be repeated after a reload.
    // Dictionaries that are not loaded and codes that are missing are skipped.
    for (const QString& descriptor : {u"SGZUSA"_s, u"PMVZUSA"_s, u"LBZUSA"_s}) {
        const TKClass_Dictionary* dictionary = FindLoadedDictionary(descriptor);
        if (!dictionary)
            continue;
        for (const auto& entry : groundwater) {
            TKClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(QString::fromUtf16(entry.Code), false);
            if (!code)
                continue;
            code->SetSymbolLogGroup(2);
            TKClass_DictionaryCodeDefs* definitions = code->GetCodeDefs();
            // Creates the default definition where it is missing, since the graphic type is set on
            // that definition. "gwa" gets type 11 and "gw" type 1; a definition without a graphic
            // keeps only the log group set on its code.
            definitions->CheckDefaultItem();
            if (TKClass_DictionaryCodeDef* definition = definitions->DefaultCodeDef(); definition && definition->GetGraphic())
                definition->GetGraphic()->SetGraphicType(entry.GraphicType);
        }
    }
    if (TKClass_Dictionary* soilTypes = FindLoadedDictionary(u"S3SART"_s))
        soilTypes->Codes()->CODE_DeleteCode(u"c"_s);
}

bool TKClass_DictionaryRegistration::FESK_GetDGK5(const QString& descriptor, double x, double y, QString& code)
{
    const TKClass_Dictionary* dictionary = FindLoadedDictionary(descriptor);
    if (!dictionary)
        return false;
    // An empty code means that nothing was found for the coordinates. When the dictionary is not
    // loaded, the caller's text is left untouched.
    code = dictionary->FESK_GetDGK5(x, y);
    return !code.isEmpty();
}

// ---------------------------------------------------------------------------------------------
// Validation

bool TKClass_DictionaryRegistration::FailedLoadNotice(const QString& descriptor)
{
    const QString k = key(descriptor);
    if (!FFailedLoads.contains(k))
        return false;
    // Later calls for the same descriptor, in any case of letters, still return true but show no
    // message. The note of having reported stays after a successful load, so a second failure is
    // not announced.
    if (!FReportedFailedLoads.contains(k)) {
        FReportedFailedLoads.insert(k);
        KolvexInteraction().Inform(GetResMessageFmt(kMsgDictionaryNotLoaded, {descriptor}), QString(), mtWarning);
    }
    return true;
}

bool TKClass_DictionaryRegistration::ValidateDictionary(TVAL_InpFldType InpFldType, const QString& FieldData,
                                                        TTK_ValidInfo& ValidInfo)
{
    // The caller may pass the same structure for several fields, so the results of the previous
    // check are cleared first.
    ValidInfo.ErrorMessage.clear();
    ValidInfo.ErrorEmptyClass = false;
    ValidInfo.LayerValidType = rt_standard;
    // An empty field is valid whatever the dictionary, and even without one.
    if (FieldData.isEmpty())
        return true;
    const QString descriptor = ValidInfo.FieldDictionary;
    TKClass_Dictionary* dictionary = FindLoadedDictionary(descriptor);
    const auto emptyClassMessage = [&] { return GetResMessageFmt(kMsgEmptyClass, {descriptor}); };

    // These kinds hold the long text and not the code, so the check is a search for the code
    // behind it. A dictionary that is not loaded makes the content invalid here, unlike in the
    // kinds below.
    if (InpFldType == TVQK_Single || InpFldType == TVQK_SingleNorm) {
        QString code;
        bool found = false;
        if (dictionary) {
            bool emptyClass = false;
            found = dictionary->SEARCH_CodeStringByDefaultLong(FieldData, ValidInfo.DictionaryClass, code, emptyClass);
            ValidInfo.ErrorEmptyClass = emptyClass;
        }
        // An empty class has its own message; otherwise the user is told that the text is not in
        // the list.
        if (!found)
            ValidInfo.ErrorMessage = ValidInfo.ErrorEmptyClass ? emptyClassMessage() : KolvexNotInListHint();
        return found;
    }

    // A dictionary whose load failed in this run: the content is accepted, the failure told once.
    const TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    // After a failed load a database dictionary is still among the loaded ones, so only the flag
    // on the entry shows that its codes are missing.
    const bool failedDatabaseLoad = dictionary && item && item->IsDatabaseDictionary() && !item->Dic_DatabaseSuccLoad;
    if ((!dictionary || failedDatabaseLoad) && FailedLoadNotice(descriptor))
        return true;
    // Not loaded and no failure noted: there is nothing to check against, so the content is
    // accepted without a message.
    if (!dictionary)
        return true;

    if (InpFldType == TVQC_Multi) {
        // The layer data is set before the check and stays set when the check fails. A dictionary
        // with both options is reported as rt_ka4, one with IsSEP3 alone as rt_sep3.
        if (dictionary->Description()->IsSEP3()) {
            ValidInfo.LayerFieldData = FieldData;
            ValidInfo.LayerValidType = dictionary->Description()->IsKA4() ? rt_ka4 : rt_sep3;
        }
        const bool valid = checkCodeString(*dictionary, FieldData, ValidInfo);
        if (!valid)
            ValidInfo.ErrorMessage =
                ValidInfo.ErrorEmptyClass ? emptyClassMessage() : ValidInfo.ValidMessageByErrorNumber();
        return valid;
    }

    // The remaining kinds hold a single code. The search also returns a quantifier, which is not
    // used here.
    QChar quantifier = u' ';
    bool emptyClass = false;
    const bool valid = dictionary->SEARCH_CODEExistExt(FieldData, ValidInfo.DictionaryClass, quantifier, emptyClass);
    ValidInfo.ErrorEmptyClass = emptyClass;
    if (!valid)
        ValidInfo.ErrorMessage =
            emptyClass ? emptyClassMessage() : GetResMessageFmt(kMsgNotInDictionary, {descriptor});
    return valid;
}

bool TKClass_DictionaryRegistration::ValidateMultiCode(const QString& FieldData, const QString& Dictionary,
                                                       QString& ErrorMsg)
{
    // Builds the structure that ValidateDictionary expects, with a length limit of 254. As there,
    // a dictionary that is not loaded makes the content valid.
    TTK_ValidInfo info;
    info.FieldDictionary = Dictionary;
    info.MaxFieldLen = 254;
    const bool valid = ValidateDictionary(TVQC_Multi, FieldData, info);
    // The text is derived from the error number in the structure and is assigned for valid content
    // too, so the caller should go by the return value.
    ErrorMsg = info.ValidMessageByErrorNumber();
    return valid;
}

// ---------------------------------------------------------------------------------------------
// Object paths

TK_Kolvex* TKClass_DictionaryRegistration::ObjectPathFindItem(quint16 kolvexClassGUID,
                                                              TKClass_KolvexObjectPathItem* pathItem)
{
    if (kolvexClassGUID != DictionaryClassID || !pathItem)
        return TK_Kolvex::ObjectPathFindItem(kolvexClassGUID, pathItem);
    const QString descriptor = pathItem->KolvexObjectIdentifier();
    // Only registered descriptors go on to LoadDictionary, so an unknown name in a path does not
    // lead to a search for a file.
    if (!HasRegistrationItem(descriptor)) {
        pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    }
    // No database is at hand here: a database dictionary is found only if it is already loaded and
    // is otherwise reported as an invalid identifier. An exception from reading a file goes to the
    // caller, with the state of the path item not set here.
    TKClass_Dictionary* dictionary = LoadDictionary(descriptor, nullptr);
    if (!dictionary) {
        pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    }
    pathItem->SetState(cpts_Successful, QString());
    return dictionary;
}

// ---------------------------------------------------------------------------------------------
// IKolvexConfigDictionaries

TK_Kolvex* TKClass_DictionaryRegistration::DictionaryRegistrationObject() const
{
    // The interface method is const but hands out a changeable object, which is this registration
    // itself; the caller does not own it.
    return const_cast<TKClass_DictionaryRegistration*>(this);
}

TK_Kolvex* TKClass_DictionaryRegistration::FindGroundDescriptionConfiguration(const QString& name) const
{
    const IKolvexGroundDescriptionConfigs* configs = KolvexGroundDescriptionConfigs();
    return configs ? configs->FindConfiguration(name) : nullptr;
}

bool TKClass_DictionaryRegistration::IsGroundDescriptionDictionary(const QString& descriptor) const
{
    const TKClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    // True for generated entries only; an unknown descriptor gives false.
    return item && item->Dic_UGLDict;
}

void TKClass_DictionaryRegistration::GroundDescriptionDictionaries(const QString& name,
                                                                   QStringList& dictionaries) const
{
    if (const IKolvexGroundDescriptionConfigs* configs = KolvexGroundDescriptionConfigs())
        configs->ConfigurationDictionaries(name, dictionaries);
}

void TKClass_DictionaryRegistration::RemoveGroundDescriptionConfiguration(const QString& name)
{
    if (IKolvexGroundDescriptionConfigs* configs = KolvexGroundDescriptionConfigs())
        configs->RemoveConfiguration(name);
}

void TKClass_DictionaryRegistration::SaveToFolder(const QString& folder)
{
    // Neither holding nor refresh only: the file is written without the generated entries, which
    // are then generated anew.
    SaveDictionaryRegistration(false, false, folder);
}

bool TKClass_DictionaryRegistration::GroundDescriptionLayerQueryNames(const QString& name, QStringList& names,
                                                                      QString& missingFileMessage) const
{
    const IKolvexGroundDescriptionConfigs* configs = KolvexGroundDescriptionConfigs();
    return configs && configs->LayerQueryNames(name, names, missingFileMessage);
}

void TKClass_DictionaryRegistration::GroundDescriptionSpecialFieldNames(const QString& name, QStringList& names) const
{
    if (const IKolvexGroundDescriptionConfigs* configs = KolvexGroundDescriptionConfigs())
        configs->SpecialTranslationStyleFieldNames(name, names);
}

bool TKClass_DictionaryRegistration::UpdateGroundDescriptionConfigs(const QString& sourceFolder,
                                                                    const QString& destinationFolder, bool reload,
                                                                    const QString& objectType)
{
    IKolvexGroundDescriptionConfigs* configs = KolvexGroundDescriptionConfigs();
    // False means only that no configuration service is installed; the outcome of the update
    // itself is not reported.
    if (!configs)
        return false;
    configs->UpdateConfigurations(sourceFolder, destinationFolder, reload, objectType);
    // The configurations have been read again, so the entries derived from them are brought into
    // this registration.
    if (reload)
        configs->AddGeneratedDictionaryEntries(*this);
    return true;
}

TK_Kolvex* TKClass_DictionaryRegistration::CreateDictionaryRegistration() const
{
    // The owner is released, so the caller receives the object and has to free it.
    return TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>().release();
}

void TKClass_DictionaryRegistration::CopyDictionariesByList(const QStringList& dictionaries,
                                                            TK_Kolvex* sourceRegistration,
                                                            const QString& sourceFolder,
                                                            TK_Kolvex* destinationRegistration,
                                                            const QString& destinationFolder)
{
    // A null or foreign destination means this registration. A null or foreign source ends the
    // copying in the other overload without an error.
    auto* destination = ObjectAs<TKClass_DictionaryRegistration>(destinationRegistration);
    if (!destination)
        destination = this;
    // The two overloads take the folders in opposite order, here destination before source. Both
    // are strings, so a swap would compile and copy the wrong way.
    destination->CopyDictionariesByList(dictionaries, ObjectAs<TKClass_DictionaryRegistration>(sourceRegistration),
                                        destinationFolder, sourceFolder);
}

void TKClass_DictionaryRegistration::SaveRegistrationToFolder(TK_Kolvex* registration, const QString& folder)
{
    auto* target = ObjectAs<TKClass_DictionaryRegistration>(registration);
    if (!target)
        target = this;
    // Only the run's registration holds generated entries of the loaded configurations.
    target->SaveDictionaryRegistration(target != this, false, folder);
}

// ---------------------------------------------------------------------------------------------
// The registration of the run

void CreateSystemDictionaryRegistration()
{
    // Frees a registration of an earlier call, so there is at most one and a repeated call starts
    // empty.
    FreeSystemDictionaryRegistration();
    gSystemRegistration = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>().release();
    InstallKolvexDictionaryRegistration(gSystemRegistration);
    InstallKolvexConfigDictionaries(gSystemRegistration);
}

void FreeSystemDictionaryRegistration()
{
    if (!gSystemRegistration)
        return;
    // Each interface is withdrawn only while it still points to this object; one installed by
    // someone else in the meantime stays. Both go before the object is destroyed, so neither is
    // left pointing to freed memory.
    if (KolvexDictionaryRegistration() == gSystemRegistration)
        InstallKolvexDictionaryRegistration(nullptr);
    if (KolvexConfigDictionaries() == gSystemRegistration)
        InstallKolvexConfigDictionaries(nullptr);
    // The global pointer is null before the destructor runs at the end of the scope, so code
    // called during destruction no longer finds the registration.
    TKOwned<TKClass_DictionaryRegistration> registration(std::exchange(gSystemRegistration, nullptr));
}

TKClass_DictionaryRegistration* SystemDictionaryRegistration()
{
    return gSystemRegistration;
}

void LoadSystemDictionaryRegistration(const QString& Folder)
{
    if (!gSystemRegistration)
        CreateSystemDictionaryRegistration();
    const QString file = EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(Folder) + TKClass_DictionaryRegistration::FileName());
    // Without a folder or file the registration stays as it is, empty after a first start, and no
    // error is raised.
    if (!Folder.isEmpty() && QFileInfo(file).isFile())
        gSystemRegistration->LoadDictionaryRegistration(Folder);
    // Has to follow the loading: only then does the test for existing entries see those of the
    // file.
    if (SpecialFunctionFNetworkFESK())
        gSystemRegistration->FESK_AddRuntimeDictionaries();
}

void LoadDictionarySystemFiles()
{
    // The folder comes from the program configuration, which must therefore be available before
    // this call.
    LoadSystemDictionaryRegistration(DictionarySystemFolder());
    PrepareRussianGrammatik();
}

// ---------------------------------------------------------------------------------------------
// Russian adjective endings

const TRussianGrammatik& RussianGrammatik()
{
    return russianGrammatik();
}

void PrepareRussianGrammatik()
{
    TRussianGrammatik& table = russianGrammatik();
    const quint16 endings[5] = {9235, 9235, 9236, 9237, 9238};
    // The table's size sets the number of rounds, so the list of numbers must have at least as
    // many elements. The first two endings share message 9235, and Endings[2] gets 9236.
    for (size_t i = 0; i < table.Endings.size(); ++i)
        table.Endings[i] = GetResMessage(endings[i]);
    table.ReplaceEnding = GetResMessage(9234);
}

void ResetRussianGrammatik()
{
    // Assigns a fresh table and keeps the object, so references to it stay valid and show the
    // initial state until PrepareRussianGrammatik runs again.
    russianGrammatik() = TRussianGrammatik{};
}
