#include "projects/SV_GraphicPics.h"

#include "core/util/NumberUtils.h"
#include "tables/TK_Record.h"

#include <algorithm>

TSVO_BackFillPic TSVO_BackFillPic::Create(double AHG, double ALG, qint32 ADum, const TDrawSign& AFillSign,
                                          qint32 ALineType)
{
    TSVO_BackFillPic pic;
    pic.HG = AHG;
    pic.LG = ALG;
    pic.Dum = ADum;
    pic.FillSign = AFillSign;
    pic.LineType = ALineType;
    return pic;
}

TSVO_WellPic TSVO_WellPic::Create(quint8 AFolge, double AHG, double ALG, qint32 ADum, qint32 AHGBLDum, double AWs,
                                  const TDrawSign& AFillSign, quint8 ADrawType, quint8 ADrawOrder, quint8 ALineType,
                                  quint8 ASymbolNr)
{
    TSVO_WellPic pic;
    pic.Folge = AFolge;
    pic.HG = AHG;
    pic.LG = ALG < AHG ? AHG : ALG;
    pic.Dum = ADum;
    pic.HGBLDum = AHGBLDum;
    pic.Ws = AWs;
    pic.FillSign = AFillSign;
    pic.DrawType = ADrawType;
    pic.DrawOrder = ADrawOrder;
    pic.LineType = ALineType;
    pic.SymbolNr = ASymbolNr;
    return pic;
}

TSVO_WellPic TSVO_WellPic::CreateGW(quint8 AFolge, double ATiefe, qint32 AHGBLDum)
{
    return Create(AFolge, ATiefe, ATiefe, 0, AHGBLDum, 0.0, TDrawSign{}, 4, 7, 0, 0);
}

TSVO_WellTextPic TSVO_WellTextPic::Create(double ATeufe, quint8 AAlign, qint32 AFolgDum, qint32 AHalfDum,
                                          const QString& ABeschrift, bool ADrawMurmel)
{
    TSVO_WellTextPic pic;
    pic.Teufe = ATeufe;
    pic.Align = AAlign;
    pic.FolgDum = AFolgDum;
    pic.HalfDum = AHalfDum;
    pic.Beschrift = ABeschrift;
    pic.DrawMurmel = ADrawMurmel;
    return pic;
}

namespace SV_GraphicPics_impl {
namespace {

template <class Pic>
void ScaleInterval(Pic& pic, double AngleFactor)
{
    pic.HG *= AngleFactor;
    pic.LG *= AngleFactor;
}

// The interval shifted; a piece shifted above the top is cut at 0 while it reaches below it, else
// collapsed and hidden.
template <class Pic>
void ShiftPieceClipped(Pic& pic, double Offset)
{
    pic.HG += Offset;
    pic.LG += Offset;
    if (pic.HG >= 0.0)
        return;
    if (pic.LG > 0.0) {
        pic.HG = 0.0;
    } else {
        pic.DrawElType = svowpdt_nodraw;
        pic.HG = 0.0;
        pic.LG = 0.0;
    }
}

template <class Items>
void RecalcAllAngle(Items& items, double AngleFactor)
{
    for (auto& item : items)
        item.RecalcBoreholeAngle(AngleFactor);
}

template <class Items>
void RecalcAllElevation(Items& items, double Offset)
{
    for (auto& item : items)
        item.RecalcElevation(Offset);
}

} // namespace
} // namespace SV_GraphicPics_impl

using namespace SV_GraphicPics_impl;

void TSVO_BackFillPic::RecalcBoreholeAngle(double AngleFactor)
{
    ScaleInterval(*this, AngleFactor);
}

void TSVO_BackFillPic::RecalcElevation(double Offset)
{
    ShiftPieceClipped(*this, Offset);
}

void TSVO_WellPic::RecalcBoreholeAngle(double AngleFactor)
{
    ScaleInterval(*this, AngleFactor);
}

void TSVO_WellPic::RecalcElevation(double Offset)
{
    ShiftPieceClipped(*this, Offset);
}

void TSVO_WellTextPic::RecalcBoreholeAngle(double AngleFactor)
{
    Teufe *= AngleFactor;
}

