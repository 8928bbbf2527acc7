#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictCodeTransformer;
class TKClass_DictCodeTransformers;
class TKClass_ObjectConvertOptions;
class TKClass_SvzCodeTransformer;

// The conversion of one group of source object types (class id 830): its options, the
// general-data transformer, the layer-description transformer and further table transformers.
// The name and object-type idents are those of config/KolvexObjectConversionModel.h, which the
// conversion frame edits.
class TKClass_ObjectConversion : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectConversion, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropObjectTypes = 2;
    static constexpr quint8 ObjOptions = 3;
    static constexpr quint8 ObjGenCodeTransformer = 4;
    static constexpr quint8 ObjSvzCodeTransformer = 5;
    static constexpr quint8 ObjDictTransformers = 6;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    // The descriptors of the source object types, one per line.
    QString ObjectTypes() const { return GetPVString(PropObjectTypes); }
    void SetObjectTypes(const QString& value) { SetPVString(PropObjectTypes, value); }

    TKClass_ObjectConvertOptions* GetObjectConvertOptions() const;
    TKClass_DictCodeTransformer* GetGenCodeTransformer() const;
    TKClass_SvzCodeTransformer* GetSvzCodeTransformer() const;
    TKClass_DictCodeTransformers* GetDictTransformers() const;

    // Whether a line of ObjectTypes equals the object type ignoring case (blanks count).
    bool HasObjectType(const QString& AObjectType) const;
    // The default content, when "SVZ-SEP1-SEP3.trl" lies in the configuration folder (found
    // without regard to case): the layer-description transformer imports it, then
    // AddDefaultMapping. Without the file (or without a configuration) nothing changes.
    void Initialize();
    // Appends the default general-data rules (older general data to "S3STAMM") to the
    // general-data transformer.
    void AddDefaultMapping();

    // Name (empty when it is empty); image 97.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // By the ConversionType of the enclosing configuration: for SEP3 the options, the
    // general-data and the layer-description transformer; otherwise the general-data transformer
    // and the further table transformers; outside a configuration none.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_ObjectConversion() = default;
    void InitProperties() override;
};
