#pragma once

#include "core/model/TK_Kolvex.h"

#include <utility>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_FieldDefs;
class TKClass_Record;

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

// One colour expression of the grid ("Color0" to "Color2"), stored as
// "colour;style;fields;condition": the font colour as a colour value (0x00BBGGRR), the font
// style as bits (1 bold, 2 italic, 4 underline, 8 strike-out), the parameters it applies to
// (comma-separated, empty for every parameter) and a selection condition over the value
// "$%CELLTEXT$", e.g. "$%CELLTEXT$ < 0".
struct TMesEditColorExpr {
    quint32 FontColor = 0;
    quint8 FontStyle = 0;
    QStringList Fields;
    QString Condition;

    // False for an empty or malformed text.
    bool Parse(const QString& Text);
    QString Text() const;
    bool AppliesTo(const QString& FieldName) const;
};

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

    // The colour expressions that are set, in the order Color0 to Color2.
    QList<TMesEditColorExpr> GetColorList() const;
    // The font colour and style of the first expression for the field whose condition the value
    // fulfils; false (colour and style unchanged) when none does. An empty value matches none; a
    // condition that cannot be evaluated counts as not fulfilled.
    bool GetColorByExpr(const QString& FieldName, quint32& FontColor, quint8& FontStyle, const QString& Value) const;

    // The default record (Defaults = 1): "DefaultValues" holds "FIELD=value" entries as comma
    // text. The entries in stored order.
    QList<std::pair<QString, QString>> DefaultRecordValues() const;
    // Writes the default values into the record by field name; fields the record lacks are
    // skipped. The number of values written.
    qint32 CopyDefaultRecord(TKClass_Record& Record, const TKClass_FieldDefs& FieldDefs) const;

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
