/*
 * Builds portal links in memory, passes some of them through a stream and back, and checks what
 * the link classes report to an editor: names, images, frames, tree children and collection
 * options. The objects form a chain from a collection over conditional links to a link and its
 * actions, and several answers depend on the element the chain hangs under. Tests therefore
 * compare loose objects with ones placed below a picture, a time-line axis or a variable text.
 * Several tests are tables of rows that reuse one object, so a row can start from the state the
 * previous row left.
 */
#include "graphics/document/TK_KLLink.h"

#include "core/collections/TStringList.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_DrawPicture.h"
#include "tests/graphics/document/DocumentConfig_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace TK_KLLink_test {
namespace {

// Adds a shared filler to the document fixture. It takes the link by reference, so it can fill a
// link nested in a conditional link in place.
class KLLinkTest : public DocumentConfigFixture {
protected:
    // A link with every action filled.
    static void Fill(TKClass_KLLink& link)
    {
        // The type selects a single action, yet the other actions are filled as well: a round trip
        // has to keep the settings of actions that are not selected.
        link.SetLinkType(klinkt_GetPortalReport);
        link.SetHREFMacro(QStringLiteral("<area href=\"$KOLVEXHREF$\" alt=\"$NAME$\">"));
        // The accessor hands out the action object held by the link, not a copy, so what is set
        // through this pointer is later found in the link.
        TKClass_KLGetPortalPage* page = link.LinkGetPortalPage();
        page->SetLayoutName(QStringLiteral("Borehole log"));
        page->ObjectIDs()->AddObjectID(QStringLiteral("A"));
        page->ObjectIDs()->AddObjectID(QStringLiteral("$INVID$"));
        TKClass_KLQuery* query = page->Queries()->AddQuery(QStringLiteral("Q"));
        query->QueryParams()->AddQueryParam(QStringLiteral("1"));
        query->QueryParams()->AddQueryParam(QStringLiteral("$DEPTH$"));
        // The coordinates class asks for two parameters, X and Y, so 3500 and 5700 fill it
        // completely.
        TKClass_KLQLSetting* setting = page->QLSettings()->AddQLSetting(QVCCoordinatesTestClassID);
        setting->QVCParams()->AddQLSettingParam(QStringLiteral("3500"));
        setting->QVCParams()->AddQLSettingParam(QStringLiteral("5700"));
        // True is the opposite of the start value, so a flag lost in the stream would show up.
        page->SetCreateImageOnly(true);
        // Chosen because a new action starts with gotopa_first; a value dropped by the stream
        // would come back as that.
        link.LinkGoToPage()->SetGoToPageAction(gotopa_last);
        link.LinkGoToPage()->SetCreateImageOnly(true);
        link.LinkGoToURL()->SetURLMacro(QStringLiteral("https://example.org/?id=$INVID$"));
        TKClass_KLGetPortalReport* report = link.LinkGetPortalReport();
        report->SetLayoutListName(QStringLiteral("Reports"));
        report->SetReportName(QStringLiteral("Layers"));
        report->ObjectIDs()->AddObjectID(QStringLiteral("B"));
        report->Queries()->AddQuery(QStringLiteral("R"))->QueryParams()->AddQueryParam(QStringLiteral("x"));
        link.LinkShowDocument()->SetParams(QStringLiteral("$DOCNAME$"));
        link.LinkShowDocument()->ObjectIDs()->AddObjectID(QStringLiteral("C"));
        TKClass_KLGetPortalData* data = link.LinkGetPortalData();
        data->SetLayoutName(QStringLiteral("Data layout"));
        data->ObjectIDs()->AddObjectID(QStringLiteral("D"));
        data->Queries()->AddQuery(QStringLiteral("S"));
        // Uses another class id than the settings of the page action, so that a mix-up of the two
        // settings collections would be noticed.
        data->QLSettings()->AddQLSetting(QVCOffsetTestClassID)->QVCParams()->AddQLSettingParam(QStringLiteral("7"));
    }
};

// A populated portal link of a picture, with its conditional links, written and read back.
TEST_F(KLLinkTest, StreamKeepsAPopulatedLink)
{
    auto* portal = Make<TKClass_KLPortalLink>();
    // A new portal link starts with 1. Setting 2 afterwards makes sure the value read back cannot
    // be a mere start value.
    EXPECT_EQ(portal->MFrameObjIndex(), 1);
    portal->SetMFrameObjIndex(2);
    TKClass_KLConditionLink* first = portal->KLConditionLinks()->AddConditionLink();
    first->SetConditionLinkName(QStringLiteral("Deep"));
    first->SetConditionLinkType(tcl_recordcondition);
    first->SetCondition(QStringLiteral("DEPTH > 10"));
    // Both the format 4 and the colour below differ from the start values 2 and 0, again to make a
    // lost property visible.
    first->SetCellTextFormat(4);
    first->SetFontColor(0x0000FF);
    Fill(*first->KLLink());
    // The second conditional link keeps its start values apart from the type and the URL. It shows
    // that two entries of one collection come back separately and in their order.
    TKClass_KLConditionLink* second = portal->KLConditionLinks()->AddConditionLink();
    second->KLLink()->SetLinkType(klinkt_GoToURL);
    second->KLLink()->LinkGoToURL()->SetURLMacro(QStringLiteral("https://example.org"));

    // The returned owner keeps the whole tree that was read alive. The pointers kept, link,
    // keptLink and page point into it and must not be used after it is gone.
    TKOwned<TK_Kolvex> loaded = RoundTrip(*portal);
    auto* kept = ObjectAs<TKClass_KLPortalLink>(loaded.get());
    // An assertion, not an expectation, because the lines below dereference the pointer. The count
    // checks further down are assertions for the same reason: an index follows them.
    ASSERT_NE(kept, nullptr);
    // Compares the two trees as a whole. The single checks after it tell which property got lost
    // when something goes wrong.
    EXPECT_TRUE(kept->Compare_ClassIdenticalWith(portal));
    EXPECT_EQ(kept->MFrameObjIndex(), 2);
    ASSERT_EQ(kept->KLConditionLinks()->Count(), 2);
    const TKClass_KLConditionLink* link = kept->KLConditionLinks()->ConditionLink(0);
    EXPECT_EQ(link->ConditionLinkName(), QStringLiteral("Deep"));
    EXPECT_EQ(link->ConditionLinkType(), tcl_recordcondition);
    EXPECT_EQ(link->Condition(), QStringLiteral("DEPTH > 10"));
    EXPECT_EQ(link->CellTextFormat(), 4);
    EXPECT_EQ(link->FontColor(), 0x0000FF);
    const TKClass_KLLink* keptLink = link->KLLink();
    EXPECT_EQ(keptLink->LinkType(), klinkt_GetPortalReport);
    EXPECT_EQ(keptLink->HREFMacro(), QStringLiteral("<area href=\"$KOLVEXHREF$\" alt=\"$NAME$\">"));
    const TKClass_KLGetPortalPage* page = keptLink->LinkGetPortalPage();
    EXPECT_EQ(page->LayoutName(), QStringLiteral("Borehole log"));
    ASSERT_EQ(page->ObjectIDs()->Count(), 2);
    // The index counts from 0, so this is the second id. Macro texts in dollar signs must come
    // back literally; writing and reading do not replace them.
    EXPECT_EQ(page->ObjectIDs()->ObjectID(1)->ObjectID(), QStringLiteral("$INVID$"));
    ASSERT_EQ(page->Queries()->Count(), 1);
    EXPECT_EQ(page->Queries()->Query(0)->QueryName(), QStringLiteral("Q"));
    ASSERT_EQ(page->Queries()->Query(0)->QueryParams()->Count(), 2);
    EXPECT_EQ(page->Queries()->Query(0)->QueryParams()->QueryParam(1)->Param(), QStringLiteral("$DEPTH$"));
    ASSERT_EQ(page->QLSettings()->Count(), 1);
    EXPECT_EQ(page->QLSettings()->QLSetting(0)->QVClassID(), QVCCoordinatesTestClassID);
    // The second value, 5700, at index 1 shows that the parameters keep their order, which decides
    // which one is X and which is Y.
    EXPECT_EQ(page->QLSettings()->QLSetting(0)->QVCParams()->QLSettingParam(1)->Param(), QStringLiteral("5700"));
    EXPECT_TRUE(page->CreateImageOnly());
    EXPECT_EQ(keptLink->LinkGoToPage()->GoToPageAction(), gotopa_last);
    EXPECT_TRUE(keptLink->LinkGoToPage()->CreateImageOnly());
    EXPECT_EQ(keptLink->LinkGoToURL()->URLMacro(), QStringLiteral("https://example.org/?id=$INVID$"));
    EXPECT_EQ(keptLink->LinkGetPortalReport()->LayoutListName(), QStringLiteral("Reports"));
    EXPECT_EQ(keptLink->LinkGetPortalReport()->ReportName(), QStringLiteral("Layers"));
    EXPECT_EQ(keptLink->LinkGetPortalReport()->ObjectIDs()->ObjectID(0)->ObjectID(), QStringLiteral("B"));
    EXPECT_EQ(keptLink->LinkShowDocument()->Params(), QStringLiteral("$DOCNAME$"));
    EXPECT_EQ(keptLink->LinkShowDocument()->ObjectIDs()->ObjectID(0)->ObjectID(), QStringLiteral("C"));
    EXPECT_EQ(keptLink->LinkGetPortalData()->LayoutName(), QStringLiteral("Data layout"));
    // Fill never sets the format, so this is the start value and not a value chosen above.
    EXPECT_EQ(keptLink->LinkGetPortalData()->PortalDataFormat(), kpdftm_csv);
    EXPECT_EQ(keptLink->LinkGetPortalData()->QLSettings()->QLSetting(0)->QVClassID(), QVCOffsetTestClassID);
    // The URL differs from the one in the first conditional link, which proves that the two links
    // have their own action objects.
    EXPECT_EQ(kept->KLConditionLinks()->ConditionLink(1)->KLLink()->LinkGoToURL()->URLMacro(),
              QStringLiteral("https://example.org"));
}

// Pins the values that objects have before a setter runs. The round trip test picks other values
// on purpose, so a changed start value here can weaken that test.
TEST_F(KLLinkTest, Defaults)
{
    auto* link = Make<TKClass_KLLink>();
    EXPECT_EQ(link->LinkType(), klinkt_None);
    // With type none there is no current action, so callers have to expect null here.
    EXPECT_EQ(link->CurrentAction(), nullptr);
    // The action objects exist even while the type is none, which is why they can be used without
    // choosing a type first.
    EXPECT_EQ(link->LinkGoToPage()->GoToPageAction(), gotopa_first);
    EXPECT_FALSE(link->LinkGetPortalPage()->CreateImageOnly());
    auto* condition = Make<TKClass_KLConditionLink>();
    EXPECT_EQ(condition->ConditionLinkType(), tcl_withoutcondition);
    EXPECT_EQ(condition->CellTextFormat(), 2);
    EXPECT_EQ(condition->FontColor(), 0);
    auto* params = Make<TKClass_KLLinkParams>();
    EXPECT_EQ(params->ClientJumpPageNumber, 0);
    EXPECT_TRUE(params->URLParams().isEmpty());
    // Fills the three texts and leaves ClientJumpPageNumber at 0; the comparison after the round
    // trip covers them together.
    params->SetKolvexServiceAction(QStringLiteral("/getportalpage?"));
    params->SetURLParams(QStringLiteral("LAYOUT=L"));
    params->SetHREFMacro(QStringLiteral("<a>"));
    TKOwned<TK_Kolvex> read = RoundTrip(*params);
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(params));
}

