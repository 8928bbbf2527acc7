/*
 * Checks that column records in the old binary graphic format load with the right values, and that
 * fields an older version lacks get their defaults. A writer that knows the version puts a record
 * into memory, and the matching read function turns it back into a parameter struct. The read
 * functions get no version argument; they depend on the shared stream record for osf_Graphic,
 * which therefore has to be set before a read. Later tests load a whole document with an object
 * frame, then hand-built streams with wrong objects or counts that must end in a bad block error.
 */
#include "core/legacy/KL3_ColumnElements.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_Dictionaries.h"
#include "core/legacy/KL3_GraphicDocuments.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"

#include <QtCore/QBuffer>

namespace KL3_ColumnElements_test {
namespace {

// Holds the helpers that the single-record tests share. The tests of whole documents and damaged
// streams do not use ReadRecord and rely on the version in the file or on a direct call of
// SetGraphVersion.
class ColumnElementTest : public OldStreamFixture {
protected:
    static void SetGraphVersion(int lo)
    {
        // This is state outside the reader, so the value stays in force for later reads in the
        // same test until something sets it again.
        OldStreamRecord(osf_Graphic).STM_LVHi = 0;
        OldStreamRecord(osf_Graphic).STM_LVLo = static_cast<quint8>(lo);
    }
    // Writes a record for graph version 0.lo and reads it back with that version; every byte
    // must be consumed.
    template <class R>
    static void ReadRecord(int lo, const std::function<void(TOldGraphicWriter&)>& write,
                           void (*read)(TSReader&, R&), R& record)
    {
        // The same lo goes to the writer and to SetGraphVersion. If the two differed, the reader
        // would expect fields that were never written, or leave written ones behind.
        TOldBytes bytes;
        TOldGraphicWriter writer(bytes, lo);
        write(writer);
        SetGraphVersion(lo);
        // QBuffer works on the array it is pointed at without owning it, so the copy must be a
        // named variable that outlives both the buffer and the reader.
        QByteArray copy = bytes.Data();
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        TStreamTextModeGuard mode(0);
        TSReader reader(&buffer);
        read(reader, record);
        // A field check alone would miss a trailing field that the reader skipped. Left-over bytes
        // show that the reader and the writer disagree about the layout of this version.
        EXPECT_EQ(reader.Remaining(), 0) << "graph version 0." << lo;
    }
    // Does no range check of its own, so callers assert the count of the collection first.
    static QString SelectionName(const TIVO_Selections& selections, qsizetype index)
    {
        return selections.Item(index)->IV_Name;
    }
};

// The range includes both sides of the version limits tested below. For example, the limit "lo >
// 7" needs 7 and 8, and "lo > 14" needs 14 and 15.
const int kVersions[] = {7, 8, 9, 10, 11, 12, 13, 14, 15};

// The layer column, the well and the table by graph version: fields read, and the defaults of
// the fields a version lacks.
TEST_F(ColumnElementTest, LayerColumnWellAndTableVersionBranches)
{
    for (const int lo : kVersions) {
        SCOPED_TRACE(lo);
        // Declared inside the loop so that each version starts with a fresh record. A reused one
        // could still hold the value of the previous version and hide a default that was not set.
        TKLPG_EDinColDP layer;
        // The stored kind is 3 because that is the smallest value the correction for old versions
        // changes.
        ReadRecord<TKLPG_EDinColDP>(lo, [](TOldGraphicWriter& w) { w.DinColParam(3); }, ReadDinColParam, layer);
        EXPECT_EQ(layer.ActTabDesc, QStringLiteral("SCHICHT"));
        EXPECT_EQ(layer.ActQBEDesc, QStringLiteral("QBE1"));
        EXPECT_EQ(layer.TrcDrvBS, 22);
        EXPECT_EQ(layer.TrcDrvBSArt, lo < 9 ? 0 : 3);  // kinds above 2 become 0 before 0.9
        EXPECT_EQ(layer.TXWhat, TWB_WhatText::SEP);
        EXPECT_EQ(layer.TXFont.lfWeight, 700);
        EXPECT_EQ(layer.TabUmrType, 4);
        EXPECT_EQ(layer.KSColor, 0x00FF00u);
        EXPECT_TRUE(layer.IgnDBBS);
        EXPECT_FALSE(layer.NullBased);
        EXPECT_TRUE(layer.DlgScaleP.BSDrawAuto);  // the scale pair is never stored
        // The query fields exist only in version 0.15 of the tested range. Their defaults are
        // false, empty or zero, except for the background colour, which is white (0xFFFFFF) and
        // not black.
        EXPECT_EQ(layer.SignSVQuery, lo > 14);
        EXPECT_EQ(layer.SVQueryField, lo > 14 ? QStringLiteral("FELD") : QString());
        EXPECT_EQ(layer.SVQuerySign.SignTab, lo > 14 ? QStringLiteral("SGN") : QString());
        EXPECT_EQ(layer.SVQuerySign.SignNr2, lo > 14 ? 12 : 0);
        EXPECT_EQ(layer.SVQuerySign.BackC, lo > 14 ? 0x040506u : 0xFFFFFFu);
        EXPECT_EQ(layer.SVQueryID, lo > 14 ? 77 : 0);

        TKLPG_EAusbauDP well;
        ReadRecord<TKLPG_EAusbauDP>(lo, [](TOldGraphicWriter& w) { w.AusbauParam(); }, ReadAusbauParam, well);
        EXPECT_EQ(well.ASBHorScale, 200);
        EXPECT_EQ(well.ASBWandColor, 0x808080u);
        EXPECT_FALSE(well.TXDummy);  // read, then false
        // ASSERT and not EXPECT, because the following lines dereference the pointer and take item
        // 0.
        ASSERT_TRUE(well.TXTransOpt);
        ASSERT_EQ(well.TXTransOpt->Count(), 1);
        EXPECT_EQ(static_cast<TWBO_DSTransOpt*>(well.TXTransOpt->At(0))->TransKey, QStringLiteral("KEY"));
        EXPECT_EQ(well.TXFontC, 0x123456u);
        EXPECT_EQ(well.ASBAutoDist, lo <= 7);  // no distances before 0.8: automatic
        // Version 0.7 leaves the distances at zero and turns automatic spacing on. From 0.8 on the
        // stored distances are read and automatic spacing is off.
        EXPECT_EQ(well.ASBDistanzen[8], lo > 7 ? 81 : 0);
        EXPECT_TRUE(well.HideBohrl);
        // Two different values in neighbouring entries show that the flags are read one by one and
        // in order.
        EXPECT_TRUE(well.HideRT[0]);
        EXPECT_FALSE(well.HideRT[1]);
        EXPECT_TRUE(well.DrawVersion.isEmpty());

        TKLPG_LTableParam table;
        ReadRecord<TKLPG_LTableParam>(lo, [](TOldGraphicWriter& w) { w.LTableParam(); }, ReadLTableParam, table);
        EXPECT_EQ(table.TopMargin, 5);
        // Up to 0.12 the single stored value 5 fills all four margins. From 0.13 on the file holds
        // 5, 6, 7 and 8 for top, bottom, left and right.
        EXPECT_EQ(table.BottomMargin, lo > 12 ? 6 : 5);  // one margin before 0.13
        EXPECT_EQ(table.LeftMargin, lo > 12 ? 7 : 5);
        EXPECT_EQ(table.RightMargin, lo > 12 ? 8 : 5);
        ASSERT_TRUE(table.ColDefs);
        ASSERT_EQ(table.ColDefs->Count(), 2);
        // The second column is checked because its values come out right only if the first one was
        // read to its exact length.
        const auto* column = static_cast<TKLPG_LTableCol*>(table.ColDefs->At(1));
        EXPECT_EQ(column->TextMakro, QStringLiteral("$A1$"));
        EXPECT_EQ(column->TrcNumb, 22);
        EXPECT_EQ(column->ColWide, 41);
        EXPECT_TRUE(column->ReplBS);
        EXPECT_EQ(table.PBArten, lo > 12 ? QStringLiteral("KP") : QString());
        EXPECT_EQ(table.ReportDefs != nullptr, lo > 12);
        EXPECT_TRUE(table.CheckEmptyLines);
        EXPECT_EQ(table.CheckColBeg, 2);
        ASSERT_TRUE(table.MessSelections);
        // From 0.14 on both stored selections are kept and none is added. Before that the reader
        // has to add one itself, so the collection is never empty in these versions.
        ASSERT_EQ(table.MessSelections->Count(), lo > 13 ? 2 : 1);
        if (lo <= 13) {
            // No selections in the file: exactly one empty data selection.
            const TIVO_DatSelection* added = table.MessSelections->Item(0);
            EXPECT_TRUE(added->IV_Name.isEmpty());
            EXPECT_TRUE(added->IV_Desc.isEmpty());
            EXPECT_EQ(added->IV_Options, 0);
            EXPECT_EQ(added->SelectorCount(), 0);
        }
    }
}

TEST_F(ColumnElementTest, DataSequenceVersionBranches)
{
    for (const int lo : kVersions) {
        SCOPED_TRACE(lo);
        TKLPG_ESondiDP sequence;
        ReadRecord<TKLPG_ESondiDP>(lo, [](TOldGraphicWriter& w) { w.SondiParam(3); }, ReadSondiParam, sequence);
        EXPECT_EQ(sequence.SondiName, QStringLiteral("CPT"));
        EXPECT_EQ(sequence.SOVerStep, 1.5);
        EXPECT_EQ(sequence.SOHorUserVon, -1.0);
        EXPECT_EQ(sequence.SOHorAbstand, 30);
        EXPECT_EQ(sequence.SOWertFont.lfFaceName, QStringLiteral("Wert"));
        EXPECT_EQ(sequence.SOPointWideX, 3);
        EXPECT_EQ(sequence.SOPointWideY, 12);
        // The caption colour is the grid font's in every version (the stored value is dropped).
        EXPECT_EQ(sequence.SOCaptFontC, 0x0A0A0Au);
        // The limit lies between 0.10 and 0.11: versions 0.7 to 0.10 take the else branch.
        if (lo > 10) {
            EXPECT_EQ(sequence.GittFill.PenInd, 3);
            EXPECT_EQ(sequence.SymbParam.SymbTab, QStringLiteral("SYMTAB"));
            EXPECT_EQ(sequence.SOCaptFont.lfFaceName, QStringLiteral("Caption"));
            EXPECT_EQ(sequence.SecSondiName, QStringLiteral("CPT2"));
            EXPECT_EQ(sequence.SODiffKomma, 3);
        } else {
            // Grid fill, symbol and caption font take the defaults; the caption font is the grid
            // font.
            EXPECT_EQ(sequence.GittFill.PenInd, 0);
            // These defaults are not zero, so a fill that was merely cleared would fail here.
            EXPECT_EQ(sequence.GittFill.FillSign.MainSignC, 1);
            EXPECT_EQ(sequence.GittFill.FillSign.BackColor, 0xFFFFFFu);
            EXPECT_EQ(sequence.SymbParam.SymbTab, QStringLiteral("ZOZAVAD"));
            EXPECT_EQ(sequence.SymbParam.SymbDraw.FillSign.MainSign[0].SIdx, 1);
            EXPECT_EQ(sequence.SOCaptFont.lfFaceName, QStringLiteral("Gitter"));
            EXPECT_TRUE(sequence.PBArten.isEmpty());
            EXPECT_TRUE(sequence.SecPBArten.isEmpty());
            EXPECT_EQ(sequence.SODiffKomma, 0);
        }
        EXPECT_TRUE(sequence.PBArtenAsExcl);
        EXPECT_FALSE(sequence.SecPBArtenAsExcl);
        // Exactly one selection in each collection unless more were stored.
        ASSERT_TRUE(sequence.MessSelections);
        ASSERT_TRUE(sequence.SecMessSelections);
        ASSERT_EQ(sequence.MessSelections->Count(), 1);
        ASSERT_EQ(sequence.SecMessSelections->Count(), 1);
        // From 0.14 on the stored selection is kept. Before that the reader adds one without a
        // name, so the count of 1 is the same in both cases and only the name tells them apart.
        EXPECT_EQ(SelectionName(*sequence.MessSelections, 0), lo > 13 ? QStringLiteral("Auswahl 0") : QString());
        // The second collection ends up with one empty selection in every version, also in those
        // where the first collection holds a stored one.
        const TIVO_DatSelection* added = sequence.SecMessSelections->Item(0);
        EXPECT_TRUE(added->IV_Desc.isEmpty());
        EXPECT_TRUE(added->IV_Name.isEmpty());
        EXPECT_EQ(added->IV_Options, 0);
        EXPECT_EQ(added->SelectorCount(), 0);
    }
}

TEST_F(ColumnElementTest, ReadTimeCorrections)
{
    // Only zero is replaced here: width 0 becomes 20 and alignment 0 becomes 3. The third sample
    // shows that a negative width of -1 is kept as it is.
    const struct {
        int width, align, expectedWidth, expectedAlign;
    } samples[] = {{0, 0, 20, 3}, {7, 2, 7, 2}, {-1, 1, -1, 1}};
    for (const auto& c : samples) {
        TKLPG_EProbenDP record;
        // Version 0.15 is the newest one tested, so these corrections are not limited to old
        // files, unlike the one for sign kinds further down.
        ReadRecord<TKLPG_EProbenDP>(15, [&](TOldGraphicWriter& w) { w.ProbenParam(c.width, c.align); }, ReadProbenParam, record);
        EXPECT_EQ(record.TrcDrvPBWide, c.expectedWidth) << c.width;
        EXPECT_EQ(record.TrcDrvPBHigh, 8);
        EXPECT_EQ(record.TrcDrvTxAlign, c.expectedAlign) << c.align;
        EXPECT_EQ(record.PBArten, QStringLiteral("KP;SP"));
        EXPECT_EQ(record.LNRand.PenInd, 3);
        EXPECT_TRUE(record.PBArtenAsExcl);
    }
    // Unlike the sample width above, this width is replaced when it is zero or negative: -5 and 0
    // both become 10. The value 1 is the smallest one that must survive.
    for (const auto& c : {std::pair{-5, 10}, std::pair{0, 10}, std::pair{1, 1}}) {
        const int stored = c.first, expected = c.second;
        TKLPG_ESondiDP record;
        ReadRecord<TKLPG_ESondiDP>(15, [&](TOldGraphicWriter& w) { w.SondiParam(stored); }, ReadSondiParam, record);
        EXPECT_EQ(record.SOPointWideX, expected) << stored;
    }
    // A factor of zero or less becomes 1.0, while 0.5 stays. The values have exact binary forms,
    // so comparing the doubles with EXPECT_EQ is reliable.
    for (const auto& c : {std::pair{0.0, 1.0}, std::pair{-2.0, 1.0}, std::pair{0.5, 0.5}}) {
        const double stored = c.first, expected = c.second;
        TKLPG_EMSkalaDP record;
        ReadRecord<TKLPG_EMSkalaDP>(15, [&](TOldGraphicWriter& w) { w.MSkalaParam(stored); }, ReadMSkalaParam, record);
        EXPECT_EQ(record.MSFact, expected) << stored;
        EXPECT_EQ(record.MSEnd, 30.0);
        EXPECT_EQ(record.TXFontC, 0x333333u);
    }
    // Sign kinds above 2 become 0 only before graph version 0.9.
    const struct {
        // Kind 2 is the last one kept before 0.9. The stored 255 guards against reading the byte
        // as signed: it would then be -1, which is not above 2, and would slip through.
        int lo, stored, expected;
    } kinds[] = {{8, 3, 0}, {8, 2, 2}, {8, 255, 0}, {9, 3, 3}, {15, 4, 4}};
    for (const auto& c : kinds) {
        TKLPG_EDinColDP record;
        ReadRecord<TKLPG_EDinColDP>(c.lo, [&](TOldGraphicWriter& w) { w.DinColParam(c.stored); }, ReadDinColParam, record);
        EXPECT_EQ(record.TrcDrvBSArt, c.expected) << c.lo << " " << c.stored;
    }
}

TEST_F(ColumnElementTest, GroundwaterSymbolColumnAndDefaults)
{
    TKLPG_EGrundwDP water;
    ReadRecord<TKLPG_EGrundwDP>(12, [](TOldGraphicWriter& w) { w.GrundwParam(); }, ReadGrundwParam, water);
    EXPECT_EQ(water.ActTabDesc, QStringLiteral("GW"));
    EXPECT_EQ(water.GWTrc, 22);
    EXPECT_EQ(water.TXKomma, 2);
    EXPECT_EQ(water.GWDRColor, 0xFF0000u);
    EXPECT_TRUE(water.TXFontOpaque);
    EXPECT_FALSE(water.GWText2);
    TKLPG_ESonderDP symbols;
    ReadRecord<TKLPG_ESonderDP>(12, [](TOldGraphicWriter& w) { w.SonderParam(); }, ReadSonderParam, symbols);
    EXPECT_EQ(symbols.ActTabDesc, QStringLiteral("SONDER"));
    EXPECT_EQ(symbols.SpezCode, 7);
    EXPECT_EQ(symbols.TXFont.lfFaceName, QStringLiteral("Symbol"));
    EXPECT_EQ(symbols.TXFontC, 0x555555u);

    // The defaults are applied to a record that was just filled from a stream, so they must
    // overwrite its values: the code goes from 7 to 16, for instance, and the table name from
    // SONDER to empty.
    SetSonderParamDefault(symbols);
    EXPECT_TRUE(symbols.ActTabDesc.isEmpty());
    EXPECT_TRUE(symbols.ActTabAuto);
    EXPECT_EQ(symbols.SpezCode, 16);
    EXPECT_EQ(symbols.DrawColor, 0u);
    EXPECT_FALSE(symbols.DrawText);
    EXPECT_EQ(symbols.TXFont.lfHeight, -13);
    EXPECT_EQ(symbols.TXFont.lfWeight, 200);
    EXPECT_EQ(symbols.TXFont.lfCharSet, 1);
    EXPECT_EQ(symbols.TXFont.lfQuality, 2);
    EXPECT_EQ(symbols.TXFont.lfPitchAndFamily, 2);
    EXPECT_EQ(symbols.TXFont.lfItalic, 0);
    EXPECT_EQ(symbols.TXFont.lfFaceName, QStringLiteral("Arial"));
    EXPECT_EQ(symbols.TXFontC, 0u);
}

// The object frame of the documents: its columns and its binding by graph version.
TEST_F(ColumnElementTest, ObjectFrameVersionBranches)
{
    // Each row differs from the one before it in the fields that its version adds. Version 0.11 is
    // not listed, so the user break is only shown to be missing in 0.10 and present in 0.12.
    const struct {
        int lo;
        const char* invId;
        const char* scaleVon;
        bool vertAlign, userBreak;
        double userBreakD;
        bool frameDefs;
    } cases[] = {
        {9, "", "", true, false, 0.0, false},
        {10, "", "0.0", false, false, 0.0, false},
        {12, "", "0.0", false, true, 12.5, false},
        {13, "PRJ010042RUS", "0.0", false, true, 12.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        const QByteArray bytes = OldGraphicFile(c.lo);
        // The document owns everything it loaded. The frame, its elements and the binding below
        // are plain pointers and references into it, so it must stay alive until the end of the
        // round.
        TKOwned<TKL_Coll> document = ReadOldAs<TKL_Coll>(bytes);
        ASSERT_TRUE(document);
        // Index 9 is the place of the frame in the file that OldGraphicFile writes. If objects are
        // added before it there, the index has to change too.
        const auto* frame = ObjectAs<TKLO_Profil>(document->Item(9));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->Ident, KLOT_SObjectFrame);
        // The count also limits the loop below, which uses it to index two arrays of eight
        // entries. A larger count would read past their ends, so a mismatch must stop the test
        // here.
        ASSERT_EQ(frame->ElementCount(), TOldGraphicWriter::ColumnCount);
        const char* classes[] = {"TKLO_EDinCol", "TKLO_EAusbau", "TKLO_EProben", "TKLO_EGrundW",
                                 "TKLO_ESondi", "TKLO_EMSkala", "TKLO_ESonder", "TKLO_ELTable"};
        // Runs parallel to the class names: entry i of both arrays describes column i, in stored
        // order. The fixed element indexes after the loop follow the same order.
        const TKL_OType kinds[] = {KLOT_EDinCol, KLOT_EAusbau, KLOT_EProben, KLOT_EGrundW,
                                   KLOT_ESondi, KLOT_EMSkala, KLOT_ESonder, KLOT_ELTable};
        for (qsizetype i = 0; i < frame->ElementCount(); ++i) {
            EXPECT_EQ(frame->Element(i)->ClassName(), QString::fromLatin1(classes[i]));
            EXPECT_EQ(frame->Element(i)->Ident, kinds[i]);
            EXPECT_TRUE(OldElementConverts(*frame->Element(i)));
        }
        const auto* layer = ObjectAs<TKLO_EDinCol>(frame->Element(0));
        EXPECT_EQ(layer->InnRect, (TKRect{1, 2, 3, 4}));
        EXPECT_EQ(layer->GOKBeg, -50);
        EXPECT_EQ(layer->DrawParam.TrcDrvBSArt, c.lo < 9 ? 0 : 3);
        // The factor 1.0 and the widths 10 and 20 are the same values that ReadTimeCorrections
        // expects in place of a stored zero.
        EXPECT_EQ(ObjectAs<TKLO_EMSkala>(frame->Element(5))->DrawParam.MSFact, 1.0);
        EXPECT_EQ(ObjectAs<TKLO_ESondi>(frame->Element(4))->DrawParam.SOPointWideX, 10);
        EXPECT_EQ(ObjectAs<TKLO_EProben>(frame->Element(2))->DrawParam.TrcDrvPBWide, 20);

        const TKLPG_ProfilDP& binding = frame->PGParams;
        EXPECT_EQ(binding.JoinTyp, 1);
        ASSERT_TRUE(binding.ThePrjID);
        EXPECT_EQ(binding.ThePrjID->PrjId, QStringLiteral("P0001"));
        EXPECT_EQ(binding.ThePrjID->DBIdent, QStringLiteral("Alias"));
        EXPECT_EQ(binding.ThePrjID->ExtPrjInfo->Count(), 0);
        EXPECT_EQ(binding.ActLocID, 42);
        EXPECT_EQ(binding.ActINVID, QString::fromLatin1(c.invId));
        EXPECT_EQ(binding.ScaleP.BSVerScale, 250);
        EXPECT_EQ(binding.ScaleVon, QString::fromLatin1(c.scaleVon));
        EXPECT_EQ(binding.VertAlign, c.vertAlign);
        EXPECT_EQ(binding.UserBreak, c.userBreak);
        EXPECT_EQ(binding.UserBreakD, c.userBreakD);
        EXPECT_EQ(binding.FrameDefs != nullptr, c.frameDefs);
        // Needed before the next lines, since the stored object data may be absent, as
        // DamagedRecords shows.
        ASSERT_TRUE(frame->TheSV);
        EXPECT_EQ(frame->TheSV->LOCID, 42);
        EXPECT_EQ(frame->TheSV->PrjIDCreate, QStringLiteral("PRJ01"));
        EXPECT_EQ(frame->TheSV->TableCount(), 1);
    }
}

TEST_F(ColumnElementTest, DamagedRecords)
{
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");
    // These streams are single records without a file header that would state a version, so it is
    // set by hand and must match the 15 given to the writers.
    SetGraphVersion(15);
    // A well whose translation options hold an object of another class.
    TOldBytes wrong;
    // The writer appends to the same byte buffer as the direct calls on it, so the order of the
    // mixed calls is the order of the bytes.
    TOldGraphicWriter writer(wrong, 15);
    wrong.Obj(3054);
    writer.PGElement({15});
    // The fields ahead of the collection must keep the layout of the well. A missing byte here
    // could raise the same error for another reason, and the class check would no longer be
    // tested.
    wrong.U16(200).U8(1).Bool(true).U8(22).U8(2).Bool(true).Bool(false).U32(0).I16(3).U8(1).Bool(true).Bool(false).U8(1);
    wrong.Coll(1, [&](int) { wrong.Obj(71).I16(1); });
    EXPECT_TRUE(ErrorLines(ReadError(wrong)).contains(badBlock));
    // A table column collection with a huge count.
    TOldBytes huge;
    TOldGraphicWriter table(huge, 15);
    huge.Obj(3073);
    table.PGElement({45});
    huge.Desc9(QStringLiteral("TAB")).Bool(true).I16(5).I16(6).I16(7).I16(8);
    table.Line();
    table.Line();
    table.Line();
    // The count claims 1,073,741,824 columns, but no bytes follow it.
    huge.Obj(50).I32(0x40000000);
    EXPECT_TRUE(ErrorLines(ReadError(huge)).contains(badBlock));
    // A frame whose stored object data are not object data.
    TOldBytes frame;
    TOldGraphicWriter frameWriter(frame, 15);
    frameWriter.Group(3053, 28, 0, nullptr);
    frame.U8(1);
    frameWriter.ProjectRecord(0);
    frame.I16(42).Str16(QStringLiteral("X"));
    frameWriter.ScaleP();
    frame.Text(QString()).Bool(true).Bool(false).Real48(0).None();
    // These four bytes, a two-byte object id and a 16-bit number, take the place of the object
    // data. They come last so that they can be cut off below.
    frame.Obj(71).I16(1);
    EXPECT_TRUE(ErrorLines(ReadError(frame)).contains(badBlock));
    QByteArray withData = frame.Data();
    // Removes exactly the wrong object written last. The None appended next fills its place with a
    // null object, which leaves a valid frame.
    withData.chop(4);
    auto read = ReadOldAs<TKLO_Profil>(TOldBytes().Raw(withData).None());
    ASSERT_TRUE(read);
    // A null object is accepted where the wrong one failed: the frame loads, and its object data
    // pointer stays null.
    EXPECT_EQ(read->TheSV, nullptr);
    EXPECT_EQ(read->ElementCount(), 0);
}

} // namespace
} // namespace KL3_ColumnElements_test
