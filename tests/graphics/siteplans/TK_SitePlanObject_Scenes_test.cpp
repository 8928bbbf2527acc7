// Site-plan objects filled from their project object: names and coordinates by meridian, and the
// symbol, label and tag-line elements made from the scenes (symbol number, colour and size
// fixed or read from the data, the outline, the extent of the symbols, the label text and size).
#include "graphics/siteplans/TK_SitePlanObject.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/siteplans/TK_SitePlanScene.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"
#include "projects/KolvexObjectStart.h"
#include "tables/TK_SystemStructures.h"
#include "tests/graphics/siteplans/SitePlans_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "ui/forms/coordinates/GaussKrueger.h"

namespace TK_SitePlanObject_Scenes_test {
namespace {

using Qt::StringLiterals::operator""_s;

// Checks how one site-plan object turns its project data and a scene's settings into drawing
// elements. The fixture puts a single object into a collection, gives it a project object with two
// names, and keeps one scene beside it. A test writes data fields, prepares the scene for a
// symbol, text or tag line, lets the object fill an element from it, and compares the element with
// the settings. The filling also leaves results on the object and the scene, such as extents and
// legend entries, and these outlast a single fill. The last test needs no scene and follows the
// object's list of generated elements.
class SitePlanObjectScenesTest : public SitePlansFixture {
protected:
    void SetUp() override
    {
        SitePlansFixture::SetUp();
        // The guard skips the registration when the class name is already known, since this set-up
        // runs before each test.
        if (!KolvexClassRegistered(u"TKClass_KolvexObject"_s))
            RegisterKolvexObjectClasses();
        RegisterTestClassDataClasses();
        CreateSystemStructures();
        CreateGraphicsPalettes();
        try {
            InitSignRegistry(QString());
        } catch (const std::exception&) {
            // No system folder: the registry keeps its built-in library.
        }
        Objects = TK_Kolvex::CreateRoot<TKClass_SitePlanObjects>();
        Item = ObjectAs<TKClass_SitePlanObject>(Objects->AddClassToCollection(ClassOf<TKClass_SitePlanObject>()));
        Item->KolvexObject = NewTestObject();
        // Borrowed pointer: it is valid only while Item->KolvexObject holds the object, so a test
        // that resets that member must not use Data afterwards.
        Data = Item->KolvexObject.get();
        Data->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B 7"_s, true, false);
        Data->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole 7"_s, true, false);
        Scene = TK_Kolvex::CreateRoot<TKClass_SitePlanScene>();
    }
    void TearDown() override
    {
        // The scene and the objects go before the registry, palettes and structures that were set
        // up ahead of them; Item and Data dangle from here on.
        Scene.reset();
        Objects.reset();
        FreeSignRegistry();
        FreeGraphicsPalettes();
        FreeSystemStructures();
        SitePlansFixture::TearDown();
    }
    TKClass_SitePlanSymbol* SymbolScene()
    {
        // The scene object is cast to the symbol class, so the scene must be prepared for that
        // kind first. The pointer returned stays the scene's; tests keep it and change settings
        // between fills.
        Scene->PrepareScene(TKClass_SitePlanScene::SceneSymbol);
        return ObjectAs<TKClass_SitePlanSymbol>(Scene->SceneObject());
    }
    // A symbol element filled from the scene.
    TKOwned<TKClass_DrawSymbol> FillSymbol()
    {
        // A new element for each call, so nothing on it can come from an earlier fill. Item and
        // Scene are shared between calls and do carry their state over.
        TKOwned<TKClass_DrawSymbol> element = TK_Kolvex::CreateRoot<TKClass_DrawSymbol>();
        TKolvexDC dc(KolvexReferenceDevice());
        Item->CheckSymbolScene(element.get(), Scene.get(), dc);
        return element;
    }

