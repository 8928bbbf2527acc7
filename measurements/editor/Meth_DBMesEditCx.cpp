/*
 * Shows and edits the measurement data of a tree node, or of a start text, on one tab page per
 * data type. LoadObjToMethod accepts the source and fills the investigation type list, then
 * BuildPages makes the pages and ActivatePage loads the data of the page in front. A page gives up
 * its grid in ReleasePage before another takes over, and CanLeaveRecord comes first wherever the
 * user could lose an edit. Changing a program, group or group display stores the choice in the
 * data type's options, then releases and activates the page again. FInSettingsChange keeps these
 * handlers from re-entering each other, and SetControlStatus derives the tool buttons from the
 * resulting state.
 */
#include "measurements/editor/Meth_DBMesEditCx.h"

#include "config/TK_KolvexConfig.h"
#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/TK_ShortCut.h"
#include "measurements/data/TK_MesdataData.h"
#include "measurements/data/TK_MesdataDataType.h"
#include "measurements/editor/Meth_DBMesEditCx_impl.h"
#include "measurements/editor/TKFRM_MesValueExtension.h"
#include "measurements/editor/TMES_PreviewPages.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"
#include "ui/grid/TKolvexCxViewSettingsController.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryFile>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// Message ids of the window.
constexpr quint16 kMsgNoData = 4717;                 // "No data to display"
constexpr quint16 kMsgNoDataTypes = 5160;
constexpr quint16 kMsgDatTypManDisabled = 11040;
constexpr quint16 kMsgEmptyObjectList = 11041;
constexpr quint16 kMsgInterrupted = 11044;
constexpr quint16 kMsgNoMesPoints = 11046;
constexpr quint16 kMsgChooseOther = 11047;
constexpr quint16 kMsgParameterGroups = 11048;
constexpr quint16 kMsgDiagrams = 11049;
constexpr quint16 kMsgAdditionalInfo = 11050;
constexpr quint16 kMsgStopEditing = 2445;
constexpr quint16 kMsgEdit = 2427;
constexpr quint16 kMsgAllParameters = 6568;
constexpr quint16 kMsgUsedParameters = 10961;
constexpr quint16 kMsgLabContract = 10962;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgMeasurementProgram = 6124;
constexpr quint16 kMsgMeasurementData = 6210;

// Counts up only, so no two editors of one run share a dictionary name; the first one gets
// "%IMDIID1". It is atomic, so the numbers stay distinct whichever thread creates an editor.
std::atomic<qint32> gEditorNumber{0};

constexpr qint32 kRightLaborSampleConfig = 34;

// A right of the user whose value is the number.
bool HasUserRightValue(const IKolvexUserRights& Rights, qint32 Value)
{
    // Rights are stored as text, so the number is turned into text and compared exactly: 34
    // matches "34" but not "034".
    const QString text = QString::number(Value);
    for (qsizetype i = 0; i < Rights.Count(); ++i) {
        if (Rights.Right(i).Value == text)
            return true;
    }
    return false;
}

QString NoDataText()
{
    return u'<' + MessageText(kMsgNoData) + u'>';
}

QString MainRegistryString(const char* name, const QString& defaultValue)
{
    return ReadSystemRegistryString(MesEditRegistryKey(), QString(), QString::fromLatin1(name), defaultValue);
}

using Meth_DBMesEditCx_impl::SameText;

TKOwned<TKClass_MesEdit_DatTypOptions> ReadOptions(const QString& code)
{
    // Read afresh on each call, so the result includes what a handler has just written with the
    // static Write functions. The caller owns the object.
    TKOwned<TKClass_MesEdit_DatTypOptions> options = TK_Kolvex::CreateRoot<TKClass_MesEdit_DatTypOptions>();
    options->ReadFromRegistry(code);
    return options;
}

// The state table of the tool buttons: which condition makes a button visible and which one
// enables it.
using TCond = TMES_Editor::TButtonConditions;
// One row for all buttons that share a state. The two functions are plain pointers without
// captures, so a state can depend on nothing but the conditions passed in.
struct TButtonRule {
    QStringList Names;
    bool (*Visible)(const TCond&);
    bool (*Enabled)(const TCond&);
};
const QList<TButtonRule>& ButtonRules()
{
    // Built on the first call and shared afterwards. A button named in no row, such as
    // TB_ExecutePlugin or TB_Help, is left alone by SetControlStatus and keeps the visibility set
    // elsewhere. Example: with a grid shown (D), edit mode off and a read-only page (R), TB_Edit
    // is visible but disabled, and TB_Save is disabled because E is missing.
    static const QList<TButtonRule> rules = {
        {{u"TB_Edit"_s}, [](const TCond&) { return true; }, [](const TCond& c) { return c.D && !c.R; }},
        {{u"TB_Save"_s, u"TB_Undo"_s}, [](const TCond&) { return true; }, [](const TCond& c) { return c.D && c.E; }},
        {{u"TB_Refresh"_s}, [](const TCond& c) { return !c.C; }, [](const TCond& c) { return c.Pages && c.T; }},
        {{u"TB_Cut"_s, u"TB_Copy"_s, u"TB_Paste"_s, u"TB_TopDS"_s, u"TB_PrevDS"_s, u"TB_NextDS"_s,
          u"TB_BottomDS"_s, u"TB_Calculate"_s},
         [](const TCond& c) { return !c.C; },
         [](const TCond& c) { return c.D && c.E; }},
        {{u"TB_Export"_s, u"TB_Options"_s}, [](const TCond& c) { return !c.C; }, [](const TCond& c) { return c.D; }},
        {{u"TB_SmpLink"_s, u"TB_AddMultiLine"_s, u"TB_Import"_s},
         [](const TCond& c) { return c.P; },
         [](const TCond& c) { return c.D && c.E; }},
        {{u"TB_InsertLine"_s, u"TB_DuplicateLine"_s},
         [](const TCond& c) { return !c.C && !c.L; },
         [](const TCond& c) { return c.D && c.E; }},
        {{u"TB_DeleteLine"_s}, [](const TCond& c) { return !c.L; }, [](const TCond& c) { return c.D && c.E; }},
        {{u"TB_Compact"_s},
         [](const TCond& c) { return c.P && !(c.T && c.TComplex); },
         [](const TCond& c) { return c.D && c.E; }},
        {{u"TB_GenDesc"_s, u"TB_KillDesc"_s},
         [](const TCond& c) { return c.T && c.TIsL21; },
         [](const TCond& c) { return c.D && c.E; }},
        {{u"TB_ExtDataAllRecords"_s},
         [](const TCond& c) { return c.T && c.TLabCondition && !c.C; },
         [](const TCond& c) { return c.D && c.E; }},
        {{u"TB_InputMask"_s}, [](const TCond& c) { return !c.C && !c.L; }, [](const TCond& c) { return c.D; }},
    };
    return rules;
}

}   // namespace

// ---- Start text

