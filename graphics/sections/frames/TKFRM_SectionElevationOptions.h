#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QComboBox;
class TKClass_SectionParams;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexSpinEdit;

// The elevation options of a cross section (the TKClass_SectionElevationOptions node; it edits
// the parameters of its section and does nothing without one): the general-data field that
// corrects the vertical datum (228), the inclination field and its display, and the cuts at an
// elevation and at a depth (225).
class TKFRM_SectionElevationOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SectionElevationOptions, TK3PropertyFrame)
public:
    explicit TKFRM_SectionElevationOptions(QWidget* owner);
    void SetupEdits() override;

    TKolvexCBDropDownList* CBCorrection = nullptr;
    QComboBox* CBAngleField = nullptr;
    TKolvexCheckBox* CBUseAngle = nullptr;
    TKolvexCheckBox* CBCutAbsolute = nullptr;
    TKolvexSpinEdit* EdCutAbsolute = nullptr;
    TKolvexCheckBox* CBCutGOK = nullptr;
    TKolvexSpinEdit* EdCutGOK = nullptr;

    // The short name the entry shows in square brackets; empty for the empty entry.
    static QString ShortNameOfEntry(const QString& Entry);

private:
    TKClass_SectionParams* Params() const;
    template <class F>
    void EditParams(quint16 Code, F&& Write);
};
