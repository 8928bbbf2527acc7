#pragma once

// STORED FORMAT: portal links are stored in the pictures, texts, report cells and time-line axes
// of graphic documents and layouts. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/KolvexLinkType.h"

#include <QtCore/QString>

class TStringList;
class TKClass_KLConditionLinks;
class TKClass_KLLinkParams;
class TKClass_KolvexObject;
class TKClass_KolvexTree;
class TKClass_Record;
class TKClass_TableStructure;
class TKClass_KLGetPortalData;
class TKClass_KLGetPortalPage;
class TKClass_KLGetPortalReport;
class TKClass_KLGoToPage;
class TKClass_KLGoToURL;
class TKClass_KLLink;
class TKClass_KLObjectIDs;
class TKClass_KLQLSettingParams;
class TKClass_KLQLSettings;
class TKClass_KLQueries;
class TKClass_KLQueryParams;
class TKClass_KLShowDocument;

// Every class of this unit reports change 203 and, when it is edited inside an element, finds
// that element as its frame-information handler (none outside one). The collections offer every
// button, the hint 3256 "Double-click on an entry to edit properties" and no minimum count.

// ---- Parameters of the actions ----

// An object identifier or a macro (class id 610).
class TKClass_KLObjectID : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLObjectID, TK_Kolvex)
public:
    static constexpr quint8 PropObjectID = 1;

    QString ObjectID() const { return GetPVString(PropObjectID); }
    void SetObjectID(const QString& value) { SetPVString(PropObjectID, value); }

    // Message 5899 "Object ID".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 250; }
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLObjectID() = default;
    void InitProperties() override;
};

// The object ids of an action (class id 611).
class TKClass_KLObjectIDs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLObjectIDs, TK_Kolvex)
public:
    TKClass_KLObjectID* ObjectID(qsizetype index) const;
    TKClass_KLObjectID* AddObjectID(const QString& value);

    // Message 5886 "Object ID's".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 158; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KLObjectIDs() = default;
    void InitProperties() override;
};

// A parameter value of a query (class id 494).
class TKClass_KLQueryParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLQueryParam, TK_Kolvex)
public:
    static constexpr quint8 PropParam = 1;

    QString Param() const { return GetPVString(PropParam); }
    void SetParam(const QString& value) { SetPVString(PropParam, value); }
    // The text is not empty.
    bool Defined() const { return !Param().isEmpty(); }

    // The parameter, else message 3469 "not defined".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 110; }
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLQueryParam() = default;
    void InitProperties() override;
};

// The parameter values of a query (class id 495).
class TKClass_KLQueryParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLQueryParams, TK_Kolvex)
public:
    TKClass_KLQueryParam* QueryParam(qsizetype index) const;
    TKClass_KLQueryParam* AddQueryParam(const QString& value);

    // Message 5911 "Query parameter".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KLQueryParams() = default;
    void InitProperties() override;
};

// A query the destination runs, with its parameter values (class id 496).
class TKClass_KLQuery : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLQuery, TK_Kolvex)
public:
    static constexpr quint8 PropQueryName = 1;
    static constexpr quint8 ObjQueryParams = 2;

    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& value) { SetPVString(PropQueryName, value); }
    TKClass_KLQueryParams* QueryParams() const;

    // The query name, else message 2384 "Query".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 90; }
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLQuery() = default;
    void InitProperties() override;
};

// The queries of an action (class id 612).
class TKClass_KLQueries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLQueries, TK_Kolvex)
public:
    TKClass_KLQuery* Query(qsizetype index) const;
    TKClass_KLQuery* AddQuery(const QString& queryName);

    // Message 2991 "Queries".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 260; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KLQueries() = default;
    void InitProperties() override;
};

// A quick-view setting to apply in the destination layout (class id 524): the stream class id
// of a quick-view setting class and the values of its portal parameters.
class TKClass_KLQLSetting : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLQLSetting, TK_Kolvex)
public:
    static constexpr quint8 PropQVClassID = 1;
    static constexpr quint8 ObjQVCParams = 2;

    quint16 QVClassID() const { return GetPVWord16(PropQVClassID); }
    void SetQVClassID(quint16 value) { SetPVWord16(PropQVClassID, value); }
    TKClass_KLQLSettingParams* QVCParams() const;

    // Of a quick-view setting class its user class name and " (" + message 5941 "%d Parameters
    // required" with its parameter count + ")"; of another registered class its user class name;
    // of an id no class has message 3469 "not defined". Read from a temporary object.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    // The class's image; -1 for an id no class has.
    qint32 ClassImageIndex() const override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLQLSetting() = default;
    void InitProperties() override;
};

