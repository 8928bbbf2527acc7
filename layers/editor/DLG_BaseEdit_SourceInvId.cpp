/*
 * Lets the user pick one entry from a list and returns the identifier and the text cut out of it.
 * An entry is a single string: the text, a tab, and further on the identifier in square brackets.
 * The list keeps the whole string, the delegate draws it in two columns, and TrySetDesc takes it
 * apart when OK or a double click confirms the row. SelInv and SelInvT carry the parts to
 * ShowSourceInvIdDialog, which reads them before it frees the dialog.
 */
#include "layers/editor/DLG_BaseEdit_SourceInvId.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_SourceInvId_impl {
namespace {

constexpr quint16 kSelInvMsgCaption = 2221;
constexpr quint16 kSelInvMsgQuestion = 2220;
constexpr quint16 kSelInvMsgOK = 1651;
constexpr quint16 kSelInvMsgCancel = 1652;
constexpr quint16 kSelInvMsgHelp = 2684;
constexpr int kSelInvTabStop = 260;
constexpr int kSelInvInvIdLength = 16;
constexpr int kSelInvTextLength = 60;

// Draws an entry's text before the tab at the left and the rest from the tab stop on.
class TSelInvTabStopDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The style draws the row with an empty text, which leaves background and selection to it, and
    // the two parts are painted over that. With the margin of 3, the second part starts 263 units
    // from the row's left edge. An entry without a tab is drawn whole at the left.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const qsizetype tab = text.indexOf(u'\t');
        const QRect box = option.rect.adjusted(3, 0, -3, 0);
        painter->save();
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, tab < 0 ? text : text.left(tab));
        if (tab >= 0)
            painter->drawText(box.adjusted(kSelInvTabStop, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text.mid(tab + 1));
        painter->restore();
    }
};

} // namespace
} // namespace DLG_BaseEdit_SourceInvId_impl

using namespace DLG_BaseEdit_SourceInvId_impl;

// The first '[' counts, and the ']' is searched behind it: "Kern\t[AB12]" gives "AB12", while
// "a]b[c" gives an empty string. Identifiers longer than 16 characters are cut to 16.
QString SourceInvIdOfEntry(const QString& Entry)
{
    const qsizetype open = Entry.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : Entry.indexOf(u']', open + 1);
    if (open < 0 || close < 0)
        return QString();
    return Entry.mid(open + 1, close - open - 1).left(kSelInvInvIdLength);
}

QString SourceInvTextOfEntry(const QString& Entry)
{
    // The cut to 60 characters comes before the search for the tab. A tab at position 12 gives 12
    // characters; one at position 70 is no longer found, and the result is the first 60.
    const QString text = Entry.left(kSelInvTextLength);
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? text : text.left(tab);
}

TDlgSelIInv::TDlgSelIInv(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"DlgSelIInv"_s);
    setFixedSize(460, 320);
    LBText = new QLabel(this);
    LBText->setObjectName(u"LBText"_s);
    LBText->setGeometry(8, 8, 444, 20);
    LBDesc = new QListWidget(this);
    LBDesc->setObjectName(u"LBDesc"_s);
    LBDesc->setGeometry(8, 32, 444, 240);
    LBDesc->setItemDelegate(new TSelInvTabStopDelegate(LBDesc));
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setGeometry(264, 284, 90, 27);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(362, 284, 90, 27);
    // Keeps this button from becoming the default when it has the focus, so that Enter stays with
    // OK.
    ButtonCancel->setAutoDefault(false);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->setGeometry(8, 284, 90, 27);
    ButtonHelp->hide();
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgSelIInv::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(LBDesc, &QListWidget::itemDoubleClicked, this, &TDlgSelIInv::LBDescDblClick);
    FormCreate();
}

void TDlgSelIInv::FormCreate()
{
    ButtonOK->setText(MessageText(kSelInvMsgOK));
    ButtonCancel->setText(MessageText(kSelInvMsgCancel));
    ButtonHelp->setText(MessageText(kSelInvMsgHelp));
}

void TDlgSelIInv::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    FormActivate();
}

void TDlgSelIInv::FormActivate()
{
    // A row that is already current is kept when the dialog is shown again; otherwise the first
    // one is preselected, so that OK works at once.
    if (LBDesc->count() > 0 && !LBDesc->currentItem())
        LBDesc->setCurrentRow(0);
}

bool TDlgSelIInv::TrySetDesc()
{
    const QListWidgetItem* item = LBDesc->currentItem();
    // In Qt the current item need not be selected, for instance after Ctrl+click has deselected
    // it, so both are checked. On false, SelInv and SelInvT stay unchanged.
    if (!item || !item->isSelected())
        return false;
    SelInv = SourceInvIdOfEntry(item->text());
    SelInvT = SourceInvTextOfEntry(item->text());
    return true;
}

void TDlgSelIInv::ButtonOKClick()
{
    // Without a selected row no result is set and the dialog stays open.
    if (TrySetDesc())
        SetModalResult(mrOk);
}

void TDlgSelIInv::LBDescDblClick() { ButtonOKClick(); }

// InvId and Text are written only on OK and keep the caller's values otherwise. An entry without a
// bracketed identifier can be confirmed too, so true may come with an empty InvId.
bool ShowSourceInvIdDialog(const TStringList& Entries, const QString& ItemName, QString& InvId, QString& Text)
{
    TDlgSelIInv* dialog = TKolvexSubForm::Create<TDlgSelIInv>(QApplication::activeWindow());
    dialog->MoveToParentCenter();
    dialog->setWindowTitle(FormatMessagePattern(MessageText(kSelInvMsgCaption), {ItemName}));
    dialog->LBText->setText(FormatMessagePattern(MessageText(kSelInvMsgQuestion), {ItemName}));
    for (qsizetype i = 0; i < Entries.Count(); ++i)
        dialog->LBDesc->addItem(Entries[i]);
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok) {
        InvId = dialog->SelInv;
        Text = dialog->SelInvT;
    }
    dialog->Free();
    return ok;
}
