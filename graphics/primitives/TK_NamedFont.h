#pragma once

// STORED FORMAT: user palettes hold these entries. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;

// A named font of a user palette (class id 290).
class TKClass_NamedFont : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NamedFont, TK_Kolvex)
public:
    static constexpr quint8 PropEntryName = 1;
    static constexpr quint8 ObjFont = 2;

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& value) { SetPVString(PropEntryName, value); }
    TKClass_Font* Font() const;

    // EntryName, or message 1022 when it is empty.
    QString UserClassName() const override;
    // Stores the name; message 1042 "untitled" for an empty one.
    void SetUserClassName(const QString& value) override;
    qint32 ClassImageIndex() const override { return 26; }

protected:
    TKClass_NamedFont() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
