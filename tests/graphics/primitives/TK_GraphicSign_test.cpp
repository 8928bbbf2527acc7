#include "graphics/primitives/TK_GraphicSign.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/GDI_KTC.h"
#include "tests/core/legacy/KL3_Old_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TK_GraphicSign_test {
namespace {

class GraphicSignTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        Sign = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    }
    // The sign goes before the base fixture, mirroring SetUp, so it lives wholly inside the time
    // the base environment is up.
    void TearDown() override
    {
        Sign.reset();
        GraphicsFixture::TearDown();
    }
    TKOwned<TKClass_GraphicSign> Sign;
};

// Builds an expected or an input record. The counts are passed separately from the lists because
// they need not agree: a gap case has count 1 with its sign in place 2, and the conversion tests
// pass 200 with four signs. Places left out of a list keep what a new TDrawSign holds.
TDrawSign drawSign(std::initializer_list<TSignQ> main, quint8 mainCount, TSignQ secondary, quint32 back,
                   quint32 color, bool transparent, std::initializer_list<qint32> added, qint32 addCount)
{
    TDrawSign s;
    // Places count from 1, not 0, in both lists, so the counter restarts at 1 for the added signs.
    int place = 1;
    for (const TSignQ& q : main)
        s.MainSignAt(place++) = q;
    s.MainSignC = mainCount;
    s.NebenSign = secondary;
    s.BackColor = back;
    s.SignColor = color;
    s.Transparent = transparent;
    place = 1;
    for (const qint32 a : added)
        s.AddSignAt(place++) = a;
    s.AddSignC = addCount;
    return s;
}

TEST_F(GraphicSignTest, PlacesOutsideOneToFourMeanPlaceOne)
{
    TKClass_MergedSign* defs = Sign->SignDefs();
    EXPECT_EQ(defs->SignType(), FTGL_Brush);
    EXPECT_EQ(defs->MainSign(0), defs->MainSign(1));
    EXPECT_EQ(defs->MainSign(7), defs->MainSign(1));
    // These compare addresses: place 4 is an object of its own, while 0 and 7 lead to the very
    // object of place 1.
    EXPECT_NE(defs->MainSign(4), defs->MainSign(1));
    EXPECT_EQ(defs->MainSign(2)->Quality(), 1);
    // Writing follows the same rule as reading: 9 is out of range, so 17 lands in place 1, and
    // reading place -3 finds it there.
    defs->SetAddSign(9, 17);
    EXPECT_EQ(defs->GetAddSign(1), 17);
    EXPECT_EQ(defs->GetAddSign(-3), 17);
    defs->SetAddSign(4, 3);
    // Places 1 and 4 are filled. The empty places 2 and 3 between them do not end the count, so it
    // is 2 and not 1.
    EXPECT_EQ(defs->AddSignC(), 2);

    // Counts run over all places; Clear keeps the kind and the library.
    defs->SetSignType(FTGL_Vector);
    defs->SetSignTab(QStringLiteral("ZOZA"));
    defs->MainSign(2)->SetSign(12, 3);
    defs->MainSign(4)->SetSign(13, 4);
    defs->HelpSign()->SetSign(9, 2);
    // Main signs 2 and 4 count; the empty place 1 does not stop the count, and the help sign is
    // not part of it.
    EXPECT_EQ(defs->MainSignC(), 2);
    defs->Clear();
    EXPECT_EQ(defs->MainSignC(), 0);
    EXPECT_EQ(defs->AddSignC(), 0);
    // A cleared sign has quality 1, not 0, just like a new one. That is why empty places appear as
    // {0, 1} in the expected records.
    EXPECT_EQ(defs->MainSign(4)->Quality(), 1);
    EXPECT_EQ(defs->HelpSign()->Number(), 0);
    EXPECT_EQ(defs->HelpSign()->Quality(), 1);
    EXPECT_EQ(defs->SignType(), FTGL_Vector);
    EXPECT_EQ(defs->SignTab(), QStringLiteral("ZOZA"));
    EXPECT_EQ(defs->Count(), 11) << "Clear of the definition frees no child";
}

