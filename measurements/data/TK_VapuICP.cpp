/*
 * Reads the text of an ICP result file into samples with result entries and binds those entries to
 * database parameters. The reader cuts the text into blocks and stores each result with its
 * laboratory name, unit and value text. Matching is a separate, repeatable step: it needs a loaded
 * parameter map and the offered parameters, clears the earlier bindings, then finds an entry for
 * each parameter by regular expression and converts its value. The text as read stays in the
 * default text, so another matching with other settings starts from the same values.
 */
#include "measurements/data/TK_VapuICP.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "measurements/TK_MesUnits.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "ui/forms/files/KolvexRegExUtils.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_VapuICP_impl {
namespace {

// Splits at any of the three line-end styles. Empty lines are kept, because the reader counts
// lines and ends a result list at an empty one.
QStringList textLines(QString text)
{
    // Pairs are replaced first. If single carriage returns went first, "a\r\nb" would become "a",
    // an empty line and "b", and that empty line would end a result list too early.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

// The rest of the line after the first occurrence of the key; empty without it.
QString restAfter(const QString& line, const QString& key)
{
    const qsizetype at = line.indexOf(key);
    return at < 0 ? QString() : line.mid(at + key.size());
}

bool passesParamType(const QString& group, qint32 paramType)
{
    // Solids and eluates split the groups between them without overlap; any other value, such as
    // vicp_Water, lets every group through.
    switch (paramType) {
    case vicp_Solids:
        return !IsVapuICPEluateGroup(group);
    case vicp_Eluates:
        return IsVapuICPEluateGroup(group);
    default:
        return true;
    }
}

} // namespace
} // namespace TK_VapuICP_impl

bool IsVapuICPEluateGroup(const QString& group)
{
    static const QStringList eluateGroups{u"ELU"_s, u"CO2"_s, u"48H"_s, u"ANE"_s, u"ORE"_s, u"MIE"_s};
    // Blanks around the group and its case do not matter, so " elu " counts as "ELU". An empty
    // group is not in the list and thus passes as a solid.
    return eluateGroups.contains(group.trimmed(), Qt::CaseInsensitive);
}

// ---- Parameter map -----------------------------------------------------------------------

void TKClass_VapuICPMatchParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldName);
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldUnit);
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldMatch);
}

void TKClass_VapuICPMatchParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Names the item class of the collection; GetCollectionClassInfo and AddMatchParam use the
    // same class, and the three must stay in step.
    LoadClassCollection(ClassOf<TKClass_VapuICPMatchParam>());
}

void TKClass_VapuICPMatchParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_VapuICPMatchParam>();
}

TKClass_VapuICPMatchParam* TKClass_VapuICPMatchParams::MatchParam(qsizetype index) const
{
    return ObjectAs<TKClass_VapuICPMatchParam>(CollectionItemClass(index));
}

TKClass_VapuICPMatchParam* TKClass_VapuICPMatchParams::FindMatchParam(const QString& fieldName) const
{
    // The first entry wins, so when the map lists a parameter twice, the later line has no effect.
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_VapuICPMatchParam* param = MatchParam(i);
        if (param && param->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return param;
    }
    return nullptr;
}

TKClass_VapuICPMatchParam* TKClass_VapuICPMatchParams::AddMatchParam(const QString& fieldName,
                                                                     const QString& fieldUnit,
                                                                     const QString& fieldMatch)
{
    // The cast is unchecked and relies on the class passed in the same call being the one that is
    // created.
    auto* param = static_cast<TKClass_VapuICPMatchParam*>(
        AddClassToCollection(TK_KolvexClass::Of<TKClass_VapuICPMatchParam>()));
    param->SetFieldName(fieldName);
    param->SetFieldUnit(fieldUnit);
    param->SetFieldMatch(fieldMatch);
    return param;
}

void TKClass_VapuICPMatchParams::LoadFromText(const QString& text)
{
    FreeAll();
    for (const QString& line : TK_VapuICP_impl::textLines(text)) {
        QStringList parts;
        // Empty parts are dropped before counting: "Pb; mg/l;;Pb" gives three parts and is
        // accepted, while "Pb;;Pb" gives two and is skipped.
        for (const QString& part : line.split(u';')) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                parts.append(trimmed);
        }
        if (parts.size() == 3)
            AddMatchParam(parts.at(0), parts.at(1), parts.at(2));
    }
}

void TKClass_VapuICPMatchParams::LoadFromFile(const QString& fileName)
{
    // Clears the map before reading, since LoadFromText, which clears it too, is not reached when
    // the file cannot be loaded.
    FreeAll();
    LoadFromText(LoadTextFile(fileName));
}

// ---- Samples -----------------------------------------------------------------------------

void TKClass_VapuICPSample::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSampleName);
    InitProperty(ClassOf<TK_PropertyString>(), PropOrderName);
    // The result entries are a child object of the sample, so FieldDefs() is used below without a
    // null check.
    InitKolvexClass(ClassOf<TKClass_FieldDefs>(), ObjFieldDefs);
    InitProperty(ClassOf<TK_PropertyString>(), PropSampleID);
}

