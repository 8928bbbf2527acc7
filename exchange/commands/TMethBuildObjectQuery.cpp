/*
 * Edits an object query on a working copy, spread over three stacked pages: the query with its
 * sub-queries and options, the templates for a new sub-query, and the editing of one sub-query by
 * an installed page object. LoadObjToMethod makes the copy, and SingleQuery points at the
 * sub-query in hand inside it. The handlers change just the copy and note in QueryChanged,
 * MainNameChanged, NewRefresh and MustSave what has to follow. StoreQuery turns these flags into a
 * run, a new name, a refreshed node and a saved definition; until then the node's own query is
 * untouched.
 */
#include "exchange/commands/TMethBuildObjectQuery.h"

#include "config/TK_FavouredLayout.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/frames/TKolvexClassEditPanel.h"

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
#include <QtWidgets/QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace TMethBuildObjectQuery_impl {
namespace {

constexpr quint16 kMsgCaption = 2317;
constexpr quint16 kMsgTitle = 2335;
constexpr quint16 kMsgHelp = 2336;
constexpr quint16 kMsgRecords = 2371;
constexpr quint16 kMsgQueryName = 1952;
constexpr quint16 kMsgSubQuery = 2398;
constexpr quint16 kMsgSubQueryHint = 2404;
constexpr quint16 kMsgNew = 1719;
constexpr quint16 kMsgEdit = 1666;
constexpr quint16 kMsgDelete = 1721;
constexpr quint16 kMsgOptions = 1367;
constexpr quint16 kMsgFavouredLayouts = 1058;
constexpr quint16 kMsgPresentation = 3167;
constexpr quint16 kMsgSortLabel = 2609;
constexpr quint16 kMsgSortNone = 1810;
constexpr quint16 kMsgSortAsc = 1959;
constexpr quint16 kMsgSortDesc = 1960;
constexpr quint16 kMsgUnion = 2146;
constexpr quint16 kMsgSequence = 2143;
constexpr quint16 kMsgApply = 1725;
constexpr quint16 kMsgTemplateQuestion = 2399;
constexpr quint16 kMsgNext = 1699;
constexpr quint16 kMsgReady = 1700;
constexpr quint16 kMsgDeleteQuestion = 2408;
constexpr quint16 kMsgDeleteCaption = 2407;
constexpr quint16 kMsgUnnamed = 1955;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelpButton = 2684;
constexpr qint32 kHelpQuery = 2951;
constexpr qint32 kHelpSubQuery = 2955;
constexpr qint32 kHelpAlternativeSQL = 2966;
constexpr qint32 kMethodImage = 8;
constexpr qint32 kSubQueryImage = 90;
// While the builder is open its tool tips stay this long.
constexpr int kToolTipDuration = 5000;

// The static inside the function is built on first use, so a factory can be installed at any time,
// even while other statics are being initialised. It starts empty, which means no sub-query page.
TKolvexSubQueryPageFactory& subQueryPageFactory()
{
    static TKolvexSubQueryPageFactory factory;
    return factory;
}

QRadioButton* newRadio(QWidget& Parent, const char* Name)
{
    auto* radio = new QRadioButton(&Parent);
    radio->setObjectName(QString::fromLatin1(Name));
    return radio;
}

QPushButton* newButton(QWidget& Parent, const char* Name)
{
    auto* button = new QPushButton(&Parent);
    button->setObjectName(QString::fromLatin1(Name));
    // Qt makes push buttons in a dialog auto-default, so Enter would press the one with the focus.
    // That is switched off for the buttons on the pages, which leaves Enter to the form's own
    // buttons.
    button->setAutoDefault(false);
    return button;
}

QPlainTextEdit* newMemo(QWidget& Parent, const char* Name)
{
    auto* memo = new QPlainTextEdit(&Parent);
    memo->setObjectName(QString::fromLatin1(Name));
    memo->setReadOnly(true);
    return memo;
}

TKClass_KQSingleQueries* singleQueries(const TKClass_KQQuery& Query)
{
    return Query.GetQueries()->GetSingleQueries();
}

} // namespace
} // namespace TMethBuildObjectQuery_impl

// Returns the factory installed before, so that a caller can put it back. The constructor asks for
// the factory once, so a change affects forms made afterwards and not those already open.
TKolvexSubQueryPageFactory TMethBuildObjectQuery::InstallSubQueryPage(TKolvexSubQueryPageFactory Factory)
{
    return std::exchange(TMethBuildObjectQuery_impl::subQueryPageFactory(), std::move(Factory));
}

