/*
 * Runs the main graphics window: a tab widget of graphic or layout-list pages with a caption, tool
 * bars, a properties panel and a five-part status bar. GRFPages holds the pages in tab order, so a
 * tab index serves as a page index too, and most commands work on the surface of the active tab.
 * Pages report back through numbered notifications, sent directly or queued, which
 * HandleGraphicMessage turns into status, tool and panel updates. The properties handler is shared
 * with other windows, so it is detached only while it still points here, and work that may replace
 * a shown element runs under TPropConnectionGuard. SetControlText follows changes of page, name or
 * file to bring caption and tab text back in step.
 */
#include "graphics/window/frames/GRFMain.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/DocumentDisplay.h"
#include "graphics/document/frames/TGraphMPlay.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/window/frames/KolvexSectionTools.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/window/frames/Grform.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QFileInfo>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr quint16 kMsgCaption = 3606;
constexpr quint16 kMsgSaveGraphic = 1039;
constexpr quint16 kMsgSaveLayoutList = 1595;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgOn = 1427;
constexpr quint16 kMsgCrossSectionsMissing = 10740;
constexpr quint16 kMsgDiscardOverwrittenPage = 10741;
constexpr quint16 kMsgFilterGraphic = 1564;
constexpr quint16 kMsgFilterLayout = 1407;
constexpr quint16 kMsgFilterLayoutList = 1435;
// Limits the text after the tab character, counted before the centred panel puts its extra word in
// front.
constexpr int kSecondLineLength = 100;
constexpr std::array<int, TGRF_MAIN::kStatusPanelCount> kPanelWidths{270, 150, 150, 100, 50};


} // namespace

// ---- Status panels ----

TGRFStatusPanel::TGRFStatusPanel(int Width, bool Centred, QWidget* parent)
    : QWidget(parent), FCentred(Centred)
{
    // The width is fixed, while the height leaves room for the two text rows that paintEvent draws
    // one below the other.
    setFixedWidth(Width);
    setMinimumHeight(2 * fontMetrics().height() + 4);
}

void TGRFStatusPanel::SetText(const QString& Text)
{
    // Notifications often bring the same text again; the early return spares a repaint.
    if (FText == Text)
        return;
    FText = Text;
    update();
}

// Splits the text at its first tab and returns exactly two entries, the second one empty without a
// tab, so paintEvent can index both. "Wall\tLayer 2" gives "Wall" and "Layer 2"; in a centred
// panel the second becomes the kMsgOn word, a space and "Layer 2".
QStringList TGRFStatusPanel::PanelLines(const QString& Text, bool Centred)
{
    const qsizetype tab = Text.indexOf(QLatin1Char('\t'));
    const QString first = tab < 0 ? Text : Text.left(tab);
    // Further tabs stay in the second part, as only the first one is searched for.
    QString second = tab < 0 ? QString() : Text.mid(tab + 1).left(kSecondLineLength);
    if (Centred && !second.isEmpty())
        second = MessageText(kMsgOn) + QLatin1Char(' ') + second;
    return {first, second};
}

void TGRFStatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QStringList lines = PanelLines(FText, FCentred);
    const int height = fontMetrics().height();
    const Qt::Alignment align = (FCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    painter.drawText(QRect(2, 1, width() - 4, height), int(align), lines[0]);
    painter.drawText(QRect(2, 1 + height, width() - 4, height), int(align), lines[1]);
}

// Builds the caption from the parts that are present. "Plan" with file "a.x" gives two spaces,
// "Plan", four spaces and "(a.x)"; without a description the file follows the two leading spaces
// directly. With a page but neither part, the two spaces remain, whereas no page gives an empty
// text.
QString GRFCaptionText(bool HasPage, const QString& Description, const QString& FullFileName)
{
    if (!HasPage)
        return {};
    const QString file = FullFileName.isEmpty() ? QString() : QStringLiteral("(") + FullFileName + QStringLiteral(")");
    if (Description.isEmpty())
        return QStringLiteral("  ") + file;
    return QStringLiteral("  ") + Description + (file.isEmpty() ? QString() : QStringLiteral("    ") + file);
}

// ---- The window ----

TGRF_MAIN::TGRF_MAIN(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("GRF_MAIN"));
    // Must come first: the page added below needs PageCt, and SetControlText writes to the caption
    // and status panels made here.
    BuildForm();
    CreatePaletteCommand();
    // Decides the branch InitAfterShow takes, so a caller that wants another start has to change
    // it between construction and that call.
    StartWithQV = true;
    LoadOnStartFile.clear();
    SectionBegStep = 1;
    // The window starts with one page, and RemoveGraphicPage keeps up at least that count.
    GRFPages.AddGRFPage(0, PageCt)->GRFWin->NewPageInit(this);
    SetControlText();
}

