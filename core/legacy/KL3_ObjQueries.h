#pragma once

// STORED FORMAT (read only): object queries ("Kolvex30-LOCMESQUERY", files and database
// records) of the previous major version. A change needs a round-trip test against the legacy
// fixtures. Version tests read the version high byte of its record.

#include "core/legacy/KL3_LocTypes.h"
#include "core/legacy/KL3_Selections.h"

#include <QtCore/QString>

// The base of the group members (no stream id of its own).
class TKQ_BasicObj : public TSObject {
    TK_DECLARE_CLASS(TKQ_BasicObj, TSObject)
protected:
    TKQ_BasicObj() = default;
};

// An object hit (3600).
class TKQ_Location : public TKQ_BasicObj {
    TK_DECLARE_CLASS(TKQ_Location, TKQ_BasicObj)
public:
    void Load(TSReader& reader) override;
    qint16 FPrjIdx = 0;
    qint16 QuIdx = 0;
    QString FPrjID;
    qint16 FLocID = 0;
    QString LocName;
};

// A measuring-point hit (3601).
class TKQ_InvID : public TKQ_BasicObj {
    TK_DECLARE_CLASS(TKQ_InvID, TKQ_BasicObj)
public:
    void Load(TSReader& reader) override;
    // The inventory id text of InvIDObj.
    QString InvIDAsString() const { return InvIDObj ? InvIDObj->GetInvIDAsString() : QString(); }
    qint16 FPrjIdx = 0;
    qint16 QuIdx = 0;
    TKOwned<TSVO_InvID> InvIDObj;
    QString MesName;
};

enum TKQ_ObjectType : quint8 { lqot_Unknown, lqot_Location, lqot_Mespoint, lqot_Project, lqot_DataBase };

// A member of any kind (3614).
class TKQ_Object : public TKQ_BasicObj {
    TK_DECLARE_CLASS(TKQ_Object, TKQ_BasicObj)
public:
    void Load(TSReader& reader) override;
    TKQ_ObjectType ObjType = lqot_Unknown;
    qint16 FPrjIdx = 0;
    TKOwned<TSVO_InvID> InvIDObj;
    QString VisName;
};

// A condition of an or-clause (3602).
class TKQ_AndClausel : public TSObject {
    TK_DECLARE_CLASS(TKQ_AndClausel, TSObject)
public:
    void Load(TSReader& reader) override;
    QString TabField;
    QString Clausel;
};

// (3603)
class TKQ_OrClausel : public TSObject {
    TK_DECLARE_CLASS(TKQ_OrClausel, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype AndCount() const { return AndClausels ? AndClausels->Count() : 0; }
    TKQ_AndClausel* And(qsizetype index) const { return static_cast<TKQ_AndClausel*>(AndClausels->At(index)); }
    TKOwned<TColl> AndClausels;  // of TKQ_AndClausel
};

// A visible field (3604); SortOrder 0 to 2, larger stored values become 2.
class TKQ_VisualField : public TSObject {
    TK_DECLARE_CLASS(TKQ_VisualField, TSObject)
public:
    void Load(TSReader& reader) override;
    QString VisField;
    QString ExtText;
    quint8 SortOrder = 0;
};

// A partial query (3605).
class TKQ_Abfrage : public TSObject {
    TK_DECLARE_CLASS(TKQ_Abfrage, TSObject)
public:
    void Load(TSReader& reader) override;
    QString QName;
    QString QType;
    TKOwned<TColl> Where;      // of TKQ_OrClausel
    TKOwned<TColl> VisFields;  // of TKQ_VisualField
    bool UseAlternateSQL = false;
    QString AlternateSQL;
};

enum TKQ_ObjQueryType : quint8 { lqt_SinglePrjSQL, lqt_MultiPrjSQL, lqt_Group };
enum TKQ_ObjQuerySubType : quint8 { lqst_LOC, lqst_MES };
enum TKQ_ObjQueryArt : quint8 { lqa_AllLocs, lqa_LocTypes, lqa_User, lqa_InvTypes, lqa_SysConfig, lqa_ExtObj };

// An object query (3606, root of "Kolvex30-LOCMESQUERY").
class TKQ_ObjQuery : public TSObject {
    TK_DECLARE_CLASS(TKQ_ObjQuery, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype PartCount() const { return TeilAbfragen ? TeilAbfragen->Count() : 0; }
    TKQ_Abfrage* Part(qsizetype index) const { return static_cast<TKQ_Abfrage*>(TeilAbfragen->At(index)); }

    QString LocQueryName;
    TKQ_ObjQueryType ObjQueryType = lqt_SinglePrjSQL;
    TKQ_ObjQuerySubType ObjQuerySubType = lqst_LOC;
    TKQ_ObjQueryArt ObjQueryArt = lqa_AllLocs;
    bool ShowValues = false;
    TKOwned<TColl> TeilAbfragen;  // of TKQ_Abfrage
    TKOwned<TColl> QueryPrjList;  // of TPJO_PrjID, never none
    TKOwned<TColl> QueryObjList;  // of TKQ_BasicObj descendants, never none
    quint8 TeilQuerySortO = 0;    // 0 none, 1 ascending, 2 descending
    TKOwned<TIVO_Selections> Selections;
};
