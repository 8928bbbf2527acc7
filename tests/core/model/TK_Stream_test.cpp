/*
 * Pins down the byte format of TSWriter and TSReader, the 48-bit real conversion, the text modes,
 * the handling of damaged input, and the storing of objects by registered class id. Most tests
 * build bytes with Written or Bytes, feed them to ReadFrom, and compare both the value and the
 * number of bytes consumed; failures are inspected through CaughtError. The class registry and the
 * text mode are state outside the streams, so the fixture sets them up before a test and guards
 * restore a mode changed inside one. Object tests register TStreamDemo first, because Put and Get
 * find a class through the registry.
 */
#include "core/model/TK_Stream.h"

#include "core/collections/TStringList.h"
#include "core/util/CodePages.h"
#include "tests/core/model/TK_Stream_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include <limits>

namespace TK_Stream_test {
namespace {

// Raised by the TStreamDemo constructor and lowered by its destructor, so a difference between two
// readings reveals objects that a failed load did not free.
int gLiveDemos = 0;

class TStreamDemo : public TSObject {
    TK_DECLARE_CLASS(TStreamDemo, TSObject)
public:
    TStreamDemo() { ++gLiveDemos; }
    // The order name, number, child is the stored format and must match Load. Put writes the child
    // with its own class id, which leads back into this method for the next level; a null child
    // becomes the two bytes 0, 0 and ends the chain.
    void Store(TSWriter& writer) override
    {
        writer.WriteString(Name);
        writer.WriteInt32(Number);
        writer.Put(Child);
    }
    void Load(TSReader& reader) override
    {
        Name = reader.ReadString();
        Number = reader.ReadInt32();
        // The cast is unchecked, so a child in the stream must be a TStreamDemo. Get calls Load
        // for the child, which makes loading recursive.
        Child = static_cast<TStreamDemo*>(reader.Get());
    }
    QString Name;
    qint32 Number = 0;
    TStreamDemo* Child = nullptr;  // owned

protected:
    ~TStreamDemo() override { --gLiveDemos; }
    // Frees the child while the object is still whole. The child does the same for its own child,
    // so deleting the root releases the chain.
    void BeforeDestruction() override
    {
        FreeAndNil(Child);
        TSObject::BeforeDestruction();
    }
};

// A second class, used for a conflicting id and for a name that is not registered.
class TStreamDemoOther : public TSObject {
    TK_DECLARE_CLASS(TStreamDemoOther, TSObject)
};

using StreamEncodings = StreamFixture;

// Ties the writer and the reader to fixed bytes instead of only to each other; a format change
// made on both sides alike would still fail here.
TEST_F(StreamEncodings, EachWriterGivesItsExactBytesAndReadsBack)
{
    TStringList ab(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    TStringList a(QStringList{QStringLiteral("a")});
    TStringList umlaut(QStringList{QStringLiteral("ä")});
    struct Case {
        const char* name;
        std::function<void(TSWriter&)> write;
        QByteArray bytes;
        std::function<void(TSReader&)> check;
    };
    const QString twelve = QStringLiteral("ABCDEFGHIJKL");
    // Multi-byte numbers are stored low byte first. Unicode texts carry a 32-bit count of bytes,
    // not characters, so "ab" has count 4; 8-bit texts carry a 16-bit count. Fixed fields are
    // padded with zeros: string6 takes 1 + 6 bytes, string16 takes 1 + 16, and a descriptor takes
    // 9 with at most 8 characters written. In the real -1.5, the first byte 0x81 is the exponent
    // 129 - 129 = 0, and the last byte 0xC0 is the sign bit 0x80 plus 0x40 for the half.
    const Case cases[] = {
        {"byte", [](TSWriter& w) { w.WriteByte(0xAB); }, Bytes({0xAB}), [](TSReader& r) { EXPECT_EQ(r.ReadByte(), 0xAB); }},
        {"ansi char", [](TSWriter& w) { w.WriteAnsiChar('x'); }, Bytes({0x78}), [](TSReader& r) { EXPECT_EQ(r.ReadAnsiChar(), 'x'); }},
        {"i16", [](TSWriter& w) { w.WriteInt16(-2); }, Bytes({0xFE, 0xFF}), [](TSReader& r) { EXPECT_EQ(r.ReadInt16(), -2); }},
        {"i16 widened", [](TSWriter& w) { w.WriteInt16(-2); }, Bytes({0xFE, 0xFF}), [](TSReader& r) { EXPECT_EQ(r.IntB16To32Read(), -2); }},
        {"u16", [](TSWriter& w) { w.WriteWord16(0x1234); }, Bytes({0x34, 0x12}), [](TSReader& r) { EXPECT_EQ(r.ReadWord16(), 0x1234); }},
        {"i32", [](TSWriter& w) { w.WriteInt32(-2); }, Bytes({0xFE, 0xFF, 0xFF, 0xFF}), [](TSReader& r) { EXPECT_EQ(r.ReadInt32(), -2); }},
        {"u32", [](TSWriter& w) { w.WriteWord32(0x01020304); }, Bytes({4, 3, 2, 1}), [](TSReader& r) { EXPECT_EQ(r.ReadWord32(), 0x01020304u); }},
        {"double", [](TSWriter& w) { w.WriteDouble(1.0); }, Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), [](TSReader& r) { EXPECT_EQ(r.ReadDouble(), 1.0); }},
        {"real 1", [](TSWriter& w) { w.WriteReal(1.0); }, Bytes({0x81, 0, 0, 0, 0, 0}), [](TSReader& r) { EXPECT_EQ(r.ReadReal(), 1.0); }},
        {"real -1.5", [](TSWriter& w) { w.WriteReal(-1.5); }, Bytes({0x81, 0, 0, 0, 0, 0xC0}), [](TSReader& r) { EXPECT_EQ(r.ReadReal(), -1.5); }},
        {"real 0", [](TSWriter& w) { w.WriteReal(0.0); }, Bytes({0, 0, 0, 0, 0, 0}), [](TSReader& r) { EXPECT_EQ(r.ReadReal(), 0.0); }},
        {"empty text", [](TSWriter& w) { w.WriteString(QString()); }, Bytes({0, 0, 0, 0}), [](TSReader& r) { EXPECT_EQ(r.ReadString(), QString()); }},
        {"text", [](TSWriter& w) { w.WriteString(QStringLiteral("ab")); }, Bytes({4, 0, 0, 0, 0x61, 0, 0x62, 0}),
         [](TSReader& r) { EXPECT_EQ(r.ReadString(), QStringLiteral("ab")); }},
        {"memo", [](TSWriter& w) { w.WriteMemo(QStringLiteral("Ж")); }, Bytes({2, 0, 0, 0, 0x16, 0x04}),
         [](TSReader& r) { EXPECT_EQ(r.ReadMemo(), QStringLiteral("Ж")); }},
        {"empty 8-bit text", [](TSWriter& w) { w.WriteAnsiString(QByteArray()); }, Bytes({0, 0}),
         [](TSReader& r) { EXPECT_EQ(r.ReadAnsiString(), QByteArray()); }},
        {"8-bit text", [](TSWriter& w) { w.WriteAnsiString("x\xC4"); }, Bytes({2, 0, 0x78, 0xC4}),
         [](TSReader& r) { EXPECT_EQ(r.ReadAnsiString(), QByteArray("x\xC4")); }},
        {"mapped 8-bit text", [](TSWriter& w) { w.WriteMapAnsiString(QStringLiteral("Äß")); }, Bytes({2, 0, 0xC4, 0xDF}),
         [](TSReader& r) { EXPECT_EQ(DecodeSystemCodePage(r.ReadAnsiString()), QStringLiteral("Äß")); }},
        {"string6 cut", [](TSWriter& w) { w.WriteString6(QStringLiteral("Bohrloch")); }, QByteArray("\x06" "Bohrlo"),
         [](TSReader& r) { EXPECT_EQ(r.ReadString6(), QStringLiteral("Bohrlo")); }},
        {"string6 short", [](TSWriter& w) { w.WriteString6(QStringLiteral("ab")); }, Bytes({2, 0x61, 0x62, 0, 0, 0, 0}),
         [](TSReader& r) { EXPECT_EQ(r.ReadString6(), QStringLiteral("ab")); }},
        {"string16", [](TSWriter& w) { w.WriteString16(QStringLiteral("Ä")); },
         Bytes({1, 0xC4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), [](TSReader& r) { EXPECT_EQ(r.ReadString16(), QStringLiteral("Ä")); }},
        {"descriptor cut", [twelve](TSWriter& w) { w.WriteDescriptor(twelve); }, QByteArray("ABCDEFGH\0", 9),
         [](TSReader& r) { EXPECT_EQ(r.ReadDescriptor(), QStringLiteral("ABCDEFGH")); }},
        {"descriptor short", [](TSWriter& w) { w.WriteDescriptor(QStringLiteral("Tü")); }, Bytes({0x54, 0xFC, 0, 0, 0, 0, 0, 0, 0}),
         [](TSReader& r) { EXPECT_EQ(r.ReadDescriptor(), QStringLiteral("Tü")); }},
        {"short descriptor", [](TSWriter& w) { w.WriteShortDescriptor(QStringLiteral("ABCDE")); }, QByteArray("ABC\0", 4),
         [](TSReader& r) { EXPECT_EQ(r.ReadShortDescriptor(), QStringLiteral("ABC")); }},
        {"point", [](TSWriter& w) { w.Point16Write(QPoint(1, -1)); }, Bytes({1, 0, 0xFF, 0xFF}),
         [](TSReader& r) { EXPECT_EQ(r.Point16Read(), QPoint(1, -1)); }},
        {"rect16", [](TSWriter& w) { w.Rect16Write({1, 2, 3, -4}); }, Bytes({1, 0, 2, 0, 3, 0, 0xFC, 0xFF}),
         [](TSReader& r) { EXPECT_EQ(r.Rect16Read(), (TKRect{1, 2, 3, -4})); }},
        {"string list", [&](TSWriter& w) { w.WriteStringList(ab); },
         Bytes({2, 0, 0, 0, 2, 0, 0, 0, 0x61, 0, 2, 0, 0, 0, 0x62, 0}),
         [](TSReader& r) {
             // The list starts with an entry to show that ReadStringList appends and keeps what is
             // already there.
             TStringList list(QStringList{QStringLiteral("kept")});
             r.ReadStringList(list);
             EXPECT_EQ(list.ToQStringList(), QStringList({QStringLiteral("kept"), QStringLiteral("a"), QStringLiteral("b")}));
         }},
        {"string collection", [&](TSWriter& w) { w.WriteStrColl(a); }, Bytes({69, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0x61, 0, 0}),
         [](TSReader& r) { EXPECT_EQ(r.ReadStrColl()->ToQStringList(), QStringList({QStringLiteral("a")})); }},
        {"mapped string collection", [&](TSWriter& w) { w.WriteMapAnsiStrColl(umlaut); }, Bytes({69, 0, 1, 0, 0, 0, 1, 0, 0xE4, 0}),
         [](TSReader& r) {
             // The collection holds 8-bit text with a 16-bit count. In mode 3 the reader would
             // take the bytes 1, 0, 0xE4, 0 as one 32-bit length and fail.
             TStreamTextModeGuard mode(0);
             EXPECT_EQ(r.ReadStrColl()->ToQStringList(), QStringList({QStringLiteral("ä")}));
         }},
        {"unicode string collection", [&](TSWriter& w) { w.WriteUSStrColl(a); }, Bytes({70, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0x61, 0}),
         [](TSReader& r) { EXPECT_EQ(r.ReadUSStrColl()->ToQStringList(), QStringList({QStringLiteral("a")})); }},
        {"no object", [](TSWriter& w) { w.Put(nullptr); }, Bytes({0, 0}), [](TSReader& r) { EXPECT_EQ(r.Get(), nullptr); }},
    };
    for (const Case& c : cases) {
        // A buffer of 3 bytes is smaller than many of the values, so they cross its edge while
        // being written and read. The bytes must not depend on the buffer size.
        for (const qsizetype bufferSize : {TSWriter::DefaultBufferSize, qsizetype(3)}) {
            SCOPED_TRACE(std::string(c.name) + " buffer " + std::to_string(bufferSize));
            EXPECT_EQ(Written(c.write, bufferSize).toHex(' '), c.bytes.toHex(' '));
            // The extra "tail" gives a reader something to run into. Consuming a byte too many or
            // too few changes the returned count, even when the value itself is right.
            EXPECT_EQ(ReadFrom(c.bytes + QByteArray("tail"), c.check, bufferSize), c.bytes.size());
        }
    }
}

// The bytes are laid out by hand. The third value, 0, 0, 1, 0, is 65536, which does not fit in 16
// bits, so a reader of the narrower rectangle format could not pass.
TEST_F(StreamEncodings, Rect32ReadTakesFourInt32)
{
    const QByteArray bytes = Bytes({1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0, 4, 0, 0, 0});
    ReadFrom(bytes, [](TSReader& r) { EXPECT_EQ(r.Rect32Read(), (TKRect{1, -2, 65536, 4})); });
}

// After the reader is gone, the device stands right behind the last value taken, so other code can
// go on reading there. Here 2 + 1 bytes are consumed out of 100, which leaves 97, whatever the
// reader had buffered.
TEST_F(StreamEncodings, ReaderLeavesStreamAtEndOfWhatWasConsumed)
{
    QByteArray bytes(100, 'x');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    {
        TSReader reader(&buffer);
        reader.ReadInt16();
        reader.ReadByte();
        EXPECT_EQ(reader.Position(), 3);
        EXPECT_EQ(reader.Remaining(), 97);
    }
    EXPECT_EQ(buffer.pos(), 3);
}

TEST_F(StreamEncodings, LargeRawBlocksPassTheBufferIntact)
{
    QByteArray block(10000, Qt::Uninitialized);
    // The pattern repeats only after 256 bytes because 7 is odd, so a lost, doubled or shifted
    // piece shows unless its length is a multiple of 256.
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 7);
    const QByteArray bytes = Written([&](TSWriter& w) {
        // The single bytes around the block put it at an odd offset and prove that buffered values
        // and the raw block keep their order: 1 + 10000 + 1 = 10002.
        w.WriteByte(1);
        w.Write(block.constData(), block.size());
        w.WriteByte(2);
    });
    ASSERT_EQ(bytes.size(), 10002);
    ReadFrom(bytes, [&](TSReader& r) {
        EXPECT_EQ(r.ReadByte(), 1);
        QByteArray back(block.size(), Qt::Uninitialized);
        r.Read(back.data(), back.size());
        EXPECT_EQ(back, block);
        EXPECT_EQ(r.ReadByte(), 2);
        // The data ends exactly here, so one more read must raise an error and not return a stale
        // buffer byte.
        EXPECT_THROW(r.ReadByte(), EStreamReadError);
    });
}

// --- 48-bit reals ---------------------------------------------------------------------------

double ThroughReal48(double value)
{
    // Encodes and decodes once; the result equals the input just when the value fits the format's
    // 40 significant bits and its exponent range.
    unsigned char bytes[6];
    DoubleToReal48(value, bytes);
    return Real48ToDouble(bytes);
}

TEST(Real48, ConversionIsExactForFortyBitValuesAndRoundsToEven)
{
    // These need at most 40 significant bits: 1e10 is 9765625 * 2^10, and 9765625 takes 24 bits.
    // The last two mark the ends of the exponent range, with exponent bytes -128 + 129 = 1 and 126
    // + 129 = 255.
    const double exact[] = {1.0, -1.5, 0.375, 1e10, -3.0 * std::ldexp(1.0, -120), std::ldexp(1.0, -128),
                            std::ldexp(1.0, 126) * 1.5};
    for (const double v : exact)
        EXPECT_EQ(ThroughReal48(v), v) << v;
    // Neighbouring reals just above 1.0 lie 2^-39 apart. Adding 2^-40 is half a step and falls
    // back to step 0; adding 3 * 2^-40 is one and a half steps and goes up to step 2, which is
    // 2^-38. Rounding 2 - 2^-45 overflows the mantissa, so the exponent must grow by one.
    EXPECT_EQ(ThroughReal48(1.0 + std::ldexp(1.0, -40)), 1.0);                            // tie, to even
    EXPECT_EQ(ThroughReal48(1.0 + 3 * std::ldexp(1.0, -40)), 1.0 + std::ldexp(1.0, -38));  // tie, to even
    EXPECT_EQ(ThroughReal48(2.0 - std::ldexp(1.0, -45)), 2.0);                            // carry into exponent
    // 0.1 has no finite binary form; half a step is at most 2^-40 of the value.
    EXPECT_NEAR(ThroughReal48(0.1), 0.1, 0.1 * std::ldexp(1.0, -40));
    EXPECT_EQ(ThroughReal48(std::ldexp(1.0, -129)), 0.0);  // below the smallest magnitude

    unsigned char bytes[6];
    DoubleToReal48(std::ldexp(1.0, -128), bytes);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(bytes), 6), Bytes({1, 0, 0, 0, 0, 0}));
    // The exponent byte is 1 + 129 = 130 = 0x82, and the mantissa is empty apart from the sign bit
    // on top of the last byte.
    DoubleToReal48(-2.0, bytes);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(bytes), 6), Bytes({0x82, 0, 0, 0, 0, 0x80}));
    // Exponent 0 is zero whatever the other bytes hold.
    const unsigned char junk[6] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Real48ToDouble(junk), 0.0);

    // The largest real lies just below 2^127, about 1.7e38, and the format has no form for
    // infinity or NaN. Such values must raise an error and not be stored as something else.
    for (const double bad : {1e39, -1e39, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(DoubleToReal48(bad, bytes), EStreamWriteError) << bad;
}

// WriteReal keeps 40 bits, and ReadReal then rounds away the digits that those bits cannot carry.
// Whichever limit is reached first applies: 1/3 stops at 8 decimals, 123456.789012345 at 11
// digits.
TEST_F(StreamEncodings, ReadRealRoundsToElevenDigitsAndEightDecimals)
{
    struct Case {
        double written;
        double read;
    };
    // The half cases 12345678901.5 and 0.001953125 (2^-9) fit exactly in 40 bits, so they reach
    // the rounding as true ties. 1e30 does not fit, and the rounding to 11 digits brings it back.
    const Case cases[] = {
        {0.0, 0.0},
        {1.0 / 3.0, 0.33333333},
        {2.0 / 3.0, 0.66666667},
        {-1.0 / 3.0, -0.33333333},
        {123456.789012345, 123456.78901},
        {12345678901.5, 12345678902.0},    // half away from zero at the 11th digit
        {-12345678901.5, -12345678902.0},
        {0.001953125, 0.00195313},         // half away from zero at the 8th decimal
        {99999999999.75, 100000000000.0},  // carry to a new digit
        {0.999999999, 1.0},
        {1.2345678901234e-5, 0.00001235},
        {1e-9, 0.0},
        {6e-9, 0.00000001},
        {1e30, 1e30},
        {-2.5e20, -2.5e20},
        {std::ldexp(1.0, -128), 0.0},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = Written([&](TSWriter& w) { w.WriteReal(c.written); });
        ASSERT_EQ(bytes.size(), 6);
        ReadFrom(bytes, [&](TSReader& r) { EXPECT_EQ(r.ReadReal(), c.read) << "written " << c.written; });
    }
}

// The rounding as defined: the value's 18 significant digits, rounded half away from zero to at
// most 11 significant digits and 8 decimals, parsed back. Written independently of the reader.
static double RoundStoredRealByText(double value)
{
    // Zero has no leading significant digit, so the digit counting below does not apply to it.
    if (value == 0.0)
        return 0.0;
    char text[64];
    // One digit before the point and 17 after it give the 18 digits; the loop below collects them
    // without the point and stops at the exponent mark.
    std::snprintf(text, sizeof(text), "%.17e", std::fabs(value));
    std::string digits;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exponent = std::atoi(p + 1);
    // The first digit has weight 10^exponent and the eighth decimal 10^-8, so exponent + 9 digits
    // reach that decimal. For 1/3 the exponent is -1 and 8 digits stay; for 123456.789 it is 5,
    // and the limit of 11 applies.
    const int keep = std::min(11, exponent + 9);
    // A negative count means the value is below 1e-9, too small to round up to 1e-8. A count of 0
    // goes on, because the first digit then decides: 6e-9 becomes 1e-8 and 1e-9 becomes 0.
    if (keep < 0)
        return 0.0;
    std::string kept = digits.substr(0, static_cast<size_t>(keep));
    long long whole = kept.empty() ? 0 : std::stoll(kept);
    // The first dropped digit decides alone, which gives half away from zero because the sign was
    // removed before. At most 11 digits are kept out of 18, so this index exists.
    if (digits[static_cast<size_t>(keep)] >= '5')
        ++whole;
    char number[64];
    // The last kept digit has weight 10^(exponent - keep + 1). For 1/3 this gives 33333333e-8. A
    // carry needs no special step: 99999999999.75 becomes 100000000000e0.
    std::snprintf(number, sizeof(number), "%llde%d", whole, exponent - keep + 1);
    const double result = std::strtod(number, nullptr);
    return value < 0 ? -result : result;
}

// Compares the reader's rounding with the text version above and demands equal doubles, not close
// ones. The generator has a fixed seed, so a failure can be repeated with the same standard
// library.
TEST_F(StreamEncodings, StoredRealRoundingMatchesTheTextRuleEverywhere)
{
    // Random 48-bit reals over the whole range the rounding touches, and values placed on and
    // next to the halves of the last kept digit and next to powers of ten.
    std::mt19937_64 random(20261215);
    std::vector<double> values;
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // The range runs from values that round to zero, below 5e-9, to values with more than 11
    // digits before the point, so both limits and their crossover are reached.
    std::uniform_int_distribution<int> exponent(-12, 13);
    for (int i = 0; i < 200000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random)) * (i % 2 ? -1.0 : 1.0);
        unsigned char bytes[6];
        // Passing through the 48-bit form leaves values that a stored real can really have.
        DoubleToReal48(v, bytes);
        values.push_back(Real48ToDouble(bytes));
    }
    std::uniform_int_distribution<long long> whole(1, 99999999999LL);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = 1 + i % 12;
        // The added half becomes the first dropped digit for 11-digit numbers: 12345678901 with 3
        // decimals gives 12345678.9015. The division is seldom exact, so the two neighbouring
        // doubles are tested as well.
        const double tie = (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, decimals);
        values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
    }
    for (int e = -10; e <= 12; ++e) {
        const double power = std::pow(10.0, e);
        // A relative offset of 4e-12 is less than half a step of the 11th digit. For 1000, the
        // lower value 999.999999996 must therefore carry up to 1000 and the upper one fall back to
        // it.
        values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300),
                                     power * (1.0 - 4e-12), power * (1.0 + 4e-12)});
    }
    int mismatches = 0;
    for (const double v : values) {
        const double expected = RoundStoredRealByText(v);
        // The counter rises on each mismatch, since its increment is evaluated only when the
        // results differ. Just the first ten are printed, while the check below still sees the
        // full number.
        if (RoundStoredReal(v) != expected && ++mismatches <= 10)
            ADD_FAILURE() << std::setprecision(17) << v << " gives " << RoundStoredReal(v) << ", expected " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

// --- Text modes -------------------------------------------------------------------------------

TEST_F(StreamEncodings, TextModesDecodeEightBitTexts)
{
    struct Case {
        quint8 mode;
        QByteArray stored;
        QString text;
    };
    // Mode 0 decodes as Western text and mode 1 as Cyrillic, while mode 2 decides by the content
    // of each text. The same byte 0xC0 therefore gives a Cyrillic letter after "(RDC)" but a Latin
    // one after "ab".
    const Case cases[] = {
        {0, "\xC0\xC1\xC2", QStringLiteral("ÀÁÂ")},
        {1, "\xC0\xC1\xC2", QStringLiteral("АБВ")},
        {1, "abc", QStringLiteral("abc")},
        {2, "\xC0\xC1\xC2", QStringLiteral("АБВ")},
        {2, "(RDC)\xC0", QStringLiteral("(RDC)А")},
        {2, "ab\xC0", QStringLiteral("abÀ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + " mode " + std::to_string(c.mode));
        TStreamTextModeGuard mode(c.mode);
        EXPECT_EQ(ConvertAnsiString(c.stored), c.text);
        // In the 8-bit modes ReadString expects the layout that WriteAnsiString produces, with its
        // 16-bit count.
        QByteArray string = Written([&](TSWriter& w) { w.WriteAnsiString(c.stored); });
        EXPECT_EQ(ReadFrom(string, [&](TSReader& r) { EXPECT_EQ(r.ReadString(), c.text); }), string.size());
        // An 8-bit memo has a 32-bit count in front of the same raw bytes, so it is put together
        // by hand here.
        QByteArray memo = Written([&](TSWriter& w) {
            w.WriteWord32(static_cast<quint32>(c.stored.size()));
            w.Write(c.stored.constData(), c.stored.size());
        });
        EXPECT_EQ(ReadFrom(memo, [&](TSReader& r) { EXPECT_EQ(r.ReadMemo(), c.text); }), memo.size());
    }
    // Mode 3 reads the Unicode form.
    const QByteArray unicode = Written([](TSWriter& w) { w.WriteString(QStringLiteral("АБВ")); });
    ReadFrom(unicode, [](TSReader& r) { EXPECT_EQ(r.ReadString(), QStringLiteral("АБВ")); });
}

// The count bytes 0x40, 0x9C are 0x9C40 = 40000. Taken as a signed 16-bit number they would be
// -25536, and the text would be lost.
TEST_F(StreamEncodings, EightBitLengthIsUnsigned)
{
    TStreamTextModeGuard mode(0);
    QByteArray bytes = Bytes({0x40, 0x9C});  // 40000
    bytes += QByteArray(40000, 'a');
    ReadFrom(bytes, [](TSReader& r) { EXPECT_EQ(r.ReadString().size(), 40000); });
}

// Text counts as Cyrillic when more than half of its bytes are high letters, or when it starts
// with "(RDC)". Three of six is not enough, four of seven is. The pair 0xBF and 0xC0 marks the
// lower edge of the counted range, and empty text is not Cyrillic.
TEST(TextMode, CyrillicDetection)
{
    struct Case {
        QByteArray text;
        bool cyrillic;
    };
    const Case cases[] = {
        {"", false},
        {"(RDC)abc", true},
        {"\xC0\xC1\xC2" "abc", false},
        {"\xC0\xC1\xC2\xC3" "abc", true},
        {"\xBF\xBF", false},
        {"\xC0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCyrillicAnsiString(c.text), c.cyrillic) << c.text.toHex().toStdString();
}

// Guards nest: the inner one returns to the outer one's mode 0, not to the default. The exception
// leaves the outer scope without reaching its end, so the restoring must happen in the destructor.
TEST(TextMode, GuardRestoresThePreviousModeOnEveryExit)
{
    ASSERT_EQ(StreamTextMode(), 3);
    try {
        TStreamTextModeGuard outer(0);
        EXPECT_EQ(StreamTextMode(), 0);
        {
            TStreamTextModeGuard inner(2);
            EXPECT_EQ(StreamTextMode(), 2);
        }
        EXPECT_EQ(StreamTextMode(), 0);
        throw EStreamReadError();
    } catch (const EStreamReadError&) {
    }
    EXPECT_EQ(StreamTextMode(), 3);
}

// A loader thread reading an older file in 8-bit mode must not change how another thread reads
// its texts meanwhile, and every thread starts in the Unicode mode.
TEST(TextMode, ModeIsPerThread)
{
    TStreamTextModeGuard mine(0);
    // 255 is not one of the modes, so a value the thread did not set would be noticed.
    quint8 seenOnOtherThread = 255;
    quint8 otherAfterItsGuard = 255;
    std::thread other([&] {
        seenOnOtherThread = StreamTextMode();
        {
            TStreamTextModeGuard theirs(1);
        }
        otherAfterItsGuard = StreamTextMode();
        // Left without a guard on purpose of the last check: this thread's mode 2 must not replace
        // the mode 0 of the thread that started it.
        SetStreamTextMode(2);
    });
    // The join must come before the results are read; it makes the other thread's writes visible
    // here.
    other.join();
    EXPECT_EQ(seenOnOtherThread, 3);
    EXPECT_EQ(otherAfterItsGuard, 3);
    EXPECT_EQ(StreamTextMode(), 0);
}

// --- Damaged streams --------------------------------------------------------------------------

TEST_F(StreamEncodings, CountsBeyondTheRemainingBytesEndTheRead)
{
    struct Case {
        const char* name;
        quint8 mode;
        QByteArray bytes;
        std::function<void(TSReader&)> read;
    };
    // The counts break different rules. Count 5 has enough bytes behind it but is odd, so it
    // cannot be UTF-16. 0x7FFFFFFE is even and must fail on size. The 8-bit list claims 3 texts
    // with 5 bytes left, although even empty ones need 2 bytes each.
    const Case cases[] = {
        {"odd UTF-16 count", 3, Bytes({5, 0, 0, 0, 1, 2, 3, 4, 5, 6}), [](TSReader& r) { r.ReadString(); }},
        {"UTF-16 count too large", 3, Bytes({0x10, 0, 0, 0, 1, 2}), [](TSReader& r) { r.ReadString(); }},
        {"huge UTF-16 count", 3, Bytes({0xFE, 0xFF, 0xFF, 0x7F}), [](TSReader& r) { r.ReadMemo(); }},
        {"8-bit count too large", 0, Bytes({5, 0, 1, 2}), [](TSReader& r) { r.ReadString(); }},
        {"8-bit memo count", 0, Bytes({0xFF, 0xFF, 0xFF, 0x7F, 1}), [](TSReader& r) { r.ReadMemo(); }},
        {"ansi string", 3, Bytes({5, 0, 1, 2}), [](TSReader& r) { r.ReadAnsiString(); }},
        {"ansi memo", 3, Bytes({0xFF, 0xFF, 0xFF, 0xFF}), [](TSReader& r) { r.ReadAnsiMemo(); }},
        {"string list count", 3, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}),
         [](TSReader& r) {
             TStringList list;
             r.ReadStringList(list);
         }},
        {"8-bit string list count", 0, Bytes({3, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](TSReader& r) {
             TStringList list;
             r.ReadStringList(list);
         }},
        {"string collection count", 3, Bytes({69, 0, 0xFF, 0xFF, 0xFF, 0x0F}), [](TSReader& r) { r.ReadStrColl(); }},
        {"past the end", 3, Bytes({1, 2}), [](TSReader& r) { r.ReadInt32(); }},
        {"descriptor past the end", 3, Bytes({0x41, 0x42}), [](TSReader& r) { r.ReadDescriptor(); }},
        {"real past the end", 3, Bytes({0x81, 0, 0}), [](TSReader& r) { r.ReadReal(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStreamTextModeGuard mode(c.mode);
        // The exact type matters: a huge count must end as a read error, not as a failed
        // allocation.
        EXPECT_THROW(ReadFrom(c.bytes, c.read), EStreamReadError);
    }
}

// A count of -1 gives an empty text and consumes just the 4 count bytes, leaving 0x41 unread. The
// 8-bit memo differs: the same four bytes there raise a read error.
TEST_F(StreamEncodings, NegativeUnicodeCountReadsAsEmpty)
{
    const QByteArray bytes = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x41});
    EXPECT_EQ(ReadFrom(bytes, [](TSReader& r) { EXPECT_EQ(r.ReadString(), QString()); }), 4);
}

// The field size limits what a damaged length can claim: 255 is cut to the 6 bytes of the field. A
// descriptor has no length byte and ends at its first zero; without one, the whole 9-byte field is
// text.
TEST_F(StreamEncodings, ShortTextLengthByteBeyondTheFieldIsCut)
{
    const QByteArray bytes = QByteArray("\xFF" "abcdef");
    ReadFrom(bytes, [](TSReader& r) { EXPECT_EQ(r.ReadString6(), QStringLiteral("abcdef")); });
    const QByteArray full("ABCDEFGHI", 9);  // no zero byte in the field
    ReadFrom(full, [](TSReader& r) { EXPECT_EQ(r.ReadDescriptor(), QStringLiteral("ABCDEFGHI")); });
}

// The two collection formats start with different markers, 69 and 70. Each reader gets the other's
// marker here and must refuse it before touching the entries, naming the number it found.
TEST_F(StreamEncodings, WrongStringCollectionMarkerRaises3208WithTheMarker)
{
    const EKolvexError e = CaughtError([] { ReadFrom(Bytes({70, 0, 0, 0, 0, 0, 0}), [](TSReader& r) { r.ReadStrColl(); }); });
    EXPECT_EQ(e.KDError(), 3208);
    EXPECT_EQ(e.Message(), QStringLiteral("Class 70 not found."));
    const EKolvexError us = CaughtError([] { ReadFrom(Bytes({69, 0, 0, 0, 0, 0}), [](TSReader& r) { r.ReadUSStrColl(); }); });
    EXPECT_EQ(us.Message(), QStringLiteral("Class 69 not found."));
}

// The count field holds at most 65535. Cut to 16 bits, 70000 would become 4464, and a reader would
// take the remaining characters for the next values.
TEST_F(StreamEncodings, TooLongEightBitTextIsRefusedInsteadOfWrapping)
{
    const QByteArray text(70000, 'a');
    EXPECT_THROW(Written([&](TSWriter& w) { w.WriteAnsiString(text); }), EStreamWriteError);
}

// --- Registry, Put and Get ----------------------------------------------------------------

using StreamRegistry = StreamFixture;

TEST_F(StreamRegistry, RegistersFindsAndRefusesDuplicates)
{
    RegisterStreamClass<TStreamDemo>(-5);
    EXPECT_EQ(FindStreamClass(-5), ClassOf<TStreamDemo>());
    EXPECT_EQ(GetStreamClass(-5), ClassOf<TStreamDemo>());
    EXPECT_EQ(FindStreamClass(5), nullptr);
    EXPECT_EQ(GetStreamTypeID(QStringLiteral("tstreamDEMO")), -5);

    // The message names the class that was refused, not the one that holds the id, and the first
    // registration stays in place.
    const EKolvexError dup = CaughtError([] { RegisterStreamClass<TStreamDemoOther>(-5); });
    EXPECT_EQ(dup.KDError(), 3209);
    EXPECT_EQ(dup.Message(), QStringLiteral("A class named TStreamDemoOther already exists."));
    EXPECT_EQ(FindStreamClass(-5), ClassOf<TStreamDemo>());
    // Id 0 cannot be given to a class because the stream uses it for "no object".
    EXPECT_EQ(CaughtError([] { RegisterStreamClass<TStreamDemoOther>(0); }).KDError(), 3209);

    const EKolvexError unknownId = CaughtError([] { GetStreamClass(-3); });
    EXPECT_EQ(unknownId.KDError(), 3208);
    EXPECT_EQ(unknownId.Message(), QStringLiteral("Class -3 not found."));
    const EKolvexError unknownName = CaughtError([] { GetStreamTypeID(QStringLiteral("TStreamDemoOther")); });
    EXPECT_EQ(unknownName.Message(), QStringLiteral("Class TStreamDemoOther not found."));

    // The first registration of a class name wins.
    RegisterStreamClass<TStreamDemo>(9);
    // Id 9 is accepted as a second id for the class, but writing by name keeps using -5.
    EXPECT_EQ(GetStreamTypeID(QStringLiteral("TStreamDemo")), -5);

    InitStreamClassRegistry();  // a new registry starts empty
    EXPECT_EQ(FindStreamClass(-5), nullptr);
    // Lookups must still work without a registry: finding gives null and getting raises 3208.
    // TearDown frees the registry once more, so a repeated free has to be allowed.
    FreeStreamClassRegistry();
    EXPECT_EQ(FindStreamClass(-5), nullptr);
    EXPECT_EQ(CaughtError([] { GetStreamClass(-5); }).KDError(), 3208);
}

// Follows a parent and its child through Put, Store, Get and Load. The id 300 is 0x012C, stored as
// 0x2C, 0x01, so the check also covers an id wider than one byte.
TEST_F(StreamRegistry, PutAndGetRoundTripNestedObjects)
{
    RegisterStreamClass<TStreamDemo>(300);
    TKOwned<TStreamDemo> demo(new TStreamDemo);
    demo->Name = QStringLiteral("Kern");
    demo->Number = -7;
    demo->Child = new TStreamDemo;
    demo->Child->Name = QStringLiteral("Probe");
    const QByteArray bytes = Written([&](TSWriter& w) { w.Put(demo.get()); });
    EXPECT_EQ(bytes.left(2), Bytes({0x2C, 0x01}));
    ReadFrom(bytes, [](TSReader& r) {
        // Get hands over a new object. Holding it here frees it, and the child with it, even when
        // an ASSERT leaves the lambda early.
        TKOwned<TSObject> back(r.Get());
        auto* loaded = ObjectAs<TStreamDemo>(back.get());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Name, QStringLiteral("Kern"));
        EXPECT_EQ(loaded->Number, -7);
        ASSERT_NE(loaded->Child, nullptr);
        EXPECT_EQ(loaded->Child->Name, QStringLiteral("Probe"));
        EXPECT_EQ(loaded->Child->Child, nullptr);
    });
}

// Put has to find the id through the class name, so the error can name the class; there is no id
// to report.
TEST_F(StreamRegistry, PutOfAnUnregisteredClassRaises3208WithItsName)
{
    TKOwned<TStreamDemo> demo(new TStreamDemo);
    const EKolvexError e = CaughtError([&] { Written([&](TSWriter& w) { w.Put(demo.get()); }); });
    EXPECT_EQ(e.Message(), QStringLiteral("Class TStreamDemo not found."));
}

// The bytes 0xFD, 0xFF are the signed 16-bit value -3; read as unsigned, the message would say
// 65533.
TEST_F(StreamRegistry, GetOfAnUnknownIdRaises3208WithTheSignedId)
{
    const EKolvexError e = CaughtError([] { ReadFrom(Bytes({0xFD, 0xFF}), [](TSReader& r) { r.Get(); }); });
    EXPECT_EQ(e.KDError(), 3208);
    EXPECT_EQ(e.Message(), QStringLiteral("Class -3 not found."));
}

TEST_F(StreamRegistry, FailedLoadFreesTheHalfBuiltObjectAndAddsBadBlock)
{
    RegisterStreamClass<TStreamDemo>(300);
    TKOwned<TStreamDemo> demo(new TStreamDemo);
    demo->Name = QStringLiteral("Kern");
    demo->Child = new TStreamDemo;
    demo->Child->Name = QStringLiteral("Probe");
    // The stream ends with the child's 4-byte number and the 2-byte id of its missing child.
    // Cutting 3 bytes removes that id and the number's top byte, so reading the number in the
    // inner Load fails.
    const QByteArray bytes = Written([&](TSWriter& w) { w.Put(demo.get()); });
    const int liveBefore = gLiveDemos;
    // Cut inside the child's data: both levels fail, each adds its line.
    const EKolvexError e = CaughtError([&] { ReadFrom(bytes.left(bytes.size() - 3), [](TSReader& r) { r.Get(); }); });
    // The original pair still lives in demo, so the counter must return to its earlier value and
    // not to zero.
    EXPECT_EQ(gLiveDemos, liveBefore);
    // The number stays that of the first error, while the two bad-block lines are added behind it
    // as the exception passes the child and then the parent.
    EXPECT_EQ(e.KDError(), 2000);
    EXPECT_EQ(e.Errors(), QStringList({QStringLiteral("Stream read error."),
                                       QStringLiteral("The file has an internal error (bad block)."),
                                       QStringLiteral("The file has an internal error (bad block).")}));
}

// Each level costs a nested Get and Load, so a small stream could exhaust the call stack. The
// closing null id makes these bytes complete, which means the error must come from the depth and
// not from missing data.
TEST_F(StreamRegistry, DeeplyNestedObjectsEndAsDamagedStream)
{
    RegisterStreamClass<TStreamDemo>(1);
    QByteArray bytes;
    for (int i = 0; i < 1200; ++i)
        bytes += Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // id 1, empty name, number 0, then the child
    bytes += Bytes({0, 0});
    EXPECT_THROW(ReadFrom(bytes, [](TSReader& r) { r.Get(); }), EKolvexError);
    // The objects built before the error must be freed level by level on the way out.
    EXPECT_EQ(gLiveDemos, 0);
}

} // namespace
} // namespace TK_Stream_test
