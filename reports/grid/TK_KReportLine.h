#pragma once

// STORED FORMAT: drawn lines travel with the drawn grids of plug-in reports. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KReportCells;

// One line of a drawn report grid (class id 397): its cells from left to right.
class TKClass_KReportLine : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportLine, TK_Kolvex)
public:
    static constexpr quint8 ObjCells = 1;

    TKClass_KReportCells* Cells() const;
    // None of IsDynCaption, InsertedDynCaption, IsNewPageLine and IsFooterLine is set.
    bool IsDataLine() const;

    // ---- Run time, kept by the drawn grid and the paging (copied, but InsertedDynCaption) ----
    // Height computed from its texts; the sum of the widths of its visible cells.
    qint32 GraphicLineHeight = 0;
    qint32 GraphicLineWidth = 0;
    bool IsNewPageLine = false;
    // A dynamic caption repeated at the top of every following page.
    bool IsRepeatDynCaption = false;
    bool IsDynCaption = false;
    // A repeated copy of a dynamic caption that the paging inserted.
    bool InsertedDynCaption = false;
    // Inserted by a header or footer.
    bool IsFooterLine = false;

protected:
    TKClass_KReportLine() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};
