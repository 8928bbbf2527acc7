#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class TK_Kolvex;
class TKClass_Graphic;
class TStringList;
class TKClass_KQResult;
class TKClass_ProjectParams;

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
};

// The installed model, else the answers of the kept records.
const IKolvexSectionSitePlanModel& SectionSitePlanModel();
// None restores the answers of the kept records. The model is not owned.
void InstallSectionSitePlanModel(const IKolvexSectionSitePlanModel* Model);
