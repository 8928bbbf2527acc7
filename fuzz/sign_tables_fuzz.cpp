// Feeds arbitrary text to the compiler of ASCII sign tables. The first byte chooses the number
// offset (0, 1000 or 30000), the rest is the table as UTF-8, one line per line break. A faulty
// table may only raise EKolvexError, with the line counter within the table; a table that
// compiles gives signs that are found by their numbers, whose extents hold their commands, and
// a library that saves and loads again to the same library.
#include "core/collections/TK_Coll.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Stream.h"
#include "fuzz/support/ClassFileFuzz.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_SignLib.h"
#include "fuzz/support/FuzzApplication.h"

#include <QtCore/QStringList>

#include <cstdint>
#include <exception>
#include <typeinfo>

namespace sign_tables_fuzz {
namespace {

constexpr const char* kTarget = "sign tables";

void checkSign(const TKClass_SignLib& lib, const TKClass_BasicSign& sign)
{
    if (lib.GetSignByNumber(sign.Number()) == nullptr)
        ClassFileFuzzFail(kTarget, "a compiled sign is not found by its number");
    if (sign.SignType() == SgnNull)
        return;
    if (!sign.HasCommands())
        ClassFileFuzzFail(kTarget, "a compiled sign has no command");
    const TKRect box = sign.DrawExt()->Rect();
    if (box.Left > box.Right || box.Top > box.Bottom)
        ClassFileFuzzFail(kTarget, "a compiled sign has an empty extent");
    if (sign.Width() < 10 || sign.Width() > 500 || sign.Height() < 10 || sign.Height() > 500)
        ClassFileFuzzFail(kTarget, "a compiled sign has a cell out of range");
}

void run(const QByteArray& data, qint32 off)
{
    const QStringList lines = QString::fromUtf8(data).split(u'\n');
    TKOwned<TKClass_SignLib> lib = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    qint32 actZeile = -1;
    try {
        lib->CreateFromASCII(lines, QStringLiteral("FUZZ"), off, actZeile);
    } catch (const EKolvexError&) {
        if (actZeile < 0 || actZeile > lines.size())
            ClassFileFuzzFail(kTarget, "the line counter lies outside the table");
        // What was compiled is still found.
        for (qsizetype i = 0; i < lib->Signs()->Count(); ++i) {
            if (lib->GetSignByNumber(lib->Signs()->Sign(i)->Number()) == nullptr)
                ClassFileFuzzFail(kTarget, "a sign compiled before the error is not found");
        }
        return;
    }
    if (actZeile != lines.size())
        ClassFileFuzzFail(kTarget, "the line counter does not count every line");
    for (qsizetype i = 0; i < lib->Signs()->Count(); ++i)
        checkSign(*lib, *lib->Signs()->Sign(i));
    const QByteArray first = SavedClassFile(*lib);
    TKOwned<TKClass_SignLib> again = LoadedClassFile<TKClass_SignLib>(first);
    if (!again->Compare_ClassIdenticalWith(lib.get()))
        ClassFileFuzzFail(kTarget, "a compiled library does not load to the same library");
}

} // namespace
} // namespace sign_tables_fuzz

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
    using namespace sign_tables_fuzz;
    if (size == 0)
        return 0;
    constexpr qint32 offsets[] = {0, 1000, 30000};
    const QByteArray text(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    try {
        run(text, offsets[data[0] % 3]);
    } catch (const std::exception& e) {
        ClassFileFuzzFail(kTarget, typeid(e).name(), e.what());
    }
    return 0;
}
