#include "projects/SV_GraphicPics.h"

#include "core/util/NumberUtils.h"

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

// ---- Ground water.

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

void TSVO_SpecialPics::Insert(TSVO_SpecialPic Pic)
{
    InsertSorted(std::move(Pic), [](const TSVO_SpecialPic& a, const TSVO_SpecialPic& b) { return a.LG < b.LG; });
}