TGRF_MAIN::~TGRF_MAIN()
{
    // From here on PageChanged returns at once, so tab changes raised during the teardown no
    // longer reach the handler or the panels.
    FPageChanging = true;
    // Another window may have taken over the handler since, so it is released only if it still
    // names this window. The property object goes before the message handler.
    if (TKolvexFrameHandler* handler = GraphicFrameHandler()) {
        if (handler->MsgHandler() == this) {
            handler->SetPropertyObject(nullptr);
            handler->SetMsgHandler(nullptr);
        }
        // Checked apart from the message handler, because the tree link can still point to this
        // window's PropsTV when the messages already go elsewhere. A link left behind would refer
        // to a destroyed tree.
        if (handler->PropertyTreeView() == PropsTV)
            handler->DoneTreeViewLink();
    }
}

void TGRF_MAIN::BuildForm()
{
    resize(900, 700);
    setWindowTitle(MessageText(kMsgCaption));
    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);

    auto* topPanel = new QWidget(this);
    topPanel->setObjectName(QStringLiteral("MasterTopPanel"));
    auto* topLayout = new QHBoxLayout(topPanel);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    CaptionPanel = new TKolvexCaptionPanel(topPanel);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    topLayout->addWidget(CaptionPanel, 1);
    BuildHistoryPanel(topPanel);
    topLayout->addWidget(HistoryPanel);
    formLayout->addWidget(topPanel);

    // A main window is a window of its own until it is made a child.
    DockWindow = new QMainWindow(this);
    DockWindow->setWindowFlags(Qt::Widget);
    DockWindow->setObjectName(QStringLiteral("GRFDocks"));
    formLayout->addWidget(DockWindow, 1);

    PropsHorSplitter = new QSplitter(Qt::Horizontal, DockWindow);
    PropsHorSplitter->setObjectName(QStringLiteral("PropsHorSplitter"));
    PropsHorSplitter->setChildrenCollapsible(false);
    DockWindow->setCentralWidget(PropsHorSplitter);
    PNGraphicSide = new QWidget(PropsHorSplitter);
    PNGraphicSide->setObjectName(QStringLiteral("PNGraphicSide"));
    auto* sideLayout = new QVBoxLayout(PNGraphicSide);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    PageCt = new QTabWidget(PNGraphicSide);
    PageCt->setObjectName(QStringLiteral("PageCt"));
    PageCt->setDocumentMode(true);
    sideLayout->addWidget(PageCt);
    PropsHorSplitter->addWidget(PNGraphicSide);
    BuildPropertiesPanel();
    // Gives the graphic side the stretch when the window grows. The index is looked up, so it
    // holds wherever the properties panel is placed in the splitter.
    PropsHorSplitter->setStretchFactor(PropsHorSplitter->indexOf(PNGraphicSide), 1);
    // No tab exists yet. The first page, added by the constructor after BuildForm, can therefore
    // already raise PageChanged, and by then the panels it writes to are in place.
    connect(PageCt, &QTabWidget::currentChanged, this, &TGRF_MAIN::PageChanged);
    BuildToolBars();
    BuildMenus();
    RestoreToolbarLayout();

    MethodStatusBar = new QStatusBar(this);
    MethodStatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    MethodStatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < kStatusPanelCount; ++i) {
        // Just panel 0 is centred, the one that shows the current element's name and may carry a
        // second line with the kMsgOn word.
        StatusPanels[size_t(i)] = new TGRFStatusPanel(kPanelWidths[size_t(i)], i == 0, MethodStatusBar);
        StatusPanels[size_t(i)]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        MethodStatusBar->addWidget(StatusPanels[size_t(i)]);
    }
    formLayout->addWidget(MethodStatusBar);
}

qsizetype TGRF_MAIN::ActivePageIndex() const
{
    // Answers -1 when there is no tab widget or no current tab; DoFileNew tests for this before it
    // adds one.
    return PageCt ? PageCt->currentIndex() : -1;
}

TGRF_Page* TGRF_MAIN::ActivePage() const
{
    return GRFPages.Page(ActivePageIndex());
}

TKGPaintForm* TGRF_MAIN::ActiveSurface() const
{
    TGRF_Page* page = ActivePage();
    return page ? page->GRFWin : nullptr;
}

