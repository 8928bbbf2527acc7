/*
 * Answers a graphic's questions about a data node from plain public members, so a test configures
 * it by assignment. The pointers are raw and nothing here deletes them, so whatever a test assigns
 * has to outlive the node's use.
 */
#pragma once

#include "graphics/document/KolvexGraphicDataNode.h"

#include <QtCore/QString>

// A node of the object manager as a graphic sees it; the answers are set by the test.
class TRecordingGraphicDataNode : public IKolvexGraphicDataNode {
public:
    TKGraphicDataNodeKind GraphicDataNodeKind() const override { return Kind; }
    TPJO_Database* GraphicDataNodeDatabase() const override { return Database; }
    TKClass_ProjectParams* GraphicDataNodeProjectParams() const override { return ProjectParams; }
    TKClass_DatabaseProject* GraphicDataNodeProject() const override { return Project; }
    qint32 GraphicDataNodeLocationID() const override { return LocationID; }
    QString GraphicDataNodeINVID() const override { return INVID; }
    TK_Kolvex* GraphicDataNodeParentSingleQuery() const override { return SingleQuery; }
    // Ignores both arguments and reports false, so the query result passed in stays as the caller
    // left it.
    bool GraphicDataNodeAddObjectsToQueryResult(TKClass_KQResult*, bool) override { return false; }

    TKGraphicDataNodeKind Kind = kgdnk_Other;
    TPJO_Database* Database = nullptr;
    TKClass_ProjectParams* ProjectParams = nullptr;
    TKClass_DatabaseProject* Project = nullptr;
    qint32 LocationID = 0;
    QString INVID;
    TK_Kolvex* SingleQuery = nullptr;
};
