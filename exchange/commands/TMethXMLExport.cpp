/*
 * Exports one object or the hits of a query as XML, to single files, a ZIP file, one big file or a
 * database. The controls write the user's choices into FOptions, and while FInSetup is set most
 * handlers leave the options alone. StartExport saves the options, opens the outputs, prepares the
 * chosen template and hands it to ExportQuery or ExportSingleObject. Both send each object through
 * ExportOneObject, which fills a copy of the template, and WriteOutput, which delivers it and
 * marks its row. Finish closes the outputs and sets FAllDone, after which SetControlStatus leaves
 * the buttons alone.
 */
#include "exchange/commands/TMethXMLExport.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "db/project/TK_KQResult.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_ExportOptions.h"
#include "exchange/xml/TK_XML_Node.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace TMethXMLExport_impl {
namespace {

constexpr qint32 kHelpTopic = 7079;
constexpr qint32 kMethodImage = 102;
// The state and the detail lines of a row are kept under roles of their own in column 0, apart
// from the displayed text and icon. RowState and RowDetails read them back.
constexpr int kRoleState = Qt::UserRole + 1;
constexpr int kRoleDetails = Qt::UserRole + 2;
// The pictures of the row states among the property images.
constexpr qint32 kStateImages[] = {14, 364, 420, 91, 93, 112};

constexpr quint16 kMsgTitle = 5703;
constexpr quint16 kMsgHeader = 5716;
constexpr quint16 kMsgHelp = 5717;
constexpr quint16 kMsgTargetFolder = 2552;
constexpr quint16 kMsgTemplate = 5718;
constexpr quint16 kMsgConfigure = 4883;
constexpr quint16 kMsgDescription = 3491;
constexpr quint16 kMsgOutputType = 2613;
constexpr quint16 kMsgSingleFiles = 8401;
constexpr quint16 kMsgZipFile = 8290;
constexpr quint16 kMsgDatabase = 8429;
constexpr quint16 kMsgOverwrite = 8299;
constexpr quint16 kMsgSynchronize = 10022;
constexpr quint16 kMsgSource = 3564;
constexpr quint16 kMsgIDField = 8162;
constexpr quint16 kMsgTimeStamp = 8163;
constexpr quint16 kMsgDestination = 4139;
constexpr quint16 kMsgTargetDatabase = 2361;
constexpr quint16 kMsgWriteLog = 8439;
constexpr quint16 kMsgDetails = 5757;
constexpr quint16 kMsgExportedObjects = 8294;
constexpr quint16 kMsgNumber = 7829;
constexpr quint16 kMsgObjectName = 4240;
constexpr quint16 kMsgSize = 8533;
constexpr quint16 kMsgProceed = 6436;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgHelpButton = 2684;
constexpr quint16 kMsgCancel = 1560;
constexpr quint16 kMsgExport = 2438;
constexpr quint16 kMsgUnchanged = 8952;
constexpr quint16 kMsgTimeLeft = 8282;
constexpr quint16 kMsgObjectsDone = 8281;
constexpr quint16 kMsgSavingFile = 8402;
constexpr quint16 kMsgNoHits = 8297;
constexpr quint16 kMsgTemplateFaulty = 8283;
constexpr quint16 kMsgNotForDatabase = 10021;
constexpr quint16 kMsgWarning = 5950;
constexpr quint16 kMsgXMLFilter = 8408;
constexpr quint16 kMsgFileNotCreated = 1709;
constexpr quint16 kMsgFileError = 8482;
constexpr quint16 kMsgFolderMissing = 8212;
constexpr quint16 kMsgTemplateMissing = 8477;
constexpr quint16 kMsgTargetUnknown = 8478;

TMethXMLExport::TConfigTester& installedTester()
{
    // A static inside the function is created on the first call, so a tester can be installed
    // during program start without depending on the order in which files are initialised.
    static TMethXMLExport::TConfigTester tester;
    return tester;
}

// Returns a reference to the pointer, so that InstallXMLExportDatabaseTarget can exchange it in
// place.
IXMLExportDatabaseTarget*& installedTarget()
{
    static IXMLExportDatabaseTarget* target = nullptr;
    return target;
}

QString Label(quint16 Message)
{
    return GetResMessage(Message) + u':';
}

// Opens the file for writing through a temporary file in its folder; 1709 when it cannot.
std::unique_ptr<QSaveFile> OpenSaveFile(const QString& FileName)
{
    // QSaveFile leaves an existing file under this name as it is until Commit. Destroying the
    // object without a commit drops what was written.
    auto file = std::make_unique<QSaveFile>(FileName);
    if (!file->open(QIODevice::WriteOnly))
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {FileName});
    return file;
}

void WriteAll(QSaveFile& File, const QByteArray& Bytes)
{
    // A short write, for example on a full disk, counts as a failure just like an error result.
    if (File.write(Bytes) != Bytes.size())
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {File.fileName()});
}

// Renames the temporary file over the target; 1709 when it cannot.
void Commit(std::unique_ptr<QSaveFile>& File)
{
    // An output that was not opened is null, so Finish can call this for each file without asking
    // first.
    if (!File)
        return;
    // Ownership is taken out of the caller's pointer before the commit. Whatever the outcome, the
    // member is null afterwards and the same file cannot be committed twice.
    const std::unique_ptr<QSaveFile> file = std::move(File);
    if (!file->commit())
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {file->fileName()});
}

// Sets the flag for the lifetime of the guard.
class TFlagGuard {
public:
    explicit TFlagGuard(bool& Flag) : FFlag(Flag) { FFlag = true; }
    // The flag is cleared, not set back to its earlier value. Two guards on the same flag must
    // therefore not overlap, or the inner one would end the setup too early; SetupAutoStartParams
    // closes its guards before it calls LoadSettings.
    ~TFlagGuard() { FFlag = false; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    bool& FFlag;
};

} // namespace
} // namespace TMethXMLExport_impl

IXMLExportDatabaseTarget* InstallXMLExportDatabaseTarget(IXMLExportDatabaseTarget* Target)
{
    // Hands back the target installed before, so a caller can restore it later. The pointer is not
    // owned here, and null removes the target.
    return std::exchange(TMethXMLExport_impl::installedTarget(), Target);
}

IXMLExportDatabaseTarget* XMLExportDatabaseTarget()
{
    return TMethXMLExport_impl::installedTarget();
}

QString XMLExportTimeLeftText(qint64 Elapsed, qint32 Done, qint32 MaxTodo)
{
    using namespace TMethXMLExport_impl;
    // Projects the average time per finished object onto the rest: 30 seconds for 3 of 10 objects
    // give 30 * 7 / 3 = 70 seconds. With nothing finished yet, or nothing left, the result is 0,
    // which also avoids a division by zero.
    double left = 0;
    if (Done > 0 && MaxTodo > Done)
        left = std::nearbyint(double(Elapsed) * double(MaxTodo - Done) / double(Done));
    return Label(kMsgTimeLeft) + u' ' + KDO_SecondsToText(qint64(qMax(0.0, left)));
}

