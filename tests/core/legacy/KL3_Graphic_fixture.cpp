/*
 * Writes old graphic streams byte by byte, for the tests to read back. Small records such as Line,
 * Font or DrawSign are put together into elements, elements into groups, and groups into a whole
 * document with its layers, projection, section and site plan. All methods append to one buffer b,
 * so the order of calls is the order in the file. FLo, the low version number, decides the
 * coordinate width and which later fields appear. The free functions at the end wrap this into
 * complete files.
 */
#include "tests/core/legacy/KL3_Graphic_fixture.h"

#include "tests/core/legacy/KL3_LocTypes_fixture.h"

#include <bit>
#include <cstdint>

// Positions and sizes take 2 bytes up to version 9 and 4 bytes from 10 on. For the older versions
// the caller has to keep the value between -32768 and 32767.
void TOldGraphicWriter::Coord(qint64 value)
{
    if (FLo > 9)
        b.I32(value);
    else
        b.I16(static_cast<int>(value));
}

void TOldGraphicWriter::Rect(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    Coord(left);
    Coord(top);
    Coord(right);
    Coord(bottom);
}

// Turns a double into the 80-bit extended format: eight bytes of mantissa with an explicit leading
// 1, then two bytes of exponent and sign, lowest byte first. For example, 1000.0 is 1.953125 times
// 2 to the 9th, so the mantissa ends in 0xFA as its highest byte after seven zero bytes, and the
// exponent 9 + 16383 = 0x4008 is stored as 08 40.
void TOldGraphicWriter::Extended(double value)
{
    unsigned char bytes[10] = {};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    // Zero has to stay ten zero bytes; adding the bias would turn it into a tiny number. A
    // negative zero still gets its sign below.
    if (exponent != 0 || fraction != 0) {
        int e = exponent - 1023;
        if (exponent == 0) {  // subnormal double: normalise
            e = -1022;
            // Shifts until bit 52 is set, and ends because the fraction is not zero here. The
            // smallest double has fraction 1: 52 shifts bring e from -1022 to -1074.
            while (!(fraction & (std::uint64_t(1) << 52))) {
                fraction <<= 1;
                --e;
            }
        } else {
            // A normal double leaves out its leading 1, while the extended format stores it, so it
            // is added before the shift.
            fraction |= std::uint64_t(1) << 52;
        }
        // Moves bit 52 to bit 63, the place of the explicit leading 1. All 53 bits of the double
        // are kept, so nothing is rounded.
        const std::uint64_t mantissa = fraction << 11;
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<unsigned char>(mantissa >> (8 * i));
        // For finite values e lies between -1074 and 1023, so the stored exponent stays below
        // 0x8000 and leaves the top bit free for the sign.
        const int stored = e + 16383;
        bytes[8] = static_cast<unsigned char>(stored & 0xFF);
        bytes[9] = static_cast<unsigned char>(stored >> 8);
    }
    if (bits >> 63)
        bytes[9] |= 0x80;
    b.Ext80(bytes);
}

// ---------------------------------------------------------------------------------------------

void TOldGraphicWriter::DrawSign(bool transparent)
{
    // The pairs get rising values, 10/0 to 13/3, so that two exchanged entries can be told apart.
    b.U8(2);
    for (int i = 0; i < 4; ++i)
        b.I16(10 + i).U8(i);
    b.I16(99).U8(7).U32(0xFFFFFF).U32(0x0000FF).Bool(transparent);
}

void TOldGraphicWriter::RasterFill(bool transparent)
{
    DrawSign(transparent);
    b.I16(3).U32(0x112233).I16(2).Zeros(4);
}

void TOldGraphicWriter::BaseFill()
{
    // Takes 49 bytes: 9 for the name, 1, the 25 of the sign and 14 for the rest. It can't reuse
    // RasterFill, because one more 16-bit value stands between the sign and the colour. The size
    // test counts on 49.
    b.Desc9(QStringLiteral("ZOZA")).U8(1);
    DrawSign(true);
    b.I16(1).I16(3).U32(0x112233).I16(2).Zeros(4);
}

void TOldGraphicWriter::Symbol()
{
    b.Desc9(QStringLiteral("SYMTAB")).I16(12);
    RasterFill(false);
    b.U8(1).Zeros(4);
}

void TOldGraphicWriter::Line(int penInd)
{
    // Records with several lines pass 1, 2, 3 and so on, so each line can be recognised by its pen
    // number after reading.
    b.I16(penInd).U32(0x00FF00).I16(3).Zeros(4);
}

void TOldGraphicWriter::Font(const QString& face, int weight)
{
    // Five 32-bit values with the weight as the last, eight single bytes, then the face name, so
    // 28 bytes come before the text.
    b.I32(-13).I32(0).I32(0).I32(0).I32(weight).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0).U8(2).U8(2).Text(face);
}

