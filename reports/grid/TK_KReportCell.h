#pragma once

// STORED FORMAT: report cells travel with the drawn grids of plug-in reports. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_GraphicCellDesign;
class TKClass_KLLinkParams;

// Which grid lines are drawn round a cell (stored as one byte). A line below is never drawn
// under the last line of a page.
enum TKReportCellType : quint8 {
    rpct_Simple,            // a vertical line on its right (not after a line's last cell), a line below
    rpct_SimpleLeft,        // the vertical line, no line below: a repeated entry continues below
    rpct_SimpleBottom,      // a line below, no vertical line
    rpct_Line,              // neither line
    rpct_EmptyLine,         // spacer: the line is as high as the integer of the cell text
    rpct_Null,              // placeholder of a column-major grid, dropped in the drawn grid
    rpct_SimpleBottomWide,  // one cell across the whole report (a text line), a line below
    rpct_NewPage,           // page break: no content, starts a new page
};

// The line kinds the laboratory-control report marks its cells with.
enum TKReportLaborCellFlag : quint8 {
    krcf_ReportLaborParameterLine,
    krcf_ReportLaborTextLineFixed,
    krcf_ReportLaborNewPageFixed,
    krcf_ReportLaborDynCaptionFixed,
    krcf_ReportLaborTextLineRemove,
    krcf_ReportLaborNewPageRemove,
    krcf_ReportLaborDynCaptionRemove,
};

// Whether a cell read from stored data takes over its stored design. Only the load of a drawn
// grid from a plug-in report's result sets it, through the guard; at any other time a stored
// design is not re-created. The switch belongs to the thread that sets it.
bool KReportCellDesignFromXML();

// Sets the switch for its lifetime and restores the previous state on every exit.
class TKReportCellDesignFromXMLGuard {
public:
    TKReportCellDesignFromXMLGuard();
    ~TKReportCellDesignFromXMLGuard();
    TKReportCellDesignFromXMLGuard(const TKReportCellDesignFromXMLGuard&) = delete;
    TKReportCellDesignFromXMLGuard& operator=(const TKReportCellDesignFromXMLGuard&) = delete;

private:
    bool FPrevious;
};

// One cell of a report grid (class id 352): its type, its text and, made only when needed, its
// design and its portal link.
class TKClass_KReportCell : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportCell, TK_Kolvex)
public:
    static constexpr quint8 PropCellType = 1;
    static constexpr quint8 PropCellText = 2;
    static constexpr quint8 ObjCellDesign = 3;
    static constexpr quint8 ObjKLLinkParams = 4;

    TKReportCellType CellType() const { return TKReportCellType(GetPVByte(PropCellType)); }
    void SetCellType(TKReportCellType value) { SetPVByte(PropCellType, value); }
    QString CellText() const { return GetPVString(PropCellText); }
    void SetCellText(const QString& value) { SetPVString(PropCellText, value); }
    // None until CellDesignNeeded (or a plug-in result) made one.
    TKClass_GraphicCellDesign* CellDesign() const;
    // None until KLLinkParamsNeeded made them.
    TKClass_KLLinkParams* KLLinkParams() const;

    // The design, made when the cell has none.
    TKClass_GraphicCellDesign* CellDesignNeeded();
    // The link parameters, made when the cell has none.
    TKClass_KLLinkParams* KLLinkParamsNeeded();
    void RemoveKLLinkParams();

    // The laboratory flag is one of the two dynamic-caption flags.
    bool IsDynCaption() const;
    bool IsRepeatDynCaption() const { return IsDynCaption() && RepeatDynCaption; }

    // ---- Run time (copied with the object) ----
    // A conditional portal link applies; its text is drawn in TrueLinkColor.
    bool HasTrueLink = false;
    qint32 TrueLinkColor = 0;
    TKReportLaborCellFlag LaborCellFlag = krcf_ReportLaborParameterLine;
    bool RepeatDynCaption = false;

protected:
    TKClass_KReportCell() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};
