// The graphics window's tool bars, tool groups, File and Options menus and command dispatch.

#include "graphics/window/frames/GRFMain.h"

#include "config/TK_KolvexConfig.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/window/KL_TC.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/window/frames/DLG_GRF_GISAttributDef.h"
#include "graphics/window/frames/DLG_GRF_ObjectSnap.h"
#include "graphics/window/frames/DLG_GRF_SectionToolConfig.h"
#include "graphics/window/frames/DLG_GRF_Umgebung.h"
#include "graphics/window/frames/GRFMain_Commands.h"
#include "graphics/window/frames/Grform.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QIcon>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace {

// RestoreToolbarLayout and SaveToolbarLayout must pass the same key and value name, or a saved
// layout is not found again.
const QString kToolbarsKey = QStringLiteral("Toolbars");
const QString kToolbarsValue = QStringLiteral("TGRF_MAIN");

// The property images of the tabs. The program's property list has one image for graphics,
// layouts and layout lists, one for documents stored in the database and one for linked files.
constexpr int PR_GraphicMain = 59;
constexpr int PR_Layout = 59;
constexpr int PR_LayoutList = 59;
constexpr int PR_MGP_GraphicDB = 131;
constexpr int PR_MGP_LayoutListDB = 131;
constexpr int PR_MGP_GraphicLink = 130;
constexpr int PR_MGP_LayoutListLink = 130;

} // namespace

// ArchivePage is tested first, so StoredInDB counts for archive pages alone. An archive page with
// a layout list that is not stored in the database gives 130, the same page stored there gives
// 131, and a file page gives 59 whatever the other flags say.
int GRFTabImageIndex(bool ArchivePage, bool StoredInDB, bool LayoutList, bool Layout)
{
    if (ArchivePage) {
        if (StoredInDB)
            return LayoutList ? PR_MGP_LayoutListDB : PR_MGP_GraphicDB;
        return LayoutList ? PR_MGP_LayoutListLink : PR_MGP_GraphicLink;
    }
    if (LayoutList)
        return PR_LayoutList;
    return Layout ? PR_Layout : PR_GraphicMain;
}

// Creates the six bars first, then fills them from the GRFToolButtons table, because each table
// entry picks its bar by index. SetControlResources, SetControlStatus and the tool methods look
// the buttons up afterwards, so this has to run before them.
void TGRF_MAIN::BuildToolBars()
{
    const auto makeBar = [this](TGRFToolBarKind kind, Qt::ToolBarArea area) {
        auto* bar = new QToolBar(DockWindow);
        // QMainWindow saves and restores tool bars by object name, so the name has to be unique
        // and stay the same between sessions for a stored layout to fit.
        bar->setObjectName(GRFToolBarName(kind));
        bar->setFloatable(false);
        bar->setMovable(true);
        bar->setIconSize(QSize(18, 18));
        DockWindow->addToolBar(area, bar);
        return bar;
    };
    GRFTBFile = makeBar(grftb_File, Qt::TopToolBarArea);
    GRFTBMenu = makeBar(grftb_Menu, Qt::TopToolBarArea);
    GRFTBPage = makeBar(grftb_Page, Qt::TopToolBarArea);
    GRFTBLayout = makeBar(grftb_Layout, Qt::TopToolBarArea);
    GRFTBOBJ1 = makeBar(grftb_Obj1, Qt::LeftToolBarArea);
    GRFTBOBJ2 = makeBar(grftb_Obj2, Qt::LeftToolBarArea);
    GRFTBOBJ1->setOrientation(Qt::Vertical);
    GRFTBOBJ2->setOrientation(Qt::Vertical);

    // def.Bar is used as an index into this list, so the order in ToolBars() has to match the
    // numeric values of TGRFToolBarKind.
    const QList<QToolBar*> bars = ToolBars();
    for (const TGRFToolButtonDef& def : GRFToolButtons()) {
        QToolBar* bar = bars[def.Bar];
        auto* button = new TKolvexToolBarButton(bar);
        // The object name is the key that ToolButton searches for.
        button->setObjectName(QString::fromLatin1(def.Name));
        button->setAutoRaise(true);
        SetTag(button, def.Tag);
        const QString hint = GRFToolButtonHint(def);
        button->setToolTip(hint);
        const QIcon icon = def.Icon ? QIcon::fromTheme(QString::fromLatin1(def.Icon)) : QIcon();
        // A theme without the named icon gives a null icon, just like an entry with no icon name.
        // The hint then becomes the caption, and the text-only style marks the button for
        // SetControlResources, which has to renew that caption too.
        if (icon.isNull()) {
            button->setText(hint);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        } else {
            button->setIcon(icon);
        }
        // Only buttons that belong to a tool group stay down. Qt switches the checked state before
        // it emits clicked, so ClickToolGroupButton already sees the new state.
        button->setCheckable(def.Group != grftg_None);
        // clicked is not emitted by setChecked, so code that presses or releases buttons does not
        // start commands through this connection.
        connect(button, &QAbstractButton::clicked, this, [this, button] { ExecuteToolButtonClick(button); });
        bar->addWidget(button);
        FToolButtons.append(button);
    }
    ToolButton(QStringLiteral("TB_Arrow"))->setChecked(true);
}

