/*
 * Keeps the program's loaded layer queries, finds their files and answers questions that need a
 * query run. Search folders lead to a list of file names, a selection text leads back to one of
 * these names, and loading goes through a cache with one query per file. Syntax queries share that
 * cache and are told apart by a flag. Pointers handed out lead into the cache, so observers are
 * told before a query goes. One registry serves the whole program; a small service object passes
 * calls from other modules to it and copes with its absence.
 */
#include "queries/layer/TSVQ_LayerQueries.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/TK_LogLayerQueryGeothermic.h"
#include "queries/layer/TK_RangeLegendItem.h"
#include "queries/layer/TK_RangeLegendItems.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_WorkRecords.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <memory>
#include <utility>

namespace TSVQ_LayerQueries_impl {
namespace {

const QString kRegistryKey = QStringLiteral("ChildWindows\\KLQEDIT");
const QString kRegistrySection = QStringLiteral("SearchPath");
const QString kRegistryPrefix = QStringLiteral("P");
constexpr quint8 kMaxSearchFolders = 100;
constexpr quint16 kMsgSearchFailed = 4401;
// The kind number of geothermal operations in the location variables.
constexpr qint32 kLocVarGeothermic = 5;

std::unique_ptr<TSVQ_LayerQueries>& programRegistry()
{
    // Empty until CreateKolvexLayerQueries fills it and again after FreeKolvexLayerQueries, so
    // users of KolvexLayerQueries have to expect null.
    static std::unique_ptr<TSVQ_LayerQueries> registry;
    return registry;
}

QString withoutTrailingDelimiter(QString Folder)
{
    // Stops at one character so that the root "/" is not reduced to an empty text; "D:\Q\" becomes
    // "D:\Q".
    while (Folder.size() > 1 && (Folder.endsWith(u'/') || Folder.endsWith(u'\\')))
        Folder.chop(1);
    return Folder;
}

bool sameFolder(const QString& A, const QString& B)
{
    // Compares the text only, ignoring case, outer blanks and trailing delimiters: "D:\Q\" equals
    // " d:\q". Mixed slashes or relative paths to the same folder count as different.
    return withoutTrailingDelimiter(A.trimmed()).compare(withoutTrailingDelimiter(B.trimmed()), Qt::CaseInsensitive) == 0;
}

QStringList splitFolders(const QString& Folders)
{
    QStringList parts;
    for (const QString& part : Folders.split(u';')) {
        const QString trimmed = part.trimmed();
        // Empty parts arise when there is no system folder: ";D:\Q" gives the single entry "D:\Q".
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

QString syslibFolder()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? EFO_IncludeTrailingDelimiter(config->GetConfigSystem()->GetSyslibFolder()) : QString();
}

// The registry behind the interfaces the projects and the project database ask.
class TRegistryServices final : public IKolvexLayerQueryMacros, public IKolvexGeothermicLegends {
public:
    bool LOCVAR_Macro(const QString& FileName, qint32 Operation, QString& Value, const TKClass_Record* Record,
                      const TKClass_Table* Table, TKClass_KolvexObject& Object, qint32 OperationID) override
    {
        // The registry is looked up on each call instead of being stored, so this object may stay
        // installed while the registry is created or freed.
        TSVQ_LayerQueries* registry = KolvexLayerQueries();
        if (!registry)
            return false;
        try {
            // Value is assigned only after the call has succeeded, so a failure leaves the
            // caller's text as it was. An empty result still counts as success and returns true.
            Value = registry->LOCVAR_Macro(FileName, Operation, OperationID, Object, Table, Record);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    IKolvexGeothermicLegend* GeothermicLegendToDictionary(const QString& LegendFile, const QString& DictionaryName,
                                                          qint32 LegendID) override
    {
        TSVQ_LayerQueries* registry = KolvexLayerQueries();
        TKClass_SVQ_Geothermic* operation =
            registry ? registry->GeothermicLegendToDictionary(LegendFile, DictionaryName, LegendID) : nullptr;
        // The legend is reached through an operation of a cached query, so the pointer must not be
        // used after that query has been unloaded.
        return operation ? operation->Legend() : nullptr;
    }
};

TRegistryServices& registryServices()
{
    // A single object with a fixed address; RemoveLayerQueryRegistryServices compares against this
    // address to recognise its own installation.
    static TRegistryServices services;
    return services;
}

} // namespace
} // namespace TSVQ_LayerQueries_impl

TSVQ_LayerQueries::TSVQ_LayerQueries()
{
    using namespace TSVQ_LayerQueries_impl;
    TStringList list;
    ReadSystemRegistryList(kRegistryKey, kRegistrySection, kRegistryPrefix, kMaxSearchFolders, list);
    // The system folder comes from the configuration and is put first; the stored list holds just
    // the user's folders, because SetSearchPath takes the system folder out before writing.
    SearchFolders = GetSystemFolder();
    QStringList userFolders;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (!list.Strings(i).trimmed().isEmpty())
            userFolders.append(list.Strings(i));
    }
    if (!userFolders.isEmpty())
        SearchFolders += u';' + userFolders.join(u';');
}

TSVQ_LayerQueries::~TSVQ_LayerQueries()
{
    // Runs before the members are destroyed, so each observer still receives a pointer to a living
    // query.
    for (const TCachedQuery& cached : FQueries)
        NotifyUnload(cached.Query.get());
}

qint32 TSVQ_LayerQueries::AddUnloadObserver(TUnloadObserver Observer)
{
    // Keys count upwards and are not given out again by this registry, so removing with an old key
    // can't hit a newer observer.
    const qint32 key = FNextObserverKey++;
    FUnloadObservers.emplace_back(key, std::move(Observer));
    return key;
}

void TSVQ_LayerQueries::RemoveUnloadObserver(qint32 Key)
{
    std::erase_if(FUnloadObservers, [Key](const auto& entry) { return entry.first == Key; });
}

void TSVQ_LayerQueries::NotifyUnload(TKClass_SVQ_LayerQuery* Query)
{
    // An observer may remove itself while it is told.
    const auto observers = FUnloadObservers;
    // The loop runs over the copy, so an observer removed by another one during this round is
    // still called once.
    for (const auto& entry : observers)
        entry.second(Query);
}

QString TSVQ_LayerQueries::GetSystemFolder()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString folder = config ? config->GetConfigSystem()->GetQueryDefFolder() : QString();
    // An empty folder stays empty, without a delimiter, because SetSearchPath uses isEmpty to see
    // whether there is a system folder.
    return folder.isEmpty() ? folder : EFO_IncludeTrailingDelimiter(folder);
}

const QStringList& TSVQ_LayerQueries::GetFileNames()
{
    if (!DoNewSearch)
        return FFileNames;
    FFileNames.clear();
    try {
        TStringList found;
        EFO_FindFiles(SearchFolders, QStringLiteral("*.KLQ"), found);
        for (qsizetype i = 0; i < found.Count(); ++i)
            FFileNames.append(found.Strings(i));
    } catch (const std::exception& e) {
        // Names found before the failure are dropped, so that no selection index can refer to a
        // partial list.
        FFileNames.clear();
        ReraiseWithMessage(e, 2, TSVQ_LayerQueries_impl::kMsgSearchFailed, {SearchFolders});
    }
    return FFileNames;
}

QString TSVQ_LayerQueries::CacheKey(const QString& FileName)
{
    const QFileInfo info(FileName);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath resolves links and relative parts, so different spellings of one path
    // share a cache entry. It is empty for a file that doesn't exist; the cleaned absolute path
    // then serves as the key.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

TKClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetLayerQuery(const QString& FileName) const
{
    if (FileName.isEmpty())
        return nullptr;
    const QString key = CacheKey(FileName);
    for (const TCachedQuery& cached : FQueries) {
        if (cached.Key == key)
            return cached.Query.get();
    }
    return nullptr;
}

TKClass_SVQ_LayerQuery* TSVQ_LayerQueries::LoadLayerQuery(const QString& FileName)
{
    if (TKClass_SVQ_LayerQuery* cached = GetLayerQuery(FileName))
        return cached;
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    // An exception here leaves the cache unchanged, because the query is added only after it has
    // been read completely. A later call therefore tries the file again.
    query->LoadKolvexClassFromFile(FileName, true);
    query->SourceFile = FileName;
    FQueries.push_back({CacheKey(FileName), std::move(query)});
    // The cache entry owns the query; the returned pointer is for use only until UnLoadLayerQuery
    // or the end of the registry.
    return FQueries.back().Query.get();
}

TKClass_SVQ_LayerQuery* TSVQ_LayerQueries::LoadLayerQueryIgnExc(const QString& FileName) noexcept
{
    try {
        return LoadLayerQuery(FileName);
    } catch (...) {
        // Every kind of exception ends here, since one leaving a noexcept method would terminate
        // the program. The caller can't tell a missing file from a damaged one.
        return nullptr;
    }
}

void TSVQ_LayerQueries::UnLoadLayerQuery(TKClass_SVQ_LayerQuery* Query)
{
    if (!Query)
        return;
    // The pointer is only compared, not followed, so one that is no longer in the cache, or null,
    // is ignored.
    const auto found = std::find_if(FQueries.begin(), FQueries.end(),
                                    [Query](const TCachedQuery& cached) { return cached.Query.get() == Query; });
    if (found == FQueries.end())
        return;
    // Observers are told while the query still exists, so they can let go of what they hold from
    // it. They must not load or unload queries here, because the iterator is used again
    // afterwards.
    NotifyUnload(Query);
    FQueries.erase(found);
}

QString TSVQ_LayerQueries::SyntaxFileName(const QString& ObjectTypeDesc)
{
    const QString folder = TSVQ_LayerQueries_impl::syslibFolder();
    // Without this test an empty descriptor would search for a file named just ".KLS".
    if (folder.isEmpty() || ObjectTypeDesc.isEmpty())
        return QString();
    return EFO_FindPathNoCase(folder + ObjectTypeDesc + QStringLiteral(".KLS"));
}

void TSVQ_LayerQueries::LoadSyntaxClasses(const TKClass_ObjectTypeDefinitions& Definitions)
{
    for (qsizetype i = 0; i < Definitions.ObjectTypeCount(); ++i) {
        const TKClass_ObjectType* type = Definitions.ObjectType(i);
        if (!type || !type->IsObjectType())
            continue;
        const QString file = SyntaxFileName(type->Descriptor());
        // A syntax file is optional: a type without one is passed over, and a file that fails to
        // load doesn't stop the remaining types.
        if (file.isEmpty() || !QFileInfo(file).isFile())
            continue;
        // If the file is in the cache already, that same query gets the flag; it is not loaded a
        // second time.
        if (TKClass_SVQ_LayerQuery* query = LoadLayerQueryIgnExc(file))
            query->IsSyntax = true;
    }
}

TKClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetSyntaxClass(const QString& ObjectTypeDesc) const
{
    for (const TCachedQuery& cached : FQueries) {
        // The object type is the one the query itself holds, not the one its file was found by. If
        // several flagged queries match, the one loaded first is taken.
        if (cached.Query->IsSyntax && cached.Query->ObjectTypeDesc().compare(ObjectTypeDesc, Qt::CaseInsensitive) == 0)
            return cached.Query.get();
    }
    return nullptr;
}

qint32 TSVQ_LayerQueries::GetSyntaxOperationID(const QString& ObjectTypeDesc, const QString& LayerTabDesc) const
{
    const TKClass_SVQ_LayerQuery* query = GetSyntaxClass(ObjectTypeDesc);
    if (!query || LayerTabDesc.isEmpty())
        return -1;
    const TKClass_SVQ_Classifications* classifications = query->Execute()->Classifications();
    for (qsizetype i = 0; i < classifications->Count(); ++i) {
        const TKClass_SVQ_Operation* operation = classifications->Operation(i);
        // The operation name has to match exactly, including case, while the object type above is
        // compared without case. -1 stands for no match, which CheckSchichtSyntaxKLS tests as
        // below 0.
        if (operation && operation->OperationName() == LayerTabDesc)
            return operation->OperationID();
    }
    return -1;
}

QString TSVQ_LayerQueries::CheckSchichtSyntaxKLS(TKClass_KolvexObject& KolvexObject, const QString& ADesc,
                                                 const TKClass_Table& TheTab, const TKClass_Record& TheRecord)
{
    TKClass_SVQ_LayerQuery* query = GetSyntaxClass(KolvexObject.GetObjectDescriptor());
    const qint32 classID = GetSyntaxOperationID(KolvexObject.GetObjectDescriptor(), ADesc);
    const TKClass_TableStructure* structure = TheTab.GetTableStructure();
    // A query that is already running is refused, as preparing it again here would interfere with
    // the run in progress.
    if (!query || classID < 0 || !structure || query->Running())
        return QString();
    query->SVQ_PrepareClassification(KolvexObject, classID, TheTab.GetDescriptor());
    TSVO_QSchichten records;
    // The cast is needed because the work record keeps a non-const pointer to the layer record.
    // The list is local, so its work records end with this call.
    query->SVQ_AddSchichtToQSchichten(KolvexObject, TheTab, const_cast<TKClass_Record*>(&TheRecord), 0.0, 0.0, false,
                                      records);
    query->SVQ_CalcClassificationForSchichten(KolvexObject, classID, *structure, records);
    if (records.Count() == 0 || !records.Item(0)->MSchicht)
        return QString();
    for (const TSVQ_CalculatedSingleLayer& entry : records.Item(0)->MSchicht->CalcLay.CalculatedLayers) {
        if (!entry.LayerTrue)
            continue;
        // A fulfilled entry whose id the query doesn't know is skipped and the next one is tried,
        // unlike in FirstTrueLayer. If ids 3 and 5 are fulfilled and only 5 has a definition, the
        // name of 5 is returned.
        if (const TKClass_SVQ_Layer* layer = query->FindLayer(entry.LayerID))
            return layer->LayerName();
    }
    return QString();
}

QString TSVQ_LayerQueries::CheckSchichtSyntaxKLS(const QString& ObjectTypeDesc, const QString& ADesc,
                                                 const TKClass_Table& TheTab, const TKClass_Record& TheRecord)
{
    // Climbs from the table to the nearest enclosing object. That object alone decides: if its
    // type differs from the requested one, the result is empty and no outer object is tried.
    for (TK_Kolvex* parent = TheTab.ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (auto* object = ObjectAs<TKClass_KolvexObject>(parent)) {
            if (object->GetObjectDescriptor().compare(ObjectTypeDesc, Qt::CaseInsensitive) != 0)
                return QString();
            return CheckSchichtSyntaxKLS(*object, ADesc, TheTab, TheRecord);
        }
    }
    return QString();
}

void TSVQ_LayerQueries::GetLayerQueriesList(TStringList& List)
{
    const QStringList& files = GetFileNames();
    List.BeginUpdate();
    // The number in brackets is the index that SelectedIndex reads back; it keeps files of the
    // same name in different folders apart. "Sand.v2.KLQ" at index 3 is listed as "Sand.v2 [3]".
    // Entries are appended to what List already holds.
    for (qsizetype i = 0; i < files.size(); ++i)
        List.Add(QFileInfo(files.at(i)).completeBaseName() + QStringLiteral(" [") + QString::number(i) + u']');
    List.EndUpdate();
}

qsizetype TSVQ_LayerQueries::SelectedIndex(const QString& Auswahl) const
{
    const int index = BracketedInt(Auswahl, u'[', u']');
    // Checks against the names of the last search without searching again. With five names, "[4]"
    // is the last valid index and "[5]" gives -1. A selection text is therefore only good for the
    // file list it was made from.
    return index < 0 || index >= FFileNames.size() ? -1 : index;
}

QString TSVQ_LayerQueries::GetIndexFileName(const QString& Auswahl) const
{
    const qsizetype index = SelectedIndex(Auswahl);
    return index < 0 ? QString() : FFileNames.at(index);
}

void TSVQ_LayerQueries::GetOperations(const QString& Auswahl, TSVQ_LayerQueryOperation KLQOp, TStringList& List,
                                      TSVQ_CalculationBasis CalculationBasis)
{
    // Cleared before the file is looked up, so an invalid selection leaves an empty list and not
    // the operations of the previous one. A file that can't be loaded raises an exception from
    // LoadLayerQuery.
    List.Clear();
    const QString file = GetIndexFileName(Auswahl);
    if (file.isEmpty())
        return;
    LoadLayerQuery(file)->GetOperations(KLQOp, List, CalculationBasis);
}

void TSVQ_LayerQueries::SetSearchPath(const QStringList& NewPaths)
{
    using namespace TSVQ_LayerQueries_impl;
    QStringList entries;
    for (const QString& path : NewPaths) {
        if (!path.trimmed().isEmpty())
            entries.append(path.trimmed());
    }
    // Joined before the system folder is removed below, so the current search keeps that folder if
    // the caller passed it.
    SearchFolders = entries.join(u';');
    const QString system = GetSystemFolder();
    if (!system.isEmpty()) {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&system](const QString& entry) { return sameFolder(entry, system); });
        // The system folder is not written to the user's list, because the constructor adds it
        // from the configuration. Otherwise it would appear twice at the next start, and an old
        // one would remain after the configuration changed.
        if (found != entries.end())
            entries.erase(found);
    }
    TStringList list;
    for (const QString& entry : std::as_const(entries))
        list.Add(entry);
    WriteSystemRegistryList(kRegistryKey, kRegistrySection, kRegistryPrefix, list);
    // Makes the next GetFileNames search the new folders instead of returning the names found in
    // the old ones.
    DoNewSearch = true;
}

