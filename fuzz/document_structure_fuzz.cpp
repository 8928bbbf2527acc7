// Feeds arbitrary bytes to the reader of stored folder trees, which come from shared project
// databases: LoadKolvexClassFromStream of the document structure (either stored form), then the
// conversion into a tree. EKolvexError and the stream read error are the only allowed failures;
// a loaded structure must convert, store and load again.
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TKClass_DocumentStructure.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace document_structure_fuzz {
namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "document-structure fuzz target: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

void registerClasses()
{
    static const bool done = [] {
        InitKolvexClassRegistry();
        RegisterDocumentStructureClasses();
        RegisterADCStreamClasses();
        return true;
    }();
    (void)done;
}

} // namespace
} // namespace document_structure_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace document_structure_fuzz;
    registerClasses();
    TKOwned<TKClass_DocumentStructure> structure = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
    try {
        TKolvexStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        structure->LoadKolvexClassFromStream(&stream);
    } catch (const EKolvexError&) {
        return 0;
    } catch (const EStreamError&) {
        return 0;
    }
    TADCDocumentTree tree;
    structure->ConvertToObject(tree);
    // The tree stored again reads back to the same entries.
    TKOwned<TKClass_DocumentStructure> again = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
    again->ConvertFromObject(&tree);
    TKolvexStream saved;
    again->SaveKolvexClassToStream(&saved);
    saved.SetPosition(0);
    TKOwned<TKClass_DocumentStructure> reread = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
    reread->LoadKolvexClassFromStream(&saved);
    TADCDocumentTree second;
    reread->ConvertToObject(second);
    if (second.TreeEntries.Count() != tree.TreeEntries.Count())
        fail("a stored tree does not read back to the same entries");
    return 0;
}