TEST_F(GraphicSignTest, TheDrawSignFlattensThePlaces)
{
    const struct {
        const char* Name;
        std::function<void(TKClass_GraphicSign&)> Setup;
        TDrawSign Expected;
    } cases[] = {
        {"new sign", [](TKClass_GraphicSign&) {},
         drawSign({{0, 1}, {0, 1}, {0, 1}, {0, 1}}, 0, {0, 1}, 0xFFFFFF, 0, false, {}, 0)},
        {"gap before main sign 2",
         [](TKClass_GraphicSign& s) { s.SignDefs()->MainSign(2)->SetSign(12, 3); },
         drawSign({{0, 1}, {12, 3}, {0, 1}, {0, 1}}, 1, {0, 1}, 0xFFFFFF, 0, false, {}, 0)},
        {"vector fill with everything",
         [](TKClass_GraphicSign& s) {
             s.SignDefs()->SetSignType(FTGL_Vector);
             s.SignDefs()->MainSign(1)->SetSign(5, 2);
             s.SignDefs()->MainSign(2)->SetSign(6, 1);
             s.SignDefs()->MainSign(3)->SetSign(7, 4);
             s.SignDefs()->MainSign(4)->SetSign(8, 5);
             s.SignDefs()->HelpSign()->SetSign(9, 2);
             s.SignDefs()->SetAddSign(1, 21);
             s.SignDefs()->SetAddSign(2, 22);
             s.SignDefs()->SetAddSign(3, 23);
             s.Colors()->SetBackColor(0x00FFFF);
             s.Colors()->SetSignColor(0x0000FF);
             s.Colors()->SetTransparent(true);
         },
         drawSign({{5, 2}, {6, 1}, {7, 4}, {8, 5}}, 4, {9, 2}, 0x00FFFF, 0x0000FF, true, {21, 22, 23}, 3)},
        {"added sign after an empty place is lost",
         [](TKClass_GraphicSign& s) {
             // The added sign count is 2, for places 2 and 4, and the record takes that many
             // places from the front: place 1 with 0 and place 2 with 22. Place 4 with 24 falls
             // outside. Main signs differ: in the gap case above the count is 1, yet the sign in
             // place 2 is still in the record.
             s.SignDefs()->SetAddSign(2, 22);
             s.SignDefs()->SetAddSign(4, 24);
         },
         drawSign({{0, 1}, {0, 1}, {0, 1}, {0, 1}}, 0, {0, 1}, 0xFFFFFF, 0, false, {0, 22}, 2)},
        {"brush fill",
         [](TKClass_GraphicSign& s) {
             s.SignDefs()->MainSign(1)->SetSign(3, 1);
             s.Colors()->SetSignColor(0x808080);
         },
         drawSign({{3, 1}, {0, 1}, {0, 1}, {0, 1}}, 1, {0, 1}, 0xFFFFFF, 0x808080, false, {}, 0)},
    };
    for (const auto& c : cases) {
        // A new sign per case, since the setups change only some values and would otherwise
        // inherit the rest from the case before.
        auto sign = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
        c.Setup(*sign);
        EXPECT_EQ(sign->TheDrawSign(), c.Expected) << c.Name;
    }
}

TEST_F(GraphicSignTest, SetVectorSignClearsTheRest)
{
    // Fills what SetVectorSign must empty: main sign 3, the help sign and an added sign.
    // Transparent is set too, but the expected record below still has it true, so the call leaves
    // that flag alone.
    Sign->SignDefs()->MainSign(3)->SetSign(30, 4);
    Sign->SignDefs()->HelpSign()->SetSign(40, 2);
    Sign->SignDefs()->SetAddSign(1, 50);
    Sign->Colors()->SetTransparent(true);
    // The sign color comes before the back color here, the reverse of the order in drawSign. The
    // last argument, 13, ends up as main sign 2, and both signs get quality 1.
    Sign->SetVectorSign(QStringLiteral("GEO"), 12, 0x0000FF, 0x00FFFF, 13);

    const TKClass_MergedSign* defs = Sign->SignDefs();
    EXPECT_EQ(defs->SignType(), FTGL_Vector);
    EXPECT_EQ(defs->SignTab(), QStringLiteral("GEO"));
    EXPECT_EQ(Sign->TheDrawSign(),
              drawSign({{12, 1}, {13, 1}, {0, 1}, {0, 1}}, 2, {0, 1}, 0x00FFFF, 0x0000FF, true, {}, 0));
    EXPECT_TRUE(Sign->Colors()->OwnColors());
}

