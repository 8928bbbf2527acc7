// Classification of the records of the Dutch layer table "NLGCLAAG": main soil kind, code,
// group and additions from the grain-size fractions, organic content, median grain size and
// the coded observations of each record.
#include "projects/TK_KolvexObject.h"

#include "core/util/TextUtils.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <QtCore/QString>

#include <array>
#include <initializer_list>
#include <limits>
#include <span>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_DutchLayers_impl {
namespace {

// Upper bound for ranges without a limit: since High is inclusive, the largest qint32 never shuts
// a value out.
constexpr qint32 kUnbounded = std::numeric_limits<qint32>::max();

// The integer inputs the main classes test.
enum class TInput : quint8 { None, A, B, D, E, F, S, PeatLetter, PeatNumber };

// Both ends are inclusive, so Low equal to High tests for one exact value. A default-constructed
// range has the input None, which Holds accepts, so unused slots in a rule's array of three do not
// restrict it.
struct TRange {
    TInput Input = TInput::None;
    qint32 Low = 0;
    qint32 High = 0;
};

// The defaults stand for "no value". The ranges that select a main class by a fraction begin at 1,
// so a fraction left at 0 cannot select one.
struct TInputs {
    qint32 A = 0;   // P002
    qint32 B = 0;   // P063
    qint32 D = 0;   // P2
    qint32 E = 0;   // P63
    qint32 F = 0;   // P200
    qint32 S = 0;   // PERCZAND
    qint32 Gravel = 0;
    qint32 Organic = 0;
    qint32 D50 = 0;
    // A space matches neither K nor Z, so without a letter only the last peat rule can apply.
    QChar PeatLetter = u' ';
    qint32 PeatNumber = 0;
    QString Weathering;   // VVERWERING
    QString Firmness;     // VVASTHEID
    qint32 ClayLoam = 0;
    qint32 Compactness = 0;
    QString Gradation;
    double KValue = 0.0;
    QString Lmpk;
    QString Pbhsy;
    qint32 WeatheringDegree = 0;

