/*
 * Puts a check box, a memo and a dialog button over one point label object. FillEdits loads the
 * object into the controls, and changes travel back through Edit. The button takes no write path
 * of its own: BTBuildClick puts the dialog's result into the memo, whose change handler then
 * stores it like typed text.
 */
#include "graphics/charts/frames/FRM_KDChartPointLabel.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/window/frames/FRM_RTFSimpleText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_KDChartPointLabel::TKFRM_KDChartPointLabel(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using Label = TKClass_KDChartPointLabel;
    CBDrawLabel = MakeFrameCheckBox(FramePanel(), "CBDrawLabel", MessageText(1276), 8, 8, 312);
    TextMemo = new TKolvexMemo(FramePanel());
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 32, 312, 80);
    BTBuild = new TKolvexButton(FramePanel());
    BTBuild->setObjectName(QStringLiteral("BTBuild"));
    BTBuild->setText(GetResMessageDots(3138));
    BTBuild->setGeometry(8, 118, 120, 23);
    SetDesignSize(330, 148);
    BindBoolean(CBDrawLabel, Label::PropDrawLabel, 201);
    SetPropertyTag(TextMemo, Label::PropTextMacro);
    // StoredText converts the memo's lines to the stored form here, as MemoText does the other way
    // when the memo is filled; skipping either would mix the two forms.
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] {
        Edit<Label>(203, [&](Label& label) {
            label.SetTextMacro(TKFRM_RTFSimpleText::StoredText(TextMemo->toPlainText()));
        });
    });
    connect(BTBuild, &QAbstractButton::clicked, this, &TKFRM_KDChartPointLabel::BTBuildClick);
}

void TKFRM_KDChartPointLabel::FillEdits()
{
    const auto* label = PropertyObjectAs<TKClass_KDChartPointLabel>();
    if (!label)
        return;
    CBDrawLabel->setChecked(label->DrawLabel());
    TextMemo->setPlainText(TKFRM_RTFSimpleText::MemoText(label->TextMacro()));
}

void TKFRM_KDChartPointLabel::BTBuildClick()
{
    const auto* label = PropertyObjectAs<TKClass_KDChartPointLabel>();
    // A click during setup, or without a point label object, opens no dialog.
    if (FInSetup || !label)
        return;
    // The dialog works on this copy, so a false result leaves memo and label as they were.
    QString macro = label->TextMacro();
    // The memo's change stores the result and reports it.
    if (EditChartMacro(this, FPropKolvex, TKClass_KDChartPointLabel::PropTextMacro, MessageText(1941), tedmt_makro,
                       macro))
        TextMemo->setPlainText(TKFRM_RTFSimpleText::MemoText(macro));
}
