#pragma once

// STORED FORMAT: link-map items are stored as class streams of the static export lists. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/TK_GraphicExtConfig.h"   // TKolvexPortalImageType

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>

class TKClass_LinkMapItems;
class TKClass_PolyPoints;

// The shapes of an area; only the rectangle exists.
enum TLinkMapItemType : quint8 { lmitype_rectangle };

// What a static export produces for an address.
enum TLinkMapItemStaticCall : quint8 { lmisc_unknown, lmisc_html, lmisc_image, lmisc_report };

// One area of the HTML image map of a served page (class id 885): a rectangle in pixels of the
// page picture with the portal request (or web address) a click on it sends.
class TKClass_LinkMapItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LinkMapItem, TK_Kolvex)
public:
    static constexpr quint8 PropItemType = 1;
    static constexpr quint8 ObjPolyPoints = 2;
    static constexpr quint8 PropKolvexServiceAction = 3;
    static constexpr quint8 PropURLParams = 4;
    static constexpr quint8 PropHintText = 5;
    static constexpr quint8 PropHREFMacro = 6;
    static constexpr quint8 PropClientJumpPageNumber = 7;
    static constexpr quint8 PropDynamicREF = 8;
    static constexpr quint8 PropStaticCall = 9;
    static constexpr quint8 PropStaticREF = 10;
    static constexpr quint8 PropStaticREFProduced = 11;

    TLinkMapItemType ItemType() const { return TLinkMapItemType(GetPVByte(PropItemType)); }
    void SetItemType(TLinkMapItemType value) { SetPVByte(PropItemType, value); }
    // A rectangle has exactly two points: top-left and bottom-right.
    TKClass_PolyPoints* PolyPoints() const;
    // The action path of the request; empty for a plain web address.
    QString KolvexServiceAction() const { return GetPVString(PropKolvexServiceAction); }
    void SetKolvexServiceAction(const QString& value) { SetPVString(PropKolvexServiceAction, value); }
    // The request parameters, or the web address itself.
    QString URLParams() const { return GetPVString(PropURLParams); }
    void SetURLParams(const QString& value) { SetPVString(PropURLParams, value); }
    QString HintText() const { return GetPVString(PropHintText); }
    void SetHintText(const QString& value) { SetPVString(PropHintText, value); }
    // An HTML fragment in which "$KOLVEXHREF$" stands for the address.
    QString HREFMacro() const { return GetPVString(PropHREFMacro); }
    void SetHREFMacro(const QString& value) { SetPVString(PropHREFMacro, value); }
    // The page a go-to-page area leads to; 0 otherwise.
    quint16 ClientJumpPageNumber() const { return GetPVWord16(PropClientJumpPageNumber); }
    void SetClientJumpPageNumber(quint16 value) { SetPVWord16(PropClientJumpPageNumber, value); }
    // The complete address written into the map (set while the HTML is built).
    QString DynamicREF() const { return GetPVString(PropDynamicREF); }
    void SetDynamicREF(const QString& value) { SetPVString(PropDynamicREF, value); }
    TLinkMapItemStaticCall StaticCall() const { return TLinkMapItemStaticCall(GetPVByte(PropStaticCall)); }
    void SetStaticCall(TLinkMapItemStaticCall value) { SetPVByte(PropStaticCall, value); }
    // The base name of the static file.
    QString StaticREF() const { return GetPVString(PropStaticREF); }
    void SetStaticREF(const QString& value) { SetPVString(PropStaticREF, value); }
    bool StaticREFProduced() const { return GetPVBoolean(PropStaticREFProduced); }
    void SetStaticREFProduced(bool value) { SetPVBoolean(PropStaticREFProduced, value); }

    // StaticREF with ".html", ".PNG" or ".JPG" (by the owning list's ImageType), ".PDF" or
    // ".unknown" by StaticCall; empty when the item lies in no link map.
    QString StaticRefWithExtension() const;
    // The owning link map; none.
    TKClass_LinkMapItems* OwnerLinkMap() const;

    // Makes the item a rectangle with the points (Left, Top) and (Right, Bottom).
    void SetRectangle(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom);
    // The rectangle of the two points (normalised); an empty one without two points.
    QRect GetRectangle() const;
    // Whether the point lies in the rectangle: left and top edges inside, right and bottom
    // edges outside.
    bool ContainsPoint(const QPoint& Point) const;
    // KolvexServiceAction followed by URLParams.
    QString FullURL() const { return KolvexServiceAction() + URLParams(); }
    // FullURL with every "|" as a blank.
    QString HintURL() const;

