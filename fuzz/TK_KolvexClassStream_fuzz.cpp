// Feeds arbitrary bytes to the class-stream reader two ways: LoadKolvexClassFromStream into a
// schema with properties of every type, a sub-object, a variant sub-object, an id list and a
// collection, and LoadAbstractKolvexClassFromStream into a TK_KolvexLoaded. The first byte
// chooses the text mode (and the header form of the second load). Success, EKolvexError and the
// stream read error are the only allowed outcomes; a successful load must save and load again
// to the same bytes.
#include "config/ClassIDRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexClassStream.h"
#include "fuzz/support/ClassStreamFuzzSchema.h"
#include "tables/TablesModelClasses.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace TK_KolvexClassStream_fuzz {
namespace {

using namespace ClassStreamFuzzSchema;

// Ends the run with a line that says what went wrong, so that a crash report names it.
[[noreturn]] void fail(const char* what, const char* detail = "")
{
    std::fprintf(stderr, "class-stream fuzz target: %s %s\n", what, detail);
    std::fflush(stderr);
    std::abort();
}

void loadIntoSchema(const QByteArray& content, quint8 mode)
{
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TKClass_FuzzSchema>();
    try {
        const TStreamTextModeGuard textMode(mode);
        TKolvexStream stream(content);
        object->LoadKolvexClassFromStream(&stream);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    Exercise(*object);
    // What was loaded is stored and read back unchanged, unless the defaults of the schema
    // nest it deeper than a stream may be.
    if (DepthOf(*object) > KolvexStreamMaxNesting)
        return;
    const QByteArray first = SavedStream(*object);
    TKOwned<TK_Kolvex> again = TK_Kolvex::CreateRoot<TKClass_FuzzSchema>();
    TKolvexStream stream(first);
    again->LoadKolvexClassFromStream(&stream);
    if (SavedStream(*again) != first)
        fail("the saved stream does not load to the same bytes");
}

void loadAbstract(const QByteArray& content, quint8 selector)
{
    TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
    try {
        const TStreamTextModeGuard textMode(selector % 4);
        TKolvexStream stream(content);
        if (selector & 4)
            loaded->LoadAbstractKolvexClassFromStream(&stream, 4242, 1, 0);
        else
            loaded->LoadAbstractKolvexClassFromStream(&stream, 0, 0, 0);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    // The loaded tree can be made into a schema object; the schema may refuse what it finds
    // there as the load into the schema does.
    TKOwned<TK_Kolvex> object;
    try {
        object = TK_Kolvex::CreateLoaded(ClassOf<TKClass_FuzzSchema>(), loaded.get(), nullptr);
    } catch (const EKolvexError&) {
        return;
    }
    Exercise(*object);
}

} // namespace
} // namespace TK_KolvexClassStream_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ClassStreamFuzzSchema::StartFuzzSchema();
    // The classes of the table layer under their stored ids, so that the variant child can hold
    // field definitions, field lists and structures.
    for (const TK_KolvexClass& cls : TablesModelClasses())
        RegisterModelClass(cls, KolvexClassIDOf(cls->ClassName()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto selector = static_cast<quint8>(data[0]);
    const QByteArray content(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        TK_KolvexClassStream_fuzz::loadIntoSchema(content, selector % 4);
        TK_KolvexClassStream_fuzz::loadAbstract(content, selector);
    } catch (const std::exception& e) {
        TK_KolvexClassStream_fuzz::fail(typeid(e).name(), e.what());
    }
    if (StreamTextMode() != 3)
        TK_KolvexClassStream_fuzz::fail("the text mode was not restored");
    return 0;
}