TEST_F(GraphicSignTest, Predicates)
{
    const struct {
        TKLBT_FillType Kind;
        quint16 Main1;
        bool Transparent;
        bool SolidHatch, Empty, Vector;
        // For a brush the master color is the sign color, for a vector fill the back color,
        // whatever the number or the transparency.
        qint32 Master;
    } cases[] = {
        {FTGL_Brush, 0, false, false, true, false, 0x0000FF},
        {FTGL_Brush, 1, false, true, false, false, 0x0000FF},
        {FTGL_Brush, 1, true, false, false, false, 0x0000FF},
        {FTGL_Vector, 0, false, true, false, false, 0x00FF00},
        {FTGL_Vector, 7, false, true, false, true, 0x00FF00},
        {FTGL_Vector, 7, true, false, false, true, 0x00FF00},
    };
    for (const auto& c : cases) {
        // One sign serves all rows, so each row sets every input again. The rows show that number
        // 0 makes a brush empty but leaves a vector fill a solid hatch, that transparency rules
        // out a solid hatch in both kinds, and that a vector sign needs a number other than 0 but
        // may be transparent.
        Sign->SignDefs()->SetSignType(c.Kind);
        Sign->SignDefs()->MainSign(1)->SetNumber(c.Main1);
        Sign->Colors()->SetTransparent(c.Transparent);
        Sign->Colors()->SetBackColor(0x00FF00);
        Sign->Colors()->SetSignColor(0x0000FF);
        const std::string row = std::to_string(c.Kind) + "/" + std::to_string(c.Main1) + "/" + std::to_string(c.Transparent);
        EXPECT_EQ(Sign->HasSolidHatch(), c.SolidHatch) << row;
        EXPECT_EQ(Sign->IsEmptySign(), c.Empty) << row;
        EXPECT_EQ(Sign->HasVectorSign(), c.Vector) << row;
        EXPECT_EQ(Sign->GetMasterColor(), c.Master) << row;
        EXPECT_EQ(Sign->MainSignIndex(), c.Main1) << row;
    }
}

TEST_F(GraphicSignTest, PreviousVersionRecordsWithClampedCounts)
{
    const struct {
        const char* Name;
        // The counts decide how much of the old record is used. With main count 2, the signs 12
        // and 13 are dropped and their places become {0, 1}. Main count 200 and added count 99 are
        // cut to 4, and added count -3 becomes 0. Added signs keep their low 16 bits, so 0x10005
        // arrives as 5.
        TDrawSign Old;
        TDrawSign Expected;
    } cases[] = {
        {"two main signs, two added signs",
         drawSign({{10, 2}, {11, 3}, {12, 4}, {13, 1}}, 2, {99, 2}, 0x00FFFF, 0x0000FF, true, {0x10005, 7, 8, 9}, 2),
         drawSign({{10, 2}, {11, 3}, {0, 1}, {0, 1}}, 2, {99, 2}, 0x00FFFF, 0x0000FF, true, {5, 7}, 2)},
        {"counts beyond the arrays",
         drawSign({{10, 2}, {11, 3}, {12, 4}, {13, 1}}, 200, {0, 0}, 0xFFFFFF, 0, false, {1, 2, 3, 4}, 99),
         drawSign({{10, 2}, {11, 3}, {12, 4}, {13, 1}}, 4, {0, 1}, 0xFFFFFF, 0, false, {1, 2, 3, 4}, 4)},
        {"negative added count",
         drawSign({{10, 2}}, 1, {0, 0}, 0xFFFFFF, 0, false, {1, 2}, -3),
         drawSign({{10, 2}, {0, 1}, {0, 1}, {0, 1}}, 1, {0, 1}, 0xFFFFFF, 0, false, {}, 0)},
        // Qualities outside 1 to 5 become 1, as loading makes them.
        {"invalid qualities",
         drawSign({{10, 0}, {11, 9}}, 2, {5, 0}, 0xFFFFFF, 0, false, {}, 0),
         drawSign({{10, 1}, {11, 1}, {0, 1}, {0, 1}}, 2, {5, 1}, 0xFFFFFF, 0, false, {}, 0)},
    };
    for (const auto& c : cases) {
        auto sign = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
        // Leftovers in places that some records do not fill: the conversion has to replace 33 and
        // 44, not merge with them. The pen width has no counterpart in the expected records and
        // must stay 3.
        sign->SignDefs()->SetAddSign(3, 33);
        sign->SignDefs()->MainSign(4)->SetSign(44, 4);
        sign->Colors()->SetSignPenWidth(3);
        ASSERT_NO_THROW(sign->CONV3TO5(c.Old)) << c.Name;
        EXPECT_EQ(sign->TheDrawSign(), c.Expected) << c.Name;
        EXPECT_TRUE(sign->Colors()->OwnColors()) << c.Name;
        EXPECT_EQ(sign->Colors()->SignPenWidth(), 3) << c.Name;
    }

    // The previous version's fill parameters as its files hold them.
    TOldBytes bytes;
    bytes.Desc9(QStringLiteral("ZOZA")).U8(1);
    bytes.U8(2).I16(10).U8(3).I16(11).U8(1).I16(0).U8(0).I16(0).U8(0).I16(99).U8(2);
    bytes.U32(0xFFFFFF).U32(0x0000FF).Bool(false);
    bytes.I16(2).I16(3).U32(0x112233).I16(2).Zeros(4);
    QByteArray data = bytes.Data();
    // QBuffer works on the byte array it is given and does not own it, so data has to outlive the
    // buffer.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TKLBT_BaseFillParam fill;
    {
        TStreamTextModeGuard mode(0);
        TSReader reader(&buffer);
        ReadBaseFillParam(reader, fill);
    }
    Sign->CONV3TO5(fill);
    EXPECT_EQ(Sign->SignDefs()->SignTab(), QStringLiteral("ZOZA"));
    EXPECT_EQ(Sign->SignDefs()->SignType(), FTGL_Vector);
    EXPECT_EQ(Sign->SignDefs()->MainSignC(), 2);
    EXPECT_EQ(Sign->SignDefs()->MainSign(2)->Quality(), 1);
    EXPECT_EQ(Sign->SignDefs()->HelpSign()->Number(), 99);
    EXPECT_EQ(Sign->Colors()->SignColor(), 0x0000FF);
    EXPECT_EQ(Sign->Colors()->SignPenWidth(), 2);

    // The pen width is clamped to 0 to 255 instead of being cut to its low bits: -4 gives 0, and
    // 1000 gives 255 rather than 232.
    fill.SignPenW = -4;
    Sign->CONV3TO5(fill);
    EXPECT_EQ(Sign->Colors()->SignPenWidth(), 0);
    fill.SignPenW = 1000;
    Sign->CONV3TO5(fill);
    EXPECT_EQ(Sign->Colors()->SignPenWidth(), 255);
}

