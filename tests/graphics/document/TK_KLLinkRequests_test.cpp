// Portal links turned into requests, the page moves, the conditional links and the field names
// the links ask their element's query for; filled from a layer object and one of its records.
#include "graphics/document/TK_KLLink.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/DateSettings.h"
#include "core/util/FormatSettings.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LinkMap.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/document/DocumentConfig_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KLLinkRequests_test {
namespace {

// A variable text that reports the page facts the test sets (or none).
class TKTest_PagedText : public TKStandIn_DrawVarText {
    TK_DECLARE_CLASS(TKTest_PagedText, TKStandIn_DrawVarText)
public:
    bool PORTAL_GetGraphicPageInfo(TPageInformation& Info) override
    {
        // Returning false leaves Info untouched, which lets a test play a text that knows nothing
        // about its page.
        if (!Answers)
            return false;
        Info = Page;
        return true;
    }
    bool Answers = true;
    TPageInformation Page;

protected:
    TKTest_PagedText() = default;
};

// Holds a layer object with one PLAIN record for filling macros and a paged text that supplies the
// list for new links. Object is the one member held by TKOwned; Plain, Sand, Text and Links are
// plain pointers that this class never deletes.
class KLLinkRequestTest : public DocumentConfigFixture {
protected:
    void RegisterClasses() override
    {
        // The base registrations run first, and the groups below add the classes for collections,
        // old streams and layer objects.
        DocumentConfigFixture::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldLocTypeClasses();
        RegisterOldListClasses();
        RegisterKolvexObjectClasses();
        RegisterTestClassDataClasses();
    }
    void SetUp() override
    {
        DocumentConfigFixture::SetUp();
        // System structures and the dictionary registration are set up before the layer object is
        // created; TearDown undoes the three in the opposite order.
        CreateSystemStructures();
        CreateSystemDictionaryRegistration();
        Object = NewLayerObject();
        Object->GENDATA_SetFieldContent(u"ZCOORDE"_s, u"100"_s, true, false);
        Plain = Object->TABLES_TableNeeded(u"PLAIN"_s);
        // The two texts carry the characters that matter in a request or an attribute: blank,
        // ampersand, quote, plus, equals sign, tab and letters outside ASCII. The tests read them
        // back as $SOIL$ (3) and $NOTE$ (4), and the depth 2.5 as 2.5000.
        Sand = AddDepth(*Plain, u"2.5"_s, {{3, u"Sand & \"Clay\"+x=1"_s}, {4, u"A B\t\u03A9\u00E9"_s}});
        Text = Make<TKTest_PagedText>();
        // Links taken from this list belong to Text, and that is how a go-to-page link reaches the
        // facts in Text->Page.
        Links = Text->ConditionLinks();
    }
    void TearDown() override
    {
        // The object goes while the dictionary registration and system structures still exist.
        // Plain and Sand were obtained through it and must not be used after this point.
        Object.reset();
        FreeSystemDictionaryRegistration();
        FreeSystemStructures();
        DocumentConfigFixture::TearDown();
    }

