#pragma once

// Registers the project object (569) and the GIS class data of its tables (1011).
void RegisterKolvexObjectClasses();
