#pragma once

// STORED FORMAT: the data-sequence element is stored in graphic documents and layouts. A change
// needs a round-trip test.

#include "graphics/document/TK_GraphicElementar.h"

#include <memory>

class TKClass_DataSeq;
class TKClass_DataSeqParam;
class TKClass_DataSeqSerie;
class TKClass_DataSeqSeries;
class TKClass_LegendItems;
class TKClass_KolvexObject;
class TKClass_Table;
class TKClass_ValueAxisParams;
class TDataSequenceObjectData;

// The graphic element that draws data sequences along depth (class id 138): the placement (1)
// and the data-sequence parameters (2). Calculation (TK_DrawDataSequence_Calculation.cpp): the
// series loaded from the frame objects (TK_DrawDataSequence_Loading.cpp), widths, base offsets,
// result code and the group's page layout. Pick lists and parameter trees of the property
// editor: TK_DrawDataSequence_PickLists.cpp. Result codes (CalcError): 5 value area narrower
// than the widest single value, 9 width outside 0..10000, 12 no series to arrange side by side;
// the others are the base's.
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

    // The smallest and largest value of all series when the element has pictures; 0 and 0.
    void GetDataSeqValueRange(double& From, double& To);
    // The shared scale when UseMasterSkala is set or there is no series, else the first
    // series' own axis.
    TKClass_ValueAxisParams* GetMainValueAxisParams() const;
    // An empty element that still shows its frame: DrawWithOutData, a frame object, no master
    // series and not the master.
    bool CheckDrawWithOutData();
    // The position point minus BasePX and BasePY.
    void PosPoint2XY(qint32 PosPX, qint32 PosPY, qint32& AX, qint32& AY) const;
    // The colour of the placeholder of an element that is not calculated (0x00BBGGRR): 0xFF0000
    // without frame object, 255 with pictures and CalcError not 12, 0xFF00FF otherwise; false
    // (no placeholder) in a section layer.
    bool ErrorFrameColor(quint32& Color);
    static constexpr quint32 ErrorNoObject = 0xFF0000;
    static constexpr quint32 ErrorNotCalculated = 0x0000FF;
    static constexpr quint32 ErrorNoData = 0xFF00FF;

    // ---- Loading (TK_DrawDataSequence_Loading.cpp) ----
    // Loads one series from its frame object or objects (not for the statistic kind).
    void LoadSerie(TKClass_DataSeqSerie& Serie);
    // Loads the values of one name into the target table by the parameter's source kind, then
    // applies the formulas.
    void LoadSerieValues(TKClass_DataSeqSerie& Serie, TKClass_KolvexObject& Object, const QString& Name,
                         const TKClass_DataSeqParam& Param, TKClass_Table& Target, const QString& AngleName,
                         bool WithAngle, const QString& OptionalMacro, bool IsLinkParam);
    // A series' first (or, with a link, second) final name is a data sequence registered for
    // the object.
    bool UseLocSondData(const TKClass_KolvexObject& Object) const;
    // The chart legend and the series legend of a series with master pictures.
    void CheckLegendChart(TKClass_DataSeqSerie& Serie);
    // The legend macros of the series resolved for its frame object (not for query parameters).
    void ResolveLegendMacros(TKClass_DataSeqSerie& Serie);
    // The frame object of a series: MFrameObjIndex - 1 (object 0 for index 0); none.
    TKClass_KolvexObject* SerieFrameObject(const TKClass_DataSeqSerie& Serie);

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

    TKRect CalculateScreenRefreshRectangle() override;
    bool IsLinkedTo(const QString& LinkName) override;
    void IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                         const TWO_System& World) override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    void DrawPositionFaks(TKolvexDC& DC, const TWO_System& World) override;
    using TKClass_GraphicElementar::GetMinElWide;
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    void CalcDraw(TKolvexDC& CalcDC) override;
    bool KeepInSectionBreakOff() override { return CalcOK; }
    void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY) override;
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    void GetProtokoll(QString& Text) override { Text.clear(); }
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    double GetMaxTiefe() override;
    double GetMaxTiefeParams() override;
    bool HasPict() override;
    qint32 PictCount() override;
    double PictLG(qint32 Picture) override;
    double PictHG(qint32 Picture) override;
    void GetSumAndMae(double& Sum, double& Mae) override;
    qint32 CalculateBasePX(const TWO_System& World) override;
    qint32 CalculateBasePY(const TWO_System& World) override;
    quint8 PrepareCalculation(const TWO_System& World) override;
    bool CalculatePlace(TKolvexDC& CalcDC, const TWO_System& World, QString& Text, double Thickness,
                        qint32 Picture) override;
    bool INFO_ElementDrawAllMFrameSeries() override;
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* QVSetting) override;
    bool QView_PrepareConfigClass(TK_Kolvex* QVSetting) override;
    void QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode) override;
    bool QView_HasQVSelectors(TStringList* List) override;
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& Parameter) override;
    void FinalLegendCalculation() override;
    void RefreshDependingElements() override;
    void MFrameGetUsedObjects(TKClass_IDList& IDs) override;

    // ---- Pick lists (TK_DrawDataSequence_PickLists.cpp) ----
    // Message 2715.
    QString TabList_GetInfoHint(qint32 PropID) const override;
    void TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List) override;
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                            QString& InfoHint) override;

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
