/*
 * Asks the user how to keep or drop work on a quick layout and turns the checked radio button into
 * a number for the caller. The constructor only creates the controls; AfterConstruction lays them
 * out and connects them, and Prepare then fits texts, enabled choices and preselection to the
 * dialog type. OK closes the dialog only once CheckInput accepts the input, after which
 * ShowSaveQVLayoutDialog reads Answer and, for a save under a new name, NewName. The layout is
 * only queried here, so saving or discarding is left to the caller.
 */
#include "graphics/window/frames/DLG_GRF_SaveQVLayout.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/window/TK_QVLayouts.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <memory>

namespace DLG_GRF_SaveQVLayout_impl {
namespace {

constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgSaveAsCaption = 1675;
constexpr quint16 kMsgTheLayout = 3558;
constexpr quint16 kMsgWasChanged = 3559;
constexpr quint16 kMsgHowToSave = 3569;
constexpr quint16 kMsgSaveQuestion = 3570;
constexpr quint16 kMsgSource = 3564;
constexpr quint16 kMsgSave = 3560;
constexpr quint16 kMsgSaveAs = 3561;
constexpr quint16 kMsgSaveAsFree = 3568;
constexpr quint16 kMsgDiscard = 3563;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgNameNeeded = 1643;
constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgTemplateExists = 3565;
constexpr quint16 kMsgFileExists = 3566;
constexpr quint16 kMsgUseAnotherName = 3567;
// Limit in characters for the whole source line, translated prefix included, not for the path
// alone.
constexpr qsizetype kSourceMaxLength = 65;

} // namespace
} // namespace DLG_GRF_SaveQVLayout_impl

TDLGGRF_SaveQVLayout::TDLGGRF_SaveQVLayout(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DLGGRF_SaveQVLayout"));
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        return l;
    };
    const auto radio = [this](const char* name) {
        auto* r = new QRadioButton(this);
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    LBLayout = label("LBLayout");
    LBName = label("LBName");
    LBChanged = label("LBChanged");
    LBSource = label("LBSource");
    // A path does not wrap: the label takes the width of its text.
    LBSource->setWordWrap(false);
    RBSave = radio("RBSave");
    LBSave = label("LBSave");
    RBSaveAs = radio("RBSaveAs");
    LBSaveAs = label("LBSaveAs");
    EDNewName = new QLineEdit(this);
    EDNewName->setObjectName(QStringLiteral("EDNewName"));
    RBSaveAsFree = radio("RBSaveAsFree");
    LBSaveAsFree = label("LBSaveAsFree");
    RBNo = radio("RBNo");
    LBNo = label("LBNo");
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDLGGRF_SaveQVLayout::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    QFont bold = LBName->font();
    bold.setBold(true);
    LBName->setFont(bold);
    auto* grid = new QGridLayout;
    int row = 0;
    // The order of the pairs is the order on screen. The name field takes an extra row below its
    // choice, so the choices land in rows 0, 1, 3 and 4 and the field in row 2.
    for (auto [button, text] : {std::pair{RBSave, LBSave}, std::pair{RBSaveAs, LBSaveAs},
                                std::pair{RBSaveAsFree, LBSaveAsFree}, std::pair{RBNo, LBNo}}) {
        grid->addWidget(button, row, 0, Qt::AlignTop);
        grid->addWidget(text, row, 1);
        text->installEventFilter(this);
        ++row;
        if (button == RBSaveAs)
            grid->addWidget(EDNewName, row++, 1);
        // toggled fires for the button that goes off as well as for the one that goes on, so
        // leaving RBSaveAs disables the name field again.
        connect(button, &QRadioButton::toggled, this, [this] { UpdateControlState(); });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(LBLayout);
    main->addWidget(LBName);
    main->addWidget(LBChanged);
    main->addWidget(LBSource);
    main->addLayout(grid);
    main->addLayout(buttons);
    ButtonOK->setDefault(true);
    // A button with autoDefault would take over the Enter key on getting the focus; with it off,
    // OK stays the default button.
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    RBSave->setChecked(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (CheckInput())
            SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
    UpdateControlState();
}

// Sees the mouse events of the four choice labels, on which AfterConstruction installs it. The
// event is passed on in every case, so the labels keep their normal handling.
bool TDLGGRF_SaveQVLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // A choice's label selects it.
        for (auto [button, text] : {std::pair{RBSave, LBSave}, std::pair{RBSaveAs, LBSaveAs},
                                    std::pair{RBSaveAsFree, LBSaveAsFree}, std::pair{RBNo, LBNo}})
            if (watched == text && button->isEnabled())
                button->setChecked(true);
    }
    return TKolvexDlgForm::eventFilter(watched, event);
}

