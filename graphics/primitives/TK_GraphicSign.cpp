// STORED FORMAT: fill patterns. A change needs a round-trip test.
#include "graphics/primitives/TK_GraphicSign.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/KolvexColor.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtGui/QRegion>

#include <algorithm>

namespace TK_GraphicSign_impl {
namespace {

// An index outside 1..4 means place 1.
qint32 placeOf(qint32 Idx)
{
    // 0, 5 and negative values all give 1, so an id built as first id + place - 1 stays inside its
    // block of four.
    return Idx >= 1 && Idx <= 4 ? Idx : 1;
}

// The display names of a fill by its owner.
struct TOwnerName {
    quint16 Owner;
    quint16 Message;
};

// UserClassName tries the whole table on one ancestor before it moves to the next, so the nearness
// of an owner counts for more than its position here.
constexpr TOwnerName kOwnerNames[] = {
    {KReportHeaderClassID, 1009},      {ReportLayoutClassID, 1009},       {LogLayerSingleQueryClassID, 1561},
    {SVQ_FolgeClassID, 1561},          {SVQ_LayerClassID, 1561},          {SVQ_PaketClassID, 1561},
    {ReportGrainConfigAClassID, 3593}, {ReportGrainConfigFClassID, 3593},
};
constexpr quint16 kDefaultName = 3085;

// The layer-query classes whose fills the simple vector-sign frame edits.
constexpr quint16 kSimpleVectorSignOwners[] = {LogLayerSingleQueryClassID, SVQ_FolgeClassID, SVQ_LayerClassID,
                                               SVQ_PaketClassID};

qint32 clampCount(qint32 count)
{
    // -3 gives 0, so the copying loop does not run; 9 gives 4.
    return std::clamp(count, 0, 4);
}

} // namespace
} // namespace TK_GraphicSign_impl

// ---- TKClass_SingleSign ----

void TKClass_SingleSign::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropNumber);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropQuality))
        SetQuality(1);
}

void TKClass_SingleSign::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // The value is unsigned, so these two tests catch everything outside 1 to 5.
    if (Quality() == 0 || Quality() > 5)
        SetQuality(1);
}

// Stores the quality unchecked. The range is enforced only in AfterInitProperties, so a caller
// passes 1 to 5, as CONV3TO5 does by mapping its values first.
void TKClass_SingleSign::SetSign(quint16 ANumber, quint8 AQuality)
{
    SetNumber(ANumber);
    SetQuality(AQuality);
}

// ---- TKClass_MergedSign ----

void TKClass_MergedSign::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSignType))
        SetSignType(FTGL_Brush);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropSignTab)) {
        // Without a registry the table name stays as InitProperty left it.
        if (const TSGN_SgnReg* registry = SignRegistry())
            SetSignTab(registry->DefaultSignTable());
    }
    // Creates the ids 3 to 6. They must stay consecutive, because MainSign computes the id from
    // the place; the added signs rely on the same for 8 to 11.
    for (int i = 0; i < MainSignPlaces; ++i)
        InitKolvexClass(ClassOf<TKClass_SingleSign>(), quint8(ObjMainSign1 + i));
    InitKolvexClass(ClassOf<TKClass_SingleSign>(), ObjHelpSign);
    for (int i = 0; i < AddSignPlaces; ++i)
        InitProperty(ClassOf<TK_PropertyWord16>(), quint8(PropAddSign1 + i));
}

TKClass_SingleSign* TKClass_MergedSign::MainSign(qint32 Idx) const
{
    // Place 3 gives id 3 + 3 - 1 = 5.
    return GetObjectAs<TKClass_SingleSign>(quint8(ObjMainSign1 + TK_GraphicSign_impl::placeOf(Idx) - 1));
}

TKClass_SingleSign* TKClass_MergedSign::HelpSign() const
{
    return GetObjectAs<TKClass_SingleSign>(ObjHelpSign);
}