void TOldGraphicWriter::TextParam(const QString& text)
{
    b.Text(text);
    Font();
    b.U32(0x000080).U16(5).U8(1).U32(0xFFFFFF).U8(22);
    Line();
    b.Bool(true).Bool(false).Bool(true).U8(0);
}

void TOldGraphicWriter::EmptyPicture()
{
    // The leading 0 says that no picture object follows; the remaining nine bytes are present in
    // each picture record.
    b.U8(0).Bool(false).U32(0).Bool(true).Zeros(3);
}

void TOldGraphicWriter::ScaleP(int verScale)
{
    // Nineteen bytes. The scene starts in KL3_GraphicDocuments_test.cpp repeat this sequence by
    // hand, so a change here has to be made there too.
    b.U16(verScale).U16(100).Real48(1.5).Real48(20.25).Bool(false).Bool(true).Bool(false);
}

// ---------------------------------------------------------------------------------------------

void TOldGraphicWriter::Basis(const TPlace& place)
{
    // The common beginning of all elements, 35 bytes up to version 9 and 47 from 10 on. The left
    // edge 10 and top edge 20 are what the tests add to XPos and YPos to get the absolute
    // position.
    b.U8(place.ident);
    Coord(place.x);
    Coord(place.y);
    b.Real48(1.25).Real48(-2.5).I16(90);
    Rect(10, 20, 300, 400);
    b.Bool(true).U16(0x0102).U8(3).Zeros(4);
}

void TOldGraphicWriter::BaseRect(const TPlace& place, int minX, int minY)
{
    Basis(place);
    Coord(place.xw);
    Coord(place.yw);
    // The minimum sizes stay at 16 bits in all versions, unlike those of BaseEllipse. Up to
    // version 9 both records are equally long, so using the wrong one shows only from 10 on, where
    // they differ by 4 bytes.
    b.Real48(10.5).Real48(5.25).I16(minX).I16(minY);
}

void TOldGraphicWriter::BaseEllipse(const TPlace& place, qint64 minX, qint64 minY)
{
    Basis(place);
    Coord(place.xw);
    Coord(place.yw);
    b.Real48(10.5).Real48(5.25);
    Coord(minX);
    Coord(minY);
}

void TOldGraphicWriter::PGElement(const TPlace& place)
{
    BaseRect(place);
    b.Bool(true);
    Rect(1, 2, 3, 4);
    Coord(-50);
}

void TOldGraphicWriter::Group(int id, int ident, int count, const std::function<void(int index)>& items)
{
    // Writes the group's own fields and then a nested collection with its count. The callback has
    // to write exactly one object per call, because the reader relies on the count to know where
    // the group ends. With a count of 0 it may be null.
    b.Obj(id);
    BaseRect({ident});
    b.Bool(true);
    Coord(11);
    Coord(12);
    b.Obj(3030).I32(count);
    for (int i = 0; i < count; ++i)
        items(i);
}

void TOldGraphicWriter::ERectangle()
{
    b.Obj(3012);
    BaseRect({5});
    BaseFill();
}

void TOldGraphicWriter::EEllipse()
{
    b.Obj(3013);
    BaseEllipse({7});
    BaseFill();
}

void TOldGraphicWriter::ECircle()
{
    b.Obj(3014);
    // A circle has one radius instead of a width and a height, so it builds on the plain base
    // record and adds radius, real radius and minimum itself.
    Basis({8});
    Coord(25);
    b.Real48(2.5);
    Coord(3);
    BaseFill();
}

void TOldGraphicWriter::ELine(bool withAttributes)
{
    b.Obj(3015);
    BaseRect({10});
    Line(9);
    // Before version 14 nothing stands here. From 14 on an object is expected, so a line without
    // attributes still has to write an empty one; leaving it out would make the reader take the
    // next element for the attribute data.
    if (FLo > 13) {
        if (withAttributes)
            b.Obj(71).I16(21);
        else
            b.None();
    }
}

void TOldGraphicWriter::EPolyline()
{
    b.Obj(3017);
    BaseRect({11});
    BaseFill();
    // The points are objects too, each with its own id, and their coordinates follow the width
    // switch. The second point becomes 2, -2, 1.5 and 0.5.
    b.Coll(2, [&](int i) {
        b.Obj(3016);
        Coord(i + 1);
        Coord(-(i + 1));
        b.Real48(i + 0.5).Real48(i - 0.5);
    });
    if (FLo > 13)
        b.None();
}

