#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_UGL_Layer;

// The main layers in depth order, top to bottom (class id 560).
class TKClass_UGL_Layers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Layers, TK_Kolvex)
public:
    TKClass_UGL_Layer* Layer(qsizetype index) const;
    TKClass_UGL_Layer* AddLayer();

    // Message 3947; image 11; change code 296.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    // All buttons without the work button, item properties 296, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UGL_Layers() = default;
    void InitProperties() override;
};
