#pragma once

// STORED FORMAT: cross-section layers are stored in map documents (class id 1266). A change
// needs a round-trip test.

#include "graphics/map/TK_EGIS_LayerElementarVector.h"

#include <QtCore/QString>

class TADCObject;
class TKClass_CrossSectionRefs;
class TKClass_EGIS_Map;
class TKClass_EGIS_SingleObjectMethods;
class TKClass_SectionPoints;

// A map layer of the section lines of graphic documents of the archive: one line shape per
// cross section (the master section first, then the further ones), with the attributes
// "ADC_ID" and "Name". The lines are buffered with the graphic's change date and read again only
// when that date moved. Built on the user-interface thread. Lines are taken in the coordinate
// system the section stores them in (a section drawn for another central meridian shows in
// that zone; nothing is reprojected).
class TKClass_EGIS_LayerCrossSection : public TKClass_EGIS_LayerElementarVector {
    TK_DECLARE_CLASS(TKClass_EGIS_LayerCrossSection, TKClass_EGIS_LayerElementarVector)
public:
    static constexpr quint8 ObjCrossSectionRefs = 3;
    static constexpr quint8 ObjSingleObjectMethods = 4;
    static constexpr quint8 PropEPSGCode = 5;

    TKClass_CrossSectionRefs* CrossSectionRefs() const;
    TKClass_EGIS_SingleObjectMethods* SingleObjectMethods() const;
    quint32 EPSGCode() const { return GetPVWord32(PropEPSGCode); }
    void SetEPSGCode(quint32 Value) { SetPVWord32(PropEPSGCode, Value); }

    // A reference to the document's graphic.
    void AddDocReference(const TADCObject& ADoc);
    // Graphics whose section points were read (not taken from the buffer) by the last build.
    qint32 GraphicsRead = 0;

    // ---- The virtual operations of map layers ----
    // Per reference: a missing document or a file the archive cannot prepare is reported and
    // skipped; a missing file or a graphic that cannot be prepared ends the build. A graphic
    // without a usable line is reported with 3747: on the error stack while the layer has
    // fewer than two references, else as a map message with the document's name.
    void DoBuildLayer(TEGIS_LoadMode LoadType) override;
    void GetLayerParamsFromGIS() override;
    void ShapeSelectionChanged(TEGISShape& AShape) override;
    QString GetObjIDFieldname() const override;
    void ChangeADCIDs(const TStringList& IDCon) override;
    // The layer type lt_KolvexKGF; the first single-object command becomes the hotlink.
    void AfterInitProperties() override;
    qint32 ClassImageIndex() const override { return 210; }

protected:
    TKClass_EGIS_LayerCrossSection() = default;
    void InitProperties() override;

private:
    TKClass_EGIS_Map* Map() const;
    void AddSectionLineShape(const TKClass_SectionPoints& Points, qint32 DocumentID, const QString& DocumentName);
};
