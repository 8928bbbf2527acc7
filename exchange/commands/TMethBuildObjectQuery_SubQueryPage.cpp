/*
 * Edits one sub-query of the builder's working query: its name, conditions, extra fields, sort
 * orders and result fields, or its hand-written SQL. FillPage borrows the sub-query and the
 * database and loads the widgets. After that most edits go straight from a widget's handler into
 * the model, while the SQL text is written only by StoreEdits. The condition tree shows the
 * model's own parts, so a selected node is cast back to its part, and its kind picks a row in the
 * click or drop table. Structural changes end in RefreshPart, which remakes nodes. FInSetup keeps
 * code-made widget changes from being stored as edits.
 */
#include "exchange/commands/TMethBuildObjectQuery_SubQueryPage.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/DateUtils.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/frames/DLG_SearchCode.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtCore/QEvent>
#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// The three formats keep the page's drags apart: a node of the fields tree, the text of a value,
// and a node of the condition tree. Each drop handler tests for the formats it knows and refuses
// the rest.
const QString TMethBuildObjectQuery_SubQueryPage::FieldMimeType = u"application/x-kolvex-query-field"_s;
const QString TMethBuildObjectQuery_SubQueryPage::ValueMimeType = u"application/x-kolvex-query-value"_s;
const QString TMethBuildObjectQuery_SubQueryPage::PartMimeType = u"application/x-kolvex-query-part"_s;