TKClass_FieldDefs* TKClass_VapuICPSample::FieldDefs() const
{
    return GetObjectAs<TKClass_FieldDefs>(ObjFieldDefs);
}

TKClass_FieldDef* TKClass_VapuICPSample::AddResult(const QString& resultName, const QString& unit,
                                                   const QString& value)
{
    QString valueText = value;
    // Only the first "<" is replaced, so "<0.05" is stored as "-0.05". The minus keeps the mark of
    // a value below the limit in a form that can still be read as a number and converted.
    if (const qsizetype less = valueText.indexOf(u'<'); less >= 0)
        valueText[less] = u'-';
    // The name stays empty, which means not bound; the laboratory's name goes into the long name,
    // where the matching looks for it.
    TKClass_FieldDef* entry = FieldDefs()->AddField(QString(), u"C"_s, 0, 0, resultName);
    entry->SetField_Unit(unit);
    entry->SetField_Def(valueText);
    entry->ValueS = valueText;
    return entry;
}

TKClass_FieldDef* TKClass_VapuICPSample::FindBoundResult(const QString& paramName) const
{
    // Unbound entries have an empty name, so without this check an empty parameter name would find
    // the first of them.
    if (paramName.isEmpty())
        return nullptr;
    const TKClass_FieldDefs* entries = FieldDefs();
    for (qsizetype i = 0; i < entries->Count(); ++i) {
        TKClass_FieldDef* entry = entries->GetFieldDef(i);
        if (entry && entry->Field_Name().compare(paramName, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

void TKClass_VapuICPSample::MatchFieldDefs(const TKClass_FieldDefs* offeredParams,
                                           const TKClass_VapuICPMatchParams* matchParams, qint32 paramType,
                                           const TKClass_MesUnits* units)
{
    TKClass_FieldDefs* entries = FieldDefs();
    // Runs even if nothing can be matched afterwards, so bindings and converted values of an
    // earlier run do not survive a change of map or filter.
    for (qsizetype i = 0; i < entries->Count(); ++i) {
        TKClass_FieldDef* entry = entries->GetFieldDef(i);
        entry->SetField_Name(QString());
        entry->ValueS = entry->Field_Def();
    }
    if (!offeredParams || !matchParams)
        return;
    // Looked up at call time, so the list installed at that moment is used; it may still be null,
    // which the factor below allows for.
    if (!units)
        units = KolvexMesUnits();

    // The offered parameters lead the search, not the entries: results that no parameter asks for
    // stay unbound.
    for (qsizetype p = 0; p < offeredParams->Count(); ++p) {
        const TKClass_FieldDef* param = offeredParams->GetFieldDef(p);
        if (!param || !TK_VapuICP_impl::passesParamType(param->Field_Grp(), paramType))
            continue;
        const TKClass_VapuICPMatchParam* map = matchParams->FindMatchParam(param->Field_Name());
        if (!map)
            continue;
        // The beginning must stand at the very start of the name and be followed by a digit. With
        // "Pb", the name "pb220" matches, while "Pb" alone and "x Pb220" do not. The map text is
        // inserted unescaped, so its regular-expression characters keep their meaning.
        const QString pattern = u"(?im)\\A"_s + map->FieldMatch() + u"\\d+"_s;
        for (qsizetype i = 0; i < entries->Count(); ++i) {
            TKClass_FieldDef* entry = entries->GetFieldDef(i);
            QString matched;
            try {
                matched = RegExFirstMatch(entry->Field_Long(), pattern);
            } catch (EKolvexError& error) {
                // Adds the map line in the same form as in the map text, so the user can find the
                // entry whose expression failed, then passes the same error on.
                error.AddErrorLine(map->FieldName() + u';' + map->FieldUnit() + u';' + map->FieldMatch());
                throw;
            }
            if (matched.isEmpty())
                continue;
            entry->SetField_Name(param->Field_Name());
            double value = 0.0;
            // A text that is not a finite number keeps the text as read, but the entry is bound
            // all the same.
            if (StrToRealChecked(entry->Field_Def(), value) && std::isfinite(value)) {
                const double factor = units ? units->GetFactor(entry->Field_Unit(), map->FieldUnit()) : 1.0;
                // Computed from the text as read, not from an earlier conversion: "-0.05" with a
                // factor of 1000 gives -50, on every run.
                const double converted = value * factor;
                if (std::isfinite(converted))
                    entry->ValueS = FloatToStrShortLocal(converted);
            }
            // Stops at the first matching entry, so of several results for one parameter, such as
            // different wavelengths, the one listed first in the file is taken.
            break;
        }
    }
}

void TKClass_VapuICPSamples::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_VapuICPSample>());
}

void TKClass_VapuICPSamples::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_VapuICPSample>();
}

TKClass_VapuICPSample* TKClass_VapuICPSamples::Sample(qsizetype index) const
{
    return ObjectAs<TKClass_VapuICPSample>(CollectionItemClass(index));
}

TKClass_VapuICPSample* TKClass_VapuICPSamples::AddSample()
{
    return static_cast<TKClass_VapuICPSample*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_VapuICPSample>()));
}

