// The layout overview in the graphics window: switching between graphic mode and the overview,
// the properties tree's selection, the node's objects, the overview's change codes, printing
// and the overview's tools.

#include "graphics/window/frames/GRFMain.h"

#include "config/TK_FavouredLayout.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/DLG_GRF_SaveQVLayout.h"
#include "graphics/window/frames/Dlg_GRF_MakeThumb.h"
#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/QV_ThumbView.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace GRFMain_QuickView_impl {
namespace {

// These numbers are keys for MessageText, which supplies the words at run time; a changed number
// shows another text without any compile error.
constexpr quint16 kQVMsgWork = 3562;
constexpr quint16 kQVMsgMakeThumb = 3581;
constexpr quint16 kQVMsgQuickSettings = 3605;
constexpr quint16 kQVMsgFullScreen = 3666;
constexpr quint16 kQVMsgPrint = 1704;
constexpr quint16 kQVMsgOtherGraphics = 3556;
constexpr quint16 kQVMsgReadOnly = 3571;
constexpr quint16 kQVMsgSchematicView = 3610;
constexpr quint16 kQVMsgNoLayouts = 2249;
constexpr quint16 kQVMsgLinkAll = 5816;
constexpr quint16 kQVMsgConfirmation = 1732;
constexpr quint16 kQVMsgSaved = 3661;
constexpr quint16 kQVMsgSave = 2274;
constexpr quint16 kQVMsgRecalculation = 1494;
// The limit is exclusive: a node with 100 objects is linked without a question, one with 101 asks
// first.
constexpr qint32 kQVConfirmObjectsAbove = 100;

// One row per tool button. Tag is what ties the button to its action: it is stored as a property
// for QuickView_ToolButton and handed to QuickView_RunTool on a click. Hint serves as both text
// and tooltip, and Icon is a theme icon name.
struct TQVTool {
    const char* Name;
    qint32 Tag;
    quint16 Hint;
    const char* Icon;
};
// Row order is button order from left to right. A new row also needs a case for its tag in
// QuickView_RunTool, otherwise its click does nothing.
constexpr TQVTool kQVToolTable[] = {
    {"QVTB_Work", 911, kQVMsgWork, "document-edit"},
    {"QVTB_MakeThumb", 912, kQVMsgMakeThumb, "insert-image"},
    {"QVTB_QuickSettings", 913, kQVMsgQuickSettings, "configure"},
    {"QVTB_FullScreen", 914, kQVMsgFullScreen, "view-fullscreen"},
    {"QVTB_Print", 915, kQVMsgPrint, "document-print"},
    {"QVTB_OtherGraphics", 916, kQVMsgOtherGraphics, "view-list-icons"},
};

// Turns collected problems into one exception carrying the whole list; an empty list passes
// silently. Callers invoke it as their last step, so that the work is finished before the error
// leaves.
void raiseErrors(const TStringList& Errors)
{
    if (Errors.Count() > 0)
        throw EKolvexError::CreateList(Errors.ToQStringList());
}

// Gives null for a missing page, a page without a surface, and a surface whose current object is
// not a quick layout. A non-null result therefore also proves that Page and Page->GRFWin can be
// dereferenced, which the callers rely on.
TKClass_QVLayout* quickLayoutOf(const TGRF_Page* Page)
{
    return Page && Page->GRFWin ? ObjectAs<TKClass_QVLayout>(Page->GRFWin->CurrentQVLayout) : nullptr;
}

} // namespace
} // namespace GRFMain_QuickView_impl

using namespace GRFMain_QuickView_impl;

// ---- Controls ----

