/*
 * Stands in for a site plan so that scenes and parameters can be tested without a real one. It
 * owns a parameters object and a scenes object as children, answers the owner questions from plain
 * fields that a test may set, and appends each notification to Calls for the test to compare in
 * order.
 */
#pragma once

#include "graphics/siteplans/TK_SitePlanParams.h"
#include "graphics/siteplans/TK_SitePlanScene.h"

#include <QtCore/QStringList>

// A site plan as the scenes and parameters see it: parameters (3) and scenes (4), whether it has
// objects, and a record of what was asked of it.
class TKTest_SitePlan : public TK_Kolvex, public ISitePlanOwner {
    TK_DECLARE_CLASS(TKTest_SitePlan, TK_Kolvex)
public:
    static constexpr quint8 ObjParams = 3;
    static constexpr quint8 ObjScenes = 4;

    TKClass_SitePlanParams* Params() const { return GetObjectAs<TKClass_SitePlanParams>(ObjParams); }
    TKClass_SitePlanScenes* SitePlanScenes() const override { return GetObjectAs<TKClass_SitePlanScenes>(ObjScenes); }
    bool SitePlanHasObjects() const override { return HasObjects; }
    void CheckSitePlanLayers(TKClass_SitePlanScene* Scene) override
    {
        // The layer is recorded before it is replaced. With the default counter the first scene
        // asked for gets layer 7 and the next one 8.
        Calls << QStringLiteral("layers %1 %2").arg(Scene->SceneName()).arg(Scene->Layer());
        Scene->SetLayer(qint16(NextLayer++));
    }
    void BeforeDeleteSitePlanScene(TKClass_SitePlanScene* Scene) override
    {
        Calls << QStringLiteral("delete %1").arg(Scene->SceneName());
    }
    void QView_ParametersChanged() override { Calls << QStringLiteral("parameters"); }

    bool HasObjects = false;
    qint32 NextLayer = 7;
    QStringList Calls;

protected:
    TKTest_SitePlan() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // Both children are created with the plan, under the ids that the getters above use.
        InitKolvexClass(ClassOf<TKClass_SitePlanParams>(), ObjParams);
        InitKolvexClass(ClassOf<TKClass_SitePlanScenes>(), ObjScenes);
    }
};
