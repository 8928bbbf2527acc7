#pragma once
// Picture records of the column graphics: what the project object computes from an object's
// tables for one column element (layers, components, layer texts, samples, ground water, the
// well construction) and the element
// draws. Plain records and lists, never streamed. Depths are metres along the borehole,
// diameters millimetres.

#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_ClassDescriptor.h"
#include "dictionaries/KolvexFillComponents.h"
#include "graphics/primitives/GDI_KTC.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <algorithm>
#include <memory>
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
    void RecalcBoreholeAngle(double AngleFactor);
    // A piece that starts above 0 is cut at 0, one that ends there too is not drawn and
    // collapses to 0.
    void RecalcElevation(double Offset);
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
    void RecalcBoreholeAngle(double AngleFactor);
    // Clipped at 0 as a backfill piece.
    void RecalcElevation(double Offset);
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
    void RecalcBoreholeAngle(double AngleFactor);
    // A label above 0 moves to 0 and is not drawn.
    void RecalcElevation(double Offset);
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
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};

// A view of backfill pieces owned elsewhere, widest first (a new piece before those of an equal
// width). Emptied, never freed item by item; no depth corrections of its own.
class TSVO_BackFillPicsWide : public TSVO_SortedPicList<const TSVO_BackFillPic*> {
public:
    void Insert(const TSVO_BackFillPic* Pic);
};

// Sorted by Folge, then HG.
class TSVO_WellPics : public TSVO_SortedPicList<TSVO_WellPic> {
public:
    void Insert(TSVO_WellPic Pic);
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
    // The largest LG less the smallest HG of the pieces of pipe string FolgeNr; 0 without
    // pieces or when the span exceeds 1.7e37.
    double GetRohrFolgenLen(qint32 FolgeNr) const;
};

// Sorted by Teufe.
class TSVO_WellTextPics : public TSVO_SortedPicList<TSVO_WellTextPic> {
public:
    void Insert(TSVO_WellTextPic Pic);
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};

// The distinct depths at which the well changes, ascending; a depth already held adds nothing.
class TSVO_WellDepthPics : public TSVO_SortedPicList<double> {
public:
    // Depths below this are marks of depths shifted above the top; depth texts skip them.
    static constexpr double AboveTopDepth = -9999.0;

    void Insert(double Depth);
    void RecalcBoreholeAngle(double AngleFactor);
    // A depth that becomes negative is replaced by AboveTopDepth, held once.
    void RecalcElevation(double Offset);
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
    // Inserts at Index (0 to Count()).
    void Insert(qsizetype Index, TSVO_LayerText Text) { FItems.insert(Index, std::move(Text)); }
    // By depth; texts of one depth keep their order.
    void SortUp();
    // No text holds anything.
    bool IsEmptyText() const;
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

// A text placed at a page break of a log: its block (page coordinates, 1/10 mm), the extent of
// its layer on the page and the depths.
struct TSVO_UserBreakText {
    TSVO_UserBreakText(const QString& ATheText, bool AIsMain, qint32 AMainTop, qint32 AMainBottom, qint32 AMainRight,
                       qint32 ARealTop, qint32 ARealBottom, double ARHG, double ARLG, double APicHG, double APicLG);

    QString TheText;
    bool IsMain = false;
    qint32 MainTop = 0;
    qint32 MainBottom = 0;
    qint32 MainRight = 0;
    qint32 RealTop = 0;
    qint32 RealBottom = 0;
    double RHG = 0.0;
    double RLG = 0.0;
    double PicHG = 0.0;
    double PicLG = 0.0;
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

// ---- Ground water.

struct TSVO_GWaterPic {
    double LG = 0.0;
    quint8 GWType = 0;
    QString GWTypeText;
    QString Txt;
    QString Txt2;
    // The index of the source record; -1 for general data.
    qint32 SNumb = -1;
    qint32 GWColor = -1;

