#include "exchange/commands/TSysSync.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/UGL_REG.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "manager/nodes/TKOMSY_System.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_MeasurementDescriptionUpdate.h"
#include "projects/TK_InputMaskRegistration.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace TSysSync_impl {
namespace {

constexpr quint16 kMsgCaption = 2567;
constexpr quint16 kMsgHelp1 = 2568;
constexpr quint16 kMsgHelp2 = 2569;
constexpr quint16 kMsgCloseMethods = 2570;
constexpr quint16 kMsgNoInstallation = 2571;
constexpr quint16 kMsgObjectTypes = 2572;
constexpr quint16 kMsgLayouts = 2573;
constexpr quint16 kMsgQuit = 2575;
constexpr quint16 kMsgNoComponents = 2577;
constexpr quint16 kMsgSureToCompare = 2578;
constexpr quint16 kMsgNoFolder = 2491;
constexpr quint16 kMsgFolder = 1658;
constexpr quint16 kMsgInstallation = 3078;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr qint32 kHelpTopic = 2174;
constexpr qint32 kMethodImage = 62;

const TKClass_KolvexConfigSystem* configSystem()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSystem() : nullptr;
}

QString withDelimiter(const QString& Folder)
{
    return Folder.isEmpty() ? Folder : EFO_IncludeTrailingDelimiter(Folder);
}

QString currentSyslib()
{
    const TKClass_KolvexConfigSystem* system = configSystem();
    return system ? withDelimiter(system->SyslibFolder()) : QString();
}

// A folder of the source named without regard to case, with a trailing delimiter.
QString sourceFolder(const QString& Source, const QString& Name)
{
    return withDelimiter(EFO_FindPathNoCase(Source + Name));
}

// A file of the folder named without regard to case; empty when there is none.
QString existingFile(const QString& Folder, const QString& Name)
{
    const QString path = EFO_FindPathNoCase(Folder + Name);
    return QFileInfo(path).isFile() ? path : QString();
}

// A path read from the source's ini file, in this system's form and found without regard to
// case; the default when it is empty.
QString sourceIniPath(TKCustomIniFile& Ini, const QString& Key, const QString& Default)
{
    const QString value = Ini.ReadString(u"System"_s, Key, QString()).trimmed();
    return value.isEmpty() ? Default : EFO_FindPathNoCase(EFO_LocalPath(value));
}

} // namespace
} // namespace TSysSync_impl

