/*
 * Collects object types, a target, a password and a layout folder in one form and turns them into
 * a ZIP package. InitAfterShow builds the check tree, and the ticks in the tree are the sole
 * record of the chosen types: CheckedTypes reads them both for the state of the export button and
 * for the export itself. The target is held in ZipFileName, where an empty name means mail, so the
 * radio button handlers have to keep it in step with the buttons. ButtonExportClick wraps Export,
 * which works in temporary folders and closes the form when it succeeds.
 */
#include "exchange/commands/TLTExport.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "exchange/commands/ExchangeCommandsPackages.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMSY_System.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace TLTExport_impl {
namespace {

constexpr quint16 kLTExportMsgCaption = 4127;
constexpr quint16 kLTExportMsgHelp1 = 5492;
constexpr quint16 kLTExportMsgHelp2 = 5493;
constexpr quint16 kLTExportMsgTypes = 2329;
constexpr quint16 kLTExportMsgTarget = 5495;
constexpr quint16 kLTExportMsgPassword = 2484;
constexpr quint16 kLTExportMsgLayouts = 5494;
constexpr quint16 kLTExportMsgMail = 5359;
constexpr quint16 kLTExportMsgNoTarget = 5396;
constexpr quint16 kLTExportMsgUsePassword = 5357;
constexpr quint16 kLTExportMsgAddLayouts = 5496;
constexpr quint16 kLTExportMsgNoFolder = 2491;
constexpr quint16 kLTExportMsgExport = 2438;
constexpr quint16 kLTExportMsgClose = 1659;
constexpr quint16 kLTExportMsgHelpButton = 2684;
constexpr quint16 kLTExportMsgZipFilter = 2756;
constexpr quint16 kLTExportMsgFolder = 1658;
constexpr quint16 kLTExportMsgObjectType = 5491;
constexpr quint16 kLTExportMsgFileCreated = 5854;
constexpr quint16 kLTExportMsgInformation = 5855;
constexpr qint32 kLTExportHelpTopic = 7142;
constexpr qint32 kLTExportMethodImage = 116;
const QString kLayoutFolderKey = u"Graphics"_s;
const QString kOutsideLayouts = u"LAYOUTS/"_s;

// Null without a program configuration; both callers test the result and go on without it.
const TKClass_KolvexConfigSystem* configSystem()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSystem() : nullptr;
}

} // namespace
} // namespace TLTExport_impl

TLTExport::TMailSender TLTExport::InstallMailSender(TMailSender Sender)
{
    return InstallPackageMailSender(std::move(Sender));
}

