/*
 * Binds a set of program commands to small method forms that open the property dialog on a
 * configuration object and store the result. RegisterSystemConfigEditors ties each command to its
 * form class; LoadObjToMethod then answers whether the editor may start, and the work follows in
 * ExecuteModalOK or, for the two forms with widgets of their own, in their button handlers. Some
 * editors change the object the program is using, while others fill a temporary object and pass it
 * on only after OK. Storing comes after the dialog returns true, and what depends on the stored
 * data is refreshed or updated after that.
 */
#include "manager/SystemConfigEditors.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_KolvexStartup.h"
#include "config/TK_KolvexUsers.h"
#include "config/TK_PaperSizes.h"
#include "config/TK_SystemPaperSizes.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/UGL_REG.h"
#include "lab/TK_GrainConfiguration.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "manager/nodes/TKOMSY_System.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QPalette>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <exception>

namespace SystemConfigEditors_impl {
namespace {

// Null when there is no program configuration; callers test the result before they ask it for a
// folder or file name.
const TKClass_KolvexConfigSystem* editorConfigSystem()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->GetConfigSystem() : nullptr;
}

// Takes a file name, not a folder: for "conf/a/b.dat" it creates "conf/a" with any missing parents
// and leaves the file alone. A folder that already exists is no error, so it can run before every
// save.
void makeFolderOf(const QString& fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
}

// Changes only the WindowText colour in a copy of the label's palette, which is the colour QLabel
// draws its text with. The colour outlives a later clear() of the text, so each message has to
// bring its own.
void setStatus(QLabel* label, const QString& text, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setText(text);
}

} // namespace
} // namespace SystemConfigEditors_impl

using namespace SystemConfigEditors_impl;

bool SystemEditPropertiesDialog(TK_Kolvex* Object, const QString& Caption, quint32 Options, qint32 TreeWidth,
                                qint32 Height, qint32 Width)
{
    // The order of the sizes turns round here: this function takes tree width, height, width,
    // while the dialog takes width, height, tree width. A call ending in 350, 700, 900 opens a
    // dialog 900 wide and 700 high with a tree of 350.
    return EditPropertiesDialog(Object, Caption, nullptr, GetDialogCenterPoint(), ewpt_Center,
                                TPropertyEditOptions::fromInt(int(Options)), Width, Height, TreeWidth);
}