namespace TMethBuildObjectQuery_SubQueryPage_impl {
namespace {

// Resource numbers for GetResMessage and its colon variant. The click table keeps some of them as
// quint16, where a delete hint of 0 means no hint.
constexpr quint16 kMsgName = 1970;
constexpr quint16 kMsgTables = 1946;
constexpr quint16 kMsgShowValues = 1953;
constexpr quint16 kMsgAutomatic = 1954;
constexpr quint16 kMsgAltSQL = 1949;
constexpr quint16 kMsgCondition = 1948;
constexpr quint16 kMsgViewFields = 1950;
constexpr quint16 kMsgPreview = 1951;
constexpr quint16 kMsgDictSearch = 1747;
constexpr quint16 kMsgParamGroup = 5924;
constexpr quint16 kMsgUseBy = 3586;
constexpr quint16 kMsgCombine = 1406;
constexpr quint16 kMsgTest = 1956;
constexpr quint16 kMsgRestriction = 2405;
// Also serves as a marker: DropOnEdit compares the label's text with this message in its colon
// form to see that the edit holds a visual's extra text. Label and comparison must use the same
// number and the same form.
constexpr quint16 kMsgAdditional = 1958;
constexpr quint16 kMsgParamRequired = 5923;
constexpr quint16 kMsgDefault = 5925;
constexpr quint16 kMsgInterval = 4345;
constexpr quint16 kMsgUseKOM = 3587;
constexpr quint16 kMsgUseDB = 3588;
constexpr quint16 kMsgAnd = 2402;
constexpr quint16 kMsgOr = 2401;
// The text is formatted with two numbers in this order: the hits found, then the hits listed.
constexpr quint16 kMsgTestResult = 2406;
constexpr quint16 kMsgTestCaption = 2370;
constexpr quint16 kMsgUnnamed = 1955;
constexpr quint16 kMsgDelete = 1721;
constexpr qint32 kHelpSubQuery = 2955;
constexpr qint32 kHelpAlternativeSQL = 2966;
// The values list and the test list show no more than these.
constexpr int kMaxValues = 256;
// Cuts the list only. With 120 hits the list gets 50 names and the message still reports 120 and
// 50.
constexpr int kMaxTestHits = 50;
// In milliseconds, as Qt expects; used for the controls' own tips and for the hints that
// eventFilter shows.
constexpr int kToolTipDuration = 5000;

// The group shown below the condition area.
enum TGroup : quint8 { grp_None, grp_Param, grp_UseBy, grp_Combine };

// What clicking a node of the condition tree sets, by the node's kind.
struct TClickRow {
    // The search key of clickRow; the first row with this kind wins.
    TSubQueryNodeKind Kind;
    quint16 Label;
    // Picks GetResMessageColon instead of GetResMessage for the label.
    bool LabelColon;
    bool LabelEnabled;
    bool EditEnabled;
    // Allows the dictionary button for this kind. The button is still enabled only if the
    // condition's field really has a dictionary.
    bool DictByField;
    // More than a display setting: DeleteClick reads it again and refuses to remove a part whose
    // row says false.
    bool DeleteEnabled;
    quint16 DeleteHint;
    // WhereNodeClick uses the node's part without a null test for grp_Param and grp_UseBy. Only a
    // kind whose part is a TKClass_KQAnd may therefore have the first, and only a TKClass_KQOrder
    // the second.
    TGroup Group;
};
// The columns follow the fields of TClickRow. The headings of the lists and the sub-query node
// itself have no row, so they get kOtherClick.
constexpr TClickRow kClickTable[] = {
    {sqnk_Condition, kMsgRestriction, false, true, true, true, true, 2403, grp_Param},
    {sqnk_Or, kMsgRestriction, false, false, false, false, true, 2403, grp_None},
    {sqnk_Visual, kMsgAdditional, true, true, true, false, true, 4921, grp_None},
    {sqnk_Order, kMsgRestriction, false, false, false, false, true, 4922, grp_UseBy},
    {sqnk_ResultField, kMsgRestriction, false, false, false, false, true, 4923, grp_None},
    {sqnk_WhereRoot, kMsgRestriction, false, false, false, false, false, 0, grp_Combine},
};
// Used for a kind without a row and when nothing is selected: everything is disabled and all three
// groups are hidden.
constexpr TClickRow kOtherClick = {sqnk_Other, kMsgRestriction, false, false, false, false, false, 0, grp_None};

// The reference points into static data, so callers may keep it.
const TClickRow& clickRow(TSubQueryNodeKind Kind)
{
    for (const TClickRow& row : kClickTable) {
        if (row.Kind == Kind)
            return row;
    }
    return kOtherClick;
}

// What a drop on a node of the condition tree does, by the target's kind: with a field, with
// a table, and which kind of node of the tree may move in front of it.
enum TFieldDrop : quint8 { fd_Refuse, fd_NewGroup, fd_ToGroup, fd_Visual, fd_Order, fd_ResultField };
struct TDropRow {
    TSubQueryNodeKind Target;
    // What a single field does when dropped here. A whole table is governed by the next member
    // instead.
    TFieldDrop Field;
    bool Table;
    // The kind that may be moved in front of the target; sqnk_Other means that nothing may.
    TSubQueryNodeKind Moves;
};
// The target decides how a field joins the conditions: on the root it opens a new group, on a
// group or one of its conditions it joins that group. Moves is set only where target and moved
// node are of the same kind, because parts change places only within their own list.
constexpr TDropRow kDropTable[] = {
    {sqnk_WhereRoot, fd_NewGroup, false, sqnk_Other},
    {sqnk_Or, fd_ToGroup, false, sqnk_Other},
    {sqnk_Condition, fd_ToGroup, false, sqnk_Other},
    {sqnk_Visuals, fd_Visual, false, sqnk_Other},
    {sqnk_Visual, fd_Visual, false, sqnk_Visual},
    {sqnk_Orders, fd_Order, false, sqnk_Other},
    {sqnk_Order, fd_Order, false, sqnk_Order},
    {sqnk_ResultFields, fd_ResultField, true, sqnk_Other},
    {sqnk_ResultField, fd_ResultField, true, sqnk_ResultField},
};
// Refuses fields, tables and moves; it covers the sub-query node and nodes without a known part.
constexpr TDropRow kNoDrop = {sqnk_Other, fd_Refuse, false, sqnk_Other};

const TDropRow& dropRow(TSubQueryNodeKind Kind)
{
    for (const TDropRow& row : kDropTable) {
        if (row.Target == Kind)
            return row;
    }
    return kNoDrop;
}

// Null for a missing node and for a node whose object is not a TK_Kolvex, so callers can pass the
// current selection unchecked.
TK_Kolvex* partOf(const TKolvexTreeNode* Node)
{
    return Node ? dynamic_cast<TK_Kolvex*>(Node->Object()) : nullptr;
}

// A dynamic_cast of null gives null, so one test of the result covers no node, no part and a part
// of another class.
template <class T>
T* partAs(const TKolvexTreeNode* Node)
{
    return dynamic_cast<T*>(partOf(Node));
}

// The address as decimal text. It serves only as a key to compare with and is not turned back into
// a pointer.
QString pointerText(const void* Pointer)
{
    return QString::number(reinterpret_cast<quintptr>(Pointer));
}

// Sets the flag for the lifetime of the guard.
class TSetupGuard {
public:
    // Remembers the old value instead of assuming false, so guards can be nested. FillPage holds
    // one while FillWhere opens and closes another, and the flag stays true until the outer one
    // ends.
    explicit TSetupGuard(bool& Flag)
        : FFlag(Flag)
        , FOld(std::exchange(Flag, true))
    {
    }
    ~TSetupGuard() { FFlag = FOld; }
    // A copy would restore the flag a second time, possibly after another guard has set it.
    TSetupGuard(const TSetupGuard&) = delete;
    TSetupGuard& operator=(const TSetupGuard&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

// The values list drags its selected value.
class TValueList : public QListWidget {
public:
    // Only stores the reference to the page, which is still under construction when the list is
    // made; the page is first used when a drag starts.
    TValueList(QWidget* Parent, const TMethBuildObjectQuery_SubQueryPage& Page)
        : QListWidget(Parent)
        , FPage(Page)
    {
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& Items) const override
    {
        // Only the first item travels. A null result means that Qt starts no drag.
        return Items.isEmpty() ? nullptr : FPage.ValueDragData(Items.constFirst());
    }

private:
    const TMethBuildObjectQuery_SubQueryPage& FPage;
};

QPushButton* newButton(QWidget& Parent, const char* Name)
{
    auto* button = new QPushButton(&Parent);
    button->setObjectName(QString::fromLatin1(Name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in one of the
    // edits could then press one of them.
    button->setAutoDefault(false);
    return button;
}

// Returns the widget with its own type, so that it can be created, named and assigned in one
// expression.
template <class T>
T* named(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

} // namespace
} // namespace TMethBuildObjectQuery_SubQueryPage_impl

// Creates the widgets, lays them out, sets the texts and the initial state, and connects the
// handlers last, so that none of the earlier steps runs one. The connections use the page as their
// context object, so they end with it.
TMethBuildObjectQuery_SubQueryPage::TMethBuildObjectQuery_SubQueryPage(QWidget* Parent)
    : QObject(Parent)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // The widgets hang below Parent and not below the page object, which is a plain QObject and
    // cannot be a widget's parent.
    PN3_Step = new QWidget(Parent);
    // The name, the fields and the values on the left.
    S3LB_TeilName = new QLabel(PN3_Step);
    S3ED_TeilName = named(new QLineEdit(PN3_Step), "S3ED_TeilName");
    // QLineEdit also cuts text set by code. A longer stored name is shown shortened, but the model
    // keeps it until the user edits the name, because filling runs under FInSetup.
    S3ED_TeilName->setMaxLength(100);
    S3LB_TeilName->setBuddy(S3ED_TeilName);
    S3LB_Fields = new QLabel(PN3_Step);
    S3TV_Fields = named(new TKolvexTreeView(PN3_Step), "S3TV_Fields");
    S3TV_Fields->setHeaderHidden(true);
    S3TV_Fields->setDragEnabled(true);
    S3TV_Fields->setDragDropMode(QAbstractItemView::DragOnly);
    // Each node may start a drag, tables included; what a table may do is decided at the drop.
    S3TV_Fields->SetNodeDragSource([this](TKolvexTreeNode* Node) { return FieldDragData(Node); });
    S3LB_Fields->setBuddy(S3TV_Fields);
    S3BO_Werte = named(new TValueList(PN3_Step, *this), "S3BO_Werte");
    S3BO_Werte->setMouseTracking(true);
    S3BT_Werte = newButton(*PN3_Step, "S3BT_Werte");
    S3CB_Auto = named(new QCheckBox(PN3_Step), "S3CB_Auto");
    // The condition area or the SQL on the right.
    auto* radios = new QWidget(PN3_Step);
    S3RB_Where = named(new QRadioButton(radios), "S3RB_Where");
    S3RB_SQL = named(new QRadioButton(radios), "S3RB_SQL");
    S3PN_Pages = named(new QStackedWidget(PN3_Step), "S3PN_Pages");
    S3PN_Where = named(new QWidget(S3PN_Pages), "S3PN_Where");
    MEAltSQL = named(new QPlainTextEdit(S3PN_Pages), "MEAltSQL");
    MEAltSQL->setAcceptDrops(true);
    MEPreview = named(new QPlainTextEdit(S3PN_Pages), "MEPreview");
    MEPreview->setReadOnly(true);
    S3PN_Pages->addWidget(S3PN_Where);
    S3PN_Pages->addWidget(MEAltSQL);
    S3PN_Pages->addWidget(MEPreview);
    S3TV_Where = named(new TKolvexTreeView(S3PN_Where), "S3TV_Where");
    S3TV_Where->setHeaderHidden(true);
    S3TV_Where->setMouseTracking(true);
    S3TV_Where->setAcceptDrops(true);
    S3TV_Where->setDragEnabled(true);
    // The tree is both a target for fields and the source of its own parts when they are
    // reordered.
    S3TV_Where->setDragDropMode(QAbstractItemView::DragDrop);
    S3TV_Where->SetNodeDragSource([this](TKolvexTreeNode* Node) { return PartDragData(Node); });
    if (TKolvexImageList* images = GlobalImageList(kil_PropertyImages)) {
        S3TV_Where->SetImages(images);
        S3TV_Fields->SetImages(images);
    }
    // Links the model's parts to the nodes of S3TV_Where. FillWhere hands it to each sub-query
    // that is shown.
    FHandler = std::make_unique<TKE_ComCtrlTreeViewHandler>();
    FHandler->SetTreeView(S3TV_Where);
    S3LB_Bed = new QLabel(S3PN_Where);
    S3ED_Clausel = named(new QLineEdit(S3PN_Where), "S3ED_Clausel");
    S3LB_Bed->setBuddy(S3ED_Clausel);
    S3BT_Delete = newButton(*S3PN_Where, "S3BT_Delete");
    S3BT_Dict = newButton(*S3PN_Where, "S3BT_Dict");
    S3BT_Dict->setText(u"..."_s);
    S3GB_Param = named(new QGroupBox(S3PN_Where), "S3GB_Param");
    // Holds the controls that make sense only for a condition asking for a value, so that
    // WhereNodeClick and ClauselChanged can switch them together. The interval controls stay
    // outside because they depend on the field's type instead.
    S3PN_ParamValue = new QWidget(S3GB_Param);
    S3CB_ParamRequired = named(new QCheckBox(S3PN_ParamValue), "S3CB_ParamRequired");
    S3LB_Default = new QLabel(S3PN_ParamValue);
    S3ED_Default = named(new QLineEdit(S3PN_ParamValue), "S3ED_Default");
    S3LB_Default->setBuddy(S3ED_Default);
    S3BT_DictParam = newButton(*S3PN_ParamValue, "S3BT_DictParam");
    S3BT_DictParam->setText(u"..."_s);
    S3CB_Interval = named(new QCheckBox(S3GB_Param), "S3CB_Interval");
    S3SE_Interval = named(new QDoubleSpinBox(S3GB_Param), "S3SE_Interval");
    S3SE_Interval->setDecimals(2);
    // The distance has no sign of its own. QDoubleSpinBox clamps what it is given, so -5 would
    // show as 0, and it rounds to the two decimals set above.
    S3SE_Interval->setRange(0, 1e9);
    S3GB_UseBy = named(new QGroupBox(S3PN_Where), "S3GB_UseBy");
    S3CB_UseKOM = named(new QCheckBox(S3GB_UseBy), "S3CB_UseKOM");
    S3CB_UseDB = named(new QCheckBox(S3GB_UseBy), "S3CB_UseDB");
    S3GB_Combine = named(new QGroupBox(S3PN_Where), "S3GB_Combine");
    S3RB_Or = named(new QRadioButton(S3GB_Combine), "S3RB_Or");
    S3RB_And = named(new QRadioButton(S3GB_Combine), "S3RB_And");
    S3Bt_SQLTest = newButton(*PN3_Step, "S3Bt_SQLTest");
    LBTestRes = named(new QListWidget(PN3_Step), "LBTestRes");
    for (QWidget* edit : {static_cast<QWidget*>(S3ED_Clausel), static_cast<QWidget*>(S3ED_Default)})
        edit->setAcceptDrops(true);
    // Layout.
    {
        auto* radioRow = new QHBoxLayout(radios);
        radioRow->setContentsMargins(0, 0, 0, 0);
        radioRow->addWidget(S3RB_Where);
        radioRow->addWidget(S3RB_SQL);
        radioRow->addStretch();
        auto* paramValue = new QGridLayout(S3PN_ParamValue);
        paramValue->setContentsMargins(0, 0, 0, 0);
        paramValue->addWidget(S3CB_ParamRequired, 0, 0, 1, 3);
        paramValue->addWidget(S3LB_Default, 1, 0);
        paramValue->addWidget(S3ED_Default, 1, 1);
        paramValue->addWidget(S3BT_DictParam, 1, 2);
        auto* param = new QGridLayout(S3GB_Param);
        param->addWidget(S3PN_ParamValue, 0, 0, 1, 2);
        param->addWidget(S3CB_Interval, 1, 0);
        param->addWidget(S3SE_Interval, 1, 1);
        auto* useBy = new QVBoxLayout(S3GB_UseBy);
        useBy->addWidget(S3CB_UseKOM);
        useBy->addWidget(S3CB_UseDB);
        auto* combine = new QHBoxLayout(S3GB_Combine);
        combine->addWidget(S3RB_Or);
        combine->addWidget(S3RB_And);
        auto* where = new QGridLayout(S3PN_Where);
        where->setContentsMargins(0, 0, 0, 0);
        where->addWidget(S3TV_Where, 0, 0, 1, 4);
        where->addWidget(S3LB_Bed, 1, 0, 1, 4);
        where->addWidget(S3ED_Clausel, 2, 0, 1, 2);
        where->addWidget(S3BT_Dict, 2, 2);
        where->addWidget(S3BT_Delete, 2, 3);
        where->addWidget(S3GB_Param, 3, 0, 1, 4);
        where->addWidget(S3GB_UseBy, 4, 0, 1, 4);
        where->addWidget(S3GB_Combine, 5, 0, 1, 4);
        where->setRowStretch(0, 1);
        auto* page = new QGridLayout(PN3_Step);
        page->setContentsMargins(0, 0, 0, 0);
        page->addWidget(S3LB_TeilName, 0, 0);
        page->addWidget(S3ED_TeilName, 1, 0);
        page->addWidget(S3LB_Fields, 2, 0);
        page->addWidget(S3TV_Fields, 3, 0);
        auto* valueRow = new QHBoxLayout;
        valueRow->addWidget(S3BT_Werte);
        valueRow->addWidget(S3CB_Auto);
        page->addLayout(valueRow, 4, 0);
        page->addWidget(S3BO_Werte, 5, 0);
        page->addWidget(radios, 0, 1);
        // Covers rows 1 to 5 of the right column, beside everything from the name edit down to the
        // values list. Row 6 is left for the test button and its result.
        page->addWidget(S3PN_Pages, 1, 1, 5, 1);
        page->addWidget(S3Bt_SQLTest, 6, 0);
        page->addWidget(LBTestRes, 6, 1);
        // Spare height goes two parts to the fields tree and one part to the values list; spare
        // width goes to the right column.
        page->setRowStretch(3, 2);
        page->setRowStretch(5, 1);
        page->setColumnStretch(1, 1);
    }
    SetControlResources();
    // Must come after all widgets exist, since findChildren sees only those made so far. It
    // searches nested children too, which reaches the controls inside the groups.
    for (QWidget* widget : PN3_Step->findChildren<QWidget*>())
        widget->setToolTipDuration(kToolTipDuration);
    // Starting state without a selection; WhereNodeClick sets all of this anew for each node.
    S3SE_Interval->setEnabled(false);
    S3GB_Param->hide();
    S3GB_UseBy->hide();
    S3GB_Combine->hide();
    // The change handlers.
    connect(S3ED_TeilName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    // The handlers take no arguments and read the widgets' state themselves, so they can also be
    // called directly.
    connect(S3TV_Fields, &QTreeWidget::currentItemChanged, this, [this] { FieldChanged(); });
    connect(S3BT_Werte, &QPushButton::clicked, this, [this] { ShowValuesClick(); });
    connect(S3CB_Auto, &QCheckBox::toggled, this, [this] { AutoChanged(); });
    // One radio button is enough: the two share a parent and exclude each other, so each switch
    // toggles this one exactly once. The same holds for S3RB_And below.
    connect(S3RB_Where, &QRadioButton::toggled, this, [this] { ShowSQLPage(); });
    // While nodes are remade the selection passes through intermediate nodes. Those changes are
    // skipped, and FillPage and RefreshPart call WhereNodeClick once for the final selection.
    connect(S3TV_Where, &QTreeWidget::currentItemChanged, this, [this] {
        if (!FInSetup)
            WhereNodeClick();
    });
    connect(S3TV_Where, &QTreeWidget::itemDoubleClicked, this, [this] { WhereDoubleClick(); });
    connect(S3ED_Clausel, &QLineEdit::textChanged, this, [this] { ClauselChanged(); });
    connect(S3BT_Delete, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(S3BT_Dict, &QPushButton::clicked, this, [this] { DictClick(); });
    connect(S3BT_DictParam, &QPushButton::clicked, this, [this] { DictParamClick(); });
    connect(S3CB_ParamRequired, &QCheckBox::toggled, this, [this] { ParamChanged(); });
    connect(S3CB_Interval, &QCheckBox::toggled, this, [this] { ParamChanged(); });
    connect(S3SE_Interval, &QDoubleSpinBox::valueChanged, this, [this] { ParamChanged(); });
    connect(S3ED_Default, &QLineEdit::textChanged, this, [this] { ParamChanged(); });
    connect(S3CB_UseKOM, &QCheckBox::toggled, this, [this] { UseByChanged(); });
    connect(S3CB_UseDB, &QCheckBox::toggled, this, [this] { UseByChanged(); });
    connect(S3RB_And, &QRadioButton::toggled, this, [this] { CombineChanged(); });
    connect(S3Bt_SQLTest, &QPushButton::clicked, this, [this] { TestClick(); });
    // Item views and the text edit receive drag and tooltip events on their viewport, line edits
    // on themselves. eventFilter compares against these same objects.
    for (QObject* watched : {static_cast<QObject*>(S3TV_Where->viewport()), static_cast<QObject*>(S3ED_Clausel),
                             static_cast<QObject*>(S3ED_Default), static_cast<QObject*>(MEAltSQL->viewport()),
                             static_cast<QObject*>(S3BO_Werte->viewport())})
        watched->installEventFilter(this);
}

TMethBuildObjectQuery_SubQueryPage::~TMethBuildObjectQuery_SubQueryPage()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // The sub-query belongs to the builder's working query, which is gone by now.
    SingleQuery = nullptr;
}

// The captions of S3RB_Where and S3RB_SQL are not set here because they depend on the kind of
// sub-query; FillPage sets them.
void TMethBuildObjectQuery_SubQueryPage::SetControlResources()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    S3LB_TeilName->setText(GetResMessage(kMsgName));
    S3LB_Fields->setText(GetResMessageColon(kMsgTables));
    S3BT_Werte->setText(GetResMessage(kMsgShowValues));
    S3CB_Auto->setText(GetResMessage(kMsgAutomatic));
    S3BT_Dict->setToolTip(GetResMessage(kMsgDictSearch));
    S3BT_DictParam->setToolTip(GetResMessage(kMsgDictSearch));
    S3GB_Param->setTitle(GetResMessage(kMsgParamGroup));
    S3CB_ParamRequired->setText(GetResMessage(kMsgParamRequired));
    S3LB_Default->setText(GetResMessageColon(kMsgDefault));
    S3CB_Interval->setText(GetResMessage(kMsgInterval) + u" ( + - )"_s);
    S3GB_UseBy->setTitle(GetResMessage(kMsgUseBy));
    S3CB_UseKOM->setText(GetResMessage(kMsgUseKOM));
    S3CB_UseDB->setText(GetResMessage(kMsgUseDB));
    S3GB_Combine->setTitle(GetResMessage(kMsgCombine));
    S3RB_And->setText(GetResMessage(kMsgAnd));
    S3RB_Or->setText(GetResMessage(kMsgOr));
    S3Bt_SQLTest->setText(GetResMessage(kMsgTest));
    S3LB_Bed->setText(GetResMessage(kMsgRestriction));
    S3BT_Delete->setText(GetResMessage(kMsgDelete));
}

// Walks up from the page's widget, since the builder is an ancestor but need not be the direct
// parent. Null when the page sits in another window, so callers test the result.
TMethBuildObjectQuery* TMethBuildObjectQuery_SubQueryPage::Builder() const
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    for (QWidget* widget = PN3_Step; widget; widget = widget->parentWidget()) {
        if (auto* builder = qobject_cast<TMethBuildObjectQuery*>(widget))
            return builder;
    }
    return nullptr;
}

// Only raises the builder's flag; nothing is stored or run here. Without a builder it does
// nothing.
void TMethBuildObjectQuery_SubQueryPage::Changed()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (TMethBuildObjectQuery* builder = Builder())
        builder->QueryChanged = true;
}

qint32 TMethBuildObjectQuery_SubQueryPage::HelpTopic(const TKClass_KQSingleQuery& Query) const
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    return Query.GetQueryType() == kqsqt_UserSQL ? kHelpAlternativeSQL : kHelpSubQuery;
}

// ---------------------------------------------------------------------------------------------
// Filling and storing

void TMethBuildObjectQuery_SubQueryPage::FillPage(TKClass_KQSingleQuery& Query, TPJO_Database& TheDatabase, bool)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // Both objects are borrowed and must stay alive while the page shows them. They are set first
    // because FillFields and FillWhere read them.
    SingleQuery = &Query;
    Database = &TheDatabase;
    {
        // The block ends the guard before ShowSQLPage runs, which would return at once while
        // FInSetup is set.
        TSetupGuard setup(FInSetup);
        S3ED_TeilName->setText(Query.QueryName());
        // Decides the captions and the view shown first. With user SQL the second radio button
        // leads to the editable text, otherwise to a generated preview.
        const bool alternative = Query.GetQueryType() == kqsqt_UserSQL;
        if (alternative) {
            S3RB_Where->setText(GetResMessage(kMsgViewFields));
            S3RB_SQL->setText(GetResMessage(kMsgAltSQL));
        } else {
            S3RB_Where->setText(GetResMessage(kMsgCondition) + u'/' + GetResMessage(kMsgViewFields));
            S3RB_SQL->setText(GetResMessage(kMsgPreview));
        }
        // Read for every kind of sub-query, so GetUserSQL must return an object even where the SQL
        // is not used.
        MEAltSQL->setPlainText(Query.GetUserSQL()->SQL());
        S3CB_Auto->setChecked(Query.PreviewTableValues());
        // Forgets the field whose values were listed. Otherwise the same path in the next
        // sub-query would look already loaded, and ShowValuesClick would skip reading it.
        OldFldList.clear();
        S3BO_Werte->clear();
        LastWerteHint = -1;
        LastWhereHint = nullptr;
        FillFields();
        FillWhere(nullptr);
        LBTestRes->clear();
        (alternative ? S3RB_SQL : S3RB_Where)->setChecked(true);
    }
    ShowSQLPage();
    // The selection made by FillWhere was ignored under the guard, so the controls below the tree
    // are set here.
    WhereNodeClick();
}

