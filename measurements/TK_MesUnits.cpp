#include "measurements/TK_MesUnits.h"

#include "core/model/TK_Property.h"

#include <utility>

namespace TK_MesUnits_impl {
namespace {

TKClass_MesUnits*& installedUnits()
{
    static TKClass_MesUnits* units = nullptr;
    return units;
}

QString normalised(const QString& name)
{
    QString text = name.trimmed();
    text.replace(QChar(0x03BC), QChar(0x00B5));
    return text;
}

struct TStandardUnit {
    const char16_t* Name;
    const char16_t* Base;
    double Factor;
};

// Mass concentrations (mg/l), contents (mg/kg), lengths (m), masses (kg), pressures and
// stresses (kPa), conductivities (µS/cm), flows (l/s), times (s) and fractions (%).
constexpr TStandardUnit kStandardUnits[] = {
    {u"g/l", u"mg/l", 1000.0},        {u"mg/l", u"mg/l", 1.0},         {u"\u00B5g/l", u"mg/l", 1e-3},
    {u"ug/l", u"mg/l", 1e-3},         {u"ng/l", u"mg/l", 1e-6},        {u"kg/m\u00B3", u"mg/l", 1000.0},
    {u"g/m\u00B3", u"mg/l", 1.0},          {u"mg/m\u00B3", u"mg/l", 1e-3},       {u"g/kg", u"mg/kg", 1000.0},
    {u"mg/kg", u"mg/kg", 1.0},        {u"\u00B5g/kg", u"mg/kg", 1e-3},      {u"ug/kg", u"mg/kg", 1e-3},
    {u"ng/kg", u"mg/kg", 1e-6},       {u"km", u"m", 1000.0},           {u"m", u"m", 1.0},
    {u"dm", u"m", 0.1},               {u"cm", u"m", 0.01},             {u"mm", u"m", 0.001},
    {u"\u00B5m", u"m", 1e-6},              {u"ft", u"m", 0.3048},           {u"in", u"m", 0.0254},
    {u"yd", u"m", 0.9144},            {u"t", u"kg", 1000.0},           {u"kg", u"kg", 1.0},
    {u"g", u"kg", 1e-3},              {u"mg", u"kg", 1e-6},            {u"lb", u"kg", 0.45359237},
    {u"Pa", u"kPa", 1e-3},            {u"hPa", u"kPa", 0.1},           {u"kPa", u"kPa", 1.0},
    {u"MPa", u"kPa", 1000.0},         {u"mbar", u"kPa", 0.1},          {u"bar", u"kPa", 100.0},
    {u"kN/m\u00B2", u"kPa", 1.0},          {u"MN/m\u00B2", u"kPa", 1000.0},      {u"psi", u"kPa", 6.894757293168},
    {u"\u00B5S/cm", u"\u00B5S/cm", 1.0},        {u"mS/cm", u"\u00B5S/cm", 1000.0},    {u"mS/m", u"\u00B5S/cm", 10.0},
    {u"S/m", u"\u00B5S/cm", 10000.0},      {u"l/s", u"l/s", 1.0},           {u"l/min", u"l/s", 1.0 / 60.0},
    {u"m\u00B3/h", u"l/s", 1000.0 / 3600.0}, {u"m\u00B3/s", u"l/s", 1000.0},     {u"s", u"s", 1.0},
    {u"min", u"s", 60.0},             {u"h", u"s", 3600.0},            {u"d", u"s", 86400.0},
    {u"%", u"%", 1.0},                {u"\u2030", u"%", 0.1},
};

} // namespace
} // namespace TK_MesUnits_impl

TKClass_MesUnits* KolvexMesUnits()
{
    return TK_MesUnits_impl::installedUnits();
}

TKClass_MesUnits* InstallKolvexMesUnits(TKClass_MesUnits* units)
{
    return std::exchange(TK_MesUnits_impl::installedUnits(), units);
}

void TKClass_MesUnit::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropBaseUnit);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropFactor))
        SetFactor(1.0);
}

void TKClass_MesUnits::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MesUnit>());
}

void TKClass_MesUnits::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MesUnit>();
}

TKClass_MesUnit* TKClass_MesUnits::Unit(qsizetype index) const
{
    return ObjectAs<TKClass_MesUnit>(CollectionItemClass(index));
}

TKClass_MesUnit* TKClass_MesUnits::FindUnit(const QString& Name) const
{
    const QString wanted = TK_MesUnits_impl::normalised(Name);
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MesUnit* unit = Unit(i);
        if (unit && TK_MesUnits_impl::normalised(unit->Name()).compare(wanted, Qt::CaseInsensitive) == 0)
            return unit;
    }
    return nullptr;
}

TKClass_MesUnit* TKClass_MesUnits::AddUnit(const QString& Name, const QString& BaseUnit, double Factor)
{
    auto* unit = static_cast<TKClass_MesUnit*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_MesUnit>()));
    unit->SetName(Name);
    unit->SetBaseUnit(BaseUnit);
    unit->SetFactor(Factor);
    return unit;
}

double TKClass_MesUnits::GetFactor(const QString& FromUnit, const QString& ToUnit) const
{
    using namespace TK_MesUnits_impl;
    if (normalised(FromUnit).compare(normalised(ToUnit), Qt::CaseInsensitive) == 0)
        return 1.0;
    const TKClass_MesUnit* from = FindUnit(FromUnit);
    const TKClass_MesUnit* to = FindUnit(ToUnit);
    if (!from || !to || from->Factor() == 0.0 || to->Factor() == 0.0 ||
        normalised(from->BaseUnit()).compare(normalised(to->BaseUnit()), Qt::CaseInsensitive) != 0)
        return 1.0;
    return from->Factor() / to->Factor();
}

void TKClass_MesUnits::InitStandardUnits()
{
    FreeAll();
    for (const auto& unit : TK_MesUnits_impl::kStandardUnits)
        AddUnit(QString::fromUtf16(unit.Name), QString::fromUtf16(unit.Base), unit.Factor);
}
