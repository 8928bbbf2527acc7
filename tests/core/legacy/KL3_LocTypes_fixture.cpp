/*
 * Builds old-format streams for object types, object data, mask registrations and masks by
 * chaining writes on a TOldBytes, so the order of the calls is the order of the values in the
 * stream. WriteLTP is the shared piece: LTPFile puts the id 2081 in front of it, and LocObjFile
 * embeds the same definitions in object data. Cyrillic texts are written in code page 1251 and the
 * other texts are plain ASCII. The tests expect the values literally and compare the stored
 * fixtures with this output, so a change here has to be carried into both.
 */
#include "tests/core/legacy/KL3_LocTypes_fixture.h"

namespace KL3_LocTypes_fixture_impl {
namespace {

// Name, type, long name and code page vary; the rest is fixed. The numbers 7, 2, 1 and 0x10 load
// as FldUnits1, FldUnits2, FldCnt and FldOpt, and they differ from each other so that swapped
// members show up in the test.
void field(TOldBytes& b, const QString& name, char type, const QString& longName, int codePage)
{
    b.Obj(2070).Text(name, codePage).U8(type).U8(7).U8(2).U8(1).I32(0x10);
    b.Text(longName, codePage).Text(QStringLiteral("BODEN")).Text(QStringLiteral("G1")).Text(QStringLiteral("m"));
    b.Text(QStringLiteral("7.2")).Text(QStringLiteral("0"));
}

// An options value of 1 makes the structure a main table, and kind is the number
// LTPTableStructureByType searches by.
void structure(TOldBytes& b, const QString& desc, const QString& name, int options, int kind, int language,
               const QString& suffix)
{
    // Language 22 selects 1251 for the table name and for the long name of the first field, as in
    // K1MAIN.
    const int cp = language == 22 ? 1251 : 1252;
    b.Obj(2080).Desc9(desc).Text(name, cp).I32(options).I32(kind).U8(language).Desc4(suffix);
    b.Obj(2071).I32(2);
    field(b, QStringLiteral("TIEFE"), 'N', language == 22 ? QStringLiteral("Глубина") : QStringLiteral("Tiefe"), cp);
    // This long name is pure ASCII, so its bytes are the same in 1251 and 1252 and it can stay at
    // 1252 in a language-22 table too.
    field(b, QStringLiteral("BEM"), 'C', QStringLiteral("Bemerkung"), 1252);
}

} // namespace
} // namespace KL3_LocTypes_fixture_impl

void WriteLTP(TOldBytes& b)
{
    using namespace KL3_LocTypes_fixture_impl;
    b.Header("Kolvex20-LTPDEF", 1, 0);
    b.Coll(1, [&](int) {
        b.Obj(2076).Desc9(QStringLiteral("BOHRUNG")).Text(QStringLiteral("Скважина"), 1251).I32(3);
        // The type lists two of the three structures defined below; K1MAIN is not among them.
        b.StrList69({QStringLiteral("K1STAMM"), QStringLiteral("K2SCHI")});
        b.Coll(1, [&](int) { b.Obj(2084).Desc9(QStringLiteral("VAR1")).Text(QStringLiteral("Тиф"), 1251).I32(1).Text(QStringLiteral("5")); });
    });
    // The order matters: the non-main K1STAMM stands before the main K1MAIN of the same kind, so a
    // lookup that simply took the first match would be noticed.
    b.Coll(3, [&](int i) {
        if (i == 0)
            structure(b, QStringLiteral("K1STAMM"), QStringLiteral("Stammdaten"), 0, 1, 0, QStringLiteral("BOH"));
        else if (i == 1)
            structure(b, QStringLiteral("K1MAIN"), QStringLiteral("Основные"), 1, 1, 22, QStringLiteral("RUS"));
        else
            structure(b, QStringLiteral("K2SCHI"), QStringLiteral("Schichten"), 1, 2, 0, QStringLiteral("SCH"));
    });
}

QByteArray LTPFile()
{
    TOldBytes b;
    b.Obj(2081);
    WriteLTP(b);
    return b;
}

