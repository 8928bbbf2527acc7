#include "graphics/document/TK_Picture.h"

#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/graphics/document/DocumentConfig_fixture.h"

#include <gtest/gtest.h>

namespace TK_Picture_test {
namespace {

// A prepared picture that counts how often one of its kind is freed.
class TKStandIn_PreparedPicture : public TK_Kolvex {
    TK_DECLARE_CLASS(TKStandIn_PreparedPicture, TK_Kolvex)
public:
    // Static, because the count is read after the counted objects are gone. It goes up across all
    // instances, so expected values are running totals within one test.
    static int Freed;

protected:
    TKStandIn_PreparedPicture() = default;
    // The count rises when the object's runtime fields are released. The base call has to stay,
    // since this override replaces the inherited cleanup.
    void FreeRuntimeFields() override
    {
        ++Freed;
        TK_Kolvex::FreeRuntimeFields();
    }
};
int TKStandIn_PreparedPicture::Freed = 0;

// An archive document the data source only points at; never read.
TADCObject* ShownDocument()
{
    // A static gives the same non-null address on each call, so a test can set the pointer and
    // later compare against a second call. Only one char lives there, so reading through the
    // pointer as an archive document would be undefined behaviour.
    static char mark = 0;
    return reinterpret_cast<TADCObject*>(&mark);
}

QByteArray BytesOf(const TKClass_PictureDataSource* source)
{
    // A null source, a missing stream and an empty stream all give an empty array. Tests that must
    // tell these apart check PictureData() directly.
    const TKolvexStream* stream = source ? source->PictureData() : nullptr;
    return stream ? stream->Bytes() : QByteArray();
}

class PictureTest : public DocumentConfigFixture {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the inherited one, so the base version has to be called by
        // hand, before the objects of this fixture are made.
        DocumentConfigFixture::SetUp();
        // The static count would otherwise carry over from an earlier test in the same process.
        TKStandIn_PreparedPicture::Freed = 0;
        Picture = Make<TKClass_Picture>();
        Source = Picture->PictureDataSource();
    }
    // Gives a data source both kinds of runtime state: an owned prepared picture and a plain
    // pointer to a document it does not own. The copy and clear tests rely on this difference.
    static void Prepare(TKClass_PictureDataSource* source)
    {
        source->CurrentPRDATA = TK_Kolvex::CreateRoot<TKStandIn_PreparedPicture>();
        source->CurrentADCObject = ShownDocument();
    }
    // Writes bytes into the picture data.
    static void Store(TKClass_PictureDataSource* source, const QByteArray& bytes)
    {
        // A new data source has no stream and PictureData() is null, so this call must come before
        // the write. It keeps a stream that already exists instead of starting a new one.
        source->PictureDataNeeded();
        source->PictureData()->write(bytes);
    }

