/*
 * Shows a list of text lines read-only in a modal window: the constructor makes the controls,
 * AfterConstruction arranges and captions them, and ShowMemoDialog sets title and text before the
 * window opens.
 */
#include "graphics/window/frames/DLG_Allg_ShowMemo.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace DLG_Allg_ShowMemo_impl {
namespace {
constexpr quint16 kMsgClose = 1659;
} // namespace
} // namespace DLG_Allg_ShowMemo_impl

TDlgShowMemo::TDlgShowMemo(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgShowMemo"));
    AMemo = new TKolvexMemo(this);
    AMemo->setObjectName(QStringLiteral("AMemo"));
    AMemo->setReadOnly(true);
    // A long entry scrolls sideways instead of being broken over several rows.
    AMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
}

void TDlgShowMemo::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    column->addWidget(AMemo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    column->addLayout(buttons);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    resize(480, 360);
    SetControlResources();
}

void TDlgShowMemo::SetControlResources()
{
    ButtonOK->setText(MessageText(DLG_Allg_ShowMemo_impl::kMsgClose));
}

void ShowMemoDialog(quint16 CaptionMsg, const TStringList& Lines, const QPoint& Pos)
{
    // The form is released through its own Free and not by delete, so the pointer carries that
    // call as its deleter; it also runs when an exception leaves the function.
    std::unique_ptr<TDlgShowMemo, void (*)(TDlgShowMemo*)> dialog(TKolvexSubForm::Create<TDlgShowMemo>(),
                                                                  [](TDlgShowMemo* form) { form->Free(); });
    dialog->setWindowTitle(MessageText(CaptionMsg));
    QStringList lines;
    lines.reserve(Lines.Count());
    for (qsizetype i = 0; i < Lines.Count(); ++i)
        lines.append(Lines[i]);
    // Line breaks go between the entries only: three lines give two breaks and no extra row at the
    // end, and an empty list gives an empty text.
    dialog->AMemo->setPlainText(lines.join(u'\n'));
    dialog->MoveToPosition(Pos, ewpt_Center);
    dialog->ShowModal();
}
