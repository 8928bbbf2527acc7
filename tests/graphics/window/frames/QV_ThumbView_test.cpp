/*
 * Checks how TQV_ThumbView turns a layout folder or a layout overview into tiles: column count,
 * positions, the objects behind the tiles and the pictures painted for them. The fixture builds a
 * folder with a subfolder and three layouts in different load states, and the tests hand it to the
 * view through SetQVObject. The painting test renders single tiles into images and samples pixels.
 * The flag behind QVListRefilled is shared program state, so the fixture clears it before and
 * after each test.
 */
#include "graphics/window/frames/QV_ThumbView.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/KolvexRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/window/TK_QVLayoutWork.h"
#include "graphics/window/TK_QVLayouts.h"
#include "tests/support/MessagesFixture.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include <gtest/gtest.h>

namespace QV_ThumbView_test {
namespace {

// The folder's items come out as Sub, Shown, Failed, Waiting, indices 0 to 3, and the tests
// address the tiles by these numbers. An item added in SetUp shifts them and the expected
// positions.
class QVThumbViewTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        SetQVListRefilled(false);
        Folder = TK_Kolvex::CreateRoot<TKClass_QVLayoutFolder>();
        Folder->SetFolderName(QStringLiteral("/data/Layouts"));
        Sub = Folder->FolderObjects()->AddFolder();
        Sub->SetFolderName(QStringLiteral("/data/Layouts/Sub"));
        Shown = Folder->FolderObjects()->AddLayout();
        Shown->GGraphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Shown->GGraphic->SetDescription(QStringLiteral("Shown"));
        // A thumbnail needs the graphic and this flag. Waiting below has a graphic too, but its
        // flag is not set here, so its tile counts as still loading.
        Shown->GGraphicCalculated = true;
        Failed = Folder->FolderObjects()->AddLayout();
        Failed->GGraphicCalculated = true;
        Failed->LoadException = QStringLiteral("broken");
        Waiting = Folder->FolderObjects()->AddLayout();
        Waiting->FileName = QStringLiteral("/nowhere/Waiting.KLO");
        Waiting->GGraphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    }
    void TearDown() override
    {
        // The view keeps pointers to the folder's items, so it is destroyed while they still
        // exist.
        View.reset();
        Folder.reset();
        SetQVListRefilled(false);
        MessagesFixture::TearDown();
    }
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterKQResultClasses();
        RegisterQVLayoutsClasses();
    }
    TQV_ThumbView& NewView(int width)
    {
        View = std::make_unique<TQV_ThumbView>();
        View->resize(width, 800);
        return *View;
    }
    // The tile of the item drawn alone into a white picture of the tile's size.
    QImage Tile(qsizetype index, bool selected = false)
    {
        QImage image(View->ThumbSize(), View->ThumbSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        View->DrawThumbItem(painter, QRect(0, 0, View->ThumbSize(), View->ThumbSize()), index, selected);
        return image;
    }
    static bool Near(QRgb pixel, const QColor& expected, int tolerance = 40)
    {
        // The channels are compared one by one and the limit is inclusive. White against the tile
        // background (206, 239, 255) differs by 49 in red, so it fails even the default tolerance
        // of 40.
        return qAbs(qRed(pixel) - expected.red()) <= tolerance && qAbs(qGreen(pixel) - expected.green()) <= tolerance &&
               qAbs(qBlue(pixel) - expected.blue()) <= tolerance;
    }

    TKOwned<TKClass_QVLayoutFolder> Folder;
    TKClass_QVLayoutFolder* Sub = nullptr;
    TKClass_QVLayout* Shown = nullptr;
    TKClass_QVLayout* Failed = nullptr;
    TKClass_QVLayout* Waiting = nullptr;
    std::unique_ptr<TQV_ThumbView> View;
};

TEST_F(QVThumbViewTest, ColumnsFollowTheWidthWithoutTheScrollBar)
{
    struct Case {
        int Width, ScrollBar, Size, Columns;
    };
    // The scroll bar is taken off first and the rest divided by the tile size, rounded down: 527 -
    // 17 = 510 gives two tiles of 255, 526 - 17 = 509 only one. A width of 10, less than the
    // scroll bar itself, gives 0 and not a negative count.
    const Case cases[] = {{600, 17, 255, 2}, {527, 17, 255, 2}, {526, 17, 255, 1},
                          {100, 17, 255, 0}, {1017, 17, 100, 10}, {10, 17, 255, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TQV_ThumbView::ThumbColumns(c.Width, c.ScrollBar, c.Size), c.Columns)
            << c.Width << " " << c.ScrollBar << " " << c.Size;
}

TEST_F(QVThumbViewTest, ItemsFillRowsOfTheColumnsAndOneARowBelowTwo)
{
    TQV_ThumbView& view = NewView(600);
    // The style decides the extent of the scroll bar. Below 90, a width of 600 leaves more than
    // 510 pixels, enough for two columns of 255 and for five of 100.
    ASSERT_LT(view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view), 90);
    view.SetQVObject(Folder.get());
    ASSERT_EQ(view.ItemCount(), 4);
    EXPECT_EQ(view.ItemCaption(2), QStringLiteral("2"));
    EXPECT_EQ(view.ItemObject(0), Sub);
    EXPECT_EQ(view.ItemObject(3), Waiting);
    EXPECT_EQ(view.ItemPosition(0), QPoint(0, 0));
    EXPECT_EQ(view.ItemPosition(1), QPoint(255, 0));
    EXPECT_EQ(view.ItemPosition(2), QPoint(0, 255));
    EXPECT_EQ(view.ItemPosition(3), QPoint(255, 255));

    view.SetThumbSize(100);
    EXPECT_EQ(view.ItemPosition(3), QPoint(300, 0));
    view.SetThumbSize(255);
    view.resize(400, 800);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view.ItemPosition(i), QPoint(0, i * 255)) << "one column: one item a row";
}