    TKClass_Picture* Picture = nullptr;
    // Points into Picture and is not owned here; it is usable only as long as Picture lives.
    TKClass_PictureDataSource* Source = nullptr;
};

// Property idents with their types and defaults: part of the stored format, and the idents the
// effect frames edit.
TEST_F(PictureTest, NewObjectsHoldTheStoredDefaults)
{
    struct TRow {
        TK_KolvexClass Class;
        quint8 Ident;
        QVariant Default;
    };
    // These helpers fix the exact integer width inside the QVariant. A plain int literal would
    // make each default a 32-bit value and fail the type check for the byte and 16-bit properties.
    const auto byte = [](int value) { return QVariant::fromValue(quint8(value)); };
    const auto int16 = [](int value) { return QVariant::fromValue(qint16(value)); };
    const auto int32 = [](int value) { return QVariant::fromValue(qint32(value)); };
    const QString empty;
    // Idents are numbered per class, so 1 recurs with a different meaning in each class. Changing
    // an ident, a width or a default here means that data already stored would be read
    // differently.
    const std::vector<TRow> rows = {
        {ClassOf<TKClass_PictureDataSource>(), 1, byte(gpt_empty)},
        {ClassOf<TKClass_PictureDataSource>(), 2, byte(kifmt_unknown)},
        {ClassOf<TKClass_PictureDataSource>(), 3, empty},
        {ClassOf<TKClass_PictureDataSource>(), 5, byte(gvps_file)},
        {ClassOf<TKClass_PictureDataSource>(), 6, byte(gpadcl_location)},
        {ClassOf<TKClass_PictureDataSource>(), 7, empty},
        {ClassOf<TKClass_PictureDataSource>(), 8, byte(0)},
        {ClassOf<TKClass_PictureDataSource>(), 9, byte(0)},
        {ClassOf<TKClass_PictureDataSource>(), 10, empty},
        {ClassOf<TKClass_PictureDataSource>(), 11, byte(1)},
        {ClassOf<TKClass_PictureDrawOptions>(), 1, byte(0)},
        {ClassOf<TKClass_PictureDrawOptions>(), 2, int32(0)},
        {ClassOf<TKClass_PictureDrawOptions>(), 3, byte(1)},
        {ClassOf<TKClass_PictureDrawOptions>(), 4, byte(0)},
        {ClassOf<TKClass_PictureDrawOptions>(), 5, int32(0xFFFFFF)},
        {ClassOf<TKClass_PictureEffects>(), 1, byte(0)},
        {ClassOf<TKClass_PictureEffectShadow>(), 1, byte(0)},
        {ClassOf<TKClass_PictureEffectShadow>(), 2, int16(20)},
        {ClassOf<TKClass_PictureEffectShadow>(), 3, int16(20)},
        {ClassOf<TKClass_PictureEffectShadow>(), 4, byte(200)},
        {ClassOf<TKClass_PictureEffectShadow>(), 5, int32(0)},
        {ClassOf<TKClass_PictureEffectColoring>(), 1, byte(0)},
        {ClassOf<TKClass_PictureEffectColoring>(), 2, byte(0)},
        {ClassOf<TKClass_PictureEffectColoring>(), 3, byte(239)},
        {ClassOf<TKClass_PictureEffectColoring>(), 4, int16(0)},
        {ClassOf<TKClass_PictureEffectVignette>(), 1, byte(0)},
        {ClassOf<TKClass_PictureEffectVignette>(), 2, int16(10)},
        {ClassOf<TKClass_PictureEffectTransparency>(), 1, byte(0)},
        {ClassOf<TKClass_PictureEffectTransparency>(), 2, byte(255)},
        {ClassOf<TKClass_PictureCreateFromURL>(), 1, byte(0)},
        {ClassOf<TKClass_GraphicQVConfig>(), 3, empty},
        {ClassOf<TKClass_GraphicQVConfig>(), 4, byte(0)},
    };
    for (const TRow& row : rows) {
        // Each row gets its own new object, made from the class descriptor, so no row can see a
        // value left by another.
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        const QVariant value = object->GetPropertyValueVariant(row.Ident);
        // QVariant compares integers of different widths by value: a quint8 0 equals a qint32 0.
        // The type is therefore checked separately, or a changed storage width would go unnoticed.
        EXPECT_EQ(value.metaType(), row.Default.metaType()) << row.Class->ClassName().toStdString() << " " << int(row.Ident);
        EXPECT_EQ(value, row.Default) << row.Class->ClassName().toStdString() << " " << int(row.Ident);
    }
    EXPECT_EQ(Source->PictureData(), nullptr) << "no stream until it is needed";
    EXPECT_EQ(Picture->PictureEffects(), nullptr) << "the schema adds no effects";
    EXPECT_EQ(Source->PictureCreateFromURL(), nullptr);
    EXPECT_EQ(Picture->KLPortalLink()->MFrameObjIndex(), 1);
}

TEST_F(PictureTest, ClassAnswers)
{
    // A new effects object already holds its four effect parts, so the rows below can use them
    // without adding any. The effects object itself is what a picture lacks until it is added.
    auto* effects = Make<TKClass_PictureEffects>();
    struct TRow {
        TK_Kolvex* Object;
        const char* Name;
        qint32 Image;
        quint16 Change;
    };
    // Name and image do not identify a class: the draw options and the create-from-URL switch are
    // both "Presentation options" with image 70, and differ here only in the change message, 201
    // against 202.
    const TRow rows[] = {
        {Picture, "Properties", 33, 202},
        {Source, "Data source", 25, 202},
        {Picture->PictureDrawOptions(), "Presentation options", 70, 201},
        {effects, "Effects", 85, 216},
        {effects->EffectShadow(), "Shadow", 4, 217},
        {effects->EffectColoring(), "Coloring", 68, 218},
        {effects->EffectVignette(), "Vignette", 69, 219},
        {effects->EffectTransparency(), "Transparency", 450, 220},
        {Make<TKClass_PictureCreateFromURL>(), "Presentation options", 70, 202},
        {Make<TKClass_GraphicQVConfig>(), "Layout interfaces", 189, 0},
    };
    for (const TRow& row : rows) {
        EXPECT_EQ(row.Object->UserClassName(), QString::fromLatin1(row.Name));
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image) << row.Name;
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change) << row.Name;
    }
}

