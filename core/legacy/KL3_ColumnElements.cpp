// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_ColumnElements.h"

#include "core/legacy/KL3_Dictionaries.h"

#include <algorithm>
#include <iterator>

namespace KL3_ColumnElements_impl {
namespace {

// A selection collection that is none or empty receives one new empty data selection.
void ensureOneSelection(TKOwned<TIVO_Selections>& selections)
{
    // Callers reset their collection before the version test, so this branch covers both a stream
    // that stores none and an older version that stores no selections.
    if (!selections)
        selections.reset(new TIVO_Selections());
    // The count test also catches the collection created just above, so both cases get their
    // selection on one path. A collection that already holds entries is left as it was read.
    if (selections->Count() == 0) {
        auto* selection = new TIVO_DatSelection();
        selection->Selectors = NewOldColl();
        // The raw pointer goes to the collection; this function neither keeps nor deletes it.
        selections->Insert(selection);
    }
}

} // namespace
} // namespace KL3_ColumnElements_impl

// The reads run in stored order and each one moves the stream on, with no field names or lengths
// to resynchronise by. A read that is added, dropped, swapped or given another width shifts every
// field after it and whatever follows the record.
void ReadDinColParam(TSReader& reader, TKLPG_EDinColDP& param)
{
    SetScaleDefault(param.DlgScaleP, param.DlgExtScaleP);
    param.NullBased = false;
    param.ActTabDesc = reader.ReadDescriptor();
    param.ActTabAuto = reader.ReadBoolean();
    param.ActQBEDesc = reader.ReadDescriptor();
    param.ColDrawType = reader.ReadByte();
    param.TrcDrvBS = reader.ReadByte();
    param.TrcDrvBSArt = reader.ReadByte();
    // The byte is consumed in every version and only its value is adjusted. In version 0.8 a
    // stored 3 becomes 0 and a 2 stays; from version 0.9 on the 3 stays as well.
    if (GraphVersionBelow(0, 9) && param.TrcDrvBSArt > 2)
        param.TrcDrvBSArt = 0;
    param.TrcDrvBSWide = reader.ReadInt16();
    param.BSColDraw = reader.ReadBoolean();
    param.TrcDrvTxArt = reader.ReadByte();
    param.TrcDrvTxAlign = reader.ReadByte();
    param.TXWhat = static_cast<TWB_WhatText>(reader.ReadByte());
    param.TXFormel = reader.ReadString();
    param.TXReducEqual = reader.ReadBoolean();
    param.TXTeufe = reader.ReadBoolean();
    param.TXTeufeNN = reader.ReadBoolean();
    param.TXGeologie = reader.ReadBoolean();
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    param.TXFontOpaque = reader.ReadBoolean();
    ReadBaseLineParam(reader, param.LNRand);
    ReadBaseLineParam(reader, param.LNGrenze);
    ReadBaseLineParam(reader, param.LNAnstrich);
    param.TabUmrType = reader.ReadByte();
    ReadRasterFillParam(reader, param.TabUmrFill);
    param.KSDraw = reader.ReadBoolean();
    param.KSColor = reader.ReadWord32();
    param.BSDrawFilter = reader.ReadBoolean();
    param.SignLineWide = reader.ReadByte();
    param.WhatSignUse = reader.ReadByte();
    param.NoDrawCol = reader.ReadBoolean();
    param.DrawVertLine = reader.ReadBoolean();
    param.BSTransparent = reader.ReadBoolean();
    param.DepthRelSubs = reader.ReadBoolean();
    param.IgnDBBS = reader.ReadBoolean();
    // The block lies between IgnDBBS and the closing Dummy bytes. In a version 0.14 stream the
    // bytes after IgnDBBS already belong to Dummy, so nothing may be read for these fields there.
    if (GraphVersionAbove(0, 14)) {
        param.SignSVQuery = reader.ReadBoolean();
        param.SVQueryType = reader.ReadByte();
        param.SVQueryField = reader.ReadString();
        param.SVQueryDef = reader.ReadString();
        param.SVQuerySign.SignTab = reader.ReadDescriptor();
        param.SVQuerySign.SignNr1 = reader.ReadWord16();
        param.SVQuerySign.SignNr2 = reader.ReadWord16();
        param.SVQuerySign.SignC = reader.ReadWord32();
        param.SVQuerySign.BackC = reader.ReadWord32();
        param.SVQueryFile = reader.ReadString();
        param.SVQueryID = reader.ReadInt16();
    } else {
        // This branch sets every field of the block, so a record that is filled a second time
        // keeps no query values from its earlier use.
        param.SignSVQuery = false;
        param.SVQueryType = 0;
        param.SVQueryField.clear();
        param.SVQueryDef.clear();
        SetEdSignDefault(param.SVQuerySign);
        param.SVQueryFile.clear();
        param.SVQueryID = 0;
    }
    // The declared size of Dummy decides how many bytes are consumed, here 9. The array length in
    // the header is therefore part of the stored layout, and the same holds for the Dummy of the
    // other records.
    reader.Read(param.Dummy, sizeof param.Dummy);
}

