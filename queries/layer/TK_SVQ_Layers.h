#pragma once

// STORED FORMAT: the layer definitions of a layer query are stored in every layer-query file.
// A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_SVQ_Layer;

// The layer definitions of a layer query (class id 761), child 2 of its definitions.
class TKClass_SVQ_Layers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Layers, TK_Kolvex)
public:
    TKClass_SVQ_Layer* Layer(qsizetype Index) const;
    // A new layer definition with the first free id.
    TKClass_SVQ_Layer* AddLayer();

    // Some layer definition confines its sub-layers by the id.
    bool HasLinkToThisLayerID(quint16 AnID) const;

    // A layer definition the layer query reports in use is not deleted: under caption 1086
    // "Delete", as a warning, 4399 when it confines sub-layers, 4464 when a classification lists
    // it, 4465 when a packet holds it, 4548 when a calculation is based on it. Without a layer
    // query every definition may be deleted.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;
    // All buttons without the work button, layer definitions as items, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // Message 4089 "Layer classification".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 329; }

protected:
    TKClass_SVQ_Layers() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
