/*
 * Lets the user change a registration entry in a modal dialog that DictionarySettingsDialog
 * creates, fills, shows and frees. SetupEdits copies the entry's options into FDicOpt, and the
 * check boxes then change only that copy. ButtonOKClick checks the name first and writes options
 * and separators last, so a refused name leaves both as they were. FInSetup keeps the filling of
 * the check boxes from being taken for user input.
 */
#include "dictionaries/frames/Dlg_SelectDicSettings.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// The option bits of the five check boxes, in their order.
constexpr int kOptionBits[5] = {5, 6, 7, 8, 9};
// Message numbers of the captions. kOptionBits, kOptionTexts and FOptionBoxes are read with the
// same index, so a new or moved option must change in all three.
constexpr quint16 kOptionTexts[5] = {1763, 1764, 1765, 1766, 2617};

}   // namespace

TDlgSelDicSettings::TDlgSelDicSettings(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgSelDicSettings"));
    LName = new QLabel(this);
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    LBCutChars = new QLabel(this);
    EdCutChars = new QLineEdit(this);
    EdCutChars->setObjectName(QStringLiteral("EdCutChars"));
    Cbx_NumbAsQuantity = new QCheckBox(this);
    Cbx_NumbAsQuantity->setObjectName(QStringLiteral("Cbx_NumbAsQuantity"));
    Cbx_KeyCombine = new QCheckBox(this);
    Cbx_KeyCombine->setObjectName(QStringLiteral("Cbx_KeyCombine"));
    Cbx_DecodeOnInput = new QCheckBox(this);
    Cbx_DecodeOnInput->setObjectName(QStringLiteral("Cbx_DecodeOnInput"));
    Cbx_FirstSeparator = new QCheckBox(this);
    Cbx_FirstSeparator->setObjectName(QStringLiteral("Cbx_FirstSeparator"));
    Cbx_KlartextNotAllowed = new QCheckBox(this);
    Cbx_KlartextNotAllowed->setObjectName(QStringLiteral("Cbx_KlartextNotAllowed"));
    FOptionBoxes[0] = Cbx_NumbAsQuantity;
    FOptionBoxes[1] = Cbx_KeyCombine;
    FOptionBoxes[2] = Cbx_DecodeOnInput;
    FOptionBoxes[3] = Cbx_FirstSeparator;
    FOptionBoxes[4] = Cbx_KlartextNotAllowed;
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(LName, 0, 0);
    grid->addWidget(EDName, 0, 1);
    grid->addWidget(LBCutChars, 1, 0);
    grid->addWidget(EdCutChars, 1, 1);
    // The boxes take grid rows 2 to 6 and the button row is fixed at 7; a sixth box would need
    // that row.
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(FOptionBoxes[i], 2 + i, 0, 1, 2);
        connect(FOptionBoxes[i], &QCheckBox::toggled, this, [this] { OptionClick(); });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    grid->addLayout(buttons, 7, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 280);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgSelDicSettings::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlgSelDicSettings::SetControlResources()
{
    setWindowTitle(GetResMessage(1869));
    LName->setText(GetResMessageColon(1087));
    LBCutChars->setText(GetResMessageColon(1791));
    for (int i = 0; i < 5; ++i)
        FOptionBoxes[i]->setText(GetResMessage(kOptionTexts[i]));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

// A null item gives empty fields and cleared boxes.
void TDlgSelDicSettings::SetupEdits(TKClass_DictionaryRegistrationItem* item, bool nameEditable)
{
    DicRegItem = item;
    // setChecked emits toggled at once. With options 0x60 (bits 5 and 6), ticking the first box
    // would otherwise run OptionClick while the second is still clear, drop bit 6 from FDicOpt and
    // leave the second box unticked.
    FInSetup = true;
    FDicOpt = item ? item->Options() : 0;
    for (int i = 0; i < 5; ++i)
        FOptionBoxes[i]->setChecked((FDicOpt >> kOptionBits[i]) & 1u);
    EdCutChars->setText(item ? item->Delimiters() : QString());
    EDName->setText(item ? item->DisplayName() : QString());
    EDName->setEnabled(nameEditable);
    FInSetup = false;
}

void TDlgSelDicSettings::OptionClick()
{
    if (FInSetup)
        return;
    // Rebuilds the five bits from the boxes and keeps the other bits of the entry. With FDicOpt
    // 0x03 and only the second box ticked, bit is 1 << 6 = 0x40 and the result 0x43.
    for (int i = 0; i < 5; ++i) {
        const quint32 bit = 1u << kOptionBits[i];
        FDicOpt = FOptionBoxes[i]->isChecked() ? (FDicOpt | bit) : (FDicOpt & ~bit);
    }
}

void TDlgSelDicSettings::ButtonOKClick()
{
    // Without an entry the click does nothing and the dialog stays open.
    if (!DicRegItem)
        return;
    // A locked name is neither checked nor written; options and separators still are.
    if (EDName->isEnabled()) {
        const QString name = EDName->text().trimmed();
        if (name.isEmpty()) {
            MsgBoxResOK(1643, kMsgDictionaryInputControl, mtError);
            EDName->setFocus();
            return;
        }
        // The duplicate check works on the entry itself, so the new name has to be set before it
        // and the previous one put back when the name is taken.
        const QString previous = DicRegItem->DisplayName();
        DicRegItem->SetDisplayName(name);
        if (DicRegItem->CollectionItemNameDuplicate(TKClass_DictionaryRegistrationItem::PropDisplayName, true)) {
            MsgBoxFmtResOK(4171, {name}, kMsgDictionaryInputControl, mtError);
            DicRegItem->SetDisplayName(previous);
            EDName->setFocus();
            return;
        }
    }
    DicRegItem->SetOptions(FDicOpt);
    DicRegItem->SetDelimiters(EdCutChars->text().trimmed());
    SetModalResult(mrOk);
}

bool DictionarySettingsDialog(TKClass_DictionaryRegistrationItem* item, const QPoint& point, QWidget* parent)
{
    auto* dialog = TKolvexSubForm::Create<TDlgSelDicSettings>(parent);
    const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    // The name is locked only if an entry and the definitions exist and an object type uses the
    // entry's descriptor; if either is null it stays editable.
    const bool nameEditable =
        !(item && definitions && definitions->ObjectTypesUseDictionary(item->Descriptor()));
    dialog->SetupEdits(item, nameEditable);
    dialog->MoveToPosition(point, ewpt_TopLeft);
    // The result is taken before Free, after which the dialog must not be used.
    const bool ok = dialog->ShowModal() == mrOk;
    dialog->Free();
    return ok;
}