QList<QToolBar*> TGRF_MAIN::ToolBars() const
{
    return {GRFTBFile, GRFTBMenu, GRFTBPage, GRFTBLayout, GRFTBOBJ1, GRFTBOBJ2};
}

// Returns null for an unknown name. The callers here use the result without a test, so each name
// they pass must be in the GRFToolButtons table.
QToolButton* TGRF_MAIN::ToolButton(const QString& Name) const
{
    for (QToolButton* button : FToolButtons)
        if (button->objectName() == Name)
            return button;
    return nullptr;
}

// Needs the bars from BuildToolBars, since restoreState places existing bars and creates none.
// With nothing stored, the areas chosen in BuildToolBars remain.
void TGRF_MAIN::RestoreToolbarLayout()
{
    const QString stored = ReadRegistryString(kToolbarsKey, QString(), kToolbarsValue, QString());
    if (!stored.isEmpty())
        DockWindow->restoreState(QByteArray::fromBase64(stored.toLatin1()));
    // A restored state also carries each bar's visibility, so this has to follow restoreState to
    // bring back a bar that was stored as hidden.
    for (QToolBar* bar : ToolBars())
        bar->setVisible(true);
}

void TGRF_MAIN::SaveToolbarLayout()
{
    // saveState records visibility as well, so the bars are shown first and none is stored as
    // hidden.
    for (QToolBar* bar : ToolBars())
        bar->setVisible(true);
    WriteRegistryString(kToolbarsKey, QString(), kToolbarsValue, QString::fromLatin1(DockWindow->saveState().toBase64()));
}

// The layout and the property entries are written while the window and its panels still exist.
// Only then is the property panel closed and the base class run.
void TGRF_MAIN::BeforeDestruction()
{
    SaveToolbarLayout();
    Props_WriteRegEntries();
    Props_Close();
    TKolvexMethodForm::BeforeDestruction();
}

// Renews the texts of buttons that already exist, so it can run again after the language changes.
// Every table entry must have its button by then.
void TGRF_MAIN::SetControlResources()
{
    TKolvexMethodForm::SetControlResources();
    setWindowTitle(MessageText(3606));
    for (const TGRFToolButtonDef& def : GRFToolButtons()) {
        QToolButton* button = ToolButton(QString::fromLatin1(def.Name));
        const QString hint = GRFToolButtonHint(def);
        button->setToolTip(hint);
        // Icon buttons carry the hint as tool tip only; a caption is renewed just where
        // BuildToolBars found no icon.
        if (button->toolButtonStyle() == Qt::ToolButtonTextOnly)
            button->setText(hint);
    }
    SetMenuCaptions();
}

// ---- Tool groups ----

void TGRF_MAIN::ReleaseToolGroup(qint32 Group)
{
    for (QToolButton* button : FToolButtons)
        if (GRFToolGroupOfTag(GetTag(button)) == Group)
            button->setChecked(false);
}

// Shows one tool as pressed and, when Kind has a value, hands that kind to the active surface.
// Without an active surface only the buttons change.
void TGRF_MAIN::PressToolButton(const QString& Name, std::optional<TKL_OType> Kind)
{
    // All three groups are released before the one button goes down, so no tool of another group
    // stays pressed beside it.
    ReleaseToolGroup(grftg_Drawing);
    ReleaseToolGroup(grftg_Element);
    ReleaseToolGroup(grftg_Zoom);
    ToolButton(Name)->setChecked(true);
    if (TKGPaintForm* surface = ActiveSurface(); surface && Kind)
        surface->SetObjectType(*Kind);
}

