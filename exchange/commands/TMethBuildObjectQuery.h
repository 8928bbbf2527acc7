#pragma once

#include "core/model/TK_ClassDescriptor.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TKClass_DatabaseProject;
class TKClass_KQQuery;
class TKClass_KQSingleQuery;
class TKClass_KolvexTree;
class TKOM_Elementar;
class TKolvexTreeView;
class TPJO_Database;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;

// The page on which the builder edits one sub-query. The builder shows it as its third page;
// without one installed the builder works on the query level only.
class IKolvexSubQueryPage {
public:
    virtual ~IKolvexSubQueryPage() = default;
    // The page's widget (owned by the page's parent, the builder).
    virtual QWidget* PageWidget() = 0;
    // Shows the sub-query of the working query for editing, in the database (with the
    // layer-query tables when asked).
    virtual void FillPage(TKClass_KQSingleQuery& SingleQuery, TPJO_Database& Database, bool ShowKLQTabs) = 0;
    // Writes the page's edits into the sub-query it shows.
    virtual void StorePage(TKClass_KQSingleQuery& SingleQuery) = 0;
    // The help topic of the page for the sub-query.
    virtual qint32 HelpTopic(const TKClass_KQSingleQuery& SingleQuery) const = 0;
};
// Makes the page under the builder's page stack.
using TKolvexSubQueryPageFactory = std::function<std::unique_ptr<IKolvexSubQueryPage>(QWidget* Parent)>;

// The object query builder (method CWT_BuildLocQuery) on a stored query node: page 1 the query
// (name, sub-queries, favoured layouts and presentation options, order and combination of the
// sub-query results), page 2 the template of a new sub-query, page 3 the sub-query. Every edit
// goes to a copy of the node's query; Apply and OK run it and store it in the node and in the
// node's definition; Cancel and the window's close button drop what was not applied.
class TMethBuildObjectQuery : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethBuildObjectQuery(QWidget* owner = nullptr);
    ~TMethBuildObjectQuery() override;

    // The sub-query page every builder shows from then on; none removes it. Returns the one
    // installed before.
    static TKolvexSubQueryPageFactory InstallSubQueryPage(TKolvexSubQueryPageFactory Factory);

    QLabel* MethodIcon = nullptr;
    QLabel* LBTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QStackedWidget* Pages = nullptr;
    // Page 1.
    QWidget* PN1_Step = nullptr;
    QLabel* S1LB_QueryName = nullptr;
    QLineEdit* S1ED_QueryName = nullptr;
    QLabel* S1LB_TeilAbfragen = nullptr;
    QListWidget* S1LI_TeilAbfragen = nullptr;
    QLabel* S1LB_Hint = nullptr;
    QPlainTextEdit* S1ME_Info = nullptr;
    QPushButton* S1BT_New = nullptr;
    QPushButton* S1BT_Edit = nullptr;
    QPushButton* S1BT_Delete = nullptr;
    QGroupBox* GBOptions = nullptr;
    QPushButton* BTFavouredLayouts = nullptr;
    QPushButton* BTPresentation = nullptr;
    QLabel* LBSort = nullptr;
    QRadioButton* RBSortNone = nullptr;
    QRadioButton* RBSortAsc = nullptr;
    QRadioButton* RBSortDesc = nullptr;
    QLabel* LBKind = nullptr;
    QRadioButton* RBUnion = nullptr;
    QRadioButton* RBSequence = nullptr;
    // Page 2.
    QWidget* PN2_Step = nullptr;
    QLabel* S2LB_Question = nullptr;
    TKolvexTreeView* TemplateTV = nullptr;
    QPlainTextEdit* S2ME_Info = nullptr;
    // Page 3: the installed sub-query page, or an empty placeholder.
    QWidget* PN3_Step = nullptr;
    // The bottom row.
    QLabel* LBDS = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* BtnAssign = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The node's query (the node's) and its working copy (the form's).
    TKClass_KQQuery* NodeQuery = nullptr;
    TKOwned<TKClass_KQQuery> WorkQuery;
    TPJO_Database* TheDatabase = nullptr;
    TPJO_PrjDefObj* PrjDef = nullptr;
    TPJO_PrjDefs* PrjDefs = nullptr;
    QString PrjDefsPool;
    // None for a query over the whole database.
    TKClass_DatabaseProject* TheProjekt = nullptr;
    bool ShowKLQTabs = false;
    // The sub-query edited or selected (the working query's).
    TKClass_KQSingleQuery* SingleQuery = nullptr;
    bool QueryChanged = false;
    bool MainNameChanged = false;
    bool NewRefresh = false;
    bool MustSave = false;
    bool FInSetup = false;

    // The page shown: 1, 2 or 3.
    int ActivePage() const;

    void SetControlResources() override;
    void CallHelp() override;
    // The node assignment: a query node with its query and stored definition; the working copy
    // and page 1.
    bool LoadObjToMethod() override;

    // The operations of the buttons, as the user starts them.
    void NewClick();
    void EditClick();
    void DeleteClick();
    void AssignClick();
    void OKClick();
    void CancelClick();
    void FavouredLayoutsClick();
    void PresentationClick();

    // Apply: stores the query as the steps say; false when running it failed (the error is
    // shown, the form keeps its edits).
    bool StoreQuery();

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    TKOM_Elementar* QueryNode() const;
    void ShowPage(int Page);
    void FillPage1();
    void FillSubQueryList(const TKClass_KQSingleQuery* Selected);
    void CheckSortEnabled();
    void ShowRecordCount();
    void StoreQueryName();
    void ShowSubQueryInfo();
    void ShowTemplateInfo();
    // The template of the selected node of the tree; none for a heading.
    TKClass_KQSingleQuery* SelectedTemplate() const;
    // Page 3 is done with: the sub-query stored and page 1 shown with it selected.
    void ReadyClick();
    void EditSubQuery(TKClass_KQSingleQuery* Query);
    void SetButtonStates();

    std::unique_ptr<IKolvexSubQueryPage> FSubQueryPage;
    TKOwned<TKClass_KolvexTree> FTemplates;
};
