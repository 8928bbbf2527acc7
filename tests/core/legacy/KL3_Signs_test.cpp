/*
 * Exercises the readers for small drawing records and for the symbol libraries, sign libraries and
 * user palettes built from them. The functions at the top write the records field by field, larger
 * ones calling smaller ones, so a change to drawSign also alters the fills, the symbol record and
 * the palette file. These bytes go straight to a reader through Consumed, or are compared with the
 * fixture files that the library and palette tests load. Tests of version-dependent fields set the
 * graphic record's version before reading.
 */
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_Signs.h"
#include "core/legacy/KL3_UserPalettes.h"

#include "core/model/KolvexTranslationTypes.h"
#include "tests/core/legacy/KL3_Old_fixture.h"

#include <QtCore/QBuffer>

namespace KL3_Signs_test {
namespace {

// Writes 25 bytes: a count, four slots of 3 bytes, one secondary sign of 3, two colours of 4 and
// the flag. RecordSizes relies on this total and on those of the functions below.
void drawSign(TOldBytes& b, bool transparent)
{
    // The count says 2, yet all four slots follow, because the record has a fixed size. The slots
    // hold the indices 10 to 13.
    b.U8(2);
    for (int i = 0; i < 4; ++i)
        b.I16(10 + i).U8(i);
    b.I16(99).U8(7).U32(0xFFFFFF).U32(0x0000FF).Bool(transparent);
}

void rasterFill(TOldBytes& b, bool transparent)
{
    // The sign's 25 bytes come first, then 12 bytes of pen data, 37 in total.
    drawSign(b, transparent);
    b.I16(3).U32(0x112233).I16(2).Zeros(4);
}

void baseFill(TOldBytes& b)
{
    b.Desc9(QStringLiteral("ZOZA")).U8(1);
    drawSign(b, true);
    // Unlike rasterFill, a 16-bit fill type stands between the sign and the pen data. With the
    // 9-byte descriptor and one byte in front this makes 9 + 1 + 25 + 2 + 12 = 49.
    b.I16(1).I16(3).U32(0x112233).I16(2).Zeros(4);
}

void symbolParam(TOldBytes& b)
{
    b.Desc9(QStringLiteral("SYMTAB")).I16(12);
    // Embeds a whole raster fill, so the record comes to 9 + 2 + 37 + 1 + 4 = 53 bytes.
    rasterFill(b, false);
    b.U8(1).Zeros(4);
}

void baseLine(TOldBytes& b)
{
    b.I16(4).U32(0x00FF00).I16(3).Zeros(4);
}

void font(TOldBytes& b, const QString& face)
{
    // Field order follows the Windows LOGFONT: five 32-bit values from height (-13) to weight
    // (700), then eight single bytes. The face name comes last as a text of variable length, not
    // as a fixed array.
    b.I32(-13).I32(0).I32(0).I32(0).I32(700).U8(1).U8(0).U8(0).U8(1).U8(0).U8(0).U8(2).U8(2).Text(face);
}

void textParam(TOldBytes& b)
{
    b.Text(QStringLiteral("Titel"));
    font(b, QStringLiteral("Arial"));
    b.U32(0x000080).U16(5).U8(1).U32(0xFFFFFF).U8(22);
    baseLine(b);
    // The flags alternate so that FontsAndTexts can tell IgnDBBS, ReplBS and WordBreak apart.
    b.Bool(true).Bool(false).Bool(true).U8(0);
}

// Symbols 12 (no name: a rectangle, an arc, a triangle) and 13 (an empty polygon).
QByteArray SymbolFile(const QString& descriptor, int codePage)
{
    TOldBytes b;
    // The descriptor matters beyond its text: on reading it selects the language and with it the
    // code page for the names, so it has to suit codePage for the names to come back unchanged.
    b.Obj(1605).Header("Kolvex20-SYMLIB", 1, 0).Desc9(descriptor).Text(QStringLiteral("Символы"), codePage).I32(3);
    b.Coll(2, [&](int i) {
        if (i == 0) {
            // The name is left empty on purpose of the check in SymbolLibraries: the loaded symbol
            // then goes by its number, "12".
            b.Obj(1604).I16(12).Text(QString());
            // Each shape is a class id, a type byte and 16-bit coordinates. The polygon has a
            // point count in front of them: 3, then (0, 0), (5, -5) and (10, 0).
            b.Coll(3, [&](int k) {
                if (k == 0)
                    b.Obj(1601).U8(2).I16(0).I16(0).I16(10).I16(20);
                else if (k == 1)
                    b.Obj(1602).U8(5).I16(1).I16(2).I16(3).I16(4).I16(5).I16(6).I16(7).I16(8);
                else
                    b.Obj(1603).U8(4).I16(3).I16(0).I16(0).I16(5).I16(-5).I16(10).I16(0);
            });
            // An empty list, in contrast to the None of the second symbol, which loads as a null
            // FullDraw.
            b.Coll(0, nullptr);
        } else {
            b.Obj(1604).I16(13).Text(QStringLiteral("Знак"), codePage);
            b.Coll(1, [&](int) { b.Obj(1603).U8(4).I16(0); });
            b.None();
        }
    });
    return b;
}

// Signs of types SgnWA and Sgn4 in a library of version 1.lo.
QByteArray SignFile(int lo)
{
    TOldBytes b;
    b.Obj(1607).Header("Kolvex20-SGNLIB", 1, lo).Desc9(QStringLiteral("ZOZA")).Text(QStringLiteral("Signaturen")).I32(0);
    b.Coll(2, [&](int i) {
        // The first sign has type byte 8, which reads as SgnWA, and a name; the second has type
        // byte 5 and no name, so it is called "6" after its number.
        b.Obj(1606).I16(i == 0 ? 5 : 6).Text(i == 0 ? QStringLiteral("Kies") : QString()).U8(i == 0 ? 8 : 5).U32(0xEEEEEE);
        // Three variants, each an empty-draw list followed by an absent full-draw list. The
        // variant number is used as the rectangle's second corner, so a test can tell which one it
        // got.
        for (int v = 0; v < 3; ++v) {
            b.Coll(1, [&](int) { b.Obj(1601).U8(1).I16(0).I16(0).I16(v).I16(v); });
            b.None();
        }
        b.I16(-1).I16(-2).I16(30).I16(40);
        // Version 1.1 adds a colour to both signs, and two widths to the SgnWA sign alone. Writing
        // the widths for the other sign as well would shift everything after them.
        if (lo > 0) {
            b.U32(0x123456);
            if (i == 0)
                b.I16(250).I16(125);
        }
    });
    return b;
}

QByteArray PaletteFile()
{
    TOldBytes b;
    b.Obj(1616).Header("Kolvex-USRPAL", 1, 0);
    b.Coll(1, [&](int) {
        b.Obj(1609).Desc9(QStringLiteral("FILL")).Text(QStringLiteral("Flächen")).I32(1);
        b.Coll(1, [&](int) { b.Obj(1608).Text(QStringLiteral("Kies")); baseFill(b); });
    });
    // Two line palettes, LINE0 and LINE1, against one of each other kind, so that an index of 1 is
    // valid here and out of range for the fills.
    b.Coll(2, [&](int i) {
        b.Obj(1611).Desc9(QStringLiteral("LINE%1").arg(i)).Text(QStringLiteral("Linien")).I32(2);
        b.Coll(1, [&](int) { b.Obj(1610).Text(QStringLiteral("Rot")); baseLine(b); });
    });
    b.Coll(1, [&](int) {
        b.Obj(1613).Desc9(QStringLiteral("TEXT")).Text(QStringLiteral("Texte")).I32(3);
        // A text entry has no name in front of its record, unlike the fill, line and symbol
        // entries.
        b.Coll(1, [&](int) { b.Obj(1612); textParam(b); });
    });
    b.Coll(1, [&](int) {
        b.Obj(1615).Desc9(QStringLiteral("SYMB")).Text(QStringLiteral("Symbole")).I32(4);
        b.Coll(1, [&](int) { b.Obj(1614).Text(QStringLiteral("Brunnen")); symbolParam(b); });
    });
    return b;
}

class FakeTranslationTypes final : public IKolvexTranslationTypes {
public:
    int TryFindSymbolLibLanguage(const QString& descriptor) const override
    {
        // Ignores case. Any descriptor other than RUSSYM gives -1, which stands for no linked
        // language.
        return descriptor.compare(QLatin1String("RUSSYM"), Qt::CaseInsensitive) == 0 ? 22 : -1;
    }
    int TryFindSignLibLanguage(const QString&) const override { return -1; }
};

// An embedded document that takes the inserted mark.
class TInsertedDocument : public TSObject, public IOldInsertedDocument {
    TK_DECLARE_CLASS(TInsertedDocument, TSObject)
public:
    // Leaves IsInserted alone, so a true flag after reading can come just from a call of
    // MarkInserted.
    void Load(TSReader& reader) override { Value = reader.ReadByte(); }
    void MarkInserted() override { IsInserted = true; }
    quint8 Value = 0;
    bool IsInserted = false;
};

class DrawRecordsTest : public OldStreamFixture {
protected:
    void SetUp() override
    {
        OldStreamFixture::SetUp();
        // The picture test stores this class by the id 9100, so the id must be known before a
        // reader meets it.
        RegisterStreamClass<TInsertedDocument>(9100);
    }
    void TearDown() override
    {
        // The installed object is a local variable of a test and is gone by now. Resetting the
        // pointer here also covers a test that an ASSERT ended early.
        InstallKolvexTranslationTypes(nullptr);
        OldStreamFixture::TearDown();
    }
    static void SetGraphVersion(int lo)
    {
        OldStreamRecord(osf_Graphic).STM_LVHi = 0;
        OldStreamRecord(osf_Graphic).STM_LVLo = static_cast<quint8>(lo);
    }
    // Runs one or more readers over the bytes in text mode 0 and returns how far they got. Results
    // other than the position leave through the variables that the callback captures.
    static qint64 Consumed(const QByteArray& bytes, const std::function<void(TSReader&)>& read)
    {
        // QBuffer takes a pointer to a modifiable array, hence the copy. It must outlive the
        // buffer and the reader.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        TStreamTextModeGuard mode(0);
        TSReader reader(&buffer);
        read(reader);
        return reader.Position();
    }
};

TEST_F(DrawRecordsTest, FixturesMatchTheirGenerators)
{
    ExpectLegacyFixture(QStringLiteral("symlib_1_0.sym"), SymbolFile(QStringLiteral("ZOZAVAD"), 1252));
    ExpectLegacyFixture(QStringLiteral("symlib_1_0_cyrillic.sym"), SymbolFile(QStringLiteral("RUSSYM"), 1251));
    ExpectLegacyFixture(QStringLiteral("sgnlib_1_0.sgn"), SignFile(0));
    ExpectLegacyFixture(QStringLiteral("sgnlib_1_1.sgn"), SignFile(1));
    ExpectLegacyFixture(QStringLiteral("usrpal_1_0.pal"), PaletteFile());
}

TEST_F(DrawRecordsTest, RecordSizes)
{
    // Sizes are in bytes. The scale record, for instance, is two 16-bit numbers, two 6-byte reals
    // and three flags: 4 + 12 + 3 = 19.
    const struct {
        const char* name;
        std::function<void(TOldBytes&)> write;
        std::function<void(TSReader&)> read;
        qint64 size;
    } cases[] = {
        {"sign", [](TOldBytes& b) { drawSign(b, true); }, [](TSReader& r) { TDrawSign s; ReadDrawSign(r, s); }, 25},
        {"raster fill", [](TOldBytes& b) { rasterFill(b, true); }, [](TSReader& r) { TKLBT_RasterFillParam f; ReadRasterFillParam(r, f); }, 37},
        {"base fill", [](TOldBytes& b) { baseFill(b); }, [](TSReader& r) { TKLBT_BaseFillParam f; ReadBaseFillParam(r, f); }, 49},
        {"symbol", [](TOldBytes& b) { symbolParam(b); }, [](TSReader& r) { TKLBT_SymbolParam s; ReadSymbolParam(r, s); }, 53},
        {"line", [](TOldBytes& b) { baseLine(b); }, [](TSReader& r) { TKLBT_BaseLineParam l; ReadBaseLineParam(r, l); }, 12},
        {"scale", [](TOldBytes& b) { b.U16(500).U16(100).Real48(1.5).Real48(20.25).Bool(false).Bool(true).Bool(false); },
         [](TSReader& r) { TKLPG_ScaleP s; ReadScaleP(r, s); }, 19},
    };
    for (const auto& c : cases) {
        TOldBytes b;
        c.write(b);
        b.U8(0x55);  // a byte the reader must leave
        // Checks the writer first, with the extra byte included. The next line then checks the
        // reader against the same number, so a mismatch shows which side is off.
        EXPECT_EQ(b.Data().size(), c.size + 1) << c.name;
        EXPECT_EQ(Consumed(b, c.read), c.size) << c.name;
    }
    TOldBytes scale;
    scale.U16(500).U16(100).Real48(1.5).Real48(20.25).Bool(false).Bool(true).Bool(false);
    TKLPG_ScaleP s;
    Consumed(scale, [&](TSReader& r) { ReadScaleP(r, s); });
    EXPECT_EQ(s.BSVerScale, 500);
    EXPECT_EQ(s.BSDrawBis, 20.25);
    EXPECT_TRUE(s.BSAutoScale);
}

TEST_F(DrawRecordsTest, TransparencyOfOldGraphs)
{
    for (const int lo : {2, 3}) {
        TOldBytes b;
        rasterFill(b, true);
        baseFill(b);
        SetGraphVersion(lo);
        TKLBT_RasterFillParam raster;
        TKLBT_BaseFillParam fill;
        // Both records come from one stream, so the second reads correctly just when the first
        // stopped at its exact end.
        Consumed(b, [&](TSReader& r) {
            ReadRasterFillParam(r, raster);
            ReadBaseFillParam(r, fill);
        });
        // The flag is stored as true in both rounds. For version 2 the reader must still take in
        // the byte but report false; from 3 on the stored value counts.
        EXPECT_EQ(raster.FillSign.Transparent, lo >= 3) << lo;
        EXPECT_EQ(fill.FillSign.Transparent, lo >= 3) << lo;
        EXPECT_EQ(raster.FillSign.MainSignC, 2);
        // The fourth slot is filled although the count is 2: slots beyond the count are read and
        // kept.
        EXPECT_EQ(raster.FillSign.MainSign[3].SIdx, 13);
        EXPECT_EQ(raster.FillSign.NebenSign.SIdx, 99);
        EXPECT_EQ(raster.FillSign.AddSignC, 0);
        EXPECT_EQ(raster.PenColor, 0x112233u);
        EXPECT_EQ(fill.SignTab, QStringLiteral("ZOZA"));
        EXPECT_EQ(fill.FillType, FTGL_Vector);
    }
}

TEST_F(DrawRecordsTest, FontsAndTexts)
{
    TOldBytes b;
    font(b, QString(40, u'F'));
    TLogFont f;
    Consumed(b, [&](TSReader& r) { ReadLogFont(r, f); });
    // 40 characters are stored and 31 kept, as a LOGFONT face name has room for 32 with its
    // terminating zero.
    EXPECT_EQ(f.lfFaceName, QString(31, u'F'));
    EXPECT_EQ(f.lfWeight, 700);
    EXPECT_EQ(f.lfHeight, -13);
    EXPECT_EQ(f.lfQuality, 2);

    TOldBytes t;
    textParam(t);
    TKLBT_TextParam text;
    Consumed(t, [&](TSReader& r) { ReadTextParam(r, text); });
    EXPECT_EQ(text.TheText, QStringLiteral("Titel"));
    EXPECT_EQ(text.TheFont.lfFaceName, QStringLiteral("Arial"));
    EXPECT_EQ(text.TheAlign, 5);
    EXPECT_EQ(text.TrcNumb, 22);
    EXPECT_EQ(text.RandLine.PenInd, 4);
    EXPECT_TRUE(text.IgnDBBS);
    EXPECT_FALSE(text.ReplBS);
    EXPECT_TRUE(text.WordBreak);
}

TEST_F(DrawRecordsTest, PictureKinds)
{
    // The fields behind each picture kind: 1 + 4 + 1 + 3 = 9 bytes. Kind 7 has nothing but its
    // kind byte in front, hence the 1 + 9 below.
    const auto trailer = [](TOldBytes& b) { b.Bool(true).U32(0x808080).Bool(true).Zeros(3); };
    {
        // Kind 7: neither object nor name, then the trailing fields.
        TOldBytes b;
        b.U8(7);
        trailer(b);
        TKLBT_PictParam picture;
        EXPECT_EQ(Consumed(b, [&](TSReader& r) { ReadPictParam(r, picture); }), 1 + 9);
        EXPECT_EQ(picture.BildType, 7);
        EXPECT_TRUE(picture.Transparent);
        EXPECT_EQ(picture.MonoColor, 0x808080u);
        EXPECT_TRUE(picture.OriXYLen);
    }
    {
        // Kind 3: the embedded document is marked as inserted.
        TOldBytes b;
        b.U8(3).Obj(9100).U8(42);
        trailer(b);
        TKLBT_PictParam picture;
        Consumed(b, [&](TSReader& r) { ReadPictParam(r, picture); });
        auto* document = ObjectAs<TInsertedDocument>(picture.AnKolvex.get());
        ASSERT_TRUE(document);
        EXPECT_TRUE(document->IsInserted);
        EXPECT_EQ(document->Value, 42);
        // Releasing the picture resets the kind along with the pointer. The variable document
        // pointed into it and must not be used from here on.
        FreePictParam(picture);
        EXPECT_EQ(picture.BildType, 0);
        EXPECT_EQ(picture.AnKolvex, nullptr);
    }
    {
        // Kinds 1, 4 and 5.
        TOldBytes b;
        b.U8(1).Obj(1559).I32(3).Raw("BMP");
        trailer(b);
        // At version 15 a kind byte, here 2, stands between the JPEG object's id and its length.
        b.U8(4).Obj(1561).U8(2).I32(2).Raw("JP");
        trailer(b);
        b.U8(5).Text(QStringLiteral("C:\\Bilder\\a.bmp"));
        trailer(b);
        SetGraphVersion(15);
        TKLBT_PictParam bitmap, jpeg, name;
        // The three records are read back to back, so each reader has to consume its trailer for
        // the next kind byte to be found.
        Consumed(b, [&](TSReader& r) {
            ReadPictParam(r, bitmap);
            ReadPictParam(r, jpeg);
            ReadPictParam(r, name);
        });
        ASSERT_TRUE(bitmap.AnBitmap);
        EXPECT_EQ(bitmap.AnBitmap->FImage, QByteArray("BMP"));
        // The bytes are reached through the IOldPictureBytes interface, so the test does not
        // depend on the class that holds the image.
        const auto* jpegBytes = dynamic_cast<const IOldPictureBytes*>(jpeg.AnJPG.get());
        ASSERT_TRUE(jpegBytes);
        EXPECT_EQ(jpegBytes->OldPictureType(), 2);
        EXPECT_EQ(jpegBytes->OldPictureBytes(), QByteArray("JP"));
        EXPECT_EQ(name.AnName, QStringLiteral("C:\\Bilder\\a.bmp"));
    }
    {
        // Up to graph version 0.14 the JPEG image has no kind byte.
        TOldBytes b;
        b.U8(4).Obj(1561).I32(2).Raw("JP");
        trailer(b);
        SetGraphVersion(14);
        TKLBT_PictParam jpeg;
        Consumed(b, [&](TSReader& r) { ReadPictParam(r, jpeg); });
        const auto* jpegBytes = dynamic_cast<const IOldPictureBytes*>(jpeg.AnJPG.get());
        ASSERT_TRUE(jpegBytes);
        // With no kind byte in the stream, the type must come out as 1.
        EXPECT_EQ(jpegBytes->OldPictureType(), 1);
        EXPECT_EQ(jpegBytes->OldPictureBytes(), QByteArray("JP"));
    }
    {
        // A picture that fails while loading leaves kind 0.
        TOldBytes b;
        // The length claims 1000 bytes where 3 follow, so the load fails after the kind byte 1 has
        // been read. The record must not keep that kind, or it would announce a bitmap it does not
        // have.
        b.U8(1).Obj(1559).I32(1000).Raw("BMP");
        TKLBT_PictParam picture;
        EXPECT_ANY_THROW(Consumed(b, [&](TSReader& r) { ReadPictParam(r, picture); }));
        EXPECT_EQ(picture.BildType, 0);
        EXPECT_EQ(picture.AnBitmap, nullptr);
    }
}

TEST_F(DrawRecordsTest, DefaultsSetWithoutReading)
{
    TKLBT_SymbolParam symbol;
    // A value unlike the default, to prove that the call overwrites it. The scale, break and sign
    // values below are set beforehand for the same kind of proof.
    symbol.BackMode = 9;
    SetSymbolDefault(symbol);
    EXPECT_EQ(symbol.SymbTab, QStringLiteral("ZOZAVAD"));
    EXPECT_EQ(symbol.SymbNr, 1);
    EXPECT_EQ(symbol.SymbDraw.FillSign.MainSignC, 1);
    EXPECT_EQ(symbol.SymbDraw.FillSign.MainSign[0].SIdx, 1);
    EXPECT_EQ(symbol.SymbDraw.FillSign.MainSign[0].SQu, 1);
    EXPECT_EQ(symbol.SymbDraw.FillSign.BackColor, 0xFFFFFFu);
    EXPECT_EQ(symbol.SymbDraw.PenInd, 1);
    EXPECT_EQ(symbol.BackMode, 0);
    TKLBT_RasterFillParam raster;
    SetRasterFillDefault(raster);
    EXPECT_EQ(raster.FillSign.MainSign[0].SIdx, 0);
    TKLPG_ScaleP scale;
    scale.BSOVerScale = 250;
    scale.BSVerScale = 100;
    TKLPG_ExtScaleP ext;
    ext.UserBreak = true;
    SetScaleDefault(scale, ext);
    EXPECT_EQ(scale.BSVerScale, 0);
    // BSOVerScale is not part of the default and keeps its 250, while BSVerScale goes from 100 to
    // 0.
    EXPECT_EQ(scale.BSOVerScale, 250);
    EXPECT_TRUE(scale.BSDrawAuto);
    EXPECT_TRUE(scale.BSAutoScale);
    EXPECT_FALSE(scale.BSPageScale);
    EXPECT_FALSE(ext.UserBreak);
    TEdSign sign;
    sign.Transparent = true;
    sign.SignNr1 = 4;
    SetEdSignDefault(sign);
    EXPECT_EQ(sign.SignNr1, 0);
    EXPECT_EQ(sign.BackC, 0xFFFFFFu);
    // Transparent is likewise left as the caller had it, though the sign number and the background
    // colour are reset.
    EXPECT_TRUE(sign.Transparent);
}

TEST_F(DrawRecordsTest, SymbolLibraries)
{
    auto lib = ReadOldAs<TAllSym>(LegacyFixture(QStringLiteral("symlib_1_0.sym")));
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->Descriptor, QStringLiteral("ZOZAVAD"));
    EXPECT_EQ(lib->SymOptions, 3);
    ASSERT_EQ(lib->SymbolCount(), 2);
    const TSymDraw* twelve = lib->Symbol(0);
    EXPECT_EQ(twelve->SymName, QStringLiteral("12"));
    ASSERT_EQ(twelve->EmptyDraw->Count(), 3);
    const auto* rect = ObjectAs<TSymCiRect>(twelve->EmptyDraw->At(0));
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->DrawType, SymRectangle);
    EXPECT_EQ(rect->Y2, 20);
    const auto* arc = ObjectAs<TSymArc>(twelve->EmptyDraw->At(1));
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->Y4, 8);
    const auto* poly = ObjectAs<TSymPoly>(twelve->EmptyDraw->At(2));
    ASSERT_TRUE(poly);
    // The size is asserted before a point is fetched, since at(1) needs at least two points.
    ASSERT_EQ(poly->PPolP.size(), 3);
    EXPECT_EQ(poly->PPolP.at(1), QPoint(5, -5));
    const auto* empty = ObjectAs<TSymPoly>(lib->Symbol(1)->EmptyDraw->At(0));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->PCount, 0);
    EXPECT_TRUE(empty->PPolP.isEmpty());
    EXPECT_EQ(lib->Symbol(1)->FullDraw, nullptr);
    EXPECT_NE(lib->DisplayName, QStringLiteral("Символы"));  // no translation type: system code page

    // A library linked to language 22 decodes its names with code page 1251.
    FakeTranslationTypes types;
    // Has to happen before the read, because the names are decoded while the library loads. The
    // text mode must be back at 3 afterwards.
    InstallKolvexTranslationTypes(&types);
    auto cyr = ReadOldAs<TAllSym>(LegacyFixture(QStringLiteral("symlib_1_0_cyrillic.sym")));
    ASSERT_TRUE(cyr);
    EXPECT_EQ(cyr->DisplayName, QStringLiteral("Символы"));
    EXPECT_EQ(cyr->Symbol(1)->SymName, QStringLiteral("Знак"));
    EXPECT_EQ(StreamTextMode(), 3);
}

