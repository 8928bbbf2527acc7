#pragma once

// STORED FORMAT: the map-layer presentation options are stored inside every object query. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_EGIS_SingleObjectMethods;
class TKClass_EGIS_MultiObjectMethods;

// The presentation of an object query as a map layer (class id 770): the layer parameters in
// ini form and the commands offered for selected map objects. A new configuration (one not
// loaded) starts with the default commands for one object.
class TKClass_EGIS_LayerConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_LayerConfig, TK_Kolvex)
public:
    static constexpr quint8 PropLayerConfigString = 1;
    static constexpr quint8 ObjSingleObjectMethods = 2;
    static constexpr quint8 ObjMultiObjectMethods = 3;

    QString LayerConfigString() const { return GetPVString(PropLayerConfigString); }
    void SetLayerConfigString(const QString& Value) { SetPVString(PropLayerConfigString, Value); }
    TKClass_EGIS_SingleObjectMethods* SingleObjectMethods() const;
    TKClass_EGIS_MultiObjectMethods* MultiObjectMethods() const;

    // Message 3167 "Presentation options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 116; }

protected:
    TKClass_EGIS_LayerConfig() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