quint16 TKClass_MergedSign::GetAddSign(qint32 Idx) const
{
    return GetPVWord16(quint8(PropAddSign1 + TK_GraphicSign_impl::placeOf(Idx) - 1));
}

void TKClass_MergedSign::SetAddSign(qint32 Idx, quint16 ASign)
{
    // An index outside 1 to 4 is not ignored: it overwrites added sign 1.
    SetPVWord16(quint8(PropAddSign1 + TK_GraphicSign_impl::placeOf(Idx) - 1), ASign);
}

qint32 TKClass_MergedSign::MainSignC() const
{
    qint32 count = 0;
    for (qint32 i = 1; i <= MainSignPlaces; ++i) {
        // The child is used without a null test; this relies on InitProperties having created all
        // four places.
        if (MainSign(i)->Number() != 0)
            ++count;
    }
    // Numbers 7, 0, 3, 0 give 2, so the result is a count and not the last used place.
    return count;
}

qint32 TKClass_MergedSign::AddSignC() const
{
    qint32 count = 0;
    for (qint32 i = 1; i <= AddSignPlaces; ++i) {
        if (GetAddSign(i) != 0)
            ++count;
    }
    return count;
}

void TKClass_MergedSign::Clear()
{
    // The sign objects are reset, not replaced, so pointers obtained from MainSign stay usable.
    for (qint32 i = 1; i <= MainSignPlaces; ++i)
        MainSign(i)->SetSign(0, 1);
    HelpSign()->SetSign(0, 1);
    for (qint32 i = 1; i <= AddSignPlaces; ++i)
        SetAddSign(i, 0);
}

QString TKClass_MergedSign::UserClassName() const
{
    return MessageText(1172);
}

// ---- TKClass_SignColors ----

void TKClass_SignColors::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropOwnColors);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropBackColor))
        SetBackColor(0xFFFFFF);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropSignColor);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTransparent);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSignPenWidth);
}

QString TKClass_SignColors::UserClassName() const
{
    return MessageText(3086);
}

// ---- TKClass_GraphicSign ----

void TKClass_GraphicSign::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The methods below use SignDefs() and Colors() without a null test, so both children have to
    // exist from here on.
    InitKolvexClass(ClassOf<TKClass_MergedSign>(), ObjSignDefs, 1);
    InitKolvexClass(ClassOf<TKClass_SignColors>(), ObjColors, 2);
}

TDrawSign TKClass_GraphicSign::TheDrawSign() const
{
    const TKClass_MergedSign* defs = SignDefs();
    const TKClass_SignColors* colors = Colors();
    TDrawSign sign;
    quint8 used = 0;
    for (int place = 1; place <= TKClass_MergedSign::MainSignPlaces; ++place) {
        const TKClass_SingleSign* main = defs->MainSign(place);
        // The record holds signed numbers: 40000 is stored as -25536, and the cast in CONV3TO5
        // turns it back into 40000. The count below tests the unsigned number, so such a sign
        // still counts as used.
        sign.MainSignAt(place) = TSignQ{qint16(main->Number()), main->Quality()};
        if (main->Number() > 0)
            ++used;
    }
    sign.MainSignC = used;
    sign.NebenSign = TSignQ{qint16(defs->HelpSign()->Number()), defs->HelpSign()->Quality()};
    sign.BackColor = quint32(colors->BackColor());
    sign.SignColor = quint32(colors->SignColor());
    sign.Transparent = colors->Transparent();
    sign.AddSignC = defs->AddSignC();
    for (int place = 1; place <= sign.AddSignC; ++place)
        sign.AddSignAt(place) = defs->GetAddSign(place);
    return sign;
}

