#include "core/model/TK_Property.h"

#include "core/model/TK_KolvexStream.h"
#include "core/util/NumberParsing.h"
#include "tests/core/model/TK_Stream_fixture.h"
#include "tests/core/util/TextTest_fixture.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>

#include <functional>

namespace TK_Property_test {
namespace {

using PropertyTest = StreamFixture;

QByteArray Stored(TK_Property& property)
{
    return Written([&](TSWriter& w) { property.StoreItem(w); });
}

// Reads a stored record back into a new property of the class (the loader has read the type
// code).
TKOwned<TK_Property> Reloaded(TK_PropertyClass cls, const QByteArray& record)
{
    TKOwned<TK_Property> property = TK_Property::Create(cls, 0);
    const qint64 consumed = ReadFrom(record.mid(1), [&](TSReader& r) { property->LoadItem(r); });
    EXPECT_EQ(consumed, record.size() - 1);
    return property;
}

struct PropertyRow {
    const char* name;
    TKClass cls;
    quint8 typeCode;
    const char* xmlIdent;
    QMetaType variantType;
    std::function<void(TK_Property&)> set;  // gives the property a non-empty value
    QByteArray record;                      // StoreItem with ident 5
};

QMetaType dateType() { return QMetaType::fromType<TKVariantDate>(); }

const PropertyRow kRows[] = {
    {"String", ClassOf<TK_PropertyString>(), 2, "ST", QMetaType::fromType<QString>(),
     [](TK_Property& p) { p.SetVariantValue(QStringLiteral("ab")); },
     Bytes({0x02, 0x05, 0x04, 0, 0, 0, 0x61, 0, 0x62, 0})},
    {"Byte", ClassOf<TK_PropertyByte>(), 3, "BY", QMetaType::fromType<quint8>(),
     [](TK_Property& p) { p.SetVariantValue(200); }, Bytes({0x03, 0x05, 0xC8})},
    {"Int16", ClassOf<TK_PropertyInt16>(), 4, "IS", QMetaType::fromType<qint16>(),
     [](TK_Property& p) { p.SetVariantValue(-2); }, Bytes({0x04, 0x05, 0xFE, 0xFF})},
    {"Int32", ClassOf<TK_PropertyInt32>(), 5, "IL", QMetaType::fromType<qint32>(),
     [](TK_Property& p) { p.SetVariantValue(-2); }, Bytes({0x05, 0x05, 0xFE, 0xFF, 0xFF, 0xFF})},
    {"Word16", ClassOf<TK_PropertyWord16>(), 6, "WS", QMetaType::fromType<quint16>(),
     [](TK_Property& p) { p.SetVariantValue(65535); }, Bytes({0x06, 0x05, 0xFF, 0xFF})},
    {"Word32", ClassOf<TK_PropertyWord32>(), 7, "WL", QMetaType::fromType<quint32>(),
     [](TK_Property& p) { p.SetVariantValue(Q_INT64_C(4000000000)); }, Bytes({0x07, 0x05, 0x00, 0x28, 0x6B, 0xEE})},
    {"Real", ClassOf<TK_PropertyReal>(), 8, "FL", QMetaType::fromType<double>(),
     [](TK_Property& p) { p.SetVariantValue(1.5); }, Bytes({0x08, 0x05, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
    {"DateTime", ClassOf<TK_PropertyDateTime>(), 9, "DT", dateType(),
     [](TK_Property& p) { p.SetVariantValue(2.25); }, Bytes({0x09, 0x05, 0, 0, 0, 0, 0, 0, 0x02, 0x40})},
    {"Stream", ClassOf<TK_PropertyStream>(), 10, "BS", QMetaType::fromType<quint8>(),
     [](TK_Property& p) { static_cast<TK_PropertyStream&>(p).AttachData(new TKolvexStream(QByteArrayLiteral("xyz"))); },
     Bytes({0x0A, 0x05, 0x03, 0, 0, 0, 0x78, 0x79, 0x7A})},
    {"Memo", ClassOf<TK_PropertyMemo>(), 11, "ME", QMetaType::fromType<QString>(),
     [](TK_Property& p) { p.SetVariantValue(QStringLiteral("a\r\nb")); },
     Bytes({0x0B, 0x05, 0x08, 0, 0, 0, 0x61, 0, 0x0D, 0, 0x0A, 0, 0x62, 0})},
    {"Time", ClassOf<TK_PropertyTime>(), 12, "TI", QMetaType::fromType<double>(),
     [](TK_Property& p) { p.SetVariantValue(0.5); }, Bytes({0x0C, 0x05, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F})},
};

TEST_F(PropertyTest, ElevenValueClassesStoreLoadCopyAndConvert)
{
    for (const PropertyRow& row : kRows) {
        SCOPED_TRACE(row.name);
        TKOwned<TK_Property> property = TK_Property::Create(row.cls, 5);
        ASSERT_EQ(property->ClassType(), row.cls);

        // Table of codes and the class of each code.
        EXPECT_EQ(property->ClassXMLIdent(), QLatin1StringView(row.xmlIdent));
        EXPECT_EQ(PropertyClassOfTypeCode(row.typeCode).Descriptor(), row.cls);
        EXPECT_EQ(PropertyClassOfXMLIdent(QLatin1StringView(row.xmlIdent)).Descriptor(), row.cls);
        EXPECT_EQ(property->GetXMLTagName(), QStringLiteral("P_") + QLatin1StringView(row.name));

        // The initial value is the empty value; the variant has the table's type.
        EXPECT_TRUE(property->IsEmptyValue());
        EXPECT_EQ(property->VariantValue().metaType(), row.variantType);

        row.set(*property);
        EXPECT_FALSE(property->IsEmptyValue());
        EXPECT_EQ(property->VariantValue().metaType(), row.variantType);
        EXPECT_EQ(Stored(*property), row.record);

        TKOwned<TK_Property> loaded = Reloaded(row.cls, row.record);
        EXPECT_EQ(loaded->Ident, 5);
        EXPECT_FALSE(loaded->IsEmptyValue());
        EXPECT_EQ(Stored(*loaded), row.record);
        EXPECT_TRUE(VarSameValue(loaded->VariantValue(), property->VariantValue()));

        TKOwned<TK_Property> assigned = TK_Property::Create(row.cls, 9);
        assigned->AssignValue(*property);
        EXPECT_EQ(assigned->Ident, 9);
        loaded->Ident = 9;
        EXPECT_EQ(Stored(*assigned), Stored(*loaded));

        TKOwned<TK_Property> copy = TK_Property::CreateFrom(*property);
        EXPECT_EQ(copy->ClassType(), row.cls);
        EXPECT_NE(copy.get(), property.get());
        EXPECT_EQ(Stored(*copy), row.record);
    }
    EXPECT_FALSE(PropertyClassOfTypeCode(1));
    EXPECT_FALSE(PropertyClassOfTypeCode(13));
    EXPECT_FALSE(PropertyClassOfXMLIdent(QStringLiteral("XX")));
}

TEST_F(PropertyTest, StoredRecordsOfTheAcceptanceExamples)
{
    TKOwned<TK_PropertyInt32> number = TK_Property::Create<TK_PropertyInt32>(5);
    number->Value = -2;
    EXPECT_EQ(Stored(*number), Bytes({0x05, 0x05, 0xFE, 0xFF, 0xFF, 0xFF}));
    TKOwned<TK_PropertyString> text = TK_Property::Create<TK_PropertyString>(7);
    text->Value = QStringLiteral("ab");
    EXPECT_EQ(Stored(*text), Bytes({0x02, 0x07, 0x04, 0x00, 0x00, 0x00, 0x61, 0x00, 0x62, 0x00}));
}

struct VariantRow {
    const char* name;
    TKClass cls;
    QVariant input;
    QVariant expected;
};

TEST_F(PropertyTest, VariantWritesConvertAndCutToTheFieldWidth)
{
    const VariantRow rows[] = {
        {"byte from 300", ClassOf<TK_PropertyByte>(), 300, QVariant::fromValue<quint8>(44)},
        {"byte from -1", ClassOf<TK_PropertyByte>(), -1, QVariant::fromValue<quint8>(255)},
        {"byte from text", ClassOf<TK_PropertyByte>(), QStringLiteral("7"), QVariant::fromValue<quint8>(7)},
        {"int16 from 40000", ClassOf<TK_PropertyInt16>(), 40000, QVariant::fromValue<qint16>(-25536)},
        {"word16 from 70000", ClassOf<TK_PropertyWord16>(), 70000, QVariant::fromValue<quint16>(4464)},
        {"int32 from 2.5", ClassOf<TK_PropertyInt32>(), 2.5, 2},
        {"int32 from 3.5", ClassOf<TK_PropertyInt32>(), 3.5, 4},
        {"int32 from -2.7", ClassOf<TK_PropertyInt32>(), -2.7, -3},
        {"int32 from 1e30", ClassOf<TK_PropertyInt32>(), 1e30, -1},
        {"int32 from text", ClassOf<TK_PropertyInt32>(), QStringLiteral(" -42 "), -42},
        {"int32 from real text", ClassOf<TK_PropertyInt32>(), QStringLiteral("12.7"), 13},
        {"int32 from true", ClassOf<TK_PropertyInt32>(), true, 1},
        {"int32 from unassigned", ClassOf<TK_PropertyInt32>(), QVariant(), 0},
        {"word32 from -1", ClassOf<TK_PropertyWord32>(), -1, QVariant::fromValue<quint32>(4294967295u)},
        {"word32 from 4e9", ClassOf<TK_PropertyWord32>(), 4e9, QVariant::fromValue<quint32>(4000000000u)},
        {"word32 from text", ClassOf<TK_PropertyWord32>(), QStringLiteral("4000000000"),
         QVariant::fromValue<quint32>(4000000000u)},
        {"word32 from 2^32+3", ClassOf<TK_PropertyWord32>(), Q_INT64_C(4294967299), QVariant::fromValue<quint32>(3)},
        {"real from text", ClassOf<TK_PropertyReal>(), QStringLiteral("2.5"), 2.5},
        {"real from date", ClassOf<TK_PropertyReal>(), DateVariant(3.5), 3.5},
        {"real from word32", ClassOf<TK_PropertyReal>(), QVariant::fromValue<quint32>(4000000000u), 4e9},
        {"date-time from double", ClassOf<TK_PropertyDateTime>(), 3.25, DateVariant(3.25)},
        {"time from date", ClassOf<TK_PropertyTime>(), DateVariant(0.75), 0.75},
        {"string from int32", ClassOf<TK_PropertyString>(), 42, QStringLiteral("42")},
        {"string from real", ClassOf<TK_PropertyString>(), 2.5, QStringLiteral("2.5")},
        {"string from word32", ClassOf<TK_PropertyString>(), QVariant::fromValue<quint32>(4000000000u),
         QStringLiteral("4000000000")},
        {"string from boolean", ClassOf<TK_PropertyString>(), true, QStringLiteral("True")},
        {"memo from byte", ClassOf<TK_PropertyMemo>(), QVariant::fromValue<quint8>(1), QStringLiteral("1")},
        {"stream ignores writes", ClassOf<TK_PropertyStream>(), 5, QVariant::fromValue<quint8>(0)},
    };
    for (const VariantRow& row : rows) {
        SCOPED_TRACE(row.name);
        TKOwned<TK_Property> property = TK_Property::Create(row.cls, 1);
        property->SetVariantValue(row.input);
        const QVariant value = property->VariantValue();
        EXPECT_TRUE(VarSameValue(value, row.expected)) << value.toString().toStdString();
        if (row.expected.metaType() != QMetaType::fromType<QString>()) {
            EXPECT_EQ(VarToInt64(value), VarToInt64(row.expected));
        }
    }
    TKOwned<TK_PropertyByte> byte = TK_Property::Create<TK_PropertyByte>(1);
    byte->SetVariantValue(300);
    EXPECT_EQ(byte->Value, 44);
}

TEST_F(PropertyTest, TextsThatAreNoNumbersRaiseTheConversionError)
{
    TKOwned<TK_Property> number = TK_Property::Create(ClassOf<TK_PropertyInt32>(), 1);
    number->SetVariantValue(5);
    EXPECT_THROW(number->SetVariantValue(QStringLiteral("abc")), EConvertError);
    EXPECT_EQ(VarToInt64(number->VariantValue()), 5);
    TKOwned<TK_Property> real = TK_Property::Create(ClassOf<TK_PropertyReal>(), 1);
    EXPECT_THROW(real->SetVariantValue(QStringLiteral("2,5")), EConvertError);  // English locale
    EXPECT_THROW(real->SetVariantValue(QString()), EConvertError);
    EXPECT_THROW(VarToBoolean(QStringLiteral("maybe")), EConvertError);
    EXPECT_TRUE(VarToBoolean(QStringLiteral("TRUE")));
    EXPECT_FALSE(VarToBoolean(QStringLiteral("false")));
    EXPECT_TRUE(VarToBoolean(QStringLiteral("2")));
}

TEST_F(PropertyTest, VariantTypesOfTimeAndDateTimeDiffer)
{
    TKOwned<TK_PropertyTime> time = TK_Property::Create<TK_PropertyTime>(1);
    time->Value = 0.25;
    EXPECT_EQ(time->VariantValue().metaType(), QMetaType::fromType<double>());
    EXPECT_FALSE(IsDateVariant(time->VariantValue()));
    TKOwned<TK_PropertyDateTime> dateTime = TK_Property::Create<TK_PropertyDateTime>(1);
    dateTime->Value = 45000.25;
    EXPECT_TRUE(IsDateVariant(dateTime->VariantValue()));
    EXPECT_EQ(VarToDouble(dateTime->VariantValue()), 45000.25);
}

TEST_F(PropertyTest, ByteCarriesBooleans)
{
    TKOwned<TK_PropertyByte> flag = TK_Property::Create<TK_PropertyByte>(1);
    flag->Value = 2;
    EXPECT_TRUE(flag->AsBoolean());
    flag->SetAsBoolean(true);
    EXPECT_EQ(flag->Value, 1);
    flag->SetAsBoolean(false);
    EXPECT_EQ(flag->Value, 0);
    EXPECT_FALSE(flag->AsBoolean());
}

TEST_F(PropertyTest, ParamNameAndValueSplitAtTheFirstEqualsSign)
{
    struct Row {
        QString value, name, paramValue;
    };
    const Row rows[] = {
        {QStringLiteral("Depth = 12.5  "), QStringLiteral("Depth"), QStringLiteral(" 12.5")},
        {QStringLiteral("a=b=c"), QStringLiteral("a"), QStringLiteral("b=c")},
        {QStringLiteral("=x"), QString(), QStringLiteral("x")},
        {QStringLiteral("no sign  "), QString(), QString()},
        {QString(), QString(), QString()},
    };
    TKOwned<TK_PropertyString> text = TK_Property::Create<TK_PropertyString>(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.toStdString());
        text->Value = row.value;
        EXPECT_EQ(text->ParamName(), row.name);
        EXPECT_EQ(text->ParamValue(), row.paramValue);
    }
}

TEST_F(PropertyTest, StringsFromEightBitStreamsKeepTheirBytes)
{
    // Mode 3: UTF-16 with a 32-bit byte count; FAnsiValue stays empty.
    TKOwned<TK_PropertyString> text = TK_Property::Create<TK_PropertyString>(0);
    text->FAnsiValue = QByteArrayLiteral("stale");
    ReadFrom(Bytes({0x04, 0x02, 0, 0, 0, 0xE4, 0}), [&](TSReader& r) { text->LoadItem(r); });
    EXPECT_EQ(text->Ident, 4);
    EXPECT_EQ(text->Value, QStringLiteral("\u00E4"));
    EXPECT_TRUE(text->FAnsiValue.isEmpty());

    // Mode 0: u16 length and bytes in the system code page.
    SetStreamTextMode(0);
    ReadFrom(Bytes({0x04, 0x02, 0, 0xE4, 0x41}), [&](TSReader& r) { text->LoadItem(r); });
    EXPECT_EQ(text->Value, QStringLiteral("\u00E4A"));
    EXPECT_EQ(text->FAnsiValue, QByteArray("\xE4\x41"));

    // Mode 2: a text marked "(RDC)" is Cyrillic (code page 1251); the bytes are kept.
    SetStreamTextMode(2);
    QByteArray record = Bytes({0x04, 0x07, 0});
    record += QByteArray("(RDC)\xC4\xE0");
    ReadFrom(record, [&](TSReader& r) { text->LoadItem(r); });
    EXPECT_EQ(text->Value, QStringLiteral("(RDC)\u0414\u0430"));
    EXPECT_EQ(text->FAnsiValue, QByteArray("(RDC)\xC4\xE0"));

    TKOwned<TK_Property> copy = TK_Property::CreateFrom(*text);
    EXPECT_EQ(static_cast<TK_PropertyString&>(*copy).FAnsiValue, text->FAnsiValue);

    // Memo in mode 0: u32 length.
    TKOwned<TK_PropertyMemo> memo = TK_Property::Create<TK_PropertyMemo>(0);
    SetStreamTextMode(0);
    ReadFrom(Bytes({0x02, 0x02, 0, 0, 0, 0x41, 0x42}), [&](TSReader& r) { memo->LoadItem(r); });
    EXPECT_EQ(memo->Value, QStringLiteral("AB"));
}

TEST_F(PropertyTest, StreamPropertyOwnsItsStream)
{
    TKOwned<TK_PropertyStream> blob = TK_Property::Create<TK_PropertyStream>(3);
    EXPECT_TRUE(blob->IsEmptyValue());
    EXPECT_EQ(Stored(*blob), Bytes({0x0A, 0x03, 0, 0, 0, 0}));

    // A stream of size 0 is empty, writes size 0 and reads back as none.
    blob->AttachData(new TKolvexStream);
    EXPECT_TRUE(blob->IsEmptyValue());
    EXPECT_EQ(Stored(*blob), Bytes({0x0A, 0x03, 0, 0, 0, 0}));
    TKOwned<TK_Property> reloaded = Reloaded(ClassOf<TK_PropertyStream>(), Stored(*blob));
    EXPECT_EQ(static_cast<TK_PropertyStream&>(*reloaded).Data(), nullptr);

    // Loading releases the stream held before; a negative size gives none.
    blob->ReleaseData();
    blob->AttachData(new TKolvexStream(QByteArrayLiteral("old")));
    ReadFrom(Bytes({0x03, 0xFF, 0xFF, 0xFF, 0xFF}), [&](TSReader& r) { blob->LoadItem(r); });
    EXPECT_EQ(blob->Data(), nullptr);

    // A size beyond the bytes left is a read error, before anything is allocated.
    EXPECT_THROW(ReadFrom(Bytes({0x03, 0x00, 0x00, 0x00, 0x40, 0x01}), [&](TSReader& r) { blob->LoadItem(r); }),
                 EStreamReadError);

    // AssignValue copies the whole content, not the position, into a stream of its own.
    TKOwned<TK_PropertyStream> source = TK_Property::Create<TK_PropertyStream>(1);
    source->AttachData(new TKolvexStream(QByteArrayLiteral("content")));
    source->Data()->SetPosition(4);
    blob->AssignValue(*source);
    ASSERT_NE(blob->Data(), nullptr);
    EXPECT_NE(blob->Data(), source->Data());
    EXPECT_EQ(blob->Data()->Bytes(), QByteArrayLiteral("content"));
    source->Data()->SetSize(0);
    blob->AssignValue(*source);
    EXPECT_EQ(blob->Data(), nullptr);

    // Taking the stream out and putting it back releases nothing.
    blob->AttachData(new TKolvexStream(QByteArrayLiteral("kept")));
    TKolvexStream* taken = blob->Data();
    blob->AttachData(nullptr);
    EXPECT_EQ(blob->Data(), nullptr);
    blob->AttachData(taken);
    EXPECT_EQ(blob->Data()->Bytes(), QByteArrayLiteral("kept"));
}

TEST_F(PropertyTest, AssignValueIgnoresAnotherClass)
{
    TKOwned<TK_PropertyInt32> number = TK_Property::Create<TK_PropertyInt32>(1);
    number->Value = 3;
    TKOwned<TK_PropertyInt16> other = TK_Property::Create<TK_PropertyInt16>(1);
    other->Value = 9;
    number->AssignValue(*other);
    EXPECT_EQ(number->Value, 3);
    EXPECT_THROW(TK_Property::Create(ClassOf<TK_Property>(), 1), std::invalid_argument);
    EXPECT_THROW(TK_Property::Create(nullptr, 1), std::invalid_argument);
}

TEST_F(PropertyTest, VariantEquality)
{
    struct Row {
        const char* name;
        QVariant a, b;
        bool same;
    };
    const Row rows[] = {
        {"unassigned", QVariant(), QVariant(), true},
        {"unassigned and 0", QVariant(), 0, false},
        {"int16 and int32", QVariant::fromValue<qint16>(5), 5, true},
        {"byte and word32", QVariant::fromValue<quint8>(200), QVariant::fromValue<quint32>(200), true},
        {"word32 max and -1", QVariant::fromValue<quint32>(4294967295u), -1, false},
        {"int and real", 2, 2.0, true},
        {"reals within 1e-12", 1.0, 1.0 + 1e-13, true},
        {"reals apart", 1.0, 1.0 + 1e-9, false},
        {"large reals relative", 1e15, 1e15 + 0.5, true},
        {"date and real", DateVariant(3.5), 3.5, true},
        {"texts case-sensitively", QStringLiteral("Sand"), QStringLiteral("sand"), false},
        {"equal texts", QStringLiteral("Sand"), QStringLiteral("Sand"), true},
        {"text and number", QStringLiteral("42"), 42, true},
        {"boolean and byte", true, QVariant::fromValue<quint8>(1), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VarSameValue(row.a, row.b), row.same);
        EXPECT_EQ(VarSameValue(row.b, row.a), row.same);
    }
}

TEST_F(PropertyTest, RealAndDateTextsFollowTheLocale)
{
    EXPECT_EQ(VarToText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(VarToText(1234567.25), QStringLiteral("1234567.25"));
    EXPECT_EQ(VarToText(0.1 + 0.2), QStringLiteral("0.3"));
    // Day 2.5 is 1 January 1900, noon: the short date and the long time of the settings.
    {
        ScopedFormatSettings english(EnglishFormatSettings());
        EXPECT_EQ(VarToText(DateVariant(2.5)), QStringLiteral("1/1/1900 12:00:00 PM"));
        EXPECT_EQ(PlatformRealOrDateText(DateVariant(2.0)), QStringLiteral("1/1/1900"));
    }

    ScopedDefaultLocale german(ScopedDefaultLocale::German());
    EXPECT_EQ(VarToText(1234567.25), QStringLiteral("1234567,25"));
    EXPECT_EQ(VarToText(DateVariant(2.5)), QStringLiteral("01.01.1900 12:00:00"));
    TKOwned<TK_Property> real = TK_Property::Create(ClassOf<TK_PropertyReal>(), 1);
    real->SetVariantValue(QStringLiteral("2,5"));
    EXPECT_EQ(VarToDouble(real->VariantValue()), 2.5);
    real->SetVariantValue(QStringLiteral("3.25"));  // "." is read as well
    EXPECT_EQ(VarToDouble(real->VariantValue()), 3.25);
}

} // namespace
} // namespace TK_Property_test
