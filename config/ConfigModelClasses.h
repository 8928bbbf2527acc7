#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

// The persistent model classes of the configuration library, registered by the class-id table
// under their stored ids. A new persistent class of this library is added here.
const QList<TK_KolvexClass>& ConfigModelClasses();