// ---------------------------------------------------------------------------------------------
// The form

TMethXMLExport::TMethXMLExport(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace TMethXMLExport_impl;
    setObjectName(u"XMLExport"_s);
    QLabel* icon = NewMethodIcon(*this);
    LBHeader = NewBoldLabel(*this, "LBHeader");
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    Pages = new QStackedWidget(this);

    // Settings page.
    SettingsPage = new QWidget(Pages);
    auto* settings = new QGridLayout(SettingsPage);
    LBDestpath = new QLabel(SettingsPage);
    Edit_Destpath = new QLineEdit(SettingsPage);
    Edit_Destpath->setObjectName(u"Edit_Destpath"_s);
    Edit_DestpathBtn = new QToolButton(SettingsPage);
    Edit_DestpathBtn->setObjectName(u"Edit_DestpathBtn"_s);
    Edit_DestpathBtn->setText(u"..."_s);
    LBDocs = new QLabel(SettingsPage);
    CB_Docs = new QComboBox(SettingsPage);
    CB_Docs->setObjectName(u"CB_Docs"_s);
    Btn_OpenConfig = new QToolButton(SettingsPage);
    Btn_OpenConfig->setObjectName(u"Btn_OpenConfig"_s);
    Btn_OpenConfig->setText(u"..."_s);
    // The labels stand above their fields.
    LBDestpath->setBuddy(Edit_Destpath);
    LBDocs->setBuddy(CB_Docs);
    settings->addWidget(LBDestpath, 0, 0, 1, 2);
    settings->addWidget(Edit_Destpath, 1, 0);
    settings->addWidget(Edit_DestpathBtn, 1, 1);
    settings->addWidget(LBDocs, 2, 0, 1, 2);
    settings->addWidget(CB_Docs, 3, 0);
    settings->addWidget(Btn_OpenConfig, 3, 1);

    // Builds a header button in the given grid row and its panel in the row below. The calls with
    // rows 4, 6 and 8 therefore take up rows 4 to 9, and the log box follows in row 10.
    auto category = [&](QToolButton*& Header, QWidget*& Panel, const char* Name, int Row) {
        Header = new QToolButton(SettingsPage);
        Header->setObjectName(QString::fromLatin1(Name));
        Header->setCheckable(true);
        Header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        Header->setArrowType(Qt::RightArrow);
        Header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Panel = new QWidget(SettingsPage);
        settings->addWidget(Header, Row, 0, 1, 2);
        settings->addWidget(Panel, Row + 1, 0, 1, 2);
        // The button is copied into a local pointer, because the handler runs long after the
        // reference parameter has gone out of scope.
        QToolButton* header = Header;
        connect(Header, &QToolButton::clicked, this, [this, header] { CategoryPanelFlip(header); });
    };
    category(Category_Description, Panel_Description, "Category_Description", 4);
    Memo_Description = new QPlainTextEdit(Panel_Description);
    Memo_Description->setObjectName(u"Memo_Description"_s);
    Memo_Description->setReadOnly(true);
    (new QVBoxLayout(Panel_Description))->addWidget(Memo_Description);

    category(Category_Output, Panel_Output, "Category_Output", 6);
    auto* output = new QVBoxLayout(Panel_Output);
    RB_File = new QRadioButton(Panel_Output);
    RB_File->setObjectName(u"RB_File"_s);
    RB_ZipFile = new QRadioButton(Panel_Output);
    RB_ZipFile->setObjectName(u"RB_ZipFile"_s);
    RB_Database = new QRadioButton(Panel_Output);
    RB_Database->setObjectName(u"RB_Database"_s);
    RB_BigFile = new QRadioButton(Panel_Output);
    RB_BigFile->setObjectName(u"RB_BigFile"_s);
    // Not offered on the form, yet stored settings and the automatic start can still select it, so
    // it is connected and handled like the others.
    RB_BigFile->setVisible(false);
    Check_Override = new QCheckBox(Panel_Output);
    Check_Override->setObjectName(u"Check_Override"_s);
    for (QWidget* widget : std::initializer_list<QWidget*>{RB_File, RB_ZipFile, RB_Database, RB_BigFile, Check_Override})
        output->addWidget(widget);

    category(Category_Synchronize, Panel_Synchronize, "Category_Synchronize", 8);
    auto* sync = new QGridLayout(Panel_Synchronize);
    Edit_SourceIDField = new QLineEdit(Panel_Synchronize);
    Edit_SourceIDField->setObjectName(u"Edit_SourceIDField"_s);
    Edit_SourceTimeStampField = new QLineEdit(Panel_Synchronize);
    Edit_SourceTimeStampField->setObjectName(u"Edit_SourceTimeStampField"_s);
    Check_UpdateBMLIDInSourceDB = new QCheckBox(Panel_Synchronize);
    Check_UpdateBMLIDInSourceDB->setObjectName(u"Check_UpdateBMLIDInSourceDB"_s);
    CB_TargetDB = new QComboBox(Panel_Synchronize);
    CB_TargetDB->setObjectName(u"CB_TargetDB"_s);
    Edit_TargetIDField = new QLineEdit(Panel_Synchronize);
    Edit_TargetIDField->setObjectName(u"Edit_TargetIDField"_s);
    Edit_TargetTimeStampField = new QLineEdit(Panel_Synchronize);
    Edit_TargetTimeStampField->setObjectName(u"Edit_TargetTimeStampField"_s);
    // Places a label and its field side by side. Columns 0 and 1 hold the source, columns 2 and 3
    // the destination. Inside this lambda Label is the parameter, not the function of that name.
    auto addLabelled = [&](QLabel*& Label, QWidget* Field, int Row, int Column) {
        Label = new QLabel(Panel_Synchronize);
        sync->addWidget(Label, Row, Column);
        sync->addWidget(Field, Row, Column + 1);
    };
    FSyncSource = new QLabel(Panel_Synchronize);
    FSyncDestination = new QLabel(Panel_Synchronize);
    sync->addWidget(FSyncSource, 0, 0, 1, 2);
    addLabelled(FLBSourceID, Edit_SourceIDField, 1, 0);
    addLabelled(FLBSourceTime, Edit_SourceTimeStampField, 2, 0);
    sync->addWidget(Check_UpdateBMLIDInSourceDB, 3, 0, 1, 2);
    sync->addWidget(FSyncDestination, 0, 2, 1, 2);
    addLabelled(FLBTargetDB, CB_TargetDB, 1, 2);
    addLabelled(FLBTargetID, Edit_TargetIDField, 2, 2);
    addLabelled(FLBTargetTime, Edit_TargetTimeStampField, 3, 2);
    Check_WriteLogFile = new QCheckBox(SettingsPage);
    Check_WriteLogFile->setObjectName(u"Check_WriteLogFile"_s);
    settings->addWidget(Check_WriteLogFile, 10, 0, 1, 2);
    // The empty last row takes the spare height, so the controls stay together at the top.
    settings->setRowStretch(11, 1);
    Pages->addWidget(SettingsPage);

    // Process page.
    ProcessPage = new QWidget(Pages);
    auto* process = new QVBoxLayout(ProcessPage);
    FLBDetails = new QLabel(ProcessPage);
    Memo_Details = new QPlainTextEdit(ProcessPage);
    Memo_Details->setObjectName(u"Memo_Details"_s);
    Memo_Details->setReadOnly(true);
    FLBObjects = new QLabel(ProcessPage);
    FInfoList = new QTreeWidget(ProcessPage);
    FInfoList->setObjectName(u"FInfoList"_s);
    FInfoList->setColumnCount(3);
    FInfoList->setRootIsDecorated(false);
    FInfoList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FInfoList->header()->resizeSection(0, 70);
    FInfoList->header()->resizeSection(1, 270);
    FInfoList->header()->resizeSection(2, 90);
    auto* status = new QHBoxLayout;
    StatusPanel1 = new QLabel(ProcessPage);
    StatusPanel2 = new QLabel(ProcessPage);
    StatusPanel3 = new QLabel(ProcessPage);
    ProgressBar = new QProgressBar(ProcessPage);
    ProgressBar->setVisible(false);
    status->addWidget(StatusPanel1);
    status->addWidget(StatusPanel2, 1);
    status->addWidget(StatusPanel3);
    status->addWidget(ProgressBar);
    process->addWidget(FLBDetails);
    process->addWidget(Memo_Details);
    process->addWidget(FLBObjects);
    process->addWidget(FInfoList, 1);
    process->addLayout(status);
    Pages->addWidget(ProcessPage);

    ButtonExecute = NewFormButton(*this, "ButtonExecute", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, icon, {LBHeader, LBHelp}, {Pages}, {ButtonExecute, ButtonCancel}, ButtonHelp, 0);
    FMethodIcon = icon;
    resize(560, 620);

    // Failures of the handlers reach the program's error dialog.
    auto guarded = [this](void (TMethXMLExport::*Handler)()) {
        // Wraps a handler so that its exception ends in the error dialog and does not leave the Qt
        // slot. The member pointer is captured by value, since the connection outlives the
        // constructor.
        return [this, Handler] {
            try {
                (this->*Handler)();
            } catch (...) {
                HandleCurrentException(this);
            }
        };
    };
    connect(ButtonExecute, &QPushButton::clicked, this, guarded(&TMethXMLExport::ButtonExecuteClick));
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(Btn_OpenConfig, &QToolButton::clicked, this, guarded(&TMethXMLExport::Btn_OpenConfigClick));
    connect(Edit_DestpathBtn, &QToolButton::clicked, this, [this] { Edit_DestpathBtnClick(); });
    // The textChanged signal also fires when code sets the text, unlike the clicked signals below.
    // For that reason the handlers of the fields for IDs and time stamps have to test FInSetup.
    connect(Edit_Destpath, &QLineEdit::textChanged, this, [this] { Edit_DestpathChange(); });
    connect(CB_Docs, &QComboBox::currentIndexChanged, this, guarded(&TMethXMLExport::CB_DocsChange));
    connect(CB_TargetDB, &QComboBox::currentIndexChanged, this, [this] { CB_TargetDBChange(); });
    connect(Edit_SourceIDField, &QLineEdit::textChanged, this, [this] { Edit_SourceIDFieldChange(); });
    connect(Edit_SourceTimeStampField, &QLineEdit::textChanged, this, [this] { Edit_SourceTimeStampFieldChange(); });
    connect(Edit_TargetIDField, &QLineEdit::textChanged, this, [this] { Edit_TargetIDFieldChange(); });
    connect(Edit_TargetTimeStampField, &QLineEdit::textChanged, this, [this] { Edit_TargetTimeStampFieldChange(); });
    connect(Check_UpdateBMLIDInSourceDB, &QCheckBox::clicked, this, [this] { Check_UpdateBMLIDInSourceDBClick(); });
    connect(Check_WriteLogFile, &QCheckBox::clicked, this, [this] { Check_WriteLogFileClick(); });
    for (QRadioButton* button : {RB_File, RB_ZipFile, RB_Database, RB_BigFile})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // A change of choice toggles two buttons, the old one off and the new one on. Reacting
            // to the checked one alone runs RB_ExportOutput once, when the new state is already in
            // place.
            if (checked)
                RB_ExportOutput();
        });
    connect(Check_Override, &QCheckBox::clicked, this, [this](bool checked) {
        if (!FInSetup && FOptions)
            FOptions->XML_ExportOptionsFile()->SetOverrideExisting(checked);
    });
    connect(FInfoList, &QTreeWidget::itemClicked, this, [this] { FInfoListClick(); });
}

