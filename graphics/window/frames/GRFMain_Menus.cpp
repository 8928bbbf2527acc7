// The graphics window's six drop-down menus, the section tool's right-click menu, the
// link-history panel and the state record the command status and the menus read.

#include "graphics/window/frames/GRFMain.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/MessageText.h"
#include "db/project/TK_KQResult.h"
#include "documents/ADCDocumentOpener.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/RU_Palette.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace {

constexpr qint32 kHistoryTag = 1019;
constexpr qint32 kHistoryMax = 10;
constexpr qint32 kSectionToolPrefsTag = 1020;
constexpr quint16 kMsgSectionToolPrefs = 1545;
constexpr quint16 kMsgCopyImage = 4674;
constexpr quint16 kMsgPasteImage = 4675;
constexpr int kMenuButtonMargin = 5;

} // namespace

// ---- State ----

TGRFCommandState TGRF_MAIN::CommandState() const
{
    TGRFCommandState state;
    TKGPaintForm* surface = ActiveSurface();
    state.HasPage = surface != nullptr;
    if (!surface)
        return state;
    TKClass_Graphic* graphic = surface->GGraphic();
    state.Editable = surface->Graphic_CanEdit();
    state.LayoutListPage = surface->IsLayoutListPage();
    state.StandardLayoutList = surface->IsDefaultList();
    state.SystemLayoutList = surface->IsSystemKLL();
    TK_Kolvex* selected = graphic ? graphic->K4_SelectedElement : nullptr;
    state.PolygonSelected = dynamic_cast<TKClass_DrawPolyLine*>(selected) != nullptr;
    // A single- or a multi-object frame: the element tools go into either.
    state.FrameSelected =
        dynamic_cast<TKClass_SObjectFrame*>(selected) != nullptr || dynamic_cast<TKClass_MObjectFrame*>(selected) != nullptr;
    state.HasElements = surface->GraphicHasElements();
    state.HasReports = surface->GraphicHasReports();
    // The layer-boundary import needs the master section's line.
    state.HasSectionLine = surface->GraphicHasSectionLine();
    state.SignGraphic = graphic && graphic->IsSignGraphic();
    state.CanZoomIn = surface->CanZoomIn();
    state.CanZoomOut = surface->CanZoomOut();
    state.CanPageDown = surface->CanDoPageDown();
    state.CanPageUp = surface->CanDoPageUp();
    state.CanViewPrev = surface->CanDoViewPrev();
    state.CanViewNext = surface->CanDoViewNext();
    state.PrevReportLayout = surface->GetReportLayoutIdx(false) != -1;
    state.NextReportLayout = surface->GetReportLayoutIdx(true) != -1;
    state.ActiveReport = surface->ActReport != -1;
    if (const auto* quick = ObjectAs<TKClass_QVLayout>(surface->CurrentQVLayout)) {
        const TKClass_KQResult* result = quick->KOMObjects();
        const TKClass_KQResultObjects* objects = result ? result->GetObjects() : nullptr;
        state.QuickLayoutHasObjects = objects && objects->Count() > 0;
    }
    state.CanUndo = surface->CanDoBackStep();
    state.CanRedo = surface->CanDoRecall();
    state.CanCutDelete = surface->AllowEditCutDelete();
    surface->AllowEditCopyDuplicate(state.CanCopy, state.CanDuplicate, state.CopyImageOnly);
    // A picture alone can be copied as a picture.
    state.CanCopy = state.CanCopy || state.CopyImageOnly;
    state.CanEditAll = surface->AllowEditAll();
    state.CanPaste = surface->AllowEditPaste(state.PasteImageOnly);
    state.CanSelectEqual = surface->CanSelectEqual();
    state.PropsShown = Props_PageActive();
    state.CanCreateGroup = surface->CanCreateGroup();
    state.CanDestroyGroup = surface->CanDestroyGroup();
    state.CanJoinGroups = surface->CanJoinGroups();
    state.FuncForSel = surface->AllowFuncForSel();
    state.CanArangeNN = surface->AllowArangeNN();
    return state;
}

