#pragma once

class TKStartupSteps;

// The start-up steps of the measurement editor: its classes and its methods.
void RegisterMeasurementsEditorStartupSteps(TKStartupSteps& Steps);
