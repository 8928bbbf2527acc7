/*
 * Keeps one process-wide factory for the document-type definitions of a database and falls back to
 * a built-in empty set when none is installed.
 */
#include "db/connection/KDO_ADCObjectTypeDefs.h"

namespace KDO_ADCObjectTypeDefs_impl {
namespace {

// The set without a document archive: no document types, nothing to read.
class TEmptyADCObjectTypeDefs : public IADCObjectTypeDefs {
public:
    void ReadFromConfigFile(TKCustomIniFile&) override {}
};

TADCObjectTypeDefsFactory& factory()
{
    // A function-local static is built on first use, so a factory can also be installed during
    // static initialization.
    static TADCObjectTypeDefsFactory installed;
    return installed;
}

} // namespace
} // namespace KDO_ADCObjectTypeDefs_impl

TADCObjectTypeDefsFactory SetADCObjectTypeDefsFactory(TADCObjectTypeDefsFactory factory)
{
    TADCObjectTypeDefsFactory previous = std::move(KDO_ADCObjectTypeDefs_impl::factory());
    KDO_ADCObjectTypeDefs_impl::factory() = std::move(factory);
    return previous;
}

std::unique_ptr<IADCObjectTypeDefs> CreateADCObjectTypeDefs()
{
    const TADCObjectTypeDefsFactory& installed = KDO_ADCObjectTypeDefs_impl::factory();
    if (installed) {
        // A factory that returns null ends in the empty set as well, so the caller gets an object
        // in either case.
        if (std::unique_ptr<IADCObjectTypeDefs> defs = installed())
            return defs;
    }
    return std::make_unique<KDO_ADCObjectTypeDefs_impl::TEmptyADCObjectTypeDefs>();
}
