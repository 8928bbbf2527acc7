// Feeds arbitrary condition texts to the selection parser and evaluator over a small record:
// ParseCondition, EvaluateParsedCondition (strict and not, with and without the reduced text),
// EvaluateRecordCondition and EvaluateValueCondition. Nothing may crash or hang, the record and
// value forms let no exception out, and the evaluator raises only std::exception.
#include "core/messages/MessageText.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <cstdlib>
#include <exception>

namespace selections_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Fixture {
    TKOwned<TKClass_Table> table;
    TKClass_Record* record = nullptr;

    Fixture()
    {
        table = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* fields = table->GetFieldDefs();
        fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
        fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 6, 2);
        fields->AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0);
        fields->AddField(QStringLiteral("CODE"), QStringLiteral("C"), 20, 0);
        record = table->AppendRecord();
        record->SetValue(0, QStringLiteral("A'b[c]$"));
        record->SetValue(1, QStringLiteral("12,5"));
        record->SetValue(2, QStringLiteral("05.01.2024"));
        record->SetValue(3, QStringLiteral("U, Gs"));
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

} // namespace
} // namespace selections_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace selections_fuzz;
    const QString condition = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Fixture& f = fixture();
    const TKClass_FieldDefs* fields = f.table->GetFieldDefs();

    QString parsed;
    int_OpParams operands;
    ParseCondition(fields, 0, condition, parsed, operands);
    for (const bool strict : {false, true}) {
        bool missing = false;
        QString reduced;
        try {
            const bool first = EvaluateParsedCondition(parsed, operands, f.record, u'_', u'%', missing, strict, false,
                                                       reduced, QString());
            // The same tree gives the same answer again.
            check(EvaluateParsedCondition(parsed, operands, f.record, u'_', u'%', missing, strict, false,
                                          static_cast<QString*>(nullptr), QString()) == first);
        } catch (const std::exception&) {
        }
    }
    bool missing = false;
    EvaluateRecordCondition(condition, f.record, fields, u'_', u'%', missing, true);
    EvaluateValueCondition(QStringLiteral("12,5"), condition, FldTypeOpt_Numeric, u'?', u'*', false);
    return 0;
}
