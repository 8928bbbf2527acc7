/*
 * Compares two object trees in one dialog and the properties of a single pair in another, and lets
 * the user bring the left tree, the target, in line with the right one, the source.
 * CompareClassesDialog backs up the target, runs TDlg_CompareClasses and restores the backup when
 * a changed target is not confirmed. On its first show that dialog builds two result trees, shows
 * the left one as rows and reaches the right one through each element's partner. Every action
 * collects elements by state and hands them to SynchronizeElements, which changes data and rows
 * together and then filters the rows again.
 */
#include "ui/frames/KolvexCompareDialogs.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCompare.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>

#include <QtCore/QSet>

namespace KolvexCompareDialogs_impl {
namespace {

constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgDisplayOptions = 5814;
constexpr quint16 kMsgDetails = 1201;
constexpr quint16 kMsgDetailsHint = 1369;
constexpr quint16 kMsgExecute = 3526;
constexpr quint16 kMsgProperties = 1342;
constexpr quint16 kMsgRemoveQuestion = 1338;
constexpr quint16 kMsgContinue = 5172;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgClose = 3195;
constexpr quint16 kMsgDestination = 4139;
constexpr quint16 kMsgSource = 3564;
constexpr quint16 kMsgNotInTarget = 1339;
constexpr quint16 kMsgNotInSource = 1320;
constexpr quint16 kMsgComparisonOf = 1337;
constexpr quint16 kMsgFormulaComparison = 5525;
constexpr quint16 kMsgFormula = 6948;
// The delegate uses this both as the height of a row and to work out a row's number from its
// position, so the two uses must stay the same value.
constexpr int kRowHeight = 20;
// The tree indents only its first column. The third column shows the partner's name and adds this
// much per level itself, so a node of level 2 starts 38 pixels further right.
constexpr int kLevelIndent = 19;

const QColor kRowEven(255, 255, 255);
const QColor kRowOdd(244, 244, 244);
const QColor kRowSelected(216, 220, 237);
const QColor kSilver(192, 192, 192);

// The states the synchronize buttons act on. An element that differs only in its children is not
// listed, because the children carry differences of their own; new elements are left to the delete
// buttons.
const TClassCompareStates kSyncStates{ccmpst_SameClassPropsDifferent, ccmpst_MissingClass, ccmpst_DifferentItemsOrder};
const TClassCompareStates kNewStates{ccmpst_NewClass};
// Every state the code handles except ccmpst_Unknown, so an element of unknown state is not
// collected for the details either.
const TClassCompareStates kAnyState{ccmpst_SameClass,        ccmpst_SameClassChildsDifferent, ccmpst_SameClassPropsDifferent,
                                    ccmpst_NewClass,         ccmpst_NewChildClass,            ccmpst_MissingClass,
                                    ccmpst_MissingChildClass, ccmpst_DifferentItemsOrder};

// The partner (the other side's result node) of an element, or none.
TK_Kolvex* PartnerOf(const TK_Kolvex* element)
{
    const TK_KolvexCompare* data = element ? element->Compare_CompareInfo() : nullptr;
    return data ? data->FCompareResultClass : nullptr;
}

int NodeLevel(const QTreeWidgetItem* node)
{
    // A top-level node has no parent item in Qt, so its level is 0.
    int level = 0;
    for (const QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent())
        ++level;
    return level;
}

TKolvexSpeedButton* MakeButton(QWidget* parent, const char* name, int glyph, bool property, quint16 hint)
{
    auto* button = new TKolvexSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->resize(24, 24);
    button->setAutoRaise(true);
    // The glyph number is looked up in one of two places: the property image list, or the button's
    // own glyph set. Without the property image list the button simply has no icon, but still gets
    // its tool tip.
    if (property) {
        if (const TKolvexImageList* images = GlobalImageList(kil_PropertyImages))
            button->setIcon(images->Icon(glyph));
    } else {
        button->SetGlyphs(glyph);
    }
    button->setToolTip(MessageText(hint));
    return button;
}

TKolvexLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new TKolvexLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->SetCaption(caption);
    return label;
}

TKolvexButton* MakePushButton(QWidget* parent, const char* name, quint16 caption)
{
    auto* button = new TKolvexButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(MessageText(caption));
    button->resize(88, 25);
    return button;
}

// The rows of the compare view: background by row and selection, image and name in the font of
// the state, the state symbol in the details column.
class TCompareDelegate : public QStyledItemDelegate {
public:
    // The view becomes the owner of the delegate. The fallback is only borrowed and has to live as
    // long as this delegate is in use.
    TCompareDelegate(TKolvexCxTreeList* view, QAbstractItemDelegate* fallback)
        : QStyledItemDelegate(view)
        , FView(view)
        , FFallback(fallback)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* node = dynamic_cast<TKolvexCxTreeListNode*>(FView->itemFromIndex(index));
        TK_Kolvex* element = TDlg_CompareClasses::NodeElement(node);
        // A row without an element that carries compare information is left entirely to the list's
        // own delegate.
        if (!element) {
            FFallback->paint(painter, option, index);
            return;
        }
        const QRect cell = option.rect;
        // The rectangle is relative to the viewport, so the scroll offset is added to get the
        // position in the whole list. With top 30 and offset 50 the row is 80 / 20 = 4, an even
        // one. Taking the number from the position keeps the stripes alternating when rows are
        // hidden or collapsed. It needs pixel-wise scrolling and equal row heights, both set in
        // the dialog's constructor.
        const int visibleIndex = (FView->visualItemRect(node).top() + FView->verticalScrollBar()->value()) / kRowHeight;
        const QColor background = node->isSelected() ? kRowSelected : (visibleIndex % 2 == 0 ? kRowEven : kRowOdd);
        // Pen and font are changed below for each cell; the painter is shared with the other
        // cells, so its state is put back at the end.
        painter->save();
        painter->fillRect(cell, background);
        const TKolvexImageList* images = GlobalImageList(kil_PropertyImagesMasked);
        switch (index.column()) {
        case 0:
            DrawElement(painter, cell, element, element->Compare_GetCompareState(), images);
            break;
        case 1:
            painter->setPen(kSilver);
            painter->drawLine(cell.topLeft(), cell.bottomLeft());
            // The symbol marks the rows whose details can be opened; it starts 12 pixels left of
            // the middle of the cell.
            if (element->Compare_CanShowDifferenceDetails()) {
                QRect symbol = cell;
                symbol.setLeft(cell.center().x() - 12);
                FView->DrawPropertyImage(painter, symbol, CompareStateImage(element->Compare_GetCompareState()));
            }
            break;
        case 2:
            // An element without a partner, or whose partner has no compare information, leaves
            // this cell with its background only.
            if (TK_Kolvex* partner = PartnerOf(element); partner && partner->Compare_HasCompareInfo()) {
                painter->setPen(kSilver);
                painter->drawLine(cell.topLeft(), cell.bottomLeft());
                QRect indented = cell;
                indented.setLeft(cell.left() + kLevelIndent * NodeLevel(node));
                DrawElement(painter, indented, partner, partner->Compare_GetCompareState(), images);
            }
            break;
        default:
            break;
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width stays that of the list's own delegate; only the height is forced to the value
        // that paint divides by.
        QSize size = FFallback->sizeHint(option, index);
        size.setHeight(kRowHeight);
        return size;
    }

private:
    void DrawElement(QPainter* painter, const QRect& cell, const TK_Kolvex* element, TClassCompareState state,
                     const TKolvexImageList* images) const
    {
        const qint32 image = element->ClassImageIndex();
        // A negative index means that the class has no image. The text below starts at the same
        // place either way, so the names stay aligned.
        if (images && image >= 0)
            painter->drawPixmap(cell.left() + 4, cell.top() + 2, images->Pixmap(image));
        // Starts from the view's font and colour for each element, since CompareStateFont only
        // adds to what it is given.
        QFont font = FView->font();
        QColor color = FView->palette().color(QPalette::Text);
        CompareStateFont(state, font, color);
        painter->setFont(font);
        painter->setPen(color);
        // The text begins 24 pixels into the cell; in a narrower cell the width is held at 0
        // instead of turning negative.
        const QRect text(cell.left() + 4 + 20, cell.top(), std::max(0, cell.width() - 24), cell.height());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, element->UserClassName());
    }

