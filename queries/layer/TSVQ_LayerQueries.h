#pragma once

// The registry of layer-query files: the search path of folders (the system query folder first,
// then the user's folders kept in the registry under "ChildWindows\KLQEDIT", section
// "SearchPath", values "P0" to "P99"), the files found there, the cache of loaded layer queries
// that every caller shares, and the syntax-check query of each object type (<descriptor>.KLS in
// the system library folder). The program holds one for its whole run (CreateKolvexLayerQueries
// with the system files); tests create and free it. User-interface thread only.

#include "core/model/TK_ClassDescriptor.h"
#include "db/project/PJ_Services.h"

#include <QtCore/QString>

#include <functional>
#include <utility>
#include <vector>

class TKClass_KolvexObject;
class TKClass_ObjectTypeDefinitions;
class TKClass_Record;
class TKClass_SVQ_Geothermic;
class TKClass_SVQ_LayerQuery;
class TKClass_Table;
class TStringList;

class TSVQ_LayerQueries {
public:
    // Sets DoNewSearch and reads the search path.
    TSVQ_LayerQueries();
    ~TSVQ_LayerQueries();
    TSVQ_LayerQueries(const TSVQ_LayerQueries&) = delete;
    TSVQ_LayerQueries& operator=(const TSVQ_LayerQueries&) = delete;

    // The file listings search the folders while it is set; the search leaves it set.
    bool DoNewSearch = true;
    // The folders separated by ";", the system query folder first.
    QString SearchFolders;

    // The full paths of the layer-query files of the last search, sorted, without duplicates.
    const QStringList& FileNames() const { return FFileNames; }
    // The cached queries in load order (owned by the registry).
    qsizetype QueryCount() const { return qsizetype(FQueries.size()); }
    TKClass_SVQ_LayerQuery* Query(qsizetype Index) const { return FQueries.at(size_t(Index)).Query.get(); }

    // The query definition folder of the system configuration, with a trailing "/"; empty
    // without a configuration.
    static QString GetSystemFolder();
    // Searches the folders for "*.KLQ" (letter case ignored) when DoNewSearch is set; a failed
    // search raises 4401 with the search path and leaves the list empty.
    const QStringList& GetFileNames();
    const QStringList& GetLayerQueries() { return GetFileNames(); }

    // The cached query of the file; the file is compared by its canonical path, so another
    // spelling of the same file (relative path, link) finds the same query. None when not
    // cached.
    TKClass_SVQ_LayerQuery* GetLayerQuery(const QString& FileName) const;
    // The cached query of the file, or the file loaded (header checked, older versions
    // converted) and cached with SourceFile as given. Load errors pass on (3692, 1629 ...) and
    // nothing is cached.
    TKClass_SVQ_LayerQuery* LoadLayerQuery(const QString& FileName);
    // The same; none on any failure.
    TKClass_SVQ_LayerQuery* LoadLayerQueryIgnExc(const QString& FileName) noexcept;
    // Removes the query from the cache and frees it; nothing for none or a query not cached.
    void UnLoadLayerQuery(TKClass_SVQ_LayerQuery* Query);
    // Observers told of each cached query just before the registry frees it (UnLoadLayerQuery
    // and the registry's end), so that a borrower drops its pointer. The key removes it again.
    using TUnloadObserver = std::function<void(TKClass_SVQ_LayerQuery*)>;
    qint32 AddUnloadObserver(TUnloadObserver Observer);
    void RemoveUnloadObserver(qint32 Key);