// Presses the arrow but leaves the surface's object type as it is. ResetDrawingTool presses the
// same button and also sets KLOT_Null.
void TGRF_MAIN::SelectPointerTool()
{
    PressToolButton(QStringLiteral("TB_Arrow"), std::nullopt);
}

void TGRF_MAIN::ResetDrawingTool()
{
    PressToolButton(QStringLiteral("TB_Arrow"), KLOT_Null);
}

void TGRF_MAIN::SelectSectionTool()
{
    PressToolButton(QStringLiteral("TB_Section"), KLOT_SectionTool);
}

void TGRF_MAIN::SelectPanTool()
{
    PressToolButton(QStringLiteral("TB_Pan"), KLOT_PAN);
}

// Runs after Qt has toggled the button. RunCommand calls it only for a tag that has a tool kind,
// and its callers have already checked that a surface is active, so both are used here without a
// test.
void TGRF_MAIN::ClickToolGroupButton(QAbstractButton* Button, qint32 Tag)
{
    TKGPaintForm* surface = ActiveSurface();
    const TGRFToolGroup group = GRFToolGroupOfTag(Tag);
    // Clicking a tool that was already down brings it up, and the surface goes back to the arrow
    // instead of being left without a tool.
    if (!Button->isChecked()) {
        ResetDrawingTool();
        return;
    }
    // The other groups go up, and on this bar the other buttons of the group.
    for (qint32 other = grftg_Drawing; other <= grftg_Zoom; ++other)
        if (other != group)
            ReleaseToolGroup(other);
    for (QToolButton* button : FToolButtons)
        if (button != Button && GRFToolGroupOfTag(GetTag(button)) == group)
            button->setChecked(false);
    surface->SetObjectType(*GRFToolKindOfTag(Tag));
}

// ---- Command status ----

bool TGRF_MAIN::GetControlStatus(qint32 ATag)
{
    if (ATag == 917) {
        // Always false; the link-history panel follows the page.
        UpdateLinkHistoryPanel();
        return false;
    }
    return GRFControlStatus(ATag, CommandState());
}

void TGRF_MAIN::SetControlStatus()
{
    TKolvexMethodForm::SetControlStatus();
    // One state is taken for the whole loop, so all buttons are judged by the same situation and
    // it is not gathered again for each one.
    const TGRFCommandState state = CommandState();
    for (QToolButton* button : FToolButtons)
        button->setEnabled(GRFControlStatus(GetTag(button), state));
    TKGPaintForm* surface = ActiveSurface();
    const QString pages = surface ? surface->PageCountHint() : QString();
    // Replaces the hints that SetControlResources gave these two buttons. The page count is
    // appended anew each time, and is empty without a surface.
    ToolButton(QStringLiteral("TB_NextPage"))->setToolTip(MessageText(1385) + pages);
    ToolButton(QStringLiteral("TB_PrevPage"))->setToolTip(MessageText(1386) + pages);
    // Called for its side effect on the link-history panel; the result is not needed.
    GetControlStatus(917);
}

// ---- Dispatch ----

void TGRF_MAIN::ExecuteToolButtonClick(QObject* Sender)
{
    auto* button = qobject_cast<QAbstractButton*>(Sender);
    auto* action = qobject_cast<QAction*>(Sender);
    if (!button && !action)
        return;
    if (!ActiveSurface())
        return;
    const qint32 tag = GetTag(Sender);
    // Buttons follow the command status, menu items their menu's rule, checked again now.
    const bool allowed = button ? GetControlStatus(tag) : CommandAllowed(tag);
    if (!allowed) {
        // A state that changed since the button was enabled: nothing runs, the button comes up.
        if (button && button->isCheckable())
            button->setChecked(false);
        SetControlStatus();
        return;
    }
    RunCommand(tag, Sender);
    SetControlStatus();
}

