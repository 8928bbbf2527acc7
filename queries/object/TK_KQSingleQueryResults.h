#pragma once

#include "core/model/TK_ClassDescriptor.h"
#include "db/project/TK_KQResult.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TKClass_Table;

// The parts of a map-layer query: the select list, the FROM list, the conditions and the
// columns of the co-ordinates and of the object id. Owned by the caller.
struct TSQLGisParams {
    QString Select;
    QString From;
    QString Where;
    QString XField;
    QString YField;
    QString INVIDField;
};

// The rows a frame query read for one frame object (a location or a measuring point). The table
// is created with the entry and freed with it.
struct TLoadedSingleQueryResult {
    TLoadedSingleQueryResult(TKQResultObjectType ObjectType, const QString& INVID);
    ~TLoadedSingleQueryResult();
    TLoadedSingleQueryResult(const TLoadedSingleQueryResult&) = delete;
    TLoadedSingleQueryResult& operator=(const TLoadedSingleQueryResult&) = delete;

    TKQResultObjectType ResultObjectType;
    QString ResultINVID;
    TKOwned<TKClass_Table> ResultTable;
};

// The frame results a single query keeps, one per object type and object id. Used on the
// user-interface thread only.
class TLoadedSingleQueryResults {
public:
    TLoadedSingleQueryResults();
    ~TLoadedSingleQueryResults();
    TLoadedSingleQueryResults(const TLoadedSingleQueryResults&) = delete;
    TLoadedSingleQueryResults& operator=(const TLoadedSingleQueryResults&) = delete;

    qsizetype Count() const { return qsizetype(FItems.size()); }
    TLoadedSingleQueryResult* Item(qsizetype Index) const;
    // The result with both equal; the ids are compared exactly.
    TLoadedSingleQueryResult* FindResult(TKQResultObjectType ObjectType, const QString& INVID) const;
    // A new entry with an empty table, owned by the collection.
    TLoadedSingleQueryResult* Add(TKQResultObjectType ObjectType, const QString& INVID);
    // Frees the entry (nothing when it is not held).
    void Remove(const TLoadedSingleQueryResult* Result);
    // Frees every entry whose object id is empty.
    void ClearEmptyINVIDResults();
    void Clear();

private:
    std::vector<std::unique_ptr<TLoadedSingleQueryResult>> FItems;
};