TEST_F(PictureTest, EditorValuesOfShadowAndTransparency)
{
    auto* shadow = Make<TKClass_PictureEffectShadow>();
    // The editor shows 255 minus the stored alpha, so the default 200 appears as 55. Writing 55
    // back gives 200 again, and the ends swap: 0 stores 255 and 255 stores 0.
    EXPECT_EQ(shadow->GUIAlpha(), 55);
    shadow->SetGUIAlpha(55);
    EXPECT_EQ(shadow->Alpha(), 200);
    shadow->SetGUIAlpha(0);
    EXPECT_EQ(shadow->Alpha(), 255);
    shadow->SetGUIAlpha(255);
    EXPECT_EQ(shadow->Alpha(), 0);
    auto* transparency = Make<TKClass_PictureEffectTransparency>();
    // The same inversion applies here: the stored default 255 is shown as 0, and entering 100
    // stores 255 - 100 = 155.
    EXPECT_EQ(transparency->GUITransparency(), 0);
    transparency->SetGUITransparency(100);
    EXPECT_EQ(transparency->Transparency(), 155);
}

// Effects and the create-from-URL switch exist only when added; a stream that holds them keeps
// them, with the data source's bytes.
TEST_F(PictureTest, StreamKeepsAddedEffectsAndURLSwitch)
{
    // The round trip of an untouched picture comes first, to show that reading does not create
    // effects by itself. The temporary owner lives until the comparison is done, so the raw
    // pointer is still valid there.
    EXPECT_EQ(ObjectAs<TKClass_Picture>(RoundTrip(*Picture).get())->PictureEffects(), nullptr);

    // A property lost in the stream would come back with its default, for example gpt_empty
    // instead of gpt_mcm, and fail its check below.
    Source->SetPictureType(gpt_mcm);
    Source->SetPictureSubType(kifmt_png);
    Source->SetDataSourceName(QStringLiteral("Logo"));
    // The length is given because the data holds a zero byte: eight bytes, then 0 and 1, make 10.
    // Without it the array would end before the zero and the test would miss a stream that cuts
    // data there.
    Store(Source, QByteArray("\x89PNG\r\n\x1a\n\0\1", 10));
    Source->SetVarPictureSource(gvps_adc);
    Source->SetPictureADCLink(gpadcl_invid);
    Source->SetPictureSourceMacro(QStringLiteral("$INVID$.png"));
    Source->SetMacroTRC(3);
    Source->SetPrintIcon(true);
    Source->SetMacroDataSource(QStringLiteral("-> Documents"));
    Source->SetShowSingleDocOnEveryPage(false);
    // PictureCreateFromURL() is null on a new data source, so the switch has to be hung under its
    // ident before it can be set.
    auto* url = Hang<TKClass_PictureCreateFromURL>(Source, TKClass_PictureDataSource::ObjPictureCreateFromURL);
    url->SetCreateFromURL(true);
    TKClass_PictureDrawOptions* draw = Picture->PictureDrawOptions();
    draw->SetTransparent(true);
    draw->SetMonochromeColor(0x123456);
    draw->SetKeepAspect(false);
    draw->SetTransparentByColor(true);
    draw->SetTransparentColor(0x00FF00);
    draw->KolvexObjectLineStyle()->SetColor(0xFF);
    auto* effects = Hang<TKClass_PictureEffects>(Picture, TKClass_Picture::ObjPictureEffects);
    effects->SetUseEffects(true);
    // Set through the editor value, so the stored alpha to expect after loading is 255 - 100 =
    // 155.
    effects->EffectShadow()->SetGUIAlpha(100);
    // A negative offset shows that the sign survives the 16-bit storage.
    effects->EffectShadow()->SetXOffset(-15);
    effects->EffectColoring()->SetHue(40);
    effects->EffectVignette()->SetDimension(25);
    effects->EffectTransparency()->SetUseTransparency(true);
    Picture->KLPortalLink()->SetMFrameObjIndex(3);
    Picture->KLPortalLink()->KLConditionLinks()->AddConditionLink()->SetConditionLinkName(QStringLiteral("Open"));

    // This owner keeps the whole loaded tree alive. The picture, source, draw options and effects
    // pointers taken below all point into it.
    TKOwned<TK_Kolvex> loaded = RoundTrip(*Picture);
    auto* picture = ObjectAs<TKClass_Picture>(loaded.get());
    const TKClass_PictureDataSource* source = picture->PictureDataSource();
    EXPECT_EQ(source->PictureType(), gpt_mcm);
    EXPECT_EQ(source->PictureSubType(), kifmt_png);
    EXPECT_EQ(source->DataSourceName(), QStringLiteral("Logo"));
    EXPECT_EQ(BytesOf(source), QByteArray("\x89PNG\r\n\x1a\n\0\1", 10));
    EXPECT_EQ(source->VarPictureSource(), gvps_adc);
    EXPECT_EQ(source->PictureADCLink(), gpadcl_invid);
    EXPECT_EQ(source->PictureSourceMacro(), QStringLiteral("$INVID$.png"));
    EXPECT_EQ(source->MacroTRC(), 3);
    EXPECT_TRUE(source->PrintIcon());
    EXPECT_EQ(source->MacroDataSource(), QStringLiteral("-> Documents"));
    EXPECT_FALSE(source->ShowSingleDocOnEveryPage());
    // An assertion that stops the test, because the next line dereferences the result; a plain
    // expectation would go on and crash.
    ASSERT_NE(source->PictureCreateFromURL(), nullptr);
    EXPECT_TRUE(source->PictureCreateFromURL()->CreateFromURL());
    const TKClass_PictureDrawOptions* drawn = picture->PictureDrawOptions();
    EXPECT_TRUE(drawn->Transparent());
    EXPECT_EQ(drawn->MonochromeColor(), 0x123456);
    EXPECT_FALSE(drawn->KeepAspect());
    EXPECT_TRUE(drawn->TransparentByColor());
    EXPECT_EQ(drawn->TransparentColor(), 0x00FF00);
    EXPECT_EQ(drawn->KolvexObjectLineStyle()->Color(), 0xFF);
    const TKClass_PictureEffects* kept = picture->PictureEffects();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->UseEffects());
    EXPECT_EQ(kept->EffectShadow()->Alpha(), 155);
    EXPECT_EQ(kept->EffectShadow()->XOffset(), -15);
    EXPECT_EQ(kept->EffectColoring()->Hue(), 40);
    EXPECT_EQ(kept->EffectVignette()->Dimension(), 25);
    EXPECT_TRUE(kept->EffectTransparency()->UseTransparency());
    EXPECT_EQ(picture->KLPortalLink()->MFrameObjIndex(), 3);
    EXPECT_EQ(picture->KLPortalLink()->KLConditionLinks()->ConditionLink(0)->ConditionLinkName(), QStringLiteral("Open"));

    // The effect hooks change nothing.
    picture->PrepareEffects();
    picture->PictureEffectsChanged();
    picture->PreparePictureEffectShadow();
    picture->RemovePictureEffectShadow();
    picture->PreparePictureEffectColoring();
    picture->RemovePictureEffectColoring();
    picture->PreparePictureEffectVignette();
    picture->RemovePictureEffectVignette();
    picture->PreparePictureEffectTransparency();
    picture->RemovePictureEffectTransparency();
    // The loaded picture has been through all the hooks, while the one it is compared with is
    // freshly read from the same original. A change made by any hook that the comparison covers
    // would show up as a difference.
    EXPECT_TRUE(picture->Compare_ClassIdenticalWith(ObjectAs<TKClass_Picture>(RoundTrip(*Picture).get())));
}

