#pragma once

class TKClass_DatabaseProject;
class TKClass_DataseqCalculation;
class TKClass_KolvexObject;
class QString;

// Runs a configured data-sequence calculation on the object: a formula calculates on the
// object itself; a layout is loaded into a new graphic document, which calculates the
// layout's data-sequence series for the object of the project. Without a graphic document
// (no factory installed) a layout calculation raises 10417 naming the layout file. Failures
// pass on.
void DataSeq_RunCalculation(const TKClass_DataseqCalculation& Calculation, TKClass_DatabaseProject* Project,
                            TKClass_KolvexObject& Object);

// The configured calculation whose value (property 1) is Value; null when none is configured.
TKClass_DataseqCalculation* ConfiguredDataseqCalculation(const QString& Value);
