// STORED FORMAT: class streams kept as binary values of the per-user settings. A change needs a
// round-trip test.
#include "core/collections/KolvexRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

void TK_Kolvex::SaveKolvexClassToStreamRegistry(const QString& registryPath, const QString& section,
                                                const QString& valueName)
{
    TKolvexStream stream;
    SaveKolvexClassToStream(&stream);
    WriteSystemRegistryStream(registryPath, section, valueName, &stream);
}

bool TK_Kolvex::LoadKolvexClassFromStreamRegistry(const QString& registryPath, const QString& section,
                                                  const QString& valueName)
{
    TKolvexStream stream;
    if (ReadSystemRegistryStream(registryPath, section, valueName, &stream) == 0)
        return false;
    stream.SetPosition(0);
    LoadKolvexClassFromStream(&stream);
    return true;
}
