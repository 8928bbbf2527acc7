/*
 * Ties a memo to the SQL text of the shown object: SetupEdits loads the text, and the change
 * handler writes later edits straight back without a confirming step.
 */
#include "queries/frames/FRM_KQUserSQL.h"

#include "queries/object/TK_KQParts.h"
#include "ui/controls/KVEdit.h"

#include <QtWidgets/QVBoxLayout>

TKFRM_KQUserSQL::TKFRM_KQUserSQL(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 200);
    MESQL = new TKolvexMemo(FramePanel());
    MESQL->setObjectName(QStringLiteral("MESQL"));
    auto* layout = new QVBoxLayout(FramePanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MESQL);
    SetPropertyTag(MESQL, TKClass_KQUserSQL::PropSQL);
    connect(MESQL, &QPlainTextEdit::textChanged, this, [this] {
        auto* userSQL = PropertyObjectAs<TKClass_KQUserSQL>();
        if (FInSetup || !userSQL)
            return;
        userSQL->SetSQL(MESQL->toPlainText());
        PropertyChange(304);
    });
}

void TKFRM_KQUserSQL::SetupEdits()
{
    // setPlainText emits textChanged, so the guard has to stand before the memo is filled;
    // otherwise loading the text would be stored and posted like an edit.
    TKFrameSetup setup(this);
    if (const auto* userSQL = PropertyObjectAs<TKClass_KQUserSQL>())
        MESQL->setPlainText(userSQL->SQL());
}

void TKFRM_KQUserSQL::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The same guard keeps the sample statement out of an object the frame may hold.
    TKFrameSetup setup(this);
    MESQL->setPlainText(QStringLiteral("SELECT COUNT(xxx) AS XCOUNT FROM yyy"));
}
