#include "exchange/measuredvalues/frames/ExchangeMeasuredValuesStart.h"

#include "config/KolvexStartupSteps.h"
#include "tables/TK_Table.h"
#include "exchange/measuredvalues/frames/Meth_Import_MeasurementData.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterExchangeMeasuredValuesMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_ImportMeasurementData,
                           {MethodClassOf<TMeth_Import_MeasurementData>(), CWS_Modal, MPS_All});
}

void RegisterExchangeMeasuredValuesStartupSteps(TKStartupSteps& Steps)
{
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("measurement exchange commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterExchangeMeasuredValuesMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