// Adds a page, behind the active one with Insert and otherwise at the end, and makes it active.
// With five pages and index 2 active, Insert gives index 3, and without it index 5. Callers such
// as LoadFile and ShowGraphicInstance rely on ActiveSurface being the new page afterwards.
TGRF_Page* TGRF_MAIN::DoFileNew(bool Insert)
{
    // The tool and the panel's element belong to the page about to be left, so both are let go
    // before the tabs change.
    ResetDrawingTool();
    ClosePropsElementConnection();
    const qsizetype index = Insert && ActivePageIndex() >= 0 ? ActivePageIndex() + 1 : GRFPages.Count();
    TGRF_Page* page = GRFPages.AddGRFPage(index, PageCt);
    page->GRFWin->NewPageInit(this);
    PageCt->setCurrentIndex(int(GRFPages.IndexOf(page)));
    // Called even though PageChanged does the same, since setCurrentIndex raises no signal if the
    // new tab is already the current one.
    SetControlText();
    ShowPageStatus();
    PostMainWindowCommand(kmc_RefreshMethodList, 0);
    return page;
}

// Deletes a page without asking about changes; callers that must ask go through CanCloseActivePage
// first. An index out of range is ignored.
void TGRF_MAIN::RemoveGraphicPage(qsizetype Index)
{
    if (Index < 0 || Index >= GRFPages.Count())
        return;
    ClosePropsElementConnection();
    // The replacement for the last page is added at index 1 before the old one at 0 is deleted, so
    // there is no moment without a page for code that reads the active surface.
    if (GRFPages.Count() == 1) {
        GRFPages.AddGRFPage(1, PageCt)->GRFWin->NewPageInit(this);
        Index = 0;
    }
    GRFPages.DeleteGRFPage(Index, PageCt);
    SetControlText();
    PostMainWindowCommand(kmc_RefreshMethodList, 0);
}

// Opens a file on the active or a new page. A file that is already open is just brought to the
// front, without being read again. On failure the page meant for it is removed and the error goes
// on to the caller.
void TGRF_MAIN::LoadFile(const QString& FileName, bool UseActivePage, bool ShowProblems, bool Insert)
{
    TPropConnectionGuard stop(this);
    // The destructor refreshes caption and tab on each way out: the early return, success and an
    // exception. Declared after the guard, it runs first, while the properties panel is still
    // disconnected.
    struct TRefresh {
        TGRF_MAIN* Window;
        ~TRefresh() { Window->SetControlText(); }
    } refresh{this};

    if (const qsizetype shown = GRFPages.GetGRFPage(FileName); shown >= 0) {
        PageCt->setCurrentIndex(int(shown));
        return;
    }
    if (!UseActivePage)
        DoFileNew(Insert);
    TKGPaintForm* surface = ActiveSurface();
    try {
        // The suffix is compared without regard to case, so "a.kll" and "a.KLL" both go straight
        // to the layout-list reader.
        if (QFileInfo(FileName).suffix().compare(QStringLiteral("KLL"), Qt::CaseInsensitive) == 0) {
            surface->OpenLayoutListFile(FileName, this);
        } else {
            // An EKolvexError alone leads to the second attempt as a layout list; any other
            // exception passes to the outer handler at once.
            try {
                surface->LoadGraphFromFile(FileName);
            } catch (const EKolvexError& error) {
                // Not a graphic: perhaps a layout list; if not, the graphic's error is the answer.
                const QStringList lines = error.Errors().isEmpty() ? QStringList{error.Message()} : error.Errors();
                // The graphic's messages were copied into lines before this attempt, so they can
                // still be reported if it fails as well.
                try {
                    surface->OpenLayoutListFile(FileName, this);
                } catch (const std::exception&) {
                    throw EKolvexError::CreateList(lines);
                }
            }
        }
    } catch (...) {
        RemoveGraphicPage(ActivePageIndex());
        throw;
    }
    // Reached after a successful load only, so a file that could not be read does not enter the
    // recent list.
    AddToRecentFiles(FileName);
    PostMainWindowCommand(kmc_RefreshMethodList, 0);
    if (ShowProblems)
        surface->EXCEPTION_Show();
}

void TGRF_MAIN::LoadFile(const QString& FileName)
{
    LoadFile(FileName, false, false, true);
}

// Returns true only after the store, because SaveFreeGraphQuery lets the page close on this
// answer. A page without a file name, or a graphic still marked as new, is passed on to
// SaveGraphAs, where a cancelled dialog gives false.
bool TGRF_MAIN::DoFileSave()
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface)
        return false;
    // A layout-list page stores its list to the list's own file; a system list is not saved.
    if (surface->IsLayoutListPage()) {
        if (surface->IsSystemKLL())
            return false;
        const QString file = surface->GetGraphicFullFileName();
        if (file.isEmpty())
            return SaveGraphAs();
        surface->StoreLayoutList(file);
        SetControlText();
        return true;
    }
    if (!surface->GGraphic())
        return false;
    const QString file = surface->GetGraphicFullFileName();
    if (file.isEmpty() || surface->GGraphic()->IsNewGraph)
        return SaveGraphAs();
    surface->GGraphic()->SaveToFile(file);
    SetControlText();
    return true;
}

