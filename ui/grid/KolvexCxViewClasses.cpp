// STORED FORMAT: a change here needs a round-trip test.
#include "ui/grid/KolvexCxViewClasses.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/TextUtils.h"

#include <QtCore/QStringList>


namespace KolvexCxViewClasses_impl {
namespace {

// Message numbers handed to MessageText. AutoSaveUserViewName uses the first one, and the two
// header menu captions choose between the other four.
constexpr quint16 kMsgUserDefinedView = 8808;
constexpr quint16 kMsgLongFieldName = 6301;
constexpr quint16 kMsgShortFieldName = 6312;
constexpr quint16 kMsgWithUnits = 5290;
constexpr quint16 kMsgWithoutUnits = 5291;

// The one comparison behind both the column and the view lookups. Two empty names count as equal,
// so a lookup with an empty name is a valid way to ask for the automatic view.
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace KolvexCxViewClasses_impl

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexCxColumn

void TKClass_KolvexCxColumn::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldName);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropColIndex);
    // Each default below is written only when InitProperty returns true; otherwise the value is
    // left alone. The explicit -1 values are needed because 0 would read as a real width, group or
    // sort position.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropVisible))
        SetVisible(true);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropWidth))
        SetWidth(-1);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropGroupIndex))
        SetGroupIndex(-1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSortOrder))
        SetSortOrder(kcx_soNone);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropSortIndex))
        SetSortIndex(-1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropFooterSummaryKind))
        SetFooterSummaryKind(kcx_skNone);
}

TKolvexCxSortOrder TKClass_KolvexCxColumn::SortOrder() const
{
    // The byte is checked before the cast, so the result is one of the declared enumerators. 2
    // gives kcx_soDescending, while 3 gives kcx_soNone. An enumerator added after the last one
    // also needs this bound moved.
    const quint8 value = GetPVByte(PropSortOrder);
    return value <= kcx_soDescending ? TKolvexCxSortOrder(value) : kcx_soNone;
}

TKolvexCxViewSummaryKind TKClass_KolvexCxColumn::FooterSummaryKind() const
{
    // Same check as in SortOrder: 5 is still kcx_skAverage, and 6 reads as kcx_skNone.
    const quint8 value = GetPVByte(PropFooterSummaryKind);
    return value <= kcx_skAverage ? TKolvexCxViewSummaryKind(value) : kcx_skNone;
}

QVariant TKClass_KolvexCxColumn::GetSortValue() const
{
    // The key by which the columns collection orders its items: columns stored with ColIndex 2, 0,
    // 1 end up as 0, 1, 2.
    return QVariant(ColIndex());
}

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexCxColumns

void TKClass_KolvexCxColumns::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KolvexCxColumn>());
}

void TKClass_KolvexCxColumns::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Sorting waits for this step because it depends on the ColIndex values, which must be in
    // place first.
    SortUp(false);
}

void TKClass_KolvexCxColumns::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // The class named here has to agree with the one in InitProperties and AddColumn, since
    // Column() casts the items to it.
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KolvexCxColumn>();
}

TKClass_KolvexCxColumn* TKClass_KolvexCxColumns::AddColumn()
{
    // Field name and position are not set here; the caller fills them in.
    return ObjectAs<TKClass_KolvexCxColumn>(AddClassToCollection(ClassOf<TKClass_KolvexCxColumn>()));
}

TKClass_KolvexCxColumn* TKClass_KolvexCxColumns::ColumnByFieldName(const QString& fieldName) const
{
    // A linear search in collection order. Items that do not cast to a column are passed over, and
    // with duplicate field names the earlier column wins.
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KolvexCxColumn* column = Column(i);
        if (column && KolvexCxViewClasses_impl::sameName(column->FieldName(), fieldName))
            return column;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexCxFilter, TKClass_KolvexCxFilters

void TKClass_KolvexCxFilter::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The criteria and the shown text are two independent strings. Setting one does not update the
    // other, so a caller that changes a filter has to set both.
    InitProperty(ClassOf<TK_PropertyString>(), PropFilterHex);
    InitProperty(ClassOf<TK_PropertyString>(), PropFilterText);
}

void TKClass_KolvexCxFilters::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KolvexCxFilter>());
}

void TKClass_KolvexCxFilters::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KolvexCxFilter>();
}

TKClass_KolvexCxFilter* TKClass_KolvexCxFilters::AddFilter()
{
    return ObjectAs<TKClass_KolvexCxFilter>(AddClassToCollection(ClassOf<TKClass_KolvexCxFilter>()));
}

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexCxView

