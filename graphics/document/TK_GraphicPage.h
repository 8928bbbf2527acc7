#pragma once

// STORED FORMAT: the page is stored in every graphic document and layout (sub-object 5). A
// change needs a round-trip test.

#include "config/KolvexPageParams.h"
#include "config/TK_PaperSizes.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// Page facts the graphic document sets while it calculates, prints or serves a page (run time).
struct TPageInformation {
    bool IsTiledQuickLayout = false;
    // The page whose image map is being built.
    quint32 LinkMapItemsPageNumber = 0;
    QString PortalServiceQuery;
    // 1 or more.
    qint32 PageCount = 1;
    // Tiled quick layouts spread the objects of the object manager over several pages.
    qint32 Tiled_SingleFrameCount = 0;
    qint32 Tiled_KOMObjectCount = 0;
    qint32 Tiled_ObjectStartIndex = 0;
    qint32 Tiled_MaxPageCount = 0;
    qint32 Tiled_CurrentPage = 0;
    // Quick-view printing.
    qint32 QVPrint_CheckedKOMObjects = 0;
    qint32 QVPrint_ValidKOMObjects = 0;
    qint32 QVPrint_FirstValidKOMObject = 0;
};

// The position points of the edited object, filled by the editor for the status bar and the
// mouse editing (run time).
struct TKL_ObjPKoord {
    // 0 cursor, 1 line end point, 3 circle, other values rectangle-like.
    quint8 ObjPointType = 0;
    qint32 ObjPointX1 = 0;
    qint32 ObjPointY1 = 0;
    qint32 ObjPointX2 = 0;
    qint32 ObjPointY2 = 0;
    // World values of the points.
    double ObjPointWX1 = 0;
    double ObjPointWY1 = 0;
    double ObjPointWX2 = 0;
    double ObjPointWY2 = 0;
    bool ObjFixed = false;
    quint8 ChangeStatus = 0;
    qint32 OldNewPointX1 = 0;
    qint32 OldNewPointY1 = 0;
    qint32 OldNewPointX2 = 0;
    qint32 OldNewPointY2 = 0;
    qint32 NewPointX1 = 0;
    qint32 NewPointY1 = 0;
    qint32 NewPointX2 = 0;
    qint32 NewPointY2 = 0;
};

// The paper of a page (class id 168): its size lives in the paper size (centimetres); the
// sizes in 1/10 mm are derived on every access. The old format fields are written for readers
// of older files and refreshed before every write.
class TKClass_PageParams : public TK_Kolvex, public IKolvexPageParams {
    TK_DECLARE_CLASS(TKClass_PageParams, TK_Kolvex)
public:
    static constexpr quint8 PropOldPageFormat = 1;
    static constexpr quint8 PropOldPageLandscape = 2;
    static constexpr quint8 PropPrevPageSizeX = 3;
    static constexpr quint8 PropPrevPageSizeY = 4;
    static constexpr quint8 ObjPaperSize = 5;
    static constexpr quint8 PropAllowQuickConfig = 6;
    static constexpr quint8 ObjPaperSizes = 7;

    // The standard format index of the page (0 A5 ... 5 A0, 6 none); default 1.
    quint8 OldPageFormat() const { return GetPVByte(PropOldPageFormat); }
    void SetOldPageFormat(quint8 value) { SetPVByte(PropOldPageFormat, value); }
    bool OldPageLandscape() const { return GetPVBoolean(PropOldPageLandscape); }
    void SetOldPageLandscape(bool value) { SetPVBoolean(PropOldPageLandscape, value); }
    // 1/10 mm; defaults 2100 and 2970. A fresh paper size takes its size from them.
    qint32 PrevPageSizeX() const { return GetPVInt32(PropPrevPageSizeX); }
    void SetPrevPageSizeX(qint32 value) { SetPVInt32(PropPrevPageSizeX, value); }
    qint32 PrevPageSizeY() const { return GetPVInt32(PropPrevPageSizeY); }
    void SetPrevPageSizeY(qint32 value) { SetPVInt32(PropPrevPageSizeY, value); }
    TKClass_PaperSize* PaperSize() const { return GetObjectAs<TKClass_PaperSize>(ObjPaperSize); }
    // The layout offers its paper size as a quick setting (the list PaperSizes).
    bool AllowQuickConfig() const { return GetPVBoolean(PropAllowQuickConfig); }
    void SetAllowQuickConfig(bool value) { SetPVBoolean(PropAllowQuickConfig, value); }
    TKClass_PaperSizes* PaperSizes() const { return GetObjectAs<TKClass_PaperSizes>(ObjPaperSizes); }

