#pragma once

// STORED FORMAT: the execute part is stored in every layer-query file. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_SVQ_Calculations;
class TKClass_SVQ_Classifications;
class TKClass_SVQ_Generalisations;
class TKClass_SVQ_Geothermics;
class TKClass_SVQ_ProfileTypes;

// What a layer query runs (class id 856): its classifications, generalisations, profile types,
// calculations and geothermal operations, shown in the editor's tree in this order.
class TKClass_SVQ_Execute : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Execute, TK_Kolvex)
public:
    static constexpr quint8 ObjClassifications = 1;
    static constexpr quint8 ObjGeneralisations = 2;
    static constexpr quint8 ObjProfileTypes = 3;
    static constexpr quint8 ObjCalculations = 4;
    static constexpr quint8 ObjGeothermics = 5;

    TKClass_SVQ_Classifications* Classifications() const;
    TKClass_SVQ_Generalisations* Generalisations() const;
    TKClass_SVQ_ProfileTypes* ProfileTypes() const;
    TKClass_SVQ_Calculations* Calculations() const;
    TKClass_SVQ_Geothermics* Geothermics() const;

    // Message 4468 "Execution options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 189; }

protected:
    TKClass_SVQ_Execute() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