void TOldGraphicWriter::EText(int id, int ident)
{
    // Serves both text classes, 3018 and 3058, which differ in id and kind but have the same
    // fields.
    b.Obj(id);
    BaseRect({ident});
    TextParam(QStringLiteral("Titel"));
}

void TOldGraphicWriter::EPicture()
{
    b.Obj(3019);
    BaseRect({13});
    // The byte 1 announces a bitmap object, whose image is stored as a 32-bit length of 3 and the
    // three letters.
    b.U8(1).Obj(1559).I32(3).Raw("BMP").Bool(true).U32(0x808080).Bool(false).Zeros(3);
}

void TOldGraphicWriter::ESymbol()
{
    b.Obj(3020);
    // Built on the ellipse base, so the minimum size of a symbol grows to 32 bits with version 10.
    BaseEllipse({37});
    Symbol();
}

void TOldGraphicWriter::EVarPict()
{
    b.Obj(3068);
    BaseRect({41});
    EmptyPicture();
    b.Text(QStringLiteral("$BILD$")).U8(22).U8(2).U8(1).U8(3).Bool(true).U8(0);
}

void TOldGraphicWriter::EKGL(bool timeLine, double firstDate, int fontBoldByte)
{
    b.Obj(3070);
    BaseRect({43});
    EmptyPicture();
    // The first date and the bold byte are passed through so that a test can choose them; the last
    // date is fixed at 36406.0.
    Chart(timeLine, firstDate, 36406.0, fontBoldByte);
    b.Zeros(4);
}

// ---------------------------------------------------------------------------------------------

void TOldGraphicWriter::DinColParam(int bsArt)
{
    b.Desc9(QStringLiteral("SCHICHT")).Bool(true).Desc9(QStringLiteral("QBE1")).U8(2).U8(22).U8(bsArt).I16(15);
    b.Bool(true).U8(1).U8(2).U8(1).Text(QStringLiteral("$ART$")).Bool(true).Bool(false).Bool(true).Bool(false);
    Font(QStringLiteral("Arial"), 700);
    b.U32(0x0000FF).Bool(true);
    Line(1);
    Line(2);
    Line(3);
    b.U8(4);
    RasterFill();
    b.Bool(true).U32(0x00FF00).Bool(false).U8(2).U8(1);
    b.Bool(true).Bool(false).Bool(true).Bool(false).Bool(true);
    // The fields of version 15 stand before the nine closing zeros, not after them. A reader that
    // skipped the zeros first would take the new fields for the next record.
    if (FLo > 14) {
        b.Bool(true).U8(3).Text(QStringLiteral("FELD")).Text(QStringLiteral("DEF"));
        b.Desc9(QStringLiteral("SGN")).I16(11).I16(12).U32(0x010203).U32(0x040506);
        b.Text(QStringLiteral("q.klq")).I16(77);
    }
    b.Zeros(9);
}

void TOldGraphicWriter::AusbauParam()
{
    b.U16(200).U8(1).Bool(true).U8(22).U8(2).Bool(true).Bool(false).U32(0x808080).I16(3).U8(1);
    b.Bool(true).Bool(false).U8(1);
    b.Coll(1, [&](int) { b.Obj(2052).U8(1).Bool(true).Text(QStringLiteral("KEY")).U8(2); });
    Font();
    b.U32(0x123456).U8(5).U8(2);
    // From version 8 on a flag and nine numbers, 1, 11, 21 up to 81, come in the middle of the
    // record, 19 bytes in all.
    if (FLo > 7) {
        b.Bool(false);
        for (int i = 0; i < 9; ++i)
            b.I16(10 * i + 1);
    }
    b.Bool(true).Bool(false);
    // The nine flags alternate, starting with true, so a shift by one place turns each of them
    // around.
    for (int i = 0; i < 9; ++i)
        b.Bool(i % 2 == 0);
    b.Zeros(3);
}

void TOldGraphicWriter::ProbenParam(int width, int align)
{
    b.U8(1).U8(22).U8(3).I16(width).I16(8).Bool(true).Bool(false).Text(QStringLiteral("KP;SP"));
    b.U8(1).U8(align).Bool(true).Text(QStringLiteral("$PROBE$")).Bool(false).Bool(true);
    Font();
    b.U32(0x111111);
    Line(1);
    Line(2);
    Line(3);
    b.Bool(true).Bool(false).Bool(true).Zeros(13);
}

void TOldGraphicWriter::GrundwParam()
{
    b.Desc9(QStringLiteral("GW")).Bool(true).U8(22);
    Font();
    b.U32(0x222222).Bool(true).Bool(false).Bool(true).U8(2).Bool(true).U32(0x0000FF).U32(0xFF0000);
    b.Bool(false).Bool(true).Bool(false).Zeros(13);
}