    // Width and height of the paper size times 100, rounded half to even; writing stores the
    // value divided by 100.
    qint32 PageSizeX() const override;
    qint32 PageSizeY() const override;
    void SetPageSizeX(qint32 value);
    void SetPageSizeY(qint32 value);
    // The standard format index of the current size (6 for none).
    qint32 DefaultPageFormat() const;
    // The size of the standard format 0 to 5, exchanged when landscape; false, nothing changed,
    // for any other index.
    bool SetDefaultPageSizes(qint32 index, bool landscape);

    // A copy of the paper for the page setup's cancel (run time, owned).
    TKClass_PaperSize* OldPaperSize() const { return FOldPaperSize.get(); }
    // The size the page setup found when it was bound (run time).
    qint32 OldPageSizeX = 0;
    qint32 OldPageSizeY = 0;
    // Copies PaperSize into OldPaperSize, and back.
    void SetOldPaperSize();
    void RestorePaperSize();

    // ---- IKolvexPageParams ----
    TKClass_PaperSize* PagePaperSize() const override { return PaperSize(); }
    // The sizes into OldPageSizeX and OldPageSizeY, a copy of the paper size into OldPaperSize.
    void SetOldPaperSize(qint32 sizeX, qint32 sizeY, const TKClass_PaperSize* paperSize) override;
    bool IsLandscape() const override;
    bool SetPageAlign(bool landscape) override;
    // The paper size's Ident, so that the frame matches "21000+29700" whatever the name.
    QString PaperSizeIdent(const TKClass_PaperSize* paperSize) const override;

    // Message 1045 "Page layout".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 60; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The list of quick-setting sizes, only while AllowQuickConfig is set.
    void TreeViewUI_CreateChildNodes() override;
    // OldPageFormat and OldPageLandscape from the standard table, PrevPageSizeX and
    // PrevPageSizeY from the current size.
    void BeforeTKStore() override;

protected:
    TKClass_PageParams() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    TKOwned<TKClass_PaperSize> FOldPaperSize;
};

// The affine map between page positions (1/10 mm) and world coordinates, one axis at a time
// (class id 169).
class TKClass_ProjectionParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ProjectionParams, TK_Kolvex)
public:
    static constexpr quint8 PropPaperPosX = 1;
    static constexpr quint8 PropPaperPosY = 2;
    static constexpr quint8 PropWorldPosX = 3;
    static constexpr quint8 PropWorldPosY = 4;
    static constexpr quint8 PropScaleX = 5;
    static constexpr quint8 PropScaleY = 6;
    static constexpr quint8 PropXDirectionRight = 7;
    static constexpr quint8 PropYDirectionDown = 8;
    static constexpr quint8 PropUseProjection = 9;

    // The reference point on the page and in the world.
    qint32 PaperPosX() const { return GetPVInt32(PropPaperPosX); }
    void SetPaperPosX(qint32 value) { SetPVInt32(PropPaperPosX, value); }
    qint32 PaperPosY() const { return GetPVInt32(PropPaperPosY); }
    void SetPaperPosY(qint32 value) { SetPVInt32(PropPaperPosY, value); }
    double WorldPosX() const { return GetPVReal(PropWorldPosX); }
    void SetWorldPosX(double value) { SetPVReal(PropWorldPosX, value); }
    double WorldPosY() const { return GetPVReal(PropWorldPosY); }
    void SetWorldPosY(double value) { SetPVReal(PropWorldPosY, value); }
    // World units per 1/10 mm; default 0.01.
    double ScaleX() const { return GetPVReal(PropScaleX); }
    void SetScaleX(double value) { SetPVReal(PropScaleX, value); }
    double ScaleY() const { return GetPVReal(PropScaleY); }
    void SetScaleY(double value) { SetPVReal(PropScaleY, value); }
    // World x grows with page x; world y grows downwards. Both default true.
    bool XDirectionRight() const { return GetPVBoolean(PropXDirectionRight); }
    void SetXDirectionRight(bool value) { SetPVBoolean(PropXDirectionRight, value); }
    bool YDirectionDown() const { return GetPVBoolean(PropYDirectionDown); }
    void SetYDirectionDown(bool value) { SetPVBoolean(PropYDirectionDown, value); }
    // Positions and sizes are shown in world coordinates with the page's unit lists.
    bool UseProjection() const { return GetPVBoolean(PropUseProjection); }
    void SetUseProjection(bool value) { SetPVBoolean(PropUseProjection, value); }

