#pragma once

// STORED FORMAT: the legend texts of a series. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// One legend text with macros (class id 487).
class TKClass_LegendMacro : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LegendMacro, TK_Kolvex)
public:
    static constexpr quint8 PropMacro = 1;

    QString Macro() const { return GetPVString(PropMacro); }
    void SetMacro(const QString& value) { SetPVString(PropMacro, value); }

    // Run time: the text resolved for the current object by the drawing element.
    QString LegendText;

    // The sort id, ": " and the macro cut to 15 characters with "..." when longer.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 50; }
    quint16 ClassChangeMsg() const override { return 203; }
    // 2780 in a chart series, 2782 in a time-line series, 4273 in a data-sequence series.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // The graphic element above the macro, which offers the fields of its text; the macro itself
    // outside an element.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_LegendMacro() = default;
    void InitProperties() override;
};

// The legend texts of a series (class id 488).
class TKClass_LegendMacros : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LegendMacros, TK_Kolvex)
public:
    TKClass_LegendMacro* Item(qsizetype index) const;

    // The LegendText of the item at the index; "?" outside 0 .. count - 1.
    QString GetLegendText(qint32 MacroIndex) const;
    // Item 0's LegendText ("?" without items) and its Macro (empty without items).
    QString GetMasterLegendText() const { return GetLegendText(0); }
    QString GetMasterLegendMacro() const;
    // Empties every LegendText.
    void ResetLegendTexts();

    // "Legend labeling".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 50; }
    quint16 ClassChangeMsg() const override { return 203; }
    // 4271 in a data-sequence series; else the inherited topic.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // All buttons, items of TKClass_LegendMacro, change 203, hint 3256 "Double-click on an
    // entry to edit properties", no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_LegendMacros() = default;
    void InitProperties() override;
};