    void RecalcBoreholeAngle(double AngleFactor) { LG *= AngleFactor; }
    void RecalcElevation(double Offset) { LG += Offset; }
};

// Sorted by LG; a new level goes before the levels of an equal depth.
class TSVO_GWaterPics : public TSVO_SortedPicList<TSVO_GWaterPic> {
public:
    void Insert(TSVO_GWaterPic Pic);
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
    // The level that pairs with ForGW (an item of this list), or none.
    const TSVO_GWaterPic* FindSecondGW(const TSVO_GWaterPic& ForGW) const;
};

// ---- Grain-fraction shares of one layer.

struct TWBO_GA {
    QString SignCode;
    QString SignRepl;
    QString SignDExt;
    qint32 Intensity = 0;
    bool UseCommaSeparator = false;
    quint8 OriZahl = 0;
    quint8 SignProz = 0;
    quint8 RelWide = 0;
    quint8 RelStart = 0;
    qint32 SignNo1 = 0;
    qint32 SignNo2 = 0;
    quint32 SignC = 0;
    quint32 BackC = 0xFFFFFF;
};

// The shares ordered by OriZahl, highest first, equal ranks in order of arrival.
class TWBO_GAnteile final : public IKolvexFillComponents {
public:
    // Ignores an empty share (intensity 10, no signs, black on white); a share of the same code
    // and signs only takes the higher rank with its percentage.
    void AddAnteil(const QString& ASignCode, const QString& ASignRepl, const QString& ASignDExt, quint8 AIntensity,
                   bool AUseCommaSeparator, qint32 AOriZahl, qint32 ASignProz, quint8 ARelWide, qint32 ARelStart,
                   quint16 ASignNo1, quint16 ASignNo2, quint32 ASignC, quint32 ABackC) override;
    qsizetype Count() const { return qsizetype(Anteile.size()); }
    const TWBO_GA& Item(qsizetype index) const { return Anteile.at(size_t(index)); }
    void Clear() { Anteile.clear(); }

    std::vector<TWBO_GA> Anteile;
};

// ---- Components of a layer.

enum TSVO_ComponentDrawType : quint8 { svocdt_symbol, svocdt_layer };

struct TSVO_ComponentPic {
    TSVO_ComponentDrawType DrawType = svocdt_layer;
    double HG = 0.0;
    double LG = 0.0;
    double Mitte = 0.0;
    qint32 SymbolNr = 0;
    TDIN_Sign FillSign;
    // Share in percent; -1 unknown.
    qint32 Anteil = -1;
    qint32 Folge = 1;
    bool Transparent = false;

    // HG, LG and Mitte.
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};

// The request settings a log copies into its picture lists before filling them.
struct TSVO_PicRequest {
    quint8 ATRCDrv = 1;
    quint8 BSDrawTrc = 0;
    quint8 MergeLevel = 0;
    quint8 BackColorLevel = 0;
    quint8 SignLevel = 0;
    bool DoMerge = false;
    double Von = 0.0;
    double Bis = 0.0;
    bool AutoRange = true;
};

// All components of a log column, in insertion order.
class TSVO_ComponentPics : public TSVO_PicRequest {
public:
    qsizetype Count() const { return qsizetype(Items.size()); }
    const TSVO_ComponentPic& Item(qsizetype index) const { return Items.at(size_t(index)); }
    void Add(TSVO_ComponentPic Pic) { Items.push_back(std::move(Pic)); }
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);

    std::vector<TSVO_ComponentPic> Items;
};

// The components of one layer by Anteil, largest first; among equal shares the latest first;
// unknown shares last.
class TSVO_ComponentPicsWeight : public TSVO_SortedPicList<TSVO_ComponentPic> {
public:
    void Insert(TSVO_ComponentPic Pic);
    // Removes the components with a known share below MinProzent; the number left.
    qint32 EntferneAnteile(quint8 MinProzent);
    // Keeps the first Count components.
    void Truncate(qsizetype Count);
    // Scales the shares to a sum of 100 (an unknown share counts as an equal part).
    void NormiereZu100();
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};

// The drawing order of components owned elsewhere: by Folge ascending, a later-inserted one
// before those of an equal Folge. Emptied, never freed item by item; no depth corrections of
// its own.
class TSVO_ComponentPicsOrder : public TSVO_SortedPicList<const TSVO_ComponentPic*> {
public:
    void Insert(const TSVO_ComponentPic* Pic);
    // Every component of the weight list, in its order.
    void AddPicsPointer(const TSVO_ComponentPicsWeight& SubPics);
};

// ---- Layers.

enum TSVO_LayerDrawType : quint8 { svoldt_mainlayer, svoldt_interbedding, svoldt_sequence, svoldt_merge, svoldt_nodraw };

struct TSVO_LayerPic {
    TSVO_LayerPic();
    TSVO_LayerPic(double AHG, double ALG, const TDIN_Sign& ADINSign, const TDIN_Kons& ADINKons);
    // An empty gap layer, not drawn.
    TSVO_LayerPic(double AHG, double ALG);
    TSVO_LayerPic(TSVO_LayerPic&&) noexcept;
    TSVO_LayerPic& operator=(TSVO_LayerPic&&) noexcept;
    ~TSVO_LayerPic();

