// The symbol log: its parameters and the previous version's record, and the element inside a
// frame beside a borehole log (its master), with pictures from the frame object's layer table.
#include "graphics/logs/TK_DrawSymbolLog.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsClassIDs.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/logs/DrawLog_fixture.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawSymbolLog_test {
namespace {

// Adds nothing to the base fixture. It gives the parameter tests a suite of their own, apart from
// the element tests below, which need a frame, a master log and a dictionary.
class SymbolLogTest : public GraphicsLogsFixture {};

TEST_F(SymbolLogTest, NewParametersHoldTheirDefaultsAndSurviveTheStream)
{
    TKOwned<TKClass_SymbolLog> params = TK_Kolvex::CreateRoot<TKClass_SymbolLog>();
    TKClass_SymbolLogDataSource* source = params->SymbolLogDataSource();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(params->LineType(), nullptr);
    EXPECT_EQ(source->DataSource(), QString());
    EXPECT_EQ(source->GroupCode(), 16);
    EXPECT_EQ(source->MFrameObjIndex(), 1);
    EXPECT_FALSE(source->UseComponentData());

    // Each value set here differs from the default checked above, so a field lost in the stream
    // would come back as its default and show up. The negative group code also checks that the
    // sign survives.
    source->SetDataSource(u"LAYERS"_s);
    source->SetGroupCode(-3);
    source->SetMFrameObjIndex(4);
    source->SetUseComponentData(true);
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*params);
    const auto* copy = ObjectAs<TKClass_SymbolLog>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(params.get()));
    EXPECT_EQ(copy->SymbolLogDataSource()->GroupCode(), -3);
    EXPECT_EQ(copy->SymbolLogDataSource()->MFrameObjIndex(), 4);
    EXPECT_TRUE(copy->SymbolLogDataSource()->UseComponentData());
    // The registry must lead from each class ID back to its own class.
    EXPECT_EQ(GetKolvexClass(SymbolLogClassID).Descriptor(), ClassOf<TKClass_SymbolLog>());
    EXPECT_EQ(GetKolvexClass(SymbolLogDataSourceClassID).Descriptor(), ClassOf<TKClass_SymbolLogDataSource>());
}

TEST_F(SymbolLogTest, PreviousVersionRecordConverts)
{
    // The record names a table in both cases, but with the automatic flag set the name is dropped
    // and the data source stays empty. Only a table chosen by hand is carried over.
    const struct {
        bool automatic;
        QString expected;
    } cases[] = {{true, QString()}, {false, u"SCHICHT"_s}};
    for (const auto& c : cases) {
        TKLPG_ESonderDP record;
        record.ActTabDesc = u"SCHICHT"_s;
        record.ActTabAuto = c.automatic;
        record.SpezCode = 22;
        record.DrawColor = 0x00FF00;
        record.DrawText = true;
        // Fresh parameters for each case, so that a name converted in one case cannot remain and
        // pass for the result of the next.
        TKOwned<TKClass_SymbolLog> params = TK_Kolvex::CreateRoot<TKClass_SymbolLog>();
        params->CONV3TO5(record);
        EXPECT_EQ(params->SymbolLogDataSource()->DataSource(), c.expected) << c.automatic;
        EXPECT_EQ(params->SymbolLogDataSource()->GroupCode(), 22);
        EXPECT_EQ(params->LineType()->Color(), 0x00FF00);
        EXPECT_EQ(params->SymbolLogDataSource()->MFrameObjIndex(), 1) << "not in the old record";
    }
}

// ---- The element ----

// A special picture from Top to Bottom whose first mark is of draw type First and whose second
// mark is a plain block (22), which the export group shows as one outline.
TSVO_SpecialPic Picture(double Top, double Bottom, quint8 First)
{
    TSVO_SpecialPic pic;
    pic.HG = Top;
    pic.LG = Bottom;
    // The initialisation comes first, because running it after the assignments below could reset
    // the marks they set.
    InitDINKons(pic.Konsistenz);
    pic.Konsistenz.Marks[0].DrType = First;
    pic.Konsistenz.Marks[0].SymbolNr = 1;
    // Every picture made here carries this block, whatever its first mark is. The tests can
    // therefore count one outline per picture and page in the result of Drawn().
    pic.Konsistenz.Marks[1].DrType = 22;
    return pic;
}

