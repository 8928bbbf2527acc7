// Feeds arbitrary bytes to the loader of layout lists (TKClass_LayoutList): the header check, the
// routing by version (0.17 class streams, 0.16 class streams with 8-bit texts, older object
// streams converted) and the class stream with every class of the graphic document registered.
// Success, EKolvexError and the stream errors are the only allowed outcomes; the text mode of the
// thread comes back; a loaded list has unique layout ids, groups and reports name only existing
// layouts, and it saves and loads again to the same bytes.
#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStream.h"
#include "fuzz/support/ClassFileFuzz.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "fuzz/support/FuzzApplication.h"


#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <typeinfo>

namespace layout_lists_fuzz {
namespace {

constexpr const char* kTarget = "layout-list";

[[noreturn]] void fail(const char* what, const char* detail = "")
{
    ClassFileFuzzFail(kTarget, what, detail);
}

void checkIDs(const TKClass_LayoutList& list, const TKClass_LayoutIDsOwner* owner)
{
    const TKClass_IDList* ids = owner ? owner->LayoutIDs() : nullptr;
    for (qsizetype i = 0; ids && i < ids->Count(); ++i) {
        if (!list.GetLayoutByLListID(qint32(ids->GetID(i)), false))
            fail("an id without a layout was kept");
    }
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_LayoutList> list;
    try {
        list = LoadedClassFile<TKClass_LayoutList>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    std::set<quint16> ids;
    for (qsizetype i = 0; i < list->LayoutCount(); ++i) {
        if (!ids.insert(list->Layout(i)->LListID()).second)
            fail("two layouts share an id");
    }
    for (qsizetype i = 0; list->LayoutGroups() && i < list->LayoutGroups()->Count(); ++i)
        checkIDs(*list, list->LayoutGroups()->Group(i));
    for (qsizetype i = 0; list->Reports() && i < list->Reports()->Count(); ++i)
        checkIDs(*list, list->Reports()->Report(i));
    list->UserClassName();
    const QByteArray first = SavedClassFile(*list);
    if (SavedClassFile(*LoadedClassFile<TKClass_LayoutList>(first)) != first)
        fail("the saved list does not load to the same bytes");
}

} // namespace
} // namespace layout_lists_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldStreamClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        layout_lists_fuzz::run(bytes);
    } catch (const std::exception& e) {
        layout_lists_fuzz::fail(typeid(e).name(), e.what());
    }
    if (StreamTextMode() != 3)
        layout_lists_fuzz::fail("the text mode was not restored");
    return 0;
}
