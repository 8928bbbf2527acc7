// STORED FORMAT: link-map items. A change needs a round-trip test.
#include "graphics/document/TK_LinkMap.h"

#include "core/util/TextScramblers.h"
#include "core/util/TextUtils.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <algorithm>

namespace TK_LinkMap_impl {
namespace {

// GetHTML puts the escaped address in place of this marker, in an item's own HREFMacro as well as
// in the default HREF attribute.
const QString kMapHrefMacro = QStringLiteral("$KOLVEXHREF$");
// CheckAddStaticRef treats an address as a portal request only when it contains this path or the
// next one. StaticNameFor tests this one alone and takes its absence to mean a report.
const QString kMapPageAction = QStringLiteral("/getportalpage?");
const QString kMapReportAction = QStringLiteral("/getportalreport?");
const QString kMapCRLF = QStringLiteral("\r\n");

// The value of the parameter in the request's query (the part after the first "?"), name
// compared ignoring case; empty when absent.
QString queryValue(const QString& request, const QString& name)
{
    // Without a question mark the query is empty, so a bare path never yields a value. For
    // "/getportalreport?REPORTNAME=Sales&PORTAL=3" and the name "reportname" the result is
    // "Sales". The first matching part wins, and percent escapes in the value stay as they are.
    const qsizetype question = request.indexOf(u'?');
    const QString query = question < 0 ? QString() : request.mid(question + 1);
    for (const QString& part : query.split(u'&')) {
        const QString trimmed = TrimText(part);
        const qsizetype equals = trimmed.indexOf(u'=');
        // An equals sign at position 0 has no name in front of it, and a part without one gives
        // -1; both are passed over.
        if (equals > 0 && TrimText(trimmed.left(equals)).compare(name, Qt::CaseInsensitive) == 0)
            return TrimText(trimmed.mid(equals + 1));
    }
    return {};
}

// The value of an ASCII digit of base 10 or 16; -1 for any other character.
int asciiDigit(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (hex && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (hex && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The named references a browser decodes that stand for the characters of a scheme test
// (the colon, the tab, the line feed) or for plain ASCII signs; other names stay as written.
char32_t namedReference(QStringView name)
{
    static const struct {
        const char* Name;
        char32_t Code;
    } names[] = {
        {"colon", u':'}, {"Tab", u'\t'},  {"NewLine", u'\n'}, {"amp", u'&'},    {"lt", u'<'},
        {"gt", u'>'},    {"quot", u'"'},  {"apos", u'\''},     {"sol", u'/'},    {"semi", u';'},
        {"period", u'.'}, {"comma", u','}, {"lpar", u'('},     {"rpar", u')'},   {"equals", u'='},
        {"quest", u'?'}, {"num", u'#'},   {"percnt", u'%'},    {"plus", u'+'},   {"nbsp", 0xA0},
    };
    // The comparison is case-sensitive, so "Tab" is found and "tab" is not. The 0 returned for an
    // unknown name tells decodedAttribute to leave the text as written.
    for (const auto& entry : names)
        if (name == QLatin1String(entry.Name))
            return entry.Code;
    return 0;
}

// The text of an attribute value as a browser decodes it: decimal and hexadecimal character
// references with or without their semicolon (zero, surrogates and values beyond Unicode read
// as U+FFFD), and the named references of namedReference with their semicolon.
QString decodedAttribute(const QString& text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'&') {
            result += c;
            continue;
        }
        // From here "at" looks ahead while i stays on the ampersand. A branch that gives up
        // appends only the ampersand, and the loop then copies the characters after it as ordinary
        // text.
        qsizetype at = i + 1;
        if (at < size && text.at(at) == u'#') {
            ++at;
            const bool hex = at < size && (text.at(at) == u'x' || text.at(at) == u'X');
            if (hex)
                ++at;
            const qsizetype digitsFrom = at;
            char32_t code = 0;
            bool tooLarge = false;
            // Worked example: "&#106;" builds 1, 10, 106 and "&#x6A" builds 6, then 6 * 16 + 10 =
            // 106, so both give "j".
            while (at < size) {
                const int digit = asciiDigit(text.at(at), hex);
                if (digit < 0)
                    break;
                // Once the value passes 0x10FFFF the remaining digits are consumed but no longer
                // added. The largest value ever multiplied is therefore 0x10FFFF, and times 16
                // that still fits in 32 bits however many digits follow.
                if (!tooLarge) {
                    code = code * (hex ? 16 : 10) + char32_t(digit);
                    tooLarge = code > 0x10FFFF;
                }
                ++at;
            }
            if (at == digitsFrom) {
                result += c;   // "&#" without digits stays as written
                continue;
            }
            if (at < size && text.at(at) == u';')
                ++at;
            if (tooLarge || code == 0 || (code >= 0xD800 && code <= 0xDFFF))
                code = 0xFFFD;
            result += QString::fromUcs4(&code, 1);
            // The loop's own increment moves on to the first character after the reference, so i
            // stops one short of it.
            i = at - 1;
            continue;
        }
        qsizetype end = at;
        // Only ASCII letters count, 16 at the most, which covers the longest name in the table (7
        // letters) and keeps the look-ahead short on long text.
        while (end < size && end - at < 16 && text.at(end).unicode() < 0x80 && text.at(end).isLetter())
            ++end;
        if (end > at && end < size && text.at(end) == u';') {
            if (const char32_t code = namedReference(QStringView(text).mid(at, end - at))) {
                result += QString::fromUcs4(&code, 1);
                i = end;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace
} // namespace TK_LinkMap_impl

using namespace TK_LinkMap_impl;

// The ampersand passes through unchanged, so "a=1&b=2" keeps its form and a character reference
// already in the text still reaches the browser as a reference. IsScriptCapableAddress decodes
// references before its test for that reason.
QString EscapeLinkMapAttribute(const QString& Text)
{
    QString result;
    result.reserve(Text.size());
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case u'"': result += QLatin1String("&quot;"); break;
        case u'<': result += QLatin1String("&lt;"); break;
        case u'>': result += QLatin1String("&gt;"); break;
        case u'\'': result += QLatin1String("&#39;"); break;
        default: result += c; break;
        }
    }
    return result;
}

bool IsScriptCapableAddress(const QString& Address)
{
    using namespace TK_LinkMap_impl;
    // What the browser's URL parser sees: the attribute's references decoded, blanks and
    // control characters at the start gone, tabs and line breaks gone everywhere.
    const QString decoded = decodedAttribute(Address);
    QString address;
    address.reserve(decoded.size());
    for (const QChar c : decoded) {
        // This test comes before the one for leading blanks and applies at every position, so "
        // java&#9;script:x" is reduced to "javascript:x" and matches.
        if (c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        // While nothing has been kept yet, the character is still in front of the address. Once
        // one character is kept, blanks stay, so "my data:x" does not match.
        if (address.isEmpty() && (c.unicode() <= 0x20 || c.isSpace()))
            continue;
        address += c;
    }
    for (const char* scheme : {"javascript:", "vbscript:", "data:"}) {
        if (address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// TKClass_LinkMapItem

void TKClass_LinkMapItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is set only when InitProperty reports true; the same pattern guards StaticCall
    // and StaticREFProduced below.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropItemType))
        SetItemType(lmitype_rectangle);
    InitKolvexClass(ClassOf<TKClass_PolyPoints>(), ObjPolyPoints);
    InitProperty(ClassOf<TK_PropertyString>(), PropKolvexServiceAction);
    InitProperty(ClassOf<TK_PropertyString>(), PropURLParams);
    InitProperty(ClassOf<TK_PropertyString>(), PropHintText);
    InitProperty(ClassOf<TK_PropertyString>(), PropHREFMacro);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropClientJumpPageNumber);
    InitProperty(ClassOf<TK_PropertyString>(), PropDynamicREF);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStaticCall))
        SetStaticCall(lmisc_unknown);
    InitProperty(ClassOf<TK_PropertyString>(), PropStaticREF);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStaticREFProduced))
        SetStaticREFProduced(false);
}

TKClass_PolyPoints* TKClass_LinkMapItem::PolyPoints() const
{
    return GetObjectAs<TKClass_PolyPoints>(ObjPolyPoints);
}

TKClass_LinkMapItems* TKClass_LinkMapItem::OwnerLinkMap() const
{
    return ObjectAs<TKClass_LinkMapItems>(ParentKolvex);
}

QString TKClass_LinkMapItem::StaticRefWithExtension() const
{
    const TKClass_LinkMapItems* owner = OwnerLinkMap();
    // The extension is worked out at each call from the owner's current ImageType and is not
    // stored. Changing ImageType on the list therefore changes the file names of image items
    // already in it.
    return owner ? StaticREF() + owner->StaticExtension(StaticCall()) : QString();
}

void TKClass_LinkMapItem::SetRectangle(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom)
{
    SetItemType(lmitype_rectangle);
    TKClass_PolyPoints* points = PolyPoints();
    // GetRectangle and GetHTML read only points 0 and 1, so old points must go first or the new
    // ones would be appended behind them and ignored.
    points->FreeAll();
    points->AddSimplePoint(Left, Top, false);
    points->AddSimplePoint(Right, Bottom, false);
}

QRect TKClass_LinkMapItem::GetRectangle() const
{
    const TKClass_PolyPoints* points = PolyPoints();
    if (!points || points->Count() < 2)
        return {};
    const TKClass_PolyPoint* a = points->PointAt(0);
    const TKClass_PolyPoint* b = points->PointAt(1);
    // QRect built from two points includes its bottom-right pixel, while the stored second point
    // lies just outside, hence the minus one. Points (10, 20) and (110, 70) give 10..109 by
    // 20..69, a size of 100 by 50. Two points with the same X give a width of 0, which contains no
    // point.
    return QRect(QPoint(std::min(a->X(), b->X()), std::min(a->Y(), b->Y())),
                 QPoint(std::max(a->X(), b->X()) - 1, std::max(a->Y(), b->Y()) - 1));
}

bool TKClass_LinkMapItem::ContainsPoint(const QPoint& Point) const
{
    if (ItemType() != lmitype_rectangle)
        return false;
    // QRect's right and bottom are the last pixels inside: the edges of the points lie outside.
    return GetRectangle().contains(Point);
}

QString TKClass_LinkMapItem::HintURL() const
{
    QString url = FullURL();
    url.replace(u'|', u' ');
    return url;
}

// ---------------------------------------------------------------------------------------------
// TKClass_LinkMapItems

void TKClass_LinkMapItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_LinkMapItem>());
}

