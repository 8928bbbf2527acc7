/*
 * Asks for a baseline value in a small modal dialog and holds the one replaceable set of creation
 * dialogs. EditRostBaseLine goes to the installed set if there is one, otherwise straight to the
 * built-in dialog, which is also what the interface's base method shows. The installed pointer is
 * shared by the whole program and starts as null.
 */
#include "ui/forms/KolvexObjectCreationDialogs.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace KolvexObjectCreationDialogs_impl {
namespace {

// Serves as both the spin edit's maximum and the upper limit for the preset value, so the two
// cannot drift apart.
constexpr double kRostBaseLineMax = 100.0;

// The baseline dialog: one spin edit of one decimal, OK and Cancel.
class TRostBaseLineDlg : public TKolvexDlgForm {
public:
    explicit TRostBaseLineDlg(QWidget* owner) : TKolvexDlgForm(owner)
    {
        setObjectName(QStringLiteral("RostBaseLineDlg"));
        Spin = new TKolvexSpinEdit(this);
        Spin->setObjectName(QStringLiteral("SpinBaseLine"));
        Spin->SetSpinValueType(vtFloat);
        Spin->SetValueType(vtFloat);
        Spin->SetFloatDecimals(1);
        Spin->SetDecimal(1);
        Spin->SetIncrement(0.1);
        Spin->SetMinValue(0);
        Spin->SetMaxValue(kRostBaseLineMax);
        Spin->setGeometry(8, 8, 120, 24);
        ButtonOK = new QPushButton(this);
        ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
        ButtonOK->setDefault(true);
        ButtonOK->setGeometry(8, 44, 75, 25);
        ButtonCancel = new QPushButton(this);
        ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
        ButtonCancel->setGeometry(91, 44, 75, 25);
        // The width follows from the buttons: the second starts at 8 + 75 + 8 = 91 and ends at
        // 166, plus a margin of 8.
        resize(174, 78);
        connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
        connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    }

    TKolvexSpinEdit* Spin = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    void AfterConstruction() override
    {
        // The captions are set in this later step, when the buttons they go to already exist.
        TKolvexDlgForm::AfterConstruction();
        SetControlResources();
    }
    void SetControlResources() override
    {
        setWindowTitle(MessageText(2647));
        ButtonOK->setText(MessageText(1651));
        ButtonCancel->setText(MessageText(1652));
    }
};

// Returns a reference to the pointer, so the same function serves for reading and for assigning.
IKolvexObjectCreationDialogs*& installed()
{
    static IKolvexObjectCreationDialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace
} // namespace KolvexObjectCreationDialogs_impl

IKolvexObjectCreationDialogs* KolvexObjectCreationDialogs()
{
    return KolvexObjectCreationDialogs_impl::installed();
}

IKolvexObjectCreationDialogs* InstallKolvexObjectCreationDialogs(IKolvexObjectCreationDialogs* Dialogs)
{
    // Read before the overwrite, so that the caller can put the previous set back later.
    IKolvexObjectCreationDialogs* previous = KolvexObjectCreationDialogs_impl::installed();
    KolvexObjectCreationDialogs_impl::installed() = Dialogs;
    return previous;
}

bool IKolvexObjectCreationDialogs::EditRostBaseLine(double& Value, const QPoint& ScreenPoint)
{
    // Must not call the free EditRostBaseLine: that one would come back to this installed object
    // and recurse without end.
    return ShowRostBaseLineDialog(Value, ScreenPoint);
}

bool EditRostBaseLine(double& Value, const QPoint& ScreenPoint)
{
    if (IKolvexObjectCreationDialogs* dialogs = KolvexObjectCreationDialogs())
        return dialogs->EditRostBaseLine(Value, ScreenPoint);
    return ShowRostBaseLineDialog(Value, ScreenPoint);
}

bool ShowRostBaseLineDialog(double& Value, const QPoint& ScreenPoint)
{
    using KolvexObjectCreationDialogs_impl::TRostBaseLineDlg;
    auto* dialog = TKolvexSubForm::Create<TRostBaseLineDlg>(QApplication::activeWindow());
    // A preset outside the range is pulled in: -3 shows as 0 and 140 as 100. The caller's Value
    // itself changes only on OK.
    dialog->Spin->SetValue(std::clamp(Value, 0.0, KolvexObjectCreationDialogs_impl::kRostBaseLineMax));
    dialog->MoveToPosition(ScreenPoint, ewpt_Center);
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok)
        Value = dialog->Spin->CheckedValue();
    // Only after the spin edit has been read, since the edit belongs to the dialog.
    dialog->Free();
    return ok;
}
