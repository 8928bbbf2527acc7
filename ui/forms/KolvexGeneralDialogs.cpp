/*
 * Asks the user for a description, a name or one of two options in a modal dialog. Each public
 * function makes its dialog, puts the inputs into the dialog's public members and runs ShowModal;
 * the first showEvent then carries them into the controls, so they must be set before showing. The
 * OK handler stores the answer in a member before it sets the modal result, and the function reads
 * that member after mrOk. A caller's string is written only when the answer differs from it.
 */
#include "ui/forms/KolvexGeneralDialogs.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QHeaderView>

#include <memory>

namespace KolvexGeneralDialogs_impl {
namespace {

constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgNameRequired = 1643;
constexpr quint16 kMsgNameExists = 1644;

template <class T>
using TOwnedForm = std::unique_ptr<T, void (*)(TKolvexSubForm*)>;

// The form is released through its own Free, not through delete, and this also happens on the
// early returns after Cancel. The lambda captures nothing, so it converts to the plain function
// pointer that TOwnedForm expects.
template <class T>
TOwnedForm<T> CreateForm()
{
    return TOwnedForm<T>(TKolvexSubForm::Create<T>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
}

// Connects Cancel only; each dialog connects OK to its own handler, which has to store the answer
// before closing.
void SetupButtons(TKolvexSubForm* form, TKolvexButton* ok, TKolvexButton* cancel)
{
    ok->setText(MessageText(kMsgOK));
    cancel->setText(MessageText(kMsgCancel));
    ok->setDefault(true);
    // An auto-default button takes over the Enter key while it has the focus; with this off for
    // both buttons, Enter stays with OK.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->SetModalResult(mrCancel); });
}

// A null list means that no name is in use. "main" matches an entry "Main".
bool NameInUse(const TStringList* names, const QString& name)
{
    if (!names)
        return false;
    for (qsizetype i = 0; i < names->Count(); ++i) {
        if (names->Strings(i).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace
} // namespace KolvexGeneralDialogs_impl

// ---------------------------------------------------------------------------------------------
// TDlgSelDesc

TDlgSelDesc::TDlgSelDesc(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgSelDesc"));
    // The dialog is the parent of its controls and deletes them with itself. They are made in the
    // constructor because SelectDescDialog fills DescView before the dialog is shown.
    DescView = new TKolvexListView(this);
    DescView->setObjectName(QStringLiteral("DescView"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDlgSelDesc::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    KolvexGeneralDialogs_impl::SetupButtons(this, ButtonOK, ButtonCancel);
    DescView->setColumnCount(2);
    DescView->setHeaderHidden(true);
    // At the starting width of 570 the list is 460 wide, so the two columns take 415 and leave 45
    // free.
    DescView->setColumnWidth(0, 330);
    DescView->setColumnWidth(1, 85);
    DescView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting shows the entries in the order of their first column, whatever order the list passed
    // in has.
    DescView->setSortingEnabled(true);
    DescView->sortByColumn(0, Qt::AscendingOrder);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgSelDesc::ButtonOKClick);
    connect(DescView, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    resize(570, 204);
}

void TDlgSelDesc::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    // There is no layout object, so every control is placed here; qMax keeps the width from going
    // negative in a window narrower than the button column.
    DescView->setGeometry(0, 0, qMax(0, width() - 110), height());
    ButtonOK->setGeometry(width() - 100, 8, 90, 25);
    ButtonCancel->setGeometry(width() - 100, 40, 90, 25);
}

void TDlgSelDesc::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    // SelDesc is assigned after the dialog is made, so the preselection has to wait for the first
    // show.
    DescView->TrySelectItemByDesc(SelDesc);
    DescView->setFocus();
}

void TDlgSelDesc::ButtonOKClick()
{
    const TKolvexListItem* item = DescView->GetFirstSelected();
    // Nothing selected is treated like an entry without a descriptor: the dialog stays open.
    const QString desc = item ? item->SubItem(0) : QString();
    if (desc.isEmpty())
        return;
    SelDesc = desc;
    SetModalResult(mrOk);
}

bool SelectDescDialog(const TStringList& List, quint16 CaptionId, QString& Desc, bool& Changed)
{
    using namespace KolvexGeneralDialogs_impl;
    Changed = false;
    auto dialog = CreateForm<TDlgSelDesc>();
    dialog->setWindowTitle(MessageText(CaptionId));
    dialog->DescView->AddDescItems(List);
    dialog->SelDesc = Desc;
    dialog->MoveToParentCenter();
    if (dialog->ShowModal() != mrOk)
        return false;
    // With Desc "abc" and the entry "ABC" chosen, the result is true, Changed stays false and Desc
    // remains "abc".
    if (dialog->SelDesc.compare(Desc, Qt::CaseInsensitive) != 0) {
        Desc = dialog->SelDesc;
        Changed = true;
    }
    return true;
}

bool SelectDescDialogSimple(const TStringList& List, quint16 CaptionId, QString& Desc)
{
    bool changed = false;
    return SelectDescDialog(List, CaptionId, Desc, changed);
}

// ---------------------------------------------------------------------------------------------
// TDlgGetName

TDlgGetName::TDlgGetName(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgGetName"));
    ED_Name = new TKolvexEdit(this);
    ED_Name->setObjectName(QStringLiteral("ED_Name"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDlgGetName::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    KolvexGeneralDialogs_impl::SetupButtons(this, ButtonOK, ButtonCancel);
    // A starting limit; InputNameDialog sets the MaxLength of its caller.
    ED_Name->SetMaxLength(40);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgGetName::ButtonOKClick);
    resize(342, 83);
}

void TDlgGetName::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    ED_Name->setGeometry(8, 12, qMax(0, width() - 16), 21);
    // Cancel is placed from the lower right corner and OK from Cancel, so the order matters. At
    // 342 by 83, Cancel is at (254, 50) and OK at (168, 50).
    ButtonCancel->setGeometry(width() - 8 - 80, height() - 8 - 25, 80, 25);
    ButtonOK->setGeometry(ButtonCancel->x() - 6 - 80, ButtonCancel->y(), 80, 25);
}

void TDlgGetName::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    ED_Name->SetText(DefName);
    ED_Name->selectAll();
    ED_Name->setFocus();
}

void TDlgGetName::ButtonOKClick()
{
    using namespace KolvexGeneralDialogs_impl;
    // Trimmed before the checks, so a name of blanks alone counts as empty.
    const QString name = TrimRightText(ED_Name->Text());
    if (name.isEmpty() && Required) {
        MsgBoxResOK(kMsgNameRequired, kMsgInputControl, mtWarning);
        return;
    }
    // An unchanged name skips the search, since a proposed name that is itself in the list would
    // otherwise be refused. With "Pump" proposed and listed, OK accepts "Pump" unless GetNewName
    // is set, while "pump" counts as a change and is refused as a match. DefName is replaced only
    // after the search, so a refused name does not become the one compared with next time.
    if (name != DefName || GetNewName) {
        if (NameInUse(DuplEntrys, name)) {
            MsgBoxResOK(kMsgNameExists, kMsgInputControl, mtWarning);
            return;
        }
        DefName = name;
    }
    SetModalResult(mrOk);
}

bool InputNameDialog(quint16 CaptionId, QString& Name, const TStringList* DuplEntries, bool Required, bool GetNewName,
                     qint32 MaxLength, bool& Changed)
{
    using namespace KolvexGeneralDialogs_impl;
    Changed = false;
    auto dialog = CreateForm<TDlgGetName>();
    dialog->setWindowTitle(MessageText(CaptionId));
    dialog->DuplEntrys = DuplEntries;
    dialog->DefName = Name;
    dialog->GetNewName = GetNewName;
    dialog->Required = Required;
    dialog->ED_Name->SetMaxLength(MaxLength);
    dialog->MoveToParentCenter();
    if (dialog->ShowModal() != mrOk)
        return false;
    // The dialog returns the trimmed name, so a proposed name "Pump " with a trailing blank comes
    // back as "Pump" and counts as changed even when the user typed nothing.
    if (dialog->DefName != Name) {
        Name = dialog->DefName;
        Changed = true;
    }
    return true;
}

bool InputNameDialogSimple(quint16 CaptionId, QString& Name, bool Required, bool GetNewName, qint32 MaxLength)
{
    bool changed = false;
    // Without a list of names in use, GetNewName has no effect on the result.
    return InputNameDialog(CaptionId, Name, nullptr, Required, GetNewName, MaxLength, changed);
}

// ---------------------------------------------------------------------------------------------
// TSelIsTwo

TSelIsTwo::TSelIsTwo(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("SelIsTwo"));
    RGTwo = new TKolvexGroupBox(this);
    RGTwo->setObjectName(QStringLiteral("RGTwo"));
    // Both radio buttons have the group box as parent, which makes them exclude each other and
    // makes their positions relative to the box.
    RBChoice1 = new TKolvexRadioButton(RGTwo);
    RBChoice1->setObjectName(QStringLiteral("RBChoice1"));
    RBChoice2 = new TKolvexRadioButton(RGTwo);
    RBChoice2->setObjectName(QStringLiteral("RBChoice2"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TSelIsTwo::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    KolvexGeneralDialogs_impl::SetupButtons(this, ButtonOK, ButtonCancel);
    connect(ButtonOK, &QPushButton::clicked, this, &TSelIsTwo::ButtonOKClick);
    resize(296, 117);
}

void TSelIsTwo::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    // At 296 by 117 the box is 280 by 72, and the second option ends at 62 inside it.
    RGTwo->setGeometry(8, 4, qMax(0, width() - 16), qMax(0, height() - 45));
    RBChoice1->setGeometry(10, 18, qMax(0, RGTwo->width() - 20), 20);
    RBChoice2->setGeometry(10, 42, qMax(0, RGTwo->width() - 20), 20);
    ButtonCancel->setGeometry(width() - 8 - 80, height() - 8 - 25, 80, 25);
    ButtonOK->setGeometry(ButtonCancel->x() - 6 - 80, ButtonCancel->y(), 80, 25);
}

void TSelIsTwo::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    RBChoice1->SetCaption(MessageText(Ch1));
    RBChoice2->SetCaption(MessageText(Ch2));
    // OK without any click therefore gives the first option.
    RBChoice1->setChecked(true);
}

int TSelIsTwo::ItemIndex() const
{
    if (RBChoice1->isChecked())
        return 0;
    if (RBChoice2->isChecked())
        return 1;
    return -1;
}

void TSelIsTwo::ButtonOKClick()
{
    // Index 0 becomes 1 and index 1 becomes 2; no selection would give 0, the value that also
    // stands for Cancel.
    TheCh = ItemIndex() + 1;
    SetModalResult(mrOk);
}

qint32 SelectOneOfTwoDialog(quint16 CaptionId, quint16 Choice1Id, quint16 Choice2Id)
{
    using namespace KolvexGeneralDialogs_impl;
    auto dialog = CreateForm<TSelIsTwo>();
    dialog->setWindowTitle(MessageText(CaptionId));
    dialog->Ch1 = Choice1Id;
    dialog->Ch2 = Choice2Id;
    dialog->MoveToParentCenter();
    if (dialog->ShowModal() != mrOk)
        return 0;
    return dialog->TheCh;
}
