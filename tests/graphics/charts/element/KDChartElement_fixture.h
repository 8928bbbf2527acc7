#pragma once

#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_TC.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"   // TKClass_LoadedKolvexObject
#include "graphics/document/TK_GraphicGroup.h"
#include "measurements/TK_MesdataInvidList.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <vector>

class TKClass_KDChartSerie;
class TKClass_KDTimeLineSerie;

// A group of the chart tests: a single- or multi-object frame by its placement's kind. Its
// data operations answer what the test sets: the frame object (or none, then the database view
// answers), the objects of a multi-object frame, the object ids of each data-source kind, the
// measurement data and the source query, whose result raises when QueryError is set. Calls
// notes them: "ids 1", "mframe 2 1" (0-based object, kind), "load P1|P2 WAS", "query Q".
class TKClass_ChartTestFrame : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKClass_ChartTestFrame, TKClass_GraphicGroup)
public:
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override { return FrameObject; }
    TPJO_Database* GetGroupDataBase() override { return Database; }
    bool GetGroupINVIDList(quint16 INVIDType, TStringList& INVIDList, const QString& INVArten,
                           const QString& INVArtenField, bool INVArtenExcl, qint32& ActFrameObjectType,
                           QString& ActFrameObjectID) override;
    void LoadGroupMessData(const TStringList& AInvidList, const TStringList& ADatTypList) override;
    TKClass_MesdataInvidList* GetGroupMessData() override { return MessData; }
    TKClass_KQSingleQuery* GetGroupSourceQuery(const QString& SourceName) override;
    TKClass_Table* GetGroupSourceQueryResult(TKClass_KQSingleQuery& Query, TPJO_Database& Database,
                                             qint32 ObjectType, const QString& ObjectID) override;
    qint32 GetMFrameObjectCount() override { return qint32(MFrameObjects.size()); }
    using TKClass_GraphicGroup::GetObjectFromMFrame;
    TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, quint16 INVIDType, TStringList& INVIDList,
                                                    const QString& INVArten, const QString& INVArtenField,
                                                    bool INVArtenExcl, qint32& ActFrameObjectType,
                                                    QString& ActFrameObjectID) override;

    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned
    TPJO_Database* Database = nullptr;                   // not owned
    TKClass_MesdataInvidList* MessData = nullptr;        // not owned
    // The object ids the frame object gives (single frame) and each object of a multi frame.
    QStringList INVIDs;
    QList<TKClass_LoadedKolvexObject*> MFrameObjects;   // not owned
    QList<QStringList> MFrameINVIDs;
    TKClass_KQSingleQuery* SourceQuery = nullptr;   // not owned
    TKClass_Table* QueryResult = nullptr;           // not owned
    bool QueryError = false;
    QStringList Calls;

protected:
    TKClass_ChartTestFrame() = default;
};

// What a builder of the measurement layer was asked: the kind ("triangle", "xy", "piper" ...),
// the request's object ids, data types, data-source kind and frame object, whether a query
// result came, and the kind's own texts (formulas and flags).
struct TChartBuilderCall {
    QString Kind;
    QStringList INVIDs;
    QStringList DataTypes;
    quint8 DataSourceType = 0;
    QString FrameObjectID;
    bool HasQueryResult = false;
    QString TextMacro;
    QStringList Texts;
};

// The measurement loader of the chart tests, installed while the fixture runs: every builder
// notes its call and appends the points PointsPerCall gives for it (each a list of column texts).
struct TChartBuilderRecorder {
    std::vector<TChartBuilderCall> Calls;
    std::function<QList<QStringList>(const TChartBuilderCall&)> PointsPerCall;
    static TChartBuilderRecorder* Current;
};

// The charts, documents, queries and project objects registered; a chart element in a test frame
// inside a graphic document, the frame on a database object (never connected), with measurement
// data of its own; the recording loader installed.
class KDChartElementFixture : public KolvexObjectFixture {
public:
    // Point records into a table: one per row, the row's texts in columns 0, 1, 2 ...
    static void SetPoints(TKClass_Table& Table, const QList<QStringList>& Rows);
    // Columns 0 and 1 of every record as "x|y", joined by ", ".
    static QString XY(const TKClass_Table& Table);

protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // A loaded object of the test object type named by its long name.
    TKClass_LoadedKolvexObject* AddObject(const QString& LongName);
    TKClass_KDChartSerie* AddSerie(const QString& Caption);
    // The frame becomes a multi-object frame of the objects, each with its object ids.
    void MakeMultiFrame(const QList<QStringList>& ObjectINVIDs);
    TPJO_Database Database{ADO_DataBase, QStringLiteral("ChartDB")};
    TKOwned<TKClass_Graphic> Document;
    TKClass_ChartTestFrame* Frame = nullptr;   // owned by the document
    TKClass_DrawKDChart* Chart = nullptr;      // owned by the frame
    TKOwned<TKClass_MesdataInvidList> MessData;
    std::vector<TKOwned<TKClass_LoadedKolvexObject>> Objects;
    TChartBuilderRecorder Recorder;

private:
    TKMeasurementDataLoaderFactory FPreviousLoader = nullptr;
};