bool TGRF_MAIN::CommandAllowed(qint32 Tag)
{
    const TGRFCommandState state = CommandState();
    if (!state.HasPage)
        return false;
    for (const TGRFMenuDef& menu : GRFMenus()) {
        for (const TGRFMenuItemDef& item : GRFMenuItems(menu.Kind)) {
            if (item.Tag != Tag || (item.Flags & (grff_Separator | grff_ShownByRule)))
                continue;
            if (item.Parent) {
                const TGRFMenuItemDef* parent = GRFFindMenuItem(QString::fromLatin1(item.Parent));
                if (parent && !GRFMenuRuleHolds(parent->Rule, parent->Tag, state))
                    return false;
            }
            return GRFMenuRuleHolds(item.Rule, item.Tag, state);
        }
    }
    if (Tag == kHistoryTag || Tag == kSectionToolPrefsTag)
        return true;
    return GRFControlStatus(Tag, state);
}

// ---- Menus ----

QMenu* TGRF_MAIN::Menu(TGRFMenuKind Kind) const
{
    switch (Kind) {
    case grfm_File:
        return PUFilePopup;
    case grfm_Edit:
        return PUEditPopup;
    case grfm_View:
        return PUViewPopup;
    case grfm_Arange:
        return PUArangePopup;
    case grfm_Options:
        return PUOptionsPopup;
    case grfm_Extras:
        break;
    }
    return PUExtrasPopup;
}

void TGRF_MAIN::BuildMenus()
{
    if (!CmdViewPal)
        CreatePaletteCommand();
    for (const TGRFMenuDef& def : GRFMenus()) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(def.PopupName));
        switch (def.Kind) {
        case grfm_File: PUFilePopup = menu; break;
        case grfm_Edit: PUEditPopup = menu; break;
        case grfm_View: PUViewPopup = menu; break;
        case grfm_Arange: PUArangePopup = menu; break;
        case grfm_Options: PUOptionsPopup = menu; break;
        case grfm_Extras: PUExtrasPopup = menu; break;
        }
        for (const TGRFMenuItemDef& item : GRFMenuItems(def.Kind)) {
            QMenu* parent = menu;
            if (item.Parent)
                parent = menu->findChild<QMenu*>(QString::fromLatin1(item.Parent));
            const QString name = QString::fromLatin1(item.Name);
            if (item.Flags & grff_Separator) {
                parent->addSeparator()->setObjectName(name);
                continue;
            }
            if (item.Flags & grff_SubMenu) {
                // The sub-menu's widget and its item carry the name; findChild<QAction*> finds the item.
                auto* sub = new QMenu(parent);
                sub->setObjectName(name);
                sub->menuAction()->setObjectName(name);
                SetTag(sub->menuAction(), item.Tag);
                parent->addMenu(sub);
                continue;
            }
            QAction* action = nullptr;
            if (item.Tag == 230) {
                action = CmdViewPal;
                parent->addAction(action);
            } else {
                action = parent->addAction(QString());
                action->setObjectName(name);
                action->setCheckable(item.Flags & grff_Checkable);
                SetTag(action, item.Tag);
                connect(action, &QAction::triggered, this, [this, action] { ExecuteToolButtonClick(action); });
            }
            SetMenuItemCaptionText(action, GRFMenuItemText(item));
        }
        if (def.Kind == grfm_File) {
            PUFilePopup->addSeparator()->setObjectName(QStringLiteral("CmdHistSeparator"));
            for (qint32 i = 1; i <= kHistoryMax; ++i) {
                QAction* action = PUFilePopup->addAction(QString());
                action->setObjectName(QStringLiteral("CmdHist%1").arg(i));
                SetTag(action, kHistoryTag);
                connect(action, &QAction::triggered, this, [this, i] { OpenHistoryFile(i); });
                FHistoryActions.append(action);
            }
            connect(menu, &QMenu::aboutToShow, this, [this] { PrepareFileMenu(FilePopupFromTab); });
        } else {
            const TGRFMenuKind kind = def.Kind;
            connect(menu, &QMenu::aboutToShow, this, [this, kind] { PrepareMenu(kind); });
        }

        auto* button = new TKolvexToolBarButton(GRFTBMenu);
        button->setObjectName(QString::fromLatin1(def.ButtonName));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(menu);
        button->setAutoRaise(true);
        GRFTBMenu->addWidget(button);
    }

    PUSectionTool = new QMenu(this);
    PUSectionTool->setObjectName(QStringLiteral("PUSectionTool"));
    QAction* prefs = PUSectionTool->addAction(QString());
    prefs->setObjectName(QStringLiteral("CmdSectionToolPrefs"));
    SetTag(prefs, kSectionToolPrefsTag);
    connect(prefs, &QAction::triggered, this, [this, prefs] { ExecuteToolButtonClick(prefs); });
    if (QToolButton* section = ToolButton(QStringLiteral("TB_Section"))) {
        section->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(section, &QWidget::customContextMenuRequested, this,
                [this, section](const QPoint& pos) { ShowSectionToolMenu(section->mapToGlobal(pos)); });
    }

    PageCt->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PageCt->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const int tab = PageCt->tabBar()->tabAt(pos);
        if (tab >= 0 && tab == PageCt->currentIndex())
            ShowFileMenuFromTab(PageCt->tabBar()->mapToGlobal(pos));
    });
    SetMenuCaptions();
}