// Returns true when the caller must not start, and has then already told the user, so callers just
// return.
bool RefuseWhileMethodsOpen(quint16 CaptionId)
{
    const TKolvexMethods* methods = KOMRunningMethods();
    // The calling method counts as one itself: a count of 1 passes, a count of 2 is refused. With
    // no list of running methods nothing can be in the way.
    if (!methods || methods->ActiveMethodCount() <= 1)
        return false;
    MsgBoxResOK(2570, CaptionId, mtInformation);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Ground-description configurations

TMethSystemEditUGLConfig::TMethSystemEditUGLConfig(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethSystemEditUGLConfig"));
    resize(353, 123);
    UGLList = new QListWidget(this);
    UGLList->setObjectName(QStringLiteral("UGLList"));
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(UGLList, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The form is the context object of the connections, so they end with it and the lambdas
    // cannot run on a destroyed form.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TMethSystemEditUGLConfig::SetControlResources()
{
    setWindowTitle(GetResMessage(5853));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

// Fills the list in the order of the loaded configurations. ButtonOKClick uses the row number as
// the index into them, so sorting or filtering the list would make it edit the wrong one.
bool TMethSystemEditUGLConfig::LoadObjToMethod()
{
    if (RefuseWhileMethodsOpen(5853))
        return false;
    UGLList->clear();
    if (const TUGLConfigs* configs = UGLConfigs()) {
        for (qsizetype i = 0; i < configs->Count(); ++i)
            UGLList->addItem(configs->Item(i)->UGLName);
    }
    // With no configurations there is no row to select, and OK stays disabled.
    ButtonOK->setEnabled(UGLList->count() > 0);
    if (UGLList->count() > 0)
        UGLList->setCurrentRow(0);
    return true;
}

// Looks everything up again instead of keeping pointers from LoadObjToMethod, and checks the row
// against the present count. The row is -1 when nothing is selected. An exception while saving
// leaves before SetModalResult, so the form is then not closed by this click.
void TMethSystemEditUGLConfig::ButtonOKClick()
{
    TUGLConfigs* configs = UGLConfigs();
    const TKClass_KolvexConfigSystem* system = editorConfigSystem();
    const int row = UGLList->currentRow();
    if (configs && system && row >= 0 && row < configs->Count()) {
        TUGLConfig* item = configs->Item(row);
        // An entry without a configuration object is skipped before the dialog would open on it.
        if (item->UGLClass &&
            SystemEditPropertiesDialog(item->UGLClass.get(), GetResMessage(5853), kSysEdit_Options, 350, 700, 900)) {
            const QString folder = system->SyslibFolder();
            item->UGLClass->SaveKolvexClassToFile(
                EFO_FindPathNoCase(TUGLConfigs::GetUGLFileName(EFO_IncludeTrailingDelimiter(folder), item->UGLName)));
            // The file must be written before this, because the reload reads the configurations
            // again and would otherwise bring back the old state. The item pointer is not used
            // after this point.
            configs->RefreshConfigs();
            if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
                registration->SaveDictionaryRegistration(false, false, EFO_IncludeTrailingDelimiter(folder));
            // Comes last so that the node is refreshed from the reloaded configurations and the
            // saved registration.
            KOMSY_RefreshDictionaries(KOMSY_System);
        }
    }
    SetModalResult(mrOk);
}

// ---------------------------------------------------------------------------------------------
// Foundation-analysis configuration

TFunc_EditPendraConfiguration::TFunc_EditPendraConfiguration(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_EditPendraConfiguration"));
}

bool TFunc_EditPendraConfiguration::LoadObjToMethod()
{
    return !RefuseWhileMethodsOpen(4972);
}

// Edits the link's global configuration in place. When the link, its configuration or the system
// configuration is absent it ends without a dialog or message.
void TFunc_EditPendraConfiguration::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    IKolvexFoundationAnalysisConfig* link = KolvexFoundationAnalysisConfig();
    const TKClass_KolvexConfigSystem* system = editorConfigSystem();
    TK_Kolvex* configuration = link ? link->GlobalConfiguration() : nullptr;
    if (!configuration || !system)
        return;
    // Both settings are needed for editing. With SystemEdit on but EditPendraConfig off, the
    // caption is 4981 and the options are kSysEdit_EffectView.
    const bool edit = system->SystemEdit() && system->EditPendraConfig();
    const QString caption = GetResMessage(edit ? 4980 : 4981);
    if (!SystemEditPropertiesDialog(configuration, caption, edit ? kSysEdit_EffectConfirm : kSysEdit_EffectView, 600,
                                    900, 1200))
        return;
    const QString fileName = system->PendraConfFile();
    // The folder may not exist before the first save, so it is created ahead of writing.
    makeFolderOf(fileName);
    configuration->SaveKolvexClassToFile(fileName);
    // Runs only after an accepted dialog and a completed save; a save that throws leaves the
    // dictionaries as they were.
    link->PrepareDictionaries();
}

// ---------------------------------------------------------------------------------------------
// Users

TFunc_EditKolvexUsersConfiguration::TFunc_EditKolvexUsersConfiguration(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_EditKolvexUsersConfiguration"));
}

bool TFunc_EditKolvexUsersConfiguration::LoadObjToMethod()
{
    return !RefuseWhileMethodsOpen(4207);
}

// Works on the program's own users object, which also knows its file, so no file name is needed
// here. Without that object the command does nothing.
void TFunc_EditKolvexUsersConfiguration::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    TKClass_KolvexUsersConfig* users = KolvexUsersConfig();
    if (!users)
        return;
    if (SystemEditPropertiesDialog(users, GetResMessage(4207), kSysEdit_Effect, 300, 500, 800))
        users->SaveConfigFile();
}

// ---------------------------------------------------------------------------------------------
// Grain-size configuration

TFunc_EditGrainConfiguration::TFunc_EditGrainConfiguration(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_EditGrainConfiguration"));
}

// Applies only when the method was started on a grain configuration node; on another class of
// object the cast gives null and the method is refused.
bool TFunc_EditGrainConfiguration::LoadObjToMethod()
{
    return ObjectAs<TKOMSY_GrainConfiguration>(KOMClass()) != nullptr;
}

void TFunc_EditGrainConfiguration::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    TKClass_GrainConfiguration* configuration = KolvexGrainConfiguration();
    const QString fileName = GrainConfigurationFileName();
    // A configuration that did not come from its file is never opened for editing. This also keeps
    // the SaveToFile below from replacing the file with contents that were not read from it.
    if (!configuration || !configuration->LoadedFromFile)
        throw EKolvexError::CreateResFmt(5811, {QDir::toNativeSeparators(fileName)});
    const QString caption = KOMSY_SystemEdit() ? GetResMessage(4885) : GetResMessageColon(4886);
    if (SystemEditPropertiesDialog(configuration, caption, kSysEdit_Effect, 200, 700, 800))
        configuration->SaveToFile(fileName);
}

TGrainConfigurationImport::TGrainConfigurationImport(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("GrainConfigurationImport"));
    resize(448, 169);
    MethodIcon = new QLabel(this);
    MethodIcon->setFixedSize(48, 48);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    spd_KXC = new QPushButton(this);
    spd_KXC->setObjectName(QStringLiteral("spd_KXC"));
    lbl_KXC = new QLabel(this);
    lbl_KXC->setObjectName(QStringLiteral("lbl_KXC"));
    lbl_Status = new QLabel(this);
    lbl_Status->setObjectName(QStringLiteral("lbl_Status"));
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    // Hidden until SetControlResources has given it its text and shows it.
    ButtonHelp->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(MethodIcon, 0, Qt::AlignTop);
    top->addWidget(LBHelp, 1);
    layout->addLayout(top);
    auto* file = new QHBoxLayout;
    file->addWidget(spd_KXC);
    file->addWidget(lbl_KXC, 1);
    layout->addLayout(file);
    layout->addWidget(lbl_Status);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    connect(spd_KXC, &QPushButton::clicked, this, [this] { spd_KXCClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(7069); });
}

