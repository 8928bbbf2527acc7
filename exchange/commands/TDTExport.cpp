#include "exchange/commands/TDTExport.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/ExchangeCommandsPackages.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMSY_System.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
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
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDTExport_impl {
namespace {

constexpr quint16 kMsgCaption = 8330;
constexpr quint16 kMsgHelp = 8334;
constexpr quint16 kMsgTypes = 8336;
constexpr quint16 kMsgTarget = 5495;
constexpr quint16 kMsgPassword = 2484;
constexpr quint16 kMsgMail = 5359;
constexpr quint16 kMsgNoZip = 5438;
constexpr quint16 kMsgUsePassword = 5357;
constexpr quint16 kMsgExport = 2438;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgZipFilter = 2756;
constexpr quint16 kMsgDefaultName = 2380;
constexpr quint16 kMsgSubject = 6420;
constexpr quint16 kMsgFileCreated = 5854;
constexpr quint16 kMsgInformation = 5855;
constexpr quint16 kMsgDictionaryMissing = 1745;
constexpr qint32 kHelpTopic = 8274;
constexpr qint32 kMethodImage = 133;
const QString kRegKey = u"MeasurementDataTypes"_s;

QString syslibFolder()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system ? EFO_IncludeTrailingDelimiter(system->SyslibFolder()) : QString();
}

} // namespace
} // namespace TDTExport_impl

