#include "core/collections/KolvexConstants.h"

#include <QtCore/QSet>

#include <initializer_list>

namespace KolvexConstants_impl {
namespace {

bool isOneOfCodes(const QString& code, std::initializer_list<const char*> codes)
{
    if (code.isEmpty())
        return false;
    for (const char* c : codes) {
        if (code.compare(QLatin1StringView(c), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList toList(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const char16_t* text : texts)
        list.append(QString::fromUtf16(text));
    return list;
}

TKolvexConstantValues initialValues()
{
    TKolvexConstantValues values;
    values.RussianGrammarEndings = {QString::fromUtf16(u"\u044B\u0439"), QString::fromUtf16(u"\u044B\u0439"),
                                    QString::fromUtf16(u"\u0430\u044F"), QString::fromUtf16(u"\u043E\u0435"),
                                    QString::fromUtf16(u"\u044B\u0435")};
    values.RussianReplacedEnding = QString::fromUtf16(u"\u0438\u0439");
    // Byte-exact: Latin "o", "o", "a", Cyrillic "\u043E", Latin "o".
    values.SecondLanguageGrammarEndings = {QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("a"),
                                           QString::fromUtf16(u"\u043E"), QStringLiteral("o")};
    return values;
}

} // namespace
} // namespace KolvexConstants_impl

// ---- Object-type predicates ----

bool IsBorLogTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"K1BORLOG"});
}

bool IsBorLogTypeCode2(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"K1BORLOG"});
}

bool IsHorizonTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"KABHORIZ", "ASFKERN"});
}

bool IsLabOrderTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"LABORDER", "BSALOKAT"});
}

bool IsSEP3LayerTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"PMVSCHS3", "S3SCHDAT"});
}

bool HasLayerDescriptionTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"ABDBSEP3", "KABLOKAT", "WRUISAG", "ABDBVOSK", "AWTHXVN",
                                                     "K1BORLOG", "PMVNHA", "PRADSTV2"});
}

bool IsLayerQueryTypeCode(const QString& code, const QString& tableCode)
{
    using KolvexConstants_impl::isOneOfCodes;
    if (isOneOfCodes(code, {"ABDBSEP3", "KABLOKAT", "WRUISAG", "ABDBVOSK", "AWTHXVN", "PRADSTV2"}))
        return true;
    return isOneOfCodes(code, {"PMVNHA"}) && isOneOfCodes(tableCode, {"PMVSCHS3"});
}

bool IsSepOrKaTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"ABDBSEP3", "KABLOKAT"});
}

bool IsLayerDataTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"S3SCHDAT", "KABHORIZ"});
}

bool IsFumiTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"FUMISCHV", "FUMIHYDI", "FUMIINGI"});
}

bool IsKaLocationTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"KABLOKAT"});
}

bool IsBoreholeLogTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"K1BORLOG", "K2BORLOG", "FEBORLOG", "MEBORLOG", "R1BORLOG",
                                                     "Z1BORLOG", "UXBORSND"});
}

bool IsStandardLayerTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"SSGKRZV1", "SSGSTDV1", "SSGBENV1", "SSGD4022", "SSGALTLA",
                                                     "SSGALTLB", "SSGROHST", "SSGHYDRB", "WWKBRUNN", "HLDD4022",
                                                     "ABDBSEP3"});
}

bool IsLayerClassTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"K1SRCLAS", "K3SRCLAS", "MESRCLAS", "R1SRCLAS"});
}

bool IsRegionalGeologyTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"MEDROGEO", "PMVNHA"});
}

bool IsSep3StandardTypeCode(const QString& code)
{
    return KolvexConstants_impl::isOneOfCodes(code, {"ABDBSEP3", "PRADSTV2"});
}

// ---- Constant tables ----