void TOldGraphicWriter::Selections(int count)
{
    // This record has a header of its own with version 1.0, which is unrelated to FLo. A count of
    // 0 leaves just that header and the count.
    b.Obj(2132).Header("Kolvex30-Selection", 1, 0).I32(count);
    for (int i = 0; i < count; ++i)
        b.Obj(2131).Desc4(QStringLiteral("RWC")).Text(QStringLiteral("Auswahl %1").arg(i)).I32(1).Coll(0, nullptr);
}

void TOldGraphicWriter::SondiParam(int pointWideX)
{
    b.Text(QStringLiteral("CPT")).Bool(true).Real48(1.5).U8(5).Bool(true).Bool(false).U8(1);
    Line(1);
    Line(2);
    b.Real48(2.5).U8(4).Bool(false).Bool(true).Bool(false).Real48(-1).Real48(10).I16(30).Bool(true).U8(2);
    Line(3);
    Line(4);
    b.Bool(true);
    Font(QStringLiteral("Gitter"));
    b.U32(0x0A0A0A).Bool(false);
    Font(QStringLiteral("Wert"), 700);
    b.U32(0x0B0B0B).Bool(true).Bool(false).Bool(true).Bool(false).Bool(true);
    Line(5);
    b.U8(2).I16(pointWideX).U32(0x0C0C0C).I16(12);
    RasterFill();
    b.Bool(true).Bool(false);
    // Two additions at different versions: fill, symbol, caption font and texts from 11, and the
    // two selection lists from 14. Two flags stand between them, so the blocks can't be merged.
    if (FLo > 10) {
        RasterFill();
        Symbol();
        Font(QStringLiteral("Caption"), 600);
        b.Text(QStringLiteral("KP")).Text(QStringLiteral("CPT2")).Text(QStringLiteral("SP")).U8(3);
    }
    b.Bool(true).Bool(false);
    if (FLo > 13) {
        // One list with an entry and one without cover both cases in a single file.
        Selections(1);
        Selections(0);
    }
    b.Zeros(13);
}

void TOldGraphicWriter::MSkalaParam(double factor)
{
    b.U8(1).U8(0).U32(0x000000).U32(0xFFFFFF).Bool(true).Real48(1.0).Bool(false).Real48(0).Real48(30).U8(5);
    Font();
    b.U32(0x333333).U8(1).Real48(factor).Zeros(10);
}

void TOldGraphicWriter::SonderParam()
{
    b.Desc9(QStringLiteral("SONDER")).Bool(false).I16(7).U32(0x444444).Bool(true);
    Font(QStringLiteral("Symbol"));
    b.U32(0x555555).Zeros(15);
}

void TOldGraphicWriter::LTableParam()
{
    b.Desc9(QStringLiteral("TAB")).Bool(true).I16(5);
    // Version 13 adds fields in two places, three numbers here and a text with an object after the
    // columns; version 14 adds the selections further down.
    if (FLo > 12)
        b.I16(6).I16(7).I16(8);
    Line(1);
    Line(2);
    Line(3);
    b.Coll(2, [&](int i) {
        b.Obj(3072).Text(QStringLiteral("$A%1$").arg(i)).U8(0xEE).U8(22);
        Font();
        b.U32(0x666666).U8(1).U8(2).I16(40 + i).Bool(true).Bool(false).Bool(true).Zeros(5);
    });
    if (FLo > 12)
        b.Text(QStringLiteral("KP")).Obj(71).I16(3);
    b.Bool(false).Bool(true).U8(2);
    if (FLo > 13)
        Selections(2);
    b.Zeros(13);
}

void TOldGraphicWriter::Column(int id, int ident, const std::function<void()>& record)
{
    // Puts the common start of a column before its parameter record. The records are also used
    // without it, inside scenes, which is why they are separate methods.
    b.Obj(id);
    PGElement({ident});
    record();
}

void TOldGraphicWriter::ColumnItem(int index)
{
    switch (index) {
    case 0: Column(3051, 14, [&] { DinColParam(); }); break;
    case 1: Column(3054, 15, [&] { AusbauParam(); }); break;
    case 2: Column(3056, 18, [&] { ProbenParam(); }); break;
    case 3: Column(3062, 17, [&] { GrundwParam(); }); break;
    case 4: Column(3064, 35, [&] { SondiParam(); }); break;
    case 5: Column(3060, 16, [&] { MSkalaParam(); }); break;
    case 6: Column(3066, 39, [&] { SonderParam(); }); break;
    // Index 7 and anything above it give the table column.
    default: Column(3073, 45, [&] { LTableParam(); }); break;
    }
}