void TMES_StartParams::SetText(const QString& Text)
{
    // The text is parsed from a private temporary file; it is never written elsewhere.
    *this = TMES_StartParams();
    // QSettings can only parse a file it opens by name, hence the detour through one. If the file
    // can't be opened, the fields keep the defaults set just before.
    QTemporaryFile file;
    if (!file.open())
        return;
    file.write(Text.toUtf8());
    // QSettings opens the file a second time through its name, so bytes still in this object's
    // write buffer would be missing from what it reads.
    file.flush();
    QSettings ini(file.fileName(), QSettings::IniFormat);
    ini.beginGroup(u"Params"_s);
    DatabaseName = ini.value(u"Database"_s).toString();
    UserName = ini.value(u"Username"_s).toString();
    Password = ini.value(u"Password"_s).toString();
    InvTyp = ini.value(u"INVTYPE"_s).toString();
    DatTyp = ini.value(u"DatType"_s).toString();
    // A missing or blank entry gives the default. Otherwise only 1, true and yes (in any case)
    // count as true, so "GrpVisible=0" and "GrpVisible=on" both give false.
    const auto readBool = [&ini](const QString& key, bool defaultValue) {
        const QString value = ini.value(key).toString().trimmed();
        if (value.isEmpty())
            return defaultValue;
        return value == u"1"_s || SameText(value, u"true"_s) || SameText(value, u"yes"_s);
    };
    GrpVisible = readBool(u"GrpVisible"_s, true);
    ObjIDField = ini.value(u"ObjIDField"_s).toString();
    ParamLongnames = readBool(u"ParamLongnames"_s, true);
    NewRecordMode = ini.value(u"NewRecordMode"_s, 0).toInt();
    // -1 stands for a missing entry, which keeps it apart from an explicit 0.
    JumpToSMPID = ini.value(u"JumpToSMPID"_s, -1).toInt();
    ini.endGroup();
    // The list sections: each entry's value (or its key when it has none).
    const auto readList = [&ini](const QString& section) {
        QStringList list;
        ini.beginGroup(section);
        // Both spellings of a list work: "1=4711" gives 4711 from the value, and "4711=" gives
        // 4711 from the key.
        for (const QString& key : ini.childKeys()) {
            const QString value = ini.value(key).toString();
            list.append(value.isEmpty() ? key : value);
        }
        ini.endGroup();
        return list;
    };
    ObjIDs = readList(u"Objects"_s);
    Parameters = readList(u"Parameters"_s);
    // The settings object finishes with the file before it is emptied. It is also destroyed before
    // the temporary file, which was declared first and removes itself from disk at the end of the
    // function.
    ini.sync();
    file.resize(0);
}

// ---- Page

TMES_EditorPage::TMES_EditorPage(TMES_Editor* Editor, TKClass_MeasurementDataType* ADataType, QWidget* Parent)
    : QWidget(Parent)
    , MesEditor(Editor)
    , DataType(ADataType)
{
    // The data type's code serves as object name, so a page can be found by its code whatever
    // language the tab caption is in.
    setObjectName(ADataType->Code());
    // The type of the same code in the program-wide description, which holds the measurement
    // programs and the shortcut used here. It stays null when that description is absent or
    // doesn't know the code, so users of SysDataType test it first.
    if (TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription())
        SysDataType = system->DATATYPE_ROOT_FindDataType(ADataType->Code());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(u"TopPanel"_s);
    TopPanel->setFixedHeight(33);
    auto* top = new QHBoxLayout(TopPanel);
    top->setContentsMargins(10, 6, 0, 0);
    MesProgPanel = new QWidget(TopPanel);
    auto* progLayout = new QHBoxLayout(MesProgPanel);
    progLayout->setContentsMargins(0, 0, 10, 0);
    LabelMesProg = new QLabel(MesProgPanel);
    CBMesProgram = new QComboBox(MesProgPanel);
    CBMesProgram->setObjectName(u"CBMesProgram"_s);
    CBMesProgram->setFixedWidth(300);
    progLayout->addWidget(LabelMesProg);
    progLayout->addSpacing(5);
    progLayout->addWidget(CBMesProgram);
    top->addWidget(MesProgPanel);
    ViewSettings = new TKolvexCxViewSettingsController(TopPanel);
    top->addSpacing(5);
    top->addWidget(ViewSettings);
    top->addStretch();
    TopPanel->hide();
    layout->addWidget(TopPanel);

    DataPanel = new QWidget(this);
    DataPanel->setObjectName(u"DataPanel"_s);
    auto* data = new QVBoxLayout(DataPanel);
    data->setContentsMargins(0, 0, 0, 0);
    data->setSpacing(0);
    MesValuePanel = new QWidget(DataPanel);
    MesValuePanel->setObjectName(u"MesValuePanel"_s);
    auto* values = new QVBoxLayout(MesValuePanel);
    values->setContentsMargins(0, 0, 0, 0);
    values->setSpacing(0);
    StfGroups = new QTabBar(MesValuePanel);
    StfGroups->setObjectName(u"StfGroups"_s);
    StfGroups->setShape(QTabBar::RoundedSouth);
    StfGroups->setFixedHeight(19);
    StfGroups->hide();
    // The stretch keeps the group tabs at the lower edge of the panel while there is no grid above
    // them.
    values->addStretch();
    values->addWidget(StfGroups);
    GraphicSplitter = new QSplitter(Qt::Vertical, DataPanel);
    GraphicSplitter->setObjectName(u"GraphicSplitter"_s);
    // Dragging the splitter can make a part small but can't fold it away completely.
    GraphicSplitter->setChildrenCollapsible(false);
    GraphicSplitter->addWidget(MesValuePanel);
    data->addWidget(GraphicSplitter, 1);
    layout->addWidget(DataPanel, 1);

    HintPanel = new QLabel(this);
    HintPanel->setObjectName(u"HintPanel"_s);
    HintPanel->setAlignment(Qt::AlignCenter);
    HintPanel->setFrameShape(QFrame::Box);
    HintPanel->setWordWrap(true);
    HintPanel->hide();
    // Same stretch factor as DataPanel: ShowWithGrid shows just one of the two, and that one takes
    // the free height.
    layout->addWidget(HintPanel, 1);

    ExtMesValPanel = new QWidget(this);
    ExtMesValPanel->setObjectName(u"ExtMesValPanel"_s);
    auto* extLayout = new QVBoxLayout(ExtMesValPanel);
    extLayout->setContentsMargins(0, 0, 0, 0);
    ExtMesValFrame = new TKFRM_MesValueExtension(ExtMesValPanel);
    ExtMesValFrame->SetDataType(ADataType);
    // The handler is created in the editor's AfterConstruction, so a page can't be built before
    // that has run.
    ExtMesValFrame->SetFrameHandler(Editor->FrameHandler());
    extLayout->addWidget(ExtMesValFrame);
    // The height is fixed from the size hint only after the data type is set.
    ExtMesValPanel->setFixedHeight(ExtMesValFrame->sizeHint().height());
    ExtMesValPanel->hide();
    layout->addWidget(ExtMesValPanel);

    OptionPanel = new QWidget(this);
    OptionPanel->setObjectName(u"OptionPanel"_s);
    OptionPanel->setFixedHeight(25);
    auto* options = new QHBoxLayout(OptionPanel);
    options->setContentsMargins(3, 0, 0, 0);
    ShowStfGroups = new QCheckBox(OptionPanel);
    ShowStfGroups->setObjectName(u"ShowStfGroups"_s);
    ShowGraphics = new QCheckBox(OptionPanel);
    ShowGraphics->setObjectName(u"ShowGraphics"_s);
    ShowExtParams = new QCheckBox(OptionPanel);
    ShowExtParams->setObjectName(u"ShowExtParams"_s);
    options->addWidget(ShowStfGroups);
    options->addWidget(ShowGraphics);
    options->addWidget(ShowExtParams);
    options->addStretch();
    OptionPanel->hide();
    layout->addWidget(OptionPanel);
    // Comes last because it writes to labels and check boxes created throughout the constructor.
    SetTexts();
}

void TMES_EditorPage::SetTexts()
{
    // Runs again on a language change. The program list isn't included, since it is rebuilt by
    // FillProgramList and then needs its selection restored.
    ExtMesValFrame->PrepareInputFields();
    LabelMesProg->setText(MessageText(kMsgMeasurementProgram) + u':');
    ShowStfGroups->setText(MessageText(kMsgParameterGroups));
    ShowGraphics->setText(MessageText(kMsgDiagrams));
    ShowExtParams->setText(MessageText(kMsgAdditionalInfo));
}

