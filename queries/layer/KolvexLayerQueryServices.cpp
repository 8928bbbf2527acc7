/*
 * Gives the parts of a layer query their common helpers: finding the query above them, reporting
 * invalid parts, and building texts and editor options. Apart from one installable dictionary
 * search, kept in a single process-wide slot, the functions hold no state and work on what the
 * caller passes in.
 */
#include "queries/layer/KolvexLayerQueryServices.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_Kolvex.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "graphics/primitives/TK_GraphicSign.h"

#include <utility>

namespace KolvexLayerQueryServices_impl {
namespace {

constexpr quint16 kMsgDelete = 1086;
constexpr quint16 kHintDoubleClick = 3256;

TSVQ_SearchDictionaryCodeProc& searchDictionaryCode()
{
    // A local static is constructed on first use, so a search can be installed even during static
    // initialisation of another source file.
    static TSVQ_SearchDictionaryCodeProc proc;
    return proc;
}

} // namespace
} // namespace KolvexLayerQueryServices_impl

// The walk starts at the parent, so an object that is itself a layer query is not returned for
// itself.
IKolvexLayerQuery* SVQ_ParentLayerQuery(const TK_Kolvex& Object)
{
    for (TK_Kolvex* parent = Object.ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (auto* query = dynamic_cast<IKolvexLayerQuery*>(parent))
            return query;
    }
    return nullptr;
}

bool SVQ_InvalidClass(TTK_ValidInfo& ValidInfo, TK_Kolvex& Object, quint16 MessageId)
{
    return SVQ_InvalidClassText(ValidInfo, Object, GetResMessage(MessageId));
}

bool SVQ_InvalidClassText(TTK_ValidInfo& ValidInfo, TK_Kolvex& Object, const QString& Message)
{
    ValidInfo.IsValid = false;
    // Only a pointer is kept, so ValidInfo must not be used to reach the object after it is gone.
    ValidInfo.InvalidClass = &Object;
    ValidInfo.ErrorMessage = Message;
    return false;
}

QString SVQ_OperationKindText(TSVQ_LayerQueryOperation Kind)
{
    // Enumerators count from 0 and the written kinds from 1, so value 4 becomes "5".
    return QString::number(int(Kind) + 1);
}

void SVQ_AppendOperationEntry(TStringList& List, const QString& Name, quint16 ID)
{
    List.Add(Name + QStringLiteral(" [") + QString::number(ID) + QLatin1Char(']'));
}

void SVQ_CollectionOptions(TCollectionOptions& Options, TK_KolvexClass ItemClass)
{
    Options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    Options.CollectionClass = ItemClass;
    Options.PropsMsg = 0;
    Options.HintRes = KolvexLayerQueryServices_impl::kHintDoubleClick;
    Options.MinItemCount = 0;
}

void SVQ_InformDeleteRefused(quint16 MessageId)
{
    KolvexInteraction().Inform(GetResMessage(MessageId), GetResMessage(KolvexLayerQueryServices_impl::kMsgDelete),
                               mtWarning);
}

void SVQ_HideSignParts(TKClass_GraphicSign& Sign)
{
    Sign.SignDefs()->SortID = 0;
    Sign.Colors()->SortID = 0;
}

// The first matching topic wins, so order counts if an owner matches several entries. An object
// without a parent gets Default.
qint32 SVQ_HelpIDByOwner(const TK_Kolvex& Object, std::initializer_list<TSVQ_OwnerHelp> Topics, qint32 Default)
{
    if (const TK_Kolvex* owner = Object.ParentKolvex) {
        for (const TSVQ_OwnerHelp& topic : Topics) {
            if (owner->IsClassType(topic.OwnerClassID))
                return topic.HelpID;
        }
    }
    return Default;
}

TSVQ_SearchDictionaryCodeProc InstallSVQ_SearchDictionaryCode(TSVQ_SearchDictionaryCodeProc Proc)
{
    // Handing back the previous function lets a caller restore it later.
    return std::exchange(KolvexLayerQueryServices_impl::searchDictionaryCode(), std::move(Proc));
}

// The reference is to the slot itself, so a later install changes what it refers to. Test it
// before calling, as an empty std::function throws.
const TSVQ_SearchDictionaryCodeProc& SVQ_SearchDictionaryCode()
{
    return KolvexLayerQueryServices_impl::searchDictionaryCode();
}