// A copy never shares the prepared picture or the shown archive document; the owner frees the
// prepared picture only.
TEST_F(PictureTest, CopiesShareNoRuntimePicture)
{
    Store(Source, QByteArray("metafile"));
    Source->SetPictureType(gpt_wmf);
    Prepare(Source);
    // The address is kept so that the later check proves the source still holds this very object,
    // not a replacement.
    TKBaseObject* prepared = Source->CurrentPRDATA.get();

    TKOwned<TK_Kolvex> copy = Picture->CreateCopy();
    const TKClass_PictureDataSource* copied = ObjectAs<TKClass_Picture>(copy.get())->PictureDataSource();
    EXPECT_EQ(copied->CurrentPRDATA, nullptr);
    EXPECT_EQ(copied->CurrentADCObject, nullptr);
    EXPECT_EQ(BytesOf(copied), QByteArray("metafile"));
    EXPECT_EQ(Source->CurrentPRDATA.get(), prepared) << "the source keeps its own";
    EXPECT_EQ(Source->CurrentADCObject, ShownDocument());
    // The copy had no prepared picture, so freeing it must leave the count at 0. A shared pointer
    // would raise the count here and leave the source with a dangling one.
    copy.reset();
    EXPECT_EQ(TKStandIn_PreparedPicture::Freed, 0);

    // Assigning over a prepared data source drops what it had prepared.
    auto* other = Make<TKClass_Picture>();
    Prepare(other->PictureDataSource());
    // Both sides are prepared at this point. The target's own picture is freed, which makes the
    // count 1, and the one held by Picture is not carried over, so both runtime pointers end up
    // null.
    other->AssignClass(Picture);
    EXPECT_EQ(TKStandIn_PreparedPicture::Freed, 1);
    EXPECT_EQ(other->PictureDataSource()->CurrentPRDATA, nullptr);
    EXPECT_EQ(other->PictureDataSource()->CurrentADCObject, nullptr);

    // Freeing the data source frees its prepared picture, never the archive document.
    TKOwned<TKClass_PictureDataSource> loose = TK_Kolvex::CreateRoot<TKClass_PictureDataSource>();
    Prepare(loose.get());
    loose.reset();
    EXPECT_EQ(TKStandIn_PreparedPicture::Freed, 2);
}

