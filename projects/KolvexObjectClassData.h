#pragma once

#include "core/model/TK_ClassDescriptor.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

enum class TTranslateTextKind : quint8;
class TKClass_DatabaseProject;
class TKClass_FieldDefs;
class TKClass_KolvexObject;
class TKClass_Record;
class TKClass_Table;
class TKClass_TableStructure;
class TKClass_Tables;

// What a class kept as class data of a project object prepares once a project has loaded it into
// the object: the ground-description borehole its samples, the foundation-analysis classes their
// properties. Such a class implements it beside TK_Kolvex; loading asks every loaded class-data
// object for it.
class IKolvexObjectClassData {
public:
    // The class's user class name becomes the object's LONGNAME and SHORTNAME before the
    // preparation runs.
    virtual bool NamesItsObject() const { return false; }
    virtual void PrepareAfterObjectLoad(TKClass_KolvexObject& KolvexObject, TKClass_DatabaseProject& Project) = 0;
    // The object's project id and number changed (INVID_ChangePRBINVID): class data that keeps
    // INVIDs of the object re-bases them. Nothing here.
    virtual void ObjectINVIDChanged(const QString& NewPRJID, qint32 NewLOCID) {}

protected:
    ~IKolvexObjectClassData() = default;
};

// The dynamic measurement data (class 897) kept as class data of an object's table of type 37:
// its result tables, each with its table description (descriptor and name). The measurement
// data class implements it beside TK_Kolvex; class data that does not gives the object no
// dynamic measurement data.
class IKolvexDynamicMeasurementData {
public:
    // The data tables in their order; none when there are none.
    virtual TKClass_Tables* GetDataTables() const = 0;

protected:
    ~IKolvexDynamicMeasurementData() = default;
};

// ---- The configurable layer description of a borehole (class 539, the class data of
// "K1GROUND"). The layer-description library implements these views on its classes; the
// project object reaches them from a table's class data (ObjectAs<IKolvexUGLDescription>), so
// that it draws, labels, exports and converts such a description without linking that library.

constexpr quint16 UGLBoreholeClassID = 539;

// A ground type of a description.
class IKolvexUGLGroundType {
public:
    // The value of the property with that id; empty when the ground type has none.
    virtual QString GroundTypePropertyValue(quint16 PropertyId) const = 0;
    // The configured ground type's structure and a runtime record of it, both owned by the
    // caller; none and none without a configured ground type.
    virtual void CreateStructureAndRuntimeRecord(TKOwned<TKClass_TableStructure>& TableStructure,
                                                 TKOwned<TKClass_Record>& RuntimeRecord) const = 0;

protected:
    ~IKolvexUGLGroundType() = default;
};

// The description of a layer or sub-layer: its ground types (the first is the main one) and
// what the layer classification of a layer query wrote into it.
class IKolvexUGLLayerDescription {
public:
    virtual qsizetype GroundTypeCount() const = 0;
    virtual IKolvexUGLGroundType* GroundTypeAt(qsizetype Index) const = 0;
    virtual QString GetClassIds() const = 0;
    virtual QString GetClassNames() const = 0;
    virtual QString GetClassValue() const = 0;
    // What the layer classification writes: the ids and the names of the fulfilled layer
    // definitions (each joined by "; ") and the first one's result value.
    virtual void SetClassIds(const QString& Value) = 0;
    virtual void SetClassNames(const QString& Value) = 0;
    virtual void SetClassValue(const QString& Value) = 0;
    // The class value up to its first ".", right-trimmed; empty without a ".".
    virtual QString AGSLegendNumber() const = 0;

protected:
    ~IKolvexUGLLayerDescription() = default;
};

// A sub-layer of a main layer; its depths are absolute.
class IKolvexUGLSubLayer {
public:
    virtual double Top() const = 0;
    virtual void SetTop(double value) = 0;
    virtual bool HasTop() const = 0;
    virtual double Bottom() const = 0;
    virtual void SetBottom(double value) = 0;
    virtual bool HasBottom() const = 0;
    // The own depth when set, else the main layer's.
    virtual double GetTopCalculated() const = 0;
    virtual double GetBottomCalculated() const = 0;
    virtual double GetRemarkDepth() const = 0;
    virtual QString DescriptionText() const = 0;
    virtual QString GetDescriptionWithoutLF() const = 0;
    virtual bool PlotToGraphic() const = 0;
    virtual bool TransparentGraphic() const = 0;
    virtual IKolvexUGLLayerDescription* DescriptionView() const = 0;

protected:
    ~IKolvexUGLSubLayer() = default;
};