void TSVO_WellTextPic::RecalcElevation(double Offset)
{
    Teufe += Offset;
    if (Teufe < 0.0) {
        Teufe = 0.0;
        DrawElType = svowpdt_nodraw;
    }
}

void TSVO_BackFillPics::RecalcBoreholeAngle(double AngleFactor)
{
    RecalcAllAngle(FItems, AngleFactor);
}

void TSVO_BackFillPics::RecalcElevation(double Offset)
{
    RecalcAllElevation(FItems, Offset);
}

void TSVO_BackFillPicsWide::Insert(const TSVO_BackFillPic* Pic)
{
    InsertSorted(Pic, [](const TSVO_BackFillPic* a, const TSVO_BackFillPic* b) { return a->Dum > b->Dum; });
}

void TSVO_BackFillPics::Insert(TSVO_BackFillPic Pic)
{
    InsertSorted(std::move(Pic), [](const TSVO_BackFillPic& a, const TSVO_BackFillPic& b) { return a.HG < b.HG; });
}

void TSVO_WellPics::Insert(TSVO_WellPic Pic)
{
    InsertSorted(std::move(Pic), [](const TSVO_WellPic& a, const TSVO_WellPic& b) {
        return a.Folge != b.Folge ? a.Folge < b.Folge : a.HG < b.HG;
    });
}

void TSVO_WellPics::RecalcBoreholeAngle(double AngleFactor)
{
    RecalcAllAngle(FItems, AngleFactor);
}

void TSVO_WellPics::RecalcElevation(double Offset)
{
    RecalcAllElevation(FItems, Offset);
}

double TSVO_WellPics::GetRohrFolgenLen(qint32 FolgeNr) const
{
    bool found = false;
    double top = 0.0;
    double bottom = 0.0;
    for (const TSVO_WellPic& pic : FItems) {
        if (pic.Folge != FolgeNr)
            continue;
        top = found ? std::min(top, pic.HG) : pic.HG;
        bottom = found ? std::max(bottom, pic.LG) : pic.LG;
        found = true;
    }
    const double length = bottom - top;
    return found && length <= 1.7e37 ? length : 0.0;
}

void TSVO_WellTextPics::RecalcBoreholeAngle(double AngleFactor)
{
    RecalcAllAngle(FItems, AngleFactor);
}

void TSVO_WellTextPics::RecalcElevation(double Offset)
{
    RecalcAllElevation(FItems, Offset);
}

void TSVO_WellTextPics::Insert(TSVO_WellTextPic Pic)
{
    InsertSorted(std::move(Pic), [](const TSVO_WellTextPic& a, const TSVO_WellTextPic& b) { return a.Teufe < b.Teufe; });
}

void TSVO_WellDepthPics::Insert(double Depth)
{
    const auto at = std::lower_bound(FItems.begin(), FItems.end(), Depth);
    if (at != FItems.end() && *at == Depth)
        return;
    FItems.insert(at, Depth);
}

void TSVO_WellDepthPics::RecalcBoreholeAngle(double AngleFactor)
{
    for (double& depth : FItems)
        depth *= AngleFactor;
}

void TSVO_WellDepthPics::RecalcElevation(double Offset)
{
    bool marked = false;
    std::vector<double> shifted;
    shifted.reserve(FItems.size());
    for (double depth : FItems) {
        depth += Offset;
        if (depth < 0.0) {
            // The list holds no duplicates: the mark of the depths above the top goes in once.
            if (marked)
                continue;
            marked = true;
            depth = AboveTopDepth;
        }
        shifted.push_back(depth);
    }
    std::sort(shifted.begin(), shifted.end());
    FItems = std::move(shifted);
}

bool TSVO_LayerTexts::IsEmptyText() const
{
    return std::all_of(FItems.begin(), FItems.end(), [](const TSVO_LayerText& text) { return text.TheText.isEmpty(); });
}

void TSVO_LayerTexts::SortUp()
{
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TSVO_LayerText& a, const TSVO_LayerText& b) { return a.LG < b.LG; });
}

