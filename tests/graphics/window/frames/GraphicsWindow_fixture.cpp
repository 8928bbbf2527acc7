/*
 * Supplies the probe element, the recording notification sink and the common setup for tests of
 * the graphics window. The setup registers the probe's class with the others, so AddProbe can
 * create one through the document's collection. Drawing the document then fills the probe's Drawn
 * list, while the sink keeps codes with their arguments for later counting.
 */
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/frames/Grform.h"
#include "tests/support/MessagesFixture.h"

void TKClass_PaintProbe::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
}

bool TKClass_PaintProbe::CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup*, TKL_DrawOptions& DrawOptions,
                                   const TWO_System& World)
{
    Drawn.append(DrawOptions);
    // A pass without a device context is recorded as well, but paints nothing.
    if (DC)
        DC->FillRect(World.ConWX(ExtR.Left), World.ConWY(ExtR.Top), World.ConWX(ExtR.Right), World.ConWY(ExtR.Bottom),
                     QBrush(Qt::black));
    return true;
}

QList<quint16> TRecordingGraphicSink::PostedCodes() const
{
    QList<quint16> codes;
    for (const auto& posted : Posted)
        codes.append(posted.first);
    return codes;
}

int TRecordingGraphicSink::Count(quint16 Code, qintptr Argument) const
{
    int count = 0;
    // Code and argument must both match; sent notifications are not counted.
    for (const auto& posted : Posted)
        count += posted.first == Code && posted.second == Argument ? 1 : 0;
    return count;
}

void GraphicsWindowTest::SetUp()
{
    TKolvexUiTest::SetUp();
    // The classes are registered before a test can create a document or probe.
    StartTestMessages([] {
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterModelClass<TKClass_PaintProbe>(PaintProbeClassID);
    });
    CreateGraphicOptions();
    ResetGraphicOptions();
    TKGPaintForm::SetTimerIntervals(100, 150);
}

void GraphicsWindowTest::TearDown()
{
    // Options and timer intervals outlive the fixture object, so they are put back for the next
    // test.
    ResetGraphicOptions();
    TKGPaintForm::SetTimerIntervals(100, 150);
    StopTestMessages();
    TKolvexUiTest::TearDown();
}

TKClass_PaintProbe* GraphicsWindowTest::AddProbe(TKClass_Graphic& Document, const QRect& Rectangle)
{
    auto* probe =
        ObjectAs<TKClass_PaintProbe>(Document.GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_PaintProbe>()));
    probe->Basic()->SetLayer(Document.ActLayer());
    probe->SetElementRectangle(Rectangle);
    return probe;
}