// Asks for name and format, stores the page and then closes another page that showed the same
// file. Nothing is written until the dialog and the possible question about that other page are
// both confirmed.
bool TGRF_MAIN::SaveGraphAs()
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface || !surface->GGraphic())
        return false;
    const bool layoutList = surface->IsLayoutListPage();
    TEFO_SaveName dialog;
    if (layoutList)
        dialog.Filters->Add(MessageText(kMsgFilterLayoutList));
    dialog.Filters->Add(MessageText(kMsgFilterGraphic));
    dialog.Filters->Add(MessageText(kMsgFilterLayout));
    // The index counts from 1. A layout-list page starts on its own filter and a plain graphic on
    // the first one; a layout starts on the second.
    dialog.FilterIndex = layoutList || !surface->Graphic_IsLayout() ? 1 : 2;
    dialog.ExtensionDifferent = false;
    dialog.KolvexRegKey = QStringLiteral("Graphics");
    dialog.FileName = surface->GetGraphicFullFileName();
    if (!dialog.Execute(this))
        return false;
    // The chosen filter as the target format: layout list, graphic or layout.
    enum class TTarget { LayoutList, Graphic, Layout };
    TTarget format = TTarget::Graphic;
    // The extra filter of a layout-list page shifts the others by one. Choosing its third entry
    // gives 3 - 1 = 2, a layout, just as the second entry does on an ordinary page. Its first
    // entry gives 0 and is tested separately.
    const int filter = dialog.FilterIndex - (layoutList ? 1 : 0);
    if (layoutList && dialog.FilterIndex == 1)
        format = TTarget::LayoutList;
    else if (filter == 1)
        format = TTarget::Graphic;
    else if (filter == 2)
        format = TTarget::Layout;
    else
        return false;
    const QString target = dialog.FileName;

    // Another page showing the target is closed after the store; its own changes would be
    // lost without a word, so they are only discarded when the user says so.
    TGRF_Page* other = nullptr;
    if (const qsizetype index = GRFPages.GetGRFPage(target); index >= 0 && index != ActivePageIndex()) {
        other = GRFPages.Page(index);
        // An unchanged page is closed without a question. Cancel is the preselected answer, and
        // any answer but yes leaves both pages and the file as they are.
        if (other->GRFWin->Graphic_BadGraph() &&
            MsgBoxAsk(FormatMessagePattern(MessageText(kMsgDiscardOverwrittenPage), {other->GetShortName()}),
                      MessageText(kMsgConfirmation), {mbYes, mbCancel}, mbCancel, mtConfirmation) != mrYes)
            return false;
    }
    if (format == TTarget::LayoutList) {
        surface->StoreLayoutList(target);
    } else {
        // SaveToFile is given no format here, so the choice is put into the graphic's layout flag
        // before writing.
        surface->SetGraphic_IsLayout(format == TTarget::Layout);
        surface->GGraphic()->SaveToFile(target);
    }
    AddToRecentFiles(target);
    if (other) {
        // Both indexes are looked up afresh, since removing a page in front moves the later ones
        // down: with the other page at 1 and the saved one at 3, the saved one ends at 2.
        RemoveGraphicPage(GRFPages.IndexOf(other));
        PageCt->setCurrentIndex(int(GRFPages.GetGRFPage(target)));
    }
    SetControlText();
    return true;
}

// Asks whether to save the active page and returns true if it may close. It needs an active page,
// which CanCloseActivePage has checked before calling.
bool TGRF_MAIN::SaveFreeGraphQuery()
{
    TGRF_Page* page = ActivePage();
    const bool layoutList = page->GRFWin->GRFLayLst != nullptr;
    const QString question = FormatMessagePattern(MessageText(layoutList ? kMsgSaveLayoutList : kMsgSaveGraphic),
                                                  {page->GetShortName()});
    switch (MsgBoxAsk(question, MessageText(kMsgConfirmation), {mbYes, mbNo, mbCancel}, mbYes, mtConfirmation)) {
    case mrYes:
        // The page closes only when its store succeeded.
        return DoFileSave();
    case mrNo:
        // Both change marks are cleared, so the dropped changes do not raise the same question
        // again on a page that stays open.
        page->GRFWin->SetGraphic_BadGraph(false);
        page->GRFWin->SetBadLayoutList(false);
        return true;
    default:
        return false;
    }
}