// The quick-view settings of an action (class id 525).
class TKClass_KLQLSettings : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLQLSettings, TK_Kolvex)
public:
    TKClass_KLQLSetting* QLSetting(qsizetype index) const;
    TKClass_KLQLSetting* AddQLSetting(quint16 classID);

    // Message 3512 "Layout interfaces".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 189; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KLQLSettings() = default;
    void InitProperties() override;
};

// A parameter value of a quick-view setting (class id 522).
class TKClass_KLQLSettingParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLQLSettingParam, TK_Kolvex)
public:
    static constexpr quint8 PropParam = 1;

    QString Param() const { return GetPVString(PropParam); }
    void SetParam(const QString& value) { SetPVString(PropParam, value); }

    // The description of the parameter at the item's position in the setting class's parameter
    // list; message 5942 "Not used" beyond that list or outside a setting.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 110; }
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLQLSettingParam() = default;
    void InitProperties() override;
};

// The parameter values of a quick-view setting (class id 523).
class TKClass_KLQLSettingParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLQLSettingParams, TK_Kolvex)
public:
    TKClass_KLQLSettingParam* QLSettingParam(qsizetype index) const;
    TKClass_KLQLSettingParam* AddQLSettingParam(const QString& value);

    // Message 5924 "Parameter preferences".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KLQLSettingParams() = default;
    void InitProperties() override;
};

// ---- Actions ----

// Show a page of another layout for given objects (class id 497).
class TKClass_KLGetPortalPage : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLGetPortalPage, TK_Kolvex)
public:
    static constexpr quint8 PropLayoutName = 1;
    static constexpr quint8 ObjObjectIDs = 2;
    static constexpr quint8 ObjQueries = 3;
    static constexpr quint8 ObjQLSettings = 4;
    static constexpr quint8 PropCreateImageOnly = 5;

    QString LayoutName() const { return GetPVString(PropLayoutName); }
    void SetLayoutName(const QString& value) { SetPVString(PropLayoutName, value); }
    TKClass_KLObjectIDs* ObjectIDs() const;
    TKClass_KLQueries* Queries() const;
    TKClass_KLQLSettings* QLSettings() const;
    // The portal returns the picture alone.
    bool CreateImageOnly() const { return GetPVBoolean(PropCreateImageOnly); }
    void SetCreateImageOnly(bool value) { SetPVBoolean(PropCreateImageOnly, value); }

    // All object ids replaced by one per line of the list.
    void SetObjectIDsFromList(const TStringList& List);

    // Message 5917 "Go to portal page".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 145; }
    // The object ids (not under a time-line axis), the queries, the quick-view settings.
    void TreeViewUI_CreateChildNodes() override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLGetPortalPage() = default;
    void InitProperties() override;
};

// How a go-to-page link moves.
enum TGoToPageAction : quint8 { gotopa_first, gotopa_prev, gotopa_next, gotopa_last };

// Step to another page of the same document (class id 507).
class TKClass_KLGoToPage : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLGoToPage, TK_Kolvex)
public:
    static constexpr quint8 PropGoToPageAction = 1;
    static constexpr quint8 PropCreateImageOnly = 2;

    TGoToPageAction GoToPageAction() const { return TGoToPageAction(GetPVByte(PropGoToPageAction)); }
    void SetGoToPageAction(TGoToPageAction value) { SetPVByte(PropGoToPageAction, value); }
    bool CreateImageOnly() const { return GetPVBoolean(PropCreateImageOnly); }
    void SetCreateImageOnly(bool value) { SetPVBoolean(PropCreateImageOnly, value); }

    // Message 5918 "Change page".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 58; }

protected:
    TKClass_KLGoToPage() = default;
    void InitProperties() override;
};

// Open a web address (class id 584).
class TKClass_KLGoToURL : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLGoToURL, TK_Kolvex)
public:
    static constexpr quint8 PropURLMacro = 1;

    // A web address, may hold macros.
    QString URLMacro() const { return GetPVString(PropURLMacro); }
    void SetURLMacro(const QString& value) { SetPVString(PropURLMacro, value); }

    // Message 5919 "Go to website".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 190; }
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLGoToURL() = default;
    void InitProperties() override;
};

