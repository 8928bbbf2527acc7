// The distance ruler: its defaults, the elements of its band for both text positions, the
// break-off into plain elements and the drawing into an export group.
#include "graphics/sections/TK_SectionObjectInfo.h"

#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexKept.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/World.h"
#include "graphics/sections/TK_SectionScene.h"
#include "tests/graphics/primitives/ExportLines_fixture.h"
#include "tests/graphics/sections/Sections_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_SectionObjectInfo_test {
namespace {

// Puts one ruler into the document as its first element, so whatever a break-off adds starts at
// index 1. Its band reaches from x 200 to 1700 and from y 2000 to 2080, and the expected positions
// in the tests follow from these numbers.
class DistanceRulerTest : public SectionsFixture {
protected:
    void SetUp() override
    {
        SectionsFixture::SetUp();
        Ruler = ObjectAs<TKClass_DrawSectionObjectInfo>(
            Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawSectionObjectInfo>()));
        TKClass_GraphicBasic* basic = Ruler->Basic();
        basic->SetXPos(200);
        basic->SetYPos(2000);
        basic->SetXWide(1500);
        basic->SetYWide(80);
        basic->SetLayer(4);
        // Stored from the right-most object to the left-most, which has no distance.
        TKClass_SectionObjectTexts* texts = Ruler->SectionObjectInfo()->SectionObjectTexts();
        // The text of an entry belongs to the gap on its left: 12.00 lies between 1500 and 1000,
        // and 5.00 between 1000 and 400. The texts are free test values and are not calculated
        // from the positions.
        texts->AddText(1500, u"12.00"_s);
        texts->AddText(1000, u"5.00"_s);
        texts->AddText(400, QString());
    }
    // "R x y w h", "T x y 'text' align" (x and y the anchor of the alignment) and "L x y w h" of
    // the elements from the index on.
    static QStringList Shapes(const TKClass_GraphicObjects& Objects, qsizetype From)
    {
        QStringList shapes;
        for (qsizetype i = From; i < Objects.Count(); ++i) {
            TKClass_GraphicElementar* element = Objects.Element(i);
            const TKClass_GraphicBasic* basic = element->Basic();
            // Texts are handled first because their place is read from the extent rectangle and
            // not from the basic data.
            if (auto* text = ObjectAs<TKClass_DrawText>(element)) {
                const quint16 align = text->Font()->TextAlign();
                const TKRect& r = text->ExtR;
                // With alignment 6 the anchor is the middle of the extent, otherwise its left
                // edge. An extent from 1200 to 1300 is thus reported as 1250, whatever the width
                // of the font.
                const qint32 x = align == 6 ? (r.Left + r.Right) / 2 : r.Left;
                shapes << u"T %1 %2 '%3' %4"_s.arg(x).arg(r.Top).arg(text->TextO()->TextParams()->Text()).arg(align);
                continue;
            }
            // An element that is neither a text nor a line is reported as R.
            shapes << u"%1 %2 %3 %4 %5"_s.arg(ObjectAs<TKClass_DrawLine>(element) ? u"L"_s : u"R"_s)
                          .arg(basic->XPos())
                          .arg(basic->YPos())
                          .arg(basic->XWide())
                          .arg(basic->YWide());
        }
        return shapes;
    }

    TKClass_DrawSectionObjectInfo* Ruler = nullptr;
};

