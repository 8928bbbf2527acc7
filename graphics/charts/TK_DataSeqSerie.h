#pragma once

// STORED FORMAT: a series of a data sequence. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "projects/SV_GraphicPics.h"

#include <memory>
#include <vector>

class TKClass_DataSeqGraphic;
class TKClass_DataSeqParam;
class TKClass_KolvexObject;
class TKClass_LegendMacros;
class TKClass_PreSelection;
class TKClass_Table;
class TKClass_ValueAxisParams;
class TWO_System;

// The kinds of series; every stored series is a normal one.
enum TDataSeqSerieType : quint8 {
    dsst_normal,
    dsst_statistic,
};

// The values of one object shown by a series and the pictures made from them.
class TDataSequenceObjectData {
public:
    TDataSequenceObjectData();
    ~TDataSequenceObjectData();
    TDataSequenceObjectData(const TDataSequenceObjectData&) = delete;
    TDataSequenceObjectData& operator=(const TDataSequenceObjectData&) = delete;

    // Field 0 depth, 1 value text, 2 optional macro text, 3 angle.
    static constexpr qint32 FieldDepth = 0;
    static constexpr qint32 FieldValue = 1;
    static constexpr qint32 FieldMacro = 2;
    static constexpr qint32 FieldAngle = 3;

    QString INVID;
    // The loaded values (fields above) and the values of the band's second parameter (field 0
    // depth, field 1 value); both owned.
    TKOwned<TKClass_Table> LoadedData;
    TKOwned<TKClass_Table> LinkedData;
    TSVO_DataSeqPics SONPics;
    // The range of the numeric values.
    double MinValue = 0.0;
    double MaxValue = 0.0;
    double Elevation = 0.0;

    // The last picture; none without pictures.
    TSVO_DataSeqPic* GetLastPic();
    // A copy of the first loaded record at MaxDepth, so that a single general-data value reaches
    // the deepest depth; nothing without records.
    void SetGeneralDataMaxDepth(double MaxDepth);
    // The deepest picture ending at or above PageStart and not above PageRangeInfo's before depth
    // becomes its before-range record (BeforeBegPicture its index). When no picture ends at or
    // above PageStart and the pictures are not in automatic range, their own before-range values
    // are taken and BeforeBegPicture is -1.
    void GetBeforePageRangeInfo(double PageStart, TSVO_DataSeqRangeInfo& PageRangeInfo) const;
    // Picture Index: its LG as Y, the values, LGCalculated as YCalculated, its text and colour;
    // false out of range.
    bool GetSonYWert(qsizetype Index, double& Y, double& Wert, double& SecWert, bool& WertOK, bool& SecWertOK,
                     bool& YCalculated, QString& AnTxt, quint32& PicColor) const;
    bool GetSonAngle(qsizetype Index, double& AAngle) const;
};

// The runtime data of a series: one object data per object shown and the stacked pictures.
class TDataSequenceSeriesData {
public:
    std::vector<std::unique_ptr<TDataSequenceObjectData>> ObjectData;
    // Pictures built by stacking.
    TSVO_DataSeqPics StapelPics;
    // The value range over the objects.
    double MinValue = 0.0;
    double MaxValue = 0.0;

    // Removes every object data and the stacked pictures.
    void ClearPictures();
    // Resets the own range to +-1.7e38 and widens it and the given range by every object data
    // that has pictures; false when none has.
    bool GetMinMaxData(double& MinData, double& MaxData);
    // The first object data; none without.
    TDataSequenceObjectData* GetMasterObjectData() const;
    // Its pictures when it has any; none else.
    TSVO_DataSeqPics* GetMasterSONPics() const;
    // The stacked pictures become the first object's pictures; the stacked list starts empty.
    void StapelToSONPics();
    // The loaded values of object Index; none out of range.
    TKClass_Table* GetParamValueTab(qsizetype Index) const;
    TDataSequenceObjectData* AddObjectData(const QString& INVID, double ObjectElevation);
};

