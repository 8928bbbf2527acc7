// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_DrawRecords.h"

#include "core/messages/EKolvexError.h"

#include <algorithm>
#include <iterator>

namespace KL3_DrawRecords_impl {
namespace {

// Reads the old drawing records from a TSReader into plain structures, or sets those structures to
// defaults without a stream. Larger readers call smaller ones: a symbol holds a raster fill, which
// in turn holds a sign. The records carry no field tags, so the order of the read calls is the
// format, and one byte too many or too few shifts whatever follows. Fills and JPEG images depend
// on the loaded version of the graphic record, so that version must be known before they are read.
constexpr quint16 kMsgBadBlockPicture = 1631;   // the bad block of the old streams

void readSignQ(TSReader& reader, TSignQ& sign)
{
    sign.SIdx = reader.ReadInt16();
    sign.SQu = reader.ReadByte();
}

// The transparency of fills in graphs below 0.3 is not read.
void applyOldTransparency(TDrawSign& sign)
{
    // ReadDrawSign has already taken the stored byte from the stream, so the position stays right
    // and just the value is replaced. From 0.3 on the stored value stands.
    if (GraphVersionBelow(0, 3))
        sign.Transparent = false;
}

// i32 size (checked against the bytes left) and that many bytes.
QByteArray readSizedBytes(TSReader& reader, qint32& size)
{
    size = reader.ReadInt32();
    // The check comes before the allocation, so a damaged size is tested before it can ask for a
    // huge buffer.
    reader.CheckRemaining(size);
    QByteArray bytes(size, Qt::Uninitialized);
    reader.Read(bytes.data(), size);
    return bytes;
}

// A picture object (1560, 1561) of whichever class is registered for its id; anything that
// does not keep picture bytes is a bad block.
TKOwned<TSObject> getPictureObject(TSReader& reader)
{
    TKOwned<TSObject> object = GetOld<TSObject>(reader);
    // A null object passes through to the caller. For a loaded object of the wrong class, the
    // throw also frees it, because the owner goes out of scope.
    if (object && !dynamic_cast<IOldPictureBytes*>(object.get()))
        throw EKolvexError::CreateRes(kMsgBadBlockPicture);
    return object;
}

} // namespace
} // namespace KL3_DrawRecords_impl

bool GraphVersionBelow(quint8 hi, quint8 lo)
{
    const TSTMIdf& graphic = OldStreamRecord(osf_Graphic);
    // The low part counts only when the high parts are equal, and the parts are whole numbers, not
    // decimals. Against 0.3, version 0.2 is below (2 < 3), while 0.13 (13 < 3 fails) and 1.0 are
    // not.
    return graphic.STM_LVHi < hi || (graphic.STM_LVHi == hi && graphic.STM_LVLo < lo);
}

void ReadDrawSign(TSReader& reader, TDrawSign& sign)
{
    sign.MainSignC = reader.ReadByte();
    // All slots are stored whatever MainSignC says, so the loop must not stop at that count. The
    // 25 stored bytes are 1 for the count, 4 x 3 for these slots, 3 for NebenSign, 4 + 4 for the
    // colours and 1 for the flag.
    for (TSignQ& main : sign.MainSign)
        KL3_DrawRecords_impl::readSignQ(reader, main);
    KL3_DrawRecords_impl::readSignQ(reader, sign.NebenSign);
    sign.BackColor = reader.ReadWord32();
    sign.SignColor = reader.ReadWord32();
    sign.Transparent = reader.ReadBoolean();
    // Not in the stream. It is cleared here so that a reused record does not keep an older count.
    sign.AddSignC = 0;
}

void ReadRasterFillParam(TSReader& reader, TKLBT_RasterFillParam& fill)
{
    ReadDrawSign(reader, fill.FillSign);
    // The version rule is applied by the two fill readers and not inside ReadDrawSign, so a direct
    // caller of ReadDrawSign gets the stored flag unchanged.
    KL3_DrawRecords_impl::applyOldTransparency(fill.FillSign);
    fill.PenInd = reader.ReadInt16();
    fill.PenColor = reader.ReadWord32();
    fill.PenWidth = reader.ReadInt16();
    // The filler bytes belong to the layout and must be consumed: 25 for the sign + 2 + 4 + 2 + 4
    // gives the 37 bytes of a raster fill.
    reader.Read(fill.Dummy, 4);
}

