/*
 * Shows four database names of a dictionary entry in edit fields and writes them back on OK.
 * LoadObjToMethod finds the entry behind the node, keeps it in DicRegItem and fills the fields.
 * ButtonOKClick only checks the input and sets mrOk; the entry itself is changed and saved in
 * ExecuteModalOK. Outside system-edit mode the same window serves for viewing, with fields and OK
 * button disabled.
 */
#include "dictionaries/frames/Meth_DBDictionaryParams.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr quint16 kMsgNoPlainName = 4192;
}   // namespace

TExtDicProp::TExtDicProp(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("ExtDicProp"));
    TracingCaption = new QLabel(this);
    Image1 = new QLabel(this);
    GBDefault = new QGroupBox(this);
    auto* grid = new QGridLayout(GBDefault);
    // Holds the addresses of the member pointers, so that the loop can set the members themselves.
    // Pass i = 2 creates L3 and ED3, names the edit ED3 and puts both in grid row 2.
    QLabel** labels[] = {&L1, &L2, &L3, &L4};
    QLineEdit** edits[] = {&ED1, &ED2, &ED3, &ED4};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = new QLabel(GBDefault);
        *edits[i] = new QLineEdit(GBDefault);
        (*edits[i])->setObjectName(QStringLiteral("ED%1").arg(i + 1));
        (*edits[i])->setMinimumWidth(220);
        grid->addWidget(*labels[i], i, 0);
        grid->addWidget(*edits[i], i, 1);
    }
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    header->addWidget(Image1, 0, Qt::AlignTop);
    header->addWidget(TracingCaption, 1);
    layout->addLayout(header);
    layout->addWidget(GBDefault);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TExtDicProp::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    // Picture and window title both depend on the mode, so changing and viewing look different.
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        Image1->setPixmap(images->Pixmap(DictionarySystemEditMode() ? 27 : 29));
    // Clears the entry, so LoadObjToMethod has to run after this method.
    DicRegItem = nullptr;
}

void TExtDicProp::SetControlResources()
{
    setWindowTitle(GetResMessage(DictionarySystemEditMode() ? 2427 : 2430));
    TracingCaption->setText(GetResMessage(2478));
    L1->setText(GetResMessageColon(2475));
    L2->setText(GetResMessage(2476));
    L3->setText(GetResMessage(2477));
    L4->setText(GetResMessage(2804));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

bool TExtDicProp::LoadObjToMethod()
{
    TKClass_DictionaryRegistrationItem* item = DictionaryNodeEntry(KOMClass());
    // Entries that are no database dictionary are refused too, and an entry from an earlier load
    // is forgotten so that OK cannot write to it.
    if (!item || !item->IsDatabaseDictionary()) {
        DicRegItem = nullptr;
        return false;
    }
    DicRegItem = item;
    ED1->setText(item->DatabaseSource());
    ED2->setText(item->DatabaseFieldCode());
    ED3->setText(item->DatabaseFieldLong());
    ED4->setText(item->DatabaseFieldNorm());
    // A disabled OK button matches the guard in ButtonOKClick, which tests the mode again for
    // itself.
    const bool edit = DictionarySystemEditMode();
    for (QLineEdit* edit1 : {ED1, ED2, ED3, ED4})
        edit1->setEnabled(edit);
    ButtonOK->setEnabled(edit);
    return true;
}

void TExtDicProp::ButtonOKClick()
{
    if (!DicRegItem || !DictionarySystemEditMode())
        return;
    // Checked from top to bottom; the first bad name gets the message and the focus, and the later
    // ones are not looked at.
    for (QLineEdit* edit : {ED1, ED2, ED3, ED4}) {
        // Spaces around a name do not count, so a field with nothing but spaces is treated as
        // empty.
        const QString name = edit->text().trimmed();
        // ED4 alone may stay empty. An empty text in the other three still goes through the
        // identifier check.
        if (edit == ED4 && name.isEmpty())
            continue;
        if (!IsPlainDatabaseIdentifier(name)) {
            MsgBoxFmtResOK(kMsgNoPlainName, {name}, kMsgDictionaryInputControl, mtError);
            edit->setFocus();
            return;
        }
    }
    SetModalResult(mrOk);
}

void TExtDicProp::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    // The entry can be changed only if the registration that saves it is there as well, so nothing
    // is set halfway.
    if (!DicRegItem || !registration || !DictionarySystemEditMode())
        return;
    // Trimmed again because ButtonOKClick checks trimmed copies and leaves the fields alone; this
    // way the stored names are exactly the checked ones.
    DicRegItem->SetDatabaseSource(ED1->text().trimmed());
    DicRegItem->SetDatabaseFieldCode(ED2->text().trimmed());
    DicRegItem->SetDatabaseFieldLong(ED3->text().trimmed());
    DicRegItem->SetDatabaseFieldNorm(ED4->text().trimmed());
    // All four names must be in the entry before it is handed to the registration, and the
    // registration must have it before the save.
    registration->UpdateObjectRegistrationItem(DicRegItem);
    registration->SaveDictionaryRegistration(true, false, DictionarySystemFolder());
    MsgBoxResOK(2479, 2355, mtInformation);
}