// One series of a data sequence (class id 131): its parameter, drawing, own value axis, caption
// and legend texts, and at run time the values loaded for each object and their pictures.
class TKClass_DataSeqSerie : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqSerie, TK_Kolvex)
public:
    static constexpr quint8 ObjParamDef = 1;
    static constexpr quint8 ObjGraphic = 2;
    static constexpr quint8 ObjParamAxisSerie = 3;
    static constexpr quint8 PropUserCaption = 4;
    static constexpr quint8 ObjLegendMacros = 5;

    TKClass_DataSeqParam* ParamDef() const;
    TKClass_DataSeqGraphic* Graphic() const;
    TKClass_ValueAxisParams* ParamAxisSerie() const;
    // Replaces the parameter name in captions.
    QString UserCaption() const { return GetPVString(PropUserCaption); }
    void SetUserCaption(const QString& value) { SetPVString(PropUserCaption, value); }
    TKClass_LegendMacros* LegendMacros() const;
    // MFrameObjIndex of the parameter.
    qint32 MFrameObjIndex() const;
    // dsst_normal for every series; no type is stored, so a write changes nothing.
    TDataSeqSerieType SerieType() const { return dsst_normal; }
    void SetSerieType(TDataSeqSerieType) {}
    // Run time: the loaded values and pictures.
    TDataSequenceSeriesData* SeriesData() const { return FSeriesData.get(); }

    // ---- Parameter names ----
    // An empty (trimmed) name: the object's first data-sequence table name (empty without
    // object). A "$" macro longer than one character: translated against the object's general
    // data when an object is given. Otherwise the name itself.
    static QString GetFinalParamName(const QString& ParamDefParamName, const TKClass_KolvexObject* KolvexObject);
    // Of the series' parameter and of the link's parameter.
    QString GetFinalFirstParamName(const TKClass_KolvexObject* KolvexObject) const;
    QString GetFinalSecondParamName(const TKClass_KolvexObject* KolvexObject) const;
    // UserCaption when set; else the final first name without its source prefix.
    QString GetCaptionParamName(const TKClass_KolvexObject* KolvexObject) const;
    // The layer table of a layer parameter: from the 5th character up to the first ":",
    // trimmed; empty without ":".
    static QString GetLayerTabName(const QString& FinalParamName);

    // ---- Drawing rules ----
    // A curve legend of the chart kind with a chart name, or of the series kind with a
    // data-sequence name, on a curve, bars or curve with symbols.
    bool UseChartLegend() const;
    bool UseSeriesLegend() const;
    bool HasColorLegend() const { return UseChartLegend() || UseSeriesLegend(); }
    // The parameter starts with the general-data prefix.
    bool IsBasedOnGeneralData() const;
    // The owning element is part of a multi-object frame and MFrameObjIndex is 0.
    bool ShowAllMFrameObjects() const;
    // No table drawing and the series' axis draws itself.
    bool DrawSeparateParamAxis() const;
    // The table has an optional macro.
    bool ShouldUseOptionalMacro() const;
    // No object data holds a picture.
    bool IsEmptySerie() const;

    // ---- Pictures ----
    // The colours of a series legend: the object's data-sequence table named by the curve
    // legend's DataSequenceParam colours the first object's pictures (ColorPicturesByTable).
    // Nothing without an object.
    void CalculateSeriesLegend(const TKClass_KolvexObject* KolvexObject);
    // Every picture of the first object becomes white (16777215), then takes the number in field
    // 4 of the table's record at its bottom depth (rounded; a text that is no number keeps white).
    // Stops at the next picture once the action window's cancel flag is set.
    void ColorPicturesByTable(const TKClass_Table* LegendTable);
    // Empties object data and stacked pictures.
    void ClearPictures();
    // A value table from a layer-like source (field 3 bottom depth, field 4 value): each record
    // whose bottom depth the object accepts under the pre-selection appends depth and value,
    // after a gap row (0.001 above it, no value) when the record before was rejected; a depth of
    // 0 is written as 0.0001. Without an object every record is accepted.
    void AddValuesFromSndTable(TKClass_Table* DestTable, const TKClass_KolvexObject* KolvexObject,
                               const TKClass_Table* SourceTable, const TKClass_PreSelection* PreSelection) const;
    // The loaded values of one object as pictures over Von .. Bis (the whole depth with Auto),
    // with the records just outside as before- and after-range records; true when pictures were
    // made.
    bool CalcSONPic(TDataSequenceObjectData& ObjectData, double Von, double Bis, bool Auto) const;
    // The width of the longest master picture text in "8"s: in the table font (Einzelwerte) and,
    // unless the series is a table, in the peak-value font (Ausreisser); 0 without texts.
    void GetMaxTxtLen(const TWO_System& World, qint32& Einzelwerte, qint32& Ausreisser) const;
    // Curves and bars only: every picture at least the distance thick (CutAllDistance with
    // CutAll, else the curve's CutCurveDistance while CutCurve is set) becomes an empty picture
    // down to 0.001 above its bottom and a value picture 0.001 thick at its bottom.
    void SchneideLeerStellen(TSVO_DataSeqPics& Pictures, bool CutAll, double CutAllDistance) const;

    // The parameter name, or "(Automatic)" (message 1038) when it is empty; then " (" caption
    // ")" when a caption is set.
    QString UserClassName() const override;
    // By the drawing type: curve 65, bar 315, table 64, symbols 314, curve and symbols 312.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    // Series are compared by their display name.
    bool CollectionCompareItemID(QString& id) const override;
    // The parameter; the series' value axis unless the data sequence's value axis shares its
    // scale; the drawing; the legend texts.
    void TreeViewUI_CreateChildNodes() override;
    // When the data sequence's value axis shares its scale, the new series takes a copy of it.
    void AfterAddCollectionItem() override;

protected:
    TKClass_DataSeqSerie();
    ~TKClass_DataSeqSerie() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    std::unique_ptr<TDataSequenceSeriesData> FSeriesData;
};
