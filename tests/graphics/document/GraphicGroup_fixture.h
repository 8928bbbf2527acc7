#pragma once

#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "tests/graphics/document/ElementGeometry_fixture.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <memory>

class TKClass_Graphic;
class TKClass_KolvexObject;
class TKClass_SObjectFrame;
class TKClass_ScaleParams;
class TPJO_Database;

// A column of the group tests: its kind is the placement's Ident; its final depth, its depth
// range per page and its calculation level are set by the test. CalcDraw counts its runs, notes
// whether its group was updating and raises with Fail; SetParams writes the element name into
// Log; IsLinkedTo answers for LinkedTo.
class TKClass_KindColumn : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_KindColumn, TKClass_TestElement)
public:
    double GetMaxTiefe() override { return MaxDepth; }
    double GetMinTiefe() override { return MinDepth; }
    bool HasPict() override { return Pict; }
    qint32 GetPageC() override { return PageCount; }
    double GetPageBeg(qint32 Page) override { return PageBegins.value(Page - 1); }
    double GetPageEnd(qint32 Page) override { return PageEnds.value(Page - 1); }
    double GetMaxTiefeParams() override { return MaxDepthParams; }
    quint8 CalculationLevel() const override { return Level; }
    bool IsLinkedTo(const QString& LinkName) override;
    bool DisableMFrameObjektListWork() override { return DisableList; }
    bool PageSizeCanChange(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight) override;
    bool LOCVARS_AddInfoOK(qint32 VariableType, TLTO_CalculatedLocTypeVars& Variables) override;
    bool MFrameElevation(double& Elevation) override;
    QString MFrameCurrentSelectedObjectINVID() override { return SelectedINVID; }
    void CalcDraw(TKolvexDC& CalcDC) override;
    void SetParams() override;
    // Report UsedObjects (1-based frame objects, 0 for all) and UsedDataSources.
    void MFrameGetUsedObjects(TKClass_IDList& IDs) override;
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List) override;

    // Both answer MapAnswer and count their calls in MapCalls.
    bool EGIS_AssignMap(TK_Kolvex* MapDocument, qint32 LinkType) override;
    bool EGIS_RefreshMap(TK_Kolvex* Map, qint32 MapDocumentID, bool UseInstance) override;

    QList<quint32> UsedObjects;
    QStringList UsedDataSources;
    bool MapAnswer = false;
    qint32 MapCalls = 0;
    double MaxDepth = 0;
    double MinDepth = 0;
    double MaxDepthParams = 0;
    bool Pict = false;
    qint32 PageCount = 1;
    QList<double> PageBegins;
    QList<double> PageEnds;
    quint8 Level = 0;
    QString LinkedTo;
    bool DisableList = false;
    bool RefusePageSize = false;
    // LOCVARS_AddInfoOK answers this and counts its calls.
    bool AddsInfo = false;
    qint32 InfoCalls = 0;
    // MFrameElevation answers Elevation when set.
    bool HasElevation = false;
    double Elevation = 0;
    QString SelectedINVID;
    qint32 Calculations = 0;
    bool SawParentUpdate = false;
    bool Fail = false;
    QStringList* Log = nullptr;   // not owned

protected:
    TKClass_KindColumn() = default;
};