void TOldGraphicWriter::ProjectRecord(int id)
{
    // An id of 0 leaves the id out, for a project record that is part of another record, as in
    // Profil. In a collection each record is an object and has to begin with its id, 2085 or 2086
    // here.
    if (id != 0)
        b.Obj(id);
    b.U8(0).Text(QStringLiteral("Alias")).Text(QStringLiteral("ignored")).Text(QString()).U8(0).U8(0);
    b.Str6(QStringLiteral("P0001")).Str40(QStringLiteral("Deponie Nord")).Str40(QStringLiteral("DEPN"));
    b.U8('A').I32(17).Str20(QStringLiteral("Meier")).F64(45000.5);
}

void TOldGraphicWriter::Profil()
{
    // A group whose items are the columns, one per index, followed by fields that other groups
    // don't have.
    Group(3053, 28, ColumnCount, [&](int i) { ColumnItem(i); });
    b.U8(1);
    ProjectRecord(0);
    b.I16(42);
    if (FLo > 12)
        b.Str16(QStringLiteral("PRJ010042RUS"));
    ScaleP(250);
    // The inner condition adds to the outer one: version 9 writes nothing here, 10 writes the text
    // and a flag, and 11 adds a second flag and the value 12.5.
    if (FLo > 9) {
        b.Text(QStringLiteral("0.0")).Bool(false);
        if (FLo > 10)
            b.Bool(true).Real48(12.5);
    }
    if (FLo > 12)
        b.Obj(71).I16(4);
    b.Raw(LocObjFile(false));
}

// ---------------------------------------------------------------------------------------------

void TOldGraphicWriter::PSBrg(double x, const QList<int>& scenes)
{
    b.Obj(3102).Str6(QStringLiteral("P0001")).I16(7);
    Extended(x);
    Extended(100.0);
    Extended(x + 0.5);
    Extended(100.5);
    b.Real48(3.5).Real48(4.5).I16(2).Text(QStringLiteral("B7")).Text(QStringLiteral("Bohrung 7"));
    b.Real48(0.0).Real48(12.5).U8(1);
    // Fifty flags, one for each scene number from 1 to 50, whatever the list holds. A number
    // outside that range is never written.
    for (int scene = 1; scene <= 50; ++scene)
        b.Bool(scenes.contains(scene));
}

void TOldGraphicWriter::LPBrg(double x)
{
    b.Obj(3106).Str6(QStringLiteral("P0001")).I16(3);
    Extended(x);
    Extended(200.0);
    Extended(x + 1.0);
    Extended(201.0);
    b.Text(QStringLiteral("B3")).Text(QStringLiteral("Bohrung 3"));
}

void TOldGraphicWriter::SScenen(int sceneLo, int sceneCount)
{
    // sceneLo goes into the header and decides on the last record of each scene, while the
    // parameter records inside follow FLo. Callers pass the same number for both, since the file
    // states only the header's version.
    b.Obj(3101).Header("Kolvex20-SSCENE", 0, sceneLo);
    ScaleP(250);
    b.Coll(sceneCount, [&](int i) {
        b.Obj(3100).Text(QStringLiteral("Szene %1").arg(i + 1)).U8(14).I16(40).I16(1).I16(2);
        DinColParam();
        AusbauParam();
        SondiParam();
        ProbenParam();
        GrundwParam();
        MSkalaParam();
        TextParam(QStringLiteral("Szene"));
        b.Zeros(16);
        // Scenes up to version 4 end after the zeros; from 5 on one more record follows.
        if (sceneLo > 4)
            SonderParam();
    });
}

void TOldGraphicWriter::PScenen(int sceneLo, int sceneCount)
{
    // Here sceneLo reaches only the header; the differences between versions come from FLo in the
    // parameter records.
    b.Obj(3109).Header("Kolvex20-PSCENE", 0, sceneLo);
    ScaleP(250);
    b.Coll(sceneCount, [&](int i) {
        b.Obj(3108).Text(QStringLiteral("Plan %1").arg(i + 1)).U8(28).I16(10).I16(3).I16(4);
        Line(5);
        b.Bool(true).Bool(false).Bool(true).Bool(false);
        Line(6);
        b.Bool(true).Bool(false).Real48(100.0);
        Font(QStringLiteral("Courier"), 700);
        b.U32(0xFF).Bool(false).Bool(true).U8(2);
        Symbol();
        b.U8(1).Text(QStringLiteral("SYMF")).U8(2).Text(QStringLiteral("COLF")).U8(3).Text(QStringLiteral("WIDF"));
        b.I16(25).U8(1);
        Line(7);
        TextParam(QStringLiteral("Plan"));
        DinColParam();
        AusbauParam();
        SondiParam();
        ProbenParam();
        GrundwParam();
        MSkalaParam();
        b.Zeros(16);
    });
}

