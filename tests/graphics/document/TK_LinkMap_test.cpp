// The HTML image map of a served page: the exact text, the areas under a click, and the names
// of a static export.
#include "graphics/document/TK_LinkMap.h"

#include "core/util/TextScramblers.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "tests/graphics/document/DocumentConfig_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_LinkMap_test {
namespace {

// The expected pages are compared as whole strings, so these two texts fix the exact layout: each
// of them ends in a carriage return and a line feed, and a change of one character in the written
// HTML breaks nearly every test below.
const QString kOpen = u"<MAP NAME=\"LinkMap\">\r\n"_s;
const QString kClose = u"</MAP>\r\n"_s;

class LinkMapTest : public DocumentConfigFixture {
protected:
    // A map with the two settings that the expected texts rely on. Without encoding the parameters
    // stay readable in the HTML, and the portal number 3 differs from the default 0, so
    // "&PORTAL=3" can only come from this setting.
    TKClass_LinkMapItems* NewMap()
    {
        auto* map = Make<TKClass_LinkMapItems>();
        map->EncodeURL = false;
        map->Portal = 3;
        return map;
    }
    // The coordinates are left, top, right and bottom, with right and bottom one past the last
    // pixel: QRect(0, 0, 5, 6) covers the columns 0 to 4 and the rows 0 to 5 and is written as
    // "0,0,5,6".
    static QString Area(const QString& coords, const QString& attributes)
    {
        return u"  <AREA SHAPE=RECT COORDS=\""_s + coords + u"\" "_s + attributes + u">\r\n"_s;
    }
};

TEST_F(LinkMapTest, Defaults)
{
    auto* map = Make<TKClass_LinkMapItems>();
    EXPECT_EQ(map->PageNumber, 1u);
    EXPECT_EQ(map->Resolution, 800);
    EXPECT_EQ(map->Compression, 70);
    EXPECT_EQ(map->Portal, 0);
    EXPECT_TRUE(map->EncodeURL);
    EXPECT_FALSE(map->CreateImageOnly);
    EXPECT_EQ(map->ImageType, kpimt_png);
    EXPECT_EQ(map->FoundedItem, nullptr);
    TKClass_LinkMapItem* item = map->AddRectangle(QRect(10, 20, 100, 40), u"/getportalpage?"_s, u"LAYOUT=L|x"_s);
    EXPECT_EQ(item->ItemType(), lmitype_rectangle);
    EXPECT_EQ(item->StaticCall(), lmisc_unknown);
    EXPECT_EQ(item->FullURL(), u"/getportalpage?LAYOUT=L|x"_s);
    // The address keeps the bar of the parameter, while the hint shows a blank in its place: "L|x"
    // becomes "L x".
    EXPECT_EQ(item->HintURL(), u"/getportalpage?LAYOUT=L x"_s);
    // Hint and jump page are set before the round trip, so the comparison also covers values that
    // the constructor did not give.
    item->SetHintText(u"Log"_s);
    item->SetClientJumpPageNumber(4);
    TKOwned<TK_Kolvex> read = RoundTrip(*map);
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(map));
}

TEST_F(LinkMapTest, HtmlOfOneArea)
{
    TKClass_LinkMapItems* map = NewMap();
    // The constructor from two points takes the last pixel that belongs to the rectangle. The
    // corner 109,59 therefore comes out as 110,60 in the HTML, because the written right and
    // bottom edges are exclusive.
    map->AddRectangle(QRect(QPoint(10, 20), QPoint(109, 59)), u"/getportalpage?"_s, u"LAYOUT=L"_s);
    EXPECT_EQ(map->GetHTML(nullptr, false),
              kOpen + u"  <AREA SHAPE=RECT COORDS=\"10,20,110,60\" HREF=\"/getportalpage?LAYOUT=L&PORTAL=3\">\r\n"_s +
                  kClose);
    // The item hands out the same address that stands in the HTML, with the portal number appended
    // but without the HREF attribute around it.
    EXPECT_EQ(map->Item(0)->DynamicREF(), u"/getportalpage?LAYOUT=L&PORTAL=3"_s);
}

TEST_F(LinkMapTest, EmptyMaps)
{
    TKClass_LinkMapItems* map = NewMap();
    // A map without items writes nothing at all, not even the MAP tags. A map whose only area is
    // refused still writes the tags; see the script cases of HtmlCases.
    EXPECT_EQ(map->GetHTML(nullptr, false), QString());
    // With the second argument set, an empty map gets a stand-by area of one pixel. No line break
    // follows this area, so its text can't be made with Area().
    EXPECT_EQ(map->GetHTML(nullptr, true), kOpen + u"  <AREA SHAPE=RECT COORDS=\"0,0,1,1\" HREF=\"NULL\"></MAP>\r\n"_s);
}