TEST_F(PictureTest, ClearingThePicture)
{
    Source->PictureDataNeeded();
    ASSERT_NE(Source->PictureData(), nullptr);
    Source->PictureData()->write("abc");
    // The second call finds a stream and leaves it alone. If it made a new one, "abc" would be
    // lost.
    Source->PictureDataNeeded();
    EXPECT_EQ(BytesOf(Source), QByteArray("abc")) << "an existing stream stays";

    Source->SetPictureType(gpt_mcm);
    Prepare(Source);
    // The two clear calls are independent: this one drops only the document pointer and leaves the
    // prepared picture, which ClearPRDATA then frees, bringing the count to 1.
    Source->ClearADCObject();
    EXPECT_EQ(Source->CurrentADCObject, nullptr);
    EXPECT_NE(Source->CurrentPRDATA, nullptr);
    Source->ClearPRDATA();
    EXPECT_EQ(Source->CurrentPRDATA, nullptr);
    EXPECT_EQ(TKStandIn_PreparedPicture::Freed, 1);

    // Both pointers are null by now, so they are set again to show that ClearPicture drops them
    // together. It also sets the type back to gpt_empty and empties the stream, but keeps the
    // stream object.
    Prepare(Source);
    Source->ClearPicture();
    EXPECT_EQ(Source->CurrentPRDATA, nullptr);
    EXPECT_EQ(Source->CurrentADCObject, nullptr);
    EXPECT_EQ(TKStandIn_PreparedPicture::Freed, 2);
    ASSERT_NE(Source->PictureData(), nullptr);
    EXPECT_EQ(Source->PictureData()->Size(), 0);
    EXPECT_EQ(Source->PictureType(), gpt_empty);
    // A data source that never had a stream can be cleared as well; the call must cope with the
    // null stream and not create one.
    auto* bare = Make<TKClass_PictureDataSource>();
    bare->ClearPicture();
    EXPECT_EQ(bare->PictureData(), nullptr) << "no stream is created";
}