TMethXMLExport::~TMethXMLExport() = default;

void TMethXMLExport::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*FMethodIcon, TMethXMLExport_impl::kMethodImage);
    Pages->setCurrentWidget(SettingsPage);
    // "Output type" expanded, the two others collapsed.
    CategoryPanelFlip(Category_Output);
}

void TMethXMLExport::BeforeDestruction()
{
    // Outputs still open at this point belong to an export that did not reach Finish. They are
    // given up without a commit, so files already present under those names keep their contents.
    FZip.Discard();
    FLogFile.reset();
    FBigFile.reset();
    if (FInfoList)
        FInfoList->clear();
    TKolvexMethodForm::BeforeDestruction();
}

void TMethXMLExport::SetControlResources()
{
    using namespace TMethXMLExport_impl;
    setWindowTitle(GetResMessage(kMsgTitle));
    LBHeader->setText(GetResMessage(kMsgHeader));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LBDestpath->setText(Label(kMsgTargetFolder));
    LBDocs->setText(Label(kMsgTemplate));
    Btn_OpenConfig->setToolTip(GetResMessage(kMsgConfigure));
    Edit_DestpathBtn->setToolTip(GetResMessage(kMsgTargetFolder));
    for (const auto& [header, message] : {std::pair{Category_Description, kMsgDescription},
                                          std::pair{Category_Output, kMsgOutputType},
                                          std::pair{Category_Synchronize, kMsgSynchronize}}) {
        header->setText(GetResMessage(message));
        header->setToolTip(GetResMessage(message));
    }
    RB_File->setText(GetResMessage(kMsgSingleFiles));
    RB_ZipFile->setText(GetResMessage(kMsgZipFile));
    RB_Database->setText(GetResMessage(kMsgDatabase));
    // A filter text has the form "name|pattern"; the part before the first bar serves as the
    // caption.
    RB_BigFile->setText(GetResMessage(kMsgXMLFilter).section(u'|', 0, 0));
    Check_Override->setText(GetResMessage(kMsgOverwrite));
    FSyncSource->setText(GetResMessage(kMsgSource));
    FSyncDestination->setText(GetResMessage(kMsgDestination));
    FLBSourceID->setText(Label(kMsgIDField));
    FLBSourceTime->setText(Label(kMsgTimeStamp));
    FLBTargetDB->setText(Label(kMsgTargetDatabase));
    FLBTargetID->setText(Label(kMsgIDField));
    FLBTargetTime->setText(Label(kMsgTimeStamp));
    Check_UpdateBMLIDInSourceDB->setText(u"BMLID für neu exportierte Objekte in der Quelldatenbank speichern"_s);
    Check_WriteLogFile->setText(GetResMessage(kMsgWriteLog));
    FLBDetails->setText(Label(kMsgDetails));
    FLBObjects->setText(Label(kMsgExportedObjects));
    FInfoList->setHeaderLabels({GetResMessage(kMsgNumber), GetResMessage(kMsgObjectName), GetResMessage(kMsgSize)});
    // The caption follows the running state, so setting the texts again during an export does not
    // turn the cancel button back into the start button.
    ButtonExecute->setText(GetResMessage(FExportRunning ? kMsgCancel : kMsgProceed));
    ButtonCancel->setText(GetResMessage(kMsgClose));
    ButtonHelp->setText(GetResMessage(kMsgHelpButton));
}

