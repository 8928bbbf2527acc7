#include "config/frames/TDlg_Sys_ObjectTypeWeb.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeInstall.h"
#include "core/messages/MessageText.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace TDlg_Sys_ObjectTypeWeb_impl {
namespace {

bool maySystemEdit()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config && config->ConfigSystem()->SystemEdit();
}

} // namespace
} // namespace TDlg_Sys_ObjectTypeWeb_impl

TDlg_Sys_ObjectTypeWeb::TDlg_Sys_ObjectTypeWeb(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_Sys_ObjectTypeWeb"));
    MethodIcon = new QLabel(this);
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    LB1 = new QLabel(this);
    LB1->setObjectName(QStringLiteral("LB1"));
    LTName = new QLabel(this);
    LTName->setObjectName(QStringLiteral("LTName"));
    LB2 = new QLabel(this);
    LB2->setObjectName(QStringLiteral("LB2"));
    LB2->setWordWrap(true);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(LB1);
    texts->addWidget(LTName);
    texts->addWidget(LB2);
    auto* top = new QHBoxLayout;
    top->addWidget(MethodIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlg_Sys_ObjectTypeWeb::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    FormCreate();
}

void TDlg_Sys_ObjectTypeWeb::FormCreate()
{
    setWindowTitle(MessageText(1994));
    if (const TKolvexImageList* images = UiContext::Get().ImageList(kil_MethodImages))
        MethodIcon->setPixmap(images->Pixmap(38));
    LB1->setText(MessageText(4606));
    if (TDlg_Sys_ObjectTypeWeb_impl::maySystemEdit()) {
        LB2->setText(MessageText(4607) + u'\n' + MessageText(4608) + u'\n' + MessageText(4609));
        ButtonOK->setText(MessageText(1718));
        ButtonOK->setVisible(true);
        ButtonCancel->setText(MessageText(1652));
    } else {
        LB2->setText(MessageText(4607) + QStringLiteral("\n\n") + MessageText(4715));
        ButtonOK->setVisible(false);
        ButtonCancel->setText(MessageText(2884));
    }
}

void TDlg_Sys_ObjectTypeWeb::ButtonOKClick()
{
    ButtonOK->setEnabled(false);
    ButtonCancel->setEnabled(false);
    bool installed = false;
    try {
        installed = InstallObjectTypesFromWeb({NeededObjectType});
    } catch (...) {
        ButtonOK->setEnabled(true);
        ButtonCancel->setEnabled(true);
        HandleCurrentException(this);
        return;
    }
    ButtonOK->setEnabled(true);
    ButtonCancel->setEnabled(true);
    if (installed)
        SetModalResult(mrOk);
}

bool ShowObjectTypeNeededDialog(const QString& descriptor, const IKolvexObjectTypeDefinitions* definitions)
{
    if (UiContext::Get().SilentMode())
        return false;
    QString name;
    if (definitions) {
        const qsizetype index = definitions->ObjectTypeIndex(descriptor);
        if (index >= 0)
            name = definitions->ObjectTypeEntry(index).Name;
    }
    if (name.isEmpty())
        name = QStringLiteral("???");
    TDlg_Sys_ObjectTypeWeb* dialog = TKolvexSubForm::Create<TDlg_Sys_ObjectTypeWeb>(nullptr);
    dialog->LTName->setText(name + QStringLiteral(" [") + descriptor + u']');
    dialog->NeededObjectType = descriptor;
    dialog->MoveToParentCenter();
    const bool result = dialog->ShowModal() == mrOk;
    dialog->Free();
    return result;
}
