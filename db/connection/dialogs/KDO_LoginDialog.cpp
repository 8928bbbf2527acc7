/*
 * Asks for a user name and password in a fixed-size modal form. KDO_LoginDialog creates the form,
 * fills it with SetData, runs it, and copies the inputs back only after OK. The constructor places
 * the controls without captions; SetControlResources then sets the texts and fits the labels. What
 * depends on the final text widths, such as cutting a long database name, waits for showEvent.
 */
#include "db/connection/dialogs/KDO_LoginDialog.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace KDO_LoginDialog_impl {
namespace {

constexpr quint16 kMsgDatabase = 2324;
constexpr quint16 kMsgUserName = 3001;
constexpr quint16 kMsgPassword = 2503;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

// Pixels inside the panel, not the dialog: the inputs end at 100 + 185 = 285, within the panel's
// width of 297.
constexpr int kLabelLeft = 12;
constexpr int kEditLeft = 100;
constexpr int kEditWidth = 185;

// The label has no text yet and no layout resizes it, so whoever sets its text must call
// adjustSize afterwards.
QLabel* autoSizedLabel(QWidget* parent, int left, int top)
{
    auto* label = new QLabel(parent);
    label->move(left, top);
    return label;
}

// Global coordinates: the main window with its frame, else the usable area of the primary screen,
// else the origin when there is no screen.
QPoint mainWindowCentre()
{
    if (QWidget* mainForm = MainForm())
        return mainForm->frameGeometry().center();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().center() : QPoint(0, 0);
}

} // namespace
} // namespace KDO_LoginDialog_impl

TKDOLoginDlg::TKDOLoginDlg(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace KDO_LoginDialog_impl;
    setObjectName(QStringLiteral("KDOLoginDlg"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(313, 172);

    FPanel = new QFrame(this);
    FPanel->setObjectName(QStringLiteral("Panel"));
    FPanel->setFrameShape(QFrame::StyledPanel);
    FPanel->setFrameShadow(QFrame::Raised);
    FPanel->setGeometry(8, 8, 297, 122);

    FDatabaseLabel = autoSizedLabel(FPanel, kLabelLeft, 10);
    FDatabaseName = autoSizedLabel(FPanel, kEditLeft, 10);
    FDatabaseName->setObjectName(QStringLiteral("DatabaseName"));

    FLine = new QFrame(FPanel);
    FLine->setFrameShape(QFrame::HLine);
    FLine->setFrameShadow(QFrame::Sunken);
    FLine->setGeometry(8, 32, 281, 4);

    FUserNameLabel = autoSizedLabel(FPanel, kLabelLeft, 52);
    FUserNameEdit = new QLineEdit(FPanel);
    FUserNameEdit->setObjectName(QStringLiteral("UserName"));
    FUserNameEdit->setGeometry(kEditLeft, 48, kEditWidth, 23);
    // The limit also cuts text set by code, so a longer user name passed to SetData is shown, and
    // returned on OK, with its first 31 characters.
    FUserNameEdit->setMaxLength(MaxInputLength);
    FUserNameLabel->setBuddy(FUserNameEdit);

    FPasswordLabel = autoSizedLabel(FPanel, kLabelLeft, 86);
    FPasswordEdit = new QLineEdit(FPanel);
    FPasswordEdit->setObjectName(QStringLiteral("Password"));
    FPasswordEdit->setGeometry(kEditLeft, 82, kEditWidth, 23);
    FPasswordEdit->setMaxLength(MaxInputLength);
    FPasswordEdit->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*"; without this line the style picks the mask character.
    FPasswordEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    FPasswordLabel->setBuddy(FPasswordEdit);

    FOKButton = new QPushButton(this);
    FOKButton->setObjectName(QStringLiteral("OK"));
    FOKButton->setGeometry(150, 138, 75, 25);
    FOKButton->setDefault(true);
    FCancelButton = new QPushButton(this);
    FCancelButton->setObjectName(QStringLiteral("Cancel"));
    FCancelButton->setGeometry(230, 138, 75, 25);
    connect(FOKButton, &QPushButton::clicked, this, [this]() { SetModalResult(mrOk); });
    connect(FCancelButton, &QPushButton::clicked, this, [this]() { SetModalResult(mrCancel); });
    setTabOrder(FUserNameEdit, FPasswordEdit);
    setTabOrder(FPasswordEdit, FOKButton);
    setTabOrder(FOKButton, FCancelButton);
}

void TKDOLoginDlg::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TKDOLoginDlg::SetControlResources()
{
    using namespace KDO_LoginDialog_impl;
    setWindowTitle(QStringLiteral("Login"));
    FDatabaseLabel->setText(GetResMessageColon(kMsgDatabase));
    FDatabaseLabel->adjustSize();
    // The name follows the translated caption instead of a fixed column: a caption 70 pixels wide
    // at 12 puts it at 12 + 70 + 6 = 88.
    FDatabaseName->move(FDatabaseLabel->x() + FDatabaseLabel->width() + 6, FDatabaseName->y());
    FUserNameLabel->setText(GetResMessageColon(kMsgUserName));
    FUserNameLabel->adjustSize();
    FPasswordLabel->setText(GetResMessageColon(kMsgPassword));
    FPasswordLabel->adjustSize();
    FOKButton->setText(GetResMessage(kMsgOK));
    FCancelButton->setText(GetResMessage(kMsgCancel));
}

// The name label is sized to its full text here; showEvent shortens it later if the panel is too
// narrow.
void TKDOLoginDlg::SetData(const QString& DatabaseName, const QString& UserName)
{
    FDatabaseName->setText(DatabaseName);
    FDatabaseName->adjustSize();
    FUserNameEdit->setText(UserName);
    FPasswordEdit->clear();
}

QString TKDOLoginDlg::UserName() const
{
    return TrimRightText(FUserNameEdit->text());
}

QString TKDOLoginDlg::Password() const
{
    return TrimRightText(FPasswordEdit->text());
}

void TKDOLoginDlg::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // A name that reaches the right edge of the panel is cut to its client width.
    const int available = FPanel->contentsRect().width() - FDatabaseName->x() - 5;
    // With a contents width of 295 and the name at 88, a long name gets 295 - 88 - 5 = 202 pixels.
    // The lower bound of 0 covers a caption so wide that nothing is left.
    if (FDatabaseName->x() + FDatabaseName->width() >= FPanel->contentsRect().right())
        FDatabaseName->resize(std::max(0, available), FDatabaseName->height());
    MoveToPosition(KDO_LoginDialog_impl::mainWindowCentre(), ewpt_Center);
    QLineEdit* focus = FUserNameEdit->text().isEmpty() ? FUserNameEdit : FPasswordEdit;
    focus->setFocus(Qt::OtherFocusReason);
}

bool KDO_LoginDialog(const QString& DatabaseName, QString& UserName, QString& Password)
{
    TKDOLoginDlg* dialog = TKolvexSubForm::Create<TKDOLoginDlg>(MainForm());
    // Frees the form on every way out, including Cancel and an exception from SetData or
    // ShowModal.
    struct TFreeGuard {
        TKDOLoginDlg* Form;
        ~TFreeGuard() { Form->Free(); }
    } guard{dialog};
    dialog->SetData(DatabaseName, UserName);
    if (dialog->ShowModal() != mrOk)
        return false;
    // Read while the form still exists; the guard frees it only when the function returns.
    UserName = dialog->UserName();
    Password = dialog->Password();
    return true;
}