// Name, conditions, sort orders and result fields are already in the model, written by their
// handlers. Only what StoreEdits covers is still to be written before the page lets go of the
// sub-query.
void TMethBuildObjectQuery_SubQueryPage::StorePage(TKClass_KQSingleQuery& Query)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    StoreEdits(Query);
    // The page is left: the sub-query no longer shows itself in the page's tree.
    TSetupGuard setup(FInSetup);
    // Has to precede clear(), which deletes the nodes; the parts would otherwise keep links to
    // them.
    Query.TreeViewUI_ClearConnection();
    S3TV_Where->clear();
    FDragPart = nullptr;
    LastWhereHint = nullptr;
    // From here until the next FillPage, the handlers that test SingleQuery do nothing.
    SingleQuery = nullptr;
}

// Shared by StorePage and TestClick, so that a test runs the SQL as typed without leaving the
// page. The preview text of other kinds is generated and is therefore not written back.
void TMethBuildObjectQuery_SubQueryPage::StoreEdits(TKClass_KQSingleQuery& Query)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (Query.GetQueryType() == kqsqt_UserSQL)
        Query.GetUserSQL()->SetSQL(MEAltSQL->toPlainText());
    Query.SetPreviewTableValues(S3CB_Auto->isChecked());
}

void TMethBuildObjectQuery_SubQueryPage::FillFields()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // The view is emptied before FFieldTree is replaced, so no node outlives the tree it was made
    // from.
    S3TV_Fields->clear();
    FFieldTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // An alternative SQL not written yet has no fields.
    const bool unwritten = SingleQuery->GetQueryType() == kqsqt_UserSQL && SingleQuery->GetUserSQL()->SQL().trimmed().isEmpty();
    // An error is shown, but filling goes on: the tree then holds whatever was built before the
    // failure, and the rest of the page stays usable.
    try {
        if (!unwritten)
            SingleQuery->BuildTableParameters(FFieldTree.get(), *Database, 0);
    } catch (...) {
        HandleCurrentException(this);
    }
    FFieldTree->ItemsToTreeView(S3TV_Fields, false);
    // No field is chosen to begin with, so SelectedFieldType gives a null type until the user
    // picks one.
    S3TV_Fields->setCurrentItem(nullptr);
}

