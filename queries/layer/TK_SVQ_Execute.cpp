// STORED FORMAT: the execute part of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Execute.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"

namespace TK_SVQ_Execute_impl {
namespace {

constexpr quint16 kMsgExecutionOptions = 4468;
constexpr qint32 kHelpExecute = 6565;

} // namespace
} // namespace TK_SVQ_Execute_impl

void TKClass_SVQ_Execute::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The five parts are created under fixed property ids, followed by their position in the
    // editor's tree. A further part needs an id that is not yet taken, because the ids 1 to 5
    // already identify parts in stored files; its tree position can be chosen freely by
    // renumbering the last arguments.
    InitKolvexClass(ClassOf<TKClass_SVQ_Classifications>(), ObjClassifications, 1);
    InitKolvexClass(ClassOf<TKClass_SVQ_Generalisations>(), ObjGeneralisations, 2);
    InitKolvexClass(ClassOf<TKClass_SVQ_ProfileTypes>(), ObjProfileTypes, 3);
    InitKolvexClass(ClassOf<TKClass_SVQ_Calculations>(), ObjCalculations, 4);
    InitKolvexClass(ClassOf<TKClass_SVQ_Geothermics>(), ObjGeothermics, 5);
}

void TKClass_SVQ_Execute::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Execute_impl::kHelpExecute;
}

TKClass_SVQ_Classifications* TKClass_SVQ_Execute::Classifications() const
{
    // GetObjectAs finds the part by id and returns it as the class named here. Class and id must
    // be the same pair as in InitProperties, and this holds for each accessor below. The pointer
    // refers to the part held by this object, so changes made through it change the layer query
    // itself.
    return GetObjectAs<TKClass_SVQ_Classifications>(ObjClassifications);
}

TKClass_SVQ_Generalisations* TKClass_SVQ_Execute::Generalisations() const
{
    return GetObjectAs<TKClass_SVQ_Generalisations>(ObjGeneralisations);
}

TKClass_SVQ_ProfileTypes* TKClass_SVQ_Execute::ProfileTypes() const
{
    return GetObjectAs<TKClass_SVQ_ProfileTypes>(ObjProfileTypes);
}

TKClass_SVQ_Calculations* TKClass_SVQ_Execute::Calculations() const
{
    return GetObjectAs<TKClass_SVQ_Calculations>(ObjCalculations);
}

TKClass_SVQ_Geothermics* TKClass_SVQ_Execute::Geothermics() const
{
    return GetObjectAs<TKClass_SVQ_Geothermics>(ObjGeothermics);
}

QString TKClass_SVQ_Execute::UserClassName() const
{
    return GetResMessage(TK_SVQ_Execute_impl::kMsgExecutionOptions);
}