    // A link of the type inside the paged text.
    TKClass_KLLink* NewLink(TKLinkType type)
    {
        // Each call appends to the same list, so links made earlier in a test stay in front of the
        // new one. That matters to tests that search the list in order.
        TKClass_KLLink* link = Links->AddConditionLink()->KLLink();
        link->SetLinkType(type);
        return link;
    }
    // Copy of what GetLinkParams left in the parameter object, so that one request can be compared
    // field by field.
    struct TResult {
        bool Filled;
        QString Action;
        QString Params;
        QString HREF;
        qint32 Page;
    };
    // Runs GetLinkParams against the fixture's data. Without a record both the structure and the
    // record are null; without an object only the last argument is null, and the basic ID of
    // Object is still passed.
    TResult Request(const TKClass_KLLink& link, bool withObject = true, bool withRecord = true)
    {
        auto* params = Make<TKClass_KLLinkParams>();
        // Stale values are put in first. A refused request must come back with empty strings, so
        // "old" showing up in a result means GetLinkParams did not clear its output.
        params->SetKolvexServiceAction(u"old"_s);
        params->SetURLParams(u"old"_s);
        const bool filled =
            link.GetLinkParams(*params, Object->INVID_GetBasicInvID(), withRecord ? Plain->GetTableStructure() : nullptr,
                               withRecord ? Sand : nullptr, withObject ? Object.get() : nullptr);
        return {filled, params->KolvexServiceAction(), params->URLParams(), params->HREFMacro(),
                params->ClientJumpPageNumber};
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKClass_Table* Plain = nullptr;
    TKClass_Record* Sand = nullptr;
    TKTest_PagedText* Text = nullptr;
    TKClass_KLConditionLinks* Links = nullptr;
};

TEST_F(KLLinkRequestTest, PortalPageRequest)
{
    // Numbering starts at 1 for each kind of entry, and again at 1 for the parameters inside each
    // query or setting. Entries are joined with "&" and the parameters of one entry with "+", so Q
    // with 1 and 2 becomes Query1=Q+Param1=1+Param2=2.
    TKClass_KLLink* link = NewLink(klinkt_GetPortalPage);
    TKClass_KLGetPortalPage* page = link->LinkGetPortalPage();
    page->SetLayoutName(u"L"_s);
    page->ObjectIDs()->AddObjectID(u"A"_s);
    page->ObjectIDs()->AddObjectID(u"B"_s);
    TKClass_KLQuery* query = page->Queries()->AddQuery(u"Q"_s);
    query->QueryParams()->AddQueryParam(u"1"_s);
    query->QueryParams()->AddQueryParam(u"2"_s);
    page->QLSettings()->AddQLSetting(500)->QVCParams()->AddQLSettingParam(u"X"_s);
    TResult r = Request(*link);
    EXPECT_TRUE(r.Filled);
    EXPECT_EQ(r.Action, u"/getportalpage?"_s);
    EXPECT_EQ(r.Params, u"LAYOUT=L&ObjectID1=A&ObjectID2=B&Query1=Q+Param1=1+Param2=2&QLConfig1=500+Param1=X"_s);

    // The same link is used again with its lists emptied: an empty list adds no key at all, and
    // the image flag follows the layout name.
    page->SetCreateImageOnly(true);
    page->ObjectIDs()->FreeAll();
    page->Queries()->FreeAll();
    page->QLSettings()->FreeAll();
    EXPECT_EQ(Request(*link).Params, u"LAYOUT=L&IMAGEONLY=1"_s);

    // The layout name is required. Without it the call returns false and clears action and
    // parameters, even though the image flag is still set.
    page->SetLayoutName(QString());
    r = Request(*link);
    EXPECT_FALSE(r.Filled);
    EXPECT_EQ(r.Action, QString());
    EXPECT_EQ(r.Params, QString());
}

// Values filled from the record and the object are encoded where they could change the
// request; what the author typed stays.
TEST_F(KLLinkRequestTest, DataValuesAreEncodedLiteralsStay)
{
    TKClass_KLLink* link = NewLink(klinkt_GetPortalPage);
    TKClass_KLGetPortalPage* page = link->LinkGetPortalPage();
    // The ampersand in this typed name reaches the request unchanged, while the one in the $SOIL$
    // value below becomes %26.
    page->SetLayoutName(u"Log A&B"_s);
    page->ObjectIDs()->AddObjectID(u"$SOIL$"_s);
    // The macro stands between typed angle brackets, so one parameter mixes both treatments: the
    // brackets stay and only the text put in for $NOTE$ is encoded.
    page->Queries()->AddQuery(u"Q x"_s)->QueryParams()->AddQueryParam(u"<$NOTE$>"_s);
    link->SetHREFMacro(u"HREF=\"$KOLVEXHREF$\" TITLE=\"$SOIL$\""_s);
    const TResult r = Request(*link);
    // Blank gives %20, the tab %09, and the Greek letter U+03A9 its two UTF-8 bytes %CE%A9, while
    // U+00E9 is expected unencoded.
    EXPECT_EQ(r.Params, u"LAYOUT=Log A&B&ObjectID1=Sand%20%26%20%22Clay%22%2Bx%3D1&Query1=Q x+Param1=<A%20B%09%CE%A9\u00E9>"_s);
    // Inside the attribute text the same value is escaped for HTML instead: the quotes become
    // &quot; and the rest stays. $KOLVEXHREF$ is not a field and must survive, because the link
    // map replaces it later.
    EXPECT_EQ(r.HREF, u"HREF=\"$KOLVEXHREF$\" TITLE=\"Sand & &quot;Clay&quot;+x=1\""_s);
}

// A request with data values in the served page: the values cannot leave the request nor the
// attribute.
TEST_F(KLLinkRequestTest, RequestInTheImageMap)
{
    // $SOIL$ is used in the address and in the title, so one value has to come out in two forms:
    // percent-encoded in HREF and with &quot; in TITLE.
    TKClass_KLLink* link = NewLink(klinkt_GoToURL);
    link->LinkGoToURL()->SetURLMacro(u"/find?soil=$SOIL$"_s);
    link->SetHREFMacro(u"HREF=\"$KOLVEXHREF$\" TITLE=\"$SOIL$\""_s);
    auto* params = Make<TKClass_KLLinkParams>();
    ASSERT_TRUE(link->GetLinkParams(*params, QString(), Plain->GetTableStructure(), Sand, Object.get()));
    auto* map = Make<TKClass_LinkMapItems>();
    TKClass_LinkMapItem* item =
        map->AddRectangle(QRect(1, 2, 10, 10), params->KolvexServiceAction(), params->URLParams());
    // The item needs the filled macro as its template; GetHTML then puts the request in place of
    // $KOLVEXHREF$. For an address link the action is empty, so the parameters alone form the
    // address.
    item->SetHREFMacro(params->HREFMacro());
    // The rectangle starts at 1,2 and is 10 wide and 10 high. COORDS holds position plus size, 11
    // and 12, not the values of QRect::right() and bottom(), which would be 10 and 11.
    EXPECT_EQ(map->GetHTML(nullptr, false),
              u"<MAP NAME=\"LinkMap\">\r\n  <AREA SHAPE=RECT COORDS=\"1,2,11,12\" "
              u"HREF=\"/find?soil=Sand%20%26%20%22Clay%22%2Bx%3D1\" TITLE=\"Sand & &quot;Clay&quot;+x=1\">\r\n"
              u"</MAP>\r\n"_s);
}

TEST_F(KLLinkRequestTest, RequestsOfTheOtherTypes)
{
    // Set prepares a fresh link whose type comes from the types array at the same index. Rows with
    // an empty Set check what a link of that type does with nothing filled in.
    struct TCase {
        const char* Name;
        std::function<void(TKClass_KLLink&)> Set;
        bool Filled;
        QString Action;
        QString Params;
    };
    // The refused rows expect action and parameters to be empty. The script address has leading
    // blanks and mixed case, so the check must hold regardless of both.
    const TCase cases[] = {
        {"none", [](TKClass_KLLink&) {}, false, {}, {}},
        {"address with a record macro",
         [](TKClass_KLLink& l) { l.LinkGoToURL()->SetURLMacro(u"https://example.org/?soil=$SOIL$"_s); }, true, {},
         u"https://example.org/?soil=Sand%20%26%20%22Clay%22%2Bx%3D1"_s},
        {"relative address", [](TKClass_KLLink& l) { l.LinkGoToURL()->SetURLMacro(u"docs/a.html"_s); }, true, {},
         u"docs/a.html"_s},
        {"mailto", [](TKClass_KLLink& l) { l.LinkGoToURL()->SetURLMacro(u"mailto:site@example.org"_s); }, true, {},
         u"mailto:site@example.org"_s},
        {"script address", [](TKClass_KLLink& l) { l.LinkGoToURL()->SetURLMacro(u"  JavaScript:alert(1)"_s); },
         false, {}, {}},
        {"empty address", [](TKClass_KLLink&) {}, false, {}, {}},
        {"report",
         [](TKClass_KLLink& l) {
             // Layout list name and report name are both required; the two rows after this one
             // leave out one of them each.
             TKClass_KLGetPortalReport* report = l.LinkGetPortalReport();
             report->SetLayoutListName(u"Lists"_s);
             report->SetReportName(u"Layers"_s);
             report->ObjectIDs()->AddObjectID(u"A"_s);
             report->Queries()->AddQuery(u"R"_s)->QueryParams()->AddQueryParam(u"$DEPTH$"_s);
         },
         true, u"/getportalreport?"_s, u"LAYOUTLIST=Lists&REPORTNAME=Layers&ObjectID1=A&Query1=R+Param1=2.5000"_s},
        {"report without report name", [](TKClass_KLLink& l) { l.LinkGetPortalReport()->SetLayoutListName(u"L"_s); },
         false, {}, {}},
        {"report without list", [](TKClass_KLLink& l) { l.LinkGetPortalReport()->SetReportName(u"R"_s); }, false, {},
         {}},
        {"document",
         [](TKClass_KLLink& l) {
             // The typed "%ADC_ID=" passes through as it is, percent sign included, and only the
             // $NOTE$ value is encoded.
             l.LinkShowDocument()->SetParams(u"%ADC_ID=$NOTE$"_s);
             l.LinkShowDocument()->ObjectIDs()->AddObjectID(u"C"_s);
         },
         true, u"/showdocument?"_s, u"DOCUMENT=%ADC_ID=A%20B%09%CE%A9\u00E9&ObjectID1=C"_s},
        {"document without parameter", [](TKClass_KLLink&) {}, false, {}, {}},
        {"data",
         [](TKClass_KLLink& l) {
             TKClass_KLGetPortalData* data = l.LinkGetPortalData();
             data->SetLayoutName(u"D"_s);
             data->ObjectIDs()->AddObjectID(u"A"_s);
             data->Queries()->AddQuery(u"S"_s);
             data->QLSettings()->AddQLSetting(7)->QVCParams()->AddQLSettingParam(u"9"_s);
         },
         true, u"/getportaldata?"_s, u"LAYOUT=D&Dataformat=1&ObjectID1=A&Query1=S&QLConfig1=7+Param1=9"_s},
        {"data without layout", [](TKClass_KLLink&) {}, false, {}, {}},
    };
    // Type for the row of cases at the same index. A row inserted or moved in one array needs the
    // same change in the other.
    const TKLinkType types[] = {klinkt_None,           klinkt_GoToURL,        klinkt_GoToURL,      klinkt_GoToURL,
                                klinkt_GoToURL,        klinkt_GoToURL,        klinkt_GetPortalReport,
                                klinkt_GetPortalReport, klinkt_GetPortalReport, klinkt_ShowDocument,
                                klinkt_ShowDocument,   klinkt_GetPortalData,  klinkt_GetPortalData};
    // Catches arrays of different length, but not two entries in the wrong order.
    static_assert(std::size(types) == std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        // A new link per row keeps settings of one row from reaching the next.
        TKClass_KLLink* link = NewLink(types[i]);
        cases[i].Set(*link);
        const TResult r = Request(*link);
        EXPECT_EQ(r.Filled, cases[i].Filled);
        EXPECT_EQ(r.Action, cases[i].Action);
        EXPECT_EQ(r.Params, cases[i].Params);
    }
}

// Without project object the record still fills the texts; without record and object the
// macros stay.
TEST_F(KLLinkRequestTest, FillingWithoutProjectObject)
{
    TKClass_KLLink* link = NewLink(klinkt_GoToURL);
    link->LinkGoToURL()->SetURLMacro(u"/a?d=$DEPTH$"_s);
    // The record and its structure are enough to fill $DEPTH$; no project object is needed.
    EXPECT_EQ(Request(*link, false, true).Params, u"/a?d=2.5000"_s);
    EXPECT_EQ(Request(*link, false, false).Params, u"/a?d=$DEPTH$"_s);
}

TEST_F(KLLinkRequestTest, GoToPageRequests)
{
    TKClass_KLLink* link = NewLink(klinkt_GoToPage);
    // Expected page move: Current and Count describe the page shown, and Target is the page the
    // link must ask for. Targets stay within 1 and Count, so next on 3 of 3 gives 3 and prev on
    // tiled page 0 gives 1.
    struct TCase {
        TGoToPageAction Action;
        bool Tiled;
        quint32 Current;
        qint32 Count;
        qint32 Target;
    };
    const TCase cases[] = {
        {gotopa_next, false, 3, 3, 3},  {gotopa_next, false, 1, 3, 2}, {gotopa_prev, false, 1, 3, 1},
        {gotopa_prev, false, 3, 3, 2},  {gotopa_first, false, 3, 3, 1}, {gotopa_last, false, 1, 4, 4},
        {gotopa_next, true, 2, 5, 3},   {gotopa_next, true, 5, 5, 5},  {gotopa_prev, true, 0, 5, 1},
        {gotopa_last, true, 1, 5, 5},   {gotopa_first, true, 4, 5, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Action) << (c.Tiled ? " tiled " : " ") << c.Current);
        link->LinkGoToPage()->SetGoToPageAction(c.Action);
        // Starting from default facts keeps values of the previous row out of this one.
        Text->Page = TPageInformation();
        Text->Page.IsTiledQuickLayout = c.Tiled;
        // The new request is built from this query: PORTAL is dropped, LAYOUT is kept and the old
        // page number gives way to the target. Next on page 1 of 3 gives LAYOUT=L&PageNumber=2.
        Text->Page.PortalServiceQuery = u"PORTAL=7&LAYOUT=L&PageNumber=3"_s;
        if (c.Tiled) {
            Text->Page.Tiled_CurrentPage = qint32(c.Current);
            Text->Page.Tiled_MaxPageCount = c.Count;
            // The fields for untiled pages get 9 on purpose. With 5 tiled pages, a last-page link
            // that read the wrong pair would ask for page 9 instead of 5.
            Text->Page.LinkMapItemsPageNumber = 9;
            Text->Page.PageCount = 9;
        } else {
            Text->Page.LinkMapItemsPageNumber = c.Current;
            Text->Page.PageCount = c.Count;
        }
        const TResult r = Request(*link);
        EXPECT_TRUE(r.Filled);
        EXPECT_EQ(r.Action, u"/getportalpage?"_s);
        EXPECT_EQ(r.Page, c.Target);
        EXPECT_EQ(r.Params, u"LAYOUT=L&PageNumber="_s + QString::number(c.Target));
    }
    // Blanks around the parts are trimmed, the empty part disappears and "portal" is dropped in
    // lower case too. The action is still gotopa_first from the last row, hence page 1.
    Text->Page.PortalServiceQuery = u" LAYOUT=L & & portal=2"_s;
    link->LinkGoToPage()->SetCreateImageOnly(true);
    EXPECT_EQ(Request(*link).Params, u"LAYOUT=L&PageNumber=1&IMAGEONLY=1"_s) << "PageNumber appended";
    // Without page facts there is no query to build on, so the request is refused and the stale
    // values are cleared.
    Text->Answers = false;
    const TResult none = Request(*link);
    EXPECT_FALSE(none.Filled);
    EXPECT_EQ(none.Action, QString());
    EXPECT_EQ(none.Params, QString());
}

TEST_F(KLLinkRequestTest, CheckCanGoToPage)
{
    // The check belongs to the conditional link, not to the link inside it, so the test keeps the
    // outer object instead of calling NewLink.
    TKClass_KLConditionLink* condition = Links->AddConditionLink();
    condition->KLLink()->SetLinkType(klinkt_GoToPage);
    TKClass_KLGoToPage* go = condition->KLLink()->LinkGoToPage();
    // Untiled rows compare the active page with Pages. Tiled rows count objects: with 4 frames and
    // 10 objects, start 4 leaves more to show (4 + 4 = 8), while start 6 reaches the end (6 + 4 =
    // 10), so last cannot move.
    struct TCase {
        TGoToPageAction Action;
        bool Tiled;
        qint32 Start;   // tiled start index, else the active page
        qint32 Frames;
        qint32 Objects;
        qint32 Pages;
        bool Can;
    };
    const TCase cases[] = {
        {gotopa_first, false, 1, 0, 0, 3, false}, {gotopa_prev, false, 1, 0, 0, 3, false},
        {gotopa_prev, false, 2, 0, 0, 3, true},   {gotopa_next, false, 2, 0, 0, 3, true},
        {gotopa_next, false, 3, 0, 0, 3, false},  {gotopa_last, false, 3, 0, 0, 3, false},
        {gotopa_first, true, 0, 4, 10, 0, false}, {gotopa_prev, true, 4, 4, 10, 0, true},
        {gotopa_next, true, 4, 4, 10, 0, true},   {gotopa_last, true, 6, 4, 10, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Action) << (c.Tiled ? " tiled " : " ") << c.Start);
        go->SetGoToPageAction(c.Action);
        Text->Page = TPageInformation();
        Text->Page.IsTiledQuickLayout = c.Tiled;
        // Start goes into both the tiled index and the page number below; IsTiledQuickLayout
        // decides which of them counts.
        Text->Page.Tiled_ObjectStartIndex = c.Start;
        Text->Page.Tiled_SingleFrameCount = c.Frames;
        Text->Page.Tiled_KOMObjectCount = c.Objects;
        Text->Page.LinkMapItemsPageNumber = quint32(c.Start);
        Text->Page.PageCount = c.Pages;
        EXPECT_EQ(condition->CheckCanGoToPage(), c.Can);
    }
    // Page still holds the last row, for which the check said no. The yes here therefore comes
    // from the missing facts alone.
    Text->Answers = false;
    EXPECT_TRUE(condition->CheckCanGoToPage()) << "no page facts";
    condition->KLLink()->SetLinkType(klinkt_GoToURL);
    // The facts are back and would again forbid the move, so this yes shows that they are not
    // applied to a link of another type.
    Text->Answers = true;
    EXPECT_TRUE(condition->CheckCanGoToPage()) << "another type";
}

