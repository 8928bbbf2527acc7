#pragma once

// STORED FORMAT: stored queries and groups are kept as this class stream in SYS_PRJDEFS. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_KQResult.h"

// The object query of the project database until the query model registers its own under the
// class id 416: it keeps what the project database stores, lists, copies and generates, and
// runs only the generated all-objects and object-type queries (over the object register). Properties 1 to 4, 13 and 14 have the ids and types of the query model's
// schema; the rest (the object or measuring-point type, the project references of a query and
// the hits of a group) sit at ids the query model does not use. Stored as
// "Kolvex30-LOCMESQUERY" 4.0 with the old stream class id 3606.
class TKClass_KQQuery : public TK_Kolvex, public IKolvexStream, public IKolvexObjectQuery {
    TK_DECLARE_CLASS(TKClass_KQQuery, TK_Kolvex)
public:
    static constexpr quint8 PropQueryName = 1;
    static constexpr quint8 PropQueryType = 2;
    static constexpr quint8 PropQueryExecuteType = 3;
    static constexpr quint8 PropQueryResultType = 4;
    static constexpr quint8 PropReplaceDefaultKolvexQuery = 13;
    static constexpr quint8 PropDefaultKolvexQueryName = 14;
    static constexpr quint8 PropLocDesc = 200;
    static constexpr quint8 PropTableSetPrefix = 201;
    static constexpr quint8 PropInvDesc = 202;
    static constexpr quint8 PropInvRegType = 203;
    static constexpr quint8 PropSysExecuteNotEmpty = 204;
    static constexpr quint8 ObjProjectReferences = 205;
    static constexpr quint8 ObjResultObjects = 206;

    // IKolvexObjectQuery
    QString QueryName() const override { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& Value) override { SetPVString(PropQueryName, Value); }
    TKQ_QueryType GetQueryType() const override { return TKQ_QueryType(GetPVByte(PropQueryType)); }
    void SetQueryType(TKQ_QueryType Value) override { SetPVByte(PropQueryType, Value); }
    TKQ_QueryExecuteType GetQueryExecuteType() const override
    {
        return TKQ_QueryExecuteType(GetPVByte(PropQueryExecuteType));
    }
    void SetQueryExecuteType(TKQ_QueryExecuteType Value) override { SetPVByte(PropQueryExecuteType, Value); }
    TKQ_QueryResultType GetQueryResultType() const override
    {
        return TKQ_QueryResultType(GetPVByte(PropQueryResultType));
    }
    void SetQueryResultType(TKQ_QueryResultType Value) override { SetPVByte(PropQueryResultType, Value); }
    QString GetLocDesc() const override;
    QString GetInvDesc() const override;
    void InitLocTypeQuery(const QString& ObjectTypeDesc, const QString& OneTableSetPrefix) override;
    void InitInvTypeQuery(const QString& InvTypeDesc, qint32 RegType, TKDODatabase* Database) override;
    // The least form: the customer query keeps its type (a customer project query) and its
    // table set, the "created today" query its kind (objects as hits); their conditions come
    // with the query model, and until then they run as no query (ExecuteQuery), never as the
    // query of all objects. HandleGroupDBName keeps nothing.
    void InitMIRTProjectQuery(qint32 Number, const QString& OneTableSetPrefix, const QString& LongNameSuffix) override;
    void InitCreateLocNowQuery(const QString& RegisterTableName) override;
    void HandleGroupDBName(const QString& DatabaseName) override { Q_UNUSED(DatabaseName); }
    bool SysExecuteNotEmpty() const override { return GetPVBoolean(PropSysExecuteNotEmpty); }
    void SetSysExecuteNotEmpty(bool Value) override { SetPVBoolean(PropSysExecuteNotEmpty, Value); }
    void ChangeGroupProjectParams(const TKClass_ProjectParams& ProjectParams) override;
    void ChangeQueryPrjID(const QString& OldPrjID, const QString& NewPrjID) override;
    bool DeleteResultObj(const QString& ProjectID, qint32 ObjectID) override;
    // The all-objects and object-type queries list the objects of the register of the project
    // (none: of the whole database), in register order, one hit per row, and are then executed;
    // every other query stays not executed, without hits.
    void ExecuteQuery(TPJO_Database& Database, TK_Kolvex* Project, quint8 ParamsSourceOptions) override;
    void SetExecuted(bool Value) override { FExecuted = Value; }
    bool IsExecuted() const override { return FExecuted; }
    qint32 RecCnt() const override { return FExecuted ? ObjectCount() : 0; }
    TKClass_KQResult* GetQueryResult() const override { return FResult.get(); }
    // All objects: creatable; an object type: when the system's object types may create it.
    bool CanCreateLoc() const override;
    // SQL queries of all objects, object types and the user's and system queries.
    bool CanDuplicateLoc() const override;
    // Not for an object type "ABDBSEP3" or one without SEP filter.
    bool CanSEPExport() const override;
    bool CanLocTypeExport(const QString& ObjectTypeDesc) const override;

    bool ReplaceDefaultKolvexQuery() const override { return GetPVBoolean(PropReplaceDefaultKolvexQuery); }
    void SetReplaceDefaultKolvexQuery(bool Value) { SetPVBoolean(PropReplaceDefaultKolvexQuery, Value); }
    QString DefaultKolvexQueryName() const { return GetPVString(PropDefaultKolvexQueryName); }
    void SetDefaultKolvexQueryName(const QString& Value) { SetPVString(PropDefaultKolvexQueryName, Value); }
    QString TableSetPrefix() const { return GetPVString(PropTableSetPrefix); }
    qint32 InvRegType() const { return GetPVInt32(PropInvRegType); }
    // The project ids the query's conditions name.
    TKClass_StringList* ProjectReferences() const { return GetObjectAs<TKClass_StringList>(ObjProjectReferences); }
    // The hits of a group, one "project id,object id" text each.
    TKClass_StringList* ResultObjects() const { return GetObjectAs<TKClass_StringList>(ObjResultObjects); }
    void AddResultObject(const QString& ProjectID, qint32 ObjectID);

    // "Query" (2384) when the name is empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the identity header (1633 for another kind of stream, 1627 for a newer version)
    // before the records are read.
    void LoadKolvexClassFromStream(QIODevice* stream) override;

protected:
    TKClass_KQQuery() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    bool FExecuted = false;
    TKOwned<TKClass_KQResult> FResult;
};
