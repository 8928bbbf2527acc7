/*
 * Builds the object data editor's form in code and runs the parts shared by its pages: toolbars,
 * data-sequence panel, full-text preview, stored options and the messages of the class frames. The
 * constructor creates the widgets; SetControlResources later adds texts, glyphs, tags and stored
 * sizes, and DoneMethod writes options and layout back. Two static tables drive the buttons, and
 * FToolButtons and FToolActions are read by table position, so creation order and table order must
 * agree. ClearMethod removes the open page, while RefreshFullTextPanels carries the texts of
 * GraphicBox into the preview.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "core/model/TK_ClassDescriptor.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberUtils.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "layers/editor/LayerTextDisplay.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/TK_TableData.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"
#include "ui/grid/TKolvexCxViewSettingsController.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// Stored settings are found again under these names, so a changed string leaves the saved options
// and toolbar layout unread.
const QString kBasEditOptionsKey = QStringLiteral("ChildWindows\\LOCEDIT");
const QString kBasEditOptionsSection = QStringLiteral("EditOptions");
const QString kBasToolbarsKey = QStringLiteral("Toolbars");

namespace MethBaseEdit_impl {
namespace {

// The toolbars in their order on the form, as the table names them.
constexpr TBasEditorTool kBasTools[] = {
    // Main toolbar.
    {"TB_Edit", btb_Main, 102, 56, 2138, 2, true, false, false, "ToolbarSep976"},
    {"TB_Save", btb_Main, 103, 43, 2274, 0, false, false, false, nullptr},
    {"TB_Undo", btb_Main, 104, 57, 2136, 0, false, false, false, nullptr},
    {"TB_NewLoc", btb_Main, 135, 62, 2318, 0, false, false, false, "ToolbarSep975"},
    {"TB_Cut", btb_Main, 107, 58, 1726, 0, false, false, false, "ToolbarSep973"},
    {"TB_Copy", btb_Main, 108, 59, 1727, 0, false, false, false, nullptr},
    {"TB_Paste", btb_Main, 110, 60, 1728, 0, false, false, false, nullptr},
    {"TB_ShortCuts", btb_Main, 144, 61, 2947, 0, false, false, false, nullptr},
    {"TB_Help", btb_Main, 146, 20, 3005, 0, false, false, true, nullptr},
    {"TB_Layout", btb_Main, 101, 7, 2234, 0, false, false, false, "ToolbarSep971"},
    {"TB_Docs", btb_Main, 145, 63, 2843, 0, false, false, true, nullptr},
    {"TB_Stamm", btb_Main, 151, 89, 2142, 1, false, true, false, "ToolbarSep974"},
    {"TB_SVZ", btb_Main, 155, 78, 2155, 1, false, false, false, nullptr},
    {"TB_PBM", btb_Main, 156, 91, 2165, 1, false, false, false, nullptr},
    {"TB_ASB", btb_Main, 157, 92, 2164, 1, false, false, false, nullptr},
    {"TB_SND", btb_Main, 158, 93, 2171, 1, false, false, false, nullptr},
    {"TB_DMD", btb_Main, 159, 85, 8875, 1, false, false, false, nullptr},
    {"TB_HExt", btb_Main, 152, 94, 2299, 1, false, false, false, nullptr},
    {"TB_HNM", btb_Main, 153, 95, 2762, 1, false, false, false, nullptr},
    {"TB_Link", btb_Main, 154, 96, 2223, 1, false, false, false, nullptr},
    // Well toolbar: every button may be up.
    {"TB_ASBDULP", btb_Well, 168, 97, 2279, 0, true, false, true, nullptr},
    {"TB_ASBBl", btb_Well, 161, 116, 2166, 1, true, false, false, nullptr},
    {"TB_ASBSp", btb_Well, 162, 117, 2261, 1, true, false, false, nullptr},
    {"TB_ASBVf", btb_Well, 163, 118, 2167, 1, true, false, false, nullptr},
    {"TB_ASBRo", btb_Well, 164, 119, 2168, 1, true, false, false, nullptr},
    {"TB_ASBFi", btb_Well, 165, 120, 2169, 1, true, false, false, nullptr},
    {"TB_ASBSe", btb_Well, 166, 121, 2170, 1, true, false, false, nullptr},
    {"TB_ASBStm", btb_Well, 160, 103, 2598, 1, true, false, false, nullptr},
    {"TB_ASBGet", btb_Well, 167, 122, 3282, 0, true, false, true, "TB_SEPASBGET"},
    // Layer toolbar.
    {"TB_SVZTIT", btb_Layer, 169, 102, 2308, 5, false, true, false, nullptr},
    {"TB_SVZDAT", btb_Layer, 170, 123, 2155, 5, false, false, false, nullptr},
    {"TB_SVZMain", btb_Layer, 171, 124, 2297, 2, false, true, false, "ToolbarSep9711"},
    {"TB_SVZSub", btb_Layer, 172, 125, 2298, 2, false, false, false, nullptr},
    // Pumping toolbar.
    {"TB_HNMTIT", btb_Pumping, 173, 104, 2763, 2, false, true, false, nullptr},
    {"TB_HNMSUB", btb_Pumping, 174, 126, 2764, 2, false, false, false, nullptr},
    // Edit toolbar, top to bottom.
    {"TB_SelectTable", btb_Edit, 116, 85, 2139, 0, false, false, false, nullptr},
    {"TB_HOMVCopyLayers", btb_Edit, 179, 60, 4148, 0, false, false, false, nullptr},
    {"TB_SelectInputMask", btb_Edit, 117, 97, 2279, 0, false, false, false, nullptr},
    {"TB_FullTextEditor", btb_Edit, 118, 115, 2233, 0, false, false, false, nullptr},
    {"TB_StammDef", btb_Edit, 119, 98, 2210, 3, true, false, false, nullptr},
    {"TB_TopDS", btb_Edit, 141, 53, 5155, 0, false, false, false, nullptr},
    {"TB_PrevDS", btb_Edit, 120, 10, 5622, 0, false, false, false, nullptr},
    {"TB_NextDS", btb_Edit, 121, 11, 5621, 0, false, false, false, nullptr},
    {"TB_BottomDS", btb_Edit, 142, 54, 5156, 0, false, false, false, nullptr},
    {"TB_InsertLine", btb_Edit, 122, 33, 5157, 0, false, false, false, nullptr},
    {"TB_CopyLine", btb_Edit, 123, 18, 2668, 0, false, false, false, nullptr},
    {"TB_DeleteLine", btb_Edit, 124, 52, 5623, 0, false, false, false, nullptr},
    {"TB_CheckSyntax", btb_Edit, 125, 51, 1635, 0, false, false, false, nullptr},
    {"TB_PrevGraph", btb_Edit, 126, 55, 2657, 1, true, true, false, nullptr},
    {"TB_PrevDIN", btb_Edit, 127, 100, 2658, 0, false, false, false, nullptr},
    {"TB_PrevSEP3", btb_Edit, 128, 99, 4048, 0, false, false, false, nullptr},
    {"TB_SVQuery", btb_Edit, 143, 101, 2789, 0, false, false, true, nullptr},
    {"TB_SelectStyleSheet", btb_Edit, 181, 163, 4672, 0, false, false, true, nullptr},
};

// Name, tag and caption message of the data-sequence panel's buttons. In FToolButtons they follow
// the toolbar buttons, so BT_SND1 sits directly behind the last entry of kBasTools.
constexpr TBasEditorPanelButton kBasPanelButtons[] = {
    {"BT_SND1", 129, 2202},     {"BT_SND2", 130, 2203},   {"BT_SND3", 131, 2204},  {"BT_SND4", 132, 2303},
    {"btn_SNDExport", 244, 2438}, {"BT_StmSond", 133, 2310}, {"BT_DSCalc", 134, 3525},
};

// Message numbers, turned into text by MessageText in SetControlTexts.
constexpr quint16 kMsgBasDataSequence = 2201;
constexpr quint16 kMsgBasAutoDepth = 2199;
constexpr quint16 kMsgBasPCPT = 3348;
constexpr quint16 kMsgBasDesignProfiles = 3349;
constexpr quint16 kMsgBasGeneralData = 3350;
// The class edit panel's frames: a property changed (with the change code), another node selected.
constexpr qintptr kBasCmdClassChanged = 100;
// Change code that comes as the second message value together with kBasCmdClassChanged;
// HandleKolvexMessage drops other codes.
constexpr qintptr kBasChangeLayerDescription = 296;
constexpr qintptr kBasCmdClassNodeSelected = 101;
// These tags have to match entries of the two button tables, because the buttons are looked up by
// them: 126 is TB_PrevGraph, 146 is TB_Help and 244 is btn_SNDExport.
constexpr int kBasTagPrevGraph = 126;
constexpr int kBasTagHelp = 146;
constexpr int kBasTagExport = 244;
constexpr int kBasLabMessageWidth = 270;
constexpr int kBasLabMessageHeight = 72;
constexpr int kBasFullTextPanelsTop = 5;
// Limit for dragging the splitter; the stored height read in CreateHintsAndTags is bounded at 0
// instead.
constexpr int kBasFullTextMinHeight = 100;

// The names become the object names of the bars, by which QMainWindow recognises them in a saved
// state. Renaming one makes restoreState miss that bar in layouts stored earlier.
QString BasToolbarName(TBasToolbar bar)
{
    switch (bar) {
    case btb_Main: return QStringLiteral("BASTBMain");
    case btb_Well: return QStringLiteral("BASTBASB");
    case btb_Layer: return QStringLiteral("BASTBSV");
    case btb_Pumping: return QStringLiteral("BASTBHNM");
    case btb_Grid: return QStringLiteral("BASTBGRID");
    case btb_Edit: return QStringLiteral("BASTBEDIT");
    }
    return {};
}

// The bar between the page and the full-text preview: dragging it changes the preview's height
// (never below the minimum).
class TBasFullTextSplitter : public QWidget {
public:
    TBasFullTextSplitter(QWidget* parent, QWidget* preview)
        : QWidget(parent)
        , FPreview(preview)
    {
        setCursor(Qt::SizeVerCursor);
        setFixedHeight(3);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Screen coordinates are needed because the bar itself moves while the preview changes its
        // height; a position relative to the bar would shift during the drag.
        FStartY = event->globalPosition().toPoint().y();
        FStartHeight = FPreview->height();
        FDragging = true;
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!FDragging)
            return;
        const int delta = event->globalPosition().toPoint().y() - FStartY;
        // The preview lies below the bar, so dragging upwards enlarges it. From a start height of
        // 300, moving 50 up gives a delta of -50 and a height of 350, while moving 250 down would
        // give 50 and is held at 100.
        FPreview->setFixedHeight(std::max(kBasFullTextMinHeight, FStartHeight - delta));
    }
    void mouseReleaseEvent(QMouseEvent*) override { FDragging = false; }

private:
    // Not owned: the preview and this bar are both children of the page's border widget.
    QWidget* FPreview;
    int FStartY = 0;
    int FStartHeight = 0;
    bool FDragging = false;
};

} // namespace
} // namespace MethBaseEdit_impl

// The span refers to a static table and stays valid as long as the program runs. A position in it
// is also the index into FToolButtons and FToolActions.
std::span<const TBasEditorTool> BasEditorTools()
{
    return MethBaseEdit_impl::kBasTools;
}

// Searches the toolbar table only; the tag of a panel button, such as 134, gives nullptr.
const TBasEditorTool* FindBasEditorTool(int Tag)
{
    for (const TBasEditorTool& tool : MethBaseEdit_impl::kBasTools) {
        if (tool.Tag == Tag)
            return &tool;
    }
    return nullptr;
}

std::span<const TBasEditorPanelButton> BasEditorPanelButtons()
{
    return MethBaseEdit_impl::kBasPanelButtons;
}

// ---------------------------------------------------------------------------------------------
// Form design

TBAS_EDITOR::TBAS_EDITOR(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("BAS_EDITOR"));
    BuildForm();
}

TBAS_EDITOR::~TBAS_EDITOR()
{
    // The class page's tree refers to the object's class data: it lets go before the object.
    if (EditClass)
        EditClass->ClearClassConnection();
    FreeObject(KolvexObject);
    FreeObject(AnDefSV);
    // DoneMethod frees the node info too and leaves the pointer null, so there is something to
    // free here only if DoneMethod has not run.
    FreeAndNil(FDataEditNodeInfo);
}

// The caption panel lies above DockWindow, whose central widget holds SNDPanel, the page and GPPan
// from left to right. Within the page's border, bevel, ScrollWin, splitter, full-text preview and
// FullTextPanel are stacked from top to bottom. What belongs to a particular page or preview
// starts hidden.
void TBAS_EDITOR::BuildForm()
{
    resize(831, 671);
    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);

    CaptionPanel = new TKolvexCaptionPanel(this);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    formLayout->addWidget(CaptionPanel);

    // A main window is a window of its own until it is made a child.
    DockWindow = new QMainWindow(this);
    DockWindow->setWindowFlags(Qt::Widget);
    DockWindow->setObjectName(QStringLiteral("BASDocks"));
    DockWindow->show();
    formLayout->addWidget(DockWindow, 1);
    // DockWindow must exist by now, as it becomes the parent of the bars.
    BuildToolbars();

    auto* central = new QWidget(DockWindow);
    central->setObjectName(QStringLiteral("BASClient"));
    auto* centralLayout = new QHBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    DockWindow->setCentralWidget(central);

    SNDPanel = new TKolvexPanel(central);
    SNDPanel->setObjectName(QStringLiteral("SNDPanel"));
    SNDPanel->setFixedWidth(317);
    SNDPanel->hide();
    centralLayout->addWidget(SNDPanel);
    BuildDataSequencePanel();

    ScrollWinComponentBorder = new TKolvexComponentBorder(central);
    ScrollWinComponentBorder->setObjectName(QStringLiteral("ScrollWinComponentBorder"));
    centralLayout->addWidget(ScrollWinComponentBorder, 1);
    auto* borderLayout = new QVBoxLayout(ScrollWinComponentBorder);
    borderLayout->setContentsMargins(0, 0, 0, 0);
    borderLayout->setSpacing(0);

    auto* bevel = new TKolvexBevel(ScrollWinComponentBorder);
    bevel->SetShape(TKolvexBevel::bsTopLine);
    bevel->setFixedHeight(2);
    bevel->setObjectName(QStringLiteral("ClassEditBevel"));
    bevel->hide();
    ClassEditBevel = bevel;
    borderLayout->addWidget(ClassEditBevel);

    ScrollWin = new TKolvexScrollBox(ScrollWinComponentBorder);
    ScrollWin->setObjectName(QStringLiteral("ScrollWin"));
    ScrollWin->setFrameShape(QFrame::NoFrame);
    ScrollWin->setWidgetResizable(true);
    // Created without a parent because setWidget hands it to the scroll box. The message label,
    // the query label and the tab bar are its children and scroll with the page.
    ScrollWinContent = new QWidget;
    ScrollWinContent->setObjectName(QStringLiteral("ScrollWinContent"));
    ScrollWin->setWidget(ScrollWinContent);
    // The viewport is watched rather than the scroll box, since its size leaves out the scroll
    // bars; eventFilter centres LabMessage in it.
    ScrollWin->viewport()->installEventFilter(this);
    borderLayout->addWidget(ScrollWin, 1);

    LabMessage = new TKolvexLabel(ScrollWinContent);
    LabMessage->setObjectName(QStringLiteral("LabMessage"));
    // The label keeps its 270 by 72 box instead of following its caption, because ScrollWinResize
    // centres it by that size.
    LabMessage->SetAutoSize(false);
    LabMessage->setAlignment(Qt::AlignCenter);
    LabMessage->setWordWrap(true);
    LabMessage->resize(MethBaseEdit_impl::kBasLabMessageWidth, MethBaseEdit_impl::kBasLabMessageHeight);

    LBStartQuery = new TKolvexLabel(ScrollWinContent);
    LBStartQuery->setObjectName(QStringLiteral("LBStartQuery"));
    LBStartQuery->setCursor(Qt::PointingHandCursor);
    LBStartQuery->move(0, 0);
    LBStartQuery->hide();

    TourTabSet = new QTabBar(ScrollWinContent);
    TourTabSet->setObjectName(QStringLiteral("TourTabSet"));
    TourTabSet->setDocumentMode(true);
    TourTabSet->hide();
    connect(TourTabSet, &QTabBar::currentChanged, this, &TBAS_EDITOR::TourTabSetCurrentChanged);

    // Creates the splitter and the preview, but their places are set by the two lines after it.
    // The splitter has to lie above the preview, because its drag arithmetic counts an upward move
    // as growth.
    BuildFullTextPreview();
    borderLayout->addWidget(FullTextSplitter);
    borderLayout->addWidget(PNFullText);

    FullTextPanel = new TKolvexPanel(ScrollWinComponentBorder);
    FullTextPanel->setObjectName(QStringLiteral("FullTextPanel"));
    FullTextPanel->setFixedHeight(202);
    FullTextPanel->hide();
    borderLayout->addWidget(FullTextPanel);

    GPPan = new TKolvexPanel(central);
    GPPan->setObjectName(QStringLiteral("GPPan"));
    GPPan->hide();
    centralLayout->addWidget(GPPan);
    auto* gpLayout = new QVBoxLayout(GPPan);
    gpLayout->setContentsMargins(0, 0, 0, 0);
    GPPanGraphic = new TKolvexPanel(GPPan);
    GPPanGraphic->setObjectName(QStringLiteral("GPPanGraphic"));
    GPPanGraphic->setFixedHeight(300);
    gpLayout->addWidget(GPPanGraphic);
    // The stretch takes up the remaining height, which keeps the 300 pixel graphic panel at the
    // top.
    gpLayout->addStretch(1);

    MethodStatusBar = new QStatusBar(DockWindow);
    MethodStatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    MethodStatusBar->setSizeGripEnabled(false);
    StatusPanel0 = new TKolvexLabel(MethodStatusBar);
    StatusPanel0->SetAutoSize(false);
    StatusPanel0->setFixedWidth(80);
    StatusPanel1 = new TKolvexLabel(MethodStatusBar);
    StatusPanel1->SetAutoSize(false);
    StatusPanel1->setMinimumWidth(50);
    MethodStatusBar->addWidget(StatusPanel0);
    MethodStatusBar->addWidget(StatusPanel1, 1);
    DockWindow->setStatusBar(MethodStatusBar);
}

// Creates the six bars, then one button for each entry of kBasTools. The table has no entry for
// the grid bar, which therefore stays empty here.
void TBAS_EDITOR::BuildToolbars()
{
    const auto makeBar = [this](TBasToolbar kind) {
        auto* bar = new QToolBar(DockWindow);
        bar->setObjectName(MethBaseEdit_impl::BasToolbarName(kind));
        bar->setFloatable(false);
        bar->setMovable(true);
        bar->setIconSize(QSize(18, 18));
        return bar;
    };
    BASTBMain = makeBar(btb_Main);
    BASTBGRID = makeBar(btb_Grid);
    BASTBASB = makeBar(btb_Well);
    BASTBSV = makeBar(btb_Layer);
    BASTBHNM = makeBar(btb_Pumping);
    BASTBEDIT = makeBar(btb_Edit);
    DockWindow->addToolBar(Qt::TopToolBarArea, BASTBMain);
    DockWindow->addToolBar(Qt::TopToolBarArea, BASTBGRID);
    // The break starts a second row: main and grid bar above it, the well, layer and pumping bars
    // below.
    DockWindow->addToolBarBreak(Qt::TopToolBarArea);
    DockWindow->addToolBar(Qt::TopToolBarArea, BASTBASB);
    DockWindow->addToolBar(Qt::TopToolBarArea, BASTBSV);
    DockWindow->addToolBar(Qt::TopToolBarArea, BASTBHNM);
    DockWindow->addToolBar(Qt::RightToolBarArea, BASTBEDIT);
    BASTBEDIT->setOrientation(Qt::Vertical);

    // Groups per toolbar: exclusive ones keep one button down, the others let all be up.
    QHash<QString, QButtonGroup*> groups;
    // Every pass appends one button and one action, even for hidden tools. Skipping an entry would
    // shift all later positions, and ToolButton would then return the wrong button.
    for (const TBasEditorTool& tool : BasEditorTools()) {
        QToolBar* bar = Toolbar(tool.Toolbar);
        if (tool.SeparatorBefore)
            bar->addSeparator()->setObjectName(QString::fromLatin1(tool.SeparatorBefore));
        auto* button = new TKolvexToolBarButton(bar);
        button->setObjectName(QString::fromLatin1(tool.Name));
        button->setAutoRaise(true);
        if (tool.Group != 0) {
            button->setCheckable(true);
            // Group numbers count per toolbar, so the bar's name is part of the key: group 1
            // occurs on the main, well and edit bars and yields for instance BASTBMain/1 and
            // BASTBASB/1. Entries with group 0 are plain push buttons.
            const QString key = bar->objectName() + u'/' + QString::number(tool.Group);
            // The lookup inserts a null pointer for a new key, and the reference lets the group
            // created below be stored in place.
            QButtonGroup*& group = groups[key];
            if (!group) {
                group = new QButtonGroup(bar);
                group->setObjectName(key);
                // The first entry of a group decides for the whole group, so all entries of one
                // group should carry the same AllowAllUp value.
                group->setExclusive(!tool.AllowAllUp);
                if (tool.AllowAllUp) {
                    QButtonGroup* allUpGroup = group;
                    // A non-exclusive QButtonGroup does not release the other buttons, so this
                    // handler does it. Pressing TB_ASBSp while TB_ASBBl is down raises TB_ASBBl; a
                    // second click on TB_ASBSp leaves the whole group up, which an exclusive group
                    // would not allow.
                    connect(group, &QButtonGroup::buttonToggled, this, [allUpGroup](QAbstractButton* down, bool checked) {
                        // Raising the others below emits this signal again with checked false; the
                        // return ends those inner calls.
                        if (!checked)
                            return;
                        for (QAbstractButton* other : allUpGroup->buttons()) {
                            if (other != down)
                                other->setChecked(false);
                        }
                    });
                }
            }
            group->addButton(button);
            button->setChecked(tool.Down);
        }
        // setChecked does not emit clicked, so setting a button's state from the program does not
        // carry out its command.
        connect(button, &QAbstractButton::clicked, this, [this, button] { ExecuteToolButtonClick(button); });
        // Within a toolbar a widget is shown and hidden through the action that addWidget returns.
        // The action is therefore kept, and visibility is set on it and not on the button.
        QAction* action = bar->addWidget(button);
        action->setVisible(!tool.Hidden);
        FToolButtons.append(button);
        FToolActions.append(action);
    }
    BASTBASB->hide();
    BASTBSV->hide();
    BASTBHNM->hide();
    BASTBGRID->hide();
}

// Must run after BuildToolbars: its buttons are appended to FToolButtons behind the toolbar
// buttons, and ToolButton relies on that order. They get no action, as they sit in an ordinary
// layout.
void TBAS_EDITOR::BuildDataSequencePanel()
{
    auto* layout = new QVBoxLayout(SNDPanel);
    layout->setContentsMargins(5, 5, 5, 5);
    SNDPanelCaption = new TKolvexLabel(SNDPanel);
    SNDPanelCaption->setObjectName(QStringLiteral("SNDPanelCaption"));
    layout->addWidget(SNDPanelCaption);
    SNDRB_PCPT = new TKolvexRadioButton(SNDPanel);
    SNDRB_PCPT->setObjectName(QStringLiteral("SNDRB_PCPT"));
    SNDRB_DP = new TKolvexRadioButton(SNDPanel);
    SNDRB_DP->setObjectName(QStringLiteral("SNDRB_DP"));
    SNDRB_USER = new TKolvexRadioButton(SNDPanel);
    SNDRB_USER->setObjectName(QStringLiteral("SNDRB_USER"));
    layout->addWidget(SNDRB_PCPT);
    layout->addWidget(SNDRB_DP);
    layout->addWidget(SNDRB_USER);
    LB_SndNames = new TKolvexTabListBox(SNDPanel);
    LB_SndNames->setObjectName(QStringLiteral("LB_SndNames"));
    LB_SndNames->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LB_SndNames->setSortingEnabled(true);
    LB_SndNames->SetTabPos(200);
    layout->addWidget(LB_SndNames, 1);
    for (const TBasEditorPanelButton& entry : BasEditorPanelButtons()) {
        auto* button = new TKolvexButton(SNDPanel);
        button->setObjectName(QString::fromLatin1(entry.Name));
        connect(button, &QAbstractButton::clicked, this, [this, button] { ExecuteToolButtonClick(button); });
        layout->addWidget(button);
        FToolButtons.append(button);
    }
    GBTiefe = new TKolvexGroupBox(SNDPanel);
    GBTiefe->setObjectName(QStringLiteral("GBTiefe"));
    auto* depthLayout = new QVBoxLayout(GBTiefe);
    CBAutoTiefe = new TKolvexCheckBox(GBTiefe);
    CBAutoTiefe->setObjectName(QStringLiteral("CBAutoTiefe"));
    LBAutoTiefe = new TKolvexLabel(GBTiefe);
    LBAutoTiefe->setObjectName(QStringLiteral("LBAutoTiefe"));
    RETiefe = new TRealEdit(GBTiefe);
    RETiefe->setObjectName(QStringLiteral("RETiefe"));
    RETiefe->SetMinVor(0);
    RETiefe->SetMaxVor(4);
    RETiefe->SetMinDec(0);
    RETiefe->SetMaxDec(2);
    RETiefe->SetSigned(false);
    RETiefe->SetValue(0.1);
    depthLayout->addWidget(CBAutoTiefe);
    depthLayout->addWidget(LBAutoTiefe);
    depthLayout->addWidget(RETiefe);
    layout->addWidget(GBTiefe);
}

void TBAS_EDITOR::BuildFullTextPreview()
{
    PNFullText = new TKolvexPanel(ScrollWinComponentBorder);
    PNFullText->setObjectName(QStringLiteral("PNFullText"));
    PNFullText->hide();
    auto* layout = new QVBoxLayout(PNFullText);
    layout->setContentsMargins(0, 0, 0, 0);
    PNFullTextScroll = new TKolvexScrollBox(PNFullText);
    PNFullTextScroll->setObjectName(QStringLiteral("PNFullTextScroll"));
    // The scroll box leaves the content's size alone, and AdjustFullTextPanels sets it by hand. No
    // horizontal bar is needed, since the content is made as wide as the viewport.
    PNFullTextScroll->setWidgetResizable(false);
    PNFullTextScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("PNFullTextContent"));
    PNFullTextScroll->setWidget(content);
    // A new width can change how the texts wrap, so eventFilter places the panels again when this
    // viewport is resized.
    PNFullTextScroll->viewport()->installEventFilter(this);
    layout->addWidget(PNFullTextScroll);

    // The splitter changes the height of PNFullText directly, so the panel has to be created
    // first.
    auto* splitter = new MethBaseEdit_impl::TBasFullTextSplitter(ScrollWinComponentBorder, PNFullText);
    splitter->setObjectName(QStringLiteral("FullTextSplitter"));
    splitter->hide();
    FullTextSplitter = splitter;
}

// A new TBasToolbar value needs a case here and in BasToolbarName, because BuildToolbars uses the
// returned bar at once.
QToolBar* TBAS_EDITOR::Toolbar(TBasToolbar Bar) const
{
    switch (Bar) {
    case btb_Main: return BASTBMain;
    case btb_Well: return BASTBASB;
    case btb_Layer: return BASTBSV;
    case btb_Pumping: return BASTBHNM;
    case btb_Grid: return BASTBGRID;
    case btb_Edit: return BASTBEDIT;
    }
    return nullptr;
}

// Searches the tables and not the widgets, so it works before CreateHintsAndTags has set any tag.
// A toolbar tag leads to the same position in FToolButtons, a panel tag to its position plus the
// number of toolbar entries: BT_SND2, at panel position 1, is found at that number plus 1. An
// unknown tag gives nullptr.
QAbstractButton* TBAS_EDITOR::ToolButton(int Tag) const
{
    const auto tools = BasEditorTools();
    for (qsizetype i = 0; i < qsizetype(tools.size()); ++i) {
        if (tools[size_t(i)].Tag == Tag)
            return FToolButtons.value(i);
    }
    const auto panel = BasEditorPanelButtons();
    for (qsizetype i = 0; i < qsizetype(panel.size()); ++i) {
        if (panel[size_t(i)].Tag == Tag)
            return FToolButtons.value(qsizetype(tools.size()) + i);
    }
    return nullptr;
}

// For a toolbar button the action's flag answers, for a panel button its own hidden flag. An
// action stays visible while its whole bar is hidden, so true does not mean that the button can be
// seen on the screen.
bool TBAS_EDITOR::ToolVisible(int Tag) const
{
    const auto tools = BasEditorTools();
    for (qsizetype i = 0; i < qsizetype(tools.size()); ++i) {
        if (tools[size_t(i)].Tag == Tag)
            return FToolActions.value(i) && FToolActions.value(i)->isVisible();
    }
    QAbstractButton* button = ToolButton(Tag);
    return button && !button->isHidden();
}

void TBAS_EDITOR::SetToolVisible(int Tag, bool Visible)
{
    const auto tools = BasEditorTools();
    for (qsizetype i = 0; i < qsizetype(tools.size()); ++i) {
        if (tools[size_t(i)].Tag == Tag) {
            if (QAction* action = FToolActions.value(i))
                action->setVisible(Visible);
            // A toolbar tag ends here even without an action; the button branch below is meant for
            // the panel buttons, which have none.
            return;
        }
    }
    if (QAbstractButton* button = ToolButton(Tag))
        button->setVisible(Visible);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void TBAS_EDITOR::SetControlResources()
{
    // The first call does the whole set-up including the stored options. Later calls renew the
    // texts alone, so a preview height or toggle the user has changed since is not set back to the
    // stored value.
    if (!FResourcesSet) {
        FResourcesSet = true;
        CreateHintsAndTags();
    } else {
        SetControlTexts();
    }
}

void TBAS_EDITOR::CreateHintsAndTags()
{
    const auto tools = BasEditorTools();
    // Caption, hints, panel captions.
    SetControlTexts();
    // Glyphs.
    for (qsizetype i = 0; i < qsizetype(tools.size()); ++i) {
        if (auto* button = qobject_cast<TKolvexSpeedButton*>(FToolButtons.value(i)))
            button->SetGlyphs(tools[size_t(i)].Image);
    }
    // The table marks TB_Help as hidden, so BuildToolbars created it invisible; here it is
    // switched on.
    SetToolVisible(MethBaseEdit_impl::kBasTagHelp, true);
    // The graphic preview toggle from the stored option.
    if (QAbstractButton* prevGraph = ToolButton(MethBaseEdit_impl::kBasTagPrevGraph)) {
        prevGraph->setCheckable(true);
        // With nothing stored the preview counts as on. The call sets the state without running
        // the button's command; ShowPreviewPanels reads it later.
        prevGraph->setChecked(
            ReadSystemRegistryBool(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("GraphicPreview"), true));
    }
    // Without a stored value the preview is 300 high. A negative one, for example -20, becomes 0,
    // as a widget cannot have a negative height.
    PNFullText->setFixedHeight(std::max(
        0, ReadSystemRegistryInteger(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("TextPreviewHeight"), 300)));
    // Tags.
    for (qsizetype i = 0; i < qsizetype(tools.size()); ++i)
        SetTag(FToolButtons.value(i), tools[size_t(i)].Tag);
    // The panel buttons take their tags with the same shift by the toolbar count that ToolButton
    // uses.
    const auto panel = BasEditorPanelButtons();
    for (qsizetype i = 0; i < qsizetype(panel.size()); ++i)
        SetTag(FToolButtons.value(qsizetype(tools.size()) + i), panel[size_t(i)].Tag);
    LBAutoTiefe->clear();
}

// Can be called any number of times, at the first set-up and again for a later change of texts,
// because it sets every text anew.
void TBAS_EDITOR::SetControlTexts()
{
    setWindowTitle(MessageText(kMsgBasDataManagement));
    LBStartQuery->SetCaption(MessageText(kMsgBasStartQuery));
    const auto tools = BasEditorTools();
    for (qsizetype i = 0; i < qsizetype(tools.size()); ++i) {
        if (QAbstractButton* button = FToolButtons.value(i))
            button->setToolTip(MessageText(tools[size_t(i)].Hint));
    }
    for (const TBasEditorPanelButton& entry : BasEditorPanelButtons()) {
        // The caption is fetched afresh on each call, so the suffix of the export button is added
        // once and does not pile up.
        QString caption = MessageText(entry.Caption);
        if (entry.Tag == MethBaseEdit_impl::kBasTagExport)
            caption += QStringLiteral(" (.CSV)");
        if (QAbstractButton* button = ToolButton(entry.Tag))
            button->setText(caption);
    }
    SNDPanelCaption->SetCaption(MessageText(MethBaseEdit_impl::kMsgBasDataSequence) + u':');
    CBAutoTiefe->SetCaption(MessageText(MethBaseEdit_impl::kMsgBasAutoDepth));
    SNDRB_PCPT->setText(MessageText(MethBaseEdit_impl::kMsgBasPCPT));
    SNDRB_DP->setText(MessageText(MethBaseEdit_impl::kMsgBasDesignProfiles));
    SNDRB_USER->setText(MessageText(MethBaseEdit_impl::kMsgBasGeneralData));
}

void TBAS_EDITOR::LanguageChanged()
{
    TKolvexMethodForm::LanguageChanged();
    // An empty label means that no message is being shown and has to stay empty; setting the text
    // regardless would put the message over an open page.
    if (!LabMessage->text().isEmpty())
        LabMessage->SetCaption(MessageText(kMsgBasNoObject));
    // The class panel, and likewise the grid below, exists only while its page is open, hence the
    // null tests.
    if (EditClass && EditClass->FrameHandler())
        EditClass->FrameHandler()->LanguageChanged();
    if (EditGrid)
        EditGrid->LanguageChanged();
    if (ViewSettings)
        ViewSettings->LanguageChanged();
}

// ---------------------------------------------------------------------------------------------
// Destruction

void TBAS_EDITOR::DoneMethod()
{
    // A second call must not run the rest, which would write layout and options to the registry
    // again.
    if (FDone)
        return;
    FDone = true;
    FreeEditGrid();
    FreeAndNil(FDataEditNodeInfo);
    // Drops the pointers without deleting the panels. A later RefreshFullTextPanels then has
    // nothing to fill.
    FullTextPanels.clear();
    // Hidden is what the layout keeps for the page toolbars.
    BASTBASB->hide();
    BASTBSV->hide();
    BASTBHNM->hide();
    BASTBGRID->hide();
    SaveToolbarLayout();
    WriteEditOptions();
}

void TBAS_EDITOR::WriteEditOptions()
{
    const TLayerTextDisplay& display = LayerTextDisplay();
    WriteSystemRegistryBool(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FullTextEditor"), TheSchichtFull);
    // CreateHintsAndTags reads the height back under the same name, which is how a height set with
    // the splitter lasts until the next start.
    WriteSystemRegistryInteger(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("TextPreviewHeight"),
                               PNFullText->height());
    WriteSystemRegistryString(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FontName"), display.FontName);
    WriteSystemRegistryInteger(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FontSize"), display.FontSize);
    WriteSystemRegistryBool(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("FontBold"), display.FontBold);
}

void TBAS_EDITOR::SaveToolbarLayout()
{
    // saveState returns binary data; Base64 turns it into plain Latin-1 text that fits a registry
    // string. RestoreToolbarLayout takes the same steps backwards.
    WriteRegistryString(kBasToolbarsKey, QString(), QStringLiteral("TBAS_EDITOR"),
                        QString::fromLatin1(DockWindow->saveState().toBase64()));
}

void TBAS_EDITOR::RestoreToolbarLayout()
{
    const QString stored = ReadRegistryString(kBasToolbarsKey, QString(), QStringLiteral("TBAS_EDITOR"), QString());
    // With nothing stored, the arrangement from BuildToolbars remains. The bars have to exist
    // before this call, because the state is applied to them by object name.
    if (!stored.isEmpty())
        DockWindow->restoreState(QByteArray::fromBase64(stored.toLatin1()));
}

// ---------------------------------------------------------------------------------------------
// Pages and previews

bool TBAS_EDITOR::EditorActive() const
{
    // The page kind alone is not enough, one of the four page controls must exist too. After
    // ClearMethod has removed them the answer is false, whatever GBActEditor says.
    return GBActEditor != NoEditor && (EditNote || KlarNote || EditGrid || EditClass);
}

void TBAS_EDITOR::ClearMethod()
{
    // Here and for the other page controls the member is set to null before the widget is deleted.
    // Code that runs during the deletion, such as a focus change, then finds no control instead of
    // one that is half destroyed.
    if (QWidget* note = EditNote) {
        EditNote = nullptr;
        delete note;
    }
    if (QWidget* klar = KlarNote) {
        KlarNote = nullptr;
        delete klar;
    }
    if (TKolvexCxGrid* grid = EditGrid) {
        EditGrid = nullptr;
        delete grid;
    }
    // Let go before the panel, so that nothing reaches the model through this pointer while the
    // panel is being taken down.
    ClassPanelModel = nullptr;
    if (TKolvexClassEditPanel* panel = EditClass) {
        EditClass = nullptr;
        delete panel;
    }
    ClassEditBevel->hide();
    TourTabSet->hide();
    FullTextPanel->hide();
    SNDPanel->hide();
    BASTBGRID->hide();
    ScrollWinComponentBorder->show();
    ScrollWin->show();
    // Lets the pending hide and layout events take effect before a next page is built. Any handler
    // may run in here, which is a further reason why the page pointers must be null by now.
    QCoreApplication::processEvents();
    TKolvexMethodForm::ClearMethod();
}

void TBAS_EDITOR::ShowPreviewPanels()
{
    // The toggle button is the one source of the preview state; a missing button counts as
    // switched off.
    QAbstractButton* prevGraph = ToolButton(MethBaseEdit_impl::kBasTagPrevGraph);
    const bool down = prevGraph && prevGraph->isChecked();
    GPPan->setVisible(down);
    // On the class page only the graphic panel follows the toggle, and the text preview and its
    // splitter keep their state. Elsewhere the texts are filled before the panels are shown, so no
    // old text appears first.
    if (!EditClass) {
        RefreshFullTextPanels();
        PNFullText->setVisible(down);
        FullTextSplitter->setVisible(down);
    }
}

void TBAS_EDITOR::HidePreviewPanels()
{
    // Leaves the toggle button as it is, so ShowPreviewPanels can later bring back what the user
    // had chosen.
    GPPan->hide();
    PNFullText->hide();
    FullTextSplitter->hide();
}

void TBAS_EDITOR::RefreshFullTextPanels()
{
    TKolvexCaptionPanel* current = nullptr;
    // Panel i shows entry i of the list. Panels beyond the end of the list, or all of them without
    // a GraphicBox, are emptied, and entries beyond the last panel are not shown.
    for (qsizetype i = 0; i < FullTextPanels.size(); ++i) {
        TKolvexCaptionPanel* panel = FullTextPanels[i];
        QFont font = panel->font();
        // Starting from normal type takes the bold away from a panel that showed the current layer
        // in the previous call.
        font.setBold(false);
        QString text;
        if (GraphicBox && i < GraphicBox->FullTextList.Count()) {
            text = GraphicBox->FullTextList[i];
            if (text.startsWith(u'>')) {
                // The mark is cut off before display: ">Sand" appears as "Sand" in bold, and its
                // panel is scrolled into view at the end. If several entries are marked, the last
                // one is scrolled to.
                text.remove(0, 1);
                font.setBold(true);
                current = panel;
            }
        }
        panel->SetCaptionFont(font);
        panel->SetCaption(text);
    }
    // The panels must be placed before scrolling, because new texts and fonts can change their
    // heights and so the position to scroll to.
    AdjustFullTextPanels();
    if (current)
        PNFullTextScroll->ensureWidgetVisible(current, 0, 0);
}

void TBAS_EDITOR::AdjustFullTextPanels()
{
    QWidget* content = PNFullTextScroll->widget();
    const int width = PNFullTextScroll->viewport()->width();
    int top = MethBaseEdit_impl::kBasFullTextPanelsTop;
    for (TKolvexCaptionPanel* panel : FullTextPanels) {
        // The width is set before the height is adjusted, since the wrapping depends on it, and
        // the next position uses the adjusted height. Two panels that come out 20 and 35 high lie
        // at 5 and 25, and the content becomes 60 high.
        panel->setGeometry(0, top, width, panel->height());
        panel->AdjustPanelHeight();
        top += panel->height();
    }
    content->resize(width, top);
}

// Both arguments stay unused. The texts come from GraphicBox, whose list must have been updated
// before this event.
void TBAS_EDITOR::AdHocChangeEvent(QObject*, TKClass_Record*)
{
    RefreshFullTextPanels();
}

void TBAS_EDITOR::ScrollWinResize()
{
    const QWidget* box = ScrollWin->viewport();
    // Each half is rounded on its own, with .5 going to the even neighbour. A viewport 635 wide
    // gives 318, the 270 wide label 135, so the label moves to x = 183. In a viewport narrower
    // than the label the position turns negative and both sides are cut.
    const auto half = [](int value) { return int(RoundHalfEven(value / 2.0)); };
    LabMessage->move(half(box->width()) - half(LabMessage->width()), half(box->height()) - half(LabMessage->height()));
    AdjustFullTextPanels();
}

// Only watches: the base class decides the result, so the viewports still handle the event
// themselves. At a resize event the widget already has its new size, which the two methods read
// from it.
bool TBAS_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == ScrollWin->viewport())
            ScrollWinResize();
        else if (watched == PNFullTextScroll->viewport())
            AdjustFullTextPanels();
    }
    return TKolvexMethodForm::eventFilter(watched, event);
}

void TBAS_EDITOR::SetFocusToEditElement()
{
    // EditNote gets the focus in any mode, KlarNote only in edit mode and if it does not have it
    // yet. Grid and class pages are left as they are.
    if (EditNote)
        EditNote->setFocus();
    else if (KlarNote && InEditMode && !KlarNote->hasFocus())
        KlarNote->setFocus();
}

void TBAS_EDITOR::AssignStartParams(TKBaseObject* Params)
{
    // Anything other than a string property, including a null pointer, is ignored.
    auto* param = ObjectAs<TK_PropertyString>(Params);
    if (!param)
        return;
    // The keyword may stand in the value or in the parameter's name, in upper or lower case.
    // Either way ParamValue is kept as the query parameter; other strings change nothing.
    if (param->Value.compare(u"BaseEditQuery", Qt::CaseInsensitive) == 0
        || param->ParamName().compare(u"BaseEditQuery", Qt::CaseInsensitive) == 0) {
        FStartFromQuery = true;
        StartQueryParam = param->ParamValue();
    }
}

// ---------------------------------------------------------------------------------------------
// Keys and messages

bool TBAS_EDITOR::PreviewKeyDown(QKeyEvent* event)
{
    if (TKolvexMethodForm::PreviewKeyDown(event))
        return true;
    const bool wasAccepted = event->isAccepted();
    // KeyDown reports a handled key by accepting the event. Qt creates key events as accepted, so
    // without this line every key would look handled. If the key was not used, the earlier flag is
    // put back and the event goes on unchanged.
    event->ignore();
    KeyDown(event);
    if (event->isAccepted())
        return true;
    event->setAccepted(wasAccepted);
    return false;
}

void TBAS_EDITOR::RefreshAdHocLayerGraphic()
{
    if (!GraphicBox || !KolvexObject)
        return;
    // Without a class page or a selected node the layer stays null, and the graphic is still
    // updated, with index -1 and an empty sample.
    TKolvexFrameHandler* handler = EditClass ? EditClass->FrameHandler() : nullptr;
    TK_Kolvex* selected = handler ? handler->GetSelectedKolvexClass() : nullptr;
    const auto* layer =
        selected ? ObjectAs<TKClass_UGL_Layer>(selected->GetParentClassSelf(ClassOf<TKClass_UGL_Layer>())) : nullptr;
    qint32 index = -1;
    QString sample;
    if (layer && layer->ParentKolvex) {
        // The graphic receives the layer's position within its parent, not an ID. The INVID of the
        // enclosing sample goes with it, as a position alone would not tell in which sample the
        // layer lies.
        index = qint32(layer->ParentKolvex->IndexOf(layer));
        if (const auto* enclosing = ObjectAs<TKClass_UGL_Sample>(layer->GetParentClass(ClassOf<TKClass_UGL_Sample>())))
            sample = enclosing->INVID();
    }
    // The layer table is the one used last; without a registration an empty name is passed on.
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    GraphicBox->AdHocLayerEdit_Change(KolvexObject, registration ? registration->LastUsedLayerTable : QString(), sample,
                                      index, -1, nullptr);
    // Only queues a repaint, so several changes in quick succession can be painted together.
    GraphicBox->PaintBox()->update();
}

// The first value is the command, the second its change code. Selecting a node redraws the graphic
// on the SCHEditor page and marks nothing for saving; a change with code 296 marks data as
// changed, depending on the open page.
void TBAS_EDITOR::HandleKolvexMessage(quint16 ident, qintptr first, qintptr second)
{
    // The class edit panel's frames report changes only while an object is loaded.
    if (ident != KolvexGClassPropertyChangeMessage() || !KolvexObject)
        return;
    if (first == MethBaseEdit_impl::kBasCmdClassNodeSelected) {
        if (GBActEditor == SCHEditor)
            RefreshAdHocLayerGraphic();
        return;
    }
    if (first != MethBaseEdit_impl::kBasCmdClassChanged || second != MethBaseEdit_impl::kBasChangeLayerDescription)
        return;
    // A layer-description frame changed the class data: the table that holds it is saved.
    if (GBActEditor == TITEditor) {
        // On this page the class data belongs to the object's general data, so that table is
        // marked and not the layer table.
        KolvexObject->GENDATA_SetKolvexClassTableUpdated();
    } else if (GBActEditor == SCHEditor) {
        // The layer table is found by the name used last, the same one RefreshAdHocLayerGraphic
        // passes on. Without a registration or without such a table in the object, nothing is
        // marked.
        const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
        const TKClass_Table* table =
            registration ? KolvexObject->TABLES_FindTable(registration->LastUsedLayerTable) : nullptr;
        if (table)
            table->GetTableData()->WasUpdateC = true;
    }
}