void TSVQ_LayerQueries::AddSearchPath(const QString& NewPath)
{
    using namespace TSVQ_LayerQueries_impl;
    if (NewPath.trimmed().isEmpty())
        return;
    QStringList folders = splitFolders(SearchFolders);
    const bool known = std::any_of(folders.cbegin(), folders.cend(),
                                   [&NewPath](const QString& folder) { return sameFolder(folder, NewPath); });
    // A folder that is known apart from case or a trailing delimiter changes nothing, so neither
    // the stored list is written nor a new search requested.
    if (known)
        return;
    folders.append(NewPath.trimmed());
    SetSearchPath(folders);
}

QString TSVQ_LayerQueries::LOCVAR_Macro(const QString& KLQName, qint32 KLQOp, qint32 OperationID,
                                        TKClass_KolvexObject& SVObj, const TKClass_Table* LayerTable,
                                        const TKClass_Record* LayerRecord)
{
    // Other operation kinds give an empty text and no error, as does a missing table. LayerRecord
    // is not tested here and is passed on as it is.
    if (KLQOp != TSVQ_LayerQueries_impl::kLocVarGeothermic || !LayerTable)
        return QString();
    TKClass_SVQ_LayerQuery* query = LoadLayerQuery(KLQName);
    const TKOwned<TKClass_InputPropertiesValues> values = TK_Kolvex::CreateRoot<TKClass_InputPropertiesValues>();
    const TKOwned<TKClass_LogLayerQueryGeothermic> options = TK_Kolvex::CreateRoot<TKClass_LogLayerQueryGeothermic>();
    TSVO_QSchichten records;
    const TSVQ_ClassError result =
        query->SVQ_INT_CalcGeothermicSchichten(SVObj, OperationID, values.get(), options.get(), *LayerTable,
                                               const_cast<TKClass_Record*>(LayerRecord), false, 0.0, 0.0, true, records);
    // A calculation that reports an error gives the same empty text as one without values, while
    // exceptions from loading pass through to the caller.
    if (result != klqce_OK)
        return QString();
    double sum = 0.0;
    qint32 count = 0;
    auto add = [&sum, &count](const TSVO_QSSchicht* record) {
        // Records without a value are left out of both sum and count, so they don't pull the mean
        // towards zero.
        if (record && !record->GeothermicValueError) {
            sum += record->GeothermicValue;
            ++count;
        }
    };
    for (qsizetype i = 0; i < records.Count(); ++i) {
        const TSVO_QMSchicht* main = records.Item(i);
        // Main layers and their sub-layers count alike, each with weight one whatever its
        // thickness.
        add(main->MSchicht.get());
        for (const std::unique_ptr<TSVO_QSSchicht>& sub : main->SubSchichten)
            add(sub.get());
    }
    // Values 2.0 and 3.0 and a third record with an error give 5.0 / 2 = 2.5. A sum of zero or
    // less gives an empty text; count > 0 keeps the division defined.
    if (sum > 0.0 && count > 0)
        return FloatToStrShort(sum / count);
    return QString();
}