void TSVO_LayerTexts::RecalcBoreholeAngle(double AngleFactor)
{
    for (TSVO_LayerText& text : FItems)
        text.RecalcBoreholeAngle(AngleFactor);
}

void TSVO_LayerTexts::RecalcElevation(double Offset)
{
    for (TSVO_LayerText& text : FItems)
        text.RecalcElevation(Offset);
}

TSVO_SubLayerText TSVO_SubLayerText::Create(double AHG, double ALG, double ABeiTiefe, double ASortTiefe)
{
    TSVO_SubLayerText text;
    text.HG = AHG;
    text.LG = ALG;
    text.BeiTiefe = ABeiTiefe;
    text.SortTiefe = ASortTiefe;
    return text;
}

void TSVO_SubLayerText::RecalcBoreholeAngle(double AngleFactor)
{
    HG *= AngleFactor;
    LG *= AngleFactor;
    BeiTiefe *= AngleFactor;
}

void TSVO_SubLayerText::RecalcElevation(double Offset)
{
    HG += Offset;
    LG += Offset;
    BeiTiefe += Offset;
}

void TSVO_SubLayerTexts::Insert(TSVO_SubLayerText Text)
{
    InsertSorted(std::move(Text),
                 [](const TSVO_SubLayerText& a, const TSVO_SubLayerText& b) { return a.SortTiefe < b.SortTiefe; });
}

void TSVO_SubLayerTexts::RecalcBoreholeAngle(double AngleFactor)
{
    for (TSVO_SubLayerText& text : FItems)
        text.RecalcBoreholeAngle(AngleFactor);
}

void TSVO_SubLayerTexts::RecalcElevation(double Offset)
{
    for (TSVO_SubLayerText& text : FItems)
        text.RecalcElevation(Offset);
}

TSVO_SamplePic TSVO_SamplePic::Create(double AHG, double ALG, const TDrawSign& AFillSign, quint8 ADrawType,
                                      quint8 ALineType, const QString& ATheText, qint32 ASymbolNr)
{
    TSVO_SamplePic pic;
    pic.HG = AHG;
    pic.LG = ALG;
    pic.FillSign = AFillSign;
    pic.DrawType = ADrawType;
    pic.LineType = ALineType;
    pic.TheText = ATheText;
    pic.SymbolNr = ASymbolNr;
    return pic;
}

void TSVO_SamplePic::RecalcBoreholeAngle(double AngleFactor)
{
    HG *= AngleFactor;
    LG *= AngleFactor;
}

void TSVO_SamplePic::RecalcElevation(double Offset)
{
    HG += Offset;
    LG += Offset;
}

void TSVO_SamplePics::Insert(TSVO_SamplePic Pic)
{
    InsertSorted(std::move(Pic), [](const TSVO_SamplePic& a, const TSVO_SamplePic& b) { return a.LG < b.LG; });
}

void TSVO_SamplePics::RecalcBoreholeAngle(double AngleFactor)
{
    for (TSVO_SamplePic& pic : FItems)
        pic.RecalcBoreholeAngle(AngleFactor);
}

void TSVO_SamplePics::RecalcElevation(double Offset)
{
    for (TSVO_SamplePic& pic : FItems)
        pic.RecalcElevation(Offset);
}

TSVO_UserBreakText::TSVO_UserBreakText(const QString& ATheText, bool AIsMain, qint32 AMainTop, qint32 AMainBottom,
                                       qint32 AMainRight, qint32 ARealTop, qint32 ARealBottom, double ARHG,
                                       double ARLG, double APicHG, double APicLG)
    : TheText(ATheText)
    , IsMain(AIsMain)
    , MainTop(AMainTop)
    , MainBottom(AMainBottom)
    , MainRight(AMainRight)
    , RealTop(ARealTop)
    , RealBottom(ARealBottom)
    , RHG(ARHG)
    , RLG(ARLG)
    , PicHG(APicHG)
    , PicLG(APicLG)
{
}

// ---- Ground water.

void TSVO_GWaterPics::RecalcBoreholeAngle(double AngleFactor)
{
    RecalcAllAngle(FItems, AngleFactor);
}