void ReadAusbauParam(TSReader& reader, TKLPG_EAusbauDP& param)
{
    SetScaleDefault(param.DlgScaleP, param.DlgExtScaleP);
    param.ASBHorScale = reader.ReadWord16();
    param.ASBHorScaleKorr = reader.ReadByte();
    param.ASBHorAutoScale = reader.ReadBoolean();
    param.TrcDrvASB = reader.ReadByte();
    param.TrcDrvASArt = reader.ReadByte();
    param.ASBColDraw = reader.ReadBoolean();
    param.ASBDrawWand = reader.ReadBoolean();
    param.ASBWandColor = reader.ReadWord32();
    param.ASBLineWide = reader.ReadInt16();
    param.TrcDrvTxArt = reader.ReadByte();
    param.TXTeufe = reader.ReadBoolean();
    param.TXTeufeNN = reader.ReadBoolean();
    // The byte has to be consumed although its value is dropped; otherwise TXTransOpt would start
    // one byte too early.
    reader.ReadByte();
    param.TXDummy = false;
    // The collection is read in the middle of the record, so the font after it is found only if
    // all items were consumed exactly.
    param.TXTransOpt = GetOldColl(reader, ClassOf<TWBO_DSTransOpt>());
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    param.ASBHorConst = reader.ReadByte();
    param.SignLineWide = reader.ReadByte();
    // Version 0.8 and later store the flag and the distances together. For 0.7 and older neither
    // is read: the flag becomes true and all nine distances become 0.
    if (GraphVersionAbove(0, 7)) {
        param.ASBAutoDist = reader.ReadBoolean();
        // The loop length comes from DistanceCount, which also sizes HideRT. A change of that
        // constant would move the stream position in both loops.
        for (qint16& distance : param.ASBDistanzen)
            distance = reader.ReadInt16();
    } else {
        param.ASBAutoDist = true;
        std::fill(std::begin(param.ASBDistanzen), std::end(param.ASBDistanzen), 0);
    }
    param.DrawVersion.clear();
    param.HideBohrl = reader.ReadBoolean();
    param.HideSEinb = reader.ReadBoolean();
    for (bool& hide : param.HideRT)
        hide = reader.ReadBoolean();
    reader.Read(param.Dummy, sizeof param.Dummy);
}

