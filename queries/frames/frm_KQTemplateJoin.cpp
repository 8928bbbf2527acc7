/*
 * Edits the join text in a memo and writes each user change straight into the template as a single
 * line. SetupEdits and the sample text fill the same memo under a TKFrameSetup.
 */
#include "queries/frames/frm_KQTemplateJoin.h"

#include "queries/object/TK_KQParts.h"
#include "ui/controls/KVEdit.h"

TKFRM_KQTemplateJoin::TKFRM_KQTemplateJoin(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 120);
    MEFrom = new TKolvexMemo(FramePanel());
    MEFrom->setObjectName(QStringLiteral("MEFrom"));
    MEFrom->setGeometry(8, 8, 344, 104);
    SetPropertyTag(MEFrom, TKClass_KQTemplateJoin::PropFrom);
    connect(MEFrom, &QPlainTextEdit::textChanged, this, [this] {
        auto* join = PropertyObjectAs<TKClass_KQTemplateJoin>();
        // setPlainText also emits textChanged, so without the FInSetup check loading or sample
        // text would be written back as an edit.
        if (FInSetup || !join)
            return;
        QString text = MEFrom->toPlainText();
        // The pair goes first, so "A\r\nB" becomes "A B"; replacing the single characters first
        // would leave two blanks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(u'\r', u' ');
        text.replace(u'\n', u' ');
        join->SetFrom(text.trimmed());
        PropertyChange(304);
    });
}

void TKFRM_KQTemplateJoin::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* join = PropertyObjectAs<TKClass_KQTemplateJoin>())
        MEFrom->setPlainText(join->From());
}

void TKFRM_KQTemplateJoin::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    MEFrom->setPlainText(QStringLiteral("KOLVEX_LOC_LOCREG"));
}