TSysSync::TSysSync(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"SysSync"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp1 = new QLabel(this);
    LBHelp1->setWordWrap(true);
    LBHelp2 = new QLabel(this);
    LBHelp2->setWordWrap(true);
    LBSource = new QLabel(this);
    LBSource->setObjectName(u"LBSource"_s);
    BtnFolder = NewFormButton(*this, "BtnFolder");
    CBIniFile = new QCheckBox(this);
    CBIniFile->setObjectName(u"CBIniFile"_s);
    CBObjectTypes = new QCheckBox(this);
    CBObjectTypes->setObjectName(u"CBObjectTypes"_s);
    CBLayouts = new QCheckBox(this);
    CBLayouts->setObjectName(u"CBLayouts"_s);
    for (QCheckBox* box : {CBIniFile, CBObjectTypes, CBLayouts})
        box->setChecked(true);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    LayOutCommandForm(*this, MethodIcon, {LBHelp1, LBHelp2}, {LBSource, BtnFolder, CBIniFile, CBObjectTypes, CBLayouts},
                      {ButtonOK, ButtonCancel});
    setMinimumWidth(460);
    ButtonOK->setEnabled(false);

    connect(BtnFolder, &QPushButton::clicked, this, [this] { BtnFolderClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TSysSync::~TSysSync() = default;

void TSysSync::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TSysSync_impl::kMethodImage);
}

void TSysSync::SetControlResources()
{
    using namespace TSysSync_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp1->setText(GetResMessage(kMsgHelp1));
    LBHelp2->setText(GetResMessage(kMsgHelp2));
    LBSource->setText(SourceFolder.isEmpty() ? GetResMessage(kMsgNoFolder) : SourceFolder);
    BtnFolder->setText(GetResMessage(kMsgFolder) + u"..."_s);
    CBIniFile->setText(u"KOLVEX.INI"_s);
    CBObjectTypes->setText(GetResMessage(kMsgObjectTypes));
    CBLayouts->setText(GetResMessage(kMsgLayouts));
    ButtonOK->setText(GetResMessage(kMsgOK));
    ButtonCancel->setText(GetResMessage(kMsgCancel));
}

void TSysSync::CallHelp()
{
    ShowHelpTopic(TSysSync_impl::kHelpTopic);
}

void TSysSync::CreateMethodObjects()
{
    SourceFolder.clear();
    FSourceDefinitions.reset();
    FSourceMasks.reset();
    FSourceDictionaries.reset();
}

void TSysSync::FreeMethodObjects()
{
    FSourceDefinitions.reset();
    FSourceMasks.reset();
    FSourceDictionaries.reset();
    if (DoAutoUpdate) {
        if (const TKClass_KolvexConfigSystem* system = TSysSync_impl::configSystem())
            QFile::remove(system->SysUpdateLstFile());
    }
}

bool TSysSync::LoadObjToMethod()
{
    using namespace TSysSync_impl;
    const TKolvexMethods* methods = KOMRunningMethods();
    if (methods) {
        for (TKolvexMethodForm* form : methods->RunningMethods()) {
            if (form != this) {
                MsgBoxOK(GetResMessage(kMsgCloseMethods), GetResMessage(kMsgCaption), mtInformation);
                return false;
            }
        }
    }
    return ObjectAs<TKOMSY_System>(KOMClass()) != nullptr;
}

void TSysSync::InitAfterShow()
{
    using namespace TSysSync_impl;
    if (!DoAutoUpdate)
        return;
    setWindowTitle(GetResMessage(kMsgInstallation) + u" - "_s + GetResMessage(kMsgCaption));
    LBHelp2->hide();
    const TKClass_KolvexConfigSystem* system = configSystem();
    if (!system)
        return;
    TStringList lines;
    try {
        lines.SetText(LoadTextFile(system->SysUpdateLstFile()));
    } catch (...) {
        return;
    }
    if (lines.Count() > 0 && !lines.Strings(0).trimmed().isEmpty())
        CheckSourceFolder(withDelimiter(EFO_LocalPath(lines.Strings(0).trimmed())));
}

QString TSysSync::ReportFileName()
{
    const TKClass_KolvexConfigSystem* system = TSysSync_impl::configSystem();
    return system ? TSysSync_impl::withDelimiter(system->GetProgramDataFolder()) + u"UPDREP.TXT"_s : QString();
}

bool TSysSync::CheckSourceFolder(const QString& Folder)
{
    using namespace TSysSync_impl;
    ButtonOK->setEnabled(false);
    const QString source = withDelimiter(EFO_FindPathNoCase(Folder));
    const QString syslib = sourceFolder(source, u"SYSLIB/"_s);
    const bool same = QDir::cleanPath(syslib).toUpper() == QDir::cleanPath(currentSyslib()).toUpper();
    if (Folder.isEmpty() || same || existingFile(syslib, u"LTPDEF.SYS"_s).isEmpty()) {
        MsgBoxOK(GetResMessage(kMsgNoInstallation), GetResMessage(kMsgCaption), mtInformation);
        return false;
    }
    FSourceDefinitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    FSourceDefinitions->LoadFromFolder(syslib);
    FSourceMasks = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>();
    if (!existingFile(syslib, TKClass_InputMaskRegistration::FileName()).isEmpty())
        FSourceMasks->LoadInputMaskRegistration(syslib);
    FSourceDictionaries = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    if (!existingFile(syslib, TKClass_DictionaryRegistration::FileName()).isEmpty())
        FSourceDictionaries->LoadDictionaryRegistration(syslib);
    SourceFolder = source;
    LBSource->setText(source);
    ButtonOK->setEnabled(true);
    return true;
}

void TSysSync::BtnFolderClick()
{
    QString folder = SourceFolder;
    if (!EFO_SelectFolder(GetResMessage(TSysSync_impl::kMsgFolder), folder, QString()) || folder.isEmpty())
        return;
    try {
        CheckSourceFolder(folder);
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TSysSync::ButtonOKClick()
{
    using namespace TSysSync_impl;
    if (SourceFolder.isEmpty())
        return;
    // 1.
    if (!CBIniFile->isChecked() && !CBObjectTypes->isChecked() && !CBLayouts->isChecked()) {
        MsgBoxOK(GetResMessage(kMsgNoComponents), GetResMessage(kMsgCaption), mtInformation);
        return;
    }
    // 2.
    if (!DoAutoUpdate && CBObjectTypes->isChecked() &&
        MsgBoxAsk(GetResMessage(kMsgSureToCompare), GetResMessage(kMsgCaption), {mbYes, mbNo}, mbNo, mtConfirmation) !=
            mrYes)
        return;
    Report.clear();
    try {
        Synchronise();
    } catch (const std::exception& e) {
        // The report is written in every case, the error as its last line.
        Report.append(u"Error: "_s + ExceptionMessage(e));
        try {
            WriteReport();
        } catch (...) {
        }
        HandleCurrentException(this);
        return;
    }
    WriteReport();
    SetModalResult(mrOk);
}

void TSysSync::WriteReport()
{
    QString text;
    for (const QString& line : std::as_const(Report))
        text += line + u"\r\n"_s;
    SaveTextFile(ReportFileName(), text);
}

void TSysSync::CopyNewerFiles(const QString& From, const QString& Masks, const QString& TargetFolder)
{
    if (From.isEmpty() || TargetFolder.isEmpty() || !QFileInfo(From).isDir())
        return;
    TStringList files;
    EFO_FindFiles(From, Masks, files);
    for (qsizetype i = 0; i < files.Count(); ++i) {
        const QString source = files.Strings(i);
        // Only the plain name of the source file is taken over, into the target folder.
        const QString target = TargetFolder + EFO_ExtractFileName(source);
        if (!EFO_CopyNeeded(source, target, 1))
            continue;
        try {
            EFO_ForceFilePath(target);
            EFO_CopyFile(source, target);
            Report.append(u"Update File: "_s + target);
        } catch (const std::exception&) {
            Report.append(u"Error: Write "_s + target);
        }
    }
}

void TSysSync::SyncIniFile(const QString& SourceIni, const QString& SourceLayoutList)
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString current = config ? config->KolvexIniFileName() : QString();
    Report.append(u"1) IniFile: "_s + current);
    try {
        if (SourceIni.isEmpty() || current.isEmpty())
            throw EKolvexError::CreateResFmt(1044, {SourceIni});
        EFO_CopyFile(SourceIni, current);
        TExtIniFile ini(current);
        const QString syslib = TSysSync_impl::currentSyslib();
        ini.WriteString(u"System"_s, u"SysPath"_s, syslib);
        ini.WriteString(u"Help"_s, u"LocalRTF"_s, config->LocalRTFFolder);
        const QString layoutList = QDir::fromNativeSeparators(EFO_LocalPath(SourceLayoutList)).toUpper();
        if (!layoutList.isEmpty() && layoutList.contains(u"SYSLIB/ZOZAVAD.KLL"_s))
            ini.WriteString(u"System"_s, u"SysGLL"_s, syslib + u"ZOZAVAD.KLL"_s);
    } catch (const std::exception&) {
        Report.append(u"Error: Write "_s + current);
    }
    Report.append(QString());
}

void TSysSync::SyncObjectTypes(const QString& SourceSyslib)
{
    TKClass_ObjectTypeDefinitions* current = ObjectTypeDefinitions();
    const QString syslib = TSysSync_impl::currentSyslib();
    if (!current || !FSourceDefinitions || syslib.isEmpty())
        return;
    Report.append(u"2) Loctype-Defs:"_s);
    // 1. The layer-description configurations.
    if (TUGLConfigs* configs = UGLConfigs())
        configs->UpdateConfigs(SourceSyslib, syslib, false, QString());
    // 2. The types only this installation has, with their files.
    QStringList ownTypes;
    for (qsizetype i = 0; i < current->ObjectTypeCount(); ++i)
        ownTypes.append(current->ObjectType(i)->Descriptor());
    for (const QString& descriptor : std::as_const(ownTypes)) {
        if (FSourceDefinitions->HasObjectType(descriptor))
            continue;
        current->DeleteObjectType(descriptor, true, syslib);
        Report.append(u"Delete LocType: "_s + descriptor);
    }
    // 3. Every source type with its dictionaries, masks and sign.
    for (qsizetype i = 0; i < FSourceDefinitions->ObjectTypeCount(); ++i) {
        const QString descriptor = FSourceDefinitions->ObjectType(i)->Descriptor();
        current->RemoveObjectType(descriptor);
        FSourceDefinitions->CopyObjectTypeDictionaries(descriptor, FSourceDictionaries.get(), syslib, SourceSyslib,
                                                       SystemDictionaryRegistration());
        if (TKClass_InputMaskRegistration* masks = SystemInputMaskRegistration())
            FSourceMasks->CopyObjectTypeMasks(*FSourceDefinitions, descriptor, masks, SourceSyslib, syslib);
        FSourceDefinitions->CopyObjectTypeSign(descriptor, SourceSyslib, syslib);
        current->AddObjectType(*FSourceDefinitions, descriptor, true);
        Report.append(u"Update LocType: "_s + descriptor);
    }
    // 4. Saved; the sign and symbol lists read again.
    current->SaveUpdates(syslib);
    if (TSGN_SgnReg* signs = SignRegistry())
        signs->ReadSignList();
    if (TSGN_SymReg* symbols = SymbolRegistry())
        symbols->ReadSymbList();
    // 5. The measurement descriptions.
    if (TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription()) {
        TKOwned<TKClass_MeasurementDescription> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        source->DescriptionType = mesdest_System;
        source->DESCRIPTION_LoadFromFolder(SourceSyslib);
        TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
        const QStringList dictionaries =
            DESCRIPTION_SYSTEM_Update(*system, *source, FSourceDictionaries.get(), syslib, SourceSyslib, registration);
        if (registration && !dictionaries.isEmpty())
            registration->SaveRegistrationToFolder(registration, syslib);
        system->DESCRIPTION_SaveToFolder(syslib);
        Report.append(u"Update InvType: "_s + syslib + MeasurementDescriptionFileName.toString());
    }
    // 6. The method file, the sign and symbol libraries and their sources.
    CopyNewerFiles(SourceSyslib, u"METHODEN.SYS;*.sgn;*.sym"_s, syslib);
    const TKClass_KolvexConfigSystem* system = TSysSync_impl::configSystem();
    if (system)
        CopyNewerFiles(TSysSync_impl::sourceFolder(SourceFolder, u"SOURCE/"_s), u"*.sga;*.sya"_s,
                       TSysSync_impl::withDelimiter(system->SourceFolder()));
    // 7.
    Report.append(QString());
}

void TSysSync::SyncLayouts(const QString& SourceSyslib)
{
    const TKClass_KolvexConfigSystem* system = TSysSync_impl::configSystem();
    Report.append(u"3) Layoutlist, Layouts:"_s);
    CopyNewerFiles(SourceSyslib, u"*.kll"_s, TSysSync_impl::currentSyslib());
    if (system)
        CopyNewerFiles(TSysSync_impl::sourceFolder(SourceFolder, u"LAYOUTS/"_s), u"*.klo;*.kgf"_s,
                       TSysSync_impl::withDelimiter(system->LayoutFolder()));
    Report.append(QString());
}

void TSysSync::Synchronise()
{
    using namespace TSysSync_impl;
    // 3.
    TKActionScope action(kMsgCaption, 5);
    IKolvexInteraction& progress = KolvexInteraction();
    // 4. The source's system library and layout list, from its ini file when it has one.
    QString sourceSyslib = sourceFolder(SourceFolder, u"SYSLIB/"_s);
    QString sourceLayoutList;
    QString sourceIni;
    for (const QString& name : {u"KOLVEX.INI"_s, u"KOLVEX30.INI"_s, u"KOLVEX20.INI"_s}) {
        sourceIni = existingFile(SourceFolder, name);
        if (!sourceIni.isEmpty())
            break;
    }
    if (!sourceIni.isEmpty()) {
        TExtMemIniFile ini(sourceIni);
        const QString path = sourceIniPath(ini, u"SysPath"_s, sourceSyslib);
        if (QFileInfo(path).isDir())
            sourceSyslib = withDelimiter(path);
        sourceLayoutList = ini.ReadString(u"System"_s, u"SysGLL"_s, QString());
    }
    // 5.
    progress.SetActionTxtInc(u"KOLVEX.INI"_s);
    if (CBIniFile->isChecked())
        SyncIniFile(sourceIni, sourceLayoutList);
    // 6.
    progress.SetActionTxtInc(GetResMessage(kMsgObjectTypes));
    if (CBObjectTypes->isChecked())
        SyncObjectTypes(sourceSyslib);
    // 7.
    progress.SetActionTxtInc(GetResMessage(kMsgLayouts));
    if (CBLayouts->isChecked())
        SyncLayouts(sourceSyslib);
    // 8. The system tree's nodes of what may have changed.
    if (auto* root = ObjectAs<TKOMSY_System>(KOMClass())) {
        for (qsizetype i = 0; i < root->Count(); ++i) {
            TKOM_Elementar* node = root->ChildNode(i);
            if (ObjectAs<TKOMSY_Dictionaries>(node) || ObjectAs<TKOMSY_ObjectTypes>(node) ||
                ObjectAs<TKOMSY_DataTypes>(node))
                node->Refresh(false, false);
        }
    }
}

void TSysSync::ExecuteModalOK(bool& TreeFocus)
{
    using namespace TSysSync_impl;
    TreeFocus = false;
    TKolvexMethodHandler* handler = KOMMethodHandler();
    if (!handler || handler->StartupMethods.isEmpty()) {
        MsgBoxOK(GetResMessageFmt(kMsgQuit, {ReportFileName()}), GetResMessage(kMsgCaption), mtInformation);
        PostMainWindowCommand(kmc_CloseMainWindow, 0);
    } else {
        handler->StartupMethods.append({kmc_ShutDown, 0});
    }
}
