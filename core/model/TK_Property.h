#pragma once

// STORED FORMAT: the property records written and read here are part of every class stream.
// A change needs a round-trip test.

#include "core/model/TK_Object.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class TKolvexStream;
class TK_Property;

// A class reference of the property family: what schemas pass to declare a property.
using TK_PropertyClass = TKClassRef<TK_Property>;

// ---------------------------------------------------------------------------------------------
// Variants of the object model.
//
// A property gives its value as a QVariant holding exactly its type: quint8, qint16, qint32,
// quint16, quint32, double, QString, or a date (TKVariantDate, a tagged double day number).
// Booleans (setters of model objects) are bool; "unassigned" is an invalid QVariant.
// Every conversion of the object model goes through the functions below, never through
// QVariant::convert:
//   - integers: texts are parsed (an integer text, else a number text rounded); reals and dates
//     are rounded to the nearest integer (halves to even) and saturated at the 64-bit range; the
//     caller then cuts the result to its field width (300 into a byte gives 44);
//   - reals and dates: numbers as they are, texts parsed with the locale's or the "."
//     separator;
//   - texts: integers in decimal, reals and dates in the platform's text form
//     (PlatformRealOrDateText), booleans as "True" and "False";
//   - booleans: numbers other than 0 are true; texts "True"/"False" (any case) or numbers.
// A text that does not convert raises EConvertError (core/util/NumberParsing.h).

// The tag of a date-time variant: days since 30 December 1899, the fraction the time of day.
struct TKVariantDate {
    double Value = 0.0;
    bool operator==(const TKVariantDate&) const = default;
};
Q_DECLARE_METATYPE(TKVariantDate)

QVariant DateVariant(double dateTime);
bool IsDateVariant(const QVariant& value);

qint64 VarToInt64(const QVariant& value);
double VarToDouble(const QVariant& value);
QString VarToText(const QVariant& value);
bool VarToBoolean(const QVariant& value);
// Value equality of property values: both unassigned; texts case-sensitively; numbers, booleans
// and dates by value (reals within the larger of 1E-12 and 1E-12 times the smaller magnitude);
// a text and a number by their texts.
bool VarSameValue(const QVariant& a, const QVariant& b);

// The platform's text of a real or a date variant: locale general float text with 15
// significant digits (without group separators), for dates the locale's short date-time text.
// The one place that decides this text form.
QString PlatformRealOrDateText(const QVariant& realOrDate);

// ---------------------------------------------------------------------------------------------
// A typed property: one value of a fixed type under the ident of its owner. The eleven value
// classes below each hold one field `Value`, initially 0 or empty.
class TK_Property : public TK_Object {
    TK_DECLARE_CLASS(TK_Property, TK_Object)
public:
    // Copies the value of a property of the same class (a source of another class is ignored).
    virtual void AssignValue(const TK_Property& source) = 0;
    // The value as a variant of the property's type, and the value from a variant.
    virtual QVariant VariantValue() const = 0;
    virtual void SetVariantValue(const QVariant& value) = 0;
    // The two-letter type code of class XML.
    virtual QString ClassXMLIdent() const = 0;
    virtual bool IsEmptyValue() const = 0;

    // "P_" followed by the class name without "TK_Property".
    QString GetXMLTagName() const override;

    // A new property of the class with the ident and the initial value. Raises
    // std::invalid_argument for none or an abstract class.
    static TKOwned<TK_Property> Create(TK_PropertyClass cls, quint8 ident);
    template <class T>
    static TKOwned<T> Create(quint8 ident)
    {
        return TKOwned<T>(static_cast<T*>(Create(TK_PropertyClass::Of<T>(), ident).release()));
    }
    // A new instance of the source's own class with the source's ident and value.
    static TKOwned<TK_Property> CreateFrom(const TK_Property& source);

protected:
    TK_Property() = default;
    ~TK_Property() override = default;
};

// The property class of a class-stream type code (2 to 12) or of a class-XML type code; none
// for unknown codes.
TK_PropertyClass PropertyClassOfTypeCode(quint8 typeCode);
TK_PropertyClass PropertyClassOfXMLIdent(const QString& xmlIdent);

// ---------------------------------------------------------------------------------------------
// The value classes. Record: type code (u8), ident (u8), value.

class TK_PropertyByte : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyByte, TK_Property)
public:
    static constexpr quint8 TypeCode = 3;
    quint8 Value = 0;

    void StoreItem(TSWriter& writer) override;
    void LoadItem(TSReader& reader) override;
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    bool IsEmptyValue() const override;

    // Byte properties carry booleans and enumeration ordinals: true is any value but 0; writing
    // stores 1 or 0.
    bool AsBoolean() const { return Value != 0; }
    void SetAsBoolean(bool value) { Value = value ? 1 : 0; }

protected:
    TK_PropertyByte() = default;
};

class TK_PropertyInt16 : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyInt16, TK_Property)
public:
    static constexpr quint8 TypeCode = 4;
    qint16 Value = 0;

    void StoreItem(TSWriter& writer) override;
    void LoadItem(TSReader& reader) override;
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    bool IsEmptyValue() const override;

