/*
 * Records what the output code does with elements and sheets. The painted element notes the
 * drawing state at each call before it paints, and the print target collects every drawn sheet as
 * an image beside a log of its calls. A sheet begins with the first request for a device context
 * and ends at the next page or when the sheets are fetched.
 */
#include "tests/graphics/document/DocumentOutput_fixture.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/TK_Line.h"
#include "projects/TK_KolvexObject.h"

#include <stdexcept>

TKClass_PaintedElement::TKClass_PaintedElement()
{
    Accept = true;
    PaintExtent = true;
}

bool TKClass_PaintedElement::CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawOptions& DrawOptions,
                                       const TWO_System& World)
{
    // Called for its side effects only; its result is dropped, and the answer comes from the
    // elementary class below.
    TKClass_TestElement::CheckDraw(DC, ExportGroup, DrawOptions, World);
    return TKClass_GraphicElementar::CheckDraw(DC, ExportGroup, DrawOptions, World);
}

void TKClass_PaintedElement::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                          const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    TDrawing drawing;
    drawing.PenFactor = PrintPenFactor();
    // Without a device context a default clip region is noted, and without a parent document page
    // 0.
    drawing.Clip = DC ? DC->ClipRegion() : TKolvexClipRegion();
    const TKClass_Graphic* graphic = GetParentGraphic();
    drawing.Page = graphic ? graphic->GetActiveGraphPage() : 0;
    drawing.OutDest = DrawOptions.OutDest;
    drawing.DrawEmptyFrames = DrawOptions.DrawEmptyFrames;
    drawing.DrawGroup = DrawOptions.DrawGroup;
    Drawings.append(drawing);
    // Thrown after the append, so a failed drawing still counts in Drawings.
    if (Fail)
        throw std::runtime_error("drawing failed");
    TKClass_TestElement::DrawToDevice(DC, ExportGroup, DrawOptions, World);
}

TRecordingPrintTarget::TRecordingPrintTarget() = default;
TRecordingPrintTarget::~TRecordingPrintTarget() = default;

TKolvexDC* TRecordingPrintTarget::DC()
{
    if (!FDC) {
        // At least one pixel each way, because a QImage of zero width or height is null and cannot
        // be drawn on.
        FSheet = QImage(std::max(1, Params.PrinterHR), std::max(1, Params.PrinterVR), QImage::Format_RGB32);
        FSheet.fill(Qt::white);
        FDC = std::make_unique<TKolvexDC>(&FSheet);
    }
    return FDC.get();
}

void TRecordingPrintTarget::EndSheet()
{
    if (!FDC)
        return;
    // The device context draws on FSheet, so it is closed before the image is stored. An empty FDC
    // also makes the next DC() call start a fresh sheet.
    FDC.reset();
    FSheets.append(FSheet);
}

void TRecordingPrintTarget::NewPage()
{
    // No image is created here: a page for which DC() is never called appears in Calls but not in
    // Sheets().
    EndSheet();
    Calls << QStringLiteral("sheet");
}

void TRecordingPrintTarget::PrintLayerDescriptionForm(TKClass_KolvexObject& Object, const QString& FormTabDesc)
{
    Calls << QStringLiteral("form %1 %2").arg(Object.GetObjectID()).arg(FormTabDesc);
}

QList<QImage> TRecordingPrintTarget::Sheets()
{
    // Ends the sheet in progress, so anything drawn after this call lands on a new image.
    EndSheet();
    return FSheets;
}
