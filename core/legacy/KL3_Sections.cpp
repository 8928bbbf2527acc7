// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_Sections.h"

namespace KL3_Sections_impl {
namespace {

// Descending: the larger coordinate first; equal (and unordered) coordinates compare equal.
int compareDescending(double a, double b)
{
    // A negative result puts a first: 12.5 against 7.0 gives -1, so the item at 12.5 comes
    // earlier. NaN fails both tests and ends at 0.
    if (a > b)
        return -1;
    if (a < b)
        return 1;
    return 0;
}

// The groups of the section and plan layouts that files with a graph version high byte above 0
// never hold.
bool graphVersionLowAbove(quint8 lo)
{
    // With a limit of 8, version 0.8 gives false and 0.9 gives true, while 1.0 gives false for
    // every limit. The graphic record must hold the version of the file being read when this is
    // asked.
    return OldStreamLVHi(osf_Graphic) == 0 && OldStreamLVLo(osf_Graphic) > lo;
}

} // namespace
} // namespace KL3_Sections_impl

QList<int> TKLO_PSBrg::SceneIds() const
{
    QList<int> ids;
    // Scene numbers count from 1 and the flags from 0: with only ScUse[0] and ScUse[2] set, the
    // result is 1 and 3, in ascending order.
    for (int scene = 1; scene <= SceneCount; ++scene) {
        if (ScUse[scene - 1])
            ids.append(scene);
    }
    return ids;
}

void TKLO_PSBrg::Load(TSReader& reader)
{
    // The order of the reads is the stored layout. No field is tagged, so one added, dropped or
    // moved would shift everything after it.
    PrjID = reader.ReadString6();
    LocID = reader.ReadInt16();
    XCoord = reader.ReadExtended();
    YCoord = reader.ReadExtended();
    XCoordKorr = reader.ReadExtended();
    YCoordKorr = reader.ReadExtended();
    VIXCoord = reader.ReadReal();
    VIYCoord = reader.ReadReal();
    Abschnitt = reader.ReadInt16();
    ShortName = reader.ReadString();
    LongName = reader.ReadString();
    ZBeg = reader.ReadReal();
    ZEnd = reader.ReadReal();
    PosArt = reader.ReadByte();
    // One boolean is read per array element, which makes the length of ScUse part of the stored
    // format.
    for (bool& use : ScUse)
        use = reader.ReadBoolean();
}

int TKLO_SchnittBrg::Compare(TSortKey key1, TSortKey key2) const
{
    // The keys are the addresses that KeyOf returns, so both methods must agree that they point to
    // doubles.
    return KL3_Sections_impl::compareDescending(*static_cast<const double*>(key1), *static_cast<const double*>(key2));
}

TSortKey TKLO_SchnittBrg::KeyOf(TKBaseObject* item) const
{
    // The key points into the item itself and is valid only while the item lives. Changing XCoord
    // of a listed item does not move it to its new place.
    return &static_cast<TKLO_PSBrg*>(item)->XCoord;
}

TKBaseObject* TKLO_SchnittBrg::GetItem(TSReader& reader)
{
    // KeyOf casts without a check, so the class asked for here has to be the one it casts to.
    return GetItemOfClass(reader, ClassOf<TKLO_PSBrg>());
}

void TKLO_SLinePoint::Load(TSReader& reader)
{
    RX = reader.ReadExtended();
    RY = reader.ReadExtended();
    PrjID = reader.ReadString6();
    LocID = reader.ReadInt16();
}

void TKLO_SScene::Load(TSReader& reader)
{
    ScName = reader.ReadString();
    ScType = static_cast<TKL_OType>(reader.ReadByte());
    UsrWide = reader.ReadInt16();
    OffX = reader.ReadInt16();
    OffY = reader.ReadInt16();
    ReadDinColParam(reader, DinColP);
    ReadAusbauParam(reader, AusbauP);
    ReadSondiParam(reader, SondiP);
    ReadProbenParam(reader, ProbenP);
    ReadGrundwParam(reader, GrundwP);
    ReadMSkalaParam(reader, MSkalaP);
    ReadTextParam(reader, VTextP);
    // Read to keep the stream in step; the size of Dummy is part of the stored layout.
    reader.Read(Dummy, sizeof Dummy);
    // Scenes up to 0.4 hold no such block and get the defaults; 0.5 and 1.0 both read it. Unlike
    // graphVersionLowAbove, a high byte above 0 counts as newer here. The version comes from the
    // header that TKLO_SScenen::Load reads before its scenes.
    if (OldStreamLVHi(osf_SectionScenes) > 0 || OldStreamLVLo(osf_SectionScenes) > 4)
        ReadSonderParam(reader, SonderP);
    else
        SetSonderParamDefault(SonderP);
}