bool TGRF_MAIN::CanCloseActivePage()
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface)
        return false;
    // A layout-list page with a changed list asks as a changed document does.
    if (surface->CanClosePage())
        return true;
    return surface->CurrentQVLayout ? SaveQVGraphQuery() : SaveFreeGraphQuery();
}

void TGRF_MAIN::DoFileClose()
{
    if (!CanCloseActivePage())
        return;
    TPropConnectionGuard stop(this);
    RemoveActGraphicPage();
}

// Asks about each page from the last to the first, so a removal does not shift the indexes still
// to come. Page 0 is asked about but kept: with three pages, 2 and 1 are removed. If the user
// cancels midway, the pages closed up to then stay closed.
bool TGRF_MAIN::TryRemoveAllPages()
{
    for (qsizetype i = GRFPages.Count() - 1; i >= 0; --i) {
        // The question is about the active page, so the page has to be brought to the front first,
        // which also shows the user what is meant.
        PageCt->setCurrentIndex(int(i));
        if (!CanCloseActivePage())
            return false;
        if (i > 0)
            RemoveGraphicPage(i);
    }
    return true;
}

bool TGRF_MAIN::CanDestroyMethod()
{
    if (!TryRemoveAllPages())
        return false;
    // Palette and properties are closed only once all pages have agreed, so a cancelled close
    // leaves them open.
    ClosePalette();
    Props_Close();
    return true;
}

bool TGRF_MAIN::WechsleGRFPage(bool Back)
{
    const int count = PageCt->count();
    const int current = PageCt->currentIndex();
    if (count <= 1 || current < 0)
        return false;
    // Wraps round at both ends: of four tabs, back from 0 gives (0 + 4 - 1) % 4 = 3 and forward
    // from 3 gives 0. Adding count keeps the left side from going negative, where % would return a
    // negative index.
    const int next = Back ? (current + count - 1) % count : (current + 1) % count;
    if (next == current)
        return false;
    PageCt->setCurrentIndex(next);
    return true;
}

// Brings tool, panel and status in line with the tab that is now current. The signal's index is
// not used; the called methods read the active page themselves.
void TGRF_MAIN::PageChanged(int)
{
    if (FPageChanging)
        return;
    // The panel may still show an object of the page left.
    if (TKolvexFrameHandler* handler = GraphicFrameHandler(); handler && handler->MsgHandler() == this)
        handler->SetPropertyObject(nullptr);
    ResetDrawingTool();
    CheckPropsElement();
    SetControlStatus();
    SetControlText();
    ShowPageStatus();
    PostMainWindowCommand(kmc_RefreshMethodList, 0);
}

void TGRF_MAIN::ShowPageStatus()
{
    TKGPaintForm* surface = ActiveSurface();
    TKClass_Graphic* graphic = surface ? surface->GGraphic() : nullptr;
    // Emptied first, so a page without a graphic or selection does not keep the texts of the page
    // shown before.
    for (TGRFStatusPanel* panel : StatusPanels)
        panel->SetText(QString());
    if (!graphic)
        return;
    // The page's own status text; its notifications fill the panels when they come here.
    graphic->RefreshStatusBarText();
    StatusPanels[0]->SetText(graphic->CurrentElementName);
    if (graphic->K4_CountSelected > 0) {
        StatusPanels[1]->SetText(surface->GetStatusPanelPosText());
        StatusPanels[2]->SetText(surface->GetStatusPanelSizeText());
        StatusPanels[3]->SetText(surface->GetStatusPanelFixText());
    }
    StatusPanels[4]->SetText(QStringLiteral(" ") + surface->GetActLayerName());
}

QString TGRF_MAIN::CaptionText() const
{
    TKGPaintForm* surface = ActiveSurface();
    return surface ? GRFCaptionText(true, surface->GetGraphicDescription(), surface->GetGraphicFullFileName())
                   : GRFCaptionText(false, {}, {});
}

// The caption is set even without a page, which empties it. A page with a layout list gets angle
// brackets round its tab name, for example "<Plan>".
void TGRF_MAIN::SetControlText()
{
    CaptionPanel->SetCaption(CaptionText());
    TKGPaintForm* surface = ActiveSurface();
    if (!surface)
        return;
    StatusPanels[4]->SetText(QStringLiteral(" ") + surface->GetActLayerName());
    const QString shortName = ActivePage()->GetShortName();
    PageCt->setTabText(int(ActivePageIndex()),
                       surface->GRFLayLst ? QStringLiteral("<") + shortName + QStringLiteral(">") : shortName);
    UpdateTabImages();
}