qint32 TMES_EditorPage::ProgramTag(const QComboBox& List, int Index)
{
    // The tag tells what an entry is: 1 to 3 are the fixed choices, 0 is a program known by its
    // displayed name, and -1 means nothing is selected.
    return Index < 0 ? -1 : List.itemData(Index).toInt();
}

void TMES_EditorPage::FillProgramList(bool LaborSolution)
{
    // Clearing and refilling moves the current index. Without the blocker a refill on a language
    // change would reach ProgramChanged, which would store the passing selection and rebuild the
    // page. The caller has to select the stored program afterwards.
    const QSignalBlocker blocker(CBMesProgram);
    CBMesProgram->clear();
    CBMesProgram->addItem(MessageText(kMsgAllParameters), 1);
    CBMesProgram->addItem(MessageText(kMsgUsedParameters), 2);
    // Only laboratory mode offers this entry, so the position of the named programs shifts by one
    // between the modes; identify entries by tag or text, not by row.
    if (LaborSolution)
        CBMesProgram->addItem(MessageText(kMsgLabContract), 3);
    QStringList names;
    if (SysDataType) {
        if (TKClass_MesPrograms* programs = SysDataType->GetMesPrograms()) {
            for (qsizetype i = 0; i < programs->Count(); ++i) {
                if (TKClass_MesProgram* program = programs->Program(i))
                    names.append(program->Name());
            }
        }
    }
    // Only the program names are sorted; the fixed entries were added before and stay on top.
    names.sort(Qt::CaseInsensitive);
    for (const QString& name : std::as_const(names))
        CBMesProgram->addItem(name, 0);
}

void TMES_EditorPage::ShowWithGrid(bool WithGrid, const QString& Hint)
{
    // Hint and data are alternatives. The three option boxes are disabled along with the grid but
    // keep their ticks, so a later load finds the user's choice unchanged.
    HintPanel->setVisible(!WithGrid);
    HintPanel->setText(WithGrid ? QString() : Hint);
    DataPanel->setVisible(WithGrid);
    ViewSettings->setVisible(WithGrid);
    ShowStfGroups->setEnabled(WithGrid);
    ShowGraphics->setEnabled(WithGrid);
    ShowExtParams->setEnabled(WithGrid);
    // The extension panel is only ever hidden here. With a grid it isn't shown again by this
    // method, as that depends on the ShowExtParams box as well.
    if (!WithGrid)
        ExtMesValPanel->hide();
}

// ---- Editor: life cycle

TMES_Editor::TMES_Editor(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    setObjectName(u"MES_Editor"_s);
    // Distinct for each editor, so that several open editors don't share one dictionary entry.
    FInvidDictionaryName = u"%IMDIID"_s + QString::number(++gEditorNumber);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FToolWindow = new QMainWindow(this);
    // A QMainWindow is a top-level window by default. With the Qt::Widget flag it becomes an
    // ordinary child, which gives this form tool bar areas and a status bar of its own.
    FToolWindow->setWindowFlags(Qt::Widget);
    outer->addWidget(FToolWindow);

    auto* central = new QWidget(FToolWindow);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    CaptionPanel = new QLabel(central);
    CaptionPanel->setObjectName(u"CaptionPanel"_s);
    centralLayout->addWidget(CaptionPanel);
    ScrollWin = new TKolvexScrollBox(central);
    ScrollWin->setObjectName(u"ScrollWin"_s);
    ScrollWin->setWidgetResizable(true);
    ScrollArea = new QWidget(ScrollWin);
    auto* scrollLayout = new QVBoxLayout(ScrollArea);
    scrollLayout->setContentsMargins(5, 5, 5, 5);
    ScrollWin->setWidget(ScrollArea);
    // Child of the scroll area but deliberately in no layout: PlaceMessageLabel centres it by
    // hand.
    LabMessage = new QLabel(ScrollArea);
    LabMessage->setObjectName(u"LabMessage"_s);
    centralLayout->addWidget(ScrollWin, 1);
    FToolWindow->setCentralWidget(central);

    TBarEditor = new QToolBar(u"TBarEditor"_s, FToolWindow);
    TBarEditor->setObjectName(u"TBarEditor"_s);
    FToolWindow->addToolBar(Qt::TopToolBarArea, TBarEditor);
    TBarInvTyp = new QToolBar(u"TBarInvTyp"_s, FToolWindow);
    TBarInvTyp->setObjectName(u"TBarInvTyp"_s);
    CmBInvTypes = new QComboBox(TBarInvTyp);
    CmBInvTypes->setObjectName(u"CmBInvTypes"_s);
    TBarInvTyp->addWidget(CmBInvTypes);
    FToolWindow->addToolBar(Qt::TopToolBarArea, TBarInvTyp);
    TBarInvTyp->hide();
    TBarEditTools = new QToolBar(u"TBarEditTools"_s, FToolWindow);
    TBarEditTools->setObjectName(u"TBarEditTools"_s);
    FToolWindow->addToolBar(Qt::RightToolBarArea, TBarEditTools);
    for (const TToolButtonDef& def : ToolButtonDefs()) {
        // Bar 0 is the horizontal bar at the top; any other number puts the button on the bar at
        // the right edge.
        QToolBar* bar = def.Bar == 0 ? TBarEditor : TBarEditTools;
        auto* button = new TKolvexToolBarButton(bar);
        button->setObjectName(QString::fromLatin1(def.Name));
        SetTag(button, def.Tag);
        QAction* action = bar->addWidget(button);
        action->setData(def.Tag);
        // The action returned by addWidget is kept by button name, because showing and hiding has
        // to go through it.
        FButtonActions.insert(button->objectName(), action);
        connect(button, &QToolButton::clicked, this, [this, button] { ExecuteToolButtonClick(button); });
    }
    ToolButton(u"TB_Edit"_s)->setCheckable(true);

    FStatusBar = new QStatusBar(FToolWindow);
    FStatusBar->setObjectName(u"MethodStatusBar"_s);
    FStatusPanel1 = new QLabel(FStatusBar);
    FStatusPanel1->setMinimumWidth(300);
    FStatusPanel2 = new QLabel(FStatusBar);
    FStatusPanel2->setMinimumWidth(200);
    FStatusBar->addWidget(FStatusPanel1);
    FStatusBar->addWidget(FStatusPanel2);
    FToolWindow->setStatusBar(FStatusBar);

    // Connected after the list exists. Code that fills or clears the list on a node change blocks
    // its signals, so this handler reacts to a real choice rather than to the filling.
    connect(CmBInvTypes, &QComboBox::currentIndexChanged, this, [this](int index) { InvTypeChanged(index); });
}

TMES_Editor::~TMES_Editor() = default;

void TMES_Editor::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    // These objects must exist before a node is loaded: ClearNodeState uses the node info without
    // testing it, and each page takes the frame handler in its constructor.
    FDataEditNodeInfo = TK_Kolvex::CreateRoot<TKClass_DataEditNodeInfo>();
    FFrameHandler = new TKolvexFrameHandler;
    FFrameHandler->SetMsgHandler(this);
    FFrameHandler->SetMsgIdent(KolvexGClassPropertyChangeMessage());
    LabMessage->clear();
    SetControlResources();
    const TKClass_KolvexConfig* config = ProgramConfig();
    // Without a program configuration the pointer stays null and counts as no laboratory solution,
    // so the button starts hidden.
    const TKClass_KolvexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    SetButtonVisible(u"TB_ExtDataAllRecords"_s, special && special->LaborSolution());
    // Starting state until the first SetControlStatus. Buttons with a row in the rule table are
    // then set from it; TB_QualiCalc has none and stays hidden.
    SetButtonVisible(u"TB_QualiCalc"_s, false);
    SetButtonVisible(u"TB_ExecutePlugin"_s, false);
    SetButtonVisible(u"TB_Help"_s, true);
    SetButtonVisible(u"TB_AddMultiLine"_s, true);
    SetButtonVisible(u"TB_Calculate"_s, true);
    SetButtonVisible(u"TB_GenDesc"_s, false);
    SetButtonVisible(u"TB_KillDesc"_s, false);
    // Height of the chart area, 120 if none was stored. It is kept up to date by the splitter and
    // written back in BeforeDestruction.
    FGraphicHeight = ReadSystemRegistryInteger(MesEditRegistryKey(), QString(), u"GraphicHeight"_s, 120);
    CreatePreviewPages();
}