TKClass_VapuICPSample* TKClass_VapuICPSamples::FindSampleByName(const QString& sampleName) const
{
    // Compares exactly, including case and blanks, unlike the parameter lookups above. The name is
    // stored untrimmed by the reader.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_VapuICPSample* sample = Sample(i); sample && sample->SampleName() == sampleName)
            return sample;
    return nullptr;
}

TKClass_VapuICPSample* TKClass_VapuICPSamples::FindSampleByID(const QString& sampleID) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_VapuICPSample* sample = Sample(i); sample && sample->SampleID() == sampleID)
            return sample;
    return nullptr;
}

// ---- File --------------------------------------------------------------------------------

void TKClass_VapuICPFile::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_VapuICPSamples>(), ObjSamples);
    InitKolvexClass(ClassOf<TKClass_VapuICPMatchParams>(), ObjMatchParams);
}

void TKClass_VapuICPFile::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // A new object filters for solids until the caller sets another type; the value is not
    // registered as a property.
    ParamType = vicp_Solids;
}

void TKClass_VapuICPFile::FillSamplesFromText(const QString& text)
{
    static const QString sampleKey = u"Probenname="_s;
    static const QString idKey = u"Probe="_s;
    static const QString orderKey = u"Projekt="_s;
    static const QString resultsLine = u"[Ergebnisse]"_s;

    const QStringList lines = TK_VapuICP_impl::textLines(text);
    const qsizetype count = lines.size();
    qsizetype i = 0;
    while (i < count) {
        // Anything outside a block is skipped line by line until a line with the sample key turns
        // up.
        if (!lines.at(i).contains(sampleKey)) {
            ++i;
            continue;
        }
        TKClass_VapuICPSample* sample = Samples()->AddSample();
        sample->SetSampleName(TK_VapuICP_impl::restAfter(lines.at(i), sampleKey));
        qsizetype next = i + 1;
        // The header up to "[Ergebnisse]"; a following block ends the search.
        qsizetype results = -1;
        // The search leaves out the line directly below the sample name. Without a results line
        // before the next block or the end of the text, results stays at -1.
        for (qsizetype h = i + 2; h < count; ++h) {
            const QString& line = lines.at(h);
            if (line.contains(sampleKey))
                break;
            if (line.trimmed() == resultsLine) {
                results = h;
                break;
            }
            // The sample name line cannot be taken for the ID, since "Probenname=" does not
            // contain "Probe=". If a key occurs more than once in the header, the last line wins.
            if (line.contains(idKey))
                sample->SetSampleID(TK_VapuICP_impl::restAfter(line, idKey));
            if (line.contains(orderKey))
                sample->SetOrderName(TK_VapuICP_impl::restAfter(line, orderKey));
        }
        if (results >= 0) {
            // Skips the line below the marker: with "[Ergebnisse]" at index 10, reading starts at
            // index 12. Past the end of the text the loop simply does not run.
            qsizetype r = results + 2;
            for (; r < count && !lines.at(r).trimmed().isEmpty(); ++r) {
                QStringList parts = lines.at(r).split(u';');
                // A short line is passed over without ending the list; only a blank line or the
                // end of the text does that. Parts after the third are ignored.
                if (parts.size() < 3)
                    continue;
                sample->AddResult(parts.at(0).trimmed(), parts.at(1).trimmed(), parts.at(2).trimmed());
            }
            next = std::max(next, r);
        }
        // Continues behind the results that were read, or on the line after the sample name when
        // there were none, so a block that follows directly is still found.
        i = next;
    }
}

void TKClass_VapuICPFile::FillSamplesFromFile(const QString& fileName)
{
    // An empty name or a path that is not a file is left out quietly, so only a file that exists
    // but cannot be read raises an error.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    FillSamplesFromText(LoadTextFile(fileName));
}

void TKClass_VapuICPFile::MatchSample(TKClass_VapuICPSample* sample, const TKClass_FieldDefs* offeredParams,
                                      const TKClass_MesUnits* units) const
{
    // A null sample is ignored. The filter is read at this moment, so ParamType has to be set
    // before the call.
    if (sample)
        sample->MatchFieldDefs(offeredParams, MatchParams(), ParamType, units);
}

void RegisterVapuICPClasses()
{
    // Registers the collections together with their item classes under the IDs from the header.
    RegisterModelClass<TKClass_VapuICPSample>(VapuICPSampleClassID);
    RegisterModelClass<TKClass_VapuICPSamples>(VapuICPSamplesClassID);
    RegisterModelClass<TKClass_VapuICPFile>(VapuICPFileClassID);
    RegisterModelClass<TKClass_VapuICPMatchParam>(VapuICPMatchParamClassID);
    RegisterModelClass<TKClass_VapuICPMatchParams>(VapuICPMatchParamsClassID);
}
