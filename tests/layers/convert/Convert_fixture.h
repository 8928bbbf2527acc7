#pragma once

#include "core/collections/TStringList.h"
#include "tests/config/Config_fixture.h"

#include <QtCore/QStringList>

// The configuration tests' temporary installation with the classes of the conversion rule sets
// registered as well.
class ConvertTest : public KolvexConfigTest {
protected:
    void RegisterClasses() override;
};

// A list of the lines, and the lines of a list.
TStringList LinesOf(const QStringList& lines);
QStringList TextsOf(const TStringList& list);
