// Feeds arbitrary bytes to the loader of graphic documents and layouts (TKClass_Graphic): the
// header check, the routing by version (0.17 class streams, 0.16 class streams with 8-bit texts,
// older object streams) and the class stream with every class of the graphic document, the
// legend, the data sequences and the chart model registered; records of other classes are kept. Success,
// EKolvexError and the stream errors are the only allowed outcomes; the text mode of the thread
// comes back; a loaded document saves and loads again to the same bytes. It runs in the
// offscreen application the program's tests have, since fonts need the platform.
#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/depthscale/GraphicsDepthScaleStart.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "lab/TK_GrainConfiguration.h"
#include "projects/KolvexObjectStart.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "queries/object/QueriesObjectStart.h"
#include "fuzz/support/FuzzApplication.h"

#include <QtCore/QBuffer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace graphic_documents_fuzz {
namespace {

[[noreturn]] void fail(const char* what, const char* detail = "")
{
    std::fprintf(stderr, "graphic-document fuzz target: %s %s\n", what, detail);
    std::fflush(stderr);
    std::abort();
}

QByteArray saved(TKClass_Graphic& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    document.SaveKolvexClassToStream(&buffer);
    return bytes;
}

void load(TKClass_Graphic& document, const QByteArray& bytes)
{
    TKolvexStream stream(bytes);
    document.LoadKolvexClassFromStream(&stream);
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    try {
        load(*document, bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    document->UserClassName();
    document->GetPrintFileName();
    const QByteArray first = saved(*document);
    TKOwned<TKClass_Graphic> again = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    load(*again, first);
    if (saved(*again) != first)
        fail("the saved document does not load to the same bytes");
    // Copies go through the same stream.
    const TKOwned<TKClass_Graphic> copy = again->GetCopy(!again->IsLayout(), false);
    if (copy->IsLayout() == again->IsLayout())
        fail("the copy did not take the layout flag");
}

} // namespace
} // namespace graphic_documents_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldStreamClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsChartsClasses();
    // Depth scales and the conversion of old ones.
    RegisterGraphicsDepthScaleClasses();
    // The map layouts of picture elements with their frames, and the site-plan classes.
    RegisterGraphicsSitePlansClasses();
    // The curve areas that every chart series and grain-size chart holds.
    RegisterGrainConfigurationClasses();
    // The project parameters of object frames and the object an old frame holds.
    RegisterProjectDatabaseClasses();
    RegisterKolvexObjectClasses();
    RegisterQueriesObjectClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        graphic_documents_fuzz::run(bytes);
    } catch (const std::exception& e) {
        graphic_documents_fuzz::fail(typeid(e).name(), e.what());
    }
    if (StreamTextMode() != 3)
        graphic_documents_fuzz::fail("the text mode was not restored");
    return 0;
}