void TKLO_SScenen::Load(TSReader& reader)
{
    // The header comes first because it sets the LV bytes that the substitution copies and that
    // each TKLO_SScene tests.
    ReadOldStreamHeader(reader, osf_SectionScenes);
    // The object needs its name: it must last until the scene list has been read, whereas an
    // unnamed temporary would put the graphic version back at once.
    const TSceneVersionSubstitution substitution(osf_SectionScenes);
    ReadScaleP(reader, SaveScaleP);
    SceneList = GetOldColl(reader, ClassOf<TKLO_SScene>());
}

void TKLO_Schnitt::Load(TSReader& reader)
{
    BrgList = GetOld<TKLO_SchnittBrg>(reader);
    PrjList = GetOldColl(reader, ClassOf<TPJO_BasicPrjParam>());
    SchnittL = GetOldColl(reader, ClassOf<TKLO_SLinePoint>());
    // A version substitution made inside this load has ended when it returns, so the version tests
    // further down see the graphic version again.
    Scenen = GetOld<TKLO_SScenen>(reader);
    Meridian = reader.ReadExtended();
    ReadScaleP(reader, ScaleP);
    HorScale = reader.ReadReal();
    const TSTMVersion version = GraphVersion();
    PosX = ReadGraphInt(reader, version);
    PosY = ReadGraphInt(reader, version);
    KonfPage = reader.ReadBoolean();
    KonfPrj = reader.ReadBoolean();
    KonfLay = reader.ReadBoolean();
    // Set before the version tests, since files without these groups leave them untouched. Version
    // 0.8 keeps all four defaults, 0.9 and 0.10 read the first three fields, and 0.11 reads
    // CalcNNVar as well.
    CutNN = false;
    CutNNValue = 0.0;
    Sueden = false;
    CalcNNVar.clear();
    if (KL3_Sections_impl::graphVersionLowAbove(8)) {
        CutNN = reader.ReadBoolean();
        CutNNValue = reader.ReadReal();
        Sueden = reader.ReadBoolean();
    }
    if (KL3_Sections_impl::graphVersionLowAbove(10))
        CalcNNVar = reader.ReadString();
}

// ---------------------------------------------------------------------------------------------

void TKLO_LPBrg::Load(TSReader& reader)
{
    PrjID = reader.ReadString6();
    LocID = reader.ReadInt16();
    XCoord = reader.ReadExtended();
    YCoord = reader.ReadExtended();
    XCoordKorr = reader.ReadExtended();
    YCoordKorr = reader.ReadExtended();
    ShortName = reader.ReadString();
    LongName = reader.ReadString();
}

int TKLO_LPBrgL::Compare(TSortKey key1, TSortKey key2) const
{
    // Same order as in TKLO_SchnittBrg, the larger XCoord first; here too the keys must be
    // addresses of doubles.
    return KL3_Sections_impl::compareDescending(*static_cast<const double*>(key1), *static_cast<const double*>(key2));
}

TSortKey TKLO_LPBrgL::KeyOf(TKBaseObject* item) const
{
    // The cast relies on GetItem asking for TKLO_LPBrg, so the two have to change together.
    return &static_cast<TKLO_LPBrg*>(item)->XCoord;
}

TKBaseObject* TKLO_LPBrgL::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TKLO_LPBrg>());
}

