/*
 * Merges the ticked data types of a ZIP package into the system's measurement configuration.
 * OpenArchive unpacks the archive into a private folder and LoadPackageTypes builds a
 * configuration object from it and fills the tree; Import then cuts the unticked types out of that
 * object and hands the rest to the system's description. Folder, object and tree belong together:
 * the nodes hold bare pointers into m_MDesc, and Import still reads files from the folder, so
 * ClearPackage drops them in one go. The import button is recomputed after a change of package or
 * tick and stays disabled until a package has loaded completely.
 */
#include "exchange/commands/TDTImport.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/ExchangeCommandsPackages.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMSY_System.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_MeasurementDescriptionUpdate.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace TDTImport_impl {
namespace {

constexpr quint16 kMsgCaption = 8332;
constexpr quint16 kMsgHelp = 8335;
constexpr quint16 kMsgChoose = 8344;
constexpr quint16 kMsgTypes = 8336;
constexpr quint16 kMsgNoZip = 5438;
constexpr quint16 kMsgImport = 7560;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgZipFilter = 2756;
constexpr quint16 kMsgNoObjectTypes = 8342;
constexpr quint16 kMsgError = 2787;
constexpr quint16 kMsgPassword = 2503;
constexpr qint32 kHelpTopic = 8271;
constexpr qint32 kMethodImage = 134;
const QString kRegKey = u"MeasurementDataTypes"_s;
const QString kPackageDescription = u"DTs.sys"_s;

// The static inside the function is built on first use, so it does not depend on the
// initialisation order of other files. Returned by reference because InstallPasswordQuery replaces
// the value in place. An empty function means that OpenArchive shows its own input dialog.
TDTImport::TPasswordQuery& passwordQuery()
{
    static TDTImport::TPasswordQuery query;
    return query;
}

// Ends with a delimiter when there is a system configuration; the result is empty when the program
// or system configuration is absent.
QString syslibFolder()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system ? EFO_IncludeTrailingDelimiter(system->SyslibFolder()) : QString();
}

// The file of the folder whose name matches without regard to case; empty when none.
QString fileInFolder(const QString& Folder, const QString& Name)
{
    // Plain files of the folder itself, not of subfolders. The path returned carries the spelling
    // found on disk, which a case-sensitive file system needs: asked for "DTs.sys", a folder
    // holding "dts.SYS" gives the path ending in "dts.SYS".
    const QStringList entries = QDir(Folder).entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(Name, Qt::CaseInsensitive) == 0)
            return EFO_IncludeTrailingDelimiter(Folder) + entry;
    }
    return {};
}

} // namespace
} // namespace TDTImport_impl

// The query is shared by all forms of the process. The previous one is returned so that the caller
// can put it back; installing an empty function brings the input dialog back.
TDTImport::TPasswordQuery TDTImport::InstallPasswordQuery(TPasswordQuery Query)
{
    return std::exchange(TDTImport_impl::passwordQuery(), std::move(Query));
}

TDTImport::TDTImport(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"DTImport"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBChoose = new QLabel(this);
    SpeedSelDir = new QPushButton(u"..."_s, this);
    SpeedSelDir->setObjectName(u"SpeedSelDir"_s);
    lbl_FileOpen = new QLabel(this);
    lbl_FileOpen->setObjectName(u"lbl_FileOpen"_s);
    LBTypes = new QLabel(this);
    TV = new TKolvexTreeView(this);
    TV->setObjectName(u"TV"_s);
    TV->setHeaderHidden(true);
    TV->setRootIsDecorated(false);
    TV->setMinimumHeight(180);
    TV->SetStateImages(GlobalImageList(kil_StateImages));
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {LBChoose, SpeedSelDir, lbl_FileOpen, LBTypes, TV},
                      {ButtonOK, ButtonCancel}, nullptr, 4);
    setMinimumSize(440, 440);

    connect(SpeedSelDir, &QPushButton::clicked, this, [this] { SpeedSelDirClick(); });
    // Both signals may come from one click. That does no harm, since TVClick only derives the
    // button's state again from the nodes.
    connect(TV, &TKolvexTreeView::OnToggleNodeState, this, [this](TKolvexTreeNode*) { TVClick(); });
    connect(TV, &QTreeWidget::itemClicked, this, [this] { TVClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

// Defined here and not in the header, where TKPrivateFolder is only declared: the unique_ptr needs
// the complete type to delete it.
TDTImport::~TDTImport() = default;

void TDTImport::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TDTImport_impl::kMethodImage);
    UpdateImportButton();
}

// The package is released while the form's controls still exist, because ClearPackage works on TV.
void TDTImport::BeforeDestruction()
{
    ClearPackage();
    TKolvexMethodForm::BeforeDestruction();
}