TEST_F(LinkMapTest, HtmlCases)
{
    struct TCase {
        const char* Name;
        QString Service;
        bool Encode;
        QString Action;
        QString Params;
        // Replaces the plain HREF attribute when it isn't empty. Every "$KolvexHref$" in it, in
        // whatever case, gives way to the address; the rest is written as it is.
        QString Macro;
        QString Expected;   // the AREA line without its coordinates part; empty: no area
    };
    // What gets scrambled is the parameter text after the portal number was added, without the
    // service and the action in front. Scrambling "LAYOUT=L" alone would give another expected
    // text.
    const QString scrambled = ScrambleTextWithPrefix(u"LAYOUT=L&PORTAL=3"_s);
    // The portal number goes to the portal requests alone: the plain, mailto, relative and ftp
    // addresses come out without it. Quotes and angle brackets are escaped so that an address
    // can't end its attribute, while "&" stays. A script or data scheme is refused in any case of
    // letters and also after leading blanks.
    const TCase cases[] = {
        {"plain address", {}, false, {}, u"https://example.org/a?b=1&c=2"_s, {},
         u"HREF=\"https://example.org/a?b=1&c=2\""_s},
        {"service base", u"http://portal:8080"_s, false, u"/getportalpage?"_s, u"LAYOUT=L"_s, {},
         u"HREF=\"http://portal:8080/getportalpage?LAYOUT=L&PORTAL=3\""_s},
        {"encoded", u"/srv"_s, true, u"/getportalpage?"_s, u"LAYOUT=L"_s, {},
         u"HREF=\"/srv/getportalpage?"_s + scrambled + u'"'},
        {"macro in mixed case", {}, false, u"/getportalpage?"_s, u"LAYOUT=L"_s,
         u"HREF=\"$KolvexHref$\" onclick=\"go('$KOLVEXHREF$')\""_s,
         u"HREF=\"/getportalpage?LAYOUT=L&PORTAL=3\" onclick=\"go('/getportalpage?LAYOUT=L&PORTAL=3')\""_s},
        {"quote escaped", {}, false, {}, u"/a?x=\"><script>'"_s, {},
         u"HREF=\"/a?x=&quot;&gt;&lt;script&gt;&#39;\""_s},
        {"JavaScript", {}, false, {}, u"JavaScript:alert(1)"_s, {}, {}},
        {"data after blanks", {}, false, {}, u" data:text/html,x"_s, {}, {}},
        {"vbscript", {}, false, {}, u"VBScript:x"_s, {}, {}},
        {"mailto", {}, false, {}, u"mailto:a@example.org"_s, {}, u"HREF=\"mailto:a@example.org\""_s},
        {"relative", {}, false, {}, u"../docs/a.html"_s, {}, u"HREF=\"../docs/a.html\""_s},
        {"ftp", {}, false, {}, u"ftp://example.org/f"_s, {}, u"HREF=\"ftp://example.org/f\""_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new map for each case, since areas add up within a map and the comparison is made with
        // the whole text.
        TKClass_LinkMapItems* map = NewMap();
        map->Service = c.Service;
        map->EncodeURL = c.Encode;
        TKClass_LinkMapItem* item = map->AddRectangle(QRect(0, 0, 5, 6), c.Action, c.Params);
        item->SetHREFMacro(c.Macro);
        // A refused address drops the area line only. The MAP tags remain, so the expected text is
        // then kOpen directly followed by kClose.
        EXPECT_EQ(map->GetHTML(nullptr, false), kOpen + (c.Expected.isEmpty() ? QString() : Area(u"0,0,5,6"_s, c.Expected)) + kClose);
    }
}

// Addresses that a browser decodes into a script address get no area, however they are
// written: character references, a tab or line break inside the scheme, a control character in
// front. The "&" of an address stays as written.
TEST_F(LinkMapTest, ScriptAddressesInDisguiseGetNoArea)
{
    const struct {
        const char* Name;
        QString Params;
        // Stands for two results at once: what IsScriptCapableAddress returns, and, reversed,
        // whether the map writes an area.
        bool Script;
    } cases[] = {
        {"decimal reference for the colon", u"javascript&#58;alert(1)"_s, true},
        {"reference for a letter", u"&#106;avascript:alert(1)"_s, true},
        {"named colon", u"data&colon;text/html,x"_s, true},
        {"tab in the scheme", u"java\tscript:alert(1)"_s, true},
        {"line feed in the scheme", u"java\nscript:alert(1)"_s, true},
        {"control character in front", u"\u0001javascript:alert(1)"_s, true},
        {"hex reference without semicolon", u"vbscript&#x3A x"_s, true},
        {"reference in a plain address", u"https://example.org/?a=1&#38;b=2"_s, false},
        {"unknown name", u"https://example.org/?a=1&colonx;b"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IsScriptCapableAddress(c.Params), c.Script);
        TKClass_LinkMapItems* map = NewMap();
        map->AddRectangle(QRect(0, 0, 5, 6), {}, c.Params);
        // The parameters go into the expected text unescaped, so the harmless rows also prove that
        // "&#38;" and "&colonx;" are neither decoded nor escaped on output. They are decoded for
        // the check alone.
        const QString expected = c.Script ? QString() : Area(u"0,0,5,6"_s, u"HREF=\""_s + c.Params + u'"');
        EXPECT_EQ(map->GetHTML(nullptr, false), kOpen + expected + kClose);
    }
}

TEST_F(LinkMapTest, FindItemOnTheEdges)
{
    auto* map = Make<TKClass_LinkMapItems>();
    TKClass_LinkMapItem* first = map->AddItem();
    // SetRectangle takes two corner points, the second one exclusive, unlike the QRect with width
    // and height elsewhere. The two areas overlap in the columns 100 to 109.
    first->SetRectangle(10, 20, 110, 60);
    TKClass_LinkMapItem* second = map->AddItem();
    second->SetRectangle(100, 20, 200, 60);
    struct TCase {
        QPoint Point;
        TKClass_LinkMapItem* Found;
    };
    // Left and top edges belong to an area, right and bottom edges don't: 109,40 is still in the
    // first, 110,40 only in the second. Where both cover the point, as at 105,40, the item added
    // first wins.
    const TCase cases[] = {
        {{10, 20}, first},    {{10, 59}, first},  {{109, 40}, first}, {{110, 40}, second}, {{105, 40}, first},
        {{9, 30}, nullptr},   {{50, 19}, nullptr}, {{50, 60}, nullptr}, {{200, 30}, nullptr}, {{199, 59}, second},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Point.x() << "," << c.Point.y());
        EXPECT_EQ(map->FindItem(c.Point), c.Found);
        // The map remembers the last search, and a miss sets the memory back to null: 9,30 comes
        // right after a hit on the first item.
        EXPECT_EQ(map->FoundedItem, c.Found);
    }
    // Points given right to left and bottom to top make the same area.
    TKClass_LinkMapItem* reversed = Make<TKClass_LinkMapItems>()->AddItem();
    // The corners are put in order before use, so 10,20 is inside and the exclusive corner remains
    // 110,60.
    reversed->SetRectangle(110, 60, 10, 20);
    EXPECT_TRUE(reversed->ContainsPoint({10, 20}));
    EXPECT_FALSE(reversed->ContainsPoint({110, 60}));
}