void TMES_Editor::BeforeDestruction()
{
    // First of all, while the frame handler is still alive: releasing the page calls into the
    // extension frame, which holds that handler.
    ClearMethod();
    // The start text's run-time program goes again.
    if (FMesEditMode == tmemNoGOMSmpid && !StartParams.DatTyp.isEmpty()) {
        if (TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription()) {
            if (TKClass_MeasurementDataType* sysType = system->DATATYPE_ROOT_FindDataType(StartParams.DatTyp)) {
                TKClass_MesPrograms* programs = sysType->GetMesPrograms();
                // The system description outlives this editor, so the program put there by
                // BuildPages would otherwise show up in the program lists of later editors.
                if (TKClass_MesProgram* adHoc = programs->MESPROGRAM_Get(QString::fromLatin1(kMesProgAdHoc)))
                    programs->FreeI(adHoc);
            }
        }
    }
    StartParams.ClearPassword();
    if (FFrameHandler) {
        // The property object is detached before the handler is deleted, so the handler doesn't
        // end while still tied to it.
        FFrameHandler->SetPropertyObject(nullptr);
        delete FFrameHandler;
        FFrameHandler = nullptr;
    }
    WriteSystemRegistryInteger(MesEditRegistryKey(), QString(), u"GraphicHeight"_s, FGraphicHeight);
    TKolvexMethodForm::BeforeDestruction();
}

QToolButton* TMES_Editor::ToolButton(const QString& Name) const
{
    // Searches the whole child tree by object name and gives null for an unknown name, so callers
    // test the result.
    return findChild<QToolButton*>(Name);
}

void TMES_Editor::SetButtonVisible(const QString& Name, bool Visible)
{
    // A widget on a tool bar shows and hides through its action.
    if (QAction* action = FButtonActions.value(Name))
        action->setVisible(Visible);
}

bool TMES_Editor::ButtonVisible(const QString& Name) const
{
    // Asks the action and not the button: a widget reports itself invisible while its window isn't
    // shown, the action keeps the intended state.
    const QAction* action = FButtonActions.value(Name);
    return action && action->isVisible();
}

bool TMES_Editor::EditPressed() const
{
    QToolButton* button = ToolButton(u"TB_Edit"_s);
    return button && button->isChecked();
}

void TMES_Editor::SetEditPressed(bool Pressed)
{
    if (QToolButton* button = ToolButton(u"TB_Edit"_s))
        button->setChecked(Pressed);
}

void TMES_Editor::ReleaseAndClear()
{
    // RemoveObjFromMethod clears only when there is a grid or class page. The second call also
    // removes pages that show just a hint, and it finds nothing to delete when the first has done
    // the work.
    RemoveObjFromMethod();
    ClearMethod();
}

// ---- Node hook

void TMES_Editor::ClearNodeState()
{
    // Must come before the list and the investigation types are emptied: ClearMethod stores the
    // last used type, which it reads through both of them.
    ClearMethod();
    {
        // Clearing sets the index to -1; unblocked, that would run InvTypeChanged and try to build
        // pages in the middle of the reset.
        const QSignalBlocker blocker(CmBInvTypes);
        CmBInvTypes->clear();
    }
    if (TKClass_MESEditInvTypes* types = FDataEditNodeInfo->GetNodeInvTypes())
        types->FreeAll();
    FDataEditNodeInfo->SetMesDataReadOnly(false);
    FDataEditNodeInfo->SetNodeUnitConversionType(uvc_NoConversion);
    TBarInvTyp->hide();
    FCurrentKnoten = nullptr;
    FDatabase = nullptr;
    FLaborSolution = false;
    FLaborSampleConfig = false;
    FLastInvTypeIndex = -1;
    // The default text for a refused source. AcceptNode replaces it when it can give a more exact
    // reason.
    LabMessage->setText(NoDataText());
    SetButtonVisible(u"TB_ExecutePlugin"_s, false);
    FPluginMethod = -1;
    PlaceMessageLabel();
}

bool TMES_Editor::LoadObjToMethod()
{
    // Runs before the source is checked, so a refused node leaves an empty window and not the data
    // of the previous one.
    ClearNodeState();
    const bool accepted =
        FMesEditMode == tmemNoGOMSmpid ? AcceptStartParams() : AcceptNode(dynamic_cast<TKOM_Elementar*>(KOMClass()));
    // Both accept methods set FDatabase before they return true, which the lines below rely on.
    if (!accepted)
        return false;
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
        registration->CheckNewDBLocTypeDictionary(FDatabase);
    // Laboratory mode: the user has laboratory parameters; sample configuration: right 34.
    FLaborSolution = !FDatabase->USERRIGHTS_GetLabParams().isEmpty();
    FLaborSampleConfig = HasUserRightValue(FDatabase->UserRights(), kRightLaborSampleConfig);
    return true;
}

bool TMES_Editor::AcceptNode(TKOM_Elementar* Node)
{
    if (!Node)
        return false;
    // Objects, measuring points and measurement queries are recognised by kind, a selection by its
    // class. Any other node is refused without a special message.
    const TKOMNodeKind kind = Node->GetKOMNodeKind();
    if (kind != komnk_Object && kind != komnk_MesPoint && kind != komnk_MesQuery &&
        !dynamic_cast<TKOMDB_MesSelection*>(Node))
        return false;
    TPJO_Database* database = Node->GetDatabase();
    if (!database)
        return false;
    TKClass_MeasurementDataTypes* types = database->DatabaseINV().GetDataTypes();
    // A null first entry means the database defines no data type at all. The message then depends
    // on whether this database allows managing data types.
    if (!types || !types->DataType(0)) {
        LabMessage->setText(database->AllowDatTypMan() ? MessageText(kMsgNoDataTypes)
                                                       : MessageText(kMsgDatTypManDisabled));
        PlaceMessageLabel();
        return false;
    }
    // Node and database are set before the node is asked for its investigation types, and taken
    // back together if there are none to pick, so neither is left set alone.
    FCurrentKnoten = Node;
    FDatabase = database;
    Node->DataEdit_Prepare();
    Node->DataEdit_GetNodeInfo(FDataEditNodeInfo.get());
    QStringList names;
    const qint32 picked = FDataEditNodeInfo->GetNodeInvTypes()->BuildList(names);
    if (picked < 0) {
        FCurrentKnoten = nullptr;
        FDatabase = nullptr;
        return false;
    }
    {
        // Filling must not trigger InvTypeChanged: the pages are built once, later, by
        // ShowObjInMethod.
        const QSignalBlocker blocker(CmBInvTypes);
        CmBInvTypes->addItems(names);
        CmBInvTypes->setCurrentIndex(picked);
    }
    // The row to return to when a later change of type is refused by CanLeaveRecord.
    FLastInvTypeIndex = picked;
    // Only an object lets the user choose the type. For the other kinds the list is hidden but
    // still filled, as SelectedInvType reads the type from it.
    TBarInvTyp->setVisible(kind == komnk_Object);
    FindPluginMethod();
    return true;
}