void TDTImport::SetControlResources()
{
    using namespace TDTImport_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LBChoose->setText(GetResMessageColon(kMsgChoose));
    SpeedSelDir->setToolTip(GetResMessage(kMsgChoose));
    LBTypes->setText(GetResMessageColon(kMsgTypes));
    // Setting the texts again while a package is open keeps its path on the label.
    lbl_FileOpen->setText(m_FileName.isEmpty() ? GetResMessage(kMsgNoZip) : m_FileName);
    ButtonOK->setText(GetResMessage(kMsgImport));
    ButtonCancel->setText(GetResMessage(kMsgClose));
}

void TDTImport::CallHelp()
{
    ShowHelpTopic(TDTImport_impl::kHelpTopic);
}

bool TDTImport::LoadObjToMethod()
{
    using namespace TDTImport_impl;
    const IKolvexObjectTypeDefinitions* definitions = KolvexObjectTypeDefinitions();
    if (!definitions || definitions->ObjectTypeCount() == 0) {
        MsgBoxResOK(kMsgNoObjectTypes, kMsgError, mtError);
        return false;
    }
    return ObjectAs<TKOMSY_DataTypes>(KOMClass()) != nullptr;
}

QString TDTImport::TempDir() const
{
    return m_TempDir ? m_TempDir->Path() : QString();
}

// The tree is emptied first, as its nodes point to data types owned by m_MDesc. The label and the
// button are left to the caller.
void TDTImport::ClearPackage()
{
    TV->clear();
    m_MDesc.reset();
    m_TempDir.reset();
    m_FileName.clear();
}

void TDTImport::SpeedSelDirClick()
{
    using namespace TDTImport_impl;
    QString fileName;
    // A cancelled dialog returns before OpenArchive, so a package opened earlier stays as it was.
    if (!EFO_OpenFileDialog(GetResMessage(kMsgZipFilter), fileName, kRegKey) || fileName.isEmpty())
        return;
    OpenArchive(fileName);
}

void TDTImport::OpenArchive(const QString& FileName)
{
    using namespace TDTImport_impl;
    // 1.–2. The folder of an earlier choice goes; a new private one.
    ClearPackage();
    lbl_FileOpen->setText(GetResMessage(kMsgNoZip));
    try {
        QString password;
        // Without encrypted entries nobody is asked and the unpacker gets an empty password.
        if (ZipFileHasEncryptedEntries(FileName)) {
            // An installed query replaces the dialog; otherwise the lambda is called on the spot.
            // Either way the result tells whether the user confirmed, so an empty password
            // confirmed with OK still counts as given.
            const TPasswordQuery& query = passwordQuery();
            const bool given = query ? query(password) : [&] {
                bool ok = false;
                password = QInputDialog::getText(this, GetResMessage(kMsgCaption), GetResMessageColon(kMsgPassword),
                                                 QLineEdit::Password, QString(), &ok);
                return ok;
            }();
            if (!given) {
                UpdateImportButton();
                return;
            }
        }
        // Held in a local until unpacking has succeeded: a failure or an exception destroys the
        // folder object, and m_TempDir never names a half-unpacked package.
        auto folder = std::make_unique<TKPrivateFolder>(u"DTIMPORT"_s);
        // 3. Unpacked through the checked unpacker.
        if (!UnzipFileToFolder(FileName, folder->Path(), kzf_ShowProgress, {}, password)) {
            UpdateImportButton();
            return;
        }
        // Must come before LoadPackageTypes, which finds its files through TempDir(). m_FileName
        // follows only after the load, and as the button requires it, a package that failed to
        // load cannot be imported.
        m_TempDir = std::move(folder);
        // 4. Its data types.
        LoadPackageTypes();
        // 5.
        m_FileName = FileName;
        lbl_FileOpen->setText(FileName);
    } catch (...) {
        // Drops a partly filled tree and configuration before the error is shown. The label needs
        // no reset: it was set to the "no archive" text above and gets the path only as the last
        // step.
        ClearPackage();
        HandleCurrentException(this);
    }
    UpdateImportButton();
}