// The borehole log fixture with a symbol log at (1100, 200), 100 wide, in the same frame, and
// a dictionary "MARKS" (language 1): "K1" of symbol-log group 1 as a point symbol (42), "K2" of
// group 1 as a block (22), "X" of group 2 as a block.
class SymbolLogElementTest : public DrawLogFixture {
protected:
    void SetUp() override
    {
        // The base fixture must run first, since it supplies the frame to which the symbol log is
        // added further down.
        DrawLogFixture::SetUp();
        // The registration is shared beyond this fixture, so it is made only if none exists.
        // OwnDictionaries remembers that, and TearDown() frees only what was created here.
        if (!SystemDictionaryRegistration()) {
            CreateSystemDictionaryRegistration();
            OwnDictionaries = true;
        }
        const QStringList lines{u"K1\tstiff"_s, u"K2\tsoft"_s, u"X\tother"_s};
        TKClass_Dictionary* dictionary =
            SystemDictionaryRegistration()->CreateInMemDic(u"MARKS"_s, u"marks"_s, &lines, 1);
        dictionary->Description()->SetDelimiters(u",;"_s);
        dictionary->Description()->PrepareDelimiters();
        dictionary->Description()->SetDelimiters(u",;"_s);
        dictionary->Description()->PrepareDelimiters();
        const struct {
            const char16_t* Code;
            quint8 Group;
            quint16 Type;
        } codes[] = {{u"K1", 1, 42}, {u"K2", 1, 22}, {u"X", 2, 22}};
        for (const auto& c : codes) {
            // The result is used without a null check, so each code in the table above must also
            // be in the lines the dictionary was built from. The graphic belongs to the code's
            // definition for language 1, while the symbol-log group is set on the code itself.
            TKClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(QString::fromUtf16(c.Code), false);
            TKClass_DictionaryCodeDef* definition = code->GetCodeDefs()->LanguageCodeDefNeeded(1);
            definition->GetGraphic()->SetGraphicType(c.Type);
            definition->GetGraphic()->SetSymbolNumber(7);
            code->SetSymbolLogGroup(c.Group);
        }
        // Comes after the loop, when graphics and groups of all three codes are set, so that the
        // refresh sees their final values.
        dictionary->REFRESH_CodesRuntimes();

        // Symbols is a plain pointer to an element that sits in the frame's collection. The
        // fixture never deletes it.
        Symbols = ObjectAs<TKClass_DrawSymbolLog>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawSymbolLog>()));
        Symbols->Basic()->SetLayer(1);
        Symbols->SetElementRectangle(QRect(1100, 200, 100, 2500));
        Symbols->CalculateScreenRefreshRectangle();
    }
    void TearDown() override
    {
        // The pointer is cleared before the base fixture takes the frame down. The dictionaries go
        // last, so the registration still exists while the frame and its objects are being
        // removed.
        Symbols = nullptr;
        DrawLogFixture::TearDown();
        if (OwnDictionaries)
            FreeSystemDictionaryRegistration();
    }
    // The frame object with the log's layer table and the table "MARK" (type 2: DEPTH 2, KONS
    // 3 with the dictionary "MARKS"), one record per bottom and code.
    TKClass_KolvexObject* MarkedObject(const QList<QPair<double, QString>>& Marks)
    {
        // The two tables are declared with their own value fields only. The depth is field 2 and
        // the first declared field is field 3, which are the numbers the AddValues calls below
        // use.
        TKOwned<TKClass_KolvexObject> object =
            NewCustomerObject(u"ABDBVOSK"_s, {u"SHORTNAME"_s, u"ZCOORDB:N"_s},
                              {{u"LAYERS"_s, 2, {u"SOIL"_s, u"EGART"_s}, 0}, {u"MARK"_s, 2, {u"KONS"_s}, 0}});
        // Bottoms only: the three layers run 0 to 10, 10 to 20 and 20 to 30 m, which gives the
        // master its full depth.
        for (double bottom : {10.0, 20.0, 30.0})
            AddValues(*object->TABLES_TableNeeded(u"LAYERS"_s), {{2, QString::number(bottom)}, {3, u"G"_s}});
        // The dictionary and the language are set on the structure before the table is requested
        // and filled. Without the link, the codes in KONS would have no dictionary to give them a
        // graphic or a group.
        TKClass_TableStructure* structure = object->TABLES_FindStructure(u"MARK"_s);
        structure->FieldDefs()->FindFieldDef(u"KONS"_s)->SetField_Dic(u"MARKS"_s);
        structure->Description()->SetTab_LanguageID(1);
        TKClass_Table* table = object->TABLES_TableNeeded(u"MARK"_s);
        // A record holds a bottom but no top. A mark begins where the record before it ends, so
        // {5, K2} followed by {8, X} makes X run from 5 to 8 m.
        for (const auto& [bottom, code] : Marks)
            AddValues(*table, {{2, QString::number(bottom)}, {3, code}});
        // Ownership moves to the loaded objects here and the local pointer is empty afterwards,
        // which is why the object is returned through the loaded entry.
        TKClass_LoadedKolvexObject* loaded = LoadedObjects->AddLoadedKolvexObject(std::move(object), false);
        Frame->FrameObject = loaded;
        // Only the table is chosen here. The group code keeps its default of 16 until a test
        // changes it.
        Symbols->SymbolLogParams()->SymbolLogDataSource()->SetDataSource(u"MARK"_s);
        return loaded->LoadedObject();
    }
    // The master log over 0 to 30 m, which does not fit one page at 1:100.
    void CalculateMaster()
    {
        Element->PropertyChangeCalcDrawPictDC();
        // A failed ASSERT ends this helper only, and the calling test goes on. Tests that depend
        // on the result check the state they need themselves.
        ASSERT_TRUE(Element->CalcOK) << int(Element->CalcError);
        ASSERT_TRUE(Element->IsMaster);
    }
    // The outlines the column drew on the page into an export group: (top, bottom) of each.
    QList<QPair<qint32, qint32>> Drawn(qint32 Page)
    {
        // The page to draw is taken from the document, so it has to be set before DrawToDevice().
        Document->Page()->ActiveGraphPage = Page;
        Export = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        options.OutDest = KLDT_DXF;
        // No device context is passed, so the output goes into the export group. Placeholder()
        // does the reverse, with a device context and no group.
        Symbols->DrawToDevice(nullptr, Export.get(), options, Symbols->CalculationPageWorld());
        QList<QPair<qint32, qint32>> blocks;
        const TKClass_GrfExpElements* elements = Export->Elements();
        // The column stays null unless there is exactly one element and it is a group. The check
        // below then expects a count of 0, so an empty drawing passes, while two elements or one
        // of another class fail.
        const auto* column = elements->Count() == 1 ? ObjectAs<TKClass_GrfExpGroup>(elements->CollectionItemClass(0))
                                                    : nullptr;
        EXPECT_EQ(elements->Count(), column ? 1 : 0) << "one group of the element, or nothing";
        // With no column the loop ends at once and the list stays empty, which is how callers
        // recognise that nothing was drawn.
        for (qsizetype i = 0; column && i < column->Elements()->Count(); ++i) {
            const auto* element = ObjectAs<TKClass_GrfExpElement>(column->Elements()->CollectionItemClass(i));
            if (!element)
                continue;
            // Values 1 and 3 of the point list serve as the top and bottom of the outline.
            const TKClass_GrfExpPoints* points = element->GrfExpBaseInfo()->Points();
            blocks.append({points->Value(1), points->Value(3)});
        }
        return blocks;
    }
    // Draws the element into a small image and leaves its rectangle at (100, 100). A test that
    // goes on to use Drawn() has to put the old rectangle back first.
    QImage Placeholder(TKL_DestType Destination)
    {
        return DrawImage_fixture::Drawn(300, 400, [&](TKolvexDC& dc) {
            TKL_DrawOptions options;
            InitDrawOptions(1, options);
            options.OutDest = Destination;
            Symbols->SetElementRectangle(QRect(100, 100, 100, 200));
            Symbols->DrawToDevice(&dc, nullptr, options, TWO_System::CreatePage(300, 400));
        });
    }

    TKClass_DrawSymbolLog* Symbols = nullptr;
    // True only if SetUp() created the registration, so that one which already existed is left
    // alone.
    bool OwnDictionaries = false;
};

