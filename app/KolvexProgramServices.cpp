#include "app/KolvexProgramServices.h"

#include "tables/KolvexTableServices.h"
#include "ui/forms/coordinates/GaussKrueger.h"

void InstallKolvexProgramServices()
{
    InstallKolvexTK25SheetText(&GK_TK25SheetText);
}
