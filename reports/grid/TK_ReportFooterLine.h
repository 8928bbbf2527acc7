#pragma once

// STORED FORMAT: footer lines are stored with every report definition. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;

// What a footer line shows (stored as one byte).
enum TRepFooterLineType : quint8 {
    trfoolt_text,                 // the line name as one text across the report
    trfoolt_count,
    trfoolt_min,
    trfoolt_max,
    trfoolt_sum,
    trfoolt_mean,
    trfoolt_median,
    trfoolt_stddev,
    trfoolt_variance,
    trfoolt_varianceCoefficient,
    trfoolt_PAlpha,               // after GOST 20522-96 at the chosen probability
    trfoolt_CoefficientYg,
    trfoolt_NumberX,
};

// One line of a report header or footer (class id 912): a text, or a statistic of the values of
// each column used in footers.
class TKClass_ReportFooterLine : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportFooterLine, TK_Kolvex)
public:
    static constexpr quint8 PropFooterLineName = 1;
    static constexpr quint8 PropFooterLineType = 2;
    static constexpr quint8 PropDecimals = 3;
    static constexpr quint8 PropCellJoin = 4;
    static constexpr quint8 ObjFont = 5;
    static constexpr quint8 PropUseConfidenceInterval = 6;
    static constexpr quint8 PropProbability_Alpha = 7;

    // The text of a text line, the label of a statistic line.
    QString FooterLineName() const { return GetPVString(PropFooterLineName); }
    void SetFooterLineName(const QString& value) { SetPVString(PropFooterLineName, value); }
    // Default trfoolt_count.
    TRepFooterLineType FooterLineType() const { return TRepFooterLineType(GetPVByte(PropFooterLineType)); }
    void SetFooterLineType(TRepFooterLineType value) { SetPVByte(PropFooterLineType, value); }
    // Decimals of the values, default 2; 0: the shortest form.
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    // The leading columns whose cells the label takes; default 1.
    quint8 CellJoin() const { return GetPVByte(PropCellJoin); }
    void SetCellJoin(quint8 value) { SetPVByte(PropCellJoin, value); }
    TKClass_Font* Font() const;
    // The values after excluding the measurements outside the confidence interval, the excluded
    // cells marked.
    bool UseConfidenceInterval() const { return GetPVBoolean(PropUseConfidenceInterval); }
    void SetUseConfidenceInterval(bool value) { SetPVBoolean(PropUseConfidenceInterval, value); }
    // For P-alpha, Yg and X: 0.85, 0.90, 0.95 (default), 0.975, 0.98 or 0.99.
    double Probability_Alpha() const { return GetPVReal(PropProbability_Alpha); }
    void SetProbability_Alpha(double value) { SetPVReal(PropProbability_Alpha, value); }

    // The sort id, ": " and the line name.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    // 21 for a text line, 46 for a statistic line.
    qint32 ClassImageIndex() const override;
    void TreeViewUI_CreateChildNodes() override;
    // The line name in Cyrillic for a Cyrillic font.
    void AfterInitProperties() override;

protected:
    TKClass_ReportFooterLine() = default;
    void InitProperties() override;
    // 7193; the font 7195.
    void InitHelpClassID() override;
};
