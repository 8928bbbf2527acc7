// Feeds arbitrary text to the rule files of the plausibility rules and to the measurement macro
// parser: the text is read as a rule file, written and read again (the second writing equals the
// first), and every rule's formula is evaluated by the macro parser as a condition on the middle
// record of a three-record table and as a record formula. Nothing may crash or hang, and a
// formula that cannot be calculated gives 0.
#include "measurements/TK_Plausibility.h"
#include "measurements/data/TK_MacroParser.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <cstdlib>

namespace measurement_rules_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Fixture {
    TKOwned<TKClass_Table> table;

    Fixture()
    {
        table = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* fields = table->GetFieldDefs();
        fields->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 20, 0);
        fields->AddField(QStringLiteral("SMPID"), QStringLiteral("C"), 20, 0);
        fields->AddField(QStringLiteral("PH"), QStringLiteral("N"), 6, 2);
        fields->AddField(QStringLiteral("L01:TEMP"), QStringLiteral("N"), 6, 1);
        fields->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 40, 0);
        const char* values[3][5] = {{"AB12340007", "S1", "7", "10", "a'b$c"},
                                    {"AB12340007", "S2", "8,5", "", "pump_1"},
                                    {"AB12340007", "", "x", "-3", ""}};
        for (const auto& row : values) {
            TKClass_Record* record = table->AppendRecord();
            for (int i = 0; i < 5; ++i)
                record->SetValue(i, QString::fromLatin1(row[i]));
        }
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

} // namespace
} // namespace measurement_rules_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace measurement_rules_fuzz;
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TKOwned<TKClass_Plausibilities> rules = TK_Kolvex::CreateRoot<TKClass_Plausibilities>();
    rules->AddPlausisFromText(text);
    const QString written = rules->PlausisText();
    TKOwned<TKClass_Plausibilities> again = TK_Kolvex::CreateRoot<TKClass_Plausibilities>();
    again->AddPlausisFromText(written);
    check(again->Count() == rules->Count());
    check(again->PlausisText() == written);

    Fixture& f = fixture();
    const TKClass_FieldDefs& fields = *f.table->GetFieldDefs();
    TKOwned<TKClass_MacroParser> parser = TK_Kolvex::CreateRoot<TKClass_MacroParser>();
    parser->SetDataType(QStringLiteral("L01"));
    parser->OnGetOriginalRecord = [&f](const TKClass_Record&) { return f.table->GetRecord(0); };
    parser->OnGetKolvexObject = [](const QString&) -> TKClass_KolvexObject* { return nullptr; };
    parser->OnGetDataTypeData = [](const QString&, const QString&) -> TKClass_MesdataDataType* { return nullptr; };
    parser->InitializePlausibilities(*rules, (1u << pt_Error) | (1u << pt_Message) | (1u << pt_CalcField));
    parser->CalculateMesRecordPlausibilities(*f.table->GetRecord(1), fields);
    for (qsizetype i = 0; i < parser->GetPlausibilities()->Count() && i < 8; ++i) {
        const TKClass_Plausibility* rule = parser->GetPlausibilities()->Plausibility(i);
        check(rule->PlausiState != pstate_NotCalculated);
        check(rule->IsPlausible || rule->PlausiState == pstate_Calculated);
        parser->InitializeRecordFormula(rule->Formula(), fields, 0);
        bool ok = true;
        const double value = parser->CalculateRecordFormula(*f.table->GetRecord(1), ok);
        check(ok || value == 0.0);
    }
    TTK_ValidInfo info;
    check(parser->SetPlausibilityValidInfo(info) == !info.IsValid);
    return 0;
}
