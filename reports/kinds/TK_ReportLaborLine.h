#pragma once

// STORED FORMAT: laboratory-control lines are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_ReportLaborDynamicCaptions;
class TKClass_ReportLaborLineMesProg;
class TKClass_ReportLaborLineParam;
class TKClass_ReportLaborLineText;

// The kind of a laboratory-control line (stored as one byte).
enum TKReportLaborLine : quint8 { rplb_MesParam, rplb_Text, rplb_NewPage, rplb_MesProg, rplb_DynamicCaptions };

// One line of the laboratory-control report (class id 502); every line holds the sub-objects of
// all kinds and uses the one of its kind.
class TKClass_ReportLaborLine : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportLaborLine, TK_Kolvex)
public:
    static constexpr quint8 PropLineName = 1;
    static constexpr quint8 PropLineType = 2;
    static constexpr quint8 ObjLineParam = 3;
    static constexpr quint8 ObjLineText = 4;
    static constexpr quint8 ObjLineMesProg = 5;
    static constexpr quint8 PropRemoveHeaders = 6;
    static constexpr quint8 ObjDynamicCaptions = 7;
    static constexpr quint8 PropRepeatDynamicCaptions = 8;

    // An optional name shown in the tree.
    QString LineName() const { return GetPVString(PropLineName); }
    void SetLineName(const QString& value) { SetPVString(PropLineName, value); }
    TKReportLaborLine LineType() const { return TKReportLaborLine(GetPVByte(PropLineType)); }
    void SetLineType(TKReportLaborLine value) { SetPVByte(PropLineType, value); }
    TKClass_ReportLaborLineParam* LineParam() const;
    TKClass_ReportLaborLineText* LineText() const;
    TKClass_ReportLaborLineMesProg* LineMesProg() const;
    // A text, page-break or caption line goes when no parameter line follows it.
    bool RemoveHeaders() const { return GetPVBoolean(PropRemoveHeaders); }
    void SetRemoveHeaders(bool value) { SetPVBoolean(PropRemoveHeaders, value); }
    TKClass_ReportLaborDynamicCaptions* DynamicCaptions() const;
    // The dynamic captions are repeated on every page.
    bool RepeatDynamicCaptions() const { return GetPVBoolean(PropRepeatDynamicCaptions); }
    void SetRepeatDynamicCaptions(bool value) { SetPVBoolean(PropRepeatDynamicCaptions, value); }

    // The position, ": " and the line name, else by kind the parameter name, the text's name,
    // message 3685 "Page break", the measurement program's name or message 4067 "Dynamic
    // captions".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 206; }
    // Only the sub-object of the line's kind (none for a page break).
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_ReportLaborLine() = default;
    void InitProperties() override;
    // 5328; the parameter 5332, the measurement program 7085, the dynamic captions 7111.
    void InitHelpClassID() override;
};
