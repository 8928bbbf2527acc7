#pragma once
// Picture records of the column graphics that the project object fills from the layer and
// ground-water data of an object: ground-water levels, layers with their interbedding
// components, component columns, consistency columns and the grain-fraction shares of one
// layer. Plain records, never streamed; the lists own their items. Depths are metres below the
// object's reference point.

#include "projects/KolvexWellPics.h"

#include "dictionaries/KolvexFillComponents.h"
#include "graphics/primitives/GDI_KTC.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>
#include <vector>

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
};

// Sorted by LG; a new level goes before the levels of an equal depth.
class TSVO_GWaterPics : public TSVO_SortedPicList<TSVO_GWaterPic> {
public:
    void Insert(TSVO_GWaterPic Pic);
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
};

// ---- Layers.

enum TSVO_LayerDrawType : quint8 { svoldt_mainlayer, svoldt_interbedding, svoldt_sequence, svoldt_merge, svoldt_nodraw };

struct TSVO_LayerPic {
    TSVO_LayerPic() = default;
    TSVO_LayerPic(double AHG, double ALG, const TDIN_Sign& ADINSign, const TDIN_Kons& ADINKons);
    // An empty gap layer, not drawn.
    TSVO_LayerPic(double AHG, double ALG);

    double HG = 0.0;
    double LG = 0.0;
    TDIN_Sign FillSign;
    TDIN_Kons Konsistenz;
    TSVO_LayerDrawType DrawType = svoldt_mainlayer;
    // Created with the first component.
    std::unique_ptr<TSVO_ComponentPicsWeight> SubPics;

    TSVO_ComponentPicsWeight& SubPicsNeeded();
    bool HasSubPics() const { return SubPics && !SubPics->IsEmpty(); }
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

    std::vector<TSVO_LayerPic> Items;
};

// ---- Consistency columns.

struct TSVO_SpecialPic {
    double HG = 0.0;
    double LG = 0.0;
    TDIN_Kons Konsistenz;
};

// Sorted by LG; a new picture goes before the pictures of an equal bottom.
class TSVO_SpecialPics : public TSVO_SortedPicList<TSVO_SpecialPic> {
public:
    void Insert(TSVO_SpecialPic Pic);
};