void TKClass_KolvexCxView::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The property numbers and types belong to the stored format, so changing either affects views
    // that are already saved. Unlike the column, the view sets no defaults of its own here.
    InitProperty(ClassOf<TK_PropertyString>(), PropViewName);
    InitKolvexClass(ClassOf<TKClass_KolvexCxColumns>(), ObjColumns);
    InitKolvexClass(ClassOf<TKClass_KolvexCxFilter>(), ObjFilter);
    InitProperty(ClassOf<TK_PropertyByte>(), PropFilterActive);
    InitKolvexClass(ClassOf<TKClass_KolvexCxFilters>(), ObjMRUFilters);
    InitProperty(ClassOf<TK_PropertyByte>(), PropFooterVisible);
    InitProperty(ClassOf<TK_PropertyByte>(), PropGroupByBoxVisible);
    InitProperty(ClassOf<TK_PropertyByte>(), PropShortNamesInHeader);
    InitProperty(ClassOf<TK_PropertyByte>(), PropFieldUnitsInHeader);
}

QString TKClass_KolvexCxView::AutoSaveUserViewName()
{
    // For display only. ViewByName compares ViewName, which stays empty for the automatic view, so
    // this text must not be used to look that view up.
    return QStringLiteral("<") % MessageText(KolvexCxViewClasses_impl::kMsgUserDefinedView) % QStringLiteral(">");
}

QString TKClass_KolvexCxView::GUIViewName() const
{
    return IsAutoSaveUserView() ? AutoSaveUserViewName() : ViewName();
}

QString TKClass_KolvexCxView::HeaderNamesMenuCaption() const
{
    using namespace KolvexCxViewClasses_impl;
    return UpperFirstChar(MessageText(ShortNamesInHeader() ? kMsgLongFieldName : kMsgShortFieldName));
}

QString TKClass_KolvexCxView::HeaderUnitsMenuCaption() const
{
    using namespace KolvexCxViewClasses_impl;
    return UpperFirstChar(MessageText(FieldUnitsInHeader() ? kMsgWithoutUnits : kMsgWithUnits));
}

void TKClass_KolvexCxView::Reset()
{
    // The three values are copied out first because ResetProperties clears them too. Without the
    // name put back, a named view would become an automatic one, as an empty name is the only
    // thing that marks it.
    const QString name = ViewName();
    const bool shortNames = ShortNamesInHeader();
    const bool units = FieldUnitsInHeader();
    ResetProperties();
    SetViewName(name);
    SetShortNamesInHeader(shortNames);
    SetFieldUnitsInHeader(units);
}

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexCxViews

void TKClass_KolvexCxViews::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KolvexCxView>());
}

void TKClass_KolvexCxViews::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KolvexCxView>();
}

TKClass_KolvexCxView* TKClass_KolvexCxViews::AddView(const QString& viewName)
{
    // No check for an existing name is made. If "Plan" is present and "plan" is added, ViewByName
    // keeps returning the first, so callers that need unique names look them up beforehand.
    auto* view = ObjectAs<TKClass_KolvexCxView>(AddClassToCollection(ClassOf<TKClass_KolvexCxView>()));
    view->SetViewName(viewName);
    return view;
}

TKClass_KolvexCxView* TKClass_KolvexCxViews::ViewByName(const QString& viewName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KolvexCxView* view = View(i);
        if (view && KolvexCxViewClasses_impl::sameName(view->ViewName(), viewName))
            return view;
    }
    return nullptr;
}

void TKClass_KolvexCxViews::GetViewNames(TStringList& list, bool addAutoSaveUserView) const
{
    list.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KolvexCxView* view = View(i);
        if (!view || (view->IsAutoSaveUserView() && !addAutoSaveUserView))
            continue;
        // The entry carries the view itself, because the shown text of the automatic view differs
        // from its ViewName. A list filled before DeleteView has to be refilled before its objects
        // are used again.
        list.AddObject(view->GUIViewName(), view);
    }
}

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexCxUserView

void TKClass_KolvexCxUserView::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropRelationName);
    InitKolvexClass(ClassOf<TKClass_KolvexCxViews>(), ObjViews);
    InitProperty(ClassOf<TK_PropertyString>(), PropLastView);
}

TKClass_KolvexCxView* TKClass_KolvexCxUserView::DefaultViewNeeded()
{
    // Looks before it adds, so repeated calls return the same automatic view instead of piling up
    // new ones.
    TKClass_KolvexCxViews* views = Views();
    TKClass_KolvexCxView* view = views->ViewByName(QString());
    return view ? view : views->AddView(QString());
}

