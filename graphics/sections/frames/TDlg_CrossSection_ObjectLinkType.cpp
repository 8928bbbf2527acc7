// The link-type dialog of a finished cross section.
#include "graphics/sections/frames/TDlg_CrossSection_ObjectLinkType.h"

#include "core/messages/MessageText.h"
#include "graphics/sections/TK_SectionLink.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace TDlg_CrossSection_ObjectLinkType_impl {
namespace {

constexpr quint16 kMsgOptions = 2253;
constexpr quint16 kMsgStatic = 2154;
constexpr quint16 kMsgDynamic = 2172;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
// The explanations: paragraphs separated by an empty line, messages within one by a blank.
constexpr quint16 kStaticParagraphs[][2] = {{2179, 2184}, {2180, 2181}, {2182, 0}};
constexpr quint16 kDynamicParagraphs[][3] = {{2183, 2186, 0}, {2192, 2193, 2194}};

template <std::size_t N>
QString Paragraphs(const quint16 (*Rows)[N], std::size_t Count)
{
    QStringList paragraphs;
    for (std::size_t i = 0; i < Count; ++i) {
        QStringList texts;
        for (std::size_t j = 0; j < N; ++j)
            if (Rows[i][j] != 0)
                texts << MessageText(Rows[i][j]);
        paragraphs << texts.join(QLatin1Char(' '));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace
} // namespace TDlg_CrossSection_ObjectLinkType_impl

TModalResult ShowCrossSectionObjectLinkType(TKDialogArguments& Arguments)
{
    auto* arguments = dynamic_cast<TKSectionObjectLinkTypeArguments*>(&Arguments);
    if (!arguments)
        return mrNone;
    std::unique_ptr<TDlg_CrossSection_ObjectLinkType, void (*)(TDlg_CrossSection_ObjectLinkType*)> dialog(
        TKolvexSubForm::Create<TDlg_CrossSection_ObjectLinkType>(),
        [](TDlg_CrossSection_ObjectLinkType* form) { form->Free(); });
    dialog->SetChoice(arguments->Dynamic, arguments->StaticAllowed);
    dialog->adjustSize();
    QWidget* parent = QApplication::activeWindow();
    if (!parent)
        parent = MainForm();
    if (parent)
        dialog->MoveToPosition(parent->mapToGlobal(parent->rect().center()), ewpt_Center);
    if (dialog->ShowModal() != mrOk)
        return mrCancel;
    arguments->Dynamic = dialog->RBLink->isChecked();
    return mrOk;
}

TDlg_CrossSection_ObjectLinkType::TDlg_CrossSection_ObjectLinkType(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_CrossSection_ObjectLinkType"));
    GB = new QGroupBox(this);
    GB->setObjectName(QStringLiteral("GB"));
    RBEmb = new QRadioButton(GB);
    RBEmb->setObjectName(QStringLiteral("RBEmb"));
    LBEmb = new QLabel(GB);
    LBEmb->setObjectName(QStringLiteral("LBEmb"));
    LBEmb->setWordWrap(true);
    RBLink = new QRadioButton(GB);
    RBLink->setObjectName(QStringLiteral("RBLink"));
    LBLink = new QLabel(GB);
    LBLink->setObjectName(QStringLiteral("LBLink"));
    LBLink->setWordWrap(true);
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDlg_CrossSection_ObjectLinkType::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    auto* group = new QVBoxLayout(GB);
    group->addWidget(RBEmb);
    group->addWidget(LBEmb);
    group->addSpacing(8);
    group->addWidget(RBLink);
    group->addWidget(LBLink);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(GB);
    main->addLayout(buttons);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    LBEmb->setMinimumWidth(420);
    LBLink->setMinimumWidth(420);
    RBEmb->setChecked(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
}

void TDlg_CrossSection_ObjectLinkType::SetControlResources()
{
    using namespace TDlg_CrossSection_ObjectLinkType_impl;
    TKolvexDlgForm::SetControlResources();
    setWindowTitle(MessageText(kMsgOptions));
    RBEmb->setText(MessageText(kMsgStatic));
    RBLink->setText(MessageText(kMsgDynamic));
    LBEmb->setText(Paragraphs(kStaticParagraphs, std::size(kStaticParagraphs)));
    LBLink->setText(Paragraphs(kDynamicParagraphs, std::size(kDynamicParagraphs)));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TDlg_CrossSection_ObjectLinkType::SetChoice(bool Dynamic, bool StaticAllowed)
{
    (Dynamic ? RBLink : RBEmb)->setChecked(true);
    RBEmb->setEnabled(StaticAllowed);
}