void TKClass_LinkMapItems::InitRuntimeFields()
{
    // These values repeat the member initialisers in the header; a default changed in one place
    // must be changed in the other.
    TK_Kolvex::InitRuntimeFields();
    FoundedItem = nullptr;
    PageNumber = 1;
    Resolution = 800;
    Compression = 70;
    Portal = 0;
    Service.clear();
    ServiceQuery.clear();
    ImageURL.clear();
    TmpImageFileName.clear();
    ImageType = kpimt_png;
    EncodeURL = true;
    CreateImageOnly = false;
    SQLLog = false;
    SQLProtocol.clear();
}

TKClass_LinkMapItem* TKClass_LinkMapItems::Item(qsizetype index) const
{
    return ObjectAs<TKClass_LinkMapItem>(CollectionItemClass(index));
}

TKClass_LinkMapItem* TKClass_LinkMapItems::AddItem()
{
    return ObjectAs<TKClass_LinkMapItem>(AddClassToCollection(ClassOf<TKClass_LinkMapItem>()));
}

TKClass_LinkMapItem* TKClass_LinkMapItems::AddRectangle(const QRect& Rectangle, const QString& Action,
                                                        const QString& Params)
{
    TKClass_LinkMapItem* item = AddItem();
    // QRect::right() is left + width - 1, so the outer edge is computed from the width instead. A
    // rectangle at 10 with width 100 stores 110, and GetRectangle then returns the same rectangle.
    item->SetRectangle(Rectangle.left(), Rectangle.top(), Rectangle.left() + Rectangle.width(),
                       Rectangle.top() + Rectangle.height());
    item->SetKolvexServiceAction(Action);
    item->SetURLParams(Params);
    return item;
}