TEST_F(LinkMapTest, StaticNames)
{
    // Two maps play together: the page holds the links of the HTML, and the second map collects
    // one entry for each static file that these links need.
    TKClass_LinkMapItems* page = NewMap();
    auto* pages = Make<TKClass_LinkMapItems>();
    pages->ImageType = kpimt_jpg;
    const auto add = [page](const QString& action, const QString& params) {
        page->AddRectangle(QRect(0, 0, 1, 1), action, params);
    };
    add(u"/getportalpage?"_s, u"LAYOUT=Log"_s);                        // Log.html
    add(u"/getportalpage?"_s, u"LAYOUT=Log"_s);                        // the same file
    // Without a layout the name is made from the count of collected files plus one. The two Log
    // links share one entry, so this is the second file. The action is recognised in any case of
    // letters.
    add(u"/GetPortalPage?"_s, u"ObjectID1=A"_s);                       // Page0002
    add(u"/getportalreport?"_s, u"LAYOUTLIST=R&REPORTNAME=Layers"_s);  // Layers.PDF
    add(u"/getportalpage?"_s, u"LAYOUT=Pic&IMAGEONLY=1"_s);            // Pic.JPG
    // The layout is the same as in the first link but the request differs, so it needs a file of
    // its own, and a number is added because Log is taken.
    add(u"/getportalpage?"_s, u"LAYOUT=Log&ObjectID1=B"_s);            // Log_1.html
    // Each dot and slash becomes an underscore, six for "../../" and one between "etc" and
    // "passwd", so the name can't lead out of the export directory.
    add(u"/getportalpage?"_s, u"LAYOUT=../../etc/passwd"_s);           // a plain name
    add(QString(), u"https://example.org"_s);                          // stays
    const QString html = page->GetHTML(pages, false);
    const QStringList expected = {u"Log.html"_s,         u"Log.html"_s, u"Page0002.html"_s, u"Layers.PDF"_s,
                                  u"Pic.JPG"_s,          u"Log_1.html"_s, u"______etc_passwd.html"_s,
                                  u"https://example.org"_s};
    QString want = kOpen;
    for (const QString& address : expected)
        want += Area(u"0,0,1,1"_s, u"HREF=\""_s + address + u'"');
    EXPECT_EQ(html, want + kClose);
    // Eight links give six files: the repeated Log link finds its entry again, and the outside
    // address needs none.
    ASSERT_EQ(pages->Count(), 6);
    // Entries stand in the order in which their links first came up: Log, Page0002, Layers, Pic,
    // Log_1 and the plain name.
    EXPECT_EQ(pages->Item(2)->StaticCall(), lmisc_report);
    EXPECT_EQ(pages->Item(3)->StaticCall(), lmisc_image);
    EXPECT_EQ(pages->Item(0)->StaticCall(), lmisc_html);

    // The static files are written one by one until none is left.
    EXPECT_EQ(pages->GetNotExecuted(), pages->Item(0));
    // Only this flag moves the search on. A caller that forgets to set it after writing a file
    // would get the same entry again and never come to an end.
    pages->Item(0)->SetStaticREFProduced(true);
    EXPECT_EQ(pages->GetNotExecuted(), pages->Item(1));
    for (qsizetype i = 0; i < pages->Count(); ++i)
        pages->Item(i)->SetStaticREFProduced(true);
    EXPECT_EQ(pages->GetNotExecuted(), nullptr);
}

