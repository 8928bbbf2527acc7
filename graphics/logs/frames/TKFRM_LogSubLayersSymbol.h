#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKClass_SubLayersSymbolsBase;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The symbols of a sub-layer variant (the symbol classes of the VOSK and Z1 variants): drawn,
// their width and height, and the position relative to the centre line, in millimetres with one
// decimal; all 201. Other classes are neither read nor written; the code is reported all the same.
class TKFRM_LogSubLayersSymbol : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogSubLayersSymbol, TKLogPropertyFrame)
public:
    explicit TKFRM_LogSubLayersSymbol(QWidget* owner);

    TKolvexCheckBox* CBDrawSymbols = nullptr;
    TKolvexLabel* LBSize = nullptr;
    TKolvexLabel* LBX = nullptr;
    TKolvexSpinEdit* EDX = nullptr;
    TKolvexLabel* LBY = nullptr;
    TKolvexSpinEdit* EDY = nullptr;
    TKolvexLabel* LBOffset = nullptr;
    TKolvexSpinEdit* EDOffset = nullptr;

    // The bound object as one of the frame's classes; none for any other.
    TKClass_SubLayersSymbolsBase* Variant() const;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // The write, when the object is of the frame's classes, and the report.
    template <class F>
    void Write(F&& write);
    void LengthChange(TKolvexSpinEdit* edit, quint8 ident);
};