    TKolvexCxTreeList* FView;
    QAbstractItemDelegate* FFallback;   // the list's own delegate (a child of the list)
};

} // namespace
} // namespace KolvexCompareDialogs_impl

// ---------------------------------------------------------------------------------------------
// States

void CompareStateFont(TClassCompareState State, QFont& Font, QColor& Color)
{
    switch (State) {
    case ccmpst_SameClass:
        Color = QColor(0, 128, 0);
        break;
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_DifferentItemsOrder:
        Color = QColor(255, 0, 0);
        break;
    case ccmpst_SameClassPropsDifferent:
        Color = QColor(255, 0, 0);
        Font.setBold(true);
        break;
    case ccmpst_NewClass:
        Color = QColor(0, 0, 128);
        Font.setBold(true);
        break;
    case ccmpst_NewChildClass:
        Color = QColor(81, 81, 255);
        break;
    case ccmpst_MissingClass:
        Color = QColor(192, 192, 192);
        Font.setBold(true);
        Font.setItalic(true);
        break;
    case ccmpst_MissingChildClass:
        Color = QColor(192, 192, 192);
        Font.setItalic(true);
        break;
    // An unknown state keeps the font and colour the caller passed in.
    case ccmpst_Unknown:
        break;
    }
}

bool ComparePassesDisplay(TClassCompareDisplay Display, TClassCompareState State)
{
    switch (Display) {
    case ccmpstd_All:
        return true;
    case ccmpstd_AllDiffs:
        // Everything but equal elements passes, so an unknown state is shown here too, while the
        // two narrower displays below leave it out.
        return State != ccmpst_SameClass;
    case ccmpstd_Diffs:
        return State == ccmpst_SameClassChildsDifferent || State == ccmpst_SameClassPropsDifferent
            || State == ccmpst_DifferentItemsOrder;
    // Covers elements that exist on one side only, whichever side that is.
    case ccmpstd_New:
        return State == ccmpst_NewClass || State == ccmpst_NewChildClass || State == ccmpst_MissingClass
            || State == ccmpst_MissingChildClass;
    }
    // Reached only for a value outside the enumeration; such a display hides nothing.
    return true;
}

qint32 CompareStateImage(TClassCompareState State)
{
    switch (State) {
    case ccmpst_SameClass:
        return 423;
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_SameClassPropsDifferent:
        return 452;
    case ccmpst_NewClass:
        return 256;
    case ccmpst_NewChildClass:
    case ccmpst_MissingChildClass:
        return 454;
    case ccmpst_MissingClass:
        return 453;
    case ccmpst_DifferentItemsOrder:
        return 460;
    case ccmpst_Unknown:
        break;
    }
    // The number for no image, given for an unknown state.
    return -1;
}

// ---------------------------------------------------------------------------------------------
// TDlg_CompareClasses

