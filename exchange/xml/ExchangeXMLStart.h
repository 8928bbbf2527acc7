#pragma once

// The start of the XML export by templates: its class registrations (the class registry's step).

class TKStartupSteps;

// Registers the transformation item (672) with its sub-items (651 to 655, 658, 678, 1029,
// 1123 to 1125), the translation lists and code-list database (670, 671, 1025), the node tree,
// the templates, the errors of a run and the export options (1205 to 1209).
void RegisterExchangeXMLClasses();
void RegisterExchangeXMLStartupSteps(TKStartupSteps& Steps);