TKClass_KolvexCxView* TKClass_KolvexCxUserView::ViewNeeded()
{
    // This comes first so that the automatic view exists even when a named one is returned. If
    // LastView names a view that has since been deleted, the lookup finds nothing and the
    // automatic view is returned; LastView itself is not changed.
    TKClass_KolvexCxView* automatic = DefaultViewNeeded();
    TKClass_KolvexCxView* last = Views()->ViewByName(LastView());
    return last ? last : automatic;
}

void TKClass_KolvexCxUserView::DeleteView(const QString& viewName)
{
    // An unknown name does nothing. An empty name frees the automatic view, which
    // DefaultViewNeeded creates again on its next call. Pointers to the freed view are invalid
    // afterwards.
    if (TKClass_KolvexCxView* view = Views()->ViewByName(viewName))
        Views()->FreeCollectionItem(view);
}

void TKClass_KolvexCxUserView::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    // The same identifier that LoadKolvexClassFromStream checks; the two must change together.
    identifier = STMIdf_GridUserView;
}

void TKClass_KolvexCxUserView::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // The check has to come before the records are read, so that a stream of another kind is
        // refused before its content is interpreted.
        memory.CheckStream(STMIdf_GridUserView);
        // The qualified name calls the base reader directly; an unqualified call would lead back
        // into this override.
        TK_Kolvex::LoadKolvexClassFromStream(&memory);
    });
}

// ---------------------------------------------------------------------------------------------
// Registration and storage

const QList<TK_KolvexClass>& KolvexCxViewModelClasses()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. A new view class belongs both here and in RegisterKolvexCxViewClasses.
    static const QList<TK_KolvexClass> classes = {
        TK_KolvexClass::Of<TKClass_KolvexCxColumn>(),  TK_KolvexClass::Of<TKClass_KolvexCxColumns>(),
        TK_KolvexClass::Of<TKClass_KolvexCxView>(),    TK_KolvexClass::Of<TKClass_KolvexCxFilter>(),
        TK_KolvexClass::Of<TKClass_KolvexCxFilters>(), TK_KolvexClass::Of<TKClass_KolvexCxViews>(),
        TK_KolvexClass::Of<TKClass_KolvexCxUserView>(),
    };
    return classes;
}

void RegisterKolvexCxViewClasses()
{
    // Stored data refers to the classes by these ids, so an id must stay with its class; swapping
    // two would make saved views read as the wrong class.
    RegisterModelClass<TKClass_KolvexCxColumn>(KolvexCxColumnClassID);
    RegisterModelClass<TKClass_KolvexCxColumns>(KolvexCxColumnsClassID);
    RegisterModelClass<TKClass_KolvexCxView>(KolvexCxViewClassID);
    RegisterModelClass<TKClass_KolvexCxFilter>(KolvexCxFilterClassID);
    RegisterModelClass<TKClass_KolvexCxFilters>(KolvexCxFiltersClassID);
    RegisterModelClass<TKClass_KolvexCxViews>(KolvexCxViewsClassID);
    RegisterModelClass<TKClass_KolvexCxUserView>(KolvexCxUserViewClassID);
}

bool SplitViewSettingsName(const QString& viewSettingsName, QString& registryPath, QString& section,
                           QString& valueName)
{
    QStringList parts;
    // Empty parts are dropped before counting, so later parts move up: "Grids| |Stock|Main" gives
    // Grids, Stock and Main, whereas "Grids||Main" leaves two parts and fails.
    for (const QString& part : viewSettingsName.split(QLatin1Char('|'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    if (parts.size() < 3) {
        registryPath.clear();
        section.clear();
        valueName.clear();
        return false;
    }
    // Only the first three remaining parts count; a fourth, as in "A|B|C|D", is ignored.
    registryPath = parts[0];
    section = parts[1];
    valueName = parts[2];
    return true;
}

bool SaveKolvexCxUserView(TKClass_KolvexCxUserView* userView, const QString& viewSettingsName)
{
    QString path, section, valueName;
    // A null user view is turned away before the name is split, and nothing is written in either
    // case.
    if (!userView || !SplitViewSettingsName(viewSettingsName, path, section, valueName))
        return false;
    userView->SaveKolvexClassToStreamRegistry(path, section, valueName);
    return true;
}

bool LoadKolvexCxUserView(TKClass_KolvexCxUserView* userView, const QString& viewSettingsName)
{
    QString path, section, valueName;
    if (!userView || !SplitViewSettingsName(viewSettingsName, path, section, valueName))
        return false;
    // The name is split just as for saving, so the same name leads to the same place. After a
    // false result the caller can still use ViewNeeded, which creates the automatic view if it is
    // absent.
    return userView->LoadKolvexClassFromStreamRegistry(path, section, valueName);
}