TEST_F(GraphicSignTest, StreamRoundTripAndQualitiesMadeValid)
{
    Sign->SetVectorSign(QStringLiteral("GEO"), 12, 0x0000FF, 0x00FFFF, 13);
    // Quality 0 and 6 lie just outside the valid range of 1 to 5, while the help sign has its
    // upper limit 5. After loading, the first two read 1 and the 5 is kept.
    Sign->SignDefs()->MainSign(3)->SetSign(14, 0);
    Sign->SignDefs()->MainSign(4)->SetSign(15, 6);
    Sign->SignDefs()->HelpSign()->SetSign(16, 5);
    Sign->SignDefs()->SetAddSign(2, 40);
    Sign->Colors()->SetSignPenWidth(3);

    TKolvexStream stream;
    Sign->SaveKolvexClassToStream(&stream);
    auto again = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    // Saving and loading share one stream, so it has to be rewound before reading.
    stream.SetPosition(0);
    again->LoadKolvexClassFromStream(&stream);

    EXPECT_EQ(again->SignDefs()->MainSign(3)->Quality(), 1);
    EXPECT_EQ(again->SignDefs()->MainSign(4)->Quality(), 1);
    EXPECT_EQ(again->SignDefs()->HelpSign()->Quality(), 5);
    // Loading changed these two qualities, so they are put back before the comparison, which can
    // then demand that everything else matches.
    again->SignDefs()->MainSign(3)->SetQuality(0);
    again->SignDefs()->MainSign(4)->SetQuality(6);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(Sign.get()));
    EXPECT_EQ(again->SignDefs()->SortID, 1);
    EXPECT_EQ(again->Colors()->SortID, 2);
}