TKClass_LinkMapItem* TKClass_LinkMapItems::FindItem(const QPoint& Point)
{
    // Cleared first, so that a miss does not leave the item of an earlier search behind. Where
    // areas overlap, the one added first wins.
    FoundedItem = nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_LinkMapItem* item = Item(i);
        if (item && item->ContainsPoint(Point)) {
            FoundedItem = item;
            break;
        }
    }
    return FoundedItem;
}

QString TKClass_LinkMapItems::GetHTML(TKClass_LinkMapItems* StaticPages, bool CreateEmptyMap)
{
    if (Count() == 0 && !CreateEmptyMap)
        return {};
    QString html = QStringLiteral("<MAP NAME=\"LinkMap\">") + kMapCRLF;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_LinkMapItem* item = Item(i);
        if (!item || item->ItemType() != lmitype_rectangle)
            continue;
        // Emptied before the address is built, so an item skipped below for its scheme does not
        // keep the address of an earlier run.
        item->SetDynamicREF(QString());
        const QString action = item->KolvexServiceAction();
        if (action.isEmpty()) {
            // A plain web address, written as the author typed it unless it could run script in
            // the served page.
            if (IsScriptCapableAddress(item->URLParams()))
                continue;
            item->SetDynamicREF(item->URLParams());
        } else {
            // With URLParams "LAYOUT=Home" and Portal 3 the request becomes
            // "LAYOUT=Home&PORTAL=3". It is scrambled before Service and the action are put in
            // front, so the action path stays readable for the test in CheckAddStaticRef.
            QString request = item->URLParams() + QStringLiteral("&PORTAL=") + QString::number(Portal);
            // Obfuscation only: the portal server reverses it and authorises every request itself.
            if (EncodeURL)
                request = ScrambleTextWithPrefix(request);
            item->SetDynamicREF(Service + action + request);
        }
        // DynamicREF must be set by now, because CheckAddStaticRef reads it from the item.
        // Escaping comes last, so the static page list stores and compares the unescaped address.
        const QString address =
            EscapeLinkMapAttribute(StaticPages ? StaticPages->CheckAddStaticRef(*item) : item->DynamicREF());
        const QString macro = item->HREFMacro();
        // An item without a macro gets HREF="$KOLVEXHREF$", so both cases go through the same
        // replacement.
        QString attributes = macro.isEmpty() ? QStringLiteral("HREF=\"") + kMapHrefMacro + u'"' : macro;
        attributes = ReplaceAllNoCase(attributes, kMapHrefMacro, address);
        const TKClass_PolyPoints* points = item->PolyPoints();
        const TKClass_PolyPoint* a = points->Count() > 0 ? points->PointAt(0) : nullptr;
        const TKClass_PolyPoint* b = points->Count() > 1 ? points->PointAt(1) : nullptr;
        // The stored points are written as they are, without the minus one of GetRectangle; a
        // missing point is written as 0,0.
        html += QStringLiteral("  <AREA SHAPE=RECT COORDS=\"") + QString::number(a ? a->X() : 0) + u',' +
                QString::number(a ? a->Y() : 0) + u',' + QString::number(b ? b->X() : 0) + u',' +
                QString::number(b ? b->Y() : 0) + QStringLiteral("\" ") + attributes + u'>' + kMapCRLF;
    }
    // Reached with no items only when CreateEmptyMap is set. The placeholder depends on the item
    // count, so a map whose items were all skipped is written without any area.
    if (Count() == 0)
        html += QStringLiteral("  <AREA SHAPE=RECT COORDS=\"0,0,1,1\" HREF=\"NULL\">");
    html += QStringLiteral("</MAP>") + kMapCRLF;
    return html;
}