TEST_F(SymbolLogElementTest, ColumnWidthKindStyleAndNames)
{
    // The width never falls below 20: -1, 0 and 5 all give 20, while 350 is kept.
    const struct {
        qint32 User, Width;
    } cases[] = {{-1, 20}, {5, 20}, {20, 20}, {0, 20}, {350, 350}};
    for (const auto& c : cases) {
        // The start values are ones the call must overwrite. Width and depths are filled in even
        // when it returns false.
        qint32 width = -7;
        double top = 3;
        double bottom = 4;
        EXPECT_FALSE(Symbols->GetMinElWide(c.User, width, top, bottom)) << "no pictures";
        EXPECT_EQ(width, c.Width) << c.User;
        EXPECT_EQ(top, 0.0);
        EXPECT_EQ(bottom, 0.0);
    }
    // An empty list is enough to make the call succeed. What counts is that the list exists, not
    // that it holds a picture.
    Symbols->GrfPics = std::make_unique<TSVO_SpecialPics>();
    qint32 width = 0;
    double top = 0;
    double bottom = 0;
    EXPECT_TRUE(Symbols->GetMinElWide(-1, width, top, bottom));

    EXPECT_EQ(Symbols->Basic()->Ident(), KLOT_ESonder);
    Symbols->Basic()->SetStyle(0xFFFF & ~TKClass_GraphicBasic::gsb_Fixed);
    Symbols->CheckStyle();
    const quint16 style = Symbols->Basic()->Style();
    EXPECT_EQ(style & (TKClass_GraphicBasic::gsb_MoveV | TKClass_GraphicBasic::gsb_ScaleV), 0);
    EXPECT_NE(style & TKClass_GraphicBasic::gsb_MoveH, 0);
    EXPECT_NE(style & TKClass_GraphicBasic::gsb_ScaleH, 0);
    EXPECT_EQ(Symbols->GetObjName(), u"Special symbol"_s);
    // Without an element name the general object name is used. Once a name is set, it takes
    // precedence.
    EXPECT_EQ(Symbols->UserClassName(), u"Special symbol"_s);
    Symbols->Basic()->SetElementName(u"Marks"_s);
    EXPECT_EQ(Symbols->UserClassName(), u"Marks"_s);
    EXPECT_EQ(Symbols->TreeViewUI_DefaultClass(), Symbols->SymbolLogParams()->SymbolLogDataSource());
    EXPECT_EQ(GetKolvexClass(DrawSymbolLogClassID).Descriptor(), ClassOf<TKClass_DrawSymbolLog>());
    EXPECT_EQ(Symbols->HelpClassID(), 1314);
}

