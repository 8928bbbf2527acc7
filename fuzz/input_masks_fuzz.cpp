// Feeds arbitrary bytes to the loader of an input mask file. The first byte chooses the header:
// 0 the bytes as they are, 1 a header of the current version (5.x) in front, 2 a header of the
// previous major version (1.x to 4.x) in front. EKolvexError and the stream errors are the only
// allowed failures, and the text mode is back afterwards. A mask that loads is bound to a small
// structure, enlarged, and saved and loaded again to the same bytes.
#include "config/ClassIDRegistry.h"
#include "config/TK_Mask.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Stream.h"
#include "tables/TK_FieldDefs.h"
#include "fuzz/support/ClassFileFuzz.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace input_masks_fuzz {
namespace {

constexpr const char* kTarget = "input masks";

QByteArray header(quint8 major, quint8 minor)
{
    return ClassFileHeader(OldStreamID_InputMask, QByteArrayLiteral("Kolvex20-MASK"), major, minor);
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_Mask> mask;
    try {
        mask = LoadedClassFile<TKClass_Mask>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    const QByteArray first = SavedClassFile(*mask);
    if (SavedClassFile(*LoadedClassFile<TKClass_Mask>(first)) != first)
        ClassFileFuzzFail(kTarget, "a saved mask does not load to the same bytes");

    auto fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    fields->AddField(QStringLiteral("SHORTNAME"), QStringLiteral("C"), 20, 0);
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2);
    auto indexes = TK_Kolvex::CreateRoot<TKClass_IDList>();
    mask->PrepareGeneralDataGrid(fields.get(), tuc_metric, indexes.get());
    mask->FindItem_Edit(QStringLiteral("depth"));
    mask->FindItem_Radio(1);
    mask->SetMaskDimension(1);
    mask->SetMaskDimension(1);
}

} // namespace
} // namespace input_masks_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldValidationClasses();
    RegisterOldMaskClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace input_masks_fuzz;
    const auto header = [](quint8 selector) {
        if (selector % 3 == 1)
            return input_masks_fuzz::header(5, selector / 3 % 6);
        return selector % 3 == 2 ? input_masks_fuzz::header(1 + selector / 3 % 4, 0) : QByteArray();
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
