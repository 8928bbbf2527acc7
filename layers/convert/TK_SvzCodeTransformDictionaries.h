#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_SvzCodeTransformDictionary;

// The replacement tables of a layer-text transformer (class id 827), in list order.
class TKClass_SvzCodeTransformDictionaries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SvzCodeTransformDictionaries, TK_Kolvex)
public:
    TKClass_SvzCodeTransformDictionary* Dictionary(qsizetype index) const;
    TKClass_SvzCodeTransformDictionary* AddDictionary();

    // Message 1119 "Data fields"; image 71.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_SvzCodeTransformDictionaries() = default;
    void InitProperties() override;
};