TKClass_SVQ_Geothermic* TSVQ_LayerQueries::GeothermicLegendToDictionary(const QString& FileName,
                                                                        const QString& InMemDicDescriptor,
                                                                        qint32 OperationID)
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!registration || InMemDicDescriptor.trimmed().isEmpty())
        return nullptr;
    // A dictionary of files or of the database is never replaced by an in-memory one.
    if (registration->HasRegistrationItem(InMemDicDescriptor))
        return nullptr;
    if (const TKClass_Dictionary* loaded = registration->FindLoadedDictionary(InMemDicDescriptor);
        loaded && !loaded->Description()->IsInMem())
        return nullptr;
    TKClass_SVQ_LayerQuery* query = LoadLayerQueryIgnExc(FileName);
    TKClass_SVQ_Geothermic* operation = query ? query->FindGeothermic(OperationID) : nullptr;
    const TKClass_RangeLegendItems* legend = operation ? operation->Legend() : nullptr;
    // File, operation and legend are settled before the dictionary is created, so a failed lookup
    // leaves no empty dictionary behind.
    if (!legend)
        return nullptr;
    TKClass_Dictionary* dictionary = registration->CreateInMemDic(InMemDicDescriptor, InMemDicDescriptor, nullptr, 0);
    if (!dictionary)
        return nullptr;
    try {
        TKClass_DictionaryCodes* codes = dictionary->Codes();
        for (qsizetype i = 0; i < legend->Count(); ++i) {
            const TKClass_RangeLegendItem* item = legend->LegendItem(i);
            if (!item)
                continue;
            auto* code = ObjectAs<TKClass_DictionaryCode>(codes->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            // The code is the item's SortID as text, which also serves as the long text: SortID 7
            // gives code "7". Whoever looks up a legend entry has to use that number.
            const QString text = QString::number(item->SortID);
            code->SetCode(text);
            code->SetDefaultLong(text);
            // Has to come before DefaultCodeDef, whose result is used at once without a null
            // check.
            code->GetCodeDefs()->CheckDefaultItem();
            TKClass_DictionaryCodeSign* sign = code->GetCodeDefs()->DefaultCodeDef()->GetSign();
            const TKClass_GraphicSign* itemSign = item->Sign();
            sign->SetIntensity(10);
            // An item without a sign still gets its code, so that its SortID can be found; only
            // sign index and colours are left as created.
            if (itemSign) {
                sign->SetSign1(itemSign->MainSignIndex());
                sign->SetBackColor(quint32(itemSign->Colors()->BackColor()));
                sign->SetSignColor(quint32(itemSign->Colors()->SignColor()));
            }
        }
        // Called once after the loop, when the codes are complete.
        codes->PrepareRuntimes();
    } catch (...) {
        // Takes the partly filled dictionary away again, so that later lookups under this name
        // don't find an incomplete legend; the exception then goes on to the caller.
        registration->UnLoadDictionary(InMemDicDescriptor);
        throw;
    }
    return operation;
}

