// STORED FORMAT: a change here needs a round-trip test.
#include "core/model/TK_Property.h"

#include "core/util/DateTimeText.h"
#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberUtils.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QTime>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace TK_Property_impl {
namespace {

enum class Kind { None, Boolean, Integer, Unsigned, Real, Date, Text, Other };

Kind kindOf(const QVariant& v)
{
    if (!v.isValid())
        return Kind::None;
    if (v.metaType() == QMetaType::fromType<TKVariantDate>())
        return Kind::Date;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return Kind::Boolean;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return Kind::Integer;
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return Kind::Unsigned;
    case QMetaType::Float:
    case QMetaType::Double:
        return Kind::Real;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return Kind::Text;
    default:
        return Kind::Other;
    }
}

bool isNumeric(Kind k)
{
    return k == Kind::Boolean || k == Kind::Integer || k == Kind::Unsigned || k == Kind::Real || k == Kind::Date;
}

// Nearest integer, halves to even, saturated at the 64-bit range; NaN gives 0.
qint64 roundToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value < -limit)
        return std::numeric_limits<qint64>::min();
    const double r = std::nearbyint(value);
    if (r >= limit)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(r);
}

QString textOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray());
    return v.toString();
}

bool parseReal(const QString& text, double& value)
{
    return TryTextToFloat(text, value) || TryTextToFloat(text, u'.', value);
}

[[noreturn]] void raiseNotConvertible(const QVariant& v, const char* target)
{
    throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                            .arg(QString::fromLatin1(v.metaType().name()), QString::fromLatin1(target)));
}

// Fixed-width value classes: the stored value and how the variant is built.
template <class T>
void writeValue(TSWriter& writer, T value);
template <>
void writeValue(TSWriter& w, quint8 v) { w.WriteByte(v); }
template <>
void writeValue(TSWriter& w, qint16 v) { w.WriteInt16(v); }
template <>
void writeValue(TSWriter& w, qint32 v) { w.WriteInt32(v); }
template <>
void writeValue(TSWriter& w, quint16 v) { w.WriteWord16(v); }
template <>
void writeValue(TSWriter& w, quint32 v) { w.WriteWord32(v); }
template <>
void writeValue(TSWriter& w, double v) { w.WriteDouble(v); }

template <class T>
T readValue(TSReader& reader);
template <>
quint8 readValue(TSReader& r) { return r.ReadByte(); }
template <>
qint16 readValue(TSReader& r) { return r.ReadInt16(); }
template <>
qint32 readValue(TSReader& r) { return r.ReadInt32(); }
template <>
quint16 readValue(TSReader& r) { return r.ReadWord16(); }
template <>
quint32 readValue(TSReader& r) { return r.ReadWord32(); }
template <>
double readValue(TSReader& r) { return r.ReadDouble(); }

template <class P>
void storeFixed(const P& p, TSWriter& writer)
{
    writer.WriteByte(P::TypeCode);
    writer.WriteByte(p.Ident);
    writeValue(writer, p.Value);
}

template <class P>
void loadFixed(P& p, TSReader& reader)
{
    p.Ident = reader.ReadByte();
    p.Value = readValue<decltype(p.Value)>(reader);
}

template <class P>
void assignSame(P& p, const TK_Property& source)
{
    if (const auto* s = dynamic_cast<const P*>(&source))
        p.Value = s->Value;
}

struct TypeEntry {
    quint8 code;
    const char* xmlIdent;
    TKClass (*cls)();
};

const TypeEntry kTypes[] = {
    {TK_PropertyString::TypeCode, "ST", [] { return ClassOf<TK_PropertyString>(); }},
    {TK_PropertyByte::TypeCode, "BY", [] { return ClassOf<TK_PropertyByte>(); }},
    {TK_PropertyInt16::TypeCode, "IS", [] { return ClassOf<TK_PropertyInt16>(); }},
    {TK_PropertyInt32::TypeCode, "IL", [] { return ClassOf<TK_PropertyInt32>(); }},
    {TK_PropertyWord16::TypeCode, "WS", [] { return ClassOf<TK_PropertyWord16>(); }},
    {TK_PropertyWord32::TypeCode, "WL", [] { return ClassOf<TK_PropertyWord32>(); }},
    {TK_PropertyReal::TypeCode, "FL", [] { return ClassOf<TK_PropertyReal>(); }},
    {TK_PropertyDateTime::TypeCode, "DT", [] { return ClassOf<TK_PropertyDateTime>(); }},
    {TK_PropertyStream::TypeCode, "BS", [] { return ClassOf<TK_PropertyStream>(); }},
    {TK_PropertyMemo::TypeCode, "ME", [] { return ClassOf<TK_PropertyMemo>(); }},
    {TK_PropertyTime::TypeCode, "TI", [] { return ClassOf<TK_PropertyTime>(); }},
};

} // namespace
} // namespace TK_Property_impl

