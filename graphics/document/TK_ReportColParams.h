#pragma once

// STORED FORMAT: report columns and their cell designs are stored in the report elements of
// graphic documents and layouts. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_Font;
class TKClass_KolvexTree;
class TKClass_ReportColHeaderText;
class TKClass_SignOutLine;
class TStringList;

// The node of a column's heading editor (class id 1154); it declares no properties: its frame
// edits the heading of the column parameters it belongs to.
class TKClass_ReportColHeaderText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportColHeaderText, TK_Kolvex)
public:
    // Message 3593 "Column heading".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 188; }
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_ReportColHeaderText() = default;
};

// The node of a report's line-options editor (class id 997); it declares no properties and is
// offered for no clipboard operation.
class TKClass_ReportLineOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportLineOptions, TK_Kolvex)
public:
    // Message 4602 "Line options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 206; }
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_ReportLineOptions() = default;
};

// The parameters of one report column (class id 242).
class TKClass_ReportColParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportColParams, TK_Kolvex)
public:
    static constexpr quint8 PropColWide = 1;
    static constexpr quint8 PropHorAlign = 2;
    static constexpr quint8 PropVerAlign = 3;
    static constexpr quint8 PropRemoveDuplicateEntrys = 4;
    static constexpr quint8 PropColumnName = 5;
    static constexpr quint8 PropColumnTitle = 6;
    static constexpr quint8 PropCellTextFormat = 7;
    static constexpr quint8 PropVisible = 8;
    static constexpr quint8 PropRemoveDuplicateHorLines = 9;
    static constexpr quint8 PropUseInFooter = 10;
    static constexpr quint8 PropUseRTFColumnTitle = 11;
    static constexpr quint8 PropColumnTitleRTF = 12;
    static constexpr quint8 PropRemoveEmptyColumn = 13;

    // 1/10 mm; default 400.
    quint16 ColWide() const { return GetPVWord16(PropColWide); }
    void SetColWide(quint16 value) { SetPVWord16(PropColWide, value); }
    quint8 HorAlign() const { return GetPVByte(PropHorAlign); }
    void SetHorAlign(quint8 value) { SetPVByte(PropHorAlign, value); }
    quint8 VerAlign() const { return GetPVByte(PropVerAlign); }
    void SetVerAlign(quint8 value) { SetPVByte(PropVerAlign, value); }
    // A cell repeating the entry above it is left empty.
    bool RemoveDuplicateEntrys() const { return GetPVBoolean(PropRemoveDuplicateEntrys); }
    void SetRemoveDuplicateEntrys(bool value) { SetPVBoolean(PropRemoveDuplicateEntrys, value); }
    // The field or expression the column shows.
    QString ColumnName() const { return GetPVString(PropColumnName); }
    void SetColumnName(const QString& value) { SetPVString(PropColumnName, value); }
    QString ColumnTitle() const { return GetPVString(PropColumnTitle); }
    void SetColumnTitle(const QString& value) { SetPVString(PropColumnTitle, value); }
    // 0 text (default), 2 number, 4 date.
    quint8 CellTextFormat() const { return GetPVByte(PropCellTextFormat); }
    void SetCellTextFormat(quint8 value) { SetPVByte(PropCellTextFormat, value); }
    bool Visible() const { return GetPVBoolean(PropVisible); }
    void SetVisible(bool value) { SetPVBoolean(PropVisible, value); }
    bool RemoveDuplicateHorLines() const { return GetPVBoolean(PropRemoveDuplicateHorLines); }
    void SetRemoveDuplicateHorLines(bool value) { SetPVBoolean(PropRemoveDuplicateHorLines, value); }
    bool UseInFooter() const { return GetPVBoolean(PropUseInFooter); }
    void SetUseInFooter(bool value) { SetPVBoolean(PropUseInFooter, value); }
    // The heading is the formatted ColumnTitleRTF instead of ColumnTitle.
    bool UseRTFColumnTitle() const { return GetPVBoolean(PropUseRTFColumnTitle); }
    void SetUseRTFColumnTitle(bool value) { SetPVBoolean(PropUseRTFColumnTitle, value); }
    QString GetColumnTitleRTF() const { return GetPVString(PropColumnTitleRTF); }
    // Stores the formatted heading and forgets a translation.
    void SetColumnTitleRTF(const QString& value);
    bool RemoveEmptyColumn() const { return GetPVBoolean(PropRemoveEmptyColumn); }
    void SetRemoveEmptyColumn(bool value) { SetPVBoolean(PropRemoveEmptyColumn, value); }

    // The translated title when one is set; else the formatted or the plain heading.
    QString FinalTitle() const;
    void ResetTitleTranslation();

    // ---- Run time (copied with the object) ----
    // A heading translated for the current output language (set by the report element).
    bool TitleTranslated = false;
    QString TranslatedTitle;
    // The report found the column empty.
    bool IsEmptyColumn = false;
    // A width the report computed at run time.
    qint32 ColWideDynamic = 0;
    // The heading editor's node; its parent is this object.
    TKClass_ReportColHeaderText* ReportColHeaderText() const { return FReportColHeaderText.get(); }

    // Message 1579 "Column properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 33; }
    // The formatted heading (GetColumnTitleRTF, SetColumnTitleRTF).
    QString RTFText() const override { return GetColumnTitleRTF(); }
    void SetRTFText(const QString& value) override { SetColumnTitleRTF(value); }
    // No child nodes.
    void TreeViewUI_CreateChildNodes() override {}

