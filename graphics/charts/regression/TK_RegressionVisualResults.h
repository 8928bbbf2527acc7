#pragma once

// STORED FORMAT: the confidence bands of a regression or trend line and their measured-value
// events. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/TK_Table.h"   // the owned band tables

class TKClass_DataSeqSymbol;
class TKClass_Line;
class TStringList;

enum TLevelType : quint8 { tlt_LowBand, tlt_HighBand, tlt_BothBand };
enum TEventTrigger : quint8 { mvet_OnExceed, mvet_OnBelow, mvet_OnExceedOrBelow, mvet_OnGoodValue };

// A rule that reports a measured value outside (or inside) a band (class id 1138).
class TKClass_RegressionMesValueEvent : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionMesValueEvent, TK_Kolvex)
public:
    static constexpr quint8 PropEventTrigger = 1;
    static constexpr quint8 PropEventDestField = 2;
    static constexpr quint8 PropEventValue = 3;

    TEventTrigger EventTrigger() const { return TEventTrigger(GetPVByte(PropEventTrigger)); }
    void SetEventTrigger(TEventTrigger value) { SetPVByte(PropEventTrigger, value); }
    // "WST:ALARM": a data-type code of three characters, ":" and the field name.
    QString EventDestField() const { return GetPVString(PropEventDestField); }
    void SetEventDestField(const QString& value) { SetPVString(PropEventDestField, value); }
    QString EventValue() const { return GetPVString(PropEventValue); }
    void SetEventValue(const QString& value) { SetPVString(PropEventValue, value); }

    // The default long texts of the target field's dictionary codes, each with its code as the
    // entry's object, and the position of the code EventValue names (ignoring case), else -1.
    // False with an empty list when the target field, the chart element's database, the data
    // type, the field or its dictionary is missing.
    bool GetPossibleEventCodes(TStringList& AList, qint32& AItemIndex) const;

    // "<field> --> <value>" when both are set, else message 8583 "Event".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 440; }

protected:
    TKClass_RegressionMesValueEvent() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The events of a visual result (class id 1139).
class TKClass_RegressionMesValueEvents : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionMesValueEvents, TK_Kolvex)
public:
    TKClass_RegressionMesValueEvent* Item(qsizetype index) const;

    // Message 8584 "Events".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 441; }
    // All buttons, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_RegressionMesValueEvents() = default;
    void InitProperties() override;
};

// One confidence band around a regression curve (class id 1134). Its band tables are runtime
// tables owned for the object's whole life, filled by the owner's calculation: one record per
// point, field 0 x and field 1 y.
class TKClass_RegressionVisualResult : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionVisualResult, TK_Kolvex)
public:
    static constexpr quint8 PropShowLine = 1;
    static constexpr quint8 PropShowSymbol = 2;
    static constexpr quint8 ObjCurveLine = 3;
    static constexpr quint8 ObjCurveSymbol = 4;
    static constexpr quint8 PropShowInLegend = 5;
    static constexpr quint8 PropConfidenceLevel = 6;
    static constexpr quint8 PropLevelType = 7;
    static constexpr quint8 PropDisplayName = 8;
    static constexpr quint8 ObjMesValueEvents = 9;

    bool ShowLine() const { return GetPVBoolean(PropShowLine); }
    void SetShowLine(bool value) { SetPVBoolean(PropShowLine, value); }
    bool ShowSymbol() const { return GetPVBoolean(PropShowSymbol); }
    void SetShowSymbol(bool value) { SetPVBoolean(PropShowSymbol, value); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }
    double ConfidenceLevel() const { return GetPVReal(PropConfidenceLevel); }
    void SetConfidenceLevel(double value) { SetPVReal(PropConfidenceLevel, value); }
    TLevelType LevelType() const { return TLevelType(GetPVByte(PropLevelType)); }
    void SetLevelType(TLevelType value) { SetPVByte(PropLevelType, value); }
    // A new result: message 1042 "untitled"; a loaded empty name stays empty.
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }
    TKClass_Line* CurveLine() const;
    TKClass_DataSeqSymbol* CurveSymbol() const;
    TKClass_RegressionMesValueEvents* MesValueEvents() const;

    bool ShowHighBand() const { return LevelType() == tlt_HighBand || LevelType() == tlt_BothBand; }
    bool ShowLowBand() const { return LevelType() == tlt_LowBand || LevelType() == tlt_BothBand; }

    // The upper and lower limits; never none while the object lives.
    TKClass_Table* TABLE_HighBand() const { return FTABLE_HighBand.get(); }
    TKClass_Table* TABLE_LowBand() const { return FTABLE_LowBand.get(); }

    // DisplayName, else message 1042 "untitled".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 437; }
    // ConfidenceLevel.
    QVariant GetSortValue() const override;
    // The line when shown, the symbol when shown, the events inside a time-line regression.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_RegressionVisualResult() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    TKOwned<TKClass_Table> FTABLE_HighBand;
    TKOwned<TKClass_Table> FTABLE_LowBand;
};

// The confidence bands of a regression or trend line (class id 1137).
class TKClass_RegressionVisualResults : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionVisualResults, TK_Kolvex)
public:
    TKClass_RegressionVisualResult* Item(qsizetype index) const;

    // Message 8581 "Confidence bands".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 421; }
    quint16 ClassChangeMsg() const override { return 203; }
    // All buttons, change 203, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_RegressionVisualResults() = default;
    void InitProperties() override;
};

// Registers 1134, 1137, 1138 and 1139.
void RegisterRegressionVisualResultClasses();
