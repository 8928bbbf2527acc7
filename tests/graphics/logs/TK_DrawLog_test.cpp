// The borehole log element: its rules, its calculation inside a single-object frame and the
// layer column drawn into export groups.
#include "graphics/logs/TK_DrawLog.h"

#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "tests/graphics/logs/DrawLog_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawLog_test {
namespace {

class DrawLogTest : public DrawLogFixture {};

TEST_F(DrawLogTest, Smoke)
{
    SetFrameObject(u"ABDBVOSK"_s, {1.0, 2.5, 4.0});
    Calculate();
    ASSERT_NE(Element->DINPics, nullptr);
    EXPECT_EQ(Element->PictCount(), 3);
    EXPECT_TRUE(Element->CalcOK) << int(Element->CalcError) << " master " << Element->IsMaster << " " << (Element->GetMasterElementFromGroup() == Element);
    EXPECT_NE(Element->GetFlexPagesFromGroup(), nullptr);
    EXPECT_TRUE(Element->HasPict());
    EXPECT_NE(Element->GetGroupScaleProperties(), nullptr);
    EXPECT_TRUE(Element->CheckAutoScaling());
    Element->CalcDrawDC();
    EXPECT_TRUE(Element->CalcOK) << int(Element->CalcError) << " master " << Element->IsMaster;
    for (const TLogBlock& b : DrawBlocks())
        ADD_FAILURE() << b.Name.toStdString() << " " << b.Rect.Left << "," << b.Rect.Top << "," << b.Rect.Right << "," << b.Rect.Bottom;
}

} // namespace
} // namespace TK_DrawLog_test