void TOldGraphicWriter::Schnitt()
{
    b.Obj(3105);
    // Scene lists {1, 50} and {2} cover the first and the last flag as well as one inside. The
    // entry with the larger x, 20, is written first.
    b.SortedColl(3103, 2, [&](int i) { PSBrg(i == 0 ? 20.0 : 10.0, i == 0 ? QList<int>{1, 50} : QList<int>{2}); });
    b.Coll(1, [&](int) { ProjectRecord(2085); });
    b.Coll(2, [&](int i) {
        b.Obj(3104);
        Extended(1000.0 + i);
        Extended(2000.0 - i);
        b.Str6(QStringLiteral("P0001")).I16(i + 1);
    });
    SScenen(FLo, 1);
    Extended(9.0);
    ScaleP(1000);
    // This is the scale that the version test expects as HorScale 250; the two coordinates after
    // it follow the width switch.
    b.Real48(250.0);
    Coord(-100);
    Coord(200);
    b.Bool(true).Bool(false).Bool(true);
    // Version 9 adds two flags around a value, and version 11 a text after them, so a file of
    // version 9 or 10 has the first part alone.
    if (FLo > 8)
        b.Bool(true).Real48(123.5).Bool(true);
    if (FLo > 10)
        b.Text(QStringLiteral("NN_VAR"));
}

void TOldGraphicWriter::Plan()
{
    b.Obj(3110);
    b.SortedColl(3107, 2, [&](int i) { LPBrg(i == 0 ? 30.0 : 15.0); });
    b.Coll(1, [&](int) { ProjectRecord(2086); });
    PScenen(FLo, 1);
    Extended(12.0);
    ScaleP(2000);
    // The second number, 2500, is the one the version test finds in MapScale.
    b.Bool(true).Real48(50.0).Real48(2500.0);
    Coord(-300);
    Coord(400);
    b.Bool(true).Bool(false).I16(12).Bool(true).Bool(false).Bool(true);
    if (FLo > 8)
        b.Bool(true);
}

// ---------------------------------------------------------------------------------------------

void TOldGraphicWriter::ChartBrush()
{
    b.Obj(3500).I32(0xFFFFFF).U8(1);
}

void TOldGraphicWriter::ChartPen(int width)
{
    b.Obj(3501).I32(0).U8(4).U8(2).I16(width).Bool(true);
}

void TOldGraphicWriter::ChartFont(int boldByte)
{
    // The bold field goes out as a raw byte and not as a flag, so a caller can write a value other
    // than 0 and 1.
    b.Obj(3502).Text(QStringLiteral("Arial")).I16(10).I32(0x0000FF).U8(boldByte).U8(1).U8(0).U8(2);
}

void TOldGraphicWriter::ChartAxis(const QString& title)
{
    b.Obj(3509).Bool(true).Bool(false).Bool(true);
    ChartPen();
    b.Text(QStringLiteral("0.00")).Text(QStringLiteral("dd.mm.yyyy")).Bool(true);
    ChartPen();
    b.F64(0.5).Bool(false).Bool(true).I16(45);
    ChartFont(0);
    b.Bool(true).I16(10).I16(0).U8(2).Bool(false).F64(100.0).F64(-5.0).I16(4).I16(2);
    ChartPen();
    b.Bool(true).I16(3).I16(5).Bool(false);
    ChartPen();
    ChartPen(2);
    // The title of an axis is an object inside the axis, with its own id and font.
    b.Obj(3507).I16(90).Text(title);
    ChartFont();
    b.I16(20).Bool(true);
}

void TOldGraphicWriter::ChartTitle(const QString& text)
{
    b.Obj(3506).Bool(true).U8(2);
    ChartBrush();
    ChartFont();
    ChartPen();
    b.StrList70({text, QStringLiteral("Zeile 2")}).Bool(true);
}

