/*
 * Builds a menu of colours from the program palette plus one user-defined item, and paints each
 * item itself with a swatch and its name. A palette colour travels as the tag of its action: the
 * constructor stores it, paintEvent draws it and ItemClick makes it the current colour. The
 * user-defined item shows the current colour instead and gets a new one from the colour dialog.
 */
#include "ui/frames/KolvexColorPopup.h"

#include "core/messages/MessageText.h"
#include "core/model/KolvexProgramPalette.h"
#include "core/model/TK_Kolvex.h"
#include "ui/grid/KolvexCxGridTypes.h"

#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QColorDialog>

namespace KolvexColorPopup_impl {
namespace {

constexpr quint16 kMsgUserDefined = 1219;
constexpr int kCustomTag = 2;
const QString kBlanks = QStringLiteral("       ");

} // namespace
} // namespace KolvexColorPopup_impl

TKolvexColorPopup::TKolvexColorPopup(QWidget* AOwner)
    : TKolvexPopupMenu(AOwner)
{
    using namespace KolvexColorPopup_impl;
    setObjectName(QStringLiteral("ColorPopup"));
    if (const TK_Kolvex* palette = KolvexProgramColorPalette()) {
        // Counts only the entries that become items, so the object names run without gaps even
        // when the palette holds other children.
        qsizetype index = 0;
        for (TK_Object* child : *palette) {
            const auto* entry = ObjectAs<TK_Kolvex>(child);
            if (!entry)
                continue;
            auto* item = new QAction(entry->GetPVString(PaletteEntryPropName) + kBlanks, this);
            item->setObjectName(QStringLiteral("PMC%1").arg(index++));
            SetTag(item, qint32(entry->GetPVWord32(PaletteEntryPropColor)));
            addAction(item);
        }
    }
    FCustomItem = new QAction(MessageText(kMsgUserDefined) + QStringLiteral("...") + kBlanks, this);
    FCustomItem->setObjectName(QStringLiteral("PMCust"));
    SetTag(FCustomItem, kCustomTag);
    addAction(FCustomItem);
    connect(this, &QMenu::triggered, this, &TKolvexColorPopup::ItemClick);
}

void TKolvexColorPopup::ItemClick(QAction* Item)
{
    if (!Item)
        return;
    // The user-defined item is known by itself, not by its tag: a palette colour of value 2
    // is a colour like any other.
    if (Item == FCustomItem) {
        const QColor chosen = QColorDialog::getColor(KolvexCxColor(FColor), parentWidget());
        // A cancelled colour dialog returns an invalid colour; the current colour stays and no
        // event fires.
        if (!chosen.isValid())
            return;
        FColor = KolvexCxWindowsColor(chosen);
        if (OnColorChange)
            OnColorChange(this, qint32(FColor));
        return;
    }
    // Without a handler a palette click leaves Color unchanged, whereas a colour confirmed in the
    // dialog above is stored in either case.
    if (!OnColorChange)
        return;
    FColor = quint32(GetTag(Item));
    OnColorChange(this, qint32(FColor));
}

void TKolvexColorPopup::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QPalette& colors = palette();
    painter.fillRect(rect(), colors.color(QPalette::Window));
    for (QAction* item : actions()) {
        const QRect r = actionGeometry(item);
        if (r.isEmpty() || !event->region().intersects(r))
            continue;
        const bool selected = item == activeAction();
        painter.fillRect(r, colors.color(selected ? QPalette::Highlight : QPalette::Window));
        const QColor swatchColor = KolvexCxColor(item == FCustomItem ? FColor : quint32(GetTag(item)));
        // QRect from two points includes both corners: the swatch covers left + 4 to left + 21,
        // which is 18 pixels.
        const QRect swatch(QPoint(r.left() + 4, r.top() + 2), QPoint(r.left() + 22 - 1, r.bottom() - 2));
        painter.fillRect(swatch, swatchColor);
        painter.setPen(colors.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
        // The text starts 6 pixels after the swatch, at left + 28, and its width ends it exactly
        // at the item's right edge.
        const QRect textRect(swatch.right() + 1 + 6, r.top() + 2, r.right() - swatch.right() - 6, r.height() - 2);
        // The blanks appended to the caption are cut off for drawing.
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item->text().trimmed());
    }
}
