#pragma once

#include "graphics/document/KolvexSectionSitePlanModel.h"

// The graphic document's section and site-plan interface answered by the section classes: the
// scales of the master section, the section around an object, whether a section is being worked
// on, has vertices or placed objects, paper x of a world point, the page it asks for and its
// drawn size, the recalculations the editor's change codes start, starting and stopping, the
// tree node to select and the conversion of a previous version's section. The other members
// keep the answers of the interface's own source until their classes answer them.
class TKolvexSectionModel : public IKolvexSectionSitePlanModel {
public:
    bool MasterSectionHorizontalScale(const TKClass_Graphic& Graphic, double& Scale) const override;
    bool MasterSectionVerticalScale(const TKClass_Graphic& Graphic, double& Scale) const override;
    // The nearest section around the object (the object itself when it is one); none.
    TK_Kolvex* SectionOf(const TKClass_Graphic& Graphic, const TK_Kolvex* Object) const override;
    bool SectionWorkStarted(const TK_Kolvex* Section) const override;
    qint32 CalculatePaperX(const TK_Kolvex* Section, double X, double Y, bool& Ok) const override;
    // The line of section has vertices.
    bool SectionHasPoints(const TK_Kolvex* Section) const override;
    // The master section's cut of the surface (TKClass_Section::LoadTin); false without a
    // projection.
    bool LoadTin(const TK_Kolvex* Section, const TKClass_ProjectionParams* Projection,
                 const QList<TRealPoint3D>& Points, TKClass_PolyPoints& PolyPoints) const override;
    bool SectionHasPlacedObjects(const TK_Kolvex* Section) const override;
    bool FindSectionSceneName(const TK_Kolvex* Section, quint8 Layer, qint32 SceneID, QString& Name) const override;
    bool SectionKonfigurePage(const TK_Kolvex* Section) const override;
    // SchnittLCMM and SchnittHCMM.
    void SectionDrawnSize(const TK_Kolvex* Section, qint32& Width, qint32& Height) const override;
    // Kind 0 scenes changed, 1 scenes loaded, 2 scene objects changed.
    void SectionObjectsChanged(TK_Kolvex* Section, qint32 Kind) const override;
    void SectionDimensionChanged(TK_Kolvex* Section) const override;
    // The section's reaction; Repaint is left as the graphic's update area holds it.
    void SectionPropChange(TK_Kolvex* Section, TK_Kolvex* Sender, quint16 Code, TKRect& Repaint) const override;
    // 1 the objects, 2 the line, 3 the parameters, 4 the scenes.
    void SelectSectionNode(TK_Kolvex* Section, qint32 Node) const override;
    void SectionStartStop(TK_Kolvex* Section) const override;
    void ConvertOldSection(TK_Kolvex* Section, const TKLO_Schnitt& Old) const override;
    bool SectionMustShowFinishDialog(const TK_Kolvex* Section) const override;
    // Not a user call.
    bool FinishSection(TK_Kolvex* Section) const override;
    void RefreshSectionObjects(TK_Kolvex* Section) const override;
    bool SectionLayerInfo(const TK_Kolvex* LayerInfos, qsizetype Index, QString& Name,
                          TKClass_SignOutLine& SignOutLine) const override;

