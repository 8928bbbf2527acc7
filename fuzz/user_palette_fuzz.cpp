// Feeds arbitrary bytes to the loader of a user palette file. The first byte chooses the header:
// 0 the bytes as they are, 1 a header of the current generation (3.0) in front, 2 a header of
// generation 2 (8-bit texts), 3 one of the previous major version (1.x). EKolvexError and the
// stream errors are the only allowed failures, and the text mode is back afterwards. A palette
// that loads answers for its entries by name and position, and saves and loads again to the
// same bytes.
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Stream.h"
#include "fuzz/support/ClassFileFuzz.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "fuzz/support/FuzzApplication.h"

#include <cstdint>

namespace user_palette_fuzz {
namespace {

constexpr const char* kTarget = "user palette";
constexpr TSignStyle kStyles[] = {sbsUsrFill, sbsUsrLine, sbsUsrFont, sbsUsrSymb, sbsUsrColor};

QByteArray header(quint8 major)
{
    return ClassFileHeader(OldStreamID_UserPalette, QByteArrayLiteral("Kolvex-USRPAL"), major, 0);
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_UserPalette> palette;
    try {
        palette = LoadedClassFile<TKClass_UserPalette>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    for (const TSignStyle style : kStyles) {
        const qint32 count = palette->PaletteCount(style);
        if (count < 0)
            ClassFileFuzzFail(kTarget, "a negative entry count");
        for (qint32 i = 0; i < count; ++i) {
            const QString name = palette->GetEntryNameByIdx(style, i);
            const qint32 found = palette->GetEntryIndexByName(style, name);
            if (found < 0 || found > i)
                ClassFileFuzzFail(kTarget, "an entry is not found by its name");
        }
    }
    const QByteArray first = SavedClassFile(*palette);
    TKOwned<TKClass_UserPalette> again = LoadedClassFile<TKClass_UserPalette>(first);
    const QByteArray second = SavedClassFile(*again);
    if (second != first) {
        qsizetype at = 0;
        while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
        fprintf(stderr, "DIFF at %lld of %lld/%lld: %s | %s\n", (long long)at, (long long)first.size(), (long long)second.size(), first.mid(at > 20 ? at - 20 : 0, 40).toHex().constData(), second.mid(at > 20 ? at - 20 : 0, 40).toHex().constData());
    }
    if (second != first)
        ClassFileFuzzFail(kTarget, "a saved palette does not load to the same bytes");
}

} // namespace
} // namespace user_palette_fuzz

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
    using namespace user_palette_fuzz;
    const auto header = [](quint8 selector) {
        switch (selector % 4) {
        case 1: return user_palette_fuzz::header(3);
        case 2: return user_palette_fuzz::header(2);
        case 3: return user_palette_fuzz::header(1);
        default: return QByteArray();
        }
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
