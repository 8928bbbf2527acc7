/*
 * Keeps formula rules as stored properties and converts them from older rule objects and to and
 * from a line-based text. A rule scans its own formula for offset variables and data type codes,
 * and the collection merges these results over its rules into one list. Text export and import
 * mirror each other: values are escaped so that each fits on one line, and on import a section
 * header starts a rule that the following lines fill. Nothing here evaluates a formula; the
 * run-time result is only reset and copied.
 */
#include "measurements/TK_Plausibility.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_DataTypeOptions.h"
#include "core/model/TK_Property.h"
#include "core/util/TextFiles.h"

#include <QtCore/QRegularExpression>

void TKClass_Plausibility::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropFormula);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropMessageMacro);
    // SetEnabled runs only when InitProperty returns true; otherwise the property keeps the value
    // it has.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEnabled))
        SetEnabled(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropPlausiType);
    InitProperty(ClassOf<TK_PropertyByte>(), PropPlausiMode);
}

void TKClass_Plausibility::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    DestFieldIndex = -1;
    // A rule starts as plausible, so IsPlausible says nothing about the data while PlausiState is
    // still pstate_NotCalculated.
    IsPlausible = true;
    PlausiState = pstate_NotCalculated;
}

void TKClass_Plausibility::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The const_cast only serves the call of ObjectAs; the result is const again and the source is
    // not changed. If it is null, just the base part has been copied.
    if (const auto* other = ObjectAs<const TKClass_Plausibility>(const_cast<TK_Kolvex*>(source))) {
        DestFieldIndex = other->DestFieldIndex;
        IsPlausible = other->IsPlausible;
        PlausiState = other->PlausiState;
    }
}

QStringList TKClass_Plausibility::MacroVariables() const
{
    // The lookbehind stops a match from starting inside a longer name, and the parentheses must
    // hold nothing but an offset: DEPTH(-~) and ABC:DEPTH( 2 ) match, SIN(X) does not.
    static const QRegularExpression variable(
        QStringLiteral(R"((?<![A-Za-z0-9_:.])[A-Za-z_][A-Za-z0-9_:.$]*\(\s*(?:[+-]?~|[+-]?[0-9]+)\s*\))"));
    QStringList variables;
    for (QRegularExpressionMatchIterator it = variable.globalMatch(Formula()); it.hasNext();) {
        const QString text = it.next().captured(0);
        // Spellings that differ only in case count as one variable; the first one found is kept.
        if (!variables.contains(text, Qt::CaseInsensitive))
            variables.append(text);
    }
    return variables;
}

QStringList TKClass_Plausibility::UsedDataTypes() const
{
    // The code must be exactly three characters long: ABC:X gives ABC, while ABCD:X gives nothing,
    // because BCD is preceded by a letter. A digit after the colon does not match either.
    static const QRegularExpression reference(QStringLiteral(R"((?<![A-Za-z0-9_])([A-Za-z0-9$]{3}):[A-Za-z_])"));
    QStringList codes;
    for (QRegularExpressionMatchIterator it = reference.globalMatch(Formula()); it.hasNext();) {
        const QString code = it.next().captured(1);
        if (!codes.contains(code, Qt::CaseInsensitive))
            codes.append(code);
    }
    return codes;
}

void TKClass_Plausibility::SetToGC(const TDTO_Plausibility& Old)
{
    SetName(Old.PL_Name);
    SetFormula(Old.PL_Expression);
    SetMessageMacro(Old.PL_Message);
    SetEnabled(Old.GetEnabled());
    // Only two of the three kinds can result here; pt_CalcField is not among them.
    SetPlausiType(Old.GetIsErrorType() ? pt_Error : pt_Message);
    SetPlausiMode(pm_UnPlausible);
}

// ---------------------------------------------------------------------------------------------

void TKClass_Plausibilities::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Plausibility>());
}

void TKClass_Plausibilities::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Plausibility>();
}

TKClass_Plausibility* TKClass_Plausibilities::Plausibility(qsizetype index) const
{
    return ObjectAs<TKClass_Plausibility>(CollectionItemClass(index));
}

TKClass_Plausibility* TKClass_Plausibilities::AddPlausibility(const QString& Name, const QString& Formula,
                                                              const QString& MessageMacro)
{
    // The cast is unchecked and relies on the class requested in the same call.
    auto* rule = static_cast<TKClass_Plausibility*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_Plausibility>()));
    rule->SetName(Name);
    rule->SetFormula(Formula);
    rule->SetMessageMacro(MessageMacro);
    return rule;
}

void TKClass_Plausibilities::CalcAllMacroVariables(TStringList& List) const
{
    List.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Plausibility* rule = Plausibility(i);
        for (const QString& variable : rule ? rule->MacroVariables() : QStringList()) {
            if (List.IndexOf(variable) < 0)
                List.Add(variable);
        }
    }
}

