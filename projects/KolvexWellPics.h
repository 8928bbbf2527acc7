#pragma once
// Picture records of a well construction diagram: what the project object computes from its
// well tables and the well drawing paints. The log and well graphics subsystem owns these record
// types; until it takes them over, they are defined here as plain records and sorted lists.
// Depths are metres along the borehole, diameters millimetres.

#include "core/model/KolvexTranslationTypes.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <algorithm>
#include <vector>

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
