#pragma once

// Test-only writer of the previous version's graphic files: drawing records, elements, column
// records, object frames, sections, site plans, scene lists, charts, documents and layout lists,
// byte for byte as core/legacy reads them for the graph version the writer is made for. The
// values written are fixed (the tests check them); the parameters are the ones the version
// branches and read-time corrections depend on.

#include "tests/core/legacy/KL3_Old_fixture.h"

#include <QtCore/QList>

class TOldGraphicWriter {
public:
    // Writes into bytes for graph version 0.graphLo.
    TOldGraphicWriter(TOldBytes& bytes, int graphLo)
        : b(bytes)
        , FLo(graphLo)
    {
    }
    int Lo() const { return FLo; }

    // The 16/32-bit switch: 32 bits from graph version 0.10, 16 bits before.
    void Coord(qint64 value);
    void Rect(qint64 left, qint64 top, qint64 right, qint64 bottom);
    // 80-bit extended, exact for every finite double.
    void Extended(double value);

    // Drawing records.
    void DrawSign(bool transparent = true);
    void RasterFill(bool transparent = true);
    void BaseFill();
    void Symbol();
    void Line(int penInd = 4);
    void Font(const QString& face = QStringLiteral("Arial"), int weight = 400);
    void TextParam(const QString& text);
    // Kind 0: the kind byte and the trailing fields.
    void EmptyPicture();
    void ScaleP(int verScale = 500);

    // Element bases. Every element is placed at (x, y) in the group rectangle (10, 20, 300, 400)
    // with the size (xw, yw).
    struct TPlace {
        int ident;
        qint64 x = 5;
        qint64 y = -7;
        qint64 xw = 100;
        qint64 yw = 50;
    };
    void Basis(const TPlace& place);
    void BaseRect(const TPlace& place, int minX = -3, int minY = 4);
    void BaseEllipse(const TPlace& place, qint64 minX = 6, qint64 minY = -8);
    void PGElement(const TPlace& place);

    // Objects with their stream id. Groups hold the elements written by items.
    void Group(int id, int ident, int count, const std::function<void(int index)>& items);
    void ERectangle();
    void EEllipse();
    void ECircle();
    void ELine(bool withAttributes = true);
    void EPolyline();
    void EText(int id = 3018, int ident = 9);
    void EPicture();
    void ESymbol();
    void EVarPict();
    void EKGL(bool timeLine, double firstDate = 730000.0, int fontBoldByte = 1);

    // Column records (their layouts without the element part).
    void DinColParam(int bsArt = 3);
    void AusbauParam();
    void ProbenParam(int width = 0, int align = 0);
    void GrundwParam();
    // From graph version 0.14 the first selection collection holds one selection and the second
    // none.
    void SondiParam(int pointWideX = -5);
    void MSkalaParam(double factor = 0.0);
    void SonderParam();
    void LTableParam();
    // Column elements with their stream ids and kinds.
    void Column(int id, int ident, const std::function<void()>& record);
    // Column i of the eight kinds: layer column, well, samples, groundwater, data sequence, depth
    // scale, symbol column, table.
    static constexpr int ColumnCount = 8;
    void ColumnItem(int index);
    // An object frame holding the eight columns, bound to object 42 with its stored data.
    void Profil();

    // Sections and plans.
    void Selections(int count);
    void ProjectRecord(int id = 2085);
    void PSBrg(double x, const QList<int>& scenes);
    void LPBrg(double x);
    // A scene list for scene-list version 0.sceneLo (its column records follow this writer's
    // graph version).
    void SScenen(int sceneLo, int sceneCount = 1);
    void PScenen(int sceneLo, int sceneCount = 1);
    void Schnitt();
    void Plan();

    // Charts.
    void ChartBrush();
    void ChartPen(int width = 1);
    void ChartFont(int boldByte = 1);
    void ChartAxis(const QString& title);
    void ChartTitle(const QString& text);
    void Chart(bool timeLine, double firstDate = 730000.0, double lastDate = 36406.0, int fontBoldByte = 1,
               int seriesCount = 4);

    // A document ("Kolvex20-CADGRF", or "Kolvex20-CADSHB" for a layout) with one item of every
    // top-level kind the conversion knows and of some it drops, each holding its elements.
    void Document(bool layout = false);
    // A document without items, layers and projection.
    void EmptyDocument(bool layout = false);

    TOldBytes& b;

private:
    int FLo;
};

// A graphic file of version 0.lo (every element kind; section and plan from their versions on).
QByteArray OldGraphicFile(int lo, bool layout = false);
// A layout list of version 0.lo with two layouts (graph version 0.15).
QByteArray OldLayoutListFile(int lo);
// Scene files: a section scene list and a site-plan scene list of version 0.lo with two scenes.
QByteArray OldSectionSceneFile(int lo);
QByteArray OldSitePlanSceneFile(int lo);
