/*
 * Checks records and fills dependent fields by rules tied to particular table descriptors and
 * field names. TK_TableRules_CheckRecord stops at the first violated rule and reports its field
 * and message, while TK_TableRules_Recalculate reacts to one changed field and writes the derived
 * ones. Both wrap table and record in a RuleContext, which finds fields by name and lets rules
 * pass over fields the table lacks. The TK25 sheet check depends on a function that has to be
 * installed beforehand.
 */
#include "tables/TK_Table_Rules.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberParsing.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <cmath>

namespace TK_Table_Rules_impl {
namespace {

// Holds the one installed function for the whole program, null until something is installed. The
// reference lets the installer replace it and the reader fetch it from the same place.
TKolvexTK25SheetText& tk25Function()
{
    static TKolvexTK25SheetText function = nullptr;
    return function;
}

// Field access by name for one record of one table.
struct RuleContext {
    const TKClass_Table& table;
    TKClass_Record* record;
    // Set for the record check and null during recalculation, whereas calculated is the reverse.
    // With fields null, inFields is false for all names.
    const TKClass_IDList* fields = nullptr;
    TKClass_IDList* calculated = nullptr;

    qint32 index(const char* name) const
    {
        const TKClass_FieldDefs* defs = table.GetFieldDefs();
        return defs ? defs->FindFieldIndex(QString::fromLatin1(name)) : -1;
    }
    bool has(const char* name) const { return index(name) >= 0; }
    // True when the table has the field and the caller's list contains it. The check uses this to
    // leave alone rules about fields that are not being checked.
    bool inFields(const char* name) const
    {
        const qint32 i = index(name);
        return i >= 0 && fields && fields->HasID(quint32(i));
    }
    QString text(const char* name) const
    {
        const qint32 i = index(name);
        return i >= 0 ? record->GetValue(i) : QString();
    }
    bool filled(const char* name) const { return !text(name).isEmpty(); }
    double date(const char* name) const { return StrDMYToDate(text(name)); }
    // Missing, empty and unreadable values all give 0.0. Where zero has to be told apart from no
    // value, validNumber is the one to use.
    double number(const char* name) const
    {
        QString t = text(name).trimmed();
        t.replace(u',', u'.');
        double value = 0;
        return t.isEmpty() || !TryTextToFloat(QStringView(t), u'.', value) ? 0.0 : value;
    }
    bool validNumber(const char* name, double& value) const
    {
        QString t = text(name).trimmed();
        t.replace(u',', u'.');
        return !t.isEmpty() && TryTextToFloat(QStringView(t), u'.', value);
    }
    void store(qint32 field, const QString& value) const
    {
        record->SetValue(field, value);
        if (calculated)
            calculated->AddNotExistingID(quint32(field));
    }
    // Ignores fields the table does not have; the overload above expects an index that is already
    // valid.
    void store(const char* name, const QString& value) const
    {
        const qint32 i = index(name);
        if (i >= 0)
            store(i, value);
    }
    // Returns false so that a rule can report and leave in one statement. The message replaces
    // whatever ErrorMessage held before.
    bool fail(TTK_ValidInfo& info, const char* name, const QString& message) const
    {
        info.IsValid = false;
        info.FieldIndex = index(name);
        info.ErrorMessage = message;
        return false;
    }
};

bool isTable(const TKClass_Table& table, std::initializer_list<const char*> descriptors)
{
    const QString descriptor = table.GetDescriptor();
    for (const char* d : descriptors) {
        if (descriptor.compare(QLatin1String(d), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Copies the source's text into the target when the target exists and is empty.
void copyWhenEmpty(const RuleContext& c, const char* source, const char* target)
{
    // An existing entry in the target is never overwritten, so later changes of the source do not
    // reach it.
    if (c.has(target) && c.text(target).isEmpty() && c.filled(source))
        c.store(target, c.text(source));
}

// False means the rule did not apply: a coordinate is missing, unreadable or zero, or the
// dictionary cannot be used. True means the lookup was tried, even if it found nothing.
bool dgk5Rule(const RuleContext& c, const char* target, QString& calculationMessage)
{
    double x = 0;
    double y = 0;
    if (!c.has(target) || !c.validNumber("XCOORD", x) || !c.validNumber("YCOORD", y) || x == 0 || y == 0)
        return false;
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    if (!registration || !registration->CanUseDictionary(QStringLiteral("WTDGK5R")))
        return false;
    QString code;
    if (registration->FESK_GetDGK5(QStringLiteral("WTDGK5R"), x, y, code) && !code.isEmpty())
        c.store(target, code);
    else
        calculationMessage = MessageText(2272);
    return true;
}

} // namespace
} // namespace TK_Table_Rules_impl

// Returns the function installed before, so a caller can put it back later. Passing null removes
// the current one.
TKolvexTK25SheetText InstallKolvexTK25SheetText(TKolvexTK25SheetText function)
{
    TKolvexTK25SheetText previous = TK_Table_Rules_impl::tk25Function();
    TK_Table_Rules_impl::tk25Function() = function;
    return previous;
}

QString KolvexTK25SheetText(double x, double y)
{
    const TKolvexTK25SheetText function = TK_Table_Rules_impl::tk25Function();
    return function ? function(x, y) : QString();
}

bool TK_TableRules_CheckRecord(const TKClass_Table& table, TKClass_Record* record, const TKClass_IDList* fields,
                               TTK_ValidInfo& validInfo)
{
    using namespace TK_Table_Rules_impl;
    const RuleContext c{table, record, fields, nullptr};
    if (isTable(table, {"S3GRUNDW"})) {
        // Once GWF, GWS or GWV is filled, GW must be filled too. Fields outside the checked list
        // neither trigger this rule nor break it.
        const bool anyFilled = (c.inFields("GWF") && c.filled("GWF")) || (c.inFields("GWS") && c.filled("GWS")) ||
                               (c.inFields("GWV") && c.filled("GWV"));
        if (anyFilled && c.inFields("GW") && !c.filled("GW"))
            return c.fail(validInfo, "GW", MessageText(9000));
    }
    if (c.inFields("BZEITE") && c.inFields("BZEITA") && c.filled("BZEITE") && c.filled("BZEITA") &&
        c.date("BZEITE") < c.date("BZEITA"))
        return c.fail(validInfo, "BZEITE", MessageText(2595));
    // Read once, so that all checks for future dates compare with the same moment.
    const double now = CurrentDateTimeValue();
    if (c.inFields("BZEITA") && c.filled("BZEITA") && c.date("BZEITA") > now)
        return c.fail(validInfo, "BZEITA", MessageText(1852));
    if (isTable(table, {"ABDBSEP3", "PMVNHA"})) {
        // DATUM takes precedence; BEDAT stands in where the table has no DATUM.
        const char* profile = c.has("DATUM") ? "DATUM" : "BEDAT";
        if (c.inFields(profile)) {
            if (c.filled(profile) && c.date(profile) > now)
                return c.fail(validInfo, profile, MessageText(1852));
            if (c.filled(profile)) {
                const double date = c.date(profile);
                // The date must not lie before either bound. With BZEITA on the 10th and BZEITE on
                // the 12th, a date on the 11th fails because of BZEITE, while the 12th itself
                // passes.
                const bool beforeStart = c.inFields("BZEITA") && c.filled("BZEITA") && date < c.date("BZEITA");
                const bool beforeEnd = c.inFields("BZEITE") && c.filled("BZEITE") && date < c.date("BZEITE");
                // The first letter tells the two possible fields apart: 'D' is DATUM with message
                // 2596, otherwise it is BEDAT with 9139.
                if (beforeStart || beforeEnd)
                    return c.fail(validInfo, profile, MessageText(profile[0] == 'D' ? 2596 : 9139));
            }
        }
    }
    if (isTable(table, {"FUMIGEOA"}) && c.inFields("TK25")) {
        // The entered sheet must equal the text computed from the coordinates exactly. Without an
        // installed function that text is empty, and then just an empty TK25 passes.
        const QString sheet = KolvexTK25SheetText(c.number("XCOORD"), c.number("YCOORD"));
        if (sheet != c.text("TK25"))
            return c.fail(validInfo, "TK25", FormatMessagePattern(MessageText(9011), {sheet}));
    }
    if (isTable(table, {"S3SCHTIT"}) && c.inFields("INTGRUPPE") && c.text("INTGRUPPE") == QLatin1String("ERST"))
        return c.fail(validInfo, "INTGRUPPE", MessageText(4454));
    return true;
}

// The rules are separate conditions rather than one chain, so a single change can run several of
// them. Fields written here do not trigger further rules within the call; they are reported
// through calculatedFields.
void TK_TableRules_Recalculate(const TKClass_Table& table, TKClass_Record* record, qint32 fieldIndex,
                               QString& calculationMessage, TKClass_IDList* calculatedFields)
{
    using namespace TK_Table_Rules_impl;
    const TKClass_FieldDefs* defs = table.GetFieldDefs();
    if (!record || !defs || fieldIndex < 0 || fieldIndex >= defs->Count())
        return;
    const RuleContext c{table, record, nullptr, calculatedFields};
    const QString name = defs->GetFieldDef(fieldIndex)->Field_Name();
    auto changed = [&](const char* field) { return name.compare(QLatin1String(field), Qt::CaseInsensitive) == 0; };

    if (isTable(table, {"WTSTDAGD"}) && (changed("XCOORD") || changed("YCOORD")))
        dgk5Rule(c, "DGK5", calculationMessage);
    if (isTable(table, {"WTSTDAGD"}) && changed("HFINHOEH"))
        copyWhenEmpty(c, "HFINHOEH", "HFINGHOE");
    if (isTable(table, {"ABDBSEP3"}) && SpecialFunctionFNetworkFESK() && (changed("XCOORD") || changed("YCOORD")))
        dgk5Rule(c, "TK5", calculationMessage);
    if (isTable(table, {"ABDBSEP3"})) {
        // Pairs of code field and text field: a change of the first writes the dictionary's long
        // text into the second.
        static const char* const kCodeFields[][2] = {
            {"GEMEINDESL", "GEMEINDE"}, {"PROJEKTSL", "PROJEKT"}, {"AUFGEBSL", "AUFGEB"}, {"BFIRMASL", "BFIRMA"}};
        for (const auto& pair : kCodeFields) {
            if (!changed(pair[0]) || !c.has(pair[1]))
                continue;
            IKolvexDictionary* dictionary = defs->GetFieldDef(fieldIndex)->DICT_GetDictionary();
            // A code field without a dictionary name leaves the text field alone, so a text typed
            // by hand survives.
            if (defs->GetFieldDef(fieldIndex)->Field_Dic().isEmpty())
                continue;
            QString longText;
            if (!dictionary || !dictionary->GetDefaultLongText(c.text(pair[0]), longText))
                longText.clear();
            c.store(pair[1], longText);
        }
    }
    if (isTable(table, {"WTSTDAGD", "ABDBVOSK", "AWTHXVN"}) && changed("ZCOORDB"))
        copyWhenEmpty(c, "ZCOORDB", "GHOEHE");
    if (isTable(table, {"FUMIGEOA"}) && changed("UID"))
        copyWhenEmpty(c, "UID", "SUID");
    if (isTable(table, {"K1BORLOG"}) && c.has("WATERDEPTH")) {
        const QString method = c.text("WDMETHOD");
        if (changed("WDMETHOD")) {
            // WDMETHOD holds the name of the field that supplies the water depth. An empty method
            // or an unknown name gives -1, and WATERDEPTH is then emptied.
            const qint32 source = method.isEmpty() ? -1 : defs->FindFieldIndex(method);
            c.store("WATERDEPTH", source >= 0 ? record->GetValue(source) : QString());
        } else if (!(name.contains(QLatin1String("WLM")) && name.contains(QLatin1String("WLR"))) &&
                   method.compare(name, Qt::CaseInsensitive) == 0) {
            // Reached when the field named in WDMETHOD has itself changed, so WATERDEPTH follows
            // its source. Names containing both WLM and WLR are excluded from this.
            c.store("WATERDEPTH", record->GetValue(fieldIndex));
        }
    }
    if (isTable(table, {"TQBORLOG"})) {
        if ((changed("WLBEFPMP") || changed("WADYNAM") || changed("YIELD")) && c.has("AQSPECCAP")) {
            // Yield per unit of drawdown: WADYNAM 15, WLBEFPMP 12 and YIELD 30 give 30 / 3 =
            // "10.000000". A blank level counts as 0 here.
            const double drawdown = c.number("WADYNAM") - c.number("WLBEFPMP");
            // No capacity without drawdown: the field is left empty.
            c.store("AQSPECCAP", std::fabs(drawdown) <= 1e-12 ? QString()
                                                               : QString::number(c.number("YIELD") / drawdown, 'f', 6));
        }
        if ((changed("AQUPPER") || changed("AQLOWER")) && c.has("AQTHICK"))
            c.store("AQTHICK", QString::number(c.number("AQLOWER") - c.number("AQUPPER"), 'f', 0));
    }
}
