// The depth scale's parameter tree: its defaults and stream, the section height, the font paste,
// the previous version's record read from bytes by its reader, old documents converted, and a
// document of an earlier build whose depth scale was kept record by record.
#include "graphics/depthscale/TK_DepthScale.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_GraphicDocuments.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_Stream.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/depthscale/GraphicsDepthScaleStart.h"
#include "graphics/depthscale/TK_DrawDepthScale.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Graphic_Convert.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "projects/KolvexObjectStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DepthScale_test {
namespace {

// Adds the depth-scale classes to the ones of the graphic fixture, and gives the tests an object's
// stream bytes. DepthScaleConvertTest builds on it with the further classes that whole old
// documents need.
class DepthScaleModelTest : public GraphicFixture {
protected:
    void RegisterClasses() override
    {
        GraphicFixture::RegisterClasses();
        RegisterGraphicsDepthScaleClasses();
    }
    // The object's record as the class stream writes it.
    static QByteArray Record(TK_Kolvex& Object)
    {
        // Declared before the buffer that writes into it, so it is destroyed after it. QBuffer
        // puts its data straight into the array, so the bytes are complete at the return although
        // the buffer is still open.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Object.SaveKolvexClassToStream(&buffer);
        return bytes;
    }
};

TEST_F(DepthScaleModelTest, NewTreeHoldsTheDefaultsAndSurvivesTheStream)
{
    // The class numbers that streams refer to. Looking up a number and naming the type must lead
    // to the same descriptor; a shifted number would make stored depth scales load as something
    // else.
    const struct {
        quint16 Id;
        TK_KolvexClass Class;
    } ids[] = {
        {224, ClassOf<TKClass_DepthScaleAxis>()}, {225, ClassOf<TKClass_DepthScaleText>()},
        {226, ClassOf<TKClass_DepthScaleGraphic>()}, {227, ClassOf<TKClass_DepthScale>()},
        {228, ClassOf<TKClass_DrawDepthScale>()},
    };
    for (const auto& c : ids)
        EXPECT_EQ(GetKolvexClass(c.Id).Descriptor(), c.Class.Descriptor()) << c.Id;

    TKOwned<TKClass_DepthScale> scale = TK_Kolvex::CreateRoot<TKClass_DepthScale>();
    const TKClass_DepthScaleAxis* axis = scale->Axis();
    const TKClass_DepthScaleText* text = scale->Text();
    const TKClass_DepthScaleGraphic* graphic = scale->Graphic();
    // The following lines dereference these pointers, so a missing child has to end the test here.
    ASSERT_TRUE(axis && text && graphic);
    EXPECT_EQ(axis->Direction(), dsc_down);
    EXPECT_FALSE(axis->UserRange());
    EXPECT_EQ(axis->RangeFrom(), 0);
    EXPECT_EQ(axis->RangeTo(), 0);
    EXPECT_EQ(axis->Step(), 1);
    EXPECT_EQ(axis->AnzahlTeil(), 0);
    EXPECT_EQ(axis->Factor(), 1);
    EXPECT_FALSE(axis->UseAnzahlHaupt());
    EXPECT_EQ(axis->AnzahlHaupt(), 2);
    EXPECT_FALSE(axis->UseObjectAngle());
    EXPECT_FALSE(axis->StartByNull());
    EXPECT_FALSE(axis->CrossSectionHeight());
    EXPECT_EQ(text->TickOrientation(), dsto_right);
    EXPECT_EQ(text->AnzKomma(), 1);
    EXPECT_NE(text->Schriftart(), nullptr);
    EXPECT_EQ(graphic->DrawType(), dsdt_simple);
    EXPECT_EQ(graphic->RectangleWidth(), 10);
    ASSERT_TRUE(graphic->AxisLine() && graphic->MainTick() && graphic->HelpTick());
    // In a new tree the minor tick, 15, is longer than the main one, 10. The main length is a
    // starting value: the calculation of the drawn element replaces it while the tick's length is
    // automatic.
    EXPECT_EQ(graphic->HelpTick()->TickLength(), 15);
    EXPECT_EQ(graphic->MainTick()->TickLength(), 10);

    // The tree's names, images, change code and help topics.
    const struct {
        const TK_Kolvex* Object;
        const char* Name;
        // The value -2 marks a node whose image and change code are not compared; the two tick
        // nodes use it.
        qint32 Image;
        qint32 Help;
    } nodes[] = {
        {scale.get(), "Properties", 33, 2037},
        {axis, "Axis range", 52, 1925},
        {text, "Text", 21, 1928},
        {graphic, "View", 27, 1931},
        {graphic->MainTick(), "Main help tags", -2, 1934},
        {graphic->HelpTick(), "Minor help tags", -2, 1936},
    };
    for (const auto& node : nodes) {
        SCOPED_TRACE(node.Name);
        EXPECT_EQ(node.Object->UserClassName(), QString::fromLatin1(node.Name));
        if (node.Image != -2) {
            EXPECT_EQ(node.Object->ClassImageIndex(), node.Image);
            EXPECT_EQ(node.Object->ClassChangeMsg(), 202);
        }
        EXPECT_EQ(node.Object->HelpClassID(), node.Help);
    }

    // The enumerations and numbers set here differ from the defaults checked above (down, 0, 1,
    // right, simple), so a field lost by the stream would come back as its default and be noticed.
    scale->Axis()->SetDirection(dsc_absolute);
    scale->Axis()->SetAnzahlTeil(4);
    scale->Axis()->SetFactor(0.5);
    scale->Text()->SetTickOrientation(dsto_left);
    scale->Graphic()->SetDrawType(dsdt_rectangles);
    scale->Graphic()->AxisLine()->SetColor(0x123456);
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*scale);
    const auto* copy = ObjectAs<TKClass_DepthScale>(loaded.get());
    ASSERT_NE(copy, nullptr);
    // Compares the trees as a whole. The single fields after it are read as well, so that a
    // comparison that overlooked one of them could not hide its loss.
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(scale.get()));
    EXPECT_EQ(copy->Axis()->Direction(), dsc_absolute);
    EXPECT_EQ(copy->Axis()->Factor(), 0.5);
    EXPECT_EQ(copy->Text()->TickOrientation(), dsto_left);
    EXPECT_EQ(copy->Graphic()->DrawType(), dsdt_rectangles);
    EXPECT_EQ(copy->Graphic()->AxisLine()->Color(), 0x123456);
}