protected:
    TK_PropertyInt16() = default;
};

class TK_PropertyInt32 : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyInt32, TK_Property)
public:
    static constexpr quint8 TypeCode = 5;
    qint32 Value = 0;

    void StoreItem(TSWriter& writer) override;
    void LoadItem(TSReader& reader) override;
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    bool IsEmptyValue() const override;

protected:
    TK_PropertyInt32() = default;
};

class TK_PropertyWord16 : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyWord16, TK_Property)
public:
    static constexpr quint8 TypeCode = 6;
    quint16 Value = 0;

    void StoreItem(TSWriter& writer) override;
    void LoadItem(TSReader& reader) override;
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    bool IsEmptyValue() const override;

protected:
    TK_PropertyWord16() = default;
};

class TK_PropertyWord32 : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyWord32, TK_Property)
public:
    static constexpr quint8 TypeCode = 7;
    quint32 Value = 0;

    void StoreItem(TSWriter& writer) override;
    void LoadItem(TSReader& reader) override;
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    // Converts through 64 bits and keeps the low 32.
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    bool IsEmptyValue() const override;

protected:
    TK_PropertyWord32() = default;
};

class TK_PropertyReal : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyReal, TK_Property)
public:
    static constexpr quint8 TypeCode = 8;
    double Value = 0.0;

    void StoreItem(TSWriter& writer) override;
    void LoadItem(TSReader& reader) override;
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    bool IsEmptyValue() const override;

protected:
    TK_PropertyReal() = default;
};

// A date and time of day: days since 30 December 1899, the fraction the time. Its variant is a
// date.
class TK_PropertyDateTime : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyDateTime, TK_Property)
public:
    static constexpr quint8 TypeCode = 9;
    double Value = 0.0;

    void StoreItem(TSWriter& writer) override;
    void LoadItem(TSReader& reader) override;
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    bool IsEmptyValue() const override;

protected:
    TK_PropertyDateTime() = default;
};

// A time of day on the date-time scale. Its variant is a plain double, not a date.
class TK_PropertyTime : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyTime, TK_Property)
public:
    static constexpr quint8 TypeCode = 12;
    double Value = 0.0;

    void StoreItem(TSWriter& writer) override;
    void LoadItem(TSReader& reader) override;
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    bool IsEmptyValue() const override;

protected:
    TK_PropertyTime() = default;
};

// Unicode text. Value bytes: u32 byte count + UTF-16LE; from streams read in an 8-bit text mode
// (StreamTextMode not 3): u16 length + 8-bit bytes, kept undecoded in FAnsiValue.
class TK_PropertyString : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyString, TK_Property)
public:
    static constexpr quint8 TypeCode = 2;
    QString Value;
    // The 8-bit text exactly as read from an 8-bit stream; empty otherwise.
    QByteArray FAnsiValue;

    void StoreItem(TSWriter& writer) override;
    void LoadItem(TSReader& reader) override;
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    bool IsEmptyValue() const override;

    // For a value "name=value": the text before (ParamName) or after (ParamValue) the first "=",
    // each without trailing blanks; both empty when there is no "=".
    QString ParamName() const;
    QString ParamValue() const;

protected:
    TK_PropertyString() = default;
};

// Multi-line Unicode text; the same stored form as the string (8-bit form: u32 length).
class TK_PropertyMemo : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyMemo, TK_Property)
public:
    static constexpr quint8 TypeCode = 11;
    QString Value;

    void StoreItem(TSWriter& writer) override;
    void LoadItem(TSReader& reader) override;
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    bool IsEmptyValue() const override;

protected:
    TK_PropertyMemo() = default;
};

// A block of bytes held in an owned memory stream, or none. Value bytes: i32 size n, n bytes.
// Its variant is the unsigned byte 0; writing the variant does nothing.
class TK_PropertyStream : public TK_Property {
    TK_DECLARE_CLASS(TK_PropertyStream, TK_Property)
public:
    static constexpr quint8 TypeCode = 10;

    void StoreItem(TSWriter& writer) override;
    // Releases the held stream; a size of 1 or more (checked against the bytes left) gives a new
    // stream with the next size bytes at position 0, otherwise none.
    void LoadItem(TSReader& reader) override;
    // Releases the held stream; holds a copy of the source's whole content when that is not
    // empty, else none.
    void AssignValue(const TK_Property& source) override;
    QVariant VariantValue() const override;
    void SetVariantValue(const QVariant& value) override;
    QString ClassXMLIdent() const override;
    // No stream or size 0.
    bool IsEmptyValue() const override;

    // The held stream (the property owns it), or none.
    TKolvexStream* Data() const { return FData.get(); }
    // The property takes ownership of the stream (or holds none). The stream held before is NOT
    // released: whoever took it out with Data() owns it from then on.
    void AttachData(TKolvexStream* stream);
    // Releases the held stream; the property holds none.
    void ReleaseData();

protected:
    TK_PropertyStream();
    ~TK_PropertyStream() override;

private:
    std::unique_ptr<TKolvexStream> FData;
};
