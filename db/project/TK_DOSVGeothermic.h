#pragma once

// STORED FORMAT: the parameters travel as class data in class streams (class id 1079). A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexCollection.h"

#include <QtCore/QString>

class TKClass_IDList;
class TStringList;

constexpr quint16 DOSVGeothermicClassID = 1079;

// The parameters of a geothermal site search (class id 1079): where to search (the object table,
// its coordinate fields, the point, an extra condition), the distance classes and depth intervals
// of the assessment, the legend file with its two legends, and the GIS files of the geological
// position and the terrain model. All coordinates are in the search table's system.
class TKClass_DOSVGeothermic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DOSVGeothermic, TK_Kolvex)
public:
    static constexpr quint8 PropSearchTable = 1;
    static constexpr quint8 PropSearchXField = 2;
    static constexpr quint8 PropSearchYField = 3;
    static constexpr quint8 PropSearchX = 4;
    static constexpr quint8 PropSearchY = 5;
    static constexpr quint8 PropSearchCondition = 6;
    static constexpr quint8 ObjCalculationDistances = 7;
    static constexpr quint8 PropDepthIntervals = 8;
    static constexpr quint8 PropLegendFile = 9;
    static constexpr quint8 PropWLFLegendID = 10;
    static constexpr quint8 PropDISLegendID = 11;
    static constexpr quint8 PropCreateSitePlan = 12;
    static constexpr quint8 PropGeolPosShape = 13;
    static constexpr quint8 PropGeolPosField = 14;
    static constexpr quint8 PropDGMFile = 15;
    static constexpr quint8 PropSourceEPSG = 16;
    static constexpr quint8 PropDestEPSG = 17;

    // The descriptor of the object table searched (a table of the database's object types).
    QString SearchTable() const { return GetPVString(PropSearchTable); }
    void SetSearchTable(const QString& value) { SetPVString(PropSearchTable, value); }
    QString SearchXField() const { return GetPVString(PropSearchXField); }
    void SetSearchXField(const QString& value) { SetPVString(PropSearchXField, value); }
    QString SearchYField() const { return GetPVString(PropSearchYField); }
    void SetSearchYField(const QString& value) { SetPVString(PropSearchYField, value); }
    double SearchX() const { return GetPVReal(PropSearchX); }
    void SetSearchX(double value) { SetPVReal(PropSearchX, value); }
    double SearchY() const { return GetPVReal(PropSearchY); }
    void SetSearchY(double value) { SetPVReal(PropSearchY, value); }
    // A selection condition over the fields of the search table.
    QString SearchCondition() const { return GetPVString(PropSearchCondition); }
    void SetSearchCondition(const QString& value) { SetPVString(PropSearchCondition, value); }
    // The distance classes, ascending.
    TKClass_IDList* CalculationDistances() const { return GetObjectAs<TKClass_IDList>(ObjCalculationDistances); }
    // Comma-separated bottom depths of the intervals.
    QString DepthIntervals() const { return GetPVString(PropDepthIntervals); }
    void SetDepthIntervals(const QString& value) { SetPVString(PropDepthIntervals, value); }
    QString LegendFile() const { return GetPVString(PropLegendFile); }
    void SetLegendFile(const QString& value) { SetPVString(PropLegendFile, value); }
    qint32 WLFLegendID() const { return GetPVInt32(PropWLFLegendID); }
    void SetWLFLegendID(qint32 value) { SetPVInt32(PropWLFLegendID, value); }
    qint32 DISLegendID() const { return GetPVInt32(PropDISLegendID); }
    void SetDISLegendID(qint32 value) { SetPVInt32(PropDISLegendID, value); }
    quint8 CreateSitePlan() const { return GetPVByte(PropCreateSitePlan); }
    void SetCreateSitePlan(quint8 value) { SetPVByte(PropCreateSitePlan, value); }
    QString GeolPosShape() const { return GetPVString(PropGeolPosShape); }
    void SetGeolPosShape(const QString& value) { SetPVString(PropGeolPosShape, value); }
    QString GeolPosField() const { return GetPVString(PropGeolPosField); }
    void SetGeolPosField(const QString& value) { SetPVString(PropGeolPosField, value); }
    QString DGMFile() const { return GetPVString(PropDGMFile); }
    void SetDGMFile(const QString& value) { SetPVString(PropDGMFile, value); }
    qint32 SourceEPSG() const { return GetPVInt32(PropSourceEPSG); }
    void SetSourceEPSG(qint32 value) { SetPVInt32(PropSourceEPSG, value); }
    qint32 DestEPSG() const { return GetPVInt32(PropDestEPSG); }
    void SetDestEPSG(qint32 value) { SetPVInt32(PropDestEPSG, value); }

    // The last calculation distance; 0 without distances.
    qint32 GetMaxDistance() const;

    // Every property from the name=value line of its name. Reals take "," or "." (0 when empty
    // or invalid); with both "SourceEPSG" and "DestEPSG" integers the point is converted
    // between the two systems by the installed GIS services (kept as read without them), the
    // codes are not stored; "CalculationDistances" are comma-separated integers, ascending
    // without duplicates (a non-integer entry raises EConvertError), 2000 when none;
    // "WLFLegendID", "DISLegendID" only when integers; "CreateSitePlan", when an integer, is set
    // for 1 and cleared otherwise, else left.
    void InitParameters(const TStringList& Parameters);

protected:
    TKClass_DOSVGeothermic() = default;
    void InitProperties() override;
};

// Registers the class under 1079 unless a class holds the id already.
void RegisterDOSVGeothermicClass();
