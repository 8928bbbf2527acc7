// The variable text: its template filled from the frame object, the group, the well, the query
// data source and the graphic; the reuse rule of device drawings; the printed page-number macro
// and its quick setting; the 3-D label.
#include "graphics/document/TK_DrawVarText.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexWellScaleInfo.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/document/TK_View3DRenderer.h"
#include "graphics/primitives/KolvexRTF.h"
#include "graphics/primitives/TK_TextOut.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_DrawVarText_test {
namespace {

// A well construction column that tells its scale facts.
class TKTest_WellColumn : public TKClass_KindColumn, public IKolvexWellScaleInfo {
    // The two bases serve two ends: the column class lets the object sit in a frame's group, and
    // the interface answers the facts of the well.
    TK_DECLARE_CLASS(TKTest_WellColumn, TKClass_KindColumn)
public:
    // Answers the current state of Info, so a test can change a field between two outputs and see
    // the difference.
    TKL_WellScaleInfo GetWellScaleInfo() const override { return Info; }
    TKL_WellScaleInfo Info;

protected:
    TKTest_WellColumn() = default;
};

// A frame whose source query answers the table the test sets, or raises.
class TKTest_QueryFrame : public TKClass_TestFrame {
    // Objects of this class come from the class descriptor, as with the well column, so both are
    // registered by the fixture.
    TK_DECLARE_CLASS(TKTest_QueryFrame, TKClass_TestFrame)
public:
    TKClass_Table* GetGroupSourceQueryResult(TKClass_KQSingleQuery&, TPJO_Database&, qint32 ObjectType,
                                             const QString& ObjectID) override
    {
        // Recorded as "type ID" and before the raise, so a test can see both how often the query
        // was asked and for which object.
        Asked << u"%1 %2"_s.arg(ObjectType).arg(ObjectID);
        if (Raise)
            throw EKolvexError(1662, u"The query failed."_s);
        return Result;
    }
    // Null and a table without rows are different answers: with null the text keeps its field,
    // with an empty table the field becomes empty.
    TKClass_Table* Result = nullptr;   // not owned
    bool Raise = false;
    QStringList Asked;

protected:
    TKTest_QueryFrame() = default;
};

// Two IDs, one for each test class; the registry has to tell them apart.
constexpr quint16 WellColumnTestClassID = 64190;
constexpr quint16 QueryFrameTestClassID = 64191;

// Gives the tests a document on page 2 of 5 and helpers that build frames, texts in a frame and
// texts on their own. Output is the usual way to read a filled template.
class VarTextTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterModelClass<TKTest_WellColumn>(WellColumnTestClassID);
        RegisterModelClass<TKTest_QueryFrame>(QueryFrameTestClassID);
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
        // Different numbers for the page and the page count, so that a mix-up of the two would
        // show in "Page 2 of 5".
        Document->Page()->ActiveGraphPage = 2;
        Document->Page()->PageInformation.PageCount = 5;
    }
    void TearDown() override
    {
        // Frames keep the bare address of the query, so none of them may be asked after this line.
        Query.reset();
        GraphicGroupFixture::TearDown();
    }

    // A frame of the kind with a database and the frame object "B 7" of type TESTFRM.
    TKTest_QueryFrame* NewFrame(quint16 Kind = KLOT_SObjectFrame)
    {
        // The document's collection owns the frame; the pointer returned is borrowed.
        auto* frame = ObjectAs<TKTest_QueryFrame>(
            Document->Objects()->AddClassToCollection(ClassOf<TKTest_QueryFrame>()));
        // The kind decides where the texts look for their object: in FrameObject for a
        // single-object frame, in MFrameObjects at the link's index for a multi-object one.
        frame->Basic()->SetIdent(Kind);
        frame->Basic()->SetLayer(1);
        frame->SetElementRectangle(QRect(0, 0, 2000, 2000));
        frame->FrameObject = Loaded(NewFrameObject(u"500"_s, u"0"_s));
        frame->Database = &Database;
        frame->SourceQuery = Query.get();
        return frame;
    }
    // The text goes into the group's own collection, and through the group it reaches the frame
    // object, the scale and the database.
    static TKClass_DrawVarText* AddText(TKClass_GraphicGroup& Group, const QString& Text)
    {
        auto* text = ObjectAs<TKClass_DrawVarText>(
            Group.GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawVarText>()));
        text->SetElementRectangle(QRect(10, 10, 500, 100));
        text->TextParams()->SetText(Text);
        return text;
    }
    // A free-standing text, in no group.
    TKClass_DrawVarText* LooseText(const QString& Text)
    {
        // Placed directly in the document, so there is no frame and with it no object, no query
        // and no database to fill the template from.
        auto* text = ObjectAs<TKClass_DrawVarText>(
            Document->Objects()->AddClassToCollection(ClassOf<TKClass_DrawVarText>()));
        text->TextParams()->SetText(Text);
        return text;
    }
    // Expects a frame with its object set; both pointers are followed without a check.
    static TKClass_KolvexObject& ObjectOf(TKClass_TestFrame& Frame) { return *Frame.FrameObject->LoadedObject(); }
    // A run-time variable of the frame object's type for the calculated value; its macro.
    static QString Variable(TKClass_TestFrame& Frame, qint32 Value)
    {
        // Adds a new variable on each call, also for a value used before, and the new one is the
        // last. Its macro therefore carries the count after adding: the first call on a fresh type
        // gives $%V1$, the second $%V2$.
        TKClass_KolvexObject& object = ObjectOf(Frame);
        AddVariable(object, TKClass_ObjectTypeVar::TypeRuntimeValue, u"value %1"_s.arg(Value), QString::number(Value));
        const qsizetype count = object.GetObjectType()->GetObjectTypeVars()->Count();
        return u"$%V"_s + QString::number(count) + u'$';
    }
    static QString Output(TKClass_DrawVarText& Text)
    {
        // Cleared first, because with true GetOutPutText may hand back the text it already has.
        // Without this a second Output on the same element could return the old result.
        Text.OutPutText.clear();
        Text.GetOutPutText(true);
        return Text.OutPutText;
    }

    TPJO_Database Database{ADO_DataBase, u"MyDB"_s};
    TKOwned<TKClass_KQSingleQuery> Query;
};