// Show a report of a layout list (class id 521).
class TKClass_KLGetPortalReport : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLGetPortalReport, TK_Kolvex)
public:
    static constexpr quint8 PropLayoutListName = 1;
    static constexpr quint8 PropReportName = 2;
    static constexpr quint8 ObjObjectIDs = 3;
    static constexpr quint8 ObjQueries = 4;

    // The layout list's name without folder and extension.
    QString LayoutListName() const { return GetPVString(PropLayoutListName); }
    void SetLayoutListName(const QString& value) { SetPVString(PropLayoutListName, value); }
    QString ReportName() const { return GetPVString(PropReportName); }
    void SetReportName(const QString& value) { SetPVString(PropReportName, value); }
    TKClass_KLObjectIDs* ObjectIDs() const;
    TKClass_KLQueries* Queries() const;

    // The report names of the layout list, for the report-name picker: inside a graphic document
    // the list "<LayoutListName>.KLL" of the document's folder is read, and when it holds a
    // report list a node "Available reports" (5944) with the list name as descriptor gets one
    // child per report name, sorted. Nothing without a name, outside a document, for a missing
    // file or a name that is not a plain file name (TK_LayoutList.cpp).
    void AddReportNames(TKClass_KolvexTree& Tree) const;

    // Message 5929 "Get portal report".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 266; }
    // The object ids (not under a time-line axis) and the queries.
    void TreeViewUI_CreateChildNodes() override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLGetPortalReport() = default;
    void InitProperties() override;
};

// Show a document of the document archive (class id 862).
class TKClass_KLShowDocument : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLShowDocument, TK_Kolvex)
public:
    static constexpr quint8 PropParams = 1;
    static constexpr quint8 ObjObjectIDs = 2;

    // The document parameter, may hold macros.
    QString Params() const { return GetPVString(PropParams); }
    void SetParams(const QString& value) { SetPVString(PropParams, value); }
    TKClass_KLObjectIDs* ObjectIDs() const;

    // Message 2890 "Show document".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 157; }
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLShowDocument() = default;
    void InitProperties() override;
};

// The output formats of a data download.
enum TPortalDataFormat : quint8 { kpdftm_csv };

// Download the data of a layout (class id 998).
class TKClass_KLGetPortalData : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLGetPortalData, TK_Kolvex)
public:
    static constexpr quint8 PropLayoutName = 1;
    static constexpr quint8 PropPortalDataFormat = 2;
    static constexpr quint8 ObjObjectIDs = 3;
    static constexpr quint8 ObjQueries = 4;
    static constexpr quint8 ObjQLSettings = 5;

    QString LayoutName() const { return GetPVString(PropLayoutName); }
    void SetLayoutName(const QString& value) { SetPVString(PropLayoutName, value); }
    TPortalDataFormat PortalDataFormat() const { return TPortalDataFormat(GetPVByte(PropPortalDataFormat)); }
    void SetPortalDataFormat(TPortalDataFormat value) { SetPVByte(PropPortalDataFormat, value); }
    TKClass_KLObjectIDs* ObjectIDs() const;
    TKClass_KLQueries* Queries() const;
    TKClass_KLQLSettings* QLSettings() const;

    // All object ids replaced by one per line of the list.
    void SetObjectIDsFromList(const TStringList& List);

    // Message 4613 "Download data".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 398; }
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLGetPortalData() = default;
    void InitProperties() override;
};

// ---- The link ----