// The display names, images and change codes of the link classes.
TEST_F(KLLinkTest, DisplayNames)
{
    // The objects of the table are built once, up front, and the rows then change them step by
    // step.
    auto* link = Make<TKClass_KLLink>();
    TKClass_KLGetPortalPage* page = link->LinkGetPortalPage();
    // The name is left empty, as is the parameter text below, to get the substitute captions
    // first: "Query" and "not defined".
    TKClass_KLQuery* query = page->Queries()->AddQuery(QString());
    TKClass_KLQueryParam* param = query->QueryParams()->AddQueryParam(QString());
    TKClass_KLQLSetting* setting = page->QLSettings()->AddQLSetting(QVCCoordinatesTestClassID);
    TKClass_KLQLSettingParam* x = setting->QVCParams()->AddQLSettingParam(QStringLiteral("1"));
    TKClass_KLQLSettingParam* y = setting->QVCParams()->AddQLSettingParam(QStringLiteral("2"));
    // One parameter more than the two the coordinates class needs. It has no meaning there and
    // must be shown as "Not used".
    TKClass_KLQLSettingParam* third = setting->QVCParams()->AddQLSettingParam(QStringLiteral("3"));
    TKClass_KLObjectID* id = page->ObjectIDs()->AddObjectID(QStringLiteral("A"));
    // Change runs before the checks of its row, and its effect stays for the rows after it. The
    // order of the rows therefore matters, and a row can't be moved freely.
    struct TRow {
        std::function<void()> Change;
        TK_Kolvex* Object;
        const char* Name;
        qint32 Image;
    };
    // A parameter takes its caption from the class of its setting. The first parameter is "X
    // (Numeric)" below the coordinates class and becomes "Not used" once a row switches the
    // setting to a class without parameters. An unregistered class gives "not defined" and image
    // -1.
    const TRow rows[] = {
        {{}, link, "Portal link", 112},
        {{}, page, "Go to portal page", 145},
        {{}, link->LinkGoToPage(), "Change page", 58},
        {{}, link->LinkGoToURL(), "Go to website", 190},
        {{}, link->LinkGetPortalReport(), "Get portal report", 266},
        {{}, link->LinkShowDocument(), "Show document", 157},
        {{}, link->LinkGetPortalData(), "Download data", 398},
        {{}, id, "Object ID", 250},
        {{}, page->ObjectIDs(), "Object ID's", 158},
        {{}, query, "Query", 90},
        {[query] { query->SetQueryName(QStringLiteral("Deep layers")); }, query, "Deep layers", 90},
        {{}, page->Queries(), "Queries", 260},
        {{}, param, "not defined", 110},
        {[param] { param->SetParam(QStringLiteral("$DEPTH$")); }, param, "$DEPTH$", 110},
        {{}, query->QueryParams(), "Query parameter", 132},
        {{}, setting, "Coordinates (2 Parameters required)", 77},
        {{}, x, "X (Numeric)", 110},
        {{}, y, "Y (Numeric)", 110},
        {{}, third, "Not used", 110},
        {[setting] { setting->SetQVClassID(NoSettingTestClassID); }, setting, "Other", 12},
        {{}, x, "Not used", 110},
        {[setting] { setting->SetQVClassID(UnregisteredTestClassID); }, setting, "not defined", -1},
        {{}, page->QLSettings(), "Layout interfaces", 189},
        {{}, setting->QVCParams(), "Parameter preferences", 132},
        {{}, Make<TKClass_KLConditionLinks>(), "Portal links", 253},
        {{}, Make<TKClass_KLPortalLink>(), "Portal link", 253},
        {{}, Make<TKClass_KLQLSettingParam>(), "Not used", 110},
    };
    for (const TRow& row : rows) {
        // Rows without a change hold an empty function, and calling an empty std::function would
        // throw std::bad_function_call.
        if (row.Change)
            row.Change();
        EXPECT_EQ(row.Object->UserClassName(), QString::fromLatin1(row.Name));
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image) << row.Name;
        // The change code is the same 203 for each row, so it is not a column of the table.
        EXPECT_EQ(row.Object->ClassChangeMsg(), 203) << row.Name;
    }
}

