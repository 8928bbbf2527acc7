/*
 * Edits a macro text and a cell width, storing both through Edit as the controls change. The text
 * can be typed in the memo or built in the macro dialog; both ways end in the memo's textChanged
 * handler, the one place here that calls SetParams. FillEdits loads the stored values back into
 * the controls.
 */
#include "reports/frames/FRM_ReportGrainConfigMain.h"

#include "core/messages/MessageText.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QPushButton>

TKFRM_ReportGrainConfigMain::TKFRM_ReportGrainConfigMain(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kChangePicture = 203;
    mem_Params = new TKolvexMemo(FramePanel());
    mem_Params->setObjectName(QStringLiteral("mem_Params"));
    mem_Params->setGeometry(8, 8, 304, 80);
    LBWide = MakeFrameLabel(FramePanel(), "LBWide", MessageText(3499), 8, 97);
    tbx_Wide = new TKolvexSpinEdit(FramePanel());
    tbx_Wide->setObjectName(QStringLiteral("tbx_Wide"));
    tbx_Wide->setGeometry(160, 94, 72, 21);
    btn_Create = new QPushButton(MessageText(3138) + QStringLiteral("..."), FramePanel());
    btn_Create->setObjectName(QStringLiteral("btn_Create"));
    btn_Create->setGeometry(238, 93, 74, 23);
    SetPropertyTag(mem_Params, TKClass_ReportGrainConfigMain::PropParams);
    SetPropertyTag(tbx_Wide, TKClass_ReportGrainConfigMain::PropWide);
    // The button ends at 238 + 74 = 312, level with the memo's right edge at 8 + 304, and its
    // bottom is at 93 + 23 = 116, so 320 by 124 leaves a margin of 8 on the right and below.
    SetDesignSize(320, 124);
    connect(mem_Params, &QPlainTextEdit::textChanged, this, [this] {
        Edit<TKClass_ReportGrainConfigMain>(kChangePicture, [&](TKClass_ReportGrainConfigMain& config) {
            config.SetParams(mem_Params->toPlainText());
        });
    });
    connect(tbx_Wide, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportGrainConfigMain>(kChangePicture, [&](TKClass_ReportGrainConfigMain& config) {
            config.SetWide(quint32(tbx_Wide->CheckedIntValue()));
        });
    });
    connect(btn_Create, &QPushButton::clicked, this, &TKFRM_ReportGrainConfigMain::CreateClick);
}

void TKFRM_ReportGrainConfigMain::CreateClick()
{
    if (FInSetup || !PropertyObjectAs<TKClass_ReportGrainConfigMain>())
        return;
    // The dialog works on a local copy, so a false result leaves the memo untouched; on true,
    // setPlainText fires textChanged and that handler stores the macro.
    QString macro = mem_Params->toPlainText();
    if (EditMakroDialog(FPropKolvex, TKClass_ReportGrainConfigMain::PropParams, MessageText(1941), GetCenterPos(), macro,
                        tedmt_makro))
        mem_Params->setPlainText(macro);
}

void TKFRM_ReportGrainConfigMain::FillEdits()
{
    if (const auto* config = PropertyObjectAs<TKClass_ReportGrainConfigMain>()) {
        mem_Params->setPlainText(config->Params());
        tbx_Wide->SetIntValue(config->Wide());
    }
}