TEST_F(SymbolLogElementTest, CalculatedOnlyAfterItsMaster)
{
    // Pictures but no master: the log has no layers and the group elects none.
    Symbols->GrfPics = std::make_unique<TSVO_SpecialPics>();
    Symbols->GrfPics->Insert(Picture(1, 2, 0));
    Symbols->CalcDrawDC();
    EXPECT_FALSE(Symbols->CalcOK);
    // Error 10 stands for pictures without any master. A master that exists but is not calculated
    // gives error 1 further down.
    EXPECT_EQ(Symbols->CalcError, 10);
    EXPECT_TRUE(Drawn(1).isEmpty()) << "nothing but the placeholder";
    TKL_ProblemInfo problem;
    Symbols->GetProblemInfo(problem);
    EXPECT_NE(problem.TheProblem, 1508) << "no frame object";

    // Placeholders without a frame object: blue on the screen, nothing on paper.
    EXPECT_GT(DrawImage_fixture::CountPixels(Placeholder(KLDT_Screen), 0xFF0000FF), 0) << "blue, 0xBBGGRR FF0000";
    EXPECT_TRUE(DrawImage_fixture::InkPixels(Placeholder(KLDT_Printer)).isEmpty());
    // Placeholder() has moved the element, so its place beside the log is restored.
    Symbols->SetElementRectangle(QRect(1100, 200, 100, 2500));

    // A master that is not calculated.
    MarkedObject({{5, u"K2"_s}});
    CalculateMaster();
    // The flag is cleared by hand after a real calculation, so the master keeps its layout and
    // only counts as not calculated.
    Element->CalcOK = false;
    // The list is replaced by one known picture, since calculating the master can also build
    // pictures from the table.
    Symbols->GrfPics = std::make_unique<TSVO_SpecialPics>();
    Symbols->GrfPics->Insert(Picture(1, 2, 0));
    Symbols->CalcDrawDC();
    EXPECT_FALSE(Symbols->CalcOK);
    EXPECT_EQ(Symbols->CalcError, 1);
    // QImage pixels read as alpha, red, green, blue, so 0xFFFF0000 is red here, whereas the
    // drawing colours hold blue in the high byte.
    EXPECT_GT(DrawImage_fixture::CountPixels(Placeholder(KLDT_Screen), 0xFFFF0000), 0) << "red: pictures, no calculation";
    Symbols->SetElementRectangle(QRect(1100, 200, 100, 2500));

    // Calculated with its master.
    Element->CalcOK = true;
    // CalcDrawDC() works with the pictures already present, so the single picture set above gives
    // the single outline expected from Drawn(1).
    Symbols->CalcDrawDC();
    EXPECT_TRUE(Symbols->CalcOK);
    EXPECT_EQ(Symbols->CalcError, 0);
    EXPECT_TRUE(Symbols->KeepInSectionBreakOff());
    EXPECT_EQ(Drawn(1).size(), 1);
}