QString TKClass_LinkMapItems::StaticExtension(TLinkMapItemStaticCall Kind) const
{
    switch (Kind) {
    case lmisc_html: return QStringLiteral(".html");
    case lmisc_image: return ImageType == kpimt_jpg ? QStringLiteral(".JPG") : QStringLiteral(".PNG");
    case lmisc_report: return QStringLiteral(".PDF");
    case lmisc_unknown: break;
    }
    return QStringLiteral(".unknown");
}

// Works on the address text and the current list only and adds nothing itself. The result stays
// unique only until another item is added, so CheckAddStaticRef appends right after asking.
TLinkMapStaticName TKClass_LinkMapItems::StaticNameFor(const QString& DynamicREF) const
{
    TLinkMapStaticName result;
    // PosNoCase gives 0 when the text is not found. An address without the page path counts as a
    // report here, which holds because CheckAddStaticRef has already returned addresses that have
    // neither path.
    const bool isReport = PosNoCase(kMapPageAction, DynamicREF) == 0;
    if (isReport)
        result.Kind = lmisc_report;
    else if (PosNoCase(QStringLiteral("IMAGEONLY"), DynamicREF) > 0)
        result.Kind = lmisc_image;
    else
        result.Kind = lmisc_html;
    // Needed before the search for a free name, since names are compared together with their
    // extension.
    result.Extension = StaticExtension(result.Kind);
    // A plain file name inside the export folder, whatever the request names.
    QString name = TrimText(EFO_ValidFileName(queryValue(DynamicREF, isReport ? QStringLiteral("REPORTNAME")
                                                                              : QStringLiteral("LAYOUT")),
                                              true));
    if (name.isEmpty())
        name = QStringLiteral("Page") + QString::number(Count() + 1).rightJustified(4, u'0');
    // Compares whole file names ignoring case, so "home.html" blocks "Home.html" while "Home.PDF"
    // does not.
    const auto used = [this](const QString& file) {
        for (qsizetype i = 0; i < Count(); ++i) {
            if (const TKClass_LinkMapItem* item = Item(i);
                item && item->StaticRefWithExtension().compare(file, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    result.Name = name;
    // Each try starts again from the base name, giving "Home", "Home_1", "Home_2" and not
    // "Home_1_2". The list is finite, so a free name is always reached.
    for (int n = 1; used(result.Name + result.Extension); ++n)
        result.Name = name + u'_' + QString::number(n);
    return result;
}

QString TKClass_LinkMapItems::CheckAddStaticRef(const TKClass_LinkMapItem& Item)
{
    const QString dynamic = Item.DynamicREF();
    if (PosNoCase(kMapPageAction, dynamic) == 0 && PosNoCase(kMapReportAction, dynamic) == 0)
        return dynamic;
    // Matching ignores case, so requests that differ only in letter case share one static file.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_LinkMapItem* known = this->Item(i);
            known && known->DynamicREF().compare(dynamic, Qt::CaseInsensitive) == 0)
            return known->StaticRefWithExtension();
    }
    // The name is taken before AddItem: the fallback number is Count() + 1, and the new item must
    // not be among the names it is checked against.
    const TLinkMapStaticName name = StaticNameFor(dynamic);
    TKClass_LinkMapItem* copy = AddItem();
    copy->AssignClass(&Item);
    // The static fields are set after AssignClass, so that values copied from the source item do
    // not replace them. The cleared produced flag makes GetNotExecuted return this item.
    copy->SetStaticREF(name.Name);
    copy->SetStaticCall(name.Kind);
    copy->SetStaticREFProduced(false);
    return copy->StaticRefWithExtension();
}

// Changes nothing itself: the same item comes back until its StaticREFProduced is set. Requests
// that CheckAddStaticRef appends in the meantime are found by later calls, so repeating until null
// works through the whole list.
TKClass_LinkMapItem* TKClass_LinkMapItems::GetNotExecuted() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_LinkMapItem* item = Item(i); item && !item->StaticREFProduced())
            return item;
    }
    return nullptr;
}
