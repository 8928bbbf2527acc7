// The ungenerate polyline import over arbitrary bytes. Input: the content of a line file. The
// import never raises for a readable file, keeps only polylines of two to 8192 points, counts no
// more closed polylines than it keeps, and reads at most 160 numbers a line. The same bytes, read
// as rows of side-table numbers, map onto a polyline's fill without failing.
#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/messages/TK_StringResources.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/document/TK_GraphicObjects_Ungenerate.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "fuzz/support/FuzzApplication.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ungenerate_lines_fuzz {
namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "ungenerate fuzz target: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

QTemporaryDir* folder = nullptr;

} // namespace
} // namespace ungenerate_lines_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    LoadStringResources();
    ungenerate_lines_fuzz::folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ungenerate_lines_fuzz;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = folder->filePath(QStringLiteral("input.lin"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the input file");
        file.write(bytes);
    }
    TKOwned<TKClass_GraphicObjects> objects = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    TKL_ELM_UngResult result;
    try {
        objects->LoadUngenerateLin(path, nullptr, 0, result);
    } catch (...) {
        fail("the import raised for a readable file");
    }
    if (result.PolyC > objects->Count())
        fail("more polylines counted than kept");
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(objects->Element(i));
        if (!polyline)
            fail("an element that is no polyline");
        const qsizetype points = polyline->PolyPoints()->Count();
        if (points < 2 || points > UngenerateMaxPolyPoints)
            fail("a polyline outside 2 to 8192 points");
    }
    for (const QByteArray& line : bytes.split('\n'))
        if (UngenerateLineNumbers(line).size() > UngenerateMaxLineNumbers)
            fail("too many numbers in a line");

    // Side-table rows of ten numbers each, the second column a text of the bytes.
    QList<QVariantList> rows;
    for (qsizetype offset = 0; offset + 10 * qsizetype(sizeof(double)) <= bytes.size() && rows.size() < 8;
         offset += 10 * qsizetype(sizeof(double))) {
        QVariantList row;
        for (int column = 0; column < 10; ++column) {
            double value = 0.0;
            std::memcpy(&value, bytes.constData() + offset + column * qsizetype(sizeof(double)), sizeof(double));
            if (column == 1)
                row.append(QString::fromLatin1(bytes.mid(offset, 12)));
            else
                row.append(value);
        }
        rows.append(row);
    }
    const TKOwned<TKClass_DrawPolyLine> target = TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>();
    for (const TKL_UngSignDef& def : UngenerateSignDefs(rows))
        ApplyUngenerateSignDef(*target, def);
    return 0;
}
