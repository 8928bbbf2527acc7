// The world coordinate system's conversions and figures.
//
// Conversions: ConWX and ConWY of 1,000,000 world points on a 1:1 page system and on a fitted
// chart system with world y growing upward (negative y scale), against hand-written loops of the
// same formula, Round((v - origin) / scale) + device origin, timed in the same iteration:
// counters "page_vs_raw" and "chart_vs_raw" against the loop with the system's Round
// (RoundHalfEven; target at most 1.2), and "page_vs_unchecked" and "chart_vs_unchecked" against
// the loop that rounds with RoundHalfEvenNear and checks nothing (the least any loop can do; it
// is undefined for values beyond the 64-bit range and for NaN, which the world system clamps).
// Rectangles: 100,000 world rectangles drawn through TWO_System::Rectangle and the device
// context into a 2000 x 2000 image, against QPainter::drawRect of the precomputed device
// rectangles on the same image with the same pen and brush; counter "world_vs_drawRect" (target
// at most 1.5).
#include "bench/support/BenchSmoke.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const int kPointCount = BenchSize(1000000, 10000);
constexpr int kRectangleCount = 100000;

struct WorldPoint {
    double X;
    double Y;
};

std::vector<WorldPoint> Points(double x1, double x2, double y1, double y2)
{
    std::mt19937_64 random(20240613);
    std::uniform_real_distribution<double> x(x1, x2);
    std::uniform_real_distribution<double> y(y1, y2);
    std::vector<WorldPoint> result(kPointCount);
    for (WorldPoint& p : result)
        p = {x(random), y(random)};
    return result;
}

// The sum of the device coordinates, through the world system.
qint64 ConvertThroughWorld(const TWO_System& world, const std::vector<WorldPoint>& points)
{
    qint64 sum = 0;
    for (const WorldPoint& p : points)
        sum += qint64(world.ConWX(p.X)) + world.ConWY(p.Y);
    return sum;
}

// The same formula written out with the system's Round: no clamping.
qint64 ConvertRaw(double x1, double xs, qint32 vx1, double y1, double ys, qint32 vy1,
                  const std::vector<WorldPoint>& points)
{
    qint64 sum = 0;
    for (const WorldPoint& p : points)
        sum += (RoundHalfEven((p.X - x1) / xs) + vx1) + (RoundHalfEven((p.Y - y1) / ys) + vy1);
    return sum;
}

// The same formula with the rounding alone: no range test at all.
qint64 ConvertUnchecked(double x1, double xs, qint32 vx1, double y1, double ys, qint32 vy1,
                        const std::vector<WorldPoint>& points)
{
    qint64 sum = 0;
    for (const WorldPoint& p : points)
        sum += (qint64(RoundHalfEvenNear((p.X - x1) / xs)) + vx1) + (qint64(RoundHalfEvenNear((p.Y - y1) / ys)) + vy1);
    return sum;
}

void RunConversion(benchmark::State& state, const TWO_System& world, const std::vector<WorldPoint>& points,
                   const std::string& name)
{
    double worldSeconds = 0;
    double rawSeconds = 0;
    double uncheckedSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(ConvertThroughWorld(world, points));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(ConvertRaw(world.WorldX1, world.WorldXS, world.WorldVX1, world.WorldY1,
                                            world.WorldYS, world.WorldVY1, points));
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(ConvertUnchecked(world.WorldX1, world.WorldXS, world.WorldVX1, world.WorldY1,
                                                  world.WorldYS, world.WorldVY1, points));
        const auto t3 = Clock::now();
        worldSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        uncheckedSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters[name + "_vs_raw"] = worldSeconds / rawSeconds;
    state.counters[name + "_vs_unchecked"] = worldSeconds / uncheckedSeconds;
    state.SetItemsProcessed(state.iterations() * kPointCount);
}

void BM_ConvertPagePoints(benchmark::State& state)
{
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    const std::vector<WorldPoint> points = Points(0, 2100, 0, 2970);
    RunConversion(state, page, points, "page");
}
BENCHMARK(BM_ConvertPagePoints)->Unit(benchmark::kMillisecond);

void BM_ConvertChartPoints(benchmark::State& state)
{
    // A chart of the unit square in a wide device rectangle, world y upward.
    const TWO_System chart = TWO_System::Create(0, 0, 1, 1, 100, 900, 1700, 100, true, FitType::Center);
    const std::vector<WorldPoint> points = Points(0, 1, 0, 1);
    RunConversion(state, chart, points, "chart");
}
BENCHMARK(BM_ConvertChartPoints)->Unit(benchmark::kMillisecond);

void BM_DrawWorldRectangles(benchmark::State& state)
{
    const TWO_System page = TWO_System::CreatePage(2000, 2000);
    std::mt19937_64 random(20240614);
    std::uniform_real_distribution<double> corner(0, 1950);
    std::uniform_real_distribution<double> size(3, 50);
    std::vector<QRectF> rectangles(kRectangleCount);
    for (QRectF& r : rectangles)
        r = QRectF(corner(random), corner(random), size(random), size(random));
    // The device rectangles as Rectangle draws them: both corner pixels covered.
    std::vector<QRect> device(kRectangleCount);
    for (int i = 0; i < kRectangleCount; ++i) {
        const QRectF& r = rectangles[i];
        device[i] = QRect(QPoint(page.ConWX(r.left()), page.ConWY(r.top())),
                          QPoint(page.ConWX(r.right()) - 1, page.ConWY(r.bottom()) - 1));
    }
    QImage image(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    const QPen pen(Qt::black, 0);
    const QBrush brush(Qt::red);
    double worldSeconds = 0;
    double painterSeconds = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        {
            const auto t0 = Clock::now();
            TKolvexDC dc(&image);
            dc.SelectPen(pen);
            dc.SelectBrush(brush);
            for (const QRectF& r : rectangles)
                page.Rectangle(dc, r.left(), r.top(), r.right(), r.bottom());
            dc.Painter().end();
            worldSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        }
        image.fill(Qt::white);
        {
            const auto t0 = Clock::now();
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            QPen squarePen = pen;
            squarePen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(squarePen);
            painter.setBrush(brush);
            for (const QRect& r : device)
                painter.drawRect(r);
            painter.end();
            painterSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        }
    }
    state.counters["world_vs_drawRect"] = worldSeconds / painterSeconds;
    state.SetItemsProcessed(state.iterations() * kRectangleCount);
}
BENCHMARK(BM_DrawWorldRectangles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
