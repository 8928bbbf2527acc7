// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_Signs.h"

#include "core/model/KolvexTranslationTypes.h"

namespace KL3_Signs_impl {
namespace {

// Text mode 1 for the rest of a library whose descriptor is linked to language 22.
quint8 libraryTextMode(int language)
{
    // A library in another language gets the present StreamTextMode() back, so the guard in Load
    // then changes nothing.
    return language == CyrillicLanguage ? 1 : StreamTextMode();
}

} // namespace
} // namespace KL3_Signs_impl

void TSymBase::Load(TSReader& reader)
{
    DrawType = static_cast<TSymDrawType>(reader.ReadByte());
}

void TSymCiRect::Load(TSReader& reader)
{
    TSymBase::Load(reader);
    X1 = reader.ReadInt16();
    Y1 = reader.ReadInt16();
    X2 = reader.ReadInt16();
    Y2 = reader.ReadInt16();
}

void TSymArc::Load(TSReader& reader)
{
    TSymBase::Load(reader);
    // The order of this table is the stored order of the eight coordinates.
    qint16* const values[] = {&X1, &Y1, &X2, &Y2, &X3, &Y3, &X4, &Y4};
    for (qint16* value : values)
        *value = reader.ReadInt16();
}

void TSymPoly::Load(TSReader& reader)
{
    TSymBase::Load(reader);
    PCount = reader.ReadInt16();
    PPolP.clear();
    // A zero or negative count has no point data behind it; PCount still keeps the stored value.
    if (PCount <= 0)
        return;
    // A point takes two 16-bit values, so PCount 3 asks for 12 bytes. The check comes before
    // reserve so that a damaged count is tested before memory is claimed for it.
    reader.CheckRemaining(qint64(PCount) * 4);
    PPolP.reserve(PCount);
    for (qint16 i = 0; i < PCount; ++i) {
        // Two separate statements fix x before y; as arguments of one QPoint call the two reads
        // could run in either order.
        const qint32 x = reader.ReadInt16();
        const qint32 y = reader.ReadInt16();
        PPolP.append(QPoint(x, y));
    }
}

void TSymDraw::Load(TSReader& reader)
{
    SymNumb = reader.ReadInt16();
    SymName = reader.ReadString();
    if (SymName.isEmpty())
        SymName = QString::number(SymNumb);
    EmptyDraw = GetOldColl(reader, ClassOf<TSymBase>());
    FullDraw = GetOldColl(reader, ClassOf<TSymBase>());
}

void TAllSym::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_SymbolLib);
    Descriptor = reader.ReadDescriptor();
    // The mode depends on the descriptor, so the guard can be set up no earlier than here. It
    // stays in force until Load returns and so covers the display name and the names inside the
    // symbols.
    TStreamTextModeGuard mode(
        KL3_Signs_impl::libraryTextMode(KolvexTranslationTypes().TryFindSymbolLibLanguage(Descriptor)));
    DisplayName = reader.ReadString();
    SymOptions = reader.ReadInt32();
    Symbole = GetOldColl(reader, ClassOf<TSymDraw>());
}

void TSgnDraw::Load(TSReader& reader)
{
    SgnNumb = reader.ReadInt16();
    SgnName = reader.ReadString();
    if (SgnName.isEmpty())
        SgnName = QString::number(SgnNumb);
    SgnType = static_cast<TSgnDrawType>(reader.ReadByte());
    SgnBkCol = reader.ReadWord32();
    // Empty and full drawings alternate in the stream: empty 1, full 1, empty 2, full 2, empty 3,
    // full 3.
    for (int i = 0; i < VariantCount; ++i) {
        EmptyDraw[i] = GetOldColl(reader, ClassOf<TSymBase>());
        FullDraw[i] = GetOldColl(reader, ClassOf<TSymBase>());
    }
    DrawExt = reader.Rect16Read();
    // These values stand for libraries of low version 0, and the widths also for sign types other
    // than SgnWA and SgnWB.
    SgnHWide = 100;
    SgnVWide = 100;
    SgnVwCol = 0;
    if (OldStreamLVLo(osf_SignLib) > 0) {
        SgnVwCol = reader.ReadWord32();
        // The two widths are stored for these types alone; reading them for another type would
        // shift everything after this sign.
        if (SgnType == SgnWA || SgnType == SgnWB) {
            SgnHWide = reader.ReadInt16();
            SgnVWide = reader.ReadInt16();
        }
    }
}

void TAllSgn::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_SignLib);
    Descriptor = reader.ReadDescriptor();
    TStreamTextModeGuard mode(
        KL3_Signs_impl::libraryTextMode(KolvexTranslationTypes().TryFindSignLibLanguage(Descriptor)));
    DisplayName = reader.ReadString();
    SgnOptions = reader.ReadInt32();
    Signaturen = GetOldColl(reader, ClassOf<TSgnDraw>());
}

int TNumbIdxC::Compare(TSortKey key1, TSortKey key2) const
{
    // Both keys must point to a qint16, which is what KeyOf and FindNumber supply.
    const qint16 a = *static_cast<const qint16*>(key1);
    const qint16 b = *static_cast<const qint16*>(key2);
    return a < b ? -1 : (a > b ? 1 : 0);
}

TSortKey TNumbIdxC::KeyOf(TKBaseObject* item) const
{
    // The key points into the item itself, so changing SgnNumb while the item is in the collection
    // would break the sort order.
    return &static_cast<TNumbIdx*>(item)->SgnNumb;
}

TNumbIdx* TNumbIdxC::FindNumber(qint16 number) const
{
    qsizetype index = 0;
    return Search(&number, index) ? Item(index) : nullptr;
}
