#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class TK_Kolvex;
class TKClass_DatabaseProject;
class TKClass_KQResult;
class TKClass_ProjectParams;
class TPJO_Database;

// The kinds of object-manager nodes that bind an object frame to data.
enum TKGraphicDataNodeKind : quint8 {
    kgdnk_Other,
    kgdnk_Database,
    kgdnk_Project,
    kgdnk_Object,
    kgdnk_MesPoint,
};

// What an object frame asks of the object-manager node it is bound from (a node dropped on the
// frame, chosen for it, or the node under which a query result lies). The object manager's node
// base implements it; the graphic document never links the object manager. Results are not
// owned by the caller.
class IKolvexGraphicDataNode {
public:
    virtual TKGraphicDataNodeKind GraphicDataNodeKind() const = 0;
    // The node's database (open or not); none.
    virtual TPJO_Database* GraphicDataNodeDatabase() const = 0;
    // The project parameters of the node's project, object or hit; none.
    virtual TKClass_ProjectParams* GraphicDataNodeProjectParams() const = 0;
    // The project of the node, opened when needed; none.
    virtual TKClass_DatabaseProject* GraphicDataNodeProject() const = 0;
    // The location number of the node's object; 0.
    virtual qint32 GraphicDataNodeLocationID() const = 0;
    // The measurement-point identifier of a measurement-point node; empty.
    virtual QString GraphicDataNodeINVID() const = 0;
    // The single query of the query result the node lies under; none.
    virtual TK_Kolvex* GraphicDataNodeParentSingleQuery() const = 0;
    // Adds the node's objects as hits to the result (appended to its hits with AppendData);
    // whether anything was added.
    virtual bool GraphicDataNodeAddObjectsToQueryResult(TKClass_KQResult* QueryResult, bool AppendData) = 0;

protected:
    ~IKolvexGraphicDataNode() = default;
};
