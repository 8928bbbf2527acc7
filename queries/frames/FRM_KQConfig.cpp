/*
 * Shows the condition list of a TKClass_KQConfig as plain text in a memo and writes the whole text
 * back on each change. SetupEdits normalizes line ends for display and then marks the memo if the
 * compared object holds a different list. The setup guard keeps that filling from being stored as
 * an edit.
 */
#include "queries/frames/FRM_KQConfig.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQConfig.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_KQConfig::TKFRM_KQConfig(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 150);
    LBConditions = MakeFrameLabel(FramePanel(), "LBConditions",
                                  MessageText(3478) + QStringLiteral(" / ") + FrameCaptionWithColon(2147), 8, 8);
    MEConditions = new TKolvexMemo(FramePanel());
    MEConditions->setObjectName(QStringLiteral("MEConditions"));
    MEConditions->setGeometry(8, 26, 344, 116);
    SetPropertyTag(MEConditions, TKClass_KQConfig::ObjQueryConditions);
    connect(MEConditions, &QPlainTextEdit::textChanged, this, [this] {
        auto* config = PropertyObjectAs<TKClass_KQConfig>();
        if (FInSetup || !config || !config->QueryConditions())
            return;
        config->QueryConditions()->SetText(MEConditions->toPlainText());
        PropertyChange(303);
    });
}

void TKFRM_KQConfig::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* config = PropertyObjectAs<TKClass_KQConfig>();
    if (!config || !config->QueryConditions())
        return;
    QString text = config->QueryConditions()->Text();
    // The memo gets bare line feeds and no closing one, which would show as an empty last line:
    // "A=1\r\nB=2\r\n" becomes "A=1\nB=2". Just one is cut, so further blank lines at the end stay
    // visible.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    MEConditions->setPlainText(text);
    // Compares the stored texts, not the shortened display text. Without a compared object of this
    // class the cast gives null and nothing is marked.
    const auto* compared = dynamic_cast<const TKClass_KQConfig*>(ComparedObject(config));
    if (compared && compared->QueryConditions()
        && compared->QueryConditions()->Text() != config->QueryConditions()->Text())
        DrawCompareDifference({MEConditions});
}

void TKFRM_KQConfig::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    MEConditions->setPlainText(QStringLiteral("LOCTYPE=ENISOBOR"));
}
