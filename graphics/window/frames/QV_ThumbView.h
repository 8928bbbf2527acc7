#pragma once

// The tile grid of the layout overview: each layout of a folder as its thumbnail with its
// title, each sub-folder as a folder tile listing its items. Drawing a layout tile starts its
// background load; only visible tiles are drawn.

#include <QtCore/QList>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QListView>

#include <memory>
#include <vector>

class TK_Kolvex;
class QPainter;
class QRect;
class TQV_ThumbViewItem;

class TQV_ThumbView : public QListView {
public:
    explicit TQV_ThumbView(QWidget* Parent = nullptr);
    ~TQV_ThumbView() override;

    static constexpr int DefaultThumbSize = 255;

    int ThumbSize() const { return FThumbSize; }
    void SetThumbSize(int Value);
    // The side of the tile picture.
    int ThumbArea() const { return FThumbSize - 15; }
    TK_Kolvex* QVObject() const { return FQVObject; }
    // A folder, the overview (its favourites while shown, else its root folders) or none.
    void SetQVObject(TK_Kolvex* Value);
    bool UseThreads = false;

    // Columns of the grid: the width without a vertical scroll bar divided by the tile size.
    static int ThumbColumns(int ViewWidth, int ScrollBarWidth, int ThumbSize);
    // Places the items row by row; with fewer than two columns one item a row.
    void ArangeItems();
    // Detaches every layout item before the items are dropped.
    void ReleaseLayouts();

    qsizetype ItemCount() const { return FItems.size(); }
    TK_Kolvex* ItemObject(qsizetype Index) const;
    QString ItemCaption(qsizetype Index) const;
    QPoint ItemPosition(qsizetype Index) const;

    // Draws the tile of the item (its index) in the square of side ThumbSize at Tile.
    void DrawThumbItem(QPainter& Painter, const QRect& Tile, qsizetype Index, bool Selected);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TQV_ThumbViewItem;
    void RedrawItem(qsizetype Index);
    void drawContent(QPainter& Painter, const QPoint& Origin, TK_Kolvex* object, qsizetype Index);

    QStandardItemModel FModel;
    std::vector<std::unique_ptr<TQV_ThumbViewItem>> FItems;
    TK_Kolvex* FQVObject = nullptr;
    int FThumbSize = DefaultThumbSize;
};
