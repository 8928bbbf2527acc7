// Feeds arbitrary text to the unit-expression engine: Parse, and when it parses, a copy that
// compares equal, Normalize against a small fixed symbol source (with a cyclic pair and a unit
// defined through itself, and chains that grow exponentially unless each unit is expanded
// once), and conversions to a unit, from a unit and to itself. Nothing may
// crash, hang or exhaust the stack; a failed parse reports FailedParsing with a position inside
// the text; a conversion gives a map exactly when it reports Success.
#include "Components/UnitSystemNodes.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace unit_expressions_fuzz {
namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

class FixedSymbols : public SymbolSource {
public:
    bool ExistsSymbol(const QString& symbol) const override
    {
        return ExistsRule(symbol) || symbol == u"m" || symbol == u"s" || symbol == u"kg" || symbol == u"K";
    }
    bool ExistsRule(const QString& rule) const override { return FRules.contains(rule) || FChains.contains(rule); }
    QString GetResult(const QString& rule) const override
    {
        return FRules.contains(rule) ? FRules.value(rule) : FChains.value(rule);
    }

private:
    const QHash<QString, QString> FRules = {
        {QStringLiteral("km"), QStringLiteral("1000*m")},
        {QStringLiteral("h"), QStringLiteral("3600*s")},
        {QStringLiteral("N"), QStringLiteral("kg*m/s^2")},
        {QStringLiteral("degC"), QStringLiteral("MakeAffine(273.15,1)*K")},
        {QStringLiteral("mK"), QStringLiteral("0.001*K")},
        {QStringLiteral("cycA"), QStringLiteral("2*cycB")},
        {QStringLiteral("cycB"), QStringLiteral("cycA/2")},
        {QStringLiteral("self"), QStringLiteral("self*self")},
        {QStringLiteral("bad"), QStringLiteral("m*(")},
    };
    // Chains whose definitions name the unit before several times: "pN" products, "sN" sums.
    const QHash<QString, QString> FChains = chainRules();

    static QHash<QString, QString> chainRules()
    {
        QHash<QString, QString> rules{{QStringLiteral("p0"), QStringLiteral("m")}, {QStringLiteral("s0"), QStringLiteral("m")}};
        for (int k = 1; k <= 64; ++k) {
            const QString p = QStringLiteral("p%1").arg(k - 1);
            const QString s = QStringLiteral("s%1").arg(k - 1);
            rules.insert(QStringLiteral("p%1").arg(k), p + u'*' + p + u'/' + p);
            rules.insert(QStringLiteral("s%1").arg(k), s + u'+' + s);
        }
        return rules;
    }
};

bool isBlankText(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= u' '; });
}

void checkConversion(const FixedSymbols& symbols, const QString& source, const QString& destination)
{
    TUnitConversionProtocol protocol;
    TKOwned<TAffineConstant> map;
    const bool found = FindUnitConversion(&symbols, source, destination, protocol, map);
    check(found == bool(map));
    check(found == (protocol.Code == TUnitConversionResult::Success));
    if (!found)
        check(!protocol.Reason.isEmpty());
}

} // namespace
} // namespace unit_expressions_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace unit_expressions_fuzz;
    static const FixedSymbols symbols;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    TNodeMathEnv env(&symbols);
    TUnitConversionProtocol protocol;
    TNodePtr tree = TNodeBase::Parse(text, &env, protocol);
    if (!tree) {
        if (isBlankText(text)) {
            check(protocol.Code == TUnitConversionResult::Success && protocol.Reason.isEmpty());
        } else {
            check(protocol.Code == TUnitConversionResult::FailedParsing);
            check(protocol.Term == text);
            check(protocol.PositionHint >= 1 && protocol.PositionHint <= text.size());
        }
        checkConversion(symbols, text, QStringLiteral("m"));
        return 0;
    }
    check(!tree->ToString().isEmpty());
    const TNodePtr copy = tree->Clone();
    check(tree->Compare(copy.get()) && copy->Compare(tree.get()));
    check(copy->ToString() == tree->ToString());

    TNodePtr normal = TNodeBase::Normalize(std::move(tree), &env, protocol);
    check(normal != nullptr);
    check(!normal->ToString().isEmpty());
    normal = TNodeBase::Normalize(std::move(normal), &env, protocol);
    check(normal != nullptr);

    checkConversion(symbols, text, QStringLiteral("m"));
    checkConversion(symbols, QStringLiteral("degC"), text);
    checkConversion(symbols, text, text);
    return 0;
}
