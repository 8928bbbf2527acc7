#pragma once

// STORED FORMAT: tick lines and axes are stored in charts, data sequences and depth scales and
// their files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Line;

// A tick line of a scale (class id 105): its line, its length and whether the length follows
// the scale.
class TKClass_TickLine : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TickLine, TK_Kolvex)
public:
    static constexpr quint8 ObjLine = 1;
    static constexpr quint8 PropTickLength = 2;
    static constexpr quint8 PropAutoLength = 3;

    TKClass_Line* Line() const;
    quint8 TickLength() const { return GetPVByte(PropTickLength); }
    void SetTickLength(quint8 value) { SetPVByte(PropTickLength, value); }
    bool AutoLength() const { return GetPVBoolean(PropAutoLength); }
    void SetAutoLength(bool value) { SetPVBoolean(PropAutoLength, value); }
    // Not stored: 10.
    qint32 DefaultLength = 10;

    // Message 1467 "Tag line"; inside a depth-scale graphic 3056 "Main help tags" as ident 4,
    // else 3057 "Minor help tags".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 87; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_TickLine() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// An axis with its line, main and minor tick lines (class id 118); a new minor tick line has
// length 0.
class TKClass_Axis : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Axis, TK_Kolvex)
public:
    static constexpr quint8 ObjAxisLine = 1;
    static constexpr quint8 ObjMainTick = 2;
    static constexpr quint8 ObjHelpTick = 3;

    TKClass_Line* GetAxisLine() const;
    TKClass_TickLine* GetMainTick() const { return GetObjectAs<TKClass_TickLine>(ObjMainTick); }
    TKClass_TickLine* GetHelpTick() const { return GetObjectAs<TKClass_TickLine>(ObjHelpTick); }

    // Message 3058 "Axis"; inside a value axis 3038 "Top axis" as ident 1, else 3039 "Bottom
    // axis"; inside a depth axis 3040 "Left axis" as ident 1, else 3041 "Right axis" (this rule
    // wins when both apply).
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 87; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_Axis() = default;
    void InitProperties() override;
};

// The two axes of a graphic: top or left, and bottom or right (class id 119).
class TKClass_AxisGraphic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_AxisGraphic, TK_Kolvex)
public:
    static constexpr quint8 ObjTopLeft = 1;
    static constexpr quint8 ObjBottomRight = 2;

    TKClass_Axis* GetTopLeft() const { return GetObjectAs<TKClass_Axis>(ObjTopLeft); }
    TKClass_Axis* GetBottomRight() const { return GetObjectAs<TKClass_Axis>(ObjBottomRight); }

    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_AxisGraphic() = default;
    void InitProperties() override;
};
