#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The grid settings of one data type in the measurement editor (class id 848), kept per user
// under "ChildWindows\MesEdit\<data type descriptor>".

constexpr quint16 MesEditDatTypOptionsClassID = 848;

// The registry key of the window and of a data type below it.
QString MesEditRegistryKey();
QString MesEditDataTypeKey(const QString& DataTypeCode);

// The program keys of the measurement program list.
inline constexpr const char* kMesProgAll = "NULL";
inline constexpr const char* kMesProgUsed = "UsedCols";
inline constexpr const char* kMesProgLabOrder = "LabOrder";
inline constexpr const char* kMesProgAdHoc = "ad hoc";

class TKClass_MesEdit_DatTypOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesEdit_DatTypOptions, TK_Kolvex)
public:
    static constexpr quint8 PropMesProg = 1;
    static constexpr quint8 PropParameterGroup = 2;
    static constexpr quint8 PropShowStfGrp = 3;
    static constexpr quint8 PropShowUnits = 4;
    static constexpr quint8 PropShowGraphics = 5;
    static constexpr quint8 PropGraphicPage = 6;
    static constexpr quint8 PropShowExtMesValues = 7;
    static constexpr quint8 PropBelowLimitColor = 8;
    static constexpr quint8 PropCompareList = 9;
    static constexpr quint8 PropFastInput = 10;
    static constexpr quint8 PropDefaults = 11;
    static constexpr quint8 PropColors = 12;   // Color0..Color2, one per line

    QString MesProg() const { return GetPVString(PropMesProg); }
    void SetMesProg(const QString& Value) { SetPVString(PropMesProg, Value); }
    QString ParameterGroup() const { return GetPVString(PropParameterGroup); }
    void SetParameterGroup(const QString& Value) { SetPVString(PropParameterGroup, Value); }
    bool ShowStfGrp() const { return GetPVBoolean(PropShowStfGrp); }
    void SetShowStfGrp(bool Value) { SetPVBoolean(PropShowStfGrp, Value); }
    bool ShowUnits() const { return GetPVBoolean(PropShowUnits); }
    bool ShowGraphics() const { return GetPVBoolean(PropShowGraphics); }
    void SetShowGraphics(bool Value) { SetPVBoolean(PropShowGraphics, Value); }
    QString GraphicPage() const { return GetPVString(PropGraphicPage); }
    bool ShowExtMesValues() const { return GetPVBoolean(PropShowExtMesValues); }
    void SetShowExtMesValues(bool Value) { SetPVBoolean(PropShowExtMesValues, Value); }
    bool BelowLimitColor() const { return GetPVBoolean(PropBelowLimitColor); }
    QString CompareList() const { return GetPVString(PropCompareList); }
    bool FastInput() const { return GetPVBoolean(PropFastInput); }
    quint16 Defaults() const { return GetPVWord16(PropDefaults); }
    QString Color(int Index) const;

    // Run time: the fast-input increments and the text of the default record (Defaults = 1).
    qint32 FastInputYear = 0;
    qint32 FastInputMonth = 0;
    qint32 FastInputDay = 0;
    qint32 FastInputHour = 0;
    qint32 FastInputMinute = 0;
    QString DefaultValues;

    // Reads every value of the data type's key with its default; nothing when the program is
    // the start text's "ad hoc" one already. "<all parameters>" stored as program reads as "NULL",
    // a Defaults value outside 0..3 as 0.
    void ReadFromRegistry(const QString& DataTypeCode);

    // The analysis pane's pages by name ("ColumnChart" 0 .. "IonBalance" 5); -1 for another name.
    qint32 GetGraphicPageIndex() const;
    void SetGraphicPageIndex(qint32 Index);

    // Writes one value of the data type's key (booleans as 1 and 0).
    static void WriteString(const QString& DataTypeCode, const QString& Name, const QString& Value);
    static void WriteBool(const QString& DataTypeCode, const QString& Name, bool Value);
    static void WriteInteger(const QString& DataTypeCode, const QString& Name, qint32 Value);

protected:
    TKClass_MesEdit_DatTypOptions() = default;
    void InitProperties() override;
};

void RegisterMesEditDatTypOptionsClass();