// Handles the code before returning to the caller. PostGraphicNotification waits for the event
// loop instead, which suits a sender that must finish its own work first.
void TGRF_MAIN::SendGraphicNotification(quint16 Code, qintptr Argument)
{
    HandleGraphicMessage(Code, Argument);
}

void TGRF_MAIN::PostGraphicNotification(quint16 Code, qintptr Argument)
{
    // Queued on the window: nothing arrives once it is gone.
    QMetaObject::invokeMethod(this, [this, Code, Argument] { HandleGraphicMessage(Code, Argument); },
                              Qt::QueuedConnection);
}

// Carries out a notification on the page active when it is handled; for a posted one that may be
// another page than at posting time. If the surface does not currently accept messages, the code
// is dropped, not kept for later.
void TGRF_MAIN::HandleGraphicMessage(quint16 Code, qintptr Argument)
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface || !surface->ProcessSPLGraphMessage())
        return;
    switch (Code) {
    case 1:
        StatusPanels[0]->SetText(surface->GGraphic() ? surface->GGraphic()->CurrentElementName : QString());
        SetControlStatus();
        CheckPropsElement();
        break;
    case 2:
        ResetDrawingTool();
        break;
    case 3:
        // Arguments 1 to 3 fill panels 1 to 3 and any other value empties them; the element name
        // in panel 0 and the layer in panel 4 stay. The property data is refreshed for 1 alone.
        if (Argument >= 1 && Argument <= 3) {
            StatusPanels[1]->SetText(surface->GetStatusPanelPosText());
            StatusPanels[2]->SetText(surface->GetStatusPanelSizeText());
            StatusPanels[3]->SetText(surface->GetStatusPanelFixText());
            if (Argument == 1)
                RefreshPropsData(1);
        } else {
            for (int i = 1; i <= 3; ++i)
                StatusPanels[size_t(i)]->SetText(QString());
        }
        break;
    case 4:
    case 7:
        SetControlStatus();
        break;
    case 5:
        StatusPanels[4]->SetText(QStringLiteral(" ") + surface->GetActLayerName());
        break;
    case 14:
        // Posted: a failing take-over goes to the program's error display from here.
        try {
            DropNodeIntoFrame(surface->DroppedNode());
        } catch (...) {
            HandleCurrentException(this);
        }
        break;
    case 15:
        ApplyNodeToPages();
        break;
    case 17:
        // The previous MPlay is released before the page gets it for a new start; code 18 does the
        // release alone. Errors are shown here because a posted call has no caller to take them.
        MPlay.reset();
        try {
            if (TGRF_Page* page = ActivePage())
                page->Play(MPlay);
        } catch (...) {
            HandleCurrentException(this);
        }
        break;
    case 18:
        MPlay.reset();
        break;
    case 16:
        // Just the low 16 bits are passed on, so 0x12345 arrives as 0x2345.
        surface->InvalidateGraphic(Argument & 0xFFFF);
        break;
    case 22:
        SelectSectionTool();
        break;
    case 23:
        surface->SectionToolEnd();
        break;
    case 24:
        // "Convert object frame" of the pop-up menu.
        if (surface->ChangeFrameType()) {
            SetControlStatus();
            SetControlText();
        }
        break;
    case 25:
        Props_Show();
        break;
    case 26:
        RefreshPropsData(qint32(Argument));
        break;
    case 27:
        RefreshPropsTree();
        break;
    case 28:
        PROP_SetDefaultFocus();
        break;
    case 29:
        // The group's property frame asked to dissolve it.
        if (surface->CanDestroyGroup()) {
            // The guard ends with this block, so SetControlStatus below runs with the group gone
            // and the panel connection restored.
            TPropConnectionGuard stop(this);
            surface->DestroyGroup();
        }
        SetControlStatus();
        break;
    case 31:
        if (Argument == 1)
            SelectPanTool();
        else
            ResetDrawingTool();
        break;
    case 33:
        QuickView_PageTo(qint32(Argument));
        break;
    case 34:
        surface->ZoomToPage();
        break;
    case 35:
    case 37: {
        // The object manager's node joins the master section (35) or site plan (37).
        TKClass_Graphic* graphic = surface->GGraphic();
        TK_Kolvex* master = !graphic ? nullptr : Code == 35 ? graphic->GetMasterCross() : graphic->GetMasterSitePlan();
        // Without a master or a node in the object manager nothing is added. The handlers tell the
        // two cases apart by the second argument, 0 for the section and 1 for the site plan.
        if (master && KOMClass())
            for (IKolvexSectionTools* tools : KolvexSectionToolsHandlers())
                tools->AddNode(this, Code == 35 ? 0 : 1, master, KOMClass());
        break;
    }
    case 36:
    case 38:
        // A section's or site plan's tool asks for another node of its tree.
        if (Props_PageActive())
            surface->DoPropChange(Code, Argument);
        break;
    default:
        break;
    }
}