void TMethXMLExport::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    const TMethXMLExport_impl::TFlagGuard guard(FInSetup);
    Edit_Destpath->setText(u"C:\\Program Files\\Kolvex\\Export"_s);
    CB_Docs->clear();
    CB_Docs->addItem(u"SEP3 --> BoreholeML v2.0"_s);
    // Set last, because the changes to the folder and the template box above run SetControlStatus,
    // which would otherwise have the final word on this button.
    ButtonExecute->setEnabled(true);
}

void TMethXMLExport::CallHelp()
{
    ShowHelpTopic(TMethXMLExport_impl::kHelpTopic);
}

void TMethXMLExport::CreateMethodObjects()
{
    FOptions = TK_Kolvex::CreateRoot<TKClass_XML_ExportOptions>();
    // The new options object holds no stored values yet, so LoadSettings has to read the registry
    // once more.
    FSettingsLoaded = false;
}

void TMethXMLExport::FreeMethodObjects()
{
    FZip.Discard();
    FLogFile.reset();
    FBigFile.reset();
    if (FInfoList)
        FInfoList->clear();
    // With the templates gone, the next LoadSettings loads their file again and refills the box.
    FTemplates.reset();
    FOptions.reset();
}

bool TMethXMLExport::LoadObjToMethod()
{
    bool taken = false;
    // An object node selects the export of one object. Otherwise the node must be an object query,
    // whose hits are exported together.
    if (ObjectAs<TKOMDB_Object>(KOMClass())) {
        FMode = em_singleObject;
        taken = true;
    } else if (auto* node = ObjectAs<TKOM_Elementar>(KOMClass()); node && node->IsKOMNodeKind(komnk_ObjectQuery)) {
        FMode = em_Query;
        taken = true;
    }
    // The settings are loaded and the buttons set for a refused node as well; the result alone
    // tells whether the node was taken.
    LoadSettings();
    SetControlStatus();
    return taken;
}

void TMethXMLExport::LoadSettings()
{
    using namespace TMethXMLExport_impl;
    if (!FOptions)
        return;
    const TFlagGuard guard(FInSetup);
    // The registry is read once for each options object. SetupAutoStartParams relies on this: it
    // changes the options and then calls LoadSettings to show them, and a second read would
    // overwrite its values.
    if (!FSettingsLoaded) {
        FOptions->LoadFromRegistry();
        FSettingsLoaded = true;
    }
    Edit_Destpath->setText(FOptions->ExportFolder());
    // FTemplates stays null when no template file was found, so the search is repeated on the next
    // call.
    if (!FTemplates)
        LoadTemplates();
    ShowTemplateDescription();
    switch (FOptions->ExportTarget()) {
    case xmlET_ZipFile: RB_ZipFile->setChecked(true); break;
    case xmlET_Database: RB_Database->setChecked(true); break;
    case xmlET_BigFile: RB_BigFile->setChecked(true); break;
    // Any target without a case of its own falls back to single files.
    default: RB_File->setChecked(true); break;
    }
    Check_Override->setChecked(FOptions->XML_ExportOptionsFile()->OverrideExisting());
    Check_WriteLogFile->setChecked(FOptions->XML_ExportLogOptions()->WriteLog());
    const TKClass_XML_ExportOptionsDB* db = FOptions->XML_ExportOptionsDB();
    Edit_SourceIDField->setText(db->Source_IDField());
    Edit_SourceTimeStampField->setText(db->Source_TimeStampField());
    Check_UpdateBMLIDInSourceDB->setChecked(db->Source_UpdateBMLID());
    Edit_TargetIDField->setText(db->Target_IDField());
    Edit_TargetTimeStampField->setText(db->Target_TimeStampField());
    // Clearing the box and adding the first name both change the current index. Without FInSetup,
    // CB_TargetDBChange would store that first name as the target, and the lookup below would no
    // longer find the user's choice.
    CB_TargetDB->clear();
    if (KOMDB_Databases) {
        for (qsizetype i = 0; i < KOMDB_Databases->Count(); ++i) {
            if (auto* database = ObjectAs<TK_Kolvex>(KOMDB_Databases->ChildNode(i)))
                CB_TargetDB->addItem(database->UserClassName());
        }
    }
    // A stored database that is not in the list gives -1, so nothing is selected rather than some
    // other database.
    CB_TargetDB->setCurrentIndex(CB_TargetDB->findText(db->Target_DB()));
    // Called outright, because a radio button that was already checked emits no signal when it is
    // checked again.
    UpdateOutputControls();
}

void TMethXMLExport::LoadTemplates()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString file = config && config->ConfigSystem() ? config->ConfigSystem()->XMLTemplateFile() : QString();
    CB_Docs->clear();
    // Without a template file the box stays empty and FTemplates null, and SetControlStatus then
    // keeps the export button disabled.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    FTemplates = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
    FTemplates->LoadKolvexClassFromFile(file, true);
    const TKClass_XML_Documents* documents = FTemplates->XML_Documents();
    for (qsizetype i = 0; i < documents->Count(); ++i)
        CB_Docs->addItem(documents->Document(i)->DisplayName());
    const qint32 stored = CB_Docs->findText(FOptions->TemplateName());
    // The stored template is selected if it still exists, else the first one. With three templates
    // and a stored name at index 2 the result is 2, with an unknown name 0, and with no template
    // at all -1.
    CB_Docs->setCurrentIndex(stored >= 0 ? stored : (CB_Docs->count() > 0 ? 0 : -1));
}

TKClass_XML_Document* TMethXMLExport::SelectedTemplate() const
{
    if (!FTemplates || CB_Docs->currentIndex() < 0)
        return nullptr;
    // The lookup uses the text of the box, which LoadTemplates filled with display names; the two
    // have to stay the same.
    return FTemplates->XML_Documents()->DocumentByName(CB_Docs->currentText());
}

