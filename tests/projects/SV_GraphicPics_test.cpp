// The text and sample picture records: their sort orders and depth corrections.
#include "projects/SV_GraphicPics.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SV_GraphicPics_test {
namespace {

TEST(GraphicPicsTest, SortOrders)
{
    // Layer texts keep their order until SortUp, which keeps the order of equal depths.
    TSVO_LayerTexts texts;
    for (const auto& [depth, text] : {std::pair{5.0, u"c"}, {2.0, u"a"}, {5.0, u"d"}, {3.0, u"b"}})
        texts.Add({QString::fromUtf16(text), depth, nullptr});
    EXPECT_EQ(texts.Item(0).TheText, u"c"_s);
    texts.SortUp();
    QString order;
    for (const TSVO_LayerText& text : texts)
        order += text.TheText;
    EXPECT_EQ(order, u"abcd"_s);

    // Sub-layer texts by sort depth, a new one before those of an equal depth.
    TSVO_SubLayerTexts subs;
    for (const auto& [sort, text] : {std::pair{2.0, u"x"}, {1.0, u"y"}, {2.0, u"z"}}) {
        TSVO_SubLayerText sub = TSVO_SubLayerText::Create(0, 3, 1.5, sort);
        sub.TheText = QString::fromUtf16(text);
        subs.Insert(sub);
    }
    order.clear();
    for (const TSVO_SubLayerText& sub : subs)
        order += sub.TheText;
    EXPECT_EQ(order, u"yzx"_s);

    TSVO_SamplePics samples;
    samples.Insert(TSVO_SamplePic::Create(1, 4, {}, 1, 0, u"deep"_s, 0));
    samples.Insert(TSVO_SamplePic::Create(0, 2, {}, 1, 0, u"shallow"_s, 0));
    EXPECT_EQ(samples.Item(0).TheText, u"shallow"_s);
}

TEST(GraphicPicsTest, DepthCorrections)
{
    TSVO_SubLayerTexts subs;
    subs.Insert(TSVO_SubLayerText::Create(1, 3, 2, 1));
    subs.RecalcBoreholeAngle(0.5);
    subs.RecalcElevation(10);
    const TSVO_SubLayerText& sub = subs.Item(0);
    EXPECT_DOUBLE_EQ(sub.HG, 10.5);
    EXPECT_DOUBLE_EQ(sub.LG, 11.5);
    EXPECT_DOUBLE_EQ(sub.BeiTiefe, 11.0);
    EXPECT_DOUBLE_EQ(sub.SortTiefe, 1.0); // the sort depth stays

    TSVO_LayerTexts texts;
    texts.Add({u"t"_s, 4, nullptr});
    texts.RecalcBoreholeAngle(0.5);
    texts.RecalcElevation(-1);
    EXPECT_DOUBLE_EQ(texts.Item(0).LG, 1.0);

    TSVO_SamplePics samples;
    samples.Insert(TSVO_SamplePic::Create(2, 4, {}, 1, 0, QString(), 0));
    samples.RecalcBoreholeAngle(2);
    samples.RecalcElevation(1);
    EXPECT_DOUBLE_EQ(samples.Item(0).HG, 5.0);
    EXPECT_DOUBLE_EQ(samples.Item(0).LG, 9.0);
}

} // namespace
} // namespace SV_GraphicPics_test
