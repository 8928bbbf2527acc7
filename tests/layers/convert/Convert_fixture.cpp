/*
 * Adds the conversion rule classes to those of the configuration tests and copies lines between
 * QStringList and TStringList in their order, for setting up and comparing test data.
 */
#include "tests/layers/convert/Convert_fixture.h"

#include "config/ClassIDRegistry.h"
#include "layers/convert/LayersConvertStart.h"

void ConvertTest::RegisterClasses()
{
    KolvexConfigTest::RegisterClasses();
    RegisterLayersConvertClasses();
}

TStringList LinesOf(const QStringList& lines)
{
    TStringList list;
    list.AddStrings(lines);
    return list;
}

QStringList TextsOf(const TStringList& list)
{
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.Strings(i));
    return texts;
}
