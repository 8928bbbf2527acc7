/*
 * Checks the bitmaps made from icon files and programs for size and colour; input that holds no
 * icon must give a null image.
 */
#include "ui/forms/KolvexShellIcons.h"

#include "tests/ui/forms/UiMessages_fixture.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

namespace KolvexShellIcons_test {
namespace {

class ShellIconsTest : public TKolvexUiMessagesTest {};

TEST_F(ShellIconsTest, IconFileInItsOwnSize)
{
    QImage icon(24, 24, QImage::Format_ARGB32);
    icon.fill(QColor(200, 10, 20));
    const QString file = Path(QStringLiteral("program.ico"));
    ASSERT_TRUE(icon.save(file, "ICO"));
    const QImage bitmap = IconFileBitmap(file);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), QSize(24, 24));
    EXPECT_EQ(QColor(bitmap.pixel(5, 5)), QColor(200, 10, 20));

    EXPECT_TRUE(IconFileBitmap(Path(QStringLiteral("none.ico"))).isNull());
    // The file exists but its bytes are no icon, so this covers a failed decode rather than a
    // failed open.
    EXPECT_TRUE(IconFileBitmap(Write(QStringLiteral("broken.ico"), "no icon at all")).isNull());
}

TEST_F(ShellIconsTest, ProgramIconIsThirtyTwoSquare)
{
    // The running test program serves as the sample executable.
    const QImage bitmap = ExeIconBitmap(QCoreApplication::applicationFilePath());
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), QSize(32, 32));
    // Pixel value 0 would be fully transparent, meaning nothing was drawn there.
    EXPECT_NE(bitmap.pixel(8, 8), 0u) << "the icon is drawn at the top left";
    EXPECT_TRUE(ExeIconBitmap(Path(QStringLiteral("none"))).isNull());
    EXPECT_TRUE(ExeIconBitmap(Dir.path()).isNull()) << "a folder is no program";
}

} // namespace
} // namespace KolvexShellIcons_test