// Position, name, condition: the caption of a conditional link.
TEST_F(KLLinkTest, ConditionLinkCaptions)
{
    // Two links are added ahead of the tested one so that its position is 3; the captions below
    // begin with that number.
    auto* links = Make<TKClass_KLConditionLinks>();
    links->AddConditionLink();
    links->AddConditionLink();
    TKClass_KLConditionLink* link = links->AddConditionLink();
    ASSERT_EQ(link->SortID, 3);
    struct TRow {
        const char* Name;
        const char* Condition;
        const char* Caption;
    };
    // Without a name the condition is shown, cut to 15 characters plus dots if it is longer: 16
    // letters up to P end after O. In "DEPTH > 10 AND X=1" the 15th character is the blank after
    // AND. A name wins over the condition, and with neither the bare number is left.
    const TRow rows[] = {
        {"", "", "3"},
        {"", "DEPTH > 10 AND X=1", "3.) DEPTH > 10 AND ..."},    // 18 characters
        {"", "ABCDEFGHIJKLMNOPQRST", "3.) ABCDEFGHIJKLMNO..."},  // 20 characters
        {"", "ABCDEFGHIJKLMNO", "3.) ABCDEFGHIJKLMNO"},           // exactly 15
        {"", "ABCDEFGHIJKLMNOP", "3.) ABCDEFGHIJKLMNO..."},
        {"Open log", "ABCDEFGHIJKLMNOPQRST", "3.) Open log"},
        {"Open log", "", "3.) Open log"},
    };
    // One link serves all rows. Both texts are set each time, also to empty, so nothing remains
    // from the row before.
    for (const TRow& row : rows) {
        link->SetConditionLinkName(QString::fromLatin1(row.Name));
        link->SetCondition(QString::fromLatin1(row.Condition));
        EXPECT_EQ(link->UserClassName(), QString::fromLatin1(row.Caption)) << row.Name << " / " << row.Condition;
    }
}

