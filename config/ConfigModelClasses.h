#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

// The persistent model classes of the configuration library; KolvexModelClasses adds them.
const QList<TK_KolvexClass>& ConfigModelClasses();