// Sets the icons once the base class has finished its own part. An image list that is not
// available only leaves its icon out.
void TGrainConfigurationImport::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        MethodIcon->setPixmap(images->Pixmap(115));
    if (const TKolvexImageList* images = GlobalImageList(kil_PropertyImages))
        spd_KXC->setIcon(images->Pixmap(111));
}

// Besides the texts this sets the starting state: no status, and OK disabled until ChooseFile has
// accepted a file.
void TGrainConfigurationImport::SetControlResources()
{
    LBHelp->setText(GetResMessage(5390));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1659));
    lbl_Status->clear();
    ButtonOK->setEnabled(false);
    setWindowTitle(GetResMessage(5775) + QStringLiteral(" - ") + GetResMessage(2303));
    lbl_KXC->setText(GetResMessage(5437));
    ButtonHelp->setText(GetResMessage(2684));
    ButtonHelp->setVisible(true);
}

void TGrainConfigurationImport::spd_KXCClick()
{
    // The dialog works on a copy that starts at the previous choice, so cancelling leaves FileName
    // and the tested state as they were.
    QString chosen = FileName;
    if (EFO_OpenFileDialog(GetResMessage(5381), chosen, QStringLiteral("GrainConfigurationImport")))
        ChooseFile(chosen);
}

// Tests the file by loading it into a throwaway object, so the global configuration is untouched
// until OK. FileName is set even for a file that fails, and the disabled OK button is what keeps
// it from being imported.
void TGrainConfigurationImport::ChooseFile(const QString& AFileName)
{
    FileName = AFileName;
    lbl_KXC->setText(QDir::toNativeSeparators(AFileName));
    lbl_Status->clear();
    bool valid = false;
    // The loader reports a bad file by an exception, which is turned into the status text here
    // instead of reaching the user as an error.
    try {
        TKOwned<TKClass_GrainConfiguration> test = TK_Kolvex::CreateRoot<TKClass_GrainConfiguration>();
        test->LoadFromFile(AFileName);
        valid = true;
    } catch (const std::exception&) {
        valid = false;
    }
    // Set on each choice, so a bad file chosen after a good one disables OK again.
    ButtonOK->setEnabled(valid);
    if (!valid)
        setStatus(lbl_Status, GetResMessage(5455), Qt::red);
}

