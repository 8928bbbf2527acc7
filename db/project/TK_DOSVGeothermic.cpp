/*
 * Turns the name=value lines of a geothermal site search into the stored properties of one
 * parameter object. InitProperties lays out the property slots, InitParameters fills them from
 * text, and GetMaxDistance reads the distance list that InitParameters leaves in ascending order.
 * Numbers are parsed leniently for the coordinates and strictly for the distances, where a bad
 * entry raises an error.
 */
#include "db/project/TK_DOSVGeothermic.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"
#include "core/collections/TStringList.h"
#include "core/util/NumberParsing.h"
#include "db/project/PJ_MapServices.h"

#include <algorithm>
#include <vector>

namespace TK_DOSVGeothermic_impl {
namespace {

// Used when the parameters name no distance, so the list is never left empty by InitParameters and
// GetMaxDistance then gives 2000.
constexpr quint32 kDefaultDistance = 2000;

// A real with "," or "." as decimal separator; 0 when empty or invalid.
double realValue(const QString& text)
{
    // The comma is turned into a point before parsing, so "1,5" and "1.5" both give 1.5.
    QString value = text.trimmed();
    value.replace(QLatin1Char(','), QLatin1Char('.'));
    double result = 0;
    return TryTextToFloat(value, QLatin1Char('.'), result) ? result : 0;
}

} // namespace
} // namespace TK_DOSVGeothermic_impl

void TKClass_DOSVGeothermic::InitProperties()
{
    // The base class sets up its own slots first. The numbers passed below identify the values in
    // stored class data, so changing or reusing one would misread existing data.
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchTable);
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchXField);
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchYField);
    InitProperty(ClassOf<TK_PropertyReal>(), PropSearchX);
    InitProperty(ClassOf<TK_PropertyReal>(), PropSearchY);
    InitProperty(ClassOf<TK_PropertyString>(), PropSearchCondition);
    // The one slot that holds an object instead of a plain value. InitParameters refills this list
    // in place and does not replace it.
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjCalculationDistances);
    InitProperty(ClassOf<TK_PropertyString>(), PropDepthIntervals);
    InitProperty(ClassOf<TK_PropertyString>(), PropLegendFile);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropWLFLegendID);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropDISLegendID);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCreateSitePlan);
    InitProperty(ClassOf<TK_PropertyString>(), PropGeolPosShape);
    InitProperty(ClassOf<TK_PropertyString>(), PropGeolPosField);
    InitProperty(ClassOf<TK_PropertyString>(), PropDGMFile);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropSourceEPSG);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropDestEPSG);
}

qint32 TKClass_DOSVGeothermic::GetMaxDistance() const
{
    // Takes the last entry without comparing, which is the greatest only while the list is
    // ascending: 100, 500, 2000 gives 2000.
    const TKClass_IDList* distances = CalculationDistances();
    if (!distances || distances->Count() == 0)
        return 0;
    return qint32(distances->GetID(distances->Count() - 1));
}

void TKClass_DOSVGeothermic::InitParameters(const TStringList& Parameters)
{
    using namespace TK_DOSVGeothermic_impl;
    SetSearchTable(Parameters.Values(QStringLiteral("SearchTable")));
    SetSearchXField(Parameters.Values(QStringLiteral("SearchXField")));
    SetSearchYField(Parameters.Values(QStringLiteral("SearchYField")));
    double x = realValue(Parameters.Values(QStringLiteral("SearchX")));
    double y = realValue(Parameters.Values(QStringLiteral("SearchY")));
    qint32 sourceEPSG = 0;
    qint32 destEPSG = 0;
    // Both codes must parse before a conversion is tried. It works on the local x and y, so the
    // properties receive only the final point.
    if (TryTextToInt32(Parameters.Values(QStringLiteral("SourceEPSG")).trimmed(), sourceEPSG)
        && TryTextToInt32(Parameters.Values(QStringLiteral("DestEPSG")).trimmed(), destEPSG)) {
        if (IKolvexGISPointValues* gis = KolvexGISPointValues())
            gis->ConvertCoordinate2D(sourceEPSG, destEPSG, x, y);
    }
    SetSearchX(x);
    SetSearchY(y);
    SetSearchCondition(Parameters.Values(QStringLiteral("SearchCondition")));

    // All entries are checked before the list changes.
    std::vector<quint32> distances;
    for (const QString& part : Parameters.Values(QStringLiteral("CalculationDistances")).split(QLatin1Char(','))) {
        const QString entry = part.trimmed();
        // Splitting an empty text yields one empty piece, so a missing parameter ends up with no
        // distances instead of an error.
        if (entry.isEmpty())
            continue;
        // An entry that is no integer leaves the method here: the search properties set above keep
        // their new values, while the distance list and everything below stay as they were.
        distances.push_back(quint32(TextToInt32(entry)));
    }
    // std::unique removes only neighbouring duplicates, hence the sorting first: "500,,100, 500"
    // is read as 500, 100, 500, sorted to 100, 500, 500 and reduced to 100, 500.
    std::sort(distances.begin(), distances.end());
    distances.erase(std::unique(distances.begin(), distances.end()), distances.end());
    if (distances.empty())
        distances.push_back(kDefaultDistance);
    TKClass_IDList* list = CalculationDistances();
    // Empties the list by always deleting the id at the front, so no index has to be adjusted
    // while it shrinks.
    while (list->Count() > 0)
        list->DeleteID(list->GetID(0));
    for (const quint32 distance : distances)
        list->AddID(distance);

    SetDepthIntervals(Parameters.Values(QStringLiteral("DepthIntervals")));
    SetLegendFile(Parameters.Values(QStringLiteral("LegendFile")));
    // Shared by the three optional numbers below and used only after a successful parse, so a
    // missing or invalid one keeps the property's former value. The text properties, in contrast,
    // are overwritten in every case.
    qint32 number = 0;
    if (TryTextToInt32(Parameters.Values(QStringLiteral("WLFLegendID")).trimmed(), number))
        SetWLFLegendID(number);
    if (TryTextToInt32(Parameters.Values(QStringLiteral("DISLegendID")).trimmed(), number))
        SetDISLegendID(number);
    SetGeolPosShape(Parameters.Values(QStringLiteral("GeolPosShape")));
    SetGeolPosField(Parameters.Values(QStringLiteral("GeolPosField")));
    SetDGMFile(Parameters.Values(QStringLiteral("DGMFile")));
    // Any integer other than 1 clears the option, so 2 gives 0.
    if (TryTextToInt32(Parameters.Values(QStringLiteral("CreateSitePlan")).trimmed(), number))
        SetCreateSitePlan(number == 1 ? 1 : 0);
}

void RegisterDOSVGeothermicClass()
{
    // A class already registered under the id stays in force, which also makes a repeated call
    // harmless.
    if (!GetKolvexClass(DOSVGeothermicClassID))
        RegisterModelClass<TKClass_DOSVGeothermic>(DOSVGeothermicClassID);
}