TDlg_CompareClasses::TDlg_CompareClasses(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace KolvexCompareDialogs_impl;
    setObjectName(QStringLiteral("TDlg_CompareClasses"));
    PNMain = new TKolvexPanel(this);
    PNMain->setObjectName(QStringLiteral("PNMain"));
    PNView = new TKolvexPanel(PNMain);
    PNView->setObjectName(QStringLiteral("PNView"));
    PNBottom = new TKolvexPanel(PNMain);
    PNBottom->setObjectName(QStringLiteral("PNBottom"));
    ButtonOK = MakePushButton(PNBottom, "ButtonOK", kMsgOK);
    ButtonOK->setDefault(true);
    ButtonCancel = MakePushButton(PNBottom, "ButtonCancel", kMsgCancel);
    ButtonHelp = MakePushButton(PNBottom, "ButtonHelp", kMsgHelp);
    GBTools = new QGroupBox(PNMain);
    GBTools->setObjectName(QStringLiteral("GBTools"));
    LBMainTitle = MakeLabel(PNMain, "LBMainTitle", QString());
    QFont titleFont = LBMainTitle->font();
    titleFont.setBold(true);
    LBMainTitle->SetLabelFont(titleFont);
    LBHintTitle = MakeLabel(PNMain, "LBHintTitle", QString());
    LBOptions = MakeLabel(GBTools, "LBOptions", MessageText(kMsgDisplayOptions));
    LBActions = MakeLabel(GBTools, "LBActions", MessageText(kMsgExecute));
    // The hint text contains the caption of the details column as its parameter, so both show the
    // same word.
    LBDetails = MakeLabel(PNMain, "LBDetails",
                          FormatMessagePattern(MessageText(kMsgDetailsHint), {MessageText(kMsgDetails)}));
    BVLine1 = new TKolvexBevel(GBTools);
    BVLine1->setObjectName(QStringLiteral("BVLine1"));
    BVLine2 = new TKolvexBevel(GBTools);
    BVLine2->setObjectName(QStringLiteral("BVLine2"));
    BTView_All = MakeButton(GBTools, "BTView_All", 456, true, 1347);
    BTView_AllDiffs = MakeButton(GBTools, "BTView_AllDiffs", 457, true, 1348);
    BTView_Diffs = MakeButton(GBTools, "BTView_Diffs", 458, true, 1349);
    BTView_New = MakeButton(GBTools, "BTView_New", 459, true, 1350);
    for (TKolvexSpeedButton* button : {BTView_All, BTView_AllDiffs, BTView_Diffs, BTView_New})
        button->setCheckable(true);
    // Matches the display the dialog starts with; later ViewButtonClick keeps the four buttons
    // exclusive.
    BTView_All->setChecked(true);
    BTAction_SyncSelected = MakeButton(GBTools, "BTAction_SyncSelected", 35, false, 1352);
    BTAction_SyncAll = MakeButton(GBTools, "BTAction_SyncAll", 112, false, 1353);
    BTAction_DeleteSelected = MakeButton(GBTools, "BTAction_DeleteSelected", 4, false, 1354);
    BTAction_DeleteAll = MakeButton(GBTools, "BTAction_DeleteAll", 216, false, 1361);
    BTAction_Expand = MakeButton(GBTools, "BTAction_Expand", 99, false, 5193);
    BTAction_Collapse = MakeButton(GBTools, "BTAction_Collapse", 172, false, 5194);
    LB_SyncSelected = MakeLabel(GBTools, "LB_SyncSelected", MessageText(1352));
    LB_SyncAll = MakeLabel(GBTools, "LB_SyncAll", MessageText(1353));
    LB_DeleteSelected = MakeLabel(GBTools, "LB_DeleteSelected", MessageText(1354));
    LB_DeleteAll = MakeLabel(GBTools, "LB_DeleteAll", MessageText(1361));
    LB_Expand = MakeLabel(GBTools, "LB_Expand", MessageText(5193));
    LB_Collapse = MakeLabel(GBTools, "LB_Collapse", MessageText(5194));
    // The view buttons' captions go to their tool tips and to the labels beside them.
    const std::pair<TKolvexSpeedButton*, quint16> views[] = {
        {BTView_All, 1347}, {BTView_AllDiffs, 1348}, {BTView_Diffs, 1349}, {BTView_New, 1350}};
    for (const auto& [button, caption] : views) {
        button->setText(MessageText(caption));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->resize(190, 24);
    }

    CompareView = new TKolvexCxTreeList(PNView);
    CompareView->setObjectName(QStringLiteral("CompareView"));
    CompareView->AlignMargins(PNView, 0, 0, 0, 0);
    CompareView->SimpleView();
    // The list draws no images of its own, because the delegate paints the class images in both
    // name columns.
    CompareView->SetImages(nullptr);
    CompareView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Equal row heights and pixel-wise scrolling are what TCompareDelegate::paint relies on to
    // number the rows.
    CompareView->setUniformRowHeights(true);
    CompareView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A double click opens the details of a node without children, so it must not also fold or
    // unfold nodes.
    CompareView->setExpandsOnDoubleClick(false);
    CompareView->AddColumn(kMsgProperties, 100);
    CompareView->AddColumn(kMsgDetails, 30);
    CompareView->AddColumn(kMsgProperties, 100);
    // The list's current delegate is read before it is replaced and lives on as the fallback of
    // the new one.
    CompareView->setItemDelegate(new TCompareDelegate(CompareView, CompareView->itemDelegate()));
    CompareHandler = std::make_unique<TKE_DevExTreeViewHandler>();
    // The handler is what links elements to rows: RunComparison gives it to the first result
    // element, which then builds its rows in this list.
    CompareHandler->SetTreeList(CompareView);

    setMinimumSize(840, 700);
    resize(840, 700);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, &TDlg_CompareClasses::CallHelp);
    connect(BTView_All, &QToolButton::clicked, this, [this] { ViewButtonClick(ccmpstd_All); });
    connect(BTView_AllDiffs, &QToolButton::clicked, this, [this] { ViewButtonClick(ccmpstd_AllDiffs); });
    connect(BTView_Diffs, &QToolButton::clicked, this, [this] { ViewButtonClick(ccmpstd_Diffs); });
    connect(BTView_New, &QToolButton::clicked, this, [this] { ViewButtonClick(ccmpstd_New); });
    connect(BTAction_SyncSelected, &QToolButton::clicked, this, &TDlg_CompareClasses::SyncSelectedClick);
    connect(BTAction_SyncAll, &QToolButton::clicked, this, &TDlg_CompareClasses::SyncAllClick);
    connect(BTAction_DeleteSelected, &QToolButton::clicked, this, &TDlg_CompareClasses::DeleteSelectedClick);
    connect(BTAction_DeleteAll, &QToolButton::clicked, this, &TDlg_CompareClasses::DeleteAllClick);
    connect(BTAction_Expand, &QToolButton::clicked, this, &TDlg_CompareClasses::ExpandClick);
    connect(BTAction_Collapse, &QToolButton::clicked, this, &TDlg_CompareClasses::CollapseClick);
    connect(CompareView, &QTreeWidget::itemSelectionChanged, this, &TDlg_CompareClasses::UpdateActionButtons);
    // Folding matters to the buttons as well as selecting: elements below a collapsed node are not
    // collected, so the two buttons for all elements may change their state.
    connect(CompareView, &QTreeWidget::itemExpanded, this, &TDlg_CompareClasses::UpdateActionButtons);
    connect(CompareView, &QTreeWidget::itemCollapsed, this, &TDlg_CompareClasses::UpdateActionButtons);
    // A single click opens the details only in the details column; in the other columns it just
    // selects.
    connect(CompareView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int column) {
        if (column == 1 && SelectedHasDetails())
            ShowDifferenceDetails();
    });
    connect(CompareView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        // Nodes with children are left out here; their details open with a click in the details
        // column.
        if (item && item->childCount() == 0 && SelectedHasDetails())
            ShowDifferenceDetails();
    });
}

TDlg_CompareClasses::~TDlg_CompareClasses()
{
    // The rows go before the result trees they show.
    if (CompareView)
        CompareView->clear();
    // Only the left result tree was connected to rows; the right one is merely read through the
    // partners while painting.
    if (LeftResult)
        LeftResult->TreeViewUI_ClearConnection();
}

void TDlg_CompareClasses::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // The comparison waits for the first show because the caller assigns the two trees, titles and
    // column names after construction. Showing the dialog again does not compare again.
    if (!FShown) {
        FShown = true;
        FirstShow();
    }
}

void TDlg_CompareClasses::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    // All controls are placed by hand, without layouts, so each change of size has to place them
    // anew.
    ArrangeControls();
}

void TDlg_CompareClasses::ArrangeControls()
{
    const int w = width();
    const int h = height();
    PNMain->setGeometry(0, 0, w, h);
    LBMainTitle->move(12, 8);
    LBHintTitle->move(12, 28);
    GBTools->setGeometry(8, 48, w - 16, 190);
    LBOptions->move(10, 8);
    const int options[] = {0, 1, 2, 3};
    TKolvexSpeedButton* views[] = {BTView_All, BTView_AllDiffs, BTView_Diffs, BTView_New};
    for (int i : options)
        views[i]->move(10, 30 + 28 * i);
    LBActions->move(260, 8);
    BVLine1->PlaceComponent(GBTools, LBOptions->x() + LBOptions->width() + 10, 16, 200, 2, TKolvexBevel::bsTopLine,
                            TKolvexBevel::bsLowered, false);
    BVLine2->PlaceComponent(GBTools, LBActions->x() + LBActions->width() + 10, 16,
                            std::max(10, GBTools->width() - LBActions->x() - LBActions->width() - 20), 2,
                            TKolvexBevel::bsTopLine, TKolvexBevel::bsLowered, false);
    TKolvexSpeedButton* actions[] = {BTAction_SyncSelected, BTAction_SyncAll,  BTAction_DeleteSelected,
                                     BTAction_DeleteAll,    BTAction_Expand,   BTAction_Collapse};
    TKolvexLabel* labels[] = {LB_SyncSelected, LB_SyncAll, LB_DeleteSelected, LB_DeleteAll, LB_Expand, LB_Collapse};
    for (int i = 0; i < 6; ++i) {
        // Three buttons per column: the fifth one (i = 4) gets column 1 and row 1, hence x = 530
        // and y = 58, with its label 30 pixels further right.
        const int column = i / 3;
        const int row = i % 3;
        actions[i]->move(260 + column * 270, 30 + 28 * row);
        labels[i]->move(290 + column * 270, 34 + 28 * row);
    }
    LBDetails->move(12, 244);
    PNBottom->setGeometry(0, h - 40, w, 40);
    ButtonHelp->move(12, 8);
    ButtonCancel->move(w - 12 - ButtonCancel->width(), 8);
    ButtonOK->move(ButtonCancel->x() - 8 - ButtonOK->width(), 8);
    // The list takes what remains between the tools and the button row, but at least 40 pixels in
    // a very low window.
    PNView->setGeometry(8, 264, w - 16, std::max(40, h - 40 - 264));
}

