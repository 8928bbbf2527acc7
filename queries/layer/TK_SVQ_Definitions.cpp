// STORED FORMAT: the definitions part of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Definitions.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Pakete.h"

namespace TK_SVQ_Definitions_impl {
namespace {

constexpr quint16 kMsgDefinitions = 2100;
constexpr qint32 kHelpDefinitions = 6361;

} // namespace
} // namespace TK_SVQ_Definitions_impl

void TKClass_SVQ_Definitions::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Each call ties a class to its stored property id and, as the last argument, to its position
    // in the editor's tree. The two numbers happen to agree here but are independent: in
    // TKClass_SVQ_Folge the depth rule has id 4 and position 1. Reordering the tree therefore
    // means changing the last argument, while the id constants belong to the stored format.
    InitKolvexClass(ClassOf<TKClass_SVQ_Clausels>(), ObjClausels, 1);
    InitKolvexClass(ClassOf<TKClass_SVQ_Layers>(), ObjLayers, 2);
    InitKolvexClass(ClassOf<TKClass_SVQ_Pakete>(), ObjPakete, 3);
    InitKolvexClass(ClassOf<TKClass_SVQ_Folgen>(), ObjFolgen, 4);
}

void TKClass_SVQ_Definitions::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Definitions_impl::kHelpDefinitions;
}

TKClass_SVQ_Clausels* TKClass_SVQ_Definitions::Clausels() const
{
    // The part is looked up by its property id, so the class named here must match the one
    // InitProperties registers under ObjClausels. The other three accessors depend on their
    // registrations in the same way.
    return GetObjectAs<TKClass_SVQ_Clausels>(ObjClausels);
}

TKClass_SVQ_Layers* TKClass_SVQ_Definitions::Layers() const
{
    return GetObjectAs<TKClass_SVQ_Layers>(ObjLayers);
}

TKClass_SVQ_Pakete* TKClass_SVQ_Definitions::Pakete() const
{
    return GetObjectAs<TKClass_SVQ_Pakete>(ObjPakete);
}

TKClass_SVQ_Folgen* TKClass_SVQ_Definitions::Folgen() const
{
    return GetObjectAs<TKClass_SVQ_Folgen>(ObjFolgen);
}

QString TKClass_SVQ_Definitions::UserClassName() const
{
    return GetResMessage(TK_SVQ_Definitions_impl::kMsgDefinitions);
}