TEST_F(GraphicSignTest, NamesAndFramesByOwner)
{
    const struct {
        quint16 Owner;   // 0: none
        quint16 Message;
        bool SimpleFrame;
    } cases[] = {
        {0, 3085, false},
        {KReportHeaderClassID, 1009, false},
        {ReportLayoutClassID, 1009, false},
        {LogLayerSingleQueryClassID, 1561, true},
        {SVQ_FolgeClassID, 1561, true},
        {SVQ_LayerClassID, 1561, true},
        {SVQ_PaketClassID, 1561, true},
        {ReportGrainConfigAClassID, 3593, false},
        {ReportGrainConfigFClassID, 3593, false},
        {LogTableClassID, 3085, false},
    };
    for (const auto& c : cases) {
        // The owner two levels up: the rules look at every ancestor.
        TKOwned<TK_Kolvex> owner = TK_Kolvex::CreateRoot(c.Owner ? OwnerStandIn(c.Owner) : TK_KolvexClass::Of<TK_Kolvex>());
        TKOwned<TK_Kolvex> middle = TK_Kolvex::CreateChild(TK_KolvexClass::Of<TK_Kolvex>(), owner.get());
        // The raw pointer is taken before release, which empties the owning pointer. From then on
        // the parent holds the object, and the whole chain goes when owner leaves the loop body.
        TK_Kolvex* between = middle.get();
        owner->SetObject(1, middle.release());
        TKOwned<TKClass_GraphicSign> child = TK_Kolvex::CreateChild<TKClass_GraphicSign>(between);
        TKClass_GraphicSign* sign = child.get();
        between->SetObject(1, child.release());
        EXPECT_EQ(sign->UserClassName(), MessageText(c.Message)) << c.Owner;
        // The frame class is recognised by the address of its class descriptor. Below query owners
        // it is the simple vector frame, otherwise the sign's own class.
        const bool simple = sign->GetFrameClass(nullptr).Descriptor() == &TKFrame_SimpleVectorSign::StaticClass();
        EXPECT_EQ(simple, c.SimpleFrame) << c.Owner;
        if (!c.SimpleFrame) {
            EXPECT_EQ(sign->GetFrameClass(nullptr).Descriptor(), &TKClass_GraphicSign::StaticClass()) << c.Owner;
        }
    }

    // The nearest owner with a rule names the fill.
    TKOwned<TK_Kolvex> query = TK_Kolvex::CreateRoot(OwnerStandIn(SVQ_LayerClassID));
    TKOwned<TK_Kolvex> report = TK_Kolvex::CreateChild(OwnerStandIn(ReportGrainConfigAClassID), query.get());
    TK_Kolvex* grain = report.get();
    query->SetObject(1, report.release());
    TKOwned<TKClass_GraphicSign> child = TK_Kolvex::CreateChild<TKClass_GraphicSign>(grain);
    TKClass_GraphicSign* sign = child.get();
    grain->SetObject(1, child.release());
    EXPECT_EQ(sign->UserClassName(), QStringLiteral("Column heading"));
}

TEST_F(GraphicSignTest, PasteCopiesAndHidesTheChildrenInLayerQueries)
{
    auto pasted = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    pasted->SetVectorSign(QStringLiteral("GEO"), 12, 0x0000FF, 0x00FFFF, 13);

    TKOwned<TK_Kolvex> query = TK_Kolvex::CreateRoot(OwnerStandIn(LogLayerSingleQueryClassID));
    TKOwned<TKClass_GraphicSign> child = TK_Kolvex::CreateChild<TKClass_GraphicSign>(query.get());
    TKClass_GraphicSign* inQuery = child.get();
    query->SetObject(4, child.release());

    inQuery->ExecutePasteFromClipboard(pasted.get(), tclpo_AddItems);
    EXPECT_EQ(inQuery->MainSignIndex(), 0) << "only pasting the object itself applies";
    // A plain base object with the right paste option is ignored as well, and the sign keeps its
    // two children.
    auto line = TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TK_Kolvex>());
    inQuery->ExecutePasteFromClipboard(line.get(), tclpo_PasteClass);
    EXPECT_EQ(inQuery->Count(), 2) << "another kind of object is not pasted";

    inQuery->ExecutePasteFromClipboard(pasted.get(), tclpo_PasteClass);
    EXPECT_EQ(inQuery->TheDrawSign(), pasted->TheDrawSign());
    // The sign keeps the slot it was put in under the query; pasting does not take over the
    // identity of the source.
    EXPECT_EQ(inQuery->Ident, 4);
    EXPECT_EQ(inQuery->SignDefs()->SortID, 0);
    EXPECT_EQ(inQuery->Colors()->SortID, 0);

    // Elsewhere the children stay tree nodes, also when the copy comes from a layer query.
    Sign->ExecutePasteFromClipboard(inQuery, tclpo_PasteClass);
    EXPECT_EQ(Sign->TheDrawSign(), pasted->TheDrawSign());
    // The children of the source have SortID 0, yet here they are 1 and 2, so the values follow
    // from where the receiving sign sits and are not copied.
    EXPECT_EQ(Sign->SignDefs()->SortID, 1);
    EXPECT_EQ(Sign->Colors()->SortID, 2);
}

} // namespace
} // namespace TK_GraphicSign_test