protected:
    TKClass_ReportColParams() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    TKOwned<TKClass_ReportColHeaderText> FReportColHeaderText;
};

// What a cell design's condition tests.
enum Tcdtype : quint8 { tcd_recordcondition, tcd_resultcondition, tcd_ConfidenceCondition };

// A conditional cell design of a report column (class id 371): the font and background of a
// cell for which the condition holds.
class TKClass_KReportCellDesign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportCellDesign, TK_Kolvex)
public:
    static constexpr quint8 PropCellDesignName = 1;
    static constexpr quint8 PropCellConditionType = 2;
    static constexpr quint8 PropCondition = 3;
    static constexpr quint8 PropCellTextFormat = 4;
    static constexpr quint8 ObjFont = 5;
    static constexpr quint8 ObjBackGround = 6;

    QString CellDesignName() const { return GetPVString(PropCellDesignName); }
    void SetCellDesignName(const QString& value) { SetPVString(PropCellDesignName, value); }
    Tcdtype CellConditionType() const { return Tcdtype(GetPVByte(PropCellConditionType)); }
    void SetCellConditionType(Tcdtype value) { SetPVByte(PropCellConditionType, value); }
    QString Condition() const { return GetPVString(PropCondition); }
    void SetCondition(const QString& value) { SetPVString(PropCondition, value); }
    // The kind of the cell value of a result condition: 0 text, 2 number (default), 4 date.
    quint8 CellTextFormat() const { return GetPVByte(PropCellTextFormat); }
    void SetCellTextFormat(quint8 value) { SetPVByte(PropCellTextFormat, value); }
    TKClass_Font* Font() const;
    // Fill and outline of the cell; a new one's outline has line style 0.
    TKClass_SignOutLine* BackGround() const;

    // Adds the node "CALCPARS" (message 3308 "Calculated parameters") with the child
    // "%CELLTEXT" (3439 "Cell contents").
    void BuildCellTextParameters(TKClass_KolvexTree& Tree) const;

    // The sort id, ".) " and the name; without a name the condition's first 15 characters with
    // "..." after a longer one; with neither the sort id alone.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 142; }
    // 771; the font 854, the fill sign 842, its definition 844, its colours 846, the outline 848.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // The font, the fill sign and the outline.
    void TreeViewUI_CreateChildNodes() override;
    // The report element the design belongs to.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KReportCellDesign() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The cell designs of a column, in order: the report uses the first that applies (class id
// 396).
class TKClass_KReportCellDesigns : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportCellDesigns, TK_Kolvex)
public:
    TKClass_KReportCellDesign* CellDesign(qsizetype index) const;
    TKClass_KReportCellDesign* AddCellDesign();

    // The dollar-sign field names of the record conditions, each once.
    void AddQueryFieldNames(TStringList& List) const;
    // For each design: a given library name becomes its fill's sign table; then the fill's
    // library is loaded into the sign registry (a failure is ignored, as for every element).
    void LoadSgnSymTabs(const QString& LibraryName);

    // Message 3442 "Presentation conditions".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 143; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KReportCellDesigns() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