    // Loads the syntax-check file of every real object type of the definitions; a missing or
    // defect file is skipped.
    void LoadSyntaxClasses(const TKClass_ObjectTypeDefinitions& Definitions);
    // The syntax-check file of the object type: the system library folder + descriptor + ".KLS"
    // (found without regard to case).
    static QString SyntaxFileName(const QString& ObjectTypeDesc);
    // The first cached syntax query of the object type (ignoring case); none without one.
    TKClass_SVQ_LayerQuery* GetSyntaxClass(const QString& ObjectTypeDesc) const;
    // The id of the classification named like the layer table in that query; -1 without one.
    qint32 GetSyntaxOperationID(const QString& ObjectTypeDesc, const QString& LayerTabDesc) const;
    // The name of the first fulfilled layer definition of the table's syntax classification on
    // the record; empty when the record passes or there is no check.
    QString CheckSchichtSyntaxKLS(TKClass_KolvexObject& KolvexObject, const QString& ADesc,
                                  const TKClass_Table& TheTab, const TKClass_Record& TheRecord);
    // The same for the object that holds the table, when it is of the object type; empty for a
    // table of no object or of another type.
    QString CheckSchichtSyntaxKLS(const QString& ObjectTypeDesc, const QString& ADesc, const TKClass_Table& TheTab,
                                  const TKClass_Record& TheRecord);

    // Searches the files and appends "name [index]" for each (the list is not cleared).
    void GetLayerQueriesList(TStringList& List);
    // The file of a selection text (its last bracketed index into FileNames); empty when the
    // index is missing or beyond the files.
    QString GetIndexFileName(const QString& Auswahl) const;
    // Clears the list, then lists the operations of the kind (calculations of the basis) in the
    // selected file; load errors pass on.
    void GetOperations(const QString& Auswahl, TSVQ_LayerQueryOperation KLQOp, TStringList& List,
                       TSVQ_CalculationBasis CalculationBasis);

    // The whole search path (the system folder may be among the entries): SearchFolders becomes
    // the non-empty entries joined, the entries other than the system folder are written to the
    // registry, and DoNewSearch is set.
    void SetSearchPath(const QStringList& NewPaths);
    // Appends the folder when the path does not hold it yet (ignoring case).
    void AddSearchPath(const QString& NewPath);

    // The location-variable value of a layer query: the mean geothermal value of the valued
    // work records of the geothermal operation (kind number 5) on the record (all records
    // without one) as a short number; empty for other kinds, a failed run or no positive mean.
    // Load errors pass on.
    QString LOCVAR_Macro(const QString& KLQName, qint32 KLQOp, qint32 OperationID, TKClass_KolvexObject& SVObj,
                         const TKClass_Table* LayerTable, const TKClass_Record* LayerRecord);
    // The legend of the geothermal operation of the file as the in-memory dictionary of the
    // descriptor (one code per legend item, its text the item's sort id, its sign the item's);
    // the dictionary is registered only when complete. None when the file, the operation or the
    // dictionary registration is missing, or when the descriptor names a dictionary that is not
    // an in-memory one.
    TKClass_SVQ_Geothermic* GeothermicLegendToDictionary(const QString& FileName, const QString& InMemDicDescriptor,
                                                         qint32 OperationID);

private:
    // The canonical path of the file; the absolute path when it does not exist.
    static QString CacheKey(const QString& FileName);
    // The index into FileNames of the selection text; -1 when it selects nothing.
    qsizetype SelectedIndex(const QString& Auswahl) const;

    // A cached query with the canonical path of its file when it was loaded.
    struct TCachedQuery {
        QString Key;
        TKOwned<TKClass_SVQ_LayerQuery> Query;
    };

    void NotifyUnload(TKClass_SVQ_LayerQuery* Query);

    QStringList FFileNames;
    std::vector<TCachedQuery> FQueries;
    std::vector<std::pair<qint32, TUnloadObserver>> FUnloadObservers;
    qint32 FNextObserverKey = 1;
};

// The program's registry; none before CreateKolvexLayerQueries and after
// FreeKolvexLayerQueries.
TSVQ_LayerQueries* KolvexLayerQueries();
// Creates the registry when there is none.
TSVQ_LayerQueries& CreateKolvexLayerQueries();
void FreeKolvexLayerQueries();

// The registry answers the location-variable macros of objects and the geothermal legends of the
// project database while installed (the services step of the library's start).
void InstallLayerQueryRegistryServices();
void RemoveLayerQueryRegistryServices();