// The texts depend on FDlgType, so this runs twice: from AfterConstruction with the initial type,
// and from Prepare once the real type is stored.
void TDLGGRF_SaveQVLayout::SetControlResources()
{
    using namespace DLG_GRF_SaveQVLayout_impl;
    const bool saveAs = FDlgType == qvldt_saveas;
    setWindowTitle(MessageText(saveAs ? kMsgSaveAsCaption : kMsgConfirmation));
    LBLayout->setText((saveAs ? MessageText(kMsgHowToSave) : MessageText(kMsgTheLayout)) + (saveAs ? QString() : QStringLiteral(":")));
    LBChanged->setText(MessageText(saveAs ? kMsgSaveQuestion : kMsgWasChanged));
    LBSave->setText(MessageText(kMsgSave));
    LBSaveAs->setText(MessageText(kMsgSaveAs));
    LBSaveAsFree->setText(MessageText(kMsgSaveAsFree));
    LBNo->setText(MessageText(kMsgDiscard));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

// Must run before the dialog is shown. Layout may be null, which leaves name and source empty;
// otherwise it has to outlive the dialog's input checks, because CheckInput asks it about name
// clashes.
void TDLGGRF_SaveQVLayout::Prepare(TQVLayoutDlgType DlgType, TKClass_QVLayout* Layout)
{
    using namespace DLG_GRF_SaveQVLayout_impl;
    FDlgType = DlgType;
    FLayout = Layout;
    SetControlResources();
    LBName->setText(Layout ? Layout->UserClassName() : QString());
    QString source;
    // A layout that belongs to a list shows the file of that list; one without a list shows its
    // own file.
    if (Layout)
        source = Layout->ParentLayoutList ? Layout->ParentLayoutList->ClassFileName() : Layout->FileName;
    const QString prefix = MessageText(kMsgSource) + QStringLiteral(": ");
    const QString whole = prefix + source;
    // A long path loses its middle, never its file name; the hint shows it whole.
    LBSource->setToolTip(whole.size() > kSourceMaxLength ? whole : QString());
    // The prefix counts towards the limit: with a prefix of 8 characters, 57 remain for the path.
    // The lower bound of 1 keeps the length positive even if a translated prefix fills the line by
    // itself.
    LBSource->setText(prefix + EFO_ElidePathMiddle(source, qint32(std::max<qsizetype>(1, kSourceMaxLength - prefix.size()))));
    const bool saveAs = DlgType == qvldt_saveas;
    RBSave->setEnabled(!saveAs);
    LBSave->setEnabled(!saveAs);
    RBNo->setEnabled(!saveAs);
    LBNo->setEnabled(!saveAs);
    // AfterConstruction has already checked RBSave. In the save-as form that button is disabled
    // but would still count in Answer, so the check has to move to RBSaveAs.
    if (saveAs)
        RBSaveAs->setChecked(true);
    else
        RBSave->setChecked(true);
    // Needed besides the toggled signal, which stays silent when the button to be checked was
    // checked before.
    UpdateControlState();
}

void TDLGGRF_SaveQVLayout::UpdateControlState()
{
    const bool named = RBSaveAs->isChecked();
    // Enabling comes before the focus call, since a disabled widget does not accept the focus.
    EDNewName->setEnabled(named);
    if (named)
        EDNewName->setFocus();
}

// Only the choice with a new name needs checking. Each refusal shows a warning, puts the focus
// back in the name field and returns false, which keeps the dialog open. Without a layout, only
// the empty name is refused.
bool TDLGGRF_SaveQVLayout::CheckInput()
{
    using namespace DLG_GRF_SaveQVLayout_impl;
    if (!RBSaveAs->isChecked())
        return true;
    const QString name = NewName();
    if (name.isEmpty()) {
        MsgBoxOK(MessageText(kMsgNameNeeded), MessageText(kMsgInputControl), mtWarning);
        EDNewName->setFocus();
        return false;
    }
    if (FLayout && FLayout->HasSaveAsNewName(name)) {
        MsgBoxOK(FormatMessagePattern(MessageText(kMsgTemplateExists), {name}) + u' ' + MessageText(kMsgUseAnotherName),
                 MessageText(kMsgInputControl), mtWarning);
        EDNewName->setFocus();
        return false;
    }
    // A layout outside a list would get a file of its own, so that file must not exist yet. An
    // empty file name from the layout skips the test.
    if (FLayout && !FLayout->ParentLayoutList) {
        const QString file = FLayout->GetSaveAsNewFileName(name);
        if (!file.isEmpty() && QFileInfo::exists(file)) {
            MsgBoxOK(FormatMessagePattern(MessageText(kMsgFileExists), {QFileInfo(file).fileName()}) + u' ' +
                         MessageText(kMsgUseAnotherName),
                     MessageText(kMsgInputControl), mtWarning);
            EDNewName->setFocus();
            return false;
        }
    }
    return true;
}

// Reads only the radio buttons and knows nothing of how the dialog was closed; the 0 for a
// cancelled dialog comes from ShowSaveQVLayoutDialog. Discard is the fallback when none of the
// three save choices is checked.
qint32 TDLGGRF_SaveQVLayout::Answer() const
{
    if (RBSave->isChecked())
        return 2;
    if (RBSaveAs->isChecked())
        return 3;
    if (RBSaveAsFree->isChecked())
        return 4;
    return 1;
}

QString TDLGGRF_SaveQVLayout::NewName() const
{
    // Trimmed here so that CheckInput tests exactly the name the caller receives; a name of blanks
    // alone counts as empty.
    return EDNewName->text().trimmed();
}

qint32 ShowSaveQVLayoutDialog(TQVLayoutDlgType DlgType, TKClass_QVLayout* QVLayout, QString& NewName, const QPoint& Pos)
{
    // The form is released through Free on every return path, so answer and name must be read
    // before the function ends.
    std::unique_ptr<TDLGGRF_SaveQVLayout, void (*)(TDLGGRF_SaveQVLayout*)> dialog(
        TKolvexSubForm::Create<TDLGGRF_SaveQVLayout>(), [](TDLGGRF_SaveQVLayout* form) { form->Free(); });
    dialog->Prepare(DlgType, QVLayout);
    // The size follows from the texts set by Prepare, and centring needs the final size; the three
    // steps depend on this order.
    dialog->adjustSize();
    dialog->MoveToPosition(Pos, ewpt_Center);
    if (dialog->ShowModal() != mrOk)
        return 0;
    const qint32 answer = dialog->Answer();
    // For every other answer the caller's NewName stays untouched.
    if (answer == 3)
        NewName = dialog->NewName();
    return answer;
}