void TSVO_GWaterPics::RecalcElevation(double Offset)
{
    RecalcAllElevation(FItems, Offset);
}

void TSVO_GWaterPics::Insert(TSVO_GWaterPic Pic)
{
    InsertSorted(std::move(Pic), [](const TSVO_GWaterPic& a, const TSVO_GWaterPic& b) { return a.LG < b.LG; });
}

const TSVO_GWaterPic* TSVO_GWaterPics::FindSecondGW(const TSVO_GWaterPic& ForGW) const
{
    const quint8 type = ForGW.GWType;
    const TSVO_GWaterPic* candidate = nullptr;
    qsizetype own = -1;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TSVO_GWaterPic& item = FItems.at(size_t(i));
        if (&item == &ForGW) {
            own = i;
            continue;
        }
        if (candidate || item.SNumb != ForGW.SNumb)
            continue;
        if (type == 2 || type == 11 || type == 12) {
            if (item.LG < ForGW.LG)
                candidate = &item;
        } else if (type == 3) {
            if (item.LG > ForGW.LG)
                candidate = &item;
        } else if (type == 7 || type == 13 || type == 14) {
            return &item;
        }
    }
    if (candidate)
        return candidate->GWType == 1 || candidate->GWType == 4 ? candidate : nullptr;
    if (own < 0)
        return nullptr;
    if (type == 2 && own > 0 && FItems.at(size_t(own - 1)).GWType == 1)
        return &FItems.at(size_t(own - 1));
    if (type == 3 && own + 1 < Count() && FItems.at(size_t(own + 1)).GWType == 1)
        return &FItems.at(size_t(own + 1));
    return nullptr;
}

// ---- Shares.

void TWBO_GAnteile::AddAnteil(const QString& ASignCode, const QString& ASignRepl, const QString& ASignDExt,
                              quint8 AIntensity, bool AUseCommaSeparator, qint32 AOriZahl, qint32 ASignProz,
                              quint8 ARelWide, qint32 ARelStart, quint16 ASignNo1, quint16 ASignNo2, quint32 ASignC,
                              quint32 ABackC)
{
    if (AIntensity == 10 && ASignNo1 == 0 && ASignNo2 == 0 && ASignC == 0 && ABackC == 0xFFFFFF)
        return;
    const quint8 rank = quint8(std::clamp(AOriZahl, 0, 255));
    const quint8 proz = quint8(std::clamp(ASignProz, 0, 255));
    for (TWBO_GA& existing : Anteile) {
        if (existing.SignCode == ASignCode && existing.SignNo1 == ASignNo1 && existing.SignNo2 == ASignNo2) {
            if (existing.OriZahl < rank) {
                existing.OriZahl = rank;
                existing.SignProz = proz;
            }
            return;
        }
    }
    TWBO_GA share{ASignCode, ASignRepl, ASignDExt, AIntensity, AUseCommaSeparator, rank, proz, ARelWide,
                  quint8(std::clamp(ARelStart, 0, 255)), ASignNo1, ASignNo2, ASignC, ABackC};
    auto at = Anteile.begin();
    for (auto it = Anteile.end(); it != Anteile.begin();) {
        --it;
        if (it->OriZahl >= rank) {
            at = it + 1;
            break;
        }
    }
    Anteile.insert(at, std::move(share));
}

// ---- Components.

void TSVO_ComponentPic::RecalcBoreholeAngle(double AngleFactor)
{
    HG *= AngleFactor;
    LG *= AngleFactor;
    Mitte *= AngleFactor;
}

void TSVO_ComponentPic::RecalcElevation(double Offset)
{
    HG += Offset;
    LG += Offset;
    Mitte += Offset;
}

void TSVO_ComponentPics::RecalcBoreholeAngle(double AngleFactor)
{
    RecalcAllAngle(Items, AngleFactor);
}

void TSVO_ComponentPics::RecalcElevation(double Offset)
{
    RecalcAllElevation(Items, Offset);
}

void TSVO_ComponentPicsWeight::RecalcBoreholeAngle(double AngleFactor)
{
    RecalcAllAngle(FItems, AngleFactor);
}

