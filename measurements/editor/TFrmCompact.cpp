/*
 * Offers groups of matching records for combining and returns the ones left ticked. SetTable asks
 * the table for the groups and makes a list row of each; the visible text is the name, while the
 * group's entry string rides along in the row's user data. OK rebuilds Entries from the ticked
 * rows in list order, and Execute returns it. The table is only read here; the combining itself is
 * left to the caller.
 */
#include "measurements/editor/TFrmCompact.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "measurements/editor/MesEditDialogButtons.h"
#include "tables/TK_Table.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace TFrmCompact_impl {
namespace {

constexpr quint16 kMsgCaption = 11790;   // "Combine data sets"
constexpr quint16 kMsgGroups = 11825;    // "Data records with the same sample name, date and time:"
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

} // namespace
} // namespace TFrmCompact_impl

TFrmCompact::TFrmCompact(QWidget* Owner)
    : TKolvexDlgForm(Owner)
{
    setObjectName(u"FrmCompact"_s);
    LblGroups = new QLabel(this);
    LBx_Groups = new QListWidget(this);
    LBx_Groups->setObjectName(u"LBx_Groups"_s);
    LblGroups->setBuddy(LBx_Groups);
    QHBoxLayout* buttons = NewMesEditDialogButtons(*this, ButtonOK, ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblGroups);
    layout->addWidget(LBx_Groups, 1);
    layout->addLayout(buttons);
    resize(460, 360);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        // Started afresh so that the result holds this OK's ticks alone. With three groups and the
        // second unticked it ends as the entries of the first and third.
        Entries.clear();
        for (int i = 0; i < LBx_Groups->count(); ++i) {
            const QListWidgetItem* item = LBx_Groups->item(i);
            if (item->checkState() == Qt::Checked)
                Entries.append(item->data(Qt::UserRole).toString());
        }
        SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TFrmCompact::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TFrmCompact::SetControlResources()
{
    using namespace TFrmCompact_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LblGroups->setText(MessageText(kMsgGroups));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TFrmCompact::SetTable(const TKClass_Table& Table)
{
    LBx_Groups->clear();
    TStringList entries;
    TStringList names;
    Table.FindMultipleMesRecords(entries, names, true);
    // The two lists run in parallel, entry i belonging to name i; the loop stops at the shorter
    // one so that neither is read past its end.
    for (qsizetype i = 0; i < entries.Count() && i < names.Count(); ++i) {
        auto* item = new QListWidgetItem(names.Strings(i), LBx_Groups);
        item->setData(Qt::UserRole, entries.Strings(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Preset: without a change by the user, OK takes all groups.
        item->setCheckState(Qt::Checked);
    }
}

QStringList TFrmCompact::Execute(QWidget* Parent, const TKClass_Table& Table)
{
    std::unique_ptr<TFrmCompact, void (*)(TKolvexSubForm*)> dialog(TKolvexSubForm::Create<TFrmCompact>(Parent),
                                                                   [](TKolvexSubForm* form) { form->Free(); });
    dialog->SetTable(Table);
    dialog->MoveToParentCenter();
    // Cancel and an OK with nothing ticked give the same empty list, so the caller cannot tell
    // them apart.
    if (dialog->ShowModal() != mrOk)
        return {};
    return dialog->Entries;
}
