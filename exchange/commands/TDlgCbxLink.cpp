/*
 * Asks a question with a check box and a link, and reduces the outcome to one bool.
 * ShowCheckBoxLinkDialog creates, fills, runs and frees the form, while SetLink decides whether
 * the address becomes clickable.
 */
#include "exchange/commands/TDlgCbxLink.h"

#include "exchange/commands/ExchangeCommandsWidgets.h"

#include <QtCore/QUrl>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

TDlgCbxLink::TDlgCbxLink(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgCbxLink"));
    resize(460, 180);
    LBText = NamedChild<QLabel>(this, "LBText");
    LBText->setWordWrap(true);
    CBx = NamedChild<QCheckBox>(this, "CBx");
    LBLink = NamedChild<QLabel>(this, "LBLink");
    LBLink->setTextFormat(Qt::RichText);
    LBLink->setOpenExternalLinks(true);
    LBLink->setTextInteractionFlags(Qt::TextBrowserInteraction);
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBText, 1);
    layout->addWidget(CBx);
    layout->addWidget(LBLink);
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel}));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgCbxLink::SetControlResources()
{
    SetButtonCaptions(ButtonOK, ButtonCancel, nullptr);
}

void TDlgCbxLink::SetLink(const QString& LinkAddress, const QString& LinkText)
{
    // Strict parsing rejects a malformed address instead of repairing it. QUrl lower-cases the
    // scheme, so "HTTPS" passes, while "file" or "mailto" ends as plain text.
    const QUrl url(LinkAddress, QUrl::StrictMode);
    const bool web = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    if (!web) {
        LBLink->setTextFormat(Qt::PlainText);
        LBLink->setText(LinkText);
        return;
    }
    LBLink->setTextFormat(Qt::RichText);
    // Escaping keeps quotes and markup in either part from breaking out of the anchor. Both values
    // go into one arg call, which replaces in a single pass; with two chained calls a "%20" in the
    // address could be taken for a place marker.
    LBLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), LinkText.toHtmlEscaped()));
}

bool ShowCheckBoxLinkDialog(const QString& Caption, const QString& CheckBoxText, const QString& LabelText,
                            bool DefaultState, const QString& LinkAddress, const QString& LinkText)
{
    TDlgCbxLink* dialog = TKolvexSubForm::Create<TDlgCbxLink>(GetDialogParentForm());
    dialog->setWindowTitle(Caption);
    dialog->LBText->setText(LabelText);
    dialog->CBx->setText(CheckBoxText);
    dialog->CBx->setChecked(DefaultState);
    dialog->SetLink(LinkAddress, LinkText);
    dialog->MoveToParentCenter();
    // Cancelling discards the tick: with a default of true, unticking and then cancelling still
    // gives true. The box is read before Free.
    const bool result = dialog->ShowModal() == mrOk ? dialog->CBx->isChecked() : DefaultState;
    dialog->Free();
    return result;
}
