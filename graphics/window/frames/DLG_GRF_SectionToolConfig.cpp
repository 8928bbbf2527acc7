#include "graphics/window/frames/DLG_GRF_SectionToolConfig.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/window/KL_TC.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace DLG_GRF_SectionToolConfig_impl {
namespace {
constexpr quint16 kMsgCaption = 3272;
constexpr quint16 kMsgJoinUsing = 3278;
constexpr quint16 kMsgConnection[4] = {3269, 3279, 3280, 3281};
constexpr quint16 kMsgAutoConnect2 = 3270;
constexpr quint16 kMsgAutoFillSign = 3271;
constexpr quint16 kMsgOK = 1559;
constexpr quint16 kMsgCancel = 1560;
constexpr qint32 kHelpTopic = 7428;
} // namespace
} // namespace DLG_GRF_SectionToolConfig_impl

TDLG_GRF_SectionToolConfig::TDLG_GRF_SectionToolConfig(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DLG_GRF_SectionToolConfig"));
    LBConnection = new QLabel(this);
    LBConnection->setObjectName(QStringLiteral("LBConnection"));
    for (int i = 0; i < 4; ++i) {
        RBConnection[i] = new TKolvexRadioButton(this);
        RBConnection[i]->setObjectName(QStringLiteral("RBConnection%1").arg(i + 1));
    }
    CHAutoConnect2 = new TKolvexCheckBox(this);
    CHAutoConnect2->setObjectName(QStringLiteral("CHAutoConnect2"));
    CHAutoFillSign = new TKolvexCheckBox(this);
    CHAutoFillSign->setObjectName(QStringLiteral("CHAutoFillSign"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDLG_GRF_SectionToolConfig::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    column->addWidget(LBConnection);
    for (int i = 0; i < 4; ++i) {
        column->addWidget(RBConnection[i]);
        // Choosing a button takes effect at once, for this run; OK stores it.
        connect(RBConnection[i], &QRadioButton::toggled, this, [i](bool checked) {
            if (checked)
                GraphicOptions().ConnectionBorderValue = quint8(i + 1);
        });
    }
    column->addWidget(CHAutoConnect2);
    column->addWidget(CHAutoFillSign);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    column->addLayout(buttons);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        StoreValues();
        SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
}

void TDLG_GRF_SectionToolConfig::SetControlResources()
{
    using namespace DLG_GRF_SectionToolConfig_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LBConnection->setText(MessageText(kMsgJoinUsing));
    for (int i = 0; i < 4; ++i)
        RBConnection[i]->SetCaption(MessageText(kMsgConnection[i]));
    CHAutoConnect2->SetCaption(MessageText(kMsgAutoConnect2));
    CHAutoFillSign->SetCaption(MessageText(kMsgAutoFillSign));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TDLG_GRF_SectionToolConfig::ShowValues()
{
    const TKL_GraphicOptions& o = GraphicOptions();
    const quint8 border = o.ConnectionBorderValue;
    RBConnection[border >= 1 && border <= 3 ? border - 1 : 3]->setChecked(true);
    CHAutoConnect2->setChecked(o.AutoConnect2Value);
    CHAutoFillSign->setChecked(o.AutoFillSignValue);
}

void TDLG_GRF_SectionToolConfig::StoreValues()
{
    TKL_GraphicOptions& o = GraphicOptions();
    for (int i = 0; i < 4; ++i) {
        if (RBConnection[i]->isChecked())
            o.ConnectionBorderValue = quint8(i + 1);
    }
    o.AutoConnect2Value = CHAutoConnect2->isChecked();
    o.AutoFillSignValue = CHAutoFillSign->isChecked();
    WriteSystemRegistryInteger(kGraphicOptionsKey, kSectionToolSection, QStringLiteral("ConnectionBorder"),
                               o.ConnectionBorderValue);
    WriteSystemRegistryInteger(kGraphicOptionsKey, kSectionToolSection, QStringLiteral("AutoConnect2"),
                               o.AutoConnect2Value ? 1 : 0);
    WriteSystemRegistryInteger(kGraphicOptionsKey, kSectionToolSection, QStringLiteral("AutoFillSign"),
                               o.AutoFillSignValue ? 1 : 0);
}

void TDLG_GRF_SectionToolConfig::CallHelp()
{
    ShowHelpTopic(DLG_GRF_SectionToolConfig_impl::kHelpTopic);
}

bool EditSectionToolConfig(const QPoint& ScreenPos)
{
    std::unique_ptr<TDLG_GRF_SectionToolConfig, void (*)(TDLG_GRF_SectionToolConfig*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_SectionToolConfig>(),
        [](TDLG_GRF_SectionToolConfig* form) { form->Free(); });
    dialog->ShowValues();
    dialog->adjustSize();
    dialog->MoveToPosition(ScreenPos, ewpt_Center);
    return dialog->ShowModal() == mrOk;
}
