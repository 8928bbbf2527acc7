#pragma once

// STORED FORMAT: the grid views are kept as the class stream of TKClass_KolvexCxUserView in the
// per-user settings. A change needs a round-trip test.
//
// The model of the stored grid views, free of widgets: the class-id registration and the
// stream readers use it without the grid.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TStringList;

enum TKolvexCxSortOrder : quint8 { kcx_soNone, kcx_soAscending, kcx_soDescending };
enum TKolvexCxViewSummaryKind : quint8 { kcx_skNone, kcx_skSum, kcx_skMin, kcx_skMax, kcx_skCount, kcx_skAverage };

// The stored class ids of the view classes.
constexpr quint16 KolvexCxColumnClassID = 1081;
constexpr quint16 KolvexCxColumnsClassID = 1082;
constexpr quint16 KolvexCxViewClassID = 1083;
constexpr quint16 KolvexCxFilterClassID = 1084;
constexpr quint16 KolvexCxFiltersClassID = 1085;
constexpr quint16 KolvexCxViewsClassID = 1086;
constexpr quint16 KolvexCxUserViewClassID = 1087;

// The stored state of one column.
class TKClass_KolvexCxColumn : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexCxColumn, TK_Kolvex)
public:
    static constexpr quint8 PropFieldName = 1;
    static constexpr quint8 PropColIndex = 2;
    static constexpr quint8 PropVisible = 3;
    static constexpr quint8 PropWidth = 4;
    static constexpr quint8 PropGroupIndex = 5;
    static constexpr quint8 PropSortOrder = 6;
    static constexpr quint8 PropSortIndex = 7;
    static constexpr quint8 PropFooterSummaryKind = 8;

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& value) { SetPVString(PropFieldName, value); }
    qint32 ColIndex() const { return GetPVInt32(PropColIndex); }
    void SetColIndex(qint32 value) { SetPVInt32(PropColIndex, value); }
    bool Visible() const { return GetPVBoolean(PropVisible); }
    void SetVisible(bool value) { SetPVBoolean(PropVisible, value); }
    // -1: the width is not stored.
    qint32 Width() const { return GetPVInt32(PropWidth); }
    void SetWidth(qint32 value) { SetPVInt32(PropWidth, value); }
    // -1: not grouped.
    qint32 GroupIndex() const { return GetPVInt32(PropGroupIndex); }
    void SetGroupIndex(qint32 value) { SetPVInt32(PropGroupIndex, value); }
    // A stored byte outside the kinds reads as none.
    TKolvexCxSortOrder SortOrder() const;
    void SetSortOrder(TKolvexCxSortOrder value) { SetPVByte(PropSortOrder, value); }
    qint32 SortIndex() const { return GetPVInt32(PropSortIndex); }
    void SetSortIndex(qint32 value) { SetPVInt32(PropSortIndex, value); }
    TKolvexCxViewSummaryKind FooterSummaryKind() const;
    void SetFooterSummaryKind(TKolvexCxViewSummaryKind value) { SetPVByte(PropFooterSummaryKind, value); }

    // ColIndex.
    QVariant GetSortValue() const override;

protected:
    TKClass_KolvexCxColumn() = default;
    void InitProperties() override;
};

// The columns of a view, ordered by ColIndex once loaded.
class TKClass_KolvexCxColumns : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexCxColumns, TK_Kolvex)
public:
    TKClass_KolvexCxColumn* Column(qsizetype index) const
    {
        return ObjectAs<TKClass_KolvexCxColumn>(CollectionItemClass(index));
    }
    TKClass_KolvexCxColumn* AddColumn();
    // The first column with the field name (ignoring case), or none.
    TKClass_KolvexCxColumn* ColumnByFieldName(const QString& fieldName) const;

    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Sorts the items ascending by ColIndex.
    void AfterInitProperties() override;

protected:
    TKClass_KolvexCxColumns() = default;
    void InitProperties() override;
};

// One filter: its criteria in the grid's text form ("Hex:" and hexadecimal digits) and the
// filter as the grid shows it.
class TKClass_KolvexCxFilter : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexCxFilter, TK_Kolvex)
public:
    static constexpr quint8 PropFilterHex = 1;
    static constexpr quint8 PropFilterText = 2;

    QString FilterHex() const { return GetPVString(PropFilterHex); }
    void SetFilterHex(const QString& value) { SetPVString(PropFilterHex, value); }
    QString FilterText() const { return GetPVString(PropFilterText); }
    void SetFilterText(const QString& value) { SetPVString(PropFilterText, value); }

protected:
    TKClass_KolvexCxFilter() = default;
    void InitProperties() override;
};

class TKClass_KolvexCxFilters : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexCxFilters, TK_Kolvex)
public:
    TKClass_KolvexCxFilter* Filter(qsizetype index) const
    {
        return ObjectAs<TKClass_KolvexCxFilter>(CollectionItemClass(index));
    }
    TKClass_KolvexCxFilter* AddFilter();
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexCxFilters() = default;
    void InitProperties() override;
};