void TMethXMLExport::ShowTemplateDescription()
{
    using namespace TMethXMLExport_impl;
    const TKClass_XML_Document* document = SelectedTemplate();
    Memo_Description->setPlainText(document ? document->Description() : QString());
    // This is only a warning; the choice is left as it is, and SetControlStatus keeps the export
    // button disabled for this combination.
    if (document && RB_Database->isChecked() && !document->CanUseForDBExport())
        MsgBoxResOK(kMsgNotForDatabase, kMsgWarning, mtWarning);
}

void TMethXMLExport::UpdateOutputControls()
{
    // Overwriting is a question for single files alone, so the box is locked for the other
    // targets.
    Check_Override->setEnabled(RB_File->isChecked());
    Category_Synchronize->setVisible(RB_Database->isChecked());
    // The panel follows both the target and the open state of its header. Returning to the
    // database target thus shows it again if it had been open.
    Panel_Synchronize->setVisible(RB_Database->isChecked() && Category_Synchronize->isChecked());
}

void TMethXMLExport::SetControlStatus()
{
    // While an export runs, the button serves to cancel it, and after Finish it has to stay
    // disabled. A late change signal must not alter either state.
    if (!ButtonExecute || FExportRunning || FAllDone)
        return;
    const TKClass_XML_Document* document = SelectedTemplate();
    // The database is offered when the template allows it and a target has been installed to
    // receive the objects.
    const bool forDatabase = document && document->CanUseForDBExport() && XMLExportDatabaseTarget();
    RB_Database->setVisible(forDatabase);
    Btn_OpenConfig->setEnabled(bool(TMethXMLExport_impl::installedTester()));
    bool enabled = FTemplates && document && FOptions && FOptions->ExportFolderOK();
    // A hidden radio button can still be checked, for instance from stored settings. This test
    // keeps such a choice from being started.
    if (enabled && RB_Database->isChecked())
        enabled = forDatabase;
    ButtonExecute->setEnabled(enabled);
}

void TMethXMLExport::CategoryPanelFlip(QToolButton* Expanded)
{
    const std::pair<QToolButton*, QWidget*> panels[] = {{Category_Description, Panel_Description},
                                                        {Category_Output, Panel_Output},
                                                        {Category_Synchronize, Panel_Synchronize}};
    // A click has already switched the checked state when this runs, so a checked header means
    // open. The "flipped" property is missing on the first call for a header, which lets
    // AfterConstruction open a panel whose header is still unchecked; a later click on it closes
    // the panel.
    const bool expand = Expanded && (Expanded->isChecked() || !Expanded->isCheckable() || FInSetup ||
                                     !Expanded->property("flipped").isValid());
    // At most one panel is open: the loop closes the others, and all of them when the given header
    // was closed.
    for (const auto& [header, panel] : panels) {
        const bool open = expand && header == Expanded;
        header->setChecked(open);
        header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        // Before the form is shown no header is visible; only a hidden one keeps its panel shut.
        panel->setVisible(open && !header->isHidden());
    }
    if (Expanded)
        Expanded->setProperty("flipped", true);
}

void TMethXMLExport::Edit_DestpathBtnClick()
{
    // The dialog starts in the present folder. On success the new text triggers
    // Edit_DestpathChange, which stores the folder, so it is not stored here.
    QString folder = Edit_Destpath->text();
    if (EFO_SelectFolderRecent(TMethXMLExport_impl::Label(TMethXMLExport_impl::kMsgTargetFolder), folder, QString(),
                               true))
        Edit_Destpath->setText(folder);
}

void TMethXMLExport::Edit_DestpathChange()
{
    if (FOptions)
        FOptions->SetExportFolder(Edit_Destpath->text());
    SetControlStatus();
}

void TMethXMLExport::CB_DocsChange()
{
    using namespace TMethXMLExport_impl;
    // Runs during setup too, because the buttons depend on the selection no matter who made it.
    SetControlStatus();
    if (FInSetup || !FOptions)
        return;
    try {
        FOptions->SetTemplateName(CB_Docs->currentText());
        // The configuration of the chosen template is checked as the export will prepare it.
        if (TKClass_XML_Document* document = SelectedTemplate()) {
            auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
            document->PrepareDocument(true, node ? node->GetDatabase() : nullptr);
        }
        ShowTemplateDescription();
    } catch (const std::exception&) {
        // Whatever went wrong in the preparation is reported as a faulty template, by its name.
        // The name was stored before the check, so the options and the box agree even then.
        throw EKolvexError::CreateResFmt(kMsgTemplateFaulty, {CB_Docs->currentText()});
    }
}

void TMethXMLExport::CB_TargetDBChange()
{
    // Filling the control in LoadSettings also arrives here. The FInSetup test keeps those
    // intermediate values out of the options; the handlers that follow use it for the same
    // purpose.
    if (!FInSetup && FOptions)
        FOptions->XML_ExportOptionsDB()->SetTarget_DB(CB_TargetDB->currentText());
}

void TMethXMLExport::Edit_SourceIDFieldChange()
{
    if (!FInSetup && FOptions)
        FOptions->XML_ExportOptionsDB()->SetSource_IDField(Edit_SourceIDField->text());
}

void TMethXMLExport::Edit_SourceTimeStampFieldChange()
{
    if (!FInSetup && FOptions)
        FOptions->XML_ExportOptionsDB()->SetSource_TimeStampField(Edit_SourceTimeStampField->text());
}

void TMethXMLExport::Edit_TargetIDFieldChange()
{
    if (!FInSetup && FOptions)
        FOptions->XML_ExportOptionsDB()->SetTarget_IDField(Edit_TargetIDField->text());
}

void TMethXMLExport::Edit_TargetTimeStampFieldChange()
{
    if (!FInSetup && FOptions)
        FOptions->XML_ExportOptionsDB()->SetTarget_TimeStampField(Edit_TargetTimeStampField->text());
}

void TMethXMLExport::Check_UpdateBMLIDInSourceDBClick()
{
    if (!FInSetup && FOptions)
        FOptions->XML_ExportOptionsDB()->SetSource_UpdateBMLID(Check_UpdateBMLIDInSourceDB->isChecked());
}

void TMethXMLExport::Check_WriteLogFileClick()
{
    if (!FInSetup && FOptions)
        FOptions->XML_ExportLogOptions()->SetWriteLog(Check_WriteLogFile->isChecked());
}

void TMethXMLExport::RB_ExportOutput()
{
    if (FOptions && !FInSetup) {
        // Single files are the fallback when none of the three other buttons is checked.
        TExportTarget target = xmlET_File;
        if (RB_ZipFile->isChecked())
            target = xmlET_ZipFile;
        else if (RB_Database->isChecked())
            target = xmlET_Database;
        else if (RB_BigFile->isChecked())
            target = xmlET_BigFile;
        FOptions->SetExportTarget(target);
        // Called for its warning, in case the template chosen earlier cannot be used with a
        // database.
        if (target == xmlET_Database)
            ShowTemplateDescription();
    }
    UpdateOutputControls();
    SetControlStatus();
}