void TDlg_CompareClasses::FirstShow()
{
    using namespace KolvexCompareDialogs_impl;
    // The details column is as wide as the word "Details" in the options label's font, plus 5.
    LBOptions->SetCaption(MessageText(kMsgDetails));
    // The label serves as a ruler: it gets the word, is measured, and takes its proper caption
    // back in the next line.
    const int detailsWidth = LBOptions->TextExtent().width() + 5;
    LBOptions->SetCaption(MessageText(kMsgDisplayOptions));
    CompareView->setColumnWidth(1, detailsWidth);
    // The two name columns share the rest. With a viewport of 800 and a details width of 50, half
    // is 375: the columns get 350, 50 and 375, which leaves 25 pixels free.
    const int half = (CompareView->viewport()->width() - detailsWidth) / 2;
    CompareView->setColumnWidth(2, half);
    CompareView->setColumnWidth(0, half - 25);
    // Runs after the label has its caption back, since the line beside it is placed by the label's
    // width.
    ArrangeControls();
    RunComparison();
    UpdateActionButtons();
}

void TDlg_CompareClasses::RunComparison()
{
    // Without a target there is nothing to show and the list stays empty. The source is handed on
    // as it is, even when it is null.
    if (!LeftClass)
        return;
    // The dialog owns both result trees; the rows and the partner links point into them, so they
    // must outlive the rows.
    LeftResult = TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>();
    RightResult = TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>();
    LeftClass->Compare_CompareClasses(RightClass, LeftResult.get(), RightResult.get());
    // The root element to show is the first item of the left result; when that gives none, the
    // children are searched for the first object of a fitting type.
    TK_Kolvex* first = LeftResult->CollectionItemClass(0);
    for (qsizetype i = 0; !first && i < LeftResult->Count(); ++i)
        first = ObjectAs<TK_Kolvex>(LeftResult->At(i));
    if (!first)
        return;
    // The handler has to be set before the rows are created, and the rows must exist before the
    // root can be expanded and the filter applied.
    first->SetTreeViewUI_Handler(CompareHandler.get());
    first->TreeViewUI_AddRootClassTree();
    first->TreeViewUI_ExpandNode(true);
    ApplyDisplayFilter();
}

TK_Kolvex* TDlg_CompareClasses::NodeElement(const TKolvexCxTreeListNode* Node)
{
    if (!Node)
        return nullptr;
    // The row's object may be of another type or carry no compare information; both give null, so
    // callers need only one test before they ask for the state.
    auto* element = ObjectAs<TK_Kolvex>(Node->Object());
    return element && element->Compare_HasCompareInfo() ? element : nullptr;
}

TKolvexCxTreeListNode* TDlg_CompareClasses::ElementNode(const TK_Kolvex* Element) const
{
    // The way back from element to row; null for an element that has no row at present.
    return Element && Element->TreeNodeUI() ? TKolvexCxTreeListNode::FromHandle(Element->TreeNodeUI()) : nullptr;
}

bool TDlg_CompareClasses::NodeShown(const TKolvexCxTreeListNode* Node) const
{
    // A node counts as shown when neither it nor an ancestor is hidden and all ancestors are
    // expanded. Whether it is scrolled into view plays no part.
    if (!Node || Node->isHidden())
        return false;
    for (const QTreeWidgetItem* parent = Node->parent(); parent; parent = parent->parent()) {
        if (parent->isHidden() || !parent->isExpanded())
            return false;
    }
    return true;
}

void TDlg_CompareClasses::ApplyDisplayFilter()
{
    const auto passes = [this](const TKolvexCxTreeListNode* node) {
        const TK_Kolvex* element = NodeElement(node);
        // Rows without a compared element always pass, so the filter does not hide them for their
        // state.
        return !element || ComparePassesDisplay(ClassCompareDisplay, element->Compare_GetCompareState());
    };
    {
        TKolvexCxTreeListUpdate update(*CompareView);
        const QList<TKolvexCxTreeListNode*> nodes = CompareView->AllNodes();
        // First step: nodes without children are decided by their own state, and all others are
        // shown for the time being. This also brings back what an earlier display had hidden.
        for (TKolvexCxTreeListNode* node : nodes)
            node->setHidden(node->childCount() == 0 && !passes(node));
        if (ClassCompareDisplay != ccmpstd_All) {
            // Second step: a parent that fails the filter itself is hidden once all its children
            // are. A parent may be visited before its children, so the pass is repeated until it
            // hides nothing. Take A with child B with child C, and none passing: C is hidden
            // already, one pass hides B, at the latest the next one hides A, and a last pass finds
            // nothing more. Each further pass needs a newly hidden node, so the loop ends.
            bool hidden = true;
            while (hidden) {
                hidden = false;
                for (TKolvexCxTreeListNode* node : nodes) {
                    if (node->isHidden() || node->childCount() == 0 || passes(node))
                        continue;
                    bool anyShown = false;
                    for (int i = 0; i < node->childCount() && !anyShown; ++i)
                        anyShown = !node->child(i)->isHidden();
                    if (!anyShown) {
                        node->setHidden(true);
                        hidden = true;
                    }
                }
            }
        }
        // Hidden rows must not stay selected, as the selection decides what the buttons act on.
        CompareView->clearSelection();
    }
    UpdateActionButtons();
}

QList<TK_Kolvex*> TDlg_CompareClasses::CollectElements(bool OnlySelected, const TClassCompareStates& States) const
{
    QList<TK_Kolvex*> collected;
    QSet<const TK_Kolvex*> taken;
    for (TKolvexCxTreeListNode* node : CompareView->AllNodes()) {
        // Only what the user can see is acted on: elements that are filtered out or lie below a
        // collapsed node are left alone, even for the buttons that take all.
        if (!NodeShown(node))
            continue;
        TK_Kolvex* element = NodeElement(node);
        if (!element || (OnlySelected && !node->isSelected()) || !States.contains(element->Compare_GetCompareState()))
            continue;
        // An element below one already taken is skipped, because handling the upper one rebuilds
        // or removes its whole branch and would leave the lower one without a valid row or object.
        // With a changed class and a changed child both selected, only the class is returned. The
        // test looks at elements taken earlier, so it depends on AllNodes listing a parent before
        // its children.
        bool below = false;
        for (const TK_Kolvex* ancestor = element->ParentKolvex; ancestor && !below; ancestor = ancestor->ParentKolvex)
            below = taken.contains(ancestor);
        if (below)
            continue;
        collected.append(element);
        taken.insert(element);
    }
    return collected;
}

