#pragma once

// STORED FORMAT: segment definitions are stored in the angle parameters of charts and scales
// and their files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/TK_ColorPalette.h"


// A circle divided into equal segments (class id 1019).
class TKClass_SimpleSegmentDef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SimpleSegmentDef, TK_Kolvex)
public:
    static constexpr quint8 PropSegmentCount = 1;

    quint8 SegmentCount() const { return GetPVByte(PropSegmentCount); }
    void SetSegmentCount(quint8 value) { SetPVByte(PropSegmentCount, value); }

    // Message 8206 "Circle segments".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 261; }

protected:
    TKClass_SimpleSegmentDef() = default;
    void InitProperties() override;
};

// Segments coloured by a gradient over source colours (class id 1022). The gradient is a
// runtime palette made with the object and filled by CalculateGradient.
class TKClass_ColoredSegmentDef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ColoredSegmentDef, TK_Kolvex)
public:
    static constexpr quint8 PropSegmentCount = 1;
    static constexpr quint8 ObjSourceColors = 2;

    qint32 SegmentCount() const { return GetPVInt32(PropSegmentCount); }
    void SetSegmentCount(qint32 value) { SetPVInt32(PropSegmentCount, value); }
    // The source colours: a new one holds blue, green, yellow and red (named by their colour
    // values); it keeps at least two entries (TKClass_ColorPalette's collection rule).
    TKClass_ColorPalette* GetSourceColors() const;
    // Read only; owned by the object (none on a shell until CalculateGradient).
    TKClass_ColorPalette* GradienColors() const { return FGradienColors.get(); }
    // SegmentCount colours of the gradient over the source colours (AddGradientColors); fewer
    // than two source colours raise its internal error.
    void CalculateGradient();

    // Message 8205 "Segment display".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 387; }

protected:
    TKClass_ColoredSegmentDef() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKOwned<TKClass_ColorPalette> FGradienColors;
};

// The two ways of dividing a circle (class id 1020).
class TKClass_SegmentDef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SegmentDef, TK_Kolvex)
public:
    static constexpr quint8 ObjSimpleSegmentDef = 1;
    static constexpr quint8 ObjColoredSegmentDef = 2;

    TKClass_SimpleSegmentDef* GetSimpleSegmentDef() const
    {
        return GetObjectAs<TKClass_SimpleSegmentDef>(ObjSimpleSegmentDef);
    }
    TKClass_ColoredSegmentDef* GetColoredSegmentDef() const
    {
        return GetObjectAs<TKClass_ColoredSegmentDef>(ObjColoredSegmentDef);
    }

protected:
    TKClass_SegmentDef() = default;
    void InitProperties() override;
};