// ---- Helpers over the template text ----

TEST(VarTextHelpers, SingleVariableTexts)
{
    // A single variable has exactly two "$", one at each end. "$A$ and $B$" starts and ends with
    // "$" too but has four, and "$" alone would have to be both ends at once.
    const std::pair<const char*, bool> rows[] = {
        {"$SHORTNAME$", true},      {"$A$$B$", false},      {"$A$ and $B$", false}, {"x$A$", false},
        {"$A$ ", false},           {"$", false},           {"", false},            {"$$", true},
    };
    for (const auto& [text, single] : rows)
        EXPECT_EQ(VarTextIsSingleVar(QString::fromUtf8(text)), single) << text;
}

TEST(VarTextHelpers, ThePrintedPageNumberMacro)
{
    // Read is the number expected from the untouched text, Write the number set afterwards, and
    // Written the text expected then.
    struct Row {
        const char* Text;
        qint32 Read;
        qint32 Write;
        const char* Written;
    };
    // Writing touches just the part between the key and its closing "$": "Page $%PRNPAGE@5$ of 9"
    // reads 5 and with 7 becomes "Page $%PRNPAGE@7$ of 9". Without an "@" part the number reads as
    // 1 and "@5" is inserted.
    const Row rows[] = {
        {"Page $%PRNPAGE$", 1, 5, "Page $%PRNPAGE@5$"},
        {"Page $%PRNPAGE@5$ of 9", 5, 7, "Page $%PRNPAGE@7$ of 9"},
        {"Blatt $%prnblatt@12$", 12, 3, "Blatt $%prnblatt@3$"},
        // Both keys: the sheet macro is the one.
        {"$%PRNPAGE@2$ $%PRNBLATT@4$", 4, 8, "$%PRNPAGE@2$ $%PRNBLATT@8$"},
        // A number that is no integer reads as 1 and is replaced.
        {"$%PRNPAGE@x1$", 1, 6, "$%PRNPAGE@6$"},
        {"$%PRNPAGE@$", 1, 6, "$%PRNPAGE@6$"},
        // An e-mail address before the macro keeps its "@".
        {"mail@site.org $%PRNPAGE$", 1, 5, "mail@site.org $%PRNPAGE@5$"},
        {"mail@site.org $%PRNPAGE@3$", 3, 4, "mail@site.org $%PRNPAGE@4$"},
        // Without the macro, without its "$" before the key or its closing "$": nothing.
        {"Page $PAGE$", 1, 5, "Page $PAGE$"},
        {"%PRNPAGE without dollar", 1, 5, "%PRNPAGE without dollar"},
        {"open $%PRNPAGE", 1, 5, "open $%PRNPAGE"},
    };
    for (const Row& row : rows) {
        // A new copy for each row, because the function takes the text by reference and changes it
        // when it writes.
        QString text = QString::fromUtf8(row.Text);
        EXPECT_EQ(GetSetPrnActPage(text, 0, true), row.Read) << row.Text;
        EXPECT_EQ(text, QString::fromUtf8(row.Text)) << "reading changes nothing";
        // The third argument selects the direction: true reads and ignores the number passed in,
        // false writes it.
        GetSetPrnActPage(text, row.Write, false);
        EXPECT_EQ(text, QString::fromUtf8(row.Written)) << row.Text;
        // Where nothing could be written there is no new number to read back, so those rows are
        // left out of this check.
        if (text != QString::fromUtf8(row.Text)) {
            EXPECT_EQ(GetSetPrnActPage(text, 0, true), row.Write) << row.Text;
        }
    }
}

