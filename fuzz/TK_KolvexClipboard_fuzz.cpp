// Puts arbitrary bytes on an in-memory clipboard under the model format and reads them the way
// the editors do: ClipboardHasModelClass (which must never raise), then
// PasteModelClassFromClipboard. EKolvexError is the only failure allowed; a pasted object must
// offer its clipboard operations, take a paste of itself and survive a copy and paste round trip
// with the same stored bytes. The records name the shared class-stream schema (700), its item
// (701), the id list (207) or other ids.
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_StreamClipboard.h"
#include "fuzz/support/ClassStreamFuzzSchema.h"

#include <QtCore/QMimeData>

#include <cstdint>
#include <cstdlib>

namespace TK_KolvexClipboard_fuzz {
namespace {

using namespace ClassStreamFuzzSchema;

TKMemoryClipboard& memoryClipboard()
{
    static TKMemoryClipboard clipboard;
    return clipboard;
}

void putOnClipboard(const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(ClipboardFormatMimeType(ModelClipboardFormat()), bytes);
    memoryClipboard().SetMimeData(data);
}

void pasteAndUse(const QByteArray& bytes)
{
    putOnClipboard(bytes);
    const TK_KolvexClass announced = ClipboardHasModelClass();
    TKOwned<TK_Kolvex> pasted;
    try {
        pasted = PasteModelClassFromClipboard();
    } catch (const EKolvexError&) {
        return;
    }
    if (!pasted)
        return;
    // A class that pastes is the class the clipboard announced.
    if (pasted->ClassType() != announced)
        std::abort();
    Exercise(*pasted);
    TTK_ClipboardInfo info;
    pasted->GetClipboardInfo(announced, info);
    if (DepthOf(*pasted) > KolvexStreamMaxNesting)
        return;
    // Copied back and pasted again, the object stores the same bytes (a byte comparison, since a
    // real property may hold a NaN, which equals nothing).
    pasted->CopyToClipboard();
    TKOwned<TK_Kolvex> again = PasteModelClassFromClipboard();
    if (!again || SavedStream(*again) != SavedStream(*pasted))
        std::abort();
    if (info.ClipboardInfo.Contains(tclpo_AddItems) && pasted->Count() < 64)
        pasted->ExecutePasteFromClipboard(again.get(), tclpo_AddItems);
}

} // namespace
} // namespace TK_KolvexClipboard_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ClassStreamFuzzSchema::StartFuzzSchema();
    RegisterModelClipboardFormats();
    SetClipboardBackend(&TK_KolvexClipboard_fuzz::memoryClipboard());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TK_KolvexClipboard_fuzz::pasteAndUse(bytes);
    return 0;
}