// Runs a command by tag with no sender. A tool tag therefore has no effect here, since RunCommand
// switches tools only for a button.
void TGRF_MAIN::RunCommandIfEnabled(qint32 Tag)
{
    if (!ActiveSurface() || !CommandAllowed(Tag))
        return;
    RunCommand(Tag, nullptr);
    SetControlStatus();
}

// Tags are tried in a fixed order: tool kinds, then RunEditCommand, then the switch. A tag taken
// by an earlier stage never reaches the switch, so a new case needs a tag that neither of them
// claims.
void TGRF_MAIN::RunCommand(qint32 Tag, QObject* Sender)
{
    TKGPaintForm* surface = ActiveSurface();
    auto* button = qobject_cast<QAbstractButton*>(Sender);
    if (GRFToolKindOfTag(Tag)) {
        // Zoom tools from a menu change no tool.
        if (button)
            ClickToolGroupButton(button, Tag);
        return;
    }
    if (RunEditCommand(Tag))
        return;
    switch (Tag) {
    case 1001:
        // The tool is reset before the file dialog opens, so the arrow is pressed even when the
        // dialog is cancelled.
        ResetDrawingTool();
        OpenFileCommand();
        break;
    case 1002:
        DoFileNew(true);
        break;
    case 1003:
        DoFileSave();
        break;
    case 1004:
        SaveGraphAs();
        break;
    case 1005:
        DoFileClose();
        break;
    case 1008:
        ResetDrawingTool();
        surface->ExecutePrint(true, QString(), QString());
        break;
    case 1018:
        PostMainWindowCommand(kmc_TryCloseMethod, CWT_GrfMain);
        break;
    case 226:
        surface->ZoomToPage();
        break;
    case 228:
        surface->PageDown();
        break;
    case 229:
        surface->PageUp();
        break;
    case 242:
        surface->ViewPrev();
        break;
    case 243:
        surface->ViewNext();
        break;
    case 213:
        GraphicOptions().UseSnapValue = !GraphicOptions().UseSnapValue;
        break;
    // The braces limit the guard's life to this case, so it covers both the switch of the system
    // and the message that follows. Without them the later case labels would jump past its
    // initialisation, which C++ does not allow.
    case 214: {
        TPropConnectionGuard stop(this);
        surface->SetPrjSysOn(!surface->GetPrjSystemIsOn());
        HandleGraphicMessage(3, 1);
        break;
    }
    case 215: {
        TPropConnectionGuard stop(this);
        surface->ChangeShowAllLayer(!surface->GetShowAllLayer());
        break;
    }
    // Unlike the snap switch of tag 213, this option is followed by a full redraw of the active
    // surface.
    case 216:
        GraphicOptions().ShowPolygonPointsValue = !GraphicOptions().ShowPolygonPointsValue;
        surface->FullScreenRedraw();
        break;
    case 217: {
        // The dialog works on a copy, so the option keeps its old distance unless the dialog
        // returns true.
        qint32 distance = GraphicOptions().SnapDistanceValue;
        if (ShowObjectSnapDialog(distance, GetCenterPos()))
            GraphicOptions().SnapDistanceValue = distance;
        break;
    }
    case 219:
        ShowPreferences();
        break;
    case 230:
        DoPalette();
        break;
    case 220:
        SelectLayoutListLayout();
        break;
    // Both tags share one call and differ only in the flag: 222 passes true, 221 passes false.
    case 221:
    case 222:
        ChangeReportLayout(Tag == 222);
        break;
    case 223:
        ShowDefaultLayoutList();
        break;
    case 232:
        ConfigureLayoutList();
        break;
    case 908:
        DoGeoProfilFrom(false);
        break;
    case 909:
        DoLageplanFrom(false);
        break;
    case 1009:
        ResetDrawingTool();
        surface->DoPrintReport(true, QString());
        break;
    case 1012:
        surface->ExportImage();
        break;
    case 1013:
        surface->ExportPoly();
        break;
    case 1014:
        surface->ExportExcel();
        break;
    case 1016:
        surface->ImportPolys();
        break;
    case 1017:
        surface->ImportGOK();
        break;
    case 218: {
        TPropConnectionGuard stop(this);
        surface->ChangePrjSysParams();
        HandleGraphicMessage(3, 1);
        break;
    }
    case 233:
        QuickView_SwitchMode();
        break;
    case 241:
        surface->ShowAsciiSignDef();
        break;
    case 910:
        EditAttributeStructure();
        break;
    case 1020:
        EditSectionToolConfig(GetCenterPos());
        break;
    default:
        break;
    }
}

