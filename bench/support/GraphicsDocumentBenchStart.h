#pragma once

// The start the graphic-document benchmarks share: the stream and model class registries, the
// classes of the graphics primitives and documents and the message texts, once per process.
// A benchmark registers its own element classes after it.
#include "config/ClassIDRegistry.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"

inline void StartGraphicsDocumentBench()
{
    static const bool started = [] {
        InitStreamClassRegistry();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        InitKolvexClassRegistry();
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        LoadStringResources();
        return true;
    }();
    (void)started;
}