TEST_F(DepthScaleModelTest, SectionHeightBecomesTheUserRangeOnly)
{
    // The height arrives as the lower and the upper elevation, and the range runs downward: 95 and
    // 112 give a range from 112 to 95. The four combinations of direction and section flag show
    // that the call leaves both of these as they were.
    TKOwned<TKClass_DepthScale> scale = TK_Kolvex::CreateRoot<TKClass_DepthScale>();
    TKClass_DepthScaleAxis* axis = scale->Axis();
    for (const TDepthScaleDirection direction : {dsc_down, dsc_absolute}) {
        for (const bool crossSection : {false, true}) {
            axis->SetDirection(direction);
            axis->SetCrossSectionHeight(crossSection);
            // Switched off again for each combination, since the axis is shared by the loop and
            // the previous call left the user range on.
            axis->SetUserRange(false);
            axis->CheckCrossSectionHeight(95, 112);
            EXPECT_TRUE(axis->UserRange());
            EXPECT_EQ(axis->RangeFrom(), 112);
            EXPECT_EQ(axis->RangeTo(), 95);
            EXPECT_EQ(axis->Direction(), direction);
            EXPECT_EQ(axis->CrossSectionHeight(), crossSection);
        }
    }
}

// A font pasted onto the text replaces its font with the simple parameters reset; a text
// object of the clipboard is taken whole.
TEST_F(DepthScaleModelTest, PastingOntoTheText)
{
    TKOwned<TKClass_DepthScale> scale = TK_Kolvex::CreateRoot<TKClass_DepthScale>();
    TKClass_DepthScaleText* text = scale->Text();
    TTK_ClipboardInfo info;
    // The question is put with the class of the clipboard object, before there is an object; the
    // text answers with the paste it offers and the name to show for it.
    text->GetClipboardInfo(ClassOf<TKClass_Font>(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, u"Font"_s);
    TKOwned<TKClass_Font> font = TK_Kolvex::CreateRoot<TKClass_Font>();
    // The size has to survive the paste, while the angle 900 and the alignment 6 have to return to
    // 0. All three are set to values that make either outcome visible.
    font->SetFontSize(17);
    font->SetFontAngle(900);
    font->SetTextAlign(6);
    text->ExecutePasteFromClipboard(font.get(), tclpo_PasteClass);
    EXPECT_EQ(text->Schriftart()->FontSize(), 17);
    EXPECT_EQ(text->Schriftart()->FontAngle(), 0);
    EXPECT_EQ(text->Schriftart()->TextAlign(), 0);
    // The paste of a font touches the font alone, so the number of decimals keeps its default.
    EXPECT_EQ(text->AnzKomma(), 1);

    TKOwned<TKClass_DepthScale> other = TK_Kolvex::CreateRoot<TKClass_DepthScale>();
    // Three values unlike those the target has by now (1 decimal, right, size 17), so each of them
    // must come from the pasted text object.
    other->Text()->SetAnzKomma(3);
    other->Text()->SetTickOrientation(dsto_left);
    other->Text()->Schriftart()->SetFontSize(8);
    text->ExecutePasteFromClipboard(other->Text(), tclpo_PasteClass);
    EXPECT_EQ(text->AnzKomma(), 3);
    EXPECT_EQ(text->TickOrientation(), dsto_left);
    EXPECT_EQ(text->Schriftart()->FontSize(), 8);
}

// ---------------------------------------------------------------------------------------------
// The previous version

// The depth-scale record in the stream order of its reader.
struct TOldScale {
    // The type 1 is downward and 2 upward; the rows below expect absolute for 0 and for 7, so an
    // unknown number is no error. The defaults here describe a plain scale, from which a row
    // changes what it tests.
    int Typ = 1;
    int Orient = 0;
    // The first colour goes to the axis line, the second to the main and the minor ticks together.
    quint32 ColSk = 0x000000;
    quint32 ColAn = 0xFFFFFF;
    bool Mess = false;
    double Step = 1.0;
    // Governs the two limits after it. The conversion still carries the limits over when it is
    // off: the old document further down arrives with its end at 30.
    bool UseO = false;
    double Beg = 0;
    double End = 30;
    int Teil = 5;
    QString Face = u"Arial"_s;
    int Weight = 400;
    quint32 FontC = 0x333333;
    int Komma = 1;
    // The conversion turns a factor of 0 into 1.
    double Fact = 1.0;
};

// Writes the values as old stream bytes and lets the reader of that version parse them, so the
// conversion tests start from a record that went through the real reading code. The order of the
// write calls is the format: moving one shifts whatever follows it.
TKLPG_EMSkalaDP ReadOld(const TOldScale& v)
{
    TOldBytes bytes;
    // Appends to the same byte buffer, which allows its font record to be placed between the plain
    // fields.
    TOldGraphicWriter writer(bytes, 15);
    // Real48 is a six-byte real of lower precision than a double. The numbers used by the tests,
    // such as 2.5, 7.5 and 0.25, are short binary fractions and come back exactly, so they can be
    // compared with EXPECT_EQ.
    bytes.U8(v.Typ).U8(v.Orient).U32(v.ColSk).U32(v.ColAn).Bool(v.Mess).Real48(v.Step).Bool(v.UseO);
    bytes.Real48(v.Beg).Real48(v.End).U8(v.Teil);
    writer.Font(v.Face, v.Weight);
    bytes.U32(v.FontC).U8(v.Komma).Real48(v.Fact).Zeros(10);
    // The reader is handed no version number, so it is put into the shared record of the graphic
    // stream before the read. It is the same 15 that the writer was given.
    OldStreamRecord(osf_Graphic).STM_LVHi = 0;
    OldStreamRecord(osf_Graphic).STM_LVLo = 15;
    // QBuffer works on an array it does not own, so this named copy has to live as long as the
    // reader.
    QByteArray copy = bytes.Data();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    TStreamTextModeGuard mode(0);
    TSReader reader(&buffer);
    TKLPG_EMSkalaDP record;
    ReadMSkalaParam(reader, record);
    // A field read with the wrong width, or the closing ten bytes left unread, would show here as
    // a remainder. EXPECT is used because ASSERT needs a function that returns void.
    EXPECT_EQ(reader.Remaining(), 0);
    return record;
}

TEST_F(DepthScaleModelTest, PreviousVersionRecordConvertsFieldByField)
{
    using TCheck = std::function<void(const TKClass_DepthScale&)>;
    // A row changes the default record in one respect and checks where that value arrives in the
    // new tree.
    const struct {
        const char* Name;
        std::function<void(TOldScale&)> Set;
        TCheck Check;
    } rows[] = {
        {"MSTyp 1 is downward", [](TOldScale& v) { v.Typ = 1; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Axis()->Direction(), dsc_down); }},
        {"MSTyp 2 is upward", [](TOldScale& v) { v.Typ = 2; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Axis()->Direction(), dsc_up); }},
        {"MSTyp 0 is absolute", [](TOldScale& v) { v.Typ = 0; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Axis()->Direction(), dsc_absolute); }},
        {"MSTyp 7 is absolute", [](TOldScale& v) { v.Typ = 7; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Axis()->Direction(), dsc_absolute); }},
        {"MSOrient 0 is right", [](TOldScale& v) { v.Orient = 0; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Text()->TickOrientation(), dsto_right); }},
        {"MSOrient 3 is left", [](TOldScale& v) { v.Orient = 3; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Text()->TickOrientation(), dsto_left); }},
        {"MSMess gives rectangles", [](TOldScale& v) { v.Mess = true; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Graphic()->DrawType(), dsdt_rectangles); }},
        {"no MSMess, the simple view", [](TOldScale& v) { v.Mess = false; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Graphic()->DrawType(), dsdt_simple); }},
        {"MSColSk colours the line", [](TOldScale& v) { v.ColSk = 0x0000FF; },
         [](const TKClass_DepthScale& s) {
             EXPECT_EQ(s.Graphic()->AxisLine()->Color(), 0x0000FF);
             // The tick keeps the record's own white, which shows that the line's colour does not
             // spill over to the ticks.
             EXPECT_EQ(s.Graphic()->MainTick()->Line()->Color(), 0xFFFFFF);
         }},
        {"MSColAn colours both ticks", [](TOldScale& v) { v.ColAn = 0x00FF00; },
         [](const TKClass_DepthScale& s) {
             EXPECT_EQ(s.Graphic()->MainTick()->Line()->Color(), 0x00FF00);
             EXPECT_EQ(s.Graphic()->HelpTick()->Line()->Color(), 0x00FF00);
             // The reverse case: the axis line stays at the record's black, 0.
             EXPECT_EQ(s.Graphic()->AxisLine()->Color(), 0);
         }},
        {"MSStep", [](TOldScale& v) { v.Step = 2.5; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Axis()->Step(), 2.5); }},
        {"MSUseO, MSBeg and MSEnd", [](TOldScale& v) { v.UseO = true; v.Beg = 2; v.End = 7.5; },
         [](const TKClass_DepthScale& s) {
             // The three values depend on each other and are tested together; from 2 to 7.5 they
             // pass into the range without being swapped or scaled.
             EXPECT_TRUE(s.Axis()->UserRange());
             EXPECT_EQ(s.Axis()->RangeFrom(), 2);
             EXPECT_EQ(s.Axis()->RangeTo(), 7.5);
         }},
        {"MSTeil", [](TOldScale& v) { v.Teil = 9; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Axis()->AnzahlTeil(), 9); }},
        {"MSFact", [](TOldScale& v) { v.Fact = 0.25; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Axis()->Factor(), 0.25); }},
        {"a factor of 0 reads as 1", [](TOldScale& v) { v.Fact = 0; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Axis()->Factor(), 1); }},
        {"TXKomma", [](TOldScale& v) { v.Komma = 3; },
         [](const TKClass_DepthScale& s) { EXPECT_EQ(s.Text()->AnzKomma(), 3); }},
        {"TXFont and TXFontC", [](TOldScale& v) { v.Face = u"Courier New"_s; v.Weight = 700; v.FontC = 0x445566; },
         [](const TKClass_DepthScale& s) {
             const TKClass_Font* font = s.Text()->Schriftart();
             EXPECT_EQ(font->FontName(), u"Courier New"_s);
             // The old font states a weight where the new one has a flag; 700 counts as bold.
             EXPECT_TRUE(font->FontBold());
             EXPECT_EQ(font->FontSize(), 10);
             EXPECT_EQ(font->FontColor(), 0x445566);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // A fresh record and a fresh tree for each row, so nothing set by an earlier row can make
        // a later one pass.
        TOldScale values;
        row.Set(values);
        TKOwned<TKClass_DepthScale> scale = TK_Kolvex::CreateRoot<TKClass_DepthScale>();
        scale->CONV3TO5(ReadOld(values));
        row.Check(*scale);
        // What the record does not hold keeps its default.
        EXPECT_FALSE(scale->Axis()->UseAnzahlHaupt());
        EXPECT_EQ(scale->Axis()->AnzahlHaupt(), 2);
        EXPECT_EQ(scale->Graphic()->RectangleWidth(), 10);
        EXPECT_EQ(scale->Graphic()->HelpTick()->TickLength(), 15);
    }
}

