#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexSpinEdit;

// Stored value (tenths of a millimetre) of a scene offset shown in millimetres: rounded half to
// even and held to the 16-bit property's range, so that large offsets do not wrap.
qint16 SiteplanSceneOffsetOfMM(double OffsetMM);

// One scene of a site plan: its name (293, the layer renamed), visibility (241) and offsets
// (239 for a map-frame scene, which moves the frame, 240 for the others, which move the objects'
// elements); a tag-line scene has no offsets.
class TKFRM_SiteplanScene : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SiteplanScene, TK3PropertyFrame)
public:
    // The offsets' range in millimetres: what the stored tenths can hold.
    static constexpr double MaxOffsetMM = 3276.7;

    explicit TKFRM_SiteplanScene(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexEdit* EDName = nullptr;
    TKolvexCheckBox* CBVisible = nullptr;
    TKolvexSpinEdit* EdOX = nullptr;
    TKolvexSpinEdit* EdOY = nullptr;

private:
    void OffsetChanged(TKolvexSpinEdit* edit, bool horizontal);
};