// Makes the whole condition tree anew. The old links and nodes go first, then the handler is set,
// then the nodes are added. The remembered drag and hint nodes are dropped because clear() deletes
// them.
void TMethBuildObjectQuery_SubQueryPage::FillWhere(TK_Kolvex* Select)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    TSetupGuard setup(FInSetup);
    SingleQuery->TreeViewUI_ClearConnection();
    S3TV_Where->clear();
    FDragPart = nullptr;
    LastWhereHint = nullptr;
    // Set only while the nodes are made, and reset directly afterwards; RefreshPart does the same.
    SingleQuery->KOMBuildMethod = true;
    SingleQuery->SetTreeViewUI_Handler(FHandler.get());
    SingleQuery->TreeViewUI_AddRootClassTree();
    SingleQuery->KOMBuildMethod = false;
    S3TV_Where->expandAll();
    // A part may have no node, or none may be asked for, as in FillPage. The first top node is
    // then selected.
    if (Select && Select->TreeViewUI_HasConnection())
        Select->TreeViewUI_SelectNode();
    else
        S3TV_Where->setCurrentItem(S3TV_Where->topLevelItem(0));
}

// Call it after the model has changed: it remakes the nodes below Part and selects Select, or Part
// itself if Select has no node. Node pointers taken below Part before the call must not be used
// afterwards, which is why the two remembered ones are reset.
void TMethBuildObjectQuery_SubQueryPage::RefreshPart(TK_Kolvex* Part, TK_Kolvex* Select)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // The builder's reading of the tree holds while the nodes are made again.
    SingleQuery->KOMBuildMethod = true;
    {
        // The guard silences the selection changes of the rebuild. The single WhereNodeClick at
        // the end then fills the controls for the final selection.
        TSetupGuard setup(FInSetup);
        LastWhereHint = nullptr;
        FDragPart = nullptr;
        Part->TreeViewUI_RefreshChildNodes(true);
        Part->TreeViewUI_ExpandNode(true);
        Part->TreeViewUI_RefreshNodeNames();
        if (Select && Select->TreeViewUI_HasConnection())
            Select->TreeViewUI_SelectNode();
        else
            Part->TreeViewUI_SelectNode();
    }
    SingleQuery->KOMBuildMethod = false;
    WhereNodeClick();
}

// ---------------------------------------------------------------------------------------------
// The condition area

TSubQueryNodeKind TMethBuildObjectQuery_SubQueryPage::NodeKind(const TKolvexTreeNode* Node)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // The first matching cast decides. A class derived from another one tested here would have to
    // be tested before it, or it would get its base's kind.
    TK_Kolvex* part = partOf(Node);
    if (!part)
        return sqnk_Other;
    // Has a kind of its own but a row in neither table, so selecting it disables the controls and
    // it accepts no drop.
    if (dynamic_cast<TKClass_KQSingleQuery*>(part))
        return sqnk_SubQuery;
    if (dynamic_cast<TKClass_KQWhere*>(part))
        return sqnk_WhereRoot;
    if (dynamic_cast<TKClass_KQOr*>(part))
        return sqnk_Or;
    if (dynamic_cast<TKClass_KQAnd*>(part))
        return sqnk_Condition;
    if (dynamic_cast<TKClass_KQVisuals*>(part))
        return sqnk_Visuals;
    if (dynamic_cast<TKClass_KQVisual*>(part))
        return sqnk_Visual;
    if (dynamic_cast<TKClass_KQOrders*>(part))
        return sqnk_Orders;
    if (dynamic_cast<TKClass_KQOrder*>(part))
        return sqnk_Order;
    if (dynamic_cast<TKClass_KQResultFields*>(part))
        return sqnk_ResultFields;
    if (dynamic_cast<TKClass_KQResultField*>(part))
        return sqnk_ResultField;
    return sqnk_Other;
}

TK_Kolvex* TMethBuildObjectQuery_SubQueryPage::SelectedPart() const
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    return partOf(S3TV_Where->Selected());
}