void TGRF_MAIN::QuickView_BuildControls()
{
    // Several methods call this before they touch the overview's controls, so a second call must
    // change nothing; PNQVTools marks that the set exists.
    if (PNQVTools)
        return;
    auto* side = qobject_cast<QVBoxLayout*>(PNGraphicSide->layout());
    PNQVTools = new TKolvexPanel(PNGraphicSide);
    PNQVTools->setObjectName(QStringLiteral("PNQVTools"));
    auto* tools = new QHBoxLayout(PNQVTools);
    tools->setContentsMargins(2, 2, 2, 2);
    PNQVToolsLB = new QLabel(PNQVTools);
    PNQVToolsLB->setObjectName(QStringLiteral("PNQVToolsLB"));
    tools->addWidget(PNQVToolsLB, 1);
    PNQVGrfTools = new TKolvexPanel(PNQVTools);
    PNQVGrfTools->setObjectName(QStringLiteral("PNQVGrfTools"));
    auto* buttons = new QHBoxLayout(PNQVGrfTools);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (const TQVTool& tool : kQVToolTable) {
        auto* button = new QToolButton(PNQVGrfTools);
        button->setObjectName(QString::fromLatin1(tool.Name));
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(tool.Icon)));
        button->setText(MessageText(tool.Hint));
        button->setToolTip(MessageText(tool.Hint));
        button->setAutoRaise(true);
        // Full screen is a state rather than a one-time action, so its button alone stays pressed.
        button->setCheckable(tool.Tag == 914);
        button->setProperty("Tag", tool.Tag);
        // The tag is copied out because the lambda runs long after the loop variable is gone.
        const qint32 tag = tool.Tag;
        connect(button, &QToolButton::clicked, this, [this, tag] {
            // The click comes from Qt's event loop, which exceptions must not pass through, so
            // they are reported here.
            try {
                QuickView_RunTool(tag);
            } catch (...) {
                HandleCurrentException(this);
            }
        });
        buttons->addWidget(button);
    }
    tools->addWidget(PNQVGrfTools);
    QVThumbsBorder = new TKolvexComponentBorder(PNGraphicSide);
    QVThumbsBorder->setObjectName(QStringLiteral("QVThumbsBorder"));
    auto* thumbs = new QVBoxLayout(QVThumbsBorder);
    thumbs->setContentsMargins(0, 0, 0, 0);
    QVThumbView = new TQV_ThumbView(QVThumbsBorder);
    QVThumbView->setObjectName(QStringLiteral("QVThumbView"));
    thumbs->addWidget(QVThumbView);
    connect(QVThumbView, &QAbstractItemView::doubleClicked, this, [this] { QuickView_ThumbsDblClick(); });
    // The tools go above whatever the side layout holds already, the thumbnails below it with the
    // stretch, so that they take the free height.
    if (side) {
        side->insertWidget(0, PNQVTools);
        side->addWidget(QVThumbsBorder, 1);
    }
    // Both start hidden; building the controls must not alter the mode that is on screen.
    PNQVTools->hide();
    QVThumbsBorder->hide();
}

// Finds a button by its "Tag" property. The result is null before the controls are built or for an
// unknown tag, so callers test it.
QToolButton* TGRF_MAIN::QuickView_ToolButton(qint32 Tag) const
{
    if (!PNQVGrfTools)
        return nullptr;
    for (QToolButton* button : PNQVGrfTools->findChildren<QToolButton*>())
        if (button->property("Tag").toInt() == Tag)
            return button;
    return nullptr;
}

// The mode has no flag of its own: the hidden status bar is the sign of the overview. Hiding or
// showing MethodStatusBar elsewhere would thus switch what this reports. isHidden looks at the
// bar's own state, so the answer holds even while the whole window is not on screen.
bool TGRF_MAIN::QuickView_Visible() const
{
    return MethodStatusBar && MethodStatusBar->isHidden();
}

bool TGRF_MAIN::QuickView_ThumbsShown() const
{
    return QVThumbsBorder && !QVThumbsBorder->isHidden();
}

// Flips each control instead of setting it, so a second call undoes the first. Calls must stay
// paired, one on entering and one on leaving the overview. MethodStatusBar is in the list, which
// means that this call also flips the result of QuickView_Visible.
void TGRF_MAIN::QuickView_ChangeVisuals()
{
    for (QWidget* control : std::initializer_list<QWidget*>{GRFTBMenu, GRFTBLayout, GRFTBFile, GRFTBPage, GRFTBOBJ1,
                                                            GRFTBOBJ2, MethodStatusBar, PNPropCloser, PNPropExpand,
                                                            PNPropUp, PNPropHome})
        if (control)
            control->setVisible(control->isHidden());
}

void TGRF_MAIN::QuickView_SetTBSVisible()
{
    for (QToolBar* bar : ToolBars())
        bar->show();
}

// With true the drawing pages replace the overview's panels. With false just the pages are hidden;
// the caller decides which overview panels appear.
void TGRF_MAIN::QuickView_ShowGraphicView(bool Show)
{
    QuickView_BuildControls();
    if (Show) {
        PNQVTools->hide();
        QVThumbsBorder->hide();
        PageCt->show();
    } else {
        PageCt->hide();
    }
}