// Reads the file anew, because ChooseFile discarded its test object. If the file has changed or
// gone since then, the exception leaves before the global configuration is touched.
void TGrainConfigurationImport::ButtonOKClick()
{
    TKClass_GrainConfiguration* global = KolvexGrainConfiguration();
    if (!global || FileName.isEmpty())
        return;
    TKOwned<TKClass_GrainConfiguration> imported = TK_Kolvex::CreateRoot<TKClass_GrainConfiguration>();
    imported->LoadFromFile(FileName);
    // With A and B in the global configuration and B and C in the file, the result is A, B and C,
    // and B keeps its existing values. A second click on OK therefore finds nothing new to add.
    global->AddItemsNoDuplicate(*imported);
    global->SaveToFile(GrainConfigurationFileName());
    setStatus(lbl_Status, GetResMessage(1043), Qt::black);
}

// ---------------------------------------------------------------------------------------------
// User settings

TFunc_EditUserConfig::TFunc_EditUserConfig(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_EditUserConfig"));
}

// Offered on the system root node only.
bool TFunc_EditUserConfig::LoadObjToMethod()
{
    return ObjectAs<TKOMSY_System>(KOMClass()) != nullptr;
}

// The settings object lives only for this call; the registry is the store. Cancelling the dialog
// therefore discards the changes with the object.
void TFunc_EditUserConfig::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    TKOwned<TKClass_User_Config> settings = TK_Kolvex::CreateRoot<TKClass_User_Config>();
    TKClass_HTTP_ProxyConfig* proxy = settings->HTTP_ProxyConfig();
    if (!proxy)
        return;
    // Must come before the dialog: without it the user would see the values of a new object, and
    // OK would write those over the stored ones.
    proxy->REGRestore();
    // The proxy part is asked for again after the dialog instead of using the earlier pointer, so
    // what is saved is the part the settings hold at that moment.
    if (SystemEditPropertiesDialog(settings.get(), QString(), kSysEdit_Effect, 220, 500, 700))
        settings->HTTP_ProxyConfig()->REGSave();
}

// ---------------------------------------------------------------------------------------------
// Object conversion configuration

TFunc_EditObjConvertConfig::TFunc_EditObjConvertConfig(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_EditObjConvertConfig"));
}

bool TFunc_EditObjConvertConfig::LoadObjToMethod()
{
    return ObjectAs<TKOMSY_ObjectType>(KOMClass()) != nullptr;
}