void TGRF_MAIN::SetMenuCaptions()
{
    for (const TGRFMenuDef& def : GRFMenus()) {
        QMenu* menu = Menu(def.Kind);
        for (const TGRFMenuItemDef& item : GRFMenuItems(def.Kind)) {
            if (item.Flags & grff_Separator)
                continue;
            if (QAction* action = item.Tag == 230 ? CmdViewPal : menu->findChild<QAction*>(QString::fromLatin1(item.Name)))
                SetMenuItemCaptionText(action, GRFMenuItemText(item));
        }
        // At least the text's width plus 5 pixels.
        if (auto* button = GRFTBMenu->findChild<QToolButton*>(QString::fromLatin1(def.ButtonName))) {
            button->setText(MessageText(def.Text));
            const QString shown = QString(button->text()).remove(QLatin1Char('&'));
            button->setMinimumWidth(button->fontMetrics().horizontalAdvance(shown) + kMenuButtonMargin);
        }
    }
    if (QAction* prefs = PUSectionTool->findChild<QAction*>(QStringLiteral("CmdSectionToolPrefs")))
        SetMenuItemCaptionText(prefs, MessageText(kMsgSectionToolPrefs));
}

void TGRF_MAIN::PrepareMenu(TGRFMenuKind Kind)
{
    QMenu* menu = Menu(Kind);
    const TGRFCommandState state = CommandState();
    TKGPaintForm* surface = ActiveSurface();
    const TKL_GraphicOptions& options = GraphicOptions();
    for (const TGRFMenuItemDef& item : GRFMenuItems(Kind)) {
        if (item.Flags & grff_Separator)
            continue;
        QAction* action = item.Tag == 230 ? CmdViewPal : menu->findChild<QAction*>(QString::fromLatin1(item.Name));
        if (!action)
            continue;
        const bool holds = GRFMenuRuleHolds(item.Rule, item.Tag, state);
        if (item.Flags & grff_ShownByRule) {
            action->setVisible(holds);
            action->setEnabled(holds);
        } else {
            action->setEnabled(holds);
        }
        switch (item.Tag) {
        case 105:
            action->setText(GRFUndoItemText(state.CanUndo, surface ? surface->GetBackStepMenuName() : QString()));
            break;
        case 108:
            SetMenuItemCaptionTextRes(action, state.CopyImageOnly ? kMsgCopyImage : item.Text);
            break;
        case 110:
            SetMenuItemCaptionTextRes(action, state.CanPaste && state.PasteImageOnly ? kMsgPasteImage : item.Text);
            break;
        case 213:
            action->setChecked(options.UseSnapValue);
            break;
        case 214:
            action->setChecked(surface && surface->GetPrjSystemIsOn());
            break;
        case 215:
            action->setChecked(surface && surface->GetShowAllLayer());
            break;
        case 216:
            action->setChecked(options.ShowPolygonPointsValue);
            break;
        case 230:
            action->setChecked(PalWindow() != nullptr && PalWindow()->isVisible());
            break;
        default:
            break;
        }
    }
}

void TGRF_MAIN::PrepareFileMenu(bool FromTab)
{
    PrepareMenu(grfm_File);
    const TGRFCommandState state = CommandState();
    for (const TGRFMenuItemDef& item : GRFMenuItems(grfm_File)) {
        QAction* action = PUFilePopup->findChild<QAction*>(QString::fromLatin1(item.Name));
        if (!action)
            continue;
        bool visible = !(FromTab && (item.Flags & grff_HiddenFromTab));
        // The layout-list item shows from a tab only when it is enabled.
        if (FromTab && item.Rule == grfr_LayoutListPage && !item.Parent)
            visible = GRFMenuRuleHolds(item.Rule, item.Tag, state);
        action->setVisible(visible);
    }
    const TKClass_KolvexConfig* config = ProgramConfig();
    const qsizetype count = config && !FromTab ? std::min<qsizetype>(config->GraphicHistoryList.Count(), kHistoryMax) : 0;
    if (QAction* separator = PUFilePopup->findChild<QAction*>(QStringLiteral("CmdHistSeparator")))
        separator->setVisible(count > 0);
    for (qint32 i = 0; i < kHistoryMax; ++i) {
        QAction* action = FHistoryActions[i];
        action->setVisible(i < count);
        if (i < count)
            action->setText(GRFHistoryCaption(i + 1, config->GraphicHistoryList[i]));
    }
}