void TMES_Editor::FindPluginMethod()
{
    // Stays -1 if there is no main window, no handler or no suitable plug-in; the button then
    // remains hidden.
    FPluginMethod = -1;
    IKolvexMainWindow* main = KolvexMainWindow();
    TKolvexMethodHandler* handler = main ? main->GetMethodHandler() : nullptr;
    if (!handler)
        return;
    const TK3_MethodReferenzes& references = handler->Methods().MethodReferenzes;
    for (qsizetype i = 0; i < references.Count(); ++i) {
        const TK3_MethodReferenz* reference = references.Item(i);
        if (reference && reference->MethodPlugin && reference->MethodPlugin->CallMesEdit) {
            // The first plug-in able to take over wins. What is kept is its position in
            // MethodReferenzes, so it is valid only as long as the order of that list doesn't
            // change.
            FPluginMethod = qint32(i);
            SetButtonVisible(u"TB_ExecutePlugin"_s, true);
            // The button has no hint of its own: it names the plug-in it hands over to.
            if (QToolButton* button = ToolButton(u"TB_ExecutePlugin"_s))
                button->setToolTip(reference->MethodPlugin->VisibleName);
            return;
        }
    }
}

bool TMES_Editor::AcceptStartParams()
{
    // An empty object list is reported as an error, while a missing investigation type or data
    // type just refuses the start and leaves the no-data text.
    if (StartParams.ObjIDs.isEmpty())
        throw EKolvexError(kMsgEmptyObjectList, MessageText(kMsgEmptyObjectList));
    if (StartParams.InvTyp.isEmpty() || StartParams.DatTyp.isEmpty())
        return false;
    TPJO_Database* database = nullptr;
    // The password is needed only to open the database. It is cleared on success and on failure
    // alike, and the exception is passed on unchanged.
    try {
        database = OpenStartDatabase();
    } catch (...) {
        StartParams.ClearPassword();
        throw;
    }
    StartParams.ClearPassword();
    if (!database)
        return false;
    // Both types of the start text must exist in this database, otherwise the start is refused
    // before any editor state has changed.
    const qint32 regType = database->DatabaseINV().GetInvTypeRegType(StartParams.InvTyp);
    if (regType <= 0 || !database->DatabaseINV().DATATYPE_ROOT_FindDataType(StartParams.DatTyp))
        return false;
    FDatabase = database;
    // Without a node there is nobody to supply the node info, so it is filled here: read-only if
    // the database is, or if it permits queries only.
    FDataEditNodeInfo->SetMesDataReadOnly(database->IsReadOnly() || database->OnlyQuerys());
    // The list gets just this one entry, so row 0 can be selected without looking at the result of
    // BuildList.
    FDataEditNodeInfo->GetNodeInvTypes()->AddInvType(StartParams.InvTyp, StartParams.InvTyp, regType, QString(), 0);
    QStringList names;
    FDataEditNodeInfo->GetNodeInvTypes()->BuildList(names);
    {
        const QSignalBlocker blocker(CmBInvTypes);
        CmBInvTypes->addItems(names);
        CmBInvTypes->setCurrentIndex(0);
    }
    FLastInvTypeIndex = 0;
    return true;
}

TPJO_Database* TMES_Editor::OpenStartDatabase()
{
    // Gives null when the database list doesn't exist; AcceptStartParams treats that as a refusal.
    return KOMDB_Databases ? KOMDB_Databases->OpenDataBaseCOMEditMesData(StartParams) : nullptr;
}

TKClass_MESEditInvType* TMES_Editor::SelectedInvType() const
{
    const int index = CmBInvTypes->currentIndex();
    TKClass_MESEditInvTypes* types = FDataEditNodeInfo ? FDataEditNodeInfo->GetNodeInvTypes() : nullptr;
    if (!types || index < 0)
        return nullptr;
    // An entry may carry the index of its type as item data. Those added by addItems carry none,
    // so their row is the index: row 2 gives InvType(2).
    return types->InvType(CmBInvTypes->itemData(index).isValid() ? CmBInvTypes->itemData(index).toInt() : index);
}

// ---- Pages

bool TMES_Editor::PassesFilter(const TKClass_MeasurementDataType* DataType) const
{
    if (!DataType || DataType->Option_Hidden())
        return false;
    // Data types shown through a class page belong to measuring points only. With a start text
    // there is no node, so the answer is false there too.
    if (DataType->Option_KolvexClass())
        return FCurrentKnoten && FCurrentKnoten->GetKOMNodeKind() == komnk_MesPoint;
    return true;
}

QList<TKClass_MeasurementDataType*> TMES_Editor::PageDataTypes() const
{
    QList<TKClass_MeasurementDataType*> result;
    TKClass_MESEditInvType* entry = SelectedInvType();
    // An empty result is a normal answer: BuildPages then makes no pages and the message label
    // stays visible.
    if (!FDatabase || !entry)
        return result;
    TKClass_MeasurementDescription& description = FDatabase->DatabaseINV();
    TKClass_MeasurementInvType* invType = description.GetInvTypes()->FindInvType(entry->InvType());
    if (!invType)
        return result;
    // The start text names exactly one type. It is taken as it is, without the filter and the
    // configured order.
    if (FMesEditMode == tmemNoGOMSmpid) {
        if (TKClass_MeasurementDataType* type = description.DATATYPE_ROOT_FindDataType(StartParams.DatTyp))
            result.append(type);
        return result;
    }
    // Skips hidden types and those already in the list, which lets the two sources below overlap.
    const auto add = [&](TKClass_MeasurementDataType* type) {
        if (PassesFilter(type) && !result.contains(type))
            result.append(type);
    };
    if (TKClass_KolvexConfig* config = ProgramConfig()) {
        // The configured order goes first, the type's own list supplies the rest. With the order
        // "B,A" and the types A, B, C the pages come out as B, A, C.
        const QString order = config->DatTypesOrder.Values(invType->Code());
        for (const QString& code : order.split(u',', Qt::SkipEmptyParts))
            add(description.DATATYPE_ROOT_FindDataType(code.trimmed()));
    }
    for (const QString& code : invType->GetDataTypes())
        add(description.DATATYPE_ROOT_FindDataType(code));
    return result;
}

TMES_EditorPage* TMES_Editor::MakePage(TKClass_MeasurementDataType* DataType)
{
    auto* page = new TMES_EditorPage(this, DataType, FEditorPages);
    // The options are applied before the signals are connected. The other way round, setting the
    // boxes would store the options again and rebuild pages that are still being made.
    TKOwned<TKClass_MesEdit_DatTypOptions> options = ReadOptions(DataType->Code());
    page->ShowStfGroups->setChecked(options->ShowStfGrp());
    page->ShowExtParams->setChecked(options->ShowExtMesValues());
    page->ShowGraphics->setChecked(options->ShowGraphics());
    page->FillProgramList(FLaborSolution);
    connect(page->CBMesProgram, &QComboBox::currentIndexChanged, this, [this, page] { ProgramChanged(page); });
    connect(page->StfGroups, &QTabBar::currentChanged, this, [this, page](int index) { GroupChanged(page, index); });
    connect(page->ShowStfGroups, &QCheckBox::toggled, this,
            [this, page](bool checked) { ShowGroupsToggled(page, checked); });
    connect(page->ShowExtParams, &QCheckBox::toggled, this,
            [this, page](bool checked) { ShowExtToggled(page, checked); });
    connect(page->ShowGraphics, &QCheckBox::toggled, this,
            [this, page](bool checked) { ShowGraphicsToggled(page, checked); });
    connect(page->GraphicSplitter, &QSplitter::splitterMoved, this, [this] {
        // The height is recorded only while the charts are visible, so a splitter move without
        // them doesn't overwrite the remembered value.
        if (FPreviewPages && FPreviewPages->isVisible())
            FGraphicHeight = FPreviewPages->height();
    });
    FEditorPages->addTab(page, DataType->Name());
    return page;
}