TEST_F(DistanceRulerTest, DefaultsOfTheRuler)
{
    const TKClass_SectionObjectInfoOptions* options = Ruler->SectionObjectInfo()->SectionObjectInfoOptions();
    EXPECT_EQ(options->TextCaption(), u"Distance:"_s);
    EXPECT_EQ(options->TextLineStartOffsetX(), -200);
    EXPECT_EQ(options->TextLineEndOffsetX(), 200);
    EXPECT_EQ(options->TextMacro(), u"$%Distance@.2$"_s);
    EXPECT_EQ(options->TranslateTRC(), 0);
    EXPECT_EQ(options->TextPositionType(), spoitp_BetweenObjects);
    // The cast is needed only because options is held as const here. The handler leads back from
    // the options to the ruler that owns them.
    EXPECT_EQ(const_cast<TKClass_SectionObjectInfoOptions*>(options)->GetFrameInfoHandler(), Ruler);
    EXPECT_EQ(Ruler->Basic()->Ident(), KLOT_SectionObjectInfo);
    EXPECT_EQ(Ruler->GetObjName(), u"Distance ruler"_s);
    qint32 width = 0;
    // Both start at 1, so that a 0 afterwards shows that the call has written them.
    double top = 1;
    double bottom = 1;
    EXPECT_TRUE(Ruler->GetMinElWide(-1, width, top, bottom));
    EXPECT_EQ(width, 20);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(bottom, 0.0);
    EXPECT_EQ(Ruler->SectionObjectInfo()->ObjectsFont()->HelpClassID(), 7406);
    TTK_ClipboardInfo info;
    Ruler->GetClipboardInfo(ClassOf<TKClass_DrawSectionObjectInfo>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
}

// Never drawn with a world system, the text height is 0: the texts stand at half the band.
TEST_F(DistanceRulerTest, BreakingOffAddsTheBandTextsAndTicks)
{
    TKClass_GraphicObjects* objects = Graphic->GetGraphicObjects();
    // The ruler itself stays at index 0 and the plain elements are appended behind it.
    ASSERT_TRUE(Ruler->BreakOff());
    // The texts stand at 2000 + (80 - 0) / 2 = 2040. Between objects each is centred in its gap:
    // (1500 + 1000) / 2 = 1250 and (1000 + 400) / 2 = 700. The left-most entry has an empty text
    // and so gives only its tick at 400.
    EXPECT_EQ(Shapes(*objects, 1), (QStringList{u"R 200 2000 1500 80"_s, u"T 210 2040 'Distance:' 0"_s,
                                                u"T 1250 2040 '12.00' 6"_s, u"L 1500 2000 0 80"_s,
                                                u"T 700 2040 '5.00' 6"_s, u"L 1000 2000 0 80"_s,
                                                u"L 400 2000 0 80"_s}));
    const TKOwned<TKClass_DrawSectionObjectInfo> loose = TK_Kolvex::CreateRoot<TKClass_DrawSectionObjectInfo>();
    EXPECT_FALSE(loose->BreakOff()) << "outside an element collection";
}

TEST_F(DistanceRulerTest, BelowObjectsTheTextsStandAtTheirObjectsWithoutTicks)
{
    Ruler->SectionObjectInfo()->SectionObjectInfoOptions()->SetTextPositionType(spoitp_BelowObject);
    const TKOwned<TKClass_GraphicObjects> objects = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    // The elements go into a collection of the test's own, which starts empty, so the shapes are
    // read from index 0.
    Ruler->CreateRulerElements(*objects, nullptr);
    // Each text is now centred at the x of its own entry, 1500 and 1000. The entry at 400 has no
    // text and adds nothing at all.
    EXPECT_EQ(Shapes(*objects, 0), (QStringList{u"R 200 2000 1500 80"_s, u"T 210 2040 'Distance:' 0"_s,
                                                u"T 1500 2040 '12.00' 6"_s, u"T 1000 2040 '5.00' 6"_s}));
}

// Drawing measures the text height in the world system and remembers it for a break-off.
TEST_F(DistanceRulerTest, DrawingIntoAnExportGroupRemembersTheTextHeight)
{
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    options.OutDest = KLDT_DXF;
    // Covers the whole page, so nothing of the ruler is clipped away.
    options.ClipRect = TKRect{0, 0, 2100, 2970};
    // The ruler's elements are drawn on a visible layer only.
    const TKClass_Layer* layer = Graphic->GetGraphicLayers()->Layers()->LayerNeeded(u"Ruler"_s);
    ASSERT_NE(layer, nullptr);
    // Replaces the layer number 4 from SetUp by that of a layer known to exist in this document.
    Ruler->Basic()->SetLayer(layer->Number());
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    const TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    Ruler->DrawToDevice(nullptr, root.get(), options, world);
    // Measured here with the same font and world system as the drawing, so the expected values do
    // not depend on the fonts of the machine.
    const qint32 height = Ruler->SectionObjectInfo()->ObjectsFont()->GetLineHighWorld(world);
    // With a height of 0 the texts would stand where they do for a ruler never drawn, and the test
    // could not tell the two apart.
    ASSERT_GT(height, 0);
    EXPECT_EQ(Ruler->FLastTextHeight, height);
    // Centres the text in the band with whole-number division: a height of 30 would give 2000 + 50
    // / 2 = 2025.
    const QString y = QString::number(2000 + (80 - height) / 2);
    // The band is exported as an outline of four corners, with 200 + 1500 = 1700 as its right edge
    // and 2000 + 80 = 2080 as its far one. Each tick is a line of two points.
    EXPECT_EQ(ExportLines(*root),
              (QStringList{u"G Distance ruler 0 0 0 0"_s, u"  O L 200 2000 1700 2000 1700 2080 200 2080"_s,
                           u"  T Distance: 210 %1"_s.arg(y), u"  T 12.00 1250 %1"_s.arg(y),
                           u"  O L 1500 2000 1500 2080"_s, u"  T 5.00 700 %1"_s.arg(y),
                           u"  O L 1000 2000 1000 2080"_s, u"  O L 400 2000 400 2080"_s}));
    EXPECT_EQ(Graphic->GetGraphicObjects()->Count(), 1) << "the drawing elements are temporary";
    // BreakOff gets no world system to measure in, so it relies on the height the drawing left in
    // FLastTextHeight.
    ASSERT_TRUE(Ruler->BreakOff());
    const QStringList shapes = Shapes(*Graphic->GetGraphicObjects(), 1);
    // QStringList::value gives an empty string for a missing index, so a list that is too short
    // fails the comparison instead of stopping the program.
    EXPECT_EQ(shapes.value(1), u"T 210 %1 'Distance:' 0"_s.arg(2000 + (80 - height) / 2));
}

TEST_F(DistanceRulerTest, TheRulerRoundTripsAndIsAScene)
{
    // Differs from the default 200, so a copy that lost the option would show it.
    Ruler->SectionObjectInfo()->SectionObjectInfoOptions()->SetTextLineEndOffsetX(350);
    const TKOwned<TK_Kolvex> copy = RoundTrip(*Ruler);
    auto* ruler = ObjectAs<TKClass_DrawSectionObjectInfo>(copy.get());
    EXPECT_EQ(ruler->SectionObjectInfo()->SectionObjectInfoOptions()->TextLineEndOffsetX(), 350);
    EXPECT_EQ(ruler->SectionObjectInfo()->SectionObjectTexts()->Count(), 3);
    EXPECT_EQ(ruler->FLastTextHeight, 0);
    EXPECT_EQ(Hex(Record(*copy).mid(2)), Hex(Record(*Ruler).mid(2)));
    // Takes the record through a kept object and back: the second read must yield the real class
    // again, and its record must match the ruler's byte for byte.
    const TKOwned<TK_Kolvex> kept = FromRecord(Record(*Ruler), nullptr, true);
    const TKOwned<TK_Kolvex> real = FromRecord(Record(*kept), nullptr, false);
    EXPECT_EQ(real->ClassType(), ClassOf<TKClass_DrawSectionObjectInfo>());
    EXPECT_EQ(Hex(Record(*real)), Hex(Record(*Ruler)));

    TKClass_SectionScene* scene = Section->Scenes()->AddScene(u"Ruler"_s, KLOT_SectionObjectInfo);
    EXPECT_EQ(scene->SceneObjectType(), KLOT_SectionObjectInfo);
    EXPECT_EQ(scene->SceneObjectsType(), ssot_right);
    EXPECT_EQ(scene->UserHeight(), 50);
    EXPECT_EQ(scene->ClassImageIndex(), 407);
    EXPECT_EQ(scene->GetFrameClass(nullptr), ClassOf<TKFrame_SectionSceneObjectInfo>());
    // The frame class depends on the kind of scene, so one of the default scenes must not get the
    // one for the ruler.
    EXPECT_NE(Section->Scenes()->Scene(0)->GetFrameClass(nullptr), ClassOf<TKFrame_SectionSceneObjectInfo>());
}

} // namespace
} // namespace TK_SectionObjectInfo_test