TEST_F(SymbolLogElementTest, PicturesComeFromTheChosenTableAndGroup)
{
    // Records that yield no picture still mark a depth. X is in another group, yet K1 starts at
    // its bottom of 8, and the record without a code at 12.5 sets the top of the last K2.
    MarkedObject({{5, u"K2"_s}, {8, u"X"_s}, {12, u"K1"_s}, {12.5, QString()}, {14, u"K2"_s}});
    CalculateMaster();
    Symbols->PropertyChangeCalcDrawPictDC();
    ASSERT_NE(Symbols->GrfPics, nullptr);
    // The defaulted comparison lets whole lists be compared at once. Exact equality of the doubles
    // is fine, because 5, 8, 12, 12.5 and 14 have exact binary forms.
    struct Row {
        double HG, LG;
        quint8 DrType;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    for (const TSVO_SpecialPic& pic : *Symbols->GrfPics)
        rows.push_back({pic.HG, pic.LG, pic.Konsistenz.Marks[0].DrType});
    // Group 16 is symbol-log group 1: "X" (group 2) is left out.
    EXPECT_EQ(rows, (std::vector<Row>{{0, 5, 22}, {8, 12, 42}, {12.5, 14, 22}}));
    EXPECT_EQ(Symbols->TrcNumb, 1);
    EXPECT_TRUE(Symbols->CalcOK) << int(Symbols->CalcError);

    // Group 17 finds only "X".
    Symbols->SymbolLogParams()->SymbolLogDataSource()->SetGroupCode(17);
    // The pictures depend on the group code, so they must be built again after the change. Code 17
    // stands for symbol-log group 2, just as 16 stands for group 1.
    Symbols->PropertyChangeCalcDrawPictDC();
    ASSERT_NE(Symbols->GrfPics, nullptr);
    EXPECT_EQ(Symbols->GrfPics->Count(), 1);

    // A group no code has: no pictures, problem 1508 and the magenta placeholder.
    Symbols->SymbolLogParams()->SymbolLogDataSource()->SetGroupCode(30);
    Symbols->PropertyChangeCalcDrawPictDC();
    // When nothing matches there is no list at all, rather than an empty one.
    EXPECT_EQ(Symbols->GrfPics, nullptr);
    EXPECT_FALSE(Symbols->CalcOK);
    TKL_ProblemInfo problem;
    Symbols->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1508);
    EXPECT_GT(DrawImage_fixture::CountPixels(Placeholder(KLDT_Screen), 0xFFFF00FF), 0) << "magenta";
    // ... except on a section layer.
    Symbols->Basic()->SetLayer(4);
    EXPECT_TRUE(DrawImage_fixture::InkPixels(Placeholder(KLDT_Screen)).isEmpty());
    // Back to the ordinary layer, so that the next case differs in its table name only.
    Symbols->Basic()->SetLayer(1);

    // A table the object does not have: the same.
    Symbols->SymbolLogParams()->SymbolLogDataSource()->SetGroupCode(16);
    Symbols->SymbolLogParams()->SymbolLogDataSource()->SetDataSource(u"NOTABLE"_s);
    Symbols->PropertyChangeCalcDrawPictDC();
    EXPECT_EQ(Symbols->GrfPics, nullptr);
    Symbols->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1508);
}