// Sets every control below the tree from the click row of the selected node, then loads the one
// group that the row shows. It only reads the model.
void TMethBuildObjectQuery_SubQueryPage::WhereNodeClick()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    TKolvexTreeNode* node = S3TV_Where->Selected();
    const TClickRow& row = clickRow(NodeKind(node));
    // Without the guard, setting the texts and check boxes below would call the change handlers,
    // which would write to the model and mark the query as changed by a mere click.
    TSetupGuard setup(FInSetup);
    S3LB_Bed->setText(row.LabelColon ? GetResMessageColon(row.Label) : GetResMessage(row.Label));
    S3LB_Bed->setEnabled(row.LabelEnabled);
    // Stays empty for every node that is neither a condition nor a visual, which clears what the
    // previous node left in the edit.
    QString text;
    if (auto* condition = partAs<TKClass_KQAnd>(node); condition && row.Kind == sqnk_Condition)
        text = condition->Condition();
    else if (auto* visual = partAs<TKClass_KQVisual>(node))
        text = visual->ExtendText();
    S3ED_Clausel->setText(text);
    S3ED_Clausel->setEnabled(row.EditEnabled);
    bool hasDictionary = false;
    if (row.DictByField) {
        if (auto* condition = partAs<TKClass_KQAnd>(node))
            hasDictionary = FieldDictionary(condition->FieldName()) != nullptr;
    }
    S3BT_Dict->setEnabled(hasDictionary);
    S3BT_Delete->setEnabled(row.DeleteEnabled);
    // An empty tip removes the one left from the node selected before.
    S3BT_Delete->setToolTip(row.DeleteHint ? GetResMessage(row.DeleteHint) : QString());
    S3GB_Param->setVisible(row.Group == grp_Param);
    S3GB_UseBy->setVisible(row.Group == grp_UseBy);
    S3GB_Combine->setVisible(row.Group == grp_Combine);
    switch (row.Group) {
    case grp_Param: {
        auto* condition = partAs<TKClass_KQAnd>(node);
        S3CB_ParamRequired->setChecked(condition->ParamRequired());
        S3ED_Default->setText(condition->DefaultValue());
        S3CB_Interval->setChecked(condition->AddDistanceValue());
        S3SE_Interval->setValue(condition->DistanceValue());
        // Required flag and default value apply only if the condition's text asks for a value. On
        // a text field with such a condition they are enabled, while the interval below stays
        // disabled because the type is not 'N'.
        const bool param = condition->IsParam();
        S3PN_ParamValue->setEnabled(param);
        S3BT_DictParam->setEnabled(param && hasDictionary);
        bool number = false;
        if (SingleQuery && Database) {
            // A type that cannot be found out counts as not numeric. The user has merely selected
            // a node, so no error is shown.
            try {
                number = SingleQuery->Field_TypeNeeded(condition->FieldName(), Database) == u'N';
            } catch (...) {
                number = false;
            }
        }
        S3CB_Interval->setEnabled(number);
        S3SE_Interval->setEnabled(S3CB_Interval->isEnabled());
        break;
    }
    case grp_UseBy: {
        auto* order = partAs<TKClass_KQOrder>(node);
        S3CB_UseKOM->setChecked(order->UseKOM());
        S3CB_UseDB->setChecked(order->UseDB());
        break;
    }
    case grp_Combine:
        (SingleQuery->AndTree() ? S3RB_And : S3RB_Or)->setChecked(true);
        break;
    case grp_None:
        break;
    }
}

// Runs on each keystroke. Trailing blanks are cut for the model only, and an empty name is stored
// as the "unnamed" text while the edit itself stays empty, so the user can go on typing.
void TMethBuildObjectQuery_SubQueryPage::NameChanged()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (FInSetup || !SingleQuery)
        return;
    QString name = TrimRightText(S3ED_TeilName->text());
    if (name.isEmpty())
        name = GetResMessage(kMsgUnnamed);
    SingleQuery->SetQueryName(name);
    SingleQuery->TreeViewUI_RefreshNodeName();
    Changed();
}

void TMethBuildObjectQuery_SubQueryPage::ClauselChanged()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // Also while the page is filled the condition edit keeps the node's caption; the model is
    // written only by the user.
    if (FInSetup)
        return;
    TKolvexTreeNode* node = S3TV_Where->Selected();
    if (auto* condition = partAs<TKClass_KQAnd>(node)) {
        condition->SetCondition(TrimRightText(S3ED_Clausel->text()));
        // The caption is set directly, without RefreshPart, because that would load the edit again
        // from the model. After typing "= " the model holds "=", and reloading would take the
        // blank away before the value could be typed.
        node->SetText(condition->FieldName() + u' ' + condition->Condition());
        Changed();
        // The parameter preferences follow whether the text asks for a value.
        const bool param = condition->IsParam();
        // Typing can turn a condition into one that asks for a value, or back, so the default
        // controls follow at once.
        S3PN_ParamValue->setEnabled(param);
        S3BT_DictParam->setEnabled(param && S3BT_Dict->isEnabled());
    } else if (auto* visual = partAs<TKClass_KQVisual>(node)) {
        // Not trimmed, unlike a condition: the text is joined directly to the field name, so a
        // leading blank is what separates the two in the caption.
        visual->SetExtendText(S3ED_Clausel->text());
        node->SetText(visual->FieldName() + visual->ExtendText());
        Changed();
    }
}

// Serves all four parameter controls and writes all their values. This works because
// WhereNodeClick has loaded them from the same condition, so the untouched ones write back what
// they show.
void TMethBuildObjectQuery_SubQueryPage::ParamChanged()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (FInSetup)
        return;
    auto* condition = partAs<TKClass_KQAnd>(S3TV_Where->Selected());
    if (!condition)
        return;
    condition->SetParamRequired(S3CB_ParamRequired->isChecked());
    condition->SetAddDistanceValue(S3CB_Interval->isChecked());
    condition->SetDistanceValue(S3SE_Interval->value());
    const QString value = TrimRightText(S3ED_Default->text());
    // A new default makes the last value and the condition built from it outdated, so they are
    // cleared. If only a check box or the distance changed, they are kept.
    if (value != condition->DefaultValue()) {
        condition->SetDefaultValue(value);
        condition->SetLastParamValue(QString());
        condition->RuntimeParam.clear();
        condition->FinalCondition.clear();
    }
    Changed();
}

// Writes both flags whichever box was clicked; the untouched one keeps the value loaded for this
// order.
void TMethBuildObjectQuery_SubQueryPage::UseByChanged()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (FInSetup)
        return;
    auto* order = partAs<TKClass_KQOrder>(S3TV_Where->Selected());
    if (!order)
        return;
    order->SetUseKOM(S3CB_UseKOM->isChecked());
    order->SetUseDB(S3CB_UseDB->isChecked());
    Changed();
}

void TMethBuildObjectQuery_SubQueryPage::CombineChanged()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (FInSetup || !SingleQuery)
        return;
    SingleQuery->SetAndTree(S3RB_And->isChecked());
    Changed();
    // Remakes the nodes under the conditions' root and selects it. WhereNodeClick then sets the
    // radio buttons under FInSetup, so this handler is not entered again.
    RefreshPart(SingleQuery->GetWhere(), SingleQuery->GetWhere());
}

void TMethBuildObjectQuery_SubQueryPage::AutoChanged()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (FInSetup || !SingleQuery)
        return;
    SingleQuery->SetPreviewTableValues(S3CB_Auto->isChecked());
    Changed();
    // Switching it on lists the selected field's values at once; switching it off leaves the
    // current list alone.
    if (S3CB_Auto->isChecked())
        ShowValuesClick();
}

void TMethBuildObjectQuery_SubQueryPage::DeleteClick()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    TKolvexTreeNode* node = S3TV_Where->Selected();
    TK_Kolvex* part = partOf(node);
    // Checked here too, so that the root and the headings cannot be removed even if the button's
    // state were out of step.
    if (!part || !clickRow(NodeKind(node)).DeleteEnabled)
        return;
    TK_Kolvex* list = nullptr;
    TK_Kolvex* select = nullptr;
    switch (NodeKind(node)) {
    case sqnk_Condition: {
        // Conditions are nested as root, group, list of conditions, condition. Both parents are
        // fetched before the removal, since the part must not be used after it.
        auto* ands = dynamic_cast<TKClass_KQAnds*>(part->ParentKolvex);
        auto* group = ands ? dynamic_cast<TKClass_KQOr*>(ands->ParentKolvex) : nullptr;
        // A group left without conditions goes as well: removing the only condition of a group
        // removes both, removing one of two leaves the group with the other.
        part->RemoveFromCollection();
        if (group && ands->ConditionCount() == 0)
            group->RemoveFromCollection();
        list = SingleQuery->GetWhere();
        break;
    }
    case sqnk_Or:
        part->RemoveFromCollection();
        list = SingleQuery->GetWhere();
        break;
    default:
        // The parent is read before the removal and names the list to refresh.
        list = part->ParentKolvex;
        part->RemoveFromCollection();
        break;
    }
    // The removed part can no longer be selected, so the selection moves to what is being
    // refreshed.
    select = list;
    Changed();
    RefreshPart(list, select);
}