// Loading a whole old document creates more than graphics: collections, old stream objects,
// pictures, project data and queries. Their classes are registered here in addition to those of
// the base.
class DepthScaleConvertTest : public DepthScaleModelTest {
protected:
    void RegisterClasses() override
    {
        DepthScaleModelTest::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        RegisterPictureStreamClasses();
        // The registry may already hold these groups, so one class of a group is looked up by name
        // and stands for the whole group, which is then not registered a second time.
        if (!KolvexClassRegistered(u"TKClass_KolvexObject"_s))
            RegisterKolvexObjectClasses();
        if (!KolvexClassRegistered(u"TKClass_ProjectParams"_s))
            RegisterProjectDatabaseClasses();
        if (!KolvexClassRegistered(u"TKClass_KQSingleQueries"_s))
            RegisterQueriesObjectClasses();
    }
};

// The old frame's depth scale becomes a depth-scale element with the old record converted, and
// the depth scale is no longer named among the kinds left out.
TEST_F(DepthScaleConvertTest, OldDocumentConvertsItsDepthScale)
{
    // Checks the mapping from the old element type to the new class number first; if it were
    // missing, the search in the loaded document would fail without telling why.
    EXPECT_TRUE(HasOldElementConversion(KLOT_EMSkala));
    EXPECT_EQ(OldElementNewClassID(KLOT_EMSkala), DrawDepthScaleClassID);
    const TKOwned<TKClass_Graphic> document = Loaded(OldGraphicFile(15));
    // The position of the frame among the document's objects is not assumed. The last match wins,
    // and the pointer stays null when there is none, which the assertion after the loop catches.
    TKClass_SObjectFrame* frame = nullptr;
    for (qsizetype i = 0; i < document->GetGraphicObjects()->Count(); ++i)
        if (auto* candidate = ObjectAs<TKClass_SObjectFrame>(document->GetGraphicObjects()->Element(i)))
            frame = candidate;
    ASSERT_TRUE(frame);
    TKClass_DrawDepthScale* scale = nullptr;
    for (qsizetype i = 0; i < frame->GroupObjects()->Count(); ++i)
        if (auto* candidate = ObjectAs<TKClass_DrawDepthScale>(frame->GroupObjects()->Element(i)))
            scale = candidate;
    ASSERT_TRUE(scale);
    // The element keeps the old type number as its identifier although its class is new.
    EXPECT_EQ(scale->Basic()->Ident(), KLOT_EMSkala);
    // The legacy fixture's record: downward, rectangles, black line, white ticks, step 1, user
    // range off up to 30, five help ticks, one decimal.
    const TKClass_DepthScale& params = *scale->DrawParam();
    EXPECT_EQ(params.Axis()->Direction(), dsc_down);
    EXPECT_EQ(params.Graphic()->DrawType(), dsdt_rectangles);
    EXPECT_EQ(params.Graphic()->MainTick()->Line()->Color(), 0xFFFFFF);
    EXPECT_EQ(params.Axis()->RangeTo(), 30);
    EXPECT_EQ(params.Axis()->AnzahlTeil(), 5);
    EXPECT_EQ(params.Text()->Schriftart()->FontColor(), 0x333333);
    // The conversion notes what it left out on this stack, so the name of the depth scale must not
    // occur there. On failure the whole stack is printed.
    EXPECT_FALSE(document->ExceptionStack.join(u'\n').contains(u"Depth scale"_s))
        << document->ExceptionStack.join(u'\n').toStdString();
}