void ReadProbenParam(TSReader& reader, TKLPG_EProbenDP& param)
{
    SetScaleDefault(param.DlgScaleP, param.DlgExtScaleP);
    param.PrbDrawType = reader.ReadByte();
    param.TrcDrvPB = reader.ReadByte();
    param.TrcDrvPBArt = reader.ReadByte();
    param.TrcDrvPBWide = reader.ReadInt16();
    // Only an exact 0 is replaced, so a stored 15 stays 15. SOPointWideX in ReadSondiParam is
    // treated differently: there negative values are replaced too.
    if (param.TrcDrvPBWide == 0)
        param.TrcDrvPBWide = 20;
    param.TrcDrvPBHigh = reader.ReadInt16();
    param.PBColDraw = reader.ReadBoolean();
    param.PBDrawInt = reader.ReadBoolean();
    param.PBArten = reader.ReadString();
    param.TrcDrvTxArt = reader.ReadByte();
    param.TrcDrvTxAlign = reader.ReadByte();
    if (param.TrcDrvTxAlign == 0)
        param.TrcDrvTxAlign = 3;
    param.TXText = reader.ReadBoolean();
    param.TXFormel = reader.ReadString();
    param.TXTeufeNN = reader.ReadBoolean();
    param.TXAnstrich = reader.ReadBoolean();
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    ReadBaseLineParam(reader, param.LNGrenze);
    ReadBaseLineParam(reader, param.LNAnstrich);
    ReadBaseLineParam(reader, param.LNRand);
    param.PBCorrBreite = reader.ReadBoolean();
    param.PBIgnoreLapp = reader.ReadBoolean();
    param.PBArtenAsExcl = reader.ReadBoolean();
    reader.Read(param.Dummy, sizeof param.Dummy);
}

// This record has no scale pair and no version test; the same sequence of reads serves all graph
// versions.
void ReadGrundwParam(TSReader& reader, TKLPG_EGrundwDP& param)
{
    param.ActTabDesc = reader.ReadDescriptor();
    param.ActTabAuto = reader.ReadBoolean();
    param.GWTrc = reader.ReadByte();
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    param.GWTiefe = reader.ReadBoolean();
    param.GWNN = reader.ReadBoolean();
    param.GWText = reader.ReadBoolean();
    param.TXKomma = reader.ReadByte();
    param.GWAnstriche = reader.ReadBoolean();
    param.GWASColor = reader.ReadWord32();
    param.GWDRColor = reader.ReadWord32();
    param.GWCorrBreite = reader.ReadBoolean();
    param.TXFontOpaque = reader.ReadBoolean();
    param.GWText2 = reader.ReadBoolean();
    reader.Read(param.Dummy, sizeof param.Dummy);
}