// The name-only frame under a picture element or a time-line axis.
TEST_F(KLLinkTest, ConditionLinkFrames)
{
    // The expected frame classes are compared by their descriptors.
    const TK_KolvexClass own = ClassOf<TKClass_KLConditionLink>();
    const TK_KolvexClass nameOnly = ClassOf<TKFrame_KLConditionLink_NameOnly>();
    // A link with no element above it keeps its own frame class and has no info handler, so null
    // is a regular answer.
    auto* loose = Make<TKClass_KLConditionLink>();
    EXPECT_EQ(loose->GetFrameClass(nullptr).Descriptor(), own.Descriptor());
    EXPECT_EQ(loose->GetFrameInfoHandler(), nullptr);
    // The variable text is the counter-example: its conditional links keep the full frame, while
    // picture and axis get the reduced one.
    const std::pair<TKClass_GraphicElementar*, TK_KolvexClass> rows[] = {
        {Make<TKClass_DrawPicture>(), nameOnly},
        {Make<TKStandIn_TimeLineAxis>(), nameOnly},
        {Make<TKStandIn_DrawVarText>(), own},
    };
    for (const auto& [element, frame] : rows) {
        // The link is not told about the element directly; it can reach it only through the
        // collection it was added to.
        auto* links = Hang<TKClass_KLConditionLinks>(element, 5);
        TKClass_KLConditionLink* link = links->AddConditionLink();
        EXPECT_EQ(link->GetFrameClass(nullptr).Descriptor(), frame.Descriptor()) << element->ClassName().toStdString();
        EXPECT_EQ(link->GetFrameInfoHandler(), element);
        // The page action lies four steps below the element (collection, conditional link, link,
        // action) and must still name that element as its handler.
        EXPECT_EQ(link->KLLink()->LinkGetPortalPage()->GetFrameInfoHandler(), element);
        EXPECT_EQ(link->KLLink()->GetFrameInfoHandler(), element);
    }
}

