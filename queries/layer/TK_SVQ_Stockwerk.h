#pragma once

// STORED FORMAT: the storey restriction is stored inside every layer packet and packet sequence
// of a layer-query file. Property ids, types and defaults are part of it. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_IDList;

// The occurrence numbers (storeys, counted from the top) of a packet or sequence to keep
// (class id 765); empty: all.
class TKClass_SVQ_Stockwerk : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Stockwerk, TK_Kolvex)
public:
    static constexpr quint8 ObjStockNrList = 1;

    TKClass_IDList* StockNrList() const;
    // The occurrence with this number (counted from 1 at the top) keeps its packet or sequence:
    // the list is empty or holds the number.
    bool StockNrOK(qint32 StockNr) const;

    // Message 2103 "Structural level".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 58; }

protected:
    TKClass_SVQ_Stockwerk() = default;
    void InitProperties() override;
    // By its owner: a packet's or a sequence's topic.
    void InitHelpClassID() override;
};
