#pragma once

// The start of the table imports: the import helper becomes the one every import creates
// (the services step).

class TKStartupSteps;

// Installs the helper's factory; removing it restores the built-in delimited-text helper.
void InstallExchangeImportsServices();
void RemoveExchangeImportsServices();
void RegisterExchangeImportsStartupSteps(TKStartupSteps& Steps);