TEST_F(VarTextTest, TheReuseRule)
{
    TKClass_KolvexObject& object = ObjectOf(*NewFrame());
    // The order counts: the pairs become the variables 1 to 5 that the rows below name. The last
    // one has the value of the first but another type, which shows that the type decides as well
    // as the value.
    const struct {
        qint32 Type;
        qint32 Value;
    } variables[] = {{3, 7}, {3, 13}, {3, 73}, {3, 9}, {1, 7}};
    for (const auto& v : variables)
        AddVariable(object, v.Type, u"v"_s, QString::number(v.Value));
    // Fetched after the variables were added, and borrowed from the object's type.
    const TKClass_ObjectTypeVars* vars = object.GetObjectType()->GetObjectTypeVars();
    const std::pair<const char*, bool> rows[] = {
        {"$SHORTNAME$", false},       // object fields only
        {"Page $%V1$", true},         // the current page
        {"file $%v2$", true},         // the file name, any case
        {"scale $%V3$", true},        // a section scale
        {"range $%V4$", false},       // the group's range is no volatile value
        {"layer $%V5$", false},       // not a run-time variable
        {"$V1$", false},              // no "%"
    };
    for (const auto& [text, recalculate] : rows)
        EXPECT_EQ(VarTextNeedsRecalculation(vars, QString::fromUtf8(text)), recalculate) << text;
    // An object type without variables is a valid case, and a text that names one is then not
    // calculated again.
    EXPECT_FALSE(VarTextNeedsRecalculation(nullptr, u"$%V1$"_s));
}

// ---- The output text ----

TEST_F(VarTextTest, TemplatesFilledFromTheObjectTheGroupAndTheWell)
{
    TKTest_QueryFrame* frame = NewFrame();
    frame->ScaleParams()->SetScale(250);
    // With the automatic range off, the two limits set next are the ones printed, and not the
    // largest depth of the group.
    frame->ScaleParams()->SetAutoRange(false);
    frame->ScaleParams()->SetRangeFrom(1.5);
    frame->ScaleParams()->SetRangeTo(12.25);
    // Larger than the upper limit of 12.25, so the later switch to the automatic range changes the
    // printed value visibly.
    frame->MaxTeufe = 30.5;
    auto* well = ObjectAs<TKTest_WellColumn>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKTest_WellColumn>()));
    // Marks the column as the well construction, the element of the group that the well macros
    // ask.
    well->Basic()->SetIdent(KLOT_EAusbau);
    well->Info.Scale = 50;
    well->Info.BoreHolePercent = 20;
    well->Info.HasPipePictures = true;
    // Two lengths on purpose: the second has three decimals and shows the rounding, and a pipe
    // beyond the list can be asked for.
    well->Info.PipeLengths = {4.5, 12.125};

    struct Row {
        QString Text;
        QString Expected;
    };
    // The numbers passed to Variable choose what is calculated. Values 24, 25 and 32 stand for the
    // first, second and ninth pipe: the list has two entries, so the ninth prints 0.00 and not an
    // empty text.
    const QString scale = Variable(*frame, 3);
    const QString from = Variable(*frame, 9);
    const QString to = Variable(*frame, 10);
    const QString wellScale = Variable(*frame, 4);
    const QString percent = Variable(*frame, 5);
    const QString factor = Variable(*frame, 6);
    const QString pipe1 = Variable(*frame, 24);
    const QString pipe2 = Variable(*frame, 25);
    const QString pipe9 = Variable(*frame, 32);
    const QString page = Variable(*frame, 7);
    const QString pages = Variable(*frame, 8);
    // The factor comes from the percentage: 20 percent gives 1.2. The expected text is built with
    // the local number format, as the decimal sign depends on it. In the last row the backslash
    // turns into a line break and the pilcrow into a backslash.
    const Row rows[] = {
        {u"Borehole $SHORTNAME$"_s, u"Borehole B 7"_s},
        {u"Scale "_s + scale, u"Scale 1:250"_s},
        {from + u" - "_s + to, u"1.50 - 12.25"_s},
        {wellScale + u" "_s + percent, u"1:50 20"_s},
        {factor, FloatToStrFixedLocal(1.2, 2)},
        {pipe1 + u"|"_s + pipe2 + u"|"_s + pipe9, u"4.50|12.13|0.00"_s},
        {u"Page "_s + page + u" of "_s + pages, u"Page 2 of 5"_s},
        // Line breaks and the pilcrow.
        {u"$SHORTNAME$\\second\u00B6third"_s, u"B 7\rsecond\\third"_s},
    };
    for (const Row& row : rows) {
        TKClass_DrawVarText* text = AddText(*frame, row.Text);
        EXPECT_EQ(Output(*text), row.Expected) << row.Text.toStdString();
        // Each of these templates gives a real result, so none may be limited to the screen.
        EXPECT_FALSE(text->OutScreenOnly) << row.Text.toStdString();
    }

    // The "Published" stamp of the database definition: its day and its time of day.
    Database.DatabaseDefs().FChartWeaveTimeStamp = 45000.75;
    // The stamp counts days from 30 December 1899, with the time as a fraction: 45000 is 15 March
    // 2023, and 0.75 of a day is 18 hours.
    const QString publishedDate = Variable(*frame, 67);
    const QString publishedTime = Variable(*frame, 68);
    EXPECT_EQ(Output(*AddText(*frame, publishedDate + u" "_s + publishedTime)), u"15.03.2023 18:00:00:000"_s);

    // With the automatic range the group's largest depth ends it.
    frame->ScaleParams()->SetAutoRange(true);
    // The limit of 12.25 is still set, but the automatic range takes precedence and the largest
    // depth of 30.5 is printed.
    EXPECT_EQ(Output(*AddText(*frame, to)), u"30.50"_s);
    // Without pipe pictures the pipe lengths are empty.
    well->Info.HasPipePictures = false;
    // An empty text and not "0.00": the zero belongs to a pipe missing from a list that is in use.
    // The brackets make the empty value visible and keep the output from being empty as a whole.
    TKClass_DrawVarText* lengths = AddText(*frame, u"["_s + pipe1 + u"]"_s);
    EXPECT_EQ(Output(*lengths), u"[]"_s);
}

