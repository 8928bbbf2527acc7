#pragma once

class TKStartupSteps;

// Registers the project object (569) and the GIS class data of its tables (1011).
void RegisterKolvexObjectClasses();
// The start-up step of the project object: its classes, in the class registry's step.
void RegisterKolvexObjectStartupSteps(TKStartupSteps& Steps);