protected:
    TKClass_ProjectionParams() = default;
    void InitProperties() override;
};

// A display unit of world values (class id 170): how many world units make one unit.
class TKClass_ProjectionUnit : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ProjectionUnit, TK_Kolvex)
public:
    static constexpr quint8 PropProjectionUnitFactor = 1;
    static constexpr quint8 PropProjectionUnitName = 2;

    double ProjectionUnitFactor() const { return GetPVReal(PropProjectionUnitFactor); }
    void SetProjectionUnitFactor(double value) { SetPVReal(PropProjectionUnitFactor, value); }
    QString ProjectionUnitName() const { return GetPVString(PropProjectionUnitName); }
    void SetProjectionUnitName(const QString& value) { SetPVString(PropProjectionUnitName, value); }

    // The factor.
    QVariant GetSortValue() const override;

protected:
    TKClass_ProjectionUnit() = default;
    void InitProperties() override;
};

// Display units (class id 171), kept sorted by factor, largest first.
class TKClass_ProjectionUnits : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ProjectionUnits, TK_Kolvex)
public:
    TKClass_ProjectionUnit* Unit(qsizetype index) const;
    // Appends the unit and sorts the list.
    TKClass_ProjectionUnit* AddProjectionUnit(const QString& name, double factor);
    // Largest factor first.
    void SortByFactor();

    // Items of TKClass_ProjectionUnit.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Sorts the loaded list.
    void AfterInitProperties() override;

protected:
    TKClass_ProjectionUnits() = default;
    void InitProperties() override;
};

// A zoom view of the graphics window (class id 280): its centre (1/10 mm) and zoom.
class TKClass_PageView : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PageView, TK_Kolvex)
public:
    static constexpr quint8 PropCenterX = 1;
    static constexpr quint8 PropCenterY = 2;
    static constexpr quint8 PropZoom = 3;

    qint32 CenterX() const { return GetPVInt32(PropCenterX); }
    void SetCenterX(qint32 value) { SetPVInt32(PropCenterX, value); }
    qint32 CenterY() const { return GetPVInt32(PropCenterY); }
    void SetCenterY(qint32 value) { SetPVInt32(PropCenterY, value); }
    double Zoom() const { return GetPVReal(PropZoom); }
    void SetZoom(double value) { SetPVReal(PropZoom, value); }

protected:
    TKClass_PageView() = default;
    void InitProperties() override;
};

// The zoom history (class id 281), oldest first.
class TKClass_PageViews : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PageViews, TK_Kolvex)
public:
    TKClass_PageView* View(qsizetype index) const;
    TKClass_PageView* AddPageView(qint32 centerX, qint32 centerY, double zoom);

    // Items of TKClass_PageView.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_PageViews() = default;
    void InitProperties() override;
};