// A frame of the tests on the real group: its placement, element collection and scale
// parameters (3). The data operations answer what the test sets and note their calls in Calls
// ("RefreshData 1", "LoadGroupMessData 2 1" ...): the recording double of the frame-data
// services.
class TKClass_TestFrame : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKClass_TestFrame, TKClass_GraphicGroup)
public:
    TKClass_ScaleParams* ScaleParams() const;

    TKClass_ScaleParams* GetGroupScaleProperties() override;
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override { return FrameObject; }
    bool HasData() override { return Data; }
    TKClass_KQSingleQuery* GetGroupSourceQuery(const QString& SourceName) override;
    qint32 GetGroupObjectCount() override { return ObjectCount; }
    QString GetGroupINVID() override { return INVID; }
    QString GetGroupObjectINVID() override { return ObjectINVID; }
    void GetGroupObjectIDs(TStringList& Items) override;
    bool GetGroupINVIDList(quint16 INVIDType, TStringList& INVIDList, const QString& INVArten,
                           const QString& INVArtenField, bool INVArtenExcl, qint32& ActFrameObjectType,
                           QString& ActFrameObjectID) override;
    TKClass_DatabaseProject* GetGroupProject() override { return Project; }
    TPJO_Database* GetGroupDataBase() override { return Database; }
    void GetFrameQueryDataSources(TStringList& List) override;
    void LoadGroupMessData(const TStringList& AInvidList, const TStringList& ADatTypList) override;
    TKClass_MesdataInvidList* GetGroupMessData() override;
    QString GetInvObjectNameHint(qint32 DataSourceType, qint32 MFrameObjectIndex, qint32 ObjectIndex) override;
    qint32 GetMFrameObjectCount() override { return MFrameObjects.size(); }
    using TKClass_GraphicGroup::GetObjectFromMFrame;
    TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, QString& MPointINVID,
                                                    qint32& ActFrameObjectType, QString& ActFrameObjectID) override;
    QString GetMFrameObjectName(qint32 ObjectIndex) override;
    QString GetMFrameObjectNameHint(qint32 ObjectIndex) override;
    qint32 GetIconImageIndex() override { return Icon; }
    void RefreshData(bool ClearFrameQueryParams) override;

    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned
    TPJO_Database* Database = nullptr;                   // not owned
    TKClass_DatabaseProject* Project = nullptr;          // not owned
    // Answered as the measurement data and the source query (never dereferenced).
    TKClass_MesdataInvidList* MessData = nullptr;
    TKClass_KQSingleQuery* SourceQuery = nullptr;
    bool Data = true;
    qint32 ObjectCount = 0;
    QString INVID;
    QString ObjectINVID;
    QList<TKClass_LoadedKolvexObject*> MFrameObjects;   // not owned
    qint32 Icon = NoIcon;
    QStringList Calls;

protected:
    TKClass_TestFrame() = default;
    void InitProperties() override;
};

// Editor options with the frame icons switched on or off.
class TFrameIconOptions : public IKolvexDXFExportOptions {
public:
    bool ShowFrameIcons() const override { return Show; }
    bool Show = true;
};

constexpr quint16 KindColumnClassID = 64106;
constexpr quint16 TestFrameClassID = 64107;

// The geometry fixture with the project classes and system structures, the kind column, the test
// frame and the plain group, and the options with frame icons on. The document's page is
// 2100 × 2970.
class GraphicGroupFixture : public ElementGeometryFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // A plain group or a frame of the kind in the collection.
    static TKClass_GraphicGroup* AddPlainGroup(TKClass_GraphicObjects& Objects, qint32 X, qint32 Y, qint32 Width,
                                               qint32 Height, quint8 Layer = 1);
    static TKClass_TestFrame* AddFrame(TKClass_GraphicObjects& Objects, quint16 Kind, qint32 X, qint32 Y,
                                       qint32 Width, qint32 Height);
    // A column of the kind in the group, with its final depth.
    static TKClass_KindColumn* AddColumn(TKClass_GraphicGroup& Group, quint16 Kind, qint32 X, qint32 Y, qint32 Width,
                                         qint32 Height, double Depth = 0, const QString& Name = QString());

    // A new graphic, a layout or not.
    static TKOwned<TKClass_Graphic> NewGraphic(bool Layout);
    // A single-object frame of 1000 × 1500 at (100, 100) with a depth column in it.
    static TKClass_SObjectFrame* AddSFrame(TKClass_Graphic& Graphic);
    static TKClass_SObjectFrame* FirstFrame(const TKClass_Graphic& Graphic);
    // The frame's first child.
    static TKClass_KindColumn* Column(const TKClass_SObjectFrame& Frame);

    // The project object entered as a loaded object of the fixture (not prepared for drawing).
    TKClass_LoadedKolvexObject* Loaded(TKOwned<TKClass_KolvexObject> Object);
    // A project object of type TESTFRM, project AB1234, number 7: general data SHORTNAME "B 7",
    // MASSTAB, WINKEL (texts), ZCOORDB (elevation, a number) and the layer table LAYERS.
    static TKOwned<TKClass_KolvexObject> NewFrameObject(const QString& Scale, const QString& Angle);

    TFrameIconOptions Options;
    TKOwned<TKClass_LoadedKolvexObjects> LoadedObjects;
};
