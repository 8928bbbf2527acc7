// STORED FORMAT: a change here needs a round-trip test.
#include "core/model/TK_KolvexKept.h"

#include "core/messages/MessageText.h"

namespace TK_KolvexKept_impl {
namespace {

constexpr quint16 kMsgUnknown = 2893;

} // namespace
} // namespace TK_KolvexKept_impl

TKOwned<TK_KolvexKept> TK_KolvexKept::CreateKept(quint16 classId, TK_Kolvex* parent)
{
    TKOwned<TK_KolvexKept> kept = CreateChild<TK_KolvexKept>(parent);
    kept->FKeptClassID = classId;
    return kept;
}

void TK_KolvexKept::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (!LoadedKolvex)
        return;
    FKeptClassID = LoadedKolvex->LoadedKolvexClassID;
    for (qsizetype i = 0; i < LoadedKolvex->Count(); ++i) {
        TK_Object* child = LoadedKolvex->At(i);
        if (auto* record = ObjectAs<TK_KolvexLoaded>(child)) {
            TKOwned<TK_Kolvex> kept = CreateLoaded(ClassOf<TK_KolvexKept>(), record, this);
            kept->Ident = record->Ident;
            Insert(kept.release());
        } else if (auto* property = ObjectAs<TK_Property>(child)) {
            Insert(TK_Property::CreateFrom(*property).release());
        }
    }
}

void TK_KolvexKept::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* kept = ObjectAs<const TK_KolvexKept>(const_cast<TK_Kolvex*>(source)))
        FKeptClassID = kept->FKeptClassID;
}

QString TK_KolvexKept::UserClassName() const
{
    return MessageText(TK_KolvexKept_impl::kMsgUnknown);
}
