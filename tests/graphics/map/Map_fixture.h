#pragma once

#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_LayerElementarVector.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <memory>

// A map document of the tests: its layer list (sub-object 1), a viewer of 800 x 600 pixels at
// zoom 1 centred on (0, 0), and the tool, selection mode, Shift state, click point and drag
// rectangle a map view would hand over.
class TKTest_Map : public TK_Kolvex, public IEGISMapHost {
    TK_DECLARE_CLASS(TKTest_Map, TK_Kolvex)
public:
    static constexpr quint8 ObjLayers = 1;
    static constexpr quint16 TestClassID = 9000;

    TKClass_EGIS_Layers* Layers() const { return GetObjectAs<TKClass_EGIS_Layers>(ObjLayers); }

    TEGISViewer* MapViewer() const override { return Bound ? &Viewer : nullptr; }
    TKClass_EGIS_Layers* MapLayers() const override { return Layers(); }
    bool IsScreenDumpMap() const override { return ScreenDump; }
    TEGIS_CurrentMethod CurrentMethod() const override { return Method; }
    TEGIS_SelectionMode SelectionMode() const override { return Mode; }
    bool ShiftHeld() const override { return Shift; }
    QPointF ClickPoint() const override { return Click; }
    QRectF DragRect() const override { return Drag; }
    // The map document's rule: remove deselects, add selects, new toggles with Shift.
    bool GetSelectionFlag(const TEGISShape& Shape) const override;

    mutable TEGISViewer Viewer;
    bool Bound = true;
    bool ScreenDump = false;
    TEGIS_CurrentMethod Method = methSelect;
    TEGIS_SelectionMode Mode = selModeNew;
    bool Shift = false;
    QPointF Click;
    QRectF Drag;

protected:
    TKTest_Map() = default;
    void InitProperties() override;
};

struct TTestPoint {
    double X = 0;
    double Y = 0;
    QString Name;
    QString ID;
};

// A vector layer of the tests, built at once over an in-memory point layer with the fields
// NAME and ID (the object identifier) in the coordinate system EPSG; FailBuild makes the
// building fail with the load error.
class TKTest_PointLayer : public TKClass_EGIS_LayerElementarVector {
    TK_DECLARE_CLASS(TKTest_PointLayer, TKClass_EGIS_LayerElementarVector)
public:
    static constexpr quint16 TestClassID = 9001;

    void DoBuildLayer(TEGIS_LoadMode LoadType) override;
    QString GetObjIDFieldname() const override { return QStringLiteral("ID"); }
    // Keeps the identifiers equal to the selected shapes.
    void ShapeSelectionChanged(TEGISShape& AShape) override;

    QList<TTestPoint> Points;
    qint32 EPSG = 0;
    bool FailBuild = false;
    qint32 Builds = 0;

protected:
    TKTest_PointLayer() = default;
};

// The message texts, the classes of the map library, its queries and the test layer (under
// its test id), and a map with helpers to add layers.
class MapFixture : public MessagesFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    TKTest_PointLayer* AddPointLayer(const QString& Name, const QList<TTestPoint>& Points, qint32 EPSG = 0);
    // A program configuration in a temporary folder (freed after the test); its program data
    // folder without the trailing delimiter.
    QString UseProgramConfig();

    static QByteArray Record(TK_Kolvex& Object);

    TKOwned<TKTest_Map> Map;

private:
    std::unique_ptr<QTemporaryDir> FConfigRoot;
};