// Params is ini text with a PrintOptions section. Returns 0 without an active surface or when
// printing fails and 1 on success, while a visible quick view prints instead and supplies its own
// result.
qint32 TGRF_MAIN::Print_COMPrint(const QString& Params)
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface)
        return 0;
    TExtMemIniFile ini;
    ini.SetStringsFromString(Params);
    const QString section = QStringLiteral("PrintOptions");
    // Only the word True, in any case, turns the dialogs on. TRUE does, while 1, yes or a missing
    // entry leave them off.
    const bool showDialogs =
        ini.ReadString(section, QStringLiteral("ShowPrintDialog"), QString()).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    const QString device = ini.ReadString(section, QStringLiteral("PrintDevice"), QString());
    const QString file = ini.ReadString(section, QStringLiteral("PrintFileName"), QString());
    // Tested before the tool is reset, so printing from the quick view leaves the chosen tool
    // alone.
    if (QuickView_Visible())
        return QuickView_COMPrint(showDialogs, device, file);
    ResetDrawingTool();
    return surface->ExecutePrint(showDialogs, device, file) ? 1 : 0;
}

void TGRF_MAIN::ShowPreferences()
{
    qint32 stepCount = 0;
    qint64 memory = 0;
    GRFPages.GetSumGetBackStepInfo(stepCount, memory);
    const qint64 steps = stepCount;
    // Remembered before the dialog, as it is compared afterwards to see whether the property panel
    // has to move.
    const qint32 align = GraphicOptions().PropertyAlign;
    if (!ShowGraphicPreferencesDialog(steps, memory))
        return;
    // The undo limits may have changed.
    for (qsizetype i = 0; i < GRFPages.Count(); ++i) {
        if (TGRF_Page* page = GRFPages.Page(i); page && page->GRFWin)
            page->GRFWin->FreezeBackStream();
    }
    if (TKGPaintForm* surface = ActiveSurface())
        surface->FullScreenRedraw();
    if (align != GraphicOptions().PropertyAlign && Props_PageActive())
        PROP_SetPanelPos();
}

void TGRF_MAIN::EditAttributeStructure()
{
    TKGPaintForm* surface = ActiveSurface();
    // Each step of the chain passes a null on, so a missing surface, graphic or attribute set ends
    // in the single test below.
    TKClass_Graphic* graphic = surface ? surface->GGraphic() : nullptr;
    TKClass_GraphicAttributes* attributes = graphic ? graphic->GetGraphicAttributes() : nullptr;
    if (!attributes)
        return;
    // The dialog edits this copy. The graphic gets the new descriptor only after the dialog
    // returns true, with the guard held until the change is done.
    QString descriptor = attributes->ObjectTypeDescription()->Descriptor();
    if (!EditAttributeObjectType(descriptor))
        return;
    TPropConnectionGuard stop(this);
    graphic->ATTRIBUTES_ChangeLTPDescriptor(descriptor);
}

void TGRF_MAIN::OpenFileCommand()
{
    // The dialog takes its filters as one string, so the four message texts are joined with a bar
    // between them.
    const QString filter = QStringList{MessageText(3084), MessageText(1564), MessageText(1407), MessageText(1435)}.join(QLatin1Char('|'));
    QString file;
    if (!EFO_OpenFileDialog(filter, file, QStringLiteral("Graphics")))
        return;
    LoadFile(file, false, true, true);
}

// ---- Tab images ----

void TGRF_MAIN::UpdateTabImages()
{
    TKolvexImageList* images = GlobalImageList(kil_PropertyImages);
    for (qsizetype i = 0; i < GRFPages.Count(); ++i) {
        TGRF_Page* page = GRFPages.Page(i);
        const int index = GRFTabImageIndex(page->IsADCPage(), page->IsADCPage() && page->ADCStoredInDB(),
                                           page->GRFWin->GRFLayLst != nullptr, page->GRFWin->Graphic_IsLayout());
        PageCt->setTabIcon(int(i), images ? images->Icon(index) : QIcon());
    }
}