void TKLO_PScene::Load(TSReader& reader)
{
    ScName = reader.ReadString();
    ScType = static_cast<TKL_OType>(reader.ReadByte());
    UsrWide = reader.ReadInt16();
    OffX = reader.ReadInt16();
    OffY = reader.ReadInt16();
    // A reference, so the reads below fill LPRahmP directly. The lengths of its three kinds of
    // flag arrays set how many booleans are taken from the stream.
    TKLP_LPRahmDef& frame = LPRahmP;
    ReadBaseLineParam(reader, frame.RahmLineP);
    for (bool& draw : frame.RahmDraw)
        draw = reader.ReadBoolean();
    ReadBaseLineParam(reader, frame.GittLineP);
    for (bool& draw : frame.GittDraw)
        draw = reader.ReadBoolean();
    frame.GittStep = reader.ReadReal();
    ReadLogFont(reader, frame.TextFontP);
    frame.TextFontC = reader.ReadWord32();
    for (bool& draw : frame.TextDraw)
        draw = reader.ReadBoolean();
    frame.TextKomma = reader.ReadByte();
    TKLP_LPSymDef& symbol = LPSymP;
    ReadSymbolParam(reader, symbol.SymbolP);
    symbol.SymType = reader.ReadByte();
    symbol.SymFld = reader.ReadString();
    symbol.ColType = reader.ReadByte();
    symbol.ColFld = reader.ReadString();
    symbol.WidType = reader.ReadByte();
    symbol.WidFld = reader.ReadString();
    symbol.SWide = reader.ReadInt16();
    symbol.PenType = reader.ReadByte();
    ReadBaseLineParam(reader, AnstrichP);
    ReadTextParam(reader, VTextP);
    ReadDinColParam(reader, DinColP);
    ReadAusbauParam(reader, AusbauP);
    ReadSondiParam(reader, SondiP);
    ReadProbenParam(reader, ProbenP);
    ReadGrundwParam(reader, GrundwP);
    ReadMSkalaParam(reader, MSkalaP);
    // The last block of a site-plan scene. Unlike the section scene, this Load tests no scene
    // version itself.
    reader.Read(Dummy, sizeof Dummy);
}

void TKLO_PScenen::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_SitePlanScenes);
    // Placed after the header and before the scaling and the scenes, so both are read under the
    // substituted version when a scene file is being loaded.
    const TSceneVersionSubstitution substitution(osf_SitePlanScenes);
    ReadScaleP(reader, SaveScaleP);
    SceneList = GetOldColl(reader, ClassOf<TKLO_PScene>());
}

void TKLO_Plan::Load(TSReader& reader)
{
    BrgList = GetOld<TKLO_LPBrgL>(reader);
    PrjList = GetOldColl(reader, ClassOf<TPJO_BasicPrjParam>());
    // Read before the version is taken below, because the scenes may replace the graphic version
    // while they load and put it back on return.
    Scenen = GetOld<TKLO_PScenen>(reader);
    Meridian = reader.ReadExtended();
    ReadScaleP(reader, ScaleP);
    RoundEcken = reader.ReadBoolean();
    StepWide = reader.ReadReal();
    MapScale = reader.ReadReal();
    const TSTMVersion version = GraphVersion();
    PosX = ReadGraphInt(reader, version);
    PosY = ReadGraphInt(reader, version);
    KonfPage = reader.ReadBoolean();
    KonfPrj = reader.ReadBoolean();
    DPBZAnWide = reader.ReadInt16();
    DPBZIgnLimit = reader.ReadBoolean();
    DPBZOver = reader.ReadBoolean();
    DPBZCenter = reader.ReadBoolean();
    // Only the chosen branch runs, so a 0.8 file gives false without a byte being consumed, while
    // 0.9 reads one boolean.
    Sueden = KL3_Sections_impl::graphVersionLowAbove(8) ? reader.ReadBoolean() : false;
}

void RegisterOldSectionClasses()
{
    // These ids identify the classes in stored files, so an id must stay with its class. They lie
    // in the range that the header lists for RegisterOldGraphicClasses; RegisterOldStreamClasses
    // does not call this routine directly.
    RegisterStreamClass<TKLO_SScene>(3100);
    RegisterStreamClass<TKLO_SScenen>(3101);
    RegisterStreamClass<TKLO_PSBrg>(3102);
    RegisterStreamClass<TKLO_SchnittBrg>(3103);
    RegisterStreamClass<TKLO_SLinePoint>(3104);
    RegisterStreamClass<TKLO_Schnitt>(3105);
    RegisterStreamClass<TKLO_LPBrg>(3106);
    RegisterStreamClass<TKLO_LPBrgL>(3107);
    RegisterStreamClass<TKLO_PScene>(3108);
    RegisterStreamClass<TKLO_PScenen>(3109);
    RegisterStreamClass<TKLO_Plan>(3110);
}
