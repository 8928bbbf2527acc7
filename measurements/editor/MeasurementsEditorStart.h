#pragma once

class TKStartupSteps;
class TKolvexMethodHandler;

// The start-up steps of the measurement editor: its classes and its methods.
void RegisterMeasurementsEditorStartupSteps(TKStartupSteps& Steps);
// The methods of the library: the editor under 118 and 181, the data-type manager (119) and
// the automatic measurement import (152).
void RegisterMeasurementsEditorMethods(TKolvexMethodHandler& Handler);
