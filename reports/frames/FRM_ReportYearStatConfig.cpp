#include "reports/frames/FRM_ReportYearStatConfig.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ReportYearStatConfig.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>

using namespace Qt::StringLiterals;

TKFRM_ReportYearStatConfig::TKFRM_ReportYearStatConfig(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kChangePicture = 203;
    const QString text = MessageText(1118);
    LBDecimals = MakeFrameLabel(FramePanel(), "LBDecimals", CaptionColon(1226), 8, 11);
    EDDecimals = new TKolvexSpinEdit(FramePanel());
    EDDecimals->setObjectName(u"EDDecimals"_s);
    EDDecimals->setGeometry(200, 8, 60, 21);
    EDDecimals->SetMinValue(0);
    EDDecimals->SetMaxValue(8);
    LBMin = MakeFrameLabel(FramePanel(), "LBMin", text + u' ' + MessageText(3501) + u':', 8, 38);
    EDMinCaption = MakeFrameEdit(FramePanel(), "EDMinCaption", 200, 35, 112);
    LBMax = MakeFrameLabel(FramePanel(), "LBMax", text + u' ' + MessageText(3502) + u':', 8, 65);
    EDMaxCaption = MakeFrameEdit(FramePanel(), "EDMaxCaption", 200, 62, 112);
    LBH1 = MakeFrameLabel(FramePanel(), "LBH1", text + u" 1. "_s + MessageText(3498) + u':', 8, 92);
    EDH1 = MakeFrameEdit(FramePanel(), "EDH1", 200, 89, 112);
    LBH2 = MakeFrameLabel(FramePanel(), "LBH2", text + u" 2. "_s + MessageText(3498) + u':', 8, 119);
    EDH2 = MakeFrameEdit(FramePanel(), "EDH2", 200, 116, 112);
    LBBasicWide = MakeFrameLabel(FramePanel(), "LBBasicWide", CaptionColon(3499), 8, 146);
    EDBasicWide = MakeMillimetreSpin(FramePanel(), "EDBasicWide", 200, 143, 72, 1, 50);
    LBA = MakeFrameLabel(FramePanel(), "LBA", CaptionColon(3507), 8, 173);
    RBMinMax = MakeFrameRadioButton(FramePanel(), "RBMinMax",
                                    MessageText(3501) + u" ----- "_s + MessageText(3502), 16, 191, 296);
    RBMaxMin = MakeFrameRadioButton(FramePanel(), "RBMaxMin",
                                    MessageText(3502) + u" ----- "_s + MessageText(3501), 16, 211, 296);
    MakeFrameButtonGroup(this, {RBMinMax, RBMaxMin});
    SetPropertyTag(EDDecimals, TKClass_ReportYearStatConfig::PropDecimals);
    SetPropertyTag(EDMinCaption, TKClass_ReportYearStatConfig::PropMinCaption);
    SetPropertyTag(EDMaxCaption, TKClass_ReportYearStatConfig::PropMaxCaption);
    SetPropertyTag(EDH1, TKClass_ReportYearStatConfig::PropHalf1Caption);
    SetPropertyTag(EDH2, TKClass_ReportYearStatConfig::PropHalf2Caption);
    SetPropertyTag(EDBasicWide, TKClass_ReportYearStatConfig::PropBasicCellWide);
    SetPropertyTag(RBMaxMin, TKClass_ReportYearStatConfig::PropSwitchMinMax);
    SetDesignSize(320, 236);

    connect(EDDecimals, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportYearStatConfig>(kChangePicture, [&](TKClass_ReportYearStatConfig& config) {
            config.SetDecimals(quint8(EDDecimals->CheckedIntValue()));
        });
    });
    const auto bindText = [this](TKolvexEdit* Edit_, void (TKClass_ReportYearStatConfig::*Write)(const QString&)) {
        connect(Edit_, &QLineEdit::textChanged, this, [this, Write](const QString& value) {
            Edit<TKClass_ReportYearStatConfig>(kChangePicture, [&](TKClass_ReportYearStatConfig& config) {
                (config.*Write)(TrimRightText(value));
            });
        });
    };
    bindText(EDMinCaption, &TKClass_ReportYearStatConfig::SetMinCaption);
    bindText(EDMaxCaption, &TKClass_ReportYearStatConfig::SetMaxCaption);
    bindText(EDH1, &TKClass_ReportYearStatConfig::SetHalf1Caption);
    bindText(EDH2, &TKClass_ReportYearStatConfig::SetHalf2Caption);
    connect(EDBasicWide, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportYearStatConfig>(kChangePicture, [&](TKClass_ReportYearStatConfig& config) {
            config.SetBasicCellWide(quint16(StoredTenths(EDBasicWide)));
        });
    });
    connect(RBMaxMin, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ReportYearStatConfig>(kChangePicture,
                                           [&](TKClass_ReportYearStatConfig& config) { config.SetSwitchMinMax(on); });
    });
}

void TKFRM_ReportYearStatConfig::FillEdits()
{
    const auto* config = PropertyObjectAs<TKClass_ReportYearStatConfig>();
    if (!config)
        return;
    EDDecimals->SetIntValue(config->Decimals());
    EDMinCaption->setText(config->MinCaption());
    EDMaxCaption->setText(config->MaxCaption());
    EDH1->setText(config->Half1Caption());
    EDH2->setText(config->Half2Caption());
    ShowTenths(EDBasicWide, config->BasicCellWide());
    RBMaxMin->setChecked(config->SwitchMinMax());
    RBMinMax->setChecked(!config->SwitchMinMax());
}

void TKFRM_ReportYearStatConfig::FillHelpValues()
{
    EDDecimals->SetIntValue(1);
    EDMinCaption->setText(u"Min"_s);
    EDMaxCaption->setText(u"Max"_s);
    RBMinMax->setChecked(true);
    EDH1->setText(u"1. "_s + MessageText(3498));
    EDH2->setText(u"2. "_s + MessageText(3498));
    ShowTenths(EDBasicWide, 150);
}