TEST_F(DrawRecordsTest, SignLibraryVersions)
{
    for (const int lo : {0, 1}) {
        SCOPED_TRACE(lo);
        auto lib = ReadOldAs<TAllSgn>(LegacyFixture(QStringLiteral("sgnlib_1_%1.sgn").arg(lo)));
        ASSERT_TRUE(lib);
        ASSERT_EQ(lib->SignCount(), 2);
        const TSgnDraw* wa = lib->Sign(0);
        const TSgnDraw* four = lib->Sign(1);
        EXPECT_EQ(wa->SgnName, QStringLiteral("Kies"));
        EXPECT_EQ(four->SgnName, QStringLiteral("6"));
        EXPECT_EQ(wa->SgnType, SgnWA);
        EXPECT_EQ(wa->DrawExt, (TKRect{-1, -2, 30, 40}));
        // The third variant's corner was written as 2, which shows that the variants keep their
        // stored order.
        EXPECT_EQ(static_cast<TSymCiRect*>(wa->EmptyDraw[2]->At(0))->X2, 2);
        EXPECT_EQ(wa->FullDraw[1], nullptr);
        EXPECT_EQ(wa->SgnVwCol, lo > 0 ? 0x123456u : 0u);
        // Version 1.0 has no widths, so both fall back to 100. The other sign keeps 100 in both
        // versions because its widths are never stored.
        EXPECT_EQ(wa->SgnHWide, lo > 0 ? 250 : 100);
        EXPECT_EQ(wa->SgnVWide, lo > 0 ? 125 : 100);
        EXPECT_EQ(four->SgnHWide, 100);
        EXPECT_EQ(four->SgnVWide, 100);
        EXPECT_EQ(four->SgnVwCol, lo > 0 ? 0x123456u : 0u);
    }
}

