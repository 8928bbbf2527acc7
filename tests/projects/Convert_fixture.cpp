/*
 * Registers the conversion rule classes on top of the object fixture's own and compares table
 * fields of a converted object with a list of expected values.
 */
#include "tests/projects/Convert_fixture.h"

#include "layers/convert/LayersConvertStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <gtest/gtest.h>

void ConvertFixture::RegisterClasses()
{
    KolvexObjectFixture::RegisterClasses();
    RegisterLayersConvertClasses();
}

void ExpectConvertedValues(const TKClass_KolvexObject& Object, std::span<const TConvertedValue> Values)
{
    for (const TConvertedValue& value : Values) {
        const TKClass_Table* table = Object.TABLES_FindTable(QString::fromLatin1(value.Table));
        const QString actual = table && value.Record < table->GetRecordCount()
                                   ? table->GetRecord(value.Record)->GetValue(QString::fromLatin1(value.Field))
                                   : QStringLiteral("<none>");
        EXPECT_EQ(actual, value.Expected) << value.Table << " " << value.Record << " " << value.Field;
    }
}