void TGRF_MAIN::ShowFileMenuFromTab(const QPoint& GlobalPos)
{
    FilePopupFromTab = true;
    connect(PUFilePopup, &QMenu::aboutToHide, this, [this] { FilePopupFromTab = false; }, Qt::SingleShotConnection);
    PUFilePopup->popup(GlobalPos);
}

void TGRF_MAIN::OpenHistoryFile(qint32 Number)
{
    ResetDrawingTool();
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config || config->GraphicHistoryList.Count() < Number)
        return;
    const QString file = config->GraphicHistoryList[Number - 1];
    LoadFile(file, false, true, true);
}

void TGRF_MAIN::ShowSectionToolMenu(const QPoint& GlobalPos)
{
    PUSectionTool->popup(GlobalPos);
}

// ---- Link history ----

void TGRF_MAIN::BuildHistoryPanel(QWidget* Parent)
{
    HistoryPanel = new QWidget(Parent);
    HistoryPanel->setObjectName(QStringLiteral("HistoryPanel"));
    auto* layout = new QHBoxLayout(HistoryPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto makeButton = [this](const char* name, const char* icon) {
        auto* button = new TKolvexToolBarButton(HistoryPanel);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoRaise(true);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        HistoryPanel->layout()->addWidget(button);
        return button;
    };
    BTHisPrev = makeButton("BTHisPrev", "go-previous");
    BTHisNext = makeButton("BTHisNext", "go-next");
    connect(BTHisPrev, &QToolButton::clicked, this, [this] { StepLinkHistory(false); });
    connect(BTHisNext, &QToolButton::clicked, this, [this] { StepLinkHistory(true); });
    HistoryPanel->hide();
}

void TGRF_MAIN::StepLinkHistory(bool Forward)
{
    TKGPaintForm* surface = ActiveSurface();
    TKO_LinkJumpHistory* history = surface ? surface->PortalHistory() : nullptr;
    if (!history)
        return;
    if (const TKO_LinkJumpItem* jump = Forward ? history->GoNext() : history->GoPrev()) {
        switch (jump->LinkType) {
        case klinkt_GoToPage: {
            // The page request names the page of this document.
            QString page = jump->RequestParams.Values(QStringLiteral("PageNumber"));
            for (const QString& part : jump->URL.mid(jump->URL.indexOf(u'?') + 1).split(u'&'))
                if (page.isEmpty() && part.section(u'=', 0, 0).trimmed().compare(u"PageNumber", Qt::CaseInsensitive) == 0)
                    page = part.section(u'=', 1).trimmed();
            bool ok = false;
            const qint32 number = page.toInt(&ok);
            if (ok && number >= 1 && number <= surface->PageCount())
                surface->GotoPage(number);
            break;
        }
        case klinkt_GoToURL:
        case klinkt_ShowDocument:
            // A web address or a document: to the document opener, never a script address.
            if (!jump->URL.isEmpty() && !IsScriptCapableAddress(jump->URL))
                ADC_OpenDocumentTarget(jump->URL);
            break;
        default:
            // Portal requests are answered by the portal server; the window keeps the step.
            break;
        }
    }
    UpdateLinkHistoryPanel();
}

void TGRF_MAIN::UpdateLinkHistoryPanel()
{
    TKGPaintForm* surface = ActiveSurface();
    TKO_LinkJumpHistory* history = surface ? surface->PortalHistory() : nullptr;
    const bool show = QuickView_Visible() && !QuickView_ThumbsShown() && history && history->Count() > 0;
    HistoryPanel->setVisible(show);
    QString hint;
    BTHisPrev->setEnabled(history && history->CanGoPrev(hint));
    BTHisPrev->setToolTip(hint);
    hint.clear();
    BTHisNext->setEnabled(history && history->CanGoNext(hint));
    BTHisNext->setToolTip(hint);
}
