/*
 * Asks for the name of a linked object in a small popup with an editable name list.
 * SelectGraphicObjectLink drives it: it creates the form, fills hint and names, sizes and places
 * it, runs it modally and reads the entry back before the form is freed. The caller's name is
 * replaced only when the dialog ends with mrOk and the cleaned entry differs from it.
 */
#include "graphics/window/frames/FRM_DLG_GraphicObjectLink.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/window/frames/FRM_DLG_LayerSel.h"   // ClampPopupToScreen
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace FRM_DLG_GraphicObjectLink_impl {
namespace {
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr int kGlyphOK = 5;
constexpr int kGlyphCancel = 1;

// Strips spaces at the end only; leading spaces and tabs stay. Text made up of spaces becomes
// empty.
QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}
} // namespace
} // namespace FRM_DLG_GraphicObjectLink_impl

TFRM_DLG_GraphicObjectLink::TFRM_DLG_GraphicObjectLink(QWidget* owner)
    : TKGraphicsPopupDialog(owner)
{
    setObjectName(QStringLiteral("FRM_DLG_GraphicObjectLink"));
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    LBHint = new TKolvexLabel(this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setWordWrap(true);
    CBLinkTo = new QComboBox(this);
    CBLinkTo->setObjectName(QStringLiteral("CBLinkTo"));
    CBLinkTo->setEditable(true);
    // A typed name need not be in the list; NoInsert keeps Enter from adding it there.
    CBLinkTo->setInsertPolicy(QComboBox::NoInsert);
    BTOK = new TKolvexSpeedButton(this);
    BTOK->setObjectName(QStringLiteral("BTOK"));
    BTCancel = new TKolvexSpeedButton(this);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
}

void TFRM_DLG_GraphicObjectLink::AfterConstruction()
{
    using namespace FRM_DLG_GraphicObjectLink_impl;
    TKolvexDlgForm::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(LBHint);
    // Created without a parent; addLayout below hands it over to the column.
    auto* row = new QHBoxLayout;
    row->addWidget(CBLinkTo, 1);
    row->addWidget(BTOK);
    row->addWidget(BTCancel);
    column->addLayout(row);
    for (TKolvexSpeedButton* button : {BTOK, BTCancel})
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    BTOK->SetGlyphs(kGlyphOK);
    BTCancel->SetGlyphs(kGlyphCancel);
    connect(BTOK, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(BTCancel, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
}

// Sets texts and creates nothing, so it can be run again. The buttons show only their glyphs,
// which leaves the tool tip to tell the user what they do.
void TFRM_DLG_GraphicObjectLink::SetControlResources()
{
    using namespace FRM_DLG_GraphicObjectLink_impl;
    BTOK->setText(MessageText(kMsgOK));
    BTOK->setToolTip(MessageText(kMsgOK));
    BTCancel->setText(MessageText(kMsgCancel));
    BTCancel->setToolTip(MessageText(kMsgCancel));
}

void TFRM_DLG_GraphicObjectLink::FillNames(const TKClass_GraphicElementar* Element, const TKL_OTypeSet& Kinds,
                                           const QString& LinkName)
{
    CBLinkTo->clear();
    if (Element) {
        TStringList names;
        Element->FillLinkCBNames(names, Kinds);
        for (qsizetype i = 0; i < names.Count(); ++i)
            CBLinkTo->addItem(names[i]);
    }
    // Has to come last: the first item added to an empty combo box becomes current and puts its
    // own text into the edit. Without an element the list stays empty, but the present name is
    // still shown.
    CBLinkTo->setEditText(LinkName);
}

void TFRM_DLG_GraphicObjectLink::TakeEntry() { SetModalResult(mrOk); }

// While the name list is dropped down, Enter picks in the list.
bool TFRM_DLG_GraphicObjectLink::EnterTakesEntry() const { return !CBLinkTo->view()->isVisible(); }

bool SelectGraphicObjectLink(QString& LinkName, const QString& HintText, const TKL_OTypeSet& ElementTypes,
                             qint32 Width, const QPoint& Pos, const TKClass_GraphicElementar* Element)
{
    // The deleter calls the form's own Free in place of delete and covers each return below.
    std::unique_ptr<TFRM_DLG_GraphicObjectLink, void (*)(TFRM_DLG_GraphicObjectLink*)> dialog(
        TKolvexSubForm::Create<TFRM_DLG_GraphicObjectLink>(), [](TFRM_DLG_GraphicObjectLink* form) { form->Free(); });
    dialog->LBHint->SetCaption(HintText);
    dialog->FillNames(Element, ElementTypes, LinkName);
    // A width of 0 or less means the form's natural width; the height comes from the layout in
    // both cases. Hint and names are filled in before this, as the size hint depends on them.
    const QSize size(Width > 0 ? Width : dialog->sizeHint().width(), dialog->sizeHint().height());
    dialog->resize(size);
    // Needs the final size to keep the whole popup on the screen.
    dialog->move(ClampPopupToScreen(Pos, size));
    dialog->CBLinkTo->setFocus();
    if (dialog->ShowModal() != mrOk)
        return false;
    const QString chosen = FRM_DLG_GraphicObjectLink_impl::withoutTrailingBlanks(dialog->CBLinkTo->currentText());
    // Only the new text was stripped, so an old name "A1 " confirmed untouched comes back as "A1"
    // and counts as changed. Clearing a non-empty name also returns true, with LinkName then
    // empty.
    if (chosen == LinkName)
        return false;
    LinkName = chosen;
    return true;
}
