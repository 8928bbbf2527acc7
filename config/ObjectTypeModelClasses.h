#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

// The persistent model classes of the object types: definitions and their holder, object
// types, variables, object parameters, user rights and mask registration items.
const QList<TK_KolvexClass>& ObjectTypeModelClasses();
