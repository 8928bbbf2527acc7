// The tool buttons of the object pane and the file, info and help menus of the main window:
// recent projects, the user language, the SQL protocol, the about window and the help.

#include "manager/MainForm.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectType.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/KolvexProgramPalette.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/Dlg_KolvexInfo7.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tables/TK_SystemStructures.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexProcessUtils.h"

#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

namespace MainFormMenus_impl {
namespace {

// The language items: message, Windows primary language id, picture.
struct TLanguageItem {
    quint16 Message;
    quint16 LanguageId;
    qint32 Image;
};
constexpr TLanguageItem kLanguages[] = {
    {4315, 7, 370}, {4316, 9, 371}, {4317, 12, 372}, {4318, 25, 373}, {4575, 16, 383},
};

const QString kUserLIdValue = QStringLiteral("UserLId");

QIcon menuIcon(qint32 index)
{
    TKolvexImageList* images = GlobalImageList(kil_PropertyImages);
    return images && index >= 0 && index < images->Count() ? images->Icon(index) : QIcon();
}

QAction* addItem(QMenu& menu, const QString& name, const QString& caption, qint32 image)
{
    QAction* action = menu.addAction(menuIcon(image), caption);
    action->setObjectName(name);
    return action;
}

void addSeparator(QMenu& menu, const QString& name)
{
    menu.addSeparator()->setObjectName(name);
}

// A message text up to its tab character (the shortcut part of a menu caption).
QString beforeTab(QString text)
{
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? text : text.left(tab);
}

bool exceptionLogOn()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    return special && special->ExceptionLog();
}

} // namespace
} // namespace MainFormMenus_impl

// ---------------------------------------------------------------------------------------------
// Tool buttons

void TKolvexOM::TB_StartClick()
{
    if (!KolvexStartupFinished())
        return;
    TKolvexTreeView* tree = KOM_ActiveTree();
    if (!tree)
        return;
    tree->setFocus();
    if (QTreeWidgetItem* root = tree->topLevelItem(0))
        root->setExpanded(true);
    if (FKOMDB_Databases)
        FKOMDB_Databases->CheckAutoOpenDatabases();
    TB_StartAnTool(FStartMouseOver);
}

void TKolvexOM::TB_StartMouseEnter()
{
    FStartMouseOver = true;
    TB_StartAnTool(true);
}

void TKolvexOM::TB_StartMouseExit()
{
    FStartMouseOver = false;
    TB_StartAnTool(false);
}

void TKolvexOM::TB_StartAnTool(bool MouseOver)
{
    const TKolvexTreeView* tree = KOM_ActiveTree();
    const QTreeWidgetItem* root = tree ? tree->topLevelItem(0) : nullptr;
    const int image = MouseOver && root && !root->isExpanded() ? 1 : 0;
    TB_Start->setProperty("ImageIndex", image);
    TB_Start->setDown(image == 1);
}

// ---------------------------------------------------------------------------------------------
// File menu

void TKolvexOM::BuildFileMenu()
{
    using namespace MainFormMenus_impl;
    FilePopup->clear();
    // 1. The recent projects.
    const TKClass_KolvexConfig* config = ProgramConfig();
    const qsizetype count = config ? qMin<qsizetype>(config->ProjectHistoryList.Count(), 5) : 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qint32 number = qint32(i + 1);
        const TPJ_MiniPrjParam entry = PJ_ParseMiniPrjParam(config->ProjectHistoryList.Strings(i));
        QAction* item = addItem(*FilePopup, QStringLiteral("CmdFileHist") + QString::number(number),
                                QString::number(number) + QStringLiteral(" -  ") + entry.PrjName, 99);
        item->setData(number);
        connect(item, &QAction::triggered, this, [this, number] {
            try {
                FileMenuHistClick(number);
            } catch (...) {
                HandleCurrentException(this);
            }
        });
    }
    if (count > 0)
        addSeparator(*FilePopup, QStringLiteral("CmdFileHistBreak"));
    // 2. The language.
    const TKClass_StringResources* resources = StringResources();
    QAction* language = addItem(*FilePopup, QStringLiteral("CmdFileLanguage"),
                                MessageText(4319) + QStringLiteral(" (") +
                                    (resources ? resources->CurrentLanguage() : QString()) + u')',
                                369);
    auto* languages = new QMenu(FilePopup);
    languages->setObjectName(QStringLiteral("CmdFileLanguageMenu"));
    int position = 0;
    for (const TLanguageItem& entry : kLanguages) {
        QAction* item = addItem(*languages, QStringLiteral("CmdFileLanguage") + QString::number(++position),
                                MessageText(entry.Message), entry.Image);
        item->setData(entry.LanguageId);
        const quint16 id = entry.LanguageId;
        connect(item, &QAction::triggered, this, [this, id] { FileMenuLanguageClick(id); });
    }
    language->setMenu(languages);
    addSeparator(*FilePopup, QStringLiteral("CmdFileLanguageBreak"));
    // 3. The help.
    QAction* help = addItem(*FilePopup, QStringLiteral("CmdFileHelp"),
                            MessageText(3447) + QStringLiteral(" Kolvex..."), 177);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] { InfoMenuHelpClick(); });
    addSeparator(*FilePopup, QStringLiteral("CmdFileHelpBreak"));
    // 4. Closing.
    QAction* close = addItem(*FilePopup, QStringLiteral("CmdFileClose"), beforeTab(MessageText(1665)), 256);
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(close, &QAction::triggered, this, [this] { FileMenuAppCloseClick(); });
}

