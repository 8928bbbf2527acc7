#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class QTreeWidgetItem;
class QWidget;
class TKClass_PendraO_AnalyseExecute;
class TKClass_PendraO_Analyse_ExeResults;
class TKolvexCxTreeList;
class TKolvexCxTreeListNode;
class TPJO_Database;

// The stored results of all projects of a database, from which the user picks those a
// post-processing run evaluates: projects, their analysis runs, the runs' result types and one
// checkable node per stored result. OK copies the checked results into the run.
class TDlgPendraSelectAnalysisResults : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgPendraSelectAnalysisResults(QWidget* owner = nullptr);
    ~TDlgPendraSelectAnalysisResults() override;

    // What the dialog works on (not owned); the tree is built when the dialog is first shown.
    void Setup(TPJO_Database& Database, const QString& ProjectID, TKClass_PendraO_AnalyseExecute& Run);
    void SetControlResources() override;
    // The root node of the database, a node per project, below the current project's the
    // stored results of its analysis runs; the current project's node expanded and selected.
    void BuildTree();
    // The run's results become copies of the checked entries, in list order.
    void OKClick();

    TKolvexCxTreeList* ResultList = nullptr;
    QLabel* LBResults = nullptr;
    QPushButton* BTOk = nullptr;
    QPushButton* BTCancel = nullptr;
    // The entries of the result nodes, one per stored result.
    TKClass_PendraO_Analyse_ExeResults* Results() const { return FResults.get(); }
    // The result node of the entry's GUID; none.
    TKolvexCxTreeListNode* ResultNode(const QString& ResultAnalysisGUID) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddProjectResults(TKolvexCxTreeListNode* ProjectNode, const QString& PrjID);
    void ItemChanged(QTreeWidgetItem* item, int column);
    void RefreshOK();

    TPJO_Database* FDatabase = nullptr;
    TKClass_PendraO_AnalyseExecute* FRun = nullptr;
    QString FProjectID;
    TKOwned<TKClass_PendraO_Analyse_ExeResults> FResults;
    bool FInSetup = false;
    bool FBuilt = false;
};

// Shows the dialog modally, centred on the active window; true after OK.
bool PendraSelectAnalysisResults(TPJO_Database& Database, const QString& ProjectID, TKClass_PendraO_AnalyseExecute& Run);