void TMethBuildObjectQuery_SubQueryPage::WhereDoubleClick()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    TKolvexTreeNode* node = S3TV_Where->Selected();
    if (auto* visual = partAs<TKClass_KQVisual>(node)) {
        // Each double click goes one step round: unsorted, ascending, descending, unsorted again.
        // An order entry below only switches between ascending and descending.
        const TKQ_VisualSort next = visual->GetSortType() == kqvs_NoSort    ? kqvs_AscSort
                                    : visual->GetSortType() == kqvs_AscSort ? kqvs_DescSort
                                                                            : kqvs_NoSort;
        visual->SetSortType(next);
        // Only the picture shows the direction, so the node's image is renewed and no nodes are
        // remade.
        visual->TreeViewUI_RefreshImage();
        Changed();
    } else if (auto* order = partAs<TKClass_KQOrder>(node)) {
        order->SetSortType(order->GetSortType() == kqvo_AscSort ? kqvo_DescSort : kqvo_AscSort);
        order->TreeViewUI_RefreshImage();
        Changed();
    }
}

// ---------------------------------------------------------------------------------------------
// Dictionaries

TKClass_Dictionary* TMethBuildObjectQuery_SubQueryPage::FieldDictionary(const QString& Field)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // Null stands for "no dictionary" on every path: no sub-query, no field, no definition, no
    // descriptor or an error. Callers need just the one test.
    if (!SingleQuery || !Database || Field.isEmpty())
        return nullptr;
    try {
        // A temporary definition for Field_Needed to fill; it is released on return, after its
        // descriptor has been copied.
        TKOwned<TKClass_FieldDef> definition = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
        if (!SingleQuery->Field_Needed(Field, Database, *definition))
            return nullptr;
        const QString descriptor = definition->Field_Dic();
        TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
        if (descriptor.isEmpty() || !registration)
            return nullptr;
        return registration->LoadDictionary(descriptor, Database);
    } catch (...) {
        // Errors stay silent because this also runs for tooltips and for each selected condition,
        // where a message box would get in the way.
        return nullptr;
    }
}

void TMethBuildObjectQuery_SubQueryPage::DictClick()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    TKolvexTreeNode* node = S3TV_Where->Selected();
    auto* condition = partAs<TKClass_KQAnd>(node);
    TKClass_Dictionary* dictionary = condition ? FieldDictionary(condition->FieldName()) : nullptr;
    QString codes;
    // A cancelled search and an empty code both leave the condition as it is.
    if (!dictionary || !SearchDictionaryCode(dictionary, QString(), codes) || codes.isEmpty())
        return;
    // Appends the code in quotes: with "= " in the edit and code 12 the result is "= '12'".
    // Setting the text runs ClauselChanged, which stores it in the model.
    S3ED_Clausel->setText(S3ED_Clausel->text() + u'\'' + codes + u'\'');
}

void TMethBuildObjectQuery_SubQueryPage::DictParamClick()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    auto* condition = partAs<TKClass_KQAnd>(S3TV_Where->Selected());
    TKClass_Dictionary* dictionary = condition ? FieldDictionary(condition->FieldName()) : nullptr;
    QString codes;
    // An empty code is accepted here, unlike in DictClick, and clears the default. ParamChanged
    // stores the new text.
    if (!dictionary || !SearchDictionaryCode(dictionary, QString(), codes))
        return;
    S3ED_Default->setText(codes);
}

QString TMethBuildObjectQuery_SubQueryPage::ValueHint(int Row)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    QListWidgetItem* item = S3BO_Werte->item(Row);
    // OldFldList is the field the list was filled for, so the dictionary fits the values shown.
    // Row -1, with no value under the mouse, has no item and gives an empty hint.
    TKClass_Dictionary* dictionary = item ? FieldDictionary(OldFldList) : nullptr;
    if (!dictionary)
        return QString();
    return dictionary->TRANSLATE_Content(item->text(), 0, 0, false, tlo_AppendBlanks, TTranslateTextKind::Klartext);
}

// Explains the codes used in a condition, one line for each that has a long text. Of three codes
// with one unknown to the dictionary, two lines appear.
QString TMethBuildObjectQuery_SubQueryPage::WhereHint(TKolvexTreeNode* Node)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    auto* condition = partAs<TKClass_KQAnd>(Node);
    TKClass_Dictionary* dictionary = condition ? FieldDictionary(condition->FieldName()) : nullptr;
    if (!dictionary)
        return QString();
    TStringList codes;
    condition->GetCodeList(codes);
    QStringList lines;
    for (qsizetype i = 0; i < codes.Count(); ++i) {
        QString text;
        if (dictionary->GetDefaultLongText(codes[i], text))
            lines.append(text);
    }
    return lines.join(u"\r\n"_s);
}

// ---------------------------------------------------------------------------------------------
// Fields and values

QString TMethBuildObjectQuery_SubQueryPage::FieldPath(const TKolvexTreeNode* Node)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // A node without a parent is a table. Callers rely on the empty path to tell a table from a
    // field.
    if (!Node || !Node->Parent())
        return QString();
    // Joins the bracketed parts of both captions: a field "Weight [WGT]" below a table "Animals
    // [ANI]" gives "ANI.WGT".
    return ExtractBracketed(Node->Parent()->Text(), u'[', u']') + u'.' + ExtractBracketed(Node->Text(), u'[', u']');
}

QChar TMethBuildObjectQuery_SubQueryPage::SelectedFieldType() const
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    const QString path = FieldPath(S3TV_Fields->Selected());
    // The null character means that no field is selected, which PreparedValue answers by leaving
    // the value unchanged.
    if (path.isEmpty() || !SingleQuery || !Database)
        return QChar();
    try {
        return SingleQuery->Field_TypeNeeded(path, Database);
    } catch (...) {
        // If the type cannot be found the field is treated as text.
        return u'C';
    }
}

void TMethBuildObjectQuery_SubQueryPage::FieldChanged()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (FInSetup)
        return;
    if (S3CB_Auto->isChecked()) {
        // ShowValuesClick moves the focus to the values list. It is given back to the tree so that
        // the user can go on through the fields with the arrow keys.
        ShowValuesClick();
        S3TV_Fields->setFocus();
        return;
    }
    // The listed values belong to the field left behind. Clearing the path as well makes the next
    // click read again, even for the same field.
    S3BO_Werte->clear();
    OldFldList.clear();
    LastWerteHint = -1;
}

void TMethBuildObjectQuery_SubQueryPage::ShowValuesClick()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (!SingleQuery || !Database)
        return;
    const QString path = FieldPath(S3TV_Fields->Selected());
    // For an unchanged path the values are not read again; the call only moves the focus to the
    // list.
    if (path != OldFldList) {
        S3BO_Werte->clear();
        LastWerteHint = -1;
        // Remembered before reading, so after a failed read further clicks on the same field do
        // not repeat the error. Choosing another field resets it.
        OldFldList = path;
        // The columns of an alternative SQL name no table to read from.
        if (!path.isEmpty() && SingleQuery->GetQueryType() != kqsqt_UserSQL) {
            TStringList values;
            try {
                // A template reads by the full path. Other kinds split it into pool and field, and
                // read within the builder's project if there is one, otherwise from the whole
                // database.
                if (SingleQuery->GetQueryType() == kqsqt_UserTemplate) {
                    Database->ReadFieldValues(path, true, &values);
                } else {
                    QString pool;
                    QString field;
                    TKClass_ObjectTypeDefinitions::GetPoolAndTabVar(path, pool, field);
                    TMethBuildObjectQuery* builder = Builder();
                    if (builder && builder->TheProjekt)
                        builder->TheProjekt->PROJECT_GetValueList(pool, field, QString(), true, values);
                    else
                        Database->INFO_GetValueList(QString(), pool, field, QString(), true, values);
                }
            } catch (...) {
                // After the error is shown, the values read so far are still listed.
                HandleCurrentException(this);
            }
            QStringList sorted;
            for (qsizetype i = 0; i < values.Count(); ++i)
                sorted.append(values[i]);
            // std::unique removes equal neighbours only, so the values are sorted first: B, A, B
            // becomes A, B. The limit is applied last, so it counts distinct values and keeps the
            // first ones in sort order.
            std::sort(sorted.begin(), sorted.end());
            sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
            if (sorted.size() > kMaxValues)
                sorted.resize(kMaxValues);
            S3BO_Werte->addItems(sorted);
        }
    }
    S3BO_Werte->setFocus();
}

