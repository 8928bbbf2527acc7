/*
 * Builds a document with one frame and one log in it, and reads the drawn column back as names and
 * rectangles. A test supplies layers through a frame object or directly, then draws a page into a
 * fresh export group, whose tree is flattened into a list. Frame and Element are plain pointers to
 * objects created in the collections of the document and the frame, so they are valid from SetUp
 * to TearDown. The palettes, translation types, sign registry and system structures are shared
 * state that SetUp creates and TearDown frees.
 */
#include "tests/graphics/logs/DrawLog_fixture.h"

#include "core/legacy/KL3_ElementKinds.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tests/projects/CustomerObject_fixture.h"

using namespace Qt::StringLiterals;

// Extends the classes of the geometry fixture; among them is the test frame that SetUp adds to the
// document.
void DrawLogFixture::RegisterClasses()
{
    ElementGeometryFixture::RegisterClasses();
    RegisterCollStreamClasses();
    RegisterOldLocTypeClasses();
    RegisterOldListClasses();
    RegisterKolvexObjectClasses();
    RegisterModelClass<TKClass_LogTestFrame>(LogTestFrameClassID);
    RegisterQueriesLayerClasses();
    RegisterGraphicsLogsClasses();
}

void DrawLogFixture::SetUp()
{
    // Has to come first: the base supplies the Document that the frame is added to below.
    ElementGeometryFixture::SetUp();
    CreateSystemStructures();
    LoadedObjects = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObjects>();
    CreateGraphicsPalettes();
    CreateTranslationTypes();
    try {
        InitSignRegistry(QString());
    } catch (const std::exception&) {
        // No system folder: the registry keeps its built-in library.
    }
    TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    qint32 line = 0;
    library->CreateFromASCII({u"[Dot#4][TYP1A][00FFFF]"_s, u"FullRectangle=-3,-3,3,3"_s}, QString(), 0, line);
    // The registry takes over the library by move. Without a registry the library is simply freed
    // at the end of SetUp.
    if (SignRegistry())
        SignRegistry()->RefreshSignLib(u"TST"_s, std::move(library));

    Frame = ObjectAs<TKClass_LogTestFrame>(Document->Objects()->AddClassToCollection(ClassOf<TKClass_LogTestFrame>()));
    Frame->Basic()->SetIdent(KLOT_SObjectFrame);
    Frame->Basic()->SetLayer(1);
    Frame->SetElementRectangle(QRect(100, 100, 1800, 2700));
    Frame->CalculateScreenRefreshRectangle();
    TKClass_ScaleParams* scale = Frame->ScaleParams();
    // With automatic scaling and page fit off, the scale stays at 1:100, so 1 m is 100 units of
    // 1/10 mm. The log's height of 2500 then corresponds to 25 m.
    scale->SetScale(100);
    scale->SetAutoScale(false);
    scale->SetFitToPage(false);
    scale->SetAutoRange(true);
    Element = ObjectAs<TKClass_DrawLog>(Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawLog>()));
    Element->Basic()->SetLayer(1);
    Element->SetElementRectangle(QRect(200, 200, 800, 2500));
    Element->CalculateScreenRefreshRectangle();
    Log().LogText()->Schriftart()->SetFontSize(10);
}

void DrawLogFixture::TearDown()
{
    Export.reset();
    // Cleared before the document goes, as they do not own what they point to.
    Frame = nullptr;
    Element = nullptr;
    FreeSignRegistry();
    FreeTranslationTypes();
    FreeGraphicsPalettes();
    // The document goes before the loaded objects because its frame may still point to one of them
    // through FrameObject.
    Document.reset();
    LoadedObjects.reset();
    FreeSystemStructures();
    ElementGeometryFixture::TearDown();
}

TKClass_Log& DrawLogFixture::Log() const { return *Element->LogParams(); }