void TMES_Editor::BuildPages()
{
    const QList<TKClass_MeasurementDataType*> types = PageDataTypes();
    // No page is made, but buttons and texts still have to be brought in line with the empty
    // window.
    if (types.isEmpty()) {
        SetControlStatus();
        SetControlText();
        return;
    }
    if (FMesEditMode == tmemNoGOMSmpid) {
        // The start text's settings of its data type; the "ad hoc" program lives only in this
        // run's program-wide description (never saved).
        const QString code = types.first()->Code();
        if (TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription()) {
            if (TKClass_MeasurementDataType* sysType = system->DATATYPE_ROOT_FindDataType(code)) {
                TKClass_MesPrograms* programs = sysType->GetMesPrograms();
                // BuildPages can run several times for one start. An existing program gets its
                // fields replaced, so no second one of the same name is added.
                if (TKClass_MesProgram* adHoc = programs->MESPROGRAM_Get(QString::fromLatin1(kMesProgAdHoc)))
                    adHoc->SetFields(StartParams.Parameters);
                else
                    programs->AddProgram(QString::fromLatin1(kMesProgAdHoc), StartParams.Parameters);
            }
        }
        // Has to be stored before MakePage, which reads the group setting back from the options.
        TKClass_MesEdit_DatTypOptions::WriteBool(code, u"ShowStfGrp"_s, StartParams.GrpVisible);
        TKClass_MesEdit_DatTypOptions::WriteString(code, u"MesProg"_s, QString::fromLatin1(kMesProgAdHoc));
        TKClass_MesEdit_DatTypOptions::WriteInteger(code, u"Defaults"_s, StartParams.NewRecordMode);
    }
    LabMessage->hide();
    FEditorPages = new TMES_EditorPages(ScrollArea);
    FEditorPages->setObjectName(u"EditorPages"_s);
    ScrollArea->layout()->addWidget(FEditorPages);
    // The two callbacks work as a pair: PageChanging may refuse and releases the old page,
    // PageChanged loads the new one.
    FEditorPages->OnChanging = [this](int index) { return PageChanging(index); };
    FEditorPages->OnChange = [this](QObject*) { PageChanged(); };
    FMesdataData = TK_Kolvex::CreateRoot<TKClass_MesdataData>();
    for (TKClass_MeasurementDataType* type : types)
        MakePage(type);
    int active = 0;
    // The last used data type is restored only in this mode. Elsewhere, or if no page has that
    // code, the first page opens.
    if (FMesEditMode == tmemGOMInvid) {
        const QString last = MainRegistryString("LastDataType", QString());
        for (int i = 0; i < FEditorPages->count(); ++i) {
            if (SameText(FEditorPages->Page(i)->DataType->Code(), last)) {
                active = i;
                break;
            }
        }
    }
    {
        // Signals are blocked and the page is activated explicitly below. Thus it loads exactly
        // once, even for index 0, where setCurrentIndex might change nothing and emit nothing.
        const QSignalBlocker blocker(FEditorPages);
        FEditorPages->setCurrentIndex(active);
    }
    ActivatePage(active);
    ReapplyEditMode();
    SetControlStatus();
    SetControlText();
}

TMES_EditorPage* TMES_Editor::ActivePage() const
{
    // Null while there are no pages, so this can be called at any time, also from SetControlStatus
    // on an empty window.
    return FEditorPages ? FEditorPages->Page(FEditorPages->currentIndex()) : nullptr;
}

TKClass_MeasurementDataType* TMES_Editor::ActiveDataType() const
{
    TMES_EditorPage* page = ActivePage();
    return page ? page->DataType : nullptr;
}

void TMES_Editor::ActivatePage(int Index)
{
    TMES_EditorPage* page = FEditorPages ? FEditorPages->Page(Index) : nullptr;
    if (!page)
        return;
    // Starts as "no measuring points", so an outcome left unset leads to the hint and not to an
    // empty grid.
    TMES_LoadOutcome outcome = mlo_NoMesPoints;
    TKClass_MesdataDataType* holder = LoadPageData(*page->DataType, outcome);
    if (outcome == mlo_Interrupted) {
        // Interrupted or without measuring points, the page stays in place with a hint instead of
        // the grid, and HasMethodObject then doesn't find a grid on it.
        page->ShowWithGrid(false, MessageText(kMsgInterrupted));
    } else if (outcome == mlo_NoMesPoints) {
        TKClass_MESEditInvType* entry = SelectedInvType();
        page->ShowWithGrid(false, FormatMessagePattern(MessageText(kMsgNoMesPoints),
                                                       {entry ? entry->InvTypeName() : QString()}) +
                                      u'\n' + MessageText(kMsgChooseOther));
    } else if (holder) {
        if (!page->DataType->Option_KolvexClass()) {
            // The program is selected before the grid is built, because the stored choice decides
            // what the combo box shows when BuildPageGrid is given the page.
            SelectStoredProgram(*page->CBMesProgram, *page->DataType);
            BuildPageGrid(*page, *page->DataType, *holder);
            // The extension frame starts without a record: null and -1 are the same values
            // ReleasePage uses to detach it.
            page->ExtMesValFrame->SetupFrame(FDatabase, nullptr, FDataEditNodeInfo->GetNodeUnitDestination(), -1);
        } else {
            ShowClassPage(*page, *holder);
        }
        // Reached only when data was loaded, so a page that ended in a hint doesn't become the
        // last used one.
        WriteSystemRegistryString(MesEditRegistryKey(), QString(), u"LastDataType"_s, page->DataType->Code());
    }
    SetControlStatus();
    SetControlText();
}

void TMES_Editor::ReleasePage(int Index)
{
    TMES_EditorPage* page = FEditorPages ? FEditorPages->Page(Index) : nullptr;
    if (!page)
        return;
    // The frame and the charts let go of the grid before it goes.
    page->ExtMesValFrame->SetupFrame(FDatabase, nullptr, FDataEditNodeInfo->GetNodeUnitDestination(), -1);
    ReleasePreviewPages();
    ReleaseClassPage();
    // There is one grid pointer for the whole editor. The test makes sure that releasing one page
    // doesn't delete a grid that sits on another.
    if (FEditGrid && page->MesValuePanel->isAncestorOf(FEditGrid)) {
        // The views are released before the grid itself is deleted, and the pointer is cleared so
        // that HasMethodObject no longer counts it.
        FEditGrid->ReleaseViews();
        delete FEditGrid.data();
        FEditGrid = nullptr;
    }
    // Leaves a blank page: this shows the empty hint, which is hidden again below. Nothing here
    // depends on a grid being there, so a page that showed only a hint can be released too.
    page->ShowWithGrid(false, QString());
    page->TopPanel->hide();
    page->OptionPanel->hide();
    page->HintPanel->hide();
}

bool TMES_Editor::CanLeaveRecord(bool ShowMessages, bool OnlyWhenEditing)
{
    // With OnlyWhenEditing, a window outside edit mode may always be left; nothing is saved or
    // checked.
    if (OnlyWhenEditing && !IsInEditMode())
        return true;
    try {
        if (IsClassPage())
            SaveClassRecord();
        if (FEditGrid) {
            // A pending validation message stops the process before anything is posted, so the
            // user stays on the record with the input intact.
            if (FEditGrid->HasValidMessage({})) {
                if (ShowMessages)
                    FEditGrid->ShowValidMessage();
                return false;
            }
            FEditGrid->PostDataEdit();
        }
    } catch (const std::exception& e) {
        // A failed save or post counts as "stay here" and not as an error for the caller.
        // ShowMessages decides whether the user learns the reason.
        if (ShowMessages)
            ShowExceptionDefault(this, e);
        return false;
    }
    return true;
}

