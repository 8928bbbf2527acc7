/*
 * Supplies a small drawable element and a small group whose overridden hooks note what the base
 * classes ask of them, together with stream helpers for saving and reloading objects. A test sets
 * the public fields first, lets the base code run, and then reads back what the hooks left there.
 * Objects made through the class lookup depend on RegisterClasses having run, since the element
 * and group are found by their test ids.
 */
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QBuffer>
#include <QtGui/QPicture>

#include <algorithm>

void TKClass_TestElement::InitProperties()
{
    // The base creates its own properties before this class adds its two. Line() reads the slot
    // filled here under ObjGraphicProperties, so both must name the same one.
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjGraphicProperties, 2);
}

TKClass_Line* TKClass_TestElement::Line() const
{
    return GetObjectAs<TKClass_Line>(ObjGraphicProperties);
}

void TKClass_TestElement::CheckStyle()
{
    Calls << QStringLiteral("CheckStyle");
}

void TKClass_TestElement::ClearElementPictures()
{
    Calls << QStringLiteral("Clear");
}

void TKClass_TestElement::CreateElementPictures()
{
    Calls << QStringLiteral("Create");
}

bool TKClass_TestElement::CheckOutPutOptions(const TKL_DrawOptions&)
{
    return Accept;
}

QString TKClass_TestElement::UserClassName() const
{
    return Caption.isEmpty() ? TKClass_GraphicElementar::UserClassName() : Caption;
}

void TKClass_TestElement::FillScreenBuffer()
{
    // An empty picture is enough: the cache counts as present once the pointer is set, though
    // nothing has been drawn into it.
    FScreenBuffer = std::make_unique<QPicture>();
}

QString TKClass_TestGroup::UserClassName() const
{
    return Caption.isEmpty() ? TKClass_GraphicGroup::UserClassName() : Caption;
}

void TKClass_TestGroup::FillScreenBuffer()
{
    FScreenBuffer = std::make_unique<QPicture>();
}

void TKClass_TestElement::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup*, const TKL_DrawOptions& DrawOptions,
                                       const TWO_System& World)
{
    // Noted ahead of the device test, so the value is recorded even when DC is null or PaintExtent
    // is off.
    LastDrawAsFaks = DrawOptions.DrawAsFaks;
    if (PaintExtent && DC)
        DC->FillRect(World.ConWX(ExtR.Left), World.ConWY(ExtR.Top), World.ConWX(ExtR.Right), World.ConWY(ExtR.Bottom),
                     QBrush(Qt::black));
}

bool TKClass_TestElement::CheckDraw(TKolvexDC*, TKClass_GrfExpGroup*, TKL_DrawOptions& DrawOptions, const TWO_System&)
{
    // The layer is stored before the callback, which gets the options by reference and may change
    // them. The list therefore holds the layer as it came in, while the caller sees the changed
    // options.
    DrawnActLayers.append(DrawOptions.ActLayer);
    if (OnCheckDraw)
        OnCheckDraw(DrawOptions);
    return true;
}

void TKClass_TestGroup::InitProperties()
{
    TKClass_GraphicGroup::InitProperties();
    // ScaleParams() fetches the object from this same slot 3; the two numbers have to change
    // together.
    InitKolvexClass(ClassOf<TKClass_ScaleParams>(), 3, 3);
}

TKClass_ScaleParams* TKClass_TestGroup::ScaleParams() const
{
    return GetObjectAs<TKClass_ScaleParams>(3);
}

TKClass_TestElement* TKClass_TestGroup::AddTestElement()
{
    return ObjectAs<TKClass_TestElement>(GroupObjects()->AddClassToCollection(ClassOf<TKClass_TestElement>()));
}

TKClass_ScaleParams* TKClass_TestGroup::GetGroupScaleProperties()
{
    return ScaleParams();
}

void TKClass_TestGroup::CreateAllPictures()
{
    for (TK_Object* item : *GroupObjects()) {
        // Members that are not graphic elements give null here and are passed over.
        if (auto* element = ObjectAs<TKClass_GraphicElementar>(item))
            element->SetParams();
    }
}

void GraphicsDocumentFixture::RegisterClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterModelClass<TKClass_TestElement>(TestElementClassID);
    RegisterModelClass<TKClass_TestGroup>(TestGroupClassID);
}

TKOwned<TK_Kolvex> GraphicsDocumentFixture::RoundTrip(TK_Kolvex& Object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    Object.SaveKolvexClassToStream(&buffer);
    // Writing leaves the position at the end of the buffer, so it is rewound before loading.
    buffer.seek(0);
    TKOwned<TK_Kolvex> loaded = TK_Kolvex::CreateRoot(Object.ClassType());
    loaded->LoadKolvexClassFromStream(&buffer);
    // Catches a reader that stops early or runs on. The check does not abort, so the caller still
    // gets the object.
    EXPECT_EQ(buffer.pos(), buffer.size());
    return loaded;
}

QByteArray GraphicsDocumentFixture::Record(TK_Kolvex& Object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

TKOwned<TK_Kolvex> GraphicsDocumentFixture::FromRecord(QByteArray Record, TK_Kolvex* Parent, bool Keep)
{
    // Record is taken by value, so the buffer works on this function's own copy.
    QBuffer buffer(&Record);
    buffer.open(QIODevice::ReadOnly);
    // Loading starts at the second byte. The result of the Record function can be passed in as it
    // is, with its leading byte still in place.
    buffer.seek(1);
    TSReader reader(&buffer);
    const TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateShell<TK_KolvexLoaded>(nullptr);
    loaded->LoadItem(reader);
    // Keep bypasses the lookup by id, so the record ends up in a TK_KolvexKept even though its
    // class is registered.
    const TK_KolvexClass cls = Keep ? TK_KolvexClass::Of<TK_KolvexKept>() : GetKolvexClass(loaded->LoadedKolvexClassID);
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateLoaded(cls, loaded.get(), Parent);
    object->Ident = loaded->Ident;
    return object;
}
