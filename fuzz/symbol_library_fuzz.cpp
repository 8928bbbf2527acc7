// Feeds arbitrary bytes to the loader of a symbol library file. The first byte chooses the
// header: 0 the bytes as they are, 1 a header of the current version (2.0) in front, 2 a header
// of the previous major version (1.x) in front. EKolvexError and the stream errors are the only
// allowed failures, and the text mode is back afterwards. A library that loads finds its
// symbols by number, writes their metafiles, and saves and loads again to the same bytes.
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Stream.h"
#include "fuzz/support/ClassFileFuzz.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_BasicSymbol.h"
#include "graphics/primitives/TK_BasicSymbols.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "fuzz/support/FuzzApplication.h"

#include <QtCore/QStringList>

#include <cstdint>

namespace symbol_library_fuzz {
namespace {

constexpr const char* kTarget = "symbol library";

QByteArray header(quint8 major, quint8 minor)
{
    return ClassFileHeader(OldStreamID_SymbolLibrary, QByteArrayLiteral("Kolvex20-SYMLIB"), major, minor);
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_SymbolLib> lib;
    try {
        lib = LoadedClassFile<TKClass_SymbolLib>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    const TKClass_BasicSymbols* symbols = lib->Symbols();
    for (qsizetype i = 0; i < symbols->Count(); ++i) {
        const TKClass_BasicSymbol* symbol = symbols->Symbol(i);
        const TKClass_BasicSymbol* found = lib->GetSymbolByNumber(symbol->SymbolNumber());
        if (!found || found->SymbolNumber() != symbol->SymbolNumber())
            ClassFileFuzzFail(kTarget, "a symbol is not found by its number");
        if (lib->GetSymbolNumberByIndex(qint32(i)) != symbol->SymbolNumber())
            ClassFileFuzzFail(kTarget, "a symbol's number differs by position");
        if (lib->GetSymbolIndexByName(symbol->SymbolName()) < 0)
            ClassFileFuzzFail(kTarget, "a symbol is not found by its name");
        QStringList lines;
        symbol->CreateCGM(lines);
        if (lines.size() < 7 || lines.first() != QStringLiteral("BEGMF;") || lines.last() != QStringLiteral("ENDMF;"))
            ClassFileFuzzFail(kTarget, "a metafile is not framed");
    }

    const QByteArray first = SavedClassFile(*lib);
    TKOwned<TKClass_SymbolLib> again = LoadedClassFile<TKClass_SymbolLib>(first);
    if (SavedClassFile(*again) != first || !again->Compare_ClassIdenticalWith(lib.get()))
        ClassFileFuzzFail(kTarget, "a saved library does not load to the same library");
}

} // namespace
} // namespace symbol_library_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldSignClasses();
    InitOldStreamState();
    InitKolvexClassRegistry();
    RegisterGraphicsPrimitivesClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace symbol_library_fuzz;
    const auto header = [](quint8 selector) {
        if (selector % 3 == 1)
            return symbol_library_fuzz::header(2, 0);
        return selector % 3 == 2 ? symbol_library_fuzz::header(1, selector / 3 % 2) : QByteArray();
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