// Asks the same question for each type in three places: no element, a picture and a variable text.
TEST_F(KLLinkTest, GoToPageOnlyInVariableTexts)
{
    // The types are listed by hand, so a type added to the enumeration is not tested until it is
    // entered here.
    const TKLinkType types[] = {klinkt_None, klinkt_GetPortalPage, klinkt_GoToPage, klinkt_GoToURL,
                                klinkt_GetPortalReport, klinkt_ShowDocument, klinkt_GetPortalData};
    auto* loose = Make<TKClass_KLLink>();
    auto* text = Make<TKStandIn_DrawVarText>();
    TKClass_KLLink* inText = text->ConditionLinks()->AddConditionLink()->KLLink();
    TKClass_KLLink* inPicture =
        Hang<TKClass_KLConditionLinks>(Make<TKClass_DrawPicture>(), 5)->AddConditionLink()->KLLink();
    for (const TKLinkType type : types) {
        // The comparison is the expected answer: klinkt_GoToURL gives true, klinkt_GoToPage gives
        // false. A loose link answers like one in a picture.
        EXPECT_EQ(loose->LinkTypeAvailable(type), type != klinkt_GoToPage) << int(type);
        EXPECT_EQ(inPicture->LinkTypeAvailable(type), type != klinkt_GoToPage) << int(type);
        EXPECT_TRUE(inText->LinkTypeAvailable(type)) << int(type);
    }
}

