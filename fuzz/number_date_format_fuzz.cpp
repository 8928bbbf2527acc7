// The format helper, the number reader and the date readers and writers over arbitrary texts.
// Input: UTF-8 text; a first "\n" splits off a second text. The whole input is a format
// pattern for a fixed argument list; the first text goes to the readers and, with the second
// as pattern, to FormatDMYDate. Only success and the documented errors may come out: an
// EKolvexError from the format helper, the platform's conversion error (EConvertError) from
// StrDMYToDateTime and StrHMSToTime.

#include "core/messages/EKolvexError.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFormat.h"

#include <QtCore/QByteArray>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

const QVariantList& fixedArguments()
{
    static int object = 0;
    static const QVariantList args = {QStringLiteral("TKClass_Table"),
                                      3,
                                      qint64(-7),
                                      2.5,
                                      QChar(u'x'),
                                      QByteArray("ab"),
                                      -1.5e300,
                                      quint32(4000000000u),
                                      QVariant::fromValue(static_cast<void*>(&object)),
                                      QString(),
                                      12};
    return args;
}

void checkFormatHelper(const QString& pattern)
{
    try {
        const QString text = FormatText(pattern, fixedArguments());
        (void)text;
    } catch (const EKolvexError&) {
    }
}

void checkReaders(const QString& text, const QString& pattern)
{
    double value = 0;
    if (StrToRealChecked(text, value) && !std::isfinite(value))
        std::abort();
    try {
        TDateTimeParts parts;
        if (!TryDecodeDateTime(StrDMYToDateTime(text), parts))
            std::abort();
    } catch (const EConvertError&) {
    }
    try {
        const double time = StrHMSToTime(text);
        if (!(time >= 0 && time < 1))
            std::abort();
    } catch (const EConvertError&) {
    }
    const QString dated = FormatDMYDate(text, pattern);
    if (!text.isEmpty() && pattern.size() >= 2 && StrDMYToDate(text) != 0 && pattern == QStringLiteral("NUMERIC") &&
        dated.isEmpty())
        std::abort();
    (void)FormatDMYDate(text, QStringLiteral("DD.MM.YYYY"));
    (void)FormatDMYDate(QStringLiteral("05.06.2021"), text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString whole = QString::fromUtf8(bytes);
    checkFormatHelper(whole);
    const qsizetype newline = bytes.indexOf('\n');
    const QString text = QString::fromUtf8(newline < 0 ? bytes : bytes.left(newline));
    const QString pattern = newline < 0 ? QString() : QString::fromUtf8(bytes.mid(newline + 1));
    checkReaders(text, pattern);
    return 0;
}
