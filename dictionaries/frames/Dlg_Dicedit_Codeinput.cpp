/*
 * Lets the user enter or change a dictionary entry and checks it against the dictionary before the
 * dialog may close. CodeInputDialog creates the form, presets its fields and runs it; OK leads
 * through ButtonOKClick to CheckInput, which alone fills the TheNew... values. These are copied to
 * the caller's variables only after mrOk, so a cancel leaves them untouched. TheDic and TheCodePos
 * must be set before the dialog is shown, as the checks read them.
 */
#include "dictionaries/frames/Dlg_Dicedit_Codeinput.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

constexpr qint32 kHelpTopicCodeInput = 3058;

// A code or DB code the dictionary refuses for its blanks: any blank, or in the map-grid
// dictionary only a leading one (the text is right-trimmed already).
bool HasRefusedBlank(const QString& text, bool mapGridDictionary)
{
    // "A B" passes in the map-grid dictionary, since trimming does not alter it, but is refused in
    // the others.
    if (mapGridDictionary)
        return text != text.trimmed();
    return text.contains(u' ');
}

qsizetype CodePosition(const TKClass_DictionaryCodes* codes, const TKClass_DictionaryCode* code)
{
    // Compares addresses, not code texts: the question is where this very object stands. -1 means
    // that it is not in the collection.
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        if (codes->CodeItem(i) == code)
            return i;
    }
    return -1;
}

}   // namespace

TCodeDlg::TCodeDlg(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("CodeDlg"));
    LBCode = new QLabel(this);
    LBDBCode = new QLabel(this);
    LBKlartext = new QLabel(this);
    EdCode = new QLineEdit(this);
    EdCode->setObjectName(QStringLiteral("EdCode"));
    EdDbCode = new QLineEdit(this);
    EdDbCode->setObjectName(QStringLiteral("EdDbCode"));
    EdText = new QLineEdit(this);
    EdText->setObjectName(QStringLiteral("EdText"));
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(LBCode, 0, 0);
    grid->addWidget(EdCode, 0, 1);
    grid->addWidget(LBDBCode, 1, 0);
    grid->addWidget(EdDbCode, 1, 1);
    grid->addWidget(LBKlartext, 2, 0);
    grid->addWidget(EdText, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 320);

    // The click goes to ButtonOKClick and not straight to SetModalResult, so that refused input
    // can keep the dialog open.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TCodeDlg::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TCodeDlg::SetControlResources()
{
    LBCode->setText(GetResMessage(1778));
    LBDBCode->setText(GetResMessage(1779));
    LBKlartext->setText(GetResMessage(1798));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
}

void TCodeDlg::CallHelp()
{
    ShowHelpTopic(kHelpTopicCodeInput);
}

bool TCodeDlg::CheckInput()
{
    // Trimmed before the checks, so a field of blanks counts as empty and trailing blanks are
    // dropped instead of refused.
    const QString code = TrimRightText(EdCode->text());
    const QString text = TrimRightText(EdText->text());
    const QString dbCode = TrimRightText(EdDbCode->text());
    // Returns false so that a check can warn, set the focus and leave CheckInput in a single
    // statement.
    auto refuse = [](QLineEdit* field, quint16 msgId) {
        MsgBoxResOK(msgId, kMsgDictionaryInputControl, mtWarning);
        field->setFocus();
        return false;
    };
    if (code.isEmpty())
        return refuse(EdCode, 1770);
    if (text.isEmpty())
        return refuse(EdText, 1769);
    // Without a dictionary or description the stricter rule applies, which refuses a blank
    // anywhere.
    const TKClass_DictionaryDescription* description = TheDic ? TheDic->Description() : nullptr;
    const bool mapGrid = description && description->FESK_IsDGK5();
    if (HasRefusedBlank(code, mapGrid))
        return refuse(EdCode, 1801);
    // The DB code may be empty: an empty text has no blank, and no other check looks at it.
    if (HasRefusedBlank(dbCode, mapGrid))
        return refuse(EdDbCode, 1801);
    if (TheDic) {
        const TKClass_DictionaryCodes* codes = TheDic->Codes();
        // An entry may keep its own code. With TheCodePos 3 a hit at position 3 passes and one at
        // 5 is refused; for a new entry TheCodePos is -1, so a hit at any position is refused.
        if (const TKClass_DictionaryCode* found = codes->SEARCH_SearchCode(code, false);
            found && CodePosition(codes, found) != TheCodePos)
            return refuse(EdCode, 1771);
        if (TheDic->Params()->FindParam(code))
            return refuse(EdCode, 1771);
        // The prefix counts in any case of letters, and the number starts after its four
        // characters: "$typ12" gives 12 and is refused if a type parameter has the id 12.
        // TextToInt32 may throw here, which ButtonOKClick handles.
        if (code.startsWith(QStringLiteral("$TYP"), Qt::CaseInsensitive)) {
            const qint32 typeId = TextToInt32(code.mid(4));
            const TKClass_DictionaryTypeParams* types = TheDic->TypeParams();
            for (qsizetype i = 0; i < types->Count(); ++i) {
                // Both sides are widened to 64 bits, so a negative number cannot match a large id
                // through a sign conversion.
                if (qint64(types->TypeParam(i)->TypeID()) == qint64(typeId))
                    return refuse(EdCode, 1771);
            }
        }
        const qsizetype textPos = codes->SEARCH_CodeIndexByDefaultLong(text);
        // The test for a hit must come first: a result of -1 for an unused text would otherwise
        // differ from a TheCodePos of 3 and be refused.
        if (textPos >= 0 && textPos != TheCodePos)
            return refuse(EdText, 1772);
    }
    // Reached only when no check has refused, so the three values change together or not at all.
    TheNewCode = code;
    TheNewDBCode = dbCode;
    TheNewKlartext = text;
    return true;
}

void TCodeDlg::ButtonOKClick()
{
    bool accepted = false;
    try {
        // The exception is caught here because it must not pass through Qt's event handling. The
        // return then skips SetModalResult, and the user can correct the input.
        accepted = CheckInput();
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    if (accepted)
        SetModalResult(mrOk);
}

int CodeInputDialog(quint16 captionId, TKClass_Dictionary* dictionary, qsizetype codePos, QString& code,
                    QString& dbCode, QString& text, QWidget* parent)
{
    auto* dialog = TKolvexSubForm::Create<TCodeDlg>(parent);
    dialog->setWindowTitle(GetResMessage(captionId));
    // Needed before ShowModal: the position tells CheckInput which entry may match itself.
    dialog->TheDic = dictionary;
    dialog->TheCodePos = codePos;
    dialog->EdCode->setText(code);
    dialog->EdDbCode->setText(dbCode);
    dialog->EdText->setText(text);
    dialog->MoveToParentCenter();
    int result = 0;
    if (dialog->ShowModal() == mrOk) {
        // Compared before code is overwritten below, else the result would be 1 in every case. The
        // comparison is exact, so "a1" changed to "A1" gives 2.
        result = dialog->TheNewCode == code ? 1 : 2;
        code = dialog->TheNewCode;
        dbCode = dialog->TheNewDBCode;
        text = dialog->TheNewKlartext;
    }
    // The accepted values are read from the form, so it is freed only after they are copied.
    dialog->Free();
    return result;
}