// The naming function alone: a page request without a layout name as third entry.
TEST_F(LinkMapTest, StaticNameFunction)
{
    auto* pages = Make<TKClass_LinkMapItems>();
    // Two empty items are enough to make the next free number 3, which gives "Page0003".
    pages->AddItem();
    pages->AddItem();
    TLinkMapStaticName name = pages->StaticNameFor(u"/getportalpage?ObjectID1=A&PORTAL=1"_s);
    EXPECT_EQ(name.Name, u"Page0003"_s);
    EXPECT_EQ(name.Kind, lmisc_html);
    EXPECT_EQ(name.Extension, u".html"_s);
    // An empty layout counts as none, so the name falls back to the number. It is 3 again, since
    // asking for a name adds no entry. The extension follows the default image type of the map.
    name = pages->StaticNameFor(u"/getportalpage?LAYOUT=&IMAGEONLY=1"_s);
    EXPECT_EQ(name.Name, u"Page0003"_s);
    EXPECT_EQ(name.Extension, u".PNG"_s);
    // Blanks at both ends of a report name are cut off, the one inside stays.
    name = pages->StaticNameFor(u"/getportalreport?LAYOUTLIST=L&REPORTNAME= Drill log "_s);
    EXPECT_EQ(name.Name, u"Drill log"_s);
    EXPECT_EQ(name.Kind, lmisc_report);
    EXPECT_EQ(name.Extension, u".PDF"_s);
    EXPECT_EQ(Make<TKClass_LinkMapItem>()->StaticRefWithExtension(), QString()) << "in no link map";
}

// The page facts an element reports: the page's, with the tiling of the graphic and the page
// number and query of the graphic's link map.
TEST_F(LinkMapTest, PageInformationOfAnElement)
{
    auto* graphic = Make<TKStandIn_GraphicDocument>();
    auto* element = Make<TKStandIn_Element>();
    TPageInformation info;
    EXPECT_FALSE(element->PORTAL_GetGraphicPageInfo(info)) << "outside a graphic";
    // The element has to be created by the collection of the graphic. The one made alone above has
    // no graphic to ask and reports false.
    element = ObjectAs<TKStandIn_Element>(graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKStandIn_Element>()));
    ASSERT_NE(element, nullptr);
    graphic->GetGraphicPage()->PageInformation.PageCount = 4;
    ASSERT_NE(graphic->LinkMapItems(), nullptr);
    // The page number differs from the page count of 4, so a mix-up of the two sources would show.
    graphic->LinkMapItems()->PageNumber = 3;
    graphic->LinkMapItems()->ServiceQuery = u"LAYOUT=L"_s;
    ASSERT_TRUE(element->PORTAL_GetGraphicPageInfo(info));
    EXPECT_EQ(info.PageCount, 4);
    EXPECT_EQ(info.LinkMapItemsPageNumber, 3u);
    EXPECT_EQ(info.PortalServiceQuery, u"LAYOUT=L"_s);
    EXPECT_FALSE(info.IsTiledQuickLayout);
    // The reset is called on the element but acts on the link map of its graphic, which all
    // elements of that graphic share.
    element->PORTAL_ResetServiceQuery();
    EXPECT_EQ(graphic->LinkMapItems()->ServiceQuery, QString());
}

} // namespace
} // namespace TK_LinkMap_test
