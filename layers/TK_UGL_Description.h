#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "projects/KolvexObjectClassData.h"

#include <QtCore/QString>

class TKClass_Dictionary;
class TKClass_UGL_GroundType;
class TKClass_UGL_GroundTypes;
class TKClass_UGL_LayerData;
class TKXMLNode;

// The description of a main layer or sub-layer: the interbedding code and the ground types
// (class id 556). The code "no" means one ground type; any other text is a code of the
// standard's interbedding dictionary and means several interbedded ground types.
class TKClass_UGL_Description : public TK_Kolvex, public IKolvexUGLLayerDescription {
    TK_DECLARE_CLASS(TKClass_UGL_Description, TK_Kolvex)
public:
    static constexpr quint8 PropInterbeddingCode = 1;
    static constexpr quint8 ObjGroundTypes = 2;

    QString InterbeddingCode() const { return GetPVString(PropInterbeddingCode); }
    void SetInterbeddingCode(const QString& value) { SetPVString(PropInterbeddingCode, value); }
    TKClass_UGL_GroundTypes* GetUGL_GroundTypes() const;

    // --- Run time, not stored: written by the layer classification of a layer query through
    // the record tag of the layer table (CreateKolvexLayerTable).
    QString ClassIds;     // the ids of the matching classes joined by "; "
    QString ClassNames;   // their names joined by "; "
    QString ClassValue;   // a number with four decimals

    // The enclosing layer data, or none.
    TKClass_UGL_LayerData* LayerData() const;
    // The code differs from "no" (case-sensitive).
    bool IsInterbedded() const;
    // Interbedded: ground types added up to two; else the list cut to one, or one added to an
    // empty list.
    void CheckGroundTypeCount();
    // The first ground type, or none.
    TKClass_UGL_GroundType* MainGroundType() const;
    // The standard's interbedding dictionary, or none.
    TKClass_Dictionary* GetInterbeddedDictionary() const;
    // False for an empty code; true without an interbedding dictionary; else the multi-code
    // validation of the code against that dictionary.
    bool HasValidInterbeddedCode() const;
    // ClassValue up to its first ".", right-trimmed; empty without a ".".
    QString AGSLegendNumber() const override;
    qsizetype GroundTypeCount() const override;
    IKolvexUGLGroundType* GroundTypeAt(qsizetype Index) const override;
    QString GetClassIds() const override { return ClassIds; }
    QString GetClassNames() const override { return ClassNames; }
    QString GetClassValue() const override { return ClassValue; }
    void SetClassIds(const QString& Value) override { ClassIds = Value; }
    void SetClassNames(const QString& Value) override { ClassNames = Value; }
    void SetClassValue(const QString& Value) override { ClassValue = Value; }
    // Appends "INTERBEDDING" with its ground types (the layer XML).
    void UGLXML(TKXMLNode* ParentNode, quint8 TranslateTRC);

protected:
    TKClass_UGL_Description() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