void TOldGraphicWriter::Chart(bool timeLine, double firstDate, double lastDate, int fontBoldByte, int seriesCount)
{
    // The time-line chart is a class of its own with the same fields, plus the date range at the
    // very end.
    b.Obj(timeLine ? 3556 : 3555).Header("Kolvex30-Chart", 1, 0).I32(0xC0C0C0);
    ChartBrush();
    b.U8(1).U8(2).I16(3).I16(4).U8(1).Bool(true).I32(0xFFFFFF);
    ChartAxis(QStringLiteral("Zeit"));
    const auto wall = [&] {
        b.Obj(3504);
        ChartBrush();
        b.I32(0x808080);
        ChartPen();
    };
    wall();
    b.I16(15).Bool(true);
    ChartTitle(QStringLiteral("Fuß"));
    ChartPen();
    b.Obj(3505).U8(2).I32(1).I32(2).Bool(false);
    ChartAxis(QStringLiteral("Wert"));
    wall();
    b.Obj(3508).U8(3).I32(0xFFFFFF).I16(12);
    ChartPen();
    ChartFont();
    ChartPen();
    b.Bool(false).U8(1).I32(0x111111).I16(2).U8(6).Bool(true).Bool(true).I16(3).I16(4).I16(5).I32(6);
    b.I16(1).I16(2).I16(3).I16(4);
    ChartAxis(QStringLiteral("rechts"));
    // Written out instead of calling ChartTitle because it has a single line of text, and because
    // this is the one font that receives fontBoldByte.
    b.Obj(3506).Bool(true).U8(2);
    ChartBrush();
    ChartFont(fontBoldByte);
    ChartPen();
    b.StrList70({QStringLiteral("Ganglinie")}).Bool(true);
    ChartAxis(QStringLiteral("oben"));
    b.Bool(false).Bool(true);
    const auto pointer = [&] {
        b.Obj(3503);
        ChartPen();
        ChartBrush();
        b.U8(1).I16(4).I16(5).Bool(true).Bool(false).Bool(true);
    };
    b.Coll(seriesCount, [&](int i) {
        // Goes through the four series classes in turn; with more than four series the fifth is of
        // the first kind again. The switch below uses the same remainder, so a change in this
        // order has to be made there too, or a class would get the fields of another.
        static const int ids[] = {3552, 3553, 3554, 3551};
        b.Obj(ids[i % 4]).Desc4(QStringLiteral("GWS")).Text(QStringLiteral("WERT")).Text(QStringLiteral("Reihe %1").arg(i));
        b.I16(2).I16(i % 2).Bool(false).I16(1).I16(i == 3 ? 3 : 0).Real48(1.0).Real48(-999.0);
        b.Bool(true).Bool(true).Bool(false).I16(0).I16(1).Text(QStringLiteral("Kommentar")).Bool(false);
        b.Str16(QStringLiteral("INDEX=3"));
        switch (i % 4) {
        case 0:
            ChartPen(2);
            b.U8(0);
            pointer();
            b.Bool(false).Bool(true);
            break;
        case 1:
            ChartBrush();
            ChartPen();
            b.U8(3).U8(2);
            break;
        case 2:
            ChartBrush();
            ChartPen();
            break;
        default:
            pointer();
            break;
        }
    });
    b.Text(QStringLiteral("Diagramm")).I16(96).I16(120);
    // A second header with its own version stands before the dates; charts without a time line
    // stop before it.
    if (timeLine)
        b.Header("Kolvex30-Z-Layout", 1, 0).U8(1).F64(firstDate).F64(lastDate).Bool(false);
}

// ---------------------------------------------------------------------------------------------