void TSVO_ComponentPicsWeight::RecalcElevation(double Offset)
{
    RecalcAllElevation(FItems, Offset);
}

void TSVO_ComponentPicsOrder::Insert(const TSVO_ComponentPic* Pic)
{
    InsertSorted(Pic, [](const TSVO_ComponentPic* a, const TSVO_ComponentPic* b) { return a->Folge < b->Folge; });
}

void TSVO_ComponentPicsOrder::AddPicsPointer(const TSVO_ComponentPicsWeight& SubPics)
{
    for (const TSVO_ComponentPic& pic : SubPics)
        Insert(&pic);
}

void TSVO_ComponentPicsWeight::Insert(TSVO_ComponentPic Pic)
{
    InsertSorted(std::move(Pic),
                 [](const TSVO_ComponentPic& a, const TSVO_ComponentPic& b) { return a.Anteil > b.Anteil; });
}

qint32 TSVO_ComponentPicsWeight::EntferneAnteile(quint8 MinProzent)
{
    std::erase_if(FItems, [MinProzent](const TSVO_ComponentPic& p) { return p.Anteil != -1 && p.Anteil < MinProzent; });
    return qint32(FItems.size());
}

void TSVO_ComponentPicsWeight::Truncate(qsizetype Count)
{
    if (Count >= 0 && size_t(Count) < FItems.size())
        FItems.resize(size_t(Count));
}

void TSVO_ComponentPicsWeight::NormiereZu100()
{
    if (FItems.empty())
        return;
    const double equalPart = 100.0 / double(FItems.size());
    double sum = 0.0;
    for (const TSVO_ComponentPic& p : FItems)
        sum += p.Anteil == -1 ? equalPart : double(p.Anteil);
    // Only known shares of 0 are left: they stay as they are.
    if (sum <= 0.0)
        return;
    for (TSVO_ComponentPic& p : FItems) {
        const double share = p.Anteil == -1 ? equalPart : double(p.Anteil);
        p.Anteil = qint32(RoundHalfEven(share * 100.0 / sum));
    }
}

// ---- Layers.

TSVO_LayerPic::TSVO_LayerPic() = default;
TSVO_LayerPic::TSVO_LayerPic(TSVO_LayerPic&&) noexcept = default;
TSVO_LayerPic& TSVO_LayerPic::operator=(TSVO_LayerPic&&) noexcept = default;
TSVO_LayerPic::~TSVO_LayerPic() = default;

void TSVO_LayerPic::RecalcBoreholeAngle(double AngleFactor)
{
    HG *= AngleFactor;
    LG *= AngleFactor;
    if (SubPics)
        SubPics->RecalcBoreholeAngle(AngleFactor);
}

void TSVO_LayerPic::RecalcElevation(double Offset)
{
    HG += Offset;
    LG += Offset;
    if (SubPics)
        SubPics->RecalcElevation(Offset);
}

void TSVO_LayerPics::RecalcBoreholeAngle(double AngleFactor)
{
    RecalcAllAngle(Items, AngleFactor);
}

void TSVO_LayerPics::RecalcElevation(double Offset)
{
    if (Offset == 0.0)
        return;
    for (TSVO_LayerPic& pic : Items) {
        pic.RecalcElevation(Offset);
        if (pic.HG >= 0.0)
            continue;
        if (pic.LG > 0.0) {
            pic.HG = 0.0;
        } else {
            pic.DrawType = svoldt_nodraw;
            pic.HG = 0.0;
            pic.LG = 0.0;
        }
    }
    if (Offset > 0.0)
        Items.insert(Items.begin(), TSVO_LayerPic(0.0, Offset));
}

TSVO_LayerPic::TSVO_LayerPic(double AHG, double ALG, const TDIN_Sign& ADINSign, const TDIN_Kons& ADINKons)
    : HG(AHG)
    , LG(ALG)
    , FillSign(ADINSign)
    , Konsistenz(ADINKons)
{
}

TSVO_LayerPic::TSVO_LayerPic(double AHG, double ALG)
    : HG(AHG)
    , LG(ALG)
    , DrawType(svoldt_nodraw)
{
    InitDINSign(FillSign);
    InitDINKons(Konsistenz);
}

