#include "projects/SV_GraphicPics.h"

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