// Full screen here means that the properties page is closed and the layout gets its room.
void TGRF_MAIN::QuickView_ToogleFullScreen()
{
    if (Props_PageActive())
        Props_Close();
    else
        Props_Show();
    // The check is taken from the real state of the properties page, since the click has toggled
    // the button already and the page may have been changed by other means. setChecked does not
    // emit clicked, so this does not run the tool again.
    if (QToolButton* button = QuickView_ToolButton(914))
        button->setChecked(!Props_PageActive());
}

// ---- Switching ----

void TGRF_MAIN::QuickView_On()
{
    if (QuickView_Visible())
        return;
    HideSectionTools();
    QuickView_BuildControls();
    TStringList errors;
    {
        TPropConnectionGuard stop(this);
        // A refusal leaves here before any visuals are flipped, so the window stays in graphic
        // mode.
        if (!TryRemoveAllPages())
            return;
        RemoveActGraphicPage();
        TGRF_Page* page = ActivePage();
        QuickView_ShowGraphicView(false);
        // Must come before QuickView_HandleKOMChange below, which returns at once while
        // QuickView_Visible is still false.
        QuickView_ChangeVisuals();
        CreateQVLayouts(errors);
        PNQVTools->show();
        // Problems of the node's favourites are raised with the others once the overview stands.
        try {
            QuickView_HandleKOMChange(page, true, false);
        } catch (const EKolvexError& error) {
            // An exception without a list adds its message as one line; one with three entries
            // adds those three and not the message.
            for (const QString& line : error.Errors().isEmpty() ? QStringList{error.Message()} : error.Errors())
                errors.Add(line);
        }
        Props_WriteRegEntries();
        // In the overview the tree does not expand by itself; QuickView_Off restores the setting
        // from the check of PNPropExpand.
        if (TKolvexFrameHandler* handler = GraphicFrameHandler())
            handler->SetAutoExpand(false);
        Props_Show();
        SetControlText();
        SetControlStatus();
    }
    // Runs after the block, when the guard has been released, and before the errors are raised, so
    // that a reported problem does not keep the default node from being selected.
    if (TKClass_QVLayouts* overview = QVLayouts())
        overview->CheckSelectDefaultNode();
    raiseErrors(errors);
}

// With WorkWithLayout the current quick layout is opened for editing in graphic mode, together
// with the node; otherwise, or if no layout is current, the surface is emptied.
void TGRF_MAIN::QuickView_Off(bool WorkWithLayout)
{
    if (!QuickView_Visible())
        return;
    // Refreshes text and status on each way out below, the early return and exceptions included.
    // Being declared before the guard, it is destroyed after it, so the refresh runs with the
    // guard released.
    struct TFinally {
        TGRF_MAIN* Window;
        ~TFinally()
        {
            Window->SetControlText();
            Window->SetControlStatus();
        }
    } refresh{this};
    TPropConnectionGuard stop(this);
    TGRF_Page* page = ActivePage();
    if (!page)
        return;
    TKGPaintForm* surface = page->GRFWin;
    TKClass_QVLayout* layout = quickLayoutOf(page);
    if (WorkWithLayout && layout)
        surface->StartQVWork(layout, dynamic_cast<TKOM_Elementar*>(KOMClass()));
    else {
        surface->CurrentQVLayout = nullptr;
        surface->ResetGraph();
    }
    if (QToolButton* button = QuickView_ToolButton(914))
        button->setChecked(false);
    QuickView_ShowGraphicView(true);
    QuickView_ChangeVisuals();
    if (TKolvexFrameHandler* handler = GraphicFrameHandler())
        handler->SetAutoExpand(!PNPropExpand->isChecked());
}

void TGRF_MAIN::QuickView_SwitchMode()
{
    if (QuickView_Visible()) {
        // The properties page may be closed by full screen; it is reopened first, which fits the
        // button that QuickView_Off unchecks.
        if (!Props_PageActive())
            Props_Show();
        QuickView_Off(false);
    } else {
        QuickView_On();
    }
}

void TGRF_MAIN::QuickView_DetailViewNeeded()
{
    if (QuickView_Visible())
        QuickView_Off(false);
}

