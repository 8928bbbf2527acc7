#include "core/util/TextFormat.h"

#include "core/messages/EKolvexError.h"
#include "core/util/CodePages.h"
#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"

#include <QtCore/QMetaType>

#include <algorithm>

namespace TextFormat_impl {
namespace {

constexpr int kMaxWidth = 65535;

[[noreturn]] void raiseInvalid(const QString& pattern)
{
    throw EKolvexError::CreateStr(
        QStringLiteral("The format pattern \"%1\" is invalid or does not fit its arguments.").arg(pattern));
}

struct IntegerArg {
    bool isUnsigned = false;
    bool wide = false; // 64 bits
    qint64 signedValue = 0;
    quint64 unsignedValue = 0;
};

bool integerArg(const QVariant& arg, IntegerArg& out)
{
    switch (arg.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
        out.signedValue = arg.toLongLong();
        out.wide = arg.typeId() == QMetaType::Long && sizeof(long) == 8;
        return true;
    case QMetaType::LongLong:
        out.signedValue = arg.toLongLong();
        out.wide = true;
        return true;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
        out.isUnsigned = true;
        out.unsignedValue = arg.toULongLong();
        out.wide = arg.typeId() == QMetaType::ULong && sizeof(unsigned long) == 8;
        return true;
    case QMetaType::ULongLong:
        out.isUnsigned = true;
        out.unsignedValue = arg.toULongLong();
        out.wide = true;
        return true;
    default:
        return false;
    }
}

bool floatArg(const QVariant& arg, double& out)
{
    if (arg.typeId() == QMetaType::Double || arg.typeId() == QMetaType::Float) {
        out = arg.toDouble();
        return true;
    }
    return false;
}

bool textArg(const QVariant& arg, QString& out)
{
    switch (arg.typeId()) {
    case QMetaType::QString:
        out = arg.toString();
        return true;
    case QMetaType::QByteArray:
        out = DecodeSystemCodePage(arg.toByteArray());
        return true;
    case QMetaType::QChar:
        out = QString(arg.value<QChar>());
        return true;
    case QMetaType::Char:
        out = DecodeSystemCodePage(QByteArray(1, arg.value<char>()));
        return true;
    default:
        return false;
    }
}

// The bits a 32-bit argument has in 32 bits, a 64-bit one in 64.
quint64 bitsOf(const IntegerArg& a)
{
    if (a.isUnsigned)
        return a.wide ? a.unsignedValue : static_cast<quint32>(a.unsignedValue);
    return a.wide ? static_cast<quint64>(a.signedValue) : static_cast<quint32>(static_cast<qint32>(a.signedValue));
}

QString digitsWithPrecision(QString digits, int precision)
{
    if (precision > digits.size())
        digits.prepend(QString(precision - digits.size(), u'0'));
    return digits;
}

class Formatter {
public:
    Formatter(const QString& pattern, const QVariantList& args, const TFormatSettings& settings)
        : FPattern(pattern)
        , FArgs(args)
        , FSettings(settings)
    {
    }

    QString run()
    {
        QString result;
        result.reserve(FPattern.size() + 16);
        while (FPos < FPattern.size()) {
            const QChar c = FPattern.at(FPos++);
            if (c != u'%') {
                result.append(c);
                continue;
            }
            if (FPos >= FPattern.size())
                raiseInvalid(FPattern);
            if (FPattern.at(FPos) == u'%') {
                result.append(u'%');
                ++FPos;
                continue;
            }
            result.append(placeholder());
        }
        return result;
    }

private:
    QChar peek() const { return FPos < FPattern.size() ? FPattern.at(FPos) : QChar(); }

    const QVariant& nextArg()
    {
        if (FNext < 0 || FNext >= FArgs.size())
            raiseInvalid(FPattern);
        return FArgs.at(FNext++);
    }

