// The TIN point reader and the ASCII point reader over arbitrary bytes. Input: the content of a
// point file. The TIN reader never raises for a readable file, keeps at most 8193 points, counts
// exactly the points it keeps, and every point is finite and inside the extent it reports; the
// points written back as a TIN file read again to the same points. The ASCII reader, over the
// same bytes split into lines, keeps only finite points.
#include "core/collections/TStringList.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_WorldPoints3D.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace world_points_fuzz {
namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "world points fuzz target: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

QTemporaryDir* folder = nullptr;

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail("cannot write the input file");
    file.write(bytes);
}

bool Finite(const TKClass_WorldPoint3D* point)
{
    return point && std::isfinite(point->X()) && std::isfinite(point->Y()) && std::isfinite(point->Z());
}

bool Near(double a, double b) { return std::fabs(a - b) <= 5e-6 + 1e-15 * std::fabs(b); }

} // namespace
} // namespace world_points_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitKolvexClassRegistry();
    RegisterGraphicsPrimitivesClasses();
    LoadStringResources();
    world_points_fuzz::folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace world_points_fuzz;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = folder->filePath(QStringLiteral("input.tin"));
    WriteFile(path, bytes);
    TKOwned<TKClass_WorldPoints3D> points = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    TKLU_UngResult result;
    try {
        points->LoadFromUngenerateTin(path, result);
    } catch (...) {
        fail("the TIN reader raised for a readable file");
    }
    if (points->Count() > TinMaxPoints || result.PntC != points->Count())
        fail("a count beyond the limit or unlike the points kept");
    for (qsizetype i = 0; i < points->Count(); ++i) {
        const TKClass_WorldPoint3D* point = points->Point(i);
        if (!Finite(point))
            fail("a point that is not finite");
        if (point->X() < result.MinX || point->X() > result.MaxX || point->Y() < result.MinY ||
            point->Y() > result.MaxY)
            fail("a point outside the extent reported");
    }

    TStringList lines;
    points->SaveToUngenerateTin(lines, true);
    const QString again = folder->filePath(QStringLiteral("again.tin"));
    WriteFile(again, lines.Text().toLatin1());
    TKOwned<TKClass_WorldPoints3D> reread = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    TKLU_UngResult rereadResult;
    reread->LoadFromUngenerateTin(again, rereadResult);
    if (reread->Count() != points->Count())
        fail("a written TIN file reads back to another number of points");
    for (qsizetype i = 0; i < points->Count(); ++i) {
        const TKClass_WorldPoint3D* a = points->Point(i);
        const TKClass_WorldPoint3D* b = reread->Point(i);
        if (!Near(b->X(), a->X()) || !Near(b->Y(), a->Y()) || !Near(b->Z(), a->Z()))
            fail("a written point reads back to another point");
    }

    TStringList ascii(QString::fromLatin1(bytes).split(QLatin1Char('\n')));
    TKOwned<TKClass_WorldPoints3D> listed = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    listed->AddFromASCII(ascii);
    if (listed->Count() > ascii.Count())
        fail("more points than lines");
    for (qsizetype i = 0; i < listed->Count(); ++i)
        if (!Finite(listed->Point(i)))
            fail("an ASCII point that is not finite");
    return 0;
}