TEST_F(QVThumbViewTest, TheSameObjectChangesNothingAndTheOverviewListsItsFavourites)
{
    TQV_ThumbView& view = NewView(600);
    view.SetQVObject(Folder.get());
    EXPECT_TRUE(QVListRefilled()) << "a new list waits before loading";
    SetQVListRefilled(false);
    view.SetQVObject(Folder.get());
    EXPECT_FALSE(QVListRefilled());
    EXPECT_EQ(view.ItemCount(), 4);

    TKOwned<TKClass_QVLayouts> overview = TK_Kolvex::CreateRoot<TKClass_QVLayouts>();
    overview->LayoutFolders()->AddFolder()->SetFolderName(QStringLiteral("/a"));
    overview->LayoutFolders()->AddFolder()->SetFolderName(QStringLiteral("/b"));
    overview->ShowFavouredLayouts = true;
    // The entry without an object is skipped, so three favourites give two tiles.
    overview->ActiveFavouredLayouts = {{QStringLiteral("LAYOUT:Shown"), Shown}, {QStringLiteral("gone"), nullptr},
                                       {QStringLiteral("REPORT:Sub"), Sub}};
    view.SetQVObject(overview.get());
    ASSERT_EQ(view.ItemCount(), 2);
    EXPECT_EQ(view.ItemObject(0), Shown);
    EXPECT_EQ(view.ItemObject(1), Sub);
    // Setting the same object again changes nothing, so the view has to drop the overview before
    // the changed ShowFavouredLayouts can take effect.
    view.SetQVObject(nullptr);
    overview->ShowFavouredLayouts = false;
    view.SetQVObject(overview.get());
    EXPECT_EQ(view.ItemCount(), 2);
    EXPECT_EQ(view.ItemObject(0), overview->LayoutFolders()->Folder(0));
    // The overview is a local and dies with this test, while the view lives until TearDown, so the
    // view must let go of it first.
    view.SetQVObject(nullptr);
}

TEST_F(QVThumbViewTest, TilesShowFolderThumbnailCrossAndLoadingPicture)
{
    TQV_ThumbView& view = NewView(600);
    view.SetQVObject(Folder.get());
    const QColor background(206, 239, 255);
    const int area = view.ThumbArea();
    const QPoint content(7, 7);

    // Frame and background; selected tiles are darker.
    const QImage folder = Tile(0);
    EXPECT_TRUE(Near(folder.pixel(3, 100), Qt::black, 10));
    EXPECT_TRUE(Near(folder.pixel(4, 100), Qt::white, 10));
    EXPECT_TRUE(Near(folder.pixel(250, 100), Qt::black, 10));
    EXPECT_TRUE(Near(folder.pixel(248, 248), background, 5));
    EXPECT_TRUE(Near(Tile(0, true).pixel(248, 248), QColor(99, 156, 206), 5));
    EXPECT_TRUE(Near(folder.pixel(content.x() + 16, content.y() + 20), QColor(240, 200, 80))) << "the folder picture";

    // A layout with a working copy: its thumbnail, not the background, in the upper part.
    const QImage shown = Tile(1);
    // The lowest 40 pixels of the content area are left out of the height, so the sample falls in
    // the middle of the picture and not of the whole area.
    const QRgb middle = shown.pixel(content.x() + area / 2, content.y() + (area - 40) / 2);
    EXPECT_FALSE(Near(middle, background, 5));
    EXPECT_FALSE(Near(middle, Qt::red)) << "no cross";

    // A failed layout: a red cross and no name below it.
    const QImage failed = Tile(2);
    EXPECT_TRUE(Near(failed.pixel(content.x() + area / 2, content.y() + area / 2), Qt::red));
    // Fifteen pixels above the lower edge is inside the strip that a thumbnail leaves free for the
    // name.
    EXPECT_TRUE(Near(failed.pixel(content.x() + 20, content.y() + area - 15), background, 5));

    // A layout waiting for its load, with loaders on: the loading picture, and the tile is told
    // when the load ends; dropping the items detaches it.
    view.UseThreads = true;
    // The raised flag makes the list wait, so drawing registers the tile with the layout but
    // starts no loader; the loader count of 0 below depends on it.
    SetQVListRefilled(true);
    const QImage waiting = Tile(3);
    const QPoint picture = content + QPoint((area - 32) / 2, (area - 32) / 2);
    EXPECT_TRUE(Near(waiting.pixel(picture.x() + 16, picture.y() + 12), QColor(0, 0, 160)));
    EXPECT_TRUE(Near(waiting.pixel(content.x() + 5, content.y() + 5), background, 5));
    EXPECT_NE(Waiting->QVListItem, nullptr);
    EXPECT_NE(Waiting->QVListItemTimer, nullptr);
    EXPECT_EQ(QVLoaderCount(), 0);
    view.SetQVObject(nullptr);
    EXPECT_EQ(Waiting->QVListItem, nullptr);
    EXPECT_EQ(Waiting->QVListItemTimer, nullptr);
    EXPECT_EQ(view.ItemCount(), 0);
}

} // namespace
} // namespace QV_ThumbView_test
