#pragma once

// STORED FORMAT: the time axis of time-line charts. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KDTimeAxisRange;
class TKClass_KDTimeAxisScale;
class TKClass_KDTimeAxisText;
class TKClass_KLConditionLinks;

// The time axis of a time-line chart (class id 384): caption, range, scale, labels, the top
// boundary of the diagram and the portal links of its tick labels. Choosing and drawing the
// ticks comes with the time-line charts.
class TKClass_KDTimeLineAxis : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineAxis, TK_Kolvex)
public:
    static constexpr quint8 PropTitle = 1;
    static constexpr quint8 ObjAxisRange = 2;
    static constexpr quint8 ObjAxisScale = 3;
    static constexpr quint8 ObjAxisText = 4;
    static constexpr quint8 PropDrawUpperAxis = 5;
    static constexpr quint8 ObjConditionLinks = 6;

    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    TKClass_KDTimeAxisRange* AxisRange() const;
    TKClass_KDTimeAxisScale* AxisScale() const;
    TKClass_KDTimeAxisText* AxisText() const;
    bool DrawUpperAxis() const { return GetPVBoolean(PropDrawUpperAxis); }
    void SetDrawUpperAxis(bool value) { SetPVBoolean(PropDrawUpperAxis, value); }
    // At most one conditional link; its frame shows the name only.
    TKClass_KLConditionLinks* ConditionLinks() const;

    // Message 3371 "Time axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 124; }
    quint16 ClassChangeMsg() const override { return 202; }
    // Range, scale and labels; the condition links only while the chart element's portal
    // functions are on.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KDTimeLineAxis() = default;
    void InitProperties() override;
};