void TDlg_CompareClasses::UpdateActionButtons()
{
    using namespace KolvexCompareDialogs_impl;
    // Each button is enabled by the same collection its click will use, so an enabled button has
    // at least one element to work on. The list is walked four times for this.
    BTAction_SyncSelected->setEnabled(!CollectElements(true, kSyncStates).isEmpty());
    BTAction_SyncAll->setEnabled(!CollectElements(false, kSyncStates).isEmpty());
    BTAction_DeleteSelected->setEnabled(!CollectElements(true, kNewStates).isEmpty());
    BTAction_DeleteAll->setEnabled(!CollectElements(false, kNewStates).isEmpty());
}

void TDlg_CompareClasses::SynchronizeElements(const QList<TK_Kolvex*>& Elements)
{
    if (Elements.isEmpty())
        return;
    // Tells CompareClassesDialog that the target was changed and needs its backup if the user does
    // not confirm.
    UserAction = true;
    {
        // Scoped so that the update ends before the filter below runs.
        TKolvexCxTreeListUpdate update(*CompareView);
        QList<TK_Kolvex*> toRemove;
        QList<TK_Kolvex*> toUpdate;
        // New elements exist only in the target and are removed; the others stay and get their
        // rows rebuilt.
        for (TK_Kolvex* element : Elements)
            (element->Compare_GetCompareState() == ccmpst_NewClass ? toRemove : toUpdate).append(element);
        // Rows go before the data changes, because they point to elements that the synchronization
        // may replace or that are freed below.
        for (TK_Kolvex* element : toRemove)
            element->TreeViewUI_RemoveClass();
        for (TK_Kolvex* element : toUpdate)
            element->TreeViewUI_DeleteChildNodes();
        // Runs for the elements to be removed too, while they still exist. The partner is looked
        // up now, as the link belongs to the result element.
        for (TK_Kolvex* element : Elements)
            element->Compare_SynchronizeRightClass(KolvexCompareDialogs_impl::PartnerOf(element));
        // The name may have changed and the children are different objects now, so the node is
        // renamed and its child rows are created from the new content.
        for (TK_Kolvex* element : toUpdate) {
            element->TreeViewUI_RefreshNodeName();
            element->TreeViewUI_CreateChildNodes();
            element->TreeViewUI_ExpandNode(true);
        }
        // Freeing comes last, since the steps above still use these elements. From here on their
        // pointers in the caller's list are invalid and must not be used. An element without a
        // parent is not freed here.
        for (TK_Kolvex* element : toRemove) {
            if (TK_Kolvex* parent = element->ParentKolvex)
                parent->FreeItem(element);
        }
    }
    // States have changed, so rows may have to appear or vanish under the current display. This
    // also clears the selection and refreshes the buttons.
    ApplyDisplayFilter();
    CompareView->viewport()->update();
}

bool TDlg_CompareClasses::ConfirmDeletion(qsizetype Count)
{
    using namespace KolvexCompareDialogs_impl;
    // The question names the number of elements and the title of the first column, which
    // CompareClassesDialog sets to the target's name.
    const QString question = FormatMessagePattern(MessageText(kMsgRemoveQuestion),
                                                  {qint32(Count), CompareView->headerItem()->text(0)})
        + u'\n' + MessageText(kMsgContinue);
    // Any answer other than Yes, closing the box included, counts as a refusal.
    return MsgBoxAsk(question, MessageText(kMsgConfirmation), TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation)
        == mrYes;
}

void TDlg_CompareClasses::SyncSelectedClick()
{
    SynchronizeElements(CollectElements(true, KolvexCompareDialogs_impl::kSyncStates));
}

void TDlg_CompareClasses::SyncAllClick()
{
    using namespace KolvexCompareDialogs_impl;
    SynchronizeElements(CollectElements(false, kSyncStates));
    // Collections whose items are in line now may still differ in their order.
    SynchronizeElements(CollectElements(false, {ccmpst_DifferentItemsOrder}));
}

void TDlg_CompareClasses::DeleteSelectedClick()
{
    // Collected once, before the question, so the number asked about is the number removed.
    // SynchronizeElements recognizes new elements by their state and deletes them.
    const QList<TK_Kolvex*> elements = CollectElements(true, KolvexCompareDialogs_impl::kNewStates);
    if (!elements.isEmpty() && ConfirmDeletion(elements.size()))
        SynchronizeElements(elements);
}

void TDlg_CompareClasses::DeleteAllClick()
{
    // Takes the visible new elements whether selected or not. A new element with new children
    // counts as one, since the children go with it.
    const QList<TK_Kolvex*> elements = CollectElements(false, KolvexCompareDialogs_impl::kNewStates);
    if (!elements.isEmpty() && ConfirmDeletion(elements.size()))
        SynchronizeElements(elements);
}

void TDlg_CompareClasses::ExpandClick()
{
    TKolvexCxTreeListNode* root = CompareView->TopNode(0);
    if (!root)
        return;
    {
        TKolvexCxTreeListUpdate update(*CompareView);
        // Hidden nodes are expanded too, so they are already open when another display shows them
        // again.
        for (TKolvexCxTreeListNode* node : CompareView->AllNodes())
            node->setExpanded(true);
    }
    UpdateActionButtons();
}

void TDlg_CompareClasses::CollapseClick()
{
    TKolvexCxTreeListNode* root = CompareView->TopNode(0);
    if (!root)
        return;
    {
        TKolvexCxTreeListUpdate update(*CompareView);
        for (TKolvexCxTreeListNode* node : CompareView->AllNodes()) {
            // The first top-level node stays open, otherwise the list would shrink to a single
            // row.
            if (node != root)
                node->setExpanded(false);
        }
    }
    UpdateActionButtons();
}

void TDlg_CompareClasses::ViewButtonClick(TClassCompareDisplay Display)
{
    TKolvexSpeedButton* buttons[] = {BTView_All, BTView_AllDiffs, BTView_Diffs, BTView_New};
    // Set explicitly for all four, because a click toggles a checkable button and would switch off
    // the one already active. The order of the array has to follow the values of
    // TClassCompareDisplay, as the index is compared with them.
    for (int i = 0; i < 4; ++i)
        buttons[i]->setChecked(i == int(Display));
    ClassCompareDisplay = Display;
    ApplyDisplayFilter();
}

bool TDlg_CompareClasses::SelectedHasDetails() const
{
    const QList<QTreeWidgetItem*> selected = CompareView->selectedItems();
    // Details belong to one pair, so with no row or several rows selected there are none.
    if (selected.size() != 1)
        return false;
    const TK_Kolvex* element = NodeElement(dynamic_cast<TKolvexCxTreeListNode*>(selected.first()));
    return element && element->Compare_CanShowDifferenceDetails();
}

