#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class TK_Kolvex;
class TKClass_Graphic;
class TStringList;
class TKClass_KQResult;
class TKClass_ProjectParams;
class TKClass_ProjectionParams;
class TKClass_PolyPoints;
class TKClass_SignOutLine;
class TKClass_Table;
class TKLO_Plan;
class TKLO_Schnitt;
struct TKRect;
struct TRealPoint3D;

// The object checks of a site plan.
enum TKSitePlanCheck : qint32 {
    kspc_Properties = 0,
    kspc_SceneProperties = 1,
    kspc_Scale = 2,
    kspc_Scenes = 3,
    kspc_OffsetObjects = 4,
    kspc_SceneVisibility = 5,
    kspc_CalculationOptions = 6,
    // Re-places the objects and adds the new ones of the plan's object source.
    kspc_AddObjects = 7,
};

// What the elements of a graphic document ask of the sections and site plans the document holds
// (its master section, master site plan and sub-site plans). The sections library implements it
// and installs it at start. Until then these answers read the records the document keeps by
// their idents: the site-plan name (property 5), the horizontal scale of the section parameters
// (sub-object 3, property 2), the scale of their scale parameters (their sub-object 1, property
// 1) and the site-plan scale (the parameters, sub-object 3, property 1).
class IKolvexSectionSitePlanModel {
public:
    virtual ~IKolvexSectionSitePlanModel() = default;
    // Adds the names of the master site plan and of the sub-site plans, in that order; empty
    // names are left out.
    virtual void AddSitePlanNames(const TKClass_Graphic& Graphic, TStringList& Names) const;
    // The master or sub-site plan of that name, ignoring case; none. Not owned.
    virtual TK_Kolvex* FindSitePlan(const TKClass_Graphic& Graphic, const QString& Name) const;
    // The horizontal and the vertical scale of the master section and the scale of the master
    // site plan; false when the document holds none.
    virtual bool MasterSectionHorizontalScale(const TKClass_Graphic& Graphic, double& Scale) const;
    virtual bool MasterSectionVerticalScale(const TKClass_Graphic& Graphic, double& Scale) const;
    virtual bool MasterSitePlanScale(const TKClass_Graphic& Graphic, double& Scale) const;
    // The quick view: the master site plan handles the setting (none), fills it (false) and
    // applies its change (nothing) when the site-plan library answers.
    virtual TK_Kolvex* SitePlanQVClassHandler(const TKClass_Graphic& Graphic, TK_Kolvex* Setting) const;
    virtual bool SitePlanQVPrepareConfigClass(const TKClass_Graphic& Graphic, TK_Kolvex* Setting) const;
    virtual void SitePlanQVDoPropChange(const TKClass_Graphic& Graphic, TK_Kolvex* Setting, quint16 ActionCode) const;

    // The document's data services: the master site plan and every sub-site plan take their
    // objects from a query result (ObjectsFromLayoutOverview) or drop those objects again; the
    // master section, the sub-sections, the master site plan and the sub-site plans follow a
    // changed archive database name and exchanged project links. Nothing until the sections
    // library answers.
    virtual void SitePlansObjectsFromLayoutOverview(TKClass_Graphic& Graphic, TKClass_KQResult* Result) const;
    virtual void SitePlansClearLayoutOverviewObjects(TKClass_Graphic& Graphic) const;
    virtual void CheckExchangeDataBaseLinks(TKClass_Graphic& Graphic, const QString& ADCDatabaseName,
                                            bool Force) const;
    virtual void ExchangeGraphicLinks(TKClass_Graphic& Graphic, const TKClass_ProjectParams& Source,
                                      const TKClass_ProjectParams& Destination, qint32 OldLocationID,
                                      qint32 NewLocationID) const;

    // Property changes inside a section or site plan. The section or site plan around the
    // object (none until the sections library answers); the reactions of the editor's change
    // codes: the property-tree node to select, the section's objects changed (kind 0 scenes, 1
    // scenes loaded, 2 scene objects), its dimension, its objects refreshed, the site plan's
    // object checks (see TKSitePlanCheck) and position check, the drawing order of the layer
    // elements of a layer kind moved one step, and any other code handled by the section.
    // Rectangles are the page area to repaint.
    virtual TK_Kolvex* SectionOf(const TKClass_Graphic& Graphic, const TK_Kolvex* Object) const;
    virtual TK_Kolvex* SitePlanOf(const TKClass_Graphic& Graphic, const TK_Kolvex* Object) const;
    virtual void SelectSectionNode(TK_Kolvex* Section, qint32 Node) const;
    virtual void SelectSitePlanNode(TK_Kolvex* SitePlan, qint32 Node) const;
    virtual void SectionObjectsChanged(TK_Kolvex* Section, qint32 Kind) const;
    virtual void SectionDimensionChanged(TK_Kolvex* Section) const;
    virtual void RefreshSectionObjects(TK_Kolvex* Section) const;
    virtual void SectionPropChange(TK_Kolvex* Section, TK_Kolvex* Sender, quint16 Code, TKRect& Repaint) const;
    virtual void CheckSitePlanObjects(TK_Kolvex* SitePlan, qint32 Check) const;
    virtual void CheckSitePlanPositions(TK_Kolvex* SitePlan) const;
    // Starts or ends the construction of the site plan (nothing until the library answers).
    virtual void SitePlanStartStop(TK_Kolvex* SitePlan) const;
    // The site plan is under construction (false until the library answers).
    virtual bool SitePlanWorkStarted(const TK_Kolvex* SitePlan) const;
    // An element of the graphic is about to be freed: the site plans' objects drop their
    // references to it (only pointers are compared).
    virtual void SitePlansElementDeleted(TKClass_Graphic& Graphic, const TK_Kolvex* Element) const;
    virtual void MoveLayerElements(TKClass_Graphic& Graphic, TK_Kolvex* Owner, qint32 LayerKind, bool Forward,
                                   TKRect& Repaint) const;

