#pragma once

// STORED FORMAT: the conditions of a layer query are stored in every layer-query file. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexCollection.h"

#include <QtCore/QString>

class TKClass_SVQ_Clausel;

// The conditions of a layer query (class id 756), child 1 of its definitions.
class TKClass_SVQ_Clausels : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Clausels, TK_Kolvex)
public:
    TKClass_SVQ_Clausel* Clausel(qsizetype Index) const;
    // A new condition with the first free id.
    TKClass_SVQ_Clausel* AddClausel();
    // Prepare of every condition.
    void Prepare();

    // A condition that a formula of the layer query uses is not deleted: message 4120 under
    // caption 1086 "Delete", as a warning. Without a layer query every condition is unused.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;
    // All buttons without the work button, conditions as items, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // Message 4085 "Single conditions".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 322; }

protected:
    TKClass_SVQ_Clausels() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Conditions (not owned) sorted by their FieldNr, as signed numbers ascending, so that the
// conditions on one field are evaluated one after the other; several conditions may share a
// field.
class TSVQ_FieldSortedClausels : public TK_KolvexSortBase {
    TK_DECLARE_CLASS(TSVQ_FieldSortedClausels, TK_KolvexSortBase)
public:
    TSVQ_FieldSortedClausels()
        : TK_KolvexSortBase(true)
    {
    }
    TKClass_SVQ_Clausel* Clausel(qsizetype Index) const;
    // Inserting anything but a condition raises std::invalid_argument.
    bool Insert(TKBaseObject* item) override;
    int Compare(TSortKey key1, TSortKey key2) const override;
    // The key is the condition's FieldNr.
    TSortKey KeyOf(TKBaseObject* item) const override;
};
