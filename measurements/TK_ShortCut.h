#pragma once

// STORED FORMAT: the shortcut is stored with every data type of a measurement description. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TBAO_ShortCut;

// The shortcut key of a data type (class id 845): Shift (property 1), Ctrl (2), Alt (3) and the
// letter (4). No letter means no shortcut.
class TKClass_ShortCut : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ShortCut, TK_Kolvex)
public:
    static constexpr quint8 PropShift = 1;
    static constexpr quint8 PropCtrl = 2;
    static constexpr quint8 PropAlt = 3;
    static constexpr quint8 PropLetter = 4;

    bool Shift() const { return GetPVBoolean(PropShift); }
    void SetShift(bool value) { SetPVBoolean(PropShift, value); }
    bool Ctrl() const { return GetPVBoolean(PropCtrl); }
    void SetCtrl(bool value) { SetPVBoolean(PropCtrl, value); }
    bool Alt() const { return GetPVBoolean(PropAlt); }
    void SetAlt(bool value) { SetPVBoolean(PropAlt, value); }
    QString Letter() const { return GetPVString(PropLetter); }
    void SetLetter(const QString& value) { SetPVString(PropLetter, value); }
    bool IsAssigned() const { return !Letter().isEmpty(); }

    // The modifiers and the letter of the old shortcut; none clears the shortcut.
    void SetToGC(const TBAO_ShortCut* Old);

protected:
    TKClass_ShortCut() = default;
    void InitProperties() override;
};

constexpr quint16 ShortCutClassID = 845;
