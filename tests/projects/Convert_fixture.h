#pragma once

#include "tests/projects/KolvexObject_fixture.h"

// The object fixture with the classes of the conversion rule sets registered as well.
class ConvertFixture : public KolvexObjectFixture {
protected:
    void RegisterClasses() override;
};
