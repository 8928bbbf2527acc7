#pragma once

// STORED FORMAT: quick-view settings are stored in graphic documents and layouts. A change needs
// a round-trip test.

#include "graphics/document/TK_QVConfigs.h"

// The quick-view choice of the measurement program of a laboratory-control, list-comparison or
// statistics report (class id 1070).
class TKClass_QVC_MesProgram : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_MesProgram, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropDatType = 1;
    static constexpr quint8 PropMesProgram = 2;

    QString DatType() const { return GetPVString(PropDatType); }
    void SetDatType(const QString& value) { SetPVString(PropDatType, value); }
    // Empty: all parameters.
    QString MesProgram() const { return GetPVString(PropMesProgram); }
    void SetMesProgram(const QString& value) { SetPVString(PropMesProgram, value); }

    // Run time: the frame lets the user change the data type; true at creation, filled by the
    // report element.
    bool WithDatTypeSelect = true;

    // Message 6124 "Measurement program".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 390; }

protected:
    TKClass_QVC_MesProgram() = default;
    void InitProperties() override;
    // StateIndex 0, the data type selectable.
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    // 8483.
    void InitHelpClassID() override;
};