protected:
    TKClass_LinkMapItem() = default;
    void InitProperties() override;
};

// The name a static export gives a portal request.
struct TLinkMapStaticName {
    QString Name;
    TLinkMapItemStaticCall Kind = lmisc_unknown;
    QString Extension;
};

// The link map of one page (class id 886): the areas in the order the elements added them, and
// the run-time settings of the page the portal service renders.
class TKClass_LinkMapItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LinkMapItems, TK_Kolvex)
public:
    TKClass_LinkMapItem* Item(qsizetype index) const;
    TKClass_LinkMapItem* AddItem();
    // A rectangle area with the request.
    TKClass_LinkMapItem* AddRectangle(const QRect& Rectangle, const QString& Action, const QString& Params);

    // ---- Run time (not stored) ----
    // The item found by the last FindItem; not owned.
    TKClass_LinkMapItem* FoundedItem = nullptr;
    quint32 PageNumber = 1;
    qint32 Resolution = 800;
    qint32 Compression = 70;
    // Carried back to the server as PORTAL with every request of the page.
    qint32 Portal = 0;
    // Put before every action path.
    QString Service;
    // The query of the current request.
    QString ServiceQuery;
    QString ImageURL;
    QString TmpImageFileName;
    TKolvexPortalImageType ImageType = kpimt_png;
    // The request part of every address is scrambled (ScrambleTextWithPrefix).
    bool EncodeURL = true;
    bool CreateImageOnly = false;
    bool SQLLog = false;
    QString SQLProtocol;

    // The first rectangle that contains the point (pixels of the page picture), also kept as
    // FoundedItem; none.
    TKClass_LinkMapItem* FindItem(const QPoint& Point);
    // The map as HTML text, lines ending in CR LF: empty for a map without items unless
    // CreateEmptyMap. Sets DynamicREF of every item. With a static page list the portal
    // requests are replaced by the names of static files (CheckAddStaticRef on that list).
    // An address of a script-capable scheme gives no area; the address and the values put into
    // HREFMacro are HTML-escaped.
    QString GetHTML(TKClass_LinkMapItems* StaticPages, bool CreateEmptyMap);
    // The address of the item's DynamicREF in a static export, this list being the list of
    // static pages: an address that is no page or report request stays; a request already in
    // the list gives that item's file; else a copy of the item is appended and named.
    QString CheckAddStaticRef(const TKClass_LinkMapItem& Item);
    // The static name of a new request of this list, the request counted as the next item:
    // the LAYOUT (page request) or REPORTNAME (report request) value made a plain file name,
    // else "Page" and the item number with at least four digits; "_" and a running number
    // when another request of the list has that file already.
    TLinkMapStaticName StaticNameFor(const QString& DynamicREF) const;
    // The extension of the kind for this list (".html", ".PNG"/".JPG", ".PDF", ".unknown").
    QString StaticExtension(TLinkMapItemStaticCall Kind) const;
    // The first item whose static file is not written yet; none.
    TKClass_LinkMapItem* GetNotExecuted() const;

protected:
    TKClass_LinkMapItems() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The address with the double quote, "<", ">" and the apostrophe written as HTML entities, for
// an attribute of the served page.
QString EscapeLinkMapAttribute(const QString& Text);
// The address, read as a browser reads an attribute value and then a web address (character
// references decoded, blanks and control characters in front dropped, tabs and line breaks
// dropped everywhere), begins in any letter case with "javascript:", "vbscript:" or "data:".
bool IsScriptCapableAddress(const QString& Address);