// A main layer: its top is the bottom of the layer before it, 0 for the first.
class IKolvexUGLLayer {
public:
    virtual double GetTop() const = 0;
    virtual double Bottom() const = 0;
    virtual void SetBottom(double value) = 0;
    virtual QString DescriptionText() const = 0;
    virtual QString GetDescriptionWithoutLF() const = 0;
    virtual QString GroundUnit() const = 0;
    // A filler for a gap between sample layers.
    virtual bool IsRuntimeEmptySampleLayer() const = 0;
    // The part of the layer to draw within a depth range; AutoRange draws the whole layer.
    virtual bool CheckInsertToGraphic(bool AutoRange, double RangeTop, double RangeBottom, double& NewTop,
                                      double& NewBottom) const = 0;
    virtual qsizetype SubLayerCount() const = 0;
    virtual IKolvexUGLSubLayer* SubLayerAt(qsizetype Index) const = 0;
    virtual IKolvexUGLLayerDescription* DescriptionView() const = 0;

protected:
    ~IKolvexUGLLayer() = default;
};

// The layer list of a borehole or of one of its samples.
class IKolvexUGLLayerList {
public:
    virtual qsizetype LayerCount() const = 0;
    virtual IKolvexUGLLayer* LayerAt(qsizetype Index) const = 0;
    // The first layer with top < depth <= bottom (depth 0: the first layer with top 0); none.
    virtual IKolvexUGLLayer* LayerByDepth(double ADepth) const = 0;
    // Appends a record (0 top, 1 bottom, 2 the name) per layer of the ground unit.
    virtual bool FindAllLayerByGroundUnitName(const QString& AGroundUnit, TKClass_Table& ADepthTab) const = 0;
    // The depth-numbered layer table of the layer queries (records tagged with their
    // descriptions: the table must not outlive the description).
    virtual void CreateKolvexLayerTable(TKClass_Table& LayerTable) const = 0;
    virtual QString GetDefaultMacro(TTranslateTextKind WhatText) const = 0;
    // Appends a copy of the layer (with its description and sub-layers); none when it is no
    // layer of a description.
    virtual IKolvexUGLLayer* AddLayerCopy(const IKolvexUGLLayer& Layer) = 0;

protected:
    ~IKolvexUGLLayerList() = default;
};

// The description itself: the borehole class implements it beside IKolvexObjectClassData.
class IKolvexUGLDescription {
public:
    virtual IKolvexUGLLayerList* LayerList() const = 0;
    // The layers of the sample with exactly that INVID, or none.
    virtual IKolvexUGLLayerList* SampleLayerList(const QString& INVID) const = 0;
    // Property 1: the coding standard.
    virtual quint16 StandardId() const = 0;
    virtual void SetStandardId(quint16 value) = 0;
    // The configuration's layer structure without the property fields (owned by the caller;
    // none without configuration) and the fields of the special translation styles.
    virtual TKOwned<TKClass_TableStructure> CreateLayerTableStructure() const = 0;
    virtual void AddSpecialTranslationStyleFields(TKClass_FieldDefs& FieldDefs) const = 0;
    // Whether a special translation style has the macro name (upper-cased), and the text its
    // style sheet makes of a main layer (SubLayer none) or of a sub-layer, in its language.
    virtual bool HasSpecialTranslationStyle(const QString& MacroName) const = 0;
    virtual QString SpecialTranslationStyleText(const QString& MacroName, const IKolvexUGLLayer* Layer,
                                                const IKolvexUGLSubLayer* SubLayer) = 0;
    virtual bool CalulateLayerSelection(double BottomDepth, const QString& Expression) const = 0;
    virtual qint32 SearchAndReplace(const QString& FieldName, const QString& SearchFor, const QString& ReplaceWith) = 0;
    virtual void UnitConversion(TUnitConversionType ConversionType) = 0;

protected:
    ~IKolvexUGLDescription() = default;
};