TEST_F(VarTextTest, EmptyResultsAndTheTextParameters)
{
    TKTest_QueryFrame* frame = NewFrame();
    // The folder of the document's file; the macro is used at the end of this test, once the file
    // name is set.
    const QString folder = Variable(*frame, 14);
    TKClass_DrawVarText* text = AddText(*frame, u"$UNKNOWN$"_s);
    text->TextParams()->SetIgnoreUnknownFields(true);
    // The unknown field is dropped, nothing else is left, and an empty result shows as "?" so that
    // the element can still be found on the screen. OutScreenOnly keeps that mark off other
    // outputs.
    EXPECT_EQ(Output(*text), u"?"_s);
    EXPECT_TRUE(text->OutScreenOnly);
    text->TextParams()->SetIgnoreUnknownFields(false);
    EXPECT_EQ(Output(*text), u"$UNKNOWN$"_s) << "an unknown field stays without the option";
    EXPECT_FALSE(text->OutScreenOnly);
    text->TextParams()->SetText(u"   "_s);
    // A text of blanks counts as empty, also with the option for unknown fields off.
    EXPECT_EQ(Output(*text), u"?"_s);
    EXPECT_TRUE(text->OutScreenOnly);

    // A folder path keeps the backslashes of the text: multi-line is off.
    Document->SetClassFileName(u"/data/plans/B12.KGF"_s);
    // The folder macro turns line breaks off for the whole template, so the backslash in "a\b"
    // stays one. The pilcrow is still replaced by a backslash, which makes "b¶c" into "b\c".
    text->TextParams()->SetText(folder + u" a\\b\u00B6c"_s);
    // The path ends with its separator, and the file name "B12.KGF" is cut off.
    EXPECT_EQ(Output(*text), u"/data/plans/ a\\b\\c"_s);
}

TEST_F(VarTextTest, WithoutAnObjectTheTextStaysAsItIs)
{
    struct Row {
        const char* Text;
        const char* Expected;
        bool ScreenOnly;
    };
    // A template made of one variable is limited to the screen when no object can fill it; with a
    // second variable it is not. Line breaks and pilcrows are replaced without an object too.
    const Row rows[] = {
        {"$SHORTNAME$", "$SHORTNAME$", true},
        {"$SHORTNAME$ $LONGNAME$", "$SHORTNAME$ $LONGNAME$", false},
        {"one\\two", "one\rtwo", false},
        {"one\u00B6two", "one\\two", false},
        {"", "?", true},
    };
    for (const Row& row : rows) {
        TKClass_DrawVarText* text = LooseText(QString::fromUtf8(row.Text));
        EXPECT_EQ(Output(*text), QString::fromUtf8(row.Expected)) << row.Text;
        EXPECT_EQ(text->OutScreenOnly, row.ScreenOnly) << row.Text;
    }
}

TEST_F(VarTextTest, RichTextGetsItsLineBreaksInsideTheDocument)
{
    TKClass_DrawVarText* text = LooseText(QString());
    TKolvexRTF rtf;
    // The backslash and the pilcrow sit in the plain text, so the element has to find them inside
    // the rich text and not among its control words.
    rtf.SetPlainText(u"one\\two\u00B6three"_s);
    text->TextParams()->SetText(rtf.RTFString());
    text->TextParams()->SetAsRTF(true);
    // Compared as plain text, because the exact rich text that comes out is not the point here.
    EXPECT_EQ(RTFToPlainText(Output(*text), true), u"one\rtwo\\three"_s);
    // A document with a single blank is a long string with its control words, yet it must count as
    // empty and give "?".
    rtf.SetPlainText(u" "_s);
    text->TextParams()->SetText(rtf.RTFString());
    EXPECT_EQ(RTFToPlainText(Output(*text), true), u"?"_s);
}