QString TMethBuildObjectQuery_SubQueryPage::PreparedValue(const QString& Value, bool ForDefault) const
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // A type is found only when a database is set, so Database can be used below without a test.
    // Dates are formatted there as text, by passing 'C' for 'D'.
    const QChar type = SelectedFieldType();
    if (type.isNull())
        return Value;
    if (ForDefault) {
        // A default is stored unquoted. Only its notation is adapted: "3,5" becomes "3.5" for a
        // number, and dates are normalised.
        if (type == u'N')
            return QString(Value).replace(u',', u'.');
        if (type == u'D')
            return NormalizeDateText(Value);
        return Value;
    }
    // Quoted and checked as the model formats a parameter: quotes doubled, numbers with ".".
    if (type == u'C' || type == u'D' || type == u'M' || type == u'N')
        return Database->FormatParamValue(Value, type == u'D' ? u'C' : type);
    return Value;
}

// Carries the node's address as a key, which FieldNodeOf looks up at the drop. The caller receives
// a new object and becomes responsible for it.
QMimeData* TMethBuildObjectQuery_SubQueryPage::FieldDragData(TKolvexTreeNode* Node) const
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (!Node)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(FieldMimeType, pointerText(Node).toLatin1());
    return data;
}

// Carries the text itself, in UTF-8 as DropOnEdit reads it; quoting waits until the drop, when the
// target is known.
QMimeData* TMethBuildObjectQuery_SubQueryPage::ValueDragData(const QListWidgetItem* Item) const
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (!Item)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(ValueMimeType, Item->text().toUtf8());
    return data;
}

QMimeData* TMethBuildObjectQuery_SubQueryPage::PartDragData(TKolvexTreeNode* Node) const
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    const TSubQueryNodeKind kind = NodeKind(Node);
    // Only these three kinds have a user-defined order. Conditions, groups and headings start no
    // drag.
    if (kind != sqnk_Visual && kind != sqnk_Order && kind != sqnk_ResultField)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(PartMimeType, pointerText(Node).toLatin1());
    // The drop compares this node with the key in the drag data. Rebuilding the tree resets it, so
    // a drag from before a rebuild is refused.
    const_cast<TMethBuildObjectQuery_SubQueryPage*>(this)->FDragPart = Node;
    return data;
}

TKolvexTreeNode* TMethBuildObjectQuery_SubQueryPage::FieldNodeOf(const QMimeData& Data) const
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // The node is looked up again among the tree's own nodes.
    const QString key = QString::fromLatin1(Data.data(FieldMimeType));
    // If the fields tree was rebuilt in the meantime and the key fits no node, the result is null;
    // the old address itself is never followed.
    for (TKolvexTreeNode* node : S3TV_Fields->AllNodes()) {
        if (pointerText(node) == key)
            return node;
    }
    return nullptr;
}

// Handles two kinds of drag: a part of this tree that changes its place, and a field or table that
// is added. Returns true once the drop has been carried out, false if it was refused with the
// model untouched.
bool TMethBuildObjectQuery_SubQueryPage::DropOnWhere(const QMimeData& Data, TKolvexTreeNode* Target)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (!SingleQuery || !Target)
        return false;
    const TSubQueryNodeKind kind = NodeKind(Target);
    const TDropRow& row = dropRow(kind);
    // May be null for a node without a part. Such a node has the kind sqnk_Other, whose row
    // refuses everything before target is used.
    TK_Kolvex* target = partOf(Target);
    // A part of the tree moved in front of a sibling.
    if (Data.hasFormat(PartMimeType)) {
        // The key is compared before NodeKind reads the node, so a drag that does not match the
        // remembered part ends here.
        TKolvexTreeNode* dragged = FDragPart;
        if (!dragged || pointerText(dragged) != QString::fromLatin1(Data.data(PartMimeType)) ||
            row.Moves == sqnk_Other || NodeKind(dragged) != row.Moves || dragged == Target)
            return false;
        TK_Kolvex* part = partOf(dragged);
        TK_Kolvex* list = part->ParentKolvex;
        // Parts move only within one list; a place in another list has no meaning for them.
        if (!list || list != target->ParentKolvex)
            return false;
        // Taking the part out shifts later ones down, hence the correction. In A B C D, A dropped
        // on D goes from 0 to 3 - 1 = 2 and gives B C A D. D dropped on B goes from 3 to 1 and
        // needs no correction: A D B C.
        const qsizetype from = list->IndexOf(part);
        qsizetype to = list->IndexOf(target);
        if (from < to)
            --to;
        list->MoveItem(from, to);
        // The sort numbers must follow the new positions before the nodes are made again.
        list->SetSortIDsByOrder();
        Changed();
        RefreshPart(list, part);
        return true;
    }
    if (!Data.hasFormat(FieldMimeType))
        return false;
    TKolvexTreeNode* fieldNode = FieldNodeOf(Data);
    // The dragged field must still be the selected one.
    if (!fieldNode || fieldNode != S3TV_Fields->Selected())
        return false;
    const QString field = FieldPath(fieldNode);
    // A table adds its missing fields to the result fields.
    if (field.isEmpty()) {
        // Only the result fields, as heading or entry, take a whole table.
        if (!row.Table)
            return false;
        TKClass_KQResultFields* results = SingleQuery->GetResultFields();
        // Names are compared without regard to case. If a table has A, B and C and the result
        // fields already hold "b" of that table, A and C are added.
        for (int i = 0; i < fieldNode->Count(); ++i) {
            const QString path = FieldPath(fieldNode->Item(i));
            bool held = false;
            for (qsizetype r = 0; r < results->Count() && !held; ++r)
                held = results->ResultField(r)->FieldName().compare(path, Qt::CaseInsensitive) == 0;
            if (!held)
                results->AddResultField(path);
        }
        Changed();
        RefreshPart(results, results);
        return true;
    }
    TK_Kolvex* list = nullptr;
    TK_Kolvex* added = nullptr;
    switch (row.Field) {
    case fd_Refuse:
        return false;
    case fd_NewGroup:
        // Opens a group with one condition whose text is still empty, for the user to fill in.
        added = SingleQuery->GetWhere()->AddOr()->AddAnd(field, QString());
        list = SingleQuery->GetWhere();
        break;
    case fd_ToGroup: {
        // The target is either the group itself or one of its conditions. From a condition the
        // group is two levels up, past the list that holds the conditions.
        auto* group = dynamic_cast<TKClass_KQOr*>(target);
        if (!group) {
            TK_Kolvex* ands = target->ParentKolvex;
            group = ands ? dynamic_cast<TKClass_KQOr*>(ands->ParentKolvex) : nullptr;
        }
        if (!group)
            return false;
        added = group->AddAnd(field, QString());
        list = SingleQuery->GetWhere();
        break;
    }
    case fd_Visual:
        added = SingleQuery->GetVisuals()->AddVisual(field);
        list = SingleQuery->GetVisuals();
        break;
    case fd_Order:
        added = SingleQuery->GetOrders()->AddOrder(field);
        list = SingleQuery->GetOrders();
        break;
    case fd_ResultField: {
        TKClass_KQResultFields* results = SingleQuery->GetResultFields();
        // A field that is already a result field is not added twice; its existing entry is
        // selected instead.
        for (qsizetype r = 0; r < results->Count(); ++r) {
            if (results->ResultField(r)->FieldName().compare(field, Qt::CaseInsensitive) == 0)
                added = results->ResultField(r);
        }
        if (!added)
            added = results->AddResultField(field);
        list = results;
        break;
    }
    }
    Changed();
    RefreshPart(list, added);
    // A new condition has no text yet, so the user is taken to the edit. This follows RefreshPart,
    // which selects the condition and thereby enables the edit; a disabled widget would not take
    // the focus.
    if (row.Field == fd_NewGroup || row.Field == fd_ToGroup)
        S3ED_Clausel->setFocus();
    return true;
}

