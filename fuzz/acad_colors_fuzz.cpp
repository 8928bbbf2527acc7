// The user colour file of the DXF colour table over arbitrary bytes. Input: the content of
// ACAD_COLORS.TXT. Reading never raises, keeps every standard entry and only appends entries
// whose channels no earlier entry has; every number stays within 0 to 255.

#include "core/model/TK_ClassRegistry.h"
#include "core/util/TextFiles.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_ACADColors.h"
#include "fuzz/support/FuzzApplication.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    InitKolvexClassRegistry();
    RegisterGraphicsPrimitivesClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TKOwned<TKClass_ACADColors> table = CreateStandardACADColors();
    const QString text = DecodeTextFileBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    table->ReadUserColorsText(text);
    if (table->Count() < 255)
        std::abort();
    for (qsizetype i = 0; i < table->Count(); ++i) {
        const TKClass_ACADColor* entry = table->Item(i);
        if (!entry || entry->ColorIndex() < 0 || entry->ColorIndex() > 255)
            std::abort();
        if (i >= 255 && table->FindColor(entry->Red(), entry->Green(), entry->Blue()) != entry)
            std::abort();
    }
    (void)table->GetDXFColor(0);
    return 0;
}