    // ---- The site plans (KolvexSectionModel_SitePlans.cpp): the master site plan and the
    //      sub-site plans answer as TKClass_SitePlan; records kept of another class keep the
    //      interface's own answers ----
    void AddSitePlanNames(const TKClass_Graphic& Graphic, TStringList& Names) const override;
    TK_Kolvex* FindSitePlan(const TKClass_Graphic& Graphic, const QString& Name) const override;
    bool MasterSitePlanScale(const TKClass_Graphic& Graphic, double& Scale) const override;
    // The nearest site plan around the object (the object itself when it is one); none.
    TK_Kolvex* SitePlanOf(const TKClass_Graphic& Graphic, const TK_Kolvex* Object) const override;
    void SitePlansObjectsFromLayoutOverview(TKClass_Graphic& Graphic, TKClass_KQResult* Result) const override;
    // Every layout-overview plan drops its objects.
    void SitePlansClearLayoutOverviewObjects(TKClass_Graphic& Graphic) const override;
    // The sections' side (the master section, then the sub-sections in collection order), then
    // the site plans' side (every site plan of the graphic).
    void CheckExchangeDataBaseLinks(TKClass_Graphic& Graphic, const QString& ADCDatabaseName,
                                    bool Force) const override;
    void ExchangeGraphicLinks(TKClass_Graphic& Graphic, const TKClass_ProjectParams& Source,
                              const TKClass_ProjectParams& Destination, qint32 OldLocationID,
                              qint32 NewLocationID) const override;
    void CheckSitePlanObjects(TK_Kolvex* SitePlan, qint32 Check) const override;
    // Only the frame moved (sitecfl_OffsetFrame).
    void CheckSitePlanPositions(TK_Kolvex* SitePlan) const override;
    // Node 0 the objects, 1 the parameters, 2 the scenes.
    void SelectSitePlanNode(TK_Kolvex* SitePlan, qint32 Node) const override;
    void SitePlanStartStop(TK_Kolvex* SitePlan) const override;
    bool SitePlanWorkStarted(const TK_Kolvex* SitePlan) const override;
    // The top-level elements on the layers of the kind (3 section, 4 site-plan layers) one step
    // to the front or back, for a section and a site plan alike.
    void MoveLayerElements(TKClass_Graphic& Graphic, TK_Kolvex* Owner, qint32 LayerKind, bool Forward,
                           TKRect& Repaint) const override;
    void SitePlansElementDeleted(TKClass_Graphic& Graphic, const TK_Kolvex* Element) const override;
    // The layout overview's scale setting, handled by the master site plan.
    TK_Kolvex* SitePlanQVClassHandler(const TKClass_Graphic& Graphic, TK_Kolvex* Setting) const override;
    bool SitePlanQVPrepareConfigClass(const TKClass_Graphic& Graphic, TK_Kolvex* Setting) const override;
    void SitePlanQVDoPropChange(const TKClass_Graphic& Graphic, TK_Kolvex* Setting, quint16 ActionCode) const override;
    bool SitePlanKonfigurePage(const TK_Kolvex* SitePlan) const override;
    void SitePlanDrawnSize(const TK_Kolvex* SitePlan, qint32& Width, qint32& Height) const override;
    void SitePlanPosition(const TK_Kolvex* SitePlan, qint32& X, qint32& Y) const override;
    bool SitePlanHasObjects(const TK_Kolvex* SitePlan) const override;
    void SetSitePlanCoordFieldNames(TK_Kolvex* SitePlan, const QString& XCoordFieldName,
                                    const QString& YCoordFieldName) const override;
    void SitePlanObjectsFromTable(TK_Kolvex* SitePlan, const QString& DatabaseName,
                                  const TKClass_Table& Table) const override;
    void SetSitePlanRange(TK_Kolvex* SitePlan, double MinRP, double MaxRP, double MinHP, double MaxHP) const override;
    void SitePlanFrameChanged(TK_Kolvex* SitePlan) const override;
    void ConvertOldSitePlan(TK_Kolvex* SitePlan, const TKLO_Plan& Old) const override;

private:
    // The site plans' shares of the two link members (KolvexSectionModel_SitePlans.cpp).
    void SitePlansCheckExchangeDataBaseLinks(TKClass_Graphic& Graphic, const QString& ADCDatabaseName, bool Force) const;
    void SitePlansExchangeGraphicLinks(TKClass_Graphic& Graphic, const TKClass_ProjectParams& Source,
                                       const TKClass_ProjectParams& Destination) const;
};

// The program's model, installed by the library's services step.
const TKolvexSectionModel& KolvexSectionModel();
