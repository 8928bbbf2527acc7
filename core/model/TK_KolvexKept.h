#pragma once

// STORED FORMAT: a kept object writes back the record it was read from. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

// A kept object: the record of a class this program does not register (yet), read from a class
// stream and written back as it came. It takes over the record's class id, its properties and
// its object records (these as kept objects in turn, whatever their class), in stream order and
// without a schema of its own, so nothing of the record is lost, reordered or given defaults.
// Once the real class is registered, the same record loads into it.
//
// The class-stream reader makes kept objects where a schema takes a child of any class
// (InitVariantKolvexClass, LoadClassCollection of TK_Kolvex items) and the record's class id is
// not registered, and where a schema declares a sub-object by a class id the registry does not
// know (InitKolvexClassByID). Kept objects are not registered themselves. They show "unknown"
// (message 2893) without an image, and IsClassType answers true for their remembered id.
class TK_KolvexKept : public TK_Kolvex {
    TK_DECLARE_CLASS(TK_KolvexKept, TK_Kolvex)
public:
    // A new, empty kept object of the class id under the parent (not yet among its children).
    static TKOwned<TK_KolvexKept> CreateKept(quint16 classId, TK_Kolvex* parent);

    // The class id of the record (or of CreateKept); what the writer stores.
    quint16 KeptClassID() const { return FKeptClassID; }

    quint16 StreamClassID() const override { return FKeptClassID; }
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return -1; }

protected:
    TK_KolvexKept() = default;
    // Every loaded child, in stream order: properties as they are, object records as kept
    // objects. Without loaded data nothing (the remembered id stays).
    void InitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    quint16 FKeptClassID = 0;
};
