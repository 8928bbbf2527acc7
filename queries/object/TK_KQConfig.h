#pragma once

// STORED FORMAT: the configuration is stored inside every object query and system query file.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"

#include <QtCore/QString>

class IKolvexObjectTypeDefinitions;
class TKDODatabase;
class TKClass_IDList;
class TKClass_MeasurementDescription;
class TKClass_StringList;
class TKClass_KQConfigSysExecute;
class TKClass_KQConfigKOM;

// The configuration of an object query: the requirements a database must meet, where a system
// query is shown and executed, and what the object manager offers at the query's node and its
// hits. Here the stored part and what the object manager reads of it; the requirement tests
// come with the system queries.

// Display conditions of a system query executed under object-manager nodes (class id 430).
class TKClass_KQConfigSysExecute : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQConfigSysExecute, TK_Kolvex)
public:
    static constexpr quint8 PropParentNodeType = 1;
    static constexpr quint8 ObjNodeConditions = 2;
    static constexpr quint8 PropOnlyIfResultsExists = 3;
    static constexpr quint8 PropOrderID = 4;

    TKQ_QueryParentNodeType GetParentNodeType() const { return TKQ_QueryParentNodeType(GetPVByte(PropParentNodeType)); }
    void SetParentNodeType(TKQ_QueryParentNodeType Value) { SetPVByte(PropParentNodeType, Value); }
    // Conditions on the node; LOCTYPE entries restrict object and measuring-point nodes.
    TKClass_StringList* NodeConditions() const;
    // The node shows the query only when executing it yields hits.
    bool OnlyIfResultsExists() const { return GetPVBoolean(PropOnlyIfResultsExists); }
    void SetOnlyIfResultsExists(bool Value) { SetPVBoolean(PropOnlyIfResultsExists, Value); }
    // The position among the system queries of a node.
    qint32 OrderID() const { return GetPVInt32(PropOrderID); }
    void SetOrderID(qint32 Value) { SetPVInt32(PropOrderID, Value); }

    // Message 3488 "Display conditions".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 127; }
    quint16 ClassChangeMsg() const override { return 303; }

protected:
    TKClass_KQConfigSysExecute() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Display options of the query in the object manager (class id 571).
class TKClass_KQConfigKOM : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQConfigKOM, TK_Kolvex)
public:
    static constexpr quint8 PropAllowOpenChildNodes = 1;
    static constexpr quint8 PropDetailsForChildsNodes = 2;
    static constexpr quint8 ObjMethodListQuery = 3;
    static constexpr quint8 ObjMethodListResultObjects = 4;

    // The hits of the query node may be expanded into their own nodes.
    bool AllowOpenChildNodes() const { return GetPVBoolean(PropAllowOpenChildNodes); }
    void SetAllowOpenChildNodes(bool Value) { SetPVBoolean(PropAllowOpenChildNodes, Value); }
    // Expanding the query node reads the detail marks of its hits.
    bool DetailsForChildsNodes() const { return GetPVBoolean(PropDetailsForChildsNodes); }
    void SetDetailsForChildsNodes(bool Value) { SetPVBoolean(PropDetailsForChildsNodes, Value); }
    // The command ids offered at the query node and at its hits' nodes.
    TKClass_IDList* MethodListQuery() const;
    TKClass_IDList* MethodListResultObjects() const;

    // A command is hidden when its list is not empty and does not hold it; an empty list hides
    // nothing.
    bool IsHiddenQueryMethod(qint32 MethodID) const;
    bool IsHiddenResultObjectsMethod(qint32 MethodID) const;

    // Message 5814 "Display options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 96; }
    quint16 ClassChangeMsg() const override { return 303; }

protected:
    TKClass_KQConfigKOM() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The configuration of an object query (class id 423).
class TKClass_KQConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQConfig, TK_Kolvex)
public:
    static constexpr quint8 ObjQueryConditions = 1;
    static constexpr quint8 ObjConfigSysExecute = 2;
    static constexpr quint8 ObjConfigKOM = 3;

    // Requirement entries "type=value" (Username, ADOConnectionHas, LOCTYPE, DatType).
    TKClass_StringList* QueryConditions() const;
    TKClass_KQConfigSysExecute* ConfigSysExecute() const;
    TKClass_KQConfigKOM* ConfigKOM() const;

    // The requirement tests (TK_KQSystemQueries.cpp); each holds when the list has no entry of
    // its type. Every LOCTYPE value is an object type of the definitions (none: no type is).
    bool LTPHasAllObjects(const IKolvexObjectTypeDefinitions* Definitions) const;
    // Every DatType value is a data type of the measurement description (none: no type is).
    bool INVHasAllDatTypes(const TKClass_MeasurementDescription* Description) const;
    // Every ADOConnectionHas value occurs in the connection text, without regard to case.
    bool ADOConnectionHas(const QString& ConnectionText) const;
    // The first requirement type that the database fails, tested in the order Username (the
    // database's object owner is one of the values, without case), ADOConnectionHas (its
    // connection text in the form the configuration writes, without password), LOCTYPE and
    // DatType (its object types and measurement description; a database that is no project
    // database has neither); empty when all hold.
    QString FirstFailedRequirement(const TKDODatabase& Database) const;

    // Message 3477 "Requirements".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 25; }
    quint16 ClassChangeMsg() const override { return 303; }
    // The display conditions (only below a query of the kind kqkqt_SysExecute) and the display
    // options.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KQConfig() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