TMethXMLExport::TConfigTester TMethXMLExport::InstallConfigTester(TConfigTester Tester)
{
    // Returns the tester installed before, so it can be put back. An empty one disables the
    // configuration button at the next SetControlStatus.
    return std::exchange(TMethXMLExport_impl::installedTester(), std::move(Tester));
}

void TMethXMLExport::Btn_OpenConfigClick()
{
    if (const TConfigTester& tester = TMethXMLExport_impl::installedTester())
        tester(*this);
}

void TMethXMLExport::SetupAutoStartParams(const TAutoExportParams& Params)
{
    using namespace TMethXMLExport_impl;
    if (!FOptions)
        return;
    // Problems of the automatic start are shown in a message box titled with the configuration
    // file. The method then returns before FAutoStart is set, so nothing starts by itself.
    const auto fail = [&Params](const QString& Text) {
        MsgBoxOK(Text, GetResMessageFmt(kMsgFileError, {Params.ExportConfigFile}), mtError);
    };
    {
        const TFlagGuard guard(FInSetup);
        // The stored settings have to be loaded before the parameters are applied. The flag then
        // stops LoadSettings below from reading them again over the given values.
        if (!FSettingsLoaded) {
            FOptions->LoadFromRegistry();
            FSettingsLoaded = true;
        }
    }
    if (!QFileInfo(Params.ExportFolder).isDir()) {
        fail(GetResMessageFmt(kMsgFolderMissing, {Params.ExportFolder}));
        return;
    }
    FOptions->SetExportFolder(Params.ExportFolder);
    if (!FTemplates)
        LoadTemplates();
    // The template must exist under exactly this display name. There is no fallback to the first
    // one here, unlike in LoadTemplates.
    const qint32 index = CB_Docs->findText(Params.ExportTemplate);
    if (index < 0) {
        fail(GetResMessageFmt(kMsgTemplateMissing, {Params.ExportTemplate}));
        return;
    }
    {
        // Under the guard CB_DocsChange neither stores the name nor prepares the template, so the
        // name is stored separately afterwards.
        const TFlagGuard guard(FInSetup);
        CB_Docs->setCurrentIndex(index);
    }
    FOptions->SetTemplateName(Params.ExportTemplate);
    static constexpr TExportTarget kTargets[] = {xmlET_File, xmlET_ZipFile, xmlET_Database, xmlET_BigFile};
    // The number is used as an index into the four targets, so it has to lie between 0 and 3: 1
    // stands for the ZIP file, while 4 or -1 is reported as unknown.
    if (Params.ExportTarget < 0 || Params.ExportTarget > 3) {
        fail(GetResMessageFmt(kMsgTargetUnknown, {QString::number(Params.ExportTarget)}));
        return;
    }
    FOptions->SetExportTarget(kTargets[Params.ExportTarget]);
    FOptions->XML_ExportOptionsDB()->SetTarget_DB(Params.TargetDBName);
    // Brings the controls in line with the options just set.
    LoadSettings();
    FAutoStart = true;
}

void TMethXMLExport::FormActivate()
{
    // The show event comes each time the form is shown, but an automatic export may start only on
    // the first.
    if (!FFirstActivate)
        return;
    FFirstActivate = false;
    if (FAutoStart && ButtonExecute->isEnabled())
        ButtonExecuteClick();
}

void TMethXMLExport::showEvent(QShowEvent* event)
{
    TKolvexMethodForm::showEvent(event);
    FormActivate();
}

void TMethXMLExport::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_End && FInfoList->hasFocus())
        FDoAutoScroll = true;
    TKolvexMethodForm::keyPressEvent(event);
}

void TMethXMLExport::FInfoListClick()
{
    Memo_Details->clear();
    // Someone who picks a row wants to read it, so the list stops following new rows until
    // scrolling is switched on again.
    FDoAutoScroll = false;
    if (const QTreeWidgetItem* row = FInfoList->currentItem())
        Memo_Details->setPlainText(RowDetails(*row).join(u'\n'));
}

void TMethXMLExport::ButtonCancelClick()
{
    SetModalResult(mrCancel);
}

TXMLExportRowState TMethXMLExport::RowState(const QTreeWidgetItem& Row)
{
    return TXMLExportRowState(Row.data(0, TMethXMLExport_impl::kRoleState).toInt());
}

QStringList TMethXMLExport::RowDetails(const QTreeWidgetItem& Row)
{
    return Row.data(0, TMethXMLExport_impl::kRoleDetails).toStringList();
}

void TMethXMLExport::LetMessagesRun()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---------------------------------------------------------------------------------------------
// The export

void TMethXMLExport::ButtonExecuteClick()
{
    if (FExportRunning) {
        FDoAbort = true;
        ButtonExecute->setEnabled(false);
        return;
    }
    StartExport();
}

void TMethXMLExport::StartExport()
{
    using namespace TMethXMLExport_impl;
    // The selection may have been made during setup, for example the first template as a fallback,
    // and CB_DocsChange did not store it then. It has to be in the options before they are saved.
    if (CB_Docs->currentIndex() >= 0)
        FOptions->SetTemplateName(CB_Docs->currentText());
    FOptions->SaveToRegistry();
    const TExportTarget target = FOptions->ExportTarget();
    // Asked before anything is marked as running. If the target declines, the form is unchanged
    // and the user can start again.
    if (target == xmlET_Database && XMLExportDatabaseTarget() && !XMLExportDatabaseTarget()->PrepareTarget(*this))
        return;
    FExportRunning = true;
    ButtonExecute->setText(GetResMessage(kMsgCancel));
    LetMessagesRun();
    if (FOptions->XML_ExportLogOptions()->WriteLog()) {
        FExportErrorOccured = false;
        FLogFile = OpenSaveFile(FOptions->ExportLogFileName());
    }
    if (target == xmlET_BigFile) {
        QString fileName = FBigFileName;
        // Without a file name the start is taken back: the log is dropped uncommitted, and the
        // flag and the caption return to their state before the start.
        if (!EFO_SaveFileDialog(GetResMessage(kMsgXMLFilter), fileName, u"LastExportFile"_s, false) ||
            fileName.isEmpty()) {
            FLogFile.reset();
            FExportRunning = false;
            ButtonExecute->setText(GetResMessage(kMsgProceed));
            return;
        }
        FBigFileName = fileName;
        FBigFile = OpenSaveFile(fileName);
    }
    TKClass_XML_Document* document = SelectedTemplate();
    if (!document) {
        FLogFile.reset();
        FBigFile.reset();
        FExportRunning = false;
        ButtonExecute->setText(GetResMessage(kMsgProceed));
        return;
    }
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    // The template is prepared once, before the loop. Each object then works on a copy of this
    // prepared state.
    document->PrepareDocument(true, node ? node->GetDatabase() : nullptr);
    document->RootNode()->OptimizeMemory();
    // Only the abort button stays usable while the loop lets messages run.
    const QList<QWidget*> disabled = {SettingsPage, ButtonCancel, ButtonHelp};
    for (QWidget* widget : disabled)
        widget->setEnabled(false);
    Pages->setCurrentWidget(ProcessPage);
    LetMessagesRun();
    try {
        if (FMode == em_Query)
            ExportQuery(*document);
        else
            ExportSingleObject(*document);
    } catch (...) {
        // Finish is called to close the outputs and free the form, but an exception of its own is
        // swallowed so that the first error is the one that gets reported.
        FExportRunning = false;
        try {
            Finish();
        } catch (...) {
        }
        ButtonHelp->setEnabled(true);
        throw;
    }
    FExportRunning = false;
    ButtonHelp->setEnabled(true);
}

