#pragma once

// STORED FORMAT: angle parameters are stored in charts, data sequences and scales and their
// files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_SegmentDef;

// The turning direction of the angles. Stored as a byte.
enum TRotationDir : quint8 {
    rot_positiv,
    rot_negativ,
};

// How a measured value becomes a drawing angle (class id 1018).
class TKClass_AngleParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_AngleParam, TK_Kolvex)
public:
    static constexpr quint8 PropFormula = 1;
    static constexpr quint8 PropTitle = 2;
    static constexpr quint8 ObjSegmentDef = 3;
    static constexpr quint8 PropZeroPosition = 4;
    static constexpr quint8 PropDirection = 5;

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    TKClass_SegmentDef* GetSegmentDef() const;
    // Degrees.
    quint16 ZeroPosition() const { return GetPVWord16(PropZeroPosition); }
    void SetZeroPosition(quint16 value) { SetPVWord16(PropZeroPosition, value); }
    TRotationDir GetDirection() const;
    void SetDirection(TRotationDir value);

    // A circle chart is among the owners.
    bool IsCircleChart() const;
    // The drawing angle of the zero position in degrees: -ZeroPosition when the angles turn
    // the other way (rot_negativ outside a circle chart, rot_positiv inside one), else
    // +ZeroPosition.
    double GetZeroAngle() const;
    double ZeroAngle() const { return GetZeroAngle(); }
    // The drawing angle of a value's angle in degrees: ZeroAngle - AAngleValue when the angles
    // turn the other way, else ZeroAngle + AAngleValue.
    double Angle(double AAngleValue) const;

    // Message 1202 "Angle".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 388; }
    // The graphic element the parameter belongs to (itself without one).
    TK_Kolvex* GetFrameInfoHandler() override;
    // Inside a data-sequence series the data-sequence angle frame (TKFrame_DataSeqAngleParam).
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_AngleParam() = default;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    bool Flipped() const;
};

// The frame key of an angle parameter inside a data-sequence series: no model of its own.
class TKFrame_DataSeqAngleParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_DataSeqAngleParam, TK_Kolvex)
protected:
    TKFrame_DataSeqAngleParam() = default;
};
