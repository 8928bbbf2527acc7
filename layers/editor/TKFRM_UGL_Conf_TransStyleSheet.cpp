/*
 * Edits the content of one style sheet as plain text: SetupEdits loads it under the setup guard,
 * and each change in the memo stores the full text in the object and reports it.
 */
#include "layers/editor/TKFRM_UGL_Conf_TransStyleSheet.h"

#include "dictionaries/TK_UGL_Conf.h"
#include "layers/editor/UGL_FrameControls.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QVBoxLayout>

TKFRM_UGL_Conf_TransStyleSheet::TKFRM_UGL_Conf_TransStyleSheet(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(440, 300);
    SetAlignClient(true);
    auto* layout = new QVBoxLayout(FramePanel());
    layout->setContentsMargins(4, 4, 4, 4);
    LBXSL = new TKolvexLabel(FramePanel());
    LBXSL->setObjectName(QStringLiteral("LBXSL"));
    LBXSL->SetCaption(QStringLiteral("XSL:"));
    layout->addWidget(LBXSL);
    MemoXSL = new TKolvexMemo(FramePanel());
    MemoXSL->setObjectName(QStringLiteral("MemoXSL"));
    // Long lines scroll sideways instead of being folded, so the line breaks on screen are those
    // in the text.
    MemoXSL->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetPropertyTag(MemoXSL, TKClass_UGL_Conf_TransStyleSheet::PropContent);
    // Stretch 1 gives the memo the spare height; the label, added without stretch, keeps its own.
    layout->addWidget(MemoXSL, 1);

    connect(MemoXSL, &QPlainTextEdit::textChanged, this, [this] {
        auto* sheet = PropertyObjectAs<TKClass_UGL_Conf_TransStyleSheet>();
        if (FInSetup || !sheet)
            return;
        sheet->SetContent(MemoXSL->toPlainText());
        PropertyChange(kUGLFrameChange);
    });
}

void TKFRM_UGL_Conf_TransStyleSheet::SetupEdits()
{
    // The guard has to stand before setPlainText, whose textChanged signal would otherwise store
    // the text again and report an edit.
    TKFrameSetup setup(this);
    const auto* sheet = PropertyObjectAs<TKClass_UGL_Conf_TransStyleSheet>();
    if (sheet)
        MemoXSL->setPlainText(sheet->Content());
}