void TKolvexOM::KOM_FileMenuPopup()
{
    BuildFileMenu();
    FilePopup->popup(BT_Filemenu->mapToGlobal(QPoint(0, BT_Filemenu->height())));
}

void TKolvexOM::FileMenuHistClick(qint32 Number)
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config || Number < 1 || Number > config->ProjectHistoryList.Count() || !FKOMDB_Databases)
        return;
    const TPJ_MiniPrjParam entry = PJ_ParseMiniPrjParam(config->ProjectHistoryList.Strings(Number - 1));
    MainPageControl->setCurrentIndex(0);
    KOM_ExpandDataBases();
    TKOMDB_Database* database = FKOMDB_Databases->OpenDatabase(entry.DBName);
    if (!database) {
        MsgBoxFmtResOK(2354, {entry.DBName}, 2355, mtError);
        KOM_SetFocus();
        return;
    }
    TKOMDB_Project* project = database->SearchProjektKnoten(entry.PrjIdent);
    if (!project) {
        try {
            project = database->ProjektNeeded(entry.PrjIdent);
        } catch (const EKolvexError&) {
            project = nullptr;
        }
        // The events of the open may have removed the database node: look it up again.
        project = FKOMDB_Databases->SearchProjektKnoten(entry.PrjIdent);
    }
    if (!project) {
        MsgBoxFmtResOK(2356, {entry.PrjName}, 2355, mtError);
        KOM_SetFocus();
        return;
    }
    project->TreeViewUI_SelectNode();
    project->TreeViewUI_ExpandNode(false);
    for (const TKOMNodeKind kind : {komnk_Objects, komnk_MesPoints}) {
        if (TKOM_Elementar* child = project->FindChildOfKind(kind))
            child->TreeViewUI_ExpandNode(false);
    }
    KOM_SetFocus();
}

void TKolvexOM::FileMenuLanguageClick(quint16 LanguageId)
{
    using namespace MainFormMenus_impl;
    const auto step = [this](const char* name) {
        if (OnLanguageStep)
            OnLanguageStep(QString::fromLatin1(name));
    };
    WriteSystemRegistryInteger(KolvexSystemKey, QString(), kUserLIdValue, LanguageId);
    // The open windows follow below, after the texts they show.
    {
        TKolvexLanguageRefreshHold hold;
        // The system structures and the grid texts follow through their language handlers.
        TKClass_StringResources::SetUserLanguage(LanguageId);
    }
    step("structures and grid texts");
    const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    if (const TKClass_ObjectTypes* types = definitions ? definitions->GetObjectTypes() : nullptr) {
        for (qsizetype i = 0; i < types->Count(); ++i) {
            if (TKClass_ObjectType* type = types->ObjectType(i))
                type->AddRuntimeObjectTypeVars();
        }
    }
    step("object types");
    InitKolvexStandardPalettes();
    step("palettes");
    Init_SetControlResources();
    step("captions");
    for (TKOM_Elementar* root : {static_cast<TKOM_Elementar*>(FKOMDB_Databases.get()), FKOMSY_System.get()}) {
        if (root)
            root->TreeViewUI_RefreshNodeNames();
    }
    step("node names");
    if (UiContext::Exists())
        UiContext::Get().LanguageChanged();
    step("method windows");
    KOM_ShowMethods();
    step("method list");
    KOM_RefreshActiveMethodList();
    step("active methods");
    KolvexHelpLanguageChanged();
    step("help");
}

void TKolvexOM::FileMenuAppCloseClick()
{
    close();
}

