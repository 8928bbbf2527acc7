/*
 * Tests the preview box of the layer editor: which hint band a vertical position belongs to, what
 * is painted with and without a document, and which calls reach the document. A recording document
 * comes in through the global factory and writes its calls to a list owned by the test. The
 * factory has to be installed before the box is created, as the box asks it for a document at that
 * point.
 */
#include "layers/editor/Kl_GraphicBox.h"

#include "tests/support/KolvexUiFixture.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Kl_GraphicBox_test {
namespace {

// A preview document that records what it is asked and fills the lists from the record number.
class TRecordingPreview final : public IKolvexLayerPreviewDocument {
public:
    // The list is borrowed and must outlive the box that holds this document.
    explicit TRecordingPreview(QStringList* calls) : FCalls(calls) {}
    void InitDrawOptions() override { FCalls->append(u"options"_s); }
    void AdHocLayerEdit_Init(TKClass_KolvexObject*, const QString& SVDesc) override { FCalls->append(u"init "_s + SVDesc); }
    void AdHocLayerEdit_Change(TKClass_KolvexObject*, const QString& SVDesc, const QString&, qint32 ActDS, qint32 ActLayerID,
                               TKClass_Record*, TStringList& FullTextList, TStringList& HintList) override
    {
        FCalls->append(u"change %1 %2 %3"_s.arg(SVDesc).arg(ActDS).arg(ActLayerID));
        FullTextList.Add(u">layer"_s);
        HintList.Add(u"top band"_s);
        // 79 characters long, so the limit of 60 forces at least one line break.
        HintList.Add(u"a hint of the middle band that is long enough to be wrapped at sixty characters"_s);
    }
    QSizeF PageSize() const override { return {2100, 2970}; }
    void StretchDraw(QPainter& painter, const QRectF& rect) override
    {
        FCalls->append(u"draw"_s);
        // Leaves 10 pixels free on each side, so a test can tell the box's white ground at (2, 2)
        // from the document's black at (50, 150).
        painter.fillRect(rect.adjusted(10, 10, -10, -10), Qt::black);
    }

private:
    QStringList* FCalls;
};

class GraphicBoxTest : public TKolvexUiTest {
protected:
    void TearDown() override
    {
        // An empty factory, so that a later box does not call a lambda whose captured list is
        // gone.
        InstallKolvexLayerPreviewFactory({});
        TKolvexUiTest::TearDown();
    }
};

TEST(GraphicBoxBands, BandsByVerticalPosition)
{
    // Pairs of position and band around the limits: 0 to 61 is band 0, 62 to 231 band 1, and 232
    // onwards band 2.
    const int rows[][2] = {{0, 0}, {61, 0}, {62, 1}, {231, 1}, {232, 2}, {900, 2}};
    for (const auto& row : rows)
        EXPECT_EQ(GraphicBoxHintBand(row[0]), row[1]) << row[0];
}

TEST_F(GraphicBoxTest, WithoutADocumentTheBoxPaintsWhiteAndKeepsItsListsEmpty)
{
    TKL_GraphicBox box;
    box.resize(100, 300);
    EXPECT_EQ(box.KolvexGraphic(), nullptr);
    // With no document there is nothing to fill the lists, and the call must cope with the null
    // object and record.
    box.AdHocLayerEdit_Change(nullptr, u"LAYERS"_s, QString(), 1, -1, nullptr);
    EXPECT_EQ(box.HintList.Count(), 0);
    const QImage image = box.PaintBox()->grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 150), QColor(Qt::white));
}

TEST_F(GraphicBoxTest, HintsFollowTheBandsAndChangesRepaintTheDocument)
{
    QStringList calls;
    InstallKolvexLayerPreviewFactory([&calls] { return std::make_unique<TRecordingPreview>(&calls); });
    TKL_GraphicBox box;
    box.resize(100, 300);
    // One entry: the draw options are set up once on creation, before any layer is shown.
    EXPECT_EQ(calls, QStringList{u"options"_s});
    box.AdHocLayerEdit_Init(nullptr, u"LAYERS"_s);
    box.AdHocLayerEdit_Change(nullptr, u"LAYERS"_s, QString(), 3, -1, nullptr);
    EXPECT_EQ(box.FullTextList.Count(), 1);
    box.PaintBoxMouseMove(61);
    EXPECT_EQ(box.LastHintIndex, 0);
    EXPECT_EQ(box.PaintBox()->toolTip(), u"top band"_s);
    box.PaintBoxMouseMove(62);
    EXPECT_EQ(box.LastHintIndex, 1);
    const QStringList lines = box.PaintBox()->toolTip().split(u"\r\n"_s);
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines)
        EXPECT_LE(line.trimmed().size(), 60) << line.toStdString();
    // 240 lies in band 2, but the document supplied two hints, for bands 0 and 1, so the tool tip
    // is cleared.
    box.PaintBoxMouseMove(240);
    EXPECT_TRUE(box.PaintBox()->toolTip().isEmpty()) << "no hint for band 2";
    box.PaintBoxMouseLeave();
    // -1 stands for no band.
    EXPECT_EQ(box.LastHintIndex, -1);
    const QImage image = box.PaintBox()->grab().toImage();
    EXPECT_TRUE(calls.contains(u"draw"_s));
    EXPECT_EQ(image.pixelColor(50, 150), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_TRUE(calls.contains(u"change LAYERS 3 -1"_s));
}

} // namespace
} // namespace Kl_GraphicBox_test
