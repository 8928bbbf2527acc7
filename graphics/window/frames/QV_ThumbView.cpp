/*
 * Shows the layouts and folders of one overview object as square tiles. SetQVObject fills two
 * parallel lists, FModel for the view and FItems for the objects, and a row's index links them.
 * The delegate passes that index to DrawThumbItem, which paints the frame and leaves the inside to
 * drawContent. With UseThreads set, painting a layout hands its tile to the loader, and the layout
 * reports back through that tile. A layout may point to its tile, so ReleaseLayouts has to run
 * before FItems is emptied.
 */
#include "graphics/window/frames/QV_ThumbView.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/window/TK_QVLayoutWork.h"
#include "graphics/window/TK_QVLayouts.h"

#include <QtCore/QRect>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyledItemDelegate>

namespace QV_ThumbView_impl {
namespace {

constexpr int kObjectRole = Qt::UserRole + 1;
// Holds the tile's position in FItems, which is how the delegate gets from a model row to its
// object.
constexpr int kIndexRole = Qt::UserRole + 2;
// A folder whose ClassImageIndex equals this gets the report picture; other folders get the folder
// picture.
constexpr int kReportImage = 266;

// The pictures of the overview: folder (0), loading (1) and report (2), 32 by 32 pixels.
void drawOverviewPicture(QPainter& Painter, const QPoint& At, int Picture)
{
    Painter.save();
    Painter.translate(At);
    Painter.setPen(QPen(Qt::black, 1));
    switch (Picture) {
    case 0:
        Painter.setBrush(QColor(240, 200, 80));
        Painter.drawRect(1, 8, 30, 21);
        Painter.drawRect(1, 4, 12, 4);
        break;
    case 1:
        Painter.setBrush(Qt::NoBrush);
        Painter.setPen(QPen(QColor(0, 0, 160), 3));
        Painter.drawEllipse(4, 4, 24, 24);
        Painter.drawLine(16, 16, 16, 7);
        Painter.drawLine(16, 16, 23, 16);
        break;
    default:
        Painter.setBrush(Qt::white);
        Painter.drawRect(5, 1, 22, 30);
        // Five lines, at y = 7, 12, 17, 22 and 27.
        for (int y = 7; y < 28; y += 5)
            Painter.drawLine(9, y, 23, y);
        break;
    }
    Painter.restore();
}

class ThumbDelegate : public QStyledItemDelegate {
public:
    explicit ThumbDelegate(TQV_ThumbView* View)
        : QStyledItemDelegate(View)
        , FView(View)
    {
    }
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // Only the top left corner of the view's rectangle is used; the side comes from ThumbSize,
        // so the tile stays square.
        const QRect tile(Option.rect.topLeft(), QSize(FView->ThumbSize(), FView->ThumbSize()));
        Painter->save();
        FView->DrawThumbItem(*Painter, tile, Index.data(kIndexRole).toInt(), Option.state & QStyle::State_Selected);
        Painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The same size for every index, as setUniformItemSizes(true) requires.
        return {FView->ThumbSize(), FView->ThumbSize()};
    }

private:
    TQV_ThumbView* FView;
};

} // namespace
} // namespace QV_ThumbView_impl

using namespace QV_ThumbView_impl;

// The tile a layout tells when its load ended.
class TQV_ThumbViewItem : public IQVListItem {
public:
    TQV_ThumbViewItem(TQV_ThumbView* View, qsizetype Index, TK_Kolvex* Object)
        : FView(View)
        , FIndex(Index)
        , Object(Object)
    {
    }
    void SetQVListItemCaption(const QString& Caption) override
    {
        // The row is missing once the model has been cleared, and the caption is then dropped.
        if (QStandardItem* item = FView->FModel.item(static_cast<int>(FIndex)))
            item->setText(Caption);
    }
    void RedrawQVListItem() override { FView->RedrawItem(FIndex); }

    TQV_ThumbView* FView;
    qsizetype FIndex;
    // Not owned. ReleaseLayouts still reads it, so the object has to outlive its tile.
    TK_Kolvex* Object;
};

TQV_ThumbView::TQV_ThumbView(QWidget* Parent)
    : QListView(Parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Fixed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setGridSize(QSize(FThumbSize, FThumbSize));
    // A view does not take ownership of its delegate; the parent given to the delegate deletes it.
    setItemDelegate(new ThumbDelegate(this));
    setModel(&FModel);
}

TQV_ThumbView::~TQV_ThumbView()
{
    // Runs while FItems still exists; afterwards a layout would keep a pointer to a destroyed
    // tile.
    ReleaseLayouts();
    // FModel is a member and is destroyed before the QListView base, so the view lets go of it
    // first.
    setModel(nullptr);
}

