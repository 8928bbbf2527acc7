#pragma once

#include "db/project/TK_ProjectParams.h"
#include "manager/nodes/TKOM_Elementar.h"

#include <QtCore/QString>

class TKClass_DatabaseProject;

// A project of a database in the database tree. It shows the project as the database's view
// settings ask, opens the project on expansion (then lists the objects node, the
// measurement-points node, the project's system-query nodes and the documents node), offers the
// project commands, keeps the list of recent projects and closes the project again.
//
// The node counts as open while the application's database list holds the loaded project of
// its database (property 7 of its parameters) and id.
class TKOMDB_Project : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMDB_Project, TKOM_Elementar)
public:
    // The recent projects kept at most.
    static constexpr qsizetype HistoryCount = 5;

    TKOMNodeKind GetKOMNodeKind() const override { return komnk_Project; }
    // Dropped onto single-object and multi-object frames of a graphic, which bind to it.
    bool CanDragDrop(TKOMDragDropDest Dest) override { return Dest != tkomdd_QVLayout; }
    // The project parameters (owned by the node).
    TKClass_ProjectParams* GetProjectParams() const override { return FProjectParams.get(); }
    TKClass_ProjectParams& ProjectParams() const { return *FProjectParams; }

    // The node text of the database's view settings; the project name without database.
    QString UserClassName() const override;
    // 101 open, 99 closed.
    qint32 ClassImageIndex() const override;
    bool NodeHasChildren() const override { return true; }
    // Opens the project and adds its child nodes.
    void TreeViewUI_AddChildsOnExpand() override;
    // "ID: <id>", the author, the date (dd.mm.yyyy), the alias and each further parameter, one
    // per line ("\r"), empty parts left out.
    QString GetHint() override;
    void GetMethodList() override;
    void AddKolvexObjectPath(TKClass_KolvexObjectPath* KolvexObjectPath) override;
    QString GetQueryTemplateObjectID() const override;
    bool GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& Database,
                        TADC_TreeEntryType& LinkObjType) override;
    TADCObjectNode GetADCLinkObjType() override { return adcn_Project; }
    bool ShowDocumentsNodeOnlyIfDocsExists() override { return false; }

    // ---- Plug-in answers: kind 3, the database filter, the loaded state and the project id.
    qint32 PluginNodeID() override { return 3; }
    bool PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc) override;
    TKOMPluginArguments GetPluginExecuteArguments(qint32 Left, qint32 Top) override;

    // Whether the project is loaded in the application's database list.
    bool IsOpen() const;
    // Drops the children, then removes the project from the database list (nodes may read the
    // project's definitions until they are freed), and shows the closed image.
    void Close();
    // The recent-projects history of the configuration: the loaded project moves to the top (a
    // new one pushes the oldest out); a project without a name is not listed.
    void AddToHistory();
    // Deletes the first entry of this database (without regard to case) and project id.
    void DeleteFromHistory();
    TKOM_Elementar* GetLocationsNode() const { return FindChildOfKind(komnk_Objects); }
    TKOM_Elementar* GetMesPointsNode() const { return FindChildOfKind(komnk_MesPoints); }
    // Every executed object or measurement query below is run again.
    void RefreshOpenQuerys();
    // The objects node and the measurement-points node learn of the new object type.
    void CheckForNewLTP(const QString& ObjectTypeDesc);

protected:
    TKOMDB_Project() = default;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKOwned<TKClass_ProjectParams> FProjectParams;
};