TSVO_ComponentPicsWeight& TSVO_LayerPic::SubPicsNeeded()
{
    if (!SubPics)
        SubPics = std::make_unique<TSVO_ComponentPicsWeight>();
    return *SubPics;
}

void TSVO_LayerPics::AssignProperties(const TSVO_LayerPics& Source)
{
    static_cast<TSVO_PicRequest&>(*this) = static_cast<const TSVO_PicRequest&>(Source);
    BreakProz = Source.BreakProz;
    MaxInterCount = Source.MaxInterCount;
    MinInterPercent = Source.MinInterPercent;
}

void TSVO_LayerPics::SortUp()
{
    // Reversed first, a stable sort then leaves equal bottoms in reverse order.
    std::reverse(Items.begin(), Items.end());
    std::stable_sort(Items.begin(), Items.end(),
                     [](const TSVO_LayerPic& a, const TSVO_LayerPic& b) { return a.LG < b.LG; });
}

void TSVO_LayerPics::AdjustHG()
{
    for (size_t i = 0; i < Items.size(); ++i)
        Items[i].HG = i == 0 ? 0.0 : Items[i - 1].LG;
}

// ---- Consistency columns.

void TSVO_SpecialPic::RecalcBoreholeAngle(double AngleFactor)
{
    ScaleInterval(*this, AngleFactor);
}

void TSVO_SpecialPic::RecalcElevation(double Offset)
{
    HG += Offset;
    LG += Offset;
}

void TSVO_SpecialPics::Insert(TSVO_SpecialPic Pic)
{
    InsertSorted(std::move(Pic), [](const TSVO_SpecialPic& a, const TSVO_SpecialPic& b) { return a.LG < b.LG; });
}

void TSVO_SpecialPics::RecalcBoreholeAngle(double AngleFactor)
{
    RecalcAllAngle(FItems, AngleFactor);
}

void TSVO_SpecialPics::RecalcElevation(double Offset)
{
    RecalcAllElevation(FItems, Offset);
}

// ---- Data sequences.

void TSVO_DataSeqRangeInfo::Reset()
{
    *this = TSVO_DataSeqRangeInfo();
}

TSVO_DataSeqPic TSVO_DataSeqPic::Create(double AHG, double ALG, double AWert, bool AWertOK, const QString& ATheText,
                                        qint32 AAngle)
{
    TSVO_DataSeqPic pic;
    pic.HG = AHG;
    pic.LG = ALG;
    pic.Wert = AWert;
    pic.WertOK = AWertOK;
    pic.TheText = ATheText;
    pic.Angle = double(AAngle);
    return pic;
}

double TSVO_DataSeqPic::GetCalulationValue(bool& WertWasOK) const
{
    WertWasOK = WertOK;
    return WertOK ? Wert : 0.0;
}

void TSVO_DataSeqPic::SetNewValue(double V)
{
    Wert = V;
    WertOK = true;
}

void TSVO_DataSeqPic::RecalcBoreholeAngle(double AngleFactor)
{
    ScaleInterval(*this, AngleFactor);
}

void TSVO_DataSeqPic::RecalcElevation(double Offset)
{
    if (HG > 0.0)
        HG += Offset;
    LG += Offset;
}

void TSVO_DataSeqPics::Insert(TSVO_DataSeqPic Pic)
{
    InsertSorted(std::move(Pic), [](const TSVO_DataSeqPic& a, const TSVO_DataSeqPic& b) {
        return a.LG != b.LG ? a.LG < b.LG : a.HG < b.HG;
    });
}

TSVO_DataSeqPic* TSVO_DataSeqPics::GetByLG(double ALG)
{
    for (TSVO_DataSeqPic& pic : FItems)
        if (pic.LG == ALG)
            return &pic;
    return nullptr;
}

void TSVO_DataSeqPics::RecalcBoreholeAngle(double AngleFactor)
{
    RecalcAllAngle(FItems, AngleFactor);
}

void TSVO_DataSeqPics::RecalcElevation(double Offset)
{
    if (Offset == 0.0)
        return;
    RecalcAllElevation(FItems, Offset);
}