void ReadBaseFillParam(TSReader& reader, TKLBT_BaseFillParam& fill)
{
    fill.SignTab = reader.ReadDescriptor();
    // The ordinal is cast without a range check, so the field can hold a value that names no
    // enumerator.
    fill.FillType = static_cast<TKLBT_FillType>(reader.ReadByte());
    ReadDrawSign(reader, fill.FillSign);
    KL3_DrawRecords_impl::applyOldTransparency(fill.FillSign);
    fill.SignPenW = reader.ReadInt16();
    fill.PenInd = reader.ReadInt16();
    fill.PenColor = reader.ReadWord32();
    fill.PenWidth = reader.ReadInt16();
    reader.Read(fill.Dummy, 4);
}

void ReadSymbolParam(TSReader& reader, TKLBT_SymbolParam& symbol)
{
    symbol.SymbTab = reader.ReadDescriptor();
    symbol.SymbNr = reader.ReadInt16();
    // The nested raster fill brings its own four filler bytes, and the symbol adds four more after
    // BackMode.
    ReadRasterFillParam(reader, symbol.SymbDraw);
    symbol.BackMode = reader.ReadByte();
    reader.Read(symbol.Dummy, 4);
}

void ReadBaseLineParam(TSReader& reader, TKLBT_BaseLineParam& line)
{
    line.PenInd = reader.ReadInt16();
    line.PenColor = reader.ReadWord32();
    line.PenWidth = reader.ReadInt16();
    reader.Read(line.Dummy, 4);
}

void ReadLogFont(TSReader& reader, TLogFont& font)
{
    font.lfHeight = reader.ReadInt32();
    font.lfWidth = reader.ReadInt32();
    font.lfEscapement = reader.ReadInt32();
    font.lfOrientation = reader.ReadInt32();
    font.lfWeight = reader.ReadInt32();
    font.lfItalic = reader.ReadByte();
    font.lfUnderline = reader.ReadByte();
    font.lfStrikeOut = reader.ReadByte();
    font.lfCharSet = reader.ReadByte();
    font.lfOutPrecision = reader.ReadByte();
    font.lfClipPrecision = reader.ReadByte();
    font.lfQuality = reader.ReadByte();
    font.lfPitchAndFamily = reader.ReadByte();
    // The whole string is consumed before it is cut, so a name of 40 characters keeps 31 and the
    // next field still starts at the right place.
    font.lfFaceName = reader.ReadString().left(TLogFont::FaceNameLength);
}

void ReadTextParam(TSReader& reader, TKLBT_TextParam& text)
{
    text.TheText = reader.ReadString();
    ReadLogFont(reader, text.TheFont);
    text.TextCol = reader.ReadWord32();
    text.TheAlign = reader.ReadWord16();
    text.BackMode = reader.ReadByte();
    text.BackColor = reader.ReadWord32();
    text.TrcNumb = reader.ReadByte();
    ReadBaseLineParam(reader, text.RandLine);
    text.IgnDBBS = reader.ReadBoolean();
    text.ReplBS = reader.ReadBoolean();
    text.WordBreak = reader.ReadBoolean();
    text.Dummy = reader.ReadByte();
}

void FreePictParam(TKLBT_PictParam& picture)
{
    picture.AnBitmap.reset();
    picture.AnMetafile.reset();
    picture.AnKolvex.reset();
    picture.AnJPG.reset();
    picture.BildType = 0;
}

void ReadPictParam(TSReader& reader, TKLBT_PictParam& picture)
{
    // The objects of the last picture are dropped first. Should the load below fail, the pointer
    // of the new kind is then empty and not left over from the earlier picture.
    FreePictParam(picture);
    picture.AnName.clear();
    picture.BildType = reader.ReadByte();
    try {
        switch (picture.BildType) {
        case 1:
            picture.AnBitmap = GetOld<TSBitmap>(reader);
            break;
        case 2:
            picture.AnMetafile = KL3_DrawRecords_impl::getPictureObject(reader);
            break;
        case 3:
            picture.AnKolvex = GetOld<TSObject>(reader);
            // The mark is set after the load, since TKL_Coll::Load sets IsInserted to false. An
            // object without this interface is kept unmarked.
            if (auto* document = dynamic_cast<IOldInsertedDocument*>(picture.AnKolvex.get()))
                document->MarkInserted();
            break;
        case 4:
            picture.AnJPG = KL3_DrawRecords_impl::getPictureObject(reader);
            break;
        case 5:
        case 6:
            picture.AnName = reader.ReadString();
            break;
        // Other kinds have no object or name in the stream; the common fields below still follow
        // and are read.
        default:
            break;
        }
    } catch (...) {
        // Kinds 1 to 4 promise an object that was not loaded, so the kind falls back to 0 before
        // the error goes on. Kinds 5 and 6 hold no object and keep their number.
        if (picture.BildType >= 1 && picture.BildType <= 4)
            picture.BildType = 0;
        throw;
    }
    picture.Transparent = reader.ReadBoolean();
    picture.MonoColor = reader.ReadWord32();
    picture.OriXYLen = reader.ReadBoolean();
    reader.Read(picture.Dummy, 3);
}