void TDlg_CompareClasses::ShowDifferenceDetails()
{
    using namespace KolvexCompareDialogs_impl;
    // Asks for the one selected element in any known state. The collection skips elements below
    // another selected one, and rows that are not shown, so the number is checked again.
    const QList<TK_Kolvex*> elements = CollectElements(true, kAnyState);
    if (elements.size() != 1)
        return;
    TK_Kolvex* element = elements.first();
    // True means that the user pressed the action button there, and the element is then brought in
    // line. A removal has already been confirmed in that dialog, so no second question follows.
    if (ComparePropertiesDialog(element, PartnerOf(element), CompareView->headerItem()->text(0)))
        SynchronizeElements({element});
}

void TDlg_CompareClasses::CallHelp()
{
    ShowHelpTopic(HelpClassID);
}

void TDlg_CompareClasses::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    using namespace KolvexCompareDialogs_impl;
    TKolvexDlgForm::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FIsHelp = true;
    LBMainTitle->SetCaption(MessageText(kMsgFormulaComparison));
    LBHintTitle->SetCaption(QString());
    // Only when the caller has set neither tree are samples made up for the help. This must happen
    // before the first show, because the comparison runs then.
    if (!LeftClass && !RightClass) {
        const TK_ClassRegistry* registry = KolvexClassRegistry();
        const auto classOf = [registry](const QString& name) -> TK_KolvexClass {
            qsizetype index = 0;
            // An empty class results when there is no registry or the name is not registered; the
            // samples are then not built and the list stays empty.
            if (!registry || !registry->RegistryByName().Search(name, index))
                return {};
            return registry->RegistryByName().Entry(index)->KolvexClass;
        };
        const TK_KolvexClass formulas = classOf(QStringLiteral("TKClass_CalcFormulas"));
        const TK_KolvexClass formula = classOf(QStringLiteral("TKClass_CalcFormula"));
        if (formulas && formula) {
            const QString name = MessageText(kMsgFormula);
            FHelpLeft = TK_Kolvex::CreateRoot(formulas);
            FHelpRight = TK_Kolvex::CreateRoot(formulas);
            // The samples cover the typical results: an equal first formula, a formula 2 whose
            // property 2 differs, a formula 3 only on the left and a formula 4 only on the right.
            FHelpLeft->AddClassToCollection(formula);
            FHelpLeft->AddClassToCollection(formula)->SetUserClassName(name + QStringLiteral(" 2"));
            FHelpLeft->AddClassToCollection(formula)->SetUserClassName(name + QStringLiteral(" 3"));
            FHelpRight->AddClassToCollection(formula);
            TK_Kolvex* changed = FHelpRight->AddClassToCollection(formula);
            changed->SetUserClassName(name + QStringLiteral(" 2"));
            changed->SetPVString(2, QStringLiteral("1"));
            FHelpRight->AddClassToCollection(formula)->SetUserClassName(name + QStringLiteral(" 4"));
            // The comparison takes plain pointers; the dialog's own members keep the sample trees
            // alive.
            LeftClass = FHelpLeft.get();
            RightClass = FHelpRight.get();
        }
    }
    setMinimumHeight(450);
    resize(width(), 450);
}

// ---------------------------------------------------------------------------------------------
// TDlg_CompareProperties