// The sign colour comes before the background colour; both are qint32, so swapped arguments would
// still compile.
void TKClass_GraphicSign::SetVectorSign(const QString& SignTab, quint16 SignIdx, qint32 SignCol, qint32 SignBCol,
                                        quint16 SignIdx2)
{
    TKClass_MergedSign* defs = SignDefs();
    TKClass_SignColors* colors = Colors();
    // Empties places 3 and 4, the secondary sign and the added signs, which are not written below.
    // Transparency and stroke width keep their values.
    defs->Clear();
    defs->SetSignTab(SignTab);
    defs->SetSignType(FTGL_Vector);
    defs->MainSign(1)->SetSign(SignIdx, 1);
    defs->MainSign(2)->SetSign(SignIdx2, 1);
    colors->SetBackColor(SignBCol);
    colors->SetSignColor(SignCol);
    colors->SetOwnColors(true);
}

void TKClass_GraphicSign::GetDefaultColors(quint32& BackColor, quint32& SignColor) const
{
    // Set first, so that both early returns leave white and black behind.
    BackColor = 0xFFFFFF;
    SignColor = 0;
    if (SignDefs()->SignType() != FTGL_Vector)
        return;
    const TSGN_SgnReg* registry = SignRegistry();
    if (!registry)
        return;
    const QString table = SignDefs()->SignTab();
    // The colour table is read by index, not by sign number, so the number is first translated
    // within the same library.
    BackColor = quint32(registry->GetColorByIndex(table, registry->GetSignIndexByNumber(table, MainSignIndex())));
}

void TKClass_GraphicSign::DrawVectorPreview(TKolvexDC& DrawDC, const QRect& DestRect, qint32 VectorWide) const
{
    const TDrawSign sign = TheDrawSign();
    // The box in the platform's form: right and bottom edges excluded.
    const qint32 left = DestRect.x();
    const qint32 top = DestRect.y();
    // QRect::right() would be one less: x 10 and width 20 give 30 here, but right() gives 29.
    const qint32 right = DestRect.x() + DestRect.width();
    const qint32 bottom = DestRect.y() + DestRect.height();
    {
        // The box is painted before the registry test, so it appears even without a registry. The
        // previous brush is put back afterwards, which leaves the caller's selection unchanged.
        const QBrush previous = DrawDC.SelectBrush(QBrush(KolvexCxColor(sign.BackColor)));
        DrawDC.Rectangle(left, top, right, bottom);
        DrawDC.SelectBrush(previous);
    }
    const TSGN_SgnReg* registry = SignRegistry();
    if (!registry)
        return;
    // Declared before the world, so it is destroyed after it, once the pattern has been drawn.
    TW2PixGuard keep;
    const TWO_System world(0, 0, VectorWide + 1, VectorWide + 1, left, top, right, bottom, false, FitType::UnFit);
    registry->FillWithHatch(&DrawDC, world, QRegion(0, 0, VectorWide, VectorWide), SignDefs()->SignTab(), sign,
                            sign.BackColor, sign.SignColor, false, true, 0, 1, 100, nullptr);
}

bool TKClass_GraphicSign::HasSolidHatch() const
{
    if (SignDefs()->SignType() == FTGL_Vector)
        return !Colors()->Transparent();
    return MainSignIndex() != 0 && !Colors()->Transparent();
}

bool TKClass_GraphicSign::IsEmptySign() const
{
    return SignDefs()->SignType() == FTGL_Brush && MainSignIndex() == 0;
}

bool TKClass_GraphicSign::HasVectorSign() const
{
    // A vector fill with number 0 fails both this test and IsEmptySign, so the two are not
    // opposites.
    return SignDefs()->SignType() == FTGL_Vector && MainSignIndex() != 0;
}

qint32 TKClass_GraphicSign::GetMasterColor() const
{
    return SignDefs()->SignType() == FTGL_Vector ? Colors()->BackColor() : Colors()->SignColor();
}

quint16 TKClass_GraphicSign::MainSignIndex() const
{
    // Places 2 to 4 are not consulted, so a fill with only a later place set counts as having no
    // main sign in the tests above.
    return SignDefs()->MainSign(1)->Number();
}

