#pragma once

#include "graphics/document/KolvexSectionSitePlanModel.h"

// The graphic document's section and site-plan interface answered by the section classes: the
// scales of the master section, the section around an object, whether a section is being worked
// on, has vertices or placed objects, and paper x of a world point. The other members keep the
// answers of the interface's own source until their classes answer them.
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
    bool SectionHasPlacedObjects(const TK_Kolvex* Section) const override;
    bool FindSectionSceneName(const TK_Kolvex* Section, quint8 Layer, qint32 SceneID, QString& Name) const override;
};

// The program's model, installed by the library's services step.
const TKolvexSectionModel& KolvexSectionModel();