TEST_F(DrawRecordsTest, UserPalettes)
{
    auto pals = ReadOldAs<TPALO_UserPals>(LegacyFixture(QStringLiteral("usrpal_1_0.pal")));
    ASSERT_TRUE(pals);
    ASSERT_TRUE(pals->GetLinePal(1));
    EXPECT_EQ(pals->GetLinePal(1)->Descriptor, QStringLiteral("LINE1"));
    // An index outside the list, below or above, gives null and not an error; with two line
    // palettes, 0 and 1 are valid.
    EXPECT_EQ(pals->GetLinePal(-1), nullptr);
    EXPECT_EQ(pals->GetLinePal(2), nullptr);
    EXPECT_EQ(pals->GetFillPal(1), nullptr);
    const TPALO_UsrFillPal* fill = pals->GetFillPal(0);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->DisplayName, QStringLiteral("Flächen"));
    EXPECT_EQ(fill->Entry(0)->FillName, QStringLiteral("Kies"));
    EXPECT_EQ(fill->Entry(0)->FillParam.PenColor, 0x112233u);
    EXPECT_EQ(pals->GetLinePal(0)->Entry(0)->LineParam.PenColor, 0x00FF00u);
    EXPECT_EQ(pals->GetFontPal(0)->Entry(0)->TextParam.TheText, QStringLiteral("Titel"));
    const TPALO_UsrSymbPal* symb = pals->GetSymbPal(0);
    EXPECT_EQ(symb->Options, 4);
    EXPECT_EQ(symb->Entry(0)->SymbName, QStringLiteral("Brunnen"));
    EXPECT_EQ(symb->Entry(0)->SymbParam.SymbNr, 12);
    EXPECT_EQ(symb->Entry(0)->SymbParam.BackMode, 1);
    EXPECT_EQ(symb->EntryCount(), 1);
}

