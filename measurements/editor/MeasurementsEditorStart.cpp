#include "measurements/editor/MeasurementsEditorStart.h"

#include "config/KolvexStartupSteps.h"
#include "measurements/editor/Meth_DBMesEditCx.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterMeasurementsEditorStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("measurement editor options"), &RegisterMesEditDatTypOptionsClass);
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("measurement editor methods"),
                   [key] { *key = AddMethodClassRegistration(&RegisterMeasurementsEditorMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