TDTExport::TDTExport(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"DTExport"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBTypes = new QLabel(this);
    TV = new TKolvexTreeView(this);
    TV->setObjectName(u"TV"_s);
    TV->setHeaderHidden(true);
    TV->setRootIsDecorated(false);
    TV->setMinimumHeight(180);
    TV->SetStateImages(GlobalImageList(kil_StateImages));
    LBTarget = new QLabel(this);
    rbt_Mail = new QRadioButton(this);
    rbt_Mail->setObjectName(u"rbt_Mail"_s);
    rbt_Mail->setChecked(true);
    rbt_Zip = new QRadioButton(this);
    rbt_Zip->setObjectName(u"rbt_Zip"_s);
    LBPassword = new QLabel(this);
    cbx_ZipPassword = new QCheckBox(this);
    cbx_ZipPassword->setObjectName(u"cbx_ZipPassword"_s);
    tbx_ZipPassword = new QLineEdit(this);
    tbx_ZipPassword->setObjectName(u"tbx_ZipPassword"_s);
    tbx_ZipPassword->setEchoMode(QLineEdit::Password);
    tbx_ZipPassword->setEnabled(false);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    LayOutCommandForm(*this, MethodIcon, {LBHelp},
                      {LBTypes, TV, LBTarget, rbt_Mail, rbt_Zip, LBPassword, cbx_ZipPassword, tbx_ZipPassword},
                      {ButtonOK, ButtonCancel}, nullptr, 1);
    setMinimumSize(440, 480);

    connect(TV, &TKolvexTreeView::OnToggleNodeState, this, [this](TKolvexTreeNode*) { TVClick(); });
    connect(TV, &QTreeWidget::itemClicked, this, [this] { TVClick(); });
    connect(rbt_Mail, &QRadioButton::clicked, this, [this] { rbt_MailClick(); });
    connect(rbt_Zip, &QRadioButton::clicked, this, [this] { rbt_ZipClick(); });
    connect(cbx_ZipPassword, &QCheckBox::clicked, this, [this] { cbx_ZipPasswordClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDTExport::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TDTExport_impl::kMethodImage);
    SetControlStatus();
}

void TDTExport::SetControlResources()
{
    using namespace TDTExport_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LBTypes->setText(GetResMessageColon(kMsgTypes));
    LBTarget->setText(GetResMessageColon(kMsgTarget));
    LBPassword->setText(GetResMessageColon(kMsgPassword));
    rbt_Mail->setText(GetResMessage(kMsgMail));
    rbt_Zip->setText(m_FileName.isEmpty() ? GetResMessage(kMsgNoZip) : m_FileName);
    cbx_ZipPassword->setText(GetResMessage(kMsgUsePassword));
    ButtonOK->setText(GetResMessage(kMsgExport));
    ButtonCancel->setText(GetResMessage(kMsgClose));
}

void TDTExport::CallHelp()
{
    ShowHelpTopic(TDTExport_impl::kHelpTopic);
}

bool TDTExport::LoadObjToMethod()
{
    if (!KolvexSystemMeasurementDescription())
        return false;
    if (const auto* type = ObjectAs<TKOMSY_DataType>(KOMClass())) {
        m_SourceDesc = type->DataTypeDesc;
        return true;
    }
    m_SourceDesc.clear();
    return ObjectAs<TKOMSY_DataTypes>(KOMClass()) != nullptr;
}

void TDTExport::InitAfterShow()
{
    FInSetup = true;
    TV->clear();
    if (const TKClass_MeasurementDescription* description = KolvexSystemMeasurementDescription()) {
        const TKClass_MeasurementDataTypes* types = description->GetDataTypes();
        QList<const TKClass_MeasurementDataType*> list;
        for (qsizetype i = 0; i < types->Count(); ++i) {
            const TKClass_MeasurementDataType* type = types->DataType(i);
            if (type && type->GetCanChangeSystemDT())
                list.append(type);
        }
        std::sort(list.begin(), list.end(), [](const TKClass_MeasurementDataType* a, const TKClass_MeasurementDataType* b) {
            return a->Code() < b->Code();
        });
        for (const TKClass_MeasurementDataType* type : std::as_const(list)) {
            TKolvexTreeNode* node = TV->AddChild(nullptr, type->Name() + u" ["_s + type->Code() + u']');
            node->SetData(const_cast<TKClass_MeasurementDataType*>(type));
            node->SetStateIndex(type->Code().compare(m_SourceDesc, Qt::CaseInsensitive) == 0 ? kns_Checked
                                                                                               : kns_Unchecked);
        }
    }
    FInSetup = false;
    SetControlStatus();
}

QStringList TDTExport::CheckedDataTypes() const
{
    QStringList codes;
    for (const TKolvexTreeNode* node : TV->AllNodes()) {
        if (node->StateIndex() == kns_Checked && node->Data())
            codes.append(static_cast<const TKClass_MeasurementDataType*>(node->Data())->Code());
    }
    return codes;
}

void TDTExport::SetControlStatus()
{
    if (ButtonOK && TV)
        ButtonOK->setEnabled(!CheckedDataTypes().isEmpty());
}

void TDTExport::TVClick()
{
    if (!FInSetup)
        SetControlStatus();
}

void TDTExport::rbt_MailClick()
{
    m_FileName.clear();
    rbt_Zip->setText(GetResMessage(TDTExport_impl::kMsgNoZip));
}

void TDTExport::rbt_ZipClick()
{
    using namespace TDTExport_impl;
    QString fileName = m_FileName;
    if (EFO_SaveFileDialog(GetResMessage(kMsgZipFilter), fileName, kRegKey, false) && !fileName.isEmpty()) {
        m_FileName = fileName;
        rbt_Zip->setText(fileName);
        return;
    }
    rbt_Mail->setChecked(true);
    rbt_MailClick();
}

void TDTExport::cbx_ZipPasswordClick()
{
    tbx_ZipPassword->setEnabled(cbx_ZipPassword->isChecked());
}

void TDTExport::ButtonOKClick()
{
    try {
        Export();
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TDTExport::Export()
{
    using namespace TDTExport_impl;
    const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    const QStringList checked = CheckedDataTypes();
    if (!system || checked.isEmpty())
        return;
    // 1. A copy with the checked data types only, never the system's grain-size type.
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    description->AssignClass(system);
    description->DescriptionType = system->DescriptionType;
    description->DESCRIPTION_DeleteSystemDataTypes();
    QStringList unchecked;
    const TKClass_MeasurementDataTypes* types = description->GetDataTypes();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        const QString code = types->DataType(i)->Code();
        if (!checked.contains(code, Qt::CaseInsensitive))
            unchecked.append(code);
    }
    for (const QString& code : std::as_const(unchecked))
        description->DATATYPE_COMPLEX_DeleteDataType(code);
    // 2. The dictionaries they use, with their registration entries and files.
    QStringList dictionaries;
    description->DICT_COMPLEX_GetList(dictionaries);
    const TKPrivateFolder working(u"DTEXPORT"_s);
    const QString syslib = syslibFolder();
    TKOwned<TKClass_DictionaryRegistration> registration = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    registration->CopyDictionariesByList(dictionaries, SystemDictionaryRegistration(), working.Path(), syslib);
    // 3. The package and its password.
    const bool byMail = m_FileName.isEmpty();
    std::unique_ptr<TKPrivateFolder> mailFolder;
    QString zipFileName = m_FileName;
    if (byMail) {
        mailFolder = std::make_unique<TKPrivateFolder>(u"DTPACKAGE"_s);
        zipFileName = mailFolder->Path() + EFO_ValidFileName(GetResMessage(kMsgDefaultName), true) + u".ZIP"_s;
    }
    const QString password = cbx_ZipPassword->isChecked() ? tbx_ZipPassword->text() : QString();
    // 4.–5. The files packed: the dictionaries found, the configuration and the registration.
    TStringList files;
    QStringList missing;
    for (const QString& descriptor : std::as_const(dictionaries)) {
        const QString file = working.Path() + descriptor + u".KSD"_s;
        if (QFileInfo(file).isFile())
            files.Add(file);
        else
            missing.append(descriptor);
    }
    description->DESCRIPTION_SaveToFolder(working.Path());
    files.Add(working.Path() + MeasurementDescriptionFileName.toString());
    registration->SaveRegistrationToFolder(registration.get(), working.Path());
    files.Add(working.Path() + TKClass_DictionaryRegistration::FileName());
    // 6. Packed relative to the working folder, which goes with its copies (7.).
    if (!ZipFileList(files, working.Path(), zipFileName, kzf_ShowProgress, password))
        return;
    // 8. Mailed or saved; a dictionary without its file is named.
    QString missingText;
    for (const QString& descriptor : std::as_const(missing))
        missingText += u'\n' + GetResMessageFmt(kMsgDictionaryMissing, {descriptor});
    if (byMail) {
        MailPackage(GetResMessage(kMsgSubject), zipFileName, *mailFolder, GetCenterPos());
        if (!missingText.isEmpty())
            MsgBoxOK(missingText.mid(1), GetResMessage(kMsgInformation), mtInformation);
    } else {
        MsgBoxOK(GetResMessageFmt(kMsgFileCreated, {zipFileName}) + missingText, GetResMessage(kMsgInformation),
                 mtInformation);
    }
    // 9.
    SetModalResult(mrOk);
}