// The page of a graphic document or layout (class id 172): paper, projection, display units
// and the zoom history, with the texts of the editor's status bar.
class TKClass_GraphicPage : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicPage, TK_Kolvex)
public:
    static constexpr quint8 ObjPageParams = 1;
    static constexpr quint8 ObjProjectionParams = 2;
    static constexpr quint8 ObjPositionUnits = 3;
    static constexpr quint8 ObjSizeUnits = 4;
    static constexpr quint8 PropDefaultUnitFactor = 5;
    static constexpr quint8 PropDefaultUnitName = 6;
    static constexpr quint8 ObjPageViews = 7;
    static constexpr quint8 PropActivePageView = 8;
    // At most this many zoom views are kept.
    static constexpr qsizetype MaxPageViews = 16;

    TKClass_PageParams* PageParams() const { return GetObjectAs<TKClass_PageParams>(ObjPageParams); }
    TKClass_ProjectionParams* ProjectionParams() const
    {
        return GetObjectAs<TKClass_ProjectionParams>(ObjProjectionParams);
    }
    // Fresh: one unit with an empty name and factor 100.
    TKClass_ProjectionUnits* PositionUnits() const { return GetObjectAs<TKClass_ProjectionUnits>(ObjPositionUnits); }
    // Fresh: "km" 100000, "m" 100, "cm" 1.
    TKClass_ProjectionUnits* SizeUnits() const { return GetObjectAs<TKClass_ProjectionUnits>(ObjSizeUnits); }
    // Page units per display unit without projection; default 100.
    double DefaultUnitFactor() const { return GetPVReal(PropDefaultUnitFactor); }
    void SetDefaultUnitFactor(double value) { SetPVReal(PropDefaultUnitFactor, value); }
    // Default "cm".
    QString DefaultUnitName() const { return GetPVString(PropDefaultUnitName); }
    void SetDefaultUnitName(const QString& value) { SetPVString(PropDefaultUnitName, value); }
    // Fresh: one view at the centre of the page with zoom 1.
    TKClass_PageViews* PageViews() const { return GetObjectAs<TKClass_PageViews>(ObjPageViews); }
    quint8 ActivePageView() const { return GetPVByte(PropActivePageView); }
    void SetActivePageView(quint8 value) { SetPVByte(PropActivePageView, value); }

    // ---- Projection ----
    // World from page: WorldPos + Scale × (page − PaperPos), or × (PaperPos − page) against
    // the direction.
    double GetWX(qint32 x) const;
    double GetWY(qint32 y) const;
    // Page from world: PaperPos ± round((world − WorldPos) / Scale), halves to even. A scale of
    // 0, a result that is not finite or one beyond the 32-bit range gives PaperPos.
    qint32 GetPX(double x) const;
    qint32 GetPY(double y) const;
    // ": %0.2f %s": with projection the world value in the first unit of the list whose factor
    // is below the value's magnitude (else the last unit; an empty list shows the value with
    // DefaultUnitName); without projection the page value / DefaultUnitFactor in DefaultUnitName.
    QString GetKoordTxt(qint32 pageCoordinate, const TKClass_ProjectionUnits* units, double worldCoordinate) const;

    // ---- Status bar (each text begins with a blank) ----
    // From ObjPosPoint: "Cur X"/"Cur Y" for the cursor, else "Pos X"/"Pos Y", with point 1 and
    // the position units.
    QString GetPosXTxt() const;
    QString GetPosYTxt() const;
    // "End X" for a line, "Radius" for a circle, else "Width", with point 2 and the size units;
    // empty for the cursor.
    QString GetWideXTxt() const;
    // "End Y" for a line, else "Height"; empty for the cursor and a circle.
    QString GetWideYTxt() const;
    // A page position or size converted with GetWX/GetWY, with the position units.
    QString GetPagePosXTxt(qint32 x) const;
    QString GetPagePosYTxt(qint32 y) const;
    QString GetPageSizeXTxt(qint32 x) const;
    QString GetPageSizeYTxt(qint32 y) const;

    // ---- Zoom history ----
    // Frees the views after the active one; appends the view unless it equals the last one,
    // freeing the oldest beyond MaxPageViews; the last view becomes active.
    void AddView(qint32 centerX, qint32 centerY, double zoom);
    // Steps back (forward) and returns that view; false at the first (last) view.
    bool GetViewPrev(qint32& centerX, qint32& centerY, double& zoom);
    bool GetViewNext(qint32& centerX, qint32& centerY, double& zoom);

    // ---- Run time ----
    // The page of a multi-page graphic being shown or printed.
    qint32 ActiveGraphPage = 1;
    TPageInformation PageInformation;
    TKL_ObjPKoord ObjPosPoint;

    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // An active view beyond the last view becomes the last view.
    void AfterInitProperties() override;

protected:
    TKClass_GraphicPage() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    // Makes the view step places from the active one active and returns it; false without one.
    bool StepView(qint32 step, qint32& centerX, qint32& centerY, double& zoom);
    QString StatusText(quint16 labelMessage, qint32 pageCoordinate, const TKClass_ProjectionUnits* units,
                       double worldCoordinate) const;
};