// ---------------------------------------------------------------------------------------------
// Info menu

void TKolvexOM::BuildInfoMenu()
{
    using namespace MainFormMenus_impl;
    InfoPopup->clear();
    QAction* info = addItem(*InfoPopup, QStringLiteral("CmdInfoToKolvex"),
                            MessageText(1697) + u' ' + MessageText(1273) + u' ' + windowTitle() +
                                QStringLiteral("..."),
                            95);
    info->setShortcut(QKeySequence(Qt::ALT | Qt::Key_I));
    connect(info, &QAction::triggered, this, [this] { InfoMenuInfoToClick(); });
    addSeparator(*InfoPopup, QStringLiteral("CmdInfoBreak"));
    QAction* sql = addItem(*InfoPopup, QStringLiteral("CmdInfoSQL"),
                           MessageText(KDO_TraceActive() ? 3077 : 3076) + QStringLiteral("..."), 163);
    sql->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    connect(sql, &QAction::triggered, this, [this] {
        try {
            InfoMenuLogClick();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    QAction* support = addItem(*InfoPopup, QStringLiteral("CmdInfoSupport"), MessageText(4961) + QStringLiteral("..."),
                               334);
    connect(support, &QAction::triggered, this, [this] { InfoMenuSupportClick(); });
}

void TKolvexOM::KOM_InfoMenuPopup()
{
    BuildInfoMenu();
    InfoPopup->popup(BT_Info->mapToGlobal(BT_Info->rect().bottomRight()));
}

void TKolvexOM::InfoMenuInfoToClick()
{
    TSplashForm* form = TKolvexSubForm::Create<TSplashForm>(this);
    form->IsInfo(true);
    form->ShowModal();
    form->Free();
}

void TKolvexOM::InfoMenuLogClick()
{
    using namespace MainFormMenus_impl;
    if (KDO_TraceActive()) {
        TStringList lines;
        if (const TKDOSQLTrace* trace = KDOSQLTrace()) {
            for (const QString& line : trace->Lines())
                lines.Add(line);
        }
        if (exceptionLogOn()) {
            lines.Add(QString());
            lines.Add(QString(30, u'_') + QStringLiteral("ExceptionLog") + QString(30, u'_'));
            lines.Add(QString());
            for (const QString& line : ErrorLogLines())
                lines.Add(line);
        }
        ShowListAsProtocol(lines, MessageText(6634), MessageText(6634) + u':', MessageText(2773), 600, 800);
        KDO_TraceSave(QString());
        FreeErrorGlobals();
        return;
    }
    if (MsgBoxAsk(MessageText(5809) + QStringLiteral("\n\n") + MessageText(5810), MessageText(1732),
                  {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    KDO_TraceStart();
    if (exceptionLogOn())
        InitErrorLog();
}

void TKolvexOM::InfoMenuSupportClick()
{
    ShowKolvexOnlineSupport();
}

// ---------------------------------------------------------------------------------------------
// Help

void TKolvexOM::BuildHelpMenu()
{
    using namespace MainFormMenus_impl;
    HelpPopup->clear();
    QAction* program = addItem(*HelpPopup, QStringLiteral("CmdHelpToKolvex"),
                               MessageText(3447) + QStringLiteral(" Kolvex..."), 95);
    program->setShortcut(QKeySequence(Qt::Key_F1));
    connect(program, &QAction::triggered, this, [this] { InfoMenuHelpClick(); });
    QAction* solution = addItem(*HelpPopup, QStringLiteral("CmdHelpToSolution"),
                                MessageText(3447) + u' ' + windowTitle() + QStringLiteral("..."), 197);
    connect(solution, &QAction::triggered, this, [this] { InfoMenuSolutionHelpClick(); });
}

void TKolvexOM::KOM_HelpMenuPopup()
{
    if (!Init_SolutionHasHelp()) {
        InfoMenuHelpClick();
        return;
    }
    BuildHelpMenu();
    HelpPopup->popup(BT_Help->mapToGlobal(BT_Help->rect().bottomRight()));
}

void TKolvexOM::InfoMenuHelpClick()
{
    if (FMethods)
        FMethods->CallHelp();
}

void TKolvexOM::InfoMenuSolutionHelpClick()
{
    const TKClass_SolutionDesign* design = SolutionDesign();
    const TKClass_SolutionResources* resources = design ? design->Resources() : nullptr;
    if (resources && !resources->HelpFile().isEmpty())
        OpenWithAssociatedProgram(resources->HelpFile());
}
