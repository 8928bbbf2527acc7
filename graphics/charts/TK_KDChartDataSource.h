#pragma once

// STORED FORMAT: the data source of a chart series. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KQSingleQuery;
class TKClass_PreSelection;
class TKClass_TableSelection;

// Where a chart series takes its objects from (class id 315): DataSourceType 0 the object query
// named by QueryName, any other value the measurement data the chart loads for its group (the
// value is the identifier type of its object list); the kind filter, the object of a
// multi-object frame, the sample number and the record selections.
class TKClass_KDChartDataSource : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartDataSource, TK_Kolvex)
public:
    static constexpr quint8 PropDataSourceType = 1;
    static constexpr quint8 PropINVArtenField = 2;
    static constexpr quint8 PropINVArten = 3;
    static constexpr quint8 PropINVArtenExcl = 4;
    static constexpr quint8 PropMFrameObjIndex = 5;
    static constexpr quint8 ObjPreSelection = 6;
    static constexpr quint8 ObjTableSelection = 7;
    static constexpr quint8 PropQueryName = 8;
    static constexpr quint8 PropNotUsedStringProperty1 = 9;
    static constexpr quint8 PropSampleNumber = 10;
    static constexpr quint8 PropNotUsedByteProperty1 = 11;

    // The data source type of a query source.
    static constexpr quint8 QueryDataSource = 0;

    // 8.
    quint8 DataSourceType() const { return GetPVByte(PropDataSourceType); }
    void SetDataSourceType(quint8 value) { SetPVByte(PropDataSourceType, value); }
    QString INVArtenField() const { return GetPVString(PropINVArtenField); }
    void SetINVArtenField(const QString& value) { SetPVString(PropINVArtenField, value); }
    QString INVArten() const { return GetPVString(PropINVArten); }
    void SetINVArten(const QString& value) { SetPVString(PropINVArten, value); }
    bool INVArtenExcl() const { return GetPVBoolean(PropINVArtenExcl); }
    void SetINVArtenExcl(bool value) { SetPVBoolean(PropINVArtenExcl, value); }
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }
    TKClass_PreSelection* PreSelection() const;
    TKClass_TableSelection* TableSelection() const;
    // "->UTQREP", the frame's own object query.
    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& value) { SetPVString(PropQueryName, value); }
    // 1.
    quint16 SampleNumber() const { return GetPVWord16(PropSampleNumber); }
    void SetSampleNumber(quint16 value) { SetPVWord16(PropSampleNumber, value); }

    // The nearest enclosing chart parameters hold a chart of the grain-size kind.
    bool SerieInGrainChart() const;
    // The query the series takes its objects from: none unless DataSourceType is 0 and QueryName
    // is set; then the query source of that name in the group of the enclosing element.
    TKClass_KQSingleQuery* QuerySource() const;

    // Message 3141 "Data source".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 25; }
    quint16 ClassChangeMsg() const override { return 203; }
    // In a grain-size chart the grain editor's key TKFrame_DataScourceGrain, else the own.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // The pre-selection and the table selection, except in a grain-size chart.
    void TreeViewUI_CreateChildNodes() override;
    // The enclosing graphic element.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KDChartDataSource() = default;
    void InitProperties() override;
};

// The frame key of the data source of a grain-size chart (no model of its own).
class TKFrame_DataScourceGrain : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_DataScourceGrain, TK_Kolvex)
protected:
    TKFrame_DataScourceGrain() = default;
};
