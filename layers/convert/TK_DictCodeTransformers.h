#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictCodeTransformer;

// Further table conversions (class id 841): dictionary code transformers in list order.
class TKClass_DictCodeTransformers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictCodeTransformers, TK_Kolvex)
public:
    TKClass_DictCodeTransformer* Transformer(qsizetype index) const;
    TKClass_DictCodeTransformer* AddTransformer();

    // The first transformer whose DstTabName equals the name ignoring case (two empty texts are
    // equal); none when there is none.
    TKClass_DictCodeTransformer* GetDictTransformer(const QString& ADstTabName) const;

    // Message 6111 "further table conversions"; image 131.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DictCodeTransformers() = default;
    void InitProperties() override;
};