// The object passes to LoadedObjects; the returned pointer is not owned by the caller and ends
// with TearDown. Bottoms {2, 5} gives two records, and an empty list none.
TKClass_KolvexObject* DrawLogFixture::SetFrameObject(const QString& Type, const QList<double>& Bottoms)
{
    TKOwned<TKClass_KolvexObject> object =
        NewCustomerObject(Type, {u"SHORTNAME"_s, u"ZCOORDB:N"_s}, {{u"LAYERS"_s, 2, {u"SOIL"_s, u"EGART"_s}, 0}});
    TKClass_Table* table = object->TABLES_TableNeeded(u"LAYERS"_s);
    // QString::number keeps six significant digits, so 1234.567 would be entered as 1234.57. The
    // fourth column, EGART, gets no value.
    for (double bottom : Bottoms)
        AddValues(*table, {{2, QString::number(bottom)}, {3, u"G"_s}});
    TKClass_LoadedKolvexObject* loaded = LoadedObjects->AddLoadedKolvexObject(std::move(object), false);
    Frame->FrameObject = loaded;
    return loaded->LoadedObject();
}

void DrawLogFixture::SetLayers(const QList<double>& Depths)
{
    Element->DINPics = std::make_unique<TSVO_LayerPics>();
    // Neighbouring depths form a layer: {0, 2, 5} gives 0 to 2 with sign 1 and 2 to 5 with sign 2.
    // Fewer than two depths leave an empty list, which still replaces the old one.
    for (qsizetype i = 0; i + 1 < Depths.size(); ++i) {
        TDIN_Sign sign;
        sign.SignCount = 1;
        // Item counts from 1, so this is the single entry announced by SignCount.
        sign.Item(1).SIdx = qint16(i + 1);
        sign.Item(1).Proz = 100;
        TDIN_Kons kons;
        InitDINKons(kons);
        Element->DINPics->Add(TSVO_LayerPic(Depths[i], Depths[i + 1], sign, kons));
    }
}

void DrawLogFixture::Calculate() { Element->PropertyChangeCalcDrawPictDC(); }

namespace {

// Walks the tree depth first, a parent before its children, and passes the parent's full name on
// as prefix. A group without elements ends the descent.
void collect(const TKClass_GrfExpGroup& group, const QString& prefix, QList<TLogBlock>& blocks)
{
    const TKClass_GrfExpElements* elements = group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        const auto* child = ObjectAs<TKClass_GrfExpGroup>(elements->CollectionItemClass(i));
        if (!child)
            continue;
        const TKClass_GrfExpBaseInfo* info = child->GrfExpBaseInfo();
        const TKClass_GrfExpPoints* points = info->Points();
        const QString name = prefix + info->Name();
        // The first four values are left, top, right and bottom, so each nested group must carry
        // at least four.
        blocks.append({name, TKRect{points->Value(0), points->Value(1), points->Value(2), points->Value(3)}});
        collect(*child, name + u'/', blocks);
    }
}

} // namespace

QList<TLogBlock> DrawLogFixture::DrawBlocks(qint32 Page)
{
    // A new group per call keeps blocks of an earlier page out of the result. The returned list
    // holds copies and does not depend on Export.
    Export = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    // Set after InitDrawOptions, which fills the options first. The export group is the target of
    // the drawing; the first argument of the call stays null.
    options.OutDest = KLDT_DXF;
    Element->DrawDinAndKons(nullptr, Export.get(), Element->CalculationPageWorld(), options, Page,
                            Element->GetPageBeg(Page), Element->GetPageEnd(Page));
    QList<TLogBlock> blocks;
    collect(*Export, QString(), blocks);
    return blocks;
}

QStringList DrawLogFixture::DrawNames(qint32 Page)
{
    QStringList names;
    for (const TLogBlock& block : DrawBlocks(Page)) {
        // Only the fills and marks, not the strips and lines inside them.
        if (block.Name.count(u'/') <= 1)
            names << block.Name;
    }
    return names;
}
