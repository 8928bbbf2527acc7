#pragma once

// STORED FORMAT: the layer packets of a layer query are stored in every layer-query file. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_SVQ_Paket;

// The layer packets of a layer query (class id 766), child 3 of its definitions.
class TKClass_SVQ_Pakete : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Pakete, TK_Kolvex)
public:
    TKClass_SVQ_Paket* Paket(qsizetype Index) const;
    // A new item with the first free id.
    TKClass_SVQ_Paket* AddPaket();

    // Some packet combines the layer definition of the id (its LayerList holds it).
    bool HasLinkToThisLayerID(quint16 AnID) const;

    // A packet the layer query reports in use is not deleted: under caption 1086 "Delete", as a
    // warning, 4494 when a generalisation lists it, 4512 when a sequence holds it, 4543 when a
    // calculation is based on it. Without a layer query every packet may be deleted.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;
    // All buttons without the work button, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // Message 4458 "Layer packets".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 327; }

protected:
    TKClass_SVQ_Pakete() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