void ReadSondiParam(TSReader& reader, TKLPG_ESondiDP& param)
{
    SetScaleDefault(param.DlgScaleP, param.DlgExtScaleP);
    param.SondiName = reader.ReadString();
    param.ActTabAuto = reader.ReadBoolean();
    param.SOVerStep = reader.ReadReal();
    param.SOVerTeil = reader.ReadByte();
    param.SOVerText = reader.ReadBoolean();
    param.SOVerNN = reader.ReadBoolean();
    param.SOVerKomma = reader.ReadByte();
    ReadBaseLineParam(reader, param.SOVerMainLine);
    ReadBaseLineParam(reader, param.SOVerHelpLine);
    param.SOHorStep = reader.ReadReal();
    param.SOHorTeil = reader.ReadByte();
    param.SOHorLogScale = reader.ReadBoolean();
    param.SOHorSpiegel = reader.ReadBoolean();
    param.SOHorUser = reader.ReadBoolean();
    param.SOHorUserVon = reader.ReadReal();
    param.SOHorUserBis = reader.ReadReal();
    param.SOHorAbstand = reader.ReadInt16();
    param.SOHorText = reader.ReadBoolean();
    param.SOHorKomma = reader.ReadByte();
    ReadBaseLineParam(reader, param.SOHorMainLine);
    ReadBaseLineParam(reader, param.SOHorHelpLine);
    param.SOGittVorder = reader.ReadBoolean();
    ReadLogFont(reader, param.SOGittFont);
    param.SOGittFontC = reader.ReadWord32();
    param.SOHeaderDraw = reader.ReadBoolean();
    ReadLogFont(reader, param.SOWertFont);
    param.SOWertFontC = reader.ReadWord32();
    param.SOWertWHor = reader.ReadBoolean();
    param.SOWertOverX = reader.ReadBoolean();
    param.SOWertCenter = reader.ReadBoolean();
    param.SOWertDNull = reader.ReadBoolean();
    param.SOWertINull = reader.ReadBoolean();
    ReadBaseLineParam(reader, param.SOWertLine);
    param.SOTypVerb = reader.ReadByte();
    param.SOPointWideX = reader.ReadInt16();
    // A stored 0 or -5 becomes 10, while 1 is kept. SOPointWideY below is taken as stored, without
    // such a replacement.
    if (param.SOPointWideX <= 0)
        param.SOPointWideX = 10;
    // This read only keeps the stream position. The assignment from SOGittFontC further down
    // replaces the value in every version.
    param.SOCaptFontC = reader.ReadWord32();
    param.SOPointWideY = reader.ReadInt16();
    ReadRasterFillParam(reader, param.SOFill);
    param.SOLineToNull = reader.ReadBoolean();
    param.SOGittEndLen = reader.ReadBoolean();

    // The defaults are set first and the version block then reads over them. They must stay below
    // the grid font reads, because the caption font and its colour are copied from SOGittFont and
    // SOGittFontC.
    SetRasterFillDefault(param.GittFill);
    // This adjusts the general fill default and so has to follow the call that sets it.
    param.GittFill.PenInd = 0;
    SetSymbolDefault(param.SymbParam);
    param.SOCaptFont = param.SOGittFont;
    param.SOCaptFontC = param.SOGittFontC;
    param.PBArten.clear();
    param.SecSondiName.clear();
    param.SecPBArten.clear();
    param.SODiffKomma = 0;
    // The caption font is read here but no colour comes with it, so SOCaptFontC keeps the grid
    // colour assigned above.
    if (GraphVersionAbove(0, 10)) {
        ReadRasterFillParam(reader, param.GittFill);
        ReadSymbolParam(reader, param.SymbParam);
        ReadLogFont(reader, param.SOCaptFont);
        param.PBArten = reader.ReadString();
        param.SecSondiName = reader.ReadString();
        param.SecPBArten = reader.ReadString();
        param.SODiffKomma = reader.ReadByte();
    }
    // Both flags lie outside the version test and are read from every stream. A version 0.10
    // record thus has stored flags next to empty PBArten and SecPBArten texts.
    param.PBArtenAsExcl = reader.ReadBoolean();
    param.SecPBArtenAsExcl = reader.ReadBoolean();
    // Collections left from an earlier read are dropped here. Without this, a stream of version
    // 0.13 or older would keep them, since the block below is skipped and ensureOneSelection
    // accepts a filled collection.
    param.MessSelections.reset();
    param.SecMessSelections.reset();
    if (GraphVersionAbove(0, 13)) {
        param.MessSelections = GetOld<TIVO_Selections>(reader);
        param.SecMessSelections = GetOld<TIVO_Selections>(reader);
    }
    // These calls stand outside the version test because a newer stream can also deliver none or
    // an empty collection.
    KL3_ColumnElements_impl::ensureOneSelection(param.MessSelections);
    KL3_ColumnElements_impl::ensureOneSelection(param.SecMessSelections);
    reader.Read(param.Dummy, sizeof param.Dummy);
}

// The stored order differs from the declaration order: both colours come before MSMess here, but
// after it in the struct. The order of these reads is the one that counts.
void ReadMSkalaParam(TSReader& reader, TKLPG_EMSkalaDP& param)
{
    param.MSTyp = reader.ReadByte();
    param.MSOrient = reader.ReadByte();
    param.MSColSk = reader.ReadWord32();
    param.MSColAn = reader.ReadWord32();
    param.MSMess = reader.ReadBoolean();
    param.MSStep = reader.ReadReal();
    param.MSUseO = reader.ReadBoolean();
    param.MSBeg = reader.ReadReal();
    param.MSEnd = reader.ReadReal();
    param.MSTeil = reader.ReadByte();
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    param.TXKomma = reader.ReadByte();
    param.MSFact = reader.ReadReal();
    // The negated comparison also catches a value that is not a number, which a test for 0 or less
    // would let through. So 0, -2 and NaN become 1.0, and 0.5 stays.
    if (!(param.MSFact > 0.0))
        param.MSFact = 1.0;
    reader.Read(param.Dummy, sizeof param.Dummy);
}