// The record names neither library nor fill kind, so this overload leaves both as they are.
void TKClass_GraphicSign::CONV3TO5(const TDrawSign& V3Params)
{
    using namespace TK_GraphicSign_impl;
    TKClass_MergedSign* defs = SignDefs();
    TKClass_SignColors* colors = Colors();
    // Places beyond the record's counts are not written below; without this they would keep their
    // earlier signs.
    defs->Clear();
    // The counts come from old files: a damaged record must not reach beyond the four places.
    const qint32 mainCount = clampCount(V3Params.MainSignC);
    // A quality outside 1 to 5 becomes 1, as loading makes it, so that a converted sign saves
    // to what it loads as.
    const auto quality = [](qint32 value) { return quint8(value < 1 || value > 5 ? 1 : value); };
    for (int place = 1; place <= mainCount; ++place) {
        const TSignQ& old = V3Params.MainSignAt(place);
        defs->MainSign(place)->SetSign(quint16(old.SIdx), quality(old.SQu));
    }
    defs->HelpSign()->SetSign(quint16(V3Params.NebenSign.SIdx), quality(V3Params.NebenSign.SQu));
    colors->SetBackColor(qint32(V3Params.BackColor));
    colors->SetSignColor(qint32(V3Params.SignColor));
    colors->SetOwnColors(true);
    colors->SetTransparent(V3Params.Transparent);
    const qint32 addCount = clampCount(V3Params.AddSignC);
    // Only the low 16 bits fit the property: 65543 is stored as 7.
    for (int place = 1; place <= addCount; ++place)
        defs->SetAddSign(place, quint16(quint32(V3Params.AddSignAt(place)) & 0xFFFF));
}

void TKClass_GraphicSign::CONV3TO5(const TKLBT_BaseFillParam& V3Params)
{
    SignDefs()->SetSignTab(V3Params.SignTab);
    SignDefs()->SetSignType(V3Params.FillType);
    // The called overload runs Clear, which spares library and fill kind, so the two values set
    // above survive it.
    CONV3TO5(V3Params.FillSign);
    // Clamped before narrowing: 300 becomes 255, where a bare cast would give 44.
    Colors()->SetSignPenWidth(quint8(std::clamp<qint32>(V3Params.SignPenW, 0, 255)));
}

QString TKClass_GraphicSign::UserClassName() const
{
    using namespace TK_GraphicSign_impl;
    // The walk starts at the parent and ends at the first ancestor that matches a rule; a fill
    // without a parent gets the default name.
    for (const TK_Kolvex* owner = ParentKolvex; owner; owner = owner->ParentKolvex) {
        for (const TOwnerName& rule : kOwnerNames) {
            if (owner->IsClassType(rule.Owner))
                return MessageText(rule.Message);
        }
    }
    return MessageText(kDefaultName);
}

TK_KolvexClass TKClass_GraphicSign::GetFrameClass(TK_Kolvex* referenceObject) const
{
    for (const quint16 owner : TK_GraphicSign_impl::kSimpleVectorSignOwners) {
        if (HasAsParent(owner))
            return TK_KolvexClass::Of<TKFrame_SimpleVectorSign>();
    }
    return TK_Kolvex::GetFrameClass(referenceObject);
}

void TKClass_GraphicSign::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    // ObjectAs gives null for an object of another class, so the copy below starts only from a
    // graphic sign.
    if (option != tclpo_PasteClass || !ObjectAs<TKClass_GraphicSign>(clipboardObject))
        return;
    AssignClass(clipboardObject);
    // Asked of this fill after the copy, because the frame depends on where this fill sits and not
    // on where the source came from. A fill copied out of a layer query and pasted elsewhere
    // therefore gets sort ids 1 and 2.
    const bool simple = GetFrameClass(nullptr).Descriptor() == &TKFrame_SimpleVectorSign::StaticClass();
    SignDefs()->SortID = simple ? 0 : 1;
    Colors()->SortID = simple ? 0 : 2;
}
