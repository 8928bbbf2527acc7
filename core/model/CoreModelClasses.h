#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

// The persistent model classes of the object model and the message tables. Each library lists
// its own; the class-id table registers them under their stored ids. A new persistent class of
// this library is added here.
const QList<TK_KolvexClass>& CoreModelClasses();