// ---------------------------------------------------------------------------------------------
// Variants

QVariant DateVariant(double dateTime)
{
    return QVariant::fromValue(TKVariantDate{dateTime});
}

bool IsDateVariant(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<TKVariantDate>();
}

qint64 VarToInt64(const QVariant& value)
{
    using namespace TK_Property_impl;
    switch (kindOf(value)) {
    case Kind::None:
        return 0;
    case Kind::Boolean:
        return value.toBool() ? 1 : 0;
    case Kind::Integer:
        return value.toLongLong();
    case Kind::Unsigned:
        return static_cast<qint64>(value.toULongLong());
    case Kind::Real:
        return roundToInt64(value.toDouble());
    case Kind::Date:
        return roundToInt64(value.value<TKVariantDate>().Value);
    case Kind::Text: {
        const QString text = TrimText(textOf(value));
        qint32 small = 0;
        if (TryTextToInt32(text, small))
            return small;
        bool ok = false;
        const qint64 big = text.toLongLong(&ok, 10);
        if (ok)
            return big;
        double real = 0.0;
        if (parseReal(text, real))
            return roundToInt64(real);
        RaiseInvalidInteger(textOf(value));
    }
    case Kind::Other:
        break;
    }
    raiseNotConvertible(value, "Int64");
}

double VarToDouble(const QVariant& value)
{
    using namespace TK_Property_impl;
    switch (kindOf(value)) {
    case Kind::None:
        return 0.0;
    case Kind::Boolean:
        return value.toBool() ? 1.0 : 0.0;
    case Kind::Integer:
        return static_cast<double>(value.toLongLong());
    case Kind::Unsigned:
        return static_cast<double>(value.toULongLong());
    case Kind::Real:
        return value.toDouble();
    case Kind::Date:
        return value.value<TKVariantDate>().Value;
    case Kind::Text: {
        double real = 0.0;
        if (parseReal(textOf(value), real))
            return real;
        RaiseInvalidFloat(textOf(value));
    }
    case Kind::Other:
        break;
    }
    raiseNotConvertible(value, "Double");
}

QString VarToText(const QVariant& value)
{
    using namespace TK_Property_impl;
    switch (kindOf(value)) {
    case Kind::None:
        return {};
    case Kind::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Integer:
        return QString::number(value.toLongLong());
    case Kind::Unsigned:
        return QString::number(value.toULongLong());
    case Kind::Real:
    case Kind::Date:
        return PlatformRealOrDateText(value);
    case Kind::Text:
        return textOf(value);
    case Kind::Other:
        break;
    }
    return value.toString();
}