TEST_F(VarTextTest, MultiObjectFramesPickTheObjectAtTheIndex)
{
    TKTest_QueryFrame* frame = NewFrame(KLOT_MObjectFrame);
    TKOwned<TKClass_KolvexObject> secondObject = NewFrameObject(u"500"_s, u"0"_s);
    // The second object starts with the same data as the first, so it needs another SHORTNAME to
    // be told apart.
    secondObject->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B 8"_s, true, false);
    frame->MFrameObjects = {frame->FrameObject, Loaded(std::move(secondObject))};
    TKClass_DrawVarText* text = AddText(*frame, u"$SHORTNAME$"_s);
    // The index counts from 1, so with two objects 3 is the first one without an object.
    const std::tuple<quint16, const char*, bool> rows[] = {
        {1, "B 7", false},
        {2, "B 8", false},
        // The frame has objects, but none at the index.
        {3, "?", true},
    };
    for (const auto& [index, expected, screenOnly] : rows) {
        text->GraphicObjectLink()->SetMFrameObjIndex(index);
        EXPECT_EQ(Output(*text), QString::fromUtf8(expected)) << index;
        EXPECT_EQ(text->OutScreenOnly, screenOnly) << index;
    }
    // Without objects and without a database the template shows as it is.
    frame->MFrameObjects.clear();
    // The single object and the database go as well as the list, so the frame has no source left
    // at all. That differs from index 3 above, where the objects exist but none is at the index,
    // and "?" is shown.
    frame->FrameObject = nullptr;
    frame->Database = nullptr;
    // The index is still 3 from the last row; without objects it makes no difference.
    EXPECT_EQ(Output(*text), u"$SHORTNAME$"_s);
    EXPECT_TRUE(text->OutScreenOnly);
}

TEST_F(VarTextTest, TheFirstRowOfTheQueryDataSource)
{
    TKTest_QueryFrame* frame = NewFrame(KLOT_MObjectFrame);
    frame->MFrameObjects = {frame->FrameObject};
    // The object ID the frame is expected to be asked with; it appears again in the recorded
    // question below.
    frame->INVID = u"AB12340007"_s;
    TKClass_Table* layers = ObjectOf(*frame).TABLES_TableNeeded(u"LAYERS"_s);
    // Fatal, because the table is dereferenced right after.
    ASSERT_NE(layers, nullptr);
    const qint32 soil = layers->GetTableStructure()->FieldDefs()->FindFieldIndex(u"SOIL"_s);
    // A negative index would mean that the table has no such field, and the rows below could not
    // be filled.
    ASSERT_GE(soil, 0);
    TKClass_DrawVarText* text = AddText(*frame, u"$SOIL$ at $SHORTNAME$"_s);
    text->GraphicObjectLink()->SetQueryName(u"-> Layers"_s);

    // The least form of the frame results answers none: the text keeps its field.
    EXPECT_EQ(Output(*text), u"$SOIL$ at B 7"_s);
    // A single entry: one output asks the query once, even though the answer was null.
    EXPECT_EQ(frame->Asked, QStringList{u"7 AB12340007"_s}) << "asked for the frame object";

    // Now there is a table but no row. The field is replaced by nothing, which gives " at B 7",
    // while the null answer above left "$SOIL$" in place.
    frame->Result = layers;
    EXPECT_EQ(Output(*text), u" at B 7"_s) << "no rows: an empty record";
    AddValues(*layers, {{soil, u"Sand"_s}});
    // The second row must not show: a text prints one record, unlike the variable picture, which
    // makes a page of each row.
    AddValues(*layers, {{soil, u"Clay"_s}});
    EXPECT_EQ(Output(*text), u"Sand at B 7"_s) << "the first row";

    // A text without "$" after the first pass, or without a database, asks no query.
    frame->Asked.clear();
    // The object fills $SHORTNAME$ in the first pass, no "$" is left, and the costlier query is
    // skipped.
    text->TextParams()->SetText(u"$SHORTNAME$"_s);
    EXPECT_EQ(Output(*text), u"B 7"_s);
    text->TextParams()->SetText(u"$SOIL$"_s);
    // Here a "$" does remain, so the missing database is the reason that nothing is asked.
    frame->Database = nullptr;
    Output(*text);
    EXPECT_TRUE(frame->Asked.isEmpty());
    frame->Database = &Database;

    // A query error goes to the graphic's list; the text keeps what the other macros gave.
    frame->Raise = true;
    text->TextParams()->SetText(u"$SOIL$ at $SHORTNAME$"_s);
    EXPECT_EQ(Output(*text), u"$SOIL$ at B 7"_s);
    // The exception ends at the element: the output goes on, and the message is kept for the user.
    EXPECT_EQ(Document->ExceptionStack, QStringList{u"The query failed."_s});
}