    // Digits or "*"; -1 when neither stands here.
    int number()
    {
        if (peek() == u'*') {
            ++FPos;
            IntegerArg a;
            if (!integerArg(nextArg(), a))
                raiseInvalid(FPattern);
            const qint64 v = a.isUnsigned ? static_cast<qint64>(std::min<quint64>(a.unsignedValue, kMaxWidth + 1ull))
                                          : a.signedValue;
            if (v > kMaxWidth)
                raiseInvalid(FPattern);
            return v < 0 ? 0 : static_cast<int>(v);
        }
        if (!(peek() >= u'0' && peek() <= u'9'))
            return -1;
        qint64 v = 0;
        while (peek() >= u'0' && peek() <= u'9') {
            v = v * 10 + (peek().unicode() - u'0');
            if (v > kMaxWidth)
                raiseInvalid(FPattern);
            ++FPos;
        }
        return static_cast<int>(v);
    }

    QString placeholder()
    {
        int first = number();
        if (peek() == u':') {
            ++FPos;
            FNext = first < 0 ? 0 : first;
            first = -1;
        }
        bool left = false;
        if (first < 0 && peek() == u'-') {
            left = true;
            ++FPos;
        }
        const int width = first >= 0 ? first : number();
        int precision = -1;
        if (peek() == u'.') {
            ++FPos;
            precision = number();
            if (precision < 0)
                precision = 0;
        }
        if (FPos >= FPattern.size())
            raiseInvalid(FPattern);
        const QChar type = FPattern.at(FPos++).toLower();
        QString text = convert(type, precision);
        if (width > text.size()) {
            const QString fill(width - text.size(), u' ');
            text = left ? text + fill : fill + text;
        }
        return text;
    }

    QString convert(QChar type, int precision)
    {
        const QVariant& arg = nextArg();
        IntegerArg integer;
        double real = 0;
        QString text;
        switch (type.unicode()) {
        case u'd': {
            if (!integerArg(arg, integer))
                break;
            const bool negative = !integer.isUnsigned && integer.signedValue < 0;
            const quint64 magnitude = integer.isUnsigned ? integer.unsignedValue
                                      : negative         ? 0ull - static_cast<quint64>(integer.signedValue)
                                                         : static_cast<quint64>(integer.signedValue);
            const QString digits = digitsWithPrecision(QString::number(magnitude), precision);
            return negative ? u'-' + digits : digits;
        }
        case u'u':
            if (!integerArg(arg, integer))
                break;
            return digitsWithPrecision(QString::number(bitsOf(integer)), precision);
        case u'x':
            if (!integerArg(arg, integer))
                break;
            return digitsWithPrecision(QString::number(bitsOf(integer), 16).toUpper(), precision);
        case u'e':
            if (!floatArg(arg, real))
                break;
            return FloatToTextExponent(real, precision < 0 ? 15 : precision, 3, FSettings.DecimalSeparator);
        case u'f':
            if (!floatArg(arg, real))
                break;
            return FloatToTextFixed(real, precision < 0 ? 2 : precision, FSettings.DecimalSeparator, 18);
        case u'g':
            if (!floatArg(arg, real))
                break;
            return FloatToTextGeneral(real, precision < 0 ? 15 : precision, 3, FSettings.DecimalSeparator);
        case u'n':
            if (!floatArg(arg, real))
                break;
            return FloatToTextNumber(real, precision < 0 ? 2 : precision, FSettings.DecimalSeparator,
                                     FSettings.ThousandSeparator, 18);
        case u'm':
            if (!floatArg(arg, real))
                break;
            return FloatToTextCurrency(real, precision < 0 ? FSettings.CurrencyDecimals : precision, FSettings, 18);
        case u'p':
            if (arg.typeId() != QMetaType::VoidStar)
                break;
            return QString::number(reinterpret_cast<quintptr>(arg.value<void*>()), 16)
                .toUpper()
                .rightJustified(static_cast<qsizetype>(sizeof(void*) * 2), u'0');
        case u's':
            if (!textArg(arg, text))
                break;
            if (precision >= 0 && precision < text.size())
                text.truncate(precision);
            return text;
        default:
            break;
        }
        raiseInvalid(FPattern);
    }

    const QString& FPattern;
    const QVariantList& FArgs;
    const TFormatSettings& FSettings;
    qsizetype FPos = 0;
    qsizetype FNext = 0;
};

} // namespace
} // namespace TextFormat_impl

QString FormatText(const QString& pattern, const QVariantList& args)
{
    return FormatText(pattern, args, FormatSettings());
}

QString FormatText(const QString& pattern, const QVariantList& args, const TFormatSettings& settings)
{
    return TextFormat_impl::Formatter(pattern, args, settings).run();
}
