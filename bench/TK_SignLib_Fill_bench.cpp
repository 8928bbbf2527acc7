// Fill-pattern drawing of a sign library against a replay of the device primitives it produces.
//
// Column: FillWithHatch of a layer column of 200 x 20,000 world units (tenths of a millimetre;
// 2 x 200 = 400 cells) at about 300 dpi, with a mix of three signs, a secondary sign and two
// added signs. The same fill is recorded once into a picture, and the picture is replayed onto
// the same image with QPainter in the same iteration: counter "fill_vs_replay" (target at most
// 1.5).
// Section: the same pattern with a whole-cell stripe sign over a slanted section polygon of the
// same area (partial cells all along both edges, the stripes clipped point by point), against
// its own replay: counter "fill_vs_replay" (target at most 3).
// "fill_ms" and "replay_ms" give the two times per iteration, "picture_bytes" the size of the
// recorded primitives (a change of it means the fill draws something else).
#include "bench/support/BenchSmoke.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPicture>
#include <QtGui/QPolygon>
#include <QtGui/QRegion>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The height of the filled strips in tenths of a millimetre.
const int kHeight = BenchSize(20000, 2000);

// Signs of the usual kinds: sand dots, gravel rings, a silt dash, added marks and stripes.
const QStringList kTable = {
    QStringLiteral("[Sand#1][TYP1A]"),   QStringLiteral("FullCircle=0,0,2"), QStringLiteral("FullCircle=5,3,1"),
    QStringLiteral("[Silt#2][TYP1A]"),   QStringLiteral("Line=-4,0,4,0"),    QStringLiteral("Line=-2,3,2,3"),
    QStringLiteral("[Gravel#3][TYP2]"),  QStringLiteral("Circle=0,0,8"),     QStringLiteral("Circle=10,6,5"),
    QStringLiteral("Ellipse=-12,8,-4,14"),
    QStringLiteral("[Root#4][TYP1A]"),   QStringLiteral("Line=0,-4,0,4"),    QStringLiteral("Line=-3,-2,3,-2"),
    QStringLiteral("[Shell#5][TYP5A]"),  QStringLiteral("Arc=-5,-5,5,5,5,0,-5,0"),
    QStringLiteral("[Wood#6][TYP5B]"),   QStringLiteral("Symbol1:"), QStringLiteral("FullRectangle=-3,-1,3,1"),
    QStringLiteral("Symbol2:"),          QStringLiteral("Rectangle=-1,-3,1,3"),
    QStringLiteral("[Clay#7][TYP3A]"),   QStringLiteral("Line=0,20,100,20"), QStringLiteral("Line=0,45,100,45"),
    QStringLiteral("Line=0,70,100,70"),  QStringLiteral("Line=0,95,100,95"), QStringLiteral("Line=0,0,100,100"),
};

TDrawSign ColumnPattern(bool stripes)
{
    TDrawSign pattern;
    pattern.MainSign[0] = TSignQ{1, 3};
    pattern.MainSign[1] = TSignQ{stripes ? qint16(7) : qint16(2), 4};
    pattern.MainSign[2] = TSignQ{4, 4};
    pattern.MainSignC = 3;
    pattern.NebenSign = TSignQ{2, 1};
    pattern.AddSign[0] = 5;
    pattern.AddSign[1] = 6;
    pattern.AddSignC = 2;
    pattern.BackColor = 0x80FFFF;
    return pattern;
}

TKClass_SignLib& Library()
{
    static TKOwned<TKClass_SignLib> lib = [] {
        InitKolvexClassRegistry();
        RegisterGraphicsPrimitivesClasses();
        TKOwned<TKClass_SignLib> created = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        qint32 line = 0;
        created->CreateFromASCII(kTable, QString(), 0, line);
        return created;
    }();
    return *lib;
}

void RunFill(benchmark::State& state, const QRegion& region, qint32 worldWidth, bool stripes)
{
    const TKClass_SignLib& lib = Library();
    // About 300 dpi: 1.18 pixels per tenth of a millimetre.
    const int width = int(worldWidth * 1.1811);
    const int height = int(kHeight * 1.1811);
    const TWO_System world(0, 0, worldWidth, kHeight, 0, 0, width, height, false, FitType::UnFit);
    const TDrawSign pattern = ColumnPattern(stripes);
    const auto fill = [&](TKolvexDC& dc) {
        lib.FillWithHatch(&dc, world, region, pattern, pattern.BackColor, 0x000000, true, true, 1, 1, worldWidth,
                          nullptr);
    };
    QPicture picture;
    {
        TKolvexDC dc(&picture);
        fill(dc);
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    double fillSeconds = 0;
    double replaySeconds = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        {
            const auto t0 = Clock::now();
            TKolvexDC dc(&image);
            fill(dc);
            dc.Painter().end();
            fillSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        }
        image.fill(Qt::white);
        {
            const auto t0 = Clock::now();
            QPainter painter(&image);
            painter.drawPicture(0, 0, picture);
            painter.end();
            replaySeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        }
    }
    state.counters["fill_vs_replay"] = fillSeconds / replaySeconds;
    state.counters["picture_bytes"] = double(picture.size());
    state.counters["fill_ms"] = 1000 * fillSeconds / double(state.iterations());
    state.counters["replay_ms"] = 1000 * replaySeconds / double(state.iterations());
}

void BM_FillLayerColumn(benchmark::State& state)
{
    RunFill(state, QRegion(0, 0, 200, kHeight), 200, false);
}
BENCHMARK(BM_FillLayerColumn)->Unit(benchmark::kMillisecond);

void BM_FillSlantedSection(benchmark::State& state)
{
    const QPolygon strip({QPoint(0, 0), QPoint(200, 0), QPoint(600, kHeight), QPoint(400, kHeight)});
    RunFill(state, QRegion(strip), 600, true);
}
BENCHMARK(BM_FillSlantedSection)->Unit(benchmark::kMillisecond);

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