void ReadScaleP(TSReader& reader, TKLPG_ScaleP& scale)
{
    scale.BSVerScale = reader.ReadWord16();
    scale.BSOVerScale = reader.ReadWord16();
    // Reals take six bytes in this layout: 2 + 2 + 6 + 6 + 3 flags gives the 19 bytes of the
    // scale.
    scale.BSDrawVon = reader.ReadReal();
    scale.BSDrawBis = reader.ReadReal();
    scale.BSDrawAuto = reader.ReadBoolean();
    scale.BSAutoScale = reader.ReadBoolean();
    scale.BSPageScale = reader.ReadBoolean();
}

void SetRasterFillDefault(TKLBT_RasterFillParam& fill)
{
    // Fields not assigned below, such as Transparent and the remaining MainSign slots, keep what
    // the record held.
    TDrawSign& sign = fill.FillSign;
    sign.MainSignC = 1;
    sign.MainSign[0].SIdx = 0;
    sign.MainSign[0].SQu = 1;
    sign.NebenSign.SIdx = 0;
    sign.BackColor = 0xFFFFFF;
    sign.SignColor = 0;
    fill.PenInd = 1;
    fill.PenColor = 0;
    fill.PenWidth = 0;
    std::fill(std::begin(fill.Dummy), std::end(fill.Dummy), 0);
}

void SetSymbolDefault(TKLBT_SymbolParam& symbol)
{
    symbol.SymbTab = QStringLiteral("ZOZAVAD");
    symbol.SymbNr = 1;
    SetRasterFillDefault(symbol.SymbDraw);
    // Must follow SetRasterFillDefault, which sets this index to 0.
    symbol.SymbDraw.FillSign.MainSign[0].SIdx = 1;
    symbol.BackMode = 0;
    std::fill(std::begin(symbol.Dummy), std::end(symbol.Dummy), 0);
}

void SetScaleDefault(TKLPG_ScaleP& scale, TKLPG_ExtScaleP& extScale)
{
    scale.BSVerScale = 0;
    scale.BSDrawVon = 0.0;
    scale.BSDrawBis = 0.0;
    scale.BSDrawAuto = true;
    scale.BSAutoScale = true;
    scale.BSPageScale = false;
    extScale.ScaleVon.clear();
    extScale.UserBreak = false;
    extScale.UserBreakD = 0.0;
}

void SetEdSignDefault(TEdSign& sign)
{
    sign.SignTab.clear();
    sign.SignNr1 = 0;
    sign.SignNr2 = 0;
    sign.SignC = 0;
    sign.BackC = 0xFFFFFF;
}

void InitDefaultLogFont(TLogFont& font)
{
    // Starts from an empty record, so fields not named below become 0 whatever the font held
    // before.
    font = TLogFont();
    font.lfHeight = -13;
    font.lfWeight = 400;
    font.lfCharSet = 1;
    font.lfQuality = 2;
    font.lfPitchAndFamily = 2;
    font.lfFaceName = QStringLiteral("Arial");
}

// ---------------------------------------------------------------------------------------------

void TSBitmap::Load(TSReader& reader)
{
    FImage = KL3_DrawRecords_impl::readSizedBytes(reader, FSize);
}

void TSOldMetafileBytes::Load(TSReader& reader)
{
    FData = KL3_DrawRecords_impl::readSizedBytes(reader, FSize);
}

void TSOldJPGImageBytes::Load(TSReader& reader)
{
    // The condition covers the whole choice: 0.15 and 1.0 read the byte, 0.14 takes kind 1 and
    // reads nothing. Reading it for an older graph would take the first byte of the size that
    // follows.
    ImageKind = OldStreamLVHi(osf_Graphic) > 0 || OldStreamLVLo(osf_Graphic) > 14 ? reader.ReadByte() : 1;
    FData = KL3_DrawRecords_impl::readSizedBytes(reader, FSize);
}

void RegisterPictureStreamClasses()
{
    RegisterStreamClass<TSOldMetafileBytes>(1560);
    RegisterStreamClass<TSOldJPGImageBytes>(1561);
}
