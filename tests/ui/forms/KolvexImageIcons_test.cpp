// The theme icons of the image lists: the table, the fallback to the atlas cell, the unchanged
// indices, the sizes at the device pixel ratio and the glyph modes.

#include "tests/support/KolvexUiFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/forms/IconTheme_fixture.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace KolvexImageIcons_test {
namespace {

const QString kImages = QStringLiteral(":/kolvex/ui/images/");

// The lists, their atlases and the size of their cells in the atlas (the enabled and disabled
// glyph lists take one half of each 36 x 18 cell).
struct TAtlasRow {
    TKolvexImageListKind Kind;
    QStringList Atlases;
    int CellWidth;
    int CellHeight;
};

const QList<TAtlasRow>& AtlasRows()
{
    // kil_GlyphImages18 cuts the first two glyph atlases at 18 x 18, so a 36 x 18 cell counts
    // twice there: glyph n of the pair list becomes indices 2n and 2n + 1. Changing a cell size
    // here changes the count that AtlasCells demands of the list.
    static const QList<TAtlasRow> rows{
        {kil_ModuleImages, {QStringLiteral("MODULESENABLEDIMAGES01")}, 64, 64},
        {kil_ModuleDisabledImages, {QStringLiteral("MODULESDISABLEDIMAGES01")}, 64, 64},
        {kil_MethodImages, {QStringLiteral("METHODIMAGES01"), QStringLiteral("METHODIMAGES02")}, 48, 48},
        {kil_MethodImagesMasked, {QStringLiteral("METHODIMAGES01"), QStringLiteral("METHODIMAGES02")}, 48, 48},
        {kil_PropertyImages, {QStringLiteral("PROPIMAGES01"), QStringLiteral("PROPIMAGES02")}, 16, 16},
        {kil_PropertyImagesMasked, {QStringLiteral("PROPIMAGES01"), QStringLiteral("PROPIMAGES02")}, 16, 16},
        {kil_GlyphImages, {QStringLiteral("GLYPHIMAGES01"), QStringLiteral("GLYPHIMAGES02"), QStringLiteral("GLYPHIMAGES03")}, 36, 18},
        {kil_GlyphImagesEnabled, {QStringLiteral("GLYPHIMAGES01"), QStringLiteral("GLYPHIMAGES02"), QStringLiteral("GLYPHIMAGES03")}, 36, 18},
        {kil_GlyphImagesDisabled, {QStringLiteral("GLYPHIMAGES01"), QStringLiteral("GLYPHIMAGES02"), QStringLiteral("GLYPHIMAGES03")}, 36, 18},
        {kil_StateImages, {QStringLiteral("STATEIMAGES")}, 16, 16},
        {kil_StateImagesMasked, {QStringLiteral("STATEIMAGES")}, 16, 16},
        {kil_SmallGlyphImages, {QStringLiteral("GLYPHIMAGES2")}, 16, 16},
        {kil_GlyphImages18, {QStringLiteral("GLYPHIMAGES01"), QStringLiteral("GLYPHIMAGES02")}, 18, 18},
        {kil_Images32, {QStringLiteral("IMAGES32")}, 32, 32},
    };
    return rows;
}

// Works out the expected length of a list from the pictures themselves, so no number has to be
// kept here. Integer division drops a partial cell at an edge: a picture of 100 x 36 with cells of
// 36 x 18 gives 2 columns and 2 rows, so 4 cells. A picture that does not load has width 0 and
// adds nothing to the sum.
int AtlasCells(const TAtlasRow& Row)
{
    int cells = 0;
    for (const QString& atlas : Row.Atlases) {
        const QImage picture(kImages + atlas + QStringLiteral(".png"));
        cells += (picture.width() / Row.CellWidth) * (picture.height() / Row.CellHeight);
    }
    return cells;
}

// The cell of image n as the list cuts it from the first atlas, unmasked.
QImage AtlasCell(const QString& Atlas, int Index, int Width, int Height)
{
    const QImage picture(kImages + Atlas + QStringLiteral(".png"));
    // The column count is a divisor in the next statement, so the atlas has to load and be at
    // least one cell wide. Cells are numbered row by row: with 10 columns of 48 pixels, index 23
    // lies in column 3 of row 2 and is cut at x 144, y 96.
    const int columns = picture.width() / Width;
    // QImage compares unequal when the formats differ, even with the same pixels, so the picture
    // helpers here all end in Format_ARGB32.
    return picture.copy((Index % columns) * Width, (Index / columns) * Height, Width, Height)
        .convertToFormat(QImage::Format_ARGB32);
}

// The icon painted into a transparent picture of the size at the ratio, in the mode.
QImage Painted(const QIcon& Icon, QSize Size, qreal Ratio, QIcon::Mode Mode)
{
    // The image is made in device pixels but painted in logical ones: 18 x 18 at ratio 2 allocates
    // 36 x 36 pixels, and the ratio set on it lets the painter keep using an 18 x 18 rectangle.
    // The ratio must be set before the painter opens, as the painter takes its scale from the
    // image then.
    QImage result(Size * Ratio, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(Ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    Icon.paint(&painter, QRect(QPoint(0, 0), Size), Qt::AlignCenter, Mode);
    painter.end();
    return result.convertToFormat(QImage::Format_ARGB32);
}

QImage Plain(const QPixmap& Pixmap)
{
    return Pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The breeze theme of the program, as the test main sets it.
class ImageIconsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // The base class sets up first. A failed ASSERT in SetUp keeps the test body from running,
        // so the comparisons below can count on the program's own theme.
        TKolvexUiTest::SetUp();
        ASSERT_EQ(QIcon::themeName(), KolvexIconTheme);
    }
};

TEST_F(ImageIconsTest, EveryRowNamesAnIconOfTheThemeForAnIndexOfItsList)
{
    const QHash<QString, TKolvexImageListKind> lists{
        {QStringLiteral("method"), kil_MethodImages},     {QStringLiteral("property"), kil_PropertyImages},
        {QStringLiteral("glyph"), kil_GlyphImages},       {QStringLiteral("smallglyph"), kil_SmallGlyphImages},
        {QStringLiteral("images32"), kil_Images32},       {QStringLiteral("module"), kil_ModuleImages},
    };
    // An empty table would pass the loop without a single check, hence the demand for more than
    // 200 rows.
    ASSERT_GT(ImageIconRows().size(), 200);
    QSet<QString> seen;
    for (const TKolvexImageIconRow& row : ImageIconRows()) {
        const QString where = row.List + u' ' + QString::number(row.Index) + QStringLiteral(" (") + row.Meaning + u')';
        ASSERT_TRUE(lists.contains(row.List)) << where.toStdString();
        // The key joins list and index, as in method 1 or property 100, so one index may appear in
        // several lists but not twice in the same one.
        EXPECT_FALSE(seen.contains(row.List + u' ' + QString::number(row.Index))) << "twice: " << where.toStdString();
        seen.insert(row.List + u' ' + QString::number(row.Index));
        const TKolvexImageList* list = GlobalImageList(lists.value(row.List));
        ASSERT_NE(list, nullptr);
        EXPECT_LT(row.Index, list->Count()) << where.toStdString();
        EXPECT_FALSE(row.Meaning.isEmpty() || row.UsedBy.isEmpty()) << where.toStdString();
        EXPECT_TRUE(QIcon::hasThemeIcon(row.IconName)) << row.IconName.toStdString() << " for " << where.toStdString();
        EXPECT_FALSE(list->IsPlaceholder(row.Index)) << where.toStdString();
    }
}

TEST_F(ImageIconsTest, AThemeThatKnowsOneNameLeavesEveryOtherIndexItsCellAndNoIndexMoves)
{
    // A theme of one scalable icon: a red square named as method image 1 and property image 100.
    QTemporaryDir folder(TestTempRoot() + QStringLiteral("/theme-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const TKolvexImageIconRow* known = ImageIconRowOf(QStringLiteral("method"), 1);
    const TKolvexImageIconRow* lacking = ImageIconRowOf(QStringLiteral("method"), 2);
    ASSERT_TRUE(known && lacking);
    // The two rows must name different icons. With a shared name the one svg written below would
    // also serve index 2, and the case for a name the theme lacks would test nothing.
    ASSERT_NE(known->IconName, lacking->IconName);
    ASSERT_EQ(ImageIconRowOf(QStringLiteral("method"), 23), nullptr) << "the case needs an index without a row";
    QDir(folder.path()).mkpath(QStringLiteral("kolvextest/scalable"));
    QFile index(folder.path() + QStringLiteral("/kolvextest/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The directory is declared Scalable with a range of 8 to 512, so the one file answers both
    // the 16 pixel property list and the 48 pixel method lists.
    index.write("[Icon Theme]\nName=kolvextest\nDirectories=scalable\n\n"
                "[scalable]\nSize=48\nMinSize=8\nMaxSize=512\nType=Scalable\n");
    index.close();
    QFile svg(folder.path() + QStringLiteral("/kolvextest/scalable/") + known->IconName + QStringLiteral(".svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\">"
              "<rect width=\"48\" height=\"48\" fill=\"#ff0000\"/></svg>");
    svg.close();
    // Both files are written and closed before the scope switches the theme, because Qt reads the
    // index when the theme is first looked up.
    TIconThemeScope scope(QStringLiteral("kolvextest"), {folder.path()}, QStringLiteral("kolvextest"));
    ASSERT_TRUE(QIcon::hasThemeIcon(known->IconName));
    ASSERT_FALSE(QIcon::hasThemeIcon(lacking->IconName));

    for (const TAtlasRow& row : AtlasRows()) {
        const TKolvexImageList* list = GlobalImageList(row.Kind);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Count(), AtlasCells(row)) << int(row.Kind);
    }
    struct Case {
        TKolvexImageListKind Kind;
        int Index;
        bool Themed;
        const char* Atlas;
        int Size;
    };
    // The masked method list takes its icon from the same row as the plain one. Property 100 has
    // no file of its own: it is themed because its row names the same icon as method 1, while its
    // neighbour 99 keeps the cell.
    const Case cases[] = {
        {kil_MethodImages, 1, true, "METHODIMAGES01", 48},
        {kil_MethodImagesMasked, 1, true, "METHODIMAGES01", 48},
        {kil_PropertyImages, 100, true, "PROPIMAGES01", 16},
        {kil_MethodImages, 2, false, "METHODIMAGES01", 48},     // the theme lacks the row's name
        {kil_MethodImages, 23, false, "METHODIMAGES01", 48},    // no row
        {kil_PropertyImages, 99, false, "PROPIMAGES01", 16},
    };
    for (const Case& c : cases) {
        const TKolvexImageList* list = GlobalImageList(c.Kind);
        const QImage cell = AtlasCell(QString::fromLatin1(c.Atlas), c.Index, c.Size, c.Size);
        const QImage image = list->Image(c.Index);
        EXPECT_EQ(list->IsPlaceholder(c.Index), !c.Themed) << int(c.Kind) << ' ' << c.Index;
        EXPECT_EQ(image.size(), QSize(c.Size, c.Size));
        if (c.Themed) {
            EXPECT_EQ(image.pixel(c.Size / 2, c.Size / 2), qRgb(255, 0, 0)) << int(c.Kind) << ' ' << c.Index;
        } else if (c.Kind == kil_MethodImages || c.Kind == kil_PropertyImages) {
            // AtlasCell cuts without a mask, so only the unmasked lists can be compared pixel for
            // pixel.
            EXPECT_EQ(image, cell) << int(c.Kind) << ' ' << c.Index;
            // A placeholder is one icon and one pixmap, handed out unchanged.
            EXPECT_EQ(list->Icon(c.Index).cacheKey(), list->Icon(c.Index).cacheKey());
            // Equal cache keys mean the same shared data and not merely equal pixels, so a list
            // that rebuilt the pixmap on each call would fail.
            EXPECT_EQ(list->Pixmap(c.Index).cacheKey(), list->Pixmap(c.Index).cacheKey());
        }
    }
    // The state images keep their cells whatever the theme knows.
    EXPECT_TRUE(GlobalImageList(kil_StateImages)->IsPlaceholder(1));
    // Out of range: no image and no placeholder.
    const TKolvexImageList* methods = GlobalImageList(kil_MethodImages);
    EXPECT_FALSE(methods->IsPlaceholder(methods->Count()));
    EXPECT_TRUE(methods->Image(methods->Count()).isNull());
    EXPECT_TRUE(methods->Icon(-1).isNull());
}

TEST_F(ImageIconsTest, TheThemeChoiceKeepsADesktopThemeAndTakesBreezeWithoutOne)
{
    // The test main made the choice as the program does: breeze is the fallback too.
    EXPECT_EQ(QIcon::fallbackThemeName(), KolvexIconTheme);
    // Theme name and search paths are global to QIcon and are put back at the end. The checks
    // inside the loop are EXPECT and not ASSERT, so a failure does not leave the test before that
    // happens.
    const QString theme = QIcon::themeName();
    const QStringList paths = QIcon::themeSearchPaths();
    const QStringList folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                          QStandardPaths::LocateDirectory);
    ASSERT_FALSE(folders.isEmpty()) << "the system themes lie in the XDG data folders";
    struct Case {
        const char* Platform;   // the theme the platform names
        const char* Chosen;
    };
    // An empty name and hicolor, the base theme that icon themes fall back on, count as no desktop
    // theme and give breeze. A real name is kept as it is.
    const Case cases[] = {{"", "breeze"}, {"hicolor", "breeze"}, {"Adwaita", "Adwaita"}, {"breeze-dark", "breeze-dark"}};
    for (const Case& c : cases) {
        QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
        QIcon::setThemeName(QString::fromLatin1(c.Platform));
        ChooseProgramIconTheme();
        // The second call checks that the choice can be repeated: the name must stay and no system
        // folder may enter the paths again, which the count of 1 below would reveal.
        ChooseProgramIconTheme();
        EXPECT_EQ(QIcon::themeName(), QString::fromLatin1(c.Chosen)) << c.Platform;
        const QStringList chosenPaths = QIcon::themeSearchPaths();
        EXPECT_EQ(chosenPaths.first(), QStringLiteral(":/icons")) << "the platform's paths stay first";
        for (const QString& folder : folders)
            EXPECT_EQ(chosenPaths.count(folder), 1) << folder.toStdString();
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(theme);
}

// Run once at the application's ratio and once more under QT_SCALE_FACTOR=2 (ui_scaled).
TEST_F(ImageIconsTest, PixmapsHaveTheListSizeAtTheDevicePixelRatioDrawnFromTheTheme)
{
    const qreal ratio = qApp->devicePixelRatio();
    SCOPED_TRACE(ratio);
    // Without this check a scaled run whose factor was not applied would just repeat the 1x test
    // and pass.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
        ASSERT_EQ(ratio, 2.0);
    }
    struct Case {
        TKolvexImageListKind Kind;
        const char* List;
        int Index;
        int Size;
    };
    const Case cases[] = {
        {kil_PropertyImages, "property", 100, 16},
        {kil_PropertyImagesMasked, "property", 101, 16},
        {kil_MethodImages, "method", 1, 48},
        {kil_GlyphImagesEnabled, "glyph", GlyphI_OK, 18},
    };
    for (const Case& c : cases) {
        const TKolvexImageIconRow* row = ImageIconRowOf(QString::fromLatin1(c.List), c.Index);
        ASSERT_NE(row, nullptr) << c.List << ' ' << c.Index;
        const TKolvexImageList* list = GlobalImageList(c.Kind);
        const QPixmap pixmap = list->Pixmap(c.Index);
        EXPECT_EQ(pixmap.size(), QSize(c.Size, c.Size) * ratio) << c.List << ' ' << c.Index;
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        // The reference is painted straight from the theme at the full ratio, so a 1x picture
        // scaled up by the list would differ.
        EXPECT_EQ(Plain(pixmap), Painted(QIcon::fromTheme(row->IconName), QSize(c.Size, c.Size), ratio, QIcon::Normal))
            << c.List << ' ' << c.Index;
        // The 1x picture for code that paints into fixed images.
        EXPECT_EQ(list->Image(c.Index), Painted(QIcon::fromTheme(row->IconName), QSize(c.Size, c.Size), 1.0, QIcon::Normal));
        // A widget gives its own ratio.
        QWidget widget;
        EXPECT_EQ(list->Pixmap(c.Index, &widget).devicePixelRatio(), widget.devicePixelRatioF());
    }
}

TEST_F(ImageIconsTest, GlyphListsGiveTheNormalAndDisabledModesOfOneIcon)
{
    const qreal ratio = qApp->devicePixelRatio();
    SCOPED_TRACE(ratio);
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
        ASSERT_EQ(ratio, 2.0);
    }
    const int glyph = GlyphI_Plus;
    const TKolvexImageIconRow* row = ImageIconRowOf(QStringLiteral("glyph"), glyph);
    ASSERT_NE(row, nullptr);
    const QIcon icon = QIcon::fromTheme(row->IconName);
    const QImage normal = Painted(icon, QSize(18, 18), ratio, QIcon::Normal);
    const QImage disabled = Painted(icon, QSize(18, 18), ratio, QIcon::Disabled);
    // If the two modes looked alike, the comparisons below could not tell a list that mixes them
    // up.
    ASSERT_NE(normal, disabled);
    const TKolvexImageList* enabledList = GlobalImageList(kil_GlyphImagesEnabled);
    const TKolvexImageList* disabledList = GlobalImageList(kil_GlyphImagesDisabled);
    const TKolvexImageList* halves = GlobalImageList(kil_GlyphImages18);
    EXPECT_EQ(Plain(enabledList->Pixmap(glyph)), normal);
    EXPECT_EQ(Plain(disabledList->Pixmap(glyph)), disabled);
    // A 36 x 18 cell falls into two 18 x 18 entries: glyph 5, for example, sits at index 10 in
    // normal and 11 in disabled mode.
    EXPECT_EQ(Plain(halves->Pixmap(2 * glyph)), normal);
    EXPECT_EQ(Plain(halves->Pixmap(2 * glyph + 1)), disabled);
    // The disabled list's icon shows the disabled mode even where the normal mode is asked for.
    EXPECT_EQ(Painted(disabledList->Icon(glyph), QSize(18, 18), ratio, QIcon::Normal), disabled);
    EXPECT_EQ(Painted(enabledList->Icon(glyph), QSize(18, 18), ratio, QIcon::Disabled), disabled);
    // The glyph list of pairs: the normal mode on the left, the disabled mode on the right.
    const QImage pair = Plain(GlobalImageList(kil_GlyphImages)->Pixmap(glyph));
    ASSERT_EQ(pair.size(), QSize(36, 18) * ratio);
    const int half = qRound(18 * ratio);
    EXPECT_EQ(pair.copy(0, 0, half, half), normal.copy(0, 0, half, half));
    EXPECT_EQ(pair.copy(half, 0, half, half), disabled.copy(0, 0, half, half));
}

} // namespace
} // namespace KolvexImageIcons_test
