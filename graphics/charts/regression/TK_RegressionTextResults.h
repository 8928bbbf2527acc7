#pragma once

// STORED FORMAT: the text results of a regression or trend line and the test settings. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TRegression_ResidualStats;

// Stored ordinals 0 to 11.
enum TRegrResTextType : quint8 {
    rrtt_RegressionFormula,
    rrtt_RSquare,
    rrtt_FValue,
    rrtt_AdjRSquare,
    rrtt_PValue,
    rrtt_ChiSquare,
    rrtt_CriticalT,
    rrtt_FitFormula,
    rrtt_FitCorrCoeff,
    rrtt_FitQuality,
    rrtt_FitFValue,
    rrtt_FitRSquare,
};

enum TCuttingType : quint8 { Calc_OneSided, Calc_TwoSided };

// The name of a kind: inside a regression the regression kinds 0 to 6, elsewhere the trend-line
// kinds 7 to 10; any other kind has no name (empty).
QString RegressionTextTypeName(TRegrResTextType Kind, bool InsideRegression);

// Parameters of the critical t value (class id 1202).
class TKClass_RegressionTTestSettings : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionTTestSettings, TK_Kolvex)
public:
    static constexpr quint8 PropSignifikanz = 1;
    static constexpr quint8 PropCuttingType = 2;

    // The significance level α.
    double Signifikanz() const { return GetPVReal(PropSignifikanz); }
    void SetSignifikanz(double value) { SetPVReal(PropSignifikanz, value); }
    TCuttingType CuttingType() const { return TCuttingType(GetPVByte(PropCuttingType)); }
    void SetCuttingType(TCuttingType value) { SetPVByte(PropCuttingType, value); }

    // Message 1545 "Preferences".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }

protected:
    TKClass_RegressionTTestSettings() = default;
    void InitProperties() override;
};

// Parameters of the chi-square test (class id 1203).
class TKClass_RegressionChiTestSettings : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionChiTestSettings, TK_Kolvex)
public:
    static constexpr quint8 PropBinCount = 1;

    qint16 BinCount() const { return GetPVInt16(PropBinCount); }
    void SetBinCount(qint16 value) { SetPVInt16(PropBinCount, value); }

    // Message 1545 "Preferences".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }

protected:
    TKClass_RegressionChiTestSettings() = default;
    void InitProperties() override;
};

// One line of text a chart draws inside its diagram (class id 1135).
class TKClass_RegressionTextResult : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionTextResult, TK_Kolvex)
public:
    static constexpr quint8 PropTextType = 1;
    static constexpr quint8 PropRxPos = 2;
    static constexpr quint8 PropRyPos = 3;
    static constexpr quint8 PropClipText = 4;
    static constexpr quint8 ObjFont = 5;
    static constexpr quint8 ObjTTestSettings = 6;
    static constexpr quint8 ObjChiTestSettings = 7;

    TRegrResTextType TextType() const { return TRegrResTextType(GetPVByte(PropTextType)); }
    void SetTextType(TRegrResTextType value) { SetPVByte(PropTextType, value); }
    // Relative diagram coordinates, 0 to 1 spanning it.
    double RxPos() const { return GetPVReal(PropRxPos); }
    void SetRxPos(double value) { SetPVReal(PropRxPos, value); }
    double RyPos() const { return GetPVReal(PropRyPos); }
    void SetRyPos(double value) { SetPVReal(PropRyPos, value); }
    bool ClipText() const { return GetPVBoolean(PropClipText); }
    void SetClipText(bool value) { SetPVBoolean(PropClipText, value); }
    TKClass_Font* Font() const;
    TKClass_RegressionTTestSettings* TTestSettings() const;
    TKClass_RegressionChiTestSettings* ChiTestSettings() const;

    // Run time: the value of the last chi-square or critical-t computation; not-a-number until
    // the regression sets one.
    double BufferedValue() const { return FBufferedValue; }
    void SetBufferedValue(double AValue) { FBufferedValue = AValue; }
    // Chi-square: the classified statistic with BinCount classes, kept when it cannot be built;
    // critical t: the one- or two-sided value at Signifikanz (TK_RegressionTextResults_Display.cpp).
    void CalcBufferedValue(const TRegression_ResidualStats& AResidualStats);
    // The text to draw: a statistic of the enclosing regression (kinds 0 to 6) or of the enclosing
    // calculated line, refitted first (kinds 7 to 10); empty without that owner.
    QString DisplayText() const;

    // The kind's name from the regression rows inside a time-line regression, else from the
    // trend-line rows.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    // The chi-square settings for rrtt_ChiSquare, the t-test settings for rrtt_CriticalT, and
    // always the font.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_RegressionTextResult() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;

private:
    double FBufferedValue = 0.0;
};

// The text results of a regression or trend line (class id 1136).
class TKClass_RegressionTextResults : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionTextResults, TK_Kolvex)
public:
    TKClass_RegressionTextResult* Item(qsizetype index) const;

    // Message 8571 "Results (text)".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 88; }
    quint16 ClassChangeMsg() const override { return 202; }
    // All buttons, hint 1749 "Result", change 202, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_RegressionTextResults() = default;
    void InitProperties() override;
};

// Registers 1135, 1136, 1202 and 1203.
void RegisterRegressionTextResultClasses();
