#pragma once

// STORED FORMAT: report columns are stored in the report elements of graphic documents and
// layouts. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/util/SummaryStatistics.h"

#include <QtCore/QList>

#include <memory>

class TKClass_Font;
class TKClass_KLConditionLinks;
class TKClass_KolvexObject;
class TKClass_KReportCell;
class TKClass_KReportCellDesigns;
class TKClass_Record;
class TKClass_ReportColParams;
class TKClass_TableStructure;
class TKClass_TextParams;
class TKLPG_LTableCol;

// One column of a report (class id 243): the text macro its cells show, its parameters and
// font, the conditional cell designs and the conditional portal links of its cells.
class TKClass_ReportCol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportCol, TK_Kolvex)
public:
    static constexpr quint8 ObjTextParams = 1;
    static constexpr quint8 ObjColParams = 2;
    static constexpr quint8 ObjFont = 3;
    static constexpr quint8 ObjCellDesigns = 4;
    static constexpr quint8 ObjConditionLinks = 5;

    // Text holds the text macro with its translation options.
    TKClass_TextParams* TextParams() const;
    TKClass_ReportColParams* ColParams() const;
    TKClass_Font* Font() const;
    TKClass_KReportCellDesigns* CellDesigns() const;
    TKClass_KLConditionLinks* ConditionLinks() const;
    // The text macro (Text of TextParams); empty without text parameters.
    QString TextMacro() const;

    // The column belongs to a graphic element whose portal output is on.
    bool PortalEnabled() const;
    // Gives the filled cell its conditional design and its portal link: the first cell design
    // that holds (record conditions on the record, result conditions on the cell text) lends it
    // its font and background; then the first condition link that holds fills the cell's link
    // parameters, whose colour becomes the cell's link colour. A design whose condition fails to
    // evaluate does not hold; confidence designs are left to CalculateCellConfidence.
    void CalculateCellDesignAndURL(TKClass_KReportCell* ACell, TKClass_KolvexObject* KolvexObject,
                                   const TKClass_Record* DS, const TKClass_TableStructure* TableStructure,
                                   bool KeepNumericNULL) const;
    // Gives the cell the first cell design of the confidence-condition type, if any.
    void CalculateCellConfidence(TKClass_KReportCell* ACell) const;
    // Takes over a column of the previous major version.
    void CONV3TO5(const TKLPG_LTableCol& V3Params);

    // ---- Run time: the state of one footer calculation (not copied) ----
    // The numeric cell values of the current range, in order.
    TKD_ValueArray ColumnValues;
    // The cells those values came from, in the same order; not owned.
    QList<TKClass_KReportCell*> ColumnValuesCells;
    // The statistics of ColumnValues; none outside a footer calculation.
    std::unique_ptr<TSummaryStatisticResults> SumStatisticResults;

    // The sort id, ": " and the column name, else the text macro cut to 40 characters.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 34; }
    // The heading (not while compared), the parameters, the font, the cell designs and, with
    // portal output, the condition links.
    void TreeViewUI_CreateChildNodes() override;
    // Converts the text macro, the column name and the title to Cyrillic for a Cyrillic font.
    void AfterInitProperties() override;

protected:
    TKClass_ReportCol() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // 763; the font 767, the parameters 765, the cell designs 769.
    void InitHelpClassID() override;
};
