#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/GraphicsChartsStart.h"

#include <QtCore/QBuffer>

void GraphicsChartsFixture::RegisterClasses()
{
    GraphicFixture::RegisterClasses();
    RegisterGraphicsChartsClasses();
}

QByteArray GraphicsChartsFixture::Record(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

TKOwned<TK_Kolvex> GraphicsChartsFixture::FromRecord(QByteArray record, TK_Kolvex* parent, bool keep)
{
    QBuffer buffer(&record);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(1);
    TSReader reader(&buffer);
    const TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateShell<TK_KolvexLoaded>(nullptr);
    loaded->LoadItem(reader);
    const TK_KolvexClass cls = keep ? TK_KolvexClass::Of<TK_KolvexKept>() : GetKolvexClass(loaded->LoadedKolvexClassID);
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateLoaded(cls, loaded.get(), parent);
    object->Ident = loaded->Ident;
    return object;
}

void TKStandIn_KDChart::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), 1);
    for (const quint8 ident : {quint8(2), quint8(3), quint8(4)})
        InitVariantKolvexClass(ident);
}

void ChartOwnersFixture::RegisterClasses()
{
    GraphicsChartsFixture::RegisterClasses();
    RegisterModelClass<TKStandIn_KDChart>(TKStandIn_KDChart::ClassID);
}