    double HG = 0.0;
    double LG = 0.0;
    TDIN_Sign FillSign;
    TDIN_Kons Konsistenz;
    TSVO_LayerDrawType DrawType = svoldt_mainlayer;
    // The layer record a layer query found the layer in (field 3 top, field 4 bottom); not
    // owned, none for layers that stem from no record.
    const TKClass_Record* LayerRecord = nullptr;
    // The classification record a layer query attached; owned, none until attached.
    TKOwned<TKClass_Record> KLQParams;
    // Created with the first component.
    std::unique_ptr<TSVO_ComponentPicsWeight> SubPics;

    TSVO_ComponentPicsWeight& SubPicsNeeded();
    bool HasSubPics() const { return SubPics && !SubPics->IsEmpty(); }
    // HG, LG and the components; the list clips, the layer does not.
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};

class TSVO_LayerPics : public TSVO_PicRequest {
public:
    qint32 BreakProz = 0;
    quint8 MaxInterCount = 3;
    quint8 MinInterPercent = 10;

    qsizetype Count() const { return qsizetype(Items.size()); }
    bool IsEmpty() const { return Items.empty(); }
    const TSVO_LayerPic& Item(qsizetype index) const { return Items.at(size_t(index)); }
    TSVO_LayerPic& Item(qsizetype index) { return Items.at(size_t(index)); }
    void Add(TSVO_LayerPic Pic) { Items.push_back(std::move(Pic)); }
    void Clear() { Items.clear(); }

    // The twelve settings of Source, not its items.
    void AssignProperties(const TSVO_LayerPics& Source);
    // By LG ascending; equal LG end in reverse order of their previous positions.
    void SortUp();
    // Gapless: the first top 0, every further top the bottom of the layer before it.
    void AdjustHG();
    void RecalcBoreholeAngle(double AngleFactor);
    // Nothing for 0. A positive offset first puts a gap layer from 0 to the offset on top; then
    // every other layer is shifted, one starting above 0 is cut at 0, and one ending there too
    // is not drawn and collapses to 0.
    void RecalcElevation(double Offset);

    std::vector<TSVO_LayerPic> Items;
};

// ---- Consistency columns.

struct TSVO_SpecialPic {
    double HG = 0.0;
    double LG = 0.0;
    TDIN_Kons Konsistenz;

    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};

// Sorted by LG; a new picture goes before the pictures of an equal bottom.
class TSVO_SpecialPics : public TSVO_SortedPicList<TSVO_SpecialPic> {
public:
    void Insert(TSVO_SpecialPic Pic);
    void RecalcBoreholeAngle(double AngleFactor);
    void RecalcElevation(double Offset);
};

// ---- Data sequences.

// What lies just outside the drawn depth range of a data sequence.
struct TSVO_DataSeqRangeInfo {
    // AutoRange, BeforeBegPicture -1, AfterRangeDepth 1.7e38; every other value 0 or false.
    void Reset();

    bool AutoRange = true;
    double BeforeRangeDepth = 0.0;
    double BeforeRangeValue = 0.0;
    bool BeforeRangeFnd = false;
    double BeforeRangeSecValue = 0.0;
    bool BeforeRangeSecFnd = false;
    qint32 BeforeBegPicture = -1;
    double AfterRangeDepth = 1.7e38;
    double AfterRangeValue = 0.0;
    bool AfterRangeFnd = false;
    double AfterRangeSecValue = 0.0;
    bool AfterRangeSecFnd = false;
};

// One value of a data sequence over HG to LG.
struct TSVO_DataSeqPic {
    static TSVO_DataSeqPic Create(double AHG, double ALG, double AWert, bool AWertOK, const QString& ATheText,
                                  qint32 AAngle);

    double HG = 0.0;
    double LG = 0.0;
    double Wert = 0.0;
    bool WertOK = false;
    QString TheText;
    double SecWert = 0.0;
    bool SecWertOK = false;
    double Angle = 0.0;
    bool HGCalculated = false;
    bool LGCalculated = false;
    quint32 PicColor = 0xFFFFFF;

    // Wert when WertOK, else 0; WertWasOK reports WertOK.
    double GetCalulationValue(bool& WertWasOK) const;
    void SetNewValue(double V);
    void RecalcBoreholeAngle(double AngleFactor);
    // LG always, HG only when it is above 0 (a value from the surface stays there).
    void RecalcElevation(double Offset);
};

// Sorted by LG, then HG; a new value before those of equal depths.
class TSVO_DataSeqPics : public TSVO_SortedPicList<TSVO_DataSeqPic> {
public:
    void Insert(TSVO_DataSeqPic Pic);
    // The first value whose LG equals ALG exactly, or none.
    TSVO_DataSeqPic* GetByLG(double ALG);
    void ResetRange() { RangeInfo.Reset(); }
    void RecalcBoreholeAngle(double AngleFactor);
    // Nothing for 0.
    void RecalcElevation(double Offset);

    TSVO_DataSeqRangeInfo RangeInfo;
};
