#include "projects/KolvexSEPCatalogue.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace KolvexSEPCatalogue_test {
namespace {

// The objects of the catalogue, lines joined by "|"; Stop stops after that many objects.
QStringList Split(const QByteArray& catalogue, int stopAfter = 0)
{
    QBuffer buffer;
    buffer.setData(catalogue);
    buffer.open(QIODevice::ReadOnly);
    QStringList objects;
    SEPKAT_SplitObjects(buffer, u"cat.sep"_s, [&](const QList<QByteArray>& lines) {
        QStringList parts;
        for (const QByteArray& line : lines)
            parts.append(QString::fromLatin1(line));
        objects.append(parts.join(u'|'));
        return stopAfter == 0 || objects.size() < stopAfter;
    });
    return objects;
}

TEST(SEPCatalogueTest, APartLineHasOneOfTheCodesFirstAtPositionFive)
{
    struct Case {
        const char* Line;
        bool Part;
    };
    const Case cases[] = {
        {"0001HY  12.5", true},  {"0001GE x", true},      {"0001SE", true},   {"0001IG", true},
        {"0001BV", true},        {"0001XX GE", false},    {"000HY", false},   {"00001HY", false},
        // The first "GE" is inside the head; the second one does not count.
        {"xGExGE text", false},
        // Another code whose own first occurrence is at position 5 still marks the line.
        {"xGExSE text", true},
        {"", false},             {"HY", false},           {"0001hy", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SEPKAT_IsPartLine(QByteArrayView(c.Line)), c.Part) << c.Line;
}

TEST(SEPCatalogueTest, ObjectsAreHeadLinesFollowedByPartLines)
{
    // Three objects with CR LF, LF and a last line without end.
    EXPECT_EQ(Split("B1 one\r\nB1 more\r\n0001HY a\r\n0001GE b\r\nB2 two\n0002SE c\nB3 three\n0003BV d\n0003IG e"),
              (QStringList{u"B1 one|B1 more|0001HY a|0001GE b"_s, u"B2 two|0002SE c"_s, u"B3 three|0003BV d|0003IG e"_s}));
    // A head line with "GE" inside begins the next object.
    EXPECT_EQ(Split("H1\n0001HY\nxGExGE z\n0002HY\n"), (QStringList{u"H1|0001HY"_s, u"xGExGE z|0002HY"_s}));
    // Head lines after the last part lines form no object; a catalogue of head lines none.
    EXPECT_EQ(Split("H1\n0001HY\nT1\nT2\n"), QStringList{u"H1|0001HY"_s});
    EXPECT_EQ(Split("T1\nT2\n"), QStringList());
    EXPECT_EQ(Split(""), QStringList());
    // Part lines without head lines are an object of their own; empty lines are head lines.
    EXPECT_EQ(Split("0001HY\n\n0002HY\n"), (QStringList{u"0001HY"_s, u"|0002HY"_s}));
}

TEST(SEPCatalogueTest, TheReadingStopsWhenTheReceiverSaysSo)
{
    EXPECT_EQ(Split("A\n0001HY\nB\n0002HY\nC\n0003HY\n", 1), QStringList{u"A|0001HY"_s});
}

// A device that fails after its first line.
class FailingDevice final : public QIODevice {
public:
    FailingDevice() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override { return 1; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (FGiven >= 7 || maxSize <= 0)
            return -1;
        const char text[] = "0001HY\n";
        data[0] = text[FGiven++];
        return 1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int FGiven = 0;
};

TEST(SEPCatalogueTest, AReadFailureRaisesTheOpenError)
{
    FailingDevice device;
    int objects = 0;
    try {
        SEPKAT_SplitObjects(device, u"broken.sep"_s, [&](const QList<QByteArray>&) { return ++objects > 0; });
        FAIL() << "no error";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1686);
    }
    EXPECT_EQ(objects, 0);
}

TEST(SEPCatalogueTest, TheRemoveGuardRemovesTheFileOnEveryPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(u"one.sep"_s);
    try {
        const TKolvexFileRemoveGuard guard(name);
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(QFile::exists(name));
}

} // namespace
} // namespace KolvexSEPCatalogue_test