void TMethXMLExport::ExportQuery(TKClass_XML_Document& Template)
{
    using namespace TMethXMLExport_impl;
    FStartTime = CurrentDateTimeValue();
    ProgressBar->setVisible(true);
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    IKolvexObjectQuery* query = node ? node->ExecutedObjectQueryNeeded() : nullptr;
    // Thrown before the cursor and the progress range are set. StartExport catches it, puts the
    // form in order and passes the message on.
    if (!query || query->ObjectCount() == 0)
        throw EKolvexError::CreateResFmt(kMsgNoHits, {node ? node->GetQueryName() : QString()});
    if (query->IsExecuted()) {
        const qint32 count = query->ObjectCount();
        ProgressBar->setRange(0, count);
        ProgressBar->setValue(0);
        // The number of objects the time estimate counts with; it shrinks when hits are skipped.
        FMaxTodo = count;
        FZeitProDurchlauf = 0;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const TKActionSuppressedGuard quiet;
        // Restores the cursor when the block is left, also by an exception that gets past the
        // handlers below.
        struct TCursorGuard {
            ~TCursorGuard() { QApplication::restoreOverrideCursor(); }
        } cursor;
        // FDoAbort is looked at between hits, so the object in hand is completed. Rows and files
        // made until then stay, and Finish below runs as usual.
        for (qint32 i = 0; i < count && !FDoAbort; ++i) {
            TKClass_KQResultObject* hit = query->ObjectAt(i);
            if (!hit)
                continue;
            const QString name = hit->VisName();
            QString fileName;
            try {
                // The file name uses the position counted from 1, while ExportOneObject receives
                // the index counted from 0.
                fileName = FOptions->ExportObjectFileName(name, i + 1);
            } catch (const EKolvexError& error) {
                QTreeWidgetItem* row = AddRow(xrs_Error, name, QString());
                row->setData(0, kRoleDetails, error.Errors());
                // A hit without a usable file name costs its own row only; the loop goes on with
                // the next.
                continue;
            }
            if (!FOptions->CanWriteFile(fileName)) {
                // A skipped file takes almost no time and must not count in the estimate: with 10
                // hits and 2 skipped, the remaining time is worked out for 8. The row still shows
                // the hit, with size 0.
                FMaxTodo = qMax(0, FMaxTodo - 1);
                AddRow(xrs_Skipped, name, u"0"_s);
                continue;
            }
            StatusPanel2->setText(name);
            ProgressBar->setValue(ProgressBar->value() + 1);
            // Tells the handler below whether the failed object already has a row. If loading
            // fails, there are still 4 rows, say, and a new one is added; if the transformation
            // fails, there are 5, and the last one is marked.
            const int rowsBefore = FInfoList->topLevelItemCount();
            try {
                ExportOneObject(Template, fileName, i, *hit, *query);
            } catch (const std::exception& exception) {
                // The object failed: its row (or a new one) shows the error with its lines, and
                // the log names it.
                QTreeWidgetItem* row = FInfoList->topLevelItemCount() > rowsBefore
                                           ? FInfoList->topLevelItem(FInfoList->topLevelItemCount() - 1)
                                           : AddRow(xrs_Error, name, QString());
                // An EKolvexError carries several lines of its own; other exceptions contribute
                // their single text.
                const auto* kolvex = dynamic_cast<const EKolvexError*>(&exception);
                const QStringList lines =
                    kolvex ? kolvex->Errors() : QStringList{QString::fromLocal8Bit(exception.what())};
                SetRowState(*row, xrs_Error);
                row->setData(0, kRoleDetails, lines);
                FExportErrorOccured = true;
                // The log names the object by its file name without extension, in brackets, and
                // puts the error lines beneath it.
                if (FLogFile)
                    AppendLog(QStringList{u'[' + EFO_FileNameWithoutExt(fileName) + u']'} + lines);
            }
        }
    }
    Finish();
}

void TMethXMLExport::ExportSingleObject(TKClass_XML_Document& Template)
{
    auto* node = ObjectAs<TKOMDB_Object>(KOMClass());
    if (!node || !node->PKQ_TKObject || !node->PKQ_TKQuery)
        return;
    FStartTime = CurrentDateTimeValue();
    FMaxTodo = 1;
    TKClass_KQResultObject& hit = *node->PKQ_TKObject;
    const QString fileName = FOptions->ExportObjectFileName(hit.VisName(), 0);
    // A file that may not be written is left alone without a row. Finish still runs, so the form
    // reaches its end state with a count of 0.
    if (FOptions->CanWriteFile(fileName)) {
        StatusPanel2->setText(hit.VisName());
        ExportOneObject(Template, fileName, 0, hit, *node->PKQ_TKQuery);
    }
    Finish();
}

void TMethXMLExport::ExportOneObject(TKClass_XML_Document& Template, const QString& FileName, qint32 Index,
                                     TKClass_KQResultObject& Hit, IKolvexObjectQuery& Query)
{
    using namespace TMethXMLExport_impl;
    // Each object fills a copy of its own, so data and errors of one object cannot reach the next
    // and the prepared template stays unchanged.
    TKOwned<TK_Kolvex> copied = Template.CreateCopy();
    // The pointer is released only after the type test succeeded. Otherwise copied keeps the
    // object and deletes it, so there is one owner in either case.
    TKOwned<TKClass_XML_Document> copy(ObjectAs<TKClass_XML_Document>(copied.get()) ? static_cast<TKClass_XML_Document*>(copied.release()) : nullptr);
    if (!copy || !copy->LocObj())
        return;
    copy->OutFileName = FileName;
    copy->QueryResultSource = &Hit;
    auto* query = dynamic_cast<TKClass_KQQuery*>(&Query);
    if (!query)
        return;
    QTreeWidgetItem* row = nullptr;
    // The tables named in TabsetToLoad are loaded into the copy's own object, which the
    // transformation reads later. This comes before the row is added, and ExportQuery counts on
    // that order when loading fails.
    query->QLoadKolvexObject(Hit, *copy->LocObj(), copy->TabsetToLoad, TLTO_TabSet());
    row = AddRow(xrs_Processing, Hit.VisName(), GetResMessage(kMsgExport) + u"..."_s);
    if (FDoAutoScroll)
        FInfoList->scrollToItem(row);
    LetMessagesRun();
    copy->RowNumber = Index;
    IXMLExportDatabaseTarget* database = FOptions->ExportTarget() == xmlET_Database ? XMLExportDatabaseTarget() : nullptr;
    // Files have no target state and use 0. With a database, the target looks at the loaded object
    // before the transformation is run.
    const qint32 state = database ? database->TargetState(*this, *copy) : 0;
    // States 0, 1, 2 and 4 need the XML. State 3 means unchanged, so the costly step is saved.
    if (state < 3 || state == 4)
        copy->RunTransformation();
    // For state 4 the BMLID goes back to the source when the user asked for it. It is done after
    // the transformation and before WriteOutput passes the object to the target.
    if (database && state == 4 && FOptions->XML_ExportOptionsDB()->Source_UpdateBMLID())
        database->WriteBackBMLID(*this, *copy);
    WriteOutput(*copy, state, *row);
}

