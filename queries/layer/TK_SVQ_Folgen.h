#pragma once

// STORED FORMAT: the packet sequences of a layer query are stored in every layer-query file.
// A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_SVQ_Folge;

// The packet sequences of a layer query (class id 769), child 4 of its definitions.
class TKClass_SVQ_Folgen : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Folgen, TK_Kolvex)
public:
    TKClass_SVQ_Folge* Folge(qsizetype Index) const;
    // A new item with the first free id.
    TKClass_SVQ_Folge* AddFolge();

    // A sequence that a profile type of the layer query lists is not deleted: message 4516
    // under caption 1086 "Delete", as a warning. Without a layer query every sequence may be
    // deleted.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;
    // All buttons without the work button, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // Message 4466 "Layer packet sequence".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 252; }

protected:
    TKClass_SVQ_Folgen() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
