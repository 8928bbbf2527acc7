#pragma once

// Drawing the pages of a data-sequence element: where its tracks lie (one for all series, or
// one per series side by side), the order of background, grid, axis lines, ticks, labels,
// series, captions and separate axes, and the division and labels of the depth and value axes
// (DrawRahmen). The series themselves are drawn by TK_DrawDataSequence_Series.

#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/document/KolvexDrawOptions.h"

class TKClass_DrawDataSequence;
class TKClass_GrfExpGroup;
class TKClass_ValueAxisParams;
class TKolvexDC;
class TWO_System;

// The parts of a track's frame DrawRahmen draws (a set of bits).
enum TDrawDataSequenceFramePart : quint8 {
    dsfrpt_DepthAxis = 1,
    dsfrpt_ValueAxis = 2,
    dsfrpt_AxisTicks = 4,   // ticks and labels
    dsfrpt_AxisGrid = 8,    // grid lines
};

// The selected frame parts of one track (left, top, right, bottom) with the column of single
// values MiniTableWide wide left of it, for the page from PageBeg to PageEnd and the value range
// MinValue .. MaxValue of the axis.
void DrawRahmen(TKClass_DrawDataSequence& Element, const TWO_System& World, TKolvexDC* DC, quint8 FrameParts,
                qint32 MiniTableWide, double PageEnd, double PageBeg, double MaxValue, double MinValue,
                TKClass_ValueAxisParams& Axis, const TKRect& Track, const TKL_DrawOptions& DrawOptions,
                TKClass_GrfExpGroup* ExportGroup);

// The page the graphic shows (the work of the element's IntDrawToDevice).
void DrawDataSequencePage(TKClass_DrawDataSequence& Element, TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                          const TKL_DrawOptions& DrawOptions, const TWO_System& World);