TSVQ_LayerQueries* KolvexLayerQueries()
{
    return TSVQ_LayerQueries_impl::programRegistry().get();
}

TSVQ_LayerQueries& CreateKolvexLayerQueries()
{
    auto& registry = TSVQ_LayerQueries_impl::programRegistry();
    // A second call returns the existing registry, so its cache and observers are kept.
    if (!registry)
        registry = std::make_unique<TSVQ_LayerQueries>();
    return *registry;
}

void FreeKolvexLayerQueries()
{
    // reset clears the stored pointer before it deletes the registry. Observers called from the
    // destructor therefore already get null from KolvexLayerQueries and have to work with the
    // query passed to them.
    TSVQ_LayerQueries_impl::programRegistry().reset();
}

void InstallLayerQueryRegistryServices()
{
    InstallKolvexLayerQueryMacros(&TSVQ_LayerQueries_impl::registryServices());
    InstallKolvexGeothermicLegends(&TSVQ_LayerQueries_impl::registryServices());
}

void RemoveLayerQueryRegistryServices()
{
    // Each interface is withdrawn only if it still points to this service object, so a service
    // installed by someone else in the meantime stays in place. The two are tested separately
    // because they can be replaced separately.
    if (KolvexLayerQueryMacros() == &TSVQ_LayerQueries_impl::registryServices())
        InstallKolvexLayerQueryMacros(nullptr);
    if (KolvexGeothermicLegends() == &TSVQ_LayerQueries_impl::registryServices())
        InstallKolvexGeothermicLegends(nullptr);
}
