#pragma once

// STORED FORMAT: user palettes hold these entries. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_GraphicSign;

// A named fill of a user palette (class id 283).
class TKClass_NamedGraphicSign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NamedGraphicSign, TK_Kolvex)
public:
    static constexpr quint8 PropEntryName = 1;
    static constexpr quint8 ObjGraphicSign = 2;

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& value) { SetPVString(PropEntryName, value); }
    TKClass_GraphicSign* GraphicSign() const;

    // EntryName, or message 1561 when it is empty.
    QString UserClassName() const override;
    // Stores the name; message 1042 "untitled" for an empty one.
    void SetUserClassName(const QString& value) override;
    qint32 ClassImageIndex() const override { return 84; }
    // The SignDefs and Colors of the fill as tree nodes.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_NamedGraphicSign() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