// ---- The tree, the node and the change codes ----

void TGRF_MAIN::QuickView_HandleTVChange(TGRF_Page* Page)
{
    TKolvexFrameHandler* handler = GraphicFrameHandler();
    QuickView_ShowTreeObject(Page, handler ? handler->GetSelectedKolvexClass() : nullptr);
}

// Shows what is selected in the tree: a layout on the drawing surface, a folder or the root as
// thumbnails. For any other object, or null, the surface and thumbnails are emptied and the panels
// keep their visibility.
void TGRF_MAIN::QuickView_ShowTreeObject(TGRF_Page* Page, TK_Kolvex* Selected)
{
    if (!Page)
        return;
    QuickView_BuildControls();
    TKGPaintForm* surface = Page->GRFWin;
    // The old document, layout and thumbnails are let go first, so that nothing of the previous
    // selection remains if the new one has no document.
    surface->ResetGraph();
    surface->CurrentQVLayout = nullptr;
    QVThumbView->SetQVObject(nullptr);
    TKClass_QVLayouts* overview = QVLayouts();
    if (auto* layout = ObjectAs<TKClass_QVLayout>(Selected)) {
        surface->CurrentQVLayout = layout;
        if (overview)
            overview->Config()->MerkeLastLayout(layout);
        if (layout->GraphicNeeded()) {
            if (TKolvexFrameHandler* handler = GraphicFrameHandler(); handler && Props_PageActive())
                handler->ReCreatePropertyFrame();
        }
        // Tested after GraphicNeeded, which may have provided the document. Without one the page
        // and the tool buttons are hidden and the label takes their place.
        const bool hasDocument = layout->GGraphic != nullptr;
        if (hasDocument) {
            layout->GGraphic->SetIsQuickLayout(true);
            // The layout's smart pointer keeps holding the document; the surface receives a bare
            // pointer to it.
            surface->SetQuickLayout(layout->GGraphic.get());
            surface->SetMsgWinHandle(this);
            surface->ZoomToPage();
            // With both flags false this neither asks nor touches the favourites; it just fills
            // the new layout with the node's objects from the remembered start index.
            if (!QVCalculationStopped)
                QuickView_HandleKOMChange(Page, false, false);
        }
        QVThumbsBorder->hide();
        PageCt->setVisible(hasDocument);
        PNQVGrfTools->setVisible(hasDocument);
        PNQVToolsLB->setVisible(!hasDocument);
    } else if (ObjectAs<TKClass_QVLayoutFolder>(Selected) || ObjectAs<TKClass_QVLayouts>(Selected)) {
        PageCt->hide();
        PNQVGrfTools->hide();
        PNQVToolsLB->show();
        QVThumbsBorder->show();
        QVThumbView->SetQVObject(Selected);
        const bool onlyFavoured = overview && overview->ShowFavouredLayouts;
        // The bold "no layouts" text is for an empty list under the favourites filter. An empty
        // folder without the filter keeps the normal heading.
        const bool empty = QVThumbView->ItemCount() == 0 && onlyFavoured;
        PNQVToolsLB->setText(MessageText(empty ? kQVMsgNoLayouts : kQVMsgSchematicView));
        QFont font = PNQVToolsLB->font();
        font.setBold(empty);
        PNQVToolsLB->setFont(font);
    }
    SetControlStatus();
    SetControlText();
}

