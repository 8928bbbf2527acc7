/*
 * Checks a marker that shows a data offset beside a log and can be dragged along it.
 * InitialCalculate has to run first: it looks for the position element by name, takes its x, then
 * finds the log in the frame and turns the offset into a y. Drawing, dragging and moving rely on
 * that binding and do without a label or a move when it is missing. Deleting the frame dissolves
 * it again.
 */
#include "graphics/document/TK_DrawEditDataType.h"

#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace DrawImage_fixture;

namespace TK_DrawEditDataType_test {
namespace {

// A layout with a single-object frame of output scale 0.001 m per 1/10 mm holding a log whose
// top lies at 300 and whose first page ends at 2 m (2300), the position element
// "X-PositionWG" at x 700 and a marker for "WG" with the offset 150 cm.
class DrawEditDataTypeTest : public GraphicGroupFixture {
protected:
    // The base fixture comes first, because the document is used right after it. The marker is
    // left unbound, so that a test can change the layout or the descriptor before it calls
    // InitialCalculate.
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        TKClass_GraphicObjects& objects = *Document->Objects();
        Frame = AddFrame(objects, KLOT_SObjectFrame, 0, 0, 1000, 3000);
        Frame->ScaleParams()->SetScale(10);
        Log = AddColumn(*Frame, KLOT_EDinCol, 200, 300, 100, 2000);
        Log->PageEnds = {2.0};
        auto* position = ObjectAs<TKClass_TestElement>(objects.AddClassToCollection(ClassOf<TKClass_TestElement>()));
        // The name is "X-Position" followed by the marker's descriptor; the marker finds its
        // column through this name alone.
        position->Basic()->SetElementName(u"X-PositionWG"_s);
        position->SetElementRectangle(QRect(700, 100, 50, 50));
        Marker = ObjectAs<TKClass_DrawEdit_DataType>(
            objects.AddClassToCollection(ClassOf<TKClass_DrawEdit_DataType>()));
        // Deliberately different from the bound position: x 50 becomes 700 on binding, and stays
        // 50 if no position element is found.
        Marker->Basic()->SetXPos(50);
        Marker->Basic()->SetYPos(60);
        Marker->Basic()->SetXWide(40);
        Marker->Basic()->SetYWide(40);
        Marker->SetDataTypeDescriptor(u"WG"_s);
        Marker->SetOffset(150);
    }
    // The offsets CheckByXByY leaves of a drag.
    QPoint Checked(qint32 byX, qint32 byY) const
    {
        // CheckByXByY changes the two offsets in place. They are copies here, so the caller's
        // values stay as they were.
        Marker->CheckByXByY(0, false, byX, byY, 0, false);
        return QPoint(byX, byY);
    }