bool VarToBoolean(const QVariant& value)
{
    using namespace TK_Property_impl;
    switch (kindOf(value)) {
    case Kind::None:
        return false;
    case Kind::Boolean:
        return value.toBool();
    case Kind::Integer:
    case Kind::Unsigned:
        return value.toULongLong() != 0;
    case Kind::Real:
        return value.toDouble() != 0.0;
    case Kind::Date:
        return value.value<TKVariantDate>().Value != 0.0;
    case Kind::Text: {
        const QString text = TrimText(textOf(value));
        if (text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
            return false;
        double real = 0.0;
        if (parseReal(text, real))
            return real != 0.0;
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value.").arg(textOf(value)));
    }
    case Kind::Other:
        break;
    }
    raiseNotConvertible(value, "Boolean");
}

bool VarSameValue(const QVariant& a, const QVariant& b)
{
    using namespace TK_Property_impl;
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    if (ka == Kind::None || kb == Kind::None)
        return ka == kb;
    if (ka == Kind::Text && kb == Kind::Text)
        return textOf(a) == textOf(b);
    if (isNumeric(ka) && isNumeric(kb)) {
        const bool realA = ka == Kind::Real || ka == Kind::Date;
        const bool realB = kb == Kind::Real || kb == Kind::Date;
        if (!realA && !realB) {
            // Integers compare exactly; an unsigned value beyond the signed range never equals a
            // negative one.
            if ((ka == Kind::Unsigned) != (kb == Kind::Unsigned)) {
                const QVariant& u = ka == Kind::Unsigned ? a : b;
                const QVariant& s = ka == Kind::Unsigned ? b : a;
                if (s.toLongLong() < 0)
                    return false;
                return u.toULongLong() == static_cast<quint64>(s.toLongLong());
            }
            return ka == Kind::Unsigned ? a.toULongLong() == b.toULongLong() : VarToInt64(a) == VarToInt64(b);
        }
        return SameRealValue(VarToDouble(a), VarToDouble(b));
    }
    if ((ka == Kind::Text && isNumeric(kb)) || (kb == Kind::Text && isNumeric(ka)))
        return VarToText(a) == VarToText(b);
    return a == b;
}

QString PlatformRealOrDateText(const QVariant& realOrDate)
{
    if (IsDateVariant(realOrDate)) {
        // The platform's date-time text: short date, and the long time unless it is midnight.
        const double value = realOrDate.value<TKVariantDate>().Value;
        const TFormatSettings& settings = FormatSettings();
        QString pattern = settings.ShortDateFormat;
        if (TimePartOf(value) != 0)
            pattern += u' ' + settings.LongTimeFormat;
        return FormatDateTimeText(pattern, value, settings);
    }
    return FloatToStrLocal(VarToDouble(realOrDate));
}

// ---------------------------------------------------------------------------------------------
// TK_Property

QString TK_Property::GetXMLTagName() const
{
    return QStringLiteral("P_") + ClassNameWithoutPrefix(ClassType(), QLatin1StringView("TK_Property"));
}

TKOwned<TK_Property> TK_Property::Create(TK_PropertyClass cls, quint8 ident)
{
    if (!cls)
        throw std::invalid_argument("TK_Property::Create: no property class");
    TKOwned<TK_Property> property(cls.AllocateInstance());
    if (!property)
        throw std::invalid_argument(std::string("TK_Property::Create: ") + cls->ClassNameLatin1() + " is abstract");
    property->Ident = ident;
    return property;
}

TKOwned<TK_Property> TK_Property::CreateFrom(const TK_Property& source)
{
    TKOwned<TK_Property> property = Create(source.ClassType(), source.Ident);
    property->AssignValue(source);
    return property;
}

TK_PropertyClass PropertyClassOfTypeCode(quint8 typeCode)
{
    for (const auto& entry : TK_Property_impl::kTypes) {
        if (entry.code == typeCode)
            return entry.cls();
    }
    return nullptr;
}

TK_PropertyClass PropertyClassOfXMLIdent(const QString& xmlIdent)
{
    for (const auto& entry : TK_Property_impl::kTypes) {
        if (xmlIdent == QLatin1StringView(entry.xmlIdent))
            return entry.cls();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Fixed-width values

void TK_PropertyByte::StoreItem(TSWriter& writer) { TK_Property_impl::storeFixed(*this, writer); }
void TK_PropertyByte::LoadItem(TSReader& reader) { TK_Property_impl::loadFixed(*this, reader); }
void TK_PropertyByte::AssignValue(const TK_Property& source) { TK_Property_impl::assignSame(*this, source); }
QVariant TK_PropertyByte::VariantValue() const { return QVariant::fromValue<quint8>(Value); }
void TK_PropertyByte::SetVariantValue(const QVariant& value) { Value = static_cast<quint8>(VarToInt64(value)); }
QString TK_PropertyByte::ClassXMLIdent() const { return QStringLiteral("BY"); }
bool TK_PropertyByte::IsEmptyValue() const { return Value == 0; }

void TK_PropertyInt16::StoreItem(TSWriter& writer) { TK_Property_impl::storeFixed(*this, writer); }
void TK_PropertyInt16::LoadItem(TSReader& reader) { TK_Property_impl::loadFixed(*this, reader); }
void TK_PropertyInt16::AssignValue(const TK_Property& source) { TK_Property_impl::assignSame(*this, source); }
QVariant TK_PropertyInt16::VariantValue() const { return QVariant::fromValue<qint16>(Value); }
void TK_PropertyInt16::SetVariantValue(const QVariant& value) { Value = static_cast<qint16>(VarToInt64(value)); }
QString TK_PropertyInt16::ClassXMLIdent() const { return QStringLiteral("IS"); }
bool TK_PropertyInt16::IsEmptyValue() const { return Value == 0; }

void TK_PropertyInt32::StoreItem(TSWriter& writer) { TK_Property_impl::storeFixed(*this, writer); }
void TK_PropertyInt32::LoadItem(TSReader& reader) { TK_Property_impl::loadFixed(*this, reader); }
void TK_PropertyInt32::AssignValue(const TK_Property& source) { TK_Property_impl::assignSame(*this, source); }
QVariant TK_PropertyInt32::VariantValue() const { return QVariant::fromValue<qint32>(Value); }
void TK_PropertyInt32::SetVariantValue(const QVariant& value) { Value = static_cast<qint32>(VarToInt64(value)); }
QString TK_PropertyInt32::ClassXMLIdent() const { return QStringLiteral("IL"); }
bool TK_PropertyInt32::IsEmptyValue() const { return Value == 0; }

void TK_PropertyWord16::StoreItem(TSWriter& writer) { TK_Property_impl::storeFixed(*this, writer); }
void TK_PropertyWord16::LoadItem(TSReader& reader) { TK_Property_impl::loadFixed(*this, reader); }
void TK_PropertyWord16::AssignValue(const TK_Property& source) { TK_Property_impl::assignSame(*this, source); }
QVariant TK_PropertyWord16::VariantValue() const { return QVariant::fromValue<quint16>(Value); }
void TK_PropertyWord16::SetVariantValue(const QVariant& value) { Value = static_cast<quint16>(VarToInt64(value)); }
QString TK_PropertyWord16::ClassXMLIdent() const { return QStringLiteral("WS"); }
bool TK_PropertyWord16::IsEmptyValue() const { return Value == 0; }

void TK_PropertyWord32::StoreItem(TSWriter& writer) { TK_Property_impl::storeFixed(*this, writer); }
void TK_PropertyWord32::LoadItem(TSReader& reader) { TK_Property_impl::loadFixed(*this, reader); }
void TK_PropertyWord32::AssignValue(const TK_Property& source) { TK_Property_impl::assignSame(*this, source); }
QVariant TK_PropertyWord32::VariantValue() const { return QVariant::fromValue<quint32>(Value); }
void TK_PropertyWord32::SetVariantValue(const QVariant& value) { Value = static_cast<quint32>(VarToInt64(value)); }
QString TK_PropertyWord32::ClassXMLIdent() const { return QStringLiteral("WL"); }
bool TK_PropertyWord32::IsEmptyValue() const { return Value == 0; }

void TK_PropertyReal::StoreItem(TSWriter& writer) { TK_Property_impl::storeFixed(*this, writer); }
void TK_PropertyReal::LoadItem(TSReader& reader) { TK_Property_impl::loadFixed(*this, reader); }
void TK_PropertyReal::AssignValue(const TK_Property& source) { TK_Property_impl::assignSame(*this, source); }
QVariant TK_PropertyReal::VariantValue() const { return QVariant::fromValue<double>(Value); }
void TK_PropertyReal::SetVariantValue(const QVariant& value) { Value = VarToDouble(value); }
QString TK_PropertyReal::ClassXMLIdent() const { return QStringLiteral("FL"); }
bool TK_PropertyReal::IsEmptyValue() const { return Value == 0.0; }

void TK_PropertyDateTime::StoreItem(TSWriter& writer) { TK_Property_impl::storeFixed(*this, writer); }
void TK_PropertyDateTime::LoadItem(TSReader& reader) { TK_Property_impl::loadFixed(*this, reader); }
void TK_PropertyDateTime::AssignValue(const TK_Property& source) { TK_Property_impl::assignSame(*this, source); }
QVariant TK_PropertyDateTime::VariantValue() const { return DateVariant(Value); }
void TK_PropertyDateTime::SetVariantValue(const QVariant& value) { Value = VarToDouble(value); }
QString TK_PropertyDateTime::ClassXMLIdent() const { return QStringLiteral("DT"); }
bool TK_PropertyDateTime::IsEmptyValue() const { return Value == 0.0; }

void TK_PropertyTime::StoreItem(TSWriter& writer) { TK_Property_impl::storeFixed(*this, writer); }
void TK_PropertyTime::LoadItem(TSReader& reader) { TK_Property_impl::loadFixed(*this, reader); }
void TK_PropertyTime::AssignValue(const TK_Property& source) { TK_Property_impl::assignSame(*this, source); }
QVariant TK_PropertyTime::VariantValue() const { return QVariant::fromValue<double>(Value); }
void TK_PropertyTime::SetVariantValue(const QVariant& value) { Value = VarToDouble(value); }
QString TK_PropertyTime::ClassXMLIdent() const { return QStringLiteral("TI"); }
bool TK_PropertyTime::IsEmptyValue() const { return Value == 0.0; }

// ---------------------------------------------------------------------------------------------
// Texts

void TK_PropertyString::StoreItem(TSWriter& writer)
{
    writer.WriteByte(TypeCode);
    writer.WriteByte(Ident);
    writer.WriteString(Value);
}

void TK_PropertyString::LoadItem(TSReader& reader)
{
    Ident = reader.ReadByte();
    if (StreamTextMode() == 3) {
        Value = reader.ReadString();
        FAnsiValue.clear();
    } else {
        FAnsiValue = reader.ReadAnsiString();
        Value = ConvertAnsiString(FAnsiValue);
    }
}

void TK_PropertyString::AssignValue(const TK_Property& source)
{
    if (const auto* s = dynamic_cast<const TK_PropertyString*>(&source)) {
        Value = s->Value;
        FAnsiValue = s->FAnsiValue;
    }
}

QVariant TK_PropertyString::VariantValue() const { return QVariant(Value); }
void TK_PropertyString::SetVariantValue(const QVariant& value) { Value = VarToText(value); }
QString TK_PropertyString::ClassXMLIdent() const { return QStringLiteral("ST"); }
bool TK_PropertyString::IsEmptyValue() const { return Value.isEmpty(); }

QString TK_PropertyString::ParamName() const
{
    const qsizetype equals = Value.indexOf(u'=');
    return equals < 0 ? QString() : TrimRightText(Value.left(equals));
}

QString TK_PropertyString::ParamValue() const
{
    const qsizetype equals = Value.indexOf(u'=');
    return equals < 0 ? QString() : TrimRightText(Value.mid(equals + 1));
}

void TK_PropertyMemo::StoreItem(TSWriter& writer)
{
    writer.WriteByte(TypeCode);
    writer.WriteByte(Ident);
    writer.WriteMemo(Value);
}

void TK_PropertyMemo::LoadItem(TSReader& reader)
{
    Ident = reader.ReadByte();
    Value = reader.ReadMemo();
}

void TK_PropertyMemo::AssignValue(const TK_Property& source) { TK_Property_impl::assignSame(*this, source); }
QVariant TK_PropertyMemo::VariantValue() const { return QVariant(Value); }
void TK_PropertyMemo::SetVariantValue(const QVariant& value) { Value = VarToText(value); }
QString TK_PropertyMemo::ClassXMLIdent() const { return QStringLiteral("ME"); }
bool TK_PropertyMemo::IsEmptyValue() const { return Value.isEmpty(); }

// ---------------------------------------------------------------------------------------------
// Streams

TK_PropertyStream::TK_PropertyStream() = default;
TK_PropertyStream::~TK_PropertyStream() = default;

void TK_PropertyStream::StoreItem(TSWriter& writer)
{
    const qint64 size = FData ? FData->Size() : 0;
    if (size > std::numeric_limits<qint32>::max())
        throw EStreamWriteError(QStringLiteral("A stream property of %1 bytes has no stored form").arg(size));
    writer.WriteByte(TypeCode);
    writer.WriteByte(Ident);
    writer.WriteInt32(static_cast<qint32>(size));
    if (size > 0)
        writer.Write(FData->Bytes().constData(), size);
}

void TK_PropertyStream::LoadItem(TSReader& reader)
{
    Ident = reader.ReadByte();
    const qint32 size = reader.ReadInt32();
    FData.reset();
    if (size >= 1) {
        reader.CheckRemaining(size);
        QByteArray bytes(size, Qt::Uninitialized);
        reader.Read(bytes.data(), size);
        FData = std::make_unique<TKolvexStream>(bytes);
    }
}

void TK_PropertyStream::AssignValue(const TK_Property& source)
{
    const auto* s = dynamic_cast<const TK_PropertyStream*>(&source);
    if (!s)
        return;
    if (s == this)
        return;
    FData.reset();
    if (s->FData && s->FData->Size() > 0)
        FData = std::make_unique<TKolvexStream>(s->FData->Bytes());
}

QVariant TK_PropertyStream::VariantValue() const { return QVariant::fromValue<quint8>(0); }
void TK_PropertyStream::SetVariantValue(const QVariant&) {}
QString TK_PropertyStream::ClassXMLIdent() const { return QStringLiteral("BS"); }
bool TK_PropertyStream::IsEmptyValue() const { return !FData || FData->Size() == 0; }

void TK_PropertyStream::AttachData(TKolvexStream* stream)
{
    (void)FData.release();  // the caller took the previous stream out and owns it
    FData.reset(stream);
}

void TK_PropertyStream::ReleaseData()
{
    FData.reset();
}