// Each object type has its own file, named from the node's type description. The configuration is
// built fresh for every call and nothing is kept in memory afterwards.
void TFunc_EditObjConvertConfig::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    const auto* node = ObjectAs<TKOMSY_ObjectType>(KOMClass());
    if (!node)
        return;
    const QString fileName = TKClass_ObjectConvertConfig::ObjectTypeFileName(node->ObjectTypeDesc);
    TKOwned<TKClass_ObjectConvertConfig> configuration = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    // False for a missing file and also for a folder of that name, so in both cases the dialog
    // starts from a new configuration.
    if (QFileInfo(fileName).isFile()) {
        try {
            configuration->LoadKolvexClassFromFile(fileName, true);
        } catch (const std::exception& e) {
            // The exception ends the method before the dialog, so a file that cannot be read is
            // not overwritten by a new configuration on OK.
            ReraiseWithMessage(e, 1, 6100);
        }
    }
    // Set after loading so that it wins over whatever type the file holds; the saved file carries
    // it too.
    configuration->ConversionType = cotOther;
    if (SystemEditPropertiesDialog(configuration.get(), GetResMessage(6110), kSysEdit_Effect, 400, 600, 800)) {
        makeFolderOf(fileName);
        configuration->SaveKolvexClassToFile(fileName);
    }
}

// ---------------------------------------------------------------------------------------------
// Paper sizes

TFunc_EditPaperSizes::TFunc_EditPaperSizes(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_EditPaperSizes"));
}

bool TFunc_EditPaperSizes::LoadObjToMethod()
{
    return ObjectAs<TKOMSY_PaperSizes>(KOMClass()) != nullptr;
}

// Edits a copy of the shared paper sizes and hands it back at the end, so a cancelled dialog
// leaves the shared object unchanged.
void TFunc_EditPaperSizes::ExecuteModalOK(bool& TreeFocus)
{
    // The focus stays where it is.
    Q_UNUSED(TreeFocus);
    TKClass_SystemPaperSizes* paperSizes = KolvexApplicationContext().SystemPaperSizes();
    if (!paperSizes)
        return;
    TKOwned<TKClass_SystemPaperSizes> work = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
    work->AssignClass(paperSizes);
    const quint32 options = KOMSY_SystemEdit() ? kSysEdit_EffectConfirmNoTop : kSysEdit_EffectConfirmNoTopView;
    // The dialog shows only the inner list of sizes, while saving and copying back take the whole
    // object.
    if (!SystemEditPropertiesDialog(work->PaperSizes(), GetResMessage(8673), options, 200, 400, 450))
        return;
    const QString fileName = TKClass_SystemPaperSizes::SystemFileName();
    // Without a file name the sizes are not written, but they still take effect in the running
    // program.
    if (!fileName.isEmpty()) {
        makeFolderOf(fileName);
        work->SaveKolvexClassToFile(fileName);
    }
    // Done after saving: if writing throws, the program keeps the sizes it had before.
    paperSizes->AssignClass(work.get());
}

// ---------------------------------------------------------------------------------------------
// Registration

void RegisterSystemConfigEditors(TKolvexMethodHandler& Handler)
{
    // The two forms with their own widgets and buttons, this one and the import, are registered as
    // CWS_Modal; the others do their work in ExecuteModalOK and are CWS_Function. The test for the
    // foundation-analysis link below is made once, when this function runs, so the link must have
    // installed its configuration by then.
    Handler.RegisterMethod(CWT_EditUGLConfig, {MethodClassOf<TMethSystemEditUGLConfig>(), CWS_Modal, MPS_None});
    // The link registers its configuration at its start; without it the command is not bound.
    if (KolvexFoundationAnalysisConfig())
        Handler.RegisterMethod(CWT_PendraConfig,
                               {MethodClassOf<TFunc_EditPendraConfiguration>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_KolvexUsersConfig,
                           {MethodClassOf<TFunc_EditKolvexUsersConfiguration>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_GrainConfiguration,
                           {MethodClassOf<TFunc_EditGrainConfiguration>(), CWS_Function, MPS_None});
    // A separate command from the grain-size editor above, though both end by saving the same
    // global configuration to the same file.
    Handler.RegisterMethod(CWT_GrainConfigurationImport,
                           {MethodClassOf<TGrainConfigurationImport>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_User_Config, {MethodClassOf<TFunc_EditUserConfig>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_ObjConvertConfig,
                           {MethodClassOf<TFunc_EditObjConvertConfig>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_PaperSizes, {MethodClassOf<TFunc_EditPaperSizes>(), CWS_Function, MPS_None});
}
