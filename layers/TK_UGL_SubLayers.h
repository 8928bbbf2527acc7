#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_UGL_SubLayer;

// The sub-layers of a main layer (class id 558).
class TKClass_UGL_SubLayers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_SubLayers, TK_Kolvex)
public:
    TKClass_UGL_SubLayer* SubLayer(qsizetype index) const;
    TKClass_UGL_SubLayer* AddSubLayer();

    // Message 3958; image 44; change code 296.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    // All buttons without the work button, item properties 296, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UGL_SubLayers() = default;
    void InitProperties() override;
};
