#pragma once

// STORED FORMAT: named colours are stored in palettes, graphics and their files. A change needs
// a round-trip test.

#include "core/model/KolvexProgramPalette.h"
#include "core/model/TK_Kolvex.h"

// A colour with the name shown for it (class id 286).
class TKClass_NamedColor : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NamedColor, TK_Kolvex)
public:
    // The idents of the program palette's entries (core/model/KolvexProgramPalette.h).
    static constexpr quint8 PropEntryName = PaletteEntryPropName;
    static constexpr quint8 PropColor = PaletteEntryPropColor;

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& value) { SetPVString(PropEntryName, value); }
    // A colour value (red in the low byte).
    qint32 Color() const { return GetPVInt32(PropColor); }
    void SetColor(qint32 value) { SetPVInt32(PropColor, value); }

    // EntryName; message 1031 "Color" when it is empty.
    QString UserClassName() const override;
    // Stores the name; message 1042 "untitled" for an empty one.
    void SetUserClassName(const QString& value) override;
    qint32 ClassImageIndex() const override { return 86; }

protected:
    TKClass_NamedColor() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