bool TGRF_MAIN::NodeHasObjectData(const TK_Kolvex* Node)
{
    // The cast also gives null for a null node, so callers may pass KOMClass() unchecked.
    const auto* node = dynamic_cast<const TKOM_Elementar*>(Node);
    if (!node)
        return false;
    switch (node->GetKOMNodeKind()) {
    case komnk_Object:
    case komnk_MesPoint:
    case komnk_ObjectQuery:
    case komnk_MesQuery:
    case komnk_Project:
    case komnk_Database:
        return true;
    default:
        return false;
    }
}

void TGRF_MAIN::ApplyNodeToPages()
{
    // Every layout-list page shows the node's object in its first object frame; the properties
    // panel lets go of the active page's element meanwhile.
    if (QuickView_Visible()) {
        // While the quick view is visible it takes the node change alone, and the page loop below
        // is skipped.
        QuickView_HandleKOMChange(ActivePage(), true, true);
        return;
    }
    auto* node = dynamic_cast<TKOM_Elementar*>(KOMClass());
    {
        TPropConnectionGuard stop(this);
        // The node may be null, when nothing or another kind of node is selected, and is handed to
        // the frames as it is. The block ends the guard before the controls are refreshed.
        for (qsizetype i = 0; i < GRFPages.Count(); ++i)
            if (TKGPaintForm* surface = GRFPages.Page(i)->GRFWin; surface->IsLayoutListPage())
                surface->SetObjectToFirstFrame(node);
    }
    SetControlStatus();
    SetControlText();
}

void TGRF_MAIN::DropNodeIntoFrame(TKOM_Elementar* Node)
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface || surface->IsLayoutListPage() || !Node)
        return;
    // Emptied first, so the display at the end shows problems of this drop and not of earlier
    // work.
    surface->EXCEPTION_ClearStack();
    {
        TKActionScope action(1494, 50, kdaOpt_AllowCancel);
        if (surface->DragDropDestIsSingleFrame()) {
            surface->SetKOMObjectToDragDropSFrame(Node);
            CheckPropsElement();
        } else if (surface->DragDropDestIsMultiFrame()) {
            // The Ctrl state matters for a multi-frame only. If the target is neither kind of
            // frame, the drop changes nothing.
            surface->SetKOMObjectToDragDropMFrame(Node, surface->DroppedWithCtrl());
            CheckPropsElement();
        }
    }
    surface->EXCEPTION_Show();
}

void TGRF_MAIN::JoinSelectedNode()
{
    TKGPaintForm* surface = ActiveSurface();
    auto* node = dynamic_cast<TKOM_Elementar*>(KOMClass());
    if (!surface || !surface->GGraphic() || !node || !surface->DragDropCheckSetToSingleFrame())
        return;
    TKClass_Graphic* graphic = surface->GGraphic();
    // The change mark is kept and put back for a layout, so joining a node does not by itself make
    // it ask for saving, while one already changed stays marked. In other graphics the mark set by
    // the drop remains.
    const bool changed = graphic->IsBadGraph;
    DropNodeIntoFrame(node);
    if (graphic->IsLayout())
        graphic->IsBadGraph = changed;
}

void TGRF_MAIN::HandleObjDataChange(TMethodIdent SenderType)
{
    // CWT_BASEditor: the object data editor saved the node's data.
    if (SenderType != CWT_BASEditor)
        return;
    auto* node = dynamic_cast<TKOM_Elementar*>(KOMClass());
    const TKClass_ProjectParams* params = node ? node->GraphicDataNodeProjectParams() : nullptr;
    if (params && (node->GetKOMNodeKind() == komnk_Object || node->GetKOMNodeKind() == komnk_MesPoint)) {
        for (qsizetype i = 0; i < GRFPages.Count(); ++i) {
            TKGPaintForm* surface = GRFPages.Page(i)->GRFWin;
            // Pages with a layout list are left to ApplyNodeToPages below; of the others, only
            // those that hold this project and location are updated.
            if (surface->GRFLayLst || !surface->HasJoinedLoc(params->PrjID(), node->GraphicDataNodeLocationID()))
                continue;
            TPropConnectionGuard stop(this);
            surface->UpdateJoinedObjectFromKOM(node);
        }
    }
    ApplyNodeToPages();
}

