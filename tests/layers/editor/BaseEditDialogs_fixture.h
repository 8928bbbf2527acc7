/*
 * Builds the surroundings of a dialog test in three steps and takes them down in reverse, and
 * offers a paint device whose drawing can be compared as data. QPainter draws on the recorder as
 * on any device, but the engine behind it appends figures to a list instead of setting pixels.
 * State changes reach the engine through updateState and are kept there. A draw call then maps its
 * shape with the stored transform and saves it with the pen, brush and font in force at that
 * moment.
 */
#pragma once

// The fixture of the editor's small dialogs: the user-interface test with the message tables,
// the persistent classes of the project object and the system structures; and a paint device
// that records the figures and texts drawn on it.

#include "tables/TK_SystemStructures.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestPaintDevice.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>


class BaseEditDialogsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // Takes the function that registers the persistent classes and runs before the base
        // set-up. The system structures come last here and are freed first in TearDown.
        StartTestMessages(RegisterBaseEditObjectClasses);
        TKolvexUiTest::SetUp();
        CreateSystemStructures();
    }
    void TearDown() override
    {
        FreeSystemStructures();
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }
};

// A device of Width x Height pixels at 96 dpi that keeps what is drawn on it, in device pixels.
class TFigureRecorder : public TKTestPaintDevice {
public:
    // There are fewer kinds than draw calls: a point is recorded as fk_Line and a path as
    // fk_Polygon.
    enum TKind { fk_Line, fk_Rect, fk_Ellipse, fk_Polygon, fk_Text, fk_Pixmap };
    struct TFigure {
        TKind Kind;
        QRectF Box;          // the figure's bounding box (a line: from top-left to bottom-right)
        QLineF Line;         // lines only
        QString Text;        // texts only, with the origin in Box.topLeft()
        QColor PenColor;
        QColor BrushColor;   // invalid without brush
        QFont Font;
    };

    TFigureRecorder(int width, int height) : TKTestPaintDevice(width, height) {}
    QPaintEngine* paintEngine() const override { return &FEngine; }
    const QList<TFigure>& Figures() const { return FEngine.Figures; }
    // Gives copies in drawing order, so they stay valid after Clear().
    QList<TFigure> Of(TKind kind) const
    {
        QList<TFigure> result;
        for (const TFigure& f : FEngine.Figures)
            if (f.Kind == kind)
                result.append(f);
        return result;
    }
    void Clear() { FEngine.Figures.clear(); }

private:
    class TEngine : public QPaintEngine {
    public:
        // With all features claimed, QPainter passes shapes on untransformed instead of emulating
        // what is missing. That is why the engine applies the transform itself.
        TEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        // Returning false would keep QPainter from becoming active, and nothing would be recorded.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            // Just the flagged parts of the state are read; the others keep their last value.
            const QPaintEngine::DirtyFlags flags = state.state();
            if (flags & QPaintEngine::DirtyTransform)
                FTransform = state.transform();
            if (flags & QPaintEngine::DirtyPen)
                FPen = state.pen();
            if (flags & QPaintEngine::DirtyBrush)
                FBrush = state.brush();
            if (flags & QPaintEngine::DirtyFont)
                FFont = state.font();
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i) {
                const QLineF l = FTransform.map(lines[i]);
                // The box is normalized while Line keeps its direction: a line from (10, 5) to (2,
                // 9) gets a box at (2, 5) of size 8 x 4.
                add(fk_Line, QRectF(l.p1(), l.p2()).normalized()).Line = l;
            }
        }
        void drawLines(const QLine* lines, int count) override
        {
            for (int i = 0; i < count; ++i) {
                const QLineF l(lines[i]);
                // Handed on to the floating-point version, so that mapping and recording stand in
                // one place.
                drawLines(&l, 1);
            }
        }
        void drawRects(const QRectF* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                add(fk_Rect, FTransform.mapRect(rects[i]));
        }
        void drawRects(const QRect* rects, int count) override
        {
            for (int i = 0; i < count; ++i) {
                const QRectF r(rects[i]);
                drawRects(&r, 1);
            }
        }
        void drawEllipse(const QRectF& r) override { add(fk_Ellipse, FTransform.mapRect(r)); }
        void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
        {
            QPolygonF polygon;
            for (int i = 0; i < count; ++i)
                polygon << FTransform.map(points[i]);
            add(fk_Polygon, polygon.boundingRect());
        }
        void drawPath(const QPainterPath& path) override { add(fk_Polygon, FTransform.map(path).boundingRect()); }
        void drawPoints(const QPointF* points, int count) override
        {
            for (int i = 0; i < count; ++i) {
                const QPointF p = FTransform.map(points[i]);
                // A point becomes a line of length zero.
                add(fk_Line, QRectF(p, p)).Line = QLineF(p, p);
            }
        }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override
        {
            add(fk_Pixmap, FTransform.mapRect(r));
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // The reference points into the list and holds only until the next figure is appended,
            // so it is filled at once.
            TFigure& figure = add(fk_Text, QRectF(FTransform.map(p), QSizeF()));
            figure.Text = item.text();
            figure.Font = item.font();
        }
        Type type() const override { return QPaintEngine::User; }
        QList<TFigure> Figures;

    private:
        TFigure& add(TKind kind, const QRectF& box)
        {
            // An invalid colour marks a missing brush, since a brush of style NoBrush still has a
            // colour that would look like a real fill.
            Figures.append({kind, box, QLineF(), QString(), FPen.color(),
                            FBrush.style() == Qt::NoBrush ? QColor() : FBrush.color(), FFont});
            return Figures.last();
        }
        QTransform FTransform;
        QPen FPen;
        QBrush FBrush;
        QFont FFont;
    };
    // Mutable because paintEngine() is const but has to return a pointer through which QPainter
    // changes the engine.
    mutable TEngine FEngine;
};
