// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_Masks.h"

#include "core/collections/TStringList.h"

#include <cmath>

namespace KL3_Masks_impl {
namespace {

// Reads input masks of the old stream format into a tree of mask, pages and entries, and fills in
// what earlier versions did not store. TMasken::Load reads the header first, because pages and
// entries ask for the version on their own while the collections are read. Entries decide by their
// validation kind whether a validation object follows in the stream. Masks not yet scaled are
// shrunk by OldScale once their pages are in, so a loaded mask counts as scaled. The language
// service behind the text mode is one replaceable process-wide pointer.
quint8 maskVersion()
{
    return OldStreamLVHi(osf_Mask);
}

// The product must fit qint16, which any factor from 0 to 1 ensures. With 0.8, 7 gives 5.6 and
// becomes 6; with 0.5, 5 gives 2.5 and becomes 2.
qint16 scaled(qint16 value, double factor)
{
    // Halves to even, as the default rounding mode does.
    return static_cast<qint16>(std::nearbyint(factor * value));
}

IKolvexMaskLanguages* gInstalled = nullptr;

} // namespace
} // namespace KL3_Masks_impl

int IKolvexMaskLanguages::FindMaskLanguage(const QString&) const
{
    return -1;
}

IKolvexMaskLanguages& KolvexMaskLanguages()
{
    static IKolvexMaskLanguages defaultService;
    return KL3_Masks_impl::gInstalled ? *KL3_Masks_impl::gInstalled : defaultService;
}

void InstallKolvexMaskLanguages(IKolvexMaskLanguages* service)
{
    // Only the pointer is kept, so the service must outlive its installation; install nullptr
    // before destroying it.
    KL3_Masks_impl::gInstalled = service;
}

quint8 OldMaskTextMode(const QString& maskDescriptor)
{
    return CyrillicTextMode(KolvexMaskLanguages().FindMaskLanguage(maskDescriptor));
}

void TVAL_PictureValid::Load(TSReader& reader)
{
    Picture = reader.ReadString();
}

void TVAL_RealValid::Load(TSReader& reader)
{
    VorMin = reader.ReadByte();
    VorMax = reader.ReadByte();
    NachMin = reader.ReadByte();
    NachMax = reader.ReadByte();
    Signed = reader.ReadBoolean();
}

void TVAL_RangeValid::Load(TSReader& reader)
{
    Min = reader.ReadInt32();
    Max = reader.ReadInt32();
}

TVAL_LookUpValid::TVAL_LookUpValid() = default;
TVAL_LookUpValid::~TVAL_LookUpValid() = default;

void TVAL_LookUpValid::Load(TSReader& reader)
{
    LookUpStr = ReadOldStrList69(reader);
}

void TVAL_DictValid::Load(TSReader& reader)
{
    Options = reader.ReadInt32();
}

int TVAL_DictValid::GetDictionaryInputType(qint32 options)
{
    // -1 has all bits set and would otherwise come out as 6, so it is tested first.
    if (options == -1)
        return 0;
    const auto bit = [options](int n) { return (options & (1 << n)) != 0; };
    // Bit 2 wins over bit 0: options 2 give 7, 3 give 8, and 7 gives 6.
    if (bit(1))
        return bit(2) ? 6 : (bit(0) ? 8 : 7);
    if (bit(3))
        return bit(0) ? 5 : (bit(4) ? 4 : 3);
    return bit(0) ? 2 : 1;
}

// ---------------------------------------------------------------------------------------------

void TMEntry::Load(TSReader& reader)
{
    const quint8 version = KL3_Masks_impl::maskVersion();
    Left = reader.ReadInt16();
    Top = reader.ReadInt16();
    Width = reader.ReadInt16();
    Height = reader.ReadInt16();
    TMEntryParams& p = Params;
    p.EType = static_cast<TMaskEType>(reader.ReadByte());
    p.EText = reader.ReadString();
    p.DataFld = reader.ReadString();
    p.VType = static_cast<TVAL_VType>(reader.ReadByte());
    p.VObj.reset();
    // The range test relies on the order of TVAL_VType. Kinds outside it, except VDictComboV, read
    // no object; a kind in the wrong branch would shift every read after it.
    if (p.VType >= VPxPV && p.VType <= VDictV) {
        p.VObj = GetOld<TSObject>(reader);
    } else if (p.VType == VDictComboV) {
        p.VObj = GetOld<TSObject>(reader);
        // Bit 1 makes GetDictionaryInputType return 6, 7 or 8: stored options 0 become 2 and give
        // 7. A stored -1 stays -1 and still gives 0.
        if (auto* dict = ObjectAs<TVAL_DictValid>(p.VObj.get()))
            dict->Options |= 2;
    }
    p.ShortHlp = reader.ReadString();
    p.LongHlp = reader.ReadString();
    p.Pflicht = reader.ReadBoolean();
    p.Disabled = reader.ReadBoolean();
    p.CharCase = 0;
    p.AsMemo = false;
    p.JoinFields = false;
    if (version > 1)
        p.CharCase = reader.ReadByte();
    if (version > 3) {
        p.AsMemo = reader.ReadBoolean();
        p.JoinFields = reader.ReadBoolean();
    }
    Align = 1;
    Border = p.EType == MEStatic || p.EType == MEFrame ? 1 : 0;
    Color = 0;
    // The same version test appears twice because the two booleans of version 4 lie between
    // CharCase and Align in the stream.
    if (version > 1) {
        Align = reader.ReadByte();
        Border = reader.ReadByte();
        Color = reader.ReadWord32();
    }
    MEdReiF = 0;
}