const QStringList& ReservedWords()
{
    static const QStringList words = KolvexConstants_impl::toList({
        u"ACCESS", u"ADD", u"ALL", u"ALTER", u"ANALYSE", u"ANALYZE", u"AND", u"ANY", u"ARRAYLEN",
        u"AS", u"ASC", u"AUDIT", u"AUTHORIZATION", u"BETWEEN", u"BIGINT", u"BINARY", u"BIT",
        u"BOOLEAN", u"BOTH", u"BY", u"CASE", u"CAST", u"CHAR", u"CHARACTER", u"CHECK", u"CLUSTER",
        u"COALESCE", u"COLLATE", u"COLUMN", u"COMMENT", u"COMPRESS", u"CONNECT", u"CONSTRAINT",
        u"CONVERT", u"CREATE", u"CROSS", u"CURRENT", u"CURRENT_DATE", u"CURRENT_TIME",
        u"CURRENT_TIMESTAMP", u"CURRENT_USER", u"DATE", u"DEC", u"DECIMAL", u"DEFAULT", u"DEFERRABLE",
        u"DELETE", u"DESC", u"DISTINCT", u"DO", u"DROP", u"ELSE", u"END", u"EXCEPT", u"EXCLUSIVE",
        u"EXISTS", u"EXTRACT", u"FALSE", u"FILE", u"FLOAT", u"FOR", u"FOREIGN", u"FREEZE", u"FROM",
        u"FULL", u"GRANT", u"GROUP", u"HAVING", u"IDENTIFIED", u"ILIKE", u"IMMEDIATE", u"IN",
        u"INCREMENT", u"INDEX", u"INITIAL", u"INITIALLY", u"INNER", u"INSERT", u"INT", u"INTEGER",
        u"INTERSECT", u"INTERVAL", u"INTO", u"IS", u"ISNULL", u"JOIN", u"LANGUAGE", u"LEADING",
        u"LEFT", u"LEVEL", u"LIKE", u"LIMIT", u"LOCALTIME", u"LOCALTIMESTAMP", u"LOCK", u"LONG",
        u"MAXEXTENTS", u"MINUS", u"MODE", u"MODIFY", u"NATURAL", u"NCHAR", u"NEW", u"NOAUDIT",
        u"NOCOMPRESS", u"NONE", u"NOT", u"NOTFOUND", u"NOTNULL", u"NOWAIT", u"NULL", u"NULLIF",
        u"NUMBER", u"NUMERIC", u"OF", u"OFF", u"OFFLINE", u"OLD", u"ON", u"ONLINE", u"ONLY", u"OPTION",
        u"OR", u"ORDER", u"OUTER", u"OVERLAPS", u"OVERLAY", u"PCTFREE", u"PLACING", u"POSITION",
        u"PRIMARY", u"PRIOR", u"PRIVILEGES", u"PUBLIC", u"RAW", u"REAL", u"REFERENCES", u"RENAME",
        u"RESOURCE", u"REVOKE", u"RIGHT", u"ROW", u"ROWID", u"ROWLABEL", u"ROWNUM", u"ROWS", u"SELECT",
        u"SESSION", u"SESSION_USER", u"SETOF", u"SHARE", u"SIMILAR", u"SIZE", u"SMALLINT", u"SOME",
        u"SQLBUF", u"START", u"SUBSTRING", u"SUCCESSFUL", u"SYNONYM", u"SYSDATE", u"TABLE", u"THEN",
        u"TIME", u"TIMESTAMP", u"TO", u"TRAILING", u"TREAT", u"TRIGGER", u"TRIM", u"TRUE", u"UID",
        u"UNION", u"UNIQUE", u"UPDATE", u"USER", u"USING", u"VALIDATE", u"VALUES", u"VARCHAR",
        u"VARCHAR2", u"VERBOSE", u"VIEW", u"WHEN", u"WHENEVER", u"WHERE", u"WITH",
    });
    return words;
}

const QStringList& KeyFieldNames()
{
    static const QStringList names = KolvexConstants_impl::toList({
        u"LOCID", u"RECID", u"INVID", u"SMPID", u"SMPNAME", u"SMPDATE", u"SMPTIME", u"INV_TYPE", u"DAT_TYPE",
        u"PARSMPID", u"KOLVEXGUID", u"INVTYPE",
    });
    return names;
}

bool IsReservedFieldName(const QString& name)
{
    static const QSet<QString> upperNames = [] {
        QSet<QString> set;
        for (const QString& word : ReservedWords())
            set.insert(word);
        for (const QString& key : KeyFieldNames())
            set.insert(key);
        return set;
    }();
    return !name.isEmpty() && upperNames.contains(name.toUpper());
}

const QStringList& AggregateKeywords()
{
    static const QStringList keywords = KolvexConstants_impl::toList({
        u"LASTDATE", u"FIRSTDATE", u"MAXDATE", u"MINDATE", u"LAST", u"FIRST", u"MIN", u"MAX", u"MEAN", u"SUM",
        u"COUNT", u"PERCENTIL", u"STDDEV", u"VARIANCE", u"VARIANCECOEFF",
    });
    return keywords;
}

const QStringList& LayerDescriptionDictionaries()
{
    static const QStringList dictionaries = KolvexConstants_impl::toList({
        u"SGSTRAT", u"SGPETRO", u"SGGENES", u"SGFARBE", u"SGZUSA", u"SGBSBG", u"SGBSBV", u"SGBOGRP", u"SGKALK",
    });
    return dictionaries;
}

const QStringList& CodeLevelPrefixes()
{
    static const QStringList prefixes = KolvexConstants_impl::toList({u"S:", u"P:", u"G:", u"F:", u"Z:"});
    return prefixes;
}

const std::array<TMacroFunction, 3>& MacroFunctions()
{
    static const std::array<TMacroFunction, 3> functions = {{
        {0, QStringLiteral("Copy")},
        {1, QStringLiteral("RegEx")},
        {2, QStringLiteral("DepthDec")},
    }};
    return functions;
}

qint32 MacroFunctionID(const QString& macroText)
{
    const qsizetype open = macroText.indexOf(u'(');
    const QStringView name = open < 0 ? QStringView(macroText) : QStringView(macroText).left(open);
    for (const TMacroFunction& function : MacroFunctions()) {
        if (name.compare(function.FuncName, Qt::CaseInsensitive) == 0)
            return function.FuncID;
    }
    return -1;
}

QString KolvexRegistryKey()
{
    return QStringLiteral("SOFTWARE\\Kolvex-System\\");
}

QString DefaultFixedFontName()
{
    return QStringLiteral("Courier New");
}

const std::array<QString, 5>& DefaultDateMasks()
{
    static const std::array<QString, 5> masks = {
        QStringLiteral("DD/MM/YYYY"),
        QStringLiteral("DD.MM.YYYY"),
        QStringLiteral("00/00/0000;1; "),
        QStringLiteral("00/00/0000 00:00;1; "),
        QStringLiteral("00:00;1; "),
    };
    return masks;
}

// ---- Values overwritten at run time ----

TKolvexConstantValues& KolvexConstantValues()
{
    static TKolvexConstantValues values = KolvexConstants_impl::initialValues();
    return values;
}

void ResetKolvexConstantValues()
{
    KolvexConstantValues() = KolvexConstants_impl::initialValues();
}
