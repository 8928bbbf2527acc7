#pragma once

// STORED FORMAT: the definitions part is stored in every layer-query file. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_SVQ_Clausels;
class TKClass_SVQ_Folgen;
class TKClass_SVQ_Layers;
class TKClass_SVQ_Pakete;

// What a layer query defines (class id 855): its conditions, layer definitions, layer packets
// and packet sequences, shown in the editor's tree in this order.
class TKClass_SVQ_Definitions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Definitions, TK_Kolvex)
public:
    static constexpr quint8 ObjClausels = 1;
    static constexpr quint8 ObjLayers = 2;
    static constexpr quint8 ObjPakete = 3;
    static constexpr quint8 ObjFolgen = 4;

    TKClass_SVQ_Clausels* Clausels() const;
    TKClass_SVQ_Layers* Layers() const;
    TKClass_SVQ_Pakete* Pakete() const;
    TKClass_SVQ_Folgen* Folgen() const;

    // Message 2100 "Definitions".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 45; }

protected:
    TKClass_SVQ_Definitions() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
