#pragma once

// The picture export dialog of the graphics editor: the output type (WMF, EMF, DXF, BMP, JPG,
// PNG) with its options: colour depth, resolution in pixels or dots per inch, JPEG quality, the
// metafile scale and the DXF choices (stored at once when changed).

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QPoint>

class QButtonGroup;
class QLabel;
class QSlider;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// Output types.
enum TKL_ExportFileType : quint8 {
    kleft_WMF = 0,
    kleft_EMF = 1,
    kleft_DXF = 2,
    kleft_BMP = 3,
    kleft_JPG = 4,
    kleft_PNG = 5,
};

// The parameters of a picture export.
struct TKL_ExportParams {
    quint8 FileType = kleft_PNG;
    // The page's longer side in tenths of a millimetre: pixels and DPI convert through it.
    qint32 CurMaxSize = 0;
    // A resolution in pixels given by the caller, or -1.
    qint32 PortalResolution = -1;
    qint32 DPI = 300;
    // Pixels of the longer side (the result).
    qint32 MaxRes = 0;
    // Colour depth as index into 1, 4, 8, 16, 24, 32 bits.
    quint8 ColRes = 4;
    // JPEG quality 0-100.
    qint32 JPGCom = 75;
};

// The bits of a colour depth index (24 for an index out of range).
qint32 ExportColorBits(quint8 ColRes);
// DPI × CurMaxSize / 254 and resolution × 254 / CurMaxSize, multiplied before dividing and
// rounded to the nearest integer; 0 when CurMaxSize is 0 or less.
qint32 ExportPixelsOfDPI(qint32 DPI, qint32 CurMaxSize);
qint32 ExportDPIOfPixels(qint32 Pixels, qint32 CurMaxSize);

class TDLG_GRF_ExportBild : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_ExportBild(QWidget* owner = nullptr);

    // The caller fills it before showing and reads it after OK.
    TKL_ExportParams WorkEP;

    TKolvexGroupBox* RGFileType = nullptr;
    QList<TKolvexRadioButton*> RBFileType;   // by FileType
    TKolvexGroupBox* GBPicture = nullptr;
    TKolvexGroupBox* RGColRes = nullptr;
    QList<TKolvexRadioButton*> RBColRes;     // by ColRes
    TKolvexGroupBox* GBPreferences = nullptr;
    QLabel* LBResolution = nullptr;
    TKolvexSpinEdit* EDResolution = nullptr;
    QLabel* LBPixel = nullptr;
    QLabel* LBDPI = nullptr;
    TKolvexSpinEdit* EDDPI = nullptr;
    QLabel* LBJPGQuality = nullptr;
    QSlider* TBJPGQuality = nullptr;
    QLabel* LBHigh = nullptr;
    QLabel* LBLow = nullptr;
    QLabel* LBJPGValue = nullptr;
    TKolvexGroupBox* GBMetafile = nullptr;
    QLabel* LBScale = nullptr;
    TKolvexGroupBox* GBDXF = nullptr;
    TKolvexRadioButton* RBBlockStructure = nullptr;
    TKolvexRadioButton* RBLinearStructure = nullptr;
    TKolvexCheckBox* CBRemoveSolids = nullptr;
    QLabel* LBDXFUnit = nullptr;
    TKolvexRadioButton* RBDXFUnit01mm = nullptr;
    TKolvexRadioButton* RBDXFUnit1mm = nullptr;
    TKolvexRadioButton* RBDXFUnit1cm = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;

    // The fields from WorkEP and the options.
    void FillFromParams();
    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;

protected:
    void AfterConstruction() override;

private:
    void FileTypeChanged(int Type);
    void ResolutionChanged();
    void DPIChanged();
    void DXFChanged();
    void AcceptChoices();
    bool FFilling = false;
    bool FLinking = false;
};

// The dialog at ScreenPos (centred there) with a copy of Params; on OK the copy goes back and
// the result is true. Cancel leaves Params as it was.
bool ShowExportBildDialog(TKL_ExportParams& Params, const QPoint& ScreenPos);