    TKClass_TestFrame* Frame = nullptr;
    TKClass_KindColumn* Log = nullptr;
    TKClass_DrawEdit_DataType* Marker = nullptr;
};

TEST_F(DrawEditDataTypeTest, BindsToThePositionElementAndTheLog)
{
    Marker->InitialCalculate();
    ASSERT_TRUE(Marker->FCanShow);
    EXPECT_EQ(Marker->ParentLog(), Log);
    EXPECT_DOUBLE_EQ(Marker->FOutscale, 0.001);
    EXPECT_EQ(Marker->FBoreholeTop, 300);
    EXPECT_EQ(Marker->Basic()->XPos(), 700) << "the position element's column";
    EXPECT_EQ(Marker->Basic()->YPos(), 300 + 1500) << "150 cm at 0.001 m per unit";
    // The symbol is 40 by 40 and centred on the position (700, 1800), hence 20 to each side.
    EXPECT_EQ(Marker->ExtR, (TKRect{680, 1780, 720, 1820}));
    // The area reaches 50 above and below the symbol and 225 to its right. If it were smaller,
    // parts of the label would stay on the screen after a move.
    EXPECT_EQ(Marker->CalculateScreenRefreshRectangle(), (TKRect{680, 1730, 945, 1870})) << "room for the label";
    // The label shows the offset of the drawing.
    Marker->Basic()->SetSelected(true);
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    // Drawing works out the displayed offset even without a device, so the value can be checked
    // without an image.
    Marker->DrawToDevice(nullptr, nullptr, options, TWO_System::CreatePage(2100, 2970));
    EXPECT_DOUBLE_EQ(Marker->FDisplayOffset, 150);
}

TEST_F(DrawEditDataTypeTest, LabelIsDrawnWhileSelected)
{
    Marker->InitialCalculate();
    ASSERT_TRUE(Marker->FCanShow);
    const TWO_System world = TWO_System::CreatePage(1000, 2000);
    // Draws the marker alone on an empty image. DrawAsFaks stands for the image shown during a
    // drag and only changes the label's colour here.
    const auto drawn = [&](bool selected, bool drag) {
        Marker->Basic()->SetSelected(selected);
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        options.DrawAsFaks = drag;
        return Drawn(1000, 2000, [&](TKolvexDC& dc) { Marker->DrawToDevice(&dc, nullptr, options, world); });
    };
    const QRgb yellow = qRgb(0xFC, 0xFC, 0x8C);
    const QRgb red = qRgb(0xFF, 0xBE, 0xBE);
    const QImage label = drawn(true, false);
    EXPECT_GT(CountPixels(label, yellow), 0);
    // Beside the symbol, centred on x + 125, from the marker's y down.
    const QRect bounds = InkBounds(label);
    // The label's middle is at 700 + 125 = 825, so its ink must reach further right than that; the
    // symbol alone ends at 720.
    EXPECT_GT(bounds.right(), 825);
    EXPECT_GE(bounds.bottom(), 1800);
    EXPECT_GT(CountPixels(drawn(true, true), red), 0) << "the drag image's colour";
    EXPECT_EQ(CountPixels(drawn(false, false), yellow), 0) << "no label while not selected";
}

TEST_F(DrawEditDataTypeTest, MovesOnlyVerticallyWithinTheLog)
{
    Marker->InitialCalculate();
    ASSERT_TRUE(Marker->FCanShow);
    // The marker is at y 1800, the log top at 300 and the end of page 1 at 2300, which leaves
    // -1500 to 500. A move beyond that is refused as a whole and not shortened to the limit.
    const struct {
        qint32 byX;
        qint32 byY;
        QPoint left;
    } cases[] = {
        {30, 100, {0, 100}},        // sideways part dropped
        {0, -1500, {0, -1500}},     // exactly to the log top
        {0, -1501, {0, 0}},         // above the top: refused
        {0, 500, {0, 500}},         // to the end of page 1
        {0, 501, {0, 0}},           // below it
    };
    for (const auto& c : cases)
        EXPECT_EQ(Checked(c.byX, c.byY), c.left) << c.byX << ", " << c.byY;
    // After a move the label's value follows the new position; the stored offset stays.
    Marker->MoveBy(0, 200);
    EXPECT_EQ(Marker->Basic()->YPos(), 2000);
    // The new y 2000 is 1700 units below the log top; at 0.001 m each that is 1.7 m, or 170 cm.
    EXPECT_DOUBLE_EQ(Marker->FDisplayOffset, 170);
    EXPECT_DOUBLE_EQ(Marker->Offset(), 150);
    EXPECT_EQ(Marker->Basic()->XPos(), 700);
}

TEST_F(DrawEditDataTypeTest, UnboundWithoutPositionElementOrLog)
{
    // No position element of that descriptor.
    Marker->SetDataTypeDescriptor(u"PH"_s);
    Marker->InitialCalculate();
    EXPECT_FALSE(Marker->FCanShow);
    EXPECT_EQ(Marker->ParentLog(), nullptr);
    // Without a position element the search ends early, and the marker keeps the place it had.
    EXPECT_EQ(Marker->Basic()->XPos(), 50);
    EXPECT_EQ(Checked(30, 100), QPoint(0, 0)) << "no vertical move either";
    Marker->Basic()->SetSelected(true);
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    Marker->DrawToDevice(nullptr, nullptr, options, TWO_System::CreatePage(2100, 2970));
    EXPECT_DOUBLE_EQ(Marker->FDisplayOffset, 0) << "no label";
    // A frame without a log.
    Marker->SetDataTypeDescriptor(u"WG"_s);
    // With another kind the column no longer counts as a log, although it is still in the frame.
    Log->Basic()->SetIdent(KLOT_EText);
    Marker->InitialCalculate();
    EXPECT_FALSE(Marker->FCanShow);
    EXPECT_EQ(Marker->Basic()->XPos(), 700) << "the column is taken before the log is looked for";
    // The double click is reported as handled even while the marker is unbound.
    EXPECT_TRUE(Marker->MOUSE_DblClickHandled(QPoint(700, 60)));
}

TEST_F(DrawEditDataTypeTest, FreeingTheFrameUnbinds)
{
    Marker->InitialCalculate();
    ASSERT_EQ(Marker->ParentLog(), Log);
    Document->ElementDeleted(Log->Basic());   // not an element above the log
    EXPECT_EQ(Marker->ParentLog(), Log);
    // This only announces the deletion and the frame itself still exists. The marker must drop its
    // log now, because the log goes with the frame.
    Document->ElementDeleted(Frame);
    EXPECT_EQ(Marker->ParentLog(), nullptr);
    EXPECT_FALSE(Marker->FCanShow);
    EXPECT_EQ(Checked(0, 10), QPoint(0, 0));
    // Independent of the binding: the class must be registered under its ID for the lookup by ID
    // to find it.
    EXPECT_EQ(GetKolvexClass(DrawEditDataTypeClassID).Descriptor(), ClassOf<TKClass_DrawEdit_DataType>());
}

} // namespace
} // namespace TK_DrawEditDataType_test