bool TMethBuildObjectQuery_SubQueryPage::DropOnEdit(const QMimeData& Data, QWidget* Edit)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // A field of the fields tree goes into the alternative SQL only.
    if (Data.hasFormat(FieldMimeType)) {
        TKolvexTreeNode* node = FieldNodeOf(Data);
        // Refused for a table, for the line edits, and while the SQL page is not the one shown.
        if (Edit != MEAltSQL || !node || !node->Parent() || S3PN_Pages->currentWidget() != MEAltSQL)
            return false;
        // The blanks on both sides keep the name apart from the words around the cursor.
        MEAltSQL->insertPlainText(u' ' + FieldPath(node) + u' ');
        MEAltSQL->setFocus();
        return true;
    }
    if (!Data.hasFormat(ValueMimeType) || !S3BO_Werte->currentItem())
        return false;
    const QString value = QString::fromUtf8(Data.data(ValueMimeType));
    // Formatting a value may throw, for example for a number that cannot be read. The error is
    // shown and the drop counts as refused.
    try {
        if (Edit == S3ED_Clausel) {
            // With the "additional" label the edit holds a visual's extra text and not a
            // condition, so no value belongs there.
            if (!S3ED_Clausel->isEnabled() || S3LB_Bed->text() == GetResMessageColon(kMsgAdditional))
                return false;
            // With "=" in the edit, the value Abc of a text field gives "= 'Abc'". Setting the
            // text runs ClauselChanged, which stores it.
            S3ED_Clausel->setText(S3ED_Clausel->text() + u' ' + PreparedValue(value, false));
            return true;
        }
        if (Edit == S3ED_Default) {
            // The default is open only while a condition that asks for a value is selected.
            if (!S3ED_Default->isEnabled() || !S3GB_Param->isVisible())
                return false;
            S3ED_Default->setText(PreparedValue(value, true));
            return true;
        }
        if (Edit == MEAltSQL) {
            MEAltSQL->insertPlainText(PreparedValue(value, false));
            return true;
        }
    } catch (...) {
        HandleCurrentException(this);
    }
    return false;
}

// Answers tooltips and drags for the watched widgets. Returning true ends the event here; false
// lets the widget treat it in its own way.
bool TMethBuildObjectQuery_SubQueryPage::eventFilter(QObject* Watched, QEvent* Event)
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    const QEvent::Type type = Event->type();
    if (type == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(Event);
        QString hint;
        if (Watched == S3BO_Werte->viewport()) {
            // Below the last item there is none under the mouse; the row is then -1 and ValueHint
            // returns an empty text.
            const int row = S3BO_Werte->row(S3BO_Werte->itemAt(help->pos()));
            LastWerteHint = row;
            hint = ValueHint(row);
        } else if (Watched == S3TV_Where->viewport()) {
            QTreeWidgetItem* item = S3TV_Where->itemAt(help->pos());
            // The item type is tested first because the static_cast itself checks nothing.
            auto* node = item && item->type() == TKolvexTreeNode::NodeType ? static_cast<TKolvexTreeNode*>(item)
                                                                            : nullptr;
            LastWhereHint = node;
            hint = WhereHint(node);
        } else {
            return false;
        }
        // Hides a tip still showing from the item before, which would otherwise seem to describe
        // this one.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, static_cast<QWidget*>(Watched), {}, kToolTipDuration);
        return true;
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types.
    auto* drop = static_cast<QDropEvent*>(Event);
    const QMimeData* data = drop->mimeData();
    if (!data)
        return false;
    if (Watched == S3BO_Werte->viewport())
        return false;
    if (Watched == S3TV_Where->viewport()) {
        // Drags in other formats are consumed without being accepted, so the tree's own drop code
        // never sees them.
        if (!data->hasFormat(FieldMimeType) && !data->hasFormat(PartMimeType))
            return true;
        if (type == QEvent::Drop) {
            QTreeWidgetItem* item = S3TV_Where->itemAt(drop->position().toPoint());
            auto* target =
                item && item->type() == TKolvexTreeNode::NodeType ? static_cast<TKolvexTreeNode*>(item) : nullptr;
            if (DropOnWhere(*data, target))
                drop->acceptProposedAction();
            else
                drop->ignore();
        } else {
            // While the mouse moves, the whole tree accepts the drag; whether the node under it
            // really fits is decided at the drop.
            drop->acceptProposedAction();
        }
        // Consumed even when refused. The tree widget would otherwise move its items by itself,
        // and the view would no longer match the model.
        return true;
    }
    // The SQL edit's events arrive at its viewport, so they are mapped back to the widget that
    // DropOnEdit compares with.
    QWidget* edit = Watched == MEAltSQL->viewport() ? MEAltSQL : qobject_cast<QWidget*>(Watched);
    // Text dragged in from elsewhere is swallowed; only the page's own values and fields can be
    // dropped on the edits.
    if (!data->hasFormat(ValueMimeType) && !data->hasFormat(FieldMimeType))
        return true;
    if (type == QEvent::Drop) {
        if (DropOnEdit(*data, edit))
            drop->acceptProposedAction();
        else
            drop->ignore();
    } else {
        drop->acceptProposedAction();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The SQL and the test

void TMethBuildObjectQuery_SubQueryPage::ShowSQLPage()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    if (FInSetup || !SingleQuery)
        return;
    // The condition tree is kept up to date by its handlers, so showing it needs no refill. The
    // preview below is generated anew each time it is opened.
    if (S3RB_Where->isChecked()) {
        S3PN_Pages->setCurrentWidget(S3PN_Where);
        return;
    }
    if (SingleQuery->GetQueryType() == kqsqt_UserSQL) {
        S3PN_Pages->setCurrentWidget(MEAltSQL);
        return;
    }
    // The page is switched and cleared before the SQL is built, so after an error an empty preview
    // remains and not the SQL of an earlier state.
    S3PN_Pages->setCurrentWidget(MEPreview);
    MEPreview->clear();
    TMethBuildObjectQuery* builder = Builder();
    // Without a builder or a working query there is no result type to ask for, and kqqrt_loc is
    // used.
    const TKQ_QueryResultType result = builder && builder->WorkQuery ? builder->WorkQuery->GetQueryResultType()
                                                                     : kqqrt_loc;
    try {
        if (builder && builder->TheProjekt)
            MEPreview->setPlainText(
                SingleQuery->GetProjektSQL(*Database, builder->TheProjekt->ProjectID(), result, true, true, true));
        else
            MEPreview->setPlainText(SingleQuery->GetDatabaseSQL(*Database, result, true, true, true));
    } catch (...) {
        HandleCurrentException(this);
    }
}

// Runs this one sub-query and lists its hits. It uses the result object of the working query, so
// what that held before is lost.
void TMethBuildObjectQuery_SubQueryPage::TestClick()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    TMethBuildObjectQuery* builder = Builder();
    if (!SingleQuery || !Database || !builder || !builder->WorkQuery)
        return;
    // SQL typed on the page is not in the model yet, and the test would otherwise run the old
    // text.
    StoreEdits(*SingleQuery);
    LBTestRes->clear();
    TKClass_KQResult* result = builder->WorkQuery->GetQueryResult();
    result->Clear();
    // After the test the result holds the hits of one sub-query only, so the working query must
    // not count as executed.
    builder->WorkQuery->SetExecuted(false);
    SingleQuery->GetWhere()->ClearParams();
    try {
        if (builder->TheProjekt) {
            // Without the project service the project's parameters are not available; the test
            // ends with an empty list.
            IKolvexProjectObjects* projects = KolvexProjectObjects();
            if (!projects)
                return;
            SingleQuery->ExecuteProjekt(*Database, projects->ProjectParamsOf(*builder->TheProjekt), 0);
        } else {
            SingleQuery->ExecuteDatabase(*Database, 0);
        }
    } catch (...) {
        HandleCurrentException(this);
        // No count is reported after an error, since it would look like the outcome of a finished
        // run.
        return;
    }
    const TKClass_KQResultObjects* hits = result->GetObjects();
    const qsizetype count = hits->Count();
    const qsizetype shown = std::min<qsizetype>(count, kMaxTestHits);
    for (qsizetype i = 0; i < shown; ++i)
        LBTestRes->addItem(hits->Object(i)->VisName());
    MsgBoxFmtResOK(kMsgTestResult, {qint32(count), qint32(shown)}, kMsgTestCaption, mtInformation);
}

// ---------------------------------------------------------------------------------------------
// Installation

void InstallSubQueryPage()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    // The builder owns the page object through the returned pointer, while the page's widgets
    // belong to Parent. The factory that was installed before is returned by the call and dropped
    // here.
    TMethBuildObjectQuery::InstallSubQueryPage(
        [](QWidget* Parent) { return std::make_unique<TMethBuildObjectQuery_SubQueryPage>(Parent); });
}

// An empty factory means no page: builders then work on the query level only.
void RemoveSubQueryPage()
{
    using namespace TMethBuildObjectQuery_SubQueryPage_impl;
    TMethBuildObjectQuery::InstallSubQueryPage(nullptr);
}
