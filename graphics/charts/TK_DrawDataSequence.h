#pragma once

// STORED FORMAT: the data-sequence element is stored in graphic documents and layouts. A change
// needs a round-trip test.

#include "graphics/document/TK_GraphicElementar.h"

#include <memory>

class TKClass_DataSeq;
class TKClass_DataSeqSeries;
class TKClass_LegendItems;
class TKClass_KolvexObject;
class TKClass_Table;

// The graphic element that draws data sequences along depth (class id 138): the placement (1)
// and the data-sequence parameters (2). Its calculation and drawing come with the charts'
// calculation and drawing work.
class TKClass_DrawDataSequence : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawDataSequence, TKClass_GraphicElementar)
public:
    // The kind stored in the placement's Ident (KLOT_ESondi).
    static constexpr quint16 ElementKind = 35;

    // Child 2, the data-sequence parameters.
    TKClass_DataSeq* SOParams() const;
    // Their series.
    TKClass_DataSeqSeries* Series() const;
    // A change of the value axis: while the axis shares its scale, every series takes a copy
    // of it. The axis' own calculation comes with the charts' calculation work.
    void ParamAxisChange();
    // The statistics' layer services, answered by the statistic master object (the frame
    // object when none is set); nothing without an object.
    void AddGroundUnitData(TKClass_Table& ValueTable, TKClass_Table& DepthTable, const QString& Field);
    void GetSVMinMaxDepth(double& Top, double& Bottom);

    // ---- Run time ----
    // The project object whose layer description the statistics use; not owned. Empty until
    // the statistics first ask, then the frame object.
    TKClass_KolvexObject* StatisticMasterSV = nullptr;
    // Width of the column of single values; 0 without one.
    qint32 WertWide = 0;
    // Space kept right of the value area for marker texts.
    qint32 MinRightPlace = 0;
    // Height of the caption band.
    qint32 CaptionPlaceHigh = 20;
    qint32 UsedArangedSeriesCount = 0;
    // The object selected in a multi-object frame.
    QString SelectedMFrameObjectID;
    TKClass_LegendItems* LegendItems() const { return FLegendItems.get(); }

    // ElementName, else message 1066 "Data sequence".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 57; }
    quint8 CalculationLevel() const override { return 1; }
    // Message 1066, followed by " (Master)" (1082) for the master of its group.
    QString GetObjName() override;
    // Message 1038 "Automatic" in parentheses.
    QString GetEmptyParameterTVName() override;
    qint32 GetDefaultBasePX() override { return 150; }
    TK_Kolvex* GetLegendItems() override;
    // The libraries of the parameters' fills and symbols (ChangeZOZAVAD as there).
    void LoadSgnSymTabs(const QString& DefaultSignLib) override;
    // The scale parameters of the nearest ancestor that has them.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // The placement's Ident becomes KLOT_ESondi.
    void AfterInitProperties() override;

protected:
    TKClass_DrawDataSequence();
    ~TKClass_DrawDataSequence() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    TKClass_KolvexObject* StatisticMaster();

    TKOwned<TKClass_LegendItems> FLegendItems;
};
