#pragma once

// The method handler and the running methods live in their units of their own.
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
