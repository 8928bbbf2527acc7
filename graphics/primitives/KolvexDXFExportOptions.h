#pragma once

#include <QtCore/QtGlobal>

// The options of the graphics editor that the drawing, the elements and the DXF export read:
// selection marks, position and anchor points, guides, snapping, print factors, undo limits and
// the DXF choices. The graphics window's options unit reads them from ChildWindows\GRFMAIN and
// implements and installs this interface; without one the defaults below hold. Colours are
// 32-bit colour values with red in the lowest byte.
class IKolvexDXFExportOptions {
public:
    virtual ~IKolvexDXFExportOptions() = default;

    // ---- DXF export ----
    // 1, 10 or 100 (1/10 mm, mm, cm); any other value counts as 1.
    virtual qint32 DXFExportScale() const { return 1; }
    // Solid hatches are left out.
    virtual bool DXFRemoveSolids() const { return false; }
    // Blocks for groups and filled elements (true) or all entities at top level.
    virtual bool DXFExportBlockStructure() const { return true; }

    // ---- Selection marks and points ----
    // Half the size of a selection handle in device pixels, 3 to 20.
    virtual qint32 MarkerWide() const { return 3; }
    virtual bool ShowPositionPoint() const { return false; }
    virtual bool ShowAnchorPoint() const { return false; }
    virtual quint32 DefaultSelectionColor() const { return 0xC0C0C0; }
    virtual quint32 FixedSelectionColor() const { return 0x50A7FF; }
    virtual quint32 PositionPointColor() const { return 0xFF0000; }
    virtual quint32 AnchorPointColor() const { return 0x0000FF; }
    // The kind of data of object frames is shown by symbols.
    virtual bool ShowFrameIcons() const { return true; }
    // Colour marking the layers the section tool chose.
    virtual quint32 SectionToolColor() const { return 0x0000FF; }

    // ---- Moving ----
    // Alignment guides while elements are moved, and their colour.
    virtual bool ShowAlignLines() const { return true; }
    virtual quint32 AlignLinesColor() const { return 0x0000FF; }
    // Snapping, and its distance in 1/10 mm.
    virtual bool UseSnap() const { return true; }
    virtual qint32 SnapDistance() const { return 20; }
    // The points of polylines are shown (the editor's session switch).
    virtual bool ShowPolygonPoints() const { return false; }
    // The point handles of a selected polyline are left out.
    virtual bool HidePolygonHandles() const { return false; }
    // The mouse position is reported while the mouse moves with a tool.
    virtual bool ShowMouseCoordinates() const { return true; }

    // ---- Drawing and printing ----
    // Fill patterns are scaled down automatically in small areas.
    virtual bool AutoSignScale() const { return true; }
    // Factor on line widths when printing, 1 to 50.
    virtual qint32 LinePrintFaktor() const { return 1; }
    // Overlap of printed tiles in 1/10 mm.
    virtual qint32 PrintOverlap() const { return 100; }

    // ---- Undo ----
    // The number of undo steps, 0 to 20 (the undo store keeps this plus one snapshots).
    virtual qint32 UndoStepCount() const { return 5; }
    // Memory for undo steps in KB, 100 to 20000.
    virtual qint32 UndoStepMemory() const { return 5000; }

    // ---- Section tool (ChildWindows\GRFMAIN, key SectionTool) ----
    // How picked layers are connected: 1 inner, 2 centre, 3 outer, 4 contour; a stored value
    // outside 1 to 4 reads as 1 (SectionToolConnectionBorder).
    virtual quint8 ConnectionBorder() const { return 1; }
    // Connect at once when two layers are picked.
    virtual bool AutoConnect2() const { return false; }
    // Fill the connection with the layers' pattern without asking when both carry the same one.
    virtual bool AutoFillSign() const { return false; }
};

// The connection mode a stored ConnectionBorder value reads as: the value for 1 to 4, else 1.
quint8 SectionToolConnectionBorder(qint32 StoredValue);

// The installed options (not owned); the defaults without one.
const IKolvexDXFExportOptions& DXFExportOptions();
void InstallDXFExportOptions(const IKolvexDXFExportOptions* Options);