void TMethXMLExport::WriteOutput(TKClass_XML_Document& Copy, qint32 TargetState, QTreeWidgetItem& Row)
{
    using namespace TMethXMLExport_impl;
    // Counted on entry, so unchanged objects and objects with errors are included; Finish shows
    // this number.
    ++FCurrentExportCount;
    const qint64 elapsed = KDO_SecondsBetween(FStartTime, CurrentDateTimeValue());
    // FZeitProDurchlauf holds the elapsed seconds at the last update of the label. The text thus
    // changes once a second at most, however fast the objects follow each other.
    if (elapsed != FZeitProDurchlauf) {
        StatusPanel3->setText(XMLExportTimeLeftText(elapsed, FCurrentExportCount, FMaxTodo));
        FZeitProDurchlauf = elapsed;
    }
    const TExportTarget target = FOptions->ExportTarget();
    if (target == xmlET_File || target == xmlET_ZipFile) {
        // The XML is built in memory first. If that fails, no output file has been opened yet and
        // no half entry gets into the archive.
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        Copy.SaveToXMLStream(&stream);
        if (target == xmlET_File) {
            std::unique_ptr<QSaveFile> file = OpenSaveFile(Copy.OutFileName);
            WriteAll(*file, stream.data());
            Commit(file);
        } else {
            // The archive is opened with the first entry, so a run in which no object gets this
            // far does not open one.
            if (!FZip.IsOpen())
                FZip.Open(FOptions->ExportZipFileName());
            FZip.AddEntry(EFO_ExtractFileName(Copy.OutFileName), stream.data());
        }
        // Whole kilobytes by integer division: 2500 bytes are shown as 2, and anything below 1024
        // as 0.
        Row.setText(2, QString::number(stream.data().size() / 1024));
    } else if (target == xmlET_Database) {
        if (IXMLExportDatabaseTarget* database = XMLExportDatabaseTarget();
            database && (TargetState == 1 || TargetState == 2 || TargetState == 4)) {
            Row.setText(2, QString::number(XML_ExportXMLText(Copy).size() / 1024));
            database->ImportObject(*this, Copy);
        }
    } else if (target == xmlET_BigFile && FBigFile) {
        const QString text = XML_ExportXMLText(Copy);
        // Each object is added to the common file as the text made by XML_FeatureMemberLineOfText,
        // encoded as UTF-8, in the order of the hits.
        WriteAll(*FBigFile, XML_FeatureMemberLineOfText(text).toUtf8());
        Row.setText(2, QString::number(text.size() / 1024));
    }
    // Errors come first: an object with errors shows them even when it replaced an older one or
    // counts as unchanged.
    if (Copy.HasError()) {
        SetRowState(Row, xrs_Error);
        Row.setData(0, kRoleDetails, Copy.CreateSummaryErrorReport());
    } else if (TargetState == 2) {
        SetRowState(Row, xrs_Replaced);
    } else if (TargetState == 3) {
        SetRowState(Row, xrs_Unchanged);
        // No XML was made for an unchanged object, so the size column says so instead of giving a
        // number.
        Row.setText(2, GetResMessage(kMsgUnchanged));
    } else {
        SetRowState(Row, xrs_Done);
    }
    if (FLogFile && Copy.HasError()) {
        // Remembered for Finish, which then leaves out the success line.
        FExportErrorOccured = true;
        AppendLog(XML_ExportLogBlock(Copy));
    }
}

void TMethXMLExport::Finish()
{
    using namespace TMethXMLExport_impl;
    if (FAllDone)
        return;
    // Sets FAllDone on leaving, even by an exception. If closing an output fails, StartExport
    // calls Finish a second time, and that call returns at the test above instead of closing
    // things twice.
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = true; }
    } done{FAllDone};
    if (FZip.IsOpen()) {
        StatusPanel2->setText(GetResMessageFmt(kMsgSavingFile, {EFO_ExtractFileName(FZip.FileName())}));
        // Lets the new status text be painted before the closing of the archive, which can take a
        // while.
        LetMessagesRun();
        FZip.Close();
    }
    if (FLogFile && !FExportErrorOccured)
        AppendLog({XML_ExportLogSuccessLine()});
    // Only now do the log and the big file appear under their names. The success line has to be
    // appended before this, because the commit ends the file.
    Commit(FLogFile);
    Commit(FBigFile);
    ProgressBar->setVisible(false);
    ButtonCancel->setEnabled(true);
    // The button stays disabled after the export, although its caption returns to the start text;
    // closing the form is what remains.
    ButtonExecute->setEnabled(false);
    ButtonExecute->setText(GetResMessage(kMsgProceed));
    StatusPanel1->setText(GetResMessageFmt(kMsgObjectsDone, {QString::number(FCurrentExportCount)}));
    StatusPanel2->setText(KDO_DurationText(FStartTime, CurrentDateTimeValue()));
    StatusPanel3->clear();
}

QTreeWidgetItem* TMethXMLExport::AddRow(TXMLExportRowState State, const QString& Name, const QString& Size)
{
    auto* row = new QTreeWidgetItem(FInfoList);
    // Creating the item with the list as its parent has already appended it, so the count includes
    // the new row and the first one gets number 1.
    row->setText(0, QString::number(FInfoList->topLevelItemCount()));
    row->setText(1, Name);
    row->setText(2, Size);
    SetRowState(*row, State);
    return row;
}

void TMethXMLExport::SetRowState(QTreeWidgetItem& Row, TXMLExportRowState State)
{
    using namespace TMethXMLExport_impl;
    // The state is stored even when no image list exists, so RowState does not depend on the icon.
    Row.setData(0, kRoleState, int(State));
    if (const TKolvexImageList* images = GlobalImageList(kil_PropertyImages))
        Row.setIcon(0, images->Icon(kStateImages[State]));
}

void TMethXMLExport::AppendLog(const QStringList& Lines)
{
    using namespace TMethXMLExport_impl;
    // Without a log file the call has no effect, so callers need not test for one.
    if (!FLogFile)
        return;
    QString text;
    for (const QString& line : Lines)
        text += line + u'\n';
    // The lines are joined and written in one piece as UTF-8, each ended by a line feed; a failed
    // write raises 1709.
    WriteAll(*FLogFile, text.toUtf8());
}