bool TMES_Editor::PageChanging(int NewIndex)
{
    Q_UNUSED(NewIndex);
    // Returning false keeps the old tab, and that page hasn't been touched yet.
    if (!CanLeaveRecord(true, true))
        return false;
    // The old page is still the current one here; in PageChanged the index already points to the
    // new one.
    ReleasePage(FEditorPages->currentIndex());
    return true;
}

void TMES_Editor::PageChanged()
{
    // The old page was released in PageChanging, so this only has to load. Edit mode carries over
    // to the new page unless that one is read-only.
    ActivatePage(FEditorPages->currentIndex());
    ReapplyEditMode();
}

void TMES_Editor::ProgramChanged(TMES_EditorPage* Page)
{
    if (FInSettingsChange || !Page)
        return;
    // Held while the record is saved and during a refusal, where SelectStoredProgram moves the
    // combo box back and would call this handler again.
    FInSettingsChange = true;
    if (CanLeaveRecord(true, true)) {
        const int index = Page->CBMesProgram->currentIndex();
        QString key;
        // The fixed choices are stored under language-independent keys, since their displayed text
        // is translated. Tag 2, for example, stores kMesProgUsed; a named program is stored by its
        // own name.
        switch (TMES_EditorPage::ProgramTag(*Page->CBMesProgram, index)) {
        case 1: key = QString::fromLatin1(kMesProgAll); break;
        case 2: key = QString::fromLatin1(kMesProgUsed); break;
        case 3: key = QString::fromLatin1(kMesProgLabOrder); break;
        default: key = Page->CBMesProgram->itemText(index); break;
        }
        TKClass_MesEdit_DatTypOptions::WriteString(Page->DataType->Code(), u"MesProg"_s, key);
        const int pageIndex = FEditorPages->indexOf(Page);
        ReleasePage(pageIndex);
        // Lowered before the page is loaded, so that handlers called during the load aren't
        // ignored.
        FInSettingsChange = false;
        ActivatePage(pageIndex);
        ReapplyEditMode();
    } else {
        // The user may not leave the record, so the list goes back to the program that is still
        // displayed.
        SelectStoredProgram(*Page->CBMesProgram, *Page->DataType);
    }
    FInSettingsChange = false;
}

void TMES_Editor::GroupChanged(TMES_EditorPage* Page, int Index)
{
    if (FInSettingsChange || !Page)
        return;
    FInSettingsChange = true;
    if (!CanLeaveRecord(true, true)) {
        // Back to the stored group's tab.
        const QString stored = ReadOptions(Page->DataType->Code())->ParameterGroup();
        // The tab bar has already switched when this runs, so the refusal is undone by looking up
        // the stored group. The raised flag makes the resulting change signal harmless.
        for (int i = 0; i < Page->StfGroups->count(); ++i) {
            if (SameText(Page->StfGroups->tabData(i).toString(), stored))
                Page->StfGroups->setCurrentIndex(i);
        }
        FInSettingsChange = false;
        return;
    }
    // The rebuild destroys the grid and its focus. The focused record is noted first and focused
    // again afterwards; -1 means there was none.
    FStfGroupsRecord = FEditGrid ? FEditGrid->FocusedKolvexRecordIndex() : -1;
    TKClass_MesEdit_DatTypOptions::WriteString(Page->DataType->Code(), u"ParameterGroup"_s,
                                               Page->StfGroups->tabData(Index).toString());
    const int pageIndex = FEditorPages->indexOf(Page);
    ReleasePage(pageIndex);
    FInSettingsChange = false;
    ActivatePage(pageIndex);
    if (FStfGroupsRecord != -1 && FEditGrid)
        FEditGrid->SetFocusedKolvexRecordIndex(FStfGroupsRecord);
    ReapplyEditMode();
}

void TMES_Editor::ShowGroupsToggled(TMES_EditorPage* Page, bool Checked)
{
    if (FInSettingsChange || !Page)
        return;
    FInSettingsChange = true;
    if (!CanLeaveRecord(true, true)) {
        // Resetting the box emits toggled once more; the flag turns that call away.
        Page->ShowStfGroups->setChecked(!Checked);
        FInSettingsChange = false;
        return;
    }
    TKClass_MesEdit_DatTypOptions::WriteBool(Page->DataType->Code(), u"ShowStfGrp"_s, Checked);
    const int pageIndex = FEditorPages->indexOf(Page);
    ReleasePage(pageIndex);
    FInSettingsChange = false;
    ActivatePage(pageIndex);
    ReapplyEditMode();
}

void TMES_Editor::ShowExtToggled(TMES_EditorPage* Page, bool Checked)
{
    if (FInSettingsChange || !Page)
        return;
    // Only the panel changes, so neither a rebuild nor CanLeaveRecord is needed. It appears only
    // if this page holds the grid, but the choice is stored in either case.
    Page->ExtMesValPanel->setVisible(Checked && FEditGrid && Page->MesValuePanel->isAncestorOf(FEditGrid));
    TKClass_MesEdit_DatTypOptions::WriteBool(Page->DataType->Code(), u"ShowExtMesValues"_s, Checked);
}

void TMES_Editor::InvTypeChanged(int Index)
{
    if (FInSettingsChange)
        return;
    FInSettingsChange = true;
    if (CanLeaveRecord(true, true)) {
        // Updated only once the change is accepted; until then it holds the row to go back to.
        FLastInvTypeIndex = Index;
        // The list already stands on the new row, so the type ClearMethod stores as last used is
        // the newly chosen one.
        ClearMethod();
        FInSettingsChange = false;
        BuildPages();
    } else {
        CmBInvTypes->setCurrentIndex(FLastInvTypeIndex);
    }
    FInSettingsChange = false;
}

void TMES_Editor::ReapplyEditMode()
{
    // Works in one direction only: it ends edit mode on a read-only page but never starts it. The
    // pressed TB_Edit button itself is the edit mode, so it survives a rebuild without further
    // help.
    if (EditPressed() && IsReadOnlyPage())
        SetEditPressed(false);
}

// ---- Method-form operations

bool TMES_Editor::HasMethodObject()
{
    TMES_EditorPage* page = ActivePage();
    // A page that shows only a hint doesn't count. IsInEditMode builds on this, so a pressed edit
    // button alone isn't edit mode.
    return page && ((FEditGrid && page->MesValuePanel->isAncestorOf(FEditGrid)) || IsClassPage());
}

void TMES_Editor::ShowObjInMethod()
{
    BuildPages();
}

bool TMES_Editor::CanChangeNode(bool ShowMessage)
{
    // Outside edit mode the node can be changed at once; otherwise the record must first be saved
    // successfully.
    return CanLeaveRecord(ShowMessage, true);
}

void TMES_Editor::UpdateObjFromMethod()
{
    // The result is dropped on purpose of the signature: there is no return value, and the user
    // has already seen any message.
    CanLeaveRecord(true, true);
}

bool TMES_Editor::IsInEditMode()
{
    return HasMethodObject() && EditPressed();
}

void TMES_Editor::ClearMethod()
{
    if (FEditorPages) {
        // The release must precede the delete, as it detaches the extension frame and the charts
        // from the grid inside the page.
        ReleasePage(FEditorPages->currentIndex());
        delete FEditorPages;
        FEditorPages = nullptr;
        // Written only when there were pages, so calling this again on an empty window doesn't
        // touch the stored values.
        if (TKClass_MESEditInvType* entry = SelectedInvType()) {
            WriteSystemRegistryString(MesEditRegistryKey(), QString(), u"LastInvType"_s, entry->InvType());
            WriteSystemRegistryInteger(MesEditRegistryKey(), QString(), u"LastSampleType"_s,
                                       entry->SampleTypeNumber());
        }
    }
    FEditGrid = nullptr;
    // The loaded data goes after the pages, so no grid is left on screen when it is dropped.
    FMesdataData.reset();
    UnloadInvidDictionary();
    if (LabMessage)
        LabMessage->show();
    TKolvexMethodForm::ClearMethod();
}

