#pragma once

// STORED FORMAT: digitize fields are stored in map documents. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_EGIS_DigitizeField;

// The digitize fields of a layer's digitizing or of the map settings.
class TKClass_EGIS_DigitizeFields : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_DigitizeFields, TK_Kolvex)
public:
    TKClass_EGIS_DigitizeField* Field(qsizetype Index) const;
    TKClass_EGIS_DigitizeField* AddField();

    // Message 1119 "Data fields".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 211; }
    // All buttons, digitize fields as items, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_EGIS_DigitizeFields() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