// Needs m_TempDir to be set. Throws when the folder has neither of the two description files;
// OpenArchive catches that and clears the package.
void TDTImport::LoadPackageTypes()
{
    using namespace TDTImport_impl;
    TV->clear();
    m_MDesc = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    m_MDesc->DescriptionType = mesdest_System;
    const QString package = fileInFolder(TempDir(), kPackageDescription);
    const QString standard = fileInFolder(TempDir(), MeasurementDescriptionFileName.toString());
    if (package.isEmpty() && standard.isEmpty())
        throw EKolvexError::CreateResFmt(1044, {QString(TempDir() + MeasurementDescriptionFileName.toString())});
    // With both files present the package's own one wins. The path is cut back to the file name
    // because folder and name are passed separately, and the name keeps its spelling on disk.
    m_MDesc->DESCRIPTION_LoadFromFolder(TempDir(), EFO_ExtractFileName(package.isEmpty() ? standard : package));
    // Done before the pointers are collected, so that no tree node refers to a type removed here.
    m_MDesc->DESCRIPTION_DeleteSystemDataTypes();
    const TKClass_MeasurementDataTypes* types = m_MDesc->GetDataTypes();
    QList<const TKClass_MeasurementDataType*> list;
    for (qsizetype i = 0; i < types->Count(); ++i)
        list.append(types->DataType(i));
    // Ordered by code, not by the name that leads the row. The comparison is case-sensitive, so
    // code "B2" comes before "a1".
    std::sort(list.begin(), list.end(), [](const TKClass_MeasurementDataType* a, const TKClass_MeasurementDataType* b) {
        return a->Code() < b->Code();
    });
    for (const TKClass_MeasurementDataType* type : std::as_const(list)) {
        // A type named "Level" with the code "LV1" is shown as "Level [LV1]".
        TKolvexTreeNode* node = TV->AddChild(nullptr, type->Name() + u" ["_s + type->Code() + u']');
        // The cast only satisfies the untyped node data; Import turns it back into a const pointer
        // and reads nothing but the code.
        node->SetData(const_cast<TKClass_MeasurementDataType*>(type));
        node->SetStateIndex(kns_Checked);
    }
}

void TDTImport::TVClick()
{
    UpdateImportButton();
}

void TDTImport::UpdateImportButton()
{
    // One ticked node is enough. The state is derived afresh from tree and members, so the method
    // can be called at any time, also right after ClearPackage, when it disables the button.
    bool checked = false;
    for (const TKolvexTreeNode* node : TV->AllNodes())
        checked = checked || node->StateIndex() == kns_Checked;
    ButtonOK->setEnabled(!m_FileName.isEmpty() && m_MDesc && checked);
}

void TDTImport::ButtonOKClick()
{
    try {
        Import();
    } catch (...) {
        HandleCurrentException(this);
    }
}

// Works in a fixed order: reduce the package to the ticked types, merge it, save, refresh the
// nodes, close. The form closes only at the very end, so an exception on the way leaves it open
// and ButtonOKClick reports it.
void TDTImport::Import()
{
    using namespace TDTImport_impl;
    TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    if (!system || !m_MDesc || !m_TempDir)
        return;
    // 1. The unchecked data types go.
    QStringList unchecked;
    // Codes are gathered first and the types deleted afterwards, since a node's pointer is of no
    // use once its type is gone. With A, B and C offered and B unticked, the list is {B} and A and
    // C go on to the merge.
    for (const TKolvexTreeNode* node : TV->AllNodes()) {
        if (node->StateIndex() != kns_Checked && node->Data())
            unchecked.append(static_cast<const TKClass_MeasurementDataType*>(node->Data())->Code());
    }
    // The nodes must go before the types they point to.
    TV->clear();
    for (const QString& code : std::as_const(unchecked))
        m_MDesc->DATATYPE_COMPLEX_DeleteDataType(code);
    // 2. The package's registration, or an empty one.
    TKOwned<TKClass_DictionaryRegistration> source = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    const QString registrationFile = fileInFolder(TempDir(), TKClass_DictionaryRegistration::FileName());
    if (!registrationFile.isEmpty())
        source->LoadKolvexClassFromFile(registrationFile, true);
    // 3.–4. Merged, the dictionaries copied and registered; both saved.
    const QString syslib = syslibFolder();
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    // The number of types left after the deletions. It only decides whether the nodes are
    // refreshed; the configuration is saved even when it is 0.
    const qsizetype imported = m_MDesc->GetDataTypes()->Count();
    const QStringList dictionaries =
        DESCRIPTION_SYSTEM_Update(*system, *m_MDesc, source.get(), syslib, TempDir(), registration);
    // The registration is written only if the update returned at least one dictionary.
    if (registration && !dictionaries.isEmpty())
        registration->SaveRegistrationToFolder(registration, syslib);
    system->GetInvTypes()->SetRegTypes(ObjectTypeDefinitions());
    system->DESCRIPTION_SaveToFolder(syslib);
    // 5.
    if (imported > 0)
        RefreshSystemNodes();
    // 6.
    SetModalResult(mrOk);
}

void TDTImport::RefreshSystemNodes()
{
    auto* dataTypes = ObjectAs<TKOM_Elementar>(KOMClass());
    TKOM_Elementar* system = dataTypes ? dataTypes->ParentKnoten() : nullptr;
    if (system) {
        // The dictionaries node is a sibling of the data-types node, so it is looked for among the
        // parent's children; children of another class give null and are passed over.
        for (qsizetype i = 0; i < system->Count(); ++i) {
            if (auto* dictionaries = ObjectAs<TKOMSY_Dictionaries>(system->ChildNode(i)))
                dictionaries->Refresh(false, false);
        }
    }
    if (dataTypes)
        dataTypes->Refresh(false, false);
}
