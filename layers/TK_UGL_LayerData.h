#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "projects/KolvexObjectClassData.h"
#include "dictionaries/TK_Dictionary.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

class TKClass_Table;
class TKClass_UGL_Borehole;
class TKClass_UGL_Conf_Standard;
class TKClass_UGL_Description;
class TKClass_UGL_Layer;
class TKClass_UGL_Layers;
class TKClass_UGL_Sample;

// The layer list of a borehole or of a sample (class id 561).
class TKClass_UGL_LayerData : public TK_Kolvex, public IKolvexUGLLayerList {
    TK_DECLARE_CLASS(TKClass_UGL_LayerData, TK_Kolvex)
public:
    static constexpr quint8 ObjLayers = 1;

    TKClass_UGL_Layers* GetUGL_Layers() const;
    // The enclosing borehole and sample, or none.
    TKClass_UGL_Borehole* Borehole() const;
    TKClass_UGL_Sample* Sample() const;
    // The coding standard of the enclosing borehole, or none.
    TKClass_UGL_Conf_Standard* UGL_Conf_Standard() const;
    // The enclosing borehole's unit type; tuc_metric without a borehole.
    TUnitType UnitType() const;
    // The standard's interbedding dictionary; empty without a standard.
    QString InterbeddedDictionaryName() const;
    // The display text of a description: for an interbedded one the code in plain text and a
    // blank, then the display texts of its ground types joined by " / ".
    QString LayerUserClassName(const TKClass_UGL_Description& Description) const;
    // "$GEOLDESC$\§\$GEOLDESC$§" whatever the text kind: the text macro of the default layer
    // text.
    QString GetDefaultMacro(TWB_WhatText WhatText) const override;
    // The first layer with top < depth <= bottom; depth 0 gives the first layer with top 0.
    // Depths compare tolerantly.
    TKClass_UGL_Layer* FindMainLayerByDepth(double ADepth) const;
    // Appends a record (0 top, 1 bottom, 2 the name) per layer of the ground unit; whether
    // there was any.
    bool FindAllLayerByGroundUnitName(const QString& AGroundUnit, TKClass_Table& ADepthTab) const override;
    // The depth-numbered layer table of the layer queries: the configuration's layer structure
    // with every standard's property fields, a record per main layer and per sub-layer with the
    // record tag pointing at its description (not owned: the table must not outlive the
    // borehole). Nothing without borehole and configuration.
    void CreateKolvexLayerTable(TKClass_Table& LayerTable) const override;
    qsizetype LayerCount() const override;
    IKolvexUGLLayer* LayerAt(qsizetype Index) const override;
    IKolvexUGLLayer* LayerByDepth(double ADepth) const override;
    IKolvexUGLLayer* AddLayerCopy(const IKolvexUGLLayer& Layer) override;
    // The last layer's bottom, 0 for an empty list.
    double LastLayerBottom() const;
    // Every bottom and sub-layer depth by "m_ft.@8.2"; a value is written back only when it was
    // converted.
    void UnitConversion(TUnitConversionType ConversionType);

    // Message 3957, inside a sample the sample's display text; image 28; change code 296.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_UGL_LayerData() = default;
    void InitProperties() override;
};
