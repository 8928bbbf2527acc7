#pragma once

#include "graphics/document/KolvexGraphicOutput.h"
#include "graphics/primitives/TKolvexDC.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <memory>

class TKClass_Graphic;

// A test element that draws as elements draw: through the base's output check (accepted) into
// DrawToDevice, which paints its extent black. Each drawing notes the line print factor and the
// clip region of the device context in force, and the document's active page; with Fail the
// drawing raises after noting them.
class TKClass_PaintedElement : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_PaintedElement, TKClass_TestElement)
public:
    bool CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawOptions& DrawOptions,
                   const TWO_System& World) override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;

    struct TDrawing {
        qint32 PenFactor = 0;
        TKolvexClipRegion Clip;
        qint32 Page = 0;
        TKL_DestType OutDest = KLDT_Screen;
        bool DrawEmptyFrames = false;
        bool DrawGroup = false;
    };
    QList<TDrawing> Drawings;
    bool Fail = false;

protected:
    TKClass_PaintedElement();
};

constexpr quint16 PaintedElementClassID = 64151;

// A print target that records the job: each sheet is an image of the printable pixels (HR × VR)
// drawn through a device context, "sheet" for every new sheet, "form <object id> <table>" for a
// layer-description form.
class TRecordingPrintTarget : public IKolvexGraphicPrintTarget {
public:
    TRecordingPrintTarget();
    ~TRecordingPrintTarget();

    const TEPR_PrinterParams& PrinterParams() const override { return Params; }
    qint32 DialogBegPage() const override { return BegPage; }
    qint32 DialogEndPage() const override { return EndPage; }
    qint32 DialogPageCopies() const override { return Copies; }
    bool DriverMakesCopies(qint32 Copies) const override { return DriverCopies == Copies; }
    TKolvexDC* DC() override;
    void NewPage() override;
    void PrintLayerDescriptionForm(TKClass_KolvexObject& Object, const QString& FormTabDesc) override;

    // The sheets drawn so far (the one in progress included).
    QList<QImage> Sheets();

    TEPR_PrinterParams Params;
    qint32 BegPage = 0;
    qint32 EndPage = 0;
    qint32 Copies = 1;
    // The driver makes this many copies itself (0: never).
    qint32 DriverCopies = 0;
    QStringList Calls;

private:
    void EndSheet();
    QList<QImage> FSheets;
    QImage FSheet;
    std::unique_ptr<TKolvexDC> FDC;
};
