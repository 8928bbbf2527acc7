/*
 * Checks the segment definitions: the contents of a new coloured definition, the gradient derived
 * from its source colours, the stream round trip, and the definition that holds a simple and a
 * coloured part. The gradient is a separate palette filled by CalculateGradient from the source
 * colours and the segment count, so the tests call it again after they change the count. Each test
 * builds its own root objects, and TKOwned releases them at the end of the scope.
 */
#include "graphics/primitives/TK_SegmentDef.h"

#include "core/messages/EKolvexError.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_SegmentDef_test {
namespace {

class SegmentDefTest : public GraphicsFixture {};

TEST_F(SegmentDefTest, NewColouredSegmentsHoldFifteenSegmentsOfFourColours)
{
    TKOwned<TKClass_ColoredSegmentDef> segments = TK_Kolvex::CreateRoot<TKClass_ColoredSegmentDef>();
    EXPECT_EQ(segments->SegmentCount(), 15);
    const TKClass_ColorPalette* source = segments->GetSourceColors();
    ASSERT_NE(source, nullptr);
    // An assertion that ends the test, because the loop below reads the entries 0 to 3.
    ASSERT_EQ(source->Count(), 4) << "no untitled entry is left";
    const struct {
        const char* Name;
        qint32 Color;
    } expected[] = {{"0xFF0000", 0xFF0000}, {"0x008000", 0x008000}, {"0x00FFFF", 0x00FFFF}, {"0x0000FF", 0x0000FF}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(source->GetColorName(i), QString::fromLatin1(expected[i].Name)) << i;
        EXPECT_EQ(source->GetColor(i), expected[i].Color) << i;
    }
    EXPECT_EQ(source->SortID, 1);
    EXPECT_EQ(segments->UserClassName(), QStringLiteral("Segment display"));
    EXPECT_EQ(segments->ClassImageIndex(), 387);
}

TEST_F(SegmentDefTest, GradientOfTheSegmentCount)
{
    TKOwned<TKClass_ColoredSegmentDef> segments = TK_Kolvex::CreateRoot<TKClass_ColoredSegmentDef>();
    ASSERT_NE(segments->GradienColors(), nullptr);
    segments->CalculateGradient();
    const TKClass_ColorPalette* gradient = segments->GradienColors();
    ASSERT_EQ(gradient->Count(), 15);
    EXPECT_EQ(gradient->GetColor(0), 0xFF0000);
    EXPECT_EQ(gradient->GetColor(5), 0x008000) << "a third of the way: the second source colour";
    EXPECT_EQ(gradient->GetColor(10), 0x00FFFF);
    // Entry i lies at i / 15 of the way, so the last one stands at 14/15 and stops short of the
    // final source colour 0x0000FF.
    EXPECT_EQ(gradient->GetColor(14), GradientColor({0xFF0000, 0x008000, 0x00FFFF, 0x0000FF}, 14.0 / 15.0));
    segments->SetSegmentCount(3);
    segments->CalculateGradient();
    // The new count shows that the 15 earlier entries are replaced and not added to.
    EXPECT_EQ(segments->GradienColors()->Count(), 3);
    // The gradient needs two colours.
    segments->GetSourceColors()->FreeAll();
    segments->GetSourceColors()->AddColor(QStringLiteral("one"), 0x123456);
    EXPECT_THROW(segments->CalculateGradient(), EKolvexError);
    // A copy has a gradient of its own.
    TKOwned<TK_Kolvex> copy = segments->CreateCopy();
    // The pointer is borrowed: the object belongs to copy and must not be released here.
    auto* copied = ObjectAs<TKClass_ColoredSegmentDef>(copy.get());
    ASSERT_NE(copied->GradienColors(), nullptr);
    EXPECT_NE(copied->GradienColors(), segments->GradienColors());
}

TEST_F(SegmentDefTest, LoadedSourceColoursStay)
{
    TKOwned<TKClass_ColoredSegmentDef> segments = TK_Kolvex::CreateRoot<TKClass_ColoredSegmentDef>();
    segments->SetSegmentCount(6);
    // A new definition comes with four default colours, which would otherwise be saved along with
    // the two added here.
    segments->GetSourceColors()->FreeAll();
    segments->GetSourceColors()->AddColor(QStringLiteral("black"), 0);
    segments->GetSourceColors()->AddColor(QStringLiteral("white"), 0xFFFFFF);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    segments->SaveKolvexClassToStream(&stream);
    // Writing left the position at the end; without the step back the load would find no data.
    stream.seek(0);
    // This object starts with 15 segments and four colours, so a result of 6 and 2 proves that
    // loading replaces the defaults.
    TKOwned<TKClass_ColoredSegmentDef> loaded = TK_Kolvex::CreateRoot<TKClass_ColoredSegmentDef>();
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_EQ(loaded->SegmentCount(), 6);
    ASSERT_EQ(loaded->GetSourceColors()->Count(), 2);
    EXPECT_EQ(loaded->GetSourceColors()->GetColorName(1), QStringLiteral("white"));
}

TEST_F(SegmentDefTest, SimpleSegmentsAndTheDefinition)
{
    TKOwned<TKClass_SegmentDef> definition = TK_Kolvex::CreateRoot<TKClass_SegmentDef>();
    ASSERT_NE(definition->GetSimpleSegmentDef(), nullptr);
    ASSERT_NE(definition->GetColoredSegmentDef(), nullptr);
    EXPECT_EQ(definition->GetSimpleSegmentDef()->SegmentCount(), 8);
    EXPECT_EQ(definition->GetSimpleSegmentDef()->UserClassName(), QStringLiteral("Circle segments"));
    EXPECT_EQ(definition->GetSimpleSegmentDef()->ClassImageIndex(), 261);
    EXPECT_EQ(definition->GetColoredSegmentDef()->SegmentCount(), 15);
}

} // namespace
} // namespace TK_SegmentDef_test