QByteArray LocObjFile(bool withDefinitions)
{
    TOldBytes b;
    // PRJ01 and 42 form the start of the inventory id after loading, PRJ010042.
    b.Obj(2000).Header("Kolvex20-LOCOBJ", 0, 1).U16(1).Str6(QStringLiteral("PRJ01")).I16(42);
    // This name survives loading only without definitions; with them the type BOHRUNG supplies the
    // display name.
    b.Obj(2073).Desc9(QStringLiteral("BOHRUNG")).Text(QStringLiteral("old name")).I32(0);
    if (withDefinitions) {
        b.Obj(2081);
        WriteLTP(b);
    } else {
        b.None();
    }
    // With definitions the texts follow language 22 of K1MAIN and need 1251.
    const int cp = withDefinitions ? 1251 : 1252;
    b.Coll(1, [&](int) {
        b.Obj(2003).Desc9(QStringLiteral("K1MAIN")).Text(withDefinitions ? QStringLiteral("Глины") : QStringLiteral("Tone"), cp).I32(1).I32(1).U8(22).Desc4(QStringLiteral("RUS"));
        b.Coll(1, [&](int) {
            b.Obj(2002).Coll(2, [&](int i) {
                const QString clay = withDefinitions ? QStringLiteral("Глина") : QStringLiteral("Lehm");
                b.Obj(2001).I16(i).Text(i == 0 ? clay : QStringLiteral("12.5"), cp);
            });
        });
    });
    return b;
}

QByteArray MaskRegFile()
{
    TOldBytes b;
    b.Obj(2083).Header("Kolvex20-MSKREG", 1, 0);
    // One Cyrillic and one German name in the same collection, so a single code page for the whole
    // stream would not do. The options become 4 and 5.
    b.Coll(2, [&](int i) {
        b.Obj(2073).Desc9(i == 0 ? QStringLiteral("MT1") : QStringLiteral("MT2"));
        b.Text(i == 0 ? QStringLiteral("Маска") : QStringLiteral("Maske"), i == 0 ? 1251 : 1252).I32(4 + i);
    });
    b.Coll(1, [&](int) { b.Obj(2082).Desc9(QStringLiteral("MT1")).StrList69({QStringLiteral("MASK1"), QStringLiteral("MASK2")}); });
    return b;
}

QByteArray MaskFile(int hi)
{
    TOldBytes b;
    b.Obj(2022).Text(QStringLiteral("Kolvex20-MASK")).U8(hi).U8(0);
    b.Desc9(QStringLiteral("MASK1")).Text(QStringLiteral("Maske")).I32(9);
    if (hi > 2)
        b.I32(600).I32(400).Bool(true);
    b.Text(QStringLiteral("Caption"));
    // Writes one entry in the layout of version hi. The two blocks for hi > 1 cannot be merged,
    // because the flags added with version 4 lie between the character case and the alignment,
    // border and colour.
    const auto entry = [&](int left, int top, int width, int height, int kind, const QString& text, const QString& field,
                           int vtype, const std::function<void()>& validation) {
        b.Obj(2020).I16(left).I16(top).I16(width).I16(height).U8(kind).Text(text).Text(field).U8(vtype);
        // Without a validation nothing at all is written, not even an empty object.
        if (validation)
            validation();
        b.Text(QStringLiteral("short")).Text(QStringLiteral("long")).Bool(true).Bool(false);
        if (hi > 1)
            b.U8(2);
        if (hi > 3)
            b.Bool(true).Bool(true);
        if (hi > 1)
            b.U8(3).U8(2).U32(0xABCDEF);
    };
    b.Coll(1, [&](int) {
        b.Obj(2021).Text(QStringLiteral("Seite 1")).I16(0);
        b.Coll(5, [&](int i) {
            switch (i) {
            case 0:
                entry(10, 20, 100, 15, 0, QStringLiteral("Label"), QStringLiteral("X"), 1,
                      [&] { b.Obj(1554).Text(QStringLiteral("###")); });
                break;
            case 1:
                entry(100, 50, 205, 21, 3, QString(), QStringLiteral("TIEFE"), 6, [&] { b.Obj(1558).I32(0); });
                break;
            case 2:
                entry(5, 5, 300, 200, 2, QStringLiteral("Rahmen"), QString(), 3,
                      [&] { b.Obj(1557).StrList69({QStringLiteral("a"), QStringLiteral("b")}); });
                break;
            case 3:
                entry(7, 9, 50, 20, 6, QStringLiteral("OK"), QString(), 4,
                      [&] { b.Obj(1555).U8(1).U8(5).U8(0).U8(2).Bool(true); });
                break;
            default:
                entry(11, 13, 55, 19, 3, QString(), QStringLiteral("BEM"), 7, nullptr);
                break;
            }
        });
    });
    return b;
}
