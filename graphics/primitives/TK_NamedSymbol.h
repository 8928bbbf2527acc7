#pragma once

// STORED FORMAT: user palettes hold these entries. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_GraphicSymbol;

// A named symbol of a user palette (class id 292).
class TKClass_NamedSymbol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NamedSymbol, TK_Kolvex)
public:
    static constexpr quint8 PropEntryName = 1;
    static constexpr quint8 ObjSymbol = 2;

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& value) { SetPVString(PropEntryName, value); }
    TKClass_GraphicSymbol* Symbol() const;

    // EntryName (also when it is empty).
    QString UserClassName() const override;
    // Stores the name; message 1042 "untitled" for an empty one.
    void SetUserClassName(const QString& value) override;
    qint32 ClassImageIndex() const override { return 19; }
    // The SymbolDefs and SignOutLine of the symbol as tree nodes.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_NamedSymbol() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