TDlg_CompareProperties::TDlg_CompareProperties(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace KolvexCompareDialogs_impl;
    setObjectName(QStringLiteral("TDlg_CompareProperties"));
    TopPanel = new TKolvexPanel(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    LBDest = MakeLabel(TopPanel, "LBDest", MessageText(kMsgDestination) + u':');
    LBSource = MakeLabel(TopPanel, "LBSource", MessageText(kMsgSource) + u':');
    BVSplit = new TKolvexBevel(this);
    BVSplit->setObjectName(QStringLiteral("BVSplit"));
    BVTopPN = new TKolvexBevel(TopPanel);
    BVTopPN->setObjectName(QStringLiteral("BVTopPN"));
    PNAction = new TKolvexPanel(TopPanel);
    PNAction->setObjectName(QStringLiteral("PNAction"));
    LBComment = MakeLabel(PNAction, "LBComment", QString());
    PNProperties = new TKolvexPanel(this);
    PNProperties->setObjectName(QStringLiteral("PNProperties"));
    PNClasses = new TKolvexPanel(PNProperties);
    PNClasses->setObjectName(QStringLiteral("PNClasses"));
    PNLeft = new TKolvexPanel(PNClasses);
    PNLeft->setObjectName(QStringLiteral("PNLeft"));
    PNLeftProps = new TKolvexPanel(PNLeft);
    PNLeftProps->setObjectName(QStringLiteral("PNLeftProps"));
    PNLeftEmpty = new TKolvexPanel(PNLeft);
    PNLeftEmpty->setObjectName(QStringLiteral("PNLeftEmpty"));
    // Each side has three panels in the same place: the property frames, this notice for an
    // element that does not exist there, and a list for the order of items. Build decides which
    // one is visible.
    PNLeftEmpty->SetCaption(MessageText(kMsgNotInTarget));
    PNLeftEmpty->hide();
    LeftCollView = new TKolvexListView(PNLeft);
    LeftCollView->setObjectName(QStringLiteral("LeftCollView"));
    LeftCollView->setHeaderHidden(true);
    LeftCollView->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    LeftCollView->hide();
    PNRight = new TKolvexPanel(PNClasses);
    PNRight->setObjectName(QStringLiteral("PNRight"));
    PNRightProps = new TKolvexPanel(PNRight);
    PNRightProps->setObjectName(QStringLiteral("PNRightProps"));
    PNRightEmpty = new TKolvexPanel(PNRight);
    PNRightEmpty->setObjectName(QStringLiteral("PNRightEmpty"));
    PNRightEmpty->SetCaption(MessageText(kMsgNotInSource));
    PNRightEmpty->hide();
    RightCollView = new TKolvexListView(PNRight);
    RightCollView->setObjectName(QStringLiteral("RightCollView"));
    RightCollView->setHeaderHidden(true);
    RightCollView->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    RightCollView->hide();
    BottomPanel = new TKolvexPanel(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BT_Action = new TKolvexToolBarButton(BottomPanel);
    BT_Action->setObjectName(QStringLiteral("BT_Action"));
    BT_Action->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ButtonCancel = MakePushButton(BottomPanel, "ButtonCancel", kMsgClose);
    // Enter closes the dialog without doing anything; the action has to be chosen on purpose.
    ButtonCancel->setDefault(true);
    ButtonHelp = MakePushButton(BottomPanel, "ButtonHelp", kMsgHelp);
    ButtonHelp->hide();
    LeftFrameHandler = std::make_unique<TKolvexFrameHandler>();
    RightFrameHandler = std::make_unique<TKolvexFrameHandler>();
    TransparentPanel = new TKolvexTransparentPanel(PNProperties);
    TransparentPanel->setObjectName(QStringLiteral("TransparentPanel"));
    // Filled by Prepare with the properties that differ and read by Build to highlight them in the
    // frames of both sides.
    DifferentProperties = std::make_unique<TStringList>();
    DifferentProperties->SetSorted(true);
    DifferentProperties->SetDuplicates(TStringList::dupIgnore);
    connect(BT_Action, &QToolButton::clicked, this, &TDlg_CompareProperties::ActionClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TDlg_CompareProperties::~TDlg_CompareProperties()
{
    // The frames are cleared while the panels that host them still exist; those are child widgets,
    // which go only after this body has run.
    LeftFrameHandler->ClearFrames();
    RightFrameHandler->ClearFrames();
}

void TDlg_CompareProperties::Prepare(TK_Kolvex* AElement, TK_Kolvex* APartner, const QString& ADescription)
{
    using namespace KolvexCompareDialogs_impl;
    setWindowTitle(MessageText(kMsgComparisonOf) + QStringLiteral(": ") + (AElement ? AElement->UserClassName() : QString()));
    // The two elements are only borrowed and must outlive the dialog. Prepare has to run before
    // the first show, as Build reads everything set here.
    LeftCompareWork = AElement;
    RightCompareWork = APartner;
    ClassDescription = ADescription;
    // Emptied first, so that preparing again does not keep names of an earlier pair. With one side
    // absent the list stays empty and nothing is highlighted.
    DifferentProperties->Clear();
    if (AElement && APartner)
        AElement->Compare_ClassPropertiesDifferent(APartner, *DifferentProperties);
}

void TDlg_CompareProperties::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // The frames are built once, at the first show; later shows keep them.
    if (!FBuilt) {
        FBuilt = true;
        Build();
    }
}

void TDlg_CompareProperties::Build()
{
    using namespace KolvexCompareDialogs_impl;
    // The left element alone decides what is shown and which action is offered; without it the
    // state is unknown and there is neither comment nor action.
    const TClassCompareState state = LeftCompareWork ? LeftCompareWork->Compare_GetCompareState() : ccmpst_Unknown;
    const int topHeight = 64;
    const int bottomHeight = 40;
    // These sizes hold for the two lists; the property frames replace them with their own below.
    int sideWidth = 300;
    int contentHeight = 300;
    PNLeftProps->resize(400, 10);
    PNRightProps->resize(400, 10);
    if (state == ccmpst_DifferentItemsOrder) {
        PNLeftProps->hide();
        PNRightProps->hide();
        LeftCollView->show();
        RightCollView->show();
        // The compared collections themselves, each in its own order (the result trees keep
        // the target's order on both sides). A result node links to the compared object of the
        // other side.
        const auto compared = [](const TK_Kolvex* partnerNode, const TK_Kolvex* fallback) {
            const TK_KolvexCompare* data = partnerNode ? partnerNode->Compare_CompareInfo() : nullptr;
            // Falls back to the result node itself when the other side has no link to a compared
            // object.
            return data && data->FCompareClass ? data->FCompareClass : fallback;
        };
        const auto fill = [](TKolvexListView* list, const TK_Kolvex* collection) {
            if (!collection)
                return;
            for (TK_Object* child : *collection) {
                auto* item = ObjectAs<TK_Kolvex>(child);
                // Children with a SortID of 0 are left out of the lists, as are objects of another
                // type.
                if (!item || item->SortID == 0)
                    continue;
                TKolvexListItem* entry = list->AddObject(item->UserClassName(), item);
                entry->SetImageIndex(item->ClassImageIndex());
            }
        };
        // The arguments are crossed on purpose: the right node holds the link to the left
        // collection, and the left node the link to the right one.
        fill(LeftCollView, compared(RightCompareWork, LeftCompareWork));
        fill(RightCollView, compared(LeftCompareWork, RightCompareWork));
        TransparentPanel->hide();
    } else {
        const auto build = [this](TKolvexFrameHandler& handler, TKolvexPanel* host, TK_Kolvex* object) {
            qint32 height = 0;
            handler.MakePropertyFrame(host, object, nullptr, height);
            // The panels top to bottom: the one made last stands first.
            int top = 0;
            const QList<TKolvexCaptionPanel*>& panels = handler.ActivePropertyFrames();
            for (qsizetype i = panels.size() - 1; i >= 0; --i) {
                // The stacking runs from the last panel to the first: with heights 40 (made first)
                // and 60, the second stands at 0, the first at 60, and 100 is returned.
                panels.at(i)->move(0, top);
                top += panels.at(i)->height();
            }
            // Highlighting needs the finished frames, so it follows their creation.
            for (TK3PropertyFrame* frame : handler.ActiveFrames())
                frame->HighlightProperties(*DifferentProperties);
            return top;
        };
        build(*LeftFrameHandler, PNLeftProps, LeftCompareWork);
        // The width is known only after the left frames are built, so this line cannot move above
        // that call. A design width of 350 gives 372 per side and 744 for the dialog.
        sideWidth = LeftFrameHandler->MaxDesignWidth + 10 + 12;
        contentHeight = std::max(build(*RightFrameHandler, PNRightProps, RightCompareWork), 60);
        // An element that is absent on its side has nothing to show in property frames; the notice
        // takes their place. Both sides are tested separately.
        const auto missing = [](const TK_Kolvex* object) {
            const TClassCompareState s = object ? object->Compare_GetCompareState() : ccmpst_Unknown;
            return s == ccmpst_MissingClass || s == ccmpst_MissingChildClass;
        };
        if (missing(LeftCompareWork)) {
            PNLeftProps->hide();
            PNLeftEmpty->show();
        }
        if (missing(RightCompareWork)) {
            PNRightProps->hide();
            PNRightEmpty->show();
        }
    }
    const int clientWidth = 2 * sideWidth;
    // With the sizes for lists this makes 600 by 64 + 300 + 40 = 404 pixels.
    resize(clientWidth, topHeight + contentHeight + bottomHeight);
    TopPanel->setGeometry(0, 0, clientWidth, topHeight);
    PNProperties->setGeometry(0, topHeight, clientWidth, contentHeight);
    PNClasses->setGeometry(0, 0, clientWidth, contentHeight);
    PNLeft->setGeometry(0, 0, sideWidth, contentHeight);
    PNRight->setGeometry(sideWidth, 0, sideWidth, contentHeight);
    // All six panels get the full area of their side, hidden ones included, so only visibility
    // decides which is seen.
    for (QWidget* side : {static_cast<QWidget*>(PNLeftProps), static_cast<QWidget*>(PNLeftEmpty),
                          static_cast<QWidget*>(LeftCollView), static_cast<QWidget*>(PNRightProps),
                          static_cast<QWidget*>(PNRightEmpty), static_cast<QWidget*>(RightCollView)})
        side->setGeometry(0, 0, sideWidth, contentHeight);
    for (TKolvexFrameHandler* handler : {LeftFrameHandler.get(), RightFrameHandler.get()}) {
        // The frames were made at a provisional width of 400 and are now fitted to the final width
        // of a side.
        for (TKolvexCaptionPanel* panel : handler->ActivePropertyFrames())
            panel->resize(sideWidth, panel->height());
        handler->AdjustPropsBox();
    }
    TransparentPanel->setGeometry(0, 0, clientWidth, contentHeight);
    // Raised last, so that it lies over both sides.
    TransparentPanel->raise();
    BottomPanel->setGeometry(0, topHeight + contentHeight, clientWidth, bottomHeight);
    ButtonCancel->move(clientWidth - 12 - ButtonCancel->width(), 8);
    BT_Action->move(12, 8);
    // Centring depends on the size, so it follows the resize above.
    MoveToParentCenter();
    int split = sideWidth;
    // The dividing line moves 2 pixels to the left when the element is absent on the left side.
    if (state == ccmpst_MissingClass || state == ccmpst_MissingChildClass)
        split -= 2;
    BVSplit->PlaceComponent(this, split, 0, 2, topHeight + contentHeight, TKolvexBevel::bsLeftLine,
                            TKolvexBevel::bsLowered, false);
    BVTopPN->PlaceComponent(TopPanel, 0, topHeight - 2, clientWidth, 2, TKolvexBevel::bsBottomLine,
                            TKolvexBevel::bsLowered, false);
    LBDest->move(12, 6);
    LBSource->move(sideWidth + 10, 6);
    PNAction->setGeometry(0, 26, clientWidth, 34);

    // Action and comment by the state.
    struct TRow {
        quint16 Action;   // 0: no action
        int Glyph;
        quint16 Comment;
        QColor Color;
    };
    const QColor green(0, 128, 0);
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // The values for an unknown state: no action, no image, no comment and an invalid colour,
    // which leaves the label's colour as it is.
    TRow row{0, -1, 0, QColor()};
    QString comment;
    switch (state) {
    case ccmpst_SameClass:
        row = {0, -1, 1336, green};
        break;
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_SameClassPropsDifferent:
        row = {1318, 362, 1340, red};
        break;
    case ccmpst_NewClass:
        row = {1346, 256, 1362, blue};
        break;
    // The element is new only because an ancestor is, so it gets no action of its own; the comment
    // names that ancestor instead, or "?" when none is found. The left element exists here, since
    // the state was read from it.
    case ccmpst_NewChildClass: {
        row = {0, -1, 1365, blue};
        const TK_Kolvex* parent = LeftCompareWork->Compare_FindParentClass(ccmpst_NewClass);
        comment = FormatMessagePattern(MessageText(1365), {parent ? parent->UserClassName() : QStringLiteral("?")});
        break;
    }
    case ccmpst_MissingClass:
        row = {1366, 453, 1341, blue};
        break;
    // The counterpart for an element absent because its ancestor is: again no action, and the
    // comment names the ancestor to act on.
    case ccmpst_MissingChildClass: {
        row = {0, -1, 1343, blue};
        const TK_Kolvex* parent = LeftCompareWork->Compare_FindParentClass(ccmpst_MissingClass);
        comment = FormatMessagePattern(MessageText(1343), {parent ? parent->UserClassName() : QStringLiteral("?")});
        break;
    }
    case ccmpst_DifferentItemsOrder:
        row = {1397, 362, 1396, red};
        break;
    case ccmpst_Unknown:
        break;
    }
    // A comment already formatted with a name is kept; the plain message is used only where none
    // was built.
    if (comment.isEmpty() && row.Comment)
        comment = MessageText(row.Comment);
    LBComment->SetCaption(comment);
    QPalette palette = LBComment->palette();
    if (row.Color.isValid())
        palette.setColor(QPalette::WindowText, row.Color);
    LBComment->setPalette(palette);
    LBComment->move(12, 8);
    // Without an action the button is hidden, and the dialog can only be closed.
    BT_Action->setVisible(row.Action != 0);
    if (row.Action) {
        BT_Action->setText(MessageText(row.Action));
        if (const TKolvexImageList* images = GlobalImageList(kil_PropertyImages))
            BT_Action->setIcon(images->Icon(row.Glyph));
        // Follows text and icon, as both determine the width of the button.
        BT_Action->adjustSize();
    }
}

void TDlg_CompareProperties::ActionClick()
{
    using namespace KolvexCompareDialogs_impl;
    // Only for a new element does the action remove something, so only then is the user asked. On
    // No the dialog stays open. The number in the question is 1, as the dialog handles a single
    // element.
    if (LeftCompareWork && LeftCompareWork->Compare_GetCompareState() == ccmpst_NewClass) {
        const QString question = FormatMessagePattern(MessageText(kMsgRemoveQuestion), {qint32(1), ClassDescription})
            + u'\n' + MessageText(kMsgContinue);
        if (MsgBoxAsk(question, MessageText(kMsgConfirmation), TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation)
            != mrYes)
            return;
    }
    // The dialog itself changes nothing; OK tells ShowDifferenceDetails to synchronize the
    // element.
    SetModalResult(mrOk);
}

void TDlg_CompareProperties::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // Tab and Shift+Tab are consumed here, so they reach neither the base form nor a parent;
        // other keys go on as usual.
        event->accept();
        return;
    }
    TKolvexDlgForm::keyPressEvent(event);
}

bool TDlg_CompareProperties::focusNextPrevChild(bool)
{
    // The Tab key does not move the focus in this dialog.
    return true;
}

// ---------------------------------------------------------------------------------------------

bool CompareClassesDialog(TK_Kolvex* ATarget, TK_Kolvex* ASource, const QString& ACaption, const QString& AMainTitle,
                          const QString& AHintTitle, const QString& ATargetTitle, const QString& ASourceTitle,
                          qint32 AHelpID)
{
    if (!ATarget)
        return false;
    // 1. The backup.
    TKOwned<TK_Kolvex> backup = TK_Kolvex::CreateRoot(ATarget->ClassType());
    // The dialog works on the target directly, so a full copy is made before it opens, whether or
    // not anything will be changed.
    backup->AssignClass(ATarget);
    bool confirmed = false;
    bool changed = false;
    {
        // The block ends the dialog's life before the target may be restored. Its rows and result
        // trees refer to the target's objects and must be gone before AssignClass replaces the
        // content.
        std::unique_ptr<TDlg_CompareClasses, void (*)(TKolvexSubForm*)> dialog(
            TKolvexSubForm::Create<TDlg_CompareClasses>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
        dialog->setWindowTitle(ACaption);
        dialog->LBMainTitle->SetCaption(AMainTitle);
        dialog->LBHintTitle->SetCaption(AHintTitle);
        dialog->CompareView->ChangeColumnName(0, ATargetTitle);
        dialog->CompareView->ChangeColumnName(2, ASourceTitle);
        // Trees, titles and column names have to be set before ShowModal, because the first show
        // already compares and measures the columns.
        dialog->LeftClass = ATarget;
        dialog->RightClass = ASource;
        dialog->HelpClassID = AHelpID;
        dialog->MoveToParentCenter();
        confirmed = dialog->ShowModal() == mrOk;
        // Read while the dialog still exists; it is set once any synchronization has started.
        changed = dialog->UserAction;
    }
    // 5. Without OK a changed target gets its state from before back.
    if (!confirmed && changed)
        ATarget->AssignClass(backup.get());
    return confirmed;
}

bool ComparePropertiesDialog(TK_Kolvex* AElement, TK_Kolvex* APartner, const QString& ADescription)
{
    std::unique_ptr<TDlg_CompareProperties, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TDlg_CompareProperties>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    // Must precede ShowModal, since the content is built from these values on the first show.
    dialog->Prepare(AElement, APartner, ADescription);
    // True only means that the action was chosen; carrying it out is up to the caller.
    return dialog->ShowModal() == mrOk;
}