TMethBuildObjectQuery::TMethBuildObjectQuery(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace TMethBuildObjectQuery_impl;
    setObjectName(u"MethBuildObjectQuery"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    MethodIcon = NewMethodIcon(*this);
    LBTitle = NewBoldLabel(*this, "LBTitle");
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(u"LBHelp"_s);
    LBHelp->setWordWrap(true);
    Pages = new QStackedWidget(this);
    Pages->setObjectName(u"Pages"_s);

    // Page 1: the query.
    PN1_Step = new QWidget(Pages);
    PN1_Step->setObjectName(u"PN1_Step"_s);
    S1LB_QueryName = new QLabel(PN1_Step);
    S1ED_QueryName = new QLineEdit(PN1_Step);
    S1ED_QueryName->setObjectName(u"S1ED_QueryName"_s);
    S1ED_QueryName->setMaxLength(100);
    S1LB_QueryName->setBuddy(S1ED_QueryName);
    S1LB_TeilAbfragen = new QLabel(PN1_Step);
    S1LI_TeilAbfragen = new QListWidget(PN1_Step);
    S1LI_TeilAbfragen->setObjectName(u"S1LI_TeilAbfragen"_s);
    S1LB_TeilAbfragen->setBuddy(S1LI_TeilAbfragen);
    S1BT_New = newButton(*PN1_Step, "S1BT_New");
    S1BT_Edit = newButton(*PN1_Step, "S1BT_Edit");
    S1BT_Delete = newButton(*PN1_Step, "S1BT_Delete");
    S1LB_Hint = new QLabel(PN1_Step);
    S1LB_Hint->setWordWrap(true);
    S1ME_Info = newMemo(*PN1_Step, "S1ME_Info");
    GBOptions = new QGroupBox(PN1_Step);
    GBOptions->setObjectName(u"GBOptions"_s);
    BTFavouredLayouts = newButton(*GBOptions, "BTFavouredLayouts");
    BTPresentation = newButton(*GBOptions, "BTPresentation");
    LBSort = new QLabel(GBOptions);
    // Each radio group in a box of its own, so that the two choices stay apart.
    auto* sortBox = new QWidget(GBOptions);
    RBSortNone = newRadio(*sortBox, "RBSortNone");
    RBSortAsc = newRadio(*sortBox, "RBSortAsc");
    RBSortDesc = newRadio(*sortBox, "RBSortDesc");
    LBKind = new QLabel(GBOptions);
    auto* kindBox = new QWidget(GBOptions);
    RBUnion = newRadio(*kindBox, "RBUnion");
    RBSequence = newRadio(*kindBox, "RBSequence");
    {
        auto* sorts = new QVBoxLayout(sortBox);
        sorts->setContentsMargins(0, 0, 0, 0);
        for (QRadioButton* radio : {RBSortNone, RBSortAsc, RBSortDesc})
            sorts->addWidget(radio);
        auto* kinds = new QVBoxLayout(kindBox);
        kinds->setContentsMargins(0, 0, 0, 0);
        kinds->addWidget(RBUnion);
        kinds->addWidget(RBSequence);
        auto* options = new QGridLayout(GBOptions);
        options->addWidget(BTFavouredLayouts, 0, 0);
        options->addWidget(BTPresentation, 0, 1);
        options->addWidget(LBSort, 1, 0);
        options->addWidget(sortBox, 2, 0);
        options->addWidget(LBKind, 1, 1);
        options->addWidget(kindBox, 2, 1);
        auto* page = new QGridLayout(PN1_Step);
        page->setContentsMargins(0, 0, 0, 0);
        page->addWidget(S1LB_QueryName, 0, 0, 1, 2);
        page->addWidget(S1ED_QueryName, 1, 0, 1, 2);
        page->addWidget(S1LB_TeilAbfragen, 2, 0, 1, 2);
        page->addWidget(S1LI_TeilAbfragen, 3, 0);
        auto* listButtons = new QVBoxLayout;
        listButtons->addWidget(S1BT_New);
        listButtons->addWidget(S1BT_Edit);
        listButtons->addWidget(S1BT_Delete);
        listButtons->addStretch();
        page->addLayout(listButtons, 3, 1);
        page->addWidget(S1LB_Hint, 4, 0, 1, 2);
        page->addWidget(S1ME_Info, 5, 0, 1, 2);
        page->addWidget(GBOptions, 6, 0, 1, 2);
        page->setRowStretch(3, 2);
        page->setRowStretch(5, 1);
    }
    // The pages have to be added in the order 1, 2, 3, because ShowPage and ActivePage convert
    // between page number and stack index by one: page 3 is index 2.
    Pages->addWidget(PN1_Step);

    // Page 2: the template of a new sub-query.
    PN2_Step = new QWidget(Pages);
    PN2_Step->setObjectName(u"PN2_Step"_s);
    S2LB_Question = new QLabel(PN2_Step);
    S2LB_Question->setWordWrap(true);
    TemplateTV = new TKolvexTreeView(PN2_Step);
    TemplateTV->setObjectName(u"TemplateTV"_s);
    TemplateTV->setHeaderHidden(true);
    S2ME_Info = newMemo(*PN2_Step, "S2ME_Info");
    {
        auto* page = new QVBoxLayout(PN2_Step);
        page->setContentsMargins(0, 0, 0, 0);
        page->addWidget(S2LB_Question);
        page->addWidget(TemplateTV, 2);
        page->addWidget(S2ME_Info, 1);
    }
    Pages->addWidget(PN2_Step);

    // Page 3: the sub-query, when a page is installed.
    if (const TKolvexSubQueryPageFactory& factory = subQueryPageFactory())
        FSubQueryPage = factory(Pages);
    // An empty widget takes the place when no page is installed, so the stack has three entries in
    // either case.
    PN3_Step = FSubQueryPage ? FSubQueryPage->PageWidget() : new QWidget(Pages);
    PN3_Step->setObjectName(u"PN3_Step"_s);
    Pages->addWidget(PN3_Step);

    LBDS = new QLabel(this);
    LBDS->setObjectName(u"LBDS"_s);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    BtnAssign = NewFormButton(*this, "BtnAssign");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, MethodIcon, {LBTitle, LBHelp}, {Pages, LBDS}, {ButtonOK, ButtonCancel, BtnAssign},
                      ButtonHelp, 1);
    // The designed size is the least one.
    setMinimumSize(600, 650);
    resize(600, 650);

    connect(S1LI_TeilAbfragen, &QListWidget::itemSelectionChanged, this, [this] {
        // Refilling the list changes the selection and would come through here, replacing
        // SingleQuery in the middle of the work. FillSubQueryList sets the flag and updates the
        // pointer, the info text and the buttons itself.
        if (FInSetup)
            return;
        const QList<QListWidgetItem*> selected = S1LI_TeilAbfragen->selectedItems();
        SingleQuery = selected.isEmpty() ? nullptr
                                         : static_cast<TKClass_KQSingleQuery*>(
                                               selected.constFirst()->data(Qt::UserRole).value<void*>());
        ShowSubQueryInfo();
        SetButtonStates();
    });
    connect(S1LI_TeilAbfragen, &QListWidget::itemDoubleClicked, this, [this] { EditClick(); });
    connect(S1BT_New, &QPushButton::clicked, this, [this] { NewClick(); });
    connect(S1BT_Edit, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(S1BT_Delete, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(BTFavouredLayouts, &QPushButton::clicked, this, [this] { FavouredLayoutsClick(); });
    connect(BTPresentation, &QPushButton::clicked, this, [this] { PresentationClick(); });
    // Switching between the two buttons emits toggled twice, once for the button going off and
    // once for the one going on. The test of checked lets just the second through, so the sort
    // choice is checked once per change.
    for (QRadioButton* kind : {RBUnion, RBSequence}) {
        connect(kind, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && !FInSetup)
                CheckSortEnabled();
        });
    }
    // The signal for a new current item also comes while the tree is being filled or cleared.
    // ShowTemplateInfo ignores it then, because page 2 is not shown yet.
    connect(TemplateTV, &QTreeWidget::currentItemChanged, this, [this] { ShowTemplateInfo(); });
    connect(TemplateTV, &QTreeWidget::itemClicked, this, [this] { ShowTemplateInfo(); });
    connect(BtnAssign, &QPushButton::clicked, this, [this] { AssignClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TMethBuildObjectQuery::~TMethBuildObjectQuery() = default;

void TMethBuildObjectQuery::AfterConstruction()
{
    using namespace TMethBuildObjectQuery_impl;
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, kMethodImage);
    if (TKolvexImageList* images = GlobalImageList(kil_PropertyImages))
        TemplateTV->SetImages(images);
    // Qt keeps no program-wide pause: each widget of the builder carries its own.
    setToolTipDuration(kToolTipDuration);
    // The search goes through all levels, so the widgets of an installed sub-query page are
    // reached too if they exist by now. A widget created later has to set its own duration.
    for (QWidget* widget : findChildren<QWidget*>())
        widget->setToolTipDuration(kToolTipDuration);
    ShowPage(1);
}

void TMethBuildObjectQuery::BeforeDestruction()
{
    // The tree's items point into the templates, which the working query owns.
    TemplateTV->clear();
    FTemplates.reset();
    // SingleQuery points into the working copy, so it is cleared before the copy is freed.
    SingleQuery = nullptr;
    WorkQuery.reset();
    TKolvexMethodForm::BeforeDestruction();
}

void TMethBuildObjectQuery::SetControlResources()
{
    using namespace TMethBuildObjectQuery_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBTitle->setText(GetResMessage(kMsgTitle));
    LBHelp->setText(GetResMessage(kMsgHelp));
    S1LB_QueryName->setText(GetResMessageColon(kMsgQueryName));
    S1LB_TeilAbfragen->setText(GetResMessageColon(kMsgSubQuery));
    S1LB_Hint->setText(GetResMessage(kMsgSubQueryHint));
    S1BT_New->setText(GetResMessage(kMsgNew));
    S1BT_Edit->setText(GetResMessage(kMsgEdit));
    S1BT_Delete->setText(GetResMessage(kMsgDelete));
    GBOptions->setTitle(GetResMessage(kMsgOptions));
    BTFavouredLayouts->setText(GetResMessage(kMsgFavouredLayouts) + u"..."_s);
    BTPresentation->setText(GetResMessage(kMsgPresentation) + u"..."_s);
    LBSort->setText(GetResMessage(kMsgSortLabel));
    RBSortNone->setText(GetResMessage(kMsgSortNone));
    RBSortAsc->setText(GetResMessage(kMsgSortAsc));
    RBSortDesc->setText(GetResMessage(kMsgSortDesc));
    LBKind->setText(GetResMessageColon(kMsgSubQuery));
    RBUnion->setText(GetResMessage(kMsgUnion));
    RBSequence->setText(GetResMessage(kMsgSequence));
    S2LB_Question->setText(GetResMessage(kMsgTemplateQuestion));
    ButtonOK->setText(GetResMessage(kMsgOK));
    ButtonCancel->setText(GetResMessage(kMsgCancel));
    ButtonHelp->setText(GetResMessage(kMsgHelpButton));
    // The caption of BtnAssign depends on the page, so it is set by showing the current page
    // again.
    ShowPage(ActivePage());
    if (WorkQuery)
        ShowRecordCount();
}

void TMethBuildObjectQuery::CallHelp()
{
    using namespace TMethBuildObjectQuery_impl;
    if (ActivePage() == 3 && SingleQuery) {
        if (FSubQueryPage)
            ShowHelpTopic(FSubQueryPage->HelpTopic(*SingleQuery));
        else
            ShowHelpTopic(SingleQuery->GetQueryType() == kqsqt_UserSQL ? kHelpAlternativeSQL : kHelpSubQuery);
        return;
    }
    ShowHelpTopic(kHelpQuery);
}

int TMethBuildObjectQuery::ActivePage() const
{
    // The inverse of ShowPage: index 0 is page 1.
    return Pages->currentIndex() + 1;
}

TKOM_Elementar* TMethBuildObjectQuery::QueryNode() const
{
    return ObjectAs<TKOM_Elementar>(KOMClass());
}

// ---------------------------------------------------------------------------------------------
// Taking the node

bool TMethBuildObjectQuery::LoadObjToMethod()
{
    // Everything from an earlier node is dropped first. If this node is refused, WorkQuery is
    // null, and StoreQuery and the other handlers that need it do nothing.
    SingleQuery = nullptr;
    WorkQuery.reset();
    NodeQuery = nullptr;
    TheProjekt = nullptr;
    QueryChanged = MainNameChanged = NewRefresh = MustSave = false;
    // 1. A query node with its query and its stored definition.
    TKOM_Elementar* node = QueryNode();
    if (!node || !(node->IsKOMNodeKind(komnk_ObjectQuery) || node->IsKOMNodeKind(komnk_MesQuery)))
        return false;
    // A node whose query is of another class gives null here and is refused. The four values
    // filled in by GetObjectPrjDefInfo are kept, because StoreQuery writes the definition with
    // them.
    NodeQuery = dynamic_cast<TKClass_KQQuery*>(node->ObjectQueryNeeded());
    if (!NodeQuery || !node->GetObjectPrjDefInfo(TheDatabase, PrjDef, PrjDefs, PrjDefsPool))
        return false;
    // 2. The working copy, executed as the node's query is.
    ShowKLQTabs = node->IsKOMNodeKind(komnk_ObjectQuery) && TheDatabase->HasKLQTabs;
    // TheProjekt stays null for a database-wide query and for a node outside a project, and it is
    // passed on like that to the run.
    if (node->GetProjektKnoten() && !NodeQuery->IsDatabaseWide())
        TheProjekt = node->GetProjekt();
    // CreateCopy returns the base class; the cast relies on a copy having the class of its source.
    // The release hands the ownership over to WorkQuery.
    TKOwned<TK_Kolvex> copy = NodeQuery->CreateCopy();
    WorkQuery.reset(static_cast<TKClass_KQQuery*>(copy.release()));
    // The executed state is carried over explicitly. ShowRecordCount goes by it and shows a number
    // at once for a query that has already run.
    WorkQuery->SetExecuted(NodeQuery->IsExecuted());
    // A node without children has not shown any hits, so the first successful StoreQuery fills it
    // even if the user edited nothing.
    NewRefresh = node->Count() == 0;
    // 3. Page 1.
    FillPage1();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Page 1

void TMethBuildObjectQuery::ShowPage(int Page)
{
    using namespace TMethBuildObjectQuery_impl;
    Pages->setCurrentIndex(Page - 1);
    // OK exists on page 1 alone. Cancel leads back from page 2 and is hidden on page 3, so a
    // sub-query being edited is left through BtnAssign, which stores the page.
    ButtonOK->setVisible(Page == 1);
    ButtonCancel->setVisible(Page != 3);
    switch (Page) {
    case 2:
        BtnAssign->setText(GetResMessage(kMsgNext));
        // Next needs a chosen template. NewClick leaves the tree without a current item, so the
        // button starts disabled and ShowTemplateInfo enables it.
        BtnAssign->setEnabled(SelectedTemplate() != nullptr);
        break;
    case 3:
        BtnAssign->setText(GetResMessage(kMsgReady));
        BtnAssign->setEnabled(true);
        break;
    default:
        BtnAssign->setText(GetResMessage(kMsgApply));
        BtnAssign->setEnabled(true);
        break;
    }
}

void TMethBuildObjectQuery::FillPage1()
{
    // The flag keeps the radio buttons from calling CheckSortEnabled while they are being set.
    // FillSubQueryList sets and clears the same flag without nesting, so it has to come after this
    // block, and CheckSortEnabled comes after the list.
    FInSetup = true;
    S1ED_QueryName->setText(WorkQuery->QueryName());
    const TKClass_KQQueries* queries = WorkQuery->GetQueries();
    switch (queries->GetSortType()) {
    case kqsqs_NoSort:
        RBSortNone->setChecked(true);
        break;
    case kqsqs_AscSort:
        RBSortAsc->setChecked(true);
        break;
    default:
        RBSortDesc->setChecked(true);
        break;
    }
    (queries->ExecuteSequence() ? RBSequence : RBUnion)->setChecked(true);
    FInSetup = false;
    FillSubQueryList(nullptr);
    CheckSortEnabled();
    ShowRecordCount();
    ShowPage(1);
}

// Rebuilds the list from the working copy and sets SingleQuery anew: to Selected when it is still
// among the sub-queries, otherwise to null. Callers may pass SingleQuery itself, since the pointer
// is taken by value before the member is cleared.
void TMethBuildObjectQuery::FillSubQueryList(const TKClass_KQSingleQuery* Selected)
{
    using namespace TMethBuildObjectQuery_impl;
    FInSetup = true;
    S1LI_TeilAbfragen->clear();
    SingleQuery = nullptr;
    const TKClass_KQSingleQueries* singles = singleQueries(*WorkQuery);
    const TKolvexImageList* images = GlobalImageList(kil_PropertyImagesMasked);
    for (qsizetype i = 0; i < singles->Count(); ++i) {
        auto* single = dynamic_cast<TKClass_KQSingleQuery*>(singles->SingleQuery(i));
        if (!single)
            continue;
        auto* item = new QListWidgetItem(single->UserClassName(), S1LI_TeilAbfragen);
        // The pointer is stored as void* and cast back to TKClass_KQSingleQuery* by the selection
        // handler. Both sides must name the same class, because a void pointer carries no type to
        // check.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(single)));
        if (images)
            item->setIcon(images->Icon(kSubQueryImage));
        if (single == Selected) {
            S1LI_TeilAbfragen->setCurrentItem(item);
            item->setSelected(true);
            SingleQuery = single;
        }
    }
    // No row may look current when no sub-query is in hand, or the buttons would not match what
    // the user sees.
    if (!SingleQuery)
        S1LI_TeilAbfragen->setCurrentRow(-1);
    FInSetup = false;
    ShowSubQueryInfo();
    SetButtonStates();
}

void TMethBuildObjectQuery::SetButtonStates()
{
    // Editing needs the installed page, deleting does not, so a builder without the page can still
    // remove sub-queries.
    S1BT_Edit->setEnabled(SingleQuery && FSubQueryPage);
    S1BT_Delete->setEnabled(SingleQuery != nullptr);
}

void TMethBuildObjectQuery::ShowSubQueryInfo()
{
    S1ME_Info->setPlainText(SingleQuery && TheDatabase ? SingleQuery->GetHint(&TheDatabase->DatabaseOTD())
                                                       : QString());
}

void TMethBuildObjectQuery::CheckSortEnabled()
{
    using namespace TMethBuildObjectQuery_impl;
    // Only a union of at least two sub-queries has an order of their results.
    const bool enabled = RBUnion->isChecked() && WorkQuery && singleQueries(*WorkQuery)->Count() >= 2;
    // The choice is really set back and not just greyed out, because StoreQuery reads the radio
    // buttons. Deleting one of two sub-queries of an ascending union selects RBSortNone here, and
    // the next StoreQuery writes kqsqs_NoSort and runs the query again.
    if (!enabled)
        RBSortNone->setChecked(true);
    for (QRadioButton* sort : {RBSortNone, RBSortAsc, RBSortDesc})
        sort->setEnabled(enabled);
}

void TMethBuildObjectQuery::ShowRecordCount()
{
    using namespace TMethBuildObjectQuery_impl;
    // A count is shown only for a query that has run: 12 objects give "  12" after the label. Once
    // an edit has reset the executed state, " ?" stands there until the next run.
    const QString count = WorkQuery && WorkQuery->IsExecuted() ? u"  "_s + QString::number(WorkQuery->ObjectCount())
                                                               : u" ?"_s;
    LBDS->setText(GetResMessage(kMsgRecords) + count);
}

void TMethBuildObjectQuery::StoreQueryName()
{
    using namespace TMethBuildObjectQuery_impl;
    // Trailing blanks are cut, leading ones are kept, and a name that is blank throughout is
    // replaced by message 1955.
    QString name = TrimRightText(S1ED_QueryName->text());
    if (name.isEmpty())
        name = GetResMessage(kMsgUnnamed);
    WorkQuery->SetQueryName(name);
    // The flag is only ever set here. StoreQuery clears it after the definition has been saved, so
    // a failed save keeps the new name pending.
    if (name != NodeQuery->QueryName())
        MainNameChanged = true;
}

void TMethBuildObjectQuery::NewClick()
{
    if (!WorkQuery || !TheDatabase)
        return;
    StoreQueryName();
    // The tree's items point into the templates made before.
    TemplateTV->clear();
    FTemplates = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // The templates are built afresh for each new sub-query, from the state the working copy has
    // now.
    WorkQuery->PrepareAllTemplates(*TheDatabase, ShowKLQTabs, *FTemplates);
    // The user-defined links and the alternative SQL are made on the sub-query page: without
    // one they are not offered.
    if (TKClass_KolvexTreeNode* standard = FSubQueryPage ? nullptr : FTemplates->GetNodes()->GetFirstNode()) {
        for (TKClass_KolvexTreeNode* node = standard->GetFirstChild(); node;) {
            // The next node is fetched before the current one may be deleted, since a deleted node
            // could no longer lead on to it.
            TKClass_KolvexTreeNode* next = standard->GetNextChild(node);
            const auto* single = static_cast<const TKClass_KQSingleQuery*>(node->Data());
            if (single && (single->GetQueryType() == kqsqt_UserJoin || single->GetQueryType() == kqsqt_UserSQL))
                node->Delete();
            node = next;
        }
    }
    FTemplates->ItemsToTreeView(TemplateTV, false);
    TemplateTV->expandAll();
    // Nothing is preselected, so the user has to pick a template before Next is enabled.
    TemplateTV->setCurrentItem(nullptr);
    S2ME_Info->clear();
    ShowPage(2);
}

void TMethBuildObjectQuery::EditClick()
{
    if (!SingleQuery || !FSubQueryPage)
        return;
    StoreQueryName();
    EditSubQuery(SingleQuery);
}

void TMethBuildObjectQuery::DeleteClick()
{
    using namespace TMethBuildObjectQuery_impl;
    if (!SingleQuery)
        return;
    // No is the default answer, so a careless Enter keeps the sub-query.
    if (MsgBoxFmtResAsk(kMsgDeleteQuestion, {SingleQuery->UserClassName()}, kMsgDeleteCaption, TMsgDlgButtons{mbYes, mbNo},
                        mbNo, mtConfirmation) != mrYes)
        return;
    // SingleQuery lets go of the sub-query before it leaves the collection. The list items still
    // carry its pointer until FillSubQueryList rebuilds them, so the refill must follow without a
    // return to the event loop.
    TKClass_KQSingleQuery* removed = std::exchange(SingleQuery, nullptr);
    removed->RemoveFromCollection();
    QueryChanged = true;
    FillSubQueryList(nullptr);
    // The number of sub-queries has dropped, which may take the sorting away.
    CheckSortEnabled();
}

void TMethBuildObjectQuery::FavouredLayoutsClick()
{
    using namespace TMethBuildObjectQuery_impl;
    // The dialog edits an object inside the working copy, so closing the builder with Cancel
    // discards the change. A confirmed dialog counts as a change of the query and leads to a new
    // run and a save.
    if (WorkQuery && EditPropertiesDialog(WorkQuery->GetFavouredQueryLayoutsChild(), GetResMessage(kMsgFavouredLayouts),
                                          nullptr, GetDialogCenterPoint(), ewpt_Center, {}, -1, -1, -1))
        QueryChanged = true;
}

void TMethBuildObjectQuery::PresentationClick()
{
    using namespace TMethBuildObjectQuery_impl;
    if (WorkQuery && EditPropertiesDialog(WorkQuery->GetEGIS_LayerConfig(), GetResMessage(kMsgPresentation), nullptr,
                                          GetDialogCenterPoint(), ewpt_Center, {}, -1, -1, -1))
        QueryChanged = true;
}

// ---------------------------------------------------------------------------------------------
// Page 2 and 3

TKClass_KQSingleQuery* TMethBuildObjectQuery::SelectedTemplate() const
{
    const TKolvexTreeNode* node = TemplateTV->Selected();
    // A node of the tree that carries no query gives null, the same as no selection, and so cannot
    // be taken as a template.
    return node ? static_cast<TKClass_KQSingleQuery*>(node->Data()) : nullptr;
}

void TMethBuildObjectQuery::ShowTemplateInfo()
{
    // The tree also reports changes while page 1 is shown, where BtnAssign means Apply and must
    // not be disabled from here.
    if (ActivePage() != 2)
        return;
    TKClass_KQSingleQuery* chosen = SelectedTemplate();
    S2ME_Info->setPlainText(chosen && TheDatabase ? chosen->GetHint(&TheDatabase->DatabaseOTD()) : QString());
    BtnAssign->setEnabled(chosen != nullptr);
}

// FSubQueryPage and TheDatabase are used unchecked. Callers test for the page themselves, and the
// database is known once LoadObjToMethod has made a working copy.
void TMethBuildObjectQuery::EditSubQuery(TKClass_KQSingleQuery* Query)
{
    SingleQuery = Query;
    FSubQueryPage->FillPage(*Query, *TheDatabase, ShowKLQTabs);
    ShowPage(3);
}

void TMethBuildObjectQuery::ReadyClick()
{
    // Set on every pass, even if nothing on the page was altered, so finishing a sub-query leads
    // to a new run and a save.
    QueryChanged = true;
    if (SingleQuery) {
        // AssignClick also comes here straight from page 2 when no page is installed; then there
        // is no page content to store.
        if (FSubQueryPage && ActivePage() == 3)
            FSubQueryPage->StorePage(*SingleQuery);
        SingleQuery->GetWhere()->ClearParams();
    }
    ShowPage(1);
    FillSubQueryList(SingleQuery);
    CheckSortEnabled();
}

void TMethBuildObjectQuery::AssignClick()
{
    using namespace TMethBuildObjectQuery_impl;
    switch (ActivePage()) {
    case 2: {
        // Next: a copy of the template joins the sub-queries.
        TKClass_KQSingleQuery* chosen = SelectedTemplate();
        if (!chosen || !WorkQuery)
            return;
        // The working copy gets its own copy of the template, so the templates can be thrown away
        // by the next NewClick. The sub-query belongs to the query from now on; to be rid of it
        // again the user deletes it on page 1.
        auto* added = static_cast<TKClass_KQSingleQuery*>(singleQueries(*WorkQuery)->AddClassCopyToCollection(chosen));
        added->CheckUniqueNames();
        SingleQuery = added;
        if (FSubQueryPage)
            EditSubQuery(added);
        else
            ReadyClick();
        return;
    }
    case 3:
        ReadyClick();
        return;
    default:
        // Apply stores and leaves the form open whatever the result; StoreQuery has already shown
        // any error.
        StoreQuery();
        return;
    }
}

void TMethBuildObjectQuery::OKClick()
{
    // The form closes only after a complete store. If the run or the save fails, it stays open
    // with the edits.
    if (ActivePage() == 1 && StoreQuery())
        SetModalResult(mrOk);
}

void TMethBuildObjectQuery::CancelClick()
{
    // On page 2 no sub-query has been added yet, so going back needs no undoing. Elsewhere the
    // form closes and the working copy is dropped, while anything stored earlier by Apply remains.
    if (ActivePage() == 2) {
        ShowPage(1);
        return;
    }
    SetModalResult(mrCancel);
}

// ---------------------------------------------------------------------------------------------
// Storing

bool TMethBuildObjectQuery::StoreQuery()
{
    if (!WorkQuery || !NodeQuery || !TheDatabase)
        return false;
    // 1. and 2. The order and the combination of the sub-query results.
    if (QueryChanged)
        MustSave = true;
    TKClass_KQQueries* queries = WorkQuery->GetQueries();
    // The buttons are compared with the stored settings, so an unchanged Apply causes neither a
    // new run nor a save on their account.
    const TKQ_SingleQueriesSort sort = RBSortAsc->isChecked()    ? kqsqs_AscSort
                                       : RBSortDesc->isChecked() ? kqsqs_DescSort
                                                                 : kqsqs_NoSort;
    // Sorting and combination shape the result, so a change of either makes the present result
    // stale: the query has to run again, the node has to show the new hits and the definition has
    // to be saved. Going from ascending to descending, for example, resets the executed state and
    // sets both flags.
    const auto changed = [this] {
        WorkQuery->SetExecuted(false);
        MustSave = true;
        NewRefresh = true;
    };
    if (queries->GetSortType() != sort) {
        queries->SetSortType(sort);
        changed();
    }
    if (queries->ExecuteSequence() != RBSequence->isChecked()) {
        queries->SetExecuteSequence(RBSequence->isChecked());
        changed();
    }
    // 3. The run; a query that cannot run keeps its edits and nothing is stored.
    if (QueryChanged) {
        WorkQuery->SetExecuted(false);
        NewRefresh = true;
    }
    try {
        WorkQuery->ExecuteQuery(*TheDatabase, TheProjekt, 0);
    } catch (...) {
        // The flags keep their values here. The next attempt finds the sort settings already
        // equal, yet still runs, refreshes and saves because the executed state, NewRefresh and
        // MustSave remember the change.
        ShowRecordCount();
        HandleCurrentException(this);
        return false;
    }
    ShowRecordCount();
    // The change counts as done once the query has run. MustSave was set from it at the start, so
    // the save is not forgotten even if a later step fails.
    if (WorkQuery->IsExecuted())
        QueryChanged = false;
    // 4. The name.
    StoreQueryName();
    TKOM_Elementar* node = QueryNode();
    if (MainNameChanged) {
        const QString name = WorkQuery->QueryName();
        // The name goes to the definition, to the node's query and to the tree one by one, because
        // a new name alone does not set NewRefresh. The hits below the node then stay as they are.
        PrjDef->Obj_Name = name;
        NodeQuery->SetQueryName(name);
        if (node)
            node->TreeViewUI_RefreshNodeName();
        MustSave = true;
    }
    // 5. The node shows the new query; its hit nodes point into the result the copy replaces.
    if (NewRefresh) {
        if (node)
            node->TreeViewUI_RemoveChildNodes();
        // NodeQuery remains the same object and takes over the content, so the pointer taken in
        // LoadObjToMethod stays valid. WorkQuery lives on for further edits after Apply.
        NodeQuery->AssignClass(WorkQuery.get());
        if (node)
            node->Refresh(true, false);
        NewRefresh = false;
    }
    // 6. The stored definition.
    if (MustSave) {
        try {
            TPJO_PrjDefObj* definition = PrjDef;
            TheDatabase->PRJDEF_HandleData(2, PrjDefsPool, definition, PrjDefs);
        } catch (...) {
            // The node already shows the new query at this point. MustSave stays set, so another
            // OK or Apply tries the save again.
            HandleCurrentException(this);
            return false;
        }
        MustSave = false;
        MainNameChanged = false;
    }
    return true;
}