TEST_F(VarTextTest, ATextOfObjectFieldsIsReusedAndOneOfThePageIsNot)
{
    TKTest_QueryFrame* frame = NewFrame();
    const QString page = Variable(*frame, 7);
    TKClass_DrawVarText* fields = AddText(*frame, u"$SHORTNAME$"_s);
    TKClass_DrawVarText* paged = AddText(*frame, u"Page "_s + page);
    // Called directly and not through Output, which would clear the text and with it the thing
    // this test is about.
    fields->GetOutPutText(true);
    paged->GetOutPutText(true);
    EXPECT_EQ(fields->OutPutText, u"B 7"_s);
    EXPECT_EQ(paged->OutPutText, u"Page 2"_s);

    ObjectOf(*frame).GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B 9"_s, true, false);
    // Both sources change, the object's name and the page, but only the paged text may follow on a
    // device drawing, as its variable is one of the volatile values.
    Document->Page()->ActiveGraphPage = 3;
    fields->GetOutPutText(true);
    paged->GetOutPutText(true);
    EXPECT_EQ(fields->OutPutText, u"B 7"_s) << "reused on a device drawing";
    EXPECT_EQ(paged->OutPutText, u"Page 3"_s);
    // False stands for a call outside a device drawing, where the stored text is not reused and
    // the new name "B 9" appears.
    fields->GetOutPutText(false);
    EXPECT_EQ(fields->OutPutText, u"B 9"_s) << "calculated again outside a device drawing";
}

// ---- Element operations ----

TEST_F(VarTextTest, ElementAnswers)
{
    TKClass_DrawVarText* text = LooseText(u"x"_s);
    qint32 width = 0;
    // Started at 1 so that a zero afterwards shows that the call has written the value.
    double top = 1;
    double bottom = 1;
    // A width of -1 means that none is given and leads to the default of 300; the 420 below is
    // taken as it is.
    EXPECT_TRUE(text->GetMinElWide(-1, width, top, bottom));
    EXPECT_EQ(width, 300);
    EXPECT_EQ(top, 0.0);
    EXPECT_TRUE(text->GetMinElWide(420, width, top, bottom));
    EXPECT_EQ(width, 420);
    EXPECT_EQ(text->Basic()->Ident(), KLOT_ESCText);
    EXPECT_EQ(text->GetObjName(), u"Variable text"_s);
    EXPECT_EQ(text->UserClassName(), u"Variable text"_s);
    EXPECT_EQ(text->ClassImageIndex(), 50);
    EXPECT_EQ(text->HelpClassID(), 2260);
    EXPECT_EQ(text->GraphicObjectLink()->HelpClassID(), 2265);
    EXPECT_EQ(text->TabList_GetInfoHint(0),
              u"This list contains no values, when the current graphic element is not linked to an object."_s);
    // The registry must lead from the stored number back to the class, or saved documents could
    // not be read.
    EXPECT_EQ(GetKolvexClass(DrawVarTextClassID), ClassOf<TKClass_DrawVarText>());
    EXPECT_EQ(GetKolvexClass(QVCPrintPageStartNumberClassID), ClassOf<TKClass_QVC_PrintPageStartNumber>());
    EXPECT_EQ(text->TextParams()->ClassImageIndex(), 50) << "the text parameters know their macro text";

    // The object link offers the object manager's query and the frame's data sources.
    TKTest_QueryFrame* frame = NewFrame();
    TKClass_DrawVarText* framed = AddText(*frame, u"x"_s);
    TStringList list;
    framed->TabList_AddListItems(framed->GraphicObjectLink(), 2, list);
    // Fatal, because the entries are indexed next. The count is exact here: the object link offers
    // no "(Automatic)" entry, unlike the data source of the picture.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], u"90\tObject manager query [->UTQREP]"_s) << "the query image and the caption";
    EXPECT_EQ(list[1], u"[Q1]"_s);

    // Frame queries are renamed and listed.
    framed->GraphicObjectLink()->SetQueryName(u"-> Old"_s);
    // The stored form has the arrow before the name while the caller passes the bare name; the
    // list receives the name as it reads after the renaming.
    TStringList names;
    framed->DATA_HandleFrameQueryNames(u"Old"_s, u"New"_s, &names);
    EXPECT_EQ(framed->GraphicObjectLink()->QueryName(), u"-> New"_s);
    EXPECT_EQ(names.ToQStringList(), QStringList{u"-> New"_s});
    // A null list is accepted, and a query with another name is left alone.
    framed->DATA_HandleFrameQueryNames(u"Other"_s, u"Else"_s, nullptr);
    EXPECT_EQ(framed->GraphicObjectLink()->QueryName(), u"-> New"_s);
    framed->GraphicObjectLink()->SetQueryName(u"->UTQREP"_s);
    names.Clear();
    // An empty old name asks for a listing of the frame queries without a match by name, and even
    // then the object manager's query must stay out.
    framed->DATA_HandleFrameQueryNames(QString(), u"X"_s, &names);
    EXPECT_EQ(names.Count(), 0) << "the object manager's query is no frame query";
}