// A portal link (class id 498): it owns one action of every kind and uses the one its type
// names.
class TKClass_KLLink : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLLink, TK_Kolvex)
public:
    static constexpr quint8 PropLinkType = 1;
    static constexpr quint8 ObjLinkGetPortalPage = 2;
    static constexpr quint8 ObjLinkGoToPage = 3;
    static constexpr quint8 ObjLinkGoToURL = 4;
    static constexpr quint8 ObjLinkGetPortalReport = 5;
    static constexpr quint8 ObjLinkShowDocument = 6;
    static constexpr quint8 PropHREFMacro = 7;
    static constexpr quint8 ObjLinkGetPortalData = 8;

    TKLinkType LinkType() const { return TKLinkType(GetPVByte(PropLinkType)); }
    void SetLinkType(TKLinkType value) { SetPVByte(PropLinkType, value); }
    TKClass_KLGetPortalPage* LinkGetPortalPage() const;
    TKClass_KLGoToPage* LinkGoToPage() const;
    TKClass_KLGoToURL* LinkGoToURL() const;
    TKClass_KLGetPortalReport* LinkGetPortalReport() const;
    TKClass_KLShowDocument* LinkShowDocument() const;
    // An HTML fragment of the image-map area, "$KOLVEXHREF$" standing for the link's address.
    QString HREFMacro() const { return GetPVString(PropHREFMacro); }
    void SetHREFMacro(const QString& value) { SetPVString(PropHREFMacro, value); }
    TKClass_KLGetPortalData* LinkGetPortalData() const;
    // The action of the link's type; none for klinkt_None.
    TK_Kolvex* CurrentAction() const;

    // Turns the link into a request: clears action and parameters, fills the texts from the
    // project object's general data for the frame object id and from the record (a temporary
    // macro object fills the record without a project object), and writes the action path and
    // the parameters of the link's type; true when the parameters are not empty. Values filled
    // from data are percent-encoded where they could change the request's structure ("&", "=",
    // "+", "%", "#", "?", blanks, quotes, control characters), and HTML-escaped in HREFMacro;
    // the literal parts stay as typed. A web address of a script-capable scheme gives false.
    bool GetLinkParams(TKClass_KLLinkParams& LinkParams, const QString& FrameObjectID,
                       const TKClass_TableStructure* TableStructure, const TKClass_Record* Record,
                       TKClass_KolvexObject* ProjectObject) const;
    // The field names the link's texts refer to, each once, "table:field" as "table.field".
    void AddQueryFieldNames(TStringList& List) const;
    // Every type but klinkt_GoToPage; that one only inside a variable-text element (class id
    // 209).
    bool LinkTypeAvailable(TKLinkType Type) const;
    // The layout a portal-page or portal-data link leads to; false for other types.
    bool GetDestinationLayout(QString& LayoutName) const;

    // Message 5820 "Portal link".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 112; }
    // The action of the current type only.
    void TreeViewUI_CreateChildNodes() override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLLink() = default;
    void InitProperties() override;
};

// ---- Conditional links ----

// What decides whether a conditional link applies.
enum Tcltype : quint8 { tcl_withoutcondition, tcl_recordcondition, tcl_resultcondition };

// A link with the condition under which an element uses it (class id 572).
class TKClass_KLConditionLink : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLConditionLink, TK_Kolvex)
public:
    static constexpr quint8 PropConditionLinkName = 1;
    static constexpr quint8 PropConditionLinkType = 2;
    static constexpr quint8 PropCondition = 3;
    static constexpr quint8 PropCellTextFormat = 4;
    static constexpr quint8 ObjKLLink = 5;
    static constexpr quint8 PropFontColor = 6;

    QString ConditionLinkName() const { return GetPVString(PropConditionLinkName); }
    void SetConditionLinkName(const QString& value) { SetPVString(PropConditionLinkName, value); }
    Tcltype ConditionLinkType() const { return Tcltype(GetPVByte(PropConditionLinkType)); }
    void SetConditionLinkType(Tcltype value) { SetPVByte(PropConditionLinkType, value); }
    // A selection condition.
    QString Condition() const { return GetPVString(PropCondition); }
    void SetCondition(const QString& value) { SetPVString(PropCondition, value); }
    // 0 text, 2 number (default), 4 date.
    quint8 CellTextFormat() const { return GetPVByte(PropCellTextFormat); }
    void SetCellTextFormat(quint8 value) { SetPVByte(PropCellTextFormat, value); }
    TKClass_KLLink* KLLink() const;
    // False only for a go-to-page link that cannot move from the current page (the page facts
    // of the element the link lies in).
    bool CheckCanGoToPage() const;
    // Adds the node "CALCPARS" (message 3308 "Calculated parameters") with "%CELLTEXT" (3439
    // "Cell contents") and "%ObjectCount" (4133 "Object count").
    void BuildCellTextParameters(TKClass_KolvexTree& Tree) const;
    // The text colour of an element while this link applies.
    qint32 FontColor() const { return GetPVInt32(PropFontColor); }
    void SetFontColor(qint32 value) { SetPVInt32(PropFontColor, value); }

    // The sort id, ".) " and the name; without a name the condition's first 15 characters with
    // "..." after a longer one; with neither the sort id alone.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 177; }
    // TKFrame_KLConditionLink_NameOnly under a time-line axis (class id 384) or a picture
    // element (148), else the class's own frame.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KLConditionLink() = default;
    void InitProperties() override;
};

