#pragma once

// The program-wide options of the graphics editor: selection marks and colours, undo limits,
// print and metafile factors, the clipboard format, the DXF choices, the quick-layout display,
// the section-tool defaults and the session's snapping. They start with fixed defaults, are read
// from ChildWindows\GRFMAIN when the main window reads its settings and written back by the
// preferences dialog. The object is the installed IKolvexDXFExportOptions, so the drawing code
// below the window reads the same values.

#include "graphics/primitives/KolvexDXFExportOptions.h"

#include <QtCore/QString>

// The settings key and its sections.
inline const QString kGraphicOptionsKey = QStringLiteral("ChildWindows\\GRFMAIN");
inline const QString kGraphicOptionsSection = QStringLiteral("Graphic");
inline const QString kWMFEMFSection = QStringLiteral("WMFEMF");
inline const QString kSectionToolSection = QStringLiteral("SectionTool");
inline const QString kUserPalOptSection = QStringLiteral("UserPalOpt");

// The colour of a pulsing highlight (RGB 96, 96, 255; red in the lowest byte).
constexpr quint32 kHighlightColor = 0xFF6060;

class TKL_GraphicOptions final : public IKolvexDXFExportOptions {
public:
    // Every value to its default (the values before the first read).
    void Reset();

    // ---- Undo ----
    // Held as the stored count + 1 (6 by default).
    qint32 UndoSteps = 6;
    // Held in bytes (the stored kB × 1024; 5,120,000 by default).
    qint32 UndoMemoryBytes = 5000 * 1024;

    // ---- Marks ----
    // The size of the selection marks and the size + 1, kept together by SetMarkerWide.
    qint32 MarkerWideValue() const { return FMarkerWide; }
    qint32 MarkerWide1() const { return FMarkerWide1; }
    void SetMarkerWide(qint32 Value);

    qint32 LinePrintFaktorValue = 1;
    // The metafile scale factor for drawing units and whether it is used.
    double Scale = 1.0;
    bool UseScale = false;
    // The clipboard picture format: true WMF, false EMF.
    bool WMFToClipBoard = true;
    bool AutoSignScaleValue = true;
    bool AutoPaperSelect = true;
    bool ShowPositionPointValue = false;
    bool ShowAnchorPointValue = false;
    bool ShowFrameIconsValue = true;
    // Quick layouts: elements without data and group frames are drawn on screen.
    bool QVDisplayEmpty = false;
    bool QVDisplayGroups = false;
    // The side of the properties panel: 0 left, otherwise right.
    qint32 PropertyAlign = 0;
    bool ShowAlignLinesValue = true;
    bool DXFExportBlockStructureValue = true;
    bool DXFRemoveSolidsValue = false;
    qint32 DXFExportScaleValue = 1;
    quint32 DefaultSelectionColorValue = 0xC0C0C0;
    quint32 FixedSelectionColorValue = 0x50A7FF;
    quint32 PositionPointColorValue = 0xFF0000;
    quint32 SectionToolColorValue = 0x0000FF;
    quint32 AnchorPointColorValue = 0x0000FF;
    quint8 ConnectionBorderValue = 1;
    bool AutoFillSignValue = false;
    bool AutoConnect2Value = false;

    // ---- The session only (never stored) ----
    bool UseSnapValue = true;
    // Tenths of a millimetre.
    qint32 SnapDistanceValue = 20;
    bool ShowPolygonPointsValue = false;
    // The overlap of printed tiles, tenths of a millimetre; the overlap dialog sets it.
    qint32 PrintOverlapValue = 100;

    // ---- IKolvexDXFExportOptions ----
    qint32 DXFExportScale() const override { return DXFExportScaleValue; }
    bool DXFRemoveSolids() const override { return DXFRemoveSolidsValue; }
    bool DXFExportBlockStructure() const override { return DXFExportBlockStructureValue; }
    qint32 MarkerWide() const override { return FMarkerWide; }
    bool ShowPositionPoint() const override { return ShowPositionPointValue; }
    bool ShowAnchorPoint() const override { return ShowAnchorPointValue; }
    quint32 DefaultSelectionColor() const override { return DefaultSelectionColorValue; }
    quint32 FixedSelectionColor() const override { return FixedSelectionColorValue; }
    quint32 PositionPointColor() const override { return PositionPointColorValue; }
    quint32 AnchorPointColor() const override { return AnchorPointColorValue; }
    bool ShowFrameIcons() const override { return ShowFrameIconsValue; }
    quint32 SectionToolColor() const override { return SectionToolColorValue; }
    bool ShowAlignLines() const override { return ShowAlignLinesValue; }
    bool UseSnap() const override { return UseSnapValue; }
    qint32 SnapDistance() const override { return SnapDistanceValue; }
    bool ShowPolygonPoints() const override { return ShowPolygonPointsValue; }
    bool AutoSignScale() const override { return AutoSignScaleValue; }
    qint32 LinePrintFaktor() const override { return LinePrintFaktorValue; }
    qint32 PrintOverlap() const override { return PrintOverlapValue; }
    // The stored form: count − 1 and kB.
    qint32 UndoStepCount() const override { return UndoSteps - 1; }
    qint32 UndoStepMemory() const override { return UndoMemoryBytes / 1024; }
    quint8 ConnectionBorder() const override { return ConnectionBorderValue; }
    bool AutoConnect2() const override { return AutoConnect2Value; }
    bool AutoFillSign() const override { return AutoFillSignValue; }

private:
    qint32 FMarkerWide = 3;
    qint32 FMarkerWide1 = 4;
};

// Creates the options with their defaults and installs them as the export options (a second
// call keeps the existing ones); Free uninstalls and frees them.
void CreateGraphicOptions();
void FreeGraphicOptions();
// The options; created on first use.
TKL_GraphicOptions& GraphicOptions();
// Every option back to its default.
void ResetGraphicOptions();

// Reads every stored option with the bounds of each; reading never fails: a value that is
// missing, out of bounds or not convertible keeps (or falls back to) its default. Then the
// custom colours of the colour dialog.
void LoadGraphicOptions();
// Writes the options of the preferences dialog (not the DXF, quick-layout or section-tool
// values, which their own dialogs write).
void SaveGraphicOptions();
// The sixteen custom colours of the colour dialog (the graphics window calls it on destroy).
void SaveColorDialogColors();