TEST_F(VarTextTest, StoredWithItsObjectLinkAndConditionLinks)
{
    // The start number is part of the template text, so it has to survive the store with it.
    TKClass_DrawVarText* text = LooseText(u"Page $%PRNPAGE@4$"_s);
    text->GraphicObjectLink()->SetMFrameObjIndex(3);
    text->GraphicObjectLink()->SetQueryName(u"-> Layers"_s);
    text->ConditionLinks()->AddConditionLink();
    TKOwned<TK_Kolvex> loaded = RoundTrip(*text);
    // Compares the loaded object with the original as a whole; the lines after it name the single
    // parts, so a failure tells which one was lost.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(text));
    auto* copy = ObjectAs<TKClass_DrawVarText>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GraphicObjectLink()->MFrameObjIndex(), 3);
    EXPECT_EQ(copy->ConditionLinks()->Count(), 1);

    // Pasting a class copies the text, the object link and the condition links.
    TKClass_DrawVarText* target = LooseText(u"other"_s);
    // Pasted from the loaded copy and not from the original, so the values have been through the
    // store and the clipboard code by then.
    target->ExecutePasteFromClipboard(copy, tclpo_PasteClass);
    EXPECT_EQ(target->TextParams()->Text(), u"Page $%PRNPAGE@4$"_s);
    EXPECT_EQ(target->GraphicObjectLink()->QueryName(), u"-> Layers"_s);
    EXPECT_EQ(target->ConditionLinks()->Count(), 1);

    TKOwned<TKClass_QVC_PrintPageStartNumber> setting = TK_Kolvex::CreateRoot<TKClass_QVC_PrintPageStartNumber>();
    EXPECT_EQ(setting->StartNumber(), 1);
    setting->SetStartNumber(9);
    EXPECT_TRUE(RoundTrip(*setting)->Compare_ClassIdenticalWith(setting.get()));
    EXPECT_EQ(setting->UserClassName(), u"Page print number"_s);
    // The same number is passed to QView_DoPropChange and VIEW3D_HandlePropertyChange in the tests
    // below.
    EXPECT_EQ(setting->ClassChangeMsg(), 202);
}

// The text parameters' tree: the head tables and run-time variables of the object's type; a
// multi-object frame's object at the index.
TEST_F(VarTextTest, TheParameterTreeOfTheTemplate)
{
    TKTest_QueryFrame* frame = NewFrame();
    TKClass_DrawVarText* text = AddText(*frame, u"x"_s);
    // Counts the nodes of a new tree for each call. True is expected with an empty tree as well,
    // because the answer tells that the element handles the edited object.
    const auto topNodes = [&](TK_Kolvex* edited) {
        const TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        QString hint;
        EXPECT_TRUE(text->BuildParameterTree(edited, 1, tree.get(), hint));
        EXPECT_EQ(hint, text->TabList_GetInfoHint(0));
        return tree->Items()->Count();
    };
    EXPECT_GT(topNodes(text->TextParams()), 0);
    // The database goes with the object, so that neither is left as a source for the tree.
    frame->FrameObject = nullptr;
    frame->Database = nullptr;
    EXPECT_EQ(topNodes(text->TextParams()), 0) << "without an object the tree stays empty";
}

// The property tree: the placement, then the text output with the object link first.
TEST_F(VarTextTest, ThePropertyTree)
{
    TKClass_DrawVarText* text = LooseText(u"$SHORTNAME$"_s);
    // Records the nodes as the element adds them and needs no window. It is a local object, so the
    // connection is cleared before the test ends.
    RecordingTreeViewHandler handler;
    text->SetTreeViewUI_Handler(&handler);
    text->TreeViewUI_AddRootClassTree();
    // Taken as a copy before the connection is cleared, so the later call cannot change what is
    // compared.
    const QString shape = handler.Shape();
    text->TreeViewUI_ClearConnection();
    const QString link = text->GraphicObjectLink()->UserClassName();
    const QString output = text->TextO()->UserClassName();
    // The shape writes the children in brackets after their parent, separated by blanks: the
    // placement first, then the text output with the object link inside it.
    EXPECT_EQ(shape, text->UserClassName() + u'(' + text->Basic()->UserClassName() + u' ' + output + u'(' + link + u"))");
    EXPECT_FALSE(shape.contains(text->ConditionLinks()->UserClassName())) << "without portal output";
}

// ---- Quick view ----

