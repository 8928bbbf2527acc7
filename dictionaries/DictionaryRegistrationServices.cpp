/*
 * Holds one program-wide slot per installable service and hands out what is in it. Installing
 * swaps the slot and returns the former value, so an owner can put that value back when its own
 * object goes; the two interface pointers are not owned here.
 */
#include "dictionaries/DictionaryRegistrationServices.h"

#include "core/messages/KolvexMessages.h"

#include <utility>

namespace DictionaryRegistrationServices_impl {
namespace {

IKolvexGroundDescriptionConfigs* gGroundDescriptionConfigs = nullptr;
IKolvexFoundationAnalysisDictionaries* gFoundationAnalysisDictionaries = nullptr;

// The static is built on the first call, so a hint can be set whatever the order of static
// initialisation.
TKolvexNotInListHint& notInListHint()
{
    static TKolvexNotInListHint hint;
    return hint;
}

} // namespace
} // namespace DictionaryRegistrationServices_impl

using namespace DictionaryRegistrationServices_impl;

IKolvexGroundDescriptionConfigs* KolvexGroundDescriptionConfigs()
{
    return gGroundDescriptionConfigs;
}

IKolvexGroundDescriptionConfigs* InstallKolvexGroundDescriptionConfigs(IKolvexGroundDescriptionConfigs* configs)
{
    return std::exchange(gGroundDescriptionConfigs, configs);
}

IKolvexFoundationAnalysisDictionaries* KolvexFoundationAnalysisDictionaries()
{
    return gFoundationAnalysisDictionaries;
}

IKolvexFoundationAnalysisDictionaries* InstallKolvexFoundationAnalysisDictionaries(
    IKolvexFoundationAnalysisDictionaries* dictionaries)
{
    return std::exchange(gFoundationAnalysisDictionaries, dictionaries);
}

TKolvexNotInListHint SetKolvexNotInListHint(TKolvexNotInListHint hint)
{
    return std::exchange(notInListHint(), std::move(hint));
}

QString KolvexNotInListHint()
{
    if (const TKolvexNotInListHint& hint = notInListHint())
        return hint();
    // Reached with no hint installed, since an empty std::function tests false.
    return GetResMessage(1636);
}
