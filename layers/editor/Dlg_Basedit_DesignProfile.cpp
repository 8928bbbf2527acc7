#include "layers/editor/Dlg_Basedit_DesignProfile.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexTableServices.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

namespace Dlg_Basedit_DesignProfile_impl {
namespace {

constexpr quint16 kProfileMsgCaption = 3355;
constexpr quint16 kProfileMsgParameter = 3050;
constexpr quint16 kProfileMsgProfileName = 3356;
constexpr quint16 kProfileMsgDepthBoundaries = 3357;
constexpr quint16 kProfileMsgSingleLayer = 3358;
constexpr quint16 kProfileMsgDoubleLayer = 3360;
constexpr quint16 kProfileMsgUserDefined = 1280;
constexpr quint16 kProfileMsgOK = 1651;
constexpr quint16 kProfileMsgCancel = 1652;
constexpr quint16 kProfileMsgNameRequired = 1643;
constexpr quint16 kProfileMsgNameExists = 1644;
constexpr quint16 kProfileMsgInputControl = 1635;
constexpr int kProfileNameLength = 34;

} // namespace
} // namespace Dlg_Basedit_DesignProfile_impl

using namespace Dlg_Basedit_DesignProfile_impl;

QStringList NamesDictionaryEntries(const QString& Dictionary)
{
    QStringList entries{QString()};
    if (IKolvexDictionary* dictionary = Dictionary.isEmpty() ? nullptr : GetDictionaryByDescriptor(Dictionary))
        entries += dictionary->GetDefaultLongs();
    return entries;
}

TDlg_DesignProfile::TDlg_DesignProfile(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"Dlg_DesignProfile"_s);
    setFixedSize(360, 230);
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
    EDName->setMaxLength(kProfileNameLength);
    EDName->setGeometry(120, 40, 230, 24);
    GBDepthB = new QGroupBox(this);
    GBDepthB->setObjectName(u"GBDepthB"_s);
    GBDepthB->setGeometry(8, 72, 342, 108);
    RBSingleLayer = new QRadioButton(GBDepthB);
    RBSingleLayer->setObjectName(u"RBSingleLayer"_s);
    RBSingleLayer->setGeometry(10, 22, 320, 22);
    RBDoubleLayer = new QRadioButton(GBDepthB);
    RBDoubleLayer->setObjectName(u"RBDoubleLayer"_s);
    RBDoubleLayer->setGeometry(10, 50, 320, 22);
    RBUser = new QRadioButton(GBDepthB);
    RBUser->setObjectName(u"RBUser"_s);
    RBUser->setGeometry(10, 78, 320, 22);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setGeometry(160, 192, 90, 27);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(258, 192, 90, 27);
    ButtonCancel->setAutoDefault(false);
    connect(EDF_Names, &QComboBox::currentIndexChanged, this, &TDlg_DesignProfile::EDF_NamesChange);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlg_DesignProfile::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    FormCreate();
}

void TDlg_DesignProfile::FormCreate()
{
    setWindowTitle(MessageText(kProfileMsgCaption));
    LBParam->setText(MessageText(kProfileMsgParameter) + u':');
    LBName->setText(MessageText(kProfileMsgProfileName) + u':');
    GBDepthB->setTitle(MessageText(kProfileMsgDepthBoundaries));
    RBSingleLayer->setText(MessageText(kProfileMsgSingleLayer));
    RBDoubleLayer->setText(MessageText(kProfileMsgDoubleLayer));
    RBUser->setText(MessageText(kProfileMsgUserDefined));
    RBUser->setChecked(true);
    ButtonOK->setText(MessageText(kProfileMsgOK));
    ButtonCancel->setText(MessageText(kProfileMsgCancel));
    const QSignalBlocker blocker(EDF_Names);
    EDF_Names->addItems(NamesDictionaryEntries(QString::fromLatin1(kDesignProfileNamesDictionary)));
}

void TDlg_DesignProfile::EDF_NamesChange() { EDName->setText(EDF_Names->currentText().left(kProfileNameLength)); }

TSVO_DesignProfilType TDlg_DesignProfile::ProfileType() const
{
    if (RBSingleLayer->isChecked())
        return dpt_singleLayer;
    if (RBDoubleLayer->isChecked())
        return dpt_doubleLayer;
    return dpt_user;
}

void TDlg_DesignProfile::ButtonOKClick()
{
    const QString name = EDName->text().trimmed();
    if (name.isEmpty()) {
        MsgBoxResOK(kProfileMsgNameRequired, kProfileMsgInputControl, mtWarning);
        return;
    }
    if (CompareNameList && CompareNameList->IndexOf(name) >= 0) {
        MsgBoxResOK(kProfileMsgNameExists, kProfileMsgInputControl, mtWarning);
        return;
    }
    AName = name;
    SetModalResult(mrOk);
}

bool ShowDesignProfileDialog(const TStringList* UsedNames, bool LockDepthChoice, QString& Name,
                             TSVO_DesignProfilType& ProfileType)
{
    TDlg_DesignProfile* dialog = TKolvexSubForm::Create<TDlg_DesignProfile>(QApplication::activeWindow());
    dialog->MoveToParentCenter();
    dialog->CompareNameList = UsedNames;
    dialog->GBDepthB->setEnabled(!LockDepthChoice);
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok) {
        Name = dialog->AName;
        ProfileType = dialog->ProfileType();
    }
    dialog->Free();
    return ok;
}
