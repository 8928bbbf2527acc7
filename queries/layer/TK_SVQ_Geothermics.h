#pragma once

// STORED FORMAT: the geothermal operations of a layer query are stored in every layer-query
// file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_SVQ_Geothermic;
class TStringList;

// The geothermal operations of a layer query (class id 861), child 5 of its execute part.
class TKClass_SVQ_Geothermics : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Geothermics, TK_Kolvex)
public:
    TKClass_SVQ_Geothermic* Geothermic(qsizetype Index) const;
    // A new geothermal operation with the first free id.
    TKClass_SVQ_Geothermic* AddGeothermic();
    // Appends "name [id]" for every geothermal operation in collection order.
    void GetOperationList(TStringList& List) const;

    // All buttons without the work button, geothermal operations as items, hint 3256, no
    // minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Message 2153 "Geothermal energy".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 311; }

protected:
    TKClass_SVQ_Geothermics() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
