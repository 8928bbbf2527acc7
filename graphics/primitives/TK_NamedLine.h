#pragma once

// STORED FORMAT: user palettes hold these entries. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Line;

// A named line of a user palette (class id 288).
class TKClass_NamedLine : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NamedLine, TK_Kolvex)
public:
    static constexpr quint8 PropEntryName = 1;
    static constexpr quint8 ObjLine = 2;

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& value) { SetPVString(PropEntryName, value); }
    TKClass_Line* Line() const;

    // EntryName, or message 1025 when it is empty.
    QString UserClassName() const override;
    // Stores the name; message 1042 "untitled" for an empty one.
    void SetUserClassName(const QString& value) override;
    qint32 ClassImageIndex() const override { return 87; }

protected:
    TKClass_NamedLine() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
