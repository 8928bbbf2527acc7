#pragma once

// STORED FORMAT: a quick-view setting of layouts. A change needs a round-trip test.

#include "graphics/document/TK_QVConfigs.h"

// The quick-view setting by which a layout changes the value interval of a data sequence (class
// id 492).
class TKClass_QVC_DataSeqRangeSelElement : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_DataSeqRangeSelElement, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropElementName = 1;
    static constexpr quint8 PropUserFrom = 2;
    static constexpr quint8 PropUserTo = 3;

    // The data-sequence element it controls.
    QString ElementName() const { return GetPVString(PropElementName); }
    void SetElementName(const QString& value) { SetPVString(PropElementName, value); }
    // 0 to 100.
    double UserFrom() const { return GetPVReal(PropUserFrom); }
    void SetUserFrom(double value) { SetPVReal(PropUserFrom, value); }
    double UserTo() const { return GetPVReal(PropUserTo); }
    void SetUserTo(double value) { SetPVReal(PropUserTo, value); }

    // Run time: the element the setting drives, set by the quick-view work; not owned.
    TK_Kolvex* Elementar = nullptr;

    // Message 1066 "Data sequence" " - " 1148 "Interval".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 55; }
    quint16 ClassChangeMsg() const override { return 213; }

protected:
    TKClass_QVC_DataSeqRangeSelElement() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};
