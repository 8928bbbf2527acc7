#pragma once

#include <QtCore/QString>

class TKClass_KolvexObject;

// What the table services of the project object need of the layer and sample families of the
// object. The layer adapter of the projects library (projects/KolvexObjectLayerAdapter.h)
// implements it and is installed at start; without it the object uses the plain forms below.
class IKolvexObjectLayerServices {
public:
    // Deletes the record at position Index of layer LayerID (-1: the main layers) of a
    // depth-numbered table; a main layer goes with its sub-records. Plain form: that record is
    // deleted.
    virtual void LAYERS_DeleteRecord(TKClass_KolvexObject& Object, const QString& TableDesc, qsizetype Index,
                                     qint32 LayerID) = 0;
    // True when the table is the sample table edited in the sample grid of first- and
    // second-generation object types. Plain form: false.
    virtual bool SAMPLES_EditK12Sample(const TKClass_KolvexObject& Object, const QString& TableDesc) const = 0;

protected:
    ~IKolvexObjectLayerServices() = default;
};

// The installed services; none when none is installed. Install returns the previous one.
IKolvexObjectLayerServices* KolvexObjectLayerServices();
IKolvexObjectLayerServices* InstallKolvexObjectLayerServices(IKolvexObjectLayerServices* Services);