TEST_F(KLLinkRequestTest, FindTrueCondition)
{
    // Appends a link and returns it, so that results can be compared by pointer. The order of the
    // calls is the order in which the conditions are tried.
    const auto add = [this](Tcltype type, const QString& condition, quint8 format) {
        TKClass_KLConditionLink* link = Links->AddConditionLink();
        link->SetConditionLinkType(type);
        link->SetCondition(condition);
        link->SetCellTextFormat(format);
        return link;
    };
    TKClass_KLConditionLink* deep = add(tcl_recordcondition, u"$DEPTH$ > 2"_s, 2);
    TKClass_KLConditionLink* count = add(tcl_resultcondition, u"$%CELLTEXT$ > $%objectcount$"_s, 2);
    // In the LIKE pattern "_" stands for one character and "%" for any rest, also an empty one, so
    // "Sand" matches.
    TKClass_KLConditionLink* name = add(tcl_resultcondition, u"$%CELLTEXT$ LIKE 'Sa_d%'"_s, 0);
    TKClass_KLConditionLink* day = add(tcl_resultcondition, u"$%CELLTEXT$ = '20240105'"_s, 4);
    TKClass_KLConditionLink* always = add(tcl_withoutcondition, QString(), 2);
    TKClass_KLConditionLink* after = add(tcl_withoutcondition, QString(), 2);
    const TKClass_TableStructure* structure = Plain->GetTableStructure();

    // Format settings are shared by the whole program, so the old ones are kept for the end of the
    // test. The month-first date format is needed for 01/05/2024 to be read as 5 January and match
    // '20240105'.
    const TFormatSettings saved = FormatSettings();
    TFormatSettings american = saved;
    american.ShortDateFormat = u"M/d/yyyy"_s;
    american.DateSeparator = u'/';
    InstallFormatSettings(american);
    // Called after the new settings are installed, so that the date mask is built while they are
    // in force.
    BuildDateEditMask();

    // The record's depth 2.5 is above 2, so the first link wins and the cell text "0" plays no
    // part.
    EXPECT_EQ(Links->FindTrueCondition(u"0"_s, Sand, 3, structure), deep);
    EXPECT_EQ(Links->FindTrueCondition(u"0"_s, Sand, 3, nullptr), always) << "a record condition needs a structure";
    // The third argument is the object count that $%objectcount$ stands for: 2 here and 3 in the
    // next check, which alone changes the outcome.
    EXPECT_EQ(Links->FindTrueCondition(u"2,5"_s, nullptr, 2, nullptr), count) << "2.5 > 2";
    EXPECT_EQ(Links->FindTrueCondition(u"2,5"_s, nullptr, 3, nullptr), always) << "2.5 > 3 fails";
    EXPECT_EQ(Links->FindTrueCondition(u"Sand"_s, nullptr, 3, nullptr), name);
    EXPECT_EQ(Links->FindTrueCondition(u"01/05/2024"_s, nullptr, 3, nullptr), day);
    // The search stops at the first link that holds, and an unconditional link holds for any text,
    // so nothing behind it can be reached.
    EXPECT_NE(Links->FindTrueCondition(u"x"_s, nullptr, 3, nullptr), after) << "never after an unconditional link";
    // An empty text does not turn a record condition into a true one; only the type
    // tcl_withoutcondition does that.
    deep->SetCondition(QString());
    EXPECT_EQ(Links->FindTrueCondition(u"0"_s, Sand, 3, structure), always) << "an empty condition is skipped";

    // A go-to-page link that cannot move is passed over.
    always->KLLink()->SetLinkType(klinkt_GoToPage);
    always->KLLink()->LinkGoToPage()->SetGoToPageAction(gotopa_prev);
    // On page 1 a move to the previous page is impossible, so the otherwise unconditional link is
    // passed over and the one behind it is found.
    Text->Page.LinkMapItemsPageNumber = 1;
    EXPECT_EQ(Links->FindTrueCondition(u"0"_s, Sand, 3, structure), after);

    // Puts the shared date and format settings back for later tests. The checks above use EXPECT,
    // which carries on after a failure; an ASSERT there could return before this point.
    ResetKolvexDateSettings();
    InstallFormatSettings(saved);
}

