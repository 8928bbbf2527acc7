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
