#pragma once

// System queries: object queries kept as files (*.KSQ) in the query-definition folder of the
// system configuration and its sub-folders, shown under object-manager nodes, offered as
// templates or replacing the default queries of project databases. A file holds the class
// stream of one object query (TKClass_KQQuery with its stream header); the list itself is never
// stored.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKDODatabase;
class TKClass_KQQuery;

// One system query (class id 1254): the object query of one file (child 1) and, at run time, the
// full path of that file.
class TKClass_KQSystemQuery : public TK_Kolvex, public IKolvexSystemQuery {
    TK_DECLARE_CLASS(TKClass_KQSystemQuery, TK_Kolvex)
public:
    static constexpr quint8 ObjQuery = 1;

    TKClass_KQQuery* Query() const;
    TK_Kolvex* GetKQQuery() const override;
    QString FileName() const override { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    // The file name relative to the folder of the list that loaded it ("sub/name.KSQ"); the
    // name without folder for an item that no list loaded.
    QString RelativeFileName() const;
    void SetRelativeFileName(const QString& Value) { FRelativeFileName = Value; }

    // The query's CheckSysExecuteCondition holds for the node kind and database, its result
    // type is one of the set, and for object and measuring-point nodes the node's object type
    // (Condition) passes the LOCTYPE entries of the display conditions (none: any passes).
    bool CheckAddQueryToKOM(TKQ_QueryParentNodeType NodeType, TKDODatabase& Database, const QString& Condition,
                            TKQ_QueryResultTypes ResultTypes) const override;

    // The file name without folder and extension.
    QString UserClassName() const override;
    QVariant GetSortValue() const override;
    // That name in upper case.
    bool CollectionCompareItemID(QString& id) const override;
    qint32 ClassImageIndex() const override { return 203; }

protected:
    TKClass_KQSystemQuery() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    QString FFileName;
    QString FRelativeFileName;
};

// The system queries (class id 1255). The program keeps one list (KolvexKQSystemQueries);
// comparisons and tests make lists of their own.
class TKClass_KQSystemQueries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQSystemQueries, TK_Kolvex)
public:
    TKClass_KQSystemQuery* SystemQuery(qsizetype Index) const;
    TKClass_KQSystemQuery* AddSystemQuery();
    // The folder last loaded, with a trailing "/"; empty before.
    QString Folder() const { return FFolder; }

    // Clears the list and loads every "*.KSQ" (any case) of the folder and its sub-folders, each
    // folder's own files in name order before those of its sub-folders. An empty folder means
    // the query-definition folder of the system configuration. A file that fails to load keeps
    // its item with the query as far as it was read; a missing folder gives an empty list; any
    // other failure ends the loading silently.
    void LoadSysQueries(const QString& AFolder);
    // Some system query is executed under nodes of the kind in the database.
    bool HasNodeQueries(TKQ_QueryParentNodeType NodeType, TKDODatabase& Database) const;
    // The first system query set to replace the default query of that name (its
    // DefaultKolvexQueryName read as message id when it is a number other than 0, else as text;
    // compared without case) that applies to project-query nodes of the database for one of the
    // result types; its query then takes the message text as name. None when none does.
    TKClass_KQSystemQuery* FindReplaceDefaultQuery(TKDODatabase& Database, TKQ_QueryResultTypes ResultTypes,
                                                   const QString& Name) const;
    // The first system query of the file (full path, compared without case); none when none.
    TKClass_KQSystemQuery* FindSystemQueryByFileName(const QString& AFileName) const;
    // The first system query of the file takes a copy of the query.
    void SysQueryChanged(const TKClass_KQQuery& Query, const QString& AFileName);
    // The files of the system queries that the older set lacks (by file name, without case) or
    // holds with a query not identical in properties and children, in list order. An item taken
    // over from the list of another folder (a comparison copies its file name with it) first
    // moves into this list's folder under its relative name, so that saving writes it here.
    void GetChangedQueryFiles(QStringList& FileNames, const TKClass_KQSystemQueries& OlderSet);
    // Writes the system query of each file name (if any) to its file, the folders created.
    void SaveSysQueries(const QStringList& FileNames) const;

    // Message 4601 "System queries".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 192; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KQSystemQueries() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;

private:
    QString FFolder;
};

// The program's system queries, none before CreateKolvexKQSystemQueries. Create makes the list
// once (a second call keeps it); Free releases it.
TKClass_KQSystemQueries* KolvexKQSystemQueries();
TKClass_KQSystemQueries& CreateKolvexKQSystemQueries();
void FreeKolvexKQSystemQueries();