TEST_F(SymbolLogElementTest, TheMastersCalculationCalculatesTheColumnAgain)
{
    MarkedObject({{5, u"K2"_s}});
    // The pictures come from the table and need no master, so they exist already. Placing them
    // needs the calculated log, so CalcOK stays false.
    Symbols->PropertyChangeCalcDrawPictDC();
    ASSERT_NE(Symbols->GrfPics, nullptr);
    EXPECT_FALSE(Symbols->CalcOK) << "the log has not been calculated yet";
    // Nothing is called on the column after this. Its CalcOK can only turn true because the
    // master's calculation passes on to it.
    CalculateMaster();
    EXPECT_TRUE(Symbols->CalcOK) << int(Symbols->CalcError);
}

TEST_F(SymbolLogElementTest, InclinationAndDepthFactorCorrectThePictures)
{
    MarkedObject({{4, u"K2"_s}});
    TKClass_ScaleParams& scale = *Frame->ScaleParams();
    // The expected bottom is 4 times the angle factor, if that is in use, times the depth factor.
    // With both it is 4 * 0.5 * 2 = 4.
    const struct {
        bool Angle;
        double Factor, Bottom;
    } cases[] = {{false, 1, 4}, {true, 1, 2}, {false, 2, 8}, {true, 2, 4}};
    scale.AngleFactor = 0.5;
    for (const auto& c : cases) {
        scale.SetUseAngleInGraphic(c.Angle);
        scale.SetFactor(c.Factor);
        // Each call starts from the table again, so corrections do not add up: the third case
        // gives 8 from the stored 4, not 4 from the 2 of the case before.
        Symbols->CreateElementPictures();
        ASSERT_NE(Symbols->GrfPics, nullptr);
        EXPECT_DOUBLE_EQ(Symbols->GrfPics->begin()->LG, c.Bottom) << c.Angle << " " << c.Factor;
    }
}

