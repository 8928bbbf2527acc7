/*
 * Makes the depth-scale classes known to the model under their class ids and installs the
 * conversion of old depth-scale records. The start-up step runs RegisterGraphicsDepthScaleClasses,
 * which does both.
 */
#include "graphics/depthscale/GraphicsDepthScaleStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/depthscale/TK_DrawDepthScale.h"
#include "graphics/document/TK_Graphic_Convert.h"
#include "graphics/primitives/GraphicsClassIDs.h"

#include <QtCore/QString>

void InstallDepthScaleOldElementConversion()
{
    InstallOldElementConversion(KLOT_EMSkala, [](TKClass_GraphicElementar& element, const TKLO_EBasis& old) {
        // The element and the old record are both checked for their type, and the parameters for
        // null; if one check fails, the element stays unconverted. The const_cast is there for the
        // type check only, since CONV3TO5 takes the old parameters by const reference.
        auto* scale = ObjectAs<TKClass_DrawDepthScale>(&element);
        auto* column = ObjectAs<TKLO_EMSkala>(const_cast<TKLO_EBasis*>(&old));
        if (scale && column && scale->DrawParam())
            scale->DrawParam()->CONV3TO5(column->DrawParam);
    });
}

void RegisterGraphicsDepthScaleClasses()
{
    InstallDepthScaleOldElementConversion();
    RegisterModelClass<TKClass_DepthScaleAxis>(DepthScaleAxisClassID);
    RegisterModelClass<TKClass_DepthScaleText>(DepthScaleTextClassID);
    RegisterModelClass<TKClass_DepthScaleGraphic>(DepthScaleGraphicClassID);
    RegisterModelClass<TKClass_DepthScale>(DepthScaleClassID);
    RegisterModelClass<TKClass_DrawDepthScale>(DrawDepthScaleClassID);
}

void RegisterGraphicsDepthScaleStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("depth scale classes"), &RegisterGraphicsDepthScaleClasses);
}