// The conditional links of an element, in order: the first that applies wins (class id 573).
class TKClass_KLConditionLinks : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLConditionLinks, TK_Kolvex)
public:
    TKClass_KLConditionLink* ConditionLink(qsizetype index) const;
    TKClass_KLConditionLink* AddConditionLink();

    // The first conditional link that applies, in order: a go-to-page link that cannot move is
    // skipped; a link without condition applies; a record condition holds for the record (with
    // a table structure); a cell condition, "$%ObjectCount$" replaced by the count, holds for
    // the cell text prepared by the link's CellTextFormat. "_" and "%" are the wildcards.
    TKClass_KLConditionLink* FindTrueCondition(const QString& CellText, const TKClass_Record* Record,
                                               qint32 ObjectCount,
                                               const TKClass_TableStructure* TableStructure) const;
    // The field names of the record conditions and of the links, each once.
    void AddQueryFieldNames(TStringList& List) const;

    // Message 5818 "Portal links".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 253; }
    // At most one link under a time-line axis.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KLConditionLinks() = default;
    void InitProperties() override;
};

// The portal settings of a picture element (class id 877).
class TKClass_KLPortalLink : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLPortalLink, TK_Kolvex)
public:
    static constexpr quint8 PropMFrameObjIndex = 1;
    static constexpr quint8 ObjKLConditionLinks = 2;

    // The object of the enclosing multi-object frame whose data feed the link, from 1; default 1.
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }
    TKClass_KLConditionLinks* KLConditionLinks() const;

    // Message 5820 "Portal link".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 253; }

protected:
    TKClass_KLPortalLink() = default;
    void InitProperties() override;
};

// A link turned into a request, held by the element while it builds its image map (class id
// 583).
class TKClass_KLLinkParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLLinkParams, TK_Kolvex)
public:
    static constexpr quint8 PropKolvexServiceAction = 1;
    static constexpr quint8 PropURLParams = 2;
    static constexpr quint8 PropHREFMacro = 3;

    // The action path, such as "/getportalpage?".
    QString KolvexServiceAction() const { return GetPVString(PropKolvexServiceAction); }
    void SetKolvexServiceAction(const QString& value) { SetPVString(PropKolvexServiceAction, value); }
    QString URLParams() const { return GetPVString(PropURLParams); }
    void SetURLParams(const QString& value) { SetPVString(PropURLParams, value); }
    QString HREFMacro() const { return GetPVString(PropHREFMacro); }
    void SetHREFMacro(const QString& value) { SetPVString(PropHREFMacro, value); }

    // Run time: the page a go-to-page link leads to; 0 at creation.
    qint32 ClientJumpPageNumber = 0;

protected:
    TKClass_KLLinkParams() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// An object id or other value from data that stands literally in a link's text: percent-encoded
// as the requests encode the values they fill from data, "$" included, so that it is neither
// taken for a macro nor changes the request's structure.
QString PortalRequestLiteral(const QString& Value);
// The caption of a numbered conditional item (conditional links, report cell designs): the
// sort id, ".) " and the name; without a name the condition's first 15 characters with "..."
// after a longer one; with neither the sort id alone.
QString ConditionItemCaption(qint32 SortID, const QString& Name, const QString& Condition);
// Adds the node "CALCPARS" (message 3308 "Calculated parameters") with "%CELLTEXT" (3439 "Cell
// contents") and, when asked, "%ObjectCount" (4133 "Object count").
void AddCellTextParameterNodes(TKClass_KolvexTree& Tree, bool WithObjectCount);

// The key of the conditional link's frame that edits the name only (an empty model class).
class TKFrame_KLConditionLink_NameOnly : public TKClass_KLConditionLink {
    TK_DECLARE_CLASS(TKFrame_KLConditionLink_NameOnly, TKClass_KLConditionLink)
protected:
    TKFrame_KLConditionLink_NameOnly() = default;
};
