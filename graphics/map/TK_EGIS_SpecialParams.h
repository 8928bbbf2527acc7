#pragma once

// STORED FORMAT: special parameters are stored in map documents with their archive-document
// layers (class id 1267). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The type-specific parameters of an archive-document layer (class id 1267): one text,
// property 1. For a web map its sub-layer's technical name; for a tile service the service
// configuration (TKClass_EGIS_TMSConfig); for a database layer "LAYER", "DIALECT" and "ADO"
// lines; for a picture placed by extent "XMIN", "YMIN", "XMAX", "YMAX" lines. The program data
// folder is stored as "$%KOLVEXROOT$" and read back as the folder.
class TKClass_EGIS_SpecialParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_SpecialParams, TK_Kolvex)
public:
    static constexpr quint8 PropParamString = 1;

    // The text with the macro replaced by the program data folder.
    QString ParamString() const;
    // Stores the text with the program data folder replaced by the macro.
    void SetParamString(const QString& Value);
    // The value of a "name=value" line of the text (name without case); empty when absent.
    QString Value(const QString& Name) const;
    static QString ValueOf(const QString& Text, const QString& Name);

protected:
    TKClass_EGIS_SpecialParams() = default;
    void InitProperties() override;
};