void ReadSonderParam(TSReader& reader, TKLPG_ESonderDP& param)
{
    param.ActTabDesc = reader.ReadDescriptor();
    param.ActTabAuto = reader.ReadBoolean();
    param.SpezCode = reader.ReadInt16();
    param.DrawColor = reader.ReadWord32();
    param.DrawText = reader.ReadBoolean();
    ReadLogFont(reader, param.TXFont);
    param.TXFontC = reader.ReadWord32();
    reader.Read(param.Dummy, sizeof param.Dummy);
}

// Sets the same fields that ReadSonderParam reads, for lists that store no such record. A field
// added to one function has to be added to the other.
void SetSonderParamDefault(TKLPG_ESonderDP& param)
{
    param.ActTabDesc.clear();
    param.ActTabAuto = true;
    param.SpezCode = 16;
    param.DrawColor = 0;
    param.DrawText = false;
    InitDefaultLogFont(param.TXFont);
    // The weight is set after the font default so that the default cannot overwrite it.
    param.TXFont.lfWeight = 200;
    param.TXFontC = 0;
    std::fill(std::begin(param.Dummy), std::end(param.Dummy), 0);
}

void ReadLTableParam(TSReader& reader, TKLPG_LTableParam& param)
{
    param.ActTabDesc = reader.ReadDescriptor();
    param.ActTabAuto = reader.ReadBoolean();
    param.TopMargin = reader.ReadInt16();
    // The 0.12 boundary is tested twice because the newer fields lie in two places, here and after
    // ColDefs. With a stored top margin of 5, version 0.12 gives 5 on all sides and goes straight
    // on to LNRand; version 0.13 reads three more values first.
    if (GraphVersionAbove(0, 12)) {
        param.BottomMargin = reader.ReadInt16();
        param.LeftMargin = reader.ReadInt16();
        param.RightMargin = reader.ReadInt16();
    } else {
        param.BottomMargin = param.TopMargin;
        param.LeftMargin = param.TopMargin;
        param.RightMargin = param.TopMargin;
    }
    ReadBaseLineParam(reader, param.LNRand);
    ReadBaseLineParam(reader, param.LNHorLines);
    ReadBaseLineParam(reader, param.LNVerLines);
    // Each column in the collection fills itself through TKLPG_LTableCol::Load.
    param.ColDefs = GetOldColl(reader, ClassOf<TKLPG_LTableCol>());
    param.PBArten.clear();
    param.ReportDefs.reset();
    if (GraphVersionAbove(0, 12)) {
        param.PBArten = reader.ReadString();
        param.ReportDefs = GetOld<TSObject>(reader);
    }
    param.PBArtenAsExcl = reader.ReadBoolean();
    param.CheckEmptyLines = reader.ReadBoolean();
    param.CheckColBeg = reader.ReadByte();
    param.MessSelections.reset();
    // The selections came one version later than ReportDefs. A version 0.13 stream has PBArten and
    // ReportDefs but no selections, and gets its single empty one from the call below.
    if (GraphVersionAbove(0, 13))
        param.MessSelections = GetOld<TIVO_Selections>(reader);
    KL3_ColumnElements_impl::ensureOneSelection(param.MessSelections);
    reader.Read(param.Dummy, sizeof param.Dummy);
}

void TKLPG_LTableCol::Load(TSReader& reader)
{
    TextMakro = reader.ReadString();
    // This stored byte has no field in the class. It is skipped so that TrcNumb reads the byte
    // after it.
    reader.ReadByte();
    TrcNumb = reader.ReadByte();
    ReadLogFont(reader, TXFont);
    TXFontC = reader.ReadWord32();
    HorAlign = reader.ReadByte();
    VerAlign = reader.ReadByte();
    ColWide = reader.ReadInt16();
    IgnDBBS = reader.ReadBoolean();
    RemoveDups = reader.ReadBoolean();
    ReplBS = reader.ReadBoolean();
    reader.Read(Dummy, sizeof Dummy);
}

