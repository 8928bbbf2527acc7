#include "exchange/commands/ObjectCommandForms.h"

#include "core/messages/KolvexMessages.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace ObjectCommandForms_impl {
namespace {

constexpr int kMethodIconSize = 48;
constexpr quint16 kFormsMsgOK = 1651;
constexpr quint16 kFormsMsgCancel = 1652;
constexpr quint16 kFormsMsgHelp = 2684;

} // namespace
} // namespace ObjectCommandForms_impl

QLabel* NewMethodIcon(QWidget& Form)
{
    auto* icon = new QLabel(&Form);
    icon->setObjectName(QStringLiteral("MethodIcon"));
    icon->setFixedSize(ObjectCommandForms_impl::kMethodIconSize, ObjectCommandForms_impl::kMethodIconSize);
    return icon;
}

void SetMethodIcon(QLabel& Icon, qint32 Image)
{
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        Icon.setPixmap(images->Pixmap(Image));
}

QLabel* NewBoldLabel(QWidget& Parent, const char* Name)
{
    auto* label = new QLabel(&Parent);
    label->setObjectName(QString::fromLatin1(Name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QPushButton* NewFormButton(QWidget& Form, const char* Name, bool IsDefault)
{
    auto* button = new QPushButton(&Form);
    button->setObjectName(QString::fromLatin1(Name));
    if (IsDefault)
        button->setDefault(true);
    else
        button->setAutoDefault(false);
    return button;
}

void LayOutCommandForm(QWidget& Form, QLabel* Icon, const QList<QWidget*>& Texts, const QList<QWidget*>& Body,
                       const QList<QPushButton*>& Buttons, QPushButton* Help, int Stretch)
{
    auto* layout = new QVBoxLayout(&Form);
    auto* header = new QHBoxLayout;
    header->addWidget(Icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    for (QWidget* text : Texts)
        texts->addWidget(text);
    header->addLayout(texts, 1);
    layout->addLayout(header);
    for (qsizetype i = 0; i < Body.size(); ++i)
        layout->addWidget(Body.at(i), i == 0 ? Stretch : 0);
    auto* buttons = new QHBoxLayout;
    if (Help)
        buttons->addWidget(Help);
    buttons->addStretch();
    for (QPushButton* button : Buttons)
        buttons->addWidget(button);
    layout->addLayout(buttons);
}

void SetOKCancelHelpTexts(QPushButton* OK, QPushButton* Cancel, QPushButton* Help)
{
    using namespace ObjectCommandForms_impl;
    if (OK)
        OK->setText(GetResMessage(kFormsMsgOK));
    if (Cancel)
        Cancel->setText(GetResMessage(kFormsMsgCancel));
    if (Help)
        Help->setText(GetResMessage(kFormsMsgHelp));
}
