#include "config/frames/Meth_loctype_install_update.h"

#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Meth_loctype_install_update_impl {
namespace {

const QString kRegistrySubKey = QStringLiteral("UserSettings\\");
const QString kRegistrySection = QStringLiteral("LoctypeInstall\\");
const QString kRegistryValue = QStringLiteral("LoctypeInstallPath");

QString lastSourceFolder()
{
    return ReadSystemRegistryString(kRegistrySubKey, kRegistrySection, kRegistryValue, QString());
}

void storeSourceFolder(const QString& folder)
{
    WriteSystemRegistryString(kRegistrySubKey, kRegistrySection, kRegistryValue, folder);
}

const TKClass_KolvexConfigSystem* configSystem()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSystem() : nullptr;
}

// Runs a handler of a control; a failure goes to the error dialog.
template <class F>
void guarded(QObject* sender, F&& handler)
{
    try {
        handler();
    } catch (...) {
        HandleCurrentException(sender);
    }
}

} // namespace
} // namespace Meth_loctype_install_update_impl

TLTManager::TLTManager(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace Meth_loctype_install_update_impl;
    setObjectName(QStringLiteral("LTManager"));
    const auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    MethodIcon = static_cast<QLabel*>(named(new QLabel(this), "MethodIcon"));
    TracingLabel = static_cast<QLabel*>(named(new QLabel(this), "TracingLabel"));
    LBHelp = static_cast<QLabel*>(named(new QLabel(this), "LBHelp"));
    LBHelp->setWordWrap(true);
    BtnEdit_SelDir = static_cast<QLineEdit*>(named(new QLineEdit(this), "BtnEdit_SelDir"));
    BtnSelDir = static_cast<QToolButton*>(named(new QToolButton(this), "BtnSelDir"));
    BtnEdit_SelZip = static_cast<QLineEdit*>(named(new QLineEdit(this), "BtnEdit_SelZip"));
    BtnSelZip = static_cast<QToolButton*>(named(new QToolButton(this), "BtnSelZip"));
    BtnEdit_Web = static_cast<QLineEdit*>(named(new QLineEdit(this), "BtnEdit_Web"));
    BtnEdit_Web->setReadOnly(true);
    BtnWeb = static_cast<QToolButton*>(named(new QToolButton(this), "BtnWeb"));
    for (QToolButton* button : {BtnSelDir, BtnSelZip, BtnWeb})
        button->setText(QStringLiteral("..."));
    LBArten = static_cast<QLabel*>(named(new QLabel(this), "LBArten"));
    TV = static_cast<TKolvexTreeView*>(named(new TKolvexTreeView(this), "TV"));
    TV->setHeaderHidden(true);
    TV->SetAutoTraverse({});
    // The types are ticked to be installed: the tree draws and toggles their check states.
    TV->SetStateImages(GlobalImageList(kil_StateImages));
    cbx_Layout = static_cast<QCheckBox*>(named(new QCheckBox(this), "cbx_Layout"));
    ButtonOK = static_cast<QPushButton*>(named(new QPushButton(this), "ButtonOK"));
    ButtonCancel = static_cast<QPushButton*>(named(new QPushButton(this), "ButtonCancel"));
    ButtonHelp = static_cast<QPushButton*>(named(new QPushButton(this), "ButtonHelp"));

    auto* header = new QHBoxLayout;
    header->addWidget(MethodIcon, 0, Qt::AlignTop);
    auto* headerTexts = new QVBoxLayout;
    headerTexts->addWidget(TracingLabel);
    headerTexts->addWidget(LBHelp);
    header->addLayout(headerTexts, 1);
    auto* sources = new QGridLayout;
    sources->addWidget(BtnEdit_SelDir, 0, 0);
    sources->addWidget(BtnSelDir, 0, 1);
    sources->addWidget(BtnEdit_SelZip, 1, 0);
    sources->addWidget(BtnSelZip, 1, 1);
    sources->addWidget(BtnEdit_Web, 2, 0);
    sources->addWidget(BtnWeb, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonHelp);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(sources);
    layout->addWidget(LBArten);
    layout->addWidget(TV, 1);
    layout->addWidget(cbx_Layout);
    layout->addLayout(buttons);
    resize(520, 560);

    connect(BtnSelDir, &QToolButton::clicked, this, [this] { guarded(this, [this] { BtnEdit_SelDirBtnClick(); }); });
    connect(BtnEdit_SelDir, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { UseSourceFolder(); }); });
    connect(BtnSelZip, &QToolButton::clicked, this, [this] { guarded(this, [this] { BtnEdit_SelZipBtnClick(); }); });
    connect(BtnEdit_SelZip, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { UseSourceZip(); }); });
    connect(BtnWeb, &QToolButton::clicked, this, [this] { guarded(this, [this] { BtnEdit_WebBtnClick(); }); });
    connect(TV, &TKolvexTreeView::OnToggleNodeState, this, [this](TKolvexTreeNode*) { TVClick(); });
    connect(TV, &QTreeWidget::itemClicked, this, [this] { TVClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { guarded(this, [this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TLTManager::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    m_DoUpdate = false;
    m_UpdDesc.clear();
    m_SourceDir.clear();
    m_SourceColl.Clear();
    m_DelList.clear();
    m_Http = false;
    ReadObjectsListV7 = false;
    FirstActivate = true;
    FKolvexTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    SetControlResources();
    ButtonOK->setEnabled(false);
}

void TLTManager::BeforeDestruction()
{
    // Only the folders this command unpacked into; never the chosen source folder.
    for (const QString& folder : std::as_const(m_DelList))
        EFO_DeleteFolder(folder);
    m_DelList.clear();
    TV->clear();
    m_SourceColl.Clear();
    FKolvexTree.reset();
    TKolvexMethodForm::BeforeDestruction();
}

void TLTManager::SetModeTexts()
{
    setWindowTitle(MessageText(m_DoUpdate ? 2492 : 2488));
    TracingLabel->setText(MessageText(m_DoUpdate ? 2026 : 1994));
    ButtonOK->setText(MessageText(m_DoUpdate ? 1735 : 1718));
}

void TLTManager::SetControlResources()
{
    SetModeTexts();
    LBHelp->setText(MessageText(5439));
    LBArten->setText(MessageText(2329));
    ButtonCancel->setText(MessageText(1659));
    ButtonHelp->setText(MessageText(2684));
    cbx_Layout->setText(MessageText(8681));
    if (m_SourceDir.isEmpty())
        BtnEdit_SelDir->setText(MessageText(2491));
    if (BtnEdit_SelZip->text().isEmpty())
        BtnEdit_SelZip->setText(MessageText(5438));
    BtnEdit_Web->setText(MessageText(5442));
}

void TLTManager::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    BtnEdit_SelDir->setText(QStringLiteral("D:\\German\\Objects\\SEP3"));
    m_DoUpdate = HelpCtrlClassMode == 1;
    SetModeTexts();
}

void TLTManager::CallHelp()
{
    ShowHelpTopic(m_DoUpdate ? 2194 : 2980);
}

void TLTManager::SetUpdateMode(const QString& descriptor)
{
    m_DoUpdate = true;
    m_UpdDesc = descriptor;
    SetModeTexts();
}

bool TLTManager::LoadObjToMethod()
{
    // On one object type: update that type; on the object-types node: install.
    if (const auto* type = ObjectAs<TKClass_ObjectType>(KOMClass())) {
        SetUpdateMode(type->Descriptor());
    } else {
        m_DoUpdate = false;
        m_UpdDesc.clear();
        SetModeTexts();
    }
    return true;
}

void TLTManager::ListObjectTypes(const QString& folder, bool flag)
{
    TV->clear();
    m_SourceColl.Clear();
    FKolvexTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    if (const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions())
        definitions->BuildObjectTypesTV(folder, FKolvexTree.get(), m_DoUpdate, flag, m_UpdDesc, m_DoUpdate, true,
                                        m_SourceColl);
    FKolvexTree->ItemsToTreeView(TV, false);
    if (TKolvexTreeNode* first = TV->TopNode(0))
        first->setExpanded(true);
    TVClick();
}

void TLTManager::BtnEdit_SelDirBtnClick()
{
    QFileDialog dialog(this, MessageText(1658), Meth_loctype_install_update_impl::lastSourceFolder());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    BtnEdit_SelDir->setText(dialog.selectedFiles().first());
    UseSourceFolder();
}

void TLTManager::UseSourceFolder()
{
    using namespace Meth_loctype_install_update_impl;
    const QString folder = BtnEdit_SelDir->text().trimmed();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    m_SourceDir = EFO_IncludeTrailingDelimiter(folder);
    storeSourceFolder(m_SourceDir);
    BtnEdit_SelZip->setText(MessageText(5438));
    ButtonOK->setEnabled(false);
    ListObjectTypes(m_SourceDir, true);
    m_Http = false;
}

void TLTManager::BtnEdit_SelZipBtnClick()
{
    QFileDialog dialog(this, QString(), Meth_loctype_install_update_impl::lastSourceFolder());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(MessageText(2756).section(u'|', 0, 0) + QStringLiteral(" (") +
                         MessageText(2756).section(u'|', 1) + u')');
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    BtnEdit_SelZip->setText(dialog.selectedFiles().first());
    UseSourceZip();
}

QString TLTManager::NewUnpackFolder(const QString& base)
{
    QTemporaryDir folder(EFO_GetTempPath() + base + QStringLiteral("-XXXXXX"));
    folder.setAutoRemove(false);
    if (!folder.isValid())
        throw EKolvexError::CreateResFmt(1709, {folder.path()});
    const QString path = EFO_IncludeTrailingDelimiter(folder.path());
    AddToDelList(path);
    return path;
}

void TLTManager::AddToDelList(const QString& folder)
{
    if (!m_DelList.contains(folder))
        m_DelList.append(folder);
}

void TLTManager::UseSourceZip()
{
    using namespace Meth_loctype_install_update_impl;
    const QString file = BtnEdit_SelZip->text().trimmed();
    const QFileInfo info(file);
    if (!info.isFile() || info.suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) != 0)
        return;
    storeSourceFolder(EFO_IncludeTrailingDelimiter(info.absolutePath()));
    // A folder named like the file inside a private one of its own: the tree names the source
    // by the file, and two files of one name do not meet.
    const QString folder = EFO_IncludeTrailingDelimiter(NewUnpackFolder(info.completeBaseName()) + info.completeBaseName());
    if (!QDir().mkpath(folder))
        throw EKolvexError::CreateResFmt(1709, {folder});
    if (!UnzipFileToFolder(file, folder, kzf_ShowProgress | kzf_AllowCancel))
        return;
    ListObjectTypes(folder, false);
    m_Http = false;
    BtnEdit_SelDir->setText(MessageText(2491));
}

void TLTManager::BtnEdit_WebBtnClick()
{
    if (FWebFolder.isEmpty())
        FWebFolder = NewUnpackFolder(QStringLiteral("ObjectTypesAll"));
    if (!KolvexHTTP().DownloadAndUnzip(1994, ObjectTypeCatalogueUrl(), true, FWebFolder))
        return;
    ListObjectTypes(FWebFolder, false);
    m_Http = true;
    BtnEdit_SelDir->setText(MessageText(2491));
    BtnEdit_SelZip->setText(MessageText(5438));
}

QList<TKolvexTreeNode*> TLTManager::CheckedLeaves() const
{
    QList<TKolvexTreeNode*> leaves;
    for (TKolvexTreeNode* node : TV->AllNodes())
        if (!node->HasChildren() && node->StateIndex() == kns_Checked && node->Data())
            leaves.append(node);
    return leaves;
}

void TLTManager::TVClick()
{
    for (TKolvexTreeNode* node : TV->AllNodes())
        if (node->StateIndex() == kns_Checked) {
            ButtonOK->setEnabled(true);
            return;
        }
    ButtonOK->setEnabled(false);
}

void TLTManager::ButtonOKClick()
{
    FLastResult = {};
    const QList<TKolvexTreeNode*> leaves = CheckedLeaves();
    if (leaves.isEmpty())
        return;
    const TKClass_KolvexConfigSystem* system = Meth_loctype_install_update_impl::configSystem();
    TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    if (!system || !definitions)
        return;
    {
        TKActionScope action(m_DoUpdate ? 2536 : 1931, qint32(leaves.size()));
        // From the server each group is downloaded once; a group whose download fails or is
        // cancelled is not installed.
        QHash<QString, QString> failedGroups;
        if (m_Http) {
            QSet<QString> done;
            for (TKolvexTreeNode* leaf : leaves) {
                const QString group = leaf->Parent() ? leaf->Parent()->Text() : leaf->Text();
                if (done.contains(group) || failedGroups.contains(group))
                    continue;
                try {
                    if (KolvexHTTP().DownloadAndUnzip(1994, ObjectTypePackageUrl(group), true, FWebFolder))
                        done.insert(group);
                    else
                        failedGroups.insert(group, MessageText(7812));
                } catch (const EKolvexError& error) {
                    failedGroups.insert(group, error.Message());
                }
            }
        }
        IKolvexConfigDictionaries* dictionaries = KolvexConfigDictionaries();
        IKolvexPackageMeasurementDescriptions* measurements = KolvexPackageMeasurementDescriptions();
        for (TKolvexTreeNode* leaf : leaves) {
            const auto* entry = static_cast<const TObjectTypeEntry*>(leaf->Data());
            KolvexInteraction().SetActionTxtInc(entry->LTPName);
            const QString group = leaf->Parent() ? leaf->Parent()->Text() : leaf->Text();
            if (m_Http && failedGroups.contains(group)) {
                FLastResult.Failed.append(entry->LTPDesc);
                FLastResult.Errors.append(failedGroups.value(group));
                continue;
            }
            try {
                InstallObjectTypePackage(entry->SourceDir, system->SyslibFolder(), entry->LTPDesc,
                                         cbx_Layout->isChecked(),
                                         measurements ? measurements->GlobalMeasurementDescription() : nullptr,
                                         KolvexInputMaskRegistration(),
                                         dictionaries ? dictionaries->DictionaryRegistrationObject() : nullptr,
                                         definitions, false);
                FLastResult.Installed.append(entry->LTPDesc);
            } catch (const EKolvexError& error) {
                FLastResult.Failed.append(entry->LTPDesc);
                FLastResult.Errors.append(error.Message());
            }
        }
        if (!FLastResult.Installed.isEmpty())
            RefreshNodes();
    }
    // The summary: what was installed and what failed with its reason.
    QString summary = MessageText(8669);
    if (!FLastResult.Installed.isEmpty())
        summary += QStringLiteral("\n\n") + MessageText(10212) + u'\n' + FLastResult.Installed.join(u'\n');
    if (!FLastResult.Failed.isEmpty()) {
        summary += QStringLiteral("\n\n") + MessageText(10213);
        for (qsizetype i = 0; i < FLastResult.Failed.size(); ++i)
            summary += u'\n' + FLastResult.Failed.at(i) + QStringLiteral(": ") + FLastResult.Errors.value(i);
    }
    KolvexInteraction().Inform(summary, MessageText(2516),
                               FLastResult.Failed.isEmpty() ? mtInformation : mtWarning);
    if (ReadObjectsListV7)
        SetModalResult(mrOk);
}

void TLTManager::RefreshNodes()
{
    PostMainWindowCommand(kmc_RefreshSystemNodes, 0);
}

void TLTManager::InitAfterShow()
{
    if (!ReadObjectsListV7)
        return;
    ActivateMsg = MessageText(4581) + QStringLiteral("\n\n") + MessageText(5439);
    const TKClass_KolvexConfigSystem* system = Meth_loctype_install_update_impl::configSystem();
    const QString installSource = system ? system->InstallSource() : QString();
    if (installSource.isEmpty())
        return;
    const QString folder =
        EFO_FindPathNoCase(EFO_JoinFolder(EFO_JoinFolder(EFO_LocalPath(installSource), QStringLiteral("KOLVEX")),
                                          QStringLiteral("OBJECTS")));
    if (!QFileInfo(folder).isDir())
        return;
    BtnEdit_SelDir->setText(folder);
    m_SourceDir = EFO_IncludeTrailingDelimiter(folder);
    ListObjectTypes(m_SourceDir, true);
    if (TKolvexTreeNode* first = TV->TopNode(0))
        first->setExpanded(false);
    const QString language = GetUILanguageName();
    if (TKolvexTreeNode* node = TV->FindNodeByCaption(language, true, true)) {
        TV->SetSelected(node);
        node->setExpanded(true);
    }
    QFile list(EFO_FindPathNoCase(EFO_JoinFolder(m_SourceDir, language) + QStringLiteral("default.lst")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QStringList lines = QString::fromUtf8(list.readAll()).split(u'\n');
    for (const QString& line : lines) {
        const QString caption = line.trimmed();
        if (caption.isEmpty())
            continue;
        if (TKolvexTreeNode* node = TV->FindNodeByCaption(caption, true, true))
            TV->ToggleNodeState(node);
    }
    TVClick();
    ActivateMsg = MessageText(4581) + QStringLiteral("\n\n") + MessageText(4582);
}

void TLTManager::FormActivate()
{
    if (!FirstActivate)
        return;
    FirstActivate = false;
    if (ReadObjectsListV7 && !ActivateMsg.isEmpty())
        KolvexInteraction().Inform(ActivateMsg, MessageText(1994), mtInformation);
}

bool TLTManager::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return TKolvexMethodForm::event(event);
}

void ShowObjectTypeManager(const QString& selectedTypes)
{
    TLTManager* form = TKolvexSubForm::Create<TLTManager>(nullptr);
    form->SelectedTypes = selectedTypes;
    form->MoveToParentCenter();
    form->ShowModal();
    form->Free();
}

void RegisterConfigFrameMethods(TKolvexMethodHandler& handler)
{
    handler.RegisterMethod(CWT_ManagLT, {MethodClassOf<TLTManager>(), CWS_Modal, MPS_PosOnly});
}