TEST_F(PictureTest, ArchiveLinkLevels)
{
    // The level is mapped and is not simply the enum's order in this table. The raw value 7 falls
    // back to 0, the same level as gpadcl_location, so a level of 0 does not say which link was
    // set.
    const std::pair<TGraphPictureADCLink, quint8> rows[] = {
        {gpadcl_database, 2}, {gpadcl_project, 1}, {gpadcl_location, 0}, {gpadcl_invid, 3},
        {TGraphPictureADCLink(7), 0},
    };
    for (const auto& [link, level] : rows) {
        Source->SetPictureADCLink(link);
        EXPECT_EQ(Source->ADCLinkByte(), level) << int(link);
    }
}

// The property tree of a picture, its draw options and its effects.
TEST_F(PictureTest, TreeChildren)
{
    // TreeShape writes a node's name followed by its children in brackets. This picture belongs to
    // no document, and its portal link is left out although the object exists.
    EXPECT_EQ(TreeShape(*Picture), QStringLiteral("Properties(Data source Presentation options)"));

    auto* document = Make<TKStandIn_GraphicDocument>();
    auto* element = Hang<TKClass_DrawPicture>(document, 20);
    TKClass_Picture* shown = element->GetPicture();
    EXPECT_EQ(TreeShape(*shown), QStringLiteral("Properties(Data source Presentation options)"));
    // The portal link shows up only once the document's extended configuration turns portal
    // functions on. The picture is already in place, so the tree has to follow the setting as it
    // is now.
    document->ExtConfig()->SetEnablePortalFunctions(true);
    EXPECT_EQ(TreeShape(*shown),
              QStringLiteral("Properties(Data source Presentation options Portal link(Portal links))"));
    EXPECT_FALSE(shown->IsEGISMap());
    // An element that shows a map document.
    auto* mapElement = Hang<TKStandIn_Element>(document, 21);
    auto* mapPicture = Hang<TKClass_Picture>(mapElement, 2);
    // Set after the picture was hung, so IsEGISMap() has to depend on the element's present state
    // and not on what held at creation.
    mapElement->ShowsMap = true;
    EXPECT_TRUE(mapPicture->IsEGISMap());
    EXPECT_EQ(TreeShape(*mapPicture), QStringLiteral("Properties(Data source Portal link(Portal links))"));
    EXPECT_FALSE(Picture->IsEGISMap());

    // The line of class-data pictures.
    TKClass_PictureDrawOptions* draw = Picture->PictureDrawOptions();
    // The expected name is read from the line object itself. The node appears under the draw
    // options only when the data source of the same picture is set to gvps_classdata.
    const QString line = draw->KolvexObjectLineStyle()->UserClassName();
    EXPECT_EQ(TreeShape(*draw), QStringLiteral("Presentation options"));
    Source->SetVarPictureSource(gvps_classdata);
    EXPECT_EQ(TreeShape(*draw), QStringLiteral("Presentation options(") + line + u')');

    // The four effect parts exist from the start but stay out of the tree until effects are
    // switched on. The expected text also fixes their order.
    auto* effects = Make<TKClass_PictureEffects>();
    EXPECT_EQ(TreeShape(*effects), QStringLiteral("Effects"));
    effects->SetUseEffects(true);
    EXPECT_EQ(TreeShape(*effects), QStringLiteral("Effects(Transparency Coloring Shadow Vignette)"));
}

