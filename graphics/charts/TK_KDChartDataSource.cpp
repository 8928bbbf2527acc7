// STORED FORMAT: the data source of a chart series. A change needs a round-trip test.
#include "graphics/charts/TK_KDChartDataSource.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_TableSelection.h"

namespace TK_KDChartDataSource_impl {
namespace {

// The chart inside the chart parameters, its type property and the grain-size kind.
constexpr quint8 kChartParamsChart = 2;
constexpr quint8 kChartType = 1;
constexpr quint8 kChartTypeGrain = 8;

} // namespace
} // namespace TK_KDChartDataSource_impl

void TKClass_KDChartDataSource::InitProperties()
{
    TK_Kolvex::InitProperties();
    // InitProperty reports whether the property is new, and the default is set only then. Setting
    // it unconditionally would overwrite the type of an existing source. The query name, sample
    // number and last flag below follow the same pattern.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDataSourceType))
        SetDataSourceType(8);
    InitProperty(ClassOf<TK_PropertyString>(), PropINVArtenField);
    InitProperty(ClassOf<TK_PropertyString>(), PropINVArten);
    InitProperty(ClassOf<TK_PropertyByte>(), PropINVArtenExcl);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex);
    InitKolvexClass(ClassOf<TKClass_PreSelection>(), ObjPreSelection);
    InitKolvexClass(ClassOf<TKClass_TableSelection>(), ObjTableSelection);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropQueryName))
        SetQueryName(QStringLiteral("->UTQREP"));
    InitProperty(ClassOf<TK_PropertyString>(), PropNotUsedStringProperty1);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropSampleNumber))
        SetSampleNumber(1);
    // This class offers no accessor for the two NotUsed properties, yet they keep their ids 9 and
    // 11 in the stored object.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropNotUsedByteProperty1))
        SetPVBoolean(PropNotUsedByteProperty1, true);
}

TKClass_PreSelection* TKClass_KDChartDataSource::PreSelection() const
{
    return GetObjectAs<TKClass_PreSelection>(ObjPreSelection);
}

TKClass_TableSelection* TKClass_KDChartDataSource::TableSelection() const
{
    return GetObjectAs<TKClass_TableSelection>(ObjTableSelection);
}

bool TKClass_KDChartDataSource::SerieInGrainChart() const
{
    using namespace TK_KDChartDataSource_impl;
    // Goes up to the enclosing chart parameters, then down to the chart they hold; if either is
    // absent the answer is false.
    const TK_Kolvex* params = GetParentClass(KDChartParamsClassID);
    const TK_Kolvex* chart = params ? params->GetObjectAs<TK_Kolvex>(kChartParamsChart) : nullptr;
    // The class is checked before the type is read, because property ids are local to a class and
    // id 1 could be something else in another object.
    return chart && chart->IsClassType(KDChartClassID) && chart->GetPVByte(kChartType) == kChartTypeGrain;
}

TKClass_KQSingleQuery* TKClass_KDChartDataSource::QuerySource() const
{
    // Type and name must both fit. A new source already names "->UTQREP" but has type 8, so it
    // yields no query until the type is set to 0. Trimming serves only the test for blanks; the
    // lookup gets the name exactly as stored.
    const QString name = QueryName();
    if (DataSourceType() != QueryDataSource || name.trimmed().isEmpty())
        return nullptr;
    auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    // The lookup needs the enclosing element, so a source outside any graphic element has no
    // query.
    return element ? element->GetSourceQueryFromGroup(name) : nullptr;
}

QString TKClass_KDChartDataSource::UserClassName() const
{
    return MessageText(3141);
}

TK_KolvexClass TKClass_KDChartDataSource::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // Asked anew on each call, so the frame follows the current chart type; the tree below uses
    // the same test and therefore agrees with it.
    if (SerieInGrainChart())
        return TK_KolvexClass::Of<TKFrame_DataScourceGrain>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

void TKClass_KDChartDataSource::TreeViewUI_CreateChildNodes()
{
    TK_Kolvex::TreeViewUI_CreateChildNodes();
    // The nodes of the base class are already added at this point; a grain-size chart leaves out
    // only the two selections.
    if (SerieInGrainChart())
        return;
    if (PreSelection())
        TreeViewUI_AddChildClass(PreSelection());
    if (TableSelection())
        TreeViewUI_AddChildClass(TableSelection());
}

TK_Kolvex* TKClass_KDChartDataSource::GetFrameInfoHandler()
{
    // Outside a graphic element the choice falls back to the base class.
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}