TEST_F(SymbolLogElementTest, PointSymbolsBelongToThePageOfTheirBottom)
{
    MarkedObject({{5, u"K2"_s}});
    CalculateMaster();
    ASSERT_GE(Frame->FlexPages.PageCount, 2);
    // The page end comes from the master's own layout, so the depths below follow it instead of
    // relying on a fixed number. The checks after it make sure it is a real break inside the 30 m.
    const double end = Element->GetPageEnd(1);
    ASSERT_GT(end, 1.0);
    ASSERT_LT(end, 30.0);
    Symbols->GrfPics = std::make_unique<TSVO_SpecialPics>();
    // A point symbol at the page end, one just below it, and a block over the page break.
    Symbols->GrfPics->Insert(Picture(end - 1, end, 42));
    // The top lies half a metre above the page end and the bottom 0.01 m below it. The bottom
    // decides, so the symbol appears on page 2 only.
    Symbols->GrfPics->Insert(Picture(end - 0.5, end + 0.01, 42));
    // A block is split at the break instead: the part from end - 2 to end is drawn on page 1 and
    // the rest on page 2. With one point symbol each, both pages show two outlines.
    Symbols->GrfPics->Insert(Picture(end - 2, end + 2, 0));
    Symbols->CalcDrawDC();
    ASSERT_TRUE(Symbols->CalcOK);

    const qint32 y0 = Symbols->GetNullBaseLine();
    const QList<QPair<qint32, qint32>> page1 = Drawn(1);
    ASSERT_EQ(page1.size(), 2) << "the point symbol at the end and the block";
    const QList<QPair<qint32, qint32>> page2 = Drawn(2);
    ASSERT_EQ(page2.size(), 2) << "the point symbol below the end and the rest of the block";
    // Both pictures on page 2 begin above the page end, so whichever is drawn first has to be cut
    // off at the column top.
    EXPECT_EQ(page2.first().first, y0) << "page 2 starts at the column top";
}

TEST_F(SymbolLogElementTest, StreamKeepsTheParametersAndNotThePictures)
{
    MarkedObject({{5, u"K2"_s}});
    CalculateMaster();
    Symbols->PropertyChangeCalcDrawPictDC();
    ASSERT_NE(Symbols->GrfPics, nullptr);
    // Changed after the pictures were built and to a value other than the default, so that the
    // copy can only have it from the stream.
    Symbols->SymbolLogParams()->SymbolLogDataSource()->SetGroupCode(18);
    // Three different bytes, so swapped colour channels would be noticed.
    Symbols->SymbolLogParams()->LineType()->SetColor(0x123456);
    TKOwned<TK_Kolvex> loaded = RoundTrip(*Symbols);
    auto* copy = ObjectAs<TKClass_DrawSymbolLog>(loaded.get());
    ASSERT_NE(copy, nullptr);
    // The original still has its pictures and the copy has none, yet they must compare as
    // identical: pictures are derived data and do not count.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Symbols));
    EXPECT_EQ(copy->SymbolLogParams()->SymbolLogDataSource()->DataSource(), u"MARK"_s);
    EXPECT_EQ(copy->SymbolLogParams()->SymbolLogDataSource()->GroupCode(), 18);
    EXPECT_EQ(copy->SymbolLogParams()->LineType()->Color(), 0x123456);
    EXPECT_EQ(copy->Basic()->Ident(), KLOT_ESonder);
    EXPECT_EQ(copy->GrfPics, nullptr);
    EXPECT_EQ(copy->TrcNumb, 0);
}

TEST_F(SymbolLogElementTest, RubberBandOfAMoveShowsLinesAndAnEllipse)
{
    // The move by 10 and 20 takes the rectangle to x 110 to 200 and y 70 to 370. Its centre line
    // is at x = 155, where the ends of the ellipse are probed.
    QImage moved = DrawImage_fixture::Drawn(300, 400, [&](TKolvexDC& dc) {
        Symbols->SetElementRectangle(QRect(100, 50, 90, 300));
        Symbols->DrawFaks(dc, 0, 10, 20, 0, TWO_System::CreatePage(300, 400));
    });
    // Top and bottom lines at 70 and 370, none at the sides; the ellipse's ends at 170 and 270.
    const auto ink = [&](int x, int y) { return moved.pixel(x, y) != 0xFFFFFFFF; };
    EXPECT_TRUE(ink(150, 70));
    // Two neighbouring rows are accepted here and for the ellipse, because the edge may fall on
    // either side of the calculated position.
    EXPECT_TRUE(ink(150, 369) || ink(150, 370));
    EXPECT_FALSE(ink(110, 120)) << "no side line";
    EXPECT_TRUE(ink(155, 170) || ink(155, 171));
    EXPECT_TRUE(ink(155, 269) || ink(155, 270));
    // On the centre line between the top line at 70 and the ellipse's upper end at 170, nothing
    // may be drawn.
    EXPECT_FALSE(ink(155, 120));
}

} // namespace
} // namespace TK_DrawSymbolLog_test