void TMEntry::Scale(double factor)
{
    switch (Params.EType) {
    case MEFrame:
        // Only frames scale their height; the fall-through then scales their other three values.
        Height = KL3_Masks_impl::scaled(Height, factor);
        [[fallthrough]];
    case METext:
    case MEStatic:
    case MEEdit:
    case MEVarText:
    case MERadio:
        Left = KL3_Masks_impl::scaled(Left, factor);
        Top = KL3_Masks_impl::scaled(Top, factor);
        Width = KL3_Masks_impl::scaled(Width, factor);
        break;
    default:
        break;
    }
}

void TMaske::Load(TSReader& reader)
{
    Name = reader.ReadString();
    DummyIntB16 = reader.ReadInt16();
    MaskItems = GetOldColl(reader, ClassOf<TMEntry>());
    if (KL3_Masks_impl::maskVersion() >= 2 || !MaskItems)
        return;
    for (qsizetype i = 0; i < MaskItems->Count(); ++i) {
        const auto* old = static_cast<TMEntry*>(MaskItems->At(i));
        if (old->Params.EType != METext)
            continue;
        // Text and position are copied before AtPut, while the old entry still exists. Border is 0
        // here, whereas an entry stored as MEStatic got 1 in TMEntry::Load.
        auto* entry = new TMEntry();
        entry->Params.EType = MEStatic;
        entry->Params.EText = old->Params.EText;
        entry->Left = old->Left;
        entry->Top = old->Top;
        entry->Width = old->Width;
        entry->Height = old->Height;
        entry->Align = 1;
        entry->Border = 0;
        MaskItems->AtPut(i, entry);  // frees the old entry
    }
}

void TMasken::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_Mask, true);
    const quint8 version = KL3_Masks_impl::maskVersion();
    Descriptor = reader.ReadDescriptor();
    DisplayName = reader.ReadString();
    MaskOptions = reader.ReadInt32();
    if (version > 2) {
        Width = reader.ReadInt32();
        Height = reader.ReadInt32();
        IsScaled = reader.ReadBoolean();
    } else {
        Width = DefaultWidth;
        Height = DefaultHeight;
        IsScaled = false;
    }
    Caption = reader.ReadString();
    MaskPages = GetOldColl(reader, ClassOf<TMaske>());
    MaskLanguage = 0;
    // Applies to version 2 and below and to later masks stored unscaled. ScaleEntries does not
    // test IsScaled itself, so a second pass would shrink the entries to 0.64. The mask's own
    // Width and Height stay as they are.
    if (!IsScaled) {
        ScaleEntries(OldScale);
        IsScaled = true;
    }
}

void TMasken::ScaleEntries(double factor)
{
    for (qsizetype page = 0; page < PageCount(); ++page) {
        for (qsizetype i = 0; i < Page(page)->ItemCount(); ++i)
            Page(page)->Item(i)->Scale(factor);
    }
}

// ---------------------------------------------------------------------------------------------

void RegisterOldValidationClasses()
{
    RegisterStreamClass<TVAL_PictureValid>(1554);
    RegisterStreamClass<TVAL_RealValid>(1555);
    RegisterStreamClass<TVAL_RangeValid>(1556);
    RegisterStreamClass<TVAL_LookUpValid>(1557);
    RegisterStreamClass<TVAL_DictValid>(1558);
}

void RegisterOldMaskClasses()
{
    RegisterStreamClass<TMEntry>(2020);
    RegisterStreamClass<TMaske>(2021);
    RegisterStreamClass<TMasken>(2022);
}