void TQV_ThumbView::SetThumbSize(int Value)
{
    // ThumbArea is the size less 15, so 16 is the smallest size that leaves a picture area, of one
    // pixel.
    if (Value == FThumbSize || Value <= 15)
        return;
    FThumbSize = Value;
    setGridSize(QSize(FThumbSize, FThumbSize));
    ArangeItems();
}

void TQV_ThumbView::SetQVObject(TK_Kolvex* Value)
{
    // The same pointer returns early even if its contents have changed; to refill the grid, set
    // another value such as null first.
    if (Value == FQVObject)
        return;
    setUpdatesEnabled(false);
    // Layouts are detached while the tiles they may point to still exist; clearing FItems first
    // would leave them dangling.
    ReleaseLayouts();
    FModel.clear();
    FItems.clear();
    FQVObject = Value;
    QList<TK_Kolvex*> objects;
    if (auto* folder = ObjectAs<TKClass_QVLayoutFolder>(Value)) {
        for (TK_Object* item : *folder->FolderObjects())
            if (auto* object = ObjectAs<TK_Kolvex>(item))
                objects.append(object);
    } else if (auto* overview = ObjectAs<TKClass_QVLayouts>(Value)) {
        if (overview->ShowFavouredLayouts) {
            for (const auto& entry : overview->ActiveFavouredLayouts)
                if (entry.second)
                    objects.append(entry.second);
        } else {
            for (TK_Object* item : *overview->LayoutFolders())
                if (auto* object = ObjectAs<TK_Kolvex>(item))
                    objects.append(object);
        }
    }
    for (TK_Kolvex* object : objects) {
        // Counts the tiles made, not the places in the source list: if the second of three entries
        // was skipped, the remaining two get 0 and 1. The index therefore matches both the model
        // row and the place in FItems.
        const qsizetype index = static_cast<qsizetype>(FItems.size());
        FItems.push_back(std::make_unique<TQV_ThumbViewItem>(this, index, object));
        // The index is the text until the layout sets a caption through its tile. DrawThumbItem
        // does not paint this text; ItemCaption returns it.
        auto* item = new QStandardItem(QString::number(index));
        item->setData(static_cast<int>(index), kIndexRole);
        item->setEditable(false);
        FModel.appendRow(item);
    }
    if (Value) {
        scrollToTop();
        ArangeItems();
        // The first drawing of the new tiles starts no loader directly.
        SetQVListRefilled(true);
    }
    setUpdatesEnabled(true);
}

int TQV_ThumbView::ThumbColumns(int ViewWidth, int ScrollBarWidth, int ThumbSize)
{
    if (ThumbSize <= 0)
        return 0;
    // The division rounds down: a width of 1000 with a bar of 17 and tiles of 255 gives 983 / 255
    // = 3 columns. A view narrower than its scroll bar gives 0.
    return qMax(0, ViewWidth - ScrollBarWidth) / ThumbSize;
}

void TQV_ThumbView::ArangeItems()
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int columns = ThumbColumns(width(), scrollBar, FThumbSize);
    for (qsizetype i = 0; i < static_cast<qsizetype>(FItems.size()); ++i) {
        // A column count of 0 takes the first branch here and in the row below, so nothing is
        // divided by zero. With 3 columns, item 4 works out as column 1, row 1.
        const int column = columns < 2 ? 0 : static_cast<int>(i % columns);
        const int row = columns < 2 ? static_cast<int>(i) : static_cast<int>(i / columns);
        setPositionForIndex(QPoint(column * FThumbSize, row * FThumbSize), FModel.index(static_cast<int>(i), 0));
    }
}

void TQV_ThumbView::ReleaseLayouts()
{
    for (const auto& item : FItems) {
        if (auto* layout = ObjectAs<TKClass_QVLayout>(item->Object)) {
            // Caught for each tile, so one failing layout does not keep the rest attached, and
            // nothing thrown here leaves the destructor.
            try {
                // A layout that has since been given another tile is left alone.
                if (layout->QVListItem == item.get())
                    layout->RemoveFromListItem();
            } catch (...) {
            }
        }
    }
}

TK_Kolvex* TQV_ThumbView::ItemObject(qsizetype Index) const
{
    // Gives null outside the list; DrawThumbItem relies on this check before drawContent indexes
    // FItems directly.
    return Index >= 0 && Index < static_cast<qsizetype>(FItems.size()) ? FItems[Index]->Object : nullptr;
}

QString TQV_ThumbView::ItemCaption(qsizetype Index) const
{
    const QStandardItem* item = FModel.item(static_cast<int>(Index));
    return item ? item->text() : QString();
}

QPoint TQV_ThumbView::ItemPosition(qsizetype Index) const
{
    // In content coordinates, so scrolling does not change it, unlike the visualRect used by
    // RedrawItem.
    return rectForIndex(FModel.index(static_cast<int>(Index), 0)).topLeft();
}

