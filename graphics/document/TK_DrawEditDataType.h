#pragma once
// The data-type edit element adds no stored properties to the symbol element.

#include "graphics/document/TK_DrawSymbol.h"

// A symbol marking where a measurement data type goes beside a borehole log while a layout is
// edited (class id 815): it keeps the column of its position element ("X-Position" followed by
// the descriptor), moves only vertically within the log and, while selected, shows its offset
// below the log top (centimetres) as a label.
class TKClass_DrawEdit_DataType : public TKClass_DrawSymbol {
    TK_DECLARE_CLASS(TKClass_DrawEdit_DataType, TKClass_DrawSymbol)
public:
    // ---- Run time ----
    // The data type it marks; also the suffix of the position element's name.
    QString FDataTypeDescriptor;
    // Bound to a log: shows its label and moves within the log.
    bool FCanShow = false;
    // The offset below the log top in centimetres, and the one shown at the last drawing.
    double FOffset = 0;
    double FDisplayOffset = 0;
    // The log's output scale (metres per 1/10 mm) and the Y of its top.
    double FOutscale = 1.0;
    qint32 FBoreholeTop = 0;
    // Measurement references of the caller; not read here, not owned.
    TK_Kolvex* FMESRecord = nullptr;
    TK_Kolvex* FMESDatRecord = nullptr;
    TK_Kolvex* FMESDatTyp = nullptr;

    QString DataTypeDescriptor() const { return FDataTypeDescriptor; }
    void SetDataTypeDescriptor(const QString& value) { FDataTypeDescriptor = value; }
    double Offset() const { return FOffset; }
    void SetOffset(double value) { FOffset = value; }
    TK_Kolvex* MESRecord() const { return FMESRecord; }
    void SetMESRecord(TK_Kolvex* value) { FMESRecord = value; }
    TK_Kolvex* MESDatRecord() const { return FMESDatRecord; }
    void SetMESDatRecord(TK_Kolvex* value) { FMESDatRecord = value; }
    TK_Kolvex* MESDatTyp() const { return FMESDatTyp; }
    void SetMESDatTyp(TK_Kolvex* value) { FMESDatTyp = value; }

    // The borehole log it is bound to (not owned); none while unbound.
    TKClass_GraphicElementar* ParentLog() const { return FParentLog; }

    // Binds the element: X from the position element of its collection, the log from the first
    // single-object frame of the collection, Y from the offset.
    void InitialCalculate();
    // The log or a group holding it is freed: the element is unbound.
    void ElementDeleted(const TK_Kolvex* Element);

    // The extent with room for the label: 225 to the right, 50 above and below.
    TKRect CalculateScreenRefreshRectangle() override;
    // The symbol, then the label on the device while bound and selected.
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // The buffered drag image moved by the offsets: Mode 0 draws it, any other restores.
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // The inherited move; the display offset follows the new position.
    void MoveBy(qint32 ByX, qint32 ByY) override;
    // No horizontal move; a vertical one only within the log (none while unbound).
    void CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize, bool ShiftPressed) override;
    // A double click is consumed and opens no editor.
    bool MOUSE_DblClickHandled(const QPoint&) override { return true; }

protected:
    TKClass_DrawEdit_DataType() = default;
    void InitRuntimeFields() override;
    void InitHelpClassID() override {}

private:
    // The offset of the current position below the log top, in centimetres.
    double CurrentOffset() const;
    TKClass_GraphicElementar* FParentLog = nullptr;
};