void TMES_Editor::HandleObjDataChange(TMethodIdent SenderType)
{
    // Only changes reported by the CWT_BASEditor matter, and only if data is displayed. During a
    // node change the reload is skipped, since the pages are replaced anyway.
    if (SenderType != CWT_BASEditor || !HasMethodObject() || IsNodeChanging || !FCurrentKnoten)
        return;
    const TKOMNodeKind kind = FCurrentKnoten->GetKOMNodeKind();
    if (kind != komnk_Object && kind != komnk_MesPoint)
        return;
    // The investigation type list isn't touched, so BuildPages comes back with the same type
    // selected.
    ClearMethod();
    BuildPages();
}

void TMES_Editor::RemoveObjFromMethod()
{
    if (HasMethodObject())
        ClearMethod();
    TKolvexMethodForm::RemoveObjFromMethod();
}

void TMES_Editor::CallHelp()
{
    ShowHelpTopic(3791);
}

void TMES_Editor::LanguageChanged()
{
    TKolvexMethodForm::LanguageChanged();
    LabMessage->clear();
    FPreviewPages->SetTexts();
    // This chart page is redrawn when visible, because SetTexts alone doesn't rebuild its
    // contents.
    if (FPreviewPages->currentIndex() == TMES_PreviewPages::ppIonBalance && FPreviewPages->isVisible())
        RefreshPreviewPage();
    for (int i = 0; FEditorPages && i < FEditorPages->count(); ++i) {
        TMES_EditorPage* page = FEditorPages->Page(i);
        page->SetTexts();
        // Refilling loses the selection, so the stored program has to be selected again right
        // after it.
        page->FillProgramList(FLaborSolution);
        SelectStoredProgram(*page->CBMesProgram, *page->DataType);
    }
    SetControlText();
}

void TMES_Editor::SetControlText()
{
    setWindowTitle(MessageText(kMsgMeasurementData));
    // The hint names what a click will do, so it depends on the edit state and this method has to
    // run after that state changes.
    if (QToolButton* edit = ToolButton(u"TB_Edit"_s))
        edit->setToolTip(MessageText(EditPressed() ? kMsgStopEditing : kMsgEdit));
    FStatusPanel1->clear();
    FStatusPanel2->clear();
    CaptionPanel->setText(u"  "_s + MessageText(kMsgMeasurementData));
}

QStringList TMES_Editor::ButtonNames()
{
    QStringList names;
    for (const TButtonRule& rule : ButtonRules())
        names.append(rule.Names);
    return names;
}

TMES_Editor::TButtonState TMES_Editor::ButtonState(const QString& Name, const TButtonConditions& Conditions)
{
    for (const TButtonRule& rule : ButtonRules()) {
        // The first row containing the name decides. No member is read, so the state for any set
        // of conditions can be worked out without a loaded window.
        if (rule.Names.contains(Name))
            return {rule.Visible(Conditions), rule.Enabled(Conditions)};
    }
    return {};
}

void TMES_Editor::SetControlStatus()
{
    TButtonConditions c;
    // All conditions are collected once and then applied to each button, so the buttons of one
    // pass can't contradict each other.
    c.D = HasMethodObject();
    c.E = EditPressed();
    c.C = IsClassPage();
    c.L = FLaborSolution;
    // True only for a measuring point outside class pages and laboratory mode. TB_Import,
    // TB_SmpLink and TB_AddMultiLine are visible in no other case.
    c.P = FCurrentKnoten && FCurrentKnoten->GetKOMNodeKind() == komnk_MesPoint && !c.C && !c.L;
    c.R = IsReadOnlyPage();
    c.Pages = FEditorPages != nullptr;
    // The type conditions need a grid; without one they keep their initial values, so TB_Refresh,
    // which requires T, is disabled.
    if (TKClass_MeasurementDataType* type = FEditGrid ? ActiveDataType() : nullptr) {
        c.T = true;
        // Shows TB_GenDesc and TB_KillDesc. Example: for an L21 grid outside edit mode both are
        // visible but disabled, because they also need E.
        c.TIsL21 = SameText(type->Code(), u"L21"_s);
        c.TLabCondition = type->Option_LabCondition();
        c.TComplex = type->INFO_HasSubDataTypes() || type->INFO_IsSubDatType();
    }
    // The import is offered once a library registers the import wizard.
    IKolvexMainWindow* main = KolvexMainWindow();
    const TKolvexMethodHandler* handler = main ? main->GetMethodHandler() : nullptr;
    const bool canImport = handler && handler->CanStart(CWT_ImportMeasurementData);
    for (const QString& name : ButtonNames()) {
        if (QToolButton* button = ToolButton(name)) {
            const TButtonState state = ButtonState(name, c);
            // For all other names canImport has no effect; it can only take TB_Import away, not
            // show it against its rule.
            SetButtonVisible(name, state.Visible && (canImport || name != u"TB_Import"_s));
            button->setEnabled(state.Enabled);
        }
    }
}

// ---- Keyboard and layout

void TMES_Editor::keyPressEvent(QKeyEvent* event)
{
    // Without pages there is nothing to toggle or select, so the key goes straight to the base
    // form.
    if (!FEditorPages) {
        TKolvexMethodForm::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    TMES_EditorPage* page = ActivePage();
    if (!ctrl && !alt && FEditGrid && page && (event->key() == Qt::Key_F4 || event->key() == Qt::Key_F5)) {
        QCheckBox* box = event->key() == Qt::Key_F4 ? page->ShowExtParams : page->ShowGraphics;
        // Toggling the box runs its connected handler, so the key and a mouse click take the same
        // path, including storing the option.
        box->toggle();
        event->accept();
        return;
    }
    if ((ctrl || alt) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        // The key codes of the letters are consecutive: Key_C minus Key_A is 2, and 'A' plus 2
        // gives C.
        const QString letter = QChar(u'A' + (event->key() - Qt::Key_A));
        const bool shift = mods & Qt::ShiftModifier;
        for (int i = 0; i < FEditorPages->count(); ++i) {
            TMES_EditorPage* candidate = FEditorPages->Page(i);
            TKClass_ShortCut* shortCut = candidate->SysDataType ? candidate->SysDataType->GetShortCut() : nullptr;
            // All three modifiers must match exactly, so Ctrl+Shift+M doesn't trigger a shortcut
            // set to Ctrl+M. Pages without SysDataType have no shortcut and are passed over.
            if (!shortCut || !shortCut->IsAssigned() || shortCut->Ctrl() != ctrl || shortCut->Alt() != alt ||
                shortCut->Shift() != shift || !SameText(shortCut->Letter(), letter))
                continue;
            // If the page is already in front or can't be selected, the key isn't accepted here
            // and goes on to the base form. Only the first page with a matching shortcut is tried.
            if (i != FEditorPages->currentIndex() && FEditorPages->SelectPage(i)) {
                event->accept();
                return;
            }
            break;
        }
    }
    TKolvexMethodForm::keyPressEvent(event);
}

void TMES_Editor::resizeEvent(QResizeEvent* event)
{
    TKolvexMethodForm::resizeEvent(event);
    PlaceMessageLabel();
    // The first panel takes at least two thirds of the bar: 600 pixels of 900.
    FStatusPanel1->setMinimumWidth(FStatusBar->width() * 2 / 3);
}

void TMES_Editor::PlaceMessageLabel()
{
    if (!LabMessage)
        return;
    // The size is fitted to the current text first, since the position is computed from it. With a
    // scroll window 800 wide and a label 200 wide, the left edge is 400 - 100 = 300.
    LabMessage->adjustSize();
    LabMessage->move(ScrollWin->width() / 2 - LabMessage->width() / 2,
                     ScrollWin->height() / 2 - LabMessage->height() / 2);
}