TEST_F(KLLinkTest, DestinationLayoutAndObjectIDs)
{
    // Two actions get different layout names, so an answer taken from the wrong action is noticed.
    auto* link = Make<TKClass_KLLink>();
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Page layout"));
    link->LinkGetPortalData()->SetLayoutName(QStringLiteral("Data layout"));
    const std::tuple<TKLinkType, bool, const char*> rows[] = {
        {klinkt_None, false, ""},
        {klinkt_GetPortalPage, true, "Page layout"},
        {klinkt_GoToPage, false, ""},
        {klinkt_GoToURL, false, ""},
        {klinkt_GetPortalReport, false, ""},
        {klinkt_ShowDocument, false, ""},
        {klinkt_GetPortalData, true, "Data layout"},
    };
    for (const auto& [type, found, layout] : rows) {
        link->SetLinkType(type);
        // Starts with a wrong text to show that the method empties the name when it finds nothing.
        // For klinkt_GoToURL it returns false and "stale" must be gone.
        QString name = QStringLiteral("stale");
        EXPECT_EQ(link->GetDestinationLayout(name), found) << int(type);
        EXPECT_EQ(name, QString::fromLatin1(layout)) << int(type);
    }

    TKClass_KLGetPortalPage* page = link->LinkGetPortalPage();
    // This id must disappear: the call below replaces the ids, it does not add to them.
    page->ObjectIDs()->AddObjectID(QStringLiteral("old"));
    TStringList ids;
    ids.Add(QStringLiteral("B1"));
    // An empty id counts as an entry and keeps its place, hence three ids and an empty one at
    // index 1.
    ids.Add(QString());
    ids.Add(QStringLiteral("$INVID$"));
    page->SetObjectIDsFromList(ids);
    ASSERT_EQ(page->ObjectIDs()->Count(), 3);
    EXPECT_EQ(page->ObjectIDs()->ObjectID(0)->ObjectID(), QStringLiteral("B1"));
    EXPECT_EQ(page->ObjectIDs()->ObjectID(1)->ObjectID(), QString());
    EXPECT_EQ(page->ObjectIDs()->ObjectID(2)->ObjectID(), QStringLiteral("$INVID$"));
    // Positions count from 1, so index 2 has position 3; the removed "old" left no gap in the
    // numbering.
    EXPECT_EQ(page->ObjectIDs()->ObjectID(2)->SortID, 3);
    TKClass_KLGetPortalData* data = link->LinkGetPortalData();
    data->SetObjectIDsFromList(ids);
    EXPECT_EQ(data->ObjectIDs()->Count(), 3);
    // An empty list is no special case: it removes the three ids set just before.
    data->SetObjectIDsFromList(TStringList());
    EXPECT_EQ(data->ObjectIDs()->Count(), 0);
}