TEST_F(PictureTest, DataSourceFramesAndHandler)
{
    // The frame and its handler depend on the element that holds the picture. Without one, the
    // data source is edited through its own class and has no handler; in a variable picture both
    // the frame and the handler change; in a fixed picture only the handler does, to the element.
    EXPECT_EQ(Source->GetFrameClass(nullptr).Descriptor(), ClassOf<TKClass_PictureDataSource>());
    EXPECT_EQ(Source->GetFrameInfoHandler(), nullptr);
    auto* variable = Make<TKStandIn_DrawVarPicture>();
    auto* picture = Hang<TKClass_Picture>(variable, 2);
    EXPECT_EQ(picture->PictureDataSource()->GetFrameClass(nullptr).Descriptor(),
              ClassOf<TKFrame_VarPictureDataSource>());
    EXPECT_EQ(picture->PictureDataSource()->GetFrameInfoHandler(), variable);
    auto* fixed = Make<TKClass_DrawPicture>();
    TKClass_Picture* other = fixed->GetPicture();
    EXPECT_EQ(other->PictureDataSource()->GetFrameClass(nullptr).Descriptor(), ClassOf<TKClass_PictureDataSource>());
    EXPECT_EQ(other->PictureDataSource()->GetFrameInfoHandler(), fixed);
}

// The quick-view configuration of a layout: comment parameters, thumbnail and offered classes.
TEST_F(PictureTest, QuickViewConfiguration)
{
    auto* config = Make<TKClass_GraphicQVConfig>();
    // Each comment line is read as name=value, and names match without regard to case. AGSEXPORT
    // occurs twice and the first line wins, giving GEOL and not SECOND. A line without an equals
    // sign, an unknown name and an empty name all give an empty text, so callers cannot tell them
    // apart.
    config->SetComments(QStringLiteral("LOCATIONS=1\r\nAGSEXPORT=GEOL\r\nNote without value\r\nagsexport=SECOND"));
    const std::pair<const char*, const char*> rows[] = {
        {"AGSEXPORT", "GEOL"}, {"agsexport", "GEOL"}, {"LOCATIONS", "1"}, {"MISSING", ""},
        {"Note without value", ""}, {"", ""},
    };
    for (const auto& [name, value] : rows)
        EXPECT_EQ(config->GetCommentParam(QString::fromLatin1(name)), QString::fromLatin1(value)) << name;

    config->SetSaveQVWriteProtect(true);
    TKClass_PictureDataSource* thumb = config->Thumb()->PictureDataSource();
    thumb->SetPictureType(gpt_mcm);
    thumb->SetPictureSubType(kifmt_bmp);
    // Thirteen bytes: two letters, 0x10, a zero and the nine letters of "thumbnail". The explicit
    // length keeps what follows the zero.
    Store(thumb, QByteArray("BM\x10\0thumbnail", 13));
    auto* entry = ObjectAs<TKClass_GraphicQVClass>(
        config->GraphicQVClasses()->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()));
    entry->SetQVClassID(QVCCoordinatesTestClassID);

    TKOwned<TK_Kolvex> loaded = RoundTrip(*config);
    auto* kept = ObjectAs<TKClass_GraphicQVConfig>(loaded.get());
    EXPECT_EQ(kept->GetCommentParam(QStringLiteral("AGSEXPORT")), QStringLiteral("GEOL"));
    EXPECT_TRUE(kept->SaveQVWriteProtect());
    EXPECT_EQ(kept->Thumb()->PictureDataSource()->PictureType(), gpt_mcm);
    EXPECT_EQ(kept->Thumb()->PictureDataSource()->PictureSubType(), kifmt_bmp);
    EXPECT_EQ(BytesOf(kept->Thumb()->PictureDataSource()), QByteArray("BM\x10\0thumbnail", 13));
    // Stops the test if the entry was lost, since QVClass(0) is dereferenced next.
    ASSERT_EQ(kept->GraphicQVClasses()->Count(), 1);
    EXPECT_EQ(kept->GraphicQVClasses()->QVClass(0)->QVClassID(), QVCCoordinatesTestClassID);
    // The configuration has a single child with the same name as itself; the thumbnail picture
    // adds no node.
    EXPECT_EQ(TreeShape(*config), QStringLiteral("Layout interfaces(Layout interfaces)"));

    TTK_ClipboardInfo info;
    // The set starts with the copy operation in it, so an empty result proves that the
    // configuration took it out. Starting from an empty set would prove nothing.
    info.ClipboardInfo = {tclpo_CopyClass};
    config->GetClipboardInfo(ClassOf<TKClass_GraphicQVConfig>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
}

} // namespace
} // namespace TK_Picture_test