TLTExport::TLTExport(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"LTExport"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBTypes = new QLabel(this);
    TVTypes = new TKolvexTreeView(this);
    TVTypes->setObjectName(u"TVTypes"_s);
    TVTypes->setHeaderHidden(true);
    TVTypes->setMinimumHeight(180);
    // The types are ticked to be exported: the tree draws and toggles their check states.
    TVTypes->SetStateImages(GlobalImageList(kil_StateImages));
    LBTarget = new QLabel(this);
    RBMail = new QRadioButton(this);
    RBMail->setObjectName(u"RBMail"_s);
    RBFile = new QRadioButton(this);
    RBFile->setObjectName(u"RBFile"_s);
    LBPassword = new QLabel(this);
    CBPassword = new QCheckBox(this);
    CBPassword->setObjectName(u"CBPassword"_s);
    EDPassword = new QLineEdit(this);
    EDPassword->setObjectName(u"EDPassword"_s);
    EDPassword->setEchoMode(QLineEdit::Password);
    LBLayouts = new QLabel(this);
    CBLayouts = new QCheckBox(this);
    CBLayouts->setObjectName(u"CBLayouts"_s);
    BtnLayoutFolder = new QPushButton(u"..."_s, this);
    BtnLayoutFolder->setObjectName(u"BtnLayoutFolder"_s);
    LBLayoutFolder = new QLabel(this);
    LBLayoutFolder->setObjectName(u"LBLayoutFolder"_s);
    ButtonExport = NewFormButton(*this, "ButtonExport", true);
    ButtonClose = NewFormButton(*this, "ButtonClose");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    auto* stepsPanel = new QWidget(this);
    LayOutCommandForm(*this, MethodIcon, {LBHelp, LBTypes}, {TVTypes, stepsPanel}, {ButtonExport, ButtonClose},
                      ButtonHelp, 1);
    auto* steps = new QGridLayout(stepsPanel);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->addWidget(LBTarget, 0, 0, 1, 3);
    steps->addWidget(RBMail, 1, 0, 1, 3);
    steps->addWidget(RBFile, 2, 0, 1, 3);
    steps->addWidget(LBPassword, 3, 0, 1, 3);
    steps->addWidget(CBPassword, 4, 0);
    steps->addWidget(EDPassword, 4, 1, 1, 2);
    steps->addWidget(LBLayouts, 5, 0, 1, 3);
    steps->addWidget(CBLayouts, 6, 0);
    steps->addWidget(BtnLayoutFolder, 6, 1);
    steps->addWidget(LBLayoutFolder, 6, 2);
    resize(500, 600);

    connect(TVTypes, &TKolvexTreeView::OnToggleNodeState, this, [this](TKolvexTreeNode*) { SetControlStatus(); });
    connect(TVTypes, &QTreeWidget::itemClicked, this, [this] { SetControlStatus(); });
    connect(RBMail, &QRadioButton::clicked, this, [this] { RBMailClick(); });
    // The clicked signal comes from the user and not from setChecked, so the code can switch the
    // buttons without opening the file dialog. It also comes when RBFile is already checked, which
    // lets the user pick another file by clicking it again.
    connect(RBFile, &QRadioButton::clicked, this, [this] { RBFileClick(); });
    connect(CBPassword, &QCheckBox::clicked, this, [this] { CBPasswordClick(); });
    connect(BtnLayoutFolder, &QPushButton::clicked, this, [this] { BtnLayoutFolderClick(); });
    connect(ButtonExport, &QPushButton::clicked, this, [this] { ButtonExportClick(); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TLTExport::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TLTExport_impl::kLTExportMethodImage);
    // The form starts with mail, which matches the empty ZipFileName, and with the password field
    // locked until CBPassword is ticked.
    RBMail->setChecked(true);
    EDPassword->setEnabled(false);
}

void TLTExport::BeforeDestruction()
{
    // The view is emptied while the entries and the tree behind its items are still members of a
    // living form.
    TVTypes->clear();
    TKolvexMethodForm::BeforeDestruction();
}

void TLTExport::SetControlResources()
{
    using namespace TLTExport_impl;
    setWindowTitle(GetResMessage(kLTExportMsgCaption));
    LBHelp->setText(GetResMessage(kLTExportMsgHelp1) + u' ' + GetResMessage(kLTExportMsgHelp2));
    LBTypes->setText(GetResMessage(kLTExportMsgTypes));
    LBTarget->setText(u"1) "_s + GetResMessage(kLTExportMsgTarget));
    LBPassword->setText(u"2) "_s + GetResMessage(kLTExportMsgPassword));
    LBLayouts->setText(u"3) "_s + GetResMessage(kLTExportMsgLayouts));
    RBMail->setText(GetResMessage(kLTExportMsgMail));
    // This button and the folder label double as displays of the current choice, so setting the
    // texts again has to put back the chosen path and not just the standard text.
    RBFile->setText(ZipFileName.isEmpty() ? GetResMessage(kLTExportMsgNoTarget) : ZipFileName);
    CBPassword->setText(GetResMessage(kLTExportMsgUsePassword));
    CBLayouts->setText(GetResMessage(kLTExportMsgAddLayouts));
    LBLayoutFolder->setText(LayoutFolder.isEmpty() ? GetResMessage(kLTExportMsgNoFolder) : LayoutFolder);
    ButtonExport->setText(GetResMessage(kLTExportMsgExport));
    ButtonClose->setText(GetResMessage(kLTExportMsgClose));
    ButtonHelp->setText(GetResMessage(kLTExportMsgHelpButton));
}

void TLTExport::CallHelp()
{
    ShowHelpTopic(TLTExport_impl::kLTExportHelpTopic);
}

void TLTExport::CreateMethodObjects()
{
    // FEntries must exist before InitAfterShow, which dereferences it to build the tree. The
    // choices of an earlier run are dropped with it.
    FEntries = std::make_unique<TObjectTypeEntries>();
    FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    PreselectedType.clear();
    ZipFileName.clear();
    LayoutFolder.clear();
}

void TLTExport::FreeMethodObjects()
{
    // The view goes first, then the tree it was filled from, then the entries the tree was built
    // with, so nothing is left pointing at freed data.
    TVTypes->clear();
    FTree.reset();
    FEntries.reset();
}

bool TLTExport::LoadObjToMethod()
{
    if (const auto* type = ObjectAs<TKOMSY_ObjectType>(KOMClass())) {
        PreselectedType = type->ObjectTypeDesc;
        return true;
    }
    // A type left from an earlier node must not be ticked when the whole object-types node is
    // taken.
    PreselectedType.clear();
    return ObjectAs<TKOMSY_ObjectTypes>(KOMClass()) != nullptr;
}

void TLTExport::InitAfterShow()
{
    const TKClass_KolvexConfigSystem* system = TLTExport_impl::configSystem();
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    // The view is cleared before the assignment below frees the old tree. If the configuration or
    // the definitions are missing, the new tree stays empty, no type can be ticked and the export
    // button ends up disabled.
    TVTypes->clear();
    FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    if (system && types)
        types->BuildObjectTypesTV(system->SyslibFolder(), FTree.get(), false, true, PreselectedType, true, false,
                                  *FEntries);
    FTree->ItemsToTreeView(TVTypes, false);
    if (TKolvexTreeNode* first = TVTypes->TopNode(0))
        first->setExpanded(true);
    SetControlStatus();
}

QStringList TLTExport::CheckedTypes() const
{
    QStringList descriptors;
    for (TKolvexTreeNode* node : TVTypes->AllNodes()) {
        // Only ticked leaves with an entry count. A ticked group node is skipped, since its types
        // stand below it as leaves of their own.
        if (node->HasChildren() || node->StateIndex() != kns_Checked || !node->Data())
            continue;
        const auto* entry = static_cast<const TObjectTypeEntry*>(node->Data());
        // A type may stand in the tree more than once. The comparison ignores case, so ticked
        // leaves "Abc" and "ABC" give one descriptor, in the spelling met first.
        if (!descriptors.contains(entry->LTPDesc, Qt::CaseInsensitive))
            descriptors.append(entry->LTPDesc);
    }
    return descriptors;
}

void TLTExport::SetControlStatus()
{
    if (ButtonExport && TVTypes)
        ButtonExport->setEnabled(!CheckedTypes().isEmpty());
}

void TLTExport::RBMailClick()
{
    // Clearing the name is what selects mail: Export looks at ZipFileName and not at the radio
    // buttons.
    ZipFileName.clear();
    RBFile->setText(GetResMessage(TLTExport_impl::kLTExportMsgNoTarget));
}

void TLTExport::RBFileClick()
{
    using namespace TLTExport_impl;
    if (FResettingTarget)
        return;
    // The dialog works on a copy, so the member changes only when a name was really chosen.
    QString fileName = ZipFileName;
    if (EFO_SaveFileDialog(GetResMessage(kLTExportMsgZipFilter), fileName, QString(), false) && !fileName.isEmpty()) {
        ZipFileName = fileName;
        RBFile->setText(fileName);
        return;
    }
    FResettingTarget = true;
    // Since setChecked does not emit clicked, RBMailClick is called by hand to clear the name and
    // reset the caption. A file chosen earlier is dropped as well when the dialog is cancelled.
    RBMail->setChecked(true);
    RBMailClick();
    FResettingTarget = false;
}

void TLTExport::CBPasswordClick()
{
    EDPassword->setEnabled(CBPassword->isChecked());
}

void TLTExport::BtnLayoutFolderClick()
{
    QString folder = LayoutFolder;
    if (!EFO_SelectFolderRecent(GetResMessage(TLTExport_impl::kLTExportMsgFolder), folder,
                                TLTExport_impl::kLayoutFolderKey, false))
        return;
    LayoutFolder = folder;
    LBLayoutFolder->setText(folder);
}

QString TLTExport::LayoutPackagePath(const QString& Folder, const QString& ProgramDataFolder)
{
    // Both paths are cleaned and end in a delimiter before they are compared. Without it
    // "C:/Data2" would pass as lying inside "C:/Data".
    const QString folder = EFO_IncludeTrailingDelimiter(QDir::cleanPath(Folder));
    const QString data = ProgramDataFolder.isEmpty()
                             ? QString()
                             : EFO_IncludeTrailingDelimiter(QDir::cleanPath(ProgramDataFolder));
    if (!data.isEmpty() && folder.startsWith(data, Qt::CaseInsensitive))
        return folder.mid(data.size());
    return TLTExport_impl::kOutsideLayouts;
}

void TLTExport::ButtonExportClick()
{
    try {
        // Export lets exceptions through, so its local folder objects are destroyed by the
        // unwinding before the error is shown here.
        Export();
    } catch (...) {
        HandleCurrentException(this);
        SetModalResult(mrCancel);
    }
}

void TLTExport::Export()
{
    using namespace TLTExport_impl;
    // 3. The checked types; the package and the password.
    const QStringList descriptors = CheckedTypes();
    // Nothing to pack: the form stays open and no folder has been created yet.
    if (descriptors.isEmpty())
        return;
    const bool byMail = ZipFileName.isEmpty();
    std::unique_ptr<TKPrivateFolder> mailFolder;
    QString zipFileName = ZipFileName;
    if (byMail) {
        // The package for mailing is built in a folder of its own, apart from the working folder
        // whose content is packed. The descriptors "A" and "B" give a file name made of message
        // 5491 followed by " A B" and ".zip", passed through EFO_ValidFileName because it comes
        // from free text.
        mailFolder = std::make_unique<TKPrivateFolder>(u"OTPACKAGE"_s);
        zipFileName = mailFolder->Path() +
                      EFO_ValidFileName(GetResMessage(kLTExportMsgObjectType) + u' ' + descriptors.join(u' '), true) +
                      u".zip"_s;
    }
    // Text typed before the box was cleared again stays in the field but is not used.
    const QString password = CBPassword->isChecked() ? EDPassword->text() : QString();
    // 4. The working folder, removed in every case.
    const TKPrivateFolder working(u"OTEXPORT"_s);
    // 5. The layouts of the chosen folder.
    if (CBLayouts->isChecked() && !LayoutFolder.isEmpty()) {
        const TKClass_KolvexConfigSystem* system = TLTExport_impl::configSystem();
        // Without a system configuration the data folder is empty, and LayoutPackagePath then
        // answers with the fixed "LAYOUTS/" folder.
        const QString target =
            working.Path() + LayoutPackagePath(LayoutFolder, system ? system->GetProgramDataFolder() : QString());
        TStringList layouts;
        EFO_FindFiles(LayoutFolder, u"*.KLO"_s, layouts);
        // The target folder is made only when there is a layout to copy, so a folder without any
        // adds nothing to the package.
        if (layouts.Count() > 0)
            QDir().mkpath(target);
        for (qsizetype i = 0; i < layouts.Count(); ++i)
            EFO_CopyFile(layouts.Strings(i), EFO_IncludeTrailingDelimiter(target) + EFO_ExtractFileName(layouts.Strings(i)));
    }
    // 6. The package.
    ExportObjectTypes(descriptors, working.Path(), zipFileName, password);
    // 7. Mailed or saved.
    if (byMail) {
        // The mail folder is still alive during this call and is released when Export returns, so
        // the package file can be read while it is handed over.
        MailPackage(GetResMessage(kLTExportMsgObjectType), zipFileName, *mailFolder, GetCenterPos());
    } else {
        MsgBoxFmtResOK(kLTExportMsgFileCreated, {zipFileName}, kLTExportMsgInformation, mtInformation);
    }
    // 8.
    SetModalResult(mrOk);
}
