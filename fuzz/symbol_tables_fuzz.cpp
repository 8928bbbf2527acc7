// Feeds arbitrary text to the compiler of ASCII symbol tables, as UTF-8, one line per line
// break. A faulty table may only raise EKolvexError, with the line counter within the table
// (one past a header at its end); a table that compiles counts every line and gives symbols
// with commands, found by their numbers, with points inside the box (circles fully), and a
// library that saves and loads again to the same library.
#include "core/collections/TK_Coll.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Stream.h"
#include "fuzz/support/ClassFileFuzz.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_BasicSymbol.h"
#include "graphics/primitives/TK_BasicSymbols.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "fuzz/support/FuzzApplication.h"

#include <QtCore/QStringList>

#include <cstdint>
#include <exception>
#include <typeinfo>

namespace symbol_tables_fuzz {
namespace {

// Compiles the input into a fresh library and stops the process at the first rule the result
// breaks. The entry point passes the whole input to run, without a selector byte. After an
// EKolvexError, run checks only the line counter and the lookups; otherwise it also walks each
// symbol's two command lists through checkCommands and ends with a save and reload.
constexpr const char* kTarget = "symbol tables";

bool inBox(qint32 v)
{
    return v >= 0 && v <= 100;
}

// For a circle, X1 and Y1 serve as the centre and X2 as the radius, so its edges are tested
// instead of its points: centre 50, 50 with radius 50 reaches 0 and 100 and passes, radius 51
// reaches -1 and fails.
void checkCommands(const TKClass_BasicDrawCommands& commands)
{
    for (qsizetype c = 0; c < commands.Count(); ++c) {
        const TKClass_BasicDrawCommand& command = *commands.Command(c);
        const TKClass_IntPoints2D& points = *command.Points();
        if (command.CommandType() == SymCircle) {
            const qint32 x = command.X1();
            const qint32 y = command.Y1();
            const qint32 r = command.X2();
            if (!inBox(x) || !inBox(y) || !inBox(x - r) || !inBox(x + r) || !inBox(y - r) || !inBox(y + r))
                ClassFileFuzzFail(kTarget, "a compiled circle leaves the box");
            continue;
        }
        for (qsizetype i = 0; i < points.Count(); ++i) {
            if (!inBox(points.GetX(i)) || !inBox(points.GetY(i)))
                ClassFileFuzzFail(kTarget, "a compiled point lies outside the box");
        }
    }
}

void run(const QByteArray& data)
{
    // Splitting keeps empty parts, so there is at least one line even for empty input, and a final
    // line break adds an empty last line that the counter must include.
    const QStringList lines = QString::fromUtf8(data).split(u'\n');
    TKOwned<TKClass_SymbolLib> lib = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
    // Starts outside both ranges accepted below, so a compile that never sets the counter is
    // noticed.
    qint32 actZeile = -1;
    try {
        lib->CreateFromASCII(lines, QStringLiteral("FUZZ"), actZeile);
    } catch (const EKolvexError&) {
        // With 3 lines, the values 1 to 4 pass.
        if (actZeile < 1 || actZeile > lines.size() + 1)
            ClassFileFuzzFail(kTarget, "the line counter lies outside the table");
        for (qsizetype i = 0; i < lib->Symbols()->Count(); ++i) {
            if (lib->GetSymbolByNumber(lib->Symbols()->Symbol(i)->SymbolNumber()) == nullptr)
                ClassFileFuzzFail(kTarget, "a symbol compiled before the error is not found");
        }
        return;
    }
    if (actZeile != lines.size())
        ClassFileFuzzFail(kTarget, "the line counter does not count every line");
    for (qsizetype i = 0; i < lib->Symbols()->Count(); ++i) {
        const TKClass_BasicSymbol& symbol = *lib->Symbols()->Symbol(i);
        if (!symbol.HasCommands())
            ClassFileFuzzFail(kTarget, "a compiled symbol has no command");
        // Compares addresses, not just numbers, so two symbols sharing a number would fail here:
        // the lookup can return only one of them.
        if (lib->GetSymbolByNumber(symbol.SymbolNumber()) != &symbol)
            ClassFileFuzzFail(kTarget, "a compiled symbol is not found by its number");
        checkCommands(*symbol.FillDrawCommands());
        checkCommands(*symbol.EmptyDrawCommands());
    }
    // Outside the try above, so even an EKolvexError from saving or loading reaches the entry
    // point's handler and fails the run.
    const QByteArray first = SavedClassFile(*lib);
    TKOwned<TKClass_SymbolLib> again = LoadedClassFile<TKClass_SymbolLib>(first);
    if (!again->Compare_ClassIdenticalWith(lib.get()))
        ClassFileFuzzFail(kTarget, "a compiled library does not load to the same library");
}

} // namespace
} // namespace symbol_tables_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    InitKolvexClassRegistry();
    RegisterGraphicsPrimitivesClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace symbol_tables_fuzz;
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        run(text);
    } catch (const std::exception& e) {
        ClassFileFuzzFail(kTarget, typeid(e).name(), e.what());
    }
    return 0;
}
