// Feeds arbitrary bytes to the loader of a sign library file. The first byte chooses the header:
// 0 the bytes as they are, 1 a header of the current version (2.x) in front, 2 a header of the
// previous major version (1.x) in front. EKolvexError and the stream errors are the only allowed
// failures, and the text mode is back afterwards. A library that loads has runtime tables that
// agree with its signs, answers its lookups, and saves and loads again to the same bytes.
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Stream.h"
#include "fuzz/support/ClassFileFuzz.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_SignLib.h"
#include "fuzz/support/FuzzApplication.h"

#include <cstdint>

namespace sign_library_fuzz {
namespace {

constexpr const char* kTarget = "sign library";

QByteArray header(quint8 major, quint8 minor)
{
    return ClassFileHeader(OldStreamID_SignLibrary, QByteArrayLiteral("Kolvex20-SGNLIB"), major, minor);
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_SignLib> lib;
    try {
        lib = LoadedClassFile<TKClass_SignLib>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    const TKClass_BasicSigns* signs = lib->Signs();
    if (lib->GetColorTable()->Count() != signs->Count())
        ClassFileFuzzFail(kTarget, "the colour table does not follow the signs");
    TDrawSign pattern;
    pattern.MainSignC = 4;
    for (qsizetype i = 0; i < signs->Count(); ++i) {
        const TKClass_BasicSign* sign = signs->Sign(i);
        const TKClass_BasicSign* found = lib->GetSignByNumber(sign->Number());
        if (!found || found->Number() != sign->Number())
            ClassFileFuzzFail(kTarget, "a sign is not found by its number");
        if (lib->GetSignNumberByIndex(qint32(i)) != sign->Number())
            ClassFileFuzzFail(kTarget, "a sign's number differs by position");
        (void)lib->GetSignIndexByName(sign->SignName());
        for (int set = 0; set < TKClass_BasicSign::SectionCount; ++set) {
            if (!sign->GetCommands(set, true) || !sign->GetCommands(set, false))
                ClassFileFuzzFail(kTarget, "a sign lacks a command list");
        }
        (void)sign->HasCommands();
        if (i < 4)
            pattern.MainSignAt(int(i) + 1) = TSignQ{qint16(sign->Number()), 1};
    }
    qint32 width = 0;
    qint32 height = 0;
    lib->GetRepeatSize(pattern, width, height);
    if (pattern.MainSignC > 4)
        ClassFileFuzzFail(kTarget, "the repeat size left more than four main signs");

    const QByteArray first = SavedClassFile(*lib);
    TKOwned<TKClass_SignLib> again = LoadedClassFile<TKClass_SignLib>(first);
    if (SavedClassFile(*again) != first || !again->Compare_ClassIdenticalWith(lib.get()))
        ClassFileFuzzFail(kTarget, "a saved library does not load to the same library");
}

} // namespace
} // namespace sign_library_fuzz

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
    using namespace sign_library_fuzz;
    const auto header = [](quint8 selector) {
        if (selector % 3 == 1)
            return sign_library_fuzz::header(2, 2);
        return selector % 3 == 2 ? sign_library_fuzz::header(1, selector / 3 % 2) : QByteArray();
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