// The link shows the action of its type only; under a time-line axis the page and report
// actions hide their object ids.
TEST_F(KLLinkTest, TreeChildren)
{
    // One link is switched through the types, so children of the previous type would stand out if
    // they stayed.
    auto* link = Make<TKClass_KLLink>();
    // The shape is the caption followed by the children in brackets. Empty collections are shown
    // too, such as Queries without a query.
    const std::pair<TKLinkType, const char*> rows[] = {
        {klinkt_None, "Portal link"},
        {klinkt_GetPortalPage, "Portal link(Go to portal page(Object ID's Queries Layout interfaces))"},
        {klinkt_GoToPage, "Portal link(Change page)"},
        {klinkt_GoToURL, "Portal link(Go to website)"},
        {klinkt_GetPortalReport, "Portal link(Get portal report(Object ID's Queries))"},
        {klinkt_ShowDocument, "Portal link(Show document(Object ID's))"},
        {klinkt_GetPortalData, "Portal link(Download data(Object ID's Queries Layout interfaces))"},
    };
    for (const auto& [type, shape] : rows) {
        link->SetLinkType(type);
        EXPECT_EQ(TreeShape(*link), QString::fromLatin1(shape));
    }
    // Fills the page action while another type is selected; its query must appear as soon as the
    // type is switched.
    link->LinkGetPortalPage()->Queries()->AddQuery(QStringLiteral("Q"))->QueryParams()->AddQueryParam(QStringLiteral("1"));
    link->SetLinkType(klinkt_GetPortalPage);
    EXPECT_EQ(TreeShape(*link),
              QStringLiteral("Portal link(Go to portal page(Object ID's Queries(Q(Query parameter(1))) Layout interfaces))"));

    auto* axis = Make<TKStandIn_TimeLineAxis>();
    TKClass_KLLink* axisLink = Hang<TKClass_KLConditionLinks>(axis, 5)->AddConditionLink()->KLLink();
    axisLink->SetLinkType(klinkt_GetPortalPage);
    EXPECT_EQ(TreeShape(*axisLink), QStringLiteral("Portal link(Go to portal page(Queries Layout interfaces))"));
    axisLink->SetLinkType(klinkt_GetPortalReport);
    EXPECT_EQ(TreeShape(*axisLink), QStringLiteral("Portal link(Get portal report(Queries))"));
    // The data action is the exception below an axis: it still shows its object ids.
    axisLink->SetLinkType(klinkt_GetPortalData);
    EXPECT_EQ(TreeShape(*axisLink), QStringLiteral("Portal link(Download data(Object ID's Queries Layout interfaces))"));

    // The inner "1" is the caption of the conditional link, its bare position, since it has
    // neither name nor condition.
    auto* portal = Make<TKClass_KLPortalLink>();
    portal->KLConditionLinks()->AddConditionLink();
    EXPECT_EQ(TreeShape(*portal), QStringLiteral("Portal link(Portal links(1(Portal link)))"));
}

// Every collection offers every button, the double-click hint, change 203 and no minimum; the
// conditional links of a time-line axis hold one link at most.
TEST_F(KLLinkTest, CollectionEditorOptions)
{
    // Pairs each collection class with the class of the items its editor is to create.
    const std::pair<TK_KolvexClass, TK_KolvexClass> rows[] = {
        {ClassOf<TKClass_KLObjectIDs>(), ClassOf<TKClass_KLObjectID>()},
        {ClassOf<TKClass_KLQueries>(), ClassOf<TKClass_KLQuery>()},
        {ClassOf<TKClass_KLQueryParams>(), ClassOf<TKClass_KLQueryParam>()},
        {ClassOf<TKClass_KLQLSettings>(), ClassOf<TKClass_KLQLSetting>()},
        {ClassOf<TKClass_KLQLSettingParams>(), ClassOf<TKClass_KLQLSettingParam>()},
        {ClassOf<TKClass_KLConditionLinks>(), ClassOf<TKClass_KLConditionLink>()},
    };
    for (const auto& [collection, item] : rows) {
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(collection);
        TCollectionOptions options;
        // Presets 5 so that the zeros expected below must have been written by the call and cannot
        // be left over.
        options.MinItemCount = 5;
        options.MaxItemCount = 5;
        object->GetCollectionClassInfo(options);
        const std::string name = collection->ClassName().toStdString();
        EXPECT_EQ(options.CollectionClass.Descriptor(), item.Descriptor()) << name;
        EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons)) << name;
        EXPECT_EQ(options.HintRes, 3256) << name;
        EXPECT_EQ(options.PropsMsg, 203) << name;
        EXPECT_EQ(options.MinItemCount, 0) << name;
        EXPECT_EQ(options.MaxItemCount, 0) << name;
    }
    // The limit of 1 depends on the parent: the same class reported 0 in the loop above, where it
    // had no parent.
    auto* links = Hang<TKClass_KLConditionLinks>(Make<TKStandIn_TimeLineAxis>(), 5);
    TCollectionOptions options;
    links->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MaxItemCount, 1);
}

} // namespace
} // namespace TK_KLLink_test