    TKOwned<TKClass_SitePlanObjects> Objects;
    TKClass_SitePlanObject* Item = nullptr;
    TKClass_KolvexObject* Data = nullptr;
    TKOwned<TKClass_SitePlanScene> Scene;
};

TEST_F(SitePlanObjectScenesTest, NamesAndCoordinatesByMeridian)
{
    Data->GENDATA_SetFieldContent(u"XCOORD"_s, u"3500123.5"_s, true, false);
    Data->GENDATA_SetFieldContent(u"YCOORD"_s, u"5600456.25"_s, true, false);
    // In Gauss-Krüger coordinates the leading digit is the zone and three times it the central
    // meridian: 3500123.5 lies in zone 3, meridian 9, and meridian 12 means zone 4.
    const TGKCoordinates zone4 = GK_ChangeZone(3500123.5, 5600456.25, 12);
    const struct {
        double Meridian;
        // Meridian 0 asks for no conversion and 9 is the coordinates' own, so both leave the plan
        // point on the world point; only 12 moves it.
        double PlanX, PlanY;
    } rows[] = {{0, 3500123.5, 5600456.25}, {9, 3500123.5, 5600456.25}, {12, zone4.Easting, zone4.Northing}};
    for (const auto& row : rows) {
        Item->RefreshDataFromLocation(u"XCOORD"_s, u"YCOORD"_s, row.Meridian);
        EXPECT_EQ(Item->ShortName(), u"B 7"_s);
        EXPECT_EQ(Item->LongName(), u"Borehole 7"_s);
        // The world point stays as read for every meridian. Exact comparison works because .5 and
        // .25 have exact binary forms; the plan point gets a tolerance.
        EXPECT_EQ(Item->WorldX(), 3500123.5);
        EXPECT_EQ(Item->WorldY(), 5600456.25);
        EXPECT_NEAR(Item->PlanX(), row.PlanX, 1e-6) << row.Meridian;
        EXPECT_NEAR(Item->PlanY(), row.PlanY, 1e-6) << row.Meridian;
    }
    EXPECT_GT(zone4.Easting, 4000000.0) << "the other zone";
    // Without a loaded object nothing changes.
    Item->KolvexObject.reset();
    // The value 1 differs from the 3500123.5 read before, so a repeated read would show.
    Item->SetWorldX(1);
    Item->RefreshDataFromLocation(u"XCOORD"_s, u"YCOORD"_s, 0);
    EXPECT_EQ(Item->WorldX(), 1.0);
}

TEST_F(SitePlanObjectScenesTest, FixedSymbol)
{
    TKClass_SitePlanSymbol* symbol = SymbolScene();
    symbol->SymbolType()->SetSymbolLibrary(u"GEOSYM"_s);
    symbol->SymbolType()->SetSymbolNumber(23);
    symbol->SymbolType()->SetAngle(450);
    symbol->ColorType()->SetColor(0x0000FF);
    symbol->ColorType()->SetTransparent(false);
    // Width and height differ so that a swap of the two would be noticed.
    symbol->SizeType()->SetWidth(25);
    symbol->SizeType()->SetHeight(15);
    symbol->SymbolParams()->Line()->SetWidth(3);
    Scene->SetOffsetX(4);
    const TKOwned<TKClass_DrawSymbol> element = FillSymbol();
    const TKClass_SingleSymbol* reference = element->Symbol()->SymbolDefs();
    EXPECT_EQ(reference->SymbTab(), u"GEOSYM"_s);
    EXPECT_EQ(reference->Index(), 23);
    EXPECT_EQ(reference->SymbolAngle(), 450);
    EXPECT_FALSE(reference->ScaleRotatedSymbol());
    EXPECT_EQ(element->SignOutLine()->Sign()->Colors()->SignColor(), 0x0000FF);
    EXPECT_FALSE(element->SignOutLine()->Sign()->Colors()->Transparent());
    // The outline is the pen's, in the fill colour.
    EXPECT_EQ(element->OutLine()->Width(), 3);
    EXPECT_EQ(element->OutLine()->Color(), 0x0000FF);
    EXPECT_EQ(element->Basic()->XWide(), 25);
    EXPECT_EQ(element->Basic()->YWide(), 15);
    EXPECT_EQ(element->SitePlanSceneOffsetX, 4);
    // 25 x 15 about the offset (4, 0), halves truncated: (-8, -7, 16, 7).
    EXPECT_EQ(Item->SymbolDimension, (TKRect{-8, -7, 16, 7}));
    // The pen keeps its own colour when told so.
    symbol->SymbolParams()->SetOutlineFillColor(false);
    // Unlike the fill's 0x0000FF, so the check below can tell the two sources apart. Before the
    // switch was turned off, the pen's colour was not used.
    symbol->SymbolParams()->Line()->SetColor(0x00FF00);
    EXPECT_EQ(FillSymbol()->OutLine()->Color(), 0x00FF00);
    Scene->SetOffsetX(0);
    // Cleared so that the rectangle comes from the next fill alone: 25 / 2 gives 12 and 15 / 2
    // gives 7, on both sides of the origin.
    Item->SymbolDimension = TKRect();
    FillSymbol();
    EXPECT_EQ(Item->SymbolDimension, (TKRect{-12, -7, 12, 7}));
}

TEST_F(SitePlanObjectScenesTest, SymbolNumberColourAndSizeFromTheData)
{
    TKClass_SitePlanSymbol* symbol = SymbolScene();
    symbol->SymbolType()->SetFromData(true);
    symbol->SymbolType()->SetDataField(u"KIND"_s);
    Data->GENDATA_SetFieldContent(u"KIND"_s, u"42"_s, true, false);
    TKOwned<TKClass_DrawSymbol> element = FillSymbol();
    EXPECT_EQ(element->Symbol()->SymbolDefs()->Index(), 42);
    // A plain field has neither legend description nor order: order 0 under the number.
    EXPECT_EQ(Scene->SymbolLegendOrders.Values(u"42"_s), u"0"_s);
    EXPECT_EQ(Scene->SymbolLegendDescriptions.Values(u"42"_s), QString());

    const TSGN_SgnReg* registry = SignRegistry();
    ASSERT_NE(registry, nullptr);
    // The general colour table.
    const QString table;
    const qint32 count = registry->GetColorCount(table);
    // The rows below read the entries 0 and 1, so the table needs at least two.
    ASSERT_GT(count, 1);
    symbol->ColorType()->SetColor(0x123456);
    symbol->ColorType()->SetFromData(true);
    symbol->ColorType()->SetDataField(u"ARNUM"_s);
    // The field counts from one and the table from zero: "1" takes entry 0. Zero, negative and
    // empty values keep the fixed colour.
    const struct {
        const char* Read;
        qint32 Color;
    } colours[] = {
        {"1", registry->GetColorByIndex(table, 0)},
        {"2", registry->GetColorByIndex(table, 1)},
        {"0", 0x123456},
        {"-3", 0x123456},
        {"", 0x123456},
    };
    for (const auto& c : colours) {
        Data->GENDATA_SetFieldContent(u"ARNUM"_s, QString::fromLatin1(c.Read), true, false);
        EXPECT_EQ(FillSymbol()->SignOutLine()->Sign()->Colors()->SignColor(), c.Color) << c.Read;
    }
    // count + 1 would be entry count, one past the last, count - 1.
    Data->GENDATA_SetFieldContent(u"ARNUM"_s, QString::number(count + 1), true, false);
    EXPECT_EQ(FillSymbol()->SignOutLine()->Sign()->Colors()->SignColor(), 0x123456) << "beyond the table";

    symbol->SizeType()->SetFromData(true);
    symbol->SizeType()->SetDataField(u"NUMF"_s);
    // The value is taken times ten: 2.5 gives 25, and 0.16 gives 1.6, which becomes 2 and not 1.
    // Results of 1 and 0.5 are too small and give 20, as does a field that does not exist.
    const struct {
        const char* Field;
        const char* Read;
        qint32 Size;
    } sizes[] = {{"NUMF", "2.5", 25}, {"NUMF", "0.1", 20}, {"NUMF", "0.05", 20}, {"NUMF", "0.16", 2},
                 {"NOSUCH", "", 20}};
    for (const auto& s : sizes) {
        symbol->SizeType()->SetDataField(QString::fromLatin1(s.Field));
        Data->GENDATA_SetFieldContent(u"NUMF"_s, QString::fromLatin1(s.Read), true, false);
        element = FillSymbol();
        // One data value sets both width and height.
        EXPECT_EQ(element->Basic()->XWide(), s.Size) << s.Field << " " << s.Read;
        EXPECT_EQ(element->Basic()->YWide(), s.Size) << s.Field << " " << s.Read;
    }
}

TEST_F(SitePlanObjectScenesTest, LabelAndTagLine)
{
    Scene->PrepareScene(TKClass_SitePlanScene::SceneText);
    auto* text = ObjectAs<TKClass_TextOut>(Scene->SceneObject());
    // The literal ends in two backslashes; the label must show the long name in place of the
    // marker and drop them.
    text->TextParams()->SetText(u"$LONGNAME$\\\\"_s);
    text->Font()->SetFontSize(14);
    Scene->SetOffsetX(7);
    Scene->SetOffsetY(3);
    TKOwned<TKClass_DrawText> label = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    TKolvexDC dc(KolvexReferenceDevice());
    Item->CheckTextScene(label.get(), Scene.get(), dc);
    EXPECT_EQ(label->TextO()->TextParams()->Text().toStdString(), "Borehole 7");
    EXPECT_EQ(label->Font()->FontSize(), 14);
    EXPECT_EQ(label->SitePlanSceneOffsetX, 7);
    // With a width of 0 the sums below could hold without any text having been measured.
    ASSERT_GT(label->Basic()->XWide(), 0);
    // The kept size includes the scene's offset: label width plus 7, label height plus 3.
    EXPECT_EQ(Item->CurrentTextW, label->Basic()->XWide() + 7);
    EXPECT_EQ(Item->CurrentTextH, label->Basic()->YWide() + 3);
    // An empty text gives an empty label; the sizes only grow.
    const qint32 width = Item->CurrentTextW;
    text->TextParams()->SetText(QString());
    // The same label is filled again, so its old text "Borehole 7" has to be overwritten, not just
    // left alone.
    Item->CheckTextScene(label.get(), Scene.get(), dc);
    EXPECT_EQ(label->TextO()->TextParams()->Text(), QString());
    EXPECT_EQ(Item->CurrentTextW, width);

    Scene->PrepareScene(TKClass_SitePlanScene::SceneTagLine);
    // The scene now holds a line, so its object is fetched anew; the text pointer from above
    // belongs to the earlier kind and is not used again.
    ObjectAs<TKClass_Line>(Scene->SceneObject())->SetColor(0xFF00FF);
    ObjectAs<TKClass_Line>(Scene->SceneObject())->SetWidth(4);
    TKOwned<TKClass_DrawLine> tag = TK_Kolvex::CreateRoot<TKClass_DrawLine>();
    Item->CheckLineScene(tag.get(), Scene.get());
    EXPECT_EQ(tag->OutLine()->Color(), 0xFF00FF);
    EXPECT_EQ(tag->OutLine()->Width(), 4);
}

// The elements made for an object move with it and are dropped when the graphic frees them.
TEST_F(SitePlanObjectScenesTest, GeneratedElementsMoveAndAreDropped)
{
    TKOwned<TKClass_DrawLine> tag = TK_Kolvex::CreateRoot<TKClass_DrawLine>();
    TKOwned<TKClass_DrawText> label = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    tag->Basic()->SetElementPosition(100, 200, 30, 40);
    label->Basic()->SetElementPosition(10, 20, 50, 10);
    // The list holds plain pointers; tag and label remain owned by this test and must outlive the
    // calls below.
    Item->GraphicObjects = {tag.get(), label.get()};
    // Called on the collection, the shift reaches the elements listed by its object: 100 + 5 = 105
    // and 200 - 7 = 193.
    Objects->ChangeSitePlanPosition(5, -7);
    EXPECT_EQ(tag->Basic()->XPos(), 105);
    EXPECT_EQ(tag->Basic()->YPos(), 193);
    EXPECT_EQ(label->Basic()->XPos(), 15);
    // Only the pointer leaves the list. The element itself is still freed by its owner at the end
    // of the test.
    Objects->ElementDeleted(tag.get());
    EXPECT_EQ(Item->GraphicObjects, (QList<TK_Kolvex*>{label.get()}));
    // Here no element is named, and the whole list is emptied.
    Objects->DocumentReplaced();
    EXPECT_TRUE(Item->GraphicObjects.isEmpty());
}

} // namespace
} // namespace TK_SitePlanObject_Scenes_test