// ---------------------------------------------------------------------------------------------

#define KL3_COLUMN_LOAD(Name, ReadRecord)      \
    void Name::Load(TSReader& reader)          \
    {                                          \
        TKLO_PGElement::Load(reader);          \
        ReadRecord(reader, DrawParam);         \
    }
// Each expansion lets TKLO_PGElement read its part before the record is read into DrawParam; that
// order is the stored one. A further element needs its class in the header, an expansion here and
// a number in RegisterOldColumnElementClasses.
KL3_COLUMN_LOAD(TKLO_EDinCol, ReadDinColParam)
KL3_COLUMN_LOAD(TKLO_EAusbau, ReadAusbauParam)
KL3_COLUMN_LOAD(TKLO_EProben, ReadProbenParam)
KL3_COLUMN_LOAD(TKLO_EGrundW, ReadGrundwParam)
KL3_COLUMN_LOAD(TKLO_ESondi, ReadSondiParam)
KL3_COLUMN_LOAD(TKLO_EMSkala, ReadMSkalaParam)
KL3_COLUMN_LOAD(TKLO_ESonder, ReadSonderParam)
KL3_COLUMN_LOAD(TKLO_ELTable, ReadLTableParam)
#undef KL3_COLUMN_LOAD

void TKLO_Profil::Load(TSReader& reader)
{
    // The group part precedes the frame's own fields in the stream, so the base call has to come
    // first.
    TKLO_EGroup::Load(reader);
    TKLPG_ProfilDP& param = PGParams;
    param.JoinTyp = reader.ReadByte();
    // The project ID is loaded directly into a new object instead of through GetOld, so there is
    // no stored case of none here.
    param.ThePrjID = TPJO_PrjID::Create();
    param.ThePrjID->Load(reader);
    param.ActLocID = reader.ReadInt16();
    // This text is read with ReadString16, unlike the other texts of these records, and the two
    // calls are not interchangeable. Up to version 0.12 it is not stored and stays empty.
    param.ActINVID = GraphVersionAbove(0, 12) ? reader.ReadString16() : QString();
    ReadScaleP(reader, param.ScaleP);
    // These four values hold for versions that do not store them; the nested tests below replace
    // them step by step.
    param.ScaleVon.clear();
    param.VertAlign = true;
    param.UserBreak = false;
    param.UserBreakD = 0.0;
    // Version 0.9 reads nothing here, version 0.10 reads ScaleVon and VertAlign, and version 0.11
    // adds the two break fields.
    if (GraphVersionAbove(0, 9)) {
        param.ScaleVon = reader.ReadString();
        param.VertAlign = reader.ReadBoolean();
        if (GraphVersionAbove(0, 10)) {
            param.UserBreak = reader.ReadBoolean();
            param.UserBreakD = reader.ReadReal();
        }
    }
    param.FrameDefs.reset();
    if (GraphVersionAbove(0, 12))
        param.FrameDefs = GetOld<TSObject>(reader);
    // The object data closes the record in every version, directly after FrameDefs where that is
    // stored and otherwise after the scale fields.
    TheSV = GetOld<TSVO_LOCOBJ>(reader);
}

// The numbers identify the classes in stored streams and must not be changed or reused.
// TWBO_DSTransOpt, TIVO_Selections and TSVO_LOCOBJ, which the readers above also fetch, are not
// registered by this function.
void RegisterOldColumnElementClasses()
{
    RegisterStreamClass<TKLO_EDinCol>(3051);
    RegisterStreamClass<TKLO_Profil>(3053);
    RegisterStreamClass<TKLO_EAusbau>(3054);
    RegisterStreamClass<TKLO_EProben>(3056);
    RegisterStreamClass<TKLO_EMSkala>(3060);
    RegisterStreamClass<TKLO_EGrundW>(3062);
    RegisterStreamClass<TKLO_ESondi>(3064);
    RegisterStreamClass<TKLO_ESonder>(3066);
    RegisterStreamClass<TKLPG_LTableCol>(3072);
    RegisterStreamClass<TKLO_ELTable>(3073);
}
