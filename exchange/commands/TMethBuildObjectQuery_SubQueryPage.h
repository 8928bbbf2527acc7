#pragma once

#include "core/model/TK_ClassDescriptor.h"
#include "exchange/commands/TMethBuildObjectQuery.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QListWidgetItem;
class QMimeData;
class QStackedWidget;
class TKClass_Dictionary;
class TKE_ComCtrlTreeViewHandler;
class TKolvexTreeNode;
class TK_Kolvex;

// The node kinds of the condition tree the page tells apart.
enum TSubQueryNodeKind : quint8 {
    sqnk_Other,
    sqnk_SubQuery,
    sqnk_WhereRoot,
    sqnk_Or,
    sqnk_Condition,
    sqnk_Visuals,
    sqnk_Visual,
    sqnk_Orders,
    sqnk_Order,
    sqnk_ResultFields,
    sqnk_ResultField,
};

// Page 3 of the object query builder: one sub-query of the working query with its name, the
// fields of its tables, the values of a field, its condition tree (groups, conditions,
// display, sort and result fields) composed by drag and drop, the run-time parameters, the
// alternative SQL, the SQL the sub-query makes and a test run of the sub-query alone. Every
// edit goes into the sub-query of the working query; the SQL comes from the sub-query itself.
class TMethBuildObjectQuery_SubQueryPage : public QObject, public IKolvexSubQueryPage {
    Q_OBJECT
public:
    explicit TMethBuildObjectQuery_SubQueryPage(QWidget* Parent);
    ~TMethBuildObjectQuery_SubQueryPage() override;

    QWidget* PageWidget() override { return PN3_Step; }
    void FillPage(TKClass_KQSingleQuery& Query, TPJO_Database& Database, bool ShowKLQTabs) override;
    void StorePage(TKClass_KQSingleQuery& Query) override;
    qint32 HelpTopic(const TKClass_KQSingleQuery& Query) const override;

    // The private data types of what the page drags: a node of the fields tree, a value, a
    // node of the condition tree.
    static const QString FieldMimeType;
    static const QString ValueMimeType;
    static const QString PartMimeType;

    QWidget* PN3_Step = nullptr;
    QLabel* S3LB_TeilName = nullptr;
    QLineEdit* S3ED_TeilName = nullptr;
    QLabel* S3LB_Fields = nullptr;
    TKolvexTreeView* S3TV_Fields = nullptr;
    QListWidget* S3BO_Werte = nullptr;
    QPushButton* S3BT_Werte = nullptr;
    QCheckBox* S3CB_Auto = nullptr;
    QRadioButton* S3RB_Where = nullptr;
    QRadioButton* S3RB_SQL = nullptr;
    QStackedWidget* S3PN_Pages = nullptr;
    QWidget* S3PN_Where = nullptr;
    QPlainTextEdit* MEAltSQL = nullptr;
    QPlainTextEdit* MEPreview = nullptr;
    TKolvexTreeView* S3TV_Where = nullptr;
    QLabel* S3LB_Bed = nullptr;
    QLineEdit* S3ED_Clausel = nullptr;
    QPushButton* S3BT_Delete = nullptr;
    QPushButton* S3BT_Dict = nullptr;
    // Parameter preferences.
    QGroupBox* S3GB_Param = nullptr;
    QWidget* S3PN_ParamValue = nullptr;
    QCheckBox* S3CB_ParamRequired = nullptr;
    QLabel* S3LB_Default = nullptr;
    QLineEdit* S3ED_Default = nullptr;
    QPushButton* S3BT_DictParam = nullptr;
    QCheckBox* S3CB_Interval = nullptr;
    QDoubleSpinBox* S3SE_Interval = nullptr;
    // Use by.
    QGroupBox* S3GB_UseBy = nullptr;
    QCheckBox* S3CB_UseKOM = nullptr;
    QCheckBox* S3CB_UseDB = nullptr;
    // Combine conditions with.
    QGroupBox* S3GB_Combine = nullptr;
    QRadioButton* S3RB_Or = nullptr;
    QRadioButton* S3RB_And = nullptr;
    QPushButton* S3Bt_SQLTest = nullptr;
    QListWidget* LBTestRes = nullptr;

    TKClass_KQSingleQuery* SingleQuery = nullptr;
    TPJO_Database* Database = nullptr;
    bool FInSetup = false;
    QString OldFldList;
    int LastWerteHint = -1;
    TKolvexTreeNode* LastWhereHint = nullptr;

    // The field path of a node of the fields tree: "<table>.<field>", empty for a table node.
    static QString FieldPath(const TKolvexTreeNode* Node);
    // The kind of a node of the condition tree.
    static TSubQueryNodeKind NodeKind(const TKolvexTreeNode* Node);

    // What the user does on the page.
    void WhereNodeClick();
    void ShowValuesClick();
    void FieldChanged();
    void DeleteClick();
    void DictClick();
    void DictParamClick();
    void WhereDoubleClick();
    void TestClick();
    void ShowSQLPage();
    // What the drag sources give.
    QMimeData* FieldDragData(TKolvexTreeNode* Node) const;
    QMimeData* ValueDragData(const QListWidgetItem* Item) const;
    QMimeData* PartDragData(TKolvexTreeNode* Node) const;
    // A drop on the condition tree's node; false when refused.
    bool DropOnWhere(const QMimeData& Data, TKolvexTreeNode* Target);
    // A value or field dropped on an edit of the page; false when refused.
    bool DropOnEdit(const QMimeData& Data, QWidget* Edit);

    // The tool tips of a value of the list and of a node of the condition tree.
    QString ValueHint(int Row);
    QString WhereHint(TKolvexTreeNode* Node);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TMethBuildObjectQuery* Builder() const;
    void SetControlResources();
    void Changed();
    // The SQL text and "automatic" written into the sub-query.
    void StoreEdits(TKClass_KQSingleQuery& Query);
    void FillFields();
    void FillWhere(TK_Kolvex* Select);
    void RefreshPart(TK_Kolvex* Part, TK_Kolvex* Select);
    void ClauselChanged();
    void NameChanged();
    void ParamChanged();
    void UseByChanged();
    void CombineChanged();
    void AutoChanged();
    TK_Kolvex* SelectedPart() const;
    TKClass_Dictionary* FieldDictionary(const QString& Field);
    QString PreparedValue(const QString& Value, bool ForDefault) const;
    QChar SelectedFieldType() const;
    TKolvexTreeNode* FieldNodeOf(const QMimeData& Data) const;

    std::unique_ptr<TKE_ComCtrlTreeViewHandler> FHandler;
    TKOwned<TKClass_KolvexTree> FFieldTree;
    TKolvexTreeNode* FDragPart = nullptr;
};

// Installs the page in every builder; removes it again.
void InstallSubQueryPage();
void RemoveSubQueryPage();
