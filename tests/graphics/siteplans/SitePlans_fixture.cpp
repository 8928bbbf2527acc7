/*
 * Prepares the classes and services that site plan tests need, and gives them helpers to compare
 * results. Objects can be written to bytes and built again from them, and drawn elements are
 * turned into short strings or anchor points, so a test can compare a whole drawing with a list of
 * expected texts.
 */
#include "tests/graphics/siteplans/SitePlans_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "queries/object/QueriesObjectStart.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"

#include <QtCore/QBuffer>

void SitePlansFixture::SetUp()
{
    GraphicFixture::SetUp();
    InstallGraphicsSitePlansServices();
}

void SitePlansFixture::TearDown()
{
    // Taken down in the reverse order of SetUp, while the base fixture is still in place.
    RemoveGraphicsSitePlansServices();
    GraphicFixture::TearDown();
}

void SitePlansFixture::RegisterClasses()
{
    GraphicFixture::RegisterClasses();
    // The project parameters and queries of single-object frames.
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
    RegisterGraphicsSitePlansClasses();
}

QByteArray SitePlansFixture::Record(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

// Rebuilds an object from the bytes of Record. The record is passed by value because QBuffer needs
// an array it can point to.
TKOwned<TK_Kolvex> SitePlansFixture::FromRecord(QByteArray record, TK_Kolvex* parent, bool keep)
{
    QBuffer buffer(&record);
    buffer.open(QIODevice::ReadOnly);
    // Reading starts at the second byte; LoadItem expects the reader to stand behind the first
    // one.
    buffer.seek(1);
    TSReader reader(&buffer);
    const TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateShell<TK_KolvexLoaded>(nullptr);
    loaded->LoadItem(reader);
    // With keep set, the object becomes a TK_KolvexKept whatever class id the record names;
    // otherwise the id selects the registered class.
    const TK_KolvexClass cls = keep ? TK_KolvexClass::Of<TK_KolvexKept>() : GetKolvexClass(loaded->LoadedKolvexClassID);
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateLoaded(cls, loaded.get(), parent);
    object->Ident = loaded->Ident;
    return object;
}

// Gives one string for each element in drawing order. Texts show alignment, angle and content but
// no position; a line from (10, 20) with widths 30 and 0 gives "L 10 20 30 0".
QStringList SitePlansFixture::Shapes(const TKClass_GraphicObjects& objects)
{
    QStringList shapes;
    for (qsizetype i = 0; i < objects.Count(); ++i) {
        TKClass_GraphicElementar* element = objects.Element(i);
        const TKClass_GraphicBasic* basic = element->Basic();
        if (auto* text = ObjectAs<TKClass_DrawText>(element)) {
            shapes << QStringLiteral("T %1 %2 '%3'")
                          .arg(text->Font()->TextAlign())
                          .arg(text->Font()->FontAngle())
                          .arg(text->TextO()->TextParams()->Text());
            continue;
        }
        // Whatever is neither a text nor a line is written as R.
        shapes << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(ObjectAs<TKClass_DrawLine>(element) ? QLatin1Char('L') : QLatin1Char('R'))
                      .arg(basic->XPos())
                      .arg(basic->YPos())
                      .arg(basic->XWide())
                      .arg(basic->YWide());
    }
    return shapes;
}

// Finds the point a text is aligned to from its outer rectangle. An element that is not a text
// gives (0, 0).
QPoint SitePlansFixture::TextAnchor(const TKClass_GraphicObjects& objects, qsizetype index)
{
    auto* text = ObjectAs<TKClass_DrawText>(objects.Element(index));
    if (!text)
        return {};
    const quint16 align = text->Font()->TextAlign();
    const TKRect& r = text->ExtR;
    // Bits 2 and 4 choose the side: neither is left, 2 alone is right, anything else the middle.
    // With alignment 14 and a rectangle from 10 to 30, 14 & 6 is 6 and x is 20; bit 8 is set as
    // well, so y is the bottom.
    const qint32 x = (align & 6) == 0 ? r.Left : ((align & 6) == 2 ? r.Right : (r.Left + r.Right) / 2);
    return {x, (align & 8) != 0 ? r.Bottom : r.Top};
}
