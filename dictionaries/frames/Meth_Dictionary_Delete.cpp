/*
 * Asks for confirmation and then removes a dictionary from the registration together with its
 * file. LoadObjToMethod looks up the entry of the node and puts its display name into the
 * question. The OK button does nothing but set mrOk; the removal takes place in ExecuteModalOK,
 * which changes and saves the registration first and deletes the file last.
 */
#include "dictionaries/frames/Meth_Dictionary_Delete.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr qint32 kHelpTopicDeleteDictionary = 56;
}   // namespace

TMeth_Dictionary_Delete::TMeth_Dictionary_Delete(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Meth_Dictionary_Delete"));
    MethodIcon = new QLabel(this);
    TracingLabel = new QLabel(this);
    LTName = new QLabel(this);
    LTName->setObjectName(QStringLiteral("LTName"));
    LB2 = new QLabel(this);
    LB2->setObjectName(QStringLiteral("LB2"));
    LB2->setWordWrap(true);
    ButtonOK = new QPushButton(this);
    // Enter confirms the deletion, as OK is the default button.
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    header->addWidget(MethodIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(TracingLabel);
    texts->addWidget(LTName);
    texts->addWidget(LB2);
    header->addLayout(texts, 1);
    layout->addLayout(header);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    // No second question follows; the text in LB2 is the warning the user gets.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMeth_Dictionary_Delete::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        MethodIcon->setPixmap(images->Pixmap(124));
    // Until LoadObjToMethod has found an entry, ExecuteModalOK stops at its guard and deletes
    // nothing.
    DicRegItem = nullptr;
}

void TMeth_Dictionary_Delete::SetControlResources()
{
    setWindowTitle(GetResMessage(4175));
    TracingLabel->setText(GetResMessage(4176));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
}

void TMeth_Dictionary_Delete::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Puts a sample name ending in 1 where the dictionary's name would be, whatever mode is
    // passed. DicRegItem is left alone, so this does not select an entry.
    LTName->setText(GetResMessage(5832) + QStringLiteral(" 1"));
}

void TMeth_Dictionary_Delete::CallHelp()
{
    ShowHelpTopic(kHelpTopicDeleteDictionary);
}

bool TMeth_Dictionary_Delete::LoadObjToMethod()
{
    // The entry is taken for a dictionary of either sort; unlike the parameter window, this one
    // does not ask for a database dictionary.
    DicRegItem = DictionaryNodeEntry(KOMClass());
    if (!DicRegItem)
        return false;
    const QString name = DicRegItem->DisplayName();
    LTName->setText(name);
    // The name goes into the question itself, and the second message is added after a space.
    LB2->setText(GetResMessageFmt(4174, {name}) + u' ' + GetResMessage(4177));
    return true;
}

void TMeth_Dictionary_Delete::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!DicRegItem || !registration)
        return;
    // Descriptor and folder are fetched while the entry is still registered. The file is looked up
    // by this descriptor after the removal, when DicRegItem should no longer be used.
    const QString descriptor = DicRegItem->Descriptor();
    const QString folder = DictionarySystemFolder();
    registration->RemoveRegistrationItemByDescriptor(descriptor);
    // Saved after the removal, so that the stored registration no longer lists the dictionary. The
    // same folder is used here and for the file search.
    registration->SaveDictionaryRegistration(true, false, folder);
    PostMainWindowCommand(kmc_RefreshDictionaries, 0);
    // Comes last: if saving raises an error, the file is still there for the entry that the stored
    // registration may list.
    const QString file = DictionaryFileInFolder(folder, descriptor);
    // An empty name means that no file was found; the entry is then removed without deleting
    // anything on disk.
    if (!file.isEmpty())
        QFile::remove(file);
}
