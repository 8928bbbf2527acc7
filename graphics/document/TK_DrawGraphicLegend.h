#pragma once
// STORED FORMAT: legend elements are stored in graphic documents and layouts. A change needs a
// round-trip test.

#include "graphics/document/TK_GraphicElementar.h"

class TKClass_GraphicLegend;
class TKClass_LegendItems;

// The legend of another element of the graphic (class id 485): the placement (1) and the legend
// settings (2). It copies the legend items of the element named by SourceElementName, measures
// their texts, lets the list lay them out within its width and draws frame, texts, text borders
// and symbols. It is calculated after the elements it depends on.
class TKClass_DrawGraphicLegend : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawGraphicLegend, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjGraphicLegend = 2;

    TKClass_GraphicLegend* GetGraphicLegend() const;
    // The source's legend items (not owned): the element named by SourceElementName when it
    // gives any; none otherwise (a site plan gives none until site plans make legends).
    TKClass_LegendItems* FindLegendItems() const;

    // ---- Run time ----
    // The copied items with their layout (relative to the element's position).
    TKClass_LegendItems* RuntimeLegendItems() const { return m_RuntimeLegendItems.get(); }
    // The legend frame in page units, and the horizontal shifts of the alignment.
    TKRect m_Rahmen;
    qint32 m_XDiff1 = 0;
    qint32 m_XDiff2 = 0;

    // ElementName, else message 1335 "Legend".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 186; }
    // The legend options.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // After the elements of level 0.
    quint8 CalculationLevel() const override { return 1; }
    // SourceElementName equals the name, ignoring case; false for an empty name.
    bool IsLinkedTo(const QString& LinkName) override;
    // Copies, measures and lays out the source's items; CalcOK when there is at least one.
    void CalcDraw(TKolvexDC& CalcDC) override;
    // Frame, then per item its text, text border and symbols, all on the element's layer and,
    // for export, in one export group of the element. Not calculated: the blue error frame
    // where placeholders are asked for.
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    bool KeepInSectionBreakOff() override { return CalcOK; }
    // Message 1335.
    QString GetObjName() override;
    // The frame-object problems, then 3868/3869 without a source name, 3870/3871 when the
    // source gives no items.
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    // The placement's Ident becomes KLOT_Legend.
    void AfterInitProperties() override;

protected:
    TKClass_DrawGraphicLegend() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;

private:
    TKOwned<TKClass_LegendItems> m_RuntimeLegendItems;
};