// One view of a grid place; the automatic view has an empty name.
class TKClass_KolvexCxView : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexCxView, TK_Kolvex)
public:
    static constexpr quint8 PropViewName = 1;
    static constexpr quint8 ObjColumns = 2;
    static constexpr quint8 ObjFilter = 3;
    static constexpr quint8 PropFilterActive = 4;
    static constexpr quint8 ObjMRUFilters = 5;
    static constexpr quint8 PropFooterVisible = 6;
    static constexpr quint8 PropGroupByBoxVisible = 7;
    static constexpr quint8 PropShortNamesInHeader = 8;
    static constexpr quint8 PropFieldUnitsInHeader = 9;

    QString ViewName() const { return GetPVString(PropViewName); }
    void SetViewName(const QString& value) { SetPVString(PropViewName, value); }
    TKClass_KolvexCxColumns* Columns() const { return GetObjectAs<TKClass_KolvexCxColumns>(ObjColumns); }
    TKClass_KolvexCxFilter* Filter() const { return GetObjectAs<TKClass_KolvexCxFilter>(ObjFilter); }
    bool FilterActive() const { return GetPVBoolean(PropFilterActive); }
    void SetFilterActive(bool value) { SetPVBoolean(PropFilterActive, value); }
    TKClass_KolvexCxFilters* MRUFilters() const { return GetObjectAs<TKClass_KolvexCxFilters>(ObjMRUFilters); }
    bool FooterVisible() const { return GetPVBoolean(PropFooterVisible); }
    void SetFooterVisible(bool value) { SetPVBoolean(PropFooterVisible, value); }
    bool GroupByBoxVisible() const { return GetPVBoolean(PropGroupByBoxVisible); }
    void SetGroupByBoxVisible(bool value) { SetPVBoolean(PropGroupByBoxVisible, value); }
    bool ShortNamesInHeader() const { return GetPVBoolean(PropShortNamesInHeader); }
    void SetShortNamesInHeader(bool value) { SetPVBoolean(PropShortNamesInHeader, value); }
    bool FieldUnitsInHeader() const { return GetPVBoolean(PropFieldUnitsInHeader); }
    void SetFieldUnitsInHeader(bool value) { SetPVBoolean(PropFieldUnitsInHeader, value); }

    // The automatic view: ViewName is empty.
    bool IsAutoSaveUserView() const { return ViewName().isEmpty(); }
    // "<" + message 8808 + ">" for the automatic view, else ViewName.
    QString GUIViewName() const;
    // The name every automatic view shows.
    static QString AutoSaveUserViewName();
    // The caption of the menu entry that switches to the other kind of names (6301 or 6312)
    // and of the one that switches the units (5291 or 5290), first letter upper-cased.
    QString HeaderNamesMenuCaption() const;
    QString HeaderUnitsMenuCaption() const;
    // Every property back to its default and the sub-objects emptied; ViewName and both header
    // options stay.
    void Reset();

    QString UserClassName() const override { return GUIViewName(); }

protected:
    TKClass_KolvexCxView() = default;
    void InitProperties() override;
};

class TKClass_KolvexCxViews : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexCxViews, TK_Kolvex)
public:
    TKClass_KolvexCxView* View(qsizetype index) const
    {
        return ObjectAs<TKClass_KolvexCxView>(CollectionItemClass(index));
    }
    TKClass_KolvexCxView* AddView(const QString& viewName);
    // The view of that name (ignoring case), or none.
    TKClass_KolvexCxView* ViewByName(const QString& viewName) const;
    // Clears the list and adds GUIViewName of every named view, in collection order, the view
    // as the entry's object; the automatic view only when asked.
    void GetViewNames(TStringList& list, bool addAutoSaveUserView) const;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexCxViews() = default;
    void InitProperties() override;
};

// All views of one grid place, stored as "Kolvex-KolvexCxUserView" 1.0.
class TKClass_KolvexCxUserView : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_KolvexCxUserView, TK_Kolvex)
public:
    static constexpr quint8 PropRelationName = 1;
    static constexpr quint8 ObjViews = 2;
    static constexpr quint8 PropLastView = 3;

    QString RelationName() const { return GetPVString(PropRelationName); }
    void SetRelationName(const QString& value) { SetPVString(PropRelationName, value); }
    TKClass_KolvexCxViews* Views() const { return GetObjectAs<TKClass_KolvexCxViews>(ObjViews); }
    // ViewName of the view picked or saved last; empty for the automatic view.
    QString LastView() const { return GetPVString(PropLastView); }
    void SetLastView(const QString& value) { SetPVString(PropLastView, value); }

    // The automatic view, appended when there is none.
    TKClass_KolvexCxView* DefaultViewNeeded();
    // The automatic view made sure of, then the view named LastView (ignoring case), else the
    // automatic view.
    TKClass_KolvexCxView* ViewNeeded();
    // Frees the view of that name (ignoring case) when there is one.
    void DeleteView(const QString& viewName);

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the identity header (1633 for another kind of stream, 1627 for a newer version)
    // before the records are read; the object is unchanged when anything fails.
    void LoadKolvexClassFromStream(QIODevice* stream) override;

protected:
    TKClass_KolvexCxUserView() = default;
    void InitProperties() override;
};

// The seven view classes.
const QList<TK_KolvexClass>& KolvexCxViewModelClasses();
// Registers them under their stored ids (1081 to 1087) in the class registry. Part of the
// user interface's start; the class-id table only reserves the ids.
void RegisterKolvexCxViewClasses();

// Where a grid place keeps its views: "path|section|value name", parts trimmed and empty parts
// dropped. False, with the three parts empty, when fewer than three parts are left.
bool SplitViewSettingsName(const QString& viewSettingsName, QString& registryPath, QString& section,
                           QString& valueName);
// Writes the user view under the active settings key + path, section and value name; false
// (nothing written) when the name has fewer than three parts.
bool SaveKolvexCxUserView(TKClass_KolvexCxUserView* userView, const QString& viewSettingsName);
// Reads it back; false, with the user view unchanged, when the name has fewer than three parts
// or nothing is stored there. A damaged value raises (the object stays unchanged).
bool LoadKolvexCxUserView(TKClass_KolvexCxUserView* userView, const QString& viewSettingsName);