void TQV_ThumbView::RedrawItem(qsizetype Index)
{
    // Only schedules a repaint. The tile then passes through drawContent again, which asks the
    // loader anew whether the layout is still loading.
    viewport()->update(visualRect(FModel.index(static_cast<int>(Index), 0)));
}

void TQV_ThumbView::resizeEvent(QResizeEvent* Event)
{
    QListView::resizeEvent(Event);
    ArangeItems();
}

void TQV_ThumbView::DrawThumbItem(QPainter& Painter, const QRect& Tile, qsizetype Index, bool Selected)
{
    TK_Kolvex* object = ItemObject(Index);
    if (!object)
        return;
    try {
        const QRect outer = Tile.adjusted(3, 3, -3, -3);
        Painter.setPen(Qt::black);
        Painter.setBrush(Qt::NoBrush);
        // A one-pixel outline is painted one pixel wider and higher than its rectangle, so the
        // size is reduced to stay inside outer.
        Painter.drawRect(outer.adjusted(0, 0, -1, -1));
        const QRect bevel = outer.adjusted(1, 1, -1, -1);
        Painter.setPen(Qt::white);
        Painter.drawLine(bevel.topLeft(), bevel.topRight());
        Painter.drawLine(bevel.topLeft(), bevel.bottomLeft());
        Painter.setPen(Qt::black);
        Painter.drawLine(bevel.topRight(), bevel.bottomRight());
        Painter.drawLine(bevel.bottomLeft(), bevel.bottomRight());
        const QRect fill = bevel.adjusted(1, 1, -1, -1);
        Painter.fillRect(fill, Selected ? QColor(99, 156, 206) : QColor(206, 239, 255));

        Painter.save();
        // For a tile of 255 at (0, 0), fill runs from 5 to 249 and the content starts at 7; its
        // area of 240 ends at 246, inside the fill.
        drawContent(Painter, fill.topLeft() + QPoint(2, 2), object, Index);
        Painter.restore();
    } catch (...) {
        // The tile stays as far as it was drawn.
    }
}

void TQV_ThumbView::drawContent(QPainter& Painter, const QPoint& Origin, TK_Kolvex* object, qsizetype Index)
{
    try {
        const int area = ThumbArea();
        Painter.translate(Origin);
        Painter.setClipRect(QRect(0, 0, area, area));
        if (auto* layout = ObjectAs<TKClass_QVLayout>(object)) {
            // A nonzero result counts as still loading. Without UseThreads the loader is not
            // called, and ThumbNeeded below supplies the picture within the paint call.
            const bool loading = UseThreads && layout->ExecuteGraphicLoader(FItems[Index].get()) != 0;
            if (loading) {
                drawOverviewPicture(Painter, QPoint((area - 32) / 2, (area - 32) / 2), 1);
            } else {
                const QImage thumb = layout->ThumbNeeded();
                // A layout without a picture is marked by a red cross instead of an empty tile.
                if (thumb.isNull()) {
                    Painter.setPen(QPen(Qt::red, 2));
                    Painter.drawLine(0, 0, area, area);
                    Painter.drawLine(area, 0, 0, area);
                } else {
                    // The lowest 40 pixels are kept for the title. With an area of 240, a 400 x
                    // 200 picture is fitted into 240 x 200 as 240 x 120 and drawn at y = 40; its
                    // title starts at y = 160, right below it.
                    const QSize fitted = thumb.size().scaled(area, area - 40, Qt::KeepAspectRatio);
                    const QRect target(QPoint((area - fitted.width()) / 2, (area - 40 - fitted.height()) / 2), fitted);
                    Painter.drawImage(target, thumb);
                    Painter.setPen(Qt::black);
                    Painter.drawText(QRect(QPoint(3, target.bottom() + 1), QPoint(area - 3, area)),
                                     Qt::TextWordWrap, layout->UserClassName());
                }
            }
        } else if (auto* folder = ObjectAs<TKClass_QVLayoutFolder>(object)) {
            const int image = folder->ClassImageIndex();
            drawOverviewPicture(Painter, QPoint(0, 0), image == kReportImage ? 2 : 0);
            QFont bold = Painter.font();
            bold.setBold(true);
            Painter.save();
            Painter.setFont(bold);
            Painter.setPen(Qt::black);
            // Starts at x = 40 to clear the 32-pixel picture; the preview text starts below it at
            // y = 43 and uses the full width.
            Painter.drawText(QRect(QPoint(40, 3), QPoint(area - 3, area)), Qt::TextWordWrap, folder->UserClassName());
            // Brings back the normal font for the preview text.
            Painter.restore();
            Painter.setPen(Qt::black);
            Painter.drawText(QRect(QPoint(3, 43), QPoint(area - 3, area)), Qt::TextWordWrap,
                             folder->GetThumbPreviewText());
        }
    } catch (...) {
        // The tile stays as far as it was drawn.
    }
}