    // What a section or site-plan document asks of its master section, sub-sections, master
    // site plan and sub-site plans. Until the sections library answers: no page is configured
    // (KonfigurePage false), drawn sizes 0, nothing is being worked on, no finish dialog is
    // needed and finishing succeeds, no scene names, no paper positions, no section points and
    // no surfaces, no placed objects and no layer infos.
    // The section's or site plan's parameters ask for the page to be sized to it.
    virtual bool SectionKonfigurePage(const TK_Kolvex* Section) const;
    virtual bool SitePlanKonfigurePage(const TK_Kolvex* SitePlan) const;
    // Drawn sizes in 1/10 mm (SchnittLCMM, SchnittHCMM; PlanLCMM, PlanHCMM) and the site plan's
    // position (XPosition, YPosition of its parameters).
    virtual void SectionDrawnSize(const TK_Kolvex* Section, qint32& Width, qint32& Height) const;
    virtual void SitePlanDrawnSize(const TK_Kolvex* SitePlan, qint32& Width, qint32& Height) const;
    virtual void SitePlanPosition(const TK_Kolvex* SitePlan, qint32& X, qint32& Y) const;
    // The section is being worked on.
    virtual bool SectionWorkStarted(const TK_Kolvex* Section) const;
    // Starts or stops the section's construction; nothing until the sections library answers.
    virtual void SectionStartStop(TK_Kolvex* Section) const;
    // The section needs the finish dialog (static or database-linked section objects), and the
    // finish itself: false when the user refused it.
    virtual bool SectionMustShowFinishDialog(const TK_Kolvex* Section) const;
    virtual bool FinishSection(TK_Kolvex* Section) const;
    // The scene name the section gives for the layer and scene id; false for none.
    virtual bool FindSectionSceneName(const TK_Kolvex* Section, quint8 Layer, qint32 SceneID, QString& Name) const;
    // The paper x of the world point on the section; Ok false when it cannot be computed.
    virtual qint32 CalculatePaperX(const TK_Kolvex* Section, double X, double Y, bool& Ok) const;
    // The section has section points (SchnittBrgC).
    virtual bool SectionHasPoints(const TK_Kolvex* Section) const;
    // The points that fall on the section line projected into page points of the polyline (with
    // their world positions); true when points were made.
    virtual bool LoadTin(const TK_Kolvex* Section, const TKClass_ProjectionParams* Projection,
                         const QList<TRealPoint3D>& Points, TKClass_PolyPoints& PolyPoints) const;
    // A sub-section holds placed objects; a sub-site plan holds objects.
    virtual bool SectionHasPlacedObjects(const TK_Kolvex* Section) const;
    virtual bool SitePlanHasObjects(const TK_Kolvex* SitePlan) const;
    // The section layer info at the index of the list (TKClass_SectionLayerInfos): its name
    // (property 1) and a copy of its fill and outline; false when there is none.
    virtual bool SectionLayerInfo(const TK_Kolvex* LayerInfos, qsizetype Index, QString& Name,
                                  TKClass_SignOutLine& SignOutLine) const;

    // What a search sets on a site plan: the coordinate fields of its object table
    // (XCoordFieldName, YCoordFieldName of its parameters), its objects taken from a table of
    // the database of the name (ObjectsFromTable), its world range (MinRP, MaxRP east, MinHP, MaxHP north) and the note
    // that its frame changed (FrameChanged). Nothing until the sections library answers.
    virtual void SetSitePlanCoordFieldNames(TK_Kolvex* SitePlan, const QString& XCoordFieldName,
                                            const QString& YCoordFieldName) const;
    virtual void SitePlanObjectsFromTable(TK_Kolvex* SitePlan, const QString& DatabaseName,
                                          const TKClass_Table& Table) const;
    virtual void SetSitePlanRange(TK_Kolvex* SitePlan, double MinRP, double MaxRP, double MinHP,
                                  double MaxHP) const;
    virtual void SitePlanFrameChanged(TK_Kolvex* SitePlan) const;

    // A document of the previous major version: its master section (SchnittParams) and master
    // site plan (PlanParams) converted into the document's (their CONV3TO5). Nothing until the
    // sections library answers: the new ones keep their defaults.
    virtual void ConvertOldSection(TK_Kolvex* Section, const TKLO_Schnitt& Old) const;
    virtual void ConvertOldSitePlan(TK_Kolvex* SitePlan, const TKLO_Plan& Old) const;
};

// The installed model, else the answers of the kept records.
const IKolvexSectionSitePlanModel& SectionSitePlanModel();
// None restores the answers of the kept records. The model is not owned.
void InstallSectionSitePlanModel(const IKolvexSectionSitePlanModel* Model);