void TOldGraphicWriter::Document(bool layout)
{
    b.Obj(3000).Header(layout ? "Kolvex20-CADSHB" : "Kolvex20-CADGRF", 0, FLo);
    // Precision 2, list id 7, and the byte that marks a layout. Together with the header
    // identifier it is what distinguishes the two kinds of document, apart from the name at the
    // end.
    b.U8(2).I16(7).U8(layout ? 1 : 0).Zeros(17);
    // Has to match the top-level objects written below: one mixed group, eight wrappers, the
    // column group and three items that are dropped, 13 in all.
    b.I32(13);
    // A group of every element kind and a nested group.
    Group(3031, 20, 13, [&](int i) {
        switch (i) {
        case 0: ERectangle(); break;
        case 1: EEllipse(); break;
        case 2: ECircle(); break;
        case 3: ELine(); break;
        case 4: EPolyline(); break;
        case 5: EText(); break;
        case 6: EText(3058, 19); break;
        case 7: EPicture(); break;
        case 8: ESymbol(); break;
        case 9: EVarPict(); break;
        case 10: EKGL(true); break;
        case 11: EKGL(false); break;
        default: Group(3031, 20, 1, [&](int) { ERectangle(); }); break;
        }
    });
    // The eight dissolved wrappers.
    Group(3032, 21, 1, [&](int) { ERectangle(); });
    Group(3033, 22, 1, [&](int) { EEllipse(); });
    Group(3034, 23, 1, [&](int) { ECircle(); });
    Group(3037, 24, 1, [&](int) { EText(); });
    // The one line without attributes, so files from version 14 on contain both the filled and the
    // empty case.
    Group(3035, 25, 1, [&](int) { ELine(false); });
    Group(3036, 26, 1, [&](int) { EPolyline(); });
    Group(3038, 27, 1, [&](int) { EPicture(); });
    Group(3039, 38, 1, [&](int) { ESymbol(); });
    Profil();
    // Top-level items the conversion drops: a chart wrapper, a macro-text wrapper, a bare element.
    Group(3071, 44, 1, [&](int) { EKGL(true); });
    Group(3059, 34, 1, [&](int) { EText(3058, 19); });
    ERectangle();
    b.Text(layout ? QStringLiteral("Layout A4") : QStringLiteral("Lageplan Nord")).U8(1);
    b.SortedColl(3002, 2, [&](int i) {
        // Gives "Basis" with number 1, visible, 3 objects, and "Text" with number 2, hidden, 2
        // objects. The names are in sorted order, as the search in the tests needs them.
        b.Obj(3001).U8(i + 1).Text(i == 0 ? QStringLiteral("Basis") : QStringLiteral("Text")).I32(i == 0 ? 1 : 0).U16(3 - i);
    });
    b.Obj(3003);
    Coord(-15);
    Coord(25);
    Extended(3500000.25);
    Extended(5600000.5);
    Extended(1000.0);
    Extended(1000.0);
    b.Bool(true).Bool(false).Bool(true).U8(4).U8(1);
    Coord(2100);
    Coord(2970);
    b.Real48(0.001).Text(QStringLiteral("m"));
    // Factors go from large to small, 1000 before 1, which is the order the reading test relies on
    // when it inserts 10 between them.
    b.SortedColl(3005, 2, [&](int i) { b.Obj(3004).Real48(i == 0 ? 1000.0 : 1.0).Text(i == 0 ? QStringLiteral("km") : QStringLiteral("m")); });
    b.SortedColl(3005, 1, [&](int) { b.Obj(3004).Real48(0.01).Text(QStringLiteral("cm")); });
    // Sections, plans and the attribute definition follow one another in the order in which the
    // versions brought them, so an older file simply ends sooner.
    if (FLo > 1)
        Schnitt();
    if (FLo > 3)
        Plan();
    if (FLo > 13)
        b.Obj(71).I16(99);
}

void TOldGraphicWriter::EmptyDocument(bool layout)
{
    b.Obj(3000).Header(layout ? "Kolvex20-CADSHB" : "Kolvex20-CADGRF", 0, FLo);
    // Has the same beginning as Document with no items; the two empty objects stand for layers and
    // projection. The conditions below have to mirror those of Document, because the reader
    // expects an object in each place that its version knows.
    b.U8(0).I16(0).U8(layout ? 1 : 0).Zeros(17).I32(0).Text(QStringLiteral("leer")).U8(0).None().None();
    if (FLo > 1)
        b.None();
    if (FLo > 3)
        b.None();
    if (FLo > 13)
        b.None();
}

QByteArray OldGraphicFile(int lo, bool layout)
{
    TOldBytes b;
    TOldGraphicWriter(b, lo).Document(layout);
    // The writer was only a temporary, but the bytes belong to b and are handed back from there.
    return b;
}

QByteArray OldLayoutListFile(int lo)
{
    TOldBytes b;
    b.Obj(3006).Header("Kolvex20-LAYLST", 0, lo).U8(0x4B);
    b.Coll(2, [&](int i) {
        // The layouts are written as version 15 whatever the list's own version is. The first is
        // complete and the second empty, so the list has to go on correctly after both.
        TOldGraphicWriter writer(b, 15);
        if (i == 0)
            writer.Document(true);
        else
            writer.EmptyDocument(true);
    });
    b.U8(0x4C);
    if (lo > 12) {
        b.Coll(1, [&](int) {
            // The layout ids are stored as 1 and 2, one above their index.
            b.Obj(3007).Text(QStringLiteral("Gruppe")).Coll(2, [&](int k) { b.Obj(71).I16(k + 1); });
        });
        b.Coll(1, [&](int) { b.Obj(3008).Text(QStringLiteral("Bericht")).Coll(1, [&](int) { b.Obj(71).I16(2); }); });
        b.Coll(1, [&](int) {
            b.Obj(3009).Text(QStringLiteral("Logo")).U8(1).Obj(1559).I32(3).Raw("BMP").Bool(false).U32(0).Bool(true).Zeros(3);
        });
    }
    return b;
}

QByteArray OldSectionSceneFile(int lo)
{
    TOldBytes b;
    // One version number for both the header and the records, as a file with only scenes has no
    // document header to supply the second one.
    TOldGraphicWriter(b, lo).SScenen(lo, 2);
    return b;
}

QByteArray OldSitePlanSceneFile(int lo)
{
    TOldBytes b;
    TOldGraphicWriter(b, lo).PScenen(lo, 2);
    return b;
}
