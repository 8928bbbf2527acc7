#include "exchange/commands/TLTDelete.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "manager/nodes/TKOMSY_System.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TLTDelete_impl {
namespace {

constexpr quint16 kLTDeleteMsgCaption = 1983;
constexpr quint16 kLTDeleteMsgQuestion = 2037;
constexpr quint16 kLTDeleteMsgHelp = 2499;
constexpr quint16 kLTDeleteMsgFiles = 2500;
constexpr quint16 kLTDeleteMsgOK = 1651;
constexpr quint16 kLTDeleteMsgCancel = 1652;
constexpr quint16 kLTDeleteMsgHelpButton = 2684;
constexpr qint32 kLTDeleteHelpTopic = 2203;
constexpr qint32 kLTDeleteMethodImage = 40;
// The SEP3 type's description of its codes, kept beside its definitions.
const QString kSep3Type = u"ABDBSEP3"_s;
const QString kSep3Document = u"ABVZWEP.PDF"_s;

} // namespace
} // namespace TLTDelete_impl

TLTDelete::TLTDelete(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"LTDelete"_s);
    MethodIcon = new QLabel(this);
    MethodIcon->setFixedSize(48, 48);
    LBQuestion = new QLabel(this);
    LBName = new QLabel(this);
    LBName->setObjectName(u"LBName"_s);
    QFont bold = LBName->font();
    bold.setBold(true);
    LBName->setFont(bold);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    CBFiles = new QCheckBox(this);
    CBFiles->setObjectName(u"CBFiles"_s);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    header->addWidget(MethodIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(LBQuestion), static_cast<QWidget*>(LBName),
                            static_cast<QWidget*>(LBHelp), static_cast<QWidget*>(CBFiles)})
        texts->addWidget(widget);
    header->addLayout(texts, 1);
    layout->addLayout(header);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TLTDelete::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        MethodIcon->setPixmap(images->Pixmap(TLTDelete_impl::kLTDeleteMethodImage));
}

void TLTDelete::SetControlResources()
{
    using namespace TLTDelete_impl;
    setWindowTitle(GetResMessage(kLTDeleteMsgCaption));
    LBQuestion->setText(GetResMessage(kLTDeleteMsgQuestion));
    LBHelp->setText(GetResMessage(kLTDeleteMsgHelp));
    CBFiles->setText(GetResMessage(kLTDeleteMsgFiles));
    CBFiles->setChecked(true);
    ButtonOK->setText(GetResMessage(kLTDeleteMsgOK));
    ButtonCancel->setText(GetResMessage(kLTDeleteMsgCancel));
    ButtonHelp->setText(GetResMessage(kLTDeleteMsgHelpButton));
}

void TLTDelete::CallHelp()
{
    ShowHelpTopic(TLTDelete_impl::kLTDeleteHelpTopic);
}

bool TLTDelete::LoadObjToMethod()
{
    // Without the right the command is never offered; a start by command 2 is refused as well.
    const auto* node = ObjectAs<TKOMSY_ObjectType>(KOMClass());
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    if (!node || !types || !KOMSY_SystemEdit() || !types->HasObjectType(node->ObjectTypeDesc))
        return false;
    ObjectTypeDesc = node->ObjectTypeDesc;
    LBName->setText(node->ObjectTypeName);
    return true;
}

void TLTDelete::ButtonOKClick()
{
    using namespace TLTDelete_impl;
    TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!types || !config || !config->ConfigSystem() || !KOMSY_SystemEdit()) {
        SetModalResult(mrOk);
        return;
    }
    try {
        const QString folder = config->ConfigSystem()->SyslibFolder();
        if (ObjectTypeDesc.compare(kSep3Type, Qt::CaseInsensitive) == 0) {
            const QString document = EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(folder) + kSep3Document);
            QFile::remove(document);   // a failure leaves the file
        }
        types->DeleteObjectType(ObjectTypeDesc, CBFiles->isChecked(), folder);
        types->SaveUpdates(folder);
        PostMainWindowCommand(kmc_RefreshSystemNodes, 0);
    } catch (...) {
        HandleCurrentException(this);
        SetModalResult(mrCancel);
        return;
    }
    SetModalResult(mrOk);
}
