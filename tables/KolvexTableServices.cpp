#include "tables/KolvexTableServices.h"

namespace KolvexTableServices_impl {
namespace {

struct TInstalledServices {
    IKolvexDictionaryRegistration* Dictionaries = nullptr;   // not owned
    IKolvexSpecialSettings* Settings = nullptr;              // not owned
    IKolvexMeasurementModel* Measurements = nullptr;         // not owned
};

TInstalledServices& installed()
{
    static TInstalledServices services;
    return services;
}

template <class T>
T* exchange(T*& slot, T* value)
{
    T* previous = slot;
    slot = value;
    return previous;
}

} // namespace
} // namespace KolvexTableServices_impl

IKolvexDictionaryRegistration* KolvexDictionaryRegistration()
{
    return KolvexTableServices_impl::installed().Dictionaries;
}

IKolvexDictionaryRegistration* InstallKolvexDictionaryRegistration(IKolvexDictionaryRegistration* registration)
{
    return KolvexTableServices_impl::exchange(KolvexTableServices_impl::installed().Dictionaries, registration);
}

IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor)
{
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    if (!registration || descriptor.isEmpty())
        return nullptr;
    return registration->GetDictionaryByDescriptor(descriptor);
}

IKolvexSpecialSettings* InstallKolvexSpecialSettings(IKolvexSpecialSettings* settings)
{
    return KolvexTableServices_impl::exchange(KolvexTableServices_impl::installed().Settings, settings);
}

bool SpecialSettingLaborSolution()
{
    const IKolvexSpecialSettings* settings = KolvexTableServices_impl::installed().Settings;
    return settings && settings->LaborSolution();
}

bool SpecialFunctionFNetworkFESK()
{
    const IKolvexSpecialSettings* settings = KolvexTableServices_impl::installed().Settings;
    return settings && settings->FNetworkFESK();
}

bool SpecialFunctionGoogleScriptEdit()
{
    const IKolvexSpecialSettings* settings = KolvexTableServices_impl::installed().Settings;
    return settings && settings->GoogleScriptEdit();
}

IKolvexMeasurementModel* InstallKolvexMeasurementModel(IKolvexMeasurementModel* model)
{
    return KolvexTableServices_impl::exchange(KolvexTableServices_impl::installed().Measurements, model);
}

bool MeasurementDataTypeReadOnly(const TK_Kolvex* dataType)
{
    const IKolvexMeasurementModel* model = KolvexTableServices_impl::installed().Measurements;
    return dataType && model && model->DataTypeReadOnly(dataType);
}