void TGRF_MAIN::DatabaseOpenEvent(TKOMDB_Database*)
{
    if (NodeHasObjectData(KOMClass()))
        ApplyNodeToPages();
}

void TGRF_MAIN::RemoveObjFromMethod()
{
    // Comes before ApplyNodeToPages, which reads the current node again, and the base class
    // finishes the removal last.
    TreeViewChange(nullptr);
    ApplyNodeToPages();
    TKolvexMethodForm::RemoveObjFromMethod();
}

void TGRF_MAIN::ShowGraphicInstance(TKOwned<TKClass_Graphic> Graphic)
{
    // Tested before DoFileNew, so a missing graphic does not leave an empty page behind. After the
    // move below, the page's surface has taken over the graphic.
    if (!Graphic)
        return;
    TPropConnectionGuard stop(this);
    DoFileNew(false);
    ActiveSurface()->AssignGraphicInstance(std::move(Graphic), QString());
    SetControlStatus();
    SetControlText();
}

void TGRF_MAIN::LanguageChanged()
{
    TKolvexMethodForm::LanguageChanged();
    GRFPages.LanguageChanged();
    if (Props_PageActive())
        if (TKolvexFrameHandler* handler = GraphicFrameHandler(); handler && handler->MsgHandler() == this)
            handler->LanguageChanged();
    PaletteLanguageChanged();
    RefreshStatusBarText();
}

void TGRF_MAIN::ReportCrossSectionsMissing()
{
    MsgBoxResOK(kMsgCrossSectionsMissing, kMsgCaption, mtInformation);
}

// Opens the master section of the active page in the properties panel, starting work on it if
// needed. Work already started is not started again; its tree node is just selected.
void TGRF_MAIN::DoGeoProfilFrom(bool FromObjectManager)
{
    QuickView_Off(false);
    TKGPaintForm* surface = ActiveSurface();
    if (!surface)
        return;
    // A layout list's page keeps its layouts: the section goes onto a new page behind it.
    if (surface->IsLayoutListPage())
        surface = DoFileNew(true)->GRFWin;
    TKClass_Graphic* graphic = surface->GGraphic();
    TK_Kolvex* section = graphic ? graphic->GetMasterCross() : nullptr;
    if (!section)
        return;
    Props_Show();
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    if (model.SectionWorkStarted(section)) {
        section->TreeViewUI_SelectNode();
    } else {
        model.SectionStartStop(section);
        // The objects node.
        model.SelectSectionNode(section, 1);
        // Posted, not sent, so the object manager's node joins the section after this method has
        // finished and the panel is set up.
        if (FromObjectManager)
            PostGraphicNotification(35, 0);
    }
    PostMainWindowCommand(kmc_RefreshMethodList, 0);
    SetControlText();
    SetControlStatus();
}

void TGRF_MAIN::DoLageplan()
{
    ReportCrossSectionsMissing();
}

void TGRF_MAIN::ChangeZOZAVADSign()
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface)
        return;
    TPropConnectionGuard stop(this);
    surface->ChangeZOZAVADSign();
}

// Goes to every page, not just the active one, as pages in the background may show the same data.
void TGRF_MAIN::ADCDataChanged(TPJO_Database* DataBase)
{
    for (qsizetype i = 0; i < GRFPages.Count(); ++i)
        GRFPages.Page(i)->GRFWin->ADCDataChanged(DataBase);
}

void TGRF_MAIN::COM_OpenGraphicFile(const QString& IniText)
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface)
        return;
    surface->COM_OpenGraphicFile(IniText);
    SetControlStatus();
    SetControlText();
}

void TGRF_MAIN::InitAfterShow()
{
    Props_PreparePanel();
    GRFPages.SetMsgWinHandle(this);
    // With StartWithQV set the start ends here: LoadOnStartFile is not read, the palette is not
    // opened and the section tools are not centred.
    if (StartWithQV) {
        QuickView_SwitchMode();
        return;
    }
    // Loads into the page the constructor made instead of adding a second one; with UseActivePage
    // true, the Insert argument has no effect.
    if (!LoadOnStartFile.isEmpty())
        LoadFile(LoadOnStartFile, true, false, true);
    OpenPaletteAtFirstShow();
    for (IKolvexSectionTools* tools : KolvexSectionToolsHandlers())
        tools->CenterTools(this);
    SetControlStatus();
}

void RegisterGraphicsWindowMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_GrfMain, {MethodClassOf<TGRF_MAIN>(), CWS_NoModal, MPS_All});
}