TEST_F(KLLinkRequestTest, QueryFieldNames)
{
    // Generic, since single links and the list of conditional links both offer AddQueryFieldNames.
    // The list starts empty on each call.
    const auto names = [](const auto& object) {
        TStringList list;
        object.AddQueryFieldNames(list);
        return list.ToQStringList();
    };
    TKClass_KLLink* link = NewLink(klinkt_GetPortalPage);
    // Names are collected in upper case and a "table:field" macro becomes LAYER.SOIL. The HREF
    // macro is read after the request's own texts, so LAYER.SOIL comes last.
    link->SetHREFMacro(u"TITLE=\"$NAME$ $layer:soil$\""_s);
    TKClass_KLGetPortalPage* page = link->LinkGetPortalPage();
    page->SetLayoutName(u"$LAYOUTFIELD$"_s);
    page->ObjectIDs()->AddObjectID(u"$INVID$"_s);
    // A repeated macro gives one name. The same holds across texts and letter case: $name$ in the
    // query parameter and $NAME$ in the title yield a single NAME.
    page->ObjectIDs()->AddObjectID(u"$INVID$"_s);
    page->Queries()->AddQuery(u"$QNAME$"_s)->QueryParams()->AddQueryParam(u"$DEPTH$-$name$"_s);
    page->QLSettings()->AddQLSetting(7)->QVCParams()->AddQLSettingParam(u"$X$"_s);
    EXPECT_EQ(names(*link), (QStringList{u"LAYOUTFIELD"_s, u"INVID"_s, u"QNAME"_s, u"DEPTH"_s, u"NAME"_s, u"X"_s,
                                         u"LAYER.SOIL"_s}));

    TKClass_KLLink* data = NewLink(klinkt_GetPortalData);
    data->LinkGetPortalData()->SetLayoutName(u"$DL$"_s);
    data->LinkGetPortalData()->ObjectIDs()->AddObjectID(u"$ID$"_s);
    data->LinkGetPortalData()->Queries()->AddQuery(u"S"_s)->QueryParams()->AddQueryParam(u"$P$"_s);
    data->LinkGetPortalData()->QLSettings()->AddQLSetting(7)->QVCParams()->AddQLSettingParam(u"$Q$"_s);
    EXPECT_EQ(names(*data), (QStringList{u"DL"_s, u"ID"_s, u"S"_s, u"P"_s, u"Q"_s}));

    TKClass_KLLink* url = NewLink(klinkt_GoToURL);
    // Several macros in one address are listed from left to right, and the text around them adds
    // nothing.
    url->LinkGoToURL()->SetURLMacro(u"https://x/?a=$A$&b=$t:B$"_s);
    EXPECT_EQ(names(*url), (QStringList{u"A"_s, u"T.B"_s}));

    TKClass_KLLink* report = NewLink(klinkt_GetPortalReport);
    report->LinkGetPortalReport()->SetLayoutListName(u"$LL$"_s);
    report->LinkGetPortalReport()->SetReportName(u"$RN$"_s);
    report->LinkGetPortalReport()->ObjectIDs()->AddObjectID(u"$ID$"_s);
    report->LinkGetPortalReport()->Queries()->AddQuery(u"$QN$"_s);
    EXPECT_EQ(names(*report), (QStringList{u"LL"_s, u"RN"_s, u"ID"_s, u"QN"_s}));

    TKClass_KLLink* document = NewLink(klinkt_ShowDocument);
    document->LinkShowDocument()->SetParams(u"%ADC_ID=$DOC$"_s);
    document->LinkShowDocument()->ObjectIDs()->AddObjectID(u"$ID$"_s);
    EXPECT_EQ(names(*document), (QStringList{u"DOC"_s, u"ID"_s}));

    // The conditional links: record conditions and the links' names, each once.
    auto* conditions = Make<TKClass_KLConditionLinks>();
    // SOIL occurs in the condition and in the address but is listed once, at its first place.
    TKClass_KLConditionLink* byRecord = conditions->AddConditionLink();
    byRecord->SetConditionLinkType(tcl_recordcondition);
    byRecord->SetCondition(u"$SOIL$ = 'Sand' and $DEPTH$ > 1"_s);
    byRecord->KLLink()->SetLinkType(klinkt_GoToURL);
    byRecord->KLLink()->LinkGoToURL()->SetURLMacro(u"/x?$SOIL$"_s);
    // Neither %CELLTEXT nor LIMIT is expected in the list, so the condition text of a
    // tcl_resultcondition link adds no field names.
    TKClass_KLConditionLink* byCell = conditions->AddConditionLink();
    byCell->SetConditionLinkType(tcl_resultcondition);
    byCell->SetCondition(u"$%CELLTEXT$ > $LIMIT$"_s);
    EXPECT_EQ(names(*conditions), (QStringList{u"SOIL"_s, u"DEPTH"_s}));
}

TEST_F(KLLinkRequestTest, CellTextParameters)
{
    auto* tree = Make<TKClass_KolvexTree>();
    // Fills the tree with the parameters a condition on the cell text can use, as one root node
    // with a child for each.
    Links->AddConditionLink()->BuildCellTextParameters(*tree);
    TKClass_KolvexTreeNode* root = tree->RootNode();
    // ASSERT rather than EXPECT, because the next lines dereference the pointer; the children
    // below are guarded the same way.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), u"Calculated parameters   [CALCPARS]"_s);
    TKClass_KolvexTreeNode* cell = root->GetFirstChild();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Text(), u"Cell contents   [%CELLTEXT]"_s);
    TKClass_KolvexTreeNode* count = root->GetNextChild(cell);
    ASSERT_NE(count, nullptr);
    // The brackets hold the name to write between dollar signs. Letter case does not matter there:
    // FindTrueCondition uses $%objectcount$.
    EXPECT_EQ(count->Text(), u"Object count   [%ObjectCount]"_s);
    // No third child may follow, so a newly added parameter has to be entered here as well.
    EXPECT_EQ(root->GetNextChild(count), nullptr);
}

} // namespace
} // namespace TK_KLLinkRequests_test