TEST_F(VarTextTest, ThePagePrintNumberSettingIsFoundPreparedAndApplied)
{
    TKOwned<TKClass_QVC_PrintPageStartNumber> setting = TK_Kolvex::CreateRoot<TKClass_QVC_PrintPageStartNumber>();
    TKClass_DrawVarText* plain = LooseText(u"$SHORTNAME$"_s);
    // The key is in mixed case, and a second macro follows it: the first must be found and keep
    // its spelling, the second must stay untouched.
    TKClass_DrawVarText* numbered = LooseText(u"Page $%prnPage$ of $%PRNMAX$"_s);
    EXPECT_EQ(plain->QView_IAmQVClassHandler(setting.get()), nullptr);
    EXPECT_FALSE(plain->QView_PrepareConfigClass(setting.get()));
    EXPECT_EQ(numbered->QView_IAmQVClassHandler(setting.get()), numbered);

    // Zero is no value the element would deliver here, so the 1 below proves that the setting was
    // filled and did not just keep its default.
    setting->SetStartNumber(0);
    EXPECT_TRUE(numbered->QView_PrepareConfigClass(setting.get()));
    EXPECT_EQ(setting->StartNumber(), 1) << "no start number yet";
    setting->SetStartNumber(5);
    numbered->QView_DoPropChange(setting.get(), 202);
    EXPECT_EQ(numbered->TextParams()->Text(), u"Page $%prnPage@5$ of $%PRNMAX$"_s);
    // Reset once more, so the 5 has to come from the text that was changed above.
    setting->SetStartNumber(0);
    EXPECT_TRUE(numbered->QView_PrepareConfigClass(setting.get()));
    EXPECT_EQ(setting->StartNumber(), 5);
    // A text without the macro ignores the setting, so the same call may reach elements that it
    // does not concern.
    plain->QView_DoPropChange(setting.get(), 202);
    EXPECT_EQ(plain->TextParams()->Text(), u"$SHORTNAME$"_s);

    // The layout finds the handler among its elements and applies the setting through it.
    EXPECT_EQ(Document->QView_GetQVClassHandler(setting.get()), numbered);
    setting->SetStartNumber(11);
    Document->QView_DoPropChange(setting.get(), 202);
    EXPECT_EQ(numbered->TextParams()->Text(), u"Page $%prnPage@11$ of $%PRNMAX$"_s);

    // The text setting with AllowQuickConfig, as the text element handles it.
    TKOwned<TKClass_QVC_TextSelElement> textSetting = TK_Kolvex::CreateRoot<TKClass_QVC_TextSelElement>();
    // Names the element that the text setting is for; it is still refused until that element
    // allows the quick configuration.
    textSetting->Elementar = plain;
    EXPECT_EQ(plain->QView_IAmQVClassHandler(textSetting.get()), nullptr);
    plain->TextParams()->SetAllowQuickConfig(true);
    EXPECT_EQ(plain->QView_IAmQVClassHandler(textSetting.get()), plain);
    EXPECT_TRUE(plain->QView_PrepareConfigClass(textSetting.get()));
    EXPECT_EQ(textSetting->Text(), u"$SHORTNAME$"_s);
    textSetting->SetText(u"$LONGNAME$"_s);
    plain->QView_DoPropChange(textSetting.get(), 202);
    EXPECT_EQ(plain->TextParams()->Text(), u"$LONGNAME$"_s);
}

// ---- The 3-D label ----

TEST_F(VarTextTest, TheLabelOfTheObjectInThe3DStore)
{
    TKTest_QueryFrame* frame = NewFrame();
    ObjectOf(*frame).GENDATA_SetFieldContent(u"ZCOORDB"_s, u"112.5"_s, true, false);
    TKClass_DrawVarText* text = AddText(*frame, u"$SHORTNAME$"_s);
    // Run once without a renderer: the text is calculated as usual and no label is made.
    text->SetParams();
    EXPECT_EQ(text->VIEW3D_GetRenderer(), nullptr) << "no label without a renderer";

    // A layer in memory that the test can look into. It has to outlive the label, so the element
    // is freed below while the layer still exists.
    TKolvexMemoryVectorLayer3D layer;
    text->VIEW3D_InitRenderer(&layer);
    ASSERT_NE(text->VIEW3D_GetRenderer(), nullptr);
    text->SetParams();
    ASSERT_EQ(layer.ShapeCount(), 1);
    // The ID is kept to find the same shape again after the changes; a label that was removed and
    // made anew could get another one.
    const quint32 id = text->VIEW3D_GetRenderer()->Shapes()->GetID(0);
    const TKolvexMemoryVectorLayer3D::TShape* shape = layer.Shape(id);
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->Point);
    EXPECT_FALSE(shape->Locked);
    ASSERT_EQ(shape->Parts.size(), 1u);
    ASSERT_EQ(shape->Parts[0].size(), 1u);
    // The label sits one unit above the elevation of the object, so that it does not lie inside
    // what is drawn there.
    EXPECT_DOUBLE_EQ(shape->Parts[0][0].Z, ObjectOf(*frame).GENDATA_GetElevation() + 1.0);
    EXPECT_EQ(shape->Fields.value(u"LabelText"_s), u"B 7"_s);
    // Another calculation has to update the shape it finds and not add a second one.
    text->SetParams();
    EXPECT_EQ(layer.ShapeCount(), 1) << "one label";

    ObjectOf(*frame).GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B 9"_s, true, false);
    // This change does not concern the text, so the label keeps "B 7" although the object's name
    // is already "B 9"; 202 is the one that brings the new text into the layer.
    text->VIEW3D_HandlePropertyChange(201);
    EXPECT_EQ(layer.Shape(id)->Fields.value(u"LabelText"_s), u"B 7"_s);
    text->VIEW3D_HandlePropertyChange(202);
    EXPECT_EQ(layer.Shape(id)->Fields.value(u"LabelText"_s), u"B 9"_s);

    // Freeing the element removes its label.
    frame->GroupObjects()->FreeAll();
    EXPECT_EQ(layer.ShapeCount(), 0);
}

} // namespace
} // namespace TK_DrawVarText_test
