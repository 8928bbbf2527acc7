/*
 * Asks for the descriptor, name and language of a new dictionary, then writes an empty dictionary
 * file and enters it in the system registration. CreateDictionaryDialog creates the form, whose
 * AfterConstruction fills the language list, and runs it modally. The OK button goes through
 * CheckInput first, so nothing is written until the three entries pass. NewDesc is set just before
 * the dialog closes with OK, and the caller gets it back as the result.
 */
#include "dictionaries/frames/DLG_CreateDictionary.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

constexpr quint16 kMsgConfirmation = 1732;

// The id between the last "[" and the last "]" of a language line; -1 when there is none.
int LanguageIdOf(const QString& line)
{
    const qsizetype close = line.lastIndexOf(u']');
    if (close < 0)
        return -1;
    const qsizetype open = line.lastIndexOf(u'[', close);
    if (open < 0)
        return -1;
    bool ok = false;
    // "Abc [12]" has its brackets at positions 4 and 7, so the two characters from 5 on give 12.
    // Empty brackets fail in toInt. An id above 0xFFFF is refused because CheckInput narrows the
    // result to quint16, where 70000 would turn into 4464.
    const int id = line.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok && id >= 0 && id <= 0xFFFF ? id : -1;
}

void InputError(QWidget* focus, quint16 msgId, const QVariantList& args = {})
{
    if (args.isEmpty())
        MsgBoxResOK(msgId, kMsgDictionaryInputControl, mtError);
    else
        MsgBoxFmtResOK(msgId, args, kMsgDictionaryInputControl, mtError);
    focus->setFocus();
}

}   // namespace

bool IsNewDictionaryDescriptor(const QString& descriptor)
{
    if (descriptor.size() != 8)
        return false;
    // Plain range tests, so lower case letters, umlauts and the digits of other scripts fail:
    // "ABC12345" passes, "abc12345" does not.
    for (const QChar c : descriptor) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

TDlgCreateDictionary::TDlgCreateDictionary(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgCreateDictionary"));
    LBDesc = new QLabel(this);
    LBName = new QLabel(this);
    LBLang = new QLabel(this);
    EDDesc = new QLineEdit(this);
    EDDesc->setObjectName(QStringLiteral("EDDesc"));
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    CBLang = new QComboBox(this);
    CBLang->setObjectName(QStringLiteral("CBLang"));
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LBDesc, 0, 0);
    grid->addWidget(EDDesc, 0, 1);
    grid->addWidget(LBName, 1, 0);
    grid->addWidget(EDName, 1, 1);
    grid->addWidget(LBLang, 2, 0);
    grid->addWidget(CBLang, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 260);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgCreateDictionary::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    CBLang->clear();
    CBLang->addItems(KolvexTranslationTypes().GetTypeNames());
    // Adding items to an empty combo box selects the first one, so the selection is cleared
    // afterwards. CheckInput then refuses the entry until the user has picked a language.
    CBLang->setCurrentIndex(-1);
    NewDesc.clear();
    SetControlResources();
}

void TDlgCreateDictionary::SetControlResources()
{
    setWindowTitle(GetResMessage(4168));
    LBDesc->setText(GetResMessageColon(3669));
    LBName->setText(GetResMessageColon(2051));
    LBLang->setText(GetResMessageColon(1789));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

// Stops at the first entry that fails. The out parameters are filled along the way, so they are
// complete only when the result is true. Without a registration the two duplicate tests are
// skipped.
bool TDlgCreateDictionary::CheckInput(QString& descriptor, QString& name, quint16& languageId)
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    descriptor = EDDesc->text().trimmed();
    if (!IsNewDictionaryDescriptor(descriptor)) {
        InputError(EDDesc, 4169);
        return false;
    }
    if (registration && registration->GetRegistrationItemByDescriptor(descriptor)) {
        InputError(EDDesc, 4170, {descriptor});
        return false;
    }
    name = EDName->text().trimmed();
    if (name.isEmpty()) {
        InputError(EDName, 1643);
        return false;
    }
    if (registration && registration->GetRegistrationItemByDisplayName(name)) {
        InputError(EDName, 4171, {name});
        return false;
    }
    const int id = CBLang->currentIndex() < 0 ? -1 : LanguageIdOf(CBLang->currentText());
    if (id < 0) {
        InputError(CBLang, 4172);
        return false;
    }
    // Lossless, since LanguageIdOf gives either -1, refused above, or a value up to 0xFFFF.
    languageId = quint16(id);
    return true;
}

void TDlgCreateDictionary::ButtonOKClick()
{
    QString descriptor;
    QString name;
    quint16 languageId = 0;
    if (!CheckInput(descriptor, name, languageId))
        return;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!registration)
        return;
    const QString folder = DictionarySystemFolder();
    // Joined without a separator, so the folder string has to end with one for the file to land
    // inside that folder.
    const QString fileName = folder + descriptor + QStringLiteral(".KSD");
    // The question comes up only for a file that exists. An answer other than Yes returns with
    // nothing written and the dialog still open, so another descriptor can be entered.
    if (QFileInfo::exists(fileName)
        && MsgBoxFmtResAsk(2996, {fileName}, kMsgConfirmation, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;

    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(descriptor, name, QString(), 0, languageId);
    dictionary->SaveKolvexClassToFile(fileName);
    // Takes the same descriptor, name and language as the file written above, so the entry and the
    // file agree.
    registration->AddRegistrationItem(descriptor, name, false, languageId, 0, QString());
    registration->SaveDictionaryRegistration(true, false, folder);
    PostMainWindowCommand(kmc_RefreshDictionaries, 0);
    NewDesc = descriptor;
    SetModalResult(mrOk);
}

QString CreateDictionaryDialog(QWidget* parent)
{
    auto* dialog = TKolvexSubForm::Create<TDlgCreateDictionary>(parent);
    dialog->MoveToParentCenter();
    QString result;
    // NewDesc is a member of the dialog and has to be copied out before Free.
    if (dialog->ShowModal() == mrOk)
        result = dialog->NewDesc;
    dialog->Free();
    return result;
}