    qint32 Value(TInput input) const
    {
        switch (input) {
        case TInput::None:
            return 0;
        case TInput::A:
            return A;
        case TInput::B:
            return B;
        case TInput::D:
            return D;
        case TInput::E:
            return E;
        case TInput::F:
            return F;
        case TInput::S:
            return S;
        case TInput::PeatLetter:
            // The letter is returned as its UTF-16 code, which lets the peat rules test it with
            // the same integer ranges as the fractions.
            return PeatLetter.unicode();
        case TInput::PeatNumber:
            return PeatNumber;
        }
        return 0;
    }
    bool Holds(const TRange& range) const
    {
        // This is what makes an empty slot neutral. The last main class also uses None, but with
        // another meaning that classify has to test before it calls Holds.
        if (range.Input == TInput::None)
            return true;
        const qint32 value = Value(range.Input);
        return value >= range.Low && value <= range.High;
    }
};

// A code rule of a main class: up to three ranges, the code, a new group (0: the class's),
// what is added to GRSOORT and to TOEVOEG (empty: nothing).
struct TCodeRule {
    std::array<TRange, 3> Ranges;
    const char16_t* Code;
    qint32 Group;
    const char16_t* SoilKind;
    const char16_t* Addition;
};

constexpr qint32 kLetterK = u'K';
constexpr qint32 kLetterZ = u'Z';

// A and B together choose the code. With A = 7 and B = 12 the first four rules fail and the record
// becomes Zk; with A = 4 and the same B it is Zs2. If no rule fits, for example with B above 50,
// the record keeps group 40 and "Z" but gets an empty code.
constexpr TCodeRule kSandRules[] = {
    {{{{TInput::A, 1, 5}, {TInput::B, 1, 10}}}, u"Zs1", 0, u"", u"s1"},
    {{{{TInput::A, 1, 5}, {TInput::B, 11, 17}}}, u"Zs2", 0, u"", u"s2"},
    {{{{TInput::A, 1, 8}, {TInput::B, 18, 32}}}, u"Zs3", 0, u"", u"s3"},
    {{{{TInput::A, 1, 8}, {TInput::B, 33, 50}}}, u"Zs4", 0, u"", u"s4"},
    {{{{TInput::A, 6, 8}, {TInput::B, 6, 17}}}, u"Zk", 0, u"", u"k"},
};
// The order decides where ranges overlap: A = 25 with S = 60 fits both Ks3 and Kz1 and gets Ks3,
// because it comes first. From A = 24 down, S separates the Ks4 rule from the Kz rules.
constexpr TCodeRule kClayRules[] = {
    {{{{TInput::A, 51, kUnbounded}}}, u"Ks1", 0, u"", u"s1"},
    {{{{TInput::A, 35, 50}}}, u"Ks2", 0, u"", u"s2"},
    {{{{TInput::A, 25, 34}}}, u"Ks3", 0, u"", u"s3"},
    {{{{TInput::A, 8, 24}, {TInput::S, 0, 50}}}, u"Ks4", 0, u"", u"s4"},
    {{{{TInput::A, 18, 25}, {TInput::S, 51, 100}}}, u"Kz1", 0, u"", u"z1"},
    {{{{TInput::A, 12, 17}, {TInput::S, 51, 100}}}, u"Kz2", 0, u"", u"z2"},
    {{{{TInput::A, 8, 11}, {TInput::S, 51, 100}}}, u"Kz3", 0, u"", u"z3"},
};
// Gs must stay before Lz3, as both accept B from 50 to 70. B = 60, D = 40, S = 30 gives Gs and
// moves the record to group 30; with S = 60 it becomes Lz3 and stays in group 50. The class itself
// adds nothing to GRSOORT, so each rule brings its own letter.
constexpr TCodeRule kLoamRules[] = {
    {{{{TInput::B, 20, 70}, {TInput::D, 1, 69}, {TInput::S, 0, 50}}}, u"Gs", 30, u"G", u"s"},
    {{{{TInput::B, 86, 100}}}, u"Lz1", 0, u"L", u"z1"},
    {{{{TInput::B, 50, 85}}}, u"Lz3", 0, u"L", u"z3"},
};
constexpr TCodeRule kGravelRules[] = {
    {{{{TInput::D, 1, 69}, {TInput::S, 0, 10}}}, u"Gz1", 0, u"", u"z1"},
    {{{{TInput::D, 1, 69}, {TInput::S, 11, 30}}}, u"Gz2", 0, u"", u"z2"},
    {{{{TInput::D, 1, 69}, {TInput::S, 31, 50}}}, u"Gz3", 0, u"", u"z3"},
    {{{{TInput::D, 1, 69}, {TInput::S, 51, 70}}}, u"Gz4", 0, u"", u"z4"},
};
// The class has group 0, so a group is set only when this rule holds; otherwise the
// group-dependent steps of classify yield nothing.
constexpr TCodeRule kStoneRules[] = {
    {{{{TInput::E, 1, 49}, {TInput::F, 1, 100}}}, u"C", 20, u"St", u""},
};
// F = 30 gives B in the class's group 10, F = 95 gives R and group 80. Between 50 and 90 neither
// rule holds, which leaves group 10 with an empty code.
constexpr TCodeRule kRockRules[] = {
    {{{{TInput::F, 1, 49}}}, u"B", 0, u"B", u""},
    {{{{TInput::F, 91, 99}}}, u"R", 80, u"R", u""},
};
// Letter and number must both match exactly. The last rule has no ranges and therefore accepts
// every record that gets to it, so new rules belong above it.
constexpr TCodeRule kPeatRules[] = {
    {{{{TInput::PeatLetter, kLetterK, kLetterK}, {TInput::PeatNumber, 1, 1}}}, u"Vk1", 0, u"", u"k1"},
    {{{{TInput::PeatLetter, kLetterK, kLetterK}, {TInput::PeatNumber, 3, 3}}}, u"Vk3", 0, u"", u"k3"},
    {{{{TInput::PeatLetter, kLetterZ, kLetterZ}, {TInput::PeatNumber, 1, 1}}}, u"Vz1", 0, u"", u"z1"},
    {{{{TInput::PeatLetter, kLetterZ, kLetterZ}, {TInput::PeatNumber, 3, 3}}}, u"Vz3", 0, u"", u"z3"},
    {{}, u"Vm", 0, u"", u"m"},
};

// A main class: the range that selects it (none: VVERWERING is not empty), its group, what it
// adds to GRSOORT and its code rules. The first class whose range holds is the record's.
struct TMainClass {
    TRange Selects;
    qint32 Group;
    const char16_t* SoilKind;
    std::span<const TCodeRule> Rules;
};

// The order is the priority of the inputs: A is tested before B, then D, E and F. A record with A
// = 5 and B = 30 is sand, and B only helps to choose its code. The peat class stands last, so
// VVERWERING selects it only when no fraction selected a class.
constexpr TMainClass kMainClasses[] = {
    {{TInput::A, 1, 8}, 40, u"Z", kSandRules},
    {{TInput::A, 9, kUnbounded}, 60, u"K", kClayRules},
    {{TInput::B, 1, kUnbounded}, 50, u"", kLoamRules},
    {{TInput::D, 1, kUnbounded}, 30, u"G", kGravelRules},
    {{TInput::E, 1, kUnbounded}, 0, u"", kStoneRules},
    {{TInput::F, 1, kUnbounded}, 10, u"", kRockRules},
    {{}, 70, u"V", kPeatRules},
};

// An addition found in an integer range.
struct TIntegerStep {
    qint32 Low;
    qint32 High;
    const char16_t* Text;
};
// An addition found by a text, and what it adds to another list (empty: nothing).
struct TTextStep {
    const char16_t* Value;
    const char16_t* Text;
    const char16_t* Extra;
};
// An addition found in a floating-point range.
struct TRealStep {
    double Low;
    double High;
    const char16_t* Text;
};

// Which of the two D50 tables is used depends on the group: D50 = 2000 gives "f" in group 30 but
// "ug" in group 40.
constexpr TIntegerStep kMedianGravel[] = {
    {16000, 63000, u"zg"},
    {5600, 15999, u"mg"},
    {2000, 5599, u"f"},
};
constexpr TIntegerStep kMedianSand[] = {
    {420, 2000, u"ug"}, {300, 419, u"zg"}, {219, 299, u"mg"}, {150, 209, u"mf"}, {106, 149, u"zf"}, {63, 105, u"uf"},
};
constexpr TTextStep kGradation[] = {
    {u"W", u"W", u""},
    {u"P", u"P", u""},
    {u"PU", u"Pu", u""},
    {u"PG", u"Pg", u""},
};
constexpr TIntegerStep kCompactness[] = {
    {1, 4, u"VL"}, {5, 10, u"L"}, {11, 30, u"MD"}, {31, 50, u"D"}, {51, 99, u"ZD"},
};
// Firmness shares the output field TOEVCOMPAC with the compactness ranges; the group decides which
// of the two tables fills it.
constexpr TTextStep kFirmness[] = {
    {u"SL", u"SL", u""}, {u"MSL", u"MSL", u""}, {u"MV", u"MV", u""}, {u"V", u"V", u""}, {u"H", u"H", u""},
};
// The same organic content counts differently by soil: 5 gives h2 in sand and loam, but h1 in
// clay.
constexpr TIntegerStep kHumusSand[] = {{1, 2, u"h1"}, {3, 8, u"h2"}, {9, 16, u"h3"}};
constexpr TIntegerStep kHumusLoam[] = {{1, 3, u"h1"}, {4, 10, u"h2"}, {11, 22, u"h3"}};
constexpr TIntegerStep kHumusClay[] = {{1, 5, u"h1"}, {6, 16, u"h2"}, {17, 30, u"h3"}};
constexpr TIntegerStep kWeatheringDegree[] = {
    {1, 1, u"I"}, {2, 2, u"II"}, {3, 3, u"III"}, {4, 4, u"IV"}, {5, 5, u"V"},
};
// There is no entry for the lowest degree; classify uses "I" for every text not listed here.
constexpr TTextStep kPeatWeathering[] = {
    {u"V2", u"II", u""},
    {u"V3", u"III", u""},
    {u"V4", u"IV", u""},
    {u"V5", u"V", u""},
};
constexpr TIntegerStep kClayLoam[] = {{1, 1, u"1"}, {2, 2, u"2"}};
// Text goes to TOEVVERH and Extra to BIJMENG, so one PBHSY code fills two output fields.
constexpr TTextStep kAdmixture[] = {
    {u"B", u"B", u"bs"}, {u"H", u"H", u"ho"}, {u"P", u"P", u"pu"}, {u"S", u"S", u"sch"}, {u"Y", u"Y", u"ij"},
};
// The bounds apply to K_WAARDE times 100: a stored 0.6 is looked up as 60 and gives K2.
constexpr TRealStep kPermeability[] = {
    {1, 49, u"K1"}, {50, 149, u"K2"}, {150, 499, u"K3"}, {500, 2499, u"K4"}, {2500, 100000, u"K5"},
};
constexpr TTextStep kLmpk[] = {{u"L", u"B", u""}, {u"M", u"M", u""}, {u"PK", u"Pk", u""}};
constexpr TIntegerStep kGravelContent[] = {{1, 5, u"g1"}, {6, 15, u"g2"}, {16, 30, u"g3"}};

// The first step that contains the value wins. A value outside all steps gives an empty string,
// which add ignores and which classify writes as an empty output.
QString lookUp(std::span<const TIntegerStep> steps, qint32 value)
{
    for (const TIntegerStep& step : steps) {
        if (value >= step.Low && value <= step.High)
            return QString::fromUtf16(step.Text);
    }
    return {};
}

// Returns a pointer into the constant table rather than the text, so that callers can tell "not
// found" from a result and can reach Extra as well. The comparison is case-sensitive.
const TTextStep* lookUp(std::span<const TTextStep> steps, const QString& value)
{
    for (const TTextStep& step : steps) {
        if (value == QStringView(step.Value))
            return &step;
    }
    return nullptr;
}

QString textOf(const TTextStep* step)
{
    // Accepts the null of a failed lookup, so both calls can be nested without a check.
    return step ? QString::fromUtf16(step->Text) : QString();
}

QString lookUp(std::span<const TRealStep> steps, double value)
{
    for (const TRealStep& step : steps) {
        if (value >= step.Low && value <= step.High)
            return QString::fromUtf16(step.Text);
    }
    return {};
}

// Appends x to a list, after "," when the list is not empty.
void add(QString& list, const QString& x)
{
    // Without this test a step that found nothing would leave a stray comma: "s1", an empty humus
    // and "g2" must give "s1,g2".
    if (x.isEmpty())
        return;
    if (!list.isEmpty())
        list += u',';
    list += x;
}

QString trimmedUpper(const QString& text)
{
    // The keys of the tables are in capitals and compared exactly, so input in small letters has
    // to be raised first.
    return TrimRightText(text).toUpper();
}

// The fields of "NLGCLAAG" by name; -1 for a field the table lacks.
struct TFields {
    // Keeps only the pointer, so the definitions must outlive this object. A null pointer is
    // accepted and makes every field count as missing.
    explicit TFields(const TKClass_FieldDefs* defs) : Defs(defs) {}
    qint32 operator()(const QString& name) const { return Defs ? Defs->FindFieldIndex(name) : -1; }
    const TKClass_FieldDefs* Defs;
};

// Copies everything classify needs before anything is written. A field the table lacks reads as 0
// or empty text, just like a field without a value.
TInputs readInputs(const TKClass_Record& record, const TFields& field)
{
    const auto integer = [&](const QString& name) {
        const qint32 index = field(name);
        return index < 0 ? 0 : record.GetValueInt(index);
    };
    const auto text = [&](const QString& name) {
        const qint32 index = field(name);
        return index < 0 ? QString() : record.GetValue(index);
    };
    TInputs in;
    in.A = integer(u"P002"_s);
    in.B = integer(u"P063"_s);
    in.D = integer(u"P2"_s);
    in.E = integer(u"P63"_s);
    in.F = integer(u"P200"_s);
    in.S = integer(u"PERCZAND"_s);
    in.Gravel = integer(u"PERCGRIND"_s);
    in.Organic = integer(u"PORGSTOF"_s);
    in.D50 = integer(u"D50"_s);
    const QString peat = text(u"VZK"_s);
    // The test for empty text must come first, because at(0) needs at least one character. Only
    // the first character counts, so "k" and "K" select the same rules.
    in.PeatLetter = peat.isEmpty() ? QChar(u' ') : peat.at(0).isLower() ? peat.at(0).toUpper() : peat.at(0);
    in.PeatNumber = integer(u"VPZK"_s);
    in.Weathering = trimmedUpper(text(u"VVERWERING"_s));
    in.Firmness = trimmedUpper(text(u"VVASTHEID"_s));
    in.ClayLoam = integer(u"KLEI_LEEML"_s);
    in.Compactness = integer(u"COMPACTHEI"_s);
    in.Gradation = text(u"GRADATIE"_s);
    if (const qint32 index = field(u"K_WAARDE"_s); index >= 0)
        in.KValue = record.GetValueReal(index);
    in.Lmpk = trimmedUpper(text(u"LMPK"_s));
    in.Pbhsy = trimmedUpper(text(u"PBHSY"_s));
    in.WeatheringDegree = integer(u"VERWGRAAD"_s);
    return in;
}

bool among(qint32 group, std::initializer_list<qint32> groups)
{
    for (const qint32 g : groups) {
        if (g == group)
            return true;
    }
    return false;
}

// The group g found in step 1 steers the later steps, so that step has to come first. Example: A =
// 4, B = 15, D50 = 200, organic content 5 and gravel 3 give code Zs2, group 40, GRSOORT "Zmf" and
// TOEVOEG "s2,h2,g1".
void classify(TKClass_Record& record, const TFields& field)
{
    const TInputs in = readInputs(record, field);
    QString soilKind;   // GRSOORT
    QString additions;  // TOEVOEG
    QString admixture;  // BIJMENG
    QString code;
    qint32 g = 0;

    // 1. Main class.
    for (const TMainClass& mainClass : kMainClasses) {
        // None must be caught here, since Holds would accept it for every record and make peat of
        // records with no data at all.
        const bool selected = mainClass.Selects.Input == TInput::None ? !in.Weathering.isEmpty()
                                                                       : in.Holds(mainClass.Selects);
        if (!selected)
            continue;
        g = mainClass.Group;
        add(soilKind, QString::fromUtf16(mainClass.SoilKind));
        for (const TCodeRule& rule : mainClass.Rules) {
            if (!in.Holds(rule.Ranges[0]) || !in.Holds(rule.Ranges[1]) || !in.Holds(rule.Ranges[2]))
                continue;
            code = QString::fromUtf16(rule.Code);
            // The rule's group replaces the class's for all later steps too: a Gs record takes its
            // median from the gravel table.
            if (rule.Group != 0)
                g = rule.Group;
            add(soilKind, QString::fromUtf16(rule.SoilKind));
            add(additions, QString::fromUtf16(rule.Addition));
            break;
        }
        // Leaves the loop even if no code rule matched; otherwise a later class could overwrite
        // the group and add a second soil kind.
        break;
    }

    // 2. Median grain size, joined to GRSOORT.
    QString median;
    if (g == 30)
        median = lookUp(kMedianGravel, in.D50);
    else if (g == 40)
        median = lookUp(kMedianSand, in.D50);
    // Joined with += and not with add, because the median is a suffix of the soil kind, as in
    // "Gmg", and takes no comma.
    soilKind += median;
    // 3. Gradation.
    const QString gradation = among(g, {30, 40}) ? textOf(lookUp(kGradation, in.Gradation)) : QString();
    // 4. Compactness or firmness.
    QString compactness;
    if (among(g, {30, 40}))
        compactness = lookUp(kCompactness, in.Compactness);
    else if (among(g, {50, 60, 70}))
        compactness = textOf(lookUp(kFirmness, in.Firmness));
    // 5. Humus, also an addition.
    QString humus;
    if (g == 40)
        humus = lookUp(kHumusSand, in.Organic);
    else if (g == 50)
        humus = lookUp(kHumusLoam, in.Organic);
    else if (g == 60)
        humus = lookUp(kHumusClay, in.Organic);
    // The order of the add calls fixes the order in TOEVOEG: addition of the code rule, humus,
    // gravel content.
    add(additions, humus);
    // 6. Weathering.
    QString weathering;
    // The degree from VERWGRAAD serves groups 10 to 60, while peat derives it from VVERWERING.
    // Group 80 and records without a group get none.
    if (g >= 10 && g <= 60) {
        weathering = lookUp(kWeatheringDegree, in.WeatheringDegree);
    } else if (g == 70) {
        const TTextStep* step = lookUp(kPeatWeathering, in.Weathering);
        weathering = step ? textOf(step) : u"I"_s;
    }
    // 7. Clay or loam.
    const QString clayLoam = among(g, {30, 40, 50}) ? lookUp(kClayLoam, in.ClayLoam) : QString();
    // 8. Admixture, also in BIJMENG.
    QString admixtureKind;
    if (g >= 10 && g <= 90) {
        if (const TTextStep* step = lookUp(kAdmixture, in.Pbhsy)) {
            admixtureKind = textOf(step);
            add(admixture, QString::fromUtf16(step->Extra));
        }
    }
    // 9. Permeability from k = K_WAARDE * 100.
    const QString permeability = g >= 10 && g <= 90 ? lookUp(kPermeability, in.KValue * 100.0) : QString();
    // 10. LMPK.
    const QString lmpk = among(g, {40, 50, 60}) ? textOf(lookUp(kLmpk, in.Lmpk)) : QString();
    // 11. Gravel content, also an addition.
    const QString gravel = among(g, {40, 50, 60}) ? lookUp(kGravelContent, in.Gravel) : QString();
    add(additions, gravel);

    // 12. The outputs.
    const auto write = [&](const QString& name, const QString& value) {
        // Output fields the table lacks are skipped. Empty results are written as well, so that a
        // new calculation does not leave values of an earlier one behind.
        if (const qint32 index = field(name); index >= 0)
            record.SetValue(index, value);
    };
    write(u"GRSOORT"_s, soilKind);
    write(u"TOEVOEG"_s, additions);
    write(u"BIJMENG"_s, admixture);
    // Group 0 means that none was found; GROEP then keeps its content instead of receiving a "0".
    if (g != 0)
        write(u"GROEP"_s, QString::number(g));
    write(u"KODE"_s, code);
    write(u"TOEVMEDIAA"_s, median);
    write(u"TOEVGRADAT"_s, gradation);
    write(u"TOEVCOMPAC"_s, compactness);
    write(u"TOEVHUMUS"_s, humus);
    write(u"TOEVVERWER"_s, weathering);
    write(u"TOEVKLEILA"_s, clayLoam);
    write(u"TOEVVERH"_s, admixtureKind);
    write(u"TOEVKWAAR"_s, permeability);
    write(u"TOEVLMPK"_s, lmpk);
    write(u"TOEVGRIND"_s, gravel);
    record.SetRecordState(trst_update);
}

} // namespace
} // namespace TK_KolvexObject_DutchLayers_impl

// Recalculates every record of the table in place. Without the table, or with no records in it,
// nothing is changed or marked.
void TKClass_KolvexObject::LAYERS_CalcQBX()
{
    using namespace TK_KolvexObject_DutchLayers_impl;
    TKClass_Table* table = TABLES_FindTable(u"NLGCLAAG"_s);
    if (!table || table->GetRecordCount() == 0)
        return;
    const TFields fields(table->GetFieldDefs());
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        if (TKClass_Record* record = table->GetRecord(i))
            classify(*record, fields);
    }
    // Set once after the loop, whether or not a value really differs from before.
    table->GetTableData()->WasUpdateC = true;
}
