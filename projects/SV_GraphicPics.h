#pragma once
// Picture records of the column graphics: what the project object computes from an object's
// tables for one column element (layer texts, samples, the well construction) and the element
// draws. Plain records and lists, never streamed. Depths are metres along the borehole,
// diameters millimetres.

#include "core/model/KolvexTranslationTypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <algorithm>
#include <vector>

class TKClass_Record;

enum TSVO_WellPicDrawType : quint8 { svowpdt_draw, svowpdt_nodraw };

// The filling of the annulus over one interval.
struct TSVO_BackFillPic {
    double HG = 0.0;
    double LG = 0.0;
    // The width of the filling; 0: the width of the pipes.
    qint32 Dum = 0;
    TDrawSign FillSign;
    qint32 LineType = 0;
    TSVO_WellPicDrawType DrawElType = svowpdt_draw;

    static TSVO_BackFillPic Create(double AHG, double ALG, qint32 ADum, const TDrawSign& AFillSign, qint32 ALineType);
};

// One piece of a pipe string, a special element or a filter section (Folge 0).
struct TSVO_WellPic {
    quint8 Folge = 0;
    double HG = 0.0;
    double LG = 0.0;
    qint32 Dum = 0;
    // The borehole diameter at HG.
    qint32 HGBLDum = 0;
    // Wall thickness; a negative value is a fixed line width in the sign's units.
    double Ws = 0.0;
    TDrawSign FillSign;
    quint8 DrawType = 0;
    quint8 DrawOrder = 0;
    quint8 LineType = 0;
    quint8 SymbolNr = 0;
    TSVO_WellPicDrawType DrawElType = svowpdt_draw;

    // A bottom above the top is raised to the top.
    static TSVO_WellPic Create(quint8 AFolge, double AHG, double ALG, qint32 ADum, qint32 AHGBLDum, double AWs,
                               const TDrawSign& AFillSign, quint8 ADrawType, quint8 ADrawOrder, quint8 ALineType,
                               quint8 ASymbolNr);
    // A groundwater mark inside a pipe string: a point at ATiefe of draw type 4, drawn last (7).
    static TSVO_WellPic CreateGW(quint8 AFolge, double ATiefe, qint32 AHGBLDum);
};

// A label beside the well.
struct TSVO_WellTextPic {
    // The depth the label points to.
    double Teufe = 0.0;
    // 0: to the borehole wall, 1: to a pipe axis, 2: to a pipe axis shifted by HalfDum.
    quint8 Align = 0;
    // Align 0: a diameter (-1 none); 1 and 2: a pipe-string number (-1 the well axis).
    qint32 FolgDum = -1;
    qint32 HalfDum = -1;
    QString Beschrift;
    // Mark the target point with a dot.
    bool DrawMurmel = false;
    TSVO_WellPicDrawType DrawElType = svowpdt_draw;

    static TSVO_WellTextPic Create(double ATeufe, quint8 AAlign, qint32 AFolgDum, qint32 AHalfDum,
                                   const QString& ABeschrift, bool ADrawMurmel);
};

// A list kept sorted by its key; a new item goes before the items with an equal key.
template <typename T>
class TSVO_SortedPicList {
public:
    qsizetype Count() const { return qsizetype(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    const T& Item(qsizetype index) const { return FItems.at(size_t(index)); }
    T& Item(qsizetype index) { return FItems.at(size_t(index)); }
    typename std::vector<T>::const_iterator begin() const { return FItems.begin(); }
    typename std::vector<T>::const_iterator end() const { return FItems.end(); }
    void Clear() { FItems.clear(); }

protected:
    template <typename Less>
    void InsertSorted(T item, Less less)
    {
        FItems.insert(std::lower_bound(FItems.begin(), FItems.end(), item, less), std::move(item));
    }

    std::vector<T> FItems;
};

// Sorted by HG.
class TSVO_BackFillPics : public TSVO_SortedPicList<TSVO_BackFillPic> {
public:
    void Insert(TSVO_BackFillPic Pic);
};

// Sorted by Folge, then HG.
class TSVO_WellPics : public TSVO_SortedPicList<TSVO_WellPic> {
public:
    void Insert(TSVO_WellPic Pic);
};

// Sorted by Teufe.
class TSVO_WellTextPics : public TSVO_SortedPicList<TSVO_WellTextPic> {
public:
    void Insert(TSVO_WellTextPic Pic);
};

// The distinct depths at which the well changes, ascending; a depth already held adds nothing.
class TSVO_WellDepthPics : public TSVO_SortedPicList<double> {
public:
    void Insert(double Depth);
};

// The text of one layer of a text column.
struct TSVO_LayerText {
    QString TheText;
    double LG = 0.0;
    // The record the text was made from; not owned, none for a configurable layer description.
    const TKClass_Record* LayerRecord = nullptr;

    void RecalcBoreholeAngle(double AngleFactor) { LG *= AngleFactor; }
    void RecalcElevation(double Offset) { LG += Offset; }
};

// The layer texts in the order they were added, until SortUp.
class TSVO_LayerTexts {
public:
    qsizetype Count() const { return FItems.size(); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    const TSVO_LayerText& Item(qsizetype index) const { return FItems.at(index); }
    TSVO_LayerText& Item(qsizetype index) { return FItems[index]; }
    QList<TSVO_LayerText>::const_iterator begin() const { return FItems.begin(); }
    QList<TSVO_LayerText>::const_iterator end() const { return FItems.end(); }
    void Add(TSVO_LayerText Text) { FItems.append(std::move(Text)); }
    void Clear() { FItems.clear(); }
    // By depth; texts of one depth keep their order.
    void SortUp();
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);

private:
    QList<TSVO_LayerText> FItems;
};

// The text of one sub-layer, placed at BeiTiefe.
struct TSVO_SubLayerText {
    double HG = 0.0;
    double LG = 0.0;
    double BeiTiefe = 0.0;
    double SortTiefe = 0.0;
    QString TheText;

    static TSVO_SubLayerText Create(double AHG, double ALG, double ABeiTiefe, double ASortTiefe);
    // The sort depth stays.
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};

// Sorted by SortTiefe.
class TSVO_SubLayerTexts : public TSVO_SortedPicList<TSVO_SubLayerText> {
public:
    void Insert(TSVO_SubLayerText Text);
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};

// One sample of a sample column.
struct TSVO_SamplePic {
    double HG = 0.0;
    double LG = 0.0;
    TDrawSign FillSign;
    quint8 DrawType = 0;
    quint8 LineType = 0;
    QString TheText;
    qint32 SymbolNr = 0;

    static TSVO_SamplePic Create(double AHG, double ALG, const TDrawSign& AFillSign, quint8 ADrawType,
                                 quint8 ALineType, const QString& ATheText, qint32 ASymbolNr);
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};

// Sorted by LG.
class TSVO_SamplePics : public TSVO_SortedPicList<TSVO_SamplePic> {
public:
    void Insert(TSVO_SamplePic Pic);
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};