void TKClass_Plausibilities::GetUsedDataTypes(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Plausibility* rule = Plausibility(i);
        for (const QString& code : rule ? rule->UsedDataTypes() : QStringList()) {
            bool known = false;
            // The list is not cleared first, so several collections can add to one list; codes
            // already in it count as known.
            for (qsizetype k = 0; k < List.Count() && !known; ++k)
                known = List.Strings(k).compare(code, Qt::CaseInsensitive) == 0;
            if (!known)
                List.Add(code);
        }
    }
}

void TKClass_Plausibilities::SetToGC(const TColl* Plausibilities)
{
    // The present rules go before the source is looked at, so a null source leaves the collection
    // empty.
    FreeAll();
    for (qsizetype i = 0; Plausibilities && i < Plausibilities->Count(); ++i) {
        if (const auto* old = ObjectAs<TDTO_Plausibility>(Plausibilities->At(i)))
            static_cast<TKClass_Plausibility*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_Plausibility>()))
                ->SetToGC(*old);
    }
}

namespace TK_Plausibility_impl {
namespace {

// Doubling the backslash keeps a literal backslash followed by n apart from an escaped line break.
// The kind of line break is not preserved: LF, CR LF and a lone CR all come back as LF.
QString escapeValue(const QString& value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\')
            text += QStringLiteral("\\\\");
        else if (c == u'\n')
            text += QStringLiteral("\\n");
        else if (c == u'\r') {
            // CR LF is consumed as a pair, so it gives one break and not two.
            if (i + 1 < value.size() && value.at(i + 1) == u'\n')
                ++i;
            text += QStringLiteral("\\n");
        } else
            text += c;
    }
    return text;
}

// Works from left to right and consumes an escape in one step, so \\n gives a backslash and the
// letter n, not a line break. An unknown escape or a trailing backslash stays as written.
QString unescapeValue(const QString& text)
{
    QString value;
    value.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (next == u'n') {
                value += u'\n';
                ++i;
                continue;
            }
            if (next == u'\\') {
                value += u'\\';
                ++i;
                continue;
            }
        }
        value += c;
    }
    return value;
}

} // namespace
} // namespace TK_Plausibility_impl

QString TKClass_Plausibilities::PlausisText() const
{
    using namespace TK_Plausibility_impl;
    QString text;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Plausibility* rule = Plausibility(i);
        if (!rule)
            continue;
        text += QStringLiteral("[Rule]\n");
        text += QStringLiteral("Name=") + escapeValue(rule->Name()) + u'\n';
        text += QStringLiteral("Enabled=") + (rule->Enabled() ? u'1' : u'0') + u'\n';
        // Kind and mode are written as enumerator numbers, while the import maps fixed numbers
        // back, so reordering either enum would break the round trip.
        text += QStringLiteral("Type=") + QString::number(int(rule->PlausiType())) + u'\n';
        text += QStringLiteral("Mode=") + QString::number(int(rule->PlausiMode())) + u'\n';
        text += QStringLiteral("Formula=") + escapeValue(rule->Formula()) + u'\n';
        text += QStringLiteral("Message=") + escapeValue(rule->MessageMacro()) + u'\n';
        text += u'\n';
    }
    return text;
}

void TKClass_Plausibilities::AddPlausisFromText(const QString& Text)
{
    using namespace TK_Plausibility_impl;
    TKClass_Plausibility* rule = nullptr;
    for (QString line : Text.split(u'\n')) {
        // Removes the rest of a CR LF line end; the values are not trimmed, so the CR would
        // otherwise end up in them.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.compare(QLatin1String("[Rule]"), Qt::CaseInsensitive) == 0) {
            rule = AddPlausibility(QString(), QString(), QString());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips blank lines and everything before the first section header.
        if (!rule || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // Only the first equals sign separates key and value, so Formula=A=B gives A=B, and spaces
        // around the value survive.
        const QString value = unescapeValue(line.mid(equals + 1));
        const auto is = [&key](const char* name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        if (is("Name")) {
            rule->SetName(value);
        } else if (is("Enabled")) {
            // Only 0 disables the rule; an empty value enables it.
            rule->SetEnabled(value.trimmed() != QLatin1String("0"));
        } else if (is("Type")) {
            const int type = value.trimmed().toInt();
            // toInt gives 0 for text that is not a number, so such text and unknown numbers end as
            // pt_Error.
            rule->SetPlausiType(type == 1 ? pt_Message : type == 2 ? pt_CalcField : pt_Error);
        } else if (is("Mode")) {
            rule->SetPlausiMode(value.trimmed().toInt() == 1 ? pm_UnPlausible : pm_Plausible);
        } else if (is("Formula")) {
            rule->SetFormula(value);
        } else if (is("Message")) {
            rule->SetMessageMacro(value);
        }
    }
}

void TKClass_Plausibilities::ImportPlausis(const QString& FileName)
{
    // The text is loaded before the first rule is added. Importing an export into the same
    // collection doubles its rules.
    AddPlausisFromText(LoadTextFile(FileName));
}

void TKClass_Plausibilities::ExportPlausis(const QString& FileName) const
{
    SaveTextFileUTF8(FileName, PlausisText());
}