TEST_F(DrawRecordsTest, NumberIndex)
{
    TKOwned<TNumbIdxC> index(new TNumbIdxC());
    // Inserted as 12, -3, 7 and kept sorted by number as -3, 7, 12. The position travels with its
    // number.
    for (const auto& [number, position] : {std::pair{12, 0}, std::pair{-3, 1}, std::pair{7, 2}})
        index->Insert(TNumbIdx::Create(static_cast<qint16>(number), static_cast<qint16>(position)));
    ASSERT_EQ(index->Count(), 3);
    EXPECT_EQ(index->Item(0)->SgnNumb, -3);
    EXPECT_EQ(index->Item(2)->SgnNumb, 12);
    ASSERT_TRUE(index->FindNumber(7));
    // The result is the position stored with 7, which is 2, and not its place in the sorted index,
    // which is 1.
    EXPECT_EQ(index->FindNumber(7)->SgnIdx, 2);
    EXPECT_EQ(index->FindNumber(8), nullptr);
}

TEST_F(DrawRecordsTest, DamagedFiles)
{
    // A polygon with a huge point count fails before anything is allocated.
    TOldBytes huge;
    // 32000 points would take 128000 bytes, but a single point of 4 bytes follows.
    huge.Obj(1603).U8(4).I16(32000).I16(1).I16(2);
    EXPECT_TRUE(ErrorLines(ReadError(huge)).contains(QStringLiteral("The file has an internal error (bad block).")));
    // A negative count has no points.
    TOldBytes negative;
    negative.Obj(1603).U8(4).I16(-7);
    auto poly = ReadOldAs<TSymPoly>(negative);
    ASSERT_TRUE(poly);
    EXPECT_TRUE(poly->PPolP.isEmpty());
    // A bitmap whose size is negative or beyond the file.
    for (const qint64 size : {qint64(-1), qint64(0x7FFFFFFF)}) {
        TOldBytes bitmap;
        // Three bytes follow either size. The size -1 must be refused like the oversized one and
        // not be taken for an empty image.
        bitmap.Obj(1559).I32(size).Raw("abc");
        EXPECT_TRUE(ErrorLines(ReadError(bitmap)).contains(QStringLiteral("The file has an internal error (bad block).")));
    }
    for (const QString& name : {QStringLiteral("usrpal_1_0.pal"), QStringLiteral("sgnlib_1_1.sgn"), QStringLiteral("symlib_1_0.sym")}) {
        const QByteArray good = LegacyFixture(name);
        // One cut falls well inside the file, the other removes just the last byte. Both must end
        // in the bad block error, so a file that is nearly complete is not accepted either.
        for (const qsizetype cut : {good.size() / 3, good.size() - 1})
            EXPECT_TRUE(ErrorLines(ReadError(good.left(cut))).contains(QStringLiteral("The file has an internal error (bad block).")))
                << name.toStdString();
    }
}

} // namespace
} // namespace KL3_Signs_test