// Brings the node's objects into the overview. NewAssignment stands for a changed node and adds
// the question, the favourites and the data handover; without it the current layout is merely
// refilled.
void TGRF_MAIN::QuickView_HandleKOMChange(TGRF_Page* Page, bool NewAssignment, bool RefreshFrame)
{
    if (!QuickView_Visible() || !Page)
        return;
    TKClass_QVLayouts* overview = QVLayouts();
    if (!overview)
        return;
    TKGPaintForm* surface = Page->GRFWin;
    if (NewAssignment && surface->PortalHistory())
        surface->PortalHistory()->Clear();
    auto* node = dynamic_cast<TKOM_Elementar*>(KOMClass());
    // Without a node of this type the count is 0, so no question appears, and the overview is
    // handed a null node below.
    const qint32 count = node ? node->QueryObjectCount() : 0;
    TKClass_FavouredLayouts* favoured = node ? node->GetFavouredLayouts() : nullptr;
    // Answering no ends the method before favourites or objects are touched.
    if (NewAssignment && count > kQVConfirmObjectsAbove &&
        MsgBoxAsk(FormatMessagePattern(MessageText(kQVMsgLinkAll), {count}), MessageText(kQVMsgConfirmation),
                  {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    TStringList errors;
    bool fullScreen = false;
    if (NewAssignment) {
        if (node)
            overview->HandleFavouredLayouts(favoured, errors, fullScreen);
        overview->QVLayoutsHandleDataFromKOMObject(node, false);
    }
    if (surface->CurrentQVLayout)
        QuickView_AssignKOMObjects(Page, overview->Config()->LastObjectStartIndex);
    if (RefreshFrame)
        RefreshPropsData(0);
    // fullScreen is filled in by HandleFavouredLayouts. setChecked is needed because the page is
    // closed here without a click on the button.
    if (fullScreen && Props_PageActive()) {
        Props_Close();
        if (QToolButton* button = QuickView_ToolButton(914))
            button->setChecked(true);
    }
    raiseErrors(errors);
}

// Carries out a change code from the overview; codes without a case of their own go to the surface
// as property changes. Text and status are refreshed afterwards in each case, also when an
// exception leaves the switch.
void TGRF_MAIN::QuickView_HandlePropChange(TGRF_Page* Page, quint16 Code)
{
    if (!Page)
        return;
    TKGPaintForm* surface = Page->GRFWin;
    TKClass_QVLayout* layout = quickLayoutOf(Page);
    struct TFinally {
        TGRF_MAIN* Window;
        ~TFinally()
        {
            Window->SetControlStatus();
            Window->SetControlText();
        }
    } refresh{this};
    switch (Code) {
    case 280:
        QuickView_AssignKOMObjects(Page, 0);
        break;
    case 281:
        // QuickView_PageTo stores its target in ObjectStartIndex before it sends this code,
        // whereas code 280 restarts at index 0.
        QuickView_AssignKOMObjects(Page, -1);
        break;
    case 282:
        if (layout)
            layout->RedrawAllMFrameDataSequences();
        surface->FullScreenRedraw();
        break;
    case 283:
        QuickView_Print(Page);
        break;
    case 284: {
        TGRF_Page* page = nullptr;
        // This check passes only with a quick layout on the active page, and it has told the user
        // already if the layout is read-only.
        if (!QuickView_CheckQVWorking(kQVMsgQuickSettings, page))
            break;
        layout->SaveQVWork(surface->GGraphic(), false);
        MsgBoxOK(MessageText(kQVMsgSaved), MessageText(kQVMsgSave), mtInformation);
        RefreshPropsData(4);
        break;
    }
    case 285: {
        TPropConnectionGuard stop(this);
        if (surface->PortalHistory())
            surface->PortalHistory()->Clear();
        surface->CurrentQVLayout = nullptr;
        if (TKClass_QVLayouts* overview = QVLayouts()) {
            TStringList errors;
            bool fullScreen = false;
            overview->HandleFavouredLayouts(nullptr, errors, fullScreen);
            raiseErrors(errors);
        }
        break;
    }
    default: {
        TKActionScope action(kQVMsgRecalculation, 2, kdaOpt_AllowCancel);
        surface->DoQPropChange(Code);
        RefreshPropsData(4);
        break;
    }
    }
}

// The surface's exception stack is cleared before the objects are assigned and shown after the
// redraw, so that what is reported belongs to this run.
void TGRF_MAIN::QuickView_AssignKOMObjects(TGRF_Page* Page, qint32 StartIndex)
{
    TKClass_QVLayout* layout = quickLayoutOf(Page);
    if (!layout)
        return;
    TKGPaintForm* surface = Page->GRFWin;
    surface->EXCEPTION_ClearStack();
    QString information;
    layout->AssignKOMObjects(StartIndex, false, information);
    RefreshPropsData(3);
    surface->FullScreenRedraw();
    surface->EXCEPTION_Show();
}

void TGRF_MAIN::QuickView_PageTo(qint32 Page)
{
    TKClass_QVLayout* layout = quickLayoutOf(ActivePage());
    if (!layout)
        return;
    // Pages count from 1. With 12 frames per layout, page 3 starts at index 24 and page 1 at 0;
    // page 0 would give -12 and is raised to 0. There is no upper bound here.
    layout->ObjectStartIndex = std::max(0, layout->SingleFrameCount * (Page - 1));
    // Queued, so the refill runs after the current event has been handled. The active page is
    // looked up again then, and exceptions are caught inside because the caller has returned by
    // that time.
    QMetaObject::invokeMethod(
        this,
        [this] {
            try {
                QuickView_HandlePropChange(ActivePage(), 281);
            } catch (...) {
                HandleCurrentException(this);
            }
        },
        Qt::QueuedConnection);
}

// ---- Printing ----

bool TGRF_MAIN::QuickView_ExecutePrint(TGRF_Page* Page, bool ShowDialogs, const QString& PrintFileName,
                                       const QString& PrintDevice)
{
    TKClass_QVLayout* layout = quickLayoutOf(Page);
    if (!layout)
        return false;
    // Declared before the print, so its destructor runs after the result is known, or while an
    // exception unwinds.
    struct TRefill {
        TGRF_MAIN* Window;
        TGRF_Page* Page;
        TKClass_QVLayout* Layout;
        ~TRefill()
        {
            // The layout shows its first objects again, also after an error.
            QString information;
            // An exception that leaves a destructor ends the program, so a failed refill is
            // swallowed.
            try {
                Layout->AssignKOMObjects(0, false, information);
            } catch (...) {
                // The print's own error is the one that passes on.
            }
            Window->RefreshPropsData(3);
            Page->GRFWin->FullScreenRedraw();
        }
    } refill{this, Page, layout};
    // Print takes the device before the file name, the reverse of this method's own parameters.
    // Both are strings, so the compiler would not notice a swap.
    return layout->Print(ShowDialogs, PrintDevice, PrintFileName);
}

bool TGRF_MAIN::QuickView_Print(TGRF_Page* Page)
{
    return QuickView_ExecutePrint(Page, true, QString(), QString());
}

// Returns 1 for a successful print and 0 otherwise, which includes thumbnails on screen or a
// layout without objects.
qint32 TGRF_MAIN::QuickView_COMPrint(bool ShowDialogs, const QString& PrintDevice, const QString& PrintFileName)
{
    TGRF_Page* page = ActivePage();
    TKClass_QVLayout* layout = quickLayoutOf(page);
    if (!layout || QuickView_ThumbsShown())
        return 0;
    TKClass_KQResult* objects = layout->KOMObjects();
    if (!objects || !objects->GetObjects() || objects->GetObjects()->Count() == 0)
        return 0;
    return QuickView_ExecutePrint(page, ShowDialogs, PrintFileName, PrintDevice) ? 1 : 0;
}

// ---- Work on the quick layout ----

bool TGRF_MAIN::QuickView_CheckQVWorking(quint16 CaptionMsg, TGRF_Page*& Page)
{
    Page = ActivePage();
    TKClass_QVLayout* layout = quickLayoutOf(Page);
    if (!layout)
        return false;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    if (layout->ParentLayoutList && system && system->FileIsSystemLayoutList(layout->ParentLayoutList->ClassFileName())) {
        MsgBoxOK(MessageText(kQVMsgReadOnly), MessageText(CaptionMsg), mtInformation);
        return false;
    }
    return true;
}

void TGRF_MAIN::QuickView_QVWork()
{
    TGRF_Page* page = nullptr;
    if (!QuickView_CheckQVWorking(kQVMsgWork, page))
        return;
    if (!Props_PageActive())
        Props_Show();
    QuickView_Off(true);
}

void TGRF_MAIN::QuickView_QVMakeThumb()
{
    TGRF_Page* page = nullptr;
    if (!QuickView_CheckQVWorking(kQVMsgMakeThumb, page))
        return;
    TKGPaintForm* surface = page->GRFWin;
    // A cancelled dialog leaves before the save.
    if (!ShowMakeThumbDialog(surface->GGraphic(), GetCenterPos()))
        return;
    quickLayoutOf(page)->SaveQVWork(surface->GGraphic(), false);
    if (TKolvexFrameHandler* handler = GraphicFrameHandler(); handler && Props_PageActive())
        handler->ReCreatePropertyFrame();
}

void TGRF_MAIN::QuickView_QVConfig()
{
    TGRF_Page* page = nullptr;
    if (!QuickView_CheckQVWorking(kQVMsgQuickSettings, page))
        return;
    TKGPaintForm* surface = page->GRFWin;
    TKClass_Graphic* graphic = surface->GGraphic();
    TKClass_GraphicQVConfig* config = graphic ? graphic->GetQVConfig() : nullptr;
    if (!config)
        return;
    if (!EditPropertiesDialog(config->GraphicQVClasses(), MessageText(kQVMsgQuickSettings), nullptr, GetCenterPos(),
                              ewpt_Center, TPropertyEditOptions(trpop_QuickSettings), -1, -1, -1))
        return;
    // The dialog has edited the document's own configuration, so saving the document stores the
    // new settings; the property frame is then rebuilt to show them.
    quickLayoutOf(page)->SaveQVWork(graphic, false);
    if (TKolvexFrameHandler* handler = GraphicFrameHandler(); handler && Props_PageActive())
        handler->ReCreatePropertyFrame();
}

void TGRF_MAIN::QuickView_RunTool(qint32 Tag)
{
    switch (Tag) {
    case 911:
        QuickView_QVWork();
        break;
    case 912:
        QuickView_QVMakeThumb();
        break;
    case 913:
        QuickView_QVConfig();
        break;
    case 914:
        QuickView_ToogleFullScreen();
        break;
    case 915:
        QuickView_Print(ActivePage());
        break;
    case 916:
        QuickView_SwitchMode();
        break;
    default:
        break;
    }
}

// ---- Automation and thumbnails ----

void TGRF_MAIN::QuickView_COMLayoutNeeded(const QString& Params)
{
    // A window started for the client shows its pages: the overview is switched on first. A
    // hidden window keeps its node for the bring to front; the client's layout needs the node's
    // objects now.
    if (!QuickView_Visible()) {
        QuickView_On();
    } else if (HandleKOMObjectOnBringToFront) {
        HandleKOMObjectOnBringToFront = false;
        ShowObjInMethod();
    }
    // Visibility is tested again because QuickView_On can be refused while pages are being
    // removed.
    TKClass_QVLayouts* overview = QVLayouts();
    if (!overview || !QuickView_Visible())
        return;
    TKClass_QVLayoutFolder* report = nullptr;
    TKClass_QVLayout* layout = overview->COMLayoutNeeded(Params, true, report);
    if (!layout)
        return;
    layout->TreeViewUI_SelectNode();
    // The tree may not show the overview: the layout is shown at once.
    if (ActiveSurface() && ActiveSurface()->CurrentQVLayout != layout)
        QuickView_ShowTreeObject(ActivePage(), layout);
}

void TGRF_MAIN::QuickView_ThumbsDblClick()
{
    if (!QVThumbView)
        return;
    const QModelIndex index = QVThumbView->currentIndex();
    TK_Kolvex* object = index.isValid() ? QVThumbView->ItemObject(index.row()) : nullptr;
    if (!object)
        return;
    object->TreeViewUI_SelectNode();
    // If selecting the node has shown the layout already, it is not loaded twice. For a folder the
    // comparison differs, so its thumbnails are shown directly.
    if (ActiveSurface() && ActiveSurface()->CurrentQVLayout != object)
        QuickView_ShowTreeObject(ActivePage(), object);
}

// ---- The save question of work on a quick layout ----

bool TGRF_MAIN::SaveQVGraphQuery()
{
    TGRF_Page* page = ActivePage();
    TKClass_QVLayout* layout = quickLayoutOf(page);
    if (!layout)
        return SaveFreeGraphQuery();
    QString newName;
    TKGPaintForm* surface = page->GRFWin;
    switch (ShowSaveQVLayoutDialog(qvldt_save, layout, newName, GetCenterPos())) {
    // Going on without saving: the mark for unsaved work is cleared, and nothing is written.
    case 1:
        surface->SetGraphic_BadGraph(false);
        return true;
    case 2:
        layout->SaveQVWork(surface->GGraphic(), true);
        surface->SetGraphic_BadGraph(false);
        return true;
    case 3:
        // After saving under a new name the surface continues with the new layout, not the one it
        // was opened from.
        if (TKClass_QVLayout* saved = layout->SaveQVWorkAs(surface->GGraphic(), newName))
            surface->CurrentQVLayout = saved;
        surface->SetGraphic_BadGraph(false);
        return true;
    case 4:
        return SaveGraphAs();
    default:
        return false;
    }
}
