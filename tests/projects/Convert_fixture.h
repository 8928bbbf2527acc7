#pragma once

#include "tests/projects/KolvexObject_fixture.h"

#include <QtCore/QString>

#include <span>

class TKClass_KolvexObject;

// The object fixture with the classes of the conversion rule sets registered as well.
class ConvertFixture : public KolvexObjectFixture {
protected:
    void RegisterClasses() override;
};

// A field value expected in a record of a destination table after a conversion.
struct TConvertedValue {
    const char* Table;
    qsizetype Record;
    const char* Field;
    QString Expected;
};

// Checks each value; a missing table or record reads as "<none>".
void ExpectConvertedValues(const TKClass_KolvexObject& Object, std::span<const TConvertedValue> Values);
