#include "tests/projects/Convert_fixture.h"

#include "layers/convert/LayersConvertStart.h"

void ConvertFixture::RegisterClasses()
{
    KolvexObjectFixture::RegisterClasses();
    RegisterLayersConvertClasses();
}