// A document of an earlier build, whose depth scale the keeper held record by record, loads into
// the real classes and saves back byte for byte.
TEST_F(DepthScaleModelTest, KeptDepthScaleLoadsIntoTheRealClassesAndSavesTheSameBytes)
{
    TKOwned<TKClass_GraphicBasic> basic = TK_Kolvex::CreateRoot<TKClass_GraphicBasic>();
    // The cast reaches the base class's Ident, the place of the object within its element.
    // TKClass_GraphicBasic has an Ident of its own, the element type set in the next line, which
    // hides it.
    static_cast<TK_Kolvex&>(*basic).Ident = TKClass_GraphicElementar::ObjBasic;
    basic->SetIdent(KLOT_EMSkala);
    basic->SetXWide(180);
    TKOwned<TKClass_DepthScale> params = TK_Kolvex::CreateRoot<TKClass_DepthScale>();
    params->Ident = TKClass_DrawDepthScale::ObjDepthScale;
    // Values off the defaults, so that the comparison at the end cannot succeed with a tree that
    // was merely created anew.
    params->Axis()->SetStep(2);
    params->Axis()->SetDirection(dsc_up);
    params->Text()->SetAnzKomma(2);
    params->Graphic()->SetDrawType(dsdt_rectangles);
    // Builds the element's bytes by hand: the head with the class number and a count of 2, then
    // exactly two records, the basic data before the parameters. The count and the number of
    // records have to agree.
    const QByteArray element =
        StreamBytes().Object(0, DrawDepthScaleClassID, 2).Raw(Record(*basic)).Raw(Record(*params)).Bytes();

    // As the keeper held it: the class of the element unknown, every record kept.
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKOwned<TK_Kolvex> kept = KeptRecord(element, document.get());
    // Makes sure the keeper really holds the element; otherwise the test would compare the real
    // classes with themselves.
    ASSERT_NE(ObjectAs<TK_KolvexKept>(kept.get()), nullptr);
    // The collection takes over the object, so the owner releases it.
    document->GetGraphicObjects()->Insert(kept.release());
    const QByteArray file = Saved(*document);
    // The keeper must have written the element unchanged. Without this the comparison of the two
    // files would say nothing about the old bytes.
    ASSERT_TRUE(file.contains(element)) << Hex(element);

    const TKOwned<TKClass_Graphic> loaded = Loaded(file);
    auto* scale = ObjectAs<TKClass_DrawDepthScale>(loaded->GetGraphicObjects()->CollectionItemClass(0));
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->Basic()->XWide(), 180);
    EXPECT_TRUE(scale->DrawParam()->Compare_ClassIdenticalWith(params.get()));
    EXPECT_EQ(scale->DrawParam()->Axis()->Direction(), dsc_up);
    // Compared as hex text, so that a failure shows the bytes that differ.
    EXPECT_EQ(Hex(Saved(*loaded)), Hex(file));
}

} // namespace
} // namespace TK_DepthScale_test
