#include "layers/editor/Dlg_Basedit_SndProfileName.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "layers/editor/Dlg_Basedit_DesignProfile.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace Dlg_Basedit_SndProfileName_impl {
namespace {

constexpr quint16 kSndNameMsgParameter = 3050;
constexpr quint16 kSndNameMsgProfileName = 3356;
constexpr quint16 kSndNameMsgOK = 1651;
constexpr quint16 kSndNameMsgCancel = 1652;
constexpr quint16 kSndNameMsgNameRequired = 1643;
constexpr quint16 kSndNameMsgNameExists = 1644;
constexpr quint16 kSndNameMsgInputControl = 1635;
constexpr int kSndNameNameLength = 34;

} // namespace
} // namespace Dlg_Basedit_SndProfileName_impl

using namespace Dlg_Basedit_SndProfileName_impl;

TDlg_SndProfileName::TDlg_SndProfileName(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"Dlg_SndProfileName"_s);
    setFixedSize(360, 112);
    LBParam = new QLabel(this);
    LBParam->setGeometry(8, 10, 110, 20);
    EDF_Names = new QComboBox(this);
    EDF_Names->setObjectName(u"EDF_Names"_s);
    EDF_Names->setEditable(false);
    EDF_Names->setGeometry(120, 8, 230, 24);
    LBName = new QLabel(this);
    LBName->setGeometry(8, 42, 110, 20);
    EDName = new QLineEdit(this);
    EDName->setObjectName(u"EDName"_s);
    EDName->setMaxLength(kSndNameNameLength);
    EDName->setGeometry(120, 40, 230, 24);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setGeometry(160, 76, 90, 27);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(258, 76, 90, 27);
    ButtonCancel->setAutoDefault(false);
    connect(EDF_Names, &QComboBox::currentIndexChanged, this, &TDlg_SndProfileName::EDF_NamesChange);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlg_SndProfileName::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    FormCreate();
}

void TDlg_SndProfileName::FormCreate()
{
    LBParam->setText(MessageText(kSndNameMsgParameter) + u':');
    LBName->setText(MessageText(kSndNameMsgProfileName) + u':');
    ButtonOK->setText(MessageText(kSndNameMsgOK));
    ButtonCancel->setText(MessageText(kSndNameMsgCancel));
}

void TDlg_SndProfileName::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    FormShow();
}

void TDlg_SndProfileName::FormShow()
{
    if (EDF_Names->count() > 0)
        return;
    const QSignalBlocker blocker(EDF_Names);
    EDF_Names->addItems(NamesDictionaryEntries(SndNameDict));
}

void TDlg_SndProfileName::EDF_NamesChange() { EDName->setText(EDF_Names->currentText().left(kSndNameNameLength)); }

void TDlg_SndProfileName::ButtonOKClick()
{
    const QString name = EDName->text().trimmed();
    if (name.isEmpty()) {
        MsgBoxResOK(kSndNameMsgNameRequired, kSndNameMsgInputControl, mtWarning);
        return;
    }
    if (name == OldName) {
        SetModalResult(mrCancel);
        return;
    }
    if (CompareNameList && CompareNameList->IndexOf(name) >= 0) {
        MsgBoxResOK(kSndNameMsgNameExists, kSndNameMsgInputControl, mtWarning);
        return;
    }
    AName = name;
    SetModalResult(mrOk);
}

bool ShowSoundingProfileNameDialog(const TStringList* UsedNames, quint16 CaptionID, const QString& NamesDictionary,
                                   QString& Name)
{
    TDlg_SndProfileName* dialog = TKolvexSubForm::Create<TDlg_SndProfileName>(QApplication::activeWindow());
    dialog->MoveToParentCenter();
    dialog->setWindowTitle(MessageText(CaptionID));
    dialog->CompareNameList = UsedNames;
    dialog->SndNameDict = NamesDictionary;
    dialog->OldName = Name;
    dialog->EDName->setText(Name);
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok)
        Name = dialog->AName;
    dialog->Free();
    return ok;
}
