/*
 * Lets the user pick one entry from lists that the project supplies for three kinds, and gives
 * back its name and identifier. SelectLinkInvType sets project, location and type before showing
 * the form; a click on a kind runs KindClick, which fills the list. OK or a double click parses
 * the selected row into SelInv and SelInvT, which reach the caller only after mrOk. The parsing
 * relies on the row's text: the name up to the first tab, the identifier in the last pair of
 * brackets.
 */
#include "exchange/commands/TDlgSelLInv.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgSelLInv_impl {
namespace {

constexpr quint16 kLinkMsgCaption = 2221;
constexpr quint16 kLinkMsgText = 2222;
constexpr quint16 kLinkMsgKind = 2225;
constexpr quint16 kLinkMsgKinds[3] = {2226, 2227, 2228};
constexpr quint16 kLinkMsgOK = 1651;
constexpr quint16 kLinkMsgCancel = 1652;
constexpr int kLinkInvIdLength = 16;
constexpr int kLinkNameLength = 60;
constexpr int kLinkTabPos = 260;
const QString kLinkAnyInvType = u"???"_s;

// Index counts from 0. A structure without field definitions, or with too few, gives an empty
// caption.
QString fieldCaption(const TKClass_TableStructure& Structure, qsizetype Index)
{
    const TKClass_FieldDefs* fields = Structure.FieldDefs();
    const TKClass_FieldDef* field = fields && Index < fields->Count() ? fields->GetFieldDef(Index) : nullptr;
    return field ? field->Field_LongDisplay() : QString();
}

} // namespace
} // namespace TDlgSelLInv_impl

// In "Pump", a tab and "[P-17]", the brackets stand at 5 and 10, so mid(6, 4) gives "P-17".
// Searching from the end ignores brackets in the name. Without a pair the result is empty; longer
// identifiers are cut to 16 characters.
QString LinkInvIdOfEntry(const QString& Entry)
{
    using namespace TDlgSelLInv_impl;
    const qsizetype close = Entry.lastIndexOf(u']');
    // The guard matters: a negative start position would make lastIndexOf count from the end of
    // the text and search anyway.
    const qsizetype open = close < 0 ? -1 : Entry.lastIndexOf(u'[', close);
    if (open < 0)
        return QString();
    return Entry.mid(open + 1, close - open - 1).left(kLinkInvIdLength);
}

QString LinkInvNameOfEntry(const QString& Entry)
{
    using namespace TDlgSelLInv_impl;
    const qsizetype tab = Entry.indexOf(u'\t');
    // An entry without a tab is taken whole as the name, again up to the length limit.
    return (tab < 0 ? Entry : Entry.left(tab)).left(kLinkNameLength);
}

TDlgSelLInv::TDlgSelLInv(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TDlgSelLInv_impl;
    setObjectName(u"DlgSelLInv"_s);
    resize(480, 400);
    LBText = new QLabel(this);
    LBText->setObjectName(u"LBText"_s);
    LBText->setWordWrap(true);
    RGKind = new QGroupBox(this);
    RGKind->setObjectName(u"RGKind"_s);
    auto* kinds = new QVBoxLayout(RGKind);
    for (int i = 0; i < 3; ++i) {
        RBKind[i] = new QRadioButton(RGKind);
        RBKind[i]->setObjectName(u"RBKind%1"_s.arg(i));
        kinds->addWidget(RBKind[i]);
        // The clicked signal answers the user, not setChecked, and also comes when the chosen
        // button is clicked again, which reloads the list. The index is captured by value because
        // the loop variable is gone by then.
        connect(RBKind[i], &QRadioButton::clicked, this, [this, i] { KindClick(i); });
    }
    auto* list = new TKolvexTabListBox(this);
    list->SetTabPos(kLinkTabPos);
    LBDesc = list;
    LBDesc->setObjectName(u"LBDesc"_s);
    ButtonOK = new QPushButton(MessageText(kLinkMsgOK), this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(MessageText(kLinkMsgCancel), this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBText);
    layout->addWidget(RGKind);
    layout->addWidget(LBDesc, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);

    for (int i = 0; i < 3; ++i)
        RBKind[i]->setText(MessageText(kLinkMsgKinds[i]));
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgSelLInv::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(LBDesc, &QListWidget::itemDoubleClicked, this, &TDlgSelLInv::ButtonOKClick);
}

void TDlgSelLInv::SetLinkTexts(const TKClass_TableStructure& LinkStructure)
{
    using namespace TDlgSelLInv_impl;
    // Indexes 4 and 5 are the fifth and sixth fields of the link structure; their captions fill
    // the placeholders of the three texts.
    const QString field4 = fieldCaption(LinkStructure, 4);
    const QString field5 = fieldCaption(LinkStructure, 5);
    setWindowTitle(GetResMessageFmt(kLinkMsgCaption, {field4}));
    LBText->setText(GetResMessageFmt(kLinkMsgText, {field4, field5}));
    RGKind->setTitle(GetResMessageFmt(kLinkMsgKind, {field5}));
}

void TDlgSelLInv::KindClick(int Index)
{
    using namespace TDlgSelLInv_impl;
    if (Index < 0 || Index > 2 || !Project)
        return;
    if (FKind >= 0 && FKind != Index)
        InvType = kLinkAnyInvType;
    FKind = Index;
    // "???" stands for any type: no condition on the identifiers.
    const QString invType = InvType == kLinkAnyInvType ? QString() : InvType;
    TStringList entries;
    // The buttons count from 0, the project's kinds from 1, so 0 to 2 become 1 to 3.
    Project->OBJECT_GetInvList(quint8(Index + 1), LocID, invType, entries);
    LBDesc->clear();
    for (qsizetype i = 0; i < entries.Count(); ++i)
        LBDesc->addItem(entries.Strings(i));
    // Preselecting the first row lets OK work at once. With an empty list there is no current
    // item, and OK does nothing.
    if (LBDesc->count() > 0)
        LBDesc->setCurrentRow(0);
}

bool TDlgSelLInv::TrySetDesc()
{
    const QListWidgetItem* item = LBDesc->currentItem();
    // A current item need not be selected, so both are tested. On false SelInv and SelInvT keep
    // their values.
    if (!item || !item->isSelected())
        return false;
    SelInv = LinkInvIdOfEntry(item->text());
    SelInvT = LinkInvNameOfEntry(item->text());
    return true;
}

void TDlgSelLInv::ButtonOKClick()
{
    if (TrySetDesc())
        SetModalResult(mrOk);
}

// LinkName and LinkInvID are left untouched unless the user confirms. The dialog keeps only the
// address of Project, which suffices because the call is modal and the form is freed before
// returning.
bool SelectLinkInvType(TKClass_DatabaseProject& Project, const TKClass_TableStructure& LinkStructure, qint16 LocID,
                       QString& LinkName, QString& LinkInvID, const QString& InvType)
{
    TDlgSelLInv* dialog = TKolvexSubForm::Create<TDlgSelLInv>(QApplication::activeWindow());
    dialog->Project = &Project;
    dialog->LocID = LocID;
    dialog->InvType = InvType;
    dialog->SetLinkTexts(LinkStructure);
    dialog->MoveToParentCenter();
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok) {
        LinkName = dialog->SelInvT;
        LinkInvID = dialog->SelInv;
    }
    dialog->Free();
    return ok;
}
